// The record book editor: the five best single-game and season marks of every
// category of the league's book or of the all-time book, corrected in
// RecordBookTable and written whole on Save.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bb {

struct Program;

struct RecordBookEditorState {
  std::vector<int> Categories;    // list position (0-based) -> category
  std::vector<std::string> Texts; // the list's texts
  int Category = 0;               // being edited (0: none chosen)
};

// "All-Time Records" when RecordsFolder is the all-time book's folder, else "League Records".
std::string RecordBookCaption(const Program& p);
// The category list of a showing: every named category; 301.. listed as "Team: " & name.
RecordBookEditorState OpenRecordBookEditor(const Program& p);

enum class RecordEncoding { Count, Thousandths, EarnedRunAverage };
RecordEncoding RecordEncodingOf(int category);
// A stored value as the box shows it.
std::string RecordValueText(int category, std::int16_t stored);
// The stored value of a typed one; nothing when it does not fit the 16-bit field.
std::optional<std::int16_t> RecordValueOf(int category, double typed);

struct RecordRow {
  std::string Value, Holder, Team, Opponent, Date;
};
// Rows 1..5 (index 0..4): the single-game marks; rows 6..10: the season marks. An
// entry whose value is 0 shows five empty boxes.
std::array<RecordRow, 10> ShowRecordCategory(const Program& p, int category);

enum class RecordEdit { Stored, Ignored, Refused };
// The value box of row 1..10 of the chosen category. A typed value above 32000 is
// ignored; one whose stored form does not fit is refused with a message.
RecordEdit EditRecordValue(Program& p, const RecordBookEditorState& s, int row, const std::string& text);
enum class RecordText { Holder, Team, Opponent, Date };
void EditRecordText(Program& p, const RecordBookEditorState& s, int row, RecordText field, const std::string& text);

// Writes the whole book; the window hides.
void SaveRecordEdits(Program& p);
// Asks "Exit without saving?": Yes reads the book again (true: the window hides).
bool CancelRecordEdits(Program& p);

}  // namespace bb
