#include "page/league_corrections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ratings/rating_frame.h"
#include "platform/files/record_file.h"
#include "program/era_state.h"
#include "program/directory_state.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "page/player_extra_image.h"
#include "records/player/player_file_image.h"
#include "records/player/player_satellites.h"
#include "records/player/player_record.h"
#include "store/corrections/correction_data.h"
#include "store/league/league_rules.h"
#include "support/test_program.h"

namespace bb {
namespace {

class LeagueCorrections : public ::testing::Test {
 protected:
  PlayerRecord& Add(int team, const std::string& last = "Same") {
    PlayerRecord r;
    r.LastName = last;
    r.FirstName = "Pat";
    r.Age = 27;
    r.LayoutMarker = 251;
    r.PlayerTeamNumber = static_cast<std::int16_t>(team);
    r.PlayerRecordNumber = static_cast<std::int16_t>(players.size() + 1);
    players.push_back(r);
    return players.back();
  }
  // The records written as the league's player file, then read the way the page
  // reads them.
  PlayerFileImage Open() {
    PlayerFileImage out;
    out.file = p.LeagueFile(kPlayerFileName);
    for (std::size_t k = 0; k < players.size(); ++k) out.Write(static_cast<std::int64_t>(k + 1), players[k]);
    out.Save();
    PlayerFileImage image = ReadPlayerFileImage(p.LeagueFile(kPlayerFileName));
    p.working->LeaguePlayerTable.assign(1, PlayerRecord{});
    for (std::int64_t n = 1; n <= image.count; ++n) p.working->LeaguePlayerTable.push_back(image.Read(n));
    p.working->LeaguePlayerCount = image.count;
    p.page->FilePlayerCount = image.count;
    return image;
  }
  // The player file as it stands read the way the page reads it.
  PlayerFileImage Open2() {
    PlayerFileImage image = ReadPlayerFileImage(p.LeagueFile(kPlayerFileName));
    p.working->LeaguePlayerTable.assign(1, PlayerRecord{});
    for (std::int64_t n = 1; n <= image.count; ++n) p.working->LeaguePlayerTable.push_back(image.Read(n));
    p.working->LeaguePlayerCount = image.count;
    p.page->FilePlayerCount = image.count;
    return image;
  }
  // The second records, one per player, written and read back the same way.
  PlayerExtraImage OpenExtras() {
    PlayerExtraImage out;
    out.file = p.LeagueFile(kPlayerExtraFileName);
    for (std::size_t k = 0; k < players.size(); ++k) out.Write(static_cast<std::int64_t>(k + 1), PlayerExtraRecord{});
    out.Save();
    return ReadPlayerExtraImage(p);
  }
  PlayerExtraRecord ExtraOnFile(std::int64_t n) {
    ReadPlayerExtraImage(p);
    return p.working->LeaguePlayerExtraTable[static_cast<std::size_t>(n)];
  }
  PlayerRecord OnFile(std::int64_t n) { return ReadPlayerFileImage(p.LeagueFile(kPlayerFileName)).Read(n); }
  Bytes File() { return ReadWholeFile(p.LeagueFile(kPlayerFileName)); }
  LeagueRulesRecord& Rules() { return p.rules->LeagueRules; }

  test::TestProgram t;
  Program& p = t.p();
  std::vector<PlayerRecord> players;
};

TEST(Named1972Record, TheSecondRecordWithoutATeamGetsItsTeamOnce) {
  auto record = [](const char* last, int year, int team) {
    PlayerRecord r;
    r.LastName = last;
    r.StatYear = static_cast<std::int16_t>(year);
    r.PlayerTeamNumber = static_cast<std::int16_t>(team);
    return r;
  };
  std::vector<PlayerRecord> scan = {record("Named  ", 1972, 0), record("Named", 1973, 0), record("Named", 1972, 5),
                                    record("Named", 1972, 0), record("Named", 1972, 0), record("Other", 1972, 0)};
  int seen = 0;
  std::vector<int> changed;
  for (std::size_t k = 0; k < scan.size(); ++k)
    if (FixNamed1972Record(scan[k], "Named", seen)) changed.push_back(static_cast<int>(k));
  EXPECT_EQ(changed, std::vector<int>{3});
  EXPECT_EQ(scan[3].PlayerTeamNumber, 13);
  EXPECT_EQ(scan[3].LegacyTeamByte, 13);
  EXPECT_EQ(scan[3].LayoutMarker, 251);
  // Once fixed it no longer matches; the shipped empty name matches nothing.
  seen = 1;
  EXPECT_FALSE(FixNamed1972Record(scan[3], "Named", seen));
  PlayerRecord blank = record("", 1972, 0);
  seen = 1;
  EXPECT_FALSE(FixNamed1972Record(blank, kNamed1972Surname, seen));
}

TEST(RoleRatings, FromGamesStartsAndSaves) {
  struct Case {
    int games, starts, saves;
    int starter, relief, closer;
  } cases[] = {
      {30, 30, 0, 2, 0, 0},   // a starter only
      {50, 0, 15, 0, 2, 2},   // a closer
      {40, 5, 0, 1, 2, 0},    // a long man who starts now and then
      {60, 0, 2, 0, 2, 0},    // 2 saves in 60 relief games: under the closer's share
      {40, 2, 3, 0, 2, 1},    // 2 of 40 starts is .05: no starter rating
  };
  for (const Case& c : cases) {
    PlayerRecord r;
    r.PitchingTotals[0].GamesPitched = static_cast<std::uint8_t>(c.games);
    r.PitchingTotals[0].GamesStarted = static_cast<std::uint8_t>(c.starts);
    r.PitchingTotals[0].Saves = static_cast<std::uint8_t>(c.saves);
    r.StarterRating = r.ReliefRating = r.CloserRating = 9;
    RateRoles(r);
    EXPECT_EQ(r.StarterRating, c.starter) << c.games << "/" << c.starts << "/" << c.saves;
    EXPECT_EQ(r.ReliefRating, c.relief) << c.games << "/" << c.starts << "/" << c.saves;
    EXPECT_EQ(r.CloserRating, c.closer) << c.games << "/" << c.starts << "/" << c.saves;
  }
  // Relief is never below closing: 10 relief games of 100 with 5 saves.
  PlayerRecord r;
  r.PitchingTotals[0].GamesPitched = 100;
  r.PitchingTotals[0].GamesStarted = 90;
  r.PitchingTotals[0].Saves = 5;
  RateRoles(r);
  EXPECT_EQ(r.CloserRating, 2);
  EXPECT_EQ(r.ReliefRating, 2);
}

TEST_F(LeagueCorrections, MarkersRunOnceAndAreStoredAfterTheRepair) {
  PlayerRecord& arm = Add(1);
  arm.PitchingTotals[0].GamesPitched = 30;
  arm.PitchingTotals[0].GamesStarted = 30;
  Add(1).PitchingTotals[0].GamesPitched = 0;
  PlayerFileImage image = Open();
  EXPECT_TRUE(CorrectRoleRatings(p, image));
  EXPECT_EQ(OnFile(1).StarterRating, 2);
  LoadLeagueRules(p);
  EXPECT_EQ(Rules().RoleRatingsMarker, 145);
  // A second run finds the marker and writes nothing.
  players[0].StarterRating = 0;
  PlayerFileImage again = Open();
  const Bytes before = File();
  EXPECT_FALSE(CorrectRoleRatings(p, again));
  EXPECT_EQ(File(), before);
}

TEST_F(LeagueCorrections, CombinedLinesOfOldSeasonsAndTheParksOf2019) {
  p.directory->TeamTable[1].TeamSeasonYear = 1955;
  PlayerRecord& a = Add(1);
  BlockLine(a.SplitBattingLines, 1, kRealKind).AtBats = 100;
  BlockLine(a.SplitBattingLines, 2, kRealKind).AtBats = 250;
  Add(0).SplitBattingLines[0].AtBats = 40;  // no team: left alone
  PlayerRecord& moved = Add(5);
  moved.StatYear = 2019;
  moved.StatParkNumber = 1;
  moved.OriginalTeam = "sea";
  PlayerRecord& other = Add(5);
  other.StatYear = 2019;
  other.StatParkNumber = 1;
  other.OriginalTeam = "NYA";
  PlayerFileImage image = Open();
  EXPECT_TRUE(CorrectCombinedLines(p, image));
  EXPECT_EQ(OnFile(1).CombinedBattingLine.AtBats, 350);
  EXPECT_EQ(OnFile(2).CombinedBattingLine.AtBats, 0);
  EXPECT_EQ(Rules().CombinedLinesMarker, 123);
  EXPECT_TRUE(CorrectParks2019(p, image));
  EXPECT_EQ(OnFile(3).StatParkNumber, 803);
  EXPECT_EQ(OnFile(4).StatParkNumber, 1);
  EXPECT_EQ(Rules().LeagueRuleOptions[8], 99);
  EXPECT_FALSE(CorrectParks2019(p, image));
  // A season of 1960 or later keeps its combined lines.
  Rules().CombinedLinesMarker = 0;
  p.directory->TeamTable[1].TeamSeasonYear = 1960;
  EXPECT_FALSE(CorrectCombinedLines(p, image));
}

TEST_F(LeagueCorrections, DoublePlayEstimatesStopAtTheFirstRealCountAndRunAgainOnANewCount) {
  for (int k = 0; k < 1001; ++k) {
    PlayerRecord& r = Add(1);
    r.CombinedBattingLine.AtBats = 400;
    r.CombinedBattingLine.BaseHits = 100;
    r.BaseRunningRating = 5;
  }
  players[3].BattingExtrasByKind[0].GroundedIntoDoublePlays = 7;
  PlayerFileImage image = Open();
  const std::uint8_t estimate = EstimatedDoublePlays(players[0]);
  EXPECT_EQ(estimate, 9);  // .03 x 8 / 8 x 300
  EXPECT_TRUE(EstimateDoublePlays(p, image));
  for (int n : {1, 2, 3}) EXPECT_EQ(OnFile(n).BattingExtrasByKind[0].GroundedIntoDoublePlays, estimate);
  EXPECT_EQ(OnFile(4).BattingExtrasByKind[0].GroundedIntoDoublePlays, 7);
  EXPECT_EQ(OnFile(5).BattingExtrasByKind[0].GroundedIntoDoublePlays, 0);
  EXPECT_EQ(Rules().DoublePlayEstimateCount, 1001);
  EXPECT_FALSE(EstimateDoublePlays(p, image));  // the same count
  // One more record: the repair runs again, and stops at once at the first estimate.
  for (std::size_t k = 0; k < players.size(); ++k) players[k] = OnFile(static_cast<std::int64_t>(k + 1));
  Add(1);
  PlayerFileImage grown = Open();
  const Bytes before = File();
  EXPECT_TRUE(EstimateDoublePlays(p, grown));
  EXPECT_EQ(Rules().DoublePlayEstimateCount, 1002);
  EXPECT_EQ(File(), before);
  // Fewer than 1001 records: nothing to do.
  players.resize(1000);
  Rules().DoublePlayEstimateCount = 0;
  PlayerFileImage small = Open();
  EXPECT_FALSE(EstimateDoublePlays(p, small));
}

TEST_F(LeagueCorrections, DuplicateFreeAgentsLeaveThePoolOnce) {
  struct Spec {
    int team;
    const char* last;
    int atBats, games, outs;
    int teamAfter;
  } specs[] = {
      {99, "Twin", 0, 10, 90, 99},   // 1: a pitcher of the pool
      {99, "Twin", 0, 10, 90, 0},    // 2: his copy leaves the pool
      {99, "Twin", 0, 10, 91, 99},   // 3: other outs: another player
      {5, "Twin", 0, 10, 90, 5},     // 4: on a team: not in the pool
      {99, "Bat", 300, 0, 0, 99},    // 5: batters are not compared
      {99, "Bat", 300, 0, 0, 99},    // 6
  };
  for (const Spec& s : specs) {
    PlayerRecord& r = Add(s.team, s.last);
    r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(s.atBats);
    r.PitchingTotals[0].GamesPitched = static_cast<std::uint8_t>(s.games);
    r.PitchingTotals[0].OutsPitched = static_cast<std::int16_t>(s.outs);
  }
  PlayerFileImage image = Open();
  EXPECT_TRUE(RemoveDuplicateFreeAgents(p, image));
  for (std::size_t k = 0; k < std::size(specs); ++k)
    EXPECT_EQ(OnFile(static_cast<std::int64_t>(k + 1)).PlayerTeamNumber, specs[k].teamAfter) << k + 1;
  EXPECT_EQ(Rules().DuplicateScanCount, 7);
  const Bytes after = File();
  EXPECT_FALSE(RemoveDuplicateFreeAgents(p, image));
  EXPECT_EQ(File(), after);
}

TEST_F(LeagueCorrections, FreeAgentParksComeFromTheBusiestNamesake) {
  struct Spec {
    int team;
    const char* last;
    int atBats, park;
    int parkAfter;
  } specs[] = {
      {99, "Moved", 0, 0, 40},  // 1: the busiest namesake's park
      {3, "Moved", 200, 30, 30},
      {4, "Moved", 500, 40, 40},
      {7, "Moved", 500, 50, 50},  // as busy as the earlier one: the earlier counts
      {99, "Alone", 0, 12, 1},    // 5: no namesake: park 1
      {99, "Idle", 0, 12, 1},     // 6: a namesake without playing time counts as none
      {8, "Idle", 0, 60, 60},
  };
  for (const Spec& s : specs) {
    PlayerRecord& r = Add(s.team, s.last);
    r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(s.atBats);
    r.StatParkNumber = static_cast<std::int16_t>(s.park);
    r.Bats = 'l';
    r.Throws = 'R';
  }
  players[2].Bats = 'L';  // the key compares hands upper-cased
  PlayerFileImage image = Open();
  EXPECT_TRUE(CorrectFreeAgentParks(p, image));
  for (std::size_t k = 0; k < std::size(specs); ++k)
    EXPECT_EQ(OnFile(static_cast<std::int64_t>(k + 1)).StatParkNumber, specs[k].parkAfter) << k + 1;
  // Seasons after 2008 are left alone.
  p.directory->TeamTable[41].TeamSeasonYear = 2009;
  EXPECT_FALSE(CorrectFreeAgentParks(p, image));
}

TEST_F(LeagueCorrections, CombinedEntriesInMemoryAreNeverWritten) {
  PlayerRecord& arm = Add(1);
  arm.PitchingTotals[0].GamesPitched = 30;
  arm.PitchingTotals[0].GamesStarted = 30;
  PlayerFileImage image = Open();
  // A combined entry appended after the file's records.
  PlayerRecord combined = players[0];
  combined.PlayerTeamNumber = 701;
  p.working->LeaguePlayerTable.push_back(combined);
  p.working->LeaguePlayerCount = 2;
  EXPECT_TRUE(CorrectRoleRatings(p, image));
  EXPECT_EQ(File().size(), kPlayerRecordLength);
}

TEST_F(LeagueCorrections, OldFreeAgentsTakeTheFieldingOfTwoOrMoreNamesakes) {
  auto fielder = [&](int team, const std::string& last, int games, int putouts, int range) -> PlayerRecord& {
    PlayerRecord& r = Add(team, last);
    r.StatYear = 1990;
    r.BattingExtrasByKind[0].GamesPlayed = 150;
    FieldingLine& line = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 8))];
    line.GamesAtPosition = static_cast<std::uint8_t>(games);
    line.Putouts = static_cast<std::int16_t>(putouts);
    line.DoublePlaysTurned = 200;
    r.FieldingRange[7] = static_cast<std::uint8_t>(range);
    r.OutfieldArm = static_cast<std::uint8_t>(range);
    return r;
  };
  fielder(99, "Two", 0, 0, 1);      // 1: two namesakes
  fielder(3, "Two", 60, 150, 6);
  fielder(4, "Two", 20, 40, 2);
  fielder(99, "One", 0, 0, 3);      // 4: one namesake only
  fielder(5, "One", 100, 300, 8);
  fielder(6, "Two", 150, 30, 9).BattingExtrasByKind[0].GamesPlayed = 100;  // more games there than in all: skipped
  PlayerFileImage image = Open();
  PlayerExtraImage extras = OpenExtras();
  EXPECT_TRUE(MergeOldFreeAgentFielding(p, image, extras));
  const PlayerRecord merged = OnFile(1);
  const FieldingLine& line = merged.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 8))];
  EXPECT_EQ(line.GamesAtPosition, 80);
  EXPECT_EQ(line.Putouts, 190);
  EXPECT_EQ(line.DoublePlaysTurned, 255);  // capped
  EXPECT_EQ(merged.FieldingRange[7], 5);   // (6 x 60 + 2 x 20) / 80
  EXPECT_EQ(merged.OutfieldArm, 5);
  EXPECT_EQ(ExtraOnFile(1).FieldingMergeMarker, 199);
  EXPECT_EQ(OnFile(4).FieldingRange[7], 3);  // one namesake: left as it was
  EXPECT_EQ(Rules().FreeAgentFieldingCount, 6);
  const Bytes after = File();
  EXPECT_FALSE(MergeOldFreeAgentFielding(p, image, extras));
  EXPECT_EQ(File(), after);
}

TEST(RangeRating2018, TheFactorAgainstThePositionsNorm) {
  struct Case {
    int position;
    double chances, innings;
    int rating;
  } cases[] = {
      {6, 0.69 * 3.90 * 1000 / 9, 1000, 4}, {6, 0.75 * 3.90 * 1000 / 9, 1000, 5}, {8, 0.85 * 2.51 * 900 / 9, 900, 6},
      {8, 1.05 * 2.51 * 900 / 9, 900, 7},   {8, 1.2 * 2.51 * 900 / 9, 900, 0},    {3, 500, 900, 0},
      {7, 100, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(RangeRating2018(c.position, c.chances, c.innings), c.rating) << c.position;
}

TEST_F(LeagueCorrections, A2018RegularIsRaisedOnceToHisRangeAndOthersAreLeftAlone) {
  auto regular = [&](int range, int games) -> PlayerRecord& {
    PlayerRecord& r = Add(1);
    r.StatYear = 2018;
    r.BattingExtrasByKind[0].GamesPlayed = static_cast<std::int16_t>(games);
    FieldingLine& line = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 6))];
    line.GamesAtPosition = 140;
    line.Putouts = 200;
    line.Assists = 150;  // 350 x 9 / 1200 = 2.625: .67 of the norm
    r.RealInningsAtPosition[5] = 1200;
    r.FieldingRange.fill(static_cast<std::uint8_t>(range));
    return r;
  };
  regular(2, 150);  // 1: raised to 4 everywhere below it
  regular(5, 150);  // 2: already better
  regular(2, 90);   // 3: too few games
  PlayerFileImage image = Open();
  PlayerExtraImage extras = OpenExtras();
  EXPECT_TRUE(CorrectRange2018(p, image, extras));
  for (int pos = 0; pos < 9; ++pos) EXPECT_EQ(OnFile(1).FieldingRange[static_cast<std::size_t>(pos)], 4);
  EXPECT_EQ(OnFile(2).FieldingRange[5], 5);
  EXPECT_EQ(OnFile(3).FieldingRange[5], 2);
  EXPECT_EQ(ExtraOnFile(1).Range2018Marker, 99);
  EXPECT_EQ(ExtraOnFile(3).Range2018Marker, 0);
  // Marked once: a later preparation changes no byte.
  const Bytes after = File();
  PlayerExtraImage again = ReadPlayerExtraImage(p);
  EXPECT_FALSE(CorrectRange2018(p, image, again));
  EXPECT_EQ(File(), after);
}

TEST_F(LeagueCorrections, TheSalaryStepWithoutItsTableChangesNoByteAndStoresNoGuard) {
  p.directory->TeamTable[1].TeamSeasonYear = 2022;
  PlayerRecord& r = Add(1);
  r.StatYear = 2022;
  PlayerFileImage image = Open();
  PlayerExtraImage extras = OpenExtras();
  const Bytes players = File();
  const Bytes seconds = ReadWholeFile(p.LeagueFile(kPlayerExtraFileName));
  SetCorrectionTables(p, EmptyCorrectionTableSet());
  EXPECT_FALSE(SetSalaries2022(p, extras));
  EXPECT_EQ(File(), players);
  EXPECT_EQ(ReadWholeFile(p.LeagueFile(kPlayerExtraFileName)), seconds);
  LoadLeagueRules(p);
  EXPECT_EQ(Rules().Salaries2022Marker, 0);
}

// The 2020 re-rating: only players of 2020 without the mark change, each gets the mark,
// the league's count is stored, and a second preparation writes nothing.
TEST_F(LeagueCorrections, The2020StepReratesThatSeasonsPlayersOnceWithTheirMarks) {
  EraRecord& row = p.era->EraTable(1, 2020);
  row.EraHits = 260;
  row.EraDoubles = 45;
  row.EraTriples = 8;
  row.EraHomeRuns = 20;
  row.EraWalks = 85;
  row.EraStrikeouts = 150;
  row.EraSeasonGames = 162;
  auto hitter = [&](int year) {
    PlayerRecord& r = Add(1);
    r.StatYear = static_cast<std::int16_t>(year);
    r.StatLeague = 1;
    for (int split = 1; split <= 2; ++split) {
      StatLine& s = RealBatting(r, split);
      s.AtBats = 300;
      s.BaseHits = 100;
      s.HomeRuns = 25;
      s.Doubles = 20;
    }
    r.CombinedBattingLine = CombinedLine(r.SplitBattingLines, kRealKind);
    r.PowerRating = {1, 1};
  };
  hitter(2020);  // 1: re-rated
  hitter(2019);  // 2: another season, kept
  hitter(2020);  // 3: already marked, kept
  PlayerFileImage image = Open();
  OpenExtras();
  PlayerExtraImage extras = ReadPlayerExtraImage(p);
  p.working->LeaguePlayerExtraTable[3].Rating2020Marker = 111;
  extras.Write(3, p.working->LeaguePlayerExtraTable[3]);
  extras.Save();
  extras = ReadPlayerExtraImage(p);
  const PlayerRecord before2 = OnFile(2), before3 = OnFile(3);

  EXPECT_TRUE(RateSeason2020(p, image, extras));
  EXPECT_NE(OnFile(1).PowerRating, (std::array<std::uint8_t, 2>{1, 1}));
  EXPECT_EQ(EncodePlayerRecord(OnFile(2)), EncodePlayerRecord(before2));
  EXPECT_EQ(EncodePlayerRecord(OnFile(3)), EncodePlayerRecord(before3));
  EXPECT_EQ(ExtraOnFile(1).Rating2020Marker, 111);
  EXPECT_EQ(ExtraOnFile(2).Rating2020Marker, 0);
  LoadLeagueRules(p);
  EXPECT_EQ(Rules().Rating2020Count, 3);

  const Bytes after = File();
  const Bytes afterExtras = ReadWholeFile(p.LeagueFile(kPlayerExtraFileName));
  PlayerFileImage again = Open2();
  PlayerExtraImage againExtras = ReadPlayerExtraImage(p);
  EXPECT_FALSE(RateSeason2020(p, again, againExtras));
  EXPECT_EQ(File(), after);
  EXPECT_EQ(ReadWholeFile(p.LeagueFile(kPlayerExtraFileName)), afterExtras);
}

// The salary pass: once per league of 2022 or 2023, while the table has rows; only
// players of 2022 whose key is in the table change; the mark stops a second pass.
TEST_F(LeagueCorrections, TheSalaryPassSetsTheTablesSalariesOnceWithItsMark) {
  CorrectionTableSet set = EmptyCorrectionTableSet();
  ReadCorrectionTableText(set, "Corrections-Salaries-2022.txt",
                          "Key LastCommaFirst Arm, Abe | Key LastCommaFirst Arm, Abraham | Value 700000\n"
                          "Key LastCommaFirst Cole, Cal | Value 555000\n");
  SetCorrectionTables(p, std::move(set));
  p.directory->TeamTable[1].TeamSeasonYear = 2023;
  auto player = [&](const char* first, const char* last, int season) {
    PlayerRecord& r = Add(1, last);
    r.FirstName = first;
    r.StatYear = static_cast<std::int16_t>(season);
  };
  player("Dee", "Dunn", 2023);    // 1: the first record is of 2023; team 1's season sweeps the league
  player("Abe", "Arm", 2022);     // 2
  player("Cal", "Cole", 2022);    // 3: a salary already set is replaced
  player("Abraham", "Arm", 2022); // 4: the row's second key
  player("abe", "arm", 2022);     // 5: another letter case
  player("Cal", "Cole", 2021);    // 6: another season
  Open();
  PlayerExtraImage extras = OpenExtras();
  p.working->LeaguePlayerExtraTable[3].Salary = 100000;
  p.working->LeaguePlayerExtraTable[6].Salary = 90000;
  EXPECT_TRUE(SetSalaries2022(p, extras));
  const int expected[] = {0, 0, 700000, 555000, 700000, 0, 0};  // 6 kept his (in memory only)
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(ExtraOnFile(n).Salary, expected[n]) << n;
  LoadLeagueRules(p);
  EXPECT_EQ(Rules().Salaries2022Marker, 239);
  // The page prepared again: the mark stops the pass, a salary changed since stays.
  p.working->LeaguePlayerExtraTable[2].Salary = 1;
  EXPECT_FALSE(SetSalaries2022(p, extras));
  EXPECT_EQ(ExtraOnFile(2).Salary, 700000);
}

// The pitcher split pass: the records its tests pick are estimated and written back,
// every other record keeps its bytes, and a second pass writes nothing.
TEST_F(LeagueCorrections, ThePitcherSplitPassWritesBackOnlyTheRecordsItEstimated) {
  auto pitcher = [&](const char* last, int hits, int leftHits, int atBats, int runs, int earned) -> PlayerRecord& {
    PlayerRecord& r = Add(1, last);
    r.StatYear = 1990;
    r.Throws = 'R';
    r.PitchingTotals[0].GamesPitched = 20;
    r.PitchingTotals[0].OutsPitched = 300;
    r.PitchingTotals[0].BattersFaced = 450;
    r.PitchingTotals[0].PitcherRunsAllowed = static_cast<std::int16_t>(runs);
    r.PitchingTotals[0].EarnedRuns = static_cast<std::int16_t>(earned);
    r.CombinedPitchingLine.BaseHits = static_cast<std::int16_t>(hits);
    r.CombinedPitchingLine.AtBats = static_cast<std::int16_t>(atBats);
    r.CombinedPitchingLine.BasesOnBalls = 30;
    StatLine& left = BlockLine(r.SplitPitchingLines, 1, kRealKind);
    left.BaseHits = static_cast<std::int16_t>(leftHits);
    left.AtBats = static_cast<std::int16_t>(atBats);
    BlockLine(r.SplitPitchingLines, 2, kRealKind).BaseHits = static_cast<std::int16_t>(hits - leftHits);
    return r;
  };
  BlockLine(pitcher("NoSplitHits", 100, 0, 420, 40, 35).SplitPitchingLines, 2, kRealKind).BaseHits = 0;
  pitcher("NoEarned", 100, 30, 420, 40, 0);
  pitcher("ShortAtBats", 100, 30, 90, 40, 35);
  pitcher("Fine", 100, 30, 420, 40, 35);
  Add(1, "Batter").CombinedPitchingLine.BaseHits = 50;  // no games pitched
  PlayerFileImage image = Open();
  const Bytes before = File();
  EXPECT_TRUE(EstimateMissingPitcherSplits(p, image));
  const Bytes after = File();
  ASSERT_EQ(after.size(), before.size());
  auto same = [&](int record) {
    const auto at = static_cast<std::ptrdiff_t>((record - 1) * kPlayerRecordLength);
    return std::equal(before.begin() + at, before.begin() + at + kPlayerRecordLength, after.begin() + at);
  };
  for (int record : {1, 2, 3}) EXPECT_FALSE(same(record)) << record;
  for (int record : {4, 5}) EXPECT_TRUE(same(record)) << record;
  // As estimated: 420 at-bats against from 450 batters faced and 30 walks.
  EXPECT_EQ(OnFile(3).CombinedPitchingLine.AtBats, 420);
  EXPECT_EQ(OnFile(2).PitchingTotals[0].EarnedRuns, 38);
  EXPECT_GT(BlockLine(OnFile(1).SplitPitchingLines, 1, kRealKind).BaseHits, 0);
  // The second pass over the file as it now stands picks none of them again.
  PlayerFileImage again = Open2();
  EXPECT_FALSE(EstimateMissingPitcherSplits(p, again));
  EXPECT_EQ(File(), after);
}

}  // namespace
}  // namespace bb
