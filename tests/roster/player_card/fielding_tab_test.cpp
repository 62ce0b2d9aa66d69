/*
 * Checks the card's fielding tab by writing counts into the player in slot 1, place 1 and reading
 * back the text grids DisplayFielding returns. The figures come from several places: the player
 * record, his replay extras, the playoff table, the league's fielding totals and a career file.
 * The tests change these between calls and display again, so each result is a snapshot of the
 * state at its call. Positions are counted from 1 in some tables and from 0 in others, which
 * matters when a case is added.
 */
#include <gtest/gtest.h>

#include "game/cards/runs_saved.h"
#include "platform/files/record_file.h"
#include "records/career/career_record.h"
#include "records/settings/settings_record.h"
#include "roster/player_card/card_fixture.h"
#include "roster/player_card/card_tabs/fielding_tab.h"
#include "store/league/career_totals.h"

namespace bb {
namespace {

// Line returns a reference into the player record, so what a test writes through it is what the
// next DisplayFielding reads. RowOf finds grid rows by their labels, because the row numbers
// depend on which positions he has played.
class FieldingTabTest : public test::CardFixture {
 protected:
  FieldingLine& Line(int kind, int position) {
    return Player().FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kind, position))];
  }
  // The row of the fielding grid whose kind column reads `kind` under the position
  // row that starts with `position`.
  static int RowOf(const TextGrid& g, const std::string& position, const std::string& kind) {
    int start = -1;
    for (int row = 1; row < g.Rows(); ++row) {
      // The position stands only in the first row of its block; the rows below leave that cell
      // empty and keep the current start. Any other position ends the match. Comparing only the
      // beginning lets "3B" find the padded "3B  ".
      if (!g.Cell(row, 0).empty()) start = g.Cell(row, 0).rfind(position, 0) == 0 ? row : -1;
      if (start >= 0 && g.Cell(row, 1) == kind) return row;
    }
    return -1;
  }
};

TEST_F(FieldingTabTest, ShortstopRowsByKindWithHiddenPlayoffAndCareer) {
  FieldingLine& real = Line(kRealKind, 6);
  real.GamesAtPosition = 120;
  real.GamesStartedAtPosition = 118;
  real.Putouts = 200;
  real.Assists = 380;
  real.FieldingErrors = 20;
  real.DoublePlaysTurned = 70;
  // This table counts positions from 0, so shortstop, position 6, is entry 5. The real innings are
  // shown as stored, while replay innings are worked out from outs.
  Player().RealInningsAtPosition[5] = 1040;
  const FieldingTab tab = DisplayFielding(p(), 1, 1, 0);
  const TextGrid& g = tab.FieldingGrid;
  // One heading row and four rows for shortstop: real, replay, playoff and career. Hidden rows are
  // still counted in Rows().
  ASSERT_EQ(g.Rows(), 5);
  EXPECT_EQ(g.Cell(1, 0), "SS");
  EXPECT_EQ(g.Cell(1, 1), "Real");
  EXPECT_EQ(g.Cell(1, 2), "120");
  EXPECT_EQ(g.Cell(1, 4), "1040");
  EXPECT_EQ(g.Cell(1, 10), "-");
  EXPECT_EQ(g.Cell(1, 13), "-");
  EXPECT_EQ(g.Cell(1, 14), ".967");  // 580 / 600
  EXPECT_EQ(g.Cell(1, 15), " SS");
  // The replay row shows with empty cells, playoff and career rows are hidden.
  EXPECT_EQ(g.Cell(2, 1), "Replay");
  EXPECT_EQ(g.Cell(2, 2), "");
  EXPECT_FALSE(g.RowHidden(2));
  EXPECT_TRUE(g.RowHidden(3));
  EXPECT_TRUE(g.RowHidden(4));
  // Only the three visible rows count towards the height, at 270 each; the two hidden ones add
  // nothing.
  EXPECT_EQ(tab.FieldingGridHeight, 3 * 270);
  EXPECT_EQ(tab.FieldingGridWidth, 8440);
  // The range shows at shortstop because he played there, though his rating is 0.
  EXPECT_EQ(tab.RangeGrid.Cell(6, 0), "Shortstop");
  EXPECT_EQ(tab.RangeGrid.Cell(6, 1), "0");
  EXPECT_EQ(tab.RangeGrid.Cell(7, 1), "");

  // Hiding the real statistics blanks the figures but keeps the row and its label, and the range
  // becomes a star instead of an empty cell.
  HideRealStats();
  const FieldingTab hidden = DisplayFielding(p(), 1, 1, 0);
  EXPECT_EQ(hidden.FieldingGrid.Cell(1, 1), "Real");
  EXPECT_EQ(hidden.FieldingGrid.Cell(1, 2), "");
  EXPECT_EQ(hidden.RangeGrid.Cell(6, 1), "*");
}

TEST_F(FieldingTabTest, ThirdBaseAbbreviationPaddedAndPitcherWithoutGamesHasNoRows) {
  // A range rating alone fills the range grid but makes no row in the fielding grid, where only
  // the heading is left. Entry 0 belongs to the pitcher, shown in row 1.
  Player().FieldingRange[0] = 3;
  FieldingTab tab = DisplayFielding(p(), 1, 1, 0);
  EXPECT_EQ(tab.FieldingGrid.Rows(), 1);
  EXPECT_EQ(tab.RangeGrid.Cell(1, 1), "3");
  Line(kReplayKind, 5).GamesAtPosition = 2;
  tab = DisplayFielding(p(), 1, 1, 0);
  EXPECT_EQ(tab.FieldingGrid.Cell(1, 0), "3B  ");
}

TEST_F(FieldingTabTest, RunsSavedAgainstTheLeagueRateAndPerSeason) {
  // The league: 0.1 of value per out at second base.
  FieldingRunTable& league = LeagueFieldingTotals(p());
  // The league's table is indexed by the position number itself, so second base is 4 here but 3 in
  // OutsAtPosition. The reference writes into the totals that DisplayFielding then uses.
  league.outs[4] = 10000;
  league.value[4] = 1000;
  FieldingLine& replay = Line(kReplayKind, 4);
  replay.GamesAtPosition = 5;
  replay.Putouts = 20;  // 20 × 0.05 = 1
  replay.Assists = 40;  // 40 × 0.05 = 2
  replay.GreatPlays = 4;  // 4 × 0.5 = 2 → value 5 over 30 outs: 5 − 3 = 2 runs saved
  Extra().OutsAtPosition[3] = 30;
  Player().BattingExtrasByKind[1].GamesPlayed = 5;
  const FieldingTab tab = DisplayFielding(p(), 1, 1, 0);
  EXPECT_DOUBLE_EQ(tab.LeagueRunRatePerOut[4], 0.1);
  EXPECT_NEAR(tab.RunsSavedByPosition[4], 2.0, 1e-9);
  EXPECT_EQ(tab.TotalRunsSaved, 2);
  const int row = RowOf(tab.FieldingGrid, "2B", "Replay");
  ASSERT_GT(row, 0);
  EXPECT_EQ(tab.FieldingGrid.Cell(row, 13), "2");
  // Replay innings are the outs divided by 3: 30 outs give 10.
  EXPECT_EQ(tab.FieldingGrid.Cell(row, 4), "10");
  EXPECT_EQ(tab.SpecialDefenseGrid.Cell(0, 1), "2");
  EXPECT_EQ(tab.SpecialDefenseGrid.Cell(1, 1), "292");  // Int(0.5 + 2 / 30 × 4374)

  // Equal to the league's rate: nothing saved.
  replay.GreatPlays = 0;
  // Without the great plays his value is 1 + 2 = 3, just what the league's rate allows for 30
  // outs.
  const FieldingTab even = DisplayFielding(p(), 1, 1, 0);
  EXPECT_EQ(even.TotalRunsSaved, 0);
  EXPECT_EQ(even.SpecialDefenseGrid.Cell(1, 1), "0");
}

TEST_F(FieldingTabTest, PlayoffRangeFactorCappedAndDesignatedHitterRows) {
  PlayoffStatsRecord& po = w().PlayerPlayoffTable[1][1];
  FieldingLine& line = po.PlayoffFieldingLines[7];  // centre field
  line.GamesAtPosition = 1;
  line.Putouts = 5;
  const FieldingTab few = DisplayFielding(p(), 1, 1, 0);
  const int row = RowOf(few.FieldingGrid, "CF", "Playoff");
  ASSERT_GT(row, 0);
  EXPECT_EQ(few.FieldingGrid.Cell(row, 13), "5.00");  // per game without outs
  // Without outs the factor is counted per game, 5 / 1. One out is enough to switch to a rate by
  // outs, and five putouts within a single out go past the limit of 99.00.
  po.PlayoffOutsAtPosition[7] = 1;
  const FieldingTab capped = DisplayFielding(p(), 1, 1, 0);
  EXPECT_EQ(capped.FieldingGrid.Cell(row, 13), "99.00");
  EXPECT_FALSE(capped.FieldingGrid.RowHidden(row));

  Extra().DhGames[0] = 12;
  Extra().DhGamesStarted[0] = 10;
  po.PlayoffDhGames[0] = 2;
  po.PlayoffDhStarts[0] = 1;
  const FieldingTab dh = DisplayFielding(p(), 1, 1, 0);
  const TextGrid& g = dh.FieldingGrid;
  // The designated hitter's rows come last, so they are counted from the end. Their playoff label
  // is "Playoffs", unlike the "Playoff" of the fielding positions, and a search by label must
  // allow for that.
  const int last = g.Rows() - 1;
  EXPECT_EQ((std::vector<std::string>{g.Cell(last - 1, 0), g.Cell(last - 1, 1), g.Cell(last - 1, 2), g.Cell(last - 1, 3)}),
            (std::vector<std::string>{"DH", "Replay", "12", "10"}));
  EXPECT_EQ((std::vector<std::string>{g.Cell(last, 1), g.Cell(last, 2), g.Cell(last, 3)}),
            (std::vector<std::string>{"Playoffs", "2", "1"}));
  // The DH rows do not add to the grid's height.
  EXPECT_EQ(dh.FieldingGridHeight, capped.FieldingGridHeight);
}

TEST_F(FieldingTabTest, StealsAgainstPitcherAndCatcherAndInterferenceLabel) {
  PlayerRecord& r = Player();
  // The pitcher's rate is 3 steals in 4 attempts, 75.0. For the catcher no steal succeeded in 4
  // attempts, so the count is blank but the rate still reads 0.0.
  r.PitcherStolenBasesAllowed[1] = 3;
  r.PitcherCaughtStealing[1] = 1;
  r.PitchingTotals[1].Pickoffs = 2;
  r.CatcherCaughtStealing[1] = 4;
  const FieldingTab tab = DisplayFielding(p(), 1, 1, 0);
  const TextGrid& s = tab.StealGrid;
  EXPECT_EQ((std::vector<std::string>{s.Cell(1, 1), s.Cell(1, 2), s.Cell(1, 3), s.Cell(1, 4)}),
            (std::vector<std::string>{"3", "1", "75.0", "2"}));
  EXPECT_EQ((std::vector<std::string>{s.Cell(2, 1), s.Cell(2, 2), s.Cell(2, 3), s.Cell(2, 4)}),
            (std::vector<std::string>{"", "4", "0.0", ""}));
  // Displaying the tab also leaves this value in the window's shared state.
  EXPECT_EQ(w().StatSet, 2);
  EXPECT_FALSE(tab.CatcherInterferenceLabel.visible);

  GamesAt(r, 2, 40);
  const FieldingTab catcher = DisplayFielding(p(), 1, 1, 0);
  EXPECT_TRUE(catcher.CatcherInterferenceLabel.visible);
  EXPECT_EQ(catcher.CatcherInterferenceLabel.text, " Catcher Interference: 0");
}

TEST_F(FieldingTabTest, OutfieldersOutOfPositionShowTheEngineRangeEverywhereInTheOutfield) {
  PlayerRecord& r = Player();
  GamesAt(r, 8, 100);
  // Entry 7 here is centre field, position 8, since the ratings count from 0. The PositionRange
  // entries read below are indexed by the position number, so 7 and 9 there are the two corners he
  // never played.
  r.FieldingRange[7] = 4;
  Rules().LeagueRuleFlags[47] = 1;
  const FieldingTab tab = DisplayFielding(p(), 1, 1, 0);
  // Taken after the display, so the cells are compared with the ranges as they stand once the tab
  // has been built.
  const auto& range = w().PositionRange[1][1];
  EXPECT_EQ(tab.RangeGrid.Cell(7, 1), std::to_string(range[7]));
  EXPECT_EQ(tab.RangeGrid.Cell(9, 1), std::to_string(range[9]));
  EXPECT_FALSE(tab.RangeGrid.Cell(7, 1).empty());
  // The pop-up shows every position whether he plays it or not.
  EXPECT_EQ(tab.HiddenRangeGrid.Cell(1, 0), "P");
  EXPECT_FALSE(tab.HiddenRangeGrid.Cell(1, 2).empty());
}

TEST_F(FieldingTabTest, CareerRowAddsTheCurrentSeasonWhenAsked) {
  Rules().DisplayCareerStats = 1;
  p().settings->record.Set(setting::CurrentEncyclopedia, 1);
  p().settings->record.Set(setting::EncyclopediaNames, 0, "Cards");
  w().LeaguePlayerTable.assign(8, PlayerRecord{});
  // A copy made before the replay counts are entered below, so the 10 games and 90 putouts of this
  // season are not in it.
  w().LeaguePlayerTable[7] = Player();
  CareerRecord c;
  c.CareerFirstName = "Walt";
  c.CareerLastName = "Kessler";
  c.CareerBats = 'L';
  c.CareerThrows = 'R';
  c.BirthYear = 1973;
  c.CareerGames = 600;
  c.CareerAtBats = 2000;
  c.CareerGamesAtPosition[2] = 300;
  c.CareerPutoutsAtPosition[2] = 2500;
  c.CareerOutsAtPosition[2] = 8100;
  WriteWholeFile(p().folders.DataRootFolder / "Career-Cards", EncodeCareerRecord(c));
  // Cleared after the file is written, so that no career totals from before it can be used in its
  // place.
  ClearCareerTotals(p());
  FieldingLine& replay = Line(kReplayKind, 3);
  replay.GamesAtPosition = 10;
  replay.Putouts = 90;
  Extra().OutsAtPosition[2] = 270;
  // With 1 the season is added to the career: 300 + 10 games, 2500 + 90 putouts, and (8100 + 270)
  // / 3 = 2790 innings. With 0 the career stands alone, 8100 / 3 = 2700.
  for (int add : {0, 1}) {
    const FieldingTab tab = DisplayFielding(p(), 1, 1, add);
    const int row = RowOf(tab.FieldingGrid, "1B", "Career");
    ASSERT_GT(row, 0);
    EXPECT_EQ(tab.FieldingGrid.Cell(row, 2), add ? "310" : "300");
    EXPECT_EQ(tab.FieldingGrid.Cell(row, 4), add ? "2790" : "2700");
    EXPECT_EQ(tab.FieldingGrid.Cell(row, 5), add ? "2590" : "2500");
    EXPECT_EQ(tab.FieldingGrid.Cell(row, 13), "");
    EXPECT_FALSE(tab.FieldingGrid.RowHidden(row));
  }
}

}  // namespace
}  // namespace bb
