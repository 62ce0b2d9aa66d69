// The encyclopedia window and its add window, opened as a person opens them and
// driven through their controls: the seasons list and what a click in it sets, the
// tab's controls, the choice of encyclopedia, the filter kept on Exit, what a second
// showing takes up, and seasons added from a league folder through the Tools menu.
#include "history/encyclopedia_window.h"

#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QScrollBar>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "history/encyclopedia/encyclopedia_frame.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/files/text_file.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "store/encyclopedia/encyclopedia.h"
#include "store/league/data_folders.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "support/encyclopedia_seasons.h"
#include "support/modal_window_steps.h"
#include "support/test_program.h"
#include "support/yes_prompter.h"

namespace bb {
namespace {

using test::ChildNamed;

// Runs `steps` on the modal window named `name` once it is the active one (a window
// opened over another modal one is told apart by its name).
void WhenNamedShown(const QString& name, std::function<void(QWidget&)> steps, int tries = 0) {
  QTimer::singleShot(20, [name, steps, tries] {
    QWidget* w = QApplication::activeModalWidget();
    if (w == nullptr || w->objectName() != name) {
      if (tries < 200) WhenNamedShown(name, steps, tries + 1);
      else ADD_FAILURE() << "the window " << name.toStdString() << " did not open";
      return;
    }
    steps(*w);
  });
}

// Closes the window when the steps end, however they end.
struct CloseAtEnd {
  QWidget& w;
  ~CloseAtEnd() { w.close(); }
};

std::string label(QWidget& w) { return w.findChild<QLabel*>("RecordsFoundLabel")->text().toStdString(); }

std::vector<std::string> Items(QComboBox* c) {
  std::vector<std::string> out;
  for (int i = 0; i < c->count(); ++i) out.push_back(c->itemText(i).toStdString());
  return out;
}

// What the seasons list shows: its chosen entry, or its short text when none is.
std::string Shown(QComboBox* c) {
  return (c->currentIndex() < 0 ? c->placeholderText() : c->currentText()).toStdString();
}

class EncyclopediaWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto yes = std::make_unique<test::YesPrompter>();
    prompts = yes.get();
    t.SetPrompter(std::move(yes));
    Program& p = t.p();
    // Settings as a program that has run before keeps them (a league's rules loaded
    // later then leave them as they are).
    t.SaveSettingsForThisLeague();
    // The tip was shown in this edition already.
    p.settings->record.Set(setting::EncTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
    test::ChooseEncyclopedia(p, "Classic", 1);
    p.settings->record.Set(setting::EncyclopediaNames, 1, "Second");
    SaveSetupFile(p);
    test::WriteSeasons(*CurrentEncyclopedia(p), {test::SeasonRecord({"Al", "One", 1950, 27, 1, 300}),
                                                  test::SeasonRecord({"Bo", "Two", 1950, 28, 2, 200}),
                                                  test::SeasonRecord({"Cy", "Three", 1952, 29, 1, 100})});
  }
  // Opens the window over `owner` (which keeps it between showings) and runs `steps`
  // on it; the steps close it.
  void Open(const std::function<void(QWidget&)>& steps) {
    WhenNamedShown("ZTENCYCLOPEDIA", steps);
    OpenEncyclopediaWindow(t.p(), &owner);
  }

  test::TestProgram t;
  test::YesPrompter* prompts = nullptr;
  QWidget owner;
};

TEST_F(EncyclopediaWindowTest, TheSeasonsListItsClicksAndTheTabsControls) {
  Open([](QWidget& w) {
    auto* seasons = ChildNamed<QComboBox>(&w, "SeasonsIncludedList");
    auto* stats = ChildNamed<QComboBox>(&w, "Zlist");
    auto* tabs = ChildNamed<QTabWidget>(&w, "EncTab");
    auto* first = ChildNamed<QLineEdit>(&w, "FirstYearText");
    auto* last = ChildNamed<QLineEdit>(&w, "LastYearText");
    EXPECT_EQ(Items(seasons), (std::vector<std::string>{"1950 (Players-2)", "1952 (Players-1)", "Seasons: All 2"}));
    EXPECT_EQ(Shown(seasons), "Seasons:2");
    EXPECT_TRUE(seasons->isEnabled());

    // A year entry puts its text in both year boxes; on the team tab the statistics
    // become the replay's and the last-name box goes.
    tabs->setCurrentIndex(1);
    EXPECT_EQ(ChildNamed<QLabel>(&w, "Label2")->text(), "Team Name");
    EXPECT_TRUE(ChildNamed<QLineEdit>(&w, "LastText")->isHidden());
    EXPECT_FALSE(ChildNamed<QComboBox>(&w, "SeasonCareerList")->isEnabled());
    stats->setCurrentIndex(0);
    seasons->setCurrentIndex(1);
    emit seasons->activated(1);
    EXPECT_EQ(first->text(), "1952 (Players-1)");
    EXPECT_EQ(last->text(), "1952 (Players-1)");
    EXPECT_EQ(stats->currentIndex(), 1);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_FALSE(ChildNamed<QPushButton>(&w, "CsvCommand")->isEnabled());

    // On the player tab the statistics stay as chosen; the summary empties the years.
    tabs->setCurrentIndex(0);
    stats->setCurrentIndex(2);
    seasons->setCurrentIndex(2);
    emit seasons->activated(2);
    EXPECT_EQ(first->text(), "");
    EXPECT_EQ(last->text(), "");
    EXPECT_EQ(stats->currentIndex(), 2);
    EXPECT_EQ(ChildNamed<QLabel>(&w, "Label2")->text(), "First Name");
    EXPECT_FALSE(ChildNamed<QLineEdit>(&w, "LastText")->isHidden());

    // Careers: the list holds only "------", disabled.
    auto* career = ChildNamed<QComboBox>(&w, "SeasonCareerList");
    career->setCurrentIndex(1);
    emit career->activated(1);
    EXPECT_EQ(Items(seasons), (std::vector<std::string>{"------"}));
    EXPECT_EQ(Shown(seasons), "------");
    EXPECT_FALSE(seasons->isEnabled());
    EXPECT_FALSE(first->isEnabled());
    career->setCurrentIndex(0);
    emit career->activated(0);
    EXPECT_EQ(Shown(seasons), "Seasons:2");

    // CSV on a record tab only beeps.
    tabs->setCurrentIndex(2);
    ChildNamed<QPushButton>(&w, "CsvCommand")->setEnabled(true);
    ChildNamed<QPushButton>(&w, "CsvCommand")->click();
    ChildNamed<QPushButton>(&w, "Command1")->click();
  });
  EXPECT_EQ(prompts->Beeps(), 1);
}

// Refresh on the Player-Stats tab lists the seasons that pass the filter, with the
// totals row and the count; a year chosen in the seasons list narrows it.
TEST_F(EncyclopediaWindowTest, RefreshListsThePlayerSeasons) {
  Program& p = t.p();
  BuildStatCategoryNames(p);
  Open([this, &p](QWidget& w) {
    // Closed whatever the checks found, so a failed one cannot leave it open.
    const CloseAtEnd closer{w};
    auto* grid = ChildNamed<QTableView>(&w, "Grid");
    auto* model = static_cast<TextGridModel*>(grid->model());
    ChildNamed<QComboBox>(&w, "Zlist")->setCurrentIndex(1);  // the seasons' figures are replay figures
    const int busyBefore = prompts->BusyTimes();
    ChildNamed<QPushButton>(&w, "Command2")->click();
    // The busy pointer was up during the display and is down after it.
    EXPECT_GT(prompts->BusyTimes(), busyBefore);
    EXPECT_FALSE(prompts->Busy());
    const TextGrid& g = model->Grid();
    ASSERT_EQ(g.Rows(), 5) << label(w);  // heading, three seasons, TOT
    // The year stands at the right, the position (column 3) at the left.
    auto right = [model](int row, int column) {
      return (model->data(model->index(row, column), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight) != 0;
    };
    EXPECT_TRUE(right(1, 2));
    EXPECT_FALSE(right(1, 3));
    EXPECT_EQ(g.Cell(1, 0), "One,Al");
    EXPECT_EQ(g.Cell(3, 2), "1952");
    EXPECT_EQ(g.Cell(4, 2), "TOT");
    EXPECT_EQ(g.Cell(4, 6), "600");
    auto* label = ChildNamed<QLabel>(&w, "RecordsFoundLabel");
    EXPECT_EQ(label->text().toStdString(), " 3 Records Found. ");
    EXPECT_TRUE(ChildNamed<QPushButton>(&w, "CsvCommand")->isEnabled());
    // View/Print writes the grid as the report file.
    ChildNamed<QPushButton>(&w, "Command3")->click();
    const std::vector<std::string> report = ReadLines(p.LeagueFile("VPC.txt"));
    ASSERT_GE(report.size(), 7u);
    EXPECT_EQ(report[0], "Replay Stats");
    EXPECT_EQ(report[3].rfind("One,Al", 0), 0u);
    auto* seasons = ChildNamed<QComboBox>(&w, "SeasonsIncludedList");
    seasons->setCurrentIndex(1);
    emit seasons->activated(1);
    ASSERT_EQ(model->Grid().Rows(), 2);
    EXPECT_EQ(model->Grid().Cell(1, 0), "Three,Cy");
    EXPECT_EQ(label->text().toStdString(), " 1 Records Found. ");
    // A minimum typed into its box takes part.
    ChildNamed<QPushButton>(&w, "Command4")->click();
    ChildNamed<QLineEdit>(&w, "ABText")->setText("250");
    ChildNamed<QPushButton>(&w, "Command2")->click();
    ASSERT_EQ(model->Grid().Rows(), 2);
    EXPECT_EQ(model->Grid().Cell(1, 0), "One,Al");
  });
}

// Before a tab has shown anything its grid is empty and no text tells of unfinished
// work; View/Print then tells the person to search first and writes no report.
TEST_F(EncyclopediaWindowTest, BeforeAnySearchTheGridsAreEmpty) {
  Program& p = t.p();
  Open([&p](QWidget& w) {
    const CloseAtEnd closer{w};
    auto noUnfinishedText = [&w] {
      for (const QLabel* l : w.findChildren<QLabel*>())
        EXPECT_FALSE(l->text().contains("not built", Qt::CaseInsensitive)) << l->objectName().toStdString();
    };
    auto rows = [&w](const char* grid) {
      return static_cast<TextGridModel*>(ChildNamed<QTableView>(&w, grid)->model())->Grid().Rows();
    };
    noUnfinishedText();
    EXPECT_EQ(rows("Grid"), 0);
    auto* records = ChildNamed<QLabel>(&w, "RecordsFoundLabel");
    EXPECT_TRUE(records->isHidden());
    ChildNamed<QPushButton>(&w, "Command3")->click();
    EXPECT_FALSE(records->isHidden());
    EXPECT_EQ(records->text().toStdString(), " Press Refresh To Search The Encyclopedia. ");
    EXPECT_FALSE(FileExists(p.LeagueFile("VPC.txt")));
    // With Combo Search checked before the first Refresh, the Team-Stats tab shows
    // nothing either, and says the same on View/Print.
    ChildNamed<QCheckBox>(&w, "ComboSearchCheck")->setChecked(true);
    records->clear();
    ChildNamed<QTabWidget>(&w, "EncTab")->setCurrentIndex(1);
    EXPECT_EQ(rows("TeamGrid"), 0);
    ChildNamed<QPushButton>(&w, "Command3")->click();
    EXPECT_EQ(records->text().toStdString(), " Press Refresh To Search The Encyclopedia. ");
    EXPECT_FALSE(FileExists(p.LeagueFile("VPC.txt")));
    noUnfinishedText();
    // Refresh then lists the seasons and tells how many it found.
    ChildNamed<QCheckBox>(&w, "ComboSearchCheck")->setChecked(false);
    ChildNamed<QComboBox>(&w, "Zlist")->setCurrentIndex(1);  // the seasons' figures are replay figures
    ChildNamed<QTabWidget>(&w, "EncTab")->setCurrentIndex(0);
    ChildNamed<QPushButton>(&w, "Command2")->click();
    EXPECT_GT(rows("Grid"), 1);
    EXPECT_NE(records->text().toStdString().find("Records Found"), std::string::npos);
    noUnfinishedText();
  });
}

// The Player-Records tab builds its record book when clicked; View/Print writes the
// three grids as the report.
TEST_F(EncyclopediaWindowTest, PlayerRecordsTabShowsTheRecordBook) {
  Program& p = t.p();
  Open([&p](QWidget& w) {
    const CloseAtEnd closer{w};
    ChildNamed<QComboBox>(&w, "Zlist")->setCurrentIndex(1);
    ChildNamed<QComboBox>(&w, "MaxRecordList")->setCurrentIndex(1);  // two a list
    ChildNamed<QTabWidget>(&w, "EncTab")->setCurrentIndex(2);
    QTableView* view = ChildNamed<QTableView>(&w, "RecordGrid0");
    auto* batting = static_cast<TextGridModel*>(view->model());
    const TextGrid& g = batting->Grid();
    // The heading reads white on black, and once the page is laid out the columns fit
    // the grid's width (they were fitted while the page had not shown yet).
    QApplication::processEvents();
    const QModelIndex heading = batting->index(0, 1);
    EXPECT_EQ(batting->data(heading, Qt::ForegroundRole).value<QColor>(), QColor(255, 255, 255));
    EXPECT_EQ(batting->data(heading, Qt::BackgroundRole).value<QColor>(), QColor(0, 0, 0));
    // The year column ends inside the view (the fitting fills the room to the pixel).
    EXPECT_LE(view->horizontalScrollBar()->maximum(), 1);
    EXPECT_GE(view->columnWidth(3), view->fontMetrics().horizontalAdvance("1950"));
    ASSERT_GE(g.Rows(), 4);
    EXPECT_EQ(g.Cell(0, 1), "Player Batting");
    EXPECT_EQ(g.Cell(1, 1), "Hits " + std::string(99, '-'));
    EXPECT_EQ(g.Cell(2, 0), "75");
    EXPECT_EQ(g.Cell(2, 1), "Al One");
    EXPECT_EQ(g.Cell(3, 0), "49");
    EXPECT_EQ(g.Cell(4, 0), "");  // two entries, then the gap before the next category
    EXPECT_TRUE(ChildNamed<QLabel>(&w, "RecordsFoundLabel")->isHidden());
    ChildNamed<QPushButton>(&w, "Command3")->click();
    const std::vector<std::string> report = ReadLines(p.LeagueFile("VPC.txt"));
    ASSERT_GE(report.size(), 4u);
    EXPECT_EQ(report[0], "Replay Records");
    EXPECT_EQ(report[4].rfind("    75 Al One", 0), 0u);
  });
}

// The Team-Stats tab lists the team seasons (the replay's, "Real" switched), the
// figures at the right; View/Print writes the list.
TEST_F(EncyclopediaWindowTest, TeamStatsTabListsTheTeamSeasons) {
  Program& p = t.p();
  TeamRecord boston = test::TeamSeasonRecord("Boston", "BOS", 1950, 90, 64);
  boston.TeamBattingLines[static_cast<std::size_t>(TeamLineIndex(2, 2))].AtBats = 5400;
  boston.TeamBattingLines[static_cast<std::size_t>(TeamLineIndex(2, 2))].BaseHits = 1500;
  TeamRecord chicago = test::TeamSeasonRecord("Chicago", "CHI", 1951, 70, 84);
  chicago.TeamBattingLines[static_cast<std::size_t>(TeamLineIndex(1, 2))].AtBats = 5000;
  test::WriteTeamSeasons(*CurrentEncyclopedia(p), {chicago, boston, test::TeamSeasonRecord("Idle", "IDL", 1950, 0, 0)});
  Open([&p](QWidget& w) {
    const CloseAtEnd closer{w};
    ChildNamed<QComboBox>(&w, "Zlist")->setCurrentIndex(0);
    ChildNamed<QComboBox>(&w, "ReportList")->setCurrentIndex(0);
    ChildNamed<QTabWidget>(&w, "EncTab")->setCurrentIndex(1);
    QTableView* view = ChildNamed<QTableView>(&w, "TeamGrid");
    auto* model = static_cast<TextGridModel*>(view->model());
    const TextGrid& g = model->Grid();
    ASSERT_EQ(g.Rows(), 4);  // heading, two seasons, TOT
    EXPECT_EQ(g.Cell(0, 1), "Batting");
    EXPECT_EQ(g.Cell(1, 1), "Boston");
    EXPECT_EQ(g.Cell(2, 1), "Chicago");
    EXPECT_EQ(g.Cell(3, 2), "TOT");
    EXPECT_EQ(label(w), " 2 Records Found ");
    EXPECT_EQ(ChildNamed<QComboBox>(&w, "Zlist")->currentIndex(), 1);
    EXPECT_EQ(model->data(model->index(1, 6), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_FALSE(model->data(model->index(1, 1), Qt::TextAlignmentRole).isValid());
    ChildNamed<QPushButton>(&w, "Command3")->click();
    const std::vector<std::string> report = ReadLines(p.LeagueFile("VPC.txt"));
    ASSERT_GE(report.size(), 4u);
    EXPECT_EQ(report[0].rfind("     Batting", 0), 0u);
    EXPECT_EQ(report[1].rfind("1950 Boston", 0), 0u);
    // A filter narrows the list on Refresh.
    ChildNamed<QLineEdit>(&w, "FirstText")->setText("chi");
    ChildNamed<QPushButton>(&w, "Command2")->click();
    ASSERT_EQ(model->Grid().Rows(), 2);
    EXPECT_EQ(model->Grid().Cell(1, 1), "Chicago");
  });
}

// The Team-Records tab builds the team record book over the replay team seasons;
// "Career" on Player-Stats rebuilds the stale career file and lists the careers; the
// Career-Leaders tab ranks them. View/Print writes each as the report.
TEST_F(EncyclopediaWindowTest, TeamRecordsCareersAndCareerLeaders) {
  Program& p = t.p();
  BuildStatLabels(p);
  BuildStatCategoryNames(p);
  BuildReportCategoryNames(p);
  Bytes teams;
  for (const auto& [city, hits] : {std::pair<const char*, int>{"Boston", 1400}, {"Chicago", 1300}}) {
    TeamRecord r;
    r.TeamCity = city;
    r.TeamAbbreviation = "BOS";
    r.TeamSeasonYear = 1950;
    r.TeamInUse = 1;
    r.ReplayWins = r.ReplayLosses = 77;
    r.TeamBattingLines[static_cast<std::size_t>(TeamLineIndex(2, kReplayKind))].AtBats = 5000;
    r.TeamBattingLines[static_cast<std::size_t>(TeamLineIndex(2, kReplayKind))].BaseHits = static_cast<std::int16_t>(hits);
    const Bytes b = EncodeTeamRecord(r);
    teams.insert(teams.end(), b.begin(), b.end());
  }
  WriteWholeFile(CurrentEncyclopedia(p)->TeamFile(), teams);
  Open([&p](QWidget& w) {
    struct Closer {
      QWidget& w;
      ~Closer() { w.close(); }
    } closer{w};
    auto grid = [&w](const char* name) -> const TextGrid& {
      return static_cast<TextGridModel*>(ChildNamed<QTableView>(&w, name)->model())->Grid();
    };
    auto* tabs = ChildNamed<QTabWidget>(&w, "EncTab");
    ChildNamed<QComboBox>(&w, "Zlist")->setCurrentIndex(0);
    ChildNamed<QComboBox>(&w, "MaxRecordList")->setCurrentIndex(1);  // two a list
    tabs->setCurrentIndex(3);
    const TextGrid& bat = grid("RecordGrid3");
    ASSERT_GE(bat.Rows(), 4);
    EXPECT_EQ(bat.Cell(0, 1), "Team Batting");
    EXPECT_EQ(bat.Cell(1, 1), "Average " + std::string(99, '-'));
    EXPECT_EQ(bat.Cell(2, 0), ".280");
    EXPECT_EQ(bat.Cell(2, 1), "Boston");
    EXPECT_EQ(bat.Cell(3, 1), "Chicago");
    EXPECT_EQ(grid("RecordGrid4").Cell(0, 1), "Team Pitching");
    EXPECT_EQ(ChildNamed<QComboBox>(&w, "Zlist")->currentIndex(), 1);  // the book is the replay's
    EXPECT_TRUE(ChildNamed<QLabel>(&w, "RecordsFoundLabel")->isHidden());
    ChildNamed<QPushButton>(&w, "Command3")->click();
    std::vector<std::string> report = ReadLines(p.LeagueFile("VPC.txt"));
    ASSERT_GE(report.size(), 3u);
    EXPECT_EQ(report[2].rfind("  .280 Boston", 0), 0u);
    // Careers: Refresh builds the career file first, then lists the three careers.
    tabs->setCurrentIndex(0);
    auto* career = ChildNamed<QComboBox>(&w, "SeasonCareerList");
    career->setCurrentIndex(1);
    emit career->activated(1);
    ChildNamed<QPushButton>(&w, "Command2")->click();
    const TextGrid& careers = grid("Grid");
    ASSERT_EQ(careers.Rows(), 4) << label(w);
    EXPECT_EQ(careers.Cell(1, 0), "One,Al");
    EXPECT_EQ(careers.Cell(1, 5), "75");
    EXPECT_EQ(label(w), " 3 Records Found ");
    ChildNamed<QPushButton>(&w, "Command3")->click();
    report = ReadLines(p.LeagueFile("VPC.txt"));
    ASSERT_GE(report.size(), 4u);
    EXPECT_EQ(report[3].rfind("One,Al", 0), 0u);
    // The career leaders over the file just built.
    tabs->setCurrentIndex(4);
    const TextGrid& leaders = grid("CareerLeaderGrid1");
    ASSERT_GE(leaders.Rows(), 4);
    EXPECT_EQ(leaders.Cell(0, 1), "Player Batting");
    EXPECT_EQ(leaders.Cell(1, 1), "Hits " + std::string(99, '-'));
    EXPECT_EQ(leaders.Cell(2, 0), "75");
    EXPECT_EQ(leaders.Cell(2, 1), "Al One");
    EXPECT_EQ(leaders.Cell(3, 1), "Bo Two");
    ChildNamed<QPushButton>(&w, "Command3")->click();
    report = ReadLines(p.LeagueFile("VPC.txt"));
    ASSERT_GE(report.size(), 5u);
    EXPECT_EQ(report[0], "Replay Stats");
    EXPECT_EQ(report[4], "     75 Al One" + std::string(17, ' '));
  });
}

// An empty encyclopedia shows "None", and a click on it changes nothing.
TEST_F(EncyclopediaWindowTest, AnEmptyEncyclopediaShowsNone) {
  test::ChooseEncyclopedia(t.p(), "Second", 2);
  Open([](QWidget& w) {
    auto* seasons = ChildNamed<QComboBox>(&w, "SeasonsIncludedList");
    EXPECT_EQ(Items(seasons), (std::vector<std::string>{"None"}));
    EXPECT_EQ(Shown(seasons), "None");
    auto* first = ChildNamed<QLineEdit>(&w, "FirstYearText");
    first->setText("1950");
    emit seasons->activated(0);
    EXPECT_EQ(first->text(), "1950");
    ChildNamed<QPushButton>(&w, "Command1")->click();
  });
}

// Choosing an encyclopedia makes it the current one and the league's, renames the two
// menu entries and recounts the seasons; Exit keeps the filter in the settings; the
// next showing takes up what changed while the window was hidden.
TEST_F(EncyclopediaWindowTest, TheChoiceTheKeptFilterAndTheNextShowing) {
  Program& p = t.p();
  Open([&p](QWidget& w) {
    auto* list = ChildNamed<QComboBox>(&w, "EncyclopediaList");
    ASSERT_EQ(list->count(), kEncyclopediaSlots);
    EXPECT_EQ(list->currentText(), "Classic");
    EXPECT_EQ(list->itemText(1), "Second");
    list->setCurrentIndex(1);
    emit list->activated(1);
    EXPECT_EQ(p.settings->record.Get(setting::CurrentEncyclopedia), 2);
    EXPECT_EQ(p.rules->LeagueRules.LeagueEncyclopediaNumber, 2);
    EXPECT_EQ(ChildNamed<QAction>(&w, "RebuildCareerMenu")->text().toStdString(), "Rebuild Career Encyclopedia For 'Second'");
    EXPECT_EQ(ChildNamed<QAction>(&w, "DeleteEntireYearMenu")->text().toStdString(), "Select A Year To Delete From 'Second'");
    EXPECT_EQ(Shown(ChildNamed<QComboBox>(&w, "SeasonsIncludedList")), "None");
    list->setCurrentIndex(0);
    emit list->activated(0);
    EXPECT_EQ(Shown(ChildNamed<QComboBox>(&w, "SeasonsIncludedList")), "Seasons:2");
    ChildNamed<QLineEdit>(&w, "LastText")->setText("  Three ");
    ChildNamed<QLineEdit>(&w, "AbbrevText2")->setText("BOS");
    ChildNamed<QComboBox>(&w, "ReportList")->setCurrentIndex(4);
    EXPECT_FALSE(ChildNamed<QCheckBox>(&w, "OpeningCheck")->isChecked());
    ChildNamed<QPushButton>(&w, "Command1")->click();
  });
  const EncFilter kept = LoadEncFilter(p);
  EXPECT_EQ(kept.LastText, "Three");
  EXPECT_EQ(kept.AbbrevText[1], "BOS");
  EXPECT_EQ(kept.ReportList, 4);

  // While the window is hidden: a season added to the file, another name, another
  // opening screen, and a new edition's tip due.
  std::vector<PlayerRecord> seasons = {test::SeasonRecord({"Al", "One", 1950, 27, 1, 300}),
                                       test::SeasonRecord({"Bo", "Two", 1950, 28, 2, 200}),
                                       test::SeasonRecord({"Cy", "Three", 1952, 29, 1, 100}),
                                       test::SeasonRecord({"Di", "Four", 1955, 30, 3, 100})};
  test::WriteSeasons(*CurrentEncyclopedia(p), seasons);
  p.settings->record.Set(setting::EncyclopediaNames, 0, "Classics");
  const Encyclopedia before(p.folders.DataRootFolder, "Classic"), after(p.folders.DataRootFolder, "Classics");
  std::filesystem::rename(before.PlayerFile(), after.PlayerFile());
  std::filesystem::rename(before.ExtrasFile(), after.ExtrasFile());
  p.settings->record.Set(setting::StartUpScreen, 6);
  p.settings->record.Set(setting::EncTipEdition, 2000);
  QWidget* first = nullptr;
  Open([&first](QWidget& w) {
    first = &w;
    EXPECT_EQ(ChildNamed<QComboBox>(&w, "EncyclopediaList")->currentText(), "Classics");
    EXPECT_EQ(Shown(ChildNamed<QComboBox>(&w, "SeasonsIncludedList")), "Seasons:3");
    EXPECT_TRUE(ChildNamed<QCheckBox>(&w, "OpeningCheck")->isChecked());
    // What the window held when it was left is still there.
    EXPECT_EQ(ChildNamed<QLineEdit>(&w, "LastText")->text().toStdString(), "  Three ");
    ChildNamed<QPushButton>(&w, "Command1")->click();
  });
  EXPECT_EQ(p.settings->record.Get(setting::EncTipEdition), p.session.EditionYear);
  ASSERT_EQ(prompts->shown.size(), 1u);
  EXPECT_EQ(prompts->shown[0].rfind("Did You Know?: After creating an encyclopedia use Tools/Rebuild Career Encyclopedia.", 0),
            0u);
  // One window, kept by its owner.
  EXPECT_EQ(owner.findChildren<QWidget*>("ZTENCYCLOPEDIA", Qt::FindDirectChildrenOnly).size(), 1);
  EXPECT_EQ(owner.findChild<QWidget*>("ZTENCYCLOPEDIA", Qt::FindDirectChildrenOnly), first);
}

// Tools > "Add League Folders To Encyclopedia": the add window lists the season
// folders and the years present; Add Data adds the chosen folder's seasons (its
// questions answered yes) and the encyclopedia window's list counts them.
TEST_F(EncyclopediaWindowTest, SeasonsAddedThroughTheAddWindow) {
  Program& p = t.p();
  test::ChooseEncyclopedia(p, "Second", 2);
  test::SeasonFolderWriter season;
  season.folder = SeasonsFolder(p) / "ZT1961";
  season.Team(1, "BOS", 80, 74, 1961);
  season.Team(2, "NYA", 90, 64, 1961);
  for (const char* name : {"Ames", "Bell", "Cole"}) {
    const int n = season.Player(name, 1, 300);
    season.players[static_cast<std::size_t>(n - 1)].StatYear = 1961;
  }
  season.Write();
  Open([](QWidget& w) {
    WhenNamedShown("ZTENCYCLOPEDIAADD", [](QWidget& add) {
      EXPECT_EQ(ChildNamed<QLabel>(&add, "CurrentEncyclopediaLabel")->text(), "Current Encyclopedia: Second");
      auto* years = ChildNamed<QListWidget>(&add, "SeasonsIncludedList");
      ASSERT_EQ(years->count(), 1);
      EXPECT_EQ(years->item(0)->text(), "None");
      auto* folders = ChildNamed<QListWidget>(&add, "FolderList");
      const QList<QListWidgetItem*> found = folders->findItems("ZT1961", Qt::MatchExactly);
      ASSERT_EQ(found.size(), 1);
      found[0]->setSelected(true);
      ChildNamed<QPushButton>(&add, "Command1")->click();
    });
    ChildNamed<QAction>(&w, "AddDataFolder")->trigger();
    auto* seasons = ChildNamed<QComboBox>(&w, "SeasonsIncludedList");
    EXPECT_EQ(Items(seasons), (std::vector<std::string>{"1961 (Players-3, Teams-2)", "Seasons: All 1"}));
    EXPECT_EQ(Shown(seasons), "Seasons:1");
    ChildNamed<QPushButton>(&w, "Command1")->click();
  });
  const Encyclopedia e = *CurrentEncyclopedia(p);
  EXPECT_EQ(e.PlayerCount(), 3);
  EXPECT_EQ(e.TeamCount(), 2);
}

}  // namespace
}  // namespace bb
