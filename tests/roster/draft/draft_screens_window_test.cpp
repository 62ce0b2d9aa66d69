// The draft's windows opened from the main window's Draft menu: a round-by-round
// draft paused after a round, the draft order and the general managers.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableView>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

#include "app/main_menu.h"
#include "app/main_window.h"
#include "roster/draft/draft_menu_open.h"
#include "roster/draft/draft_order_window.h"
#include "roster/draft/draft_run_fixture.h"
#include "roster/draft/draft_window.h"
#include "roster/draft/general_managers_window.h"

namespace bb {
namespace {

void Grab(QWidget* w, const std::string& name) { test::SaveScreenshot(w, name); }

// Each test gets a fresh league of four teams with 60 free agents and a saved three-round draft.
// What a window changed is checked after it closes, by reading the draft log and rosters back from
// file.
class DraftScreensTest : public ::testing::Test, public test::DraftLeague {
 protected:
  void SetUp() override {
    t.SaveSettingsForThisLeague();
    test::WriteFixtureLeagueOf(p(), teams_);
    // The agents take the record numbers after the last player on file, so the teams must be
    // written first.
    firstAgent_ = test::AddFreeAgents(p(), 60);
    // Three rounds with a pause setting of 2, which is a stop after each round.
    test::SetUpDraft(p(), teams_, 3, 2);
    // Taken before any pick is made; a later snapshot would hide a drafted player who has no pick
    // behind him.
    rosters_ = test::RostersOnFile(p(), teams_);
  }
  void TearDown() override { EXPECT_TRUE(prompts().Failures().empty()) << ::testing::PrintToString(prompts().Failures()); }
  template <class W>
  bool Open(MenuCommand command, const std::function<void(W*)>& check) {
    return test::OpenFromMainMenu<W>(p(), command, check);
  }
  const std::vector<int> teams_ = {1, 2, 3, 4};
  int firstAgent_ = 0;
  std::map<int, std::set<int>> rosters_;
};

TEST_F(DraftScreensTest, ARoundByRoundDraftPausesAfterTheRound) {
  ASSERT_TRUE(Open<DraftWindow>(MenuCommand::DraftPlayers, [&](DraftWindow* w) {
    EXPECT_EQ(w->windowTitle(), "Varnix! PC Baseball Draft");
    auto* pick = w->findChild<QLabel*>("PickLabel");
    auto* team = w->findChild<QLabel*>("TeamLabel");
    auto* go = w->findChild<QPushButton*>("ContinueCommand");
    auto* draft = w->findChild<QPushButton*>("DraftCommand");
    ASSERT_TRUE(pick && team && go && draft);
    EXPECT_TRUE(w->findChild<QRadioButton*>("DraftOption2")->isChecked());
    EXPECT_TRUE(w->findChild<QRadioButton*>("PauseOption2")->isChecked());
    EXPECT_EQ(pick->text(), "Round:1");
    EXPECT_EQ(team->text(), "Town1");
    EXPECT_TRUE(go->isEnabled());
    // The Draft button is for manual drafting; the last test finds it enabled once DraftMode is 1.
    EXPECT_FALSE(draft->isEnabled());
    // Kept before the click, because the list shrinks as the round runs.
    const std::size_t shown = w->List().ShownFreeAgents.size();
    go->click();
    QApplication::processEvents();
    EXPECT_EQ(pick->text(), "Round:2");
    EXPECT_EQ(team->text(), "Town1");
    // One round over four teams takes four players off the list.
    EXPECT_EQ(w->List().ShownFreeAgents.size(), shown - 4);
    // The snapshot of the team that picked first.
    auto* snapshot = w->findChild<QComboBox*>("ViewTeamList");
    ASSERT_EQ(snapshot->count(), 4);
    // Setting the index in code does not emit Qt's activated signal, so the test emits it as a
    // user's choice would.
    snapshot->setCurrentIndex(0);
    emit snapshot->activated(0);
    EXPECT_GT(w->findChild<QListWidget*>("RosterList")->count(), 20);
    w->RowPressed(1);
    EXPECT_FALSE(w->findChild<QLabel*>("PositionLabel")->text().isEmpty());
    Grab(w, "draft_round_paused.png");
    w->findChild<QPushButton*>("ExitCommand")->click();
  }));
  // Four made picks on file, one for each team; rounds 2 and 3 must still be empty.
  EXPECT_EQ(test::CheckDraftAgrees(p(), teams_, rosters_), 4);
}

TEST_F(DraftScreensTest, TheDraftOrderWindowFillsAPickForEveryRound) {
  // The question comes up during the cell click, so its answer has to be queued before the window
  // opens.
  prompts().ExpectMessage("Fill this selection for every round?", PromptAnswer::Yes);
  ASSERT_TRUE(Open<DraftOrderWindow>(MenuCommand::ModifyDraftOrder, [&](DraftOrderWindow* w) {
    EXPECT_EQ(w->windowTitle(), "Varnix! PC Baseball Draft Order");
    auto* grid = w->findChild<QTableView*>("Grid");
    // Row 0 and column 0 are headings: rows 1 to 4 are picks and columns 1 to 3 are rounds, so
    // index (2, 1) is pick 2 of round 1.
    ASSERT_EQ(grid->model()->rowCount(), 5);
    ASSERT_EQ(grid->model()->columnCount(), 4);
    EXPECT_EQ(grid->model()->index(2, 1).data().toString(), "Town2");
    auto* teams = w->findChild<QComboBox*>("TeamList");
    teams->setCurrentIndex(3);
    emit teams->activated(3);
    w->CellClicked(2, 1);
    // The click was in round 1; finding Town4 in column 3 shows the Yes carried the choice to the
    // last round.
    EXPECT_EQ(grid->model()->index(2, 3).data().toString(), "Town4");
    Grab(w, "draft_order.png");
    w->findChild<QPushButton*>("Command1")->click();
  }));
  // Reloading replaces the values in memory, so the next check sees what was saved.
  LoadDraftLog(p());
  EXPECT_EQ(p().rules->DraftLog.State.Order(3, 2), 4);
}

TEST_F(DraftScreensTest, TheGeneralManagersWindowSavesASliderAtOnce) {
  ASSERT_TRUE(Open<GeneralManagersWindow>(MenuCommand::ModifyGeneralManagers, [&](GeneralManagersWindow* w) {
    EXPECT_EQ(w->windowTitle(), "Varnix! PC Baseball General Managers");
    auto* list = w->findChild<QListWidget*>("TeamList");
    ASSERT_EQ(list->count(), 4);
    list->setCurrentRow(2);
    EXPECT_EQ(w->findChild<QLabel*>("TeamLabel")->text(), "Town3");
    EXPECT_TRUE(w->findChild<QRadioButton*>("GMOption2")->isChecked());
    // Unlike a combo box's activated signal, a slider's valueChanged is emitted by setValue when
    // the value differs.
    w->findChild<QSlider*>("Scroll5")->setValue(8);
    w->findChild<QRadioButton*>("GMOption1")->click();
    Grab(w, "draft_general_managers.png");
    w->findChild<QPushButton*>("Command1")->click();
  }));
  LoadDraftLog(p());
  // Team 3, slider 5. The kind was 1 from the set-up, and choosing GMOption1 stores 0.
  EXPECT_EQ(p().rules->DraftLog.Picks.Priority(3, 5), 8);
  EXPECT_EQ(p().rules->DraftLog.State.ManagerKind(3), 0);
}

TEST_F(DraftScreensTest, TheRosterScreensWayInKeepsItsTeamForAManualDraft) {
  p().rules->DraftLog.State.DraftMode = 1;
  SaveDraftLog(p());
  // Team 1 has the first pick, so Town3 in the label can only come from this field.
  p().working->DraftPool.DraftingTeam = 3;
  bool seen = false;
  // Queued before the call below, which blocks while the window is open; the window's own event
  // loop then runs this.
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<DraftWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    seen = true;
    EXPECT_TRUE(w->findChild<QRadioButton*>("DraftOption1")->isChecked());
    EXPECT_EQ(w->findChild<QLabel*>("TeamLabel")->text(), "Town3");
    EXPECT_TRUE(w->findChild<QPushButton*>("DraftCommand")->isEnabled());
    // Closing the window lets the blocked call return.
    w->findChild<QPushButton*>("ExitCommand")->click();
  });
  OpenDraftWindowFromRoster(p(), nullptr);
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace bb
