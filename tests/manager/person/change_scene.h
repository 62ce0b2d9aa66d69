// The middle of the fifth for a person's changes: the visitors bat with place 4 due
// up, the home side's next batter is place 9, both sides are managed by persons,
// every player's short name is his last name and every batting place has had one
// player.
#pragma once

#include <string>
#include <vector>

#include "engine/game_fixture.h"
#include "program/directory_state.h"

namespace bb::test {

struct ChangeScene {
  ChangeScene() {
    fx.Bat(1, 4, 5);
    g.CurrentBattingPlace[1] = 4;
    g.CurrentBattingPlace[2] = 9;
    g.SideManagerKind[1] = g.SideManagerKind[2] = "H";
    p.directory->TeamTable[1].TeamCity = "Boston";
    p.directory->TeamTable[2].TeamCity = "Chicago";
    for (int side = 1; side <= 2; ++side) {
      for (int r = 1; r <= kFixturePlayers; ++r) fx.Player(side, r).ShortName = fx.Player(side, r).LastName;
      for (int place = 1; place <= 9; ++place) g.BattingSlotPlayerCount[side][static_cast<std::size_t>(place)] = 1;
    }
    g.PitcherBattingSlot[1] = g.PitcherBattingSlot[2] = 1;
  }
  ScriptedPrompter& prompts() { return fx.tp.prompts(); }
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (int n = 1; n <= g.PlayLineCount; ++n) out.push_back(g.PlayLines[static_cast<std::size_t>(n)]);
    return out;
  }

  GameFixture fx;
  Program& p = fx.p;
  GameState& g = fx.g;
};

}  // namespace bb::test
