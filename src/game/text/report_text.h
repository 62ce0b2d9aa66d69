// The text conventions of the game reports (line score, box score, score sheet,
// play-by-play, recap): the number forms of platform/grid/number_text.h, fixed-width
// cells and a line builder that pads to a column. Lines are 8-bit text kept in memory; they reach a file only
// through WriteReportLines, with CR LF endings and every byte as it stands.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/grid/number_text.h"

namespace bb {

// 0..9 as a blank and the digit; any other number in its bare form.
std::string TwoWide(long long n);
// The first `width` characters of a text (all of it when shorter).
std::string CutTo(const std::string& s, std::size_t width);

// Report lines being built: text goes onto the open line; PadTo moves to a
// column (counted from 1), ending the line first when it already reaches past it.
class ReportLines {
 public:
  ReportLines& Put(const std::string& s) {
    open_ += s;
    return *this;
  }
  ReportLines& PadTo(std::size_t column);
  ReportLines& End();
  // Ends the open line when it holds text (used before handing the lines over).
  void Flush();
  std::size_t Column() const { return open_.size() + 1; }
  const std::string& OpenLine() const { return open_; }
  std::vector<std::string>& Lines() { return lines_; }
  std::vector<std::string> Take();

 private:
  std::vector<std::string> lines_;
  std::string open_;
};

// Writes the lines with CR LF endings, replacing the file (through a temporary
// file). Throws std::runtime_error when it cannot be written.
void WriteReportLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace bb
