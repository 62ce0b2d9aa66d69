/*
 * Gives the date and time from the system clock, or from a date fixed for the whole process, which
 * all threads share under one mutex.
 */
#include "platform/computer_date.h"

#include <cstdio>
#include <ctime>
#include <mutex>

namespace bb {
namespace {

std::mutex fixedMutex;
std::optional<CivilDate> fixedDate;

}  // namespace

CivilDate ComputerDate() {
  {
    std::lock_guard<std::mutex> lock(fixedMutex);
    if (fixedDate) return *fixedDate;
  }
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The C library counts years from 1900 and months from 0.
  return CivilDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string DateText(const CivilDate& d) {
  char buf[16];
  // The remainders bound each part, so the text fits the buffer.
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d.month % 100, d.day % 100, d.year % 10000);
  return buf;
}

std::string ComputerDateText() { return DateText(ComputerDate()); }

ClockTime ComputerTime() {
  {
    std::lock_guard<std::mutex> lock(fixedMutex);
    // A fixed date also stops the clock, at noon.
    if (fixedDate) return ClockTime{12, 0, 0};
  }
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return ClockTime{local.tm_hour, local.tm_min, local.tm_sec};
}

void FixComputerDate(std::optional<CivilDate> date) {
  std::lock_guard<std::mutex> lock(fixedMutex);
  fixedDate = date;
}

}  // namespace bb
