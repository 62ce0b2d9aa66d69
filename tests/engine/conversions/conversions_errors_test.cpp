#include <gtest/gtest.h>

#include <cmath>

#include "program/program.h"
#include "engine/conversions/rare_conversions.h"
#include "program/era_state.h"

namespace bb {
namespace {

// The draw u that makes RandomInt(n) return k.
double DrawFor(int k, int n) { return (k - 0.5) / n; }

PlayerRecord Fielder(int year = 1990, int league = 1) {
  PlayerRecord r;
  r.StatYear = static_cast<std::int16_t>(year);
  r.StatLeague = static_cast<std::int16_t>(league);
  return r;
}

FieldingErrorPlay Play(const std::string& result, int position, const PlayerRecord& fielder, double pct) {
  FieldingErrorPlay play;
  play.PlayResult = result;
  play.FielderPosition = position;
  play.Fielder = &fielder;
  play.FieldingPct = pct;
  play.BatterYear = play.PitcherYear = 1850;  // the era power's first test fails at once
  play.MatchupBatterYear = 1990;
  play.MatchupBatterLeague = 1;
  return play;
}

TEST(ConversionsErrors, EraPowerActsOnACopyWithinTheBand) {
  // Factor, power, powered factor: within the open band (0.5, 1.5) raised, outside
  // it and under the power 1 as it is.
  const struct {
    double factor, power, powered;
  } kCases[] = {{0.8, 1.4, std::pow(0.8, 1.4)}, {1.2, 1.4, std::pow(1.2, 1.4)}, {1.6, 1.4, 1.6},
                {0.5, 1.4, 0.5},                {1.5, 1.2, 1.5},                {0.9, 1.0, 0.9}};
  for (const auto& c : kCases) {
    EXPECT_DOUBLE_EQ(PoweredErrorFactor(c.factor, c.power), c.powered) << c.factor << " ^ " << c.power;
  }

  // The game's table handed in is never changed, however old the batter.
  Program p;
  PlayerRecord short_ = Fielder();
  FieldingErrorPlay play = Play("GB", 6, short_, 0.95);
  play.PositionErrorFactor[6] = 1.2;
  for (int i = 0; i < 50; ++i) ConvertFieldingErrorsOn(p, play);
  EXPECT_DOUBLE_EQ(play.PositionErrorFactor[6], 1.2);
}

// The fielder's fielding line at the position: games, putouts, assists, errors.
void SetLine(PlayerRecord& f, int kind, int position, int games, int putouts, int assists, int errors) {
  FieldingLine& l = f.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kind, position))];
  l.GamesAtPosition = static_cast<std::uint8_t>(games);
  l.Putouts = static_cast<std::int16_t>(putouts);
  l.Assists = static_cast<std::int16_t>(assists);
  l.FieldingErrors = static_cast<std::int16_t>(errors);
}

// A fielder's season so far against his real one decides nothing: the ball he fields
// is an error as often as his own roll says, however far his replay errors run behind
// or ahead of his real rate, and a catcher's third strike stands.
TEST(ConversionsErrors, AFieldersRecordAgainstHisRealSeasonLeavesHisRollAlone) {
  auto errorsOf = [](const char* drawn, int position, double rating, int replayErrors) {
    Program p;
    PlayerRecord f = Fielder();
    SetLine(f, kRealKind, position, 20, 30, 60, 10);  // 1 error in 10 chances
    SetLine(f, kReplayKind, position, 20, 31, 60, replayErrors);
    int errors = 0;
    for (int i = 0; i < 2000; ++i) {
      FieldingErrorPlay play = Play(drawn, position, f, rating);
      play.BallLocation = 56;
      ConvertFieldingErrorsOn(p, play);
      errors += play.PlayResult != drawn;
    }
    return errors;
  };
  for (const char* drawn : {"GB", "FO", "PO"}) {
    // Sure hands (his roll keeps 1 in 30000) nine errors behind his real rate.
    EXPECT_LE(errorsOf(drawn, drawn[0] == 'F' ? 8 : drawn[0] == 'P' ? 4 : 6, 1.0, 0), 1) << drawn;
  }
  // As bad as can be (a fifth of his grounders) and ten errors ahead of his real rate.
  EXPECT_GT(errorsOf("GB", 6, 0.0, 20), 250);

  Program p;
  PlayerRecord pitcher, catcher;
  pitcher.PitchingTotals[0].BattersFaced = 100;
  SetLine(catcher, kRealKind, 2, 20, 80, 10, 10);
  SetLine(catcher, kReplayKind, 2, 20, 81, 10, 0);
  for (int i = 0; i < 2000; ++i) {
    FieldingErrorPlay play;
    play.PlayResult = "K";
    play.Pitcher = &pitcher;
    play.Catcher = &catcher;
    play.Outs = 1;
    ConvertFieldingErrorsOn(p, play);
    EXPECT_TRUE(play.PlayResult == "K") << play.PlayResult;
  }
}

TEST(ConversionsErrors, EraExponentByTheBattersSeason) {
  Program p;
  for (int i = 0; i < 200; ++i) {
    EXPECT_DOUBLE_EQ(EraErrorExponent(p, 1885), 1.4);
    EXPECT_DOUBLE_EQ(EraErrorExponent(p, 1985), 1.0);
  }
}

TEST(ConversionsErrors, PerfectFielderNeverBootsAGrounder) {
  Program p;
  PlayerRecord f = Fielder();
  for (int i = 0; i < 3000; ++i) {
    FieldingErrorPlay play = Play("GB", 4, f, 1.0);
    ConvertFieldingErrorsOn(p, play);
    ASSERT_EQ(play.PlayResult, "GB");
  }
}

TEST(ConversionsErrors, PerfectOutfielderKeepsOneChanceInThirtyThousand) {
  Program p;
  PlayerRecord f = Fielder();
  FieldingErrorPlay play = Play("FO", 8, f, 1.0);
  // The power's draw, RandomInt(3) = 1 lifts n to 1, and the draw 1 converts.
  p.rng.Queue(0.5), p.rng.Queue(DrawFor(1, 3)), p.rng.Queue(DrawFor(1, 10000));
  ConvertFieldingErrorsOn(p, play);
  EXPECT_EQ(play.PlayResult, "FOE");
  EXPECT_EQ(play.BallLocation, 8);
  FieldingErrorPlay again = Play("FO", 8, f, 1.0);
  p.rng.Queue(0.5), p.rng.Queue(DrawFor(2, 3)), p.rng.Queue(DrawFor(1, 10000));
  ConvertFieldingErrorsOn(p, again);
  EXPECT_EQ(again.PlayResult, "FO");
}

TEST(ConversionsErrors, GrounderCaps) {
  struct Case {
    int position, draw;
    bool error;
  } cases[] = {{2, 1500, true}, {2, 1501, false}, {6, 2000, true}, {6, 2001, false}};
  for (const Case& c : cases) {
    Program p;
    PlayerRecord f = Fielder();
    FieldingErrorPlay play = Play("GB", c.position, f, 0.0);  // as bad as can be
    p.rng.Queue(0.5), p.rng.Queue(0.5), p.rng.Queue(DrawFor(c.draw, 10000));
    ConvertFieldingErrorsOn(p, play);
    EXPECT_EQ(play.PlayResult, c.error ? "GBE" : "GB") << c.position << " " << c.draw;
  }
}

// A league replaying a real season with its real rosters scales the bound of a fielder
// so bad that his chance runs into it by his position's factor (raised to the era's
// power as the chance reads it); elsewhere the bound holds whatever the factor.
TEST(ConversionsErrors, ARealSeasonScalesTheBoundByTheFieldersFactor) {
  struct Case {
    const char* result;
    int position;
    double factor;
    bool realSeason;
    double bound;  // before the era power of 1.4 acts on the factor
  } cases[] = {{"GB", 6, 1.3, true, 2000}, {"GB", 6, 1.3, false, 2000}, {"GB", 6, 0.8, true, 2000},
               {"GB", 2, 1.25, true, 1500}, {"FO", 8, 1.3, true, 500},  {"FO", 8, 1.3, false, 500},
               {"FO", 8, 1.6, true, 500}};
  for (const Case& c : cases) {
    // The power 1.4 of an 1850 batter acts on a factor inside (0.5, 1.5) only.
    const double powered = c.factor > 0.5 && c.factor < 1.5 ? std::pow(c.factor, 1.4) : c.factor;
    const int edge = static_cast<int>(std::floor(c.realSeason ? c.bound * powered : c.bound));
    for (int draw : {edge, edge + 1}) {
      Program p;
      PlayerRecord f = Fielder();
      FieldingErrorPlay play = Play(c.result, c.position, f, 0.0);  // as bad as can be
      play.PositionErrorFactor[static_cast<std::size_t>(c.position)] = c.factor;
      play.RealSeason = c.realSeason;
      p.rng.Queue(0.5), p.rng.Queue(0.5), p.rng.Queue(DrawFor(draw, 10000));
      ConvertFieldingErrorsOn(p, play);
      const bool error = play.PlayResult != c.result;
      EXPECT_EQ(error, draw == edge) << c.result << " at " << c.position << " factor " << c.factor << " real "
                                     << c.realSeason << " draw " << draw;
    }
  }
}

TEST(ConversionsErrors, FlyBallAndGrounderBoundTheFieldersSeasonDifferently) {
  // A 2015 right fielder; league 1 of 2015 makes half as many errors per ball in play as 2007.
  auto convert = [](const std::string& result, int draw) {
    Program p;
    EraRecord& e15 = p.era->EraTable(1, 2015);
    e15.EraErrors = 10, e15.EraHits = 250, e15.EraStrikeouts = 250;
    EraRecord& e07 = p.era->EraTable(1, 2007);
    e07.EraErrors = 20, e07.EraHits = 250, e07.EraStrikeouts = 250;
    PlayerRecord f = Fielder(2015);
    FieldingErrorPlay play = Play(result, 9, f, 0.875);  // e = 1250
    play.GameEra = 2;
    play.NormYear = 2015;
    play.NormLeague = 1;
    p.rng.Queue(0.5), p.rng.Queue(0.5), p.rng.Queue(DrawFor(draw, 10000));
    ConvertFieldingErrorsOn(p, play);
    return play.PlayResult;
  };
  // Fly: own season, factor 1: n = 0.1 x 1250 = 125.
  EXPECT_EQ(convert("FO", 125), "FOE");
  EXPECT_EQ(convert("FO", 126), "FO");
  // Grounder: his season counts as 2007, factor 0.5: n = 2 x 1250 x 0.5 x 0.88 = 1100.
  EXPECT_EQ(convert("GB", 1100), "GBE");
  EXPECT_EQ(convert("GB", 1101), "GB");
}

TEST(ConversionsErrors, GameEraOneMeasuresAgainst1991) {
  Program p;
  PlayerRecord f = Fielder();
  FieldingErrorPlay play = Play("GB", 6, f, 1.0);
  play.GameEra = 1;
  ConvertFieldingErrorsOn(p, play);
  EXPECT_EQ(play.NormYear, 1991);
  EXPECT_EQ(play.NormLeague, 1);
  FieldingErrorPlay old = Play("GB", 6, f, 1.0);
  old.MatchupBatterYear = 1870;
  old.MatchupBatterLeague = 0;
  ConvertFieldingErrorsOn(p, old);
  EXPECT_EQ(old.MatchupBatterYear, 2010);
  EXPECT_EQ(old.MatchupBatterLeague, 1);
}

TEST(ConversionsErrors, FoulPopsDroppedInFoulGround) {
  struct Case {
    int location, tenth;
    const char* result;
  } cases[] = {{20, 8, "FOULE"}, {20, 9, "POE"}, {70, 6, "FOULE"}, {70, 7, "POE"}, {40, 1, "POE"}};
  for (const Case& c : cases) {
    Program p;
    PlayerRecord f = Fielder();
    FieldingErrorPlay play = Play("PO", 3, f, 0.0);
    play.BallLocation = c.location;
    p.rng.Queue(0.5), p.rng.Queue(0.5), p.rng.Queue(DrawFor(1, 10000)), p.rng.Queue(DrawFor(c.tenth, 10));
    ConvertFieldingErrorsOn(p, play);
    EXPECT_EQ(play.PlayResult, c.result) << c.location << " " << c.tenth;
  }
}

// A dropped pop-up (most of them the catcher's fouls) reads the league's factor at the
// fielder's position, as it stands, and so does its bound, only where the league replays
// a real season; elsewhere the chance is the fielder's own.
TEST(ConversionsErrors, ARealSeasonLeansThePopUpByTheFieldersFactor) {
  struct Case {
    int position, location;
    double pct, factor;
    bool realSeason;
    double chance;  // in 10000
  } cases[] = {
      {2, 2, 0.99, 1.2, true, 900},   // 2.5 a tenth of 100, 30 times in foul ground, leaned
      {2, 2, 0.99, 1.2, false, 750},  // the same foul pop outside a real season
      {2, 2, 0.80, 1.3, true, 1040},  // a poor catcher at the foul bound of 800, scaled
      {2, 2, 0.80, 0.8, true, 640},   // and a league whose catchers erred less than the replay's
      {4, 40, 0.0, 1.3, true, 260},   // a pop in fair ground at its bound of 200, scaled
      {4, 40, 0.0, 1.3, false, 200},
  };
  for (const Case& c : cases) {
    const int edge = static_cast<int>(std::floor(c.chance + 1e-6));
    for (int draw : {edge, edge + 1}) {
      Program p;
      PlayerRecord f = Fielder();
      FieldingErrorPlay play = Play("PO", c.position, f, c.pct);
      play.BallLocation = c.location;
      play.PositionErrorFactor[static_cast<std::size_t>(c.position)] = c.factor;
      play.RealSeason = c.realSeason;
      // The era's power, the minimum's third, the error draw, the foul's tenth.
      p.rng.Queue(0.5), p.rng.Queue(0.5), p.rng.Queue(DrawFor(draw, 10000)), p.rng.Queue(DrawFor(10, 10));
      ConvertFieldingErrorsOn(p, play);
      EXPECT_EQ(play.PlayResult != "PO", draw == edge)
          << "position " << c.position << " pct " << c.pct << " factor " << c.factor << " real " << c.realSeason
          << " draw " << draw;
    }
  }
}

TEST(ConversionsErrors, DroppedThirdStrikeOnlyWithFirstOpenOrTwoOut) {
  Program p;
  PlayerRecord pitcher, catcher;
  pitcher.PitchingTotals[0].WildPitches = 100;  // as wild as can be: x at its cap of 50
  pitcher.PitchingTotals[0].BattersFaced = 10;
  auto trials = [&](int outs, bool firstTaken, bool bunt, bool anyRunner) {
    int dropped = 0, kE2 = 0;
    for (int i = 0; i < 4000; ++i) {
      FieldingErrorPlay play;
      play.PlayResult = "K";
      play.Pitcher = &pitcher;
      play.Catcher = &catcher;
      play.Outs = outs;
      play.RunnerOnFirst = firstTaken;
      play.AnyRunner = anyRunner;
      play.BuntOn = bunt;
      ConvertFieldingErrorsOn(p, play);
      dropped += play.PlayResult == "KE" || play.PlayResult == "KE2";
      kE2 += play.PlayResult == "KE2";
    }
    return std::pair{dropped, kE2};
  };
  EXPECT_EQ(trials(1, true, false, true).first, 0);
  EXPECT_EQ(trials(2, false, true, false).first, 0);
  auto open = trials(0, false, false, false);
  EXPECT_GT(open.first, 100);  // about 1 in 20
  EXPECT_GT(open.second, 0);   // a catcher with no games drops more of them for good
  auto runnerOnSecond = trials(0, false, false, true);
  EXPECT_GT(runnerOnSecond.first, 100);
  EXPECT_EQ(runnerOnSecond.second, 0);  // with a runner on, never the batter's free run
}

}  // namespace
}  // namespace bb
