// Hit batsmen, catcher's interference and the third strikes that get away.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/grounder_support.h"
#include "engine/plays/pitch_event_handlers.h"
#include "store/league/league_rules.h"

namespace bb::test {
namespace {

using LineList = std::vector<std::string>;

// Matches a whole line, not a fragment: "strikeout" is not found inside a longer sentence.
bool HasLine(const LineList& lines, const std::string& text) { return std::find(lines.begin(), lines.end(), text) != lines.end(); }

// Used both as the fixture's base and as a separate game for each case of the table tests, where
// leftover runners or errors would upset the exact counts.
class AwardGame : public GrounderGame {
 public:
  AwardGame() { g.picker.OtherFielderName = "Nolan"; }
  // Puts player 6 + base on each base named: "13" gives player 7 on first and 9 on third. The
  // batter is player 4, so the indexes tell who moved where. An empty string places nobody.
  void Runners(const std::string& bases) {
    for (int base = 1; base <= 3; ++base) {
      if (bases.find(static_cast<char>('0' + base)) != std::string::npos) PutRunner(base, 6 + base);
    }
  }
};

class AwardTest : public ::testing::Test, public AwardGame {};

// ---- Hit by pitch.

struct CalmCase {
  std::string name;
  // The draw is out of 100. One case sits on the limit of 85, the other goes past it but in an
  // inning too early for a scene.
  int inning, draw;
};

TEST_F(AwardTest, TheFirstHitBatsmanStaysCalmUnlessTheDrawBeatsEightyFive) {
  const std::vector<CalmCase> cases = {
      {"a draw of 85 keeps the calm", 5, 85},
      {"no scene in the second inning", 2, 86},
  };
  for (const auto& c : cases) {
    AwardGame f;
    f.Bat(1, 4, c.inning);
    f.NewPlay("HBP");
    // Ejections are allowed by the rules here, so the "N" checked at the end comes from the calm
    // and not from the option.
    f.g.driver.options.LeagueRuleOptions[rule_option::kEjections] = 1;
    // The script is consumed in the order the handler draws, each entry being a value and its
    // range; moving a line would feed a value to the wrong question.
    f.script.Int(2, 10).Int(1, 13).Int(2, 3);             // injury: 8
    f.script.Int(50, 100).Phrase().Int(2, 4).Phrase();   // way inside, in the mid section
    f.script.Int(2, 3);                                  // he did not try to get out of there
    f.script.Int(1, 2).Int(c.draw, 100);                 // the calm
    f.script.Calm(20);
    ResolveHitByPitch(f.p);
    // The full list is compared, so an added line about a scene would fail the test.
    EXPECT_EQ(f.Lines(), (LineList{"way inside", "the pitch hit him in the mid section"})) << c.name;
    EXPECT_EQ(f.g.play.pitch.PlayInjuryNumber, 53) << c.name;
    EXPECT_EQ(f.Runner(1), 4);
    EXPECT_EQ(f.Cell(), "HBP ");
    // Presentation entries count from 1, so entry 2 belongs to the second line told, the one where
    // the pitch hits him.
    EXPECT_EQ(f.g.LinePresentation[2].LineUmpireSound, 100);
    EXPECT_EQ(f.g.LinePresentation[2].LineFieldSound, 199);
    EXPECT_EQ(f.g.LinePresentation[2].LineAnimationCode, 2);
    EXPECT_EQ(f.g.EjectionThisPlay, "N");
  }
}

TEST_F(AwardTest, APurposePitchInTheLegIsToldAsTheMidSection) {
  NewPlay("HBP");
  // Set after NewPlay and before the handler, which takes a different run of draws for a purpose
  // pitch than in the test above.
  g.pitchEvents.PurposePitch = 1;
  script.Int(2, 10).Int(1, 13).Int(2, 3);
  script.Int(10, 100).Int(2, 2).Int(2, 2).Int(2, 2).Phrase().Phrase();
  script.Int(10, 10);
  script.Calm(10);
  ResolveHitByPitch(p);
  EXPECT_EQ(Lines(), (LineList{"low and inside", "the pitch hit him in the mid section"}));
  // The same injury number as for the ordinary pitch in the mid section, in step with the words
  // told.
  EXPECT_EQ(g.play.pitch.PlayInjuryNumber, 53);
}

TEST_F(AwardTest, AHitBatsmanIsCreditedOnTheSplitPinchAndClutchLinesOnly) {
  Bat(2, 4, 3);
  Runners("");
  g.PinchHitterBatting = 1;
  NewPlay("HBP");
  script.Calm(60);
  ResolveHitByPitch(p);
  for (int kind : {kReplayKind, kGameKind}) EXPECT_EQ(BattingLine(2, 4, g.BatterSplit, kind).HitByPitch, 1);
  EXPECT_EQ(Player(2, 4).PinchBattingLine.HitByPitch, 1);
  EXPECT_EQ(g.Situational.GamePinchHitByPitch[2][4], 1);
  // The home line and the day line stay at zero although the split, pinch and situational counts
  // each take the hit batsman.
  EXPECT_EQ(Player(2, 4).HomeBattingLine.HitByPitch, 0);
  EXPECT_EQ(Extra(2, 4).DayNightBattingLines[0].HitByPitch, 0);
  EXPECT_EQ(g.HalfInningHitBatsmen, 1);
  // Side 2 is batting, so the note is filed under side 1, the side whose pitcher threw the ball.
  EXPECT_EQ(g.BoxNotes.HitByPitchNotes[1].size(), 1u);
}

// ---- Catcher's interference.

TEST_F(AwardTest, InterferenceWithTwoStrikesSaysStrikeoutAndStillAwardsFirst) {
  for (int strikes : {1, 2}) {
    AwardGame f;
    f.NewPlay("CATCHERINT");
    f.g.Strikes = strikes;
    f.script.Calm(20);
    ResolveCatcherInterference(f.p);
    // Only the second pass, with two strikes, may tell a strikeout; the award of first and the
    // cell are the same in both.
    EXPECT_EQ(HasLine(f.Lines(), "strikeout"), strikes == 2) << strikes;
    EXPECT_TRUE(HasLine(f.Lines(), "catcher interference on the play"));
    EXPECT_EQ(f.Runner(1), 4);
    // Zero means no pitcher is charged with him as an earned runner; after the wild third strike
    // below the same field holds 1.
    EXPECT_EQ(f.g.Runners.slot[1].RunnerEarnedPitcher, 0);
    EXPECT_EQ(f.Cell(), "Cint ");
    EXPECT_EQ(f.g.ScoringSummaryText, "Dalton awarded first on catcher interference");
    // The award of first costs the batter no at bat, even with two strikes.
    EXPECT_EQ(f.BattingLine(1, 4, f.g.BatterSplit, kGameKind).AtBats, 0);
  }
}

// Players 7, 8 and 9 fill the bases, so the batter's award pushes 9 home and 8 to third. The run
// is batted in, and the catcher, player 2 of side 2, takes the error.
TEST_F(AwardTest, InterferenceWithTheBasesLoadedForcesInARunAndIsAnError) {
  Runners("123");
  NewPlay("CATCHERINT");
  script.Calm(20);
  ResolveCatcherInterference(p);
  EXPECT_EQ(g.RunsBySide[1], 1);
  EXPECT_EQ(BattingLine(1, 4, g.BatterSplit, kGameKind).RunsBattedIn, 1);
  EXPECT_EQ(g.ErrorAdjustedOuts, 1);
  EXPECT_EQ(g.ErrorsBySide[2], 1);
  EXPECT_EQ(HomeFielding(2).FieldingErrors, 1);
  EXPECT_EQ(g.Situational.GameCatcherInterferences[2][2], 1);
  EXPECT_EQ(g.BoxNotes.CatcherInterferenceNotes[2].size(), 1u);
  EXPECT_EQ(Runner(3), 8);
}

TEST_F(AwardTest, APlayoffInterferenceChargesThePlayoffLineOnly) {
  // The flag goes up before the play starts, and the error then moves to the playoff fielding
  // line; the regular line, the game count and the notes must stay empty.
  g.PlayoffGameFlag = "Y";
  NewPlay("CATCHERINT");
  script.Calm(20);
  ResolveCatcherInterference(p);
  EXPECT_EQ(Playoff(2, 2).PlayoffFieldingLines[1].FieldingErrors, 1);
  EXPECT_EQ(HomeFielding(2).FieldingErrors, 0);
  EXPECT_EQ(g.Situational.GameCatcherInterferences[2][2], 0);
  EXPECT_TRUE(g.BoxNotes.CatcherInterferenceNotes[2].empty());
}

// ---- Third strikes that get away.

TEST_F(AwardTest, AWildThirdStrikeWithTheBasesLoadedMovesEveryone) {
  Runners("123");
  NewPlay("KE");
  // Under the rules of baseball the batter may run on a missed third strike with first base
  // occupied only when two are out.
  g.Outs = 2;
  script.Int(2, 2).Int(10, 10).Int(1, 2);  // a wild pitch
  script.Int(7, 10);                       // "in the dirt"
  script.Int(8, 10);                       // "swing and a miss"
  script.Int(6, 10);                       // the ball gets away
  script.Int(5, 10);                       // "is safe at first"
  ResolveStrikeoutWildPitch(p);
  // The moves are listed from the lead runner back: 9 scores, 8 takes third, 7 takes second, and
  // then first is free for the batter.
  EXPECT_EQ(Cell(), "K/WP,3H,23,12,B1 ");
  EXPECT_EQ(Lines(), (LineList{"in the dirt", "swing and a miss", "and the ball gets past Nolan", "Ingram scores", "Holloway to third",
                            "Garrick to second", "Dalton is safe at first"}));
  EXPECT_EQ(g.RunsBySide[1], 1);
  EXPECT_EQ(Runner(1), 4);
  EXPECT_EQ(Runner(2), 7);
  EXPECT_EQ(Runner(3), 8);
  // The strikeout is credited but nobody is retired, so the outs stay at two.
  EXPECT_EQ(g.Outs, 2);
  EXPECT_EQ(g.ErrorNotation, "WP");
  EXPECT_EQ(g.Runners.slot[1].RunnerEarnedPitcher, 1);
  for (int kind : {kReplayKind, kGameKind}) {
    EXPECT_EQ(Pitching(2, 1, kind).WildPitches, 1);
    EXPECT_EQ(BattingLine(1, 4, g.BatterSplit, kind).Strikeouts, 1);
  }
  EXPECT_EQ(BattingLine(1, 4, g.BatterSplit, kGameKind).AtBats, 1);
  EXPECT_EQ(g.LinePresentation[3].LineAnimationCode, 13);
  // No calm draws pad this script, so this proves that the handler took each scripted value.
  EXPECT_FALSE(script.Unused());
}

TEST_F(AwardTest, APassedThirdStrikeIsOnTheCatcherAndUnearned) {
  NewPlay("KE");
  // The third draw separates the two misplays: 1 of 2 was the wild pitch above, 2 of 2 is the
  // passed ball.
  script.Int(2, 2).Int(10, 10).Int(2, 2);  // a passed ball
  script.Calm(20);
  ResolveStrikeoutWildPitch(p);
  EXPECT_EQ(g.ErrorNotation, "PB");
  EXPECT_EQ(g.ErrorAdjustedOuts, 1);
  EXPECT_EQ(g.InningPassedBalls[2][1], 1);
  EXPECT_EQ(Player(2, 2).PassedBalls[kGameKind - 1], 1);
  // The batter reaches as an unearned runner and carries the passed ball mark, where the wild
  // pitch left him charged to pitcher 1.
  EXPECT_EQ(g.Runners.slot[1].RunnerEarnedPitcher, 0);
  EXPECT_EQ(g.Runners.slot[1].RunnerPassedBallMark, 1);
  EXPECT_EQ(Cell().substr(0, 5), "K/PB,");
}

struct ThrowCase {
  std::string name;
  int safeDraw;
  // The outs also serve as the expected assists of the right fielder and putouts of the second
  // baseman: 1 when the batter is thrown out, 0 when he is safe. The player on second is 4 or 0
  // for nobody.
  int outs, onSecond;
  std::string cell;
};

TEST_F(AwardTest, TheThrowIntoRightFieldChargesOneErrorSafeOrOut) {
  const std::vector<ThrowCase> cases = {
      {"thrown out at second", 1, 1, 0, "K+e2,94 "},
      {"safe at second", 2, 0, 4, "K+e2,B2 "},
  };
  for (const auto& c : cases) {
    AwardGame f;
    f.NewPlay("KE2");
    // The last scripted draw decides the play at second: 1 of 3 has him thrown out, 2 of 3 has him
    // safe.
    f.script.Int(8, 10).Int(6, 10).Int(50, 100).Int(c.safeDraw, 3).Calm(10);
    ResolveStrikeoutError(f.p);
    EXPECT_EQ(f.g.Outs, c.outs) << c.name;
    EXPECT_EQ(f.Runner(2), c.onSecond) << c.name;
    EXPECT_EQ(f.Runner(1), 0) << c.name;
    EXPECT_EQ(f.Cell(), c.cell) << c.name;
    EXPECT_EQ(f.g.ErrorsBySide[2], 1) << c.name;
    EXPECT_EQ(f.HomeFielding(2).FieldingErrors, 1) << c.name;
    EXPECT_EQ(f.Player(2, 2).PassedBalls[kGameKind - 1], 1) << c.name;
    // The inning counts the passed ball too (its earned runs read it).
    EXPECT_EQ(f.g.InningPassedBalls[2][static_cast<std::size_t>(InningRow(f.g.Inning))], 1) << c.name;
    EXPECT_EQ(f.g.ErrorNotation, "PB") << c.name;
    EXPECT_EQ(f.HomeFielding(9).Assists, c.outs) << c.name;
    EXPECT_EQ(f.HomeFielding(4).Putouts, c.outs) << c.name;
    // Unlike the plain passed third strike above, this play adds nothing here, whether he is safe
    // or out.
    EXPECT_EQ(f.g.ErrorAdjustedOuts, 0) << c.name;
    // Checked only when he is safe, since an out leaves no runner on second to carry the count.
    if (c.onSecond != 0) { EXPECT_EQ(f.g.Runners.slot[2].RunnerMisplayBases, 1) << c.name; }
  }
}

// With 7 on first and 9 on third, 9 scores and 7 goes two bases to third before the batter takes
// second. The cell keeps that order, and first ends empty.
TEST_F(AwardTest, RunnersAlreadyOnMoveAheadOfTheBatterOnTheThrowAway) {
  Runners("13");
  NewPlay("KE2");
  g.Outs = 2;
  script.Int(8, 10).Int(6, 10).Int(50, 100).Int(2, 3).Calm(10);
  ResolveStrikeoutError(p);
  EXPECT_EQ(g.RunsBySide[1], 1);  // the runner from third scored
  EXPECT_EQ(Runner(3), 7);        // the runner from first went to third
  EXPECT_EQ(Runner(2), 4);        // the batter is on second
  EXPECT_EQ(Runner(1), 0);
  EXPECT_EQ(Cell(), "K+e2,3H,13,B2 ");
}

}  // namespace
}  // namespace bb::test
