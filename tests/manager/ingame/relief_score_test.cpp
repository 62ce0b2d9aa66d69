/*
 * Checks the shortcut that tells, without scoring, how many random draws the relief score of a man
 * with no record and no bullpen rank would use. SetUpScore builds the game, the man and the
 * score's input from one Setting, so the shortcut and the score see the same situation. One test
 * compares the number told with the draws really made and expects a score of exactly 0. The other
 * makes the man differ in one respect at a time and expects the shortcut to decline.
 */
#include <gtest/gtest.h>

#include "engine/driver/driver_tools.h"
#include "manager/ingame/relief.h"
#include "manager/lineups/lineup_tools.h"
#include "program/directory_state.h"
#include "relief_test_tools.h"
#include "records/team_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::kHome;

// The man scored: a home reliever's place, made over in each case.
constexpr int kScored = test::kFirstRelieverPlace + 2;

// Never pitched, no rank of the bullpen chart.
void MakeNil(PlayerRecord& r) {
  // The kinds count from 1 and the array from 0, hence the minus one. Outs pitched are not cleared
  // here; SetUpScore sets them afterwards.
  PitchingTotalsLine& real = r.PitchingTotals[kRealKind - 1];
  real.GamesPitched = real.GamesStarted = real.CompleteGames = real.Saves = 0;
  r.SetupChoice = {0, 0};
  r.CloserChoice = {0, 0};
  r.LongReliefChoice = r.BlowoutReliefChoice = 0;
  r.StatYear = 2001;
}

// The defaults describe a setup call in the sixth inning, 20 games into the season. A case names
// just what differs from that.
struct Setting {
  ReliefRole role = ReliefRole::Setup;
  int inning = 6;
  int teamGames = 20;
  int realOuts = 3, replayOuts = 6;  // outs pitched: fewer real than replay asks the pace
  int epc = 40;
  int season = 2001;
  bool knownManager = true, fallback = false, shortRest = false, noRelief = false, emptyMound = false;
  bool exhibition = false, playoff = false;
};

// The order matters: the game is built first, as it resets the mound and the inning, and MakeNil
// comes before the season and outs, which belong to the case.
ReliefScoreInput SetUpScore(Program& p, const Setting& s) {
  GameState& g = test::SetUpReliefGameAt(p, s.inning, 2, 1);
  // The role is put in by hand, so no ranking has to run and use draws of its own.
  g.manager.Relief.RoleWanted = s.role;
  if (s.emptyMound) g.PlayerAtPosition[kHome][1] = 0;
  if (s.exhibition) p.session.GameKind = "E";
  if (s.playoff) g.PlayoffGameFlag = "Y";
  TeamRecord& team = p.directory->TeamTable[static_cast<std::size_t>(SideTeamNumber(p, kHome))];
  // With every game a win and no losses, the team's record shows the same number of games as the
  // input passes on below.
  team.ReplayWins = static_cast<std::int16_t>(s.teamGames);
  team.ReplayLosses = 0;
  PlayerRecord& r = test::HomePlayer(p, kScored);
  MakeNil(r);
  r.StatYear = static_cast<std::int16_t>(s.season);
  r.PitchingTotals[kRealKind - 1].OutsPitched = s.realOuts;
  r.PitchingTotals[kReplayKind - 1].OutsPitched = s.replayOuts;
  r.DontPitchInRelief = s.noRelief ? 1 : 0;
  p.working->EstimatedPitchCount[kHome][kScored] = s.epc;
  p.working->ShortRestFlag[kHome][kScored] = s.shortRest ? 1 : 0;
  ReliefScoreInput in;
  in.side = kHome;
  in.scoreState = ReliefScoreState(1);
  in.inningGroup = ReliefInningGroup(s.inning);
  in.fallbackPass = s.fallback;
  // Without a known manager both fields keep their defaults, which is the case where the score
  // looks up the team games itself.
  if (s.knownManager) {
    in.manager = &lineup::TeamManager(p, kHome);
    in.teamGames = s.teamGames;
  }
  in.activeStarters = -1;
  return in;
}

// A man who never pitched and holds no rank of the chart scores 0 in every situation,
// and the draws told for him are the score's own, whichever of them it makes.
TEST(ReliefScore, ANilScoreIsToldByItsDraws) {
  struct Case {
    const char* name;
    Setting s;
    // The count depends on the situation: the first case makes 10 draws, and the same call in an
    // exhibition, where no pace is asked, makes 9.
    int draws;
  };
  auto with = [](auto change) {
    Setting s;
    change(s);
    return s;
  };
  const Case cases[] = {
      {"a setup call with the replay pace asked", Setting{}, 10},
      {"a long call early, too few team games for the pace", with([](Setting& s) {
         // Five team games are too few for the pace, yet the early long call makes 11 draws, one
         // more than the first case.
         s.role = ReliefRole::Long;
         s.inning = 3;
         s.teamGames = 5;
       }), 11},
      {"a mop-up call for a rested man kept from relief", with([](Setting& s) {
         s.role = ReliefRole::Mopup;
         s.inning = 7;
         s.shortRest = s.noRelief = true;
       }), 10},
      {"a closer call in the ninth", with([](Setting& s) {
         s.role = ReliefRole::Closer;
         s.inning = 9;
       }), 12},
      {"a closer call in the eighth without real outs", with([](Setting& s) {
         // Compared with the closer call above, both the inning and the real outs change, and the
         // count goes from 12 to 11.
         s.role = ReliefRole::Closer;
         s.inning = 8;
         s.realOuts = 0;
       }), 11},
      {"an exhibition asks no pace", with([](Setting& s) { s.exhibition = true; }), 9},
      {"the fallback pass of a playoff game on an empty mound", with([](Setting& s) {
         s.role = ReliefRole::Long;
         s.playoff = s.fallback = s.emptyMound = true;
       }), 11},
      {"team games looked up by the score", with([](Setting& s) {
         s.role = ReliefRole::Mopup;
         s.knownManager = false;
       }), 10},
      {"a tired arm of the forties counts no starters", with([](Setting& s) {
         // The season matters as much as the 95 pitches: the same estimate in 2001 is declined in
         // the next test.
         s.epc = 95;
         s.season = 1945;
       }), 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    Program& p = t.p();
    const ReliefScoreInput in = SetUpScore(p, c.s);
    p.rng.Seed(4242);
    const int told = NilReliefScoreDraws(p, in, kScored);
    EXPECT_EQ(told, c.draws);
    // Taken after the shortcut has answered, so the difference below holds the score's draws
    // alone.
    const std::uint64_t before = p.rng.DrawCount();
    EXPECT_EQ(ReliefScore(p, in, kScored), 0.0);
    // Were the number off by one, skipping the score on its word would shift all later draws of a
    // seeded game.
    EXPECT_EQ(p.rng.DrawCount() - before, static_cast<std::uint64_t>(told));
  }
}

// Anybody else is left to the score.
TEST(ReliefScore, OnlyANilScoreIsTold) {
  struct Case {
    const char* name;
    void (*change)(PlayerRecord&, Program&);
  };
  const Case cases[] = {
      {"one game pitched", [](PlayerRecord& r, Program&) { r.PitchingTotals[kRealKind - 1].GamesPitched = 1; }},
      {"a closer rank", [](PlayerRecord& r, Program&) { r.CloserChoice[1] = 2; }},
      {"a setup rank", [](PlayerRecord& r, Program&) { r.SetupChoice[0] = 1; }},
      {"a long-relief rank", [](PlayerRecord& r, Program&) { r.LongReliefChoice = 1; }},
      {"a blowout rank", [](PlayerRecord& r, Program&) { r.BlowoutReliefChoice = 3; }},
      {"a tired arm of a later era, whose score counts the starters",
       [](PlayerRecord&, Program& p) { p.working->EstimatedPitchCount[kHome][kScored] = 95; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    Program& p = t.p();
    // The man is made nil first and changed afterwards; the other way round, MakeNil would wipe
    // out the rank or game just given.
    const ReliefScoreInput in = SetUpScore(p, Setting{});
    c.change(test::HomePlayer(p, kScored), p);
    // -1 means that no number is told, which keeps it apart from any real count of draws.
    EXPECT_EQ(NilReliefScoreDraws(p, in, kScored), -1);
  }
}

}  // namespace
}  // namespace bb
