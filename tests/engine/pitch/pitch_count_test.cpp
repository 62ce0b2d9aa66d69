#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "program/program.h"
#include "engine/pitch/at_bat_count.h"
#include "engine/pitch/count_and_pitch_count.h"
#include "engine/session/game_state.h"
#include "engine/session/team_lookups.h"
#include "program/directory_state.h"
#include "program/working_set.h"

namespace bb {
namespace {

double DrawFor(int k, int n) { return (k - 0.5) / n; }

AtBatCountPlay Fresh(std::string_view result) {
  AtBatCountPlay play;
  play.PlayResult = result;
  play.PitcherPitchesPerPa = 2;  // the fewest tries: 20
  return play;
}

// Queues the twenty tries of a made-up count: `balls` balls, `strikes` strikes.
void QueueCount(Program& p, int balls, int strikes) {
  for (int i = 0; i < 20; ++i) {
    if (i < balls) {
      p.rng.Queue(DrawFor(1, 20)), p.rng.Queue(DrawFor(56, 100));
    } else if (i < balls + strikes) {
      p.rng.Queue(DrawFor(1, 20)), p.rng.Queue(DrawFor(55, 100));
    } else {
      p.rng.Queue(DrawFor(2, 20));
    }
  }
}

TEST(PitchCount, FreshWalkShowsThreeBalls) {
  Program p;
  for (int i = 0; i < 500; ++i) {
    AtBatCountPlay play = Fresh("W");
    play.PitcherPitchesPerPa = 3.9;
    SetCountAndPitchCountOn(p, play);
    ASSERT_EQ(play.Balls, 3);
    ASSERT_LE(play.Strikes, 2);
    int base = play.Balls + play.Strikes + 1;
    ASSERT_GE(play.GamePitchCount, base);
    ASSERT_LE(play.GamePitchCount, base + (play.Strikes == 2 ? 5 : 0));
    ASSERT_EQ(play.PitcherBallCount, 4);
  }
}

TEST(PitchCount, HomeRunOnThreeAndOhIsShownTwoAndOh) {
  Program p;
  AtBatCountPlay play = Fresh("HR");
  QueueCount(p, 3, 0);
  p.rng.Queue(DrawFor(9, 10));
  SetCountAndPitchCountOn(p, play);
  EXPECT_EQ(play.Balls, 2);
  EXPECT_EQ(play.Strikes, 0);
  EXPECT_EQ(play.GamePitchCount, 3);

  AtBatCountPlay swung = Fresh("HR");
  swung.BatterHits = 100, swung.BatterAtBats = 100;  // a hitter who earns the swing
  QueueCount(p, 3, 0);
  p.rng.Queue(DrawFor(10, 10)), p.rng.Queue(0.0);
  SetCountAndPitchCountOn(p, swung);
  EXPECT_EQ(swung.Balls, 3);
}

// Only a ball put in play is shown two and nothing when the count was made three
// and nothing; any other result keeps the three balls and leaves the swing's draw.
TEST(PitchCount, OnlyABallInPlayTurnsThreeAndOhIntoTwoAndOh) {
  struct Case {
    const char* code;
    bool inPlay;
  };
  const Case cases[] = {{"S", true},    {"D", true},   {"T", true},    {"HR", true},   {"GB", true},
                        {"LO", true},   {"PO", true},  {"FO", true},   {"H", false},   {"G", false},
                        {"L", false},   {"HB", false}, {"GO", false},  {"LB", false},  {"FB", false},
                        {"SS", false},  {"TT", false}, {"POE", false}, {"GBE", false}, {"HBP", false},
                        {"SF", false},  {"DP", false}, {"HRR", false}, {"O", false},   {"RO", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Program p;
    AtBatCountPlay play = Fresh(c.code);
    QueueCount(p, 3, 0);
    p.rng.Queue(DrawFor(9, 10));
    SetCountAndPitchCountOn(p, play);
    EXPECT_EQ(play.Balls, c.inPlay ? 2 : 3);
    EXPECT_EQ(play.Strikes, 0);
    EXPECT_EQ(play.GamePitchCount, c.inPlay ? 3 : 4);
    EXPECT_EQ(p.rng.QueuedCount(), c.inPlay ? 0u : 1u);
  }
}

TEST(PitchCount, CallsThatNeverLeaveTwoStrikesOrThreeBalls) {
  Program p;
  for (int i = 0; i < 400; ++i) {
    AtBatCountPlay hitAndRun = Fresh("S");
    hitAndRun.HitAndRunOn = true;
    hitAndRun.PitcherPitchesPerPa = 5;
    SetCountAndPitchCountOn(p, hitAndRun);
    ASSERT_LT(hitAndRun.Strikes, 2);
    AtBatCountPlay own = Fresh("GB");
    own.RunnerStealsOnOwn = 1;
    own.PitcherPitchesPerPa = 5;
    SetCountAndPitchCountOn(p, own);
    ASSERT_LT(own.Strikes, 2);
    ASSERT_LT(own.Balls, 3);
  }
}

TEST(PitchCount, RetaliationComesOnTheFirstPitch) {
  Program p;
  AtBatCountPlay play = Fresh("HBP");
  play.BeanballFlag = 1;
  QueueCount(p, 2, 2);
  SetCountAndPitchCountOn(p, play);
  EXPECT_EQ(play.Balls, 0);
  EXPECT_EQ(play.Strikes, 0);
  EXPECT_EQ(play.GamePitchCount, 1);
}

TEST(PitchCount, PitchModeAndClockViolations) {
  Program p;
  AtBatCountPlay pitch = Fresh("BALL");
  pitch.PitchByPitch = true;
  pitch.Balls = 2, pitch.Strikes = 1;
  pitch.GamePitchCount = 40;
  SetCountAndPitchCountOn(p, pitch);
  EXPECT_EQ(pitch.GamePitchCount, 41);
  EXPECT_EQ(pitch.PitcherBallCount, 1);
  EXPECT_EQ(pitch.Balls, 2);  // the driver advances the count

  AtBatCountPlay clock = Fresh("STRIKE");
  clock.ClockViolation = true;
  clock.GamePitchCount = 40;
  SetCountAndPitchCountOn(p, clock);
  EXPECT_EQ(clock.GamePitchCount, 40);
  AtBatCountPlay clockPitch = clock;
  clockPitch.PitchByPitch = true;
  SetCountAndPitchCountOn(p, clockPitch);
  EXPECT_EQ(clockPitch.GamePitchCount, 40);
}

TEST(PitchCount, CountUnderWayCountsThePitchesStillNeeded) {
  Program p;
  AtBatCountPlay walk = Fresh("W");
  walk.Balls = 1, walk.Strikes = 1;
  SetCountAndPitchCountOn(p, walk);
  EXPECT_EQ(walk.GamePitchCount, 3);  // this pitch and the two balls before ball four
  AtBatCountPlay k = Fresh("K");
  k.Balls = 0, k.Strikes = 2;
  SetCountAndPitchCountOn(p, k);
  EXPECT_EQ(k.GamePitchCount, 1);
  AtBatCountPlay pitchout = Fresh("PITCHOUT");
  pitchout.Balls = 3, pitchout.Strikes = 1;
  SetCountAndPitchCountOn(p, pitchout);
  EXPECT_EQ(pitchout.Balls, 2);
  EXPECT_EQ(pitchout.PitcherBallCount, 1);
}

TEST(PitchCount, FourBallsAreNeverLeftStanding) {
  Program p;
  AtBatCountPlay pick = Fresh("PICKOFF");
  pick.Balls = 4;
  pick.GamePitchCount = 10;
  SetCountAndPitchCountOn(p, pick);
  EXPECT_EQ(pick.Balls, 3);
  EXPECT_EQ(pick.GamePitchCount, 10);
}

TEST(GameDuration, ModernGameOf290Pitches) {
  Program p;
  std::vector<int> counts(29, 10);  // no pitcher past the jitter threshold
  GameDuration d = ComputeGameDurationOf(p, counts, 2010, false);
  EXPECT_EQ(d.Hours, 3);
  EXPECT_EQ(d.Minutes, 14);
  EXPECT_EQ(d.MinutesText, "14");
  GameDuration clock = ComputeGameDurationOf(p, counts, 2010, true);
  EXPECT_EQ(clock.Hours * 60 + clock.Minutes, 186);  // 194.3 x 0.96
  GameDuration old = ComputeGameDurationOf(p, counts, 1900, false);
  EXPECT_EQ(old.Hours * 60 + old.Minutes, 136);  // x 0.7
  GameDuration none = ComputeGameDurationOf(p, {}, 2010, false);
  EXPECT_EQ(none.Minutes, 1);
  EXPECT_EQ(none.MinutesText, "01");
}


// Every roster place makes its bar draw, read or not, and a count past the bar two
// more; the three era draws come last. A count of 31 or more passes any bar.
TEST(GameDuration, EveryPlaceMakesItsDrawsInOrder) {
  Program p;
  const std::vector<int> counts = {0, 5, 10, 31, 40};
  const std::uint64_t before = p.rng.DrawCount();
  ComputeGameDurationOf(p, counts, 2010, false);
  EXPECT_EQ(p.rng.DrawCount() - before, 1u + 1u + 1u + 3u + 3u + 3u);

  // With queued draws the jitter is exact: 40 pitches pass a bar of 11 and gain
  // 5 - 2; no era draw is met by 2010, so (40 + 5 - 2) x 0.67 = 28.81 minutes.
  Program q;
  for (double u : {0.0, 0.99, 0.2, 0.99, 0.99, 0.99}) q.rng.Queue(u);
  GameDuration d = ComputeGameDurationOf(q, std::vector<int>{40}, 2010, false);
  EXPECT_EQ(q.rng.QueuedCount(), 0u);
  EXPECT_EQ(d.Hours * 60 + d.Minutes, 28);
}

// The values a source seeded with `seed` would hand out next, queued on `q`.
void QueueStreamOf(Program& q, std::uint64_t seed, int n) {
  RandomSource s(seed);
  for (int i = 0; i < n; ++i) q.rng.Queue(s.Uniform());
}

// Drawn from the stream itself or handed the same values queued, a made-up count
// and a game's running time come out the same, from the same number of draws, and
// leave the stream where the same draws would.
TEST(PitchCount, SeededStreamAndTheSameValuesQueuedAgree) {
  for (std::uint64_t seed : {1u, 7u, 42u, 1234u}) {
    for (double perPa : {2.0, 3.8, 4.6}) {
      Program a, b;
      a.rng.Seed(seed);
      QueueStreamOf(b, seed, 400);
      AtBatCountPlay x = Fresh("S"), y = Fresh("S");
      x.PitcherPitchesPerPa = y.PitcherPitchesPerPa = perPa;
      x.GamePitchCount = y.GamePitchCount = 30;
      SetCountAndPitchCountOn(a, x);
      SetCountAndPitchCountOn(b, y);
      EXPECT_EQ(x.Balls, y.Balls) << seed << " " << perPa;
      EXPECT_EQ(x.Strikes, y.Strikes) << seed << " " << perPa;
      EXPECT_EQ(x.GamePitchCount, y.GamePitchCount) << seed << " " << perPa;
      EXPECT_EQ(x.PitcherBallCount, y.PitcherBallCount) << seed << " " << perPa;
      ASSERT_EQ(a.rng.DrawCount(), b.rng.DrawCount()) << seed << " " << perPa;
      RandomSource next(seed);
      next.Skip(a.rng.DrawCount());
      EXPECT_EQ(a.rng.Uniform(), next.Uniform()) << seed << " " << perPa;
    }
    const std::vector<int> counts = {0, 12, 40, 3, 0, 0, 25, 31, 11, 0, 90, 7, 0, 0, 0, 18};
    // Each era's edges too: a season at or past a bar's reach on either side decides
    // its test whatever the draw.
    for (int year : {1925, 1930, 1931, 1949, 1950, 1951, 1960, 1969, 1970, 1971, 1985, 1989, 1990, 2010}) {
      Program a, b;
      a.rng.Seed(seed);
      QueueStreamOf(b, seed, 400);
      GameDuration da = ComputeGameDurationOf(a, counts, year, false);
      GameDuration db = ComputeGameDurationOf(b, counts, year, false);
      EXPECT_EQ(da.Hours, db.Hours) << seed << " " << year;
      EXPECT_EQ(da.Minutes, db.Minutes) << seed << " " << year;
      ASSERT_EQ(a.rng.DrawCount(), b.rng.DrawCount()) << seed << " " << year;
      RandomSource next(seed);
      next.Skip(a.rng.DrawCount());
      EXPECT_EQ(a.rng.Uniform(), next.Uniform()) << seed << " " << year;
    }
  }
}

// Two teams of twenty in slots 1 and 2, each side's first place on the mound.
struct DurationGame {
  Program p;
  GameState& g = *p.game;
  explicit DurationGame(std::uint64_t seed) {
    p.rng.Seed(seed);
    p.working->SlotTeamNumber = {0, 7, 8, 0};
    p.directory->TeamTable[7].TeamSeasonYear = 2005;
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 20; ++k)
        p.working->PlayerTable[side][k].PlayerTeamNumber = static_cast<std::int16_t>(p.working->SlotTeamNumber[side]);
    g.BattingSide = 1, g.FieldingSide = 2, g.PitcherIndex = 1;
  }
};

// The running time asked pitch after pitch (or now and then in quick play) is the one
// the game's counts give when walked afresh, from the same draws, whatever moved
// since the last time: the
// pitcher's count (across the bar too), another place's count, the pitcher, the
// side in the field, the teams' places, or a count of a player of another team.
TEST(GameDuration, AskedPitchAfterPitchAgreesWithTheCountsWalkedAfresh) {
  struct Change {
    const char* what;
    void (*apply)(DurationGame&);
  };
  const Change changes[] = {
      {"first pitch", [](DurationGame&) {}},
      {"the same counts", [](DurationGame&) {}},
      {"the pitcher's count", [](DurationGame& t) { t.g.GamePitchCount[2][1] = 9; }},
      {"past the bar", [](DurationGame& t) { t.g.GamePitchCount[2][1] = 35; }},
      {"another place's count", [](DurationGame& t) { t.g.GamePitchCount[1][4] = 28; }},
      {"a count back under the bar", [](DurationGame& t) { t.g.GamePitchCount[1][4] = 6; }},
      {"a new pitcher", [](DurationGame& t) { t.g.PitcherIndex = 14; }},
      {"his first pitches", [](DurationGame& t) { t.g.GamePitchCount[2][14] = 12; }},
      {"the other side in the field", [](DurationGame& t) {
         t.g.FieldingSide = 1, t.g.BattingSide = 2, t.g.PitcherIndex = 1;
         t.g.GamePitchCount[1][1] = 40;
       }},
      {"the old pitcher's count", [](DurationGame& t) { t.g.GamePitchCount[2][14] = 30; }},
      {"a player of another team", [](DurationGame& t) { t.g.GamePitchCount[1][30] = 90; }},
      {"a player leaves the team", [](DurationGame& t) {
         t.p.working->PlayerTable[2][14].PlayerTeamNumber = 99;
         ++t.p.working->RosterLoads;
       }},
  };
  for (std::uint64_t seed : {1u, 7u, 42u})
    for (int quickPlay : {0, 1}) {
      DurationGame asked(seed);
      DurationGame fresh(seed);
      asked.g.QuickPlayMode = quickPlay;
      asked.g.GamePitchCount[2][3] = 50;  // a pitcher already out of the game
      for (const Change& c : changes) {
        c.apply(asked);
        c.apply(fresh);
        for (int pitch = 0; pitch < 3; ++pitch) {
          ComputeGameDuration(asked.p);
          std::vector<int> counts;
          for (int side = 1; side <= 2; ++side) {
            const SideTeamPlaces& places = TeamPlacesOfSide(asked.p, side);
            for (int i = 0; i < places.Count; ++i) counts.push_back(asked.g.GamePitchCount[side][places.Place[i]]);
          }
          const GameDuration d = ComputeGameDurationOf(fresh.p, counts, 2005, false);
          EXPECT_EQ(asked.g.GameDurationHours, d.Hours) << seed << " " << quickPlay << " " << c.what;
          EXPECT_EQ(asked.g.pitchModel.GameDurationMinutes, d.Minutes) << seed << " " << quickPlay << " " << c.what;
          ASSERT_EQ(asked.p.rng.DrawCount(), fresh.p.rng.DrawCount()) << seed << " " << quickPlay << " " << c.what;
          ASSERT_EQ(asked.p.rng.Uniform(), fresh.p.rng.Uniform()) << seed << " " << quickPlay << " " << c.what;
          ++asked.g.GamePitchCount[static_cast<std::size_t>(asked.g.FieldingSide)][static_cast<std::size_t>(asked.g.PitcherIndex)];
        }
        fresh.g.GamePitchCount = asked.g.GamePitchCount;
      }
    }
}

// A run tests each try of a made-up count against the least value that is not a 1
// in 20; over many streams its counts are the ones the tries make one at a time.
TEST(PitchCount, ManyStreamsMakeTheSameCountInARunAsQueued) {
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    Program a, b;
    a.rng.Seed(seed);
    QueueStreamOf(b, seed, 200);
    AtBatCountPlay x = Fresh("HBP"), y = Fresh("HBP");
    x.PitcherPitchesPerPa = y.PitcherPitchesPerPa = 4.2;
    SetCountAndPitchCountOn(a, x);
    SetCountAndPitchCountOn(b, y);
    ASSERT_EQ(x.Balls, y.Balls) << seed;
    ASSERT_EQ(x.Strikes, y.Strikes) << seed;
    ASSERT_EQ(a.rng.DrawCount(), b.rng.DrawCount()) << seed;
  }
}

}  // namespace
}  // namespace bb
