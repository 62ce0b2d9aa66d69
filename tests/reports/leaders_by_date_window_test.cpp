// The leaders-by-date window opened from Reports > Players > Leaders By Date and
// Playoff Leaders on a fixture league with played games: the refusal of a full year,
// a refresh over a span, the grids and labels, and the playoff preset. With
// BB_SCREENSHOT_DIR set the window is saved.
#include "reports/leaders_by_date/leaders_by_date_window.h"

#include <cstdlib>
#include <array>
#include <functional>
#include <vector>
#include <string>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "records/game/box_score_record.h"
#include "records/game/game_result_record.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"
#include "support/fixture_league.h"
#include "roster/draft/draft_menu_open.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Twelve played games between the fixture's teams 1 and 2 in May (the last two
// playoff games in October), each side's nine regulars with a line.
void PlayGames(test::TestProgram& t) {
  Program& p = t.p();
  std::array<std::vector<int>, 3> regulars;
  for (int n = 1; n <= PlayerRecordCount(p); ++n) {
    const PlayerRecord r = ReadPlayerRecord(p, n);
    const int team = r.PlayerTeamNumber;
    if ((team == 1 || team == 2) && regulars[static_cast<std::size_t>(team)].size() < 10) regulars[static_cast<std::size_t>(team)].push_back(n);
  }
  for (int g = 1; g <= 12; ++g) {
    const int n = p.calendar->GameResultCount + 1;
    GameResultRecord r;
    const int visitor = g % 2 == 0 ? 1 : 2, home = 3 - visitor;
    r.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
    r.ScheduledMonth = g <= 10 ? 5 : 10;
    r.ScheduledDay = static_cast<std::uint8_t>(g <= 10 ? g : g - 8);
    r.BoxFormatCode = kBoxFormatYear;
    r.ResultGameKind = g <= 10 ? 'L' : 'P';
    r.BoxScoreName = "BOX" + std::to_string(n);
    AppendGameResult(p, r);
    BoxScoreHeaderRecord h;
    h.TeamNumber = {static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
    h.Runs = {static_cast<std::uint8_t>(g % 5), static_cast<std::uint8_t>(3)};
    for (int side = 1; side <= 2; ++side) {
      const auto& team = regulars[static_cast<std::size_t>(side == 1 ? visitor : home)];
      for (std::size_t i = 0; i < team.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        const int id = team[i];
        h.BoxPlayerId[BoxSideLine(side, line)] = static_cast<std::int16_t>(id);
        BoxBattingLine& b = h.BattingLines[BoxHandSideLine(1, side, line)];
        b.AtBats = 4;
        b.BaseHits = static_cast<std::uint8_t>((id + g) % 4);
        b.HomeRuns = static_cast<std::uint8_t>((id * g) % 7 == 0 ? 1 : 0);
        b.RunsBattedIn = static_cast<std::uint8_t>((id + 2 * g) % 3);
        b.BasesOnBalls = static_cast<std::uint8_t>((id + g) % 2);
        h.BattingExtras[BoxSideLine(side, line)] = BoxBattingExtras{1, static_cast<std::uint8_t>((id + g) % 2), 0, 0, 0, 0};
        if (i == team.size() - 1) {  // the last listed pitches the game
          BoxPitchingLine& pl = h.PitchingLines[BoxSideLine(side, line)];
          pl.GamesPitched = 1;
          pl.OutsRecorded = 27;
          pl.EarnedRuns = static_cast<std::uint8_t>(g % 5);
          pl.RunsAllowed = static_cast<std::uint8_t>(g % 5 + 1);
          h.PitchingAllowedLines[BoxHandSideLine(1, side, line)].BaseHits = static_cast<std::uint8_t>(6 + g % 4);
        }
      }
    }
    WriteWholeFile(t.league() / ("BOX" + std::to_string(n) + ".BOX"), EncodeBoxHeader(h));
  }
}

class LeadersByDateWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeagueOf(p, {1, 2, 3});
    t.SaveSettingsForThisLeague();
    PlayGames(t);
  }
  // Opens the window by `command` of the main menu, shows it to `look`, closes it.
  void Open(MenuCommand command, const std::function<void(ZTLeadersByDate*)>& look) {
    EXPECT_TRUE(test::OpenFromMainMenu<ZTLeadersByDate>(p, command, [&](ZTLeadersByDate* window) {
      QApplication::processEvents();
      look(window);
      window->close();
    }));
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(LeadersByDateWindowTest, ASpanRefreshedFromTheMenu) {
  Open(MenuCommand::PlayerReport8, [&](ZTLeadersByDate* window) {
    EXPECT_EQ(window->windowTitle(), "Baseball Leaders By Date");
    EXPECT_EQ(window->Leaders().BattingGrid().Rows(), 1);
    EXPECT_EQ(window->TeamsList()->count(), 3 + 3);
    // A full year is refused through the prompts.
    t.prompts().ExpectMessage("You must select a range of dates!");
    window->RefreshButton()->click();
    window->FirstMonthList()->setCurrentIndex(4);  // May
    window->RefreshButton()->click();
    const TextGrid& batting = window->Leaders().BattingGrid();
    EXPECT_GT(batting.Rows(), 5);
    EXPECT_EQ(window->BattingGridView()->model()->rowCount(), batting.Rows());
    EXPECT_EQ(window->Leaders().MostValuablePlayerLabel().rfind("MVP: ", 0), 0u);
    test::SaveScreenshot(window, "leaders_by_date.png");
  });
}

TEST_F(LeadersByDateWindowTest, PlayoffLeadersFromTheMenu) {
  Open(MenuCommand::PlayerReport9, [&](ZTLeadersByDate* window) {
    const LeadersByDate& l = window->Leaders();
    EXPECT_EQ(l.choices.gameType, 1);
    EXPECT_EQ(l.choices.firstMonth, 9);
    EXPECT_EQ(l.choices.firstDay, 2);
    EXPECT_EQ(l.choices.lastDay, 3);
    EXPECT_EQ(l.TeamGamesInRange(1), 2);
    EXPECT_GT(l.PitchingGrid().Rows(), 1);
    test::SaveScreenshot(window, "playoff_leaders.png");
  });
}

}  // namespace
}  // namespace bb
