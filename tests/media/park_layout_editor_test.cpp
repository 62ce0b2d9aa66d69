/*
 * Checks how park layouts are loaded, looked up, edited and written, a layout being one
 * fixed-length record of marker positions for one picture. The loader fills ParkLayoutTable from
 * index 1, and CurrentLayoutIndex names the record in edit, with 0 for none. The editor keeps
 * markers in twips on a picture of a given size, while a record holds whole percentages, so saving
 * rounds a position. Most editor tests write a layout file, call Activate, move markers and then
 * compare records. Activate has to come before a save, since it chooses the record that is
 * written.
 */
#include "media/park_layout_editor.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "game/screen/park_layout_in_use.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/catalog_state.h"
#include "program/settings_state.h"
#include "records/park/park_layout_record.h"
#include "store/catalog/ballparks.h"
#include "store/catalog/default_park_layout.h"
#include "store/catalog/park_layout.h"
#include "store/league/data_folders.h"
#include "store/settings/settings.h"
#include "support/test_paths.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// A placed layout of the current format: every marker set, so the loader derives nothing.
ParkLayoutRecord Placed(const std::string& name, std::uint8_t pitcherTop) {
  ParkLayoutRecord l = DefaultParkLayout();
  l.LayoutPictureName = name;
  // The pitcher's top serves as a tag that tells one placed record from another.
  l.FielderTop[1] = pitcherTop;
  return l;
}

void WriteLayouts(Program& p, const std::vector<ParkLayoutRecord>& layouts, std::size_t length = 0) {
  Bytes file;
  for (const auto& l : layouts) {
    Bytes b = EncodeParkLayout(l);
    file.insert(file.end(), b.begin(), b.end());
  }
  // A length of 0 leaves the file as encoded. Any other value cuts it or pads it with zero bytes,
  // which makes empty slots.
  if (length) file.resize(length, 0);
  WriteWholeFile(p.ProgramFile("ParkLayouts"), file);
}

Bytes LayoutsFile(Program& p) { return ReadWholeFile(p.ProgramFile("ParkLayouts")); }

// n counts from 1, and the file must reach the end of record n, because the iterators are not
// checked.
Bytes RecordOf(const Bytes& file, int n) {
  auto from = file.begin() + static_cast<std::ptrdiff_t>((n - 1) * kParkLayoutRecordLength);
  return Bytes(from, from + static_cast<std::ptrdiff_t>(kParkLayoutRecordLength));
}

struct EditorFixture {
  test::TestProgram t;
  Program& p = t.p();
  LayoutEditor editor{p};
  EditorFixture() {
    CheckDataFoldersAndPackages(p);
    // On this size one percent is 100 across and 60 down; the expected percentages below rest on
    // that.
    editor.SetPictureSize(10000, 6000);
  }
  // The bytes are no real image: these tests need just a file of that name in the picture folder.
  void Picture(const std::string& name) { WriteWholeFile(p.settings->BallparkPictureFolder / name, Bytes(60, 1)); }
  int Current() const { return p.catalog->CurrentLayoutIndex; }
};

TEST(ParkLayoutFile, TheRecordCountRuleAtItsBoundaries) {
  struct Case { std::size_t length; int records; };
  // Each file lacks the default picture's layout, which the loader adds after them.
  for (auto c : {Case{0, 0}, Case{49, 0}, Case{50, 1}, Case{1049, 1}, Case{1050, 2}, Case{1183, 2}, Case{998'049, 998}}) {
    // A slot is 1000 bytes, and a partial last one counts once it has 50 of them: 1049 leaves 49
    // over and stays at one record, 1050 leaves 50 and makes two.
    test::TestProgram t;
    Bytes file = EncodeParkLayout(Placed("a.jpg", 10));
    file.resize(c.length, 0);
    WriteWholeFile(t.p().ProgramFile("ParkLayouts"), file);
    LoadParkLayouts(t.p());
    EXPECT_EQ(t.p().catalog->ParkLayoutCount, c.records + 1) << c.length;
  }
  test::TestProgram t;
  WriteLayouts(t.p(), {Placed("a.jpg", 10)}, 1'001'000);  // 1001 slots: the table holds 1000
  LoadParkLayouts(t.p());
  // The table is full, so the default picture's layout is not added on top and the count does not
  // become 1001.
  EXPECT_EQ(t.p().catalog->ParkLayoutCount, 1000);
}

TEST(ParkLayoutFile, TheInfieldCorrectionFollowsItsPrefixSettingOnce) {
  // The correction exchanges the places of fielders 4 and 6 when the picture name starts with the
  // prefix in any letter case. An empty prefix matches no name, and a marker of 99 means that the
  // record is already done.
  struct Case { std::string prefix, name; std::uint8_t marker; bool swapped; };
  for (const auto& c : {Case{"", "Fenwy1.jpg", 0, false}, Case{"FENWY", "fenwy1.jpg", 0, true},
                        Case{"FENWY", "Other.jpg", 0, false}, Case{"FENWY", "Fenwy1.jpg", 99, false}}) {
    test::TestProgram t;
    ParkLayoutRecord old = Placed(c.name, 10);
    old.InfieldRepairMarker = c.marker;
    // Fielder 4 starts at 60 across and 55 down, fielder 6 at 40 and 52. After a swap, 4 is at 40
    // across and 6 is at 55 down.
    old.FielderLeft[4] = 60;
    old.FielderTop[4] = 55;
    old.FielderLeft[6] = 40;
    old.FielderTop[6] = 52;
    WriteLayouts(t.p(), {old});
    t.p().catalog->LayoutInfieldRepairPrefix = c.prefix;
    LoadParkLayouts(t.p());
    const ParkLayoutRecord& l = t.p().catalog->ParkLayoutTable[1];
    EXPECT_EQ(l.FielderLeft[4], c.swapped ? 40 : 60) << c.prefix << " " << c.name;
    EXPECT_EQ(l.FielderTop[6], c.swapped ? 55 : 52) << c.prefix << " " << c.name;
    // The marker is set even where nothing was swapped, so a later prefix cannot move a record
    // already looked at.
    EXPECT_EQ(l.InfieldRepairMarker, 99);
  }
}

TEST(ParkLayoutLookups, TheEditorIgnoresLetterCaseTheGameScreenDoesNotAndTheLastRecordWins) {
  EditorFixture f;
  f.Picture("Wrigley.jpg");
  WriteLayouts(f.p, {Placed("wrigley.JPG", 11), Placed("Other.jpg", 12), Placed(" WRIGLEY.jpg ", 13)});
  f.editor.Activate();
  EXPECT_EQ(f.Current(), 3);  // the editor edits the last record of that name in any case
  EXPECT_EQ(f.editor.EditedPictureName(), "Wrigley.jpg");

  f.p.catalog->ParkPhotoFile = "Wrigley.jpg";
  EXPECT_EQ(FindParkLayoutIndex(f.p), 0);  // no record carries the name in its own case
  f.p.catalog->ParkPhotoFile = "wrigley.JPG";
  // The game screen's lookup takes record 1, the exact spelling, although record 3 also matches
  // once case and blanks are ignored.
  EXPECT_EQ(FindParkLayoutIndex(f.p), 1);
  EXPECT_EQ(ParkLayoutInUse(f.p).FielderTop[1], 11);
  // A picture without a placed layout of its own is drawn by the default layout.
  f.p.catalog->ParkPhotoFile = "Nowhere.jpg";
  EXPECT_EQ(EncodeParkLayout(ParkLayoutInUse(f.p)), EncodeParkLayout(DefaultLayoutRecord(f.p)));
}

TEST(ParkLayoutEditor, DroppedMarkersLandBelowThePointerTheScoreboardLess) {
  EditorFixture f;
  // The rows follow top = y + y / 15 - 10, or - 100 for the scoreboard: 1500 + 100 - 10 = 1590,
  // and 30 + 2 - 100 = -68. The left edge is x itself, and a drop may leave a negative top.
  struct Case { int marker, x, y; TwipPoint at; };
  for (auto c : {Case{kScoreboardMarker, 700, 1500, {700, 1500}}, Case{0, 700, 1500, {700, 1590}},
                 Case{12, 0, 0, {0, -10}}, Case{kScoreboardMarker, 10, 30, {10, -68}}}) {
    f.editor.Drop(c.marker, c.x, c.y);
    EXPECT_EQ(f.editor.Marker(c.marker), c.at) << c.marker << " at " << c.y;
  }
}

TEST(ParkLayoutEditor, ANewLayoutIsWrittenAsAWholeRecordAfterTheDefaultOne) {
  EditorFixture f;
  f.Picture("New.jpg");
  f.editor.Activate();  // no layout file: the default picture's layout is record 1
  ASSERT_EQ(f.Current(), 2);
  f.editor.Drop(0, 2500, 1500);  // +LF
  f.editor.MoveMarker(kScoreboardMarker, {12000, -40});  // past the right edge, above the top
  f.editor.ChooseSize(kPlayByPlayBoxList, 4);
  ASSERT_TRUE(f.editor.SaveKeyPark());

  // A new layout starts as a copy of the default one, so only the fields touched above are changed
  // here.
  ParkLayoutRecord expected = DefaultParkLayout();
  expected.LayoutPictureName = "New.jpg";
  expected.FenceTopLeft[1] = 25;
  expected.FenceTopTop[1] = 26;  // 1590 of 6000 = 26.5, a half to the even neighbour
  // 12000 of 10000 would be 120 percent and is stored as 100; the top of -40 is stored as 0.
  expected.ScoreboardLeft = 100;
  expected.ScoreboardTop = 0;
  expected.PlayByPlayBoxSize = 4;
  const Bytes file = LayoutsFile(f.p);
  ASSERT_EQ(file.size(), 2 * kParkLayoutRecordLength);
  EXPECT_EQ(RecordOf(file, 1), EncodeParkLayout(DefaultParkLayout()));
  EXPECT_EQ(RecordOf(file, 2), EncodeParkLayout(expected));
  EXPECT_EQ(f.editor.Marker(kScoreboardMarker), (TwipPoint{12000, 0}));  // set to 0 on the marker itself

  // Read back and shown again: the markers come back where they were saved.
  LayoutEditor again(f.p);
  again.SetPictureSize(10000, 6000);
  again.Activate();
  EXPECT_EQ(f.Current(), 2);
  // The stored 26 percent of 6000 is 1560, so the marker returns 30 twips above the 1590 where it
  // was dropped.
  EXPECT_EQ(again.Marker(0), (TwipPoint{2500, 1560}));
  EXPECT_EQ(again.SizeChoice(kPlayByPlayBoxList), 4);
}

TEST(ParkLayoutEditor, AnEditedRecordChangesOnlyItsOwnSlotAndZerosThePadding) {
  EditorFixture f;
  f.Picture("Old.jpg");
  ParkLayoutRecord first = Placed("First.jpg", 20), old = Placed("Old.jpg", 30);
  old.raw[500] = 7;  // junk past the record's bytes
  old.raw[150] = 5;  // a reserved byte: kept as stored
  WriteLayouts(f.p, {first, old, Placed("Third.jpg", 40)});
  const Bytes before = LayoutsFile(f.p);
  f.editor.Activate();
  ASSERT_EQ(f.Current(), 2);
  f.editor.Drop(13, 5000, 3000);  // 2B
  ASSERT_TRUE(f.editor.SaveKeyPark());
  const Bytes after = LayoutsFile(f.p);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(RecordOf(after, 1), RecordOf(before, 1));
  EXPECT_EQ(RecordOf(after, 3), RecordOf(before, 3));
  // Starting from the stored record carries the reserved byte 150 over, so the comparison also
  // proves that it was kept.
  ParkLayoutRecord expected = DecodeParkLayout(RecordOf(before, 2));
  // Markers 10, 13 and 17 in these tests stand for fielders 1, 4 and 8, nine less than the marker
  // number.
  expected.FielderLeft[4] = 50;
  expected.FielderTop[4] = 53;  // 3000 + 200 - 10 = 3190 of 6000 = 53.2
  expected.raw[500] = 0;
  EXPECT_EQ(RecordOf(after, 2), EncodeParkLayout(expected));
}

TEST(ParkLayoutEditor, SelectingAnotherPictureSavesTheLayoutInEdit) {
  EditorFixture f;
  f.Picture("A.jpg");
  f.Picture("B.jpg");
  WriteLayouts(f.p, {Placed("A.jpg", 20), Placed("B.jpg", 30)});
  f.editor.Activate();
  ASSERT_EQ(f.editor.Pictures(), (std::vector<std::string>{"A.jpg", "B.jpg"}));
  f.editor.MoveMarker(10, {1000, 1800});  // P
  // The list counts from 0 while the table counts from 1, so choice 1 is B.jpg in record 2. No
  // save is called here; changing the selection writes A.jpg.
  f.editor.SelectPicture(1);
  EXPECT_EQ(f.Current(), 2);
  EXPECT_EQ(DecodeParkLayout(RecordOf(LayoutsFile(f.p), 1)).FielderTop[1], 30);  // 1800 of 6000
}

TEST(ParkLayoutEditor, NothingIsSavedBeforeALayoutIsShown) {
  EditorFixture f;
  // A current index alone is not enough: without Activate the save returns false and creates no
  // file.
  f.p.catalog->CurrentLayoutIndex = 1;
  EXPECT_FALSE(f.editor.SaveKeyPark());  // the main photo list has no selection yet
  EXPECT_FALSE(fs::exists(f.p.ProgramFile("ParkLayouts")));
}

TEST(ParkLayoutEditor, NewLayoutsStartCompleteFromTheShippedCatalogue) {
  EditorFixture f;
  fs::copy_file(test::ProgramFolder() / "PARKS", f.p.ProgramFile("PARKS"));
  LoadBallparksWith(f.p, kDefaultParkPhoto);
  f.Picture("Shipped.jpg");
  WriteLayouts(f.p, {Placed("Mine.jpg", 30)});
  f.editor.Activate();
  ASSERT_EQ(f.Current(), 3);  // after the file's record and the default picture's layout
  const ParkLayoutRecord& started = f.p.catalog->ParkLayoutTable[3];
  const ParkLayoutRecord builtIn = DefaultParkLayout();
  // Every position of the default layout, never the picture's top-left corner.
  for (int m = 0; m < kLayoutMarkerCount - 1; ++m) {
    // LayoutMarkerBytes hands back pointers into the record it is given, so the loop works on
    // copies and leaves the table alone.
    ParkLayoutRecord a = started, b = builtIn;
    EXPECT_EQ(*LayoutMarkerBytes(a, m).first, *LayoutMarkerBytes(b, m).first) << m;
    EXPECT_EQ(*LayoutMarkerBytes(a, m).second, *LayoutMarkerBytes(b, m).second) << m;
  }
  EXPECT_EQ(f.editor.SizeChoice(kMainPhotoList), 2);  // "No Change"
  EXPECT_TRUE(f.editor.SaveKeyPark());
  // Written with its markers, so the next load resets nothing the person chose.
  f.editor.ChooseSize(kMainPhotoList, 0);
  EXPECT_TRUE(f.editor.SaveKeyPark());
  LoadParkLayouts(f.p);
  // The chosen 0 must survive the load and not be taken for a size that was never set.
  EXPECT_EQ(f.p.catalog->ParkLayoutTable[3].MainPhotoSize, 0);
}

TEST(ParkLayoutEditor, DuringAGameThePicturesOwnLayoutIsStartedAndTheListIsOff) {
  EditorFixture f;
  f.Picture("A.jpg");
  WriteLayouts(f.p, {Placed("A.jpg", 20)});
  LoadParkLayouts(f.p);
  f.p.session.GameInProgress = "Y";
  // During a game the layout is chosen by this name and not from the list. No record carries it,
  // so a new one follows A.jpg and the default layout as record 3.
  f.p.catalog->ParkPhotoFile = "Game.JPG";
  f.p.catalog->CurrentLayoutIndex = 0;
  f.editor.Activate();
  EXPECT_FALSE(f.editor.PictureListEnabled());
  EXPECT_EQ(f.Current(), 3);
  EXPECT_EQ(f.editor.EditedPictureName(), "Game.JPG");
  f.editor.Save();
  LoadParkLayouts(f.p);
  EXPECT_EQ(FindParkLayoutIndex(f.p), 3);
  EXPECT_TRUE(IsLayoutSet(ParkLayoutInUse(f.p)));
}

TEST(ParkLayoutEditor, TheResetsPutMarkersBackAndCentreTheScoreboard) {
  EditorFixture f;
  f.Picture("A.jpg");
  ParkLayoutRecord a = Placed("A.jpg", 20);
  // Both values are meant to differ from where the resets put things: the fielder goes back to the
  // default layout, the scoreboard to this record's own 70 percent.
  a.FielderLeft[8] = 10;
  a.ScoreboardLeft = 70;
  WriteLayouts(f.p, {a});
  f.editor.Activate();
  f.editor.MoveMarker(kScoreboardMarker, {100, 100});
  // The expected prompt and its answer must be set before the call that asks. After No, the moved
  // scoreboard stays where it is.
  f.t.prompts().ExpectMessage("Reset Player Labels And Field Markers", PromptAnswer::No);
  f.editor.ResetLabels();
  EXPECT_EQ(f.editor.Marker(kScoreboardMarker), (TwipPoint{100, 100}));
  f.t.prompts().ExpectMessage("Reset Player Labels And Field Markers", PromptAnswer::Yes);
  f.editor.ResetLabels();
  EXPECT_EQ(f.editor.Marker(17).left, 5000);  // CF from the default layout
  // 70 percent of 10000 is 7000, neither the 100 it was moved to nor the centre.
  EXPECT_EQ(f.editor.Marker(kScoreboardMarker), (TwipPoint{7000, 0}));  // the entry's own scoreboard
  f.editor.ResetScoreboard(1200);
  // Centred for a width of 1200: (10000 - 1200) / 2 = 4400.
  EXPECT_EQ(f.editor.Marker(kScoreboardMarker), (TwipPoint{4400, 0}));

  // With the default layout itself in edit, Reset Labels changes nothing.
  f.p.catalog->CurrentLayoutIndex = DefaultLayoutIndex(f.p);
  const Bytes before = EncodeParkLayout(f.p.catalog->ParkLayoutTable[static_cast<std::size_t>(f.Current())]);
  f.t.prompts().ExpectMessage("Reset Player Labels And Field Markers", PromptAnswer::Yes);
  f.editor.ResetLabels();
  EXPECT_EQ(EncodeParkLayout(f.p.catalog->ParkLayoutTable[static_cast<std::size_t>(f.Current())]), before);
}

TEST(ParkLayoutEditor, ALayoutPastTheThousandthIsRefusedAndNeverWritten) {
  EditorFixture f;
  f.Picture("Late.jpg");
  std::vector<ParkLayoutRecord> full(1000, Placed("Some.jpg", 20));
  // With the default layout among the 1000 records the loader has nothing to add, so it is
  // Late.jpg that asks for one too many.
  full[0] = DefaultParkLayout();
  WriteLayouts(f.p, full);
  const auto before = FileLength(f.p.ProgramFile("ParkLayouts"));
  f.t.prompts().ExpectMessage("1000 layouts");
  f.editor.Activate();
  // The refusal leaves no layout in edit, which is why the save below returns false and the file
  // keeps its length.
  EXPECT_EQ(f.Current(), 0);
  EXPECT_EQ(f.p.catalog->ParkLayoutCount, 1000);
  EXPECT_FALSE(f.editor.SaveKeyPark());
  EXPECT_EQ(FileLength(f.p.ProgramFile("ParkLayouts")), before);
}

}  // namespace
}  // namespace bb
