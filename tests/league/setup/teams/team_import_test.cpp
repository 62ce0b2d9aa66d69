// Importing teams from another league: the target numbers (lowest open of 1..80,
// then 201..240, or the chosen one), the players appended under new record numbers
// counted from the growing end of the file, empty satellite records there, the
// manager plans' per-opponent tables cleared; the refusals and a No change nothing.
#include "league/setup/teams/team_import.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/league/data_folders.h"
#include "store/league/team_directory.h"
#include "support/fixture_league.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

// Gives exactly length bytes, filled up with zeros where the file has fewer. A record that is not
// there thus compares equal to an empty one, which is why a test that must tell them apart writes
// other bytes first.
Bytes Rec(const fs::path& file, std::int64_t n, std::size_t length) {
  Bytes b;
  ReadRecord(file, n, length, b, ShortRecord::Clear);
  b.resize(length, 0);
  return b;
}

// Sets up two leagues: the source with teams 1, 2, 12 and 41, and the active one cut down to 1 and
// 2. The lowest open number for an import is therefore 3.
class TeamImports : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeagueOf(p, {1, 2, 12, 41});
    LoadTeamDirectory(p);
    // The source league is this league as it stands, with a plan against its players.
    ManagerLineupRecord& plan = p.directory->ManagerPlanTable[12];
    // Values other than zero, so that the import test can see them being cleared.
    plan.OpposingPitcherIds[1] = 77;
    plan.OpposingPitcherLineups[1] = 3;
    // The lineup plan has a record number of its own in the manager file, apart from the manager
    // record stored under the plain team number.
    WriteRecord(p.LeagueFile(kManagerFileName), ManagerLineupRecordNumber(12), kManagerRecordLength,
                EncodeManagerLineup(plan));
    TeamRecord stars = p.directory->TeamTable[41];
    // A city that itself begins with a year, for the list test.
    stars.TeamCity = "1927 Stars";
    WriteRecord(p.LeagueFile(kTeamFileName), 41, kTeamRecordLength, EncodeTeamRecord(stars));
    source = SeasonsFolder(p) / "Source";
    fs::create_directories(source);
    // The copy must come after the edits above and before teams 12 and 41 are taken out below, or
    // the source would lack them.
    for (const auto& e : fs::directory_iterator(p.folders.ActiveLeagueFolder))
      if (e.is_regular_file()) fs::copy_file(e.path(), source / e.path().filename());
    // The active league keeps only teams 1 and 2.
    for (int n : {12, 41}) {
      TeamRecord r = ReadTeamRecordFrom(p.LeagueFile(kTeamFileName), n);
      // Only the flag changes. The players of 12 and 41 stay in the active league's player file,
      // so imported ones have to go behind them.
      r.TeamInUse = 0;
      WriteRecord(p.LeagueFile(kTeamFileName), n, kTeamRecordLength, EncodeTeamRecord(r));
    }
    LoadTeamDirectory(p);
    // The last player record before any import; the tests count the new numbers from here.
    end = PlayerRecordCount(p.LeagueFile(kPlayerFileName));
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  test::TestProgram t;
  Program& p = t.p();
  fs::path source;
  std::int64_t end = 0;
};

TEST_F(TeamImports, TheListShowsTheSourceTeamsWithTheirYears) {
  const std::vector<ImportListRow> rows = ImportListRows(source);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].team, 1);
  // The season year, a space and the city padded to 15 characters. "1927 Stars" already starts
  // with a year and gets no second one.
  EXPECT_EQ(rows[0].text, "1985 Town1          ");
  EXPECT_EQ(rows[3].team, 41);
  EXPECT_EQ(rows[3].text, "1927 Stars     ");
  // A folder that doesn't exist gives an empty list, not an error.
  EXPECT_TRUE(ImportListRows(SeasonsFolder(p) / "Nothing").empty());
  // The two blocks have 80 + 40 = 120 numbers, and two are in use, which leaves 118.
  EXPECT_EQ(ImportLabel(p, 0), "Select Teams To Import\nMaximum 118");
  EXPECT_EQ(ImportLabel(p, 30), "Select One Team To Import");
}

TEST_F(TeamImports, TeamsGoToTheLowestOpenNumbersWithNewPlayerRecords) {
  // Stale records lie where the new players will go.
  for (std::int64_t n = end + 1; n <= end + 60; ++n) {
    // Filled with nines so that the zeros expected later show that the import wrote empty records
    // and did not merely find nothing there.
    WriteRecord(p.LeagueFile(kPlayerVsTeamFileName), n, kPlayerVsTeamRecordLength, Bytes(kPlayerVsTeamRecordLength, 9));
    WriteRecord(p.LeagueFile(kPitchCountFileName), n, kPitchCountRecordLength, Bytes(kPitchCountRecordLength, 9));
    WriteRecord(p.LeagueFile(kPlayoffStatsFileName), n, kPlayoffStatsRecordLength, Bytes(kPlayoffStatsRecordLength, 9));
    WriteRecord(p.LeagueFile(kPlayerExtraFileName), n, kPlayerExtraRecordLength, Bytes(kPlayerExtraRecordLength, 9));
  }
  const TeamRecord src12 = ReadTeamRecordFrom(source / kTeamFileName, 12);
  const TeamRecord src41 = ReadTeamRecordFrom(source / kTeamFileName, 41);
  const Bytes team1 = Rec(p.LeagueFile(kTeamFileName), 1, kTeamRecordLength);
  t.prompts().ExpectMessage("Import 2 teams?", PromptAnswer::Yes);
  // A last argument of 0 asks for the lowest open numbers, handed out in the order of the
  // selection: 12 goes to 3 and 41 goes to 4.
  EXPECT_EQ(ImportTeams(p, source, {12, 41}, 0), (std::vector<int>{3, 4}));
  const TeamRecord at3 = ReadTeamRecordFrom(p.LeagueFile(kTeamFileName), 3);
  const TeamRecord at4 = ReadTeamRecordFrom(p.LeagueFile(kTeamFileName), 4);
  EXPECT_EQ(at3.TeamInUse, 1);
  EXPECT_EQ(at3.TeamCity, src12.TeamCity);
  EXPECT_EQ(Trim(at4.TeamCity), "1927 Stars");
  std::int64_t last = end;
  for (std::size_t r = 1; r <= 100; ++r) {
    if (src12.RosterPlayerNumbers[r] <= 0) {
      EXPECT_EQ(at3.RosterPlayerNumbers[r], 0);
      continue;
    }
    // The new number is the old end plus the roster slot, not a running count. With an end of 50
    // and slots 1 and 3 filled, the players get 51 and 53, and 52 goes to nobody.
    const std::int64_t fresh = end + static_cast<std::int64_t>(r);
    EXPECT_EQ(at3.RosterPlayerNumbers[r], fresh);
    const PlayerRecord was = ReadPlayerRecordFrom(source / kPlayerFileName, src12.RosterPlayerNumbers[r]);
    const PlayerRecord now = ReadPlayerRecordFrom(p.LeagueFile(kPlayerFileName), fresh);
    EXPECT_EQ(now.LastName, was.LastName);
    EXPECT_EQ(now.PlayerTeamNumber, 3);
    // The player's own record carries its number as well, so it has to change along with the
    // roster entry.
    EXPECT_EQ(now.PlayerRecordNumber, fresh);
    EXPECT_EQ(now.SplitBattingLines, was.SplitBattingLines);
    EXPECT_EQ(Rec(p.LeagueFile(kPlayerVsTeamFileName), fresh, kPlayerVsTeamRecordLength), Bytes(kPlayerVsTeamRecordLength, 0));
    EXPECT_EQ(Rec(p.LeagueFile(kPitchCountFileName), fresh, kPitchCountRecordLength), Bytes(kPitchCountRecordLength, 0));
    EXPECT_EQ(Rec(p.LeagueFile(kPlayoffStatsFileName), fresh, kPlayoffStatsRecordLength), Bytes(kPlayoffStatsRecordLength, 0));
    EXPECT_EQ(Rec(p.LeagueFile(kPlayerExtraFileName), fresh, kPlayerExtraRecordLength), Bytes(kPlayerExtraRecordLength, 0));
    // Ends up as the number for the highest filled slot, which is where the file ends after the
    // first team.
    last = std::max(last, fresh);
  }
  // The second team is counted from the end the first one left.
  for (std::size_t r = 1; r <= 100; ++r) {
    if (src41.RosterPlayerNumbers[r] > 0) {
      // If the end was 50 and the first team's highest filled slot was 25, the file now ends at 75
      // and slot 1 of the second team gets 76.
      EXPECT_EQ(at4.RosterPlayerNumbers[r], last + static_cast<std::int64_t>(r));
    }
  }
  const ManagerLineupRecord plan = DecodeManagerLineup(Rec(p.LeagueFile(kManagerFileName), ManagerLineupRecordNumber(3), kManagerRecordLength));
  // The source plan named an opposing pitcher by a number of the source league, which would point
  // to some other player here, so the entry and its lineup are both zero.
  EXPECT_EQ(plan.OpposingPitcherIds[1], 0);
  EXPECT_EQ(plan.OpposingPitcherLineups[1], 0);
  // The manager record itself moves from 12 to 3 byte for byte; only the lineup plan is changed.
  EXPECT_EQ(Rec(p.LeagueFile(kManagerFileName), 3, kManagerRecordLength), Rec(source / kManagerFileName, 12, kManagerRecordLength));
  EXPECT_EQ(Rec(p.LeagueFile(kTeamFileName), 1, kTeamRecordLength), team1);
  // The table in memory is up to date too, without the test loading it again.
  EXPECT_EQ(p.directory->TeamTable[4].TeamInUse, 1);
}

TEST_F(TeamImports, TheSecondBlockAndAChosenNumber) {
  for (int n = 1; n <= 80; ++n) {
    TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(n)];
    r.TeamInUse = 1;
    // A team without a city would be dropped by the load below, leaving its number open and
    // spoiling the full first block.
    if (Trim(r.TeamCity).empty()) r.TeamCity = "Filler";
  }
  SaveTeamDirectory(p);
  LoadTeamDirectory(p);
  t.prompts().ExpectMessage("Import 1 team?", PromptAnswer::Yes);
  // With 1 to 80 taken, the search goes straight on to 201; the numbers between the blocks are not
  // used.
  EXPECT_EQ(ImportTeams(p, source, {12}, 0), (std::vector<int>{201}));
  t.prompts().ExpectMessage("Import 1 team?", PromptAnswer::Yes);
  // A chosen number is used as it is, although 202 is open and lower. The check on 202 below makes
  // sure that nothing landed there.
  EXPECT_EQ(ImportTeams(p, source, {41}, 230), (std::vector<int>{230}));
  EXPECT_EQ(p.directory->TeamTable[230].TeamInUse, 1);
  EXPECT_EQ(p.directory->TeamTable[202].TeamInUse, 0);
}

TEST_F(TeamImports, RefusalsAndANoChangeNothing) {
  const test::Folder before = test::Snapshot(p.folders.ActiveLeagueFolder);
  struct Case {
    std::vector<int> teams;
    int single;
    std::string message;
  };
  // Two teams for one chosen slot, no team at all, and a chosen slot that team 1 already holds.
  const std::vector<Case> cases{{{12, 41}, 30, "Only one team may be selected!"},
                                {{}, 0, "No teams have been selected!"},
                                {{12}, 1, "You must right-click an open team slot!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    t.prompts().ExpectMessage(c.message);
    // These refusals come before the import question, so only the refusal itself is queued.
    EXPECT_TRUE(ImportTeams(p, source, c.teams, c.single).empty());
  }
  t.prompts().ExpectMessage("Import 2 teams?", PromptAnswer::No);
  EXPECT_TRUE(ImportTeams(p, source, {12, 41}, 0).empty());
  EXPECT_TRUE(test::Snapshot(p.folders.ActiveLeagueFolder) == before);
  // 118 teams in use leave room for two.
  int filled = 2;
  // Slots 3 to 80 bring the count from 2 to 80, then 201 to 238 bring it to 118, leaving 239 and
  // 240 open. This changes only the table in memory, and that is where the import counts its room.
  for (int n = 3; n <= 240 && filled < 118; ++n) {
    if (n > 80 && n < 201) continue;
    TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(n)];
    r.TeamInUse = 1;
    if (Trim(r.TeamCity).empty()) r.TeamCity = "Filler";
    ++filled;
  }
  t.prompts().ExpectMessage("You may only import 2 teams!");
  // Three teams for two open slots: the whole selection is refused, not cut down to fit.
  EXPECT_TRUE(ImportTeams(p, source, {1, 2, 12}, 0).empty());
}

// A source team marked in use whose record has no city is no team: the league's load
// of its team file would drop it. It is not offered, and asked for it the import
// changes nothing, so no team lands here only to vanish with its players.
TEST_F(TeamImports, ASourceTeamWithoutACityIsNeitherOfferedNorImported) {
  TeamRecord blank = ReadTeamRecordFrom(source / kTeamFileName, 12);
  // Fifteen blanks, not an empty text: a city of nothing but spaces has to count as missing.
  blank.TeamCity = std::string(15, ' ');
  WriteRecord(source / kTeamFileName, 12, kTeamRecordLength, EncodeTeamRecord(blank));
  std::vector<int> listed;
  for (const ImportListRow& row : ImportListRows(source)) listed.push_back(row.team);
  EXPECT_EQ(listed, (std::vector<int>{1, 2, 41}));
  const test::Folder before = test::Snapshot(p.folders.ActiveLeagueFolder);
  t.prompts().ExpectMessage("Import 2 teams?", PromptAnswer::Yes);
  // The question still speaks of two teams; the missing city is found only after the Yes. Team 41
  // would be fit to import but is held back too, so a selection goes in whole or not at all.
  t.prompts().ExpectMessage("The teams were not imported");
  EXPECT_TRUE(ImportTeams(p, source, {12, 41}, 0).empty());
  EXPECT_TRUE(test::Snapshot(p.folders.ActiveLeagueFolder) == before);
  // Number 3 is the first one this import would have filled.
  EXPECT_EQ(p.directory->TeamTable[3].TeamInUse, 0);
}

TEST_F(TeamImports, AStopDuringTheCommitLeavesTheLeagueBeforeOrAfter) {
  int steps = 0;
  // Only the active league's folder is compared; the source lies outside it. A stop must not leave
  // a team without its players, or players without their team.
  test::CheckEveryStop(p.folders.ActiveLeagueFolder, [&] {
    t.prompts().ExpectMessage("Import 1 team?", PromptAnswer::Yes);
    ImportTeams(p, source, {12}, 0);
  }, &steps, 17, 5);
  EXPECT_GT(steps, 2);
}

}  // namespace
}  // namespace bb
