// The standings as of a date: the team fields rebuilt from the snapshot file (a date
// before the first game, after the last, a doubleheader's later snapshot, a record
// naming no team, a part record at the end), and the report over the rebuilt copy
// with the team table and the manager file as they were.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/game/posting_records.h"
#include "records/team_record.h"
#include "reports/league/standings_by_date.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"

namespace bb {
namespace {

StandingsSnapshotRecord Snap(int month, int day, int team, int wins, int losses) {
  StandingsSnapshotRecord s;
  s.SnapshotMonth = static_cast<std::uint8_t>(month);
  s.SnapshotDay = static_cast<std::uint8_t>(day);
  s.SnapshotTeamNumber = static_cast<std::int16_t>(team);
  s.SnapshotWins = static_cast<std::int16_t>(wins);
  s.SnapshotLosses = static_cast<std::int16_t>(losses);
  s.SnapshotStreak = static_cast<std::int16_t>(wins > losses ? 1 : -1);
  s.SnapshotRunsScored = static_cast<std::int16_t>(10 * wins);
  s.SnapshotRunsAllowed = static_cast<std::int16_t>(10 * losses);
  s.SnapshotHomeWins = static_cast<std::int16_t>(wins);
  s.SnapshotHomeLosses = 0;
  s.SnapshotDivisionWins = static_cast<std::int16_t>(wins);
  s.SnapshotDivisionLosses = static_cast<std::int16_t>(losses);
  s.SnapshotLastTen[0] = wins > losses ? 2 : 1;
  return s;
}

// The file as posting writes it: 40-byte slots of which 32 bytes are written.
Bytes File(const std::vector<StandingsSnapshotRecord>& records) {
  Bytes out;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const Bytes b = EncodeStandingsSnapshot(records[i]);
    out.insert(out.end(), b.begin(), b.end());
    if (i + 1 < records.size()) out.resize(out.size() + (kSnapshotSlotLength - kSnapshotLength), 0);
  }
  return out;
}

std::vector<TeamRecord> Current() {
  std::vector<TeamRecord> teams(241);
  for (int t : {1, 2, 201}) {
    TeamRecord& r = teams[static_cast<std::size_t>(t)];
    r.TeamInUse = 1;
    r.ReplayWins = 50, r.ReplayLosses = 40, r.WinStreak = 4;
    r.HomeWins = 30, r.DivisionWins = 20;
    r.LastTenResults.fill(2);
    r.RealWins = 77;
  }
  return teams;
}

TEST(StandingsAsOf, EachTeamTakesItsLastSnapshotOnOrBeforeTheDate) {
  const Bytes file = File({
      Snap(4, 10, 1, 1, 0), Snap(4, 10, 2, 0, 1),
      // A doubleheader on April 12: the second game's snapshots come later.
      Snap(4, 12, 1, 2, 0), Snap(4, 12, 2, 0, 2), Snap(4, 12, 1, 2, 1), Snap(4, 12, 2, 1, 2),
      // Team numbers that name no team of the league are passed over.
      Snap(4, 12, 150, 9, 9), Snap(4, 12, 0, 9, 9), Snap(4, 12, 241, 9, 9),
      Snap(5, 1, 201, 3, 3), Snap(5, 2, 1, 3, 1)});
  struct Case {
    int month, day;
    int wins1, losses1, wins2, losses2, wins201;
  };
  const Case cases[] = {
      {4, 9, 0, 0, 0, 0, 0},    // before the first game: nobody has a record
      {4, 10, 1, 0, 0, 1, 0},
      {4, 11, 1, 0, 0, 1, 0},
      {4, 12, 2, 1, 1, 2, 0},   // the doubleheader's later snapshot wins
      {5, 1, 2, 1, 1, 2, 3},
      {12, 31, 3, 1, 1, 2, 3},  // after the last game: the last snapshots
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day));
    const std::vector<TeamRecord> teams = StandingsAsOf(Current(), file, c.month, c.day);
    EXPECT_EQ(teams[1].ReplayWins, c.wins1);
    EXPECT_EQ(teams[1].ReplayLosses, c.losses1);
    EXPECT_EQ(teams[2].ReplayWins, c.wins2);
    EXPECT_EQ(teams[2].ReplayLosses, c.losses2);
    EXPECT_EQ(teams[201].ReplayWins, c.wins201);
    EXPECT_EQ(teams[1].TeamRunTotals[1].RunsScored, 10 * c.wins1);
    EXPECT_EQ(teams[1].TeamPitchingTotals[1].RunsAllowed, 10 * c.losses1);
    EXPECT_EQ(teams[1].HomeWins, c.wins1);
    EXPECT_EQ(teams[1].DivisionLosses, c.losses1);
    EXPECT_EQ(teams[1].WinStreak, c.wins1 == 0 && c.losses1 == 0 ? 0 : (c.wins1 > c.losses1 ? 1 : -1));
    EXPECT_EQ(teams[1].LastTenResults[1], 0);  // the older nine results cleared
    EXPECT_EQ(teams[1].RealWins, 77);          // not a standings field
  }
  // A record naming team 150 touched nothing there.
  EXPECT_EQ(StandingsAsOf(Current(), file, 12, 31)[150].ReplayWins, 0);
}

TEST(StandingsAsOf, OnlyWholeRecordsAreRead) {
  Bytes file = File({Snap(4, 10, 1, 1, 0), Snap(4, 11, 1, 2, 0)});
  // The second record cut short by one byte is not read.
  file.resize(file.size() - 1);
  EXPECT_EQ(StandingsAsOf(Current(), file, 12, 31)[1].ReplayWins, 1);
  EXPECT_EQ(StandingsAsOf(Current(), Bytes{}, 12, 31)[1].ReplayWins, 0);
}

class StandingsByDateTest : public ::testing::Test {
 protected:
  StandingsByDateTest() {
    test::WriteFixtureLeagueOf(p, {1, 2});
    p.rules->LeagueTitle = "Fixture League";
    p.settings->tables.MonthNames = {"",     "January", "February",  "March",   "April",    "May",     "June",
                                     "July", "August",  "September", "October", "November", "December"};
    p.directory->TeamTable[1].ReplayWins = 3;
    p.directory->TeamTable[2].ReplayLosses = 3;
    WriteWholeFile(p.LeagueFile(kStandingsSnapshotFileName),
                   File({Snap(4, 10, 1, 1, 0), Snap(4, 10, 2, 0, 1), Snap(4, 11, 1, 2, 0), Snap(4, 11, 2, 0, 2)}));
  }
  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(StandingsByDateTest, TheReportReadsTheRebuiltCopyAndLeavesTheTablesAndFiles) {
  test::RecordingReportPresenter* shown = test::RecordReports(p);
  std::vector<Bytes> teamsBefore;
  for (const TeamRecord& r : p.directory->TeamTable) teamsBefore.push_back(EncodeTeamRecord(r));
  const Bytes managersBefore = ReadWholeFile(p.LeagueFile("ZTManager"));
  p.session.StandingsStatSet = "Replay";
  ASSERT_TRUE(ShowStandingsByDate(p, 4, 10));
  ASSERT_EQ(shown->presented.size(), 1u);
  EXPECT_EQ(shown->presented[0].kind, "STANDINGS");
  const std::string& text = shown->presented[0].text;
  EXPECT_NE(text.find("Replay Standings on April 10"), std::string::npos) << text;
  // Team 1 stood 1-0 and team 2 0-1 on April 10, not 3-0 and 0-3.
  const std::size_t at = text.find("NINE1");
  ASSERT_NE(at, std::string::npos);
  const std::string line = text.substr(at, text.find('\r', at) - at);
  EXPECT_NE(line.find(" 1 "), std::string::npos) << line;
  EXPECT_EQ(line.find(" 3 "), std::string::npos) << line;

  std::vector<Bytes> teamsAfter;
  for (const TeamRecord& r : p.directory->TeamTable) teamsAfter.push_back(EncodeTeamRecord(r));
  EXPECT_EQ(teamsAfter, teamsBefore);
  EXPECT_EQ(ReadWholeFile(p.LeagueFile("ZTManager")), managersBefore);
}

TEST_F(StandingsByDateTest, RealStandingsCarryNoDateAndNoDateIsRefused) {
  test::RecordingReportPresenter* shown = test::RecordReports(p);
  p.session.StandingsStatSet = "Real";
  const std::vector<std::string> lines = StandingsByDateLines(p, 4, 10);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0].find("Real Standings"), std::string::npos);
  EXPECT_EQ(lines[0].find("April 10"), std::string::npos);

  t.prompts().ExpectMessage("Please select a date to view!");
  EXPECT_FALSE(ShowStandingsByDate(p, 13, 1));
  EXPECT_TRUE(shown->presented.empty());
}

TEST_F(StandingsByDateTest, TheCalendarYearIsTheFirstTeamsSeasonWhenPlausible) {
  p.directory->TeamTable[1].TeamSeasonYear = 1957;
  p.directory->TeamTable[2].TeamSeasonYear = 1960;
  EXPECT_EQ(StandingsCalendarYear(p), 1957);
  p.directory->TeamTable[1].TeamSeasonYear = 1700;
  EXPECT_EQ(StandingsCalendarYear(p), 2011);
  p.directory->TeamTable[1].TeamInUse = 0;
  EXPECT_EQ(StandingsCalendarYear(p), 1960);
}

}  // namespace
}  // namespace bb
