// What the colour commentary reads of areas that keep it elsewhere: the league's
// leader lists (filled when the opening page is built) and the career records
// (loaded when career statistics are displayed). Read through here only, so the
// remarks need not know where the lists live.
#pragma once

#include <cstdint>
#include <vector>

namespace bb {

struct Program;

enum class LeaderListKind : std::uint8_t { Average, HomeRuns, Rbi, Doubles, Triples };

// Up to 50 player record numbers, best first; 0 marks an empty place.
const std::vector<int>& LeaderListOf(Program& p, LeaderListKind kind);

// A player's career figures before this season.
struct CareerFigures {
  bool Found = false;
  int HomeRuns = 0, Hits = 0, Wins = 0;
  // The season year is part of his career record.
  bool SeasonInCareer = false;
};
// For the player record number and the season year of his statistics.
CareerFigures CareerFiguresOf(Program& p, int playerRecordNumber, int seasonYear);

}  // namespace bb
