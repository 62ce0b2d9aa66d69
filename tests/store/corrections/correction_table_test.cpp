/*
 * Rows of correction text are parsed by the real reader and then run against one invented player,
 * and the tests compare the record's fields before and after. Most tests take the same path: a
 * Subject supplies the records, Make wraps them in a CorrectionSubject, Row or Table turns text
 * into parsed rows, and the key and test functions or ApplyCorrectionTable do the work. The
 * CorrectionSubject works on the Subject's own records, so a change made through one shows in the
 * other, and the Subject has to outlive it. It also remembers the keys it has built, so a name
 * changed directly on the record needs ForgetKeys or a new CorrectionSubject. The last tests cover
 * the reader's counts of accepted and skipped lines and the data files that ship with the program.
 */
#include "store/corrections/correction_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/text_file.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/corrections/correction_data.h"
#include "store/corrections/correction_steps.h"
#include "support/test_paths.h"

namespace bb {
namespace {

// An invented player of an invented club, as a team load leaves them.
struct Subject {
  // The values differ on purpose wherever a row could read the wrong field: the player's year is
  // 1950 and his team's 1951, the two cities share no prefix, and the short name is not the last
  // name. Many expected results below are worked out from these numbers, so changing one means
  // going through the case tables again.
  Subject() {
    r.FirstName = FixedWidthText("Jo Ann", 15);
    r.LastName = FixedWidthText("d'Arbly", 15);
    r.ShortName = FixedWidthText("Arbly", 15);
    r.Bats = 'R';
    r.Throws = 'R';
    r.StatYear = 1950;
    r.Age = 30;
    r.PitchingTotals[0].GamesPitched = 12;
    team.TeamCity = FixedWidthText("Port Quill", 15);
    team.TeamManagerName = FixedWidthText("Mabel Orr", 20);
    team.TeamSeasonYear = 1951;
    team.TeamAbbreviation = "pq";
    slotTeam.TeamCity = FixedWidthText("Lower Fenwick", 15);
  }
  // The final false is the transaction dates switch, which rows read as UseTransactionDates. A
  // test that needs it on builds its own CorrectionSubject. The result points into this Subject,
  // so it must not be kept after the Subject is gone.
  CorrectionSubject Make() { return CorrectionSubject(r, &x, &team, &slotTeam, false); }
  PlayerRecord r;
  PlayerExtraRecord x;
  TeamRecord team, slotTeam;
};

// The one row a line of text reads as, in a file of rows.
HistoricalCorrectionRow Row(const std::string& line) {
  // A new set for each call keeps rows of earlier calls out of the count.
  CorrectionTableSet set = EmptyCorrectionTableSet();
  const CorrectionFileReport report = ReadCorrectionTableText(set, "Corrections-Entry.txt", line);
  EXPECT_EQ(report.skipped, 0) << line;
  EXPECT_EQ(report.rows, 1) << line;
  // The EXPECT checks above do not stop the function, so a line that failed to parse still gets
  // here. The empty check then hands back a default row instead of calling front() on an empty
  // vector.
  return set.Entry[0].rows.empty() ? HistoricalCorrectionRow{} : set.Entry[0].rows.front();
}

// Unlike Row, this takes several lines and checks only that none was skipped. It returns a copy of
// the file's first block, so a text with a "Block 2" line would lose the rows after it here.
HistoricalCorrectionTable Table(const std::string& text) {
  CorrectionTableSet set = EmptyCorrectionTableSet();
  const CorrectionFileReport report = ReadCorrectionTableText(set, "Corrections-Entry.txt", text);
  EXPECT_EQ(report.skipped, 0);
  return set.Entry[0];
}

// Says whether a row would be applied, without carrying out its steps, so the Set in the row
// leaves the player as he was. The CorrectionSubject is built anew on each call, which is why
// callers may edit the names between calls without ForgetKeys.
bool Applies(const std::string& line, Subject& who) {
  CorrectionSubject s = who.Make();
  const HistoricalCorrectionRow row = Row(line);
  return CorrectionKeyMatches(row, s) && CorrectionTestsHold(row, s);
}

TEST(CorrectionKeys, EachFormBuildsItsKeyFromTheTrimmedNames) {
  Subject who;
  // Leading blanks are added to the padding that already follows the name, so the keys below show
  // that both ends are trimmed while the blank inside "Jo Ann" stays.
  who.r.FirstName = FixedWidthText("  Jo Ann", 15);
  CorrectionSubject s = who.Make();
  // Forms without Space or Comma in their name join the parts directly, giving "Jo Annd'Arbly".
  // The Games form appends the 12 games pitched that the Subject starts with.
  const struct {
    CorrectionKeyForm form;
    const char* key;
  } cases[] = {
      {CorrectionKeyForm::UpperFirstLast, "JO ANND'ARBLY"},
      {CorrectionKeyForm::FirstLast, "Jo Annd'Arbly"},
      {CorrectionKeyForm::FirstSpaceLast, "Jo Ann d'Arbly"},
      {CorrectionKeyForm::UpperFirstSpaceLast, "JO ANN D'ARBLY"},
      {CorrectionKeyForm::UpperCityFirstSpaceLast, "PORT QUILL JO ANN D'ARBLY"},
      {CorrectionKeyForm::FirstNameOnly, "Jo Ann"},
      {CorrectionKeyForm::UpperFirstNameOnly, "JO ANN"},
      {CorrectionKeyForm::LastNameOnly, "d'Arbly"},
      {CorrectionKeyForm::ShortNameOnly, "Arbly"},
      {CorrectionKeyForm::TeamCityOnly, "Port Quill"},
      {CorrectionKeyForm::LastSpaceFirst, "d'Arbly Jo Ann"},
      {CorrectionKeyForm::LastCommaFirst, "d'Arbly, Jo Ann"},
      {CorrectionKeyForm::TeamManagerNameOnly, "Mabel Orr"},
      {CorrectionKeyForm::UpperLastNameOnly, "D'ARBLY"},
      {CorrectionKeyForm::UpperShortNameOnly, "ARBLY"},
      {CorrectionKeyForm::FirstSpaceLastGames, "Jo Ann d'Arbly 12"},
      {CorrectionKeyForm::LastCommaFirstNoBlank, "d'Arbly,Jo Ann"},
  };
  // The form is printed as a number on failure, since the key text alone may not tell which form
  // was asked for.
  for (const auto& c : cases) EXPECT_EQ(s.Key(c.form), c.key) << static_cast<int>(c.form);
}

TEST(CorrectionKeys, TwoPartFormsCompareEachName) {
  Subject who;
  EXPECT_TRUE(Applies("Key FirstNameAndLastName Jo Ann/d'Arbly | Set Age 31", who));
  // Joined with a blank, both rows would read "Jo Ann d'Arbly". The slash decides where the first
  // name ends, so "Jo" is compared with "Jo Ann" and fails.
  EXPECT_FALSE(Applies("Key FirstNameAndLastName Jo/Ann d'Arbly | Set Age 31", who));
  // One key text is tried against both names and a match with either is enough. The first name is
  // not among them, so "Jo Ann" fails below.
  EXPECT_TRUE(Applies("Key LastNameOrShortName Arbly | Set Age 31", who));
  EXPECT_TRUE(Applies("Key LastNameOrShortName d'Arbly | Set Age 31", who));
  EXPECT_FALSE(Applies("Key LastNameOrShortName Jo Ann | Set Age 31", who));
}

TEST(CorrectionKeys, AnUpperCaseKeyMatchesACaseKeptFormOnlyForNamesStoredInCapitals) {
  Subject who;
  const std::string row = "Key FirstLast JO ANND'ARBLY | Set Age 31";
  // The comparison itself respects case. An Upper form capitalises the player's name and not the
  // key in the row, so this key fails against "Jo Annd'Arbly" and matches only once the stored
  // names are capitals.
  EXPECT_FALSE(Applies(row, who));
  EXPECT_TRUE(Applies("Key UpperFirstLast JO ANND'ARBLY | Set Age 31", who));
  who.r.FirstName = FixedWidthText("JO ANN", 15);
  who.r.LastName = FixedWidthText("D'ARBLY", 15);
  EXPECT_TRUE(Applies(row, who));
  // A case-kept key never matches an upper-cased form.
  EXPECT_FALSE(Applies("Key UpperFirstLast Jo Annd'Arbly | Set Age 31", who));
}

TEST(CorrectionTests, SeasonCityConditionAndGateTests) {
  // Season reads the player's 1950, or the team's 1951 in a team-level row, and a range includes
  // both its ends. City needs the whole trimmed name in the same case, while AbbreviationNot
  // ignores case, as "PQ" equals the stored "pq". CityPrefix is compared with the padded field:
  // "Port Quill" and five blanks fill its 15 characters and match, but a sixth blank makes 16 and
  // cannot. Separate If parts must all hold, "or" needs one side, and 12 games + age 30 gives the
  // 42 of the sum case. Of several Key parts, one match is enough.
  const struct {
    const char* row;
    bool applies;
  } cases[] = {
      {"Key FirstLast Jo Annd'Arbly | Season = 1950 | Set Age 1", true},
      {"Key FirstLast Jo Annd'Arbly | Season = 1951 | Set Age 1", false},
      {"Key FirstLast Jo Annd'Arbly | Season < 1951 | Set Age 1", true},
      {"Key FirstLast Jo Annd'Arbly | Season < 1950 | Set Age 1", false},
      {"Key FirstLast Jo Annd'Arbly | Season > 1949 | Set Age 1", true},
      {"Key FirstLast Jo Annd'Arbly | Season > 1950 | Set Age 1", false},
      {"Key FirstLast Jo Annd'Arbly | Season <= 1950 | Set Age 1", true},
      {"Key FirstLast Jo Annd'Arbly | Season 1945..1950 | Set Age 1", true},
      {"Key FirstLast Jo Annd'Arbly | Season 1951..1955 | Set Age 1", false},
      // The team's season instead of his own.
      {"Key FirstLast Jo Annd'Arbly | TeamSeason = 1951 | Set Age 1", true},
      {"Key FirstLast Jo Annd'Arbly | TeamSeason = 1950 | Set Age 1", false},
      // A team-level row tests the team's season.
      {"Key TeamCityOnly Port Quill | Season = 1951 | Set TeamManagerName Ned", true},
      {"Key FirstLast Jo Annd'Arbly | City Port Quill | Set Age 1", true},
      {"Key FirstLast Jo Annd'Arbly | City Port | Set Age 1", false},
      {"Key FirstLast Jo Annd'Arbly | City port quill | Set Age 1", false},
      {"Key FirstLast Jo Annd'Arbly | CityPrefix Port Q | Set Age 1", true},
      {"Key FirstLast Jo Annd'Arbly | CityPrefix Port Quill  | Set Age 1", true},
      {"Key FirstLast Jo Annd'Arbly | CityPrefix \"Port Quill     \" | Set Age 1", true},
      {"Key FirstLast Jo Annd'Arbly | CityPrefix \"Port Quill      \" | Set Age 1", false},
      {"Key FirstLast Jo Annd'Arbly | SlotCity Lower Fenwick | Set Age 1", true},
      {"Key FirstLast Jo Annd'Arbly | SlotCityPrefix Lower | Set Age 1", true},
      {"Key FirstLast Jo Annd'Arbly | SlotCity Port Quill | Set Age 1", false},
      {"Key FirstLast Jo Annd'Arbly | AbbreviationNot PQ | Set Age 1", false},
      {"Key FirstLast Jo Annd'Arbly | AbbreviationNot XY | Set Age 1", true},
      {"Key FirstLast Jo Annd'Arbly | If GamesPitched = 12 | Set Age 1", true},
      {"Key FirstLast Jo Annd'Arbly | If GamesPitched > 12 | Set Age 1", false},
      {"Key FirstLast Jo Annd'Arbly | If GamesPitched >= 12 | If Age <= 30 | Set Age 1", true},
      {"Key FirstLast Jo Annd'Arbly | If GamesPitched >= 12 | If Age < 30 | Set Age 1", false},
      {"Key FirstLast Jo Annd'Arbly | If Age < 30 or GamesPitched != 0 | Set Age 1", true},
      {"Key FirstLast Jo Annd'Arbly | If GamesPitched + Age = 42 | Set Age 1", true},
      {"Key FirstLast Jo Annd'Arbly | If UseTransactionDates = 1 | Set Age 1", false},
      {"NotKey FirstLast Jo Annd'Arbly | Set Age 1", false},
      {"NotKey FirstLast Someone Else | Set Age 1", true},
      {"Key FirstLast Someone Else | Key FirstLast Jo Annd'Arbly | Set Age 1", true},
  };
  for (const auto& c : cases) {
    // Each case gets its own player, so no case depends on what an earlier one did.
    Subject who;
    EXPECT_EQ(Applies(c.row, who), c.applies) << c.row;
  }
}

TEST(CorrectionTests, TheTwoGatesHoldOnlyForTheirRecords) {
  Subject who;
  // From here one condition is changed at a time: the gate is shut in 1950, opens in 1927 with 12
  // games pitched and no walks, and shuts again for a single walk or for only 2 games pitched.
  const std::string pitcher = "Key FirstLast Jo Annd'Arbly | Gate PitcherBatting1927 | Set CombinedBatting.AtBats 40";
  EXPECT_FALSE(Applies(pitcher, who));  // 1950
  who.r.StatYear = 1927;
  EXPECT_TRUE(Applies(pitcher, who));
  who.r.CombinedBattingLine.BasesOnBalls = 1;
  EXPECT_FALSE(Applies(pitcher, who));
  // The walk is taken back first, so that the games pitched alone explain the next refusal.
  who.r.CombinedBattingLine.BasesOnBalls = 0;
  who.r.PitchingTotals[0].GamesPitched = 2;
  EXPECT_FALSE(Applies(pitcher, who));

  const std::string dates = "Key FirstLast Jo Annd'Arbly | Gate TransactionDates2017 | Set AvailableFromMonth 5";
  who.r.StatYear = 2017;
  // Built by hand because Make passes false for the transaction dates switch, and this gate needs
  // it on.
  CorrectionSubject s(who.r, &who.x, &who.team, &who.slotTeam, true);
  const HistoricalCorrectionRow row = Row(dates);
  EXPECT_TRUE(CorrectionTestsHold(row, s));
  // The same CorrectionSubject sees the new stamp, because it reads the second record through its
  // pointer at each test. A record already carrying the current stamp is refused.
  who.x.CorrectionsStamp = kCorrectionsStamp;
  EXPECT_FALSE(CorrectionTestsHold(row, s));
  // With the stamp cleared again, the switch is the only difference left between this refusal and
  // the success above.
  who.x.CorrectionsStamp = 0;
  CorrectionSubject off(who.r, &who.x, &who.team, &who.slotTeam, false);
  EXPECT_FALSE(CorrectionTestsHold(row, off));
}

TEST(CorrectionTests, AnOnlyOnceRowWaitsForTheStampAndNeedsTheSecondRecord) {
  Subject who;
  const HistoricalCorrectionRow row = Row("Key FirstLast Jo Annd'Arbly | OnlyOnce | Set AvailableFromMonth 5");
  CorrectionSubject s = who.Make();
  EXPECT_TRUE(CorrectionTestsHold(row, s));
  who.x.CorrectionsStamp = kCorrectionsStamp;
  EXPECT_FALSE(CorrectionTestsHold(row, s));
  who.x.CorrectionsStamp = 0;
  // With no second record there is no stamp to show whether the row was already applied, so the
  // row is held back rather than risk a second application.
  CorrectionSubject unread(who.r, nullptr, &who.team, &who.slotTeam, false);
  EXPECT_FALSE(CorrectionTestsHold(row, unread));
}

TEST(CorrectionActions, SetRaiseAndLowerWithConstantsAndOtherFields) {
  // RaiseTo keeps the larger of the old and new value and LowerTo the smaller: from 5, the 12
  // games pitched raise the arm to 12 but cannot lower it. An @ takes the value from another field
  // of the same player, here 30 for Age.
  const struct {
    const char* row;
    int catcherArm;  // from 5
  } cases[] = {
      {"Key FirstLast Jo Annd'Arbly | Set CatcherArm 7", 7},     {"Key FirstLast Jo Annd'Arbly | Set CatcherArm 2", 2},
      {"Key FirstLast Jo Annd'Arbly | RaiseTo CatcherArm 7", 7}, {"Key FirstLast Jo Annd'Arbly | RaiseTo CatcherArm 2", 5},
      {"Key FirstLast Jo Annd'Arbly | LowerTo CatcherArm 7", 5}, {"Key FirstLast Jo Annd'Arbly | LowerTo CatcherArm 2", 2},
      {"Key FirstLast Jo Annd'Arbly | Set CatcherArm @Age", 30},
      {"Key FirstLast Jo Annd'Arbly | RaiseTo CatcherArm @GamesPitched", 12},
      {"Key FirstLast Jo Annd'Arbly | LowerTo CatcherArm @GamesPitched", 5},
      // A step whose condition fails is passed over; the row's others are made.
      {"Key FirstLast Jo Annd'Arbly | Set CatcherArm 9 when Age = 29 | Set OutfieldArm 4", 5},
      {"Key FirstLast Jo Annd'Arbly | Set CatcherArm 9 when Age = 30 and GamesPitched = 12", 9},
      // A value read from a field that does not fit the target is not stored.
      {"Key FirstLast Jo Annd'Arbly | Set CatcherArm @CombinedBatting.AtBats", 5},
  };
  for (const auto& c : cases) {
    Subject who;
    who.r.CatcherArm = 5;
    // Gives the last case a source value of 400, which is too large for the arm rating, so the 5
    // has to survive.
    who.r.CombinedBattingLine.AtBats = 400;
    CorrectionSubject s = who.Make();
    ApplyCorrectionTable(Table(c.row), s);
    EXPECT_EQ(who.r.CatcherArm, c.catcherArm) << c.row;
  }
}

TEST(CorrectionActions, StepsTouchOnlyTheRealKindAndTheirTargets) {
  Subject who;
  who.r.StatYear = 1979;
  CorrectionSubject s = who.Make();
  // A number in brackets counts from one, so FieldingRange(6) is element 5 of its array below. One
  // row may carry many steps, and they reach both the player record and the second record.
  ApplyCorrectionTable(Table("Key FirstLast Jo Annd'Arbly | Set VsLeftBatting.Doubles 7 | Set VsRightPitching.HomeRuns 3 | "
                             "Set Fielding(6).Assists 300 | Set FieldingRange(6) 4 | Set InactiveStopDay(5) 9 | "
                             "Set DepthChartChoice(18) 2 | Set PassedBalls 11 | Set Salary 900000 | Set Weight 201 | "
                             "Set Shutouts 3 | Set StolenBases 14 | Set PlayerTeamNumber 0"),
                       s);
  const PlayerRecord& r = who.r;
  // Split 1 is the line against left-handers and split 2 the one against right-handers. The
  // matching replay entries are read as well, to show that a correction stays out of them.
  EXPECT_EQ(BlockLine(r.SplitBattingLines, 1, kRealKind).Doubles, 7);
  EXPECT_EQ(BlockLine(r.SplitBattingLines, 1, kReplayKind).Doubles, 0);
  EXPECT_EQ(BlockLine(r.SplitPitchingLines, 2, kRealKind).HomeRuns, 3);
  EXPECT_EQ(r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 6))].Assists, 300);
  EXPECT_EQ(r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, 6))].Assists, 0);
  EXPECT_EQ(r.FieldingRange[5], 4);
  EXPECT_EQ(r.InactiveStopDay[4], 9);
  EXPECT_EQ(r.DepthChartChoice[17], 2);
  // Only the first of the three counts is written. Shutouts likewise go to element 0 of the
  // pitching totals and leave element 1 at 0.
  EXPECT_EQ(r.PassedBalls, (std::array<std::uint8_t, 3>{11, 0, 0}));
  EXPECT_EQ(who.x.Salary, 900000);
  EXPECT_EQ(who.x.Weight, 201);
  EXPECT_EQ(r.PitchingTotals[0].Shutouts, 3);
  EXPECT_EQ(r.PitchingTotals[1].Shutouts, 0);
  EXPECT_EQ(r.BattingExtrasByKind[0].StolenBases, 14);
  EXPECT_EQ(r.PlayerTeamNumber, 0);
  // Without the second record its fields are read as 0 and never written.
  CorrectionSubject unread(who.r, nullptr, &who.team, &who.slotTeam, false);
  // The pointer is null although who.x still exists, so the 900000 stored earlier shows whether
  // anything was written. Reading the field gives 0 and not that old salary.
  ApplyCorrectionTable(Table("Key FirstLast Jo Annd'Arbly | Set Salary 5"), unread);
  EXPECT_EQ(who.x.Salary, 900000);
  EXPECT_EQ(CorrectionFieldValue(unread, *CorrectionFieldNamed("Salary")), 0);
}

TEST(CorrectionActions, RecomputeStepsSumTheRealSplitsOfTheirFields) {
  Subject who;
  PlayerRecord& r = who.r;
  for (int split = 1; split <= 2; ++split) {
    StatLine& b = BlockLine(r.SplitBattingLines, split, kRealKind);
    // Both splits get the same line, so every recomputed total is twice the number here: 100 at
    // bats become 200.
    b = StatLine{100, 5, 1, 7, 30, 10, 20, 15, 2, 3, 4, 1};
    // A decoy: if replay lines were summed too, the combined at bats would come out as 2198
    // instead of 200.
    BlockLine(r.SplitBattingLines, split, kReplayKind).AtBats = 999;
    StatLine& q = BlockLine(r.SplitPitchingLines, split, kRealKind);
    q = StatLine{200, 8, 2, 9, 50, 20, 40, 0, 3, 2, 5, 4};
  }
  // With every field at 1, a field the step did not touch is easy to tell from a recomputed one.
  r.CombinedBattingLine = StatLine{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  r.CombinedPitchingLine = r.CombinedBattingLine;
  CorrectionSubject s = who.Make();
  // With a list, only the named fields are summed. At bats, hits and strikeouts become 200, 60 and
  // 40, and the other nine keep their 1.
  ApplyCorrectionTable(Table("Key FirstLast Jo Annd'Arbly | RecomputeCombinedBatting AtBats,BaseHits,Strikeouts"), s);
  EXPECT_EQ(r.CombinedBattingLine, (StatLine{200, 1, 1, 1, 60, 1, 40, 1, 1, 1, 1, 1}));
  ApplyCorrectionTable(Table("Key FirstLast Jo Annd'Arbly | RecomputeCombinedBatting"), s);
  // The ten of the rule: runs batted in and intentional walks stay.
  EXPECT_EQ(r.CombinedBattingLine, (StatLine{200, 10, 2, 14, 60, 20, 40, 1, 1, 6, 8, 2}));
  ApplyCorrectionTable(Table("Key FirstLast Jo Annd'Arbly | RecomputeCombinedPitching Doubles,Triples,HomeRuns | "
                             "RecomputeBattersFaced"),
                       s);
  EXPECT_EQ(r.CombinedPitchingLine, (StatLine{1, 16, 4, 18, 1, 1, 1, 1, 1, 1, 1, 1}));
  // Batters faced is added up from the combined pitching line and not from the splits. The step
  // before summed only doubles, triples and home runs, so the five fields used here are still 1
  // and the result is 5.
  EXPECT_EQ(r.PitchingTotals[0].BattersFaced, 1 + 1 + 1 + 1 + 1);
  // The order of the two steps matters: the combined line must be recomputed first, or batters
  // faced would again be taken from the old values. Afterwards the same five fields hold 400, 40,
  // 4, 8 and 10, which makes 462.
  ApplyCorrectionTable(Table("Key FirstLast Jo Annd'Arbly | RecomputeCombinedPitching | RecomputeBattersFaced"), s);
  EXPECT_EQ(r.CombinedPitchingLine.AtBats, 400);
  EXPECT_EQ(r.PitchingTotals[0].BattersFaced, 400 + 40 + 4 + 8 + 10);
}

TEST(CorrectionActions, TextTargetsAreCutOrPaddedToTheirFields) {
  Subject who;
  CorrectionSubject s = who.Make();
  // The last name has 18 characters and is cut to the 15 of its field. The quotes keep the blank
  // at the end of "Feather ", and the padding then fills the field. A manager's name has 20
  // characters, so "Ned" gets 17 blanks.
  ApplyCorrectionTable(Table("Key FirstLast Jo Annd'Arbly | Set LastName Featherstonehaughs | Set ShortName \"Feather \" | "
                             "Set Bats S | Set TeamManagerName Ned"),
                       s);
  EXPECT_EQ(who.r.LastName, "Featherstonehau");
  EXPECT_EQ(who.r.ShortName, "Feather        ");
  EXPECT_EQ(who.r.Bats, 'S');
  EXPECT_EQ(who.team.TeamManagerName, "Ned" + std::string(17, ' '));
  // The key has to use the name as it was stored, which is the cut one. The same CorrectionSubject
  // finds it because the Set above renewed its keys. An @ source works for text fields too.
  ApplyCorrectionTable(Table("Key FirstSpaceLast Jo Ann Featherstonehau | Set ShortName @LastName"), s);
  EXPECT_EQ(who.r.ShortName, "Featherstonehau");
}

TEST(CorrectionTables, ARenameChangesTheKeyEveryLaterRowSees) {
  Subject who;
  CorrectionSubject s = who.Make();
  // Built before the rename, the old keys are forgotten by it.
  EXPECT_EQ(s.Key(CorrectionKeyForm::FirstSpaceLast), "Jo Ann d'Arbly");
  // The first row renames him, so the second no longer matches and his age stays 30. The third and
  // fourth use the new name, one in a case-kept form and one in an upper form, so both kinds of
  // key must have been rebuilt.
  ApplyCorrectionTable(Table("Key FirstSpaceLast Jo Ann d'Arbly | Set FirstName Joanna\n"
                             "Key FirstSpaceLast Jo Ann d'Arbly | Set Age 40\n"
                             "Key FirstSpaceLast Joanna d'Arbly | Set CatcherArm 8\n"
                             "Key UpperFirstLast JOANNAD'ARBLY | Set OutfieldArm 6\n"),
                       s);
  EXPECT_EQ(who.r.FirstName, FixedWidthText("Joanna", 15));
  EXPECT_EQ(who.r.Age, 30);
  EXPECT_EQ(who.r.CatcherArm, 8);
  EXPECT_EQ(who.r.OutfieldArm, 6);
}

TEST(CorrectionTables, EveryMatchingRowAppliesUnlessTheTableStopsAtItsFirstKey) {
  // The first row has the right key but asks for 1951 while the player's year is 1950. In a normal
  // table it is passed over, the second row sets 2 and 3, and the third replaces the 2 with 4.
  const std::string rows =
      "Key FirstLast Jo Annd'Arbly | Season = 1951 | Set CatcherArm 1\n"
      "Key FirstLast Jo Annd'Arbly | Set CatcherArm 2 | Set OutfieldArm 3\n"
      "Key FirstLast Jo Annd'Arbly | Set CatcherArm 4\n";
  Subject all;
  CorrectionSubject s = all.Make();
  ApplyCorrectionTable(Table(rows), s);
  EXPECT_EQ(all.r.CatcherArm, 4);  // the later row overrides
  EXPECT_EQ(all.r.OutfieldArm, 3);

  // First match: the first row's key ends the table, its failed season test only
  // keeps its own assignments back.
  Subject first;
  HistoricalCorrectionTable t = Table(rows);
  // Rows read into this table do not set the flag, so the test sets it on its own copy. Both arms
  // then keep their initial 0, because the later rows are never looked at.
  t.firstMatchOnly = true;
  CorrectionSubject f = first.Make();
  ApplyCorrectionTable(t, f);
  EXPECT_EQ(first.r.CatcherArm, 0);
  EXPECT_EQ(first.r.OutfieldArm, 0);
}

TEST(CorrectionTables, AColumnTableStoresTheFirstKeyedValueOrItsDefaultAndNothingWhenEmpty) {
  CorrectionTableSet set = EmptyCorrectionTableSet();
  // A reference into the set, so the rows read further down appear in this table without fetching
  // it again.
  ColumnCorrectionTable& shutouts = set.Shutouts1979;
  Subject who;
  who.r.PitchingTotals[0].Shutouts = 4;
  CorrectionSubject s = who.Make();
  ApplyColumnTable(shutouts, s);
  EXPECT_EQ(who.r.PitchingTotals[0].Shutouts, 4);  // no rows: nothing stored
  ReadCorrectionTableText(set, "Corrections-Shutouts-1979.txt",
                          "Key FirstSpaceLast Other Person | Value 2\n"
                          "Key FirstSpaceLast Jo Ann d'Arbly | Value 3\n"
                          "Key FirstSpaceLast Jo Ann d'Arbly | Value 5\n");
  ApplyColumnTable(shutouts, s);
  // The third line has the same key with the value 5, but the first matching line decides, unlike
  // in a row table where the last one wins.
  EXPECT_EQ(who.r.PitchingTotals[0].Shutouts, 3);
  who.r.LastName = FixedWidthText("Nobody", 15);
  // The name was changed directly on the record and not by a correction step, so the remembered
  // keys have to be dropped by hand. Otherwise the old name would still match and store 3 again
  // instead of the default 0.
  s.ForgetKeys();
  ApplyColumnTable(shutouts, s);
  EXPECT_EQ(who.r.PitchingTotals[0].Shutouts, 0);
  // Without a default the target is left alone.
  ReadCorrectionTableText(set, "Corrections-Passed-Balls-1979.txt", "Key LastCommaFirstNoBlank d'Arbly,Jo Ann | Value 6\n");
  // The key names d'Arbly but the player is now Nobody, so no row matches, and a value other than
  // 0 shows that nothing was stored.
  who.r.PassedBalls[0] = 9;
  ApplyColumnTable(set.PassedBalls1979, s);
  EXPECT_EQ(who.r.PassedBalls[0], 9);
}

TEST(CorrectionData, RowsThatDoNotParseAreSkippedAndCounted) {
  CorrectionTableSet set = EmptyCorrectionTableSet();
  const std::string text =
      "# a comment\n"
      "\n"
      "Key FirstLast AbeZed | Set Age 30\n"
      "Key FirstLast AbeZed | Set Age 300\n"               // does not fit
      "Key Nowhere AbeZed | Set Age 30\n"                  // no such form
      "Set Age 30\n"                                       // no key
      "Key FirstLast AbeZed | Set Bats X\n"                // no such hand
      "Key FirstLast AbeZed | RaiseTo FirstName Abe\n"     // texts are set
      "Key FirstLast AbeZed | Set Wings 2\n"               // no such field
      "Key FirstLast AbeZed | Set UseTransactionDates 1\n" // read only
      "Key FirstLast AbeZed | Season = 19x0 | Set Age 3\n"
      "Key FirstLast AbeZed | If Age ~ 3 | Set Age 3\n"
      "Key FirstLast AbeZed | Value 3\n"                   // not a column table
      "Block 2\n"
      "Key FirstLast AbeZed | Set Age 31\n"
      "Block 3\n"                                          // the table has two
      "Key FirstLast AbeZed | Set Age 32\n";
  // Comments, blank lines and a valid Block line count neither as rows nor as skipped. Ten rows
  // before "Block 2" are refused, and "Block 3" is the eleventh.
  const CorrectionFileReport report = ReadCorrectionTableText(set, "Corrections-Entry.txt", text);
  EXPECT_EQ(report.rows, 3);
  EXPECT_EQ(report.skipped, 11);
  ASSERT_EQ(set.Entry[0].rows.size(), 1u);
  // The refused "Block 3" leaves block 2 current, so the row after it lands there as its second.
  ASSERT_EQ(set.Entry[1].rows.size(), 2u);
  // Line numbers start at one and count every line of the text, including comments, blanks and
  // refused ones, so 17 is the last line above.
  EXPECT_EQ(set.Entry[1].rows[1].line, 17);
  // Park rows name parks of the catalogue.
  const CorrectionFileReport parks =
      ReadCorrectionTableText(set, "Corrections-Parks.txt", "PlayersPark2003|12|40\nPlayersPark2003|0|4\nHomePark1959|7\n");
  EXPECT_EQ(parks.rows, 2);
  EXPECT_EQ(parks.skipped, 1);
  EXPECT_EQ(set.Parks.HomePark1959, 7);
}

TEST(CorrectionData, TheShippedFilesParseAndHoldNoRows) {
  const std::filesystem::path folder = test::SourceDir() / "data" / "corrections";
  const std::vector<std::string> names = CorrectionTableFileNames();
  // Adding or removing a correction file means changing this number, and the folder must hold a
  // file for each name in the list.
  EXPECT_EQ(names.size(), 21u);
  const CorrectionTableSet set = ReadCorrectionTables(folder);
  // There is one report for each listed file. This is an ASSERT because with missing reports the
  // loop below would pass without having checked every file.
  ASSERT_EQ(set.Reports.size(), names.size());
  for (const CorrectionFileReport& r : set.Reports) {
    EXPECT_TRUE(std::filesystem::exists(folder / r.file)) << r.file;
    EXPECT_GT(ReadLines(folder / r.file).size(), 3u) << r.file << " has its documented header";
    // The shipped files are meant to hold only their header, so adding an active row to one of
    // them makes this test fail, even if the row is valid.
    EXPECT_EQ(r.rows, 0) << r.file;
    EXPECT_EQ(r.skipped, 0) << r.file;
  }
  // And so does the program folder the build made.
  const CorrectionTableSet built = ReadCorrectionTables(test::ProgramFolder());
  for (const CorrectionFileReport& r : built.Reports) {
    EXPECT_TRUE(std::filesystem::exists(test::ProgramFolder() / r.file)) << r.file;
    EXPECT_EQ(r.rows + r.skipped, 0) << r.file;
  }
}

}  // namespace
}  // namespace bb
