/*
 * Checks how pictures for players, teams and uniforms are looked up, chosen and placed on the game
 * screen. The fixture builds a media tree under the game fixture's root and points the folder
 * settings at it. The lookup tests write small stub files there, set preferences and roster
 * entries, then read the returned PhotoChoice: what it shows, whether a photo was found, and
 * whether it is visible. The tests of sizes and rectangles at the end use neither files nor a
 * running game; they fill a GameScreenModel and a SettingsRecord by hand.
 */
#include "game/picture_files.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/game_fixture.h"
#include "game/game_preferences.h"
#include "program/directory_state.h"
#include "program/settings_state.h"
#include "records/manager_record.h"
#include "records/team_record.h"

namespace bb::test {
namespace {

using Shows = PhotoChoice::Shows;

// A file of `size` bytes whose first bytes are those of the picture kind its
// extension names.
void WriteFile(const std::filesystem::path& file, std::size_t size, const std::string& kind = "JPG") {
  // A kind that is not listed here gets the JPEG bytes, so a misspelt kind still writes a file.
  std::string head = kind == "BMP" ? "BM" : kind == "GIF" ? "GIF8" : kind == "WMF" ? "\xD7\xCD\xC6\x9A" : "\xFF\xD8";
  // The signature counts towards `size`: a 50 byte GIF is 4 signature bytes and 46 of filler. The
  // comparison keeps the unsigned subtraction from wrapping when `size` is smaller than the
  // signature.
  std::string bytes = head + std::string(size > head.size() ? size - head.size() : 0, 'x');
  // Cuts the signature itself when `size` is shorter than it, so the file length equals `size` in
  // every case.
  bytes.resize(size);
  // Binary mode keeps the bytes as they are, and the temporary stream closes at the end of the
  // statement, so the file is complete before a test looks for it.
  std::ofstream(file, std::ios::binary) << bytes;
}

class PictureFilesTest : public ::testing::Test {
 protected:
  PictureFilesTest() {
    root = f.tp.root() / "media";
    photos = root / "photos";
    logos = root / "logos";
    uniforms = root / "uniforms";
    // Creates the missing parents too, so `root` needs no step of its own. WriteFile makes no
    // folders and reports no failure, so they have to exist before it runs.
    for (const auto& d : {photos, logos, uniforms}) std::filesystem::create_directories(d);
    f.p.settings->PlayerPhotoFolder = photos;
    f.p.settings->TeamLogoFolder = logos;
    f.p.settings->UniformPictureFolder = uniforms;
    // The uniform test relies on this choice: side 1 bats in the road uniform, side 2 fields in
    // the home one.
    g.BattingSide = 1;
    g.FieldingSide = 2;
  }
  // The overloads choose the stored width by the type of the field. The value is narrowed without
  // a check, so here it must lie in 0 to 255.
  void Pref(U8Field field, int v) { f.p.settings->record.Set(field, static_cast<std::uint8_t>(v)); }
  void Pref(I16Field field, int v) { f.p.settings->record.Set(field, static_cast<std::int16_t>(v)); }
  PlayerRecord& Player(int side, int idx) { return f.Player(side, idx); }
  // Stores the name under the team that holds the side's slot at this moment, entry 0 for side 1
  // and entry 1 otherwise. If SlotTeamNumber changes afterwards, the name stays with the earlier
  // team.
  void Uniform(int side, const std::string& name) {
    int team = f.p.working->SlotTeamNumber[static_cast<std::size_t>(side)];
    f.p.directory->ManagerTable[static_cast<std::size_t>(team)].UniformPictureFiles[side == 1 ? 0 : 1] = name;
  }

  GameFixture f;
  // Refers into `f`, so `f` must stay declared above it: members are built in the order of
  // declaration.
  GameState& g = f.g;
  std::filesystem::path root, photos, logos, uniforms;
};

TEST_F(PictureFilesTest, PlayerPhotoSizesAndNamesDecideFound) {
  // Ten bytes is refused and eleven is accepted below, which pins the size limit for player photos
  // between the two.
  WriteFile(photos / "ten.jpg", 10);
  WriteFile(photos / "Eleven.JPG", 11);
  // Large enough and a real JPEG by its first bytes, yet refused: an underscore directly before
  // the extension rules it out. Elsewhere in the name it does no harm, as own_photo1.jpg shows in
  // a later test.
  WriteFile(photos / "under_.jpg", 500);
  WriteFile(photos / "under_.jpeg", 500, "JPG");
  WriteFile(photos / "a.gif", 500, "GIF");
  WriteFile(photos / "notapic.bmp", 500, "JPG");  // the bytes are no bitmap
  struct Case {
    std::string name;
    // Spaces after the name are ignored, while a space before it is not. Names with a folder, a
    // parent step or a drive letter are refused.
    bool found;
  } cases[] = {
      {"ten.jpg", false},          {"ELEVEN.jpg", true},       {"eleven.jpg  ", true},
      {"under_.jpg", false},       {"under_.jpeg", false},     {"a.gif", false},  // five characters
      {"sub/eleven.jpg", false},   {"..\\eleven.jpg", false},  {"C:eleven.jpg", false},
      {" eleven.jpg", false},      {"missing.jpg", false},     {"eleven.png", false},
      {"notapic.bmp", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PictureFileTest(photos, c.name, kPlayerPhotoTest).has_value(), c.found);
  }
  // Asking for a file must not create it, as opening it for writing would.
  EXPECT_FALSE(std::filesystem::exists(photos / "missing.jpg"));
}

TEST_F(PictureFilesTest, LogosNeedFiftyBytesAndUniformsTakeTheLongJpegExtension) {
  // The pair sits on either side of the limit: 49 bytes fails, 50 passes, so the minimum itself is
  // allowed.
  WriteFile(logos / "fortynine.gif", 49, "GIF");
  WriteFile(logos / "fifty1.gif", 50, "GIF");
  EXPECT_FALSE(PictureFileTest(logos, "fortynine.gif", kTeamLogoTest));
  EXPECT_TRUE(PictureFileTest(logos, "FIFTY1.GIF", kTeamLogoTest));
  // Sixty bytes is far above the eleven a player photo needs, so the refusal by the player test
  // below comes from the name, not the size.
  WriteFile(uniforms / "home_.jpeg", 60);
  EXPECT_TRUE(PictureFileTest(uniforms, "home_.jpeg", kUniformTest));
  EXPECT_FALSE(PictureFileTest(uniforms, "home_.jpeg", kPlayerPhotoTest));
  EXPECT_FALSE(PictureFileTest(uniforms, "x/home_.jpeg", kUniformTest));
}

TEST_F(PictureFilesTest, MediaResolverFindsBareNamesWithoutRegardToCase) {
  WriteFile(photos / "MixedCase.Jpg", 77);
  auto found = ResolveMediaFile(photos, "mixedcase.jpg");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->size, 77u);
  // The path carries the spelling on disk, not the one asked for, which matters where the file
  // system tells case apart.
  EXPECT_EQ(found->path.filename(), "MixedCase.Jpg");
  // This path would lead to the very file written above, so the refusal is due to the folder part
  // and not to a missing file.
  EXPECT_FALSE(ResolveMediaFile(photos, "../photos/MixedCase.Jpg"));
  EXPECT_FALSE(ResolveMediaFile(photos, ""));
  EXPECT_FALSE(ResolveMediaFile(root, "photos"));  // a folder is no file
}

TEST_F(PictureFilesTest, FielderPhotosRefuseWmfThatTheBatterShows) {
  WriteFile(photos / "meta.wmf", 300, "WMF");
  // Looks up the roster index of whoever plays position 2, because the photo belongs to a player
  // and not to a position.
  int catcher = g.PlayerAtPosition[g.FieldingSide][2];
  Player(g.FieldingSide, catcher).PhotoFile = "meta.wmf";
  Player(g.BattingSide, 3).PhotoFile = "meta.wmf";
  Pref(setting::FieldPhotoBatter, 1);
  Pref(setting::GenericPhotoIfMissing, 1);
  Pref(setting::ChalkboardIconStyle, 2);
  PhotoChoice fielder = FindFielderPhoto(f.p, 2);
  // The file exists and is valid, so only the WMF kind sends the fielder to the generic figure;
  // the batter below shows the same file.
  EXPECT_EQ(fielder.shows, Shows::Generic);
  EXPECT_EQ(fielder.source.generic, "catcher");
  PhotoChoice batter = FindFieldBatterPhoto(f.p, 3, 1);
  EXPECT_EQ(batter.shows, Shows::File);
  EXPECT_EQ(std::filesystem::path(batter.source.file).filename(), "meta.wmf");
  EXPECT_TRUE(batter.found);
}

TEST_F(PictureFilesTest, GenericFiguresByRoleAndHand) {
  Pref(setting::GenericPhotoIfMissing, 1);
  Pref(setting::ChalkboardIconStyle, 2);
  struct Case {
    int position;
    char throws;
    const char* figure;
    bool mirrored;
  } cases[] = {{1, 'L', "pitcher", true},       {1, 'R', "pitcher", false}, {2, 'R', "catcher", false},
               {3, 'L', "firstbaseman", true}, {5, 'R', "fielder", false},  {8, 'L', "outfielder", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    int idx = g.PlayerAtPosition[g.FieldingSide][static_cast<std::size_t>(c.position)];
    // An empty name leaves no photo to find, so the choice falls to the generic figure, which is
    // mirrored for players who throw left.
    Player(g.FieldingSide, idx).PhotoFile = "";
    Player(g.FieldingSide, idx).Throws = c.throws;
    PhotoChoice choice = FindFielderPhoto(f.p, c.position);
    EXPECT_EQ(choice.shows, Shows::Generic);
    EXPECT_EQ(choice.source.generic, c.figure);
    EXPECT_EQ(choice.source.mirrored, c.mirrored);
    EXPECT_TRUE(choice.found);
  }
  // A left-handed batter (PitcherSplit 1) faces the other way; the runner's figure
  // never counts as found.
  g.PitcherSplit = 1;
  Pref(setting::FieldPhotoBatter, 1);
  PhotoChoice batter = FindFieldBatterPhoto(f.p, 2, 1);
  EXPECT_EQ(batter.source.generic, "batter");
  EXPECT_TRUE(batter.source.mirrored);
  g.Runners.RunnerOnBase(2) = 4;
  PhotoChoice runner = FindBaseRunnerPhoto(f.p, 2);
  EXPECT_EQ(runner.source.generic, "runner");
  EXPECT_FALSE(runner.found);
  EXPECT_TRUE(runner.visible);
}

TEST_F(PictureFilesTest, WithoutTheGenericPreferenceAMissingFielderIsHiddenOrLeftToItsLabel) {
  Pref(setting::GenericPhotoIfMissing, 0);
  Pref(setting::ChalkboardIconStyle, 0);
  Pref(setting::PlayerLabelsWithPhoto, 1);
  // With labels on, nothing is shown. With labels off, the choice below reads Generic but is
  // neither found nor visible, so `shows` alone does not tell whether a picture appears.
  PhotoChoice skipped = FindFielderPhoto(f.p, 6);
  EXPECT_EQ(skipped.shows, Shows::Nothing);
  EXPECT_FALSE(skipped.found);
  Pref(setting::PlayerLabelsWithPhoto, 0);
  PhotoChoice generic = FindFielderPhoto(f.p, 6);
  EXPECT_EQ(generic.shows, Shows::Generic);
  EXPECT_FALSE(generic.found);
  EXPECT_FALSE(generic.visible);
}

TEST_F(PictureFilesTest, UniformInsteadOfPhotoCoversBatterFieldersAndRunners) {
  WriteFile(photos / "own_photo1.jpg", 100);
  WriteFile(uniforms / "road.jpg", 80);
  WriteFile(uniforms / "home.jpg", 80);
  Uniform(1, "road.jpg");
  Uniform(2, "home.jpg");
  // Gives both whole rosters a photo that exists, so a uniform in the results has replaced a photo
  // and is not merely filling a gap. Roster indexes start at 1.
  for (int i = 1; i <= kFixturePlayers; ++i) {
    Player(1, i).PhotoFile = "own_photo1.jpg";
    Player(2, i).PhotoFile = "own_photo1.jpg";
  }
  Pref(setting::FieldPhotoBatter, 1);
  Pref(setting::FieldPhotoFielders, 1);
  Pref(setting::UniformInsteadOfPhoto, 1);
  g.Runners.RunnerOnBase(1) = 5;

  PhotoChoice batter = FindFieldBatterPhoto(f.p, 2, 1);
  PhotoChoice fielder = FindFielderPhoto(f.p, 4);
  PhotoChoice runner = FindBaseRunnerPhoto(f.p, 1);
  EXPECT_EQ(batter.shows, Shows::Uniform);
  EXPECT_EQ(std::filesystem::path(batter.source.file).filename(), "road.jpg");
  EXPECT_EQ(fielder.shows, Shows::Uniform);
  EXPECT_EQ(std::filesystem::path(fielder.source.file).filename(), "home.jpg");
  EXPECT_EQ(runner.shows, Shows::Uniform);
  EXPECT_TRUE(runner.found);  // its own photo was found before the uniform took its place

  // Without a game, or for a team past 80, no uniform is looked for.
  f.p.session.GameInProgress = "N";
  EXPECT_FALSE(FindTeamUniform(f.p, 1).ran);
  EXPECT_EQ(FindBaseRunnerPhoto(f.p, 1).shows, Shows::File);
  // The game is put back in progress first, so that only the team number can stop the next search.
  f.p.session.GameInProgress = "Y";
  f.p.working->SlotTeamNumber[1] = 201;
  EXPECT_FALSE(FindTeamUniform(f.p, 1).ran);
}

TEST_F(PictureFilesTest, MainPhotosFollowTheirPreferences) {
  WriteFile(photos / "ace.jpg", 100);
  int pitcher = g.PlayerAtPosition[g.FieldingSide][1];
  // The pitcher index and the player given the photo have to agree, since the main photo follows
  // the current pitcher.
  g.PitcherIndex = pitcher;
  Player(g.FieldingSide, pitcher).PhotoFile = "ace.jpg";
  Pref(setting::ShowMainPitcherPhoto, 0);
  PhotoChoice hidden = FindMainPitcherPhoto(f.p);
  // The preference hides the photo but does not stop the search, so `found` stays true while
  // `visible` is false.
  EXPECT_TRUE(hidden.found);
  EXPECT_FALSE(hidden.visible);
  Pref(setting::ShowMainPitcherPhoto, 1);
  PhotoChoice shown = FindMainPitcherPhoto(f.p);
  EXPECT_TRUE(shown.visible);
  EXPECT_EQ(shown.tip, " " + Trim(Player(g.FieldingSide, pitcher).FirstName) + " " +
                           Trim(Player(g.FieldingSide, pitcher).LastName) + " ");

  Pref(setting::ShowMainBatterPhoto, 1);
  Pref(setting::GenericPhotoIfMissing, 0);
  PhotoChoice none = FindMainBatterPhoto(f.p);
  EXPECT_EQ(none.shows, Shows::Nothing);
  EXPECT_FALSE(none.visible);
  // Zero in the current batting place means there is no batter, and the finder then reports that
  // it did not run at all.
  g.BattingOrder[g.BattingSide][static_cast<std::size_t>(g.CurrentBattingPlace[g.BattingSide])] = 0;
  EXPECT_FALSE(FindMainBatterPhoto(f.p).ran);
}

TEST_F(PictureFilesTest, TeamLogosAreFoundInCapitals) {
  // The case differs from the stored name, and 64 bytes clears the fifty byte minimum for logos.
  WriteFile(logos / "Club.gif", 64, "GIF");
  int team = f.p.working->SlotTeamNumber[2];
  f.p.directory->TeamTable[static_cast<std::size_t>(team)].TeamLogoFile = "club.gif";
  PhotoChoice logo = FindTeamLogo(f.p, 2);
  EXPECT_TRUE(logo.visible);
  f.p.directory->TeamTable[static_cast<std::size_t>(team)].TeamLogoFile = "club_.gif";
  EXPECT_FALSE(FindTeamLogo(f.p, 2).visible);
}

TEST(MainPhotoSizeTest, ScalesByParkAndPreference) {
  struct Case {
    int parkWidth, scale, size, width, height;
  } cases[] = {{10200, 2, 2, 750, 1125}, {20400, 2, 2, 1500, 2250}, {10200, 3, 2, 975, 1463}, {10200, 2, 4, 1050, 1575}};
  for (const Case& c : cases) {
    PhotoSize s = MainPhotoSizeFor(c.parkWidth, c.scale, c.size);
    EXPECT_EQ(s.width, c.width);
    EXPECT_EQ(s.height, c.height);
  }
}

TEST(PhotoPlaceTest, MainPhotosStandInTheirTeamsCornerAndMoveDownInTheFullScreen) {
  GameScreenModel m;
  SettingsRecord prefs;
  prefs.Set(setting::MainPhotoSize, 2);
  m.Item("ParkImage", 0, ItemKind::Picture).rect = {300, 0, 10200, 10800};
  EXPECT_EQ(MainPhotoRect(m, prefs, 1, true, 2), (TwipRect{300, 1, 750, 1125}));
  // Side 2 is placed from the park's right edge: 300 + 10200 - 750 - 1 = 9749.
  EXPECT_EQ(MainPhotoRect(m, prefs, 2, false, 2), (TwipRect{300 + 10200 - 750 - 1, 1, 750, 1125}));

  prefs.Set(setting::PlayCallBoxLayout, 1);
  DisplayItem& stats = m.Item("Picture1", 2, ItemKind::Shape);
  stats.rect = {9000, 0, 1500, 2000};
  prefs.Set(setting::PitcherStatBoxLocation, 2);
  // The photo moves below the statistics box: its bottom edge at 2000 plus a gap of 20.
  EXPECT_EQ(MainPhotoRect(m, prefs, 2, false, 2).top, 2020);
  prefs.Set(setting::PitcherStatBoxLocation, 3);
  EXPECT_EQ(MainPhotoRect(m, prefs, 2, false, 2).top, 1);
  DisplayItem& box = m.Item("TeamBox", 2, ItemKind::Shape);
  box.rect = {9000, 400, 1500, 3000};
  // The team box now pushes the photo down, to 400 + 3000 + 20. Once the box is hidden, the photo
  // goes back to the top.
  EXPECT_EQ(MainPhotoRect(m, prefs, 2, false, 2).top, 3420);
  box.visible = false;
  EXPECT_EQ(MainPhotoRect(m, prefs, 2, false, 2).top, 1);
}

TEST(PhotoPlaceTest, UniformsStandBesideTheLogoOrTheScoreboardOrOffTheWindow) {
  GameScreenModel m;
  SettingsRecord prefs;
  m.Item("TeamImage", 1, ItemKind::Picture).rect = {2000, 100, 900, 900};
  m.Item("TeamImage", 2, ItemKind::Picture).rect = {8000, 100, 900, 900};
  m.Item("ScorePicture", 0, ItemKind::Shape).rect = {3000, 50, 4000, 1500};
  // Without the preference the uniform is parked far outside the window but keeps its normal size.
  EXPECT_EQ(UniformRect(m, prefs, 1), (TwipRect{-99999, -99999, 599, 900}));
  prefs.Set(setting::ShowTeamUniformPhoto, 1);
  // Side 1 stands to the left of its logo with a gap of 10, side 2 to the right: 8000 + 900 + 10 =
  // 8910.
  EXPECT_EQ(UniformRect(m, prefs, 1), (TwipRect{2000 - 10 - 599, 100, 599, 900}));
  EXPECT_EQ(UniformRect(m, prefs, 2), (TwipRect{8910, 100, 599, 900}));
  m.Find("TeamImage", 2)->visible = false;
  // With the logo hidden, the scoreboard takes its place as the anchor: 3000 + 4000 + 10 = 7010,
  // at the scoreboard's top of 50.
  EXPECT_EQ(UniformRect(m, prefs, 2), (TwipRect{7010, 50, 599, 900}));
}

}  // namespace
}  // namespace bb::test
