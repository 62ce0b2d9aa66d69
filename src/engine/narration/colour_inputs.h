// What the colour commentary reads of areas that keep it elsewhere: the league's
// leader lists (the working set's, read through `LeaderListOf`) and the career
// records (loaded when career statistics are displayed). Read through here only,
// so the remarks need not know where the lists live.
#pragma once

#include "program/leader_lists.h"

namespace bb {

struct Program;

// A player's career figures before this season.
struct CareerColourFigures {
  bool Found = false;
  int HomeRuns = 0, Hits = 0, Wins = 0;
  // The season year is part of his career record.
  bool SeasonInCareer = false;
};
// For the player record number and the season year of his statistics.
CareerColourFigures CareerFiguresOf(Program& p, int playerRecordNumber, int seasonYear);

}  // namespace bb
