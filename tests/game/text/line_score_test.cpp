/*
 * Checks the columns of the inning-by-inning score and the team labels in front of it. Runs stores
 * a side's innings together with their sum, WriteLineScore turns the game into a heading and two
 * team rows, and the tests compare text from column 23 on. TeamYearLabel is tested by itself.
 */
#include <gtest/gtest.h>

#include "game/text/line_score.h"
#include "support/test_program.h"
#include "game/text/text_fixture.h"

namespace bb {
namespace {

std::vector<std::string> LineScore(Program& p) {
  ReportLines out;
  WriteLineScore(p, out);
  return out.Take();
}

// Innings start at index 1. Those beyond the list keep their old values, so a shorter second list
// would leave runs behind that the total does not include.
void Runs(Program& p, int side, std::initializer_list<int> innings) {
  int i = 1, total = 0;
  for (int r : innings) {
    p.game->InningRuns[static_cast<std::size_t>(side)][static_cast<std::size_t>(i++)] = r;
    total += r;
  }
  p.game->RunsBySide[static_cast<std::size_t>(side)] = total;
}

TEST(LineScore, NineInningsFromColumn23) {
  test::TestProgram t;
  Program& p = t.p();
  test::SetUpTextTeams(p);
  p.game->Inning = 9;
  Runs(p, 1, {0, 1, 0, 0, 0, 2, 0, 0, 0});
  Runs(p, 2, {1, 0, 0, 0, 0, 0, 0, 0, 0});
  p.game->HitsBySide = {0, 7, 4};
  const auto lines = LineScore(p);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Jul 4, 1985            1 2 3   4 5 6   7 8 9      R  H  E");
  EXPECT_EQ(lines[1], "1985 Riverton          0 1 0   0 0 2   0 0 0      3  7  0");
  EXPECT_EQ(lines[2], "1985 Lakeport          1 0 0   0 0 0   0 0 0      1  4  0");
}

TEST(LineScore, HomeLeadingInTheLastInningShowsADash) {
  test::TestProgram t;
  Program& p = t.p();
  test::SetUpTextTeams(p);
  p.game->Inning = 9;
  Runs(p, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0});
  Runs(p, 2, {0, 0, 2, 0, 0, 0, 0, 0, 0});
  // The ninth inning's cell starts at 22 + 6 + 2 + 6 + 2 + 4 = 42: three two-wide cells to a group
  // and two blanks between groups.
  EXPECT_EQ(LineScore(p)[2].substr(42, 2), " -");
  // Once the home side scores in the inning, its runs are shown.
  Runs(p, 2, {0, 0, 2, 0, 0, 0, 0, 0, 1});
  EXPECT_EQ(LineScore(p)[2].substr(42, 2), " 1");
  // A tie never shows the dash.
  Runs(p, 1, {0, 0, 0, 0, 0, 0, 0, 0, 2});
  Runs(p, 2, {0, 0, 2, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(LineScore(p)[2].substr(42, 2), " 0");
}

TEST(LineScore, ExtraInningsAreThreeWideAndBigCountsWidenTheLine) {
  test::TestProgram t;
  Program& p = t.p();
  test::SetUpTextTeams(p);
  p.game->Inning = 12;
  Runs(p, 1, {12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
  Runs(p, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  p.game->HitsBySide = {0, 104, 3};
  const auto lines = LineScore(p);
  EXPECT_EQ(lines[0].substr(22), " 1 2 3   4 5 6   7 8 9   10 11 12      R  H  E");
  // Twelve runs still fit a two-wide cell, but 104 hits need a fourth character for the blank
  // before them, which pushes E one column past its heading.
  EXPECT_EQ(lines[1].substr(22), "12 0 0   0 0 0   0 0 0    0  0  1     13 104  0");
}

TEST(LineScore, TeamLabelsPutTheYearOrTheCenturyInFront) {
  TeamRecord t;
  struct Case {
    std::string city;
    int year;
    std::string want;
  } cases[] = {
      {"05 Bulls", 2005, "2005 Bulls"}, {"Bulls", 2005, "2005 Bulls"}, {"61 Tigers", 1961, "1961 Tigers"},
      {"88 Reds", 1888, "1888 Reds"},   {"120 Club", 1990, "120 Club"},
  };
  // A leading two-digit year gets the century of the season, so 88 becomes 1888 and not 1988. A
  // name without one gets the full year, and the three digits of "120 Club" are left alone.
  for (const auto& c : cases) {
    t.TeamCity = c.city;
    t.TeamSeasonYear = static_cast<std::int16_t>(c.year);
    EXPECT_EQ(TeamYearLabel(t), c.want) << c.city;
  }
}

}  // namespace
}  // namespace bb
