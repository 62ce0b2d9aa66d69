// The Team-Records tab: a book of single team-season records. For each of the 71
// batting and pitching categories the best replay team seasons of the encyclopedia
// that pass the window's filter and minimums, at most the chosen number a category,
// written into the team record grids. Playoff seasons never count. One pass over the
// decoded team seasons; nothing is written anywhere but the report.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "history/encyclopedia/encyclopedia_frame.h"
#include "history/encyclopedia/views/best_n_list.h"
#include "history/encyclopedia/views/player_record_book.h"
#include "platform/grid/text_grid.h"
#include "records/team_record.h"

namespace bb {

struct Program;

struct TeamRecordBook {
  // One list per category, in the order of BattingPitchingRecordCategories().
  std::vector<BestNList> lists;
  // RecordGrid 3 ("Team Batting") and 4 ("Team Pitching").
  std::array<TextGrid, 2> grids;
  // The filter as the build leaves it: Zlist "Replay", AvgText in thousandths made a
  // rate.
  EncFilter filter;
  int StatSet = 2;
};

// TeamRecords over `teams` (record n at n - 1); `recordsMax` (1..20) entries a list.
TeamRecordBook BuildTeamRecordBook(const EncFilter& f, int recordsMax, const std::vector<TeamRecord>& teams);

// The two grids side by side as report lines: RecordGrid 3 from print column 1,
// RecordGrid 4 from print column 42.
std::vector<std::string> TeamRecordReportLines(const std::array<TextGrid, 2>& grids);
// ViewPrintTeamRecords: the lines written as "VPC.txt" and presented as a "DATA" report.
void ViewPrintTeamRecords(Program& p, const std::array<TextGrid, 2>& grids);

}  // namespace bb
