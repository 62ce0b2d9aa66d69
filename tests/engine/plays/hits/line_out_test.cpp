#include <gtest/gtest.h>


#include "engine/plays/hit_handlers.h"
#include "engine/plays/hits/air_ball_steps.h"
#include "engine/plays/hits/hit_support.h"

namespace bb {
namespace {

using test::HitGame;

TEST(LineOut, InfieldCatchNeverLeavesATagUp) {
  HitGame t;
  t.g.QuickPlayMode = 0;
  t.g.SideManagerKind[1] = "H";  // a person manages: the play is left open for the screen
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    t.p.rng.Seed(seed);
    t.Play("LO", "3", 0);
    t.g.play.FielderPosition = 1 + static_cast<int>(seed % 9);
    t.g.BallLocation = t.g.play.FielderPosition;  // at the fielder: the draw stands
    ResolveLineOut(t.p);
    int fp = t.g.play.FielderPosition;
    if (fp <= 6) { EXPECT_EQ(t.g.PlayContinuation, "N") << fp; }
    // An outfielder's catch leaves the tag-up unless a double-off was tried.
    if (fp >= 7 && t.Hits().DoubleOffBase == 0 && t.g.Outs < 3) { EXPECT_EQ(t.g.PlayContinuation, "FO-CONTINUE"); }
    EXPECT_EQ(t.Cell().rfind("L" + std::to_string(fp), 0), 0u) << t.Cell();
  }
}

TEST(LineOut, TwoOutsBeforeTheCatchDoubleNobodyOff) {
  HitGame t;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    t.p.rng.Seed(seed);
    t.Play("LO", "123", 2);
    t.g.BallLocation = t.g.play.FielderPosition = 6;
    ResolveLineOut(t.p);
    EXPECT_EQ(t.g.Outs, 3);
    EXPECT_EQ(t.g.PlayContinuation, "N");
    EXPECT_EQ(t.Runner(1), 7);
    EXPECT_EQ(t.Runner(2), 8);
    EXPECT_EQ(t.Runner(3), 9);
    EXPECT_EQ(t.Cell(), "L6 ");
  }
}

// The double-off goes only after an occupied base, and its notation is the receiver
// (or "u" when the catcher of the liner made it himself) and "/dp".
TEST(LineOut, DoubleOffOnlyFromAnOccupiedBase) {
  // "L" and the catcher's digit, then the receiver's digit or "u", then "/dp ".
  auto doublePlay = [](const std::string& cell) {
    auto digit = [](char c) { return c >= '1' && c <= '9'; };
    return cell.size() == 7 && cell[0] == 'L' && digit(cell[1]) && (digit(cell[2]) || cell[2] == 'u') &&
           cell.compare(3, 5, "/dp ") == 0;
  };
  int doubled = 0;
  HitGame t;
  for (std::uint64_t seed = 1; seed <= 120; ++seed) {
    t.p.rng.Seed(seed);
    int doublePlaysBefore = t.g.SideDoublePlays[2];
    const char* bases = seed % 2 ? "1" : "2";
    int base = seed % 2 ? 1 : 2;
    t.Play("LO", bases, 0);
    t.g.play.FielderPosition = 3 + static_cast<int>(seed % 4);
    t.g.BallLocation = t.g.play.FielderPosition;
    ResolveLineOut(t.p);
    int chosen = t.Hits().DoubleOffBase;
    EXPECT_TRUE(chosen == 0 || chosen == base) << seed;
    if (t.Hits().DoubleOffMade) {
      ++doubled;
      EXPECT_EQ(t.Runner(base), 0);
      EXPECT_EQ(t.g.Outs, 2);
      EXPECT_TRUE(doublePlay(t.Cell())) << t.Cell();
      EXPECT_EQ(t.g.SideDoublePlays[2], doublePlaysBefore + 1);
      EXPECT_EQ(t.g.play.BattedOutRemark, "lined into a double play");
    } else {
      EXPECT_EQ(t.g.play.BattedOutRemark, "");
      EXPECT_EQ(t.Runner(base), 6 + base);
      EXPECT_EQ(t.g.Outs, 1);
    }
  }
  EXPECT_GT(doubled, 0);
}

TEST(LineDriveTriplePlay, AroundTheBasesAndUnassisted) {
  struct Case {
    int catcher;
    bool unassisted;
    const char* bases;
    const char* cell;
    const char* lastLine;
  };
  const Case cases[] = {
      {4, false, "12", "L463/tp ", "Triple Play!"},
      {5, false, "12", "L543/tp ", "Triple Play!"},
      {3, false, "12", "L343/tp ", "Triple Play!"},
      {6, false, "12", "L643/tp ", "Triple Play!"},
      {6, true, "12", "L6u/tp ", "Unassisted Triple Play!"},
      // With the bases loaded the second throw still goes to first.
      {6, false, "123", "L643/tp ", "Triple Play!"},
  };
  for (const Case& c : cases) {
    HitGame t;
    t.Play("LO", c.bases, 1);
    t.g.play.FielderPosition = c.catcher;
    SetBatterNotation(t.p, "L" + std::to_string(c.catcher) + " ");
    t.g.ScoringSummaryText = "Dalton lined to second";
    if (c.catcher == 6) t.script.Int(c.unassisted ? 1 : 2, 30);
    ResolveLineDriveTriplePlay(t.p);
    EXPECT_EQ(t.Cell(), c.cell);
    EXPECT_EQ(t.g.Outs, 3);
    EXPECT_EQ(t.Lines().back(), c.lastLine);
    EXPECT_EQ(t.g.PlayContinuation, "N");
    EXPECT_EQ(t.g.HighlightMarked, "Y");
    EXPECT_EQ(t.Hits().TriplePlayFlag, 1);
    EXPECT_EQ(t.g.hitGame.TriplePlaysBySide[2], 1);
    EXPECT_EQ(t.HomePitcherOuts(), 2);  // the catch itself is credited by the line out
    if (!c.unassisted) {
      EXPECT_EQ(t.HasLine("to first"), true);
      EXPECT_NE(t.g.ScoringSummaryText.find(", Holloway caught off 2nd, Garrick caught off 1st"), std::string::npos)
          << t.g.ScoringSummaryText;
    }
    // Every fielder who took part has one triple play.
    int cover = c.catcher == 4 ? 6 : 4;
    for (int pos = 1; pos <= 9; ++pos) {
      bool part = pos == c.catcher || (!c.unassisted && (pos == cover || pos == 3));
      EXPECT_EQ(t.HomeFielding(pos).TriplePlaysTurned, part ? 1 : 0) << c.catcher << " at " << pos;
    }
  }
}

TEST(LineDriveTriplePlay, FirstBasemanWhoCaughtItGetsTheAssistAndThePutout) {
  HitGame t;
  t.Play("LO", "12", 1);
  t.g.play.FielderPosition = 3;
  SetBatterNotation(t.p, "L3 ");
  ResolveLineDriveTriplePlay(t.p);
  EXPECT_EQ(t.HomeFielding(3).Assists, 1);
  EXPECT_EQ(t.HomeFielding(3).Putouts, 1);
  EXPECT_EQ(t.HomeFielding(4).Putouts, 1);
  EXPECT_EQ(t.HomeFielding(4).Assists, 1);
  EXPECT_EQ(t.HomeFielding(3).GreatPlays, 1);
}

}  // namespace
}  // namespace bb
