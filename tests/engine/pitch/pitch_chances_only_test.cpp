/*
 * Asks the picker for a matchup's outcome chances without playing anything, and checks that such a
 * question costs no random draw and leaves the play as it was. ChancesGame builds a whole headless
 * game; ChancesOnly() raises the flag, runs FindPlayResult and hands back the rates. The tests
 * compare those rates with each other, with the same chain called step by step, and with the run
 * chances that are filled in while a game is in progress.
 */
#include "support/test_paths.h"
#include <gtest/gtest.h>

#include <filesystem>

#include "program/program.h"
#include "engine/picker/base_rates.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "engine/picker/pa_draw.h"
#include "engine/picker/picker_context.h"
#include "engine/pitch/pitch_data.h"
#include "engine/picker/rate_adjustments.h"
#include "engine/picker/result_picker.h"
#include "engine/pitch/run_chances.h"
#include "engine/picker/usage_penalties.h"
#include "store/catalog/era_table.h"
#include "program/working_set.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// The fixture teams in a game just set up, with the shipped era table and the pitch
// data their team load derives.
struct ChancesGame {
  test::TestProgram t{777};
  // p and g are references into t, so t has to stay declared first: members are initialised in
  // declaration order.
  Program& p = t.p();
  GameState& g = *p.game;
  ChancesGame() {
    std::filesystem::copy_file(bb::test::ProgramFolder() / kEraFileName, p.ProgramFile(kEraFileName));
    LoadEraTable(p);
    test::LoadFixtureTeams(p);
    for (int slot = 1; slot <= 2; ++slot) SetPitchCountData(p, slot);
    StartHeadlessGame(p);
  }
  // The flag is up for this one call and back to N afterwards; the rates return as a copy, so a
  // later call cannot change an earlier result.
  OutcomeRates ChancesOnly() {
    g.ChancesOnly = "Y";
    FindPlayResult(p);
    g.ChancesOnly = "N";
    return g.picker.Rates;
  }
};

TEST(PitchChancesOnly, DrawsNothingAndRepeats) {
  ChancesGame game;
  game.g.Balls = 1, game.g.Strikes = 2;
  std::uint64_t before = game.p.rng.DrawCount();
  OutcomeRates a = game.ChancesOnly();
  OutcomeRates b = game.ChancesOnly();
  EXPECT_EQ(game.p.rng.DrawCount(), before);
  EXPECT_EQ(a, b);
  EXPECT_GT(a.HitRate, 0);
  EXPECT_GT(a.StrikeoutRate, 0);
  EXPECT_EQ(game.g.PlayResult, "GAME-NOT-STARTED");  // nothing of the play changed
  EXPECT_EQ(game.g.Balls, 1);
  EXPECT_EQ(game.g.Strikes, 2);
}

TEST(PitchChancesOnly, MatchesThePickersRatesFromThisCount) {
  ChancesGame game;
  game.g.Balls = 3, game.g.Strikes = 0;
  OutcomeRates shown = game.ChancesOnly();

  // The picker's own rate chain for the same matchup, with the count's factor on top.
  Program& p = game.p;
  GameState& g = game.g;
  g.ChancesOnly = "Y";
  // The later steps rewrite r in place, so their order is part of what the exact comparison at the
  // end checks.
  OutcomeRates r = ComputeBaseRates(p, GatherBaseRateInputs(p)).Rates;
  AdjustmentContext c = GatherAdjustmentContext(p);
  AdjustmentResult out;
  ApplyAdjustmentsBeforeUsage(p, c, r, out);
  ApplyUsagePenalties(ComputeUsagePenalties(GatherUsageRules(p), GatherUsageInputs(p)), r);
  // A local copy, so the adjustment step cannot write to the game's own field through it.
  int edge = g.TiedGameEdgeSide;
  ApplyAdjustmentsAfterUsage(p, c, r, edge);
  ApplyPlateAppearanceFloors(GatherPaDrawContext(p), r);
  ApplyChancesCountFactor(r, 3, 0);
  g.ChancesOnly = "N";
  EXPECT_EQ(shown, r);
}

TEST(PitchChancesOnly, RunChancesOnlyDuringAGame) {
  ChancesGame game;
  game.p.session.GameInProgress = "Y";
  game.ChancesOnly();
  // Bases empty: the one-run chance is the home-run chance.
  EXPECT_DOUBLE_EQ(game.g.pitchModel.RbiChance[1], game.g.picker.Rates.HomeRunRate / 10);
  EXPECT_DOUBLE_EQ(game.g.pitchModel.TotalRbiChance, game.g.picker.Rates.HomeRunRate / 10);
  game.p.session.GameInProgress = "N";
  // 55 is a marker: it survives only if the second call leaves the run chances alone.
  game.g.pitchModel.RbiChance[1] = 55;
  game.ChancesOnly();
  EXPECT_DOUBLE_EQ(game.g.pitchModel.RbiChance[1], 55);
}

}  // namespace
}  // namespace bb
