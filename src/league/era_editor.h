// The era table editor: the league averages of every league and season, shown and
// changed in EraTable, and written whole to the program folder's era file on Save.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace bb {

struct Program;

inline constexpr int kEraEditorBoxes = 15;

struct EraEditorState {
  int League = 1;  // 1..20
  int Year = 1876; // 1876..2100
  // Raised while the boxes are filled from the table: their changes store nothing.
  bool Displaying = false;
};

// What the window shows of the shown league and year.
struct EraView {
  std::string Caption;  // the frame's: year, league name and number
  std::string Name;     // trimmed league name
  std::array<std::string, kEraEditorBoxes> Values;
  std::string Summary;
};

// Box labels 0..14 ("Hits" .. "ERA").
const std::array<const char*, kEraEditorBoxes>& EraBoxLabels();
std::vector<std::string> EraYearList();
// The 30-character names of leagues 1..20 in that year (untrimmed).
std::vector<std::string> EraLeagueNames(const Program& p, int year);
// A showing starts at the year before the edition year and league 1.
EraEditorState OpenEraEditor(const Program& p);
EraView ShowEra(const Program& p, const EraEditorState& s);

enum class EraEdit {
  Stored,
  Refused,  // "Invalid Data!" told; nothing stored, the box keeps its text
  Cleared,  // out of range: told, the box is emptied and the field becomes 0
  Ignored,  // during a display
};
EraEdit EditEraValue(Program& p, const EraEditorState& s, int box, const std::string& text);
void EditEraName(Program& p, const EraEditorState& s, const std::string& text);

// Save asks and writes the whole table; true when the window hides. A failed write
// is told once and the edits stay in memory.
bool SaveEraEdits(Program& p);
// Cancel asks "Save changes?": Yes keeps the window and its edits (false); No reads
// the file again, dropping every unsaved edit (true). With nothing typed since the
// window opened there is nothing to ask about: it closes (true).
bool CancelEraEdits(Program& p, bool edited = true);

}  // namespace bb
