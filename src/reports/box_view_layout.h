// The tabbed box-score view worked out without a window: the header band (headline,
// line-score grid, team labels with their records, the date, the nine buttons), and
// for the chosen button the cells of the drawing surface, each with its text, place,
// alignment and colours, as the report text gives them (box_text_parser.h). The
// window paints the cells of a BoxDrawing and computes nothing of its own.
// Lengths are twips.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "reports/box_film.h"
#include "reports/box_text_parser.h"
#include "reports/game_recap_lines.h"

namespace bb {

struct Program;
struct BoxTextRecord;

// Colours as the settings keep them (blue, green, red from the high byte down).
inline constexpr std::int32_t kBoxWhite = 0xFFFFFF;
inline constexpr std::int32_t kBoxBlack = 0;
inline constexpr std::int32_t kBoxNavy = 0x400000;             // red 0, green 0, blue 64
inline constexpr std::int32_t kBoxLightOrange = 0xC0E0FF;      // red 255, green 224, blue 192

// The drawing surface keeps at most this many cells; an overlong drawing writes its
// later items over the last one.
inline constexpr int kBoxCellCapacity = 4000;
// The film view stops by itself at this many cells.
inline constexpr int kBoxFilmCellStop = 3000;

enum class BoxAlign { Left, Right, Centre };

// What a cell is, so a window or a test can tell them apart.
enum class BoxCellRole {
  Plain,    // a number or a name in the report's black on white
  Team,     // in a side's highlight colours (see `side`)
  Banner,   // a title band: white on black, centred
  Code,     // a note's code label
};

struct BoxRect {
  double left = 0, top = 0, width = 0, height = 0;
};

struct BoxCell {
  std::string text;
  BoxRect rect;
  BoxAlign align = BoxAlign::Right;
  BoxCellRole role = BoxCellRole::Plain;
  int side = 0;  // 1 or 2 for a cell in a side's colours
  std::int32_t fore = kBoxBlack, back = kBoxWhite;
  int playNumber = 0;  // the play-log row behind the cell (0 none)
  std::string tip;     // the cell's tooltip (empty: none)
};

// The nine buttons: index 1..9.
std::array<std::string, 9> BoxButtonCaptions(const std::string& visitorAbbreviation, const std::string& homeAbbreviation);

// What the view needs of one side's team.
struct BoxTeamView {
  std::string city;          // the 15-character TeamCity field
  std::string abbreviation;  // TeamAbbreviation
  int seasonYear = 0;
  std::int32_t fore = kBoxBlack, back = kBoxWhite;  // HomeForeColor, HomeBackColor
};

// The colours of a side's highlighted cells in a colour scheme (0 the team's own,
// 1 black and white, 2 navy and white; any other keeps white on black text).
void BoxHighlightColours(int scheme, const BoxTeamView& team, std::int32_t& fore, std::int32_t& back);

// The font of every cell: 9.6 × W / 14678 + 2 × size − 2 points, at least 4 (a size
// above 2 counts as 0), and the cells' height.
double BoxFontPoints(double surfaceWidth, int fontSize);
double BoxLabelHeight(double fontPoints);

struct BoxViewInput {
  const BoxTextLines* lines = nullptr;  // the report, element 0 empty
  double surfaceWidth = 14678;          // W
  int fontSize = 1;
  int colourScheme = 0;
  std::string caption = "Complete";     // the chosen button's caption
  std::array<BoxTeamView, 2> teams;
  // The recap's lines for the "Recap" and "Complete" views (none: nothing drawn).
  const std::vector<RecapLine>* recap = nullptr;
  // The "Film" page: the film, the search box's text, the game's final inning, the
  // header's team colours by side, and the grid's centre (its messages stand under it).
  const BoxFilm* film = nullptr;
  std::string search;
  int savedInning = 9;
  std::array<BoxTeamView, 2> headerTeams;
  double gridCentre = -1;  // W / 2 when not given
};

struct BoxDrawing {
  double fontPoints = 0, labelHeight = 0, lineHeight = 0;
  std::vector<BoxCell> cells;  // the cells shown, in drawing order
  int cellsUsed = 0;           // the most cells any step of the drawing filled
  double contentBottom = 0;    // the largest top + 1.2 × height of the cells shown
  bool searchShown = false;    // the film's search box is shown
};
BoxDrawing DrawBoxView(const BoxViewInput& in);

// The cell at a point of the surface (the last drawn of those there), or null.
const BoxCell* BoxCellAt(const BoxDrawing& d, double x, double y);

// The logo under the content and the surface's scroll range.
struct BoxSurfaceSize {
  double logoTop = 0;
  double surfaceHeight = 0;
  int scrollMaximum = 1;
};
BoxSurfaceSize BoxSurfaceFor(double contentBottom, double viewportHeight, double logoHeight);

// The header band.
struct BoxHeaderInput {
  const BoxTextLines* lines = nullptr;
  std::array<BoxTeamView, 2> teams;
  bool mixedSeasons = false;
  std::array<int, 2> runs{}, hits{}, errors{};
  std::array<std::array<int, 51>, 2> runsByInning{};  // [side][inning 1..50]
  int savedInning = 9;
  bool playoff = false;
  int playoffGameIndex = 0;
  std::string monthName;  // MonthFullNames of GameMonth
  int gameDay = 0;
  // A live game shown from the game screen: each side's record as the team record
  // gives it, in place of the line-score line's text.
  bool liveRecords = false;
  std::array<std::string, 2> liveRecordText;
  double windowWidth = 19200, windowHeight = 12000;  // the window's inner size
  // The roster window's box-score tab is up and no game is in progress.
  bool rosterBoxTab = false;
};

struct BoxGridColumn {
  std::string heading;
  std::array<std::string, 2> cells;
  double width = 0;  // twips, after scaling to the window
};

struct BoxHeaderBand {
  std::string headline;                 // trimmed
  std::array<std::string, 2> teamText;  // city, a line break, the record
  std::array<std::string, 2> record;
  std::string cornerText;               // cell (0, 0): "Playoff Game 3" or empty
  std::vector<BoxGridColumn> grid;      // column 0 the teams, then innings, R, H, E, spacer
  std::array<double, 4> rowShare{0.32, 0.3, 0.3, 0.08};
  double gridWidth = 0;
  std::string dateText;                 // "July 4"
  bool prevNextShown = false;
};
BoxHeaderBand BuildBoxHeaderBand(const BoxHeaderInput& in);

// The headline of either style: "New York 5 Boston 3", each city with its year in
// front in a league of mixed seasons.
std::string BoxViewHeadline(const std::array<BoxTeamView, 2>& teams, const std::array<int, 2>& runs, bool mixedSeasons);

// "< Prev" and "Next >": the game list's entry to show next, or the message when
// the list ends there (the entry then stays). Sort order 0 lists the newest first.
struct BoxListMove {
  bool moves = false;
  int entry = 0;
  std::string message;  // "This is the first game!" or "This is the last game!"
};
BoxListMove BoxPrevNextMove(int sortOrder, bool previous, int entry, int entryCount);
inline constexpr const char* kBoxListMoveTitle = "Invalid Choice!";

// The "Boxscore Information" message: completed date, host and edition of the game.
std::string BoxscoreInformationText(const BoxTextRecord& text);
inline constexpr const char* kBoxscoreInformationTitle = "Boxscore Information";

// Reads the two sides' team records again from their team file, once for a
// drawing: during an exhibition game from each side's own league folder (a folder
// name shorter than 10 characters stands for the active league's), and whenever a
// team's text and back colours are equal (an unreadable label).
void ReloadBoxTeams(Program& p);

// The inputs of a drawing and of the band from the program: the box score read last
// (or the game in progress), the teams of slots 1 and 2, the box preferences.
BoxViewInput BoxViewInputFor(Program& p, const BoxTextLines& lines, double surfaceWidth);
BoxHeaderInput BoxHeaderInputFor(Program& p, const BoxTextLines& lines, double windowWidth, double windowHeight);

}  // namespace bb
