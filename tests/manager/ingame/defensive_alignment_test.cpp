#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/session/ports/game_view_port.h"
#include "manager/in_game_decisions.h"
#include "program/directory_state.h"
#include "relief_test_tools.h"
#include "records/manager_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::kHome;
using test::kVisitors;

class AlignmentView : public GameView {
 public:
  explicit AlignmentView(int* shown) : shown_(shown) {}
  void ShowAlignment(char, std::string_view, std::string_view) override { ++*shown_; }

 private:
  int* shown_;
};

// The home side in the field: its tendencies 12 (infield in), 13 (guard the lines)
// and 14 (hold runners).
void Tendency(Program& p, int k, int value) {
  p.directory->ManagerTable[2].ManagerTendencies[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(value);
}

void Runners(Program& p, bool first, bool second, bool third) {
  GameState& g = *p.game;
  g.Runners.slot[1].RunnerOnBase = first ? 11 : 0;
  g.Runners.slot[2].RunnerOnBase = second ? 12 : 0;
  g.Runners.slot[3].RunnerOnBase = third ? 13 : 0;
}

PlayerRecord& Batter(Program& p) {
  const GameState& g = *p.game;
  return test::Player(p, g.BattingSide, g.BattingOrder[g.BattingSide][g.CurrentBattingPlace[g.BattingSide]]);
}

// A computer defence in the third inning, no score, nobody on, a new batter at 0-0
// who cannot bunt; default tendencies (infield in 3, guard 2, hold 3).
struct AlignmentGame {
  test::TestProgram t;
  int shown = 0;
  explicit AlignmentGame(std::uint64_t seed) : t(seed) {
    Program& p = t.p();
    test::SetUpReliefGame(p);
    p.SetView(std::make_unique<AlignmentView>(&shown));
    GameState& g = *p.game;
    g.driver.LastPlayResult = "S";
    g.InfieldDefense = "NORMAL";
    g.HoldRunnerState = RunnerHold::Holding;
    for (int side = 1; side <= 2; ++side) {
      for (int r = 1; r <= kRosterSize; ++r) {
        test::Player(p, side, r).BuntHitRating = 100;
        test::Player(p, side, r).BuntSacRating = 100;
      }
    }
  }
  Program& p() { return t.p(); }
  GameState& g() { return *t.p().game; }
};

struct Case {
  const char* name;
  std::function<void(Program&)> setup;
  const char* infield;
  const char* outfield;
  const char* hold;
};

const Case kCases[] = {
    {"human defence left alone",
     [](Program& p) {
       p.game->SideManagerKind[kHome] = "H";
       p.game->InfieldDefense = "IN";
       p.game->OutfieldDefense = "IN";
       p.game->HoldRunnerState = RunnerHold::Unset;
     },
     "IN", "IN", ""},
    {"human defence aligned when the computer manages defences",
     [](Program& p) {
       p.game->SideManagerKind[kHome] = "H";
       p.game->driver.options.ComputerManagesDefenses = 1;
       p.game->InfieldDefense = "GUARD";
     },
     "NORMAL", "NORMAL", "H"},
    {"human defence not aligned in an internet game",
     [](Program& p) {
       p.game->SideManagerKind[kHome] = "H";
       p.game->driver.options.ComputerManagesDefenses = 1;
       p.game->InternetLocalSide = 1;
       p.game->InfieldDefense = "GUARD";
     },
     "GUARD", "NORMAL", "H"},
    {"2-1 after a ball keeps the alignment",
     [](Program& p) {
       p.game->driver.LastPlayResult = "BALL";
       p.game->Balls = 2;
       p.game->Strikes = 1;
       p.game->InfieldDefense = "IN";
     },
     "IN", "NORMAL", "H"},
    {"1-1 after a foul keeps the alignment",
     [](Program& p) {
       p.game->driver.LastPlayResult = "FOUL";
       p.game->Balls = 1;
       p.game->Strikes = 1;
       p.game->InfieldDefense = "IN";
     },
     "IN", "NORMAL", "H"},
    {"1-1 after a foul error, a longer code than a foul, decides again",
     [](Program& p) {
       p.game->driver.LastPlayResult = "FOULE";
       p.game->Balls = 1;
       p.game->Strikes = 1;
       p.game->InfieldDefense = "IN";
     },
     "NORMAL", "NORMAL", "B"},
    {"two strikes decides again",
     [](Program& p) {
       p.game->driver.LastPlayResult = "STRIKE";
       p.game->Balls = 2;
       p.game->Strikes = 2;
       p.game->InfieldDefense = "IN";
     },
     "NORMAL", "NORMAL", "B"},  // the previous "IN" puts the first baseman behind
    {"a new batter after the corners were in: first baseman behind",
     [](Program& p) { p.game->InfieldDefense = "CORNERS"; },
     "NORMAL", "NORMAL", "B"},
    {"a new batter after the infield was in at third only: runner held",
     [](Program& p) { p.game->InfieldDefense = "IN-3RD"; },
     "NORMAL", "NORMAL", "H"},
    {"hold tendency 0, runner on first",
     [](Program& p) {
       Tendency(p, 14, 0);
       Runners(p, true, false, false);
       p.game->Outs = 2;
     },
     "NORMAL", "NORMAL", "B"},
    {"hold tendency 0 at two strikes",
     [](Program& p) {
       Tendency(p, 14, 0);
       Runners(p, true, false, false);
       p.game->Outs = 2;
       p.game->driver.LastPlayResult = "STRIKE";
       p.game->Strikes = 2;
     },
     "NORMAL", "NORMAL", "B"},
    {"runners on first and second",
     [](Program& p) {
       Tendency(p, 14, 6);
       Runners(p, true, true, false);
       p.game->Outs = 2;
     },
     "NORMAL", "NORMAL", "B"},
    {"bottom of the ninth, tied, runner on third, one out",
     [](Program& p) {
       GameState& g = *p.game;
       g.Inning = 9;
       g.BattingSide = kHome;
       g.FieldingSide = kVisitors;
       g.Outs = 1;
       Runners(p, false, false, true);
       p.directory->ManagerTable[1].ManagerTendencies[12] = 3;
     },
     "IN", "IN", "B"},
    {"bottom of the ninth, tied, runner on third, two outs",
     [](Program& p) {
       GameState& g = *p.game;
       g.Inning = 9;
       g.BattingSide = kHome;
       g.FieldingSide = kVisitors;
       g.Outs = 2;
       Runners(p, false, false, true);
     },
     "NORMAL", "NORMAL", "H"},
};

TEST(SetDefensiveAlignment, CasesDecideInfieldOutfieldAndHold) {
  for (const Case& c : kCases) {
    AlignmentGame game(7);
    c.setup(game.p());
    SetDefensiveAlignment(game.p());
    EXPECT_EQ(game.g().InfieldDefense, c.infield) << c.name;
    EXPECT_EQ(game.g().OutfieldDefense, c.outfield) << c.name;
    EXPECT_EQ(HoldText(game.g().HoldRunnerState), c.hold) << c.name;
  }
}

TEST(SetDefensiveAlignment, NoDoublesWithALateOneRunLeadAndARunnerOnFirst) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    AlignmentGame game(seed);
    GameState& g = game.g();
    g.Inning = 9;
    g.Outs = 1;
    g.RunsBySide[kHome] = 3;
    g.RunsBySide[kVisitors] = 2;
    Runners(game.p(), true, false, false);
    SetDefensiveAlignment(game.p());
    EXPECT_EQ(g.OutfieldDefense, "NO-DOUBLES") << seed;
    // With a runner on third too the outfield plays normally.
    Runners(game.p(), true, false, true);
    SetDefensiveAlignment(game.p());
    EXPECT_EQ(g.OutfieldDefense, "NORMAL") << seed;
  }
}

// Guarding the lines with a runner on first, a one-run lead and nobody out: how many
// of twenty seeds guard in the given inning with the given tendency.
int GuardsIn(int inning, int tendency) {
  int guards = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    AlignmentGame game(seed);
    GameState& g = game.g();
    Tendency(game.p(), 13, tendency);
    g.Inning = inning;
    g.RunsBySide[kHome] = 1;
    Runners(game.p(), true, false, false);
    SetDefensiveAlignment(game.p());
    guards += g.InfieldDefense == "GUARD" ? 1 : 0;
  }
  return guards;
}

TEST(SetDefensiveAlignment, GuardTendencyOpensFromTheInningItNames) {
  struct Row {
    int inning, tendency;
    bool any;
  };
  const Row rows[] = {{8, 1, false}, {9, 1, true}, {3, 6, false}, {4, 6, true}, {1, 10, true}, {9, 0, false}};
  for (const Row& r : rows) {
    const int guards = GuardsIn(r.inning, r.tendency);
    if (r.any) EXPECT_GT(guards, 10) << "inning " << r.inning << " tendency " << r.tendency;
    else EXPECT_EQ(guards, 0) << "inning " << r.inning << " tendency " << r.tendency;
  }
}

// A tendency bears only on the situations it is about: with no runner on first the
// holding tendency (14) is not asked, and guarding the lines (13) is not asked with
// two outs, without a lead or with nobody on first. Set to either end of its range
// there, it moves neither the call nor the number of draws made.
TEST(SetDefensiveAlignment, TendenciesOutsideTheirSituationChangeNeitherCallNorDraws) {
  struct Row {
    const char* name;
    int tendency;
    bool first, second, third;
    int outs, homeRuns, visitorRuns;
  };
  const Row rows[] = {
      {"hold, bases empty", 14, false, false, false, 0, 1, 0},
      {"hold, runners on second and third", 14, false, true, true, 1, 0, 0},
      {"guard, two outs and a runner on first", 13, true, false, false, 2, 1, 0},
      {"guard, trailing with a runner on first", 13, true, false, false, 0, 0, 1},
      {"guard, runner on second only", 13, false, true, false, 0, 2, 0},
  };
  for (const Row& r : rows) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
      std::string calls[2];
      std::uint64_t draws[2] = {0, 0};
      for (int end = 0; end < 2; ++end) {
        AlignmentGame game(seed);
        GameState& g = game.g();
        Tendency(game.p(), r.tendency, end == 0 ? 0 : 9);
        g.Inning = 9;
        g.Outs = r.outs;
        g.RunsBySide[kHome] = r.homeRuns;
        g.RunsBySide[kVisitors] = r.visitorRuns;
        Runners(game.p(), r.first, r.second, r.third);
        const std::uint64_t before = game.p().rng.DrawCount();
        SetDefensiveAlignment(game.p());
        draws[end] = game.p().rng.DrawCount() - before;
        calls[end] = std::string(g.InfieldDefense.View()) + "/" + std::string(g.OutfieldDefense.View()) + "/" +
                     HoldText(g.HoldRunnerState);
      }
      EXPECT_EQ(calls[0], calls[1]) << r.name << " seed " << seed;
      EXPECT_EQ(draws[0], draws[1]) << r.name << " seed " << seed;
      EXPECT_GT(draws[0], 0u) << r.name << " seed " << seed;
    }
  }
}

// With the bases empty a fast, hitting batter who can bunt for a hit may see the
// corners; his bunting rating must reach 107 (100 plus the least first draw, 1, and
// 6). Below it the call is never made, and the stream moves on by the same draws
// whenever the corners are not brought in.
TEST(SetDefensiveAlignment, BuntForAHitAgainstTheEmptyBasesFromItsLeastRating) {
  int cornersBelow = 0, cornersAt = 0, compared = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    std::uint64_t draws[2] = {0, 0};
    bool corners[2] = {false, false};
    for (int rating : {106, 107}) {
      AlignmentGame game(seed);
      GameState& g = game.g();
      PlayerRecord& b = Batter(game.p());
      b.BuntHitRating = static_cast<std::uint8_t>(rating);
      b.BaseRunningRating = 10;
      b.CombinedBattingLine.AtBats = 100;
      b.CombinedBattingLine.BaseHits = 99;
      b.CombinedBattingLine.HomeRuns = 0;
      Runners(game.p(), false, false, false);
      const int k = rating == 106 ? 0 : 1;
      const std::uint64_t before = game.p().rng.DrawCount();
      SetDefensiveAlignment(game.p());
      draws[k] = game.p().rng.DrawCount() - before;
      corners[k] = g.InfieldDefense == "CORNERS" || g.InfieldDefense == "IN-3RD";
    }
    cornersBelow += corners[0] ? 1 : 0;
    cornersAt += corners[1] ? 1 : 0;
    if (!corners[1]) {
      ++compared;
      EXPECT_EQ(draws[0], draws[1]) << "seed " << seed;
    }
  }
  EXPECT_EQ(cornersBelow, 0);
  EXPECT_GT(cornersAt, 2);
  EXPECT_GT(compared, 10);
}

TEST(SetDefensiveAlignment, PitcherBattingWithTheBasesLoadedNeverFacesTheCorners) {
  int corners = 0, decided = 0;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    AlignmentGame game(seed);
    GameState& g = game.g();
    const int place = g.PitcherBattingSlot[kVisitors];
    g.CurrentBattingPlace[kVisitors] = place;
    Batter(game.p()).BuntSacRating = 110;
    Runners(game.p(), true, true, true);
    g.Inning = 5;
    SetDefensiveAlignment(game.p());
    corners += g.InfieldDefense == "CORNERS" || g.InfieldDefense == "IN-3RD" ? 1 : 0;
    // With a runner on first and second only, the same bunter sees the corners.
    Runners(game.p(), true, true, false);
    SetDefensiveAlignment(game.p());
    decided += g.InfieldDefense == "CORNERS" || g.InfieldDefense == "IN-3RD" ? 1 : 0;
  }
  EXPECT_EQ(corners, 0);
  EXPECT_GT(decided, 15);
}

TEST(SetDefensiveAlignment, InfieldInTendencyHoldsEarlyChoicesBackUntilItsInning) {
  // A runner on third and one out, the fielding side a run down in the 7th: the infield
  // often comes in; a tendency of 1 ("9th Or later") keeps it back until the ninth.
  int inEarly = 0, inWithTendency6 = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    for (int tendency : {1, 6}) {
      AlignmentGame game(seed);
      GameState& g = game.g();
      Tendency(game.p(), 12, tendency);
      g.Inning = 7;
      g.Outs = 1;
      g.RunsBySide[kVisitors] = 1;
      Runners(game.p(), false, false, true);
      SetDefensiveAlignment(game.p());
      if (g.InfieldDefense == "IN") ++(tendency == 1 ? inEarly : inWithTendency6);
    }
  }
  EXPECT_EQ(inEarly, 0);
  EXPECT_GT(inWithTendency6, 5);
}

TEST(SetDefensiveAlignment, ShownOnlyOutsideQuickPlay) {
  AlignmentGame game(3);
  SetDefensiveAlignment(game.p());
  EXPECT_EQ(game.shown, 1);
  game.g().QuickPlayMode = 1;
  SetDefensiveAlignment(game.p());
  EXPECT_EQ(game.shown, 1);
  game.g().QuickPlayMode = 0;
  game.g().SideManagerKind[kHome] = "H";
  SetDefensiveAlignment(game.p());
  EXPECT_EQ(game.shown, 1);
}

}  // namespace
}  // namespace bb
