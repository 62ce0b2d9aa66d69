// The player editor's display and save over a loaded player of the working set: the
// repairs, the pitching lists of a player without real games pitched, the name,
// nickname, uniform, height, weight and salary boxes, values no list can show, the
// photo choice and the photo list.
#include "roster/editors/player_editor_form.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/text/trimmed.h"
#include "program/program.h"
#include "program/text_tables_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Pitch names count from 0, so a stored 102 is entry 2, "curve". The month names begin with an
// empty entry so that a month number can be used as the index.
TextTables FormTables() {
  TextTables t;
  t.PitchTypeNames = {"fastball", "change", "curve", "knuckle", "screw", "slider",
                      "spit",     "cutter", "splitter", "sinker", "forkball"};
  t.MonthNames = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return t;
}

class PlayerEditorFormTest : public ::testing::Test {
 protected:
  // One test calls this again between its cases, so it has to restore each value those cases
  // change.
  void SetUp() override {
    WorkingSet& w = *t.p().working;
    w.TeamSlot = 1;
    w.RosterIndex = 7;
    PlayerRecord& r = Rec();
    // Names are stored padded with blanks to 15 characters.
    r.FirstName = "Tomas          ";
    r.LastName = "Ravell         ";
    r.ShortName = "Ravell         ";
    r.Bats = 'R';
    r.Throws = 'L';
    r.Age = 27;
    r.StatYear = 1931;
    r.FastballSpeed = 88;
    // Some ratings are stored with 100 added: 104 here is list position 4. The hold rating below
    // is stored without that offset.
    r.StealJumpRating = 104;
    r.GroundBallTendency = 102;
    r.PitcherType = 103;
    r.HoldRunnersRating = 6;
    r.SpecialtyPitch = 102;
    r.ClutchPitchingRating = 0;
    r.UniformNumber = 22;
    r.PhotoFile = "ravell.jpg";
    // Kinds count from 1 and the array from 0. These games are what turn the pitching lists on.
    r.PitchingTotals[kRealKind - 1].GamesPitched = 30;
    // A different value for each position, so a mix-up between two of them would show.
    for (int k = 0; k < 9; ++k) r.FieldingRange[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(k);
    r.AvailableFromMonth = 4, r.AvailableFromDay = 1, r.AvailableToMonth = 9, r.AvailableToDay = 30;
    r.InactiveStartMonth[0] = 6, r.InactiveStartDay[0] = 3, r.InactiveStopMonth[0] = 6, r.InactiveStopDay[0] = 20;
    Extra().Salary = 12000;
    Extra().HeightFeet = 6;
    Extra().HeightInches = 1;
    Extra().Weight = 190;
  }
  PlayerRecord& Rec() { return t.p().working->PlayerTable[1][7]; }
  PlayerExtraRecord& Extra() { return t.p().working->PlayerExtraTable[1][7]; }
  // Takes the same path as the editor: the target supplies slot and index, then the form is filled
  // from that player. Filling it may repair the record, so a call can change the working set.
  PlayerEditorForm Display() {
    int slot = 0, index = 0;
    EXPECT_TRUE(PlayerEditorTarget(t.p(), slot, index));
    return DisplayModifyPlayer(t.p(), lists, slot, index);
  }
  // Returns nothing when the form was stored and the message when it was refused. An empty photo
  // name means that no new photo was chosen.
  std::optional<std::string> Save(const PlayerEditorForm& f, const std::string& photo = "") {
    return SaveModifyPlayer(t.p(), lists, f, photo, 1, 7);
  }
  test::TestProgram t;
  // Display and save share these lists, which is what gives a position the same meaning in both
  // directions.
  PlayerEditorLists lists = BuildPlayerEditorLists(FormTables());
};

TEST_F(PlayerEditorFormTest, DisplayShowsEveryFieldAtItsPosition) {
  const PlayerEditorForm f = Display();
  EXPECT_EQ(f.caption, "Modify Tomas Ravell");
  EXPECT_EQ(f.searchCaption, "Search the web for photos of Ravell");
  EXPECT_EQ(f.firstName, "Tomas");
  // Ages start at 1, so 27 is position 26. Years start at 1876 and fastball speeds at 50, so 1931
  // is 55 and 88 is 38.
  EXPECT_EQ(f.age, 26);
  EXPECT_EQ(f.year, 1931 - 1876);
  EXPECT_EQ(f.bats, 1);
  EXPECT_EQ(f.throws, 0);
  EXPECT_EQ(f.stealJump, 4);
  EXPECT_EQ(f.batGroundBall, 2);
  EXPECT_TRUE(f.pitcherControls);
  EXPECT_EQ(f.fastball, 88 - 50);
  EXPECT_EQ(f.pitcherType, 3);
  EXPECT_EQ(f.specialty, 2);
  EXPECT_EQ(f.hold, 6);
  EXPECT_EQ(f.uniform, "22");
  EXPECT_EQ(f.range[3], 3);
  // Months and days count from 1 and these lists from 0: April is 3 and day 30 is 29. The inactive
  // lists open with "None", so there the position equals the stored number.
  EXPECT_EQ(f.startMonth, 3);
  EXPECT_EQ(f.endDay, 29);
  EXPECT_EQ(f.inactiveStartMonth[0], 6);  // "None" first
  EXPECT_EQ(f.inactiveStopDay[0], 20);
  EXPECT_EQ(f.heightFeet, "6");
  EXPECT_EQ(f.weight, "190");
  EXPECT_EQ(f.salary, "12000");
  EXPECT_EQ(f.qvtValue, "0");
  EXPECT_EQ(f.photoFile, "ravell.jpg");
  // Saving what was shown changes nothing.
  const PlayerRecord before = Rec();
  ASSERT_FALSE(Save(f).has_value());
  EXPECT_EQ(Rec().Age, before.Age);
  EXPECT_EQ(Rec().StatYear, before.StatYear);
  EXPECT_EQ(Rec().FieldingRange, before.FieldingRange);
  EXPECT_EQ(Rec().InactiveStopDay, before.InactiveStopDay);
  EXPECT_EQ(Rec().FastballSpeed, 88);
  EXPECT_EQ(Rec().PhotoFile, "ravell.jpg");
}

TEST_F(PlayerEditorFormTest, RepairsStayInMemoryAndTheClutchSuggestionMarksTheRecord) {
  Rec().FastballSpeed = 0;
  Rec().StealJumpRating = 3;
  Rec().HoldRunnersRating = 40;
  Rec().InactiveStopMonth[2] = 14;
  Rec().InactiveStartMonth[2] = 5;
  Rec().ClutchPitchingRating = 4;
  // No earned runs: the suggestion is 0, which differs from his 4.
  const PlayerEditorForm f = Display();
  EXPECT_EQ(f.fastball, 0);  // "50"
  // Display itself repairs the record: a speed of 0 becomes 50, the steal rating 3 becomes 100 and
  // the hold rating 40 is cut to 10.
  EXPECT_EQ(Rec().FastballSpeed, 50);
  EXPECT_EQ(Rec().StealJumpRating, 100);
  EXPECT_EQ(Rec().HoldRunnersRating, 10);
  // The impossible stop month 14 clears the start month of that period.
  EXPECT_EQ(Rec().InactiveStartMonth[2], 0);
  EXPECT_EQ(f.suggestedClutch, 0);
  EXPECT_EQ(f.clutchCaption, "Clutch(0)");
  EXPECT_TRUE(f.clutchDiffers);
  // Showing the form is enough to set this mark; no save has happened yet.
  EXPECT_EQ(Rec().ClutchEdited, 1);
  ASSERT_FALSE(Save(f).has_value());
  EXPECT_EQ(Rec().FastballSpeed, 50);
  // The suggestion is only shown; saving keeps the rating of 4.
  EXPECT_EQ(Rec().ClutchPitchingRating, 4);
}

TEST_F(PlayerEditorFormTest, NoRealGamesPitchedLeavesTheFivePitchingFields) {
  Rec().PitchingTotals[kRealKind - 1].GamesPitched = 0;
  PlayerEditorForm f = Display();
  EXPECT_FALSE(f.pitcherControls);
  // These are optionals, so the test is whether a position was set at all. A set position of 0
  // would count as true.
  EXPECT_FALSE(f.specialty || f.fastball || f.pitcherType || f.hold);
  // Whatever the disabled lists hold, Save leaves his pitching as it was.
  f.specialty = 0, f.fastball = 10, f.pitcherType = 8, f.hold = 1, f.clutch = 9;
  ASSERT_FALSE(Save(f).has_value());
  EXPECT_EQ(Rec().SpecialtyPitch, 102);
  EXPECT_EQ(Rec().FastballSpeed, 88);
  EXPECT_EQ(Rec().PitcherType, 103);
  EXPECT_EQ(Rec().HoldRunnersRating, 6);
  EXPECT_EQ(Rec().ClutchPitchingRating, 0);
  // With real games the same choices are stored, and a clutch other than the
  // suggestion marks him edited.
  Rec().PitchingTotals[kRealKind - 1].GamesPitched = 3;
  // Cleared so that the mark checked at the end must have been set by the display or save that
  // follows.
  Rec().ClutchEdited = 0;
  f = Display();
  f.specialty = 0, f.fastball = 10, f.pitcherType = 8, f.hold = 1, f.clutch = 9;
  ASSERT_FALSE(Save(f).has_value());
  EXPECT_EQ(Rec().SpecialtyPitch, 100);
  // 50 + 10 for the speed; the pitcher type is 100 + 8 and the specialty 100 + 0, while hold and
  // clutch are stored as chosen.
  EXPECT_EQ(Rec().FastballSpeed, 60);
  EXPECT_EQ(Rec().PitcherType, 108);
  EXPECT_EQ(Rec().HoldRunnersRating, 1);
  EXPECT_EQ(Rec().ClutchPitchingRating, 9);
  EXPECT_EQ(Rec().ClutchEdited, 1);
}

TEST_F(PlayerEditorFormTest, NamesNicknameAndUniformAsStored) {
  // What is typed in the three boxes, then what the record should hold. "noname", in any case and
  // with blanks around it, keeps the present short name. A blank uniform is stored as 101 and 12.6
  // rounds to 13. A nickname gets whichever quotes it lacks, so an empty one becomes two quotes.
  const struct {
    const char *shortBox, *nickBox, *uniformBox;
    const char *shortName, *nickname;
    int uniform;
  } cases[] = {
      {"noname", "Slim", "", "Ravell         ", "'Slim'", 101},
      {"  NoName ", "'Slim", "7", "Ravell         ", "'Slim'", 7},
      {"Tommy", "Slim'", "0", "Tommy          ", "'Slim'", 0},
      {"Tommy", "", "255", "Tommy          ", "''", 255},
      {"A very long short name", "'The Flying Dutchman of Ohio'", "12.6", "A very long sho", "'The Flying Dutchman of Ohio'", 13},
  };
  // The cases run on one record without a reset, so the "noname" rows must come while the short
  // name is still Ravell.
  for (const auto& c : cases) {
    PlayerEditorForm f = Display();
    f.shortName = c.shortBox;
    f.nickname = c.nickBox;
    f.uniform = c.uniformBox;
    ASSERT_FALSE(Save(f).has_value()) << c.shortBox;
    EXPECT_EQ(Rec().ShortName, c.shortName) << c.shortBox;
    EXPECT_EQ(t.p().working->PlayerNickname[1][7], c.nickname) << c.nickBox;
    // The working set keeps the nickname whole, but the extra record's field is exactly 25
    // characters. The 29 characters of the long one are cut, closing quote included, and shorter
    // ones are padded with blanks.
    EXPECT_EQ(Extra().Nickname.size(), 25u);
    EXPECT_EQ(Extra().Nickname, std::string(c.nickname).substr(0, 25) +
                                    std::string(25 - std::min<std::size_t>(25, std::string(c.nickname).size()), ' '));
    EXPECT_EQ(Rec().UniformNumber, c.uniform) << c.uniformBox;
  }
  // 101 shows as a blank box again.
  EXPECT_EQ(Display().uniform, "13");
  // 101 stands for "no number", which leaves 0 free to be a real uniform number.
  Rec().UniformNumber = 101;
  EXPECT_EQ(Display().uniform, "");
}

TEST_F(PlayerEditorFormTest, UniformAndSalaryOutsideTheirFieldsStoreNothing) {
  // Each value lies just outside its field: 0 to 255 for the uniform, a signed 32-bit number for
  // the salary.
  for (auto [uniform, salary, message] : {std::tuple{"256", "100", kUniformRefused}, std::tuple{"-1", "100", kUniformRefused},
                                          std::tuple{"5", "2147483648", kSalaryRefused},
                                          std::tuple{"5", "-2147483649", kSalaryRefused}}) {
    PlayerEditorForm f = Display();
    // A valid change beside the bad one: if any field were stored before the checks, the first
    // name would give it away.
    f.firstName = "Changed";
    f.uniform = uniform;
    f.salary = salary;
    const auto refused = Save(f);
    ASSERT_TRUE(refused.has_value()) << uniform << " " << salary;
    EXPECT_EQ(*refused, message);
    EXPECT_EQ(Rec().FirstName, "Tomas          ");
    EXPECT_EQ(Rec().UniformNumber, 22);
    EXPECT_EQ(Extra().Salary, 12000);
  }
  PlayerEditorForm f = Display();
  // The largest salary that fits is still accepted.
  f.salary = "2147483647";
  ASSERT_FALSE(Save(f).has_value());
  EXPECT_EQ(Extra().Salary, 2147483647);
}

TEST_F(PlayerEditorFormTest, HeightAndWeightOnlyWithinTheirRanges) {
  // A number outside its range leaves the stored value alone: 12 feet, 12 inches and a weight of
  // 1000 change nothing. An empty or unreadable weight is stored as 0. Fractions are rounded, 5.6
  // to 6 and 205.5 to 206, but 9.4 feet is refused although it would round to 9, so the limit
  // applies to the number as typed.
  const struct {
    const char *feet, *inches, *weight;
    int storedFeet, storedInches, storedWeight;
  } cases[] = {
      {"12", "11", "999", 6, 11, 999}, {"9", "12", "1000", 9, 1, 190}, {"0", "0", "", 0, 0, 0},
      {"9.4", "-1", "abc", 6, 1, 0},   {"5.6", "10.4", "205.5", 6, 10, 206},
  };
  for (const auto& c : cases) {
    // Back to 6 feet 1 inch and 190, so that a refused box can be recognised by these values in
    // every case.
    SetUp();
    PlayerEditorForm f = Display();
    f.heightFeet = c.feet, f.heightInches = c.inches, f.weight = c.weight;
    ASSERT_FALSE(Save(f).has_value());
    EXPECT_EQ(Extra().HeightFeet, c.storedFeet) << c.feet;
    EXPECT_EQ(Extra().HeightInches, c.storedInches) << c.inches;
    EXPECT_EQ(Extra().Weight, c.storedWeight) << c.weight;
  }
}

TEST_F(PlayerEditorFormTest, StoredValuesNoListShowsStayUnlessChosen) {
  Rec().Age = 120;
  Rec().StatYear = 1850;
  Rec().BaseRunningRating = 14;
  Rec().FastballSpeed = 130;
  Rec().InactiveStartMonth[1] = 15;
  // A valid stop month, so display does not clear the start month of 15 as it does for a bad stop
  // month.
  Rec().InactiveStopMonth[1] = 8;
  PlayerEditorForm f = Display();
  // A value without a place in its list leaves the position unset, and Save skips unset positions.
  // That is why the odd values survive until something is chosen.
  EXPECT_FALSE(f.age || f.year || f.baseRun || f.fastball || f.inactiveStartMonth[1]);
  ASSERT_FALSE(Save(f).has_value());
  EXPECT_EQ(Rec().Age, 120);
  EXPECT_EQ(Rec().StatYear, 1850);
  EXPECT_EQ(Rec().BaseRunningRating, 14);
  EXPECT_EQ(Rec().FastballSpeed, 130);
  EXPECT_EQ(Rec().InactiveStartMonth[1], 15);
  f.age = 30;
  f.fastball = 60;
  f.inactiveStartMonth[1] = 0;
  ASSERT_FALSE(Save(f).has_value());
  // Position 30 is age 31, and fastball position 60 is 50 + 60 = 110.
  EXPECT_EQ(Rec().Age, 31);
  EXPECT_EQ(Rec().FastballSpeed, 110);
  EXPECT_EQ(Rec().InactiveStartMonth[1], 0);
}

TEST_F(PlayerEditorFormTest, HandsBothWays) {
  // 'B' is shown at the same position as 'S', so saving an untouched form rewrites it as 'S'.
  for (auto [bats, shown, stored] : {std::tuple{'L', 0, 'L'}, std::tuple{'R', 1, 'R'}, std::tuple{'S', 2, 'S'},
                                     std::tuple{'B', 2, 'S'}}) {
    Rec().Bats = bats;
    PlayerEditorForm f = Display();
    EXPECT_EQ(f.bats, shown) << bats;
    ASSERT_FALSE(Save(f).has_value());
    EXPECT_EQ(Rec().Bats, stored) << bats;
  }
  // A letter the list does not know is shown at position 1.
  Rec().Throws = 'X';
  EXPECT_EQ(Display().throws, 1);
}

TEST_F(PlayerEditorFormTest, OnlyAcceptedPhotoEndingsAreStored) {
  // The photo name handed to Save and the one stored afterwards. The cases build on each other: a
  // refused name keeps the last accepted one, which is why the final rows still expect "card.wmf".
  // Names with a folder in them and the 35-character one are among those refused.
  const struct {
    const char* pending;
    const char* stored;
  } cases[] = {{"", "ravell.jpg"},          {"new.GIF", "ravell.jpg"},   {"new.gif", "ravell.jpg"},
               {"a.jpg", "ravell.jpg"},     {"tall.JPG", "tall.JPG"},     {"wide.jpeg", "wide.jpeg"},
               {"old.bmp", "old.bmp"},      {"card.wmf", "card.wmf"},     {"../up.jpg", "card.wmf"},
               {"sub/in.jpg", "card.wmf"},  {"a-name-longer-than-thirty-chars.jpg", "card.wmf"}};
  for (const auto& c : cases) {
    const PlayerEditorForm f = Display();
    ASSERT_FALSE(Save(f, c.pending).has_value());
    // Trimmed because only the name matters here, not any blanks that pad the field.
    EXPECT_EQ(TrimmedView(Rec().PhotoFile), c.stored) << c.pending;
    EXPECT_EQ(Display().photoFile, c.stored) << c.pending;
  }
}

TEST(PlayerEditorPhotos, ListShowsPictureFilesInAnyCaseAndResolvesBareNames) {
  test::TempDir dir;
  const std::filesystem::path folder = dir.path() / "Photos";
  // A folder whose name ends like a picture must not be listed.
  std::filesystem::create_directories(folder / "sub.jpg");
  for (const char* name : {"b.JPG", "a.jpeg", "C.Bmp", "d.gif", "e.WMF", "notes.txt", "jpg", "f.png"})
    std::ofstream(folder / name) << "x";
  // The order ignores case, since plain character order would put "C.Bmp" first. "jpg" has no
  // ending and "f.png" is not among the accepted kinds.
  EXPECT_EQ(PlayerPhotoFiles(folder), (std::vector<std::string>{"a.jpeg", "b.JPG", "C.Bmp", "d.gif", "e.WMF"}));
  // The folder named in other letters is found the same way.
  EXPECT_EQ(PlayerPhotoFiles(dir.path() / "PHOTOS").size(), 5u);
  // A missing folder gives an empty list and not an error.
  EXPECT_TRUE(PlayerPhotoFiles(dir.path() / "missing").empty());
  // The result carries the file's own spelling, so it also opens where file names are
  // case-sensitive.
  EXPECT_EQ(PlayerPhotoPath(folder, "B.jpg"), folder / "b.JPG");
  // Only a bare file name is resolved. A step upwards, a slash of either kind or an empty name
  // gives an empty path.
  for (const char* refused : {"../b.JPG", "sub.jpg/x.jpg", "..", "", "/etc/passwd", "a\\b.jpg"})
    EXPECT_TRUE(PlayerPhotoPath(folder, refused).empty()) << refused;
}

TEST(PlayerEditorPhotos, ChoiceOnlyFromTheRosterScreen) {
  const PhotoChoiceControls roster = PhotoChoiceFor(true);
  EXPECT_TRUE(roster.viewVisible && roster.restoreEnabled && roster.searchEnabled);
  EXPECT_FALSE(roster.listEnabled);  // until "View Available Photos"
  // Opened from elsewhere, the form offers none of the photo controls.
  const PhotoChoiceControls transactions = PhotoChoiceFor(false);
  EXPECT_FALSE(transactions.viewVisible || transactions.listEnabled || transactions.restoreEnabled ||
               transactions.searchEnabled);
}

TEST_F(PlayerEditorFormTest, TargetTakesSlotThreeAsOneAndRefusesNoPlayer) {
  WorkingSet& w = *t.p().working;
  int slot = 0, index = 0;
  w.TeamSlot = 3;
  EXPECT_TRUE(PlayerEditorTarget(t.p(), slot, index));
  // Slot 3 is turned into 1 both in the result and in the working set, so later code that reads
  // TeamSlot agrees with the editor.
  EXPECT_EQ(slot, 1);
  EXPECT_EQ(w.TeamSlot, 1);
  w.RosterIndex = 0;
  // Index 0 means that no player is selected, and 101 lies past the last one accepted. Both are
  // refused before any record is touched.
  EXPECT_FALSE(PlayerEditorTarget(t.p(), slot, index));
  w.RosterIndex = 101;
  EXPECT_FALSE(PlayerEditorTarget(t.p(), slot, index));
}

}  // namespace
}  // namespace bb
