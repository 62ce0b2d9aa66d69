/*
 * Corrects a finished game's counters, pitcher exits and notes in place, working on the state
 * shared through Program. The one public function runs the repairs in a fixed order and ends with
 * the season credit for wins, saves and losses. A repeated call is not neutral everywhere: the
 * turn count drops by one whenever the last turn is empty, while the credit is held to once by a
 * flag kept in the game.
 */
#include "game/text/end_of_game.h"

#include <algorithm>

#include "engine/session/game_state.h"
#include "game/presentation/game_end_sequence.h"
#include "game/text/box_score_layout.h"
#include "game/text/game_lines.h"
#include "game/text/line_score.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "program/working_set.h"

namespace bb {
namespace {


constexpr int kMaxLogRows = 1000;

void ClearHoldsWithoutAnOut(Program& p) {
  if (p.session.GameKind == "E") return;
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= kRosterPlaces; ++k) {
      PitchingTotalsLine& t = SlotPlayer(p, side, k).PitchingTotals[U(kGameKind - 1)];
      if (t.OutsPitched == 0) t.Holds = 0;
    }
  }
}

void RepairLeftOnBase(Program& p) {
  GameState& g = *p.game;
  const bool client = p.session.InternetClientFlag == "Y";
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= kRosterPlaces; ++k) {
      // Above 20 is reset on either computer, but a negative count or one of 10 to 20 only on the
      // joining one: 12 becomes 0 there and stays 12 elsewhere.
      std::int16_t& lob = p.working->PlayerExtraTable[U(side)][U(k)].PlayerLeftOnBase[U(kGameKind - 1)];
      if (lob > 20 || (client && (lob < 0 || lob > 9))) lob = 0;
    }
    if (g.LeftOnBase[U(side)] < 0 || g.LeftOnBase[U(side)] > 100) g.LeftOnBase[U(side)] = 0;
  }
}

void RepairPoorPlays(Program& p) {
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= kRosterPlaces; ++k)
      for (int pos = 1; pos <= 9; ++pos) {
        std::int16_t& poor = p.working->PlayerExtraTable[U(side)][U(k)].PoorPlays[U(9 + pos - 1)];
        if (poor < 0 || poor > 10) poor = 0;
      }
}

void DropEmptyLastTurn(Program& p) {
  GameState& g = *p.game;
  for (int side = 1; side <= 2; ++side) {
    const int cycle = g.BattingOrderCycle[U(side)];
    if (cycle <= 1) continue;
    bool batted = false;
    // One non-blank notation keeps the turn. Just the last turn is tested: an empty turn 5 makes
    // the count 4, and turn 4 is not looked at.
    for (int k = 1; k <= kRosterPlaces && !batted; ++k) batted = !Trim(g.ScoresheetNotation.At(cycle, side, k)).empty();
    if (!batted) g.BattingOrderCycle[U(side)] = cycle - 1;
  }
}

void FillPitcherExits(Program& p) {
  GameState& g = *p.game;
  for (int side = 1; side <= 2; ++side) {
    const int count = std::clamp(g.PitchersUsedCount[U(side)], 0, kMaxPitchersUsed);
    // With no pitchers used this is 0, which matches no roster place.
    const int lastUsed = count > 0 ? g.PitchersUsedList[U(side)][U(count)] : 0;
    for (int k : PitchersInOrder(p, side)) {
      std::string& exit = g.driver.PitcherExitPoint[U(side)][U(k)];
      // The last pitcher gets "End" even over a stored exit; the others only when theirs is blank.
      if (k == lastUsed || Trim(exit).empty()) exit = "End";
    }
  }
}

// The joining computer of an internet game credits its own side's pitchers of
// record with their season decision, once for the game.
void CreditClientDecisions(Program& p) {
  GameState& g = *p.game;
  if (p.session.InternetClientFlag != "Y" || p.session.GameKind == "E" || g.ClientDecisionsCredited == 1) return;
  const int local = g.InternetLocalSide;
  if (local != 1 && local != 2) return;
  // Null for a place outside the roster, so a game without a save adds nothing.
  auto season = [&p](int side, int k) -> PitchingTotalsLine* {
    if (k < 1 || k > kRosterPlaces) return nullptr;
    if (IsPlayoffGame(p)) return &p.working->PlayerPlayoffTable[U(side)][U(k)].PlayoffPitchingTotals;
    return &SlotPlayer(p, side, k).PitchingTotals[U(kReplayKind - 1)];
  };
  if (g.LeadingSide == local) {
    if (PitchingTotalsLine* w = season(local, g.WinningPitcher)) ++w->Wins;
    if (PitchingTotalsLine* s = season(local, g.SavePitcher)) ++s->Saves;
  }
  if (g.TrailingSide == local)
    if (PitchingTotalsLine* l = season(local, g.LosingPitcher)) ++l->Losses;
  // Without this flag a second call would add the same decision again.
  g.ClientDecisionsCredited = 1;
}

}  // namespace

void NormaliseFinishedGame(Program& p) {
  GameState& g = *p.game;
  NormaliseEndOfGame(p);
  ClearHoldsWithoutAnOut(p);
  RepairLeftOnBase(p);
  RepairPoorPlays(p);
  DropEmptyLastTurn(p);
  FillPitcherExits(p);
  const std::string walkOff = Trim(g.WinningRunNote);
  // The third out ends an inning, so a note starting with 3 is reworded to 2 out.
  if (!walkOff.empty() && walkOff[0] == '3') g.WinningRunNote = "2 out when winning run scored";
  g.EjectionNoteText = EjectionNoteShown(g.EjectionNoteText);
  g.PlayLogCount = std::min(g.PlayLogCount, kMaxLogRows);
  CreditClientDecisions(p);
}

}  // namespace bb
