/*
 * Checks the detail grids of the pitching and batting tabs: home and road, day and night, saves,
 * best games, earned run breakdowns, and rates measured against the league. Tests write raw counts
 * into the player, extra and era records, build the grids and compare the text of the cells. Much
 * of the work concerns input that cannot be used, such as home figures above the total, a damaged
 * out count or a missing league norm, which must leave cells blank while their labels remain. One
 * pitching build also repairs the stored save opportunities.
 */
#include <gtest/gtest.h>

#include "program/catalog_state.h"
#include "program/era_state.h"
#include "roster/player_card/card_tabs/batting_detail.h"
#include "roster/player_card/card_tabs/batting_plus.h"
#include "roster/player_card/card_tabs/batting_splits.h"
#include "roster/player_card/game_logs/best_games.h"
#include "roster/player_card/card_fixture.h"
#include "roster/player_card/card_tabs/pitching_extras.h"

namespace bb {
namespace {

class TabExtrasTest : public test::CardFixture {
 protected:
  // Kinds count from one and the array from zero. The result is a reference, so assigning through
  // it changes the record the next build reads.
  PitchingTotalsLine& Totals(int kind = kReplayKind) { return Player().PitchingTotals[static_cast<std::size_t>(kind - 1)]; }
  PitchingExtras Pitching() { return DisplayPitchingExtras(p(), 1, 1, texts); }
  // Ready-made rates in threes, one group for each of home, road, day and night. The display
  // places them with a blank added: the first becomes ".250 " in row 1, the sixth ".350 " in row
  // 2.
  PitchingSituationTexts texts{".250", ".300", ".400", ".200", ".280", ".350", ".260", ".310", ".410", ".240", ".290", ".390"};
  // Both ends of the row range are included.
  static std::vector<std::string> Column(const TextGrid& g, int column, int from, int to) {
    std::vector<std::string> v;
    for (int row = from; row <= to; ++row) v.push_back(g.Cell(row, column));
    return v;
  }
};

TEST_F(TabExtrasTest, PitchingHomeRoadDayAndNightRows) {
  PlayerRecord& r = Player();
  StatLine& vsLeft = Replay(r.SplitPitchingLines, 1);
  vsLeft.AtBats = 100;
  vsLeft.BaseHits = 25;
  vsLeft.HomeRuns = 3;
  r.HomePitchingLine.AtBats = 60;
  r.HomePitchingLine.BaseHits = 15;
  r.HomePitchingLine.HomeRuns = 1;
  Extra().DayNightPitchingLines[0].SacrificeFlies = 1;  // only a sacrifice fly: shown
  PitchingExtras x = Pitching();
  const TextGrid& g = x.PitchMiscGrid;
  EXPECT_EQ(Column(g, 0, 1, 4), (std::vector<std::string>{"Home", "Road", "Day", "Night"}));
  // Road is not stored; it is the split total less the home line, here 100 - 60 = 40 at-bats and,
  // in the next column, 25 - 15 = 10 hits. Day prints a zero because its line holds something,
  // while Night has nothing and stays blank.
  EXPECT_EQ(Column(g, 1, 1, 4), (std::vector<std::string>{"60", "40", "0", ""}));
  EXPECT_EQ(g.Cell(2, 2), "10");
  EXPECT_EQ(g.Cell(1, 9), ".250 ");
  EXPECT_EQ(g.Cell(2, 11), ".350 ");
  int width = 0;
  for (int c : g.columnWidths) width += c;
  EXPECT_EQ(width, 900 + 490 + 7 * 415 + 3 * 650);
  // More home runs at home than in all: neither home nor road.
  r.HomePitchingLine.HomeRuns = 4;
  x = Pitching();
  EXPECT_EQ(x.PitchMiscGrid.Cell(1, 1), "");
  EXPECT_EQ(x.PitchMiscGrid.Cell(2, 1), "");
  EXPECT_EQ(x.PitchMiscGrid.Cell(1, 0), "Home");
}

TEST_F(TabExtrasTest, SpecialCountsAndTheSaveRepair) {
  struct Case {
    int opportunities, saves;
    std::vector<std::string> rows3to6;  // Save Opps, Saves, Save%, Blown Saves
    int repaired;
  };
  // The middle case has saves but no opportunities. The build raises the stored opportunities to 2
  // and bases the rate and blown saves on them, yet the two count cells are still blank in that
  // run.
  const Case cases[] = {
      {3, 0, {"3", "0", "0.0", "3"}, 3},
      {0, 2, {"", "", "100.0", "0"}, 2},
      {4, 3, {"4", "3", "75.0", "1"}, 4},
  };
  for (const Case& c : cases) {
    Totals().SaveOpportunities = static_cast<std::uint8_t>(c.opportunities);
    Totals().Saves = static_cast<std::uint8_t>(c.saves);
    const PitchingExtras x = Pitching();
    EXPECT_EQ(Column(x.MiscPitchGrid, 1, 3, 6), c.rows3to6) << c.opportunities << "/" << c.saves;
    // Read after the build, since the display itself stores the repaired count.
    EXPECT_EQ(Totals().SaveOpportunities, c.repaired);
  }
  // The repaired record shows both on the next run.
  const PitchingExtras again = Pitching();
  EXPECT_EQ(Column(again.MiscPitchGrid, 1, 3, 4), (std::vector<std::string>{"4", "3"}));

  Totals().GamesStarted = 20;
  Totals().GamesPitched = 20;
  Totals().OutsPitched = 360;
  Player().QualityStarts[1] = 12;
  Extra().PitchesThrown = 2000;
  Extra().StrikesThrown = 1300;
  Extra().InheritedRunners[0] = 10;
  Extra().InheritedRunnersScored[0] = 3;
  Extra().RunSupportOuts[0] = 270;
  Extra().RunSupportRuns[0] = 45;
  PitchingExtras x = Pitching();
  const TextGrid& g = x.MiscPitchGrid;
  EXPECT_EQ(Column(g, 1, 0, 2), (std::vector<std::string>{"20", "12", "60.0"}));
  // Inherited runners score at 3 of 10, or 30.0. Strikes are 1300 of 2000 pitches, or 65.0; 2000
  // pitches over 20 games give 100.0, and over 120 innings 16.7.
  EXPECT_EQ(Column(g, 1, 9, 15), (std::vector<std::string>{"10", "3", "30.0", "2000", "65.0", "100.0", "16.7"}));
  // Run support per nine innings uses its own count of outs: 45 × 27 / 270 = 4.50.
  EXPECT_EQ(g.Cell(18, 1), "4.50");
  // On the joining computer of an internet game rows 9..18 keep their labels only.
  p().session.InternetClientFlag = "Y";
  x = Pitching();
  for (int row = 9; row <= 18; ++row) EXPECT_EQ(x.MiscPitchGrid.Cell(row, 1), "") << row;
  EXPECT_EQ(x.MiscPitchGrid.Cell(12, 0), "Pitches");
}

TEST_F(TabExtrasTest, HighGamesAndEraBreakdown) {
  PlayerExtraRecord& x = Extra();
  // The grid row is the index less 17, so entries 19, 20 and 27 land in rows 2, 3 and 10. Entry 20
  // holds outs: 19 are six innings and one out, printed 6.1.
  x.TopGames[19] = TopGameEntry(110, 6, 12, kOtherTeam, 41, "");
  x.TopGames[20] = TopGameEntry(19, 6, 12, kOtherTeam, 41, "");
  x.TopGames[27] = TopGameEntry(0, 7, 2, 12, 0, "");  // no game number: left out
  Totals().OutsPitched = 30;
  Totals().EarnedRuns = 5;
  x.SituationOuts[0] = 2500;  // damaged: left out
  x.SituationEarnedRuns[0] = 4;
  x.SituationOuts[1] = 27;
  x.SituationEarnedRuns[1] = 2;
  PitchingExtras e = Pitching();
  const TextGrid& h = e.PitcherHighGameGrid;
  EXPECT_TRUE(h.RowHidden(1));
  EXPECT_EQ(h.Cell(2, 1), "110");
  EXPECT_EQ(h.Cell(2, 2), " Jun 12 - DEN");
  EXPECT_EQ(h.Cell(3, 1), "6.1");
  EXPECT_EQ(h.Cell(3, 3), "41");
  EXPECT_EQ(h.Cell(10, 1), "");
  // The box name is built from the number in column 3 of the row, so the blank row 10 and the
  // hidden row 1 both give an empty name.
  EXPECT_EQ(BestGameBoxName(h, 3), "BOX41");
  EXPECT_EQ(BestGameBoxName(h, 10), "");
  EXPECT_EQ(BestGameBoxName(h, 1), "");
  const TextGrid& era = e.PitcherERAGrid;
  // The overall average is 5 × 27 / 30 = 4.50. The damaged situation leaves row 3 blank without
  // disturbing the next one, which is 2 × 27 / 27 = 2.00.
  EXPECT_EQ(era.Cell(2, 1), "4.50");
  EXPECT_EQ(era.Cell(3, 1), "");
  EXPECT_EQ(era.Cell(4, 1), "2.00");
  // Entry 20 empty: labels only, whatever the other entries hold.
  x.TopGames[19].Value = 0;
  EXPECT_EQ(Pitching().PitcherHighGameGrid.Cell(3, 1), "");
  // Full innings print without a decimal, so 18 outs give 6 and 20 outs give 6.2.
  EXPECT_EQ(HighGameInnings(18), "6");
  EXPECT_EQ(HighGameInnings(20), "6.2");
}

TEST_F(TabExtrasTest, EraPlusEdges) {
  Rules().LeagueRuleOptions[10] = 0;
  PlayerRecord& r = Player();
  r.StatParkNumber = 1;
  Team(kTeam).TeamHomeParkNumber = 1;
  EraRecord& era = p().era->EraTable(1, 2000);
  era.EraEarnedRunAverage = 4.0;
  era.EraWalks = 90;
  era.EraStrikeouts = 170;
  Totals(kRealKind).OutsPitched = 270;
  // No earned runs would put a zero under the division, so the result is fixed at 999.
  Totals(kRealKind).EarnedRuns = 0;  // ERA 0: 999
  Totals(kRealKind).BattersFaced = 300;
  Totals().OutsPitched = 27;
  // He has a replay average of 2.00 of his own, so the blank replay cell comes from the league
  // side.
  Totals().EarnedRuns = 2;
  PitchingExtras x = Pitching();
  EXPECT_EQ(x.PitchingPlusGrid.Cell(1, 1), "999");
  // The replay league has no figures yet: nothing to measure him against.
  EXPECT_EQ(x.PitchingPlusGrid.Cell(2, 1), "");
  // A season year outside the run environment's range: nothing measured.
  r.StatYear = 1850;
  x = Pitching();
  EXPECT_EQ(x.PitchingPlusGrid.Cell(1, 1), "");
  EXPECT_EQ(x.PitchingPlusGrid.Cell(0, 1), "   ERA+");
  // The year is put back first, so that hiding the real figures is what blanks the cell this time.
  r.StatYear = 2000;
  HideRealStats();
  EXPECT_EQ(Pitching().PitchingPlusGrid.Cell(1, 1), "");
}

TEST_F(TabExtrasTest, BattingSplitsAndSituations) {
  PlayerRecord& r = Player();
  StatLine& left = Replay(r.SplitBattingLines, 1);
  left.AtBats = 40;
  left.BaseHits = 12;
  left.BasesOnBalls = 5;
  Real(r.SplitBattingLines, 2).SacrificeFlies = 3;  // sacrifice flies alone: no line
  // Playoff lines are indexed from zero, so index 1 is the line against right-handers and appears
  // in the second grid.
  w().PlayerPlayoffTable[1][1].PlayoffBattingLines[1].AtBats = 10;
  w().PlayerPlayoffTable[1][1].PlayoffBattingLines[1].BaseHits = 3;
  r.HomeBattingLine.AtBats = 40;
  r.HomeBattingLine.BaseHits = 12;
  r.HomeBattingLine.BasesOnBalls = 5;
  r.PinchBattingLine.SacrificeHits = 1;  // sacrifices alone: no pinch line
  r.ClutchBattingLine.AtBats = 5;
  r.ClutchBattingLine.BaseHits = 2;
  // The caller supplies the rates with a leading blank, which the grid drops. The .378 for home
  // matches the counts: (12 + 5) / 45.
  BattingSituationTexts t;
  t.Clutch = {" .400", " .400", " .600"};
  t.Home = {" .300", " .378", " .300"};
  const BattingSplits s = DisplayBattingSplits(p(), 1, 1, t);
  const TextGrid& vsLeft = s.BATLR[0];
  EXPECT_EQ(vsLeft.Cell(0, 0), "vs Left");
  EXPECT_EQ(s.BATLR[1].Cell(0, 0), "vs Right");
  EXPECT_EQ((std::vector<std::string>{vsLeft.Cell(2, 1), vsLeft.Cell(2, 2), vsLeft.Cell(2, 3), vsLeft.Cell(2, 10)}),
            (std::vector<std::string>{"45", "40", "12", ".300"}));
  EXPECT_EQ(vsLeft.Cell(2, 13).front(), ' ');
  EXPECT_EQ(s.BATLR[1].Cell(1, 1), "");  // sacrifice flies only
  EXPECT_EQ(s.BATLR[1].Cell(3, 2), "10");
  EXPECT_EQ(s.BATLR[1].Cell(3, 10), ".300");
  const TextGrid& m = s.BATMISCgrid;
  EXPECT_EQ(m.Cell(1, 1), "");
  EXPECT_EQ(m.Cell(2, 1), "5");
  EXPECT_EQ(m.Cell(2, 9), ".400");
  EXPECT_EQ(m.Cell(3, 1), "40");
  EXPECT_EQ(m.Cell(3, 10), ".378");
  // He batted only at home: no road line.
  EXPECT_EQ(m.Cell(4, 1), "");
  EXPECT_EQ(m.Cell(4, 0), "Road");
  HideRealStats();
  // Real at-bats are added after hiding, so the blank cell shows that hiding wins over figures
  // that do exist.
  Real(r.SplitBattingLines, 1).AtBats = 100;
  EXPECT_EQ(DisplayBattingSplits(p(), 1, 1, t).BATLR[0].Cell(1, 2), "");
}

TEST_F(TabExtrasTest, BattingPlusInANeutralParkAndItsFallbacks) {
  PlayerRecord& r = Player();
  StatLine& real = Real(r.SplitBattingLines, 2);
  real.AtBats = 500;
  real.BaseHits = 150;
  real.BasesOnBalls = 50;
  // The doubles add 30 bases to the 150 hits, which gives the 180 total bases behind the slugging
  // figure.
  real.Doubles = 30;
  r.StatParkNumber = 1;
  EraRecord& era = p().era->EraTable(1, 2000);
  era.EraBattingAverage = 0.250;
  era.EraOnBasePercentage = 0.320;
  era.EraSluggingPercentage = 0.400;
  const TextGrid g = DisplayBattingPlus(p(), 1, 1);
  EXPECT_EQ(g.Cell(0, 0), "Batting+");
  // No park data: every factor 1. Avg+ = 100 × .300 / .250.
  EXPECT_EQ(g.Cell(1, 1), "120");
  EXPECT_EQ(g.Cell(1, 2), "114");  // (150 + 50) / 550 = .3636 / .320
  EXPECT_EQ(g.Cell(1, 3), "90");   // 180 / 500 = .360 / .400
  // The replay norms are empty: the replay row stays empty.
  Replay(r.SplitBattingLines, 1).AtBats = 10;
  EXPECT_EQ(DisplayBattingPlus(p(), 1, 1).Cell(2, 1), "");
  // Walks without at-bats: worked out, nothing written.
  real = StatLine{};
  // The name is a reference into the record, so the assignment above emptied the stored split line
  // itself and the walks are now all it holds.
  real.BasesOnBalls = 5;
  EXPECT_EQ(DisplayBattingPlus(p(), 1, 1).Cell(1, 2), "");
  HideRealStats();
  // The at-bats and hits return so that there is something to measure again; the blank cell then
  // follows from hiding alone.
  real.AtBats = 500;
  real.BaseHits = 150;
  EXPECT_EQ(DisplayBattingPlus(p(), 1, 1).Cell(1, 1), "");
}

TEST_F(TabExtrasTest, BattingDetailGrids) {
  PlayerRecord& r = Player();
  BattingExtraLine& e = r.BattingExtrasByKind[1];
  e.CurrentHitStreak = 9;
  e.GrandSlams = 2;
  e.StolenBases = 5;
  e.CaughtStealing = 1;
  r.StealsOfSecond = 4;
  r.StealsOfThird = 1;
  r.CaughtStealingHome = 1;
  r.MonthlyAtBats[1] = 80;
  r.MonthlyHits[1] = 24;
  r.MonthlyHomeRuns[1] = 3;
  r.MonthlyHits[2] = 5;  // hits without at-bats: empty
  r.RispAtBats = 0;
  r.TwoOutRispAtBats = 10;
  r.TwoOutRispHits = 4;
  Extra().MultiHitGames[5] = 1;  // seven or more hits
  Extra().MultiRbiGames[0] = 2;
  Extra().GamesMissedInjured = 3;
  BattingDetail d = DisplayBattingDetail(p(), 1, 1);
  EXPECT_FALSE(d.HitStreakLabel.visible);
  EXPECT_EQ(Column(d.SpecialGrid, 1, 0, 2), (std::vector<std::string>{"9", "", "2"}));
  EXPECT_EQ(d.SpecialGrid.Cell(13, 1), "3");
  EXPECT_EQ(Column(d.MonthGrid, 0, 1, 6), (std::vector<std::string>{"Apr", "May", "Jun", "Jul", "Aug", "Sep"}));
  EXPECT_EQ(Column(d.MonthGrid, 1, 1, 3), (std::vector<std::string>{"", "80", ""}));
  EXPECT_EQ(d.MonthGrid.Cell(2, 4), ".300");
  // Second is 4 of 4, third 1 of 1, home 0 of 1, and the total row 5 of 6, or 83.3. The bases come
  // from their own counters, the total from the extras line.
  EXPECT_EQ(Column(d.SBGrid, 3, 1, 4), (std::vector<std::string>{" 100.0", " 100.0", " 0.0", " 83.3"}));
  EXPECT_EQ(d.SBGrid.Cell(3, 1), "0");
  EXPECT_EQ(d.MultiHitGrid.Cell(0, 6), "7+ ");
  // Index 5 lands in column 6, the open-ended last one. The runs batted in share the grid one row
  // below and start at column 1.
  EXPECT_EQ(d.MultiHitGrid.Cell(1, 6), "1");
  EXPECT_EQ(d.MultiHitGrid.Cell(2, 1), "2");
  EXPECT_EQ(d.RispGrid.Cell(1, 1), "");
  EXPECT_EQ(d.RispGrid.Cell(2, 4), " .400");
  // Ten games bring up the streak label that nine did not. The joining computer still shows it,
  // but its month grid is blank although the 80 at-bats remain stored.
  e.CurrentHitStreak = 10;
  p().session.InternetClientFlag = "Y";
  d = DisplayBattingDetail(p(), 1, 1);
  EXPECT_TRUE(d.HitStreakLabel.visible);
  EXPECT_EQ(d.HitStreakLabel.text, " 10 Game Hitting Streak ");
  EXPECT_EQ(d.MonthGrid.Cell(2, 1), "");
}

TEST_F(TabExtrasTest, BatterBestGames) {
  PlayerExtraRecord& x = Extra();
  // Here the row is the index plus 2, so entries 0, 2 and 13 go to rows 2, 4 and 15. The invalid
  // month blanks its own row and not the later one.
  x.TopGames[0] = TopGameEntry(6, 5, 3, 12, 17, "");
  x.TopGames[2] = TopGameEntry(4, 13, 3, 12, 18, "");  // month out of range
  x.TopGames[13] = TopGameEntry(31, 8, 30, kOtherTeam, 90, "");
  TextGrid g = BatterHighGames(p(), x, 2000);
  EXPECT_EQ(g.Cell(2, 0), "PA");
  EXPECT_EQ(g.Cell(2, 2), "  May 3 - ALB");
  EXPECT_EQ(g.Cell(4, 1), "");
  EXPECT_EQ(g.Cell(15, 1), "31");
  EXPECT_EQ(BestGameBoxName(g, 15), "BOX90");
  // The last column has no width: the box number stays out of sight but can still be read to build
  // the box name.
  EXPECT_EQ(g.columnWidths, (std::vector<int>{460, 360, 1180, 0}));
  // An empty first entry blanks the whole grid down to the labels, even though entry 13 still
  // holds its 31.
  x.TopGames[0].Value = 0;
  g = BatterHighGames(p(), x, 2000);
  EXPECT_EQ(g.Cell(15, 1), "");
  EXPECT_EQ(g.Cell(15, 0), "GSc");
}

}  // namespace
}  // namespace bb
