// Box-score sets encoded into storage kept from set to set.
#pragma once

#include <array>
#include <cstddef>

#include "platform/bytes.h"
#include "store/records/box_score_record.h"

namespace bb {

// Sets encoded one after another into storage kept from set to set (a set is
// written for every game played), each as EncodeBoxSet gives it. The bytes between
// the fields are zero in every set encoded fresh and no field's place moves from one
// set to the next, so the storage is cleared only where the last set left other
// bytes there: a record written over the kept bytes of a decoded one, or a text
// record laid out for manager kinds of other lengths.
class BoxSetBytes {
 public:
  // The set's bytes, valid until the next call.
  const Bytes& Encode(const BoxScoreSet& s);

 private:
  Bytes bytes_;
  std::array<bool, kBoxRecordCount> cleared_{};
  std::array<std::size_t, 2> kindSizes_{};
};

}  // namespace bb
