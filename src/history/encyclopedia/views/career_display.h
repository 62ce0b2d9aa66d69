// The Player-Stats tab with "Career" chosen: the careers of the encyclopedia's career
// file that pass the window's filter and minimums, one row per career in the batting
// and pitching reports and one per position played in the fielding report, at most
// 14,000 rows and the label that counts them. A function of the filter and the
// decoded careers; nothing is written anywhere.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/encyclopedia/encyclopedia_frame.h"
#include "platform/grid/text_grid.h"

namespace bb {

struct Program;
struct CareerRecord;

// The scan stops after the career that brings the list to this many rows.
inline constexpr int kCareerDisplayRowLimit = 14000;

struct CareerDisplayResult {
  // False when Combo Search is checked before the window's first Refresh: nothing
  // changes then.
  bool ran = false;
  TextGrid Grid;
  // The career number (1-based) behind each row, kind Careers; a career listed at
  // several positions stands behind each of its rows.
  FoundList ResultRecords;
  std::vector<std::int64_t> PreviousResultRecords;
  bool ResultLimitReached = false;
  int StatSet = 2;
  std::string RecordsFoundLabel;
  // The filter with AvgText in thousandths made a rate.
  EncFilter filter;
};

// CareerDisplay over `careers` (career n at n - 1). `current` is the list the window
// shows now (taken into Combo Search when it is checked).
CareerDisplayResult CareerDisplay(const Program& p, const EncFilter& f, const FoundList& current, bool refreshDone,
                                  const std::vector<CareerRecord>& careers);

}  // namespace bb
