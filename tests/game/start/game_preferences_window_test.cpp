#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QWindow>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/field_canvas_widget.h"
#include "game/game_preferences.h"
#include "game/game_window.h"
#include "game/start/game_preferences_dialog.h"
#include "game/start/pregame_intro.h"
#include "game/start/start_gate.h"
#include "manager/computer_lineups.h"
#include "platform/media/media_port.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "platform/desktop/prompt.h"
#include "program/settings_state.h"
#include "records/park/ballpark_record.h"
#include "records/team_record.h"
#include "store/settings/settings.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb::test {
namespace {

std::filesystem::path RenderFolder() {
  auto folder = std::filesystem::current_path() / "game_start_renders";
  std::filesystem::create_directories(folder);
  return folder;
}

void Save(QWidget& w, const std::string& name) {
  w.grab().save(QString::fromStdString((RenderFolder() / (name + ".png")).string()));
}

class GamePreferencesWindowTest : public ::testing::Test {
 protected:
  GamePreferencesWindowTest() {
    LoadFixtureTeams(p);
    // A settings file of this edition, so a save's read-back keeps what it wrote.
    LoadSetupFile(p);
    SaveSetupFile(p);
    LoadSetupFile(p);
    SettingsRecord& r = p.settings->record;
    r.Set(setting::StatBoxTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
    r.Set(setting::RightClickTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
    p.catalog->BallparkTable.assign(2, BallparkRecord{});
    p.catalog->BallparkTable[1].ParkName = "Harbor Field";
    p.catalog->ParkNumber = 1;
  }
  // A new exhibition game not yet confirmed, on a shown game window laid out for it.
  void ShowNewGame(GameWindow& window) {
    StartHeadlessGame(p, HeadlessGameSetup{6, 15, "E", "N", 0});
    p.session.GameUnderway = "N";
    p.session.GameSetupConfirmed = "N";
    window.SetMedia(std::make_unique<SilentMediaPort>());
    window.resize(960, 760);
    window.show();
    QApplication::processEvents();
    window.ArrangeScreen();
  }
  TestProgram tp;
  Program& p = tp.p();
};

TEST_F(GamePreferencesWindowTest, EachTabWithAndWithoutAGame) {
  GamePreferencesDialog dialog(p);
  dialog.resize(700, 760);
  for (const bool game : {false, true}) {
    p.session.GameInProgress = game ? "Y" : "N";
    dialog.show();  // each showing fills the controls afresh
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), "Game Preferences");
    EXPECT_EQ(dialog.OkButton()->text(), game ? "Play!" : "Ok");
    auto* frame = dialog.findChild<QGroupBox*>("MANAGERFrame(1)");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->isVisibleTo(&dialog), game);
    // A 1985 home team (its tab need not be the one in front).
    EXPECT_EQ(!dialog.findChild<QGroupBox*>("ParkFrame")->isHidden(), game);
    EXPECT_EQ(dialog.findChild<QGroupBox*>("WeatherFrame")->isEnabled(), game);
    EXPECT_EQ(dialog.List("ScoreWithin")->itemText(1), " 1 run");
    EXPECT_EQ(dialog.List("GameEraList")->count(), 352);
    for (int tab = 0; tab < dialog.Tabs()->count(); ++tab) {
      dialog.Tabs()->setCurrentIndex(tab);
      QApplication::processEvents();
      Save(dialog, std::string(game ? "game" : "nogame") + "_tab" + std::to_string(tab));
    }
    dialog.hide();
  }
}

// The tab a control sits on (its caption), or "" when it stands outside the tabs.
QString TabOf(const GamePreferencesDialog& dialog, const QWidget* control) {
  for (const QWidget* w = control; w != nullptr; w = w->parentWidget()) {
    const int index = dialog.Tabs()->indexOf(const_cast<QWidget*>(w));
    if (index >= 0) return dialog.Tabs()->tabText(index);
  }
  return "";
}

// Notes how the window stands each time a message is asked.
class NotingPrompter : public ScriptedPrompter {
 public:
  std::function<void()> onMessage;
  PromptAnswer Message(const std::string& text, const std::string& title, PromptButtons buttons,
                       PromptIcon icon) override {
    if (onMessage) onMessage();
    return ScriptedPrompter::Message(text, title, buttons, icon);
  }
};

// The one-time tip is asked once the window is on the screen with its controls
// filled, not from inside its showing: a message box's loop run there kept the
// window itself from being put on the screen until the box was closed.
TEST_F(GamePreferencesWindowTest, TheStatBoxTipIsAskedOnceTheWindowIsOnTheScreen) {
  auto owned = std::make_unique<NotingPrompter>();
  NotingPrompter& prompts = *owned;
  tp.SetPrompter(std::move(owned));
  p.settings->record.Set(setting::StatBoxTipEdition, 0);
  GamePreferencesDialog dialog(p);
  int asked = 0;
  bool onScreen = false, filled = false;
  prompts.onMessage = [&] {
    ++asked;
    onScreen = dialog.windowHandle() != nullptr && dialog.windowHandle()->isVisible();
    filled = dialog.Tabs()->isVisible();
  };
  prompts.ExpectMessage("Batter/Pitcher stat displays may be edited");
  dialog.show();
  EXPECT_EQ(asked, 0);
  QApplication::processEvents();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(onScreen);
  EXPECT_TRUE(filled);
  EXPECT_EQ(p.settings->record.Get(setting::StatBoxTipEdition), p.session.EditionYear);
  // Once an edition: shown again, the window asks nothing.
  dialog.hide();
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(prompts.Failures().empty());
}

TEST_F(GamePreferencesWindowTest, SevenTabsEachHoldingItsControls) {
  GamePreferencesDialog dialog(p);
  QStringList captions;
  for (int tab = 0; tab < dialog.Tabs()->count(); ++tab) captions << dialog.Tabs()->tabText(tab);
  EXPECT_EQ(captions, (QStringList{"Game Display", "Player Displays", "Video and Sound", "Play-By-Play", "Park Image",
                                   "Box and Reports", "Misc"}));
  EXPECT_EQ(dialog.Tabs()->tabText(GamePreferencesDialog::kPlayerDisplaysTab), "Player Displays");
  // Each control on its tab, inside its frame where it has one.
  struct Placement {
    const char* control;
    const char* tab;
    const char* frame;  // "" when the control is not framed
  };
  const Placement placements[] = {
      {"GameDisplayOptionList", "Game Display", "Game Display Options"},
      {"ScoreboardList", "Game Display", "Scoreboard"},
      {"Command3", "Game Display", "Scoreboard"},
      {"ScoreboardLabel", "Game Display", "Scoreboard"},
      {"DiamondList", "Game Display", "Diamond Display"},
      {"PlayCallBoxSizeList", "Game Display", "Full Screen Setup"},
      {"PlayerPhotoList", "Player Displays", "Playing Field Displays"},
      {"PlayerLabelFontBold", "Player Displays", "Playing Field Displays"},
      {"ChalkBoardIconList", "Player Displays", "Video Chalkboard Icons"},
      {"VideoChalkboardOn", "Video and Sound", "Video Display"},
      {"VideoSpeed", "Video and Sound", "Video Display"},
      {"UmpireVolume", "Video and Sound", "Sound Effects"},
      {"PlateMusicList", "Video and Sound", "Sound Effects"},
      {"VoiceList", "Video and Sound", "Narrator"},
      {"PlayByPlaySpeed", "Play-By-Play", "Play-By-Play Speed"},
      {"InningRecapOn", "Play-By-Play", "Play-By-Play"},
      {"ComputerList", "Play-By-Play", "Play-By-Play"},
      {"Command6", "Play-By-Play", "Play-By-Play Color"},
      {"FontSizeList", "Play-By-Play", "Play-By-Play Color"},
      {"PbpFileList", "Play-By-Play", "Play-By-Play File"},
      {"ParkFrame", "Park Image", ""},
      {"DefaultParkImage", "Park Image", "Default Park Photo"},
      {"ColorCommand(1)", "Box and Reports", "Report Colors"},
      {"ColorCommand(9)", "Box and Reports", "Opening Menu"},
      {"AllFourDisplayedLabel", "Box and Reports", "Box Score Batting Line"},
      {"BoxPrintCheck(3)", "Box and Reports", "Box Printouts"},
      {"GameEraList", "Misc", "Game Era"},
      {"AlwaysPitchCommand", "Misc", "Pitch-By-Pitch Mode"},
      {"ComputerManagesOffenses", "Misc", "Manager Options"},
      {"WINDlist", "Misc", "Todays Weather"},
      {"AnalysisDisplayTypeList", "Misc", "Matchup Analysis"},
      {"DefaultAllGamePreferencesCommand", "Misc", ""},
      {"MANAGERFrame(1)", "", ""},
      {"MANAGERFrame(2)", "", ""},
      {"GameFolderLabel", "", ""},
  };
  for (const Placement& at : placements) {
    const auto* control = dialog.findChild<QWidget*>(at.control);
    ASSERT_NE(control, nullptr) << at.control;
    EXPECT_EQ(TabOf(dialog, control), at.tab) << at.control;
    if (*at.frame == '\0') continue;
    const QGroupBox* frame = nullptr;
    for (const QWidget* w = control->parentWidget(); w != nullptr && frame == nullptr; w = w->parentWidget()) {
      frame = qobject_cast<const QGroupBox*>(w);
    }
    ASSERT_NE(frame, nullptr) << at.control;
    EXPECT_EQ(frame->title(), at.frame) << at.control;
  }
}

TEST_F(GamePreferencesWindowTest, ControlsShowTheSettingsAndAChangeIsStored) {
  SettingsRecord& r = p.settings->record;
  r.Set(setting::PlayByPlaySpeed, std::int16_t{25});
  r.Set(setting::FieldPhotoSize, std::uint8_t{3});
  r.Set(setting::NationalAnthemOn, std::uint8_t{1});
  GamePreferencesDialog dialog(p);
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(r.Get(setting::PlayByPlaySpeed), 5);  // repaired and stored by the opening save
  EXPECT_EQ(dialog.List("PlayerPhotoSizeList")->currentIndex(), 2);
  EXPECT_TRUE(dialog.Check("NationalAnthemOn")->isChecked());
  // A change made by the person is stored at once.
  dialog.Check("NationalAnthemOn")->setChecked(false);
  EXPECT_EQ(r.Get(setting::NationalAnthemOn), 0);
  dialog.List("PlayerPhotoSizeList")->setCurrentIndex(4);
  EXPECT_EQ(r.Get(setting::FieldPhotoSize), 5);
  // While the window fills its own controls nothing is stored.
  dialog.State().FillingControls = 1;
  dialog.List("PlayerPhotoSizeList")->setCurrentIndex(0);
  EXPECT_EQ(r.Get(setting::FieldPhotoSize), 5);
  dialog.State().FillingControls = 0;
  // Both chalkboard shapes are refused with the message, and the window shows the
  // tab where the icons are chosen.
  tp.prompts().ExpectMessage("Only one chalkboard shape");
  dialog.Tabs()->setCurrentIndex(6);
  QListWidget* icons = dialog.MultiList("ChalkBoardIconList");
  icons->item(4)->setSelected(true);
  icons->item(5)->setSelected(true);
  EXPECT_EQ(dialog.Tabs()->tabText(dialog.Tabs()->currentIndex()), "Player Displays");
  EXPECT_TRUE(tp.prompts().Failures().empty());
}

TEST_F(GamePreferencesWindowTest, ColourButtonsSlidersAndParkPhotosAreBoundToTheSettings) {
  SettingsRecord& r = p.settings->record;
  r.Set(setting::UmpireVolume, std::int16_t{40});
  Set(r, setting::ReportColors, 1, 0x00FF00);
  // A default park photo in the pictures folder, and a game whose day photo is there too.
  p.settings->BallparkPictureFolder = tp.root() / "parks";
  std::filesystem::create_directories(p.settings->BallparkPictureFolder);
  QImage picture(60, 40, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  ASSERT_TRUE(picture.save(QString::fromStdString((p.settings->BallparkPictureFolder / "Camden.jpg").string())));
  r.Set(setting::DefaultParkPhoto, "Camden.jpg");
  p.catalog->BallparkTable[1].ParkPhotoFiles[1] = "Camden.jpg";
  p.catalog->ParkPhotoKind = 1;
  p.session.GameInProgress = "Y";
  GamePreferencesDialog dialog(p);
  std::int32_t offered = -1;
  dialog.chooseColour = [&](std::int32_t current) -> std::optional<std::int32_t> {
    offered = current;
    return 0x0000FF;
  };
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(dialog.Slider("UmpireVolume")->value(), 40);
  dialog.Slider("UmpireVolume")->setValue(75);
  EXPECT_EQ(r.Get(setting::UmpireVolume), 75);
  // The report colour's swatch shows it; its button offers it and stores the choice.
  EXPECT_NE(dialog.Swatch(2)->styleSheet().indexOf("rgb(0,255,0)"), -1) << dialog.Swatch(2)->styleSheet().toStdString();
  dialog.ColourCommand("ColorCommand", 2)->click();
  EXPECT_EQ(offered, 0x00FF00);
  EXPECT_EQ(Get(r, setting::ReportColors, 1), 0x0000FF);
  EXPECT_NE(dialog.Swatch(2)->styleSheet().indexOf("rgb(255,0,0)"), -1);
  // The scoreboard's foreground: stored and saved with the window's save.
  dialog.ColourCommand("Command3")->click();
  EXPECT_EQ(r.Get(setting::ScoreboardForeColor), 0x0000FF);
  EXPECT_NE(dialog.ScoreboardSample()->styleSheet().indexOf("color: rgb(255,0,0)"), -1);
  // The park photos: the default one, and the game's night photo with its option set.
  EXPECT_EQ(dialog.DefaultParkPhotoLabel()->text(), "Default Park Photo:\nCamden.jpg");
  EXPECT_FALSE(dialog.DefaultParkImage()->pixmap().isNull());
  EXPECT_TRUE(dialog.ParkImageFrame()->isEnabled());
  EXPECT_TRUE(dialog.ParkOption(1)->isChecked());
  EXPECT_FALSE(dialog.ParkImage(1)->pixmap().isNull());
  EXPECT_TRUE(dialog.ParkImage(0)->pixmap().isNull());
  auto* assign = dialog.findChild<QPushButton*>("AssignNewDefaultParkImageCommand");
  ASSERT_NE(assign, nullptr);
  EXPECT_EQ(assign->text(), "Assign As New Default Park Image");
  EXPECT_FALSE(assign->isEnabled());
  // The standard phrase file is listed (the program writes it at the first start) or
  // the list is empty; no voice is installed here, so no voice is chosen.
  EXPECT_EQ(dialog.VoiceList()->currentIndex(), -1);
}

TEST_F(GamePreferencesWindowTest, OkConfirmsTheGameAndItsManagers) {
  p.session.GameInProgress = "Y";
  p.session.GameKind = "E";
  p.game->SideManagerKind[1] = p.game->SideManagerKind[2] = "C";
  GamePreferencesDialog dialog(p);
  dialog.show();
  QApplication::processEvents();
  dialog.findChild<QGroupBox*>("MANAGERFrame(2)")->findChildren<QAbstractButton*>()[1]->setChecked(true);
  dialog.OkButton()->click();
  EXPECT_EQ(p.session.GameSetupConfirmed, "Y");
  EXPECT_EQ(p.game->SideManagerKind[1], "H");
  EXPECT_EQ(p.game->SideManagerKind[2], "C");
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(GamePreferencesWindowTest, TheGateOpensThePreferencesAndThePregameFrameShowsOverTheField) {
  GameWindow window(p);
  ShowNewGame(window);
  int opened = 0;
  window.showPreferences = [&] { ++opened; };
  EXPECT_EQ(window.Activate().step, GateStep::OpenPreferences);
  EXPECT_EQ(opened, 1);

  GameScreenModel& m = window.Model();
  PregameIntro intro = BuildPregameIntro(p, m, nullptr);
  ASSERT_FALSE(intro.begun);
  window.ShowModel();
  QApplication::processEvents();
  QAbstractButton* playBall = window.Control("PregameCommand");
  ASSERT_NE(playBall, nullptr);
  EXPECT_TRUE(m.Find("PregameFrame")->visible);
  EXPECT_TRUE(playBall->isVisible());
  EXPECT_EQ(playBall->text(), "Play Ball!");
  window.Canvas()->Render().save(QString::fromStdString((RenderFolder() / "pregame_frame.png").string()));
  playBall->click();
  EXPECT_FALSE(m.Find("PregameFrame")->visible);
}

// A game started as a person starts it: the preferences confirmed with the people's
// sides, their lineup set at the entry, then the game screen's first call. The
// pre-game frame is over the field with its "Play Ball!" button whether the person
// bats first, pitches first or manages both sides, and the button puts it away.
TEST_F(GamePreferencesWindowTest, AGameStartedByAPersonShowsThePregameFrameWithItsButton) {
  p.settings->record.Set(setting::NarratePregame, std::uint8_t{0});
  // The outcome box's tip has been seen in this edition: the first call shows no message.
  p.settings->record.Set(setting::OutcomeBoxTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
  struct Case {
    const char* note;
    bool visitorsHuman, homeHuman;
  };
  for (const Case c : {Case{"the person bats first", true, false}, Case{"the person pitches first", false, true},
                       Case{"both sides people", true, true}}) {
    SCOPED_TRACE(c.note);
    GameWindow window(p);
    ShowNewGame(window);
    p.game->QuickPlayMode = 0;
    window.showPreferences = [&] {
      GamePreferencesDialog dialog(p);
      dialog.show();
      QApplication::processEvents();
      dialog.findChild<QGroupBox*>("MANAGERFrame(1)")->findChildren<QAbstractButton*>()[c.visitorsHuman ? 0 : 1]->setChecked(true);
      dialog.findChild<QGroupBox*>("MANAGERFrame(2)")->findChildren<QAbstractButton*>()[c.homeHuman ? 0 : 1]->setChecked(true);
      dialog.OkButton()->click();
    };
    int entries = 0;
    // The person at the entry takes the managers' lineups; leaving it starts the game.
    window.showLineupEntry = [&](int) {
      ++entries;
      SetBothComputerLineups(p);
      p.session.GameUnderway = "Y";
    };
    ASSERT_EQ(window.Activate().step, GateStep::OpenPreferences);
    ASSERT_EQ(p.session.GameSetupConfirmed, "Y");
    EXPECT_EQ(p.game->SideManagerKind[1], c.visitorsHuman ? "H" : "C");
    EXPECT_EQ(window.Activate().step, GateStep::OpenLineupEntry);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(window.Activate().step, GateStep::PlayCallReady);
    QApplication::processEvents();
    GameScreenModel& m = window.Model();
    EXPECT_EQ(p.game->driver.PlayCallSide, c.visitorsHuman && !c.homeHuman ? "OFFENSE" : "DEFENSE");
    EXPECT_TRUE(m.Find("PregameFrame")->visible);
    EXPECT_EQ(m.Find("PregameText")->caption.rfind("Welcome to ", 0), 0u);
    QAbstractButton* playBall = window.Control("PregameCommand");
    ASSERT_NE(playBall, nullptr);
    EXPECT_TRUE(playBall->isVisible());
    EXPECT_EQ(playBall->text(), "Play Ball!");
    // Inside the frame, which lies inside the window.
    const QRect button = playBall->geometry();
    EXPECT_TRUE(window.Canvas()->rect().contains(button)) << button.x() << "," << button.y();
    if (c.visitorsHuman && !c.homeHuman) Save(window, "pregame_frame_person_bats_first");
    playBall->click();
    EXPECT_FALSE(m.Find("PregameFrame")->visible);
    window.ShowModel();
    EXPECT_FALSE(playBall->isVisible());
    p.session.GameInProgress = "N";
  }
}

}  // namespace
}  // namespace bb::test
