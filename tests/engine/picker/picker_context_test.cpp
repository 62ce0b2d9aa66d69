#include <gtest/gtest.h>

#include "engine/game_fixture.h"
#include "engine/picker/picker_context.h"
#include "engine/picker/rate_adjustments.h"
#include "program/rules_state.h"

namespace bb {
namespace {

// The 1969 Chicago adjustment is about the side in the field: its own team
// number decides, not the team some other routine touched last.
TEST(PickerContext, TheChicagoFieldingSideIsJudgedByItsOwnTeam) {
  struct Case {
    int visitor, home;
    int lastTouched;  // CurrentTeam
    bool chicago;
  };
  for (const Case c : {Case{41, 42, 1, true}, Case{1, 2, 45, false}, Case{41, 42, 45, true}, Case{1, 2, 1, false}}) {
    test::GameFixture game(12345, c.visitor, c.home);
    Program& p = game.p;
    int fieldingTeam = p.working->SlotTeamNumber[static_cast<std::size_t>(p.game->FieldingSide)];
    p.directory->TeamTable[static_cast<std::size_t>(fieldingTeam)].TeamCity = "Chicago";
    p.working->CurrentTeam = c.lastTouched;
    EXPECT_EQ(GatherAdjustmentContext(p).ChicagoFieldingSide, c.chicago)
        << c.visitor << "/" << c.home << " last " << c.lastTouched;
  }
}

// The league keeps each usage table as one run of 602 levels, the regular season's
// 301 first; the picker reads them as two rows, level for level, each table apart.
TEST(PickerContext, UsageRulesReadTheLeagueTablesRowByRow) {
  test::GameFixture game(12345, 1, 2);
  Program& p = game.p;
  LeagueRulesRecord& r = p.rules->LeagueRules;
  for (std::size_t i = 0; i < r.BattingUsageLevels.size(); ++i) {
    r.BattingUsageLevels[i] = static_cast<std::uint8_t>(i % 251);
    r.PitchingUsageLevels[i] = static_cast<std::uint8_t>((i * 7 + 3) % 253);
    r.StartsUsageLevels[i] = static_cast<std::uint8_t>(255 - i % 241);
  }
  const UsageRules u = GatherUsageRules(p);
  for (std::size_t half = 0; half < 2; ++half) {
    for (std::size_t level = 0; level <= 300; ++level) {
      const std::size_t i = half * 301 + level;
      ASSERT_EQ(u.BattingUsagePenalties[half][level], r.BattingUsageLevels[i]) << half << "/" << level;
      ASSERT_EQ(u.PitchingUsagePenalties[half][level], r.PitchingUsageLevels[i]) << half << "/" << level;
      ASSERT_EQ(u.StartsUsagePenalties[half][level], r.StartsUsageLevels[i]) << half << "/" << level;
    }
  }
}

}  // namespace
}  // namespace bb
