#include "page/panels/panel_leaders.h"

#include <algorithm>

#include "page/page_grids.h"
#include "page/panel_frame.h"
#include "page/panels/leader_tables.h"
#include "platform/grid/number_text.h"
#include "platform/grid/text_grid.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"

namespace bb {
namespace {

constexpr double kListLeft = 141;

// What a three-row list ranks by, lists and shows.
enum class ListTest { NotZero, AboveZero, Always };
struct ThreeRowList {
  const char* caption;
  int sortColumn;
  LeaderFigure figure;
  ListTest test;
};

// The figure as the list's test reads it (OPS, the one rate, always passes).
long long CountOf(const PlayerRecord& pr, int statSet, LeaderFigure figure) {
  double v = 0;
  return PlainNumber(LeaderFigureText(pr, statSet, figure), v) ? static_cast<long long>(v) : 0;
}

void PaintThreeRowList(PanelFrame& f, const ThreeRowList& list, bool batting, int statSet, double left, double top) {
  Program& p = f.program();
  TextGrid& grid = batting ? p.page->BatterGrid : p.page->PitcherGrid;
  grid.SortGeneric(list.sortColumn, false);
  ++f.LeaderImageIndex;
  f.LeaderRowNumber = 0;
  f.CurrentLeft = left;
  f.CurrentTop = top;
  f.Heading(list.caption, 0.315 * f.Metrics().newsWidth - 21);
  f.SetLeaderBorderStart();
  const auto& players = p.working->LeaguePlayerTable;
  for (int row = 1; row < grid.Rows() && f.LeaderRowNumber < 3; ++row) {
    double id = 0;
    if (!PlainNumber(grid.Cell(row, page_col::kPlayerId), id)) continue;
    const int r = static_cast<int>(id);
    if (r < 1 || r >= static_cast<int>(players.size())) continue;
    const PlayerRecord& pr = players[static_cast<std::size_t>(r)];
    if (!LeaderListShowsTeam(p, pr.PlayerTeamNumber)) continue;
    if (list.test != ListTest::Always) {
      const long long count = CountOf(pr, statSet, list.figure);
      if (list.test == ListTest::NotZero ? count == 0 : count <= 0) continue;
    }
    f.RosterIndex = r;
    f.StandardPlayerRow(LeaderFigureText(pr, statSet, list.figure));
  }
  f.SetLeaderBorderStop();
}

// Three lists side by side under a gap below the last label.
void PaintBand(PanelFrame& f, const ThreeRowList (&lists)[3], bool batting, int statSet) {
  const double W = f.Metrics().leaderWidth;
  f.Gap(kListLeft);
  const double blockRowTop = f.CurrentTop;
  const double lefts[3] = {kListLeft, 0.345 * W, 0.68 * W};
  for (int i = 0; i < 3; ++i) PaintThreeRowList(f, lists[i], batting, statSet, lefts[i], blockRowTop);
}

}  // namespace

int PanelStatSet(const Program& p) {
  if (p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] == 1) return 2;
  return p.page->PageStatSet == 2 ? 2 : 1;
}

void DisplayOpeningLeaders(PanelFrame& f) {
  static const ThreeRowList kBattingBand[3] = {
      {"Home Runs", page_col::kHomeRuns, LeaderFigure::HomeRuns, ListTest::NotZero},
      {"Runs Batted In", page_col::kRbi, LeaderFigure::RunsBattedIn, ListTest::AboveZero},
      {"OPS", page_col::kOps, LeaderFigure::Ops, ListTest::Always}};
  static const ThreeRowList kPitchingBand[3] = {
      {"Wins", page_col::kWins, LeaderFigure::Wins, ListTest::NotZero},
      {"Saves", page_col::kSaves, LeaderFigure::Saves, ListTest::NotZero},
      {"Strikeouts", page_col::kStrikeouts, LeaderFigure::PitcherStrikeouts, ListTest::AboveZero}};

  int statSet = PanelStatSet(f.program());
  f.CurrentLeft = kListLeft;
  PaintLeaderTable(f, LeadersPanelBattingTable(), statSet);
  PaintBand(f, kBattingBand, true, statSet);

  statSet = PanelStatSet(f.program());
  // The pitching table starts below the deepest of the three lists above.
  double deepest = 0;
  for (int i = 1; i <= f.LeaderLabelIndex; ++i) deepest = std::max(deepest, f.PlaceOf(i).top);
  f.CurrentTop = deepest + 2.1 * f.PlaceOf(f.LeaderLabelIndex).height;
  PaintLeaderTable(f, LeadersPanelPitchingTable(), statSet);
  PaintBand(f, kPitchingBand, false, statSet);
}

}  // namespace bb
