/*
 * Exercises the game setup dialog and the preference, weather, park photo, logo and single-game
 * code around it, with no window on screen. A test puts the shared program state in place, queues
 * the answers to the questions it expects, calls one handler, and then checks the returned result,
 * the settings record, the session and the game state. Callbacks in GameSetupPorts stand in for
 * the dialog's surroundings, and a recording peer catches what would go to the other player. The
 * order matters throughout: an expected prompt is queued before the call that asks it, and
 * settings are loaded again where the file itself is to be checked.
 */
#include "game/control/game_setup_confirm.h"

#include <filesystem>
#include <set>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/control/game_aids.h"
#include "game/control/game_flow.h"
#include "game/control/preference_handlers.h"
#include "game/control/single_game.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "game/control/link_display.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/numbers/random_source.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/catalog/ballparks.h"
#include "store/league/league_rules.h"
#include "records/park/ballpark_record.h"
#include "records/team_record.h"
#include "store/settings/settings.h"
#include "support/fixture_league.h"
#include "support/recording_peer.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// The program t is declared before p and g because members are initialised in declaration order
// and both references point into it. TearDown removes the peer port while the program still
// exists: the recording peers hold lambdas that refer to vectors of the test body, which has
// already returned by then.
struct SetupTest : ::testing::Test {
  SetupTest() : p(t.p()), g(*p.game) { test::LoadFixtureTeams(p); }
  void TearDown() override { p.SetPeerPort(nullptr); }
  // Both session flags are put back to "N" after the start, so the next ConfirmGameSetup meets a
  // game whose setup is not yet confirmed and whose play has not begun. Tests that leave this call
  // out run with no game at all.
  void NewGame(const char* kind) {
    StartHeadlessGame(p, HeadlessGameSetup{6, 15, kind, "N", 0});
    p.session.GameUnderway = "N";
    p.session.GameSetupConfirmed = "N";
  }
  test::TestProgram t;
  Program& p;
  GameState& g;
};

TEST_F(SetupTest, OutsideAGameThePreferencesAreStoredAndNoRosterIsTouched) {
  LoadSetupFile(p);  // as the program starts
  GameSetupChoices c;
  c.screenName = "  Slugger  ";
  c.gameEra = 7;
  c.computer[2] = true;
  c.boxPrint = {true, false, true, false};
  c.bothOffences = true;
  int saves = 0;
  GameSetupPorts ports;
  // Counting in the port shows that one confirmation asks for exactly one save.
  ports.saveSettings = [&] { ++saves; };
  GameSetupResult r = ConfirmGameSetup(p, c, ports);
  EXPECT_EQ(r.outcome, SetupOutcome::Hidden);
  EXPECT_FALSE(r.rosterMovesRun);
  EXPECT_EQ(saves, 1);
  // Sides are numbered from 1, so computer[2] set to true becomes "C" for side 2 and element 0 of
  // such arrays stands for no side.
  EXPECT_EQ(g.SideManagerKind[2], "C");
  EXPECT_EQ(p.settings->record.Get(setting::BoxPrintPlayByPlay), 1);
  EXPECT_EQ(p.settings->record.Get(setting::ComputerManagesOffenses), 1);
  // The rules were read afresh and the era written over them.
  EXPECT_EQ(p.rules->LeagueRules.GameEra, 7);
  // The chosen era 7 belongs to the league rules alone; the park's era is a separate value and
  // stays 0.
  EXPECT_EQ(p.catalog->ParkEra, 0);
}

TEST_F(SetupTest, TheBoxPrintoutsAndThePitchingChangeStopLeaveTheirNeighboursAlone) {
  // The edition stamps of three one-time notices (roster display, player card,
  // encyclopedia) and the last roster-grid column of its fourth table lie near the
  // game's own bytes; storing every printout and the zoom's pitching-change stop must
  // not touch them.
  LoadSetupFile(p);
  SettingsRecord& r = p.settings->record;
  // Three 16-bit values fill bytes 28085 to 28090, two bytes apart, and the single byte at 28133
  // is a fourth guard. They are saved first, so the later load can only return them if no write in
  // between went over them.
  const std::int16_t stamps[] = {2024, 2025, 2026};
  for (std::size_t k = 0; k < 3; ++k) r.SetI16(28085 + 2 * k, stamps[k]);
  r.SetU8(28133, 17);
  SaveSetupFile(p);
  GameSetupChoices c;
  c.boxPrint = {true, true, true, true};
  ConfirmGameSetup(p, c, GameSetupPorts{});
  // A toggle only ends up on if it began off, so the ASSERT stops the test here rather than
  // letting the later checks run on an option that was switched off.
  ToggleZoomOption(p, 7);
  ASSERT_TRUE(ZoomOptionOn(p, 7));
  // Loading again replaces the record in memory, so the checks below see what the file holds and
  // not what was last set.
  LoadSetupFile(p);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(r.I16(28085 + 2 * k), stamps[k]) << k;
  EXPECT_EQ(r.U8(28133), 17);
  // And each of them is kept.
  for (U8Field f : {setting::BoxPrintMain, setting::BoxPrintScoresheet, setting::BoxPrintPlayByPlay,
                    setting::BoxPrintRecap, setting::ZoomPausePitchingChange})
    EXPECT_EQ(r.Get(f), 1) << f.at;
}

TEST_F(SetupTest, TwoComputersAreConfirmedFirstAndTheirRostersAdjustedOnlyAfterYes) {
  NewGame("L");
  GameSetupChoices c;
  c.computer = {false, true, true};
  // The question is asked while ConfirmGameSetup runs, so its answer has to be waiting beforehand.
  // No must leave everything as it was: no roster moves and the setup still unconfirmed, which is
  // why the second attempt below still counts as the first confirmation.
  t.prompts().ExpectMessage("You have selected 'computer' managers for both teams. Continue?", PromptAnswer::No);
  GameSetupResult r = ConfirmGameSetup(p, c, {});
  EXPECT_EQ(r.outcome, SetupOutcome::Declined);
  EXPECT_FALSE(r.rosterMovesRun);
  EXPECT_EQ(p.session.GameSetupConfirmed, "N");
  // Yes: the rosters once, and a watched game starts paused.
  p.settings->record.Set(setting::ComputerGameSpeed, std::uint8_t{1});
  t.prompts().ExpectMessage("Continue?", PromptAnswer::Yes);
  r = ConfirmGameSetup(p, c, {});
  EXPECT_EQ(r.outcome, SetupOutcome::Hidden);
  EXPECT_TRUE(r.rosterMovesRun);
  EXPECT_TRUE(r.startPaused);
  EXPECT_EQ(g.SpectatorPaused, "Y");
  EXPECT_EQ(r.pregameFrame, 0);
  // A later confirmation (the preferences opened again) makes no roster moves.
  p.settings->record.Set(setting::ComputerGameSpeed, std::uint8_t{0});
  // The question comes back on every confirmation with two computers in this kind of game, even
  // though the roster moves are made once only. Running them again would rearrange rosters already
  // adjusted.
  t.prompts().ExpectMessage("Continue?", PromptAnswer::Yes);
  r = ConfirmGameSetup(p, c, {});
  EXPECT_FALSE(r.rosterMovesRun);
  EXPECT_FALSE(r.startPaused);  // instant speed is not watched
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(SetupTest, AnExhibitionOfTwoComputersIsNotQuestioned) {
  // Only the game kind differs from the test above: "L" asks about two computer managers, "E" does
  // not. No answer is queued here, and the empty failure list at the end confirms that none was
  // needed.
  NewGame("E");
  GameSetupChoices c;
  c.computer = {false, true, true};
  c.screenName = "  Slugger  ";
  c.analysisDisplay = 1;
  EXPECT_EQ(ConfirmGameSetup(p, c, {}).outcome, SetupOutcome::Hidden);
  EXPECT_EQ(Trim(p.settings->record.Get(setting::InternetScreenName)), "Slugger");
  EXPECT_EQ(p.settings->record.Get(setting::MatchupAnalysisDisplay), 1);
  // The manager kind is also kept in the driver's saved copy for the zoom, so both places have to
  // agree after a confirmation.
  EXPECT_EQ(g.driver.ZoomSavedManagerKinds[2], "C");
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(SetupTest, TheInternetHostSendsTheGameInItsOrder) {
  NewGame("E");
  p.session.InternetHostFlag = "Y";
  // One log of what goes out, of the main window's label and menu as each change is
  // drawn, and of the pointer.
  std::vector<std::string> log;
  // The peer, the label and the pointer all append to the same vector, so the final comparison
  // checks their order relative to one another and not just within each source.
  p.SetPeerPort(std::make_unique<test::RecordingPeer>([&](const std::string& m) { log.push_back(m); }));
  LinkDisplay link;
  link.redraw = [&](const LinkDisplay& d) {
    log.push_back(std::string(d.labelShown ? "LABEL SHOWN [" : "LABEL HIDDEN [") + d.label + "]" +
                  (d.connectedMenu ? " MENU CONNECTED" : ""));
  };
  GameSetupPorts ports;
  ports.mainWindowLink = &link;
  ports.busyPointer = [&](bool on) { log.push_back(on ? "HOURGLASS" : "ARROW"); };
  GameSetupChoices c;
  // The side not chosen: a beep, nothing sent, the main window untouched, the window stays.
  ports.chooseRemoteSide = [] { return 0; };
  EXPECT_EQ(ConfirmGameSetup(p, c, ports).outcome, SetupOutcome::NoRemoteSide);
  EXPECT_EQ(t.prompts().Beeps(), 1);
  EXPECT_TRUE(log.empty());
  // The link lost while the dialog was up: the same, and no sides are kept.
  ports.chooseRemoteSide = [&] {
    ChooseOpponentSide(p, 1);
    p.session.InternetHostFlag = "N";
    return 1;
  };
  EXPECT_EQ(ConfirmGameSetup(p, c, ports).outcome, SetupOutcome::NoRemoteSide);
  EXPECT_EQ(t.prompts().Beeps(), 2);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(g.NetRemoteSide, 0);
  EXPECT_EQ(g.NetLocalSide, 0);
  p.session.InternetHostFlag = "Y";
  // A resumed game starts from the saved sides.
  g.GameRestoreInProgress = "Y";
  // The saved header gives batting side 2 and fielding side 1, and the confirmation has to copy
  // them to the live game.
  g.BoxSet.BoxHeaderRecord.SavedBattingSide = 2;
  g.BoxSet.BoxHeaderRecord.SavedFieldingSide = 1;
  ports.chooseRemoteSide = [] { return 2; };
  EXPECT_EQ(ConfirmGameSetup(p, c, ports).outcome, SetupOutcome::Hidden);
  EXPECT_EQ(g.BattingSide, 2);
  EXPECT_EQ(g.FieldingSide, 1);
  EXPECT_EQ(g.CallingTeamSide, 2);
  const std::string sending = "[ Sending game data, please wait.. ]";
  // The label changes before the rules go out, and the hourglass covers just the long run of
  // player messages: 2 slots of 100 players, 200 in all. The connected menu is drawn last, after
  // the peer has been told of it.
  std::vector<std::string> expected = {"LABEL HIDDEN " + sending, "RULES", "GAMEDATA", "TEAMGAMEDATA", "HOURGLASS"};
  for (int slot = 1; slot <= 2; ++slot)
    for (int index = 1; index <= 100; ++index)
      expected.push_back("PLAYERGAMEDATA " + std::to_string(slot) + " " + std::to_string(index));
  for (const std::string& m : {std::string("ARROW"), std::string("PLAYERPLAYOFFDATA"), std::string("MANAGER 1"),
                               std::string("MANAGER 2"), std::string("PRE-GAME-PBPLINES"), std::string("ABTEXT 1"),
                               std::string("ABTEXT 2"), std::string("TIRED"), "LABEL SHOWN " + sending,
                               std::string("UPDATE"), std::string("LABEL SHOWN [ * Internet Host * ]"),
                               std::string("MAIN MENU CONNECTED"),
                               std::string("LABEL SHOWN [ * Internet Host * ] MENU CONNECTED")}) {
    expected.push_back(m);
  }
  EXPECT_EQ(log, expected);
  // Under way, a confirmation only sends the rules again and leaves the main window be.
  log.clear();
  // Once play is under way the game data must not be sent again, since the opponent already holds
  // it; of the whole sequence only the rules remain.
  p.session.GameUnderway = "Y";
  ConfirmGameSetup(p, c, ports);
  EXPECT_EQ(log, std::vector<std::string>{"RULES"});
  // With no main window the game goes out all the same and the menu switch is made.
  log.clear();
  p.session.GameUnderway = "N";
  // No link, pointer or save callback is set here, so the confirmation has to manage with each of
  // them empty.
  GameSetupPorts bare;
  bare.chooseRemoteSide = [] { return 1; };
  ConfirmGameSetup(p, c, bare);
  // The peer's share alone: 3 messages before the players, 200 for the players and 9 after them
  // make 212. The full log above has 6 more, four label drawings and two pointer changes, which
  // disappear with their callbacks.
  ASSERT_EQ(log.size(), 212u);
  EXPECT_EQ(log.front(), "RULES");
  EXPECT_EQ(log[log.size() - 2], "UPDATE");
  EXPECT_EQ(log.back(), "MAIN MENU CONNECTED");
}

// The host picks the side its opponent manages; each showing forgets the last choice.
TEST_F(SetupTest, TheOpponentsSideIsChosenAfreshAtEachShowing) {
  NewGame("E");
  p.session.InternetHostFlag = "Y";
  const auto& teams = p.directory->TeamTable;
  // The button's number is the opponent's side, and the host gets the other one: button 1 gives
  // remote 1 and local 2, button 2 the reverse.
  for (const auto& [button, remote, local] : {std::tuple{1, 1, 2}, std::tuple{2, 2, 1}}) {
    const auto captions = BeginOpponentSideChoice(p);
    for (int slot = 1; slot <= 2; ++slot) {
      const int team = p.working->SlotTeamNumber[static_cast<std::size_t>(slot)];
      EXPECT_EQ(captions[static_cast<std::size_t>(slot)],
                TrimRight("Opponent coach " + teams[static_cast<std::size_t>(team)].TeamCity));
    }
    // Both values are set wrong on purpose, so the checks below can tell that ChooseOpponentSide
    // resets them. The calling side becomes 2 whichever button is pressed.
    p.session.GameUnderway = "Y";
    g.CallingTeamSide = 0;
    ChooseOpponentSide(p, button);
    EXPECT_EQ(g.NetRemoteSide, remote) << button;
    EXPECT_EQ(g.NetLocalSide, local) << button;
    EXPECT_EQ(g.InternetLocalSide, local) << button;
    EXPECT_EQ(p.session.GameUnderway, "N");
    EXPECT_EQ(g.CallingTeamSide, 2);
  }
  // Cancelled after an earlier game's choice: no side, and the confirm sends nothing.
  BeginOpponentSideChoice(p);
  EXPECT_EQ(g.NetRemoteSide, 0);
  EXPECT_EQ(g.NetLocalSide, 0);
  std::vector<std::string> sent;
  p.SetPeerPort(std::make_unique<test::RecordingPeer>([&](const std::string& m) { sent.push_back(m); }));
  GameSetupPorts ports;
  // The port merely reports the stored side, as after a dialog closed without a click, so the
  // cleared 0 is what reaches the confirmation.
  ports.chooseRemoteSide = [&] { return g.NetRemoteSide; };
  EXPECT_EQ(ConfirmGameSetup(p, GameSetupChoices{}, ports).outcome, SetupOutcome::NoRemoteSide);
  EXPECT_TRUE(sent.empty());
}

TEST_F(SetupTest, TheParkPhotoFallsBackToTheDefaultAndThenToTheLastResort) {
  const fs::path folder = t.root() / "parks";
  fs::create_directories(folder);
  p.settings->BallparkPictureFolder = folder;
  CatalogState& c = *p.catalog;
  c.BallparkTable.resize(3);
  c.ParkNumber = 2;
  c.ParkEra = 0;
  // A park's photo entry is era x 3 + kind, here 0 x 3 + 1 = 1, which is why the name goes into
  // ParkPhotoFiles[1].
  c.ParkPhotoKind = 1;
  c.BallparkTable[2].ParkPhotoFiles[1] = "Night.jpg";
  p.settings->record.Set(setting::DefaultParkPhoto, std::string("Default.jpg"));
  // A file of 60 bytes counts as a picture, while the 5 bytes written over it below do not. The
  // unnamed stream closes at the end of the statement, so the contents are on disk before the next
  // call looks.
  std::ofstream(folder / "Night.jpg") << std::string(60, 'n');
  EXPECT_EQ(ChooseParkPhotoFile(p, "Camden.JPG"), "Night.jpg");
  std::ofstream(folder / "Night.jpg", std::ios::trunc) << "short";
  // The default is named in the settings but its file does not exist yet, so the choice passes
  // over it too. The last resort comes back as given, although no such file is in the folder.
  EXPECT_EQ(ChooseParkPhotoFile(p, "Camden.JPG"), "Camden.JPG");
  c.BallparkTable[2].ParkPhotoFiles[1] = "";
  std::ofstream(folder / "Default.jpg") << std::string(60, 'd');
  EXPECT_EQ(ChooseParkPhotoFile(p, "Camden.JPG"), "Default.jpg");
  // A name with a folder part goes straight to the last resort, even though Default.jpg is usable
  // by now.
  c.BallparkTable[2].ParkPhotoFiles[1] = "../outside.jpg";
  EXPECT_EQ(ChooseParkPhotoFile(p, "Camden.JPG"), "Camden.JPG");
}

// The park tab's photos: the files offered, a photo replaced for this game or for
// good, and the default photo assigned.
TEST_F(SetupTest, AReplacedParkPhotoReachesTheCatalogueFileOnlyWhenMadePermanent) {
  const fs::path folder = t.root() / "parks";
  // The folder named sub.jpg is there to show that directories are left out of the list, whatever
  // their name ends in.
  fs::create_directories(folder / "sub.jpg");
  p.settings->BallparkPictureFolder = folder;
  for (const char* name : {"b.jpg", "A.JPG", "c.jpeg", "d.bmp", "e.jpg.old"}) std::ofstream(folder / name) << "x";
  // The test for a picture is ".jpg" anywhere in the name and in either case: e.jpg.old is
  // offered, while c.jpeg is not because it never contains that text.
  EXPECT_EQ(ParkPictureFileNames(p), (std::vector<std::string>{"A.JPG", "b.jpg", "e.jpg.old"}));
  LoadBallparksWith(p, "Default.jpg");
  CatalogState& c = *p.catalog;
  c.ParkNumber = 201;
  c.ParkEra = 1;
  c.BallparkTable[201].ParkName = "Riverside Yard";
  EXPECT_EQ(NewParkImagesCaption(p), "Choose New Images For Riverside Yard");
  t.prompts().ExpectMessage("Would you like this change to be permanent?", PromptAnswer::Yes);
  EXPECT_EQ(ReplaceParkPhoto(p, 2, "b.jpg"), folder / "b.jpg");
  t.prompts().ExpectMessage("Would you like this change to be permanent?", PromptAnswer::No);
  EXPECT_EQ(ReplaceParkPhoto(p, 0, "A.JPG"), folder / "A.JPG");
  // The era's entries: 1 x 3 + kind.
  EXPECT_EQ(Trim(c.BallparkTable[201].ParkPhotoFiles[5]), "b.jpg");
  EXPECT_EQ(Trim(c.BallparkTable[201].ParkPhotoFiles[3]), "A.JPG");
  // A name with a folder part is refused without a question.
  EXPECT_TRUE(ReplaceParkPhoto(p, 1, "../x.jpg").empty());
  EXPECT_TRUE(t.prompts().Failures().empty());
  // Read back, the catalogue holds the permanent change only.
  LoadBallparksWith(p, "Default.jpg");
  EXPECT_EQ(Trim(c.BallparkTable[201].ParkPhotoFiles[5]), "b.jpg");
  EXPECT_NE(Trim(c.BallparkTable[201].ParkPhotoFiles[3]), "A.JPG");
  // The default photo: refused without a selection, else stored.
  t.prompts().ExpectMessage("Please select an image to assign!");
  EXPECT_FALSE(AssignDefaultParkPhoto(p, " "));
  EXPECT_TRUE(AssignDefaultParkPhoto(p, "b.jpg"));
  EXPECT_EQ(Trim(p.settings->record.Get(setting::DefaultParkPhoto)), "b.jpg");
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// "Default Screen Locations" by the game window's width and the two boxes' widths,
// kept in the settings file without touching the bytes around them.
TEST_F(SetupTest, TheDefaultScreenLocationsFollowTheGameWindowsWidth) {
  // The settings as the program has them from its start: every group settled.
  LoadSetupFile(p);
  // The first row gives a scoreboard left of (18000 - 6000) / 2 = 6000 and a bullpen left of 18000
  // - 3000 - 10 = 14990. The second has neither box on the screen, so both widths count as 0 and
  // the results are 7200 and 14390.
  for (const auto& [window, board, bullpen] : {std::tuple{18000, 6000, 3000}, std::tuple{14400, 0, 0}}) {
    GameScreenModel screen;
    screen.SetCanvas(window, 10800);
    if (board > 0) screen.Item("ScorePicture", 0, ItemKind::Shape).rect.width = board;
    if (bullpen > 0) screen.Item("BullpenPicture", 0, ItemKind::Shape).rect.width = bullpen;
    SettingsRecord& r = p.settings->record;
    // Set as a guard: it must still be 1 once the locations have been stored and the file read
    // back.
    r.Set(setting::BoxPrintRecap, std::uint8_t{1});
    DefaultScreenLocations(p, screen);
    LoadSetupFile(p);  // read back from the file
    EXPECT_EQ(r.Get(setting::ScoreboardDefaultLeft), (window - board) / 2) << window;
    EXPECT_EQ(r.Get(setting::ScoreboardDefaultTop), 5);
    EXPECT_EQ(r.Get(setting::BullpenBoxDefaultLeft), window - bullpen - 10) << window;
    EXPECT_EQ(r.Get(setting::BullpenBoxDefaultTop), 5);
    EXPECT_EQ(r.Get(setting::BoxPrintRecap), 1);
  }
}

TEST_F(SetupTest, PreferenceHandlers) {
  PitchModeAlways(p);
  EXPECT_EQ(p.settings->record.Get(setting::PitchByPitchBasesEmpty), 1);
  EXPECT_EQ(p.settings->record.Get(setting::PitchByPitchRunnersOn), 1);
  EXPECT_EQ(p.settings->record.Get(setting::PitchByPitchScoreWithin), 0);
  PitchModeNever(p);
  EXPECT_EQ(p.settings->record.Get(setting::PitchByPitchRunnersOn), 0);
  // The four-category warning: four reached by "Batting OPS" shows it, by "2B, 3B And HR Stats" not.
  EXPECT_TRUE(BattingLineWarningShown(4, false));
  EXPECT_FALSE(BattingLineWarningShown(4, true));
  EXPECT_TRUE(BattingLineWarningShown(5, true));
  EXPECT_FALSE(BattingLineWarningShown(3, false));
  EXPECT_TRUE(ScreenNameFlagged(" myName "));
  EXPECT_FALSE(ScreenNameFlagged("Slugger"));
  // Each call takes the boxes the last one returned. Offences comes back ticked and defences
  // clear, since the two exclude each other; clicking with true then clears and disables offences,
  // and clicking with false enables the boxes again.
  ManagerBoxes boxes = BothBoxChecked(p, true, {false, true, true, true});
  EXPECT_TRUE(boxes.offencesChecked);
  EXPECT_FALSE(boxes.defencesChecked);
  boxes = ManagerOptionClicked(p, true, boxes);
  EXPECT_FALSE(boxes.offencesChecked);
  EXPECT_FALSE(boxes.offencesEnabled);
  boxes = ManagerOptionClicked(p, false, boxes);
  EXPECT_TRUE(boxes.defencesEnabled);
}

TEST_F(SetupTest, ThreateningDrawsANewRainChanceBeforeTheFirstPitch) {
  NewGame("E");
  std::vector<int> chances;
  // The chance is a multiple of 5 from 5 to 95, which leaves 19 possible values. Forty draws make
  // more than three different ones a modest demand, yet a chance drawn once and kept would fail
  // it.
  for (int k = 0; k < 40; ++k) {
    WeatherListClicked(p, WeatherList::Precipitation, 1, "Threatening ");
    EXPECT_EQ(g.Weather.Precipitation, "Threatening");
    EXPECT_GE(g.Weather.RainChance, 5);
    EXPECT_LE(g.Weather.RainChance, 95);
    EXPECT_EQ(g.Weather.RainChance % 5, 0);
    chances.push_back(g.Weather.RainChance);
  }
  EXPECT_GT(std::set<int>(chances.begin(), chances.end()).size(), 3u);
  // Under way, the same click must not draw again, as that would change the odds in the middle of
  // a game. Temperature and wind can still be changed.
  p.session.GameUnderway = "Y";
  const int kept = g.Weather.RainChance;
  WeatherListClicked(p, WeatherList::Precipitation, 1, "Threatening");
  EXPECT_EQ(g.Weather.RainChance, kept);
  WeatherListClicked(p, WeatherList::Temperature, 72, "72 degrees");
  WeatherListClicked(p, WeatherList::Wind, 3, " Out to CF ");
  EXPECT_EQ(g.Weather.Temperature, 72);
  EXPECT_EQ(g.Weather.WindDirection, "Out to CF");
}

TEST_F(SetupTest, ATeamLogoNeedsAProperPictureName) {
  const fs::path folder = t.root() / "logos";
  fs::create_directories(folder);
  p.settings->TeamLogoFolder = folder;
  TeamRecord& team = p.directory->TeamTable[static_cast<std::size_t>(p.working->SlotTeamNumber[1])];
  struct Case {
    const char* name;
    // The name alone decides: A.JPG is one character too short, Ab.jpg is just long enough, a .txt
    // is no picture and a folder part is refused. The files without a folder part do exist, so
    // their refusal cannot come from a missing file.
    bool shown;
  } cases[] = {{"A.JPG", false}, {"Ab.jpg", true}, {"Team.gif", true}, {"Team.txt", false}, {"x/Te.jpg", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name).find('/') == std::string::npos) std::ofstream(folder / c.name) << std::string(60, 'l');
    team.TeamLogoFile = c.name;
    EXPECT_EQ(!TeamLogoPicture(p, 1).empty(), c.shown);
  }
}

TEST_F(SetupTest, DefaultAllResetsEveryPreferenceToAFirstStart) {
  LoadSetupFile(p);
  // A second program that has only loaded its settings supplies the expected values, so the test
  // need not repeat the defaults and follows them if they change.
  test::TestProgram fresh;
  LoadSetupFile(fresh.p());
  p.settings->record.Set(setting::PlayerLabelFontBold, std::uint8_t{1});
  p.settings->record.Set(setting::SoundVideoCompatibilityMode, std::uint8_t{1});
  p.settings->record.Set(setting::NarratePinchHitters, std::uint8_t{1});
  p.settings->record.Set(setting::ShowPitchCount, std::uint8_t{0});
  // The altered values go to the file first. A reset that merely read the file again would bring
  // them back and fail the comparison below.
  SaveSetupFile(p);
  t.prompts().ExpectMessage("Reset All Game Preferences To Original Settings?", PromptAnswer::No);
  EXPECT_FALSE(DefaultAllGamePreferences(p));
  EXPECT_EQ(p.settings->record.Get(setting::PlayerLabelFontBold), 1);
  t.prompts().ExpectMessage("Reset All Game Preferences To Original Settings?", PromptAnswer::Yes);
  EXPECT_TRUE(DefaultAllGamePreferences(p));
  const SettingsRecord& a = p.settings->record;
  const SettingsRecord& b = fresh.p().settings->record;
  EXPECT_EQ(a.Get(setting::PlayerLabelFontBold), b.Get(setting::PlayerLabelFontBold));
  EXPECT_EQ(a.Get(setting::SoundVideoCompatibilityMode), b.Get(setting::SoundVideoCompatibilityMode));
  EXPECT_EQ(a.Get(setting::NarratePinchHitters), b.Get(setting::NarratePinchHitters));
  EXPECT_EQ(a.Get(setting::ShowPitchCount), b.Get(setting::ShowPitchCount));
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(SetupTest, TheWeatherReportsWindDriftsByFiveAtMostAndOnlyAtAFreshCount) {
  NewGame("E");
  g.GameDayNight = "N";
  g.Weather.Temperature = 68;
  g.Weather.WindDirection = "Out to LF";
  // The report draws from its own source with a fixed seed, which makes every run alike and leaves
  // the game's sequence to p.rng alone.
  RandomSource screen(99);
  const std::uint64_t gameDraws = p.rng.DrawCount();
  struct Case {
    int speed;
    // The shown speed is the true one, 5 less or 5 more, so a true speed of 0 may show as -5. More
    // than one value must turn up in 200 reports, or there would be no drift.
    std::set<int> allowed;
  } cases[] = {{10, {5, 10, 15}}, {20, {15, 20, 25}}, {0, {-5, 0, 5}}};
  for (const Case& c : cases) {
    g.Weather.WindSpeed = c.speed;
    std::set<int> seen;
    for (int k = 0; k < 200; ++k) {
      WeatherReport r = BuildWeatherReport(p, screen);
      EXPECT_TRUE(c.allowed.count(r.shownWindSpeed)) << r.shownWindSpeed;
      seen.insert(r.shownWindSpeed);
    }
    EXPECT_GT(seen.size(), 1u) << c.speed;
  }
  WeatherReport r = BuildWeatherReport(p, screen);
  EXPECT_EQ(r.dayNight, "Night Game");
  EXPECT_EQ(r.dayNightBack, 0x800000);
  // The degree sign is the single byte B0, not the two bytes UTF-8 would use.
  EXPECT_EQ(r.temperature, "Temp: 68\xB0");
  g.Weather.WindSpeed = 0;
  // One ball means the count is no longer fresh, so the drift stops. The speed of 0 then reads as
  // calm in all 20 reports, where a drifting one would sometimes show 5.
  g.Balls = 1;
  for (int k = 0; k < 20; ++k) EXPECT_EQ(BuildWeatherReport(p, screen).wind, "Wind: Calm");
  g.Weather.WindSpeed = 5;
  EXPECT_EQ(BuildWeatherReport(p, screen).wind, "Wind: 5, Out to LF");
  g.Weather.Precipitation = "Threatening";
  g.Weather.RainChance = 35;
  EXPECT_EQ(BuildWeatherReport(p, screen).precipitation, "35% Chance Of Rain");
  // Looking at the weather draws nothing from the game.
  EXPECT_EQ(p.rng.DrawCount(), gameDraws);
}

TEST(ForcedResults, TheTextIsTakenInCapitalsAndOnlyAsAResultCode) {
  bool refused = false;
  EXPECT_EQ(ForcedResultCode(" hr ", &refused), "HR");
  EXPECT_FALSE(refused);
  // Blank text and a refused code both return an empty string, so the flag is the only way to tell
  // them apart.
  EXPECT_EQ(ForcedResultCode("   ", &refused), "");
  EXPECT_FALSE(refused);
  EXPECT_EQ(ForcedResultCode("homer", &refused), "");
  EXPECT_TRUE(refused);
  EXPECT_EQ(ForcedResultCode("3 outs", &refused), "");
  EXPECT_TRUE(refused);
}

// The forced-details entries as the panel arms them.
TEST_F(SetupTest, TheForcedDetailsArmTheirEntriesAndRefuseAKeyThatIsNoResult) {
  NewGame("E");
  struct Case {
    ForcedDetails d;
    bool armed;
    std::string code;
    int fielder, location;
    bool keep;
  };
  const Case cases[] = {
      {{"hr", "9", "", "L", false, false}, true, "HR", 9, 0, true},
      {{"", "x", "12", "", true, true}, true, "", 0, 12, false},  // a fielder that is no number counts as none
      {{"homer", "9", "9", "", false, false}, false, "", 0, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArmForcedDetails(p, c.d), c.armed) << c.d.key;
    EXPECT_EQ(g.ForcedResult.Armed, c.armed) << c.d.key;
    if (!c.armed) continue;
    EXPECT_EQ(g.ForcedResult.ResultCode, c.code);
    EXPECT_EQ(g.ForcedResult.Fielder, c.fielder);
    EXPECT_EQ(g.ForcedResult.Location, c.location);
    EXPECT_EQ(g.ForcedResult.KeepAfterUse, c.keep);
    EXPECT_EQ(g.ForcedResult.ThrowError, c.d.throwError);
  }
  // The last row left nothing armed, so the first is armed again; otherwise closing the panel
  // would have nothing to undo.
  ArmForcedDetails(p, cases[0].d);
  ForcedDetailsClosed(p);
  EXPECT_FALSE(g.ForcedResult.Armed);
}

TEST_F(SetupTest, ForcedResultsAreOfferedOnlyToTheAuthorInGamesThatDoNotPost) {
  p.session.GameKind = "E";
  EXPECT_FALSE(ForcedResultsOffered(p));
  p.session.AuthorToolsEnabled = true;
  EXPECT_TRUE(ForcedResultsOffered(p));
  p.session.GameKind = "L";
  EXPECT_FALSE(ForcedResultsOffered(p));
}

TEST_F(SetupTest, TheSingleGameChecksItsDateTeamsAndPark) {
  CatalogState& cat = *p.catalog;
  cat.BallparkTable.resize(4);
  cat.BallparkTable[3].ParkName = "Third Park";
  // Element 0 is unused and the list shown to the player counts from 0, so list index 0 reads sort
  // entry 1, which is park 3.
  cat.BallparkSortIndex = {0, 3, 1};
  const fs::path league = p.folders.ActiveLeagueFolder;
  struct Case {
    const char* kind;
    int visitors, home, month, day;
    // An empty message means that the game starts. A month or team of 0 stands for nothing chosen,
    // and a team may play itself in an "E" game but not in an "L" game.
    const char* message;
  } cases[] = {
      {"E", 1, 2, 0, 5, "You must select a month, day, and year for this game!"},
      {"E", 0, 2, 6, 5, "You must select two teams for a game!"},
      {"L", 1, 1, 6, 5, "Visiting and Home teams must be different!"},
      {"E", 1, 1, 6, 5, ""},
      {"L", 1, 2, 6, 5, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.message);
    p.session.GameKind = c.kind;
    p.session.GameInProgress = "N";
    ActivateSingleGame(p);
    SingleGameChoice choice;
    choice.visitingTeam = c.visitors;
    choice.homeTeam = c.home;
    choice.month = c.month;
    choice.day = c.day;
    choice.parkListIndex = 0;
    choice.folder = {fs::path(), league, league};
    // The old folder names are markers: a game that starts has to replace both, and one that is
    // refused has to leave them.
    p.reports->SideLeagueFolder = {"", "stale", "stale"};
    SingleGameResult r = PlaySingleGame(p, choice);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.started, std::string(c.message).empty());
    EXPECT_EQ(p.session.GameInProgress, r.started ? "Y" : "N");
    EXPECT_EQ(p.folders.ActiveLeagueFolder, league);
    if (r.started) {
      EXPECT_EQ(cat.ParkNumber, 3);  // the first entry of the list is the first sorted park
      EXPECT_EQ(p.working->SlotTeamNumber[2], c.home);
      EXPECT_EQ(r.teamsFromTwoFolders, 0);
      // The box-score view reads each side's team file from the folder chosen.
      EXPECT_EQ(p.reports->SideLeagueFolder[1], league.string());
      EXPECT_EQ(p.reports->SideLeagueFolder[2], league.string());
    } else {
      EXPECT_EQ(p.reports->SideLeagueFolder[1], "stale");
    }
  }
  // Cancel: no game, the league the window was opened over.
  p.session.GameKind = "E";
  ActivateSingleGame(p);
  // The active folder is moved away after the window was opened, as if another league had been
  // looked at, so Cancel has something to restore.
  p.folders.ActiveLeagueFolder = t.root();
  CancelSingleGame(p);
  EXPECT_EQ(p.session.GameInProgress, "N");
  EXPECT_EQ(p.folders.ActiveLeagueFolder, league);
  // The table has only 4 rows here, so the list's 700 entries do not follow the table's size.
  EXPECT_EQ(ParkListEntries(p).size(), 700u);
  EXPECT_EQ(Trim(ParkListEntries(p)[0]), "Third Park");
}

TEST(SingleGameLists, TeamsAreListedInUseOnlyAndByCity) {
  std::vector<TeamRecord> table(241);
  auto put = [&](int n, const char* city) {
    table[static_cast<std::size_t>(n)].TeamInUse = 1;
    table[static_cast<std::size_t>(n)].TeamCity = city;
  };
  put(3, "Chicago");
  put(1, "Boston");
  put(205, "Atlanta");
  put(90, "Nowhere");  // outside the team numbers
  put(7, "Boston");
  // Aardvark would sort first, so its absence shows that a city name without the in-use mark is
  // not enough to be listed.
  table[2].TeamCity = "Aardvark";  // not in use
  // Cities go in alphabetical order and equal ones by team number, so the two Bostons come as 1
  // and then 7.
  EXPECT_EQ(SideTeamListing(table), (std::vector<int>{205, 1, 7, 3}));
}

}  // namespace
}  // namespace bb
