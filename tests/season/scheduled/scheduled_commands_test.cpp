// The window's commands over the run's flags and the schedule, with their prompts.
#include "season/scheduled/scheduled_commands.h"

#include <functional>

#include <gtest/gtest.h>

#include "game/text/box_report.h"

#include "engine/session/game_state.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "program/calendar_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "season/autoplay/auto_play.h"
#include "season/scheduled/scheduled_state.h"
#include "store/league/league_rules.h"
#include "records/schedule_record.h"
#include "records/settings/settings_record.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "support/test_program.h"
#include "season/scheduled/scheduled_fixture.h"

namespace bb {
namespace {

using test::SkedGame;

// Calls the window's commands as plain functions, with no window open, and checks what each leaves
// in the schedule file, the session's flags and the run's flags. Each test starts from the same
// four games, two selected, one played and one neither. DiskStatuses and DiskKinds decode the
// schedule file anew, so a command that changed only the table in memory would not pass. A message
// has to be announced to the prompt script before the command that shows it, and the tests that
// expect messages end by asking the script for failures.
struct Commands : ::testing::Test {
  test::TestProgram t{5};
  Program& p = t.p();
  ScheduledGamesState s;
  AutoPlayRun run;
  void SetUp() override {
    BuildStatLabels(p);
    for (int team = 1; team <= 4; ++team) test::UseTeam(p, team);
    // Games 1 and 2 are selected, game 2 with a human visitor; game 3 is played and game 4 is not
    // selected. The statuses therefore read "NNPU" before any command and "UUPU" once the
    // selection is returned.
    test::SetSked(p, {{1, 2, 5, 1, 'N'}, {3, 4, 5, 1, 'N', 1, 1, 'N', "HC"}, {1, 3, 5, 2, 'P'}, {2, 4, 5, 3, 'U'}});
  }
  // One letter for each game in schedule order. The bound is the fixture's four games, so the
  // schedule must hold at least that many.
  std::string DiskStatuses() {
    std::string out;
    for (int i = 1; i <= 4; ++i) out += test::OnDisk(p, i).ScheduledGameStatus;
    return out;
  }
  // Visitor first, then home: "CH" is a computer visitor at a human home side. Element 0 of the
  // record's kinds is a filler and is left out.
  std::string DiskKinds(int i) {
    const auto e = test::OnDisk(p, i);
    return {e.SideManagerKinds[1], e.SideManagerKinds[2]};
  }
};

TEST_F(Commands, PauseCancelAndExitReturnTheSelectionOnDisk) {
  struct Case { const char* what; std::function<void()> run; };
  const std::vector<Case> cases = {
      {"pause", [&] { PauseScheduledRun(p, run); }},
      {"cancel", [&] { CancelScheduledRun(p, s, run); }},
      {"exit", [&] { ExitHeldGame(p, run); }},
      {"close", [&] { CloseScheduledWindow(p); }},
  };
  // SetUp runs again for each command because the one before has already turned the selected games
  // back to 'U'. SetUp does not touch `run`, so its flags carry over from case to case, and the
  // checks after the loop see what all four commands left.
  for (const Case& c : cases) {
    SetUp();
    p.session.GameInProgress = "Y";
    p.session.AutoPlayRunning = "Y";
    c.run();
    EXPECT_EQ(DiskStatuses(), "UUPU") << c.what;
    EXPECT_EQ(p.session.GameInProgress, "N") << c.what;
    // Closing the window is excused from the AutoPlayRunning check; the other three commands must
    // end the run.
    EXPECT_EQ(p.session.AutoPlayRunning == "N" || std::string(c.what) == "close", true) << c.what;
  }
  EXPECT_EQ(run.AutoPlayExitRequested, 1);
  EXPECT_EQ(p.session.GameOver, "Y");
}

TEST_F(Commands, LivePanelButtonsSetTheRunFlags) {
  // The pause flag is raised before each button because lowering it is what the buttons have in
  // common. They differ in the second flag: Continue leaves PauseAfterNextPlay at 0, Next sets it,
  // Finish sets AutoPlayFinishRequested.
  run.AutoPlayPauseRuleHit = 1;
  run.AutoPlayPaused = "Y";
  ContinueHeldGame(p, run);
  EXPECT_EQ(run.AutoPlayPauseRuleHit, 0);
  EXPECT_EQ(run.AutoPlayPaused, "N");
  EXPECT_EQ(run.PauseAfterNextPlay, 0);
  run.AutoPlayPauseRuleHit = 1;
  NextPlayOfHeldGame(p, run);
  EXPECT_EQ(run.AutoPlayPauseRuleHit, 0);
  EXPECT_EQ(run.PauseAfterNextPlay, 1);
  run.AutoPlayPauseRuleHit = 1;
  FinishHeldGame(p, run);
  EXPECT_EQ(run.AutoPlayFinishRequested, 1);
  EXPECT_EQ(run.AutoPlayPauseRuleHit, 0);
  // Join: before the first inning nothing; in a game both sides become human.
  p.game->Inning = 0;
  EXPECT_FALSE(JoinHeldGame(p, run));
  p.game->Inning = 3;
  // The join changes the live side kinds and also the schedule entry, so CurrentScheduleGame must
  // name a game first. Game 1 starts as "CC", which makes both 'H' values below the join's own
  // work.
  p.game->CurrentScheduleGame = 1;
  run.AutoPlayPauseRuleHit = 1;
  EXPECT_TRUE(JoinHeldGame(p, run));
  EXPECT_EQ(p.game->SideManagerKind[1], "H");
  EXPECT_EQ(p.calendar->ScheduleTable[1].SideManagerKinds[2], 'H');
  EXPECT_EQ(p.session.GameUnderway, "Y");
  // The inning is still 3 here, so the refusal comes from the game being over.
  p.session.GameOver = "Y";
  EXPECT_FALSE(JoinHeldGame(p, run));
}

TEST_F(Commands, CoachButtonsAndDayNight) {
  // The first call during a game is refused with a beep and 0, the second goes through and returns
  // the new kind. "CH" on disk shows both results: the visitor stayed 'C' and the home side became
  // 'H'.
  p.session.GameInProgress = "Y";
  EXPECT_EQ(SwitchCoach(p, 1, 1), 0);
  EXPECT_EQ(t.prompts().Beeps(), 1);
  EXPECT_EQ(SwitchCoach(p, 1, 2), 'H');
  EXPECT_EQ(DiskKinds(1), "CH");
  p.session.GameInProgress = "N";
  // Game 2 starts as "HC", so this switch goes the other way, from human to computer.
  EXPECT_EQ(SwitchCoach(p, 2, 1), 'C');
  EXPECT_EQ(DiskKinds(2), "CC");

  // Game 4 is a night game, put in slot 8 here; turning it into a day game must also move it to
  // slot 2. PaintedMonth gets a month beforehand so that its return to 0 can be seen.
  p.calendar->GameStartSlot[4] = 8;
  s.PaintedMonth = 5;
  EXPECT_TRUE(SwitchDayNight(p, s, 4));
  EXPECT_EQ(test::OnDisk(p, 4).DayNightFlag, 'D');
  EXPECT_EQ(p.calendar->GameStartSlot[4], 2);
  EXPECT_EQ(s.PaintedMonth, 0);
  t.prompts().ExpectMessage("This game has been played!");
  EXPECT_FALSE(SwitchDayNight(p, s, 3));
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(Commands, FavouriteTeamAndToolsItems) {
  // City3 visits in game 2 and is at home in game 3, so a Yes must give "HC" and "CH": only the
  // favourite's own side is human. A No leaves the choice unmade and returns false.
  t.prompts().ExpectMessage("Set All City3 Games To Human Coached?", PromptAnswer::No);
  EXPECT_FALSE(ChooseFavoriteTeam(p, 3));
  t.prompts().ExpectMessage("Set All City3 Games To Human Coached?", PromptAnswer::Yes);
  EXPECT_TRUE(ChooseFavoriteTeam(p, 3));
  EXPECT_EQ(DiskKinds(2), "HC");
  EXPECT_EQ(DiskKinds(3), "CH");
  t.prompts().ExpectMessage("Set All Games And Teams To Computer Coached?", PromptAnswer::Yes);
  // Team 0 stands for no favourite and sets both sides of all four games to the computer.
  EXPECT_TRUE(ChooseFavoriteTeam(p, 0));
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(DiskKinds(i), "CC");
  // With the flag up the choice is refused before any question, which is why no message is
  // announced for it.
  p.game->ScheduledGameFlag = "Y";
  EXPECT_FALSE(ChooseFavoriteTeam(p, 3));
  p.game->ScheduledGameFlag = "N";

  EXPECT_TRUE(SetAllManagers(p, s, run, ManagerSetting::AllHuman));
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(DiskKinds(i), "HH") << i;
  EXPECT_TRUE(SetAllManagers(p, s, run, ManagerSetting::AllComputer));
  EXPECT_TRUE(SetAllManagers(p, s, run, ManagerSetting::AllHomeHuman));
  EXPECT_EQ(DiskKinds(3), "CH");
  // A held game blocks AllHuman but lets AllHomeHuman through. The display, speed and ticker
  // commands are blocked as well, until the flag is lowered again.
  run.AutoPlayPauseRuleHit = 1;
  EXPECT_FALSE(SetAllManagers(p, s, run, ManagerSetting::AllHuman));
  EXPECT_TRUE(SetAllManagers(p, s, run, ManagerSetting::AllHomeHuman));
  EXPECT_FALSE(ChooseLeagueDisplay(p, s, run, 1));
  EXPECT_FALSE(ChooseComputerGameSpeed(p, run, 1));
  EXPECT_FALSE(SwitchTenMinuteTicker(p, s, run));
  EXPECT_FALSE(WindowCommandAllowed(p, run));
  run.AutoPlayPauseRuleHit = 0;
  EXPECT_TRUE(WindowCommandAllowed(p, run));
  EXPECT_TRUE(ChooseComputerGameSpeed(p, run, 1));
  EXPECT_EQ(p.settings->record.Get(setting::ComputerGameSpeed), 1);
  EXPECT_TRUE(SwitchTenMinuteTicker(p, s, run));
  EXPECT_EQ(p.rules->LeagueRules.TenMinuteTicker, 1);
  EXPECT_TRUE(ChooseLeagueDisplay(p, s, run, 2));
  EXPECT_EQ(run.LeagueDisplayChoice, 2);
  // Games 1 and 2 began this test selected, so at least one of the commands above has returned the
  // selection.
  EXPECT_EQ(DiskStatuses(), "UUPU");
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(Commands, TheWindowsChoicesAreKeptInTheSettingsAndTheRules) {
  // Each choice survives a new reading of its file and lands in its own byte of the
  // record; the bytes around them are left as they were.
  SettingsRecord& r = p.settings->record;
  struct Neighbour {
    std::size_t at;
    std::uint8_t value;
  };
  // The phrase file name's group marker and "Warn Me Before My Pitcher Bats" before the tab,
  // the opening page's font size after it; the group markers around "Play Human
  // Games Last" and "Current Weather" after it.
  const Neighbour neighbours[] = {{16777, 'c'}, {16778, 1}, {16780, 11}, {16781, 0}, {26663, 'o'}, {26665, 'c'}, {26666, 1}};
  // The values go in before the save, so the file holds them too. A later write that is too wide
  // or one byte off would change one of them.
  for (const Neighbour& n : neighbours) r.SetU8(n.at, n.value);
  SaveSetupFile(p);
  SetPlayHumanGamesLast(p, true);
  ChooseLeaderTab(p, 3);
  EXPECT_TRUE(RosterTipDue(p));
  // No save stands between the choices and this load, so each command must have written the file
  // itself.
  LoadSetupFile(p);
  EXPECT_EQ(r.U8(26664), 1);
  EXPECT_EQ(r.U8(16779), 3);
  EXPECT_EQ(r.U8(17630), 99);
  for (const Neighbour& n : neighbours) EXPECT_EQ(r.U8(n.at), n.value) << n.at;
  SetPlayHumanGamesLast(p, false);
  ChooseLeaderTab(p, 0);
  LoadSetupFile(p);
  // Asking uses the tip up, and that is saved, so it is not due after a reload. Putting 0 back
  // makes it due once more for the second round, which checks the same choices through their named
  // settings.
  ASSERT_FALSE(RosterTipDue(p));
  r.Set(setting::RosterTipShown, std::uint8_t{0});

  SetPlayHumanGamesLast(p, true);
  ChooseLeaderTab(p, 3);
  EXPECT_TRUE(RosterTipDue(p));
  EXPECT_FALSE(RosterTipDue(p));
  LoadSetupFile(p);
  EXPECT_EQ(p.settings->record.Get(setting::PlayHumanGamesLast), 1);
  EXPECT_EQ(StoredLeaderTab(p), 3);
  EXPECT_FALSE(RosterTipDue(p));
  SetPlayHumanGamesLast(p, false);
  LoadSetupFile(p);
  EXPECT_EQ(p.settings->record.Get(setting::PlayHumanGamesLast), 0);
  // A tab number past the last tab opens the first, and is saved so.
  p.settings->record.Set(setting::LeaderTabChoice, std::uint8_t{7});
  EXPECT_EQ(StoredLeaderTab(p), 0);
  LoadSetupFile(p);
  EXPECT_EQ(p.settings->record.Get(setting::LeaderTabChoice), 0);

  // The league display lies in the league rules beside the ticker's byte.
  const std::uint8_t ticker = p.rules->LeagueRules.TenMinuteTicker;
  // The order ends at 0, so that a stored 2 and then 1 must really be replaced by it.
  for (int choice : {2, 1, 0}) {
    EXPECT_TRUE(ChooseLeagueDisplay(p, s, run, choice));
    LoadLeagueRules(p);
    EXPECT_EQ(StoredLeagueDisplay(p), choice);
    EXPECT_EQ(p.rules->LeagueRules.TenMinuteTicker, ticker);
  }
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(Commands, TheCloseBoxRefusesOnceDuringAGame) {
  p.session.GameInProgress = "Y";
  // The refused close still returns the selection and ends the game in progress, so the second
  // call finds nothing to refuse.
  EXPECT_FALSE(CloseScheduledWindow(p));
  EXPECT_EQ(t.prompts().Beeps(), 1);
  EXPECT_EQ(DiskStatuses(), "UUPU");
  EXPECT_TRUE(CloseScheduledWindow(p));
}

TEST_F(Commands, TileBoxRefusals) {
  // TileBoxReport takes a tile's place in this list, not a game number: tile 0 is game 1, not
  // played, and tile 1 is game 3, played.
  s.ShownGames = {1, 3};
  p.session.GameInProgress = "Y";
  EXPECT_FALSE(TileBoxReport(p, s, 1));
  EXPECT_EQ(t.prompts().Beeps(), 1);
  EXPECT_EQ(s.SkipNextActivate, 1);
  p.session.GameInProgress = "N";
  t.prompts().ExpectMessage("This game has not been played");
  EXPECT_FALSE(TileBoxReport(p, s, 0));
  // The ticker refuses even game 3, which has been played and could otherwise be shown.
  p.rules->LeagueRules.TenMinuteTicker = 1;
  t.prompts().ExpectMessage("may not be viewed while the ten minute ticker");
  EXPECT_FALSE(TileBoxReport(p, s, 1));
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(Commands, ABoxOfAnOlderEditionShowsItsHeadersLines) {
  // The older layout is one 20000-byte header; its count at 158 and 85-character
  // lines from 159. A cut file reads blanks past its end; one too short for the
  // count shows nothing.
  auto legacyFile = [](std::size_t size, std::uint8_t count, const std::vector<std::string>& text) {
    Bytes b(size, ' ');
    if (size > 2) b[0] = 1, b[1] = 3;
    if (size > 158) b[158] = count;
    for (std::size_t i = 0; i < text.size(); ++i)
      for (std::size_t c = 0; c < text[i].size() && 159 + i * 85 + c < size; ++c) b[159 + i * 85 + c] = static_cast<std::uint8_t>(text[i][c]);
    return b;
  };
  const std::string wide(85, 'x');
  struct Case {
    const char* what;
    Bytes file;
    std::vector<std::string> expected;
  } cases[] = {
      {"three lines, trailing blanks trimmed", legacyFile(20000, 3, {"  Riverton 4", "", "  Lakeport 2   "}),
       {"  Riverton 4", "", "  Lakeport 2"}},
      {"a line of the full 85 characters", legacyFile(20000, 1, {wide}), {wide}},
      {"a count past 80 is 80", legacyFile(20000, 200, {"first"}), [] {
         std::vector<std::string> v(80);
         v[0] = "first";
         return v;
       }()},
      {"a cut file: the lines past its end are blank", legacyFile(159 + 85 + 2, 3, {"one", "two"}), {"one", "tw", ""}},
      {"too short to hold the count", legacyFile(150, 3, {}), {}},
  };
  s.ShownGames = {1, 3};
  // Only game 3 is played, so its entry carries the name of the file that each case rewrites.
  p.calendar->ScheduleTable[3].BoxScoreName = "OLD3.BOX";
  for (const Case& c : cases) {
    WriteWholeFile(p.folders.ActiveLeagueFolder / "OLD3.BOX", c.file);
    ASSERT_TRUE(TileBoxReport(p, s, 1)) << c.what;
    // The text must be the same by both ways: through the tile into VPC.txt, and assembled
    // directly from the file's name.
    EXPECT_EQ(ReadLines(p.LeagueFile("VPC.txt")), c.expected) << c.what;
    EXPECT_EQ(AssembleBoxReport(p, "OLD3.BOX", kCurrentBoxFormat), c.expected) << c.what;
  }
  EXPECT_EQ(p.session.GameInProgress, "N");
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// A box name the schedule or the played games store is used only as a bare name in
// the league folder: a name that climbs out of it, or a full path, shows nothing of
// the file it points at, while the same file inside the league shows.
TEST_F(Commands, ABoxNameFromALeagueFileReadsNothingOutsideTheLeague) {
  // The same one-line box is written inside and outside the league, so an empty result below is
  // due to the name and not to the file's contents.
  Bytes box(20000, ' ');
  box[0] = 1, box[1] = 3, box[158] = 1;
  const std::string line = "Secret 9";
  std::copy(line.begin(), line.end(), box.begin() + 159);
  // Two levels above the league folder is where the relative names below lead.
  const std::filesystem::path outside = p.folders.ActiveLeagueFolder.parent_path().parent_path() / "OUT.BOX";
  WriteWholeFile(outside, box);
  WriteWholeFile(p.folders.ActiveLeagueFolder / "IN.BOX", box);
  EXPECT_EQ(AssembleBoxReport(p, "IN", kCurrentBoxFormat), (std::vector<std::string>{line}));
  for (const std::string& name : {std::string("../../OUT"), std::string("../../OUT.BOX"), outside.string(),
                                  std::string("..\\..\\OUT.BOX")}) {
    EXPECT_TRUE(BoxSetFileName(name).empty()) << name;
    EXPECT_TRUE(AssembleBoxReport(p, name, kCurrentBoxFormat).empty()) << name;
  }
  // Blanks around a name are trimmed and the extension is added when it is not there.
  EXPECT_EQ(BoxSetFileName(" BOX12 "), "BOX12.BOX");
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
