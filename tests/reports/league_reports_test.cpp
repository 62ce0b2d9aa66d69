/*
 * Runs the league report commands on a small league and compares the presented text, often down to
 * the blanks between columns. Record book tests fill the table in memory with Mark and must call
 * SaveBook before Run, because SaveBook empties the table and the report reads the book back from
 * disk. The performance tests work from the in-memory table or from appended game results, and the
 * ranking tests from player records written back with Put. Cleaning and ranking are also tested
 * directly, without a program. Ties run through most of the ranking tests, since the reports
 * depend on one exact order of equal keys.
 */
#include "reports/league/league_reports.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/text/report_output.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/game/posting_records.h"
#include "records/settings/settings_record.h"
#include "reports/league/main_reports.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"
#include "store/league/ranked_tables.h"
#include "store/league/record_book.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "store/league/address_book.h"
#include "records/address_book_record.h"
#include "store/team/team_io.h"
#include "store/team/team_totals.h"
#include "support/fixture_league.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"
#include "reports/league_report_fixture.h"

namespace bb {
namespace {

// Turns the int indices of the tests into the unsigned type the containers take. A negative
// argument would wrap to a huge index.
std::size_t U(int i) { return static_cast<std::size_t>(i); }


// Adds access to a league on disk. Player returns a copy of the stored record, so a change to it
// has no effect on a report until Put writes it back.
class LeagueReportsTest : public test::LeagueReportFixture {
 protected:
  void League(const std::vector<int>& teams) { test::WriteFixtureLeagueOf(p, teams); }
  PlayerRecord Player(int n) { return ReadPlayerRecord(p, n); }
  void Put(const PlayerRecord& r) { WritePlayerRecord(p, r); }
};

// ---- Record books ----

class RecordBookReportTest : public LeagueReportsTest {
 protected:
  // The base set-up has to come first: it installs the recording presenter from which Run takes
  // its lines.
  void SetUp() override {
    LeagueReportsTest::SetUp();
    auto& names = p.settings->tables.RecordCategoryNames;
    // Blanks every category name, with 601 entries so that numbers up to 600 can serve as indices.
    // A category without a name is not printed, which keeps the expected reports down to the ones
    // named here.
    names.assign(601, std::string());
    names[1] = "Hits";
    names[2] = "Doubles";
    names[3] = "Walks";
    names[45] = "Average";
    names[100] = "ERA";
    names[205] = "Putouts";
    names[310] = "Team Runs";
    names[12] = "Great Games";
  }
  // Enters one mark. Half 1 is the season book and half 2 the single-game book, c is the category
  // and i the place, from 0 for the best to 4. Team and opponent are the same for every mark, so
  // the tests can predict the text in brackets.
  void Mark(int half, int c, int i, int value, const std::string& who, const std::string& date) {
    RecordBookRecord& r = p.rules->RecordBookTable.At(half, c);
    r.RecordValues[U(i)] = static_cast<std::int16_t>(value);
    r.RecordHolders[U(i)] = who;
    r.RecordTeams[U(i)] = "RIV";
    r.RecordOpponents[U(i)] = "OAK";
    r.RecordDates[U(i)] = date;
    r.RecordDates[U(i)].resize(12, ' ');  // as the book keeps it
  }
  // The name counts only with its marker beside it, and it is saved because the report heading
  // takes it from the league's address book.
  void LeagueName(const std::string& name) {
    p.rules->AddressBookRecord.AddressBookLeagueName = name;
    p.rules->AddressBookRecord.LeagueNameMarker = kAddressBookMarkerValue;
    SaveAddressBook(p);
  }
  // Writes the marks made so far as either the all-time or the league's book, then starts an empty
  // table. A report can then show only what it read from disk, and marks for a second book do not
  // mix with those of the first.
  void SaveBook(bool allTime) {
    p.rules->RecordsFolder = allTime ? AllTimeRecordsFolder(p) : p.folders.ActiveLeagueFolder;
    // The all-time folder need not exist yet, and saving into a missing folder would fail.
    std::filesystem::create_directories(p.rules->RecordsFolder);
    SaveRecordBook(p);
    p.rules->RecordBookTable = RecordBookTable{};
  }
};

TEST_F(RecordBookReportTest, TopFiveColumnsFollowWhichMarksTheCategoryHolds) {
  // The blanks around the name are stored on purpose: the heading must trim them and print a
  // single one in front.
  LeagueName("  River League   ");
  // Season marks only.
  for (int i = 0; i < 5; ++i) Mark(1, 1, i, 200 - i, "Season" + std::to_string(i), "1985");
  // Two game marks and five season marks.
  for (int i = 0; i < 5; ++i) Mark(1, 2, i, 50 - i, "Dbl" + std::to_string(i), "1986");
  Mark(2, 2, 0, 3, "Game0", "05-12-1986");
  Mark(2, 2, 1, 2, "Game1", "06-01-1986");
  // Three game marks and one season mark.
  Mark(1, 3, 0, 120, "Walker", "1987");
  for (int i = 0; i < 3; ++i) Mark(2, 3, i, 4 - i, "W" + std::to_string(i), "07-04-1987");
  SaveBook(false);
  const auto lines = Run(LeagueReport::LeagueRecordsBatting);
  EXPECT_EQ(LastKind(), "RECORDS");
  // A category with season marks only uses the left side. With both kinds, game marks take a left
  // column of 46 characters and season marks follow it, so a row without a game mark begins with
  // 46 blanks. A lone season mark, as for Walks, stands on the first row and the other game rows
  // end after their column.
  const std::vector<std::string> want = {
      " River League Records",
      "",
      "     Batting",
      "     Hits/Season",
      " 200 Season0(RIV)  " + std::string(15, ' ') + "1985        ",
      " 199 Season1(RIV)  " + std::string(15, ' ') + "1985        ",
      " 198 Season2(RIV)  " + std::string(15, ' ') + "1985        ",
      " 197 Season3(RIV)  " + std::string(15, ' ') + "1985        ",
      " 196 Season4(RIV)  " + std::string(15, ' ') + "1985        ",
      "",
      "     Doubles/Game" + std::string(29, ' ') + "     Doubles/Season",
      "   3 Game0(RIV vs OAK)" + std::string(11, ' ') + "05-12-1986" + std::string(3, ' ') + "  50 Dbl0(RIV)  " +
          std::string(10, ' ') + "1986        ",
      "   2 Game1(RIV vs OAK)" + std::string(11, ' ') + "06-01-1986" + std::string(3, ' ') + "  49 Dbl1(RIV)  " +
          std::string(10, ' ') + "1986        ",
      std::string(46, ' ') + "  48 Dbl2(RIV)  " + std::string(10, ' ') + "1986        ",
      std::string(46, ' ') + "  47 Dbl3(RIV)  " + std::string(10, ' ') + "1986        ",
      std::string(46, ' ') + "  46 Dbl4(RIV)  " + std::string(10, ' ') + "1986        ",
      "",
      "     Walks/Game" + std::string(31, ' ') + "     Walks/Season",
      "   4 W0(RIV vs OAK)" + std::string(14, ' ') + "07-04-1987" + std::string(3, ' ') + " 120 Walker(RIV)  " +
          std::string(8, ' ') + "1987        ",
      "   3 W1(RIV vs OAK)" + std::string(14, ' ') + "07-04-1987   ",
      "   2 W2(RIV vs OAK)" + std::string(14, ' ') + "07-04-1987   ",
      std::string(46, ' '),
  };
  // Checked before the loop so that no index runs past the report; the exact count is compared
  // afterwards, when the differing lines have already been named.
  ASSERT_GE(lines.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(lines[i], want[i]) << "line " << i;
  // Nothing of the other categories: all are empty or nameless.
  EXPECT_EQ(lines.size(), want.size());
}

TEST_F(RecordBookReportTest, RatesAndEarnedRunAveragesHaveTheirOwnForms) {
  // The season value 312 in this category prints as a rate, .312, while the same number as a game
  // mark stays 312.
  Mark(1, 45, 0, 312, "Hitter", "1990");
  Mark(2, 45, 0, 312, "Hitter", "1990");  // a single-game value keeps the ordinary form
  // The season ERA is kept as 9687 and must print as 3.12; 9999 - 9687 is 312.
  Mark(1, 100, 0, 9687, "Pitcher", "1991");
  SaveBook(false);
  const auto batting = Run(LeagueReport::LeagueRecordsBatting);
  ASSERT_GE(batting.size(), 6u);
  EXPECT_EQ(batting[4].substr(0, 5), " 312 ");
  // Position 46 is where the season column starts, right after the game column.
  EXPECT_EQ(batting[4].substr(46, 13), " .312 Hitter(");
  const auto pitching = Run(LeagueReport::LeagueRecordsPitching);
  ASSERT_GE(pitching.size(), 5u);
  EXPECT_EQ(pitching[1], "");
  EXPECT_EQ(pitching[2], "     Pitching");
  EXPECT_EQ(pitching[3], "     ERA/Season");
  EXPECT_EQ(pitching[4].substr(0, 13), "3.12 Pitcher(");
  // Putouts has a name but no mark, so the section shows its heading even though it lists nothing.
  const auto fielding = Run(LeagueReport::LeagueRecordsFielding);
  ASSERT_GE(fielding.size(), 3u);
  EXPECT_EQ(fielding[1], "");
  EXPECT_EQ(fielding[2], "     Fielding");
}

TEST_F(RecordBookReportTest, TheAllTimeBookIsReadFromTheDataRoot) {
  Mark(1, 1, 0, 262, "Legend", "2004");
  // Both books put a mark in the same place of the same category, so the value printed tells which
  // book was read. The league's book is saved last and leaves the records folder pointing at the
  // league, so the all-time report has to choose its own folder.
  SaveBook(true);
  Mark(1, 1, 0, 150, "Local", "1999");
  SaveBook(false);
  const auto all = Run(LeagueReport::AllTimeRecordsTop5);
  ASSERT_GE(all.size(), 5u);
  EXPECT_EQ(all[0], " All-Time Records");
  EXPECT_EQ(all[4].substr(0, 11), " 262 Legend");
  const auto league = Run(LeagueReport::LeagueRecordsTop5);
  ASSERT_GE(league.size(), 5u);
  EXPECT_EQ(league[4].substr(0, 10), " 150 Local");
}

TEST_F(RecordBookReportTest, TopOneListsTheBestMarkOfEachGroup) {
  LeagueName("Delta League");
  Mark(1, 1, 0, 240, "Batter", "1930");
  Mark(2, 1, 0, 6, "Gamer", "05-05-1930");
  Mark(2, 12, 0, 3, "Great", "06-06-1931");
  Mark(1, 310, 0, 1000, "Riverton", "1931");
  Mark(2, 310, 0, 30, "Riverton", "07-07-1931");
  SaveBook(false);
  const auto lines = Run(LeagueReport::LeagueRecordsTop1);
  EXPECT_EQ(LastKind(), "RECORDS");
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], " Delta League Records");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], " Batting" + std::string(24, ' ') + "Season" + std::string(25, ' ') + "Game" + std::string(21, ' '));
  // Name to column 28, the season mark, its date at column 51 and three blanks, then
  // the game mark straight after with its date at column 91.
  const std::string hits = " Hits" + std::string(22, ' ') + " 240 Batter(RIV)  " + std::string(5, ' ') + "1930" +
                           std::string(8 + 3, ' ') + "   6 Gamer(RIV vs OAK)" + std::string(3, ' ') + "05-05-1930  ";
  EXPECT_EQ(lines[3], hits);
  // Without a season mark the game mark moves up to column 28, but its date stays at column 91: 12
  // + 15 + 22 + 41 = 90 characters come before it.
  EXPECT_EQ(lines[4], " Great Games" + std::string(15, ' ') + "   3 Great(RIV vs OAK)" + std::string(41, ' ') + "06-06-1931  ");
  EXPECT_EQ(lines[5], "");  // a "Great" category below 400 is followed by an empty line
  // The team group: a team mark runs the team on after the name, and " vs " loses
  // its first blank.
  auto team = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind(" Team ", 0) == 0; });
  // Both checks guard the line after the heading, which is read next.
  ASSERT_NE(team, lines.end());
  ASSERT_NE(team + 1, lines.end());
  // Offset 27 is column 28, where the season mark starts. The value 1000 fills all four places, so
  // no blank comes before it.
  EXPECT_EQ((team + 1)->find("1000 RivertonRIV"), 27u);
  EXPECT_NE((team + 1)->find("  30 Riverton(RIVvs OAK)"), std::string::npos);
}

TEST_F(RecordBookReportTest, ALongHoldersMarkStaysOnItsRow) {
  LeagueName("Delta League");
  // With a 20-letter name the season mark ends at 27 + 5 + 20 + 5 = 57, past column 51 where its
  // date would stand. The date must then follow the mark on the same row instead of breaking the
  // line or overwriting text.
  Mark(1, 2, 0, 61, "Christopher Robinson", "1961");
  Mark(2, 2, 0, 4, "Maximilian Ashworths", "05-05-1962");
  SaveBook(false);
  const auto top1 = Run(LeagueReport::LeagueRecordsTop1);
  ASSERT_GE(top1.size(), 4u);
  EXPECT_EQ(top1[3].rfind(" Doubles", 0), 0u);
  EXPECT_NE(top1[3].find("  61 Christopher Robinson(RIV)   1961"), std::string::npos);
  EXPECT_NE(top1[3].find("   4 Maximilian Ashworths(RIV vs OAK) 05-05-1962"), std::string::npos);
  const auto top5 = Run(LeagueReport::LeagueRecordsBatting);
  ASSERT_GE(top5.size(), 6u);
  // The game mark and its date take 5 + 20 + 12 + 1 + 10 = 48 characters, more than the 46 of the
  // game column, and the season mark must still follow on that row.
  EXPECT_NE(top5[4].find("(RIV vs OAK) 05-05-1962"), std::string::npos);
  EXPECT_NE(top5[4].find("  61 Christopher Robinson(RIV)"), std::string::npos);
  EXPECT_EQ(top5[5], std::string(46, ' '));  // the game column's rows 2..5 stay empty
}

// ---- Top performances ----

TEST(CleanTopPerformances, RemovesRepeatsOfPlayerGameAndValueAndClosesTheGaps) {
  TopPerformancesRecord t;
  // Fills one rank of one category. Team and month are the same throughout, so two entries differ
  // only in player, game or value, the things that decide whether one is a repeat.
  auto set = [&](int c, int r, int value, const std::string& name, int game) {
    const auto e = U(TopElement(c, r));
    t.TopValue[e] = static_cast<std::uint8_t>(value);
    t.TopPlayerName[e] = name;
    t.TopRosterIndex[e] = name == "Baker" ? 2 : 1;  // each player his own roster place
    t.TopGameNumber[e] = static_cast<std::int16_t>(game);
    t.TopTeamNumber[e] = 1;
    t.TopMonth[e] = 5;
  };
  set(3, 1, 5, "Able", 10);
  set(3, 2, 5, "Able", 10);   // repeat
  set(3, 3, 5, "Able", 11);   // another game
  set(3, 4, 5, "Baker", 10);  // another player
  set(3, 5, 4, "Able", 10);   // another value
  set(3, 6, 5, "Able", 10);   // repeat again
  set(3, 7, 3, "Cole", 12);
  set(30, 1, 7, "Dunn", 1);
  set(30, 2, 7, "Dunn", 1);
  // In category 3, ranks 2 and 6 repeat rank 1 and are dropped. Ranks 3, 4, 5 and 7 move up to 2,
  // 3, 4 and 5. Rank 6 shows that a repeat is found even when other entries stand in between.
  CleanTopPerformances(t);
  std::vector<std::string> names;
  for (int r = 1; r <= 7; ++r) names.push_back(t.TopPlayerName[U(TopElement(3, r))]);
  EXPECT_EQ(names, (std::vector<std::string>{"Able", "Able", "Baker", "Able", "Cole", "", ""}));
  // The entries move with all their fields: the game number and the value must arrive with the
  // name.
  EXPECT_EQ(t.TopGameNumber[U(TopElement(3, 2))], 11);
  EXPECT_EQ(t.TopValue[U(TopElement(3, 4))], 4);
  // Places freed at the end are blanked, not left holding the entry that moved up.
  EXPECT_EQ(t.TopValue[U(TopElement(3, 6))], 0);
  EXPECT_EQ(t.TopMonth[U(TopElement(3, 6))], 0);
  // Categories are cleaned separately; here the second of two equal entries goes and nothing moves
  // up.
  EXPECT_EQ(t.TopPlayerName[U(TopElement(30, 1))], "Dunn");
  EXPECT_EQ(t.TopValue[U(TopElement(30, 2))], 0);
}

TEST_F(LeagueReportsTest, PlayerTopPerformancesOfANeverWrittenFileAreTwentyEmptyCategories) {
  League({1, 2});
  const auto lines = Run(LeagueReport::TopPerformancesPlayer);
  EXPECT_EQ(LastKind(), "LEAGUE");
  // Title and blank line, then a heading and a blank line for each of 20 categories, which puts
  // the last heading at 2 + 19 × 2 = 40.
  ASSERT_EQ(lines.size(), 2u + 20u * 2u);
  EXPECT_EQ(lines[0], "Top Performances - Player");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "    Plate Appearances");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[40], "    Pitching Game Score");
  // The file is left as it was.
  EXPECT_FALSE(std::filesystem::exists(p.LeagueFile(kTopPerformancesFileName)) &&
               std::filesystem::file_size(p.LeagueFile(kTopPerformancesFileName)) > 0 &&
               ReadWholeFile(p.LeagueFile(kTopPerformancesFileName))[0] == kTopMarkerValue);
}

TEST_F(LeagueReportsTest, PlayerTopPerformancesListLeagueGamesWithoutRepeats) {
  League({1, 2});
  TopPerformancesRecord& t = TopPerformancesInMemory(p);
  // The marker distinguishes a table in use from a file that was never written; the test above
  // looks for it in the first byte of the file.
  t.TopMarker = kTopMarkerValue;
  auto set = [&](int c, int r, int value, const std::string& name, int team, int opponent, int month, int day, int game) {
    const auto e = U(TopElement(c, r));
    t.TopValue[e] = static_cast<std::uint8_t>(value);
    t.TopPlayerName[e] = name;
    t.TopTeamNumber[e] = static_cast<std::uint8_t>(team);
    t.TopOpponentNumber[e] = static_cast<std::uint8_t>(opponent);
    t.TopMonth[e] = static_cast<std::uint8_t>(month);
    t.TopDay[e] = static_cast<std::uint8_t>(day);
    t.TopGameNumber[e] = static_cast<std::int16_t>(game);
  };
  set(3, 1, 5, "Able", 1, 2, 5, 12, 7);
  set(3, 2, 5, "Able", 1, 2, 5, 12, 7);    // the same game again
  set(3, 3, 4, "Baker", 1, 201, 6, 3, 8);  // against a further team
  set(3, 4, 4, "Cole", 2, 1, 13, 3, 9);    // no such month
  set(3, 5, 4, "Dunn", 2, 1, 9, 30, 10);
  // Of the five entries two may appear. The repeat goes, and so do the game against team 201 and
  // the one in month 13.
  const auto lines = Run(LeagueReport::TopPerformancesPlayer);
  const auto hits = std::find(lines.begin(), lines.end(), "    Hits");
  ASSERT_NE(hits, lines.end());
  EXPECT_EQ(*(hits + 1), "  5 Able            T1  May 12(T2)");
  EXPECT_EQ(*(hits + 2), "  4 Dunn            T2  Sep 30(T1)");
  // The blank line right after Dunn proves that the dropped entries leave no gap and no extra row.
  EXPECT_EQ(*(hits + 3), "");
  // The kept table is not cleaned: the report works on a copy.
  EXPECT_EQ(TopPerformancesInMemory(p).TopPlayerName[U(TopElement(3, 2))], "Able");
}

class TeamTopPerformancesTest : public LeagueReportsTest {
 protected:
  // Appends one result, so the order of the calls is the order of the games. Element 0 of each
  // array is unused, 1 is the visitor and 2 the home team. Hits are always runs + 3, which saves a
  // separate argument.
  void Game(int visitor, int home, int month, int day, int runsV, int runsH, int innings = 9, char kind = 'L') {
    GameResultRecord g;
    g.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
    g.ScheduledMonth = static_cast<std::uint8_t>(month);
    g.ScheduledDay = static_cast<std::uint8_t>(day);
    g.FinalRuns = {0, static_cast<std::uint8_t>(runsV), static_cast<std::uint8_t>(runsH)};
    g.FinalHits = {0, static_cast<std::uint8_t>(runsV + 3), static_cast<std::uint8_t>(runsH + 3)};
    g.InningsPlayed = static_cast<std::uint8_t>(innings);
    g.ResultGameKind = kind;
    AppendGameResult(p, g);
  }
  // Returns the lines between a heading and the next blank line. A missing heading gives an empty
  // list, so the size checks report it.
  std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& heading) {
    auto at = std::find(lines.begin(), lines.end(), heading);
    std::vector<std::string> out;
    if (at == lines.end()) return out;
    for (++at; at != lines.end() && !at->empty(); ++at) out.push_back(*at);
    return out;
  }
};

TEST_F(TeamTopPerformancesTest, LatestGamesFirstVisitorsBeforeHomeAndTheSectionLimits) {
  League({1, 2});
  // Twelve games: one with a 15-run side, a scoreless one of 12 innings, nine that end 9-8, and a
  // 15-15 tie of 10 innings. That is more than the sections hold, so their limits take effect.
  Game(1, 2, 4, 10, 15, 2);
  Game(2, 1, 4, 11, 0, 0, 12);
  for (int d = 12; d <= 20; ++d) Game(1, 2, 4, d, 9, 8);
  Game(1, 2, 5, 1, 15, 15, 10);
  const auto lines = Run(LeagueReport::TopPerformancesTeam);
  EXPECT_EQ(LastKind(), "LEAGUE");
  EXPECT_EQ(lines[0], "Top Performances - Team");
  const auto runs = Section(lines, "   Runs - One Team");
  ASSERT_EQ(runs.size(), 10u);
  // Three sides scored 15. The later date comes first, and within the May 1 game the visitor comes
  // before the home team.
  EXPECT_EQ(runs[0], "15 Town1            May 1 (T2)");
  EXPECT_EQ(runs[1], "15 Town2            May 1 (T1)");
  EXPECT_EQ(runs[2], "15 Town1            Apr 10 (T2)");
  EXPECT_EQ(runs[3], " 9 Town1            Apr 20 (T2)");
  // This section stops at 5 entries, where the run sections above and below go to 10.
  EXPECT_EQ(Section(lines, "   Hits - One Team").size(), 5u);
  const auto longGames = Section(lines, "   Long Games");
  // Only the games of 12 and 10 innings are listed; the nine-inning ones do not count as long.
  ASSERT_EQ(longGames.size(), 2u);
  EXPECT_EQ(longGames[0], "12 Town2-Town1" + std::string(20, ' ') + "Apr 11");
  EXPECT_EQ(longGames[1].substr(0, 3), "10 ");
  const auto low = Section(lines, "   Low Runs - Both Teams");
  ASSERT_EQ(low.size(), 10u);
  EXPECT_EQ(low[0].substr(0, 3), " 0 ");
  // 15 + 15 = 30 from the tied game, ahead of the 17 runs of the other high-scoring games.
  EXPECT_EQ(Section(lines, "   Runs - Both Teams")[0].substr(0, 3), "30 ");
}

// ---- Ranked lists ----

TEST(ExchangeRanked, TheTopPlacesEqualTheWholeSortTiesIncluded) {
  // Element 0 is unused, so the positions that come back are record numbers starting at 1.
  std::vector<double> keys = {0};
  // 400 keys share just 23 values, so nearly every place is decided among equals.
  for (int i = 1; i <= 400; ++i) keys.push_back((i * 37) % 23);
  // The depths include the ends: a single place, all but one, exactly all, and more places than
  // there are keys.
  for (int depth : {1, 5, 50, 399, 400, 450}) {
    const auto top = ExchangeRanked(keys, depth, false);
    const auto full = ExchangeRanked(keys, depth, true);
    EXPECT_EQ(top, full) << depth;
  }
  // Equal keys not separated by another exchange keep their order.
  EXPECT_EQ(ExchangeRanked({0, 3, 5, 5, 1}, 4, false), (std::vector<int>{2, 3, 1, 4}));
}

TEST_F(LeagueReportsTest, HittingStreaksShowFurtherTeamsOnlyInTheLongestColumn) {
  League({1, 2, 201});
  const std::int64_t n = PlayerRecordCount(p);
  // One player from each of teams 1, 2 and 201, in record order. That order matters, because it
  // decides how the tie between a and b comes out.
  PlayerRecord a = Player(3), b = Player(30), c = Player(5003);
  a.BattingExtrasByKind[1].CurrentHitStreak = 7;
  a.BattingExtrasByKind[1].LongestHitStreak = 12;
  b.BattingExtrasByKind[1].CurrentHitStreak = 7;  // ties a
  b.BattingExtrasByKind[1].LongestHitStreak = 9;
  c.BattingExtrasByKind[1].CurrentHitStreak = 20;
  c.BattingExtrasByKind[1].LongestHitStreak = 25;
  Put(a), Put(b), Put(c);
  PlayerRecord freeAgent = Player(4);
  // Team 99 is no league team. The streak of 40 would lead the current column if this player were
  // counted.
  freeAgent.PlayerTeamNumber = 99;
  freeAgent.BattingExtrasByKind[1].CurrentHitStreak = 40;
  Put(freeAgent);
  ASSERT_GE(n, 5003);
  const auto lines = Run(LeagueReport::HittingStreaks);
  // The report has 50 ranks however few players have a streak; the unused rows keep the blanks of
  // the left half.
  ASSERT_EQ(lines.size(), 3u + 50u);
  EXPECT_EQ(lines[0], std::string(32, ' ') + " Hitting Streaks");
  EXPECT_EQ(lines[2], "    Current Streaks" + std::string(21, ' ') + "    Longest Streaks");
  auto name = [](const PlayerRecord& r) {
    // Stored names can carry blanks at either end, and the report prints them joined by a single
    // one.
    auto trim = [](std::string x) {
      while (!x.empty() && x.back() == ' ') x.pop_back();
      while (!x.empty() && x.front() == ' ') x.erase(0, 1);
      return x;
    };
    return trim(r.FirstName) + " " + trim(r.LastName);
  };
  // Rank in 3, the name, the team in 3 at its column, the streak in 4.
  auto cell = [](int rank, const std::string& who, const std::string& team, int streak, std::size_t teamColumn) {
    std::string s = (rank < 10 ? "  " : " ") + std::to_string(rank) + " " + who;
    // Pads or cuts so that the team starts at the given column, counted from 1 within its half of
    // the line.
    s.resize(teamColumn - 1, ' ');
    return s + team + (streak < 10 ? "   " : "  ") + std::to_string(streak);
  };
  std::string first = cell(1, name(c), "   ", 20, 31);
  // The left half is filled up to 40 characters, where the longest streaks begin.
  first.resize(40, ' ');
  // The player of team 201 has a blank team in the current column and T20, the team cut to three
  // characters, in the longest one.
  EXPECT_EQ(lines[3], first + cell(1, name(c), "T20", 25, 32));
  // The tie of a and b: the exchange that brought c to the top moved a behind b.
  std::string second = cell(2, name(b), "T2 ", 7, 31);
  second.resize(40, ' ');
  EXPECT_EQ(lines[4], second + cell(2, name(a), "T1 ", 12, 32));
  std::string third = cell(3, name(a), "T1 ", 7, 31);
  third.resize(40, ' ');
  EXPECT_EQ(lines[5], third + cell(3, name(b), "T2 ", 9, 32));
  EXPECT_EQ(lines[6], std::string(40, ' '));
}

TEST_F(LeagueReportsTest, RankedReportsPrintTheSameWithTheTopPassesAsWithTheWholeSort) {
  League({1, 2, 3, 4});
  p.rules->LeagueRules.SalaryValueRule = 1;
  for (int n = 1; n <= 100; ++n) {
    PlayerRecord r = Player(n);
    // Small remainders spread 100 players over 9 current streaks, 11 longest streaks and 13
    // salaries. With so many ties, the two ways of ranking agree only if they order equal keys
    // alike.
    r.BattingExtrasByKind[1].CurrentHitStreak = static_cast<std::uint8_t>((n * 7) % 9);
    r.BattingExtrasByKind[1].LongestHitStreak = static_cast<std::uint8_t>((n * 5) % 11);
    Put(r);
    PlayerExtraRecord x = ReadPlayerExtraRecord(p, n);
    x.Salary = 100000 * ((n * 3) % 13);
    x.BodyDataStamp = 88;  // the body data's layout is the current one: the team load keeps it
    WritePlayerExtraRecord(p, n, x);
  }
  for (LeagueReport report : {LeagueReport::HittingStreaks, LeagueReport::TopPlayerSalaries}) {
    const auto top = Run(report);
    // The first option asks for the whole sort instead of the passes for the top places.
    const auto full = Run(report, RankingOptions{true, false});
    EXPECT_EQ(top, full);
    // Keeps the comparison from succeeding on two empty or very short reports.
    EXPECT_GT(top.size(), 40u);
  }
  const auto light = Run(LeagueReport::TeamSalaries);
  // The second option loads each team in full. The totals must match those of the shorter way,
  // which is why the extra records above have to come through a team load unchanged.
  const auto loaded = Run(LeagueReport::TeamSalaries, RankingOptions{false, true});
  EXPECT_EQ(light, loaded);
}

}  // namespace
}  // namespace bb
