/*
 * Exercises a person's lineup moves (pitching changes, pinch hitters, bullpen warm-ups) against a
 * small hand-built game and checks the lineup, box entries, log and play lines they leave behind.
 * Questions reach the test by two routes: message boxes go to the fixture's scripted prompter,
 * while the relief, cold-reliever and double-switch questions go to ScriptedPort. Answers on both
 * routes have to be set before the call under test, and the prompter's Failures() list is checked
 * afterwards. Scene supplies the common starting position, and table-driven tests build a new one
 * for each case so that no lineup change carries over.
 */
#include "manager/person/person_changes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/driver/driver_options.h"
#include "engine/driver/driver_tools.h"
#include "engine/game_fixture.h"
#include "engine/session/scoring/play_log.h"
#include "engine/substitution/substitution.h"
#include "manager/computer_manager.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"

namespace bb {
namespace {

// Answers the port's questions from the test and counts them.
class ScriptedPort : public ComputerManager {
 public:
  // Defaults let a change go through: relief confirmed, the old pitcher not kept as DH, a cold
  // reliever accepted. A test overrides only the answer it is about.
  bool confirm = true, keepAsDh = false, enterCold = true;
  int place = 0;  // 0: the default answer
  bool doubleSwitch = false;
  int reliefAsked = 0, coldAsked = 0, placeAsked = 0;
  bool offeredDh = false;
  std::string question, coldQuestion;
  // leaveAsDh can become true only when the caller offered it, so keepAsDh = true has no effect in
  // a game where the DH place is not on offer. The offer is recorded separately, which lets tests
  // tell "not offered" from "offered and declined".
  bool ConfirmRelief(Program&, int, int, const std::string& q, bool offerDh, bool& leaveAsDh) override {
    ++reliefAsked;
    question = q;
    offeredDh = offerDh;
    leaveAsDh = offerDh && keepAsDh;
    return confirm;
  }
  bool EnterColdReliever(Program&, int, int, const std::string& q) override {
    ++coldAsked;
    coldQuestion = q;
    return enterCold;
  }
  int ChooseDoubleSwitchPlace(Program& p, int side, int pitcher, bool& made) override {
    ++placeAsked;
    // The qualified call runs ManagerPort's own version without virtual dispatch, so it cannot
    // come back into this override. In that branch made is left to the base version.
    if (place == 0) return ManagerPort::ChooseDoubleSwitchPlace(p, side, pitcher, made);
    // Any non-zero place is returned unchecked, including -99, which the callers under test treat
    // as a cancelled choice.
    made = doubleSwitch;
    return place;
  }
};

// The fixture's game in the middle of the fifth: the visitors bat, the home pitcher
// (roster 1) has faced batters; roster 10..12 of each side sit on the bench.
struct Scene {
  // Roster numbers equal batting places for the starters, which is why tests can write 4 both for
  // the player and for his place.
  Scene() {
    auto owned = std::make_unique<ScriptedPort>();
    // The raw pointer is taken before ownership moves to the program; afterwards port is only a
    // view, valid as long as the program keeps this manager port.
    port = owned.get();
    fx.p.SetManagerPort(std::move(owned));
    fx.Bat(1, 4, 5);
    g.CurrentBattingPlace[1] = 4;
    for (int side = 1; side <= 2; ++side) {
      g.SideManagerKind[side] = "H";
      for (int place = 1; place <= 9; ++place) {
        // A box entry code is place * 20 plus the player's order within that place. The starter in
        // place 4 gets 81 and his first substitute 82, so the count on the next line must start at
        // 1 for the following entry to come out right.
        g.LineupSpotCode[side][place] = place * 20 + 1;
        g.BattingSlotPlayerCount[side][place] = 1;
        g.SubstitutionMark[side][place] = PositionMark(PositionAbbreviation(place).c_str());
      }
      for (int r = 10; r <= 12; ++r) {
        fx.Player(side, r).ShortName = std::string(fx.Player(side, r).LastName) + " P";
        // Thirty real-season games and no starts set here make these three look like relievers, so
        // warming them does not bring up the extra question asked about starters.
        fx.Player(side, r).PitchingTotals[kRealKind - 1].GamesPitched = 30;
      }
      fx.Player(side, 1).ShortName = std::string(fx.Player(side, 1).LastName) + " S";
    }
    g.PitcherBattingSlot[1] = g.PitcherBattingSlot[2] = 1;
    // The home pitcher needs batters faced, or the must-face-one-batter rule would refuse nearly
    // every pitching change tested below.
    Faced(2, 1, 12);
    p.session.GameUnderway = "Y";
  }
  // Overwrites today's count instead of adding to it. Totals are stored from index 0 while the
  // kinds count from 1, hence the - 1.
  void Faced(int side, int r, int batters) {
    fx.Player(side, r).PitchingTotals[kGameKind - 1].BattersFaced = static_cast<std::int16_t>(batters);
  }
  // Play lines are numbered from 1 to PlayLineCount; the copy is an ordinary zero-based vector, so
  // back() is the newest line.
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (int n = 1; n <= g.PlayLineCount; ++n) out.push_back(g.PlayLines[static_cast<std::size_t>(n)]);
    return out;
  }
  // An empty log gives an empty string, so comparisons with an expected entry simply fail and no
  // entry 0 is read.
  std::string LastLog() { return g.PlayLogCount > 0 ? PlayLogAt(g, g.PlayLogCount).LogText : ""; }
  ScriptedPrompter& prompts() { return fx.tp.prompts(); }
  bool Change(int side, int pitcher, PitchingChangeFrom from = PitchingChangeFrom::QuickBullpen) {
    PitchingChangeRequest r;
    r.side = side;
    r.pitcher = pitcher;
    r.from = from;
    return ChangePitcher(p, r);
  }

  // Must stay declared ahead of p and g, which are references into it and are bound in declaration
  // order. Because of those references a Scene is handed around by reference, never by value.
  test::GameFixture fx;
  Program& p = fx.p;
  GameState& g = fx.g;
  ScriptedPort* port = nullptr;
};

TEST(PersonChanges, PinchHitterTakesThePlaceWithItsEntryLogAndLines) {
  Scene t;
  Program& p = t.p;
  GameState& g = t.g;
  // Two strikes on the batter being replaced are what set TwoStrikePinchHitFlag, and
  // ReplacedBatterIndex then keeps the man who took them.
  g.Strikes = 2;
  t.fx.Player(1, 11).ShortName = "P. Kendall";
  t.prompts().ExpectMessage("Enter Pat Kendall to pinch hit?", PromptAnswer::Yes);
  ASSERT_TRUE(SendUpPinchHitter(p, 11));
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_EQ(g.BattingOrder[1][4], 11);
  // Code 11 marks a pinch hitter who has no fielding position yet; codes 1 to 9 are positions and
  // 10 is the designated hitter.
  EXPECT_EQ(g.BattingOrderPosition[1][4], 11);
  EXPECT_EQ(g.PlayerAtPosition[1][4], 0);  // the second baseman he bats for leaves the field
  EXPECT_EQ(g.LineupSpotCode[1][11], 4 * 20 + 2);
  EXPECT_EQ(g.SubstitutionMark[1][11].Text(), "PH");
  EXPECT_EQ(t.LastLog(), ">Kendall batting");
  EXPECT_EQ(Substitutions(p).LineupChangeCode, kPinchHitterChangeCode);
  EXPECT_EQ(Substitutions(p).PinchHitterSent, 1);
  EXPECT_EQ(g.pitchEvents.TwoStrikePinchHitFlag, 1);
  EXPECT_EQ(g.pitchEvents.ReplacedBatterIndex, 4);
  const auto lines = t.Lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "");
  // He is announced by his short name.
  EXPECT_EQ(lines.back().rfind("P. Kendall is now batting for", 0), 0u);
}

TEST(PersonChanges, SecondPinchHitterOnlyWhileThePitcherHasFacedNobody) {
  struct Case {
    const char* name;
    int pitcherFaced;
    bool allowed;
  } cases[] = {{"pitcher faced a batter", 3, false}, {"new pitcher faced nobody", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene t;
    // Pretends one pinch hitter was already sent. Another is then accepted only if the pitcher now
    // in has faced nobody; the refused case scripts no prompt because the question is not reached.
    Substitutions(t.p).PinchHitterSent = 1;
    t.Faced(2, 1, c.pitcherFaced);
    if (c.allowed) t.prompts().ExpectMessage("to pinch hit?", PromptAnswer::Yes);
    EXPECT_EQ(SendUpPinchHitter(t.p, 10), c.allowed);
    EXPECT_TRUE(t.prompts().Failures().empty());
    EXPECT_EQ(t.g.BattingOrder[1][4] == 10, c.allowed);
  }
}

TEST(PersonChanges, PinchHitterForTheDesignatedHitterKeepsPlaceTen) {
  Scene t;
  Program& p = t.p;
  GameState& g = t.g;
  g.BattingOrderPosition[1][4] = 10;
  g.PlayerAtPosition[1][4] = 0;
  g.PlayerAtPosition[1][10] = 4;
  // A copy, not a reference, so the comparison after the substitution is against the old fielders.
  const auto fieldersBefore = g.PlayerAtPosition[1];
  t.prompts().ExpectMessage("to pinch hit?", PromptAnswer::Yes);
  ASSERT_TRUE(SendUpPinchHitter(p, 12));
  // The substitute inherits code 10 instead of getting 11: he becomes the designated hitter, and
  // no fielder has to leave the field for him.
  EXPECT_EQ(g.BattingOrderPosition[1][4], 10);
  for (int pos = 1; pos <= 9; ++pos) EXPECT_EQ(g.PlayerAtPosition[1][pos], fieldersBefore[pos]) << pos;
}

TEST(PersonChanges, PinchHitterRefusedOrOnTheJoiningComputer) {
  Scene t;
  Program& p = t.p;
  GameState& g = t.g;
  t.prompts().ExpectMessage("to pinch hit?", PromptAnswer::No);
  EXPECT_FALSE(SendUpPinchHitter(p, 11));
  EXPECT_EQ(g.BattingOrder[1][4], 4);
  // The refusal must not count as a pinch hitter sent. The pitcher has faced 12 batters, so with
  // the count at 1 the second attempt below would be turned down.
  EXPECT_EQ(Substitutions(p).PinchHitterSent, 0);

  p.session.InternetClientFlag = "Y";
  const int logBefore = g.PlayLogCount, linesBefore = g.PlayLineCount;
  t.prompts().ExpectMessage("to pinch hit?", PromptAnswer::Yes);
  ASSERT_TRUE(SendUpPinchHitter(p, 11));
  EXPECT_EQ(g.BattingOrder[1][4], 11);
  // The joining computer updates its own batting order and sets the change code, but adds no log
  // entry, play line or box entry.
  EXPECT_EQ(Substitutions(p).LineupChangeCode, kPinchHitterChangeCode);
  EXPECT_EQ(g.PlayLogCount, logBefore);
  EXPECT_EQ(g.PlayLineCount, linesBefore);
  EXPECT_EQ(g.LineupSpotCode[1][11], 0);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// Home is in the field: a change for side 2.
TEST(PersonChanges, PitcherWhoFacedNobodyStaysUnlessExcused) {
  struct Case {
    const char* name;
    void (*excuse)(Scene&);
    bool allowed;
  } cases[] = {
      {"no excuse", [](Scene&) {}, false},
      {"rain delay", [](Scene& t) { t.g.RainDelayFlag = 1; }, true},
      {"ejected", [](Scene& t) { t.g.PitcherEjected = "Y"; }, true},
      {"the last pitcher listed is hurt", [](Scene& t) { t.fx.Player(2, 10).InjuredUntilDay = 5; }, true},
      {"rain delay while his side batted", [](Scene& t) { t.g.RainDelaySide = 2; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene t;
    // Roster 10 came in for roster 1 and has faced nobody.
    t.g.PitchersUsedList[2][2] = 10;
    // Count and list are set together, because the injury excuse looks at the last pitcher listed,
    // here roster 10.
    t.g.PitchersUsedCount[2] = 2;
    t.g.PlayerAtPosition[2][1] = 10;
    c.excuse(t);
    if (!c.allowed) t.prompts().ExpectMessage("Vance P must face at least one batter!");
    // The first three excuses also announce warm-up time for the incoming pitcher. The
    // RainDelaySide case is allowed silently, so this condition cannot be shortened to c.allowed.
    if (c.allowed && (t.g.RainDelayFlag == 1 || t.g.PitcherEjected == "Y" || t.fx.Player(2, 10).InjuredUntilDay != 0))
      t.prompts().ExpectMessage("Yardley P will be given time to warm-up.");
    EXPECT_EQ(t.Change(2, 12), c.allowed);
    EXPECT_TRUE(t.prompts().Failures().empty());
    EXPECT_EQ(t.g.PlayerAtPosition[2][1] == 12, c.allowed);
  }
}

TEST(PersonChanges, PitchingChangeFromTheQuickBullpen) {
  Scene t;
  GameState& g = t.g;
  ScriptedPort* port = t.port;
  test::GameFixture& fx = t.fx;
  // Swaps the sides because a side may not change pitchers while batting, and gives the visitors'
  // starter some batters faced so that he may leave.
  g.BattingSide = 2;
  g.FieldingSide = 1;
  t.Faced(1, 1, 20);
  g.BullpenWarmState[1][11] = 2;
  port->place = 0;  // the departing pitcher's place
  ASSERT_TRUE(t.Change(1, 11));
  EXPECT_EQ(port->question, "Enter Pat Kendall to pitch?");
  EXPECT_EQ(port->placeAsked, 1);
  EXPECT_EQ(g.PlayerAtPosition[1][1], 11);
  EXPECT_EQ(g.PitcherIndex, 11);
  EXPECT_EQ(g.BattingOrder[1][1], 11);
  EXPECT_EQ(g.BattingOrderPosition[1][1], 1);
  // 1 * 20 + 2 = 22: second player in place 1, the departing pitcher's place, which the default
  // answer picked.
  EXPECT_EQ(g.LineupSpotCode[1][11], 1 * 20 + 2);
  EXPECT_EQ(g.PitchersUsedCount[1], 2);
  EXPECT_EQ(g.PitchersUsedList[1][2], 11);
  EXPECT_EQ(fx.Pitching(1, 11, kGameKind).GamesPitched, 1);
  // Entering the game clears the warm-up state, so he no longer counts as a bullpen pitcher
  // getting ready.
  EXPECT_EQ(g.BullpenWarmState[1][11], 0);
  EXPECT_EQ(Substitutions(t.p).LineupChangeCode, kPitchingChangeCode);
  EXPECT_EQ(t.LastLog(), ">Kendall pitching");
  const auto lines = t.Lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2].rfind("Pat Kendall is now pitching for", 0), 0u);
  EXPECT_EQ(lines.back(), "making his 1st appearance of the season");
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST(PersonChanges, ColdRelieverPenaltyByWarmUpState) {
  struct Case {
    int state;
    bool ruleOn;
    int penalty;
    int asked;
  } cases[] = {{0, true, 2, 1}, {1, true, 1, 1}, {2, true, 0, 0}, {0, false, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state * 10 + c.ruleOn);
    Scene t;
    t.p.rules->LeagueRules.BullpenWarmUpRule = c.ruleOn ? 1 : 0;
    // A stale value shows that each change rewrites the penalty, also to 0. With the rule on it is
    // 2 minus the warm-up state: state 0 gives 2, state 1 gives 1, state 2 gives 0 with no
    // question. With the rule off it is 0 whatever the state.
    t.g.ColdRelieverPenalty[2] = 7;
    t.g.BullpenWarmState[2][10] = static_cast<std::uint8_t>(c.state);
    ASSERT_TRUE(t.Change(2, 10));
    EXPECT_EQ(t.port->coldAsked, c.asked);
    if (c.asked) {
      EXPECT_EQ(t.port->coldQuestion, "Vance P is not warmed up. Enter him anyway?");
    }
    EXPECT_EQ(t.g.ColdRelieverPenalty[2], c.penalty);
  }
}

// Lineup, DH place and penalty may be written only after the last question is answered. The first
// attempt stops at the cold-reliever question after the DH place was accepted, the second at the
// place choice after the cold reliever was accepted; writing any of it early would show up in the
// checks at the end.
TEST(PersonChanges, NoToAColdRelieverOrACancelledPlaceChangesNothing) {
  Scene t;
  Program& p = t.p;
  GameState& g = t.g;
  ScriptedPort* port = t.port;
  p.rules->LeagueRules.BullpenWarmUpRule = 1;
  g.DhInUse = "Y";
  g.driver.options.PitcherAsDhRule = 1;
  port->keepAsDh = true;
  port->enterCold = false;
  const auto order = g.BattingOrder[2];
  const auto positions = g.BattingOrderPosition[2];
  EXPECT_FALSE(t.Change(2, 10));
  EXPECT_TRUE(port->offeredDh);
  port->enterCold = true;
  port->keepAsDh = false;
  port->place = -99;
  EXPECT_FALSE(t.Change(2, 10));
  EXPECT_EQ(g.BattingOrder[2], order);
  EXPECT_EQ(g.BattingOrderPosition[2], positions);
  EXPECT_EQ(g.PlayerAtPosition[2][1], 1);
  EXPECT_EQ(g.DhBattingSlot[2], 0);
  EXPECT_EQ(g.ColdRelieverPenalty[2], 0);
}

// The league's "Allow Pulled Pitcher To Remain In Game As DH" is what lets the relief
// question offer the designated-hitter place.
TEST(PersonChanges, TheLeaguesPulledPitcherRuleDecidesWhetherTheDhPlaceIsOffered) {
  for (std::uint8_t rule : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(rule);
    Scene t;
    t.p.rules->LeagueRules.PulledPitcherAsDh = rule;
    // The relief question reads the driver's options, not the league rules directly, so the
    // changed rule has to be carried over before the pitching change.
    RefreshDriverRules(t.p);
    t.g.DhInUse = "Y";
    t.port->keepAsDh = false;
    ASSERT_TRUE(t.Change(2, 10));
    EXPECT_EQ(t.port->offeredDh, rule == 1);
    EXPECT_EQ(t.g.DhBattingSlot[2], 0);
  }
}

TEST(PersonChanges, DepartingPitcherStaysAsDesignatedHitterOnceConfirmed) {
  Scene t;
  GameState& g = t.g;
  ScriptedPort* port = t.port;
  g.DhInUse = "Y";
  g.driver.options.PitcherAsDhRule = 1;
  port->keepAsDh = true;
  ASSERT_TRUE(t.Change(2, 10));
  // No place is asked for: the old pitcher keeps batting place 1 under code 10, and the reliever
  // goes to slot 10, outside the nine batting places.
  EXPECT_EQ(port->placeAsked, 0);
  EXPECT_EQ(g.DhBattingSlot[2], 1);
  EXPECT_EQ(g.BattingOrder[2][1], 1);
  EXPECT_EQ(g.BattingOrderPosition[2][1], 10);
  EXPECT_EQ(g.PitcherBattingSlot[2], 10);
  EXPECT_EQ(g.BattingOrder[2][10], 10);
  EXPECT_EQ(g.PlayerAtPosition[2][1], 10);
}

TEST(PersonChanges, WithADesignatedHitterTheNewPitcherTakesPlaceTenWithoutTheBox) {
  Scene t;
  GameState& g = t.g;
  ScriptedPort* port = t.port;
  g.DhInUse = "Y";
  g.PitcherBattingSlot[2] = 10;
  g.BattingOrderPosition[2][1] = 10;  // place 1 bats the designated hitter
  // Slot 10 holds the pitcher of a game with a designated hitter. Only that slot changes hands, so
  // batting place 1 still has its man afterwards.
  g.BattingOrder[2][10] = 1;
  g.BattingOrderPosition[2][10] = 1;
  ASSERT_TRUE(t.Change(2, 12));
  EXPECT_EQ(port->placeAsked, 0);
  EXPECT_EQ(g.BattingOrder[2][10], 12);
  EXPECT_EQ(g.BattingOrder[2][1], 1);
}

TEST(PersonChanges, DoubleSwitchPutsThePitcherInTheChosenPlace) {
  Scene t;
  GameState& g = t.g;
  ScriptedPort* port = t.port;
  port->place = 6;  // the shortstop's place; his position empties for a new fielder
  ASSERT_TRUE(t.Change(2, 11));
  EXPECT_EQ(g.BattingOrder[2][6], 11);
  EXPECT_EQ(g.BattingOrderPosition[2][6], 1);
  EXPECT_EQ(g.PlayerAtPosition[2][6], 0);
  // The old pitcher's batting place and the shortstop position are both left at 0, open for the
  // fielder who completes the double switch. The pitcher's entry is 6 * 20 + 2 = 122.
  EXPECT_EQ(g.BattingOrder[2][1], 0);
  EXPECT_EQ(g.BattingOrderPosition[2][1], 0);
  EXPECT_EQ(g.PitcherBattingSlot[2], 6);
  EXPECT_EQ(g.LineupSpotCode[2][11], 6 * 20 + 2);
}

// The pitcher has faced 1 of the required 3 batters. He may still leave before the half-inning is
// under way, which a ball on the count or a runner on first rules out. The runner placed on second
// in extra innings does not count as a start, which is why that case needs both inning 10 and the
// league option.
TEST(PersonChanges, LeagueMinimumOfBattersOnceTheHalfInningBegan) {
  struct Case {
    const char* name;
    void (*situation)(Scene&);
    bool allowed;
  } cases[] = {
      {"1-0 count", [](Scene& t) { t.g.Balls = 1; }, false},
      {"before the first pitch, bases empty", [](Scene&) {}, true},
      {"extra inning, placed runner on second", [](Scene& t) {
         t.g.Inning = 10;
         t.p.rules->LeagueRules.LeagueRuleOptions[rule_option::kExtraInningsRunnerOnSecond] = 1;
         t.fx.PutRunner(2, 5);
       }, true},
      {"runner on first", [](Scene& t) { t.fx.PutRunner(1, 5); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene t;
    t.p.rules->LeagueRules.LeagueRuleOptions[rule_option::kMinimumBattersFaced] = 3;
    t.Faced(2, 1, 1);
    c.situation(t);
    if (!c.allowed) t.prompts().ExpectMessage("Mercer S must face at least 3 batters!");
    EXPECT_EQ(t.Change(2, 10), c.allowed);
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
}

TEST(PersonChanges, NoChangeWhileAtBat) {
  Scene t;
  // The visitors are batting in the Scene, so side 1 is refused whoever the reliever is.
  t.prompts().ExpectMessage("You may not change pitchers while at bat!");
  EXPECT_FALSE(t.Change(1, 10));
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST(PersonChanges, JoiningComputerChangesWithoutLinesAndSendsCode91) {
  Scene t;
  Program& p = t.p;
  GameState& g = t.g;
  p.session.InternetClientFlag = "Y";
  const int lines = g.PlayLineCount;
  ASSERT_TRUE(t.Change(2, 10));
  EXPECT_EQ(Substitutions(p).LineupChangeCode, kPitchingChangeCode);
  // The lineup moves at once on the joining computer, yet no announcement is added to its play
  // lines.
  EXPECT_EQ(g.PlayLineCount, lines);
  EXPECT_EQ(g.PlayerAtPosition[2][1], 10);
}

TEST(PersonChanges, TeamBoxPitchingChange) {
  Scene t;
  Program& p = t.p;
  GameState& g = t.g;
  ScriptedPort* port = t.port;
  // The team box route falls back to place 9 when no pitcher's place is known, so the reliever's
  // entry becomes 9 * 20 + 2 = 182.
  g.PitcherBattingSlot[2] = 0;  // reset to 9
  p.rules->LeagueRules.BullpenWarmUpRule = 1;
  ASSERT_TRUE(t.Change(2, 10, PitchingChangeFrom::TeamBox));
  EXPECT_EQ(port->coldQuestion, "Vance P is not warmed up yet...enter him anyway?");
  EXPECT_EQ(g.ColdRelieverPenalty[2], 2);
  EXPECT_EQ(g.BattingOrder[2][9], 10);
  EXPECT_EQ(g.PlayerAtPosition[2][1], 10);
  EXPECT_EQ(g.LineupSpotCode[2][10], 9 * 20 + 2);

  Scene u;
  // Roster 11 has no batters faced today, so the team box refuses to relieve him. Its refusal
  // carries a title, which Shown() puts before the text.
  u.g.PlayerAtPosition[2][1] = 11;  // faced nobody
  u.prompts().ExpectMessage("Whitcomb P must face at least one batter!");
  EXPECT_FALSE(u.Change(2, 12, PitchingChangeFrom::TeamBox));
  EXPECT_EQ(u.prompts().Shown().back(), "Invalid Choice!: Whitcomb P must face at least one batter!");
}

TEST(PersonChanges, WarmUpsTwoAtATimeAndStartersNeedMore) {
  Scene t;
  Program& p = t.p;
  GameState& g = t.g;
  test::GameFixture& fx = t.fx;
  p.rules->LeagueRules.BullpenWarmUpRule = 1;
  t.prompts().ExpectMessage("Start warming up Pat Vance?", PromptAnswer::Yes);
  ASSERT_TRUE(ToggleWarmUp(p, 2, 10));
  t.prompts().ExpectMessage("Start warming up Pat Whitcomb?", PromptAnswer::Yes);
  ASSERT_TRUE(ToggleWarmUp(p, 2, 11));
  t.prompts().ExpectMessage("You may only warm-up a maximum of two pitchers!");
  EXPECT_FALSE(ToggleWarmUp(p, 2, 12));
  // Sitting one of the two down returns him to state 0 and frees a spot; without this step the
  // starter below would meet the limit of two.
  t.prompts().ExpectMessage("Sit Pat Vance down?", PromptAnswer::Yes);
  ASSERT_TRUE(ToggleWarmUp(p, 2, 10));
  EXPECT_EQ(g.BullpenWarmState[2][10], 0);
  // A pitcher who started 80 of his games + 1 = 84 needs four warm-ups.
  fx.Player(2, 12).PitchingTotals[kRealKind - 1].GamesStarted = 80;
  fx.Player(2, 12).PitchingTotals[kRealKind - 1].GamesPitched = 83;
  // Two earlier warm-ups add a third question. The prompts are scripted in the order asked: start,
  // starter's extra time, already warmed twice; all need a Yes before his state becomes 1.
  g.WarmUpStarts[2][12] = 2;
  t.prompts().ExpectMessage("Start warming up Pat Yardley?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Yardley is typically a starter and will require more warm-up time. Continue?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Yardley has already been warmed at least twice", PromptAnswer::Yes);
  ASSERT_TRUE(ToggleWarmUp(p, 2, 12));
  EXPECT_EQ(g.BullpenWarmState[2][12], 1);
  EXPECT_TRUE(t.prompts().Failures().empty());

  p.rules->LeagueRules.BullpenWarmUpRule = 0;
  t.prompts().ExpectMessage("Bullpen rule is not in use!");
  EXPECT_FALSE(ToggleWarmUp(p, 2, 11));
}

// The share is starts / (games + 1), so a pitcher without games gives 0 / 1 and needs two. 30 / 40
// = 0.75 still needs two and 31 / 40 = 0.775 three; 80 / 85, about 0.941, needs three and 80 / 84,
// about 0.952, four.
TEST(WarmUpsNeeded, ByTheShareOfStarts) {
  struct Case {
    int started, games, needed;
  } cases[] = {{80, 83, 4}, {80, 84, 3}, {0, 40, 2}, {30, 39, 2}, {31, 39, 3}, {0, 0, 2}};
  for (const Case& c : cases) EXPECT_EQ(WarmUpsNeeded(c.started, c.games), c.needed) << c.started << "/" << c.games;
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

// A DH is locked in only while three things hold together: he has no at-bat today, the opposing
// starter is still in, and his place has had no substitute. Each allowed DH case breaks exactly
// one of them.
TEST(PersonChanges, QuickPinchHitterKeepsTheDhRuleAndWarnsOfUsage) {
  struct Case {
    const char* name;
    int code;             // the position code of place 4
    int dhAtBats;         // his at-bats today
    int pitchersUsed;     // the fielding side's pitchers so far
    int placePlayers;     // players the place has had
    bool allowed;
    int codeAfter;
  } cases[] = {
      {"DH who has not batted, starter still in", 10, 0, 1, 1, false, 10},
      {"DH who has batted once", 10, 1, 1, 1, true, 10},
      {"DH after the opposing starter left", 10, 0, 2, 1, true, 10},
      {"DH place that had a substitute", 10, 0, 1, 2, true, 10},
      {"second baseman", 4, 0, 1, 1, true, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene t;
    t.g.BattingOrderPosition[1][4] = c.code;
    // A designated hitter holds no fielding position, so the fixture's second baseman is taken off
    // the field to match code 10.
    if (c.code == 10) t.g.PlayerAtPosition[1][4] = 0;
    BlockLine(t.fx.Player(1, 4).SplitBattingLines, 2, kGameKind).AtBats = static_cast<std::int16_t>(c.dhAtBats);
    t.g.PitchersUsedCount[2] = c.pitchersUsed;
    // Keeps the pitcher list as long as its count when a second pitcher is claimed.
    if (c.pitchersUsed == 2) t.g.PitchersUsedList[2][2] = 10;
    t.g.BattingSlotPlayerCount[1][4] = c.placePlayers;
    if (c.allowed) t.prompts().ExpectMessage("Enter Pat Kendall to pinch hit?", PromptAnswer::Yes);
    else t.prompts().ExpectMessage("The DH must bat at least once or the opposing pitcher replaced before replacing the DH!");
    EXPECT_EQ(QuickPinchHit(t.p, 11, false), c.allowed);
    EXPECT_TRUE(t.prompts().Failures().empty());
    EXPECT_EQ(t.g.BattingOrder[1][4], c.allowed ? 11 : 4);
    // A substitute for the DH keeps code 10, while one for the second baseman gets the pinch
    // hitter's 11; a refusal leaves the old code.
    EXPECT_EQ(t.g.BattingOrderPosition[1][4], c.codeAfter);
    EXPECT_EQ(t.LastLog() == ">Kendall batting", c.allowed);
  }
  // A hitter marked for usage penalties hears of them; No changes nothing.
  Scene t;
  // The third argument adds the warning to the same question, so one No declines both and the old
  // batter stays in place 4.
  t.prompts().ExpectMessage("Enter Pat Kendall to pinch hit?\r\rWARNING: Subject to usage penalties!", PromptAnswer::No);
  EXPECT_FALSE(QuickPinchHit(t.p, 11, true));
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_EQ(t.g.BattingOrder[1][4], 4);
}

}  // namespace
}  // namespace bb
