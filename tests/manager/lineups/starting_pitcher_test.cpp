#include <gtest/gtest.h>

#include "manager/computer_lineups.h"
#include "manager/lineups/lineup_test_tools.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/rules_state.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::SetUpGame;

constexpr int kAce = test::kFirstStarterPlace;  // the first two starters compete
constexpr int kSecond = test::kFirstStarterPlace + 1;

// One pitcher's state for the day.
struct PitcherDay {
  int rotationSlot = 0;
  int epc = 95;
  std::array<int, 5> recent{};  // pitches 1..4 days before
  int shortRest = 0;
  int usageLimitStarts = 0;
  int replayStarts = 0;
};

struct StarterCase {
  std::string name;
  PitcherDay ace, second;
  int teamGames = 0;
  int chosen;
};

class StarterChoiceTest : public ::testing::TestWithParam<StarterCase> {};

void Apply(Program& p, int r, const PitcherDay& d) {
  PlayerRecord& rec = test::Player(p, 1, r);
  rec.RotationSlot = static_cast<std::uint8_t>(d.rotationSlot);
  for (int k = 1; k <= 4; ++k) rec.PitchesOnPreviousDays[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(d.recent[static_cast<std::size_t>(k)]);
  rec.UsageLimitStarts = static_cast<std::uint8_t>(d.usageLimitStarts);
  rec.PitchingTotals[kReplayKind - 1].GamesStarted = static_cast<std::uint8_t>(d.replayStarts);
  p.working->EstimatedPitchCount[1][r] = d.epc;
  p.working->ShortRestFlag[1][r] = static_cast<std::uint8_t>(d.shortRest);
}

// The club has played `games`, half of them won, and the top of its order and every
// man of its roster have their figures from its home park: a team of one real club.
void OneRealClubAfter(Program& p, int team, int games) {
  TeamRecord& rec = p.directory->TeamTable[static_cast<std::size_t>(team)];
  rec.ReplayWins = rec.ReplayLosses = static_cast<std::int16_t>(games / 2);
  p.game->BattingOrder[1][1] = 1;
  p.game->BattingOrder[1][2] = 2;
  for (int r = 1; r <= 25; ++r) test::Player(p, 1, r).StatParkNumber = rec.TeamHomeParkNumber;
}

TEST_P(StarterChoiceTest, RestRotationPaceAndShortRest) {
  const StarterCase& c = GetParam();
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  // Only the first two starters are candidates.
  for (int r = kSecond + 1; r <= 25; ++r) p.working->PlayerUnavailable[1][r] = 1;
  Apply(p, kAce, c.ace);
  Apply(p, kSecond, c.second);
  TeamRecord& team = p.directory->TeamTable[static_cast<std::size_t>(p.working->SlotTeamNumber[1])];
  team.ReplayWins = static_cast<std::int16_t>(c.teamGames / 2);
  team.ReplayLosses = static_cast<std::int16_t>(c.teamGames - c.teamGames / 2);
  EXPECT_EQ(ProbableStartingPitcher(p, 1), c.chosen) << c.name;
  ChooseComputerStartingPitcher(p, 1);
  EXPECT_EQ(p.game->PlayerAtPosition[1][1], c.chosen) << c.name;
}

PitcherDay Slot(int slot) {
  PitcherDay d;
  d.rotationSlot = slot;
  return d;
}
PitcherDay With(PitcherDay d, int day, int pitches) {
  d.recent[static_cast<std::size_t>(day)] = pitches;
  return d;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StarterChoiceTest,
    ::testing::Values(
        StarterCase{"first rotation place", Slot(13), Slot(14), 0, kSecond},
        StarterCase{"pitched yesterday", With(Slot(14), 1, 90), Slot(13), 0, kSecond},
        StarterCase{"pitched three days ago in a five-man rotation", With(Slot(14), 3, 95), Slot(10), 0, kSecond},
        StarterCase{"short rest", [] { PitcherDay d = Slot(14); d.shortRest = 1; return d; }(), Slot(10), 0, kSecond},
        StarterCase{"tired arm", [] { PitcherDay d = Slot(14); d.epc = 40; return d; }(), Slot(9), 0, kSecond},
        StarterCase{"past his starts limit", [] { PitcherDay d = Slot(0); d.usageLimitStarts = 5; d.replayStarts = 20; return d; }(),
                    Slot(0), 40, kSecond},
        // Past his limit the first rotation place keeps a quarter of its value: it gives
        // way to a rested rotation man but still outranks a spare arm (in the first 30
        // games, before the pace of starts runs), and once the team's games pass the
        // season the limit no longer holds him back.
        StarterCase{"past his starts limit, the first rotation place gives way to the fifth",
                    [] { PitcherDay d = Slot(14); d.usageLimitStarts = 5; d.replayStarts = 20; return d; }(), Slot(10), 40,
                    kSecond},
        StarterCase{"past his starts limit, the first rotation place still outranks a spare arm",
                    [] { PitcherDay d = Slot(14); d.usageLimitStarts = 5; d.replayStarts = 20; return d; }(), Slot(2), 25,
                    kAce},
        StarterCase{"past his starts limit after the season's games",
                    [] { PitcherDay d = Slot(14); d.usageLimitStarts = 5; d.replayStarts = 20; return d; }(), Slot(13), 170,
                    kAce},
        StarterCase{"within his starts limit", [] { PitcherDay d = Slot(0); d.usageLimitStarts = 25; d.replayStarts = 5; return d; }(),
                    Slot(0), 40, kAce}));

// Well ahead of his real starts for the date, the ace of a team of one real club
// (the pitcher and the top of the order from the home park) is held back.
TEST(ChooseComputerStartingPitcher, StartsPaceHoldsBackAnOverusedStarter) {
  for (bool oneClub : {true, false}) {
    test::TestProgram t;
    Program& p = t.p();
    SetUpGame(p);
    for (int r = kSecond + 1; r <= 25; ++r) p.working->PlayerUnavailable[1][r] = 1;
    PitcherDay ace = Slot(14);
    ace.usageLimitStarts = 10;
    ace.replayStarts = 10;
    Apply(p, kAce, ace);
    Apply(p, kSecond, Slot(13));
    TeamRecord& team = p.directory->TeamTable[static_cast<std::size_t>(p.working->SlotTeamNumber[1])];
    team.ReplayWins = team.ReplayLosses = 30;
    GameState& g = *p.game;
    g.BattingOrder[1][1] = 1;
    g.BattingOrder[1][2] = 2;
    if (!oneClub) test::Player(p, 1, 2).StatParkNumber = 9;
    EXPECT_EQ(ProbableStartingPitcher(p, 1), oneClub ? kSecond : kAce) << "one club " << oneClub;
  }
}

// The starter is chosen before the lineup is made, so the top of the order is still
// empty then: the team is judged a team of one real club by its active roster, and the
// pace of starts holds back its ace as it does once the order is known.
TEST(ChooseComputerStartingPitcher, StartsPaceBeforeTheLineupIsMadeReadsTheRoster) {
  struct Case {
    const char* name;
    bool strangerOnRoster, strangerInactive;
    int chosen;
  };
  const Case cases[] = {
      {"every man from the home park", false, false, kSecond},
      {"a man of another club on the roster", true, false, kAce},
      {"the man of another club inactive", true, true, kSecond},
  };
  for (const Case& c : cases) {
    test::TestProgram t;
    Program& p = t.p();
    SetUpGame(p);
    for (int r = kSecond + 1; r <= 25; ++r) p.working->PlayerUnavailable[1][r] = 1;
    PitcherDay ace = Slot(14);
    ace.usageLimitStarts = 10;
    ace.replayStarts = 10;
    Apply(p, kAce, ace);
    Apply(p, kSecond, Slot(13));
    TeamRecord& team = p.directory->TeamTable[static_cast<std::size_t>(p.working->SlotTeamNumber[1])];
    team.ReplayWins = team.ReplayLosses = 30;
    GameState& g = *p.game;
    for (int place = 1; place <= 10; ++place) g.BattingOrder[1][place] = 0;
    for (int r = 1; r <= 25; ++r) test::Player(p, 1, r).StatParkNumber = team.TeamHomeParkNumber;
    if (c.strangerOnRoster) test::Player(p, 1, 3).StatParkNumber = static_cast<std::int16_t>(team.TeamHomeParkNumber + 1);
    if (c.strangerInactive) test::Player(p, 1, 3).ActiveFlag = 1;
    EXPECT_EQ(ProbableStartingPitcher(p, 1), c.chosen) << c.name;
  }
}

// The pace of starts sets the ace's replayed starts per game of his team against his
// real starts over the games he was expected to be with it, and runs while the team's
// games are under the season of his league and year. June 15, 56 games played, 22 of
// 40 real starts made: over 110 expected games he is 8 % ahead and held back; over the
// 60 games a window cut him to he is well behind; in a league of 71-game seasons (the
// mean games of a league whose clubs came and went) 40 starts over 71 games is a pace
// he is behind; and past a 55-game season the pace no longer runs.
TEST(ChooseComputerStartingPitcher, StartsPaceReadsHisExpectedGamesAndTheLeaguesSeason) {
  struct Case {
    const char* name;
    int eraGames, expectedGames;
    int chosen;
  };
  const Case cases[] = {
      {"there all season", 110, 110, kSecond},
      {"a window of 60 games", 110, 60, kAce},
      {"a league of 71-game seasons", 71, 71, kAce},
      {"the league's season over", 55, 110, kAce},
  };
  for (const Case& c : cases) {
    test::TestProgram t;
    Program& p = t.p();
    SetUpGame(p);
    for (int r = kSecond + 1; r <= 25; ++r) p.working->PlayerUnavailable[1][r] = 1;
    p.era->EraTable(1, 1887).EraSeasonGames = static_cast<std::int16_t>(c.eraGames);
    PitcherDay ace = Slot(14);
    ace.usageLimitStarts = 40;
    ace.replayStarts = 22;
    Apply(p, kAce, ace);
    Apply(p, kSecond, Slot(13));
    for (const int r : {kAce, kSecond}) {
      test::Player(p, 1, r).StatLeague = 1;
      test::Player(p, 1, r).StatYear = 1887;
    }
    p.working->PlayerSeasonGames[1][kAce] = c.expectedGames;
    OneRealClubAfter(p, p.working->SlotTeamNumber[1], 56);
    EXPECT_EQ(ProbableStartingPitcher(p, 1), c.chosen) << c.name;
  }
}

// The ace rested but two days off his last start, the men behind him without a pitch
// in four days. The rotation is the available men of the first seven rotation places,
// however the club's real starts were spread: with three or more of them the next man
// is owed his turn; with two, or with the third unavailable, the rested ace starts again.
TEST(ChooseComputerStartingPitcher, TheAvailableRotationMenOweTheNextManHisTurn) {
  struct Case {
    const char* name;
    std::array<int, 5> slots, starts;
    bool thirdUnavailable;
    int chosen;
  };
  const Case cases[] = {
      {"five even starters", {14, 13, 12, 11, 10}, {32, 32, 32, 32, 32}, false, kSecond},
      {"an ace with most of the club's starts", {14, 13, 12, 11, 10}, {73, 24, 5, 5, 5}, false, kSecond},
      {"three rotation men", {14, 13, 12, 7, 6}, {40, 30, 20, 5, 5}, false, kSecond},
      {"the third of three unavailable", {14, 13, 12, 7, 6}, {40, 30, 20, 5, 5}, true, kAce},
      {"two rotation men and spot starters", {14, 13, 8, 7, 6}, {40, 30, 20, 5, 5}, false, kAce},
  };
  for (const Case& c : cases) {
    test::TestProgram t;
    Program& p = t.p();
    SetUpGame(p);
    for (int k = 0; k < 5; ++k) {
      const int r = kAce + k;
      PitcherDay d = Slot(c.slots[static_cast<std::size_t>(k)]);
      d.epc = 110;
      if (r == kAce) d.recent[2] = 130;
      Apply(p, r, d);
      PitchingTotalsLine& real = test::Player(p, 1, r).PitchingTotals[kRealKind - 1];
      real.GamesStarted = real.GamesPitched = static_cast<std::uint8_t>(c.starts[static_cast<std::size_t>(k)]);
    }
    if (c.thirdUnavailable) p.working->PlayerUnavailable[1][kAce + 2] = 1;
    EXPECT_EQ(ProbableStartingPitcher(p, 1), c.chosen) << c.name;
  }
}

TEST(ChooseComputerStartingPitcher, EveryPitcherRestingMeansNobodyStarts) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  for (int r = 1; r <= 25; ++r) p.working->PlayerUnavailable[1][r] = 1;
  ChooseComputerStartingPitcher(p, 1);
  EXPECT_EQ(p.game->PlayerAtPosition[1][1], 0);
  EXPECT_EQ(p.game->BattingOrder[1][9], 0);
}

TEST(ChooseComputerStartingPitcher, RestedStarterIsGivenAFullDay) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  for (int r = kSecond; r <= 25; ++r) p.working->PlayerUnavailable[1][r] = 1;
  p.working->EstimatedPitchCount[1][kAce] = 60;
  ChooseComputerStartingPitcher(p, 1);
  EXPECT_EQ(p.game->PlayerAtPosition[1][1], kAce);
  EXPECT_EQ(p.working->EstimatedPitchCount[1][kAce], 75);
}

TEST(ChooseComputerStartingPitcher, DailyLineupListingWins) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  p.rules->LeagueRules.UseDailyLineups = 1;
  // No rotation: the listing alone sets one starter apart.
  for (int r = kAce; r < test::kFirstRelieverPlace; ++r) test::Player(p, 1, r).RotationSlot = 0;
  int listed = kSecond + 2;
  ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(p.working->SlotTeamNumber[1])];
  m.DailyLineupPlayers[DailyLineupIndex(6, 15, 9, 1)] = static_cast<std::uint8_t>(listed);
  m.DailyLineupPositions[DailyLineupIndex(6, 15, 9, 1)] = 1;
  // Listed at position 1 for today: worth more than his rotation-less teammates.
  EXPECT_EQ(ProbableStartingPitcher(p, 1), listed);
  // Once he has pitched today the listing no longer counts.
  p.working->PitchCountTable[1][listed].PitchesOnDate[static_cast<std::size_t>(PitchDateIndex(6, 15))] = 30;
  EXPECT_EQ(ProbableStartingPitcher(p, 1), kAce);
}

// With the rotation out, the pitchers without a real start and every position player
// rate alike but for their real games and the pitches they have today: the first of
// the highest wins, in roster order.
TEST(ChooseComputerStartingPitcher, WithoutARotationGamesAndTodaysPitchesDecide) {
  struct Reliever {
    int games, epc;
  };
  struct Case {
    const char* name;
    std::array<Reliever, 3> relievers;
    int chosen;  // 0: the first position player
  };
  const Case cases[] = {
      {"games and a full day", {{{0, 95}, {5, 40}, {5, 95}}}, test::kFirstRelieverPlace + 2},
      {"games on a tired arm beat none", {{{0, 95}, {5, 40}, {1, 95}}}, test::kFirstRelieverPlace + 1},
      {"the first of equals", {{{3, 80}, {5, 95}, {2, 60}}}, test::kFirstRelieverPlace},
      {"one game is none", {{{1, 95}, {0, 95}, {1, 40}}}, 0},
  };
  for (const Case& c : cases) {
    test::TestProgram t;
    Program& p = t.p();
    SetUpGame(p);
    for (int r = 1; r <= 25; ++r) {
      PlayerRecord& rec = test::Player(p, 1, r);
      rec.RotationSlot = 0;
      rec.PitchingTotals[kRealKind - 1].GamesStarted = 0;
      rec.PitchingTotals[kRealKind - 1].GamesPitched = 0;
      if (r >= kAce && r < test::kFirstRelieverPlace) p.working->PlayerUnavailable[1][r] = 1;
      if (r >= test::kFirstRelieverPlace + 3) p.working->PlayerUnavailable[1][r] = 1;
    }
    for (int k = 0; k < 3; ++k) {
      const int r = test::kFirstRelieverPlace + k;
      test::Player(p, 1, r).PitchingTotals[kRealKind - 1].GamesPitched =
          static_cast<std::uint8_t>(c.relievers[static_cast<std::size_t>(k)].games);
      p.working->EstimatedPitchCount[1][r] = c.relievers[static_cast<std::size_t>(k)].epc;
    }
    int firstFielder = 0;
    for (int r = 1; r <= 25 && firstFielder == 0; ++r)
      if (p.working->PlayerUnavailable[1][r] == 0 && test::Player(p, 1, r).ActiveFlag != 1) firstFielder = r;
    EXPECT_EQ(ProbableStartingPitcher(p, 1), c.chosen != 0 ? c.chosen : firstFielder) << c.name;
  }
}

TEST(ChooseComputerStartingPitcher, ProbableStarterOnlyLeavesTheLineup) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  GameState& g = *p.game;
  g.PlayerAtPosition[1][1] = kAce;  // the visitors' starter is known
  g.manager.ProbableStarterOnly = 1;
  ChooseComputerStartingPitcher(p, 2);
  EXPECT_GT(g.PlayerAtPosition[2][1], 0);
  for (int pos = 2; pos <= 9; ++pos) EXPECT_EQ(g.PlayerAtPosition[2][pos], 0);
  g.manager.ProbableStarterOnly = 0;
  ChooseComputerStartingPitcher(p, 2);
  test::ExpectCompleteLineup(p, 2, false);
}

}  // namespace
}  // namespace bb
