/*
 * Presses lines of the team boxes on a loaded game screen and checks what reaches the game. The
 * kind of box, the player mapped to the line, the mouse button and the caption of the Command2
 * item decide between a substitution, a menu, a player card or nothing. The base coach's view is
 * also passed on to the runner labels on the field.
 */
#include "game/substitution/team_lineup_commands.h"

#include <gtest/gtest.h>

#include "engine/driver/driver_tools.h"
#include "engine/game_fixture.h"
#include "engine/substitution/substitution.h"
#include "game/game_screen_model.h"
#include "game/screen/screen_layout.h"
#include "game/substitution/quick_windows.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// The fixture's game on a laid-out screen: the visitors bat against roster 1, who
// has faced batters; both sides are managed by a person.
struct Screen {
  // The lineup and managers are set before the screen is loaded and arranged, so that both steps
  // work from the finished game.
  Screen() {
    fx.Bat(1, 4, 5);
    g.CurrentBattingPlace[1] = 4;
    g.SideManagerKind[1] = g.SideManagerKind[2] = "H";
    fx.Player(2, 1).PitchingTotals[kGameKind - 1].BattersFaced = 9;
    for (int side = 1; side <= 2; ++side)
      for (int place = 1; place <= 9; ++place) {
        g.LineupSpotCode[side][U(place)] = place * 20 + 1;
        g.BattingSlotPlayerCount[side][U(place)] = 1;
      }
    g.PitcherBattingSlot[1] = g.PitcherBattingSlot[2] = 1;
    LoadGameScreen(p, m, m.Measure());
    ArrangeGameScreen(p, m, m.Measure());
  }
  // Sets by hand what a press depends on: the box's kind, the player on the line, and the caption
  // that tells whether offence ("1 Hit") or defence ("1 Pitch") is calling.
  void Box(int side, const char* kind, int line, int player, const char* firstCall) {
    m.refresh.BoxKind[U(side)] = kind;
    m.refresh.TeamBoxLineMap[U(line)] = player;
    m.SetCaption(m.Item("Command2", 1, ItemKind::Control), firstCall);
  }
  // Comes before p and g, which are bound to it during construction.
  test::GameFixture fx;
  Program& p = fx.p;
  GameState& g = fx.g;
  GameScreenModel m;
};

TEST(TeamLineupMouseDown, BenchLinePinchHitsOnlyWhileTheOffenceCalls) {
  struct Case {
    const char* name;
    const char* kind;
    int line;
    const char* call;
    bool sent;
  } cases[] = {
      {"visitors' bench, offence calls", "BENCH", 3, "1 Hit", true},
      {"defence calls", "BENCH", 3, "1 Pitch", false},
      {"a lineup box", "LINEUP", 3, "1 Hit", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen s;
    s.Box(1, c.kind, c.line, 11, c.call);
    if (c.sent) s.fx.tp.prompts().ExpectMessage("Enter Pat Kendall to pinch hit?", PromptAnswer::Yes);
    const TeamLineupAction action = TeamLineupMouseDown(s.p, s.m, c.line, 2);
    // Place 4 is up, so an accepted pinch hitter replaces that entry of the batting order; in the
    // other cases it must stay as it was.
    EXPECT_EQ(s.g.BattingOrder[1][4] == 11, c.sent);
    EXPECT_EQ(action, std::string(c.kind) == "LINEUP" ? TeamLineupAction::ShowLineupMenu : TeamLineupAction::None);
    EXPECT_TRUE(s.fx.tp.prompts().Failures().empty());
  }
}

TEST(TeamLineupMouseDown, BullpenLineChangesPitchersAndTheCardNeedsAPlayer) {
  Screen s;
  s.Box(2, "BULLPEN", 12, 10, "1 Pitch");
  EXPECT_EQ(TeamLineupMouseDown(s.p, s.m, 12, 2), TeamLineupAction::None);
  EXPECT_EQ(s.g.PlayerAtPosition[2][1], 10);
  EXPECT_EQ(Substitutions(s.p).LineupChangeCode, kPitchingChangeCode);
  // The left button: a card for a player, a beep for an empty line (the box was
  // drawn again after the change).
  s.m.refresh.TeamBoxLineMap[12] = 11;
  EXPECT_EQ(TeamLineupMouseDown(s.p, s.m, 12, 1), TeamLineupAction::ShowPlayerCard);
  // A mapped player of 0 stands for an empty line.
  s.m.refresh.TeamBoxLineMap[13] = 0;
  EXPECT_EQ(TeamLineupMouseDown(s.p, s.m, 13, 1), TeamLineupAction::None);
  EXPECT_EQ(s.fx.tp.prompts().Beeps(), 1);
}

TEST(ShowBaseCoachRunnerLabels, TheFieldShowsTheCoachsRunners) {
  Screen s;
  s.fx.PutRunner(1, 2);
  s.fx.PutRunner(3, 3);
  BaseCoachInputs in;
  in.side = 1;
  in.gameWidth = in.gameHeight = 10000;
  const BaseCoachView v = SetBaseCoach(s.p, in);
  // SetBaseCoach has to run first, because its view supplies the captions copied here; second base
  // is empty, so its label stays hidden.
  ShowBaseCoachRunnerLabels(s.p, s.m, v);
  EXPECT_TRUE(s.m.Item("RunnerLabel2", 1).visible);
  EXPECT_EQ(s.m.Item("RunnerLabel2", 1).caption, "Barlow");
  EXPECT_FALSE(s.m.Item("RunnerLabel2", 2).visible);
  EXPECT_EQ(s.m.Item("RunnerLabel2", 3).caption, "Carver");
  EXPECT_TRUE(s.m.Item("HoldLabel").visible);
}

}  // namespace
}  // namespace bb
