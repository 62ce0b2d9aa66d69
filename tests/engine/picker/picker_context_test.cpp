#include <gtest/gtest.h>

#include <utility>

#include "engine/game_fixture.h"
#include "engine/picker/matchup_memo.h"
#include "engine/picker/picker_context.h"
#include "engine/picker/rate_adjustments.h"
#include "engine/picker/result_picker.h"
#include "program/catalog_state.h"
#include "program/era_state.h"
#include "program/rules_state.h"
#include "records/park/ballpark_record.h"

namespace bb {
namespace {

// The 1969 Chicago adjustment is about the side in the field: its own team
// number decides, not the team some other routine touched last.
TEST(PickerContext, TheChicagoFieldingSideIsJudgedByItsOwnTeam) {
  struct Case {
    int visitor, home;
    int lastTouched;  // CurrentTeam
    bool chicago;
  };
  for (const Case c : {Case{41, 42, 1, true}, Case{1, 2, 45, false}, Case{41, 42, 45, true}, Case{1, 2, 1, false}}) {
    test::GameFixture game(12345, c.visitor, c.home);
    Program& p = game.p;
    int fieldingTeam = p.working->SlotTeamNumber[static_cast<std::size_t>(p.game->FieldingSide)];
    p.directory->TeamTable[static_cast<std::size_t>(fieldingTeam)].TeamCity = "Chicago";
    p.working->CurrentTeam = c.lastTouched;
    EXPECT_EQ(GatherAdjustmentContext(p).ChicagoFieldingSide, c.chicago)
        << c.visitor << "/" << c.home << " last " << c.lastTouched;
  }
}

// The speed step reads a runner against his league's runners only where the league
// replays a real season with its real rosters and its mean running rating is known.
TEST(PickerContext, TheSpeedScaleIsTheRealSeasonLeaguesOwn) {
  struct Case {
    int realSeasonRosters;
    double leagueRunning;
    double scale;
  };
  for (const Case c : {Case{1, 8, 0.625}, Case{0, 8, 1}, Case{1, 0, 1}, Case{1, 4, 1.25}}) {
    test::GameFixture game(12345, 1, 2);
    Program& p = game.p;
    p.game->RealSeasonRosters = c.realSeasonRosters;
    p.directory->LeagueRunningRating = c.leagueRunning;
    EXPECT_DOUBLE_EQ(GatherAdjustmentContext(p).LeagueSpeedScale, c.scale)
        << c.realSeasonRosters << " " << c.leagueRunning;
  }
}

// The league keeps each usage table as one run of 602 levels, the regular season's
// 301 first; the picker reads them as two rows, level for level, each table apart.
TEST(PickerContext, UsageRulesReadTheLeagueTablesRowByRow) {
  test::GameFixture game(12345, 1, 2);
  Program& p = game.p;
  LeagueRulesRecord& r = p.rules->LeagueRules;
  for (std::size_t i = 0; i < r.BattingUsageLevels.size(); ++i) {
    r.BattingUsageLevels[i] = static_cast<std::uint8_t>(i % 251);
    r.PitchingUsageLevels[i] = static_cast<std::uint8_t>((i * 7 + 3) % 253);
    r.StartsUsageLevels[i] = static_cast<std::uint8_t>(255 - i % 241);
  }
  const UsageRules u = GatherUsageRules(p);
  for (std::size_t half = 0; half < 2; ++half) {
    for (std::size_t level = 0; level <= 300; ++level) {
      const std::size_t i = half * 301 + level;
      ASSERT_EQ(u.BattingUsagePenalties[half][level], r.BattingUsageLevels[i]) << half << "/" << level;
      ASSERT_EQ(u.PitchingUsagePenalties[half][level], r.PitchingUsageLevels[i]) << half << "/" << level;
      ASSERT_EQ(u.StartsUsagePenalties[half][level], r.StartsUsageLevels[i]) << half << "/" << level;
    }
  }
}


// Before every pitch the picker refills the objects it kept from the last one. What
// was left in them from another situation (another matchup, era setting, count,
// bases, calls and tables) must not show through: the refilled objects read as
// freshly gathered ones.
TEST(PickerContext, RefilledInputsForgetTheLastSituation) {
  test::GameFixture game(12345, 1, 2);
  Program& p = game.p;
  GameState& g = *p.game;
  LeagueRulesRecord& r = p.rules->LeagueRules;

  // The situation left behind: every usage table full, an era setting that reads
  // the game's norms, and a count, bases, calls and matchup of their own.
  r.BattingUsageLevels.fill(7);
  r.PitchingUsageLevels.fill(9);
  r.StartsUsageLevels.fill(11);
  r.UsageExemptAtBats = 50;
  r.UsageRulesForSplits = 1;
  p.era->EraTable(1, 1990).EraHits = 250;
  g.GameEra = 2;
  g.picker.NormLeague = 1;
  g.picker.NormYear = 1990;
  g.Balls = 3;
  g.Strikes = 2;
  g.Outs = 2;
  g.BasesOccupied = Bases{1, 2, 3};
  g.PitchApproach = "AROUND";
  g.InfieldDefense = "IN";
  g.HoldRunnerState = RunnerHold::Behind;
  g.BatterIndex = 4;
  BaseRateInputs keptIn;
  AdjustmentContext keptContext;
  UsageRules keptRules;
  GatherBaseRateInputsInto(p, keptIn);
  GatherAdjustmentContextInto(p, keptContext);
  GatherUsageRulesInto(p, keptRules);
  keptContext.LeagueOffenseLevel = 4;  // set by nobody in a game: the refill clears it
  ASSERT_GT(keptIn.GameNorms.Hits, 0);

  // The situation now.
  r.BattingUsageLevels.fill(0);
  r.PitchingUsageLevels.fill(0);
  r.PitchingUsageLevels[601] = 1;  // the playoff row's last level
  r.StartsUsageLevels.fill(0);
  r.UsageExemptAtBats = 0;
  r.UsageRulesForSplits = 0;
  g.GameEra = 0;
  g.Balls = 0;
  g.Strikes = 1;
  g.Outs = 0;
  g.BasesOccupied = Bases{};
  g.PitchApproach = "NORMAL";
  g.InfieldDefense = "NORMAL";
  g.HoldRunnerState = RunnerHold::Unset;
  g.BatterIndex = 2;
  GatherBaseRateInputsInto(p, keptIn);
  GatherAdjustmentContextInto(p, keptContext);
  GatherUsageRulesInto(p, keptRules);
  const BaseRateInputs freshIn = GatherBaseRateInputs(p);
  const AdjustmentContext freshContext = GatherAdjustmentContext(p);
  const UsageRules freshRules = GatherUsageRules(p);

  // The memo's key holds every input of the arithmetic, compared byte for byte.
  MatchupRateKey kept, fresh;
  MakeMatchupRateKey(keptIn, keptContext, nullptr, kept);
  MakeMatchupRateKey(freshIn, freshContext, nullptr, fresh);
  EXPECT_TRUE(SameMatchupRateKey(kept, fresh));
  EXPECT_EQ(keptIn.GameNorms.Hits, 0);
  EXPECT_EQ(keptIn.Batter, freshIn.Batter);
  EXPECT_EQ(keptContext.LeagueOffenseLevel, 0);
  EXPECT_EQ(keptContext.BasesOccupied, freshContext.BasesOccupied);
  EXPECT_EQ(keptContext.PitchApproach, freshContext.PitchApproach);
  EXPECT_EQ(keptContext.InfieldDefense, freshContext.InfieldDefense);
  EXPECT_EQ(keptContext.HoldRunnerState, freshContext.HoldRunnerState);
  EXPECT_EQ(keptRules.BattingUsagePenalties, freshRules.BattingUsagePenalties);
  EXPECT_EQ(keptRules.PitchingUsagePenalties, freshRules.PitchingUsagePenalties);
  EXPECT_EQ(keptRules.StartsUsagePenalties, freshRules.StartsUsagePenalties);
  EXPECT_EQ(keptRules.PitchingUsagePenalties[1][300], 1);
  EXPECT_EQ(keptRules.UsageExemptMinBatting, 0);
  EXPECT_FALSE(keptRules.UsageOnSplitsRule);
}

// The batter's, the pitcher's and the game's norms are each their own season's,
// whichever of the three seasons are the same; so are league 1's norms of the
// batter's season, whether or not the base-rate inputs are handed over.
TEST(PickerContext, EachSeasonReadsItsOwnNorms) {
  test::GameFixture game(12345, 1, 2);
  Program& p = game.p;
  PickerState& k = p.game->picker;
  p.era->EraTable(1, 1990).EraHits = 250;
  p.era->EraTable(2, 1990).EraHits = 260;
  p.era->EraTable(1, 1991).EraHits = 270;
  struct Season {
    int league, year;
    double hits;
  };
  const Season al{1, 1990, 250}, nl{2, 1990, 260}, next{1, 1991, 270};
  struct Case {
    Season batter, pitcher, game;
  };
  BaseRateInputs kept;
  AdjustmentContext context;
  for (const Case c : {Case{al, al, al}, Case{al, nl, next}, Case{al, nl, nl}, Case{nl, al, al}, Case{al, al, next},
                       Case{next, nl, next}, Case{nl, nl, al}}) {
    k.MatchupBatterLeague = c.batter.league;
    k.MatchupBatterYear = c.batter.year;
    k.MatchupPitcherLeague = c.pitcher.league;
    k.MatchupPitcherYear = c.pitcher.year;
    k.NormLeague = c.game.league;
    k.NormYear = c.game.year;
    p.game->GameEra = 2;
    GatherBaseRateInputsInto(p, kept);
    EXPECT_EQ(kept.BatterNorms.Hits, c.batter.hits) << c.batter.hits << " " << c.pitcher.hits << " " << c.game.hits;
    EXPECT_EQ(kept.PitcherNorms.Hits, c.pitcher.hits) << c.batter.hits << " " << c.pitcher.hits << " " << c.game.hits;
    EXPECT_EQ(kept.GameNorms.Hits, c.game.hits) << c.batter.hits << " " << c.pitcher.hits << " " << c.game.hits;
    const double league1 = c.batter.year == 1990 ? al.hits : next.hits;
    for (const BaseRateInputs* gathered : std::initializer_list<const BaseRateInputs*>{nullptr, &kept}) {
      context.League1BatterSeason = EraNorms{};
      GatherAdjustmentContextInto(p, context, gathered);
      EXPECT_EQ(context.League1BatterSeason.Hits, league1) << c.batter.hits << " " << c.pitcher.hits;
    }
    p.game->GameEra = 0;
    GatherBaseRateInputsInto(p, kept);
    EXPECT_EQ(kept.GameNorms.Hits, 0);
  }
}

// The fielding side's facts (ranges on the field, the defence, whether the fielders
// share the pitcher's season and league) are kept between plate appearances. A
// change of fielder, pitcher, batting order or fielding side reads as a fresh
// measurement does.
TEST(PickerContext, KeptFieldingFactsFollowTheLineups) {
  struct Case {
    const char* change;
    void (*apply)(test::GameFixture&);
  };
  const Case cases[] = {
      {"a fielder from another league",
       [](test::GameFixture& f) {
         f.Player(2, 10).StatLeague = 2;
         f.p.working->PositionRange[2][10][6] = 1;
         f.g.PlayerAtPosition[2][6] = 10;
       }},
      {"a pitcher from another park",
       [](test::GameFixture& f) {
         f.Player(2, 11).StatParkNumber = 7;
         f.g.PlayerAtPosition[2][1] = 11;
         f.g.PitcherIndex = 11;
       }},
      {"a batter from another league",
       [](test::GameFixture& f) {
         f.Player(1, 10).StatLeague = 2;
         f.g.BattingOrder[1][5] = 10;
       }},
      {"the other side in the field", [](test::GameFixture& f) { f.Bat(2, 1); }},
  };
  for (const Case& c : cases) {
    test::GameFixture game(12345, 1, 2);
    Program& p = game.p;
    for (std::size_t side = 1; side <= 2; ++side) {
      for (std::size_t pos = 1; pos <= 9; ++pos) p.working->PositionRange[side][pos][pos] = static_cast<int>(side * 3 + pos % 4);
    }
    game.Bat(1, 1);
    const AdjustmentContext before = GatherAdjustmentContext(p);
    c.apply(game);
    const AdjustmentContext kept = GatherAdjustmentContext(p);
    ForgetMatchupRates(*p.game);
    const AdjustmentContext fresh = GatherAdjustmentContext(p);
    EXPECT_EQ(kept.RangeAtFieldPosition, fresh.RangeAtFieldPosition) << c.change;
    EXPECT_EQ(kept.FieldDefence, fresh.FieldDefence) << c.change;
    EXPECT_EQ(kept.TeamMakeupPro, fresh.TeamMakeupPro) << c.change;
    EXPECT_EQ(kept.AllPlayersInPitchersLeague, fresh.AllPlayersInPitchersLeague) << c.change;
    // Each change moves at least one of the facts.
    EXPECT_TRUE(before.RangeAtFieldPosition != fresh.RangeAtFieldPosition || before.TeamMakeupPro != fresh.TeamMakeupPro ||
                before.AllPlayersInPitchersLeague != fresh.AllPlayersInPitchersLeague)
        << c.change;
  }
}

// Told pitch by pitch, the matchup's part of the picker's inputs and the usage
// penalties are kept while the set-up stamp stays. Whatever changes between two
// pitches (a substitution, an inning, a count, a runner, a hurt fielder), the kept
// inputs read as freshly gathered ones, and each change moves what they read.
TEST(PickerContext, KeptMatchupSetUpFollowsTheGame) {
  struct Case {
    const char* change;
    void (*apply)(test::GameFixture&);
  };
  const Case cases[] = {
      {"a pinch hitter", [](test::GameFixture& f) {
         f.Player(1, 12).StatYear = f.Player(1, 3).StatYear - 1;
         f.g.BattingOrder[1][3] = 12;
         f.g.BatterIndex = 12;
       }},
      {"a new pitcher", [](test::GameFixture& f) {
         f.g.PlayerAtPosition[2][1] = 11;
         f.g.PitcherIndex = 11;
       }},
      {"a fielder moved in", [](test::GameFixture& f) { f.g.PlayerAtPosition[2][6] = 13; }},
      {"the next inning", [](test::GameFixture& f) { ++f.g.Inning; }},
      {"a full count on a hit-and-run", [](test::GameFixture& f) {
         f.g.driver.HitAndRunOn = true;
         f.g.Balls = 3;
         f.g.Strikes = 2;
       }},
      {"a runner on second", [](test::GameFixture& f) { f.g.BasesOccupied = Bases{2}; }},
      {"a catcher playing hurt",
       [](test::GameFixture& f) { f.g.PlayingHurt[2][static_cast<std::size_t>(f.g.PlayerAtPosition[2][2])] = 1; }},
      {"the pitcher's pitches", [](test::GameFixture& f) {
         f.g.GamePitchCount[2][static_cast<std::size_t>(f.g.PitcherIndex)] += 40;
       }},
  };
  auto keyOf = [](const BaseRateInputs& in, const AdjustmentContext& c, const UsageResult& usage) {
    MatchupRateKey key;
    MakeMatchupRateKey(in, c, &usage, key);
    return key;
  };
  for (const Case& ch : cases) {
    test::GameFixture game(12345, 1, 2);
    Program& p = game.p;
    GameState& g = *p.game;
    for (std::size_t pos = 1; pos <= 9; ++pos) p.working->PositionRange[2][pos][pos] = static_cast<int>(pos % 4);
    p.working->PositionRange[2][13][6] = 0;
    // A catcher with a real season behind the plate: his hurt mark moves the defence.
    const int catcher = g.PlayerAtPosition[2][2];
    PlayerRecord& r = game.Player(2, catcher);
    r.PlayerTeamNumber = p.working->SlotTeamNumber[2];
    r.BattingExtrasByKind[0].GamesPlayed = 120;
    r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 2))].GamesAtPosition = 120;
    p.working->PositionRange[2][static_cast<std::size_t>(catcher)][2] = 3;
    g.PitchByPitchMode = 1;
    game.Bat(1, 3);
    MatchupRateMemo& memo = PickerRateMemo(g);
    BaseRateInputs in;
    AdjustmentContext c;
    EXPECT_FALSE(GatherMatchupInputs(p, memo, in, c, true).SetUpKept) << ch.change;
    const GatheredMatchup again = GatherMatchupInputs(p, memo, in, c, true);
    EXPECT_TRUE(again.SetUpKept) << ch.change;
    const MatchupRateKey before = keyOf(in, c, again.Usage);

    ch.apply(game);
    const GatheredMatchup kept = GatherMatchupInputs(p, memo, in, c, true);
    const BaseRateInputs freshIn = GatherBaseRateInputs(p);
    const AdjustmentContext freshContext = GatherAdjustmentContext(p);
    const UsageResult freshUsage = ComputeUsagePenalties(GatherUsageRules(p), GatherUsageInputs(p));
    const MatchupRateKey now = keyOf(freshIn, freshContext, freshUsage);
    EXPECT_TRUE(SameMatchupRateKey(keyOf(in, c, kept.Usage), now)) << ch.change;
    EXPECT_FALSE(SameMatchupRateKey(before, now)) << ch.change;
    EXPECT_EQ(in.Batter, freshIn.Batter) << ch.change;
    EXPECT_EQ(c.Pitcher, freshContext.Pitcher) << ch.change;
    EXPECT_EQ(c.Balls, freshContext.Balls) << ch.change;
    EXPECT_EQ(c.GamePitchCount, freshContext.GamePitchCount) << ch.change;
    EXPECT_EQ(c.RealSeasonDefence, freshContext.RealSeasonDefence) << ch.change;
  }
}

// The fielders by position, read for the plate appearance's draw and for every ball
// in play, are kept while the player table, the side in the field and the roster
// places stay. A moved, swapped or missing fielder, the other side in the field or
// another program's table must read as the places name them now.
TEST(PickerContext, KeptFieldersFollowThePlaces) {
  struct Case {
    const char* change;
    void (*apply)(test::GameFixture&);
  };
  const Case cases[] = {
      {"a new fielder in centre", [](test::GameFixture& f) { f.g.PlayerAtPosition[2][8] = 12; }},
      {"two fielders swapped", [](test::GameFixture& f) { std::swap(f.g.PlayerAtPosition[2][4], f.g.PlayerAtPosition[2][6]); }},
      {"nobody at third", [](test::GameFixture& f) { f.g.PlayerAtPosition[2][5] = 0; }},
      {"a place past the roster", [](test::GameFixture& f) { f.g.PlayerAtPosition[2][9] = kRosterPlaces + 1; }},
      {"the other side in the field", [](test::GameFixture& f) { f.Bat(2, 1); }},
  };
  auto expectFielders = [](Program& p, const std::array<const PlayerRecord*, 10>& got, const char* what) {
    const int side = p.game->FieldingSide;
    for (int pos = 1; pos <= 9; ++pos) {
      const int idx = p.game->PlayerAtPosition[side][static_cast<std::size_t>(pos)];
      const PlayerRecord* want = idx >= 1 && idx <= kRosterPlaces ? &p.working->PlayerTable[side][idx] : nullptr;
      EXPECT_EQ(got[static_cast<std::size_t>(pos)], want) << what << " at " << pos;
    }
  };
  for (const Case& c : cases) {
    test::GameFixture game(12345, 1, 2), other(12345, 1, 2);
    game.Bat(1, 1);
    other.Bat(1, 1);
    Program& p = game.p;
    expectFielders(p, GatherPaDrawContext(p).Fielders, "before");
    c.apply(game);
    expectFielders(p, GatherPaDrawContext(p).Fielders, c.change);
    expectFielders(p, GatherBattedBallContext(p).Fielders, c.change);
    // The same places in another program's table name that program's players.
    expectFielders(other.p, GatherPaDrawContext(other.p).Fielders, "another program");
    expectFielders(p, GatherBattedBallContext(p).Fielders, c.change);
  }
}

// Inputs kept from one program and refilled from another look up the parks of the
// program they were last filled from.
TEST(PickerContext, RefilledInputsReadTheParksOfTheirProgram) {
  test::GameFixture first(12345, 1, 2), second(12345, 1, 2);
  const std::size_t at = ParkFactorIndex(1, 2000);
  for (auto [fixture, factor] : {std::pair{&first, 95}, std::pair{&second, 120}}) {
    auto& parks = fixture->p.catalog->BallparkTable;
    if (parks.size() < 2) parks.resize(2);
    parks[1].ParkYearFactors[0][at] = static_cast<std::uint8_t>(factor);
  }
  BaseRateInputs kept;
  GatherBaseRateInputsInto(first.p, kept);
  EXPECT_EQ(kept.ParkFactor(1, 2000, 0, 1), 95);
  GatherBaseRateInputsInto(second.p, kept);
  EXPECT_EQ(kept.ParkFactor(1, 2000, 0, 1), 120);
  GatherBaseRateInputsInto(second.p, kept);
  EXPECT_EQ(kept.ParkFactor(1, 2000, 0, 1), 120);
}

}  // namespace
}  // namespace bb
