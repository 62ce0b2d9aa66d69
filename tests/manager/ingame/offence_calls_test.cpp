// The computer offence's sacrifice and steal calls, and the defence's intentional
// walks, pickoffs and pitchouts, each made many times from one situation: the rows
// say how often the call may come (never, sometimes, mostly).
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "manager/in_game_decisions.h"
#include "platform/numbers/random_source.h"
#include "program/directory_state.h"
#include "relief_test_tools.h"
#include "records/manager_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::kHome;
using test::kVisitors;

// The share of these tries that brings the call is what Expect judges, so its bounds move with
// this number: at 300, Mostly needs 151 or more.
constexpr int kTries = 300;

// Sometimes fails at both ends, at 0 and at all 300 tries, so a call that has become certain is
// caught as well as one that has vanished. Mostly has no upper bound and accepts 300 out of 300.
enum class How { Never, Sometimes, Mostly };

// Row 1 of the manager table serves the visitors and row 2 the home side. The value is stored in a
// byte, so v must lie in 0 to 255 or it wraps.
void Tendency(Program& p, int side, int k, int v) {
  p.directory->ManagerTable[side == kVisitors ? 1 : 2].ManagerTendencies[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(v);
}
PlayerRecord& Visitor(Program& p, int r) { return test::Player(p, kVisitors, r); }
int Batter(Program& p) { return test::CurrentVisitorBatter(p); }
// The last argument is a place in the visitors' batting order, while the slot holds the roster
// number found there. No check is made that the man is not also the batter or on another base, so
// callers pick places that do not clash.
void PutOn(Program& p, int base, int place) { p.game->Runners.slot[base].RunnerOnBase = p.game->BattingOrder[kVisitors][place]; }
// Element 0 is filler, which lets the side number index the array directly.
void Score(Program& p, int visitors, int home) { p.game->RunsBySide = {0, visitors, home}; }

// The checks are EXPECTs, so one failing row does not stop the rows after it, and the name printed
// with the failure tells which row it was.
void Expect(How how, int count, const char* name) {
  switch (how) {
    case How::Never: EXPECT_EQ(count, 0) << name; break;
    case How::Sometimes: EXPECT_GT(count, 0) << name; EXPECT_LT(count, kTries) << name; break;
    case How::Mostly: EXPECT_GT(count, kTries / 2) << name; break;
  }
}

// One row of a table. Its setup runs after BaseSituation, so it states only what differs from that
// situation, and anything it sets wins.
struct CallCase {
  const char* name;
  std::function<void(Program&)> setup;
  How how;
};

// A situation the rows change: the fourth inning, 2-2, nobody out, plate-appearance
// play, the visitors at bat with their place-5 batter up against a right-hander.
void BaseSituation(Program& p) {
  // This has to come first: it builds the whole game, and the lines below then overwrite parts of
  // it.
  test::SetUpReliefGame(p);
  GameState& g = *p.game;
  g.Inning = 4;
  Score(p, 2, 2);
  g.PitchByPitchMode = 0;
  // The place is set before BatterIndex because Batter looks up the man due at the current place.
  // In the other order the index would name whoever was up before.
  g.CurrentBattingPlace[kVisitors] = 5;
  g.BatterIndex = Batter(p);
  g.StrikesForStrikeout = 3;
  test::HomePlayer(p, test::HomePitcher(p)).Throws = 'R';
}

// Builds one program from the seed, sets the situation once, then makes the decision kTries times
// along the same random stream. The tries differ through their draws, and the same seed gives the
// same count on every run.
int CountCalls(const CallCase& c, void (*decide)(Program&), bool (*called)(Program&), std::uint64_t seed) {
  test::TestProgram t(seed);
  Program& p = t.p();
  BaseSituation(p);
  c.setup(p);
  GameState& g = *p.game;
  // The copies are taken after the row's setup, so what is restored before each try includes the
  // row's own runners. A row that starts with RunnerGoing[1] = 1 has that flag back on all 300
  // tries.
  const RunnerSlots runners = g.Runners;
  const auto going = g.RunnerGoing;
  int count = 0;
  for (int i = 0; i < kTries; ++i) {
    g.Runners = runners;
    // A call left standing from the try before would be counted again, so the results are cleared
    // before each decision. A decision that comes to write another field which affects later tries
    // needs that field put back here too.
    g.BuntOn = g.StealCalled = g.IntentionalWalkOn = false;
    g.driver.SqueezeOn = false;
    g.RunnerGoing = going;
    g.PitchApproach = "NORMAL";
    decide(p);
    count += called(p) ? 1 : 0;
  }
  return count;
}

// ---- Sacrifices.

// A light-hitting pitcher who sacrifices: his place becomes the one up.
void PitcherUp(Program& p) {
  GameState& g = *p.game;
  // The place moves first, since Batter on the next line must find the pitcher and not the place-5
  // man. The numbers then make him hit 9 for 70, about .129, with 8 sacrifices.
  g.CurrentBattingPlace[kVisitors] = g.PitcherBattingSlot[kVisitors];
  PlayerRecord& r = Visitor(p, Batter(p));
  r.CombinedBattingLine.AtBats = 70;
  r.CombinedBattingLine.BaseHits = 9;
  r.CombinedBattingLine.HomeRuns = 0;
  r.CombinedBattingLine.Doubles = 1;
  r.CombinedBattingLine.SacrificeHits = 8;
  r.BuntSacRating = 108;
  r.StatYear = 1985;
  // The split line repeats the 70 at-bats and 8 sacrifices of the combined line, so the two agree
  // whichever one a decision reads.
  BlockLine(r.SplitBattingLines, 2, kRealKind).SacrificeHits = 8;
  BlockLine(r.SplitBattingLines, 2, kRealKind).AtBats = 70;
}

// Each row named "the same" repeats the runner-on-first row and changes one circumstance, so a
// Never there is due to that change. The last row, for example, is 1-4 in the eighth.
const CallCase kBunts[] = {
    {"bases empty", [](Program& p) { PitcherUp(p); }, How::Never},
    {"bases loaded", [](Program& p) { PitcherUp(p); PutOn(p, 1, 1); PutOn(p, 2, 2); PutOn(p, 3, 3); }, How::Never},
    {"pitcher up, runner on first, nobody out", [](Program& p) { PitcherUp(p); PutOn(p, 1, 1); }, How::Mostly},
    {"the same with two strikes", [](Program& p) { PitcherUp(p); PutOn(p, 1, 1); p.game->Strikes = 2; }, How::Never},
    {"the same with bunt tendency 0", [](Program& p) { PitcherUp(p); PutOn(p, 1, 1); Tendency(p, kVisitors, 6, 0); }, How::Never},
    {"the same trailing by three in the eighth",
     [](Program& p) { PitcherUp(p); PutOn(p, 1, 1); p.game->Inning = 8; Score(p, 1, 4); }, How::Never},
};

bool Bunted(Program& p) { return p.game->BuntOn; }

TEST(DecideBuntOrSqueeze, HowOften) {
  std::uint64_t seed = 31;
  // The seed goes up before each row, so the first bunt row runs on 32. A row put in the middle
  // shifts the seeds, and so the exact counts, of the rows after it.
  for (const CallCase& c : kBunts) Expect(c.how, CountCalls(c, DecideBuntOrSqueeze, Bunted, ++seed), c.name);
}

TEST(DecideBuntOrSqueeze, ASacrificeCarriesItsKindAndTheSqueezeOnlyWithARunnerOnThird) {
  test::TestProgram t(41);
  Program& p = t.p();
  BaseSituation(p);
  PitcherUp(p);
  PutOn(p, 1, 1);
  GameState& g = *p.game;
  int sacrifices = 0;
  for (int i = 0; i < kTries; ++i) {
    DecideBuntOrSqueeze(p);
    if (!g.BuntOn) continue;
    ++sacrifices;
    EXPECT_EQ(g.driver.BuntCall, "SAC");
    // The squeeze text reads SAFETY even with third base empty, so the text alone does not show
    // that a squeeze is on; the SqueezeOn flag does.
    EXPECT_EQ(g.driver.SqueezeCall, "SAFETY");
    EXPECT_FALSE(g.driver.SqueezeOn);
  }
  // Without this the loop could pass with no sacrifice called and none of its checks made.
  EXPECT_GT(sacrifices, 0);
}

TEST(DecideBuntOrSqueeze, AFastRunnerOnThirdAndAGoodBunterSometimesSqueeze) {
  test::TestProgram t(43);
  Program& p = t.p();
  BaseSituation(p);
  PitcherUp(p);
  // This follows PitcherUp, which sets the rating to 108 and would overwrite it. In the same way
  // the runner must be on third before his running rating can be set through the base.
  Visitor(p, Batter(p)).BuntSacRating = 110;
  PutOn(p, 3, 1);
  Visitor(p, p.game->Runners.RunnerOnBase(3)).BaseRunningRating = 10;
  GameState& g = *p.game;
  int sacrifices = 0, suicides = 0;
  // Ten times the usual tries, because a suicide squeeze is counted only among the sacrifices and
  // both kinds have to turn up for the last two checks to hold.
  for (int i = 0; i < 3000; ++i) {
    DecideBuntOrSqueeze(p);
    if (!g.BuntOn) continue;
    ++sacrifices;
    if (g.driver.SqueezeOn) {
      ++suicides;
      EXPECT_EQ(g.driver.SqueezeCall, "SUICIDE");
    }
  }
  EXPECT_GT(sacrifices, 0);
  EXPECT_GT(suicides, 0);
  EXPECT_LT(suicides, sacrifices);
}

// ---- Steals.

// A runner on first with a real base-stealing record and a good chance today.
void Runner(Program& p, int base, int steals, int caught, int chance, int green) {
  // The runner goes on first, because the record changed below is found through the base he stands
  // on. He is the leadoff man, so he is not the place-5 batter.
  PutOn(p, base, 1);
  PlayerRecord& r = Visitor(p, p.game->Runners.RunnerOnBase(base));
  r.BattingExtrasByKind[kRealKind - 1].StolenBases = static_cast<std::uint8_t>(steals);
  r.BattingExtrasByKind[kRealKind - 1].CaughtStealing = static_cast<std::uint8_t>(caught);
  r.BaseRunningRating = 9;
  r.StatYear = 1985;
  r.CombinedBattingLine.AtBats = 500;
  p.game->StealSuccessChance[static_cast<std::size_t>(base)] = chance;
  p.game->StealGoFlag[static_cast<std::size_t>(base)] = green;
  // Tendencies 2 to 4 are set here, so a row that wants one of them at 0 must set it after calling
  // Runner.
  for (int k = 2; k <= 4; ++k) Tendency(p, kVisitors, k, 4);
}

// The first row is the pattern the next ones vary: 60 steals in 70 tries, a chance of 85 and the
// green light on. Taking away the light, the tendency or the close score must each bring the count
// to 0.
const CallCase kSteals[] = {
    {"a base stealer on first", [](Program& p) { Runner(p, 1, 60, 10, 85, 1); }, How::Mostly},
    {"the same without a green light", [](Program& p) { Runner(p, 1, 60, 10, 85, 0); }, How::Never},
    {"the same with steal tendency 0", [](Program& p) { Runner(p, 1, 60, 10, 85, 1); Tendency(p, kVisitors, 2, 0); }, How::Never},
    {"the same with the fielding side 5 up", [](Program& p) { Runner(p, 1, 60, 10, 85, 1); Score(p, 1, 6); }, How::Never},
    {"the same trailing in the sixth", [](Program& p) { Runner(p, 1, 60, 10, 85, 1); p.game->Inning = 6; Score(p, 1, 2); }, How::Never},
    {"the same at 3-2 with two outs, pitch by pitch",
     [](Program& p) {
       Runner(p, 1, 60, 10, 85, 1);
       // BaseSituation turns pitch-by-pitch play off, so this row turns it on itself along with
       // the full count.
       p.game->PitchByPitchMode = 1;
       p.game->Balls = 3;
       p.game->Strikes = 2;
       p.game->Outs = 2;
     },
     How::Mostly},
    {"a runner who never stole", [](Program& p) { Runner(p, 1, 0, 0, 85, 1); }, How::Never},
    {"bases loaded", [](Program& p) { Runner(p, 1, 60, 10, 85, 1); PutOn(p, 2, 2); PutOn(p, 3, 3); }, How::Never},
    {"a base stealer on second", [](Program& p) { Runner(p, 2, 60, 10, 85, 1); }, How::Sometimes},
    {"the same with two outs", [](Program& p) { Runner(p, 2, 60, 10, 85, 1); p.game->Outs = 2; }, How::Never},
    {"a runner on third without a green light", [](Program& p) { Runner(p, 3, 60, 10, 85, 0); }, How::Never},
};

bool Stole(Program& p) { return p.game->StealCalled; }

TEST(DecideStealOrHitAndRun, HowOften) {
  std::uint64_t seed = 51;
  for (const CallCase& c : kSteals) Expect(c.how, CountCalls(c, DecideStealOrHitAndRun, Stole, ++seed), c.name);
}

TEST(DecideStealOrHitAndRun, FasterRunnersGoMoreOften) {
  int slow = 0, fast = 0;
  // The Sometimes in these two cases is not checked: CountCalls does not read it, and only the two
  // counts are compared. The slow man was safe 12 times in 20, the fast one 60 in 70, and both run
  // on seed 61.
  const CallCase slowCase{"slow", [](Program& p) { Runner(p, 1, 12, 8, 50, 1); }, How::Sometimes};
  const CallCase fastCase{"fast", [](Program& p) { Runner(p, 1, 60, 10, 88, 1); }, How::Sometimes};
  slow = CountCalls(slowCase, DecideStealOrHitAndRun, Stole, 61);
  fast = CountCalls(fastCase, DecideStealOrHitAndRun, Stole, 61);
  EXPECT_GT(fast, slow);
}

// ---- Intentional walks.

// A slugger up with first base open and a runner on second, a weak hitter next.
void Slugger(Program& p) {
  GameState& g = *p.game;
  g.Inning = 7;
  // The runner comes from place 1, clear of the batter at place 5 and the next man at place 6.
  PutOn(p, 2, 1);
  PlayerRecord& r = Visitor(p, Batter(p));
  r.StatYear = 1985;
  for (int split = 1; split <= 2; ++split) {
    StatLine& s = BlockLine(r.SplitBattingLines, split, kRealKind);
    // The line is emptied first so that nothing from the set-up's record stays in the fields not
    // named below. Each split then reads 95 for 280, about .339.
    s = StatLine{};
    s.AtBats = 280;
    s.BaseHits = 95;
    s.HomeRuns = 25;
    s.Doubles = 20;
    s.BasesOnBalls = 60;
    s.IntentionalWalks = 20;
  }
  // The combined line is made from the splits once both are filled: 190 for 560 with 50 home runs
  // and 40 intentional walks.
  r.CombinedBattingLine = CombinedLine(r.SplitBattingLines, kRealKind);
  // Place 6 is fixed because BaseSituation puts place 5 at bat; changing that place means changing
  // this one. The man there hits 50 for 250, or .200, against each hand.
  PlayerRecord& next = Visitor(p, g.BattingOrder[kVisitors][6]);
  for (int split = 1; split <= 2; ++split) {
    StatLine& s = BlockLine(next.SplitBattingLines, split, kRealKind);
    s = StatLine{};
    s.AtBats = 250;
    s.BaseHits = 50;
    s.BasesOnBalls = 10;
  }
  Tendency(p, kHome, 18, 7);
}

const CallCase kWalks[] = {
    {"slugger, first base open, weak hitter next", [](Program& p) { Slugger(p); }, How::Sometimes},
    {"the same with walk tendency 0", [](Program& p) { Slugger(p); Tendency(p, kHome, 18, 0); }, How::Never},
    {"the same in the second inning", [](Program& p) { Slugger(p); p.game->Inning = 2; }, How::Never},
    {"the same with the bases loaded", [](Program& p) { Slugger(p); PutOn(p, 1, 2); PutOn(p, 3, 3); }, How::Never},
    {"the same with the bases empty", [](Program& p) { Slugger(p); p.game->Runners.slot[2].RunnerOnBase = 0; }, How::Never},
    {"the same with the fielding side 3 up", [](Program& p) { Slugger(p); Score(p, 2, 5); }, How::Never},
    {"the same with two outs and the fielding side ahead",
     [](Program& p) { Slugger(p); Score(p, 2, 3); p.game->Outs = 2; }, How::Never},
    {"the pitcher up",
     [](Program& p) {
       // Slugger runs while place 5 is still up, so the big numbers stay with that man. Only then
       // does the turn pass to the pitcher's place, which is marked with position 1, the mound.
       Slugger(p);
       p.game->CurrentBattingPlace[kVisitors] = p.game->PitcherBattingSlot[kVisitors];
       p.game->BattingOrderPosition[kVisitors][p.game->PitcherBattingSlot[kVisitors]] = 1;
     },
     How::Never},
};

bool Walked(Program& p) { return p.game->IntentionalWalkOn; }

TEST(DecideIntentionalWalk, HowOften) {
  std::uint64_t seed = 71;
  for (const CallCase& c : kWalks) Expect(c.how, CountCalls(c, DecideIntentionalWalk, Walked, ++seed), c.name);
}

TEST(DecideIntentionalWalk, PitchByPitchAtOneAndOneIsReconsideredRarely) {
  const CallCase first{"0-0", [](Program& p) { Slugger(p); p.game->PitchByPitchMode = 1; }, How::Sometimes};
  const CallCase later{"1-1",
                       [](Program& p) {
                         Slugger(p);
                         p.game->PitchByPitchMode = 1;
                         p.game->Balls = p.game->Strikes = 1;
                       },
                       How::Sometimes};
  // Both counts start from the same seed, so the difference between them comes from the ball and
  // strike count and not from a luckier stream.
  const int atFirst = CountCalls(first, DecideIntentionalWalk, Walked, 81);
  const int atLater = CountCalls(later, DecideIntentionalWalk, Walked, 81);
  EXPECT_GT(atFirst, 0);
  EXPECT_LT(atLater, atFirst);
}

// ---- Pickoffs and pitchouts.

void Thief(Program& p, int jump) {
  // Runner comes first because it sets a running rating of 9 and 500 at-bats, which the lines
  // below replace with 10 and 300.
  Runner(p, 1, 70, 10, 85, 1);
  PlayerRecord& r = Visitor(p, p.game->Runners.RunnerOnBase(1));
  // The rating is stored with 100 added: a jump of 9 becomes 109, and the no-jump row stores 100,
  // not 0.
  r.StealJumpRating = static_cast<std::uint8_t>(100 + jump);
  r.BaseRunningRating = 10;
  r.CombinedBattingLine.AtBats = 300;
  p.game->SideManagerKind[kHome] = "C";
  p.game->driver.FieldingManagerKind = "C";
}

// Pickoff and pitchout share one text field, so a single decision can yield one or the other but
// not both. The two tables count different outcomes of the same call.
bool PickedOff(Program& p) { return p.game->PitchApproach == "PICKOFF"; }
bool PitchedOut(Program& p) { return p.game->PitchApproach == "PITCHOUT"; }

const CallCase kPickoffs[] = {
    {"a thief on first", [](Program& p) { Thief(p, 9); }, How::Sometimes},
    {"the same with a margin of five", [](Program& p) { Thief(p, 9); Score(p, 1, 6); }, How::Never},
    {"the same already going", [](Program& p) { Thief(p, 9); p.game->RunnerGoing[1] = 1; }, How::Never},
};

const CallCase kPitchouts[] = {
    {"a thief on first", [](Program& p) { Thief(p, 9); }, How::Sometimes},
    {"the same with no jump", [](Program& p) { Thief(p, 0); }, How::Never},
    {"the same with three balls", [](Program& p) { Thief(p, 9); p.game->Balls = 3; }, How::Never},
    {"the same with a margin of five", [](Program& p) { Thief(p, 9); Score(p, 1, 6); }, How::Never},
};

TEST(DecidePitchoutOrPickoff, HowOften) {
  std::uint64_t seed = 91;
  // The seed runs on from this loop into the next: the pickoff rows use 92 to 94 and the pitchout
  // rows 95 to 98. A new pickoff row therefore changes the pitchout seeds too.
  for (const CallCase& c : kPickoffs) Expect(c.how, CountCalls(c, DecidePitchoutOrPickoff, PickedOff, ++seed), c.name);
  for (const CallCase& c : kPitchouts) Expect(c.how, CountCalls(c, DecidePitchoutOrPickoff, PitchedOut, ++seed), c.name);
}

TEST(DecidePitchoutOrPickoff, ThrowsAlreadySpentMakeTheNextOneRarer) {
  const CallCase fresh{"fresh", [](Program& p) { Thief(p, 9); }, How::Sometimes};
  const CallCase spent{"spent",
                       [](Program& p) {
                         Thief(p, 9);
                         p.game->PickoffThrowsThisGame = 4;
                         p.game->PickoffThrowsThisBatter = 2;
                       },
                       How::Sometimes};
  const CallCase limit{"one below the league's limit",
                       [](Program& p) {
                         Thief(p, 9);
                         p.game->driver.options.MaxPickoffAttemptsRule = 3;
                         // Two attempts against a limit of three leave one, which is the case the
                         // expectation at the end is about.
                         p.game->PickoffAttempts = 2;
                       },
                       How::Sometimes};
  const int atFresh = CountCalls(fresh, DecidePitchoutOrPickoff, PickedOff, 101);
  EXPECT_LT(CountCalls(spent, DecidePitchoutOrPickoff, PickedOff, 101), atFresh);
  // Near the limit a throw is considered on one call in ten.
  EXPECT_LT(CountCalls(limit, DecidePitchoutOrPickoff, PickedOff, 101), atFresh / 4);
}

// ---- Calls whose draws are made in one run over the stream.

// Each call below makes its draws in a run over the stream, or from the source itself
// while queued values wait. Given the stream's own next values queued, the same call
// must come out the same, making as many draws: a draw taken from the source while a
// run is open would be lost when the run hands its state back, and tell them apart.
TEST(CallsMadeInARun, ReadAsTheSameCallsFromQueuedValues) {
  struct Row {
    const char* name;
    std::function<void(Program&)> setup;
    void (*decide)(Program&);
  };
  const Row rows[] = {
      {"a sacrifice with a runner on first", [](Program& p) { PitcherUp(p); PutOn(p, 1, 1); }, DecideBuntOrSqueeze},
      {"a squeeze with a runner on third",
       [](Program& p) {
         PitcherUp(p);
         PutOn(p, 3, 3);
         Visitor(p, p.game->Runners.RunnerOnBase(3)).BaseRunningRating = 10;
       },
       DecideBuntOrSqueeze},
      {"a pickoff or pitchout against a thief", [](Program& p) { Thief(p, 9); }, DecidePitchoutOrPickoff},
      {"the alignment against a thief", [](Program& p) { Thief(p, 9); }, SetDefensiveAlignment},
  };
  // This must be at least as many values as one decision draws. With fewer, the queue would run
  // out, and the unsigned subtraction that checks what is left would wrap.
  constexpr int kQueued = 400;
  for (const Row& r : rows) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
      std::string calls[2];
      std::uint64_t draws[2] = {0, 0};
      // The first pass draws from the stream and the second from the queue. Both build a new
      // program from the same seed and repeat the setup, so the source stands at the same point
      // when the decision starts.
      for (int queued = 0; queued < 2; ++queued) {
        test::TestProgram t(seed);
        Program& p = t.p();
        BaseSituation(p);
        r.setup(p);
        if (queued == 1) {
          // The values come from a copy, so reading them ahead leaves the program's own source
          // where it was. The copy is made after the setup, so that it starts where the decision
          // will.
          RandomSource ahead = p.rng;
          for (int i = 0; i < kQueued; ++i) p.rng.Queue(ahead.Uniform());
        }
        // Counted from here so that draws made while the game was set up do not enter the
        // comparison.
        const std::uint64_t before = p.rng.DrawCount();
        r.decide(p);
        draws[queued] = p.rng.DrawCount() - before;
        const GameState& g = *p.game;
        // All the results the four rows can differ in are joined into one text, so a mismatch
        // prints both calls whole. A new result that a decision sets has to be added here to be
        // compared.
        calls[queued] = std::string(g.PitchApproach.View()) + "/" + (g.BuntOn ? "Y" : "N") + "/" +
                        (g.driver.SqueezeOn ? "Y" : "N") + "/" + std::string(g.InfieldDefense.View()) + "/" +
                        HoldText(g.HoldRunnerState);
        // Each draw must use up one queued value: after 7 draws 393 remain. A draw that went round
        // the queue would leave more than that, even if the call came out the same.
        if (queued == 1) { EXPECT_EQ(p.rng.QueuedCount(), kQueued - draws[1]) << r.name << " seed " << seed; }
      }
      EXPECT_EQ(calls[0], calls[1]) << r.name << " seed " << seed;
      EXPECT_EQ(draws[0], draws[1]) << r.name << " seed " << seed;
      // A decision that returned before drawing would match itself trivially, so each row has to
      // reach its draws on all 30 seeds.
      EXPECT_GT(draws[0], 0u) << r.name << " seed " << seed;
    }
  }
}

}  // namespace
}  // namespace bb
