/*
 * Builds the season view of one team from player seasons written to an encyclopedia on disk, then
 * checks its headings, rows, totals and sorting cell by cell. The fixture picks the encyclopedia,
 * the current team and the manager's record; each test writes the seasons it needs before building
 * the view, because the view reads what is stored at that moment. Sorting goes through the
 * program's settings, which is how a later view in the same program starts in the order last
 * chosen. Row 0 of a player grid is its heading, so the first player is in row 1.
 */
#include "history/encyclopedia/team_season.h"

#include <gtest/gtest.h>

#include "program/directory_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/settings/settings_record.h"
#include "store/encyclopedia/encyclopedia.h"
#include "support/encyclopedia_seasons.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::SeasonRecord;

struct TeamSeason : ::testing::Test {
  test::TestProgram tp;
  Program& p() { return tp.p(); }
  TeamSeasonInputs in;
  void SetUp() override {
    // The tests dereference CurrentEncyclopedia to write their seasons, so one must be chosen
    // first.
    test::ChooseEncyclopedia(p(), "Teams");
    TeamRecord& own = p().directory->TeamTable[5];
    own.TeamCity = "Boston";
    own.TeamAbbreviation = "BOS";
    p().directory->ManagerTable[5].TeamAliasAbbreviations[1] = "BSN";
    p().directory->ManagerTable[5].TeamAliasAbbreviations[2] = "B";
    // Must be the slot filled above in both tables, since the city and the aliases are found
    // through it.
    p().working->CurrentTeam = 5;
    p().working->StatSet = 2;
    in.TeamWindowYear = "1948";
    in.EncyclopediaTeamRecord.TeamManagerName = "Southworth";
    in.EncyclopediaTeamRecord.ReplayWins = 91;
    in.EncyclopediaTeamRecord.ReplayLosses = 62;
  }
  static PlayerRecord Batter(const std::string& last, const std::string& abbreviation, int ab, int hits, int year = 1948) {
    PlayerRecord r = SeasonRecord({"X", last, year, 28, 5, 0, 0, false, abbreviation});
    // The figures go into the replay line for set 2, matching the StatSet chosen in SetUp; at bats
    // in another line would not reach the expected totals.
    StatLine& l = r.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(2, kReplayKind))];
    l.AtBats = static_cast<std::int16_t>(ab);
    l.BaseHits = static_cast<std::int16_t>(hits);
    l.BasesOnBalls = 10;
    l.SacrificeFlies = 2;
    // Real games at position 6 give the row its SS suffix.
    r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 6))].GamesAtPosition = 100;
    return r;
  }
  static PlayerRecord Pitcher(const std::string& last, int outs, int earnedRuns, int realGames = 30) {
    // Innings are given as outs, so 771 stands for 257 innings. BSN is only an alias of the team,
    // so these pitchers appear only if aliases are matched.
    PlayerRecord r = SeasonRecord({"P", last, 1948, 28, 5, 0, outs, false, "BSN"});
    r.PitchingTotals[kRealKind - 1].GamesPitched = static_cast<std::uint8_t>(realGames);
    r.PitchingTotals[kReplayKind - 1].EarnedRuns = static_cast<std::int16_t>(earnedRuns);
    return r;
  }
};

TEST_F(TeamSeason, RowsAndTotalsOfOneTeamSeason) {
  PlayerRecord playoff = Batter("Dark", "BOS", 20, 6);
  // The mark sets this apart from Dark's regular season: both keep their own row, and both count
  // in the totals.
  playoff.VelocityMarker = kPlayoffSeasonMark;
  // The lower-case abbreviation must still match BOS.
  PlayerRecord dh = SeasonRecord({"D", "Hitter", 1948, 30, 5, 0, 0, false, "bos"});
  dh.SplitBattingLines[1].AtBats = 50;
  dh.SplitBattingLines[1].BaseHits = 10;
  // Three batters must stay out: Other has another team's abbreviation, Late is from 1949, and
  // Single carries the one-letter alias B, which does not match although the manager lists it.
  test::WriteSeasons(*CurrentEncyclopedia(p()),
                     {Batter("Dark", "BOS", 400, 120), playoff, Batter("Other", "NYA", 500, 150), Batter("Late", "BOS", 300, 90, 1949),
                      Batter("Single", "B", 300, 90), dh, Pitcher("Spahn", 771, 80), Pitcher("Sain", 945, 90),
                      Pitcher("Barrett", 30, 20, 0)});
  const TeamSeasonView v = BuildTeamSeasonView(p(), in);
  EXPECT_EQ(v.heading, "1948 Boston");
  EXPECT_EQ(v.managerLine, "  Manager: Southworth     91-62     ");
  // Dark's regular and playoff lines, and the designated hitter (name order: column 0 ascending).
  ASSERT_EQ(v.BatterGrid.Rows(), 4);
  EXPECT_EQ(v.BatterGrid.Cell(1, 0), "Dark,X SS");
  EXPECT_EQ(v.BatterGrid.Cell(2, 0), "Dark,X SS");
  EXPECT_EQ(v.BatterGrid.Cell(3, 0), "Hitter,D DH");
  EXPECT_EQ(v.BatterGrid.Cell(1, 11), ".300");
  EXPECT_EQ(v.BatterGrid.Cell(2, 11), ".300");
  // Totals: 470 AB, 136 H; OB = (136 + 20) / (470 + 20 + 4).
  EXPECT_EQ(v.BatterHeaderGrid.Cell(0, 0), "Total");
  EXPECT_EQ(v.BatterHeaderGrid.Cell(0, 1), "470");
  EXPECT_EQ(v.BatterHeaderGrid.Cell(0, 2), "136");
  EXPECT_EQ(v.BatterHeaderGrid.Cell(0, 11), ".289");
  EXPECT_EQ(v.BatterHeaderGrid.Cell(0, 12), ".316");
  // Pitchers (the alias BSN matches), sorted by names: Barrett (no real games: DH when batting), Sain, Spahn.
  ASSERT_EQ(v.PitcherGrid.Rows(), 4);
  EXPECT_EQ(v.PitcherGrid.Cell(1, 0), "Barrett,P");
  EXPECT_EQ(v.PitcherGrid.Cell(3, 4), "257");
  EXPECT_EQ(v.PitcherGrid.Cell(2, 4), "315");
  // 20 earned runs in 30 outs: 20 * 27 / 30 = 18.00.
  EXPECT_EQ(v.PitcherGrid.Cell(1, 12), " 18.00");
  EXPECT_EQ(v.PitcherHeaderGrid.Cell(0, 1), "153");  // the team's decisions
  EXPECT_EQ(v.PitcherHeaderGrid.Cell(0, 4), "582");
  // 190 earned runs over 1746 outs: 190 * 27 / 1746 = 2.94, worked from the sums and not averaged
  // over the pitchers.
  EXPECT_EQ(v.PitcherHeaderGrid.Cell(0, 12), " 2.94");
}

TEST_F(TeamSeason, SortsAreRememberedAndERASortsLowestFirst) {
  test::WriteSeasons(*CurrentEncyclopedia(p()),
                     {Pitcher("Spahn", 771, 80), Pitcher("Sain", 945, 90), Pitcher("Barrett", 30, 20)});
  TeamSeasonView v = BuildTeamSeasonView(p(), in);
  // True picks the pitcher grid. The ERAs are 2.57 for Sain, 2.80 for Spahn and 18.00 for Barrett,
  // so lowest first puts Sain on top.
  SortTeamSeasonGrid(p(), v, true, 12);
  EXPECT_EQ(v.PitcherGrid.Cell(1, 0), "Sain,P");
  EXPECT_EQ(v.PitcherGrid.Cell(3, 0), "Barrett,P");
  SortTeamSeasonGrid(p(), v, true, 4);  // innings: highest first
  EXPECT_EQ(v.PitcherGrid.Cell(1, 0), "Sain,P");
  EXPECT_EQ(v.PitcherGrid.Cell(3, 0), "Barrett,P");
  EXPECT_EQ(p().settings->record.Get(setting::TeamWindowPitcherSortColumn), 4);
  // The next showing sorts by the remembered column.
  SortTeamSeasonGrid(p(), v, true, 12);
  const TeamSeasonView again = BuildTeamSeasonView(p(), in);
  // Name order would put Barrett first, so Sain here shows that the new view took up the stored
  // column.
  EXPECT_EQ(again.PitcherGrid.Cell(1, 0), "Sain,P");
  EXPECT_EQ(again.PitcherGrid.Cell(3, 0), "Barrett,P");
}

TEST_F(TeamSeason, AnEmptyEncyclopediaGivesEmptyGridsAndZeroRates) {
  const TeamSeasonView v = BuildTeamSeasonView(p(), in);
  EXPECT_EQ(v.BatterGrid.Rows(), 1);
  EXPECT_EQ(v.BatterHeaderGrid.Cell(0, 1), "");
  EXPECT_EQ(v.BatterHeaderGrid.Cell(0, 11), ".000");
  // The decisions stay blank without pitchers, even though the inputs still hold 91-62.
  EXPECT_EQ(v.PitcherHeaderGrid.Cell(0, 1), "");
  EXPECT_EQ(v.PitcherHeaderGrid.Cell(0, 4), "0");
  EXPECT_EQ(v.PitcherHeaderGrid.Cell(0, 12), " 0.00");
}

}  // namespace
}  // namespace bb
