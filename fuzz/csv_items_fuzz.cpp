// The item-stream reader the author tools read outside data files with.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_league.h"
#include "history/csv_items.h"

namespace bb::fuzz {

std::vector<Bytes> Seeds() {
  const char* const texts[] = {
      "\xEF\xBB\xBFplayerID,yearID,stint,teamID,lgID,G,AB,R,H\r\nabbotji01,1991,1,CAL,AL,34,0,0,0\r\n",
      "\"name, with comma\",\"a \"\"quoted\"\" word\",  12.5e1 , -.5,\r\n\r\n   \r\nlast\n\"open\nline\"",
      "Year,G,PA,AB,R,H,2B,3B,HR\n1927,155,6200,5400,800,1500,290,70,100\n1928,,,x,\n",
  };
  std::vector<Bytes> seeds;
  // Choice bytes 4, 9 and 14 give records of 5, 10 and 15 items, none matching the nine columns of
  // the first and third texts.
  for (std::uint8_t k = 0; k < 3; ++k) {
    std::string t = texts[k];
    seeds.push_back(Seed(static_cast<std::uint8_t>(4 + 5 * k), Bytes(t.begin(), t.end())));
  }
  return seeds;
}

}  // namespace bb::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bb;
  // An empty input leaves choice 0 and no text, thus one item per record.
  fuzz::Picked input = fuzz::Pick(data, size, 64);
  std::string text(reinterpret_cast<const char*>(input.data), input.size);
  // Records of 1..64 items, as the tools read them, each item also read as a number.
  const std::size_t perRecord = input.choice + 1;
  CsvItemReader reader(text);
  // One record's worth of items is passed over first, as a header row would be.
  reader.Skip(perRecord);
  CsvRecord record;
  std::size_t records = 0;
  double sum = 0;
  while (reader.ReadRecord(perRecord, record)) {
    if (record.items.size() != perRecord) fuzz::Fail("a record of the wrong length");
    for (std::size_t k = 1; k <= perRecord; ++k) sum += record.Number(k);
    // Stops a reader that no longer advances. Two commas part three items, hence the one above the
    // character count.
    if (++records > text.size() + 1) fuzz::Fail("more records than the text has characters");
  }
  // When ReadRecord returns false the text must be used up, even if the last record came up short.
  if (!reader.AtEnd()) fuzz::Fail("the reader stopped before the end");
  std::string item;
  if (reader.Next(item)) fuzz::Fail("an item after the end");
  // The volatile store keeps the sum in use, so the conversions are not optimised away.
  volatile double keep = sum;
  (void)keep;
  return 0;
}
