// The cells of a database row: the name with its hand mark, the team text, the
// optional columns, the rating columns of the catalogue, the layout columns' places,
// and the playoff table the database reads with the player file.
#include "reports/database/database_fill.h"

#include "platform/grid/number_text.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/player/player_satellites.h"
#include "records/settings/settings_record.h"
#include "reports/database/columns/column_catalogue.h"
#include "reports/database/player_database_build.h"
#include "reports/database/player_database_fixture.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

using Texts = std::vector<std::string>;
using test::AddLeaguePlayer;
using test::LeaguePlayer;

class DatabaseFillTest : public test::PlayerDatabaseFixture {
 protected:
  // The row of record r in the last fill.
  Texts RowOf(int r) const {
    for (int row = 1; row < Grid().Rows(); ++row)
      if (Grid().Cell(row, Grid().Columns() - 1) == std::to_string(r)) return Grid().cells[static_cast<std::size_t>(row)];
    return {};
  }
};

TEST_F(DatabaseFillTest, NamesCarryTheBattingOrThrowingHand) {
  struct Case {
    char bats, throws;
    const char* batting;
    const char* pitching;
  } cases[] = {{'L', 'R', "Hand,Al*", "Hand,Al"}, {'S', 'L', "Hand,Al#", "Hand,Al*"}, {'R', 'L', "Hand,Al", "Hand,Al*"}};
  for (const auto& c : cases) {
    PlayerRecord r = Batter("Hand", 1, 100);
    r.FirstName = "Al   ";
    r.Bats = c.bats;
    r.Throws = c.throws;
    EXPECT_EQ(DatabaseName(r, false), c.batting);
    EXPECT_EQ(DatabaseName(r, true), c.pitching);
  }
  for (int layout : {2, 3, 20, 21, 23, 25}) EXPECT_TRUE(ThrowingMarkLayout(layout, DatabaseLayoutName(p, layout))) << layout;
  for (int layout : {0, 22, 29, 33, 43}) EXPECT_FALSE(ThrowingMarkLayout(layout, DatabaseLayoutName(p, layout))) << layout;
}

TEST_F(DatabaseFillTest, TeamTexts) {
  p.directory->TeamTable[3].TeamAbbreviation = "OLD";  // not in use
  struct Case {
    int team;
    const char* original;
    int statSet;
    const char* combo;
    const char* text;
  } cases[] = {
      {1, "", 1, "", "WEX"},       {101, "", 1, "", "WEX"},     {41, "", 2, "", "COR"},  {3, "", 1, "", ""},
      {99, "NYY", 1, "", "NYY*"},  {99, "", 1, "", "FA*"},      {99, ":", 1, "", "FA*"}, {777, "", 1, "", ""},
      {1, "", 2, "WEX-COR", "WEX-COR"}, {1, "", 1, "WEX-COR", "WEX"},
  };
  for (const auto& c : cases) {
    PlayerRecord r = Batter("Team", c.team, 100);
    r.OriginalTeam = c.original;
    p.reports->ComboTeamsText.assign(3, "");
    p.reports->ComboTeamsText[2] = c.combo;
    EXPECT_EQ(DatabaseTeamText(p, 2, r, c.statSet), c.text) << c.team << " " << c.original << " " << c.combo;
  }
}

TEST_F(DatabaseFillTest, OptionalColumnsInTheirOrder) {
  struct Case {
    int position;
    const char* text;
  } positions[] = {{1, "     P"}, {2, "     C"}, {3, "1B"}, {6, "   SS"}, {9, "   RF"}, {0, "  DH"}};
  for (const auto& c : positions) {
    PlayerRecord r = LeaguePlayer("Pos", 1);
    if (c.position > 0) r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, c.position))].GamesAtPosition = 5;
    EXPECT_EQ(DatabasePositionText(p, r), c.text) << c.position;
  }
  PlayerRecord tie = LeaguePlayer("Tie", 1);
  for (int position : {4, 7}) tie.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))].GamesAtPosition = 9;
  EXPECT_EQ(DatabasePositionText(p, tie), "2B");  // the first of the most

  // The era rates a player's worth is measured against.
  for (int year : {1977, 1985}) {
    EraRecord& era = p.era->EraTable(1, year);
    era.EraHits = 260;
    era.EraDoubles = 45;
    era.EraHomeRuns = 25;
    era.EraWalks = 90;
    era.EraStrikeouts = 150;
  }
  PlayerRecord r = Batter("Opt", 1, 300, 8);
  r.Age = 27;
  PlayerExtraRecord extra;
  extra.Salary = 1250000;
  const int n = AddLeaguePlayer(p, r, extra);
  // The value of a player of a team loaded in a slot stays the slot's own.
  p.working->PlayerValueTable[1][static_cast<std::size_t>(n)] = 4321;
  q.positionColumn = q.yearColumn = q.ageColumn = q.ratingColumn = q.valueColumn = true;
  ASSERT_TRUE(Fill(0));
  const Texts row = RowOf(n);
  ASSERT_GE(row.size(), 8u);
  EXPECT_EQ(Texts(row.begin() + 3, row.begin() + 6), (Texts{"   CF", "1985", "27"}));
  const auto index = static_cast<std::size_t>(n);
  ASSERT_GT(p.working->LeaguePlayerRating.size(), index);
  ASSERT_GT(p.working->LeaguePlayerValue.size(), index);
  EXPECT_EQ(row[6], MaskText(p.working->LeaguePlayerRating[index] / 10.0, "#0.0"));
  EXPECT_EQ(row[7], std::to_string(p.working->LeaguePlayerValue[index] * 10));
  EXPECT_EQ(p.working->PlayerValueTable[1][index], 4321);
  p.rules->LeagueRules.SalaryValueRule = 1;
  ASSERT_TRUE(Refill());
  EXPECT_EQ(RowOf(n)[7], "1,250,000");
  p.rules->LeagueRules.SalaryValueRule = 2;
  ASSERT_TRUE(Refill());
  EXPECT_EQ(RowOf(n)[7], "");
}

TEST_F(DatabaseFillTest, TheRatingColumns) {
  // Durability, batter type, SB jump, bunt hit, bunt sac, hit and run, power vs L
  // and R, base running, pitcher type, specialty pitch, fastball speed, hold runners,
  // clutch pitching, starter, relief, closer, passed ball rate; and runs created
  // and clutch hitting, which no rule carries.
  UserLayout(62, "All Ratings", {601, 610, 611, 452, 451, 612, 613, 614, 450, 620, 621, 622, 623, 624, 625, 626, 627, 433, 26, 453});
  struct Case {
    const char* what;
    std::function<void(PlayerRecord&)> set;
    Texts cells;  // from the batter type on
  } cases[] = {
      {"stored ratings",
       [](PlayerRecord& r) {
         r.GroundBallTendency = 102;
         r.BatterType = 1;
         r.StealJumpRating = 107;
         r.BuntHitRating = 100;
         r.BuntSacRating = 99;
         r.HitAndRunRating = 4;
         r.PowerRating = {3, 5};
         r.BaseRunningRating = 6;
         r.PitcherType = 105;
         r.SpecialtyPitch = 105;
         r.FastballSpeed = 94;
         r.HoldRunnersRating = 2;
         r.StarterRating = 2;
         r.ReliefRating = 0;
         r.CloserRating = 3;
         r.PassedBallRate = 8;
       },
       {"GB/Pull", "7", "0", "", "4", "3", "5", "6", "Fly", "Slider", "94", "2", "", "++", "-", "", "8", "", ""}},
      {"no prefix, values past their tables",
       [](PlayerRecord& r) {
         r.GroundBallTendency = 100;
         r.BatterType = 3;
         r.StealJumpRating = 99;
         r.PitcherType = 109;
         r.SpecialtyPitch = 0;
         r.StarterRating = 1;
         r.ReliefRating = 3;
         r.CloserRating = 1;
       },
       {"Spray", "", "", "", "0", "0", "0", "0", "", "Fastball", "0", "0", "", "+", "", "+", "0", "", ""}},
      {"a pitch past the names", [](PlayerRecord& r) { r.SpecialtyPitch = 111; r.GroundBallTendency = 104; r.BatterType = 2; },
       {"Fly+/Dead", "", "", "", "0", "0", "0", "0", "", "", "0", "0", "", "-", "-", "-", "0", "", ""}},
  };
  for (const auto& c : cases) {
    p.working->LeaguePlayerTable.assign(1, PlayerRecord{});
    p.working->LeaguePlayerExtraTable.assign(1, PlayerExtraRecord{});
    PlayerRecord r = Batter("Rated", 1, 300);
    c.set(r);
    const int n = Add(r);
    ASSERT_TRUE(Fill(62)) << c.what;
    Texts row = RowOf(n);
    ASSERT_EQ(row.size(), 3u + 20u + 1u) << c.what;
    const PlayerRecord& stored = p.working->LeaguePlayerTable[static_cast<std::size_t>(n)];
    // Durability as the database's rating works it out from his real season.
    EXPECT_EQ(row[3], std::to_string(stored.Durability)) << c.what;
    EXPECT_GE(stored.Durability, 1);
    // Clutch pitching as the same rating left it.
    Texts expected = c.cells;
    expected[12] = std::to_string(stored.ClutchPitchingRating);
    EXPECT_EQ(Texts(row.begin() + 4, row.end() - 1), expected) << c.what;
    if (std::string(c.what) == "no prefix, values past their tables") {
      EXPECT_EQ(stored.SpecialtyPitch, 100);
    }
  }
}

TEST_F(DatabaseFillTest, LayoutColumnsFollowTheTickedBoxes) {
  UserLayout(63, "Gaps", {0, 22, 0, 6});
  Add(Batter("Gap", 1, 300));
  ASSERT_TRUE(Fill(63));
  EXPECT_EQ(Trim(Grid().Cell(0, 3)), "TB");
  EXPECT_EQ(Trim(Grid().Cell(0, 4)), "HR");
  EXPECT_EQ(Grid().Columns(), 6);
  q.yearColumn = q.valueColumn = true;
  ASSERT_TRUE(Refill());
  EXPECT_EQ(Trim(Grid().Cell(0, 5)), "TB");
  EXPECT_EQ(Trim(Grid().Cell(0, 6)), "HR");
  EXPECT_EQ(Grid().Cell(1, 3), "1985");
  EXPECT_TRUE(Grid().ColumnHidden(Grid().Columns() - 1));
  EXPECT_EQ(Grid().columnWidths.back(), 0);
  // 75 hits in 300 at-bats: as many total bases; no home runs.
  EXPECT_EQ(Grid().Cell(1, 5), "75");
  EXPECT_EQ(Grid().Cell(1, 6), "0");
  const std::vector<ColumnPlan> plan = PlanColumns(p, 63);
  ASSERT_EQ(plan.size(), 2u);
  EXPECT_EQ(plan[0].name, "TOTAL BASES");
}

TEST_F(DatabaseFillTest, TheDatabaseReadsThePlayoffFileBesideThePlayerFile) {
  for (int n = 1; n <= 3; ++n) {
    PlayerRecord r = Batter("Play" + std::to_string(n), 1, 100);
    r.PlayerRecordNumber = static_cast<std::int16_t>(n);
    r.LayoutMarker = kCurrentPlayerLayout;
    r.LegacyTeamByte = 1;
    WritePlayerRecord(p, r);
  }
  LoadDataBase(p);
  ASSERT_EQ(p.reports->Database.PlayoffTable.size(), 4u);  // no playoff file: all zeros
  EXPECT_EQ(DatabasePlayoff(p, 2).PlayoffBattingExtras.GamesPlayed, 0);
  PlayoffStatsRecord two;
  two.PlayoffBattingExtras.GamesPlayed = 7;
  two.PlayoffPitchingTotals.OutsPitched = 12;
  WritePlayoffStatsRecord(p, 2, two);  // the file ends at record 2
  LoadDataBase(p);
  EXPECT_EQ(DatabasePlayoff(p, 2).PlayoffBattingExtras.GamesPlayed, 7);
  EXPECT_EQ(DatabasePlayoff(p, 2).PlayoffPitchingTotals.OutsPitched, 12);
  EXPECT_EQ(DatabasePlayoff(p, 3).PlayoffBattingExtras.GamesPlayed, 0);
  EXPECT_EQ(DatabasePlayoff(p, 40).PlayoffBattingExtras.GamesPlayed, 0);  // past the table
  EXPECT_TRUE(p.reports->Database.FoundPlayerList.empty());
}

}  // namespace
}  // namespace bb
