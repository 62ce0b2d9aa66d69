#include "engine/session/scoring/play_log.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "program/program.h"
#include "engine/session/game_state.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/text/trimmed.h"

namespace bb {
namespace {

// The summary's placeholder until the play is scored, written into the text's own
// storage: an entry is opened at nearly every play.
void WritePlaceholderText(GameState& g) {
  const std::string_view code = g.PlayResult.View();
  // Put together beside the text and written over it in one assignment.
  char placeholder[6 + ResultCode::capacity() + 5];
  std::memcpy(placeholder, "------", 6);
  std::memcpy(placeholder + 6, code.data(), code.size());
  std::memcpy(placeholder + 6 + code.size(), "-----", 5);
  g.ScoringSummaryText.assign(placeholder, 6 + code.size() + 5);
}

bool IsOpenText(const std::string& text) { return TrimmedView(text) == kPlayLogOpenText; }

void FillSituation(const GameState& g, PlayLogEntry& e) {
  e.LogInning = ClampToByte(g.Inning);
  e.LogOuts = ClampToByte(g.Outs);
  e.LogBalls = ClampToByte(g.Balls);
  e.LogStrikes = ClampToByte(g.Strikes);
  e.LogBatter = ClampToByte(g.BatterIndex);
  e.LogBattingSide = ClampToByte(g.BattingSide);
  e.LogScore[0] = ClampToByte(g.RunsBySide[1]);
  e.LogScore[1] = ClampToByte(g.RunsBySide[2]);
}

}  // namespace

void ResetPlayLogEntry(Program& p) {
  GameState& g = *p.game;
  PlayLogEntry& e = CurrentPlayLogEntry(g);
  FillSituation(g, e);
  e.LogBases = g.BasesOccupied.View();
  WritePlaceholderText(g);
  e.LogText = kPlayLogOpenText;
}

void OpenPlayLogEntry(Program& p) {
  GameState& g = *p.game;
  if (g.NoJumpFlag == 1 || g.HitAndRunMissed == 1) return;
  if (g.PitchApproach == "PITCHOUT" && !g.StealCalled) return;

  // An entry opened and never filled is taken again rather than left empty.
  if (IsOpenText(CurrentPlayLogEntry(g).LogText)) g.PlayLogCount = std::max(0, g.PlayLogCount - 1);
  if (g.PlayLogCount > 0 && CurrentPlayLogEntry(g).LogText.rfind("-----", 0) == 0) g.PlayLogCount -= 1;
  g.PlayLogCount = std::min(g.PlayLogCount + 1, kMaxPlayLogEntries);
  if (g.PlayLogCount > 1 && g.PlayLogRestoreFlag == 0 && TrimmedView(PlayLogAt(g, g.PlayLogCount - 1).LogText).empty()) {
    g.PlayLogCount -= 1;
  }
  if (g.Balls < 0) g.Balls = 0;
  if (g.Strikes < 0) g.Strikes = 0;

  PlayLogEntry& e = CurrentPlayLogEntry(g);
  FillSituation(g, e);
  // Written over the entry's own text, without a copy made first.
  if (g.BasesOccupied.Empty()) {
    e.LogBases.assign(1, '-');
  } else {
    e.LogBases = g.BasesOccupied.View();
  }
  if (g.PlayLogRestoreFlag == 0) {
    WritePlaceholderText(g);
    e.LogText = kPlayLogOpenText;
  }
}

void StorePlayLogText(Program& p, const std::string& text) {
  CurrentPlayLogEntry(*p.game).LogText = text.substr(0, kPlayLogTextWidth);
}

}  // namespace bb
