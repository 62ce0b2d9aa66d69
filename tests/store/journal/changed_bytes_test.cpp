#include "store/journal/changed_bytes.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/file_bytes_cache.h"
#include "platform/record_file.h"
#include "store/journal/journal.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// Only the changed runs are queued, and the file ends as a write of the whole new
// bytes would leave it, kept in memory or not.
TEST(ChangedBytes, QueuesTheChangedRunsAndTheFileEndsAsAWholeWriteLeavesIt) {
  struct Case {
    const char* what;
    std::vector<std::size_t> changed;  // places changed in record 2
    int writes;
  };
  const std::size_t length = 4 * kChangedRunGap, gap = kChangedRunGap;
  const std::vector<Case> cases = {
      {"nothing changed", {}, 0},
      {"the first byte", {0}, 1},
      {"the last byte", {length - 1}, 1},
      {"two places as far apart as the gap", {10, 10 + gap}, 1},
      {"two places one byte farther apart", {10, 11 + gap}, 2},
      {"first and last", {0, length - 1}, 2},
      {"a run and a lone byte", {50, 51, 52, 53, 60 + 2 * gap}, 2},
  };
  for (bool keptInMemory : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (keptInMemory ? ", kept in memory" : ""));
      test::TempDir dir;
      const fs::path file = dir.path() / "Records";
      Bytes was(3 * length);
      for (std::size_t i = 0; i < was.size(); ++i) was[i] = static_cast<std::uint8_t>(i * 7);
      WriteWholeFile(file, was);
      KeepFileBytes keep;
      if (keptInMemory) {
        keep.Keep(file);
        ASSERT_NE(KeptFileBytes(file), nullptr);
      }
      const long long reads = KeptFileReads();
      const auto second = was.begin() + static_cast<std::ptrdiff_t>(length);
      Bytes now(second, second + static_cast<std::ptrdiff_t>(length));
      for (std::size_t at : c.changed) now[at] = static_cast<std::uint8_t>(now[at] ^ 0x5A);
      Journal j(dir.path());
      EXPECT_EQ(QueueChangedRuns(j, file, length, now.data(), was.data() + length, length), c.writes);
      EXPECT_EQ(j.Empty(), c.writes == 0);
      j.Commit();
      Bytes expected = was;
      std::copy(now.begin(), now.end(), expected.begin() + static_cast<std::ptrdiff_t>(length));
      EXPECT_EQ(ReadWholeFile(file), expected);
      if (keptInMemory) {
        EXPECT_EQ(*KeptFileBytes(file), expected);
        EXPECT_EQ(KeptFileReads(), reads);  // the commit changed the kept bytes; nothing was read again
      }
    }
  }
}

}  // namespace
}  // namespace bb
