/*
 * Fills the batting detail grids for one player of the working set, without changing him. LayOut
 * first sets sizes, column widths and fixed labels; DisplayBattingDetail then writes the figures
 * into the remaining cells. Figures of zero are mostly left out, so their cells stay as the layout
 * left them, and the same tests keep the averages and percentages from dividing by zero.
 */
#include "roster/player_card/card_tabs/batting_detail.h"

#include <array>
#include <cmath>

#include "platform/grid/number_text.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "roster/player_card/card_common.h"
#include "roster/player_card/card_tabs/pitching_extras.h"

namespace bb {
namespace {

// Each share is rounded on its own, halves upward, so columns need not add up to the grid: a width
// of 250 split 75 and 25 gives 188 and 63.
int Share(int width, int percent) { return static_cast<int>(std::lround(width * percent / 100.0)); }

void LayOut(BattingDetail& d, const BattingDetailWidths& w) {
  d.SpecialGrid.Reset(14, 2);
  d.SpecialGrid.columnWidths = {Share(w.special, 75), Share(w.special, 25)};
  // The order of these labels must match the counts array in DisplayBattingDetail, which pairs
  // with them by row. A new entry needs both lists, the grid size and the loop limits changed
  // together.
  const char* special[] = {"Hit Streak", "Long Hit Streak", "Grand Slams", "Inside Park HR", "Long Home Run",
                           "Cycles",     "Left On Base",    "Bunt Singles", "MVP",           "GWRBI",
                           "Reached On Int", "Ejections",   "Missed Suspended", "Missed Injured"};
  for (int row = 0; row < 14; ++row) d.SpecialGrid.Cell(row, 0) = special[row];

  TextGrid& m = d.MonthGrid;
  m.Reset(7, 5);
  m.columnWidths = {Share(w.month, 20), Share(w.month, 20), Share(w.month, 15), Share(w.month, 15), Share(w.month, 29)};
  const char* monthHeaders[] = {"", "   AB", "   H", " HR", "       Avg"};
  for (int c = 0; c < 5; ++c) m.Cell(0, c) = monthHeaders[c];
  // Rows 1 to 6 stand for months 4 to 9, the same order as the monthly arrays read later.
  for (int s = 1; s <= 6; ++s) m.Cell(s, 0) = CardMonthName(s + 3);

  TextGrid& sb = d.SBGrid;
  sb.Reset(5, 4);
  // The three number columns share what the label column leaves, by whole division: 1001 gives 400
  // and three times 200, with one unit unused.
  const int sb0 = Share(w.steals, 40), sbRest = (w.steals - sb0) / 3;
  sb.columnWidths = {sb0, sbRest, sbRest, sbRest};
  const char* sbLabels[] = {"Steals", "Steal 2B", "Steal 3B", "Steal Home", "Total"};
  for (int row = 0; row < 5; ++row) sb.Cell(row, 0) = sbLabels[row];
  sb.Cell(0, 1) = "     SB";
  sb.Cell(0, 2) = "     CS";
  sb.Cell(0, 3) = "  SB%";

  TextGrid& mh = d.MultiHitGrid;
  mh.Reset(3, 7);
  const int mh0 = Share(w.multiHit, 25), mhRest = (w.multiHit - mh0) / 6;
  mh.columnWidths = {mh0, mhRest, mhRest, mhRest, mhRest, mhRest, mhRest};
  mh.Cell(1, 0) = "Multi-Hit";
  mh.Cell(2, 0) = "Multi-HR";
  // Column c is headed by c + 1 hits or home runs, so the columns run from 2 to 6 and the last
  // gathers seven or more.
  for (int c = 1; c <= 6; ++c) mh.Cell(0, c) = c == 6 ? "7+ " : BareText(c + 1);

  TextGrid& risp = d.RispGrid;
  risp.Reset(4, 5);
  risp.columnWidths = {Share(w.risp, 28), Share(w.risp, 17), Share(w.risp, 15), Share(w.risp, 15), Share(w.risp, 25)};
  const char* rispHeaders[] = {"Risp", "    AB", "     H", "   HR", "       Avg "};
  for (int c = 0; c < 5; ++c) risp.Cell(0, c) = rispHeaders[c];
  risp.Cell(1, 0) = "Total";
  risp.Cell(2, 0) = "Two Out";
  risp.Cell(3, 0) = "Loaded";
  // A label is visible by default, so it has to be hidden here; only a long enough streak shows it
  // again.
  d.HitStreakLabel.visible = false;
}

// The caller must make sure that ab is not 0. The cast keeps the fraction: 3 hits in 12 at-bats
// give 0.25, where whole division would give 0.
void RispRow(TextGrid& g, int row, int ab, int h, int hr) {
  g.Cell(row, 1) = BareText(ab);
  g.Cell(row, 2) = BareText(h);
  g.Cell(row, 3) = BareText(hr);
  g.Cell(row, 4) = " " + MaskText(static_cast<double>(h) / ab, mask::Average);
}

}  // namespace

BattingDetail DisplayBattingDetail(Program& p, int slot, int rosterIndex, const BattingDetailWidths& widths) {
  BattingDetail d;
  LayOut(d, widths);
  // The check comes after the layout, so an invalid place still returns grids with their headings.
  if (slot < 1 || slot > kSlotCount || rosterIndex < 1 || rosterIndex > kRosterPlaces) return d;
  const WorkingSet& w = *p.working;
  const PlayerRecord& r = w.PlayerTable[U(slot)][U(rosterIndex)];
  const PlayerExtraRecord& x = w.PlayerExtraTable[U(slot)][U(rosterIndex)];
  // Kinds are numbered from 1 while the array starts at 0, hence the subtraction.
  const BattingExtraLine& e = r.BattingExtrasByKind[kReplayKind - 1];
  const bool client = p.session.InternetClientFlag == "Y";

  const std::array<int, 14> counts{e.CurrentHitStreak,      e.LongestHitStreak,   e.GrandSlams,
                                   x.InsideParkHomeRuns[0], x.LongestHomeRun[0],  x.Cycles,
                                   x.PlayerLeftOnBase[1],   x.BuntSingles[0],     r.GameMvpAwards,
                                   r.GameWinningRbis,       r.ReachedOnInterference, x.Ejections,
                                   x.GamesMissedSuspended,  x.GamesMissedInjured};
  for (int row = 0; row < 14; ++row)
    if (counts[U(row)] > 0) d.SpecialGrid.Cell(row, 1) = BareText(counts[U(row)]);

  // A streak of 9 appears only in the grid; from 10 on it is also spelled out in the label.
  if (e.CurrentHitStreak >= 10) {
    d.HitStreakLabel.text = " " + BareText(e.CurrentHitStreak) + " Game Hitting Streak ";
    d.HitStreakLabel.visible = true;
  }

  for (int s = 1; s <= 6; ++s) {
    const int ab = r.MonthlyAtBats[U(s - 1)], h = r.MonthlyHits[U(s - 1)];
    // With the internet client flag set, the month rows keep only their names, whatever the record
    // holds.
    if (ab == 0 || client) continue;
    d.MonthGrid.Cell(s, 1) = BareText(ab);
    d.MonthGrid.Cell(s, 2) = BareText(h);
    d.MonthGrid.Cell(s, 3) = BareText(r.MonthlyHomeRuns[U(s - 1)]);
    d.MonthGrid.Cell(s, 4) = MaskText(static_cast<double>(h) / ab, mask::Average);
  }

  // The last pair comes from the replay line's own totals and is not the sum of the three bases
  // above it.
  const std::array<std::array<int, 2>, 4> steals{{{r.StealsOfSecond, r.CaughtStealingSecond},
                                                  {r.StealsOfThird, r.CaughtStealingThird},
                                                  {r.StealsOfHome, r.CaughtStealingHome},
                                                  {e.StolenBases, e.CaughtStealing}}};
  for (int row = 1; row <= 4; ++row) {
    const int sb = steals[U(row - 1)][0], cs = steals[U(row - 1)][1];
    // One attempt of either sort is enough to fill the row: 0 steals and 2 times caught shows a
    // percentage of 0, while no attempts leave the row blank.
    if (sb == 0 && cs == 0) continue;
    d.SBGrid.Cell(row, 1) = BareText(sb);
    d.SBGrid.Cell(row, 2) = BareText(cs);
    // Starting with 100.0 makes the whole expression floating point: 3 steals and 1 caught give
    // 75.
    d.SBGrid.Cell(row, 3) = " " + MaskText(100.0 * sb / (sb + cs), mask::Tenths);
  }

  for (int c = 1; c <= 6; ++c) {
    if (x.MultiHitGames[U(c - 1)] != 0) d.MultiHitGrid.Cell(1, c) = BareText(x.MultiHitGames[U(c - 1)]);
    // The record keeps the games of two or more home runs beside the hit games.
    if (x.MultiRbiGames[U(c - 1)] != 0) d.MultiHitGrid.Cell(2, c) = BareText(x.MultiRbiGames[U(c - 1)]);
  }

  // Each row depends on its own at-bats, so the loaded row can stay blank while the total is
  // filled.
  if (r.RispAtBats > 0) RispRow(d.RispGrid, 1, r.RispAtBats, r.RispHits, r.RispHomeRuns);
  if (r.TwoOutRispAtBats != 0) RispRow(d.RispGrid, 2, r.TwoOutRispAtBats, r.TwoOutRispHits, r.TwoOutRispHomeRuns);
  if (r.LoadedAtBats != 0) RispRow(d.RispGrid, 3, r.LoadedAtBats, r.LoadedHits, r.LoadedHomeRuns);
  return d;
}

}  // namespace bb
