// Where one field of a record lies; layout checks list these per record type.
#pragma once

#include <cstddef>

namespace bb {

struct FieldSpan {
  std::size_t offset = 0;
  std::size_t width = 0;
};

}  // namespace bb
