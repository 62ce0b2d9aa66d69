// The turn of an internet game: the play box the host sends before every decision
// (whose call is awaited and how the field stands), the call the joining computer
// sends when its side is to call, and the chances of the matchup the host computes
// for the outcome-analysis box. Each record has its fixed layout; the message is the
// keyword's header, the record, and blanks up to the keyword's length.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bytes/bytes.h"

namespace bb {

struct Program;

inline constexpr std::size_t kPlayCallRecordSize = 256;
inline constexpr std::size_t kPlayBoxRecordSize = 219;
inline constexpr std::size_t kChanceGridRecordSize = 73;

struct PlayCallRecord {
  std::string PlayCallText;    // "1 Pitch", "5 PickOff-2", "5 Steal-13", ...
  std::string InfieldDefense;  // 15 characters
  // Byte (side - 1) * 100 + (roster index - 1).
  std::array<std::uint8_t, 200> BullpenWarmState{};
  int PickoffBase = 0;
  char HoldRunnerState = 'H';  // 'H' holding the runner, 'B' behind him
  int NoThrow = 0;
  std::string SqueezeCall;      // "SUICIDE", "SAFETY", "NONE"
  std::string OutfieldDefense;  // 10 characters
  friend bool operator==(const PlayCallRecord&, const PlayCallRecord&) = default;
};
Bytes EncodePlayCall(const PlayCallRecord& r);
PlayCallRecord DecodePlayCall(const Bytes& b);
// The fields a host can play: a known call, the hold 'H' or 'B', the pickoff base
// 0..3, the no-throw byte 0 or 1.
bool PlayCallValid(const PlayCallRecord& r);

struct PlayBoxRecord {
  std::string PlayCallSide;  // "OFFENSE" or "DEFENSE"
  int BattingSide = 1, FieldingSide = 2;
  std::string InfieldDefense;                 // 10 characters
  std::array<int, 3> PitchCount{}, BallCount{};  // by side 1, 2 (entry 0 unused): one byte each
  std::array<int, 3> StealChance{};           // runners on first, second, third
  char HoldRunnerState = 'H';
  int BullpenWarmUpRule = 0;
  int OpeningDayRosterLimit = 0, SeptemberRosterLimit = 0, PlayoffRosterLimit = 0;
  int PitchByPitchMode = 0, PickoffAttempts = 0;
  char PlayoffGameFlag = 'N';
  int Balls = 0, Strikes = 0;
  // Byte (side - 1) * 9 + (place - 1): the position each batting place holds.
  std::array<std::uint8_t, 18> PlacePositionSnapshot{};
  std::string OutfieldDefense;  // 10 characters
  int MoundTrips = 0, MinimumBattersFaced = 0;
  int ParkNumber = 0;
  int PrecipitationLevel = 0, RainChance = 0;
  int HideRealStats = 0;
  friend bool operator==(const PlayBoxRecord&, const PlayBoxRecord&) = default;
};
Bytes EncodePlayBox(const PlayBoxRecord& r);
PlayBoxRecord DecodePlayBox(const Bytes& b);
bool PlayBoxValid(const PlayBoxRecord& r);

struct ChanceGridRecord {
  double HomeRunRate = 0, TripleRate = 0, DoubleRate = 0, HitRate = 0, WalkRate = 0, StrikeoutRate = 0,
         HitByPitchRate = 0, InPlayChance = 0, StrikeChance = 0;
  int PitchByPitchMode = 0;
  friend bool operator==(const ChanceGridRecord&, const ChanceGridRecord&) = default;
};
Bytes EncodeChanceGrid(const ChanceGridRecord& r);
ChanceGridRecord DecodeChanceGrid(const Bytes& b);

// ---- The records as the host's and the client's game hold them.
PlayCallRecord PlayCallOf(Program& p, bool noThrowChecked);
PlayBoxRecord PlayBoxOf(Program& p);
ChanceGridRecord ChanceGridOf(Program& p);

// The host takes the client's call: the hold of the runner on first moves his steal
// chance by 15 (held within 1..99), a pitchout with three balls is a plain pitch, an
// intentional walk is marked. Returns the no-throw choice for the pitch.
bool ApplyPlayCall(Program& p, const PlayCallRecord& r);
// The client takes the host's play box; a roster limit of its own outside 1..50
// stays, a hide-statistics byte other than 0 or 1 is read as 0.
void ApplyPlayBox(Program& p, const PlayBoxRecord& r);
void ApplyChanceGrid(Program& p, const ChanceGridRecord& r);

// The steal chance of the runner on first after the hold changed from `before` to
// `after` ('H' lowers it by 15, 'B' raises it), held within 1..99.
int HeldStealChance(int chance, char before, char after);
// The call the host plays for the client's `call` with `balls` in the count.
std::string CorrectedCall(const std::string& call, int balls);
// A roster limit the client keeps: its own when outside 1..50, else the host's.
int TakenRosterLimit(int own, int host);

// The message of each record (header, record, blanks to the keyword's length).
std::string PlayCallMessage(const PlayCallRecord& r);
std::string PlayBoxMessage(const PlayBoxRecord& r);
std::string ChanceGridMessage(const ChanceGridRecord& r);

}  // namespace bb
