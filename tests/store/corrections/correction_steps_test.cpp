/*
 * Checks the repairs and table corrections made to player records. Simple repairs are called on
 * bare records; steps that need tables, clubs or eras use the Chain fixture, which sets up one
 * player of one club in a test program. There a test puts in its own correction tables as text,
 * changes the record, makes a CorrectionRun and applies a step, then reads the same record back.
 * The last tests run the whole chain, where the order counts because a step can key on names or
 * values that an earlier one has set.
 */
#include "store/corrections/correction_steps.h"

#include <gtest/gtest.h>

#include <string>

#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/corrections/correction_data.h"
#include "store/gameday_fixtures.h"
#include "store/team/stat_corrections.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::RealFielding;

// Split 1 is the line against left-handers and split 2 the one against right-handers. The result
// is a reference, so tests fill lines through it as well as read them.
StatLine& RealSplit(StatBlock& b, int split) { return BlockLine(b, split, kRealKind); }

// The name fields are filled with blanks to 15 characters, so expected names need the same padding
// to compare equal.
std::string Name(const char* s) { return FixedWidthText(s, 15); }

// An invented player of an invented club in slot 1, place 1 of a program, with the
// program's tables replaced by `tables` (file name, text).
class Chain : public ::testing::Test {
 protected:
  // The test library builds a new fixture and calls this before each test, so changes to the
  // record or the club do not carry over.
  void SetUp() override {
    team().TeamCity = FixedWidthText("Port Quill", 15);
    team().TeamSeasonYear = 1950;
    team().TeamInUse = 1;
    p.working->SlotTeamNumber[1] = kTeam;
    p.working->CurrentTeam = kTeam;
    p.working->TeamSlot = 1;
    r().FirstName = Name("Hollis");
    r().LastName = Name("Quarrie");
    r().ShortName = Name("Quarrie");
    r().StatYear = 1950;
    r().StatLeague = 1;
    r().PlayerTeamNumber = kTeam;
    r().Bats = 'R';
    r().Throws = 'R';
    Tables({});
  }
  // Starts from an empty set, so files given in an earlier call are gone and Tables({}) leaves no
  // rows at all.
  void Tables(std::initializer_list<std::pair<const char*, const char*>> files) {
    CorrectionTableSet set = EmptyCorrectionTableSet();
    for (const auto& [name, text] : files) {
      const CorrectionFileReport report = ReadCorrectionTableText(set, name, text);
      // A line the reader cannot use is counted as skipped. Without this check a misspelt row
      // would look like a rule that did not match.
      EXPECT_EQ(report.skipped, 0) << name;
    }
    SetCorrectionTables(p, std::move(set));
  }
  // The lookup keys are taken from the record, so a test makes a new run when a changed name has
  // to be found.
  CorrectionRun Run() { return MakeCorrectionRun(p, 1, 1, p.working->CurrentTeam); }
  PlayerRecord& r() { return p.working->PlayerTable[1][1]; }
  PlayerExtraRecord& x() { return p.working->PlayerExtraTable[1][1]; }
  TeamRecord& team() { return p.directory->TeamTable[kTeam]; }

  static constexpr int kTeam = 41;
  test::TestProgram t;
  // Refers into t, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  Program& p = t.p();
};

TEST(DerivedRepairs, ZeroOutsOnlyForANonPitcher) {
  PlayerRecord r;
  // The 30 outs are kept with one game pitched and cleared with none, so the games decide and not
  // the outs.
  r.PitchingTotals[0].OutsPitched = 30;
  r.PitchingTotals[0].GamesPitched = 1;
  ZeroOutsOfNonPitcher(r);
  EXPECT_EQ(r.PitchingTotals[0].OutsPitched, 30);
  r.PitchingTotals[0].GamesPitched = 0;
  ZeroOutsOfNonPitcher(r);
  EXPECT_EQ(r.PitchingTotals[0].OutsPitched, 0);
}

TEST(DerivedRepairs, ACommonSurnameAloneAsShortNameGetsTheFirstInitial) {
  // Leading blanks of the first name are passed over, so "  Odo" gives the initial O. Quarrie
  // shows that a short name equal to the last name is not enough: the surname must also be one of
  // the common ones.
  const struct {
    const char *first, *last, *shortName, *after;
  } cases[] = {
      {"Jasper", "Smith", "Smith", "Smith,J"},
      {"  Odo", "Wilson", "Wilson", "Wilson,O"},
      {"Jasper", "Smithers", "Smith", "Smith"},  // the surname and more letters
      {"Jasper", "smith", "smith", "smith"},     // exact letter case
      {"Jasper", "Quarrie", "Quarrie", "Quarrie"},
  };
  for (const auto& c : cases) {
    PlayerRecord r;
    r.FirstName = Name(c.first);
    r.LastName = Name(c.last);
    r.ShortName = Name(c.shortName);
    ShortNameOfCommonSurname(r);
    EXPECT_EQ(r.ShortName, Name(c.after)) << c.last;
    // Done once: the short name no longer equals the last name.
    ShortNameOfCommonSurname(r);
    EXPECT_EQ(r.ShortName, Name(c.after)) << c.last;
  }
}

TEST(DerivedRepairs, AShortNameNonameBecomesTheLastNameInThatLetterCaseOnly) {
  // "Nonames" shows that the whole field must match and not just its beginning.
  for (const char* shortName : {"Noname", "NONAME", "noname", "Nonames"}) {
    PlayerRecord r;
    r.LastName = Name("Quarrie");
    r.ShortName = Name(shortName);
    ShortNameForNoname(r);
    EXPECT_EQ(r.ShortName, Name(std::string(shortName) == "Noname" ? "Quarrie" : shortName)) << shortName;
  }
}

TEST(DerivedRepairs, IntentionalWalksBefore1955FromTheBattingShares) {
  // The walks times the share r are cut to a whole number: 80 * 0.1979 = 15.8 gives 15 and 40 *
  // 0.0181 = 0.7 gives 0. At the cap, 200 / 3 = 66.7 gives 66. The 1960 row lies after the years
  // estimated, and in the last row a count of 7 already stands, so nothing is estimated or split.
  const struct {
    int year, atBats, hits, walks, homeRuns, doubles, had;
    int combined, left, right;
  } cases[] = {
      // Every one of the five terms: r = 0.1979.
      {1950, 500, 160, 80, 30, 35, 0, 15, 4, 11},
      // Only the doubles term: r = 0.0181, no walk.
      {1950, 550, 150, 40, 5, 20, 0, 0, 0, 0},
      // The share is capped at a third.
      {1920, 300, 140, 200, 40, 40, 0, 66, 19, 47},
      {1960, 500, 160, 80, 30, 35, 0, 0, 0, 0},
      {1950, 500, 160, 80, 30, 35, 7, 7, 0, 0},
  };
  for (const auto& c : cases) {
    PlayerRecord r;
    r.StatYear = static_cast<std::int16_t>(c.year);
    StatLine& cb = r.CombinedBattingLine;
    cb.AtBats = static_cast<std::int16_t>(c.atBats);
    cb.BaseHits = static_cast<std::int16_t>(c.hits);
    cb.BasesOnBalls = static_cast<std::int16_t>(c.walks);
    cb.HomeRuns = static_cast<std::uint8_t>(c.homeRuns);
    cb.Doubles = static_cast<std::uint8_t>(c.doubles);
    cb.IntentionalWalks = static_cast<std::uint8_t>(c.had);
    EstimateBatterIntentionalWalks(r);
    EXPECT_EQ(cb.IntentionalWalks, c.combined) << c.year << " " << c.atBats;
    // The left part is three tenths cut to a whole number and the right part takes the rest: 15
    // gives 4.5, so 4 and 11, and 66 gives 19.8, so 19 and 47.
    EXPECT_EQ(RealSplit(r.SplitBattingLines, 1).IntentionalWalks, c.left);
    EXPECT_EQ(RealSplit(r.SplitBattingLines, 2).IntentionalWalks, c.right);
  }
}

TEST(DerivedRepairs, PitchersIntentionalWalksBefore1955AreATenthOfTheirWalks) {
  PlayerRecord r;
  r.StatYear = 1954;
  // A tenth of 45 is 4.5, cut to 4. Three tenths of that is 1.2, so 1 goes to the left and the
  // other 3 to the right.
  r.CombinedPitchingLine.BasesOnBalls = 45;
  EstimatePitcherIntentionalWalks(r);
  EXPECT_EQ(r.CombinedPitchingLine.IntentionalWalks, 4);
  EXPECT_EQ(RealSplit(r.SplitPitchingLines, 1).IntentionalWalks, 1);
  EXPECT_EQ(RealSplit(r.SplitPitchingLines, 2).IntentionalWalks, 3);
  r.StatYear = 1955;
  // Set back to 0 so that the 4 already there cannot be the reason why 1955 gets no estimate.
  r.CombinedPitchingLine.IntentionalWalks = 0;
  EstimatePitcherIntentionalWalks(r);
  EXPECT_EQ(r.CombinedPitchingLine.IntentionalWalks, 0);
}

TEST(DerivedRepairs, GamesAtPitcherFromGamesPitchedOnlyWithMoreThanTenChances) {
  for (int chances : {10, 11}) {
    PlayerRecord r;
    r.PitchingTotals[0].GamesPitched = 33;
    RealFielding(r, 1).Putouts = 4;
    // With 4 putouts and 1 error the assists are 5 or 6, which brings the chances to exactly 10 or
    // 11, the two sides of the limit.
    RealFielding(r, 1).Assists = static_cast<std::int16_t>(chances - 5);
    RealFielding(r, 1).FieldingErrors = 1;
    FillGamesAtPitcher(r);
    EXPECT_EQ(RealFielding(r, 1).GamesAtPosition, chances > 10 ? 33 : 0);
  }
}

TEST(DerivedRepairs, IntentionalWalksSharedSevenTenthsToTheRightWithinItsWalks) {
  // Seven of 10 are due to the right. In the first row that side has just 5 walks, so it gets 5
  // and the left takes the other 5. In the last row a combined 0 clears the 2 the left split had,
  // because the two did not add up.
  const struct {
    int combined, rightWalks, left, right;
    int hadLeft, hadRight;
  } cases[] = {
      {10, 5, 5, 5, 0, 0},
      {10, 20, 3, 7, 0, 0},
      {10, 20, 4, 6, 4, 6},  // adds up: left alone
      {0, 20, 0, 0, 2, 0},
  };
  for (const auto& c : cases) {
    PlayerRecord r;
    r.CombinedBattingLine.IntentionalWalks = static_cast<std::uint8_t>(c.combined);
    RealSplit(r.SplitBattingLines, 2).BasesOnBalls = static_cast<std::int16_t>(c.rightWalks);
    RealSplit(r.SplitBattingLines, 1).IntentionalWalks = static_cast<std::uint8_t>(c.hadLeft);
    RealSplit(r.SplitBattingLines, 2).IntentionalWalks = static_cast<std::uint8_t>(c.hadRight);
    SplitIntentionalWalks(r);
    EXPECT_EQ(RealSplit(r.SplitBattingLines, 1).IntentionalWalks, c.left) << c.combined << " " << c.rightWalks;
    EXPECT_EQ(RealSplit(r.SplitBattingLines, 2).IntentionalWalks, c.right) << c.combined << " " << c.rightWalks;
  }
}

TEST(DerivedRepairs, DefaultOutfieldArmByOutfieldAssists) {
  const struct {
    // The arm goes up in steps: 0 assists give 1, 1 to 5 give 3, 6 to 10 give 4 and more than 10
    // give 6.
    int assists, arm;
  } cases[] = {{0, 1}, {1, 3}, {5, 3}, {6, 4}, {9, 4}, {10, 4}, {11, 6}, {30, 6}};
  for (const auto& c : cases) {
    PlayerRecord r;
    RealFielding(r, 8).GamesAtPosition = 1;
    // The assists are divided between left and right field to show that the positions are added
    // up. 11 is stored as 5 and 6, which would give arms of 3 and 4 if taken alone, but together
    // they give 6.
    RealFielding(r, 7).Assists = static_cast<std::int16_t>(c.assists / 2);
    RealFielding(r, 9).Assists = static_cast<std::int16_t>(c.assists - c.assists / 2);
    DefaultOutfieldArm(r);
    EXPECT_EQ(r.OutfieldArm, c.arm) << c.assists;
  }
  // Without a game in the outfield the arm stays 0 in spite of 8 assists; a player with games but
  // no assists gets 1.
  PlayerRecord noGames;
  RealFielding(noGames, 7).Assists = 8;
  DefaultOutfieldArm(noGames);
  EXPECT_EQ(noGames.OutfieldArm, 0);
  PlayerRecord rated;
  // An arm that is already set stays, although 20 assists would give 6.
  rated.OutfieldArm = 2;
  RealFielding(rated, 7).GamesAtPosition = 50;
  RealFielding(rated, 7).Assists = 20;
  DefaultOutfieldArm(rated);
  EXPECT_EQ(rated.OutfieldArm, 2);
}

TEST(DerivedRepairs, The2003ParkMovesOnlyByARowOfTheTable) {
  ParkCorrections parks;
  PlayerRecord r;
  r.StatYear = 2003;
  r.StatParkNumber = 12;
  MoveHomePark2003(r, parks);
  EXPECT_EQ(r.StatParkNumber, 12);
  parks.Moves2003 = {{9, 10}, {12, 40}};
  MoveHomePark2003(r, parks);
  EXPECT_EQ(r.StatParkNumber, 40);
  // Park 40 starts no row of the table, so running the repair again leaves him there.
  MoveHomePark2003(r, parks);
  EXPECT_EQ(r.StatParkNumber, 40);
  r.StatYear = 2004;
  // Park 12 does have a row, so the season alone keeps him from moving.
  r.StatParkNumber = 12;
  MoveHomePark2003(r, parks);
  EXPECT_EQ(r.StatParkNumber, 12);
}

TEST(DerivedRepairs, SplitBattingLinesRescaledToTheCombinedLineHalvesToEven) {
  PlayerRecord r;
  StatLine& left = RealSplit(r.SplitBattingLines, 1);
  StatLine& right = RealSplit(r.SplitBattingLines, 2);
  left.HomeRuns = 1;
  right.HomeRuns = 3;
  // The splits add up to 4 and must reach 6, a factor of 1.5. That gives 1.5 and 4.5, which go to
  // the even numbers 2 and 4 and add up to 6; rounding halves up would give 2 and 5, one too many.
  r.CombinedBattingLine.HomeRuns = 6;
  left.AtBats = 0;
  right.AtBats = 0;
  r.CombinedBattingLine.AtBats = 50;  // no split values: nothing to scale
  left.BaseHits = 30;
  right.BaseHits = 70;
  r.CombinedBattingLine.BaseHits = 100;  // adds up
  left.IntentionalWalks = 1;
  right.IntentionalWalks = 1;
  r.CombinedBattingLine.IntentionalWalks = 9;  // never rescaled
  left.Strikeouts = 10;
  right.Strikeouts = 30;
  r.CombinedBattingLine.Strikeouts = 100;
  RescaleSplitBattingLines(r);
  EXPECT_EQ(left.HomeRuns, 2);
  EXPECT_EQ(right.HomeRuns, 4);
  EXPECT_EQ(left.AtBats + right.AtBats, 0);
  EXPECT_EQ(left.BaseHits, 30);
  EXPECT_EQ(right.BaseHits, 70);
  EXPECT_EQ(left.IntentionalWalks + right.IntentionalWalks, 2);
  EXPECT_EQ(left.Strikeouts, 25);
  EXPECT_EQ(right.Strikeouts, 75);
  // A pair that would not fit its fields is left alone.
  left.RunsBattedIn = -100;
  right.RunsBattedIn = 200;
  // The splits add up to 100, so the factor is 320. The right would become 64000, more than a
  // 16-bit field holds, and so the left is not changed either, though its -32000 would fit.
  r.CombinedBattingLine.RunsBattedIn = 32000;
  RescaleSplitBattingLines(r);
  EXPECT_EQ(left.RunsBattedIn, -100);
  EXPECT_EQ(right.RunsBattedIn, 200);
}

TEST(PassedBalls1979, TheRateFromGamesCaughtAndPassedBalls) {
  // Without passed balls the rate follows the games caught, with steps above 10, 30, 50, 100 and
  // 120: 120 games give 9 and 121 give 10. With passed balls the games for each one count, so 12
  // games with 2 and 60 games with 10 both come to 6 and give 2. No games gives 5, even with
  // passed balls.
  const struct {
    int games, passed, rate;
  } cases[] = {{100, 5, 5}, {12, 1, 3}, {40, 20, 0}, {130, 2, 10}, {115, 0, 9}, {121, 0, 10}, {120, 0, 9},
               {101, 0, 9}, {100, 0, 8}, {51, 0, 8},   {50, 0, 7},  {31, 0, 7},  {30, 0, 6},  {11, 0, 6},
               {10, 0, 5},  {12, 2, 2},  {60, 10, 2},  {0, 3, 5}};
  for (const auto& c : cases) EXPECT_EQ(PassedBallRateFrom(c.games, c.passed), c.rate) << c.games << "/" << c.passed;
}

TEST_F(Chain, PassedBallsOf1979CatchersWhoseRecordsHoldTheirDoublePlays) {
  // Both rows name the same player in different key forms. The test expects the 0 of the first, so
  // the 9 shows up if the second is taken.
  Tables({{"Corrections-Passed-Balls-1979.txt", "Key LastCommaFirstNoBlank Quarrie,Hollis | Value 0\n"
                                                "Key LastCommaFirst Quarrie, Hollis | Value 9\n"}});
  auto catcher = [&](int year, int games, int passed, int doublePlays) {
    r().StatYear = static_cast<std::int16_t>(year);
    RealFielding(r(), 2).GamesAtPosition = static_cast<std::uint8_t>(games);
    RealFielding(r(), 2).DoublePlaysTurned = static_cast<std::uint8_t>(doublePlays);
    r().PassedBalls[0] = static_cast<std::uint8_t>(passed);
    // 3 marks a rate that was not touched, as none of the repaired cases below ends at 3.
    r().PassedBallRate = 3;
    CorrectionRun run = Run();
    ApplyPlayerDataFixes(run);
  };
  // Passed balls equal to double plays single the record out. The row then gives him 0, and 121
  // games without a passed ball rate 10.
  catcher(1979, 121, 6, 6);
  EXPECT_EQ(r().PassedBalls[0], 0);
  EXPECT_EQ(r().PassedBallRate, 10);
  catcher(1979, 121, 6, 7);  // passed balls differ from double plays: not passed to the fix
  EXPECT_EQ(r().PassedBalls[0], 6);
  EXPECT_EQ(r().PassedBallRate, 3);
  catcher(1978, 121, 6, 6);
  EXPECT_EQ(r().PassedBallRate, 3);
  // With no games caught the rate is left as it was, even in 1979.
  catcher(1979, 0, 6, 6);
  EXPECT_EQ(r().PassedBallRate, 3);
  // No row: his passed balls stay and the rate is worked out from them.
  r().FirstName = Name("Other");
  catcher(1979, 100, 5, 5);
  EXPECT_EQ(r().PassedBalls[0], 5);
  EXPECT_EQ(r().PassedBallRate, 5);
}

TEST_F(Chain, FixedStepsOfThePlayerDataFixes) {
  // Right field's range without games or putouts there is taken back.
  const struct {
    // A range of 4 is taken back if there are neither games nor putouts in right field; one game
    // or two putouts are enough to keep it. A range of 5 stays without either.
    int range, games, putouts, after;
  } right[] = {{4, 0, 0, 0}, {4, 1, 0, 4}, {4, 0, 2, 4}, {0, 5, 0, 0}, {5, 0, 0, 5}};
  for (const auto& c : right) {
    // Ranges are stored by position less one, so place 8 is right field, position 9.
    r().FieldingRange[8] = static_cast<std::uint8_t>(c.range);
    RealFielding(r(), 9).GamesAtPosition = static_cast<std::uint8_t>(c.games);
    RealFielding(r(), 9).Putouts = static_cast<std::int16_t>(c.putouts);
    CorrectionRun run = Run();
    ApplyPlayerDataFixes(run);
    EXPECT_EQ(r().FieldingRange[8], c.after) << c.range << " " << c.games;
  }
  RealFielding(r(), 9) = FieldingLine{};
  r().FieldingRange[8] = 0;

  // 1973: ranges from games at positions 2..9, never at pitcher.
  r().StatYear = 1973;
  // A range of 0 is worked out from the games: 1 game gives 1, 5 give 2, 10 give 3, 15 give 4 and
  // 21 give 5. A range of 1 may be raised, as with 12 games, but stays with 8. A range of 3 stays
  // whatever the games.
  const struct {
    int position, range, games, after;
  } ranges[] = {{4, 0, 15, 4}, {5, 1, 8, 1},  {6, 1, 12, 4}, {7, 3, 30, 3}, {2, 0, 1, 1},
                {3, 0, 5, 2},  {8, 0, 10, 3}, {9, 0, 21, 5}, {1, 0, 40, 0}};
  for (const auto& c : ranges) {
    r().FieldingRange[static_cast<std::size_t>(c.position - 1)] = static_cast<std::uint8_t>(c.range);
    RealFielding(r(), c.position).GamesAtPosition = static_cast<std::uint8_t>(c.games);
    if (c.position == 9) RealFielding(r(), 9).Putouts = 30;
    CorrectionRun run = Run();
    ApplyPlayerDataFixes(run);
    EXPECT_EQ(r().FieldingRange[static_cast<std::size_t>(c.position - 1)], c.after) << c.position;
  }
}

TEST_F(Chain, The1962PitchersAndTheSecondClubsOfOneCity) {
  Tables({{"Corrections-Pitcher-Ranges-1962.txt", "Key LastNameOnly Quarrie | Value 6\n"},
          {"Corrections-Parks.txt", "HomePark1959|77\n"}});
  team().TeamSeasonYear = 1962;
  team().TeamCity = FixedWidthText("Cleveland", 15);
  r().PitchingTotals[0].GamesPitched = 20;
  // One run serves all three passes, because the last name it is looked up by does not change.
  CorrectionRun run = Run();
  ApplyPlayerDataFixes(run);
  EXPECT_EQ(r().FieldingRange[0], 6);
  r().FieldingRange[0] = 2;  // a range above 0 stays
  ApplyPlayerDataFixes(run);
  EXPECT_EQ(r().FieldingRange[0], 2);
  r().FieldingRange[0] = 0;
  r().PitchingTotals[0].GamesPitched = 0;  // not a pitcher: not looked up
  ApplyPlayerDataFixes(run);
  EXPECT_EQ(r().FieldingRange[0], 0);

  team().TeamCity = FixedWidthText("New York", 15);
  // The two seasons make different changes, and both are for the club numbered above 40 alone:
  // 1959 moves the player and the club to park 77 from the table, and 1982 brings the player's
  // season up to the club's.
  for (int season : {1959, 1982}) {
    for (int number : {40, 41}) {
      team().TeamSeasonYear = static_cast<std::int16_t>(season);
      team().TeamHomeParkNumber = 3;
      // Gives both numbers the same city, season and park, so the number is the one difference
      // between the clubs. For 41 this copies the row onto itself.
      p.directory->TeamTable[static_cast<std::size_t>(number)] = team();
      r().StatYear = 1950;
      r().StatParkNumber = 3;
      // The club is passed by number here, since Run() would take the current club, 41, both
      // times.
      CorrectionRun club = MakeCorrectionRun(p, 1, 1, number);
      ApplyPlayerDataFixes(club);
      const bool second = number > 40;
      EXPECT_EQ(r().StatYear, second && season == 1982 ? 1982 : 1950) << season << " " << number;
      EXPECT_EQ(r().StatParkNumber, second && season == 1959 ? 77 : 3) << season << " " << number;
      EXPECT_EQ(p.directory->TeamTable[static_cast<std::size_t>(number)].TeamHomeParkNumber,
                second && season == 1959 ? 77 : 3);
    }
  }
  // Without its row the 1959 step changes nothing.
  Tables({});
  team().TeamSeasonYear = 1959;
  team().TeamHomeParkNumber = 3;
  r().StatParkNumber = 3;
  CorrectionRun none = Run();
  ApplyPlayerDataFixes(none);
  EXPECT_EQ(r().StatParkNumber, 3);
  EXPECT_EQ(team().TeamHomeParkNumber, 3);
}

TEST(EstimateSplitsFromCombined, SharesByHandAndAtBatsAGame) {
  PlayerRecord r;
  r.Bats = 'R';
  r.Throws = 'L';
  r.BattingExtrasByKind[0].GamesPlayed = 40;
  // The values follow the order of the fields: at-bats, home runs, triples, doubles, hits, walks,
  // strikeouts, runs batted in, and then the rest.
  r.CombinedBattingLine = StatLine{100, 5, 1, 7, 30, 12, 20, 15, 2, 3, 4, 1};
  r.CombinedPitchingLine = StatLine{200, 8, 2, 9, 50, 20, 40, 0, 3, 2, 5, 4};
  RealSplit(r.SplitBattingLines, 1).IntentionalWalks = 1;
  EstimateSplitsFromCombined(r);
  const StatLine& bl = RealSplit(r.SplitBattingLines, 1);
  const StatLine& br = RealSplit(r.SplitBattingLines, 2);
  // 100 at-bats in 40 games: 2.44 a game, x = 0.32 and y = 0.338.
  EXPECT_EQ(bl.AtBats, 32);
  // Hits are divided by y and the other counts by x: 30 * 0.338 = 10.1 gives 10 hits, and 20 *
  // 0.32 = 6.4 gives 6 strikeouts. The 2.44 a game is 100 / (40 + 1), so no games played would not
  // divide by zero.
  EXPECT_EQ(bl.BaseHits, 10);
  EXPECT_EQ(bl.Strikeouts, 6);
  EXPECT_EQ(bl.IntentionalWalks, 1);  // not divided
  // The two parts must add up to the combined count, or the split would lose or invent some.
  EXPECT_EQ(bl.AtBats + br.AtBats, 100);
  EXPECT_EQ(bl.HomeRuns + br.HomeRuns, 5);
  EXPECT_EQ(bl.Triples + br.Triples, 1);
  EXPECT_EQ(bl.SacrificeFlies + br.SacrificeFlies, 1);
  // A left-handed pitcher: 0.28 of the batters' counts, 0.255 of the hits.
  const StatLine& pl = RealSplit(r.SplitPitchingLines, 1);
  EXPECT_EQ(pl.AtBats, 56);
  // 50 * 0.255 = 12.75 is cut to 12, not rounded to 13.
  EXPECT_EQ(pl.BaseHits, 12);
  EXPECT_EQ(pl.AtBats + RealSplit(r.SplitPitchingLines, 2).AtBats, 200);
  // A zero gives zero to both.
  EXPECT_EQ(pl.RunsBattedIn + RealSplit(r.SplitPitchingLines, 2).RunsBattedIn, 0);

  // The share against left-handers depends on the batter's hand and, for R and L, on at-bats a
  // game. With 100 at-bats a right-handed batter gets 33 in 60 games and 31 in 30, while a
  // left-handed one goes the other way, 22 in 60 games and 24 in 9. A switch hitter gets 26 in
  // both rows.
  const struct {
    char bats;
    int games, atBats, left;
  } hands[] = {{'L', 40, 100, 23},  {'R', 9, 100, 31},   {'L', 9, 100, 24},  {'R', 30, 100, 31},
               {'R', 60, 100, 33},  {'L', 60, 100, 22},  {'R', 49, 100, 32}, {'R', 99, 350, 110},
               {'L', 24, 100, 24},  {'S', 40, 100, 26},  {'S', 9, 100, 26}};
  for (const auto& c : hands) {
    PlayerRecord h;
    h.Bats = c.bats;
    h.BattingExtrasByKind[0].GamesPlayed = static_cast<std::int16_t>(c.games);
    h.CombinedBattingLine.AtBats = static_cast<std::int16_t>(c.atBats);
    EstimateSplitsFromCombined(h);
    EXPECT_EQ(RealSplit(h.SplitBattingLines, 1).AtBats, c.left) << c.bats << " " << c.games;
  }
}

TEST_F(Chain, ImportNamesStopAtTheFirstKeyAndTheLastNameTableSeesTheNewName) {
  Tables({{"Corrections-Import-Names.txt",
           "Key FirstSpaceLast Hollis Quarrie | Season < 1940 | Set FirstName Holly\n"
           "Key FirstSpaceLast Hollis Quarrie | Set FirstName Hal\n"
           "Key FirstSpaceLast Bert Quarrie | Key FirstSpaceLast Bertie Quarrie | Set FirstName Albert | Set LastName Quarry | "
           "Set ShortName @LastName\n"
           "Key FirstSpaceLast Lem Quarrie | Season = 1950 | Set FirstName Lemuel when CombinedBatting.AtBats = 400 | "
           "Set FirstName Lemmy when CombinedBatting.AtBats != 400\n"},
          {"Corrections-Last-Names.txt", "Key LastNameOnly Quarry | Set LastName Quarrey\n"
                                        "Key LastNameOnly Quarrey | Set LastName Wrong\n"}});
  // Both tables are applied by this one call: the import names first, then the last names, looked
  // up by the name just set.
  auto normalise = [&] {
    CorrectionRun run = Run();  // the keys as the record now stands
    NormalizeImportFirstNames(run);
  };
  normalise();
  // The first row's season test fails: he keeps his name and no later row is tried.
  EXPECT_EQ(r().FirstName, Name("Hollis"));
  r().FirstName = Name("Bertie");
  normalise();
  EXPECT_EQ(r().FirstName, Name("Albert"));
  EXPECT_EQ(r().LastName, Name("Quarrey"));  // one row of the last names, then the end
  // The row copied @LastName after it had set Quarry and before the last-name table made it
  // Quarrey, so the short name keeps the spelling in between.
  EXPECT_EQ(r().ShortName, Name("Quarry"));
  // A condition after "when" belongs to its own Set and not to the row, so one row can give two
  // different names by the at-bats.
  for (int atBats : {400, 399}) {
    r().FirstName = Name("Lem");
    r().LastName = Name("Quarrie");
    r().CombinedBattingLine.AtBats = static_cast<std::int16_t>(atBats);
    normalise();
    EXPECT_EQ(r().FirstName, Name(atBats == 400 ? "Lemuel" : "Lemmy"));
  }
}

TEST_F(Chain, ATeamNumberThatNamesNoClubInUseIsTakenOff) {
  p.directory->TeamTable[3].TeamInUse = 1;
  p.directory->TeamTable[4].TeamInUse = 0;
  p.directory->TeamTable[205].TeamInUse = 0;
  team().TeamInUse = 0;  // the club being loaded
  // Clubs 3 and 4 are judged by their in-use mark. High numbers go by range instead: 205 stays
  // although its mark is 0, and 180 and 340 stay, while 181, 241, 300 and 341 are taken off. The
  // club being loaded keeps its players even when not marked in use.
  const struct {
    int team, after;
  } cases[] = {{3, 3}, {4, 0},     {-3, 0},    {401, 0},   {99, 99},   {101, 101}, {180, 180}, {181, 0},
               {205, 205}, {241, 0}, {300, 0}, {301, 301}, {340, 340}, {341, 0},   {81, 0},    {0, 0},
               {kTeam, kTeam}};
  for (const auto& c : cases) {
    r().PlayerTeamNumber = static_cast<std::int16_t>(c.team);
    CorrectionRun run = Run();
    NormalizeImportFirstNames(run);
    EXPECT_EQ(r().PlayerTeamNumber, c.after) << c.team;
  }
}

TEST_F(Chain, TheDuplicateRecordOfOneSeasonIsEmptiedOrGetsBothRecordsGames) {
  // The row gives a name alone. The season 1920 and the games pitched decide which of his two
  // records is at hand and what happens to it.
  Tables({{"Corrections-Duplicate-Record.txt", "Key FirstSpaceLast Hollis Quarrie\n"}});
  r().StatYear = 1920;
  r().PitchingTotals[0].GamesPitched = 12;
  r().PitchingTotals[0].OutsPitched = 200;
  auto normalise = [&] {
    CorrectionRun run = Run();
    NormalizeImportFirstNames(run);
  };
  normalise();
  // The record of 12 games takes in the other one: a game and 24 outs, which is eight innings, so
  // 200 becomes 224.
  EXPECT_EQ(r().PitchingTotals[0].GamesPitched, 13);
  EXPECT_EQ(r().PitchingTotals[0].OutsPitched, 224);
  normalise();  // at 13 games it is no longer changed
  EXPECT_EQ(r().PitchingTotals[0].GamesPitched, 13);

  // One game marks the other of the two records. Its game is already counted in the 13, so the
  // record is emptied and does not count twice.
  r().PitchingTotals[0].GamesPitched = 1;
  r().CombinedBattingLine.AtBats = 3;
  r().BattingExtrasByKind[0].GamesPlayed = 1;
  normalise();
  EXPECT_EQ(r().PlayerTeamNumber, 0);
  // Three name fields of 15 blanks each: emptied names keep their full width.
  EXPECT_EQ(r().FirstName + r().LastName + r().ShortName, std::string(45, ' '));
  EXPECT_EQ(r().CombinedBattingLine.AtBats, 0);
  EXPECT_EQ(r().BattingExtrasByKind[0].GamesPlayed, 0);
  EXPECT_EQ(r().PitchingTotals[0].GamesPitched, 0);

  // Another season, or another count of games, is left alone.
  r().FirstName = Name("Hollis");
  r().LastName = Name("Quarrie");
  // The emptying took the club number as well, so it is set again. Finding it unchanged below
  // shows that the 1921 record was not emptied.
  r().PlayerTeamNumber = kTeam;
  r().PitchingTotals[0].GamesPitched = 1;
  r().StatYear = 1921;
  normalise();
  EXPECT_EQ(r().PlayerTeamNumber, kTeam);
  r().StatYear = 1920;
  r().PitchingTotals[0].GamesPitched = 5;
  normalise();
  EXPECT_EQ(r().PitchingTotals[0].GamesPitched, 5);
}

TEST_F(Chain, SupplementaryRepairsAtTheirBoundaries) {
  // A range of 0 is filled from the games at the position: up to 3 games give 1, 4 to 9 give 2, 10
  // to 29 give 3, 30 to 49 give 4, and 50 or more give 5. No games leave 0, and a range already
  // set stays.
  const struct {
    int range, games, after;
  } ranges[] = {{0, 3, 1}, {0, 4, 2}, {0, 9, 2}, {0, 10, 3}, {0, 29, 3}, {0, 30, 4}, {0, 49, 4}, {0, 50, 5}, {0, 0, 0},
                {2, 60, 2}};
  for (const auto& c : ranges) {
    r().FieldingRange[4] = static_cast<std::uint8_t>(c.range);
    RealFielding(r(), 5).GamesAtPosition = static_cast<std::uint8_t>(c.games);
    CorrectionRun run = Run();
    ApplySupplementaryCorrections(run);
    EXPECT_EQ(r().FieldingRange[4], c.after) << c.games;
  }

  // The count at second base takes up the difference: of 5 in all with 1 at third, it becomes 4.
  // It is left alone if it is 0, if the three already add up, or if the total is 0.
  const struct {
    int total, second, third, home, after;
  } caught[] = {{5, 1, 1, 0, 4}, {5, 0, 2, 1, 0}, {5, 3, 2, 0, 3}, {0, 1, 0, 0, 1}};
  for (const auto& c : caught) {
    // Kinds count from 1 and the array from 0.
    r().BattingExtrasByKind[kReplayKind - 1].CaughtStealing = static_cast<std::uint8_t>(c.total);
    r().CaughtStealingSecond = static_cast<std::uint8_t>(c.second);
    r().CaughtStealingThird = static_cast<std::uint8_t>(c.third);
    r().CaughtStealingHome = static_cast<std::uint8_t>(c.home);
    CorrectionRun run = Run();
    ApplySupplementaryCorrections(run);
    EXPECT_EQ(r().CaughtStealingSecond, c.after) << c.total << " " << c.second;
  }

  // The 12 double plays are set against the at-bats of both splits. 6 + 6 = 12 are just enough to
  // keep them, while 5 + 6 = 11 are fewer than the double plays, so these are cleared.
  const struct {
    int left, right, after;
  } doublePlays[] = {{5, 100, 12}, {5, 6, 0}, {6, 6, 12}};
  for (const auto& c : doublePlays) {
    r().BattingExtrasByKind[0].GroundedIntoDoublePlays = 12;
    RealSplit(r().SplitBattingLines, 1).AtBats = static_cast<std::int16_t>(c.left);
    RealSplit(r().SplitBattingLines, 2).AtBats = static_cast<std::int16_t>(c.right);
    CorrectionRun run = Run();
    ApplySupplementaryCorrections(run);
    EXPECT_EQ(r().BattingExtrasByKind[0].GroundedIntoDoublePlays, c.after) << c.left << " " << c.right;
  }

  // One assist at second base or shortstop raises a missing pivot rating to 1. Forty at third base
  // do not, and a rating already there stays.
  const struct {
    int position, assists, pivot, after;
  } pivots[] = {{6, 1, 0, 1}, {6, 1, 3, 3}, {4, 1, 0, 1}, {5, 40, 0, 0}, {6, 0, 0, 0}};
  for (const auto& c : pivots) {
    // Clears the assists of the case before, which would otherwise give a pivot at the wrong
    // position.
    for (int position : {4, 5, 6}) RealFielding(r(), position).Assists = 0;
    RealFielding(r(), c.position).Assists = static_cast<std::int16_t>(c.assists);
    r().DoublePlayPivot = static_cast<std::uint8_t>(c.pivot);
    CorrectionRun run = Run();
    ApplySupplementaryCorrections(run);
    EXPECT_EQ(r().DoublePlayPivot, c.after) << c.position << " " << c.assists;
  }
}

TEST_F(Chain, ProjectionLeaguesGetRunsBattedInEstimatedFromTheirHits) {
  // The folder's name makes this a projection league; at the end of the test the same batter in
  // Season2018 gets nothing.
  p.folders.ActiveLeagueFolder = t.root() / "Leagues" / "Projection2018";
  EraRecord& era = p.era->EraTable(1, 2018);
  era.EraRunsPerGame = 4.5;
  era.EraHits = 260;
  // Sets up a batter, runs the step and returns his runs batted in, combined, left and right. The
  // whole line is cleared first, so an estimate from one call cannot pass for a value already
  // there in the next.
  auto batter = [&](char bats, int year, int hits, int doubles, int triples, int homeRuns, int atBats, int had) {
    r().Bats = bats;
    r().StatYear = static_cast<std::int16_t>(year);
    r().CombinedBattingLine = StatLine{};
    StatLine& c = r().CombinedBattingLine;
    c.BaseHits = static_cast<std::int16_t>(hits);
    c.Doubles = static_cast<std::uint8_t>(doubles);
    c.Triples = static_cast<std::uint8_t>(triples);
    c.HomeRuns = static_cast<std::uint8_t>(homeRuns);
    c.AtBats = static_cast<std::int16_t>(atBats);
    c.RunsBattedIn = static_cast<std::int16_t>(had);
    RealSplit(r().SplitBattingLines, 1).RunsBattedIn = 0;
    RealSplit(r().SplitBattingLines, 2).RunsBattedIn = 0;
    CorrectionRun run = Run();
    ApplySupplementaryCorrections(run);
    return std::array<int, 3>{c.RunsBattedIn, RealSplit(r().SplitBattingLines, 1).RunsBattedIn,
                              RealSplit(r().SplitBattingLines, 2).RunsBattedIn};
  };
  // v = 60.82.
  EXPECT_EQ(batter('R', 2018, 150, 30, 3, 20, 550, 0), (std::array<int, 3>{60, 21, 40}));
  // The parts come to 61 against a combined 60, so they are not shares of the 60: the combined
  // count is 60.82 cut to a whole number, and the parts are worked out from 60.82 itself. The left
  // part is smaller for a left-handed batter, 12 against 21.
  EXPECT_EQ(batter('L', 2018, 150, 30, 3, 20, 550, 0), (std::array<int, 3>{60, 12, 49}));
  // Runs batted in that are already there stop the estimate, and the splits are not filled either.
  EXPECT_EQ(batter('R', 2018, 150, 30, 3, 20, 550, 7), (std::array<int, 3>{7, 0, 0}));
  EXPECT_EQ(batter('R', 2016, 150, 30, 3, 20, 550, 0), (std::array<int, 3>{0, 0, 0}));
  // The thresholds of playing time.
  EXPECT_EQ(batter('R', 2018, 20, 2, 0, 0, 75, 0)[0], 2);
  // 20 hits in 75 at-bats are just enough, and one fewer of either gives nothing. With 50 at-bats,
  // 15 hits are enough if 3 of them are doubles.
  EXPECT_EQ(batter('R', 2018, 19, 2, 0, 0, 75, 0)[0], 0);
  EXPECT_EQ(batter('R', 2018, 20, 2, 0, 0, 74, 0)[0], 0);
  EXPECT_EQ(batter('R', 2018, 15, 3, 0, 0, 50, 0)[0], 3);
  EXPECT_EQ(batter('R', 2018, 15, 2, 0, 0, 50, 0)[0], 0);
  // A home run is enough by itself, even in two at-bats.
  EXPECT_NE(batter('R', 2018, 1, 0, 0, 1, 2, 0)[0], 0);
  // A season without league hits in the era table skips the estimate.
  era.EraHits = 0;
  EXPECT_EQ(batter('R', 2018, 150, 30, 3, 20, 550, 0), (std::array<int, 3>{0, 0, 0}));
  era.EraHits = 260;
  // Not a projection league: nothing.
  p.folders.ActiveLeagueFolder = t.root() / "Leagues" / "Season2018";
  EXPECT_EQ(batter('R', 2018, 150, 30, 3, 20, 550, 0), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(Chain, SwitchHittersOfFiveSeasonsOfOneLeague) {
  Tables({{"Corrections-Switch-Hitters.txt", "Key LastSpaceFirst Quarrie Hollis\n"}});
  // The change is made in league 5 from 1934 to 1938 and turns R into S. The years on either side,
  // a left-handed batter and another league are left alone, although the name is in the table each
  // time.
  const struct {
    int league, year;
    char bats, after;
  } cases[] = {{5, 1936, 'R', 'S'}, {5, 1934, 'R', 'S'}, {5, 1938, 'R', 'S'}, {5, 1939, 'R', 'R'},
               {5, 1933, 'R', 'R'}, {5, 1936, 'L', 'L'}, {4, 1936, 'R', 'R'}};
  for (const auto& c : cases) {
    r().StatLeague = static_cast<std::int16_t>(c.league);
    r().StatYear = static_cast<std::int16_t>(c.year);
    r().Bats = c.bats;
    CorrectionRun run = Run();
    ApplySupplementaryCorrections(run);
    EXPECT_EQ(r().Bats, c.after) << c.league << " " << c.year << " " << c.bats;
  }
}

TEST_F(Chain, NamesAreNormalisedOncePerPlayer) {
  Tables({{"Corrections-Import-Names.txt", "Key FirstSpaceLast Hollis Quarrie | Set FirstName Hal\n"}});
  // The stamp says that the names were done before, so the row that would make him Hal is not
  // applied.
  x().NamesNormalizedMarker = kNamesNormalizedStamp;
  CorrectionRun run = Run();
  ApplySupplementaryCorrections(run);
  EXPECT_EQ(r().FirstName, Name("Hollis"));
  x().NamesNormalizedMarker = 0;
  // With the stamp cleared, the names are done and the stamp is set again, which keeps a later
  // load from doing them twice.
  ApplySupplementaryCorrections(run);
  EXPECT_EQ(r().FirstName, Name("Hal"));
  EXPECT_EQ(x().NamesNormalizedMarker, kNamesNormalizedStamp);
  // Without his second record the stamp is unknown and the names stay.
  r().FirstName = Name("Hollis");
  x().NamesNormalizedMarker = 0;
  // Set before the run is made, so the run sees that the second record was not read.
  p.working->ExtrasNotLoaded[1] = true;
  CorrectionRun unread = Run();
  ApplySupplementaryCorrections(unread);
  EXPECT_EQ(r().FirstName, Name("Hollis"));
}

TEST_F(Chain, TheChainRunsItsTablesAndRepairsInOrder) {
  // Each table sees what the tables before it did: the entry table renames him, the
  // player-record table keys on the new name, the data fixes and the supplementary
  // table on what that left.
  Tables({{"Corrections-Entry.txt", "Block 1\nKey FirstLast HollisQuarrie | Set FirstName Hobart\n"
                                    "Block 2\nKey FirstLast HobartQuarrie | Set Age 20\n"},
          {"Corrections-Player-Records.txt",
           "Block 1\nKey UpperFirstLast HOBARTQUARRIE | Set CombinedBatting.IntentionalWalks 0 | Set ShortName Smith | "
           "Set LastName Smith\n"
           "Block 2\nKey FirstSpaceLast Hobart Smith | If VsLeftBatting.IntentionalWalks = 4 | Set Age 21\n"},
          {"Corrections-Player-Data.txt", "Block 4\nKey UpperShortNameOnly SMITH,H | Set Age 22\n"},
          {"Corrections-Supplementary.txt", "Block 7\nKey FirstSpaceLast Hobart Smith | If Age = 22 | Set Age 23\n"}});
  // These are the figures of the 1950 batter above, whose estimate is 15 walks with 4 against
  // left-handers. The second block of the player-record table asks for that 4, so the estimate has
  // to come between the two blocks.
  r().CombinedBattingLine = StatLine{500, 30, 0, 35, 160, 80, 50, 70, 9, 0, 0, 0};
  // Outs without a game pitched, which the chain is to clear.
  r().PitchingTotals[0].OutsPitched = 7;
  CorrectionRun run = Run();
  RunCorrectionChain(run);
  EXPECT_EQ(r().PitchingTotals[0].OutsPitched, 0);
  EXPECT_EQ(r().FirstName, Name("Hobart"));
  EXPECT_EQ(r().ShortName, Name("Smith,H"));
  EXPECT_EQ(r().CombinedBattingLine.IntentionalWalks, 15);
  // 23 needs the 22 before it, and 22 needs the short name Smith,H. That exists once the
  // player-record table has set Smith and the surname repair has added the initial.
  EXPECT_EQ(r().Age, 23);
}

TEST_F(Chain, The1979ShutoutsAndThePitcherDurability) {
  Tables({{"Corrections-Shutouts-1979.txt", "Key FirstSpaceLast Hollis Quarrie | Value 3\n"}});
  test::SetEraRow(p, 1, 1979, 162);
  // The table gives a listed pitcher his 3 shutouts. One who is not listed loses the 4 he had,
  // unless he pitched no games, in which case the step passes him by.
  const struct {
    const char* first;
    int games, had, after;
  } cases[] = {{"Hollis", 30, 0, 3}, {"Other", 30, 4, 0}, {"Other", 0, 4, 4}};
  for (const auto& c : cases) {
    // Replaces the whole record, so the names and the club number from SetUp are lost and have to
    // be set again below.
    r() = test::Pitcher(c.games, c.games, 3 * c.games * 6, 1979);
    r().FirstName = Name(c.first);
    r().LastName = Name("Quarrie");
    r().PlayerTeamNumber = kTeam;
    r().PitchingTotals[0].Shutouts = static_cast<std::uint8_t>(c.had);
    // A durability of 0 counts as missing, which lets the chain work one out.
    r().Durability = 0;
    CorrectionRun run = Run();
    RunCorrectionChain(run);
    EXPECT_EQ(r().PitchingTotals[0].Shutouts, c.after) << c.first << " " << c.games;
    // A pitcher without a durability gets one from his statistics.
    if (c.games > 0) {
      EXPECT_GT(r().Durability, 0);
    }
  }
}

}  // namespace
}  // namespace bb
