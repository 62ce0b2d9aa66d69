// A record written back by a tool that changed a few of its fields: only the bytes of
// those fields change, so what the decoder does not know of the record is kept.
#pragma once

#include "platform/bytes/bytes.h"

namespace bb {

struct PlayerRecord;

// `original` (a stored record) with the bytes where `after` encodes differently from
// `before` (the record as decoded from `original`) laid over it.
Bytes PatchedPlayerRecord(const Bytes& original, const PlayerRecord& before, const PlayerRecord& after);

}  // namespace bb
