#include "engine/driver/play_start.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/game_fixture.h"

namespace bb {
namespace {

using test::GameFixture;

// The player a substitute replaced holds the spot code one below his, on the side's
// own team; when several do, the last roster place is the one named.
TEST(ReplacedPlayer, TheLastPlaceOfTheTeamWithTheCodeBelow) {
  struct Case {
    const char* name;
    std::vector<int> withCode;       // roster places given the code below the substitute's
    std::vector<int> otherTeam;      // of those, places whose player is of another team
    int expected;
  };
  const Case cases[] = {
      {"nobody holds it", {}, {}, 0},
      {"one place", {4}, {}, 4},
      {"the last of two", {3, 9}, {}, 9},
      {"the last of three, first place included", {1, 7, 12}, {}, 12},
      {"a player of another team is passed over", {5, 11}, {11}, 5},
      {"nobody of the team", {6}, {6}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFixture f;
    const int side = 1, substitute = 10;
    f.g.LineupSpotCode[side].fill(0);
    f.g.LineupSpotCode[side][substitute] = 42;
    for (int idx : c.withCode) f.g.LineupSpotCode[side][static_cast<std::size_t>(idx)] = 41;
    for (int idx : c.otherTeam) GamePlayer(f.p, side, idx)->PlayerTeamNumber = SlotTeamNumberOf(f.p, side) + 1;
    EXPECT_EQ(ReplacedPlayer(f.p, side, substitute), c.expected);
    // The other side's codes are not read for this side.
    f.g.LineupSpotCode[2].fill(41);
    EXPECT_EQ(ReplacedPlayer(f.p, side, substitute), c.expected);
  }
}

}  // namespace
}  // namespace bb
