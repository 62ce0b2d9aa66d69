// Reading a box-score report back into its sections. The box-score view lays out
// the report text the box-score writers made (game/text/): it finds the batting,
// pitching and notes tables by their headings and column positions, and takes every
// heading, name and number as printed. Nothing here computes a statistic.
//
// Lines are the report as the viewer holds it: element 0 empty, lines 1..n. Columns
// are counted from 1, as the writers lay them out.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace bb {

using BoxTextLines = std::vector<std::string>;

// The `n` characters of `line` from column `c` (1-based); fewer when the line is
// shorter, none when it ends before `c`.
std::string Mid(const std::string& line, int c, int n);
std::string TrimBlanks(const std::string& s);

// A run of non-blank characters of a heading line.
struct BoxTextColumn {
  int start = 0;   // first column of the text window under the heading
  int length = 0;  // width of that window
  std::string heading;
};

// The columns of a heading line between `from` and `to`: each run of non-blank
// characters is one column; at most `limit` of them.
std::vector<BoxTextColumn> HeadingColumns(const std::string& line, int from, int to, std::size_t limit = 1000);

// One drawn row of a table: its name cell and its number cells.
struct BoxTextRow {
  std::string name;
  bool totals = false;  // the team-totals row (blank name field)
  std::vector<std::string> cells;
};

struct BoxBattingSide {
  // Per column: the heading as shown ("BI" shown as "RBI"), its trimmed form, and
  // whether it takes room (the fielding columns of the widest layout take none).
  std::vector<std::string> headings;
  std::vector<std::string> trimmed;
  std::vector<bool> room;
  std::vector<BoxTextRow> rows;
};

struct BoxBattingText {
  int headerLine = 0;             // 0 when lines 1..10 hold no batting heading
  std::array<int, 2> anchor{};    // the "AB" columns of the visitors and the home team
  std::vector<BoxTextColumn> columns;  // widened windows, counted for anchor 16
  std::array<BoxBattingSide, 2> sides;
};
BoxBattingText ParseBoxBatting(const BoxTextLines& lines);

struct BoxPitchingSide {
  int headingLine = 0;  // 0 when the side has no pitching heading
  std::vector<std::string> headings;  // as shown (with the blank after)
  std::vector<std::string> trimmed;
  std::vector<BoxTextRow> rows;
};

struct BoxPitchingText {
  std::vector<BoxTextColumn> columns;  // from the visitors' heading line, at most 20
  std::array<BoxPitchingSide, 2> sides;
  int endLine = 0;  // the line where the last pitching rows ended
};
BoxPitchingText ParseBoxPitching(const BoxTextLines& lines);

struct BoxNoteRow {
  std::string code;   // the short code label
  std::string text;   // the note's text label
  int team = 0;       // 1 or 2 when the code label carries a team's colours
  int gapBefore = 0;  // extra empty rows above this one
};

struct BoxNotesText {
  std::vector<BoxNoteRow> rows;  // notes, then injuries, then ejections
  int winningRunLine = 0;
};
// The notes below the pitching tables (from `pitchingEndLine` + 2); a line whose
// first three characters are a team's abbreviation (trimmed) belongs to that team.
BoxNotesText ParseBoxNotes(const BoxTextLines& lines, int pitchingEndLine, const std::array<std::string, 2>& abbreviations);

// The banners at the top of the "Complete" page: the title (date and park line),
// a rain note, and every winning-run line.
std::vector<std::string> BoxBanners(const BoxTextLines& lines);

// The won-lost record a line-score line carries after the team's city: from the
// last place of the city's last three characters, the 7 characters 4 further on.
std::string LineScoreRecord(const std::string& line, const std::string& city);

}  // namespace bb
