/*
 * Splits a text file into numbered rows of fields, and turns a row back into text for messages.
 */
#include "history/tools/parks/data_rows.h"

#include "platform/bytes/bytes.h"
#include "platform/files/text_file.h"

namespace bb {

std::vector<DataRow> ReadDataRows(const std::filesystem::path& file) {
  std::vector<DataRow> rows;
  const std::vector<std::string> lines = ReadLines(file);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = Trim(lines[i]);
    if (line.empty() || line[0] == '#') continue;
    DataRow row;
    // Skipped lines count too, so the number is the one an editor shows.
    row.line = static_cast<int>(i + 1);
    std::size_t start = 0;
    // A row has at least one field, which LoadParkIdRules relies on; "a|b|" gives three, the last
    // empty.
    for (;;) {
      const std::size_t bar = line.find('|', start);
      row.fields.push_back(Trim(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string DataRowProblem(const DataRow& row) {
  std::string text;
  for (std::size_t i = 0; i < row.fields.size(); ++i) text += (i ? "|" : "") + row.fields[i];
  return "line " + std::to_string(row.line) + ": " + text;
}

}  // namespace bb
