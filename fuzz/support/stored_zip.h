// A ZIP archive of stored (uncompressed) entries made in memory, for targets whose
// input is a file inside a package: packing a small league this way costs a copy
// of its bytes, where deflating it again for every input would cost far more than
// the unpacking under test.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/bytes/bytes.h"

namespace bb::fuzz {

struct StoredEntry {
  std::string name;
  Bytes bytes;
};

// The archive of the entries, in order, as any ZIP reader reads it.
Bytes StoredZip(const std::vector<StoredEntry>& entries);

}  // namespace bb::fuzz
