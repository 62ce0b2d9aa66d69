// The odd plays with the bases empty and the outfield chance: scripted draws where
// the play is decided before any narration piece, seeded samples where the pieces'
// own draws come between (every outcome of the sample is checked for its credits).
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/grounder_support.h"
#include "engine/plays/hit_handlers.h"
#include "engine/session/game_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb::test {
namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Drives one play at a time with the bases empty. The fixture below inherits it so that a sample
// can run many plays on one game, while the scripted test builds a fresh one for each case.
class OddPlayGame : public GrounderGame {
 public:
  OddPlayGame() {
    g.picker.OtherFielderName = "Nolan";
    g.driver.InningLabel = "4th";
  }
  // Puts the game back to bases empty and nobody out, then starts the named play. Fielding lines,
  // run totals and home run notes are not reset here, so over a long sample they must be compared
  // with values read just before the play.
  void Play(const std::string& result) {
    g.Runners.Clear();
    RebuildBases();
    g.Outs = 0;
    g.AtBatChargedFor = 0;
    g.PlayContinuation = "N";
    NewPlay(result);
    g.PlayLineCount = 0;
    BatterCell(p).clear();
    // The batter's byte counters start afresh, so a long sample never saturates them.
    Player(1, 4).SplitBattingLines = {};
    Player(1, 4).HomeBattingLine = {};
    p.working->PlayerExtraTable[1][4].DayNightBattingLines = {};
    // With no pitcher chosen the index is below 1 and there is no line to clear.
    if (g.PitcherIndex >= 1) Player(2, g.PitcherIndex).SplitPitchingLines = {};
  }
  // The batter's day and night lines together.
  StatLine DayAndNight() {
    StatLine sum;
    for (const StatLine& s : p.working->PlayerExtraTable[1][4].DayNightBattingLines) AddStatLine(sum, s);
    return sum;
  }
  // What the pitcher allowed today (both hands).
  StatLine Allowed() { return CombinedLine(Player(2, g.PitcherIndex).SplitPitchingLines, kGameKind); }
  // The batter's split lines of today (both hands).
  StatLine Today() {
    StatLine sum;
    for (int split = 1; split <= 2; ++split) {
      const StatLine& s = BattingLine(1, 4, split, kGameKind);
      // The addition promotes the narrow counters to int, so the sum is cast back to the field's
      // width. Only the five counters these tests read are added; the others keep their initial
      // values.
      sum.AtBats = static_cast<std::int16_t>(sum.AtBats + s.AtBats);
      sum.BaseHits = static_cast<std::int16_t>(sum.BaseHits + s.BaseHits);
      sum.Doubles = static_cast<std::uint8_t>(sum.Doubles + s.Doubles);
      sum.Triples = static_cast<std::uint8_t>(sum.Triples + s.Triples);
      sum.HomeRuns = static_cast<std::uint8_t>(sum.HomeRuns + s.HomeRuns);
    }
    return sum;
  }
  int HomePutouts(int pos) { return HomeFielding(pos).Putouts; }
  int HomeAssists(int pos) { return HomeFielding(pos).Assists; }
};

class OddPlayTest : public ::testing::Test, public OddPlayGame {};

// ---- The odd ground out.

struct GroundOutCase {
  std::string name;
  std::vector<std::pair<int, int>> draws;  // (k, n) before the calm ones
  std::string cell;
  // Positions expected to have one assist each; empty for an unassisted putout.
  std::vector<int> assists;
  int webGem;  // the badge on the last line, 0 for none
};

TEST_F(OddPlayTest, TheOddGroundOutAlwaysGivesTheFirstBasemanThePutout) {
  const std::vector<GroundOutCase> cases = {
      {"off the bag, unassisted", {{1, 10}}, "G3 ", {}, 0},
      {"the shortstop's diving stop accepted by his range", {{8, 10}, {5, 10}}, "G643 ", {6, 4}, 106},
      {"the dive beyond his range draws again: the collision", {{8, 10}, {10, 10}, {5, 10}}, "G53 ", {5}, 0},
      {"the second baseman's dive and flip", {{10, 10}, {1, 10}}, "G463 ", {4, 6}, 104},
  };
  for (const auto& c : cases) {
    // A fresh game per case: the checks below expect exact totals of 1, which putouts and assists
    // left over from an earlier case would spoil.
    OddPlayGame f;
    f.Play("ODD-BASES-EMPTY-OUT");
    // The case's own draws are queued first and the calm ones after them, so the handler meets the
    // deciding values in the order it draws.
    for (auto [k, n] : c.draws) f.script.Int(k, n);
    f.script.Calm(30);
    ResolveOddGroundOut(f.p);
    EXPECT_EQ(f.Cell(), c.cell) << c.name;
    EXPECT_EQ(f.g.Outs, 1) << c.name;
    EXPECT_EQ(f.HomePutouts(3), 1) << c.name;
    EXPECT_EQ(f.HomePitcherOuts(), 1) << c.name;
    EXPECT_EQ(f.Today().AtBats, 1) << c.name;
    int assists = 0;
    for (int pos = 1; pos <= 9; ++pos) assists += f.HomeAssists(pos);
    // The total and the single checks work together. For G643 the total must be 2 with one each
    // for positions 6 and 4, which leaves none for anybody else.
    EXPECT_EQ(assists, static_cast<int>(c.assists.size())) << c.name;
    for (int pos : c.assists) EXPECT_EQ(f.HomeAssists(pos), 1) << c.name << " position " << pos;
    EXPECT_EQ(f.g.LinePresentation[static_cast<std::size_t>(f.g.PlayLineCount)].LineFieldingHighlight, c.webGem) << c.name;
    // The badge is 100 plus the position, so 106 credits the great play to the shortstop, 106 -
    // 100 = 6.
    if (c.webGem > 0) { EXPECT_EQ(f.HomeFielding(c.webGem - 100).GreatPlays, 1) << c.name; }
    // The collision may leave either the pitcher or the third baseman as the play's fielder,
    // though the cell and the assist go to the third baseman.
    if (c.cell == "G53 ") {
      EXPECT_EQ(f.g.driver.FieldersCollided, "Y");
      EXPECT_TRUE(f.g.play.FielderPosition == 1 || f.g.play.FielderPosition == 5);
    }
  }
}

// ---- The odd single: a seeded sample.

TEST_F(OddPlayTest, TheOddSingleStandsAndTheBatterCaughtRoundingFirstIsCreditedToTheFieldersNamed) {
  std::map<std::string, int> seen;
  for (int i = 0; i < 400; ++i) {
    Play("ODD-BASES-EMPTY-HIT");
    // Read after Play, which clears the batter's lines; a snapshot taken earlier would still hold
    // the previous play's hit.
    StatLine before = Today();
    // Indexed by position 1 to 9; slot 0 is left unset and must not be read.
    int putouts[10], assists[10];
    for (int pos = 1; pos <= 9; ++pos) putouts[pos] = HomePutouts(pos), assists[pos] = HomeAssists(pos);
    ResolveOddInfieldHit(p);
    StatLine after = Today();
    ASSERT_EQ(after.BaseHits, before.BaseHits + 1) << i;
    ASSERT_EQ(after.AtBats, before.AtBats + 1) << i;
    const std::string& s = g.ScoringSummaryText;
    ASSERT_EQ(Cell().substr(0, 2), "S ") << i;
    if (Contains(s, ", out off") || Contains(s, ", out trying for 2nd")) {
      ++seen["out"];
      EXPECT_EQ(g.Outs, 1) << i;
      EXPECT_EQ(Runner(1) + Runner(2), 0) << i;
      // The summary tells which fielder makes the tag: the shortstop when the batter was trying
      // for second, otherwise the first baseman.
      int tagger = Contains(s, "trying") ? 6 : 3;
      EXPECT_EQ(HomePutouts(tagger), putouts[tagger] + 1) << i << " " << s;
      // Guards the indexing below. After the opening "S " the thrower's digit stands at index 3
      // and the tagger's at index 4.
      ASSERT_EQ(Cell().size(), 6u) << Cell();
      int thrower = Cell()[3] - '0';
      EXPECT_EQ(Cell()[4] - '0', tagger) << Cell();
      // A fielder who makes the tag himself appears as both thrower and tagger, and no extra
      // assist is expected of him.
      if (thrower != tagger) { EXPECT_EQ(HomeAssists(thrower), assists[thrower] + 1) << Cell(); }
    } else {
      ++seen[Contains(s, ", to 2nd on rundown") ? "second" : "first"];
      EXPECT_EQ(g.Outs, 0) << i;
      // The batter is player 4, so his index must stand on second after a rundown and on first
      // otherwise.
      EXPECT_EQ(Runner(Contains(s, "rundown") ? 2 : 1), 4) << i << " " << s;
      EXPECT_EQ(Cell(), "S ") << i;
    }
  }
  // Without these the sample could pass while missing a whole branch. Reaching second on a rundown
  // is tallied but not required.
  EXPECT_GT(seen["out"], 0);
  EXPECT_GT(seen["first"], 0);
}

// ---- The odd extra-base hit: a seeded sample.

// The batter's other lines follow his split lines (a box score rebuilds them from
// those); the pitcher is charged with the hit as it was first made.
TEST_F(OddPlayTest, TheOddExtraBaseHitTurnsADoubleIntoATripleAndATripleIntoAHomeRunInTheBattersLines) {
  std::map<std::string, int> seen;
  // Stops as soon as the triple, the homer and the out have each come up; 6000 plays is the
  // ceiling, and the checks after the loop fail if one is still missing.
  for (int i = 0; i < 6000 && (seen["triple"] == 0 || seen["homer"] == 0 || seen["out"] == 0); ++i) {
    Play("ODD-BASES-EMPTY-EXTRA");
    // Play clears the pitching lines only for an index of at least 1, and Allowed reads by the
    // same index.
    ASSERT_GE(g.PitcherIndex, 1);
    StatLine before = Today();
    int runs = g.RunsBySide[1];
    std::size_t notes = g.BoxNotes.HomeRunNotes[1].size();
    ResolveOddExtraBaseHit(p);
    StatLine after = Today();
    const StatLine venue = DayAndNight(), allowed = Allowed();
    // The day and night lines were emptied by Play, so their totals are this play's alone and must
    // equal the change in the split lines.
    EXPECT_EQ(venue.Doubles, after.Doubles - before.Doubles) << i;
    EXPECT_EQ(venue.Triples, after.Triples - before.Triples) << i;
    EXPECT_EQ(venue.HomeRuns, after.HomeRuns - before.HomeRuns) << i;
    ASSERT_EQ(after.BaseHits, before.BaseHits + 1) << i;
    ASSERT_EQ(after.AtBats, before.AtBats + 1) << i;
    const std::string& s = g.ScoringSummaryText;
    // This longer phrase has to be tested before the plain " on throw", which it contains; the
    // other way round a triple would be counted as a homer.
    if (Contains(s, ", to 3rd on throw")) {
      ++seen["triple"];
      EXPECT_EQ(Cell(), "D T ") << i;
      // The double has become a triple, so the batter's count of doubles must end where it began,
      // while the pitcher's line below still shows one double and no triple.
      EXPECT_EQ(after.Doubles, before.Doubles) << i;
      EXPECT_EQ(after.Triples, before.Triples + 1) << i;
      EXPECT_EQ(Runner(3), 4) << i;
      EXPECT_EQ(Runner(2), 0) << i;
      EXPECT_EQ(allowed.Doubles, 1) << i;
      EXPECT_EQ(allowed.Triples, 0) << i;
    } else if (Contains(s, " on throw")) {
      ++seen["homer"];
      EXPECT_EQ(Cell(), "T HR ") << i;
      EXPECT_EQ(after.Triples, before.Triples) << i;
      EXPECT_EQ(after.HomeRuns, before.HomeRuns + 1) << i;
      EXPECT_EQ(g.RunsBySide[1], runs + 1) << i;
      ASSERT_EQ(g.BoxNotes.HomeRunNotes[1].size(), notes + 1) << i;
      EXPECT_TRUE(Contains(g.BoxNotes.HomeRunNotes[1].back(), "with bases empty")) << g.BoxNotes.HomeRunNotes[1].back();
      EXPECT_EQ(allowed.Triples, 1) << i;
      EXPECT_EQ(allowed.HomeRuns, 0) << i;
    } else if (Contains(s, ", out ")) {
      ++seen["out"];
      EXPECT_EQ(g.Outs, 1) << i;
      EXPECT_EQ(Runner(1) + Runner(2) + Runner(3), 0) << i;
      EXPECT_EQ(Cell()[2], '/') << Cell();
    } else {
      ++seen["back"];
      EXPECT_EQ(g.Outs, 0) << i;
      // An empty base reads 0 and the batter is 4, so a sum of 4 places him on second or third
      // without fixing which.
      EXPECT_EQ(Runner(2) + Runner(3), 4) << i;
    }
  }
  EXPECT_GT(seen["triple"], 0);
  EXPECT_GT(seen["homer"], 0);
  EXPECT_GT(seen["out"], 0);
}

// ---- The outfield chance.

TEST_F(OddPlayTest, TheOutfieldChanceGoesToTheBattersOppositeFieldLessOften) {
  for (int split : {1, 2}) {
    std::map<int, int> byFielder;
    const int kSample = 3000;
    for (int i = 0; i < kSample; ++i) {
      Play("OF-CHANCE");
      g.QuickPlayMode = 0;
      g.SideManagerKind[1] = "H";  // a person manages: the play is left open for the screen
      g.ZoomMode = 0;
      g.PitcherSplit = split;
      ResolveOutfieldChance(p);
      // The handler must stop at the fielder's chance, so that the position tallied below is the
      // one drawn for it.
      ASSERT_EQ(g.PlayContinuation, "OF-CHANCE-CONTINUE");
      ASSERT_EQ(g.PlayResult, "LO");
      ASSERT_EQ(g.play.PriorResultCode, "OF-CHANCE");
      ++byFielder[g.play.FielderPosition];
    }
    // A left-handed batter (split 1) pulls to right: 20% x 30% to left, 20% x 70% +
    // 25% to right, 55% to centre; a right-handed one the other way round.
    int pull = split == 1 ? 9 : 7, opposite = split == 1 ? 7 : 9;
    double pullShare = byFielder[pull] / static_cast<double>(kSample);
    double oppositeShare = byFielder[opposite] / static_cast<double>(kSample);
    double centreShare = byFielder[8] / static_cast<double>(kSample);
    // 0.20 x 0.70 + 0.25 = 0.39, about 1170 of 3000 balls. The standard error is near 0.009, so a
    // margin of 0.04 leaves over four of them.
    EXPECT_NEAR(pullShare, split == 1 ? 0.39 : 0.39, 0.04) << split;
    // 0.20 x 0.30 = 0.06, about 180 balls; the smaller share spreads less, hence the tighter
    // margin.
    EXPECT_NEAR(oppositeShare, split == 1 ? 0.06 : 0.06, 0.025) << split;
    EXPECT_NEAR(centreShare, 0.55, 0.04) << split;
  }
}

// The counterpart of the test above: in quick play the continuation must already be "N" on return
// and the at bat charged, with no second call.
TEST_F(OddPlayTest, WithoutDisplayTheOutfieldChanceIsResolvedInsideTheHandler) {
  Play("OF-CHANCE");
  g.QuickPlayMode = 1;
  ResolveOutfieldChance(p);
  EXPECT_EQ(g.PlayContinuation, "N");
  EXPECT_EQ(Today().AtBats, 1);
}

}  // namespace
}  // namespace bb::test
