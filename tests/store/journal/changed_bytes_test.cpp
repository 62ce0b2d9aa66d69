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
    std::vector<std::size_t> changed;  // places changed in a 200-byte record
    int writes;
  };
  const std::size_t far = kChangedRunGap + 1;
  const std::vector<Case> cases = {
      {"nothing changed", {}, 0},
      {"the first byte", {0}, 1},
      {"the last byte", {199}, 1},
      {"two places within the gap", {10, 10 + kChangedRunGap}, 1},
      {"two places farther apart", {10, 10 + far + 1}, 2},
      {"first and last", {0, 199}, 2},
      {"a run and a lone byte", {50, 51, 52, 53, 150}, 2},
  };
  for (bool keptInMemory : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (keptInMemory ? ", kept in memory" : ""));
      test::TempDir dir;
      const fs::path file = dir.path() / "Records";
      Bytes was(600);
      for (std::size_t i = 0; i < was.size(); ++i) was[i] = static_cast<std::uint8_t>(i * 7);
      WriteWholeFile(file, was);
      KeepFileBytes keep;
      if (keptInMemory) {
        keep.Keep(file);
        ASSERT_NE(KeptFileBytes(file), nullptr);
      }
      const long long reads = KeptFileReads();
      // Record 2 of 200 bytes.
      Bytes now(was.begin() + 200, was.begin() + 400);
      for (std::size_t at : c.changed) now[at] = static_cast<std::uint8_t>(now[at] ^ 0x5A);
      Journal j(dir.path());
      EXPECT_EQ(QueueChangedRuns(j, file, 200, now.data(), was.data() + 200, now.size()), c.writes);
      EXPECT_EQ(j.Empty(), c.writes == 0);
      j.Commit();
      Bytes expected = was;
      std::copy(now.begin(), now.end(), expected.begin() + 200);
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
