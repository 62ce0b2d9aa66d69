/*
 * Turns a grid into comma-separated text and writes it to a file the user names. SaveCsvFile
 * stores the marks choice, checks the name, asks before replacing a file, and then has CsvText
 * build the text in one pass over the rows. CsvText also writes its cleaned amounts and names back
 * into the grid, so the caller's grid changes with the export.
 */
#include "reports/csv_export.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "platform/grid/text_grid.h"
#include "platform/numbers/numbers.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "platform/text/text_encoding.h"
#include "platform/text/trimmed.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

std::string Trim(std::string_view s) { return std::string(TrimmedView(s)); }

// Case does not count and the first three letters decide: "Salary" becomes "SALARY" and matches.
bool AmountHeading(const std::string& heading) {
  std::string t = Trim(heading);
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return t.rfind("VAL", 0) == 0 || t.rfind("SAL", 0) == 0;
}

// A cell that reads as a number, thousands separators allowed ("1,250,000").
bool AmountValue(const std::string& cell, double& value) {
  std::string digits;
  for (char c : Trim(cell))
    if (c != ',') digits += c;
  // A blank cell, or one of commas alone, is no amount and keeps its text.
  if (digits.empty()) return false;
  return PlainNumber(digits, value);
}

bool Shown(const TextGrid& g, int column) {
  return g.columnWidths[static_cast<std::size_t>(column)] > 0 && !g.ColumnHidden(column);
}

}  // namespace

std::string CsvText(TextGrid& grid, bool removeMarks) {
  std::string out;
  const int rows = grid.Rows(), columns = grid.Columns();
  // Amount cells are written without their separators, so only a comma that stays in
  // the first data row's cell splits it (and takes a second comma in the heading).
  auto splitsInFirstRow = [&](int c) {
    // Row 1 must exist, which the test rows > 1 ensures before the call. The headings go out
    // before row 1 is rewritten, so an amount such as "1,250,000" still has its commas here and
    // must be ruled out first.
    const std::string& cell = grid.Cell(1, c);
    double value = 0;
    if (AmountHeading(grid.Cell(0, c)) && AmountValue(cell, value)) return false;
    return cell.find(',') != std::string::npos;
  };
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      if (!Shown(grid, c)) continue;
      std::string& cell = grid.Cell(r, c);
      double value = 0;
      if (r > 0 && AmountHeading(grid.Cell(0, c)) && AmountValue(cell, value)) cell = FormatNumber(value, "########0");
      std::string text = Trim(cell);
      // Looks at the last character alone, so one mark goes per pass, from a heading as well as
      // from a data row.
      if (removeMarks && !text.empty() && (text.back() == '#' || text.back() == '*')) {
        text.pop_back();
        cell = text;
      }
      out += text;
      if (c != columns - 1) out += ',';
      // A name written "last, first" becomes two fields: its heading takes a second
      // comma so the headings stay above their columns.
      if (r == 0 && c <= 4 && rows > 1 && splitsInFirstRow(c)) out += ',';
    }
    out += "\r\n";
  }
  return out;
}

CsvSaveOutcome SaveCsvFile(Program& p, TextGrid& grid, const std::filesystem::path& folder,
                           const std::string& typedName, bool removeMarks) {
  // Stored before the checks, so the choice lasts even when the save is then refused or declined.
  p.settings->record.Set(setting::CsvRemoveMarks, static_cast<std::uint8_t>(removeMarks ? 1 : 0));
  SaveSetupFile(p);
  const std::string name = Trim(typedName) + ".csv";
  // Four characters are the bare ".csv", which means that nothing was typed.
  if (name.size() <= 4 || !IsBareName(name) || folder.empty()) {
    const std::string text = "Please select a valid file name!";
    p.Prompt().Message(text, text);
    return CsvSaveOutcome::NoName;
  }
  const std::filesystem::path file = InFolder(folder, name);
  // A file of zero length is replaced without a question.
  if (FileLength(file) > 0) {
    const std::string question = Cp1252ToUtf8(file.string()) + " Already Exists. Overwrite?";
    if (p.Prompt().Message(question, question, PromptButtons::YesNo) != PromptAnswer::Yes) return CsvSaveOutcome::Declined;
  }
  // Built after the question because CsvText alters the grid: a declined save leaves it untouched.
  const std::string text = CsvText(grid, removeMarks);
  try {
    WriteWholeFile(file, Bytes(text.begin(), text.end()));
  } catch (const std::exception& e) {
    const std::string message = "The file could not be written to " + file.string() + " (" + e.what() + ").";
    p.Prompt().Message(message, "Save CSV As File");
    return CsvSaveOutcome::WriteFailed;
  }
  return CsvSaveOutcome::Written;
}

}  // namespace bb
