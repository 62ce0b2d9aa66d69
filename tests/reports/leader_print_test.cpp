// The printed leader boards: nothing ticked, the secondary size at "None", fewer
// qualified than the list size, the nine fielding blocks, the races by the secondary
// size, sections whose boards are too short, the three-across column rule, lines equal
// to the boards shown, and the report handed to the report channel as "LEADERS".
#include "reports/leaders/leader_print.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "leader_league_fixture.h"
#include "support/recording_report_presenter.h"

namespace bb {
namespace {

constexpr int kPrintedSet = 2;

class LeaderPrintTest : public test::LeaderLeagueTest {
 protected:
  PlayerRecord& Add(const std::string& last) { return AddPlayer(last); }
  // `n` qualified batters at `position` (each 100 replay at-bats) and `n` pitchers of
  // 90 outs.
  void League(int batters, int pitchers, int position = 6) {
    for (int n = 0; n < batters; ++n) {
      PlayerRecord& r = Add("Bat" + std::to_string(n));
      StatLine& l = BlockLine(r.SplitBattingLines, 2, kPrintedSet);
      l.AtBats = 100;
      l.BaseHits = static_cast<std::int16_t>(20 + n);
      l.HomeRuns = static_cast<std::uint8_t>(n);
      l.BasesOnBalls = 5;
      r.BattingExtrasByKind[1].GamesPlayed = 20;
      FieldingLine& f = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kPrintedSet, position))];
      f.GamesAtPosition = 20;
      f.Putouts = static_cast<std::int16_t>(40 + n);
      f.Assists = 40;
      r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(1, position))].GamesAtPosition = 100;
    }
    for (int n = 0; n < pitchers; ++n) {
      PlayerRecord& r = Add("Arm" + std::to_string(n));
      PitchingTotalsLine& t = r.PitchingTotals[1];
      t.GamesPitched = 5;
      t.OutsPitched = 90;
      t.EarnedRuns = static_cast<std::int16_t>(5 + n);
      t.Wins = static_cast<std::uint8_t>(n);
      BlockLine(r.SplitPitchingLines, 2, kPrintedSet).AtBats = 100;
      BlockLine(r.SplitPitchingLines, 2, kPrintedSet).BaseHits = 25;
    }
  }
  LeaderBoardOptions Options() const {
    LeaderBoardOptions o;
    o.statSet = kPrintedSet;
    o.subList = 2;
    o.batList = 20;
    o.pitchList = 20;
    return o;
  }
  // The boards the window shows: every kind built once.
  LeaderBoardsShown Shown() { return BuildShown(Options(), 2, 1); }
  std::vector<std::string> Print(const LeaderPrintSelection& s, const LeaderPrintSizes& sizes) {
    shown = Shown();
    return PrintLeaderBoards(p, Options(), 2, s, sizes, shown);
  }
  static std::size_t Find(const std::vector<std::string>& lines, const std::string& line, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
      if (lines[i] == line) return i;
    return std::string::npos;
  }

  LeaderBoardsShown shown;
};

TEST_F(LeaderPrintTest, TheColumnRule) {
  EXPECT_EQ(PrintedColumns({"a", "b", "c"}), (std::vector<std::string>{"a" + std::string(28, ' ') + "b" + std::string(29, ' ') + "c"}));
  // A field exactly up to the next column still shares the line; one past it does not.
  const std::string full(29, 'x'), over(30, 'y');
  EXPECT_EQ(PrintedColumns({full, "b", ""}), (std::vector<std::string>{full + "b" + std::string(29, ' ')}));
  EXPECT_EQ(PrintedColumns({over, "b", "c"}),
            (std::vector<std::string>{over, std::string(29, ' ') + "b" + std::string(29, ' ') + "c"}));
  EXPECT_EQ(PrintedColumns({"", "", ""}), (std::vector<std::string>{std::string(59, ' ')}));
}

TEST_F(LeaderPrintTest, NothingTickedGivesTheTitleAlone) {
  League(6, 6);
  EXPECT_EQ(Print({}, LeaderPrintSizes::FromLists(20, 20, 20, 10)),
            (std::vector<std::string>{"    Varnix! PC Leader Boards", ""}));
}

TEST_F(LeaderPrintTest, BattingByTheListSizesAndLinesEqualTheBoardsShown) {
  League(6, 0);
  LeaderPrintSelection s;
  s.batting = true;
  // Top 100 with six qualified: the heading and six lines.
  const std::vector<std::string> lines = Print(s, LeaderPrintSizes::FromLists(20, 0, 0, 1));
  const LeaderBoardSet& b = shown.batting;
  ASSERT_EQ(b.main.lines.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 9), b.main.lines);
  EXPECT_EQ(lines[9], "");
  // Top 5: boards 0, 3 and 6 side by side, then 1, 4, 7 and 2, 5, 8, six rows each.
  std::size_t at = 10;
  for (int g = 0; g < 3; ++g) {
    for (int row = 0; row <= 5; ++row, ++at) {
      auto cell = [&](int k) {
        const auto& l = b.subs[static_cast<std::size_t>(k)].lines;
        return static_cast<std::size_t>(row) < l.size() ? l[static_cast<std::size_t>(row)] : std::string();
      };
      ASSERT_LT(at, lines.size());
      EXPECT_EQ(lines[at], PrintedColumns({cell(g), cell(g + 3), cell(g + 6)})[0]) << g << " " << row;
    }
    EXPECT_EQ(lines[at++], "");
  }
  EXPECT_EQ(lines.size(), at);
  EXPECT_EQ(Print(s, LeaderPrintSizes::FromLists(1, 0, 0, 1)).size(), 2u + 6 + 1 + 3 * 7);
}

TEST_F(LeaderPrintTest, SecondarySizeNonePrintsEachBoardsHeadingAlone) {
  League(6, 6);
  LeaderPrintSelection s;
  s.batting = s.battingPlus = s.pitching = s.pitchingPlus = true;
  const std::vector<std::string> lines = Print(s, LeaderPrintSizes::FromLists(0, 0, 0, 0));
  // Each main board prints its heading; each group one line of three titles.
  const std::size_t batting = 1 + 1 + 3 * 2, plus = 6 * 2 + 1;
  ASSERT_EQ(lines.size(), 2 + 2 * (batting + plus));
  EXPECT_EQ(lines[4], PrintedColumns({"   Home Runs", "   Runs", "   Runs Batted In"})[0]);
  EXPECT_EQ(lines[2 + batting], PrintedColumns({"   Games", "   Avg vs LHP", "   OPS"})[0]);
  EXPECT_EQ(lines[2 + batting + plus + 2], PrintedColumns({"   Games", "   Wins", "   Shutouts"})[0]);
}

TEST_F(LeaderPrintTest, SectionsWhoseBoardsAreTooShortAreLeftOut) {
  League(1, 1);  // one qualified batter and pitcher; two race candidates at most
  LeaderPrintSelection s;
  s.batting = s.pitching = s.fielding = s.mvpCy = true;
  EXPECT_EQ(Print(s, LeaderPrintSizes::FromLists(20, 20, 20, 10)).size(), 2u);
  // The boards shown decide, not the league: boards never built print nothing.
  League(6, 6);
  LeaderBoardsShown none;
  EXPECT_EQ(PrintLeaderBoards(p, Options(), 2, s, LeaderPrintSizes::FromLists(20, 20, 20, 10), none).size(), 2u);
}

TEST_F(LeaderPrintTest, NineFieldingBlocksLeaveTheRightFielders) {
  League(6, 0, 6);
  // Fielders at every other position too, so each position's board has lines.
  for (int position = 1; position <= 9; ++position) {
    for (int n = 0; n < 3; ++n) {
      PlayerRecord& r = Add("F" + std::to_string(position) + std::to_string(n));
      FieldingLine& f = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kPrintedSet, position))];
      f.GamesAtPosition = 20;
      f.Putouts = static_cast<std::int16_t>(100 + n);
    }
  }
  LeaderPrintSelection s;
  s.fielding = true;
  const std::vector<std::string> lines = Print(s, LeaderPrintSizes::FromLists(0, 0, 1, 1));
  std::vector<std::string> headings;
  for (const std::string& line : lines)
    if (line.rfind("   Fielding: ", 0) == 0) headings.push_back(line.substr(13, 2));
  EXPECT_EQ(headings, (std::vector<std::string>{"P ", "C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF"}));
  EXPECT_EQ(shown.fielding.position, 9);
  // Each block: the heading and up to five lines, a blank, three groups of six rows
  // and a blank; the first group sets Games, Great Plays and Errors side by side.
  const std::size_t first = Find(lines, shown.fielding.main.lines[0]);
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(lines[first + 5], PrintedColumns({"   Games", "   Great Plays", "   Errors"})[0]);
  EXPECT_EQ(lines.size() - first, 4u + 1 + 3 * 7);
}

TEST_F(LeaderPrintTest, TheRacesPrintBySecondarySize) {
  League(7, 7);
  LeaderPrintSelection s;
  s.mvpCy = true;
  struct Case {
    int subList;
    std::size_t rows;
  } cases[] = {{0, 0}, {1, 5}, {2, 7}};
  for (const Case& c : cases) {
    const std::vector<std::string> lines = Print(s, LeaderPrintSizes::FromLists(0, 0, 0, c.subList));
    ASSERT_EQ(lines.size(), 2 + 1 + (1 + c.rows) + 2 + (1 + c.rows) + 1) << c.subList;
    EXPECT_EQ(lines[3], shown.races.mvp.lines[0]);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.begin() + 4 + static_cast<long>(c.rows)),
              std::vector<std::string>(shown.races.mvp.lines.begin(), shown.races.mvp.lines.begin() + 1 + static_cast<long>(c.rows)));
    EXPECT_EQ(lines[6 + c.rows], shown.races.cyYoung.lines[0]);
  }
}

TEST_F(LeaderPrintTest, ViewPrintHandsTheReportToTheChannel) {
  League(6, 6);
  test::RecordingReportPresenter* recorder = test::RecordReports(p);
  LeaderPrintSelection s;
  s.pitching = true;
  shown = Shown();
  ViewPrintLeaderBoards(p, Options(), 2, s, LeaderPrintSizes::FromLists(0, 2, 0, 0), shown);
  ASSERT_EQ(recorder->presented.size(), 1u);
  EXPECT_EQ(recorder->presented[0].kind, "LEADERS");
  std::string expected;
  LeaderBoardsShown again = Shown();
  for (const std::string& line : PrintLeaderBoards(p, Options(), 2, s, LeaderPrintSizes::FromLists(0, 2, 0, 0), again))
    expected += line + "\r\n";
  EXPECT_EQ(recorder->presented[0].text, expected);
  ASSERT_GT(shown.pitching.main.lines.size(), 1u);
  EXPECT_NE(expected.find(shown.pitching.main.lines[1]), std::string::npos);
}

}  // namespace
}  // namespace bb
