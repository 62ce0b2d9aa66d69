// The report viewer's rules, worked out without a window: which lines are headings,
// how many rows a window of a height draws, the text each row shows, what the mouse
// wheel and the keys move to, the font menus' captions, the close tip, and the
// header area of team reports and box scores. The viewer window
// (report_viewer_window.h) paints what ViewerPage returns and computes nothing of
// its own. Lengths are twips, kept as doubles; the window converts them to pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct TeamReportHeader;

// The widest part of a line a row shows, and the window's caption.
inline constexpr std::size_t kViewerLineWidth = 150;
inline constexpr const char* kViewerCaption = "Varnix! PC Baseball Stat Report";

// The viewer's heading table, or the printer's (which differs in a few points).
enum class HeadingRules { Viewer, Printer };

// True when line `n` (1-based) with `text` is a heading in a report of `kind`:
// line 1 always, and the lines the kind's rules name.
bool IsHeadingLine(const std::string& kind, int n, const std::string& text, HeadingRules rules = HeadingRules::Viewer);
// The box-score kinds the viewer draws as a box score: "BOX", "BOXSCORE",
// ".BOXSCORE" and "BOXSCORE--" followed by anything.
bool IsViewerBoxKind(const std::string& kind);
// A line beginning "." in any kind but "HIGHLIGHTS": its row stays empty.
bool IsHiddenLine(const std::string& kind, const std::string& text);

// Rows drawn in a window `heightTwips` high: 29 for every 7,200 twips, plus one.
int RowsForHeight(double heightTwips);
// A row's text: a blank, then the line cut or filled with blanks to 150 characters.
std::string RowText(const std::string& line);
// The row font in points: the report font size + 2, at 80 % for "DAILY".
double RowFontPoints(const std::string& kind, int reportFontSize);
// The scroll bar's maximum for a report of `lineCount` lines (1 when it is empty).
int ScrollMaximum(int lineCount);
// The report line drawn in row 1 when the wheel list's selection is `item` (0..100)
// and the scroll bar's maximum is `maximum`: each step moves a fiftieth of the
// report (at least one line), counted from the top, never 0, never past the end.
int WheelTopLine(int maximum, int item);
// The caption of font menu entry `entry` (1..15, size entry + 5): "> 12" for the
// current size, "   14" for the others.
std::string FontSizeCaption(int entry, int currentSize);
// The font size a menu entry sets.
constexpr int FontSizeOfEntry(int entry) { return entry + 5; }

// The close tip ("For faster report loading, ...") is due when the stored stamp is
// not the edition year + 1 (the program's major version is its edition year); once
// shown the stamp becomes CloseTipStamp.
bool CloseTipDue(int closeTipVersion, int editionYear);
constexpr int CloseTipStamp(int editionYear) { return editionYear + 1; }
inline constexpr const char* kCloseTipText =
    "For faster report loading, always right-click any white or gray space to close this report.";
inline constexpr const char* kCloseTipTitle = "Fast Loading Advice";

// The window's size on a screen: 0.89 of its width on a screen more than twice as
// wide as high, else 0.96; 0.93 of its height.
struct ViewerSize {
  double width = 0, height = 0;
};
ViewerSize ViewerSizeFor(double screenWidth, double screenHeight);

struct TwipBox {
  double left = 0, top = 0, width = 0, height = 0;
  double Bottom() const { return top + height; }
};

// The header area drawn above the rows.
struct ViewerHeader {
  bool shown = false;        // a headline is drawn
  std::string headline;      // as drawn (with its blanks)
  TwipBox headlineBox;       // where it is drawn (width and height from the font:
                             // headlineBox.left is its left edge, or its centre when
                             // `centred`)
  bool centred = false;
  std::int32_t headlineFore = 0, headlineBack = 16777215;
  bool opaque = false;       // the headline is drawn on its back colour with a border
  bool logoShown = false;
  std::string logoFile;      // the logo's file (a path) when shown
  TwipBox logoBox;
  bool underline = false;    // a 3-pixel line in the headline's back colour under the header
  double underlineTop = 0;
  bool frame = false;        // a frame around the header area
  TwipBox frameBox;
  double firstRowTop = 80;   // the top of row 1
};

// The design size of the team logo (made square) and the headline's height.
inline constexpr double kViewerLogoSize = 1200;
inline constexpr double kViewerHeadlineHeight = 420;

// The headline of a one-team report: two blanks, the team label's caption, a blank
// and the season year when the caption's leading number is not that year, and two
// blanks.
std::string TeamHeadline(const TeamReportHeader& team);
// A box score's headline for the simple style: each team's city (and its year in a
// league of mixed seasons) and its runs, "New York 5 Boston 3", from the box score
// read last and the teams of its slots; empty when no box score is read.
std::string BoxHeadline(Program& p);

// One drawn row.
struct ViewerRow {
  int line = 0;              // the report line it shows (0 the empty element)
  std::string text;          // empty for a hidden line or a line past the end
  bool heading = false;      // drawn as a band across the whole window
  double points = 14;
};

// What the viewer draws for the report it holds.
struct ViewerPage {
  std::string caption = kViewerCaption;
  ViewerHeader header;
  std::vector<ViewerRow> rows;
  int scrollMaximum = 1;
  std::int32_t textColor = 0, backColor = 16777215;
  std::int32_t headingTextColor = 16777215, headingBackColor = 0;
};

// The input of a drawing: the report read back (element 0 empty), the line in row 1,
// the window's inner size, the scroll bar's width.
struct ViewerInput {
  const std::vector<std::string>* lines = nullptr;
  int topLine = 0;
  double windowWidth = 0, windowHeight = 0;
  double scrollBarWidth = 255;
};
// Everything the viewer draws, from the report kind, the settings (colours, font
// size, box style), the team reports window's header and the box score read last.
ViewerPage BuildViewerPage(Program& p, const ViewerInput& in);

}  // namespace bb
