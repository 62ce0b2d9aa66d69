// Keeping a statistic row's total and its two hand splits in step: a changed total
// is divided by shares that follow the player's hand and playing time, a changed
// vs-left value moves the rest to vs-right; and the three average labels.
#pragma once

#include <string>

#include "roster/editors/stat_editor.h"

namespace bb {

// What the division reads from the record rather than from the boxes.
struct SplitBasis {
  char bats = ' ';
  char throws = ' ';
  double combinedAtBats = 0;  // AtBats of the combined batting line
  double realGames = 0;       // real GamesPlayed
};

// The row's total divided between the hands; the other boxes of the table are read
// as they stand (the AB split decides the shares of the later rows).
void SplitBattingTotal(StatRowBoxes& bat, int row, const SplitBasis& basis);
void SplitPitchingTotal(StatRowBoxes& pitch, int row, const SplitBasis& basis);
// The rest of the total after a typed vs-left value: a whole number for batting,
// the plain difference for pitching.
void BattingRestToRight(StatRowBoxes& bat, int row);
void PitchingRestToRight(StatRowBoxes& pitch, int row);

// "Avg .285  L .250  R .300" of a table, and "ERA  4.50" from the ER and IP boxes.
std::string AverageLabel(const StatRowBoxes& table);
std::string EraLabel(const std::string& earnedRunsBox, const std::string& inningsBox);

}  // namespace bb
