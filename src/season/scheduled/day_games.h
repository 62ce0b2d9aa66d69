// The shown date's games as the scheduled-games window paints them: the league
// filter, the order of the tiles, what each tile says, the day's table beside them,
// the status counts and the captions. The window only draws what these return.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct ScheduledGamesState;

// One side's row of a tile.
struct TileSide {
  std::string label, tooltip, record;
  std::int32_t foreColor = 0, backColor = 0, borderColor = 0;
  char kind = 'C';
  std::string logo;  // the team's logo picture (empty: the tile shows none)
};

struct TileModel {
  int game = 0;
  bool played = false;
  std::array<TileSide, 3> side;  // [1] visitor, [2] home
  std::string gameLabel;         // two lines joined by "\r"
  bool gameLabelVisible = false;
  std::string dayNight;          // " Day ", " Night ", " Night(2) "
  bool dayGame = false;
  std::int32_t frameFill = 0;
};

// The day's table: ten columns, a header row then one row per tile.
struct DayGrid {
  std::array<double, 10> widths{};  // shares of the grid width
  std::vector<std::array<std::string, 10>> rows;
};

struct DayGamesView {
  int month = 0, day = 0;  // the shown date after the repaint's corrections
  bool dateOnly = false;   // the shown day is 0: only the header was set
  std::array<std::string, 3> dayButtons;
  std::string dateLabel;
  // One entry per tile in display order; empty when the paint cache kept it.
  std::vector<std::optional<TileModel>> tiles;
  int scrollMaximum = 0;
  DayGrid grid;
  std::string statusText;
  bool seasonComplete = false;
  std::string leagueLabel, extraLabel;
  bool extraLabelShown = false;
};

// The repaint's league filter: only the visiting team is tested; a marked game
// filtered out goes back to "U" in memory.
void ApplyDisplayFilter(Program& p, ScheduledGamesState& s, int leagueChoice);
// Whether the schedule holds a game that the league choice (1 or 2) would show: a
// season of one league has none for the other, whose display item is then off.
bool LeagueHasGames(Program& p, int leagueChoice);
// The schedule entries of the shown date in tile order: by start slot, and within a
// slot from the last entry to the first.
std::vector<int> OrderDayGames(Program& p, const ScheduledGamesState& s, int month, int day);
int ScrollMaximumFor(int tiles);
// The text shown for a probable starter of one side of an unplayed game; the
// abbreviation and " TBD" when none is known.
std::string ProbablePitcherText(Program& p, int game, int side);
// The logo a tile shows for a team: its logo file in the logo folder when that is a
// ".BMP", ".JPG", "JPEG" or ".GIF" picture longer than 10 bytes; empty otherwise.
std::string TileLogoFile(Program& p, int team);
// One tile (the cache decides whether it is painted at all: nullopt = unchanged).
std::optional<TileModel> PaintTile(Program& p, ScheduledGamesState& s, int tile, int game, bool probablePitchers);
DayGrid DayGridOf(Program& p, const ScheduledGamesState& s);

// DisplaySked without the window: every rule of the repaint in its order. Probable
// pitchers load both teams of each unplayed game; a caller that is in a game leaves
// them out.
DayGamesView DisplaySked(Program& p, ScheduledGamesState& s, int leagueChoice, bool probablePitchers = true);

}  // namespace bb
