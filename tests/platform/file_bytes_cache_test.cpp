#include "platform/files/file_bytes_cache.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

Bytes Filled(std::size_t n, std::uint8_t value) { return Bytes(n, value); }

// Writes by another hand: not through the program's record layer.
void WriteBehindTheCachesBack(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

TEST(FileBytesCache, NothingIsKeptOutsideAScopeOrUnnamed) {
  test::TempDir dir;
  const fs::path file = dir.path() / "Kept", other = dir.path() / "Other";
  WriteWholeFile(file, Filled(20, 1));
  WriteWholeFile(other, Filled(20, 2));
  EXPECT_EQ(KeptFileBytes(file), nullptr);
  {
    KeepFileBytes keep;
    keep.Keep(file);
    ASSERT_NE(KeptFileBytes(file), nullptr);
    EXPECT_EQ(*KeptFileBytes(file), Filled(20, 1));
    EXPECT_EQ(KeptFileBytes(other), nullptr);
    // The same file named another way is the same kept file; a name that differs
    // in its last part, or ends in one that is no file's name, is another.
    const std::string folder = dir.path().native();
    for (const std::string& same : {folder + "/./Kept", folder + "//Kept", folder + "/sub/../Kept"})
      EXPECT_NE(KeptFileBytes(same), nullptr) << same;
    for (const std::string& another : {folder + "/Kep", folder + "/Kept2", folder + "/kept", folder + "/Kept/..",
                                       folder + "/Kept/.", folder + "/Kept/"})
      EXPECT_EQ(KeptFileBytes(another), nullptr) << another;
    {
      KeepFileBytes inner;  // an inner scope's end keeps the outer's files
    }
    EXPECT_NE(KeptFileBytes(file), nullptr);
  }
  EXPECT_EQ(KeptFileBytes(file), nullptr);
}

// After every change the kept bytes are the disk's, and the file is read again only
// when something other than the program's own writes changed it.
// Keeps a copy of the kept bytes from what it is told of the writes alone, until it
// is told that any byte may have changed.
class MirrorWatcher final : public KeptBytesWatcher {
 public:
  void Wrote(const Bytes& bytes, const BytesWritten* writes, std::size_t count) override {
    told = &bytes;
    for (std::size_t i = 0; i < count; ++i) {
      const BytesWritten& w = writes[i];
      if (mirror.size() < w.offset + w.count) mirror.resize(w.offset + w.count, 0);
      std::copy(w.data, w.data + w.count, mirror.begin() + static_cast<std::ptrdiff_t>(w.offset));
    }
  }
  void Dropped(const Bytes& bytes) override {
    told = &bytes;
    dropped = true;
  }
  Bytes mirror;
  bool dropped = false;
  const Bytes* told = nullptr;
};

// The watcher of a kept file is told of every change: a copy kept from the writes
// it is told of matches the kept bytes unless it was told they may all have changed.
TEST(FileBytesCache, KeptBytesFollowEveryWriteAndRereadOnlyForChangesFromOutside) {
  struct Step {
    const char* what;
    std::function<void(const fs::path&)> change;
    bool readAgain;
    bool dropped;  // the watcher hears that any byte may have changed
  };
  const std::vector<Step> steps = {
      {"records read", [](const fs::path& f) {
         Bytes b;
         for (int n = 1; n <= 4; ++n) ReadRecord(f, n, 10, b);
       }, false, false},
      {"a record rewritten", [](const fs::path& f) { WriteRecord(f, 2, 10, Filled(10, 7)); }, false, false},
      {"a record past the end (a gap of zeros)", [](const fs::path& f) { WriteRecord(f, 9, 10, Filled(10, 9)); }, false, false},
      {"the whole file replaced", [](const fs::path& f) { WriteWholeFile(f, Filled(35, 4)); }, false, true},
      {"written by another hand", [](const fs::path& f) { WriteBehindTheCachesBack(f, "outside, longer than before....."); }, true, true},
      // The program's own write and another hand's next to it: the other hand's is
      // never taken for the program's.
      {"written by another hand right after a record write", [](const fs::path& f) {
         WriteRecord(f, 1, 10, Filled(10, 6));
         WriteBehindTheCachesBack(f, "outside again, a different length");
       }, true, true},
      {"written by another hand just before a record write", [](const fs::path& f) {
         WriteBehindTheCachesBack(f, "outside once more, another length!!");
         WriteRecord(f, 1, 10, Filled(10, 2));
       }, true, true},
      {"cut shorter", [](const fs::path& f) { TruncateFile(f, 12); }, true, true},
      {"deleted", [](const fs::path& f) { RemoveNoted(f); }, true, true},
      {"made again by a record write", [](const fs::path& f) { WriteRecord(f, 3, 10, Filled(10, 3)); }, false, false},
      {"renamed over", [](const fs::path& f) {
         const fs::path from = f.parent_path() / "New";
         WriteWholeFile(from, Filled(8, 8));
         RenameNoted(from, f);
       }, true, true},
  };
  test::TempDir dir;
  const fs::path file = dir.path() / "Kept";
  WriteWholeFile(file, Filled(40, 5));
  KeepFileBytes keep;
  keep.Keep(file);
  ASSERT_NE(KeptFileBytes(file), nullptr);
  MirrorWatcher watcher;
  watcher.mirror = *KeptFileBytes(file);
  WatchKeptFile(file, &watcher);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    const long long before = KeptFileReads();
    watcher.dropped = false;
    watcher.told = nullptr;
    s.change(file);
    const Bytes* kept = KeptFileBytes(file);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(*kept, ReadWholeFile(file));
    EXPECT_EQ(KeptFileReads() - before, s.readAgain ? 1 : 0);
    EXPECT_EQ(watcher.dropped, s.dropped);
    // Every step but the first (reads only) changes the file, and the watcher hears
    // of it; what it is told of is the kept copy.
    EXPECT_EQ(watcher.told != nullptr, &s != &steps.front());
    if (watcher.told) { EXPECT_EQ(watcher.told, kept); }
    if (!watcher.dropped) { EXPECT_EQ(watcher.mirror, *kept); }
    watcher.mirror = *kept;
    // A record read through the cache is the record on disk.
    Bytes viaCache, direct(10, 0);
    const std::size_t got = ReadRecord(file, 2, 10, viaCache, ShortRecord::Clear);
    const Bytes disk = ReadWholeFile(file);
    for (std::size_t i = 10; i < 20 && i < disk.size(); ++i) direct[i - 10] = disk[i];
    EXPECT_EQ(got, disk.size() >= 20 ? 10U : disk.size() > 10 ? disk.size() - 10 : 0U);
    EXPECT_EQ(viaCache, direct);
  }
}

// Writes told together (as a journal's apply tells the writes of one file) change
// the kept bytes as the same writes told one by one, in order: overlapping ones
// and one past the end among them.
TEST(FileBytesCache, WritesToldTogetherChangeTheKeptBytesAsOneByOne) {
  test::TempDir dir;
  const fs::path together = dir.path() / "Together", oneByOne = dir.path() / "OneByOne";
  WriteWholeFile(together, Filled(20, 1));
  WriteWholeFile(oneByOne, Filled(20, 1));
  KeepFileBytes keep;
  keep.Keep(together);
  keep.Keep(oneByOne);
  ASSERT_NE(KeptFileBytes(together), nullptr);
  ASSERT_NE(KeptFileBytes(oneByOne), nullptr);
  const Bytes a = Filled(6, 7), b = Filled(4, 8), c = Filled(3, 9);
  const BytesWritten writes[] = {{2, a.data(), a.size()}, {5, b.data(), b.size()}, {30, c.data(), c.size()}};
  NoteBytesWritten(together, writes, 3);
  for (const BytesWritten& w : writes) NoteBytesWritten(oneByOne, w.offset, w.data, w.count);
  Bytes expected = Filled(33, 1);
  std::fill(expected.begin() + 2, expected.begin() + 8, 7);
  std::fill(expected.begin() + 5, expected.begin() + 9, 8);
  std::fill(expected.begin() + 20, expected.begin() + 30, 0);
  std::fill(expected.begin() + 30, expected.end(), 9);
  EXPECT_EQ(*KeptFileBytesIfCurrent(together), expected);
  EXPECT_EQ(*KeptFileBytesIfCurrent(oneByOne), expected);
}

// The kept bytes are handed out without a read only while they still describe the
// disk: never before the first read, through the program's own writes, and not
// once another hand changed the file (until a use reads it again).
TEST(FileBytesCache, CurrentBytesAreOnlyThoseThatStillMatchTheDisk) {
  test::TempDir dir;
  const fs::path file = dir.path() / "Kept";
  WriteWholeFile(file, Filled(20, 1));
  EXPECT_EQ(KeptFileBytesIfCurrent(file), nullptr);  // not kept
  KeepFileBytes keep;
  keep.Keep(file);
  const long long reads = KeptFileReads();
  EXPECT_EQ(KeptFileBytesIfCurrent(file), nullptr);  // kept, not read yet
  EXPECT_EQ(KeptFileReads(), reads);
  ASSERT_NE(KeptFileBytes(file), nullptr);
  ASSERT_NE(KeptFileBytesIfCurrent(file), nullptr);
  EXPECT_EQ(*KeptFileBytesIfCurrent(file), Filled(20, 1));

  // The program's own write: still current, with the write in it.
  WriteRecord(file, 2, 10, Filled(10, 7));
  Bytes expected = Filled(20, 1);
  std::fill(expected.begin() + 10, expected.end(), 7);
  ASSERT_NE(KeptFileBytesIfCurrent(file), nullptr);
  EXPECT_EQ(*KeptFileBytesIfCurrent(file), expected);

  // Another hand's change: not current, and nothing read for it here.
  WriteBehindTheCachesBack(file, "changed from outside, longer than before");
  const long long before = KeptFileReads();
  EXPECT_EQ(KeptFileBytesIfCurrent(file), nullptr);
  EXPECT_EQ(KeptFileReads(), before);
  // A use reads the file again, and its bytes are current once more.
  ASSERT_NE(KeptFileBytes(file), nullptr);
  ASSERT_NE(KeptFileBytesIfCurrent(file), nullptr);
  const std::string text = "changed from outside, longer than before";
  EXPECT_EQ(*KeptFileBytesIfCurrent(file), Bytes(text.begin(), text.end()));
}

TEST(FileBytesCache, AMissingFileReadsAsNoBytes) {
  test::TempDir dir;
  const fs::path file = dir.path() / "Missing";
  KeepFileBytes keep;
  keep.Keep(file);
  ASSERT_NE(KeptFileBytes(file), nullptr);
  EXPECT_TRUE(KeptFileBytes(file)->empty());
  Bytes b(4, 0xEE);
  EXPECT_EQ(ReadRecord(file, 1, 4, b), 0U);
  EXPECT_EQ(b, Bytes(4, 0xEE));
  EXPECT_FALSE(FileExists(file));
}

// The number of the kept bytes' state is new after every change to them and the
// same while nothing changed them, so what is worked out from the bytes can be kept
// with it.
TEST(FileBytesCache, EveryChangeGivesTheKeptBytesANewState) {
  test::TempDir dir;
  const fs::path file = dir.path() / "Kept", other = dir.path() / "Other";
  WriteWholeFile(file, Filled(40, 1));
  WriteWholeFile(other, Filled(40, 1));
  struct Case {
    const char* change;
    std::function<void()> make;
    Bytes after;
  } cases[] = {
      {"a record written in place", [&] { WriteRecord(file, 2, 10, Filled(10, 7)); },
       [] { Bytes b(40, 1); std::fill(b.begin() + 10, b.begin() + 20, 7); return b; }()},
      {"the same bytes written again", [&] { WriteRecord(file, 2, 10, Filled(10, 7)); },
       [] { Bytes b(40, 1); std::fill(b.begin() + 10, b.begin() + 20, 7); return b; }()},
      {"the file replaced whole", [&] { WriteWholeFile(file, Filled(30, 3)); }, Filled(30, 3)},
      {"the file cut", [&] { TruncateFile(file, 20); }, Filled(20, 3)},
      {"another hand's change", [&] {
         WriteBehindTheCachesBack(file, std::string(25, 'x'));
       }, Bytes(25, static_cast<std::uint8_t>('x'))},
  };
  KeepFileBytes keep;
  keep.Keep(file);
  keep.Keep(other);
  std::uint64_t otherState = 0, state = 0;
  ASSERT_NE(KeptFileBytes(other, otherState), nullptr);
  ASSERT_NE(KeptFileBytes(file, state), nullptr);
  EXPECT_NE(state, 0u);
  EXPECT_NE(state, otherState);  // two files' states are never alike
  std::vector<std::uint64_t> seen{state, otherState};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    std::uint64_t again = 0;
    ASSERT_NE(KeptFileBytes(file, again), nullptr);
    EXPECT_EQ(again, state);  // unchanged: the same state
    c.make();
    const Bytes* now = KeptFileBytes(file, state);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(*now, c.after);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), state), 0);
    seen.push_back(state);
    std::uint64_t untouched = 0;
    KeptFileBytes(other, untouched);
    EXPECT_EQ(untouched, otherState);
  }
  // A file that is not kept has no state.
  std::uint64_t none = 7;
  EXPECT_EQ(KeptFileBytes(dir.path() / "Unkept", none), nullptr);
  EXPECT_EQ(none, 0u);
}

}  // namespace
}  // namespace bb
