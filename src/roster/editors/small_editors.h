// The rules of the small one-value editors: a player's injury return date, the text
// of today's estimated pitch count, and his original team.
#pragma once

#include <cstdint>
#include <string>

namespace bb {

// The return date stored from the two lists, whose position is the stored value
// (0 "No Injury"): a day past the month's end becomes its last day (February 29),
// and "No Injury" in either list clears both.
struct InjuryReturn {
  std::uint8_t month = 0;
  std::uint8_t day = 0;
  bool operator==(const InjuryReturn&) const = default;
};
InjuryReturn InjuryReturnToStore(int monthPosition, int dayPosition);

// A typed pitch count: a number 0..255 becomes the pending value; anything else
// empties the box, and the emptied box makes the pending value 0.
struct EpcTyped {
  double pending = 0;
  bool emptyBox = false;
};
EpcTyped EpcFromText(const std::string& text);

// The original team stored from its box: trimmed and cut to three characters.
std::string OriginalTeamToStore(const std::string& box);

}  // namespace bb
