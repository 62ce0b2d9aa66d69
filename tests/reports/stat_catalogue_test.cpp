// The statistic category catalogue over fixture players in both statistics sets:
// values by category, qualification at its edge and just past it, names shared by two
// numbers, categories stored as 1000 minus the figure, the league-relative indexes
// with a park factor and with a zero league reference, and the names without a formula.
#include "reports/custom_leaders/stat_catalogue.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/park/ballpark_record.h"
#include "store/settings/text_tables.h"
#include "reports/league_player_fixture.h"
#include "support/test_program.h"

namespace bb {
namespace {

std::size_t U(int n) { return static_cast<std::size_t>(n); }

void SetLine(StatLine& l, int ab, int h, int d, int t, int hr, int bb, int k, int rbi, int ibb, int hbp, int sh, int sf) {
  l.AtBats = static_cast<std::int16_t>(ab);
  l.BaseHits = static_cast<std::int16_t>(h);
  l.Doubles = static_cast<std::uint8_t>(d);
  l.Triples = static_cast<std::uint8_t>(t);
  l.HomeRuns = static_cast<std::uint8_t>(hr);
  l.BasesOnBalls = static_cast<std::int16_t>(bb);
  l.Strikeouts = static_cast<std::int16_t>(k);
  l.RunsBattedIn = static_cast<std::int16_t>(rbi);
  l.IntentionalWalks = static_cast<std::uint8_t>(ibb);
  l.HitByPitch = static_cast<std::uint8_t>(hbp);
  l.SacrificeHits = static_cast<std::uint8_t>(sh);
  l.SacrificeFlies = static_cast<std::uint8_t>(sf);
}

class StatCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildStatCategoryNames(p);
    p.working->LeaguePlayerTable.assign(1, PlayerRecord{});
    p.working->LeaguePlayerExtraTable.assign(1, PlayerExtraRecord{});
    SetReplayGames(1, 110);  // 3.1 x 110 = 341 plate appearances
    SetReplayGames(2, 50);   // 50 innings
    p.directory->TeamTable[1].TeamHomeParkNumber = 2;
    p.directory->TeamTable[2].TeamHomeParkNumber = 3;
    EraRecord& e = p.era->EraTable(1, 1985);
    e.EraSeasonGames = 100;
    e.EraBattingAverage = 0.250;
    e.EraOnBasePercentage = 0.320;
    e.EraSluggingPercentage = 0.380;
    e.EraEarnedRunAverage = 4.00;
    e.EraHits = 250, e.EraDoubles = 45, e.EraTriples = 5, e.EraHomeRuns = 25, e.EraWalks = 90, e.EraStrikeouts = 150;
    // Parks 1..3 neutral (stored factor 100), park 2 with a hits factor of 120.
    p.catalog->BallparkTable.assign(4, BallparkRecord{});
    for (auto& park : p.catalog->BallparkTable)
      for (auto& table : park.ParkYearFactors) table.fill(100);
    auto& hits = p.catalog->BallparkTable[2].ParkYearFactors[0];
    hits[U(1985 - 1876)] = 120;
    hits[U(1985 - 1876 + 175)] = 120;
    batter = AddBatter();
    pitcher = AddPitcher();
  }

  void SetReplayGames(int team, int games) {
    TeamRecord& t = p.directory->TeamTable[U(team)];
    t.ReplayWins = static_cast<std::int16_t>(games / 2);
    t.ReplayLosses = static_cast<std::int16_t>(games - games / 2);
  }

  // A batter of team 1 with the same lines in both sets: 300 at-bats, 90 hits, 15
  // doubles, 3 triples, 12 home runs, 30 walks, 60 strikeouts, 45 runs batted in,
  // 5 intentional walks, 3 hit by pitch, 3 sacrifice hits and 5 sacrifice flies
  // (341 plate appearances, 147 total bases); a third of it against left-handers.
  int AddBatter() {
    PlayerRecord r = Base(1);
    for (int kind = 1; kind <= 2; ++kind) {
      SetLine(BlockLine(r.SplitBattingLines, 1, kind), 100, 30, 5, 1, 4, 10, 20, 15, 2, 1, 1, 2);
      SetLine(BlockLine(r.SplitBattingLines, 2, kind), 200, 60, 10, 2, 8, 20, 40, 30, 3, 2, 2, 3);
      BattingExtraLine& x = r.BattingExtrasByKind[U(kind - 1)];
      x.GamesPlayed = 100;
      x.BatterRuns = 50;
      x.StolenBases = 9;
      x.CaughtStealing = 3;
      x.GrandSlams = 1;
      x.GroundedIntoDoublePlays = 7;
      x.LongestHitStreak = 14;
      FieldingLine& ss = r.FieldingByPosition[U(FieldingIndex(kind, 6))];
      ss.GamesAtPosition = 90;
      ss.Putouts = 150;
      ss.Assists = 290;
      ss.FieldingErrors = 10;
      ss.DoublePlaysTurned = 60;
      FieldingLine& second = r.FieldingByPosition[U(FieldingIndex(kind, 4))];
      second.GamesAtPosition = 10;
      second.Putouts = 20;
      second.Assists = 25;
    }
    // The home line (replay games only): 170 plate appearances.
    SetLine(r.HomeBattingLine, 150, 51, 8, 1, 6, 15, 30, 25, 0, 2, 1, 2);
    SetLine(r.PinchBattingLine, 10, 4, 1, 0, 1, 1, 3, 3, 0, 0, 0, 0);
    r.StealsOfSecond = 12, r.CaughtStealingSecond = 3, r.StealsOfThird = 1, r.CaughtStealingThird = 1;
    r.RispAtBats = 80, r.RispHits = 28, r.LoadedAtBats = 10, r.LoadedHits = 4;
    r.FieldingRange[5] = 7;
    r.BuntSacRating = 104;
    r.BuntHitRating = 60;
    r.PowerRating = {3, 5};
    return Add(r, PlayerExtraRecord{});
  }

  // A pitcher of team 2: 150 outs, 18 earned runs (3.24), 20 runs, 45 hits, 4 home
  // runs, 15 walks and 40 strikeouts against, 3 saves in 4 opportunities.
  int AddPitcher() {
    PlayerRecord r = Base(2);
    for (int kind = 1; kind <= 2; ++kind) {
      PitchingTotalsLine& t = r.PitchingTotals[U(kind - 1)];
      t.GamesPitched = 30, t.GamesStarted = 5, t.Wins = 6, t.Losses = 4, t.Saves = 3, t.SaveOpportunities = 4;
      t.OutsPitched = 150, t.EarnedRuns = 18, t.PitcherRunsAllowed = 20, t.Pickoffs = 2;
      SetLine(BlockLine(r.SplitPitchingLines, 1, kind), 80, 20, 4, 0, 2, 7, 15, 9, 1, 1, 1, 1);
      SetLine(BlockLine(r.SplitPitchingLines, 2, kind), 100, 25, 5, 1, 2, 8, 25, 10, 0, 0, 0, 1);
      r.CatcherStolenBasesAllowed[U(kind - 1)] = 0;
      r.PitcherStolenBasesAllowed[U(kind - 1)] = 3;
      r.PitcherCaughtStealing[U(kind - 1)] = 2;
    }
    PlayerExtraRecord x;
    x.PitchesThrown = 600;
    x.StrikesThrown = 210;  // the pitches that were not strikes
    x.DecisionStreak = -3;
    x.InheritedRunners = {8, 0};
    x.InheritedRunnersScored = {2, 0};
    return Add(r, x);
  }

  static PlayerRecord Base(int team) {
    PlayerRecord r = test::LeaguePlayer("Player", team, "A");
    r.StatParkNumber = 2;
    return r;
  }

  int Add(const PlayerRecord& r, const PlayerExtraRecord& x) { return test::AddLeaguePlayer(p, r, x); }

  struct Case {
    int category;
    int statSet;  // 0 both sets alike
    double value;
  };
  // Each case's value for `record` in its set (or in both).
  void Check(int record, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      for (int set = 1; set <= 2; ++set) {
        if (c.statSet != 0 && c.statSet != set) continue;
        EXPECT_NEAR(Value(c.category, record, set), c.value, 1e-9) << "category " << c.category << " set " << set;
      }
    }
  }

  double Value(int category, int record, int statSet) {
    StatCatalogue c(p);
    return c.FindTestVal(category, record, statSet);
  }

  test::TestProgram t;
  Program& p = t.p();
  int batter = 0, pitcher = 0;
};


TEST_F(StatCatalogueTest, ValuesByCategoryForTheBatter) {
  // PA 341 against 3.1 x 110 (replay) and 3.1 x 100 (real): qualified in both sets.
  const std::vector<Case> cases{
      {1, 0, 100},     {2, 0, 300},     {3, 0, 90},      {4, 0, 15},       {5, 0, 3},       {6, 0, 12},
      {7, 0, 50},      {8, 0, 45},      {9, 0, 30},      {10, 0, 60},      {11, 0, 3},      {12, 0, 5},
      {13, 0, 9},      {14, 0, 3},      {15, 0, 0.3},    {16, 0, 0.364},   {17, 0, 0.49},   {18, 0, 75},
      {19, 0, 3},      {20, 0, 5},      {21, 0, 1},      {22, 0, 147},     {23, 0, 7},      {24, 0, 0.19},
      {25, 0, 0.859},  {26, 0, 0},      {28, 0, 4},      {29, 0, 341},     {30, 0, 100},    {31, 0, 30},
      {35, 0, 49},     {39, 0, 0.3},    {41, 0, 0.49},   {46, 0, 60},      {54, 0, 0.3},    {56, 0, 0.49},
      // As pinch hitter: replay only.
      {60, 2, 10},     {61, 2, 4},      {69, 2, 0.4},    {60, 1, 0},       {69, 1, 0},
      {75, 0, 150},    {76, 0, 51},     {84, 0, 0.34},   {90, 0, 150},     {91, 0, 39},     {99, 0, 0.26},
      // Base by base running: replay counts, none with real statistics.
      {121, 2, 12},    {122, 2, 3},     {123, 2, 80},    {126, 2, 50},     {121, 1, 0},     {123, 1, 0},
      {130, 0, 0.854}, {131, 0, 0.853},  {133, 0, 80},    {134, 0, 28},     {137, 0, 0.35},  {147, 0, 0.4},
      {142, 0, 0},     {550, 0, 0},     {551, 0, 14},
      // Fielding of the kind.
      {301, 0, 100},   {302, 0, 315},   {303, 0, 170},   {304, 0, 10},     {305, 0, 60},     {308, 0, 0},      {309, 0, 485},   {355, 0, 90},
      {356, 0, 290},   {357, 0, 150},   {358, 0, 10},    {359, 0, 60},     {362, 0, 0.978}, {363, 0, 450},
      {426, 0, 7},     {451, 0, 4},     {452, 0, 0},     {613, 0, 3},      {614, 0, 5},
  };
  Check(batter, cases);
}

TEST_F(StatCatalogueTest, ValuesByCategoryForThePitcher) {
  // 150 outs = 50 innings on a 50-game replay team; the real set is measured against
  // 100 games, so every innings-qualified rate is 0 there.
  const std::vector<Case> cases{
      {151, 0, 30},      {152, 0, 5},        {154, 0, 50},      {155, 0, 6},      {156, 0, 4},     {157, 0, 3},
      {160, 0, 4},       {161, 2, 996.76},   {161, 1, 0},       {162, 0, 0.6},    {163, 0, 20},    {164, 0, 18},
      {168, 2, 991.9},   {169, 2, 7.2},      {170, 2, 997.3},   {171, 2, 989.2},  {172, 0, 0},     {173, 0, 1},
      {175, 0, 1},       {177, 2, 1},        {177, 1, 0},       {178, 2, 0},      {178, 1, 0},     {181, 0, 180},
      {182, 0, 45},      {185, 0, 4},        {186, 0, 20},      {189, 0, 40},     {190, 2, 999.75}, {196, 0, 80},
      {201, 0, 0},       {211, 0, 100},      {220, 2, 999.75},  {241, 0, 0},      {250, 0, 0},     {409, 0, 3},
      {410, 0, 2},       {411, 0, 940},      {408, 0, 0},       {482, 0, 60},     {483, 0, 2},     {463, 0, 8},
      {464, 0, 2},       {465, 0, 25},       {500, 0, 600},     {501, 0, 65},     {502, 0, 20},    {503, 0, 12},
      {650, 0, 0},       {651, 0, 3},        {610, 0, 0},       {620, 0, 0},      {453, 0, 0},
  };
  Check(pitcher, cases);
}

TEST_F(StatCatalogueTest, QualificationAtItsEdgeAndJustPast) {
  // Exactly 3.1 plate appearances per replay team game, then one game more.
  EXPECT_DOUBLE_EQ(Value(15, batter, 2), 0.3);
  SetReplayGames(1, 111);
  EXPECT_EQ(Value(15, batter, 2), 0);
  EXPECT_EQ(Value(130, batter, 2), 0);
  EXPECT_EQ(Value(3, batter, 2), 90);  // counts have no minimum
  // The real set is measured against the era's season games times the short-season scale.
  EXPECT_DOUBLE_EQ(Value(15, batter, 1), 0.3);
  p.directory->ShortSeasonScale = 1.2;  // 372 needed
  EXPECT_EQ(Value(15, batter, 1), 0);

  // 150 outs on a 50-game team qualify, 149 do not.
  EXPECT_NEAR(Value(161, pitcher, 2), 996.76, 1e-9);
  p.working->LeaguePlayerTable[U(pitcher)].PitchingTotals[1].OutsPitched = 149;
  EXPECT_EQ(Value(161, pitcher, 2), 0);
  EXPECT_EQ(Value(154, pitcher, 2), 49.2);
}

TEST_F(StatCatalogueTest, SavePercentageRaisesOpportunitiesOnlyInItsOwnFigures) {
  // 3 saves in 2 opportunities count as 3 of 3; 1935 needs 0.05 x 50 = 2.5.
  PlayerRecord& r = p.working->LeaguePlayerTable[U(pitcher)];
  r.PitchingTotals[1].SaveOpportunities = 2;
  r.StatYear = 1935;
  EXPECT_DOUBLE_EQ(Value(178, pitcher, 2), 100);
  EXPECT_EQ(r.PitchingTotals[1].SaveOpportunities, 2);
  r.StatYear = 1995;  // 0.2 x 50 = 10 needed
  EXPECT_EQ(Value(178, pitcher, 2), 0);
}

TEST_F(StatCatalogueTest, NamesSharedByTwoNumbersGiveOneValue) {
  const auto& names = p.settings->tables.StatCategoryNames;
  ASSERT_EQ(CatalogueKey(names[163]), CatalogueKey(names[186]));
  StatCatalogue c(p);
  EXPECT_EQ(c.Resolve(163), c.Resolve(186));
  EXPECT_EQ(c.FindTestVal(163, pitcher, 2), c.FindTestVal(186, pitcher, 2));
}

TEST_F(StatCatalogueTest, LeagueRelativeIndexes) {
  // Real statistics in park 2, whose hits count 1.1: 90 / 1.1 / 300 = .2727 against
  // .250 gives 109; a neutral park gives 120.
  EXPECT_EQ(Value(570, batter, 1), 109);
  p.working->LeaguePlayerTable[U(batter)].StatParkNumber = 3;
  EXPECT_EQ(Value(570, batter, 1), 120);
  // On base: (90 + 30 + 3) / 338 = .3639 against .320 -> 114.
  EXPECT_EQ(Value(571, batter, 1), 114);
  // A league reference of 0 gives no value, the other indexes keep theirs.
  p.era->EraTable(1, 1985).EraBattingAverage = 0;
  EXPECT_EQ(Value(570, batter, 1), 0);
  EXPECT_EQ(Value(571, batter, 1), 114);
  // A park outside the park table gives no value.
  p.working->LeaguePlayerTable[U(batter)].StatParkNumber = 40;
  EXPECT_EQ(Value(571, batter, 1), 0);

  // Earned run average index in a neutral park: 100 x 4.00 / 3.24 = 123.5 -> "##00".
  p.working->LeaguePlayerTable[U(pitcher)].StatParkNumber = 3;
  EXPECT_EQ(Value(561, pitcher, 1), 0);
  p.era->EraTable(1, 1985).EraSeasonGames = 40;
  EXPECT_EQ(Value(561, pitcher, 1), 123);
  p.era->EraTable(1, 1985).EraEarnedRunAverage = 0;
  EXPECT_EQ(Value(561, pitcher, 1), 0);
}

TEST_F(StatCatalogueTest, RunEnvironmentIsComputedOncePerParkYearAndLeague) {
  p.era->EraTable(1, 1985).EraSeasonGames = 40;
  p.working->LeaguePlayerTable[U(pitcher)].StatParkNumber = 3;
  StatCatalogue c(p);
  const CatalogueEntry* era = c.Resolve(561);
  for (int n = 0; n < 5; ++n) EXPECT_EQ(c.Evaluate(era, c.Facts(pitcher, 1)), 123);
  EXPECT_EQ(c.RunEnvironmentsComputed(), 1);
}

TEST_F(StatCatalogueTest, EveryNumberedCategoryResolvesByItsName) {
  const auto& names = p.settings->tables.StatCategoryNames;
  // The names of the list that have no formula (and the text-valued ratings).
  const std::set<int> withoutFormula{26, 172, 308, 201, 205, 206, 207, 216, 221, 222, 231, 235, 236, 237, 453,
                                     610, 620, 621, 625, 626, 627};
  StatCatalogue c(p);
  int resolved = 0;
  for (int n = 1; n < 700 && n < static_cast<int>(names.size()); ++n) {
    if (Trim(names[U(n)]).empty()) {
      EXPECT_EQ(c.Resolve(n), nullptr) << n;
      continue;
    }
    const bool onRoad = n >= 241 && n <= 252;
    if (withoutFormula.count(n) != 0 || onRoad) {
      EXPECT_EQ(c.Resolve(n), nullptr) << n << " " << names[U(n)];
      for (int set = 1; set <= 2; ++set) EXPECT_EQ(c.FindTestVal(n, batter, set), 0) << n;
      continue;
    }
    EXPECT_NE(c.Resolve(n), nullptr) << n << " " << names[U(n)];
    for (int set = 1; set <= 2; ++set) {
      EXPECT_TRUE(std::isfinite(c.FindTestVal(n, batter, set))) << n;
      EXPECT_TRUE(std::isfinite(c.FindTestVal(n, pitcher, set))) << n;
    }
    ++resolved;
  }
  EXPECT_GT(resolved, 300);
  // The data screens' pairs are never evaluated here.
  EXPECT_EQ(c.Resolve(701), nullptr);
}

}  // namespace
}  // namespace bb
