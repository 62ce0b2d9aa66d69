// The person's move windows shown offscreen in the middle of a game: each is filled
// from the engine, answers its click through the engine's command, and leaves a
// picture under /tmp to be looked at.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/substitution/substitution.h"
#include "game/game_preferences.h"
#include "game/play_call.h"
#include "game/substitution_qt/quick_moves_dialog.h"
#include "game/substitution_qt/small_choices_dialog.h"
#include "manager/person/field_changes.h"
#include "manager/person/change_scene.h"
#include "program/settings_state.h"
#include "records/manager_record.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

using Scene = test::ChangeScene;

// Shows the widget before grabbing it and leaves it shown, which later isVisible() checks on its
// children rely on. A picture that can't be saved fails the test but doesn't stop it.
void Look(QWidget& w, const char* name) {
  w.show();
  EXPECT_TRUE(w.grab().save(QString("/tmp/h56_%1.png").arg(name)));
}

// Each dialog gets its own block, so it is destroyed before the next is built. The nothing-chosen
// value differs by dialog: 0 for the steal and the pickoff, "NONE" for the squeeze and 99 for the
// new pitcher's place.
TEST(SmallChoiceDialogs, AnswerOrGiveTheNothingChosenValue) {
  Scene t;
  {
    ZTSTEAL steal(StealChoices("13"));
    Look(steal, "steal");
    ASSERT_EQ(steal.List()->count(), 3);
    EXPECT_EQ(steal.List()->item(1)->text(), " 2nd and Home(delay)");
    steal.LineDoubleClicked(0);  // no line selected: the steal is abandoned
    EXPECT_EQ(steal.Choice(), 0);
    // Lines count from 0, so 2 is the last of the three entries, and the answer is the line number
    // itself. That is why 0 can stand for an abandoned steal.
    steal.LineDoubleClicked(2);
    EXPECT_EQ(steal.Choice(), 2);
  }
  {
    ZTPickoff pickoff(PickoffChoices("12"));
    Look(pickoff, "pickoff");
    // The choices built from "12" have no answer for '3', so the key leaves the choice at 0, while
    // '2' below is taken.
    pickoff.KeyTyped('3');
    EXPECT_EQ(pickoff.Choice(), 0);
    pickoff.close();  // the close box does nothing
    pickoff.KeyTyped('2');
    EXPECT_EQ(pickoff.Choice(), 2);
    // Cancelling wipes an answer already given: the 2 typed just before goes back to 0.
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
    // Qt reports a child as visible only while its window is shown, so this holds because Look
    // left the dialog open.
    EXPECT_TRUE(relief.DhCheck()->isVisible());
    relief.DhCheck()->setChecked(true);
    relief.OkClicked();
    EXPECT_TRUE(relief.PitchingChangeOk());
    EXPECT_TRUE(relief.LeavePitcherAsDh());
    ZTReliefPitcherQuestion noDh(t.p, 2, "Enter Pat Vance to pitch?", false);
    // Shown explicitly so that the hidden check box below is the dialog's own doing; in an unshown
    // dialog it would count as invisible anyway.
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
    // The expected message must be registered before the click, since the prompt comes up while
    // the click is being handled. Place 9, the one the dialog was opened for, is refused and the
    // answer stays 99.
    t.prompts().ExpectMessage("You must select a different location!");
    spot.LineDoubleClicked(9);
    EXPECT_EQ(spot.NewPitcherPlace(), 99);
    // Place 3 is accepted only after a Yes to losing the DH. The empty failure list at the end of
    // the block confirms that the prompts went as expected.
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
    // Place 5 starts out disabled and in bold; allowing any place enables it without rebuilding
    // the box.
    EXPECT_FALSE(box.PlaceButton(5)->isEnabled());
    EXPECT_TRUE(box.PlaceButton(5)->font().bold());
    box.SetAnywhere(true);
    EXPECT_TRUE(box.PlaceButton(5)->isEnabled());
    box.PlaceClicked(6);
    EXPECT_EQ(box.ChosenLineupPlace(), 6);
  }
  {
    // A fresh scene for each block keeps one window's lineup change from reaching the next.
    Scene t;
    // Vance has played short: he is offered there.
    t.fx.Player(2, 10).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 6))].GamesAtPosition = 20;
    ZTQUICKFIELDER fielder(t.p, 6);
    Look(fielder, "quick_fielder");
    int line = -1;
    // Vance's line is looked up by name so the test doesn't depend on the order of the list. If he
    // is missing, line stays -1 and the assertion below stops the test before LineClicked gets a
    // bad index.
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
    // Row 0 is the heading, so at least two rows are needed for row 1 to be a real candidate.
    ASSERT_GT(runner.Grid()->model()->rowCount(), 1);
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
  // The clock drops one second per Tick. Nine ticks take it from ":10" to ":01", with a leading
  // zero below ten; the tenth, after the loop, runs it out, and the answer becomes 'N'.
  for (int s = 9; s >= 1; --s) {
    coach.Tick();
    EXPECT_EQ(clock->text().toStdString(), ":0" + std::to_string(s));
  }
  coach.Tick();
  EXPECT_TRUE(coach.Clock().done);
  EXPECT_EQ(coach.Clock().choice, 'N');
  // Putting the question again restarts an expired clock: done is false once more, an unknown key
  // such as 'x' leaves it so, and 'y' settles it.
  coach.Put(ask);
  coach.KeyTyped('x');
  EXPECT_FALSE(coach.Clock().done);
  coach.KeyTyped('y');
  EXPECT_EQ(coach.Clock().choice, 'Y');
  coach.ButtonClicked(false);  // a second answer is ignored
  EXPECT_EQ(coach.Clock().choice, 'Y');
}

TEST(QuickMoveWindows, CheckBoxesAreStoredAtOnceAndLeaveTheirNeighboursAlone) {
  Scene t;
  LoadSetupFile(t.p);
  // A reference to the program's live record, so assigning through it below changes what the
  // windows and the settings file functions work with.
  SettingsRecord& r = t.p.settings->record;
  // The bytes around the new ones: the box printouts before, the rest of the
  // reserved run after, and the record's own neighbours of the listed fields.
  const std::size_t neighbours[] = {17635, 17638, 16678, 16681, 16857, 16859};
  // The value 7 is a marker: a check box stored at the wrong offset, or wider than one byte, would
  // overwrite one of these. They are saved to the file before any window writes its own setting.
  for (std::size_t at : neighbours) r.SetU8(at, 7);
  SaveSetupFile(t.p);
  {
    // No window here is answered or closed with a button. Ticking the box alone has to reach the
    // file.
    ZTQUICKFIELDER fielder(t.p, 6);
    fielder.findChild<QCheckBox*>("DisplayAllFieldersCheck")->setChecked(true);
    ZTQuickPinchRunner runner(t.p, 2, 6);
    runner.findChild<QCheckBox*>("IncludePitchersCheck")->setChecked(true);
    ZTDoubleSwitchQuickBox box(t.p, 2, 10, 6, false);
    box.findChild<QCheckBox*>("AllowQuickDefensiveReplacementsAnywhereCheck")->setChecked(true);
  }
  r = SettingsRecord{};  // forget what is in memory: only the file counts
  LoadSetupFile(t.p);
  for (U8Field f : {setting::DisplayAllBenchFielders, setting::IncludePitchersAsPinchRunners,
                    setting::AllowReplacementsAnywhere})
    EXPECT_EQ(r.Get(f), 1) << f.at;
  for (std::size_t at : neighbours) EXPECT_EQ(r.U8(at), 7) << at;
  // The next windows open as they were left, except the double switch box, which
  // always starts unticked.
  ZTQUICKFIELDER fielder(t.p, 6);
  EXPECT_TRUE(fielder.findChild<QCheckBox*>("DisplayAllFieldersCheck")->isChecked());
  ZTQuickPinchRunner runner(t.p, 2, 6);
  EXPECT_TRUE(runner.findChild<QCheckBox*>("IncludePitchersCheck")->isChecked());
  // The third setting was stored as 1 above, yet this box must open unticked, so the stored value
  // alone doesn't decide how it opens.
  ZTDoubleSwitchQuickBox box(t.p, 2, 10, 6, false);
  EXPECT_FALSE(box.findChild<QCheckBox*>("AllowQuickDefensiveReplacementsAnywhereCheck")->isChecked());
}

TEST(QuickMoveWindows, BaseCoachReturnsWhereItWasAndStoresOnlyAMove) {
  Scene t;
  LoadSetupFile(t.p);
  SettingsRecord& r = t.p.settings->record;
  BaseCoachAsk ask;
  ask.Question = "Send Fenwick home?";
  ask.DecidingSide = 1;
  ask.Runner = 6;
  struct Case {
    const char* name;
    int left, top;     // stored, twips
    QPoint placed;     // pixels
  };
  // Without a game window the screen stands for it.
  const int screenHeight = QGuiApplication::primaryScreen()->availableGeometry().height() * 15;
  // Stored places are in twips, 15 to a pixel: 3000 and 1500 become pixel 200, 100. A left of -15
  // is one pixel off the screen, and a top 100 twips above the bottom edge leaves no room; both
  // send the window to 0, 0. The top is capped at 32767 because it is stored in 16 bits.
  const Case cases[] = {{"inside the screen", 3000, 1500, {200, 100}},
                        {"left of it", -15, 1500, {0, 0}},
                        {"too near the bottom", 3000, std::min(screenHeight - 100, 32767), {0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    r.Set(setting::BaseCoachWindowLeft, static_cast<std::int16_t>(c.left));
    r.Set(setting::BaseCoachWindowTop, static_cast<std::int16_t>(c.top));
    SaveSetupFile(t.p);
    ZTbasecoach coach(t.p);
    coach.Put(ask);
    EXPECT_EQ(coach.pos(), c.placed);
    // Answered where it was put: the settings file is not written.
    r.SetU8(17638, 9);
    // The 9 set just above exists only in memory. Had this answer saved the settings, reloading
    // would bring back 9; getting 0 shows the file was left alone.
    coach.KeyTyped('n');
    LoadSetupFile(t.p);
    EXPECT_EQ(r.U8(17638), 0);
    // Even when the window had to be placed at 0, 0, the stored left keeps its original value,
    // such as -15.
    EXPECT_EQ(r.Get(setting::BaseCoachWindowLeft), c.left);
  }
  // Moved by the person: the new place is kept.
  ZTbasecoach coach(t.p);
  coach.Put(ask);
  // The move has to follow Put, which places the window itself. Pixel 300, 40 is then stored as
  // 300 * 15 = 4500 and 40 * 15 = 600 twips.
  coach.move(300, 40);
  coach.KeyTyped('y');
  // Clearing the record first proves that the new place is read back from the file and not left
  // over in memory.
  r = SettingsRecord{};
  LoadSetupFile(t.p);
  EXPECT_EQ(r.Get(setting::BaseCoachWindowLeft), 4500);
  EXPECT_EQ(r.Get(setting::BaseCoachWindowTop), 600);
}

TEST(QuickMoveWindows, BaseCoachPicturesFallBackToNothing) {
  Scene t;
  const std::filesystem::path photos = t.fx.tp.root() / "photos", logos = t.fx.tp.root() / "logos";
  std::filesystem::create_directories(photos);
  std::filesystem::create_directories(logos);
  t.p.settings->PlayerPhotoFolder = photos;
  t.p.settings->TeamLogoFolder = logos;
  QImage picture(40, 60, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  ASSERT_TRUE(picture.save(QString::fromStdString((photos / "coach1.jpeg").string()), "JPEG"));
  ASSERT_TRUE(picture.save(QString::fromStdString((logos / "boston.bmp").string()), "BMP"));
  // Only five bytes long, for the case of a photo that exists but is too small to be used.
  std::ofstream(photos / "tiny1.jpg") << "short";
  // In the folder-part case, "../logos/boston.bmp" leads to a file that does exist, so the logo
  // stays hidden because of how the name is written, not because the file is missing.
  struct Case {
    const char* name;
    const char* photo;
    const char* logo;
    bool photoShown, logoShown;
  } cases[] = {{"both present", "coach1.jpeg", "boston.bmp", true, true},
               {"no files", "nobody.jpg", "nothing.bmp", false, false},
               {"photo under 50 bytes", "tiny1.jpg", "boston.bmp", false, true},
               {"logo with a folder part", "coach1.jpeg", "../logos/boston.bmp", true, false},
               {"names too short", "a.jpg", "b.bmp", false, false}};
  BaseCoachAsk ask;
  ask.Question = "Send Fenwick home?";
  ask.DecidingSide = 1;
  ask.Runner = 6;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.p.directory->ManagerTable[1].ManagerPhotoFile = c.photo;
    t.p.directory->TeamTable[1].TeamLogoFile = c.logo;
    ZTbasecoach coach(t.p);
    coach.Put(ask);
    // isHidden() reads the image's own state, so the check doesn't depend on whether the dialog
    // itself is on screen.
    EXPECT_EQ(!coach.CoachImage()->isHidden(), c.photoShown);
    EXPECT_EQ(!coach.TeamImage()->isHidden(), c.logoShown);
    if (c.photoShown && c.logoShown) Look(coach, "base_coach_pictures");
    coach.KeyTyped('n');
  }
}

TEST(QuickMoveWindows, InstalledWindowsAnswerThePortAndNobodyBlocksWithoutADisplay) {
  Scene t;
  const std::vector<std::string> steals = StealChoices("13");
  // Without a display the default runner closes every window unanswered: the steal
  // is abandoned and the base coach holds the runner.
  InstallPersonWindows(t.p, nullptr);
  EXPECT_EQ(t.p.Manager().ChooseSteal(t.p, steals), 0);
  BaseCoachAsk ask;
  ask.Question = "Send Fenwick home?";
  ask.DecidingSide = 1;
  ask.Runner = 6;
  // Stops the test here if no base coach was installed, since the next line dereferences the
  // pointer.
  ASSERT_NE(t.p.Coach(), nullptr);
  EXPECT_FALSE(t.p.Coach()->Answer(ask));
  // A runner that answers as a person would: the windows' answers come back.
  std::vector<std::string> shown;
  // The runner is handed each dialog in place of showing it, and qobject_cast picks the answer by
  // the dialog's type. It holds shown by reference, so that list has to outlive its use.
  InstallPersonWindows(t.p, nullptr, [&](QDialog& d) {
    shown.push_back(d.objectName().toStdString());
    if (auto* steal = qobject_cast<ZTSTEAL*>(&d)) steal->LineDoubleClicked(2);
    if (auto* coach = qobject_cast<ZTbasecoach*>(&d)) coach->KeyTyped('y');
    if (auto* squeeze = qobject_cast<ZTSqueezeChoice*>(&d)) squeeze->Choose("SAFETY");
  });
  EXPECT_EQ(t.p.Manager().ChooseSteal(t.p, steals), 2);
  EXPECT_TRUE(t.p.Coach()->Answer(ask));
  EXPECT_EQ(t.p.Manager().ChooseSqueezeKind(t.p), "SAFETY");
  // Three questions were asked, and each must have opened exactly one window.
  EXPECT_EQ(shown.size(), 3u);
  // Taken away: the computer answers again and no base coach is asked.
  RemovePersonWindows(t.p);
  EXPECT_EQ(t.p.Coach(), nullptr);
  // Manager() returns a reference, so a port is still there after removal; the failed cast shows
  // that it is no longer the one that opens windows.
  EXPECT_EQ(dynamic_cast<WindowManagerPort*>(&t.p.Manager()), nullptr);
}

}  // namespace
}  // namespace bb
