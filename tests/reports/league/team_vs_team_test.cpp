// The team versus team logs: the refusals, the must-include filter, the series with
// a tie going to the home team, short and long games, the pair summaries, the
// printed text and the box view, with the automatic selections of the activation.
#include "reports/league/team_vs_team.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reports/league_report_fixture.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "records/game/game_result_record.h"
#include "store/league/game_results.h"

namespace bb {
namespace {

using Row = std::vector<std::string>;

// Each test starts from four named teams and its own empty state `s`. Play stores games,
// ActivateTeamVsTeam builds the team list, and only then can Select mark lines for
// RefreshTeamVsTeam.
class TeamVsTeamTest : public test::LeagueReportFixture {
 protected:
  void SetUp() override {
    LeagueReportFixture::SetUp();
    // Index 0 is a filler because teams count from 1. The cities are deliberately not alphabetical
    // by team number, so a mix-up of list line and team number shows in the tests.
    const char* cities[] = {"", "Riverton", "Ashford", "Marlow", "Zenith"};
    const char* abbreviations[] = {"", "RIV", "ASH", "MAR", "ZEN"};
    for (int t = 1; t <= 4; ++t) {
      TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(t)];
      r.TeamInUse = 1;
      r.TeamCity = cities[t];
      r.TeamAbbreviation = abbreviations[t];
    }
  }
  // `v` is the road team and `h` the home team. `hitsErrors` holds road hits, home hits, road
  // errors, home errors, in that order; left out, all four are zero.
  void Play(int v, int h, int month, int day, int vRuns, int hRuns, int innings, std::array<int, 4> hitsErrors = {},
            const std::string& box = "") {
    GameResultRecord g;
    // The team, run, hit and error arrays leave entry 0 unused: entry 1 is the road side and entry
    // 2 the home side.
    g.GameTeamNumbers = {0, static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(h)};
    g.ScheduledMonth = static_cast<std::uint8_t>(month);
    g.ScheduledDay = static_cast<std::uint8_t>(day);
    g.GameNumberOfDay = 1;
    g.FinalRuns = {0, static_cast<std::uint8_t>(vRuns), static_cast<std::uint8_t>(hRuns)};
    g.FinalHits = {0, static_cast<std::uint8_t>(hitsErrors[0]), static_cast<std::uint8_t>(hitsErrors[1])};
    g.FinalErrors = {0, static_cast<std::uint8_t>(hitsErrors[2]), static_cast<std::uint8_t>(hitsErrors[3])};
    g.InningsPlayed = static_cast<std::uint8_t>(innings);
    g.ResultGameKind = 'L';
    g.WinningPitcherText = "Winner W (1-0)";
    g.LosingPitcherText = "Loser L (0-1)";
    // The default box name comes from the day alone, so games on the same day number would share
    // one, even in different months.
    g.BoxScoreName = box.empty() ? "B" + std::to_string(day) : box;
    g.BoxFormatCode = 1999;
    AppendGameResult(p, g);
  }
  // Lines by city: Ashford (2), Marlow (3), Riverton (1), Zenith (4).
  void Select(std::initializer_list<int> teams) {
    // The flags run parallel to VsTeamOrder, so activation must come first. With the order 2, 3,
    // 1, 4, Select({2, 1}) gives the flags 1, 0, 1, 0.
    s.Selected.assign(s.VsTeamOrder.size(), 0);
    for (int team : teams)
      for (std::size_t i = 0; i < s.VsTeamOrder.size(); ++i)
        if (s.VsTeamOrder[i] == team) s.Selected[i] = 1;
  }
  // The series adds up from game to game, so the dates ascend. The fourth game is there to be
  // filtered out: a Zenith line in a grid would mean that one chosen team is enough to list a
  // game.
  void ThreeGames() {
    Play(1, 2, 4, 7, 3, 2, 9, {8, 6, 1, 0});   // Riverton wins at Ashford
    Play(2, 1, 4, 8, 4, 4, 10, {9, 7, 2, 1});  // a tie: Riverton's, at home
    Play(3, 2, 4, 9, 1, 5, 7, {3, 10, 0, 2});  // Ashford at home, seven innings
    Play(1, 4, 4, 10, 6, 0, 9);                // Zenith not chosen
  }
  TeamVsTeamState s;
};

TEST_F(TeamVsTeamTest, ActivationSortsByCityAndPreselectsTheRosterTeam) {
  ActivateTeamVsTeam(p, s, 1);
  EXPECT_EQ(s.VsTeamOrder, (std::vector<int>{2, 3, 1, 4}));
  EXPECT_EQ(s.TeamListLines, (std::vector<std::string>{"Ashford", "Marlow", "Riverton", "Zenith"}));
  ASSERT_EQ(s.MustIncludeLines.size(), 5u);
  // A line of dashes heads the must-include list and stands for no filter. Its index is therefore
  // the team's list line plus one, which puts Riverton at 3 here but at 2 in Selected.
  EXPECT_EQ(s.MustIncludeLines[0], std::string(99, '-'));
  EXPECT_EQ(s.MustIncludeLines[3], "Riverton");
  EXPECT_EQ(s.Selected, (std::vector<char>{0, 0, 1, 0}));
  EXPECT_EQ(s.MustIncludeIndex, 3);
  SelectAllTeamVsTeam(s);
  EXPECT_EQ(s.Selected, (std::vector<char>{1, 1, 1, 1}));
  // Clearing keeps the team passed in and drops the rest; with 0 no line is kept.
  ClearTeamVsTeam(s, 1);
  EXPECT_EQ(s.Selected, (std::vector<char>{0, 0, 1, 0}));
  ClearTeamVsTeam(s, 0);
  EXPECT_EQ(s.Selected, (std::vector<char>{0, 0, 0, 0}));
  // Without the roster screen nothing is chosen.
  ActivateTeamVsTeam(p, s, 0);
  EXPECT_EQ(s.MustIncludeIndex, 0);
  EXPECT_EQ(s.Selected, (std::vector<char>{0, 0, 0, 0}));
}

TEST_F(TeamVsTeamTest, DuringAGameItsTwoTeamsAreListedAtOnceButNoBoxIsRead) {
  ThreeGames();
  p.session.GameInProgress = "Y";
  // The slots hold the road team in 1 and the home team in 2, here Marlow at Ashford as on April
  // 9.
  p.working->SlotTeamNumber[1] = 3;
  p.working->SlotTeamNumber[2] = 2;
  ActivateTeamVsTeam(p, s, 0);
  EXPECT_EQ(s.Selected, (std::vector<char>{1, 1, 0, 0}));
  // No refresh is called here: activation has already filled the grid with the heading and the one
  // meeting of the two teams.
  ASSERT_EQ(s.Games.cells.size(), 2u);
  EXPECT_EQ(s.Games.cells[1][0], "Apr 9");
  // Row 1 is a real game with a box name, so the refusal and its single beep come from the game in
  // progress, not from the row.
  EXPECT_FALSE(ShowTeamVsTeamBox(p, s, 1));
  EXPECT_EQ(t.prompts().Beeps(), 1);
  EXPECT_EQ(p.session.GameInProgress, "Y");
}

TEST_F(TeamVsTeamTest, RefusalsLeaveOrCutTheGrids) {
  ThreeGames();
  ActivateTeamVsTeam(p, s, 0);
  Select({2, 1});
  ASSERT_TRUE(RefreshTeamVsTeam(p, s));
  // Copies of filled grids, the heading and two games, are the measure of whether a refusal left
  // the old rows or cut them.
  const TextGrid listed = s.Games, summed = s.Summary;
  struct Case {
    const char* what;
    std::vector<int> teams;
    int mustIndex;
    const char* message;
    bool cut;
  };
  // Too few teams is refused before the grids are touched; a search that finds nothing has already
  // cut them to the heading. In the last case index 2 is Marlow, so both Ashford and Riverton
  // games fail the filter.
  const std::vector<Case> cases{
      {"no team", {}, 0, "You must select 2 or more teams!", false},
      {"one team", {1}, 0, "You must select 2 or more teams!", false},
      {"never met", {3, 1}, 0, "No matches found!", true},
      {"must-include team not chosen", {2, 1}, 2, "No matches found!", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both grids are put back for each case, since a cut in one case would otherwise carry over
    // and hide what the next one does.
    s.Games = listed;
    s.Summary = summed;
    s.Selected.assign(s.VsTeamOrder.size(), 0);
    for (int team : c.teams)
      for (std::size_t i = 0; i < s.VsTeamOrder.size(); ++i)
        if (s.VsTeamOrder[i] == team) s.Selected[i] = 1;
    s.MustIncludeIndex = c.mustIndex;
    t.prompts().ExpectMessage(c.message);
    EXPECT_FALSE(RefreshTeamVsTeam(p, s));
    // A cut grid keeps one row, its heading.
    EXPECT_EQ(s.Games.cells.size(), c.cut ? 1u : listed.cells.size());
    EXPECT_EQ(s.Summary.cells.size(), c.cut ? 1u : summed.cells.size());
  }
  EXPECT_FALSE(t.prompts().Busy());
}

TEST_F(TeamVsTeamTest, GamesSeriesAndPairSummaries) {
  ThreeGames();
  ActivateTeamVsTeam(p, s, 0);
  Select({1, 2, 3});
  ASSERT_TRUE(RefreshTeamVsTeam(p, s));
  // The refresh also copies the choice into flags indexed by team number. The sum shows that three
  // are set and Zenith's is among those added.
  EXPECT_EQ(p.reports->TeamSelectionFlags[1] + p.reports->TeamSelectionFlags[2] + p.reports->TeamSelectionFlags[3] +
                p.reports->TeamSelectionFlags[4],
            3);
  // The pitchers' texts as stored, 20 characters.
  const std::string W = "Winner W (1-0)      ", L = "Loser L (0-1)       ", Sv(20, ' ');
  // The season series is the running count after each game, kept per pair and written road team
  // first. Riverton leads 1-0, then 2-0 after the tie, while Marlow and Ashford start from zero.
  // The innings cell stays blank only for nine innings.
  const std::vector<Row> games{
      {"Date", "", "Road", "Home", "Win", "Loss", "Save", "Season Series"},
      {"Apr 7", "", "Riverton 3", "Ashford 2", W, L, Sv, "Riverton 1 Ashford 0"},
      {"Apr 8", "10 Inn ", "Ashford 4", "Riverton 4", W, L, Sv, "Ashford 0 Riverton 2"},
      {"Apr 9", "7 Inn ", "Marlow 1", "Ashford 5", W, L, Sv, "Marlow 0 Ashford 1"},
  };
  EXPECT_EQ(s.Games.cells, games);
  // Box names run parallel to the grid rows, with an empty one for the heading, so a grid row can
  // be used directly as the index.
  EXPECT_EQ(s.BoxNames, (std::vector<std::string>{"", "B7", "B8", "B9"}));
  // Each pair from both sides, lines in list order; Riverton's runs 3 + 4, Ashford's 2 + 4;
  // hits 8 + 7 and 6 + 9.
  const std::vector<Row> summary{
      {"Team Wins", "Opponent Wins", "Road", "Home", "     Runs", "       Hits", "    Errors"},
      {"Ashford 1", "Marlow 0", "ASH 0  MAR 0", "ASH 1  MAR 0", "5-1", "10-3", "2-0"},
      {"Ashford 0", "Riverton 2", "ASH 0  RIV 1", "ASH 0  RIV 1", "6-7", "15-15", "2-2"},
      {"Marlow 0", "Ashford 1", "MAR 0  ASH 1", "MAR 0  ASH 0", "1-5", "3-10", "0-2"},
      {"Riverton 2", "Ashford 0", "RIV 1  ASH 0", "RIV 1  ASH 0", "7-6", "15-15", "2-2"},
  };
  // Road and Home are seen from the row's first team: Marlow's loss at Ashford is under Road in
  // Marlow's row and under Home in Ashford's. Marlow and Riverton never met and get no row.
  EXPECT_EQ(s.Summary.cells, summary);

  // Only Riverton's games, and only Riverton's side of the summary.
  s.MustIncludeIndex = 3;
  // The three teams stay selected; the filter alone drops the Marlow at Ashford game, leaving the
  // heading and two games.
  ASSERT_TRUE(RefreshTeamVsTeam(p, s));
  EXPECT_EQ(s.Games.cells.size(), 3u);
  EXPECT_EQ(s.Summary.cells, (std::vector<Row>{summary[0], summary[4]}));
}

TEST_F(TeamVsTeamTest, PrintedTextAndTheBoxView) {
  // The long names make the series text 33 characters, more than its print column holds.
  p.directory->TeamTable[1].TeamCity = "Riverton Heights";
  p.directory->TeamTable[2].TeamCity = "Ashford Vale";
  // Box text lines start at offset 159 and lie 85 bytes apart. The blanks that fill the rest of
  // each line are not expected in the shown text.
  Bytes legacy(20000, ' ');
  legacy[0] = 1, legacy[1] = 2, legacy[158] = 2;
  const std::string first = "Old box line one", second = "Old box line two";
  std::copy(first.begin(), first.end(), legacy.begin() + 159);
  std::copy(second.begin(), second.end(), legacy.begin() + 159 + 85);
  WriteWholeFile(p.LeagueFile("OLD.BOX"), legacy);
  // The result names the box without its extension, while the file on disk is OLD.BOX.
  Play(1, 2, 5, 3, 2, 1, 9, {}, "OLD");
  ActivateTeamVsTeam(p, s, 0);
  Select({1, 2});
  ASSERT_TRUE(RefreshTeamVsTeam(p, s));
  // resize pads a short text with blanks and would cut a longer one, so each piece is exactly one
  // column wide.
  const auto pad = [](std::string x, std::size_t w) {
    x.resize(w, ' ');
    return x;
  };
  const std::vector<std::string> lines = TeamVsTeamPrintLines(s);
  // The summary prints first: a heading and two rows, a blank line, then the games' heading and
  // the single game.
  ASSERT_EQ(lines.size(), 6u);
  // The grid's headings for runs, hits and errors carry leading blanks, which the print drops.
  EXPECT_EQ(lines[0], pad("Team Wins", 20) + pad("Opponent Wins", 20) + pad("Road", 20) + pad("Home", 20) +
                          pad("Runs", 9) + pad("Hits", 9) + pad("Errors", 9));
  EXPECT_EQ(lines[1].substr(0, 40), pad("Ashford Vale 0", 20) + pad("Riverton Heights 1", 20));
  EXPECT_EQ(lines[3], "");
  // The series text is cut to 20 characters in print.
  EXPECT_EQ(lines[5], pad("May 3", 8) + pad("", 20) + pad("Riverton Heights 2", 20) + pad("Ashford Vale 1", 20) +
                          pad("Winner W (1-0)", 20) + pad("Loser L (0-1)", 20) + pad("", 20) +
                          "Riverton Heights 1 A");
  ViewPrintTeamVsTeam(p, s);
  EXPECT_EQ(LastKind(), "TEAM-VERSUS-GAME-LOGS");
  EXPECT_EQ(test::ReportFileLines(shown->presented.back().text), lines);

  // Row 0 has an empty box name, so nothing is presented for it.
  EXPECT_FALSE(ShowTeamVsTeamBox(p, s, 0));  // the heading row
  ASSERT_TRUE(ShowTeamVsTeamBox(p, s, 1));
  EXPECT_EQ(LastKind(), "BOX");
  EXPECT_EQ(test::ReportFileLines(shown->presented.back().text), (std::vector<std::string>{first, second}));
}

}  // namespace
}  // namespace bb
