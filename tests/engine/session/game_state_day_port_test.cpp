#include "engine/session/ports/game_state_day_port.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/session/game_state.h"
#include "program/program.h"
#include "store/gameday/game_day_port.h"
#include "support/test_program.h"

namespace bb {
namespace {

// The store reads the game being set up through the Program's view of the game
// state: the date and schedule entry as they stand, each flag true only for its
// "Y" (the preview only for mode 1), the pitches of the side asked for and the
// estimates of the slot asked for.
TEST(GameStateDayPort, TellsTheGameAsTheGameStateHoldsIt) {
  test::TestProgram tp;
  Program& p = tp.p();
  GameState& g = *p.game;
  g.ScheduleMonth = 7;
  g.ScheduleDay = 14;
  g.CurrentScheduleGame = 33;
  g.CurrentGameOfDay = 2;
  g.GamePitchCount[1][7] = 12;
  g.GamePitchCount[2][7] = 93;
  g.GamePitchCount[2][100] = 5;
  g.pitchModel.PitcherPitchesPerPa[3][12][3] = 4.25;
  g.pitchModel.PitcherPitchesPerPa[3][12][1] = 9.0;  // a split the estimate does not read
  g.pitchModel.PitcherPitchesPerPa[2][12][3] = 7.0;  // another slot

  const GameDayValues v = p.GameDay().Values(p);
  EXPECT_EQ(v.ScheduleMonth, 7);
  EXPECT_EQ(v.ScheduleDay, 14);
  EXPECT_EQ(v.CurrentScheduleGame, 33);
  EXPECT_EQ(v.CurrentGameOfDay, 2);

  const std::vector<int> pitches = p.GameDay().PitchesThrown(p, 2);
  ASSERT_EQ(pitches.size(), 101u);
  EXPECT_EQ(pitches[7], 93);
  EXPECT_EQ(pitches[100], 5);
  EXPECT_EQ(p.GameDay().PitchesThrown(p, 1)[7], 12);

  const auto estimates = p.GameDay().PitchesPerBatterEstimates(p, 3);
  EXPECT_EQ(estimates[12], 4.25);
  EXPECT_EQ(estimates[11], 0.0);
  EXPECT_EQ(p.GameDay().PitchesPerBatterEstimates(p, 2)[12], 7.0);

  struct Case {
    const char* flag;
    int previewMode;
    bool expected;
  };
  for (const Case& c : {Case{"Y", 1, true}, Case{"N", 0, false}, Case{"y", 2, false}, Case{"", -1, false}}) {
    SCOPED_TRACE(std::string("flag \"") + c.flag + "\", preview mode " + std::to_string(c.previewMode));
    g.PlayoffGameFlag = c.flag;
    g.ScheduledGameFlag = c.flag;
    g.GamePosted = c.flag;
    g.LineupPreviewMode = c.previewMode;
    const GameDayValues f = p.GameDay().Values(p);
    EXPECT_EQ(f.PlayoffGame, c.expected);
    EXPECT_EQ(f.ScheduledGame, c.expected);
    EXPECT_EQ(f.Posted, c.expected);
    EXPECT_EQ(f.LineupPreview, c.expected);
  }
}

}  // namespace
}  // namespace bb
