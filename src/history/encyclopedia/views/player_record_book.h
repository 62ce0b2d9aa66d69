// The Player-Records tab: a book of single-season records. For each of 152
// categories (batting, pitching and fielding) the best seasons of the encyclopedia
// that pass the window's filter and minimums, at most the chosen number per
// category, written into the three record grids. One pass over the decoded seasons;
// nothing is written anywhere but the report.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "history/encyclopedia/encyclopedia_frame.h"
#include "history/encyclopedia/views/best_n_list.h"
#include "platform/grid/text_grid.h"

namespace bb {

struct Program;
struct PlayerRecord;

struct RecordCategory {
  int slot = 0;  // 1..36 batting, 101..135 pitching, 201..281 fielding
  std::string name;
};
// The 152 categories in slot order.
const std::vector<RecordCategory>& PlayerRecordCategories();
// Its 71 batting and pitching categories (slots 1..200), the categories of the team
// and career books.
inline std::vector<RecordCategory> BattingPitchingRecordCategories() {
  std::vector<RecordCategory> out;
  for (const RecordCategory& c : PlayerRecordCategories())
    if (c.slot <= 200) out.push_back(c);
  return out;
}

struct PlayerRecordBook {
  // One list per category, in the order of PlayerRecordCategories().
  std::vector<BestNList> lists;
  // RecordGrid 0 (batting), 1 (pitching), 2 (fielding).
  std::array<TextGrid, 3> grids;
  int StatSet = 1;
  // The filter with the boxes the build rewrote (AvgText in thousandths made a rate,
  // FldGText raised to 1).
  EncFilter filter;
};

// PlayerRecords over `seasons` (record n at n - 1). `recordsMax` is the list length
// of batting and pitching, `fieldingMax` that of fielding (each 1..20).
PlayerRecordBook BuildPlayerRecordBook(const Program& p, const EncFilter& f, int recordsMax, int fieldingMax,
                                       const std::vector<PlayerRecord>& seasons);

// The three grids side by side as report lines, under the title of `zlist`.
std::vector<std::string> PlayerRecordReportLines(const std::array<TextGrid, 3>& grids, int zlist);
// ViewPrintPlayerRecords: the lines written as "VPC.txt" and presented as a "DATA" report.
void ViewPrintPlayerRecords(Program& p, const std::array<TextGrid, 3>& grids, int zlist);

}  // namespace bb
