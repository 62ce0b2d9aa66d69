// A digest of every text a seeded game leaves behind, play by play and at its end:
// each play's result, the draws made so far, its lines with their presentation
// marks, the scoring summary, the error notation and the film page, then the play
// log, the inning results and the score sheet. bb_game_texts prints it for each game
// (a change meant only to be faster leaves it alone), and the tests compare games
// by it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/session/game_state.h"
#include "program/program.h"

namespace bb::test {

class Digest {
 public:
  explicit Digest(bool dump) : dump_(dump) {}
  void Add(std::string_view what, std::string_view text) {
    if (dump_) std::printf("%.*s|%.*s\n", static_cast<int>(what.size()), what.data(), static_cast<int>(text.size()),
                           text.data());
    Mix(what);
    Mix(text);
  }
  void Add(std::string_view what, long long value) { Add(what, std::to_string(value)); }
  std::uint64_t value() const { return h_; }

 private:
  void Mix(std::string_view s) {
    for (unsigned char c : s) h_ = (h_ ^ c) * 0x100000001b3ull;
    h_ = (h_ ^ 0xFF) * 0x100000001b3ull;
  }
  bool dump_;
  std::uint64_t h_ = 0xcbf29ce484222325ull;
};

inline void AddPlay(Digest& d, const bb::Program& p) {
  const bb::GameState& g = *p.game;
  d.Add("result", g.PlayResult.View());
  d.Add("draws", static_cast<long long>(p.rng.DrawCount()));
  for (int i = 0; i <= g.PlayLineCount; ++i) {
    d.Add("line", g.PlayLines[i]);
    const bb::PlayLinePresentation& l = g.LinePresentation[i];
    for (long long v : {l.LineAnimationCode, l.LineBallTargetTop, l.LineBallTargetLeft, l.LineRunnerTop,
                        l.LineRunnerLeft, l.LineFielderTop, l.LineFielderLeft, l.LineFielder, l.LineFieldingHighlight,
                        l.LineClipMark, l.LineUmpireSound, l.LineSoundCue, l.LineFieldSound, l.LinePlayBoxMark,
                        l.LineEjectionMarker, l.LineBallReturn, l.LineRunScored, l.LineThrowBase, l.LineThrowFielder})
      d.Add("lp", v);
    d.Add("vol", std::to_string(l.LineSoundVolume));
  }
  d.Add("summary", g.ScoringSummaryText);
  d.Add("errors", g.ErrorNotation);
  d.Add("film", static_cast<long long>(g.FilmPageNumber));
}

inline void AddGame(Digest& d, const bb::GameState& g) {
  for (const bb::PlayLogEntry& e : g.PlayLogTable) {
    d.Add("log", std::to_string(e.LogInning) + " " + std::to_string(e.LogBalls) + std::to_string(e.LogStrikes) +
                     std::to_string(e.LogOuts) + " " + std::to_string(e.LogBatter) + " " +
                     std::to_string(e.LogBattingSide) + " " + std::to_string(e.LogScore[0]) + "-" +
                     std::to_string(e.LogScore[1]) + " " + e.LogBases + " " + e.LogText);
  }
  const int innings = std::min(g.Inning, bb::kMaxInnings);
  for (int side = 1; side <= 2; ++side) {
    for (int r = 0; r <= bb::kRosterSize; ++r) {
      for (int inning = 1; inning <= innings; ++inning) {
        const std::string& t = g.InningResultText.At(inning, side, r);
        if (!t.empty()) d.Add("trip", t);
        d.Add("code", g.InningResultCode.At(inning, side, r).View());
      }
      for (int cycle = 1; cycle <= bb::kMaxOrderCycles; ++cycle) {
        const std::string& t = g.ScoresheetNotation.At(cycle, side, r);
        if (!t.empty()) d.Add("sheet", t);
      }
    }
  }
}

}  // namespace bb::test
