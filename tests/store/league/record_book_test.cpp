/*
 * Checks that the record book keeps its byte layout, gives each half of a category its own record
 * number, and loads and saves as a whole table. LoadRecordBook and SaveRecordBook work on the
 * table held in the program's rules, and RecordsFolder beside it decides which book they touch;
 * when it is empty, a load turns to the active league's folder. The tests therefore set the folder
 * first, change the table or the file, call load or save, and then look at the other side.
 */
#include "store/league/record_book.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "program/program.h"
#include "platform/files/record_file.h"
#include "store/layout_check.h"
#include "program/rules_state.h"
#include "store/journal/journal.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

// The home folder named the long way round (HOME=/x/../y, "/x" a link elsewhere):
// the data root is settled to one plain path when the drive is mapped, so a league's
// commit may carry the all-time book (a journal reaches no file by a path with ".."),
// and the book lies where the kernel finds "/x/../y".
TEST(RecordBook, AHomeFolderNamedWithDotDotStillTakesTheAllTimeBook) {
  test::TempDir dir;
  fs::create_directories(dir.path() / "real" / "deep");
  fs::create_directories(dir.path() / "real" / "y");
  fs::create_symlink(dir.path() / "real" / "deep", dir.path() / "x");
  const char* was = std::getenv("HOME");
  // The text is copied before setenv runs, because setenv may invalidate the pointer that getenv
  // returned. The optional keeps an unset HOME apart from an empty one, so it can be put back
  // exactly.
  const std::optional<std::string> home = was ? std::optional<std::string>(was) : std::nullopt;
  ::setenv("HOME", (dir.path() / "x" / ".." / "y").c_str(), 1);
  Program p;
  if (home) ::setenv("HOME", home->c_str(), 1); else ::unsetenv("HOME");
  // The kernel follows the link before it applies "..", so x/../y is real/deep/../y, which is
  // real/y. Shortening the text alone would give y directly under the temporary folder, which does
  // not exist.
  const fs::path y = fs::canonical(dir.path() / "real" / "y");
  EXPECT_EQ(p.paths.DriveFolder("C:"), y);
  fs::create_directories(AllTimeRecordsFolder(p));
  const OutsideFile book = AllTimeBookOutsideFile(p);
  EXPECT_EQ(book.file.lexically_normal(), book.file);
  EXPECT_EQ(book.file.parent_path().parent_path().parent_path(), y);

  const fs::path league = dir.path() / "league";
  fs::create_directories(league);
  Journal j(league);
  // The book lies outside the journal's league folder, so it is admitted by its path before
  // anything is written to it.
  ASSERT_NO_THROW(j.AllowOutsideFile(book));
  j.WriteAt(book.file, 0, Bytes{1, 2, 3});
  j.WriteAt(league / "ZTGAMES.DAT", 0, Bytes{4});
  j.Commit();
  EXPECT_EQ(ReadWholeFile(dir.path() / "real" / "y" / "quorvant-data" / "baseball" / book.file.filename()),
            (Bytes{1, 2, 3}));
}

TEST(RecordBook, LayoutRoundTripAndOffsets) {
  // The fields fill the front of the record without gaps: five 2-byte values from 0, five 20-byte
  // holders from 10, five 3-byte teams from 110, five opponents from 125 and five 12-byte dates
  // from 140, ending at 200. The bytes after that belong to no field, yet the round trip below
  // requires them to survive.
  EXPECT_EQ(test::UnmappedOffsets(RecordBookRecordFieldSpans(), kRecordBookRecordLength),
            test::Offsets({{200, 299}}));
  Bytes original = test::ArbitraryBytes(kRecordBookRecordLength, 21);
  EXPECT_EQ(EncodeRecordBookRecord(DecodeRecordBookRecord(original)), original);

  RecordBookRecord r;
  r.RecordValues[4] = 9999 - 185;  // an earned-run average of 1.85
  r.RecordHolders[1] = "Gibson";
  r.RecordTeams[4] = "STL";
  r.RecordOpponents[0] = "CHC";
  r.RecordDates[4] = "1968";
  Bytes b = EncodeRecordBookRecord(r);
  EXPECT_EQ(GetI16(b, 8), 9999 - 185);
  EXPECT_EQ(GetText(b, 30, 6), "Gibson");
  EXPECT_EQ(GetText(b, 122, 3), "STL");
  EXPECT_EQ(GetText(b, 125, 3), "CHC");
  EXPECT_EQ(GetText(b, 188, 12), "1968        ");
  EXPECT_EQ(GetText(b, 10, 20), std::string(20, ' '));  // unset texts are blank
}

TEST(RecordBook, RecordNumbersPairTheHalvesOfACategory) {
  // The number is (category - 1) * 2 + half, with the season half 1 and the single-game half 2:
  // category 600 gives 1199 and 1200.
  EXPECT_EQ(RecordBookRecordNumber(1, kSingleGameHalf), 2);
  EXPECT_EQ(RecordBookRecordNumber(600, kSeasonHalf), 1199);
  EXPECT_EQ(RecordBookRecordNumber(600, kSingleGameHalf), 1200);
  RecordBookTable table;
  // At takes the half first and the category second, the reverse of RecordBookRecordNumber, so 3
  // is a bad half and 601 a bad category.
  EXPECT_THROW(table.At(3, 1), std::out_of_range);
  EXPECT_THROW(table.At(1, 601), std::out_of_range);
}

TEST(RecordBook, MissingBookLoadsEmptyAndSavesWhole) {
  test::TestProgram t;
  t.p().rules->RecordBookTable.At(1, 5).RecordValues[0] = 42;  // left from an earlier book
  LoadRecordBook(t.p());
  auto file = t.p().LeagueFile(kRecordBookFileName);
  // Loading a missing book creates it with no bytes and still clears the table, so values of an
  // earlier book cannot leak into this one.
  EXPECT_TRUE(FileExists(file));
  EXPECT_EQ(FileLength(file), 0u);
  EXPECT_EQ(t.p().rules->RecordBookTable.At(1, 5).RecordValues[0], 0);
  EXPECT_TRUE(t.p().rules->RecordsFolder == t.p().folders.ActiveLeagueFolder);

  t.p().rules->RecordBookTable.At(kSingleGameHalf, 1).RecordValues[0] = 6;
  t.p().rules->RecordBookTable.At(kSeasonHalf, 600).RecordHolders[0] = "Boston";
  SaveRecordBook(t.p());
  EXPECT_EQ(FileLength(file), 1200 * kRecordBookRecordLength);
  Bytes rec;
  ReadRecord(file, 2, kRecordBookRecordLength, rec);
  EXPECT_EQ(GetI16(rec, 0), 6);
  ReadRecord(file, 1199, kRecordBookRecordLength, rec);
  EXPECT_EQ(GetText(rec, 10, 6), "Boston");
}

TEST(RecordBook, LoadingAnotherBookReplacesTheWholeTable) {
  test::TestProgram t;
  auto& rules = *t.p().rules;
  rules.RecordsFolder = AllTimeRecordsFolder(t.p());
  rules.RecordBookTable.At(1, 10).RecordValues[0] = 73;
  rules.RecordBookTable.At(1, 10).RecordHolders[0] = "Slugger";
  rules.RecordBookTable.At(2, 600).RecordValues[0] = 5;
  SaveRecordBook(t.p());

  // The league's own book is shorter: only its first 20 records exist.
  auto league = t.p().LeagueFile(kRecordBookFileName);
  RecordBookRecord mark;
  mark.RecordValues[0] = 11;
  WriteRecord(league, 20, kRecordBookRecordLength, EncodeRecordBookRecord(mark));

  // With the folder emptied, the load picks the league's book instead of the all-time one.
  rules.RecordsFolder.clear();
  LoadRecordBook(t.p());
  EXPECT_EQ(rules.RecordBookTable.At(2, 10).RecordValues[0], 11);  // record 20
  // Record 19 lies inside the short file but was never filled, and record 1200 lies past its end.
  // Both must still wipe the 73 and the 5 left from the all-time book.
  EXPECT_EQ(rules.RecordBookTable.At(1, 10).RecordValues[0], 0);
  EXPECT_EQ(Trim(rules.RecordBookTable.At(1, 10).RecordHolders[0]), "");
  EXPECT_EQ(rules.RecordBookTable.At(2, 600).RecordValues[0], 0);

  rules.RecordsFolder = AllTimeRecordsFolder(t.p());
  LoadRecordBook(t.p());
  EXPECT_EQ(rules.RecordBookTable.At(1, 10).RecordValues[0], 73);
  EXPECT_EQ(rules.RecordBookTable.At(2, 600).RecordValues[0], 5);
}

}  // namespace
}  // namespace bb
