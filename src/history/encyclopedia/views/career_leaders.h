// The Career-Leaders tab: for every batting and pitching category the best careers of
// the encyclopedia's career file (regular and playoff careers alike) that pass the
// window's name, position and minimum boxes, at most the chosen number a category,
// in the two leader grids. The rate categories ask for a career length that grows
// with the size of the file. Nothing is written anywhere but the report.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "history/encyclopedia/encyclopedia_frame.h"
#include "history/encyclopedia/views/best_n_list.h"
#include "history/encyclopedia/views/player_record_book.h"
#include "platform/grid/text_grid.h"

namespace bb {

struct Program;
struct CareerRecord;

// The qualifying lengths for a file of `careers` careers: plate appearances (at-bats
// for "Average") of the rate categories, and innings the ERA must exceed.
struct CareerLeaderMinimums {
  int rate = 1000;
  int era = 500;
};
CareerLeaderMinimums CareerLeaderMinimumsFor(std::int64_t careers);

struct CareerLeaderBook {
  // One list per category, in the order of BattingPitchingRecordCategories().
  std::vector<BestNList> lists;
  // CareerLeaderGrid 1 ("Player Batting") and 2 ("Player Pitching").
  std::array<TextGrid, 2> grids;
  CareerLeaderMinimums minimums;
  int StatSet = 2;
  // The filter with the boxes the build rewrote (AvgText in thousandths made a rate,
  // FldGText raised to 1).
  EncFilter filter;
};

// CareerLeaders over `careers` (career n at n - 1); `recordsMax` (1..20) entries a list.
CareerLeaderBook BuildCareerLeaders(const EncFilter& f, int recordsMax, const std::vector<CareerRecord>& careers);

// The two grids side by side as report lines under the title of `zlist`.
std::vector<std::string> CareerLeaderReportLines(const std::array<TextGrid, 2>& grids, int zlist);
// ViewPrintCareerRecords: the lines written as "VPC.txt" and presented as a "DATA" report.
void ViewPrintCareerRecords(Program& p, const std::array<TextGrid, 2>& grids, int zlist);

}  // namespace bb
