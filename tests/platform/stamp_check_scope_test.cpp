#include "platform/files/file_bytes_cache.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "program/calendar_state.h"
#include "store/journal/journal.h"
#include "store/league/game_results.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

Bytes Filled(std::size_t n, std::uint8_t value) { return Bytes(n, value); }

void WriteFromOutside(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

Bytes AsBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The program's own ways of changing a file, each with whether the kept copy is read
// again afterwards (a file cut, removed or renamed over is read again on its next
// use; every other change is followed in memory).
struct OwnChange {
  const char* what;
  std::function<void(const fs::path&)> change;
  bool readAgain;
};

std::vector<OwnChange> OwnChanges() {
  return {
      {"a record rewritten", [](const fs::path& f) { WriteRecord(f, 2, 10, Filled(10, 7)); }, false},
      {"a record past the end", [](const fs::path& f) { WriteRecord(f, 7, 10, Filled(10, 9)); }, false},
      {"a journal's writes", [](const fs::path& f) {
         Journal j(f.parent_path());
         j.WriteAt(f, 3, Filled(4, 0x31));
         j.WriteAt(f, 30, Filled(5, 0x32));
         j.Commit();
       }, false},
      {"a journal's replacement", [](const fs::path& f) {
         Journal j(f.parent_path());
         j.ReplaceFile(f, Filled(26, 0x41));
         j.Commit();
       }, false},
      {"the whole file replaced", [](const fs::path& f) { WriteWholeFile(f, Filled(33, 4)); }, false},
      {"put in place new by a journal", [](const fs::path& f) {
         Journal j(f.parent_path());
         j.AddNewFile(f, Filled(21, 0x51));
         j.Commit();
       }, true},
      {"a line appended", [](const fs::path& f) { AppendLine(f, "appended"); }, true},
      {"cut shorter", [](const fs::path& f) { TruncateFile(f, 12); }, true},
      {"removed", [](const fs::path& f) { RemoveNoted(f); }, true},
      {"made again by a record write", [](const fs::path& f) { WriteRecord(f, 3, 10, Filled(10, 3)); }, false},
      {"a line appended", [](const fs::path& f) { AppendLine(f, "appended"); }, true},
      {"renamed over", [](const fs::path& f) {
         const fs::path from = f.parent_path() / "New";
         WriteWholeFile(from, Filled(8, 8));
         RenameNoted(from, f);
       }, true},
      {"a new file of a journal renamed over it", [](const fs::path& f) {
         Journal j(f.parent_path());
         j.AddNewFile(f, Filled(12, 0x55));
         j.Commit();
       }, true},
  };
}

// Within a scope the kept bytes are trusted once checked, and every change of the
// program's own keeps them the disk's bytes.
TEST(StampCheckScope, KeptBytesFollowTheProgramsOwnChanges) {
  test::TempDir dir;
  const fs::path file = dir.path() / "Kept";
  WriteWholeFile(file, Filled(40, 5));
  KeepFileBytes keep;
  keep.Keep(file);
  StampCheckScope scope;
  ASSERT_NE(KeptFileBytes(file), nullptr);
  for (const OwnChange& c : OwnChanges()) {
    SCOPED_TRACE(c.what);
    const long long before = KeptFileReads();
    c.change(file);
    const Bytes* kept = KeptFileBytes(file);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(*kept, ReadWholeFile(file));
    EXPECT_EQ(KeptFileReads() - before, c.readAgain ? 1 : 0);
    const Bytes* current = KeptFileBytesIfCurrent(file);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(*current, ReadWholeFile(file));
    Bytes record;
    ReadRecord(file, 1, 10, record, ShortRecord::Clear);
    Bytes direct = ReadWholeFile(file);
    direct.resize(10, 0);
    EXPECT_EQ(record, direct);
  }
}

// A look at a file is taken once in a scope; each of the program's changes drops it
// (by any spelling of the name), so the next look is the disk's.
TEST(StampCheckScope, LooksAreTakenOnceAndDroppedByTheProgramsChanges) {
  test::TempDir dir;
  const fs::path file = dir.path() / "Looked";
  const fs::path otherSpelling = dir.path() / "." / "Looked";
  WriteWholeFile(file, Filled(40, 5));
  StampCheckScope scope;
  for (const OwnChange& c : OwnChanges()) {
    SCOPED_TRACE(c.what);
    LookAtFile(file);
    LookAtFile(otherSpelling);
    c.change(file);
    const long long taken = FileLooksTaken();
    const FileLook look = LookAtFile(file), again = LookAtFile(file), other = LookAtFile(otherSpelling);
    // The length and the existence probe read the looks already taken.
    const std::uint64_t length = FileLength(file);
    const bool exists = FileExists(otherSpelling);
    EXPECT_EQ(FileLooksTaken() - taken, 2);  // one for each spelling
    const bool there = fs::exists(file);
    EXPECT_EQ(length, there ? fs::file_size(file) : 0U);
    EXPECT_EQ(exists, there);
    EXPECT_EQ(look.exists, there);
    EXPECT_EQ(look.regular, there);
    EXPECT_EQ(look.length, there ? fs::file_size(file) : 0U);
    EXPECT_EQ(again.exists, there);
    EXPECT_EQ(again.length, look.length);
    EXPECT_EQ(other.length, look.length);
    const FileStamp stamp = StampOfFile(file);
    EXPECT_EQ(stamp.known, there);
    EXPECT_EQ(stamp.length, look.length);
  }
  // A missing file's look is kept too, until the program makes it.
  const fs::path missing = dir.path() / "Missing";
  EXPECT_FALSE(LookAtFile(missing).exists);
  const long long taken = FileLooksTaken();
  EXPECT_FALSE(LookAtFile(missing).exists);
  EXPECT_EQ(FileLooksTaken(), taken);
  ASSERT_TRUE(CreateFileIfMissing(missing));
  EXPECT_TRUE(LookAtFile(missing).exists);
  EXPECT_TRUE(LookAtFile(missing).regular);
}

// A change by another hand made while a scope is open is seen once the scope has
// ended, by the kept bytes, the looks and the case lookups alike; outside any scope
// it is seen at once.
TEST(StampCheckScope, AChangeFromOutsideIsSeenOnceTheScopeEnds) {
  test::TempDir dir;
  const fs::path folder = dir.path() / "League";
  fs::create_directories(folder);
  const fs::path kept = folder / "Kept", looked = folder / "Looked";
  WriteWholeFile(kept, Filled(20, 1));
  WriteWholeFile(looked, Filled(20, 2));
  KeepFileBytes keep;
  keep.Keep(kept);
  {
    StampCheckScope game;
    ASSERT_NE(KeptFileBytes(kept), nullptr);
    EXPECT_EQ(LookAtFile(looked).length, 20U);
    EXPECT_FALSE(FileExists(folder / "Outside"));
    EXPECT_EQ(InFolder(folder, "OUTSIDE"), folder / "OUTSIDE");
    // Folder times may be coarse; let the clock move before the outside changes.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    WriteFromOutside(kept, "changed from outside, and longer");
    WriteFromOutside(looked, "longer from outside too");
    WriteFromOutside(folder / "Outside", "x");
    // Within the scope the first checks stand.
    EXPECT_EQ(*KeptFileBytes(kept), Filled(20, 1));
    EXPECT_EQ(LookAtFile(looked).length, 20U);
    EXPECT_EQ(FileLength(looked), 20U);
    EXPECT_FALSE(FileExists(folder / "Outside"));
    EXPECT_EQ(InFolder(folder, "OUTSIDE"), folder / "OUTSIDE");
  }
  {
    StampCheckScope nextGame;
    ASSERT_NE(KeptFileBytes(kept), nullptr);
    EXPECT_EQ(*KeptFileBytes(kept), AsBytes("changed from outside, and longer"));
    EXPECT_EQ(LookAtFile(looked).length, std::string("longer from outside too").size());
    EXPECT_EQ(FileLength(looked), std::string("longer from outside too").size());
    EXPECT_TRUE(FileExists(folder / "Outside"));
    EXPECT_EQ(InFolder(folder, "OUTSIDE"), folder / "Outside");
  }
  // Outside a scope every use looks at the disk.
  WriteFromOutside(kept, "third");
  WriteFromOutside(looked, "3");
  EXPECT_EQ(*KeptFileBytes(kept), AsBytes("third"));
  EXPECT_EQ(LookAtFile(looked).length, 1U);
  EXPECT_EQ(FileLength(looked), 1U);
}

// Within a scope a path is resolved once and the folder listed at most once; names
// the program adds, renames and removes there are followed all the same.
TEST(StampCheckScope, CaseLookupsFollowTheProgramsChangesWithinAScope) {
  test::TempDir dir;
  const fs::path folder = dir.path() / "Box";
  fs::create_directories(folder);
  StampCheckScope scope;
  EXPECT_EQ(InFolder(folder, "BOX-1"), folder / "BOX-1");
  EXPECT_EQ(ResolveCase(folder / "SUB" / "Inner"), folder / "SUB" / "Inner");
  const long long listed = FolderListings();
  WriteWholeFile(folder / "box-1", Bytes{1});
  EXPECT_EQ(InFolder(folder, "BOX-1"), folder / "box-1");
  WriteRecord(folder / "box-2", 1, 2, Bytes{1, 2});
  EXPECT_EQ(InFolder(folder, "BOX-2"), folder / "box-2");
  AppendLine(folder / "box-3", "line");
  EXPECT_EQ(InFolder(folder, "BOX-3"), folder / "box-3");
  ASSERT_TRUE(RenameNoted(folder / "box-1", folder / "Moved"));
  EXPECT_EQ(InFolder(folder, "BOX-1"), folder / "BOX-1");
  EXPECT_EQ(InFolder(folder, "MOVED"), folder / "Moved");
  ASSERT_TRUE(RemoveNoted(folder / "Moved"));
  EXPECT_EQ(InFolder(folder, "MOVED"), folder / "MOVED");
  {
    Journal j(folder);
    j.AddNewFile(folder / "Film-1", Bytes{1, 2, 3});
    j.Commit();
  }
  EXPECT_EQ(InFolder(folder, "FILM-1"), folder / "Film-1");
  EXPECT_EQ(FolderListings(), listed);
  // A folder the program makes: paths below it resolve through it (its own first
  // listing aside).
  ASSERT_TRUE(MakeFolderNoted(folder / "Sub"));
  EXPECT_EQ(ResolveCase(folder / "SUB" / "Inner"), folder / "Sub" / "Inner");
}

}  // namespace
}  // namespace bb
