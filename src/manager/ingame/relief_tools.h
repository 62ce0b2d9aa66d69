// Small reads the relief routines share: a pitcher's real, replay and game lines,
// the grid ranks of the bullpen chart, and the side's game-day pitching values.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "manager/ingame/unread_draws.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player_record.h"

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

// Draws that feed a comparison whose answer is the same whatever value they come to
// are counted instead of made: the generator steps past them together, before the
// next draw whose value is read or when the caller settles them, so the stream and
// the draw count come out as if each had been made in its place. A draw u lies in
// [0, 1] (a queued one may be either end), RandomInt(n) then in 1..n+1 for n >= 1.
class PassedDraws {
 public:
  void Pass(int n = 1) { count_ += static_cast<std::uint64_t>(n); }
  void PassMany(std::uint64_t n) { count_ += n; }
  void Settle(Program& p) {
    if (count_ == 0) return;
    SkipUnreadDraws(p, count_);
    count_ = 0;
  }
  double Uniform(Program& p) {
    Settle(p);
    return UniformDraw(p);
  }
  int Int(Program& p, int n) {
    Settle(p);
    return RandomInt(p, n);
  }
  // x > a + u * b and x < a + u * b for a draw u, with b >= 0, as the rules write
  // them: a + u * b runs from a to a + b as u does, so outside that span the draw
  // cannot decide.
  bool Above(Program& p, double x, double a, double b) {
    if (x > a + b || x <= a) {
      Pass();
      return x > a;
    }
    return x > a + Uniform(p) * b;
  }
  bool Below(Program& p, double x, double a, double b) {
    if (x < a || x >= a + b) {
      Pass();
      return x < a;
    }
    return x < a + Uniform(p) * b;
  }
  // x >= base + RandomInt(n) for n >= 1.
  bool AtLeastPlusInt(Program& p, int x, int base, int n) {
    if (x >= base + n + 1 || x < base + 1) {
      Pass();
      return x >= base + 1;
    }
    return x >= base + Int(p, n);
  }
  std::uint64_t Count() const { return count_; }

 private:
  std::uint64_t count_ = 0;
};

}  // namespace bb::relief
