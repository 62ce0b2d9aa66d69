// Schedule imports: the template's team map and records, the CSV or TXT games with
// their month, day and team checks, and bad files that change nothing.
#include "season/schedule/schedule_import.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "store/league/league_rules.h"
#include "store/league/schedule.h"
#include "records/schedule_record.h"
#include "season/schedule/computer_scheduler.h"
#include "season/schedule/schedule_editor.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Runs schedule imports against a throwaway league and checks both the message returned and what
// the import leaves behind. The fixture puts twenty teams and a saved two-game schedule in place,
// so a successful import has something to replace and a refused one has something to preserve.
// Template tests encode game records into files, while CSV tests pass text directly or through a
// file. The refusal tests compare the schedule file and an encoded copy of the table with copies
// taken beforehand. Expected prompts must be queued before the import that shows them, since the
// prompt recorder is checked for failures at the end.
struct ScheduleImportTest : ::testing::Test {
  test::TestProgram t{99};
  Program& p = t.p();

  void SetUp() override {
    LoadLeagueRules(p);
    // This must come before the city names below, because UseTeams rewrites the city of each team
    // it turns on. Teams 3 and 13 then share a name that differs only in case, and team 4 gets one
    // with a period and a space.
    UseTeams(1, 20);
    p.directory->TeamTable[3].TeamCity = "Springfield    ";
    p.directory->TeamTable[13].TeamCity = "SPRINGFIELD    ";
    p.directory->TeamTable[4].TeamCity = "St. Louis      ";
    p.calendar->LeagueSeasonYear = 2001;
    // A schedule of two games already saved.
    AddSeriesCommand(p, {5, 1}, 1, 2, 2);
    SaveSortedSchedule(p);
    LoadSchedule(p);
    // The year is set again after loading, so the tests that expect 2001 do not depend on what
    // LoadSchedule leaves there.
    p.calendar->LeagueSeasonYear = 2001;
  }

  // Clears the in-use mark on the whole team table first, so exactly the range from..to is in use
  // afterwards. Cities are padded to 15 characters: team 7 becomes "Town7" and ten spaces, team 12
  // "Town12" and nine. The home park is 100 plus the team number, which lets a test tell a park
  // number from a team number.
  void UseTeams(int from, int to) {
    for (auto& r : p.directory->TeamTable) r.TeamInUse = 0;
    for (int team = from; team <= to; ++team) {
      TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(team)];
      r.TeamInUse = 1;
      r.TeamCity = "Town" + std::to_string(team) + std::string(15 - 4 - std::to_string(team).size(), ' ');
      r.TeamHomeParkNumber = static_cast<std::int16_t>(100 + team);
    }
  }

  std::filesystem::path ScheduleFile() { return p.LeagueFile(p.calendar->ScheduleFileName); }

  // The table in memory as bytes, to compare before and after.
  Bytes TableImage() {
    // Games sit in slots 1 to ScheduledGameCount, so slot 0 is left out. Because the count sets
    // the length of the image, an added or dropped game shows up as well as a changed one.
    Bytes out;
    for (int i = 1; i <= p.calendar->ScheduledGameCount; ++i) {
      const Bytes r = EncodeScheduleGame(p.calendar->ScheduleTable[static_cast<std::size_t>(i)]);
      out.insert(out.end(), r.begin(), r.end());
    }
    return out;
  }
};

// Builds a game that looks already played in another season: 1977, a 3-4 score, a winning pitcher,
// human managers and game number 2. These differ from what an imported game should hold, so a
// field the import failed to reset would be noticed.
ScheduleGameRecord TemplateGame(int visitor, int home, int month, int day) {
  ScheduleGameRecord e = BlankScheduleGame();
  e.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
  e.ScheduledMonth = static_cast<std::uint8_t>(month);
  e.ScheduledDay = static_cast<std::uint8_t>(day);
  e.ScheduledSeasonYear = 1977;
  e.ScheduledGameStatus = 'P';
  e.FinalRuns = {0, 3, 4};
  e.WinningPitcherText = "Somebody";
  e.SideManagerKinds = {' ', 'H', 'H'};
  e.DayNightFlag = 'D';
  e.GameNumberOfDay = 2;
  e.ParkFieldMarker = 99;
  return e;
}

Bytes TemplateBytes(const std::vector<ScheduleGameRecord>& games) {
  Bytes out;
  for (const auto& e : games) {
    const Bytes r = EncodeScheduleGame(e);
    out.insert(out.end(), r.begin(), r.end());
  }
  return out;
}

TEST_F(ScheduleImportTest, TemplateMapSwapsOnlyWithinDivisions) {
  // The map is built five times, and the same rules must hold for each result.
  for (int round = 0; round < 5; ++round) {
    const auto map = BuildTemplateTeamMap(p);
    std::vector<int> seen;
    for (int t = 1; t <= 240; ++t) {
      const int m = map[static_cast<std::size_t>(t)];
      // Team numbers the league does not use must map to 0, which marks their games as ones to
      // drop.
      if (t > 20) {
        EXPECT_EQ(m, 0) << t;
        continue;
      }
      EXPECT_EQ(DivisionOfTeamNumber(m), DivisionOfTeamNumber(t)) << t;
      seen.push_back(m);
    }
    // Sorted, the mapped numbers must be exactly 1 to 20. That proves a one-to-one swap: a team
    // used twice would leave another one out.
    std::sort(seen.begin(), seen.end());
    for (int t = 1; t <= 20; ++t) EXPECT_EQ(seen[static_cast<std::size_t>(t - 1)], t);
  }
}

TEST_F(ScheduleImportTest, ATemplateKeepsTheGamesOfTheLeaguesTeams) {
  // Teams 1..30 in the template; the league has 1..20.
  std::vector<ScheduleGameRecord> games;
  // Visitor i + 1 plays seven numbers higher, wrapping after 30, so i = 0 is team 1 at team 8 and
  // i = 23 is team 24 at team 1. Dates rise with i, from April 1 to June 30, so sorting by date
  // keeps the template's order.
  for (int i = 0; i < 30; ++i) games.push_back(TemplateGame(i % 30 + 1, (i + 7) % 30 + 1, 4 + i / 10, 1 + i));
  const auto file = t.root() / "Other.SKD";
  WriteWholeFile(file, TemplateBytes(games));
  t.prompts().ExpectMessage("Import schedule Other.SKD from ", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Schedule import complete.");
  EXPECT_EQ(ImportScheduleTemplateCommand(p, file), "Schedule import complete.");
  EXPECT_TRUE(t.prompts().Failures().empty());

  int expected = 0;
  // A game counts only if both teams are within 1 to 20. That holds for i = 0 to 12, which gives
  // 13 games; at i = 13 the home team is already 21.
  for (const auto& g : games) expected += g.GameTeamNumbers[1] <= 20 && g.GameTeamNumbers[2] <= 20 ? 1 : 0;
  ASSERT_EQ(p.calendar->ScheduledGameCount, expected);
  EXPECT_EQ(ReadWholeFile(ScheduleFile()).size(), static_cast<std::size_t>(expected) * kScheduleRecordLength);
  int k = 1;
  for (const auto& g : games) {
    if (g.GameTeamNumbers[1] > 20 || g.GameTeamNumbers[2] > 20) continue;
    // k moves on only for kept games, which pairs each one with its slot in the table, starting
    // from slot 1.
    const ScheduleGameRecord& e = p.calendar->ScheduleTable[static_cast<std::size_t>(k++)];
    // Only divisions can be compared here, because the map may have exchanged a team with another
    // from its division.
    EXPECT_EQ(DivisionOfTeamNumber(e.GameTeamNumbers[1]), DivisionOfTeamNumber(g.GameTeamNumbers[1]));
    EXPECT_EQ(DivisionOfTeamNumber(e.GameTeamNumbers[2]), DivisionOfTeamNumber(g.GameTeamNumbers[2]));
    EXPECT_EQ(e.ScheduledMonth, g.ScheduledMonth);
    EXPECT_EQ(e.ScheduledDay, g.ScheduledDay);
    // Read back by the loader: the league's season, and the park fields of the
    // kept games' marker turned into the home team's park.
    EXPECT_EQ(e.ScheduledSeasonYear, p.calendar->LeagueSeasonYear);
    EXPECT_EQ(e.ScheduledGameStatus, 'U');
    EXPECT_EQ(e.FinalRuns[1] + e.FinalRuns[2], 0);
    EXPECT_EQ(e.WinningPitcherText.find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(e.SideManagerKinds[1], 'C');
    EXPECT_EQ(e.GameParkNumber, 9999);
    EXPECT_EQ(e.GameNumberOfDay, 1);
    EXPECT_EQ(e.DayNightFlag, 'D');
  }
}

TEST_F(ScheduleImportTest, ABadTemplateChangesNothing) {
  const Bytes fileBefore = ReadWholeFile(ScheduleFile());
  const Bytes tableBefore = TableImage();
  // Guards the comparisons below: with no saved file, "unchanged" would prove nothing.
  ASSERT_FALSE(fileBefore.empty());
  struct Case {
    const char* name;
    Bytes bytes;
  };
  Bytes shortFile = TemplateBytes({TemplateGame(1, 2, 4, 5)});
  // One byte less than a full record, so the length is no longer a whole number of records.
  shortFile.pop_back();
  const std::vector<Case> cases = {
      {"short", shortFile},
      {"empty", {}},
      {"month", TemplateBytes({TemplateGame(1, 2, 4, 5), TemplateGame(1, 2, 13, 5)})},
      {"day", TemplateBytes({TemplateGame(1, 2, 4, 0)})},
      {"team", TemplateBytes({TemplateGame(1, 241, 4, 5)})},
  };
  // In the "month" case the first record is good and the second has month 13, so one bad record
  // must refuse the whole file. Team 241 is one past the highest number the team map covers.
  for (const Case& c : cases) {
    const auto file = t.root() / (std::string(c.name) + ".SKD");
    WriteWholeFile(file, c.bytes);
    t.prompts().ExpectMessage("is not a schedule template");
    EXPECT_NE(ImportScheduleTemplateFile(p, file), "Schedule import complete.") << c.name;
    EXPECT_EQ(ReadWholeFile(ScheduleFile()), fileBefore) << c.name;
    EXPECT_EQ(TableImage(), tableBefore) << c.name;
  }
  EXPECT_TRUE(t.prompts().Failures().empty());
  // One message per case: the file function reports the refusal without first asking whether to
  // import.
  EXPECT_EQ(t.prompts().Shown().size(), cases.size());
}

TEST(ScheduleImportMonths, AcceptedForms) {
  struct Case { const char* item; int month; };
  // A month name needs at least three letters, and letters after those are not checked, so
  // "Aprilfool" still gives 4 while "Ap" gives 0. A number must be whole and from 1 to 12. 0 is
  // the answer for anything not recognised.
  for (const Case& c : std::vector<Case>{{"Apr", 4}, {"April", 4}, {"APRIL", 4}, {"apr", 4}, {"4", 4}, {" 12 ", 12},
                                         {"Ap", 0}, {"13", 0}, {"0", 0}, {"4.5", 0}, {"Aprilfool", 4}, {"", 0}, {"Sept", 9}})
    EXPECT_EQ(CsvMonthOf(c.item), c.month) << c.item;
}

TEST_F(ScheduleImportTest, CsvGamesAreReadWhole) {
  // The rows vary case, spacing, quoting and line endings. An empty day/night item and "night"
  // both give 'N', day 30.4 is read as 30, and February 29 is accepted although 2001 is not a leap
  // year.
  const std::string text =
      "Apr, 5, D, Town1, Town2\n"
      "april,6,,town1 ,  Town2\r\n"
      "4,30.4,night,\"St. Louis\",Town5\n"
      "Feb,29,d,Town7,Springfield\n";
  t.prompts().ExpectMessage("Imported 4 games!");
  EXPECT_EQ(ImportCsvScheduleText(p, text), "Imported 4 games!");
  ASSERT_EQ(p.calendar->ScheduledGameCount, 4);
  struct Want { int month, day; char flag; int visitor, home; };
  const std::vector<Want> want = {{4, 5, 'D', 1, 2}, {4, 6, 'N', 1, 2}, {4, 30, 'N', 4, 5}, {2, 29, 'D', 7, 13}};
  for (std::size_t i = 0; i < want.size(); ++i) {
    const ScheduleGameRecord& e = p.calendar->ScheduleTable[i + 1];
    EXPECT_EQ(e.ScheduledMonth, want[i].month) << i;
    EXPECT_EQ(e.ScheduledDay, want[i].day) << i;
    EXPECT_EQ(e.DayNightFlag, want[i].flag) << i;
    EXPECT_EQ(e.GameTeamNumbers[1], want[i].visitor) << i;
    EXPECT_EQ(e.GameTeamNumbers[2], want[i].home) << i;  // of two Springfields the higher number
    // The park follows the home team: 102 for Town2, and 113 for the Springfield game, since team
    // 13 is the one matched.
    EXPECT_EQ(e.GameParkNumber, 100 + want[i].home);
    EXPECT_EQ(e.ScheduledGameStatus, 'U');
    EXPECT_EQ(e.ScheduledSeasonYear, 2001);
    EXPECT_EQ(e.SideManagerKinds[2], 'C');
    EXPECT_EQ(e.GameNumberOfDay, 1);
  }
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(ScheduleImportTest, ABadCsvChangesNothing) {
  const Bytes fileBefore = ReadWholeFile(ScheduleFile());
  const Bytes tableBefore = TableImage();
  struct Case { std::string text, message; };
  std::string tooMany;
  // The <= makes one row more than the limit, which is the 10001 named in the expected message.
  for (int i = 0; i <= kImportGameLimit; ++i) tooMany += "4,5,N,Town1,Town2\n";
  // Several cases put a good row before the bad one, so a game taken in before the failure would
  // show in the table. A heading row is not skipped; it is read as game 1 and fails on its month.
  // Day 0.4 is refused although 30.4 passes elsewhere, because it comes to 0. "T2" shows that a
  // team must be given by its city.
  const std::vector<Case> cases = {
      {"4,5,N,Town1,Town2\n4,6,N\n", "This file is not in the proper format!"},
      {"Month,Day,DN,Visitor,Home\n4,5,N,Town1,Town2\n", "Invalid month: Month Game: 1 Total Attempting To Import: 2"},
      {"4,5,N,Town1,Town2\nAp,5,N,Town1,Town2\n", "Invalid month: Ap Game: 2 Total Attempting To Import: 2"},
      {"2,30,N,Town1,Town2\n", "Invalid Day For Feb : 30"},
      {"4,31,N,Town1,Town2\n6,32,N,Town1,Town2\n", "Invalid Day For Jun : 32"},
      {"4,0.4,N,Town1,Town2\n", "Invalid Day For Apr : 0.4"},
      {"4,x,N,Town1,Town2\n", "Invalid Day For Apr : x"},
      {"4,5,N,Town1,T2\n", "Invalid Team: T2"},
      {"4,5,N,Town21,Town2\n", "Invalid Team: Town21"},
      {"", "This file is not in the proper format!"},
      {tooMany, "A schedule holds at most 10000 games; this file has 10001."},
  };
  for (const Case& c : cases) {
    t.prompts().ExpectMessage(c.message);
    EXPECT_EQ(ImportCsvScheduleText(p, c.text), c.message);
    EXPECT_EQ(ReadWholeFile(ScheduleFile()), fileBefore) << c.message;
    EXPECT_EQ(TableImage(), tableBefore) << c.message;
  }
  EXPECT_TRUE(t.prompts().Failures().empty());
  // April 31 is accepted as the file says.
  t.prompts().ExpectMessage("Imported 1 games!");
  // The text has no line break at its end, and the last row must still count.
  EXPECT_EQ(ImportCsvScheduleText(p, "4,31,N,Town1,Town2"), "Imported 1 games!");
}

TEST_F(ScheduleImportTest, CsvCommandAsksFirst) {
  const auto file = t.root() / "sked.csv";
  WriteWholeFile(file, Bytes{'4', ',', '5', ',', 'N', ',', 'T', 'o', 'w', 'n', '1', ',', 'T', 'o', 'w', 'n', '2'});
  const Bytes tableBefore = TableImage();
  t.prompts().ExpectMessage("Import sked.csv from ", PromptAnswer::No);
  // Answering No returns an empty string, which tells the caller that nothing was imported, and no
  // result message is shown.
  EXPECT_EQ(ImportCsvScheduleCommand(p, file), "");
  EXPECT_EQ(TableImage(), tableBefore);
  t.prompts().ExpectMessage("Import sked.csv from ", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Imported 1 games!");
  EXPECT_EQ(ImportCsvScheduleCommand(p, file), "Imported 1 games!");
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
