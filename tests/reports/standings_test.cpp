// The standings report's lines: kinds, order, columns, magic and elimination
// numbers, splits, wild cards, the team-name choices, and the repair of the
// managers' split counters.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/text/league_report_texts.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/manager_record.h"
#include "records/schedule_record.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "reports/league/standings.h"
#include "store/league/team_directory.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Writing gaps as counts keeps the expected rows checkable: "  Alpha" is 7 characters, so Sp(13)
// puts a two-digit win total at column 20. The count must not be negative, because the cast would
// turn it into a huge length.
std::string Sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Builds a small league in memory for each test. Team and Games fill the directory and the
// schedule, Mode picks the elimination column's setting, and Lines renders a report from whatever
// those tables then hold. Nothing is cached in the fixture, so a test may change a record and call
// Lines again to see the effect. Teams 1 and 2 print under East, 11 and 12 under West, 41 and 42
// under North, and 51 under Coast.
class StandingsTest : public ::testing::Test {
 protected:
  // Sets the baseline that the expected text relies on: a fixed title, league and division names,
  // mode 0 and normal division order. Tests change only the settings they examine.
  StandingsTest() {
    BuildStatLabels(p);
    p.rules->LeagueTitle = "Test League";
    p.rules->LeagueRules.LeagueNames = {"First League", "Second League"};
    const char* names[] = {"East", "West", "Central", "South", "North", "Coast", "Plains", "Hills",
                           "Ninth", "Tenth", "Eleventh", "Twelfth"};
    for (int d = 0; d < 12; ++d) p.rules->LeagueRules.DivisionNames[static_cast<std::size_t>(d)] = names[d];
    Mode(0);
    p.settings->record.Set(setting::ReverseDivisionOrder, 0);
  }
  // Sets the names, the year and the replay record, and leaves the other fields of the table entry
  // alone. A second call for the same team therefore keeps a real record set through the first
  // one. The nickname is the city plus "s", which lets a test tell which of the two was printed.
  // The returned reference is the live table entry.
  TeamRecord& Team(int t, const std::string& city, int w, int l) {
    TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(t)];
    r.TeamCity = city;
    r.TeamNickname = city + "s";
    r.TeamInUse = 1;
    r.TeamSeasonYear = 1990;
    r.ReplayWins = static_cast<std::int16_t>(w);
    r.ReplayLosses = static_cast<std::int16_t>(l);
    return r;
  }
  // Appends unplayed games, all dated September 1, which is the date the report title then shows.
  // Calls accumulate, so two calls of 122 and 81 leave 203 games in the schedule.
  void Games(int visitor, int home, int count, char status = 'U') {
    CalendarState& c = *p.calendar;
    // Entry 0 is a placeholder, so real games start at index 1 and the count set below is the
    // table size minus one.
    if (c.ScheduleTable.empty()) c.ScheduleTable.resize(1);
    for (int i = 0; i < count; ++i) {
      ScheduleGameRecord g;
      // Index 0 of the team numbers is unused; the visitor is at 1 and the home team at 2.
      g.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
      g.ScheduledGameStatus = status;
      g.ScheduledMonth = 9;
      g.ScheduledDay = 1;
      c.ScheduleTable.push_back(g);
    }
    c.ScheduledGameCount = static_cast<int>(c.ScheduleTable.size()) - 1;
  }
  std::vector<std::string> Lines(const std::string& kind, int leagueChoice = 0) {
    StandingsRequest r;
    r.kind = kind;
    r.leagueChoice = leagueChoice;
    return DisplayStandings(p, r);
  }
  void Mode(int magic) { p.settings->record.Set(setting::StandingsMagicNumberMode, static_cast<std::uint8_t>(magic)); }

  // Must stay declared before p, since members are initialised in declaration order and p is bound
  // to the program that t owns.
  test::TestProgram t;
  Program& p = t.p();
};

const std::string& LineStarting(const std::vector<std::string>& lines, const std::string& start) {
  static const std::string none = "<none>";
  for (const std::string& line : lines)
    if (line.rfind(start, 0) == 0) return line;
  return none;
}

// Games behind is half the difference of the two margins: Alpha is 18 over, Beta is even, so (18 -
// 0) / 2 = 9.0. The second Team call for each club keeps the real wins already set.
TEST_F(StandingsTest, RealTableColumnsAndOrder) {
  Team(1, "Alpha", 0, 0).RealWins = 90;
  Team(1, "Alpha", 0, 0).RealLosses = 72;
  Team(2, "Beta", 0, 0).RealWins = 81;
  Team(2, "Beta", 0, 0).RealLosses = 81;
  Games(1, 2, 3);
  const std::vector<std::string> lines = Lines("Real");
  const std::vector<std::string> want = {
      "Test League Real Standings - September 1",
      "",
      "  First League        ",
      "  East" + Sp(15) + "W    L    Pct    GB",
      "  Alpha" + Sp(13) + "90" + Sp(3) + "72" + Sp(3) + ".556" + Sp(5) + "-",
      "  Beta" + Sp(14) + "81" + Sp(3) + "81" + Sp(3) + ".500" + Sp(3) + "9.0",
  };
  EXPECT_EQ(lines, want);
}

// With every replay record at 0-0 the real record decides the order, so Beta at 95-67 comes before
// Alpha at 70-92, although the win and loss columns still print the replay zeros.
TEST_F(StandingsTest, ReplayRealBeforeAnyReplayGameSortsByTheRealRecord) {
  Team(1, "Alpha", 0, 0).RealWins = 70;
  Team(1, "Alpha", 0, 0).RealLosses = 92;
  Team(2, "Beta", 0, 0).RealWins = 95;
  Team(2, "Beta", 0, 0).RealLosses = 67;
  std::vector<std::string> lines = Lines("Replay/Real");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[3], "  East" + Sp(15) + "W    L    Pct    GB    Real");
  EXPECT_EQ(lines[4], "  Beta" + Sp(15) + "0" + Sp(4) + "0" + Sp(3) + ".000" + Sp(5) + "-" + Sp(3) + "95-67 ");
  EXPECT_EQ(lines[5].substr(0, 7), "  Alpha");
  // Once a replay game is played the replay record orders the table.
  Team(1, "Alpha", 1, 0).RealWins = 70;
  lines = Lines("Replay/Real");
  EXPECT_EQ(lines[4].substr(0, 7), "  Alpha");
}

TEST_F(StandingsTest, TiesOnWinsMinusLossesShowNoGamesBehind) {
  Team(1, "Alpha", 10, 5);
  Team(2, "Beta", 12, 7);   // same margin, lower percentage
  Team(3, "Gamma", 8, 7);
  // The real records are all 0-0 here, so Gamma's 2.0 shows that this kind is computed from the
  // replay records.
  const std::vector<std::string> lines = Lines("Other");
  ASSERT_EQ(lines.size(), 7u);
  // Columns 34 to 39 hold games behind, right aligned.
  EXPECT_EQ(lines[4].substr(34, 6), "     -");  // Alpha leads
  EXPECT_EQ(lines[5].substr(0, 6), "  Beta");
  EXPECT_EQ(lines[5].substr(34, 6), "     -");
  EXPECT_EQ(lines[6].substr(34, 6), "   2.0");
}

TEST_F(StandingsTest, EliminationColumnPerDivisionByModeAndShare) {
  Mode(2);
  Team(1, "Alpha", 25, 15);  // 40 of 162 played
  Team(2, "Beta", 20, 20);
  Games(1, 2, 122);
  Team(11, "Gamma", 50, 31);  // 81 of 162 played
  Team(12, "Delta", 40, 41);
  Games(11, 12, 81);
  // If these were counted, Delta would have 86 games left and its number would be Int(1.5 + 86 -
  // 10) = 77 instead of 72.
  Games(11, 12, 5, 'N');  // not counted as remaining
  const std::vector<std::string> lines = Lines("Replay");
  const std::string east = LineStarting(lines, "  East");
  const std::string west = LineStarting(lines, "  West");
  // East has played 40 of 162, about 0.25, which is too early for the column in mode 2, while West
  // at 81 of 162 gets it. The choice is made per division, not for the whole report.
  EXPECT_EQ(east.find("E#"), std::string::npos) << east;
  EXPECT_NE(west.find("    GB    E#   L10"), std::string::npos) << west;
  // Delta: 10 games behind, 81 + 81 remaining: Int(1.5 + 81 - 10) = 72.
  EXPECT_EQ(LineStarting(lines, "  Delta").substr(34, 14), "  10.0    72  ");
  // The leader has a dash in both columns, since there is nobody ahead to be eliminated by.
  EXPECT_EQ(LineStarting(lines, "  Gamma").substr(34, 14), "     -     -  ");
  // Every mode, on the West division's share of 0.5.
  for (auto [mode, shown] : {std::pair{0, false}, {1, true}, {2, true}, {3, false}, {4, true}}) {
    Mode(mode);
    // Copied into a string because the lines it comes from are a temporary.
    const std::string header = LineStarting(Lines("Replay"), "  West");
    EXPECT_EQ(header.find("E#") != std::string::npos, shown) << mode;
    // The heading stands over the column in the other kinds too.
    EXPECT_EQ(LineStarting(Lines("Replay/Real"), "  West").find("E#") != std::string::npos, shown) << mode;
    // The real table has no elimination column in any of the five modes.
    EXPECT_EQ(LineStarting(Lines("Real"), "  West").find("E#"), std::string::npos) << mode;
  }
}

TEST_F(StandingsTest, EliminatedTeamShowsE) {
  // The baseline mode 0 hides the column, so a mode that shows it has to be set before the row can
  // be compared.
  Mode(4);
  Team(1, "Alpha", 100, 50);
  Team(2, "Beta", 60, 90);
  Games(1, 2, 5);
  // 40 games behind, 5 + 5 left: Int(1.5 + 5 - 40) is below 1.
  EXPECT_EQ(LineStarting(Lines("Replay"), "  Beta").substr(34, 14), "  40.0     E  ");
}

TEST_F(StandingsTest, MagicNumberAndClinchPrefix) {
  // The clinch prefix is tested with the baseline mode 0, so it does not depend on the elimination
  // column being shown.
  Team(1, "Alpha", 100, 50);
  Team(2, "Beta", 90, 61);
  // The opponent comes from another division so that Beta's own schedule stays empty. Gamma also
  // has 10 games left, which makes its number 10 + 0 + 1 - 0 = 11, not clinched.
  Team(11, "Gamma", 0, 0);
  Games(1, 11, 10);
  // 10 left + 50 losses + 1 - 61 = 0: clinched.
  EXPECT_EQ(LineStarting(Lines("Replay"), "x-Alpha"), LineStarting(Lines("Replay"), "x-"));
  EXPECT_NE(LineStarting(Lines("Replay/Real"), "x-Alpha"), "<none>");
  Team(1, "Alpha", 100, 50).RealWins = 100;
  // The real table carries no prefix, even for a team that has clinched on its replay record.
  EXPECT_EQ(LineStarting(Lines("Real"), "x-"), "<none>");
  // One loss more for the rival's... one fewer: not yet clinched.
  Team(2, "Beta", 90, 60);
  // With 60 losses for Beta the sum is 10 + 50 + 1 - 60 = 1, one short of clinching.
  EXPECT_EQ(LineStarting(Lines("Replay"), "x-"), "<none>");
  // A division of one team: the rival's losses count 0.
  EXPECT_EQ(LineStarting(Lines("Replay"), "x-Gamma"), "<none>");
}

TEST_F(StandingsTest, ReplaySplitColumns) {
  TeamRecord& r = Team(1, "Alpha", 80, 70);
  // 2 stands for a win and 1 for a loss: seven and three of them print as 7-3.
  r.LastTenResults = {2, 2, 1, 2, 2, 1, 2, 2, 1, 2};
  r.WinStreak = 3;
  r.TeamRunTotals[1].RunsScored = 450;
  r.TeamPitchingTotals[1].RunsAllowed = 400;
  // The road record is not stored here but derived from the totals: 80 - 40 wins and 70 - 30
  // losses print as 40-40.
  r.HomeWins = 40;
  r.HomeLosses = 30;
  r.DivisionWins = 30;
  r.DivisionLosses = 20;
  ManagerRecord& m = p.directory->ManagerTable[1];
  m.VsLeftWins = 20;
  m.VsLeftLosses = 10;
  m.VsRightWins = 60;
  m.VsRightLosses = 60;
  m.OneRunWins = 15;
  m.OneRunLosses = 12;
  m.ExtraInningWins = 5;
  m.ExtraInningLosses = 4;
  const std::string row = LineStarting(Lines("Replay"), "  Alpha");
  ASSERT_GE(row.size(), 40u);
  EXPECT_EQ(row.substr(40), "  7-3   W3  450  400    50   40-30   40-40   30-20   20-10   60-60   15-12    5-4");
  const std::string header = LineStarting(Lines("Replay"), "  East");
  EXPECT_EQ(header.substr(40), "  L10  Stk Runs  Opp  Diff   Home    Road     Div     vsL     vsR    1Run      EI");

  const struct {
    int streak;
    const char* text;
  } streaks[] = {{12, "W12 "}, {-3, " L3 "}, {0, "    "}, {9, " W9 "}, {-10, "L10 "}};
  for (const auto& c : streaks) {
    // Positive is a winning streak, negative a losing one, and zero prints blanks. The field is
    // four wide, with a leading blank for one digit so that the numbers line up. r refers to the
    // table entry, so the next report sees the change.
    r.WinStreak = static_cast<std::int16_t>(c.streak);
    EXPECT_EQ(LineStarting(Lines("Replay"), "  Alpha").substr(47, 4), c.text) << c.streak;
  }
}

TEST_F(StandingsTest, LeagueSeparatorsAndTheSecondLeagueChoice) {
  Team(1, "Alpha", 5, 5);
  Team(11, "Beta", 5, 5);
  Team(41, "Gamma", 5, 5);
  Team(51, "Delta", 5, 5);
  std::vector<std::string> lines = Lines("Real");
  std::vector<std::string> starts;
  // Nine characters are enough to tell title, headings, team rows and blank lines apart, and keep
  // the columns out of this comparison.
  for (const std::string& line : lines) starts.push_back(line.substr(0, std::min<std::size_t>(line.size(), 9)));
  const std::vector<std::string> want = {"Test Leag", "",          "  First L", "  East   ", "  Alpha  ", "",
                                         "  West   ", "  Beta   ", "",          "  Second ", "  North  ", "  Gamma  ",
                                         "",          "",          "  Coast  ", "  Delta  "};
  EXPECT_EQ(starts, want);

  // Choice 2 drops the first league's team rows but keeps its league and division headings; the
  // second league prints as before.
  lines = Lines("Real", 2);
  starts.clear();
  for (const std::string& line : lines) starts.push_back(line.substr(0, std::min<std::size_t>(line.size(), 9)));
  const std::vector<std::string> second = {"Test Leag", "",          "  First L", "  East   ", "",
                                           "  West   ", "",          "  Second ", "  North  ", "  Gamma  ",
                                           "",          "",          "  Coast  ", "  Delta  "};
  EXPECT_EQ(starts, second);
}

TEST_F(StandingsTest, ReversedOrderAndOneDivisionMode) {
  Team(1, "Alpha", 5, 5);
  Team(11, "Beta", 6, 4);
  Team(41, "Gamma", 5, 5);
  p.settings->record.Set(setting::ReverseDivisionOrder, 1);
  std::vector<std::string> lines = Lines("Replay");
  EXPECT_LT(LineStarting(lines, "  West").size(), 200u);
  std::size_t east = 0, west = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("  East", 0) == 0) east = i;
    if (lines[i].rfind("  West", 0) == 0) west = i;
  }
  EXPECT_LT(west, east);

  // As one division, the league heading carries the column titles and the division headings
  // disappear. The wild card setting is switched on as well to show that no such table follows in
  // this mode.
  p.rules->LeagueRules.StandingsAsOneDivision = 1;
  p.rules->LeagueRules.DisplayWildCardStandings = 1;
  lines = Lines("Real");
  // No games were scheduled in this test, so the title ends in "Final" instead of a date.
  std::vector<std::string> want = {"Test League Real Standings - Final", "", "",
                                   "  First League" + Sp(5) + "  W    L    Pct    GB"};
  ASSERT_GE(lines.size(), 7u);
  lines.resize(7);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4), want);
  EXPECT_EQ(lines[4].substr(0, 7), "  Alpha");  // Beta's real record is 0-0 too: team order
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(LineStarting(Lines("Real"), "  Wild"), "<none>");
}

TEST_F(StandingsTest, WildCardTables) {
  p.rules->LeagueRules.DisplayWildCardStandings = 1;
  Team(1, "Alpha", 90, 60);
  Team(2, "Beta", 85, 65);
  Team(11, "Gamma", 88, 62);
  Team(12, "Delta", 80, 70);
  // Teams 201 and 202 share a division, so only the first is left out as its leader and the second
  // is free for the wild card table.
  Team(201, "Ninth", 87, 63);  // leads division 9
  Team(202, "Tenth", 86, 64);
  Team(41, "North", 70, 70);
  std::vector<std::string> lines = Lines("Replay");
  std::size_t at = 0;
  while (at < lines.size() && lines[at] != "  Wild Card Standings") ++at;
  ASSERT_LT(at, lines.size());
  // After the title line come the league heading and three teams, which makes five lines to the
  // end of the report.
  ASSERT_EQ(lines.size(), at + 5) << "the second league has one division: no table";
  EXPECT_EQ(lines[at - 1], "");
  EXPECT_EQ(lines[at + 1], "  First League" + Sp(2) + "    W   L   Pct    GB ");
  // Division leaders are left out; teams of divisions 9 and 10 take part.
  EXPECT_EQ(lines[at + 2], "  Tenth" + Sp(12) + "86" + Sp(2) + "64" + Sp(2) + ".573" + Sp(5) + "-");
  // Games behind is measured from the first wild card team, not from a division leader: Tenth is
  // 22 over and Beta 20 over, so (22 - 20) / 2 = 1.0.
  EXPECT_EQ(lines[at + 3], "  Beta" + Sp(13) + "85" + Sp(2) + "65" + Sp(2) + ".567" + Sp(3) + "1.0");
  EXPECT_EQ(lines[at + 4].substr(0, 7), "  Delta");

  // One division in the first league, two in the second: no heading line.
  for (int t : {11, 12, 201, 202}) p.directory->TeamTable[static_cast<std::size_t>(t)].TeamInUse = 0;
  // South is alone in its division and so leads it, while Ocean trails North, which leaves Ocean
  // as the only wild card team of the second league.
  Team(51, "South", 71, 69);
  Team(42, "Ocean", 60, 80);
  lines = Lines("Replay");
  EXPECT_EQ(LineStarting(lines, "  Wild"), "<none>");
  // North and South lead their divisions.
  EXPECT_EQ(lines[lines.size() - 3], "");
  EXPECT_EQ(lines[lines.size() - 2], "  Second League" + Sp(1) + "    W   L   Pct    GB ");
  EXPECT_EQ(lines[lines.size() - 1].substr(0, 7), "  Ocean");
}

TEST_F(StandingsTest, TeamNamesFavouritesAndYears) {
  Team(1, "Alpha", 6, 4);
  Team(2, "Beta", 5, 5).TeamSeasonYear = 1985;
  // The favourites are indexed by team number minus one.
  p.rules->LeagueRules.FavouriteTeams[1] = 1;  // team 2
  const struct {
    int mode;
    int upper;
    const char* first;
    const char* second;
  } cases[] = {{0, 0, "  Alpha ", "  Beta  "},
               {1, 0, "  Alphas", "  Betas "},
               {1, 1, "  ALPHAS", "  BETAS "},
               {2, 0, "  Alpha ", "  Betas "},
               {2, 1, "  Alpha ", "  BETAS "}};
  // Mode 0 prints the city, mode 1 the nickname, and mode 2 the nickname for favourites only.
  // Upper case follows the nickname: in mode 1 it also changes Alpha, which is no favourite, and
  // in mode 2 it changes only Beta.
  for (const auto& c : cases) {
    p.settings->record.Set(setting::StandingsTeamNameDisplay, static_cast<std::uint8_t>(c.mode));
    p.settings->record.Set(setting::FavoriteTeamsUpperCase, static_cast<std::uint8_t>(c.upper));
    const std::vector<std::string> lines = Lines("Real");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4].substr(0, 8), c.first) << c.mode << c.upper;
    EXPECT_EQ(lines[5].substr(0, 8), c.second) << c.mode << c.upper;
  }
  // Teams of two seasons with the league's team years on: the columns move right.
  p.settings->record.Set(setting::StandingsTeamNameDisplay, 0);
  p.rules->LeagueRules.DisplayTeamYearOnStandings = 1;
  p.directory->TeamTable[1].RealWins = 6;
  const std::vector<std::string> lines = Lines("Real");
  // The year and its blank take five characters, so the gap after the division name grows from 15
  // to 20.
  EXPECT_EQ(lines[3], "  East" + Sp(20) + "W    L    Pct    GB");
  // A perfect percentage needs a leading digit, so it takes one of the three blanks in front of
  // it.
  EXPECT_EQ(lines[4], "  1990 Alpha" + Sp(14) + "6" + Sp(4) + "0" + Sp(2) + "1.000" + Sp(5) + "-");
}

TEST_F(StandingsTest, AsOfDateTitle) {
  Team(1, "Alpha", 6, 4);
  StandingsRequest r;
  r.kind = "Replay";
  r.asOfDate = true;
  r.asOfMonth = 6;
  r.asOfDay = 5;
  // Only there to give the title its September 1 date, so it does not matter that the team meets
  // itself.
  Games(1, 1, 1);
  EXPECT_EQ(DisplayStandings(p, r)[0], "Test League Replay Standings on Jun 5 - September 1");
  r.kind = "Real";
  // The real table leaves the as-of date out of its title even when the request has one.
  EXPECT_EQ(DisplayStandings(p, r)[0], "Test League Real Standings - September 1");
}

// Building the lines must leave the session and the report kind as the caller had them, both
// during a game and outside one. AppendStandingsReport differs: it leaves the report kind at
// "STANDINGS".
TEST_F(StandingsTest, ShownFromAGameEveryFlagStaysAsItWas) {
  Team(1, "Alpha", 6, 4);
  p.session.StandingsStatSet = "Replay";
  for (const char* flag : {"Y", "N"}) {
    p.session.GameInProgress = flag;
    p.session.GameKind = "E";
    p.reports->ReportKind = "BOX";
    const std::vector<std::string> lines = StandingsReportLines(p);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(p.session.GameInProgress, flag);
    EXPECT_EQ(p.session.GameKind, "E");
    EXPECT_EQ(p.reports->ReportKind, "BOX");
    EXPECT_EQ(p.session.StandingsStatSet, "Replay");
  }
}

// The split counters in ZTManager: a sound record is left byte for byte; a bad one
// is repaired and written once.
TEST_F(StandingsTest, ManagerCounterRepair) {
  Team(1, "Alpha", 6, 4);
  Team(2, "Beta", 0, 0);
  p.directory->ManagerTable[1].VsLeftWins = 3;
  p.directory->ManagerTable[1].OneRunWins = 2;
  // Every team's records are written first, so the file is complete before its bytes are kept for
  // comparison.
  for (int team : AllTeamNumbers()) WriteManagerRecords(p, team);
  const auto file = p.LeagueFile(kManagerFileName);
  const Bytes healthy = ReadWholeFile(file);
  StandingsRequest r;
  EXPECT_EQ(RepairStandingsCounters(p, r), 0);
  ASSERT_TRUE(AppendStandingsReport(p, r));
  EXPECT_EQ(ReadWholeFile(file), healthy);
  EXPECT_EQ(p.reports->ReportKind, "STANDINGS");

  const struct {
    int team;
    void (*spoil)(ManagerRecord&);
  } cases[] = {{1, [](ManagerRecord& m) { m.VsRightLosses = 151; }},
               {1, [](ManagerRecord& m) { m.VsLeftWins = -1; }},
               {1, [](ManagerRecord& m) { m.ExtraInningLosses = 151; }},
               {2, [](ManagerRecord& m) { m.OneRunWins = 1; }}};  // no decisions at all
  // Each case starts from a sound record, because the repair at the end of the previous pass also
  // corrected the table in memory.
  for (const auto& c : cases) {
    ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(c.team)];
    c.spoil(m);
    // Never during a game, on an internet client or as of a past date.
    p.session.GameInProgress = "Y";
    // The three refusals must also leave the bad counter in place, otherwise the repair further
    // down would find nothing to do.
    EXPECT_EQ(RepairStandingsCounters(p, r), 0);
    p.session.GameInProgress = "N";
    p.session.InternetClientFlag = "Y";
    EXPECT_EQ(RepairStandingsCounters(p, r), 0);
    p.session.InternetClientFlag = "N";
    // A copy, so that r still asks for the current standings when the real repair runs.
    StandingsRequest past = r;
    past.asOfDate = true;
    EXPECT_EQ(RepairStandingsCounters(p, past), 0);

    EXPECT_EQ(RepairStandingsCounters(p, r), 1) << c.team;
    // Read back from the file, so this checks what was stored and not just the table in memory.
    const ManagerRecord stored = DecodeManager(ReadRecords(file, ManagerRecordNumber(c.team), 1, kManagerRecordLength));
    // One bad counter clears the sound ones too: in the first case only VsRightLosses was spoiled,
    // yet the 3 wins here and the 2 one-run wins also become 0.
    EXPECT_EQ(stored.VsLeftWins, 0);
    EXPECT_EQ(stored.VsRightLosses, 0);
    EXPECT_EQ(stored.OneRunWins, 0);
    EXPECT_EQ(stored.ExtraInningLosses, 0);
    EXPECT_EQ(RepairStandingsCounters(p, r), 0) << "written once";
  }
}

}  // namespace
}  // namespace bb
