/*
 * Checks the tools that build a season or its salaries, heights and batting hands from vendor text
 * files. The first tests feed one made-up row at a time to the column maps and converters, while
 * the later ones write whole CSV files and a small league on disk, run an import and read the
 * record files back. Row, Distinct and WriteCsv make that input, with column numbers counted from
 * 1 as in the vendor files. The fixtures own a fresh TestProgram for each test, and the refusal
 * tests compare folder snapshots taken before and after the call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/ratings/rating_generation.h"
#include "engine/session/headless_game.h"
#include "history/tools/fielding_baseline_pass.h"
#include "history/tools/height_bats.h"
#include "history/tools/real_salaries.h"
#include "history/tools/salary_height_weight.h"
#include "history/tools/tool_runtime.h"
#include "history/tools/vendor/vendor_player_feed.h"
#include "history/tools/vendor/vendor_season_conversion.h"
#include "history/tools/vendor/vendor_season_files.h"
#include "history/tools/vendor/vendor_season_import.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/league/league_records.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/stop_points.h"
#include "support/test_program.h"
#include "support/yes_prompter.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// A row of `columns` items: the given columns hold their texts, every other one
// "x".
using Cells = std::map<std::size_t, std::string>;
// A key in cells above the column count is silently dropped, because the loop only asks for
// columns 1 to columns. Column c lands in items[c - 1].
CsvRecord Row(std::size_t columns, const Cells& cells) {
  CsvRecord r;
  for (std::size_t c = 1; c <= columns; ++c) {
    auto it = cells.find(c);
    r.items.push_back(it == cells.end() ? "x" : it->second);
  }
  return r;
}
// Every column c from `from` on holds 100 + c, so a shifted or swapped column shows.
Cells Distinct(std::size_t from, std::size_t columns, Cells cells) {
  // try_emplace leaves a column the caller has already filled, so Distinct(9, 34, {{13,
  // "150.33"}}) keeps 150.33 in column 13 and puts 114 in column 14.
  for (std::size_t c = from; c <= columns; ++c) cells.try_emplace(c, std::to_string(100 + c));
  return cells;
}

// Quotes an item only when it holds a comma, and does not double a quote inside it, so the texts
// passed in must hold no quote marks.
std::string CsvLine(const CsvRecord& r) {
  std::string line;
  for (std::size_t i = 0; i < r.items.size(); ++i) {
    if (i) line += ',';
    const std::string& item = r.items[i];
    line += item.find(',') != std::string::npos ? "\"" + item + "\"" : item;
  }
  return line + "\r\n";
}

// The header row H1, H2 and so on is always written, so an empty rows list still gives a file that
// exists and has a header. Binary mode keeps the line ends exactly as CsvLine made them on every
// platform.
void WriteCsv(const fs::path& file, std::size_t columns, const std::vector<CsvRecord>& rows) {
  std::ofstream out(file, std::ios::binary);
  CsvRecord header;
  for (std::size_t c = 1; c <= columns; ++c) header.items.push_back("H" + std::to_string(c));
  out << CsvLine(header);
  for (const CsvRecord& r : rows) out << CsvLine(r);
}

// Decoding a zero-filled buffer of the full record length starts every field from the same known
// state, so a value found later was put there by the code under test.
PlayerRecord Blank() { return DecodePlayerRecord(Bytes(kPlayerRecordLength, 0)); }
PlayerExtraRecord BlankExtra() { return DecodePlayerExtraRecord(Bytes(kPlayerExtraRecordLength, 0)); }
// FieldingByPosition is one flat array over kinds and positions, so its place comes from
// FieldingIndex. RealInningsAtPosition is instead indexed by position minus one, which is why the
// two are read differently below.
const FieldingLine& RealAt(const PlayerRecord& r, int pos) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))];
}

// ---- The six files' column maps.

TEST(VendorSeasonFiles, EachColumnMapPutsEveryColumnInItsOwnField) {
  PlayerRecord r = Blank();
  // The returned list names the columns whose value had to be clipped. The largest value here is
  // 132, which fits even a one-byte count, so the list must be empty.
  ASSERT_TRUE(ApplySisStatisticsRow(SisFile::Batting, Row(32, Distinct(9, 32, {})), r).empty());
  const BattingExtraLine& e = r.BattingExtrasByKind[0];
  const StatLine& b = r.CombinedBattingLine;
  // The expected numbers jump from 114 to 118 and from 127 to 129, because columns 15 to 17 and 28
  // have no field in this list.
  EXPECT_EQ((std::vector<int>{e.GamesPlayed, b.AtBats, b.BaseHits, b.Doubles, b.Triples, b.HomeRuns, e.BatterRuns,
                              b.RunsBattedIn, b.BasesOnBalls, b.IntentionalWalks, b.Strikeouts, b.HitByPitch,
                              b.SacrificeHits, b.SacrificeFlies, e.StolenBases, e.CaughtStealing,
                              e.GroundedIntoDoublePlays}),
            (std::vector<int>{109, 110, 111, 112, 113, 114, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 129}));

  // Column 13 is innings as a decimal: 150.33 times 3 is 450.99, which rounds to the 451 outs
  // expected below. Column 29 is passed over between the losses in 28 and the shutouts in 30.
  ASSERT_TRUE(ApplySisStatisticsRow(SisFile::Pitching, Row(34, Distinct(9, 34, {{13, "150.33"}})), r).empty());
  const PitchingTotalsLine& t = r.PitchingTotals[0];
  const StatLine& a = r.CombinedPitchingLine;
  EXPECT_EQ((std::vector<int>{t.GamesPitched, t.GamesStarted, t.CompleteGames, t.GamesFinished, t.OutsPitched,
                              t.BattersFaced, a.BaseHits, t.PitcherRunsAllowed, t.EarnedRuns, a.HomeRuns,
                              a.SacrificeHits, a.SacrificeFlies, a.HitByPitch, a.BasesOnBalls, a.IntentionalWalks,
                              a.Strikeouts, t.WildPitches, t.Balks, t.Wins, t.Losses, t.Shutouts, t.Saves,
                              t.SaveOpportunities, t.Holds}),
            (std::vector<int>{109, 110, 111, 112, 451, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125,
                              126, 127, 128, 130, 131, 132, 133}));
  EXPECT_EQ(a.AtBats, 0);  // the pitching file has no at-bats against

  for (SisFile f : {SisFile::BattingLR, SisFile::PitchingLR}) {
    PlayerRecord s = Blank();
    ApplySisStatisticsRow(f, Row(24, Distinct(11, 24, {{10, "Vs R"}})), s);
    ApplySisStatisticsRow(f, Row(24, Distinct(11, 24, {{10, "Vs L"}, {12, "7"}})), s);
    const StatBlock& block = f == SisFile::BattingLR ? s.SplitBattingLines : s.SplitPitchingLines;
    const StatLine& right = BlockLine(block, 2, kRealKind);
    EXPECT_EQ((std::vector<int>{right.AtBats, right.BaseHits, right.Doubles, right.Triples, right.HomeRuns,
                                right.RunsBattedIn, right.BasesOnBalls, right.Strikeouts, right.HitByPitch,
                                right.SacrificeHits, right.SacrificeFlies, right.IntentionalWalks}),
              (std::vector<int>{112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 0}));
    EXPECT_EQ(BlockLine(block, 1, kRealKind).AtBats, 7);
    // Looks at the block of the other side, which must still be empty: a batting split may not
    // spill into the pitching lines, nor the reverse.
    EXPECT_EQ(BlockLine(block == s.SplitBattingLines ? s.SplitPitchingLines : s.SplitBattingLines, 2, kRealKind).AtBats, 0);
  }

  PlayerRecord f = Blank();
  // Column 9 is the position, and each row adds to the same record without disturbing the others.
  // Innings of 99.5 are stored as a whole number and round up to 100, at index 1 for the catcher.
  ApplySisStatisticsRow(SisFile::Fielding, Row(19, Distinct(10, 19, {{9, "2"}, {12, "99.5"}})), f);
  ApplySisStatisticsRow(SisFile::Fielding, Row(19, Distinct(10, 19, {{9, "6"}, {19, "40"}})), f);
  // With column 19 at 119 and the shortstop's at 40, the passed balls checked below must come from
  // the catcher's row alone.
  ApplySisStatisticsRow(SisFile::Fielding, Row(19, Distinct(10, 19, {{9, "10"}})), f);  // no such position
  const FieldingLine& c = RealAt(f, 2);
  EXPECT_EQ((std::vector<int>{c.GamesAtPosition, c.GamesStartedAtPosition, f.RealInningsAtPosition[1], c.Putouts,
                              c.Assists, c.FieldingErrors, c.DoublePlaysTurned, f.PassedBalls[0]}),
            (std::vector<int>{110, 111, 100, 113, 114, 115, 116, 119}));
  EXPECT_EQ(RealAt(f, 6).Putouts, 113);
  EXPECT_EQ(f.PassedBalls[1], 0);
  EXPECT_EQ(f.PassedBalls[0], 119);  // the shortstop's column 19 is not passed balls

  PlayerRecord bio = Blank();
  PlayerExtraRecord x = BlankExtra();
  // Expected from this row: 74 inches become 6 feet 2, the hand "B" is stored as S for a switch
  // hitter, and the role "P" lists him with the pitchers only.
  ApplySisPlayersRow(Row(9, {{4, "74"}, {5, "205"}, {6, "B"}, {7, "L"}, {8, "R"}, {9, "P"}}), bio, x);
  EXPECT_EQ((std::vector<int>{x.HeightFeet, x.HeightInches, x.Weight, bio.Bats, bio.Throws, bio.ListWithBatters,
                              bio.ListWithPitchers}),
            (std::vector<int>{6, 2, 205, 'S', 'L', 0, 1}));
}

TEST(VendorSeasonFiles, ConversionsOfInningsSplitsHandsHeightsAndRoles) {
  struct Innings {
    double innings;
    int outs, whole;
  } innings[] = {{150.33, 451, 150}, {150.1, 450, 150}, {150, 450, 150}, {0.5, 2, 1}, {99.49, 298, 99}};
  // Outs are innings times 3, rounded: 150.1 gives 450.3 and so 450, while 0.5 gives 1.5 and so 2.
  // Whole innings round with a half going up, so 0.5 becomes 1 but 99.49 stays 99. The player feed
  // reads .1 and .2 as thirds instead, so the two converters cannot be swapped.
  for (const auto& c : innings) {
    EXPECT_EQ(SisOutsFromInnings(c.innings), c.outs) << c.innings;
    EXPECT_EQ(SisWholeInnings(c.innings), c.whole) << c.innings;
  }
  struct Text {
    const char* text;
    int split;
    char bats;
  } texts[] = {{"Vs R", 2, 'V'}, {"vs R", 1, 'v'}, {"Vs  R", 1, 'V'}, {"Vs L", 1, 'V'},
               {"B", 1, 'S'},    {"S", 1, 'S'},    {"L", 1, 'L'},      {"", 1, ' '}};
  // Each text goes through both functions, though a real column holds only one of the two kinds.
  // Only the exact text "Vs R" gives split 2; a different case or a second space falls to split 1.
  // The hand is the first character as it stands, except that B becomes S and an empty text gives
  // a blank.
  for (const auto& c : texts) {
    EXPECT_EQ(SisSplitOf(c.text), c.split) << c.text;
    EXPECT_EQ(SisBats(c.text), c.bats) << c.text;
  }
  struct Height {
    double inches;
    int feet, rest;
  } heights[] = {{74, 6, 2}, {71, 5, 11}, {72, 6, 0}, {0, 0, 0}};
  // Feet are the whole twelves and inches what is left: 71 is 5 times 12 plus 11. An empty height
  // of 0 must give 0 and 0.
  for (const auto& c : heights) {
    PlayerExtraRecord x = BlankExtra();
    SetHeightFromInches(x, c.inches);
    EXPECT_EQ(x.HeightFeet, c.feet) << c.inches;
    EXPECT_EQ(x.HeightInches, c.rest) << c.inches;
  }
  struct Role {
    const char* role;
    int batters, pitchers;
  } roles[] = {{"B", 1, 0}, {"P", 0, 1}, {"X", 1, 1}, {"", 1, 1}};
  // Only "B" and "P" narrow the player to one list. Any other role, an empty one included, puts
  // him on both, so he cannot vanish from the lists through an odd code.
  for (const auto& c : roles) {
    PlayerRecord r = Blank();
    PlayerExtraRecord x = BlankExtra();
    ApplySisPlayersRow(Row(9, {{9, c.role}}), r, x);
    EXPECT_EQ(r.ListWithBatters, c.batters) << c.role;
    EXPECT_EQ(r.ListWithPitchers, c.pitchers) << c.role;
  }
  // Dots, slashes, backslashes and colons are taken out before ".jpg" is added, so a player's name
  // cannot turn into a path or a drive.
  EXPECT_EQ(BarePhotoFile("Ann_Bee"), "Ann_Bee.jpg");
  EXPECT_EQ(BarePhotoFile("../..\\x/Ann_Bee"), "xAnn_Bee.jpg");
  EXPECT_EQ(BarePhotoFile("C:Ann"), "CAnn.jpg");
}

TEST(VendorSeasonFiles, CountsSaturateAndAreNamedAndARowCutShortIsRefused) {
  PlayerRecord r = Blank();
  // Each count is clipped to the range of its own field: home runs stop at 255, at-bats at 32767,
  // and a negative count becomes 0. The clipped columns come back in rising order, so the caller
  // can name them to the user.
  const auto saturated = ApplySisStatisticsRow(
      SisFile::Batting, Row(32, Distinct(9, 32, {{14, "300"}, {10, "40000"}, {26, "-2"}})), r);
  EXPECT_EQ(saturated, (std::vector<std::size_t>{10, 14, 26}));
  EXPECT_EQ(r.CombinedBattingLine.HomeRuns, 255);
  EXPECT_EQ(r.CombinedBattingLine.AtBats, 32767);
  EXPECT_EQ(r.BattingExtrasByKind[0].StolenBases, 0);

  test::TempDir dir;
  const fs::path file = dir.path() / "Players_2023.csv";
  // The quoted comma must not split the name into two items. The last row has only four of its
  // nine items, so it is left out of rows and reported through cutShort, while the complete row
  // before it is kept.
  std::ofstream(file, std::ios::binary) << "a,b,c,d,e,f,g,h,i\n1,\"Smith, Jr.\",Bob,74,200,R,R,x,B\n2,Al,Cy,70\n";
  const SisFileRows rows = ReadSisFile(file, 9);
  EXPECT_TRUE(rows.found);
  EXPECT_TRUE(rows.cutShort);
  ASSERT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(rows.rows[0].Text(2), "Smith, Jr.");
  EXPECT_EQ(rows.rows[0].Text(9), "B");
  // A missing file is told through found instead of an exception.
  EXPECT_FALSE(ReadSisFile(dir.path() / "none.csv", 9).found);
}

TEST(VendorSeasonFiles, TheToolSettingsKeepTheirDefaultsUntilSet) {
  test::TestProgram t;
  Program& p = t.p();
  // The settings file is saved to and appended in this folder, and opening a file stream does not
  // create folders.
  fs::create_directories(p.DataRoot());
  const VendorToolSettings defaults = LoadVendorToolSettings(p);
  EXPECT_EQ((std::vector<int>{defaults.FeedSeason, defaults.SalaryRosterFileYear, defaults.PlayersFileYear,
                              defaults.LeagueMinimumSalary}),
            (std::vector<int>{2020, 2020, 2021, 720000}));
  VendorToolSettings s = defaults;
  // Only two of the four values are changed, so the other two show whether saving and loading
  // carry the defaults through.
  s.FeedSeason = 2024;
  s.LeagueMinimumSalary = 740000;
  ASSERT_TRUE(SaveVendorToolSettings(p, s));
  // A line the program does not know and a blank value are passed over.
  std::ofstream(p.DataRoot() / kVendorToolSettingsFile, std::ios::app) << "Later,5\r\nPlayersFileYear,\r\n";
  // The blank PlayersFileYear line comes after the saved one. If a blank counted as a value, it
  // would replace 2021 here.
  const VendorToolSettings kept = LoadVendorToolSettings(p);
  EXPECT_EQ((std::vector<int>{kept.FeedSeason, kept.SalaryRosterFileYear, kept.PlayersFileYear, kept.LeagueMinimumSalary}),
            (std::vector<int>{2024, 2020, 2021, 740000}));
}

// ---- The league fielding baseline and the two generator orders.

PlayerRecord Fielder(int pos, int innings, int putouts, int assists, int games) {
  // Every figure is worked out from the arguments, so two players rarely look alike to the
  // generators. For Fielder(6, 1200, 210, 420, 140) that gives 4800 at-bats, 1270 hits, 42 doubles
  // and 5 home runs. The results are cast to narrow fields without a check: innings times 4 must
  // stay within 32767 and assists divided by 10 within 255.
  PlayerRecord r = Blank();
  r.FirstName = "F" + std::to_string(pos);
  r.LastName = "L" + std::to_string(innings);
  r.Bats = 'R';
  r.Throws = 'R';
  r.Age = 27;
  FieldingLine& f = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))];
  f.GamesAtPosition = static_cast<std::uint8_t>(games);
  f.Putouts = static_cast<std::int16_t>(putouts);
  f.Assists = static_cast<std::int16_t>(assists);
  r.RealInningsAtPosition[static_cast<std::size_t>(pos - 1)] = static_cast<std::int16_t>(innings);
  r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(innings * 4);
  r.CombinedBattingLine.BaseHits = static_cast<std::int16_t>(innings + putouts / 3);
  r.CombinedBattingLine.Doubles = static_cast<std::uint8_t>(assists / 10);
  r.CombinedBattingLine.HomeRuns = static_cast<std::uint8_t>(putouts / 40);
  BlockLine(r.SplitBattingLines, 1, kRealKind).AtBats = static_cast<std::int16_t>(innings);
  BlockLine(r.SplitBattingLines, 2, kRealKind).AtBats = static_cast<std::int16_t>(innings * 3);
  BlockLine(r.SplitBattingLines, 2, kRealKind).BaseHits = static_cast<std::int16_t>(innings);
  BlockLine(r.SplitBattingLines, 2, kRealKind).HomeRuns = static_cast<std::uint8_t>(assists / 20);
  r.BattingExtrasByKind[0].GamesPlayed = static_cast<std::int16_t>(games);
  r.BattingExtrasByKind[0].StolenBases = static_cast<std::uint8_t>(putouts % 30);
  r.BattingExtrasByKind[0].CaughtStealing = static_cast<std::uint8_t>(assists % 7);
  // Pitching totals are filled for position 1 only. With 180 innings that is 540 outs and 720
  // batters faced; everyone else keeps zeros.
  r.PitchingTotals[0].GamesPitched = static_cast<std::uint8_t>(pos == 1 ? games : 0);
  r.PitchingTotals[0].OutsPitched = static_cast<std::int16_t>(pos == 1 ? innings * 3 : 0);
  r.PitchingTotals[0].BattersFaced = static_cast<std::int16_t>(pos == 1 ? innings * 4 : 0);
  return r;
}

// Holds a league of five players in the working set's memory alone, with no player file. The
// rating passes write into this table, so SetLeague must be called again before each run that is
// to start from unrated players.
class BaselinePass : public ::testing::Test {
 protected:
  void SetLeague() {
    WorkingSet& w = *p.working;
    // Players are numbered from 1, so place 0 holds a blank record and is not counted in the 5.
    // Two shortstops share position 6 so that the baseline has something to add up, and nobody
    // catches.
    w.LeaguePlayerTable = {Blank(),
                           Fielder(6, 1200, 210, 420, 140),
                           Fielder(6, 300, 50, 95, 40),
                           Fielder(4, 1100, 260, 350, 130),
                           Fielder(8, 1250, 330, 7, 145),
                           Fielder(1, 180, 9, 25, 32)};
    w.LeaguePlayerCount = 5;
  }
  test::TestProgram t;
  // This reference is taken from t, so t must be declared before it: members are initialised in
  // the order of declaration. The other fixtures rely on the same order.
  Program& p = t.p();
};

TEST_F(BaselinePass, BothOrdersRateTheLeagueAgainstItsChancesPerInning) {
  // The orders as each builder runs them, written out here from the builders' lists.
  using G = void (*)(Program&);
  // The two lists hold the same generators in a different order, except that
  // GenerateDurabilityRatings runs only for the feed conversion. Fielding range is in neither
  // list, because it runs first and takes the baseline as an argument.
  const std::vector<G> vendorOrder{GeneratePowerRatings,         GenerateBaseRunningRatings,
                                   GenerateBatterGroundFlyRatings, GenerateBattingTypeRatings,
                                   GenerateBuntingRatings,       GenerateOutfieldArmRatings,
                                   GenerateCatcherArmRatings,    GenerateDoublePlayPivotRatings,
                                   GenerateHitAndRunRatings,     GeneratePassedBallRatings,
                                   GenerateClutchPitchingRatings, GeneratePitcherGroundFlyRatings,
                                   GeneratePitcherHoldRatings,   GenerateStealJumpRatings};
  const std::vector<G> feedOrder{GeneratePitcherHoldRatings,     GenerateBaseRunningRatings,
                                 GenerateOutfieldArmRatings,     GenerateCatcherArmRatings,
                                 GeneratePassedBallRatings,      GenerateBuntingRatings,
                                 GeneratePitcherGroundFlyRatings, GenerateBatterGroundFlyRatings,
                                 GenerateClutchPitchingRatings,  GenerateDoublePlayPivotRatings,
                                 GenerateBattingTypeRatings,     GenerateDurabilityRatings,
                                 GeneratePowerRatings,           GenerateHitAndRunRatings,
                                 GenerateStealJumpRatings};
  for (SeasonBuilder builder : {SeasonBuilder::VendorSeasonImport, SeasonBuilder::FeedSeasonConversion}) {
    SCOPED_TRACE(builder == SeasonBuilder::VendorSeasonImport ? "vendor import" : "feed conversion");
    // An earlier job left a catcher baseline; this league has no catcher innings.
    RatingInputs inputs;
    // A position with no innings has nothing to divide by, so the pass must leave its average as
    // it finds it. The value 7.25 could not come from this league, which makes any overwrite
    // visible.
    inputs.PositionChanceAverage[2] = 7.25;
    SetLeague();
    const FieldingBaselineTotals totals = RunFieldingBaselinePass(p, inputs, builder);
    // Position 6 sums both shortstops: 1200 and 300 innings, and putouts plus assists of 630 and
    // 145, together 775. The average is therefore 775 / 1500, about 0.52 chances an inning, and
    // not the mean of two separate rates.
    EXPECT_EQ(totals.innings[6], 1500);
    EXPECT_EQ(totals.chances[6], 210 + 420 + 50 + 95);
    EXPECT_EQ(totals.innings[2], 0);
    EXPECT_DOUBLE_EQ(inputs.PositionChanceAverage[6], 775.0 / 1500.0);
    EXPECT_DOUBLE_EQ(inputs.PositionChanceAverage[4], 610.0 / 1100.0);
    EXPECT_DOUBLE_EQ(inputs.PositionChanceAverage[8], 337.0 / 1250.0);
    EXPECT_DOUBLE_EQ(inputs.PositionChanceAverage[1], 34.0 / 180.0);
    EXPECT_DOUBLE_EQ(inputs.PositionChanceAverage[2], 7.25);
    // The range ratings match a run made with this switch at 1, as set by hand below, yet the
    // caller's inputs must come back with it at 0, so that it does not reach later work using the
    // same inputs.
    EXPECT_EQ(inputs.FieldingRangePerInning, 0);
    // A copy is needed here, since SetLeague is about to replace the whole table.
    const std::vector<PlayerRecord> rated = p.working->LeaguePlayerTable;

    // The same league rated by hand: the baseline as the sums give it, range per
    // inning, then the builder's order.
    SetLeague();
    RatingInputs byHand;
    byHand.PositionChanceAverage[2] = 7.25;
    byHand.PositionChanceAverage[6] = 775.0 / 1500.0;
    byHand.PositionChanceAverage[4] = 610.0 / 1100.0;
    byHand.PositionChanceAverage[8] = 337.0 / 1250.0;
    byHand.PositionChanceAverage[1] = 34.0 / 180.0;
    byHand.FieldingRangePerInning = 1;
    GenerateFieldingRangeRatings(p, byHand);
    for (G g : builder == SeasonBuilder::VendorSeasonImport ? vendorOrder : feedOrder) g(p);
    // Starts at 1 to pass over the blank place. Comparing the encoded bytes covers every stored
    // field at once, so a generator run out of order shows wherever it leaves a different rating.
    for (std::size_t n = 1; n < rated.size(); ++n)
      EXPECT_EQ(EncodePlayerRecord(rated[n]), EncodePlayerRecord(p.working->LeaguePlayerTable[n])) << "record " << n;
    // A short-season shortstop and a full-season one are told apart per inning.
    EXPECT_NE(rated[1].FieldingRange[5], 0);
  }
  // The program's own baseline is one for every builder.
  EXPECT_EQ(&SeasonBuilderRatingInputs(p), &SeasonBuilderRatingInputs(p));
}

// ---- The season import on a fixture league.

class VendorImport : public ::testing::Test {
 public:
  // The league must be on disk before its directory can be loaded. The members are public because
  // the refusal cases call them through a VendorImport reference, which protected access would not
  // allow from a derived test class.
  void SetUp() override {
    test::WriteFixtureLeague(p, 2);
    LoadTeamDirectory(p);
    folder = t.root() / "sis";
    fs::create_directories(folder);
    auto yes = std::make_unique<test::YesPrompter>();
    // The raw pointer has to be taken before the move empties the owner. The program owns the
    // prompter from then on, so this pointer may be used only until another prompter is set.
    prompter = yes.get();
    t.SetPrompter(std::move(yes));
  }
  // Fills the six leading columns that the statistics files share: id, first name, last name,
  // team, uniform number and age. The importer joins rows of different files on name and team, so
  // the same three arguments must be used for one player throughout.
  Cells Key(const std::string& first, const std::string& last, const std::string& team) {
    return {{1, "id-" + first}, {2, first}, {3, last}, {4, team}, {5, "12"}, {6, "29"}};
  }
  // Sets games, at-bats and a quarter as many hits, so 400 at-bats give 100 hits. The other
  // columns stay "x", which is no number.
  CsvRecord Batting(const std::string& first, const std::string& last, const std::string& team, int ab) {
    Cells c = Key(first, last, team);
    c[9] = "40";
    c[10] = std::to_string(ab);
    c[11] = std::to_string(ab / 4);
    return Row(32, c);
  }
  CsvRecord Split(const std::string& first, const std::string& last, const std::string& team, const char* vs,
                  int ab, int doubles, int triples) {
    Cells c = Key(first, last, team);
    c[10] = vs;
    c[12] = std::to_string(ab);
    c[14] = std::to_string(doubles);
    c[15] = std::to_string(triples);
    return Row(24, c);
  }
  // Innings are passed as text so that a test can choose the fraction and with it the rounding:
  // 1000.4 is to become 1000 and 400.6 to become 401.
  CsvRecord Fielding(const std::string& first, const std::string& last, const std::string& team, int pos,
                     const char* innings, int putouts) {
    Cells c = Key(first, last, team);
    c[9] = std::to_string(pos);
    c[10] = "30";
    c[12] = innings;
    c[13] = std::to_string(putouts);
    return Row(19, c);
  }
  // No id and no team are given: a biography row belongs to a name, and is shared by every record
  // of that name.
  CsvRecord Bio(const std::string& first, const std::string& last, int inches, const char* bats) {
    return Row(9, {{2, first}, {3, last}, {4, std::to_string(inches)}, {5, "190"}, {6, bats}, {7, "R"}, {9, "B"}});
  }
  // A season of the two teams "T1" and "T2" (1986): a regular, a player traded from
  // T1 to T2, two players sharing a name and a team line, and a pitcher found only
  // in the pitching splits.
  void WriteSeason(std::vector<CsvRecord> extraBatting = {}) {
    // These six rows come first, so an extra row passed by a test is data row 7 or later, the
    // number seen in the importer's notes. Each call writes all six files afresh, which also
    // undoes a file that an earlier case removed or damaged.
    std::vector<CsvRecord> batting{Batting("Ann", "Bee", "T1", 400), Batting("Cal", "Dee", "T1", 120),
                                   Batting("Cal", "Dee", "T2", 200), Batting("Cal", "Dee", "TOT", 320),
                                   Batting("Gus", "Hay", "t2", 50),  Batting("Gus", "Hay", "t2", 70)};
    batting.insert(batting.end(), extraBatting.begin(), extraBatting.end());
    WriteCsv(folder / "Batting_1986.csv", 32, batting);
    WriteCsv(folder / "BattingLR_1986.csv", 24, {Split("Ann", "Bee", "T1", "Vs R", 300, 20, 3)});
    // A file with only its header still has to be there, as a missing one refuses the import.
    WriteCsv(folder / "Pitching_1986.csv", 34, {});
    WriteCsv(folder / "PitchingLR_1986.csv", 24,
             {Split("Ed", "Fox", "T2", "Vs L", 90, 5, 1), Split("Ed", "Fox", "T2", "Vs R", 110, 7, 2)});
    WriteCsv(folder / "Fielding_1986.csv", 19,
             {Fielding("Ann", "Bee", "T1", 6, "1000.4", 200), Fielding("Cal", "Dee", "T2", 2, "400.6", 300)});
    // Two rows share one name and differ in height and hand, to settle which one counts: the later
    // one, 74 inches and "B".
    WriteCsv(folder / "Players_1986.csv", 9, {Bio("Cal", "Dee", 70, "L"), Bio("Cal", "Dee", 74, "B"),
                                              Bio("Ann", "Bee", 71, "R")});
  }
  test::Folder League() { return test::Snapshot(t.league()); }
  std::string Shown() {
    std::string all;
    for (const std::string& s : prompter->shown) all += s + "\n";
    return all;
  }

  test::TestProgram t;
  Program& p = t.p();
  test::YesPrompter* prompter = nullptr;
  fs::path folder;
};

TEST_F(VendorImport, BuildsOneRecordPerTeamLineAndPutsEachOnItsTeam) {
  // The extra row has no name. It must be skipped with a note and cost neither a record number nor
  // the rest of the import.
  WriteSeason({Batting("", "", "T1", 5)});
  const VendorSeasonImportResult r = ImportVendorSeason(p, folder, 1986);
  ASSERT_TRUE(r.imported) << Shown();
  EXPECT_EQ(r.notes, (std::vector<std::string>{"Batting_1986.csv row 7: no name, skipped"}));
  // Ann, Cal (T1, T2, TOT), Gus (one record for two rows), Ed.
  ASSERT_EQ(r.records, 6);
  EXPECT_EQ(PlayerRecordCount(p.LeagueFile(kPlayerFileName)), 6);
  EXPECT_EQ(ReadWholeFile(p.LeagueFile(kPlayerExtraFileName)).size(), 6 * kPlayerExtraRecordLength);
  // Both lists begin with a blank so that record n sits at index n. In the second file record n
  // starts at byte (n - 1) * 5000, so record 3 covers bytes 10000 to 14999.
  std::vector<PlayerRecord> rec{Blank()};
  std::vector<PlayerExtraRecord> ext{BlankExtra()};
  const Bytes extras = ReadWholeFile(p.LeagueFile(kPlayerExtraFileName));
  for (int n = 1; n <= 6; ++n) {
    rec.push_back(ReadPlayerRecordFrom(p.LeagueFile(kPlayerFileName), n));
    ext.push_back(DecodePlayerExtraRecord(
        Bytes(extras.begin() + (n - 1) * 5000, extras.begin() + n * 5000)));
    EXPECT_EQ(rec[static_cast<std::size_t>(n)].PlayerRecordNumber, n);
    EXPECT_EQ(rec[static_cast<std::size_t>(n)].StatYear, 1986);
    EXPECT_EQ(rec[static_cast<std::size_t>(n)].LayoutMarker, 251);
    EXPECT_EQ(rec[static_cast<std::size_t>(n)].AvailableToMonth, 12);
    EXPECT_EQ(ext[static_cast<std::size_t>(n)].BodyDataStamp, 88);
  }
  EXPECT_EQ(Trim(rec[1].FirstName) + Trim(rec[1].LastName) + Trim(rec[1].OriginalTeam), "AnnBeeT1");
  EXPECT_EQ(Trim(rec[1].PhotoFile), "Ann_Bee.jpg");
  EXPECT_EQ(rec[1].PlayerTeamNumber, 1);
  EXPECT_EQ(rec[1].UniformNumber, 12);
  EXPECT_EQ(rec[1].UniformMarker, 99);
  EXPECT_EQ(rec[1].Age, 29);
  EXPECT_EQ(rec[1].CombinedBattingLine.AtBats, 400);
  EXPECT_EQ(BlockLine(rec[1].SplitBattingLines, 2, kRealKind).AtBats, 300);
  // Innings of 1000.4 round to 1000, stored at index 5 for position 6. The nonzero range rating
  // next to it shows that the ratings were generated after the fielding rows had been read.
  EXPECT_EQ(rec[1].RealInningsAtPosition[5], 1000);
  EXPECT_NE(rec[1].FieldingRange[5], 0);
  EXPECT_EQ(ext[1].StartsAtPositionStamp, 111);
  EXPECT_EQ(ext[1].HeightFeet, 5);
  EXPECT_EQ(ext[1].HeightInches, 11);
  // The traded player: two team records and the combined one in the pool, all with
  // the last biography row of his name.
  EXPECT_EQ(rec[2].PlayerTeamNumber, 1);
  EXPECT_EQ(rec[3].PlayerTeamNumber, 2);
  EXPECT_EQ(rec[3].StatLeague, 1);
  // The fielding row names T2, so its 400.6 innings, rounded to 401, belong to record 3 alone
  // among the three records of this name.
  EXPECT_EQ(rec[3].RealInningsAtPosition[1], 401);
  // The team code "TOT" sends a record to number 99, the pool, and is not taken for an unknown
  // team, which would refuse the whole import.
  EXPECT_EQ(rec[4].PlayerTeamNumber, 99);
  EXPECT_EQ(Trim(rec[4].OriginalTeam), "TOT");
  for (int n : {2, 3, 4}) {
    EXPECT_EQ(ext[static_cast<std::size_t>(n)].HeightFeet, 6) << n;
    EXPECT_EQ(ext[static_cast<std::size_t>(n)].HeightInches, 2) << n;
    EXPECT_EQ(rec[static_cast<std::size_t>(n)].Bats, 'S') << n;
    EXPECT_EQ(rec[static_cast<std::size_t>(n)].ListWithBatters, 1) << n;
  }
  // Two rows of one key: the later one's numbers; the team code matched in any case.
  EXPECT_EQ(rec[5].CombinedBattingLine.AtBats, 70);
  EXPECT_EQ(rec[5].PlayerTeamNumber, 2);
  // Only the pitching splits: the combined line against him summed from them.
  EXPECT_EQ(Trim(rec[6].FirstName), "Ed");
  EXPECT_EQ(ext[6].StartsAtPositionStamp, 0);
  // With no row in the pitching file the totals are added up from the two splits: 90 + 110
  // at-bats, 5 + 7 doubles and 1 + 2 triples. None of it may reach the batting line.
  EXPECT_EQ(rec[6].CombinedPitchingLine.AtBats, 200);
  EXPECT_EQ(rec[6].CombinedPitchingLine.Doubles, 12);
  EXPECT_EQ(rec[6].CombinedPitchingLine.Triples, 3);
  EXPECT_EQ(rec[6].CombinedBattingLine.AtBats, 0);

  // The teams: the season's year, no real record, rosters in record order.
  LoadTeamDirectory(p);
  // The directory has just been loaded again, so these are the teams as the import left them on
  // disk and not what memory held before it.
  const TeamRecord& t1 = p.directory->TeamTable[1];
  const TeamRecord& t2 = p.directory->TeamTable[2];
  EXPECT_EQ(t1.TeamSeasonYear, 1986);
  EXPECT_EQ(t2.TeamSeasonYear, 1986);
  EXPECT_EQ(t1.RealWins + t1.RealLosses + t2.RealWins + t2.RealLosses, 0);
  // Roster places count from 1 and hold record numbers, with 0 after the last player. The zero in
  // place 3 also shows that the combined record 4 was put on no roster.
  EXPECT_EQ((std::vector<int>{t1.RosterPlayerNumbers[1], t1.RosterPlayerNumbers[2], t1.RosterPlayerNumbers[3]}),
            (std::vector<int>{1, 2, 0}));
  EXPECT_EQ((std::vector<int>{t2.RosterPlayerNumbers[1], t2.RosterPlayerNumbers[2], t2.RosterPlayerNumbers[3],
                              t2.RosterPlayerNumbers[4]}),
            (std::vector<int>{3, 5, 6, 0}));
  // A load of the team finds its players and blanks their vendor ids.
  WorkingSet& w = *p.working;
  // LoadTeam takes no team argument. It reads the slot and the team number from the working set,
  // so these three must agree before the call.
  w.TeamSlot = 1;
  w.CurrentTeam = 2;
  w.SlotTeamNumber[1] = 2;
  LoadTeam(p);
  // The second index is the roster place and not the record number: place 1 of team 2 is record 3
  // and place 3 is record 6.
  EXPECT_EQ(Trim(w.PlayerTable[1][1].FirstName), "Cal");
  EXPECT_EQ(Trim(w.PlayerTable[1][3].FirstName), "Ed");
  EXPECT_EQ(Trim(w.PlayerExtraTable[1][1].SourcePlayerId), "");
}

TEST_F(VendorImport, EveryRefusalLeavesTheLeagueByteForByteAsItWas) {
  // Each case damages one thing, names the year to import and gives a piece of the message the
  // user must see. In the first one the year is at fault: a team must already stand at the import
  // year or the year before it.
  struct Case {
    const char* why;
    int year;
    std::function<void(VendorImport&)> prepare;
    const char* told;
  } cases[] = {
      {"team year two seasons back", 1987, [](VendorImport& v) { v.WriteSeason(); }, "Team year must be 1986 or 1987!"},
      {"unknown team code", 1986,
       [](VendorImport& v) { v.WriteSeason({v.Batting("Hal", "Ivy", "ZZZ", 10)}); }, "ZZZ Missing!"},
      {"a file missing", 1986,
       [](VendorImport& v) {
         v.WriteSeason();
         fs::remove(v.folder / "Fielding_1986.csv");
       },
       "Fielding_1986.csv is not in"},
      {"a file cut short", 1986,
       [](VendorImport& v) {
         v.WriteSeason();
         // This row has five of its 34 items, and then the file ends.
         std::ofstream(v.folder / "Pitching_1986.csv", std::ios::app) << "1,Al,Cy,T1,4\n";
       },
       "Pitching_1986.csv ends inside a row"},
      {"a roster over 100", 1986,
       [](VendorImport& v) {
         std::vector<CsvRecord> many;
         // One hundred extra players join the two that WriteSeason already puts on T1, which gives
         // the 102 lines named in the message.
         for (int i = 0; i < 100; ++i) many.push_back(v.Batting("P" + std::to_string(i), "Many", "T1", 10));
         v.WriteSeason(many);
       },
       "T1 has 102 player lines; a roster holds 100."},
  };
  // Taken once for all cases: they share one league, so a trace left by any refusal would also
  // fail those after it.
  const test::Folder before = League();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Without this, a message from an earlier case could satisfy the search below.
    prompter->shown.clear();
    c.prepare(*this);
    EXPECT_FALSE(ImportVendorSeason(p, folder, c.year).imported);
    EXPECT_NE(Shown().find(c.told), std::string::npos) << Shown();
    EXPECT_TRUE(League() == before);
  }
  // No to the question.
  auto no = std::make_unique<ScriptedPrompter>();
  // The answer No is scripted for one exact question, so a changed wording fails the test too. The
  // season written before the call is complete, which leaves the answer as the only reason to
  // refuse.
  no->ExpectMessage("Import SIS Baseball Data for 1986?", PromptAnswer::No);
  ScriptedPrompter* script = no.get();
  t.SetPrompter(std::move(no));
  WriteSeason();
  EXPECT_FALSE(ImportVendorSeason(p, folder, 1986).imported);
  EXPECT_TRUE(script->Failures().empty());
  EXPECT_TRUE(League() == before);
}

TEST_F(VendorImport, AnImportKilledAtAnyStepLeavesTheLeagueWhollyBeforeOrAfter) {
  WriteSeason();
  int steps = 0;
  // The first function is the work to be stopped part-way and the second is the recovery, which
  // replays the journal left in the league folder. After it the folder must match either the old
  // league or the finished import, never a mix.
  test::CheckEveryStopIn({t.league()}, [&] { ImportVendorSeason(p, folder, 1986); },
                         [&] { ReplayJournal(t.league()); }, &steps, 17, 3);
  // Guards against an empty pass: with no stopping points met, the check above would have nothing
  // to fail on.
  EXPECT_GE(steps, 3);
}

// ---- The second vendor's player feed.

TEST(PlayerFeed, EveryItemGoesToItsOwnField) {
  // Item i holds i, so a shifted or swapped item shows.
  Cells cells;
  // The feed has 204 items, so the item number itself still fits a one-byte count and nothing
  // should be clipped.
  for (std::size_t i = 1; i <= kPlayerFeedItems; ++i) cells[i] = std::to_string(i);
  cells[2] = "Ann";
  cells[3] = "Bee";
  cells[4] = "lad";
  cells[7] = "L";
  cells[8] = "R";
  // In this feed the digit after the point counts outs: 150.2 is 150 innings and two outs, or 452
  // outs.
  cells[65] = "150.2";
  PlayerRecord r = Blank();
  EXPECT_TRUE(ApplyFeedRow(Row(kPlayerFeedItems, cells), r).empty());
  const BattingExtraLine& e = r.BattingExtrasByKind[0];
  const StatLine& b = r.CombinedBattingLine;
  // The feed has no item for ShortName; it is filled with the last name, hence "Bee" twice in the
  // joined text.
  EXPECT_EQ(Trim(r.FirstName) + Trim(r.LastName) + Trim(r.ShortName) + r.Bats + r.Throws, "AnnBeeBeeLR");
  EXPECT_EQ((std::vector<int>{r.UniformNumber, r.Age, e.GamesPlayed, b.AtBats, b.BaseHits, b.Doubles, b.Triples,
                              b.HomeRuns, e.BatterRuns, b.RunsBattedIn, b.BasesOnBalls, b.IntentionalWalks,
                              b.Strikeouts, b.HitByPitch, b.SacrificeHits, b.SacrificeFlies, e.StolenBases,
                              e.CaughtStealing, e.GroundedIntoDoublePlays}),
            (std::vector<int>{5, 6, 9, 10, 11, 12, 13, 14, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 29}));
  // Lists the fields in the order the feed's split groups hold them. Hit by pitch comes last here,
  // while the season files have it before the two sacrifices, so one map cannot serve both.
  auto line = [](const StatLine& s) {
    return std::vector<int>{s.AtBats,       s.BaseHits,   s.Doubles,       s.Triples,        s.HomeRuns, s.RunsBattedIn,
                            s.BasesOnBalls, s.Strikeouts, s.SacrificeHits, s.SacrificeFlies, s.HitByPitch};
  };
  // The places run from 2 to 12 and the first item of a group is not compared. For the group at 33
  // the expected values are 34 to 44.
  auto group = [](int first) {
    std::vector<int> v;
    for (int place = 2; place <= 12; ++place) v.push_back(first + place - 1);
    return v;
  };
  EXPECT_EQ(line(BlockLine(r.SplitBattingLines, 1, kRealKind)), group(33));
  EXPECT_EQ(line(BlockLine(r.SplitBattingLines, 2, kRealKind)), group(47));
  EXPECT_EQ(line(BlockLine(r.SplitPitchingLines, 1, kRealKind)), group(87));
  EXPECT_EQ(line(BlockLine(r.SplitPitchingLines, 2, kRealKind)), group(101));
  const PitchingTotalsLine& t = r.PitchingTotals[0];
  const StatLine& a = r.CombinedPitchingLine;
  EXPECT_EQ((std::vector<int>{t.GamesPitched, t.GamesStarted, t.CompleteGames, t.GamesFinished, t.OutsPitched,
                              t.BattersFaced, a.BaseHits, t.PitcherRunsAllowed, t.EarnedRuns, a.HomeRuns,
                              a.SacrificeHits, a.SacrificeFlies, a.HitByPitch, a.BasesOnBalls, a.IntentionalWalks,
                              a.Strikeouts, t.WildPitches, t.Balks, t.Wins, t.Losses, t.Shutouts, t.Saves,
                              t.SaveOpportunities, t.Holds}),
            (std::vector<int>{61, 62, 63, 64, 452, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 82, 83,
                              84, 85}));
  // Each position has ten items, starting at 115 for the pitcher: position 6 begins at 165, and
  // position 9 ends at 204, the last item of a row. The four positions cover both ends and two in
  // between.
  for (int pos : {1, 2, 6, 9}) {
    const FieldingLine& f = RealAt(r, pos);
    const int first = 115 + 10 * (pos - 1);
    EXPECT_EQ((std::vector<int>{f.GamesAtPosition, f.GamesStartedAtPosition, r.RealInningsAtPosition[static_cast<std::size_t>(pos - 1)],
                                f.Putouts, f.Assists, f.FieldingErrors, f.DoublePlaysTurned}),
              (std::vector<int>{first, first + 1, first + 2, first + 3, first + 4, first + 5, first + 6}))
        << pos;
  }
  EXPECT_EQ(r.PassedBalls[0], 134);  // the catcher's group's last item; no other group's
  EXPECT_EQ(FeedTeamCode(cells[4]), "LAN");
}

TEST(PlayerFeed, InningsInThirdsTeamCodesAndAShiftedRow) {
  // Only the outs digit is added to three times the whole innings: 7.1 gives 21 + 1 = 22.
  const std::pair<double, int> innings[] = {{150.2, 452}, {150.1, 451}, {150, 450}, {0.2, 2}, {7.1, 22}};
  for (const auto& [ip, outs] : innings) EXPECT_EQ(FeedOutsFromInnings(ip), outs) << ip;
  // The league's own codes differ from the feed's for some teams. The lookup ignores case, and a
  // code without a translation comes back in capitals, as "bos" does.
  const std::pair<const char*, const char*> codes[] = {{"lad", "LAN"}, {"NYM", "NYN"}, {"nyy", "NYA"}, {"CWS", "CHA"},
                                                       {"chc", "CHN"}, {"SF", "SF"},   {"bos", "BOS"}};
  for (const auto& [feed, league] : codes) EXPECT_EQ(FeedTeamCode(feed), league) << feed;

  // A row one item short pulls the next row's first item into it: the names of the
  // next row are wrong, and the file ends inside a row.
  test::TempDir dir;
  const fs::path file = dir.path() / kPlayerFeedFileName;
  Cells one{{2, "Ann"}, {3, "Bee"}}, two{{2, "Cal"}, {3, "Dee"}};
  CsvRecord shortRow = Row(kPlayerFeedItems, one);
  // Leaves 203 items, and with the next row's 204 there are 407 in all. The reader counts items
  // and not lines, so it makes one row of 204 and is left with 203, too few for a second.
  shortRow.items.pop_back();
  WriteCsv(file, kPlayerFeedItems, {shortRow, Row(kPlayerFeedItems, two)});
  const PlayerFeedRows feed = ReadPlayerFeed(file);
  EXPECT_TRUE(feed.cutShort);
  ASSERT_EQ(feed.rows.size(), 1u);
  EXPECT_EQ(feed.rows[0].Text(kPlayerFeedItems), "x");  // the second row's first item
  EXPECT_EQ(feed.header.Text(kPlayerFeedItems), "H204");
}

TEST(PlayerFeed, PitchingRolesAndUsageLimits) {
  // The starter rating looks at starts as a share of games, the relief rating at the remaining
  // games as a share, and the closer rating at saves per relief game. For 30 games, 10 starts and
  // 3 saves these are 0.33, 0.67 and 3 / 20 = 0.15, giving 2, 2 and 1. With no games at all every
  // rating is 0.
  struct Case {
    int games, starts, saves;
    int starter, relief, closer;
  } cases[] = {
      {30, 30, 0, 2, 0, 0},  // started every game
      {30, 10, 3, 2, 2, 1},  // 0.33 of starts, 0.67 relief, 0.15 saves
      {40, 0, 12, 0, 2, 2},  // saves in over a fifth of his relief games
      {100, 75, 25, 2, 2, 2},  // relief 0.25 gives 1, raised to the closer's 2
      {20, 1, 0, 0, 2, 0},   // a share of exactly 0.05 is not above it
      {60, 2, 2, 0, 2, 0},
      {10, 0, 1, 0, 2, 1},
      {0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    PlayerRecord r = Blank();
    // The 9 is a value the function does not give in these cases, so an expected 0 proves that it
    // was written and not merely left alone.
    r.StarterRating = r.ReliefRating = r.CloserRating = 9;
    r.PitchingTotals[0].GamesPitched = static_cast<std::uint8_t>(c.games);
    r.PitchingTotals[0].GamesStarted = static_cast<std::uint8_t>(c.starts);
    r.PitchingTotals[0].Saves = static_cast<std::uint8_t>(c.saves);
    SetFeedPitchingRoles(r);
    EXPECT_EQ((std::vector<int>{r.StarterRating, r.ReliefRating, r.CloserRating}),
              (std::vector<int>{c.starter, c.relief, c.closer}))
        << c.games << "/" << c.starts << "/" << c.saves;
  }
  PlayerRecord r = Blank();
  r.CombinedBattingLine.AtBats = 410;
  // The innings limit drops the odd outs: 452 divided by 3 is 150 with 2 left over. The other
  // three limits are plain copies.
  r.PitchingTotals[0].OutsPitched = 452;
  r.PitchingTotals[0].GamesPitched = 31;
  r.PitchingTotals[0].GamesStarted = 30;
  SetFeedUsageLimits(r);
  EXPECT_EQ((std::vector<int>{r.UsageLimitAtBats, r.UsageLimitInnings, r.UsageLimitGames, r.UsageLimitStarts}),
            (std::vector<int>{410, 150, 31, 30}));
}

// A fixture season of two teams for the conversion: for each team eight fielders
// (catcher to right field), a designated hitter and six pitchers, each a feed row.
CsvRecord FeedRow(const std::string& first, const std::string& last, const std::string& team, int age, int pos,
                  bool pitcher, int n) {
  // For a fielder pos is the position, 2 to 9. For a pitcher it tells the role, 1 for a starter
  // and anything else for a reliever. n sets the id and varies the figures, and it makes every
  // third player bat left.
  Cells c;
  // Unused items are "0" instead of Row's "x", so the whole row reads as numbers, as the
  // conversion of a full season needs.
  for (std::size_t i = 1; i <= kPlayerFeedItems; ++i) c[i] = "0";
  c[1] = "id" + std::to_string(n);
  c[2] = first;
  c[3] = last;
  c[4] = team;
  c[5] = std::to_string(n % 60);
  c[6] = std::to_string(age);
  c[7] = n % 3 == 0 ? "L" : "R";
  c[8] = "R";
  auto set = [&](std::size_t item, int v) { c[item] = std::to_string(v); };
  if (!pitcher) {
    const int ab = 420 + 7 * n;
    set(9, 140), set(10, ab), set(11, ab / 4 + n), set(12, 25), set(13, 3), set(14, 12 + n % 9), set(18, 60);
    set(19, 58), set(20, 45), set(22, 90), set(23, 4), set(24, 2), set(25, 4), set(26, 6), set(27, 3), set(29, 9);
    // The splits add up to the season: with 427 at-bats, 142 go to the first group and 285 to the
    // second. Inside this loop the name first means the group's first item and hides the player's
    // first name.
    for (int g : {0, 1}) {  // against left, then right
      const std::size_t first = g == 0 ? 33 : 47;
      const int share = g == 0 ? ab / 3 : ab - ab / 3;
      set(first + 1, share), set(first + 2, share / 4 + n), set(first + 3, g ? 17 : 8), set(first + 4, 1 + g),
          set(first + 5, g ? 8 + n % 9 : 4), set(first + 6, g ? 40 : 18), set(first + 7, g ? 30 : 15),
          set(first + 8, g ? 60 : 30), set(first + 9, 1), set(first + 10, 2), set(first + 11, 2);
    }
  } else {
    const bool starter = pos == 1;
    // The outs are turned back into the feed's notation with one digit for the odd outs: 570
    // becomes "190.0" and 200 becomes "66.2".
    const int games = starter ? 32 : 60, starts = starter ? 32 : 0, outs = starter ? 570 : 200;
    set(61, games), set(62, starts), set(64, starter ? 0 : 25), c[65] = std::to_string(outs / 3) + "." + std::to_string(outs % 3);
    set(66, outs * 4 / 3 + 60), set(67, outs / 3), set(68, outs / 7), set(69, outs / 8), set(70, outs / 30);
    set(74, outs / 9), set(76, outs / 3), set(79, starter ? 12 : 4), set(80, starter ? 10 : 3), set(83, starter ? 0 : 20);
    set(84, starter ? 0 : 24);
    for (int g : {0, 1}) {
      const std::size_t first = g == 0 ? 87 : 101;
      // Two fifths go to the first group and the rest to the second, 228 and 342 for a starter, so
      // that their sum is again his 570.
      const int share = g == 0 ? outs * 2 / 5 : outs - outs * 2 / 5;
      set(first + 1, share), set(first + 2, share / 3), set(first + 3, share / 15), set(first + 4, 1),
          set(first + 5, share / 30), set(first + 6, share / 7), set(first + 7, share / 9), set(first + 8, share / 3);
    }
    // A reliever arrives with 0, but he fields as a pitcher. Left at 0 it would place his fielding
    // items at 105, inside the second pitching split.
    pos = 1;
  }
  const std::size_t group = 115 + 10 * static_cast<std::size_t>(pos - 1);
  // Reads back the games set above, so a pitcher's fielding games cannot disagree with his
  // pitching games. This is why the fielding group is filled last.
  const int games = pitcher ? std::stoi(c[61]) : 138;
  set(group, games), set(group + 1, pitcher ? std::stoi(c[62]) : 130), set(group + 2, pitcher ? 190 : 1150);
  set(group + 3, pos == 2 ? 900 : pos == 3 ? 1100 : pos >= 7 ? 300 : pitcher ? 12 : 250);
  set(group + 4, pos == 2 ? 60 : pos >= 7 ? 8 : pos == 3 ? 80 : pitcher ? 25 : 400);
  set(group + 5, pos >= 4 && pos <= 6 ? 14 : 3), set(group + 6, pos >= 3 && pos <= 6 ? 90 : 2);
  // Passed balls are the tenth item of the catcher's group, item 134.
  if (pos == 2) set(group + 9, 7);
  return Row(kPlayerFeedItems, c);
}

class FeedConversion : public ::testing::Test {
 public:
  void SetUp() override {
    test::WriteFixtureLeague(p, 2);
    LoadTeamDirectory(p);
    // Only the folder is made here. The previous season's player file comes from WritePrevious,
    // and its absence is itself one of the refusals tested.
    previous = t.root() / "ZT2019";
    fs::create_directories(previous);
    auto yes = std::make_unique<test::YesPrompter>();
    prompter = yes.get();
    t.SetPrompter(std::move(yes));
  }
  void WriteFeed(std::vector<CsvRecord> extra = {}) {
    // Each team gives nine batters and then six pitchers, so T1 fills rows 1 to 15 and T2 rows 16
    // to 30, with any extra rows from 31 on. The tests find players by these numbers: row 10 is
    // the first pitcher of T1. One team code is in small letters to show that case does not
    // matter, and the tenth position is sent as a first baseman.
    std::vector<CsvRecord> rows;
    int n = 0;
    for (const char* team : {"t1", "T2"}) {
      for (int pos = 2; pos <= 10; ++pos)
        rows.push_back(FeedRow("F" + std::to_string(pos), std::string("Of") + team, team, 27, pos == 10 ? 3 : pos, false, ++n));
      for (int k = 1; k <= 6; ++k)
        rows.push_back(FeedRow("P" + std::to_string(k), std::string("Of") + team, team, 29, k <= 4 ? 1 : 0, true, ++n));
    }
    rows.insert(rows.end(), extra.begin(), extra.end());
    WriteCsv(p.LeagueFile(kPlayerFeedFileName), kPlayerFeedItems, rows);
  }
  // Records are laid end to end with no header, which is the layout of a player file.
  void WritePrevious(const std::vector<PlayerRecord>& records) {
    Bytes all;
    for (const PlayerRecord& r : records) {
      const Bytes b = EncodePlayerRecord(r);
      all.insert(all.end(), b.begin(), b.end());
    }
    WriteWholeFile(previous / kPlayerFileName, all);
  }
  // The four ratings are arm, arm + 1, arm + 2 and arm + 3, so a rating copied into the wrong
  // field shows, and so does the old record it came from.
  PlayerRecord Old(const std::string& first, const std::string& last, int age, char bats, int arm) {
    PlayerRecord r = Blank();
    r.FirstName = first;
    r.LastName = last;
    r.Age = static_cast<std::uint8_t>(age);
    r.Bats = bats;
    r.Throws = 'R';
    r.CatcherArm = static_cast<std::uint8_t>(arm);
    r.OutfieldArm = static_cast<std::uint8_t>(arm + 1);
    r.DoublePlayPivot = static_cast<std::uint8_t>(arm + 2);
    r.HoldRunnersRating = static_cast<std::uint8_t>(arm + 3);
    return r;
  }
  test::TestProgram t;
  Program& p = t.p();
  test::YesPrompter* prompter = nullptr;
  fs::path previous;
};

TEST_F(FeedConversion, BuildsTheSeasonThatItsTeamsLoadAndPlay) {
  // Two extra rows: a player of no league team, and one batting 120 times who also
  // faced 15 batters.
  CsvRecord utility = FeedRow("Hal", "Ivy", "SF", 30, 4, false, 40);
  utility.items[65] = "15";  // batters faced (item 66)
  utility.items[9] = "120";  // at-bats (item 10)
  WriteFeed({FeedRow("Ed", "Fox", "SF", 31, 7, false, 41), utility});
  // F2 of T1 (row 1, age 27, bats R) was here a year ago at 26; a namesake aged 20 is
  // someone else; F4 of T1 (bats L in the feed) was listed batting right.
  WritePrevious({Old("F2", "Oft1", 26, 'R', 7), Old("F2", "Oft1", 20, 'R', 3), Old("F4", "Oft1", 27, 'R', 5)});
  // The conversion reads the feed from the league folder and last year's ratings from the separate
  // folder passed here, so both files had to be written first.
  const FeedConversionResult r = ConvertPlayerFeed(p, 2020, previous);
  ASSERT_TRUE(r.converted);
  // Two teams of 15 and the two extra rows make 32. Neither extra player's team code belongs to
  // the league, so both count as free agents.
  EXPECT_EQ(r.records, 32);
  EXPECT_EQ(r.freeAgents, 2);
  const std::string shown = [&] {
    std::string all;
    for (const auto& s : prompter->shown) all += s + "\n";
    return all;
  }();
  // The last header item is shown along with the first rows, which lets a user notice a feed whose
  // columns have shifted.
  EXPECT_NE(shown.find("Last Header:H204"), std::string::npos) << shown;
  EXPECT_NE(shown.find("F2 Oft1\n"), std::string::npos);
  EXPECT_NE(shown.find("F5 Oft1\n"), std::string::npos);
  EXPECT_EQ(shown.find("F6 Oft1\n"), std::string::npos);  // only the first four rows

  // A failed count ends the test here, before the reads below ask for records that are not there.
  ASSERT_EQ(PlayerRecordCount(p.LeagueFile(kPlayerFileName)), 32);
  // The second player file is new too, one blank record a player (the fixture
  // league's old second records belonged to other players).
  EXPECT_EQ(ReadWholeFile(p.LeagueFile(kPlayerExtraFileName)).size(), 32 * kPlayerExtraRecordLength);
  auto at = [&](int n) { return ReadPlayerRecordFrom(p.LeagueFile(kPlayerFileName), n); };
  const PlayerRecord catcher = at(1);
  EXPECT_EQ(catcher.PlayerTeamNumber, 1);
  EXPECT_EQ(catcher.StatYear, 2020);
  // The last name comes first in this photo name, the reverse of the season import, which makes
  // "Ann_Bee.jpg".
  EXPECT_EQ(Trim(catcher.PhotoFile), "Oft1_F2.jpg");
  // The four ratings as carried over (the team loads then keep only those of his
  // positions).
  const PlayerRecord& carried = p.working->LeaguePlayerTable[1];
  // An old arm of 7 gives 7, 8, 9 and 10. Had the younger namesake been taken, the four would
  // start at 3.
  EXPECT_EQ((std::vector<int>{carried.CatcherArm, carried.OutfieldArm, carried.DoublePlayPivot, carried.HoldRunnersRating}),
            (std::vector<int>{7, 8, 9, 10}));
  EXPECT_EQ(catcher.CatcherArm, 7);
  EXPECT_EQ(catcher.PassedBalls[0], 7);
  EXPECT_EQ(catcher.ListWithBatters, 1);
  EXPECT_EQ(catcher.ListWithPitchers, 0);
  const PlayerRecord& second = p.working->LeaguePlayerTable[3];  // bats left now: another player
  EXPECT_NE((std::vector<int>{second.CatcherArm, second.OutfieldArm, second.DoublePlayPivot, second.HoldRunnersRating}),
            (std::vector<int>{5, 6, 7, 8}));
  // The nine batters of T1 take records 1 to 9, so its first pitcher is record 10. He started all
  // 32 of his games, hence the ratings 2, 0 and 0.
  const PlayerRecord starter = at(10);
  EXPECT_EQ(Trim(starter.FirstName), "P1");
  EXPECT_EQ((std::vector<int>{starter.StarterRating, starter.ReliefRating, starter.CloserRating}),
            (std::vector<int>{2, 0, 0}));
  EXPECT_EQ(starter.UsageLimitInnings, 190);
  EXPECT_EQ(starter.PitchingTotals[0].OutsPitched, 570);
  // The feed's pitching totals have no at-bats against him, so this is the sum of his splits, 228
  // + 342.
  EXPECT_EQ(starter.CombinedPitchingLine.AtBats, 570);
  EXPECT_EQ(starter.ListWithPitchers, 1);
  EXPECT_EQ(starter.ListWithBatters, 0);
  EXPECT_EQ(at(31).PlayerTeamNumber, 99);
  // The batters he faced decide his list here: 15 of them put him with the pitchers alone, in
  // spite of 120 at-bats.
  EXPECT_EQ(at(32).ListWithBatters, 0);
  EXPECT_EQ(at(32).ListWithPitchers, 1);

  // Every team moved to the season with its players in feed order.
  LoadTeamDirectory(p);
  for (int team : {1, 2}) {
    const TeamRecord& tr = p.directory->TeamTable[static_cast<std::size_t>(team)];
    EXPECT_EQ(tr.TeamSeasonYear, 2020);
    EXPECT_EQ(tr.ReplayWins + tr.ReplayLosses + tr.RealWins + tr.RealLosses, 0);
    // Team 1 must hold records 1 to 15 and team 2 records 16 to 30, in places 1 to 15. The zero in
    // place 16 shows that no free agent was added.
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(tr.RosterPlayerNumbers[static_cast<std::size_t>(k)], (team - 1) * 15 + k);
    EXPECT_EQ(tr.RosterPlayerNumbers[16], 0);
  }
  // Loaded, both teams have their defaults from the new players, and they play.
  WorkingSet& w = *p.working;
  // Team 1 goes into slot 1 and team 2 into slot 2, so one number serves as both. Both slots must
  // be loaded before the game below can start.
  for (int slot : {1, 2}) {
    w.TeamSlot = slot;
    w.CurrentTeam = slot;
    w.SlotTeamNumber[static_cast<std::size_t>(slot)] = slot;
    LoadTeam(p);
    EXPECT_EQ(Trim(w.PlayerTable[slot][10].FirstName), "P1");
    EXPECT_EQ(w.PlayerTable[slot][10].PlayerTeamNumber, slot);
  }
  StartHeadlessGame(p, HeadlessGameSetup{6, 15, "E", "N", 0});
  const HeadlessGameResult game = PlayHeadlessGame(p);
  EXPECT_TRUE(game.finished) << game.error;
  // A finished game of very few plays would point to teams that cannot really bat or pitch, so a
  // lower bound is checked as well.
  EXPECT_GT(game.plays, 50);
}

TEST_F(FeedConversion, ARefusedConversionLeavesTheLeagueAsItWas) {
  const test::Folder before = test::Snapshot(t.league());
  // No previous season's player file.
  WriteFeed();
  // The feed lies inside the league folder and so changes its snapshot. Each refusal is therefore
  // compared with the folder as it stood just before the call.
  const test::Folder withFeed = test::Snapshot(t.league());
  EXPECT_FALSE(ConvertPlayerFeed(p, 2020, previous).converted);
  EXPECT_TRUE(test::Snapshot(t.league()) == withFeed);
  // A feed cut short.
  WritePrevious({Old("A", "B", 30, 'R', 4)});
  // Adds three items, far fewer than the 204 of a row. The previous season's file is now in place,
  // so only the feed is left to cause the refusal.
  std::ofstream(p.LeagueFile(kPlayerFeedFileName), std::ios::app) << "1,2,3\n";
  const test::Folder cut = test::Snapshot(t.league());
  EXPECT_FALSE(ConvertPlayerFeed(p, 2020, previous).converted);
  EXPECT_TRUE(test::Snapshot(t.league()) == cut);
  // No feed.
  fs::remove(p.LeagueFile(kPlayerFeedFileName));
  // Deleting the feed also removes the one thing the test had added, so the folder must again
  // equal the first snapshot.
  EXPECT_FALSE(ConvertPlayerFeed(p, 2020, previous).converted);
  EXPECT_TRUE(test::Snapshot(t.league()) == before);
  // No to the question.
  WriteFeed();
  auto no = std::make_unique<ScriptedPrompter>();
  no->ExpectMessage("Delete the current ZTPLAYER file and convert text data from Stats Inc?", PromptAnswer::No);
  ScriptedPrompter* script = no.get();
  t.SetPrompter(std::move(no));
  // This is the entry that asks the user before converting, unlike the direct calls above. The
  // feed was written again with the same rows, so its bytes match the earlier snapshot.
  RunPlayerFeedConversion(p);
  EXPECT_TRUE(script->Failures().empty());
  EXPECT_TRUE(test::Snapshot(t.league()) == withFeed);
}

// ---- Salaries, heights, weights and hands on a fixture league.

class LeagueBodies : public ::testing::Test {
 public:
  // The team exists only in the directory in memory. Its city and season year are set because
  // players can be matched by city, and the salary file written below carries the same year, 2022.
  void SetUp() override {
    folder = t.root() / "vendor";
    fs::create_directories(folder);
    p.directory->TeamTable[1].TeamCity = "Milwaukee";
    p.directory->TeamTable[1].TeamSeasonYear = 2022;
    p.directory->TeamTable[1].TeamInUse = 1;
  }
  // Every second record starts with a salary of 5, a weight of 170 and a height of 5 feet 9, so a
  // value that was cleared can be told from one left alone. The numbered notes show whether record
  // n of one file still belongs to record n of the other.
  void WriteLeague(const std::vector<PlayerRecord>& players, bool extras = true) {
    Bytes all, second;
    for (std::size_t i = 0; i < players.size(); ++i) {
      PlayerRecord r = players[i];
      r.PlayerRecordNumber = static_cast<std::int16_t>(i + 1);
      const Bytes b = EncodePlayerRecord(r);
      all.insert(all.end(), b.begin(), b.end());
      PlayerExtraRecord x = BlankExtra();
      x.Salary = 5;
      x.Weight = 170;
      x.HeightFeet = 5;
      x.HeightInches = 9;
      x.PlayerNotes = "note " + std::to_string(i);
      const Bytes xb = EncodePlayerExtraRecord(x);
      second.insert(second.end(), xb.begin(), xb.end());
    }
    WriteWholeFile(p.LeagueFile(kPlayerFileName), all);
    if (extras) WriteWholeFile(p.LeagueFile(kPlayerExtraFileName), second);
  }
  PlayerRecord Player(const std::string& first, const std::string& last, int team = 1, int gamesPitched = 0) {
    PlayerRecord r = Blank();
    r.FirstName = first;
    r.LastName = last;
    r.Bats = 'R';
    r.Throws = 'R';
    r.PlayerTeamNumber = static_cast<std::int16_t>(team);
    r.PitchingTotals[0].GamesPitched = static_cast<std::uint8_t>(gamesPitched);
    return r;
  }
  // Reads the whole file again on each call, so it shows what is on disk at that moment and not a
  // copy from before the import.
  PlayerExtraRecord Extra(int n) {
    const Bytes all = ReadWholeFile(p.LeagueFile(kPlayerExtraFileName));
    return DecodePlayerExtraRecord(Bytes(all.begin() + (n - 1) * 5000, all.begin() + n * 5000));
  }
  test::TestProgram t;
  Program& p = t.p();
  fs::path folder;
};

TEST_F(LeagueBodies, RealSalariesMatchByNameThenByFiveLettersAndRaiseToTheMinimum) {
  // The two players of one name differ only in games pitched, 0 and 30. The last player is in the
  // pool, team 99, and is still to be paid.
  WriteLeague({Player("Ann", "Bellamy"), Player("Cy", "Cruz"), Player("Ed", "Fox"), Player("Gil", "Hernandez"),
               Player("Jo", "Smith", 1, 0), Player("Jo", "Smith", 1, 30), Player("Kim", "Lee"), Player("Mo", "Nash", 99)});
  std::ofstream(folder / "ZTSALARIES2022.csv", std::ios::binary)
      << "\"Name, Player\",Team,\"$1,000,000\"\n"
         "\"Bellamy, Ann\",X,\"$1,250,000\"\n"     // the second row keeps its "$": 0
         "\"Fox, Ed\",X,\"$1,250,000\"\n"          // third row on: 1250000
         "\"Fox, Ed\",X,\"$2,000,000\"\n"          // the later row of a name wins
         "\"Hernandes, Gil\",X,\"$3,000,000\"\n"   // loose: five letters and the first name
         "\"Cruz,  Cy\",X,\"$900,000\"\n"          // not exact, and a name of four letters never matches loosely
         "\"Smith, Jo\",X,\"$800,000\"\n"          // two players of one name
         "\"Smith, Jo\",X,\"$15,000,000\"\n"
         "\"Lee,Kim\",X,\"$900,000\"\n"            // the vendor's form, corrected by the rules
         "\"Nash, Mo\",X,\"$750,000\"\n";
  // A "form" line gives the vendor's spelling and the one to use in its place. A "shared" line
  // names a player entry that two players hold between them.
  std::ofstream(folder / kSalaryNameRulesFile, std::ios::binary) << "form,\"Lee,Kim\",\"Lee, Kim\"\nshared,\"Smith, Jo\"\n";
  const RealSalaryResult r = ImportRealSalaries(p, folder, 720000);
  ASSERT_TRUE(r.done);
  // Records 1 and 2 end at the minimum of 720000, one because his amount reads as 0 and one
  // because no row fits him. Record 4 is matched through "Herna" and his first name despite the
  // different last letter. Of the shared name the first player gets 800000 and the one with 30
  // games pitched 15000000.
  EXPECT_EQ((std::vector<std::int32_t>{Extra(1).Salary, Extra(2).Salary, Extra(3).Salary, Extra(4).Salary,
                                       Extra(5).Salary, Extra(6).Salary, Extra(7).Salary, Extra(8).Salary}),
            (std::vector<std::int32_t>{720000, 720000, 2000000, 3000000, 800000, 15000000, 900000, 750000}));
  // Only players raised to the minimum are listed after the two heading lines. The salary of
  // 750000 is already above it and goes unmentioned.
  EXPECT_EQ(r.report, (std::vector<std::string>{"Missing salary:", "",
                                                "Case *** Bellamy, Ann*** : Data2(X).RealSalary =  720000",
                                                "Case *** Cruz, Cy*** : Data2(X).RealSalary =  720000"}));
  // The second records keep everything else and stay paired.
  EXPECT_EQ(Trim(Extra(4).PlayerNotes), "note 3");
  EXPECT_EQ(Extra(4).Weight, 170);
}

TEST_F(LeagueBodies, SalaryHeightWeightClearFirstThenMatchByNameOrByShortNameAndCity) {
  WriteLeague({Player("Robert", "Jones"), Player("Rob", "Jones", 0), Player("Al", "Brown"), Player("Zed", "Nobody")});
  // The salary list is read by place: names in columns 19 and 20, the team in 27 and the pay in
  // 35, its last column. The roster rows below use other places for the names and add height and
  // weight.
  auto salaryRow = [](const std::string& first, const std::string& last, const std::string& team, const std::string& pay) {
    return Row(35, {{19, first}, {20, last}, {27, team}, {35, pay}});
  };
  auto rosterRow = [](const std::string& first, const std::string& last, const std::string& team, int inches, int weight) {
    return Row(96, {{27, team}, {29, first}, {30, last}, {55, std::to_string(inches)}, {57, std::to_string(weight)}});
  };
  {
    // The rows are written directly and not through WriteCsv, since these lists have no header and
    // their first line already counts. The inner braces close the file, so that all of it is on
    // disk before the import reads it.
    std::ofstream out(folder / "MLB-Salary-2020.csv", std::ios::binary);
    for (const CsvRecord& r : {salaryRow("Rob", "Jones", "Milwaukee", "2500000"), salaryRow("al", "brown", "X", "600000")})
      out << CsvLine(r);
  }
  {
    std::ofstream out(folder / "MLB-Rosters-2020.csv", std::ios::binary);
    for (const CsvRecord& r : {rosterRow("Robby", "Jonesy", "MIL", 74, 210), rosterRow("AL", "BROWN", "X", 71, 180)})
      out << CsvLine(r);
  }
  // This fixture installs no prompter of its own that answers yes, and the import has questions or
  // messages to get through.
  auto yes = std::make_unique<test::YesPrompter>();
  test::YesPrompter* shown = yes.get();
  t.SetPrompter(std::move(yes));
  ASSERT_TRUE(ImportSalaryHeightWeight(p, folder, 2020));
  // The roster list's first rows were each shown by last name.
  EXPECT_EQ(shown->shown.size(), 2u);
  // Robert Jones of Milwaukee by the short key; Rob Jones by his full name though on
  // no team; Al Brown by full name in any case; Zed Nobody cleared.
  auto body = [&](int n) {
    const PlayerExtraRecord x = Extra(n);
    return std::vector<int>{x.Salary, x.HeightFeet, x.HeightInches, x.Weight};
  };
  // Record 1 takes both rows through shortened names and the city: Robert and Robby agree in their
  // first letters, and so do Jones and Jonesy. Record 2 is paid by his full name, but the roster
  // list has no such name and he has no team, so his height and weight stay cleared at 0.
  EXPECT_EQ(body(1), (std::vector<int>{2500000, 6, 2, 210}));
  EXPECT_EQ(body(2), (std::vector<int>{2500000, 0, 0, 0}));
  EXPECT_EQ(body(3), (std::vector<int>{600000, 5, 11, 180}));
  EXPECT_EQ(body(4), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(Trim(Extra(3).PlayerNotes), "note 2");
  // A list missing: nothing changes.
  const test::Folder before = test::Snapshot(t.league());
  fs::remove(folder / "MLB-Rosters-2020.csv");
  EXPECT_FALSE(ImportSalaryHeightWeight(p, folder, 2020));
  EXPECT_TRUE(test::Snapshot(t.league()) == before);
}

TEST_F(LeagueBodies, HeightAndBatsFromTheBiographyFileLeaveOthersUntouched) {
  WriteLeague({Player("Ann", "Bee"), Player("Cal", "Dee"), Player("Ed", "Fox")});
  // Kept as raw bytes, so the later comparison covers the whole record and not only the fields
  // this tool is meant to change.
  const Bytes playersBefore = ReadWholeFile(p.LeagueFile(kPlayerFileName));
  const PlayerExtraRecord calBefore = Extra(2);
  WriteCsv(folder / "Players_2021.csv", 9,
           {Row(9, {{2, "Ann"}, {3, "Bee"}, {4, "70"}, {6, "L"}}), Row(9, {{2, "Ann"}, {3, "Bee"}, {4, "71"}, {6, "B"}}),
            Row(9, {{2, "cal"}, {3, "Dee"}, {4, "75"}, {6, "L"}}), Row(9, {{2, "Ed"}, {3, "Fox"}, {4, "74"}, {6, "R"}})});
  // The result counts players and not rows: one player has two rows, of which the later wins with
  // 71 inches and "B", and another has one row. Names must agree in case here, unlike in the
  // salary and roster lists, so "cal" matches nobody.
  EXPECT_EQ(CorrectHeightsAndBats(p, folder, 2021), 2);
  EXPECT_EQ(ReadPlayerRecordFrom(p.LeagueFile(kPlayerFileName), 1).Bats, 'S');
  EXPECT_EQ(Extra(1).HeightFeet, 5);
  EXPECT_EQ(Extra(1).HeightInches, 11);
  EXPECT_EQ(Extra(3).HeightFeet, 6);
  EXPECT_EQ(Extra(3).HeightInches, 2);
  // Cal is written "cal" in the file: his records keep every byte.
  const Bytes playersAfter = ReadWholeFile(p.LeagueFile(kPlayerFileName));
  // A player record is 1200 bytes long, so record 2 covers bytes 1200 to 2399.
  EXPECT_TRUE(std::equal(playersBefore.begin() + 1200, playersBefore.begin() + 2400, playersAfter.begin() + 1200));
  EXPECT_EQ(EncodePlayerExtraRecord(Extra(2)), EncodePlayerExtraRecord(calBefore));
  // A file missing: nothing written.
  const test::Folder before = test::Snapshot(t.league());
  // The message has to be expected before the call that shows it.
  t.prompts().ExpectMessage("Players_2019.csv is not in");
  // A missing file gives -1, which a caller can tell from 0, a run that corrected nobody.
  EXPECT_EQ(CorrectHeightsAndBats(p, folder, 2019), -1);
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_TRUE(test::Snapshot(t.league()) == before);
}

}  // namespace
}  // namespace bb
