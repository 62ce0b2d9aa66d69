/*
 * Checks the batting and pitching season grids, whose rows hold real, replay, playoff and career
 * figures. The set-up gives the player a real and a replay batting line; tests that need a career
 * also write a career file, which the display then reads back. For each row the tests separate
 * three things that vary independently: whether its label is written, whether its cells are filled
 * and whether it is hidden.
 */
#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "records/career/career_record.h"
#include "roster/player_card/batting_season_grid.h"
#include "roster/player_card/card_fixture.h"
#include "roster/player_card/pitching_season_grids.h"
#include "store/league/career_totals.h"

namespace bb {
namespace {

class SeasonGridsTest : public test::CardFixture {
 protected:
  // The base set-up runs first, since the lines below write into the player record it provides.
  void SetUp() override {
    CardFixture::SetUp();
    PlayerRecord& r = Player();
    // A real season of 500 at-bats, 150 hits (.300), against right-handers.
    StatLine& real = Real(r.SplitBattingLines, 2);
    real.AtBats = 500;
    real.BaseHits = 150;
    real.Doubles = 30;
    real.HomeRuns = 20;
    real.BasesOnBalls = 60;
    real.HitByPitch = 4;
    real.SacrificeFlies = 6;
    // This is a copy and not a link, so it has to follow the assignments above; a later change to
    // the split line would not reach the combined line.
    r.CombinedBattingLine = real;
    r.BattingExtrasByKind[0].GamesPlayed = 140;
    r.BattingExtrasByKind[0].StolenBases = 10;
    r.BattingExtrasByKind[0].CaughtStealing = 5;
    StatLine& replay = Replay(r.SplitBattingLines, 1);
    replay.AtBats = 100;
    replay.BaseHits = 25;
    replay.BasesOnBalls = 10;
    r.BattingExtrasByKind[1].GamesPlayed = 30;
    r.ReachedOnInterference = 1;
  }
  // A career of 2000 at-bats and 600 hits for him, read through the real reader.
  void Career(bool countsThisSeason) {
    // Three settings have to agree before a career is found: the display option, the number of the
    // current encyclopedia, and its name, which is also the ending of the file name written below.
    Rules().DisplayCareerStats = 1;
    p().settings->record.Set(setting::CurrentEncyclopedia, 1);
    p().settings->record.Set(setting::EncyclopediaNames, 0, "Cards");
    w().LeaguePlayerTable.assign(8, PlayerRecord{});
    w().LeaguePlayerTable[7] = Player();
    CareerRecord c;
    c.CareerFirstName = "Walt";
    c.CareerLastName = "Kessler";
    c.CareerBats = 'L';
    c.CareerThrows = 'R';
    c.BirthYear = 1973;
    c.CareerGames = 600;
    c.CareerAtBats = 2000;
    c.CareerHits = 600;
    c.CareerWalks = 200;
    c.CareerGamesPitched = 10;
    c.CareerOutsPitched = 63;
    c.CareerEarnedRuns = 7;   // 9 × 7 / 21 = 3.00
    c.CareerHitsAllowed = 21;
    c.CareerAtBatsAgainst = 84;
    // The array is indexed by seasons since the first one covered, so the year 2000 is turned into
    // an offset.
    if (countsThisSeason) c.CareerSeasonIncluded[2000 - kCareerFirstSeason] = 600;
    WriteWholeFile(p().folders.DataRootFolder / "Career-Cards", EncodeCareerRecord(c));
    ClearCareerTotals(p());
  }
  // Gathers the cells in the order the columns are listed, so one comparison covers a row and a
  // failure prints all its values together.
  static std::vector<std::string> Row(const TextGrid& g, int row, std::initializer_list<int> columns) {
    std::vector<std::string> v;
    for (int c : columns) v.push_back(g.Cell(row, c));
    return v;
  }
};

TEST_F(SeasonGridsTest, BattingRowsRealReplayAndHiddenOnes) {
  const BattingTab tab = DisplayBatting(p(), 1, 1, 1);
  const TextGrid& g = tab.BATgrid;
  EXPECT_EQ(g.Columns(), 25);
  EXPECT_EQ(g.Cell(0, 24), "RC27");
  // Plate appearances are 500 + 60 walks + 4 hit by pitch + 6 sacrifice flies = 570. The steal
  // rate is 10 of 15, or 66.7.
  EXPECT_EQ(Row(g, 1, {0, 1, 2, 3, 4, 18, 20}), (std::vector<std::string>{"Real", "140", "570", "500", "150", "66.7", ".300"}));
  // The replay plate appearances count reaching on interference.
  EXPECT_EQ(Row(g, 2, {0, 1, 2, 3, 4, 20}), (std::vector<std::string>{"Replay", "30", "111", "100", "25", ".250"}));
  EXPECT_EQ(g.Cell(2, 23).front(), ' ');
  EXPECT_TRUE(g.RowHidden(3));  // no playoff games
  EXPECT_TRUE(g.RowHidden(4));  // no career
  EXPECT_EQ(g.Cell(3, 0), "Playoff");
  EXPECT_TRUE(tab.vsTeam.has_value());
  // Fixes the sum of the widths, so widening one column means narrowing another or changing this
  // total.
  int width = 0;
  for (int w : g.columnWidths) width += w;
  EXPECT_EQ(width, 13420);
}

TEST_F(SeasonGridsTest, HiddenRealStatsLeaveTheRealRowLabelledAndEmpty) {
  HideRealStats();
  const TextGrid g = DisplayBatting(p(), 1, 1, 1).BATgrid;
  EXPECT_EQ(g.Cell(1, 0), "Real");
  for (int c = 1; c < 25; ++c) EXPECT_EQ(g.Cell(1, c), "") << c;
  EXPECT_EQ(g.Cell(2, 3), "100");
}

TEST_F(SeasonGridsTest, NobodyOnlyLaysTheGridOut) {
  // Player 0 stands for nobody. The batting grid then has headings but no row labels, while the
  // pitching grids already carry theirs; none of them has figures, and the team value stays unset.
  const BattingTab tab = DisplayBatting(p(), 1, 0, 0);
  EXPECT_EQ(tab.BATgrid.Cell(0, 1), "     G");
  EXPECT_EQ(tab.BATgrid.Cell(1, 0), "");
  EXPECT_FALSE(tab.vsTeam.has_value());
  const PitchingTab pitching = DisplayPitching(p(), 1, 0, 0, 3000);
  EXPECT_EQ(pitching.PitcherMonthGrid.Cell(1, 0), "Apr");
  EXPECT_EQ(pitching.PITCHgrid.Cell(1, 0), "Real");
  EXPECT_EQ(pitching.PITCHgrid.Cell(1, 1), "");
  EXPECT_FALSE(pitching.vsTeam.has_value());
}

TEST_F(SeasonGridsTest, PlayoffRowTestsAndHeights) {
  // The reference stays valid across the builds below, so each change is seen by the next one.
  // Games played decide whether the row is visible, batting figures whether it is filled, and the
  // two can disagree.
  PlayoffStatsRecord& x = w().PlayerPlayoffTable[1][1];
  x.PlayoffBattingExtras.GamesPlayed = 2;  // a pinch runner: shown, but empty
  TextGrid g = DisplayBatting(p(), 1, 1, 1).BATgrid;
  EXPECT_FALSE(g.RowHidden(3));
  EXPECT_EQ(g.Cell(3, 1), "");
  x.PlayoffBattingExtras.GamesPlayed = 0;
  x.PlayoffBattingLines[1].AtBats = 8;
  x.PlayoffBattingLines[1].BaseHits = 2;
  g = DisplayBatting(p(), 1, 1, 1).BATgrid;
  EXPECT_TRUE(g.RowHidden(3));  // filled but hidden
  EXPECT_EQ(g.Cell(3, 3), "8");
}

TEST_F(SeasonGridsTest, CareerRowWithAndWithoutTheCurrentSeason) {
  Career(false);
  TextGrid g = DisplayBatting(p(), 1, 1, 1).BATgrid;
  EXPECT_FALSE(g.RowHidden(4));
  // The last argument of 1 adds the replay season to the career: 600 + 30 games, 2000 + 100
  // at-bats, 600 + 25 hits, and 625 / 2100 = .298. With 0, further down, the career stands alone
  // at 600 / 2000 = .300.
  EXPECT_EQ(Row(g, 4, {0, 1, 3, 4, 20}), (std::vector<std::string>{"Career", "630", "2100", "625", ".298"}));
  // PA: 2000 + 200 walks, then the replay 100 + 10 + 1 reached on interference.
  EXPECT_EQ(g.Cell(4, 2), "2311");
  g = DisplayBatting(p(), 1, 1, 0).BATgrid;
  EXPECT_EQ(Row(g, 4, {1, 3, 4, 20}), (std::vector<std::string>{"600", "2000", "600", ".300"}));
  // Neither steals nor times caught are on file, and the rate then prints as 0.0 instead of
  // staying blank.
  EXPECT_EQ(g.Cell(4, 18), "0.0");
  // With the option off the row stays hidden.
  Rules().DisplayCareerStats = 0;
  g = DisplayBatting(p(), 1, 1, 1).BATgrid;
  EXPECT_TRUE(g.RowHidden(4));
  // A career row that is switched off loses its label too, unlike the hidden playoff row, which
  // keeps its own.
  EXPECT_EQ(g.Cell(4, 0), "");
}

TEST_F(SeasonGridsTest, PitchingRowsInningsAndCareer) {
  PlayerRecord& r = Player();
  r.PitchingTotals[1].BattersFaced = 150;
  r.PitchingTotals[1].OutsPitched = 137;
  r.PitchingTotals[1].EarnedRuns = 16;
  r.PitchingTotals[1].GamesPitched = 8;
  r.PitchingTotals[1].Wins = 5;
  Replay(r.SplitPitchingLines, 2).AtBats = 140;
  Replay(r.SplitPitchingLines, 2).BaseHits = 35;
  Replay(r.SplitPitchingLines, 2).Strikeouts = 46;
  Extra().MonthlyGamesPitched[1] = 4;
  Extra().MonthlyOutsPitched[1] = 135;
  Extra().MonthlyEarnedRuns[1] = 10;
  Extra().MonthlyGamesPitched[2] = 1;
  Career(true);
  const PitchingTab tab = DisplayPitching(p(), 1, 1, 0, 3000);
  const TextGrid& g = tab.PITCHgrid;
  EXPECT_EQ(g.Cell(1, 1), "");  // no real batters faced: only the label
  // 137 outs are 45 innings and 2 outs, printed 45.2. The earned run average is 16 × 27 / 137 =
  // 3.15.
  EXPECT_EQ(Row(g, 2, {1, 3, 4, 9, 10, 18}), (std::vector<std::string>{"5", "3.15", "8", "45.2", "35", "46"}));
  // Strikeouts per nine innings: 46 × 27 / 137 = 9.07, printed 9.1.
  EXPECT_EQ(g.Cell(2, 26), "9.1");
  EXPECT_TRUE(g.RowHidden(3));
  EXPECT_FALSE(g.RowHidden(4));
  // The career row holds the file's figures without the replay's 137 outs: 63 outs print as 21.0
  // and 21 hits in 84 at-bats as .250. An average of exactly 3.00 is shortened to 3 here, whereas
  // the month grid keeps both decimals.
  EXPECT_EQ(Row(g, 4, {0, 3, 9, 28}), (std::vector<std::string>{"Career", "3", "21.0", ".250 "}));
  // The month grid drops ".0" and keeps a blank after the earned run average.
  EXPECT_EQ(Row(tab.PitcherMonthGrid, 2, {0, 1, 2, 6}), (std::vector<std::string>{"May", "4", "45", "2.00 "}));
  // A game without a single out still fills the row, and the average falls back to 0.00 instead of
  // dividing by zero outs.
  EXPECT_EQ(Row(tab.PitcherMonthGrid, 3, {0, 2, 6}), (std::vector<std::string>{"Jun", "0", "0.00 "}));
  // The split grids: real rows only with figures, labels kept.
  EXPECT_EQ(tab.pitchLR[0].Cell(0, 0), "vs Left");
  EXPECT_EQ(tab.pitchLR[1].Cell(2, 0), "Replay");
  EXPECT_EQ(tab.pitchLR[1].Cell(2, 1), "140");
  EXPECT_EQ(tab.pitchLR[1].Cell(3, 0), "Playoff");
  EXPECT_EQ(tab.pitchLR[0].Cell(2, 1), "");
}

TEST_F(SeasonGridsTest, HiddenRealStatsDropTheRealSplitLabels) {
  // Both the totals and the split line get real figures, so the blank cells below come from hiding
  // and not from an empty record.
  Player().PitchingTotals[0].BattersFaced = 100;
  Real(Player().SplitPitchingLines, 1).AtBats = 90;
  HideRealStats();
  const PitchingTab tab = DisplayPitching(p(), 1, 1, 0, 3000);
  EXPECT_EQ(tab.PITCHgrid.Cell(1, 0), "Real");
  EXPECT_EQ(tab.PITCHgrid.Cell(1, 4), "");
  EXPECT_EQ(tab.pitchLR[0].Cell(1, 0), "");
  EXPECT_EQ(tab.pitchLR[0].Cell(1, 1), "");
}

TEST_F(SeasonGridsTest, RateTextsGoThroughTheirPictures) {
  // The leading blank that stands for a missing whole digit is dropped, while a real digit, as in
  // 1.000, is kept. Empty text stays empty and does not become a zero rate.
  EXPECT_EQ(RateThrough(" .000", "#.000"), ".000");
  EXPECT_EQ(RateThrough("1.000", "#.000"), "1.000");
  EXPECT_EQ(RateThrough(" 5.4 ", "##0.0"), "5.4");
  EXPECT_EQ(RateThrough("", "#.000"), "");
}

}  // namespace
}  // namespace bb
