// A player's value and rating, worked out by hand for a small era table (every
// league and season level with 2000, so only the park and the playing time scale)
// and checked against the routine: a pitcher, a pitcher in a hitters' park, a
// catcher, a designated hitter by the few-games rule, a two-way right fielder, a
// player of 2020 under each scale, and the caps at both ends.
#include <gtest/gtest.h>

#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/park/ballpark_record.h"
#include "records/player/player_record.h"
#include "store/team/salary_value.h"
#include "support/test_program.h"

namespace bb {
namespace {

struct Line {
  int ab, h, d, t, hr, bb, hbp, sh, sf, k;
};

StatLine ToStatLine(const Line& l) {
  StatLine s;
  s.AtBats = static_cast<std::int16_t>(l.ab);
  s.BaseHits = static_cast<std::int16_t>(l.h);
  s.Doubles = static_cast<std::uint8_t>(l.d);
  s.Triples = static_cast<std::uint8_t>(l.t);
  s.HomeRuns = static_cast<std::uint8_t>(l.hr);
  s.BasesOnBalls = static_cast<std::int16_t>(l.bb);
  s.HitByPitch = static_cast<std::uint8_t>(l.hbp);
  s.SacrificeHits = static_cast<std::uint8_t>(l.sh);
  s.SacrificeFlies = static_cast<std::uint8_t>(l.sf);
  s.Strikeouts = static_cast<std::int16_t>(l.k);
  return s;
}

void SetEra(Program& p, int league, int year, int games) {
  EraRecord& e = p.era->EraTable(league, year);
  e.EraSeasonGames = static_cast<std::int16_t>(games);
  e.EraHits = 260;
  e.EraDoubles = 50;
  e.EraTriples = 5;
  e.EraHomeRuns = 30;
  e.EraWalks = 90;
  e.EraStolenBases = 20;
}

class PlayerValue : public ::testing::Test {
 protected:
  void SetUp() override {
    Program& p = t.p();
    for (int year : {1977, 1990, 2000}) SetEra(p, 1, year, 162);
    SetEra(p, 2, 2000, 162);
    SetEra(p, 1, 2020, 60);
    // Park 1 neutral; park 2 adds a fifth to left-handed batters' hits.
    p.catalog->BallparkTable.assign(3, BallparkRecord{});
    for (BallparkRecord& park : p.catalog->BallparkTable)
      for (auto& table : park.ParkYearFactors) table.fill(100);
    p.catalog->BallparkTable[2].ParkYearFactors[0][ParkFactorIndex(1, 1990)] = 120;
  }

  static PlayerRecord Base(int position, int games) {
    PlayerRecord r;
    r.PlayerTeamNumber = 5;
    r.StatYear = 1990;
    r.StatLeague = 1;
    r.StatParkNumber = 1;
    r.FieldingRange.fill(6);
    r.CatcherArm = r.OutfieldArm = 6;
    r.FieldingByPosition[FieldingIndex(kRealKind, position)].GamesAtPosition = static_cast<std::uint8_t>(games);
    r.BattingExtrasByKind[0].GamesPlayed = 140;
    return r;
  }
  static void PitchingLines(PlayerRecord& r, int outs, int games) {
    BlockLine(r.SplitPitchingLines, 1, kRealKind) = ToStatLine({300, 70, 12, 2, 8, 25, 3, 4, 2, 0});
    BlockLine(r.SplitPitchingLines, 2, kRealKind) = ToStatLine({400, 100, 18, 3, 10, 35, 2, 3, 3, 0});
    r.PitchingTotals[0].OutsPitched = static_cast<std::int16_t>(outs);
    r.PitchingTotals[0].GamesPitched = static_cast<std::uint8_t>(games);
  }
  static void BattingLines(PlayerRecord& r) {
    BlockLine(r.SplitBattingLines, 1, kRealKind) = ToStatLine({200, 60, 12, 2, 8, 20, 2, 1, 2, 30});
    BlockLine(r.SplitBattingLines, 2, kRealKind) = ToStatLine({300, 85, 18, 3, 12, 40, 3, 2, 3, 50});
    r.CombinedBattingLine = ToStatLine({500, 145, 30, 5, 20, 60, 5, 3, 5, 80});
    r.BattingExtrasByKind[0].StolenBases = 5;
    r.BattingExtrasByKind[0].CaughtStealing = 3;
    r.BattingExtrasByKind[0].GroundedIntoDoublePlays = 10;
  }

  struct Figures {
    int value, slotRating, leagueValue, leagueRating;
  };
  Figures Value(const PlayerRecord& r, int slot = 2, int index = 7) {
    SetSalaryValue(t.p(), slot, index, r);
    const WorkingSet& w = *t.p().working;
    const int s = slot == 3 ? 1 : slot;
    return {w.PlayerValueTable[s][index], w.PlayerRatingTable[s][index], w.LeaguePlayerValue[index],
            w.LeaguePlayerRating[index]};
  }

  test::TestProgram t;
};

// By hand, for the pitcher: AB 700, H 170, 2B 30, 3B 5, HR 18, HBP 5, SH 7, SF 5,
// BB 60, so PA 777 and TB 264. V = 235 x (264 + 16.9 + 6.24) / 777 = 86.8442; the
// outs over 26 are 20.3846, V = 4.26030; 200 innings take no sample factor, so
// V = 5.15^2 / 4.26030 = 6.22553: rating 62, money 6.22553 x 777/600 x 100 = 806.
// In park 2 the first split's hits become round(70 x 200/220) = 64, so H 164 and the
// value 6.59886: rating 66, money 855.
TEST_F(PlayerValue, APitcherIsValuedByTheRunsHeKeepsOff) {
  PlayerRecord r = Base(1, 30);
  PitchingLines(r, 600, 30);
  r.CombinedBattingLine = ToStatLine({10, 1, 0, 0, 0, 0, 0, 0, 0, 5});
  Figures f = Value(r);
  EXPECT_EQ(f.value, 806);
  EXPECT_EQ(f.slotRating, 62);
  EXPECT_EQ(f.leagueValue, 806);
  EXPECT_EQ(f.leagueRating, 62);
  r.StatParkNumber = 2;
  f = Value(r);
  EXPECT_EQ(f.value, 855);
  EXPECT_EQ(f.slotRating, 66);
  // A short reliever: 50 innings in 30 games takes the 1.2 sample factor (cap 90) and
  // the 1.1 of a pitcher of under 2 innings a game: V = 5.15^2 / (4.26030 x 1.32).
  r = Base(1, 30);
  PitchingLines(r, 150, 30);
  f = Value(r);
  EXPECT_EQ(f.slotRating, 47);  // 10 x 4.71631
  EXPECT_EQ(f.value, 611);      // 4.71631 x 777/600 x 100 = 610.76
}

// The hitters share the lines AB 500, H 145, 2B 30, 3B 5, HR 20, BB 60, HBP 5,
// SH 3, SF 5, K 80, SB 5, CS 3, GIDP 10: PA 573, singles 90, runs created 52575.31,
// V = 91.75447 / 14.15385 (outs over 26) = 6.48265 before the position's factors.
TEST_F(PlayerValue, HittersAreValuedByTheRunsTheyMakeAndTheirPosition) {
  struct Case {
    const char* what;
    int position, games, range, arm;
    int value, rating;
  } cases[] = {
      // Catcher: range 7 (1.04), arm 8 (1.06), position 1.06: V = 7.57527, money
      // 7.57527 x 573/600 x 100 = 723.4.
      {"catcher", 2, 100, 7, 8, 723, 66},
      // Nobody plays anywhere more than 3 games: a designated hitter (0.85), V = 5.51025.
      {"designated hitter by the few-games rule", 3, 3, 6, 6, 526, 48},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRecord r = Base(c.position, c.games);
    BattingLines(r);
    r.FieldingRange[static_cast<std::size_t>(c.position - 1)] = static_cast<std::uint8_t>(c.range);
    r.CatcherArm = static_cast<std::uint8_t>(c.arm);
    const Figures f = Value(r);
    EXPECT_EQ(f.value, c.value);
    EXPECT_EQ(f.slotRating, c.rating);
    EXPECT_EQ(f.leagueRating, c.rating);
  }
}

// A right fielder who also pitched 50 innings adds 0.85 of his pitching (the
// pitcher's value with the 1.2 sample factor: W = 5.15^2 / 5.11236): V =
// (6.48265 + 0.85 x 5.18793) x 0.95 = 10.34778, past 9.155 the rating turns to
// 80 + (10.34778 - 9.155) x 3 = 83.58.
TEST_F(PlayerValue, ATwoWayPlayerAddsMostOfHisPitching) {
  PlayerRecord r = Base(9, 80);
  BattingLines(r);
  PitchingLines(r, 150, 20);
  const Figures f = Value(r);
  EXPECT_EQ(f.value, 988);
  EXPECT_EQ(f.slotRating, 84);
}

// A pitcher who batted more than six times his games at the mound is valued as a
// hitter: at his most-played field position, or as a designated hitter when that
// position has fewer games than half his games played (140).
TEST_F(PlayerValue, APitcherWhoMostlyBattedIsValuedAsAHitter) {
  auto withLines = [](PlayerRecord r) {
    BattingLines(r);  // 500 at-bats and 60 walks: more than 6 x 80
    PitchingLines(r, 150, 20);
    return r;
  };
  PlayerRecord batter = withLines(Base(1, 80));
  batter.FieldingByPosition[FieldingIndex(kRealKind, 9)].GamesAtPosition = 75;
  PlayerRecord rightFielder = withLines(Base(9, 75));
  EXPECT_EQ(Value(batter).value, Value(rightFielder).value);
  batter.FieldingByPosition[FieldingIndex(kRealKind, 9)].GamesAtPosition = 60;
  PlayerRecord designated = withLines(Base(3, 3));
  EXPECT_EQ(Value(batter).value, Value(designated).value);
  // At six times his mound games or fewer he stays a pitcher.
  PlayerRecord pitcher = withLines(Base(1, 100));
  pitcher.FieldingByPosition[FieldingIndex(kRealKind, 9)].GamesAtPosition = 75;
  PlayerRecord pure = withLines(Base(1, 100));
  EXPECT_EQ(Value(pitcher).value, Value(pure).value);
  EXPECT_NE(Value(pitcher).value, Value(rightFielder).value);
}

// A first baseman of 2020 (a 60-game season): with the 2.7 scale his at-bats count
// 10/27 as much in the playing time and the money (V = 6.48265 either way);
// without it they count whole.
TEST_F(PlayerValue, The2020SeasonIsScaledOnlyUnderItsScale) {
  PlayerRecord r = Base(3, 120);
  BattingLines(r);
  r.StatYear = 2020;
  t.p().directory->ShortSeasonScale = 2.7;
  Figures f = Value(r);
  EXPECT_EQ(f.value, 619);  // 6.48265 x 162/60 x 573/600 x 10/27 x 100
  EXPECT_EQ(f.slotRating, 57);
  t.p().directory->ShortSeasonScale = 1;
  f = Value(r);
  EXPECT_EQ(f.value, 1672);
  EXPECT_EQ(f.slotRating, 57);
}

// The money stops at 5000 and at the league's least value; a non-pitcher's rating
// in the slot's table may pass 100 while the league table's stops there.
TEST_F(PlayerValue, TheCapsHoldAtBothEnds) {
  PlayerRecord star = Base(6, 150);
  BlockLine(star.SplitBattingLines, 1, kRealKind) = ToStatLine({300, 150, 40, 10, 40, 80, 10, 0, 5, 20});
  BlockLine(star.SplitBattingLines, 2, kRealKind) = ToStatLine({350, 170, 45, 10, 45, 90, 10, 0, 5, 20});
  star.CombinedBattingLine = ToStatLine({650, 320, 85, 20, 85, 170, 20, 0, 10, 40});
  star.BattingExtrasByKind[0].StolenBases = 40;
  star.BattingExtrasByKind[0].CaughtStealing = 2;
  star.BattingExtrasByKind[0].GroundedIntoDoublePlays = 2;
  Figures f = Value(star);
  EXPECT_EQ(f.value, 5000);
  EXPECT_EQ(f.slotRating, 164);
  EXPECT_EQ(f.leagueRating, 100);

  PlayerRecord weak = Base(3, 8);
  BlockLine(weak.SplitBattingLines, 1, kRealKind) = ToStatLine({5, 1, 0, 0, 0, 0, 0, 0, 0, 2});
  BlockLine(weak.SplitBattingLines, 2, kRealKind) = ToStatLine({5, 0, 0, 0, 0, 0, 0, 0, 0, 3});
  weak.CombinedBattingLine = ToStatLine({10, 1, 0, 0, 0, 0, 0, 0, 0, 5});
  EXPECT_EQ(Value(weak).value, 35);
  t.p().rules->LeagueRules.SalaryValueMinimum = 50;
  f = Value(weak);
  EXPECT_EQ(f.value, 50);
  EXPECT_EQ(f.slotRating, 1);

  // A pitcher's value never falls under 35 whatever the league's least value.
  PlayerRecord arm = Base(1, 5);
  PitchingLines(arm, 3, 5);
  BlockLine(arm.SplitPitchingLines, 1, kRealKind) = ToStatLine({3, 3, 1, 0, 1, 2, 0, 0, 0, 0});
  BlockLine(arm.SplitPitchingLines, 2, kRealKind) = ToStatLine({2, 2, 0, 0, 1, 1, 0, 0, 0, 0});
  EXPECT_EQ(Value(arm).value, 35);
}

// Outputs stay as they were for a deleted player, a year or league out of range, or
// with no era table loaded; past place 100 only the league tables change; slot 3
// writes slot 1.
TEST_F(PlayerValue, OnlyAValuablePlayerOfAKnownSeasonChangesTheTables) {
  PlayerRecord r = Base(9, 80);
  BattingLines(r);
  WorkingSet& w = *t.p().working;
  w.PlayerValueTable[2][7] = -1;
  PlayerRecord deleted = r;
  deleted.PlayerTeamNumber = 0;
  PlayerRecord early = r;
  early.StatYear = 1849;
  PlayerRecord noLeague = r;
  noLeague.StatLeague = 21;
  for (const PlayerRecord* odd : {&deleted, &early, &noLeague}) {
    SetSalaryValue(t.p(), 2, 7, *odd);
    EXPECT_EQ(w.PlayerValueTable[2][7], -1);
  }
  SetSalaryValue(t.p(), 2, 150, r);
  EXPECT_EQ(w.PlayerValueTable[2][7], -1);
  EXPECT_GT(w.LeaguePlayerValue[150], 35);
  SetSalaryValue(t.p(), 3, 7, r);
  EXPECT_EQ(w.PlayerValueTable[1][7], w.LeaguePlayerValue[7]);
  EXPECT_EQ(w.PlayerValueTable[3][7], 0);
  t.p().era->EraTable(1, 1977).EraHits = 0;
  SetSalaryValue(t.p(), 2, 7, r);
  EXPECT_EQ(w.PlayerValueTable[2][7], -1);
}

}  // namespace
}  // namespace bb
