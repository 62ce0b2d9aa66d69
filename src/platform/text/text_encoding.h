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
// True when the whole text is well-formed UTF-8 (no overlong forms, surrogates or
// code points past U+10FFFF): an outside file that passes is read as UTF-8, any
// other as Windows-1252.
bool IsValidUtf8(std::string_view s);

// Letter case of 8-bit (Windows-1252) text: the accented letters have capitals too.
inline char UpperCp1252(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 32);
  if (u == 0x9A || u == 0x9C || u == 0x9E) return static_cast<char>(u - 16);
  if (u == 0xFF) return static_cast<char>(0x9F);
  return c;
}

inline std::string UpperCp1252(std::string s) {
  for (char& c : s) c = UpperCp1252(c);
  return s;
}

}  // namespace bb
