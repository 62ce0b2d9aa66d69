// Small text files in the style the league keeps them: one field a line, text
// fields in double quotes, numbers plain, every line ending in CR LF.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bb {

// A written line: either quoted text or a plain number.
struct TextField {
  std::string text;
  bool quoted = true;
  static TextField Quoted(std::string s) { return {std::move(s), true}; }
  static TextField Number(long long n) { return {std::to_string(n), false}; }
};

// Writes one field per line, CR LF endings, replacing the file whole.
void WriteFieldLines(const std::filesystem::path& file, const std::vector<TextField>& fields);

// Reads a file's lines (LF or CR LF), dropping line endings. Missing file: no lines.
std::vector<std::string> ReadLines(const std::filesystem::path& file);

// Appends one line with CR LF (creating the file).
void AppendLine(const std::filesystem::path& file, const std::string& line);

// Reads a line written as a quoted field: the text between the first pair of
// quotes, or the line itself (trimmed) when it has no quotes.
std::string UnquoteField(const std::string& line);

}  // namespace bb
