// The in-game bench rating kept from one call to the next: over a long random walk
// through game states, a program that keeps it and one that rates afresh every time
// come out alike in every count and flag, and leave their generators alike.
#include <cstdint>
#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "manager/computer_lineups.h"
#include "manager/lineups/lineup_test_tools.h"
#include "program/rules_state.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::Player;
using test::SetUpGame;

// One change to a game, applied alike to both programs: `pick` gives the same
// numbers to both.
using Change = std::function<void(Program&, const std::function<int(int, int)>& pick)>;

PlayerRecord& AnyPlayer(Program& p, const std::function<int(int, int)>& pick) {
  return Player(p, pick(1, 2), pick(1, 25));
}

const Change kChanges[] = {
    // Nothing at all: the kept rating is used.
    [](Program&, const std::function<int(int, int)>&) {},
    [](Program&, const std::function<int(int, int)>&) {},
    [](Program&, const std::function<int(int, int)>&) {},
    [](Program&, const std::function<int(int, int)>&) {},
    [](Program& p, const std::function<int(int, int)>& pick) { p.game->Inning = pick(1, 12); },
    [](Program& p, const std::function<int(int, int)>& pick) { p.game->RunsBySide[pick(1, 2)] = pick(0, 9); },
    [](Program& p, const std::function<int(int, int)>& pick) { p.game->Runners.RunnerOnBase(pick(1, 3)) = pick(0, 25); },
    [](Program& p, const std::function<int(int, int)>& pick) {
      p.game->LineupSpotCode[pick(1, 2)][pick(1, 25)] = pick(0, 1) * pick(21, 99);
    },
    [](Program& p, const std::function<int(int, int)>& pick) {
      p.working->PlayerUnavailable[pick(1, 2)][pick(1, 25)] = pick(0, 1);
    },
    [](Program& p, const std::function<int(int, int)>& pick) {
      p.game->GamePitchCount[pick(1, 2)][pick(1, 25)] = pick(0, 1) * pick(1, 110);
    },
    [](Program& p, const std::function<int(int, int)>& pick) {
      AnyPlayer(p, pick).BattingExtrasByKind[kGameKind - 1].GamesPlayed = static_cast<std::int16_t>(pick(0, 1));
    },
    [](Program& p, const std::function<int(int, int)>& pick) { AnyPlayer(p, pick).NeverHitVsLefty ^= 1; },
    [](Program& p, const std::function<int(int, int)>& pick) { AnyPlayer(p, pick).NeverHitVsRighty ^= 1; },
    [](Program& p, const std::function<int(int, int)>& pick) { AnyPlayer(p, pick).DontPitchInRelief ^= 1; },
    [](Program& p, const std::function<int(int, int)>& pick) { AnyPlayer(p, pick).DontPitchWhenBehind ^= 1; },
    [](Program& p, const std::function<int(int, int)>& pick) {
      // A reliever's own marks and counts.
      PlayerRecord& r = Player(p, pick(1, 2), pick(test::kFirstStarterPlace, 25));
      switch (pick(0, 4)) {
        case 0: r.DontPitchWhenBehind ^= 1; break;
        case 1: r.DontPitchInRelief ^= 1; break;
        case 2: r.Throws = r.Throws == 'L' ? 'R' : 'L'; break;
        // His real season comes with a roster load, which makes his bench profile again.
        case 3:
          r.PitchingTotals[kRealKind - 1].GamesStarted = static_cast<std::uint8_t>(pick(0, 40));
          ++p.working->RosterLoads;
          break;
        default:
          r.PitchingTotals[kRealKind - 1].GamesPitched = static_cast<std::uint8_t>(pick(0, 60));
          ++p.working->RosterLoads;
          break;
      }
    },
    [](Program& p, const std::function<int(int, int)>& pick) {
      AnyPlayer(p, pick).PinchHitterChoice[static_cast<std::size_t>(pick(0, 1))] = static_cast<std::uint8_t>(pick(0, 3));
    },
    [](Program& p, const std::function<int(int, int)>& pick) {
      PlayerRecord& r = AnyPlayer(p, pick);
      r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(pick(0, 40));
      r.CombinedBattingLine.BaseHits = static_cast<std::int16_t>(pick(0, 8));
      ++p.working->RosterLoads;
    },
    [](Program& p, const std::function<int(int, int)>& pick) {
      p.working->EstimatedPitchCount[pick(1, 2)][pick(1, 25)] = pick(0, 120);
    },
    [](Program& p, const std::function<int(int, int)>& pick) { p.working->ShortRestFlag[pick(1, 2)][pick(1, 25)] = pick(0, 1); },
    [](Program& p, const std::function<int(int, int)>& pick) {
      // A bench player into the batting order or the field, or back out.
      const int side = pick(1, 2), k = pick(1, 9), r = pick(1, 25);
      if (pick(0, 1) == 0) p.game->BattingOrder[side][k] = r;
      else p.game->PlayerAtPosition[side][k] = r;
    },
    [](Program& p, const std::function<int(int, int)>& pick) {
      AnyPlayer(p, pick).InjuredUntilMonth = pick(0, 1) == 0 ? 0 : 99;
      p.rules->LeagueRules.RequireRestDaysForPositionPlayers = pick(0, 1);
    },
    [](Program& p, const std::function<int(int, int)>& pick) {
      // Another pitcher on a mound, of either hand, or an empty one.
      const int side = pick(1, 2);
      const int r = pick(0, 4) == 0 ? 0 : pick(14, 25);
      p.game->PlayerAtPosition[side][1] = r;
      if (r > 0) Player(p, side, r).Throws = pick(0, 1) == 0 ? 'L' : 'R';
    },
    [](Program& p, const std::function<int(int, int)>& pick) {
      const int batting = pick(1, 2);
      p.game->BattingSide = batting;
      p.game->FieldingSide = 3 - batting;
    },
    [](Program& p, const std::function<int(int, int)>& pick) { p.session.GameUnderway = pick(0, 3) == 0 ? "N" : "Y"; },
    [](Program& p, const std::function<int(int, int)>& pick) { p.game->RegulationInnings = pick(0, 3) == 0 ? 7 : 9; },
    [](Program& p, const std::function<int(int, int)>& pick) {
      test::SetRealGamesAt(p, pick(1, 2), pick(1, 25), pick(1, 9), pick(0, 6));
      ++p.working->RosterLoads;
    },
    [](Program& p, const std::function<int(int, int)>& pick) {
      // Earned runs off a mound's pitcher today, either side of the few-runs rule.
      const int side = pick(1, 2);
      const int r = p.game->PlayerAtPosition[side][1];
      if (r > 0) Player(p, side, r).PitchingTotals[kGameKind - 1].EarnedRuns = static_cast<std::int16_t>(pick(5, 10));
    },
    [](Program& p, const std::function<int(int, int)>& pick) {
      p.rules->LeagueRules.UseDailyLineups = pick(0, 3) == 0 ? 1 : 0;
    },
    [](Program& p, const std::function<int(int, int)>& pick) {
      // A fresh roster load: the bench profiles are made again.
      if (pick(0, 5) == 0) ++p.working->RosterLoads;
    },
};

void ExpectSameRating(Program& a, Program& b, int step) {
  const ManagerScratch& x = a.game->manager;
  const ManagerScratch& y = b.game->manager;
  for (int side = 1; side <= 2; ++side) {
    const SubstituteCounts& c = x.Substitutes[side];
    const SubstituteCounts& d = y.Substitutes[side];
    ASSERT_EQ(c.AvailableSubsByPosition, d.AvailableSubsByPosition) << "step " << step << " side " << side;
    ASSERT_EQ(c.AvailablePinchHitterCount, d.AvailablePinchHitterCount) << "step " << step;
    ASSERT_EQ(c.AvailableRelievers, d.AvailableRelievers) << "step " << step;
    ASSERT_EQ(c.NoBenchAvailable, d.NoBenchAvailable) << "step " << step;
    ASSERT_EQ(c.NoRelieverAvailable, d.NoRelieverAvailable) << "step " << step;
    ASSERT_EQ(c.RestedStarterInBullpen, d.RestedStarterInBullpen) << "step " << step;
    ASSERT_EQ(c.RelieversByHand, d.RelieversByHand) << "step " << step;
    ASSERT_EQ(c.StrongSubstitutesAtPosition, d.StrongSubstitutesAtPosition) << "step " << step;
  }
  ASSERT_EQ(x.ThinBackupFlag, y.ThinBackupFlag) << "step " << step;
  ASSERT_EQ(x.StrongSubstituteFlag, y.StrongSubstituteFlag) << "step " << step;
  ASSERT_EQ(x.FreshStarterCount, y.FreshStarterCount) << "step " << step;
  ASSERT_EQ(x.BlowoutGame, y.BlowoutGame) << "step " << step;
  ASSERT_EQ(x.RatedPitcher, y.RatedPitcher) << "step " << step;
  ASSERT_EQ(x.PitcherBattersFacedToday, y.PitcherBattersFacedToday) << "step " << step;
  ASSERT_EQ(x.PitcherOutsToday, y.PitcherOutsToday) << "step " << step;
  ASSERT_EQ(x.PitcherHitsAllowedToday, y.PitcherHitsAllowedToday) << "step " << step;
  ASSERT_EQ(a.rng.DrawCount(), b.rng.DrawCount()) << "step " << step;
  // The generators stand at the same place in the same stream.
  ASSERT_EQ(a.rng.Uniform(), b.rng.Uniform()) << "step " << step;
}

// A game under way in the third inning, both batting orders 1..9 and on each side the
// pitcher's position held by place 14, with the generator seeded.
void StartMidGame(Program& p, std::uint64_t seed) {
  SetUpGame(p);
  p.session.GameUnderway = "Y";
  p.game->Inning = 3;
  p.game->BattingSide = 1;
  p.game->FieldingSide = 2;
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= 9; ++k) {
      p.game->BattingOrder[side][k] = k;
      p.game->PlayerAtPosition[side][k] = k == 1 ? 14 : k;
    }
  }
  p.rng.Seed(seed);
}

TEST(KeptSubstituteRating, RatesAsAfreshOverRandomGames) {
  for (std::uint64_t seed : {1u, 7u, 42u}) {
    SCOPED_TRACE(seed);
    test::TestProgram ta, tb;
    Program& a = ta.p();
    Program& b = tb.p();
    for (Program* p : {&a, &b}) StartMidGame(*p, seed);
    std::mt19937 walk(static_cast<std::uint32_t>(seed));
    int kept = 0;
    for (int step = 0; step < 12000; ++step) {
      // The same change in both programs.
      const Change& change = kChanges[std::uniform_int_distribution<std::size_t>(0, std::size(kChanges) - 1)(walk)];
      std::mt19937 numbers(static_cast<std::uint32_t>(walk()));
      std::mt19937 same = numbers;
      change(a, [&numbers](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(numbers); });
      change(b, [&same](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(same); });
      const int side = std::uniform_int_distribution<int>(1, 2)(walk);
      const int role = side == a.game->FieldingSide && a.session.GameUnderway == "Y" ? 1 : 0;
      if (a.game->manager.RatingMemo[side][role].Valid) ++kept;
      // The second program never finds a kept rating.
      for (SubstituteRatingMemo& memo : b.game->manager.RatingMemo[side]) memo.Valid = false;
      RateAvailableSubstitutes(a, side);
      RateAvailableSubstitutes(b, side);
      ExpectSameRating(a, b, step);
    }
    // The walk did find kept ratings often.
    EXPECT_GT(kept, 1500);
  }
}

// A rating that can be kept reads each place's state back from the key it gathered;
// one that cannot (here, with the daily lineups to look ahead in, none of them
// listing a starter) works each place out. Over the same random walk the two come
// out alike.
TEST(KeptSubstituteRating, PlacesReadFromTheKeyRateAsPlacesWorkedOut) {
  test::TestProgram ta, tb;
  Program& a = ta.p();
  Program& b = tb.p();
  for (Program* p : {&a, &b}) StartMidGame(*p, 11);
  std::mt19937 walk(11);
  // The test sets the daily-lineup rule itself, so the walk's change of it is left out.
  const std::size_t rule = std::size(kChanges) - 2;
  for (int step = 0; step < 6000; ++step) {
    const std::size_t pick = std::uniform_int_distribution<std::size_t>(0, std::size(kChanges) - 1)(walk);
    if (pick == rule) continue;
    const Change& change = kChanges[pick];
    std::mt19937 numbers(static_cast<std::uint32_t>(walk()));
    std::mt19937 same = numbers;
    change(a, [&numbers](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(numbers); });
    change(b, [&same](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(same); });
    const int side = std::uniform_int_distribution<int>(1, 2)(walk);
    a.rules->LeagueRules.UseDailyLineups = 0;
    b.rules->LeagueRules.UseDailyLineups = 1;
    RateAvailableSubstitutes(a, side);
    RateAvailableSubstitutes(b, side);
    ExpectSameRating(a, b, step);
  }
}

// Side 1 at bat in the third inning against side 2's pitcher at place 14, in a
// program that keeps its ratings (`a`) and one that rates afresh (`b`).
void SetUpThirdInning(Program& p) {
  StartMidGame(p, 5);
  for (int r = 1; r <= 25; ++r) Player(p, 1, r).NeverHitVsLefty = Player(p, 1, r).NeverHitVsRighty = 0;
  Player(p, 2, 14).Throws = 'R';
  Player(p, 2, 15).Throws = 'L';
}

// The opposing mound as the walk below sets it: right-hander, left-hander, empty.
void SetMound(Program& p, int r) { p.game->PlayerAtPosition[2][1] = r; }

// The hand of the opposing pitcher, and whether the mound is empty at all, count for
// the bench only through the never-hit marks: without them, the kept rating comes out
// as a fresh one whoever pitches; with one, the barred hitter is dropped against the
// hand he never hits and counted again against the other.
TEST(KeptSubstituteRating, TheHandFacedCountsOnlyThroughNeverHitMarks) {
  for (bool marked : {false, true}) {
    SCOPED_TRACE(marked);
    test::TestProgram ta, tb;
    Program& a = ta.p();
    Program& b = tb.p();
    SetUpThirdInning(a);
    SetUpThirdInning(b);
    const int barred = test::kFirstBenchPlace;
    if (marked) {
      Player(a, 1, barred).NeverHitVsLefty = 1;
      Player(b, 1, barred).NeverHitVsLefty = 1;
    }
    int againstRight = -1;
    int step = 0;
    for (int mound : {14, 15, 14, 0, 14, 15, 0, 15}) {
      SetMound(a, mound);
      SetMound(b, mound);
      for (SubstituteRatingMemo& memo : b.game->manager.RatingMemo[1]) memo.Valid = false;
      const int hitters = RateAvailableSubstitutes(a, 1).AvailablePinchHitterCount;
      RateAvailableSubstitutes(b, 1);
      ExpectSameRating(a, b, step++);
      if (mound == 14) {
        if (againstRight >= 0) { EXPECT_EQ(hitters, againstRight); }
        againstRight = hitters;
      } else if (mound == 15) {
        ASSERT_GT(againstRight, 0);
        EXPECT_EQ(hitters, marked ? againstRight - 1 : againstRight);
      }
    }
  }
}

// A change of the game that decides only for bench players with some mark leaves
// the kept rating standing while nobody on the bench has the mark, and has it rated
// again (with the reliever it decides for counted or dropped) when one has.
TEST(KeptSubstituteRating, AGameChangeCountsOnlyForTheBenchItDecidesFor) {
  struct Case {
    const char* name;
    std::function<void(Program&)> mark;    // before the first rating
    std::function<void(Program&)> change;  // between the two
    int relieverChange;                    // in the fielding side's relievers
    bool keptStands;
  };
  const int reliever = test::kFirstRelieverPlace;
  const auto fallBehind = [](Program& p) { p.game->RunsBySide[1] = 3; };
  // The eighth inning, behind at home: a man on short rest may come in.
  const auto lateBehind = [](Program& p) {
    p.game->Inning = 8;
    p.game->RunsBySide[1] = 3;
  };
  const auto past20 = [](Program& p) { p.game->GamePitchCount[2][14] = 120; };
  const Case cases[] = {
      {"behind, no marks", [](Program&) {}, fallBehind, 0, true},
      {"behind, a reliever never pitching behind", [&](Program& p) { Player(p, 2, reliever).DontPitchWhenBehind = 1; },
       fallBehind, -1, false},
      {"eighth inning behind, no marks", [](Program&) {}, lateBehind, 0, true},
      {"eighth inning behind, a reliever on short rest",
       [&](Program& p) { p.working->ShortRestFlag[2][reliever] = 1; }, lateBehind, 1, false},
      {"starter far past his count, no marks", [](Program&) {}, past20, 0, true},
      {"starter far past his count, a reliever at 5 pitches",
       [&](Program& p) { p.working->EstimatedPitchCount[2][reliever] = 5; }, past20, 1, false},
      {"seventh inning, no marks", [](Program&) {}, [](Program& p) { p.game->Inning = 7; }, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram ta, tb;
    Program& a = ta.p();
    Program& b = tb.p();
    for (Program* p : {&a, &b}) {
      StartMidGame(*p, 9);
      // The starter on the mound has been in the game from its start.
      p->game->LineupSpotCode[2][14] = 1;
      c.mark(*p);
    }
    const int before = RateAvailableSubstitutes(a, 2).AvailableRelievers;
    RateAvailableSubstitutes(b, 2);
    const SubstituteRatingMemo& memo = a.game->manager.RatingMemo[2][1];
    ASSERT_TRUE(memo.Valid);
    const auto keptFrame = memo.Key.Frame;
    for (Program* p : {&a, &b}) c.change(*p);
    for (SubstituteRatingMemo& m : b.game->manager.RatingMemo[2]) m.Valid = false;
    RateAvailableSubstitutes(b, 2);
    EXPECT_EQ(RateAvailableSubstitutes(a, 2).AvailableRelievers, before + c.relieverChange);
    EXPECT_EQ(memo.Key.Frame == keptFrame, c.keptStands);
    ExpectSameRating(a, b, 0);
  }
}

// A kept rating stands only while nothing it read has changed: the pinch hitters made
// unusable after it was kept (out of the game, or marked never to pinch-hit on a bench
// of pitchers) are no longer counted.
TEST(KeptSubstituteRating, AChangedBenchPlayerIsRatedAgain) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  p.session.GameUnderway = "Y";
  const int before = RateAvailableSubstitutes(p, 1).AvailablePinchHitterCount;
  const auto& kept = p.game->manager.RatingMemo[1];
  ASSERT_TRUE(kept[0].Valid || kept[1].Valid);
  ASSERT_GT(before, 0);
  EXPECT_EQ(RateAvailableSubstitutes(p, 1).AvailablePinchHitterCount, before);
  p.working->PlayerUnavailable[1][test::kFirstBenchPlace] = 1;
  const int fewer = RateAvailableSubstitutes(p, 1).AvailablePinchHitterCount;
  EXPECT_LT(fewer, before);
  for (int r = test::kFirstBenchPlace + 1; r < test::kFirstStarterPlace; ++r) {
    PlayerRecord& bench = Player(p, 1, r);
    bench.PinchHitterChoice = {0, 0};
    // A real season that makes a pitcher of him comes with a roster load.
    bench.PitchingTotals[kRealKind - 1].GamesPitched = 10;
  }
  ++p.working->RosterLoads;
  EXPECT_LT(RateAvailableSubstitutes(p, 1).AvailablePinchHitterCount, fewer);
}

// Bench players come into the game one after another (to bat or run, to pitch, or
// ruled out, or only put on a base) while the inning, the score and the bullpen's marks move: the kept
// rating, brought up to date for those who came in where it can be, comes out as a
// fresh one every time, for both sides at bat and in the field. Once with a deep
// bench (every bench player with many games at every position, so every position
// lets its regular rest) and once with the fixture's thin one.
TEST(KeptSubstituteRating, BenchPlayersComingInRateAsAfresh) {
  using Pick = std::function<int(int, int)>;
  const Change frameChanges[] = {
      [](Program& p, const Pick& pick) { p.game->Inning = pick(1, 11); },
      [](Program& p, const Pick& pick) { p.game->RunsBySide[pick(1, 2)] = pick(0, 9); },
      [](Program& p, const Pick& pick) {
        p.working->ShortRestFlag[pick(1, 2)][pick(test::kFirstStarterPlace, 25)] = pick(0, 1);
      },
      [](Program& p, const Pick& pick) {
        p.working->EstimatedPitchCount[pick(1, 2)][pick(test::kFirstStarterPlace, 25)] = pick(0, 90);
      },
      [](Program& p, const Pick& pick) {
        PlayerRecord& r = Player(p, pick(1, 2), pick(test::kFirstBenchPlace, 25));
        switch (pick(0, 3)) {
          case 0: r.NeverHitVsLefty ^= 1; break;
          case 1: r.DontPitchWhenBehind ^= 1; break;
          case 2: r.DontPitchInRelief ^= 1; break;
          default: r.Throws = r.Throws == 'L' ? 'R' : 'L'; break;
        }
      },
      [](Program& p, const Pick& pick) {
        const int batting = pick(1, 2);
        p.game->BattingSide = batting;
        p.game->FieldingSide = 3 - batting;
      },
  };
  for (bool deep : {true, false}) {
    for (std::uint64_t seed : {3u, 8u}) {
      SCOPED_TRACE(testing::Message() << (deep ? "deep" : "thin") << " bench, seed " << seed);
      test::TestProgram ta, tb;
      Program& a = ta.p();
      Program& b = tb.p();
      std::mt19937 walk(static_cast<std::uint32_t>(seed));
      int comeIn = 0, keptAfter = 0;
      for (int game = 0; game < 6; ++game) {
        for (Program* p : {&a, &b}) {
          StartMidGame(*p, seed + static_cast<std::uint64_t>(game));
          if (deep)
            for (int side = 1; side <= 2; ++side)
              for (int r = test::kFirstBenchPlace; r <= 25; ++r)
                for (int pos = 2; pos <= 9; ++pos) test::SetRealGamesAt(*p, side, r, pos, 60);
        }
        std::array<std::array<bool, 26>, 3> in{};
        for (int step = 0; step < 400; ++step) {
          std::mt19937 numbers(static_cast<std::uint32_t>(walk()));
          std::mt19937 same = numbers;
          const Pick pa = [&numbers](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(numbers); };
          const Pick pb = [&same](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(same); };
          const bool newcomer = walk() % 3 == 0;
          const int side = static_cast<int>(walk() % 2) + 1;
          if (newcomer) {
            const int r = static_cast<int>(walk() % 16) + test::kFirstBenchPlace;
            if (in[side][r]) continue;
            in[side][r] = true;
            ++comeIn;
            const int how = static_cast<int>(walk() % 4);
            const int base = static_cast<int>(walk() % 3) + 1;
            for (Program* p : {&a, &b}) {
              if (how == 0) p->game->LineupSpotCode[side][r] = 41;
              else if (how == 1) p->game->GamePitchCount[side][r] = 3;
              else if (how == 2) p->working->PlayerUnavailable[side][r] = 1;
              // Only held out of the count: on a base before he is entered in the game.
              else p->game->Runners.RunnerOnBase(base) = r;
            }
          } else {
            const Change& change = frameChanges[walk() % std::size(frameChanges)];
            change(a, pa);
            change(b, pb);
          }
          // Both sides, one at bat and one in the field, as before each batter.
          for (int rated : {1, 2}) {
            for (SubstituteRatingMemo& memo : b.game->manager.RatingMemo[rated]) memo.Valid = false;
            RateAvailableSubstitutes(a, rated);
            RateAvailableSubstitutes(b, rated);
            ASSERT_NO_FATAL_FAILURE(ExpectSameRating(a, b, step));
            if (newcomer && rated == side) {
              const int role = rated == a.game->FieldingSide ? 1 : 0;
              if (a.game->manager.RatingMemo[rated][role].Valid) ++keptAfter;
            }
          }
        }
      }
      EXPECT_GT(comeIn, 100);
      // With the deep bench no thin-bench test is left to a draw, so the rating is
      // kept after nearly every newcomer.
      if (deep) { EXPECT_GT(keptAfter, comeIn / 2); }
    }
  }
}

// The thin-backup marks are the side's, whichever role rated it: a kept rating found
// again after the side was rated afresh in its other role must put its own marks back.
// The side is rated in the field (kept), at bat (where fewer of its bench count, so
// more of its regulars are marked, and a draw is read, so nothing is kept) and in the
// field again, in a program that keeps its ratings and one that rates afresh.
TEST(KeptSubstituteRating, AKeptRatingPutsItsMarksBackAfterTheOtherRole) {
  // Three bench players with a few real games at shortstop among many elsewhere in
  // the season: not counted there at bat (and no draw read), counted in the field,
  // where they let the shortstop rest. A fourth caught a few of his few games: a draw
  // decides for him at bat; in the field he is counted.
  for (int games : {5, 8}) {
    SCOPED_TRACE(games);
    test::TestProgram ta, tb;
    Program& a = ta.p();
    Program& b = tb.p();
    for (Program* p : {&a, &b}) {
      StartMidGame(*p, 21);
      for (int r = test::kFirstBenchPlace; r < test::kFirstStarterPlace; ++r) {
        const bool catcher = r == test::kFirstStarterPlace - 1;
        for (int pos = 2; pos <= 9; ++pos) {
          const int here = catcher ? (pos == 2 ? 4 : 0) : (pos == 6 ? games : 0);
          test::SetRealGamesAt(*p, 1, r, pos, here);
        }
        Player(*p, 1, r).BattingExtrasByKind[kRealKind - 1].GamesPlayed = static_cast<std::int16_t>(catcher ? 10 : 300);
      }
    }
    const auto rate = [&](int batting) {
      for (Program* p : {&a, &b}) {
        p->game->BattingSide = batting;
        p->game->FieldingSide = 3 - batting;
      }
      for (SubstituteRatingMemo& memo : b.game->manager.RatingMemo[1]) memo.Valid = false;
      RateAvailableSubstitutes(a, 1);
      RateAvailableSubstitutes(b, 1);
      return a.game->manager.ThinBackupFlag[1];
    };
    const auto inTheField = rate(2);
    ASSERT_TRUE(a.game->manager.RatingMemo[1][1].Valid);
    ASSERT_NO_FATAL_FAILURE(ExpectSameRating(a, b, 0));
    const auto atBat = rate(1);
    ASSERT_FALSE(a.game->manager.RatingMemo[1][0].Valid);
    ASSERT_NO_FATAL_FAILURE(ExpectSameRating(a, b, 1));
    // The two roles leave different marks, or the test shows nothing.
    ASSERT_NE(inTheField, atBat);
    EXPECT_EQ(rate(2), inTheField);
    ExpectSameRating(a, b, 2);
  }
}

}  // namespace
}  // namespace bb
