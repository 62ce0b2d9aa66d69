// Comma-separated item streams, as the program reads outside data files (the author
// tools' public tables, imported schedules, the historical team colours).
//
// A file is one stream of items, not a table of lines: items end at a comma or at a
// line end, so a record is simply the next n items wherever the lines break. An item
// whose first non-blank character is a double quote is taken without its quotes and
// may hold commas and line ends (a doubled quote inside stands for one quote); blanks
// around an unquoted item are dropped. A line that holds nothing but blanks yields no
// item, so stray empty lines do not shift the records after them. A UTF-8 byte-order
// mark at the start is skipped; text is passed on as it stands in the file (UTF-8 for
// the public data sets), and a tool converts what it stores into a record.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

// A text's leading number: optional blanks, a sign, digits with an optional decimal
// point and exponent. Text that does not begin with a number counts as 0
// ("1927" -> 1927, " 4.5x" -> 4.5, "-.5" -> -0.5, "Year" -> 0, "" -> 0).
double LeadingNumber(std::string_view text);

// One record of items, numbered from 1 as the tools name them.
struct CsvRecord {
  std::vector<std::string> items;
  // The item's text; blank when the record has no such item.
  std::string_view Text(std::size_t item) const;
  // The item's leading number (0 for a blank or missing item).
  double Number(std::size_t item) const { return LeadingNumber(Text(item)); }
};

class CsvItemReader {
 public:
  explicit CsvItemReader(std::string text);
  // The whole file as a stream; nothing when the file cannot be read.
  static std::optional<CsvItemReader> OpenFile(const std::filesystem::path& file);

  // True when no item is left.
  bool AtEnd();
  // The next item; false (and `item` untouched) at the end.
  bool Next(std::string& item);
  // Passes over up to n items (a header); returns how many there were.
  std::size_t Skip(std::size_t n);
  // The next n items as one record. False when not a single item was left; a record
  // cut short by the end of the data has blank items for the rest.
  bool ReadRecord(std::size_t n, CsvRecord& record);

  // The two ways the tools read a record of n items; they differ only at a last
  // record cut short by the end of the data.
  enum class ItemRead {
    // Each item is read only while the data lasts: the cut-short record is taken,
    // its missing items blank (ReadRecord above).
    GuardedByEnd,
    // Every item is read whatever is left: reading past the end is a fault of the
    // input, so the cut-short record is refused (false, and CutShort() is true) and
    // the tool stops before it writes anything.
    Unconditional,
  };
  bool ReadRecord(std::size_t n, CsvRecord& record, ItemRead mode);
  // True once an Unconditional read met the end inside a record.
  bool CutShort() const { return cutShort_; }
  // True when the last item read ended its line (or the data): a record that ends
  // here held exactly the items of its line.
  bool LineEnded() const { return lineStart_; }

 private:
  void SkipBlankLines();
  std::string QuotedItem();
  std::string PlainItem();
  void EndItem();

  std::string text_;
  std::size_t pos_ = 0;
  bool lineStart_ = true;
  bool cutShort_ = false;
};

}  // namespace bb
