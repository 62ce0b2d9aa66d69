// Letter case of the 8-bit (Windows-1252) texts the announcer works on: the accented
// letters have capitals too.
#pragma once

#include <string>

namespace bb {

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
