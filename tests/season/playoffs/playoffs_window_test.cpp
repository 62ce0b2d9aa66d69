// The playoffs window and the series formats window shown offscreen over a paired
// bracket: what the controls show, the detail frame, the formats' lists.
#include "season/playoffs/playoffs_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/menu_targets_qt.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoff_format_window.h"
#include "store/league/league_rules.h"
#include "store/league/playoffs.h"
#include "records/playoff_record.h"
#include "records/team_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

constexpr std::size_t U(int i) { return static_cast<std::size_t>(i); }

void Grab(QWidget& w, const char* name) {
  const char* dir = std::getenv("BB_RENDER_DIR");
  w.grab().save(QString::fromUtf8(dir ? dir : "/tmp") + "/" + name);
}

struct PlayoffsWindowTest : ::testing::Test {
  test::TestProgram t{5};
  Program& p = t.p();
  PlayoffStateRecord& r = p.calendar->PlayoffTable[1];

  void SetUp() override {
    const char* cities[] = {"", "Boston", "New York", "Chicago", "Detroit", "Toronto", "Seattle", "Oakland", "Texas"};
    for (int team = 1; team <= 8; ++team) {
      TeamRecord& tr = p.directory->TeamTable[U(team)];
      tr.TeamInUse = 1;
      tr.TeamCity = cities[team];
      tr.HomeForeColor = 0xFFFFFF;
      tr.HomeBackColor = 0x202000 * team % 0xFFFFFF;
    }
    p.settings->tables.MonthNames = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    SaveLeagueRules(p);
    r = BlankPlayoffState();
    r.RoundWinsNeeded = {0, 3, 4, 4, 4, 0};
    r.TravelDaysOff = 1;
    r.DaysOffBetweenRounds = 2;
    for (int k = 1; k <= 4; ++k) {
      r.SeedTeams[U(k)] = static_cast<std::uint8_t>(k);
      r.SeedTeams[U(8 + k)] = static_cast<std::uint8_t>(4 + k);
    }
    ASSERT_EQ(SetPairings(p, 1), PairingResult::Paired);
    // Series 9 under way: Boston leads Detroit 2-1.
    r.SeriesHomeWins[9] = 2;
    r.SeriesOtherWins[9] = 1;
    for (int g = 1; g <= 3; ++g) {
      const std::size_t e = U(PlayoffGameEntry(9, g));
      r.GamePlayedMonth[e] = 10;
      r.GamePlayedDay[e] = static_cast<std::uint8_t>(g + 2);
      r.GameResultTexts[e] = g == 2 ? "Detroit 5 Boston 3" : "Detroit 2 Boston 4";
    }
    SavePlayoffs(p);
  }
};

TEST_F(PlayoffsWindowTest, ShowsTheBracketAndASeriesDetail) {
  EXPECT_TRUE(DefaultMenuTargets().Has(MenuTarget::Playoffs));
  PlayoffsWindow w(p);
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle(), "Varnix! PC Baseball Playoffs");
  EXPECT_EQ(w.HomeLabel(9)->text(), " Boston 2");
  EXPECT_EQ(w.VisitorLabel(9)->text(), " Detroit 1");
  EXPECT_EQ(w.SeedList(1)->currentText(), "Boston");
  EXPECT_EQ(w.SeedList(1)->count(), 9);
  EXPECT_FALSE(w.SeedList(1)->isEnabled());  // the playoffs have started
  EXPECT_FALSE(w.PairingsButton()->isEnabled());
  EXPECT_EQ(w.RoundList(2)->currentText(), "Best Of 7");
  EXPECT_FALSE(w.DetailButton(1)->isEnabled());
  EXPECT_TRUE(w.AutoButton(9)->isEnabled());
  EXPECT_FALSE(w.PlayButton(9)->isEnabled());
  EXPECT_FALSE(w.LeadersButton()->isEnabled());
  EXPECT_FALSE(w.ReseedCheck()->isEnabled());
  EXPECT_FALSE(w.DetailFrame()->isVisible());
  Grab(w, "playoffs_window.png");

  w.DetailCommand(9);
  QApplication::processEvents();
  ASSERT_TRUE(w.DetailFrame()->isVisible());
  EXPECT_EQ(w.DetailCaption()->text(), "Detroit vs Boston");
  ASSERT_EQ(w.PlayoffBoxList()->count(), 3);
  EXPECT_TRUE(w.PlayoffBoxList()->item(1)->text().startsWith("Oct 4 Detroit 5 Boston 3"));
  EXPECT_TRUE(w.MonthList(7)->isVisible());
  EXPECT_FALSE(w.MonthList(8)->isVisible());
  EXPECT_EQ(w.DayNightList(1)->count(), 2);
  // The frame lies inside the window.
  const QRect frame = w.DetailFrame()->geometry();
  EXPECT_LE(frame.right(), w.width());
  EXPECT_GE(frame.top(), 0);
  Grab(w, "playoffs_window_detail.png");

  // A month chosen in a row is stored for that game of the series.
  w.MonthList(2)->setCurrentIndex(10);
  emit w.MonthList(2)->activated(10);
  EXPECT_EQ(r.PlayoffGameMonth[U(PlayoffGameEntry(9, 2))], 11);

  // "E&xit" first hides the frame, then the window.
  w.ExitCommand();
  EXPECT_FALSE(w.DetailFrame()->isVisible());
  EXPECT_TRUE(w.isVisible());
  w.ExitCommand();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(PlayoffsWindowTest, TheSeriesFormatsWindow) {
  LoadLeagueRules(p);
  PlayoffFormatWindow w(p);
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle(), "Playoff Series Formats");
  EXPECT_EQ(w.DaysOffList()->currentText(), "2 Days");
  EXPECT_EQ(w.TravelDaysList()->currentText(), "1 Days");
  EXPECT_EQ(w.RosterLimitList()->currentText(), "25 players");
  EXPECT_EQ(w.FormatList(1)->currentText(), "2-2-1");
  EXPECT_EQ(w.FormatList(3)->count(), 2);
  EXPECT_FALSE(w.FormatList(0)->isEnabled());  // a series has a win
  Grab(w, "playoff_format_window.png");
  w.TravelDaysList()->setCurrentIndex(3);
  emit w.TravelDaysList()->activated(3);
  EXPECT_EQ(r.TravelDaysOff, 3);
  w.OkCommand();
  EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace bb
