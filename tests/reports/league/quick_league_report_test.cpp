// The quick league report through the report recorder: the refusal without a league,
// the league tests of the previous day's scores and of the box scores, the previous
// day's lines per league, the box scores of a date range in both formats, and whole
// builds whose standings come in the first pass only and whose every section equals
// the same report built alone.
#include "reports/league/summaries/quick_league_report.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "records/schedule_record.h"
#include "reports/database/player_database_build.h"
#include "reports/leaders/leader_print.h"
#include "reports/league/standings.h"
#include "store/league/league_records.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"

namespace bb {
namespace {

using Lines = std::vector<std::string>;

// Tests the quick league report section by section, then as a whole. The fixture writes teams from
// both leagues and two box files, and each test adds games to the schedule table as it needs them.
// The single sections are compared with lines written out here. The full build is compared with a
// report joined from the standings, scores, rankings, leaders and box scores, each built alone in
// the order the report prints them, so a change in that order shows as a difference too.
const std::string kSep(140, '_');

// Puts the parts one after another in the order given; an empty part adds nothing.
Lines Joined(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

TEST(QuickReportLeagueTest, WhichGamesEachLeagueTakes) {
  struct Case {
    int visitor, home;
    bool day1, day2, box1, box2;
  };
  // One team in the league is enough for a game to be taken. The game 45-205 tells the two tests
  // apart: team 205 brings it into the first league's previous day scores, but not into that
  // league's box scores.
  for (const Case& c : {Case{12, 50, true, true, true, true}, Case{45, 205, true, true, false, true},
                        Case{225, 230, false, true, false, true}, Case{3, 40, true, false, true, false},
                        Case{221, 7, true, true, true, true}}) {
    SCOPED_TRACE(std::to_string(c.visitor) + "-" + std::to_string(c.home));
    EXPECT_EQ(PreviousDayGameInLeague(1, c.visitor, c.home), c.day1);
    EXPECT_EQ(PreviousDayGameInLeague(2, c.visitor, c.home), c.day2);
    // League 3 is both leagues combined, so it takes each of these games.
    EXPECT_TRUE(PreviousDayGameInLeague(3, c.visitor, c.home));
    EXPECT_EQ(BoxScoreGameInLeague(1, c.visitor, c.home), c.box1);
    EXPECT_EQ(BoxScoreGameInLeague(2, c.visitor, c.home), c.box2);
    EXPECT_TRUE(BoxScoreGameInLeague(3, c.visitor, c.home));
  }
}

class QuickLeagueReportTest : public ::testing::Test {
 protected:
  QuickLeagueReportTest() {
    // Teams 1, 2, 12 and 205 count as first league in the rules below, and 41, 45, 50, 225 and 230
    // as second.
    const std::vector<int> teams{1, 2, 12, 41, 45, 50, 205, 225, 230};
    test::WriteFixtureLeagueOf(p, teams);
    t.SaveSettingsForThisLeague();
    BuildStatLabels(p);
    // The team table as the team directory holds it.
    for (int team : teams) p.directory->TeamTable[static_cast<std::size_t>(team)] = ReadTeamRecord(p, team);
    // Entry 0 is empty so that a month's number is its index.
    p.settings->tables.MonthFullNames = {"", "January", "February", "March", "April", "May", "June", "July",
                                         "August", "September", "October", "November", "December"};
    // Entry 0 is a blank filler and the games start at 1, which is why the game count set later is
    // the table's size less one.
    p.calendar->ScheduleTable.assign(1, BlankScheduleGame());
    BoxScoreSet current;
    // Only two of the three lines stored below are counted, so the third must not be printed.
    current.BoxHeaderRecord.ShortBoxLineCount = 2;
    current.BoxHeaderRecord.ShortBoxLines[0] = "Town12 3 at Town50 1   ";
    current.BoxHeaderRecord.ShortBoxLines[1] = "final";
    current.BoxHeaderRecord.ShortBoxLines[2] = "not counted";
    WriteWholeFile(p.LeagueFile("CUR.BOX"), EncodeBoxSet(current));
    // The older format is laid out by hand as a blank buffer with its one line of text starting at
    // byte 159.
    Bytes legacy(20000, ' ');
    legacy[158] = 1;
    const std::string old = "Town45 2 at Town205 7   ";
    std::copy(old.begin(), old.end(), legacy.begin() + 159);
    WriteWholeFile(p.LeagueFile("OLD.BOX"), legacy);
  }
  // Appends one game to the schedule, won 3-1 by the visitor whoever plays. By default it is a
  // played game whose box is in CUR.BOX; the headline carries the visitor's number so that each
  // line can be told apart.
  void Game(int month, int day, int visitor, int home, const char* box = "CUR", int format = 2004, char status = 'P') {
    ScheduleGameRecord g = BlankScheduleGame();
    g.ScheduledMonth = static_cast<std::uint8_t>(month);
    g.ScheduledDay = static_cast<std::uint8_t>(day);
    // Place 0 is unused, 1 is the visitor and 2 the home team; the runs follow the same order.
    // Team numbers must fit a byte, and the highest here is 230.
    g.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
    g.FinalRuns = {0, 3, 1};
    g.ScheduledGameStatus = status;
    g.BoxScoreName = box;
    g.BoxFormatCode = static_cast<std::int16_t>(format);
    g.GameHeadline = "Headline " + std::to_string(visitor);
    g.GameHeadline.resize(58, ' ');
    p.calendar->ScheduleTable.push_back(g);
    p.calendar->ScheduledGameCount = static_cast<int>(p.calendar->ScheduleTable.size()) - 1;
  }
  // May 15 is the day under test, with a current box, an older one and one that gives no lines.
  // May 14 has a game that belongs only to wider date ranges, and the May 16 game is not played,
  // so it must not become the latest day.
  void Season() {
    Game(5, 14, 1, 2);
    Game(5, 15, 12, 50);
    Game(5, 15, 45, 205, "OLD", 1999);
    Game(5, 15, 225, 230, "..\\X");
    Game(5, 16, 1, 12, "CUR", 2004, 'U');
  }
  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(QuickLeagueReportTest, NoLeagueTickedIsRefused) {
  test::RecordingReportPresenter* shown = test::RecordReports(p);
  // The message has to be announced before the build that raises it. Standings are ticked, so the
  // missing league is the only reason to refuse.
  t.prompts().ExpectMessage("You must select at least one league!");
  QuickLeagueReportChoices c;
  c.standings = true;
  QuickLeagueReportState s;
  EXPECT_FALSE(BuildQuickLeagueReport(p, c, s));
  EXPECT_TRUE(shown->presented.empty());
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(QuickLeagueReportTest, PreviousDayScoresPerLeague) {
  EXPECT_TRUE(QuickReportPreviousDay(p, 3).empty());  // nothing played yet
  int month = 0, day = 0;
  QuickReportDefaultDate(p, month, day);
  // Month and day are joined into one number, so 415 is April 15, the default when no game has
  // been played.
  EXPECT_EQ(month * 100 + day, 415);

  Season();
  QuickReportDefaultDate(p, month, day);
  EXPECT_EQ(month * 100 + day, 515);
  // The score is padded to 35 characters and the headline to 58: "Town12 3 Town50 1" has 17
  // characters and gets 18 blanks.
  auto line = [](const std::string& score, int visitor) {
    std::string headline = "Headline " + std::to_string(visitor);
    headline.resize(58, ' ');
    return score + std::string(35 - score.size(), ' ') + headline;
  };
  const std::string a = line("Town12 3 Town50 1", 12), b = line("Town45 3 Town205 1", 45), c = line("Town225 3 Town230 1", 225);
  // The first league has the Town45 game through team 205, but not the game of 225 and 230, which
  // are both second league.
  EXPECT_EQ(QuickReportPreviousDay(p, 1), (Lines{kSep, "May 15 Results", "", a, b}));
  EXPECT_EQ(QuickReportPreviousDay(p, 2), (Lines{kSep, "May 15 Results", "", a, b, c}));
  EXPECT_EQ(QuickReportPreviousDay(p, 3), (Lines{kSep, "May 15 Results", "", a, b, c}));
}

TEST_F(QuickLeagueReportTest, BoxScoresOfTheDateRange) {
  Season();
  QuickLeagueReportChoices c;
  struct Case {
    int start, stop, league;
    Lines lines;
  };
  // Each game's lines close with a separator and an empty line. The blanks at the end of the
  // stored lines are gone.
  const Lines cur{"Town12 3 at Town50 1", "final", kSep, ""};
  const Lines old{"Town45 2 at Town205 7", kSep, ""};
  const Lines none{kSep, ""};  // a name that is not a bare file name: no lines
  // The May 14 game of teams 1 and 2 names the same CUR file, so it prints the same text as the
  // May 15 game.
  const Lines first{"Town12 3 at Town50 1", "final", kSep, ""};
  // A range that starts after it stops gives only the opening separator and empty line. The last
  // case covers all of May but leaves out the May 14 game, which has no second-league team.
  for (const Case& k : {Case{516, 514, 3, {kSep, ""}}, Case{515, 515, 3, Joined({{kSep, ""}, cur, old, none})},
                        Case{514, 515, 1, Joined({{kSep, ""}, first, cur})},
                        Case{501, 531, 2, Joined({{kSep, ""}, cur, old, none})}}) {
    SCOPED_TRACE(k.start * 10 + k.league);
    // Splits the joined number again: 516 is month 5, day 16.
    c.startMonth = k.start / 100, c.startDay = k.start % 100;
    c.stopMonth = k.stop / 100, c.stopDay = k.stop % 100;
    EXPECT_EQ(QuickReportBoxScores(p, c, k.league), k.lines);
  }
}

TEST_F(QuickLeagueReportTest, EverySectionOfEveryLeagueAsBuiltAlone) {
  Season();
  test::RecordingReportPresenter* shown = test::RecordReports(p);
  QuickLeagueReportChoices c;
  c.leagues = {true, true, true};
  c.standings = c.previousDayScores = c.teamRankings = c.leaders = c.boxScores = true;
  c.startMonth = c.stopMonth = 5;
  c.startDay = c.stopDay = 15;
  QuickLeagueReportState s;
  ASSERT_TRUE(BuildQuickLeagueReport(p, c, s));
  ASSERT_EQ(shown->presented.size(), 1u);
  EXPECT_EQ(shown->presented[0].kind, "QUICKLEAGUE");
  const Lines report = test::ReportTextLines(shown->presented[0].text);
  EXPECT_TRUE(p.working->LeaguePlayerTable.empty());  // read for the leaders and let go

  // The standings as the menus build them, with the first league's choice.
  StandingsRequest standings = CurrentStandingsRequest(p);
  // All three leagues are ticked, but the standings belong to the first pass only, so their first
  // line may appear just once in the report.
  standings.leagueChoice = 1;
  const Lines alone = DisplayStandings(p, standings);
  ASSERT_FALSE(alone.empty());
  EXPECT_EQ(std::count(report.begin(), report.end(), alone[0]), 1);

  // The rankings of each league: the league grid's tables built from a fresh window state.
  auto rankings = [&](int league) {
    LeagueReportsState fresh;
    LoadLeagueReports(p, fresh);
    fresh.choice.statistics = 1;
    // The grid's choice of teams uses 0 for all teams where the report uses league 3.
    fresh.choice.teams = league == 3 ? 0 : league;
    Lines out{"", kSep, ""};
    for (int report : {kLeagueGridBatting, kLeagueGridPitching, kLeagueGridFielding}) {
      fresh.choice.report = report;
      DisplayLeagueGrid(p, fresh);
      // Pitching and fielding are ordered by their last column, with opposite direction flags;
      // batting keeps the order in which the grid was filled.
      if (report == kLeagueGridPitching) fresh.Grid.SortGeneric(fresh.Grid.Columns() - 1, true);
      if (report == kLeagueGridFielding) fresh.Grid.SortGeneric(fresh.Grid.Columns() - 1, false);
      // Separates the tables. Batting needs none, as the block already opens with one.
      if (report != kLeagueGridBatting) out.insert(out.end(), {kSep, ""});
      const Lines table = PrintTeamCompare(fresh.Grid, fresh.FooterGrid, false);
      out.insert(out.end(), table.begin(), table.end());
    }
    return out;
  };
  const Lines batting1 = rankings(1);
  // Only the first league's teams are ranked in its pass.
  const std::string joined1 = [&] {
    std::string all;
    for (const std::string& l : batting1) all += l + "\n";
    return all;
  }();
  EXPECT_NE(joined1.find("Town12"), std::string::npos);
  EXPECT_EQ(joined1.find("Town50"), std::string::npos);

  // The leaders with the quick report's sizes, built on the leader boards' tables.
  auto leaders = [&](int league) {
    // The tables must be loaded before the boards are computed and stay until they are printed;
    // they are released at the end, so each league starts with a fresh load.
    LoadLeaderBoardTables(p);
    LeaderBoardOptions o;
    o.statSet = 2;
    o.teams = {};
    for (int team = 1; team <= 240; ++team) {
      const bool first = team <= 40 || (team >= 201 && team <= 220), second = (team >= 41 && team <= 80) || team >= 221;
      // Marks the teams of the chosen league and passes over 81 to 200: team 205 is marked for
      // leagues 1 and 3, team 45 for 2 and 3.
      if ((team <= 80 || team >= 201) && (league == 3 || (league == 1 ? first : second))) o.teams[static_cast<std::size_t>(team)] = 1;
    }
    o.primaryPosition = 0;
    o.batList = o.pitchList = 2;
    o.subList = 1;
    LeaderBoardsShown boards;
    boards.batting = ComputeBattingBoards(p, o);
    boards.pitching = ComputePitchingBoards(p, o);
    LeaderPrintSelection ticks;
    ticks.batting = ticks.battingPlus = ticks.pitching = ticks.pitchingPlus = true;
    Lines out{kSep};
    const Lines printed = PrintLeaderBoards(p, o, 2, ticks, LeaderPrintSizes::FromLists(2, 2, 2, 1), boards);
    out.insert(out.end(), printed.begin(), printed.end());
    out.push_back(kSep);
    ReleaseLeaderBoardTables(p);
    return out;
  };

  // The standings stand once at the head; the loop then adds the other four sections for each
  // league.
  Lines expected = alone;
  for (int league = 1; league <= 3; ++league) {
    const Lines day = QuickReportPreviousDay(p, league);
    const Lines lead = leaders(league);
    // A block with no leaders would have just its two separators, and comparing two empty blocks
    // would prove nothing.
    EXPECT_GT(lead.size(), 2u) << league;
    expected = Joined({expected, day, rankings(league), lead, QuickReportBoxScores(p, c, league)});
  }
  // The sizes must match before the loop, which reads both lists by the same index and stops at
  // the first line that differs.
  ASSERT_EQ(report.size(), expected.size());
  for (std::size_t i = 0; i < report.size(); ++i) ASSERT_EQ(report[i], expected[i]) << i;
}

TEST_F(QuickLeagueReportTest, StandingsAloneOfBothCombined) {
  Season();
  test::RecordingReportPresenter* shown = test::RecordReports(p);
  QuickLeagueReportChoices c;
  c.leagues = {false, false, true};
  c.standings = true;
  QuickLeagueReportState s;
  ASSERT_TRUE(BuildQuickLeagueReport(p, c, s));
  const std::string& text = shown->presented.at(0).text;
  StandingsRequest all = CurrentStandingsRequest(p);
  // With only the combined league ticked, the standings of its pass use choice 3, and the report
  // must be exactly those lines with no separator added.
  all.leagueChoice = 3;
  EXPECT_EQ(test::ReportTextLines(text), DisplayStandings(p, all));
  // Every team of both leagues, by its nickname.
  for (const char* team : {"NINE1 ", "NINE12", "NINE45", "NINE205", "NINE230"})
    EXPECT_NE(text.find(team), std::string::npos) << team;
}

}  // namespace
}  // namespace bb
