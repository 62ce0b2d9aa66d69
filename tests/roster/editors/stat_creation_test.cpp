/*
 * Fills the statistics editor's boxes by calculation and checks the results against worked
 * numbers. Each creation function reads a small input struct, and batting and pitching also need a
 * season's league rates; the results go into the text boxes of a StatEditor, and a player record
 * changes only when Save is called. A function returns nullopt on success or the message to show,
 * and a refusal must leave the boxes exactly as they were. AdjustPlayingTime scales the boxes
 * already shown, and PreselectCreation works the other way, deriving starting inputs from a
 * player's record.
 */
#include "roster/editors/stat_creation.h"

#include <gtest/gtest.h>

#include <string>

#include "program/era_state.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "roster/editors/stat_editor.h"
#include "roster/editors/stat_season_rates.h"

namespace bb {
namespace {

EraRecord Rates() { return test::WorkedSeasonRates(); }

// Shows a nearly blank record with real statistics. The batting and throwing hands are set because
// the left and right shares of a created season depend on them.
StatEditor RealEditor(char bats) {
  PlayerRecord r;
  r.Bats = bats;
  r.Throws = 'R';
  StatEditor ed;
  ed.Show(r, PlayerExtraRecord{}, kRealKind);
  return ed;
}

TEST(StatCreation, BattingSeasonFromTheLeagueRates) {
  StatEditor ed = RealEditor('R');
  BattingCreation in;
  in.average = ".300";
  const EraRecord lg = Rates();
  ASSERT_EQ(CreateBattingStats(ed, in, &lg), std::nullopt);
  // At-bats come first and hits follow from the average: 503 × .300 = 150.9, shown as 151. The 150
  // games checked further down are the default of BattingCreation, as the test types none.
  const char* totals[] = {"503", "151", "29", "3", "17", "68", "45", "95", "5", "3", "4"};
  for (int row = 0; row < kStatRows; ++row) {
    const auto& b = ed.boxes.bat[row];
    EXPECT_EQ(b[kTotalColumn], totals[row]) << kStatRowLabels[row];
    // Save refuses a row whose splits do not add up to its total, so rounding must not lose a
    // unit: 166 + 337 = 503.
    EXPECT_EQ(std::stod(b[kVsLeftColumn]) + std::stod(b[kVsRightColumn]), std::stod(b[kTotalColumn]))
        << kStatRowLabels[row];
  }
  const char* extras[] = {"150", "78", "11", "6", "10"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ed.boxes.batMisc[i], extras[i]) << kBatMiscLabels[i];
  EXPECT_EQ(ed.boxes.batMisc[5], "0");  // "Grand Slams" untouched
  // A right-handed batter with no real at-bats: AB p = 0.31 + 0.02.
  EXPECT_EQ(ed.boxes.bat[0][kVsLeftColumn], "166");
  PlayerRecord r;
  PlayerExtraRecord e;
  // The created boxes must pass the editor's own checks as they stand, and saving real statistics
  // then fills the combined line from them.
  EXPECT_EQ(ed.Save(r, e), std::nullopt);
  EXPECT_EQ(r.CombinedBattingLine.AtBats, 503);
}

TEST(StatCreation, LowestPowerAndSpeedGiveNoHomersOrSteals) {
  StatEditor ed = RealEditor('L');
  BattingCreation in;
  in.power = -3;
  in.speed = -3;
  EraRecord lg = Rates();
  lg.EraHomeRuns = 80;
  ASSERT_EQ(CreateBattingStats(ed, in, &lg), std::nullopt);
  EXPECT_EQ(ed.boxes.bat[4][kTotalColumn], "0");
  EXPECT_EQ(ed.boxes.batMisc[2], "0");
  EXPECT_EQ(ed.boxes.batMisc[3], "0");
  // At-bats above 0 show that a season was created and that the zeros above are results, not boxes
  // left alone.
  EXPECT_NE(ed.boxes.bat[0][kTotalColumn], "0");
}

TEST(StatCreation, BattingInputsRefusedChangeNoBox) {
  const EraRecord lg = Rates();
  EraRecord noHits = Rates();
  noHits.EraHits = 0;
  // The highest average taken is .450 itself; .451 and negative values are refused. An empty games
  // box counts as 0 games, and a season without hits is treated like no season at all. A null
  // message marks the one entry that must succeed.
  const struct {
    const char* games;
    const char* average;
    const EraRecord* season;
    const char* message;
  } cases[] = {
      {"0", ".300", &lg, kMissingGamesMessage},  {"", ".300", &lg, kMissingGamesMessage},
      {"150", ".451", &lg, kInvalidAverageMessage}, {"150", "-.010", &lg, kInvalidAverageMessage},
      {"150", ".300", nullptr, kNoLeagueAveragesMessage}, {"150", ".300", &noHits, kNoLeagueAveragesMessage},
      {"150", ".450", &lg, nullptr},
  };
  for (const auto& c : cases) {
    StatEditor ed = RealEditor('R');
    const StatEditorBoxes before = ed.boxes;
    BattingCreation in;
    in.games = c.games;
    in.average = c.average;
    const auto said = CreateBattingStats(ed, in, c.season);
    if (c.message == nullptr) {
      EXPECT_EQ(said, std::nullopt) << c.average;
      // Without this check, a function that accepted the input and did nothing would pass.
      EXPECT_NE(ed.boxes, before);
    } else {
      EXPECT_EQ(said, std::optional<std::string>(c.message)) << c.games << " " << c.average;
      EXPECT_EQ(ed.boxes, before) << c.message;
    }
  }
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

TEST(StatCreation, PitchingSeasonFromTheLeagueRates) {
  StatEditor ed = RealEditor('R');
  PitchingCreation in;
  in.games = 30;
  in.role = 0;  // "Starter"
  in.era = "3.60";
  const EraRecord lg = Rates();
  ASSERT_EQ(CreatePitchingStats(ed, in, &lg), std::nullopt);
  // G, GS, GF, CG, IP, R, ER, WP, BK, W, L, Sv, SvOpp, Sh, Hold: GF, WP, BK, Hold untouched.
  const char* totals[] = {"30", "30", "", "3", "180", "81", "72", "", "", "12", "9", "0", "0", "1", "0"};
  for (int i = 0; i < kPitchMiscBoxes; ++i) EXPECT_EQ(ed.boxes.pitchMisc[i], totals[i]) << kPitchMiscLabels[i];
  const char* line[] = {"649", "163", "31", "3", "19", "81", "44", "131", "6", "3", "5"};
  for (int row = 0; row < kStatRows; ++row) {
    const auto& b = ed.boxes.pitch[row];
    EXPECT_EQ(b[kTotalColumn], line[row]) << kStatRowLabels[row];
    // std::stod throws on an empty box, so this also demands a number in both splits of each row,
    // even though the pitching boxes start out empty.
    EXPECT_EQ(std::stod(b[kVsLeftColumn]) + std::stod(b[kVsRightColumn]), std::stod(b[kTotalColumn]));
  }
  EXPECT_EQ(ed.boxes.pitch[0][kVsLeftColumn], "292");  // a right-hander: 0.45 of the at-bats
  // The label agrees with the ERA typed in because the created boxes lead back to it: 72 × 9 / 180
  // = 3.60.
  EXPECT_EQ(ed.pitchingEraLabel(), "ERA  3.60");
}

TEST(StatCreation, PitchingInputsRefusedChangeNoBox) {
  const EraRecord lg = Rates();
  EraRecord noEra = Rates();
  noEra.EraEarnedRunAverage = 0;
  // Zero games, an ERA that is negative or as high as 10.10, and a season that is absent or has a
  // league ERA of 0 are each refused with their own kind of message.
  const struct {
    int games;
    const char* era;
    const EraRecord* season;
    const char* message;
  } cases[] = {
      {0, "4.50", &lg, kMissingGamesPitchedMessage},   {10, "10.10", &lg, kInvalidEraMessage},
      {10, "-1", &lg, kInvalidEraMessage},             {10, "4.50", nullptr, kNoLeagueAveragesMessage},
      {10, "4.50", &noEra, kNoLeagueAveragesMessage},
  };
  for (const auto& c : cases) {
    StatEditor ed = RealEditor('L');
    const StatEditorBoxes before = ed.boxes;
    PitchingCreation in;
    in.games = c.games;
    in.era = c.era;
    EXPECT_EQ(CreatePitchingStats(ed, in, c.season), std::optional<std::string>(c.message)) << c.message;
    EXPECT_EQ(ed.boxes, before) << c.message;
  }
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

TEST(StatCreation, PlayingTimeAdjustment) {
  PlayerRecord r;
  r.Bats = 'R';
  r.Throws = 'L';
  r.BattingExtrasByKind[0].GamesPlayed = 150;
  r.BattingExtrasByKind[0].GrandSlams = 3;
  r.PitchingTotals[0].OutsPitched = 137;  // 45.2
  r.PitchingTotals[0].GamesPitched = 5;
  r.SplitBattingLines[StatLineIndex(1, kRealKind)].AtBats = 250;  // a split the standard shares replace
  r.SplitBattingLines[StatLineIndex(2, kRealKind)].AtBats = 250;
  r.SplitBattingLines[StatLineIndex(1, kRealKind)].HomeRuns = 5;
  r.FieldingByPosition[FieldingIndex(kRealKind, 6)].GamesAtPosition = 140;
  r.FieldingByPosition[FieldingIndex(kRealKind, 6)].Assists = 400;
  r.RealInningsAtPosition[5] = 1200;
  StatEditor ed;
  ed.Show(r, PlayerExtraRecord{}, kRealKind);
  // Ten percent more multiplies by 1.1 and rounds halves up: 150 games become 165, and 5 home runs
  // become 5.5 and then 6. The at-bats total of 500 becomes 550 and is divided anew, so the even
  // 250/250 split does not survive.
  ASSERT_EQ(AdjustPlayingTime(ed, "10", true), std::nullopt);
  EXPECT_EQ(ed.boxes.batMisc[0], "165");
  EXPECT_EQ(ed.boxes.batMisc[5], "3");  // "Grand Slams" stays
  EXPECT_EQ(ed.boxes.pitchMisc[kPitchIpBox], "50");
  EXPECT_EQ(ed.boxes.pitchMisc[1], "0");  // an empty box becomes 0
  EXPECT_EQ(ed.boxes.bat[0][kTotalColumn], "550");
  EXPECT_EQ(ed.boxes.bat[0][kVsLeftColumn], "182");  // 550 × (0.31 + 0.02)
  EXPECT_EQ(ed.boxes.bat[4][kTotalColumn], "6");
  EXPECT_EQ(ed.boxes.field[5][kFieldBoxG], "154");
  EXPECT_EQ(ed.boxes.field[5][kFieldBoxA], "440");
  EXPECT_EQ(ed.boxes.field[5][kFieldBoxInn], "1200.0");  // innings and range stay

  // The adjustment above touched only the boxes of its editor, so this one starts again from the
  // record's 500 at-bats. 99 percent less leaves 500 × 0.01 + 0.5 = 5.5, cut to 5; starting from
  // 550 would have given 6.
  StatEditor down;
  down.Show(r, PlayerExtraRecord{}, kRealKind);
  ASSERT_EQ(AdjustPlayingTime(down, "99", false), std::nullopt);
  EXPECT_EQ(down.boxes.batMisc[0], "2");  // 150 × 0.01 + 0.5
  EXPECT_EQ(down.boxes.bat[0][kTotalColumn], "5");
}

TEST(StatCreation, AdjustmentsRefusedChangeNoBox) {
  PlayerRecord r;
  r.Bats = 'L';
  r.SplitBattingLines[StatLineIndex(2, kRealKind)].AtBats = 620;
  r.SplitBattingLines[StatLineIndex(2, kRealKind)].BasesOnBalls = 80;  // 700 plate appearances
  PlayerRecord hitter;
  hitter.SplitBattingLines[StatLineIndex(2, kRealKind)].AtBats = 500;
  hitter.SplitBattingLines[StatLineIndex(2, kRealKind)].BaseHits = 260;
  PlayerRecord fielder;
  fielder.FieldingByPosition[FieldingIndex(kRealKind, 3)].GamesAtPosition = 190;
  // Each player breaks a limit once scaled by 1.1: 700 plate appearances become 770, 260 hits
  // become 286, and 190 games at a position become 209. The hitter's 550 at-bats are no obstacle,
  // as the test above accepts that many. Taking away the full 100 percent has a message of its
  // own, and a negative percentage is refused.
  const struct {
    const PlayerRecord* player;
    const char* pct;
    bool more;
    const char* message;
  } cases[] = {
      {&r, "10", true, kInvalidAdjustmentMessage},       {&r, "100", false, kTooMuchAdjustmentMessage},
      {&hitter, "10", true, kInvalidAdjustmentMessage},  {&fielder, "10", true, kInvalidAdjustmentMessage},
      {&fielder, "-200", true, kInvalidAdjustmentMessage},
  };
  for (const auto& c : cases) {
    StatEditor ed;
    ed.Show(*c.player, PlayerExtraRecord{}, kRealKind);
    const StatEditorBoxes before = ed.boxes;
    EXPECT_EQ(AdjustPlayingTime(ed, c.pct, c.more), std::optional<std::string>(c.message)) << c.pct;
    EXPECT_EQ(ed.boxes, before);
  }
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

TEST(StatCreation, FieldingRowsFromGamesStartsAndRange) {
  // Positions use the fielding numbers, so 6 is the shortstop and row 6 sits at index 5. The
  // starter choice counts in steps of 20 percent, and choices 4 and 5 give the same row at 150
  // games. An unused place between two positions is allowed, as in {6, 0, 4}. With two positions,
  // the 150 games are first shared as 75 each and then halved to 37.5, shown as 38.
  const struct {
    const char* what;
    std::array<int, 3> positions, ranges;
    const char* games;
    int starter, row;
    const char *g, *a, *po, *dp, *e;
  } cases[] = {
      {"SS 8, 150, 80%", {6, 0, 0}, {8, 5, 5}, "150", 4, 6, "150", "427", "207", "93", "17"},
      {"C 7, 120, 60%", {2, 0, 0}, {7, 5, 5}, "120", 3, 2, "120", "51", "805", "5", "6"},
      {"SS, 100% counts as 1", {6, 0, 0}, {8, 5, 5}, "150", 5, 6, "150", "427", "207", "93", "17"},
      // Two positions: 75 games each, and each row once more by one half.
      {"SS and 2B", {6, 0, 4}, {8, 5, 6}, "150", 4, 4, "38", "98", "64", "25", "3"},
  };
  for (const auto& c : cases) {
    StatEditor ed = RealEditor('R');
    // An empty games box here would be refused. The rows still follow battingGames: the catcher
    // gets 120 games although this box says 150.
    ed.boxes.batMisc[0] = "150";
    FieldingCreation in;
    in.positions = c.positions;
    in.ranges = c.ranges;
    in.battingGames = c.games;
    in.starter = c.starter;
    ASSERT_EQ(CreateFieldingStats(ed, in), std::nullopt) << c.what;
    const auto& row = ed.boxes.field[c.row - 1];
    EXPECT_EQ(row[kFieldBoxG], c.g) << c.what;
    EXPECT_EQ(row[kFieldBoxA], c.a) << c.what;
    EXPECT_EQ(row[kFieldBoxPO], c.po) << c.what;
    EXPECT_EQ(row[kFieldBoxDP], c.dp) << c.what;
    EXPECT_EQ(row[kFieldBoxE], c.e) << c.what;
    EXPECT_EQ(ed.boxes.armOF, "") << c.what;  // no outfield position
    // A catcher's range choice also becomes his arm rating, hence the 7; for the other positions
    // the box stays empty.
    EXPECT_EQ(ed.boxes.armC, c.row == 2 ? "7" : "") << c.what;
  }
}

TEST(StatCreation, FieldingSelectionsRefused) {
  // The games box is checked as well as the selections. A place with position 0 is simply unused,
  // whatever its range says, but at least one place must be filled.
  const struct {
    const char* batG;
    std::array<int, 3> positions, ranges;
    const char* message;
  } cases[] = {
      {"", {6, 0, 0}, {8, 5, 5}, kFieldingNoGamesMessage},
      {"150", {0, 0, 0}, {5, 5, 5}, kFieldingNoPositionMessage},
      {"150", {6, 4, 0}, {8, 0, 5}, kFieldingNoPositionMessage},  // range 0 beside a valid one
      {"150", {6, 0, 6}, {8, 5, 7}, kFieldingNoPositionMessage},  // the same position twice
  };
  for (const auto& c : cases) {
    StatEditor ed = RealEditor('R');
    ed.boxes.batMisc[0] = c.batG;
    const StatEditorBoxes before = ed.boxes;
    FieldingCreation in;
    in.positions = c.positions;
    in.ranges = c.ranges;
    EXPECT_EQ(CreateFieldingStats(ed, in), std::optional<std::string>(c.message));
    EXPECT_EQ(ed.boxes, before);
  }
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

TEST(StatCreation, ShowingPreselectsTheCreationInputs) {
  PlayerRecord r;
  r.BattingExtrasByKind[0].GamesPlayed = 99;
  r.CombinedBattingLine.AtBats = 300;  // 3.5 appearances a game with the walks
  r.CombinedBattingLine.BaseHits = 85;
  r.CombinedBattingLine.BasesOnBalls = 50;
  r.FieldingByPosition[FieldingIndex(kRealKind, 3)].GamesAtPosition = 40;
  r.FieldingByPosition[FieldingIndex(kRealKind, 7)].GamesAtPosition = 40;
  r.FieldingByPosition[FieldingIndex(kRealKind, 9)].GamesAtPosition = 12;
  r.FieldingByPosition[FieldingIndex(kRealKind, 8)].GamesAtPosition = 201;  // no entry: passed over
  r.FieldingRange[3 - 1] = 4;
  r.FieldingRange[9 - 1] = 12;
  r.PitchingTotals[0] = {};
  r.PitchingTotals[0].GamesPitched = 40;
  r.PitchingTotals[0].Saves = 20;
  r.PitchingTotals[0].OutsPitched = 150;
  r.PitchingTotals[0].EarnedRuns = 20;
  r.PitchingTotals[1].GamesPitched = 230;
  // Worked from the record above: (300 + 50) / 99 is about 3.5 appearances, giving starter choice
  // 3; 85 / 300 gives .283; 20 earned runs in 150 outs, or 50 innings, give 20 × 9 / 50 = 3.60.
  // Half of his 40 games were saves, which makes him a closer.
  CreationPreselection want;
  want.battingGames = 99;
  want.starter = 3;
  want.average = ".283";
  want.pitchingGames = 40;
  want.era = "3.60";
  want.role = 5;  // "Closer"
  want.positions = {3, 7, 9};
  // The ranges run parallel to the positions: first base has 4, left field has none and gives 0,
  // and the 12 in right field matches no entry and becomes -1.
  want.ranges = {4, 0, -1};
  EXPECT_EQ(PreselectCreation(r, kRealKind), want);
  // The replay totals hold 230 games, more than the list offers, so nothing is selected. With no
  // outs recorded, the ERA must come out as 0.00 without a division by zero.
  const CreationPreselection replay = PreselectCreation(r, kReplayKind);
  EXPECT_EQ(replay.pitchingGames, -1);
  EXPECT_EQ(replay.era, "0.00");

  PlayerRecord starter;
  starter.PitchingTotals[0].GamesPitched = 30;
  starter.PitchingTotals[0].GamesStarted = 15;
  // Starting 15 of 30 games is enough to count as a starter, while 6 of 30 falls into the next
  // role. With no starts, innings per game decide: 180 outs are 60 innings, or 2 a game.
  EXPECT_EQ(PreselectCreation(starter, kRealKind).role, 0);
  starter.PitchingTotals[0].GamesStarted = 6;
  EXPECT_EQ(PreselectCreation(starter, kRealKind).role, 1);
  starter.PitchingTotals[0].GamesStarted = 0;
  starter.PitchingTotals[0].OutsPitched = 180;  // 2 innings a game: long relief
  EXPECT_EQ(PreselectCreation(starter, kRealKind).role, 3);
  // No at-bats give .000, not a division by zero.
  EXPECT_EQ(PreselectCreation(starter, kRealKind).average, ".000");
  EXPECT_EQ(PreselectCreation(starter, kRealKind).positions, (std::array<int, 3>{0, 0, 0}));
}

}  // namespace
}  // namespace bb
