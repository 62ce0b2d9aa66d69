// A player's career totals as the league's career encyclopedia keeps them, looked up
// by his player record number. Only the totals the narrators and the game screen's
// player card quote are here.
#pragma once

#include <array>
#include <cstdint>

namespace bb {

struct Program;

struct CareerTotals {
  int CareerSaves = 0;
  int CareerWins = 0;
  int CareerHomeRuns = 0;
  int CareerHits = 0;
  int CareerAtBats = 0;
  int CareerDoubles = 0;
  int CareerTriples = 0;
  int CareerRbi = 0;
  int CareerGamesPitched = 0;
  int CareerLosses = 0;
  int CareerOutsPitched = 0;
  int CareerEarnedRuns = 0;
  // By season year - 1870: above 0 when that season is already counted in the totals.
  std::array<std::int16_t, 232> CareerSeasonFlags{};
  // True when the season `year` is part of the career record.
  bool CoversSeason(int year) const {
    int i = year - 1870;
    return i >= 0 && i < static_cast<int>(CareerSeasonFlags.size()) && CareerSeasonFlags[static_cast<std::size_t>(i)] >= 1;
  }
};

// The career totals of a player record number; nullptr when the league keeps none
// for him (or career statistics are not loaded).
const CareerTotals* CareerTotalsOf(Program& p, int playerRecordNumber);

}  // namespace bb
