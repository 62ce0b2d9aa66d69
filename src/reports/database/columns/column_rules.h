// What the statistic rules of the player database's column catalogue share: the
// counts of a batting or pitching line as plain whole numbers (summed over the two
// splits without the records' byte limits, and able to go below zero where one line
// is taken from another), the rates every family works out from them, and the cell
// texts. Each family adds its rules, name by name, to one table.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/grid/number_text.h"
#include "records/player/player_record.h"
#include "reports/database/columns/column_catalogue.h"

namespace bb::database_cells {

// A line's counts, whole and signed.
struct Line {
  int ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, k = 0, rbi = 0, ibb = 0, hbp = 0, sh = 0, sf = 0;
};

inline Line LineOf(const StatLine& s) {
  return {s.AtBats, s.BaseHits, s.Doubles, s.Triples, s.HomeRuns, s.BasesOnBalls, s.Strikeouts,
          s.RunsBattedIn, s.IntentionalWalks, s.HitByPitch, s.SacrificeHits, s.SacrificeFlies};
}
inline Line Plus(const Line& a, const Line& b) {
  return {a.ab + b.ab, a.h + b.h, a.d + b.d, a.t + b.t, a.hr + b.hr, a.bb + b.bb,
          a.k + b.k,   a.rbi + b.rbi, a.ibb + b.ibb, a.hbp + b.hbp, a.sh + b.sh, a.sf + b.sf};
}
inline Line Minus(const Line& a, const Line& b) {
  return {a.ab - b.ab, a.h - b.h, a.d - b.d, a.t - b.t, a.hr - b.hr, a.bb - b.bb,
          a.k - b.k,   a.rbi - b.rbi, a.ibb - b.ibb, a.hbp - b.hbp, a.sh - b.sh, a.sf - b.sf};
}
// The line against left-handers plus the one against right-handers, of one kind.
inline Line BothSplits(const StatBlock& block, int kind) {
  return Plus(LineOf(BlockLine(block, 1, kind)), LineOf(BlockLine(block, 2, kind)));
}

inline int TotalBases(const Line& l) { return l.h + l.d + 2 * l.t + 3 * l.hr; }
inline int PlateAppearancesOf(const Line& l) { return l.ab + l.bb + l.hbp + l.sh + l.sf; }
// num / den, 0 when den is 0 or less.
inline double Ratio(double num, double den) { return den > 0 ? num / den : 0; }
inline double Average(const Line& l) { return Ratio(l.h, l.ab); }
// Sacrifice hits count in plate appearances, not here.
inline double OnBase(const Line& l) { return Ratio(l.h + l.bb + l.hbp, l.ab + l.bb + l.hbp + l.sf); }
inline double Slugging(const Line& l) { return Ratio(TotalBases(l), l.ab); }

// Innings as the grid shows them, whole innings and the outs of the unfinished one
// after the point: 7 outs are 2.1.
inline double InningsFigure(int outs) { return InningsValue(outs); }

inline void Count(long long v, std::string& cell) { cell = std::to_string(v); }
inline void Masked(double v, const char* mask, std::string& cell) { cell = MaskText(v, mask); }

// The twelve statistics of a batting line that the split, home and road families
// offer, in one order; the names are the family's column names without their tail.
enum LineStat { kLineAtBats, kLineHits, kLineDoubles, kLineTriples, kLineHomeRuns, kLineTotalBases, kLineRbi, kLineWalks, kLineStrikeouts,
                kLineAverage, kLineOnBase, kLineSlugging, kLineStatCount };
inline const char* LineStatName(int s) {
  static const char* kNames[kLineStatCount] = {"AT BATS", "HITS", "DOUBLES", "TRIPLES", "HOME RUNS", "TOTAL BASES",
                                               "RUNS BATTED IN", "BASE ON BALLS", "STRIKEOUTS", "BATTING AVERAGE",
                                               "ON BASE PCT", "SLUGGING PCT"};
  return kNames[s];
}
// The statistic's text: counts as digits, the three rates with `rateMask`.
inline void LineStatText(const Line& l, int stat, const char* rateMask, std::string& cell) {
  switch (stat) {
    case kLineAtBats: return Count(l.ab, cell);
    case kLineHits: return Count(l.h, cell);
    case kLineDoubles: return Count(l.d, cell);
    case kLineTriples: return Count(l.t, cell);
    case kLineHomeRuns: return Count(l.hr, cell);
    case kLineTotalBases: return Count(TotalBases(l), cell);
    case kLineRbi: return Count(l.rbi, cell);
    case kLineWalks: return Count(l.bb, cell);
    case kLineStrikeouts: return Count(l.k, cell);
    case kLineAverage: return Masked(Average(l), rateMask, cell);
    case kLineOnBase: return Masked(OnBase(l), rateMask, cell);
    default: return Masked(Slugging(l), rateMask, cell);
  }
}

using RuleTable = std::unordered_map<std::string, NamedRule>;

// Each family's rules, by name.
void AddBattingRules(RuleTable& t);
void AddPitchingFieldingRules(RuleTable& t);
void AddPlusRules(RuleTable& t);

}  // namespace bb::database_cells
