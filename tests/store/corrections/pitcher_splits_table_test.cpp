// One season's pitcher split table: the row of the pitcher's name and games pitched
// replaces both real split lines, and the combined line becomes their sum.
#include <gtest/gtest.h>

#include <array>

#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/corrections/correction_data.h"
#include "store/team/stat_corrections.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Fixture with one pitcher name and two rows that differ only in games, 12 and 40, so a test that
// gets the right numbers proves that games pitched took part in the match. The rows are installed
// before each test, and the records are then built in place in the working set.
class PitcherSplits1975 : public ::testing::Test {
 protected:
  void SetUp() override {
    CorrectionTableSet set = EmptyCorrectionTableSet();
    const CorrectionFileReport report = ReadCorrectionTableText(
        set, "Corrections-Pitcher-Splits-1975.txt",
        // Two clubs' records of one pitcher, told apart by his games.
        "Key FirstSpaceLastGames Abe Arm 12 | PitchingSplits 300 80 15 2 8 30 60 3 2 4 1 "
        "350 90 16 3 9 31 61 4 3 5 2\n"
        "Key FirstSpaceLastGames Abe Arm 40 | PitchingSplits 934 249 40 5 20 70 150 9 6 8 4 "
        "600 150 30 4 12 50 100 5 4 6 3\n"
        // 21 numbers; a byte field past 255; a hand-written letter.
        "Key FirstSpaceLastGames Bad Row 5 | PitchingSplits 1 2 3 4 5 6 7 8 9 10 11 1 2 3 4 5 6 7 8 9 10\n"
        "Key FirstSpaceLastGames Bad Row 6 | PitchingSplits 1 2 300 4 5 6 7 8 9 10 11 1 2 3 4 5 6 7 8 9 10 11\n"
        "Key FirstSpaceLastGames Bad Row 7 | PitchingSplits 1 2 x 4 5 6 7 8 9 10 11 1 2 3 4 5 6 7 8 9 10 11\n");
    // A bad row is dropped alone and the good rows around it stay. The limit depends on the field:
    // 300 is accepted as at-bats in the first row but refused as doubles in the fourth.
    EXPECT_EQ(report.rows, 2);
    EXPECT_EQ(report.skipped, 3);
    SetCorrectionTables(p, std::move(set));
  }
  // Fills a place of slot 1 and returns a reference into the table itself, so a later correction
  // shows through it without another read. The odd values are markers: 777, 44 and 20 must survive
  // a correction, while the combined at-bats of 1 must give way to the sum.
  PlayerRecord& Pitcher(int place, int games) {
    PlayerRecord& r = p.working->PlayerTable[1][static_cast<std::size_t>(place)];
    r.FirstName = FixedWidthText("Abe", 15);
    r.LastName = FixedWidthText("Arm", 15);
    r.StatYear = 1975;
    r.PitchingTotals[0].GamesPitched = static_cast<std::uint8_t>(games);
    r.PitchingTotals[0].BattersFaced = 777;
    r.CombinedPitchingLine.AtBats = 1;
    r.CombinedPitchingLine.RunsBattedIn = 44;
    BlockLine(r.SplitPitchingLines, 1, kRealKind).RunsBattedIn = 20;
    return r;
  }
  // Must stay declared before the reference below, which is initialized from it.
  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(PitcherSplits1975, EachRecordGetsTheRowOfItsOwnGames) {
  PlayerRecord& first = Pitcher(1, 12);
  PlayerRecord& second = Pitcher(2, 40);
  PlayerRecord& other = Pitcher(3, 13);
  // The arguments after the program are the slot and the place, matching where the helper put the
  // records.
  ApplyPitcherSplits1975(p, 1, 1);
  ApplyPitcherSplits1975(p, 1, 2);
  ApplyPitcherSplits1975(p, 1, 3);
  const StatLine& l1 = BlockLine(first.SplitPitchingLines, 1, kRealKind);
  const StatLine& r1 = BlockLine(first.SplitPitchingLines, 2, kRealKind);
  EXPECT_EQ((std::array<int, 11>{l1.AtBats, l1.BaseHits, l1.Doubles, l1.Triples, l1.HomeRuns, l1.BasesOnBalls,
                                 l1.Strikeouts, l1.IntentionalWalks, l1.HitByPitch, l1.SacrificeHits, l1.SacrificeFlies}),
            (std::array<int, 11>{300, 80, 15, 2, 8, 30, 60, 3, 2, 4, 1}));
  EXPECT_EQ((std::array<int, 11>{r1.AtBats, r1.BaseHits, r1.Doubles, r1.Triples, r1.HomeRuns, r1.BasesOnBalls,
                                 r1.Strikeouts, r1.IntentionalWalks, r1.HitByPitch, r1.SacrificeHits, r1.SacrificeFlies}),
            (std::array<int, 11>{350, 90, 16, 3, 9, 31, 61, 4, 3, 5, 2}));
  EXPECT_EQ(BlockLine(second.SplitPitchingLines, 1, kRealKind).AtBats, 934);
  EXPECT_EQ(BlockLine(second.SplitPitchingLines, 2, kRealKind).BaseHits, 150);
  // Games that no row names: nothing changes.
  EXPECT_EQ(BlockLine(other.SplitPitchingLines, 1, kRealKind).AtBats, 0);
  // The split lines hold 0 at-bats here, so summing them without a matching row would have turned
  // this 1 into 0.
  EXPECT_EQ(other.CombinedPitchingLine.AtBats, 1);
  // The combined line is the sum in all eleven fields; runs batted in and the totals stay.
  for (const PlayerRecord* r : {&first, &second}) {
    const StatLine& l = BlockLine(r->SplitPitchingLines, 1, kRealKind);
    const StatLine& rr = BlockLine(r->SplitPitchingLines, 2, kRealKind);
    const StatLine& c = r->CombinedPitchingLine;
    // For 12 games this is 300 + 350 = 650, for 40 games 934 + 600 = 1534; the earlier marker of 1
    // is replaced, not added to.
    EXPECT_EQ(c.AtBats, l.AtBats + rr.AtBats);
    EXPECT_EQ(c.BaseHits, l.BaseHits + rr.BaseHits);
    EXPECT_EQ(c.Doubles, l.Doubles + rr.Doubles);
    EXPECT_EQ(c.Triples, l.Triples + rr.Triples);
    EXPECT_EQ(c.HomeRuns, l.HomeRuns + rr.HomeRuns);
    EXPECT_EQ(c.BasesOnBalls, l.BasesOnBalls + rr.BasesOnBalls);
    EXPECT_EQ(c.Strikeouts, l.Strikeouts + rr.Strikeouts);
    EXPECT_EQ(c.IntentionalWalks, l.IntentionalWalks + rr.IntentionalWalks);
    EXPECT_EQ(c.HitByPitch, l.HitByPitch + rr.HitByPitch);
    EXPECT_EQ(c.SacrificeHits, l.SacrificeHits + rr.SacrificeHits);
    EXPECT_EQ(c.SacrificeFlies, l.SacrificeFlies + rr.SacrificeFlies);
    EXPECT_EQ(c.RunsBattedIn, 44);
    EXPECT_EQ(l.RunsBattedIn, 20);
    EXPECT_EQ(r->PitchingTotals[0].BattersFaced, 777);
  }
}

TEST_F(PitcherSplits1975, TheShippedTableIsEmptyAndChangesNothing) {
  // Replaces the rows from the setup, which would otherwise match this pitcher's 12 games.
  SetCorrectionTables(p, EmptyCorrectionTableSet());
  PlayerRecord& r = Pitcher(1, 12);
  // A copy, not a reference, because the correction works on the record in place.
  const PlayerRecord before = r;
  ApplyPitcherSplits1975(p, 1, 1);
  EXPECT_EQ(r.CombinedPitchingLine, before.CombinedPitchingLine);
  EXPECT_EQ(BlockLine(r.SplitPitchingLines, 1, kRealKind), BlockLine(before.SplitPitchingLines, 1, kRealKind));
}

}  // namespace
}  // namespace bb
