// Seeded headless games between the fixture teams, played with every result code
// at its real handler (several seeds, both play modes, league rules on and off, and
// games that force one rare code on many plays), must add up: three outs in each
// completed half but a walk-off; runs, hits, walks, strikeouts, errors and outs the
// same in the line score, the batters' lines, the pitchers' lines and the fielders'.
#include "support/test_paths.h"
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/conversions/forced_result.h"
#include "engine/driver/driver_tools.h"
#include "engine/driver/play_driver.h"
#include "engine/pitch/pitch_data.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/catalog/era_table.h"
#include "store/league/league_rules.h"
#include "records/player/player_record.h"
#include "records/settings/settings_record.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

const PlayerRecord& Rec(Program& p, int side, int idx) {
  return p.working->PlayerTable[static_cast<std::size_t>(side)][static_cast<std::size_t>(idx)];
}

// One side's totals in both of its roles. The batter fields are meant to be compared with the
// other side's pitcher fields, since a side's hits are charged to the opposing pitchers.
struct SideTotals {
  int batterRuns = 0, batterHits = 0, batterWalks = 0, batterStrikeouts = 0;
  int pitcherRuns = 0, pitcherEarned = 0, pitcherHits = 0, pitcherWalks = 0, pitcherStrikeouts = 0, outsPitched = 0;
  int fieldingErrors = 0, putouts = 0;
};

// Batting totals of `side`'s players, pitching and fielding totals of the same
// side's players (for the half-innings it fielded).
SideTotals TotalsOf(Program& p, int side) {
  SideTotals t;
  for (int idx = 1; idx <= kRosterSize; ++idx) {
    const PlayerRecord& r = Rec(p, side, idx);
    // Hits, walks and strikeouts are kept in two splits that must be added together, while runs,
    // outs and fielding are kept per kind of game. BlockLine takes kGameKind as it is, but the
    // per-kind arrays start at 0 and need kGameKind - 1.
    for (int split = 1; split <= 2; ++split) {
      const StatLine& b = BlockLine(r.SplitBattingLines, split, kGameKind);
      t.batterHits += b.BaseHits;
      t.batterWalks += b.BasesOnBalls;
      t.batterStrikeouts += b.Strikeouts;
      const StatLine& q = BlockLine(r.SplitPitchingLines, split, kGameKind);
      t.pitcherHits += q.BaseHits;
      t.pitcherWalks += q.BasesOnBalls;
      t.pitcherStrikeouts += q.Strikeouts;
    }
    t.batterRuns += r.BattingExtrasByKind[kGameKind - 1].BatterRuns;
    const PitchingTotalsLine& pt = r.PitchingTotals[kGameKind - 1];
    t.pitcherRuns += pt.PitcherRunsAllowed;
    t.pitcherEarned += pt.EarnedRuns;
    t.outsPitched += pt.OutsPitched;
    for (int pos = 1; pos <= 9; ++pos) {
      const FieldingLine& f = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kGameKind, pos))];
      t.fieldingErrors += f.FieldingErrors;
      t.putouts += f.Putouts;
    }
  }
  return t;
}

// Adds up the outcomes that make a plate appearance. First base awarded on catcher's interference
// is in none of them, so the caller has to subtract those.
int PlateAppearanceParts(Program& p, int side, int batter) {
  const PlayerRecord& r = Rec(p, side, batter);
  int n = 0;
  for (int split = 1; split <= 2; ++split) {
    const StatLine& s = BlockLine(r.SplitBattingLines, split, kGameKind);
    n += s.AtBats + s.BasesOnBalls + s.HitByPitch + s.SacrificeHits + s.SacrificeFlies;
  }
  return n;
}

int BattersFaced(Program& p, int side, int pitcher) { return Rec(p, side, pitcher).PitchingTotals[kGameKind - 1].BattersFaced; }

// Summing the whole roster keeps the count right when the pitcher is changed in the middle of a
// half.
int SideOutsPitched(Program& p, int side) { return TotalsOf(p, side).outsPitched; }

// Whether `code` can be forced on the coming play: the runner plays need runners,
// the odd plays with the bases empty need the bases empty.
bool ForceableNow(const GameState& g, const std::string& code) {
  bool runners = !g.BasesOccupied.Empty();
  // rfind with position 0 can match only at the start, so this tests for the prefix.
  if (code.rfind("ODD-", 0) == 0) return !runners;
  if (code == "STEAL" || code == "PICKOFF" || code == "CATCHERPICKOFF" || code == "HIDDEN" || code == "HIDDEN-FAILED")
    return runners;
  // Codes not named above, such as "WP" or "BK", are allowed with the bases empty too.
  return true;
}

// The maps are keyed by (side, batter). outsPerHalf holds only halves that were followed by
// another; the one the game ended in is kept in finalHalfOuts.
struct Watched {
  bool finished = false;
  std::vector<int> outsPerHalf;
  int finalHalfOuts = 0;
  std::map<std::pair<int, int>, int> plateAppearances, interference;
  std::map<std::string, int> results;
  int forcedPlays = 0;  // plays the rare code was forced on
};

Watched PlayWatched(Program& p, const std::string& forced, int every) {
  GameState& g = *p.game;
  Watched w;
  int plays = 0, half = 0, outsAtHalfStart = 0;
  // The limit ends the loop for a game that never finishes; finished then stays false and
  // CheckTotals reports it.
  while (p.session.GameOver != "Y" && plays < 6000) {
    // Side, fielding side and pitcher are read before the play because the play can end the half
    // and swap the sides.
    int side = g.BattingSide, fielding = g.FieldingSide;
    int pitcher = g.PlayerAtPosition[fielding][1];
    int facedBefore = pitcher > 0 ? BattersFaced(p, fielding, pitcher) : 0;
    // half is 0 only before the first play, so the starting count of outs is read here once and
    // afterwards at each change of half.
    if (half == 0) outsAtHalfStart = SideOutsPitched(p, fielding);
    // Gives each half its own number: the top of the 3rd is 7, its bottom 8 and the top of the 4th
    // 9.
    half = g.Inning * 2 + side;
    // With every at 4 the code is tried on plays 0, 4, 8 and so on. If the bases do not suit it on
    // play 4, that turn is lost and the next try is play 8. The test for an empty code comes
    // first, so a plain game never forces anything.
    if (!forced.empty() && plays % every == 0 && ForceableNow(g, forced)) {
      if (forced == "STEAL") {
        g.StealCalled = true;
        // Going down from third base and stopping at the first runner found sends only the lead
        // runner: with men on first and second, only RunnerGoing[2] is set.
        for (int base = 3; base >= 1; --base) {
          if (g.Runners.RunnerOnBase(base) != 0) {
            g.RunnerGoing[static_cast<std::size_t>(base)] = 1;
            break;
          }
        }
      }
      SetForcedResult(p, forced, forced.rfind("HIDDEN", 0) == 0 ? 3 : 0);
      ++w.forcedPlays;
    }
    PlayNextPlay(p);
    ++plays;
    ++w.results[g.PlayResult];
    // A rise in the pitcher's batters faced is the sign that a plate appearance was completed; a
    // play that leaves the count alone adds none. It is credited to PlayStartBatter, the batter as
    // the play began.
    if (pitcher > 0 && BattersFaced(p, fielding, pitcher) > facedBefore) {
      ++w.plateAppearances[{side, g.PlayStartBatter}];
      if (g.PlayResult == "CATCHERINT") ++w.interference[{side, g.PlayStartBatter}];
    }
    if (g.Inning * 2 + g.BattingSide != half) {
      // Outs pitched accumulate over the whole game, so a half is the difference from its starting
      // count: a side going from 6 to 9 made 3. The side that was fielding is measured first, then
      // the starting count is taken from the side now in the field.
      w.outsPerHalf.push_back(SideOutsPitched(p, fielding) - outsAtHalfStart);
      outsAtHalfStart = SideOutsPitched(p, g.FieldingSide);
    }
  }
  w.finished = p.session.GameOver == "Y";
  // No change of half follows the last play, so the final half is measured here.
  w.finalHalfOuts = SideOutsPitched(p, g.FieldingSide) - outsAtHalfStart;
  return w;
}

void CheckTotals(Program& p, const Watched& w, const std::string& label) {
  GameState& g = *p.game;
  // A failed ASSERT returns from this function only, skipping the comparisons below, which would
  // mean little for an unfinished game.
  ASSERT_TRUE(w.finished) << label;
  for (std::size_t i = 0; i < w.outsPerHalf.size(); ++i) EXPECT_EQ(w.outsPerHalf[i], 3) << label << " half " << i + 1;
  // Side 2 ahead while batting can end the game before the third out, so fewer than 3 outs are
  // accepted only then.
  bool walkOff = g.BattingSide == 2 && g.RunsBySide[2] > g.RunsBySide[1];
  if (walkOff) EXPECT_LE(g.Outs, 3) << label;
  else EXPECT_EQ(g.Outs, 3) << label;
  EXPECT_EQ(w.finalHalfOuts, g.Outs) << label;
  for (int side = 1; side <= 2; ++side) {
    // Turns 1 into 2 and 2 into 1. Each pass sets one side's batting against the other side's
    // pitching and fielding.
    int other = 3 - side;
    SideTotals bat = TotalsOf(p, side), field = TotalsOf(p, other);
    int byInning = 0, hitsByInning = 0;
    // Innings beyond kMaxInnings are added into the last row, so stopping there still covers the
    // whole game.
    for (int row = 1; row <= std::min(g.Inning, kMaxInnings); ++row) {
      byInning += g.InningRuns[side][static_cast<std::size_t>(row)];
      hitsByInning += g.InningHits[side][static_cast<std::size_t>(row)];
    }
    std::string who = label + " side " + std::to_string(side);
    EXPECT_EQ(byInning, g.RunsBySide[side]) << who;
    EXPECT_EQ(bat.batterRuns, g.RunsBySide[side]) << who;
    EXPECT_EQ(field.pitcherRuns, g.RunsBySide[side]) << who;
    // Runs that are not earned appear only in the pitcher's total, so the two may differ, but
    // earned runs can never be the larger.
    EXPECT_LE(field.pitcherEarned, field.pitcherRuns) << who;
    EXPECT_EQ(hitsByInning, g.HitsBySide[side]) << who;
    EXPECT_EQ(bat.batterHits, g.HitsBySide[side]) << who;
    EXPECT_EQ(field.pitcherHits, g.HitsBySide[side]) << who;
    EXPECT_EQ(bat.batterWalks, field.pitcherWalks) << who;
    EXPECT_EQ(bat.batterStrikeouts, field.pitcherStrikeouts) << who;
    EXPECT_EQ(g.ErrorsBySide[other], field.fieldingErrors) << who;
    // Every out is one putout by some fielder, so the pitchers' outs and the fielders' putouts
    // must agree.
    EXPECT_EQ(field.outsPitched, field.putouts) << who;
  }
  for (const auto& [key, count] : w.plateAppearances) {
    // The map is const and holds only batters with an interference, so a missing key has to read
    // as 0. Five appearances with one interference must leave four in the batting line.
    int interference = w.interference.count(key) ? w.interference.at(key) : 0;
    EXPECT_EQ(PlateAppearanceParts(p, key.first, key.second), count - interference)
        << label << " side " << key.first << " batter " << key.second;
  }
}

void SetUpGame(Program& p, bool pitchByPitch, bool rulesOn) {
  if (pitchByPitch) {
    // copy_file without options fails if the target exists, so this needs a program folder that
    // has no era file yet.
    std::filesystem::copy_file(bb::test::ProgramFolder() / kEraFileName, p.ProgramFile(kEraFileName));
    LoadEraTable(p);
  }
  test::LoadFixtureTeams(p);
  LeagueRulesRecord& r = p.rules->LeagueRules;
  if (pitchByPitch) {
    // Runs after the fixture teams are loaded, once for each team slot.
    for (int slot = 1; slot <= 2; ++slot) SetPitchCountData(p, slot);
    p.settings->record.Set(setting::ComputerGameSpeed, 2);
    r.LeaguePitchByPitchMode = 1;
    r.LeaguePitchByPitchBasesEmpty = 1;
    r.LeaguePitchByPitchRunnersOn = 1;
    r.LeaguePitchByPitchScoreWithin = 0;
  }
  if (rulesOn) {
    r.MultiGameInjuries = 'Y';
    r.OneGameInjuries = 1;
    r.LeagueRuleOptions[rule_option::kExtraInningsRunnerOnSecond] = 1;
    r.MaximumPickoffAttemptsList = 3;
  }
  // Started last, so the settings and rules above hold from the first play.
  StartHeadlessGame(p);
}

// (seed, pitch by pitch, rules on)
class RealismGames : public ::testing::TestWithParam<std::tuple<std::uint64_t, bool, bool>> {};

TEST_P(RealismGames, SeededGamesAddUp) {
  auto [seed, pitchByPitch, rulesOn] = GetParam();
  test::TestProgram t(seed);
  Program& p = t.p();
  SetUpGame(p, pitchByPitch, rulesOn);
  Watched w = PlayWatched(p, "", 1);
  CheckTotals(p, w, "seed " + std::to_string(seed));
}

// Three seeds with both values of each flag make 12 games.
INSTANTIATE_TEST_SUITE_P(Seeds, RealismGames,
                         ::testing::Combine(::testing::Values(5u, 314u, 2718u), ::testing::Bool(), ::testing::Bool()));

// (forced code, seed)
class ForcedCodeGames : public ::testing::TestWithParam<std::tuple<const char*, std::uint64_t>> {};

TEST_P(ForcedCodeGames, GamesForcingARareCodeAddUp) {
  auto [code, seed] = GetParam();
  test::TestProgram t(seed);
  Program& p = t.p();
  // The seed's parity chooses the league rules: 21 plays with them off and 88 with them on.
  SetUpGame(p, false, seed % 2 == 0);
  Watched w = PlayWatched(p, code, 4);
  // Without a minimum, a code that could hardly ever be forced would pass as an ordinary game and
  // prove nothing about its handler.
  EXPECT_GE(w.forcedPlays, 3);
  CheckTotals(p, w, std::string(code) + " seed " + std::to_string(seed));
}

// Fifteen codes with two seeds each make 30 games, so each code is played once with the rules off
// and once with them on.
INSTANTIATE_TEST_SUITE_P(Codes, ForcedCodeGames,
                         ::testing::Combine(::testing::Values("WP", "PB", "BK", "STEAL", "PITCHOUT", "PICKOFF", "CATCHERPICKOFF",
                                                              "HIDDEN", "HIDDEN-FAILED", "TIME", "CATCHER-DINGED", "OF-CHANCE",
                                                              "ODD-BASES-EMPTY-HIT", "ODD-BASES-EMPTY-OUT",
                                                              "ODD-BASES-EMPTY-EXTRA"),
                                            ::testing::Values(21u, 88u)));

}  // namespace
}  // namespace bb
