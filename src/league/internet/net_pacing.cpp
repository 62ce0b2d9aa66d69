/*
 * Carries one newly added play line from the host to the client. On the host, QuickPrintOf reads
 * the newest line out of the game state and QuickPrintMessage encodes and frames it; on the
 * client, DecodeQuickPrint rebuilds the record and ApplyQuickPrint writes it into the client's own
 * game state. Screen positions travel as base codes 1 to 4 and become coordinates again on
 * arrival. Encoder and decoder share fixed byte offsets, so a change to one needs the same change
 * in the other.
 */
#include "league/internet/net_pacing.h"

#include <algorithm>

#include "engine/lines/play_lines.h"
#include "engine/session/game_state.h"
#include "league/internet/net_frame.h"
#include "league/internet/net_play_result.h"
#include "program/program.h"

namespace bb {
namespace {

std::size_t U(int v) { return static_cast<std::size_t>(v); }
// Saturates instead of wrapping: 40000 goes as 32767.
std::int16_t Word(int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }
std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

}  // namespace

// The buffer starts zeroed, so the stretches that hold no field (51 to 62, 75 to 78 and 95 to 130)
// go out as zeros.
Bytes EncodeQuickPrint(const QuickPrintRecord& r) {
  Bytes b(kQuickPrintRecordSize, 0);
  b[0] = Byte(r.Line);
  PutText(b, 1, 40, r.Text);
  b[41] = static_cast<std::uint8_t>(r.StretchSafe);
  b[42] = Byte(r.StretchBase);
  PutI16(b, 43, Word(r.LineAnimationCode));
  PutI16(b, 45, Word(r.LineFieldSound));
  PutI16(b, 47, Word(r.LineSoundCue));
  PutI16(b, 49, Word(r.LineUmpireSound));
  for (std::size_t k = 1; k <= 3; ++k) PutI32(b, 63 + 4 * (k - 1), r.RunnerCodes[k]);
  PutI32(b, 79, r.BallTargetCode);
  for (std::size_t k = 1; k <= 3; ++k) PutI32(b, 83 + 4 * (k - 1), r.RunnerDestination[k]);
  for (std::size_t f = 1; f <= 9; ++f) PutI32(b, 131 + 4 * (f - 1), r.FielderCodes[f]);
  b[167] = Byte(r.PlayedRunnerBase);
  // A credit of -3 goes as 253, and the decoder gets it back as 253 - 256.
  b[168] = static_cast<std::uint8_t>(std::clamp(r.LineFieldingCredit, -128, 127) & 0xFF);
  return b;
}

QuickPrintRecord DecodeQuickPrint(const Bytes& b) {
  QuickPrintRecord r;
  if (b.size() < kQuickPrintRecordSize) return r;
  r.Line = b[0];
  r.Text = Trim(GetText(b, 1, 40));
  r.StretchSafe = static_cast<char>(b[41]);
  r.StretchBase = b[42];
  r.LineAnimationCode = GetI16(b, 43);
  r.LineFieldSound = GetI16(b, 45);
  r.LineSoundCue = GetI16(b, 47);
  r.LineUmpireSound = GetI16(b, 49);
  for (std::size_t k = 1; k <= 3; ++k) r.RunnerCodes[k] = GetI32(b, 63 + 4 * (k - 1));
  r.BallTargetCode = GetI32(b, 79);
  for (std::size_t k = 1; k <= 3; ++k) r.RunnerDestination[k] = GetI32(b, 83 + 4 * (k - 1));
  for (std::size_t f = 1; f <= 9; ++f) r.FielderCodes[f] = GetI32(b, 131 + 4 * (f - 1));
  r.PlayedRunnerBase = b[167];
  // A poor play (negative) goes as its byte.
  r.LineFieldingCredit = b[168] >= 128 ? b[168] - 256 : b[168];
  return r;
}

std::string QuickPrintMessage(const QuickPrintRecord& r) {
  const Bytes record = EncodeQuickPrint(r);
  std::string m = PadField(KeywordOf(NetKey::QuickPrint).text, kNetHeaderLength) + std::string(record.begin(), record.end());
  // Fills the message with '*' up to the length the keyword table gives; a longer one would be cut
  // here.
  m.resize(KeywordOf(NetKey::QuickPrint).length, '*');
  return m;
}

QuickPrintRecord QuickPrintOf(Program& p) {
  GameState& g = *p.game;
  // The cap is written back to the game, so the count itself stays within the 40 lines a message
  // can name.
  g.PlayLineCount = std::min(g.PlayLineCount, kNetPlayLines);
  QuickPrintRecord r;
  const int n = g.PlayLineCount;
  r.Line = n;
  if (n < 1) return r;
  const PlayLinePresentation& l = g.LinePresentation[U(n)];
  r.Text = g.PlayLines[U(n)].substr(0, 40);
  const Flag& stretch = g.play.runners.StretchRunnerSafe;
  r.StretchSafe = stretch.empty() ? ' ' : stretch.Letter();
  r.LineAnimationCode = l.LineAnimationCode;
  r.LineFieldSound = l.LineFieldSound;
  r.LineSoundCue = l.LineSoundCue;
  r.LineUmpireSound = l.LineUmpireSound;
  r.RunnerCodes[1] = BaseCodeOf(l.LineRunnerLeft, l.LineRunnerTop);
  r.BallTargetCode = BaseCodeOf(l.LineBallTargetLeft, l.LineBallTargetTop);
  for (int k = 1; k <= 3; ++k) r.RunnerDestination[U(k)] = g.play.runners.RunnerDestination[U(k)];
  // A fielder number outside 1 to 9 falls back to slot 1, which keeps the index inside the array.
  const int fielder = l.LineFielder >= 1 && l.LineFielder <= 9 ? l.LineFielder : 1;
  r.FielderCodes[U(fielder)] = BaseCodeOf(l.LineFielderLeft, l.LineFielderTop);
  r.LineFieldingCredit = l.LineFieldingHighlight;
  return r;
}

void ApplyQuickPrint(Program& p, const QuickPrintRecord& r) {
  GameState& g = *p.game;
  // The number comes from the peer as a byte, so it is clamped before it indexes the line arrays.
  const int n = std::clamp(r.Line, 1, kNetPlayLines);
  g.PlayLineCount = n;
  g.PlayLines[U(n)] = Trim(r.Text);
  PlayLinePresentation& l = g.LinePresentation[U(n)];
  g.play.runners.StretchRunnerSafe = Flag(r.StretchSafe);
  // Codes 410 to 499 are stored as 0 on the client: 455 becomes 0, 409 stays.
  l.LineAnimationCode = r.LineAnimationCode >= 410 && r.LineAnimationCode <= 499 ? 0 : r.LineAnimationCode;
  l.LineFieldSound = r.LineFieldSound;
  l.LineSoundCue = r.LineSoundCue;
  l.LineUmpireSound = r.LineUmpireSound;
  l.LineFieldingHighlight = r.LineFieldingCredit;
  for (int k = 1; k <= 3; ++k) {
    const int to = r.RunnerDestination[U(k)];
    g.play.runners.RunnerDestination[U(k)] = to >= 0 && to <= 4 ? to : 0;
  }
  for (int f = 1; f <= 9; ++f) {
    const int k = r.FielderCodes[U(f)];
    // A code that names no base leaves the position alone; if several slots held one, the highest
    // slot would win.
    if (k < 1 || k > 4) continue;
    l.LineFielder = f;
    l.LineFielderTop = BaseScreenTop(k);
    l.LineFielderLeft = BaseScreenLeft(k) - 100;
  }
  for (int s = 1; s <= 3; ++s) {
    const int k = r.RunnerCodes[U(s)];
    if (k < 1 || k > 4) continue;
    l.LineRunnerTop = BaseScreenTop(k);
    l.LineRunnerLeft = BaseScreenLeft(k);
  }
  if (r.BallTargetCode >= 1 && r.BallTargetCode <= 4) {
    l.LineBallTargetTop = BaseScreenTop(r.BallTargetCode);
    l.LineBallTargetLeft = BaseScreenLeft(r.BallTargetCode);
  }
}

}  // namespace bb
