#include "store/journal/changed_bytes.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/file_bytes_cache.h"
#include "platform/files/record_file.h"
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
      {"stretches of one run apart and together", {5, 14, 24, 100, 101, 120, 121, 300}, 1},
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
      Bytes expected = was;
      std::copy(now.begin(), now.end(), expected.begin() + static_cast<std::ptrdiff_t>(length));
      // Replayed from the journal file (only the changed stretches in it), the file
      // ends the same; the kept bytes are not read by a replay.
      if (!keptInMemory && c.writes > 0) {
        const fs::path copy = dir.path() / "copy";
        fs::create_directory(copy);
        WriteWholeFile(copy / "Records", was);
        WriteWholeFile(copy / kJournalFileName, j.Serialize());
        EXPECT_TRUE(ReplayJournal(copy));
        EXPECT_EQ(ReadWholeFile(copy / "Records"), expected);
      }
      j.Commit();
      EXPECT_EQ(ReadWholeFile(file), expected);
      if (keptInMemory) {
        EXPECT_EQ(*KeptFileBytes(file), expected);
        EXPECT_EQ(KeptFileReads(), reads);  // the commit changed the kept bytes; nothing was read again
      }
    }
  }
}


// Queues in `j` the writes of the rule itself, from the list of differences: a
// difference within `gap` of the run's last one carries the run on, and inside a run
// one with no more than kChangedPieceGap unchanged bytes before it carries its
// stretch on. Returns the writes queued.
int QueueRuleRuns(Journal& j, const fs::path& file, std::uint64_t offset, const Bytes& now, const Bytes& was,
                  std::size_t gap) {
  std::vector<std::size_t> diffs;
  for (std::size_t i = 0; i < now.size(); ++i)
    if (now[i] != was[i]) diffs.push_back(i);
  int writes = 0;
  for (std::size_t k = 0; k < diffs.size();) {
    std::size_t e = k;
    while (e + 1 < diffs.size() && diffs[e + 1] - diffs[e] <= gap) ++e;
    std::vector<std::uint32_t> pieces;
    for (std::size_t m = k; m <= e;) {
      std::size_t n = m;
      while (n < e && diffs[n + 1] - diffs[n] - 1 <= kChangedPieceGap) ++n;
      pieces.push_back(static_cast<std::uint32_t>(diffs[m] - diffs[k]));
      pieces.push_back(static_cast<std::uint32_t>(diffs[n] + 1 - diffs[m]));
      m = n + 1;
    }
    if (pieces.size() == 2) pieces.clear();  // one stretch: the run goes whole
    j.WriteChangedAt(file, offset + diffs[k],
                     Bytes(now.begin() + static_cast<std::ptrdiff_t>(diffs[k]),
                           now.begin() + static_cast<std::ptrdiff_t>(diffs[e] + 1)),
                     std::move(pieces));
    ++writes;
    k = e + 1;
  }
  return writes;
}

// Every place a difference can take against the blocks the bytes are compared in
// (first, last, either side of a block's edge, in the short tail of a stretch) is
// found exactly: one changed byte, and two with the gap just met or just missed,
// in stretches a little shorter and longer than the blocks.
TEST(ChangedBytes, FindsADifferenceAtEveryPlace) {
  const std::size_t gap = 3;
  for (std::size_t length : {std::size_t{7}, std::size_t{31}, std::size_t{32}, std::size_t{33}, std::size_t{64},
                             std::size_t{95}, std::size_t{161}}) {
    Bytes was(length);
    for (std::size_t i = 0; i < length; ++i) was[i] = static_cast<std::uint8_t>(i * 13 + 1);
    test::TempDir dir;
    const fs::path file = dir.path() / "Records";
    for (std::size_t p = 0; p < length; ++p) {
      for (std::size_t apart : {std::size_t{0}, gap, gap + 1, std::size_t{33}}) {
        SCOPED_TRACE("length " + std::to_string(length) + ", place " + std::to_string(p) + ", second " +
                     std::to_string(apart) + " on");
        Bytes now = was;
        now[p] ^= 0x80;
        if (apart > 0 && p + apart < length) now[p + apart] ^= 0x01;
        Journal expected(dir.path()), whole(dir.path());
        const int writes = QueueRuleRuns(expected, file, 0, now, was, gap);
        EXPECT_EQ(QueueChangedRuns(whole, file, 0, now.data(), was.data(), length, gap), writes);
        EXPECT_EQ(whole.Serialize(), expected.Serialize());
      }
    }
  }
}

// The runs are those of the rule itself (a difference within `gap` of the run's last
// one carries it on), whether the new bytes come whole or as records: the journal
// queued holds the same writes as one built from the list of differences.
TEST(ChangedBytes, RunsFollowTheGapRuleOverWholeBytesAndOverRecords) {
  struct Case {
    const char* what;
    std::size_t length, records, gap;
    int clusters, clusterWidth;  // clusters of changed bytes, each up to this wide
  };
  const Case cases[] = {
      {"sparse single record", 4000, 1, 256, 6, 1},
      {"dense clusters", 1000, 5, 64, 12, 40},
      {"changes across record ends", 24, 9, 8, 10, 30},
      {"gap as wide as the stretch", 300, 4, 1200, 5, 3},
      {"small gap, long runs", 500, 3, 1, 8, 70},
      {"every byte changed", 64, 3, 16, -1, 0},
      {"windows and records of odd widths", 1001, 3, 333, 9, 4},
      {"lone bytes just past a block of agreeing bytes", 97, 5, 40, 14, 1},
  };
  std::mt19937 draws(20240601);
  for (const Case& c : cases) {
    for (int round = 0; round < 20; ++round) {
      SCOPED_TRACE(std::string(c.what) + ", round " + std::to_string(round));
      const std::size_t total = c.length * c.records;
      Bytes was(total), now(total);
      for (std::size_t i = 0; i < total; ++i) was[i] = now[i] = static_cast<std::uint8_t>(draws());
      if (c.clusters < 0) {
        for (auto& b : now) b = static_cast<std::uint8_t>(b ^ 0x11);
      } else {
        for (int k = 0; k < c.clusters; ++k) {
          const std::size_t at = draws() % total;
          const std::size_t width = 1 + draws() % static_cast<unsigned>(c.clusterWidth);
          for (std::size_t i = at; i < std::min(total, at + width); ++i)
            if (draws() % 3 != 0) now[i] = static_cast<std::uint8_t>(now[i] ^ (1 + draws() % 255));
        }
      }
      // The rule, from the list of differences.
      test::TempDir dir;
      const fs::path file = dir.path() / "Records";
      Journal expected(dir.path());
      const int expectedWrites = QueueRuleRuns(expected, file, 100, now, was, c.gap);
      Journal whole(dir.path());
      EXPECT_EQ(QueueChangedRuns(whole, file, 100, now.data(), was.data(), total, c.gap), expectedWrites);
      EXPECT_EQ(whole.Serialize(), expected.Serialize());
      // The same records, each in a buffer of its own.
      std::vector<Bytes> copies;
      std::vector<const std::uint8_t*> records;
      for (std::size_t r = 0; r < c.records; ++r)
        copies.emplace_back(now.begin() + static_cast<std::ptrdiff_t>(r * c.length),
                            now.begin() + static_cast<std::ptrdiff_t>((r + 1) * c.length));
      for (const auto& copy : copies) records.push_back(copy.data());
      Journal split(dir.path());
      EXPECT_EQ(QueueChangedRecords(split, file, 100, records.data(), c.length, c.records, was.data(), c.gap),
                expectedWrites);
      EXPECT_EQ(split.Serialize(), expected.Serialize());
      // Laid out first, with other writes queued meanwhile, then queued: the same
      // writes in the same order after those.
      std::vector<LaidRun> laid;
      EXPECT_EQ(LayChangedRecords(laid, 100, records.data(), c.length, c.records, was.data(), c.gap), expectedWrites);
      ASSERT_EQ(laid.size(), static_cast<std::size_t>(expectedWrites));
      for (std::size_t k = 1; k < laid.size(); ++k) EXPECT_LT(laid[k - 1].offset, laid[k].offset);
      const fs::path other = dir.path() / "Other";
      Journal later(dir.path()), before(dir.path());
      for (Journal* jj : {&later, &before}) jj->WriteAt(other, 3, Bytes{1, 2, 3});
      QueueLaidRuns(later, file, laid);
      EXPECT_TRUE(laid.empty());
      QueueChangedRecords(before, file, 100, records.data(), c.length, c.records, was.data(), c.gap);
      EXPECT_EQ(later.Serialize(), before.Serialize());
    }
  }
}

}  // namespace
}  // namespace bb
