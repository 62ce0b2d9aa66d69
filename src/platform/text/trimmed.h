// The middle of a text without the blanks and NULs at its ends, read in place: for
// callers that trim after every play and would otherwise copy each time.
#pragma once

#include <cstddef>
#include <string_view>

namespace bb {

inline std::string_view TrimmedView(std::string_view s) {
  std::size_t start = 0, end = s.size();
  while (start < end && (s[start] == ' ' || s[start] == '\0')) ++start;
  while (end > start && (s[end - 1] == ' ' || s[end - 1] == '\0')) --end;
  return s.substr(start, end - start);
}

// The text without the blanks and NULs at its end, read in place.
inline std::string_view TrimmedRight(std::string_view s) {
  std::size_t end = s.size();
  while (end > 0 && (s[end - 1] == ' ' || s[end - 1] == '\0')) --end;
  return s.substr(0, end);
}

}  // namespace bb
