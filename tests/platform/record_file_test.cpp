/*
 * Checks that typed values packed into byte buffers, and fixed-length records stored in files,
 * come back exactly as laid down. One field map drives both the encoder and the decoder, so a
 * round trip covers both, while separate byte checks pin the layout itself. The file tests each
 * work in their own temporary folder, number records from 1, and cover short, missing and replaced
 * files.
 */
#include "platform/files/record_file.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/file_bytes_cache.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Fields of mixed widths, packed without gaps by MapSample: 2 + 1 + 4 + 8 + 4 bytes put the text
// at offset 19, and its 6 bytes end the record at 25.
struct Sample {
  std::int16_t count = 0;
  std::uint8_t flag = 0;
  std::int32_t big = 0;
  double rate = 0;
  float small = 0;
  std::string name;
};

// Written once for both directions: with a ByteEncoder the fields go into the buffer, with a
// ByteDecoder they are filled from it. The offsets must therefore be changed here only, together
// with the byte checks below.
template <class IO, class S>
void MapSample(IO& io, S& s) {
  io.I16(0, s.count);
  io.U8(2, s.flag);
  io.I32(3, s.big);
  io.F64(7, s.rate);
  io.F32(15, s.small);
  io.Text(19, 6, s.name);
}

TEST(ByteCodec, TextIsCutToItsWidthAndPaddedWithBlanks) {
  struct Case {
    std::string text, stored;
  };
  const std::vector<Case> cases = {{"", "      "}, {"Abc", "Abc   "}, {"Abcdef", "Abcdef"}, {"Abcdefgh", "Abcdef"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The filler 0xAB differs from blanks and letters, so a write outside bytes 2 to 7 would show.
    Bytes buf(10, 0xAB);
    PutText(buf, 2, 6, c.text);
    EXPECT_EQ(std::string(buf.begin() + 2, buf.begin() + 8), c.stored);
    // The bytes around the field are left alone.
    EXPECT_EQ(buf[0], 0xAB);
    EXPECT_EQ(buf[1], 0xAB);
    EXPECT_EQ(buf[8], 0xAB);
    EXPECT_EQ(buf[9], 0xAB);
  }
}

TEST(ByteCodec, RoundTripKeepsUnmappedBytesAndPinsOffsets) {
  Bytes buf(30, 0xAB);  // bytes 25..29 are not mapped and must survive
  Sample in{-2, 200, 70000, 0.285, 1.5f, "Abc"};
  ByteEncoder enc(buf);
  MapSample(enc, in);
  // The low byte comes first: -2 is 0xFFFE in 16 bits, stored as FE FF.
  EXPECT_EQ(buf[0], 0xFE);
  EXPECT_EQ(buf[1], 0xFF);
  EXPECT_EQ(buf[2], 200);
  EXPECT_EQ(buf[3], 0x70);  // 70000 = 0x00011170
  EXPECT_EQ(buf[4], 0x11);
  EXPECT_EQ(buf[5], 0x01);
  EXPECT_EQ(GetText(buf, 19, 6), "Abc   ");
  for (int i = 25; i < 30; ++i) EXPECT_EQ(buf[i], 0xAB);

  Sample out;
  ByteDecoder dec(buf);
  MapSample(dec, out);
  EXPECT_EQ(out.count, -2);
  EXPECT_EQ(out.flag, 200);
  EXPECT_EQ(out.big, 70000);
  EXPECT_DOUBLE_EQ(out.rate, 0.285);
  EXPECT_FLOAT_EQ(out.small, 1.5f);
  // Decoding returns the full stored width, padding included; the caller trims.
  EXPECT_EQ(out.name, "Abc   ");
  EXPECT_EQ(Trim(out.name), "Abc");
}

TEST(ByteCodec, TrimDropsBlanksAndNulsAtTheEndsOnly) {
  using namespace std::string_literals;
  struct Case {
    std::string in, both, right;
  };
  // The s suffix keeps the NULs inside the strings; a plain literal would end at its first NUL.
  const Case cases[] = {
      {"", "", ""},
      {"   ", "", ""},
      {"\0 \0"s, "", ""},
      {"Abc", "Abc", "Abc"},
      {"  Abc  ", "Abc", "  Abc"},
      {"\0Ab c\0 "s, "Ab c", "\0Ab c"s},
      {" A  b ", "A  b", " A  b"},
      {"x\0"s, "x", "x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Trim(c.in), c.both) << '[' << c.in << ']';
    EXPECT_EQ(TrimRight(c.in), c.right) << '[' << c.in << ']';
  }
}

TEST(ByteCodec, TextIsCutAtWidthAndNestedOffsetsAdd) {
  Bytes buf(10, 0);
  ByteEncoder enc(buf);
  auto inner = enc.At(4);
  // Offset 1 inside a view that starts at 4 is byte 5 of the buffer.
  inner.Text(1, 3, "Toolong");
  EXPECT_EQ(GetText(buf, 5, 3), "Too");
  // Four bytes from offset 8 would end at 12, past the 10 bytes there are.
  EXPECT_THROW(GetI32(buf, 8), std::out_of_range);
}

TEST(RecordFile, ReadWriteByRecordNumberAndCounts) {
  test::TempDir dir;
  auto file = dir.path() / "recs";
  // A file that does not exist yet counts as zero records.
  EXPECT_EQ(RecordCount(file, 10, 0.5), 0);
  Bytes rec(10, 'x');
  // Record n starts at (n - 1) * 10, so record 3 fills bytes 20 to 29 and the file grows to 30.
  WriteRecord(file, 3, 10, rec);  // records 1 and 2 become zeros
  EXPECT_EQ(FileLength(file), 30u);
  Bytes got;
  EXPECT_EQ(ReadRecord(file, 1, 10, got), 10u);
  EXPECT_EQ(got, Bytes(10, 0));
  ReadRecord(file, 3, 10, got);
  EXPECT_EQ(got, rec);

  // Count rules: 34 bytes of 10-byte records.
  Bytes four(4, 'y');
  WriteWholeFile(file, [] {
    Bytes b(34, 1);
    return b;
  }());
  EXPECT_EQ(RecordCount(file, 10, 0.5), 3);   // 3.4 + 0.5
  // 3.4 + 0.99 = 4.39, cut to 4; the last argument decides how much of a partial record is enough
  // to count.
  EXPECT_EQ(RecordCount(file, 10, 0.99), 4);  // a partial last record counts
  EXPECT_EQ(RecordCount(file, 10, 0.0), 3);
}

TEST(RecordFile, ShortLastRecordKeepsOrClearsTheBuffer) {
  test::TempDir dir;
  auto file = dir.path() / "short";
  WriteWholeFile(file, Bytes(14, 7));  // record 2 of length 10 has only 4 bytes
  Bytes keep(10, 9);
  // The return value is the number of bytes the file really gave, here bytes 10 to 13.
  EXPECT_EQ(ReadRecord(file, 2, 10, keep, ShortRecord::KeepBuffer), 4u);
  EXPECT_EQ(keep, (Bytes{7, 7, 7, 7, 9, 9, 9, 9, 9, 9}));
  Bytes clear(10, 9);
  ReadRecord(file, 2, 10, clear, ShortRecord::Clear);
  EXPECT_EQ(clear, (Bytes{7, 7, 7, 7, 0, 0, 0, 0, 0, 0}));
  Bytes past(10, 9);
  // A missing file reads as zero bytes, and KeepBuffer leaves the old content whole.
  EXPECT_EQ(ReadRecord(dir.path() / "missing", 1, 10, past, ShortRecord::KeepBuffer), 0u);
  EXPECT_EQ(past, Bytes(10, 9));
}

// A run of records read at once is the records read one by one (each cleared past the
// end of the file), whether the file is kept in memory or read from the disk.
TEST(RecordFile, ARunOfRecordsReadsAsTheRecordsOneByOne) {
  test::TempDir dir;
  auto file = dir.path() / "run";
  Bytes content(47);
  // The values run from 1 to 47, all different and none zero, so a shifted read or a cleared byte
  // cannot pass for content.
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<std::uint8_t>(i + 1);
  WriteWholeFile(file, content);
  struct Case {
    std::int64_t first, count;
  };
  // With 47 bytes, records 1 to 4 are whole, record 5 has 7 bytes, and {5, 3} and {9, 2} run past
  // the end.
  const std::vector<Case> cases = {{1, 1}, {1, 5}, {2, 3}, {4, 2}, {5, 1}, {5, 3}, {9, 2}};
  for (bool kept : {false, true}) {
    KeepFileBytes keep;
    if (kept) keep.Keep(file);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.first) + "+" + std::to_string(c.count) + (kept ? " kept" : ""));
      Bytes expected;
      for (std::int64_t n = c.first; n < c.first + c.count; ++n) {
        Bytes one;
        ReadRecord(file, n, 10, one, ShortRecord::Clear);
        expected.insert(expected.end(), one.begin(), one.end());
      }
      EXPECT_EQ(ReadRecords(file, c.first, c.count, 10), expected);
    }
  }
  // Even without a file the result has its full size, 2 * 10 zeros.
  EXPECT_EQ(ReadRecords(dir.path() / "missing", 1, 2, 10), Bytes(20, 0));
  EXPECT_TRUE(ReadRecords(file, 1, 0, 10).empty());
}

TEST(RecordFile, WholeFileReplaceLeavesNoTemporary) {
  test::TempDir dir;
  auto file = dir.path() / "whole";
  WriteWholeFile(file, Bytes{1, 2, 3});
  WriteWholeFile(file, Bytes{4});
  EXPECT_EQ(ReadWholeFile(file), Bytes{4});
  // Only the file itself may remain in the folder after two replacements.
  int entries = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1);
}

// A link put where the temporary file of a replacement used to be named is neither
// followed nor written into: the file outside keeps its bytes, and so does the link.
TEST(RecordFile, WholeFileReplaceWritesThroughNoLinkAtItsTemporaryName) {
  test::TempDir dir;
  const auto league = dir.path() / "league";
  std::filesystem::create_directories(league);
  const auto outside = dir.path() / "outside.txt";
  WriteWholeFile(outside, Bytes{'k', 'e', 'e', 'p'});
  const auto file = league / "ZTRULES";
  std::filesystem::create_symlink(outside, league / "ZTRULES.tmp-write");
  WriteWholeFile(file, Bytes{7, 8, 9});
  EXPECT_EQ(ReadWholeFile(file), (Bytes{7, 8, 9}));
  EXPECT_EQ(ReadWholeFile(outside), (Bytes{'k', 'e', 'e', 'p'}));
  EXPECT_TRUE(std::filesystem::is_symlink(league / "ZTRULES.tmp-write"));
}

}  // namespace
}  // namespace bb
