#include "game/start/start_gate.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/game_preferences.h"
#include "platform/media/media_port.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "roster/leave/roster_leave.h"
#include "roster/manager_tab/ingame_subs.h"
#include "roster/manager_tab/saved_lineups.h"
#include "roster/roster_screen_state.h"
#include "support/fixture_league.h"
#include "support/recording_media_port.h"
#include "support/test_program.h"
#include "support/yes_prompter.h"

namespace bb {
namespace {

using test::RecordingMediaPort;

class StartGateTest : public ::testing::Test {
 protected:
  StartGateTest() : t(777), p(t.p()), g(*p.game) {
    test::LoadFixtureTeams(p);
    SettingsRecord& prefs = p.settings->record;
    prefs.Set(setting::RightClickTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
    prefs.Set(setting::SoundEffectsOn, std::uint8_t{0});
  }
  // A new game between the fixture teams, its lineups not set yet.
  void NewGame(const char* visitors, const char* home) {
    StartHeadlessGame(p, HeadlessGameSetup{6, 15, "E", "N", 0});
    for (int side = 1; side <= 2; ++side) {
      g.PlayerAtPosition[side].fill(0);
      g.BattingOrder[side].fill(0);
    }
    g.QuickPlayMode = 0;
    g.SideManagerKind[1] = visitors;
    g.SideManagerKind[2] = home;
    p.session.GameUnderway = "N";
  }
  void Speed(int speed) { p.settings->record.Set(setting::ComputerGameSpeed, static_cast<std::uint8_t>(speed)); }
  test::TestProgram t;
  Program& p;
  GameState& g;
  StartGateState s;
  RecordingMediaPort media;
};

TEST_F(StartGateTest, AnUnconfirmedGameOpensOnlyThePreferences) {
  NewGame("C", "C");
  p.session.GameSetupConfirmed = "N";
  GateResult r = ActivateGameScreen(p, s, media);
  EXPECT_EQ(r.step, GateStep::OpenPreferences);
  EXPECT_EQ(p.session.GameUnderway, "N");
  EXPECT_EQ(g.PlayerAtPosition[1][1], 0);  // no lineup was made
  // While the preferences are up a further activation opens nothing.
  s.PreferencesVisible = true;
  EXPECT_EQ(ActivateGameScreen(p, s, media).step, GateStep::Stopped);
}

TEST_F(StartGateTest, AnInstantComputerGameEndsInOneActivationAsTheSameSeedHeadless) {
  test::TestProgram other(777);
  Program& q = other.p();
  test::LoadFixtureTeams(q);
  q.settings->record = p.settings->record;
  q.settings->record.Set(setting::ComputerGameSpeed, std::uint8_t{0});
  StartHeadlessGame(q, HeadlessGameSetup{6, 15, "E", "N", 0});
  q.session.GameUnderway = "Y";  // under way from its first play, as the gate leaves a game
  HeadlessGameResult headless = PlayHeadlessGame(q);
  ASSERT_TRUE(headless.finished);

  StartHeadlessGame(p, HeadlessGameSetup{6, 15, "E", "N", 0});
  p.session.GameSetupConfirmed = "Y";
  p.session.GameUnderway = "Y";  // the lineups are set, as the gate's first pass leaves them
  Speed(0);
  GateResult r = ActivateGameScreen(p, s, media);
  EXPECT_EQ(r.step, GateStep::PlayedToEnd);
  EXPECT_EQ(p.session.GameOver, "Y");
  // The finished game is closed in the same activation, not left on the screen.
  EXPECT_EQ(g.GamePosted, "Y");
  EXPECT_EQ(p.game->presentation.NextStep, PlayBoxStep::GameEnd);
  EXPECT_EQ(g.Inning, q.game->Inning);
  EXPECT_EQ(g.RunsBySide, q.game->RunsBySide);
  EXPECT_EQ(g.HitsBySide, q.game->HitsBySide);
  EXPECT_EQ(p.rng.DrawCount(), q.rng.DrawCount());
  // Over: a later activation stops at once.
  EXPECT_EQ(ActivateGameScreen(p, s, media).step, GateStep::Stopped);
}

TEST_F(StartGateTest, AWatchedComputerGameOnlyPreparesTheCall) {
  NewGame("C", "C");
  p.session.GameSetupConfirmed = "Y";
  Speed(1);
  GateResult r = ActivateGameScreen(p, s, media);
  EXPECT_EQ(r.step, GateStep::PlayCallReady);
  EXPECT_EQ(p.session.GameUnderway, "Y");
  EXPECT_NE(g.PlayerAtPosition[1][1], 0);
  EXPECT_NE(g.PlayerAtPosition[2][1], 0);
  EXPECT_EQ(g.Inning, 1);
  EXPECT_EQ(g.Outs, 0);
  EXPECT_NE(p.session.GameOver, "Y");
}

TEST_F(StartGateTest, StopsEarlyWhileSomethingElseHasTheScreen) {
  struct Case {
    const char* what;
    int baseCoach, skipOnce;
    bool pauseRunning, instantRunning;
  };
  for (const Case& c : {Case{"base coach", 1, 0, false, false}, Case{"skip once", 0, 1, false, false},
                        Case{"watched game runs", 0, 0, true, false}, Case{"instant game runs", 0, 0, false, true}}) {
    NewGame("C", "C");
    p.session.GameSetupConfirmed = "Y";
    Speed(0);
    p.session.BaseCoachShown = c.baseCoach;
    s = StartGateState{};
    s.SkipActivationOnce = c.skipOnce;
    s.SpectatorPauseRunning = c.pauseRunning;
    s.InstantGameRunning = c.instantRunning;
    GateResult r = ActivateGameScreen(p, s, media);
    EXPECT_EQ(r.step, GateStep::Stopped) << c.what;
    EXPECT_EQ(g.PlayerAtPosition[1][1], 0) << c.what;
    EXPECT_EQ(p.session.GameOver, "N") << c.what;
    if (c.skipOnce == 1) {
      EXPECT_EQ(s.SkipActivationOnce, 0);
    }
  }
  p.session.BaseCoachShown = 0;
}

TEST_F(StartGateTest, TheCrowdWaitsForBothStarters) {
  SettingsRecord& prefs = p.settings->record;
  prefs.Set(setting::SoundEffectsOn, std::uint8_t{1});
  prefs.Set(setting::AmbientCrowdVolume, std::int16_t{100});
  NewGame("H", "H");
  p.session.GameSetupConfirmed = "N";
  s.PreferencesVisible = true;
  g.PlayerAtPosition[1][1] = 10;
  EXPECT_FALSE(ActivateGameScreen(p, s, media).ambienceStarted);
  EXPECT_TRUE(media.calls.empty());
  g.PlayerAtPosition[2][1] = 10;
  EXPECT_TRUE(ActivateGameScreen(p, s, media).ambienceStarted);
  EXPECT_DOUBLE_EQ(s.AmbienceLevel, 0.5);
  EXPECT_EQ(media.Volume(0), 10);  // 100 x 0.5 x 0.2
  EXPECT_EQ(media.Volume(1), 10);
  // Running already: not started twice.
  media.calls.clear();
  EXPECT_FALSE(ActivateGameScreen(p, s, media).ambienceStarted);
  EXPECT_TRUE(media.calls.empty());
}

TEST_F(StartGateTest, AmbienceLevelRisesByInning) {
  const double expected[] = {0.5, 0.5, 0.55, 0.6, 0.65, 0.7, 0.7, 0.7};
  for (int inning = 1; inning <= 7; ++inning) EXPECT_NEAR(AmbienceLevelForInning(inning), expected[inning], 1e-9) << inning;
}

TEST_F(StartGateTest, TheLineupEntryOpensForTheVisitorsUnlessTheComputerManagesThem) {
  struct Case {
    const char* visitors;
    const char* home;
    int slot;
  };
  for (const Case& c : {Case{"H", "H", 1}, Case{"H", "C", 1}, Case{"C", "H", 2}}) {
    NewGame(c.visitors, c.home);
    p.session.GameSetupConfirmed = "Y";
    GateResult r = ActivateGameScreen(p, s, media);
    EXPECT_EQ(r.step, GateStep::OpenLineupEntry) << c.visitors << c.home;
    EXPECT_EQ(r.lineupSlot, c.slot) << c.visitors << c.home;
    // The computer's side has its starter; the person's side has nobody yet.
    for (int side = 1; side <= 2; ++side) {
      const bool computer = (side == 1 ? c.visitors : c.home)[0] == 'C';
      EXPECT_EQ(g.PlayerAtPosition[side][1] != 0, computer) << side;
    }
  }
  // In an internet game the local side sets its lineup.
  NewGame("H", "H");
  p.session.GameSetupConfirmed = "Y";
  g.InternetLocalSide = 2;
  EXPECT_EQ(ActivateGameScreen(p, s, media).lineupSlot, 2);
  g.InternetLocalSide = 0;
  // A person who quit from the lineup entry: the window is hidden.
  p.session.QuitGameFromRoster = "Y";
  EXPECT_EQ(ActivateGameScreen(p, s, media).step, GateStep::HideWindow);
  EXPECT_EQ(p.working->TeamSlot, 2);
}

// The person at the lineup entry: "Computer Lineup" on the card of a side, then the
// lineup arranged by hand (the first and last batters change places), as the roster
// screen's card does it; leaving goes through the roster screen's exit.
class LineupEntryTest : public StartGateTest {
 protected:
  LineupEntryTest() {
    auto yes = std::make_unique<test::YesPrompter>();
    prompts = yes.get();
    t.SetPrompter(std::move(yes));
  }
  std::array<int, 11> ArrangeByHand(int side) {
    p.working->TeamSlot = side;
    p.working->CurrentTeam = p.working->SlotTeamNumber[static_cast<std::size_t>(side)];
    ComputerLineup(p, side);
    auto& order = g.BattingOrder[static_cast<std::size_t>(side)];
    auto& codes = g.BattingOrderPosition[static_cast<std::size_t>(side)];
    std::swap(order[1], order[9]);
    std::swap(codes[1], codes[9]);
    return order;
  }
  RosterLeaveResult Leave(int slot) {
    p.working->TeamSlot = slot;
    p.working->CurrentTeam = p.working->SlotTeamNumber[static_cast<std::size_t>(slot)];
    return ExitRoster(p, screen, leave, true);
  }
  bool Shown(const std::string& text) const {
    for (const std::string& m : prompts->shown)
      if (m.find(text) != std::string::npos) return true;
    return false;
  }
  static bool LineupComplete(const GameState& g, int side) {
    for (int n = 1; n <= 9; ++n) {
      if (g.BattingOrder[static_cast<std::size_t>(side)][static_cast<std::size_t>(n)] == 0) return false;
      if (g.PlayerAtPosition[static_cast<std::size_t>(side)][static_cast<std::size_t>(n)] == 0) return false;
    }
    return true;
  }
  test::YesPrompter* prompts = nullptr;
  RosterScreenState screen;
  RosterLeaveState leave;
};

TEST_F(LineupEntryTest, ThePersonsLineupStartsTheGameAndTheComputerSideGetsTheManagersOwn) {
  NewGame("H", "C");
  p.session.GameSetupConfirmed = "Y";
  p.game->Weather.Temperature = -1;
  GateResult r = ActivateGameScreen(p, s, media);
  ASSERT_EQ(r.step, GateStep::OpenLineupEntry);
  ASSERT_EQ(r.lineupSlot, 1);
  const int homeStarter = g.PlayerAtPosition[2][1];
  ASSERT_NE(homeStarter, 0);

  // Left at once: refused, the entry stays up and closing it opens it again.
  s.RosterVisible = true;
  EXPECT_FALSE(Leave(1).hide);
  EXPECT_TRUE(Shown("Both teams must select a starting pitcher!"));
  EXPECT_FALSE(RosterCloseRequested(p, screen, leave, true)) << "the close box only beeps during a game";
  EXPECT_EQ(ActivateGameScreen(p, s, media).step, GateStep::Stopped) << "an activation while the entry is up";
  s.RosterVisible = false;
  EXPECT_EQ(LineupEntryClosed(p), GateStep::Stopped);
  EXPECT_EQ(p.session.GameUnderway, "N");
  EXPECT_EQ(ActivateGameScreen(p, s, media).step, GateStep::OpenLineupEntry);

  // The person's lineup passes; the home side's comes from its manager as the entry is left.
  const std::array<int, 11> mine = ArrangeByHand(1);
  ASSERT_TRUE(LineupComplete(g, 1));
  ASSERT_FALSE(LineupComplete(g, 2));
  EXPECT_TRUE(Leave(1).hide);
  EXPECT_EQ(p.session.GameUnderway, "Y");
  EXPECT_EQ(LineupEntryClosed(p), GateStep::PlayCallReady);
  EXPECT_GE(g.Weather.Temperature, 0) << "the game's weather is drawn before its first pitch";
  r = ActivateGameScreen(p, s, media);
  EXPECT_EQ(r.step, GateStep::PlayCallReady);
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(g.BattingOrder[1][static_cast<std::size_t>(n)], mine[static_cast<std::size_t>(n)]) << n;
  EXPECT_TRUE(LineupComplete(g, 2));
  EXPECT_EQ(g.PlayerAtPosition[2][1], homeStarter) << "the manager's starter stays";
  // The lineup is the game's: each of its batters has his box-score entry.
  for (int n = 1; n <= 9; ++n) EXPECT_NE(g.LineupSpotCode[1][static_cast<std::size_t>(mine[static_cast<std::size_t>(n)])], 0) << n;
}

TEST_F(LineupEntryTest, BothSidesHumanSetBothLineupsBeforeTheGameGoesOn) {
  NewGame("H", "H");
  p.session.GameSetupConfirmed = "Y";
  ASSERT_EQ(ActivateGameScreen(p, s, media).lineupSlot, 1);
  // "Computer Lineup" for the visitors: the home starter is not known yet, so the
  // lineup is built against a right-hander; the home team has nobody.
  p.working->TeamSlot = 1;
  p.working->CurrentTeam = p.working->SlotTeamNumber[1];
  ComputerLineup(p, 1);
  ASSERT_NE(g.PlayerAtPosition[1][1], 0);
  EXPECT_TRUE(LineupComplete(g, 1)) << "the first side's card is whole without an opposing starter";
  EXPECT_FALSE(Leave(1).hide) << "the home side has no lineup yet";
  EXPECT_TRUE(Shown("Both teams must select a starting pitcher!"));
  // The person takes the home team ("View Opponent") and sets its lineup; a hole
  // left in the visitors' card keeps the game from starting, then the visitors'
  // card is set again against the home starter.
  const std::array<int, 11> home = ArrangeByHand(2);
  ASSERT_TRUE(LineupComplete(g, 2));
  const int holePosition = g.BattingOrderPosition[1][5];
  ASSERT_NE(holePosition, 1);
  if (holePosition >= 1 && holePosition <= 10) g.PlayerAtPosition[1][static_cast<std::size_t>(holePosition)] = 0;
  g.BattingOrder[1][5] = 0;
  g.BattingOrderPosition[1][5] = 0;
  EXPECT_FALSE(Leave(2).hide) << "the visitors' card has a hole";
  EXPECT_TRUE(Shown("Both teams must have all lineup positions filled to start a game!"));
  const std::array<int, 11> visitors = ArrangeByHand(1);
  ASSERT_TRUE(LineupComplete(g, 1));
  EXPECT_TRUE(Leave(1).hide);
  EXPECT_EQ(LineupEntryClosed(p), GateStep::PlayCallReady);
  EXPECT_EQ(ActivateGameScreen(p, s, media).step, GateStep::PlayCallReady);
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(g.BattingOrder[1][static_cast<std::size_t>(n)], visitors[static_cast<std::size_t>(n)]) << n;
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(g.BattingOrder[2][static_cast<std::size_t>(n)], home[static_cast<std::size_t>(n)]) << n;
}

TEST_F(LineupEntryTest, QuittingFromTheEntryHidesTheScreenOnceAndNotTheNextGames) {
  NewGame("C", "H");
  p.session.GameSetupConfirmed = "Y";
  ASSERT_EQ(ActivateGameScreen(p, s, media).lineupSlot, 2);
  ASSERT_TRUE(QuitGameFromRoster(p).quit);
  EXPECT_EQ(p.session.QuitGameFromRoster, "Y");
  EXPECT_EQ(p.session.GameInProgress, "N");
  p.working->TeamSlot = 1;
  EXPECT_EQ(LineupEntryClosed(p), GateStep::HideWindow);
  EXPECT_EQ(p.working->TeamSlot, 2);
  EXPECT_EQ(p.session.BusyFlag, 0);
  // The next game opens its own lineup entry.
  NewGame("H", "C");
  p.session.GameSetupConfirmed = "Y";
  EXPECT_EQ(ActivateGameScreen(p, s, media).step, GateStep::OpenLineupEntry);
  // A quit from a roster screen opened in the middle of the last game is behind a new
  // game's preferences too.
  p.session.QuitGameFromRoster = "Y";
  NewGame("H", "C");
  p.session.GameSetupConfirmed = "N";
  EXPECT_EQ(ActivateGameScreen(p, s, media).step, GateStep::OpenPreferences);
  p.session.GameSetupConfirmed = "Y";
  EXPECT_EQ(ActivateGameScreen(p, s, media).step, GateStep::OpenLineupEntry);
}

TEST_F(StartGateTest, TheRightClickTipShowsOncePerEdition) {
  NewGame("C", "C");
  p.session.GameSetupConfirmed = "Y";
  Speed(1);
  p.settings->record.Set(setting::RightClickTipEdition, std::int16_t{2023});
  EXPECT_TRUE(ActivateGameScreen(p, s, media).showRightClickTip);
  EXPECT_EQ(p.settings->record.Get(setting::RightClickTipEdition), p.session.EditionYear);
  EXPECT_FALSE(ActivateGameScreen(p, s, media).showRightClickTip);
}

}  // namespace
}  // namespace bb
