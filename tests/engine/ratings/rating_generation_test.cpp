/*
 * Checks rating generation where it meets the program's shared state and files. Power is rated for
 * single records in the working tables and on team load; the whole-file job repairs, rates and
 * rewrites the player file; the default routine runs the ticked families over the league table in
 * memory. Tests of the job write a fixture league first and read the records back from the file,
 * so they see what was saved. The last two tests run the list generators together, for a player
 * without statistics and for counts at the limits of their fields.
 */
#include "engine/ratings/rating_generation.h"

#include <initializer_list>

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "engine/ratings/batting_ratings.h"
#include "engine/ratings/fielding_ratings.h"
#include "engine/ratings/pitching_ratings.h"
#include "engine/ratings/rating_fixture.h"
#include "records/player/player_file_image.h"
#include "store/team/team_io.h"
#include "store/team_load_fixture.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

using test::Fielding;
using test::RatingFixture;

// A league-average slugger in both splits of the fixture's 1990 row (.392).
void MakeLeagueAverageSlugger(PlayerRecord& r) {
  for (int split = 1; split <= 2; ++split) {
    StatLine& s = RealBatting(r, split);
    // Clears the extra-base hits the record came with, so that slugging is simply 196 / 500 =
    // .392.
    s = StatLine{};
    s.AtBats = 500;
    s.BaseHits = 196;
  }
  // The combined line is stored separately from the splits and would otherwise still hold the old
  // totals.
  r.CombinedBattingLine = CombinedLine(r.SplitBattingLines, kRealKind);
  // A value the rating cannot give here, so a 5 afterwards proves that it was made anew.
  r.PowerRating = {9, 9};
}

// Slugging .441 in both real splits: 290 + 60 + 16 + 75 total bases in 1000 at-bats.
void MakeSlugger441(PlayerRecord& r) {
  // Sets only the counts that slugging needs and leaves the others as they are.
  for (int split = 1; split <= 2; ++split) {
    StatLine& s = RealBatting(r, split);
    s.AtBats = 1000;
    s.BaseHits = 290;
    s.Doubles = 60;
    s.Triples = 8;
    s.HomeRuns = 25;
  }
}

TEST(RatePlayerPower, TeamLoadRecomputesPowerFromRealSlugging) {
  test::TestProgram tp;
  Program& p = tp.p();
  test::WriteFixtureLeague(p);
  PlayerRecord al = ReadPlayerRecord(p, 1);
  MakeLeagueAverageSlugger(al);
  // The load reads from the file, so the changed record has to be written before the team is
  // selected and loaded.
  WritePlayerRecord(p, al);

  test::SelectTeam(p, 1, 1);
  LoadTeam(p);
  // A reference to the table of slot 1, so the checks after the second load see the new contents
  // without fetching it again.
  const auto& slot = p.working->PlayerTable[1];
  EXPECT_EQ(slot[1].PowerRating[0], 5);
  EXPECT_EQ(slot[1].PowerRating[1], 5);
  // Bo slugs 88 / 220 = .400 in each split against .392: 5.2.
  EXPECT_EQ(slot[2].PowerRating[0], 5);
  // Copies of the ratings, since the second load overwrites the places they come from. The array
  // has one element more than the roster because places count from 1.
  std::array<std::array<std::uint8_t, 2>, kRosterPlaces + 1> first{};
  for (int k = 1; k <= kRosterPlaces; ++k) first[static_cast<std::size_t>(k)] = slot[k].PowerRating;

  // Loading the same team again must change nothing: the rating comes from the batting lines, not
  // from the rating stored before.
  test::SelectTeam(p, 1, 1);
  LoadTeam(p);
  for (int k = 1; k <= kRosterPlaces; ++k) EXPECT_EQ(slot[k].PowerRating, first[static_cast<std::size_t>(k)]) << k;
}

// "PLAYER" rates a place of the working table and raises the year to 1880; "DATA" rates an entry
// of the league table against its own year. The two rows are given different slugging so that the
// results, 7 and 5, tell which one was used.
TEST(RatePlayerPower, ModesChooseTheRecordAndTheYearFloor) {
  test::TestProgram tp;
  Program& p = tp.p();
  RatingFixture f;
  // The assignment copies the fixture's row into the program's table, so later changes to one do
  // not reach the other.
  p.era->EraTable(1, 1880) = f.Row(1, 1880);
  p.era->EraTable(1, 1878) = f.Row(1, 1878);
  p.era->EraTable(1, 1878).EraHits = 320;  // league slugging .441 against .381 in 1880
  PlayerRecord r = test::Player(1878, 1);
  MakeSlugger441(r);
  p.working->PlayerTable[3][4] = r;
  p.working->LeaguePlayerTable = test::ListOf({r});
  // Starts from another statistics set, to show that the call leaves the shared StatSet at 1.
  p.working->StatSet = 2;

  RatePlayerPower(p, 3, 4, "PLAYER");  // the 1880 row: 5 (.441 / .381)^2 = 6.7
  EXPECT_EQ(p.working->PlayerTable[3][4].PowerRating[0], 7);
  EXPECT_EQ(p.working->StatSet, 1);
  // Player and league both slug .441 in 1878, which gives exactly 5.
  RatePlayerPower(p, 0, 1, "DATA");  // its own 1878 row
  EXPECT_EQ(p.working->LeaguePlayerTable[1].PowerRating[1], 5);
  // The mode text is matched by case: the lower-case word changes nothing, so these ones must
  // survive.
  p.working->LeaguePlayerTable[1].PowerRating = {1, 1};
  RatePlayerPower(p, 0, 1, "data");
  EXPECT_EQ(p.working->LeaguePlayerTable[1].PowerRating[0], 1);
}

TEST(RatePlayerPower, RatingAgainFollowsChangedLinesAndLeagueAndRepairsTheDayLines) {
  test::TestProgram tp;
  Program& p = tp.p();
  RatingFixture f;
  p.era->EraTable(1, 1880) = f.Row(1, 1880);  // league slugging .381
  PlayerRecord r = test::Player(1880, 1);
  MakeSlugger441(r);
  // Both references point into the working tables, so the changes below act on the stored place
  // and its extra record, not on copies.
  PlayerRecord& place = p.working->PlayerTable[3][4];
  PlayerExtraRecord& extra = p.working->PlayerExtraTable[3][4];
  place = r;
  RatePlayerPower(p, 3, 4, "PLAYER");  // 5 (.441 / .381)^2 = 6.7
  EXPECT_EQ(place.PowerRating, (std::array<std::uint8_t, 2>{7, 7}));

  // Nothing it is made from changed: the same rating, and damaged day and night
  // lines of the place's extra record are repaired as a first rating repairs them.
  place.PowerRating = {1, 1};
  extra.DayNightBattingLines[0].AtBats = 1500;
  extra.DayNightBattingLines[1].AtBats = 1200;
  extra.DayNightBattingLines[1].Strikeouts = 40;
  RatePlayerPower(p, 3, 4, "PLAYER");
  EXPECT_EQ(place.PowerRating, (std::array<std::uint8_t, 2>{7, 7}));
  EXPECT_EQ(extra.DayNightBattingLines[0].AtBats, 0);
  EXPECT_EQ(extra.DayNightBattingLines[1].AtBats, 0);
  // The repair takes the at-bats away but does not empty the line: the 40 strikeouts stay.
  EXPECT_EQ(extra.DayNightBattingLines[1].Strikeouts, 40);

  // The league slugs as he does: 5.
  p.era->EraTable(1, 1880).EraHits += 60;
  RatePlayerPower(p, 3, 4, "PLAYER");
  EXPECT_EQ(place.PowerRating, (std::array<std::uint8_t, 2>{5, 5}));

  // Twice the at-bats against the left-handers: .221 there, 5 (.221 / .441)^2 = 1.3.
  RealBatting(place, 1).AtBats = 2000;
  RatePlayerPower(p, 3, 4, "PLAYER");
  // Only the split with the changed at-bats moves; the other keeps its 5.
  EXPECT_EQ(place.PowerRating, (std::array<std::uint8_t, 2>{1, 5}));
}

// A league of two fixture teams in the files, read by the whole-file job.
struct DefaultRatingsJob : ::testing::Test {
  test::TestProgram tp;
  // Refers to the program inside tp and must stay declared after it, since members are initialized
  // in the order of declaration.
  Program& p = tp.p();
  RatingInputs inputs;
  // Runs anew for each test, so damage done to the records in one test does not reach the next.
  DefaultRatingsJob() { test::WriteFixtureLeague(p); }
  // Reads from the file and not from the working tables, so the checks cover the rewriting as
  // well.
  PlayerRecord Rec(int n) { return ReadPlayerRecord(p, n); }
};

// With no family chosen the job still corrects the records it passes through: the year 1875
// becomes 2001 and the sacrifices in the split lines go to 0. The base running 9 stays, because
// ratings change only when their family is ticked. The job also leaves slot 1 as the current team
// slot.
TEST_F(DefaultRatingsJob, NothingTickedStillRepairsAndRewritesTheFile) {
  PlayerRecord al = Rec(1);
  al.StatYear = 1875;
  RealBatting(al, 1).SacrificeHits = 120;
  RealBatting(al, 2).SacrificeFlies = 7;
  al.BaseRunningRating = 9;
  WritePlayerRecord(p, al);
  GenerateDefaultRatings(p, DefaultRatingChoices{}, inputs);
  PlayerRecord after = Rec(1);
  EXPECT_EQ(after.StatYear, 2001);
  EXPECT_EQ(RealBatting(after, 1).SacrificeHits, 0);
  EXPECT_EQ(RealBatting(after, 2).SacrificeFlies, 0);
  EXPECT_EQ(after.BaseRunningRating, 9);
  EXPECT_EQ(p.working->TeamSlot, 1);
}

// The ticked ratings start at 0, so any other value shows that they were made. 107 and 9 mark two
// families left unticked and must come back unchanged.
TEST_F(DefaultRatingsJob, OnlyTheTickedFamiliesChange) {
  DefaultRatingChoices choices;
  choices.Power = true;
  choices.BaseRunning = true;
  std::vector<PlayerRecord> before;
  for (int n = 1; n <= 8; ++n) {
    PlayerRecord r = Rec(n);
    r.PowerRating = {0, 0};
    r.BaseRunningRating = 0;
    r.BuntSacRating = 107;
    r.HoldRunnersRating = 9;
    WritePlayerRecord(p, r);
    // Kept as written, for comparing the fielding ranges later. File records count from 1 and this
    // vector from 0, hence the n - 1 below.
    before.push_back(r);
  }
  GenerateDefaultRatings(p, choices, inputs);
  for (int n = 1; n <= 8; ++n) {
    PlayerRecord r = Rec(n);
    EXPECT_GE(r.BaseRunningRating, 1) << n;
    EXPECT_EQ(r.BuntSacRating, 107) << n;
    EXPECT_EQ(r.HoldRunnersRating, 9) << n;
    EXPECT_EQ(r.FieldingRange, before[static_cast<std::size_t>(n - 1)].FieldingRange) << n;
  }
  EXPECT_EQ(Rec(2).PowerRating[0], 5);  // Bo, as the team load rates him
  EXPECT_EQ(p.working->StatSet, 1);
}

// One impossible pitching line costs the record its at-bats in the batting, replay, combined and
// clutch lines too. Intentional walks and hit batsmen are not touched, so the repair clears chosen
// counts and not whole lines. Other records keep their statistics.
TEST_F(DefaultRatingsJob, DamagedRecordsLoseTheirStatistics) {
  PlayerRecord cy = Rec(3);
  RealPitching(cy, 1).AtBats = 1300;
  RealPitching(cy, 1).IntentionalWalks = 4;
  cy.CombinedBattingLine.HitByPitch = 3;
  cy.ClutchBattingLine.AtBats = 40;
  WritePlayerRecord(p, cy);
  GenerateDefaultRatings(p, DefaultRatingChoices{}, inputs);
  PlayerRecord after = Rec(3);
  EXPECT_EQ(RealPitching(after, 1).AtBats, 0);
  EXPECT_EQ(RealPitching(after, 1).IntentionalWalks, 4);
  EXPECT_EQ(RealBatting(after, 1).AtBats, 0);
  EXPECT_EQ(BlockLine(after.SplitBattingLines, 2, kReplayKind).AtBats, 0);
  EXPECT_EQ(after.CombinedBattingLine.AtBats, 0);
  EXPECT_EQ(after.CombinedBattingLine.HitByPitch, 3);
  EXPECT_EQ(after.ClutchBattingLine.AtBats, 0);
  EXPECT_EQ(RealBatting(Rec(1), 1).AtBats, 210);  // a sound record keeps them
}

TEST_F(DefaultRatingsJob, FieldingRangeMeasuresAgainstTheLeagueTeams) {
  DefaultRatingChoices choices;
  choices.FieldingRange = true;
  // The job needs the averages of the league's teams before it can rate a range. It loads the
  // teams to get them, which leaves team 2 in slot 2 at the end.
  GenerateDefaultRatings(p, choices, inputs);
  // Nobody has more than 30 games at first base: measured against 5 a game.
  EXPECT_EQ(inputs.PositionChanceAverage[3], 5);
  // This array is indexed by the position number itself, so 2 is the catcher, while FieldingRange
  // below is indexed by position minus one, so its 3 is second base.
  EXPECT_EQ(inputs.PositionChanceAverage[2], 0);  // nobody caught: never needed
  PlayerRecord bo = Rec(2);
  EXPECT_EQ(bo.FieldingRange[3], 3);  // 130 games at second base without a chance: 1, lifted to 3
  EXPECT_EQ(bo.FieldingRange[0], 0);
  EXPECT_EQ(p.working->SlotTeamNumber[2], 2);  // the last team loaded for the averages
}

TEST_F(DefaultRatingsJob, AnEmptyLeagueGetsAnEmptyPlayerFile) {
  // A missing player file counts as a league without players: the job must finish and leave a file
  // with no records.
  std::filesystem::remove(p.LeagueFile(kPlayerFileName));
  GenerateDefaultRatings(p, DefaultRatingChoices{}, inputs);
  EXPECT_TRUE(std::filesystem::exists(p.LeagueFile(kPlayerFileName)));
  EXPECT_EQ(PlayerRecordCount(p.LeagueFile(kPlayerFileName)), 0);
}

// Generators that feed one another, in the window's order.
TEST(DefaultRoutine, FeedingRatingsRunInOrder) {
  test::TestProgram tp;
  Program& p = tp.p();
  RatingFixture f;
  p.era->EraTable(1, 1990) = f.Row(1, 1990);
  PlayerRecord runner = test::Player(1990, 1, 5);
  runner.CombinedBattingLine.AtBats = 499;
  runner.CombinedBattingLine.BaseHits = 150;
  runner.CombinedBattingLine.BasesOnBalls = 50;
  runner.CombinedBattingLine.SacrificeHits = 5;
  runner.BattingExtrasByKind[0].StolenBases = 70;  // 73.5 events over 201 times on base: 10
  // An old value far below the new one. If bunting ran first, it would be held to this 2 and could
  // not reach 110.
  runner.BaseRunningRating = 2;
  PlayerRecord catcher = test::Player(1990, 1, 5);
  Fielding(catcher, 2) = {99, 600, 60};
  catcher.PassedBalls[0] = 2;
  PlayerRecord rightFielder = test::Player(1990, 1, 5);
  Fielding(rightFielder, 9) = {40, 80, 0};
  // The routine works on this table in memory, so the test needs no player file; the records land
  // at 1, 2 and 3.
  p.working->LeaguePlayerTable = test::ListOf({runner, catcher, rightFielder});

  DefaultRatingChoices all;
  all.BaseRunning = all.Bunting = all.CatcherArm = all.PassedBall = all.OutfieldArm = all.FieldingRange = true;
  RatingInputs inputs;
  std::vector<int> steps;
  // Progress is reported for each of the 14 families, ticked or not: six are chosen here and the
  // callback still runs 14 times.
  DefaultRoutine(p, all, inputs, [&](int done, int total) {
    steps.push_back(done);
    EXPECT_EQ(total, 14);
  });
  const auto& t = p.working->LeaguePlayerTable;
  EXPECT_EQ(t[1].BaseRunningRating, 10);
  // Singles 150 / 500 against .187, x 10 / 5: held to his running 10; the bunt for a
  // hit follows the new running rating, not the old 2.
  EXPECT_EQ(t[1].BuntHitRating, 110);
  EXPECT_EQ(t[2].PassedBallRate, 10);  // the passed-ball rule, not the arm rule's 9
  EXPECT_EQ(t[3].OutfieldArm, 3);      // 1 from no assists, raised by the range's main position
  EXPECT_EQ(steps.size(), 14u);
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

// Every list generator over the same records, in the window's order, plus the three
// the author's tools add.
void RunEveryGenerator(PlayerList& list, const RatingContext& ctx) {
  using Generator = void (*)(PlayerList&, const RatingContext&);
  // The order matters, since some generators read or overwrite what earlier ones stored: base
  // running comes before bunting, the catcher's arm before passed balls, the outfield arm before
  // the fielding range. The shared signature lets one loop call them.
  for (Generator generate : std::initializer_list<Generator>{GeneratePitcherHoldRatings, GenerateBaseRunningRatings, GenerateOutfieldArmRatings,
                        GenerateCatcherArmRatings, GeneratePassedBallRatings, GenerateBuntingRatings,
                        GeneratePitcherGroundFlyRatings, GenerateBatterGroundFlyRatings,
                        GenerateDoublePlayPivotRatings, GenerateBattingTypeRatings, GeneratePowerRatings,
                        GenerateHitAndRunRatings, GenerateStealJumpRatings, GenerateFieldingRangeRatings,
                        GenerateClutchPitchingRatings, GenerateDurabilityRatings, GeneratePitchVelocityRatings})
    generate(list, ctx);
}

TEST(RatingGenerators, APlayerWithoutStatisticsGetsDefinedDefaults) {
  RatingFixture f;
  f.Row(1, 1990);
  PlayerRecord blank = test::Player(1990, 1, 5);
  // Sevens at the nine positions, to show that old ranges are cleared to 0 where he has not
  // played.
  blank.FieldingRange = {7, 7, 7, 7, 7, 7, 7, 7, 7};
  PlayerList list = test::ListOf({blank, blank});
  // Changes only the second copy, so the first record stays without statistics.
  Fielding(list[2], 8) = {100, 250, 8};  // an outfielder so the arm generator has a league
  Fielding(list[2], 2) = {100, 600, 60};  // and a catcher
  RunEveryGenerator(list, f.ctx);
  const PlayerRecord& r = list[1];
  // The neutral value depends on the scale: 4 for base running, 100 for the ratings that count
  // from 100, 75 for the fastball and 0 for most others.
  EXPECT_EQ(r.BaseRunningRating, 4);
  EXPECT_EQ(r.BuntSacRating, 100);
  EXPECT_EQ(r.BuntHitRating, 100);
  EXPECT_EQ(r.GroundBallTendency, 100);
  EXPECT_EQ(r.BatterType, 0);
  EXPECT_EQ(r.HitAndRunRating, 0);
  EXPECT_EQ(r.StealJumpRating, 100);
  EXPECT_EQ(r.Durability, 0);
  EXPECT_EQ(r.HoldRunnersRating, 0);
  EXPECT_EQ(r.PitcherType, 100);
  EXPECT_EQ(r.ClutchPitchingRating, 0);
  EXPECT_EQ(r.FastballSpeed, 75);
  EXPECT_EQ(r.OutfieldArm, 0);
  EXPECT_EQ(r.CatcherArm, 0);
  EXPECT_EQ(r.PassedBallRate, 0);
  EXPECT_EQ(r.DoublePlayPivot, 0);
  // 0 and not the neutral 5, because the 1990 row exists and he slugs " .000" against it.
  EXPECT_EQ(r.PowerRating[0], 0);
  for (std::uint8_t range : r.FieldingRange) EXPECT_EQ(range, 0);
}

// Counts at their field limits, negative counts and seasons without era rows: every
// rating stays within its field's range (the sanitizers watch the arithmetic).
TEST(RatingGenerators, ExtremeRecordsStayWithinEachFieldsRange) {
  RatingFixture f;
  f.Row(1, 2000);
  PlayerList list(1);
  for (int variant = 0; variant < 6; ++variant) {
    // The variant also serves as the league, 0 to 5, and sets the team, 0 to 200. Only league 1 of
    // 2000 has a row, so the years 1500, 1876 and 1992 to 1995 have none of their own.
    PlayerRecord r = test::Player(variant == 0 ? 1500 : variant == 1 ? 1876 : 1990 + variant, variant, variant * 40);
    // Odd variants take the largest values and even ones the smallest, so the 16-bit counts are
    // negative while the byte counts are 0.
    std::int16_t big = variant % 2 ? 32767 : -32768;
    std::uint8_t byte = variant % 2 ? 255 : 0;
    for (StatLine* s : {&r.CombinedBattingLine, &r.CombinedPitchingLine, &RealBatting(r, 1), &RealBatting(r, 2),
                        &RealPitching(r, 1), &RealPitching(r, 2)}) {
      s->AtBats = big;
      // Variant 2 mixes a small positive hit count with negative at-bats, so that differences and
      // quotients also meet operands of unlike sign.
      s->BaseHits = variant == 2 ? 5 : big;
      s->BasesOnBalls = big;
      s->Strikeouts = big;
      s->RunsBattedIn = big;
      s->HomeRuns = byte;
      s->Doubles = byte;
      s->Triples = byte;
      s->SacrificeHits = byte;
      s->SacrificeFlies = byte;
      s->HitByPitch = byte;
    }
    for (int pos = 1; pos <= 9; ++pos) {
      Fielding(r, pos) = {byte, big, big, byte, byte};
      r.RealInningsAtPosition[static_cast<std::size_t>(pos - 1)] = big;
    }
    r.BattingExtrasByKind[0] = {big, byte, byte, byte};
    r.PitchingTotals[0].GamesPitched = byte;
    r.PitchingTotals[0].OutsPitched = big;
    r.PitchingTotals[0].EarnedRuns = big;
    r.PitchingTotals[0].Saves = byte;
    r.PassedBalls[0] = byte;
    // The months run from 4 to 10 for variant 0, meet at 7 for variant 3 and are reversed after
    // that: variant 5 is available from 9 to 5.
    r.AvailableFromMonth = static_cast<std::uint8_t>(variant + 4);
    r.AvailableToMonth = static_cast<std::uint8_t>(10 - variant);
    r.BaseRunningRating = byte;
    r.Age = byte;
    r.Throws = variant % 2 ? 'L' : ' ';
    // Stores a copy, so the record must be complete at this point.
    list.push_back(r);
  }
  RunEveryGenerator(list, f.ctx);
  // Takes int, so byte fields are compared as numbers. For an unsigned field such as PowerRating
  // the upper bound does the work: a -1 stored there would read as 255.
  auto within = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
  // Starts at 1 because element 0 is only a filler. The lower bounds of 100 and 75 also catch a
  // rating that was left at 0.
  for (std::size_t n = 1; n < list.size(); ++n) {
    const PlayerRecord& r = list[n];
    EXPECT_TRUE(within(r.BaseRunningRating, 0, 10)) << n;
    EXPECT_TRUE(within(r.BuntSacRating, 100, 110)) << n;
    EXPECT_TRUE(within(r.BuntHitRating, 100, 110)) << n;
    EXPECT_TRUE(within(r.GroundBallTendency, 100, 104)) << n;
    EXPECT_TRUE(within(r.BatterType, 0, 2)) << n;
    EXPECT_TRUE(within(r.HitAndRunRating, 0, 10)) << n;
    EXPECT_TRUE(within(r.StealJumpRating, 100, 110)) << n;
    EXPECT_TRUE(within(r.Durability, 0, 10)) << n;
    EXPECT_TRUE(within(r.HoldRunnersRating, 0, 10)) << n;
    EXPECT_TRUE(within(r.PitcherType, 100, 108)) << n;
    EXPECT_TRUE(within(r.ClutchPitchingRating, 0, 10)) << n;
    EXPECT_TRUE(within(r.FastballSpeed, 75, 100)) << n;
    EXPECT_TRUE(within(r.OutfieldArm, 0, 9)) << n;
    EXPECT_TRUE(within(r.CatcherArm, 0, 9)) << n;
    EXPECT_TRUE(within(r.PassedBallRate, 0, 10)) << n;
    EXPECT_TRUE(within(r.DoublePlayPivot, 0, 10)) << n;
    EXPECT_TRUE(within(r.PowerRating[0], 0, 10) && within(r.PowerRating[1], 0, 10)) << n;
    for (std::uint8_t range : r.FieldingRange) EXPECT_TRUE(within(range, 0, 10)) << n;
  }
}

}  // namespace
}  // namespace bb
