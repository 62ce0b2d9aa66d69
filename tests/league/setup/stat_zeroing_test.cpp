// The league-wide statistics reset over a small fixture league that has played:
// players of teams, of the pool and deleted ones; a roster place of a player who
// belongs elsewhere; a schedule in every status with its results; played games with
// box-score files large and small; a playoff bracket with results; team, manager and
// playoff-statistics records with season figures. And the reset stopped dead at
// every step of its commit.
#include "league/setup/stat_zeroing.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/session/scoring/highlights.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/game/game_result_record.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/playoff_record.h"
#include "records/game/posting_records.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "store/league/game_results.h"
#include "store/league/playoffs.h"
#include "store/league/schedule.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"
#include "league/setup/league_file_records.h"
#include "support/fixture_league.h"
#include "support/full_disk.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

constexpr int kTeams = 3;
constexpr std::int64_t kDeletedPlayer = kTeams * test::kFixturePlayersPerTeam + 1;
constexpr std::int64_t kPoolPlayer = kDeletedPlayer + 1;
// Team 2's first roster place lists a player of team 3.
constexpr std::int64_t kStrayPlayer = 2 * test::kFixturePlayersPerTeam + 5;


PlayerRecord ReadPlayer(Program& p, std::int64_t n) { return test::ReadPlayerAt(p.folders.ActiveLeagueFolder, n); }
PlayerExtraRecord ReadExtra(Program& p, std::int64_t n) { return test::ReadExtraAt(p.folders.ActiveLeagueFolder, n); }

// Replay figures a reset must clear, and the marks a synchronisation keeps.
void GiveReplaySeason(Program& p, std::int64_t n, int team) {
  PlayerRecord r = ReadPlayer(p, n);
  r.PlayerTeamNumber = static_cast<std::int16_t>(team);
  BlockLine(r.SplitBattingLines, 1, kReplayKind).AtBats = 120;
  BlockLine(r.SplitBattingLines, 1, kReplayKind).BaseHits = 33;
  r.HomeBattingLine.AtBats = 60;
  r.DemotionCount = 2;
  r.InjuredUntilMonth = 99;
  r.InjuredUntilDay = 1;
  if (r.LastName.empty()) r.LastName = "Pool";
  test::WritePlayerAt(p.folders.ActiveLeagueFolder, n, r);
  PlayerExtraRecord x = ReadExtra(p, n);
  x.DisciplineStamp = 55;  // the tallies are of today's layout
  x.Ejections = 3;
  x.PitchesThrown = 400;
  test::WriteExtraAt(p.folders.ActiveLeagueFolder, n, x);
}

std::vector<char> ScheduleStatuses(Program& p) {
  LoadSchedule(p);
  std::vector<char> s;
  for (int g = 1; g <= p.calendar->ScheduledGameCount; ++g) s.push_back(p.calendar->ScheduleTable[g].ScheduledGameStatus);
  return s;
}

class StatZeroingLeague : public ::testing::Test {
 protected:
  void SetUp() override {
    Program& p = t.p();
    test::WriteFixtureLeague(p, kTeams);
    for (std::int64_t n = 1; n <= kTeams * test::kFixturePlayersPerTeam; ++n)
      if (n % playersApart == 1 || playersApart == 1) GiveReplaySeason(p, n, static_cast<int>((n - 1) / test::kFixturePlayersPerTeam + 1));
    GiveReplaySeason(p, kDeletedPlayer, 0);
    GiveReplaySeason(p, kPoolPlayer, 99);
    deletedBytes = ReadRecords(p.LeagueFile(kPlayerFileName), kDeletedPlayer, 1, kPlayerRecordLength);
    // Team 2 lists, in a place of its own, a player who belongs to team 3.
    TeamRecord& two = p.directory->TeamTable[2];
    two.RosterPlayerNumbers[test::kFixturePlayersPerTeam + 1] = static_cast<std::int16_t>(kStrayPlayer);
    for (int team = 1; team <= kTeams; ++team) {
      TeamRecord& tr = p.directory->TeamTable[static_cast<std::size_t>(team)];
      tr.ReplayWins = 10;
      tr.ReplayLosses = 7;
      tr.LastTenResults.fill(1);
      tr.TeamPitchingTotals[0].PoorPlaysMarker = 99;
      tr.TeamPitchingTotals[0].TeamPoorPlays = 4;
      tr.TeamPitchingTotals[1].TeamPoorPlays = 6;
      WriteRecord(p.LeagueFile(kTeamFileName), team, kTeamRecordLength, EncodeTeamRecord(tr));
      ManagerRecord m;
      m.PlayoffWins = 3;
      m.OneRunWins = 4;
      WriteRecord(p.LeagueFile(kManagerFileName), team, kManagerRecordLength, EncodeManager(m));
      ManagerLineupRecord plan;
      plan.WinsVsTeam[2] = 4;
      WriteRecord(p.LeagueFile(kManagerFileName), team + 80, kManagerRecordLength, EncodeManagerLineup(plan));
    }
    // A team number not in use has its manager's season cleared too; the rest stays.
    ManagerRecord unused;
    unused.PlayoffWins = 5;
    unused.ThirdColor = 77;
    WriteRecord(p.LeagueFile(kManagerFileName), 4, kManagerRecordLength, EncodeManager(unused));
    LayScheduleAndResults();
    LayPlayoffs();
    for (const char* name : {kStandingsSnapshotFileName, kHighlightsFileName, "TEMPLEAD"})
      WriteWholeFile(p.LeagueFile(name), Bytes(40, 'x'));
    LoadTeamDirectory(p);
    // Opened once, as a league that has played would have been: the loaders' own
    // repairs are in its files before the reset.
    LoadSchedule(p);
    LoadPlayoffs(p);
    for (int team = 1; team <= kTeams; ++team) {
      p.working->TeamSlot = 1;
      p.working->CurrentTeam = p.working->SlotTeamNumber[1] = team;
      LoadTeam(p);
    }
  }

  void LayScheduleAndResults() {
    Program& p = t.p();
    CalendarState& c = *p.calendar;
    const char statuses[] = {'P', 'N', 'X', 'D', 'U', 'P'};
    c.ScheduleTable.assign(1, BlankScheduleGame());
    for (int g = 0; g < 6; ++g) {
      ScheduleGameRecord e = BlankScheduleGame();
      e.GameTeamNumbers = {0, static_cast<std::uint8_t>(1 + g % kTeams), static_cast<std::uint8_t>(1 + (g + 1) % kTeams)};
      e.ScheduledMonth = 5;
      e.ScheduledDay = static_cast<std::uint8_t>(1 + g);
      e.ScheduledSeasonYear = 1985;
      e.ScheduledGameStatus = statuses[g];
      e.GameNumberOfDay = 1;
      e.WinningPitcherText = "Winner";
      e.FinalRuns = {0, 3, 5};
      e.FinalHits = {0, 7, 9};
      e.RecordAfterGame = {"", "10-7", "7-10"};
      c.ScheduleTable.push_back(e);
      WriteRecord(p.LeagueFile(c.ScheduleFileName), g + 1, kScheduleRecordLength, EncodeScheduleGame(e));
    }
    c.ScheduledGameCount = 6;
    // Three played games: a box score of a game, one of a few bytes, and a name that
    // is no box score's.
    const char* names[] = {"BOX0001", "BOX0002", "XYZ0003"};
    const std::size_t lengths[] = {300, 8, 300};
    for (int g = 0; g < 3; ++g) {
      GameResultRecord r;
      r.GameTeamNumbers = {0, 1, 2};
      r.ScheduledMonth = 5;
      r.ScheduledDay = static_cast<std::uint8_t>(1 + g);
      r.ScheduledSeasonYear = 1985;
      r.BoxScoreName = names[g];
      r.ResultGameKind = 'L';
      WriteRecord(p.LeagueFile(kScoresFileName), g + 1, kGameResultRecordLength, EncodeGameResult(r));
      WriteWholeFile(p.LeagueFile(std::string(names[g]) + ".BOX"), Bytes(lengths[g], 'b'));
    }
  }

  void LayPlayoffs() {
    Program& p = t.p();
    LoadPlayoffs(p);
    PlayoffStateRecord& r = p.calendar->PlayoffTable[1];
    r.SeriesHomeTeam[1] = 1;
    r.SeriesOtherTeam[1] = 2;
    r.SeriesHomeWins[1] = 2;
    r.GameResultTexts[PlayoffGameEntry(1, 1)] = "Town1 5 Town2 3";
    r.GameResultTexts[PlayoffGameEntry(1, 8)] = "kept";
    SavePlayoffs(p);
    PlayoffStatsRecord s;
    s.PlayoffBattingLines[0].AtBats = 12;
    s.PlayoffFieldingLines[3].Putouts = 9;
    s.PlayoffFieldingLines[3].GamesStartedAtPosition = 3;
    s.PlayoffBattingExtras.SeasonSacrificeFlies = 2;
    s.PlayoffPassedBalls = 1;
    WriteRecord(p.LeagueFile(kPlayoffStatsFileName), 1, kPlayoffStatsRecordLength, EncodePlayoffStatsRecord(s));
  }

  test::TestProgram t;
  Bytes deletedBytes;
  // Every how many players one has a replay season (1: all of them).
  int playersApart = 1;
};

// The same league with a replay season for one player in ten: fewer writes, so the
// test that stops the reset at each of them runs in reasonable time.
class StatZeroingSmallLeague : public StatZeroingLeague {
 protected:
  void SetUp() override {
    playersApart = 10;
    StatZeroingLeague::SetUp();
  }
};

TEST_F(StatZeroingLeague, TheReplaySeasonIsGoneFromEveryFileTheResetTouches) {
  Program& p = t.p();
  std::vector<std::string> told;
  ZeroStats(p, [&](const std::string& text) { told.push_back(text); });

  // Players of a team and of the pool lose their replay season and its marks; a
  // deleted player's record is written back as it was.
  for (std::int64_t n : {std::int64_t{1}, std::int64_t{30}, kStrayPlayer, kPoolPlayer}) {
    SCOPED_TRACE(n);
    const PlayerRecord r = ReadPlayer(p, n);
    EXPECT_EQ(BlockLine(r.SplitBattingLines, 1, kReplayKind).AtBats, 0);
    EXPECT_EQ(r.HomeBattingLine.AtBats, 0);
    EXPECT_EQ(r.DemotionCount, 0);
    EXPECT_EQ(r.InjuredUntilMonth, 0);
    EXPECT_EQ(ReadExtra(p, n).Ejections, 0);
    EXPECT_EQ(ReadExtra(p, n).PitchesThrown, 0);
  }
  EXPECT_GT(BlockLine(ReadPlayer(p, 1).SplitBattingLines, 1, kRealKind).AtBats, 0);
  EXPECT_EQ(ReadRecords(p.LeagueFile(kPlayerFileName), kDeletedPlayer, 1, kPlayerRecordLength), deletedBytes);

  // Team 2 no longer lists team 3's player; its own stay.
  LoadTeamDirectory(p);
  const TeamRecord& two = p.directory->TeamTable[2];
  EXPECT_EQ(two.RosterPlayerNumbers[test::kFixturePlayersPerTeam + 1], 0);
  EXPECT_EQ(two.RosterPlayerNumbers[1], test::kFixturePlayersPerTeam + 1);
  EXPECT_EQ(ReadPlayer(p, kStrayPlayer).PlayerTeamNumber, 3);
  for (int team = 1; team <= kTeams; ++team) {
    SCOPED_TRACE(team);
    const TeamRecord& tr = p.directory->TeamTable[static_cast<std::size_t>(team)];
    EXPECT_EQ(tr.ReplayWins, 0);
    EXPECT_EQ(tr.ReplayLosses, 0);
    EXPECT_EQ(tr.LastTenResults[4], 0);
    EXPECT_EQ(tr.TeamPitchingTotals[1].TeamPoorPlays, 0);
    EXPECT_EQ(tr.TeamPitchingTotals[0].TeamPoorPlays, 4);
    EXPECT_EQ(tr.TeamCity.substr(0, 4), "Town");
    Bytes b;
    ReadRecord(p.LeagueFile(kManagerFileName), team, kManagerRecordLength, b, ShortRecord::Clear);
    const ManagerRecord m = DecodeManager(b);
    EXPECT_EQ(m.PlayoffWins, 0);
    EXPECT_EQ(m.OneRunWins, 0);
    ReadRecord(p.LeagueFile(kManagerFileName), team + 80, kManagerRecordLength, b, ShortRecord::Clear);
    EXPECT_EQ(DecodeManagerLineup(b).WinsVsTeam[2], 0);
  }

  Bytes unused;
  ReadRecord(p.LeagueFile(kManagerFileName), 4, kManagerRecordLength, unused, ShortRecord::Clear);
  EXPECT_EQ(DecodeManager(unused).PlayoffWins, 0);
  EXPECT_EQ(DecodeManager(unused).ThirdColor, 77);

  // Every game is unplayed again, a deleted one stays deleted, results are blank.
  const std::vector<char> statuses = ScheduleStatuses(p);
  for (std::size_t g = 0; g < statuses.size(); ++g) {
    const ScheduleGameRecord& e = p.calendar->ScheduleTable[g + 1];
    EXPECT_TRUE(statuses[g] == 'U' || statuses[g] == 'D') << g;
    EXPECT_EQ(e.FinalRuns[1] + e.FinalHits[2], 0) << g;
    EXPECT_EQ(TrimRight(e.WinningPitcherText), "") << g;
    EXPECT_EQ(TrimRight(e.RecordAfterGame[1]), "") << g;
  }
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 'U'), 5);

  // Played games, snapshots, highlights and the leaders' scratch file are empty; the
  // box score of a game is gone, the small one and the odd name stay.
  EXPECT_EQ(p.calendar->GameResultCount, 0);
  for (const char* name : {kScoresFileName, kStandingsSnapshotFileName, kHighlightsFileName, "TEMPLEAD"})
    EXPECT_EQ(FileLength(p.LeagueFile(name)), 0u) << name;
  EXPECT_FALSE(FileExists(p.LeagueFile("BOX0001.BOX")));
  EXPECT_TRUE(FileExists(p.LeagueFile("BOX0002.BOX")));
  EXPECT_TRUE(FileExists(p.LeagueFile("XYZ0003.BOX")));

  // The bracket loses its pairing and the first games' results; game 8's stays.
  LoadPlayoffs(p);
  const PlayoffStateRecord& bracket = p.calendar->PlayoffTable[1];
  EXPECT_EQ(bracket.SeriesHomeTeam[1], 0);
  EXPECT_EQ(bracket.SeriesOtherTeam[1], 0);
  EXPECT_EQ(bracket.SeriesHomeWins[1], 0);
  EXPECT_EQ(TrimRight(bracket.GameResultTexts[PlayoffGameEntry(1, 1)]), "");
  EXPECT_EQ(TrimRight(bracket.GameResultTexts[PlayoffGameEntry(1, 8)]), "kept");
  // Playoff statistics: the counts go, games started at a position and the season's
  // sacrifices stay.
  Bytes b;
  ReadRecord(p.LeagueFile(kPlayoffStatsFileName), 1, kPlayoffStatsRecordLength, b, ShortRecord::Clear);
  const PlayoffStatsRecord s = DecodePlayoffStatsRecord(b);
  EXPECT_EQ(s.PlayoffBattingLines[0].AtBats, 0);
  EXPECT_EQ(s.PlayoffFieldingLines[3].Putouts, 0);
  EXPECT_EQ(s.PlayoffPassedBalls, 0);
  EXPECT_EQ(s.PlayoffFieldingLines[3].GamesStartedAtPosition, 3);
  EXPECT_EQ(s.PlayoffBattingExtras.SeasonSacrificeFlies, 2);

  // What the window showed, in order.
  ASSERT_GE(told.size(), 6u);
  EXPECT_EQ(told.front(), "Deleting Player Stats..");
  EXPECT_NE(std::find(told.begin(), told.end(), "Deleting Box 2 Of 3.."), told.end());
  EXPECT_NE(std::find(told.begin(), told.end(), "Deleting Team Stats.."), told.end());
  EXPECT_EQ(told.back(), "");
  EXPECT_EQ(p.working->StatSet, 2);
}

// The synchronisation's reset keeps the brackets and the players' marks and tallies.
TEST_F(StatZeroingLeague, TheSynchronisationKeepsTheBracketsAndThePlayersMarks) {
  Program& p = t.p();
  ZeroStats(p, {}, true);
  const PlayerRecord r = ReadPlayer(p, 1);
  EXPECT_EQ(BlockLine(r.SplitBattingLines, 1, kReplayKind).AtBats, 0);
  EXPECT_EQ(r.DemotionCount, 2);
  // Ejections go with the games: each game the synchronisation posts again counts its own.
  EXPECT_EQ(ReadExtra(p, 1).Ejections, 0);
  EXPECT_EQ(ReadExtra(p, 1).PitchesThrown, 0);
  LoadPlayoffs(p);
  const PlayoffStateRecord& bracket = p.calendar->PlayoffTable[1];
  EXPECT_EQ(bracket.SeriesHomeTeam[1], 1);
  EXPECT_EQ(bracket.SeriesHomeWins[1], 2);
  EXPECT_EQ(TrimRight(bracket.GameResultTexts[PlayoffGameEntry(1, 1)]), "Town1 5 Town2 3");
  // The playoff statistics of the players go all the same.
  Bytes b;
  ReadRecord(p.LeagueFile(kPlayoffStatsFileName), 1, kPlayoffStatsRecordLength, b, ShortRecord::Clear);
  EXPECT_EQ(DecodePlayoffStatsRecord(b).PlayoffBattingLines[0].AtBats, 0);
}

// On a disk that takes no more bytes the reset fails as a whole: the commit is
// refused, the league's files are as they were and its tables are read again.
TEST_F(StatZeroingLeague, OnAFullDiskNothingChanges) {
  Program& p = t.p();
  const fs::path league = p.folders.ActiveLeagueFolder;
  const test::Folder before = test::Snapshot(league);
  {
    test::FullDisk full;
    EXPECT_THROW(ZeroStats(p), std::runtime_error);
  }
  ReplayJournal(league);
  EXPECT_EQ(test::Snapshot(league), before);
  EXPECT_EQ(p.directory->TeamTable[1].ReplayWins, 10);
  EXPECT_GT(p.calendar->GameResultCount, 0);
}

// Stopped dead at steps all through its commit, the reset leaves the league as it
// was or as the whole reset leaves it, never a mix.
TEST_F(StatZeroingSmallLeague, StoppedAtAnyStepTheLeagueIsWhollyBeforeOrAfter) {
  Program& p = t.p();
  const fs::path league = p.folders.ActiveLeagueFolder;
  int steps = 0;
  // Every third step: a whole reset runs for each stop, several hundred of them.
  test::CheckEveryStop(league, [&] { ZeroStats(p); }, &steps, 23, 3);
  EXPECT_GT(steps, 100);
}

}  // namespace
}  // namespace bb
