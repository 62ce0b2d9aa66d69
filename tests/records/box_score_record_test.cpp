#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "platform/bytes/bytes.h"
#include "store/layout_check.h"
#include "records/game/box_score_record.h"
#include "records/game/box_set_bytes.h"

namespace bb {
namespace {

// Header bytes the layout leaves free: reserved texts, the unused side bytes of the
// double- and triple-play tables, the unwritten bytes of each pitching line, the
// long reserved stretches and the last byte.
std::set<std::size_t> HeaderReservedBytes() {
  auto free = test::Offsets({{140, 155}, {18579, 18579}, {18582, 18582}, {20391, 25011}, {29448, 29770}, {29999, 29999}});
  for (std::size_t i = 0; i < 50; ++i) {
    std::size_t line = 12159 + 17 * i;
    for (std::size_t b : {4u, 7u, 8u, 9u}) free.insert(line + b);
  }
  return free;
}

TEST(BoxScoreRecords, LayoutsLeaveExactlyTheReservedBytesFree) {
  EXPECT_EQ(test::UnmappedOffsets(BoxHeaderFieldSpans(), kBoxRecordLength), HeaderReservedBytes());

  BoxTextRecord text;
  text.SavedManagerKind = {"H", "C"};
  // With V = 6 the record ends at 29962; its reserved tail starts at 29806 + V.
  EXPECT_EQ(test::UnmappedOffsets(BoxTextFieldSpans(text), kBoxRecordLength), test::Offsets({{29812, 29999}}));

  EXPECT_EQ(test::UnmappedOffsets(BoxScoresheetFieldSpans(), kBoxRecordLength), test::Offsets({{29200, 29999}}));

  auto logFree = test::Offsets({{28602, 29999}});
  for (std::size_t i = 0; i < 200; ++i) {
    std::size_t entry = 2 + kPlayLogEntryLength * i;
    logFree.insert(entry);
    logFree.insert(entry + 1);
    for (std::size_t b = 133; b < 143; ++b) logFree.insert(entry + b);
  }
  EXPECT_EQ(test::UnmappedOffsets(BoxPlayLogFieldSpans(), kBoxRecordLength), logFree);
}

// Arbitrary bytes with every marker at its expected value, so nothing reads as absent.
Bytes HeaderNoise() {
  Bytes b = test::ArbitraryBytes(kBoxRecordLength, 11);
  for (std::size_t at : {20371, 25012, 25213, 25414, 25515, 25517, 25718, 26119, 26170, 26221, 26322, 28227, 29423, 29426})
    b[at] = kBoxMarker;
  b[26324] = kBoxTableMarker;
  return b;
}

Bytes TextNoise(std::uint16_t kind1, std::uint16_t kind2) {
  Bytes b = test::ArbitraryBytes(kBoxRecordLength, 12);
  PutU16(b, 23144, kind1);
  PutU16(b, 23146 + kind1, kind2);
  std::size_t v = 4 + kind1 + kind2;
  b[24869 + v] = kBoxMarker;
  b[26439 + v] = kBoxTableMarker;
  b[26881 + v] = kBoxMarker;
  b[26888 + v] = kBoxRecapMarker;
  b[29405 + v] = 1;
  return b;
}

TEST(BoxScoreRecords, DecodeThenEncodeGivesTheSameBytes) {
  Bytes h = HeaderNoise();
  EXPECT_EQ(EncodeBoxHeader(DecodeBoxHeader(h)), h);
  for (auto [k1, k2] : {std::pair<std::uint16_t, std::uint16_t>{1, 1}, {0, 0}, {0, 1}, {3, 2}}) {
    Bytes t = TextNoise(k1, k2);
    auto decoded = DecodeBoxText(t);
    ASSERT_TRUE(decoded.has_value()) << k1 << "," << k2;
    EXPECT_EQ(BoxTextVariableSize(*decoded), 4u + k1 + k2);
    EXPECT_EQ(EncodeBoxText(*decoded), t) << k1 << "," << k2;
  }
  Bytes s = test::ArbitraryBytes(kBoxRecordLength, 13);
  EXPECT_EQ(EncodeBoxScoresheet(DecodeBoxScoresheet(s)), s);
  Bytes l = test::ArbitraryBytes(kBoxRecordLength, 14);
  EXPECT_EQ(EncodeBoxPlayLog(DecodeBoxPlayLog(l)), l);
}

TEST(BoxScoreRecords, HeaderFieldsSitAtTheirOffsets) {
  BoxScoreHeaderRecord r;
  r.TeamNumber = {12, 201};
  r.RunsByInning[BoxSideInning(2, 50)] = 7;
  r.GameYear = 1987;
  r.SavedOnDate = "06-05-2024";
  r.BoxPlayerId[BoxSideLine(2, 3)] = 1234;
  r.BattingLines[BoxHandSideLine(2, 1, 2)].RunsBattedIn = 4;
  r.PitchingLines[BoxSideLine(1, 25)].OutsRecorded = 27;
  r.FieldingLines[BoxPosSideLine(9, 2, 1)].TriplePlays = 2;
  r.SavedSubstitutionMark[BoxSidePlayer(2, 100)] = "PH";
  r.SideDoublePlays[2] = 3;
  r.LineOutfieldRunnerPlays[149] = -2;
  r.StarLine[BoxNSide(3, 2)] = "star";
  r.PlayoffRound = 3;
  r.ScheduleNote = "Playoff: final";
  Bytes b = EncodeBoxHeader(r);
  ASSERT_EQ(b.size(), kBoxRecordLength);
  EXPECT_EQ(b[0], 12);
  EXPECT_EQ(b[1], 201);
  EXPECT_EQ(b[4 + 99], 7);
  EXPECT_EQ(GetI16(b, 117), 1987);
  EXPECT_EQ(GetText(b, 120, 20), "06-05-2024          ");
  EXPECT_EQ(GetI16(b, 8159 + 2 * 27), 1234);
  EXPECT_EQ(b[8259 + 12 * 51 + 7], 4);
  EXPECT_EQ(b[12159 + 17 * 24 + 16], 27);
  EXPECT_EQ(b[13009 + 7 * (8 * 50 + 25) + 5], 2);
  EXPECT_EQ(GetText(b, 16778 + 6 * 199, 6), "PH    ");
  EXPECT_EQ(b[18581], 3);
  EXPECT_EQ(GetI16(b, 27925 + 2 * 149), -2);
  EXPECT_EQ(GetText(b, 28405 + 60 * 5, 4), "star");
  EXPECT_EQ(b[29875], 3);
  EXPECT_EQ(GetText(b, 29919, 14), "Playoff: final");
}

TEST(BoxScoreRecords, TextRecordFieldsFollowTheManagerKinds) {
  struct Case {
    std::string kind1, kind2;
    std::size_t v;
  };
  for (const Case& c : {Case{"H", "C", 6}, Case{"", "", 4}}) {
    BoxTextRecord r;
    r.SavedManagerKind = {c.kind1, c.kind2};
    r.BoxLineCount = 2;
    r.BoxLines[1] = "second line";
    r.WinnerDecisionText = "Smith 5-2";
    r.NoteScores[69] = 9;
    r.SavedCatcherPickoffs[199] = 1;
    r.PickoffMarker = 1;
    Bytes b = EncodeBoxText(r);
    EXPECT_EQ(b[0], 2);
    EXPECT_EQ(GetText(b, 1 + 150, 11), "second line");
    EXPECT_EQ(GetU16(b, 23144), c.kind1.size());
    EXPECT_EQ(GetText(b, 24546 + c.v, 9), "Smith 5-2") << c.v;
    EXPECT_EQ(b[28815 + c.v + 69], 9) << c.v;
    EXPECT_EQ(b[29606 + c.v + 199], 1) << c.v;
    auto back = DecodeBoxText(b);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->SavedManagerKind[0], c.kind1);
    EXPECT_EQ(back->SavedManagerKind[1], c.kind2);
    EXPECT_EQ(TrimRight(back->WinnerDecisionText), "Smith 5-2");
    EXPECT_EQ(back->NoteScores[69], 9);
    EXPECT_EQ(back->SavedCatcherPickoffs[199], 1);
  }
}

TEST(BoxScoreRecords, ManagerKindLengthsPastTheSlotMakeTheRecordUnreadable) {
  Bytes b(kBoxRecordLength, 0);
  PutU16(b, 23144, 60000);
  EXPECT_FALSE(DecodeBoxText(b).has_value());
  Bytes c(kBoxRecordLength, 0);
  PutU16(c, 23144, 1);
  PutU16(c, 23147, 40);  // V = 45: one byte past the slot
  EXPECT_FALSE(DecodeBoxText(c).has_value());
  PutU16(c, 23147, 39);  // V = 44 still fits
  EXPECT_TRUE(DecodeBoxText(c).has_value());
  BoxTextRecord r;
  r.SavedManagerKind = {std::string(30, 'H'), std::string(20, 'C')};
  EXPECT_THROW(EncodeBoxText(r), std::length_error);
}

// An older file without a group's marker reads with that group empty.
TEST(BoxScoreRecords, GroupsWithoutTheirMarkerReadAsAbsent) {
  Bytes h = HeaderNoise();
  for (std::size_t at : {25012, 26119, 26324, 29426, 28227}) h[at] = 0;
  BoxScoreHeaderRecord r = DecodeBoxHeader(h);
  EXPECT_EQ(r.SavedBuntSingles, decltype(r.SavedBuntSingles){});
  EXPECT_EQ(r.LineEjected, decltype(r.LineEjected){});
  EXPECT_EQ(r.LineOutsAtPosition, decltype(r.LineOutsAtPosition){});
  EXPECT_EQ(r.LineOutfieldRunnerPlays, decltype(r.LineOutfieldRunnerPlays){});
  EXPECT_EQ(r.GameClock, 0);
  EXPECT_EQ(r.CurrentScheduleIndex, 0);
  EXPECT_EQ(r.StarScore, decltype(r.StarScore){});
  // Groups whose markers stand are kept.
  BoxScoreHeaderRecord full = DecodeBoxHeader(HeaderNoise());
  EXPECT_EQ(r.SavedInsideParkHomeRuns, full.SavedInsideParkHomeRuns);
  EXPECT_NE(full.LineEjected, decltype(full.LineEjected){});
  EXPECT_EQ(r.SavedAppliedLineup, full.SavedAppliedLineup);
  // A position-table group needs 123, not 99.
  Bytes wrong = HeaderNoise();
  wrong[26324] = kBoxMarker;
  EXPECT_EQ(DecodeBoxHeader(wrong).LineCatcherPlays, decltype(r.LineCatcherPlays){});

  Bytes t = TextNoise(1, 1);
  t[26439 + 6] = 0;  // starting players
  t[26888 + 6] = 0;  // recap data
  auto text = DecodeBoxText(t);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->StartingPlayers, decltype(text->StartingPlayers){});
  EXPECT_EQ(text->HitsByInning, decltype(text->HitsByInning){});
  EXPECT_EQ(text->WinnerWins, 0);
  EXPECT_NE(text->IbbNoteCount, decltype(text->IbbNoteCount){});
}

TEST(BoxScoreRecords, PlayLogEntriesSitAtTheirOffsets) {
  BoxPlayLogRecord r;
  r.PlayLogSavedCount = 321;
  PlayLogEntry& e = r.PlayLogEntries[199];
  e.LogInning = 99;
  e.LogBatter = 17;
  e.LogScore[1] = 5;
  e.LogBases = "103";
  e.LogText = "Single to left";
  Bytes b = EncodeBoxPlayLog(r);
  std::size_t at = 2 + kPlayLogEntryLength * 199;
  EXPECT_EQ(GetI16(b, 0), 321);
  EXPECT_EQ(b[at + 2], 99);
  EXPECT_EQ(b[at + 6], 17);
  EXPECT_EQ(b[at + 9], 5);
  EXPECT_EQ(GetText(b, at + 10, 3), "103");
  EXPECT_EQ(GetText(b, at + 13, 14), "Single to left");
  EXPECT_EQ(TrimRight(DecodeBoxPlayLog(b).PlayLogEntries[199].LogText), "Single to left");
}

TEST(BoxScoreRecords, SetIsSixRecordsInOrder) {
  BoxScoreSet s;
  s.BoxHeaderRecord.TeamNumber = {3, 4};
  s.BoxTextTable.BoxLineCount = 9;
  s.BoxScoresheetTable[1].PitcherExitText[0] = "End";
  s.BoxPlayLogTable[1].PlayLogEntries[0].LogInning = 8;
  Bytes b = EncodeBoxSet(s);
  ASSERT_EQ(b.size(), kBoxRecordLength * 6);
  EXPECT_EQ(b[0], 3);
  EXPECT_EQ(b[kBoxRecordLength], 9);
  EXPECT_EQ(GetText(b, 3 * kBoxRecordLength + 28600, 3), "End");
  EXPECT_EQ(b[5 * kBoxRecordLength + 2 + 2], 8);
}

// The set's bytes are its six records as each encodes alone, the kept bytes of
// decoded records included; a kept record longer than its slot stays in its slot.
TEST(BoxScoreRecords, SetBytesAreTheRecordsEncodedAlone) {
  BoxScoreSet s;
  s.BoxHeaderRecord = DecodeBoxHeader(HeaderNoise());
  s.BoxTextTable = *DecodeBoxText(TextNoise(1, 2));
  s.BoxScoresheetTable[0] = DecodeBoxScoresheet(test::ArbitraryBytes(kBoxRecordLength, 21));
  s.BoxScoresheetTable[1].PitcherExitText[3] = "7th";
  s.BoxPlayLogTable[0] = DecodeBoxPlayLog(test::ArbitraryBytes(kBoxRecordLength, 22));
  s.BoxPlayLogTable[1].raw = test::ArbitraryBytes(kBoxRecordLength + 40, 23);
  Bytes alone;
  for (const Bytes& r : {EncodeBoxHeader(s.BoxHeaderRecord), EncodeBoxText(s.BoxTextTable),
                         EncodeBoxScoresheet(s.BoxScoresheetTable[0]), EncodeBoxScoresheet(s.BoxScoresheetTable[1]),
                         EncodeBoxPlayLog(s.BoxPlayLogTable[0]), EncodeBoxPlayLog(s.BoxPlayLogTable[1])}) {
    ASSERT_EQ(r.size(), kBoxRecordLength);
    alone.insert(alone.end(), r.begin(), r.end());
  }
  EXPECT_EQ(EncodeBoxSet(s), alone);
}

// Texts shorter than their column, empty, exact and too long, in every text table
// of the six records, with numbers beside them: the set's bytes are still the
// records encoded alone (each text cut to its column, then blanks).
TEST(BoxScoreRecords, SetTextsOfEveryLengthAreTheRecordsEncodedAlone) {
  auto text = [](std::size_t i) { return std::string(i % 27, static_cast<char>('A' + i % 26)); };
  BoxScoreSet s;
  for (std::size_t i = 0; i < s.BoxHeaderRecord.ShortBoxLines.size(); ++i) s.BoxHeaderRecord.ShortBoxLines[i] = text(i * 7);
  s.BoxHeaderRecord.WinningPitcherText = std::string(40, 'W');
  s.BoxHeaderRecord.BoxPlayerId[7] = -2;
  s.BoxHeaderRecord.BattingLines[99].SacrificeFlies = 250;
  s.BoxTextTable.SavedManagerKind = {"HUMAN", ""};
  for (std::size_t i = 0; i < s.BoxTextTable.BoxLines.size(); ++i) s.BoxTextTable.BoxLines[i] = text(i) + text(i + 5) + text(i + 9);
  for (std::size_t i = 0; i < s.BoxTextTable.NoteText.size(); ++i) s.BoxTextTable.NoteText[i] = text(i + 3);
  s.BoxTextTable.SavedPitcherPickoffs[199] = 3;
  for (int side = 0; side < 2; ++side) {
    BoxScoresheetRecord& sheet = s.BoxScoresheetTable[static_cast<std::size_t>(side)];
    for (std::size_t i = 0; i < sheet.ScoresheetCells.size(); i += 3 + static_cast<std::size_t>(side)) sheet.ScoresheetCells[i] = text(i);
    sheet.PitcherEntryText[99] = "7th 2 out";
    sheet.PitcherExitText[0] = "6";
    BoxPlayLogRecord& log = s.BoxPlayLogTable[static_cast<std::size_t>(side)];
    log.PlayLogSavedCount = static_cast<std::int16_t>(300 + side);
    for (std::size_t i = 0; i < log.PlayLogEntries.size(); i += 2) {
      log.PlayLogEntries[i].LogText = text(i) + text(i) + text(i) + text(i) + text(i) + text(i);
      log.PlayLogEntries[i].LogBases = text(i);
      log.PlayLogEntries[i].LogOuts = static_cast<std::uint8_t>(i);
    }
  }
  Bytes alone;
  for (const Bytes& r : {EncodeBoxHeader(s.BoxHeaderRecord), EncodeBoxText(s.BoxTextTable),
                         EncodeBoxScoresheet(s.BoxScoresheetTable[0]), EncodeBoxScoresheet(s.BoxScoresheetTable[1]),
                         EncodeBoxPlayLog(s.BoxPlayLogTable[0]), EncodeBoxPlayLog(s.BoxPlayLogTable[1])})
    alone.insert(alone.end(), r.begin(), r.end());
  EXPECT_EQ(EncodeBoxSet(s), alone);
}

// Sets encoded one after another into kept storage give each the bytes it has
// encoded fresh: after sets with kept bytes of decoded records, after text records
// laid out for other manager-kind lengths (the same total split otherwise among them
// too), after a set refused for its manager kinds, and after sets with texts and
// numbers where the next has none.
TEST(BoxScoreRecords, SetsEncodedInKeptStorageAreEachAsEncodedFresh) {
  auto filled = [](const std::array<std::string, 2>& kinds, unsigned seed) {
    BoxScoreSet s;
    s.BoxHeaderRecord.TeamNumber = {static_cast<std::uint8_t>(seed), 4};
    s.BoxHeaderRecord.ShortBoxLines[seed % 80] = std::string(seed % 120, 'x');
    s.BoxTextTable.SavedManagerKind = kinds;
    s.BoxTextTable.WinnerDecisionText = "W " + std::to_string(seed);
    s.BoxTextTable.SavedCatcherPickoffs[seed % 200] = 9;
    s.BoxScoresheetTable[1].ScoresheetCells[seed % 1400] = "K";
    s.BoxPlayLogTable[0].PlayLogEntries[seed % 200].LogText = std::string(130, 'p');
    return s;
  };
  auto decoded = [](unsigned seed) {
    BoxScoreSet s;
    s.BoxHeaderRecord = DecodeBoxHeader(HeaderNoise());
    s.BoxTextTable = *DecodeBoxText(TextNoise(1, 2));
    s.BoxScoresheetTable[0] = DecodeBoxScoresheet(test::ArbitraryBytes(kBoxRecordLength, seed));
    s.BoxPlayLogTable[1].raw = test::ArbitraryBytes(kBoxRecordLength + 40, seed + 1);
    return s;
  };
  BoxScoreSet refused;
  refused.BoxTextTable.SavedManagerKind = {std::string(30, 'x'), std::string(20, 'y')};
  struct Step {
    const char* what;
    BoxScoreSet set;
    bool refused = false;
  };
  const Step steps[] = {{"a fresh set", filled({"H", "C"}, 1)},
                        {"decoded records", decoded(30)},
                        {"a fresh set after decoded records", filled({"H", "C"}, 2)},
                        {"other manager-kind lengths", filled({"HUMAN", ""}, 3)},
                        {"the same total split otherwise", filled({"", "HUMAN"}, 4)},
                        {"a refused set", refused, true},
                        {"a set after the refused one", filled({"C", "H"}, 5)},
                        {"an empty set", BoxScoreSet{}},
                        {"decoded records again", decoded(40)},
                        {"an empty set after them", BoxScoreSet{}}};
  BoxSetBytes kept;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.refused) {
      EXPECT_THROW(kept.Encode(step.set), std::length_error);
      continue;
    }
    const Bytes fresh = EncodeBoxSet(step.set);
    const Bytes& inKept = kept.Encode(step.set);
    ASSERT_EQ(inKept.size(), fresh.size());
    EXPECT_TRUE(inKept == fresh);
  }
}

// Sets encoded one after another into kept storage, whose tables of texts grow,
// shrink, pass their cells' width, empty and fill again (the stars' lines and the
// box lines of a game after another's, a decoded set's records and other manager
// kinds between them), give each the bytes it has encoded fresh.
TEST(BoxScoreRecords, TablesOfTextsInKeptStorageLeaveNothingOfTheSetBefore) {
  // The length of text i in a step: a pattern per step, some past the widest cell.
  struct Step {
    const char* what;
    std::size_t (*length)(std::size_t i);
    char fill;
    std::array<std::string, 2> kinds{"C", "C"};
    bool decoded = false;
  };
  const Step steps[] = {
      {"every text past its cell", [](std::size_t) -> std::size_t { return 170; }, 'a'},
      {"shorter texts", [](std::size_t i) { return i % 7 * 20; }, 'b'},
      {"texts ending in blanks", [](std::size_t i) { return i % 3 * 45; }, ' '},
      {"no texts", [](std::size_t) -> std::size_t { return 0; }, 'c'},
      {"longer texts again", [](std::size_t i) { return 150 - i % 11; }, 'd'},
      {"a decoded set's records", [](std::size_t i) { return i % 5; }, 'e', {"C", "C"}, true},
      {"texts after the decoded set", [](std::size_t i) { return i % 13 * 9; }, 'f'},
      {"other manager kinds", [](std::size_t i) { return i % 4 * 30; }, 'g', {"HUMAN", "C"}},
      {"the first kinds again, fewer texts", [](std::size_t i) { return i % 2; }, 'h'},
  };
  BoxSetBytes kept;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    BoxScoreSet s;
    if (step.decoded) {
      s.BoxHeaderRecord = DecodeBoxHeader(HeaderNoise());
      s.BoxTextTable = *DecodeBoxText(TextNoise(1, 1));
    }
    s.BoxTextTable.SavedManagerKind = step.kinds;
    auto text = [&](std::size_t i) { return std::string(step.length(i), step.fill) + (i % 2 ? "" : "x"); };
    for (std::size_t i = 0; i < s.BoxTextTable.BoxLines.size(); ++i) s.BoxTextTable.BoxLines[i] = text(i);
    for (std::size_t i = 0; i < s.BoxHeaderRecord.ShortBoxLines.size(); ++i) s.BoxHeaderRecord.ShortBoxLines[i] = text(i + 3);
    for (std::size_t i = 0; i < s.BoxHeaderRecord.StarLine.size(); ++i) s.BoxHeaderRecord.StarLine[i] = text(i + 5);
    const Bytes fresh = EncodeBoxSet(s);
    const Bytes& inKept = kept.Encode(s);
    ASSERT_EQ(inKept.size(), fresh.size());
    EXPECT_TRUE(inKept == fresh);
  }
}

// Manager kinds too long for the text record's slot refuse the set as they refuse
// the record.
TEST(BoxScoreRecords, SetRefusesManagerKindsPastTheSlot) {
  BoxScoreSet s;
  s.BoxTextTable.SavedManagerKind = {std::string(30, 'x'), std::string(20, 'y')};
  EXPECT_THROW(EncodeBoxSet(s), std::length_error);
}

}  // namespace
}  // namespace bb
