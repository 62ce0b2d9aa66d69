/*
 * ResolveStrikeout is run on a posed third strike, and the tests then read what it leaves behind:
 * the told lines, the scorecard cell, the summary, the outs, the notes and the statistics.
 * StrikeoutGame supplies the pose and the common draws, and a test adds the draws that lead to its
 * own branch, such as a dropped ball or an argument. Regular games are credited to both the replay
 * and the game lines, playoff games to separate playoff lines. The pose and any seeded totals must
 * be in place before the single resolving call.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/grounder_support.h"
#include "engine/plays/pitch_event_handlers.h"
#include "manager/computer_lineups.h"
#include "store/league/league_rules.h"

namespace bb::test {
namespace {

using LineList = std::vector<std::string>;

bool HasLine(const LineList& lines, const std::string& text) { return std::find(lines.begin(), lines.end(), text) != lines.end(); }

class StrikeoutGame : public GrounderGame {
 public:
  StrikeoutGame() { g.picker.OtherFielderName = "Nolan"; }
  // The strikes given are those before the last pitch, so 2 is the usual value.
  void ThirdStrike(int strikes, int outs = 0) {
    NewPlay("K");
    g.Strikes = strikes;
    g.Outs = outs;
  }
  // The number of draws rating the side's bench makes as the game stands: the
  // argument rule rates the bench before the ejection, and those draws are queued
  // neutral so the script's own values reach the rules after it.
  int BenchDraws(int side) {
    // The rating is really carried out and makes its draws here, so this has to be called before
    // the script is queued. The number holds only for the bench and lineup as they are at this
    // moment.
    std::uint64_t before = p.rng.DrawCount();
    RateAvailableSubstitutes(p, side);
    return static_cast<int>(p.rng.DrawCount() - before);
  }
  // The draws of the nicknames and of a called third strike with nothing rare.
  void ScriptCalledThirdStrike() {
    script.Int(5, 5).Int(5, 5).Int(3, 3).Int(5, 5);
    script.Int(100, 100).Int(20, 20).Int(5000, 5000).Int(10, 10);
  }
};

class StrikeoutTest : public ::testing::Test, public StrikeoutGame {};

TEST_F(StrikeoutTest, ThePlateAppearancesLastPitchIsStrikeThree) {
  ThirdStrike(1);  // a 1-1 count in plate-appearance mode
  script.Calm(60);
  ResolveStrikeout(p);
  // The count started at 1, and the resolver raises it to two strikes before the last pitch is
  // told, so that the call comes out as "strike three called".
  EXPECT_EQ(g.Strikes, 2);
  EXPECT_EQ(Lines()[0], "strike three called");
  EXPECT_EQ(g.LinePresentation[1].LineUmpireSound, 30);
  EXPECT_EQ(g.Outs, 1);
  EXPECT_EQ(g.ErrorAdjustedOuts, 1);
  EXPECT_EQ(Cell(), "K ");
  EXPECT_EQ(g.ScoringSummaryText, "Dalton struck out");
  for (int kind : {kReplayKind, kGameKind}) {
    EXPECT_EQ(BattingLine(1, 4, g.BatterSplit, kind).Strikeouts, 1);
    EXPECT_EQ(HomeFielding(2, kind).Putouts, 1);
    EXPECT_EQ(HomePitcherOuts(kind), 1);
  }
  EXPECT_EQ(BattingLine(1, 4, g.BatterSplit, kGameKind).AtBats, 1);
}

TEST_F(StrikeoutTest, TheReplacedBatterOwnsAPinchHittersTwoStrikeStrikeout) {
  ThirdStrike(2);
  g.pitchEvents.TwoStrikePinchHitFlag = 1;
  // With two strikes already on the batter he replaced, the strikeout and the at-bat are charged
  // to that man, player 5, and not to the pinch hitter, player 4. BatterIndex must still name the
  // pinch hitter afterwards.
  g.pitchEvents.ReplacedBatterIndex = 5;
  script.Calm(60);
  ResolveStrikeout(p);
  EXPECT_EQ(g.ScoringSummaryText, "Dalton(Ellison) struck out");
  EXPECT_EQ(BattingLine(1, 5, g.BatterSplit, kGameKind).Strikeouts, 1);
  EXPECT_EQ(BattingLine(1, 5, g.BatterSplit, kGameKind).AtBats, 1);
  EXPECT_EQ(BattingLine(1, 4, g.BatterSplit, kGameKind).Strikeouts, 0);
  EXPECT_EQ(g.BatterIndex, 4);
  EXPECT_EQ(Cell(), "K ");
}

TEST_F(StrikeoutTest, ThePlayoffsCreditOnlyPlayoffLinesAndSkipTheDaysCounts) {
  for (bool playoff : {false, true}) {
    StrikeoutGame f;
    f.ThirdStrike(2);
    f.g.PlayoffGameFlag = playoff ? "Y" : "N";
    // BattingLine hands out a const reference, hence the cast. Two earlier strikeouts make this
    // one the third, enough for the "fanned 3 times today!" line in a regular game.
    const_cast<StatLine&>(f.BattingLine(1, 4, f.g.BatterSplit, kGameKind)).Strikeouts = 2;
    f.script.Calm(60);
    ResolveStrikeout(f.p);
    EXPECT_EQ(HasLine(f.Lines(), "Dalton has fanned 3 times today!"), !playoff) << playoff;
    // Splits and positions count from 1 and these arrays from 0, so the catcher, position 2, is at
    // index 1 in the fielding lines.
    EXPECT_EQ(f.Playoff(1, 4).PlayoffBattingLines[static_cast<std::size_t>(f.g.BatterSplit - 1)].Strikeouts, playoff ? 1 : 0);
    EXPECT_EQ(f.Playoff(2, 2).PlayoffFieldingLines[1].Putouts, playoff ? 1 : 0);
    EXPECT_EQ(f.BattingLine(1, 4, f.g.BatterSplit, kReplayKind).Strikeouts, playoff ? 0 : 1);
    EXPECT_EQ(f.Player(2, 1).HomePitchingLine.Strikeouts, playoff ? 0 : 1);
  }
}

struct DroppedCase {
  int draw;
  std::string cell, summary;
  int catcherPutouts, catcherAssists, firstBasePutouts;
};

TEST_F(StrikeoutTest, ADroppedThirdStrikeWithTheBasesEmptyIsATagOrAThrow) {
  const std::vector<DroppedCase> cases = {
      {1, "K2u ", "Dalton struck out, tagged out", 1, 0, 0},
      {5, "K23 ", "Dalton struck out, out at 1st", 0, 1, 1},
  };
  for (const auto& c : cases) {
    StrikeoutGame f;
    f.ThirdStrike(2);
    f.ScriptCalledThirdStrike();
    // The draws before c.draw make the catcher drop the ball, and c.draw picks the out. With 1 he
    // tags the batter and has the putout (K2u); with 5 he throws to first and has an assist, while
    // the first baseman has the putout (K23).
    f.script.Int(1, 25).Int(6, 10).Int(c.draw, 10).Calm(40);
    ResolveStrikeout(f.p);
    EXPECT_EQ(f.Cell(), c.cell);
    EXPECT_EQ(f.g.ScoringSummaryText, c.summary);
    EXPECT_EQ(f.Lines()[1], "Nolan drops the ball");
    for (int kind : {kReplayKind, kGameKind}) {
      EXPECT_EQ(f.HomeFielding(2, kind).Putouts, c.catcherPutouts) << c.draw;
      EXPECT_EQ(f.HomeFielding(2, kind).Assists, c.catcherAssists) << c.draw;
      EXPECT_EQ(f.HomeFielding(3, kind).Putouts, c.firstBasePutouts) << c.draw;
    }
    if (c.draw >= 3) { EXPECT_EQ(f.g.LinePresentation[3].LineAnimationCode, 101); }
    EXPECT_EQ(f.g.Outs, 1);
  }
}

struct ArgueCase {
  std::string name;
  int outsBefore;
  int position;  // the batter's place's fielding position
  int ejectionsRule;
  bool ejected;
};

TEST_F(StrikeoutTest, ACalledThirdStrikeArguedToAnEjectionOnlyWhereTheRulesAllow) {
  const std::vector<ArgueCase> cases = {
      {"argued and ejected", 0, 4, 1, true},
      {"never on the third out", 2, 4, 1, false},
      {"never the designated hitter", 0, 10, 1, false},
      {"never with ejections off", 0, 4, 0, false},
  };
  for (const auto& c : cases) {
    StrikeoutGame f;
    f.Bat(1, 4, 5);
    f.ThirdStrike(2, c.outsBefore);
    f.g.CurrentBattingPlace[1] = 4;
    f.g.BattingOrderPosition[1][4] = c.position;
    f.g.driver.options.LeagueRuleOptions[rule_option::kEjections] = c.ejectionsRule;
    f.Player(1, 10).FieldingByPosition[FieldingIndex(kRealKind, 4)].GamesAtPosition = 40;  // a second baseman on the bench
    // Counted once the bench man has his games, because the number depends on the bench, and
    // before anything is queued. The script below puts this many neutral draws at the point where
    // the bench is rated.
    const int bench = f.BenchDraws(1);
    f.ScriptCalledThirdStrike();
    // All four cases get the same draws, enough for an ejection, so it is the outs, the position
    // or the rule that holds it back. Leftover draws are expected there and are not checked.
    f.script.Int(25, 25).Int(3, 3).Int(3, 3).Int(10, 10).Phrase().Int(20, 20).Int(2, 2);
    f.script.Int(1, 50).Int(1, 3).Int(10, 10).Calm(bench).Phrase().Int(1, 4).Phrase().Int(1, 2).Int(100, 100).Phrase().Int(3, 3);
    f.script.Calm(20);
    ResolveStrikeout(f.p);
    LineList lines = f.Lines();
    EXPECT_EQ(f.g.EjectedFlag[1][4], c.ejected ? 1 : 0) << c.name;
    EXPECT_EQ(HasLine(lines, "and he just got ejected!"), c.ejected) << c.name;
    if (!c.ejected) continue;
    EXPECT_TRUE(HasLine(lines, "Dalton didn't like that call")) << c.name;
    EXPECT_TRUE(HasLine(lines, "he's arguing with the ump")) << c.name;
    // Lines() counts from 0 and LinePresentation from 1, so a line found at index 3 is
    // presentation 4.
    auto at = std::find(lines.begin(), lines.end(), "and he just got ejected!") - lines.begin() + 1;
    EXPECT_EQ(f.g.LinePresentation[static_cast<std::size_t>(at)].LineEjectionMarker, 100);
    EXPECT_EQ(f.g.LinePresentation[static_cast<std::size_t>(at)].LineUmpireSound, 90);
    EXPECT_EQ(f.g.OutOfGameFlag[1][4], 1);
    // The ejected man's batting place and fielding position are emptied to 0, and no substitute is
    // in them yet when the strikeout is resolved.
    EXPECT_EQ(f.g.BattingOrder[1][4], 0);
    EXPECT_EQ(f.g.PlayerAtPosition[1][4], 0);
    EXPECT_EQ(f.g.GameNotes[static_cast<std::size_t>(f.g.GameNoteCount)].GameNoteText, "is ejected");
    EXPECT_EQ(f.g.ScoringSummaryText, "Dalton struck out, Dalton ejected");
    EXPECT_EQ(f.g.EjectionThisPlay, "Y");
    EXPECT_EQ(f.g.HighlightMarked, "Y");
  }
}

TEST_F(StrikeoutTest, TheTenthStrikeoutOfAFavouredHomePitcherBringsTheKSigns) {
  Bat(1, 4, 4);
  g.NarratorFavoredSide = 2;
  ThirdStrike(2);
  // Nine strikeouts are seeded and this one makes ten. The pitcher's side is also the one the
  // narrator favors, which the test's title gives as a condition for the row of K's.
  const_cast<StatLine&>(BlockLine(Player(2, 1).SplitPitchingLines, g.PitcherSplit, kGameKind)).Strikeouts = 9;
  script.Calm(80);
  ResolveStrikeout(p);
  EXPECT_TRUE(HasLine(Lines(), "10 strikeouts on the day")) << ::testing::PrintToString(Lines());
  EXPECT_TRUE(HasLine(Lines(), std::string(10, 'K')));
  EXPECT_EQ(g.pitchEvents.TickerStrikeoutNote, "Mercer 10 K's");
}

TEST_F(StrikeoutTest, SixInARowMakesAGameNote) {
  ThirdStrike(2);
  // Unlike the season totals, the run of strikeouts is seeded at its final value: 6 here is told
  // as 6, so this strikeout must already be counted in it when the resolver is called.
  g.ConsecutiveStrikeouts[2][1] = 6;
  script.Calm(80);
  ResolveStrikeout(p);
  EXPECT_TRUE(HasLine(Lines(), "6 straight for Mercer!"));
  EXPECT_EQ(g.GameNotes[static_cast<std::size_t>(g.GameNoteCount)].GameNoteText, "with 6 straight K's");
}

TEST_F(StrikeoutTest, TheThirdOutWithTheTyingRunsOnIsNoted) {
  Bat(1, 4, 8);
  ThirdStrike(2, 2);
  PutRunner(2, 8);
  PutRunner(3, 9);
  // The play is opened again so that it starts with both runners on base, and the count and outs
  // are then set once more. Side 1 trails 2 to 3, so the runner on third would tie the game.
  NewPlay("K");
  g.Strikes = 2;
  g.Outs = 2;
  g.RunsBySide[2] = 3;
  g.RunsBySide[1] = 2;
  script.Calm(80);
  ResolveStrikeout(p);
  EXPECT_EQ(g.Outs, 3);
  EXPECT_EQ(g.GameNotes[static_cast<std::size_t>(g.GameNoteCount)].GameNoteText, "K'd with 2 on, end 8th");
}

}  // namespace
}  // namespace bb::test
