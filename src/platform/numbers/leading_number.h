// The number a typed box holds: its leading number, as the boxes of the editors
// read it ("12.5x" reads 12.5, "abc" and "" read 0).
#pragma once

#include <string>

namespace bb {

double LeadingNumber(const std::string& text);

}  // namespace bb
