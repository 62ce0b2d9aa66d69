/*
 * Composes two panels from the shared table and list painters. Each first paints its main table
 * and then a band of three lists, whose place depends on the last label of the table, so the order
 * matters. The pitching panel ends with a note that sets its own position.
 */
#include "page/panels/panel_batting_pitching.h"

#include <algorithm>

#include "page/page_grids.h"
#include "page/page_model.h"
#include "page/panel_frame.h"
#include "page/panels/leader_tables.h"
#include "page/panels/panel_leaders.h"
#include "program/page_state.h"
#include "program/program.h"

namespace bb {
namespace {

constexpr int kBandRows = 10;

// Two labels at the panel's foot, above the row of lists and captions that stands
// there: "No Hitters", then the pitchers who threw one.
void NoHitterNote(PanelFrame& f) {
  const double N = f.Metrics().newsWidth;
  const DisplayItem* panel = f.page().Find(kLeaderPicture);
  const double panelHeight = panel != nullptr ? panel->rect.height : 0;
  f.CurrentLeft = 141;
  // Takes the higher of the panel's bottom and the choice list's top, then goes up one label and
  // 120 more: with 9000, 8400 and a label height of 240 the note starts at 8040.
  f.CurrentTop = std::min(panelHeight, f.Metrics().choiceListTop) - f.Metrics().labelHeight - 120;
  f.Heading("No Hitters", 0.11 * N);
  const PanelFrame::Place heading = f.PlaceOf(f.LeaderLabelIndex);
  // Starts the names at the right edge of the heading just laid out, so both labels read as one
  // line.
  f.CurrentLeft = heading.left + heading.width;
  const std::string& line = f.program().page->NoHittersLine;
  DisplayItem& names = f.Heading(line.empty() ? " None" : " " + line, 0.47 * N);
  names.align = TextAlign::Left;
  // Heading styles the label as a caption, so alignment and colours are replaced afterwards.
  names.backColor = 0xFFFFFF;
  names.foreColor = 0;
}

}  // namespace

void DisplaySnapShotBatting(PanelFrame& f) {
  static const LeaderList kBand[3] = {
      {"Home Runs", page_col::kHomeRuns, LeaderFigure::HomeRuns, LeaderListTest::NotZero},
      {"Runs Batted In", page_col::kRbi, LeaderFigure::RunsBattedIn, LeaderListTest::AboveZero},
      {"Stolen Bases", page_col::kStolenBases, LeaderFigure::StolenBases, LeaderListTest::NotZero}};
  // One set is chosen for table and band, so both show the same statistics.
  const int statSet = PanelStatSet(f.program());
  PaintLeaderTable(f, BattingPanelTable(), statSet);
  PaintLeaderBand(f, kBand, true, statSet, kBandRows, true);
}

void DisplaySnapShotPitching(PanelFrame& f) {
  static const LeaderList kBand[3] = {
      {"Wins", page_col::kWins, LeaderFigure::Wins, LeaderListTest::NotZero},
      {"Saves", page_col::kSaves, LeaderFigure::Saves, LeaderListTest::NotZero},
      {"Strikeouts", page_col::kStrikeouts, LeaderFigure::PitcherStrikeouts, LeaderListTest::AboveZero}};
  const int statSet = PanelStatSet(f.program());
  PaintLeaderTable(f, PitchingPanelTable(), statSet);
  PaintLeaderBand(f, kBand, false, statSet, kBandRows, true);
  NoHitterNote(f);
}

}  // namespace bb
