/*
 * Paints the opening page in a real widget from a league held in memory, works its lists, button
 * and captions as a user would, and compares the widget, its page model and the stored settings.
 * League fills the program's state first, and Repaint then carries that state to the screen, so it
 * runs again after a test changes the state by hand. Clicks on captions go to the canvas at the
 * rectangle PixelRectOf gives. Screenshots are saved when BB_SCREENSHOT_DIR is set.
 */
#include "page/opening_page_widget.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <gtest/gtest.h>

#include "page/page_actions.h"
#include "page/page_bottom_grid.h"
#include "page/page_grids.h"
#include "platform/grid/text_grid_model_qt.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/page_state.h"
#include "engine/session/game_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/schedule_record.h"
#include "store/settings/text_tables.h"
#include "support/test_program.h"

namespace bb {
namespace {

// A league of `teams` teams (1..teams) in memory.
void League(Program& p, int teams) {
  BuildStatLabels(p);
  for (const char* e : {"Snapshot", "Leaders", "Batting", "Pitching", "Team Statistics", "Team Batting", "Team Pitching",
                        "Team Fielding", "Home Runs", "High - Player", "High - Team", "Playoffs", "All-Time"})
    p.page->Lists.PanelEntries.push_back(e);
  p.page->PageTopMargin = 300;
  // Teams are numbered from 1, so slot 0 is not filled, and a count of 0 puts no team in use.
  for (int t = 1; t <= teams; ++t) {
    TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(t)];
    r.TeamInUse = 1;
    r.TeamCity = "City" + std::to_string(t);
    r.TeamAbbreviation = "C" + std::to_string(t);
    // Wins run from 0 to 8 against a fixed 4 losses, so the records differ in a small league; in a
    // large one they repeat, as for teams 1 and 10.
    r.ReplayWins = static_cast<std::int16_t>(t % 9);
    r.ReplayLosses = 4;
  }
  FillTeamGrid(p, *p.page);
}

// Reads the stored text of row 0, the heading row, with its padding kept. The cast is unchecked,
// so the grid's model has to be a TextGridModel.
std::string Heading(const OpeningPageWidget& w, int column) {
  const auto* model = static_cast<const TextGridModel*>(w.Grid()->model());
  return model->Grid().Cell(0, column);
}

// The headings of the bottom grid that its cells cut short.
std::vector<std::string> CutHeadings(const OpeningPageWidget& w) {
  std::vector<std::string> cut;
  const QTableView* view = w.Grid();
  const QFontMetrics metrics(view->font());
  for (int c = 0; c < view->model()->columnCount(); ++c) {
    const QString text = view->model()->index(0, c).data().toString();
    if (text.trimmed().isEmpty() || view->isColumnHidden(c)) continue;
    // visualRect takes in the columns a cell spans, so a spanning heading is measured against its
    // whole width. A 94-pixel text passes in 100 pixels, as 94 + 6 is not more than 100, and
    // counts as cut in 99.
    const int room = view->visualRect(view->model()->index(0, c)).width();
    // The cell's own margins take a few pixels either side.
    if (metrics.horizontalAdvance(text) + 6 > room) cut.push_back(text.toStdString());
  }
  return cut;
}

TEST(OpeningPageWidget, ViewsFromTheirListAndTheStandingsSecondPage) {
  test::TestProgram t;
  Program& p = t.p();
  League(p, 4);
  OpeningPageWidget w(p);
  w.resize(1180, 730);
  w.show();
  ASSERT_TRUE(w.Repaint(4, 26).full);
  EXPECT_TRUE(w.Grid()->isVisible());
  EXPECT_EQ(w.ViewList()->currentIndex(), 0);
  EXPECT_EQ(Heading(w, 4), "             Recent Games");
  EXPECT_EQ(CutHeadings(w), std::vector<std::string>{});
  EXPECT_FALSE(w.StandingsScroll()->isVisible());
  const char* dir = std::getenv("BB_SCREENSHOT_DIR");
  const char* names[] = {"opening_page_recent.png", "opening_page_headlines.png", "opening_page_upcoming.png"};
  if (dir) w.grab().save(QString::fromUtf8(dir) + "/" + names[0]);
  // Emitting activated stands for the user's choice but does not move the list's own index, so the
  // index check after the upcoming view shows that the widget sets it.
  emit w.ViewList()->activated(kHeadlinesView);
  EXPECT_EQ(p.settings->record.Get(setting::BottomViewChoice), kHeadlinesView);
  EXPECT_EQ(Heading(w, 4), "Headlines");
  EXPECT_EQ(CutHeadings(w), std::vector<std::string>{});
  if (dir) w.grab().save(QString::fromUtf8(dir) + "/" + names[1]);
  emit w.ViewList()->activated(kUpcomingView);
  EXPECT_EQ(Heading(w, 1), "  Upcoming Games");
  EXPECT_EQ(CutHeadings(w), std::vector<std::string>{});
  EXPECT_EQ(w.ViewList()->currentIndex(), kUpcomingView);
  if (dir) w.grab().save(QString::fromUtf8(dir) + "/" + names[2]);

  // A big league offers the second page.
  League(p, 80);
  w.Repaint(4, 26);
  ASSERT_TRUE(w.StandingsScroll()->isVisible());
  w.StandingsScroll()->setValue(2);
  EXPECT_EQ(w.Model().StandingsScrollValue, 2);
  bool leagueOneShown = false;
  // Teams up to 40 count as league one. Scrolled to 2, the standings may have no label that still
  // leads to one of them; a label holding 0 would count as league one here too.
  for (const auto& [label, team] : w.Model().StandingsLabelTeam) leagueOneShown = leagueOneShown || team <= 40;
  EXPECT_FALSE(leagueOneShown);
  if (dir) w.grab().save(QString::fromUtf8(dir) + "/opening_page_second_page.png");
}

// The "L" button cycles the stored state; a click on the leaders caption switches it.
TEST(OpeningPageWidget, TheLeagueButtonAndTheLeadersCaption) {
  test::TestProgram t;
  Program& p = t.p();
  League(p, 4);
  OpeningPageWidget w(p);
  w.resize(1180, 730);
  w.show();
  ASSERT_TRUE(w.Repaint(4, 26).full);
  QPushButton* button = w.LeagueCommand();
  ASSERT_TRUE(button->isVisible());
  EXPECT_EQ(button->text(), QStringLiteral("L"));
  const QRect list = w.PixelRectOf("OpeningLeagueList");
  EXPECT_LT(button->geometry().right(), list.left());
  EXPECT_LT(button->geometry().right(), w.PixelRectOf("RealLifeLeadersLabel").left());
  EXPECT_EQ(button->geometry().top(), list.top());
  std::vector<int> states;
  // Three clicks from the starting state 0 give 1, 2 and 0 again, which shows the wrap.
  for (int i = 0; i < 3; ++i) {
    QTest::mouseClick(button, Qt::LeftButton);
    states.push_back(p.settings->record.Get(setting::LeagueButtonState));
  }
  EXPECT_EQ(states, (std::vector<int>{1, 2, 0}));

  // The caption click changes the wording on the page, and the button must not shift with it.
  const QRect before = button->geometry();
  const QRect caption = w.PixelRectOf(kRegularPlayoffLeaderLabel);
  ASSERT_FALSE(caption.isEmpty());
  QWidget* canvas = w.findChild<QWidget*>(QStringLiteral("OpeningPageCanvas"));
  ASSERT_NE(canvas, nullptr);
  QTest::mouseClick(canvas, Qt::LeftButton, {}, caption.center());
  EXPECT_EQ(w.Model().Find(kRegularPlayoffLeaderLabel)->caption, kPlayoffLeadersCaption);
  EXPECT_EQ(button->geometry(), before);
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR")) w.grab().save(QString::fromUtf8(dir) + "/opening_page_playoff_leaders.png");
  // The rectangle is asked for again because the new wording may have moved or resized the
  // caption.
  QTest::mouseClick(canvas, Qt::LeftButton, {}, w.PixelRectOf(kRegularPlayoffLeaderLabel).center());
  EXPECT_EQ(w.Model().Find(kRegularPlayoffLeaderLabel)->caption, kRegularSeasonLeadersCaption);

  // During a game both refuse.
  p.session.GameInProgress = "Y";
  QTest::mouseClick(button, Qt::LeftButton);
  QTest::mouseClick(canvas, Qt::LeftButton, {}, w.PixelRectOf(kRegularPlayoffLeaderLabel).center());
  EXPECT_EQ(p.settings->record.Get(setting::LeagueButtonState), 0);
  EXPECT_EQ(w.Model().Find(kRegularPlayoffLeaderLabel)->caption, kRegularSeasonLeadersCaption);
  // The five clicks made before the game was in progress caused no beep, so the two refused ones
  // account for the whole count.
  EXPECT_EQ(t.prompts().Beeps(), 2);
}

// The room a list's own style gives its shown text, against that text's width.
bool ShowsItsEntryWhole(const QComboBox* list) {
  QStyleOptionComboBox option;
  option.initFrom(list);
  option.rect = QRect(QPoint(0, 0), list->size());
  // The edit field is the room the style leaves for text beside the frame and the arrow, so the
  // check follows whichever style is running. A text exactly as wide as the field still counts as
  // whole.
  const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox,
                                                    &option, QStyle::SC_ComboBoxEditField, list);
  return list->fontMetrics().horizontalAdvance(list->currentText()) <= field.width();
}

// The lists under the panels show their chosen entries whole, a long league name
// too, and the leaders caption keeps clear of the "L" button and the league list.
TEST(OpeningPageWidget, ListsShowTheirEntriesWholeBesideTheLeadersCaption) {
  test::TestProgram t;
  Program& p = t.p();
  League(p, 4);
  p.page->Lists.LeagueEntries = {"Both Leagues", "1-American Association", "2-National League"};
  OpeningPageWidget w(p);
  w.resize(1280, 760);
  w.show();
  for (int choice : {0, 1, 2}) {
    SCOPED_TRACE(choice);
    // The choice goes straight into the page's state, so Repaint has to bring it to the list
    // before the text is measured.
    p.page->LeagueListIndex = choice;
    ASSERT_TRUE(w.Repaint(4, 26).full);
    EXPECT_TRUE(ShowsItsEntryWhole(w.LeagueList())) << w.LeagueList()->currentText().toStdString();
    EXPECT_TRUE(ShowsItsEntryWhole(w.ViewList()));
    const QRect list = w.PixelRectOf("OpeningLeagueList");
    const QRect caption = w.PixelRectOf("RealLifeLeadersLabel");
    // From left to right come the button, the caption, the league list and the picture list.
    // QRect's right() is the last pixel inside, so a button ending at 29 and a caption starting at
    // 30 pass: they touch without overlapping.
    EXPECT_LT(w.LeagueCommand()->geometry().right(), caption.left());
    EXPECT_LT(caption.right(), list.left());
    EXPECT_LT(list.right(), w.PixelRectOf("LeaderPictureList").left());
  }
}

TEST(OpeningPageWidget, ALeagueWithoutTeamsHidesTheGrid) {
  test::TestProgram t;
  League(t.p(), 0);
  OpeningPageWidget w(t.p());
  w.resize(1180, 730);
  w.show();
  w.Repaint(4, 26);
  EXPECT_FALSE(w.Grid()->isVisible());
  EXPECT_TRUE(w.Model().Find("NoTeamsLabel")->visible);
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR")) w.grab().save(QString::fromUtf8(dir) + "/opening_page_no_teams.png");
}

}  // namespace
}  // namespace bb
