// The game window after a person's changes from the team boxes, and with the base
// coach's question open over it: renders under /tmp to be looked at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>

#include "engine/game_fixture.h"
#include "engine/substitution/substitution.h"
#include "game/game_preferences.h"
#include "game/game_screen_panels.h"
#include "game/game_window.h"
#include "game/substitution/quick_windows.h"
#include "game/substitution_qt/quick_moves_dialog.h"
#include "program/directory_state.h"
#include "program/settings_state.h"
#include "records/team_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


void ProcessEvents() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

TEST(GameWindowMoves, TeamBoxPinchHitterAndPitchingChangeThenTheBaseCoachOnScreen) {
  test::GameFixture fx;
  Program& p = fx.p;
  GameState& g = fx.g;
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
  // Readable team colours: the runner labels take the batting side's.
  for (int team = 1; team <= 2; ++team) {
    TeamRecord& t = p.directory->TeamTable[U(team)];
    t.TeamCity = team == 1 ? "Boston" : "Chicago";
    t.RoadForeColor = t.HomeForeColor = 0xFFFFFF;
    t.RoadBackColor = t.HomeBackColor = team == 1 ? 0x800000 : 0x000080;
  }
  p.settings->record.Set(setting::OutcomeBoxTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
  GameWindow window(p);
  window.resize(1280, 800 + window.menuBar()->sizeHint().height());
  window.show();
  ProcessEvents();
  GameScreenModel& m = window.Model();
  // The visitors' bench box, their offence calling: a pinch hitter.
  m.refresh.BoxKind[1] = "BENCH";
  m.refresh.TeamBoxLineMap[3] = 11;
  m.SetCaption(m.Item("Command2", 1, ItemKind::Control), "1 Hit");
  fx.tp.prompts().ExpectMessage("Enter Pat Kendall to pinch hit?", PromptAnswer::Yes);
  window.TeamLineupPressed(3, 2);
  EXPECT_EQ(g.BattingOrder[1][4], 11);
  // The home bullpen box, the defence calling: a new pitcher.
  m.refresh.BoxKind[2] = "BULLPEN";
  m.refresh.TeamBoxLineMap[12] = 10;
  m.SetCaption(m.Item("Command2", 1, ItemKind::Control), "1 Pitch");
  window.TeamLineupPressed(12, 2);
  EXPECT_EQ(g.PlayerAtPosition[2][1], 10);
  EXPECT_EQ(Substitutions(p).LineupChangeCode, kPitchingChangeCode);
  RefreshGameScreen(p);
  window.ShowModel();
  ProcessEvents();
  EXPECT_TRUE(window.grab().save("/tmp/h56_game_window_changes.png"));
  // The base coach's question: the runners' labels on the field and the window over it.
  fx.PutRunner(1, 2);
  fx.PutRunner(3, 3);
  BaseCoachInputs in;
  in.side = 1;
  in.gameWidth = window.width() * 15;
  in.gameHeight = window.height() * 15;
  RefreshGameScreen(p);
  ShowBaseCoachRunnerLabels(p, m, SetBaseCoach(p, in));
  window.ShowModel();
  EXPECT_TRUE(m.Item("RunnerLabel2", 3).visible);
  ZTbasecoach coach(p, &window);
  BaseCoachAsk ask;
  ask.Question = "Send Carver home? Safe chance 64%.";
  ask.DecidingSide = 1;
  ask.Runner = 3;
  coach.Put(ask);
  coach.show();
  ProcessEvents();
  QPixmap shot = window.grab();
  {
    QPainter painter(&shot);
    painter.drawPixmap(coach.pos() - window.pos(), coach.grab());
  }
  EXPECT_TRUE(shot.save("/tmp/h56_game_window_base_coach.png"));
  EXPECT_TRUE(fx.tp.prompts().Failures().empty());
  coach.KeyTyped('n');
}

}  // namespace
}  // namespace bb
