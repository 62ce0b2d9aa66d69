/*
 * Covers what menu items do around opening a window: copying a side for the roster's cancel,
 * drawing weather, finding the park layout and picture, rereading settings and writing the
 * standings. The fixture starts a headless game on fixture teams, and the tests set fields of the
 * game, catalog, session or settings directly before they run an item or call its step. Several
 * put a marker value in place first, so that a later zero or a different text proves the step
 * touched it. The order of saving and rereading the settings matters in two of the steps, and they
 * differ in it.
 */
#include "game/menus/game_menu_steps.h"

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/game_preferences.h"
#include "game/menus/game_menu_commands.h"
#include "game/text/report_output.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/park/park_layout_record.h"
#include "records/settings/settings_record.h"
#include "store/settings/settings.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

using R = GameMenuReply;

struct StepsFixture : ::testing::Test {
  StepsFixture() : p(t.p()) {
    test::LoadFixtureTeams(p);
    LoadSetupFile(p);
    StartHeadlessGame(p, HeadlessGameSetup{6, 15, "E", "N", 0});
  }
  // These tests use single items, so the index is fixed at -1 and the lock is the one thing a
  // caller may vary.
  GameMenuResult Run(const std::string& name, bool locked = false) {
    return RunGameMenuItem(p, name, -1, GameMenuContext{locked, false});
  }
  void PlayInto(int inning) {
    HeadlessGameResult r;
    while (p.game->Inning < inning && PlayHeadlessPlay(p, r)) {
    }
    // Catches a game that ended before the wanted inning, since the loop also stops when no play
    // can be made.
    ASSERT_GE(p.game->Inning, inning);
  }
  // The content is filler: the picture test depends on the size of a file and not on a readable
  // image.
  void WriteFileOf(const std::filesystem::path& file, std::size_t bytes) {
    WriteWholeFile(file, Bytes(bytes, 'x'));
  }
  // Declared before p, which is bound to the program inside it during construction.
  test::TestProgram t;
  Program& p;
};

TEST_F(StepsFixture, TheRosterCopyKeepsTheSideAsItStoodWhenTheRosterOpened) {
  PlayInto(3);
  GameState& g = *p.game;
  // Marker values are put into side 2 so that the copy can be recognised by them: a chance of 41,
  // and on second base the man batting third.
  g.StealSuccessChance[2] = 41;
  g.Runners.RunnerOnBase(2) = g.BattingOrder[2][3];
  const RosterCancelCopy copy = SaveLineupInfoSoWeCanCancelFromRoster(p, 2);
  ASSERT_TRUE(copy.held);
  EXPECT_EQ(copy.side, 2);
  EXPECT_EQ(copy.SideUsesDh, std::string(g.SideUsesDh[2]));
  EXPECT_EQ(copy.PitcherBattingSlot, g.PitcherBattingSlot[2]);
  EXPECT_EQ(copy.PitchersUsedCount, g.PitchersUsedCount[2]);
  EXPECT_EQ(copy.PlayLogCount, g.PlayLogCount);
  EXPECT_EQ(copy.RunnerOnBase[2], g.BattingOrder[2][3]);
  EXPECT_EQ(copy.StealSuccessChance[2], 41);
  for (std::size_t i = 1; i <= 10; ++i) {
    EXPECT_EQ(copy.BattingOrder[i], g.BattingOrder[2][i]) << i;
    EXPECT_EQ(copy.PlayerAtPosition[i], g.PlayerAtPosition[2][i]) << i;
    EXPECT_EQ(copy.BattingOrderPosition[i], g.BattingOrderPosition[2][i]) << i;
  }
  int entered = 0;
  // These lists run from 1 to kEntries and cover the whole side, unlike the ten places of the
  // batting order above.
  for (std::size_t i = 1; i <= RosterCancelCopy::kEntries; ++i) {
    EXPECT_EQ(copy.LineupSpotCode[i], g.LineupSpotCode[2][i]) << i;
    EXPECT_EQ(copy.SubstitutionMark[i], g.SubstitutionMark[2][i]) << i;
    EXPECT_EQ(copy.PitchersUsed[i], g.PitchersUsedList[2][i]) << i;
    entered += copy.LineupSpotCode[i] != 0;
  }
  EXPECT_GE(entered, 9) << "the side's starters are in the copy";
  // The copy is the side's, not the visitors', and later changes leave it alone.
  EXPECT_NE(copy.BattingOrder, SaveLineupInfoSoWeCanCancelFromRoster(p, 1).BattingOrder);
  const int kept = g.BattingOrder[2][1];
  // Clearing the live order after the copy was taken shows that the copy holds its own values; a
  // view of the game would now read 0.
  g.BattingOrder[2][1] = 0;
  EXPECT_EQ(copy.BattingOrder[1], kept);
  // There are two sides, 1 and 2. Any use of a copy has to look at held first, as side 3 gives one
  // that holds nothing.
  EXPECT_FALSE(SaveLineupInfoSoWeCanCancelFromRoster(p, 3).held);
}

TEST_F(StepsFixture, TheWeatherReportDrawsTheWeatherOfAGameThatHasNone) {
  PlayInto(2);
  GameState& g = *p.game;
  // -1 stands for weather not yet drawn. The item has to draw it before opening the window, and a
  // drawn temperature is at least 25.
  g.Weather.Temperature = -1;
  const GameMenuResult r = Run("WEATHERMENU");
  EXPECT_EQ(r.reply, R::Open);
  EXPECT_EQ(r.open, "weather");
  EXPECT_GE(g.Weather.Temperature, 25);
  // Weather already drawn stays as it is.
  g.Weather.Temperature = 71;
  Run("WEATHERMENU");
  EXPECT_EQ(g.Weather.Temperature, 71);
}

TEST_F(StepsFixture, TheParkLayoutItemFindsTheLastLayoutNamedAfterThePhoto) {
  PlayInto(2);
  CatalogState& c = *p.catalog;
  // Five records with a count of 4. Records 1 and 3 carry the same picture name, the latter with
  // blanks around it, so the answer 3 needs both trimming and the last match winning.
  c.ParkLayoutTable.assign(5, BlankParkLayout());
  c.ParkLayoutCount = 4;
  c.ParkLayoutTable[1].LayoutPictureName = "Elm Park.jpg";
  c.ParkLayoutTable[2].LayoutPictureName = "Oak Field.jpg";
  c.ParkLayoutTable[3].LayoutPictureName = "  Elm Park.jpg  ";
  // A photo that no layout is named after still opens the window, with layout 0. Without a photo
  // the item beeps, but outside an internet game the marker has turned black by then.
  struct Case {
    const char* photo;
    const char* host;
    bool locked;
    R reply;
    int layout;
    bool black;
  } cases[] = {
      {"Elm Park.jpg", "N", false, R::Open, 3, true},
      {"Oak Field.jpg", "N", false, R::Open, 2, true},
      {"Pine Yard.jpg", "N", false, R::Open, 0, true},
      // Outside an internet game the marker turns black first: a red marker does not refuse.
      {"Oak Field.jpg", "N", true, R::Open, 2, true},
      {"Oak Field.jpg", "Y", true, R::Beep, 0, false},
      {"Oak Field.jpg", "Y", false, R::Open, 2, false},
      {"", "N", false, R::Beep, 0, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.photo) + " host " + k.host + (k.locked ? " locked" : ""));
    c.ParkPhotoFile = k.photo;
    p.session.InternetHostFlag = k.host;
    // Set to 7 for each row so that the 0 checked below must come from the item itself, also in
    // the rows that beep.
    p.game->PlayLineCount = 7;
    const GameMenuResult r = Run("BallParkLayoutMenu2", k.locked);
    EXPECT_EQ(r.reply, k.reply);
    if (r.reply == R::Open) {
      EXPECT_EQ(r.open, "park-layout");
    }
    EXPECT_EQ(r.layout, k.layout);
    EXPECT_EQ(r.markerBlack, k.black);
    EXPECT_EQ(p.game->PlayLineCount, 0);
  }
}

TEST_F(StepsFixture, TheParkPictureFallsBackToTheDefaultPhoto) {
  const std::filesystem::path folder = t.root() / "Ballparks";
  p.settings->BallparkPictureFolder = folder;
  std::filesystem::create_directories(folder);
  // The two sizes sit on either side of the limit: a file of 50 bytes is shown, while one of 49
  // counts as no picture and gives way to the default.
  WriteFileOf(folder / "Big.jpg", 50);
  WriteFileOf(folder / "Small.jpg", 49);
  WriteFileOf(folder / "Default.jpg", 400);
  struct Case {
    const char* photo;
    const char* defaultPhoto;
    const char* shown;  // "" none
  } cases[] = {
      {"Big.jpg", "Default.jpg", "Big.jpg"},     {"Small.jpg", "Default.jpg", "Default.jpg"},
      {"Gone.jpg", "Default.jpg", "Default.jpg"}, {"../Big.jpg", "Default.jpg", "Default.jpg"},
      {"Small.jpg", "", ""},
  };
  // The row "../Big.jpg" falls back although Big.jpg is in the folder, so a name with a path in it
  // is not cut down to its last part.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.photo);
    p.catalog->ParkPhotoFile = k.photo;
    p.settings->record.Set(setting::DefaultParkPhoto, std::string(k.defaultPhoto));
    const PictureSource s = GameParkPicture(p);
    if (*k.shown == 0) {
      EXPECT_EQ(s.kind, PictureSource::Kind::None);
    } else {
      EXPECT_EQ(s.kind, PictureSource::Kind::File);
      EXPECT_EQ(s.file, (folder / k.shown).string());
    }
  }
}

TEST_F(StepsFixture, TheScreenSizeSwitchReadsTheSettingsBackAndTakesTheBasesAfresh) {
  p.settings->record.Set(setting::PlayCallBoxLayout, std::uint8_t{0});
  // A marker no fresh state would hold: reading 0 after the switch shows that the saved base
  // places were dropped.
  p.game->screenField.SavedBaseScreenLeft[1] = 4321;
  const GameMenuResult r = Run("QuickScreenSizeMenu");
  EXPECT_EQ(r.reply, R::Done);
  EXPECT_TRUE(r.hideReplay);
  EXPECT_TRUE(r.silenceScreenPlayers);
  EXPECT_EQ(p.game->screenField.SavedBaseScreenLeft[1], 0);
  // What is in memory is what the file holds.
  p.settings->record.Set(setting::ShowPitchCount, static_cast<std::uint8_t>(1 - p.settings->record.Get(setting::ShowPitchCount)));
  // This value is in memory and not yet in the file. It outlives a switch that reads the settings
  // back, which works only if the record is saved before it is read; the other order would lose
  // it.
  const int unsaved = p.settings->record.Get(setting::ShowPitchCount);
  Run("QuickScreenSizeMenu");
  EXPECT_EQ(p.settings->record.Get(setting::PlayCallBoxLayout), 0);
  EXPECT_EQ(p.settings->record.Get(setting::ShowPitchCount), unsaved) << "the switch saves the whole record first";
}

TEST_F(StepsFixture, TheGamePreferencesReadTheSettingsAgainAndAZoomGoesToTheComputer) {
  GameState& g = *p.game;
  p.session.GameUnderway = "N";
  g.PlayContinuation = "Y";
  const int volume = p.settings->record.Get(setting::AmbientCrowdVolume);
  // An option changed in memory but never saved is read back from the file.
  const int saved = p.settings->record.Get(setting::ShowPitchCount);
  p.settings->record.Set(setting::ShowPitchCount, static_cast<std::uint8_t>(1 - saved));
  // Unlike the screen size switch, this step rereads without saving first, so the unsaved change
  // is gone afterwards. The visit keeps the crowd volume from before, for the comparison on
  // return.
  const GamePreferencesVisit visit = BeforeGamePreferences(p);
  EXPECT_EQ(visit.crowdVolume, volume);
  EXPECT_EQ(p.session.GameUnderway, "Y");
  EXPECT_EQ(std::string(g.PlayContinuation), "N");
  EXPECT_EQ(p.settings->record.Get(setting::ShowPitchCount), saved);

  // Zoom 9 hands both sides to "C" and sets the quick mode to 0, while zoom 0 leaves them alone.
  // The result is true when the volume differs from the one in the visit, as with a change of 5.
  struct Case {
    int zoom;
    int volumeChange;
    const char* kinds;
    int quick;
    bool crowd;
  } cases[] = {{0, 0, "HH", 2, false}, {9, 0, "CC", 0, false}, {0, 5, "HH", 2, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.zoom);
    g.ZoomMode = k.zoom;
    // AfterGamePreferences may have changed the managers and the quick mode in the row before, so
    // they are put back each time.
    g.SideManagerKind[1] = "H";
    g.SideManagerKind[2] = "H";
    g.QuickPlayMode = 2;
    p.settings->record.Set(setting::AmbientCrowdVolume, static_cast<std::int16_t>(volume + k.volumeChange));
    EXPECT_EQ(AfterGamePreferences(p, visit), k.crowd);
    EXPECT_EQ(std::string(g.SideManagerKind[1]) + std::string(g.SideManagerKind[2]), k.kinds);
    EXPECT_EQ(g.QuickPlayMode, k.quick);
  }
}

TEST_F(StepsFixture, TheStandingsEmptyTheReportFileAndWriteTheLeagueStandingsIntoIt) {
  // The old report is 300 bytes of one letter, so text left over at the end would show up both in
  // the lines and in the file size.
  WriteWholeFile(p.LeagueFile(kReportFileName), Bytes(300, 'z'));
  p.session.GameInProgress = "N";
  const GameMenuResult r = Run("StandingsGame");
  EXPECT_EQ(r.reply, R::Open);
  EXPECT_EQ(r.open, "standings");
  // Set to "Y" because a league report could easily alter this flag, and the game being shown must
  // still count as in progress afterwards.
  p.session.GameInProgress = "Y";
  const std::vector<std::string> lines = GameStandingsLines(p);
  // The standings change no flag of the game they are shown in.
  EXPECT_EQ(p.session.GameInProgress, "Y");
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0].find("Replay Standings"), std::string::npos) << lines[0];
  // Nothing of the last report is left: the file holds the standings' lines only.
  for (const std::string& line : lines) EXPECT_EQ(line.find("zzz"), std::string::npos);
  const Bytes file = ReadWholeFile(p.LeagueFile(kReportFileName));
  std::size_t length = 0;
  // Two bytes are added for each line's end: lines of 10 and 0 characters make 12 + 2 = 14 bytes.
  // An exact match leaves no room for remains of the old report.
  for (const std::string& line : lines) length += line.size() + 2;
  EXPECT_EQ(file.size(), length);
}

}  // namespace
}  // namespace bb
