/*
 * Credits the box lines of players who are no longer on the team that played the game.
 * CreditTradedPlayers walks both sides of the box, passes over the lines of players still on the
 * side's roster, and has TradedPlayerIndex find the same player's record on another team. The line
 * goes to that record and to the totals of the team that played, or to the team alone when nobody
 * is found. Records held in the roster slots are changed in place; others are read from the player
 * file and written through the journal. The box and both rosters have to be loaded beforehand.
 */
#include "league/exchange/import_traded.h"

#include <algorithm>

#include "engine/session/game_state.h"
#include "game/posting/posting_common.h"
#include "game/resume/rebuild_stats.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

// A stolen-base count of the box: a value above its limit is a damaged byte.
int UnderLimit(int value, int limit) { return value > limit ? 0 : value; }

// Whether the slot holds the player of record `id` on `team`: the box lines of
// those players were taken with the team. A former player of the team (team + 100)
// is not: his line goes to the record he plays on now.
bool OnSideRoster(Program& p, int side, int team, int id) {
  // Both number and team have to agree. For team 7, a slot holding record 412 with team number 107
  // does not count, so his line goes on to the search.
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const PlayerRecord& r = SlotPlayer(p, side, k);
    if (r.PlayerRecordNumber == id && r.PlayerTeamNumber == team) return true;
  }
  return false;
}

// Finds the slot holding a record, on either side, since a traded player may now be with the
// opponent. The pointer leads to the slot itself, so changes made through it are seen by whatever
// uses the roster later. Null means the record has to come from the file.
PlayerRecord* LoadedRecord(Program& p, int id) {
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= kRosterPlaces; ++k)
      if (SlotPlayer(p, side, k).PlayerRecordNumber == id) return &SlotPlayer(p, side, k);
  return nullptr;
}

// The guards against a damaged line: such a line credits neither the player nor
// the team.
bool TradedLinePlausible(const BoxScoreHeaderRecord& h, const PlayerRecord& target, int side, int line) {
  // The pitch count comes from the box, but the at-bats are those the target already has for the
  // month, before this line is added. Both limits are inclusive: 250 passes, 251 fails.
  const auto at = BoxSideLine(side, line);
  const int month = MonthIndexOf(h.GameMonth);
  return h.LinePitchCount[at] <= 250 && target.MonthlyAtBats[U(month - 1)] <= 250;
}

// Adds one box line to the player's replay, monthly and situational figures. It makes no check of
// its own and mostly adds to what is there, so it has to run once per line, after
// TradedLinePlausible has passed.
void CreditTradedLine(PlayerRecord& r, const BoxScoreHeaderRecord& h, int side, int line) {
  const auto at = BoxSideLine(side, line);
  const auto replay = U(kReplayKind - 1);
  int hits = 0, atBats = 0;
  const int month = MonthIndexOf(h.GameMonth);
  // The box keeps batting and pitching apart by opposing hand, while the streaks below need the
  // whole game. A line of 1 for 3 against one hand and 0 for 1 against the other leaves hits at 1
  // and atBats at 4.
  for (int hand = 1; hand <= 2; ++hand) {
    const StatLine bat = BoxLineStats(h.BattingLines[BoxHandSideLine(hand, side, line)]);
    const StatLine pit = BoxLineStats(h.PitchingAllowedLines[BoxHandSideLine(hand, side, line)]);
    AddStatLine(BlockLine(r.SplitBattingLines, hand, kReplayKind), bat);
    AddStatLine(BlockLine(r.SplitPitchingLines, hand, kReplayKind), pit);
    // Side 2 is the home team, so only its lines enter the home figures.
    if (side == 2) {
      AddStatLine(r.HomeBattingLine, bat);
      AddStatLine(r.HomePitchingLine, pit);
    }
    AddSaturating(r.MonthlyAtBats[U(month - 1)], bat.AtBats);
    AddSaturating(r.MonthlyHits[U(month - 1)], bat.BaseHits);
    AddSaturating(r.MonthlyHomeRuns[U(month - 1)], bat.HomeRuns);
    hits += bat.BaseHits;
    atBats += bat.AtBats;
  }
  r.InjuredUntilMonth = h.LineInjuredUntilMonth[at];
  r.InjuredUntilDay = h.LineInjuredUntilDay[at];

  const BoxBattingExtras& e = h.BattingExtras[at];
  BattingExtraLine& x = r.BattingExtrasByKind[replay];
  AddSaturating(x.GamesPlayed, e.Games);
  AddSaturating(x.BatterRuns, e.Runs);
  AddSaturating(x.StolenBases, e.StolenBases);
  AddSaturating(x.CaughtStealing, e.CaughtStealing);
  AddSaturating(x.GroundedIntoDoublePlays, e.GroundedIntoDoublePlays);
  AddSaturating(x.GrandSlams, e.GrandSlams);
  // The current streak has to be settled before the longest is compared with it. With both at 11,
  // a game with a hit makes them 12 and 12; a hitless one after that leaves 0 and 12.
  x.CurrentHitStreak = hits > 0 ? ClampToByte(x.CurrentHitStreak + 1) : 0;
  x.LongestHitStreak = std::max(x.LongestHitStreak, x.CurrentHitStreak);
  // Holding the count to 200 first leaves room in the byte: at most 15 is added, so it ends at 215
  // or less.
  r.LeftOnBaseCount[0] = std::min<std::uint8_t>(r.LeftOnBaseCount[0], 200);
  AddSaturating(r.LeftOnBaseCount[0], UnderLimit(h.LineLeftOnBase[at], 15));

  const BoxPitchingLine& pl = h.PitchingLines[at];
  PitchingTotalsLine& t = r.PitchingTotals[replay];
  AddSaturating(t.GamesPitched, pl.GamesPitched);
  AddSaturating(t.GamesStarted, pl.GamesStarted);
  AddSaturating(t.GamesFinished, pl.GamesFinished);
  AddSaturating(t.CompleteGames, pl.CompleteGames);
  AddSaturating(t.EarnedRuns, pl.EarnedRuns);
  AddSaturating(t.PitcherRunsAllowed, pl.RunsAllowed);
  AddSaturating(t.Shutouts, pl.Shutouts);
  AddSaturating(t.WildPitches, pl.WildPitches);
  AddSaturating(t.Balks, pl.Balks);
  AddSaturating(t.BattersFaced, pl.BattersFaced);
  AddSaturating(t.OutsPitched, pl.OutsRecorded);
  AddSaturating(t.SaveOpportunities, pl.SaveOpportunities);
  AddSaturating(t.Holds, pl.Holds);
  // More than 17 outs means at least six full innings. 18 outs with 3 earned runs count; 17 outs,
  // or 4 earned runs, do not.
  if (pl.GamesPitched == 1 && pl.OutsRecorded > 17 && pl.EarnedRuns < 4) AddSaturating(r.QualityStarts[1], 1);
  r.PitchesOnPreviousDays[1] = ClampToByte(h.LinePitchCount[at]);

  // A value over its limit adds nothing; it is not cut down to the limit. With a limit of 9, a 9
  // adds 9 and a 12 adds 0.
  AddSaturating(r.CatcherStolenBasesAllowed[replay], UnderLimit(h.LineCatcherStealsAllowed[at], 9));
  AddSaturating(r.CatcherCaughtStealing[replay], UnderLimit(h.LineCatcherCaughtStealing[at], 9));
  AddSaturating(r.PitcherStolenBasesAllowed[replay], UnderLimit(h.LinePitcherStealsAllowed[at], 9));
  AddSaturating(r.PitcherCaughtStealing[replay], UnderLimit(h.LinePitcherCaughtStealing[at], 9));
  AddSaturating(r.StealsOfSecond, UnderLimit(h.LineStealsOfSecond[at], 9));
  AddSaturating(r.StealsOfThird, UnderLimit(h.LineStealsOfThird[at], 5));
  AddSaturating(r.StealsOfHome, UnderLimit(h.LineStealsOfHome[at], 3));
  AddSaturating(r.CaughtStealingSecond, UnderLimit(h.LineCaughtStealingSecond[at], 9));
  AddSaturating(r.CaughtStealingThird, UnderLimit(h.LineCaughtStealingThird[at], 5));
  AddSaturating(r.CaughtStealingHome, UnderLimit(h.LineCaughtStealingHome[at], 3));
  AddSaturating(r.PassedBalls[replay], h.LinePassedBalls[at]);

  AddSaturating(r.RispAtBats, h.LineRispAtBats[at]);
  AddSaturating(r.RispHits, h.LineRispHits[at]);
  AddSaturating(r.RispHomeRuns, h.LineRispHomeRuns[at]);
  AddSaturating(r.RispRbi, h.LineRispRbi[at]);
  AddSaturating(r.TwoOutRispAtBats, h.LineTwoOutRispAtBats[at]);
  AddSaturating(r.TwoOutRispHits, h.LineTwoOutRispHits[at]);
  AddSaturating(r.TwoOutRispHomeRuns, h.LineTwoOutRispHomeRuns[at]);
  AddSaturating(r.TwoOutRispRbi, h.LineTwoOutRispRbi[at]);
  AddSaturating(r.LoadedAtBats, h.LineLoadedAtBats[at]);
  AddSaturating(r.LoadedHits, h.LineLoadedHits[at]);
  AddSaturating(r.LoadedHomeRuns, h.LineLoadedHomeRuns[at]);
  AddSaturating(r.LoadedRbi, h.LineLoadedRbi[at]);
  AddStatLine(r.PinchBattingLine, BoxLineStats(h.PinchBattingLines[at]));
  AddStatLine(r.ClutchBattingLine, BoxLineStats(h.ClutchBattingLines[at]));

  for (int pos = 1; pos <= 9; ++pos) {
    const BoxFieldingLine& b = h.FieldingLines[BoxPosSideLine(pos, side, line)];
    FieldingLine& f = r.FieldingByPosition[U(FieldingIndex(kReplayKind, pos))];
    AddSaturating(f.GamesAtPosition, b.Games);
    AddSaturating(f.Putouts, b.Putouts);
    AddSaturating(f.Assists, b.Assists);
    AddSaturating(f.FieldingErrors, b.Errors);
    AddSaturating(f.DoublePlaysTurned, b.DoublePlays);
    AddSaturating(f.GreatPlays, b.GreatPlays);
    // The pitcher's byte holds the double plays he induced, as a local game keeps it.
    if (pos <= 8) AddSaturating(f.TriplePlaysTurned, b.TriplePlays);
    else AddSaturating(t.PitcherGidpInduced, b.TriplePlays);
  }
  // A catcher's run of games goes on only while he catches with more than one at-bat.
  const bool caught = h.FieldingLines[BoxPosSideLine(2, side, line)].Games > 0;
  // atBats is the sum over both hands from the loop above, so one at-bat against each hand makes 2
  // and keeps the run going, while a single at-bat in the game sets it back to 0.
  r.ConsecutiveGamesCaught = caught && atBats > 1 ? ClampToInt16(r.ConsecutiveGamesCaught + 1) : 0;
}

// The line in the totals of the team that played the game, as a rostered player's
// line goes there; the decisions are counted with the roster's pitchers only.
void CreditLineToTeam(TeamRecord& t, const BoxScoreHeaderRecord& h, int side, int line) {
  const auto at = BoxSideLine(side, line);
  // Nothing is tested in this function: the caller has checked the pitch count, and for a found
  // player his month, before the line gets here.
  for (int hand = 1; hand <= 2; ++hand) {
    AddToTeamLine(t.TeamBattingLines[U(TeamLineIndex(hand, kReplayKind))],
                  BoxLineStats(h.BattingLines[BoxHandSideLine(hand, side, line)]));
    AddToTeamLine(t.TeamPitchingLines[U(TeamLineIndex(hand, kReplayKind))],
                  BoxLineStats(h.PitchingAllowedLines[BoxHandSideLine(hand, side, line)]));
  }
  const BoxBattingExtras& e = h.BattingExtras[at];
  TeamRunTotals& runs = t.TeamRunTotals[1];
  AddSaturating(runs.RunsScored, e.Runs);
  AddSaturating(runs.StolenBases, e.StolenBases);
  AddSaturating(runs.CaughtStealing, e.CaughtStealing);
  AddSaturating(runs.GrandSlams, e.GrandSlams);
  AddSaturating(runs.GroundedIntoDoublePlays, e.GroundedIntoDoublePlays);
  const BoxPitchingLine& pl = h.PitchingLines[at];
  TeamPitchingTotals& pit = t.TeamPitchingTotals[1];
  AddSaturating(pit.BattersFaced, pl.BattersFaced);
  AddSaturating(pit.Balks, pl.Balks);
  AddSaturating(pit.EarnedRuns, pl.EarnedRuns);
  AddSaturating(pit.Holds, pl.Holds);
  AddSaturating(pit.OutsPitched, pl.OutsRecorded);
  AddSaturating(pit.RunsAllowed, pl.RunsAllowed);
  AddSaturating(pit.SaveOpportunities, pl.SaveOpportunities);
  AddSaturating(pit.WildPitches, pl.WildPitches);
  // Only a value of exactly 1 counts for the team, and it adds one game.
  if (pl.CompleteGames == 1) AddSaturating(pit.CompleteGames, 1);
  TeamFieldingTotals& fld = t.TeamFieldingTotals[1];
  for (int pos = 1; pos <= 9; ++pos) {
    const BoxFieldingLine& b = h.FieldingLines[BoxPosSideLine(pos, side, line)];
    AddSaturating(fld.Putouts, b.Putouts);
    AddSaturating(fld.Assists, b.Assists);
    AddSaturating(fld.Errors, b.Errors);
    AddSaturating(fld.GreatPlays, b.GreatPlays);
    if (pos >= 7) AddSaturating(t.OutfieldAssists[1], b.Assists);
  }
  AddSaturating(t.TeamPassedBalls[1], h.LinePassedBalls[at]);
  // These use the same limits as the player's catcher figures, so a value dropped for him is
  // dropped for the team as well.
  AddSaturating(t.StolenBasesAllowed[1], UnderLimit(h.LineCatcherStealsAllowed[at], 9));
  AddSaturating(t.RunnersCaughtStealing[1], UnderLimit(h.LineCatcherCaughtStealing[at], 9));
}

}  // namespace

// Reads the whole player file once and groups its records by first name, last name and age. The
// team numbers are those of that moment; a later change in the file is not seen until Build runs
// again.
void TradedPlayerIndex::Build(Program& p) {
  built_ = true;
  players_.clear();
  const Bytes file = ReadWholeFile(p.LeagueFile(kPlayerFileName));
  // n is the record number, counted from 1, and moves together with the offset: record 3 starts at
  // twice the record length.
  for (std::size_t at = 0, n = 1; at < file.size(); at += kPlayerRecordLength, ++n) {
    // A last record cut short by the end of the file is decoded from the bytes that are there;
    // without the min the slice would run past the buffer.
    const std::size_t end = std::min(file.size(), at + kPlayerRecordLength);
    const PlayerRecord r = DecodePlayerRecord(Bytes(file.begin() + static_cast<std::ptrdiff_t>(at),
                                                    file.begin() + static_cast<std::ptrdiff_t>(end)));
    // Players sharing name and age share one key, so each entry keeps its team number for Find to
    // choose by, in file order.
    players_[Key{r.FirstName, r.LastName, r.Age}].push_back({static_cast<int>(n), r.PlayerTeamNumber});
  }
}

// Builds the index on the first search, so a run without traded players does not read the whole
// file. Returns a record number, or 0 when no other team has the player.
int TradedPlayerIndex::Find(Program& p, const PlayerRecord& missing, int team) {
  if (!built_) Build(p);
  const auto it = players_.find(Key{missing.FirstName, missing.LastName, missing.Age});
  if (it == players_.end()) return 0;
  // For team 7, entries with team 7, 107 or 0 are passed over and one with team 12 is taken. If
  // several qualify, the earliest in the file wins.
  for (const Entry& e : it->second)
    if (e.team != team && e.team != team + 100 && e.team != 0) return e.record;
  return 0;
}

// Returns the number of lines credited to a player; lines that went to a team alone are not
// counted.
int CreditTradedPlayers(Program& p, Journal& j, TradedPlayerIndex& index) {
  const BoxScoreHeaderRecord& h = p.game->BoxSet.BoxHeaderRecord;
  const bool playoff = p.game->PlayoffGameFlag == "Y";
  const auto file = p.LeagueFile(kPlayerFileName);
  int credited = 0;
  for (int side = 1; side <= 2; ++side) {
    const int team = h.TeamNumber[BoxSide(side)];
    for (int line = 1; line <= kBoxLinesPerSide; ++line) {
      const int id = h.BoxPlayerId[BoxSideLine(side, line)];
      // An id of 0 or less marks a box line without a player. Lines of rostered players are left
      // out because they were taken with the team, and crediting them here would count them twice.
      if (id <= 0 || OnSideRoster(p, side, team, id)) continue;
      // A playoff game's lines belong to the playoff figures, which only a rostered
      // player has: the replay figures and team totals are the regular season's.
      if (playoff) continue;
      // A record number past the file, or of a blank record, names nobody to look for.
      const PlayerRecord missing = ReadPlayerRecordFrom(file, id);
      // The id leads to the player's old record; its name and age, not its number, are what the
      // index is searched by, because he now has another record.
      const int target = Trim(missing.LastName).empty() ? 0 : index.Find(p, missing, team);
      // Without a target there is no month to test, so the pitch count is the only guard here: a
      // line of 251 pitches is dropped for the team too.
      if (target == 0) {
        // Nobody to credit: the team still played the line.
        if (h.LinePitchCount[BoxSideLine(side, line)] <= 250) CreditLineToTeam(TeamOf(p, team), h, side, line);
        continue;
      }
      // If the target sits in a roster slot, that copy has to take the line. Updating a second
      // copy read from the file would leave the two with different figures.
      PlayerRecord* loaded = LoadedRecord(p, target);
      PlayerRecord read;
      if (!loaded) read = ReadPlayerRecordFrom(file, target);
      // From here on r stands for either the slot or the local copy, so the check and the credit
      // are the same for both.
      PlayerRecord& r = loaded ? *loaded : read;
      // This comes before both credits, so a refused line leaves player and team equally
      // untouched.
      if (!TradedLinePlausible(h, r, side, line)) continue;
      CreditTradedLine(r, h, side, line);
      CreditLineToTeam(TeamOf(p, team), h, side, line);
      // Only the local copy is written here, after the credit, since it is lost at the end of this
      // pass. A slot's record keeps its new figures in memory and is not written by this function.
      if (!loaded) j.WriteRecord(file, target, kPlayerRecordLength, EncodePlayerRecord(r));
      ++credited;
    }
  }
  return credited;
}

}  // namespace bb
