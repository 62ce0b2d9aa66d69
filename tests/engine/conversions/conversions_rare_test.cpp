/*
 * Rare conversions are checked here through the forms that take a small play struct, so a test
 * states just the inputs that matter and needs no teams or game. The Program passed along supplies
 * the random stream, and the result comes back in the struct, mostly in PlayResult and a few
 * flags. Outcomes left to chance are tallied over many fresh plays; exact branches are reached by
 * queueing draws with DrawFor in the order the conversion uses them. Where the number of draws
 * itself matters, two programs on the same stream are compared after the calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "program/program.h"
#include "engine/conversions/rare_conversions.h"

namespace bb {
namespace {

// Gives the middle of the k-th of n equal slices, so that a roll from 1 to n comes up k without
// sitting on a boundary: DrawFor(2, 10) is 0.15. k counts from 1.
double DrawFor(int k, int n) { return (k - 0.5) / n; }

// A battery that throws balks, passed balls and wild pitches all the time.
struct Battery {
  PlayerRecord pitcher, catcher;
  Battery() {
    pitcher.PitchingTotals[0].Balks = 20;
    pitcher.PitchingTotals[0].WildPitches = 60;
    pitcher.PitchingTotals[0].BattersFaced = 100;
    pitcher.PitchingTotals[0].GamesPitched = 20;
    catcher.PassedBallRate = 0;  // 11 in 1000 before the multipliers
    catcher.StatYear = 1990;
  }
  BatteryMiscuePlay Play(const std::string& bases, int balls = 0) {
    BatteryMiscuePlay play;
    play.PlayResult = "GB";
    play.BasesOccupied = Bases::FromText(bases);
    play.Balls = balls;
    // The play points at this Battery's records instead of copying them, so the Battery must
    // outlive the play, and a change to a record between calls reaches later plays.
    play.Pitcher = &pitcher;
    play.Catcher = &catcher;
    return play;
  }
};

// Each pass starts from a new play with a runner on first, which `set` then adjusts, so no result
// or flag carries over. The random stream of p does carry on from one tally to the next. A result
// that never came up is missing from the map, and reading it with [] gives 0, which is what the
// tests for impossible results rely on.
std::map<std::string, int> Tally(Program& p, Battery& b, const std::function<void(BatteryMiscuePlay&)>& set, int n = 3000) {
  std::map<std::string, int> out;
  for (int i = 0; i < n; ++i) {
    BatteryMiscuePlay play = b.Play("1");
    set(play);
    DrawBatteryMiscuesOn(p, play);
    ++out[play.PlayResult];
  }
  return out;
}

TEST(ConversionsRare, BasesEmptyChangesNothing) {
  Program p;
  Battery b;
  BatteryMiscuePlay play = b.Play("");
  // Raised beforehand so that the test would notice the call clearing it as well as the call
  // changing the result.
  play.BallMiscueFlag = 1;
  DrawBatteryMiscuesOn(p, play);
  EXPECT_EQ(play.PlayResult, "GB");
  EXPECT_EQ(play.BallMiscueFlag, 1);
  EXPECT_EQ(p.rng.Uniform(), Program().rng.Uniform());  // and drew nothing
}

TEST(ConversionsRare, NoMoreBalksAfterThree) {
  Program p;
  Battery b;
  // The rate in entry 0 still stands at 20 balks per 100 batters, so it is the 3 in entry 2 that
  // stops them; the fresh battery below has the same rate without it.
  b.pitcher.PitchingTotals[2].Balks = 3;
  auto t = Tally(p, b, [](BatteryMiscuePlay&) {});
  EXPECT_EQ(t["BK"], 0);
  Battery fresh;
  EXPECT_GT(Tally(p, fresh, [](BatteryMiscuePlay&) {})["BK"], 0);
}

TEST(ConversionsRare, StealCallRulesOutPassedBallsAndWildPitches) {
  Program p;
  Battery b;
  b.catcher.FieldingByPosition.fill(FieldingLine{});  // no games at catcher: the extra passed balls
  auto t = Tally(p, b, [](BatteryMiscuePlay& play) {
    play.StealCalled = true;
    play.ColdRelieverPenalty = 2;
  });
  // W is summed too, because a passed ball or wild pitch can also come out as a walk.
  EXPECT_EQ(t["PB"] + t["WP"] + t["W"], 0);
  // Same battery and same penalty with just the steal call left out, which pins the zero above on
  // StealCalled.
  auto loose = Tally(p, b, [](BatteryMiscuePlay& play) { play.ColdRelieverPenalty = 2; });
  EXPECT_GT(loose["PB"], 0);
  EXPECT_GT(loose["WP"], 0);
}

TEST(ConversionsRare, MiscueOnBallThreeIsAWalkAndLateHomePassedBallsAreWildPitches) {
  Program p;
  Battery b;
  auto three = Tally(p, b, [](BatteryMiscuePlay& play) { play.Balls = 3; });
  EXPECT_EQ(three["PB"] + three["WP"], 0);
  EXPECT_GT(three["W"], 0);
  b.pitcher.PitchingTotals[0].WildPitches = 0;  // keep the wild pitches out of the count
  b.pitcher.PitchingTotals[0].GamesPitched = 20;
  auto late = Tally(p, b, [](BatteryMiscuePlay& play) {
    play.Inning = 9;
    play.BattingSide = 2;
  });
  EXPECT_EQ(late["PB"], 0);
  // With the pitcher's own wild pitches at 0, the ones counted here are passed balls under another
  // name.
  EXPECT_GT(late["WP"], 0);
}

TEST(ConversionsRare, QuietInningRaisesTheMiscueFlag) {
  Program p;
  Battery b;
  BatteryMiscuePlay quiet = b.Play("2");
  quiet.QuietInning = true;
  DrawBatteryMiscuesOn(p, quiet);
  EXPECT_EQ(quiet.BallMiscueFlag, 1);
  BatteryMiscuePlay third = b.Play("3");
  // The flag depends on where the runner stands: a quiet inning raises it with a man on second but
  // not with a man on third.
  third.QuietInning = true;
  DrawBatteryMiscuesOn(p, third);
  EXPECT_EQ(third.BallMiscueFlag, 0);
}

TEST(ConversionsRare, ClockViolations) {
  // At-bat mode: a batter violation on the first draw, a strike.
  Program p;
  ClockViolationPlay play;
  play.PlayResult = "S";
  p.rng.Queue(DrawFor(1, 5000));
  DrawClockViolationOn(p, play);
  EXPECT_EQ(play.BatterClockViolation, 1);
  EXPECT_EQ(play.PlayResult, "STRIKE");
  // With two strikes the extra tenth must be 1, and it is then a strikeout.
  ClockViolationPlay two;
  two.Strikes = 2;
  // Three draws in order: the batter's roll hits, the extra tenth comes up 2 and cancels it, and
  // the pitcher's roll then misses.
  p.rng.Queue(DrawFor(1, 5000)), p.rng.Queue(DrawFor(2, 10)), p.rng.Queue(DrawFor(2, 5000));
  DrawClockViolationOn(p, two);
  EXPECT_EQ(two.BatterClockViolation, 0);
  EXPECT_EQ(two.PitcherClockViolation, 0);
  // Drops whatever may be left, so that the next call takes its batter roll from the first value
  // queued below.
  p.rng.ClearQueue();
  p.rng.Queue(DrawFor(1, 5000)), p.rng.Queue(DrawFor(1, 10));
  DrawClockViolationOn(p, two);
  EXPECT_EQ(two.PlayResult, "K");
  // A pitcher's fourth ball on the clock is a walk.
  ClockViolationPlay ball;
  ball.Balls = 3;
  // The batter's roll of 2 misses, the pitcher's roll of 1 hits, and the extra tenth of 1 lets the
  // violation stand with three balls already on the count.
  p.rng.Queue(DrawFor(2, 5000)), p.rng.Queue(DrawFor(1, 5000)), p.rng.Queue(DrawFor(1, 10));
  DrawClockViolationOn(p, ball);
  EXPECT_EQ(ball.PitcherClockViolation, 1);
  EXPECT_EQ(ball.PlayResult, "W");
  // Pitch mode: three pitches in four skip the clock altogether.
  ClockViolationPlay pitch;
  pitch.PitchByPitch = true;
  pitch.PlayResult = "S";
  // A 2 out of 4 skips the clock. The second value would have been a batter violation, so finding
  // it still queued shows that the clock was never rolled.
  p.rng.Queue(DrawFor(2, 4)), p.rng.Queue(DrawFor(1, 5000));
  DrawClockViolationOn(p, pitch);
  EXPECT_EQ(pitch.PlayResult, "S");
  EXPECT_EQ(p.rng.QueuedCount(), 1u);
}

TEST(ConversionsRare, HeldStealOnATakenPitch) {
  Program p;
  // On 3-0 and on 0-2 the steal is not held even for a runner with 100 stolen bases, and the call
  // stays on.
  for (auto [balls, strikes] : {std::pair{3, 0}, std::pair{0, 2}}) {
    HeldStealPlay play;
    play.PlayResult = "S";
    play.Balls = balls, play.Strikes = strikes;
    play.RunnerStolenBases = 100;
    HoldStealOnTakenPitchOn(p, play);
    EXPECT_EQ(play.TakeSign, 0);
    EXPECT_EQ(play.PlayResult, "S");
    EXPECT_TRUE(play.StealCalled);
  }
  for (int i = 0; i < 50; ++i) {
    HeldStealPlay play;
    play.RunnerStolenBases = 100;  // always held
    play.PitchApproach = "PITCHOUT";
    // Indexed by base, so entry 1 is the runner on first; holding the steal has to send him back
    // to 0.
    play.RunnerGoing = {0, 1, 0, 0};
    HoldStealOnTakenPitchOn(p, play);
    EXPECT_EQ(play.TakeSign, 1);
    EXPECT_EQ(play.StealHeldThisPa, 1);
    EXPECT_FALSE(play.StealCalled);
    EXPECT_EQ(play.RunnerGoing[1], 0);
    EXPECT_EQ(play.PlayResult, "BALL");
  }
  HeldStealPlay slow;
  slow.PlayResult = "S";
  HoldStealOnTakenPitchOn(p, slow);  // no steals: never held
  EXPECT_EQ(slow.TakeSign, 0);
}

TEST(ConversionsRare, BeanballChance) {
  Program p;
  BeanballPlay play;
  play.HitByPitchRate = 10;
  play.RunMargin = 5;
  play.CurrentBattingPlace = 4;
  play.Inning = 6;
  play.HalfInningHitBatsmen = 1;
  // The playoff and chances-only copies are both taken before play itself goes through the call,
  // so each starts from the untouched rate of 10 and a flag of 0.
  BeanballPlay playoff = play;
  playoff.PlayoffGame = true;
  RaiseBeanballChanceOn(p, playoff);
  EXPECT_EQ(playoff.BeanballFlag, 0);
  EXPECT_DOUBLE_EQ(playoff.HitByPitchRate, 10);
  BeanballPlay chances = play;
  chances.ChancesOnly = true;
  RaiseBeanballChanceOn(p, chances);
  EXPECT_DOUBLE_EQ(chances.HitByPitchRate, 10);
  RaiseBeanballChanceOn(p, play);
  EXPECT_EQ(play.BeanballFlag, 1);
  // 10 x 2 + 100 is 120, doubled is 240, and with the 200 added the rate ends at 440.
  EXPECT_DOUBLE_EQ(play.HitByPitchRate, 200 + 2 * (10 * 2 + 100));
  BeanballPlay leadoff = play;
  // This copy comes from a play already raised, so the flag and the rate are put back first;
  // otherwise the old flag would hide what the call does for the first place in the order.
  leadoff.BeanballFlag = 0;
  leadoff.HitByPitchRate = 10;
  leadoff.CurrentBattingPlace = 1;
  RaiseBeanballChanceOn(p, leadoff);
  EXPECT_EQ(leadoff.BeanballFlag, 0);
}

std::map<std::string, int> Interruptions(Program& p, const std::string& bases, int outs, bool beenUp, int n = 20000) {
  std::map<std::string, int> out;
  for (int i = 0; i < n; ++i) {
    InterruptionPlay play;
    play.PlayResult = "GB";
    play.BasesOccupied = Bases::FromText(bases);
    play.Outs = outs;
    play.BatterHasBeenUp = beenUp;
    DrawTimeHitRunnerInterferenceOn(p, play);
    // Runs second, on whatever result the draw above left, so a play already turned into HITRUNNER
    // or CATCHERINT reaches it as that and no longer as GB.
    ConvertRundownGrounderOn(p, play);
    ++out[play.PlayResult];
  }
  return out;
}

TEST(ConversionsRare, RunnerHitRundownsAndInterference) {
  Program p;
  EXPECT_EQ(Interruptions(p, "123", 0, false)["HITRUNNER"], 0);
  EXPECT_EQ(Interruptions(p, "", 0, false)["HITRUNNER"], 0);
  EXPECT_GT(Interruptions(p, "12", 0, false)["HITRUNNER"], 0);
  EXPECT_EQ(Interruptions(p, "12", 0, false)["CATCHERINT"], 0);  // first time up: never
  EXPECT_GT(Interruptions(p, "12", 0, true)["CATCHERINT"], 0);
  // A rundown on a grounder needs first base open and fewer than two out: none of these four with
  // a man on first gives one, and neither does second and third with two out.
  for (const char* bases : {"1", "12", "13", "123"}) EXPECT_EQ(Interruptions(p, bases, 0, true)["RUNDOWN-GB"], 0) << bases;
  EXPECT_EQ(Interruptions(p, "23", 2, true)["RUNDOWN-GB"], 0);
  EXPECT_GT(Interruptions(p, "23", 1, true)["RUNDOWN-GB"], 0);
}

TEST(ConversionsRare, OddPlaysWithTheBasesEmpty) {
  Program p;
  std::map<std::string, int> grounders, walks;
  for (int i = 0; i < 2000; ++i) {
    InterruptionPlay gb;
    gb.PlayResult = "GB";
    ConvertOddBasesEmptyPlayOn(p, gb);
    ++grounders[gb.PlayResult];
    InterruptionPlay w;
    w.PlayResult = "W";
    ConvertOddBasesEmptyPlayOn(p, w);
    ++walks[w.PlayResult];
  }
  EXPECT_NEAR(grounders["WACKY-EMPTY-SORGB"], 1000, 120);
  EXPECT_EQ(walks["WACKY-EMPTY-SORGB"], 0);
  // 1000, 400 and 600 add up to the 2000 walks, so with the bases empty a walk is split 50, 20 and
  // 30 in 100 and none stays a plain walk. The margins are about five standard deviations.
  EXPECT_NEAR(walks["ODD-BASES-EMPTY-OUT"], 1000, 120);
  EXPECT_NEAR(walks["ODD-BASES-EMPTY-EXTRA"], 400, 90);
  EXPECT_NEAR(walks["ODD-BASES-EMPTY-HIT"], 600, 100);
  InterruptionPlay runner;
  runner.PlayResult = "GB";
  runner.BasesOccupied = Bases{1};
  ConvertOddBasesEmptyPlayOn(p, runner);
  EXPECT_EQ(runner.PlayResult, "GB");
}

// Builds a play on which rain is free to act: both rules on and the latest pitcher with ten
// batters behind him. Each test then changes one condition, so a zero tally can be pinned on that
// condition.
RainPlay Rain(std::string_view sky, int inning, int side, int visitor, int home) {
  RainPlay r;
  r.PlayResult = "S";
  r.Precipitation = sky;
  r.Inning = inning;
  r.BattingSide = side;
  r.VisitorRuns = visitor;
  r.HomeRuns = home;
  r.LatestPitcherBattersFaced = 10;
  r.RainDelaysRule = r.RainoutsRule = true;
  return r;
}

std::map<std::string, int> RainTally(Program& p, const RainPlay& base, int n = 4000) {
  std::map<std::string, int> out;
  for (int i = 0; i < n; ++i) {
    // Copied on each pass because the draw writes its result into the play.
    RainPlay r = base;
    DrawRainInterruptionOn(p, r);
    ++out[r.PlayResult];
    if (r.PlayResult == "RAINEDOUT") {
      EXPECT_EQ(r.GameRainedOut, 1);
    }
  }
  return out;
}

TEST(ConversionsRare, RainDelaysAndRainouts) {
  Program p;
  EXPECT_EQ(RainTally(p, Rain("DOME", 5, 2, 0, 3))["RAINDELAY"], 0);
  RainPlay playoff = Rain("Light Rain", 5, 2, 0, 3);
  playoff.PlayoffGame = true;
  EXPECT_EQ(RainTally(p, playoff)["RAINDELAY"], 0);
  RainPlay internet = Rain("Light Rain", 5, 2, 0, 3);
  internet.InternetGame = true;
  EXPECT_EQ(RainTally(p, internet)["RAINDELAY"], 0);
  RainPlay opener = Rain("Light Rain", 5, 2, 0, 3);
  opener.DoubleheaderGame = true;
  EXPECT_EQ(RainTally(p, opener)["RAINDELAY"], 0);
  auto ninth = RainTally(p, Rain("Heavy Rain", 9, 1, 0, 3));
  EXPECT_EQ(ninth["RAINDELAY"] + ninth["RAINEDOUT"], 0);

  // Same sky and score in both halves of the fifth: with the home side ahead 3-0 the top can bring
  // a delay but no rainout, while the bottom can end the game. The larger count gives the rarer
  // rainout room to appear.
  auto top = RainTally(p, Rain("Heavy Rain", 5, 1, 0, 3), 20000);
  EXPECT_GT(top["RAINDELAY"], 0);
  EXPECT_EQ(top["RAINEDOUT"], 0);
  auto bottom = RainTally(p, Rain("Heavy Rain", 5, 2, 0, 3), 20000);
  EXPECT_GT(bottom["RAINEDOUT"], 0);
  RainPlay noRainouts = Rain("Heavy Rain", 5, 2, 0, 3);
  noRainouts.RainoutsRule = false;
  EXPECT_EQ(RainTally(p, noRainouts, 20000)["RAINEDOUT"], 0);
}

TEST(ConversionsRare, SkiesThatMayDelayPlay) {
  struct Case {
    std::string_view sky;
    bool mayInterrupt, mayDelay;
  };
  // The match ignores letter case but needs the whole text: "snow" and "LIGHT SNOW" may delay
  // play, while "Rains" and "Light Rai" count as fair skies that pass the first test and fail the
  // second.
  const Case cases[] = {
      {"None", false, false},       {"THREATENING", false, false}, {"Clear", true, false},
      {"Cloudy", true, false},      {"Rain", true, true},          {"snow", true, true},
      {"Light Rain", true, true},   {"LIGHT SNOW", true, true},    {"Heavy Rain", true, true},
      {"heavy snow", true, true},   {"Rains", true, false},        {"Light Rai", true, false},
      {"", true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RainMayInterrupt(false, c.sky), c.mayInterrupt) << c.sky;
    EXPECT_EQ(SkyMayDelayPlay(c.sky), c.mayDelay) << c.sky;
  }
  EXPECT_FALSE(RainMayInterrupt(true, "Heavy Rain"));
}

// Under a sky that is neither dry nor wet the full draw makes exactly the inning's
// checks, and changes nothing: the short way through them must leave the stream
// where the full one does.
TEST(ConversionsRare, FairSkyDrawsOnlyTheInningChecks) {
  for (int inning = 1; inning <= 10; ++inning) {
    // Three programs on one seed: the full draw, the inning check alone, and the routine that
    // merely passes over the checks. Equal draw counts and an equal next number mean they stand at
    // the same place in the stream.
    Program full, shortWay, passed;
    full.rng.Seed(1000 + inning);
    shortWay.rng.Seed(1000 + inning);
    passed.rng.Seed(1000 + inning);
    for (int i = 0; i < 200; ++i) {
      RainPlay r = Rain("Cloudy", inning, 2, 0, 3);
      r.PlayResult.clear();
      DrawRainInterruptionOn(full, r);
      EXPECT_TRUE(r.PlayResult.empty());
      EXPECT_EQ(r.GameRainedOut, 0);
      RainInningAllowsDelay(shortWay, inning);
      PassRainInningChecks(passed, inning);
      // Stops at the first pass where the two part, since the later ones would differ as well.
      ASSERT_EQ(passed.rng.DrawCount(), shortWay.rng.DrawCount()) << inning << " at " << i;
    }
    // More draws than passes, so the equal counts below are not just zeros agreeing.
    EXPECT_GT(full.rng.DrawCount(), 200u);
    EXPECT_EQ(full.rng.DrawCount(), shortWay.rng.DrawCount()) << inning;
    // Drawn once and kept, because each call of Uniform moves the stream on.
    const double next = full.rng.Uniform();
    EXPECT_EQ(next, shortWay.rng.Uniform()) << inning;
    EXPECT_EQ(next, passed.rng.Uniform()) << inning;
  }
  // Queued values are used up as the draws would use them: a first roll of 4 (0.9)
  // against the first inning draws three, one of 1 (0.1) two.
  for (const double first : {0.9, 0.1}) {
    Program drawn, passed;
    for (Program* q : {&drawn, &passed}) {
      // Four values are more than either path takes, so the count left in the queue tells how many
      // were used: 4 - 3 = 1 after 0.9, and 4 - 2 = 2 after 0.1.
      for (double u : {first, 0.5, 0.5, 0.25}) q->rng.Queue(u);
    }
    RainInningAllowsDelay(drawn, 1);
    PassRainInningChecks(passed, 1);
    EXPECT_EQ(drawn.rng.QueuedCount(), first > 0.5 ? 1u : 2u) << first;
    EXPECT_EQ(passed.rng.QueuedCount(), drawn.rng.QueuedCount()) << first;
    EXPECT_EQ(passed.rng.DrawCount(), drawn.rng.DrawCount()) << first;
  }
}

BuntPlay Bunt(const std::string& bases, int sac, int hit) {
  BuntPlay b;
  b.BasesOccupied = Bases::FromText(bases);
  // The play holds its bunt ratings with 100 added, so Bunt("1", 5, 8) stores 105 and 108.
  b.BuntSacRating = 100 + sac;
  b.BuntHitRating = 100 + hit;
  b.CatcherRange = b.FirstBaseRange = b.ThirdBaseRange = 5;
  return b;
}

TEST(ConversionsRare, BuntKindAndItsChance) {
  Program p;
  BuntPlay empty = Bunt("", 10, 10);
  ResolveBuntAttemptOn(p, empty);
  EXPECT_EQ(empty.BuntHitCall, "BUNT-HIT");
  BuntPlay called = Bunt("", 10, 10);
  called.BuntCall = "SAC";
  ResolveBuntAttemptOn(p, called);
  EXPECT_EQ(called.BuntHitCall, "BUNT-SAC");
  BuntPlay runner = Bunt("1", 10, 10);
  ResolveBuntAttemptOn(p, runner);
  EXPECT_EQ(runner.BuntHitCall, "BUNT-SAC");

  for (int i = 0; i < 500; ++i) {
    BuntPlay b = Bunt("", 10, 10);
    // Set by hand because GoodBuntChance is called directly here, without ResolveBuntAttemptOn to
    // choose the kind of bunt first.
    b.BuntHitCall = "BUNT-HIT";
    b.CatcherRange = b.FirstBaseRange = b.ThirdBaseRange = 0;  // the weakest corners
    EXPECT_LE(GoodBuntChance(p, b), 60);
  }
}

TEST(ConversionsRare, InfieldDrawnInTakesFourFifthsOfTheBuntHit) {
  // A rating above 3 makes no draw that scales the chance.
  Program p;
  BuntPlay b = Bunt("1", 5, 8);
  b.BuntHitCall = "BUNT-HIT";
  b.MatchupBatterYear = 2000;
  double normal = GoodBuntChance(p, b);
  b.InfieldDefense = "IN";
  // Four fifths taken away leaves one fifth: a chance of 40 would drop to 8. Drawing in just the
  // corners costs the same.
  EXPECT_NEAR(GoodBuntChance(p, b), normal * 0.2, 1e-9);
  b.InfieldDefense = "CORNERS";
  EXPECT_NEAR(GoodBuntChance(p, b), normal * 0.2, 1e-9);
}

TEST(ConversionsRare, SacrificeRatingZero) {
  Program p;
  // 2000 tries x 0.1 x 0.37 gives the 74 good bunts expected below.
  int good = 0, foul = 0;
  for (int i = 0; i < 2000; ++i) {
    BuntPlay b = Bunt("1", 0, 0);
    ResolveBuntAttemptOn(p, b);
    good += b.PlayResult == "GOODBUNT";
    foul += b.PlayResult == "FOUL";
  }
  // Only the one time in ten the chance is not wiped out, and then about 37 in 100.
  EXPECT_NEAR(good, 74, 40);
  EXPECT_GT(foul, 1000);
}

TEST(ConversionsRare, FoulBuntWithTwoStrikesIsAStrikeout) {
  Program p;
  int k = 0;
  for (int i = 0; i < 500; ++i) {
    // Ratings of 0 make most bunts fail, which gives the foul plenty of chances to come up as a
    // strikeout instead.
    BuntPlay b = Bunt("1", 0, 0);
    b.Strikes = 2;
    ResolveBuntAttemptOn(p, b);
    EXPECT_NE(b.PlayResult, "FOUL");
    k += b.PlayResult == "K";
  }
  EXPECT_GT(k, 200);
}

TEST(ConversionsRare, PitchModeBuntersLetPitchesGo) {
  auto taken = [](int rating) {
    // A new Program for each rating, so both measurements start from the same random stream.
    Program p;
    int n = 0;
    for (int i = 0; i < 4000; ++i) {
      BuntPlay b = Bunt("1", rating, rating);
      b.PitchByPitch = true;
      ResolveBuntAttemptOn(p, b);
      n += b.PlayResult == "STRIKE" || b.PlayResult == "BALL";
    }
    // 4000 tries divided by 40 turns the count into a percentage.
    return n / 40.0;
  };
  EXPECT_NEAR(taken(10), 25, 3);
  EXPECT_NEAR(taken(0), 65, 3);
}

}  // namespace
}  // namespace bb
