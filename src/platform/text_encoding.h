// Record text is 8-bit Windows-1252; windows and outside files speak UTF-8.
// Conversion happens only at those boundaries.
#pragma once

#include <string>
#include <string_view>

namespace bb {

// The mark written after every temperature: the degree sign of Windows-1252 (code 248
// is a degree sign only in the old DOS code page, and "ø" in this one).
inline constexpr const char* kDegreeSign = "\xB0";

std::string Cp1252ToUtf8(std::string_view s);
// Characters with no Windows-1252 form become '?'; malformed UTF-8 bytes are taken as Windows-1252.
std::string Utf8ToCp1252(std::string_view s);

}  // namespace bb
