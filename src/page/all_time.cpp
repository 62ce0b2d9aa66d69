#include "page/all_time.h"

#include <unordered_set>

#include "page/panel_frame.h"
#include "platform/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/numbers.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player_record.h"
#include "store/league/career_totals.h"

namespace bb {
namespace {

constexpr double kBattingLeft = 141;
// A rank at or above this figure is an unqualified rate and is not shown.
constexpr double kNotShown = 99999;

struct Block {
  int list;
  const char* title;
};

constexpr Block kBlocks[] = {{1, "Average"},      {2, "Hits"},          {3, "Home Runs"},    {4, "Triples"},
                             {5, "Doubles"},      {6, "Runs Batting In"}, {7, "Stolen Bases"}, {8, "On Base%"},
                             {9, "Slugging%"},    {10, "OPS"},          {21, "Earned Run Average"},
                             {22, "Wins"},        {23, "Saves"},        {24, "Strikeouts"},  {25, "Average Allowed"}};

// The last `n` characters of `s` (all of it when shorter).
std::string Right(const std::string& s, std::size_t n) { return s.size() <= n ? s : s.substr(s.size() - n); }

}  // namespace

std::string AllTimeValueText(int list, double v) {
  if (list == 1) return "  " + FormatNumber(v, "#.000") + "  ";
  if (list >= 8 && list <= 10) return "  " + FormatNumber(v, "###.000") + "  ";
  if (list == 21) return "  " + FormatNumber(v, "##0.00");
  if (list == 25) return "  " + FormatNumber(v, "#.000");
  return "  " + Right("   " + BareText(static_cast<long long>(v)), 5) + "  ";
}

void DisplaySnapShotAllTime(PanelFrame& f) {
  Program& p = f.program();
  p.reports->AllTimeLeadersPerCategory = 5;
  LoadCareerTot(p, AllTimeLeaderLists::Build);
  DisplayAllTime(f);
}

void DisplayAllTime(PanelFrame& f) {
  Program& p = f.program();
  ReportState& rs = *p.reports;
  rs.AllTimeLeadersPerCategory = 20;
  const double N = f.Metrics().newsWidth;
  const double W = f.Metrics().leaderWidth;
  const double titleWidth = 0.32 * N;
  f.CurrentTop = p.page->PageTopMargin / 2;
  f.CurrentLeft = kBattingLeft;
  f.Heading("All-Time Batting Leaders", titleWidth, true);
  const int battingTitle = f.LeaderLabelIndex;
  f.CurrentLeft = 0.67 * W;
  f.Heading("All-Time Pitching Leaders", titleWidth);
  const int pitchingTitle = f.LeaderLabelIndex;
  if (p.rules->LeagueRules.DisplayCareerStats != 1) return;

  // The league's players by the name the lists write.
  std::unordered_set<std::string> inLeague;
  const auto& players = p.working->LeaguePlayerTable;
  for (std::size_t r = 1; r < players.size(); ++r)
    inLeague.insert(Trim(players[r].FirstName) + " " + Trim(players[r].LastName));

  const double overlap = f.RowOverlap;
  f.RowOverlap = 5;
  for (const Block& b : kBlocks) {
    const double left = b.list <= 5 ? kBattingLeft : b.list <= 10 ? 0.34 * W : 0.67 * W;
    // A column's first block stands under its panel title, the others under the
    // label before them.
    const int previous = b.list == 1 || b.list == 6 ? battingTitle : b.list == 21 ? pitchingTitle : f.LeaderLabelIndex;
    const PanelFrame::Place& above = f.PlaceOf(previous);
    f.CurrentLeft = left;
    f.CurrentTop = above.top + 1.5 * above.height;
    f.Heading(b.title, titleWidth);
    const auto& ranks = rs.AllTimeLeaderTable[static_cast<std::size_t>(b.list)];
    for (std::size_t n = 0; n < ranks.size() && static_cast<int>(n) < rs.AllTimeLeadersPerCategory; ++n) {
      const AllTimeLeader& leader = ranks[n];
      if (!(leader.value > 0 && leader.value < kNotShown)) continue;
      f.CurrentLeft = left;
      f.RowStart(Right("   " + BareText(static_cast<long long>(n + 1)), 2), 0.03 * N, TextAlign::Right);
      const std::string name = Trim(leader.name);
      f.NextColumn("  " + name + (inLeague.count(name) != 0 ? "*" : ""), 0.2 * N, TextAlign::Left);
      f.NextColumn(AllTimeValueText(b.list, leader.value), 0.09 * N, TextAlign::Right);
    }
  }
  f.RowOverlap = overlap;
}

}  // namespace bb
