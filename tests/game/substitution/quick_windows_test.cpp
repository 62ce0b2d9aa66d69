/*
 * Builds the views behind the quick substitution windows from a small prepared game and checks
 * their lists, labels and grid cells. Each test changes a few player or league fields in a Scene,
 * calls one view function, and often changes more and calls again to see who drops out. Most views
 * depend on the same shared state: real-season totals decide who qualifies, today's game and the
 * lineup codes decide who is used up, and league options blank numbers. The random draw count is
 * compared where a view must not disturb the game's own sequence.
 */
#include "game/substitution/quick_windows.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/game_fixture.h"
#include "game/game_preferences.h"
#include "manager/person/field_changes.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/settings/settings.h"
#include "store/league/league_rules.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// The fixture's game: home (side 2) in the field with roster 1 pitching; roster
// 10..12 of each side on the bench.
struct Scene {
  // Every starter gets a lineup code of batting place times 20 plus 1, so roster 4 holds 81.
  // Roster indexes 10 to 12 get none here, which leaves them free to be offered as substitutes.
  Scene() {
    fx.Bat(1, 4, 5);
    g.CurrentBattingPlace[1] = 4;
    for (int side = 1; side <= 2; ++side)
      for (int r = 1; r <= 9; ++r) g.LineupSpotCode[side][U(r)] = r * 20 + 1;
  }
  PitchingTotalsLine& Real(int side, int r) { return fx.Player(side, r).PitchingTotals[kRealKind - 1]; }
  // The count is narrowed to eight bits, so a value above 255 would wrap round.
  void RealGamesAt(int side, int r, int pos, int games) {
    fx.Player(side, r).FieldingByPosition[U(FieldingIndex(kRealKind, pos))].GamesAtPosition =
        static_cast<std::uint8_t>(games);
  }
  // The row of roster index `r` in the grid, -1 when absent.
  static int RowOf(const TextGrid& grid, int r) {
    // The search starts at row 2 because the bullpen grids open with a heading row and an empty
    // row. Column 0 holds the roster index as text.
    for (int row = 2; row < grid.Rows(); ++row)
      if (grid.Cell(row, 0) == std::to_string(r)) return row;
    return -1;
  }
  // Must stay declared ahead of p and g: members are built in declaration order, and both
  // references bind to parts of it.
  test::GameFixture fx;
  Program& p = fx.p;
  GameState& g = fx.g;
};

// By default the key batter is roster 4, whom the Scene has in the batting place now up for the
// visitors.
BullpenRequest Home(bool starters = false, bool analysis = false, int keyBatter = 4) {
  BullpenRequest r;
  r.side = 2;
  r.keyBatter = keyBatter;
  r.showStarters = starters;
  r.analysisOn = analysis;
  return r;
}

TEST(DisplayBullpen, WhoIsListed) {
  Scene s;
  s.Real(2, 10) = {};
  // Starting all 20 of his 20 games makes him a starter, so he appears only when the request asks
  // for starters.
  s.Real(2, 10).GamesPitched = 20;
  s.Real(2, 10).GamesStarted = 20;  // a starter
  s.Real(2, 11).GamesPitched = 2;   // a shortstop who pitched twice
  s.RealGamesAt(2, 11, 6, 40);
  // Five games pitched are enough to list him beside 40 at shortstop, while two are not enough for
  // roster 11.
  s.Real(2, 12).GamesPitched = 5;   // ... and one who pitched five times
  s.RealGamesAt(2, 12, 6, 40);
  s.Real(2, 1).GamesPitched = 30;   // the pitcher in the game
  s.fx.Player(2, 12).Throws = 'L';
  BullpenView plain = DisplayBullpen(s.p, Home());
  EXPECT_TRUE(plain.relief[2].empty());
  // Left-handers go into relief[1] and the others into relief[2]. The size is asserted so that a
  // wrong list stops the test before element 0 is read.
  ASSERT_EQ(plain.relief[1].size(), 1u);
  EXPECT_EQ(plain.relief[1][0], 12);
  EXPECT_EQ(plain.grid[1].Cell(0, 2), "Left Handed");
  EXPECT_EQ(plain.grid[2].Rows(), 2);  // header and the empty row only

  BullpenView starters = DisplayBullpen(s.p, Home(true));
  ASSERT_EQ(starters.relief[2].size(), 1u);
  EXPECT_EQ(starters.relief[2][0], 10);
  EXPECT_EQ(starters.grid[2].Cell(Scene::RowOf(starters.grid[2], 10), 2), "Vance,Pat (sp)");

  // Pitched today, or out of the game: never listed.
  s.fx.Player(2, 12).PitchingTotals[kGameKind - 1].GamesPitched = 1;
  // Roster 10 is ruled out by the unavailable flag and roster 12 by having pitched today, so even
  // a request with starters finds nobody.
  s.p.working->PlayerUnavailable[2][10] = 1;
  BullpenView later = DisplayBullpen(s.p, Home(true));
  EXPECT_TRUE(later.relief[1].empty());
  EXPECT_TRUE(later.relief[2].empty());
}

TEST(DisplayBullpen, EstimatedPitchCountToTheNearestFive) {
  struct Case {
    int epc, shortRest, rule;
    const char* cell;
  } cases[] = {{62, 0, 1, "60"}, {63, 0, 1, "65"}, {63, 1, 1, "65-s"}, {63, 0, 0, "   "}, {0, 0, 0, "0"}};
  // The count is rounded to a multiple of five: 62 / 5 = 12.4 gives 12 and so 60, 63 / 5 = 12.6
  // gives 13 and so 65. Short rest adds "-s". With the rule off a count of 63 becomes three
  // blanks, yet a count of 0 still reads "0".
  for (const Case& c : cases) {
    // The trace joins both values into one number: 63 on short rest is reported as 631.
    SCOPED_TRACE(c.epc * 10 + c.shortRest);
    Scene s;
    s.Real(2, 10).GamesPitched = 30;
    s.p.rules->LeagueRules.ShowPitcherEpc = static_cast<std::uint8_t>(c.rule);
    s.p.working->EstimatedPitchCount[2][10] = c.epc;
    s.p.working->ShortRestFlag[2][10] = static_cast<std::uint8_t>(c.shortRest);
    const BullpenView v = DisplayBullpen(s.p, Home());
    // Three rows are the heading, the empty row and one pitcher, who is therefore in row 2.
    ASSERT_EQ(v.grid[2].Rows(), 3);
    EXPECT_EQ(v.grid[2].Cell(2, 1), c.cell);
  }
}

TEST(DisplayBullpen, MatchupColumnsWithoutChances) {
  struct Case {
    bool analysis;
    int keyBatter;
    std::size_t dashes;
  } cases[] = {{false, 4, 22}, {true, 0, 20}};
  // There are two ways to have no chances, told apart by the length of the dashes: analysis
  // switched off gives 22, and analysis on without a key batter (0) gives 20.
  for (const Case& c : cases) {
    Scene s;
    s.Real(2, 10).GamesPitched = 30;
    const auto draws = s.p.rng.DrawCount();
    const BullpenView v = DisplayBullpen(s.p, Home(false, c.analysis, c.keyBatter));
    ASSERT_EQ(v.grid[2].Columns(), 32);
    for (int col = 25; col <= 31; ++col) EXPECT_EQ(v.grid[2].Cell(2, col), std::string(c.dashes, '-')) << col;
    EXPECT_EQ(v.grid[2].Cell(0, 31), "Run%");
    // Drawing a panel must leave the game's random sequence where it was, or looking at a window
    // would change later play.
    EXPECT_EQ(s.p.rng.DrawCount(), draws);
  }
}

TEST(DisplayKeyBatter, ABenchPlayerWithTheChancesOff) {
  Scene s;
  KeyBatterView v = DisplayKeyBatter(s.p, Home(false, false, 11), 20295);
  // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
  // test that returns 0 on success. The rest of the caption is left open.
  EXPECT_EQ(v.frameCaption.rfind("Pat Kendall - ", 0), 0u);
  EXPECT_EQ(v.vsPitcherLabel, "Kendall Vs Mercer");
  EXPECT_EQ(v.vsBatterLabel, " Vs Kendall ");
  ASSERT_EQ(v.splits.Rows(), 4);
  EXPECT_EQ(v.splits.Cell(3, 0), "Total");
  ASSERT_EQ(v.chances.Columns(), 6);
  EXPECT_EQ(v.chances.Cell(0, 5), "   K%");
  EXPECT_EQ(v.chances.Cell(1, 0), std::string(37, '-'));
  EXPECT_EQ(v.chances.columnWidths[0], 580);
}

TEST(DisplayPinchRunners, FastestFirstAndWhoMayRun) {
  Scene s;
  for (int r = 10; r <= 12; ++r) s.fx.Player(1, r).CombinedBattingLine.AtBats = 100;
  s.fx.Player(1, 10).BaseRunningRating = 3;
  s.fx.Player(1, 10).BattingExtrasByKind[kRealKind - 1].StolenBases = 20;
  s.fx.Player(1, 11).BaseRunningRating = 5;
  s.fx.Player(1, 12).BaseRunningRating = 5;
  s.fx.Player(1, 12).PitchingTotals[kRealKind - 1].GamesPitched = 30;  // a pitcher
  s.fx.Player(1, 11).StatYear = 1950;
  // The last argument lets pitchers in: roster 12 is missing here and appears when it is true.
  // Rating 5 comes before rating 3, and 11 and 12, level on 5, follow in roster order.
  PinchRunnerView v = DisplayPinchRunners(s.p, 1, false);
  ASSERT_EQ(v.runners, (std::vector<int>{11, 10}));
  // This grid has a single heading row, so the first runner is in row 1, not row 2 as in the
  // bullpen grids.
  EXPECT_EQ(v.grid.Cell(1, 0), "Kendall,Pat");
  // Roster 11 reads PR because of his 1950 season; roster 10, whose season is left as the fixture
  // has it, reads DH.
  EXPECT_EQ(v.grid.Cell(1, 1), "PR");
  EXPECT_EQ(v.grid.Cell(2, 1), "DH");
  EXPECT_EQ(v.grid.Cell(2, 3), "20");
  EXPECT_EQ(DisplayPinchRunners(s.p, 1, true).runners, (std::vector<int>{11, 12, 10}));

  // On base or already in the game: never offered; hidden statistics: no numbers.
  s.fx.PutRunner(1, 11);
  // 4 * 20 + 2 = 82 puts him second in batting place 4, which marks him as already used.
  s.g.LineupSpotCode[1][12] = 4 * 20 + 2;
  s.p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
  // Pitchers are let in here, so roster 12 can be missing only because of his lineup code and not
  // because he pitches.
  v = DisplayPinchRunners(s.p, 1, true);
  ASSERT_EQ(v.runners, (std::vector<int>{10}));
  EXPECT_EQ(v.grid.Cell(1, 2), "");
  EXPECT_EQ(v.grid.Cell(1, 3), "");
}

TEST(DisplayQuickBench, SubstitutesWithMarksAndArms) {
  Scene s;
  // Home fields; a catcher on the bench, and the lineup's third baseman (roster 5)
  // who has caught before.
  s.RealGamesAt(2, 10, 2, 30);
  s.fx.Player(2, 10).CatcherArm = 7;
  s.fx.Player(2, 10).ShortName = "Vance P";
  // Twelve games at catcher are enough to offer him there, although third base, with 100, is his
  // main position.
  s.RealGamesAt(2, 5, 2, 12);
  s.RealGamesAt(2, 5, 5, 100);
  s.p.working->FieldingPct[2][10][2] = 0.985;
  s.p.working->PositionRange[2][10][2] = 4;
  QuickBenchView v = DisplayQuickBench(s.p, 2, false);
  EXPECT_EQ(v.positionLabel, " Catcher ");
  ASSERT_EQ(v.players, (std::vector<int>{5, 10}));
  // The star marks a man who is already in the lineup; the bench catcher has blanks in its place.
  EXPECT_EQ(v.entries[0].substr(0, 3), "* C");
  // After the short name come the range 4, the fielding percentage 0.985 without its leading zero,
  // and the catcher's arm.
  EXPECT_EQ(v.entries[1], "  C  Vance P          4     .985   Arm 7");

  // Position 2 left without a player must give a warning label, while the list of substitutes is
  // still built.
  s.g.PlayerAtPosition[2][2] = 0;
  s.p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
  v = DisplayQuickBench(s.p, 2, false);
  EXPECT_EQ(v.fielderLabel, "Missing Fielder!");
  EXPECT_EQ(v.entries[1], "  C  Vance P        ");
}

TEST(SetBaseCoach, TheFielderTheRunnerAndTheDoublePlay) {
  struct Case {
    const char* name;
    int position;
    bool hidden;
    const char* prior;
    double dp;
    int outs;
    const char* arm;
    bool armShown;
    const char* runner;
    bool runnerShown;
    const char* dpText;
    bool dpShown;
    const char* tip;
  } cases[] = {
      {"catcher's throw", 2, false, "", 62.5, 0, " Pat Nolan (6)  .990 ", true, " Pat Dalton ", true, "DP% 63", true,
       " Double Play Chance If Not Throwing Home. "},
      {"second baseman", 4, false, "", -99, 1, "", false, " Pat Dalton (5) ", true, "", false, ""},
      {"hidden statistics", 7, true, "", 40, 2, "", true, " Pat Dalton", true, "DP% 40", false,
       " Double Play Chance If Not Throwing Home. "},
      {"infield chance", 6, false, "IF-CHANCE", 10.2, 0, "", false, " Pat Dalton (5) ", false, "DP% 10", true,
       " Double Play Chance. "},
  };
  // The double play chance is shown as a whole number: 62.5 becomes 63 and 10.2 becomes 10, while
  // -99 leaves the text and the tip empty. Text and visibility are checked apart because a hidden
  // label may still be filled in, as "DP% 40" is in the case with two outs.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    s.fx.Player(2, 2).CatcherArm = 6;
    s.p.working->FieldingPct[2][2][2] = 0.99;
    s.p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = c.hidden ? 1 : 0;
    s.g.Outs = c.outs;
    BaseCoachInputs in;
    in.side = 1;
    in.question = "Send Dalton home? Safe chance 64%.";
    in.prompt = "Single to left ";
    in.runner = 4;
    in.fielderPosition = c.position;
    in.doublePlayChance = c.dp;
    in.priorResult = c.prior;
    in.windowLeft = 20000;
    in.windowTop = 300;
    in.gameWidth = 15000;
    in.gameHeight = 11000;
    const BaseCoachView v = SetBaseCoach(s.p, in);
    EXPECT_EQ(s.p.session.BaseCoachShown, 1);
    // The prompt's trailing blank gives way to a full stop.
    EXPECT_EQ(v.hit.text, "Single to left.");
    EXPECT_EQ(v.arm.text, c.arm);
    EXPECT_EQ(v.arm.visible, c.armShown);
    EXPECT_EQ(v.runner.text, c.runner);
    EXPECT_EQ(v.runner.visible, c.runnerShown);
    EXPECT_EQ(v.doublePlay.text, c.dpText);
    EXPECT_EQ(v.doublePlay.visible, c.dpShown);
    EXPECT_EQ(v.doublePlayTip, c.tip);
    // The requested left of 20000 lies beyond the game's width of 15000. Both coordinates come
    // back as 1, even though the top of 300 was within the height.
    EXPECT_EQ(v.left, 1);
    EXPECT_EQ(v.top, 1);
    // Opening the question already records a no, so a question that gets no answer holds the
    // runner.
    EXPECT_EQ(s.g.play.BaseCoachChoice, "N");
  }
}

TEST(SetBaseCoach, RunnerLabelsOnTheField) {
  struct Case {
    int showRating;
    const char* third;
    bool secondShown;
  } cases[] = {{0, "Holloway", false}, {1, "Holloway 5", true}};
  // The names are chosen so that one begins with the other. Without ratings "Hollowayson" begins
  // with "Holloway", so second base's label is hidden. With ratings third base reads "Holloway 5",
  // which "Hollowayson" no longer begins with, and both labels show.
  for (const Case& c : cases) {
    Scene s;
    s.fx.Player(1, 7).LastName = "Holloway";
    s.fx.Player(1, 8).LastName = "Hollowayson";
    s.fx.PutRunner(3, 7);
    s.fx.PutRunner(2, 8);
    s.p.rules->LeagueRules.ShowBaseRunnerSuccess = static_cast<std::uint8_t>(c.showRating);
    BaseCoachInputs in;
    in.side = 1;
    in.gameWidth = in.gameHeight = 10000;
    BaseCoachView v = SetBaseCoach(s.p, in);
    EXPECT_FALSE(v.baseRunner[1].visible);
    EXPECT_EQ(v.baseRunner[3].text, c.third);
    EXPECT_TRUE(v.baseRunner[3].visible);
    // Second base's label beginning with third's is the same runner shown twice.
    EXPECT_EQ(v.baseRunner[2].visible, c.secondShown) << c.showRating;
  }
}

TEST(QuickBullpenLabels, PitcherSpotAndFatigue) {
  struct Case {
    int slot, next;
    const char* ordinal;
  } cases[] = {{9, 9, "1st"}, {9, 8, "2nd"}, {9, 7, "3rd"}, {9, 6, nullptr}, {2, 9, "3rd"}, {10, 9, nullptr}};
  // Counting starts at the place due up and wraps after 9: with place 9 next and the pitcher in
  // slot 2, the order is 9, 1, 2, so he bats 3rd. A fourth man or later gives no text, nor does
  // slot 10, which is outside the nine places.
  for (const Case& c : cases) {
    Scene s;
    s.g.PitcherBattingSlot[1] = c.slot;
    s.g.CurrentBattingPlace[1] = c.next;
    const std::string text = PitcherSpotText(s.p, 1);
    if (c.ordinal == nullptr) EXPECT_EQ(text, "") << c.slot << c.next;
    else EXPECT_EQ(text, std::string(" pitcher batting ") + c.ordinal + " next inning") << c.slot << c.next;
  }
  Scene s;
  s.p.working->PitchCountLimit[2][1] = 80;
  // 105 pitches against a limit of 80 is well past it, while the 50 set further down is well
  // short.
  s.g.GamePitchCount[2][1] = 105;
  const auto draws = s.p.rng.DrawCount();
  // The wording can differ between calls, so it is asked for repeatedly and several phrases are
  // accepted, while the game's draw count must not move.
  for (int k = 0; k < 20; ++k) {
    const std::string phrase = FatiguePhrase(s.p, 2);
    EXPECT_TRUE(phrase == "Mercer is very tired" || phrase == "Mercer has a sore arm" ||
                phrase.find("very tired") != std::string::npos)
        << phrase;
  }
  EXPECT_EQ(s.p.rng.DrawCount(), draws);
  s.g.GamePitchCount[2][1] = 50;
  const std::string strong = FatiguePhrase(s.p, 2);
  EXPECT_NE(strong.find("strong"), std::string::npos) << strong;
}

TEST(DisplayPinchHitters, WhoMayHitAndWhatTheGridsShow) {
  Scene s;
  // Visitors bat. Roster 10 a left-handed hitter, 11 a pitcher who never fielded,
  // 12 a switch-hitting pitcher who also played first base as often as he pitched.
  s.fx.Player(1, 10).Bats = 'L';
  s.fx.Player(1, 10).StatYear = 1960;
  s.fx.Player(1, 11).PitchingTotals[kRealKind - 1].GamesPitched = 30;
  s.fx.Player(1, 12).Bats = 'S';
  s.fx.Player(1, 12).PitchingTotals[kRealKind - 1].GamesPitched = 10;
  s.fx.Player(1, 12).BattingExtrasByKind[kRealKind - 1].GamesPlayed = 10;
  s.RealGamesAt(1, 12, 3, 4);
  s.fx.Player(1, 12).BuntSacRating = 105;
  PinchHitterRequest req;
  req.analysisOn = false;
  req.keyPitcher = 1;
  PinchHitterView v = DisplayPinchHitters(s.p, req);
  // Left-handed hitters are in list 1, switch hitters in list 3, and list 2 stays empty until
  // pitchers are included. Roster 12 also pitches, but his games at first base keep him listed
  // without that option.
  EXPECT_EQ(v.candidates[1], (std::vector<int>{10}));
  EXPECT_TRUE(v.candidates[2].empty());
  EXPECT_EQ(v.candidates[3], (std::vector<int>{12}));
  EXPECT_EQ(v.grid[1].Cell(0, 1), "Left Handed Hitters");
  EXPECT_EQ(v.grid[1].Cell(2, 2), "PH");
  EXPECT_EQ(v.grid[3].Cell(2, 2), "1B");
  // The bunt rating of 105 is shown as 5.
  EXPECT_EQ(v.grid[3].Cell(2, 16), "5");
  EXPECT_EQ(v.grid[3].Cell(2, 18), std::string(19, '-'));
  EXPECT_EQ(v.grid[3].Cell(2, 24), std::string(19, '-'));
  req.includePitchers = true;
  EXPECT_EQ(DisplayPinchHitters(s.p, req).candidates[2], (std::vector<int>{11}));

  // On base, or in the game already: never listed; hidden statistics: no AB, Bunt, H&R.
  s.fx.PutRunner(2, 10);
  s.fx.Player(1, 12).BattingExtrasByKind[kGameKind - 1].GamesPlayed = 1;
  s.p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
  // The request still includes pitchers, so roster 11 stays as the one candidate whose blanked
  // cells can be read.
  v = DisplayPinchHitters(s.p, req);
  EXPECT_TRUE(v.candidates[1].empty());
  EXPECT_TRUE(v.candidates[3].empty());
  ASSERT_EQ(v.candidates[2], (std::vector<int>{11}));
  EXPECT_EQ(v.grid[2].Cell(2, 3), "");
  EXPECT_EQ(v.grid[2].Cell(2, 16), "");
  EXPECT_EQ(v.grid[2].Cell(2, 17), "");
}

TEST(DisplayBatter, TheBatterUpWithTheChancesOff) {
  Scene s;
  PinchHitterRequest req;
  req.analysisOn = false;
  req.keyPitcher = 1;
  req.display = 1;
  const BatterPanelView v = DisplayBatter(s.p, req);
  EXPECT_EQ(v.frameCaption, "Pat Dalton (R)");
  EXPECT_EQ(v.vsKeyPitcherLabel, "Vs Mercer");
  ASSERT_EQ(v.chances.Columns(), 4);
  EXPECT_EQ(v.chances.Cell(1, 3), std::string(27, '-'));
  EXPECT_EQ(v.splits.Cell(1, 0), "vs Lefty");
}

TEST(ActivateQuickBullpen, CaptionsTripsFatigueAndTheKeyBatter) {
  Scene s;
  s.p.rules->LeagueRules.LeagueRuleOptions[rule_option::kMoundTrips] = 5;
  s.g.MoundVisitsLeft[2] = 0;
  s.g.ScheduleMonth = 6;
  s.g.ScheduleDay = 15;
  QuickBullpenActivation a = ActivateQuickBullpen(s.p, 2);
  // The mound trip option is on with no visits left, so the caption shows the remaining 0 and the
  // button is disabled.
  EXPECT_EQ(a.moundTripCaption, "Mound Trip (0)");
  EXPECT_FALSE(a.moundTripEnabled);
  EXPECT_EQ(a.gameDate, "June 15");
  EXPECT_EQ(a.pitcherLabel, "Current Pitcher: Pat Mercer");
  EXPECT_EQ(a.keyBatter, 4);
  EXPECT_TRUE(a.fatigueShown);  // the fielding side before anything happened in the half-inning
  ASSERT_EQ(a.lineups[1].size(), 9u);
  // Entries count from 0 while batting places count from 1, so index 3 is place 4, the batter due
  // up, who gets the ">" mark.
  EXPECT_EQ(a.lineups[1][3].substr(0, 4), "> R ");
  EXPECT_EQ(a.lineups[1][0].substr(0, 2), "  ");
  // A single ball means the half-inning is under way, which is enough to take the fatigue text
  // away.
  s.g.Balls = 1;
  EXPECT_FALSE(ActivateQuickBullpen(s.p, 2).fatigueShown);
  // The side at bat, managed by the computer: no fatigue text, no mound trip.
  a = ActivateQuickBullpen(s.p, 1);
  EXPECT_FALSE(a.fatigueShown);
  EXPECT_FALSE(a.moundTripEnabled);
}

TEST(ActivateQuickBullpen, WarmUpTipOnceAnEditionWhileRelieversMustWarm) {
  Scene s;
  LoadSetupFile(s.p);
  const std::string tip = "You can click the box under WARM to start warming a pitcher or sit him down.";
  SettingsRecord& r = s.p.settings->record;
  struct Case {
    int warmUpRule;
    int storedEdition;
    bool told;
  };
  // Taken from the session so that the cases hold whatever edition is running.
  const int edition = s.p.session.EditionYear;
  const Case cases[] = {
      {0, 0, false},            // relievers need no warming: no tip, nothing stored
      {1, edition, false},      // told already in this edition
      {1, edition - 1, true},   // an earlier edition's mark: told again
      {1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.warmUpRule << " " << c.storedEdition);
    s.p.rules->LeagueRules.BullpenWarmUpRule = static_cast<std::uint8_t>(c.warmUpRule);
    r.Set(setting::BullpenTipEdition, static_cast<std::int16_t>(c.storedEdition));
    if (c.told) s.fx.tp.prompts().ExpectMessage(tip);
    EXPECT_EQ(ShowBullpenTipOnce(s.p), c.told);
    EXPECT_TRUE(s.fx.tp.prompts().Failures().empty());
    // The stamp moves to the current edition only when the tip was told; otherwise the stored
    // value must be untouched.
    EXPECT_EQ(r.Get(setting::BullpenTipEdition), c.told ? edition : c.storedEdition);
  }
  // Stored in the file at once, beside the other tips' stamps, which stay as they were;
  // a second showing of the window tells nothing.
  r.Set(setting::RightClickTipEdition, std::int16_t{1999});
  r.Set(setting::BullpenTipEdition, std::int16_t{0});
  s.fx.tp.prompts().ExpectMessage(tip);
  ASSERT_TRUE(ShowBullpenTipOnce(s.p));
  // Clearing the stamp in memory makes the reload the proof: the edition can return only if the
  // call had written it to the file.
  r.Set(setting::BullpenTipEdition, std::int16_t{0});
  LoadSetupFile(s.p);
  EXPECT_EQ(s.p.settings->record.Get(setting::BullpenTipEdition), edition);
  EXPECT_EQ(s.p.settings->record.Get(setting::RightClickTipEdition), 1999);
  EXPECT_FALSE(ShowBullpenTipOnce(s.p));
  EXPECT_TRUE(s.fx.tp.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
