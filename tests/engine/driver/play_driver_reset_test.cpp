#include <gtest/gtest.h>

#include "engine/driver/driver_tools.h"
#include "engine/driver/play_driver.h"
#include "engine/driver/play_driver_state.h"
#include "engine/game_fixture.h"

namespace bb {
namespace {

using test::GameFixture;

// Leaves marks of a played game in the driver's state, with `tag` in its texts.
void Dirty(PlayDriverState& d, const std::string& tag) {
  d.PitcherEntryPoint[1][5] = tag + "-3";
  d.PitcherExitPoint[2][100] = tag + "-9";
  d.FilmPages.resize(3);
  d.FilmPages[2].Title = tag + " title long enough to leave the inline buffer";
  d.FilmPages[2].Lines[0] = tag;
  d.PlayCallSide = "OFFENSE";
  d.BuntCall = "HIT";
  d.SqueezeOn = true;
  d.MonthSplitIndex = 5;
  d.LineupAnnounced.Valid = true;
  d.LineupAnnounced.BattingOrder[1][3] = 12;
  d.InjuredInGame[2][7] = 1;
  d.SetLineInjuryMarker(4, 2);
  d.LastPlayBatterName = tag;
  d.DoubleheaderGame = 1;
}

void ExpectFresh(const PlayDriverState& d) {
  const PlayDriverState fresh{};
  EXPECT_EQ(d.PitcherEntryPoint, fresh.PitcherEntryPoint);
  EXPECT_EQ(d.PitcherExitPoint, fresh.PitcherExitPoint);
  EXPECT_TRUE(d.FilmPages.empty());
  EXPECT_EQ(d.PlayCallSide, "DEFENSE");
  EXPECT_EQ(d.BuntCall, "SAC");
  EXPECT_FALSE(d.SqueezeOn);
  EXPECT_EQ(d.MonthSplitIndex, 1);
  EXPECT_EQ(d.LineupAnnounced, fresh.LineupAnnounced);
  EXPECT_EQ(d.InjuredInGame, fresh.InjuredInGame);
  EXPECT_EQ(d.LineInjuryMarker, fresh.LineInjuryMarker);
  EXPECT_EQ(d.LineInjuryMarkerTop, 0);
  EXPECT_TRUE(d.LastPlayBatterName.empty());
  EXPECT_EQ(d.DoubleheaderGame, 0);
}

// Every game starts the driver afresh but for the options; a second game's reset
// is as thorough as the first's, whatever the first game left.
TEST(ResetPlayDriverState, EveryGameStartsAfreshButKeepsTheOptions) {
  GameFixture f;
  PlayDriverState& d = Driver(f.p);
  for (const std::string tag : {"first", "second"}) {
    SCOPED_TRACE(tag);
    Dirty(d, tag);
    d.options.HumanSubsOnly = 1;
    d.options.ComputerGameSpeed = 1;
    ResetPlayDriverState(f.p);
    ExpectFresh(d);
    EXPECT_EQ(d.options.HumanSubsOnly, 1);
    EXPECT_EQ(d.options.ComputerGameSpeed, 1);
  }
}

}  // namespace
}  // namespace bb
