/*
 * Turns the ticker records of the day's other games into text rows and lays out a panel under the
 * score picture to hold them. ToggleTicker is the switch: it hides a shown panel, or has
 * DisplayTicker rebuild it and then makes it visible. DisplayTicker places the title, the closing
 * X and the grid inside the panel, with the grid's text from TickerRows. Positions follow from the
 * board's and the panel's sizes, so those sizes must be set first.
 */
#include "game/cards/ticker_panel.h"

#include <set>

#include "engine/session/scoring/score_ticker.h"
#include "game/screen/panel_tools.h"
#include "program/settings_state.h"
#include "game/screen/screen_tools.h"

namespace bb {
namespace {

// The blank record is static because a reference to it is returned. Numbers of 0 or less and
// numbers past the table's end get it, so such a team prints with empty names.
const TeamRecord& TeamNumbered(Program& p, int team) {
  static const TeamRecord kNone;
  auto& table = p.directory->TeamTable;
  return team > 0 && static_cast<std::size_t>(team) < table.size() ? table[static_cast<std::size_t>(team)] : kNone;
}

}  // namespace

std::vector<std::vector<std::string>> TickerRows(Program& p) {
  std::vector<std::vector<std::string>> rows{{"Inn", "Score", "Pitching"}};
  const GameState& g = *p.game;
  const int team1 = SlotTeamNumberOf(p, 1), team2 = SlotTeamNumberOf(p, 2);
  std::set<int> shown;
  const int count = std::min<int>(g.TickerCount, static_cast<int>(g.TickerTable.size()));
  for (int k = 0; k < count; ++k) {
    const TickerRecord& r = g.TickerTable[static_cast<std::size_t>(k)];
    if (shown.count(r.GameNumber) != 0) continue;
    // A running game counts only when its record carries the ticker's present clock, while a final
    // record stays valid afterwards. With the clock at 130, a record at 120 is shown only if it is
    // final.
    bool current = r.Clock == g.TickerClock || (r.Final == 1 && r.Clock < g.TickerClock);
    if (!current) continue;
    // This game's own teams are never on the out-of-town board.
    if (r.Teams[0] == team1 || r.Teams[0] == team2 || r.Teams[1] == team1 || r.Teams[1] == team2) continue;
    // Later records of the same game are passed over from here on, so the first fitting one in
    // table order wins.
    shown.insert(r.GameNumber);
    const TeamRecord& visitors = TeamNumbered(p, r.Teams[0]);
    const TeamRecord& home = TeamNumbered(p, r.Teams[1]);
    std::string inning = r.Final == 1 ? " F" : std::string(r.Half == 2 ? "B" : "T") + std::to_string(r.Inning);
    std::string score = " " + Trim(visitors.TeamCity) + screen::Str(r.Runs[0]) + " " + Trim(home.TeamCity) + screen::Str(r.Runs[1]);
    std::string pitching = Trim(visitors.TeamAbbreviation) + ": " + Trim(r.PitcherNotes[0]) + "    " +
                           Trim(home.TeamAbbreviation) + ": " + Trim(r.PitcherNotes[1]);
    rows.push_back({inning, score, pitching});
    rows.push_back({"", " " + Trim(r.BatterLine), " " + Trim(r.PitcherLine)});
    rows.push_back({"", "", ""});
  }
  return rows;
}

void DisplayTicker(Program& p, GameScreenModel& m) {
  using screen::Twips;
  const DisplayItem& board = m.Item("ScorePicture", 0, ItemKind::Shape);
  DisplayItem& panel = m.Item("TickerPicture", 0, ItemKind::Shape);
  panel.filled = true;
  panel.backColor = 0x000000;
  panel.borderWidth = 2;
  panel.borderColor = 0x00FFFF;
  panel.z = 35;
  panel.rect.width = Twips(1.5 * board.rect.width);
  if (panel.rect.height <= 0) panel.rect.height = Twips(3000 * m.s());
  DisplayItem& label = m.Item("TickerLabel");
  if (label.parent.name != "TickerPicture") m.SetParent(label, "TickerPicture");
  label.autoSize = true;
  label.foreColor = 0x00FFFF;
  label.font.bold = true;
  m.SetCaption(label, " Out-Of-Town Scoreboard ");
  label.rect.left = 45;
  label.rect.top = 45;
  DisplayItem& close = m.Item("TickerX");
  if (close.parent.name != "TickerPicture") m.SetParent(close, "TickerPicture");
  close.autoSize = true;
  close.foreColor = 0xFFFFFF;
  close.font.bold = true;
  m.SetCaption(close, "X");
  close.rect.left = panel.rect.width - close.rect.width - 45;
  close.rect.top = label.rect.top;
  DisplayItem& grid = m.Item("TickerGrid", 0, ItemKind::TextTable);
  if (grid.parent.name != "TickerPicture") m.SetParent(grid, "TickerPicture");
  grid.font.family = "Arial";
  grid.backOpaque = true;
  grid.backColor = 0x000000;
  grid.foreColor = 0xFFFFFF;
  grid.rect.width = panel.rect.width - 90;
  // The 90 is two margins of 45: the grid starts 45 under the title and ends 45 above the panel's
  // bottom edge.
  grid.rect.height = panel.rect.height - label.rect.top - label.rect.height - 90;
  grid.rect.left = 45;
  grid.rect.top = label.rect.top + label.rect.height + 45;
  // Centred on the board: a board at 1000 that is 4000 wide puts its 6000 wide panel at 1000 +
  // 2000 - 3000 = 0.
  panel.rect.left = Twips(board.rect.left + board.rect.width / 2.0 - panel.rect.width / 2.0);
  panel.rect.top = board.rect.top + board.rect.height + 90;
  // Three columns: the inning, then the score and the pitching sharing the rest.
  int rest = static_cast<int>(RoundHalfEven((grid.rect.width - 500) / 2.0));
  grid.columnWidths = {500, rest, rest};
  grid.cells = TickerRows(p);
  const int headerHeight = m.Measure().HeightTwips(grid.font);
  grid.rowHeights.assign(grid.cells.size(), headerHeight);
  // Row 0 is the header and a game fills three rows, so the spacers are rows 3, 6, 9 and so on. A
  // change to the rows TickerRows makes for a game has to be matched here.
  for (std::size_t row = 3; row < grid.rowHeights.size(); row += 3)
    grid.rowHeights[row] = static_cast<int>(RoundHalfEven(headerHeight * 0.5));
  label.visible = close.visible = grid.visible = true;
  m.Touch();
}

void ToggleTicker(Program& p, GameScreenModel& m) {
  DisplayItem& panel = m.Item("TickerPicture", 0, ItemKind::Shape);
  // A panel without a width has not been laid out yet, so it is filled and shown even if its
  // visible mark is already set.
  if (panel.visible && panel.rect.width > 0) {
    panel.visible = false;
    m.Touch();
    return;
  }
  DisplayTicker(p, m);
  panel.visible = true;
}

}  // namespace bb
