// The rows of the tools' own data files (name corrections, park rules): one row a
// line, fields separated by '|' and trimmed, blank lines and lines beginning with
// '#' left out. The text is Windows-1252, as the records it is compared with.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct DataRow {
  int line = 0;  // 1-based line of the file
  std::vector<std::string> fields;
};

// Every row of `file`; a missing file has none.
std::vector<DataRow> ReadDataRows(const std::filesystem::path& file);

// "line n: <text>" for a row its reader cannot use.
std::string DataRowProblem(const DataRow& row);

}  // namespace bb
