// The projection update, headless with scripted answers: the matching rule, each
// pass's edge cases (orphans, earlier stints, moves, additions, free-agent
// duplicates, full rosters), the file's checks (a cut or oversized file refused, a
// bad record skipped and counted), the chart reset, the window's folders, and a kill
// test that stops the update at every write.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "roster/moves/projection_update.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/full_disk.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;
using A = PromptAnswer;

std::size_t U(std::int64_t n) { return static_cast<std::size_t>(n); }
std::string Trim(const std::string& s) { return std::string(TrimmedView(s)); }

class Projection : public ::testing::Test {
 public:
  void SetUp() override {
    test::WriteFixtureLeagueOf(p(), {3, 4, 5});
    LoadTeamDirectory(p());
    // The fixture's teams share their players' names: each gets names of its own.
    for (int team : {3, 5, 4}) {
      Load(team);
      for (int k = 1; k <= test::kFixturePlayersPerTeam; ++k)
        w().PlayerTable[1][U(k)].FirstName = "T" + std::to_string(team) + "P" + std::to_string(k);
      SaveTeam(p());
    }
    updateFile = t.root() / "PROJUPDATE.txt";
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  Program& p() { return t.p(); }
  WorkingSet& w() { return *p().working; }
  void Load(int team) {
    w().TeamSlot = 1;
    w().CurrentTeam = team;
    w().SlotTeamNumber[1] = team;
    LoadTeam(p());
  }
  fs::path File(const char* name) { return p().LeagueFile(name); }
  PlayerRecord Disk(std::int64_t n) { return ReadPlayerRecordFrom(File(kPlayerFileName), n); }
  TeamRecord DiskTeam(int n) { return ReadTeamRecordFrom(File(kTeamFileName), n); }
  std::int64_t Count() { return static_cast<std::int64_t>(FileLength(File(kPlayerFileName)) / kPlayerRecordLength); }
  // The player at place `place` of `team` as the file holds him.
  PlayerRecord Rostered(int team, int place) { return Disk(DiskTeam(team).RosterPlayerNumbers[U(place)]); }
  std::int64_t Append(PlayerRecord r) {
    r.PlayerRecordNumber = static_cast<std::int16_t>(Count() + 1);
    WritePlayerRecordTo(File(kPlayerFileName), r);
    return r.PlayerRecordNumber;
  }
  // A projection record of `r` on `team`, its ratings and real figures marked.
  static PlayerRecord Projected(PlayerRecord r, int team, std::uint8_t durability = 9) {
    r.PlayerTeamNumber = static_cast<std::int16_t>(team);
    r.Durability = durability;
    r.PitchingTotals[kRealKind - 1].BattersFaced = 777;
    r.CombinedBattingLine.AtBats = 612;
    r.CombinedBattingLine.BaseHits = 199;
    return r;
  }
  void WriteUpdate(const std::vector<PlayerRecord>& records) {
    Bytes all;
    for (const PlayerRecord& r : records) {
      const Bytes b = EncodePlayerRecord(r);
      all.insert(all.end(), b.begin(), b.end());
    }
    WriteWholeFile(updateFile, all);
  }
  // The update run as the window runs it, the reset answered `reset`.
  bool Update(A reset = A::No, const std::string& done = "Update Complete!") {
    t.prompts().ExpectMessage("with data from PROJUPDATE.txt?", A::Yes);
    t.prompts().ExpectMessage("Reset Depth Charts, Bullpens, and Rotations?", reset);
    t.prompts().ExpectMessage(done);
    return RunProjectionUpdate(p(), updateFile);
  }

  // The update stopped at each of its writes: the folder opens as before or after.
  void StopTheUpdateAtEveryWrite() {
    int steps = 0;
    test::CheckEveryStop(
        p().folders.ActiveLeagueFolder,
        [&] {
          t.prompts().ExpectMessage("with data from", A::Yes);
          t.prompts().ExpectMessage("Reset Depth Charts", A::No);
          t.prompts().ExpectMessage("Update Complete!");
          RunProjectionUpdate(p(), updateFile);
        },
        &steps);
    EXPECT_GT(steps, 3);
  }

  test::TestProgram t;
  fs::path updateFile;
};

TEST(ProjectionMatching, NamesUpperCasedAndAgesWithinOne) {
  PlayerRecord a;
  a.FirstName = "Joe";
  a.LastName = "Smith";
  a.Age = 30;
  struct Case {
    const char* first;
    const char* last;
    int age;
    bool same;
  };
  const Case cases[] = {
      {"Joe", "Smith", 30, true},     {"Joe", "Smith", 31, true},  {"Joe", "Smith", 29, true},
      {"Joe", "Smith", 32, false},    {"Joe", "SMITH", 30, true},  {"JOE", "smith", 31, true},
      {"Joe", "Smith Jr", 30, false}, {"Jo", "Smith", 30, false},  {" Joe", "Smith", 30, false},
  };
  for (const Case& c : cases) {
    PlayerRecord b;
    b.FirstName = c.first;
    b.LastName = c.last;
    b.Age = static_cast<std::uint8_t>(c.age);
    EXPECT_EQ(SamePlayer(a, b), c.same) << c.first << "/" << c.last << "/" << c.age;
  }
}

// The match pass refreshes ratings and real figures (batters faced too) of every
// league record the file names with a team; a file record with no team never does,
// nor a near miss; the replay figures and the other ratings stay.
TEST_F(Projection, MatchPassRefreshesOnlyMatches) {
  Load(4);
  const PlayerRecord base = w().PlayerTable[1][5];
  const std::uint8_t marked = base.Durability == 2 ? 3 : 2;
  struct Case {
    const char* what;
    int ageDelta;
    std::string last;
    int team;
    bool refreshed;
  };
  const Case cases[] = {
      {"same", 0, base.LastName, 4, true},
      {"a year older", 1, base.LastName, 4, true},
      {"two years older", 2, base.LastName, 4, false},
      {"last name in other case", 0, "lower" , 4, true},
      {"last name with a suffix", 0, std::string(TrimmedView(base.LastName)) + " Jr", 4, false},
      {"no team", 0, base.LastName, 0, false},
  };
  const fs::path league = p().folders.ActiveLeagueFolder;
  const test::Folder start = test::Snapshot(league);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::Restore(league, start);
    PlayerRecord r = Projected(base, c.team, marked);
    r.Age = static_cast<std::uint8_t>(base.Age + c.ageDelta);
    if (c.last == "lower") {
      for (char& ch : r.LastName) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    } else {
      r.LastName = c.last;
    }
    r.BatterType = static_cast<std::uint8_t>(base.BatterType + 1);
    WriteUpdate({r});
    const std::int64_t before = Count();
    ASSERT_TRUE(Update());
    const PlayerRecord after = Disk(base.PlayerRecordNumber);
    EXPECT_EQ(after.Durability == marked, c.refreshed);
    EXPECT_EQ(after.PitchingTotals[kRealKind - 1].BattersFaced == 777, c.refreshed);
    EXPECT_EQ(after.CombinedBattingLine.AtBats == 612, c.refreshed);
    EXPECT_EQ(after.BatterType, base.BatterType);  // not a rating the update copies
    EXPECT_EQ(after.PlayerTeamNumber, 4);
    // A near miss with team 4 is a new player for team 4.
    const bool added = !c.refreshed && c.team == 4;
    EXPECT_EQ(Count(), before + (added ? 1 : 0));
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
}

// Each pass's edge cases, one league and one file.
TEST_F(Projection, PassesMoveAddAndDeleteDuplicates) {
  Load(4);
  const PlayerRecord stint = w().PlayerTable[1][2];    // file says team 104: an earlier stint
  const PlayerRecord leaving = w().PlayerTable[1][3];  // file says 99: released
  const PlayerRecord traded = w().PlayerTable[1][4];   // file says team 3: moved
  // A free agent the file puts on team 5, and a player of team 4 no roster lists.
  PlayerRecord agent = w().PlayerTable[1][1];
  agent.FirstName = "Free";
  agent.LastName = "Agent";
  agent.PlayerTeamNumber = 99;
  const std::int64_t agentNumber = Append(agent);
  PlayerRecord orphan = agent;
  orphan.FirstName = "Lost";
  orphan.PlayerTeamNumber = 4;
  const std::int64_t orphanNumber = Append(orphan);
  PlayerRecord fresh = agent;
  fresh.FirstName = "Brand";
  fresh.LastName = "New";
  PlayerRecord nowhere = fresh;
  nowhere.LastName = "Nowhere";
  PlayerRecord stray = fresh;
  stray.LastName = "Stray";
  const std::int64_t first = Count() + 1;
  WriteUpdate({Projected(stint, 104), Projected(leaving, 99), Projected(traded, 3), Projected(agent, 5),
               Projected(fresh, 5), Projected(nowhere, 205), Projected(stray, 130)});
  ASSERT_TRUE(Update());

  EXPECT_EQ(Disk(orphanNumber).PlayerTeamNumber, 99);
  EXPECT_EQ(Disk(stint.PlayerRecordNumber).PlayerTeamNumber, 104);
  EXPECT_EQ(Disk(stint.PlayerRecordNumber).PitchingTotals[kRealKind - 1].BattersFaced, 777);
  // Moves and additions in the order of the passes: the league's records first, by
  // number (the leaving player, the traded one, the free agent), then the file's new
  // players.
  EXPECT_EQ(Disk(leaving.PlayerRecordNumber).PlayerTeamNumber, 104);
  EXPECT_EQ(Disk(traded.PlayerRecordNumber).PlayerTeamNumber, 104);
  const PlayerRecord a = Disk(first), b = Disk(first + 1), c = Disk(first + 2), d = Disk(first + 3);
  EXPECT_EQ(a.LastName, leaving.LastName);
  EXPECT_EQ(a.PlayerTeamNumber, 99);
  EXPECT_EQ(b.LastName, traded.LastName);
  EXPECT_EQ(b.PlayerTeamNumber, 3);
  EXPECT_EQ(b.PlayerRecordNumber, first + 1);
  EXPECT_EQ(Trim(c.FirstName), "Free");
  EXPECT_EQ(c.PlayerTeamNumber, 5);
  EXPECT_EQ(Trim(d.LastName), "New");
  EXPECT_EQ(d.PlayerTeamNumber, 5);
  EXPECT_EQ(Count(), first + 3);  // nothing for teams 205 and 130
  // The free agent's old record is a duplicate of the new one on team 5.
  EXPECT_EQ(Disk(agentNumber).PlayerTeamNumber, 0);
  // New records stand on their teams' rosters, with no history beside them.
  EXPECT_EQ(DiskTeam(3).RosterPlayerNumbers[26], first + 1);
  EXPECT_EQ(DiskTeam(5).RosterPlayerNumbers[26], first + 2);
  EXPECT_EQ(DiskTeam(5).RosterPlayerNumbers[27], first + 3);
  const PlayerExtraRecord x =
      DecodePlayerExtraRecord(ReadRecords(File(kPlayerExtraFileName), first + 1, 1, kPlayerExtraRecordLength));
  EXPECT_TRUE(std::string(TrimmedView(x.PlayerNotes)).empty());
  Load(3);
  bool found = false;
  for (int k = 1; k <= kRosterPlaces; ++k)
    if (w().PlayerTable[1][U(k)].PlayerRecordNumber == first + 1) found = w().PlayerTable[1][U(k)].PlayerTeamNumber == 3;
  EXPECT_TRUE(found);
}

// A new player for a team whose roster is full is appended with its number and
// stands on no roster.
TEST_F(Projection, FullRosterKeepsTheNewPlayerOffIt) {
  Load(5);
  TeamRecord five = p().directory->TeamTable[5];
  PlayerRecord filler = w().PlayerTable[1][1];
  for (int k = 1; k <= kRosterPlaces; ++k) {
    if (five.RosterPlayerNumbers[U(k)] != 0) continue;
    filler.LastName = "Filler" + std::to_string(k);
    five.RosterPlayerNumbers[U(k)] = static_cast<std::int16_t>(Append(filler));
  }
  WriteTeamRecordTo(File(kTeamFileName), 5, five);
  PlayerRecord fresh = filler;
  fresh.FirstName = "No";
  fresh.LastName = "Room";
  WriteUpdate({Projected(fresh, 5)});
  const std::int64_t n = Count() + 1;
  ASSERT_TRUE(Update());
  EXPECT_EQ(Disk(n).PlayerTeamNumber, 5);
  EXPECT_EQ(Trim(Disk(n).LastName), "Room");
  const TeamRecord after = DiskTeam(5);
  for (int k = 1; k <= kRosterPlaces; ++k) EXPECT_NE(after.RosterPlayerNumbers[U(k)], n);
}

// A cut file, or one of more records than an update takes, is refused before
// anything changes; a bad record is skipped and counted in the final message.
TEST_F(Projection, FileChecks) {
  Load(4);
  const PlayerRecord base = w().PlayerTable[1][5];
  const test::Folder before = test::Snapshot(p().folders.ActiveLeagueFolder);
  WriteUpdate({Projected(base, 4), Projected(base, 4)});
  Bytes cut = ReadWholeFile(updateFile);
  cut.resize(cut.size() - 300);
  WriteWholeFile(updateFile, cut);
  t.prompts().ExpectMessage("with data from PROJUPDATE.txt?", A::Yes);
  t.prompts().ExpectMessage("does not hold whole player records");
  EXPECT_FALSE(RunProjectionUpdate(p(), updateFile));
  WriteWholeFile(updateFile, Bytes(kPlayerRecordLength * U(kProjectionRecordLimit + 1), 0));
  t.prompts().ExpectMessage("with data from PROJUPDATE.txt?", A::Yes);
  t.prompts().ExpectMessage("an update holds at most 5000");
  EXPECT_FALSE(RunProjectionUpdate(p(), updateFile));
  t.prompts().ExpectMessage("Please select a .upd file!");
  EXPECT_FALSE(RunProjectionUpdate(p(), fs::path()));
  t.prompts().ExpectMessage("with data from PROJUPDATE.txt?", A::No);
  EXPECT_FALSE(RunProjectionUpdate(p(), updateFile));
  EXPECT_TRUE(test::Snapshot(p().folders.ActiveLeagueFolder) == before);

  PlayerRecord noName = Projected(base, 4);
  noName.FirstName = "";
  PlayerRecord badTeam = Projected(base, 85);
  PlayerRecord negative = Projected(base, 4);
  negative.CombinedBattingLine.AtBats = -5;
  PlayerRecord badPitch = Projected(base, 4);
  badPitch.SpecialtyPitch = 150;
  WriteUpdate({noName, badTeam, negative, badPitch, Projected(base, 4)});
  ASSERT_TRUE(Update(A::No, "4 records of the file failed their checks and were skipped."));
  EXPECT_EQ(Disk(base.PlayerRecordNumber).CombinedBattingLine.AtBats, 612);
}

// Yes to the reset rebuilds every team's charts in a second commit.
TEST_F(Projection, ResetRebuildsTheCharts) {
  Load(4);
  for (int k = 1; k <= kRosterPlaces; ++k) w().PlayerTable[1][U(k)].RotationSlot = 0;
  SaveTeam(p());
  WriteUpdate({Projected(w().PlayerTable[1][5], 4)});
  ASSERT_TRUE(Update(A::Yes));
  int starters = 0;
  for (int k = 1; k <= 25; ++k) starters += Rostered(4, k).RotationSlot != 0 ? 1 : 0;
  EXPECT_GT(starters, 0);
}

TEST_F(Projection, WindowFolders) {
  const fs::path downloads = t.root() / "dl";
  fs::create_directories(downloads);
  EXPECT_EQ(ProjectionDownloadsFolder(p()), ProjectionSeasonsFolder(p()));  // none set
  p().folders.DownloadsFolder = downloads;
  EXPECT_EQ(ProjectionDownloadsFolder(p()), downloads);
  for (const char* name : {"2024UPDATE.txt", "b-update.TXT.bak", "UPDATE.dat", "notes.txt"})
    WriteWholeFile(downloads / name, Bytes(10, 0));
  EXPECT_EQ(ProjectionFilesIn(downloads), (std::vector<std::string>{"2024UPDATE.txt", "b-update.TXT.bak"}));
}

// Stopped at every write of an update that refreshes, moves and adds players, the
// league folder opens wholly as before or after.
TEST_F(Projection, KillTestUpdate) {
  Load(4);
  PlayerRecord fresh = w().PlayerTable[1][1];
  fresh.FirstName = "Brand";
  fresh.LastName = "New";
  WriteUpdate({Projected(w().PlayerTable[1][5], 4), Projected(w().PlayerTable[1][6], 3), Projected(fresh, 5)});
  StopTheUpdateAtEveryWrite();
}

// An update that refreshes most of the league writes the player file anew in one
// piece; stopped at every write it too leaves the folder wholly before or after, and
// the file it leaves holds the refreshed, the untouched and the new records.
TEST_F(Projection, KillTestUpdateOfMostOfTheLeague) {
  std::vector<PlayerRecord> file;
  for (int team : {3, 4, 5}) {
    Load(team);
    for (int k = 1; k <= test::kFixturePlayersPerTeam; ++k) file.push_back(Projected(w().PlayerTable[1][U(k)], team, 1));
  }
  PlayerRecord fresh = file.front();
  fresh.FirstName = "Brand";
  fresh.LastName = "New";
  file.push_back(Projected(fresh, 4, 1));
  WriteUpdate(file);
  const std::int64_t before = Count();
  const Bytes untouched = ReadRecords(File(kPlayerFileName), 1, 1, kPlayerRecordLength);
  StopTheUpdateAtEveryWrite();
  ASSERT_TRUE(Update());
  EXPECT_EQ(Count(), before + 1);
  EXPECT_EQ(Rostered(4, 7).Durability, 1);
  EXPECT_EQ(Rostered(5, 25).CombinedBattingLine.AtBats, 612);
  EXPECT_EQ(Trim(Disk(before + 1).LastName), "New");
  EXPECT_EQ(DiskTeam(4).RosterPlayerNumbers[26], before + 1);
  EXPECT_TRUE(ReadRecords(File(kPlayerFileName), 1, 1, kPlayerRecordLength) == untouched);
}

// A disk that takes nothing more: one message, nothing changed, the window stays.
TEST_F(Projection, FullDiskTellsOnceAndChangesNothing) {
  Load(4);
  WriteUpdate({Projected(w().PlayerTable[1][5], 3)});
  const test::Folder before = test::Snapshot(p().folders.ActiveLeagueFolder);
  t.prompts().ExpectMessage("with data from PROJUPDATE.txt?", A::Yes);
  t.prompts().ExpectMessage("The projection update could not be saved");
  {
    test::FullDisk full;
    EXPECT_FALSE(RunProjectionUpdate(p(), updateFile));
  }
  EXPECT_TRUE(test::Snapshot(p().folders.ActiveLeagueFolder) == before);
  EXPECT_EQ(p().directory->TeamTable[3].RosterPlayerNumbers[26], 0);
}

}  // namespace
}  // namespace bb
