/*
 * Feeds play calls in as text and checks the game state, the next side to call and the play box
 * that result. A call is put in the driver's PlayCallText and handled by PlayCalled, which answers
 * RunPitch when the pitch can be thrown, Waiting when another call is needed, or Sent when a
 * joining computer passes its call on. Questions to a person go to a scripted manager port, and
 * the refreshed lists and buttons land in a screen model owned by the test view. Game state
 * carries over from one call to the next within a test, so the table loops reset what they check.
 */
#include "game/play_call.h"

#include <deque>

#include <gtest/gtest.h>

#include "engine/game_fixture.h"
#include "game/game_screen_model.h"
#include "game/play_presentation.h"
#include "manager/computer_manager.h"
#include "program/rules_state.h"

namespace bb::test {
namespace {

// A screen with a display list, so the play-box refresh has a box to fill.
class ScreenView : public RecordingView {
 public:
  GameScreenModel model;
  // Hands out the view's own member, so the pointer is good only as long as the view lives.
  GameScreenModel* Screen() override { return &model; }
};

// Answers the play-call dialogs from a script and keeps what each offered.
class ScriptedPort : public ComputerManager {
 public:
  // Answers count from 1 in the order the choices were offered; 0 stands for a cancelled dialog.
  std::deque<int> stealAnswers, pickoffAnswers;
  std::deque<std::string> squeezeAnswers;
  bool confirmWalk = true;
  // Each opened dialog adds its list here, so an empty vector proves that no question was asked.
  std::vector<std::vector<std::string>> stealOffers, pickoffOffers;
  int walkQuestions = 0;

  int ChooseSteal(Program&, const std::vector<std::string>& choices) override {
    // Recorded before the answer is taken, so a cancelled dialog leaves its offer behind too.
    stealOffers.push_back(choices);
    return Next(stealAnswers);
  }
  int ChoosePickoffBase(Program&, const std::vector<std::string>& choices) override {
    pickoffOffers.push_back(choices);
    return Next(pickoffAnswers);
  }
  std::string ChooseSqueezeKind(Program&) override {
    // An empty script picks the safety squeeze and does not cancel; a test that wants a cancel has
    // to queue "NONE".
    std::string k = squeezeAnswers.empty() ? "SAFETY" : squeezeAnswers.front();
    if (!squeezeAnswers.empty()) squeezeAnswers.pop_front();
    return k;
  }
  bool ConfirmIntentionalWalk(Program&) override {
    ++walkQuestions;
    return confirmWalk;
  }

 private:
  static int Next(std::deque<int>& q) {
    // The value is copied out before the pop, which destroys the front element. An empty queue
    // yields 0, so a dialog that a test did not expect acts as cancelled.
    int v = q.empty() ? 0 : q.front();
    if (!q.empty()) q.pop_front();
    return v;
  }
};

class PlayCallTest : public ::testing::Test {
 protected:
  PlayCallTest() {
    auto v = std::make_unique<ScreenView>();
    // The raw pointer is taken before ownership moves to the program. Moving the unique_ptr does
    // not move the view, so the pointer stays good while the program keeps that view.
    screen = &v->model;
    f.p.SetView(std::move(v));
    auto port = std::make_unique<ScriptedPort>();
    // The local variable hides the member of the same name, hence `this->`. It has to come before
    // the move, which leaves the local pointer null.
    this->port = port.get();
    f.p.SetManagerPort(std::move(port));
    g.BattingSide = 1;
    g.FieldingSide = 2;
    g.BatterIndex = 2;
    // Comes after the sides are set, because Managers uses them as indexes.
    Managers("H", "H");
  }

  // "H" stands for a person and "C" for the computer. Which one the offence has largely decides
  // whether a defence call waits or runs the pitch.
  void Managers(const char* offence, const char* defence) {
    g.SideManagerKind[g.BattingSide] = offence;
    g.SideManagerKind[g.FieldingSide] = defence;
  }
  // Takes the occupied bases as digits and clears all three first. Player 3 + base stands on each:
  // "13" puts player 4 on first and player 6 on third. RunnerGoing is left alone, so tests clear
  // it themselves.
  void Bases(const std::string& bases) {
    for (int b = 1; b <= 3; ++b) g.Runners.slot[static_cast<std::size_t>(b)].RunnerOnBase = 0;
    for (char c : bases) g.Runners.slot[static_cast<std::size_t>(c - '0')].RunnerOnBase = 3 + (c - '0');
    // The slots and this summary describe the same runners and must be set together. A name before
    // `::` is looked up without regard to functions, so this does not mean the method it stands
    // in.
    g.BasesOccupied = Bases::FromText(bases);
  }
  // Goes straight to PlayCalled, without the trimming, the squeeze question and the default call
  // that MakePlayCall adds.
  PlayCallOutcome Call(const std::string& text, bool noThrow = false) {
    g.driver.PlayCallText = text;
    return PlayCalled(f.p, noThrow);
  }
  // Indexed by the base a runner starts from, so entry 0 stays unused: {0, 1, 0, 1} means the
  // runners on first and third are off.
  std::array<int, 4> Going() const { return g.RunnerGoing; }

  GameFixture f;
  GameState& g = f.g;
  GameScreenModel* screen = nullptr;
  ScriptedPort* port = nullptr;
};

TEST_F(PlayCallTest, DefencePitchCallsSetTheApproachAndHandTheCallToAPersonsOffence) {
  struct Case {
    const char* call;
    const char* approach;
  } cases[] = {{"1 Pitch", "NORMAL"},          {"2 Around", "AROUND"},    {"2 Pitch Around", "AROUND"},
               {"3 Aggressive", "AGGRESSIVE"}, {"3 Pitch To Contact", "AGGRESSIVE"}, {" 6 PitchOut ", "PITCHOUT"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    // Emptied so that neither the approach nor the list of the previous case can satisfy the
    // checks.
    g.PitchApproach = "";
    screen->playCall.PlayList.clear();
    EXPECT_EQ(Call(c.call), PlayCallOutcome::Waiting);
    EXPECT_EQ(g.PitchApproach, c.approach);
    // The refresh offered the offence its calls; the side reads "DEFENSE" again after.
    EXPECT_TRUE(screen->playCall.OffenceCalls);
    EXPECT_EQ(screen->playCall.PlayList.front(), "1 Hit");
    EXPECT_EQ(g.driver.PlayCallSide, "DEFENSE");
    EXPECT_EQ(f.p.session.GameUnderway, "Y");
  }
}

TEST_F(PlayCallTest, DefencePitchAgainstAComputerOffenceRunsThePitchAndTakesTheNoThrowBox) {
  Managers("C", "H");
  EXPECT_EQ(Call("1 Pitch", true), PlayCallOutcome::RunPitch);
  EXPECT_EQ(g.driver.NoThrowOn, 1);
  EXPECT_EQ(g.driver.PlayCallSide, "DEFENSE");
  // A computer offence is offered nothing, so the box stays empty and the pitch runs at once.
  EXPECT_TRUE(screen->playCall.PlayList.empty());
  // The box is read afresh with each call: passing false turns the earlier 1 back into 0.
  EXPECT_EQ(Call("2 Around", false), PlayCallOutcome::RunPitch);
  EXPECT_EQ(g.driver.NoThrowOn, 0);
}

TEST_F(PlayCallTest, OffenceCallsSetTheirFlagsAndRunThePitch) {
  EXPECT_EQ(Call("1 Hit"), PlayCallOutcome::RunPitch);
  EXPECT_FALSE(g.BuntOn);
  EXPECT_EQ(Call("3 Bunt-Sac"), PlayCallOutcome::RunPitch);
  EXPECT_TRUE(g.BuntOn);
  EXPECT_EQ(g.driver.BuntCall, "SAC");
  // Set beforehand to show that a bunt for a hit cancels a squeeze left on from an earlier call.
  g.driver.SqueezeOn = true;
  EXPECT_EQ(Call("7 Bunt-Hit"), PlayCallOutcome::RunPitch);
  EXPECT_EQ(g.driver.BuntCall, "HIT");
  EXPECT_FALSE(g.driver.SqueezeOn);
  EXPECT_EQ(Call("4 Take Pitch"), PlayCallOutcome::RunPitch);
  EXPECT_EQ(g.TakeSign, 1);
  EXPECT_EQ(g.driver.PlayCallSide, "DEFENSE");
}

TEST_F(PlayCallTest, HitAndRunMarksTheRunnersByTheBases) {
  struct Case {
    const char* call;
    const char* bases;
    std::array<int, 4> going;
    const char* hitAndRun;
    const char* runAndHit;
    const char* steal;
  } cases[] = {
      {"2 Hit + Run", "", {0, 0, 0, 0}, "N", "N", "N"},  // plays as "1 Hit"
      {"2 Hit + Run", "1", {0, 1, 0, 0}, "Y", "N", "Y"},
      {"2 Hit + Run", "13", {0, 1, 0, 0}, "Y", "N", "Y"},
      {"2 Hit + Run", "2", {0, 0, 1, 0}, "Y", "N", "Y"},
      {"2 Hit + Run", "3", {0, 0, 0, 1}, "Y", "N", "Y"},
      {"2 Hit + Run", "12", {0, 1, 1, 0}, "Y", "N", "Y"},
      {"2 Hit + Run", "23", {0, 0, 1, 1}, "Y", "N", "Y"},
      {"6 Run + Hit", "13", {0, 1, 0, 0}, "N", "Y", "Y"},
      {"6 Run + Hit", "123", {0, 1, 1, 1}, "N", "Y", "Y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " on " + c.bases);
    Bases(c.bases);
    // Cleared for each case, or runners and flags from the last one could pass for this one's.
    g.RunnerGoing = {};
    g.StealCalled = false;
    g.driver.HitAndRunOn = g.driver.RunAndHitOn = false;
    EXPECT_EQ(Call(c.call), PlayCallOutcome::RunPitch);
    EXPECT_EQ(Going(), c.going);
    // Wrapped in std::string so that the text is compared and not the pointers.
    EXPECT_EQ(g.driver.HitAndRunOn, std::string(c.hitAndRun) == "Y");
    EXPECT_EQ(g.driver.RunAndHitOn, std::string(c.runAndHit) == "Y");
    EXPECT_EQ(g.StealCalled, std::string(c.steal) == "Y");
  }
}

TEST_F(PlayCallTest, StealWithOneRunnerSendsHimWithoutAsking) {
  for (const char* bases : {"1", "2", "3"}) {
    SCOPED_TRACE(bases);
    Bases(bases);
    g.RunnerGoing = {};
    EXPECT_EQ(Call("5 Steal"), PlayCallOutcome::RunPitch);
    EXPECT_TRUE(g.StealCalled);
    // Turns the base's character into an index: '2' - '0' is 2, the runner starting from second.
    EXPECT_EQ(g.RunnerGoing[static_cast<std::size_t>(bases[0] - '0')], 1);
  }
  EXPECT_TRUE(port->stealOffers.empty());
  // With nobody on base the steal sends no one and sets no flag, but the pitch is still thrown.
  Bases("");
  g.RunnerGoing = {};
  EXPECT_EQ(Call("5 Steal"), PlayCallOutcome::RunPitch);
  EXPECT_FALSE(g.StealCalled);
  EXPECT_EQ(Going(), (std::array<int, 4>{}));
}

TEST_F(PlayCallTest, StealWithTwoOrMoreRunnersAsksTheDialogsChoices) {
  struct Case {
    const char* bases;
    int answer;
    std::vector<std::string> offered;
    std::array<int, 4> going;
    int delayed;
  } cases[] = {
      {"12", 1, {" 3rd only", " 2nd and 3rd"}, {0, 0, 1, 0}, 0},
      {"12", 2, {" 3rd only", " 2nd and 3rd"}, {0, 1, 1, 0}, 0},
      {"13", 1, {" 2nd only", " 2nd and Home(delay)", " Home only"}, {0, 1, 0, 0}, 0},
      {"13", 2, {" 2nd only", " 2nd and Home(delay)", " Home only"}, {0, 1, 0, 1}, 1},
      {"23", 2, {" Home only", " 3rd and Home"}, {0, 0, 1, 1}, 0},
      {"123", 3, {" Home only", " 3rd and Home", " 2nd, 3rd, and Home"}, {0, 1, 1, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bases) + " choice " + std::to_string(c.answer));
    Bases(c.bases);
    g.RunnerGoing = {};
    g.driver.DelayedDoubleSteal = 1;  // the dialog clears it each time it opens
    port->stealAnswers = {c.answer};
    EXPECT_EQ(Call("5 Steal"), PlayCallOutcome::RunPitch);
    EXPECT_EQ(port->stealOffers.back(), c.offered);
    EXPECT_EQ(Going(), c.going);
    EXPECT_EQ(g.driver.DelayedDoubleSteal, c.delayed);
    EXPECT_TRUE(g.StealCalled);
  }
}

TEST_F(PlayCallTest, CancelledStealReturnsTheCallToTheDefenceWithoutAPitchOrRefresh) {
  Bases("12");
  port->stealAnswers = {0};
  g.driver.PlayCallSide = "OFFENSE";
  // A refresh would replace this list, so finding it unchanged shows that none took place.
  screen->playCall.PlayList = {"sentinel"};
  EXPECT_EQ(Call("5 Steal"), PlayCallOutcome::Waiting);
  EXPECT_FALSE(g.StealCalled);
  EXPECT_EQ(g.driver.PlayCallSide, "DEFENSE");
  EXPECT_EQ(screen->playCall.PlayList, std::vector<std::string>{"sentinel"});
}

TEST_F(PlayCallTest, HostFieldingTakesTheOpponentsRunnersFromTheCall) {
  f.p.session.InternetHostFlag = "Y";
  g.InternetLocalSide = g.FieldingSide;
  Bases("123");
  // The digits after the dash are the bases the runners start from, so "13" sends those on first
  // and third and no dialog opens on the host.
  EXPECT_EQ(Call("5 Steal-13"), PlayCallOutcome::RunPitch);
  EXPECT_EQ(Going(), (std::array<int, 4>{0, 1, 0, 1}));
  EXPECT_TRUE(port->stealOffers.empty());
  // On the host batting, its own person chooses.
  g.InternetLocalSide = g.BattingSide;
  g.RunnerGoing = {};
  // The first choice with the bases full is " Home only", which sends the runner from third.
  port->stealAnswers = {1};
  EXPECT_EQ(Call("5 Steal"), PlayCallOutcome::RunPitch);
  EXPECT_EQ(Going(), (std::array<int, 4>{0, 0, 0, 1}));
}

TEST_F(PlayCallTest, PickoffWithOneRunnerNeverAsks) {
  // With a computer offence the pickoff runs at once, without waiting for a second call.
  Managers("C", "H");
  Bases("2");
  g.driver.NoThrowOn = 1;
  EXPECT_EQ(Call("5 PickOff"), PlayCallOutcome::RunPitch);
  EXPECT_EQ(g.PitchApproach, "PICKOFF");
  EXPECT_EQ(g.driver.PickoffBase, 2);
  EXPECT_EQ(g.driver.NoThrowOn, 0);
  EXPECT_TRUE(port->pickoffOffers.empty());
}

TEST_F(PlayCallTest, PickoffWithTwoRunnersListsTheOccupiedBases) {
  Managers("C", "H");
  Bases("13");
  // The answer is a place in the offered list, not a base: the second entry is "3rd Base", so
  // PickoffBase becomes 3.
  port->pickoffAnswers = {2};
  EXPECT_EQ(Call("5 PickOff"), PlayCallOutcome::RunPitch);
  EXPECT_EQ(port->pickoffOffers.back(), (std::vector<std::string>{"1st Base", "3rd Base"}));
  EXPECT_EQ(g.driver.PickoffBase, 3);
}

TEST_F(PlayCallTest, CancelledPickoffEmptiesTheApproachAndTheDefenceCallsAgain) {
  Bases("123");
  port->pickoffAnswers = {0};
  EXPECT_EQ(Call("5 PickOff"), PlayCallOutcome::Waiting);
  // The approach has to be emptied, or the cancelled pickoff would still stand for the next pitch.
  EXPECT_EQ(g.PitchApproach, "");
  EXPECT_EQ(g.driver.PickoffBase, 0);
  EXPECT_EQ(g.driver.PlayCallSide, "DEFENSE");
  EXPECT_FALSE(screen->playCall.OffenceCalls);
  EXPECT_EQ(screen->playCall.PlayList.front(), "1 Pitch");
}

TEST_F(PlayCallTest, PickoffHandedToAPersonsOffenceIsPlayedOnItsCallAndTheDefenceCallsNext) {
  Bases("1");
  EXPECT_EQ(Call("5 PickOff"), PlayCallOutcome::Waiting);
  EXPECT_EQ(g.driver.PlayCallSide, "OFFENSE");
  EXPECT_TRUE(screen->playCall.OffenceCalls);
  EXPECT_EQ(Call("1 Hit"), PlayCallOutcome::RunPitch);
  // The approach set by the defence outlasts the offence's call, since that is what the pitch will
  // be played with.
  EXPECT_EQ(g.PitchApproach, "PICKOFF");
  // The play's closing refresh offers the defence the next call.
  EXPECT_EQ(g.driver.PlayCallSide, "DEFENSE");
  RefreshPlayBox(f.p);
  EXPECT_FALSE(screen->playCall.OffenceCalls);
}

TEST_F(PlayCallTest, NetworkPickoffTakesTheBaseFromTheCall) {
  Bases("12");
  // The base comes with the call, so no dialog opens even though two runners are on.
  EXPECT_EQ(Call("5 PickOff-2"), PlayCallOutcome::Waiting);
  EXPECT_EQ(g.PitchApproach, "PICKOFF");
  EXPECT_EQ(g.driver.PickoffBase, 2);
  EXPECT_EQ(g.driver.PlayCallSide, "OFFENSE");
  EXPECT_TRUE(port->pickoffOffers.empty());
}

TEST_F(PlayCallTest, IntentionalWalkIsConfirmedOnlyWhereTheBaseIsNotOpenOrWithTwoOuts) {
  struct Case {
    const char* bases;
    int outs;
    bool asked;
  } cases[] = {{"23", 1, false}, {"23", 2, true}, {"", 0, true}, {"1", 1, true}, {"2", 0, false}, {"3", 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bases) + " outs " + std::to_string(c.outs));
    Bases(c.bases);
    g.Outs = c.outs;
    g.IntentionalWalkOn = false;
    // The counter runs on through the whole test, so only the difference belongs to this case.
    int before = port->walkQuestions;
    EXPECT_EQ(Call("4 Int BB"), PlayCallOutcome::Waiting);
    EXPECT_EQ(port->walkQuestions - before, c.asked ? 1 : 0);
    EXPECT_TRUE(g.IntentionalWalkOn);
    EXPECT_EQ(g.driver.PlayCallSide, "DEFENSE");
  }
}

TEST_F(PlayCallTest, DeclinedIntentionalWalkLetsTheDefenceCallAgain) {
  Bases("");
  g.Outs = 0;
  port->confirmWalk = false;
  EXPECT_EQ(Call("4 Int BB"), PlayCallOutcome::Waiting);
  EXPECT_FALSE(g.IntentionalWalkOn);
  EXPECT_FALSE(screen->playCall.OffenceCalls);
  EXPECT_EQ(screen->playCall.PlayList.front(), "1 Pitch");
}

TEST_F(PlayCallTest, IntentionalWalkAgainstAComputerOffenceRunsAtOnceAndAComputerDefenceIsNotAsked) {
  Managers("C", "C");
  Bases("");
  // A question would now be answered no, so the walk going through confirms that a computer
  // defence was not asked.
  port->confirmWalk = false;
  EXPECT_EQ(Call("4 Int BB"), PlayCallOutcome::RunPitch);
  EXPECT_EQ(port->walkQuestions, 0);
  EXPECT_TRUE(g.IntentionalWalkOn);
}

TEST_F(PlayCallTest, SuicideSqueezeSendsTheRunnerAtTheRatesOfTheBuntRating) {
  Bases("3");
  const int calls = 20000;
  struct Case {
    int rating;
    double rate;
  } cases[] = {{10, 0.10}, {0, 0.28}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rating);
    // The record holds the rating with 100 added, so rating 10 is stored as 110.
    f.Player(g.BattingSide, g.BatterIndex).BuntSacRating = static_cast<std::uint8_t>(100 + c.rating);
    g.driver.SqueezeCall = "SUICIDE";
    int sent = 0;
    for (int i = 0; i < calls; ++i) {
      // Cleared every round so that a runner sent earlier is not counted a second time.
      g.RunnerGoing = {};
      g.StealCalled = false;
      EXPECT_EQ(Call("8 Squeeze"), PlayCallOutcome::RunPitch);
      if (g.RunnerGoing[3] == 1 && g.StealCalled) ++sent;
    }
    // At 20000 calls the standard deviation for a rate of 0.28 is about 0.0032, so the margin of
    // 0.012 is nearly four of them. Fewer calls would need a wider margin.
    EXPECT_NEAR(static_cast<double>(sent) / calls, c.rate, 0.012);
    EXPECT_TRUE(g.BuntOn);
    EXPECT_TRUE(g.driver.SqueezeOn);
  }
}

TEST_F(PlayCallTest, SafetySqueezeNeverSendsTheRunnerAndDrawsNothing) {
  Bases("3");
  g.driver.SqueezeCall = "SAFETY";
  // A copy of the generator's state. The two give the same next number at the end only if none of
  // the fifty calls drew from the original.
  RandomSource before = f.p.rng;
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(Call("8 Squeeze"), PlayCallOutcome::RunPitch);
    EXPECT_EQ(g.RunnerGoing[3], 0);
  }
  EXPECT_EQ(f.p.rng.Uniform(), before.Uniform());
}

TEST_F(PlayCallTest, ZoomingMakesBothSidesComputerManagedFirst) {
  g.ZoomMode = 9;
  // An unknown call starts no play of its own, so the change of managers comes from the zoom mode
  // alone.
  Call("unknown call");
  EXPECT_EQ(g.SideManagerKind[1], "C");
  EXPECT_EQ(g.SideManagerKind[2], "C");
}

TEST_F(PlayCallTest, AnUnknownCallChangesNothingButTheStart) {
  // Set to "N" so that the start of play, the one change expected, can be seen.
  f.p.session.GameUnderway = "N";
  g.PitchApproach = "NORMAL";
  EXPECT_EQ(Call("9 Dance"), PlayCallOutcome::Waiting);
  EXPECT_EQ(f.p.session.GameUnderway, "Y");
  EXPECT_EQ(g.PitchApproach, "NORMAL");
  EXPECT_FALSE(g.StealCalled);
}

TEST_F(PlayCallTest, JoiningComputerCompletesTheCallAndSendsIt) {
  f.p.session.InternetClientFlag = "Y";
  struct Case {
    const char* call;
    const char* bases;
    std::deque<int> steal, pickoff;
    PlayCallOutcome outcome;
    const char* sent;
  } cases[] = {
      {"5 Steal", "1", {}, {}, PlayCallOutcome::Sent, "5 Steal"},
      {"5 Steal", "12", {0}, {}, PlayCallOutcome::Waiting, ""},
      {"5 Steal", "12", {2}, {}, PlayCallOutcome::Sent, "5 Steal-12"},
      {"5 Steal", "123", {1}, {}, PlayCallOutcome::Sent, "5 Steal-3"},
      {"5 PickOff", "2", {}, {}, PlayCallOutcome::Sent, "5 PickOff-2"},
      {"5 PickOff", "13", {}, {2}, PlayCallOutcome::Sent, "5 PickOff-3"},
      {"1 Hit", "", {}, {}, PlayCallOutcome::Sent, "1 Hit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " on " + c.bases);
    Bases(c.bases);
    // Both are left over on purpose: the joining computer must clear them for every call, even a
    // cancelled one.
    g.TakeSign = 1;
    g.IntentionalWalkOn = true;
    port->stealAnswers = c.steal;
    port->pickoffAnswers = c.pickoff;
    EXPECT_EQ(Call(c.call), c.outcome);
    EXPECT_EQ(g.driver.PlayCallText, c.sent);
    EXPECT_EQ(g.TakeSign, 0);
    EXPECT_FALSE(g.IntentionalWalkOn);
  }
}

TEST_F(PlayCallTest, JoiningComputersCancelledPickoffSendsNothingAndTheDefenceCallsAgain) {
  f.p.session.InternetClientFlag = "Y";
  Bases("12");
  port->pickoffAnswers = {0};
  EXPECT_EQ(Call("5 PickOff"), PlayCallOutcome::Waiting);
  EXPECT_EQ(g.PitchApproach, "");
  EXPECT_EQ(g.driver.PlayCallSide, "DEFENSE");
  // Unlike a cancelled steal, a cancelled pickoff leaves its text in place; the outcome tells that
  // nothing was sent.
  EXPECT_EQ(g.driver.PlayCallText, "5 PickOff");
}

TEST_F(PlayCallTest, MakePlayCallAsksTheSqueezeKindAndFillsAnEmptyCallBySide) {
  Bases("3");
  // "NONE" backs out of the squeeze before the bunt is set, so no pitch follows.
  port->squeezeAnswers = {"NONE"};
  g.BuntOn = false;
  EXPECT_EQ(MakePlayCall(f.p, "8 Squeeze"), PlayCallOutcome::Waiting);
  EXPECT_FALSE(g.BuntOn);
  port->squeezeAnswers = {"SAFETY"};
  g.driver.HitAndRunOn = true;
  // The spaces at the end are trimmed before the call is matched and stored, as the check of
  // PlayCallText shows.
  EXPECT_EQ(MakePlayCall(f.p, "8 Squeeze   "), PlayCallOutcome::RunPitch);
  EXPECT_EQ(g.driver.SqueezeCall, "SAFETY");
  EXPECT_FALSE(g.driver.HitAndRunOn);
  EXPECT_EQ(g.driver.PlayCallText, "8 Squeeze");

  g.driver.PlayCallSide = "OFFENSE";
  // An empty call becomes the plainest one for the side whose turn it is: "1 Hit" for the offence,
  // "1 Pitch" for the defence.
  EXPECT_EQ(MakePlayCall(f.p, ""), PlayCallOutcome::RunPitch);
  EXPECT_EQ(g.driver.PlayCallText, "1 Hit");
  g.driver.PlayCallSide = "DEFENSE";
  g.PitchApproach = "AROUND";
  // The default pitch still waits, because the offence is a person and has yet to call; it also
  // replaces the old approach.
  EXPECT_EQ(MakePlayCall(f.p, ""), PlayCallOutcome::Waiting);
  EXPECT_EQ(g.driver.PlayCallText, "1 Pitch");
  EXPECT_EQ(g.PitchApproach, "NORMAL");
}

TEST_F(PlayCallTest, QuickPitchHitThrowsANormalPitchWithoutADefenceCall) {
  g.PitchApproach = "AROUND";
  // One call settles both sides: the approach is reset to a normal pitch and the offence swings,
  // so it does not wait.
  EXPECT_EQ(MakeQuickPitchHitCall(f.p), PlayCallOutcome::RunPitch);
  EXPECT_EQ(g.PitchApproach, "NORMAL");
  EXPECT_EQ(g.driver.PlayCallText, "1 Hit");
}

TEST_F(PlayCallTest, PlayBoxRefreshOffersAPersonsSideItsCallsAndButtons) {
  struct Case {
    bool offence;
    const char* bases;
    int balls;
    std::vector<std::string> list;
    // Nine entries let button n use index n; entry 0 is unused, and entries a row leaves out are
    // false.
    std::array<bool, 9> enabled;  // buttons 1..8
    bool noThrow;
  } cases[] = {
      {false, "", 3, {"1 Pitch", "2 Around", "3 Aggressive", "4 Int BB"}, {false, true, true, true, true, false, false}, false},
      {false, "13", 1, {"1 Pitch", "2 Around", "3 Aggressive", "4 Int BB", "5 PickOff", "6 PitchOut"},
       {false, true, true, true, true, true, true}, true},
      {false, "3", 0, {"1 Pitch", "2 Around", "3 Aggressive", "4 Int BB", "5 PickOff", "6 PitchOut"},
       {false, true, true, true, true, true, true}, false},
      // Without a runner neither the pickoff nor the pitchout is offered.
      {false, "", 1, {"1 Pitch", "2 Around", "3 Aggressive", "4 Int BB"}, {false, true, true, true, true, false, false}, false},
      // The squeeze needs a runner on third.
      {true, "1", 0, {"1 Hit", "2 Hit + Run", "3 Bunt-Sac", "4 Take Pitch", "5 Steal", "6 Run + Hit", "7 Bunt-Hit", "8 Squeeze"},
       {false, true, true, true, true, true, true, true, false}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.offence ? "offence " : "defence ") + c.bases);
    Bases(c.bases);
    g.Balls = c.balls;
    g.driver.PlayCallSide = c.offence ? "OFFENSE" : "DEFENSE";
    RefreshPlayBox(f.p);
    EXPECT_EQ(screen->playCall.PlayList, c.list);
    for (int n = 1; n <= 8; ++n) {
      const DisplayItem* button = screen->Find("Command2", n);
      // Stops the test here if the button is missing, since the next line reads through the
      // pointer.
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->enabled && button->visible, c.enabled[static_cast<std::size_t>(n)]) << n;
    }
    EXPECT_EQ(screen->Find("NoThrowCheck")->visible, c.noThrow);
  }
  EXPECT_EQ(screen->Find("Command2", 2)->caption, "2 Hit + Run");
}

TEST_F(PlayCallTest, AComputerDefenceHandsTheCallToTheOffenceAndAComputerOffencePlaysOn) {
  Managers("H", "C");
  g.driver.PlayCallSide = "DEFENSE";
  g.PitchApproach = "AROUND";
  // The refresh itself plays the computer defence's turn: it sets a normal pitch, passes the side
  // to the offence and then offers that side's eight calls.
  RefreshPlayBox(f.p);
  EXPECT_EQ(g.PitchApproach, "NORMAL");
  EXPECT_EQ(g.driver.PlayCallSide, "OFFENSE");
  EXPECT_TRUE(screen->playCall.OffenceCalls);
  EXPECT_EQ(screen->playCall.PlayList.size(), 8u);
  EXPECT_FALSE(ComputerCallsNext(f.p));
  // With a person on offence there is nothing for the computer to call, so asking it only reports
  // Waiting.
  EXPECT_EQ(ComputerCall(f.p), PlayCallOutcome::Waiting);

  Managers("C", "C");
  g.driver.PlayCallSide = "DEFENSE";
  RefreshPlayBox(f.p);
  EXPECT_TRUE(screen->playCall.PlayList.empty());
  EXPECT_TRUE(ComputerCallsNext(f.p));
  EXPECT_EQ(ComputerCall(f.p), PlayCallOutcome::RunPitch);
  EXPECT_EQ(g.driver.PlayCallSide, "DEFENSE");
  // The end of the game stops the computer's calls even though both sides are still computer
  // managed.
  f.p.session.GameOver = "Y";
  EXPECT_FALSE(ComputerCallsNext(f.p));
}

TEST_F(PlayCallTest, PlayBoxRefreshLeavesAComputerSidesBoxEmptyAndShortensCaptionsThatDoNotFit) {
  Managers("C", "H");
  g.driver.PlayCallSide = "OFFENSE";
  RefreshPlayBox(f.p);
  EXPECT_TRUE(screen->playCall.PlayList.empty());
  EXPECT_FALSE(screen->Find("Command2", 1)->enabled);

  Managers("H", "H");
  g.driver.PlayCallSide = "DEFENSE";
  DisplayItem& around = screen->Item("Command2", 2, ItemKind::Control);
  // Makes the button exactly as wide as the short caption in its own font, so a longer one cannot
  // fit. It must be set before the refresh, which is when the caption is chosen.
  around.rect.width = screen->Measure().WidthTwips("2 Around", around.font);
  RefreshPlayBox(f.p);
  EXPECT_EQ(around.caption, "2 Around");
  // The tip spells out the call, so its meaning is still there when the caption is shortened.
  EXPECT_EQ(around.tip, " Pitch around the hitter (Fewer hits,fewer K's more walks) ");
}

}  // namespace
}  // namespace bb::test
