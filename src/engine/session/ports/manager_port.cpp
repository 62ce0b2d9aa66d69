/*
 * Answers a person's choices without asking anyone, with fixed defaults or a batting place found
 * by scanning the side's places 1 to 9. The answers only read the game state; the flag arguments
 * are cleared, and a search that fails returns a value outside 1 to 9.
 */
#include "engine/session/ports/manager_port.h"

#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "program/program.h"

namespace bb {

// With nobody at the screen the first choice stands: the lead runners go, and the
// throw goes to the lowest occupied base.
int ManagerPort::ChooseSteal(Program&, const std::vector<std::string>& choices) { return choices.empty() ? 0 : 1; }

int ManagerPort::ChoosePickoffBase(Program&, const std::vector<std::string>& choices) {
  return choices.empty() ? 0 : 1;
}

int ManagerPort::ChooseDoubleSwitchPlace(Program& p, int side, int, bool& doubleSwitchMade) {
  doubleSwitchMade = false;
  const GameState& g = *p.game;
  const auto s = static_cast<std::size_t>(side);
  int slot = 0;
  for (std::size_t place = 1; place <= 9; ++place)
    if (g.BattingOrderPosition[s][place] == 1) slot = static_cast<int>(place);
  // Reached when no place in the order is marked with position 1. The recorded slot is not trusted
  // to be a real place: a 0, for instance, fails the range test below and becomes -99.
  if (slot == 0) slot = g.PitcherBattingSlot[s];
  return slot >= 1 && slot <= 9 ? slot : -99;
}

int ManagerPort::ChooseLineupPlace(Program& p, int side, int, int position, bool& leftIn) {
  leftIn = false;
  const GameState& g = *p.game;
  const auto s = static_cast<std::size_t>(side);
  for (std::size_t place = 1; place <= 9; ++place)
    if (g.BattingOrderPosition[s][place] == position) return static_cast<int>(place);
  for (std::size_t place = 1; place <= 9; ++place)
    if (g.BattingOrder[s][place] == 0) return static_cast<int>(place);
  return -99;
}

int ManagerPort::FindNewPitcherSpot(Program& p, int side, int dhPlace, int position) {
  const GameState& g = *p.game;
  const auto s = static_cast<std::size_t>(side);
  for (std::size_t place = 1; place <= 9; ++place)
    if (static_cast<int>(place) != dhPlace && g.BattingOrderPosition[s][place] == position) return static_cast<int>(place);
  // Cancel is 99 here, not the -99 of the two searches above.
  return 99;
}

std::string ManagerPort::ChooseSqueezeKind(Program&) { return "SAFETY"; }

}  // namespace bb
