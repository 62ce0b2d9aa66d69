/*
 * Exercises the photo functions against a temporary program: listing a picture folder, suggesting
 * and assigning photo names, storing nicknames and uniform numbers, importing assignments from
 * another league, and deleting tiny picture files. The fixture points the photo folder setting at
 * a folder below the test root and makes team 7 current; the tests then put players straight into
 * the working tables or write league files. Expected messages and their answers are queued before
 * the call that raises them, and an empty failure list at the end shows that the prompts went as
 * expected. File effects are judged by existence checks or by comparing bytes before and after.
 */
#include "media/photos/photos.h"

#include <filesystem>
#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// Makes a file of an exact size, creating its parent folders first, so a test can name a folder
// that does not exist yet. The content is plain filler, not picture data, so what these tests see
// depends on the name and the size.
void MakeFile(const fs::path& file, std::size_t bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << std::string(bytes, 'x');
}

// Returns a reference into the working player table, so a write through it changes the very record
// the tested functions use. The slot comes first, then the place within that slot.
PlayerRecord& At(Program& p, int slot, int i) {
  return p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(i)];
}

// Fills a place in slot 1 so that it passes the player list's tests: the default team 7 equals the
// current team set by the fixture, and ListWithBatters is 1. A test that wants a player left out
// changes one of these two.
void Name(Program& p, int i, const std::string& first, const std::string& last, int team = 7) {
  PlayerRecord& r = At(p, 1, i);
  r.FirstName = first;
  r.LastName = last;
  r.PlayerTeamNumber = static_cast<std::int16_t>(team);
  r.ListWithBatters = 1;
  r.StatYear = 2004;
}

// Every file below a folder with its bytes.
std::map<fs::path, Bytes> Snapshot(const fs::path& folder) {
  // Paths relative to the folder serve as keys, so two snapshots compare equal exactly when the
  // same files hold the same bytes; an added, removed or altered file shows up. Folders without
  // files leave no trace in it.
  std::map<fs::path, Bytes> files;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) files[fs::relative(e.path(), folder)] = ReadWholeFile(e.path());
  return files;
}

struct PhotoFixture : ::testing::Test {
  test::TestProgram t;
  // Members are built in the order they are declared, so the program object must stay above this
  // reference and above the path taken from its root.
  Program& p = t.p();
  fs::path photos = t.root() / "photos";
  void SetUp() override {
    fs::create_directories(photos);
    p.settings->PlayerPhotoFolder = photos;
    // Matches the default team of Name; with another number here the player list test would lose
    // its club.
    p.working->CurrentTeam = 7;
  }
};

TEST_F(PhotoFixture, ListingSplitsIntoThirdsAndFindsNamesWhateverTheirCase) {
  // Nine pictures make the thirds easy to follow: shares run 1/9, 2/9, 3/9 and so on, and a column
  // ends before the first share above its limit.
  for (int i = 0; i < 9; ++i) MakeFile(photos / ("p" + std::to_string(i) + ".jpg"), 100);
  MakeFile(photos / "notes.txt", 100);
  const PhotoListing l = ListPhotoFolder(photos);
  ASSERT_EQ(l.names.size(), 9u);  // pictures only
  EXPECT_EQ(l.ColumnBegin(1), 0u);
  // The end is one past the last entry, so column 1 holds entries 0 and 1, column 2 holds 2 to 4
  // and column 3 holds 5 to 8.
  EXPECT_EQ(l.ColumnEnd(1), 2u);  // 3/9 is above .333
  EXPECT_EQ(l.ColumnEnd(2), 5u);  // 6/9 is above .666
  EXPECT_EQ(l.ColumnEnd(3), 9u);
  // The name is found despite capitals and trailing spaces. The assertion stops the test before
  // the next line would dereference an empty result.
  ASSERT_TRUE(l.Find("P4.JPG  "));
  EXPECT_EQ(*l.Find("P4.JPG  "), 4u);
  EXPECT_EQ(l.ColumnOf(4), 2);
  EXPECT_FALSE(l.Find(""));
  EXPECT_FALSE(l.Find("p9.jpg"));
}

TEST_F(PhotoFixture, PlayerListHoldsTheClubsListedPlayersByStoredLastName) {
  Name(p, 3, "Al", "Zimmer");
  Name(p, 5, "Bo", "Adams");
  Name(p, 8, "Cy", "Adam");  // "Adam " sorts before "Adams" as stored
  Name(p, 9, "Di", "Baker", 8);  // another club
  Name(p, 10, "Ed", "Abel");
  At(p, 1, 10).ListWithBatters = 0;  // not listed
  // The list gives places in the slot, not record numbers: Adam at 8, Adams at 5, Zimmer at 3. A
  // blank sorts below the letter s, which puts the padded shorter name first.
  EXPECT_EQ(PhotoPlayerList(p, 1), (std::vector<int>{8, 5, 3}));
  EXPECT_EQ(PhotoPlayerEntry(At(p, 1, 8)), "Adam,Cy");
}

TEST_F(PhotoFixture, SuggestionsGiveBothNamesFirstThenTheLastNameOnly) {
  // A sort without regard to case would put Jones.bmp before jones_al.jpg, so the expected order
  // below shows that matching both names outranks the alphabet.
  for (const char* f : {"Jones.bmp", "1989-Al_Jones.jpg", "smith.jpg", "jones_al.jpg", "ALJONES.gif"})
    MakeFile(photos / f, 100);
  const PhotoListing l = ListPhotoFolder(photos);
  // The names are passed with the trailing blanks of stored fields, which must not spoil the
  // match. Either order of first and last name counts, with or without a separator, and a year in
  // front does no harm.
  EXPECT_EQ(SuggestedPhotos(l, "Al ", "Jones "),
            (std::vector<std::string>{"1989-Al_Jones.jpg", "ALJONES.gif", "jones_al.jpg", "Jones.bmp"}));
  EXPECT_TRUE(SuggestedPhotos(l, "Al", "Brown").empty());
}

TEST_F(PhotoFixture, NicknamesAreWrappedInApostrophes) {
  // An apostrophe already typed at either end is kept rather than doubled, outer blanks go first,
  // and an empty entry still becomes a pair of apostrophes.
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {{"Red", "'Red'"}, {"'Red", "'Red'"}, {"Red'", "'Red'"}, {"  Red  ", "'Red'"},
               {"", "''"},       {"'", "''"},        {"'Red'", "'Red'"}};
  for (const auto& c : cases) EXPECT_EQ(WrapNickname(c.typed), c.stored) << c.typed;
  StoreNickname(p, 1, 4, std::string(30, 'n'));
  // The working table keeps the whole wrapped name, 30 letters plus 2 apostrophes. The extra
  // record holds 25 characters, so there the opening apostrophe and 24 letters remain and the
  // closing one is cut off.
  EXPECT_EQ(p.working->PlayerNickname[1][4].size(), 32u);
  EXPECT_EQ(p.working->PlayerExtraTable[1][4].Nickname, "'" + std::string(24, 'n'));
}

TEST_F(PhotoFixture, UniformNumbersTakeZeroToNinetyNineOrEmptyAndBeepOtherwise) {
  // An empty or blank entry is accepted and stored as 101, outside the range 0 to 99, so it cannot
  // be confused with the real number 0.
  const struct {
    const char* typed;
    int stored;  // -1: refused
  } cases[] = {{"0", 0}, {"7", 7}, {"99", 99}, {"07", 7}, {"", 101}, {"  ", 101}, {"100", -1},
               {"-1", -1}, {"4.5", -1}, {"12a", -1}, {"x", -1}, {"255", -1}};
  for (const auto& c : cases) {
    // Reset for each case, so a refused entry can be seen to leave the earlier number 42 in place.
    At(p, 1, 2).UniformNumber = 42;
    // The beep count keeps growing over the cases, so the difference is compared: one beep for a
    // refusal, none for a stored number.
    const int beeps = t.prompts().Beeps();
    const bool stored = StoreUniformNumber(p, 1, 2, c.typed);
    EXPECT_EQ(stored, c.stored >= 0) << c.typed;
    EXPECT_EQ(At(p, 1, 2).UniformNumber, c.stored >= 0 ? c.stored : 42) << c.typed;
    EXPECT_EQ(t.prompts().Beeps() - beeps, c.stored >= 0 ? 0 : 1) << c.typed;
  }
  EXPECT_EQ(UniformNumberText(101), "");
  EXPECT_EQ(UniformNumberText(9), "9");
}

TEST_F(PhotoFixture, DefaultNamesFollowTheChosenFormat) {
  DefaultPhotoOptions o;
  o.commaLastFirst = true;
  o.yearSuffix = true;
  EXPECT_EQ(DefaultPhotoName(o, "John ", "Smith ", 2004), "Smith,John-2004.jpg");
  o = {};
  o.firstLast = true;
  o.yearPrefix = true;
  o.fileType = "bmp";
  EXPECT_EQ(DefaultPhotoName(o, "John", "Smith", 1957), "1957-John_Smith.bmp");
  // The year prefix from the case above is still switched on here, yet 1957 no longer appears in
  // the name.
  o.customSuffix = "-home";  // a suffix takes the place of the year
  EXPECT_EQ(DefaultPhotoName(o, "John", "Smith", 1957), "John_Smith-home.bmp");
  // Cut to 30 after the type is added: a long name loses its extension.
  o = {};
  o.lastFirst = true;
  // The two names and the underscore make 15 + 1 + 14 = 30 characters, so the limit falls exactly
  // before the dot.
  EXPECT_EQ(DefaultPhotoName(o, "Christopherson", "Montgomeryville", 2000), "Montgomeryville_Christopherson");

  // Options without a format and options with two formats each give their own message; exactly one
  // must be chosen.
  EXPECT_EQ(DefaultPhotoFormatProblem({}), "You must select a photo format!");
  DefaultPhotoOptions two;
  two.firstLast = two.lastFirst = true;
  EXPECT_EQ(DefaultPhotoFormatProblem(two), "You may select only one photo format!");
}

TEST_F(PhotoFixture, DefaultNamesAskWithASampleAndLeaveNamesWithFolderPartsAlone) {
  Name(p, 1, "John", "Smith");
  Name(p, 2, "Al", "../../x");
  // Gives the player with the unusable name an earlier photo, so that keeping it can be told apart
  // from clearing it.
  At(p, 1, 2).PhotoFile = "kept.jpg";
  DefaultPhotoOptions o;
  o.lastFirst = true;
  t.prompts().ExpectMessage("Assign photo names in the format: Smith_John.jpg?", PromptAnswer::No);
  EXPECT_FALSE(ResetToDefaultPhotoNames(p, 1, o));
  // Answering No leaves the photo name as it was, empty in this case.
  EXPECT_EQ(At(p, 1, 1).PhotoFile, "");
  t.prompts().ExpectMessage("Smith_John.jpg?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("1 name(s) would hold a folder part");
  EXPECT_TRUE(ResetToDefaultPhotoNames(p, 1, o));
  EXPECT_EQ(At(p, 1, 1).PhotoFile, "Smith_John.jpg");
  EXPECT_EQ(At(p, 1, 2).PhotoFile, "kept.jpg");
  // Nobody was named at place 50, so both name parts are empty and just the separator and the file
  // type remain.
  EXPECT_EQ(At(p, 1, 50).PhotoFile, "_.jpg");  // empty places too
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(PhotoFixture, AssignmentButtons) {
  t.prompts().ExpectMessage("No Photo Selected!");
  EXPECT_FALSE(UsePhoto(p, 1, 3, ""));
  t.prompts().ExpectMessage(kPhotoNameRefused);
  EXPECT_FALSE(UsePhoto(p, 1, 3, "../elsewhere.jpg"));
  // Outer blanks are trimmed before the name is stored. The refusals above cover an empty name and
  // one that climbs out of the folder.
  EXPECT_TRUE(UsePhoto(p, 1, 3, " face.jpg "));
  EXPECT_EQ(At(p, 1, 3).PhotoFile, "face.jpg");
  DeletePhotoAssignment(p, 1, 3);
  EXPECT_EQ(At(p, 1, 3).PhotoFile, "");

  t.prompts().ExpectMessage("Assign face.jpg to ALL players?", PromptAnswer::Yes);
  EXPECT_TRUE(AssignPhotoToAll(p, 1, "face.jpg"));
  EXPECT_EQ(At(p, 1, 1).PhotoFile, "face.jpg");
  EXPECT_EQ(At(p, 1, 100).PhotoFile, "face.jpg");
  t.prompts().ExpectMessage("Delete Photo Assignments For All Players?", PromptAnswer::No);
  EXPECT_FALSE(DeleteAllPhotoAssignments(p, 1));
  EXPECT_EQ(At(p, 1, 100).PhotoFile, "face.jpg");
  t.prompts().ExpectMessage("Delete Photo Assignments For All Players?", PromptAnswer::Yes);
  EXPECT_TRUE(DeleteAllPhotoAssignments(p, 1));
  // Clearing everybody writes Blank.jpg, whereas clearing a single player above leaves the name
  // empty.
  EXPECT_EQ(At(p, 1, 1).PhotoFile, "Blank.jpg");
  EXPECT_EQ(At(p, 2, 1).PhotoFile, "");  // the other slot is not touched
  EXPECT_TRUE(t.prompts().Failures().empty());
}

PlayerRecord Stored(int n, const std::string& first, const std::string& last, const std::string& photo) {
  // Decoding a zeroed buffer of full record length gives a complete record to start from. The
  // record number set next is the place at which the tests later read the record back from the
  // file.
  PlayerRecord r = DecodePlayerRecord(Bytes(kPlayerRecordLength, 0));
  r.PlayerRecordNumber = static_cast<std::int16_t>(n);
  r.FirstName = first;
  r.LastName = last;
  r.PhotoFile = photo;
  return r;
}

TEST_F(PhotoFixture, ImportCopiesPhotosByNameWithoutRegardToCaseLastMatchWinning) {
  const fs::path source = t.root() / "Old League";
  fs::create_directories(source);
  WritePlayerRecordTo(source / "ZTPLAYER", Stored(1, "JOHN", "SMITH", "old-smith.jpg"));
  WritePlayerRecordTo(source / "ZTPLAYER", Stored(2, "Al", "Jones", "jones1.jpg"));
  // Matches the same league player as the record before it, in other letter case. The later source
  // record wins, so jones2.jpg is expected rather than jones1.jpg.
  WritePlayerRecordTo(source / "ZTPLAYER", Stored(3, "al", "JONES", "jones2.jpg"));
  WritePlayerRecordTo(source / "ZTPLAYER", Stored(4, "Bad", "Path", "../../evil.jpg"));
  const fs::path league = p.LeagueFile("ZTPLAYER");
  WritePlayerRecordTo(league, Stored(1, "John", "Smith", "mine.jpg"));
  WritePlayerRecordTo(league, Stored(2, "Al", "Jones", ""));
  WritePlayerRecordTo(league, Stored(3, "Cy", "Young", "young.jpg"));
  WritePlayerRecordTo(league, Stored(4, "Bad", "Path", "fine.jpg"));
  // Jones is loaded: the club's later save must not write his old photo back.
  At(p, 1, 5) = Stored(2, "Al", "Jones", "");
  const auto sourceBefore = Snapshot(source);

  t.prompts().ExpectMessage("Assign player photo assignments from:", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Import complete. Player photos assigned: 4");
  EXPECT_EQ(ImportPhotoAssignments(p, source), 4);
  EXPECT_EQ(Trim(ReadPlayerRecordFrom(league, 1).PhotoFile), "old-smith.jpg");
  EXPECT_EQ(Trim(ReadPlayerRecordFrom(league, 2).PhotoFile), "jones2.jpg");
  EXPECT_EQ(Trim(ReadPlayerRecordFrom(league, 3).PhotoFile), "young.jpg");
  EXPECT_EQ(Trim(ReadPlayerRecordFrom(league, 4).PhotoFile), "fine.jpg");
  EXPECT_EQ(Trim(ReadPlayerRecordFrom(league, 1).FirstName), "John");  // only the photo changes
  EXPECT_EQ(Trim(At(p, 1, 5).PhotoFile), "jones2.jpg");
  // The import may read the source league but must leave its files byte for byte as they were.
  EXPECT_EQ(Snapshot(source), sourceBefore);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(PhotoFixture, ImportOfStrangersAssignsNoneAndNoAnswerChangesNothing) {
  const fs::path source = t.root() / "Other";
  fs::create_directories(source);
  WritePlayerRecordTo(source / "ZTPLAYER", Stored(1, "Zed", "Zulu", "z.jpg"));
  const fs::path league = p.LeagueFile("ZTPLAYER");
  WritePlayerRecordTo(league, Stored(1, "John", "Smith", "mine.jpg"));
  // Kept to prove that neither the answer No nor a run without a matching name rewrites the player
  // file.
  const Bytes before = ReadWholeFile(league);
  t.prompts().ExpectMessage("Assign player photo assignments from:", PromptAnswer::No);
  EXPECT_FALSE(ImportPhotoAssignments(p, source));
  t.prompts().ExpectMessage("Assign player photo assignments from:", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Player photos assigned: 0");
  EXPECT_EQ(ImportPhotoAssignments(p, source), 0);
  EXPECT_EQ(ReadWholeFile(league), before);
  // A folder without a player file is refused and nothing is made there.
  const fs::path empty = t.root() / "Empty";
  fs::create_directories(empty);
  t.prompts().ExpectMessage("Assign player photo assignments from:", PromptAnswer::Yes);
  t.prompts().ExpectMessage("There is no player file");
  EXPECT_FALSE(ImportPhotoAssignments(p, empty));
  // Looking for the player file must not create it; opening it in a mode that makes missing files
  // would fail here.
  EXPECT_TRUE(fs::is_empty(empty));
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(PhotoFixture, CleanDeletesSmallPicturesDirectlyInsideTheFoldersOnly) {
  const fs::path logos = t.root() / "logos", uniforms = t.root() / "uniforms", parks = t.root() / "parks";
  const fs::path outside = t.root() / "outside";
  p.settings->TeamLogoFolder = logos;
  p.settings->UniformPictureFolder = uniforms;
  p.settings->BallparkPictureFolder = parks;
  // The limit lies between this file and the next: 10 bytes is deleted, 11 bytes stays.
  MakeFile(photos / "ten.jpg", 10);
  MakeFile(photos / "eleven.JPG", 11);
  MakeFile(photos / "empty.jpeg", 0);
  MakeFile(photos / "notes.txt", 0);  // not a picture
  MakeFile(photos / "sub" / "inner.jpg", 0);  // not directly inside
  MakeFile(logos / "logo.GIF", 3);
  MakeFile(logos / "logo-big.wmf", 4000);
  MakeFile(uniforms / "u.bmp", 10);
  MakeFile(parks / "park.jpg", 1);
  MakeFile(outside / "far.jpg", 0);
  // The link's target is empty and would meet the size rule if the link were followed. Both the
  // link and its target have to survive.
  fs::create_symlink(outside / "far.jpg", photos / "link.jpg");
  const auto outsideBefore = Snapshot(outside);

  t.prompts().ExpectMessage("Folders have been cleaned!");
  // The five are ten.jpg and empty.jpeg, then logo.GIF, u.bmp and park.jpg from the three other
  // folders. The capital extension shows that letter case does not matter.
  EXPECT_EQ(CleanPhotos(p), 5);
  EXPECT_FALSE(fs::exists(photos / "ten.jpg"));
  EXPECT_TRUE(fs::exists(photos / "eleven.JPG"));
  EXPECT_FALSE(fs::exists(photos / "empty.jpeg"));
  EXPECT_TRUE(fs::exists(photos / "notes.txt"));
  EXPECT_TRUE(fs::exists(photos / "sub" / "inner.jpg"));
  EXPECT_TRUE(fs::is_symlink(photos / "link.jpg"));
  EXPECT_FALSE(fs::exists(logos / "logo.GIF"));
  EXPECT_TRUE(fs::exists(logos / "logo-big.wmf"));
  EXPECT_FALSE(fs::exists(uniforms / "u.bmp"));
  EXPECT_FALSE(fs::exists(parks / "park.jpg"));
  EXPECT_EQ(Snapshot(outside), outsideBefore);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
