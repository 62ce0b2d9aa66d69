/*
 * Drives the draft screen, the eligibility window and the bulk deletion tool as a user would, each
 * opened from the main window's Draft menu. The set-up lays 48 free agents with spread-out years,
 * ages and positions behind the teams' players, so that filters, searches and year ranges have
 * known results. Each test works the controls inside a callback that gets the open window and ends
 * by closing it. Once the window is closed, the tests look at the league's rules, draft log and
 * player table.
 */
#include "roster/draft/draft_window.h"

#include <QAction>
#include <functional>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/main_menu.h"
#include "app/main_window.h"
#include "program/rules_state.h"
#include "roster/draft/bulk_deletion_window.h"
#include "roster/draft/draft_eligibility_window.h"
#include "roster/draft/draft_fixture.h"
#include "roster/draft/draft_menu_open.h"
#include "store/league/draft_log.h"
#include "store/league/league_rules.h"
#include "support/fixture_league.h"

namespace bb {
namespace {

using test::DraftPlayer;
using test::MakeBatter;
using test::MakePitcher;

void Save(QWidget* w, const std::string& name) { test::SaveScreenshot(w, name); }

class DraftWindowTest : public ::testing::Test, public test::DraftLeague {
 protected:
  void SetUp() override {
    t.SaveSettingsForThisLeague();
    test::WriteFixtureLeague(p(), 3);
    // The pool of this league is the one laid below: its opening builds no other.
    p().rules->LeagueRules.FreeAgentPoolMarker = 153;
    SaveLeagueRules(p());
    // Free agents after the teams' players: batters at every position, starters, relievers.
    const std::filesystem::path file = p().LeagueFile(kPlayerFileName);
    // Record numbers start at 1, so the first free one is the count plus one.
    const int first = static_cast<int>(PlayerRecordCount(file)) + 1;
    const char* names[] = {"Abbott", "Barnes", "Castro", "Dalton", "Ellis", "Fuentes", "Garvey", "Hughes",
                           "Ingram", "Jansen", "Kirby", "Lowell", "Mercer", "Nolan", "Owens", "Porter"};
    for (int k = 0; k < 48; ++k) {
      // The 16 names are used three times, as Abbott, Abbott1 and Abbott2, so no two last names
      // are the same.
      PlayerRecord r = DraftPlayer(first + k, 99, std::string(names[k % 16]) + (k >= 16 ? std::to_string(k / 16) : ""),
                                   k % 2 ? "Sam" : "Lou");
      r.Age = static_cast<std::uint8_t>(22 + k % 14);
      r.StatYear = static_cast<std::int16_t>(1975 + k % 20);
      r.Bats = "LRS"[k % 3];
      r.OriginalTeam = k % 4 ? "CHA" : "BOS";
      r.OriginalTeamMarker = 99;
      // Every third agent is a pitcher: 16 pitchers and 32 batters. Odd k gives a starter; even k
      // has 0 for the third argument and gives a reliever.
      if (k % 3 == 2) {
        MakePitcher(r, 20 + k, k % 2 ? 20 + k / 2 : 0, 300 + 9 * k, 40 + k, 400 + 10 * k);
        BlockLine(r.SplitPitchingLines, 2, kRealKind).BaseHits = static_cast<std::int16_t>(100 + 3 * k);
        BlockLine(r.SplitPitchingLines, 2, kRealKind).Strikeouts = static_cast<std::int16_t>(80 + 2 * k);
        BlockLine(r.SplitPitchingLines, 2, kRealKind).BasesOnBalls = static_cast<std::int16_t>(30 + k);
      } else {
        // Positions run from 2 to 9 and the range index from 1 to 8, one less than the position: k
        // = 0 is position 2 with index 1.
        MakeBatter(r, 2 + k % 8, 80 + k, 250 + 6 * k, 60 + 2 * k, 20 + k);
        r.FieldingRange[static_cast<std::size_t>(1 + k % 8)] = static_cast<std::uint8_t>(3 + k % 7);
      }
      WritePlayerRecordTo(file, r);
    }
  }
  void TearDown() override { EXPECT_TRUE(prompts().Failures().empty()); }
  template <class W>
  bool FromMenu(MenuCommand command, const std::function<void(W*)>& check) {
    return test::OpenFromMainMenu<W>(p(), command, check);
  }
};

TEST_F(DraftWindowTest, TheDraftScreenListsFreeAgentsInEachViewFromTheDraftMenu) {
  ASSERT_TRUE(FromMenu<DraftWindow>(MenuCommand::DraftPlayers, [&](DraftWindow* w) {
    EXPECT_EQ(w->objectName(), "ZTDRAFT");
    auto* players = w->findChild<QComboBox*>("PlayerList");
    auto* display = w->findChild<QComboBox*>("DisplayList");
    auto* grid = w->findChild<QTableView*>("AgentGrid");
    ASSERT_TRUE(players && display && grid);
    // Before any filter is chosen, all 48 agents laid by the set-up are listed.
    EXPECT_EQ(w->List().ShownFreeAgents.size(), 48u);
    // Each view with a filter narrowed, the first row chosen for the "Player" frame.
    const std::pair<int, int> views[] = {{0, 1}, {1, 2}, {2, 13}};
    const char* files[] = {"draft_batting.png", "draft_pitching.png", "draft_general.png"};
    for (int k = 0; k < 3; ++k) {
      // In each pair the second number is the player filter and the first is the view; {2, 13} is
      // the general view with filter 13.
      players->setCurrentIndex(views[k].second);
      // Qt emits activated for a user's choice and not for setCurrentIndex, so the test sends it
      // for both lists.
      emit players->activated(views[k].second);
      display->setCurrentIndex(views[k].first);
      emit display->activated(views[k].first);
      QApplication::processEvents();
      // Row 0 is the heading, so a player can be pressed in row 1 only if there are at least two
      // rows.
      ASSERT_GT(grid->model()->rowCount(), 1);
      // Fewer than 48 proves that the filter took effect in this view.
      EXPECT_LT(static_cast<int>(w->List().ShownFreeAgents.size()), 48);
      w->RowPressed(1);
      EXPECT_FALSE(w->findChild<QLabel*>("PositionLabel")->text().isEmpty());
      EXPECT_EQ(w->findChild<QLabel*>("NotAllPlayersDisplayedLabel")->text().toStdString(),
                " " + std::to_string(w->List().ShownFreeAgents.size()) + " Free Agents Found. ");
      Save(w, files[k]);
    }
    // The last pass of the loop chose view 2.
    EXPECT_EQ(p().rules->DraftLog.State.DraftDisplayView, 2);
    // A name search narrows it further.
    w->findChild<QLineEdit*>("SearchText")->setText("ab");
    QApplication::processEvents();
    // At most three agents can match: Abbott, Abbott1 and Abbott2 are the only names with "ab" in
    // them.
    EXPECT_LE(w->List().ShownFreeAgents.size(), 3u);
    w->findChild<QPushButton*>("ExitCommand")->click();
  }));
  // The filter choice was saved with the draft state.
  p().rules->DraftLog.State.DraftPlayerFilter = 0;
  // The filter in memory was just set to 0, so the 13 can come only from the file.
  LoadDraftLog(p());
  EXPECT_EQ(p().rules->DraftLog.State.DraftPlayerFilter, 13);
}

TEST_F(DraftWindowTest, TheEligibilityWindowSavesTheRangesItPutRight) {
  ASSERT_TRUE(FromMenu<DraftEligibilityWindow>(MenuCommand::DraftEligibilityRules, [&](DraftEligibilityWindow* w) {
    EXPECT_EQ(w->windowTitle(), "Set Player Draft Eligibility");
    EXPECT_EQ(w->findChild<QLineEdit*>("AgeMaxText")->text(), "99");
    // The minimum is set above the maximum on purpose, to see what the window makes of a crossed
    // range.
    w->findChild<QLineEdit*>("PaMinText")->setText("50");
    w->findChild<QLineEdit*>("PaMaxText")->setText("20");
    Save(w, "draft_eligibility.png");
    w->findChild<QPushButton*>("Command1")->click();
  }));
  // The first two slots hold the plate appearance range. The maximum of 20 is kept and the minimum
  // of 50 drops to 0.
  EXPECT_EQ(p().rules->LeagueRules.DraftEligibility[0], 0);
  EXPECT_EQ(p().rules->LeagueRules.DraftEligibility[1], 20);
}

TEST_F(DraftWindowTest, TheDeletionToolDeletesByYearsAfterTwoConfirmations) {
  // The expected texts are parts of the messages, so the number of players found is not fixed
  // here.
  prompts().ExpectMessage("Found Free Agents?", PromptAnswer::Yes);
  prompts().ExpectMessage("Confirm: ", PromptAnswer::Yes);
  prompts().ExpectMessage("Free Agents Deleted!");
  ASSERT_TRUE(FromMenu<BulkDeletionWindow>(MenuCommand::FreeAgentDeletionTool, [&](BulkDeletionWindow* w) {
    EXPECT_EQ(w->windowTitle(), "Delete  Free Agents");
    w->findChild<QLineEdit*>("FirstYearText")->setText("1975");
    w->findChild<QLineEdit*>("LastYearText")->setText("1979");
    Save(w, "draft_bulk_deletion.png");
    // Both questions and the closing notice come up during this click.
    w->findChild<QPushButton*>("DeleteYearsCommand")->click();
    w->findChild<QPushButton*>("CancelCommand")->click();
  }));
  // Years are 1975 + k % 20, so the range 1975 to 1979 covers k % 20 from 0 to 4, which is 15 of
  // the 48 agents. None of them may remain.
  int left = 0;
  for (const PlayerRecord& r : p().working->LeaguePlayerTable)
    left += r.PlayerTeamNumber == 99 && r.StatYear >= 1975 && r.StatYear <= 1979;
  EXPECT_EQ(left, 0);
  // "N" marks the pool as not loaded, since it may still list deleted players.
  EXPECT_EQ(p().working->DraftPool.FreeAgentsLoaded, "N");
}

}  // namespace
}  // namespace bb
