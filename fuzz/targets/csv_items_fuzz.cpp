// The item-stream (CSV) reader fuzzed through a file, as the author tools open
// their outside data. Reading the stream item by item and reading it as records
// of a few items must give the same items, and every item must read as a number.
#include <cmath>

#include "platform/files/csv_items.h"
#include "support/fuzz_world.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("csv_items", [](Program&) {});
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte gives the record width the second reading uses (1..8 items).
  std::size_t width = data[0] % 8 + 1;
  // The reader needs no Program: the file is simply written over in the world's folder.
  fs::path file = World().Root() / "items.csv";
  fuzz::WriteFile(file, Bytes(data + 1, data + size));

  auto one = CsvItemReader::OpenFile(file);
  if (!one) fuzz::Fail("a file that exists did not open");
  std::vector<std::string> items;
  std::string item;
  while (one->Next(item)) {
    items.push_back(item);
    (void)LeadingNumber(item);
  }
  if (!one->AtEnd()) fuzz::Fail("the reader stopped before the end");

  auto two = CsvItemReader::OpenFile(file);
  std::vector<std::string> byRecords;
  CsvRecord record;
  while (two->ReadRecord(width, record)) {
    if (record.items.size() != width) fuzz::Fail("a record of the wrong width");
    for (std::size_t k = 1; k <= width; ++k) {
      byRecords.emplace_back(record.Text(k));
      (void)record.Number(k);
    }
  }
  // The last record is filled with blanks; the items before them are the stream's.
  std::size_t wholeRecords = (items.size() + width - 1) / width;
  if (byRecords.size() != wholeRecords * width)
    fuzz::Fail("records hold " + std::to_string(byRecords.size()) + " items for a stream of " +
               std::to_string(items.size()));
  for (std::size_t k = 0; k < byRecords.size(); ++k) {
    const std::string expected = k < items.size() ? items[k] : std::string();
    if (byRecords[k] != expected) fuzz::Fail("item " + std::to_string(k + 1) + " differs between the readings");
  }
  return 0;
}

// Streams in the shape of the public league tables: a header, quoted names with
// commas and line ends, blank lines, a byte-order mark.
void FuzzMakeSeeds(const fs::path& folder) {
  auto seed = [&](const std::string& name, std::uint8_t width, const std::string& text) {
    Bytes bytes{width};
    bytes.insert(bytes.end(), text.begin(), text.end());
    fuzz::WriteFile(folder / name, bytes);
  };
  seed("batting", 4,
       "playerID,yearID,teamID,G,AB,H\r\nruthba01,1927,NYA,151,540,192\r\n\r\ngehrilo01,1927,NYA,155,584,218\r\n");
  seed("quoted", 2, "\xEF\xBB\xBF\"Smith, John\",\"He said \"\"hi\"\"\nthen left\", 4.5x ,-.5e2,\n  ,Year\n");
  seed("numbers", 0, "1,2.5,-3,+4e1,.5,1e999,-1e-999,nan,inf,0x10\n");
}

void FuzzPrepareWorld() { World(); }
