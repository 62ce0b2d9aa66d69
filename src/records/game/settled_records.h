// A record just encoded, made into what decoding that encoding gives without
// decoding it: its texts are cut and blank-padded to their widths and the encoding
// becomes its `raw`; every other field already reads back as it was written. A
// save hands its records over this way, so the next load of unchanged bytes takes
// them as they are.
#pragma once

#include <cstdint>

#include "platform/bytes/bytes.h"

namespace bb {

struct PlayerRecord;
struct PlayerExtraRecord;
struct PlayerVsTeamRecord;
struct PlayoffStatsRecord;
struct PitchCountRecord;
struct ManagerRecord;
struct ManagerLineupRecord;

// `encoded` must be the record's own encoding.
void SettleAsEncoded(PlayerRecord& r, Bytes encoded);
void SettleAsEncoded(PlayerExtraRecord& r, Bytes encoded);
void SettleAsEncoded(PlayerVsTeamRecord& r, Bytes encoded);
void SettleAsEncoded(PlayoffStatsRecord& r, Bytes encoded);
void SettleAsEncoded(PitchCountRecord& r, Bytes encoded);
void SettleAsEncoded(ManagerRecord& r, Bytes encoded);
void SettleAsEncoded(ManagerLineupRecord& r, Bytes encoded);

// Whether encoding `r` gives exactly the record's length of bytes at `bytes` (its
// `raw` is those bytes and every field would be written as the bytes already
// there), found without encoding it: a save passes over such a record. For the
// records a game mostly leaves as they are (a player's extra record mostly
// changes, and encoding it costs little more than comparing it).
bool EncodesTo(const PlayerVsTeamRecord& r, const std::uint8_t* bytes);
bool EncodesTo(const PlayoffStatsRecord& r, const std::uint8_t* bytes);
bool EncodesTo(const PitchCountRecord& r, const std::uint8_t* bytes);

// Encodes `r` into `out`, the very bytes its Encode function gives, in the buffer
// `out` already holds: a save encodes each record straight into the buffer it is
// remembered with. `out` must not be `r.raw`.
void EncodeOnto(const PlayerRecord& r, Bytes& out);
void EncodeOnto(const PlayerExtraRecord& r, Bytes& out);
void EncodeOnto(const PlayerVsTeamRecord& r, Bytes& out);
void EncodeOnto(const PlayoffStatsRecord& r, Bytes& out);
void EncodeOnto(const PitchCountRecord& r, Bytes& out);
void EncodeManagerOnto(const ManagerRecord& r, Bytes& out);
void EncodeManagerLineupOnto(const ManagerLineupRecord& r, Bytes& out);

}  // namespace bb
