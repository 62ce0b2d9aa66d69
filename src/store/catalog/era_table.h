// The era table file "Baseball-Era.dat" in the program folder: one 300-byte record per
// league code 1..20 and season 1876..2100, shared by every league. Loading repairs
// known gaps of the shipped data and derives the percentage columns, then writes the
// table back so the repaired file is what the next run reads.
#pragma once

#include <cstdint>
#include <string>

#include "platform/bytes/bytes.h"
#include "program/era_state.h"

namespace bb {

struct Program;

inline constexpr const char* kEraFileName = "Baseball-Era.dat";

// Record number of a league season: (year - 1876) * 20 + league.
constexpr std::int64_t EraRecordNumber(int league, int year) {
  return static_cast<std::int64_t>(year - kEraFirstYear) * kEraLeagueCount + league;
}

// The record codec. Encoding starts from `raw` (or a fresh zeroed record when raw is
// empty), so the reserved bytes and the unused tail of the slot go back as read.
void DecodeEraRecord(const Bytes& bytes, EraRecord& record);
Bytes EncodeEraRecord(const EraRecord& record);

// Reads the whole file into EraTable, repairs and derives, and writes the table back.
// A missing or short file leaves the cells it does not reach as they were (zero and
// blank at the first load), so a first run still gets its fixed rows and derived
// columns. A file that cannot be written back leaves the table loaded all the same.
void LoadEraTable(Program& p);

// Saves the table and loads it again until a load finds nothing left to repair, so
// that the file holds every repair and derived column (some repairs feed others at
// the next load). Throws std::runtime_error when the file cannot be written, or when
// the table does not settle.
void SettleEraTable(Program& p);

// Writes all 4500 records (replacing the file whole). Throws std::runtime_error when
// the file cannot be written.
void SaveEraTable(Program& p);

// The one guard for ratios over era values: numerator / denominator, or `fallback`
// when the denominator is zero or the result is not a finite number. A season with no
// games or no at-bats then scales by the fallback (usually 1) instead of failing.
double EraRatio(double numerator, double denominator, double fallback = 1.0);

}  // namespace bb
