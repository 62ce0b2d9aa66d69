// The box search from the main menu's Games > Box Search on a fixture league with
// played games: the lists, a refused empty search, a search, a heading sort,
// View/Print, a box score from a row, Clear Filter, and the qualification choice
// stored at Exit. With BB_SCREENSHOT_DIR set the window is saved.
#include "reports/box_search/box_search_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/game/box_score_record.h"
#include "records/game/game_result_record.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "program/report_state.h"
#include "reports/report_viewer_window.h"
#include "roster/draft/draft_menu_open.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"
#include "support/fixture_league.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"
#include "reports/game_log/played_fixture_games.h"

namespace bb {
namespace {

class BoxSearchWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeagueOf(p, {1, 2, 3});
    t.SaveSettingsForThisLeague();
    roster = test::FirstTenOfTeams(p);
    for (int g = 1; g <= 12; ++g) test::PlayFixtureGame(t, roster, 6, g);
  }
  void Look(ZTBOXSEARCH* w, test::RecordingReportPresenter* shown);
  test::TestProgram t;
  Program& p = t.p();
  test::FixtureRosters roster;
};

void BoxSearchWindowTest::Look(ZTBOXSEARCH* w, test::RecordingReportPresenter* shown) {
  EXPECT_EQ(w->windowTitle(), "Varnix! PC Baseball Box Search");
  // "Any Team", the two leagues and the three teams.
  EXPECT_EQ(w->TeamList()->count(), 6);
  EXPECT_EQ(w->OpponentList()->itemText(0), "Any Opponent");
  EXPECT_EQ(w->QualifierOption()->checkedId(), 0);  // the stored 7 reads as 0
  EXPECT_EQ(w->MinimumGameLengthList()->currentIndex(), -1);
  EXPECT_TRUE(w->RegularCheck()->isChecked());

  t.prompts().ExpectMessage("You Must Select At Least One Search Item!");
  w->SearchButton()->click();

  w->BattingBox(kBatHR)->setText("1");
  w->SearchButton()->click();
  const BoxSearchResult& r = w->Result();
  ASSERT_EQ(r.outcome, BoxSearchResult::Outcome::Done);
  EXPECT_GT(r.matches, 5);
  EXPECT_EQ(w->StatusText()->text().toStdString(), std::to_string(r.matches) + " Matches Found");
  EXPECT_EQ(w->GridView()->model()->rowCount(), r.matches + 1);
  EXPECT_TRUE(w->GridView()->isEnabled());
  test::SaveScreenshot(w, "box_search.png");

  w->HeadingClicked(2);  // players by name, descending
  for (int row = 2; row < w->Result().grid.Rows(); ++row)
    EXPECT_GE(w->Result().grid.Cell(row - 1, 2), w->Result().grid.Cell(row, 2));
  QApplication::processEvents();
  test::SaveScreenshot(w, "box_search_sorted.png");

  w->PrintButton()->click();
  ASSERT_EQ(shown->presented.size(), 1u);
  EXPECT_EQ(shown->presented[0].kind, "DATABASE");
  EXPECT_EQ(shown->presented[0].text.rfind("Date   Player", 0), 0u);

  // The ONE mode chosen, then a box score: coming back takes the stored choice.
  w->QualifierOption()->button(1)->setChecked(true);
  const int game = BoxSearchGameOfRow(w->Result().grid, 1);
  w->RowClicked(1);
  ASSERT_EQ(shown->presented.size(), 2u);
  EXPECT_EQ(shown->presented[1].kind, "BOX");
  EXPECT_NE(shown->presented[1].text.find("Game " + std::to_string(game) + " box"), std::string::npos);
  EXPECT_EQ(w->QualifierOption()->checkedId(), 0);
  const int beeps = t.prompts().Beeps();
  w->RowClicked(0);
  EXPECT_EQ(t.prompts().Beeps(), beeps + 1);

  // Game search: the visitors' runs.
  w->TeamBox(0, kTeamR)->setText("5");
  w->InjuryCheck()->setChecked(false);
  w->SearchButton()->click();
  EXPECT_TRUE(w->Result().gameLayout);
  EXPECT_EQ(w->Result().header.Cell(0, 4), "Details");
  EXPECT_EQ(w->Result().matches, 2);  // games 5 and 11
  QApplication::processEvents();
  test::SaveScreenshot(w, "box_search_games.png");

  w->FirstText()->setText("Sam");
  w->ClearButton()->click();
  EXPECT_TRUE(w->TeamBox(0, kTeamR)->text().isEmpty());
  EXPECT_TRUE(w->BattingBox(kBatHR)->text().isEmpty());
  EXPECT_EQ(w->FirstText()->text(), "Sam");
  EXPECT_EQ(w->MinimumGameLengthList()->currentIndex(), 0);
  EXPECT_EQ(w->Result().matches, 2);  // the rows stay

  w->QualifierOption()->button(1)->setChecked(true);
  w->ExitButton()->click();
}

TEST_F(BoxSearchWindowTest, FromTheMainMenu) {
  auto* shown = test::RecordReports(p);
  p.settings->record.Set(setting::BoxSearchQualifierMode, 7);
  EXPECT_TRUE(test::OpenFromMainMenu<ZTBOXSEARCH>(p, MenuCommand::BoxSearch, [&](ZTBOXSEARCH* w) {
    Look(w, shown);
    if (w->isVisible()) w->hide();
  }));
  EXPECT_EQ(p.settings->record.Get(setting::BoxSearchQualifierMode), 1);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// The viewer itself, for the box score a row opens.
TEST_F(BoxSearchWindowTest, ABoxScoreAndThePrintedGridInTheViewer) {
  std::vector<std::string> kinds;
  p.SetReportOutput(std::make_unique<WindowReportPresenter>(nullptr, [](const QUrl&) { return true; },
                                                            [&](ZTSTATREPORT& v) {
    v.show();
    QApplication::processEvents();
    kinds.push_back(p.reports->ReportKind);
    EXPECT_LE(v.frameGeometry().width(), 1280);
    EXPECT_LE(v.frameGeometry().height(), 800);
    test::SaveScreenshot(&v, "box_search_box_score.png");
    v.HideStatReport();
  }));
  EXPECT_TRUE(test::OpenFromMainMenu<ZTBOXSEARCH>(p, MenuCommand::BoxSearch, [&](ZTBOXSEARCH* w) {
    w->ViewList()->setCurrentIndex(1);
    w->BattingBox(kBatAB)->setText("4");
    w->SearchButton()->click();
    EXPECT_EQ(w->Result().grid.Columns(), 17);
    w->RowClicked(3);
    // The close box keeps the stored qualification choice as it was.
    w->QualifierOption()->button(1)->setChecked(true);
    w->close();
  }));
  EXPECT_EQ(kinds, (std::vector<std::string>{"BOX"}));
  EXPECT_EQ(p.settings->record.Get(setting::BoxSearchQualifierMode), 0);
}

}  // namespace
}  // namespace bb
