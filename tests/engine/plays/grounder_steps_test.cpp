#include <ostream>

#include <gtest/gtest.h>

#include "program/report_state.h"
#include "engine/plays/ground_ball.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/grounder_support.h"

namespace bb {
namespace {

using test::GrounderGame;

// The fielder at `position` is about to throw to first with the bases as given.
void ReadyToThrow(GrounderGame& f, int position, const std::string& bases, int outs) {
  f.Grounder("GB", position, position, bases, outs);
  f.g.play.InitialFielderPosition = position;
  GrounderOf(f.p).ErrorFielderPosition = position;
  GrounderOf(f.p).ErrorFielderIndex = position;
}

// The chance of a throwing error, checked at the edge of the final draw of 10000:
// one below the chance throws the ball away, the chance itself does not.
struct ThrowingErrorCase {
  std::string name;
  int position;
  double pct;
  bool bunt, lefty;
  std::string bases;
  int outs;
  int edge;  // the smallest draw that is not an error
};

void PrintTo(const ThrowingErrorCase& c, std::ostream* os) { *os << c.name; }

class ThrowingErrorChance : public testing::TestWithParam<ThrowingErrorCase> {};

TEST_P(ThrowingErrorChance, FollowsPositionRatingsAndSituation) {
  const ThrowingErrorCase& c = GetParam();
  for (int draw : {c.edge - 1, c.edge}) {
    GrounderGame f;
    ReadyToThrow(f, c.position, c.bases, c.outs);
    f.p.working->FieldingPct[2][c.position][c.position] = c.pct;
    if (c.lefty) f.Player(2, c.position).Throws = 'L';
    if (c.bunt) f.g.BuntOn = true;
    f.script.Calm(c.bunt ? 3 : 2).Int(draw, 10000).Calm(5);
    RollThrowingError(f.p);
    bool error = draw < c.edge;
    EXPECT_EQ(f.g.play.FieldingErrorFlag, error ? "Y" : "N") << c.name << " draw " << draw;
    EXPECT_EQ(f.g.ErrorAdjustedOuts, error ? 1 : 0) << c.name;
    // The session's throwing-error counters take the error, by the thrower's position.
    EXPECT_EQ(f.p.reports->ThrowingErrorCount, error ? 1 : 0) << c.name;
    EXPECT_EQ(f.p.reports->ThrowingErrorsByPosition[static_cast<std::size_t>(c.position)], error ? 1 : 0) << c.name;
    EXPECT_EQ(f.p.reports->CatcherPickoffCount, 0) << c.name;
    EXPECT_EQ(f.p.rng.QueuedCount(), 5u) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThrowingErrorChance,
    testing::Values(
        // (1 - .99) * 10000 * 3.5 * 1.3 + 1, * 0.3, * 0.95 = 129.96
        ThrowingErrorCase{"short", 6, 0.99, false, false, "", 0, 130},
        // with two out * 1.15 instead of * 0.95: 157.32
        ThrowingErrorCase{"short two out", 6, 0.99, false, false, "", 2, 158},
        // a runner on third at the start also * 1.15
        ThrowingErrorCase{"short runner on third", 6, 0.99, false, false, "3", 1, 158},
        // the catcher keeps his whole rate (* 25, no * 0.3) and is held to 1500: 1425
        ThrowingErrorCase{"catcher", 2, 0.99, false, false, "", 0, 1425},
        // a fielder with no chance at all is held to 1500 too
        ThrowingErrorCase{"hopeless short", 6, 0.0, false, false, "", 0, 1425},
        // a left-handed second baseman with no real assists: (100 + 1) * 3 * 4 * 1.3 ...
        ThrowingErrorCase{"lefty second", 4, 0.99, false, true, "", 0, 450},
        // a pitcher fielding a bunt: (196 * 0.3 * 3 + 1) * 2 * 0.95 = 337.06
        ThrowingErrorCase{"pitcher bunt", 1, 0.99, true, false, "", 0, 338}));

// A hopeless shortstop's throw runs into the bound of 1500; in a league replaying a
// real season with its real rosters the bound moves with the league's factor at short
// (up or down), elsewhere it stays where it is whatever the factor.
TEST(ThrowingError, ARealSeasonScalesTheBoundByTheFactorAtThePosition) {
  struct Case {
    int realSeasonRosters;
    double factor;
    int edge;  // bound * factor * 0.95, the smallest draw that is not an error
  } cases[] = {{1, 1.3, 1853}, {1, 0.8, 1140}, {0, 1.3, 1425}, {1, 1.0, 1425}};
  for (const Case& c : cases) {
    for (int draw : {c.edge - 1, c.edge}) {
      GrounderGame f;
      ReadyToThrow(f, 6, "", 0);
      f.p.working->FieldingPct[2][6][6] = 0.0;
      f.g.RealSeasonRosters = c.realSeasonRosters;
      f.g.PositionErrorFactor[6] = c.factor;
      f.script.Calm(2).Int(draw, 10000).Calm(5);
      RollThrowingError(f.p);
      EXPECT_EQ(f.g.play.FieldingErrorFlag, draw < c.edge ? "Y" : "N")
          << "real " << c.realSeasonRosters << " factor " << c.factor << " draw " << draw;
    }
  }
}

TEST(ThrowingError, NoneOnAHitAndRunOrWhenTheBallIsCarriedToTheBag) {
  for (int which = 0; which < 3; ++which) {
    GrounderGame f;
    ReadyToThrow(f, 6, "1", 0);
    f.p.working->FieldingPct[2][6][6] = 0;
    if (which == 0) HitAndRunFlag(f.p) = true;
    if (which == 1) RunAndHitFlag(f.p) = true;
    if (which == 2) GrounderOf(f.p).RaceToBag = 1;
    f.script.Int(1, 5).Int(1, 5).Int(1, 10000);
    RollThrowingError(f.p);
    EXPECT_EQ(f.g.play.FieldingErrorFlag, "N") << which;
    EXPECT_EQ(f.p.rng.QueuedCount(), 3u) << which;
  }
}

TEST(ThrowingError, AnErrorMarksTheFielderTheSacrificeAndTheRunnerOnThird) {
  GrounderGame f;
  ReadyToThrow(f, 5, "13", 0);
  f.g.BuntOn = true;
  f.script.Calm(3).Int(1, 10000);
  RollThrowingError(f.p);
  EXPECT_EQ(f.g.play.FieldingErrorFlag, "Y");
  EXPECT_EQ(f.g.play.SacrificeCredit, 1);
  EXPECT_EQ(f.g.play.RunnersGoOnContact, 1);
  EXPECT_EQ(f.g.play.MarkerFielderSlot, 5);
}

// The receiver's dropped throw: at most 30 in 10000, the pitcher's rate * 5.5.
TEST(CatchError, ChanceIsTheReceiversRateAtFirstAndHeldTo30) {
  struct Case {
    int receiver;
    double pct;
    int edge;
  };
  for (const Case& c : {Case{3, 0.99, 16}, Case{3, 0.995, 8}, Case{1, 0.99, 30}, Case{4, 0.0, 30}}) {
    for (int draw : {c.edge - 1, c.edge}) {
      GrounderGame f;
      ReadyToThrow(f, 6, "", 0);
      f.g.play.ReceivingFielder = c.receiver;
      // His rate at first counts, whatever his own position.
      if (c.receiver != 3) f.p.working->FieldingPct[2][c.receiver][c.receiver] = 1.0;
      f.p.working->FieldingPct[2][c.receiver][3] = c.pct;
      f.script.Int(draw, 10000);
      RollCatchError(f.p);
      EXPECT_EQ(f.g.play.CatchErrorFlag, draw < c.edge ? "Y" : "N") << c.receiver << " " << draw;
    }
  }
}

TEST(CatchError, NoDrawAfterAThrowingError) {
  GrounderGame f;
  ReadyToThrow(f, 6, "", 0);
  f.g.play.FieldingErrorFlag = "Y";
  f.script.Int(1, 10000);
  RollCatchError(f.p);
  EXPECT_EQ(f.g.play.CatchErrorFlag, "N");
  EXPECT_EQ(f.p.rng.QueuedCount(), 1u);
}

TEST(ChargeFieldingError, IsChargedOnceAPlayAndMarkedOnce) {
  GrounderGame f;
  ReadyToThrow(f, 6, "", 0);
  SetBatterNotation(f.p, "G6 ");
  ChargeFieldingError(f.p);
  ChargeFieldingError(f.p);
  EXPECT_EQ(f.Cell(), "G6/e6");
  EXPECT_EQ(f.g.ErrorsBySide[2], 1);
  EXPECT_EQ(f.g.InningErrors[2][1], 1);
  EXPECT_EQ(f.HomeFielding(6).FieldingErrors, 1);
  EXPECT_EQ(f.HomeFielding(6, kReplayKind).FieldingErrors, 1);
  EXPECT_EQ(f.HomeFielding(6, kRealKind).FieldingErrors, 0);
  EXPECT_EQ(f.g.ErrorNotation, "E6");
  EXPECT_EQ(f.g.play.ErrorPositionsText, "6");
  EXPECT_EQ(f.g.grounders.ErrorTally, 1);
  EXPECT_EQ(f.g.grounders.ErrorTallyByPosition[6], 1);

  // A cell that already carries the mark gets no second one and no second error.
  GrounderGame m;
  ReadyToThrow(m, 6, "", 0);
  SetBatterNotation(m.p, "G6/e6 ");
  ChargeFieldingError(m.p);
  EXPECT_EQ(m.g.play.FieldingErrorCharged, 1);
  EXPECT_EQ(m.Cell(), "G6/e6 ");
  EXPECT_EQ(m.g.ErrorsBySide[2], 0);

  // A force play whose error cost no second base is not charged here.
  GrounderGame fp;
  ReadyToThrow(fp, 6, "1", 0);
  fp.g.play.ForcePlayResolved = "Y";
  fp.g.play.ErrorBases = 1;
  ChargeFieldingError(fp.p);
  EXPECT_EQ(fp.g.play.FieldingErrorCharged, 0);
  EXPECT_EQ(fp.g.ErrorsBySide[2], 0);
}

TEST(ChargeCatchError, ChargesTheReceiverAtHisPosition) {
  GrounderGame f;
  ReadyToThrow(f, 6, "", 0);
  SetBatterNotation(f.p, "G6 ");
  f.g.play.ReceivingFielder = 4;
  ChargeCatchError(f.p);
  EXPECT_EQ(f.Cell(), "G6/e4 ");
  EXPECT_EQ(f.HomeFielding(4).FieldingErrors, 1);
  EXPECT_EQ(f.g.play.CatchErrorCharged, 1);
  EXPECT_EQ(f.g.play.MarkerFielderSlot, 4);
  EXPECT_EQ(f.g.ErrorsBySide[2], 1);

  GrounderGame t;
  ReadyToThrow(t, 6, "", 0);
  t.g.play.FieldingErrorFlag = "Y";
  t.g.play.ReceivingFielder = 3;
  ChargeCatchError(t.p);
  EXPECT_EQ(t.g.ErrorsBySide[2], 0);
}

// The out call joined to the throw line.
struct OutCallCase {
  std::string name;
  int outs;
  std::string bases;
  int inningRuns;
  std::vector<std::pair<int, int>> draws;  // (k, n) after the call wording and the join
  std::vector<std::string> lines;
};

void PrintTo(const OutCallCase& c, std::ostream* os) { *os << c.name; }

class OutAtFirst : public testing::TestWithParam<OutCallCase> {};

TEST_P(OutAtFirst, JoinsTheOutToTheThrowLine) {
  const OutCallCase& c = GetParam();
  GrounderGame f;
  ReadyToThrow(f, 6, c.bases, c.outs);
  f.g.InningRuns[1][1] = c.inningRuns;
  AppendTextLine(f.p, "he throws to first");
  GrounderOf(f.p).ThrowToFirstWorded = 1;
  f.script.Int(5, 10).Int(1, 10);
  for (auto [k, n] : c.draws) f.script.Int(k, n);
  NarrateOutAtFirst(f.p);
  EXPECT_EQ(f.Lines(), c.lines) << c.name;
  EXPECT_EQ(f.g.play.OutsRemarkMade, 1) << c.name;
  EXPECT_EQ(f.g.play.ThrowLineCount, 1) << c.name;
  EXPECT_EQ(f.g.play.ThrowLineNumbers[1], 1) << c.name;
  EXPECT_EQ(f.g.LinePresentation[1].LineSoundCue, 60) << c.name;
  EXPECT_EQ(f.p.rng.QueuedCount(), 0u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutAtFirst,
    testing::Values(
        OutCallCase{"side", 2, "1", 0, {{5, 5}, {3, 3}}, {"he throws to first to retire the side"}},
        OutCallCase{"out three", 2, "1", 0, {{1, 5}, {3, 3}}, {"he throws to first for out #3"}},
        OutCallCase{"finally", 2, "1", 4, {{5, 5}, {1, 3}}, {"he throws to first to finally retire the side"}},
        OutCallCase{"one out", 1, "1", 0, {{5, 5}}, {"he throws to first for the out"}},
        OutCallCase{"out two", 1, "1", 0, {{1, 5}}, {"he throws to first for out #2"}},
        OutCallCase{"first out", 0, "1", 0, {{5, 5}, {1, 10}}, {"he throws to first for the first out"}},
        OutCallCase{"retire batter", 0, "", 0, {{5, 5}, {10, 10}, {1, 2}, {3, 3}},
                    {"he throws to first to retire Dalton"}},
        OutCallCase{"is retired", 0, "", 0, {{5, 5}, {10, 10}, {1, 2}, {1, 3}},
                    {"he throws to first and Dalton is retired"}}));

TEST(OutAtFirst, StandsOnItsOwnLineWhenNotJoined) {
  for (auto [call, text] : {std::pair{1, "he's out"}, std::pair{3, "and Dalton is out"}, std::pair{4, "and Dalton is retired"},
                            std::pair{9, "out"}}) {
    GrounderGame f;
    ReadyToThrow(f, 6, "1", 1);
    AppendTextLine(f.p, "he throws to first");
    GrounderOf(f.p).ThrowToFirstWorded = 1;
    f.script.Int(call, 10).Int(10, 10);
    NarrateOutAtFirst(f.p);
    EXPECT_EQ(f.Lines(), (std::vector<std::string>{"he throws to first", text}));
    EXPECT_EQ(f.g.play.ThrowLineNumbers[1], 2);
    EXPECT_EQ(f.g.play.OutsRemarkMade, 0);
  }
}

TEST(OutAtFirst, NothingToCallWhenFirstBasemanTookItHimself) {
  GrounderGame f;
  ReadyToThrow(f, 3, "", 0);
  f.g.play.UnassistedPlayFlag = 1;
  NarrateOutAtFirst(f.p);
  EXPECT_EQ(f.g.PlayLineCount, 0);

  // ... unless he raced the batter to the bag.
  GrounderGame r;
  ReadyToThrow(r, 3, "", 0);
  r.g.play.UnassistedPlayFlag = 1;
  r.script.Phrase().Int(2, 10).Int(10, 10);
  AnnounceRaceToBag(r.p);
  NarrateOutAtFirst(r.p);
  EXPECT_EQ(r.Lines(), (std::vector<std::string>{"it's a race to the bag", "for the out"}));
  EXPECT_EQ(GrounderOf(r.p).RaceToBag, 1);
}

TEST(DroppedThrow, NamesTheReceiverAndSometimesCallsHimOutFirst) {
  GrounderGame f;
  ReadyToThrow(f, 6, "", 0);
  f.g.play.ReceivingFielder = 3;
  FielderNameOf(f.p) = "Osgood";
  f.script.Phrase().Int(2, 20);
  NarrateDroppedThrow(f.p);
  EXPECT_EQ(f.Lines(), (std::vector<std::string>{"Osgood dropped it!"}));
  EXPECT_EQ(f.g.LinePresentation[1].LineFielder, 3);

  GrounderGame o;
  ReadyToThrow(o, 6, "", 0);
  FielderNameOf(o.p) = "Osgood";
  o.script.Phrase().Int(1, 20).Int(3, 10).Phrase();
  NarrateDroppedThrow(o.p);
  EXPECT_EQ(o.Lines(), (std::vector<std::string>{"and Dalton is out", "but Osgood dropped it!!"}));
}

}  // namespace
}  // namespace bb
