#include "roster/draft/computer_draft.h"

#include <cmath>

#include <gtest/gtest.h>

#include "roster/draft/draft_run_fixture.h"

namespace bb {
namespace {

using test::DraftPlayer;
using test::MakeBatter;
using test::MakePitcher;

class ComputerDraftTest : public ::testing::Test, public test::DraftLeague {
 protected:
  void SetUp() override {
    test::WriteFixtureLeagueOf(p(), {1, 2});
    // Team 1's fixture players leave the league: each test gives it a roster of its own.
    for (int n = 1; n <= test::kFixturePlayersPerTeam; ++n) {
      PlayerRecord r = OnFile(n);
      r.PlayerTeamNumber = 0;
      WritePlayerRecordTo(p().LeagueFile(kPlayerFileName), r);
    }
    p().rules->LeagueRules.DraftEligibility = {0, 9999, 0, 9999, 0, 99, 1850, 2050};
  }
  void TearDown() override { EXPECT_TRUE(prompts().Failures().empty()); }

  int Next() { return static_cast<int>(PlayerRecordCount(p().LeagueFile(kPlayerFileName))) + 1; }
  // Appends the player; his record number.
  int Add(PlayerRecord r) {
    r.PlayerRecordNumber = static_cast<std::int16_t>(Next());
    WritePlayerRecordTo(p().LeagueFile(kPlayerFileName), r);
    return r.PlayerRecordNumber;
  }
  PlayerRecord Batter(int team, int position, const std::string& name, int atBats = 400) {
    PlayerRecord r = DraftPlayer(0, team, name);
    MakeBatter(r, position, 120, atBats, atBats / 4, 40);
    BlockLine(r.SplitBattingLines, 2, kRealKind).HomeRuns = static_cast<std::uint8_t>(atBats / 30);
    r.CombinedBattingLine = BlockLine(r.SplitBattingLines, 2, kRealKind);
    r.FieldingRange[static_cast<std::size_t>(std::max(position, 1) - 1)] = 5;
    return r;
  }
  PlayerRecord Starter(int team, const std::string& name, int outs = 600) {
    PlayerRecord r = DraftPlayer(0, team, name);
    MakePitcher(r, 32, 32, outs, outs / 9, 700);
    return r;
  }
  PlayerRecord Reliever(int team, const std::string& name) {
    PlayerRecord r = DraftPlayer(0, team, name);
    MakePitcher(r, 60, 0, 210, 20, 250);
    return r;
  }
  // Team 1's roster: these players, written after the others.
  void Roster(const std::vector<PlayerRecord>& players) {
    TeamRecord team = ReadTeamRecord(p(), 1);
    team.RosterPlayerNumbers.fill(0);
    for (std::size_t k = 0; k < players.size(); ++k) {
      PlayerRecord r = players[k];
      r.PlayerTeamNumber = 1;
      team.RosterPlayerNumbers[k + 1] = static_cast<std::int16_t>(Add(r));
    }
    WriteTeamRecord(p(), 1, team);
    p().directory->TeamTable[1] = team;
  }
  // Six batters, no pitcher: early in the draft.
  void SixBatters() {
    Roster({Batter(1, 2, "Cee"), Batter(1, 3, "First"), Batter(1, 4, "Second"), Batter(1, 5, "Third"),
            Batter(1, 6, "Short"), Batter(1, 7, "Left")});
  }
  // The pool built, then every draw of the choice a constant.
  void Pool(double draw = 0.5) {
    LoadAgents(p());
    for (int k = 0; k < 50000; ++k) p().rng.Queue(draw);
  }
  DraftPoolState& pool() { return p().working->DraftPool; }
};

TEST_F(ComputerDraftTest, AnEarlyTeamWithoutPitchersNeedsAStarterAndTakesTheBestOne) {
  SixBatters();
  const int weak = Add(Starter(99, "Weak", 300));
  const int strong = Add(Starter(99, "Strong", 700));
  Add(Reliever(99, "Pen"));
  Add(Batter(99, 8, "Fly"));
  Pool();
  const DraftSuggestion s = ComputerSuggestPlayer(p(), 1);
  EXPECT_EQ(s.TeamPlayerCount, 6);
  EXPECT_EQ(s.TeamPitcherCount, 0);
  // Seven players' worth of need, three quarters of it for starters (short of
  // starts); a pitching share of none leaves it as it is.
  EXPECT_DOUBLE_EQ(s.StarterNeed, 525);
  EXPECT_NEAR(s.RelieverNeed, 227.5 * 0.1 * 0.1 * 0.2, 1e-9);
  EXPECT_DOUBLE_EQ(s.PositionNeed, std::max(0.0, 174 - s.TeamBattingValue));
  EXPECT_EQ(s.NeededRole, DraftRole::Starter);
  ASSERT_GT(pool().DraftStarterValue[static_cast<std::size_t>(strong)], pool().DraftStarterValue[static_cast<std::size_t>(weak)]);
  EXPECT_EQ(s.Player, strong);
  EXPECT_DOUBLE_EQ(s.BestScore, pool().DraftStarterValue[static_cast<std::size_t>(strong)] * 525);
}

TEST_F(ComputerDraftTest, StartingPitchingAtTenWeighsStartersFourteenQuartersOverRelieversEarly) {
  SixBatters();
  Add(Starter(99, "Arm"));
  Pool();
  const DraftSuggestion plain = ComputerSuggestPlayer(p(), 1);
  p().rules->DraftLog.Picks.Priority(1, 1) = 10;
  Pool();
  const DraftSuggestion starting = ComputerSuggestPlayer(p(), 1);
  EXPECT_DOUBLE_EQ(starting.StarterNeed, plain.StarterNeed * 14 / 4 * 14 / 4);
  EXPECT_DOUBLE_EQ(starting.RelieverNeed, plain.RelieverNeed);
  EXPECT_DOUBLE_EQ(starting.PositionNeed, std::max(0.0, 174.0 * 4 / 14 - starting.TeamBattingValue));
  // The defence and speed priorities add to a batter's score only.
  p().rules->DraftLog.Picks.Priority(1, 1) = 0;
  p().rules->DraftLog.Picks.Priority(1, 5) = 10;
  Pool();
  EXPECT_DOUBLE_EQ(ComputerSuggestPlayer(p(), 1).StarterNeed, plain.StarterNeed);
}

TEST_F(ComputerDraftTest, CandidatesOffTheNeededRoleScoreAtFivePercentOrAQuarter) {
  SixBatters();
  const int pen = Add(Reliever(99, "Pen"));
  Pool();
  const DraftSuggestion s = ComputerSuggestPlayer(p(), 1);
  ASSERT_EQ(s.NeededRole, DraftRole::Starter);
  EXPECT_EQ(s.Player, pen);
  EXPECT_DOUBLE_EQ(s.BestScore, pool().DraftRelieverValue[static_cast<std::size_t>(pen)] * s.RelieverNeed * 0.05);
  // A batter alone: a quarter of his value at his position times the need there.
  PlayerRecord gone = OnFile(pen);
  gone.PlayerTeamNumber = 0;
  WritePlayerRecordTo(p().LeagueFile(kPlayerFileName), gone);
  const int fly = Add(Batter(99, 8, "Fly"));
  Pool();
  const DraftSuggestion b = ComputerSuggestPlayer(p(), 1);
  EXPECT_EQ(b.Player, fly);
  const int position = pool().DraftPrimaryPosition[static_cast<std::size_t>(fly)];
  ASSERT_EQ(position, 8);
  EXPECT_DOUBLE_EQ(b.PositionNeedTable[8], 100);
  EXPECT_DOUBLE_EQ(b.BestScore, pool().DraftPositionValue[static_cast<std::size_t>(fly)][8] * 100 * 0.25);
}

TEST_F(ComputerDraftTest, LateInTheDraftDepthAtAPositionCutsItsNeedAndFewCatchersRaiseIt) {
  std::vector<PlayerRecord> roster;
  const std::pair<int, int> depth[] = {{2, 1}, {3, 4}, {4, 2}, {5, 2}, {6, 1}, {7, 2}, {8, 2}, {9, 3}};
  for (auto [position, count] : depth)
    for (int k = 0; k < count; ++k) roster.push_back(Batter(1, position, "Pos" + std::to_string(position) + "x" + std::to_string(k)));
  for (int k = 0; k < 6; ++k) roster.push_back(Starter(1, "Sp" + std::to_string(k)));
  for (int k = 0; k < 7; ++k) roster.push_back(Reliever(1, "Rp" + std::to_string(k)));
  ASSERT_EQ(roster.size(), 30u);
  Roster(roster);
  Add(Batter(99, 3, "Extra"));
  Pool();
  const DraftSuggestion s = ComputerSuggestPlayer(p(), 1);
  ASSERT_EQ(s.TeamPlayerCount, 30);
  ASSERT_EQ(s.TeamPositionCount[3], 4);
  auto base = [&](int pos) { return 100 / (s.TeamPositionValue[pos] + 1); };
  // Four at first base: halved, quartered and halved again.
  EXPECT_DOUBLE_EQ(s.PositionNeedTable[3], base(3) * 0.5 * 0.25 * 0.5);
  // One catcher: three times, and ten times more for a catcher.
  EXPECT_DOUBLE_EQ(s.PositionNeedTable[2], base(2) * 3 * 10);
  EXPECT_DOUBLE_EQ(s.PositionNeedTable[6], base(6) * 3);
  EXPECT_DOUBLE_EQ(s.PositionNeedTable[4], base(4) * 0.5);
  EXPECT_DOUBLE_EQ(s.PositionNeedTable[9], base(9) * 0.5 * 0.25);
}

TEST_F(ComputerDraftTest, AnEighteenHundredsLeagueDraftsOnlyItsTeamsDecade) {
  TeamRecord first = ReadTeamRecord(p(), 1);
  first.TeamCity = "1800 Century";
  WriteTeamRecord(p(), 1, first);
  TeamRecord second = ReadTeamRecord(p(), 2);
  second.TeamCity = "1870s Club";
  WriteTeamRecord(p(), 2, second);
  p().directory->TeamTable[1] = first;
  p().directory->TeamTable[2] = second;
  Roster({Batter(1, 2, "Early")});
  std::vector<int> seventies, later;
  for (int k = 0; k < 12; ++k) {
    PlayerRecord r = k % 2 ? Batter(99, 2 + k % 8, "B" + std::to_string(k), 600) : Starter(99, "S" + std::to_string(k), 700);
    r.StatYear = static_cast<std::int16_t>(k < 4 ? 1876 + k : k < 8 ? 1885 + k : 1990 + k);
    (k < 4 ? seventies : later).push_back(Add(r));
  }
  LoadAgents(p());
  for (int run = 0; run < 8; ++run) {
    const int chosen = ComputerSuggestPlayer(p(), 2).Player;
    EXPECT_NE(std::find(seventies.begin(), seventies.end(), chosen), seventies.end()) << chosen;
    const int forOne = ComputerSuggestPlayer(p(), 1).Player;
    ASSERT_NE(forOne, 0);
    EXPECT_LE(InMemory(forOne).StatYear, 1899);
  }
}

TEST_F(ComputerDraftTest, NoCandidateNoTeamAndTheRightFieldersFile) {
  SixBatters();
  Pool();
  EXPECT_EQ(ComputerSuggestPlayer(p(), 1).Player, 0);
  const int beeps = prompts().Beeps();
  EXPECT_EQ(ComputerSuggestPlayer(p(), 0).Player, 0);
  EXPECT_EQ(prompts().Beeps(), beeps + 1);
  // A pitcher the data file names counts as a right fielder after the season given.
  PlayerRecord arm = Starter(1, "Twoway");
  arm.FirstName = "Ty";
  arm.StatYear = 1920;
  Roster({arm, Starter(1, "Plain")});
  const std::string rows = "# comment\nTy Twoway|1919\nbad line\n";
  WriteWholeFile(p().ProgramFile(kDraftRightFieldersFileName), Bytes(rows.begin(), rows.end()));
  Pool();
  const DraftSuggestion s = ComputerSuggestPlayer(p(), 1);
  EXPECT_EQ(s.TeamPitcherCount, 1);
  EXPECT_EQ(s.TeamPositionCount[9], 1);
  EXPECT_EQ(ReadDraftRightFielders(rows).size(), 1u);
}

TEST_F(ComputerDraftTest, ThePositionRedrawGivesUpOnADrawThatNeverSettles) {
  PlayerRecord r = Batter(99, 3, "Utility");
  r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 6))].GamesAtPosition = 5;
  // Each round draws e = 6 (five games there, fewer than the 11 asked) and no 1 of
  // 100: three draws a round, none settling.
  for (int k = 0; k < 3 * kPositionRedrawRounds; ++k) p().rng.Queue(0.5);
  EXPECT_EQ(RedrawPrimaryPosition(p(), r, 3), 3);
  // A round drawing shortstop, where he has games enough for both of the first
  // rule's tests, ends the redraw there.
  for (double u : {0.55, 0.0, 0.0, 0.5, 0.5}) p().rng.Queue(u);
  EXPECT_EQ(RedrawPrimaryPosition(p(), r, 3), 6);
}

}  // namespace
}  // namespace bb
