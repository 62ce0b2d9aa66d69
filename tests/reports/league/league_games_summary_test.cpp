// The league games summary: every played game as one line in both orders, grouped
// by date with dashed lines between dates (a doubleheader together, newest first
// putting game 2 first), the heading, playoff and extra-inning games, games left
// out, the printed text, and the double click's box score for a current set with
// and without its records and an older set, through the report recorder.
#include "reports/league/summaries/league_games_summary.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "game/text/text_fixture.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "records/game/game_result_record.h"
#include "records/settings/settings_record.h"
#include "reports/played_game_result.h"
#include "store/league/game_results.h"
#include "store/team/team_io.h"
#include "support/recording_report_presenter.h"
#include "support/stored_box_files.h"
#include "support/test_program.h"

namespace bb {
namespace {

std::string Sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// A record whose visitor's record after the game carries blanks around it.
GameResultRecord Result(int visitor, int home, int month, int day, int gameOfDay, int vRuns, int hRuns, int innings,
                        char kind = 'L') {
  GameResultRecord g = test::PlayedGameResult(visitor, home, month, day, gameOfDay, vRuns, hRuns, innings, kind);
  g.RecordAfterGame[1] = " 3-4   ";
  return g;
}

class LeagueGamesSummaryTest : public ::testing::Test {
 protected:
  LeagueGamesSummaryTest() {
    p.settings->tables.MonthNames = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const char* cities[] = {"", "Riverton", "Ashford", "Marlow"};
    for (int t = 1; t <= 3; ++t) {
      TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(t)];
      r.TeamInUse = 1;
      r.TeamCity = cities[t];
      r.TeamCity.resize(15, ' ');
    }
  }
  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(LeagueGamesSummaryTest, LinesByDateBothWaysWithSeparators) {
  AppendGameResult(p, Result(1, 2, 4, 5, 1, 3, 2, 9));         // 1
  AppendGameResult(p, Result(3, 1, 5, 1, 0, 1, 0, 9));         // 2
  AppendGameResult(p, Result(2, 3, 4, 5, 2, 4, 6, 7));         // 3: the doubleheader's second game
  AppendGameResult(p, Result(1, 3, 10, 2, 1, 2, 1, 12, 'P'));  // 4
  AppendGameResult(p, Result(2, 1, 4, 5, 1, 0, 1, 9));         // 5: the same key as 1, after it
  AppendGameResult(p, Result(2, 1, 13, 5, 1, 0, 1, 9));        // 6: no such month
  AppendGameResult(p, Result(2, 1, 4, 6, 7, 0, 1, 9));         // 7: no such game of the day
  const std::string dash(150, '-');

  struct Case {
    int order;
    std::vector<int> games;
  };
  for (const Case& c : {Case{0, {4, 0, 2, 0, 3, 1, 5}}, Case{1, {1, 5, 3, 0, 2, 0, 4}}}) {
    SCOPED_TRACE(c.order);
    p.settings->record.Set(setting::GameLogSortOrder, static_cast<std::uint8_t>(c.order));
    const LeagueGamesSummary s = BuildLeagueGamesSummary(p);
    EXPECT_EQ(s.LeagueGameLineResults, c.games);
    ASSERT_EQ(s.BoxList.size(), c.games.size());
    for (std::size_t i = 0; i < c.games.size(); ++i)
      if (c.games[i] == 0) { EXPECT_EQ(s.BoxList[i], dash) << i; }
  }
  const std::string heading = BuildLeagueGamesSummary(p).HeaderLabel;
  EXPECT_EQ(heading.find("Win"), 68u);
  EXPECT_EQ(heading, "  Date " + Sp(61) + "Win" + Sp(16) + "Loss" + Sp(15) + "Save");

  // The cities, records and runs cut or padded to 50, the pitchers to 18 each.
  const std::string game1 = "Riverton(3-4) 3, Ashford(2-0) 2";
  EXPECT_EQ(LeagueGameLine(p, 1), "  Apr  5 " + Sp(7) + game1 + Sp(50 - static_cast<int>(game1.size())) + "  " +
                                      "Winner W (1-0)    " + " " + "Loser L (0-1) and " + " " + Sp(18));
  EXPECT_EQ(LeagueGameLine(p, 4).substr(0, 16), "P-Oct  2 12 Inn ");
  EXPECT_EQ(LeagueGameLine(p, 3).substr(0, 16), "  Apr  5  7 Inn ");
  EXPECT_EQ(LeagueGameLine(p, 1).substr(68, 14), "Winner W (1-0)");
  EXPECT_EQ(LeagueGameLine(p, 1).size(), 124u);

  const LeagueGamesSummary s = BuildLeagueGamesSummary(p);
  const std::vector<std::string> text = LeagueGamesSummaryText(s);
  ASSERT_EQ(text.size(), s.BoxList.size() + 1);
  EXPECT_EQ(text[0], heading);
  EXPECT_EQ(text[4], dash);
}

TEST_F(LeagueGamesSummaryTest, NoGamePlayedAndLinesWithoutAGame) {
  const LeagueGamesSummary none = BuildLeagueGamesSummary(p);
  EXPECT_TRUE(none.BoxList.empty());
  EXPECT_EQ(LeagueGamesSummaryText(none), std::vector<std::string>{none.HeaderLabel});

  test::RecordingReportPresenter* shown = test::RecordReports(p);
  AppendGameResult(p, Result(1, 2, 4, 5, 1, 3, 2, 9));
  AppendGameResult(p, Result(1, 2, 4, 6, 1, 3, 2, 9));
  LeagueGamesSummary s = BuildLeagueGamesSummary(p);
  ASSERT_EQ(s.BoxList.size(), 3u);
  // The separator, a line past the end, a short line: nothing is shown.
  EXPECT_FALSE(ShowLeagueGameBox(p, s, 1));
  EXPECT_FALSE(ShowLeagueGameBox(p, s, 3));
  EXPECT_FALSE(ShowLeagueGameBox(p, s, -1));
  s.BoxList[0] = "  Apr  6 short";
  EXPECT_FALSE(ShowLeagueGameBox(p, s, 0));
  // The box file does not exist.
  EXPECT_FALSE(ShowLeagueGameBox(p, s, 2));
  EXPECT_TRUE(shown->presented.empty());
}

// A finished fixture game saved as "GAME.BOX", the same set without its records as
// "BARE.BOX", and an older edition's "OLD1.BOX", listed as played games 1..3.
class LeagueGameBoxTest : public ::testing::Test {
 protected:
  LeagueGameBoxTest() {
    test::PlayFinishedTextGame(p, false);
    p.session.GameInProgress = "N";
    for (int side = 1; side <= 2; ++side) {
      p.working->TeamSlot = side;
      p.working->CurrentTeam = p.working->SlotTeamNumber[static_cast<std::size_t>(side)];
      SaveTeam(p);
    }
    test::WriteBareBoxSet(p, "BARE.BOX");
    test::WriteOlderBoxFile(p, "OLD1.BOX");
    int day = 1;
    for (auto [name, stamp] : {std::pair<const char*, int>{"GAME", 2004}, {"BARE", 2004}, {"OLD1", 1999}}) {
      GameResultRecord g = Result(1, 2, 6, day++, 1, 3, 2, 9);
      g.BoxScoreName = name;
      g.BoxFormatCode = static_cast<std::int16_t>(stamp);
      AppendGameResult(p, g);
    }
    p.settings->record.Set(setting::GameLogSortOrder, 1);
    shown = test::RecordReports(p);
  }
  std::vector<std::string> Shown() const { return test::ReportTextLines(shown->presented.back().text); }
  test::TestProgram t{1357};
  Program& p = t.p();
  test::RecordingReportPresenter* shown = nullptr;
};

TEST_F(LeagueGameBoxTest, EachFormatsLinesAsABoxReport) {
  const LeagueGamesSummary s = BuildLeagueGamesSummary(p);
  ASSERT_EQ(s.LeagueGameLineResults, (std::vector<int>{1, 0, 2, 0, 3}));
  const auto slots = p.working->SlotTeamNumber;
  const std::string box = TrimRight(p.game->BoxSet.BoxTextTable.BoxLines[0]);

  ASSERT_TRUE(ShowLeagueGameBox(p, s, 0));
  EXPECT_EQ(shown->presented.back().kind, "BOX");
  ASSERT_FALSE(Shown().empty());
  EXPECT_EQ(TrimRight(Shown()[0]), box);

  ASSERT_TRUE(ShowLeagueGameBox(p, s, 2));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Riverton 4", "Lakeport 2"}));

  ASSERT_TRUE(ShowLeagueGameBox(p, s, 4));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Lakeport at Riverton", "final 3-1"}));
  EXPECT_EQ(shown->presented.size(), 3u);
  // The working slots are as before; nothing set the session flags.
  EXPECT_EQ(p.working->SlotTeamNumber, slots);
  EXPECT_EQ(p.session.GameInProgress, "N");

  // During a game the box view refuses with a beep.
  p.session.GameInProgress = "Y";
  EXPECT_FALSE(ShowLeagueGameBox(p, s, 0));
  EXPECT_EQ(t.prompts().Beeps(), 1);
  EXPECT_EQ(p.session.GameInProgress, "Y");
}

}  // namespace
}  // namespace bb
