/*
 * Plays out a person's defensive choices while side 2 is in the field: infield and outfield depth,
 * holding the runner, trips to the mound and the bullpen. A Field supplies the program, the game
 * state and a scripted prompter; a test puts state in place, queues the messages to come, calls
 * the action and reads the state back. Messages have to be queued before the call that shows them,
 * and an empty failure list afterwards shows that they matched. The report tests also queue
 * presentation draws, which fixes wording that is otherwise random.
 */
#include "manager/person/defensive_moves.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/game_fixture.h"
#include "engine/substitution/substitution.h"
#include "game/game_preferences.h"
#include "program/settings_state.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

// The home side fields with a person managing it and the defence calling.
struct Field {
  // Side 1 bats, so side 2 is the defence; a person has to manage it and hold the call for the
  // clicks below to go through. Several refusal checks work by undoing one of these settings. The
  // short name matters because the reports open with it.
  Field() {
    fx.Bat(1, 4, 5);
    g.SideManagerKind[2] = "H";
    g.CallingTeamSide = 2;
    g.driver.PlayCallSide = "DEFENSE";
    g.HoldRunnerState = RunnerHold::Holding;
    fx.Player(2, 1).ShortName = "Mercer";
  }
  ScriptedPrompter& prompts() { return fx.tp.prompts(); }
  // Hands back a reference, so a test can set the limit and later read what an action made of it.
  // The pointer is dereferenced unchecked: side and r must name a player who has a limit.
  int& Limit(int side, int r) { return *PitchCountLimitOf(p, side, r); }
  int& Estimate(int side, int r) { return *EstimatedPitchCountOf(p, side, r); }
  // Writes the totals from which the warm-up rule takes a pitcher's share of starts: 24 started of
  // 29 pitched is about 0.83, and 0 of 30 is a pure reliever.
  void Starts(int side, int r, int started, int pitched) {
    fx.Player(side, r).PitchingTotals[kRealKind - 1].GamesStarted = static_cast<std::int16_t>(started);
    fx.Player(side, r).PitchingTotals[kRealKind - 1].GamesPitched = static_cast<std::int16_t>(pitched);
  }
  void LeagueTrips(int n) { p.rules->LeagueRules.LeagueRuleOptions[rule_option::kMoundTrips] = static_cast<std::uint8_t>(n); }

  // Must stay ahead of p and g, which refer into it: members are initialised in declaration order,
  // so placed below them it would not exist yet when they bind.
  test::GameFixture fx;
  Program& p = fx.p;
  GameState& g = fx.g;
};

// Six clicks lead once round the cycle, from NORMAL back to NORMAL. The hold goes with the first
// baseman: CORNERS and IN bring him in and turn it to B, and GUARD gives H back.
TEST(DefensiveMoves, InfieldCycleReturnsToNormalAndMovesTheHold) {
  Field t;
  struct Step {
    const char* alignment;
    const char* hold;
  };
  const std::vector<Step> steps = {{"IN-3RD", "H"}, {"HALFWAY", "H"}, {"CORNERS", "B"},
                                   {"IN", "B"},     {"GUARD", "H"},   {"NORMAL", "H"}};
  for (const Step& s : steps) {
    ASSERT_TRUE(InfieldLabelClicked(t.p));
    EXPECT_EQ(t.g.InfieldDefense.Text(), s.alignment);
    EXPECT_EQ(HoldText(t.g.HoldRunnerState), s.hold) << s.alignment;
  }
  // An alignment outside the cycle leads to NORMAL instead of getting stuck.
  EXPECT_EQ(NextInfieldAlignment("SHIFT"), "NORMAL");
  // With the offence calling, the click must fail before it takes a step, which is why the
  // alignment is read again afterwards.
  t.g.driver.PlayCallSide = "OFFENSE";
  EXPECT_FALSE(InfieldLabelClicked(t.p));
  EXPECT_EQ(t.g.InfieldDefense.Text(), "NORMAL");
}

TEST(DefensiveMoves, TheInfieldTipIsShownOncePerSettingsFile) {
  Field t;
  LoadSetupFile(t.p);
  const std::string tip = "Did you know you can also press 'I' to change infield depth?";
  t.prompts().ExpectMessage(tip);
  ShowInfieldTipOnce(t.p);
  EXPECT_TRUE(t.prompts().Failures().empty());
  // Stored at once: a fresh read of the file still has the marker, and the tip
  // stays away (an unexpected message would be a failure).
  t.p.settings->record.Set(setting::InfieldTipShown, std::uint8_t{0});
  // The marker in memory is 0 at this point, so the 123 checked next can have come from the file
  // alone.
  LoadSetupFile(t.p);
  EXPECT_EQ(t.p.settings->record.Get(setting::InfieldTipShown), 123);
  ShowInfieldTipOnce(t.p);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// The outfield cycle has three steps, again starting and ending at NORMAL. Passing true means the
// window is locked: the click then beeps and returns false.
TEST(DefensiveMoves, OutfieldCycleAndLockedWindow) {
  Field t;
  const std::vector<std::string> expected = {"IN", "NO-DOUBLES", "NORMAL"};
  for (const std::string& e : expected) {
    ASSERT_TRUE(OutfieldLabelClicked(t.p, false));
    EXPECT_EQ(t.g.OutfieldDefense.Text(), e);
  }
  EXPECT_FALSE(OutfieldLabelClicked(t.p, true));
  EXPECT_EQ(t.prompts().Beeps(), 1);
  EXPECT_EQ(NextOutfieldAlignment("DEEP"), "NORMAL");
}

// Letting go of the runner (H to B) adds 15 to the steal chance and holding him again takes 15
// off, kept within 1 to 99: 90 + 15 = 105 becomes 99, and 10 - 15 = -5 becomes 1. With the infield
// at IN or CORNERS a new hold is refused and the chance stays, while letting go still works, as 50
// to 65 in the last row shows.
TEST(DefensiveMoves, HoldingTheRunnerKeepsTheStealChanceWithinBounds) {
  struct Case {
    const char* hold;
    const char* infield;
    int chance;
    bool changed;
    const char* holdAfter;
    int chanceAfter;
  };
  const std::vector<Case> cases = {
      {"H", "NORMAL", 40, true, "B", 55},  {"H", "NORMAL", 90, true, "B", 99},
      {"B", "NORMAL", 10, true, "H", 1},   {"B", "NORMAL", 50, true, "H", 35},
      {"B", "IN", 50, false, "B", 50},     {"B", "CORNERS", 50, false, "B", 50},
      {"H", "IN", 50, true, "B", 65},
  };
  for (const Case& c : cases) {
    Field t;
    t.g.HoldRunnerState = std::string(c.hold) == "B" ? RunnerHold::Behind : RunnerHold::Holding;
    t.g.InfieldDefense = c.infield;
    t.g.StealSuccessChance[1] = c.chance;
    // Queued for the refused rows alone. A message in any other row would be unexpected and so
    // land in the failure list.
    if (!c.changed) t.prompts().ExpectMessage("You may not hold the runner with the 1B in!");
    EXPECT_EQ(HoldLabelClicked(t.p), c.changed) << c.hold << " " << c.infield << " " << c.chance;
    EXPECT_EQ(HoldText(t.g.HoldRunnerState), c.holdAfter);
    EXPECT_EQ(t.g.StealSuccessChance[1], c.chanceAfter);
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
  Field t;
  EXPECT_EQ(HoldLabelTip(t.g), "Holding the runner");
  t.g.SideManagerKind[2] = "C";
  EXPECT_FALSE(HoldLabelClicked(t.p));
  // Managed by a person again, so that the next refusal can come from nothing but the local side
  // being the batting one.
  t.g.SideManagerKind[2] = "H";
  t.g.InternetLocalSide = 1;
  EXPECT_FALSE(HoldLabelClicked(t.p));
  EXPECT_EQ(t.prompts().Beeps(), 2);
  EXPECT_EQ(HoldLabelTip(t.g), "Holding the runner");
}

// The menu allows one trip per pitcher. The trip lowers the league's count from 1 to 0, and that
// count is no bar to the menu: after a pitching change the trip goes ahead and the count stops at
// 0 instead of going to -1.
TEST(DefensiveMoves, MenuTripOncePerPitcherCountsDownWithoutRefusing) {
  Field t;
  t.LeagueTrips(1);
  t.g.MoundVisitsLeft = {0, 1, 1};
  // The name alone is expected because the rest of the report is drawn at random; a part of the
  // message is enough for a match.
  t.prompts().ExpectMessage("Mercer");
  ASSERT_TRUE(MenuMoundTrip(t.p, false));
  EXPECT_EQ(t.g.MoundVisitsLeft[2], 0);
  EXPECT_EQ(Substitutions(t.p).MoundVisitCount, 1);
  t.prompts().ExpectMessage("You may not make a trip to the mound unless you replace the pitcher!");
  EXPECT_FALSE(MenuMoundTrip(t.p, false));
  // A pitching change allows another trip; with the league's trips used up the menu
  // still goes, and the count stays at 0.
  EnterPitcher(t.p, 2, 10);
  t.prompts().ExpectMessage("Vance");
  EXPECT_TRUE(MenuMoundTrip(t.p, false));
  EXPECT_EQ(t.g.MoundVisitsLeft[2], 0);
  EXPECT_TRUE(t.prompts().Failures().empty());
  // Refusals: locked, or the offence calling for a person's defence.
  EnterPitcher(t.p, 2, 11);
  EXPECT_FALSE(MenuMoundTrip(t.p, true));
  t.g.CallingTeamSide = 1;
  EXPECT_FALSE(MenuMoundTrip(t.p, false));
  EXPECT_EQ(t.prompts().Beeps(), 2);
}

// Unlike the menu, the bullpen window does look at the league's count: with its single trip spent,
// the button is disabled and a click beeps, even once the visit count is back at 0.
TEST(DefensiveMoves, BullpenTripRefusesWhenTripsRunOutAndAgainEachHalfInning) {
  Field t;
  t.LeagueTrips(1);
  t.g.MoundVisitsLeft = {0, 1, 1};
  EXPECT_TRUE(BullpenMoundTripEnabled(t.p, 2));
  EXPECT_FALSE(BullpenMoundTripEnabled(t.p, 1));  // the batting side's bullpen
  t.prompts().ExpectMessage("Mercer");
  ASSERT_TRUE(BullpenMoundTrip(t.p, false));
  EXPECT_FALSE(BullpenMoundTripEnabled(t.p, 2));
  Substitutions(t.p).MoundVisitCount = 0;  // the next half-inning
  EXPECT_FALSE(BullpenMoundTrip(t.p, false));
  EXPECT_EQ(t.prompts().Beeps(), 1);
  // Without a league limit the count is not touched.
  Field u;
  u.g.MoundVisitsLeft = {0, 99, 99};
  u.prompts().ExpectMessage("is fine");
  // A text passed as the last argument is shown in place of the drawn report.
  ASSERT_TRUE(BullpenMoundTrip(u.p, false, "Mercer is fine"));
  EXPECT_EQ(u.g.MoundVisitsLeft[2], 99);
  EXPECT_TRUE(u.prompts().Failures().empty());
  // A computer side's pitcher is not visited unless the person makes every change.
  Field c;
  c.g.SideManagerKind[2] = "C";
  EXPECT_FALSE(BullpenMoundTrip(c.p, false));
}

// A step first raises the count, then compares it with the steps needed: 2 for a reliever, 3 at
// 0.83 of starts, 4 for a pure starter. Reaching that number turns state 1 into 2. Past it,
// certain counts cost 5 pitches, and the menu and the bullpen differ in which counts and in
// whether the estimate pays too. In the row at 13, the fourteenth step takes a limit of 8 down to
// 3, and both figures are then emptied.
TEST(DefensiveMoves, WarmUpStepsByShareOfStartsAndTheirOverWarmingCosts) {
  struct Case {
    int started, pitched, countBefore, limit, estimate;
    bool bullpenRule;
    int stateAfter, limitAfter, estimateAfter;
  };
  const std::vector<Case> cases = {
      {0, 30, 1, 100, 90, false, 2, 100, 90},   // a reliever needs 2
      {24, 29, 2, 100, 90, false, 2, 100, 90},  // 0.8 of starts: 3
      {24, 29, 1, 100, 90, false, 1, 100, 90},
      {29, 29, 2, 100, 90, true, 1, 100, 90},   // a pure starter needs 4
      {29, 29, 3, 100, 90, true, 2, 100, 90},
      {0, 30, 6, 100, 90, false, 2, 95, 90},    // the menu: 7 costs the limit only
      {0, 30, 9, 100, 90, false, 2, 95, 90},    // 10
      {0, 30, 7, 100, 90, false, 2, 100, 90},   // 8 costs nothing
      {0, 30, 6, 4, 90, false, 2, 4, 90},       // a limit under 5 is left
      {0, 30, 8, 100, 90, true, 2, 95, 85},     // the bullpen: 9 costs both
      {0, 30, 13, 8, 90, true, 2, 0, 0},        // 14 leaves 3: both emptied
      {0, 30, 39, 100, 90, true, 2, 0, 0},      // 40: exhausted
      {0, 30, 9, 100, 90, true, 2, 100, 90},    // 10 costs nothing there
  };
  for (const Case& c : cases) {
    Field t;
    t.Starts(2, 10, c.started, c.pitched);
    t.g.BullpenWarmState[2][10] = 1;
    t.g.BullpenWarmCount[2][10] = static_cast<std::uint8_t>(c.countBefore);
    t.Limit(2, 10) = c.limit;
    t.Estimate(2, 10) = c.estimate;
    t.g.BullpenWarmState[1][11] = 0;  // sitting: untouched
    // One call covers both bullpens, so the sitting pitcher on side 1 shows that state 0 is passed
    // over.
    TakeWarmUpStep(t.p, c.bullpenRule ? BullpenWarmUpStep() : MenuWarmUpStep());
    const std::string label = std::to_string(c.started) + "/" + std::to_string(c.pitched) + " at " +
                              std::to_string(c.countBefore) + (c.bullpenRule ? " bullpen" : " menu");
    EXPECT_EQ(t.g.BullpenWarmCount[2][10], c.countBefore + 1) << label;
    EXPECT_EQ(t.g.BullpenWarmState[2][10], c.stateAfter) << label;
    EXPECT_EQ(t.Limit(2, 10), c.limitAfter) << label;
    EXPECT_EQ(t.Estimate(2, 10), c.estimateAfter) << label;
    EXPECT_EQ(t.g.BullpenWarmCount[1][11], 0);
  }
}

// On the joining computer the trip and its message go ahead, but the warm-up count stays at 0 and
// a flag is left for the trip to be reported.
TEST(DefensiveMoves, TheJoiningComputerReportsTheTripInsteadOfWarming) {
  Field t;
  t.p.session.InternetClientFlag = "Y";
  t.g.BullpenWarmState[2][10] = 1;
  t.prompts().ExpectMessage("Mercer");
  ASSERT_TRUE(MenuMoundTrip(t.p, false));
  EXPECT_EQ(t.g.BullpenWarmCount[2][10], 0);
  EXPECT_EQ(Substitutions(t.p).MoundTripToReport, 1);
}

// Queues presentation draws so that each RandomInt(n) of the report gives `k`.
void Queue(Field& t, const std::vector<std::pair<int, int>>& draws) {
  // Aims at the middle of the k-th of n equal slices, away from the edges where rounding could tip
  // the result: k = 2 of n = 5 gives 0.3, well inside 0.2 to 0.4.
  for (const auto& [k, n] : draws) t.g.presentation.rng.Queue((k - 0.5) / n);
}

// The band comes from pitches minus limit: 20 over is very tired, 5 over tired, 50 under strong.
// The draws then pick the wording; the first two rows differ in the third draw alone, where 2
// gives "is" and 1 gives "appears". Draws are listed in the order the report asks for them, so a
// reordered call in the report breaks these rows.
TEST(DefensiveMoves, MenuReportBandsFollowPitchesAgainstTheLimit) {
  struct Case {
    int pitches, limit;
    std::vector<std::pair<int, int>> draws;
    const char* report;
  };
  const std::vector<Case> cases = {
      {120, 100, {{1, 10}, {2, 5}, {2, 2}, {2, 20}, {2, 3}}, "Mercer is very tired."},
      {120, 100, {{1, 10}, {2, 5}, {1, 2}, {2, 20}, {2, 3}}, "Mercer appears very tired."},
      {130, 100, {{5, 10}, {2, 5}, {2, 2}, {2, 20}, {1, 3}, {1, 20}}, "Mercer has a sore arm."},
      {105, 100, {{8, 10}, {2, 5}, {1, 2}, {2, 5}}, "Mercer looks tired."},
      {100, 100, {{8, 10}, {2, 5}, {2, 2}, {1, 5}, {2, 2}}, "Mercer may be out of gas."},
      {100, 100, {{5, 10}, {2, 5}, {2, 2}, {2, 5}, {1, 2}, {1, 2}, {2, 5}, {2, 10}}, "Mercer seems to be tiring."},
      // noise: 1 in 5 hits, then 5 - 1 = 4 lifts -4 into the middle band
      {96, 100, {{1, 10}, {1, 5}, {5, 5}, {1, 5}, {1, 2}, {2, 5}, {2, 2}}, "Mercer might be tired."},
      {90, 100, {{1, 10}, {2, 5}, {2, 2}, {2, 2}, {1, 2}}, "Mercer appears fine."},
      {50, 100, {{1, 10}, {2, 5}, {2, 2}}, "Mercer is strong."},
  };
  for (const Case& c : cases) {
    Field t;
    t.g.GamePitchCount[2][1] = static_cast<std::int16_t>(c.pitches);
    t.Limit(2, 1) = c.limit;
    // The report must take its chance from the presentation generator. A draw from the game's own
    // generator would shift the random results of the plays that follow.
    const double gameDraws = static_cast<double>(t.p.rng.DrawCount());
    Queue(t, c.draws);
    EXPECT_EQ(MenuMoundTripReport(t.p, 2), c.report) << c.pitches << "/" << c.limit;
    EXPECT_EQ(t.g.presentation.rng.QueuedCount(), 0u) << c.report;
    EXPECT_EQ(static_cast<double>(t.p.rng.DrawCount()), gameDraws);
  }
}

// In these rows limit and estimate are both 100, so the mark is 80 + 20 = 100, and the two draws
// of 4 cancel out; d is simply pitches - 100, for example 94 - 100 = -6. The first draw picks a
// default text, which shows through when no tired band applies, as in the three rows at 50
// pitches.
TEST(DefensiveMoves, BullpenReportBandsAndTheirDefaults) {
  struct Case {
    int pitches, limit, estimate;
    std::vector<std::pair<int, int>> draws;
    const char* report;
  };
  // over = pitches - (0.8 limit + 0.2 estimate); d = over + k1 - k2 (both of 7).
  const std::vector<Case> cases = {
      {130, 100, 100, {{3, 10}, {4, 7}, {4, 7}, {1, 10}, {2, 3}}, "Mercer is completely out of gas."},
      {130, 100, 100, {{3, 10}, {4, 7}, {4, 7}, {9, 10}, {1, 3}}, "Mercer is completely exhausted. His manager should be fired!"},
      {110, 100, 100, {{3, 10}, {4, 7}, {4, 7}, {4, 10}}, "Mercer is out of gas."},
      {100, 100, 100, {{3, 10}, {4, 7}, {4, 7}, {3, 10}}, "Mercer appears to be tiring."},
      {94, 100, 100, {{3, 10}, {4, 7}, {4, 7}, {8, 10}}, "Mercer appears to be fine."},
      {90, 100, 100, {{3, 10}, {4, 7}, {4, 7}, {2, 10}}, "Mercer appears fine"},
      {50, 100, 100, {{1, 10}, {4, 7}, {4, 7}}, "Mercer Is Very Strong"},
      {50, 100, 100, {{2, 10}, {4, 7}, {4, 7}}, "Mercer Is Not Tired"},
      {50, 100, 100, {{7, 10}, {4, 7}, {4, 7}}, "Mercer Is Strong"},
  };
  for (const Case& c : cases) {
    Field t;
    t.g.PitcherName = "Mercer";
    t.g.GamePitchCount[2][1] = static_cast<std::int16_t>(c.pitches);
    t.Limit(2, 1) = c.limit;
    t.Estimate(2, 1) = c.estimate;
    Queue(t, c.draws);
    EXPECT_EQ(BullpenMoundTripReport(t.p, 2), c.report) << c.pitches;
    // A draw left in the queue would mean that the report took a shorter path than the row
    // describes.
    EXPECT_EQ(t.g.presentation.rng.QueuedCount(), 0u) << c.report;
  }
}

// Sitting the bullpen clears both state and count, so a pitcher who gets up again starts from
// nothing. The answer No must leave the state as it was.
TEST(DefensiveMoves, SitAllStopsTheSidesWarmingRelieversOnYesOnly) {
  Field t;
  t.g.BullpenWarmState[2][10] = 1;
  t.g.BullpenWarmCount[2][10] = 2;
  t.g.BullpenWarmState[1][10] = 2;
  t.prompts().ExpectMessage("Sit all pitchers currently warming?", PromptAnswer::No);
  EXPECT_FALSE(SitAllWarming(t.p, 2, false));
  EXPECT_EQ(t.g.BullpenWarmState[2][10], 1);
  t.prompts().ExpectMessage("Sit all pitchers currently warming?", PromptAnswer::Yes);
  EXPECT_TRUE(SitAllWarming(t.p, 2, false));
  EXPECT_EQ(t.g.BullpenWarmState[2][10], 0);
  EXPECT_EQ(t.g.BullpenWarmCount[2][10], 0);
  EXPECT_EQ(t.g.BullpenWarmState[1][10], 2);  // the other side's bullpen
  // Locked, the call beeps and returns false without putting the question; a question here would
  // be an unexpected message.
  EXPECT_FALSE(SitAllWarming(t.p, 1, true));
  EXPECT_EQ(t.prompts().Beeps(), 1);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
