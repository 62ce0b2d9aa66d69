// The person's move windows shown offscreen in the middle of a game: each is filled
// from the engine, answers its click through the engine's command, and leaves a
// picture under /tmp to be looked at.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <memory>
#include <string>

#include "engine/substitution/substitution.h"
#include "game/play_call.h"
#include "game/substitution_qt/quick_moves_dialog.h"
#include "game/substitution_qt/small_choices_dialog.h"
#include "manager/person/field_changes.h"
#include "manager/person/change_scene.h"

namespace bb {
namespace {

using Scene = test::ChangeScene;

void Look(QWidget& w, const char* name) {
  w.show();
  EXPECT_TRUE(w.grab().save(QString("/tmp/h56_%1.png").arg(name)));
}

TEST(SmallChoiceDialogs, AnswerOrGiveTheNothingChosenValue) {
  Scene t;
  {
    ZTSTEAL steal(StealChoices("13"));
    Look(steal, "steal");
    ASSERT_EQ(steal.List()->count(), 3);
    EXPECT_EQ(steal.List()->item(1)->text(), " 2nd and Home(delay)");
    steal.LineDoubleClicked(0);  // no line selected: the steal is abandoned
    EXPECT_EQ(steal.Choice(), 0);
    steal.LineDoubleClicked(2);
    EXPECT_EQ(steal.Choice(), 2);
  }
  {
    ZTPickoff pickoff(PickoffChoices("12"));
    Look(pickoff, "pickoff");
    pickoff.KeyTyped('3');
    EXPECT_EQ(pickoff.Choice(), 0);
    pickoff.close();  // the close box does nothing
    pickoff.KeyTyped('2');
    EXPECT_EQ(pickoff.Choice(), 2);
    pickoff.CancelClicked();
    EXPECT_EQ(pickoff.Choice(), 0);
  }
  {
    ZTSqueezeChoice squeeze;
    Look(squeeze, "squeeze");
    EXPECT_EQ(squeeze.SqueezeCall(), "NONE");
    squeeze.Choose("SUICIDE");
    EXPECT_EQ(squeeze.SqueezeCall(), "SUICIDE");
  }
  {
    ZTReliefPitcherQuestion relief(t.p, 2, "Enter Pat Vance to pitch?", true);
    Look(relief, "relief");
    EXPECT_EQ(relief.windowTitle(), "Chicago Pitching Change?");
    EXPECT_EQ(relief.DhCheck()->text(), "Leave Mercer in the game as the DH?");
    EXPECT_TRUE(relief.DhCheck()->isVisible());
    relief.DhCheck()->setChecked(true);
    relief.OkClicked();
    EXPECT_TRUE(relief.PitchingChangeOk());
    EXPECT_TRUE(relief.LeavePitcherAsDh());
    ZTReliefPitcherQuestion noDh(t.p, 2, "Enter Pat Vance to pitch?", false);
    noDh.show();
    EXPECT_FALSE(noDh.DhCheck()->isVisible());
    noDh.CancelClicked();
    EXPECT_FALSE(noDh.PitchingChangeOk());
  }
  {
    t.g.BattingOrderPosition[2][9] = 10;
    ZtFindNewPitcherSpot spot(t.p, 2, 9);
    Look(spot, "new_pitcher_spot");
    EXPECT_EQ(spot.List()->count(), 9);
    t.prompts().ExpectMessage("You must select a different location!");
    spot.LineDoubleClicked(9);
    EXPECT_EQ(spot.NewPitcherPlace(), 99);
    t.prompts().ExpectMessage("lose your DH", PromptAnswer::Yes);
    spot.LineDoubleClicked(3);
    EXPECT_EQ(spot.NewPitcherPlace(), 3);
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
}

TEST(QuickMoveWindows, PlaceBoxFielderAndRunnerWindowsMakeTheirChanges) {
  {
    Scene t;
    ZTDoubleSwitchQuickBox box(t.p, 2, 10, 6, false);
    Look(box, "double_switch");
    EXPECT_EQ(box.windowTitle(), "Select a lineup location for Vance");
    EXPECT_FALSE(box.PlaceButton(5)->isEnabled());
    EXPECT_TRUE(box.PlaceButton(5)->font().bold());
    box.SetAnywhere(true);
    EXPECT_TRUE(box.PlaceButton(5)->isEnabled());
    box.PlaceClicked(6);
    EXPECT_EQ(box.ChosenLineupPlace(), 6);
  }
  {
    Scene t;
    // Vance has played short: he is offered there.
    t.fx.Player(2, 10).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 6))].GamesAtPosition = 20;
    ZTQUICKFIELDER fielder(t.p, 6);
    Look(fielder, "quick_fielder");
    int line = -1;
    for (int i = 0; i < fielder.List()->count(); ++i)
      if (fielder.List()->item(i)->text().contains("Vance")) line = i;
    ASSERT_GE(line, 0);
    t.prompts().ExpectMessage("Enter Pat Vance as the new Shortstop?", PromptAnswer::Yes);
    // The place box of the default port: the shortstop's own place.
    EXPECT_TRUE(fielder.LineClicked(line));
    EXPECT_EQ(t.g.PlayerAtPosition[2][6], 10);
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
  {
    Scene t;
    t.g.Runners.RunnerOnBase(2) = 6;
    t.fx.Player(1, 11).CombinedBattingLine.AtBats = 200;  // Kendall can run for him
    ZTQuickPinchRunner runner(t.p, 2, 6);
    Look(runner, "quick_pinch_runner");
    EXPECT_EQ(runner.findChild<QLabel*>("Label3")->text(),
              "Double click player to run for Fenwick\rBase Run: 5\rCurrent Position: SS");
    ASSERT_GT(runner.Grid()->rowCount(), 1);
    EXPECT_FALSE(runner.RowDoubleClicked(0));  // the heading
    t.prompts().ExpectMessage("to run?", PromptAnswer::Yes);
    EXPECT_TRUE(runner.RowDoubleClicked(1));
    EXPECT_NE(t.g.Runners.RunnerOnBase(2), 6);
    EXPECT_EQ(t.g.BattingOrderPosition[1][6], 12);
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
}

TEST(QuickMoveWindows, BaseCoachAnswersByButtonKeyOrClock) {
  Scene t;
  BaseCoachAsk ask;
  ask.Question = "Send Fenwick home? Safe chance 64%.";
  ask.DecidingSide = 1;
  ask.Runner = 6;
  ask.PromptText = "Fenwick rounds third";
  ask.ClockSeconds = 10;
  ZTbasecoach coach(t.p);
  coach.Put(ask);
  Look(coach, "base_coach");
  auto* clock = coach.findChild<QLabel*>("ClockLabel");
  EXPECT_EQ(clock->text(), ":10");
  for (int s = 9; s >= 1; --s) {
    coach.Tick();
    EXPECT_EQ(clock->text().toStdString(), ":0" + std::to_string(s));
  }
  coach.Tick();
  EXPECT_TRUE(coach.Clock().done);
  EXPECT_EQ(coach.Clock().choice, 'N');
  coach.Put(ask);
  coach.KeyTyped('x');
  EXPECT_FALSE(coach.Clock().done);
  coach.KeyTyped('y');
  EXPECT_EQ(coach.Clock().choice, 'Y');
  coach.ButtonClicked(false);  // a second answer is ignored
  EXPECT_EQ(coach.Clock().choice, 'Y');
}

}  // namespace
}  // namespace bb
