/*
 * Checks the settings and sound files that LoadSetupFile creates, repairs and carries forward. The
 * settings record is a flat block of bytes split into groups, each with a marker: a group whose
 * marker holds the expected value keeps the person's choices, and one whose marker differs takes
 * its defaults and is marked. The fixture performs a first start, and many tests then edit bytes
 * on disk, load again and look at the result. Two tables of literal offsets pin where the fields
 * sit, since files already on disk depend on those places.
 */
#include "store/settings/settings.h"

#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "store/league/data_folders.h"
#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "program/era_state.h"
#include "program/settings_state.h"
#include "records/settings/sound_preferences.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

// One group marker: its byte offset in the settings file, the value expected there, and whether it
// takes two bytes instead of one.
struct Marker {
  std::size_t at;
  int expected;
  bool int16;
};

// Every group marker with the value a first start leaves in it.
const Marker kMarkers[] = {
    {28068, 177, false}, {28071, 222, false}, {27962, 177, false}, {28136, 2024, true}, {28081, 'c', false},
    {28079, 'c', false}, {27850, 123, false}, {27845, 177, false}, {27856, 178, false}, {26688, '!', false},
    {27841, 199, false}, {27837, '!', false}, {27777, 'c', false}, {27714, 'c', false}, {26709, 'c', false},
    {27712, 'c', false}, {27719, 'M', false}, {27829, 'c', false}, {26705, 'c', false}, {26684, 'c', false},
    {26682, 'c', false}, {26676, 'c', false}, {26669, 'c', false}, {26665, 'c', false}, {26663, 'o', false},
    {17422, 'c', false}, {17406, 22, false},  {17419, 'M', false}, {17624, 'c', false}, {17404, 11, false},
    {17402, 11, false},  {17349, 'c', false}, {17175, 'c', false}, {17215, '!', false}, {17344, 199, false},
    {28091, 191, false}, {17173, 'c', false}, {17346, 'c', false}, {17170, 'c', false}, {17168, 'c', false},
    {17160, 'c', false}, {26707, 'M', false}, {17163, 'c', false}, {16861, 'M', false}, {27830, 'c', false},
    {28076, 'c', false}, {27711, 171, false}, {28016, 'c', false}, {27960, 'c', false}, {27836, 'c', false},
    {26678, 'c', false}, {16828, 'c', false}, {26674, 'c', false}, {16777, 'c', false}, {17165, 'c', false},
    {17151, 'c', false}, {17156, 'c', false}, {17154, 11, false},  {17137, 11, false},  {17143, 222, false},
    {17114, 'c', false}, {17108, 111, true},  {17105, 'o', false}, {17093, 'o', false}, {17112, 'c', false},
    {17089, 99, true},   {17087, 99, true},   {17050, 11, false},  {17078, 11, false},  {17083, 11, true},
    {17020, 123, true},  {17047, 'o', false}, {17146, 'o', false}, {17044, 'o', false}, {17038, 'o', false},
    {17178, 22, false},  {27828, 'M', false}, {7221, 'M', false}, {17135, 99, false},  {1818, 'c', false},
    {28083, 'c', false}, {1828, 'c', false},
};

// One field with its offset and default. The letter gives the width to read, so a wrong letter
// would compare bytes of the neighbouring field as well.
struct Value {
  std::size_t at;
  int expected;
  char type;  // 'b' byte, 'h' int16, 'i' int32
};

// Fields a first start sets, from the groups and the first-run preferences.
const Value kFirstStartValues[] = {
    {0, 1, 'h'},          {2, 1, 'h'},          {4, 0, 'h'},       {6, 1, 'h'},      {8, 2, 'h'},
    {16, 1, 'b'},         {17, 1, 'b'},         {7225, 1, 'b'},    {14519, 4, 'h'},  {14523, 2, 'h'},
    {14577, 1, 'b'},      {14673, 300, 'h'},    {14675, 300, 'h'}, {14888, 80, 'b'}, {14891, 16777215, 'i'},
    {14903, 16777215, 'i'}, {14907, 3, 'b'},    {14934, 1, 'b'},   {14936, 1, 'b'},  {14937, 1, 'b'},
    {14942, 1, 'b'},      {14945, 1, 'b'},      {14950, 1, 'b'},   {14955, 1, 'b'},  {14961, 2, 'h'},
    {1829, 1, 'b'},       {1830, 0, 'b'},       {1831, 0, 'b'},
    {16463, 2, 'b'},      {16464, 0, 'b'},      {16471, 1, 'b'},   {16473, 1, 'b'},  {16626, 1, 'b'},
    {16631, 1, 'b'},      {16662, 10, 'b'},     {16684, 1, 'b'},   {16687, 1, 'b'},  {16691, 1, 'h'},
    {16778, 0, 'b'},      {16780, 11, 'h'},     {16787, 100, 'h'}, {16791, 100, 'h'}, {16795, 1, 'h'},
    {16798, 3, 'b'},      {16804, 16777215, 'i'}, {16808, 0, 'i'}, {16812, 16777215, 'i'}, {16816, 16384, 'i'},
    {16829, 99, 'b'},     {16832, 1, 'b'},      {16834, 128, 'i'}, {16860, 12, 'b'}, {16862, 3, 'b'},
    {17019, 1, 'b'},      {17022, 1, 'h'},      {17024, 1, 'h'},   {17034, 1, 'h'},  {17036, 10, 'h'},
    {17039, 1, 'b'},      {17051, 1, 'b'},      {17079, 1, 'b'},   {17081, 1, 'h'},  {17085, 1, 'h'},
    {17091, 1, 'h'},      {17094, 1, 'b'},      {17095, 50, 'b'},  {17107, 1, 'b'},  {17110, 1, 'h'},
    {17139, 1, 'h'},      {17141, 1, 'h'},      {17149, 1, 'b'},   {17155, 2, 'b'},  {17159, 1, 'b'},
    {17161, 1, 'h'},      {17164, 9, 'b'},      {17169, 1, 'b'},   {17174, 1, 'b'},  {17179, 1, 'b'},
    {17205, 1, 'b'},      {17206, 1, 'b'},      {17348, 2, 'b'},   {17350, 100, 'b'}, {17351, 'c', 'b'},
    {17396, 'c', 'b'},    {17405, 1, 'b'},      {17407, 1, 'b'},   {17410, 1, 'b'},  {17414, 1, 'b'},
    {17420, 3, 'b'},      {17421, 1, 'b'},      {17424, 1, 'b'},   {17425, 1, 'b'},  {17625, 1, 'b'},
    {26666, 1, 'b'},      {26670, 1, 'b'},      {26671, 1, 'b'},   {26672, 1, 'b'},  {26677, 1, 'b'},
    {26683, 1, 'b'},      {26685, 1, 'b'},      {26689, 0, 'b'},   {26690, 1, 'b'},  {26695, 1, 'b'},
    {26696, 1, 'b'},      {26706, 1, 'b'},      {26710, 2, 'b'},   {27713, 1, 'b'},  {27715, 1, 'b'},
    {27831, 33, 'h'},     {27833, 1, 'b'},      {27835, 1, 'b'},   {27846, 2, 'b'},  {27847, 1, 'b'},
    {27853, 6, 'b'},      {27961, 1, 'b'},      {27963, 0, 'b'},   {27964, 1, 'b'},  {27984, 1, 'b'},
    {28069, 1, 'b'},      {28070, 1, 'b'},      {28072, 9, 'b'},   {28073, 9, 'b'},  {28080, 1, 'b'},
    {28082, 1, 'b'},      {28092, 5, 'b'},      {28093, 4, 'b'},   {28094, 2, 'b'},  {28106, 5, 'b'},
    {28107, 12, 'b'},     {28113, 2, 'b'},      {28114, 1, 'b'},   {28115, 1, 'b'},  {28127, 2, 'b'},
    {28128, 2, 'b'},      {28138, 1, 'h'},      {17052, 0, 'b'},    {17136, 1, 'b'},
    {28084, 1, 'b'},
    // The report viewer's colours, the box scores' output, colours and printouts, the
    // Team Rosters window's open slots.
    {14909, 0, 'i'},      {14913, 16777215, 'i'}, {14917, 16777215, 'i'}, {14921, 0, 'i'}, {26679, 0, 'b'},
    {17176, 0, 'b'},      {17632, 1, 'b'},      {17633, 0, 'b'},   {17634, 0, 'b'},  {17635, 0, 'b'},
    {27838, 0, 'b'},
};

// Any letter other than 'h' and 'i' reads a single byte, which covers the 'b' rows. Some of those
// rows expect a character such as 'c', compared by its code.
int ReadValue(const Bytes& b, const Value& v) {
  switch (v.type) {
    case 'h': return GetI16(b, v.at);
    case 'i': return GetI32(b, v.at);
    default: return GetU8(b, v.at);
  }
}

// A test on this fixture begins after one complete first start, so both files already exist with
// their defaults and their markers set. What a test edits from there on is treated as the state of
// a later start.
class SettingsFirstStart : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the load, as a first start would have it. The second-start test uses 800 instead
    // and expects the same bytes, so the width must not alter settings that are already stored.
    t.p().settings->ScreenWidthPixels = 1500;
    LoadSetupFile(t.p());
  }
  test::TestProgram t;
};

TEST_F(SettingsFirstStart, WritesBothFilesAtTheirRecordLengths) {
  EXPECT_EQ(FileLength(SettingsFilePath(t.p())), kSettingsRecordLength);
  EXPECT_EQ(FileLength(SoundSettingsFilePath(t.p())), kSoundSettingsRecordLength);
  // The sound file carries the edition year in its name, while the settings file is shared between
  // editions. The test of a new edition further down builds on this difference.
  EXPECT_EQ(SoundSettingsFilePath(t.p()).filename(), "BaseballSounds2024.dat");
  EXPECT_EQ(SettingsFilePath(t.p()).parent_path(), t.root() / "drive" / "quorvant-data" / "baseball");
}

TEST_F(SettingsFirstStart, EveryGroupMarkerHoldsItsExpectedValue) {
  Bytes b = ReadWholeFile(SettingsFilePath(t.p()));
  for (const auto& m : kMarkers) {
    int stored = m.int16 ? GetI16(b, m.at) : GetU8(b, m.at);
    EXPECT_EQ(stored, m.expected) << "marker at " << m.at;
  }
}

TEST_F(SettingsFirstStart, FieldsHoldTheirFirstRunDefaults) {
  Bytes b = ReadWholeFile(SettingsFilePath(t.p()));
  for (const auto& v : kFirstStartValues) EXPECT_EQ(ReadValue(b, v), v.expected) << "field at " << v.at;
  EXPECT_EQ(GetText(b, 16727, 50), PadRight("BasePbp.ZTp", 50));
  EXPECT_EQ(GetText(b, 27778, 50), PadRight("Camden.jpg", 50));
  EXPECT_EQ(GetText(b, 17115, 20), PadRight("MyName", 20));
  // The headings are cells of four characters, and the + 4 steps over cell 0. "GIDP" fills its
  // cell completely, which is why "OPS" follows without a blank; "WHIP" and "Avg" in the next line
  // do the same.
  EXPECT_EQ(GetText(b, 17216 + 4, 4 * 12), "Avg AB  H   2B  3B  HR  Rbi R   SB  GIDPOPS     ");
  EXPECT_EQ(GetText(b, 17280 + 4, 4 * 11), "ERA W   L   Sv  IP  H   HR  BB  K   WHIPAvg ");
  // The names are 20 characters each and counted from 1. The 50th starts at 26711 + 20 * 49 =
  // 27691 and ends at 27710, directly before the marker at 27711, so one more name would overwrite
  // it.
  for (int n : {1, 2, 10, 50}) {
    EXPECT_EQ(GetText(b, 26711 + 20 * (n - 1), 20), PadRight("Encyclopedia " + std::to_string(n), 20));
  }
  // Reserved text starts blank, reserved numbers zero.
  EXPECT_EQ(GetText(b, 18, 20), std::string(20, ' '));
  // These are the two ends of the stretch in the shared run that no field has claimed: the next
  // free byte at the front and the last byte before the fields laid from the back.
  EXPECT_EQ(GetU8(b, setting::kSharedRunNextFree), 0);
  EXPECT_EQ(GetU8(b, setting::kSharedRunTailFirst - 1), 0);
  // The draft screen's column checks: "Age" and "Original Team" on, "Value" off.
  EXPECT_EQ(GetU8(b, setting::DraftColumnsMarker.at), 'd');
  EXPECT_EQ(GetU8(b, setting::DraftAgeColumn.at), 1);
  EXPECT_EQ(GetU8(b, setting::DraftValueColumn.at), 0);
  EXPECT_EQ(GetU8(b, setting::DraftOriginalTeamColumn.at), 1);
}

// The first start works in the starter folder beside the Seasons folder: the Seasons
// folder holds the leagues and is never one itself, and the starter joins no recent list.
TEST_F(SettingsFirstStart, ActiveLeagueIsTheStarterFolderAndTheSeasonsFolderStaysEmpty) {
  fs::path base = t.root() / "drive" / "quorvant-data" / "baseball";
  // The folder is kept with its trailing slash, and the same text is stored in the record, so the
  // expected path is built as a string and not with the path operator.
  EXPECT_EQ(t.p().folders.ActiveLeagueFolder, fs::path((base / "Empty League").string() + "/"));
  Bytes b = ReadWholeFile(SettingsFilePath(t.p()));
  EXPECT_EQ(Trim(GetText(b, 16867, 150)), (base / "Empty League").string() + "/");
  EXPECT_TRUE(ReadLines(RecentLeaguesFilePath(t.p())).empty());
  ASSERT_TRUE(fs::is_directory(base / "Seasons"));
  for (const auto& e : fs::directory_iterator(base / "Seasons"))
    EXPECT_FALSE(e.is_regular_file()) << e.path();  // no league file written there
  EXPECT_EQ(ReadLines(t.p().ProgramFile("Quorvant-Baseball-Drive")), std::vector<std::string>{"\"C:\""});
}

// The file is one marker byte followed by names of 40 characters, with the event number running
// fastest: event 1, variant 7 starts at 1 + 40 * (1 + 71 * 7) = 19921. An event with fewer sounds
// than variants falls back to its first one, so event 1 has "Cheer 8" at variant 7 and "Cheer 1"
// again at variant 8. Events without a sound hold forty dashes, not blanks.
TEST_F(SettingsFirstStart, SoundSettingsTakeTheirDefaults) {
  const auto& s = t.p().settings->sounds;
  EXPECT_EQ(s.SoundSettingsMarker, 'W');
  struct Case {
    int event, variant;
    std::string name;
  } cases[] = {
      {0, 0, "VPC Large Stadium Crowd.mp3"}, {0, 9, "VPC Large Stadium Crowd.mp3"},
      {1, 0, "VPC Cheer 1.mp3"},             {1, 8, "VPC Cheer 1.mp3"},
      {1, 7, "VPC Cheer 8.mp3"},             {2, 4, "VPC Cheer Loud 2.mp3"},
      {7, 1, "VPC Crowd Rally Clap 2.mp3"},  {12, 9, "Take Me Out To The Ballgame 1.mp3"},
      {15, 4, "VPC Crowd Organ 5.mp3"},      {17, 3, "VPC Vendor Cold Beer.mp3"},
      {19, 2, "CAN_anthem_short 3.mp3"},     {37, 2, "VPC Collision 3.wav"},
      {56, 3, "Umpire Strike 3 You're Out 4.mp3"}, {59, 9, "Umpire Out 2.mp3"},
      {60, 5, "Umpire Infield Fly 1.mp3"},   {65, 0, "Umpire Outta Here 1.mp3"},
      {21, 0, std::string(40, '-')},         {22, 3, std::string(40, '-')},
      {70, 9, std::string(40, '-')},
  };
  Bytes file = ReadWholeFile(SoundSettingsFilePath(t.p()));
  EXPECT_EQ(GetU8(file, 0), 'W');
  for (const auto& c : cases) {
    EXPECT_EQ(s.Name(c.event, c.variant), PadRight(c.name, 40)) << c.event << "/" << c.variant;
    EXPECT_EQ(GetText(file, 1 + 40 * static_cast<std::size_t>(c.event + 71 * c.variant), 40), PadRight(c.name, 40));
  }
}

// Loading has to settle after the first start: if a load still found something to correct, the
// files would change from run to run. The recent list and the drive marker are compared as well,
// so neither may gain a line.
TEST_F(SettingsFirstStart, SecondStartLeavesEveryFileByteIdentical) {
  Bytes settings = ReadWholeFile(SettingsFilePath(t.p()));
  Bytes sounds = ReadWholeFile(SoundSettingsFilePath(t.p()));
  Bytes recent = ReadWholeFile(RecentLeaguesFilePath(t.p()));
  Bytes marker = ReadWholeFile(t.p().ProgramFile("Quorvant-Baseball-Drive"));
  // A new run starts from a fresh record in memory.
  Program second;
  // The paths and the program folder are all that the new run takes over. They lead it to the same
  // files, and the rest has to come from disk.
  second.paths = t.p().paths;
  second.folders.ProgramFolder = t.p().folders.ProgramFolder;
  second.settings->ScreenWidthPixels = 800;
  LoadSetupFile(second);
  LoadSetupFile(second);
  EXPECT_EQ(ReadWholeFile(SettingsFilePath(second)), settings);
  EXPECT_EQ(ReadWholeFile(SoundSettingsFilePath(second)), sounds);
  EXPECT_EQ(ReadWholeFile(RecentLeaguesFilePath(second)), recent);
  EXPECT_EQ(ReadWholeFile(second.ProgramFile("Quorvant-Baseball-Drive")), marker);
}

// Writes the settings file with `change` applied to its current bytes, then loads.
void LoadAfterEditing(Program& p, const std::function<void(Bytes&)>& change) {
  Bytes b = ReadWholeFile(SettingsFilePath(p));
  change(b);
  WriteWholeFile(SettingsFilePath(p), b);
  LoadSetupFile(p);
}

// Only the marker at 28071 is spoiled, so 28072 returns from 3 to its default 9. The 0 at 28069
// and the theme colour 255 also differ from their defaults of 1 and 128, and they stay because
// their own markers still match.
TEST_F(SettingsFirstStart, AGroupWhoseMarkerDiffersTakesItsDefaultsAndNoOtherGroupMoves) {
  LoadAfterEditing(t.p(), [](Bytes& b) {
    PutU8(b, 28071, 5);   // old marker
    PutU8(b, 28072, 3);   // reset by its group
    PutU8(b, 28069, 0);   // its neighbour group's field stays the user's
    PutI32(b, 16834, 255);  // the theme colour stays the user's
  });
  const auto& r = t.p().settings->record;
  EXPECT_EQ(r.U8(28071), 222);
  EXPECT_EQ(r.U8(28072), 9);
  EXPECT_EQ(r.U8(28069), 0);
  EXPECT_EQ(r.Get(setting::ThemeColor), 255);
}

TEST_F(SettingsFirstStart, TheBoxPrintoutsTakeTheirDefaultsOnceAndAnOldRecordKeepsItsOtherBytes) {
  // A record of an older edition: its groups all marked, the person's printouts and
  // every byte of the shared run past its marker set, but no printout marker yet.
  LoadAfterEditing(t.p(), [](Bytes& b) {
    PutU8(b, 1818, 0);
    for (std::size_t at = 17632; at <= 17635; ++at) PutU8(b, at, 1);
    // Fills the run with a pattern in which neighbouring bytes differ, so a field that is written
    // or shifted shows up. At 7097 the pattern gives 49679 modulo 256 = 15, which is not 'd', and
    // so the draft columns take their defaults below.
    for (std::size_t at = 1819; at <= 7097; ++at) PutU8(b, at, static_cast<std::uint8_t>(at * 7));
    // The game-log checks of the same run have their own marker, set here too.
    PutU8(b, setting::GameLogChecksMarker.at, 'c');
  });
  // The fields laid from the run's end have a marker of their own, which those bytes
  // do not hold: they take their defaults.
  const Bytes before = ReadWholeFile(SettingsFilePath(t.p()));
  Bytes b = before;
  EXPECT_EQ(GetU8(b, 1818), 'c');
  // The defaults of the four printouts are 1, 0, 0, 0. All four were set to 1, so the zeros in the
  // next line prove that the group was really reset.
  EXPECT_EQ(GetU8(b, 17632), 1);
  for (std::size_t at = 17633; at <= 17635; ++at) EXPECT_EQ(GetU8(b, at), 0) << at;
  for (std::size_t at = 1819; at < setting::kSharedRunTailFirst; ++at) {
    // The marker holds 'c' and not the pattern, so it is left out of the comparison.
    if (at == setting::GameLogChecksMarker.at) continue;
    // Stops at the first wrong byte; otherwise one shifted field could report thousands of them.
    ASSERT_EQ(GetU8(b, at), static_cast<std::uint8_t>(at * 7)) << at;
  }
  EXPECT_EQ(GetU8(b, setting::DraftColumnsMarker.at), 'd');
  EXPECT_EQ(GetU8(b, setting::DraftValueColumn.at), 0);
  // Once marked, the person's printouts stay.
  LoadAfterEditing(t.p(), [](Bytes& r) { PutU8(r, 17635, 1); });
  EXPECT_EQ(GetU8(ReadWholeFile(SettingsFilePath(t.p())), 17635), 1);
  EXPECT_EQ(GetU8(ReadWholeFile(SettingsFilePath(t.p())), 17632), 1);
}

// The expected offsets are written out as numbers and not taken from the field definitions, so
// moving a field by accident fails here. Files already written keep their values at these places,
// and a moved field would read another field's bytes.
TEST(SettingsFields, TheReportAndRosterFieldsKeepTheirPlaces) {
  // The first offset comes from the field definition and the second is the literal it must equal.
  // The width is used to find overlaps and to check the end of the field.
  struct Place {
    const char* name;
    std::size_t at, expected, width;
  } places[] = {
      {"ReportOutputMode", setting::ReportOutputMode.at, 16631, 1},
      {"BoxReportOutputMode", setting::BoxReportOutputMode.at, 26679, 1},
      {"ReportFontSize", setting::ReportFontSize.at, 16860, 1},
      {"PrinterFontSize", setting::PrinterFontSize.at, 17164, 1},
      {"ReportTextColor", setting::ReportTextColor.at, 14909, 4},
      {"ReportBackColor", setting::ReportBackColor.at, 14913, 4},
      {"ReportHeadingTextColor", setting::ReportHeadingTextColor.at, 14917, 4},
      {"ReportHeadingBackColor", setting::ReportHeadingBackColor.at, 14921, 4},
      {"CloseTipVersion", setting::CloseTipVersion.at, 17626, 2},
      {"CsvRemoveMarks", setting::CsvRemoveMarks.at, 26675, 1},
      {"DatabaseTeamFilterIndex", setting::DatabaseTeamFilterIndex.at, 25940, 1},
      {"DatabaseStatSet", setting::DatabaseStatSet.at, 25941, 1},
      {"LayoutBatterPitcherFilter", setting::LayoutBatterPitcherFilter.at, 25942, 90},
      {"LastDatabaseLayout", setting::LastDatabaseLayout.at, 26032, 1},
      {"LayoutPrintMax", setting::LayoutPrintMax.at, 26033, 90},
      {"LayoutBattingMinimum", setting::LayoutBattingMinimum.at, 26123, 90},
      {"LayoutPitchingMinimum", setting::LayoutPitchingMinimum.at, 26213, 90},
      {"LayoutFieldingMinimum", setting::LayoutFieldingMinimum.at, 26303, 90},
      {"LayoutBatsFilter", setting::LayoutBatsFilter.at, 26393, 90},
      {"LayoutThrowsFilter", setting::LayoutThrowsFilter.at, 26483, 90},
      {"LayoutPositionFilter", setting::LayoutPositionFilter.at, 26573, 90},
      {"ImportColumnChecksMarker", setting::ImportColumnChecksMarker.at, 17422, 1},
      {"ImportColumnChecks", setting::ImportColumnChecks.at, 17423, 201},
      {"BoxScoreStyle", setting::BoxScoreStyle.at, 17051, 1},
      {"BoxColorScheme", setting::BoxColorScheme.at, 17176, 1},
      {"BoxFontSize", setting::BoxFontSize.at, 17019, 1},
      {"BoxTabMarker", setting::BoxTabMarker.at, 17017, 1},
      {"BoxTab", setting::BoxTab.at, 17018, 1},
      {"BoxPrintMain", setting::BoxPrintMain.at, 17632, 1},
      {"BoxPrintRecap", setting::BoxPrintRecap.at, 17635, 1},
      {"GameLogSortOrder", setting::GameLogSortOrder.at, 16830, 1},
      {"DisplayOpenSlots", setting::DisplayOpenSlots.at, 27838, 1},
      {"ReverseDivisionOrder", setting::ReverseDivisionOrder.at, 17407, 1},
      {"RostersTipEdition", setting::RostersTipEdition.at, 27992, 2},
      {"RosterLastTab", setting::RosterLastTab.at, 16864, 1},
      {"RosterPhotosSetting", setting::RosterPhotosSetting.at, 17169, 1},
      {"DisplayAllPlayersSetting", setting::DisplayAllPlayersSetting.at, 14908, 1},
      {"RosterHistorySeasonsChoice", setting::RosterHistorySeasonsChoice.at, 17147, 1},
      {"RosterSortColumn", setting::RosterSortColumn.at, 28092, 21},
      {"RosterSortOrder", setting::RosterSortOrder.at, 28113, 21},
      // The shared run, in the order its fields were laid.
      {"BoxPrintMarker", setting::BoxPrintMarker.at, 1818, 1},
      {"EpcTipEdition", setting::EpcTipEdition.at, 1819, 2},
      {"CareerTipEdition", setting::CareerTipEdition.at, 1821, 2},
      {"SortTipEdition", setting::SortTipEdition.at, 1823, 2},
      {"RosterStatsChoice", setting::RosterStatsChoice.at, 1825, 1},
      {"HistoryStatChoice", setting::HistoryStatChoice.at, 1826, 1},
      {"HistorySeasonChoice", setting::HistorySeasonChoice.at, 1827, 1},
      {"GameLogChecksMarker", setting::GameLogChecksMarker.at, 1828, 1},
      {"GameLogShowRegular", setting::GameLogShowRegular.at, 1829, 1},
      {"GameLogShowPlayoffs", setting::GameLogShowPlayoffs.at, 1830, 1},
      {"GameLogShowDnp", setting::GameLogShowDnp.at, 1831, 1},
      {"LeaderPanelChoice", setting::LeaderPanelChoice.at, 1832, 1},
      {"BottomViewChoice", setting::BottomViewChoice.at, 1833, 1},
      {"LeaderLeagueChoice", setting::LeaderLeagueChoice.at, 1834, 1},
      {"LeagueButtonState", setting::LeagueButtonState.at, 1835, 1},
      {"OpeningFontChoice", setting::OpeningFontChoice.at, 1836, 2},
      {"GenericPhotoIfNoPhoto", setting::GenericPhotoIfNoPhoto.at, 1838, 1},
      {"BoxSearchQualifierMode", setting::BoxSearchQualifierMode.at, 1839, 1},
      {"MatchupDisplayType", setting::MatchupDisplayType.at, 1840, 1},
      {"MatchupMinPAIndex", setting::MatchupMinPAIndex.at, 1841, 1},
      {"MatchupMinGamesIndex", setting::MatchupMinGamesIndex.at, 1842, 1},
      {"MatchupMinStartsIndex", setting::MatchupMinStartsIndex.at, 1843, 1},
      {"MatchupMinInningsIndex", setting::MatchupMinInningsIndex.at, 1844, 1},
      {"StatBoxFontSize", setting::StatBoxFontSize.at, 1845, setting::StatBoxFontSize.count},
      {"ShowInsetPhoto", setting::ShowInsetPhoto.at, 1847, setting::ShowInsetPhoto.count},
      {"LayoutTipEdition", setting::LayoutTipEdition.at, 1849, 2},
      {"LayoutSortColumn", setting::LayoutSortColumn.at, 1851, 90},
      {"LayoutSortOrder", setting::LayoutSortOrder.at, 1941, 90},
      {"LayoutWhatIfFieldingMinimum", setting::LayoutWhatIfFieldingMinimum.at, 2031, 90},
      // Laid from the run's end.
      {"DraftColumnsMarker", setting::DraftColumnsMarker.at, 7097, 1},
      {"DraftAgeColumn", setting::DraftAgeColumn.at, 7096, 1},
      {"DraftValueColumn", setting::DraftValueColumn.at, 7095, 1},
      {"DraftOriginalTeamColumn", setting::DraftOriginalTeamColumn.at, 7094, 1},
  };
  std::set<std::size_t> used;
  for (const Place& f : places) {
    EXPECT_EQ(f.at, f.expected) << f.name;
    // Each byte may be claimed once. The insert reports false for a byte that is already in the
    // set, so two overlapping fields fail at the exact byte. LayoutSortColumn, for example, takes
    // 1851 to 1940, and LayoutSortOrder starts at 1941.
    for (std::size_t i = 0; i < f.width; ++i) EXPECT_TRUE(used.insert(f.at + i).second) << f.name << " byte " << i;
    const bool inRun = f.at >= setting::kSharedRunFirst && f.at <= setting::kSharedRunLast;
    // A field in the shared run must end before the next free byte or start at or after the tail.
    // When a field is added at the front, kSharedRunNextFree has to move past it; one added at the
    // back needs kSharedRunTailFirst lowered. Otherwise this check fails.
    if (inRun) { EXPECT_TRUE(f.at + f.width - 1 < setting::kSharedRunNextFree || f.at >= setting::kSharedRunTailFirst) << f.name; }
  }
  // The run starts after the 90 texts at 18 and ends before the report layouts' marker.
  EXPECT_EQ(setting::kSharedRunFirst, 18u + 1800u);
  EXPECT_EQ(setting::kSharedRunLast, 7221u - 123u - 1u);
  // A new record holds zeros all along the run: no text field reaches into it.
  SettingsRecord blank;
  for (std::size_t at = setting::kSharedRunFirst; at <= setting::kSharedRunLast; ++at) ASSERT_EQ(blank.U8(at), 0) << at;
}

// The same check of places and overlaps for another set of fields, with a set of used bytes of its
// own. An overlap between a field here and one in the table above is therefore not noticed by
// either test.
TEST(SettingsFields, TheSoundEncyclopediaCardAndTeamWindowFieldsKeepTheirPlaces) {
  struct Place {
    const char* name;
    std::size_t at, expected, width;
  } places[] = {
      {"SoundEffectsOn", setting::SoundEffectsOn.at, 16832, 1},
      {"GameActionVolume", setting::GameActionVolume.at, 16787, 2},
      {"AmbientCrowdVolume", setting::AmbientCrowdVolume.at, 16789, 2},
      {"CrowdReactionVolume", setting::CrowdReactionVolume.at, 16791, 2},
      {"UmpireVolume", setting::UmpireVolume.at, 16795, 2},
      {"PlateMusicVolume", setting::PlateMusicVolume.at, 17350, 1},
      {"NarratorVolume", setting::NarratorVolume.at, 17095, 1},
      {"RallySoundVolume", setting::RallySoundVolume.at, 27831, 2},
      {"PlateMusicSeconds", setting::PlateMusicSeconds.at, 16799, 2},
      {"NationalAnthemOn", setting::NationalAnthemOn.at, 26670, 1},
      {"SoundVideoCompatibilityMode", setting::SoundVideoCompatibilityMode.at, 16845, 1},
      {"ShortPlayByPlay", setting::ShortPlayByPlay.at, 16472, 1},
      {"NarratorGroupMarker", setting::NarratorGroupMarker.at, 17020, 2},
      {"NarratorVoice", setting::NarratorVoice.at, 17045, 2},
      {"NarratorSpeed", setting::NarratorSpeed.at, 17036, 2},
      {"NarratePitchers", setting::NarratePitchers.at, 17024, 2},
      {"NarratePostgame", setting::NarratePostgame.at, 17034, 2},
      {"NarratePinchRunners", setting::NarratePinchRunners.at, 17049, 1},
      {"CardStyle", setting::CardStyle.at, 14960, 1},
      {"CareerFileCurrent", setting::CareerFileCurrent.at, 28017, setting::CareerFileCurrent.count},
      {"EncFilterFirstName", setting::EncFilterFirstName.at, 27720, setting::EncFilterFirstName.width},
      {"EncFilterLastName", setting::EncFilterLastName.at, 27735, setting::EncFilterLastName.width},
      {"EncFilterFirstYear", setting::EncFilterFirstYear.at, 27762, setting::EncFilterFirstYear.width},
      {"EncFilterLastYear", setting::EncFilterLastYear.at, 27766, setting::EncFilterLastYear.width},
      {"EncReportChoice", setting::EncReportChoice.at, 27770, 2},
      {"EncStatisticsChoice", setting::EncStatisticsChoice.at, 27772, 2},
      {"EncSeasonCareerChoice", setting::EncSeasonCareerChoice.at, 27774, 2},
      {"EncFilterAbbreviations", setting::EncFilterAbbreviations.at, 27998, 3 * setting::EncFilterAbbreviations.count},
      {"EncRecordsMax", setting::EncRecordsMax.at, 17420, 1},
      {"EncFieldingRecordsMax", setting::EncFieldingRecordsMax.at, 17421, 1},
      {"EncTipEdition", setting::EncTipEdition.at, 28089, 2},
      {"TeamWindowBatterSortColumn", setting::TeamWindowBatterSortColumn.at, 17171, 1},
      {"TeamWindowPitcherSortColumn", setting::TeamWindowPitcherSortColumn.at, 17172, 1},
  };
  std::set<std::size_t> used;
  for (const Place& f : places) {
    EXPECT_EQ(f.at, f.expected) << f.name;
    for (std::size_t i = 0; i < f.width; ++i) EXPECT_TRUE(used.insert(f.at + i).second) << f.name << " byte " << i;
    // A field that reached past the record would run into the part of the slot that the settings
    // do not own.
    EXPECT_LE(f.at + f.width, kSettingsRecordLength) << f.name;
  }
  // The counts are tied to what follows. Fifty bytes from 28017 end at 28066, just before the
  // marker at 28068 and the byte ahead of it. Six abbreviations of three characters from 27998 end
  // at 28015, directly before the marker at 28016.
  EXPECT_EQ(setting::CareerFileCurrent.count, 50u);
  EXPECT_EQ(setting::EncFilterAbbreviations.count, 6u);
  // A record that never stored the card style reads as small cards.
  EXPECT_EQ(SettingsRecord{}.Get(setting::CardStyle), 0);
}

// A zero in the setting could mean "turned off" or "never stored", and the marker tells the two
// apart. With the marker cleared the stop becomes 1 and the marker 99; with the marker in place
// the 0 is taken as the person's choice. The last load, made without an edit, shows that the
// choice also lasts.
TEST_F(SettingsFirstStart, TheZoomsNoHitterStopIsTurnedOnOnceAndThenLeftToThePerson) {
  // A file from before the stop existed: its marker is missing, the stop becomes on.
  LoadAfterEditing(t.p(), [](Bytes& b) {
    PutU8(b, 17135, 0);
    PutU8(b, 17136, 0);
  });
  EXPECT_EQ(t.p().settings->record.U8(17135), 99);
  EXPECT_EQ(t.p().settings->record.U8(17136), 1);
  // Turned off since: the next loads keep it off.
  LoadAfterEditing(t.p(), [](Bytes& b) { PutU8(b, 17136, 0); });
  EXPECT_EQ(t.p().settings->record.U8(17136), 0);
  LoadSetupFile(t.p());
  EXPECT_EQ(t.p().settings->record.U8(17136), 0);
}

// Works by the same rule as the no-hitter stop, with its own marker. Here the marker and the
// setting are reached through their field definitions, so the test follows them if they move.
TEST_F(SettingsFirstStart, TheDateSuffixCutIsTurnedOnOnceAndThenLeftToThePerson) {
  // A file from before the setting existed: its marker is missing, the cut becomes on.
  LoadAfterEditing(t.p(), [](Bytes& b) {
    PutU8(b, setting::RemoveDateSuffixMarker.at, 0);
    PutU8(b, setting::RemoveDateSuffixSetting.at, 0);
  });
  EXPECT_EQ(t.p().settings->record.Get(setting::RemoveDateSuffixSetting), 1);
  // Turned off since: the next loads keep it off.
  LoadAfterEditing(t.p(), [](Bytes& b) { PutU8(b, setting::RemoveDateSuffixSetting.at, 0); });
  LoadSetupFile(t.p());
  EXPECT_EQ(t.p().settings->record.Get(setting::RemoveDateSuffixSetting), 0);
}

// The main group checks some of its values as well as its marker, so a damaged file cannot keep a
// value outside its range. The cases sit on the limits: 32 at 16780 and 9 at 16685 are kept, while
// 33 and 10 reset the group.
TEST_F(SettingsFirstStart, OutOfRangeValuesForceTheMainGroupEvenUnderItsMarker) {
  struct Case {
    std::size_t at;
    int value;
    bool int16;
    // Whether the value should send the whole group back to its defaults.
    bool resets;
  } cases[] = {{16780, 33, true, true}, {16780, 32, true, false}, {16685, 10, false, true},
               {16685, 9, false, false}, {7225, 4, false, true},   {16625, 10, false, true}};
  for (const auto& c : cases) {
    LoadAfterEditing(t.p(), [&](Bytes& b) {
      // The theme colour serves as the probe: it belongs to the group and is set to 255 before the
      // load, so reading 128 afterwards means a reset. It has to be written again for each case,
      // because a reset in the round before has already changed it.
      PutI32(b, 16834, 255);
      if (c.int16) {
        PutI16(b, c.at, static_cast<std::int16_t>(c.value));
      } else {
        PutU8(b, c.at, static_cast<std::uint8_t>(c.value));
      }
    });
    EXPECT_EQ(t.p().settings->record.Get(setting::ThemeColor), c.resets ? 128 : 255) << c.at << "=" << c.value;
    // Holds for all six cases, since a reset writes the marker again and a kept group never lost
    // it.
    EXPECT_EQ(t.p().settings->record.U8(16861), 'M');
  }
}

// The narrator group's marker is not touched, so the speed alone decides. Speed 10 is still
// allowed and keeps the 0 and the voice 3 written here. 11 and -1 are outside the range and reset
// the group: speed 10, narrator on, voice 0.
TEST_F(SettingsFirstStart, NarratorGroupIsForcedByAnOutOfRangeVoiceSpeed) {
  for (int speed : {10, 11, -1}) {
    LoadAfterEditing(t.p(), [&](Bytes& b) {
      PutI16(b, 17036, static_cast<std::int16_t>(speed));
      PutI16(b, 17081, 0);
      PutI16(b, 17045, 3);
    });
    bool forced = speed != 10;
    EXPECT_EQ(t.p().settings->record.I16(17036), forced ? 10 : speed);
    EXPECT_EQ(t.p().settings->record.Get(setting::NarratorOn), forced ? 1 : 0) << speed;
    // The voice goes back to the first with the rest of the group.
    EXPECT_EQ(t.p().settings->record.Get(setting::NarratorVoice), forced ? 0 : 3) << speed;
  }
}

// The dependency runs one way. With the inning recap at 17030 on, the load raises 14577 from 0 to
// 1; with it off, 14577 keeps the 0 that the person chose and is not raised to its default of 1.
TEST_F(SettingsFirstStart, NarratorInningRecapTurnsOnThePlayByPlayRecap) {
  LoadAfterEditing(t.p(), [](Bytes& b) {
    PutI16(b, 17030, 1);
    PutU8(b, 14577, 0);
  });
  EXPECT_EQ(t.p().settings->record.U8(14577), 1);
  LoadAfterEditing(t.p(), [](Bytes& b) {
    PutI16(b, 17030, 0);
    PutU8(b, 14577, 0);
  });
  EXPECT_EQ(t.p().settings->record.U8(14577), 0);
}

// An empty name and one of twenty blanks both become "MyName", as on a first start. Blanks around
// a real name are dropped before it is padded to 20 again, so "  Joe  " is stored as "Joe" and 17
// blanks.
TEST_F(SettingsFirstStart, ScreenNameIsTrimmedAndNeverBlank) {
  for (auto [stored, expected] : {std::pair<std::string, std::string>{"", "MyName"},
                                  {"                    ", "MyName"},
                                  {"  Joe  ", "Joe"}}) {
    LoadAfterEditing(t.p(), [&](Bytes& b) { PutText(b, 17115, 20, stored); });
    EXPECT_EQ(t.p().settings->record.Get(setting::InternetScreenName), PadRight(expected, 20));
  }
}

TEST_F(SettingsFirstStart, ReservedBytesAndTheRestOfTheSlotSurvive) {
  LoadAfterEditing(t.p(), [](Bytes& b) {
    PutU8(b, 5000, 0xAB);  // reserved
    PutU8(b, 7098, 0xCD);  // reserved
    // Makes the file longer than the record and fills the added part with 0x5A. The checks at the
    // first and last byte of that part fail if a load cuts the file back to the record or clears
    // what lies behind it.
    b.resize(kSettingsSlotLength, 0x5A);  // a file written with the whole slot
  });
  Bytes b = ReadWholeFile(SettingsFilePath(t.p()));
  ASSERT_EQ(b.size(), kSettingsSlotLength);
  EXPECT_EQ(GetU8(b, 5000), 0xAB);
  EXPECT_EQ(GetU8(b, 7098), 0xCD);
  EXPECT_EQ(GetU8(b, kSettingsRecordLength), 0x5A);
  EXPECT_EQ(GetU8(b, kSettingsSlotLength - 1), 0x5A);
}

// The sounds start anew with an edition while the settings continue. The new run finds no file for
// 2025 and writes one with the defaults, and the changed name stays in the file for 2024. In the
// settings record, the year at 28136 moves on to 2025.
TEST_F(SettingsFirstStart, ANewEditionStartsWithItsOwnDefaultSoundFile) {
  t.p().settings->sounds.Name(1, 0) = PadRight("Mine.mp3", 40);
  // Puts the changed name on disk; without it the file for 2024 would still hold the default, and
  // the last check would have nothing to find.
  ASSERT_TRUE(SaveSetupFile(t.p()));
  Program next;
  next.paths = t.p().paths;
  next.folders.ProgramFolder = t.p().folders.ProgramFolder;
  // Has to be set before the load, because the year decides which sound file is opened.
  next.session.EditionYear = 2025;
  LoadSetupFile(next);
  EXPECT_TRUE(FileExists(InFolder(next.DataRoot(), "BaseballSounds2025.dat")));
  EXPECT_EQ(next.settings->sounds.Name(1, 0), PadRight("VPC Cheer 1.mp3", 40));
  EXPECT_EQ(next.settings->record.I16(28136), 2025);
  // The settings record itself carries over.
  EXPECT_EQ(next.settings->record.raw.size(), kSettingsRecordLength);
  EXPECT_EQ(Trim(next.settings->record.Get(setting::PhraseFileName)), "BasePbp.ZTp");
  Bytes old = ReadWholeFile(InFolder(next.DataRoot(), "BaseballSounds2024.dat"));
  EXPECT_EQ(GetText(old, 1 + 40 * 1, 40), PadRight("Mine.mp3", 40));
}

// Reports 0 to 11 and layouts 0 to 45 are built in and are written anew on a load, so the 99 in
// "General" goes back to 1. Numbers from 12 and from 46 belong to the person. Of those layouts,
// "My Layout" stays, while the one named with just two letters and the one without a column are
// cleared.
TEST_F(SettingsFirstStart, UserReportsSurviveAndBuiltInOnesAreRebuilt) {
  LoadAfterEditing(t.p(), [](Bytes& b) {
    PutText(b, 7226 + 20 * 12, 20, "My Leaders");
    // The columns are stored with the report number running fastest, 51 reports to a column, so
    // column 1 of report 12 is at 8246 + 2 * (12 + 51) = 8372. The layouts use the same scheme
    // with 90 to a column.
    PutI16(b, 8246 + 2 * (12 + 51 * 1), 7);
    PutI16(b, 8246 + 2 * (0 + 51 * 1), 99);  // a user edit of the built-in "General"
    PutText(b, 17660 + 30 * 46, 30, "My Layout");
    PutI16(b, 20360 + 2 * (46 + 90 * 1), 3);
    PutText(b, 17660 + 30 * 47, 30, "AB");
    PutI16(b, 20360 + 2 * (47 + 90 * 1), 3);
    PutText(b, 17660 + 30 * 48, 30, "No Columns");
  });
  const auto& r = t.p().settings->record;
  EXPECT_EQ(Trim(r.Get(setting::LeaderReportNames, 12)), "My Leaders");
  EXPECT_EQ(LeaderReportColumn(r, 12, 1), 7);
  EXPECT_EQ(LeaderReportColumn(r, 0, 1), 1);
  EXPECT_EQ(Trim(r.Get(setting::DataLayoutNames, 46)), "My Layout");
  EXPECT_EQ(Trim(r.Get(setting::DataLayoutNames, 47)), "");
  EXPECT_EQ(Trim(r.Get(setting::DataLayoutNames, 48)), "");
}

// Compares a selection of built-in layouts column by column. Columns are counted from 1, hence the
// i + 1, and a 0 ends the list.
TEST(Settings, BuiltInLayoutsHaveTheirNamesAndColumns) {
  test::TestProgram t;
  LoadSetupFile(t.p());
  const auto& r = t.p().settings->record;
  struct Case {
    int layout;
    std::string name;
    std::vector<int> columns;
  } cases[] = {
      {0, "Basic Batting", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 15, 16, 17, 130}},
      {4, "Fielding: P", {310, 312, 311, 313, 318, 316, 314, 315, 317}},
      {5, "Fielding: C", {319, 321, 320, 322, 327, 325, 323, 324, 412, 470, 471, 472, 326}},
      {42, "Batter Ratings", {601, 610, 450, 611, 451, 452, 612, 613, 614, 431, 430, 433, 432}},
      {12, "Fielding: RF", {382, 384, 383, 385, 390, 388, 386, 387, 389}},
      {13, "Batting vs Lefty", {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41}},
      {17, "Batting on Road", {90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101}},
      {19, "Base Stealing", {13, 14, 18, 121, 122, 123, 124, 125, 126, 127, 128, 129}},
      {28, "Batting - Bases Loaded", {143, 144, 145, 146, 147}},
      {41, "Hitting Streaks", {550, 551}},
      {45, "Replay vs Real Pitching", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Trim(r.Get(setting::DataLayoutNames, static_cast<std::size_t>(c.layout))), c.name);
    for (std::size_t i = 0; i < c.columns.size(); ++i) {
      EXPECT_EQ(ReportColumnLayout(r, c.layout, static_cast<int>(i) + 1), c.columns[i]) << c.name << " column " << i + 1;
    }
    // Layout 45 is listed without columns so that its name alone is checked here. Without this
    // condition the test would expect 0 in its first column, which holds 751. Its 26 columns, 751
    // to 776, are checked at both ends after the loop.
    if (!c.columns.empty()) {
      EXPECT_EQ(ReportColumnLayout(r, c.layout, static_cast<int>(c.columns.size()) + 1), 0);
    }
  }
  EXPECT_EQ(ReportColumnLayout(r, 45, 1), 751);
  EXPECT_EQ(ReportColumnLayout(r, 45, 26), 776);
  EXPECT_EQ(Trim(r.Get(setting::LeaderReportNames, 0)), "General");
  EXPECT_EQ(Trim(r.Get(setting::LeaderReportNames, 11)), "Fielding:RF");
  EXPECT_EQ(LeaderReportColumn(r, 0, 37), 161);
  EXPECT_EQ(LeaderReportColumn(r, 0, 38), 0);
  EXPECT_EQ(LeaderReportColumn(r, 2, 1), 151);
}

// The strikeout rate of league 1 in 2017 decides. At 163 the rates of 2016 are copied to the later
// seasons and the byte at 17167 is marked; at 162 nothing is copied and the byte stays 0. The era
// table is filled before the load because the load does the copying.
TEST(Settings, EraRatesOfLaterSeasonsAreCopiedOnceWhenTheyHoldThePlaceholder) {
  for (double strikeouts : {163.0, 162.0}) {
    test::TestProgram t;
    auto& era = t.p().era->EraTable;
    era(1, 2016).EraHits = 250;
    era(1, 2016).EraStrikeouts = 200;
    era(1, 2016).EraErrors = 17;
    era(1, 2017).EraStrikeouts = strikeouts;
    era(6, 2020).EraHits = 5;
    LoadSetupFile(t.p());
    bool copied = strikeouts == 163.0;
    EXPECT_EQ(t.p().settings->record.U8(17167), copied ? 'c' : 0);
    EXPECT_EQ(era(1, 2017).EraStrikeouts, copied ? 200 : strikeouts);
    // The copy reaches league 5 and the season 2050. The checks below on 2051 and on league 6 show
    // where it stops.
    EXPECT_EQ(era(5, 2050).EraHits, copied ? 250 : 0);
    EXPECT_EQ(era(3, 2030).EraErrors, copied ? 17 : 0);
    EXPECT_EQ(era(5, 2051).EraHits, 0);
    EXPECT_EQ(era(6, 2020).EraHits, 5);
  }
}

// When the settings file cannot be opened, the run goes on in the starter folder but must not
// write its fallback values over anything. The sound file was deleted beforehand, so its absence
// at the end shows that no defaults were written, and the drive marker and the recent list have to
// keep their bytes.
TEST(Settings, AnUnusableDataRootFallsBackForThisRunAndReplacesNothing) {
  test::TestProgram t;
  LoadSetupFile(t.p());
  Bytes marker = ReadWholeFile(t.p().ProgramFile("Quorvant-Baseball-Drive"));
  Bytes recent = ReadWholeFile(RecentLeaguesFilePath(t.p()));
  // The settings file cannot be opened: a folder stands where it should be.
  fs::path settings = SettingsFilePath(t.p());
  // The file has to go first, because a folder cannot be created under a name that is already
  // taken.
  fs::remove(settings);
  fs::create_directory(settings);
  fs::remove(SoundSettingsFilePath(t.p()));
  // One message is scripted for the two loads that follow, so a second one would have no expected
  // entry.
  t.prompts().ExpectMessage("cannot be used");
  LoadSetupFile(t.p());
  LoadSetupFile(t.p());  // told once only
  EXPECT_TRUE(fs::is_directory(settings));
  EXPECT_FALSE(FileExists(SoundSettingsFilePath(t.p())));
  EXPECT_EQ(ReadWholeFile(t.p().ProgramFile("Quorvant-Baseball-Drive")), marker);
  EXPECT_EQ(ReadWholeFile(RecentLeaguesFilePath(t.p())), recent);
  EXPECT_EQ(t.p().folders.ActiveLeagueFolder, StarterLeagueFolder(t.p()));
  EXPECT_FALSE(t.p().folders.ActiveLeagueFolder.empty());
  // The program folder must not stand in as a league, or league files would be written among the
  // program's own.
  EXPECT_NE(t.p().folders.ActiveLeagueFolder, t.p().folders.ProgramFolder);
}

// Both saves fail and both return false, so a caller learns of each failure, while the message is
// expected for the first one only. The folder in place of the file makes the write fail without
// relying on access rights.
TEST(Settings, SaveReportsAnUnwritableDataRootOnce) {
  test::TestProgram t;
  LoadSetupFile(t.p());
  fs::path settings = SettingsFilePath(t.p());
  fs::remove(settings);
  fs::create_directory(settings);
  t.prompts().ExpectMessage("cannot be saved");
  EXPECT_FALSE(SaveSetupFile(t.p()));
  EXPECT_FALSE(SaveSetupFile(t.p()));
}

}  // namespace
}  // namespace bb
