// The most-valuable-player and best-pitcher races: every batter the team filter
// admits ranked by his award value at his main position, every pitcher by his value
// as a pitcher, each race's first 100 shown as fixed-width lines with each
// candidate's share of the leader's value. Built from the records in memory.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "reports/leaders/leader_fielding.h"

namespace bb {

struct Program;

inline constexpr int kRacePlaces = 100;
inline constexpr int kRacePhotos = 15;

struct AwardRace {
  // Every candidate, best first (equal values in record order), with his value.
  std::vector<BoardPlace> candidates;
  // Line 0 the heading, then one line for each of the first kRacePlaces candidates.
  std::vector<std::string> lines;
  // The record number of each shown line (element 0, the heading, is 0).
  std::vector<int> records;
};

struct AwardRaces {
  int statSet = 1;
  AwardRace mvp, cyYoung;
  // Both rows of photos are placed only when each race has more than four candidates.
  bool PhotosPlaced() const;
};

// The races for the window's choices. `perOut` is the league's fielding value per
// out the replay runs saved are measured against.
AwardRaces ComputeAwardRaces(Program& p, const LeaderBoardOptions& options, const FieldingValuePerOut& perOut);

// The innings of `outs` as the races write them: a leading blank, the whole innings,
// a point and the outs of the unfinished one (" 76.2", " 0.1").
std::string RaceInningsText(int outs);

}  // namespace bb
