/*
 * Writes small league files, loads them through LoadTeamDirectory and compares the tables in
 * memory, and in places the bytes left on disk, with expected values. RepairTeamRecord and the
 * functions that map a team number to its division and league are also called directly, without
 * files. DirectoryFixture carries the file tests: a test fills its map of teams, writes the team
 * file and, where the case needs it, the era file, and then loads. That order matters, because the
 * load reads the files as they stand at that moment.
 */
#include "store/league/team_directory.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "store/catalog/era_table.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Gives a record with a park, a name and the in-use flag already in range, so a case that spoils
// one field shows the repair of that field alone.
TeamRecord Team(const std::string& city, int season, int league = 1) {
  TeamRecord t;
  t.TeamCity = city;
  t.TeamSeasonYear = static_cast<std::int16_t>(season);
  t.TeamLeagueNumber = static_cast<std::uint8_t>(league);
  t.TeamHomeParkNumber = 3;
  t.TeamInUse = 1;
  t.TeamAbbreviation = "ABC";
  return t;
}

TEST(TeamDirectory, TeamRecordsAreRepairedOnLoad) {
  struct Case {
    // The number picks the league when the stored one is out of range: league 7 on team 5 and
    // league 0 on team 201 become 1, while league 6 on team 45 becomes 2.
    int team;
    TeamRecord in;
    int league, season, park, inUse;
    // The value RepairTeamRecord should return. Only the colour case expects true; the other
    // repairs alter the record and still return false.
    bool writeNow;
  };
  auto with = [](TeamRecord t, auto change) {
    change(t);
    return t;
  };
  const Case cases[] = {
      {5, with(Team("Boston", 1990, 7), [](TeamRecord&) {}), 1, 1990, 3, 1, false},
      {201, with(Team("Boston", 1990, 0), [](TeamRecord&) {}), 1, 1990, 3, 1, false},
      {45, with(Team("Boston", 1990, 6), [](TeamRecord&) {}), 2, 1990, 3, 1, false},
      {5, Team("Boston", 1875), 1, 1999, 3, 1, false},
      {5, Team("Boston", 2026), 1, 2026, 3, 1, false},  // seasons up to 2100 are kept
      {5, Team("Boston", 2101), 1, 1999, 3, 1, false},
      {5, with(Team("Boston", 1990), [](TeamRecord& t) { t.TeamHomeParkNumber = 0; }), 1, 1990, 1, 1, false},
      {5, with(Team("   ", 1990), [](TeamRecord&) {}), 1, 1990, 3, 0, false},
      {5, with(Team("Boston", 1990), [](TeamRecord& t) { t.TeamInUse = 3; }), 1, 1990, 3, 0, false},
      {5, with(Team("Boston", 1990), [](TeamRecord& t) { t.RoadBackColor = 16800001; }), 1, 1990, 3, 1, true},
  };
  for (const auto& c : cases) {
    TeamRecord t = c.in;
    EXPECT_EQ(RepairTeamRecord(t, c.team), c.writeNow) << c.team;
    EXPECT_EQ(t.TeamLeagueNumber, c.league) << c.team;
    EXPECT_EQ(t.TeamSeasonYear, c.season) << c.team;
    EXPECT_EQ(t.TeamHomeParkNumber, c.park) << c.team;
    EXPECT_EQ(t.TeamInUse, c.inUse) << c.team;
  }
}

// A bad colour resets its pair: the bad one turns white and its partner black, even a partner that
// was in range. Road background 16800001 is above 0xFFFFFF (16777215), so foreground 5 becomes 0
// along with it, while the home background of the same record is kept.
TEST(TeamDirectory, ColoursOutOfRangeBecomeWhiteAndBlack) {
  TeamRecord road = Team("Boston", 1990);
  road.RoadBackColor = 16800001;
  road.RoadForeColor = 5;
  road.HomeBackColor = -2147483640;  // a system colour is kept
  EXPECT_TRUE(RepairTeamRecord(road, 1));
  EXPECT_EQ(road.RoadBackColor, 0xFFFFFF);
  EXPECT_EQ(road.RoadForeColor, 0);
  EXPECT_EQ(road.HomeBackColor, -2147483640);
  TeamRecord home = Team("Boston", 1990);
  home.HomeForeColor = 16800001;
  home.HomeBackColor = 77;
  EXPECT_TRUE(RepairTeamRecord(home, 1));
  EXPECT_EQ(home.HomeForeColor, 0xFFFFFF);
  EXPECT_EQ(home.HomeBackColor, 0);
}

struct DirectoryFixture {
  test::TestProgram t;
  // Bound to a member of t, so t has to stay declared before it.
  Program& p = t.p();
  std::map<int, TeamRecord> teams;

  // Team n starts at (n - 1) * 1000, so team 216 lands at byte 215000; a number above 240 would
  // run past the buffer. Numbers absent from the map stay zero records. The sentinel is copied
  // last and fills record 100.
  void WriteTeams(const Bytes& sentinel = {}) {
    Bytes file(240 * kTeamRecordLength, 0);
    for (const auto& [n, team] : teams) {
      Bytes b = EncodeTeamRecord(team);
      std::copy(b.begin(), b.end(), file.begin() + (n - 1) * 1000);
    }
    if (!sentinel.empty()) std::copy(sentinel.begin(), sentinel.end(), file.begin() + 99 * 1000);
    WriteWholeFile(p.LeagueFile("Teamdata"), file);
  }
  // Each row is league, year and games. Era records not named here stay zero, which stands for a
  // season without games.
  void WriteEra(std::initializer_list<std::tuple<int, int, int>> rows) {
    Bytes file(static_cast<std::size_t>(kEraRecordCount) * kEraRecordLength, 0);
    for (auto [league, year, games] : rows) {
      EraRecord r;
      r.EraSeasonGames = static_cast<std::int16_t>(games);
      Bytes b = EncodeEraRecord(r);
      std::copy(b.begin(), b.end(), file.begin() + (EraRecordNumber(league, year) - 1) * 300);
    }
    WriteWholeFile(p.ProgramFile("Baseball-Era.dat"), file);
  }
  // Reads the file again, so a check on it shows that the load saved a repair and did not just
  // make it in memory.
  TeamRecord OnDisk(int team) { return ReadTeamRecordFrom(p.LeagueFile("Teamdata"), team); }
};

TEST(TeamDirectory, LoadRepairsCitiesSavesAndCountsDivisions) {
  DirectoryFixture f;
  f.teams[1] = Team("Twin City*", 1875);
  // The slash becomes a hyphen and the 20 characters are cut to 15, which leaves
  // "Minneapolis-St.".
  f.teams[2] = Team("Minneapolis/St. Paul", 1990);
  f.teams[12] = Team("Chicago", 1990);
  f.teams[45] = Team("Los Angeles", 1990, 2);
  f.teams[215] = Team("Boston", 1990);
  f.teams[216] = Team("A\\B", 1990);
  f.teams[216].TeamInUse = 0;
  Bytes sentinel(1000, 0x5A);
  f.WriteTeams(sentinel);
  f.WriteEra({});
  f.p.directory->ScheduleTeamCount = 30;  // the schedule maker's count of the last league
  LoadTeamDirectory(f.p);
  auto& d = *f.p.directory;
  EXPECT_EQ(d.ScheduleTeamCount, 0);
  EXPECT_EQ(TrimRight(d.TeamTable[1].TeamCity), "Twin Cityx");
  EXPECT_EQ(TrimRight(d.TeamTable[2].TeamCity), "Minneapolis-St.");
  EXPECT_EQ(TrimRight(d.TeamTable[216].TeamCity), "A\\B");  // not in use: left alone
  EXPECT_EQ(f.OnDisk(1).TeamSeasonYear, 1999);
  EXPECT_EQ(TrimRight(f.OnDisk(1).TeamCity), "Twin Cityx");
  Bytes rec100;
  ReadRecord(f.p.LeagueFile("Teamdata"), 100, 1000, rec100);
  EXPECT_EQ(rec100, sentinel);  // team numbers 81..200 are never written
  EXPECT_EQ(d.DivisionTeamCount[1], 2);
  EXPECT_EQ(d.DivisionTeamCount[2], 1);
  EXPECT_EQ(d.DivisionTeamCount[5], 1);
  EXPECT_EQ(d.DivisionTeamCount[10], 1);
  // Divisions 1, 2 and 10 all hold a league 1 team, yet 2 is expected: division 10 of team 215
  // does not count here.
  EXPECT_EQ(d.LeagueDivisionCount[1], 2);
  EXPECT_EQ(d.LeagueDivisionCount[2], 1);
  EXPECT_EQ(d.TeamLeagueOfNumber[45], 2);
  EXPECT_EQ(d.TeamLeagueOfNumber[225], 2);
  EXPECT_EQ(d.TeamLeagueOfNumber[215], 1);
  EXPECT_EQ(d.TeamLeagueOfNumber[145], 1);
  EXPECT_EQ(d.TeamLeagueOfNumber[325], 2);
  EXPECT_EQ(d.TeamLeagueOfNumber[701], 1);
  EXPECT_EQ(d.TeamLeagueOfNumber[702], 2);
  EXPECT_TRUE(FileExists(f.p.LeagueFile("ZTPLAYOFFS")));  // the playoff state was loaded last
}

// The longest season among the teams in use is 162 games. 162 / 154 gives about 1.05, 162 / 60 =
// 2.7 is held at 1.5, and a season without games gives 1.0. Team 5 has the same year as team 1 but
// keeps 1.0 because it is not in use.
TEST(TeamDirectory, SeasonLengthFactorsCompareWithTheLongestSeason) {
  DirectoryFixture f;
  f.teams[1] = Team("Boston", 1950);
  f.teams[2] = Team("New York", 1990);
  f.teams[3] = Team("Chicago", 2020);
  f.teams[4] = Team("Detroit", 1960, 2);  // an era row without games
  f.teams[5] = Team("Cleveland", 1950);
  f.teams[5].TeamInUse = 0;
  f.WriteTeams();
  f.WriteEra({{1, 1950, 154}, {1, 1990, 162}, {1, 2020, 60}, {2, 1960, 0}});
  LoadTeamDirectory(f.p);
  const auto& factor = f.p.directory->SeasonLengthFactor;
  EXPECT_DOUBLE_EQ(factor[1], 162.0 / 154.0);
  EXPECT_DOUBLE_EQ(factor[2], 1.0);
  EXPECT_DOUBLE_EQ(factor[3], 1.5);
  EXPECT_DOUBLE_EQ(factor[4], 1.0);
  EXPECT_DOUBLE_EQ(factor[5], 1.0);
  EXPECT_TRUE(FileExists(f.p.LeagueFile("ZTPLAYOFFS")));  // the load went on to the end
}

TEST(TeamDirectory, ManagerRecordsGetTheirTimeZoneAndWinsOnce) {
  DirectoryFixture f;
  f.teams[3] = Team("Seattle", 1990);
  // This array counts opponents from 0, while WinsVsTeam below is indexed by the team number
  // itself, so 79 here is 80 there.
  f.teams[3].WinsVersusTeam[79] = 11;  // against team 80
  f.WriteTeams();
  ManagerRecord m;
  m.ThirdColor = 168000001;
  m.TeamFontName = "Kept";
  WriteRecord(f.p.LeagueFile("ZTManager"), 3, kManagerRecordLength, EncodeManager(m));
  LoadTeamDirectory(f.p);
  auto& d = *f.p.directory;
  EXPECT_EQ(d.ManagerTable[3].TeamTimeZone, 3);
  EXPECT_EQ(d.ManagerTable[3].RegionMarker, 55);
  EXPECT_EQ(d.ManagerTable[3].ThirdColor, 0);
  EXPECT_EQ(d.ManagerPlanTable[3].WinsVsTeam[80], 11);
  EXPECT_EQ(d.ManagerPlanTable[3].WinsVsTeamMarker, 99);
  Bytes onDisk;
  ReadRecord(f.p.LeagueFile("ZTManager"), 3, kManagerRecordLength, onDisk);
  auto back = DecodeManager(onDisk);
  EXPECT_EQ(back.TeamTimeZone, 3);
  EXPECT_EQ(TrimRight(back.TeamFontName), "Kept");
  // Team 3 has a second record in the same file, 80 places further on, and it decodes as a lineup.
  ReadRecord(f.p.LeagueFile("ZTManager"), 83, kManagerRecordLength, onDisk);
  EXPECT_EQ(DecodeManagerLineup(onDisk).WinsVsTeam[80], 11);

  // Once marked, a later change of the team's wins is not copied again.
  f.p.directory->TeamTable[3].WinsVersusTeam[79] = 12;
  // The save puts the 12 into the team file before the load reads it, so the 11 that remains is
  // due to the marker and not to an old file.
  SaveTeamDirectory(f.p);
  LoadTeamDirectory(f.p);
  EXPECT_EQ(d.ManagerPlanTable[3].WinsVsTeam[80], 11);
}

TEST(TeamDirectory, NothingIsReadDuringAnExhibitionGame) {
  DirectoryFixture f;
  f.teams[1] = Team("Boston", 1990);
  f.WriteTeams();
  // Both values are set before the load. The team file exists, so an empty table afterwards means
  // the load stopped before reading it.
  f.p.session.GameInProgress = "Y";
  f.p.session.GameKind = "E";
  LoadTeamDirectory(f.p);
  EXPECT_EQ(f.p.directory->TeamTable[1].TeamInUse, 0);
  EXPECT_FALSE(FileExists(f.p.LeagueFile("ZTManager")));
}

// The cases sit on the edges of the blocks of ten. Teams 1 to 80 fill divisions 1 to 8 and teams
// 201 to 240 fill 9 to 12, so 221 gives 9 + 20 / 10 = 11. League 2 begins at 41 and again at 221.
TEST(TeamDirectory, DivisionsAndLeaguesOfTeamNumbers) {
  struct Case { int team, division, league; };
  for (auto c : {Case{1, 1, 1}, Case{10, 1, 1}, Case{11, 2, 1}, Case{40, 4, 1}, Case{41, 5, 2}, Case{80, 8, 2},
                 Case{201, 9, 1}, Case{220, 10, 1}, Case{221, 11, 2}, Case{240, 12, 2}}) {
    EXPECT_EQ(DivisionOfTeam(c.team), c.division) << c.team;
    EXPECT_EQ(LeagueOfTeamNumber(c.team), c.league) << c.team;
  }
}

}  // namespace
}  // namespace bb
