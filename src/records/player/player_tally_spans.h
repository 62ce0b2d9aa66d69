// Where a player record's tally fields lie in its bytes.
#pragma once

#include <vector>

#include "records/field_span.h"

namespace bb {

// The stretches of a record's bytes that DecodePlayerTallyFields reads (offsets
// within the record, ascending): two records alike there give the same tally fields.
const std::vector<FieldSpan>& PlayerTallySpans();

}  // namespace bb
