/*
 * Works out the photos and captions of the box-score view as plain values, leaving the drawing to
 * the caller. Batters are scored from their game lines, the best few of each side are chosen, and
 * each gets a caption. Pitcher labels take two steps: the program's state is gathered into one
 * input struct, and a function that sees only that struct picks the wording. Sides and roster
 * places count from 1, so index 0 of the side and roster arrays is skipped and a 0 means nobody.
 */
#include "reports/box_photos.h"

#include <algorithm>

#include "engine/session/game_state.h"
#include "game/text/game_lines.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/report_state.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "records/player/player_record.h"

namespace bb {
namespace {

// With `oneAlone` a single event drops its number: one homer gives " HR", three give "  3 HR".
// Runs batted in always show theirs.
std::string Count(long long n, const char* what, bool oneAlone) {
  if (n == 1 && oneAlone) return std::string(" ") + what;
  return "  " + BareText(n) + " " + what;
}

}  // namespace

int BoxBatterPhotoCount(int savedInning) {
  if (savedInning > 17) return 0;
  if (savedInning > 15) return 1;
  if (savedInning > 13) return 2;
  return 3;
}

// Each round takes the highest score not yet taken, so the result comes out in descending order.
// With scores 7, 9, 7, 3 and a count of 3 the places go to the second, first and third candidates;
// a fourth round would stop at the 3.
std::vector<int> ChooseBestBatters(const std::vector<std::pair<int, long long>>& candidates, int count) {
  std::vector<int> chosen;
  std::vector<bool> taken(candidates.size(), false);
  for (int k = 0; k < count; ++k) {
    int best = -1;
    for (std::size_t i = 0; i < candidates.size(); ++i)
      if (!taken[i] && (best < 0 || candidates[i].second > candidates[static_cast<std::size_t>(best)].second))
        best = static_cast<int>(i);
    if (best < 0 || candidates[static_cast<std::size_t>(best)].second < 5) break;
    taken[static_cast<std::size_t>(best)] = true;
    chosen.push_back(candidates[static_cast<std::size_t>(best)].first);
  }
  return chosen;
}

// The most telling events come first and the lesser ones are added only while the line is short. A
// batter without a hit gets no "h-ab" part, so two walks alone read "2 BB".
std::string BoxPhotoGameLine(const RecapBatterGame& b) {
  std::string s = b.h > 0 ? BareText(b.h) + "-" + BareText(b.ab) : std::string();
  if (b.hr >= 1) s += Count(b.hr, "HR", true);
  if (b.rbi >= 2) s += Count(b.rbi, "Rbi", false);
  // The length is tested before adding, so the finished line may be longer than the limit. "2-4
  // HR" has 6 characters and still takes " 2B"; at 9 it is then too long for steals or walks.
  if (s.size() <= 9 && b.t >= 1) s += Count(b.t, "3B", true);
  if (s.size() <= 9 && b.d >= 1) s += Count(b.d, "2B", true);
  if (s.size() <= 8 && b.sb >= 1) s += Count(b.sb, "SB", true);
  if (s.size() <= 8 && b.bb >= 2) s += " " + BareText(b.bb) + " BB";
  return Trim(s);
}

// The cases are tried in order: exhibition, internet client, then an ordinary box. Each label is
// two lines split by a carriage return; an exhibition's second line is left empty because no
// record is shown.
BoxPitcherLabels MakeBoxPitcherLabels(const BoxPitcherLabelInput& in) {
  BoxPitcherLabels out;
  auto record = [](int w, int l) { return BareText(w) + "-" + BareText(l); };
  auto put = [&](int side, const std::string& text) {
    // Side 0 stands for no side, as in a tied game, and its text is dropped here, so callers need
    // not test for it.
    if (side == 1 || side == 2) out.text[static_cast<std::size_t>(side)] = text;
  };
  if (in.exhibition) {
    if (in.twoFolders) {
      out.photos = false;
      // Returning here also skips the mound labels below, so a game between two league folders has
      // neither photos nor labels.
      return out;
    }
    put(in.leadingSide, "W: " + in.winner.name + "\r");
    put(in.trailingSide, "L: " + in.loser.name + "\r");
  } else if (in.internetClient && in.gameScreenVisible) {
    for (int side = 1; side <= 2; ++side) {
      const BoxPitcherFacts& c = in.current[static_cast<std::size_t>(side)];
      if (c.present) put(side, c.name + "\r" + record(c.wins, c.losses));
    }
  } else if (in.internetClient) {
    // The game's decision is added to the season totals here: a 5-3 winner shows 6-3, and a 5-3
    // loser shows 5-4.
    put(in.leadingSide, "W: " + in.winner.name + "\r" + record(in.winner.wins + 1, in.winner.losses));
    put(in.trailingSide, "L: " + in.loser.name + "\r" + record(in.loser.wins, in.loser.losses + 1));
  } else {
    // An ordinary box takes its wins and losses from the text record, not from the pitcher's
    // season totals, and nothing is added to them.
    if (in.winnerNamed && in.leadingSide > 0) put(in.winningSide, "W: " + in.winner.name + "\r" + record(in.winnerWins, in.winnerLosses));
    if (in.loserNamed && in.trailingSide > 0) put(in.losingSide, "L: " + in.loser.name + "\r" + record(in.loserWins, in.loserLosses));
  }
  // With the game on the screen each label names the side's pitcher on the mound.
  if (in.gameScreenVisible) {
    // This runs last so that it replaces any winner or loser text. A side without a pitcher on the
    // mound keeps what was put before.
    for (int side = 1; side <= 2; ++side) {
      const BoxPitcherFacts& c = in.current[static_cast<std::size_t>(side)];
      if (c.present) put(side, c.name + "\r" + record(c.wins, c.losses));
    }
  }
  return out;
}

// A null player gives a picture that is not shown. The tooltip is set before the file test, so it
// is there with either kind of picture.
BoxPhotoPicture BoxPlayerPicture(const PlayerRecord* player, const std::filesystem::path& photoFolder) {
  BoxPhotoPicture out;
  if (player == nullptr) return out;
  out.shown = true;
  out.tip = " " + Trim(player->FirstName) + " " + Trim(player->LastName) + " ";
  if (auto file = PictureFileTest(photoFolder, player->PhotoFile, kBoxPhotoTest)) {
    out.fromFile = true;
    out.file = file->path;
    return out;
  }
  std::array<int, 10> games{};
  // Games at each position, indexed 1..9, are what the generic picture is chosen from, together
  // with the throwing hand.
  for (int position = 1; position <= 9; ++position)
    games[static_cast<std::size_t>(position)] =
        player->FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))].GamesAtPosition;
  out.generic = GenericPictureFor(games, player->Throws);
  return out;
}

BoxPhotoPicture BoxPlayerPictureOf(Program& p, int side, int rosterIndex) {
  // Slot 0 is the usual "no pitcher" value, so it has to be stopped before the table is indexed.
  if (side < 1 || side > 2 || rosterIndex < 1 || rosterIndex > 100) return {};
  return BoxPlayerPicture(&p.working->PlayerTable[static_cast<std::size_t>(side)][static_cast<std::size_t>(rosterIndex)],
                          p.settings->PlayerPhotoFolder);
}

// The side that did not win gets the losing pitcher's slot. The source is the live game state for
// kind "E" or the internet client, and the stored header otherwise.
int BoxPitcherPhotoSlot(Program& p, int side) {
  const GameState& g = *p.game;
  const BoxScoreHeaderRecord& h = g.BoxSet.BoxHeaderRecord;
  if (p.session.GameKind == "E" || p.session.InternetClientFlag == "Y") return side == g.LeadingSide ? g.WinningPitcher : g.LosingPitcher;
  return side == h.WinningSide ? h.WinningPitcherSlot : h.LosingPitcherSlot;
}

double BoxPhotoHeight(double width, int naturalWidth, int naturalHeight) {
  if (naturalWidth <= 0 || naturalHeight <= 0) return 0;
  // `width` is a double and is multiplied first, so the proportion is not cut to a whole number: a
  // 200 by 300 picture at width 50 is 75 high.
  return width * naturalHeight / naturalWidth;
}

BoxPhotoSize BoxBatterPhotoSize(double labelWidth, int naturalWidth, int naturalHeight, double maxHeight) {
  BoxPhotoSize s{labelWidth, BoxPhotoHeight(labelWidth, naturalWidth, naturalHeight)};
  // For a label 100 wide and a 200 by 300 picture the height is 150; a limit of 120 brings the
  // width down to 80. The width must be scaled first, while the height still has its old value.
  if (maxHeight > 0 && s.height > maxHeight) {
    s.width = s.width * maxHeight / s.height;
    s.height = maxHeight;
  }
  return s;
}

// The width taken from the window serves only to find the height; the final width comes from the
// height after the limit. In a window 26484 wide a 200 by 300 picture gets height 1462.5 and width
// about 974, or 1000 and 666 under a limit of 1000.
BoxPhotoSize BoxPitcherPhotoSize(double windowWidth, int naturalWidth, int naturalHeight, double maxHeight) {
  BoxPhotoSize s;
  s.height = BoxPhotoHeight(975.0 / 26484.0 * windowWidth, naturalWidth, naturalHeight);
  if (maxHeight > 0) s.height = std::min(s.height, maxHeight);
  s.width = 0.666 * s.height;
  return s;
}

// Visitors' batters come before the home side's, each side best first. The longer the game, the
// fewer batters per side.
std::vector<BoxBatterPhoto> ChooseBoxBatterPhotos(Program& p) {
  std::vector<BoxBatterPhoto> out;
  const BoxScoreHeaderRecord& h = p.game->BoxSet.BoxHeaderRecord;
  const WorkingSet& w = *p.working;
  const bool everyone = p.session.GameInProgress == "Y" && p.session.GameKind == "E";
  const int count = BoxBatterPhotoCount(h.SavedInning);
  for (int side = 1; side <= 2; ++side) {
    std::vector<std::pair<int, long long>> candidates;
    // Kept by roster place, so the caption can be made from the same line that was scored.
    std::vector<RecapBatterGame> games(101);
    for (int k = 1; k <= 100; ++k) {
      // The working slots can hold entries that are not of this side's team; those are not
      // candidates.
      if (w.PlayerTable[static_cast<std::size_t>(side)][static_cast<std::size_t>(k)].PlayerTeamNumber != w.SlotTeamNumber[static_cast<std::size_t>(side)])
        continue;
      const BattingExtraLine x = BattingExtrasOf(p, side, k, LineKind::Game);
      // Players without a game played are left out, except during an exhibition, where that count
      // is not looked at.
      if (!everyone && x.GamesPlayed <= 0) continue;
      const StatLine b = BattingOf(p, side, k, LineKind::Game);
      // The values are matched to the struct's fields by position, so their order must follow its
      // declaration.
      games[static_cast<std::size_t>(k)] = {b.AtBats, b.BaseHits, b.Doubles, b.Triples, b.HomeRuns, b.BasesOnBalls,
                                            b.Strikeouts, b.RunsBattedIn, b.HitByPitch, x.BatterRuns, x.StolenBases,
                                            x.CaughtStealing, x.GrandSlams, x.GroundedIntoDoublePlays, 0, 0};
      // Candidates are added in roster order, which is what settles equal scores in favour of the
      // lower place.
      candidates.emplace_back(k, CalculateBattingGameScore(games[static_cast<std::size_t>(k)]));
    }
    for (int k : ChooseBestBatters(candidates, count)) {
      const PlayerRecord& r = w.PlayerTable[static_cast<std::size_t>(side)][static_cast<std::size_t>(k)];
      out.push_back({side, k, Trim(r.LastName) + "\r" + BoxPhotoGameLine(games[static_cast<std::size_t>(k)])});
    }
  }
  return out;
}

// Gathers every source the label cases may need, even those the current case ignores.
BoxPitcherLabels BoxPitcherLabelsFor(Program& p, bool gameScreenVisible) {
  const GameState& g = *p.game;
  const BoxScoreHeaderRecord& h = g.BoxSet.BoxHeaderRecord;
  const BoxTextRecord& t = g.BoxSet.BoxTextTable;
  const WorkingSet& w = *p.working;
  BoxPitcherLabelInput in;
  in.exhibition = p.session.GameInProgress == "Y" && p.session.GameKind == "E";
  // Compared whatever the kind of game; the answer matters only for an exhibition.
  in.twoFolders = p.reports->SideLeagueFolder[1] != p.reports->SideLeagueFolder[2];
  in.internetClient = p.session.InternetClientFlag == "Y";
  in.gameScreenVisible = gameScreenVisible;
  in.winningSide = h.WinningSide;
  in.losingSide = h.LosingSide;
  in.winnerNamed = h.WinningPitcherSlot != 0;
  in.loserNamed = h.LosingPitcherSlot != 0;
  in.leadingSide = g.LeadingSide;
  in.trailingSide = g.TrailingSide;
  // A stored box (no game going on) has no live score: its sides ahead and behind
  // are those of its header's runs, as for its pitchers of record.
  if (p.session.GameInProgress != "Y") {
    // `Runs` counts from 0 while sides count from 1. Runs of 3 and 5 make side 2 the leader and
    // side 1 the trailer; equal runs give 0 for both, so neither decision label is written.
    const int visitors = h.Runs[0], home = h.Runs[1];
    in.leadingSide = visitors > home ? 1 : home > visitors ? 2 : 0;
    in.trailingSide = visitors > home ? 2 : home > visitors ? 1 : 0;
  }
  // A side or slot out of range gives an empty name and `present` false, so slot 0 needs no test
  // at the calls. Wins and losses are the season's.
  auto facts = [&](int side, int slot) {
    BoxPitcherFacts f;
    if (side < 1 || side > 2 || slot < 1 || slot > 100) return f;
    const PlayerRecord& r = w.PlayerTable[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
    f.name = Trim(r.LastName);
    f.present = true;
    const PitchingTotalsLine x = PitchingTotalsOf(p, side, slot, LineKind::Season);
    f.wins = x.Wins;
    f.losses = x.Losses;
    return f;
  };
  const bool fromHeader = !in.exhibition && !in.internetClient;
  // The side and slot must come from the same source, since a roster place means nothing without
  // its side.
  in.winner = fromHeader ? facts(h.WinningSide, h.WinningPitcherSlot) : facts(g.LeadingSide, g.WinningPitcher);
  in.loser = fromHeader ? facts(h.LosingSide, h.LosingPitcherSlot) : facts(g.TrailingSide, g.LosingPitcher);
  in.winnerWins = t.WinnerWins;
  in.winnerLosses = t.WinnerLosses;
  in.loserWins = t.LoserWins;
  in.loserLosses = t.LoserLosses;
  // Position 1 is the pitcher, so this is whoever is on the mound now, not the pitcher of record.
  for (int side = 1; side <= 2; ++side) in.current[static_cast<std::size_t>(side)] = facts(side, g.PlayerAtPosition[static_cast<std::size_t>(side)][1]);
  return MakeBoxPitcherLabels(in);
}

}  // namespace bb
