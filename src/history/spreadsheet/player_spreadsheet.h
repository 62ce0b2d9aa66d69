// The player spreadsheet: a comma-separated file of one header line naming its
// columns and one line a player. Here are its column vocabulary, the reading of its
// header and lines, the checks that refuse a file (with their messages), the
// conversions from a cell to the fields it sets, and the blank template's text.
//
// The data lines are read line by line (quotes respected, so a quoted cell may hold
// commas and line ends), never as one stream of cells: a line with a cell too few
// or too many is refused with its number, where a stream would shift every later
// cell into the wrong column.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/desktop/prompt.h"

namespace bb {

struct PlayerRecord;
struct PlayerExtraRecord;

inline constexpr int kSpreadsheetColumns = 145;
inline constexpr int kSpreadsheetRowLimit = 5000;
inline constexpr int kSpreadsheetHeaderLimit = 1000;
// Vocabulary positions with rules of their own.
inline constexpr int kSheetFirstName = 1;
inline constexpr int kSheetLastName = 2;
inline constexpr int kSheetTeam = 3;
inline constexpr int kSheetYear = 4;
inline constexpr int kSheetBats = 5;
inline constexpr int kSheetThrows = 6;
inline constexpr int kSheetFirstFielding = 54;
inline constexpr int kSheetNotes = 145;

struct SpreadsheetColumn {
  std::string header;       // as the template spells it
  std::string description;  // the info grid's "Valid Data", which also names the check
};

// The 145 columns in vocabulary order: position n at index n - 1.
const std::vector<SpreadsheetColumn>& SpreadsheetVocabulary();
// The vocabulary position (1..145) of an upper-cased header; 0 for none.
int SpreadsheetPosition(std::string_view upperHeader);

// Why a file was refused: the message and its title and icon (UTF-8).
struct SheetRefusal {
  std::string text;
  std::string title;
  PromptIcon icon = PromptIcon::None;
};

// A file that passed the header rules, the line counts and the row limit. Cells are
// Windows-1252 text: a file of valid UTF-8 is converted, any other taken as it is.
struct PlayerSheet {
  std::vector<std::string> headers;  // upper-cased, by column
  std::vector<int> positions;        // vocabulary position of each column
  std::vector<std::vector<std::string>> rows;  // [row][column], each row of headers.size() cells
};

std::optional<PlayerSheet> ReadPlayerSheet(std::string_view bytes, SheetRefusal& refusal);

// A team a Team cell may name: its number, and its city and abbreviation trimmed
// and upper-cased.
struct SheetTeam {
  int number = 0;
  std::string city;
  std::string abbreviation;
};

// What the checks leave of a row for matching and placing it.
struct SheetRowFacts {
  std::string teamCode;  // the matched team's abbreviation; empty for none
  double year = 0;       // 0 when the row has none
  std::string bats;      // "L", "R", "S" or empty
  std::string throws;    // "L", "R" or empty
};

// Checks every cell, columns left to right and within a column rows top to bottom;
// false at the first failure. Fills one entry of `facts` per row.
bool CheckSheetCells(const PlayerSheet& sheet, const std::vector<SheetTeam>& teams,
                     std::vector<SheetRowFacts>& facts, SheetRefusal& refusal);

// ---- Conversions ----

// The longest leading decimal number of a cell (blanks before it skipped; no
// exponent); 0 for a cell that does not begin with one.
double SheetNumber(std::string_view cell);
// Innings in the usual notation, where the digit after the point counts outs.
int InningsToOuts(double innings);
// A total shared between the line against left-handers (first) and the rest.
std::pair<long long, long long> SplitByShare(double total, double share);
struct SheetSplitShares {
  double atBats = 0;
  double hits = 0;
};
SheetSplitShares BatterShares(char bats);
SheetSplitShares PitcherShares(char throws, int year);

// The name as a record keeps it: trimmed, then cut or padded to 15 characters.
std::string SheetName(std::string_view cell);

// Applies columns 3 and on of `row` to the records, left to right, skipping empty
// cells; `kind` 1 Real, 2 Replay. The hands and the season must be settled first.
// Name columns repeated further right rename only a player the import creates.
void ApplySheetRow(const PlayerSheet& sheet, std::size_t row, int kind, bool created, PlayerRecord& r,
                   PlayerExtraRecord& x);

// The blank template: the ticked headers (`ticked[n]` for position n; 1 and 2
// always) in vocabulary order, joined by commas, ended by CR LF.
std::string SpreadsheetTemplateText(const std::vector<std::uint8_t>& ticked);

}  // namespace bb
