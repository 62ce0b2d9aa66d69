/*
 * Drives the bookkeeping helpers that a play's handling shares and checks the state they leave:
 * forced runners and their misplay bases, the lines a walk reaches, an ejection and a fielding
 * error. The two runner tests build a new GrounderGame for each case, so the runs and runners of
 * one case cannot reach the next. The other tests work on the fixture's own game, where NewPlay
 * comes before a walk or an error is booked.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/grounder_support.h"
#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "program/program.h"

namespace bb::test {
namespace {

class FrameTest : public ::testing::Test, public GrounderGame {};

// Runners 7, 8, 9 of the visitors on the bases of `bases`, each with one base gained
// on a misplay.
void Runners(GrounderGame& f, const std::string& bases) {
  // Base n gets runner 6 + n, so "13" puts runner 7 on first and runner 9 on third, and the order
  // of the digits does not matter.
  for (int base = 1; base <= 3; ++base) {
    if (bases.find(static_cast<char>('0' + base)) != std::string::npos) f.PutRunner(base, 6 + base, true, 1);
  }
  f.NewPlay("W");
}

struct ForceCase {
  std::string bases;
  std::vector<int> after;  // runners on first, second, third after the force
  int runs;
};

// A runner moves when the bases behind him are all taken. With "13" runner 7 takes second and
// runner 9 stays; with "123" all three move and runner 9 scores. First is empty afterwards in each
// case, because the call does not place the batter.
TEST_F(FrameTest, OnlyForcedRunnersMoveOneBaseOnAnAward) {
  const std::vector<ForceCase> cases = {
      {"", {0, 0, 0}, 0},   {"2", {0, 8, 0}, 0},  {"3", {0, 0, 9}, 0},  {"23", {0, 8, 9}, 0},
      {"1", {0, 7, 0}, 0},  {"13", {0, 7, 9}, 0}, {"12", {0, 7, 8}, 0}, {"123", {0, 7, 8}, 1},
  };
  for (const auto& c : cases) {
    GrounderGame f;
    Runners(f, c.bases);
    ForceRunnersOnAward(f.p);
    for (int base = 1; base <= 3; ++base) EXPECT_EQ(f.Runner(base), c.after[static_cast<std::size_t>(base - 1)]) << c.bases << " base " << base;
    EXPECT_EQ(f.g.RunsBySide[1], c.runs) << c.bases;
    // The runner's companions went with him.
    if (c.after[1] == 7) { EXPECT_EQ(f.g.Runners.slot[2].RunnerMisplayBases, 1) << c.bases; }
  }
}

struct MisplayCase {
  std::string bases;
  int first, second, third;
};

// Each man starts with one misplay base. With "13" the forced runner 7 keeps his, while runner 9,
// with second empty, drops to 0. A lone runner on third keeps his 1.
TEST_F(FrameTest, TheRunnersNotForcedGiveBackAMisplayBase) {
  const std::vector<MisplayCase> cases = {
      {"23", 0, 0, 0}, {"2", 0, 0, 0}, {"13", 1, 0, 0}, {"12", 1, 1, 0}, {"123", 1, 1, 1}, {"3", 0, 0, 1},
  };
  for (const auto& c : cases) {
    GrounderGame f;
    Runners(f, c.bases);
    LowerAwardMisplayBases(f.p);
    const auto& s = f.g.Runners.slot;
    // An empty base is not compared, so the table's zeros for such bases are fillers.
    if (f.Runner(1) != 0) { EXPECT_EQ(s[1].RunnerMisplayBases, c.first) << c.bases; }
    if (f.Runner(2) != 0) { EXPECT_EQ(s[2].RunnerMisplayBases, c.second) << c.bases; }
    if (f.Runner(3) != 0) { EXPECT_EQ(s[3].RunnerMisplayBases, c.third) << c.bases; }
  }
}

TEST_F(FrameTest, APlayoffWalkChangesOnlyThePlayoffLines) {
  Bat(2, 4);
  // The pinch and two-out flags are set as well, so the zeros below come from the playoff flag and
  // not from a condition that was never met.
  g.PlayoffGameFlag = "Y";
  g.PinchHitterBatting = 1;
  g.TwoOutRispFlag = 1;
  NewPlay("W");
  CreditPlayStat(p, PlayStat::BaseOnBalls);
  EXPECT_EQ(Playoff(2, 4).PlayoffBattingLines[static_cast<std::size_t>(g.BatterSplit - 1)].BasesOnBalls, 1);
  EXPECT_EQ(Playoff(1, 1).PlayoffPitchingLines[static_cast<std::size_t>(g.PitcherSplit - 1)].BasesOnBalls, 1);
  EXPECT_EQ(BattingLine(2, 4, g.BatterSplit, kGameKind).BasesOnBalls, 0);
  EXPECT_EQ(Player(2, 4).HomeBattingLine.BasesOnBalls, 0);
  EXPECT_EQ(Player(2, 4).PinchBattingLine.BasesOnBalls, 0);
  EXPECT_EQ(Player(2, 4).ClutchBattingLine.BasesOnBalls, 0);
  EXPECT_EQ(Extra(2, 4).DayNightBattingLines[0].BasesOnBalls + Extra(2, 4).DayNightBattingLines[1].BasesOnBalls, 0);
  EXPECT_EQ(g.Situational.GamePinchWalks[2][4], 0);
}

TEST_F(FrameTest, AWalkOutsideThePlayoffsReachesEveryLine) {
  Bat(2, 4);
  g.PinchHitterBatting = 1;
  g.TwoOutRispFlag = 1;
  // Number 2 selects the second day/night line, which is index 1 below.
  g.GameDayNightNumber = 2;
  NewPlay("W");
  CreditPlayStat(p, PlayStat::BaseOnBalls);
  for (int kind : {kReplayKind, kGameKind}) EXPECT_EQ(BattingLine(2, 4, g.BatterSplit, kind).BasesOnBalls, 1);
  EXPECT_EQ(BattingLine(2, 4, g.BatterSplit, kRealKind).BasesOnBalls, 0);
  EXPECT_EQ(Player(2, 4).HomeBattingLine.BasesOnBalls, 1);
  EXPECT_EQ(Player(1, 1).HomePitchingLine.BasesOnBalls, 0);  // the pitcher is on the road
  EXPECT_EQ(Extra(2, 4).DayNightBattingLines[1].BasesOnBalls, 1);
  EXPECT_EQ(Player(2, 4).PinchBattingLine.BasesOnBalls, 1);
  EXPECT_EQ(Player(2, 4).ClutchBattingLine.BasesOnBalls, 1);
  EXPECT_EQ(Player(1, 1).ClutchPitchingLine.BasesOnBalls, 0);  // walks stay off the pitcher's clutch line
  EXPECT_EQ(g.Situational.GamePinchWalks[2][4], 1);
  EXPECT_EQ(g.Situational.GameClutchWalks[2][4], 1);
}

TEST_F(FrameTest, AnEjectedPlayerLeavesHisPositionAndPlace) {
  RemoveEjectedPlayer(p, 2, 6);
  EXPECT_EQ(g.EjectedFlag[2][6], 1);
  EXPECT_EQ(g.OutOfGameFlag[2][6], 1);
  EXPECT_EQ(g.PlayerAtPosition[2][6], 0);
  EXPECT_EQ(g.BattingOrder[2][6], 0);
  EXPECT_EQ(g.BattingOrderPosition[2][6], 0);
  // The neighbouring player keeps his position, so the removal does not spill over.
  EXPECT_EQ(g.PlayerAtPosition[2][5], 5);
  g.ScoringSummaryText = "Dalton struck out";
  // The summary takes the name after a comma, the note text after a blank.
  NoteEjectionInSummary(p, "Radley");
  EXPECT_EQ(g.ScoringSummaryText, "Dalton struck out, Radley ejected");
  EXPECT_EQ(g.EjectionNoteText, " Radley");
}

TEST_F(FrameTest, AFieldingErrorIsBookedOnce) {
  NewPlay("CATCHERINT");
  ChargeFieldingErrorTo(p, 2, 2);
  EXPECT_EQ(g.ErrorsBySide[2], 1);
  EXPECT_EQ(g.InningErrors[2][1], 1);
  EXPECT_EQ(HomeFielding(2).FieldingErrors, 1);
  EXPECT_EQ(HomeFielding(2, kReplayKind).FieldingErrors, 1);
  EXPECT_EQ(g.play.ErrorPositionsText, "2");
  EXPECT_EQ(g.ErrorNotation, "E2");
  EXPECT_EQ(g.play.MarkerFielderSlot, 2);
}

}  // namespace
}  // namespace bb::test
