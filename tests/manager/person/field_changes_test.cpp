/*
 * Tests a person's lineup changes in the field and on the bases: the box that picks a batting
 * place, quick fielder changes, pinch runners, the limits on pinch hitters and the place for a new
 * pitcher. The tests start from a Scene, which adds a scripted answer for the place box to the
 * shared mid-fifth setup. They queue the questions with their answers, make the change, then
 * compare batting order, position codes and the table of fielders, which have to agree with one
 * another. Some also check the log, the play lines and what the joining computer leaves out.
 */
#include "manager/person/field_changes.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/driver/driver_tools.h"
#include "engine/session/scoring/play_log.h"
#include "engine/substitution/substitution.h"
#include "manager/computer_manager.h"
#include "manager/person/change_scene.h"

namespace bb {
namespace {

// Answers the batting place of an entering fielder from the test.
class PlacePort : public ComputerManager {
 public:
  // The starting value stands for a box closed without a choice, so a test that sets nothing gets
  // a cancelled change.
  int place = kNoLineupPlace;
  // Counts the openings of the box, so a test can also show that it was never opened.
  int asked = 0;
  int ChooseLineupPlace(Program&, int, int, int, bool&) override {
    ++asked;
    return place;
  }
};

// The change scene with the place box answered from the test.
struct Scene : test::ChangeScene {
  Scene() {
    auto owned = std::make_unique<PlacePort>();
    // The plain pointer has to be taken before the move below, which leaves owned empty. The
    // program owns the port from then on, so port is good only while the program keeps it.
    port = owned.get();
    fx.p.SetManagerPort(std::move(owned));
  }
  // Entries count from 1, so the newest sits at PlayLogCount itself; with an empty log there is
  // nothing to read and the result is an empty string.
  std::string LastLog() { return g.PlayLogCount > 0 ? PlayLogAt(g, g.PlayLogCount).LogText : ""; }
  PlacePort* port = nullptr;
};

// Vance is to play short, so the places open to him are the shortstop's own (6), the empty one (7)
// and that of the pinch hitter with no position (8). The pitcher, the third baseman and the
// designated hitter are closed to him, and closed places are the bold ones.
TEST(LineupPlaceBox, ButtonsCaptionEnableAndMarkThePlaces) {
  Scene t;
  GameState& g = t.g;
  g.BattingOrder[2][7] = 0;  // an empty place
  g.BattingOrderPosition[2][7] = 0;
  g.BattingOrderPosition[2][8] = 11;  // a pinch hitter without a position
  g.BattingOrderPosition[2][9] = 10;  // the designated hitter
  const LineupPlaceBoxView v = ShowLineupPlaceBox(t.p, 2, 10, 6, false, false);
  EXPECT_EQ(v.caption, "Select a lineup location for Vance");
  EXPECT_EQ(v.places[6].caption, " 6 Pat Radley SS");
  EXPECT_EQ(v.places[7].caption, " 7 " + std::string(23, '-'));
  struct Expect {
    int place;
    bool enabled, bold;
  };
  for (const Expect& e : std::vector<Expect>{{1, false, true}, {5, false, true}, {6, true, false},
                                             {7, true, false}, {8, true, false}, {9, false, true}}) {
    EXPECT_EQ(v.places[static_cast<std::size_t>(e.place)].enabled, e.enabled) << e.place;
    EXPECT_EQ(v.places[static_cast<std::size_t>(e.place)].bold, e.bold) << e.place;
  }
  // With the fifth argument true the position rules drop out and even the designated hitter's
  // place opens.
  const LineupPlaceBoxView anywhere = ShowLineupPlaceBox(t.p, 2, 10, 6, true, false);
  for (int place = 1; place <= 9; ++place) EXPECT_TRUE(anywhere.places[static_cast<std::size_t>(place)].enabled);
  // The pitcher's own place opens while the quick bullpen is shown.
  EXPECT_TRUE(ShowLineupPlaceBox(t.p, 2, 10, 1, false, true).places[1].enabled);
}

// Counts from the place due up to the pitcher's, past 9 to 1 where needed: from 9 to 2 runs 9, 1,
// 2, so he bats 3rd. From 3 to 7 he would be fifth, too far off for a label, and a pitcher's place
// of 10 lies outside the order and gives none either.
TEST(LineupPlaceBox, PitcherLabelWrapsTheOrder) {
  struct Case {
    int next, pitcherPlace;
    const char* text;
  };
  const std::vector<Case> cases = {{9, 2, "Chicago pitcher batting 3rd next inning."},
                                   {9, 9, "Chicago pitcher batting 1st next inning."},
                                   {3, 4, "Chicago pitcher batting 2nd next inning."},
                                   {3, 7, ""},
                                   {3, 10, ""}};
  for (const Case& c : cases) {
    Scene t;
    t.g.CurrentBattingPlace[2] = c.next;
    t.g.PitcherBattingSlot[2] = c.pitcherPlace;
    EXPECT_EQ(PitcherNextInningText(t.p, 2), c.text) << c.next << " " << c.pitcherPlace;
  }
}

// The arguments after the side are the new player's position and the clicked place. A result of
// kNoLineupPlace keeps the box open, and leftIn tells the caller that a pinch hitter stays in to
// take the position given up.
TEST(LineupPlaceBox, ChoicesRefusalsAndTheDoubleSwitchQuestions) {
  {
    Scene t;  // the designated hitter's place
    t.g.BattingOrderPosition[2][9] = 10;
    bool leftIn = false;
    t.prompts().ExpectMessage("Invalid Location!");
    EXPECT_EQ(ClickLineupPlace(t.p, 2, 6, 9, leftIn), kNoLineupPlace);
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
  {
    Scene t;  // a new pitcher at his own place: no question
    bool leftIn = false;
    EXPECT_EQ(ClickLineupPlace(t.p, 2, 1, 1, leftIn), 1);
    EXPECT_TRUE(t.prompts().Shown().empty());
  }
  {
    Scene t;  // a new pitcher at a fielder's place, the answer No keeps the box open
    bool leftIn = false;
    t.prompts().ExpectMessage("Double switch and change the batting order spot for the pitcher?", PromptAnswer::No);
    EXPECT_EQ(ClickLineupPlace(t.p, 2, 1, 6, leftIn), kNoLineupPlace);
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
  {
    Scene t;  // the place last played short; a pinch hitter with games there stays in
    GameState& g = t.g;
    // Putting the pitcher in place 6 leaves short uncovered. The pinch hitter in place 3 is
    // offered for it because he has 12 real games there, and accepting changes his code from 11 to
    // 6 and enters him in the table of fielders.
    g.presentation.PlaceLastFieldPosition[2][6] = 6;
    g.BattingOrder[2][3] = 11;
    g.BattingOrderPosition[2][3] = 11;
    t.fx.Player(2, 11).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 6))].GamesAtPosition = 12;
    bool leftIn = false;
    t.prompts().ExpectMessage("Double switch and change the batting order spot for the pitcher?", PromptAnswer::Yes);
    t.prompts().ExpectMessage("Leave Pat Whitcomb in the 3 spot to play SS?", PromptAnswer::Yes);
    EXPECT_EQ(ClickLineupPlace(t.p, 2, 1, 6, leftIn), 6);
    EXPECT_TRUE(leftIn);
    EXPECT_EQ(g.PlayerAtPosition[2][6], 11);
    EXPECT_EQ(g.BattingOrderPosition[2][3], 6);
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
  {
    Scene t;  // without real games at the position nobody is offered
    t.g.presentation.PlaceLastFieldPosition[2][6] = 6;
    t.g.BattingOrder[2][3] = 11;
    t.g.BattingOrderPosition[2][3] = 11;
    bool leftIn = false;
    // Just one question is queued, so an offer to leave the pinch hitter in would be reported as a
    // failure.
    t.prompts().ExpectMessage("Double switch", PromptAnswer::Yes);
    EXPECT_EQ(ClickLineupPlace(t.p, 2, 1, 6, leftIn), 6);
    EXPECT_FALSE(leftIn);
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
  {
    Scene t;  // a new fielder at another fielder's place
    bool leftIn = false;
    t.prompts().ExpectMessage("This substitution will require another defensive replacement. Continue?", PromptAnswer::No);
    EXPECT_EQ(ClickLineupPlace(t.p, 2, 6, 5, leftIn), kNoLineupPlace);
    t.prompts().ExpectMessage("This substitution will require another defensive replacement. Continue?", PromptAnswer::Yes);
    EXPECT_EQ(ClickLineupPlace(t.p, 2, 6, 5, leftIn), 5);
    EXPECT_EQ(ClickLineupPlace(t.p, 2, 6, 6, leftIn), 6);  // his own place asks nothing
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
}

// Choosing place 6 is a plain swap. Choosing 5 makes Vance bat fifth while playing short: the
// third baseman loses his place and leaves position 5 empty, and the old shortstop is gone too, so
// place 6 is left empty as well.
TEST(QuickFielder, BenchPlayerTakesAPlaceChosenInTheBox) {
  struct Case {
    int chosen;
    int emptiedPosition;  // a fielder removed from the field by the choice, or 0
  };
  for (const Case& c : std::vector<Case>{{6, 0}, {5, 5}}) {
    Scene t;
    GameState& g = t.g;
    t.port->place = c.chosen;
    t.prompts().ExpectMessage("Enter Pat Vance as the new Shortstop?", PromptAnswer::Yes);
    ASSERT_TRUE(SubstituteFielder(t.p, 6, 10, false)) << c.chosen;
    EXPECT_EQ(t.port->asked, 1);
    EXPECT_EQ(g.BattingOrder[2][static_cast<std::size_t>(c.chosen)], 10);
    EXPECT_EQ(g.BattingOrderPosition[2][static_cast<std::size_t>(c.chosen)], 6);
    EXPECT_EQ(g.PlayerAtPosition[2][6], 10);
    if (c.emptiedPosition != 0) {
      EXPECT_EQ(g.PlayerAtPosition[2][5], 0);
      EXPECT_EQ(g.BattingOrder[2][6], 0);  // the replaced shortstop left the order
    }
    EXPECT_EQ(Substitutions(t.p).LineupChangeCode, 96);
    const auto lines = t.Lines();
    ASSERT_GE(lines.size(), 2u);
    // The announcement is set off by a blank line, hence the look at the last two lines.
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(lines.back(), "Vance is now playing SS for Chicago");
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
}

TEST(QuickFielder, LineupPlayerMovesOverAndRefusalsChangeNothing) {
  {
    Scene t;
    GameState& g = t.g;
    t.prompts().ExpectMessage("Enter Pat Quade as the new Shortstop?", PromptAnswer::Yes);
    // Quade already bats fifth, so he keeps that place and the box is not opened. His code changes
    // from 5 to 6, and the shortstop he replaces drops out of the order.
    ASSERT_TRUE(SubstituteFielder(t.p, 6, 5, true));
    EXPECT_EQ(t.port->asked, 0);
    EXPECT_EQ(g.PlayerAtPosition[2][6], 5);
    EXPECT_EQ(g.PlayerAtPosition[2][5], 0);  // third base is left empty
    EXPECT_EQ(g.BattingOrderPosition[2][5], 6);
    EXPECT_EQ(g.BattingOrder[2][6], 0);
  }
  {
    Scene t;  // answered No, then the box cancelled
    // A copy of the whole order, so that a change to any place would show, not just to the two
    // places involved.
    const auto before = t.g.BattingOrder;
    t.prompts().ExpectMessage("Enter Pat Vance", PromptAnswer::No);
    EXPECT_FALSE(SubstituteFielder(t.p, 6, 10, false));
    t.prompts().ExpectMessage("Enter Pat Vance", PromptAnswer::Yes);
    // The question is answered Yes this time, but the port still holds its starting value, so the
    // box gives no place and the change has to stop there.
    EXPECT_FALSE(SubstituteFielder(t.p, 6, 10, false));
    EXPECT_EQ(t.g.BattingOrder, before);
    EXPECT_EQ(t.g.PlayerAtPosition[2][6], 6);
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
}

TEST(QuickFielder, PitchersPlaceTakenMovesItToTheEmptyPlaceBattingLatest) {
  Scene t;
  GameState& g = t.g;
  // Replaces the scene's 9, and the result depends on it. Counting from 4, place 7 comes up fourth
  // and place 2 eighth, so 2 is the latest; counting from 9, place 2 would be third and 7 eighth.
  g.CurrentBattingPlace[2] = 4;
  g.BattingOrder[2][2] = 0;  // empty places 2 and 7: 2 bats latest before place 4
  g.BattingOrderPosition[2][2] = 0;
  g.BattingOrder[2][7] = 0;
  g.BattingOrderPosition[2][7] = 0;
  t.port->place = 1;
  t.prompts().ExpectMessage("Enter Pat Vance", PromptAnswer::Yes);
  ASSERT_TRUE(SubstituteFielder(t.p, 6, 10, false));
  EXPECT_EQ(g.PitcherBattingSlot[2], 2);
  EXPECT_EQ(g.PlayerAtPosition[2][1], 0);  // the mound waits for a new pitcher
  EXPECT_EQ(g.BattingOrder[2][1], 10);
}

TEST(QuickFielder, TheJoiningComputerChangesAndSendsWithoutLines) {
  Scene t;
  t.p.session.InternetClientFlag = "Y";
  t.port->place = 6;
  // Taken after the setup, so that the comparison at the end covers the change alone.
  const int lines = t.g.PlayLineCount;
  t.prompts().ExpectMessage("Enter Pat Vance", PromptAnswer::Yes);
  ASSERT_TRUE(SubstituteFielder(t.p, 6, 10, false));
  EXPECT_EQ(t.g.PlayerAtPosition[2][6], 10);
  EXPECT_EQ(t.g.PlayLineCount, lines);
}

// The runner takes over a batting place with code 12, and the position of the man he replaces is
// emptied, slot 10 for a designated hitter included. With replacedPlace 0 an empty place has to be
// found: in the last row 4 and 8 are empty, 4 belongs to the next batter, and so 8 is used.
TEST(QuickPinchRunner, PlacesCodesAndTheHurtRunner) {
  struct Case {
    const char* name;
    int base, runnerOnBase, replacedPlace;
    int placeCode;        // the replaced runner's code before
    bool hurt;
    int expectedPlace, expectedCode, vacated;
  };
  const std::vector<Case> cases = {
      {"shortstop", 1, 6, 6, 6, false, 6, 12, 6},
      {"designated hitter", 2, 9, 9, 10, false, 9, 12, 10},
      {"hurt runner", 1, 3, 0, 3, true, 3, 12, 0},
      {"no place given", 3, 2, 0, 2, false, 8, 12, 0},
  };
  for (const Case& c : cases) {
    Scene t;
    GameState& g = t.g;
    g.Runners.RunnerOnBase(c.base) = c.runnerOnBase;
    // Indexing the order by the runner's player number works because in this scene player n bats
    // in place n.
    g.BattingOrderPosition[1][static_cast<std::size_t>(c.runnerOnBase)] = c.placeCode;
    g.PlayerAtPosition[1][10] = c.placeCode == 10 ? c.runnerOnBase : 0;
    if (c.hurt) {
      g.OutOfGameFlag[1][static_cast<std::size_t>(c.runnerOnBase)] = 1;
      g.BattingOrder[1][3] = 0;  // his place already emptied
    }
    if (std::string(c.name) == "no place given") {
      g.BattingOrder[1][4] = 0;  // the next batter's place is not taken
      g.BattingOrder[1][8] = 0;
    }
    t.prompts().ExpectMessage("Enter Pat Kendall to run?", PromptAnswer::Yes);
    ASSERT_TRUE(SendInPinchRunner(t.p, c.base, c.replacedPlace, 11)) << c.name;
    const auto place = static_cast<std::size_t>(c.expectedPlace);
    EXPECT_EQ(g.BattingOrder[1][place], 11) << c.name;
    EXPECT_EQ(g.BattingOrderPosition[1][place], c.expectedCode) << c.name;
    if (c.vacated != 0) {
      EXPECT_EQ(g.PlayerAtPosition[1][static_cast<std::size_t>(c.vacated)], 0) << c.name;
    }
    EXPECT_EQ(g.Runners.RunnerOnBase(c.base), 11) << c.name;
    EXPECT_EQ(g.SubstitutionMark[1][11].Text(), "PR");
    // The code packs the place with a 2 for this kind of entry: place 6 gives 6 * 20 + 2 = 122,
    // place 8 gives 162.
    EXPECT_EQ(g.LineupSpotCode[1][11], c.expectedPlace * 20 + 2) << c.name;
    const std::string at = c.base == 1 ? "1st" : c.base == 2 ? "2nd" : "3rd";
    EXPECT_EQ(t.LastLog(), ">Kendall pinch runner at " + at);
    EXPECT_EQ(t.Lines().back(), "Pat Kendall is the new runner at " + at);
    EXPECT_EQ(t.fx.Player(1, 11).BattingExtrasByKind[kGameKind - 1].GamesPlayed, 1);
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
}

// On the joining computer the new runner is put in and the old position emptied, but the place
// keeps its code 6 where a local game writes 12. Log, play lines and games played stay as they
// were.
TEST(QuickPinchRunner, InternetGamesKeepTheCodeAndTheClientKeepsNoBooks) {
  Scene t;
  GameState& g = t.g;
  t.p.session.InternetClientFlag = "Y";
  g.Runners.RunnerOnBase(1) = 6;
  const int logs = g.PlayLogCount, lines = g.PlayLineCount;
  t.prompts().ExpectMessage("Enter Pat Kendall to run?", PromptAnswer::Yes);
  ASSERT_TRUE(SendInPinchRunner(t.p, 1, 6, 11));
  EXPECT_EQ(g.BattingOrderPosition[1][6], 6);
  EXPECT_EQ(g.PlayerAtPosition[1][6], 0);
  EXPECT_EQ(g.PlayLogCount, logs);
  EXPECT_EQ(g.PlayLineCount, lines);
  EXPECT_EQ(t.fx.Player(1, 11).BattingExtrasByKind[kGameKind - 1].GamesPlayed, 0);
  // Answering No changes nothing.
  Scene u;
  u.g.Runners.RunnerOnBase(2) = 6;
  u.prompts().ExpectMessage("to run?", PromptAnswer::No);
  EXPECT_FALSE(SendInPinchRunner(u.p, 2, 6, 11));
  EXPECT_EQ(u.g.Runners.RunnerOnBase(2), 6);
}

// An occupied base gives the runner's name, running figure and position, parted by carriage
// returns; an empty base gives the general hint instead.
TEST(QuickPinchRunner, TheLabelNamesTheRunnerOrTheEmptyBase) {
  Scene t;
  t.g.Runners.RunnerOnBase(2) = 6;
  EXPECT_EQ(PinchRunnerPrompt(t.p, 1, 2), "Double click player to run for Fenwick\rBase Run: 5\rCurrent Position: SS");
  EXPECT_EQ(PinchRunnerPrompt(t.p, 1, 3), "Double click player name to enter a pinch runner at 3rd base.");
}

// The first row is refused because four things meet: the rule applies, the opposing side has used
// one pitcher, the place has had one player and he has no turn at bat. Each later row changes a
// single one of them, which is enough to allow the change.
TEST(PinchHitterRefusals, FirstBatterAndTheDesignatedHittersFirstTurn) {
  struct Case {
    const char* name;
    bool dhRule;
    int pitchersUsed, slotCount, appearances;
    bool allowed;
  };
  const std::vector<Case> cases = {
      {"dh not batted, starter in", true, 1, 1, 0, false},
      {"dh not batted, from the image", false, 1, 1, 0, true},
      {"dh batted once", true, 1, 1, 1, true},
      {"opposing starter replaced", true, 2, 1, 0, true},
      {"place had a substitute", true, 1, 2, 0, true},
  };
  for (const Case& c : cases) {
    Scene t;
    GameState& g = t.g;
    g.BattingOrderPosition[1][4] = 10;
    // Side 2 is the opponent here, since it is the pitcher facing the designated hitter who
    // counts.
    g.PitchersUsedCount[2] = c.pitchersUsed;
    g.BattingSlotPlayerCount[1][4] = c.slotCount;
    BlockLine(t.fx.Player(1, 4).SplitBattingLines, 2, kGameKind).AtBats = static_cast<std::int16_t>(c.appearances);
    if (!c.allowed) t.prompts().ExpectMessage("The DH must bat at least once or the opposing pitcher replaced before replacing the DH!");
    EXPECT_EQ(PinchHitterAllowed(t.p, c.dhRule), c.allowed) << c.name;
    EXPECT_TRUE(t.prompts().Failures().empty()) << c.name;
  }
  Scene t;
  // Sets up the very start of a game: first inning, place 1 due up, nobody out. This refusal has
  // nothing to do with the designated hitter.
  t.fx.Bat(1, 1, 1);
  t.g.CurrentBattingPlace[1] = 1;
  t.g.Outs = 0;
  t.prompts().ExpectMessage("You may not pinch hit for the first batter!");
  EXPECT_FALSE(PinchHitterAllowed(t.p, true));
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST(NewPitcherPlace, LinesAndTheDesignatedHittersOwnPlaceRefused) {
  Scene t;
  t.g.BattingOrderPosition[2][9] = 10;
  const auto lines = NewPitcherPlaceLines(t.p, 2);
  ASSERT_EQ(lines.size(), 9u);
  // The list counts from 0 while places count from 1, so entry 5 is place 6.
  EXPECT_EQ(lines[5], " 6 Radley         SS");
  EXPECT_EQ(lines[8], " 9 Underhill      DH");
  t.prompts().ExpectMessage("You must select a different location!");
  // The first number is the designated hitter's place and the second the one picked. Picking his
  // own place is refused outright, while another asks first, because fielding him gives up the
  // designated hitter.
  EXPECT_EQ(ChooseNewPitcherPlace(t.p, 9, 9), kNoNewPitcherPlace);
  t.prompts().ExpectMessage("If the DH plays the field you will lose your DH, make this change?", PromptAnswer::No);
  EXPECT_EQ(ChooseNewPitcherPlace(t.p, 9, 4), kNoNewPitcherPlace);
  t.prompts().ExpectMessage("If the DH plays the field you will lose your DH, make this change?", PromptAnswer::Yes);
  EXPECT_EQ(ChooseNewPitcherPlace(t.p, 9, 4), 4);
  // Picking 0 means no place was chosen; it returns without a question.
  EXPECT_EQ(ChooseNewPitcherPlace(t.p, 9, 0), kNoNewPitcherPlace);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
