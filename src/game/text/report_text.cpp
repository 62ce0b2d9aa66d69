#include "game/text/report_text.h"

#include "platform/files/record_file.h"

namespace bb {

std::string TwoWide(long long n) { return n >= 0 && n <= 9 ? " " + std::to_string(n) : std::to_string(n); }

std::string CutTo(const std::string& s, std::size_t width) { return s.size() > width ? s.substr(0, width) : s; }

ReportLines& ReportLines::PadTo(std::size_t column) {
  if (column == 0) return *this;
  if (open_.size() >= column) End();
  open_.append(column - 1 - open_.size(), ' ');
  return *this;
}

ReportLines& ReportLines::End() {
  // The line is copied out at its length; the open line keeps its storage for the
  // next one, which would otherwise grow again from nothing, a step at a time.
  lines_.push_back(open_);
  open_.clear();
  return *this;
}

void ReportLines::Flush() {
  if (!open_.empty()) End();
}

std::vector<std::string> ReportLines::Take() {
  Flush();
  std::vector<std::string> out;
  out.swap(lines_);
  return out;
}

void WriteReportLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  Bytes bytes;
  bytes.reserve(size);
  for (const std::string& line : lines) {
    bytes.insert(bytes.end(), line.begin(), line.end());
    bytes.push_back('\r');
    bytes.push_back('\n');
  }
  WriteWholeFile(file, bytes);
}

}  // namespace bb
