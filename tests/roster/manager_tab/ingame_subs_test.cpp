/*
 * Makes a person's in-game changes on a scripted half-inning and checks the lineup tables, prompts
 * and play lines that result. The substitution tests use a fresh scene in which the port answers
 * the relief, double-switch and pitcher-spot questions and the scripted prompter answers the
 * message boxes, so an expected message is scripted before the call that raises it. Refusals are
 * judged by table snapshots taken before and after the attempt. Cancelling is judged by comparing
 * a copy taken before the change with one taken after it is undone. The quit tests use another
 * scene with a league folder on disk and compare the folder's files byte by byte.
 */
#include "roster/manager_tab/ingame_subs.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/session/scoring/play_log.h"
#include "game/menus/game_menu_steps.h"
#include "manager/person/sub_rules.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "roster/manager_tab/card_scene.h"
#include "roster/manager_tab/lineup_entry.h"
#include "roster/manager_tab/lineup_positions.h"
#include "store/league/schedule.h"
#include "support/fixture_league.h"
#include "support/one_game_schedule.h"

namespace bb {
namespace {

using test::CardScene;
using test::SideTables;

// The three ways a person replaces the home pitcher from the roster window: the
// card's pitcher row, "P" on the position list for a player in the lineup, and the
// player menu's "Pitch". Each reaches the question that follows the pitcher's
// guards, answered No, when the change is allowed.
enum class Entry { CardRow, PositionList, PitchMenu };
const Entry kEntries[] = {Entry::CardRow, Entry::PositionList, Entry::PitchMenu};
const char* Named(Entry e) { return e == Entry::CardRow ? "card" : e == Entry::PositionList ? "position list" : "Pitch"; }

// The scene's case keeps the pitcher in (as the case table says).
bool PitchGuarded(CardScene& s) { return MinimumBattersKeeping(s.p, 2, 1) > 0; }

// Tries the change through `e`; true when it got past the pitcher's guards.
bool TryChange(CardScene& s, Entry e) {
  // The count of messages already shown is the mark that tells a message raised by this attempt
  // from an older one.
  const std::size_t before = s.prompts().Shown().size();
  switch (e) {
    case Entry::CardRow:
      s.prompts().ExpectMessage("");
      // Roster index 10, a bench player, is entered on row 10, which is the pitcher's row and not
      // a batting place.
      EnterLineupPlayer(s.p, 2, 10, 10, false, false);
      break;
    case Entry::PositionList:
      s.prompts().ExpectMessage("");
      // The player batting fifth is given position 1, so the pitcher would come from inside the
      // lineup and not from the bench.
      AssignLineupPosition(s.p, 2, 5, 1);
      break;
    case Entry::PitchMenu:
      // Past the guards the relief dialog comes (and is cancelled), not a message.
      s.port->confirmRelief = false;
      // A message is scripted only when the guard will speak, because an allowed change goes
      // straight to the port's relief dialog.
      if (PitchGuarded(s)) s.prompts().ExpectMessage("");
      PitchFromRoster(s.p, 2, 10);
      // The port's counter shows where the attempt stopped: 0 when the guard refused it, 1 when it
      // reached the relief dialog.
      EXPECT_EQ(s.port->reliefAsked, PitchGuarded(s) ? 0 : 1);
      break;
  }
  const auto& shown = s.prompts().Shown();
  // The size test comes first so that back() is not called on an empty list and an earlier message
  // is not taken for this one. Another new message, such as the entry question, still counts as
  // getting past the guards.
  const bool guarded = shown.size() > before && shown.back().find("must face at least") != std::string::npos;
  return !guarded;
}

// Each case changes one fact of the half-inning and states whether the pitcher may then leave.
// With a minimum of 3 and 1 batter faced, one ball thrown is enough to hold him, while an
// untouched half-inning lets him go.
TEST(InGameSubs, TheMinimumOfBattersHoldsOnlyWhileTheHalfInningIsUnderWay) {
  struct Case {
    const char* name;
    std::function<void(CardScene&)> set;
    bool allowed;
  };
  const Case cases[] = {
      {"fresh half-inning", [](CardScene&) {}, true},
      {"a ball thrown", [](CardScene& s) { s.g.Balls = 1; }, false},
      {"a strike", [](CardScene& s) { s.g.Strikes = 1; }, false},
      {"an out", [](CardScene& s) { s.g.Outs = 1; }, false},
      {"a runner on first", [](CardScene& s) { s.fx.PutRunner(1, 2); }, false},
      {"a runner on second", [](CardScene& s) { s.fx.PutRunner(2, 2); }, false},
      {"a runner on third", [](CardScene& s) { s.fx.PutRunner(3, 2); }, false},
      {"the placed runner of extra innings",
       [](CardScene& s) {
         // The rule and an inning past the ninth are both needed for the runner on second to be
         // taken as placed there. The next case keeps the rule and the runner but sets inning 9,
         // and the pitcher is held.
         s.p.rules->LeagueRules.LeagueRuleOptions[rule_option::kExtraInningsRunnerOnSecond] = 1;
         s.g.Inning = 10;
         s.fx.PutRunner(2, 2);
       },
       true},
      {"a runner on second in the ninth under that rule",
       [](CardScene& s) {
         s.p.rules->LeagueRules.LeagueRuleOptions[rule_option::kExtraInningsRunnerOnSecond] = 1;
         s.g.Inning = 9;
         s.fx.PutRunner(2, 2);
       },
       false},
      {"a run in the inning", [](CardScene& s) { s.g.InningRuns[1][5] = 1; }, false},
      {"the pitcher has faced three", [](CardScene& s) { s.Faced(2, 1, 3); s.g.Outs = 2; }, true},
      {"the pitcher is unavailable", [](CardScene& s) { s.p.working->PlayerUnavailable[2][1] = 1; s.g.Outs = 2; }, true},
  };
  for (const Case& c : cases) {
    // The scene is built anew for each entry, so the 12 cases make 36 independent attempts and no
    // prompt or counter carries over.
    for (Entry e : kEntries) {
      SCOPED_TRACE(std::string(c.name) + " through the " + Named(e));
      CardScene s;
      s.p.rules->LeagueRules.LeagueRuleOptions[rule_option::kMinimumBattersFaced] = 3;
      // One batter faced keeps the separate rule about facing at least one batter out of the way,
      // yet stays below the minimum of 3.
      s.Faced(2, 1, 1);
      // The case is applied after the defaults so that it can override them, as the one that
      // raises the batters faced from 1 to 3 does.
      c.set(s);
      const SideTables before = SideTables::Of(s.g, 2);
      EXPECT_EQ(TryChange(s, e), c.allowed);
      // The tables must be unchanged in the allowed cases too, since those end in a declined
      // question or a cancelled dialog.
      EXPECT_TRUE(SideTables::Of(s.g, 2) == before);
      if (!c.allowed) {
        // The prompter records a message as its title, a colon and its text. This message uses the
        // same words for both, so they appear twice.
        EXPECT_EQ(s.prompts().Shown().back(),
                  "Mercer must face at least 3 batters!: Mercer must face at least 3 batters!");
      }
    }
  }
}

// A pitcher with no batters faced may leave only when something excuses him. The loop goes through
// "Pitch", and the steps after it show that the card applies a narrower list of excuses.
TEST(InGameSubs, APitcherWhoFacedNobodyStaysUnlessExcused) {
  struct Case {
    const char* name;
    std::function<void(CardScene&)> set;
    bool allowed;
  };
  const Case cases[] = {
      {"nothing excuses him", [](CardScene&) {}, false},
      {"a rain delay", [](CardScene& s) { s.g.RainDelayFlag = 1; }, true},
      {"the side's own rain delay", [](CardScene& s) { s.g.RainDelaySide = 2; }, true},
      {"an ejection", [](CardScene& s) { s.g.PitcherEjected = "Y"; }, true},
      {"an injury", [](CardScene& s) { s.fx.Player(2, 1).InjuredUntilDay = 9; }, true},
      {"an out recorded", [](CardScene& s) { s.fx.Player(2, 1).PitchingTotals[kGameKind - 1].OutsPitched = 1; }, true},
      // A runner worked to counts for "Pitch": a steal allowed or a runner caught.
      {"a stolen base allowed", [](CardScene& s) { s.fx.Player(2, 1).PitcherStolenBasesAllowed[kGameKind - 1] = 1; }, true},
      {"a runner caught stealing", [](CardScene& s) { s.fx.Player(2, 1).PitcherCaughtStealing[kGameKind - 1] = 1; }, true},
      {"steals of earlier games only",
       [](CardScene& s) {
         // Totals are kept per game kind, so steals stored under the replay kind must not excuse
         // him in the current game.
         s.fx.Player(2, 1).PitcherStolenBasesAllowed[kReplayKind - 1] = 4;
         s.fx.Player(2, 1).PitcherCaughtStealing[kReplayKind - 1] = 2;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CardScene s;
    s.Faced(2, 1, 0);
    c.set(s);
    // The relief dialog is cancelled, so no case changes the lineup. Whether the dialog was asked
    // at all is what separates an allowed case from a refused one.
    s.port->confirmRelief = false;
    if (!c.allowed) s.prompts().ExpectMessage("Mercer must face at least one batter!");
    EXPECT_FALSE(PitchFromRoster(s.p, 2, 10).changed);
    EXPECT_EQ(s.port->reliefAsked, c.allowed ? 1 : 0);
    s.ExpectSound();
  }
  // The card says it in capitals, titled "Invalid Choice!", and the injury relief
  // excuses him there too.
  CardScene s;
  s.Faced(2, 1, 0);
  s.prompts().ExpectMessage("Mercer Must Face At Least One Batter!");
  EXPECT_FALSE(EnterLineupPlayer(s.p, 2, 10, 10, false, false).changed);
  EXPECT_EQ(s.prompts().Shown().back(), "Invalid Choice!: Mercer Must Face At Least One Batter!");
  // A steal allowed does not excuse him on the card: only a batter or an out does.
  s.fx.Player(2, 1).PitcherStolenBasesAllowed[kGameKind - 1] = 1;
  s.prompts().ExpectMessage("Mercer Must Face At Least One Batter!");
  EXPECT_FALSE(EnterLineupPlayer(s.p, 2, 10, 10, false, false).changed);
  // He has still faced nobody, so it is this exemption that lets the card go on to its question.
  // The No then leaves the lineup unchanged.
  s.g.substitutions.PitcherInjuryExemption = 1;
  s.prompts().ExpectMessage("Enter Vance to pitch?", PromptAnswer::No);
  EXPECT_FALSE(EnterLineupPlayer(s.p, 2, 10, 10, false, false).changed);
  s.ExpectSound();
}

// The designated hitter due up may be replaced once he has batted, once his place has had more
// than one player, or once the opposing starter is gone. The two batting cases write to different
// split lines, 2 and 5, so a check of a single line would miss one of them.
TEST(InGameSubs, TheDhMustBatBeforeAPinchHitterWhileTheOpposingStarterIsIn) {
  struct Case {
    const char* name;
    std::function<void(CardScene&)> set;
    bool allowed;
  };
  const Case cases[] = {
      {"has not batted", [](CardScene&) {}, false},
      {"has batted", [](CardScene& s) { s.fx.Player(1, 10).SplitBattingLines[2].AtBats = 1; }, true},
      {"a walk counts", [](CardScene& s) { s.fx.Player(1, 10).SplitBattingLines[5].BasesOnBalls = 1; }, true},
      {"the place had several players", [](CardScene& s) { s.g.BattingSlotPlayerCount[1][4] = 2; }, true},
      {"the opposing starter was relieved",
       [](CardScene& s) {
         // A second entry in the home side's list of pitchers used is what marks its starter as
         // relieved.
         s.g.PitchersUsedCount[2] = 2;
         s.g.PitchersUsedList[2][2] = 1;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CardScene s;
    // The visitors' DH (roster index 10) bats fourth, due up.
    s.g.DhInUse = "Y";
    s.g.SideUsesDh[1] = "Y";
    s.g.BattingOrder[1][4] = 10;
    s.g.BattingOrderPosition[1][4] = 10;
    s.g.PlayerAtPosition[1][10] = 10;
    // Roster index 4 no longer bats, so he must leave position 4 as well, or the batting and
    // fielding tables would disagree in the closing check.
    s.g.PlayerAtPosition[1][4] = 0;
    s.g.LineupSpotCode[1][4] = 0;
    // The code is place times 20 plus 1 for the first player of a place: 4 x 20 + 1 = 81. It moves
    // from roster index 4 to the designated hitter.
    s.g.LineupSpotCode[1][10] = 81;
    c.set(s);
    if (!c.allowed) {
      s.prompts().ExpectMessage("The DH must bat at least once or the opposing pitcher replaced before replacing the DH!");
    } else {
      s.prompts().ExpectMessage("Enter Kendall to hit?", PromptAnswer::Yes);
    }
    EXPECT_EQ(PinchHitFromRoster(s.p, 1, 11).changed, c.allowed);
    if (!c.allowed) {
      // Searching backwards from position 0 can match only at the start, so this tests that the
      // title is "Warning!".
      EXPECT_EQ(s.prompts().Shown().back().rfind("Warning!: ", 0), 0u);
    } else {
      EXPECT_EQ(s.g.BattingOrder[1][4], 11);
      EXPECT_EQ(s.g.BattingOrderPosition[1][4], 10) << "the place stays the DH's";
      EXPECT_EQ(s.g.PlayerAtPosition[1][10], 11);
    }
    s.ExpectSound();
  }
}

// Two strikes alone decide whether the replaced batter is remembered: 1-2 and 0-2 set the flag,
// 3-1 and 0-0 do not.
TEST(InGameSubs, PinchHittingKeepsTheTwoStrikeBatterAndCountsThePlace) {
  struct Case {
    int balls, strikes, flag;
  };
  for (const Case c : {Case{1, 2, 1}, Case{0, 2, 1}, Case{3, 1, 0}, Case{0, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.balls) + "-" + std::to_string(c.strikes));
    CardScene s;
    s.g.Balls = c.balls;
    s.g.Strikes = c.strikes;
    s.prompts().ExpectMessage("Enter Kendall to hit?", PromptAnswer::Yes);
    ASSERT_TRUE(PinchHitFromRoster(s.p, 1, 11).changed);
    EXPECT_EQ(s.g.pitchEvents.TwoStrikePinchHitFlag, c.flag);
    // The remembered value is the roster index of the batter who left, 4 in this scene, and 0 when
    // there is nobody to remember.
    EXPECT_EQ(s.g.pitchEvents.ReplacedBatterIndex, c.flag == 1 ? 4 : 0);
    EXPECT_EQ(s.g.substitutions.PinchHitterSent, 1);
    EXPECT_EQ(s.g.substitutions.LineupChangeCode, 100);
    EXPECT_EQ(s.g.SubstitutionMark[1][11], PositionMark("PH"));
    EXPECT_EQ(s.fx.Player(1, 11).BattingExtrasByKind[kGameKind - 1].GamesPlayed, 1);
    EXPECT_EQ(s.Lines().back(), "Kendall is now batting for Boston");
    EXPECT_EQ(PlayLogAt(s.g, s.g.PlayLogCount).LogText, ">Kendall batting");
    s.ExpectSound();
  }
  // Successive pinch hitters in one place: p x 20 + 2, then + 3.
  CardScene s;
  s.prompts().ExpectMessage("to hit?", PromptAnswer::Yes);
  ASSERT_TRUE(PinchHitFromRoster(s.p, 1, 11).changed);
  s.prompts().ExpectMessage("to hit?", PromptAnswer::Yes);
  ASSERT_TRUE(PinchHitFromRoster(s.p, 1, 12).changed);
  // The starter of the place holds 81, so the two pinch hitters get 82 and 83. Kendall keeps his
  // 82 after he is replaced in turn.
  EXPECT_EQ(s.g.LineupSpotCode[1][11], 4 * 20 + 2);
  EXPECT_EQ(s.g.LineupSpotCode[1][12], 4 * 20 + 3);
  EXPECT_EQ(s.g.BattingOrder[1][4], 12);
  // The first pinch hitter has played now; a player already in the lineup too; the
  // side in the field cannot pinch hit.
  s.prompts().ExpectMessage("Kendall has already played!");
  EXPECT_FALSE(PinchHitFromRoster(s.p, 1, 11).changed);
  EXPECT_FALSE(PinchHitFromRoster(s.p, 2, 10).changed);
  s.prompts().ExpectMessage("You must highlight a pinch hitter!");
  // Roster index 0 stands for no highlighted player and is refused with its own message.
  EXPECT_FALSE(PinchHitFromRoster(s.p, 1, 0).changed);
  s.ExpectSound();
}

// The question comes only when the departing pitcher could have stayed and the reliever is not
// ready. The change goes through in all four cases, so they differ in the question and in the
// penalty that follows it.
TEST(InGameSubs, TheWarmUpQuestionOnlyForAHealthyDepartingPitcher) {
  struct Case {
    const char* name;
    std::function<void(CardScene&)> set;
    bool asked;
  };
  const Case cases[] = {
      {"healthy", [](CardScene&) {}, true},
      {"injured", [](CardScene& s) { s.fx.Player(2, 1).InjuredUntilDay = 4; }, false},
      {"unavailable", [](CardScene& s) { s.p.working->PlayerUnavailable[2][1] = 1; }, false},
      {"warmed up", [](CardScene& s) { s.g.BullpenWarmState[2][10] = 2; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CardScene s;
    s.p.rules->LeagueRules.BullpenWarmUpRule = 1;
    // State 1 is set before the case runs, so the "warmed up" case can raise it to 2.
    s.g.BullpenWarmState[2][10] = 1;
    c.set(s);
    if (c.asked) s.prompts().ExpectMessage("Vance is not warmed up yet...enter him anyway?", PromptAnswer::Yes);
    ASSERT_TRUE(PitchFromRoster(s.p, 2, 10).changed);
    // The penalty is charged only when the manager was asked and said Yes. Relieving an injured or
    // unavailable pitcher with the same cold reliever costs nothing.
    EXPECT_EQ(s.g.ColdRelieverPenalty[2], c.asked ? 1 : 0);
    EXPECT_EQ(s.g.PlayerAtPosition[2][1], 10);
    EXPECT_EQ(s.g.PitchersUsedList[2][2], 10);
    s.ExpectSound();
  }
  // A No to the question changes nothing.
  CardScene s;
  s.p.rules->LeagueRules.BullpenWarmUpRule = 1;
  // The reliever's warm-up state is left as the fixture has it, and the question still comes.
  s.prompts().ExpectMessage("is not warmed up yet", PromptAnswer::No);
  const SideTables before = SideTables::Of(s.g, 2);
  EXPECT_FALSE(PitchFromRoster(s.p, 2, 10).changed);
  EXPECT_TRUE(SideTables::Of(s.g, 2) == before);
  EXPECT_EQ(s.g.ColdRelieverPenalty[2], 0);
  s.ExpectSound();
}

TEST(InGameSubs, TheDoubleSwitchEmptiesBothPlacesAndPutsThePitcherInTheChosenOne) {
  CardScene s;
  // The home pitcher bats ninth; the right fielder leads off.
  s.g.BattingOrder[2][1] = 9;
  // The scene has the pitcher batting first and roster index 9 batting ninth. Both the order and
  // the position tables are exchanged, and the pitcher's slot below must follow, so that the
  // lineup is consistent before the change.
  s.g.BattingOrderPosition[2][1] = 9;
  s.g.PlayerAtPosition[2][9] = 9;
  s.g.BattingOrder[2][9] = 1;
  s.g.BattingOrderPosition[2][9] = 1;
  s.g.PitcherBattingSlot[2] = 9;
  // A nonzero place makes the port return it directly instead of passing the question to the base
  // class.
  s.port->doubleSwitchPlace = 6;
  ASSERT_TRUE(PitchFromRoster(s.p, 2, 10).changed);
  EXPECT_EQ(s.port->switchAsked, 1);
  // The new pitcher takes place 6 with position 1. Place 9, which the old pitcher left, and
  // position 6, which the replaced batter left, both stay empty.
  EXPECT_EQ(s.g.BattingOrder[2][6], 10);
  EXPECT_EQ(s.g.BattingOrderPosition[2][6], 1);
  EXPECT_EQ(s.g.BattingOrder[2][9], 0);
  EXPECT_EQ(s.g.BattingOrderPosition[2][9], 0);
  EXPECT_EQ(s.g.PlayerAtPosition[2][6], 0) << "the shortstop's position is left for the manager";
  EXPECT_EQ(s.g.PitcherBattingSlot[2], 6);
  EXPECT_EQ(s.g.BattingOrder[2][10], 10);
  EXPECT_FALSE(DoubleSwitchPanelWanted(s.p, 2)) << "one place is open";
  const std::vector<std::string> lines = s.Lines();
  // This stops the test before size() - 2 could wrap around on a short list.
  ASSERT_GE(lines.size(), 2u);
  // The announcement is the last line but one, because the change writes one more line after it.
  EXPECT_EQ(lines[lines.size() - 2], "Pat Vance is now pitching for Chicago");
  s.ExpectSound();
  // Cancelled, it changes nothing; the pitcher's own place keeps the plain change.
  CardScene c;
  c.port->doubleSwitchPlace = -99;
  const SideTables before = SideTables::Of(c.g, 2);
  EXPECT_FALSE(PitchFromRoster(c.p, 2, 10).changed);
  EXPECT_TRUE(SideTables::Of(c.g, 2) == before);
  // In an unaltered scene the pitcher bats first, so choosing place 1 is a straight replacement in
  // his own place.
  c.port->doubleSwitchPlace = 1;
  ASSERT_TRUE(PitchFromRoster(c.p, 2, 10).changed);
  EXPECT_EQ(c.g.BattingOrder[2][1], 10);
  c.ExpectSound();
}

TEST(InGameSubs, ThePulledPitcherStaysAsDhAndAPlacelessPitcherWaits) {
  CardScene s;
  s.g.DhInUse = "Y";
  // With this rule on, the relief dialog offers to keep the pitcher as designated hitter. The port
  // accepts only if the offer is made, so keepAsDh alone would have no effect.
  s.g.driver.options.PitcherAsDhRule = 1;
  s.port->keepAsDh = true;
  ASSERT_TRUE(PitchFromRoster(s.p, 2, 10).changed);
  EXPECT_TRUE(s.port->offeredDh);
  // The old pitcher keeps place 1, so no place opens in the order and the double-switch question
  // is not asked.
  EXPECT_EQ(s.port->switchAsked, 0);
  EXPECT_EQ(s.g.DhBattingSlot[2], 1);
  EXPECT_EQ(s.g.BattingOrder[2][1], 1);
  EXPECT_EQ(s.g.BattingOrderPosition[2][1], 10);
  EXPECT_EQ(s.g.PlayerAtPosition[2][10], 1);
  // The side now has a designated hitter, so its pitcher moves to row 10, outside the nine batting
  // places.
  EXPECT_EQ(s.g.PitcherBattingSlot[2], 10);
  EXPECT_EQ(s.g.BattingOrder[2][10], 10);
  s.ExpectSound();
  CardScene w;
  // Slot 0 means the pitcher has no place yet, and "Pitch" is refused until one is chosen.
  w.g.PitcherBattingSlot[2] = 0;
  w.prompts().ExpectMessage("After pulling the DH you must specify where to place the pitcher.");
  EXPECT_FALSE(PitchFromRoster(w.p, 2, 10).changed);
  w.ExpectSound();
}

// The copy kept at the window's opening, taken again after "Cancel Changes",
// equals itself: the change is undone whole.
TEST(InGameSubs, CancelChangesUndoesEachKindOfChangeWhole) {
  struct Case {
    const char* name;
    int side;
    std::function<void(CardScene&)> change;
  };
  const Case cases[] = {
      {"a pitching change on the card", 2,
       [](CardScene& s) {
         s.prompts().ExpectMessage("to pitch?", PromptAnswer::Yes);
         ASSERT_TRUE(EnterLineupPlayer(s.p, 2, 10, 10, false, false).changed);
       }},
      {"Pitch with a double switch and a cold reliever", 2,
       [](CardScene& s) {
         s.p.rules->LeagueRules.BullpenWarmUpRule = 1;
         s.port->doubleSwitchPlace = 6;
         s.prompts().ExpectMessage("not warmed up", PromptAnswer::Yes);
         ASSERT_TRUE(PitchFromRoster(s.p, 2, 10).changed);
       }},
      {"a pinch hitter with two strikes", 1,
       [](CardScene& s) {
         s.g.Strikes = 2;
         s.prompts().ExpectMessage("to hit?", PromptAnswer::Yes);
         ASSERT_TRUE(PinchHitFromRoster(s.p, 1, 11).changed);
       }},
      {"a pinch runner", 1,
       [](CardScene& s) {
         // The runner on first is the player of place 3, so entering roster index 12 in that place
         // raises the pinch-runner question.
         s.fx.PutRunner(1, 3);
         s.prompts().ExpectMessage("to run at first?", PromptAnswer::Yes);
         ASSERT_TRUE(EnterLineupPlayer(s.p, 1, 12, 3, false, false).changed);
       }},
      {"a fielder and his position", 2,
       [](CardScene& s) {
         s.prompts().ExpectMessage("spot?", PromptAnswer::Yes);
         ASSERT_TRUE(EnterLineupPlayer(s.p, 2, 11, 8, false, false).changed);
         // The change takes two confirmed steps, first the batting place and then the position,
         // and a single cancel must undo both.
         s.prompts().ExpectMessage("is not a Center Fielder", PromptAnswer::Yes);
         ASSERT_TRUE(AssignLineupPosition(s.p, 2, 8, 8).changed);
       }},
      {"the DH given up", 2,
       [](CardScene& s) {
         // The designated hitter in place 1 takes position 3, so the pitcher has to bat again. The
         // port puts him in place 3, whose player has just lost that position.
         s.port->newPitcherSpot = 3;
         s.fx.Player(2, 10).FieldingByPosition[FieldingIndex(kRealKind, 3)].GamesAtPosition = 2;
         ASSERT_TRUE(AssignLineupPosition(s.p, 2, 1, 3).changed);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CardScene s;
    // The designated hitter must be in place before the copy is taken, or he would count as part
    // of the change to be undone.
    if (std::string(c.name) == "the DH given up") s.HomeDh();
    *s.p.rosterCancel = SaveLineupInfoSoWeCanCancelFromRoster(s.p, c.side);
    const RosterCancelCopy kept = *s.p.rosterCancel;
    c.change(s);
    // Without this check a change that did nothing, or one the copy does not record, would pass
    // the comparison after the cancel.
    EXPECT_FALSE(SaveLineupInfoSoWeCanCancelFromRoster(s.p, c.side) == kept) << "the change shows in the copy";
    ASSERT_TRUE(CancelLineupChanges(s.p, c.side));
    EXPECT_TRUE(SaveLineupInfoSoWeCanCancelFromRoster(s.p, c.side) == kept);
    EXPECT_EQ(s.g.PlayLogCount, kept.PlayLogCount);
    s.ExpectSound();
  }
  // Without a copy of the side the button beeps.
  CardScene s;
  EXPECT_FALSE(CancelLineupChanges(s.p, 2));
  *s.p.rosterCancel = SaveLineupInfoSoWeCanCancelFromRoster(s.p, 1);
  // A copy of side 1 does not serve side 2: the cancel is refused just as it is with no copy, and
  // the two refusals give the two beeps.
  EXPECT_FALSE(CancelLineupChanges(s.p, 2));
  EXPECT_EQ(s.prompts().Beeps(), 2);
}

// Every file of a folder with its bytes.
std::map<std::string, Bytes> FolderFiles(const std::filesystem::path& folder) {
  // Files are keyed by their path relative to the folder, so two snapshots can be compared as
  // whole maps and an added, removed or altered file makes them unequal.
  std::map<std::string, Bytes> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
    if (e.is_regular_file()) out[e.path().lexically_relative(folder).string()] = ReadWholeFile(e.path());
  return out;
}

struct QuitScene {
  QuitScene() {
    test::LoadFixtureTeams(p);
    test::LayOneGameSchedule(p);
    auto& sked = p.calendar->ScheduleTable;
    // The status is changed before the schedule is saved, so memory and disk both hold 'N' and a
    // later return to 'U' shows in the file's bytes.
    sked[1].ScheduledGameStatus = 'N';
    SaveSchedule(p);
    p.session.GameKind = "L";
    p.session.GameInProgress = "Y";
    p.session.GameUnderway = "Y";
    p.game->CurrentScheduleGame = 1;
  }
  test::TestProgram t;
  Program& p = t.p();
};

TEST(InGameSubs, QuitGameReturnsTheSelectedGamesAndWritesOnlyTheSchedule) {
  QuitScene q;
  const auto before = FolderFiles(q.t.league());
  const std::string schedule = q.p.calendar->ScheduleFileName;
  q.t.prompts().ExpectMessage("Are you sure, quit game?", PromptAnswer::No);
  EXPECT_FALSE(QuitGameFromRoster(q.p).quit);
  EXPECT_EQ(q.p.session.GameInProgress, "Y");
  q.t.prompts().ExpectMessage("Are you sure, quit game?", PromptAnswer::Yes);
  const QuitGameResult r = QuitGameFromRoster(q.p);
  EXPECT_TRUE(r.quit);
  EXPECT_EQ(r.scheduleFault, "");
  EXPECT_EQ(q.p.calendar->ScheduleTable[1].ScheduledGameStatus, 'U');
  EXPECT_EQ(q.p.session.GameInProgress, "N");
  EXPECT_EQ(q.p.session.GameUnderway, "N");
  EXPECT_EQ(q.p.session.GameOver, "Y");
  EXPECT_EQ(q.p.session.GameSetupConfirmed, "N");
  EXPECT_EQ(q.p.working->SlotTeamNumber[1], 0);
  const auto after = FolderFiles(q.t.league());
  ASSERT_EQ(after.size(), before.size()) << "no file is added";
  for (const auto& [name, bytes] : before) {
    ASSERT_TRUE(after.count(name)) << name;
    // The schedule must differ, which proves it was written, and the other files must match to the
    // byte.
    if (name == schedule) EXPECT_NE(after.at(name), bytes);
    else EXPECT_EQ(after.at(name), bytes) << name;
  }
  // The schedule on disk now holds the game unplayed.
  LoadSchedule(q.p);
  // The table has been read back from the file, so this checks what was saved and not what was
  // left in memory.
  EXPECT_EQ(q.p.calendar->ScheduleTable[1].ScheduledGameStatus, 'U');
  EXPECT_TRUE(q.t.prompts().Failures().empty());
}

TEST(InGameSubs, QuitGameReportsAScheduleThatCannotBeWrittenAndStillCloses) {
  QuitScene q;
  const std::filesystem::path file = q.p.LeagueFile(q.p.calendar->ScheduleFileName);
  std::filesystem::remove(file);
  // A folder now stands under the schedule's name, and the folder inside it keeps it from being
  // empty, so the write cannot succeed.
  std::filesystem::create_directories(file / "in-the-way");
  q.t.prompts().ExpectMessage("Are you sure, quit game?", PromptAnswer::Yes);
  q.t.prompts().ExpectMessage("The schedule could not be written: " + file.string());
  const QuitGameResult r = QuitGameFromRoster(q.p);
  // The failed write is reported but does not hold the game open: the result carries the file's
  // path and the session is still closed.
  EXPECT_TRUE(r.quit);
  EXPECT_EQ(r.scheduleFault, file.string());
  EXPECT_EQ(q.p.session.GameInProgress, "N");
  EXPECT_TRUE(q.t.prompts().Failures().empty()) << ::testing::PrintToString(q.t.prompts().Failures());
}

TEST(InGameSubs, QuitGameOutsideAScheduledLeagueGameWritesNothing) {
  QuitScene q;
  // With another game kind, quitting closes the game but leaves the schedule entry at 'N' and the
  // league folder unchanged.
  q.p.session.GameKind = "E";
  const auto before = FolderFiles(q.t.league());
  q.t.prompts().ExpectMessage("Are you sure, quit game?", PromptAnswer::Yes);
  EXPECT_TRUE(QuitGameFromRoster(q.p).quit);
  EXPECT_EQ(q.p.calendar->ScheduleTable[1].ScheduledGameStatus, 'N');
  EXPECT_EQ(FolderFiles(q.t.league()), before);
}

}  // namespace
}  // namespace bb
