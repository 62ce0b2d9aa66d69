// Small reads the relief routines share: a pitcher's real, replay and game lines,
// the grid ranks of the bullpen chart, and the side's game-day pitching values.
#pragma once

#include <cstddef>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"

namespace bb::relief {

inline const PitchingTotalsLine& Real(const PlayerRecord& r) { return r.PitchingTotals[kRealKind - 1]; }
inline const PitchingTotalsLine& Replay(const PlayerRecord& r) { return r.PitchingTotals[kReplayKind - 1]; }
inline const PitchingTotalsLine& Today(const PlayerRecord& r) { return r.PitchingTotals[kGameKind - 1]; }

// Closer and setup grid ranks against left-handed (1) and right-handed (2) batters.
inline int CC(const PlayerRecord& r, int hand) { return r.CloserChoice[static_cast<std::size_t>(hand == 1 ? 0 : 1)]; }
inline int SC(const PlayerRecord& r, int hand) { return r.SetupChoice[static_cast<std::size_t>(hand == 1 ? 0 : 1)]; }
inline int CloserSum(const PlayerRecord& r) { return CC(r, 1) + CC(r, 2); }
inline int SetupSum(const PlayerRecord& r) { return SC(r, 1) + SC(r, 2); }
inline bool FirstChoiceCloser(const PlayerRecord& r) { return CC(r, 1) == 5 || CC(r, 2) == 5; }

// Real innings per game pitched, with the divisor the ranking uses.
inline double InningsPerGame(const PlayerRecord& r, double extra = 0.1) {
  return Real(r).OutsPitched / 3.0 / (Real(r).GamesPitched + extra);
}
inline double BattersPerOut(const PlayerRecord& r) {
  return static_cast<double>(Real(r).BattersFaced) / (Real(r).OutsPitched + 1);
}

inline int Other(int side) { return side == 1 ? 2 : 1; }
inline int InningsRow(int inning) { return inning < 1 ? 1 : inning > kMaxInnings ? kMaxInnings : inning; }

inline int Epc(Program& p, int side, int r) { return p.working->EstimatedPitchCount[side][r]; }
inline bool ShortRest(Program& p, int side, int r) { return p.working->ShortRestFlag[side][r] == 1; }
inline bool OverUsage(Program& p, int side, int r) { return p.working->UsageLimitReached[side][r] != 0; }
inline double PitchesPerBatter(Program& p, int side, int r) { return p.working->OverallPitchesPerBatter[side][r]; }
inline int SeasonGames(Program& p, int side, int r) {
  int g = p.working->PlayerSeasonGames[side][r];
  return g > 0 ? g : 162;
}

// The side's current batter (0 when the place is empty).
inline int CurrentBatter(const GameState& g, int side) {
  int place = g.CurrentBattingPlace[side];
  return place >= 1 && place <= 10 ? g.BattingOrder[side][place] : 0;
}
// A batting place after `place`, wrapping from 9 to 1.
inline int PlaceAfter(int place, int steps) { return (place - 1 + steps) % 9 + 1; }

}  // namespace bb::relief
