// A pitch count set by hand to 0 leaves the pitcher spent at once: seeded games in
// which every pitcher of both sides was given 0 still play to their end, pitch by
// pitch and by plate appearance.
#include <gtest/gtest.h>

#include "engine/pitch/pitch_data.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/settings/settings_record.h"
#include "roster/editors/small_editors.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

TEST(SpentPitchers, GamesWithEveryPitchCountAtZeroPlayToTheEnd) {
  for (std::uint64_t seed : {7u, 2024u, 90210u}) {
    for (bool pitchByPitch : {false, true}) {
      test::TestProgram t(seed);
      Program& p = t.p();
      test::LoadFixtureTeams(p);
      if (pitchByPitch) {
        for (int slot = 1; slot <= 2; ++slot) SetPitchCountData(p, slot);
        p.settings->record.Set(setting::ComputerGameSpeed, 2);
        LeagueRulesRecord& r = p.rules->LeagueRules;
        r.LeaguePitchByPitchMode = 1;
        r.LeaguePitchByPitchBasesEmpty = 1;
        r.LeaguePitchByPitchRunnersOn = 1;
      }
      StartHeadlessGame(p);
      WorkingSet& w = *p.working;
      for (int slot = 1; slot <= 2; ++slot) {
        for (int k = 1; k <= kRosterPlaces; ++k) {
          w.TeamSlot = slot;
          w.RosterIndex = k;
          SaveTodaysEpc(p, EpcFromText("0").pending);
        }
      }
      ASSERT_EQ(w.PitchCountLimit[1][p.game->PlayerAtPosition[1][1]], 0);
      const HeadlessGameResult played = PlayHeadlessGame(p, 20000);
      EXPECT_TRUE(played.finished) << seed << (pitchByPitch ? " pitch by pitch: " : ": ") << played.error;
      EXPECT_TRUE(played.error.empty()) << played.error;
      EXPECT_GT(played.plays, 50) << seed;
    }
  }
}

}  // namespace
}  // namespace bb
