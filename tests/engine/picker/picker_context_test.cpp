#include <gtest/gtest.h>

#include "engine/game_fixture.h"
#include "engine/picker/picker_context.h"
#include "engine/picker/rate_adjustments.h"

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

}  // namespace
}  // namespace bb
