/*
 * Checks how the preferences window's data is built, repaired and stored, without a real window.
 * Plain tests examine the fixed choice lists. The fixture tests load a small league and a settings
 * file into a test program, change the settings record or the session, call one function and then
 * read back both its result and the record. Because saving, repairing and list selection write
 * into that shared record, many checks look at the record as well as the returned value. Where
 * writing to disk matters, the test reloads the settings file or looks for it on disk.
 */
#include "game/start/preferences_model.h"

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/park/ballpark_record.h"
#include "records/team_record.h"
#include "store/settings/settings.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

TEST(PreferenceLists, ScoreWithinAndInningEntries) {
  auto lists = GamePreferenceLists({});
  // Entry 0 means no limit, and entry n stands for n runs, so the list index doubles as the stored
  // number. The leading space and the singular for 1 are part of the expected text.
  const auto& within = lists["ScoreWithin"];
  ASSERT_EQ(within.size(), 10u);
  EXPECT_EQ(within[0], "Any Score");
  EXPECT_EQ(within[1], " 1 run");
  EXPECT_EQ(within[2], " 2 runs");
  EXPECT_EQ(within[9], " 9 runs");
  for (const char* name : {"BasesEmptyList", "RunnersOnList"}) {
    const auto& list = lists[name];
    ASSERT_EQ(list.size(), 10u) << name;
    EXPECT_EQ(list[0], "Never");
    EXPECT_EQ(list[1], "Inning 1 and later");
    EXPECT_EQ(list[9], "Inning 9 and later");
  }
  EXPECT_EQ(lists["GameEraList"].size(), 352u);
  // Each season takes two entries after the first two, counted from 1876: 1927 gives 2 + 2 * 51 =
  // 104. The size of 352 fits the same layout, 2 + 2 * 175 seasons, which ends at 2050.
  EXPECT_EQ(lists["GameEraList"][2 + 2 * (1927 - 1876)], "1927N");
  EXPECT_EQ(lists["PlateMusicList"][1], "1 seconds");
  EXPECT_EQ(lists["PostPlayPlayerCardPopupCloseList"][1], "1 second");
  EXPECT_EQ(lists["PostPlayPlayerCardPopupCloseList"][2], "2 seconds");
  EXPECT_EQ(lists["OrientationList"][1], " Left Side");
  EXPECT_EQ(lists["GameDisplayOptionList"].size(), 20u);
}

// Entry i takes its ordinal from slot i + 1, so 29 entries need ordinals 1 to 29. With no ordinals
// the list keeps its full length and each checked text is just the suffix with its leading space.
TEST(PreferenceLists, RunInningsBeforeAndAfterTheOrdinalsExist) {
  const auto before = RunInningEntries({});
  ASSERT_EQ(before.size(), 29u);
  EXPECT_EQ(before[0], " Inning");
  // Thirty slots make index 29 valid; slot 0 stays empty and is not used by the entries checked
  // here.
  std::vector<std::string> ordinals(30);
  ordinals[1] = "1st";
  ordinals[29] = "29th";
  const auto after = RunInningEntries(ordinals);
  EXPECT_EQ(after[0], "1st Inning");
  EXPECT_EQ(after[28], "29th Inning");
}

TEST(PreferenceLists, OpeningFontListShowsSizesAndStoresThePointSize) {
  auto lists = GamePreferenceLists({});
  const auto& fonts = lists["OpeningFontList"];
  ASSERT_EQ(fonts.size(), 20u);
  EXPECT_EQ(fonts[0], "1");
  // Sizes 1 and 20 are the two ends of the list, where an index off by one would show. Each size
  // must lead to the entry that displays it and come back unchanged from that index.
  for (int size : {1, 8, 12, 20}) {
    EXPECT_EQ(fonts[OpeningFontListIndex(size)], std::to_string(size));
    EXPECT_EQ(OpeningFontPointSize(OpeningFontListIndex(size)), size);
  }
}

class PreferencesTest : public ::testing::Test {
 protected:
  PreferencesTest() : p(t.p()) {
    test::LoadFixtureTeams(p);
    // A settings file of this edition, so a save's read-back keeps what it wrote.
    LoadSetupFile(p);
    // A shown game's redraw would bring the outcome box's tip of a new edition.
    p.settings->record.Set(setting::OutcomeBoxTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
    // Saving and loading again puts the edition number into the file too, so a test that reloads
    // the settings later does not lose it.
    SaveSetupFile(p);
    LoadSetupFile(p);
  }
  SettingsRecord& R() { return p.settings->record; }
  // Must stay declared before p: members are initialised in declaration order, and p refers to the
  // program that t owns.
  test::TestProgram t;
  Program& p;
};

TEST_F(PreferencesTest, StoredValuesAreRepaired) {
  using namespace setting;
  // Both speeds are stored out of range and come back as different replacements: 25 becomes 5 and
  // 250 becomes 30.
  R().Set(PlayByPlaySpeed, std::int16_t{25});
  R().Set(VideoSpeed, std::uint8_t{250});
  // Equal text and background colours would make the text invisible, so the repair replaces both.
  // The scoreboard pair becomes white on black, the play-by-play pair black on white.
  R().Set(ScoreboardForeColor, std::int32_t{0x123456});
  R().Set(ScoreboardBackColor, std::int32_t{0x123456});
  R().Set(PlayByPlayForeColor, std::int32_t{0x00FF00});
  R().Set(PlayByPlayBackColor, std::int32_t{0x00FF00});
  RepairStoredPreferences(R());
  EXPECT_EQ(R().Get(PlayByPlaySpeed), 5);
  EXPECT_EQ(R().Get(VideoSpeed), 30);
  EXPECT_EQ(R().Get(ScoreboardBackColor), 0x000000);
  EXPECT_EQ(R().Get(ScoreboardForeColor), 0xFFFFFF);
  EXPECT_EQ(R().Get(PlayByPlayBackColor), 0xFFFFFF);
  EXPECT_EQ(R().Get(PlayByPlayForeColor), 0x000000);
  // Stored so: the next save writes them, and a reload reads them back.
  PreferencesWindowState s;
  // No control values are passed, so what the record holds after this save comes from the repair
  // and not from the window.
  EXPECT_EQ(SaveGamePreferences(p, s, {}, true).outcome, SaveOutcome::Saved);
  EXPECT_EQ(R().Get(PlayByPlaySpeed), 5);
  EXPECT_EQ(R().Get(ScoreboardBackColor), 0x000000);
}

TEST_F(PreferencesTest, NothingIsStoredWhileTheWindowFillsItsControls) {
  PreferencesWindowState s;
  s.FillingControls = 1;
  const std::filesystem::path file = p.ProgramFile("BaseballSetup.dat");
  // Removing the file first makes its absence at the end proof that the skipped save wrote
  // nothing.
  std::filesystem::remove(file);
  // The values differ from what a skipped save should leave: if the guard on FillingControls
  // failed, VideoSpeed would become 77 and the check below would catch it.
  SaveResult r = SaveGamePreferences(p, s, {{"NationalAnthemOn", 0, 0}, {"VideoSpeed", 0, 77}}, true);
  EXPECT_EQ(r.outcome, SaveOutcome::Skipped);
  EXPECT_NE(R().Get(setting::VideoSpeed), 77);
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(PreferencesTest, ChalkboardIconRules) {
  struct Case {
    const char* what;
    int position, initials, rating, uniform, circle, square;
    SaveOutcome outcome;
  };
  // Two texts with one shape pass, while three texts are too many even without a shape. The last
  // case breaks both rules and expects ShapeRefused, which fixes the order: the conflict between
  // shapes is reported ahead of the count.
  const Case cases[] = {
      {"two texts and a shape", 1, 1, 0, 0, 1, 0, SaveOutcome::Saved},
      {"three texts", 1, 1, 1, 0, 0, 0, SaveOutcome::TooManyIcons},
      {"both shapes and three texts", 1, 1, 1, 0, 1, 1, SaveOutcome::ShapeRefused},
  };
  for (const Case& c : cases) {
    PreferencesWindowState s;
    std::vector<ControlValue> values = {
        {"ChalkboardIconPosition", 0, c.position}, {"ChalkboardIconInitials", 0, c.initials},
        {"ChalkboardIconRating", 0, c.rating},     {"ChalkboardIconUniformNumber", 0, c.uniform},
        {"ChalkboardIconCircle", 0, c.circle},     {"ChalkboardIconSquare", 0, c.square},
        {"NationalAnthemOn", 0, 0},                {"VideoSpeed", 0, 91}};
    // Both fields are reset for each case, since the saved first case leaves 91 and 0 behind.
    // Without this the refused cases would not find 30, and the anthem check would pass without
    // anything being stored.
    R().Set(setting::VideoSpeed, std::uint8_t{30});
    R().Set(setting::NationalAnthemOn, std::uint8_t{1});
    SaveResult r = SaveGamePreferences(p, s, values, true);
    EXPECT_EQ(r.outcome, c.outcome) << c.what;
    // The fields stored before the check keep their new values either way; the
    // others only reach the settings when the save goes through.
    EXPECT_EQ(R().Get(setting::NationalAnthemOn), 0) << c.what;
    EXPECT_EQ(R().Get(setting::VideoSpeed), c.outcome == SaveOutcome::Saved ? 91 : 30) << c.what;
  }
  EXPECT_EQ(SaveGamePreferences(p, {}, {{"ChalkboardIconCircle", 0, 1}, {"ChalkboardIconSquare", 0, 1}}, true).message,
            "Only one chalkboard shape may be selected!");
}

TEST_F(PreferencesTest, TheParkFrameShowsFrom1880) {
  p.session.GameInProgress = "Y";
  BallparkRecord park;
  park.ParkName = "Lakeside Grounds";
  // Error factors are indexed by year from 1876, so 1880 is slot 4. Factors are shown as the
  // difference from 100: 95 gives "-5", 112 gives "12" without a plus sign, and 100 gives "0".
  park.ParkErrorFactors[1880 - 1876] = 95;
  // The first index picks the statistic, 3 for home runs and 0 for hits. The first argument of
  // ParkFactorIndex matches the slot of the frame's array where the value appears, here
  // homeRuns[2] and hits[1].
  park.ParkYearFactors[3][ParkFactorIndex(2, 1880)] = 112;
  park.ParkYearFactors[0][ParkFactorIndex(1, 1880)] = 100;
  // Three entries are needed because the park number 2 is used directly as an index.
  p.catalog->BallparkTable.assign(3, BallparkRecord{});
  p.catalog->BallparkTable[2] = park;
  p.catalog->ParkNumber = 2;
  struct Case {
    int year;
    bool shown;
  };
  // Both ends of the range are included: 1880 and 2050 show the frame, the years just outside hide
  // it. The year comes from the season of team 2.
  for (const Case& c : {Case{1879, false}, Case{1880, true}, Case{2050, true}, Case{2051, false}}) {
    p.directory->TeamTable[2].TeamSeasonYear = static_cast<std::int16_t>(c.year);
    ParkEffectFrame f = ParkEffectFrameFor(p);
    EXPECT_EQ(f.visible, c.shown) << c.year;
  }
  p.directory->TeamTable[2].TeamSeasonYear = 1880;
  ParkEffectFrame f = ParkEffectFrameFor(p);
  EXPECT_EQ(f.caption, "1880-Lakeside Grounds");
  EXPECT_EQ(f.infieldErrors, "-5");
  EXPECT_EQ(f.homeRuns[2], "12");
  EXPECT_EQ(f.hits[1], "0");
  // The year still qualifies here, so the hidden frame can come from the game flag alone.
  p.session.GameInProgress = "N";
  EXPECT_FALSE(ParkEffectFrameFor(p).visible);
}

TEST_F(PreferencesTest, ActivationWithAndWithoutAGame) {
  GameState& g = *p.game;
  g.SideManagerKind[1] = g.SideManagerKind[2] = "C";
  p.session.GameInProgress = "N";
  PreferencesGameView none = ActivateGamePreferences(p);
  EXPECT_EQ(none.okCaption, "Ok");
  EXPECT_EQ(none.teamLabel[1], "Road");
  EXPECT_EQ(none.teamLabel[2], "Home");
  EXPECT_FALSE(none.managerFramesVisible);
  EXPECT_FALSE(none.weatherEnabled);
  p.session.GameInProgress = "Y";
  p.session.GameKind = "E";
  // Set again so that the second activation starts from two computer sides, whatever the first one
  // did to them.
  g.SideManagerKind[1] = g.SideManagerKind[2] = "C";
  PreferencesGameView game = ActivateGamePreferences(p);
  EXPECT_EQ(game.okCaption, "Play!");
  EXPECT_TRUE(game.managerFramesVisible);
  EXPECT_TRUE(game.weatherEnabled);
  EXPECT_TRUE(game.gameEraEnabled);
  EXPECT_FALSE(game.computerManaged[1]);  // both computer sides become human
  EXPECT_FALSE(game.computerManaged[2]);
  EXPECT_EQ(g.SideManagerKind[1], "H");
  // The label is the city without its trailing blanks, so it is padded back to 15 characters to
  // match the record's fixed-width field. A label longer than 15 would wrap the unsigned count.
  EXPECT_EQ(game.teamLabel[2] + std::string(15 - game.teamLabel[2].size(), ' '), p.directory->TeamTable[2].TeamCity);
}

// A screen that is shown: a change of the display lays a game under way out again.
class ShownView : public GameView {
 public:
  bool Shown() const override { return true; }
  GameScreenModel* Screen() override { return &model; }
  GameScreenModel model;
};

TEST_F(PreferencesTest, ADisplayChangeLaysOutAShownGame) {
  auto view = std::make_unique<ShownView>();
  // The plain pointer is taken before the move, because the program owns the view afterwards. It
  // stays valid as long as the program keeps that view.
  ShownView* shown = view.get();
  p.SetView(std::move(view));
  p.session.GameInProgress = "Y";
  p.session.GameUnderway = "N";
  // A game in progress is not enough: while GameUnderway is "N" the save reports no new layout.
  EXPECT_FALSE(SaveGamePreferences(p, {}, {{"PlayCallBoxLayout", 0, 1}}, true).relaidOut);
  p.session.GameUnderway = "Y";
  // The model's version serves as evidence that the screen was really touched, beyond the flag in
  // the result.
  const std::uint64_t before = shown->model.Version();
  SaveResult r = SaveGamePreferences(p, {}, {{"PlayCallBoxLayout", 0, 1}}, true);
  EXPECT_TRUE(r.relaidOut);
  EXPECT_GT(shown->model.Version(), before);
  EXPECT_EQ(R().Get(setting::PlayCallBoxLayout), 1);
}

TEST_F(PreferencesTest, AColourButtonStoresItsFieldAndTheReportColoursAreWrittenAtOnce) {
  const std::vector<ColourButton> buttons = PreferenceColourButtons(R());
  // Buttons are looked up by name and index, with -1 for one that is not part of a numbered group.
  // A missing button fails the test and yields an empty one, so the lambda still returns a value.
  auto find = [&](const std::string& name, int index) {
    for (const ColourButton& b : buttons) {
      if (b.name == name && b.index == index) return b;
    }
    ADD_FAILURE() << name << "(" << index << ")";
    return ColourButton{};
  };
  const ColourButton highlight = find("ColorCommand", 3);
  EXPECT_EQ(highlight.caption, "Highlighted Text Color");
  EXPECT_TRUE(highlight.hasSwatch);
  // The return value tells the caller whether the window still has to save: false for this report
  // colour, which is already on disk, and true for the scoreboard below. Button 3 stores into slot
  // 2 of ReportColors.
  EXPECT_FALSE(StoreButtonColour(p, highlight, 0x0000FF));
  EXPECT_EQ(Get(R(), setting::ReportColors, 2), 0x0000FF);
  // Written at once: a reload keeps it.
  LoadSetupFile(p);
  EXPECT_EQ(Get(R(), setting::ReportColors, 2), 0x0000FF);
  // The earlier list holds copies made before the store, so it has to be built again to show the
  // new colour.
  EXPECT_EQ(PreferenceColourButtons(R())[6].colour, 0x0000FF);
  // The scoreboard's buttons leave the writing to the window's save that follows.
  EXPECT_TRUE(StoreButtonColour(p, find("Command4", -1), 0x00FF00));
  EXPECT_EQ(R().Get(setting::ScoreboardBackColor), 0x00FF00);
  EXPECT_FALSE(StoreButtonColour(p, find("Command5", -1), 0x102030));
  EXPECT_EQ(R().Get(setting::PlayByPlayForeColor), 0x102030);
  EXPECT_FALSE(StoreButtonColour(p, find("ColorCommand", 9), 0x808000));
  EXPECT_EQ(R().Get(setting::ThemeColor), 0x808000);
}

TEST_F(PreferencesTest, TheVoiceAndThePlayByPlayFileTheListsSelect) {
  struct VoiceCase {
    int stored, voices, selected, kept;
  };
  // Voices count from 0, so 2 of 3 is the last valid choice and 3 of 3 falls back to the first.
  // With no voices nothing is selected (-1), and a stored 5 is still reset to 0. The selection
  // therefore also writes to the record.
  for (const VoiceCase& c : {VoiceCase{2, 3, 2, 2}, VoiceCase{3, 3, 0, 0}, VoiceCase{5, 0, -1, 0}, VoiceCase{0, 0, -1, 0}}) {
    R().Set(setting::NarratorVoice, static_cast<std::int16_t>(c.stored));
    EXPECT_EQ(VoiceListSelection(R(), c.voices), c.selected) << c.stored << " of " << c.voices;
    EXPECT_EQ(R().Get(setting::NarratorVoice), c.kept);
  }
  R().Set(setting::PlayByPlayFileName, "Mine.ZTp");
  EXPECT_EQ(PlayByPlayFileSelection(R(), {"BasePbp.ZTp", "Mine.ZTp", "Other.ZTp"}), 1);
  // A stored file no longer listed leaves the last one selected.
  R().Set(setting::PlayByPlayFileName, "Gone.ZTp");
  EXPECT_EQ(PlayByPlayFileSelection(R(), {"BasePbp.ZTp", "Mine.ZTp", "Other.ZTp"}), 2);
  EXPECT_EQ(PlayByPlayFileSelection(R(), {}), -1);
}

TEST_F(PreferencesTest, TheParkPhotosOfTheGameAndTheDefaultPhoto) {
  R().Set(setting::DefaultParkPhoto, "Camden.jpg");
  p.settings->BallparkPictureFolder = t.root() / "parks";
  p.session.GameInProgress = "N";
  ParkPhotosView none = ParkPhotosFor(p);
  EXPECT_EQ(none.defaultCaption, "Default Park Photo:\rCamden.jpg");
  EXPECT_EQ(none.defaultPicture, (t.root() / "parks" / "Camden.jpg").string());
  EXPECT_FALSE(none.parkFrameEnabled);
  EXPECT_TRUE(none.parkPictures[0].empty());
  // A name from the settings file that leaves the pictures folder is not used.
  R().Set(setting::DefaultParkPhoto, "../secret.jpg");
  EXPECT_TRUE(ParkPhotosFor(p).defaultPicture.empty());

  p.session.GameInProgress = "Y";
  auto& parks = p.catalog->BallparkTable;
  // ParkNumber 3 indexes the table directly, so it needs four entries.
  parks.resize(4);
  p.catalog->ParkNumber = 3;
  parks[3].ParkPhotoFiles[0] = "DayPark.jpg";
  parks[3].ParkPhotoFiles[2] = "AltPark.jpg";
  p.catalog->ParkPhotoKind = 2;
  ParkPhotosView game = ParkPhotosFor(p);
  EXPECT_TRUE(game.parkFrameEnabled);
  EXPECT_EQ(game.photoKind, 2);
  EXPECT_EQ(p.catalog->ParkEra, 0);
  EXPECT_EQ(game.parkPictures[0], (t.root() / "parks" / "DayPark.jpg").string());
  // A slot without a file name stays empty instead of turning into the path of the bare folder.
  EXPECT_TRUE(game.parkPictures[1].empty());
  EXPECT_EQ(game.parkPictures[2], (t.root() / "parks" / "AltPark.jpg").string());
}

}  // namespace
}  // namespace bb
