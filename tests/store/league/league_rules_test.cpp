/*
 * Exercises the league rules record at two levels: its byte layout, where typed slots of varying
 * length can shift the fields behind them, and the load that fills in era defaults, repairs values
 * and saves the result. Most load tests write team 1 with a season, seed the rules file if needed,
 * call LoadLeagueRules and then look at memory, disk or both. Markers saved in the record tell
 * which defaults are still due, so several tests load twice. A change made in memory must be saved
 * before the next load, which reads the file again.
 */
#include "store/league/league_rules.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "program/program.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "store/league/draft_log.h"
#include "program/era_state.h"
#include "store/layout_check.h"
#include "store/league/league_rules_steps.h"
#include "store/league/data_folders.h"
#include "records/player/player_record.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/team_record.h"
#include "program/working_set.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

void WriteTeam(Program& p, int team, int year, bool inUse = true) {
  TeamRecord t;
  t.TeamCity = "City" + std::to_string(team);
  t.TeamSeasonYear = static_cast<std::int16_t>(year);
  t.TeamInUse = inUse ? 1 : 0;
  WriteTeamRecord(p, team, t);
}

// Reads record 1 back from disk, so a check through this helper proves that a value was saved and
// not merely changed in the loaded rules.
LeagueRulesRecord StoredRules(Program& p) {
  Bytes buf;
  ReadRecord(p.LeagueFile(kLeagueRulesFileName), 1, kLeagueRulesRecordLength, buf);
  return DecodeLeagueRulesRecord(buf);
}

// The ranges are inclusive: 168 to 211 is 44 bytes and 594 to 753 is 160 bytes, the two runs of
// typed slots, which are not mapped as ordinary fields. Adding or moving a field changes the set.
TEST(LeagueRulesRecord, LayoutLeavesExactlyTheReservedBytesFree) {
  auto free = test::UnmappedOffsets(LeagueRulesRecordFieldSpans(), kLeagueRulesRecordLength);
  auto expected = test::Offsets({{40, 56}, {152, 152}, {168, 211}, {214, 221}, {422, 422}, {446, 447},
                                 {488, 529}, {585, 586}, {593, 593}, {594, 753}, {756, 838},
                                 {1055, 1057}, {1494, 1533}, {2017, 2040}, {2046, 2046}, {2048, 2048},
                                 {2057, 2057}, {3867, 3867}, {3893, 3893}, {3896, 3896}, {3902, 3919},
                                 {3941, 29999}});
  EXPECT_EQ(free, expected);
}

// Several arrays are checked at a late element, so that a wrong element size shows up as a wrong
// offset. DivisionNames[11], for example, lies at 1535 + 11 * 20 = 1755.
TEST(LeagueRulesRecord, FieldsSitAtTheirOffsets) {
  LeagueRulesRecord r;
  r.LeagueNames[1] = "National";
  r.LeagueRuleFlags[rule_flag::kAlternateRealityRatings] = 1;
  r.LeagueRuleOptions[rule_option::kUniversalDurability] = 4;
  r.LeagueRuleOptions[rule_option::kMinimumBattersFaced] = 3;
  r.PauseChoiceByTeam[240] = 255;
  r.DivisionNames[11] = "East";
  r.FavouriteTeams[239] = 1;
  r.UsageExemptWhip = 1.25;
  r.FreeAgentPoolMarker = 153;
  r.FreeAgentParksMarker = 99;
  r.DoublePlayEstimateCount = 0x01020304;
  r.FreeAgentFieldingCount = 1500;
  r.SalaryValueMinimum = 35;
  r.LeagueSeasonYear = 2024;
  r.RuleScheduleFileName = "A.SKD";
  r.InningsPerGame = 7;
  r.SacFlyRule = 1;
  r.MaximumInactivationsRule = 4;
  r.RulesFirstOpenMark = 123;
  r.UserCreatedLeagueMark = 9;
  r.PlayoffResultOption = 1;
  Bytes b = EncodeLeagueRulesRecord(r);
  ASSERT_EQ(b.size(), kLeagueRulesRecordLength);
  EXPECT_EQ(GetText(b, 20, 8), "National");
  EXPECT_EQ(b[569], 1);
  EXPECT_EQ(b[1249], 4);
  EXPECT_EQ(b[1069], 3);
  EXPECT_EQ(b[1493], 255);
  EXPECT_EQ(GetText(b, 1535 + 220, 4), "East");
  EXPECT_EQ(b[2016], 1);
  EXPECT_DOUBLE_EQ(GetF64(b, 3879), 1.25);
  EXPECT_EQ(b[3920], 153);
  EXPECT_EQ(b[3924], 99);
  EXPECT_EQ(GetI32(b, 3925), 0x01020304);
  EXPECT_EQ(GetI32(b, 3937), 1500);
  EXPECT_EQ(GetI32(b, 3898), 35);
  EXPECT_EQ(GetI16(b, 583), 2024);
  EXPECT_EQ(GetText(b, 388, 5), "A.SKD");
  EXPECT_EQ(b[165], 7);
  EXPECT_EQ(b[382], 1);
  EXPECT_EQ(b[425], 4);
  EXPECT_EQ(b[995], 123);
  EXPECT_EQ(b[996], 9);
  EXPECT_EQ(b[997], 1);
  for (std::size_t i = 168; i < 212; ++i) ASSERT_EQ(b[i], 0) << i;  // empty slots: zero type codes
}

TEST(LeagueRulesRecord, RoundTripKeepsEveryByte) {
  // Arbitrary bytes may put any type code into the slots and so move the later fields, yet
  // encoding must still give the input back.
  Bytes arbitrary = test::ArbitraryBytes(kLeagueRulesRecordLength, 11);
  EXPECT_EQ(EncodeLeagueRulesRecord(DecodeLeagueRulesRecord(arbitrary)), arbitrary);
  Bytes tidy = test::ArbitraryBytes(kLeagueRulesRecordLength, 12);
  // With both slot runs zeroed, the slots take their two-byte empty form, so no field shifts and
  // the raw copy must equal the input.
  std::fill(tidy.begin() + 168, tidy.begin() + 212, 0);
  std::fill(tidy.begin() + 594, tidy.begin() + 754, 0);
  LeagueRulesRecord r = DecodeLeagueRulesRecord(tidy);
  EXPECT_EQ(r.raw, tidy);
  EXPECT_EQ(EncodeLeagueRulesRecord(r), tidy);
}

TEST(LeagueRulesRecord, FilledTypedSlotsShiftTheLaterFields) {
  // An older file: slot 1 holds a 16-bit value (2 extra bytes), slot 31 of the
  // second run a 3-character text (5 extra bytes).
  LeagueRulesRecord plain;
  // The two flags sit just behind the slot runs, at 212 and 755, and the salary minimum lies far
  // behind both. They show a shift of 2 bytes after the first run and of 2 + 5 = 7 after the
  // second.
  plain.UseDhLeague1 = 1;
  plain.NoPitchIbb = 1;
  plain.SalaryValueMinimum = 77;
  Bytes canonical = EncodeLeagueRulesRecord(plain);
  Bytes stored(canonical.begin(), canonical.begin() + 168);
  Bytes slotsA(44, 0);
  slotsA.insert(slotsA.begin() + 2, {0x34, 0x12});
  slotsA[0] = 2;
  stored.insert(stored.end(), slotsA.begin(), slotsA.end());
  stored.insert(stored.end(), canonical.begin() + 212, canonical.begin() + 594);
  Bytes slotsB(160, 0);
  // An empty slot takes two bytes, so slot 31 starts at 30 * 2 = 60. Code 8 is followed by a
  // two-byte length of 3 and then the characters, which makes the run 165 bytes long.
  slotsB[60] = 8;
  slotsB.insert(slotsB.begin() + 62, {3, 0, 'a', 'b', 'c'});
  stored.insert(stored.end(), slotsB.begin(), slotsB.end());
  stored.insert(stored.end(), canonical.begin() + 754, canonical.end());
  // The insertions made the record 7 bytes too long. Cutting it back drops only bytes of the
  // unmapped tail after offset 3940, so no field is lost.
  stored.resize(kLeagueRulesRecordLength);
  ASSERT_EQ(stored[212 + 2], 1);
  ASSERT_EQ(stored[755 + 7], 1);

  LeagueRulesRecord r = DecodeLeagueRulesRecord(stored);
  EXPECT_EQ(r.UseDhLeague1, 1);
  EXPECT_EQ(r.NoPitchIbb, 1);
  EXPECT_EQ(r.SalaryValueMinimum, 77);
  EXPECT_EQ(r.TypedSlotsAfter168.size(), 46u);
  EXPECT_EQ(r.TypedSlotsAfter594.size(), 165u);
  EXPECT_EQ(EncodeLeagueRulesRecord(r), stored);
}

// A slot is a two-byte type code plus its value: code 2 takes 2 more bytes, 3 takes 4, 5 takes 8,
// 17 takes 1, and 8 takes a two-byte length and that many characters. An unknown code such as 99
// counts as a bare code. The result is 0 when the value runs past the end, as when a text claims 9
// characters and one is left.
TEST(LeagueRulesRecord, TypedSlotLengths) {
  struct Case { Bytes bytes; std::size_t length; };
  const Case cases[] = {
      {{0, 0}, 2}, {{2, 0, 1, 0}, 4}, {{3, 0, 1, 2, 3, 4}, 6}, {{5, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 10},
      {{17, 0, 9}, 3}, {{8, 0, 2, 0, 'x', 'y'}, 6}, {{8, 0, 9, 0, 'x'}, 0}, {{99, 0}, 2}, {{2, 0}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(TypedSlotLength(c.bytes, 0, c.bytes.size()), c.length);
}

TEST(LeagueRulesRecord, ScheduleNameMustBeABareSkdFile) {
  const std::pair<std::string, std::string> cases[] = {
      {"MY2024.SKD                    ", "MY2024.SKD"},
      {"  season.skd", "season.skd"},
      {"Schedule.txt", "SKED.SKD"},
      {"SKD", "SKED.SKD"},
      {"..\\other.SKD", "SKED.SKD"},
      {"sub/other.SKD", "SKED.SKD"},
      {"C:other.SKD", "SKED.SKD"},
      {"", "SKED.SKD"},
  };
  for (const auto& [rule, name] : cases) EXPECT_EQ(ScheduleFileFromRule(rule), name) << rule;
}

TEST(LoadLeagueRules, MissingRulesOfA2024LeagueGetThatErasDefaults) {
  test::TestProgram t;
  WriteTeam(t.p(), 1, 2024);
  WriteTeam(t.p(), 30, 2024);
  LoadLeagueRules(t.p());

  const LeagueRulesRecord& r = t.p().rules->LeagueRules;
  // The roster rules hold the player count less 14: 26 players give 12 and 28 give 14.
  EXPECT_EQ(r.ActiveRosterLimitRule, 12);     // 26 players
  EXPECT_EQ(r.SeptemberRosterLimitRule, 14);  // 28 players
  EXPECT_EQ(r.DoubleheaderExtraPlayers, 2);
  EXPECT_EQ(r.PlayoffRosterLimitRule, 11);
  EXPECT_EQ(r.LeagueRuleOptions[rule_option::kOpeningDayPitcherLimit], 13);
  EXPECT_EQ(r.LeagueRuleOptions[rule_option::kMidSeasonPitcherLimit], 13);
  EXPECT_EQ(r.LeagueRuleOptions[rule_option::kSeptemberPitcherLimit], 14);
  EXPECT_EQ(r.LeagueRuleOptions[rule_option::kPlayoffPitcherLimit], 13);
  EXPECT_EQ(r.BatterPitcherClocks, 1);
  EXPECT_EQ(r.MaximumPickoffAttemptsList, 2);
  EXPECT_EQ(r.LeagueRuleOptions[rule_option::kMinimumBattersFaced], 3);
  EXPECT_EQ(r.LeagueRuleOptions[rule_option::kMoundTrips], 5);
  EXPECT_EQ(r.AllowReplayReviews, 1);
  EXPECT_EQ(r.BoothReviewsFromInning, 8);
  EXPECT_EQ(r.CrewChiefReviews, 1);
  EXPECT_EQ(r.NoPitchIbb, 1);
  EXPECT_EQ(r.PulledPitcherAsDh, 1);
  EXPECT_EQ(r.BullpenScreensAnalysis, 1);  // the quick windows show the matchup chances
  EXPECT_EQ(r.LeagueSeasonYear, 2024);
  EXPECT_EQ(t.p().calendar->LeagueSeasonYear, 2024);
  EXPECT_EQ(Trim(r.DivisionNames[0]), "Division");
  EXPECT_EQ(Trim(r.DivisionNames[11]), "Division");
  EXPECT_EQ(Trim(r.LeagueLogoFile), "LeagueLogo.jpg");
  EXPECT_EQ(Trim(r.LeagueZipName), "LeagueZip");
  EXPECT_EQ(r.SalaryValueMinimum, 35);
  EXPECT_DOUBLE_EQ(r.UsageExemptWhip, 999.0);
  EXPECT_EQ(r.PauseChoiceByTeam[1], 255);
  EXPECT_EQ(r.PauseHittingStreakList, 20);
  EXPECT_EQ(r.PauseFlags[23], 1);
  EXPECT_EQ(r.PauseFlags[24], 0);
  EXPECT_EQ(r.FurtherPauseFlags[9], 1);
  EXPECT_EQ(r.FavouriteTeams[239], 1);
  EXPECT_EQ(r.RulesWindowFlags[4], 1);
  EXPECT_EQ(t.p().calendar->ScheduleFileName, "SKED.SKD");
  EXPECT_DOUBLE_EQ(t.p().rules->PlayerPhotoAspect, 1.5);

  // The rules and the upgraded draft log were written.
  EXPECT_EQ(FileLength(t.p().LeagueFile(kLeagueRulesFileName)), kLeagueRulesRecordLength);
  EXPECT_EQ(FileLength(t.p().LeagueFile(kDraftLogFileName)), 2 * kDraftLogRecordLength);
  EXPECT_EQ(StoredRules(t.p()).ActiveRosterLimitRule, 12);
  EXPECT_EQ(t.p().rules->DraftLog.State.DraftLayoutMarker, 199);
}

TEST(LoadLeagueRules, SecondLoadChangesNothing) {
  test::TestProgram t;
  WriteTeam(t.p(), 1, 1987);
  LoadLeagueRules(t.p());
  // The first load fills in defaults and marks them as done. If a marker were not saved, the
  // second load could apply its group again, and comparing whole files catches a change in any
  // byte.
  Bytes first = ReadWholeFile(t.p().LeagueFile(kLeagueRulesFileName));
  LoadLeagueRules(t.p());
  EXPECT_EQ(ReadWholeFile(t.p().LeagueFile(kLeagueRulesFileName)), first);
}

struct EraCase {
  int year;
  const char* league1;
  const char* league2;
  const char* shown1;  // league names after the load
  const char* shown2;
  int moundTrips;
  int allowReviews;
  int crewChief;
  int oneDivision;
  int doubleheaderExtra;
  int noPitchIbb;
};

// The rows show how defaults change with the season: AL and NL trade places for 1958 and 1975 but
// not for 1985, mound trips are 0 in 2010, 6 in 2017 and 5 in 2023, and only the 1890 league shows
// its standings as one division.
TEST(LoadLeagueRules, EraDependentDefaultsByTeamOneSeason) {
  const EraCase cases[] = {
      {1890, "NL", "AA", "NL", "AA", 0, 0, 0, 1, 0, 0},
      {1958, "AL", "NL", "NL", "AL", 0, 0, 0, 0, 0, 0},
      {1975, "AL", "NL", "NL", "AL", 0, 0, 0, 0, 0, 0},
      {1985, "AL", "NL", "AL", "NL", 0, 0, 0, 0, 0, 0},
      {2010, "AL", "NL", "AL", "NL", 0, 1, 0, 0, 0, 0},
      {2017, "AL", "NL", "AL", "NL", 6, 1, 1, 0, 1, 1},
      {2023, "AL", "NL", "AL", "NL", 5, 1, 1, 0, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    test::TestProgram t;
    WriteTeam(t.p(), 1, c.year);
    // Apart from the names the record is blank, so nothing is marked as done and the era defaults
    // still apply.
    LeagueRulesRecord seed;
    seed.LeagueNames = {c.league1, c.league2};
    WriteRecord(t.p().LeagueFile(kLeagueRulesFileName), 1, kLeagueRulesRecordLength, EncodeLeagueRulesRecord(seed));
    LoadLeagueRules(t.p());
    const LeagueRulesRecord& r = t.p().rules->LeagueRules;
    EXPECT_EQ(Trim(r.LeagueNames[0]), c.shown1);
    EXPECT_EQ(Trim(r.LeagueNames[1]), c.shown2);
    EXPECT_EQ(r.LeagueRuleOptions[rule_option::kMoundTrips], c.moundTrips);
    EXPECT_EQ(r.AllowReplayReviews, c.allowReviews);
    EXPECT_EQ(r.CrewChiefReviews, c.crewChief);
    EXPECT_EQ(r.StandingsAsOneDivision, c.oneDivision);
    EXPECT_EQ(r.DoubleheaderExtraPlayers, c.doubleheaderExtra);
    EXPECT_EQ(r.NoPitchIbb, c.noPitchIbb);
    EXPECT_EQ(r.ActiveRosterLimitRule, c.year > 2019 ? 12 : 11);
  }
}

// The seed function changes a copy of an upgraded record, and holds states what must be true after
// the load. The lambdas capture nothing, so they convert to plain function pointers.
struct RepairCase {
  const char* name;
  void (*seed)(LeagueRulesRecord&);
  bool (*holds)(const LeagueRulesRecord&);
};

// A record whose every group has already run, so only the repairs act.
LeagueRulesRecord UpgradedRules() {
  // A real load of a 2001 league sets the markers, so they need not be listed here. The caller
  // gets a copy, which outlives the program that ends with this function.
  test::TestProgram t;
  WriteTeam(t.p(), 1, 2001);
  LoadLeagueRules(t.p());
  return t.p().rules->LeagueRules;
}

TEST(LoadLeagueRules, RepairsOfAnUpgradedRecord) {
  // Two rows expect no repair: a roster limit of 15 is a choice to keep, and an unusable schedule
  // name stays in the record. In the usage row, the 9 at entry 5 raises entries 6 to 39, but the
  // run ends there and entry 40 stays 0. In the same way, the 2 at 301 + 38 carries into 301 + 39.
  const RepairCase cases[] = {
      {"user's roster limit is kept", [](LeagueRulesRecord& r) { r.ActiveRosterLimitRule = 15; },
       [](const LeagueRulesRecord& r) { return r.ActiveRosterLimitRule == 15; }},
      {"bullpen rule out of range", [](LeagueRulesRecord& r) { r.BullpenWarmUpRule = 5; },
       [](const LeagueRulesRecord& r) { return r.BullpenWarmUpRule == 0; }},
      {"computer GM out of range", [](LeagueRulesRecord& r) { r.ComputerGmRosterChanges = 7; },
       [](const LeagueRulesRecord& r) { return r.ComputerGmRosterChanges == 1; }},
      {"clock list out of range", [](LeagueRulesRecord& r) { r.BatterPitcherClockList = 6; },
       [](const LeagueRulesRecord& r) { return r.BatterPitcherClockList == 0; }},
      {"strategy inning out of range", [](LeagueRulesRecord& r) { r.ComputerStrategyInning = 3; },
       [](const LeagueRulesRecord& r) { return r.ComputerStrategyInning == 9; }},
      {"alternate reality above 1", [](LeagueRulesRecord& r) { r.LeagueRuleFlags[rule_flag::kAlternateRealityRatings] = 2; },
       [](const LeagueRulesRecord& r) { return r.LeagueRuleFlags[rule_flag::kAlternateRealityRatings] == 0; }},
      {"scheduled games choice 3", [](LeagueRulesRecord& r) { r.ScheduledGamesChoice = 3; },
       [](const LeagueRulesRecord& r) { return r.ScheduledGamesChoice == 1; }},
      {"daily lineups clear suspensions", [](LeagueRulesRecord& r) { r.UseDailyLineups = 1; r.Suspensions = 1; },
       [](const LeagueRulesRecord& r) { return r.Suspensions == 0; }},
      {"blank division name", [](LeagueRulesRecord& r) { r.DivisionNames[3] = "   "; r.DivisionNames[4] = "  West"; },
       [](const LeagueRulesRecord& r) { return Trim(r.DivisionNames[3]) == "Division" && r.DivisionNames[4].rfind("West", 0) == 0; }},
      {"usage table made non-decreasing",
       [](LeagueRulesRecord& r) { r.BattingUsageLevels[5] = 9; r.BattingUsageLevels[6] = 4; r.StartsUsageLevels[301 + 39] = 0; r.StartsUsageLevels[301 + 38] = 2; },
       [](const LeagueRulesRecord& r) { return r.BattingUsageLevels[6] == 9 && r.BattingUsageLevels[39] == 9 && r.StartsUsageLevels[301 + 39] == 2 && r.BattingUsageLevels[40] == 0; }},
      {"unknown schedule name", [](LeagueRulesRecord& r) { r.RuleScheduleFileName = "x.csv"; },
       [](const LeagueRulesRecord& r) { return Trim(r.RuleScheduleFileName) == "x.csv"; }},
  };
  const LeagueRulesRecord base = UpgradedRules();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    WriteTeam(t.p(), 1, 2001);
    LeagueRulesRecord seeded = base;
    c.seed(seeded);
    WriteRecord(t.p().LeagueFile(kLeagueRulesFileName), 1, kLeagueRulesRecordLength, EncodeLeagueRulesRecord(seeded));
    LoadLeagueRules(t.p());
    EXPECT_TRUE(c.holds(t.p().rules->LeagueRules));
    // The repaired value must also be on disk, or the next load would find the bad one again.
    EXPECT_TRUE(c.holds(StoredRules(t.p())));
  }
}

TEST(LoadLeagueRules, UsageTablesAreClearedOnceAndFlagTheReliefWindow) {
  test::TestProgram t;
  WriteTeam(t.p(), 1, 2001);
  LeagueRulesRecord seed;
  seed.PitchingUsageLevels[10] = 4;   // an unmarked record: its first 40 entries are cleared
  seed.PitchingUsageLevels[100] = 6;  // beyond entry 39: kept
  WriteRecord(t.p().LeagueFile(kLeagueRulesFileName), 1, kLeagueRulesRecordLength, EncodeLeagueRulesRecord(seed));
  LoadLeagueRules(t.p());
  const auto& r = t.p().rules->LeagueRules;
  EXPECT_EQ(r.PitchingUsageLevels[10], 0);
  EXPECT_EQ(r.PitchingUsageLevels[100], 6);
  EXPECT_TRUE(t.p().rules->PitchingUsageLevelsSet);  // seen before the clearing, as read
  LoadLeagueRules(t.p());
  // The second load reads the cleared entries, so the flag drops. Entry 100 still holds 6, which
  // shows that the flag does not depend on it.
  EXPECT_FALSE(t.p().rules->PitchingUsageLevelsSet);
}

TEST(LoadLeagueRules, ProjectionLeagueTurnsDailyLineupsOffOncePerSeason) {
  test::TestProgram t;
  // The folder is changed before any file is written, because the league files are looked up in
  // the active folder. Its name is what makes this a projection league.
  t.p().folders.ActiveLeagueFolder = t.league().parent_path() / "Spring-projection";
  fs::create_directories(t.p().folders.ActiveLeagueFolder);
  WriteTeam(t.p(), 1, 2024);
  LeagueRulesRecord seed;
  seed.UseDailyLineups = 1;
  WriteRecord(t.p().LeagueFile(kLeagueRulesFileName), 1, kLeagueRulesRecordLength, EncodeLeagueRulesRecord(seed));
  LoadLeagueRules(t.p());
  EXPECT_EQ(t.p().rules->LeagueRules.UseDailyLineups, 0);
  EXPECT_EQ(t.p().rules->LeagueRules.ProjectionCheckYear, 2024);

  // ProjectionCheckYear now equals the league's season, so the step counts as done and lineups
  // turned on again are kept.
  t.p().rules->LeagueRules.UseDailyLineups = 1;
  SaveLeagueRules(t.p());
  LoadLeagueRules(t.p());
  EXPECT_EQ(t.p().rules->LeagueRules.UseDailyLineups, 1);
  EXPECT_EQ(t.p().rules->LeagueRules.NoPitchIbb, 1);
}

TEST(LoadLeagueRules, InternetClientNeitherReadsNorWrites) {
  test::TestProgram t;
  t.p().session.InternetClientFlag = "Y";
  // The value 3 is not a default these tests expect for any season, so finding it afterwards shows
  // that the load left the rules in memory alone too.
  t.p().rules->LeagueRules.ActiveRosterLimitRule = 3;
  LoadLeagueRules(t.p());
  SaveLeagueRules(t.p());
  EXPECT_FALSE(FileExists(t.p().LeagueFile(kLeagueRulesFileName)));
  EXPECT_FALSE(FileExists(t.p().LeagueFile(kDraftLogFileName)));
  EXPECT_EQ(t.p().rules->LeagueRules.ActiveRosterLimitRule, 3);
}

TEST(LoadLeagueRules, UnusableLeagueFolderFallsBackToTheStarterFolder) {
  test::TestProgram t;
  // A plain file stands where a parent folder is needed, so neither the league folder nor a rules
  // file can be created under it.
  fs::path blocker = t.league() / "blocker";
  WriteWholeFile(blocker, Bytes{1});
  t.p().folders.ActiveLeagueFolder = blocker / "League";  // below a file: nothing can be written
  LoadLeagueRules(t.p());
  const fs::path starter = StarterLeagueFolder(t.p());
  EXPECT_TRUE(fs::equivalent(t.p().folders.ActiveLeagueFolder, starter));
  EXPECT_TRUE(FileExists(starter / kLeagueRulesFileName));
  // The Seasons folder, which holds the leagues, gets no league file of its own.
  EXPECT_FALSE(FileExists(t.p().DataRoot() / "Seasons" / kLeagueRulesFileName));
  ASSERT_FALSE(t.p().settings->RecentLeagueFolders.empty());
  EXPECT_TRUE(fs::equivalent(t.p().settings->RecentLeagueFolders[0], starter));
}

TEST(LoadLeagueRules, UnreadableRulesAreReportedOnceAndTheLeagueStays) {
  test::TestProgram t;
  const fs::path league = t.league();
  // A directory with the file's name exists but cannot be read as a record. Unlike an unusable
  // league folder, this must not switch leagues: the active folder and the recent list stay as
  // they were.
  fs::create_directory(league / kLeagueRulesFileName);  // there, but no file to read
  auto& recent = t.p().settings->RecentLeagueFolders;
  recent = {league.string(), (t.root() / "Other").string()};
  const auto recentBefore = recent;
  t.prompts().ExpectMessage("cannot be used");
  LoadLeagueRules(t.p());
  LoadLeagueRules(t.p());  // the same failure is not told twice
  EXPECT_TRUE(t.prompts().Failures().empty()) << ::testing::PrintToString(t.prompts().Failures());
  ASSERT_EQ(t.prompts().Shown().size(), 1u);
  EXPECT_NE(t.prompts().Shown()[0].find(kLeagueRulesFileName), std::string::npos);
  EXPECT_EQ(t.p().folders.ActiveLeagueFolder, league);
  EXPECT_EQ(recent, recentBefore);
  EXPECT_FALSE(FileExists(t.p().DataRoot() / "Seasons" / kLeagueRulesFileName));
}

struct RatingCase {
  const char* name;
  int players;
  int badPlayer;  // record number with a steal-jump rating of 99, 0 = none
  int badTeam;
  bool regenerate;
};

// A step of three from record 1 checks 1, 4, 7 and 10 out of 12, so a bad rating on 4 is found and
// one on 5 is missed. Free agents, here on team 99, do not count. An empty file asks for nothing,
// while five players ask for regeneration even with good ratings.
TEST(LoadLeagueRules, RatingsCheckSamplesEveryThirdPlayerOfTheLeague) {
  const RatingCase cases[] = {
      {"no players", 0, 0, 1, false},
      {"a handful of players", 5, 0, 1, true},
      {"good ratings", 12, 0, 1, false},
      {"bad rating on a sampled player", 12, 4, 3, true},
      {"bad rating off the sample", 12, 5, 3, false},
      {"bad rating of a free agent", 12, 4, 99, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    auto file = dir.path() / "ZTPLAYER";
    for (int n = 1; n <= c.players; ++n) {
      PlayerRecord r;
      r.LastName = "P" + std::to_string(n);
      r.PlayerRecordNumber = static_cast<std::int16_t>(n);
      r.PlayerTeamNumber = static_cast<std::int16_t>(n == c.badPlayer ? c.badTeam : 1);
      r.StealJumpRating = static_cast<std::uint8_t>(n == c.badPlayer ? 99 : 105);
      // The other coded ratings get 104, so steal-jump is the one rating that can look bad: 99
      // lies below the neutral 100, while 105 does not.
      r.GroundBallTendency = r.BuntSacRating = r.BuntHitRating = r.PitcherType = 104;
      WritePlayerRecordTo(file, r);
    }
    EXPECT_EQ(RatingsNeedRegeneration(file), c.regenerate);
  }
}

TEST(LoadLeagueRules, SettingsFollowTheLeaguesEncyclopedia) {
  test::TestProgram t;
  WriteTeam(t.p(), 1, 2001);
  auto league = t.p().folders.ActiveLeagueFolder;
  LoadLeagueRules(t.p());  // first load: the league takes the settings' encyclopedia
  EXPECT_EQ(t.p().folders.ActiveLeagueFolder, league);
  EXPECT_EQ(t.p().rules->LeagueRules.EncyclopediaMarker, 199);
  EXPECT_EQ(t.p().rules->LeagueRules.LeagueEncyclopediaNumber,
            t.p().settings->record.Get(setting::CurrentEncyclopedia));

  // EncyclopediaMarker is set by now, which reverses the direction: the 7 in the saved rules must
  // replace the settings' number instead of being replaced by it.
  t.p().rules->LeagueRules.LeagueEncyclopediaNumber = 7;
  SaveLeagueRules(t.p());
  LoadLeagueRules(t.p());  // later loads: the settings take the league's
  EXPECT_EQ(t.p().settings->record.Get(setting::CurrentEncyclopedia), 7);
  EXPECT_EQ(t.p().rules->LeagueRules.LeagueEncyclopediaNumber, 7);
}

TEST(LoadLeagueRules, PrivatePhotoFolderIsTheLeaguesOwn) {
  test::TestProgram t;
  WriteTeam(t.p(), 1, 2001);
  LoadLeagueRules(t.p());
  // The shared folder is noted while the flag is still off. The flag must then be saved, because
  // the next load takes the rules from the file.
  auto shared = t.p().settings->PlayerPhotoFolder;
  t.p().rules->LeagueRules.LeagueRuleFlags[rule_flag::kPrivatePhotoFolder] = 1;
  SaveLeagueRules(t.p());
  LoadLeagueRules(t.p());
  auto own = t.p().settings->PlayerPhotoFolder;
  EXPECT_NE(own, shared);
  EXPECT_NE(own.string().find("TestLeague"), std::string::npos);
  // The load has to create this folder, since nothing in the test does.
  EXPECT_TRUE(FolderExists(own));
}

TEST(LoadLeagueRules, SeasonLengthComesFromTheEraTableWhenUnset) {
  test::TestProgram t;
  WriteTeam(t.p(), 1, 2024);
  // This must be in place before the load, which copies the 162 games into a season length that is
  // not set.
  t.p().era->EraTable(1, 2024).EraSeasonGames = 162;
  LoadLeagueRules(t.p());
  EXPECT_EQ(t.p().rules->LeagueRules.SeasonLength, 162);
  t.p().rules->LeagueRules.SeasonLength = 60;  // a length the league chose stays
  SaveLeagueRules(t.p());
  LoadLeagueRules(t.p());
  EXPECT_EQ(t.p().rules->LeagueRules.SeasonLength, 60);
}

TEST(LoadLeagueRules, RatingsStepRatesEveryPlayerAndWritesOnlyWhatChanged) {
  test::TestProgram t;
  WriteTeam(t.p(), 1, 2001);
  // These players have no statistics and no ratings yet. Five are few enough to be rated again on
  // the second load, as the handful case of the sampling test shows.
  for (int n = 1; n <= 5; ++n) {
    PlayerRecord r;
    r.LastName = "P" + std::to_string(n);
    r.PlayerRecordNumber = static_cast<std::int16_t>(n);
    r.PlayerTeamNumber = 1;
    WritePlayerRecord(t.p(), r);
  }
  LoadLeagueRules(t.p());
  // Five players make six entries because the table is indexed by record number and entry 0
  // belongs to no player.
  ASSERT_EQ(t.p().working->LeaguePlayerTable.size(), 6u);
  EXPECT_EQ(Trim(t.p().working->LeaguePlayerTable[5].LastName), "P5");
  // Players without statistics get the coded ratings' neutral values, in the file too.
  for (int n = 1; n <= 5; ++n) {
    PlayerRecord r = ReadPlayerRecord(t.p(), n);
    EXPECT_EQ(r.BuntSacRating, 100) << n;
    EXPECT_EQ(r.BuntHitRating, 100) << n;
    EXPECT_EQ(r.StealJumpRating, 100) << n;
    EXPECT_EQ(r.GroundBallTendency, 100) << n;
    EXPECT_EQ(r.PitcherType, 100) << n;
  }
  // A second load rates them the same: the file is not written again.
  Bytes before = ReadWholeFile(t.p().LeagueFile(kPlayerFileName));
  // Equal bytes would also result from writing the same content again, so the file time is
  // compared as well.
  auto stamp = std::filesystem::last_write_time(t.p().LeagueFile(kPlayerFileName));
  LoadLeagueRules(t.p());
  EXPECT_EQ(ReadWholeFile(t.p().LeagueFile(kPlayerFileName)), before);
  EXPECT_EQ(std::filesystem::last_write_time(t.p().LeagueFile(kPlayerFileName)), stamp);
}

TEST(SaveLeagueRules, DailyLineupsClearSuspensionsOnSave) {
  test::TestProgram t;
  // The save applies this rule itself, with no load before it: daily lineups win over suspensions,
  // so only the suspensions flag is cleared on its way to the file.
  t.p().rules->LeagueRules.UseDailyLineups = 1;
  t.p().rules->LeagueRules.Suspensions = 1;
  SaveLeagueRules(t.p());
  EXPECT_EQ(StoredRules(t.p()).Suspensions, 0);
  EXPECT_EQ(StoredRules(t.p()).UseDailyLineups, 1);
}

}  // namespace
}  // namespace bb
