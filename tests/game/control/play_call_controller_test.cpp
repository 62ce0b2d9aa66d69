/*
 * Each test fills the play-call box for one side, presses a button, row or key, and checks the
 * BoxResult it gets back against the driver's call text, the game state and the scripted prompts.
 * World ties the game fixture, the screen model, the control state and the controller together, so
 * a press can be followed from the screen to the driver. The box has to be filled before the
 * press, and a second fill replaces what a test changed in the list. Tests that loop over cases
 * give every case a World of its own, because a press leaves marks in the game that would alter
 * the next one.
 */
#include "game/control/play_call_controller.h"

#include <deque>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/driver/play_driver.h"
#include "engine/game_fixture.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "game/play_presentation.h"
#include "manager/computer_manager.h"
#include "program/settings_state.h"

namespace bb::test {
namespace {

// Keeps the screen model inside the view, so the box and the test work on the same controls and a
// test can disable or recolour one directly.
class ScreenView : public RecordingView {
 public:
  GameScreenModel model;
  GameScreenModel* Screen() override { return &model; }
};

// Answers the squeeze question from a queue and counts how often it was asked. With answers
// {"NONE"} the first question gets NONE and a second would get SAFETY, the answer for an empty
// queue.
class SqueezePort : public ComputerManager {
 public:
  std::deque<std::string> answers;
  int asked = 0;
  std::string ChooseSqueezeKind(Program&) override {
    ++asked;
    // The front is copied before the pop, since the popped element is destroyed.
    std::string k = answers.empty() ? "SAFETY" : answers.front();
    if (!answers.empty()) answers.pop_front();
    return k;
  }
};

// A game between two persons with the play-call box on a screen.
struct World {
  // The box is built from screen(), which already creates the view while the members are being
  // initialised, before this body runs.
  World() : box(f.p, screen(), control) {
    auto port = std::make_unique<SqueezePort>();
    // The plain pointer is taken before the move, because the unique_ptr is null afterwards. It
    // only observes the port and must not delete it.
    squeeze = port.get();
    f.p.SetManagerPort(std::move(port));
    g.BattingSide = 1;
    g.FieldingSide = 2;
    g.SideManagerKind[1] = g.SideManagerKind[2] = "H";
    f.p.settings->record.Set(setting::OutcomeBoxTipEdition, static_cast<std::int16_t>(f.p.session.EditionYear));
    // Place 1 bats the centre fielder, so no pitcher is due unless a case says so.
    for (int side = 1; side <= 2; ++side) {
      // The two assignments form a swap: position 8 goes to place 1 and position 1, the pitcher,
      // to place 8, so the order still holds a pitcher.
      g.BattingOrderPosition[static_cast<std::size_t>(side)][1] = 8;
      g.BattingOrderPosition[static_cast<std::size_t>(side)][8] = 1;
    }
  }
  // Creates the view at the first call and returns the same model afterwards, so references from
  // separate calls all reach one screen.
  GameScreenModel& screen() {
    if (view == nullptr) {
      auto v = std::make_unique<ScreenView>();
      view = v.get();
      f.p.SetView(std::move(v));
    }
    return view->model;
  }
  // Fills the box for the side named.
  void Box(const char* side) {
    // RefreshPlayBox is given only the program, so the side has to be stored in the driver before
    // the call.
    g.driver.PlayCallSide = side;
    RefreshPlayBox(f.p);
  }
  // Puts roster index idx on a base, or empties the base when idx is 0. Runners placed earlier on
  // other bases stay.
  void Runner(int base, int idx) {
    g.Runners.slot[static_cast<std::size_t>(base)].RunnerOnBase = idx;
    // The set is rebuilt from all three bases instead of being added to, so it cannot keep a base
    // that was just emptied.
    g.BasesOccupied.Clear();
    for (int b = 1; b <= 3; ++b)
      if (g.Runners.RunnerOnBase(b) != 0) g.BasesOccupied.Add(b);
  }
  ScriptedPrompter& prompts() { return f.tp.prompts(); }

  GameFixture f;
  GameState& g = f.g;
  // Must stay declared above box. The box's initialiser calls screen(), which tests and sets this
  // pointer, and a later declaration would reset it to null after the view was made.
  ScreenView* view = nullptr;
  GameControlState control;
  PlayCallController box;
  SqueezePort* squeeze = nullptr;
};

class ControllerTest : public ::testing::Test, public World {};

TEST_F(ControllerTest, EachCallCheckStopsTheCallWithItsMessageInOrder) {
  struct Case {
    const char* name;
    // A lambda without captures converts to this plain function pointer. It receives the World
    // because each case damages its own game, not the fixture's.
    void (*fault)(World&);
    const char* message;
  } cases[] = {
      {"no batter", [](World& t) { t.g.BattingOrder[1][1] = 0; }, "A Batter Must Be Selected!"},
      {"runner out of the game",
       [](World& t) {
         // Roster 5 of the batting side stands on second and is then flagged as out of the game.
         t.Runner(2, 5);
         t.g.OutOfGameFlag[1][5] = 1;
       },
       "The runner on second must be replaced!"},
      {"no shortstop", [](World& t) { t.g.PlayerAtPosition[2][6] = 0; }, "Missing a Shortstop!"},
      {"no catcher and no shortstop: the shortstop is named first",
       [](World& t) {
         // Positions 2 and 6 are both empty, yet the message is about 6, so the checks do not
         // simply run upward by position number.
         t.g.PlayerAtPosition[2][2] = 0;
         t.g.PlayerAtPosition[2][6] = 0;
       },
       "Missing a Shortstop!"},
      {"fielding order", [](World& t) { t.g.BattingOrderPosition[2][3] = 11; }, "Defensive lineup is not complete!"},
      {"no batter before a missing fielder",
       [](World& t) {
         t.g.BattingOrder[1][1] = 0;
         t.g.PlayerAtPosition[2][6] = 0;
       },
       "A Batter Must Be Selected!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World t;
    t.Box("OFFENSE");
    // The fault comes after the box was filled from a sound game, so the check has to happen at
    // the click and not at the fill.
    c.fault(t);
    t.prompts().ExpectMessage(c.message);
    // A marker text: finding it again after the click proves that a refused call writes nothing to
    // the driver.
    t.g.driver.PlayCallText = "unchanged";
    BoxResult r = t.box.CallButton(1);
    EXPECT_EQ(r.action, BoxAction::Refused);
    EXPECT_EQ(t.g.driver.PlayCallText, "unchanged");
    // The streamed front() is evaluated only when the expectation fails, that is when the list has
    // an element.
    EXPECT_TRUE(t.prompts().Failures().empty()) << t.prompts().Failures().front();
  }
}

TEST_F(ControllerTest, ACallButtonMakesTheListsCallAndAnEmptyListTheDefaultCall) {
  Box("OFFENSE");
  // The first half is about calls taken from the list, so an empty list must end the test here
  // rather than pass through the default call.
  ASSERT_FALSE(screen().playCall.PlayList.empty());
  BoxResult r = box.CallButton(4);
  EXPECT_EQ(r.action, BoxAction::Called);
  EXPECT_EQ(g.driver.PlayCallText, "4 Take Pitch");
  EXPECT_EQ(r.outcome, PlayCallOutcome::RunPitch);
  EXPECT_FALSE(screen().Find("Command2", 1)->enabled);
  // An empty list: the side's first call without the list's checks.
  Box("DEFENSE");
  // Cleared after Box, which would fill it again.
  screen().playCall.PlayList.clear();
  g.BattingOrder[1][1] = 0;  // would fail the list's batter check
  // Button 3 is pressed but the call is "1 Pitch": without a list the button's number has no
  // effect.
  r = box.CallButton(3);
  EXPECT_EQ(r.action, BoxAction::Called);
  EXPECT_EQ(g.driver.PlayCallText, "1 Pitch");
  EXPECT_TRUE(prompts().Failures().empty());
}

TEST_F(ControllerTest, LockedGameOverAndDisabledButtonsOnlyBeep) {
  Box("OFFENSE");
  // List rows count from 0 and buttons from 1, so disabling button 2 blocks row 1.
  screen().Item("Command2", 2, ItemKind::Control).enabled = false;
  EXPECT_EQ(box.ListClick(1).action, BoxAction::Beeped);
  f.p.session.GameOver = "Y";
  EXPECT_EQ(box.ListClick(0).action, BoxAction::Beeped);
  // Reset so that the next three beeps come from the shape's colour and not from the finished
  // game.
  f.p.session.GameOver = "N";
  screen().Item("ControlShape", 0, ItemKind::Shape).backColor = 0x0000FF;
  EXPECT_EQ(box.CallButton(1).action, BoxAction::Beeped);
  EXPECT_EQ(box.QuickCall().action, BoxAction::Beeped);
  // The key b opens the box score on an unlocked screen, so this beep is the lock's doing.
  EXPECT_EQ(box.KeyPress('b').action, BoxAction::Beeped);
  EXPECT_EQ(prompts().Beeps(), 5);
}

TEST_F(ControllerTest, ThePitcherBatsWarningComesOncePerCallAndNotOnTheQKey) {
  f.p.settings->record.Set(setting::WarnBeforePitcherBats, std::uint8_t{1});
  // Position 1 in place 1 makes the pitcher the batter due, undoing the swap made by World.
  g.BattingOrderPosition[1][1] = 1;
  Box("OFFENSE");
  // One message is scripted for three presses: the first is refused with it, while the repeated
  // press and the later Q press go through.
  prompts().ExpectMessage("My Pitcher Is About To Hit!");
  EXPECT_EQ(box.CallButton(1).action, BoxAction::Refused);
  BoxResult again = box.CallButton(1);
  EXPECT_EQ(again.action, BoxAction::Called);
  EXPECT_EQ(g.driver.PlayCallText, "1 Hit");
  // The next call may warn again; the key Q never does.
  box.AfterPlay();
  Box("OFFENSE");
  screen().Item("QuickPitchHitCommand", 0, ItemKind::Control).enabled = true;
  EXPECT_EQ(box.KeyPress('q').action, BoxAction::Called);
  // A Q call does not count as a quick call, whereas the computer button's call sets this to 1.
  EXPECT_EQ(control.QuickCallMade, 0);
  EXPECT_TRUE(prompts().Failures().empty());
}

TEST_F(ControllerTest, TheShortRestQuestionComesOnlyAtTheFirstCallOfAPersonAgainstTheComputer) {
  g.SideManagerKind[2] = "C";
  const int starter = g.PlayerAtPosition[2][1];
  f.p.working->ShortRestFlag[2][static_cast<std::size_t>(starter)] = 1;
  // The answer No takes the starter out of the order, so both tables are saved here for the second
  // half.
  const auto order = g.BattingOrder[2];
  const auto positions = g.BattingOrderPosition[2];
  Box("OFFENSE");
  prompts().ExpectMessage("to pitch on short rest? Click NO to change the pitcher.", PromptAnswer::No);
  BoxResult r = box.CallButton(1);
  // Answering No undoes the start: the roster of side 2 opens, a person manages it, the pitcher's
  // position is empty, no pitcher counts as used and the game is not under way.
  EXPECT_EQ(r.action, BoxAction::OpenRoster);
  EXPECT_EQ(r.side, 2);
  EXPECT_EQ(g.SideManagerKind[2], "H");
  EXPECT_EQ(g.PlayerAtPosition[2][1], 0);
  EXPECT_EQ(g.PitchersUsedCount[2], 0);
  EXPECT_EQ(f.p.session.GameUnderway, "N");
  // Place 10 is searched too, so the starter may not linger in the extra place behind the nine
  // batters.
  for (int place = 1; place <= 10; ++place) EXPECT_NE(g.BattingOrder[2][static_cast<std::size_t>(place)], starter);
  // Asked once a game: the next click goes to the call (the person put a starter back).
  g.PlayerAtPosition[2][1] = starter;
  g.BattingOrder[2] = order;
  g.BattingOrderPosition[2] = positions;
  // The side is the computer's again and the short-rest flag still stands, so only the memory of
  // having asked can keep the question away.
  g.SideManagerKind[2] = "C";
  Box("OFFENSE");
  EXPECT_EQ(box.CallButton(1).action, BoxAction::Called);
  EXPECT_TRUE(prompts().Failures().empty());

  // Two persons: nobody is asked.
  World t;
  t.f.p.working->ShortRestFlag[2][static_cast<std::size_t>(starter)] = 1;
  t.Box("OFFENSE");
  EXPECT_EQ(t.box.CallButton(1).action, BoxAction::Called);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(ControllerTest, TheRiskySqueezeRuleAsksForPoorBuntersAndSlowRunners) {
  // Pairs one step apart mark the limits: bunt 2 is risky with run 5 but not 6, bunt 3 with run 3
  // but not 4. Bunt 1 is risky even with run 9, and run 1 even with bunt 4.
  struct Case {
    int bunt, run;
    bool risky;
  } cases[] = {{4, 6, false}, {1, 9, true}, {4, 1, true}, {2, 5, true}, {2, 6, false},
               {3, 3, true},  {3, 4, false}, {5, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bunt) + "/" + std::to_string(c.run));
    World t;
    t.Runner(3, 7);
    // The rating is stored with a hundred added, and the question shows it without: 102 reads as
    // "Bunt: 2".
    t.f.Player(1, 1).BuntSacRating = static_cast<std::uint8_t>(100 + c.bunt);
    t.f.Player(1, 7).BaseRunningRating = static_cast<std::uint8_t>(c.run);
    t.f.Player(1, 1).LastName = "Abbott";
    t.f.Player(1, 7).LastName = "Garrick";
    t.Box("OFFENSE");
    if (c.risky) {
      t.prompts().ExpectMessage("Abbott Bunt: " + std::to_string(c.bunt) + "\rGarrick Run: " + std::to_string(c.run),
                                PromptAnswer::No);
    }
    BoxResult r = t.box.CallButton(8);
    EXPECT_EQ(r.action, c.risky ? BoxAction::Refused : BoxAction::Called);
    // The squeeze kind is asked only after the risk question is passed, so a No there leaves the
    // count at 0.
    EXPECT_EQ(t.squeeze->asked, c.risky ? 0 : 1);
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
  // Closing the squeeze window without a choice makes no call.
  World t;
  t.Runner(3, 7);
  // The same 4 and 6 as the first case, which is not risky, so only the answer NONE can refuse
  // this call.
  t.f.Player(1, 1).BuntSacRating = 104;
  t.f.Player(1, 7).BaseRunningRating = 6;
  t.Box("OFFENSE");
  t.squeeze->answers = {"NONE"};
  EXPECT_EQ(t.box.CallButton(8).action, BoxAction::Refused);
  EXPECT_EQ(t.g.driver.SqueezeCall, "NONE");
}

TEST_F(ControllerTest, KeysActByTheirLetter) {
  struct Case {
    char key;
    const char* side;
    bool internet;
    BoxAction action;
  } cases[] = {
      {'i', "OFFENSE", false, BoxAction::Beeped},      {'I', "DEFENSE", false, BoxAction::InfieldAlignment},
      {'s', "DEFENSE", false, BoxAction::SitAll},      {'p', "DEFENSE", false, BoxAction::ScoreSheet},
      {'r', "OFFENSE", false, BoxAction::ReplayFrame}, {'b', "OFFENSE", false, BoxAction::BoxScore},
      {'c', "OFFENSE", true, BoxAction::Beeped},       {' ', "OFFENSE", true, BoxAction::Beeped},
      {'x', "OFFENSE", false, BoxAction::None},        {'v', "OFFENSE", false, BoxAction::None},
      {'3', "DEFENSE", false, BoxAction::Called},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.key));
    World t;
    t.Box(c.side);
    // Off in every case, which is why v does nothing while r still shows the replay frame.
    t.screen().Item("VideoReplayCommand", 0, ItemKind::Control).enabled = false;
    if (c.internet) t.f.p.session.InternetHostFlag = "Y";
    EXPECT_EQ(t.box.KeyPress(c.key).action, c.action);
  }
}

TEST_F(ControllerTest, TheComputerButtonHandsOneCallToTheComputer) {
  // The visitors are the computer's: with the home side's call handed over too,
  // both sides are the computer's for this one play.
  g.SideManagerKind[1] = "C";
  Box("DEFENSE");
  BoxResult r = box.ComputerCallButton();
  EXPECT_EQ(r.action, BoxAction::Called);
  // Only the handed-over side is marked. The mark tells a borrowed side from the visitors, whom
  // the computer manages anyway, and AfterPlay gives back side 2 alone.
  EXPECT_EQ(g.ComputerTakeover[2], 1);
  EXPECT_EQ(g.ComputerTakeover[1], 0);
  EXPECT_EQ(control.QuickCallMade, 1);
  EXPECT_EQ(g.SideManagerKind[2], "C");
  // The computer pitched.
  EXPECT_EQ(g.PitchApproach, "NORMAL");
  // The driver sees the hand-over: the play is shown, not played without display,
  // though the button set the instant speed.
  EXPECT_EQ(f.p.settings->record.Get(setting::ComputerGameSpeed), 0);
  EXPECT_EQ(QuickPlayModeFor(g, g.driver.options), 0);
  box.AfterPlay();
  EXPECT_EQ(g.SideManagerKind[2], "H");
  EXPECT_EQ(g.SideManagerKind[1], "C");
  EXPECT_EQ(g.ComputerTakeover[2], 0);
}

TEST_F(ControllerTest, PitchModeTogglesTheLabelAndTheMenuMark) {
  Box("OFFENSE");
  box.TogglePitchModeLabel();
  EXPECT_EQ(g.PitchByPitchMode, 1);
  EXPECT_EQ(screen().Find("PitchByPitchLabel")->caption, " Pitch Mode ");
  // The menu mark stands for at-bat mode, so it is off while the pitch mode is 1 and on again at
  // 0.
  EXPECT_FALSE(box.PitchModeMenuChecked());
  box.TogglePitchModeMenu();
  EXPECT_EQ(g.PitchByPitchMode, 0);
  EXPECT_EQ(screen().Find("PitchByPitchLabel")->caption, " Ab Mode ");
  EXPECT_TRUE(screen().Find("Command2", 4)->enabled);
  // As an internet client the click is ignored: the mode stays 0 where the first click of this
  // test made it 1.
  f.p.session.InternetClientFlag = "Y";
  box.TogglePitchModeLabel();
  EXPECT_EQ(g.PitchByPitchMode, 0);
}

}  // namespace
}  // namespace bb::test
