#include "game/game_window.h"

#include <algorithm>
#include <cstdlib>

#include <QAbstractButton>
#include <QImage>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QListWidget>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "engine/session/headless_game.h"
#include "platform/files/record_file.h"
#include "app/menu_targets_qt.h"
#include "game/field_canvas_widget.h"
#include "game/cards/game_leaders.h"
#include "game/finish/game_done.h"
#include "game/finish/game_done_window.h"
#include "game/menus/game_menu_steps.h"
#include "platform/media/media_port.h"
#include "program/catalog_state.h"
#include "records/park/park_layout_record.h"
#include "store/settings/settings.h"
#include <QTimer>
#include "game/game_preferences.h"
#include "game/play_presentation.h"
#include "platform/bytes/bytes.h"
#include "game/screen/replay_list.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb::test {
namespace {

// Where the offscreen renders are left to be looked at.
std::filesystem::path RenderFolder() {
  auto folder = std::filesystem::current_path() / "game_window_renders";
  std::filesystem::create_directories(folder);
  return folder;
}

void ProcessEvents() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

void SendKey(QWidget* w, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
}

void SendMouse(QWidget* w, QEvent::Type type, QPoint at) {
  QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

// A hand-built screen: a park picture, a fielder's figure, labels, shapes and a
// text table, placed by the reference window's arithmetic (s and u).
void BuildSampleScreen(GameScreenModel& m) {
  // The window's own layout is put out of sight, so only the sample shows.
  std::vector<ItemId> laidOut;
  for (const DisplayItem* item : m.PaintOrder()) laidOut.push_back(item->id);
  for (const ItemId& id : laidOut) m.Find(id.name, id.index)->visible = false;
  double s = m.s(), u = m.u();
  DisplayItem& park = m.Item("ParkImage", 0, ItemKind::Shape);
  park.kind = ItemKind::Shape;
  park.visible = true;
  park.rect = {0, 0, static_cast<int>(10200 * u), static_cast<int>(10800 * s)};
  park.filled = true;
  park.backColor = 0x2E8B22;  // green field
  park.z = 0;
  DisplayItem& infield = m.Item("DiamondShape", 0, ItemKind::Shape);
  infield.rect = {static_cast<int>(3600 * u), static_cast<int>(5400 * s), static_cast<int>(3000 * u), static_cast<int>(3000 * s)};
  infield.visible = true;
  infield.shape = ShapeStyle::Oval;
  infield.filled = true;
  infield.backColor = 0x4F8FC0;  // dirt
  infield.z = 1;
  DisplayItem& photo = m.Item("FielderImage", 6, ItemKind::Picture);
  photo.rect = {static_cast<int>(4000 * u), static_cast<int>(3000 * s), static_cast<int>(600 * s), static_cast<int>(900 * s)};
  photo.visible = true;
  photo.picture.kind = PictureSource::Kind::Generic;
  photo.picture.generic = "fielder";
  photo.picture.mirrored = true;
  photo.z = 2;
  DisplayItem& label = m.Item("Dlab2", 6, ItemKind::Text);
  label.visible = true;
  label.font.points = 10 * s;
  label.font.bold = true;
  label.autoSize = true;
  label.backOpaque = true;
  label.backColor = 0xFFFFFF;
  label.foreColor = 0x000080;
  label.borderWidth = 1;
  label.tip = "Shortstop";
  m.SetCaption(label, "SS Abbott .985");
  label.rect.left = static_cast<int>(4000 * u);
  label.rect.top = photo.rect.Bottom() + 20;
  label.z = 3;
  DisplayItem& weather = m.Item("WeatherImage", 0, ItemKind::Picture);
  weather.rect = {static_cast<int>(150 * u), static_cast<int>(150 * s), static_cast<int>(700 * s), static_cast<int>(700 * s)};
  weather.visible = true;
  weather.picture.kind = PictureSource::Kind::Generic;
  weather.picture.generic = "weather-2";
  weather.z = 2;
  DisplayItem& board = m.Item("ScoreGrid", 0, ItemKind::TextTable);
  board.rect = {static_cast<int>(10300 * u), static_cast<int>(100 * s), static_cast<int>(4000 * u), static_cast<int>(1200 * s)};
  board.visible = true;
  board.parent = ItemId{};
  board.font.points = 9 * s;
  board.font.family = "Courier New";
  board.backOpaque = true;
  board.backColor = 0x000000;
  board.foreColor = 0xFFFFFF;
  board.cells = {{"", "1", "2", "3", "R"}, {"BOS", "0", "1", "0", "1"}, {"NYY", "2", "0", "", "2"}};
  board.columnWidths = {static_cast<int>(1200 * u), static_cast<int>(600 * u), static_cast<int>(600 * u),
                        static_cast<int>(600 * u), static_cast<int>(600 * u)};
  board.borderWidth = 2;
  board.borderColor = 0x00FFFF;
  board.z = 1;
  DisplayItem& hidden = m.Item("EjectedLabel", 0, ItemKind::Text);
  hidden.rect = photo.rect;
  hidden.visible = false;
  hidden.z = 9;
}

class GameWindowTest : public ::testing::Test {
 protected:
  TestProgram tp;
  Program& p = tp.p();
};

TEST_F(GameWindowTest, AHandBuiltListIsPaintedAndHitTestedAtTwoSizes) {
  GameWindow window(p);
  window.show();
  const QSize sizes[] = {QSize(960, 720), QSize(480, 360)};
  int n = 0;
  for (QSize windowSize : sizes) {
    SCOPED_TRACE(windowSize.width());
    window.resize(windowSize);
    ProcessEvents();
    QSize size = window.Canvas()->size();
    GameScreenModel& m = window.Model();
    EXPECT_EQ(m.W(), size.width() * 15);
    EXPECT_EQ(m.H(), size.height() * 15);
    BuildSampleScreen(m);
    QImage image = window.Canvas()->Render();
    EXPECT_EQ(image.size(), size);
    image.save(QString::fromStdString((RenderFolder() / ("sample_" + std::to_string(++n) + ".png")).string()));

    // The label sits on the photo's bottom edge and over the field; the hidden label
    // over the photo is never hit.
    const DisplayItem* label = m.Find("Dlab2", 6);
    const DisplayItem* photo = m.Find("FielderImage", 6);
    QPoint onLabel(TwipsToPixels(label->rect.left + label->rect.width / 2), TwipsToPixels(label->rect.top + label->rect.height / 2));
    QPoint onPhoto(TwipsToPixels(photo->rect.left + photo->rect.width / 2), TwipsToPixels(photo->rect.top + photo->rect.height / 2));
    ASSERT_NE(window.Canvas()->ItemAt(onLabel), nullptr);
    EXPECT_EQ(window.Canvas()->ItemAt(onLabel)->id, (ItemId{"Dlab2", 6}));
    EXPECT_EQ(window.Canvas()->ItemAt(onPhoto)->id, (ItemId{"FielderImage", 6}));
    EXPECT_EQ(window.Canvas()->ItemAt(QPoint(size.width() * 5 / 100, size.height() * 95 / 100))->id, (ItemId{"ParkImage", 0}));
    EXPECT_EQ(window.Canvas()->ItemAt(QPoint(size.width() - 2, size.height() - 2)), nullptr);
    // The self-sizing label took its caption's measured width.
    EXPECT_EQ(label->rect.width, m.Measure().WidthTwips("SS Abbott .985", label->font));
  }
}

TEST_F(GameWindowTest, ClickAndHoverReachTheItemsHandler) {
  GameWindow window(p);
  window.show();
  window.resize(720, 540);
  ProcessEvents();
  BuildSampleScreen(window.Model());
  std::vector<ItemId> clicked, hovered;
  window.onItemClick = [&](const ItemId& id) { clicked.push_back(id); };
  window.onItemHover = [&](const ItemId& id) { hovered.push_back(id); };
  const DisplayItem* label = window.Model().Find("Dlab2", 6);
  QPoint at(TwipsToPixels(label->rect.left) + 2, TwipsToPixels(label->rect.top) + 2);
  SendMouse(window.Canvas(), QEvent::MouseMove, at);
  SendMouse(window.Canvas(), QEvent::MouseMove, at + QPoint(1, 0));  // the same item: told once
  SendMouse(window.Canvas(), QEvent::MouseButtonPress, at);
  ASSERT_EQ(hovered.size(), 1u);
  EXPECT_EQ(hovered[0], (ItemId{"Dlab2", 6}));
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(clicked[0], (ItemId{"Dlab2", 6}));
}

TEST_F(GameWindowTest, MenusComeFromTheEnginesModel) {
  GameWindow window(p);
  EXPECT_EQ(window.windowTitle(), "Varnix! PC Baseball ");
  QStringList titles;
  for (QAction* a : window.menuBar()->actions()) titles << a->text();
  EXPECT_TRUE(titles.contains("Options"));
  EXPECT_TRUE(titles.contains("Lineup Display"));
  EXPECT_TRUE(titles.contains("Reports"));
  const MenuModelEntry* zoom = window.Menus().Find("QuickZoomInning", 9);
  ASSERT_NE(zoom, nullptr);
  EXPECT_EQ(zoom->caption, "End of Game");
  auto* action = window.findChild<QAction*>("LineupMenu(7)");
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->text(), "Name Only (Full Screen)");
}

TEST_F(GameWindowTest, TheMainWindowOpensOneGameWindowAndTheEngineDrawsOnIt) {
  QWidget main;
  MenuTargets targets = DefaultMenuTargets();
  ASSERT_TRUE(targets.Has(MenuTarget::GameScreen));
  targets.Open(MenuTarget::GameScreen, p, &main, MenuCommand::ResumeGame);
  auto windows = main.findChildren<GameWindow*>();
  ASSERT_EQ(windows.size(), 1);
  EXPECT_TRUE(windows[0]->isVisible());
  EXPECT_EQ(p.View().Screen(), &windows[0]->Model());
  EXPECT_TRUE(p.View().Shown());
  windows[0]->hide();
  EXPECT_FALSE(p.View().Shown());
  EXPECT_EQ(OpenGameWindow(p, &main), windows[0]);
  EXPECT_EQ(main.findChildren<GameWindow*>().size(), 1);
  delete windows[0];
  EXPECT_EQ(p.View().Screen(), nullptr);
}

// A league game between the fixture teams, shown, both sides managed by a person.
class GameWindowPlayTest : public GameWindowTest {
 protected:
  GameWindowPlayTest() {
    LoadFixtureTeams(p);
    StartHeadlessGame(p);
    g.QuickPlayMode = 0;
    g.SideManagerKind[1] = g.SideManagerKind[2] = "H";
    g.driver.PlayCallSide = "DEFENSE";
    // The outcome box's tip has been seen in this edition: the plays' redraws show no message.
    p.settings->record.Set(setting::OutcomeBoxTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
  }
  // Puts the play-call buttons in a column at the right, as the box's layout would.
  void PlaceButtons(GameWindow& w) {
    for (int n = 1; n <= 8; ++n) {
      DisplayItem& b = w.Model().Item("Command2", n, ItemKind::Control);
      b.rect = {12000, 600 * n, 1800, 450};
    }
  }
  GameState& g = *p.game;
};

TEST_F(GameWindowPlayTest, KeyTwoOnTheDefencesTurnCallsPitchAround) {
  GameWindow window(p);
  window.Canvas()->resize(960, 720);
  PlaceButtons(window);
  RefreshPlayBox(p);
  window.ShowModel();
  ASSERT_FALSE(window.Model().playCall.OffenceCalls);
  EXPECT_EQ(window.Model().playCall.PlayList[1], "2 Around");
  SendKey(&window, Qt::Key_2, "2");
  EXPECT_EQ(g.driver.PlayCallText, "2 Around");
  EXPECT_EQ(g.PitchApproach, "AROUND");
  // The offence has the call now: its buttons are shown, nothing is played yet.
  EXPECT_TRUE(window.Model().playCall.OffenceCalls);
  EXPECT_FALSE(window.PlayPending());
  EXPECT_EQ(window.Control("Command2", 2)->text(), "2 Hit + Run");
  EXPECT_FALSE(window.Control("Command2", 8)->isHidden());
}

TEST_F(GameWindowPlayTest, TheOffencesCallIsPlayedOnTheNextTurnOfTheEventLoopAndNoCallWhilePending) {
  GameWindow window(p);
  window.Canvas()->resize(960, 720);
  PlaceButtons(window);
  RefreshPlayBox(p);
  window.ShowModel();
  window.Control("Command2", 1)->click();  // "1 Pitch"
  ASSERT_TRUE(window.Model().playCall.OffenceCalls);
  int logBefore = g.PlayLogCount;
  int pitchesBefore = g.Balls + g.Strikes + g.Outs;
  window.Control("Command2", 1)->click();  // "1 Hit"
  EXPECT_TRUE(window.PlayPending());
  EXPECT_FALSE(window.Control("Command2", 1)->isEnabled());
  int beeps = tp.prompts().Beeps();
  SendKey(&window, Qt::Key_1, "1");
  EXPECT_EQ(tp.prompts().Beeps(), beeps + 1);
  ProcessEvents();
  // The play's lines are shown one by one; the next call waits for the last.
  EXPECT_TRUE(window.PlayPending());
  EXPECT_FALSE(window.Script().script.steps.empty());
  window.FinishScript();
  EXPECT_FALSE(window.PlayPending());
  EXPECT_TRUE(g.PlayLogCount != logBefore || g.Balls + g.Strikes + g.Outs != pitchesBefore ||
              g.CurrentBattingPlace[g.BattingSide] != 1);
  // The play's closing refresh gave the defence the next call.
  EXPECT_FALSE(window.Model().playCall.OffenceCalls);
  EXPECT_EQ(g.driver.PlayCallSide, "DEFENSE");
  EXPECT_TRUE(window.Control("Command2", 1)->isEnabled());
}

TEST_F(GameWindowPlayTest, TheComputerPlaysOnByItselfUntilAPersonHasTheCall) {
  GameWindow window(p);
  g.SideManagerKind[1] = g.SideManagerKind[2] = "C";
  window.Control("SpectatorPauseCommand")->click();  // pauses
  EXPECT_FALSE(window.PlayPending());
  window.Control("SpectatorPauseCommand")->click();  // plays on
  EXPECT_TRUE(window.PlayPending());
  int logBefore = g.PlayLogCount;
  int battersBefore = g.InningBatters[1][1] + g.InningBatters[2][1];
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  EXPECT_TRUE(window.PlayPending());
  EXPECT_TRUE(g.PlayLogCount > logBefore || g.InningBatters[1][1] + g.InningBatters[2][1] > battersBefore);
  g.SideManagerKind[1] = g.SideManagerKind[2] = "H";
  ProcessEvents();
  window.FinishScript();
  EXPECT_FALSE(window.PlayPending());
}

}  // namespace
}  // namespace bb::test

namespace bb::test {
namespace {

// A person manages the visitors against the computer: each call the person has is
// "1" (pitch, or hit), and the window shows each play's script before the next.
TEST_F(GameWindowPlayTest, AHumanGameAgainstTheComputerIsShownPlayByPlayAndClosedAtTheEnd) {
  p.settings->record.Set(setting::PlayByPlaySpeed, 0);
  p.settings->record.Set(setting::ShowPlayQualityIcon, 1);
  Set(p.settings->record, setting::PostPlayOutcomeIcons, 0, 1);  // every result marked
  g.SideManagerKind[1] = "H";
  g.SideManagerKind[2] = "C";
  GameWindow window(p);
  window.resize(1200, 900);
  window.show();
  window.Canvas()->resize(1200, 860);
  window.ArrangeScreen();
  PlaceButtons(window);
  // The computer's changes are told to the person as they are made (this seeded
  // game has two; the notification preference is on), and the final score closes
  // the game.
  p.settings->record.Set(setting::NotifyComputerLineupChanges, std::uint8_t{1});
  for (int change = 0; change < 2; ++change) tp.prompts().ExpectMessage(" is now ");
  int overShown = 0, doneShown = 0;
  window.showGameOver = [&overShown] { ++overShown; };
  window.showGameDone = [&doneShown] { ++doneShown; };
  RefreshPlayBox(p);
  window.ShowModel();
  int calls = 0, grabbed = 0;
  while (p.session.GameOver != "Y" && calls < 3000) {
    if (!window.PlayPending()) {
      ASSERT_FALSE(window.Model().playCall.PlayList.empty()) << "call " << calls;
      window.CallNumber(1);
      ++calls;
    }
    ProcessEvents();
    // A few plays are left on the screen to be looked at.
    if (window.Script().Done() && window.Script().script.steps.size() > 8 && grabbed < 3) {
      QImage image = window.Canvas()->grab().toImage();
      image.save(QString::fromStdString((RenderFolder() / ("play_" + std::to_string(++grabbed) + ".png")).string()));
    }
    window.FinishScript();
  }
  ASSERT_EQ(p.session.GameOver, "Y");
  // The lines of the whole game are in the list, the plays separated.
  const std::vector<std::string>& list = window.Model().playByPlayList;
  EXPECT_GT(list.size(), 100u);
  EXPECT_NE(std::find(list.begin(), list.end(), std::string(95, '_')), list.end());
  // The game was closed: the final score shown, the screen hidden, the game posted.
  EXPECT_EQ(overShown, 1);
  EXPECT_EQ(doneShown, p.settings->record.Get(setting::AutoShowBoxAfterGame) == 1 ? 0 : 1);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(g.GamePosted, "Y");
  EXPECT_EQ(p.session.GameInProgress, "N");
}

TEST_F(GameWindowPlayTest, MenuItemsOpenTheirRegisteredWindowsAndWriteTheirReports) {
  GameWindow window(p);
  // "Visitor" is a command of the bar itself, disabled until the roster is registered.
  QAction* visitor = window.findChild<QAction*>("VISITORLINEUP");
  ASSERT_NE(visitor, nullptr);
  EXPECT_EQ(visitor->text(), "Visitor");
  EXPECT_FALSE(visitor->isEnabled());
  std::vector<int> opened;
  window.menuWindows["roster"] = [&opened](int side) { opened.push_back(side); };
  window.RebuildMenus();
  visitor = window.findChild<QAction*>("VISITORLINEUP");
  EXPECT_TRUE(visitor->isEnabled());
  // Before the first pitch the roster only beeps.
  visitor->trigger();
  EXPECT_TRUE(opened.empty());
  HeadlessGameResult r;
  while (g.Inning < 2 && PlayHeadlessPlay(p, r)) {
  }
  window.findChild<QAction*>("HOMELINEUP")->trigger();
  EXPECT_EQ(opened, std::vector<int>{2});
  // A display option is saved and checked in the rebuilt menu.
  const int before = p.settings->record.Get(setting::ShowPitchCount);
  window.findChild<QAction*>("DisplayMiscMenu(2)")->trigger();
  EXPECT_EQ(p.settings->record.Get(setting::ShowPitchCount), 1 - before);
  EXPECT_EQ(window.findChild<QAction*>("DisplayMiscMenu(2)")->isChecked(), before == 0);
  // The box score of the game so far goes to the report file.
  window.findChild<QAction*>("BOXSCOREMENU")->trigger();
  EXPECT_GT(FileLength(p.LeagueFile("VPC.txt")), 0u);
  // The quick menu is the bar's own, also on the right button.
  ASSERT_NE(window.QuickMenu(), nullptr);
  EXPECT_EQ(window.QuickMenu()->title(), "Quick");
  EXPECT_NE(window.QuickMenu()->findChild<QAction*>("QuickChalkboard"), nullptr);
  tp.prompts().ExpectMessage("Highlight saved!");
  window.findChild<QAction*>("SAVEHIGHLIGHTMENU")->trigger();
  EXPECT_TRUE(tp.prompts().Failures().empty());
}

// A menu's item runs inside the menu's own mouse handling, which goes on after the item's
// signal; the rebuild the item makes must leave that menu alive until the event is over.
// An item's own rebuild (here a display check) keeps the bar's menus: the menu whose
// mouse release is still being handled lives on, the item is in the bar once, and
// it shows the state it set.
TEST_F(GameWindowPlayTest, AMenuRebuiltByItsOwnItemLivesOnAndShowsTheNewState) {
  GameWindow window(p);
  QAction* item = window.findChild<QAction*>("DisplayMiscMenu(2)");
  ASSERT_NE(item, nullptr);
  QPointer<QObject> menu = item->parent();
  ASSERT_NE(qobject_cast<QMenu*>(menu.data()), nullptr);
  const bool wasOn = p.settings->record.Get(setting::ShowPitchCount) == 1;
  EXPECT_EQ(item->isChecked(), wasOn);
  item->trigger();
  EXPECT_EQ(p.settings->record.Get(setting::ShowPitchCount) == 1, !wasOn);
  QAction* rebuilt = window.findChild<QAction*>("DisplayMiscMenu(2)");
  EXPECT_EQ(rebuilt, item);
  EXPECT_EQ(window.findChildren<QAction*>("DisplayMiscMenu(2)").size(), 1);
  EXPECT_EQ(item->isChecked(), !wasOn);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(menu.isNull());
  // Its next trigger still reaches the item's command once.
  item->trigger();
  EXPECT_EQ(p.settings->record.Get(setting::ShowPitchCount) == 1, wasOn);
  EXPECT_EQ(item->isChecked(), wasOn);
}

// A menu the person holds open while a play is shown stays open through the play's
// end (the menus are brought up to date in place), so the click meant for one of its
// items is not left to fall on the field.
TEST_F(GameWindowPlayTest, AMenuHeldOpenDuringAPlayStaysOpenAtItsEnd) {
  GameWindow window(p);
  window.resize(1280, 760);
  window.Canvas()->resize(1280, 720);
  PlaceButtons(window);
  window.show();
  RefreshPlayBox(p);
  window.ShowModel();
  window.Control("Command2", 1)->click();  // "1 Pitch"
  window.Control("Command2", 1)->click();  // "1 Hit": the play is under way
  ASSERT_TRUE(window.PlayPending());
  QMenu* options = window.BarMenu("OptionsMenu");
  ASSERT_NE(options, nullptr);
  QPointer<QMenu> held = options;
  options->popup(window.mapToGlobal(QPoint(300, 30)));
  ASSERT_TRUE(options->isVisible());
  QAction* pitchMode = window.findChild<QAction*>("PitchByPitchMenu");
  ASSERT_NE(pitchMode, nullptr);
  g.PitchByPitchMode = g.PitchByPitchMode == 0 ? 1 : 0;  // a state the play's end shows
  ProcessEvents();
  window.FinishScript();
  ASSERT_FALSE(window.PlayPending());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(held.isNull());
  EXPECT_TRUE(held->isVisible());
  EXPECT_EQ(window.BarMenu("OptionsMenu"), held.data());
  EXPECT_EQ(window.findChild<QAction*>("PitchByPitchMenu"), pitchMode);
  EXPECT_EQ(pitchMode->isChecked(), g.PitchByPitchMode != 0);
  held->hide();
}

// Records what each media player was last told to play.
class SourceRecordingMedia : public SilentMediaPort {
 public:
  explicit SourceRecordingMedia(std::vector<std::string>& sources) : sources_(sources) {
    sources_.assign(kPlayerCount, "untouched");
  }
  void SetSource(int player, const std::string& file) override { sources_[static_cast<std::size_t>(player)] = file; }

 private:
  std::vector<std::string>& sources_;
};

TEST_F(GameWindowPlayTest, SetupParkLayoutStandingsAndScreenSizeTakeTheirStepsAroundTheirWindows) {
  GameWindow window(p);
  std::vector<std::string> sources;
  auto untouched = [&sources] {
    std::fill(sources.begin(), sources.end(), std::string("untouched"));
  };
  window.SetMedia(std::make_unique<SourceRecordingMedia>(sources));
  HeadlessGameResult r;
  while (g.Inning < 2 && PlayHeadlessPlay(p, r)) {
  }
  auto silenced = [&sources](int first, int last) {
    for (int n = 0; n < MediaPort::kPlayerCount; ++n) {
      const bool inRange = n >= first && n <= last;
      if ((sources[static_cast<std::size_t>(n)] == "") != inRange) return false;
    }
    return true;
  };

  // "Setup": the box panel goes, the settings are read again, players 2..10 fall
  // silent and a changed crowd volume starts the crowd again.
  SaveSetupFile(p);  // what the window reads back is what the game runs with
  window.Model().Item("BoxPicture", 0, ItemKind::Shape).visible = true;
  window.CrowdTimer()->stop();
  int shown = 0;
  window.showPreferences = [&] {
    ++shown;
    EXPECT_EQ(p.session.GameUnderway, "Y");
    p.settings->record.Set(setting::AmbientCrowdVolume,
                           static_cast<std::int16_t>(p.settings->record.Get(setting::AmbientCrowdVolume) + 7));
  };
  window.findChild<QAction*>("OPTIONSETUP")->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(window.Model().Item("BoxPicture", 0, ItemKind::Shape).visible);
  EXPECT_TRUE(silenced(2, 10));
  EXPECT_TRUE(window.CrowdTimer()->isActive()) << "the crowd starts again at its new volume";

  // "Park Layout": the editor gets the layout named after the park photo; the park
  // picture is loaded again afterwards, and the control marker is black.
  const std::filesystem::path parks = tp.root() / "Ballparks";
  std::filesystem::create_directories(parks);
  WriteWholeFile(parks / "Elm.jpg", Bytes(80, 'x'));
  p.settings->BallparkPictureFolder = parks;
  p.catalog->ParkPhotoFile = "Elm.jpg";
  p.catalog->ParkLayoutTable.assign(3, BlankParkLayout());
  p.catalog->ParkLayoutCount = 2;
  p.catalog->ParkLayoutTable[2].LayoutPictureName = "Elm.jpg";
  window.Model().Item("ControlShape", 0, ItemKind::Shape).backColor = 0x0000FF;
  std::vector<int> layouts;
  window.menuWindows["park-layout"] = [&layouts](int layout) { layouts.push_back(layout); };
  window.RebuildMenus();
  window.findChild<QAction*>("BallParkLayout")->trigger();
  EXPECT_EQ(layouts, std::vector<int>{2});
  EXPECT_EQ(window.Model().Item("ParkImage", 0, ItemKind::Picture).picture.file, (parks / "Elm.jpg").string());
  EXPECT_EQ(window.Model().Item("ControlShape", 0, ItemKind::Shape).backColor, 0);

  // "Standings": printed into the box panel, "Hide" near its right edge.
  window.findChild<QAction*>("StandingsGame")->trigger();
  const DisplayItem& box = window.Model().Item("BoxPicture", 0, ItemKind::Shape);
  const DisplayItem& hide = window.Model().Item("HideBoxPictureCommand");
  EXPECT_TRUE(box.visible);
  EXPECT_EQ(hide.rect.left, box.rect.width - hide.rect.width - 200);
  EXPECT_EQ(p.session.GameInProgress, "Y");
  if (const char* dir = std::getenv("BB_RENDER_DIR")) {
    window.resize(1024, 768);
    window.ArrangeScreen();
    PrintIntoBoxPicture(window.Model(), GameStandingsLines(p), BoxPicturePlacement::Report);
    window.ShowModel();
    window.grab().save(QString::fromUtf8(dir) + "/game_window_standings.png");
  }

  // "Weather": the report is modal, so the activation it causes is cut short.
  window.Gate().SkipActivationOnce = 0;
  int weather = 0;
  window.showWeather = [&weather] { ++weather; };
  window.findChild<QAction*>("WEATHERMENU")->trigger();
  EXPECT_EQ(weather, 1);
  EXPECT_EQ(window.Gate().SkipActivationOnce, 1);

  // "Screen Size Menu": players 2..10 again, 0 and 1 go on.
  untouched();
  window.findChild<QAction*>("QuickScreenSizeMenu")->trigger();
  EXPECT_TRUE(silenced(2, 10));

  // The roster screen opened from the menus finds the side's copy for its cancel.
  window.menuWindows["roster"] = [&window](int side) { EXPECT_EQ(window.RosterCancel().side, side); };
  window.RebuildMenus();
  window.findChild<QAction*>("HOMELINEUP")->trigger();
  EXPECT_TRUE(window.RosterCancel().held);
  EXPECT_EQ(window.RosterCancel().BattingOrder[1], g.BattingOrder[2][1]);
}

TEST_F(GameWindowPlayTest, GameDoneClearsTheFieldGoesForAnOpponentsMessageAndSilencesTheScreenWhenClosed) {
  GameWindow window(p);
  std::vector<std::string> sources;
  window.SetMedia(std::make_unique<SourceRecordingMedia>(sources));
  for (const char* name : {"BallMarkerLabel", "MilestoneBanner", "PitchSpeedIcon"}) window.Model().Item(name).visible = true;
  GameDoneWindow done(p, &window);
  done.show();
  QApplication::processEvents();
  for (const char* name : {"BallMarkerLabel", "MilestoneBanner", "PitchSpeedIcon"})
    EXPECT_FALSE(window.Model().Item(name).visible) << name;
  HideGameDoneForMessage(p);
  EXPECT_FALSE(done.isVisible());
  done.show();
  QApplication::processEvents();
  window.CrowdTimer()->start();
  done.close();
  for (int n = 0; n <= 2; ++n) EXPECT_EQ(sources[static_cast<std::size_t>(n)], "") << n;
  EXPECT_FALSE(window.CrowdTimer()->isActive());
  EXPECT_EQ(p.session.GameInProgress, "N");
}

}  // namespace
}  // namespace bb::test

namespace bb::test {
namespace {

// What a list line says, as the film keeps it: trimmed and cut to its 55 characters.
std::string Told(const std::string& line) { return Trim(line).substr(0, 55); }

// The window laid out at a desktop size, with `plays` more plays called "1" and shown.
void PlayOn(Program& p, GameWindow& window, int plays) {
  GameState& g = *p.game;
  p.settings->record.Set(setting::PlayByPlaySpeed, 0);
  window.resize(1200, 860);
  window.show();
  window.ArrangeScreen();
  for (int n = 1; n <= 8; ++n) window.Model().Item("Command2", n, ItemKind::Control).rect = {12000, 600 * n, 1800, 450};
  RefreshPlayBox(p);
  window.ShowModel();
  const int start = g.PlayLogCount;
  for (int calls = 0; g.PlayLogCount < start + plays && calls < 400; ++calls) {
    if (!window.PlayPending()) window.CallNumber(1);
    ProcessEvents();
    window.FinishScript();
  }
  ASSERT_GE(g.PlayLogCount, start + plays);
}

TEST_F(GameWindowPlayTest, TheOptionsItemAndTheButtonShowTheGamesLinesAndHidePutsThemAway) {
  GameWindow window(p);
  PlayOn(p, window, 6);
  auto* list = window.findChild<QListWidget*>("PBPlist");
  auto* hide = window.findChild<QPushButton*>("ReplayHideCommand");
  ASSERT_NE(list, nullptr);
  ASSERT_NE(hide, nullptr);
  EXPECT_FALSE(list->isVisible());

  // Options > "Replay": the list holds every line the screen told, the last selected.
  QAction* item = window.findChild<QAction*>("VIEWREPLAY");
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->isEnabled());
  item->trigger();
  ASSERT_TRUE(list->isVisible());
  EXPECT_TRUE(hide->isVisible());
  const std::vector<std::string>& lines = window.Model().playByPlayList;
  ASSERT_EQ(static_cast<std::size_t>(list->count()), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(list->item(static_cast<int>(i))->text().toStdString(), lines[i]) << i;
  EXPECT_EQ(list->currentRow(), list->count() - 1);
  // The plays as the film kept them are all in it, in their order, each after its
  // separator: what a resumed game's list is refilled with.
  const std::vector<std::string> film = PlayByPlayListFromFilm(g);
  ASSERT_GE(g.FilmPageNumber, 3);
  ASSERT_EQ(std::count(film.begin(), film.end(), std::string(kReplayListSeparator)), g.FilmPageNumber);
  std::size_t at = 0;
  for (const std::string& line : film) {
    if (line == kReplayListSeparator) continue;
    while (at < lines.size() && Told(lines[at]) != Told(line)) ++at;
    ASSERT_LT(at, lines.size()) << "not told on the screen: " << line;
    ++at;
  }
  // The list lies inside the play-by-play area and does not cover "Hide".
  const QRect shown = list->geometry();
  EXPECT_LE(shown.bottom(), hide->geometry().top());
  EXPECT_GT(shown.height(), 3 * list->sizeHintForRow(0));

  // "Hide" takes it away; the "R" button brings it back, a click on a line hides it.
  hide->click();
  EXPECT_FALSE(list->isVisible());
  EXPECT_FALSE(ReplayFrameShown(window.Model()));
  QAbstractButton* r = window.Control("ReplayCommand");
  ASSERT_NE(r, nullptr);
  r->click();
  ASSERT_TRUE(list->isVisible());
  // The button's list is 80 twips narrower than the area, the menu's 120.
  EXPECT_GT(list->width(), shown.width());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  EXPECT_FALSE(list->isVisible());
}

// The list goes on with the game while it is up.
TEST_F(GameWindowPlayTest, APlayShownWhileTheListIsUpIsAddedToIt) {
  GameWindow window(p);
  PlayOn(p, window, 2);
  window.findChild<QAction*>("VIEWREPLAY")->trigger();
  auto* list = window.findChild<QListWidget*>("PBPlist");
  const int before = list->count();
  PlayOn(p, window, 2);
  ASSERT_TRUE(list->isVisible());
  EXPECT_GT(list->count(), before);
  EXPECT_EQ(static_cast<std::size_t>(list->count()), window.Model().playByPlayList.size());
  EXPECT_EQ(list->item(list->count() - 1)->text().toStdString(), window.Model().playByPlayList.back());
}

}  // namespace
}  // namespace bb::test
