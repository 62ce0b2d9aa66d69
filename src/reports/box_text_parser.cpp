/*
 * Cuts fixed-column box score text into headings, rows, notes and banners for display. Lines and
 * columns count from 1, and Line() and Mid() return empty text outside their range, so the parsers
 * can look at places that a short text lacks. Column positions are taken from the heading line and
 * then applied to the rows below it. ParseBoxPitching() should run before ParseBoxNotes(), which
 * needs the line where the pitching tables ended.
 */
#include "reports/box_text_parser.h"

#include <algorithm>
#include <tuple>

namespace bb {
namespace {

bool Blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }
bool Begins(const std::string& s, const std::string& with) { return s.compare(0, with.size(), with) == 0; }
bool EndsWith(const std::string& s, const std::string& with) {
  return s.size() >= with.size() && s.compare(s.size() - with.size(), with.size(), with) == 0;
}

// Element 0 of the vector is a filler, so ten elements mean nine lines, numbered 1 to 9.
int Count(const BoxTextLines& lines) { return lines.empty() ? 0 : static_cast<int>(lines.size()) - 1; }
// Numbers out of range give a reference to one static empty string, which stays valid after the
// call.
const std::string& Line(const BoxTextLines& lines, int n) {
  static const std::string none;
  return n >= 1 && n <= Count(lines) ? lines[static_cast<std::size_t>(n)] : none;
}

// How far a batting heading's text window reaches left and how much wider it is, so
// that right-aligned numbers under it are caught.
void WidenBatting(BoxTextColumn& c) {
  const std::string& h = c.heading;
  int earlier = 0, wider = 0;
  // A PO heading at column 40 with length 2 becomes start 38 and length 5, covering columns 38 to
  // 42. Headings not named here keep their own width.
  if (h == "PO") earlier = 2, wider = 3;
  else if (h == "A") earlier = 1, wider = 2;
  else if (h == "E") earlier = 1, wider = 3;
  else if (h == "H" || h == "R" || h == "K" || h == "W" || h == "LOB") earlier = 1, wider = 1;
  else if (h == "OPS") earlier = 2, wider = 3;
  c.start -= earlier;
  c.length += wider;
}

// The value of a pitching cell, taken by its heading.
std::string PitchingCell(const std::string& line, const BoxTextColumn& col, bool blankName) {
  // Numbers don't line up with their headings in a uniform way, so each heading has its own
  // window. With IP at column 32, the cell is columns 30 to 33; with ER at column 41, it is
  // columns 41 and 42. An unlisted heading takes the text right under it, untrimmed.
  const std::string& h = col.heading;
  const int c = col.start;
  if (h == "IP") return TrimBlanks(Mid(line, c - 2, 4)) + " ";
  if (h == "H" || h == "W" || h == "K" || h == "R") return TrimBlanks(Mid(line, c - 1, 2)) + " ";
  if (h == "ER" || h == "HR") return TrimBlanks(Mid(line, c, 2)) + " ";
  if (h == "Ct" || h == "BF") return TrimBlanks(Mid(line, c - 1, 3)) + " ";
  if (h == "S" || h == "B") return TrimBlanks(Mid(line, c - 2, 3)) + " ";
  if (h == "ERA") return TrimBlanks(Mid(line, c - 2, 5)) + " ";
  // On a totals row, which has no pitcher name, these per-pitcher ratings are left empty.
  if (h == "Stf" || h == "GSc") return blankName ? std::string() : TrimBlanks(Mid(line, c, 3)) + " ";
  if (h == "EPC") return blankName ? std::string() : TrimBlanks(Mid(line, c - 5, 10)) + " ";
  return Mid(line, c, static_cast<int>(h.size())) + "  ";
}

std::string NoteCode(const std::string& line, const std::string& trimmed) {
  std::string first5 = trimmed.substr(0, std::min<std::size_t>(5, trimmed.size()));
  // Padding to five characters lets a shorter note be compared with the five-character codes.
  first5.resize(5, ' ');
  std::string code;
  if (first5 == "Great") code = " Great";
  else if (first5 == "Poor-") code = "  Poor";
  else if (first5 == "Game ") code = " MVP";
  else if (first5 == "GWRBI") code = " GWRBI";
  else if (first5 == "CS-  " || first5 == "CS   " || first5 == "CS/PO" || Begins(trimmed, "CS")) code = " CS/PO";
  else if (Begins(trimmed, "Pickoff(P)") || Begins(trimmed, "Pickoff(C)")) code = " " + Mid(line, 1, 10);
  else if (Begins(trimmed, "Catcher Int")) code = " " + Mid(line, 1, 11);
  else code = " " + Mid(line, 1, 3);
  return code + "  ";
}

// Gives the column where the note's text begins, just past the code that NoteCode() recognises.
// "Pickoff(P)" fills ten columns, so its text starts at 12; ordinary three-letter codes leave it
// at 5. A new long code needs a case in both functions.
int NoteTextColumn(const std::string& trimmed) {
  std::string first5 = trimmed.substr(0, std::min<std::size_t>(5, trimmed.size()));
  if (first5 == "Game ") return 10;
  if (first5 == "GWRBI" || first5 == "Great") return 7;
  if (first5 == "Poor-") return 6;
  if (first5 == "Picko") return 12;
  if (first5 == "Catch") return 13;
  return 5;
}

}  // namespace

// Cuts n characters from column c. Columns before the first use up part of n: Mid(line, -1, 4)
// covers columns -1 to 2 and returns the first two characters. A window past the end is shortened
// or empty.
std::string Mid(const std::string& line, int c, int n) {
  if (n <= 0) return {};
  if (c < 1) {
    n += c - 1;
    c = 1;
    if (n <= 0) return {};
  }
  const auto at = static_cast<std::size_t>(c - 1);
  if (at >= line.size()) return {};
  return line.substr(at, static_cast<std::size_t>(n));
}

std::string TrimBlanks(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Collects runs of non-blank characters between two columns, stopping at the line's end or at
// limit entries. A heading that crosses column to is cut off there.
std::vector<BoxTextColumn> HeadingColumns(const std::string& line, int from, int to, std::size_t limit) {
  std::vector<BoxTextColumn> columns;
  int c = from;
  while (c <= to && columns.size() < limit) {
    const std::string ch = Mid(line, c, 1);
    if (ch.empty()) break;
    if (ch == " ") {
      ++c;
      continue;
    }
    BoxTextColumn col;
    col.start = c;
    while (c <= to && !Mid(line, c, 1).empty() && Mid(line, c, 1) != " ") ++c;
    col.length = c - col.start;
    col.heading = Mid(line, col.start, col.length);
    columns.push_back(col);
  }
  return columns;
}

BoxBattingText ParseBoxBatting(const BoxTextLines& lines) {
  BoxBattingText t;
  // There is no early exit, so the last matching line among the first ten becomes the heading
  // line.
  for (int n = 1; n <= std::min(10, Count(lines)); ++n)
    if (Mid(Line(lines, n), 16, 2) == "AB") t.headerLine = n;
  if (t.headerLine == 0) return t;
  const std::string& head = Line(lines, t.headerLine);
  // An AB before column 25 marks the visitors' table and one further right the home table. These
  // anchors are the base for the other positions on each side.
  for (int c = 1; c <= 180; ++c)
    if (Mid(head, c, 2) == "AB") t.anchor[c < 25 ? 0 : 1] = c;
  // Without a home table the visitors' headings run to the end of the line.
  const int last = t.anchor[1] >= 16 ? t.anchor[1] - 16 : static_cast<int>(head.size());
  t.columns = HeadingColumns(head, 15, last);
  for (BoxTextColumn& c : t.columns) WidenBatting(c);

  for (int s = 0; s < 2; ++s) {
    BoxBattingSide& side = t.sides[static_cast<std::size_t>(s)];
    const int anchor = t.anchor[static_cast<std::size_t>(s)];
    for (const BoxTextColumn& c : t.columns) {
      // Columns starting at 54 to 79 get empty headings, but entries are still added, so index k
      // means the same column in headings, room and cells.
      const bool room = c.start < 54 || c.start > 79;
      // Columns are measured for a table with AB at 16 and shifted for the other. With the home AB
      // at 80, a column at 20 is read at 84.
      std::string heading = room ? TrimBlanks(Mid(head, c.start + anchor - 16, c.length)) : std::string();
      if (heading == "BI") heading = "RBI";
      side.trimmed.push_back(heading);
      side.headings.push_back(room ? heading + " " : std::string());
      side.room.push_back(room);
    }
    // The name takes the fifteen columns before AB, so an anchor below 16 means there is no table
    // to read. The side then has headings but no rows.
    if (anchor < 16) continue;
    for (int n = t.headerLine + 1; n <= Count(lines); ++n) {
      const std::string& line = Line(lines, n);
      if (Blank(Mid(line, anchor + 3, 3))) break;
      BoxTextRow row;
      const std::string name = Mid(line, anchor - 15, 15);
      row.name = (Begins(name, " ") ? "   " : " ") + name;
      row.totals = Blank(Mid(line, anchor - 15, 3));
      for (std::size_t k = 0; k < t.columns.size(); ++k) {
        const BoxTextColumn& c = t.columns[k];
        const int at = c.start + anchor - 16;
        // Averages are wider than their heading and reach left of it, so the window starts two
        // columns earlier and still ends at the same column.
        const bool avg = side.trimmed[k] == "Avg";
        row.cells.push_back(Mid(line, avg ? at - 2 : at, avg ? c.length + 2 : c.length) + " ");
      }
      side.rows.push_back(std::move(row));
    }
  }
  return t;
}

BoxPitchingText ParseBoxPitching(const BoxTextLines& lines) {
  BoxPitchingText t;
  constexpr const char* kHeading = "    IP  H  R ER";
  int found = 0;
  for (int n = 10; n <= Count(lines) && found < 2; ++n)
    if (Mid(Line(lines, n), 28, 15) == kHeading) t.sides[static_cast<std::size_t>(found++)].headingLine = n;
  if (t.sides[0].headingLine == 0) return t;
  t.columns = HeadingColumns(Line(lines, t.sides[0].headingLine), 27, 100, 20);
  for (BoxPitchingSide& side : t.sides) {
    if (side.headingLine == 0) continue;
    const std::string& head = Line(lines, side.headingLine);
    for (const BoxTextColumn& c : t.columns) {
      side.trimmed.push_back(c.heading);
      side.headings.push_back(Mid(head, c.start, c.length) + " ");
    }
    for (int n = side.headingLine + 1;; ++n) {
      // Follows the row loop and ends at the line that closed the last table read. If the table
      // runs to the end of a 40-line text, n reaches 41 and the value is held at 40.
      t.endLine = std::min(n, Count(lines));
      if (n > Count(lines)) break;
      const std::string& line = Line(lines, n);
      if (Blank(Mid(line, 1, 40))) break;
      BoxTextRow row;
      row.totals = Blank(Mid(line, 1, 3));
      row.name = (Begins(line, " ") ? "   " : " ") + Mid(line, 1, 25);
      for (const BoxTextColumn& c : t.columns) row.cells.push_back(PitchingCell(line, c, row.totals));
      side.rows.push_back(std::move(row));
    }
  }
  return t;
}

BoxNotesText ParseBoxNotes(const BoxTextLines& lines, int pitchingEndLine, const std::array<std::string, 2>& abbreviations) {
  BoxNotesText t;
  for (int n = 1; n <= std::min(100, Count(lines)); ++n)
    if (EndsWith(TrimBlanks(Line(lines, n)), "when winning run scored")) t.winningRunLine = n;
  int team = 0;
  bool afterTeamNotes = false;
  int gap = 0;
  const int first = pitchingEndLine + 2;
  for (int n = first; n <= Count(lines); ++n) {
    // The MVP note closes the section: it is stored first, and the loop stops on the line after
    // it.
    if (n > first && Begins(TrimBlanks(Line(lines, n - 1)), "Game MVP")) break;
    const std::string& line = Line(lines, n);
    const std::string trimmed = TrimBlanks(line);
    if (EndsWith(trimmed, "Game")) break;
    if (trimmed.empty()) {
      // The first blank line beyond the winning-run line ends the team notes. If a team was
      // active, the next row is marked with a gap to set the general notes apart.
      if (n > t.winningRunLine + 1 && !afterTeamNotes) {
        afterTeamNotes = true;
        if (team != 0) ++gap;
        team = 0;
      }
      continue;
    }
    BoxNoteRow row;
    row.code = NoteCode(line, trimmed);
    const std::string first3 = TrimBlanks(Mid(line, 1, 3));
    // A team abbreviation in the first three columns sets the team, which then holds for the
    // following lines until another abbreviation or the end of the team notes.
    if (!afterTeamNotes && !first3.empty()) {
      for (int s = 0; s < 2; ++s)
        if (first3 == TrimBlanks(abbreviations[static_cast<std::size_t>(s)])) team = s + 1;
    }
    if (afterTeamNotes) team = 0;
    if (team != 0 && Blank(row.code)) row.code = TrimBlanks(abbreviations[static_cast<std::size_t>(team - 1)]) + "  ";
    row.team = team;
    const int col = NoteTextColumn(trimmed);
    row.text = " " + TrimBlanks(Mid(line, col, 99));
    if (col == 5 && Blank(Mid(line, 1, 6))) row.text = "       " + row.text;
    row.gapBefore = gap;
    gap = 0;
    t.rows.push_back(std::move(row));
  }
  // Injuries and ejections are gathered from the whole text and added after the other notes,
  // injuries first. Their text starts one column past the keyword: 8 after "Injury", 10 after
  // "Ejection".
  for (const auto& [start, code, column] : {std::tuple{"Injury", "Injury  ", 8}, std::tuple{"Ejection", "Ejection  ", 10}}) {
    for (int n = 1; n <= Count(lines); ++n) {
      const std::string& line = Line(lines, n);
      if (!Begins(TrimBlanks(line), start)) continue;
      t.rows.push_back({code, " " + TrimBlanks(Mid(line, column, 99)), 0, 0});
    }
  }
  return t;
}

std::vector<std::string> BoxBanners(const BoxTextLines& lines) {
  std::vector<std::string> banners;
  const std::string& first = Line(lines, 1);
  std::string park;
  for (int n = 1; n <= Count(lines); ++n) {
    const std::string t = TrimBlanks(Line(lines, n));
    bool match = EndsWith(t, " Game") || EndsWith(t, " None") || EndsWith(t, " Rain");
    // Also accepts endings such as "Game2", for a numbered game.
    for (char d = '1'; d <= '9' && !match; ++d) match = EndsWith(t, std::string("ame") + d);
    if (match) park = t;
  }
  banners.push_back(park.empty() ? TrimBlanks(Mid(first, 1, 60)) : TrimBlanks(Mid(first, 1, 12)) + "   " + park);
  if (Begins(TrimBlanks(Line(lines, 5)), "Rain")) banners.push_back(TrimBlanks(Line(lines, 5)));
  for (int n = 1; n <= Count(lines); ++n) {
    const std::string t = TrimBlanks(Line(lines, n));
    if (EndsWith(t, "when winning run scored")) banners.push_back(t);
  }
  return banners;
}

// Finds the last place where the city's final three letters occur and reads seven columns after
// them, skipping one. In "Boston 10-5", "ton" starts at index 3, so reading begins at column 8 and
// gives "10-5". A short line, a city under three letters or no match gives empty text.
std::string LineScoreRecord(const std::string& line, const std::string& city) {
  const std::string c = TrimBlanks(city);
  if (line.size() <= 7 || c.size() < 3) return {};
  const auto at = line.rfind(c.substr(c.size() - 3));
  if (at == std::string::npos) return {};
  return TrimBlanks(Mid(line, static_cast<int>(at) + 1 + 4, 7));
}

}  // namespace bb
