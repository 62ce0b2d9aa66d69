#include "roster/editors/stat_creation.h"

#include <gtest/gtest.h>

#include <string>

#include "program/era_state.h"
#include "records/player_record.h"
#include "records/player_satellites.h"
#include "roster/editors/stat_editor.h"

namespace bb {
namespace {

EraRecord Rates() {
  EraRecord e;
  e.EraHits = 260;
  e.EraDoubles = 50;
  e.EraTriples = 5;
  e.EraHomeRuns = 30;
  e.EraWalks = 90;
  e.EraStrikeouts = 200;
  e.EraHitByPitch = 10;
  e.EraSacrificeHits = 5;
  e.EraSacrificeFlies = 8;
  e.EraStolenBases = 20;
  e.EraDoublePlays = 20;
  e.EraRunsPerGame = 4.5;
  e.EraEarnedRunAverage = 4.0;
  return e;
}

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
  const char* totals[] = {"503", "151", "29", "3", "17", "68", "45", "95", "5", "3", "4"};
  for (int row = 0; row < kStatRows; ++row) {
    const auto& b = ed.boxes.bat[row];
    EXPECT_EQ(b[kTotalColumn], totals[row]) << kStatRowLabels[row];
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
  EXPECT_NE(ed.boxes.bat[0][kTotalColumn], "0");
}

TEST(StatCreation, BattingInputsRefusedChangeNoBox) {
  const EraRecord lg = Rates();
  EraRecord noHits = Rates();
  noHits.EraHits = 0;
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
    EXPECT_EQ(std::stod(b[kVsLeftColumn]) + std::stod(b[kVsRightColumn]), std::stod(b[kTotalColumn]));
  }
  EXPECT_EQ(ed.boxes.pitch[0][kVsLeftColumn], "292");  // a right-hander: 0.45 of the at-bats
  EXPECT_EQ(ed.pitchingEraLabel(), "ERA  3.60");
}

TEST(StatCreation, PitchingInputsRefusedChangeNoBox) {
  const EraRecord lg = Rates();
  EraRecord noEra = Rates();
  noEra.EraEarnedRunAverage = 0;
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
