// The player card opened as a person opens it: Organize > Rosters, a club's box, a
// double click on a player of the roster grid; then each filled tab, the player list
// and the "&Ok" button.
//   DISPLAY=:73 QT_QPA_PLATFORM=xcb BB_SCREENSHOT_DIR=/tmp/shots build-test/tests/roster_gui_tests
//     --gtest_filter='PlayerCardWindow*'
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "game/field_canvas_widget.h"
#include "platform/grid/text_grid_model_qt.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "roster/player_card_window_qt.h"
#include "roster/roster_hub_window.h"
#include "roster/roster_window.h"
#include "store/league/league_records.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "support/fixture_league.h"
#include "support/test_program.h"
#include "roster/player_card/card_window_steps.h"

namespace bb {
namespace {

using test::Later;
using test::PressAt;
using test::Save;
using test::Shown;
using test::ShownCard;

// Adds replay figures to the league of the base class. The tests reach the program through `t`:
// they change its working set and settings directly, and list the messages they expect before the
// step that shows them.
class PlayerCardWindowTest : public test::CardWindowLeague {
 protected:
  // The replay season so far of the roster's players, as if games had been played.
  void PlayedSomeGames() {
    // Works on slot 1 of the working set. The test calls this after the roster window is up and
    // before the double click, so that the card finds the figures when it opens.
    WorkingSet& w = *t.p().working;
    for (int i = 1; i <= 25; ++i) {
      PlayerRecord& r = w.PlayerTable[1][static_cast<std::size_t>(i)];
      StatLine& replay = BlockLine(r.SplitBattingLines, 2, kReplayKind);
      replay.AtBats = static_cast<std::int16_t>(40 + i);
      // Hits stay below at-bats and home runs below hits for the whole loop: player 1 has 10 hits
      // in 41 at-bats, player 25 has 22 in 65.
      replay.BaseHits = static_cast<std::int16_t>(10 + i / 2);
      replay.HomeRuns = static_cast<std::uint8_t>(i % 4);
      r.BattingExtrasByKind[1].GamesPlayed = 12;
      PlayerVsTeamRecord& vs = w.PlayerRecord3Table[1][static_cast<std::size_t>(i)];
      // Three opponents give the three data rows that the versus-team tab is checked for.
      for (int opponent : {2, 3, 4}) {
        const auto e = static_cast<std::size_t>(VsTeamSlot(opponent));
        vs.VsTeamGames[e] = 4;
        vs.VsTeamAtBats[e] = static_cast<std::int16_t>(12 + opponent);
        vs.VsTeamHits[e] = static_cast<std::uint8_t>(3 + opponent);
        vs.VsTeamAtBatsAgainst[e] = static_cast<std::int16_t>(20 + opponent);
        vs.VsTeamHitsAllowed[e] = static_cast<std::uint8_t>(5 + opponent);
        // 18, 19 and 20 outs are 6.0, 6.1 and 6.2 innings, so the screenshot shows each possible
        // third.
        vs.VsTeamOutsPitched[e] = static_cast<std::int16_t>(16 + opponent);
        vs.VsTeamEarnedRuns[e] = 2;
      }
      r.PitchingTotals[1].BattersFaced = static_cast<std::int16_t>(30 + i);
      r.PitchingTotals[1].OutsPitched = static_cast<std::int16_t>(25 + i);
      r.PitchingTotals[1].GamesPitched = 3;
      // Two fewer than the batters faced above, since at-bats against cannot outnumber batters
      // faced.
      BlockLine(r.SplitPitchingLines, 1, kReplayKind).AtBats = static_cast<std::int16_t>(28 + i);
      BlockLine(r.SplitPitchingLines, 1, kReplayKind).BaseHits = 7;
    }
    // Monthly figures go to player 1 alone: 52 outs are 17 innings and 1 out.
    w.PlayerExtraTable[1][1].MonthlyGamesPitched[0] = 3;
    w.PlayerExtraTable[1][1].MonthlyOutsPitched[0] = 52;
    w.PlayerExtraTable[1][1].MonthlyEarnedRuns[0] = 6;
  }
};

// Each window runs its own event loop, so the call that opens it returns only once it is closed.
// The steps for a window are therefore queued before the call that opens it, and the lambdas nest:
// hub, roster, card. Capturing locals by reference works because the outer frames are still
// waiting on the stack.
TEST_F(PlayerCardWindowTest, ARosterGridDoubleClickOpensTheCardWithItsTabsAndList) {
  MainWindow main(t.p());
  main.show();
  main.Activate();
  QApplication::processEvents();
  Save(&main, "card_0_main_window.png");
  t.prompts().ExpectMessage("You can right-click a team or blank team slot");
  t.prompts().ExpectMessage("Estimated Pitch Counts(EPC)");
  // The league shows career lines: the card's tip comes with its first showing.
  t.prompts().ExpectMessage("Career totals include stats from your Career Encyclopedia");
  // An ASSERT inside a lambda leaves that lambda only, so this flag tells the outer body whether
  // the card steps were reached.
  bool cardShown = false;
  Later([&] {
    RosterHubWindow* hub = Shown<RosterHubWindow>("ZTRosters2023");
    ASSERT_NE(hub, nullptr);
    Save(hub, "card_1_rosters.png");
    // Boxes have numbers of their own, so the one that shows team 1 has to be looked up; 0 means
    // none was found.
    int box = 0;
    for (int b : AllTeamNumbers())
      if (hub->View().Boxes[static_cast<std::size_t>(b)].visible && hub->View().Boxes[static_cast<std::size_t>(b)].team == 1)
        box = b;
    ASSERT_NE(box, 0);
    QTimer::singleShot(0, [&] {
      RosterWindow* roster = Shown<RosterWindow>("ZTROSTER");
      ASSERT_NE(roster, nullptr);
      Save(roster, "card_2_roster_window.png");
      PlayedSomeGames();
      QTableView* grid = roster->Grid();
      auto* model = dynamic_cast<TextGridModel*>(grid->model());
      ASSERT_NE(model, nullptr);
      ASSERT_GT(model->rowCount(), 3);
      // Header rows are taken off, because the card's player list has to match the number of
      // players in the grid.
      const int listed = model->rowCount() - model->Grid().fixedRows;
      // The second player listed, as the first data row is at index fixedRows.
      const int row = model->Grid().fixedRows + 1;
      // Column 0 holds the player's index in the working set, which need not equal his row.
      const int rosterIndex = std::atoi(model->Grid().Cell(row, 0).c_str());
      QTimer::singleShot(0, [&, listed, rosterIndex] {
        auto* card = ShownCard();
        ASSERT_NE(card, nullptr);
        cardShown = true;
        EXPECT_LE(card->width(), 1280);
        EXPECT_LE(card->height(), 800);
        const PlayerRecord& r = t.p().working->PlayerTable[1][static_cast<std::size_t>(rosterIndex)];
        EXPECT_TRUE(card->windowTitle().endsWith("Statistics and Ratings"));
        EXPECT_TRUE(card->Label("PLAYERLABEL")->text().contains(QString::fromStdString(Trim(r.LastName))));
        EXPECT_EQ(card->PlayerList()->count(), listed);
        EXPECT_EQ(card->Grid("RatingsGrid").Cell(0, 0), "Age");
        // The card may open on batting or pitching, so either is accepted, and the test then picks
        // each tab itself.
        const int opened = card->Tabs()->currentIndex();
        EXPECT_TRUE(opened == 0 || opened == 1);
        card->Tabs()->setCurrentIndex(0);
        // Lets pending events run after a tab change, so that the grid is read and the picture
        // saved in their settled state.
        QApplication::processEvents();
        EXPECT_EQ(card->Grid("BATgrid").Cell(2, 0), "Replay");
        EXPECT_FALSE(card->Grid("BATgrid").Cell(2, 3).empty());
        Save(card, "card_3_batting.png");
        card->Tabs()->setCurrentIndex(1);
        QApplication::processEvents();
        EXPECT_EQ(card->Grid("PITCHgrid").Cell(2, 0), "Replay");
        Save(card, "card_4_pitching.png");
        card->Tabs()->setCurrentIndex(3);
        QApplication::processEvents();
        EXPECT_EQ(card->Grid("vsTeamBatGrid").Rows(), 4);  // three opponents under the header row
        Save(card, "card_5_vs_team.png");
        card->Tabs()->setCurrentIndex(6);
        QApplication::processEvents();
        EXPECT_EQ(card->Grid("BattingUsageGrid").Cell(0, 0), "Batting");
        Save(card, "card_6_usage.png");
        // Another player of the list, on the batting tab.
        card->Tabs()->setCurrentIndex(0);
        // List entries count from 0, so 2 is the third player, the one in grid row fixedRows + 2
        // whose name is looked up next.
        card->PlayerListClicked(2);
        QApplication::processEvents();
        const std::string third = Trim(t.p().working->PlayerTable[1][static_cast<std::size_t>(
                                           std::atoi(model->Grid().Cell(model->Grid().fixedRows + 2, 0).c_str()))].LastName);
        EXPECT_TRUE(card->Label("PLAYERLABEL")->text().contains(QString::fromStdString(third)));
        Save(card, "card_7_player_list.png");
        // Closing the card ends its event loop, and only then does the double click below return.
        card->findChild<QPushButton*>("Command1")->click();
        EXPECT_FALSE(card->isVisible());
      });
      // Emitting the signal does not move the current cell as a real double click would, so it is
      // set first.
      grid->setCurrentIndex(model->index(row, 2));
      emit grid->doubleClicked(model->index(row, 2));
      EXPECT_TRUE(cardShown);
      // The card is kept hidden by "&Ok" and shows again at the next double click.
      bool again = false;
      QTimer::singleShot(0, [&] {
        auto* card = ShownCard();
        ASSERT_NE(card, nullptr);
        again = true;
        card->findChild<QPushButton*>("Command1")->click();
      });
      grid->setCurrentIndex(model->index(row + 1, 2));
      emit grid->doubleClicked(model->index(row + 1, 2));
      EXPECT_TRUE(again);
      // Closes the roster window so that the press on the hub's box returns; the hub's own
      // reject() then lets the menu action return.
      roster->reject();
    });
    // Must come after the timer is queued: this press opens the roster window and does not return
    // until that window is closed.
    PressAt(hub->Canvas(), hub->BoxCentre(box));
    hub->reject();
  });
  main.Action(MenuCommand::Rosters)->trigger();
  EXPECT_TRUE(cardShown);
}

TEST_F(PlayerCardWindowTest, TheWebButtonWithoutASearchAddressSaysSo) {
  test::LoadFixtureTeams(t.p());
  // With career lines off the card does not bring up its career totals tip, which this test does
  // not expect.
  t.p().rules->LeagueRules.DisplayCareerStats = 0;
  t.prompts().ExpectMessage("Unable To Find Find Page!");
  QWidget owner;
  ZTPLAYER card(t.p(), &owner);
  PlayerCardRequest request;
  request.slot = 1;
  request.team = 1;
  request.player = 3;
  // The single card setting wins over listPlayers: three players are handed in and the list still
  // stays empty.
  request.singleCard = true;
  request.listPlayers = {1, 2, 3};
  card.Activate(request);
  EXPECT_EQ(card.PlayerList()->count(), 0);  // a single card lists nobody
  card.InternetClicked();
}

TEST_F(PlayerCardWindowTest, TheBatsLabelShowsTheCheckOnlyWhileItsFolderExists) {
  test::LoadFixtureTeams(t.p());
  t.p().rules->LeagueRules.DisplayCareerStats = 0;
  QWidget owner;
  ZTPLAYER card(t.p(), &owner);
  PlayerCardRequest request;
  request.slot = 1;
  request.team = 1;
  request.player = 3;
  request.singleCard = true;
  card.Activate(request);
  card.show();
  QLabel* bats = card.Label("BatsLabel");
  ASSERT_NE(bats, nullptr);
  // The prompt log keeps earlier messages, so the test compares its length before and after
  // instead of expecting it to be empty.
  const std::size_t before = t.prompts().Shown().size();
  PressAt(bats, QPoint(5, 5));
  EXPECT_EQ(t.prompts().Shown().size(), before);  // no folder set: nothing shown

  // Any existing folder will do here, and the test program's root is one. The label reads the
  // setting at the press, so the open card needs no new Activate().
  t.p().settings->CardDiagnosticFolder = t.root();
  const PlayerRecord& r = t.p().working->PlayerTable[1][3];
  // First names are stored padded with blanks, which have to go before the name can serve as the
  // expected text. The message holds more than the name, as the two searches below show.
  std::string name = r.FirstName;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  t.prompts().ExpectMessage(name);
  PressAt(bats, QPoint(5, 5));
  ASSERT_EQ(t.prompts().Shown().size(), before + 1);
  EXPECT_NE(t.prompts().Shown().back().find("---Pitching---"), std::string::npos);
  EXPECT_NE(t.prompts().Shown().back().find("Durability "), std::string::npos);
  card.hide();
}

}  // namespace
}  // namespace bb
