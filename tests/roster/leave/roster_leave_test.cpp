#include "roster/leave/roster_leave.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/roster_screen_state.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/recording_peer.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Both fixture clubs in a game: club 1 (Riverton) in slot 1 is worked on, both
// lineups are complete and valid (catcher to right fielder in places 1..8, the
// starting pitcher ninth), and the opening-day limit is 23.
class RosterLeaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildStatLabels(p());
    test::LoadFixtureTeams(p());
    p().SetPeerPort(std::make_unique<test::RecordingPeer>([this](const std::string& m) { sent.push_back(m); }));
    w().TeamSlot = 1;
    w().CurrentTeam = 1;
    p().session.GameInProgress = "Y";
    p().session.GameKind = "L";
    p().rules->LeagueRules.ActiveRosterLimitRule = 9;
    for (int side = 1; side <= 2; ++side) FillLineup(side);
  }
  Program& p() { return t.p(); }
  WorkingSet& w() { return *t.p().working; }
  GameState& g() { return *t.p().game; }
  void FillLineup(int side) {
    auto s = static_cast<std::size_t>(side);
    for (int place = 1; place <= 8; ++place) {
      g().BattingOrder[s][place] = place;
      g().BattingOrderPosition[s][place] = place + 1;
      g().PlayerAtPosition[s][place + 1] = place;
    }
    g().BattingOrder[s][9] = 14;
    g().BattingOrderPosition[s][9] = 1;
    g().PlayerAtPosition[s][1] = 14;
    g().SideManagerKind[s] = "H";
    for (int pos = 1; pos <= 9; ++pos) w().PositionRange[s][g().PlayerAtPosition[s][pos]][pos] = 5;
  }
  RosterLeaveResult Ok() { return RosterOkCommand(p(), screen, leave, true); }
  RosterLeaveResult Exit() { return ExitRoster(p(), screen, leave, true); }
  void ExpectPromptsDone() { EXPECT_TRUE(t.prompts().Failures().empty()) << t.prompts().Failures().front(); }
  // The prompts shown, "title: text".
  const std::vector<std::string>& Shown() { return t.prompts().Shown(); }

  test::TestProgram t;
  RosterScreenState screen;
  RosterLeaveState leave;
  std::vector<std::string> sent;
};

TEST_F(RosterLeaveTest, LimitQuestionsOnlyBeforeTheFirstOutOfAGameUnderRosterRules) {
  struct Case {
    const char* name;
    const char* inGame;
    const char* kind;
    int exhibitionRules, inning, outs;
    const char* client;
    bool asked;
  };
  const Case cases[] = {
      {"league game, first pitch", "Y", "L", 0, 1, 0, "N", true},
      {"exhibition under roster rules", "Y", "E", 1, 1, 0, "N", true},
      {"exhibition without them", "Y", "E", 0, 1, 0, "N", false},
      {"after the first out", "Y", "L", 0, 1, 1, "N", false},
      {"second inning", "Y", "L", 0, 2, 0, "N", false},
      {"internet client", "Y", "L", 0, 1, 0, "Y", false},
      {"no game", "N", "L", 0, 1, 0, "N", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram fresh;
    t.prompts();  // the fixture's own program is not used here
    Program& q = fresh.p();
    BuildStatLabels(q);
    test::LoadFixtureTeams(q);
    q.working->TeamSlot = 1;
    q.working->CurrentTeam = 1;
    q.session.GameInProgress = c.inGame;
    q.session.GameKind = c.kind;
    q.session.InternetClientFlag = c.client;
    q.rules->LeagueRules.ActiveRosterLimitRule = 9;
    q.rules->LeagueRules.ExhibitionRosterRules = static_cast<std::uint8_t>(c.exhibitionRules);
    q.game->Inning = c.inning;
    q.game->Outs = c.outs;
    // Answered No when asked: the window stays open and nothing else is checked.
    // Not asked in a game: the empty lineup is the first thing told.
    if (c.asked) fresh.prompts().ExpectMessage("Riverton is 2 over the roster limit! Continue over limit?", PromptAnswer::No);
    else if (std::string(c.inGame) == "Y") fresh.prompts().ExpectMessage("Your lineup is not complete!");
    RosterScreenState s;
    RosterLeaveState l;
    RosterLeaveResult r = RosterOkCommand(q, s, l, true);
    EXPECT_TRUE(fresh.prompts().Failures().empty());
    if (c.asked) {
      EXPECT_FALSE(r.hide);
      ASSERT_EQ(fresh.prompts().Shown().size(), 1u);
      EXPECT_EQ(fresh.prompts().Shown()[0],
                "Over Roster Limit!: Riverton is 2 over the roster limit! Continue over limit?");
    } else {
      EXPECT_LE(fresh.prompts().Shown().size(), 1u);
    }
  }
}

TEST_F(RosterLeaveTest, AnsweringYesToTheLimitLeavesTheWindowBeforeTheGame) {
  t.prompts().ExpectMessage("over the roster limit", PromptAnswer::Yes);
  p().calendar->DisplayMonth = 5;
  p().calendar->DisplayDay = 17;
  RosterLeaveResult r = Ok();
  ExpectPromptsDone();
  EXPECT_TRUE(r.hide);
  EXPECT_EQ(p().session.GameUnderway, "Y");
  EXPECT_EQ(leave.SideLineupReady[1], "Y");
  EXPECT_EQ(leave.SideLineupReady[2], "N");
  EXPECT_EQ(p().directory->ManagerTable[1].DisplayDateMonth, 5);
  EXPECT_EQ(p().directory->ManagerTable[1].DisplayDateDay, 17);
  // The pitcher batting ninth sits down in the bullpen and bats tenth as well.
  EXPECT_EQ(g().BattingOrder[1][10], 14);
}

// Each case breaks the working slot's lineup; "&Ok" shows the first failing check
// and stays open.
TEST_F(RosterLeaveTest, OkShowsTheFirstFailingLineupCheck) {
  struct Case {
    const char* name;
    bool underway;
    void (*breakIt)(GameState&);
    const char* shown;
  };
  const Case cases[] = {
      {"an empty place before the first play", false, [](GameState& g) { g.BattingOrder[1][4] = 0; },
       "Warning!: Your lineup is not complete!"},
      {"an empty place once play is under way is left to the later checks", true,
       [](GameState& g) {
         g.BattingOrder[1][4] = 0;
         g.BattingOrderPosition[1][6] = 2;
       },
       "Invalid Lineup!: You have more than one Catcher in the lineup!"},
      {"a player twice, before a doubled position", false,
       [](GameState& g) {
         g.BattingOrder[1][5] = 2;
         g.BattingOrderPosition[1][6] = 2;
       },
       "Invalid Lineup!: Barlow is in more than one lineup spot!"},
      {"a position code out of range", false, [](GameState& g) { g.BattingOrderPosition[1][3] = 13; },
       "Invalid Position!: Invalid position for #3 Sam Castro!"},
  };
  p().rules->LeagueRules.ActiveRosterLimitRule = 11;  // 25: no limit question
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillLineup(1);
    p().session.GameUnderway = c.underway ? "Y" : "N";
    c.breakIt(g());
    const std::size_t before = Shown().size();
    t.prompts().ExpectMessage("");
    RosterLeaveResult r = Ok();
    EXPECT_FALSE(r.hide);
    ASSERT_EQ(Shown().size(), before + 1);
    EXPECT_EQ(Shown().back(), c.shown);
  }
  ExpectPromptsDone();
}

// Leaving before the first play checks both sides in a fixed order; each case shows
// only its first failure and keeps the window open with the game not under way.
TEST_F(RosterLeaveTest, BeforeTheFirstPlayTheFirstFailingCheckKeepsTheWindowOpen) {
  struct Case {
    const char* name;
    void (*breakIt)(GameState&, WorkingSet&);
    const char* shown;
  };
  const Case cases[] = {
      {"pitcher batting in a game with a designated hitter",
       [](GameState& g, WorkingSet&) {
         g.DhInUse = "Y";
         g.SideUsesDh[2] = "Y";
       },
       "Continue with the pitcher in a batting position even though the DH option is available?: "
       "Continue with the pitcher in a batting position even though the DH option is available?"},
      {"no starting pitcher for the home side, before its empty place",
       [](GameState& g, WorkingSet&) {
         g.PlayerAtPosition[2][1] = 0;
         g.BattingOrder[1][2] = 0;
       },
       "Starting Pitcher Missing!: Both teams must select a starting pitcher!"},
      {"an empty tenth place when the side bats a designated hitter",
       [](GameState& g, WorkingSet&) {
         g.DhInUse = "Y";
         g.SideUsesDh[2] = "Y";
         g.BattingOrderPosition[2][9] = 10;
         g.PlayerAtPosition[2][10] = 9;
         g.BattingOrder[2][9] = 9;
       },
       "Empty Lineup Spots!: Both teams must have all lineup positions filled to start a game!"},
      {"a fielder missing", [](GameState& g, WorkingSet&) { g.PlayerAtPosition[2][6] = 0; },
       "Fielder Missing At Shortstop!: Both teams must have all fielding positions filled to start a game!"},
      {"a fielder out of position",
       [](GameState& g, WorkingSet& w) {
         g.PlayerAtPosition[1][2] = 10;  // a bench player behind the plate
         w.PositionRange[1][10][2] = 0;
         w.PlayerTable[1][10].FieldingByPosition[FieldingIndex(kRealKind, 2)].GamesAtPosition = 0;
       },
       "Player Out Of Position!: Sam Dunmore is not a Catcher! Continue?"},
      {"the home side with two shortstops", [](GameState& g, WorkingSet&) { g.BattingOrderPosition[2][7] = 6; },
       "Invalid Lineup!: Lakeport has more than one Shortstop in the lineup!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillLineup(1);
    FillLineup(2);
    g().DhInUse = "N";
    g().SideUsesDh = {"", "N", "N"};
    c.breakIt(g(), w());
    w().PlayerTable[1][10].LastName = "Dunmore        ";
    const std::size_t before = Shown().size();
    t.prompts().ExpectMessage("", PromptAnswer::No);
    RosterLeaveResult r = Exit();
    EXPECT_FALSE(r.hide);
    EXPECT_EQ(p().session.GameUnderway, "N");
    EXPECT_EQ(leave.SideLineupReady[1], "N");
    ASSERT_EQ(Shown().size(), before + 1);
    EXPECT_EQ(Shown().back(), c.shown);
  }
  ExpectPromptsDone();
}

TEST_F(RosterLeaveTest, PitcherBattingIsAskedOncePerPlaceAndYesGoesOn) {
  g().DhInUse = "Y";
  g().SideUsesDh[1] = "Y";
  g().BattingOrderPosition[1][2] = 1;  // a second place coded pitcher: his own doubled position then fails
  g().BattingOrderPosition[1][5] = 10;  // the side still bats a designated hitter
  g().PlayerAtPosition[1][10] = 9;
  g().BattingOrder[1][10] = 9;
  t.prompts().ExpectMessage("pitcher in a batting position", PromptAnswer::Yes);
  t.prompts().ExpectMessage("pitcher in a batting position", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Riverton has more than one Pitcher in the lineup!");
  EXPECT_FALSE(Exit().hide);
  ExpectPromptsDone();
}

TEST_F(RosterLeaveTest, AComputerManagedOpponentGetsItsLineupWhenThePersonLeaves) {
  auto& home = g();
  home.SideManagerKind[2] = "C";
  // Its starter is chosen with the game and bats ninth; the rest of its lineup is not set.
  for (auto* table : {&home.BattingOrder, &home.BattingOrderPosition, &home.PlayerAtPosition}) (*table)[2].fill(0);
  home.PlayerAtPosition[2][1] = 14;
  home.BattingOrder[2][9] = 14;
  home.BattingOrderPosition[2][9] = 1;
  RosterLeaveResult r = Exit();
  ExpectPromptsDone();
  EXPECT_TRUE(r.hide) << (Shown().empty() ? "" : Shown().back());
  for (int place = 1; place <= 9; ++place) EXPECT_NE(home.BattingOrder[2][static_cast<std::size_t>(place)], 0) << place;
  EXPECT_EQ(w().TeamSlot, 1);
  EXPECT_EQ(w().CurrentTeam, 1);
}

// During play: the batting side (visitors) needs a hitter, the fielding side its
// nine, and a removed runner must be replaced.
TEST_F(RosterLeaveTest, DuringPlayTheFirstFailingCheckKeepsTheWindowOpen) {
  p().session.GameUnderway = "Y";
  g().Inning = 4;
  g().BattingSide = 1;
  g().FieldingSide = 2;
  g().CurrentBattingPlace[1] = 5;
  struct Case {
    const char* name;
    void (*breakIt)(GameState&, WorkingSet&);
    const char* shown;
  };
  const Case cases[] = {
      {"no hitter at the place due up", [](GameState& g, WorkingSet&) { g.BattingOrder[1][5] = 0; },
       "Missing Hitter!: The batting team has no hitter selected!"},
      {"fielders missing: the highest position is named",
       [](GameState& g, WorkingSet&) {
         g.PlayerAtPosition[2][2] = 0;
         g.PlayerAtPosition[2][8] = 0;
       },
       "Missing A Center Fielder!: The team in the field is missing fielders!"},
      {"a removed runner still on second",
       [](GameState& g, WorkingSet& w) {
         g.Runners.RunnerOnBase(2) = 7;
         w.PlayerUnavailable[1][7] = 1;
       },
       "Missing Runner!: The runner on 2nd must be replaced!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillLineup(1);
    FillLineup(2);
    g().Runners.Clear();
    w().PlayerUnavailable[1].fill(0);
    c.breakIt(g(), w());
    const std::size_t before = Shown().size();
    t.prompts().ExpectMessage("");
    EXPECT_FALSE(Exit().hide);
    ASSERT_EQ(Shown().size(), before + 1);
    EXPECT_EQ(Shown().back(), c.shown);
  }
  ExpectPromptsDone();
  // Nothing wrong: the window hides and the pick is cleared.
  FillLineup(1);
  FillLineup(2);
  g().Runners.Clear();
  w().PlayerUnavailable[1].fill(0);
  screen.SelectedPlayerIndex = 4;
  RosterLeaveResult r = Exit();
  EXPECT_TRUE(r.hide);
  EXPECT_EQ(screen.SelectedPlayerIndex, 0);
}

TEST_F(RosterLeaveTest, AMissingDesignatedHitterIsAskedAndYesTurnsItOffAndStays) {
  p().session.GameUnderway = "Y";
  g().Inning = 2;
  g().BattingSide = 2;
  g().FieldingSide = 1;
  g().DhInUse = "Y";
  g().SideUsesDh[1] = "Y";
  g().BattingOrderPosition[1][9] = 10;  // the slot keeps its designated hitter in the order
  g().PlayerAtPosition[1][10] = 0;
  t.prompts().ExpectMessage("The team in the field is missing A DH. Play without a DH?", PromptAnswer::Yes);
  RosterLeaveResult r = Exit();
  EXPECT_FALSE(r.hide);
  EXPECT_TRUE(r.showLineupCard);
  EXPECT_EQ(g().SideUsesDh[1], "N");
  // Asked again with No: play goes on with the designated hitter rule as it is.
  g().SideUsesDh[1] = "Y";
  t.prompts().ExpectMessage("Play without a DH?", PromptAnswer::No);
  EXPECT_TRUE(Exit().hide);
  EXPECT_EQ(g().SideUsesDh[1], "Y");
  ExpectPromptsDone();
}

TEST_F(RosterLeaveTest, ExitTurnsOffTheDesignatedHitterOfASideThatNoLongerBatsOne) {
  p().session.GameUnderway = "Y";
  g().Inning = 5;
  g().SideUsesDh[1] = "Y";
  g().DhBattingSlot[1] = 9;  // the pitcher bats there now (code 1)
  Exit();
  EXPECT_EQ(g().SideUsesDh[1], "N");
  // A pinch hitter in the designated hitter's place keeps the rule.
  g().SideUsesDh[1] = "Y";
  g().BattingOrderPosition[1][9] = 11;
  Exit();
  EXPECT_EQ(g().SideUsesDh[1], "Y");
}

TEST_F(RosterLeaveTest, TheCloseBoxDuringAGameOnlyBeeps) {
  screen.SelectedPlayerIndex = 3;
  EXPECT_FALSE(RosterCloseRequested(p(), screen, leave, true));
  EXPECT_EQ(t.prompts().Beeps(), 1);
  EXPECT_EQ(screen.SelectedPlayerIndex, 3);
  EXPECT_EQ(p().session.GameUnderway, "N");
  EXPECT_TRUE(Shown().empty());
}

TEST_F(RosterLeaveTest, OutsideAGameLeavingSavesTheClubWithoutLimitQuestions) {
  p().session.GameInProgress = "N";
  // 25 active against a limit of 23: never asked outside a game.
  EXPECT_EQ(FileLength(p().LeagueFile("ZTPLAYER")), 0u);
  EXPECT_TRUE(RosterCloseRequested(p(), screen, leave, true));
  ExpectPromptsDone();
  EXPECT_TRUE(Shown().empty());
  EXPECT_GE(FileLength(p().LeagueFile("ZTPLAYER")), 25u * kPlayerRecordLength);  // the club was saved
  for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(w().PlayerTable[slot][1].PlayerTeamNumber, 0);
  // Not shown: nothing happens at all.
  test::LoadFixtureTeams(p());
  w().TeamSlot = 1;
  w().CurrentTeam = 1;
  EXPECT_FALSE(ExitRoster(p(), screen, leave, false).hide);
  EXPECT_EQ(w().PlayerTable[1][1].PlayerTeamNumber, 1);
}

TEST_F(RosterLeaveTest, InternetHandOver) {
  p().session.InternetHostFlag = "Y";
  g().InternetLocalSide = 1;
  g().NetLocalSide = 1;
  g().NetRemoteSide = 2;
  // The host before its game has started: told to wait, the game not under way.
  p().session.GameUnderway = "Y";
  t.prompts().ExpectMessage("...Waiting for opponents final starting lineup!");
  EXPECT_FALSE(Exit().hide);
  EXPECT_EQ(p().session.GameUnderway, "N");
  // The opponent's "OK" came before the first pitch: the host's lineups are checked,
  // the game is ready and under way, and the window goes.
  RosterLeaveState ready;
  g().OpponentReady = "Y";
  EXPECT_TRUE(ExitRoster(p(), screen, ready, true).hide);
  EXPECT_EQ(sent, (std::vector<std::string>{"LINEUP", "GAMEREADY"}));
  EXPECT_EQ(p().session.GameUnderway, "Y");
  EXPECT_EQ(ready.GameStartedFlag, "N");
  g().OpponentReady = "N";
  sent.clear();
  p().session.GameUnderway = "N";
  // Once a pitch has been thrown the host's lineups are checked and the game is ready.
  g().Balls = 1;
  EXPECT_TRUE(Exit().hide);
  EXPECT_EQ(sent, (std::vector<std::string>{"LINEUP", "GAMEREADY"}));
  EXPECT_EQ(leave.GameStartedFlag, "Y");
  ExpectPromptsDone();

  // The joining computer, managing the remote side, before the first play: its
  // lineup goes to the host, with "OK" once it is complete; the window stays open.
  test::TestProgram client;
  Program& c = client.p();
  std::vector<std::string> clientSent;
  c.SetPeerPort(std::make_unique<test::RecordingPeer>([&](const std::string& m) { clientSent.push_back(m); }));
  BuildStatLabels(c);
  test::LoadFixtureTeams(c);
  c.session.GameInProgress = "Y";
  c.session.InternetClientFlag = "Y";
  c.game->InternetLocalSide = 2;
  c.game->NetRemoteSide = 2;
  c.working->TeamSlot = 2;
  c.working->CurrentTeam = 2;
  RosterScreenState s;
  RosterLeaveState l;
  EXPECT_FALSE(ExitRoster(c, s, l, true).hide);
  EXPECT_EQ(clientSent, std::vector<std::string>{"LINEUP"});  // nothing in its lineup yet
  for (int place = 1; place <= 9; ++place) {
    c.game->BattingOrder[2][place] = place;
    c.game->PlayerAtPosition[2][place] = place;
  }
  EXPECT_FALSE(ExitRoster(c, s, l, true).hide);
  EXPECT_EQ(clientSent, (std::vector<std::string>{"LINEUP", "LINEUP", "OK"}));
  EXPECT_TRUE(client.prompts().Shown().empty());
}

TEST_F(RosterLeaveTest, TheHostWaitsDuringPlayUntilTheGameHasStarted) {
  p().session.InternetHostFlag = "Y";
  p().session.GameUnderway = "Y";
  g().Balls = 2;  // the exit procedure sees the game as started ...
  leave.GameStartedFlag = "N";
  EXPECT_TRUE(Exit().hide);
  // ... and once started it stays so, whatever the count says afterwards.
  g().Balls = 0;
  EXPECT_TRUE(Exit().hide);
  EXPECT_EQ(leave.GameStartedFlag, "Y");
  EXPECT_TRUE(Shown().empty());
}

class SetRosterLimitTest : public RosterLeaveTest {
 protected:
  void SetUp() override {
    RosterLeaveTest::SetUp();
    p().session.GameInProgress = "N";
  }
};

TEST_F(SetRosterLimitTest, RefusalsAndNoChangeNothing) {
  p().rules->LeagueRules.ActiveRosterLimitRule = 0;
  t.prompts().ExpectMessage("This league does not have an opening day roster limit!");
  EXPECT_FALSE(SetRosterToLimit(p(), 1));
  p().rules->LeagueRules.SeptemberRosterLimitRule = 0;
  t.prompts().ExpectMessage("This league does not have a September 1st roster limit!");
  EXPECT_FALSE(SetRosterToLimit(p(), 2));
  EXPECT_EQ(Shown()[1], "Continue?: This league does not have a September 1st roster limit!");
  p().rules->LeagueRules.ActiveRosterLimitRule = 9;
  t.prompts().ExpectMessage(
      "Computer General Manager promote & demote players to arrive at the opening day roster limit?",
      PromptAnswer::No);
  EXPECT_FALSE(SetRosterToLimit(p(), 1));
  p().directory->TeamTable[1].ReplayWins = 3;
  t.prompts().ExpectMessage("Sept 1 roster limit?", PromptAnswer::Yes);
  p().rules->LeagueRules.SeptemberRosterLimitRule = 16;
  t.prompts().ExpectMessage(
      "Riverton has already started their season. All demotions will count against the maximum number of demotions",
      PromptAnswer::No);
  EXPECT_FALSE(SetRosterToLimit(p(), 2));
  ExpectPromptsDone();
  for (int i = 1; i <= test::kFixturePlayersPerTeam; ++i) EXPECT_EQ(w().PlayerTable[1][i].ActiveFlag, 0) << i;
}

TEST_F(SetRosterLimitTest, TheGeneralManagerFillsTheActiveRosterToTheLimit) {
  w().PlayerTable[1][12].AlwaysActiveIfAvailable = 1;
  t.prompts().ExpectMessage("opening day roster limit?", PromptAnswer::Yes);
  EXPECT_TRUE(SetRosterToLimit(p(), 1));
  ExpectPromptsDone();
  EXPECT_EQ(w().PlayerTable[1][12].ActiveFlag, 0);
  const AvailableRoster available = CountAvailableRoster(p(), 1);
  EXPECT_EQ(available.players, 23);  // the opening-day limit
}

}  // namespace
}  // namespace bb
