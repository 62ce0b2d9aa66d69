/*
 * Carries the host's per-player counts to the joining computer as a fixed 1602-byte record inside
 * a padded message. FieldBaseRunOf gathers them from the working set, EncodeFieldBaseRun lays them
 * out and FieldBaseRunMessage frames the bytes. The way back is DecodeFieldBaseRun,
 * FieldBaseRunValid, then ApplyFieldBaseRun, which uses the record's fielding side as an index and
 * so relies on that check. Encoder and decoder share one set of offsets, so a layout change must
 * reach both. Fielding lines travel by position, not by player, so both computers must have the
 * same players in the field.
 */
#include "league/internet/net_stats_returns.h"

#include <algorithm>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "program/program.h"
#include "program/working_set.h"

namespace bb {
namespace {

std::size_t U(int v) { return static_cast<std::size_t>(v); }

// Byte offsets of the blocks after the 200 bytes of fielding lines (2 kinds x 10 positions x 10
// bytes). Runs take 400 bytes, runs batted in 800, the two sides one byte each, and the two
// pitching blocks 100 each, ending at 1602, which is kFieldBaseRunSize.
constexpr std::size_t kRunsAt = 200, kRbiAt = 600, kSidesAt = 1400, kEarnedAt = 1402, kAllowedAt = 1502;

// One line fills ten bytes: putouts and assists take two each, the other six counts one.
// TakeFielding must read the same offsets.
void PutFielding(Bytes& b, std::size_t at, const FieldingLine& f) {
  b[at] = f.GamesAtPosition;
  PutI16(b, at + 1, f.Putouts);
  PutI16(b, at + 3, f.Assists);
  b[at + 5] = f.FieldingErrors;
  b[at + 6] = f.DoublePlaysTurned;
  b[at + 7] = f.TriplePlaysTurned;
  b[at + 8] = f.GreatPlays;
  b[at + 9] = f.GamesStartedAtPosition;
}

FieldingLine TakeFielding(const Bytes& b, std::size_t at) {
  FieldingLine f;
  f.GamesAtPosition = b[at];
  f.Putouts = GetI16(b, at + 1);
  f.Assists = GetI16(b, at + 3);
  f.FieldingErrors = b[at + 5];
  f.DoublePlaysTurned = b[at + 6];
  f.TriplePlaysTurned = b[at + 7];
  f.GreatPlays = b[at + 8];
  f.GamesStartedAtPosition = b[at + 9];
  return f;
}

// Everything of a fielding line but its games started.
void TakeCounts(FieldingLine& to, const FieldingLine& from) {
  // The host sends games started as 0, so a plain copy would wipe the count held here.
  const std::uint8_t started = to.GamesStartedAtPosition;
  to = from;
  to.GamesStartedAtPosition = started;
}

std::string Header(NetKey key) { return PadField(KeywordOf(key).text, kNetHeaderLength); }

// Gives exactly `width` bytes: a shorter record is filled with zero bytes, a longer one is cut, so
// whatever follows starts at a fixed place.
std::string Block(const Bytes& record, std::size_t width) {
  std::string s(width, '\0');
  std::copy_n(record.begin(), std::min(width, record.size()), s.begin());
  return s;
}

// Brings the whole message, header included, to the length its keyword prescribes, filling with
// '*' or cutting the tail.
std::string Finish(NetKey key, std::string body) {
  std::string m = Header(key) + std::move(body);
  m.resize(KeywordOf(key).length, '*');
  return m;
}

}  // namespace

// Clamping instead of casting keeps 256 from wrapping to 0; a negative count goes as 0.
std::uint8_t CountByte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

Bytes EncodeFieldBaseRun(const FieldBaseRunRecord& r) {
  Bytes b(kFieldBaseRunSize, 0);
  for (std::size_t k = 0; k < 2; ++k) {
    for (std::size_t pos = 0; pos < 10; ++pos) PutFielding(b, 10 * (k * 10 + pos), r.Fielding[k][pos]);
    for (std::size_t s = 0; s < 2; ++s)
      for (std::size_t i = 0; i < 100; ++i) {
        // For kind 3, side 2, player 7 the indexes are k = 1, s = 1, i = 6, giving byte 200 + 200
        // + 100 + 6 = 506.
        b[kRunsAt + 200 * k + 100 * s + i] = r.BatterRuns[k][s][i];
        for (std::size_t split = 0; split < 2; ++split) b[kRbiAt + 400 * split + 200 * k + 100 * s + i] = r.RunsBattedIn[split][k][s][i];
      }
  }
  b[kSidesAt] = CountByte(r.BattingSide);
  b[kSidesAt + 1] = CountByte(r.FieldingSide);
  std::copy(r.EarnedRuns.begin(), r.EarnedRuns.end(), b.begin() + kEarnedAt);
  std::copy(r.PitcherRunsAllowed.begin(), r.PitcherRunsAllowed.end(), b.begin() + kAllowedAt);
  return b;
}

FieldBaseRunRecord DecodeFieldBaseRun(const Bytes& b) {
  FieldBaseRunRecord r;
  // Input that is too short gives the default record: zero counts, batting side 1, fielding side
  // 2. Longer input is accepted and its tail ignored, which lets a padded block be decoded
  // directly.
  if (b.size() < kFieldBaseRunSize) return r;
  for (std::size_t k = 0; k < 2; ++k) {
    for (std::size_t pos = 0; pos < 10; ++pos) r.Fielding[k][pos] = TakeFielding(b, 10 * (k * 10 + pos));
    for (std::size_t s = 0; s < 2; ++s)
      for (std::size_t i = 0; i < 100; ++i) {
        r.BatterRuns[k][s][i] = b[kRunsAt + 200 * k + 100 * s + i];
        for (std::size_t split = 0; split < 2; ++split) r.RunsBattedIn[split][k][s][i] = b[kRbiAt + 400 * split + 200 * k + 100 * s + i];
      }
  }
  r.BattingSide = b[kSidesAt];
  r.FieldingSide = b[kSidesAt + 1];
  std::copy_n(b.begin() + kEarnedAt, 100, r.EarnedRuns.begin());
  std::copy_n(b.begin() + kAllowedAt, 100, r.PitcherRunsAllowed.begin());
  return r;
}

bool FieldBaseRunValid(const FieldBaseRunRecord& r) {
  // The sides must be 1 and 2 in either order; equal sides fail as well as values out of range.
  return (r.BattingSide == 1 && r.FieldingSide == 2) || (r.BattingSide == 2 && r.FieldingSide == 1);
}

int ReturnedBatter(const Program& p, bool host) {
  const GameState& g = *p.game;
  const int bs = g.BattingSide;
  if (bs < 1 || bs > 2) return 0;
  int player = host ? g.BatterIndex : 0;
  if (!host) {
    // The client finds the batter through its own batting order; a place outside 1..10 yields 0
    // rather than an index past the order.
    const int place = g.CurrentBattingPlace[U(bs)];
    player = place >= 1 && place <= 10 ? g.BattingOrder[U(bs)][U(place)] : 0;
  }
  return player >= 1 && player <= 100 ? player : 0;
}

int ReturnedPitcher(const Program& p) {
  const GameState& g = *p.game;
  const int fs = g.FieldingSide;
  if (fs < 1 || fs > 2) return 0;
  const int player = g.PlayerAtPosition[U(fs)][1];
  return player >= 1 && player <= 100 ? player : 0;
}

FieldBaseRunRecord FieldBaseRunOf(Program& p, bool playoff) {
  const GameState& g = *p.game;
  const WorkingSet& w = *p.working;
  FieldBaseRunRecord r;
  r.BattingSide = g.BattingSide;
  r.FieldingSide = g.FieldingSide;
  const int fs = g.FieldingSide;
  for (int kind = 2; kind <= 3; ++kind) {
    const std::size_t k = U(kind - 2);
    for (int pos = 1; pos <= 9; ++pos) {
      const int player = fs >= 1 && fs <= 2 ? g.PlayerAtPosition[U(fs)][U(pos)] : 0;
      // An empty position leaves its line at zero.
      if (player < 1 || player > 100) continue;
      // The playoff tables have no kinds, so in a playoff both passes of the outer loop read the
      // same lines and the record carries them twice.
      FieldingLine f = playoff ? w.PlayerPlayoffTable[U(fs)][U(player)].PlayoffFieldingLines[U(pos - 1)]
                               : w.PlayerTable[U(fs)][U(player)].FieldingByPosition[U(FieldingIndex(kind, pos))];
      f.GamesStartedAtPosition = 0;
      r.Fielding[k][U(pos - 1)] = f;
    }
    for (int s = 1; s <= 2; ++s)
      for (int i = 1; i <= 100; ++i) {
        const PlayerRecord& pr = w.PlayerTable[U(s)][U(i)];
        const PlayoffStatsRecord& po = w.PlayerPlayoffTable[U(s)][U(i)];
        r.BatterRuns[k][U(s - 1)][U(i - 1)] =
            playoff ? po.PlayoffBattingExtras.BatterRuns : pr.BattingExtrasByKind[U(kind - 1)].BatterRuns;
        for (int split = 1; split <= 2; ++split)
          r.RunsBattedIn[U(split - 1)][k][U(s - 1)][U(i - 1)] =
              CountByte(playoff ? po.PlayoffBattingLines[U(split - 1)].RunsBattedIn
                                : BlockLine(pr.SplitBattingLines, split, kind).RunsBattedIn);
      }
  }
  if (fs >= 1 && fs <= 2) {
    for (int i = 1; i <= 100; ++i) {
      // Pitching has no kind dimension in the record: outside the playoffs only the kGameKind
      // totals are sent.
      const PitchingTotalsLine& t = playoff ? w.PlayerPlayoffTable[U(fs)][U(i)].PlayoffPitchingTotals
                                            : w.PlayerTable[U(fs)][U(i)].PitchingTotals[U(kGameKind - 1)];
      r.EarnedRuns[U(i - 1)] = CountByte(t.EarnedRuns);
      r.PitcherRunsAllowed[U(i - 1)] = CountByte(t.PitcherRunsAllowed);
    }
  }
  return r;
}

void ApplyFieldBaseRun(Program& p, const FieldBaseRunRecord& r, bool playoff) {
  const GameState& g = *p.game;
  WorkingSet& w = *p.working;
  // Taken from the record and used unchecked as an index, so the record must have passed
  // FieldBaseRunValid.
  const int fs = r.FieldingSide;
  for (int kind = 2; kind <= 3; ++kind) {
    const std::size_t k = U(kind - 2);
    for (int pos = 1; pos <= 9; ++pos) {
      // The host's line for a position goes to whoever plays there in the client's own game state.
      const int player = g.PlayerAtPosition[U(fs)][U(pos)];
      if (player < 1 || player > 100) continue;
      FieldingLine& to = playoff ? w.PlayerPlayoffTable[U(fs)][U(player)].PlayoffFieldingLines[U(pos - 1)]
                                 : w.PlayerTable[U(fs)][U(player)].FieldingByPosition[U(FieldingIndex(kind, pos))];
      TakeCounts(to, r.Fielding[k][U(pos - 1)]);
    }
    for (int s = 1; s <= 2; ++s)
      for (int i = 1; i <= 100; ++i) {
        PlayerRecord& pr = w.PlayerTable[U(s)][U(i)];
        PlayoffStatsRecord& po = w.PlayerPlayoffTable[U(s)][U(i)];
        // Counts replace the stored ones and are not added, so applying the same record twice
        // changes nothing further.
        const std::uint8_t runs = r.BatterRuns[k][U(s - 1)][U(i - 1)];
        if (playoff) po.PlayoffBattingExtras.BatterRuns = runs;
        else pr.BattingExtrasByKind[U(kind - 1)].BatterRuns = runs;
        for (int split = 1; split <= 2; ++split) {
          const std::uint8_t rbi = r.RunsBattedIn[U(split - 1)][k][U(s - 1)][U(i - 1)];
          if (playoff) po.PlayoffBattingLines[U(split - 1)].RunsBattedIn = rbi;
          else BlockLine(pr.SplitBattingLines, split, kind).RunsBattedIn = rbi;
        }
      }
  }
  // A pitcher's count of 20 or more stays as the client has it: the byte cannot be
  // trusted past the counts a game makes.
  const int own = g.FieldingSide;
  if (own < 1 || own > 2) return;
  for (int i = 1; i <= 100; ++i) {
    PitchingTotalsLine& t = playoff ? w.PlayerPlayoffTable[U(own)][U(i)].PlayoffPitchingTotals
                                    : w.PlayerTable[U(own)][U(i)].PitchingTotals[U(kGameKind - 1)];
    // A 19 is taken and a 20 is not; each of the two counts is tested by itself, so one can change
    // while the other stays.
    if (r.EarnedRuns[U(i - 1)] < 20) t.EarnedRuns = r.EarnedRuns[U(i - 1)];
    if (r.PitcherRunsAllowed[U(i - 1)] < 20) t.PitcherRunsAllowed = r.PitcherRunsAllowed[U(i - 1)];
  }
}

std::string PlayerStatsMessage(NetKey key, const PlayerRecord& r, const PlayerExtraRecord& x) {
  // The extra record starts 1200 bytes into the body, however long the encoded player record is.
  return Finish(key, Block(EncodePlayerRecord(r), 1200) + Block(EncodePlayerExtraRecord(x), 5000));
}

std::string PlayoffStatsMessage(NetKey key, const PlayoffStatsRecord& r) {
  return Finish(key, Block(EncodePlayoffStatsRecord(r), 500));
}

std::string FieldBaseRunMessage(NetKey key, const FieldBaseRunRecord& r) {
  // The 1602 record bytes are followed by zeros up to 6300 before the message's own '*' filling.
  return Finish(key, Block(EncodeFieldBaseRun(r), kFieldBaseRunBlock));
}

}  // namespace bb
