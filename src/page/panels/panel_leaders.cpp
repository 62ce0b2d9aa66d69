/*
 * Paints two tables, each followed by a band of three player lists, moving down the page. The top
 * of the pitching table is worked out from the labels already painted, so the batting half has to
 * be finished first.
 */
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
#include "records/player/player_record.h"

namespace bb {
namespace {

constexpr double kListLeft = 141;

}  // namespace

// The hiding rule is tested first and wins over the page's choice. Any page value other than 2
// reads as set 1.
int PanelStatSet(const Program& p) {
  if (p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] == 1) return 2;
  return p.page->PageStatSet == 2 ? 2 : 1;
}

void DisplayOpeningLeaders(PanelFrame& f) {
  static const LeaderList kBattingBand[3] = {
      {"Home Runs", page_col::kHomeRuns, LeaderFigure::HomeRuns, LeaderListTest::NotZero},
      {"Runs Batted In", page_col::kRbi, LeaderFigure::RunsBattedIn, LeaderListTest::AboveZero},
      {"OPS", page_col::kOps, LeaderFigure::Ops, LeaderListTest::Always}};
  static const LeaderList kPitchingBand[3] = {
      {"Wins", page_col::kWins, LeaderFigure::Wins, LeaderListTest::NotZero},
      {"Saves", page_col::kSaves, LeaderFigure::Saves, LeaderListTest::NotZero},
      {"Strikeouts", page_col::kStrikeouts, LeaderFigure::PitcherStrikeouts, LeaderListTest::AboveZero}};

  int statSet = PanelStatSet(f.program());
  f.CurrentLeft = kListLeft;
  PaintLeaderTable(f, LeadersPanelBattingTable(), statSet);
  PaintLeaderBand(f, kBattingBand, true, statSet, 3, false);

  statSet = PanelStatSet(f.program());
  // The pitching table starts below the deepest of the three lists above.
  double deepest = 0;
  for (int i = 1; i <= f.LeaderLabelIndex; ++i) deepest = std::max(deepest, f.PlaceOf(i).top);
  // With the lowest label at 400 and a last label 20 high, the table starts at 442. The height
  // comes from the last label painted, which need not be the lowest one.
  f.CurrentTop = deepest + 2.1 * f.PlaceOf(f.LeaderLabelIndex).height;
  PaintLeaderTable(f, LeadersPanelPitchingTable(), statSet);
  PaintLeaderBand(f, kPitchingBand, false, statSet, 3, false);
}

}  // namespace bb
