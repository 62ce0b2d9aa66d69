/*
 * Runs the league reports against small leagues written to disk and checks what comes back: the
 * printed lines, the report kind, the state left in the program, or the window to open next. A
 * test first writes teams, players or files, then sets the league rules in memory, then calls Run
 * for the text or RunLeagueReport for the outcome. Writers, rules and reports work on the same
 * program object p, so the order of these steps matters. Expected lines are built from fixed
 * column widths, so a shift of one blank fails a test.
 */
#include "reports/league/main_reports.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/text/report_output.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/career/career_record.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "store/team/team_totals.h"
#include "support/fixture_league.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"
#include "reports/league_report_fixture.h"

namespace bb {
namespace {

// Turns a team or category number into an index for the standard containers. A negative number
// would become a huge index, so callers pass numbers from 0 up.
std::size_t U(int i) { return static_cast<std::size_t>(i); }


std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// Adds two shortcuts for putting league data on disk. The program p, its prompts and the recorded
// reports come from the base fixture.
class MainReportsTest : public test::LeagueReportFixture {
 protected:
  // Writes bare team records for clubs 1 to count, without players. That is enough for a report
  // that needs the number of clubs in use, such as the per-team injury average.
  void TeamsInUse(int count) {
    for (int team = 1; team <= count; ++team) {
      TeamRecord r;
      r.TeamInUse = 1;
      r.TeamCity = "Club" + std::to_string(team);
      WriteTeamRecord(p, team, r);
    }
  }
  void WriteLeagueFile(const std::string& name, const std::string& text) {
    // The text goes out byte for byte, so a caller has to write the "\r\n" line ends itself.
    WriteWholeFile(p.LeagueFile(name), Bytes(text.begin(), text.end()));
  }

};

// ---- Salaries ----

TEST_F(MainReportsTest, TeamSalariesRankPayrollsAndAverageThem) {
  test::WriteFixtureLeagueOf(p, {1, 2});
  p.rules->LeagueRules.SalaryValueRule = 1;
  // Players 1 to 25 belong to team 1 and 26 to 50 to team 2. The payrolls are therefore 25 x
  // 1,000,000 = 25,000,000 and 25 x 2,000,000 = 50,000,000, and their average is 37,500,000.
  for (int n = 1; n <= 50; ++n) {
    PlayerExtraRecord x;
    x.Salary = n <= 25 ? 1000000 : 2000000;
    x.BodyDataStamp = 88;
    WritePlayerExtraRecord(p, n, x);
  }
  const auto lines = Run(LeagueReport::TeamSalaries);
  EXPECT_EQ(LastKind(), "LEAGUE");
  // The richer club comes first although its number is higher. Names fill 16 columns and amounts
  // are right-aligned in the next 15, so ten characters of money follow five blanks.
  EXPECT_EQ(lines, (std::vector<std::string>{"League Salary Report", "Town2           " + Blanks(5) + "50,000,000",
                                             "Town1           " + Blanks(5) + "25,000,000", "",
                                             "League Average  " + Blanks(5) + "37,500,000"}));
}

TEST_F(MainReportsTest, TeamSalariesOfALeagueWithoutTeamsAreTheTitleAlone) {
  // With no club there is nothing to divide by, so the average line is missing too, not printed as
  // zero.
  EXPECT_EQ(Run(LeagueReport::TeamSalaries), (std::vector<std::string>{"League Salary Report"}));
}

TEST_F(MainReportsTest, TopPlayerSalariesSplitPitchersFromBattersAndMarkFreeAgents) {
  test::WriteFixtureLeagueOf(p, {1, 2});
  p.rules->LeagueRules.SalaryValueRule = 1;
  auto salary = [&](int n, int dollars) {
    // Reads the stored record first, so that the salary changes and the player's other extra
    // figures stay as the fixture wrote them.
    PlayerExtraRecord x = ReadPlayerExtraRecord(p, n);
    x.Salary = dollars;
    WritePlayerExtraRecord(p, n, x);
  };
  salary(1, 3000000);    // a regular of team 1
  salary(14, 7000000);   // a starting pitcher
  salary(30, 9000000);   // becomes a free agent
  salary(31, 8000000);   // no team: left out
  PlayerRecord fa = ReadPlayerRecord(p, 30);
  // Team number 99 stands for a free agent here: he is still listed, with " FA" in the team
  // column. Team number 0 below keeps a player off the list, even with 8,000,000.
  fa.PlayerTeamNumber = 99;
  WritePlayerRecord(p, fa);
  PlayerRecord none = ReadPlayerRecord(p, 31);
  none.PlayerTeamNumber = 0;
  WritePlayerRecord(p, none);
  // Guards the fixture data: the expected rows need player 14 to count as a pitcher and player 30
  // as a batter, and games pitched is what tells them apart. Should the fixture change, the test
  // stops here and not at a puzzling text difference.
  ASSERT_GT(ReadPlayerRecord(p, 14).PitchingTotals[0].GamesPitched, 2);
  ASSERT_LE(ReadPlayerRecord(p, 30).PitchingTotals[0].GamesPitched, 2);
  const auto lines = Run(LeagueReport::TopPlayerSalaries);
  // Three heading lines and fifty ranks; the ranks are printed even when nobody fills them.
  ASSERT_EQ(lines.size(), 53u);
  EXPECT_EQ(lines[0], Blanks(40) + "        Player Salaries");
  EXPECT_EQ(lines[2], "    Top Batter Salaries" + Blanks(38) + "    Top Pitcher Salaries");
  auto name = [&](int n) {
    const PlayerRecord r = ReadPlayerRecord(p, n);
    auto trim = [](std::string x) {
      while (!x.empty() && x.back() == ' ') x.pop_back();
      return x;
    };
    return trim(r.FirstName) + " " + trim(r.LastName);
  };
  // Builds one half of a row. teamColumn counts from 1, hence the resize to teamColumn - 1. The
  // team takes 3 columns and the amount is right-aligned in 12, so a batter's half ends at 45 + 3
  // + 12 = 60. An amount longer than 12 characters would make the unsigned subtraction wrap
  // around.
  auto cell = [](int rank, const std::string& who, std::size_t teamColumn, const std::string& team,
                 const std::string& amount) {
    std::string s = "  " + std::to_string(rank) + " " + who;
    s.resize(teamColumn - 1, ' ');
    return s + team + Blanks(12 - amount.size()) + amount;
  };
  std::string first = cell(1, name(30), 46, " FA", "9,000,000");
  // The pitcher's half starts after 61 columns, one blank past the end of the batter's half.
  first.resize(61, ' ');
  EXPECT_EQ(lines[3], first + cell(1, name(14), 26, "T1 ", "7,000,000"));
  EXPECT_EQ(lines[4], cell(2, name(1), 46, "T1 ", "3,000,000") + " ");
  // Two batters have a salary, so the third rank is blank: players without one take no row.
  EXPECT_EQ(lines[5], Blanks(61));
}

// Under the computed-value rule every player is valued by his record number: the
// amounts listed for a club's players add up to the payroll the team report finds by
// loading the club, and nobody is listed at a value he does not have.
TEST_F(MainReportsTest, TopPlayerSalariesUnderTheValueRuleAddUpToTheTeamPayrolls) {
  test::WriteFixtureLeagueOf(p, {1, 2});
  p.rules->LeagueRules.SalaryValueRule = 0;
  const auto lines = Run(LeagueReport::TopPlayerSalaries);
  ASSERT_EQ(lines.size(), 53u);
  auto money = [](std::string s) {
    // Strips commas and padding, so "   9,000,000" becomes 9000000. A field of blanks counts as 0,
    // because stoll throws on an empty string.
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == ',' || c == ' '; }), s.end());
    return s.empty() ? 0LL : std::stoll(s);
  };
  std::map<std::string, long long> byTeam;
  int listed = 0;
  for (std::size_t i = 3; i < lines.size(); ++i) {
    std::string line = lines[i];
    // Pads to the full width of 61 + 40 = 101 columns. A row without a pitcher is shorter, and
    // substr throws when its start lies past the end.
    line.resize(101, ' ');
    const std::string batter = line.substr(0, 61), pitcher = line.substr(61);
    if (batter.find_first_not_of(' ') != std::string::npos) {
      // The same columns the row is printed in, counted from 0: the team at 45 and the amount at
      // 48. The pitcher's half has them at 25 and 28.
      byTeam[batter.substr(45, 3)] += money(batter.substr(48, 12));
      ++listed;
    }
    if (pitcher.find_first_not_of(' ') != std::string::npos) {
      byTeam[pitcher.substr(25, 3)] += money(pitcher.substr(28, 12));
      ++listed;
    }
  }
  // Makes sure the sums below rest on real rows; two empty lists would agree as well.
  ASSERT_GT(listed, 10);
  // Fewer than fifty of each kind, so every valued player is on the list.
  EXPECT_EQ(lines[52].find_first_not_of(' '), std::string::npos);
  const auto payrolls = Run(LeagueReport::TeamSalaries, RankingOptions{false, true});
  std::map<std::string, long long> payroll;
  // Turns "Town1" into the key "T1 ", the form the player list prints, so both maps can be
  // compared by key. Taking a single character works for club numbers below 10.
  for (const std::string& line : payrolls)
    if (line.rfind("Town", 0) == 0) payroll["T" + line.substr(4, 1) + " "] = money(line.substr(16));
  ASSERT_EQ(payroll.size(), 2u);
  // A payroll above zero keeps the comparison for team 1 from passing as 0 equals 0.
  EXPECT_GT(payroll["T1 "], 0);
  EXPECT_EQ(byTeam["T1 "], payroll["T1 "]);
  EXPECT_EQ(byTeam["T2 "], payroll["T2 "]);
}

// ---- Manager of the year ----

TEST_F(MainReportsTest, ManagerOfTheYearRanksByRecordAndByExpectation) {
  // The run totals go into element 1 of both tables, next to the replay record, so that the
  // expected record is worked out from the same set of games.
  auto team = [&](int n, int wins, int losses, int scored, int allowed) {
    TeamRecord r;
    r.TeamInUse = 1;
    r.TeamCity = "City" + std::to_string(n);
    r.TeamManagerName = "Boss" + std::to_string(n);
    r.ReplayWins = static_cast<std::int16_t>(wins);
    r.ReplayLosses = static_cast<std::int16_t>(losses);
    r.TeamRunTotals[1].RunsScored = static_cast<std::int16_t>(scored);
    r.TeamPitchingTotals[1].RunsAllowed = static_cast<std::int16_t>(allowed);
    WriteTeamRecord(p, n, r);
  };
  // The expected records agree with runs scored squared over the sum of both squares. Team 1: 2500
  // / 2900 = .862, of 10 games 9 wins. Team 3: 250000 / 410000 = .610, of 100 games 61 wins. Team
  // 2 has no runs at all and is expected to win none.
  team(1, 10, 0, 50, 20);
  team(2, 5, 5, 0, 0);
  team(3, 50, 50, 500, 400);
  team(4, 0, 0, 0, 0);
  const auto lines = Run(LeagueReport::ManagerOfTheYear);
  EXPECT_EQ(LastKind(), "MANAGER-OF-YEAR");
  auto club = [](int rank, int n, const std::string& record) {
    std::string s = " " + std::to_string(rank) + " " + "Boss" + std::to_string(n);
    s.resize(23, ' ');
    s += " City" + std::to_string(n);
    s.resize(40, ' ');
    return s + record;
  };
  // The first list goes by percentage, and clubs 2 and 3, level at .500, stay in club order. The
  // second goes by wins above expectation: +5, +1, 0 and -11 for clubs 2, 1, 4 and 3. A club
  // without games has a blank percentage in the first list and .000 in the second.
  const std::vector<std::string> want = {
      "Manager Of The Year" + Blanks(5) + "Team" + Blanks(12) + "  W   L    Pct",
      club(1, 1, " 10   0  1.000"),
      club(2, 2, "  5   5   .500"),
      club(3, 3, " 50  50   .500"),
      club(4, 4, "  0   0  "),
      "",
      "Exceeded Expectations" + Blanks(3) + "Team" + Blanks(12) + "  W   L    Pct   Expected",
      club(1, 2, "  5   5   .500     0  10 "),
      club(2, 1, " 10   0  1.000     9   1 "),
      club(3, 4, "  0   0  .000     0   0 "),
      club(4, 3, " 50  50   .500    61  39 "),
  };
  EXPECT_EQ(lines, want);
}

// ---- All-time leaders ----

TEST_F(MainReportsTest, AllTimeLeadersAreRefusedWithoutTheOptionOrACareerFile) {
  // The rule is looked at before the file. There is no career file yet either, but the message is
  // about the rule; the file is named once the rule is switched on.
  p.rules->LeagueRules.DisplayCareerStats = 0;
  t.prompts().ExpectMessage("A career stat displays are not selected in your league rules.");
  RunLeagueReport(p, LeagueReport::AllTimeLeaders);
  EXPECT_EQ(t.prompts().Shown().back(), "Invalid Choice!: A career stat displays are not selected in your league rules.");

  p.rules->LeagueRules.DisplayCareerStats = 1;
  const std::string name = CurrentEncyclopediaName(p);
  ASSERT_FALSE(name.empty());
  t.prompts().ExpectMessage("A career encyclopedia does not exist for " + name + ".");
  RunLeagueReport(p, LeagueReport::AllTimeLeaders);
  EXPECT_EQ(t.prompts().Shown().back(), "Invalid Choice!: A career encyclopedia does not exist for " + name + ".");

  // 599 bytes round to no record.
  std::filesystem::create_directories(p.folders.DataRootFolder);
  WriteWholeFile(CareerFileOf(p), Bytes(599, 0));
  t.prompts().ExpectMessage("A career encyclopedia does not exist for ");
  RunLeagueReport(p, LeagueReport::AllTimeLeaders);
  // Looked at after all three refusals: none of them may hand a report to the presenter.
  EXPECT_TRUE(shown->presented.empty());
}

TEST_F(MainReportsTest, AllTimeLeadersAreRankedFromTheCareerFile) {
  test::WriteFixtureLeagueOf(p, {1});
  p.rules->LeagueRules.DisplayCareerStats = 1;
  ReadLeaguePlayerTable(p);
  const PlayerRecord& inLeague = p.working->LeaguePlayerTable[3];
  auto trim = [](std::string x) {
    while (!x.empty() && x.back() == ' ') x.pop_back();
    return x;
  };
  // The stored names are padded with blanks, so both parts are trimmed before they are joined. The
  // same trimmed parts go into the career record below, which is how the report recognises the
  // player.
  const std::string leagueName = trim(inLeague.FirstName) + " " + trim(inLeague.LastName);
  auto career = [](const std::string& first, const std::string& last, int atBats, int hits, int homeRuns) {
    CareerRecord c;
    c.CareerFirstName = first;
    c.CareerLastName = last;
    c.CareerAtBats = atBats;
    c.CareerHits = hits;
    c.CareerHomeRuns = static_cast<std::int16_t>(homeRuns);
    return c;
  };
  // The career file is plain encoded records one after the other, with nothing before or between
  // them.
  Bytes file;
  // The two players lead different columns: 1800 / 5000 = .360 beats 900 / 3000 = .300, while 300
  // home runs beat 100. A report that ranked once and reused the order would fail on the third
  // column.
  for (const CareerRecord& c : {career("Old", "Timer", 5000, 1800, 100),
                                career(trim(inLeague.FirstName), trim(inLeague.LastName), 3000, 900, 300)}) {
    const Bytes one = EncodeCareerRecord(c);
    file.insert(file.end(), one.begin(), one.end());
  }
  std::filesystem::create_directories(p.folders.DataRootFolder);
  WriteWholeFile(CareerFileOf(p), file);
  const auto lines = Run(LeagueReport::AllTimeLeaders);
  EXPECT_EQ(LastKind(), "DATABASE");
  EXPECT_EQ(p.reports->AllTimeLeadersPerCategory, 20);
  // A cell is 34 columns wide for a rank of one digit: blank, rank, blank, 25 for the name, blank
  // and 5 for the value. The mark "*" counts as part of the name's 25.
  auto cell = [](int rank, const std::string& who, const std::string& value) {
    std::string n = who;
    n.resize(25, ' ');
    return " " + std::to_string(rank) + " " + n + " " + Blanks(5 - value.size()) + value;
  };
  ASSERT_GT(lines.size(), 4u);
  EXPECT_EQ(lines[3], cell(1, "Old Timer", ".360") + Blanks(10) + cell(1, "Old Timer", "1800") + Blanks(10) +
                          cell(1, leagueName + "*", "300"));
  EXPECT_EQ(lines[4], cell(2, leagueName + "*", ".300") + Blanks(10) + cell(2, leagueName + "*", "900") +
                          Blanks(10) + cell(2, "Old Timer", "100"));
}

TEST_F(MainReportsTest, AllTimeLeadersPrintThreeColumnsAndMarkTheLeaguesBatters) {
  test::WriteFixtureLeagueOf(p, {1});
  ReadLeaguePlayerTable(p);
  const PlayerRecord& inLeague = p.working->LeaguePlayerTable[3];
  auto trim = [](std::string x) {
    while (!x.empty() && x.back() == ' ') x.pop_back();
    return x;
  };
  const std::string leagueName = trim(inLeague.FirstName) + " " + trim(inLeague.LastName);
  ReportState& rs = *p.reports;
  // This test calls the report writer directly, so it has to fill the table and the number of
  // ranks that the menu entry would otherwise set.
  rs.AllTimeLeadersPerCategory = 20;
  auto leader = [&](int c, const std::string& who, double v) { rs.AllTimeLeaderTable[U(c)].push_back({who, v}); };
  leader(1, "Old Timer", 0.366);
  leader(1, leagueName, 0.301);
  // Hitter k gets 4000 - k, so Hitter 1 leads with 3999 and the entries are already in descending
  // order. Twelve hitters against twenty sluggers leave one column shorter than its neighbour.
  for (int k = 1; k <= 12; ++k) leader(2, "Hitter " + std::to_string(k), 4000 - k);
  for (int k = 1; k <= 20; ++k) leader(3, "Slugger " + std::to_string(k), 800 - k);
  leader(21, leagueName, 2.5);
  // Innings are kept as outs: 3702 / 3 = 1234 innings.
  leader(29, "Workhorse", 3702);
  leader(22, "Too Many", 99999);
  const auto file = t.root() / "leaders.txt";
  {
    ReportWriter out(p, file, ReportWriter::Open::Output);
    // The blanks around the name are there on purpose: the title has to show "Classic" without
    // them.
    AllTimeLeadersReport(p, out, "  Classic  ");
    // The report has to be closed before the file is read back, or lines could still be waiting in
    // the writer.
    ASSERT_TRUE(out.Close());
  }
  const Bytes bytes = ReadWholeFile(file);
  const auto lines = test::ReportFileLines(std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(lines[0], Blanks(34) + "All-Time Leaders: Classic");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "    Batting Average" + Blanks(25) + "    Hits" + Blanks(36) + "    Home Runs");
  auto cell = [](int rank, const std::string& who, const std::string& value) {
    std::string n = who;
    n.resize(25, ' ');
    // A rank of two digits takes the place of the leading blank, so the cell stays 34 columns
    // wide.
    return (rank < 10 ? " " : "") + std::to_string(rank) + " " + n + " " + Blanks(5 - value.size()) + value;
  };
  EXPECT_EQ(lines[3], cell(1, "Old Timer", ".366") + Blanks(10) + cell(1, "Hitter 1", "3999") + Blanks(10) +
                          cell(1, "Slugger 1", "799"));
  EXPECT_EQ(lines[4].substr(0, 34), cell(2, leagueName + "*", ".301"));
  // Ranks 13 to 20 of "Hits" stay empty while "Home Runs" goes on.
  EXPECT_EQ(lines[3 + 12], Blanks(88) + cell(13, "Slugger 13", "787"));
  EXPECT_EQ(lines[3 + 20], "");
  // Pitching: the earned run average in thousandths, innings from outs, no mark.
  const auto era = std::find(lines.begin(), lines.end(),
                             "    Earned Run Average" + Blanks(22) + "    Wins" + Blanks(36) + "    Saves");
  // The next line is reached through this iterator, so a missing heading must stop the test first.
  ASSERT_NE(era, lines.end());
  // 99,999 wins is past what the column shows.
  EXPECT_EQ(*(era + 1), cell(1, leagueName, "2.500") + Blanks(88 - 34));
  const auto innings = std::find(lines.begin(), lines.end(),
                                 "    Complete Games" + Blanks(26) + "    Shutouts" + Blanks(32) + "    Innings Pitched");
  ASSERT_NE(innings, lines.end());
  EXPECT_EQ(*(innings + 1), Blanks(88) + cell(1, "Workhorse", "1234"));
}

// ---- Injury history ----

TEST_F(MainReportsTest, InjuryHistoryIsCreatedWhenMissingAndCountsPerTeam) {
  // Thirty clubs give the average something to divide by. The first run finds no history file,
  // still prints its heading and total, and leaves the file behind.
  TeamsInUse(30);
  EXPECT_EQ(Run(LeagueReport::InjuryHistory),
            (std::vector<std::string>{"League Injury History", "", "Total: 0 0.0/Team", ""}));
  EXPECT_TRUE(std::filesystem::exists(p.LeagueFile("ZTInjuryHistory.txt")));
  EXPECT_EQ(LastKind(), "LEAGUE");

  std::string text;
  for (int i = 1; i <= 44; ++i) text += "Player " + std::to_string(i) + " out 5 days\r\n";
  // One line, two entries: the comma inside the quotes does not split, the one after them does.
  // With the 44 lines before it that makes 46 entries, and 46 / 30 is printed as 1.5.
  text += "\"Last, First\",ankle\r\n";
  WriteLeagueFile("ZTInjuryHistory.txt", text);
  const auto lines = Run(LeagueReport::InjuryHistory);
  ASSERT_EQ(lines.size(), 4u + 46u);
  EXPECT_EQ(lines[2], "Total: 46 1.5/Team");
  EXPECT_EQ(lines[4], "Player 1 out 5 days");
  // A quoted field keeps its comma; a line with a comma makes two entries.
  EXPECT_EQ(InjuryHistoryEntries("  \"Last, First\",knee\r\nBaker, hand"),
            (std::vector<std::string>{"Last, First", "knee", "Baker", "hand"}));
}

TEST_F(MainReportsTest, InjuryHistoryWithoutTeamsShowsTheTotalAlone) {
  WriteLeagueFile("ZTInjuryHistory.txt", "One\r\n");
  // Without clubs the "/Team" part is dropped, since the average would divide by zero.
  EXPECT_EQ(Run(LeagueReport::InjuryHistory),
            (std::vector<std::string>{"League Injury History", "", "Total: 1", "", "One"}));
}

// ---- Menu presets ----

TEST_F(MainReportsTest, StandingsEmptyTheReportFileFirst) {
  {
    // Puts 500 lines into the program's report file. Were the standings added to them or written
    // over their start, old lines would still be there and the count of two would fail.
    ReportWriter out(p);
    for (int i = 0; i < 500; ++i) out.Line("an earlier report line " + std::to_string(i));
    ASSERT_TRUE(out.Close());
  }
  for (auto [report, set] : {std::pair{LeagueReport::StandingsReal, "Real"},
                             std::pair{LeagueReport::StandingsReplayReal, "Replay/Real"},
                             std::pair{LeagueReport::StandingsReplay, "Replay"}}) {
    const auto lines = Run(report);
    // The title and its empty line only: the league has no teams.
    ASSERT_EQ(lines.size(), 2u) << set;
    EXPECT_EQ(lines[0].find("an earlier report line"), std::string::npos) << set;
    EXPECT_EQ(LastKind(), "STANDINGS");
    EXPECT_EQ(p.session.StandingsStatSet, set);
  }
}

TEST_F(MainReportsTest, AllStarVotesMarkTheirLeaguesTeamsAndTheDesignatedHitter) {
  // One menu choice with the designated hitter rule of each league, the clubs that must and must
  // not be selected, and the number of positions to vote on. The clubs are taken from the edges of
  // the ranges: 1 to 40 and 201 to 220 for league 1, 41 to 80 and 221 to 240 for league 2.
  struct Case {
    LeagueReport report;
    int dh1, dh2;
    std::vector<int> in, out;
    int positions;
  };
  const Case cases[] = {
      {LeagueReport::AllStarsBothLeagues, 0, 1, {1, 40, 41, 80, 201, 240}, {81, 200}, 10},
      {LeagueReport::AllStarsBothLeagues, 0, 0, {1, 80, 201}, {100}, 9},
      {LeagueReport::AllStarsLeague1, 1, 0, {1, 40, 201, 220, 221, 240}, {41, 80}, 10},
      {LeagueReport::AllStarsLeague1, 0, 1, {1}, {41}, 9},
      {LeagueReport::AllStarsLeague2, 0, 1, {41, 80, 221, 240}, {1, 40, 201, 220}, 10},
      {LeagueReport::AllStarsLeague2, 1, 0, {41}, {1}, 9},
  };
  // The cases share one program, so a choice also has to clear the flags of the one before it:
  // club 41 is selected by the first case and must be off in the third. The tenth position appears
  // when a league being voted on uses the designated hitter; the other league's rule does not
  // count.
  for (const Case& c : cases) {
    p.rules->LeagueRules.UseDhLeague1 = static_cast<std::uint8_t>(c.dh1);
    p.rules->LeagueRules.UseDhLeague2 = static_cast<std::uint8_t>(c.dh2);
    Run(c.report);
    EXPECT_EQ(LastKind(), "ALLSTAR");
    const ReportState& rs = *p.reports;
    for (int team : c.in) EXPECT_EQ(rs.TeamSelectionFlags[U(team)], 1) << team;
    for (int team : c.out) EXPECT_EQ(rs.TeamSelectionFlags[U(team)], 0) << team;
    EXPECT_EQ(rs.AllStarPositionCount, c.positions);
    // Both leagues stay included even for a vote on one of them; the team flags alone narrow it
    // down.
    EXPECT_EQ(rs.LeagueIncluded[1], 1);
    EXPECT_EQ(rs.LeagueIncluded[2], 1);
  }
}

TEST_F(MainReportsTest, LeadersByDateAndPlayoffLeadersPresetTheDateRange) {
  // The lists' indexes (month - 1, day - 1), the game type and whether it computes.
  auto preset = [](const LeagueReportOutcome& o) {
    const LeadersByDatePreset& s = o.preset;
    return std::vector<int>{s.firstMonthIndex, s.firstDayIndex, s.lastMonthIndex, s.lastDayIndex, s.gameTypeIndex,
                            s.computeFirst ? 1 : 0};
  };
  const LeagueReportOutcome whole = RunLeagueReport(p, LeagueReport::LeadersByDate);
  EXPECT_EQ(whole.next, LeagueReportOutcome::Next::LeadersByDateWindow);
  // From January 1 to December 31, counted from 0, with nothing computed up front.
  EXPECT_EQ(preset(whole), (std::vector<int>{0, 0, 11, 30, 0, 0}));
  // No playoff games: nothing to lead, which the person is told instead of an empty range.
  t.prompts().ExpectMessage("No playoff game has been played in this league yet.");
  EXPECT_EQ(RunLeagueReport(p, LeagueReport::PlayoffLeaders).next, LeagueReportOutcome::Next::Done);
  EXPECT_TRUE(t.prompts().Failures().empty());

  auto game = [&](int month, int day, char kind) {
    GameResultRecord g;
    g.GameTeamNumbers = {0, 1, 2};
    g.ScheduledMonth = static_cast<std::uint8_t>(month);
    g.ScheduledDay = static_cast<std::uint8_t>(day);
    g.ResultGameKind = kind;
    AppendGameResult(p, g);
  };
  // The playoff games are stored out of date order, between two games of another kind. The range
  // must come from the earliest and latest 'P' games, October 3 and October 28, which as indexes
  // are 9, 2 and 9, 27.
  game(9, 30, 'L');
  game(10, 28, 'P');
  game(10, 3, 'P');
  game(11, 1, 'L');
  EXPECT_EQ(preset(RunLeagueReport(p, LeagueReport::PlayoffLeaders)), (std::vector<int>{9, 2, 9, 27, 1, 1}));
}

TEST_F(MainReportsTest, DatabaseEntriesSaveTheirLayoutBeforeTheWindowOpens) {
  t.SaveSettingsForThisLeague();
  const std::pair<LeagueReport, int> cases[] = {
      {LeagueReport::PlayersBatting, 1},  {LeagueReport::PlayersPitching, 3},
      {LeagueReport::PlayersFielding, 9}, {LeagueReport::PlayersReplayVsRealBatting, 44},
      {LeagueReport::PlayersReplayVsRealPitching, 45}, {LeagueReport::PlayersDatabase, 45}};
  for (auto [report, layout] : cases) {
    EXPECT_EQ(RunLeagueReport(p, report).next, LeagueReportOutcome::Next::DatabaseWindow);
    // Wipes the value in memory before reading the setup file again, so the layout found
    // afterwards can only have come from the file.
    p.settings->record.Set(setting::LastDatabaseLayout, std::uint8_t{0});
    LoadSetupFile(p);
    EXPECT_EQ(p.settings->record.Get(setting::LastDatabaseLayout), layout);
  }
}

TEST_F(MainReportsTest, TeamCompareSumsWithTheLightLoadAsTheFullLoadDoes) {
  test::WriteFixtureLeagueOf(p, {1, 2, 201});
  t.SaveSettingsForThisLeague();
  LoadTeamDirectory(p);
  // A league whose teams have been loaded and saved once: its records are in their
  // current layout, with the one-time upgrades of the team load applied.
  for (int team : {1, 2, 201}) {
    // LoadTeam takes no team number; the slot, the current team and the number held in that slot
    // have to be set before it is called.
    p.working->TeamSlot = 1;
    p.working->CurrentTeam = team;
    p.working->SlotTeamNumber[1] = team;
    LoadTeam(p);
    SaveTeam(p);
  }
  // The saves above changed the records on disk, so the directory is read again before totals are
  // taken.
  LoadTeamDirectory(p);
  // The totals as the full team load leaves them.
  std::vector<Bytes> full;
  for (int team : {1, 2, 201}) {
    p.working->TeamSlot = 1;
    p.working->CurrentTeam = team;
    p.working->SlotTeamNumber[1] = team;
    LoadTeam(p);
    // Both sums take the set of statistics from the working set, so it is switched before each: 2
    // for the team totals, 1 for the split totals.
    p.working->StatSet = 2;
    SumTeamTotals(p);
    p.working->StatSet = 1;
    SumTeamSplitTotals(p);
    full.push_back(EncodeTeamRecord(p.directory->TeamTable[U(team)]));
  }
  // Reads the directory afresh, so that the totals summed above cannot pass for the work of the
  // comparison.
  LoadTeamDirectory(p);
  EXPECT_EQ(RunLeagueReport(p, LeagueReport::TeamCompare).next, LeagueReportOutcome::Next::LeagueReportsWindow);
  std::size_t i = 0;
  for (int team : {1, 2, 201}) {
    const Bytes got = EncodeTeamRecord(p.directory->TeamTable[U(team)]);
    const Bytes& want = full[i++];
    // From the batting lines on: the totals (the full load also fills in a default
    // logo name, which the totals do not read).
    ASSERT_EQ(got.size(), want.size());
    EXPECT_TRUE(std::equal(got.begin() + 301, got.end(), want.begin() + 301)) << team;
    // Two records of zeros would be equal too; this shows that something was summed.
    EXPECT_TRUE(std::any_of(got.begin() + 301, got.end(), [](std::uint8_t b) { return b != 0; })) << team;
  }
}

TEST_F(MainReportsTest, AOneTeamLeagueRanksItsOneClub) {
  test::WriteFixtureLeagueOf(p, {7});
  // The fixture's own two clubs are not in use here.
  for (int team : {1, 2}) {
    TeamRecord r = ReadTeamRecord(p, team);
    r.TeamInUse = 0;
    WriteTeamRecord(p, team, r);
  }
  p.rules->LeagueRules.SalaryValueRule = 1;
  // Team 7's players are numbers (7 - 1) x 25 + 1 = 151 to 175. Their payroll is 25 x 40,000 =
  // 1,000,000, which is also the league average.
  for (int n = 151; n <= 175; ++n) {
    PlayerExtraRecord x;
    x.Salary = 40000;
    x.BodyDataStamp = 88;
    WritePlayerExtraRecord(p, n, x);
  }
  EXPECT_EQ(Run(LeagueReport::TeamSalaries),
            (std::vector<std::string>{"League Salary Report", "Town7           " + Blanks(6) + "1,000,000", "",
                                      "League Average  " + Blanks(6) + "1,000,000"}));
  const auto manager = Run(LeagueReport::ManagerOfTheYear);
  // Two lists of a heading and one club, with an empty line between them.
  ASSERT_EQ(manager.size(), 5u);
  EXPECT_EQ(manager[1].substr(0, 3), " 1 ");
  EXPECT_EQ(manager[4].substr(40), "  0   0  .000     0   0 ");
  // The injury total is shared over the one club.
  const auto injuries = Run(LeagueReport::InjuryHistory);
  EXPECT_EQ(injuries[2], "Total: 0 0.0/Team");
}

TEST_F(MainReportsTest, EveryMenuGroupListsItsEntriesInMenuOrder) {
  const auto& records = LeagueReportEntries(LeagueReportMenu::Records);
  ASSERT_EQ(records.size(), 12u);
  // The "&" belongs to the caption: it marks the letter that picks the entry from the keyboard.
  EXPECT_EQ(records[4].caption, "Individual &Fielding");
  EXPECT_EQ(records[6].submenu, "All-Time Records");
  EXPECT_EQ(LeagueReportEntries(LeagueReportMenu::Standings)[2].caption, "Standings - Replay/Real");
  EXPECT_EQ(LeagueReportEntries(LeagueReportMenu::AllStars)[2].report, LeagueReport::AllStarsLeague2);
}

}  // namespace
}  // namespace bb
