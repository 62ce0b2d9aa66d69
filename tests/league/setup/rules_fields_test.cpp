/*
 * Checks the rules code that sits beneath the window, with no window opened: controls are
 * addressed by name and position, and the result is read from a LeagueRulesRecord. Most tests that
 * need a program build their own TestProgram, change rules in memory through Rules, and use OnDisk
 * to see what reached the league's file. The gap between those two views matters throughout,
 * because choosing a value changes memory while a page change, a quick setup or Save writes the
 * record. Tests of pure table, text and list functions work on a local record instead. Prompts are
 * queued before the call that raises them, and the failure list is checked afterwards.
 */
#include "league/setup/rules_fields.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "league/setup/rules_gm.h"
#include "league/setup/rules_presets.h"
#include "league/setup/rules_steps.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "store/league/league_records.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// Hands out a reference to the live record, so an assignment through it changes memory and leaves
// the file alone until something stores the record.
LeagueRulesRecord& Rules(Program& p) { return p.rules->LeagueRules; }

// The rules record as the file holds it now.
LeagueRulesRecord OnDisk(Program& p) {
  // The read goes to the file and never to p.rules. A test can therefore tell a value that was
  // stored from one that is only held in memory.
  Bytes buf;
  ReadRecord(p.LeagueFile(kLeagueRulesFileName), 1, kLeagueRulesRecordLength, buf, ShortRecord::Clear);
  return DecodeLeagueRulesRecord(buf);
}

// A league whose only team in use is team 1 of `year`, rules loaded afresh.
void FreshLeagueOfYear(Program& p, int year) {
  // The team has to be on file before the rules are loaded, because the defaults of a fresh league
  // depend on its season year. RulesDefaults gets different pickoff, clock and roster values from
  // this one argument.
  TeamRecord t;
  t.TeamCity = "Riverton";
  t.TeamInUse = 1;
  t.TeamSeasonYear = static_cast<std::int16_t>(year);
  WriteTeamRecord(p, 1, t);
  LoadLeagueRules(p);
}

// ---- presets ----

struct PresetRow {
  // One quick setup button and the values it must leave behind. The numbers are ints so that they
  // compare directly with the record's fields; multiGame is a char because that field holds 'Y' or
  // 'N'.
  int button;
  int transactionDates, dailyLineups, dontUseAdditional, oneGame;
  char multiGame;
  // A single rest value is expected in two fields, RequireRestDaysForPositionPlayers and
  // CatcherFatigue, as the presets set both alike.
  int maxInjury, computerGm, rest, alternate, rainouts;
};

TEST(RulesPresets, EachPresetSetsItsFieldsAndLeavesRainoutsUnlessAsPlayed) {
  // The last column is 0 for button 1 alone. Each run starts with Rainouts at 1, so the 1 in the
  // other rows is the starting value still in place. Buttons 4 and 5 differ only in the alternate
  // column.
  const PresetRow rows[] = {
      {1, 1, 1, 0, 1, 'N', 0, 0, 0, 0, 0},
      {2, 1, 0, 0, 1, 'Y', 3, 1, 1, 0, 1},
      {3, 1, 0, 1, 1, 'Y', 0, 1, 1, 0, 1},
      {4, 0, 0, 1, 1, 'Y', 0, 1, 1, 0, 1},
      {5, 0, 0, 1, 1, 'Y', 0, 1, 1, 1, 1},
  };
  for (const PresetRow& row : rows) {
    SCOPED_TRACE(row.button);
    // A new program for each row keeps one preset's values and prompts from carrying over and
    // hiding a field that the next preset fails to set.
    test::TestProgram t;
    Program& p = t.p();
    LeagueRulesRecord& r = Rules(p);
    // Start from the opposite of every value, so an unset field shows.
    r.UseTransactionDates = !row.transactionDates;
    // Negation turns an expected 1 into 0 and an expected 0 into 1, so a field the preset skips
    // cannot match by accident.
    r.UseDailyLineups = !row.dailyLineups;
    r.IgnoreAdditionalTransactionDates = !row.dontUseAdditional;
    // Every row expects 1 here, so a plain 0 is already the opposite.
    r.OneGameInjuries = 0;
    r.MultiGameInjuries = row.multiGame == 'Y' ? 'N' : 'Y';
    // The rows expect 0 or 3 days, so 50 can match neither of them.
    r.MaximumInjuryDays = 50;
    r.ComputerGmRosterChanges = !row.computerGm;
    r.RequireRestDaysForPositionPlayers = !row.rest;
    r.CatcherFatigue = !row.rest;
    r.LeagueRuleFlags[rule_flag::kAlternateRealityRatings] = !row.alternate;
    // This field does not start from its opposite: 1 must survive buttons 2 to 5 and become 0
    // under button 1.
    r.Rainouts = 1;
    t.prompts().ExpectMessage("Rule changes complete!");
    ASSERT_TRUE(RunQuickSetup(p, row.button));
    // What the button stored is on disk.
    const LeagueRulesRecord d = OnDisk(p);
    EXPECT_EQ(d.UseTransactionDates, row.transactionDates);
    EXPECT_EQ(d.UseDailyLineups, row.dailyLineups);
    EXPECT_EQ(d.IgnoreAdditionalTransactionDates, row.dontUseAdditional);
    EXPECT_EQ(d.OneGameInjuries, row.oneGame);
    EXPECT_EQ(d.MultiGameInjuries, row.multiGame);
    EXPECT_EQ(d.MaximumInjuryDays, row.maxInjury);
    EXPECT_EQ(d.ComputerGmRosterChanges, row.computerGm);
    EXPECT_EQ(d.RequireRestDaysForPositionPlayers, row.rest);
    EXPECT_EQ(d.CatcherFatigue, row.rest);
    EXPECT_EQ(d.LeagueRuleFlags[rule_flag::kAlternateRealityRatings], row.alternate);
    EXPECT_EQ(d.Rainouts, row.rainouts);
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
}

// LeagueHasStarted looks at the team directory in memory, so the test changes win and loss counts
// there without writing team files. The order of the buttons matters: 4 first leaves both checked
// fields at 0, and 1 would set both to 1, so any change is visible.
TEST(RulesPresets, AStartedLeagueIsAskedFirstAndNoChangesNothing) {
  test::TestProgram t;
  Program& p = t.p();
  test::WriteFixtureLeague(p, 3);
  LoadTeamDirectory(p);
  // No replay game yet: nothing is asked.
  EXPECT_FALSE(LeagueHasStarted(p));
  t.prompts().ExpectMessage("Rule changes complete!");
  ASSERT_TRUE(RunQuickSetup(p, 4));
  EXPECT_EQ(OnDisk(p).UseTransactionDates, 0);

  // One game played by a team in use: the question comes, and No leaves the rules alone.
  p.directory->TeamTable[2].ReplayLosses = 1;
  // One replay loss for team 2, which is in use, is enough to count as started.
  EXPECT_TRUE(LeagueHasStarted(p));
  t.prompts().ExpectMessage("Your league has started play. Change league rules?", PromptAnswer::No);
  EXPECT_FALSE(RunQuickSetup(p, 1));
  // Memory and file are both checked after No, since a refused setup must touch neither. Button 1
  // would have made both values 1.
  EXPECT_EQ(Rules(p).UseTransactionDates, 0);
  EXPECT_EQ(OnDisk(p).UseDailyLineups, 0);
  // Yes goes ahead.
  t.prompts().ExpectMessage("Your league has started play.", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Rule changes complete!");
  EXPECT_TRUE(RunQuickSetup(p, 1));
  // Button 1 is the only preset that turns daily lineups on, so a 1 here proves that this setup
  // ran.
  EXPECT_EQ(OnDisk(p).UseDailyLineups, 1);
  // A team not in use with games does not count.
  p.directory->TeamTable[2].ReplayLosses = 0;
  // Team 50 lies outside the three teams of the fixture, so its four wins belong to a number that
  // is not in use.
  p.directory->TeamTable[50].ReplayWins = 4;
  EXPECT_FALSE(LeagueHasStarted(p));
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// ---- list positions and fields ----

TEST(RulesFields, ListPositionsMapToFieldsAndBack) {
  test::TestProgram t;
  Program& p = t.p();
  // Ties a control's list position to the value its field should hold. The two are kept apart
  // because they often differ. The captureless lambdas convert to plain function pointers and turn
  // fields of different types into int.
  struct Row {
    const char* control;
    int position;
    int (*field)(const LeagueRulesRecord&);
    int fieldValue;
  };
  // The rows cover several kinds of mapping. Innings are stored as position plus 6, so position 1
  // gives 7. Minimum batters is position plus 1, so 2 gives 3. Era and roster limits store the
  // position itself. Some checks store 'Y' or 'N' and others 1. ScoreWithinList(9) lands in
  // element 4, and SHOWCHANCECheck fills two fields, which the lambda joins as 11.
  const Row rows[] = {
      {"InningList", 1, [](const LeagueRulesRecord& r) { return int(r.InningsPerGame); }, 7},
      {"InningListDoubleHeader", 0,
       [](const LeagueRulesRecord& r) { return int(r.LeagueRuleOptions[rule_option::kDoubleheaderInning]); }, 6},
      {"MinimumBattersFacedList", 2,
       [](const LeagueRulesRecord& r) { return int(r.LeagueRuleOptions[rule_option::kMinimumBattersFaced]); }, 3},
      {"GameEraList", 104, [](const LeagueRulesRecord& r) { return int(r.GameEra); }, 104},
      {"RosterLimitList", 12, [](const LeagueRulesRecord& r) { return int(r.ActiveRosterLimitRule); }, 12},
      {"OptionList", 4, [](const LeagueRulesRecord& r) { return int(r.MaximumInactivationsRule); }, 4},
      {"ClockList", 5, [](const LeagueRulesRecord& r) { return int(r.BatterPitcherClockList); }, 5},
      {"PitcherMaxPlayoffs", 9,
       [](const LeagueRulesRecord& r) { return int(r.LeagueRuleOptions[rule_option::kPlayoffPitcherLimit]); }, 9},
      {"ScoreWithinList(9)", 3, [](const LeagueRulesRecord& r) { return int(r.PauseScoreWithin[4]); }, 3},
      {"SacrificeOption", 1, [](const LeagueRulesRecord& r) { return int(r.SacFlyRule); }, 1},
      {"USEINTERLEAGUEDHCheck", 1, [](const LeagueRulesRecord& r) { return int(r.InterLeagueDh); }, 'Y'},
      {"InjuryCheck", 0, [](const LeagueRulesRecord& r) { return int(r.MultiGameInjuries); }, 'N'},
      {"SHOWCHANCECheck", 1, [](const LeagueRulesRecord& r) { return r.ShowBaseRunnerSuccess * 10 + r.ShowBaseRunnerSuccessCopy; }, 11},
      {"PrivateLeaguePhotoFolderCheck", 1,
       [](const LeagueRulesRecord& r) { return int(r.LeagueRuleFlags[rule_flag::kPrivatePhotoFolder]); }, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.control);
    // Storing and then reading the whole form tests both directions: the field must hold the
    // converted value, and the form must turn it back into the same position.
    StoreRulesControl(Rules(p), row.control, row.position);
    EXPECT_EQ(row.field(Rules(p)), row.fieldValue);
    EXPECT_EQ(ReadRulesForm(p).values.at(row.control), row.position);
  }
  // The era list's entries: 1927 N at 104 and 1927 A at 105.
  const auto era = RulesListEntries("GameEraList");
  EXPECT_EQ(era[104], "1927N");
  EXPECT_EQ(era[105], "1927A");
  EXPECT_EQ(RulesListEntries("RosterLimitList")[12], "26 players");
  // The leading blank belongs to the ScoreWithin text. ScoreWithinList(5) has no such blank and
  // sits one position later, with "2 runs" at 3 instead of 2.
  EXPECT_EQ(RulesListEntries("ScoreWithin")[1], " 1 run");
  EXPECT_EQ(RulesListEntries("ScoreWithin")[2], " 2 runs");
  EXPECT_EQ(RulesListEntries("BasesEmptyList")[1], "Inning1 and later");
  // A usage position is one less than the percentage in its label, so 119 reads "Over 120%". The
  // same offset makes position 99 stand for over 100 percent.
  EXPECT_EQ(RulesListEntries("BatUsageList(0)")[119], "Over 120% Of Real");
  EXPECT_EQ(RulesListEntries("PitchingPenaltyList(1)")[4], "Increase Hits And Walks By 20%");
  EXPECT_EQ(RulesListEntries("ScoreWithinList(5)")[3], "2 runs");

  // Fields outside their lists: innings show 9, a roster limit above 35 shows "No Limit",
  // a sacrifice rule other than 1 shows the era rule and is stored as 0.
  Rules(p).InningsPerGame = 12;
  // Just above the highest limit in the list, 35, so this tests the boundary itself.
  Rules(p).SeptemberRosterLimitRule = 36;
  Rules(p).SacFlyRule = 7;
  // Reading the form is not free of side effects. It corrects an unknown sacrifice rule in the
  // live record, which is why SacFlyRule is checked again below and is 0 instead of 7.
  const RulesForm form = ReadRulesForm(p);
  // Position 3 is 9 innings by the position plus 6 rule, although the field holds 12.
  EXPECT_EQ(form.values.at("InningList"), 3);
  EXPECT_EQ(form.values.at("SeptRosterLimitList"), 0);
  EXPECT_EQ(form.values.at("SacrificeOption"), 0);
  EXPECT_EQ(Rules(p).SacFlyRule, 0);
  // Other check values show unchecked.
  Rules(p).UsageRulesForSplits = 5;
  EXPECT_EQ(ReadRulesForm(p).values.at("LeftRightCheck"), 0);
}

// A refused value is reported by a false return and leaves the field as it was, so each refusal is
// followed or preceded by a check of the kept value.
TEST(RulesFields, TypedValuesTakeTheirLeadingNumberAndKeepTheOldValueOutOfRange) {
  EXPECT_EQ(SeasonLengthFromText("154abc"), 154);
  EXPECT_EQ(SeasonLengthFromText(""), 0);
  // Both halves end at 162: 161.5 goes up and 162.5 goes down, because a half rounds to the even
  // neighbour.
  EXPECT_EQ(SeasonLengthFromText("161.5"), 162);
  EXPECT_EQ(SeasonLengthFromText("162.5"), 162);
  LeagueRulesRecord r;
  r.UsageExemptOps = 0.4;
  EXPECT_TRUE(StoreUsageExemption(r, "UsageExceptionOPSText", "1.5"));
  EXPECT_DOUBLE_EQ(r.UsageExemptOps, 1.5);
  // Refused as out of range, so the 1.5 stored just before must remain.
  EXPECT_FALSE(StoreUsageExemption(r, "UsageExceptionOPSText", "2.5"));
  EXPECT_DOUBLE_EQ(r.UsageExemptOps, 1.5);
  EXPECT_TRUE(StoreUsageExemption(r, "UsageExceptionWhipText", "99"));
  // The fraction counts against the limit: 99 is accepted and 99.5 is not.
  EXPECT_FALSE(StoreUsageExemption(r, "UsageExceptionWhipText", "99.5"));
  EXPECT_DOUBLE_EQ(r.UsageExemptWhip, 99);
  EXPECT_TRUE(StoreUsageExemption(r, "UsageExceptionAbText", "100.5"));
  EXPECT_EQ(r.UsageExemptAtBats, 100);  // halves to the even number
  // The trailing letter ends the number, leaving 40.5, which then rounds to the even 40.
  EXPECT_TRUE(StoreUsageExemption(r, "UsageExceptionIpText", "40.5x"));
  EXPECT_EQ(r.UsageExemptInnings, 40);
  EXPECT_FALSE(StoreUsageExemption(r, "UsageExceptionIpText", "1000"));
  EXPECT_FALSE(StoreUsageExemption(r, "UsageExceptionAbText", "-1"));
  EXPECT_EQ(r.UsageExemptInnings, 40);
  // A text without a number counts as 0, which is within every range.
  EXPECT_TRUE(StoreUsageExemption(r, "UsageExceptionAbText", "none"));
  EXPECT_EQ(r.UsageExemptAtBats, 0);
  // Whole values are written without a decimal point, and a fraction keeps only the digits it
  // needs.
  EXPECT_EQ(PlainNumberText(999), "999");
  EXPECT_EQ(PlainNumberText(0.725), "0.725");
  EXPECT_EQ(PlainNumberText(0), "0");
}

TEST(RulesFields, MinimumValueRoundsHalvesToEvenAndPhotoRatiosFollowTheList) {
  // The typed amount is stored in units of 10000. 355000 is 35.5 and rounds to 36, 345000 is 34.5
  // and rounds to 34, and 349999 is just under 35 and rounds up to it.
  EXPECT_EQ(MinimumValueFromText("355000"), 36);
  EXPECT_EQ(MinimumValueFromText("345000"), 34);
  EXPECT_EQ(MinimumValueFromText("349999"), 35);
  EXPECT_EQ(MinimumValueFromText(""), 0);
  // Converting back gives a multiple of 10000, so a typed 355000 shows as 360000 the next time.
  EXPECT_EQ(MinimumValueText(36), "360000");
  EXPECT_EQ(MinimumValueText(34), "340000");
  EXPECT_DOUBLE_EQ(PhotoHeightToWidthOf(4, 9), 1.4);
  EXPECT_DOUBLE_EQ(PhotoHeightToWidthOf(1, 9), 1.4);
  EXPECT_DOUBLE_EQ(PhotoHeightToWidthOf(5, 9), 1.5);
  EXPECT_DOUBLE_EQ(PhotoHeightToWidthOf(6, 9), 2.5 / 3.5);
  // Position 7 returns the second argument unchanged; the positions tested above it ignore the 9
  // and return fixed ratios.
  EXPECT_DOUBLE_EQ(PhotoHeightToWidthOf(7, 9), 9);
}

// ---- usage penalty tables ----

TEST(RulesUsageTables, ChoicesKeepStepsRisingOnBothLevels) {
  LeagueRulesRecord r;
  // A reference into r, so later calls that take the whole record, such as DeleteUsageRules, show
  // their effect through it.
  UsageLevelTable& bat = UsageTable(r, UsageTableKind::Batting);
  // An empty table shows over 100 percent and no penalty.
  UsageShown shown = ShowUsageLevel(bat, 0);
  EXPECT_EQ(shown.position, 99);
  EXPECT_EQ(shown.step, 0);
  for (int level = 0; level <= 1; ++level) {
    SCOPED_TRACE(level);
    // A step applies from the chosen position up to the end of the level at 300. Position 118
    // stays at 0 and everything tested from 119 on becomes 4.
    ChooseUsagePenalty(bat, level, 119, 4);
    for (int u : {0, 118}) EXPECT_EQ(UsagePenaltyAt(bat, level, u), 0);
    for (int u : {119, 200, 300}) EXPECT_EQ(UsagePenaltyAt(bat, level, u), 4);
    // Choosing a lower step at 149 pulls 119 to 149 down from 4 to 2, since a smaller overuse may
    // not cost more than a larger one. From 150 on the 4 stays.
    ChooseUsagePenalty(bat, level, 149, 2);
    for (int u : {119, 149}) EXPECT_EQ(UsagePenaltyAt(bat, level, u), 2);
    for (int u : {150, 300}) EXPECT_EQ(UsagePenaltyAt(bat, level, u), 4);
    EXPECT_EQ(UsagePenaltyAt(bat, level, 118), 0);
  }
  // Levels are separate halves of one table.
  ChooseUsagePenalty(bat, 1, 10, 6);
  EXPECT_EQ(UsagePenaltyAt(bat, 1, 10), 6);
  EXPECT_EQ(UsagePenaltyAt(bat, 0, 10), 0);
  // Each level takes 301 entries, for positions 0 to 300, so playoff position 10 is element 301 +
  // 10 = 311.
  EXPECT_EQ(bat[301 + 10], 6);

  // Clearing the playoff batting level leaves the regular season and the other tables.
  ChooseUsagePenalty(UsageTable(r, UsageTableKind::Pitching), 1, 50, 3);
  // The pitching table gets a playoff value first, so that clearing too much would be noticed.
  ClearUsageLevel(bat, 1);
  EXPECT_EQ(UsagePenaltyAt(bat, 1, 300), 0);
  EXPECT_EQ(UsagePenaltyAt(bat, 0, 300), 4);
  EXPECT_EQ(UsagePenaltyAt(r.PitchingUsageLevels, 1, 50), 3);

  // A stored step beyond what the list shows is held to 10 when the table is shown.
  UsageLevelTable& starts = UsageTable(r, UsageTableKind::Starts);
  // Two neighbouring steps of 14 show how far the correction reaches: showing the level changes
  // the one at position 130 to 10 in the table itself and leaves 131 at 14.
  starts[301 + 130] = 14;
  starts[301 + 131] = 14;
  shown = ShowUsageLevel(starts, 1);
  // The position shown is the lowest one that carries a step, here 130 although 131 has one too.
  EXPECT_EQ(shown.position, 130);
  EXPECT_EQ(shown.step, 10);
  EXPECT_EQ(UsagePenaltyAt(starts, 1, 130), 10);
  EXPECT_EQ(UsagePenaltyAt(starts, 1, 131), 14);

  // Covers all levels and tables at once, unlike ClearUsageLevel, which empties one level of one
  // table.
  DeleteUsageRules(r);
  EXPECT_EQ(UsagePenaltyAt(bat, 0, 300), 0);
  EXPECT_EQ(UsagePenaltyAt(r.PitchingUsageLevels, 1, 50), 0);
  EXPECT_DOUBLE_EQ(r.UsageExemptWhip, 0);
}

// ---- team lists and selection flags ----

TEST(RulesTeamLists, TeamsInUseSortByCityAndFlagsFollowTheTeamNumber) {
  // Indexed by team number, so 241 entries are needed for teams 1 to 240, with element 0 left
  // over.
  std::vector<TeamRecord> teams(241);
  auto put = [&](int n, const char* city) {
    teams[static_cast<std::size_t>(n)].TeamCity = city;
    teams[static_cast<std::size_t>(n)].TeamInUse = 1;
  };
  put(1, "Texas");
  put(2, "Boston");
  put(3, "Chicago");
  put(205, "Albany");
  teams[4].TeamCity = "Aaron";  // not in use
  // The result holds team numbers, not names: Albany is 205, Boston 2, Chicago 3 and Texas 1. Team
  // 4 would come first by name but is not in use.
  EXPECT_EQ(BuildTeamListOrder(teams), (std::vector<int>{205, 2, 3, 1}));
  // Equal cities: both listed, in one of the two orders.
  put(7, "Chicago");
  const auto order = BuildTeamListOrder(teams);
  // An assertion that stops the test, because the lines below index up to element 4.
  ASSERT_EQ(order.size(), 5u);
  EXPECT_EQ(order[0], 205);
  EXPECT_EQ(order[1], 2);
  EXPECT_TRUE((order[2] == 3 && order[3] == 7) || (order[2] == 7 && order[3] == 3));
  EXPECT_EQ(order[4], 1);
  // Only the first 15 characters count.
  teams[3].TeamCity = "Chicago        Z";
  // "Chicago" and eight blanks fill 15 characters, so Z and A are the 16th and must not decide the
  // order. The two teams count as equal, and either may come first.
  teams[7].TeamCity = "Chicago        A";
  const auto cut = BuildTeamListOrder(teams);
  EXPECT_TRUE((cut[2] == 3 && cut[3] == 7) || (cut[2] == 7 && cut[3] == 3));
  teams[1].TeamCity = "  Texas  ";
  // Without the flag only trailing blanks go; with it the leading ones go as well.
  EXPECT_EQ(TeamListText(teams[1], false), "  Texas");
  EXPECT_EQ(TeamListText(teams[1], true), "Texas");

  LeagueRulesRecord r;
  // The flag functions return references into the record, so assigning to them sets the stored
  // byte. Pause flags are indexed by the team number itself, favourites by the number less one, so
  // team 3 is element 3 in one and element 2 in the other.
  PauseTeamFlag(r, 3) = SelectionFlag(true);
  FavouriteTeamFlag(r, 3) = SelectionFlag(true);
  EXPECT_EQ(r.PauseChoiceByTeam[3], 255);
  EXPECT_EQ(r.FavouriteTeams[2], 255);
  // The second argument picks the pause list and the third is the state to set. Favourites must
  // keep their 255.
  SetAllTeamFlags(r, true, false);
  EXPECT_EQ(r.PauseChoiceByTeam[3], 0);
  EXPECT_EQ(r.FavouriteTeams[2], 255);
  SetAllTeamFlags(r, true, true);
  EXPECT_EQ(r.PauseChoiceByTeam[240], 255);  // a free team number too
  // A flag other than 255 also counts as selected, so callers must not compare with 255.
  EXPECT_TRUE(FlagSelected(1));
  EXPECT_FALSE(FlagSelected(0));
  // Milestone flags use the list position directly, starting at 0. Batters and pitchers have
  // separate fields.
  BatterMilestoneFlag(r, 0) = SelectionFlag(true);
  EXPECT_EQ(r.PauseFlags[0], 255);
  PitcherMilestoneFlag(r, 9) = SelectionFlag(true);
  EXPECT_EQ(r.FurtherPauseFlags[9], 255);
}

TEST(RulesTeamLists, MilestoneNamesAndTheUsageScaleNote) {
  test::TestProgram t;
  Program& p = t.p();
  BuildStatLabels(p);
  test::WriteFixtureLeague(p, 3);
  LoadTeamDirectory(p);
  const auto batting = BatterMilestoneNames(p);
  ASSERT_EQ(batting.size(), 24u);
  EXPECT_EQ(batting.front(), "200 Hits");
  EXPECT_EQ(batting.back(), "40 HR + 40 SB");
  EXPECT_EQ(PitcherMilestoneNames(p).size(), 10u);
  // With every factor at 1.0 no team gets extra usage, and the note is empty.
  for (int team = 1; team <= 3; ++team) p.directory->SeasonLengthFactor[static_cast<std::size_t>(team)] = 1.0;
  EXPECT_EQ(UsageScaleNote(p), "");
  // Team 3 is set before team 1, yet the note must list them by team number.
  p.directory->SeasonLengthFactor[3] = 1.2;
  p.directory->SeasonLengthFactor[1] = 1.1;
  // The lower case and the trailing blank check that the note trims and capitalises the
  // abbreviation: "t3 " becomes "T3".
  p.directory->TeamTable[3].TeamAbbreviation = "t3 ";
  EXPECT_EQ(UsageScaleNote(p),
            "The following teams receive increased usage due to shorter real life seasons: " +
                Trim(p.directory->TeamTable[1].TeamAbbreviation) + ", T3");
}

// ---- defaults and locks ----

TEST(RulesDefaults, FreshLeaguesOfTwoEditionsShowTheirEra) {
  {
    test::TestProgram t;
    FreshLeagueOfYear(t.p(), 2023);
    const RulesForm form = ReadRulesForm(t.p());
    EXPECT_EQ(form.values.at("MaxPickoffAttempList"), 2);
    EXPECT_EQ(form.values.at("ClockViolationCheck"), 1);
    // The form gives a position, so it is looked up in the list's entries to compare the text a
    // person would see.
    EXPECT_EQ(RulesListEntries("MinimumBattersFacedList")[static_cast<std::size_t>(form.values.at("MinimumBattersFacedList"))], "3");
    EXPECT_EQ(form.values.at("MoundTripsList"), 5);
    EXPECT_EQ(form.values.at("InningList"), 3);
    // Pauses of a fresh league.
    EXPECT_EQ(form.values.at("PauseTriplePlayCheck"), 1);
    EXPECT_EQ(form.values.at("PauseNoHitterCheck"), 1);
    EXPECT_EQ(form.values.at("PauseGameHRList"), 3);
    EXPECT_EQ(form.values.at("PauseGameHitList"), 5);
    EXPECT_EQ(form.values.at("PauseGameSbList"), 5);
    EXPECT_EQ(form.values.at("PauseHittingStreakList"), 20);
    EXPECT_EQ(form.values.at("PauseGamePitcherKList"), 15);
    EXPECT_EQ(form.values.at("BlowoutSkipPauseCheck"), 1);
    // Team 17 is not in this league; a fresh league flags free team numbers for pauses too.
    EXPECT_EQ(t.p().rules->LeagueRules.PauseChoiceByTeam[17], 255);
    EXPECT_EQ(form.texts.at("QvtMinText"), "350000");
    EXPECT_EQ(form.texts.at("UsageExceptionWhipText"), "999");
  }
  {
    // A second program keeps the 2023 defaults out of the 2021 league.
    test::TestProgram t;
    FreshLeagueOfYear(t.p(), 2021);
    const RulesForm form = ReadRulesForm(t.p());
    EXPECT_EQ(RulesListEntries("RosterLimitList")[static_cast<std::size_t>(form.values.at("RosterLimitList"))], "26 players");
    EXPECT_EQ(RulesListEntries("SeptRosterLimitList")[static_cast<std::size_t>(form.values.at("SeptRosterLimitList"))], "28 players");
    EXPECT_EQ(form.values.at("AdditionalPlayerForDoubleheadersList"), 2);
    EXPECT_EQ(form.values.at("MaxPickoffAttempList"), 0);
    EXPECT_EQ(form.values.at("ClockViolationCheck"), 0);
  }
}

// The flags change one at a time on the same program. Set B needs a game under way, and set A
// needs an internet client while a game is in progress, so each step shows which flag its set
// depends on.
TEST(RulesLocks, GameStatesLockTheirSets) {
  test::TestProgram t;
  Program& p = t.p();
  EXPECT_FALSE(RulesLocksNow(p).setA);
  EXPECT_FALSE(RulesLocksNow(p).setB);
  p.session.GameInProgress = "Y";
  p.session.GameUnderway = "Y";
  EXPECT_TRUE(RulesLocksNow(p).setB);
  EXPECT_FALSE(RulesLocksNow(p).setA);
  // Membership depends on the control's name alone, not on the session's state.
  EXPECT_TRUE(RulesControlInLockSetB("RosterLimitList"));
  EXPECT_FALSE(RulesControlInLockSetB("PlayOffRosterLimitList"));
  EXPECT_FALSE(RulesControlInLockSetB("PitchingGSUsageList(0)"));
  EXPECT_FALSE(RulesControlInLockSetB("IpBFlist"));
  p.session.InternetClientFlag = "Y";
  EXPECT_TRUE(RulesLocksNow(p).setA);
  EXPECT_TRUE(RulesControlInLockSetA("ClockList"));
  p.session.GameUnderway = "N";
  // The game is still in progress but no longer under way, which is enough to release set B.
  EXPECT_FALSE(RulesLocksNow(p).setB);
  p.session.GameInProgress = "N";
  // The client flag is still "Y" here, so set A is released by the end of the game alone.
  EXPECT_FALSE(RulesLocksNow(p).setA);
}

TEST(RulesLabels, CaptionsFollowTheLeague) {
  LeagueRulesRecord r;
  // The names are padded to 20 characters, and the captions must drop that padding.
  r.LeagueNames = {"National            ", "American            "};
  EXPECT_EQ(DhCheckCaption(r, 1), "DH League-1 National");
  EXPECT_EQ(DhCheckCaption(r, 2), "DH League-2 American");
  EXPECT_EQ(AlternateRealityCaption(true), "Alternate Reality Ratings (Season started!)");
  EXPECT_TRUE(QuickSetupDescription(5).ends_with("for both batters and pitchers."));
  // Every list control of the table has entries, except those filled from files.
  for (const RulesControl& c : RulesWindowControls()) {
    // Walking the control table means that a list control added later without entries fails here,
    // with its name in the message.
    if (c.kind != RulesControlKind::List || c.name == "File1" || c.name == "EncyclopediaList") continue;
    EXPECT_FALSE(RulesListEntries(c.name).empty()) << c.name;
  }
}

// ---- writes ----

TEST(RulesWrites, PageChangeWritesAtOnceCancelKeepsItSaveWritesTheRest) {
  // Follows one league through opening, page change, Cancel and Save. The steps depend on each
  // other: the limit of 10 written by the page change must still be there after Cancel and after
  // Save.
  test::TestProgram t;
  Program& p = t.p();
  FreshLeagueOfYear(p, 2021);
  // First opening: page 0 and the mark are written.
  EXPECT_EQ(RulesPageToShow(p), 0);
  EXPECT_EQ(OnDisk(p).RulesFirstOpenMark, 123);
  StoreRulesPage(p, 3);
  EXPECT_EQ(RulesPageToShow(p), 3);

  // A roster limit chosen (stored at once), then a page change: on disk.
  StoreRulesControl(Rules(p), "RosterLimitList", 10);
  // The choice is in memory only at this point.
  EXPECT_NE(OnDisk(p).ActiveRosterLimitRule, 10);
  // Storing the page number writes the whole record, and that takes the pending roster limit to
  // disk with it.
  StoreRulesPage(p, 1);
  EXPECT_EQ(OnDisk(p).ActiveRosterLimitRule, 10);
  // A Save-read control changed, then Cancel: the limit stays, the other does not.
  RulesForm form = ReadRulesForm(p);
  Rules(p).TenMinuteTicker = 1;
  // Cancel goes back to what the file holds: the limit of 10 was written by the page change, while
  // the ticker was not.
  CancelRulesWindow(p);
  EXPECT_EQ(Rules(p).ActiveRosterLimitRule, 10);
  EXPECT_EQ(Rules(p).TenMinuteTicker, 0);

  // Save reads the rest, sets the photo folder from the rule, and the league name goes
  // to the address book.
  form = ReadRulesForm(p);
  form.values["TickerCheck"] = 1;
  form.values["PrivateLeaguePhotoFolderCheck"] = 1;
  form.values["PlayerHeigtToWidthList"] = 6;
  form.texts["QvtMinText"] = "355000";
  form.texts["SEASONText"] = "154abc";
  form.texts["LeagueNameText"] = "Riverside League   ";
  // Set in memory so that the 0 found on disk later shows Save resetting it.
  Rules(p).PlayoffResultOption = 1;
  SaveRulesWindow(p, form);
  const LeagueRulesRecord d = OnDisk(p);
  EXPECT_EQ(d.TenMinuteTicker, 1);
  // 355000 is 35.5 units of 10000, and the half rounds to the even 36.
  EXPECT_EQ(d.SalaryValueMinimum, 36);
  EXPECT_EQ(d.SeasonLength, 154);
  EXPECT_EQ(d.PlayerPhotoDimensionsList, 6);
  EXPECT_EQ(d.PlayoffResultOption, 0);
  EXPECT_EQ(d.ActiveRosterLimitRule, 10);
  EXPECT_DOUBLE_EQ(p.rules->PlayerPhotoAspect, 2.5 / 3.5);
  // The photo folder is the league folder's namesake under PlayerPhotos.
  const fs::path photos = fs::path(p.settings->PlayerPhotoFolder).parent_path();
  EXPECT_EQ(photos.filename(), fs::path(p.folders.ActiveLeagueFolder).filename()) << photos;
  EXPECT_EQ(photos.parent_path().filename(), "PlayerPhotos") << photos;
  EXPECT_TRUE(fs::is_directory(p.settings->PlayerPhotoFolder));
  EXPECT_EQ(Trim(p.rules->AddressBookRecord.AddressBookLeagueName), "Riverside League");
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// The window disables the suspensions box when daily lineups are on, but a form can still carry
// both. Save therefore has to apply the rule itself.
TEST(RulesWrites, DailyLineupsSaveSuspensionsOffWhateverTheBoxShows) {
  test::TestProgram t;
  Program& p = t.p();
  FreshLeagueOfYear(p, 2021);
  RulesForm form = ReadRulesForm(p);
  form.values["UseDailyCheck"] = 1;
  form.values["SuspensionCheck"] = 1;
  SaveRulesWindow(p, form);
  EXPECT_EQ(OnDisk(p).UseDailyLineups, 1);
  EXPECT_EQ(OnDisk(p).Suspensions, 0);
}

TEST(RulesWrites, TheEncyclopediaChoiceGoesToBothPlaces) {
  test::TestProgram t;
  Program& p = t.p();
  FreshLeagueOfYear(p, 2021);
  // With no number of its own the league shows the one in the settings. Numbers start at 1 and
  // positions at 0, so encyclopedia 4 appears at position 3, and position 6 is saved as 7.
  Rules(p).LeagueEncyclopediaNumber = 0;
  p.settings->record.Set(setting::CurrentEncyclopedia, 4);
  RulesForm form = ReadRulesForm(p);
  EXPECT_EQ(form.values.at("EncyclopediaList"), 3);
  form.values["EncyclopediaList"] = 6;
  SaveRulesWindow(p, form);
  EXPECT_EQ(OnDisk(p).LeagueEncyclopediaNumber, 7);
  EXPECT_EQ(p.settings->record.Get(setting::CurrentEncyclopedia), 7);
  // Loading the settings again shows that the 7 reached their file and was not just held in
  // memory.
  LoadSetupFile(p);
  EXPECT_EQ(p.settings->record.Get(setting::CurrentEncyclopedia), 7);
}

TEST(RulesWrites, LogoButtonsWriteAtOnceAndOnlyPicturesOfTwentyBytesQualify) {
  test::TestProgram t;
  Program& p = t.p();
  FreshLeagueOfYear(p, 2021);
  const fs::path logos = p.settings->TeamLogoFolder;
  fs::create_directories(logos);
  // Each temporary stream closes at the end of its statement, so the full size is on disk before
  // the files are examined. This one has 10 bytes, too few to qualify.
  std::ofstream(logos / "small.jpg") << "0123456789";
  std::ofstream(logos / "logo.png") << std::string(100, 'x');
  std::ofstream(logos / "Big.GIF") << std::string(100, 'x');
  EXPECT_FALSE(LogoFileQualifies(logos, "small.jpg"));
  // Large enough, but refused for its type. Big.GIF passes with capitals in its extension.
  EXPECT_FALSE(LogoFileQualifies(logos, "logo.png"));
  EXPECT_TRUE(LogoFileQualifies(logos, "Big.GIF"));
  // The same picture reached through a path is refused; a logo is named by its file name within
  // the folder.
  EXPECT_FALSE(LogoFileQualifies(logos, "../Big.GIF"));

  t.prompts().ExpectMessage("You must highlight a logo!");
  const std::string before = Rules(p).LeagueLogoFile;
  EXPECT_FALSE(AssignLeagueLogo(p, std::nullopt));
  EXPECT_EQ(Rules(p).LeagueLogoFile, before);
  EXPECT_TRUE(AssignLeagueLogo(p, std::string("Big.GIF")));
  EXPECT_EQ(Trim(OnDisk(p).LeagueLogoFile), "Big.GIF");
  DeleteLeagueLogo(p);
  EXPECT_EQ(Trim(OnDisk(p).LeagueLogoFile), "");
  EXPECT_FALSE(LeagueLogoPath(p).has_value());
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST(RulesComputerGms, TheButtonsAskAndSetEveryTeamInUse) {
  test::TestProgram t;
  Program& p = t.p();
  test::WriteFixtureLeague(p, 3);
  LoadTeamDirectory(p);
  // Off while the league's option is unchecked: refused.
  t.prompts().ExpectMessage("Computer GM must be selected!");
  // The second argument is the state of the league's Computer GM option, passed by the caller.
  EXPECT_FALSE(TurnOnAllComputerGms(p, false));
  t.prompts().ExpectMessage("Turn ON all teams computer general managers?", PromptAnswer::No);
  EXPECT_FALSE(TurnOnAllComputerGms(p, true));
  t.prompts().ExpectMessage("Turn ON all teams computer general managers?", PromptAnswer::Yes);
  EXPECT_TRUE(TurnOnAllComputerGms(p, true));
  for (int team = 1; team <= 3; ++team) {
    // The records are read again before each check, so the value comes from the manager file and
    // not from what the call left in memory.
    ReadManagerRecords(p, team);
    EXPECT_EQ(p.directory->ManagerTable[static_cast<std::size_t>(team)].ComputerGMAllowed, 1) << team;
  }
  t.prompts().ExpectMessage("Turn OFF all team computer general managers?", PromptAnswer::Yes);
  EXPECT_TRUE(TurnOffAllComputerGms(p));
  for (int team = 1; team <= 3; ++team) {
    ReadManagerRecords(p, team);
    EXPECT_EQ(p.directory->ManagerTable[static_cast<std::size_t>(team)].ComputerGMAllowed, 0) << team;
  }
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
