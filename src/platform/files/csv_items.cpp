/*
 * Cuts the text of a data file into items with one cursor, pos_, and one flag, lineStart_, which
 * tells whether the last item closed its line. Next drives each step: AtEnd passes over blank
 * lines, QuotedItem or PlainItem stops on the separator, and EndItem steps past it and sets the
 * flag for the following call. Skip and both ReadRecord forms are loops over Next. LeadingNumber
 * stands apart and works on an item's text only when a number is asked for.
 */
#include "platform/files/csv_items.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace bb {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double LeadingNumber(std::string_view s) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n && IsBlank(s[i])) ++i;
  bool negative = false;
  // The sign is taken here because from_chars accepts no leading '+'; start then lies behind it.
  if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  const std::size_t start = i;
  std::size_t digits = 0;
  while (i < n && IsDigit(s[i])) ++i, ++digits;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
    // An exponent counts only with a digit in it: "12e+" leaves i at the 'e' and gives 12.
    if (j < n && IsDigit(s[j])) {
      while (j < n && IsDigit(s[j])) ++j;
      i = j;
    }
  }
  double value = 0;
  auto [end, ec] = std::from_chars(s.data() + start, s.data() + i, value);
  (void)end;
  // A number out of double's range, such as "1e999", gives 0 rather than infinity.
  if (ec != std::errc()) return 0;
  return negative ? -value : value;
}

std::string_view CsvRecord::Text(std::size_t item) const {
  if (item < 1 || item > items.size()) return {};
  return items[item - 1];
}

CsvItemReader::CsvItemReader(std::string text) : text_(std::move(text)) {
  if (text_.rfind("\xEF\xBB\xBF", 0) == 0) pos_ = 3;
}

std::optional<CsvItemReader> CsvItemReader::OpenFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream all;
  all << in.rdbuf();
  // An empty file sets the fail state of `all`, not of `in`, so it opens as a stream without
  // items.
  if (in.bad()) return std::nullopt;
  return CsvItemReader(std::move(all).str());
}

// At the start of a line, lines of nothing but blanks are passed over.
void CsvItemReader::SkipBlankLines() {
  // After a comma, blanks and a line end belong to the item still owed: "a,\nb" gives "a", "" and
  // "b".
  if (!lineStart_) return;
  for (;;) {
    std::size_t i = pos_;
    while (i < text_.size() && IsBlank(text_[i])) ++i;
    if (i >= text_.size()) {
      pos_ = i;
      return;
    }
    if (!IsLineEnd(text_[i])) return;
    pos_ = i + 1;
    if (text_[i] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  }
}

bool CsvItemReader::AtEnd() {
  SkipBlankLines();
  // After a comma at the very end one (empty) item is still owed.
  return lineStart_ && pos_ >= text_.size();
}

std::string CsvItemReader::QuotedItem() {
  std::string item;
  ++pos_;  // the opening quote
  for (;;) {
    std::size_t q = text_.find('"', pos_);
    if (q == std::string::npos) {  // unclosed: the item runs to the end of the data
      item.append(text_, pos_, std::string::npos);
      pos_ = text_.size();
      return item;
    }
    item.append(text_, pos_, q - pos_);
    pos_ = q + 1;
    // With "a""b" in quotes, the first pass appends a and one quote, and the next appends b.
    if (pos_ < text_.size() && text_[pos_] == '"') {
      item.push_back('"');
      ++pos_;
      continue;
    }
    // Anything between the closing quote and the next separator is not part of an item.
    while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
    return item;
  }
}

std::string CsvItemReader::PlainItem() {
  std::size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
  std::size_t end = pos_;
  while (end > start && IsBlank(text_[end - 1])) --end;
  return text_.substr(start, end - start);
}

void CsvItemReader::EndItem() {
  if (pos_ >= text_.size()) {
    // Without this, data ending in a plain item would seem to owe one more.
    lineStart_ = true;
  } else if (text_[pos_] == ',') {
    ++pos_;
    lineStart_ = false;
  } else {  // a line end
    // CR LF is one line end.
    if (text_[pos_++] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    lineStart_ = true;
  }
}

bool CsvItemReader::Next(std::string& item) {
  if (AtEnd()) return false;
  while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  item = pos_ < text_.size() && text_[pos_] == '"' ? QuotedItem() : PlainItem();
  EndItem();
  return true;
}

std::size_t CsvItemReader::Skip(std::size_t n) {
  std::string scratch;
  std::size_t skipped = 0;
  while (skipped < n && Next(scratch)) ++skipped;
  return skipped;
}

bool CsvItemReader::ReadRecord(std::size_t n, CsvRecord& record) {
  // Clears what an earlier record left, so items not reached stay blank.
  record.items.assign(n, std::string());
  if (n == 0 || AtEnd()) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (!Next(record.items[i])) break;
  }
  return true;
}

bool CsvItemReader::ReadRecord(std::size_t n, CsvRecord& record, ItemRead mode) {
  record.items.assign(n, std::string());
  if (n == 0 || AtEnd()) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (Next(record.items[i])) continue;
    if (mode == ItemRead::GuardedByEnd) break;
    // Stays set for the reader's life; the items read so far remain in `record`. With n = 3, "a,b"
    // comes here, while "a,b," is a full record.
    cutShort_ = true;
    return false;
  }
  return true;
}

}  // namespace bb
