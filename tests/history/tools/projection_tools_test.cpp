#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "history/tools/projection_finish.h"
#include "history/tools/projection_weighted_setup.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "roster/daily_lineups.h"
#include "store/league/league_records.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

PlayerRecord Batter(char bats, int year, int atBats, int games) {
  PlayerRecord r;
  r.Bats = bats;
  r.Throws = 'R';
  r.StatYear = static_cast<std::int16_t>(year);
  r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(atBats);
  r.CombinedBattingLine.BaseHits = 100;
  r.BattingExtrasByKind[0].GamesPlayed = static_cast<std::int16_t>(games);
  return r;
}

TEST(ProjectionFinish, SharesFollowTheYearTheHandAndThePlateAppearancesPerGame) {
  struct Case {
    char bats;
    int year, atBats, games;
    int leftAtBats, leftHits;  // of 100 hits
  } cases[] = {
      // 0.415 and 0.432 for a right-handed regular of 2002 (3.55 at-bats a game).
      {'R', 2002, 500, 140, 207, 43},
      // A left-handed part-timer of 1940: 0.247 less 0.02, hits 0.229 less 0.025.
      {'L', 1940, 150, 99, 34, 20},
      // A switch-hitter of 2023: 0.5635, hits 0.5695, no workload step.
      {'S', 2023, 400, 50, 225, 56},
      // Floors come before the workload step: 0.15 - 0.02 for an old left-handed bench bat.
      {'L', 1850, 100, 99, 13, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.bats) + std::to_string(c.year));
    PlayerRecord r = Batter(c.bats, c.year, c.atBats, c.games);
    SplitProjectedRecord(r);
    const StatLine& left = BlockLine(r.SplitBattingLines, 1, kRealKind);
    const StatLine& right = BlockLine(r.SplitBattingLines, 2, kRealKind);
    EXPECT_EQ(left.AtBats, c.leftAtBats);
    EXPECT_EQ(left.BaseHits, c.leftHits);
    // The line against right-handers takes the rest.
    EXPECT_EQ(left.AtBats + right.AtBats, c.atBats);
    EXPECT_EQ(left.BaseHits + right.BaseHits, 100);
  }
}

TEST(ProjectionFinish, PitchersGetBattersFacedBeforeTheirAtBatsAgainst) {
  PlayerRecord worked;
  worked.Throws = 'R';
  worked.StatYear = 2003;
  worked.PitchingTotals[0].OutsPitched = 30;
  worked.CombinedPitchingLine.BaseHits = 10;
  worked.CombinedPitchingLine.BasesOnBalls = 3;
  SplitProjectedRecord(worked);
  EXPECT_EQ(worked.PitchingTotals[0].BattersFaced, 40);  // 27 + 10 + 3
  EXPECT_EQ(worked.CombinedPitchingLine.AtBats, 37);
  // 0.34 of the at-bats and 0.355 of the hits against left-handed batters.
  EXPECT_EQ(BlockLine(worked.SplitPitchingLines, 1, kRealKind).AtBats, 12);
  EXPECT_EQ(BlockLine(worked.SplitPitchingLines, 1, kRealKind).BaseHits, 3);
  EXPECT_EQ(BlockLine(worked.SplitPitchingLines, 2, kRealKind).AtBats, 25);

  PlayerRecord idle;
  idle.Throws = 'L';
  idle.CombinedPitchingLine.AtBats = 25;  // left over from an older figure
  SplitProjectedRecord(idle);
  EXPECT_EQ(idle.CombinedPitchingLine.AtBats, 0);
  EXPECT_EQ(BlockLine(idle.SplitPitchingLines, 1, kRealKind).AtBats, 0);
}

TEST(ProjectionFinish, OnlyARegularsWorkloadGoesOnTheActiveRoster) {
  struct Case {
    int atBats, games, caught, pitched, outs;
    bool active;
  } cases[] = {
      {351, 0, 0, 0, 0, true},   {350, 79, 0, 0, 0, false}, {0, 80, 0, 0, 0, true},
      {250, 0, 3, 0, 0, true},   {250, 70, 2, 0, 0, false}, {0, 0, 0, 25, 100, true},
      {0, 0, 0, 25, 99, false},  {0, 0, 0, 50, 0, true},    {0, 0, 0, 49, 99, false},
  };
  for (const Case& c : cases) {
    PlayerRecord r;
    r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(c.atBats);
    r.BattingExtrasByKind[0].GamesPlayed = static_cast<std::int16_t>(c.games);
    r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 2))].GamesAtPosition =
        static_cast<std::uint8_t>(c.caught);
    r.PitchingTotals[0].GamesPitched = static_cast<std::uint8_t>(c.pitched);
    r.PitchingTotals[0].OutsPitched = static_cast<std::int16_t>(c.outs);
    EXPECT_EQ(RegularWorkload(r), c.active) << c.atBats << " " << c.games << " " << c.caught << " " << c.pitched;
  }
}

// A league of two fixture teams of 1985, its players' files written.
struct ProjectionLeague {
  test::TestProgram t;
  ProjectionLeague() {
    test::WriteFixtureLeague(t.p(), 2);
    LoadTeamDirectory(t.p());
  }
  Program& p() { return t.p(); }
  PlayerRecord Player(std::int64_t n) { return ReadPlayerRecord(p(), n); }
  void Put(const PlayerRecord& r) { WritePlayerRecord(p(), r); }
};

TEST(ProjectionFinish, EmptiesThePoolRatesAgainAndClearsHeights) {
  ProjectionLeague league;
  Program& p = league.p();
  PlayerRecord pool = league.Player(3);
  pool.PlayerTeamNumber = 99;
  pool.InactiveStartMonth[0] = 5;
  pool.InactiveStopMonth[0] = 6;
  league.Put(pool);
  PlayerRecord further = league.Player(30);
  further.PlayerTeamNumber = 201;
  league.Put(further);
  PlayerRecord regular = league.Player(4);
  regular.Durability = 0;
  regular.PowerRating = {0, 0};
  regular.BaseRunningRating = 0;
  regular.ActiveFlag = 1;
  league.Put(regular);
  for (std::int64_t n = 1; n <= 50; ++n) {
    PlayerExtraRecord x = ReadPlayerExtraRecord(p, n);
    x.HeightFeet = 6;
    x.HeightInches = 1;
    x.Weight = 190;
    WritePlayerExtraRecord(p, n, x);
  }

  FinishProjectionWithGenericSplitsAndStuff(p);

  EXPECT_EQ(p.working->LeaguePlayerCount, 50);
  const PlayerRecord a = league.Player(3);
  EXPECT_EQ(a.PlayerTeamNumber, 0);
  EXPECT_EQ(Trim(a.OriginalTeam), "");
  EXPECT_EQ(a.InactiveStartMonth[0], 0);
  EXPECT_EQ(a.InactiveStopMonth[0], 0);
  EXPECT_EQ(a.AvailableToMonth, 12);
  EXPECT_EQ(league.Player(30).PlayerTeamNumber, 0);
  const PlayerRecord b = league.Player(4);
  EXPECT_EQ(Trim(b.OriginalTeam), "T1");
  EXPECT_EQ(b.ActiveFlag, RegularWorkload(b) ? 0 : 1);
  EXPECT_GT(b.Durability, 0);
  EXPECT_GT(b.PowerRating[1], 0);
  EXPECT_GT(b.BaseRunningRating, 0);
  for (std::int64_t n = 1; n <= 50; ++n) {
    const PlayerRecord r = league.Player(n);
    EXPECT_EQ(BlockLine(r.SplitBattingLines, 1, kRealKind).AtBats + BlockLine(r.SplitBattingLines, 2, kRealKind).AtBats,
              r.CombinedBattingLine.AtBats);
    const PlayerExtraRecord x = ReadPlayerExtraRecord(p, n);
    EXPECT_EQ(x.HeightFeet + x.HeightInches + x.Weight, 0) << n;
  }
}

// Three previous seasons beside the league, each a player file the test writes.
struct PreviousSeasons {
  std::array<fs::path, 3> folders;
  explicit PreviousSeasons(const fs::path& root) {
    for (int i = 0; i < 3; ++i) {
      folders[static_cast<std::size_t>(i)] = root / ("ZT" + std::to_string(1985 - i));
      fs::create_directories(folders[static_cast<std::size_t>(i)]);
    }
  }
  // `r` as record `n` of the season `back` seasons before the projection.
  void Put(int back, PlayerRecord r, std::int16_t n) {
    r.PlayerRecordNumber = n;
    WritePlayerRecordTo(folders[static_cast<std::size_t>(back - 1)] / kPlayerFileName, r);
  }
};

TEST(ProjectionSetup, BlendsEachSeasonByItsWeightAndThePlayingTime) {
  ProjectionLeague league;
  Program& p = league.p();
  PreviousSeasons seasons(league.t.root() / "seasons");
  auto set = [&](std::int64_t n, int atBats, int homeRuns, int outs) {
    PlayerRecord r = league.Player(n);
    r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(atBats);
    r.CombinedBattingLine.HomeRuns = static_cast<std::uint8_t>(homeRuns);
    r.PitchingTotals[0].OutsPitched = static_cast<std::int16_t>(outs);
    league.Put(r);
    return r;
  };
  // A batter whose last season had a fifth of his at-bats: 0.3 x 0.40.
  PlayerRecord fifth = set(1, 500, 30, 0);
  fifth.CombinedBattingLine.AtBats = 100;
  fifth.CombinedBattingLine.HomeRuns = 10;
  seasons.Put(1, fifth, 7);
  // Twice the at-bats a season back (1.7 x 0.40), then half of the blended figure
  // two seasons back (0.5 x 0.25).
  PlayerRecord twice = set(2, 300, 10, 0);
  twice.CombinedBattingLine.AtBats = 600;
  seasons.Put(1, twice, 8);
  twice.CombinedBattingLine.AtBats = 252;
  seasons.Put(2, twice, 8);
  // Found nowhere.
  const PlayerRecord missing = set(3, 400, 20, 0);
  // No at-bats and no outs: a pitcher at the base weight, found two seasons back.
  PlayerRecord rookie = set(14, 0, 0, 0);
  rookie.PitchingTotals[0].Wins = 0;
  league.Put(rookie);
  rookie.PitchingTotals[0].Wins = 12;
  seasons.Put(2, rookie, 3);
  // A blank inside the name keeps two spellings apart; capitals do not.
  PlayerRecord spaced = set(5, 400, 20, 0);
  spaced.LastName = "Mc Gee";
  league.Put(spaced);
  PlayerRecord other = spaced;
  other.LastName = "McGee";
  other.CombinedBattingLine.HomeRuns = 0;
  seasons.Put(1, other, 9);
  other.LastName = "mc gee";
  other.CombinedBattingLine.HomeRuns = 40;
  seasons.Put(2, other, 9);
  // Of two matches the higher record number; a free player and one too far in age
  // never match.
  PlayerRecord twin = set(6, 400, 20, 0);
  twin.CombinedBattingLine.HomeRuns = 0;
  seasons.Put(1, twin, 10);
  twin.CombinedBattingLine.HomeRuns = 40;
  seasons.Put(1, twin, 20);
  twin.CombinedBattingLine.HomeRuns = 100;
  twin.PlayerTeamNumber = 0;
  seasons.Put(1, twin, 30);
  twin.PlayerTeamNumber = 4;
  twin.Age = static_cast<std::uint8_t>(twin.Age + 7);
  seasons.Put(1, twin, 40);
  const int age = league.Player(1).Age;
  // A daily lineup cell that the run empties.
  p.working->TeamSlot = 1;
  p.working->CurrentTeam = 1;
  p.working->SlotTeamNumber[1] = 1;
  LoadTeam(p);
  *DailyLineupPlayerByte(p.directory->ManagerTable[1], p.directory->ManagerPlanTable[1], 5, 10, 1, 3) = 4;
  WriteManagerRecords(p, 1);

  ASSERT_TRUE(ProjectionSetup(p, seasons.folders));

  EXPECT_EQ(league.Player(1).CombinedBattingLine.AtBats, 452);  // 500 x 0.88 + 100 x 0.12
  EXPECT_EQ(league.Player(1).CombinedBattingLine.HomeRuns, 28);
  EXPECT_EQ(league.Player(2).CombinedBattingLine.AtBats, 473);  // 504, then 504 x 0.875 + 252 x 0.125
  EXPECT_EQ(league.Player(3).CombinedBattingLine.AtBats, missing.CombinedBattingLine.AtBats);
  EXPECT_EQ(league.Player(3).CombinedBattingLine.HomeRuns, missing.CombinedBattingLine.HomeRuns);
  EXPECT_EQ(league.Player(14).PitchingTotals[0].Wins, 3);  // 12 x 0.25
  EXPECT_EQ(league.Player(5).CombinedBattingLine.HomeRuns, 25);  // only "mc gee" at 0.25
  EXPECT_EQ(league.Player(6).CombinedBattingLine.HomeRuns, 28);  // record 20 at 0.40
  const PlayerRecord first = league.Player(1);
  EXPECT_EQ(first.Age, age + 1);
  EXPECT_EQ(first.StatYear, 1986);
  EXPECT_EQ(first.OriginalTeamMarker, 99);
  EXPECT_EQ(Trim(first.OriginalTeam), "T1");  // the finish records the team
  EXPECT_EQ(league.Player(30).StatYear, 1986);
  LoadTeamDirectory(p);
  EXPECT_EQ(p.directory->TeamTable[1].TeamSeasonYear, 1986);
  EXPECT_EQ(p.directory->TeamTable[2].TeamSeasonYear, 1986);
  EXPECT_EQ(*DailyLineupPlayerByte(p.directory->ManagerTable[1], p.directory->ManagerPlanTable[1], 5, 10, 1, 3), 0);
}

TEST(ProjectionSetup, TheDefaultSeasonsAreTheFolderWithEachYearAndAMissingOneStopsTheTool) {
  ProjectionLeague league;
  Program& p = league.p();
  EXPECT_EQ(WeightedProjectionYear(p), 1986);
  const fs::path folder = p.folders.ActiveLeagueFolder;
  p.folders.ActiveLeagueFolder = "/seasons/ZT1986/";
  const auto folders = DefaultPreviousSeasonFolders(p, 1986);
  EXPECT_EQ(folders[0], fs::path("/seasons/ZT1985"));
  EXPECT_EQ(folders[2], fs::path("/seasons/ZT1983"));
  p.folders.ActiveLeagueFolder = folder;

  const test::Folder before = test::Snapshot(league.t.league());
  PreviousSeasons seasons(league.t.root() / "seasons");
  fs::remove_all(seasons.folders[2]);
  league.t.prompts().ExpectMessage("does not exist");
  EXPECT_FALSE(ProjectionSetup(p, seasons.folders));
  EXPECT_TRUE(league.t.prompts().Failures().empty());
  EXPECT_EQ(test::Snapshot(league.t.league()), before);
}

TEST(ProjectionSetup, AStoppedRunLeavesTheLeagueWhollyBeforeOrAfter) {
  ProjectionLeague league;
  Program& p = league.p();
  PreviousSeasons seasons(league.t.root() / "seasons");
  PlayerRecord r = league.Player(1);
  r.CombinedBattingLine.HomeRuns = 5;
  seasons.Put(1, r, 1);
  int steps = 0;
  test::CheckEveryStop(league.t.league(), [&] { ProjectionSetup(p, seasons.folders); }, &steps, 17, 3);
  EXPECT_GT(steps, 3);
}

}  // namespace
}  // namespace bb
