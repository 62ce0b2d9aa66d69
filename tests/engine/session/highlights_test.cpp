/*
 * Saves highlights from a game fixture, then reads the file back and decodes it to check where
 * each record lands and what it holds. NoteHighlightSituation captures the inning, bases, outs and
 * score, and a later SaveGameHighlights writes them with the play's lines, so the note has to come
 * before the play changes the state. A save goes straight to the file unless a journal for the
 * same league folder is set, in which case it waits for that journal's commit. The save also
 * leaves HighlightMarked at "N", while the menu's save refuses a play it has already saved.
 */
#include "engine/session/scoring/highlights.h"

#include <gtest/gtest.h>

#include "engine/game_fixture.h"
#include "engine/session/date_journal.h"
#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"
#include "store/journal/journal.h"

namespace bb {
namespace {

using test::GameFixture;

// Thirty lines of 50 characters fill bytes 0 to 1499, so Lines[29] starts at 29 * 50 = 1450.
// One-byte numbers and the ten-character bases text follow from byte 1500. A moved field would
// make existing highlight files decode wrongly.
TEST(HighlightRecord, FieldsSitAtTheirOffsets) {
  HighlightRecord h;
  h.Lines[0] = "Dalton lines a single";
  h.Lines[29] = "the crowd goes home happy";
  h.Inning = 9;
  h.Runs = {3, 4};
  h.Bases = "1st & 3rd";
  h.Outs = 2;
  h.Teams = {5, 17};
  h.Month = 9;
  h.Day = 30;
  Bytes b = EncodeHighlightRecord(h);
  ASSERT_EQ(b.size(), kHighlightRecordLength);
  EXPECT_EQ(GetText(b, 0, 50), PadRight("Dalton lines a single", 50));
  EXPECT_EQ(GetText(b, 1450, 50), PadRight("the crowd goes home happy", 50));
  EXPECT_EQ(GetText(b, 50, 50), std::string(50, ' '));
  EXPECT_EQ(b[1500], 9);
  EXPECT_EQ(b[1501], 3);
  EXPECT_EQ(b[1502], 4);
  EXPECT_EQ(GetText(b, 1503, 10), "1st & 3rd ");
  EXPECT_EQ(b[1513], 2);
  EXPECT_EQ(b[1514], 5);
  EXPECT_EQ(b[1515], 17);
  EXPECT_EQ(b[1516], 9);
  EXPECT_EQ(b[1517], 30);
  // Decoding does not give back the record exactly as it was set: it keeps the source bytes in raw
  // and leaves the texts padded to their widths. The expected value is therefore h with those
  // changes applied.
  EXPECT_EQ(DecodeHighlightRecord(b), [&] {
    HighlightRecord d = h;
    d.raw = b;
    for (auto& l : d.Lines) l = PadRight(l, 50);
    d.Bases = "1st & 3rd ";
    return d;
  }());
}

TEST(HighlightBasesText, EveryBaseState) {
  const std::pair<const char*, const char*> cases[] = {{"", "Empty"},       {"1", "1st"},        {"2", "2nd"},
                                                       {"3", "3rd"},        {"12", "1st & 2nd"}, {"13", "1st & 3rd"},
                                                       {"23", "2nd & 3rd"}, {"123", "Full"}};
  for (auto [bases, text] : cases) EXPECT_EQ(HighlightBasesText(Bases::FromText(bases)), text) << bases;
}

TEST(SaveGameHighlights, APartialLastRecordCountsFromATenth) {
  struct Case {
    std::uint64_t length;
    std::int64_t writtenAt;
  };
  // With records of 1700 bytes, 1869 leaves a tail of 169, which is ignored, so record 2
  // overwrites it and the file ends at 3400. At 1870 the tail reaches 170 and counts as record 2,
  // so the save goes to record 3 and the file ends at 5100.
  const Case cases[] = {{0, 1}, {1700, 2}, {1869, 2}, {1870, 3}};
  for (const auto& c : cases) {
    GameFixture f;
    auto file = f.p.LeagueFile(kHighlightsFileName);
    WriteWholeFile(file, Bytes(c.length, 0x41));
    f.g.PlayLines[1] = "a play to remember";
    f.g.HighlightMarked = "Y";
    SaveGameHighlights(f.p);
    EXPECT_EQ(FileLength(file), static_cast<std::uint64_t>(c.writtenAt) * kHighlightRecordLength) << c.length;
    Bytes buf;
    ReadRecord(file, c.writtenAt, kHighlightRecordLength, buf);
    EXPECT_EQ(Trim(DecodeHighlightRecord(buf).Lines[0]), "a play to remember") << c.length;
    EXPECT_EQ(f.g.HighlightMarked, "N");
  }
}

TEST(SaveGameHighlights, KeepsThirtyLinesOfFiftyCharacters) {
  GameFixture f;
  for (int i = 1; i <= kMaxPlayLines; ++i) f.g.PlayLines[static_cast<std::size_t>(i)] = "line " + std::to_string(i);
  f.g.PlayLines[2] = std::string(55, 'x');
  f.g.Inning = 7;
  f.g.BasesOccupied = Bases{2, 3};
  f.g.Outs = 1;
  // Element 0 belongs to no side; sides 1 and 2 become Runs[0] and Runs[1].
  f.g.RunsBySide = {0, 2, 6};
  f.g.ScheduleMonth = 5;
  f.g.ScheduleDay = 9;
  NoteHighlightSituation(f.p);
  f.g.Inning = 8;  // the situation is the one before the play
  SaveGameHighlights(f.p);
  Bytes buf;
  ReadRecord(f.p.LeagueFile(kHighlightsFileName), 1, kHighlightRecordLength, buf);
  HighlightRecord h = DecodeHighlightRecord(buf);
  EXPECT_EQ(h.Lines[1], std::string(50, 'x'));
  EXPECT_EQ(Trim(h.Lines[29]), "line 30");
  EXPECT_EQ(h.Inning, 7);
  EXPECT_EQ(Trim(h.Bases), "2nd & 3rd");
  EXPECT_EQ(h.Outs, 1);
  EXPECT_EQ(h.Runs, (std::array<std::uint8_t, 2>{2, 6}));
  EXPECT_EQ(h.Teams, (std::array<std::uint8_t, 2>{1, 2}));
  EXPECT_EQ(h.Month, 5);
  EXPECT_EQ(h.Day, 9);
}

// Hands the games' highlights to a journal for the length of a test.
struct JournalForHighlights {
  JournalForHighlights(Program& p, Journal* j) : p(p) { SetDateJournal(p, j); }
  // Clearing the registration keeps the program from holding a pointer to a dead journal. The
  // Journal must therefore be declared before this object, so that it is destroyed after it.
  ~JournalForHighlights() { SetDateJournal(p, nullptr); }
  Program& p;
};

// Saves three plays of a game: the file's bytes before and after, with the saves
// written at once or queued in a journal of the league folder and committed.
std::pair<Bytes, Bytes> ThreeHighlights(std::uint64_t startLength, bool journaled) {
  GameFixture f;
  const auto file = f.p.LeagueFile(kHighlightsFileName);
  if (startLength > 0) WriteWholeFile(file, Bytes(startLength, 0x41));
  const Bytes before = ReadWholeFile(file);
  Journal j(f.p.folders.ActiveLeagueFolder);
  {
    // A null journal makes the saves write at once. The inner block ends the registration before
    // Commit, so the commit works only from what was queued by then.
    JournalForHighlights queued(f.p, journaled ? &j : nullptr);
    for (int play = 1; play <= 3; ++play) {
      f.g.PlayLines[1] = "play " + std::to_string(play);
      f.g.Inning = play;
      NoteHighlightSituation(f.p);
      SaveGameHighlights(f.p);
      EXPECT_EQ(f.g.HighlightMarked, "N");
    }
  }
  // Nothing reaches the file before the journal's commit.
  if (journaled) { EXPECT_EQ(ReadWholeFile(file), before) << startLength; }
  EXPECT_EQ(j.Empty(), !journaled) << startLength;
  if (journaled) j.Commit();
  return {before, ReadWholeFile(file)};
}

TEST(SaveGameHighlights, AJournalLeavesTheBytesOfWritesMadeAtOnce) {
  // Empty, whole records, a short tail that does not count and one that does (the
  // next record then starts past a gap of zeros).
  const std::uint64_t lengths[] = {0, 2 * kHighlightRecordLength, 2 * kHighlightRecordLength + 169,
                                   2 * kHighlightRecordLength + 170};
  for (std::uint64_t length : lengths) {
    const auto [before, atOnce] = ThreeHighlights(length, false);
    const auto [unchanged, committed] = ThreeHighlights(length, true);
    EXPECT_EQ(unchanged, before) << length;
    EXPECT_EQ(committed, atOnce) << length;
    // Number of the record the first play should take, counted from 1. A length of 3569 is two
    // records and a tail of 169, giving 3; 3570 has a tail of 170, giving 4, so the three plays
    // fill records 4 to 6.
    const std::int64_t first = static_cast<std::int64_t>(length / kHighlightRecordLength) +
                               (length % kHighlightRecordLength >= 170 ? 2 : 1);
    ASSERT_EQ(committed.size(), static_cast<std::size_t>(first + 2) * kHighlightRecordLength) << length;
    for (std::int64_t k = 0; k < 3; ++k) {
      const auto at = committed.begin() + (first - 1 + k) * static_cast<std::ptrdiff_t>(kHighlightRecordLength);
      const HighlightRecord r = DecodeHighlightRecord(Bytes(at, at + static_cast<std::ptrdiff_t>(kHighlightRecordLength)));
      EXPECT_EQ(Trim(r.Lines[0]), "play " + std::to_string(k + 1)) << length;
      EXPECT_EQ(r.Inning, k + 1) << length;
    }
  }
}

TEST(SaveGameHighlights, AJournalOfAnotherFolderIsPassedBy) {
  GameFixture f;
  // This journal covers a subfolder, not the league folder that holds the highlights file. The
  // save must bypass it and reach the file at once, otherwise the count below would still be 0.
  Journal other(f.p.folders.ActiveLeagueFolder / "elsewhere");
  JournalForHighlights queued(f.p, &other);
  f.g.PlayLines[1] = "a play to remember";
  SaveGameHighlights(f.p);
  EXPECT_TRUE(other.Empty());
  EXPECT_EQ(HighlightCount(f.p), 1);
}

TEST(SaveHighlightFromMenu, AMarkedPlayIsNotWrittenAgain) {
  GameFixture f;
  EXPECT_EQ(SaveHighlightFromMenu(f.p), "Highlight saved!");
  EXPECT_EQ(HighlightCount(f.p), 1);
  // The second call answers with a different message, and the unchanged count proves that nothing
  // was appended.
  EXPECT_EQ(SaveHighlightFromMenu(f.p), "This highlight has been saved!");
  EXPECT_EQ(HighlightCount(f.p), 1);
}

}  // namespace
}  // namespace bb
