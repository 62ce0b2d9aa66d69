// The scoreboard: the line score as a text table, the count lights as shapes, the
// frame centred over the park picture, the pause button and the ticker switch.
#include <array>
#include <string>

#include "game/game_preferences.h"
#include "game/screen/line_score_cells.h"
#include "game/screen/screen_layout.h"
#include "game/screen/screen_tools.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"

namespace bb {
namespace {

using screen::IntOf;
using screen::Pref;
using screen::Twips;

constexpr int kColumns = 17;
// Column 0 holds the team and columns 13 to 16 the totals. The numbers skipped here, 4, 8 and 12,
// are narrow spacers that set the innings off in threes.
constexpr std::array<int, 9> kInningColumns = {1, 2, 3, 5, 6, 7, 9, 10, 11};
constexpr std::int32_t kLightOff = 0x000000;
constexpr std::int32_t kLightOn = 0x0000FF;  // red

// Str(n): the number with a leading blank when it is not negative.
std::string Str(int n) { return n >= 0 ? " " + std::to_string(n) : std::to_string(n); }
// The last `width` characters of blanks and `text`.
std::string RightOf(const std::string& text, std::size_t width) {
  // The blanks put in front make the string at least `width` long, so the start of the cut can't
  // fall below zero. With width 2, " 5" stays " 5" and " 12" becomes "12".
  std::string padded = std::string(width, ' ') + text;
  return padded.substr(padded.size() - width);
}

// The slot's team, team 1 while no team is loaded in it.
const TeamRecord& SlotTeam(Program& p, int side) {
  int number = p.working->SlotTeamNumber[static_cast<std::size_t>(side)];
  auto& table = p.directory->TeamTable;
  if (number < 1 || number >= static_cast<int>(table.size())) number = 1;
  return table[static_cast<std::size_t>(number)];
}

// Gives the city, or the nickname if that is chosen and longer than two characters, followed by
// the record, as in "Chicago 12-8". The record is left out in a playoff game, with the option off,
// or before the team has a win or a loss.
std::string TeamCell(Program& p, int side) {
  const TeamRecord& team = SlotTeam(p, side);
  int choice = Pref(p, side == 1 ? setting::ScoreboardVisitorName : setting::ScoreboardHomeName);
  std::string name = Trim(team.TeamCity);
  std::string nickname = Trim(team.TeamNickname);
  if (choice == 1 && nickname.size() > 2) name = nickname;
  bool records = p.game->PlayoffGameFlag != "Y" && Pref(p, setting::ScoreboardTeamRecords) == 1 &&
                 team.ReplayWins + team.ReplayLosses > 0;
  if (records) name += " " + std::to_string(team.ReplayWins) + "-" + std::to_string(team.ReplayLosses);
  return Trim(name);
}

// Rebuilds the whole table of three rows: row 0 is the heading and rows 1 and 2 are the sides, so
// a side's number is also its row. The inning behind each column is noted in the layout along the
// way.
void FillLineScore(Program& p, GameScreenModel& m, DisplayItem& grid, bool small) {
  const GameState& g = *p.game;
  grid.cells.assign(3, std::vector<std::string>(kColumns));
  auto& cells = grid.cells;
  cells[0][0] = small ? "Inn:" + Str(g.Inning) : "Inning:" + std::to_string(g.Inning);
  cells[0][13] = " R";
  cells[0][14] = " H";
  cells[0][15] = " E";
  cells[0][16] = "LOB";
  // Cleared first, so that the team, spacer and total columns read 0, meaning no inning.
  m.layout.ScoreboardColumnInning.fill(0);
  // In the 12th inning the block starts at 10, so the nine columns stand for innings 10 to 18 and
  // are headed 0 to 8.
  int first = LineScoreBlockStart(g.Inning);
  for (int i = 0; i < 9; ++i) {
    int inning = first + i;
    auto column = static_cast<std::size_t>(kInningColumns[static_cast<std::size_t>(i)]);
    cells[0][column] = std::to_string(LineScoreInningHeading(inning));
    m.layout.ScoreboardColumnInning[column] = inning;
    for (int side = 1; side <= 2; ++side) cells[static_cast<std::size_t>(side)][column] = LineScoreInningCell(g, side, inning);
  }
  for (int side = 1; side <= 2; ++side) {
    auto row = static_cast<std::size_t>(side);
    cells[row][0] = TeamCell(p, side);
    cells[row][13] = RightOf(Str(g.RunsBySide[row]), 2);
    cells[row][14] = RightOf(Str(g.HitsBySide[row]), 2);
    cells[row][15] = RightOf(Str(g.ErrorsBySide[row]), 2);
    // A negative count left on base shows as none.
    cells[row][16] = RightOf(Str(std::max(0, g.LeftOnBase[row])), 3);
  }
}

void SizeColumns(Program& p, DisplayItem& grid, bool small) {
  // Widths are meant for an 11-point font and grow with larger ones: 22 points doubles them. A
  // smaller font doesn't shrink them below the base width.
  double scale = std::max(1.0, grid.font.points / 11.0);
  bool records = Pref(p, setting::ScoreboardTeamRecords) == 1;
  grid.columnWidths.assign(kColumns, 0);
  auto& w = grid.columnWidths;
  w[0] = Twips((1950 + (records ? 800 : 0)) * scale);
  // The small board hides the innings by giving their columns no width. FillLineScore still writes
  // their cells, so the table has the same shape in both sizes.
  for (int c : kInningColumns) w[static_cast<std::size_t>(c)] = small ? 0 : Twips(250 * scale);
  for (int c : {4, 8, 12}) w[static_cast<std::size_t>(c)] = small ? 0 : 70;
  for (int c : {13, 14, 15}) w[static_cast<std::size_t>(c)] = Twips(385 * scale);
  w[16] = Pref(p, setting::ScoreboardLOB) == 0 ? 0 : Twips(520 * scale);
  int rowHeight = IntOf(grid.rect.height / 3.0 * 0.96);
  grid.rowHeights.assign(3, rowHeight);
}

// Sets the three labels along the panel, balls at the left, strikes about the middle and outs at
// the right, then puts the lights behind them. Light 1's width is the size of all seven.
void PaintLights(Program& p, GameScreenModel& m, DisplayItem& panel, bool small) {
  const GameState& g = *p.game;
  DisplayItem& balls = m.Item("BallsLabel", 0, ItemKind::Text);
  DisplayItem& strikes = m.Item("StrikesLabel", 0, ItemKind::Text);
  DisplayItem& outs = m.Item("OutsLabel", 0, ItemKind::Text);
  for (DisplayItem* label : {&balls, &strikes, &outs}) {
    if (label->parent.name.empty()) m.SetParent(*label, "ScoreboardInningOutBallStrikePicture");
    label->autoSize = true;
  }
  m.SetCaption(balls, small ? "B:" : "Ball:");
  m.SetCaption(strikes, small ? "S:" : "Strike:");
  if (outs.caption.empty()) m.SetCaption(outs, "Out:");
  // The label's width is used just below to right-align it with its two lights, so it has to be
  // fitted before that.
  m.AutoSize(outs);
  DisplayItem& light1 = m.Item("ScoreboardLight", 1, ItemKind::Shape);
  int lw = light1.rect.width;
  balls.rect.left = 65;
  outs.rect.left = Twips(panel.rect.width - outs.rect.width - 2.0 * (lw + 25) - 10);
  strikes.rect.left = Twips(panel.rect.width / 2.0 - strikes.rect.width / 2.0 - lw - 10);
  int top = Twips(balls.rect.top + balls.rect.height / 2.0 - lw / 2.0);
  // Lights 1 to 3 are balls, 4 and 5 strikes, 6 and 7 outs; index 0 is unused. Two balls, one
  // strike and one out light 1, 2, 4 and 6. The caps keep a third strike or out from running into
  // the next group or past the array.
  int lit[8] = {};
  for (int i = 1; i <= std::min(3, g.Balls); ++i) lit[i] = 1;
  for (int i = 4; i <= 3 + std::min(2, g.Strikes); ++i) lit[i] = 1;
  for (int i = 6; i <= 5 + std::min(2, g.Outs); ++i) lit[i] = 1;
  int left = 0;
  for (int i = 1; i <= 7; ++i) {
    DisplayItem& light = m.Item("ScoreboardLight", i, ItemKind::Shape);
    if (light.parent.name.empty()) m.SetParent(light, "ScoreboardInningOutBallStrikePicture");
    light.shape = ShapeStyle::Circle;
    light.filled = true;
    light.rect.width = lw;
    light.rect.height = lw;
    light.rect.top = top;
    // The first light of each group starts 30 twips after its label and the others follow the
    // light before, so the loop has to run in ascending order.
    if (i == 1) left = balls.rect.Right() + 30;
    else if (i == 4) left = strikes.rect.Right() + 30;
    else if (i == 6) left = outs.rect.Right() + 30;
    else left += lw + 25;
    light.rect.left = left;
    light.backColor = lit[i] != 0 ? kLightOn : kLightOff;
    light.borderColor = 0x808080;
    light.borderWidth = 1;
  }
}

}  // namespace

// The order matters here: column widths are set before they are summed into the grid's width, the
// frame takes that width, and the frame is centred with it. The frame's height follows once the
// lights are painted.
void PaintGameScoreboard(Program& p, GameScreenModel& m, const TextMeasure& measure) {
  GameState& g = *p.game;
  if (g.QuickPlayMode == 1 || screen::Zoomed(p)) return;
  int size = Pref(p, setting::ScoreboardSize);
  bool small = size == 1;
  std::int32_t fore = screen::Prefs(p).Get(setting::ScoreboardForeColor);
  std::int32_t back = screen::Prefs(p).Get(setting::ScoreboardBackColor);

  DisplayItem& board = m.Item("ScorePicture", 0, ItemKind::Shape);
  DisplayItem& grid = m.Item("ScoreGrid", 0, ItemKind::TextTable);
  if (grid.parent.name.empty()) m.SetParent(grid, "ScorePicture");
  grid.foreColor = fore;
  grid.backColor = back;
  grid.backOpaque = true;
  board.backColor = back;
  board.filled = true;
  SizeColumns(p, grid, small);
  FillLineScore(p, m, grid, small);

  int sum = 0;
  for (int w : grid.columnWidths) sum += w;
  int width = IntOf(40 + sum);
  if (grid.rect.width != width) grid.rect.width = width;
  board.rect.width = grid.rect.width;
  const DisplayItem& park = m.Item("ParkImage", 0, ItemKind::Picture);
  // Both centres coincide: a park picture at 1000 and 8000 wide has its middle at 5000, so a board
  // 6000 wide starts at 2000.
  board.rect.left = IntOf(park.rect.left + park.rect.width / 2.0 - board.rect.width / 2.0);
  // Size 0 hides the frame but the routine goes on, since the pause button and the ticker label
  // still need their places.
  board.visible = size != 0;

  DisplayItem& pause = m.Item("SpectatorPauseCommand", 0, ItemKind::Control);
  if (size != 0) {
    pause.rect.top = Twips(park.rect.top + board.rect.top + board.rect.height + 20.0);
    pause.rect.left = Twips(board.rect.left + board.rect.width / 2.0 - pause.rect.width / 2.0);
  } else {
    pause.rect.top = 20;
    pause.rect.left = Twips(park.rect.left + park.rect.width / 2.0 - pause.rect.width / 2.0);
  }

  DisplayItem& panel = m.Item("ScoreboardInningOutBallStrikePicture", 0, ItemKind::Shape);
  if (panel.parent.name.empty()) m.SetParent(panel, "ScorePicture");
  PaintLights(p, m, panel, small);

  int height = IntOf(grid.rect.height + panel.rect.height + 50.0);
  board.rect.height = height;
  panel.rect.width = board.rect.width;
  panel.backColor = 0;
  panel.filled = true;
  panel.rect.left = Twips(board.rect.width / 2.0 - panel.rect.width / 2.0);
  panel.rect.top = IntOf(board.rect.height - panel.rect.height) + 30;

  DisplayItem& ticker = m.Item("TickerOnOffLabel", 0, ItemKind::Text);
  if (p.rules->LeagueRules.TenMinuteTicker == 0) {
    ticker.visible = false;
  } else {
    // Uses the frame height set above, so it has to stay after that assignment.
    ticker.rect.top = board.rect.top + board.rect.height;
    ticker.rect.left = Twips(board.rect.left + board.rect.width / 2.0 - ticker.rect.width / 2.0);
    ticker.visible = true;
  }
  if (screen::FullScreenDisplay(p)) PlaceStatBoxes(p, m, measure);
  m.Touch();
}

// The integer division drops the remainder, giving blocks of nine: innings 10 to 18 start at 10,
// and 19 starts the next at 19.
int LineScoreBlockStart(int inning) { return inning <= 9 ? 1 : (inning - 1) / 9 * 9 + 1; }

// Keeps headings to one digit through inning 39: 10 gives 0, 19 gives 9 and 20 gives 0 again. The
// block from 19 to 27 therefore reads 9, 0, 1 and on to 7.
int LineScoreInningHeading(int inning) {
  if (inning >= 30) return inning - 30;
  if (inning >= 20) return inning - 20;
  if (inning >= 10) return inning - 10;
  return inning;
}

// An inning already over shows its runs, even 0, a later one is blank, and ten runs or more show
// as "*". The current inning depends on which half is being played.
std::string LineScoreInningCell(const GameState& g, int side, int inning) {
  int runs = g.InningRuns[static_cast<std::size_t>(side)][static_cast<std::size_t>(InningRow(inning))];
  std::string figure = runs > 9 ? "*" : std::to_string(runs);
  if (inning < g.Inning) return figure;
  if (inning > g.Inning) return "";
  // While the visitors bat, their cell stays blank until they score; once the home side bats, the
  // visitors' half is done and a 0 is shown. The home cell is filled only while that side bats and
  // has scored.
  if (side == 1) return g.BattingSide == 1 ? (runs > 0 ? figure : "") : figure;
  return g.BattingSide == 2 && runs > 0 ? figure : "";
}

}  // namespace bb
