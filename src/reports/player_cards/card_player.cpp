/*
 * Gathers into one CardPlayer what a card shows of a player, so that drawing needs no further look
 * at the program's tables. Names, ratings and counts come straight from the PlayerRecord, with
 * each count that is split in two added up again. Rate texts come from the pitcher or the batter
 * routine, depending on which kind of card the player gets. Team and photo are optional: when the
 * team number or the file does not qualify, those fields keep their defaults.
 */
#include "reports/player_cards/card_player.h"

#include <string_view>

#include "engine/ratings/rating_frame.h"
#include "engine/stats/batter_rates.h"
#include "engine/stats/pitcher_rates.h"
#include "platform/media/media_files.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"

namespace bb {

namespace {

std::string CardTrimmed(const std::string& s) { return std::string(TrimmedView(s)); }

// A photo is drawn only from a file longer than 50 bytes that reads as a picture.
constexpr std::uintmax_t kLeastPhotoBytes = 51;

}  // namespace

CardPlayer CardPlayerOf(Program& p, int slot, int rosterIndex, int team, int statSet,
                        const PictureMeasurer& pictures, PixelSize brand) {
  // Slot and rosterIndex are used as table indexes without a range check, so the caller must pass
  // a place that exists.
  WorkingSet& w = *p.working;
  const auto si = static_cast<std::size_t>(slot), ri = static_cast<std::size_t>(rosterIndex);
  const PlayerRecord& r = w.PlayerTable[si][ri];
  // Set 2 becomes kind 1 and any other value kind 0. The rate routines further down get statSet
  // itself, not this index.
  const std::size_t kind = static_cast<std::size_t>(statSet == 2 ? 2 : 1) - 1;
  CardPlayer c;
  c.firstName = CardTrimmed(r.FirstName);
  c.lastName = CardTrimmed(r.LastName);
  c.bats = r.Bats;
  c.throws = r.Throws;
  c.age = r.Age;
  c.durability = r.Durability;
  c.baseRunning = r.BaseRunningRating;
  c.buntSacrifice = r.BuntSacRating;
  c.hitAndRun = r.HitAndRunRating;
  c.power = {r.PowerRating[0], r.PowerRating[1]};
  c.outfieldArm = r.OutfieldArm;
  c.catcherArm = r.CatcherArm;
  // Positions count from 1 to 9, so entry 0 of both arrays is not filled.
  for (int pos = 1; pos <= 9; ++pos) {
    c.realGames[static_cast<std::size_t>(pos)] = RealGamesAt(r, pos);
    c.range[static_cast<std::size_t>(pos)] = w.PositionRange[si][ri][static_cast<std::size_t>(pos)];
  }
  // Decided from the combined batting line and entry 0 of the pitching totals, not from kind, so a
  // player gets the same type of card for either set. With 60 at bats and 700 batters faced he is
  // a pitcher; with equal counts, such as 0 and 0, he is a batter.
  c.pitcher = r.CombinedBattingLine.AtBats < r.PitchingTotals[0].BattersFaced;
  // The two halves of a split lie three entries apart: kind 1 reads entries 1 and 4, and their
  // sums are the totals.
  const StatLine& bl = r.SplitBattingLines[kind];
  const StatLine& br = r.SplitBattingLines[3 + kind];
  const BattingExtraLine& be = r.BattingExtrasByKind[kind];
  c.games = be.GamesPlayed;
  c.runs = be.BatterRuns;
  c.stolenBases = be.StolenBases;
  c.atBats = bl.AtBats + br.AtBats;
  c.hits = bl.BaseHits + br.BaseHits;
  c.doubles = bl.Doubles + br.Doubles;
  c.triples = bl.Triples + br.Triples;
  c.homeRuns = bl.HomeRuns + br.HomeRuns;
  c.runsBattedIn = bl.RunsBattedIn + br.RunsBattedIn;
  c.walks = bl.BasesOnBalls + br.BasesOnBalls;
  c.strikeouts = bl.Strikeouts + br.Strikeouts;
  const PitchingTotalsLine& pt = r.PitchingTotals[kind];
  const StatLine& pl = r.SplitPitchingLines[kind];
  const StatLine& pr = r.SplitPitchingLines[3 + kind];
  c.gamesPitched = pt.GamesPitched;
  c.gamesStarted = pt.GamesStarted;
  c.completeGames = pt.CompleteGames;
  c.wins = pt.Wins;
  c.losses = pt.Losses;
  c.saves = pt.Saves;
  c.hitsAllowed = pl.BaseHits + pr.BaseHits;
  c.homeRunsAllowed = pl.HomeRuns + pr.HomeRuns;
  c.walksAllowed = pl.BasesOnBalls + pr.BasesOnBalls;
  c.strikeoutsPitched = pl.Strikeouts + pr.Strikeouts;
  // Only one family of rate texts is filled; the other keeps its defaults, so readers must look at
  // c.pitcher first.
  if (c.pitcher) {
    const PitcherRateStats rates = CalcPitcherRateStats(p, slot, rosterIndex, statSet);
    for (std::size_t s = 1; s <= 3; ++s) {
      c.opponentAverage[s] = rates.OppAvgText[s];
      c.opponentOnBase[s] = rates.OppObpText[s];
      c.opponentSlugging[s] = rates.OppSlgText[s];
    }
    c.earnedRunAverage = rates.FormulaResultText;
    c.innings = rates.StatColumnText;
  } else {
    RateStatContext ctx;
    const BatterRateTexts rates = CalcBatterRateStats(p, slot, rosterIndex, statSet, ctx);
    for (std::size_t s = 1; s <= 3; ++s) {
      c.average[s] = rates.SplitAvgText[s];
      c.onBase[s] = rates.SplitObpText[s];
      c.slugging[s] = rates.SplitSlgText[s];
      c.runsCreated27[s] = rates.SplitRcText[s];
    }
  }
  c.nickname = CardTrimmed(w.PlayerNickname[si][ri]);
  // Team 0, a negative number or one past the table leaves year and city unset.
  if (team >= 1 && static_cast<std::size_t>(team) < p.directory->TeamTable.size()) {
    const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    c.teamYear = t.TeamSeasonYear;
    c.teamCity = CardTrimmed(t.TeamCity);
  }
  if (const auto file = ResolveMediaFile(p.settings->PlayerPhotoFolder, r.PhotoFile);
      file && file->size >= kLeastPhotoBytes) {
    const PrintPicture photo{file->path.string(), {}};
    // Name and size are set together, so a card with a photo also has a width and height above
    // zero.
    if (const auto size = pictures.PictureSize(photo); size && size->width > 0 && size->height > 0) {
      c.photo = photo;
      c.photoPixels = *size;
    }
  }
  c.brandPixels = brand;
  return c;
}

}  // namespace bb
