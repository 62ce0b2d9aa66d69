/*
 * Supplies the date, the time and new 64-bit identities. All three look at one fixed date under a
 * mutex: while it is set, the date and time stand still and an identity depends on its input
 * alone.
 */
#include "platform/desktop/computer_date.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <mutex>
#include <random>

namespace bb {
namespace {

std::mutex fixedMutex;
std::optional<CivilDate> fixedDate;

}  // namespace

CivilDate ComputerDate() {
  {
    // The lock covers only the look at the fixed date and is released before the clock is read.
    std::lock_guard<std::mutex> lock(fixedMutex);
    if (fixedDate) return *fixedDate;
  }
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return CivilDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string DateText(const CivilDate& d) {
  char buf[16];
  // The remainders bound each part, so 7 April 2021 becomes 04-07-2021 and no value overruns the
  // buffer.
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d.month % 100, d.day % 100, d.year % 10000);
  return buf;
}

std::string ComputerDateText() { return DateText(ComputerDate()); }

ClockTime ComputerTime() {
  {
    std::lock_guard<std::mutex> lock(fixedMutex);
    if (fixedDate) return ClockTime{12, 0, 0};
  }
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return ClockTime{local.tm_hour, local.tm_min, local.tm_sec};
}

std::uint64_t NewIdentity(std::uint64_t facts) {
  // Each input is mixed in by the 64-bit finaliser of splitmix.
  auto mix = [](std::uint64_t h, std::uint64_t v) {
    std::uint64_t z = h ^ (v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  };
  // With a fixed date this is the only step, so equal facts give equal identities; otherwise the
  // clocks and random bits set them apart.
  std::uint64_t h = mix(0x6A09E667F3BCC908ull, facts);
  bool fixed = false;
  {
    std::lock_guard<std::mutex> lock(fixedMutex);
    fixed = fixedDate.has_value();
  }
  if (!fixed) {
    h = mix(h, static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    h = mix(h, static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    try {
      std::random_device source;
      // Each draw gives 32 bits, so two fill the word.
      h = mix(h, (static_cast<std::uint64_t>(source()) << 32) | source());
    } catch (const std::exception&) {
      // Without a random source the clocks tell the numbers apart.
    }
  }
  // Zero is never returned; it becomes 1.
  return h == 0 ? 1 : h;
}

void FixComputerDate(std::optional<CivilDate> date) {
  std::lock_guard<std::mutex> lock(fixedMutex);
  fixedDate = date;
}

}  // namespace bb
