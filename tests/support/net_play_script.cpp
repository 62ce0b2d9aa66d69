/*
 * Prepares the host's game, supplies manager calls as a pure function of the game state and the
 * call number, and writes the end state as text, so two computers can be compared by comparing
 * strings.
 */
#include "support/net_play_script.h"

#include <algorithm>

#include "engine/driver/play_driver_state.h"
#include "engine/pitch/pitch_data.h"
#include "engine/session/game_options.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "support/net_game_setup.h"

namespace bb::test {

void PrepareHostPlay(Program& h, int clientSide, std::uint64_t seed) {
  PrepareHostGame(h, clientSide);
  StartHeadlessGame(h, HeadlessGameSetup{6, 14, "E", "N", 0});
  // The pitch data a team's load computes, for the pitch-by-pitch calls of people.
  for (int slot = 1; slot <= 2; ++slot) SetPitchCountData(h, slot);
  // Seeded after the set-up steps, so nothing they may draw shifts the numbers that play gets from
  // the seed.
  h.rng.Seed(seed);
  GameState& g = *h.game;
  g.NetRemoteSide = clientSide;
  // Sides are 1 and 2, so 3 minus one gives the other: a client on side 1 leaves the host side 2.
  g.NetLocalSide = g.InternetLocalSide = 3 - clientSide;
  g.SideManagerKind[1] = g.SideManagerKind[2] = "H";
  g.QuickPlayMode = 0;
  h.settings->record.Set(setting::PitchByPitchBasesEmpty, std::uint8_t{0});
  h.settings->record.Set(setting::PitchByPitchRunnersOn, std::uint8_t{0});
  h.rules->LeagueRules.LeaguePitchByPitchMode = 0;
}

std::string ScriptedCall(Program& p, int n) {
  const GameState& g = *p.game;
  if (g.CallingTeamSide == g.BattingSide) {
    // Earlier tests win: n = 31 satisfies both 31 % 7 == 3 and 31 % 5 == 1, and gives the steal
    // when the bases match, otherwise the take.
    if (g.BasesOccupied == Bases{1} && n % 7 == 3) return "5 Steal";
    if (n % 5 == 1) return "4 Take Pitch";
    return "1 Hit";
  }
  // With three balls the pitchout is passed over, as it could be ball four.
  if (!g.BasesOccupied.Empty() && n % 11 == 5 && g.Balls < 3) return "6 PitchOut";
  if (n % 9 == 4) return "2 Around";
  return "1 Pitch";
}

std::string FinalStateDump(Program& p) {
  const GameState& g = *p.game;
  std::string out;
  for (std::size_t s = 1; s <= 2; ++s)
    out += "side " + std::to_string(s) + " runs " + std::to_string(g.RunsBySide[s]) + " hits " +
           std::to_string(g.HitsBySide[s]) + " errors " + std::to_string(g.ErrorsBySide[s]) + "\n";
  out += "inning " + std::to_string(g.Inning) + "\n";
  out += "log " + std::to_string(g.PlayLogCount) + "\n";
  // The entries start at 1, and the count can exceed the table, so reading stops at its last
  // element.
  const int last = std::min<int>(g.PlayLogCount, static_cast<int>(g.PlayLogTable.size()) - 1);
  for (int n = 1; n <= last; ++n) out += Trim(g.PlayLogTable[static_cast<std::size_t>(n)].LogText) + "\n";
  return out;
}

}  // namespace bb::test
