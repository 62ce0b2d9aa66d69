#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/control/play_call_controller.h"
#include "game/control_qt/forced_details_widget.h"
#include "game/control_qt/game_aids_dialog.h"
#include "game/control_qt/opponent_side_dialog.h"
#include "game/control_qt/single_game_window.h"
#include "game/start/team_choice.h"
#include "program/directory_state.h"
#include "records/team_record.h"
#include "season/schedule/schedule_editor_window.h"
#include "store/team/team_io.h"
#include "game/game_preferences.h"
#include "game/game_window.h"
#include "game/play_presentation.h"
#include "game/start/game_preferences_dialog.h"
#include "game/control/link_display.h"
#include "platform/bytes/bytes.h"
#include "platform/media/media_port.h"
#include "platform/desktop/prompt.h"
#include "platform/numbers/random_source.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "store/catalog/ballparks.h"
#include "records/park/ballpark_record.h"
#include "records/team_record.h"
#include "store/settings/settings.h"
#include "support/fixture_league.h"
#include "support/recording_peer.h"
#include "support/test_program.h"

namespace bb::test {
namespace {

std::filesystem::path RenderFolder() {
  auto folder = std::filesystem::current_path() / "game_control_renders";
  std::filesystem::create_directories(folder);
  return folder;
}

void Save(QWidget& w, const std::string& name) {
  QApplication::processEvents();
  ASSERT_TRUE(w.grab().save(QString::fromStdString((RenderFolder() / (name + ".png")).string())));
}

struct ControlWindowTest : ::testing::Test {
  ControlWindowTest() : p(tp.p()), g(*p.game) {
    LoadFixtureTeams(p);
    const auto edition = static_cast<std::int16_t>(p.session.EditionYear);
    for (I16Field tip : {setting::OutcomeBoxTipEdition, setting::RightClickTipEdition, setting::StatBoxTipEdition}) {
      p.settings->record.Set(tip, edition);
    }
  }
  void NewGame(const char* visitors, const char* home) {
    StartHeadlessGame(p, HeadlessGameSetup{6, 15, "E", "N", 0});
    g.SideManagerKind[1] = visitors;
    g.SideManagerKind[2] = home;
    g.QuickPlayMode = 0;
    p.session.GameUnderway = "Y";
    p.session.GameSetupConfirmed = "Y";
  }
  // The window on screen with the play box offering the first call.
  void ShowWithTheCall(GameWindow& window) {
    window.SetMedia(std::make_unique<SilentMediaPort>());
    window.resize(1200, 900);
    window.show();
    window.ArrangeScreen();
    RefreshPlayBox(p);
    window.ShowModel();
  }
  TestProgram tp;
  Program& p;
  GameState& g;
};

TEST_F(ControlWindowTest, TheWeatherReportShowsTheGamesWeather) {
  NewGame("H", "H");
  g.GameDayNight = "D";
  g.Weather.Temperature = 71;
  g.Weather.WindSpeed = 0;
  g.Weather.Precipitation = "Threatening";
  g.Weather.RainChance = 40;
  g.Balls = 1;  // no drift after the first pitch
  RandomSource screen(5);
  WeatherReportDialog dialog(p, screen);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Weather Report");
  EXPECT_EQ(dialog.Label("DayNightLabel")->text(), "Day Game");
  EXPECT_EQ(dialog.Label("TempLabel")->text(), QString("Temp: 71") + QChar(0xB0));
  EXPECT_EQ(dialog.Label("WindLabel")->text(), "Wind: Calm");
  EXPECT_EQ(dialog.Label("PrecipLabel")->text(), "40% Chance Of Rain");
  Save(dialog, "weather_report");
  dialog.findChild<QPushButton*>("Command1")->click();
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ControlWindowTest, TheForcedResultTakesACodeAndRefusesOtherText) {
  NewGame("H", "H");
  ForcedResultDialog dialog(p);
  dialog.show();
  Save(dialog, "forced_result");
  dialog.Text()->setText("homer");
  EXPECT_FALSE(dialog.HideClicked());
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(tp.prompts().Beeps(), 1);
  dialog.Text()->setText(" hr ");
  EXPECT_TRUE(dialog.HideClicked());
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(g.ForcedResult.Armed);
  EXPECT_EQ(g.ForcedResult.ResultCode, "HR");
  dialog.Text()->setText("   ");
  EXPECT_TRUE(dialog.HideClicked());
  EXPECT_FALSE(g.ForcedResult.Armed);
  // The play-result entry: "Play" does nothing and leaves the window open.
  PlayResultEntryDialog entry;
  entry.show();
  entry.PlayButton()->click();
  EXPECT_TRUE(entry.isVisible());
  Save(entry, "play_result_entry");
  entry.findChild<QPushButton*>("CancelCommand")->click();
  EXPECT_FALSE(entry.isVisible());
}

TEST_F(ControlWindowTest, TheSingleGameWindowSetsUpAnExhibition) {
  p.session.GameKind = "E";
  // A park whose name fills its 30 characters heads the list.
  CatalogState& catalog = *p.catalog;
  catalog.BallparkSortIndex.resize(std::max<std::size_t>(catalog.BallparkSortIndex.size(), 2));
  catalog.BallparkTable.resize(std::max<std::size_t>(catalog.BallparkTable.size(), 2));
  catalog.BallparkSortIndex[1] = 1;
  catalog.BallparkTable[1].ParkName = "Agricultural County Fair Groun";
  SingleGameWindow window(p);
  bool opened = false;
  window.openGameWindow = [&](const SingleGameResult& r) { opened = r.started; };
  window.show();
  EXPECT_EQ(window.windowTitle(), "Choose Teams For An Exhibition Game.");
  ASSERT_GT(window.TeamList(1)->count(), 0);
  EXPECT_EQ(window.ParkList()->count(), 700);
  EXPECT_EQ(window.Calendar()->selectedDate().month(), 4);
  Save(window, "single_game");
  // Without teams: refused, no game in progress.
  tp.prompts().ExpectMessage("You must select two teams for a game!");
  window.findChild<QPushButton*>("PlayCommand")->click();
  EXPECT_EQ(p.session.GameInProgress, "N");
  EXPECT_TRUE(window.isVisible());
  window.TeamList(1)->setCurrentRow(0);
  window.TeamList(2)->setCurrentRow(window.TeamList(2)->count() - 1);
  // With both rosters shown the park names still read whole, inside the screen.
  QApplication::processEvents();
  const QFontMetrics metrics(window.ParkList()->font());
  int widest = 0;
  for (int row = 0; row < window.ParkList()->count(); ++row)
    widest = std::max(widest, metrics.horizontalAdvance(window.ParkList()->item(row)->text()));
  EXPECT_GE(window.ParkList()->viewport()->width(), std::min(widest, 340));
  EXPECT_LE(window.frameGeometry().width(), 1280);
  window.findChild<QPushButton*>("PlayCommand")->click();
  EXPECT_TRUE(opened);
  EXPECT_EQ(p.session.GameInProgress, "Y");
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(tp.prompts().Failures().empty());
}

// Escape does what "&Cancel" does: no game is left in progress to lock the main
// window. The roster picture lists the pitchers beside the position players, and a
// season from before night baseball defaults to a day game.
TEST_F(ControlWindowTest, TheTeamChoiceCancelsOnEscapeListsPitchersAndPlaysByDayBeforeNightBaseball) {
  p.session.GameKind = "E";
  // The teams go to the league files, where a choice in the list loads them from.
  for (int slot = 1; slot <= 2; ++slot) {
    p.working->TeamSlot = slot;
    p.working->CurrentTeam = slot;
    SaveTeam(p);
  }
  p.directory->TeamTable[1].TeamSeasonYear = 1890;
  SingleGameWindow window(p);
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(window.Calendar()->selectedDate().year(), 1890);
  EXPECT_TRUE(window.DayOption()->isChecked());
  window.TeamList(1)->setCurrentRow(0);
  TeamChoice panel;
  FillTeamRosterPanel(p, 1, panel);
  ASSERT_FALSE(panel.right.empty());
  const QString roster = window.findChild<QLabel*>("TeamRosterPicture1")->text();
  for (const std::string& pitcher : panel.right) EXPECT_TRUE(roster.contains(QString::fromStdString(pitcher))) << pitcher;
  // A game was being chosen: Escape leaves none in progress.
  p.session.GameInProgress = "Y";
  p.session.BusyFlag = 1;
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&window, &escape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(p.session.GameInProgress, "N");
  EXPECT_EQ(p.session.BusyFlag, 0);
  // A season of night baseball starts with a night game.
  p.directory->TeamTable[1].TeamSeasonYear = 1985;
  window.show();
  QApplication::processEvents();
  EXPECT_FALSE(window.DayOption()->isChecked());
}

// "Schedule" finds its own window among the main window's dialogs, not the team
// choice that an exhibition left behind.
TEST_F(ControlWindowTest, TheScheduleEditorIsFoundAmongTheMainWindowsDialogs) {
  QWidget main;
  p.session.GameKind = "E";
  auto* choice = new SingleGameWindow(p, &main);
  choice->show();
  choice->hide();
  EXPECT_EQ(main.findChild<ScheduleEditorWindow*>(), nullptr);
  QTimer::singleShot(0, [&main] {
    if (auto* editor = main.findChild<ScheduleEditorWindow*>()) editor->reject();
  });
  OpenScheduleEditor(p, &main);
  EXPECT_NE(main.findChild<ScheduleEditorWindow*>(), nullptr);
  EXPECT_FALSE(choice->isVisible());
}

TEST_F(ControlWindowTest, EachPreferencesTabIsShown) {
  GamePreferencesDialog dialog(p);
  dialog.resize(900, 700);
  dialog.show();
  for (int tab = 0; tab < dialog.Tabs()->count(); ++tab) {
    dialog.Tabs()->setCurrentIndex(tab);
    Save(dialog, "preferences_tab_" + std::to_string(tab));
  }
  // "Always" and "Never".
  dialog.findChild<QPushButton*>("AlwaysPitchCommand")->click();
  EXPECT_EQ(dialog.List("BasesEmptyList")->currentIndex(), 1);
  EXPECT_EQ(dialog.List("ScoreWithin")->currentIndex(), 0);
  EXPECT_EQ(p.settings->record.Get(setting::PitchByPitchRunnersOn), 1);
  dialog.findChild<QPushButton*>("NeverPitchCommand")->click();
  EXPECT_EQ(dialog.List("RunnersOnList")->currentIndex(), 0);
}

// The batting line's warning counts the checked categories at each click, and the
// box printouts reach the settings through the confirm.
TEST_F(ControlWindowTest, TheBattingLineWarnsAtFourCategoriesAndThePrintoutsAreConfirmed) {
  GamePreferencesDialog dialog(p);
  dialog.show();
  const char* const fields[] = {"BoxBattingExtraBases", "BoxBattingKAndWalks", "BoxBattingFielding",
                                "BoxBattingAverage",    "BoxBattingLOB",       "BoxBattingOPS"};
  for (const char* field : fields) dialog.Check(field)->setChecked(false);
  QLabel* warning = dialog.AllFourDisplayedLabel();
  struct Click {
    const char* field;
    bool shown;
  };
  // Four by "Batting OPS" last warns; four by "2B, 3B And HR Stats" last does not; five does.
  const Click clicks[] = {{"BoxBattingKAndWalks", false}, {"BoxBattingFielding", false}, {"BoxBattingAverage", false},
                          {"BoxBattingOPS", true},        {"BoxBattingOPS", false},      {"BoxBattingExtraBases", false},
                          {"BoxBattingOPS", true},        {"BoxBattingLOB", true}};
  int step = 0;
  for (const Click& c : clicks) {
    dialog.Check(c.field)->click();
    EXPECT_EQ(!warning->isHidden(), c.shown) << step << " " << c.field;
    ++step;
  }
  // The warning unchecks nothing: all six are checked now.
  for (const char* field : fields) EXPECT_TRUE(dialog.Check(field)->isChecked()) << field;
  EXPECT_EQ(p.settings->record.Get(setting::BoxBattingOPS), 1);
  for (int tab = 0; tab < dialog.Tabs()->count(); ++tab)
    if (dialog.Tabs()->tabText(tab) == "Box and Reports") dialog.Tabs()->setCurrentIndex(tab);
  Save(dialog, "preferences_box_and_reports");
  // The printouts: "Play-By-Play" alone.
  for (int k = 0; k < 4; ++k) dialog.BoxPrintCheck(k)->setChecked(k == 2);
  dialog.Confirm();
  EXPECT_EQ(p.settings->record.Get(setting::BoxPrintMain), 0);
  EXPECT_EQ(p.settings->record.Get(setting::BoxPrintPlayByPlay), 1);
}

// The park tab: the default photo is picked from the pictures folder, and this
// game's photos are replaced in their own frame, which "Hide" puts away again.
TEST_F(ControlWindowTest, TheParkTabAssignsTheDefaultPhotoAndReplacesThisGamesPhotos) {
  LoadBallparksWith(p, "Default.jpg");
  NewGame("H", "H");
  // The pictures folder the settings name (the window reads the settings again).
  LoadSetupFile(p);
  const std::filesystem::path folder = p.settings->BallparkPictureFolder;
  std::filesystem::create_directories(folder);
  for (const auto& [name, colour] : {std::pair{"Day.jpg", Qt::darkGreen}, std::pair{"Night.jpg", Qt::darkBlue}}) {
    QImage picture(80, 60, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(QString::fromStdString((folder / name).string()), "JPG"));
  }
  p.session.GameUnderway = "N";
  p.catalog->ParkNumber = 201;
  p.catalog->ParkPhotoKind = 0;
  p.catalog->BallparkTable[201].ParkName = "Riverside Yard";
  GamePreferencesDialog dialog(p);
  dialog.resize(900, 700);
  dialog.show();
  for (int tab = 0; tab < dialog.Tabs()->count(); ++tab)
    if (dialog.Tabs()->tabText(tab) == "Park Image") dialog.Tabs()->setCurrentIndex(tab);
  ASSERT_EQ(dialog.PossibleImageFiles()->count(), 2);
  auto* assign = dialog.findChild<QPushButton*>("AssignNewDefaultParkImageCommand");
  EXPECT_FALSE(assign->isEnabled());
  tp.prompts().ExpectMessage("Please select an image to assign!");
  dialog.AssignDefaultParkClicked();
  dialog.PossibleImageFiles()->setCurrentRow(1);
  dialog.PossibleDefaultParkClicked();
  EXPECT_TRUE(assign->isEnabled());
  EXPECT_FALSE(dialog.findChild<QLabel*>("PossibleDefaultParkImage")->pixmap().isNull());
  assign->click();
  EXPECT_EQ(Trim(p.settings->record.Get(setting::DefaultParkPhoto)), "Night.jpg");
  EXPECT_TRUE(dialog.DefaultParkPhotoLabel()->text().endsWith("Night.jpg"));
  EXPECT_FALSE(dialog.DefaultParkImage()->pixmap().isNull());
  // This game's photos.
  dialog.FindNewParkImageClicked();
  QGroupBox* frame = dialog.NewParkImageFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->isHidden());
  EXPECT_TRUE(dialog.ParkImageFrame()->isHidden());
  EXPECT_EQ(frame->title(), "Choose New Images For Riverside Yard");
  EXPECT_FALSE(dialog.UseAsButton(0)->isEnabled());
  dialog.AlternateImageFiles()->setCurrentRow(0);
  dialog.AlternateImageClicked();
  EXPECT_TRUE(dialog.UseAsButton(0)->isEnabled());
  EXPECT_TRUE(dialog.UseAsButton(2)->isEnabled());
  tp.prompts().ExpectMessage("Would you like this change to be permanent?", PromptAnswer::No);
  dialog.UseAsButton(0)->click();
  const int era = p.catalog->ParkEra;
  EXPECT_EQ(Trim(p.catalog->BallparkTable[201].ParkPhotoFiles[static_cast<std::size_t>(era * 3)]), "Day.jpg");
  EXPECT_FALSE(dialog.ParkImage(0)->pixmap().isNull());
  Save(dialog, "preferences_park_photos");
  // "Hide": the park frame is back with the game's photo of its kind only.
  dialog.HideNewParkImages();
  EXPECT_TRUE(frame->isHidden());
  EXPECT_FALSE(dialog.ParkImageFrame()->isHidden());
  EXPECT_TRUE(dialog.ParkImageFrame()->isEnabled());
  EXPECT_FALSE(dialog.ParkImage(0)->pixmap().isNull());
  EXPECT_TRUE(dialog.ParkImage(1)->pixmap().isNull());
  EXPECT_TRUE(dialog.ParkOption(0)->isChecked());
  EXPECT_TRUE(tp.prompts().Failures().empty());
}

// "Default All Game Preferences" asks first; on Yes the window shows the defaults
// and the main window's opening page is built afresh.
TEST_F(ControlWindowTest, DefaultAllAsksFirstThenShowsTheDefaultsAndRebuildsTheOpeningPage) {
  GamePreferencesDialog dialog(p);
  int rebuilt = 0;
  dialog.refreshOpeningPage = [&] { ++rebuilt; };
  dialog.show();
  dialog.findChild<QPushButton*>("AlwaysPitchCommand")->click();
  tp.prompts().ExpectMessage("Reset All Game Preferences To Original Settings?", PromptAnswer::No);
  dialog.DefaultAllClicked();
  EXPECT_EQ(rebuilt, 0);
  EXPECT_EQ(dialog.List("RunnersOnList")->currentIndex(), 1);
  tp.prompts().ExpectMessage("Reset All Game Preferences To Original Settings?", PromptAnswer::Yes);
  // Like a first start, the stat box tip comes up again.
  tp.prompts().ExpectMessage("Batter/Pitcher stat displays may be edited");
  dialog.findChild<QPushButton*>("DefaultAllGamePreferencesCommand")->click();
  EXPECT_EQ(rebuilt, 1);
  EXPECT_EQ(p.settings->record.Get(setting::PitchByPitchRunnersOn), 0);
  EXPECT_EQ(dialog.List("RunnersOnList")->currentIndex(), 0);
  EXPECT_TRUE(tp.prompts().Failures().empty());
}

TEST_F(ControlWindowTest, TheGameWindowsKeysMenusAndCloseBoxGoThroughTheGameCommands) {
  NewGame("H", "H");
  GameWindow window(p);
  ShowWithTheCall(window);
  // The pitch-by-pitch menu item toggles the mode.
  const int mode = g.PitchByPitchMode;
  window.MenuCommand("PitchByPitchMenu", -1);
  EXPECT_NE(g.PitchByPitchMode, mode);
  // A zoom option's item toggles its own mark, and the menu shows it.
  window.MenuCommand("PauseOptionMenu", 7);
  EXPECT_NE(p.settings->record.Get(setting::ZoomPausePitchingChange), 0);
  const MenuModelEntry* item = window.Menus().Find("PauseOptionMenu", 7);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->checked);
  // The key I during the defence's call changes the alignment (nothing to beep).
  QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
  QApplication::sendEvent(&window, &key);
  EXPECT_EQ(tp.prompts().Beeps(), 0);
  // A call by its digit.
  window.CallNumber(1);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  window.FinishScript();
  EXPECT_EQ(g.driver.PlayCallText, "1 Pitch");
  // Closing: "No" keeps the window and the game.
  tp.prompts().ExpectMessage("Are you sure?", PromptAnswer::No);
  window.close();
  EXPECT_EQ(p.session.GameInProgress, "Y");
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(tp.prompts().Failures().empty());
  Save(window, "game_window_controls");
}

// Ending an internet game from its window takes the link's label off the main window.
TEST_F(ControlWindowTest, LeavingTheGameTakesTheLinkLabelOffTheMainWindow) {
  MainWindow main(p);
  LoadFixtureTeams(p);
  NewGame("H", "H");
  p.session.InternetHostFlag = "Y";
  SetLinkLabel(main.Link(), " * Internet Host * ");
  ShowLinkLabel(main.Link());
  ASSERT_FALSE(main.ConnectionLabel()->isHidden());
  GameWindow window(p);
  ShowWithTheCall(window);
  tp.prompts().ExpectMessage("Are you sure?", PromptAnswer::Yes);
  window.close();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(p.session.GameInProgress, "N");
  EXPECT_EQ(p.session.InternetHostFlag, "N");
  EXPECT_TRUE(main.ConnectionLabel()->isHidden());
  EXPECT_TRUE(main.ConnectionLabel()->text().isEmpty());
  EXPECT_TRUE(tp.prompts().Failures().empty());
}

TEST_F(ControlWindowTest, TheBoxsKeysAndButtonsOpenTheirWindowsAndAltFTheForcedResult) {
  NewGame("H", "H");
  GameWindow window(p);
  ShowWithTheCall(window);
  std::vector<std::string> opened;
  window.nextInfieldAlignment = [&] { opened.push_back("alignment"); };
  window.sitAll = [&] { opened.push_back("sit all"); };
  window.replayFrame = [&] { opened.push_back("play-by-play"); };
  window.videoReplay = [&] { opened.push_back("video"); };
  window.showForcedResult = [&] { opened.push_back("forced"); };
  // Keys on the defence's call; V only with its button enabled.
  window.Model().Item("VideoReplayCommand", 0, ItemKind::Control).enabled = false;
  for (char key : {'i', 's', 'r', 'v'}) window.BoxKey(key);
  EXPECT_EQ(opened, (std::vector<std::string>{"alignment", "sit all", "play-by-play"}));
  opened.clear();
  // The buttons: "R" and "V" (the video replay takes the card down first).
  for (const char* name : {"ReplayCommand", "VideoReplayCommand"}) {
    DisplayItem& item = window.Model().Item(name, 0, ItemKind::Control);
    item.visible = item.enabled = true;
  }
  window.ShowModel();
  window.Control("ReplayCommand")->click();
  window.Control("VideoReplayCommand")->click();
  window.BoxKey('v');
  EXPECT_EQ(opened, (std::vector<std::string>{"play-by-play", "video", "video"}));
  opened.clear();
  // Alt+F: only with the author's tools, in a game that does not post.
  bool altF = false;
  for (QShortcut* shortcut : window.findChildren<QShortcut*>())
    altF = altF || shortcut->key() == QKeySequence(Qt::ALT | Qt::Key_F);
  EXPECT_TRUE(altF);
  p.session.AuthorToolsEnabled = false;
  window.ForcedResultsKey();
  EXPECT_TRUE(opened.empty());
  p.session.AuthorToolsEnabled = true;
  window.ForcedResultsKey();
  p.session.GameKind = "L";
  window.ForcedResultsKey();
  EXPECT_EQ(opened, std::vector<std::string>{"forced"});
  EXPECT_EQ(tp.prompts().Beeps(), 0);
  EXPECT_TRUE(tp.prompts().Failures().empty());
}

// Alt+L: the forced-details panel forces the plays while it is shown, only for the
// author in a game that does not post; "Hide" lets it force one play and go.
TEST_F(ControlWindowTest, AltLOpensTheForcedDetailsThatForceThePlaysWhileShown) {
  NewGame("H", "H");
  GameWindow window(p);
  ShowWithTheCall(window);
  bool altL = false;
  for (QShortcut* shortcut : window.findChildren<QShortcut*>())
    altL = altL || shortcut->key() == QKeySequence(Qt::ALT | Qt::Key_L);
  EXPECT_TRUE(altL);
  for (const auto& [author, kind] : {std::pair{false, "E"}, std::pair{true, "L"}}) {
    p.session.AuthorToolsEnabled = author;
    p.session.GameKind = kind;
    window.ForcedDetailsKey();
    EXPECT_TRUE(window.DetailsPanel() == nullptr || window.DetailsPanel()->isHidden()) << author << kind;
  }
  p.session.AuthorToolsEnabled = true;
  p.session.GameKind = "E";
  window.ForcedDetailsKey();
  ForcedDetailsPanel* panel = window.DetailsPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->isHidden());
  // Shown with nothing entered: no throw is an error.
  EXPECT_TRUE(g.ForcedResult.Armed);
  EXPECT_FALSE(g.ForcedResult.ThrowError);
  // A key that is no result code is refused with a beep.
  panel->Entry(0)->setText("homer");
  panel->EntriesChanged();
  EXPECT_EQ(tp.prompts().Beeps(), 1);
  EXPECT_FALSE(g.ForcedResult.Armed);
  const char* const texts[] = {" d ", "8", "7", "l+"};
  for (int k = 0; k < 4; ++k) panel->Entry(k)->setText(texts[k]);
  panel->ThrowErrorCheck()->click();
  EXPECT_TRUE(g.ForcedResult.Armed);
  EXPECT_TRUE(g.ForcedResult.KeepAfterUse);
  EXPECT_EQ(g.ForcedResult.ResultCode, "D");
  EXPECT_EQ(g.ForcedResult.Fielder, 8);
  EXPECT_EQ(g.ForcedResult.Location, 7);
  EXPECT_EQ(g.ForcedResult.Depth, "L+");
  EXPECT_TRUE(g.ForcedResult.ThrowError);
  Save(window, "forced_details");
  // "Hide": one play only, and the panel goes as the play is shown.
  panel->HideCheck()->click();
  EXPECT_FALSE(g.ForcedResult.KeepAfterUse);
  p.settings->record.Set(setting::ComputerBaseCoach, std::uint8_t{1});
  for (int call = 0; call < 6 && !panel->isHidden(); ++call) {
    window.CallNumber(1);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    window.FinishScript();
  }
  EXPECT_TRUE(panel->isHidden());
  EXPECT_FALSE(g.ForcedResult.Armed);
  EXPECT_EQ(g.play.ForcedEntryUsed.ResultCode, "D");
  // "X" forces nothing any more.
  window.ForcedDetailsKey();
  EXPECT_TRUE(g.ForcedResult.Armed);
  panel->findChild<QPushButton*>("CloseFakeCommand")->click();
  EXPECT_TRUE(panel->isHidden());
  EXPECT_FALSE(g.ForcedResult.Armed);
  EXPECT_TRUE(tp.prompts().Failures().empty());
}

TEST_F(ControlWindowTest, ThePreferencesShowTheTeamsLogosOnlyDuringAGame) {
  NewGame("H", "C");
  const std::filesystem::path folder = tp.root() / "logos";
  std::filesystem::create_directories(folder);
  p.settings->TeamLogoFolder = folder;
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::darkBlue);
  ASSERT_TRUE(picture.save(QString::fromStdString((folder / "Visitors.bmp").string())));
  p.directory->TeamTable[static_cast<std::size_t>(p.working->SlotTeamNumber[1])].TeamLogoFile = "Visitors.bmp";
  p.directory->TeamTable[static_cast<std::size_t>(p.working->SlotTeamNumber[2])].TeamLogoFile = "Home.bmp";  // missing
  for (const char* inProgress : {"Y", "N"}) {
    p.session.GameInProgress = inProgress;
    GamePreferencesDialog dialog(p);
    dialog.show();
    QApplication::processEvents();
    auto* visitors = dialog.findChild<QLabel*>("TeamImage(1)");
    auto* home = dialog.findChild<QLabel*>("TeamImage(2)");
    ASSERT_NE(visitors, nullptr);
    ASSERT_NE(home, nullptr);
    // Shown or hidden by the window (its tab need not be the one in front).
    EXPECT_EQ(!visitors->isHidden(), std::string(inProgress) == "Y") << inProgress;
    EXPECT_TRUE(home->isHidden()) << inProgress;
    EXPECT_EQ(visitors->pixmap().isNull(), std::string(inProgress) != "Y") << inProgress;
    // The logos stand with the managers above the tabs, whichever tab is in front.
    if (std::string(inProgress) == "Y") Save(dialog, "preferences_with_logo");
  }
}

TEST_F(ControlWindowTest, TheConfirmWithSoundOffSilencesTheGamesFirstPlayers) {
  // Records what the window's players were told.
  struct Recording : SilentMediaPort {
    std::vector<int>* stopped = nullptr;
    void SetSource(int player, const std::string& file) override {
      if (file.empty()) stopped->push_back(player);
    }
  };
  NewGame("H", "H");
  std::vector<int> stopped;
  auto media = std::make_unique<Recording>();
  media->stopped = &stopped;
  GameWindow window(p);
  window.SetMedia(std::move(media));
  window.show();
  p.session.GameInProgress = "Y";
  p.session.GameUnderway = "Y";
  p.settings->record.Set(setting::SoundEffectsOn, std::uint8_t{0});
  GamePreferencesDialog dialog(p, &window);
  dialog.show();
  QApplication::processEvents();
  stopped.clear();
  p.settings->record.Set(setting::SoundEffectsOn, std::uint8_t{0});
  dialog.Confirm();
  EXPECT_EQ(stopped, (std::vector<int>{0, 1, 2}));
  ASSERT_NE(window.CrowdTimer(), nullptr);
  EXPECT_FALSE(window.CrowdTimer()->isActive());
}

// The host of an internet game picks the opponent's side in its own dialog before
// the game is sent; a cancelled choice keeps the preferences open and sends nothing.
TEST_F(ControlWindowTest, TheInternetHostChoosesItsOpponentsSideBeforeTheGameIsSent) {
  MainWindow main(p);
  LoadFixtureTeams(p);
  NewGame("H", "H");
  p.session.GameUnderway = "N";
  p.session.GameSetupConfirmed = "N";
  p.session.InternetHostFlag = "Y";
  const std::string visitors = TrimRight(p.directory->TeamTable[static_cast<std::size_t>(p.working->SlotTeamNumber[1])].TeamCity);
  {
    OpponentSideDialog dialog(p);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Choose Team For Internet Opponent");
    EXPECT_EQ(dialog.TeamButton(1)->text().toStdString(), "Opponent coach " + visitors);
    EXPECT_TRUE(dialog.SendingLabel()->isHidden());
    Save(dialog, "opponent_side");
    dialog.TeamButton(1)->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.SendingLabel()->isHidden());
    EXPECT_EQ(g.NetRemoteSide, 1);
    EXPECT_EQ(g.NetLocalSide, 2);
  }
  std::vector<std::string> sent;
  p.SetPeerPort(std::make_unique<RecordingPeer>([&](const std::string& m) { sent.push_back(m); }));
  GamePreferencesDialog prefs(p);
  prefs.show();
  QApplication::processEvents();
  // The real dialog comes up modally; the test presses one of its buttons.
  auto press = [](const char* name) {
    QTimer::singleShot(0, [name] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* choice = qobject_cast<OpponentSideDialog*>(modal)) choice->findChild<QPushButton*>(name)->click();
    });
  };
  press("Command1");
  prefs.Confirm();
  EXPECT_EQ(tp.prompts().Beeps(), 1);
  EXPECT_TRUE(prefs.isVisible());
  EXPECT_TRUE(sent.empty());
  press("TeamCommand(2)");
  prefs.Confirm();
  EXPECT_FALSE(prefs.isVisible());
  EXPECT_EQ(g.NetRemoteSide, 2);
  EXPECT_EQ(g.InternetLocalSide, 1);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.front(), "RULES");
  // The main window shows the host's link once the game is out, and its menu is switched.
  EXPECT_EQ(sent[sent.size() - 2], "UPDATE");
  EXPECT_EQ(sent.back(), "MAIN MENU CONNECTED");
  EXPECT_EQ(main.ConnectionLabel()->text().toStdString(), " * Internet Host * ");
  EXPECT_FALSE(main.ConnectionLabel()->isHidden());
  EXPECT_TRUE(main.Link().connectedMenu);
  EXPECT_FALSE(main.Action(MenuCommand::FindIpAddress)->isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the hourglass is gone again
  p.SetPeerPort(nullptr);
  p.session.InternetHostFlag = "N";
}

}  // namespace
}  // namespace bb::test
