// Small helpers the movers of the field animation share.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

namespace bb {

inline std::size_t Ix(int i) { return static_cast<std::size_t>(i < 0 ? 0 : i); }

inline bool AnyOf(const std::string& v, std::initializer_list<const char*> codes) {
  for (const char* c : codes)
    if (v == c) return true;
  return false;
}

inline bool Begins(const std::string& v, const char* prefix) { return v.rfind(prefix, 0) == 0; }

}  // namespace bb
