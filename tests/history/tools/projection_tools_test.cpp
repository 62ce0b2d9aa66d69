/*
 * Runs the tools that turn finished seasons into a projected, stretched or adjusted one, and
 * checks the figures they leave. The early tests hand single records to the arithmetic. Later ones
 * build a league on file, write source seasons or lists beside it, run a tool and read the records
 * back, so the expected numbers have passed through the files. The small structs below build those
 * inputs, and the order matters: files first, then the directory loaded from them, then the
 * expected prompts, then the tool. Tests of a stopped or refused run compare the league folder as
 * a whole instead of single figures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "history/tools/projection_files.h"
#include "history/tools/projections/projection_finish.h"
#include "history/tools/projections/projection_weighted_setup.h"
#include "history/tools/projections/projection_year_steps.h"
#include "history/tools/projections/sacrifice_estimates.h"
#include "history/tools/projections/short_season_extrapolation.h"
#include "history/tools/projections/spring_training_adjust.h"
#include "history/tools/projections/whatif_projection_builder.h"
#include "platform/files/paths.h"
#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "roster/daily_lineups.h"
#include "store/league/league_records.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/public_seasons.h"
#include "support/recording_report_presenter.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// The hits are fixed at 100 so that a share of them reads as a percentage: a share of 0.432 shows
// up as 43. The at-bats and games vary because their ratio drives the workload step.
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

// A share starts from the year and the batting hand and is then moved by the at-bats per game. The
// four rows cover the three hands, three periods, and a floor that applies before the workload
// step.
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
    // The shares are cut down, not rounded: 400 x 0.5635 = 225.4 gives 225, and 100 x 0.5695 =
    // 56.95 gives 56, not 57.
    EXPECT_EQ(left.AtBats, c.leftAtBats);
    EXPECT_EQ(left.BaseHits, c.leftHits);
    // The line against right-handers takes the rest.
    EXPECT_EQ(left.AtBats + right.AtBats, c.atBats);
    // The second line is what remains after the first, so a dropped fraction is not lost: 500
    // at-bats split into 207 and 293, and 100 hits into 43 and 57.
    EXPECT_EQ(left.BaseHits + right.BaseHits, 100);
  }
}

// The order of the steps shows in the numbers. Batters faced come first, at-bats against are those
// less the walks (40 - 3 = 37), and the shares are then taken of the 37, not of any figure the
// record held before.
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
  // 0.355 x 10 hits = 3.55 is cut to 3. The at-bats above go the same way: 0.34 x 37 = 12.58 gives
  // 12, which leaves 25 for the line against right-handers.
  EXPECT_EQ(BlockLine(worked.SplitPitchingLines, 1, kRealKind).BaseHits, 3);
  EXPECT_EQ(BlockLine(worked.SplitPitchingLines, 2, kRealKind).AtBats, 25);

  PlayerRecord idle;
  idle.Throws = 'L';
  idle.CombinedPitchingLine.AtBats = 25;  // left over from an older figure
  SplitProjectedRecord(idle);
  // The at-bats against are worked out anew even for a pitcher without any work, so the old 25
  // must not survive, nor reach the split lines below.
  EXPECT_EQ(idle.CombinedPitchingLine.AtBats, 0);
  EXPECT_EQ(BlockLine(idle.SplitPitchingLines, 1, kRealKind).AtBats, 0);
}

// The rows stand on either side of the limits: 351 at-bats pass and 350 do not, 80 games and 79, 3
// games caught and 2, 100 outs and 99 in 25 games pitched, 50 games pitched and 49. A change of
// any of these limits by one turns a row.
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
    // Position 2 is the catcher. The index is made from the kind of figures and the position
    // together, so the real games caught have a cell of their own.
    r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 2))].GamesAtPosition =
        static_cast<std::uint8_t>(c.caught);
    r.PitchingTotals[0].GamesPitched = static_cast<std::uint8_t>(c.pitched);
    r.PitchingTotals[0].OutsPitched = static_cast<std::int16_t>(c.outs);
    EXPECT_EQ(RegularWorkload(r), c.active) << c.atBats << " " << c.games << " " << c.caught << " " << c.pitched;
  }
}

// A league of two fixture teams of 1985, its players' files written.
struct ProjectionLeague {
  // Owns the program for the length of the test; the folders, prompts and league used by the tests
  // are reached through it.
  test::TestProgram t;
  ProjectionLeague() {
    // The league's files have to exist before the team directory can be loaded from them, so these
    // two calls cannot change places.
    test::WriteFixtureLeague(t.p(), 2);
    LoadTeamDirectory(t.p());
  }
  Program& p() { return t.p(); }
  // Each call reads the file again and returns a copy. A change to that copy counts only after
  // Put, and a copy taken before a tool runs keeps the old figures for comparison.
  PlayerRecord Player(std::int64_t n) { return ReadPlayerRecord(p(), n); }
  void Put(const PlayerRecord& r) { WritePlayerRecord(p(), r); }
};

// Two players are put outside the league's teams, under numbers 99 and 201, and both must end at
// team 0. One regular of team 1 shows what happens to a player who stays.
TEST(ProjectionFinish, EmptiesThePoolRatesAgainAndClearsHeights) {
  ProjectionLeague league;
  Program& p = league.p();
  PlayerRecord pool = league.Player(3);
  pool.PlayerTeamNumber = 99;
  // Inactive months are set on the pooled player so that the zeros expected later are the work of
  // the finish and not simply what the fixture held.
  pool.InactiveStartMonth[0] = 5;
  pool.InactiveStopMonth[0] = 6;
  league.Put(pool);
  PlayerRecord further = league.Player(30);
  further.PlayerTeamNumber = 201;
  league.Put(further);
  PlayerRecord regular = league.Player(4);
  // The ratings start at zero, so any value above zero afterwards must have been worked out by the
  // finish. The flag starts at 1, the inactive value.
  regular.Durability = 0;
  regular.PowerRating = {0, 0};
  regular.BaseRunningRating = 0;
  regular.ActiveFlag = 1;
  league.Put(regular);
  for (std::int64_t n = 1; n <= 50; ++n) {
    // The size figures are kept in a second record beside the player's own. Filling them for all
    // 50 players lets the check at the end tell cleared fields from fields that were empty from
    // the start.
    PlayerExtraRecord x = ReadPlayerExtraRecord(p, n);
    x.HeightFeet = 6;
    x.HeightInches = 1;
    x.Weight = 190;
    WritePlayerExtraRecord(p, n, x);
  }

  FinishProjectionWithGenericSplitsAndStuff(p);

  // The count covers the pooled players as well: they lose their team but keep their records, so
  // the 50 of the fixture remain.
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
  // The flag runs opposite to its name: 0 puts a player on the active roster and 1 leaves him off,
  // so a regular's workload has to give 0.
  EXPECT_EQ(b.ActiveFlag, RegularWorkload(b) ? 0 : 1);
  EXPECT_GT(b.Durability, 0);
  EXPECT_GT(b.PowerRating[1], 0);
  EXPECT_GT(b.BaseRunningRating, 0);
  for (std::int64_t n = 1; n <= 50; ++n) {
    const PlayerRecord r = league.Player(n);
    // Holds for pooled players too: the split lines are made from the combined line whatever team
    // the player is on.
    EXPECT_EQ(BlockLine(r.SplitBattingLines, 1, kRealKind).AtBats + BlockLine(r.SplitBattingLines, 2, kRealKind).AtBats,
              r.CombinedBattingLine.AtBats);
    const PlayerExtraRecord x = ReadPlayerExtraRecord(p, n);
    EXPECT_EQ(x.HeightFeet + x.HeightInches + x.Weight, 0) << n;
  }
}

// Three previous seasons beside the league, each a player file the test writes.
struct PreviousSeasons {
  // Newest first: folder 0 is the season just before the projection, folder 2 the oldest.
  // SourceSeasons below runs the other way round.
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
    // `back` counts from 1 to 3 and the array from 0. A `back` of 0 would become a huge index
    // after the cast, so it must not be passed.
    WritePlayerRecordTo(folders[static_cast<std::size_t>(back - 1)] / kPlayerFileName, r);
  }
};

// The blend starts from the league's own figures and takes in one earlier season after another,
// newest first. A season counts by its base weight, 0.40 one back and 0.25 two back, times a
// factor for its playing time against the figure blended so far. Each group of lines below tests
// one rule on a player of its own, so the cases do not mix.
TEST(ProjectionSetup, BlendsEachSeasonByItsWeightAndThePlayingTime) {
  ProjectionLeague league;
  Program& p = league.p();
  PreviousSeasons seasons(league.t.root() / "seasons");
  // Writes the league's version of the player and returns a copy of it. The tests then change that
  // copy into an earlier season, which keeps the name, hands, team and age the same and lets it
  // match.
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
  // The record number 7 differs from the league's 1: the player has to be found by who he is, not
  // by his place in the file.
  seasons.Put(1, fifth, 7);
  // Twice the at-bats a season back (1.7 x 0.40), then half of the blended figure
  // two seasons back (0.5 x 0.25).
  PlayerRecord twice = set(2, 300, 10, 0);
  twice.CombinedBattingLine.AtBats = 600;
  seasons.Put(1, twice, 8);
  // 252 is half of 504, the blend after the newer season, and not half of the league's 300. A tool
  // that compared with the 300 would use another factor and miss the expected 473.
  twice.CombinedBattingLine.AtBats = 252;
  seasons.Put(2, twice, 8);
  // Found nowhere.
  const PlayerRecord missing = set(3, 400, 20, 0);
  // No at-bats and no outs: a pitcher at the base weight, found two seasons back.
  PlayerRecord rookie = set(14, 0, 0, 0);
  // With no wins in the league, the 3 expected later can come from nowhere but the earlier
  // season's 12.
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
  // Had the spelling without the blank matched, 20 home runs would fall to 12 at 0.40 and end at
  // 19 after the older season, not at 25.
  other.CombinedBattingLine.HomeRuns = 0;
  seasons.Put(1, other, 9);
  other.LastName = "mc gee";
  other.CombinedBattingLine.HomeRuns = 40;
  seasons.Put(2, other, 9);
  // Of two matches the higher record number; a free player and one too far in age
  // never match.
  PlayerRecord twin = set(6, 400, 20, 0);
  // Record 10 holds 0 home runs and record 20 holds 40, so the result names the one that was used:
  // 20 x 0.6 + 40 x 0.4 = 28, against 12 from record 10.
  twin.CombinedBattingLine.HomeRuns = 0;
  seasons.Put(1, twin, 10);
  twin.CombinedBattingLine.HomeRuns = 40;
  seasons.Put(1, twin, 20);
  // 100 home runs on the two records that must not match would give 20 x 0.6 + 100 x 0.4 = 52 if
  // either of them were taken.
  twin.CombinedBattingLine.HomeRuns = 100;
  twin.PlayerTeamNumber = 0;
  seasons.Put(1, twin, 30);
  // Back on a team, so that the age is the one thing left to keep this record from matching.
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
  // 30 x 0.88 + 10 x 0.12 = 27.6, which is rounded to 28. Here the blend rounds to the nearest
  // whole number, while the split shares of the finish are cut down.
  EXPECT_EQ(league.Player(1).CombinedBattingLine.HomeRuns, 28);
  // The second step gives 441 + 31.5 = 472.5, so a half goes up.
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
  // Player 30 is in none of the earlier seasons, and his year moves on all the same.
  EXPECT_EQ(league.Player(30).StatYear, 1986);
  // Loaded again so that the years below come from the files the run wrote and not from tables
  // left in memory.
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
  // Used for its name alone; no such folder is needed. The slash at the end checks that the
  // earlier seasons are looked for beside the league's folder and not inside it.
  p.folders.ActiveLeagueFolder = "/seasons/ZT1986/";
  const auto folders = DefaultPreviousSeasonFolders(p, 1986);
  EXPECT_EQ(folders[0], fs::path("/seasons/ZT1985"));
  EXPECT_EQ(folders[2], fs::path("/seasons/ZT1983"));
  // The league's files are found through this path, so it has to be put back before the snapshot
  // and the run.
  p.folders.ActiveLeagueFolder = folder;

  const test::Folder before = test::Snapshot(league.t.league());
  PreviousSeasons seasons(league.t.root() / "seasons");
  // The oldest of the three is taken away while the two newer ones remain: one missing season is
  // enough to stop the run, and it must stop before it writes to the league.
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
  test::CheckEveryStop(league.t.league(), [&] { ProjectionSetup(p, seasons.folders); }, &steps);
  // A run with no points to stop at would pass the check above without testing anything, so the
  // number of steps is checked too.
  EXPECT_GT(steps, 3);
}


// Four source seasons, oldest first, each a player file the test writes.
struct SourceSeasons {
  std::array<fs::path, 4> folders;
  int firstYear;
  // The next free record number of each folder, from 1. Records are filled in without gaps in the
  // order the test puts them, so their numbers say nothing about the league's.
  std::array<std::int16_t, 4> next{1, 1, 1, 1};
  SourceSeasons(const fs::path& root, int first) : firstYear(first) {
    for (int i = 0; i < 4; ++i) {
      folders[static_cast<std::size_t>(i)] = root / ("ZT" + std::to_string(first + i));
      fs::create_directories(folders[static_cast<std::size_t>(i)]);
    }
  }
  // `r` as a record of `year`, on a league team unless it says otherwise.
  void Put(int year, PlayerRecord r) {
    // The year picks the folder, so it must lie within the four years from `firstYear`; another
    // year would index outside the array. The record also takes that year, whatever it held
    // before.
    const auto i = static_cast<std::size_t>(year - firstYear);
    r.StatYear = static_cast<std::int16_t>(year);
    r.PlayerRecordNumber = next[i]++;
    WritePlayerRecordTo(folders[i] / kPlayerFileName, r);
  }
};

// The tests of the builder follow one figure, the home runs against right-handers. It is set on
// the split line because the builder makes the combined line from the splits. The field is one
// byte, so the value must stay at 255 or below.
PlayerRecord WithRightHandedHomeRuns(PlayerRecord r, int homeRuns) {
  BlockLine(r.SplitBattingLines, 2, kRealKind).HomeRuns = static_cast<std::uint8_t>(homeRuns);
  return r;
}
int RightHandedHomeRuns(const PlayerRecord& r) { return BlockLine(r.SplitBattingLines, 2, kRealKind).HomeRuns; }

// Here the seasons found are averaged: the sum of weight x figure, divided by the sum of the
// weights. The league's own figures take no part, unlike in the set-up above. A player with no
// match therefore has nothing to be built from, and his figures are emptied instead of kept.
TEST(WhatIfBuilder, AProjectionLeagueWeighsTheLatestSeasonMostAndReportsWhoIsMissing) {
  ProjectionLeague league;
  Program& p = league.p();
  auto* shown = test::RecordReports(p);
  SourceSeasons sources(league.t.root() / "sources", 2020);
  // Found in 2023 and 2022: weights 1 and 0.4.
  PlayerRecord two = WithRightHandedHomeRuns(league.Player(1), 100);
  two.Durability = 80;
  sources.Put(2023, two);
  two = WithRightHandedHomeRuns(two, 50);
  two.Durability = 40;
  sources.Put(2022, two);
  // Found only in 2021: that season's figures.
  sources.Put(2021, WithRightHandedHomeRuns(league.Player(2), 33));
  // Found in all four: 1, 0.4, 0.35 and 0.2625.
  const PlayerRecord all = league.Player(3);
  sources.Put(2023, WithRightHandedHomeRuns(all, 100));
  for (int year : {2022, 2021, 2020}) sources.Put(year, WithRightHandedHomeRuns(all, 0));
  // On the pool in the sources: never a match, so he is reported.
  PlayerRecord pooled = WithRightHandedHomeRuns(league.Player(4), 40);
  // Both the record and the name exist in the newest season. The pool number alone keeps them from
  // matching, and his 40 home runs must not show up in the league.
  pooled.PlayerTeamNumber = 99;
  sources.Put(2023, pooled);
  // Two league players of one name and hands take the same records.
  PlayerRecord twin = league.Player(30);
  // Player 30 belongs to the other team, so the same source records must serve two league players;
  // using them for one must not take them away from the other.
  twin.FirstName = league.Player(1).FirstName;
  twin.LastName = league.Player(1).LastName;
  twin.Bats = league.Player(1).Bats;
  twin.Throws = league.Player(1).Throws;
  league.Put(twin);
  LoadLeagueRules(p);
  // Values that differ from those a built league gets, so that the 162 and the 0 checked at the
  // end can only come from the builder.
  p.rules->LeagueRules.SeasonLength = 60;
  p.rules->LeagueRules.UseDailyLineups = 1;
  SaveLeagueRules(p);

  const WhatIfBuildResult r = BuildWhatIfOrProjection(p, sources.folders, 2024, ProjectionSeasonCases{});
  ASSERT_TRUE(r.built);

  const PlayerRecord first = league.Player(1);
  EXPECT_EQ(RightHandedHomeRuns(first), 86);  // (100 + 20) / 1.4
  EXPECT_EQ(first.Durability, 69);            // (80 + 16) / 1.4
  // The combined line must agree with the new splits: the left-handers' home runs plus the 86 just
  // checked.
  EXPECT_EQ(first.CombinedBattingLine.HomeRuns, BlockLine(first.SplitBattingLines, 1, kRealKind).HomeRuns + 86);
  EXPECT_EQ(first.PitcherTypeMarker, 0);
  EXPECT_EQ(RightHandedHomeRuns(league.Player(30)), 86);
  EXPECT_EQ(RightHandedHomeRuns(league.Player(2)), 33);
  EXPECT_EQ(RightHandedHomeRuns(league.Player(3)), 50);  // 100 / 2.0125
  const PlayerRecord missing = league.Player(4);
  // Zero, neither the 40 of his pooled record nor what the league held before.
  EXPECT_EQ(RightHandedHomeRuns(missing), 0);
  EXPECT_EQ(missing.CombinedBattingLine.AtBats, 0);
  EXPECT_EQ(missing.FieldingRange[0], 0);
  EXPECT_EQ(Trim(missing.LastName), Trim(league.Player(4).LastName));  // names and team kept
  ASSERT_EQ(shown->presented.size(), 1u);
  const auto lines = test::ReportTextLines(shown->presented[0].text);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Possible Missing Players or Name Changes!");
  EXPECT_EQ(lines[1], "");
  // Names in the report have no blank after the comma. The next check is the reverse: a player who
  // was found must not be listed.
  EXPECT_NE(std::find(lines.begin(), lines.end(), Trim(missing.LastName) + "," + Trim(missing.FirstName)), lines.end());
  EXPECT_EQ(std::find(lines.begin(), lines.end(), Trim(first.LastName) + "," + Trim(first.FirstName)), lines.end());
  LoadLeagueRules(p);
  EXPECT_EQ(p.rules->LeagueRules.SeasonLength, 162);
  EXPECT_EQ(p.rules->LeagueRules.UseDailyLineups, 0);
  EXPECT_EQ(p.rules->LeagueRules.UseTransactionDates, 0);
}

// The weights give an average season, and a playing-time factor then shrinks it: 0.3 of the
// averaged games plus 0.7 of the games in the short season, over the averaged games. The short
// season is thus used twice, once as a weight and once as a sign of how much the player will play.
TEST(WhatIfBuilder, AWhatIfLeagueTiesWeightAndPlayingTimeToTheShortSeason) {
  ProjectionLeague league;
  Program& p = league.p();
  test::RecordReports(p);
  // The league copied into a folder whose name ends with "WHAT-IF".
  const fs::path whatIf = league.t.root() / "ZT2020-WHAT-IF";
  fs::create_directories(whatIf);
  for (const auto& e : fs::directory_iterator(league.t.league()))
    if (e.is_regular_file()) fs::copy_file(e.path(), whatIf / e.path().filename());
  // The builder judges the kind of league by the folder's name, and Player reads from the active
  // folder, so both now work on the copy.
  p.folders.ActiveLeagueFolder = whatIf;
  ASSERT_TRUE(IsWhatIfLeague(whatIf));
  SourceSeasons sources(league.t.root() / "sources", 2017);
  auto games = [](PlayerRecord r, int played, int homeRuns) {
    r.BattingExtrasByKind[0].GamesPlayed = static_cast<std::int16_t>(played);
    // No games pitched in any of these seasons, so the games batted are the playing time that is
    // measured.
    r.PitchingTotals[0].GamesPitched = 0;
    return WithRightHandedHomeRuns(r, homeRuns);
  };
  // A regular: 2020 weighs 120 / 162, 2019 then 1 (the sum is below 1); playing time
  // (0.3 x 112 + 0.7 x 60) / 112.
  sources.Put(2020, games(league.Player(1), 60, 10));
  // The weights are 0.741 and 1. Games come to (60 x 0.741 + 150) / 1.741 = 111.7, taken as 112 in
  // the factor: (33.6 + 42) / 112 = 0.675. Home runs come to (10 x 0.741 + 40) / 1.741 = 27.23
  // before that factor.
  sources.Put(2019, games(league.Player(1), 150, 40));
  // Five games in 2020: the playing time also takes the factor 0.7.
  sources.Put(2020, games(league.Player(2), 5, 0));
  // Games come to (5 x 0.741 + 100) / 1.741 = 59.6, taken as 60. The factor is (18 + 3.5) / 60 =
  // 0.358, and times 0.7 it is 0.2508.
  sources.Put(2019, games(league.Player(2), 100, 30));
  // No games in 2020: that season weighs nothing.
  sources.Put(2020, games(league.Player(3), 0, 90));
  // If the season without games had any weight, its 90 home runs would pull the result above the
  // 30 expected from 2019 alone.
  sources.Put(2019, games(league.Player(3), 100, 30));

  ASSERT_TRUE(BuildWhatIfOrProjection(p, sources.folders, 2021, ProjectionSeasonCases{}).built);

  EXPECT_EQ(RightHandedHomeRuns(league.Player(1)), 18);  // 27.23 x 0.675
  EXPECT_EQ(RightHandedHomeRuns(league.Player(2)), 4);   // 17.23 x 0.2508
  EXPECT_EQ(RightHandedHomeRuns(league.Player(3)), 30);
  EXPECT_EQ(league.Player(1).BattingExtrasByKind[0].GamesPlayed, 75);  // 111.7 x 0.675
}

TEST(WhatIfBuilder, TheCasesFileReplacesTheRowsItNames) {
  // An empty text is the same as no file: the built-in cases stand.
  const ProjectionSeasonCases defaults = ParseProjectionSeasonCases("");
  EXPECT_EQ(defaults.shortSeasonYear, 2020);
  EXPECT_EQ(defaults.shortSeasonFolderSuffix, "-WHAT-IF");
  // The rows end in two different ways, one of them with a carriage return. "Leigh" must come out
  // without it, or the corrected name would match nobody.
  const ProjectionSeasonCases c = ParseProjectionSeasonCases(
      "# a comment\nShortSeason,1981,107,-SHORT\nNameCorrection,Ann Lee,Leigh\r\nReducedWeight,Bo Kay\n");
  EXPECT_EQ(c.shortSeasonYear, 1981);
  EXPECT_EQ(c.shortSeasonGames, 107);
  // No row names this year, so it keeps its built-in value beside the replaced ones.
  EXPECT_EQ(c.reducedProjectionYear, 2020);
  ASSERT_EQ(c.nameCorrections.size(), 1u);
  EXPECT_EQ(c.nameCorrections[0].second, "Leigh");
  ASSERT_EQ(c.reducedWeightNames.size(), 1u);
  test::TestProgram t;
  const auto folders = DefaultSourceSeasonFolders(t.p(), 2022, c);
  EXPECT_EQ(folders[0].filename(), "ZT2018");
  EXPECT_EQ(folders[3].filename(), "ZT2021");
  // With the built-in cases, 2020 is the short season, so its folder carries the suffix. In the
  // check before, 1981 was the short season and 2021 stays plain.
  EXPECT_EQ(DefaultSourceSeasonFolders(t.p(), 2021, defaults)[3].filename(), "ZT2020-WHAT-IF");
}

// The stretched count is Int(count x factor + 0.5), held at the largest value its field can take.
// The combined line is added up afterwards from the stretched splits, so it always agrees with
// them, even where stretching the total would give another number.
TEST(ShortSeason, EachCountIsStretchedOnItsOwnAndTheCombinedLinesAreTheirSums) {
  PlayerRecord r;
  BlockLine(r.SplitBattingLines, 1, kRealKind).BaseHits = 1;
  BlockLine(r.SplitBattingLines, 2, kRealKind).BaseHits = 1;
  BlockLine(r.SplitBattingLines, 2, kRealKind).HomeRuns = 10;
  BlockLine(r.SplitBattingLines, 2, kRealKind).Doubles = 100;
  r.PitchingTotals[0].OutsPitched = 20000;
  r.PassedBalls[0] = 4;
  r.PassedBalls[1] = 4;  // replay figures are not stretched
  // The return value is the number of counts held at a limit: 100 x 2.7 = 270 doubles in a byte
  // and 20000 x 2.7 = 54000 outs in a signed 16-bit field.
  EXPECT_EQ(StretchPlayer(r, 2.7), 2);  // the doubles and the outs stop at their limits
  EXPECT_EQ(BlockLine(r.SplitBattingLines, 1, kRealKind).BaseHits, 3);
  EXPECT_EQ(r.CombinedBattingLine.BaseHits, 6);  // 3 + 3, where 2 x 2.7 would give 5
  EXPECT_EQ(BlockLine(r.SplitBattingLines, 2, kRealKind).HomeRuns, 27);
  EXPECT_EQ(BlockLine(r.SplitBattingLines, 2, kRealKind).Doubles, 255);
  EXPECT_EQ(r.PitchingTotals[0].OutsPitched, 32767);
  // 4 x 2.7 = 10.8 goes up to 11 for the real figures, while the replay figure beside it stays at
  // 4.
  EXPECT_EQ(r.PassedBalls[0], 11);
  EXPECT_EQ(r.PassedBalls[1], 4);
  PlayerRecord s;
  BlockLine(s.SplitBattingLines, 2, kRealKind).HomeRuns = 10;
  // The factor is 2.793, which gives 27.93 and so 28. A factor cut to 2.7 would give 27.
  StretchPlayer(s, 162.0 / 58);
  EXPECT_EQ(BlockLine(s.SplitBattingLines, 2, kRealKind).HomeRuns, 28);
}

TEST(ShortSeason, TeamsStretchTheirRecordsAndOneWithoutGamesIsLeftAndReported) {
  ProjectionLeague league;
  Program& p = league.p();
  auto* shown = test::RecordReports(p);
  auto record = [&](int team, int wins, int losses) {
    TeamRecord t = ReadTeamRecord(p, team);
    t.RealWins = static_cast<std::int16_t>(wins);
    t.RealLosses = static_cast<std::int16_t>(losses);
    WriteTeamRecord(p, team, t);
  };
  // 60 games make the factor 162 / 60 = 2.7. The losses follow as Int(34 x 2.7 + 0.5) = 92, and 70
  // + 92 is a full season.
  record(1, 26, 34);
  // Without games there is nothing to divide 162 by, so no factor exists for this team or its
  // players.
  record(2, 0, 0);
  PlayerRecord pooled = league.Player(40);
  // The pool has no record of wins and losses to take a factor from; its players are stretched by
  // a fixed 2.7.
  pooled.PlayerTeamNumber = 99;
  BlockLine(pooled.SplitBattingLines, 2, kRealKind).HomeRuns = 10;
  league.Put(pooled);
  PlayerRecord regular = league.Player(1);
  BlockLine(regular.SplitBattingLines, 2, kRealKind).HomeRuns = 10;
  league.Put(regular);
  // A player of team 2, read before the run for comparison.
  const PlayerRecord idle = league.Player(30);
  // The records were written straight to the file, so the directory in memory still has the old
  // wins and losses until it is loaded again.
  LoadTeamDirectory(p);
  league.t.prompts().ExpectMessage("Create 162 Game Set?", PromptAnswer::Yes);
  league.t.prompts().ExpectMessage("162 done!");

  RunExtrapolateShortSeason(p);

  EXPECT_TRUE(league.t.prompts().Failures().empty());
  EXPECT_EQ(ReadTeamRecord(p, 1).RealWins, 70);  // Int(26 x 2.7 + 0.5)
  EXPECT_EQ(ReadTeamRecord(p, 1).RealLosses, 92);
  EXPECT_EQ(ReadTeamRecord(p, 2).RealWins + ReadTeamRecord(p, 2).RealLosses, 0);
  EXPECT_EQ(RightHandedHomeRuns(league.Player(1)), 27);
  EXPECT_EQ(RightHandedHomeRuns(league.Player(40)), 27);  // the pool at 2.7
  // The players of the team without games keep their real batting and pitching lines
  // (the team load derives their runs as it does for any team).
  auto counts = [](PlayerRecord r) {
    // A chosen set of counts and not the whole record, because the team load may change the runs
    // even where nothing is stretched.
    std::vector<long long> out;
    for (int split = 1; split <= 2; ++split) {
      const StatLine& b = BlockLine(r.SplitBattingLines, split, kRealKind);
      const StatLine& q = BlockLine(r.SplitPitchingLines, split, kRealKind);
      out.insert(out.end(), {b.AtBats, b.BaseHits, b.HomeRuns, b.Strikeouts, q.AtBats, q.BaseHits, q.Strikeouts});
    }
    out.push_back(r.PitchingTotals[0].OutsPitched);
    out.push_back(r.BattingExtrasByKind[0].GamesPlayed);
    return out;
  };
  EXPECT_EQ(counts(league.Player(30)), counts(idle));
  ASSERT_EQ(shown->presented.size(), 1u);
  const auto lines = test::ReportTextLines(shown->presented[0].text);
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "Town2 has no real games: the team and its players are left as they were"),
            lines.end());
  LoadLeagueRules(p);
  EXPECT_EQ(p.rules->LeagueRules.SeasonLength, 162);
  EXPECT_EQ(p.rules->LeagueRules.UseTransactionDates, 0);
}

// Checks each player against the formula written out a second time here, so the tool's result is
// not compared with itself.
TEST(ShortSeason, AnImportedShortSeasonStopsItsCountsAtTheirLimitsAndRunsOnce) {
  if (!test::PublicDataSetsPresent()) GTEST_SKIP() << "no public data sets";
  test::TestProgram t;
  Program& p = t.p();
  auto* shown = test::RecordReports(p);
  // The Union Association of 1884, its clubs of a few weeks among them. None of its
  // players' counts passes a byte when stretched, so its champion's season is cut
  // short after five games (4-1): its regulars' counts then pass their fields.
  const SeasonImportResult built = test::ImportPublicSeason(p, {"UnionAssociation", "Union Association", "UA", 4, 1884});
  ASSERT_TRUE(built.ok) << built.problem;
  LoadTeamDirectory(p);
  int longest = 0;
  for (int team = 1; team <= 80; ++team) {
    const TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(team)];
    if (r.TeamInUse == 1 && (!longest || r.RealWins > p.directory->TeamTable[static_cast<std::size_t>(longest)].RealWins))
      longest = team;
  }
  // Team 1 must not be the one cut short: its games tell the tool whether the league has been
  // stretched already, which the second run at the end depends on.
  ASSERT_GT(longest, 1);
  TeamRecord cut = ReadTeamRecord(p, longest);
  // Five games make the factor 162 / 5 = 32.4. Eight doubles already give 259.2, beyond the 255 a
  // byte can hold, while 4-1 becomes 130-32.
  cut.RealWins = 4;
  cut.RealLosses = 1;
  WriteTeamRecord(p, longest, cut);
  LoadTeamDirectory(p);
  LoadLeagueRules(p);
  const auto before = ReadPlayerFileTable(p.LeagueFile(kPlayerFileName));
  // Indexed by team number, so place 0 stays unused. The copies are taken before the run because
  // the directory is loaded again after it, and the old wins and losses are needed for the
  // expected factors.
  std::vector<TeamRecord> teams(81);
  int shortest = 0;
  for (int team = 1; team <= 80; ++team) {
    teams[static_cast<std::size_t>(team)] = p.directory->TeamTable[static_cast<std::size_t>(team)];
    const TeamRecord& r = teams[static_cast<std::size_t>(team)];
    // A team without games cannot be the shortest season: the check at the end divides by its
    // games.
    if (r.TeamInUse != 1 || r.RealWins + r.RealLosses == 0) continue;
    if (!shortest || r.RealWins + r.RealLosses < teams[static_cast<std::size_t>(shortest)].RealWins +
                                                     teams[static_cast<std::size_t>(shortest)].RealLosses)
      shortest = team;
  }
  ASSERT_GT(shortest, 0);
  t.prompts().ExpectMessage("Create 162 Game Set?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("162 done!");
  RunExtrapolateShortSeason(p);
  EXPECT_TRUE(t.prompts().Failures().empty());

  const auto after = ReadPlayerFileTable(p.LeagueFile(kPlayerFileName));
  ASSERT_EQ(after.count, before.count);
  int limited = 0;
  for (std::int64_t n = 1; n <= after.count; ++n) {
    const PlayerRecord& was = before.records[static_cast<std::size_t>(n)];
    const PlayerRecord& now = after.records[static_cast<std::size_t>(n)];
    const int team = was.PlayerTeamNumber;
    // The factor for players whose number is not a team's; it is replaced below for those on teams
    // 1 to 80.
    double factor = 2.7;
    if (team >= 1 && team <= 80) {
      const TeamRecord& r = teams[static_cast<std::size_t>(team)];
      factor = 162.0 / (r.RealWins + r.RealLosses);
    }
    // Rounds first and caps second: 8 x 32.4 + 0.5 gives 259, and the field then holds 255.
    const auto expect = [&](long long v, long long top) { return std::min(IntFloor(v * factor + 0.5), top); };
    for (int split = 1; split <= 2; ++split) {
      const StatLine& a = BlockLine(was.SplitBattingLines, split, kRealKind);
      const StatLine& b = BlockLine(now.SplitBattingLines, split, kRealKind);
      EXPECT_EQ(b.AtBats, expect(a.AtBats, 32767)) << n;
      EXPECT_EQ(b.Doubles, expect(a.Doubles, 255)) << n;
      // Counts the cases beyond the limit, so that the test fails if the season never reaches it
      // and the cap went untested.
      if (IntFloor(a.Doubles * factor + 0.5) > 255) ++limited;
    }
    EXPECT_EQ(now.BattingExtrasByKind[0].BatterRuns, expect(was.BattingExtrasByKind[0].BatterRuns, 255)) << n;
    if (IntFloor(was.BattingExtrasByKind[0].BatterRuns * factor + 0.5) > 255) ++limited;
    EXPECT_EQ(now.PitchingTotals[0].GamesPitched, expect(was.PitchingTotals[0].GamesPitched, 255)) << n;
    EXPECT_EQ(now.CombinedBattingLine.AtBats, BlockLine(now.SplitBattingLines, 1, kRealKind).AtBats +
                                                  BlockLine(now.SplitBattingLines, 2, kRealKind).AtBats);
    // Index 1 holds the replay figures, which the stretch must leave alone.
    EXPECT_EQ(now.BattingExtrasByKind[1].GamesPlayed, was.BattingExtrasByKind[1].GamesPlayed);
  }
  EXPECT_GT(limited, 0) << "the season should hold counts beyond a byte once stretched";
  ASSERT_EQ(shown->presented.size(), 1u);
  EXPECT_NE(shown->presented[0].text.find("counts kept at their field's limit"), std::string::npos);
  LoadTeamDirectory(p);
  const TeamRecord& stretched = p.directory->TeamTable[static_cast<std::size_t>(shortest)];
  const TeamRecord& was = teams[static_cast<std::size_t>(shortest)];
  EXPECT_EQ(stretched.RealWins, IntFloor(was.RealWins * 162.0 / (was.RealWins + was.RealLosses) + 0.5));
  EXPECT_EQ(stretched.RealWins + stretched.RealLosses, 162);

  // Team 1 now shows 162 games: a second run refuses and changes nothing.
  const test::Folder done = test::Snapshot(p.folders.ActiveLeagueFolder);
  t.prompts().ExpectMessage("already updated!");
  RunExtrapolateShortSeason(p);
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_EQ(test::Snapshot(p.folders.ActiveLeagueFolder), done);
}


// The rows with power show the room for bunts: outs, less 5 for each double and 10 for each home
// run. In the first row that is 290 - 100 - 150 = 40, in the second 42 - 5 = 37, in the fourth 60
// - 50 - 100, below zero and so no bunts. A batter takes 0.025 of the room and a pitcher at bat
// 0.15, rounded to the nearest.
TEST(SacrificeEstimates, FliesFollowTheHitsAndBuntsTheOutsLeft) {
  struct Case {
    int atBats, hits, doubles, homeRuns, gamesPitched;
    int flies, bunts;
  } cases[] = {
      {400, 110, 20, 15, 0, 3, 1},  // 3.25; (290 - 150 - 100) x 0.025
      {50, 8, 1, 0, 30, 0, 6},      // a pitcher batting: 37 x 0.15 = 5.55
      {50, 8, 1, 0, 1, 0, 1},       // the same line of a non-pitcher: 0.925
      {100, 40, 10, 10, 0, 2, 0},   // power leaves no room for bunts
      {0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    PlayerRecord r;
    r.PitchingTotals[0].GamesPitched = static_cast<std::uint8_t>(c.gamesPitched);
    // The same line goes in as batting and as pitching. The flies come out alike for both; the
    // bunts do not, since those allowed have a rate of their own, tested after the loop.
    for (StatBlock* block : {&r.SplitBattingLines, &r.SplitPitchingLines}) {
      StatLine& line = BlockLine(*block, 2, kRealKind);
      line.AtBats = static_cast<std::int16_t>(c.atBats);
      line.BaseHits = static_cast<std::int16_t>(c.hits);
      line.Doubles = static_cast<std::uint8_t>(c.doubles);
      line.HomeRuns = static_cast<std::uint8_t>(c.homeRuns);
      BlockLine(*block, 1, kRealKind).SacrificeHits = 9;  // replaced whatever it was
    }
    EstimateSacrifices(r);
    SCOPED_TRACE(c.atBats);
    EXPECT_EQ(BlockLine(r.SplitBattingLines, 2, kRealKind).SacrificeFlies, c.flies);
    EXPECT_EQ(BlockLine(r.SplitBattingLines, 2, kRealKind).SacrificeHits, c.bunts);
    EXPECT_EQ(BlockLine(r.SplitBattingLines, 1, kRealKind).SacrificeHits, 0);
    EXPECT_EQ(BlockLine(r.SplitPitchingLines, 2, kRealKind).SacrificeFlies, c.flies);
    // Split 1 has no at-bats and ends at 0, so the combined figure equals that of split 2.
    EXPECT_EQ(r.CombinedBattingLine.SacrificeHits, c.bunts);
    EXPECT_EQ(r.CombinedPitchingLine.SacrificeFlies, c.flies);
  }
  // Allowed bunts take 0.04 of the room: 40 x 0.04 = 1.6.
  PlayerRecord q;
  // A reference into the record, so it shows the estimate once EstimateSacrifices has changed `q`
  // in place.
  StatLine& allowed = BlockLine(q.SplitPitchingLines, 1, kRealKind);
  allowed.AtBats = 400;
  allowed.BaseHits = 110;
  allowed.Doubles = 20;
  allowed.HomeRuns = 15;
  EstimateSacrifices(q);
  EXPECT_EQ(allowed.SacrificeHits, 2);
  EXPECT_EQ(q.CombinedPitchingLine.SacrificeHits, 2);
}

// Three tools run one after another on one imported season, each starting from what the last one
// wrote. The first moves the teams' year but not the players'; the second then sets both, the
// players one year behind the teams.
TEST(ProjectionYearSteps, AnImportedSeasonMovesOnAndThenTakesTheEditionYear) {
  if (!test::PublicDataSetsPresent()) GTEST_SKIP() << "no public data sets";
  test::TestProgram t;
  Program& p = t.p();
  const SeasonImportResult built = test::ImportPublicSeason(p, {"AmericanAssociation", "American Association", "AA", 3, 1882});
  ASSERT_TRUE(built.ok) << built.problem;
  LoadTeamDirectory(p);
  const auto before = ReadPlayerFileTable(p.LeagueFile(kPlayerFileName));
  std::vector<int> inUse;
  for (int team = 1; team <= 80; ++team)
    if (p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse == 1) inUse.push_back(team);
  ASSERT_FALSE(inUse.empty());
  PlayerRecord marked = before.records[1];
  // Three values that differ from those the first step sets (0, 1 and 99), so that each reset can
  // be seen.
  marked.DraftRound = 3;
  marked.AvailableFromMonth = 6;
  marked.OriginalTeamMarker = 0;
  WritePlayerRecord(p, marked);

  t.prompts().ExpectMessage("DONE!");
  RunProjectionFirstStep(p);
  LoadTeamDirectory(p);
  for (int team : inUse) EXPECT_EQ(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamSeasonYear, 1883);
  const auto stepped = ReadPlayerFileTable(p.LeagueFile(kPlayerFileName));
  EXPECT_EQ(stepped.records[1].DraftRound, 0);
  EXPECT_EQ(stepped.records[1].AvailableFromMonth, 1);
  EXPECT_EQ(stepped.records[1].OriginalTeamMarker, 99);
  for (std::int64_t n = 1; n <= before.count; ++n) {
    // The statistics still belong to the season played: the teams now say 1883 and the players
    // keep 1882, with their at-bats untouched.
    EXPECT_EQ(stepped.records[static_cast<std::size_t>(n)].StatYear, 1882);
    EXPECT_EQ(stepped.records[static_cast<std::size_t>(n)].CombinedBattingLine.AtBats,
              before.records[static_cast<std::size_t>(n)].CombinedBattingLine.AtBats);
  }

  t.prompts().ExpectMessage("Correct Years? Projection Year= 2024", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Complete!");
  RunCorrectPlayerYearAndLeague(p);
  EXPECT_TRUE(t.prompts().Failures().empty());
  LoadTeamDirectory(p);
  for (int team : inUse) EXPECT_EQ(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamSeasonYear, 2024);
  const auto corrected = ReadPlayerFileTable(p.LeagueFile(kPlayerFileName));
  // The year before the projection, because a player's figures come from the season already
  // played.
  for (std::int64_t n = 1; n <= corrected.count; ++n)
    EXPECT_EQ(corrected.records[static_cast<std::size_t>(n)].StatYear, 2023) << n;

  // The sacrifice estimates over the same season: the combined lines are the splits' sums.
  t.prompts().ExpectMessage("Create SF and SH Stats?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("DONE!");
  RunCreateSacrificeStats(p);
  EXPECT_TRUE(t.prompts().Failures().empty());
  const auto estimated = ReadPlayerFileTable(p.LeagueFile(kPlayerFileName));
  int flies = 0;
  for (std::int64_t n = 1; n <= estimated.count; ++n) {
    const PlayerRecord& r = estimated.records[static_cast<std::size_t>(n)];
    PlayerRecord expected = corrected.records[static_cast<std::size_t>(n)];
    // The same estimate on the record as it was before the run. Comparing the encoded bytes then
    // shows that the tool changed nothing else in the record.
    EstimateSacrifices(expected);
    EXPECT_EQ(r.CombinedBattingLine.SacrificeHits, BlockLine(r.SplitBattingLines, 1, kRealKind).SacrificeHits +
                                                       BlockLine(r.SplitBattingLines, 2, kRealKind).SacrificeHits);
    EXPECT_EQ(EncodePlayerRecord(r), EncodePlayerRecord(expected)) << n;
    flies += r.CombinedBattingLine.SacrificeFlies;
  }
  // Estimates of zero throughout would pass the comparison above, so some flies must appear.
  EXPECT_GT(flies, 0);
}

TEST(ProjectionYearSteps, TheInningsFillIsForANamedPlayerOfAProjectionLeagueOnly) {
  ProjectionLeague league;
  Program& p = league.p();
  const fs::path plain = league.t.league();
  const fs::path folder = league.t.root() / "ZT2020Projection";
  fs::create_directories(folder);
  for (const auto& e : fs::directory_iterator(plain))
    if (e.is_regular_file()) fs::copy_file(e.path(), folder / e.path().filename());
  // The kind of league is told by the folder's name, so the same files count as a projection
  // league here and not in the folder they came from.
  p.folders.ActiveLeagueFolder = folder;
  ASSERT_TRUE(IsProjectionLeague(folder));
  EXPECT_FALSE(IsProjectionLeague(plain));
  // Two free agents (no team load touches them), one of the listed name.
  PlayerRecord r = ReadPlayerRecord(p, 2);
  const std::string name = Trim(r.LastName);
  // Records 51 and 52 come after the 50 players of the fixture and replace none of them.
  r.PlayerRecordNumber = 51;
  r.PlayerTeamNumber = 99;
  r.RealInningsAtPosition.fill(0);
  // Positions count from 1 and the innings from 0: the games at position 3 belong to the innings
  // at index 2, those at position 4 to index 3.
  r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 3))].GamesAtPosition = 12;
  r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 4))].GamesAtPosition = 20;
  // With 20 games there, a fill would give 180. The 50 shows that innings already present are not
  // replaced.
  r.RealInningsAtPosition[3] = 50;  // second base keeps what it has
  WritePlayerRecord(p, r);
  PlayerRecord other = r;
  other.PlayerRecordNumber = 52;
  // One letter more than the listed name, so this player checks that the whole name must agree and
  // not just its beginning.
  other.LastName = name + "x";
  WritePlayerRecord(p, other);
  const std::string row = "InningsFill," + name + "\n";
  // The cases file is read from the program's folder, not the league's, so it is written there
  // before the tool runs.
  WriteWholeFile(p.ProgramFile(kProjectionSeasonCasesFile), Bytes(row.begin(), row.end()));
  CorrectProjectionYears(p, 2020);
  const PlayerRecord filled = ReadPlayerRecord(p, 51);
  EXPECT_EQ(filled.StatYear, 2019);
  EXPECT_EQ(filled.RealInningsAtPosition[2], 108);  // 9 x 12 at first base
  EXPECT_EQ(filled.RealInningsAtPosition[3], 50);
  EXPECT_EQ(ReadPlayerRecord(p, 52).RealInningsAtPosition[2], 0);
  // After 2020 nothing is filled.
  WritePlayerRecord(p, r);
  // The record was put back with no innings at first base; otherwise the 108 of the first run
  // would still be there and hide whether a fill took place.
  CorrectProjectionYears(p, 2022);
  EXPECT_EQ(ReadPlayerRecord(p, 51).StatYear, 2021);
  EXPECT_EQ(ReadPlayerRecord(p, 51).RealInningsAtPosition[2], 0);
}


// The name ends at the first mark or backslash. A star means left-handed in both lists; a number
// sign means a switch-hitter among batters and is passed over for pitchers, who are then
// right-handed. Without a mark the hand is right. The column title "Name" gives an empty name,
// which tells the heading from a player.
TEST(SpringTraining, NamesCarryTheHandAndCodesTakeTheLeaguesSpelling) {
  struct Case {
    const char* field;
    bool pitchers;
    const char* name;
    char hand;
  } cases[] = {
      {"Ann Lee*\\leean01", false, "Ann Lee", 'L'}, {"Bo Kay#\\kaybo01", false, "Bo Kay", 'S'},
      {"Cy Dee\\deecy01", false, "Cy Dee", 'R'},    {"Di Eck#\\eckdi01", true, "Di Eck", 'R'},
      {"Ed Fox#*", false, "Ed Fox", 'L'},           {"Name", false, "", 'R'},
  };
  for (const Case& c : cases) {
    std::string name;
    // Starts as a blank, which is no valid hand, so a case that left it unset would fail.
    char hand = ' ';
    ReadSpringName(c.field, c.pitchers, name, hand);
    EXPECT_EQ(name, c.name) << c.field;
    EXPECT_EQ(hand, c.hand) << c.field;
  }
  EXPECT_EQ(TranslateSpringCode("LAD"), "LAN");
  EXPECT_EQ(TranslateSpringCode("AZ"), "ARI");
  EXPECT_EQ(TranslateSpringCode("xNYY"), "NYA");  // the last three characters
  // A code without a translation comes back as it is, which is how the fixture's own team codes
  // get through.
  EXPECT_EQ(TranslateSpringCode("T1"), "T1");
}

// The two lists of a season, row by row (the header first), as the site exports them.
struct SpringLists {
  fs::path folder;
  // The headings stop before the last fields of the rows: pitchers have 35 fields and 11 titles.
  // The figures are therefore placed by their position in the row.
  std::vector<std::string> batters{"Rk,Name,Age,Tm,G,PA,R,AB"};
  std::vector<std::string> pitchers{"Rk,Name,Age,Tm,W,L,ERA,G,GS,GF,IP"};
  explicit SpringLists(fs::path f) : folder(std::move(f)) { fs::create_directories(folder); }
  // Field numbers count from 1, as in the lists. Fields not named hold "0", so a row always has
  // its full number of commas and a later field cannot slip to the left.
  static std::string Row(int fields, const std::vector<std::pair<int, std::string>>& set) {
    std::vector<std::string> items(static_cast<std::size_t>(fields), "0");
    for (const auto& [n, text] : set) items[static_cast<std::size_t>(n - 1)] = text;
    std::string row;
    for (const std::string& item : items) row += (row.empty() ? "" : ",") + item;
    return row;
  }
  void Batter(const std::string& name, int age, const std::string& team, int atBats) {
    // The batter's name is in quotes and the pitcher's below is not, so the tests cover both
    // forms. The part after the backslash is an identifier that is not part of the name.
    batters.push_back(Row(31, {{2, "\"" + name + "\\id01\""}, {3, std::to_string(age)}, {4, team}, {8, std::to_string(atBats)}}));
  }
  void Pitcher(const std::string& name, int age, const std::string& team, int first, int second) {
    pitchers.push_back(Row(35, {{2, name + "\\id02"}, {3, std::to_string(age)}, {4, team}, {11, std::to_string(first)},
                                {17, std::to_string(second)}}));
  }
  // Writes both files each time. A list to which no player was added still has its heading row, so
  // the tool finds it but reads no one from it.
  void Write(int year) const {
    for (const auto& [name, rows] : {std::pair{SpringBattersFile(year), &batters}, std::pair{SpringPitchersFile(year), &pitchers}}) {
      std::string text;
      for (const std::string& row : *rows) text += row + "\r\n";
      WriteWholeFile(folder / name, Bytes(text.begin(), text.end()));
    }
  }
};

// Each row of the lists stands for one rule. The minimum of work applies to new players alone: one
// inning is enough to move a pitcher the league has, while an unknown name needs more before a
// record is made.
TEST(SpringTraining, PlayersMoveNewOnesAreCreatedAndTheRestAreReported) {
  ProjectionLeague league;
  Program& p = league.p();
  SpringLists lists(league.t.root() / "lists");
  const fs::path output = league.t.root() / "output";
  const PlayerRecord mover = league.Player(1);
  const PlayerRecord older = league.Player(2);
  const PlayerRecord twoTeams = league.Player(15);
  PlayerRecord pooled = league.Player(40);
  pooled.PlayerTeamNumber = 99;
  league.Put(pooled);
  lists.Batter(FullName(mover), mover.Age, "T2", 40);        // moves to team 2
  lists.Batter(FullName(pooled), pooled.Age, "T1", 20);      // not moved; a second one made
  lists.Batter(FullName(older), older.Age + 4, "T1", 30);    // too far in age: another player
  lists.Batter("Gus Short", 24, "T2", 14);                   // too few at-bats
  lists.Batter("Hal Switch#", 22, "T1", 2);                  // the hand of a pitcher of his name
  lists.Pitcher("Hal Switch*", 22, "T2", 3, 5);              // just enough work
  lists.Pitcher("Ike Idle", 25, "T2", 2, 20);                // too little
  lists.Pitcher(FullName(twoTeams), twoTeams.Age, "T1", 1, 1);
  lists.Pitcher(FullName(twoTeams), twoTeams.Age, "T2", 1, 1);  // the later row wins
  lists.Write(1985);

  const SpringTrainingResult r = AdjustForSpringTraining(p, lists.folder, output);
  ASSERT_TRUE(r.done);

  EXPECT_EQ(league.Player(1).PlayerTeamNumber, 2);
  EXPECT_EQ(league.Player(15).PlayerTeamNumber, 2);
  EXPECT_EQ(league.Player(40).PlayerTeamNumber, 0);  // the finish empties the pool
  EXPECT_EQ(league.Player(2).PlayerTeamNumber, 1);
  // The order shows that new pitchers are made before new batters: the man on both lists comes
  // first although he is the last row among the batters. Their record numbers, 51 to 53, follow
  // this order.
  ASSERT_EQ(r.created, (std::vector<std::string>{"Hal Switch", FullName(pooled), FullName(older)}));
  const PlayerRecord hal = league.Player(51);
  EXPECT_EQ(Trim(hal.FirstName), "Hal");
  EXPECT_EQ(Trim(hal.LastName), "Switch");
  EXPECT_EQ(Trim(hal.ShortName), "Switch");
  // Throws by the star in the pitchers' list and bats by the number sign in the batters' list. His
  // 2 at-bats are too few to create a batter, yet the row still supplies the hand.
  EXPECT_EQ(hal.Throws, 'L');
  EXPECT_EQ(hal.Bats, 'S');
  EXPECT_EQ(hal.PlayerTeamNumber, 2);
  EXPECT_EQ(hal.ListWithPitchers, 1);
  EXPECT_EQ(hal.PlayerRecordNumber, 51);
  EXPECT_EQ(hal.LayoutMarker, 251);
  // The second record made for the pooled player's name. The list gives one hand, so a new batter
  // throws as he bats.
  const PlayerRecord second = league.Player(52);
  EXPECT_EQ(second.PlayerTeamNumber, 1);
  EXPECT_EQ(second.ListWithBatters, 1);
  EXPECT_EQ(second.Throws, second.Bats);
  EXPECT_EQ(league.Player(53).Age, older.Age + 4);
  EXPECT_EQ(PlayerRecordCount(p), 53);
  // The rosters follow the players' teams in record order.
  LoadTeamDirectory(p);
  const auto& one = p.directory->TeamTable[1].RosterPlayerNumbers;
  const auto& two = p.directory->TeamTable[2].RosterPlayerNumbers;
  // Places on the roster count from 1. Player 1 has the lowest number on team 2 after his move and
  // so takes its first place.
  EXPECT_EQ(two[1], 1);
  EXPECT_EQ(std::count(one.begin(), one.end(), 1), 0);
  EXPECT_EQ(std::count(one.begin(), one.end(), 52), 1);
  EXPECT_EQ(std::count(two.begin(), two.end(), 51), 1);
  EXPECT_EQ(std::count(one.begin(), one.end(), 40), 0);
  // The report: a player of no list, in the report's columns.
  const PlayerRecord unlisted = league.Player(3);
  const std::string expected = "Town1           " + Trim(unlisted.LastName) + "," + Trim(unlisted.FirstName);
  // The team takes 16 columns and the name is filled up to 20, so `expected.size() - 16` is the
  // length of the name. A name longer than 20 would make the fill negative.
  const std::string line = expected + std::string(20 - (expected.size() - 16), ' ') + " No Spring Pitching";
  EXPECT_NE(std::find(r.report.begin(), r.report.end(), line), r.report.end()) << line;
  EXPECT_EQ(r.report[0], "Guys that may have been traded, released or other?");
  EXPECT_EQ(r.reportFile, output / "Baseball-Projection-Report.txt");
  EXPECT_TRUE(FileExists(r.reportFile));
  EXPECT_FALSE(FolderExists(output / "Spring-Training-Work"));
}

TEST(SpringTraining, ATeamTheLeagueLacksStopsTheToolBeforeAnythingIsWritten) {
  ProjectionLeague league;
  Program& p = league.p();
  SpringLists lists(league.t.root() / "lists");
  lists.Batter(FullName(league.Player(1)), 28, "T2", 40);
  lists.Pitcher("Ned Nowhere", 30, "ZZZ", 9, 9);
  lists.Write(1985);
  const test::Folder before = test::Snapshot(league.t.league());
  // The number in front is the row in the file with the heading as row 1, so the first pitcher is
  // on row 2.
  league.t.prompts().ExpectMessage(" 2 Ned Nowhere\\id02 PITCHER Missing Team: ZZZ");
  EXPECT_FALSE(AdjustForSpringTraining(p, lists.folder, league.t.root() / "output").done);
  EXPECT_TRUE(league.t.prompts().Failures().empty());
  // The batter's row is valid and would have moved player 1. That the files are the same shows the
  // lists are checked as a whole before any row is carried out.
  EXPECT_EQ(test::Snapshot(league.t.league()), before);
}

// The output folder is the user's choice: where the working copy cannot be made (here a
// file stands where the output folder goes), the tool says why and the program stays on
// the league, which is as it was.
TEST(SpringTraining, AWorkingCopyThatCannotBeMadeStopsTheToolAndLeavesTheLeague) {
  ProjectionLeague league;
  Program& p = league.p();
  SpringLists lists(league.t.root() / "lists");
  lists.Batter(FullName(league.Player(1)), 28, "T2", 40);
  lists.Write(1985);
  const fs::path output = league.t.root() / "output";
  // A plain file where a folder is needed, so the working copy inside it cannot be created.
  WriteWholeFile(output, Bytes{'x'});
  const fs::path leagueFolder = p.folders.ActiveLeagueFolder;
  const test::Folder before = test::Snapshot(league.t.league());
  league.t.prompts().ExpectMessage("could not be copied to " + (output / "Spring-Training-Work").string());
  EXPECT_FALSE(AdjustForSpringTraining(p, lists.folder, output).done);
  EXPECT_TRUE(league.t.prompts().Failures().empty());
  // The tool works on a copy, so a failed run could leave the program pointing at it. Path and
  // files are checked apart, and the read of player 1 below goes through the active folder.
  EXPECT_EQ(p.folders.ActiveLeagueFolder, leagueFolder);
  EXPECT_EQ(test::Snapshot(league.t.league()), before);
  EXPECT_EQ(league.Player(1).PlayerTeamNumber, 1);
}

TEST(SpringTraining, AStoppedRunLeavesTheLeagueWhollyBeforeOrAfter) {
  ProjectionLeague league;
  Program& p = league.p();
  SpringLists lists(league.t.root() / "lists");
  lists.Batter(FullName(league.Player(1)), 28, "T2", 40);
  // One row moves a player and the other creates one, so the stops also fall in a run that makes
  // the player file longer.
  lists.Batter("Ann New", 21, "T1", 40);
  lists.Write(1985);
  int steps = 0;
  test::CheckEveryStop(
      league.t.league(), [&] { AdjustForSpringTraining(p, lists.folder, league.t.root() / "output"); }, &steps, 17, 2);
  EXPECT_GT(steps, 3);
}

// Apart from the builder's other cases, so that its long run of stops shares no test batch
// with the set-up's.
TEST(WhatIfBuildStops, AStoppedBuildLeavesTheLeagueWhollyBeforeOrAfter) {
  ProjectionLeague league;
  Program& p = league.p();
  test::RecordReports(p);
  SourceSeasons sources(league.t.root() / "sources", 2020);
  sources.Put(2023, WithRightHandedHomeRuns(league.Player(1), 20));
  // Used for the one whole run and for the stopped ones, so the report written first is the report
  // each later run would write.
  auto build = [&] { BuildWhatIfOrProjection(p, sources.folders, 2024, ProjectionSeasonCases{}); };
  // The report goes to the league's report file before the commit: the folder starts
  // with the report a whole run writes, so that only the league files can differ.
  const test::Folder before = test::Snapshot(league.t.league());
  // A stop number far beyond the steps of the build, so the run goes through to its end.
  ASSERT_TRUE(test::RunStoppedAt(1 << 30, build));
  const Bytes report = ReadWholeFile(league.t.league() / "VPC.txt");
  ASSERT_FALSE(report.empty());
  // The report was read before this, because putting the folder back also undoes the whole run. It
  // is then added to the restored folder as the one difference from the start.
  test::Restore(league.t.league(), before);
  WriteWholeFile(league.t.league() / "VPC.txt", report);
  int steps = 0;
  test::CheckEveryStop(league.t.league(), build, &steps);
  EXPECT_GT(steps, 3);
}

}  // namespace
}  // namespace bb
