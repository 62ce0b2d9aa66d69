/*
 * Encodes the record before and after a change and copies the differing bytes onto the stored
 * image, which is first lengthened with zeros if too short.
 */
#include "history/tools/record_bytes.h"

#include "records/player/player_record.h"

namespace bb {

Bytes PatchedPlayerRecord(const Bytes& original, const PlayerRecord& before, const PlayerRecord& after) {
  const Bytes was = EncodePlayerRecord(before);
  const Bytes now = EncodePlayerRecord(after);
  Bytes out = original;
  if (out.size() < now.size()) out.resize(now.size(), 0);
  for (std::size_t b = 0; b < now.size(); ++b)
    if (b >= was.size() || was[b] != now[b]) out[b] = now[b];
  return out;
}

}  // namespace bb
