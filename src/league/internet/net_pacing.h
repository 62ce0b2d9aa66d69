// The pacing of a play's lines: after the play result message both computers show
// the play's own lines and the host waits for the client's acknowledgement; every
// line the continuation adds afterwards goes in its own QUICKPRINT, and the host
// waits for each to be shown before it adds the next, so it never has more than one
// line unanswered. GAMEDONE ends the game on the joining computer.
#pragma once

#include <array>
#include <string>

#include "platform/bytes/bytes.h"

namespace bb {

struct Program;

inline constexpr std::size_t kQuickPrintRecordSize = 169;

struct QuickPrintRecord {
  int Line = 0;  // 1..40
  std::string Text;  // the first 40 characters
  char StretchSafe = ' ';
  int StretchBase = 0;
  int LineAnimationCode = 0, LineFieldSound = 0, LineSoundCue = 0, LineUmpireSound = 0;
  std::array<int, 4> RunnerCodes{};   // runners 1..3, base codes
  int BallTargetCode = 0;
  std::array<int, 4> RunnerDestination{};  // from bases 1..3
  std::array<int, 10> FielderCodes{};  // fielders 1..9, base codes
  int PlayedRunnerBase = 0;
  int LineFieldingCredit = 0;
  friend bool operator==(const QuickPrintRecord&, const QuickPrintRecord&) = default;
};
Bytes EncodeQuickPrint(const QuickPrintRecord& r);
QuickPrintRecord DecodeQuickPrint(const Bytes& b);
std::string QuickPrintMessage(const QuickPrintRecord& r);
// The host's newest line (PlayLineCount, at most 40).
QuickPrintRecord QuickPrintOf(Program& p);
// The client stores the line; a code of 0 leaves a position as it was.
void ApplyQuickPrint(Program& p, const QuickPrintRecord& r);

}  // namespace bb
