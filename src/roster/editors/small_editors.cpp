#include "roster/editors/small_editors.h"

#include "platform/bytes.h"
#include "platform/numbers/leading_number.h"

namespace bb {

InjuryReturn InjuryReturnToStore(int monthPosition, int dayPosition) {
  if (monthPosition <= 0 || dayPosition <= 0 || monthPosition > 12 || dayPosition > 31) return {};
  int day = dayPosition;
  if (monthPosition == 2 && day > 29) day = 29;
  const bool thirtyDays = monthPosition == 4 || monthPosition == 6 || monthPosition == 9 || monthPosition == 11;
  if (thirtyDays && day > 30) day = 30;
  return {static_cast<std::uint8_t>(monthPosition), static_cast<std::uint8_t>(day)};
}

EpcTyped EpcFromText(const std::string& text) {
  const double n = LeadingNumber(text);
  if (n >= 0 && n <= 255) return {n, false};
  return {0, true};
}

std::string OriginalTeamToStore(const std::string& box) { return Trim(box).substr(0, 3); }

}  // namespace bb
