/*
 * Enters, moves, drags and clears players on the lineup card through the card's functions and
 * checks the resulting tables, questions and messages. Each scenario builds a CardScene, sets the
 * game's state by hand, queues the prompts it expects with their answers, and only then calls the
 * function. The calls return what changed, while the effects are read from tables that must agree:
 * BattingOrder and BattingOrderPosition go by place, PlayerAtPosition by position, LineupSpotCode
 * by player. GameUnderway decides most outcomes, since free rearrangement before the game gives
 * way to confirmed substitutions once it has started.
 */
#include "roster/manager_tab/lineup_entry.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/session/scoring/play_log.h"
#include "program/calendar_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/manager_tab/card_scene.h"

namespace bb {
namespace {

using test::CardScene;
using test::SideTables;

// Each refusal of the held player names him as the message says and changes nothing.
TEST(LineupEntry, RefusalsOfTheHeldPlayerChangeNothing) {
  struct Case {
    const char* name;
    bool underway;
    std::function<void(CardScene&)> set;
    int player;
    const char* shown;  // "title: text"
  };
  // In the "played" case 62 is 3 * 20 + 2, the code of a man entered at place 3, although player
  // 10 stands nowhere in the batting order. In the "in the lineup" case player 3's code is zeroed
  // while he keeps his place, so that refusal cannot come from a nonzero code.
  const Case cases[] = {
      {"no player", false, [](CardScene&) {}, 0, "No player selected!: You must highlight a player to enter."},
      {"inactive", false, [](CardScene& s) { s.fx.Player(2, 10).ActiveFlag = 1; }, 10,
       "Vance is not available!: Vance is not available!"},
      {"played", true, [](CardScene& s) { s.g.LineupSpotCode[2][10] = 62; }, 10,
       "Already played!: Vance has already played!"},
      {"pitched", true, [](CardScene& s) { s.Faced(2, 10, 1); }, 10, "Already played!: Vance has already played!"},
      {"in the lineup", true, [](CardScene& s) { s.g.LineupSpotCode[2][3] = 0; }, 3,
       "Already in the lineup!: Osgood is already in the lineup!"},
      {"unavailable", false, [](CardScene& s) { s.p.working->PlayerUnavailable[2][10] = 1; }, 10,
       "Unavailable Player!: Vance is not available!"},
      {"out for the date", false, [](CardScene& s) { s.p.working->PlayerOutByDate[2][10] = 1; }, 10,
       "Unavailable Player!: Vance is not available for this date!"},
      {"injured", false,
       [](CardScene& s) {
         s.fx.Player(2, 10).InjuredUntilMonth = 6;
         s.fx.Player(2, 10).InjuredUntilDay = 20;
       },
       10, "Injured Player!: Vance is injured until 6/20"},
      {"usage penalty", false, [](CardScene& s) { s.prompts().ExpectMessage("usage penalties", PromptAnswer::No); },
       10, "Vance is subject to usage penalties! Use him anyway?: Vance is subject to usage penalties! Use him anyway?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CardScene s;
    s.p.session.GameUnderway = c.underway ? "Y" : "N";
    s.fx.Player(2, 10).ShortName = "Vance   ";  // names in messages are trimmed
    // The case's setup runs after the common state is in place and before the tables are copied,
    // so what it alters is part of the "before" picture and only the entry itself can make the
    // comparison fail.
    c.set(s);
    const SideTables before = SideTables::Of(s.g, 2);
    // The usage case has already queued its own question with the answer No, so it must not get a
    // second expectation. It is also the one case that passes true as the last argument of
    // EnterLineupPlayer; the others pass false and are refused on other grounds.
    const bool usage = std::string(c.name) == "usage penalty";
    if (!usage) s.prompts().ExpectMessage("");
    const CardChange r = EnterLineupPlayer(s.p, 2, c.player, 5, false, usage);
    EXPECT_FALSE(r.changed);
    ASSERT_EQ(s.prompts().Shown().size(), 1u);
    EXPECT_EQ(s.prompts().Shown()[0], c.shown);
    EXPECT_TRUE(SideTables::Of(s.g, 2) == before);
    s.ExpectSound();
  }
}

// An injury that ends by the displayed date does not keep the player out, and an
// exhibition game skips the day's availability.
TEST(LineupEntry, AvailabilityFollowsTheDateAndTheKindOfGame) {
  // The same player is refused in the table above when injured until 6/20 and accepted here with
  // 6/15, so the two dates bracket the scene's displayed date. Moving that date needs both tests
  // adjusted.
  CardScene s;
  s.p.session.GameUnderway = "N";
  s.fx.Player(2, 10).InjuredUntilMonth = 6;
  s.fx.Player(2, 10).InjuredUntilDay = 15;
  s.fx.Player(2, 10).FieldingByPosition[FieldingIndex(kRealKind, 5)].GamesAtPosition = 4;
  EXPECT_TRUE(EnterLineupPlayer(s.p, 2, 10, 5, false, false).changed);
  EXPECT_EQ(s.g.BattingOrder[2][5], 10);
  CardScene e;
  e.p.session.GameUnderway = "N";
  // With GameKind "E" the PlayerUnavailable flag set below is ignored; the same flag on player 10
  // in the refusal table stops the entry.
  e.p.session.GameKind = "E";
  e.p.working->PlayerUnavailable[2][11] = 1;
  EXPECT_TRUE(EnterLineupPlayer(e.p, 2, 11, 6, false, false).changed);
  e.ExpectSound();
  s.ExpectSound();
}

// The position given is the one with the most games, provided nobody holds it. Player 10 has 30
// games at both 1 and 6: off the batting tabs the lower number wins and he gets 1, while on a
// batting tab position 1 is passed over and he gets 6. The result's selectPosition reports the
// choice, with 0 for none.
TEST(LineupEntry, MostPlayedPositionGoesWithTheEntryBeforeTheGame) {
  CardScene s;
  s.p.session.GameUnderway = "N";
  s.p.session.GameInProgress = "N";
  ASSERT_TRUE(ClearLineup(s.p, 2).changed);
  PlayerRecord& short1 = s.fx.Player(2, 10);
  short1.FieldingByPosition[FieldingIndex(kRealKind, 6)].GamesAtPosition = 30;
  short1.FieldingByPosition[FieldingIndex(kRealKind, 1)].GamesAtPosition = 30;  // a tie keeps the lower
  CardChange r = EnterLineupPlayer(s.p, 2, 10, 1, false, false);
  EXPECT_EQ(r.selectPosition, 1) << "the tie keeps the pitcher";
  // The card is emptied again so that the second entry starts with every position free and only
  // the batting tab argument differs.
  ASSERT_TRUE(ClearLineup(s.p, 2).changed);
  // On a batting tab the pitcher's games do not count.
  r = EnterLineupPlayer(s.p, 2, 10, 1, true, false);
  EXPECT_EQ(r.selectPosition, 6);
  EXPECT_EQ(s.g.BattingOrderPosition[2][1], 6);
  EXPECT_EQ(s.g.PlayerAtPosition[2][6], 10);
  // A second shortstop finds the position taken and stays without one.
  s.fx.Player(2, 11).FieldingByPosition[FieldingIndex(kRealKind, 6)].GamesAtPosition = 12;
  r = EnterLineupPlayer(s.p, 2, 11, 2, true, false);
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(r.selectPosition, 0);
  EXPECT_EQ(s.g.BattingOrderPosition[2][2], 0);
  EXPECT_EQ(s.g.PlayerAtPosition[2][6], 10);
  // A player without games gets no position.
  r = EnterLineupPlayer(s.p, 2, 12, 3, true, false);
  EXPECT_EQ(r.selectPosition, 0);
  // Entering a player again moves him: his old place is emptied, and the position
  // he left is his again in the new place.
  r = EnterLineupPlayer(s.p, 2, 10, 4, true, false);
  EXPECT_EQ(s.g.BattingOrder[2][1], 0);
  EXPECT_EQ(s.g.BattingOrderPosition[2][1], 0);
  EXPECT_EQ(s.g.BattingOrder[2][4], 10);
  EXPECT_EQ(r.selectPosition, 6);
  EXPECT_EQ(s.g.PlayerAtPosition[2][6], 10);
  s.ExpectSound();
}

// Place 10 is the pitcher's row, so the entry also sets PlayerAtPosition at 1. The rating question
// belongs to the time before the game and the pitch count question to set-up and play: 10 pitches
// pass unasked between games, 60 are too few at set-up, and under way 40 are enough but 9 are not.
// Under way the plain "to pitch?" comes first and the zero rating is not asked about.
TEST(LineupEntry, ThePitchersRowAsksAboutStartersAndPitchCounts) {
  struct Case {
    const char* name;
    bool inGame, underway;
    int starterRating, pitches;
    std::vector<std::string> asked;
  };
  const Case cases[] = {
      {"a starter between games", false, false, 5, 10, {}},
      {"no starter between games", false, false, 0, 100, {"won't be as effective as a starter?"}},
      {"a tired starter at game set-up", true, false, 5, 60, {"won't be able to throw many pitches?"}},
      {"both at game set-up", true, false, 0, 60,
       {"won't be as effective as a starter?", "won't be able to throw many pitches?"}},
      {"a reliever with some pitches", true, true, 0, 40, {"to pitch?"}},
      {"a reliever with few pitches", true, true, 0, 9, {"to pitch?", "won't be able to throw many pitches?"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CardScene s;
    s.p.session.GameInProgress = c.inGame ? "Y" : "N";
    s.p.session.GameUnderway = c.underway ? "Y" : "N";
    s.fx.Player(2, 11).StarterRating = static_cast<std::uint8_t>(c.starterRating);
    s.p.working->EstimatedPitchCount[2][11] = c.pitches;
    // Questions are queued in the order they should appear, each answered Yes, because a single No
    // ends the entry.
    for (const std::string& q : c.asked) s.prompts().ExpectMessage(q, PromptAnswer::Yes);
    EXPECT_TRUE(EnterLineupPlayer(s.p, 2, 11, 10, false, false).changed);
    EXPECT_EQ(s.g.PlayerAtPosition[2][1], 11);
    EXPECT_EQ(s.g.BattingOrder[2][10], 11);
    // Comparing the counts catches a question that was asked without being listed for the case.
    EXPECT_EQ(static_cast<int>(s.prompts().Shown().size()), static_cast<int>(c.asked.size()));
    s.ExpectSound();
  }
  // A No to a question leaves the old pitcher.
  CardScene s;
  s.p.session.GameUnderway = "N";
  s.fx.Player(2, 11).StarterRating = 0;
  s.prompts().ExpectMessage("as effective as a starter", PromptAnswer::No);
  EXPECT_FALSE(EnterLineupPlayer(s.p, 2, 11, 10, false, false).changed);
  EXPECT_EQ(s.g.PlayerAtPosition[2][1], 1);
  s.ExpectSound();
}

TEST(LineupEntry, DraggingSwapsTwoPlacesBeforeTheGameOnly) {
  CardScene s;
  s.p.session.GameUnderway = "N";
  const int held = PressLineupRow(s.p, 2, 0, 3);
  EXPECT_EQ(held, 3);
  EXPECT_TRUE(DropOnLineupRow(s.p, 2, held, 7).changed);
  EXPECT_EQ(s.g.BattingOrder[2][3], 7);
  EXPECT_EQ(s.g.BattingOrder[2][7], 3);
  // The positions travel with the players, so place 3 now reads position 7 and place 7 reads
  // position 3. PlayerAtPosition is indexed by position and therefore stays as it was.
  EXPECT_EQ(s.g.BattingOrderPosition[2][3], 7);
  EXPECT_EQ(s.g.BattingOrderPosition[2][7], 3);
  EXPECT_EQ(s.g.PlayerAtPosition[2][3], 3) << "each keeps his position";
  // The pitcher's row takes no drop; a player off the card changes nothing.
  const SideTables swapped = SideTables::Of(s.g, 2);
  EXPECT_FALSE(DropOnLineupRow(s.p, 2, 3, 10).changed);
  EXPECT_FALSE(DropOnLineupRow(s.p, 2, 11, 2).changed);
  // A held player stays held on mouse down.
  EXPECT_EQ(PressLineupRow(s.p, 2, 11, 2), 11);
  // Under way, neither mouse down nor up does anything.
  s.p.session.GameUnderway = "Y";
  EXPECT_EQ(PressLineupRow(s.p, 2, 0, 2), 0);
  EXPECT_FALSE(DropOnLineupRow(s.p, 2, 2, 5).changed);
  EXPECT_TRUE(SideTables::Of(s.g, 2) == swapped);
  // The opponent's card in an internet game beeps.
  s.p.session.GameUnderway = "N";
  // Side 1 is the local one here, which makes side 2 the opponent's card: the press returns 0, the
  // drop changes nothing, and the two calls account for the two beeps.
  s.g.InternetLocalSide = 1;
  EXPECT_EQ(PressLineupRow(s.p, 2, 0, 2), 0);
  EXPECT_FALSE(DropOnLineupRow(s.p, 2, 2, 5).changed);
  EXPECT_EQ(s.prompts().Beeps(), 2);
  s.ExpectSound();
}

TEST(LineupEntry, ClearingThePlaceClickAndThePanel) {
  CardScene s;
  // The scene starts with the game under way, which is why clearing is refused here until
  // GameUnderway is set to "N" as in the entry tests.
  s.prompts().ExpectMessage("after the game has started");
  EXPECT_FALSE(ClearLineup(s.p, 2).changed);
  EXPECT_EQ(ChooseCardPlace(s.p, 2, 4), 4);
  s.g.InternetLocalSide = 1;
  s.prompts().ExpectMessage("You may not change your opponents lineup!");
  EXPECT_EQ(ChooseCardPlace(s.p, 2, 4), 0);
  s.g.InternetLocalSide = 0;
  EXPECT_FALSE(DoubleSwitchPanelWanted(s.p, 2));
  // A pinch hitter at place 3, marked 11, leaves position 3 without a fielder, but one such gap is
  // not enough for the panel. Emptying place 6 and its position makes a second gap and the panel
  // is wanted, until the game is no longer under way.
  s.g.BattingOrderPosition[2][3] = 11;
  s.g.PlayerAtPosition[2][3] = 0;
  EXPECT_FALSE(DoubleSwitchPanelWanted(s.p, 2));
  s.g.BattingOrder[2][6] = 0;
  s.g.BattingOrderPosition[2][6] = 0;
  s.g.PlayerAtPosition[2][6] = 0;
  EXPECT_TRUE(DoubleSwitchPanelWanted(s.p, 2));
  s.p.session.GameUnderway = "N";
  EXPECT_FALSE(DoubleSwitchPanelWanted(s.p, 2));
  s.ExpectSound();
}

TEST(LineupEntry, TheComputerTeamIsAskedAbout) {
  CardScene s;
  s.g.SideManagerKind[2] = "C";
  s.prompts().ExpectMessage("You can't make changes for the computer team! Allow?", PromptAnswer::No);
  EXPECT_FALSE(EnterLineupPlayer(s.p, 2, 10, 5, false, false).changed);
  // With HumanSubsOnly set the computer team question is skipped and the entry goes straight on to
  // the ordinary confirmation, where No still changes nothing.
  s.g.driver.options.HumanSubsOnly = 1;
  s.prompts().ExpectMessage("into the number 5 spot?", PromptAnswer::No);
  EXPECT_FALSE(EnterLineupPlayer(s.p, 2, 10, 5, false, false).changed);
  s.ExpectSound();
}

TEST(LineupEntry, UnderWayTheBattingSideChangesOnlyTheBatterAndTheRunners) {
  CardScene s;
  // Side 1 is at bat with place 4 due up. Putting player 2 on second makes place 2 the other one
  // open to a change.
  s.fx.PutRunner(2, 2);
  // Place 6 is neither the batter's nor a runner's.
  s.prompts().ExpectMessage("You may only replace the batter or base runners while at bat!");
  EXPECT_FALSE(EnterLineupPlayer(s.p, 1, 10, 6, false, false).changed);
  // A pinch runner takes the runner's base and place, marked PR.
  s.prompts().ExpectMessage("Enter Jessup to run at second?", PromptAnswer::Yes);
  ASSERT_TRUE(EnterLineupPlayer(s.p, 1, 10, 2, false, false).changed);
  EXPECT_EQ(s.g.Runners.RunnerOnBase(2), 10);
  EXPECT_EQ(s.g.BattingOrder[1][2], 10);
  EXPECT_EQ(s.g.BattingOrderPosition[1][2], 12);
  // The man replaced held position 2, which is now vacant: the runner's mark 12 is no fielding
  // position, so a fielder must be found before the side takes the field.
  EXPECT_EQ(s.g.PlayerAtPosition[1][2], 0);
  // The code is the place times 20 plus 2, here 42; the pinch hitter at place 4 below gets 82.
  EXPECT_EQ(s.g.LineupSpotCode[1][10], 2 * 20 + 2);
  // A pinch hitter for the batter due up.
  s.prompts().ExpectMessage("Enter Kendall into the number 4 spot?", PromptAnswer::Yes);
  ASSERT_TRUE(EnterLineupPlayer(s.p, 1, 11, 4, false, false).changed);
  EXPECT_EQ(s.g.BattingOrderPosition[1][4], 11);
  EXPECT_EQ(s.g.LineupSpotCode[1][11], 4 * 20 + 2);
  EXPECT_EQ(s.g.substitutions.LineupChangeCode, kPinchHitterChangeCode);
  // A usual pitcher for a side whose pitcher does not bat is asked about.
  s.g.PitcherBattingSlot[1] = 10;
  s.fx.Player(1, 12).PitchingTotals[kRealKind - 1].GamesPitched = 20;
  s.prompts().ExpectMessage("into the number 4 spot?", PromptAnswer::Yes);
  s.prompts().ExpectMessage("Lowell is usually a pitcher. Enter him here?", PromptAnswer::No);
  EXPECT_FALSE(EnterLineupPlayer(s.p, 1, 12, 4, false, false).changed);
  s.ExpectSound();
}

TEST(LineupEntry, AFielderOffTheBenchLeavesThePlaceWithoutAPosition) {
  CardScene s;
  s.prompts().ExpectMessage("Enter Vance into the number 7 spot?", PromptAnswer::Yes);
  ASSERT_TRUE(EnterLineupPlayer(s.p, 2, 10, 7, false, false).changed);
  EXPECT_EQ(s.g.BattingOrder[2][7], 10);
  EXPECT_EQ(s.g.BattingOrderPosition[2][7], 0);
  // Side 2 is in the field, and the new man does not inherit position 7 from the player he
  // replaces; it stays open until it is assigned.
  EXPECT_EQ(s.g.PlayerAtPosition[2][7], 0);
  EXPECT_EQ(s.g.LineupSpotCode[2][10], 7 * 20 + 2);
  s.ExpectSound();
}

TEST(LineupEntry, APitchingChangeOnTheCardKeepsTheBooks) {
  CardScene s;
  const int logBefore = s.g.PlayLogCount;
  s.prompts().ExpectMessage("Enter Vance to pitch?", PromptAnswer::Yes);
  // Entering at place 10 replaces the pitcher, who in this scene also bats at place 1, so both
  // places must receive player 10.
  ASSERT_TRUE(EnterLineupPlayer(s.p, 2, 10, 10, false, false).changed);
  EXPECT_EQ(s.g.PlayerAtPosition[2][1], 10);
  EXPECT_EQ(s.g.BattingOrder[2][1], 10) << "the pitcher bats first";
  EXPECT_EQ(s.g.PitchersUsedCount[2], 2);
  // The list of pitchers counts from 1, so the newcomer is entry 2 after the starter.
  EXPECT_EQ(s.g.PitchersUsedList[2][2], 10);
  EXPECT_EQ(s.g.PlayLogCount, logBefore + 1);
  EXPECT_EQ(PlayLogAt(s.g, s.g.PlayLogCount).LogText, ">Vance pitching");
  const std::vector<std::string> lines = s.Lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "Vance is now pitching for Chicago");
  EXPECT_EQ(lines.back(), "making his 1st appearance of the season");
  s.ExpectSound();
}

}  // namespace
}  // namespace bb
