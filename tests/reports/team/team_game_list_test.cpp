// The team reports' game list: played games by date both ways (a doubleheader, an
// extra-inning and a short game, a playoff game, games left out), the dashed line
// and the games to play with the stored starters and their start counts, the
// game-scores text, and the box view of a played game in the current and the older
// layout with the score sheet and play-by-play on and off, through the report
// recorder.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "game/text/game_texts.h"
#include "game/text/text_fixture.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/game/game_result_record.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/schedule_record.h"
#include "records/settings/settings_record.h"
#include "reports/played_game_result.h"
#include "reports/team/team_game_list.h"
#include "store/league/game_results.h"
#include "store/team/team_io.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"

namespace bb {
namespace {

std::string Sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string Pad(std::string s, std::size_t w) {
  s.resize(w, ' ');
  return s;
}

GameResultRecord Result(int visitor, int home, int month, int day, int gameOfDay, int vRuns, int hRuns, int innings,
                        char kind = 'L') {
  return test::PlayedGameResult(visitor, home, month, day, gameOfDay, vRuns, hRuns, innings, kind);
}

class GameListTest : public ::testing::Test {
 protected:
  GameListTest() {
    p.settings->tables.MonthNames = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const char* cities[] = {"", "Riverton", "Ashford", "Marlow"};
    const char* abbreviations[] = {"", "RIV", "ASH", "MAR"};
    for (int t = 1; t <= 3; ++t) {
      TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(t)];
      r.TeamInUse = 1;
      r.TeamCity = cities[t];
      r.TeamAbbreviation = abbreviations[t];
    }
    p.working->CurrentTeam = 1;
  }
  void Play(const GameResultRecord& g) { AppendGameResult(p, g); }
  void Schedule(int visitor, int home, int month, int day, int gameOfDay, char status = 'U') {
    CalendarState& c = *p.calendar;
    if (c.ScheduleTable.empty()) c.ScheduleTable.resize(1);
    ScheduleGameRecord g;
    g.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
    g.ScheduledMonth = static_cast<std::uint8_t>(month);
    g.ScheduledDay = static_cast<std::uint8_t>(day);
    g.GameNumberOfDay = static_cast<std::uint8_t>(gameOfDay);
    g.ScheduledGameStatus = status;
    c.ScheduleTable.push_back(g);
    c.ScheduledGameCount = static_cast<int>(c.ScheduleTable.size()) - 1;
  }
  // A starting pitcher at roster place `place` of `team`, in the stored lineup of a date.
  void Starter(int team, int month, int day, int game, int place, const std::string& name, char throws) {
    const int record = 10 * team + place;
    auto& players = p.working->LeaguePlayerTable;
    if (players.size() <= static_cast<std::size_t>(record)) players.resize(static_cast<std::size_t>(record) + 1);
    players[static_cast<std::size_t>(record)].ShortName = name;
    players[static_cast<std::size_t>(record)].Throws = throws;
    p.directory->TeamTable[static_cast<std::size_t>(team)].RosterPlayerNumbers[static_cast<std::size_t>(place)] =
        static_cast<std::int16_t>(record);
    ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(team)];
    // A catcher first, then the pitcher on the fourth line; a pitcher past place 100 never counts.
    m.DailyLineupPositions[DailyLineupIndex(month, day, 1, game)] = 2;
    m.DailyLineupPlayers[DailyLineupIndex(month, day, 1, game)] = 9;
    m.DailyLineupPositions[DailyLineupIndex(month, day, 2, game)] = 1;
    m.DailyLineupPlayers[DailyLineupIndex(month, day, 2, game)] = 101;
    m.DailyLineupPositions[DailyLineupIndex(month, day, 4, game)] = 1;
    m.DailyLineupPlayers[DailyLineupIndex(month, day, 4, game)] = static_cast<std::uint8_t>(place);
  }
  test::TestProgram t;
  Program& p = t.p();
  TeamGameList list;
};

TEST_F(GameListTest, PlayedGamesBothOrdersWithTheirColumns) {
  Play(Result(2, 1, 4, 1, 1, 3, 5, 9));        // 1: at home, won in nine
  Play(Result(1, 3, 4, 3, 1, 2, 4, 12));       // 2: doubleheader, first game, lost in twelve
  Play(Result(1, 3, 4, 3, 2, 7, 1, 7));        // 3: its second game, won in seven
  Play(Result(2, 3, 4, 4, 1, 1, 0, 9));        // 4: not the team's
  Play(Result(1, 2, 13, 4, 1, 1, 0, 9));       // 5: no such month
  Play(Result(2, 1, 10, 2, 1, 0, 10, 9, 'P')); // 6: a playoff game
  struct Case {
    int order;
    std::vector<int> games;
  };
  for (const Case& c : {Case{0, {6, 3, 2, 1}}, Case{1, {1, 2, 3, 6}}}) {
    p.settings->record.Set(setting::GameLogSortOrder, static_cast<std::uint8_t>(c.order));
    BuildBoxList(p, list);
    EXPECT_EQ(list.GameLineResults, c.games) << c.order;
    EXPECT_EQ(list.BoxList.size(), 4u);
  }
  EXPECT_EQ(list.HeaderCaption, "  Date    Opponent         Score       Record    Win             Loss            Save");
  const std::string extra = "  Apr  3 @" + Pad("Marlow", 15) + " L  2-4  (12) " + Pad("1-1", 7) + Sp(3) +
                            "Winner W (1-0) " + " " + "Loser L (0-1) a" + " " + Sp(15) + " " + Pad("Visitor star", 60);
  EXPECT_EQ(list.BoxList[1], extra);
  EXPECT_EQ(list.BoxList[1].size(), 157u);
  EXPECT_EQ(list.BoxList[2].substr(0, 38), "  Apr  3 @" + Pad("Marlow", 15) + " W  7-1   (7)");
  EXPECT_EQ(list.BoxList[0].substr(0, 38), "  Apr  1  " + Pad("Ashford", 15) + " W  5-3      ");
  EXPECT_EQ(list.BoxList[0].substr(39, 7), Pad("2-0", 7));
  EXPECT_EQ(list.BoxList[0].substr(97), Pad("Home star", 60));
  EXPECT_EQ(list.BoxList[3].substr(0, 38), "P-Oct  2  " + Pad("Ashford", 15) + " W 10-0      ");
}

TEST_F(GameListTest, NoGamesKeepsTheShortHeaderAndGamesToPlayFollowTheDashedLine) {
  BuildBoxList(p, list);
  EXPECT_EQ(list.HeaderCaption, "  Date    Opponent");
  EXPECT_TRUE(list.BoxList.empty());  // nothing left to play: no dashed line

  Schedule(2, 1, 4, 1, 1, 'P');
  Schedule(1, 3, 4, 6, 1);
  Schedule(1, 3, 4, 5, 1);
  Schedule(1, 3, 4, 5, 2);
  Schedule(2, 3, 4, 5, 1);
  BuildBoxList(p, list);
  ASSERT_EQ(list.BoxList.size(), 4u);
  EXPECT_EQ(list.BoxList[0], std::string(199, '-'));
  // Without daily lineups the lines are 26 characters; by date, schedule order within one.
  EXPECT_EQ(list.BoxList[1], "  Apr  5 @" + Pad("Marlow", 15) + " ");
  EXPECT_EQ(list.BoxList[3], "  Apr  6 @" + Pad("Marlow", 15) + " ");
  EXPECT_TRUE(list.GameLineResults.empty());
  // The dashed line and the games to play open nothing.
  test::RecordingReportPresenter* shown = test::RecordReports(p);
  for (int line = 0; line < 4; ++line) EXPECT_FALSE(ShowTeamBoxScore(p, list, line));
  EXPECT_TRUE(shown->presented.empty());
}

TEST_F(GameListTest, StartersAndTheirCountsFromTheStoredLineups) {
  p.rules->LeagueRules.UseDailyLineups = 1;
  Schedule(1, 3, 4, 5, 1);
  Schedule(1, 3, 4, 5, 2);
  Schedule(2, 1, 4, 6, 1);
  Schedule(1, 2, 4, 7, 1, 'P');  // played: in the grid, not in the list
  Schedule(1, 2, 4, 8, 1);
  Starter(1, 4, 5, 1, 3, "J.Arm", 'R');
  Starter(1, 4, 6, 1, 3, "J.Arm", 'R');
  Starter(1, 4, 7, 1, 3, "J.Arm", 'R');
  Starter(1, 4, 8, 1, 3, "J.Arm", 'R');
  Starter(1, 4, 5, 2, 4, "B.Other", 'L');
  Starter(3, 4, 5, 1, 1, "K.Lefty", 'L');
  BuildBoxList(p, list);
  const TextGrid& g = list.DailyStartGrid;
  ASSERT_EQ(g.Rows(), 6);
  EXPECT_EQ(g.Cell(0, 3), "Opp Starter");
  EXPECT_EQ(g.Cell(1, 0), "Apr 5");
  EXPECT_EQ(g.Cell(1, 1), "J.Arm (1)");
  EXPECT_EQ(g.Cell(1, 2), " MAR");
  EXPECT_EQ(g.Cell(1, 3), "L K.Lefty");
  EXPECT_EQ(g.Cell(2, 1), "B.Other (1)");
  EXPECT_EQ(g.Cell(2, 3), "");
  EXPECT_EQ(g.Cell(3, 1), "J.Arm (2)");
  EXPECT_EQ(g.Cell(4, 1), "J.Arm (3)");
  EXPECT_EQ(g.Cell(5, 1), "J.Arm (4)");
  ASSERT_EQ(list.BoxList.size(), 5u);
  EXPECT_EQ(list.BoxList[1], "  Apr  5 @" + Pad("Marlow", 15) + " " + " RIV: " + Pad("J.Arm (1)", 20) + "MAR: L K.Lefty");
  EXPECT_EQ(list.BoxList[3], "  Apr  6  " + Pad("Ashford", 15) + " " + " RIV: " + Pad("J.Arm (2)", 20) + "ASH: ");
  EXPECT_EQ(list.BoxList[4].substr(0, 32), "  Apr  8 @" + Pad("Ashford", 15) + " " + " RIV: ");

  // While a game is in progress the starters are not looked up (a beep).
  p.session.GameInProgress = "Y";
  TeamReportsDisplayDailyStartGrid(p, list, 1);
  EXPECT_EQ(list.DailyStartGrid.Rows(), 1);
  EXPECT_EQ(t.prompts().Beeps(), 1);
}

TEST_F(GameListTest, GameScoresTextIsTheHeaderAndEveryLine) {
  Play(Result(2, 1, 4, 1, 1, 3, 5, 9));
  Schedule(1, 3, 4, 5, 1);
  BuildBoxList(p, list);
  const std::vector<std::string> text = GameScoresText(list);
  ASSERT_EQ(text.size(), 4u);
  EXPECT_EQ(text[0], list.HeaderCaption);
  EXPECT_EQ(text[2], std::string(199, '-'));
}

// A finished fixture game saved as "GAME.BOX" and listed as played game 1.
class BoxViewTest : public ::testing::Test {
 protected:
  BoxViewTest() {
    test::PlayFinishedTextGame(p, false);
    sheet = SaveScoresheetText(p);
    plays = SavePlayByPlayText(p);
    p.session.GameInProgress = "N";
    // Both teams and their players saved to the league's files, as a posted game leaves them.
    for (int side = 1; side <= 2; ++side) {
      p.working->TeamSlot = side;
      p.working->CurrentTeam = p.working->SlotTeamNumber[static_cast<std::size_t>(side)];
      SaveTeam(p);
    }
    GameResultRecord g = Result(1, 2, 4, 7, 1, 3, 2, 9);
    g.BoxScoreName = "GAME";
    AppendGameResult(p, g);
    p.working->CurrentTeam = 1;
    p.working->TeamSlot = 1;
    BuildBoxList(p, list);
  }
  std::vector<std::string> View() {
    test::RecordingReportPresenter* shown = test::RecordReports(p);
    EXPECT_TRUE(ShowTeamBoxScore(p, list, 0));
    if (shown->presented.empty()) return {};
    EXPECT_EQ(shown->presented.back().kind, "BOX");
    std::vector<std::string> lines;
    const std::string& text = shown->presented.back().text;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find("\r\n", at);
      lines.push_back(text.substr(at, end - at));
      at = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
  }
  // Whether the first lines of `part` (up to 40) stand in `lines` as one block.
  static bool Holds(const std::vector<std::string>& lines, const std::vector<std::string>& part) {
    const std::size_t n = std::min<std::size_t>(part.size(), 40);
    if (n == 0) return false;
    for (std::size_t at = 0; at + n <= lines.size(); ++at) {
      bool all = true;
      for (std::size_t k = 0; k < n && all; ++k) all = TrimRight(lines[at + k]) == TrimRight(part[k]);
      if (all) return true;
    }
    return false;
  }
  test::TestProgram t{1357};
  Program& p = t.p();
  TeamGameList list;
  std::vector<std::string> sheet, plays;
};

TEST_F(BoxViewTest, TheSetsTextWithEachPartAsTheSettingsSay) {
  ASSERT_EQ(list.GameLineResults, std::vector<int>{1});
  const auto slots = p.working->SlotTeamNumber;
  const int team = p.working->CurrentTeam;
  struct Case {
    int scoresheet, playByPlay;
  };
  std::size_t plain = 0;
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
    SCOPED_TRACE(std::to_string(c.scoresheet) + std::to_string(c.playByPlay));
    p.settings->record.Set(setting::BoxIncludeScoresheet, static_cast<std::uint8_t>(c.scoresheet));
    p.settings->record.Set(setting::BoxIncludePlayByPlay, static_cast<std::uint8_t>(c.playByPlay));
    const std::vector<std::string> lines = View();
    ASSERT_FALSE(lines.empty());
    if (c.scoresheet == 0 && c.playByPlay == 0) plain = lines.size();
    EXPECT_EQ(Holds(lines, sheet), c.scoresheet == 1);
    EXPECT_EQ(Holds(lines, plays), c.playByPlay == 1);
    EXPECT_EQ(lines.size() > plain, c.scoresheet + c.playByPlay > 0);
    // The slots and the team shown are as before.
    EXPECT_EQ(p.working->SlotTeamNumber, slots);
    EXPECT_EQ(p.working->CurrentTeam, team);
  }
}

TEST_F(BoxViewTest, AnOlderSetGivesItsTextLinesAndBadNamesAreRefused) {
  Bytes legacy(20000, ' ');
  legacy[0] = 1, legacy[1] = 2, legacy[158] = 2;
  const std::string first = "Old box line one", second = "Old box line two";
  std::copy(first.begin(), first.end(), legacy.begin() + 159);
  std::copy(second.begin(), second.end(), legacy.begin() + 159 + 85);
  WriteWholeFile(p.LeagueFile("OLD.BOX"), legacy);
  GameResultRecord g = Result(2, 1, 4, 8, 1, 1, 2, 9);
  g.BoxScoreName = "OLD";
  g.BoxFormatCode = 1999;
  AppendGameResult(p, g);
  GameResultRecord bad = Result(2, 1, 4, 9, 1, 1, 2, 9);
  bad.BoxScoreName = "..\\X";
  AppendGameResult(p, bad);
  p.settings->record.Set(setting::GameLogSortOrder, 1);
  BuildBoxList(p, list);
  ASSERT_EQ(list.GameLineResults.size(), 3u);
  EXPECT_EQ(TeamBoxViewLines(p, list.GameLineResults[1]), (std::vector<std::string>{first, second}));
  EXPECT_FALSE(TeamBoxViewLines(p, list.GameLineResults[2]).has_value());
  // While a game is in progress nothing is read (a beep).
  p.session.GameInProgress = "Y";
  EXPECT_FALSE(TeamBoxViewLines(p, list.GameLineResults[0]).has_value());
  EXPECT_EQ(t.prompts().Beeps(), 1);
}

}  // namespace
}  // namespace bb
