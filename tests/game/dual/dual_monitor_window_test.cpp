// The second-monitor window over a shown game offscreen: it opens only once the
// game is under way and the option is on, not while zoomed, is refreshed after each
// play, shows every tab, follows the option off again, and its bench and bullpen
// grids send a pinch hitter and refuse what the rules refuse.
#include "game/dual/dual_monitor_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "engine/substitution/substitution.h"
#include "game/dual/dual_game_tab.h"
#include "game/dual/dual_layout.h"
#include "game/field_canvas_widget.h"
#include "game/game_preferences.h"
#include "game/game_window.h"
#include "game/play_presentation.h"
#include "game/screen/screen_panels.h"
#include "platform/desktop/prompt.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb::test {
namespace {

class DualMonitorWindowTest : public ::testing::Test {
 protected:
  DualMonitorWindowTest() {
    LoadFixtureTeams(p);
    StartHeadlessGame(p);
    g.QuickPlayMode = 0;
    g.SideManagerKind[1] = g.SideManagerKind[2] = "H";
    g.driver.PlayCallSide = "DEFENSE";
    p.settings->record.Set(setting::OutcomeBoxTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
    p.session.GameInProgress = "Y";
    // The texture start-up names in the program folder.
    p.folders.BackgroundPictureFile = p.ProgramFile("BaseballTexture.jpg");
  }
  void Option(int on) { p.settings->record.Set(setting::DualMonitorDisplay, static_cast<std::int16_t>(on)); }
  void Redraw(GameWindow& w) {
    RefreshGameScreen(p, w.Model());
    w.ShowModel();
  }
  // The window as the first redraw of a game under way opens it.
  ZTDualMonitor* OpenUnderway(GameWindow& w) {
    w.Canvas()->resize(960, 720);
    p.session.GameUnderway = "Y";
    Option(1);
    Redraw(w);
    return w.DualMonitor();
  }
  void PlaceButtons(GameWindow& w) {
    for (int n = 1; n <= 8; ++n) w.Model().Item("Command2", n, ItemKind::Control).rect = {12000, 600 * n, 1800, 450};
  }
  TestProgram tp;
  Program& p = tp.p();
  GameState& g = *p.game;
};

TEST_F(DualMonitorWindowTest, OpensWithTheFirstPlayFollowsTheOptionAndIsRefreshedAfterEachPlay) {
  GameWindow window(p);
  window.Canvas()->resize(960, 720);
  PlaceButtons(window);
  RefreshPlayBox(p);
  p.session.GameUnderway = "N";
  Option(1);
  Redraw(window);
  EXPECT_EQ(window.DualMonitor(), nullptr);  // lineups are still being set

  Option(0);
  p.session.GameUnderway = "Y";
  Redraw(window);
  EXPECT_EQ(window.DualMonitor(), nullptr);  // the option is off

  Option(1);
  g.ZoomMode = 9;
  Redraw(window);
  EXPECT_EQ(window.DualMonitor(), nullptr);  // zoomed ahead: nothing is drawn
  g.ZoomMode = 0;
  Redraw(window);
  ZTDualMonitor* dual = window.DualMonitor();
  ASSERT_NE(dual, nullptr);
  EXPECT_TRUE(dual->isVisible());
  EXPECT_EQ(dual->windowTitle(), "Varnix! PC Baseball Screen 2");
  EXPECT_EQ(dual->Tabs()->count(), 6);
  EXPECT_EQ(dual->InningOutCount().toStdString(), DualInningOutCountText(g));
  EXPECT_EQ(dual->LineupModel(1)->rowCount(), 11);

  // A play: the pitch and the swing; the window follows the redraw after it.
  const int refreshes = window.Model().refresh.DualMonitorRefreshes;
  window.Control("Command2", 1)->click();
  window.Control("Command2", 1)->click();
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  window.FinishScript();
  EXPECT_GT(window.Model().refresh.DualMonitorRefreshes, refreshes);
  EXPECT_EQ(dual->InningOutCount().toStdString(), DualInningOutCountText(g));

  // Every tab once: the game's box score and score sheet, the standings (which
  // leave the game in progress), and the two leader lists with their headings.
  const char* firstHeadings[6] = {"", "", "", "", "       Batting Average", "       Earned Run Average"};
  for (int tab = 1; tab < 6; ++tab) {
    SCOPED_TRACE(tab);
    dual->Tabs()->setCurrentIndex(tab);
    const QStringList rows = dual->ReportRows();
    if (tab == 1 || tab == 2) {
      ASSERT_FALSE(rows.isEmpty());
      EXPECT_TRUE(rows.front().startsWith(" "));
    }
    if (tab >= 4) {
      ASSERT_EQ(rows.size(), 45);
      EXPECT_TRUE(rows[1].startsWith(firstHeadings[tab]));
    }
    EXPECT_EQ(p.session.GameInProgress, "Y");
  }
  dual->Tabs()->setCurrentIndex(0);

  EXPECT_EQ(p.session.SecondMonitorShown, 1);

  Option(0);
  Redraw(window);
  EXPECT_FALSE(dual->isVisible());
  EXPECT_EQ(window.Model().refresh.DualMonitorShown, 0);
  EXPECT_EQ(p.session.SecondMonitorShown, 0);

  // Shown again, then hidden by the main window's activation after the game.
  Option(1);
  Redraw(window);
  ASSERT_TRUE(dual->isVisible());
  EXPECT_EQ(p.session.SecondMonitorShown, 1);
  window.HideDualMonitor();
  EXPECT_FALSE(dual->isVisible());
  EXPECT_EQ(window.Model().refresh.DualMonitorShown, 0);
  EXPECT_EQ(p.session.SecondMonitorShown, 0);
}

TEST_F(DualMonitorWindowTest, TheBenchSendsAPinchHitterOnceAndTheGridsRefuseTheOtherSide) {
  GameWindow window(p);
  ZTDualMonitor* dual = OpenUnderway(window);
  ASSERT_NE(dual, nullptr);
  const int side = g.BattingSide;
  const int other = side == 1 ? 2 : 1;
  ASSERT_GT(dual->BenchModel(side)->rowCount(), 1);
  const int place = g.CurrentBattingPlace[side];
  const int hitter = std::stoi(dual->BenchModel(side)->Grid().Cell(1, 1));

  // A left click does nothing; the other side's bench and bullpen beep.
  int beeps = tp.prompts().Beeps();
  dual->BenchPressed(side, 1, Qt::LeftButton, false);
  dual->BenchPressed(other, 1, Qt::RightButton, false);
  dual->BullpenPressed(side, 1, Qt::RightButton, false);
  EXPECT_EQ(tp.prompts().Beeps(), beeps + 2);
  dual->BenchPressed(side, 0, Qt::RightButton, false);  // the heading row ends silently
  EXPECT_EQ(tp.prompts().Beeps(), beeps + 2);

  tp.prompts().ExpectMessage("to pinch hit?", PromptAnswer::Yes);
  dual->BenchPressed(side, 1, Qt::RightButton, false);
  EXPECT_TRUE(tp.prompts().Failures().empty());
  EXPECT_EQ(g.BattingOrder[side][static_cast<std::size_t>(place)], hitter);
  EXPECT_EQ(Substitutions(p).PinchHitterSent, 1);
  // He left the bench list with the redraw; a second pinch hitter beeps.
  for (int row = 1; row < dual->BenchModel(side)->rowCount(); ++row)
    EXPECT_NE(dual->BenchModel(side)->Grid().Cell(row, 1), std::to_string(hitter));
  beeps = tp.prompts().Beeps();
  dual->BenchPressed(side, 1, Qt::RightButton, false);
  EXPECT_EQ(tp.prompts().Beeps(), beeps + 1);

  // A computer-managed side refuses too.
  g.SideManagerKind[other] = "C";
  beeps = tp.prompts().Beeps();
  dual->BullpenPressed(other, 1, Qt::RightButton, false);
  EXPECT_EQ(tp.prompts().Beeps(), beeps + 1);
}

TEST_F(DualMonitorWindowTest, ALineupRowOrADoubleClickedBullpenRowOpensThePlayersCardAndTheGameIsRedrawn) {
  GameWindow window(p);
  ZTDualMonitor* dual = OpenUnderway(window);
  ASSERT_NE(dual, nullptr);
  std::vector<PlayerCardRequest> cards;
  dual->openCard = [&cards](const PlayerCardRequest& card) { cards.push_back(card); };
  const int refreshes = window.Model().refresh.DualMonitorRefreshes;
  dual->LineupClicked(1, 3);
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0], (PlayerCardRequest{1, p.working->SlotTeamNumber[1], g.BattingOrder[1][3], 0, false}));
  EXPECT_GT(window.Model().refresh.DualMonitorRefreshes, refreshes);  // the card closed: a redraw
  // A double-clicked bullpen pitcher opens at the pitching tab; a single click does nothing.
  const int fielding = g.FieldingSide;
  ASSERT_GT(dual->BullpenModel(fielding)->rowCount(), 1);
  const int pitcher = std::stoi(dual->BullpenModel(fielding)->Grid().Cell(1, 1));
  dual->BullpenPressed(fielding, 1, Qt::LeftButton, false);
  EXPECT_EQ(cards.size(), 1u);
  dual->BullpenPressed(fielding, 1, Qt::LeftButton, true);
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[1], (PlayerCardRequest{fielding, p.working->SlotTeamNumber[static_cast<std::size_t>(fielding)],
                                         pitcher, 1, true}));
  // The heading row has nobody, and a locked screen opens nothing: a beep each.
  const int beeps = tp.prompts().Beeps();
  dual->BenchPressed(1, 0, Qt::LeftButton, true);
  dual->screenLocked = [] { return true; };
  dual->LineupClicked(1, 3);
  EXPECT_EQ(tp.prompts().Beeps(), beeps + 2);
  EXPECT_EQ(cards.size(), 2u);
}

TEST_F(DualMonitorWindowTest, TheGameTabShowsTheTeamMarksAndAPhotoOnlyWhenItCanBeRead) {
  // Each side's three colours apart, so a swapped colour shows.
  const std::int32_t colors[3][3] = {{}, {0x0000C0, 0x00E0E0, 0x400040}, {0x800000, 0xF0F0F0, 0x008000}};
  for (int side = 1; side <= 2; ++side) {
    const auto team = static_cast<std::size_t>(p.working->SlotTeamNumber[static_cast<std::size_t>(side)]);
    p.directory->TeamTable[team].HomeForeColor = colors[side][0];
    p.directory->TeamTable[team].HomeBackColor = colors[side][1];
    p.directory->ManagerTable[team].ThirdColor = colors[side][2];
  }
  GameWindow window(p);
  window.Canvas()->resize(960, 720);
  p.session.GameUnderway = "Y";
  Option(0);
  Redraw(window);  // the league's folders are in place
  // The batter has a photo; the pitcher's file is too short, so his image stays hidden.
  const std::filesystem::path folder = p.settings->PlayerPhotoFolder;
  std::filesystem::create_directories(folder);
  QImage picture(30, 45, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  ASSERT_TRUE(picture.save(QString::fromStdString((folder / "batter.png").string())));
  { std::ofstream(folder / "pitcher.png") << "short"; }
  const int batting = g.BattingSide, fielding = g.FieldingSide;
  const int batter = g.BattingOrder[batting][static_cast<std::size_t>(g.CurrentBattingPlace[batting])];
  SidePlayer(p, batting, batter).PhotoFile = "batter.png";
  SidePlayer(p, fielding, g.PlayerAtPosition[fielding][1]).PhotoFile = "pitcher.png";
  Option(1);
  Redraw(window);
  ZTDualMonitor* dual = window.DualMonitor();
  ASSERT_NE(dual, nullptr);
  const DualGameView view = DualGamescreen(p);
  ASSERT_FALSE(view.panel[static_cast<std::size_t>(batting)].photoFile.empty());
  auto rgb = [](std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE(side);
    const QColor fore = rgb(colors[side][0]), back = rgb(colors[side][1]), third = rgb(colors[side][2]);
    // The shape behind the team's name: the third colour round the home back colour.
    EXPECT_EQ(dual->TeamShape(side)->ShapeKind(), DualShape::Kind::Rectangle);
    EXPECT_EQ(dual->TeamShape(side)->Border(), third);
    EXPECT_EQ(dual->TeamShape(side)->Fill(), back);
    // The circle: the home colours, the abbreviation on it in the text colour.
    EXPECT_EQ(dual->TeamCircle(side)->ShapeKind(), DualShape::Kind::Circle);
    EXPECT_EQ(dual->TeamCircle(side)->Border(), fore);
    EXPECT_EQ(dual->TeamCircle(side)->Fill(), back);
    EXPECT_EQ(dual->TeamAbbrevLabel(side)->text().toStdString(), view.side[static_cast<std::size_t>(side)].abbreviation);
    EXPECT_FALSE(dual->TeamAbbrevLabel(side)->text().isEmpty());
    EXPECT_EQ(dual->TeamAbbrevLabel(side)->palette().color(QPalette::WindowText), fore);
    EXPECT_EQ(dual->LineupLabel(side)->palette().color(QPalette::WindowText), fore);
    // The name lies inside its shape, the abbreviation inside its circle.
    EXPECT_TRUE(dual->TeamShape(side)->geometry().contains(dual->LineupLabel(side)->geometry()));
    EXPECT_TRUE(dual->TeamCircle(side)->geometry().contains(dual->TeamAbbrevLabel(side)->geometry()));
  }
  EXPECT_TRUE(dual->PlayerImage(batting)->isVisible());
  EXPECT_FALSE(dual->PlayerImage(batting)->pixmap().isNull());
  EXPECT_FALSE(dual->PlayerImage(fielding)->isVisible());
  dual->resize(900, 700);
  // Kept beside the test binary to be looked at.
  const std::filesystem::path renders = std::filesystem::current_path() / "dual_monitor_renders";
  std::filesystem::create_directories(renders);
  EXPECT_TRUE(dual->grab().save(QString::fromStdString((renders / "game_tab.png").string())));
}

// Where each view of the game tab should stand for the page's present size.
void ExpectLaidOut(ZTDualMonitor& dual, int fieldingSide) {
  const QSize page = dual.GamePage()->size();
  const DualGameLayout at = DualGameTabLayout(PixelsToTwips(page.width()), PixelsToTwips(page.height()), fieldingSide);
  auto px = [](const TwipRect& r) {
    return QRect(TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width), TwipsToPixels(r.height));
  };
  EXPECT_EQ(dual.ScoreView()->geometry(), px(at.scoreGrid));
  for (int side = 1; side <= 2; ++side) {
    const auto s = static_cast<std::size_t>(side);
    EXPECT_EQ(dual.LineupView(side)->geometry(), px(at.lineup[s]));
    EXPECT_EQ(dual.BenchView(side)->geometry(), px(at.bench[s]));
    EXPECT_EQ(dual.BullpenView(side)->geometry(), px(at.bullpen[s]));
    EXPECT_EQ(dual.PanelPicture(side)->geometry(), px(at.panel[s].picture));
    EXPECT_EQ(dual.PanelView(side)->geometry(), px(at.panel[s].grid));
    EXPECT_EQ(dual.TeamCircle(side)->geometry(), px(at.teamCircle[s]));
    // The lineup rows: ten even rows under the heading.
    const std::vector<int> rows = DualLineupRowHeights(at.lineup[s].height);
    EXPECT_EQ(dual.LineupView(side)->rowHeight(5), TwipsToPixels(rows[5]));
    // The columns' shares of the grid's width: the name column is 0.36 of it.
    EXPECT_NEAR(dual.LineupView(side)->columnWidth(2), 0.36 * at.lineup[s].width / kTwipsPerPixel, 1.0);
  }
}

TEST_F(DualMonitorWindowTest, TheControlsScaleWithTheWindowAndTheTextureIsItsBackground) {
  // The shared texture picture in the program folder.
  QImage texture(16, 16, QImage::Format_RGB32);
  texture.fill(QColor(90, 60, 30));
  ASSERT_TRUE(texture.save(QString::fromStdString(p.ProgramFile("BaseballTexture.jpg").string()), "JPG"));
  GameWindow window(p);
  ZTDualMonitor* dual = OpenUnderway(window);
  ASSERT_NE(dual, nullptr);
  EXPECT_FALSE(dual->palette().brush(QPalette::Window).texture().isNull());
  dual->resize(1000, 800);
  QApplication::processEvents();
  ExpectLaidOut(*dual, g.FieldingSide);
  const int smallWidth = dual->LineupView(1)->width(), smallHeight = dual->LineupView(1)->height();
  dual->resize(1500, 1200);
  QApplication::processEvents();
  ExpectLaidOut(*dual, g.FieldingSide);
  EXPECT_NEAR(dual->LineupView(1)->width(), smallWidth * 1.5, 3);
  EXPECT_NEAR(dual->LineupView(1)->height(), smallHeight * 1.5, 3);
  // The report grid lies over the tab area above the strip at the bottom.
  dual->Tabs()->setCurrentIndex(1);
  QApplication::processEvents();
  QTableView* report = dual->ReportView(1);
  const QRect strip = dual->Tabs()->tabBar()->geometry();
  const QRect grid(report->mapTo(dual->Tabs(), QPoint(0, 0)), report->size());
  EXPECT_LE(grid.bottom(), strip.top());
  EXPECT_EQ(grid.left(), TwipsToPixels(20));
  EXPECT_EQ(report->columnWidth(0), TwipsToPixels(DualDisplayColumnWidth(PixelsToTwips(dual->Tabs()->width()) - 40)));
}

TEST_F(DualMonitorWindowTest, AMissingTextureLeavesTheWindowsOwnBackground) {
  std::filesystem::remove(p.ProgramFile("BaseballTexture.jpg"));
  GameWindow window(p);
  ZTDualMonitor* dual = OpenUnderway(window);
  ASSERT_NE(dual, nullptr);
  EXPECT_TRUE(dual->palette().brush(QPalette::Window).texture().isNull());
  EXPECT_TRUE(dual->isVisible());
}

TEST_F(DualMonitorWindowTest, ItOpensPastTheGameWindowOnceAndKeepsTheDesignsImagesHidden) {
  GameWindow window(p);
  window.move(40, 30);
  window.resize(700, 500);
  window.show();
  QApplication::processEvents();
  ZTDualMonitor* dual = OpenUnderway(window);
  ASSERT_NE(dual, nullptr);
  // On a single screen: at the top, from the game window's width on.
  ASSERT_EQ(QGuiApplication::screens().size(), 1);
  EXPECT_EQ(dual->pos(), QPoint(window.frameGeometry().width(), 0));
  // Moved by the user, then hidden and shown again by the option: it stays put.
  dual->move(120, 90);
  Option(0);
  Redraw(window);
  ASSERT_FALSE(dual->isVisible());
  Option(1);
  Redraw(window);
  ASSERT_TRUE(dual->isVisible());
  EXPECT_EQ(dual->pos(), QPoint(120, 90));

  // The wide image is hidden at the top left and as wide as the tabs, at any size;
  // the game tab's image is hidden and empty.
  for (const QSize size : {QSize(1000, 800), QSize(1300, 900)}) {
    dual->resize(size);
    QApplication::processEvents();
    EXPECT_TRUE(dual->DualImage()->isHidden());
    EXPECT_EQ(dual->DualImage()->pos(), QPoint(0, 0));
    EXPECT_EQ(dual->DualImage()->width(), dual->Tabs()->width());
    EXPECT_EQ(dual->DualImage()->parentWidget(), dual);
  }
  EXPECT_TRUE(dual->Image1()->isHidden());
  EXPECT_TRUE(dual->Image1()->pixmap().isNull());
}

TEST_F(DualMonitorWindowTest, ThePitchersPanelIsShownInTheThreeQuarterDisplayAndNothingElseIsChanged) {
  GameWindow window(p);
  ZTDualMonitor* dual = OpenUnderway(window);
  ASSERT_NE(dual, nullptr);
  // Both panels are shown as the window opens.
  EXPECT_TRUE(dual->PanelPicture(1)->isVisible());
  EXPECT_TRUE(dual->PanelPicture(2)->isVisible());
  const int fielding = g.FieldingSide, batting = g.BattingSide;
  struct Case {
    int layout;
    bool pitcherShown;
  } const cases[] = {{1, false}, {0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    p.settings->record.Set(setting::PlayCallBoxLayout, static_cast<std::uint8_t>(c.layout));
    dual->PanelPicture(1)->hide();
    dual->PanelPicture(2)->hide();
    const int refreshes = window.Model().refresh.DualMonitorRefreshes;
    Redraw(window);
    ASSERT_GT(window.Model().refresh.DualMonitorRefreshes, refreshes);
    EXPECT_EQ(dual->PanelPicture(fielding)->isVisible(), c.pitcherShown);
    EXPECT_FALSE(dual->PanelPicture(batting)->isVisible());  // the batter's panel is left as it is
  }
}

TEST_F(DualMonitorWindowTest, TheReportGridHasAThousandRowsAgainEachTimeTheWindowIsActivated) {
  GameWindow window(p);
  window.show();
  ZTDualMonitor* dual = OpenUnderway(window);
  ASSERT_NE(dual, nullptr);
  EXPECT_EQ(dual->ReportGridRows(), 1000);
  window.activateWindow();
  QApplication::processEvents();
  ASSERT_FALSE(dual->isActiveWindow());
  dual->Tabs()->setCurrentIndex(1);
  const int boxRows = static_cast<int>(dual->ReportRows().size()) + 100;
  ASSERT_LT(boxRows, 1000);
  EXPECT_EQ(dual->ReportGridRows(), boxRows);
  dual->Tabs()->setCurrentIndex(2);  // the score sheet keeps the rows the grid has
  EXPECT_EQ(dual->ReportGridRows(), boxRows);
  dual->activateWindow();
  QApplication::processEvents();
  ASSERT_TRUE(dual->isActiveWindow());
  EXPECT_EQ(dual->ReportGridRows(), 1000);
  // The column is as wide as the grid until the next report is written into it.
  QTableView* grid = dual->ReportView(2);
  EXPECT_EQ(grid->columnWidth(0), grid->width());
  dual->Refresh();
  EXPECT_EQ(grid->columnWidth(0), TwipsToPixels(DualDisplayColumnWidth(PixelsToTwips(grid->width()))));
  EXPECT_LT(grid->columnWidth(0), grid->width());
  // Losing the activation leaves the rows as they are.
  dual->Tabs()->setCurrentIndex(1);
  EXPECT_EQ(dual->ReportGridRows(), boxRows);
  window.activateWindow();
  QApplication::processEvents();
  ASSERT_FALSE(dual->isActiveWindow());
  EXPECT_EQ(dual->ReportGridRows(), boxRows);
}

TEST_F(DualMonitorWindowTest, AStarterWhoHasFacedNobodyCannotBeReplacedFromTheBullpen) {
  GameWindow window(p);
  ZTDualMonitor* dual = OpenUnderway(window);
  ASSERT_NE(dual, nullptr);
  const int fielding = g.FieldingSide;
  ASSERT_GT(dual->BullpenModel(fielding)->rowCount(), 1);
  const int pitcher = g.PlayerAtPosition[fielding][1];
  tp.prompts().ExpectMessage("must face at least one batter!");
  dual->BullpenPressed(fielding, 1, Qt::RightButton, false);
  EXPECT_TRUE(tp.prompts().Failures().empty());
  EXPECT_EQ(g.PlayerAtPosition[fielding][1], pitcher);
}

}  // namespace
}  // namespace bb::test
