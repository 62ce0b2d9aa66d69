#include "roster/draft/free_agent_pool.h"

#include <cmath>

#include <gtest/gtest.h>

#include "program/rules_state.h"
#include "records/player/player_satellites.h"
#include "roster/draft/draft_fixture.h"
#include "store/corrections/correction_data.h"
#include "support/stop_points.h"
#include "support/test_paths.h"

namespace bb {
namespace {

using test::DraftPlayer;
using test::MakeBatter;
using test::MakePitcher;

class FreeAgentPoolTest : public ::testing::Test, public test::DraftLeague {
 protected:
  void TearDown() override { EXPECT_TRUE(prompts().Failures().empty()); }
  const DraftPoolState& pool() { return p().working->DraftPool; }
};

TEST_F(FreeAgentPoolTest, TeamNumbersDecideWhoIsAFreeAgent) {
  // 1 rostered on a team in use; 2 claims team 3 but no roster holds him; 3 a free
  // agent; 4 deleted; 5 on a team not in use (first of his kind); 6 the same player
  // again on that team; 7 rostered by a team not in use but listed in team 3's roster.
  std::vector<PlayerRecord> players = {DraftPlayer(1, 3, "Able"), DraftPlayer(2, 3, "Baker"), DraftPlayer(3, 99, "Cole"),
                                       DraftPlayer(4, 0, "Dunn"), DraftPlayer(5, 7, "Eads"), DraftPlayer(6, 7, "Eads"),
                                       DraftPlayer(7, 8, "Ford")};
  for (PlayerRecord& r : players) MakeBatter(r, 6, 100, 350, 90);
  Write(players);
  Team(3, true, {1, 7});
  Team(7, false, {5, 6});
  Team(8, false, {});
  LoadAgents(p());
  EXPECT_EQ(pool().LeaguePlayerCount, 7);
  EXPECT_EQ(pool().FreeAgentsLoaded, "Y");
  const int expected[] = {0, 3, 99, 99, 0, 99, 7, 99};
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(InMemory(n).PlayerTeamNumber, expected[n]) << n;
  // Record 7 is on a roster, so he keeps team 8 at first; team 8 is not in use and
  // no twin came before him, so he joins the pool all the same.
  EXPECT_EQ(pool().RosteredPlayerMark[7], 1);
  EXPECT_EQ(pool().RosteredPlayerMark[2], 0);
  // The decisions are made in memory only: the file keeps its team numbers.
  EXPECT_EQ(OnFile(2).PlayerTeamNumber, 3);
  EXPECT_EQ(OnFile(5).PlayerTeamNumber, 7);
}

TEST_F(FreeAgentPoolTest, AnEarlierTwinKeepsAPlayerOfATeamNotInUseOnHisTeam) {
  struct Case {
    const char* name;
    std::function<void(PlayerRecord&)> change;  // applied to the second record
    int secondTeam;
  };
  const std::vector<Case> cases = {
      {"identical", [](PlayerRecord&) {}, 7},
      {"other age", [](PlayerRecord& r) { r.Age = 30; }, 99},
      {"other at-bats", [](PlayerRecord& r) { r.CombinedBattingLine.AtBats = 12; }, 99},
      {"other outs", [](PlayerRecord& r) { r.PitchingTotals[0].OutsPitched = 3; }, 99},
      {"other first name", [](PlayerRecord& r) { r.FirstName = "Jim"; }, 99},
  };
  for (const Case& c : cases) {
    std::vector<PlayerRecord> players = {DraftPlayer(1, 99, "Eads"), DraftPlayer(2, 7, "Eads")};
    MakeBatter(players[0], 6, 100, 350, 90);
    MakeBatter(players[1], 6, 100, 350, 90);
    c.change(players[1]);
    Write(players);
    Team(7, false, {2});
    LoadAgents(p());
    EXPECT_EQ(InMemory(2).PlayerTeamNumber, c.secondTeam) << c.name;
  }
}

TEST_F(FreeAgentPoolTest, RecordsOfTheOlderLayoutTakeTheirTeamFromTheLegacyByteAndAreWrittenBack) {
  PlayerRecord old = DraftPlayer(1, 0, "Gray");
  old.LayoutMarker = 0;
  old.LegacyTeamByte = 99;
  old.PlayerTeamNumber = 1234;
  PlayerRecord current = DraftPlayer(2, 99, "Hale");
  current.LegacyTeamByte = 5;
  Write({old, current});
  LoadAgents(p());
  EXPECT_EQ(InMemory(1).PlayerTeamNumber, 99);
  EXPECT_EQ(OnFile(1).LayoutMarker, 251);
  EXPECT_EQ(OnFile(1).PlayerTeamNumber, 99);
  // A record of the current layout is not written, but its legacy byte follows the team.
  EXPECT_EQ(OnFile(2).LegacyTeamByte, 5);
  EXPECT_EQ(InMemory(2).LegacyTeamByte, 99);
}

TEST_F(FreeAgentPoolTest, RepairsOfParksYearsAndUsageLimits) {
  PlayerRecord r = DraftPlayer(1, 99, "Ives");
  r.StatParkNumber = 1500;
  r.StatYear = 1700;
  MakePitcher(r, 30, 28, 601, 70, 700);
  r.PitchingTotals[0].GamesStarted = 28;
  r.CombinedBattingLine.AtBats = 61;
  Write({r});
  LoadAgents(p());
  const PlayerRecord& m = InMemory(1);
  EXPECT_EQ(m.StatParkNumber, 1);
  EXPECT_EQ(m.StatYear, 2019);
  EXPECT_EQ(m.UsageLimitAtBats, 61);
  EXPECT_EQ(m.UsageLimitGames, 30);
  EXPECT_EQ(m.UsageLimitStarts, 28);
  EXPECT_EQ(m.UsageLimitInnings, 200);
  EXPECT_EQ(m.PlayerRecordNumber, 1);
}

TEST_F(FreeAgentPoolTest, PitchersGetASacrificeBuntRatingOnce) {
  struct Case {
    const char* name;
    int ab, bb, hits, sh, firstBaseGames;
    std::uint8_t stamp;
    int expected;  // BuntSacRating afterwards (100 untouched)
  };
  const Case cases[] = {
      {"few chances", 10, 2, 0, 0, 0, 0, 103},
      {"many chances", 18, 2, 0, 0, 0, 0, 104},
      {"hits well", 18, 2, 4, 0, 0, 0, 105},
      {"one hit", 5, 0, 1, 0, 0, 0, 103},
      {"has bunted", 18, 2, 4, 1, 0, 0, 100},
      {"stamped", 18, 2, 4, 0, 0, 123, 100},
      {"mainly a first baseman", 18, 2, 4, 0, 40, 0, 100},
  };
  for (const Case& c : cases) {
    PlayerRecord r = DraftPlayer(1, 99, "Jax");
    MakePitcher(r, 30, 0, 150, 20, 200);
    r.BuntSacRating = 100;
    r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(c.ab);
    r.CombinedBattingLine.BasesOnBalls = static_cast<std::int16_t>(c.bb);
    r.CombinedBattingLine.BaseHits = static_cast<std::int16_t>(c.hits);
    r.CombinedBattingLine.SacrificeHits = static_cast<std::uint8_t>(c.sh);
    r.FieldingByPosition[FieldingIndex(kRealKind, 3)].GamesAtPosition = static_cast<std::uint8_t>(c.firstBaseGames);
    Write({r});
    PlayerExtraRecord x;
    x.PitcherBuntStamp = c.stamp;
    WriteRecord(p().LeagueFile(kPlayerExtraFileName), 1, kPlayerExtraRecordLength, EncodePlayerExtraRecord(x));
    LoadAgents(p());
    EXPECT_EQ(InMemory(1).BuntSacRating, c.expected) << c.name;
    if (c.expected != 100) { EXPECT_EQ(pool().LeaguePlayerExtraTable[1].PitcherBuntStamp, 123) << c.name; }
  }
}

// A free agent with a combined season and his two part seasons.
std::vector<PlayerRecord> CombinedSeason(int firstNumber) {
  PlayerRecord whole = DraftPlayer(firstNumber, 99, "Kemp");
  whole.StatParkNumber = 1;
  whole.StatLeague = 1;
  MakeBatter(whole, 8, 150, 550, 160);
  whole.BaseRunningRating = 9;
  PlayerRecord part1 = DraftPlayer(firstNumber + 1, 0, "Kemp");
  MakeBatter(part1, 8, 100, 400, 110);
  part1.StatParkNumber = 40;
  part1.StatLeague = 2;
  part1.FieldingRange[7] = 8;
  part1.BaseRunningRating = 6;
  PlayerRecord part2 = DraftPlayer(firstNumber + 2, 0, "Kemp");
  MakeBatter(part2, 7, 50, 150, 50);
  part2.StatParkNumber = 41;
  part2.StatLeague = 1;
  part2.FieldingRange[7] = 5;  // no games in centre: counts as 0
  part2.FieldingRange[6] = 6;
  part2.BaseRunningRating = 3;
  return {whole, part1, part2};
}

TEST_F(FreeAgentPoolTest, ACombinedFreeAgentTakesGameWeightedRatingsAndIsWritten) {
  Write(CombinedSeason(1));
  LoadAgents(p());
  const PlayerRecord& m = InMemory(1);
  EXPECT_EQ(m.StatParkNumber, 40);  // the club season with the most games
  EXPECT_EQ(m.StatLeague, 2);
  EXPECT_EQ(m.FieldingRange[7], 8);  // (100 * 8 + 0 * 5) / 100
  EXPECT_EQ(m.FieldingRange[6], 6);  // (0 + 50 * 6) / 50
  EXPECT_EQ(m.BaseRunningRating, 5);  // Int(0.5 + (100 * 6 + 50 * 3) / 150)
  EXPECT_EQ(m.AvailableFromMonth, 1);
  EXPECT_EQ(m.AvailableToDay, 31);
  EXPECT_EQ(InMemory(3).FieldingRange[7], 0);  // a club season's range where it has no games is cleared
  const PlayerRecord f = OnFile(1);
  EXPECT_EQ(f.StatParkNumber, 40);
  EXPECT_EQ(f.BaseRunningRating, 5);
  EXPECT_EQ(OnFile(3).FieldingRange[7], 5);  // the club seasons' own records are not written
}

TEST_F(FreeAgentPoolTest, LeaguesAbove3000PlayersSkipTheCorrectionsAndTheCombinedStep) {
  for (int size : {3000, 3001}) {
    std::vector<PlayerRecord> players = CombinedSeason(1);
    for (int n = 4; n <= size; ++n) players.push_back(DraftPlayer(n, 0, "Z" + std::to_string(n)));
    Write(players);
    LoadAgents(p());
    EXPECT_EQ(pool().LeaguePlayerCount, size);
    EXPECT_EQ(InMemory(1).StatParkNumber, size <= 3000 ? 40 : 1) << size;
    EXPECT_EQ(InMemory(1).AvailableToMonth, size <= 3000 ? 12 : 0) << size;
  }
}

// The home parks of 2010: the pool's records fixed in memory, the file left as it is,
// and a pool above the corrections' limit left alone.
TEST_F(FreeAgentPoolTest, ThePoolFixesTheHomeParksOfOneSeasonUpToItsLimit) {
  CorrectionTableSet set = EmptyCorrectionTableSet();
  ReadCorrectionTableText(set, "Corrections-Home-Parks-2010.txt",
                          "TestedPark 200\nKey FirstSpaceLast Joe Arm | PlayingTime 362 | Value 12\n");
  SetCorrectionTables(p(), std::move(set));
  for (int size : {3000, 3001}) {
    std::vector<PlayerRecord> players = {DraftPlayer(1, 99, "Arm")};
    MakeBatter(players[0], 6, 100, 350, 90);
    players[0].StatYear = 2010;
    players[0].StatParkNumber = 200;
    players[0].PitchingTotals[0].GamesPitched = 12;
    for (int n = 2; n <= size; ++n) players.push_back(DraftPlayer(n, 0, "Z" + std::to_string(n)));
    Write(players);
    LoadAgents(p());
    EXPECT_EQ(InMemory(1).StatParkNumber, size <= 3000 ? 12 : 200) << size;
    EXPECT_EQ(OnFile(1).StatParkNumber, 200) << size;
  }
}

TEST_F(FreeAgentPoolTest, TheCorrectionTableShipsEmptyAndAppliesItsRows) {
  const Bytes shipped = ReadWholeFile(test::SourceDir() / "data" / kDraftCorrectionsFileName);
  EXPECT_FALSE(shipped.empty());
  EXPECT_TRUE(ReadDraftCorrections(std::string(shipped.begin(), shipped.end())).empty());
  const auto rows = ReadDraftCorrections(
      "# name|season|team 1 city|team 1 season|correction\n"
      "Joe Lind|1985|||delete\n"
      "Joe Moss|1985|Town1|1985|catcher-arm-1\n"
      "Joe Nunn|1985|||clear-pitcher-range\n"
      "Joe Odd|x|||delete\n"
      "Joe Pike|1985|||promote\n");
  ASSERT_EQ(rows.size(), 3u);
  const std::string table = "Joe Lind|1985|||delete\n";
  WriteWholeFile(p().ProgramFile(kDraftCorrectionsFileName), Bytes(table.begin(), table.end()));
  std::vector<PlayerRecord> players = {DraftPlayer(1, 99, "Lind"), DraftPlayer(2, 3, "Lind")};
  players[1].StatYear = 1985;
  Write(players);
  Team(3, true, {2});
  LoadAgents(p());
  EXPECT_EQ(InMemory(1).PlayerTeamNumber, 0);  // the free agent
  EXPECT_EQ(InMemory(2).PlayerTeamNumber, 3);  // the rostered namesake is left alone
}

TEST_F(FreeAgentPoolTest, StarterAndRelieverValuesAtTheirInningsEdges) {
  // outs, games, starts: E is 1.01 under 16 outs, the real ERA up to 30 innings, and
  // corrected by walks, hits and strikeouts above.
  struct Case {
    int outs, games, starts, er;
    double starter, reliever;  // before the reliever's random bonuses
  };
  const auto value = [](double e, double ip) { return 1.8 / std::max(e, 1.01) * ip * 128 / 128; };
  const Case cases[] = {
      {15, 10, 8, 5, value(1.01, 5), 0},
      {16, 10, 8, 5, value(5 * 9.0 / (16 / 3.0), 16 / 3.0), 0},
      {90, 10, 8, 3, value(1.01, 30), 0},  // an ERA of 0.90 is raised to 1.01
      {93, 10, 8, 31, value(31 * 9.0 / 31 - 0 + 1 + 0 + 1, 31), 0},
      {90, 20, 2, 3, 0, value(1.01, 30) * 0.8},
  };
  for (const Case& c : cases) {
    PlayerRecord r = DraftPlayer(1, 99, "Quinn");
    r.Age = 28;  // 128 / (28 + 100) = 1
    MakePitcher(r, c.games, c.starts, c.outs, c.er, 0);
    Write({r});
    p().rng.ClearQueue();
    // The reliever's draws: saves 0 and games 20 never reach 21 or 56.
    p().rng.Queue(0.5);
    p().rng.Queue(0.5);
    LoadAgents(p());
    EXPECT_EQ(pool().DraftPrimaryPosition[1], 1);
    EXPECT_NEAR(pool().DraftStarterValue[1], c.starter, 1e-9) << c.outs;
    EXPECT_NEAR(pool().DraftRelieverValue[1], c.reliever, 1e-9) << c.outs;
  }
}

TEST_F(FreeAgentPoolTest, RelieverBonusesAreDrawnAtEveryBuild) {
  PlayerRecord r = DraftPlayer(1, 99, "Rusk");
  MakePitcher(r, 70, 0, 210, 20, 0);
  r.PitchingTotals[0].Saves = 25;
  Write({r});
  const double base = 1.8 / (20 * 9.0 / 70 - 0 + 1 + 0 + 1) * 70 * 0.8;
  // RandomInt(10) + 20 below 25 and RandomInt(20) + 55 below 70: both bonuses.
  p().rng.Queue(0.0);
  p().rng.Queue(0.0);
  LoadAgents(p());
  EXPECT_NEAR(pool().DraftRelieverValue[1], base * 1.5 * 1.5, 1e-9);
  // 30 and 75: neither.
  p().rng.Queue(0.99);
  p().rng.Queue(0.99);
  LoadAgents(p());
  EXPECT_NEAR(pool().DraftRelieverValue[1], base, 1e-9);
}

TEST_F(FreeAgentPoolTest, APlayerWithoutFieldingGamesGetsADrawnOutfieldPosition) {
  PlayerRecord r = DraftPlayer(1, 99, "Sims");
  r.BattingExtrasByKind[0].GamesPlayed = 20;
  Write({r});
  for (auto [u, position] : {std::pair{0.0, 7}, {0.5, 8}, {0.99, 9}}) {
    p().rng.Queue(u);
    LoadAgents(p());
    EXPECT_EQ(pool().DraftPrimaryPosition[1], position) << u;
  }
  // More than five real games pitched make him a pitcher whatever the fielding.
  r.PitchingTotals[0].GamesPitched = 6;
  Write({r});
  p().rng.Queue(0.0);
  p().rng.Queue(0.5);
  p().rng.Queue(0.5);
  LoadAgents(p());
  EXPECT_EQ(pool().DraftPrimaryPosition[1], 1);
}

TEST_F(FreeAgentPoolTest, PositionValuesFollowRangeGamesAndTheCatchersBonus) {
  PlayerRecord r = DraftPlayer(1, 99, "Tate");
  r.Age = 28;
  MakeBatter(r, 2, 140, 500, 150, 50);
  r.FieldingRange[1] = 6;
  Write({r});
  LoadAgents(p());
  const StatLine s = AgentBatting(InMemory(1));
  const double v = (s.BaseHits + s.BasesOnBalls) * (s.BaseHits + 0.26 * s.BasesOnBalls) / (s.AtBats + s.BasesOnBalls);
  const auto& values = pool().DraftPositionValue[1];
  EXPECT_NEAR(values[2], v * 16 / 16 * 1.2 * 1.2, 1e-9);  // (10 + 6) / 16, 131..150 games, catcher
  for (int pos = 3; pos <= 9; ++pos) EXPECT_NEAR(values[pos], v * 18 / 21, 1e-9) << pos;
  EXPECT_EQ(pool().DraftStarterValue[1], 0);
}

TEST_F(FreeAgentPoolTest, AMissingPlayerFileGivesAnEmptyPool) {
  LoadAgents(p());
  EXPECT_EQ(pool().LeaguePlayerCount, 0);
  EXPECT_EQ(pool().FreeAgentsLoaded, "Y");
}

TEST_F(FreeAgentPoolTest, EachRepairWriteStoppedAtEveryStepLeavesThePlayerFileWhole) {
  // One league with records of the older layout, one with a combined free agent:
  // each repair is a commit of its own.
  PlayerRecord old = DraftPlayer(4, 0, "Ure");
  old.LayoutMarker = 7;
  old.LegacyTeamByte = 99;
  PlayerRecord older = DraftPlayer(5, 0, "Vance");
  older.LayoutMarker = 0;
  older.LegacyTeamByte = 12;
  for (const auto& players : {std::vector<PlayerRecord>{old, older}, CombinedSeason(1)}) {
    for (const auto& e : std::filesystem::directory_iterator(p().folders.ActiveLeagueFolder)) std::filesystem::remove(e.path());
    Write(players);
    int steps = 0;
    test::CheckEveryStop(p().folders.ActiveLeagueFolder, [&] { LoadAgents(p()); }, &steps, 3);
    EXPECT_GT(steps, 2);
  }
}

}  // namespace
}  // namespace bb
