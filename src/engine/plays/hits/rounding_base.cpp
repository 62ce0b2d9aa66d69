/*
 * Supplies the separate pieces of a play in which the batter strays off his base. One sets his
 * runner slot, two tell the dive back with its crowd and umpire cues, and one books the out. The
 * telling of a tag makes no credit call itself, so the out has to be booked by its own call.
 */
#include "engine/plays/hits/rounding_base.h"

#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "program/program.h"

namespace bb {

void PlaceBatterOnBase(Program& p, int base) {
  GameState& g = GameOf(p);
  // Index 0 means no batter, so the test for it keeps empty slots from matching.
  for (int s = 1; s <= 3; ++s) {
    if (s != base && g.Runners.RunnerOnBase(s) == g.BatterIndex && g.BatterIndex != 0) ClearRunnerSlot(p, s);
  }
  RunnerValues& v = g.Runners.slot[static_cast<std::size_t>(base)];
  // The slot is reset first, so nothing from an earlier runner stays with the batter.
  v = RunnerValues{};
  v.RunnerOnBase = g.BatterIndex;
  v.RunnerEarnedPitcher = g.PitcherIndex;
  v.RunnerPitcherOfRecord = static_cast<std::uint8_t>(g.PitcherIndex);
}

void TellBatterBackSafe(Program& p) {
  AppendTextLine(p, GameOf(p).BatterName + " " + PhraseText(p, 300, "dives for the bag"));
  AppendTextLine(p, "safe!");
  CurrentLineData(p).LineUmpireSound = 40;
  CueCrowdNoiseForLine(p);
  AppendTextLine(p, "that was close");
}

void TellBatterTagged(Program& p, const std::string& tagLine) {
  AppendTextLine(p, GameOf(p).BatterName + " " + PhraseText(p, 300, "dives for the bag"));
  if (!tagLine.empty()) AppendTextLine(p, tagLine);
  AppendTextLine(p, "they got him!");
  if (Draw(p, 2) == 1) SetTextLine(p, "out!");
  CueCrowdForOut(p);
  CurrentLineData(p).LineUmpireSound = 50;
}

void CreditBatterRundownOut(Program& p, int thrower, int tagger) {
  CreditThrowOut(p, thrower, tagger);
  SetBatterNotation(p, "/" + std::to_string(thrower) + std::to_string(tagger) + " ");
}

}  // namespace bb
