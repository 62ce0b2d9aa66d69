/*
 * Builds archives in temporary folders, unpacks them with ExtractArchive and compares the result
 * flags, the error text and the files on disk. Ordinary archives come from CreateArchive; those it
 * would refuse are written straight through libzip by WriteRawArchive, and a few are then altered
 * byte by byte. The rule behind most failure tests is all or nothing: an archive that is refused
 * or breaks midway leaves the target as it was. For that reason many tests put an old file in the
 * target or a good entry ahead of the bad one, so that an early write would be noticed.
 */
#include "platform/files/zip_archive.h"

#include <zip.h>

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

// An aggregate, so the tests can list a name and its content in braces and leave link out.
struct RawEntry {
  std::string name;
  std::string content;
  bool link = false;  // stored as a Unix symbolic link whose target is the content
};

// Writes an archive exactly as given, bypassing the checks of CreateArchive, the
// way an archive from outside may arrive.
void WriteRawArchive(const fs::path& file, const std::vector<RawEntry>& entries) {
  // The ASSERT macros return from this helper only, so after a failure here the calling test still
  // runs on, though it is marked failed.
  int code = 0;
  zip_t* z = zip_open(file.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(z, nullptr);
  for (const auto& e : entries) {
    // The last argument 0 leaves the buffer with the caller, and libzip reads it only in
    // zip_close. The entries must therefore stay alive and unchanged until then.
    zip_source_t* s = zip_source_buffer(z, e.content.data(), e.content.size(), 0);
    zip_int64_t index = zip_file_add(z, e.name.c_str(), s, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0) << e.name;
    if (e.link) {
      // On Unix the upper 16 bits of the external attributes hold the file mode: 0120000 marks a
      // symbolic link and 0777 its permissions.
      zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, 0120777u << 16);
    }
  }
  ASSERT_EQ(zip_close(z), 0);
}

std::string Read(const fs::path& file) {
  Bytes b = ReadWholeFile(file);
  return std::string(b.begin(), b.end());
}

// Folders are walked but not counted. The folder itself must exist, since the iterator throws
// otherwise; a count of 0 therefore also shows that the folder is there.
int CountFiles(const fs::path& folder) {
  int n = 0;
  for (auto& e : fs::recursive_directory_iterator(folder)) n += e.is_regular_file() ? 1 : 0;
  return n;
}

// Backslashes separate parts just as slashes do, so both spellings of a climbing path are refused.
// A colon is refused as a drive prefix and also in a later part, as in "a/b:stream". A lone "./"
// is refused although "./" in front of a real name is accepted.
TEST(ZipArchive, EntryNamesMustStayBelowTheirFolder) {
  struct Case {
    const char* name;
    bool safe;
  } cases[] = {
      {"park.jpg", true},          {"Parks/Camden.jpg", true},   {"Parks\\Camden.jpg", true},
      {"./a/./b.wav", true},       {"folder/", true},            {"", false},
      {"/etc/passwd", false},      {"\\Windows\\x.dll", false},  {"C:\\x.jpg", false},
      {"c:x.jpg", false},          {"../x.jpg", false},          {"a/../../x.jpg", false},
      {"a\\..\\x.jpg", false},     {"a/b:stream", false},        {"./", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsSafeEntryName(c.name), c.safe) << c.name;
}

TEST(ZipArchive, CreatedArchivesUnpackBelowTheTargetWithTheirFolders) {
  test::TempDir dir;
  WriteWholeFile(dir.path() / "one.txt", Bytes{'1'});
  WriteWholeFile(dir.path() / "two.bin", Bytes(70000, 7));
  fs::path archive = dir.path() / "pack.zip";
  ZipResult made = CreateArchive(archive, {{dir.path() / "one.txt", "one.txt"}, {dir.path() / "two.bin", "Deep/Er/two.bin"}});
  ASSERT_TRUE(made.ok) << made.error;
  // The listing keeps the order in which the entries were added and the stored spelling of their
  // folders.
  EXPECT_EQ(ListArchive(archive), (std::vector<std::string>{"one.txt", "Deep/Er/two.bin"}));

  fs::path target = dir.path() / "out";
  // An existing folder of another letter case is used, not doubled; an existing file is replaced.
  fs::create_directories(target / "deep");
  WriteWholeFile(target / "ONE.TXT", Bytes{'o', 'l', 'd'});
  ZipResult r = ExtractArchive(archive, target);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.filesWritten, 2);
  EXPECT_EQ(Read(target / "ONE.TXT"), "1");
  // On a file system that tells cases apart this shows that "Deep" went into the existing "deep".
  // "Er" had no counterpart on disk, so it keeps the archive's spelling.
  EXPECT_FALSE(fs::exists(target / "Deep"));
  EXPECT_EQ(ReadWholeFile(target / "deep" / "Er" / "two.bin"), Bytes(70000, 7));
  EXPECT_EQ(CountFiles(target), 2);
}

TEST(ZipArchive, HostileEntriesAreRefusedAndNothingIsWritten) {
  test::TempDir dir;
  fs::path target = dir.path() / "media" / "target";
  fs::create_directories(target);
  // Each archive starts with a harmless entry, so unpacking in order without checking every name
  // first would leave good.txt behind.
  const std::vector<std::vector<RawEntry>> hostile = {
      {{"good.txt", "g"}, {"../escape.txt", "x"}},
      {{"good.txt", "g"}, {"sub/../../escape.txt", "x"}},
      {{"good.txt", "g"}, {"/tmp/escape.txt", "x"}},
      {{"good.txt", "g"}, {"..\\escape.txt", "x"}},
      {{"good.txt", "g"}, {"C:/escape.txt", "x"}},
      {{"good.txt", "g"}, {"link", "../../outside", true}},
  };
  for (std::size_t k = 0; k < hostile.size(); ++k) {
    fs::path archive = dir.path() / ("bad" + std::to_string(k) + ".zip");
    WriteRawArchive(archive, hostile[k]);
    ZipResult r = ExtractArchive(archive, target);
    EXPECT_FALSE(r.ok) << k;
    ASSERT_EQ(r.refused.size(), 1u) << k;
    // The refused name is reported as it is stored in the archive, with its dots and backslashes.
    EXPECT_EQ(r.refused[0], hostile[k][1].name);
    EXPECT_FALSE(r.error.empty());
    // The count starts one folder above the target, so it also catches a file that climbed out by
    // a single "..".
    EXPECT_EQ(CountFiles(dir.path() / "media"), 0) << k;
    EXPECT_FALSE(fs::exists(dir.path() / "escape.txt"));
    EXPECT_FALSE(fs::exists(dir.path() / "media" / "escape.txt"));
  }
}

TEST(ZipArchive, ALinkInsideTheTargetIsNotWrittenThrough) {
  test::TempDir dir;
  fs::path target = dir.path() / "target";
  fs::path outside = dir.path() / "outside";
  fs::create_directories(target);
  fs::create_directories(outside);
  // The entry's own name is harmless here; what leads outside is a folder link already on disk, so
  // checking names alone would not catch it.
  fs::create_directory_symlink(outside, target / "sub");
  fs::path archive = dir.path() / "a.zip";
  WriteRawArchive(archive, {{"sub/x.txt", "x"}});
  ZipResult r = ExtractArchive(archive, target);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("link"), std::string::npos);
  EXPECT_FALSE(fs::exists(outside / "x.txt"));
}

TEST(ZipArchive, MissingAndDamagedArchivesFailWithAReason) {
  test::TempDir dir;
  fs::path target = dir.path() / "t";
  ZipResult missing = ExtractArchive(dir.path() / "none.zip", target);
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.error.find("does not exist"), std::string::npos);

  WriteWholeFile(dir.path() / "junk.zip", Bytes(300, 'j'));
  ZipResult junk = ExtractArchive(dir.path() / "junk.zip", target);
  EXPECT_FALSE(junk.ok);
  EXPECT_FALSE(junk.error.empty());

  // A stored entry whose data no longer matches its checksum.
  fs::path archive = dir.path() / "crc.zip";
  std::string content(4000, 'a');
  int code = 0;
  zip_t* z = zip_open(archive.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  zip_int64_t i = zip_file_add(z, "a.txt", zip_source_buffer(z, content.data(), content.size(), 0), 0);
  // Storing without compression leaves the content readable in the file, so a changed byte spoils
  // the checksum and not the packed stream.
  zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
  ASSERT_EQ(zip_close(z), 0);
  Bytes bytes = ReadWholeFile(archive);
  // A local header takes 30 bytes and the name 5, so the 4000 bytes of data begin well before
  // offset 100.
  bytes[100] = 'b';  // inside the stored data
  WriteWholeFile(archive, bytes);
  ZipResult damaged = ExtractArchive(archive, target);
  EXPECT_FALSE(damaged.ok);
  EXPECT_EQ(CountFiles(target), 0);
}

// Little-endian 32-bit value at `at`.
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) b[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(v >> (8 * k));
}

// Every local and central header of the archive declares `size` unpacked bytes.
void DeclareUnpackedSize(const fs::path& archive, std::uint32_t size) {
  Bytes b = ReadWholeFile(archive);
  // Tries every offset instead of following the archive's structure, so the packed data must not
  // happen to contain a header signature. The 46 bytes are the fixed part of a central header,
  // which keeps both writes below inside the buffer.
  for (std::size_t at = 0; at + 46 <= b.size(); ++at) {
    if (b[at] != 'P' || b[at + 1] != 'K') continue;
    // A local header begins with P, K, 3, 4 and holds the unpacked size at offset 22; a central
    // one begins with P, K, 1, 2 and holds it at 24. Both are changed so that they agree with each
    // other.
    if (b[at + 2] == 3 && b[at + 3] == 4) Put32(b, at + 22, size);
    if (b[at + 2] == 1 && b[at + 3] == 2) Put32(b, at + 24, size);
  }
  WriteWholeFile(archive, b);
}

TEST(ZipArchive, APackagePastItsLimitsIsRefusedWholeBeforeAnythingIsWritten) {
  test::TempDir dir;
  fs::path target = dir.path() / "target";
  fs::create_directories(target);
  WriteWholeFile(target / "old.jpg", Bytes{'o', 'l', 'd'});
  // The byte limits are 1 MiB and the last number allows four entries. The second case has exactly
  // four, so only its summed size can refuse it; the third has five tiny ones.
  const ZipLimits limits{1 << 20, 1 << 20, 4};
  struct Case {
    const char* what;
    std::vector<RawEntry> entries;
  };
  const std::string mebibyte(1 << 20, 0);
  // Three of these make 1200 KiB, past the 1024 KiB limit, while two make 800 KiB and fit, as the
  // last part of the test needs.
  const std::string third(400 << 10, 0);
  const std::vector<Case> cases = {
      {"one file too big", {{"old.jpg", "new"}, {"bomb.bin", mebibyte + "x"}}},
      {"too much together", {{"old.jpg", "new"}, {"a.bin", third}, {"b.bin", third}, {"c.bin", third}}},
      {"too many entries", {{"old.jpg", "new"}, {"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}},
  };
  for (const Case& c : cases) {
    fs::path archive = dir.path() / "bomb.zip";
    WriteRawArchive(archive, c.entries);
    ASSERT_LT(FileLength(archive), 20000u) << c.what;  // small archives, large unpacked
    ZipResult r = ExtractArchive(archive, target, limits);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_FALSE(r.error.empty()) << c.what;
    EXPECT_EQ(r.filesWritten, 0) << c.what;
    // Only old.jpg may be there, and the next check shows that it still has its old bytes.
    EXPECT_EQ(CountFiles(target), 1) << c.what;
    EXPECT_EQ(Read(target / "old.jpg"), "old") << c.what;
  }
  // Within the limits the same kind of archive unpacks.
  fs::path fits = dir.path() / "fits.zip";
  WriteRawArchive(fits, {{"old.jpg", "new"}, {"a.bin", third}, {"b.bin", third}});
  ZipResult r = ExtractArchive(fits, target, limits);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(Read(target / "old.jpg"), "new");
}

TEST(ZipArchive, AnEntryLongerThanItDeclaresStopsAndNothingIsPlaced) {
  test::TempDir dir;
  fs::path target = dir.path() / "target";
  fs::create_directories(target);
  WriteWholeFile(target / "first.txt", Bytes{'o', 'l', 'd'});
  fs::path archive = dir.path() / "liar.zip";
  // Both entries claim 3 bytes; the second one's data is much longer.
  WriteRawArchive(archive, {{"first.txt", "new"}, {"Sub/second.bin", std::string(300000, 'z')}});
  DeclareUnpackedSize(archive, 3);
  // The declared sizes add up to 6 bytes, far below these limits, so the excess can only be
  // noticed while the data is being unpacked.
  ZipResult r = ExtractArchive(archive, target, ZipLimits{1000, 1000, 10});
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
  // The first entry is sound and comes first, yet it must not replace the old file, because
  // nothing is placed until every entry has unpacked.
  EXPECT_EQ(Read(target / "first.txt"), "old");
  EXPECT_EQ(CountFiles(target), 1);
  EXPECT_FALSE(fs::exists(target / "Sub"));
}

TEST(ZipArchive, ADamagedLaterEntryLeavesTheEarlierFilesAsTheyWere) {
  test::TempDir dir;
  fs::path target = dir.path() / "target";
  fs::create_directories(target);
  WriteWholeFile(target / "a.txt", Bytes{'o', 'l', 'd'});
  fs::path archive = dir.path() / "half.zip";
  // Both strings have to outlive zip_close, since the sources only point at them.
  std::string a = "new", b(4000, 'b');
  int code = 0;
  zip_t* z = zip_open(archive.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(z, nullptr);
  zip_file_add(z, "a.txt", zip_source_buffer(z, a.data(), a.size(), 0), 0);
  zip_int64_t i = zip_file_add(z, "b.txt", zip_source_buffer(z, b.data(), b.size(), 0), 0);
  zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
  ASSERT_EQ(zip_close(z), 0);
  Bytes bytes = ReadWholeFile(archive);
  // The central directory for two such short names is far smaller than 1000 bytes, and the stored
  // data is 4000 long, so this offset falls within it. Flipping the lowest bit turns a 'b' into a
  // 'c'.
  bytes[bytes.size() - 1000] ^= 1;  // inside b.txt's stored data, before the central directory
  WriteWholeFile(archive, bytes);
  ZipResult r = ExtractArchive(archive, target);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(Read(target / "a.txt"), "old");
  EXPECT_EQ(CountFiles(target), 1);
}

TEST(ZipArchive, UnpackingManyFilesListsTheFolderOnce) {
  test::TempDir dir;
  std::vector<RawEntry> entries;
  for (int k = 0; k < 400; ++k) entries.push_back({"Photos/p" + std::to_string(k) + ".jpg", "x"});
  fs::path archive = dir.path() / "many.zip";
  WriteRawArchive(archive, entries);
  // The counter keeps running across calls, so only the difference belongs to this unpacking. A
  // listing for each file would add about 400.
  long long listed = FolderListings();
  ZipResult r = ExtractArchive(archive, dir.path() / "target");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.filesWritten, 400);
  // Each folder the unpacking looks into is listed at most once, however many files arrive.
  EXPECT_LE(FolderListings() - listed, 3);
}

TEST(ZipArchive, CreatingRefusesUnsafeNamesAndMissingFiles) {
  test::TempDir dir;
  WriteWholeFile(dir.path() / "x.txt", Bytes{'x'});
  ZipResult unsafe = CreateArchive(dir.path() / "a.zip", {{dir.path() / "x.txt", "../x.txt"}});
  EXPECT_FALSE(unsafe.ok);
  EXPECT_EQ(unsafe.refused, std::vector<std::string>{"../x.txt"});
  ZipResult missing = CreateArchive(dir.path() / "a.zip", {{dir.path() / "gone.txt", "gone.txt"}});
  EXPECT_FALSE(missing.ok);
  // Neither of the two failed calls may leave an archive behind, not even an empty one.
  EXPECT_FALSE(fs::exists(dir.path() / "a.zip"));
  // An archive of nothing is still a readable archive.
  ASSERT_TRUE(CreateArchive(dir.path() / "empty.zip", {}).ok);
  std::string error;
  // A failed listing is empty too, so the error text is what tells an empty archive from an
  // unreadable one.
  EXPECT_TRUE(ListArchive(dir.path() / "empty.zip", &error).empty());
  EXPECT_TRUE(error.empty()) << error;
  EXPECT_TRUE(ExtractArchive(dir.path() / "empty.zip", dir.path() / "e").ok);
}


TEST(ZipArchive, BareNamesDropTheArchivesFoldersAndReplaceFilesOfAnyCase) {
  test::TempDir dir;
  fs::path target = dir.path() / "target";
  fs::create_directories(target);
  WriteWholeFile(target / "teamdata", Bytes{'o', 'l', 'd'});
  fs::path archive = dir.path() / "season.zip";
  // The folder entry yields no file, so three files are expected from four entries.
  WriteRawArchive(archive, {{"ZT1884/", ""}, {"ZT1884/Teamdata", "teams"}, {"ZT1884/Deep/ZTPLAYER", "players"},
                            {"ZTRULES", "rules"}});
  ExtractOptions bare;
  bare.bareNames = true;
  ZipResult r = ExtractArchive(archive, target, {}, bare);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.filesWritten, 3);
  // The file there in another letter case is replaced, not joined by a second one.
  EXPECT_EQ(Read(target / "teamdata"), "teams");
  EXPECT_EQ(Read(target / "ZTPLAYER"), "players");
  EXPECT_EQ(Read(target / "ZTRULES"), "rules");
  EXPECT_EQ(CountFiles(target), 3);
  EXPECT_FALSE(fs::exists(target / "ZT1884"));
}

TEST(ZipArchive, BareNamesThatWouldMeetOnOneFileRefuseTheArchive) {
  const std::vector<std::vector<RawEntry>> archives = {
      {{"a/Teamdata", "1"}, {"b/Teamdata", "2"}},  // one name in two folders
      {{"Teamdata", "1"}, {"TEAMDATA", "2"}},      // names differing only in case
  };
  // A fresh folder for each round keeps the files unpacked at the end of the first from counting
  // in the second.
  for (const auto& entries : archives) {
    test::TempDir dir;
    fs::path target = dir.path() / "target";
    fs::create_directories(target);
    WriteWholeFile(target / "keep.txt", Bytes{'k'});
    fs::path archive = dir.path() / "two.zip";
    WriteRawArchive(archive, entries);
    ExtractOptions bare;
    bare.bareNames = true;
    ZipResult r = ExtractArchive(archive, target, {}, bare);
    EXPECT_FALSE(r.ok) << entries[1].name;
    EXPECT_NE(r.error.find("two entries"), std::string::npos) << r.error;
    EXPECT_EQ(CountFiles(target), 1);
    // Kept in their folders they are two files, as before.
    if (entries[0].name.find('/') != std::string::npos) {
      // The second pair has no folders to keep its names apart, so it is not tried here.
      EXPECT_TRUE(ExtractArchive(archive, target).ok);
    }
  }
}

TEST(ZipArchive, NamedEntriesAreMatchedWithoutRegardToCase) {
  test::TempDir dir;
  fs::path archive = dir.path() / "season.zip";
  WriteRawArchive(archive, {{"Teamdata", "teams"}, {"Sub/ztplayer", "players"}, {"Other.txt", "other"},
                            {"Big.bin", std::string(5000, 'b')}});
  fs::path target = dir.path() / "target";
  ExtractOptions some;
  some.bareNames = true;
  // The names are compared with the last part of each entry's path, so "ZTPlayer" finds
  // "Sub/ztplayer". "Missing" matches nothing and is no failure. Files keep the archive's
  // spelling, not the one asked for.
  some.only = {"TEAMDATA", "ZTPlayer", "Missing"};
  // The entry left out does not count against the limits either.
  ZipResult r = ExtractArchive(archive, target, ZipLimits{1000, 1000, 10}, some);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.filesWritten, 2);
  EXPECT_EQ(Read(target / "Teamdata"), "teams");
  EXPECT_EQ(Read(target / "ztplayer"), "players");
  EXPECT_EQ(CountFiles(target), 2);
}

TEST(ZipArchive, ASelfExtractingPackageIsReadWhereItsArchiveStarts) {
  test::TempDir dir;
  fs::path plain = dir.path() / "plain.zip";
  // Two entries matter here: the second one's recorded offset is not zero, so it is found only if
  // the length of the program in front, 70000 bytes, is added to it.
  WriteRawArchive(plain, {{"Teamdata", "teams"}, {"ZTPLAYER", std::string(3000, 'p')}});
  const Bytes archive = ReadWholeFile(plain);
  // A program in front of the archive, its offsets left counted from the archive's start.
  Bytes package(70000, 0x90);
  package[0] = 'M';
  package[1] = 'Z';
  package.insert(package.end(), archive.begin(), archive.end());
  fs::path exe = dir.path() / "ZT1884.exe";
  WriteWholeFile(exe, package);
  EXPECT_EQ(ListArchive(exe), (std::vector<std::string>{"Teamdata", "ZTPLAYER"}));
  ZipResult r = ExtractArchive(exe, dir.path() / "target");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(Read(dir.path() / "target" / "Teamdata"), "teams");
  EXPECT_EQ(Read(dir.path() / "target" / "ZTPLAYER"), std::string(3000, 'p'));
  // A program with no archive behind it is no package.
  fs::path stub = dir.path() / "stub.exe";
  // Exactly the bytes put in front of the archive, so it still begins like a program but has no
  // archive directory at its end.
  WriteWholeFile(stub, Bytes(package.begin(), package.begin() + 70000));
  std::string error;
  EXPECT_TRUE(ListArchive(stub, &error).empty());
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(ExtractArchive(stub, dir.path() / "none").ok);
}

// Links put at the names of the unfinished files an unpacking writes first are
// left alone: the entries arrive in their places and the files outside keep their bytes.
TEST(ZipArchive, ALinkAtAPartFilesNameIsNotWrittenThrough) {
  test::TempDir dir;
  fs::path target = dir.path() / "target";
  fs::create_directories(target);
  fs::path outside = dir.path() / "outside.txt";
  WriteWholeFile(outside, Bytes{'k', 'e', 'e', 'p'});
  // The number at the end follows the entry's position in the archive: 0 for a.txt and 1 for
  // b.txt.
  fs::create_symlink(outside, target / "a.txt.unzip-part0");
  fs::create_symlink(outside, target / "b.txt.unzip-part1");
  fs::path archive = dir.path() / "a.zip";
  WriteRawArchive(archive, {{"a.txt", "first"}, {"b.txt", "second"}});
  ZipResult r = ExtractArchive(archive, target);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(Read(target / "a.txt"), "first");
  EXPECT_EQ(Read(target / "b.txt"), "second");
  // Writing through either link would have replaced these bytes with an entry's content.
  EXPECT_EQ(Read(outside), "keep");
  EXPECT_TRUE(fs::is_symlink(target / "a.txt.unzip-part0"));
}

// An archive that packs tighter than any league file or picture does (zeros by the
// tens of mebibytes) is refused before anything is written, whether one entry or the whole
// archive passes the bound; the same bytes in a loose archive unpack.
TEST(ZipArchive, AnArchivePackedPastTheRatioBoundIsRefused) {
  test::TempDir dir;
  fs::path target = dir.path() / "target";
  fs::create_directories(target);
  const std::string zeros(24 << 20, 0);
  // Each below the floor the ratio is counted from, together far past it.
  const std::string eightMebibytes(8 << 20, 0);
  std::vector<RawEntry> many;
  // Six parts of 8 MiB come to 48 MiB, though no single one is large enough to be refused by
  // itself.
  for (int k = 0; k < 6; ++k) many.push_back({"part" + std::to_string(k) + ".bin", eightMebibytes});
  struct Case {
    const char* what;
    std::vector<RawEntry> entries;
  } cases[] = {{"one entry", {{"a.txt", "a"}, {"bomb.bin", zeros}}}, {"the whole archive", many}};
  for (const Case& c : cases) {
    fs::path archive = dir.path() / "bomb.zip";
    WriteRawArchive(archive, c.entries);
    // No limits are passed, so the default ones apply.
    ZipResult r = ExtractArchive(archive, target);
    EXPECT_FALSE(r.ok) << c.what;
    // The number in the message shows that the packing ratio was the reason, and not some other
    // refusal.
    EXPECT_NE(r.error.find("200"), std::string::npos) << c.what << ": " << r.error;
    EXPECT_EQ(CountFiles(target), 0) << c.what;
  }
  // Bytes without a visible pattern hardly shrink when packed, so the ratio stays near one.
  std::string varied(2 << 20, 0);
  std::uint32_t x = 1;
  for (char& ch : varied) {
    // Unsigned arithmetic wraps at 32 bits by definition, and the fixed start value gives the same
    // bytes on every run. The top byte is taken because the low bits of such a generator repeat
    // quickly; the first round gives 1103527590, whose top byte is 65.
    x = x * 1103515245u + 12345u;
    ch = static_cast<char>(x >> 24);
  }
  fs::path loose = dir.path() / "loose.zip";
  WriteRawArchive(loose, {{"photo.jpg", varied}});
  ZipResult r = ExtractArchive(loose, target);
  EXPECT_TRUE(r.ok) << r.error;
}

}  // namespace
}  // namespace bb
