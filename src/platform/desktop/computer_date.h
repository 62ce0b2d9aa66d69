// The computer's date, as saved-game names and box-score stamps print it. Tests and
// tools that need repeatable files fix the date for the process.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace bb {

struct CivilDate {
  int year = 2000;
  int month = 1;
  int day = 1;
};

CivilDate ComputerDate();
// mm-dd-yyyy, whatever the locale.
std::string ComputerDateText();
std::string DateText(const CivilDate& d);
// A fixed date from now on (nothing returns to the real clock).
void FixComputerDate(std::optional<CivilDate> date);

// The computer's time of day on a 24-hour clock. While the date is fixed the time
// reads 12:00:00, so stamped texts repeat.
struct ClockTime {
  int hour = 0;
  int minute = 0;
  int second = 0;
};
ClockTime ComputerTime();

// A number that tells one thing (a game) apart from every other: made from `facts`
// (what the caller knows of it, a count of those it made before among them) and,
// unless the date is fixed, from the clock and the system's random source too, so
// that repeatable runs make repeatable numbers. Never 0.
std::uint64_t NewIdentity(std::uint64_t facts);

}  // namespace bb
