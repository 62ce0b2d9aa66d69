/*
 * Builds the score sheet as text lines: the line score, then a batting grid for each side, then
 * each side's pitchers with their entry and exit points. Every part appends to one shared
 * ReportLines, so the order of the calls is the order on the page. A grid is split into blocks of
 * five turns, and each block repeats the lineup's names.
 */
#include <algorithm>

#include "engine/session/game_state.h"
#include "game/text/game_lines.h"
#include "game/text/game_texts.h"
#include "game/text/line_score.h"
#include "game/text/report_text.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/team_record.h"

namespace bb {
namespace {


constexpr std::size_t kFirstCellColumn = 22;
constexpr std::size_t kCellWidth = 21;
constexpr int kTurnsPerBlock = 5;

// The turns the sheet shows: a finished game drops a last turn nobody batted in.
int TurnsShown(const Program& p, int side) {
  const GameState& g = *p.game;
  const int cycle = g.BattingOrderCycle[U(side)];
  if (p.session.GameOver != "Y" || cycle <= 1) return cycle;
  // One filled cell in the last turn is enough to keep it.
  for (int k = 1; k <= kRosterPlaces; ++k)
    if (!Trim(g.ScoresheetNotation.At(cycle, side, k)).empty()) return cycle;
  return cycle - 1;
}

std::string NameCell(Program& p, int side, int entry, int k) {
  std::string cell = IsSpotStarterEntry(entry) ? BareText(entry / 20) + " " : "   ";
  cell += TrimRight(SlotPlayer(p, side, k).ShortName) + " " + p.game->SubstitutionMark[U(side)][U(k)].Text();
  return LeftIn(cell, 20);
}

void WriteBattingSheet(Program& p, ReportLines& out, int side) {
  const GameState& g = *p.game;
  const TeamRecord& t = SlotTeamRecord(p, side);
  out.Put(CutTo(BareText(t.TeamSeasonYear) + " " + Trim(t.TeamCity), 20));
  const int turns = TurnsShown(p, side);
  const auto listing = LineupListing(p, side);
  for (int first = 1; first <= turns; first += kTurnsPerBlock) {
    const int last = std::min(turns, first + kTurnsPerBlock - 1);
    auto cells = [&](auto text) {
      for (int c = first; c <= last; ++c) {
        // In the block of turns 6 to 10, turn 7 starts at 22 + 21 * 1 = 43 and is padded to 64. A
        // text cut to 20 characters leaves a blank before the next cell.
        const std::size_t column = kFirstCellColumn + kCellWidth * U(c - first);
        out.PadTo(column).Put(text(c)).PadTo(column + kCellWidth);
      }
      out.End();
    };
    cells([](int c) { return "  Ab" + BareText(c); });
    for (const auto& [entry, k] : listing) {
      out.Put(NameCell(p, side, entry, k));
      cells([&, k = k](int c) { return CutTo(g.ScoresheetNotation.At(c, side, k), 20); });
    }
  }
  // With no turns to show the loop never runs and the team name is still on the open line, so it
  // has to be ended here.
  out.Flush();
  out.End();
}

void WritePitchersInOut(Program& p, ReportLines& out, int side) {
  const GameState& g = *p.game;
  out.Put(CutTo(TrimRight(SlotTeamRecord(p, side).TeamCity), 14)).PadTo(15).Put("   IN").PadTo(22).Put("  OUT").End();
  const int count = std::clamp(g.PitchersUsedCount[U(side)], 0, kMaxPitchersUsed);
  const int lastUsed = count > 0 ? g.PitchersUsedList[U(side)][U(count)] : 0;
  for (const int k : PitchersInOrder(p, side)) {
    std::string exit = g.driver.PitcherExitPoint[U(side)][U(k)];
    // The last pitcher used finished the game, so "End" overrides whatever exit point is stored.
    if (k == lastUsed || Trim(exit).empty()) exit = "End";
    out.Put(TrimRight(CutTo(SlotPlayer(p, side, k).ShortName, 12))).PadTo(18);
    out.Put(g.driver.PitcherEntryPoint[U(side)][U(k)]).PadTo(24).Put(exit).End();
  }
  out.End();
}

}  // namespace

std::vector<std::string> SaveScoresheetText(Program& p) {
  ReportLines out;
  WriteLineScore(p, out);
  out.End();
  for (int side = 1; side <= 2; ++side) WriteBattingSheet(p, out, side);
  for (int side = 1; side <= 2; ++side) WritePitchersInOut(p, out, side);
  return out.Take();
}

}  // namespace bb
