#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/session/scoring/play_log.h"
#include "platform/bytes/bytes.h"
#include "manager/computer_lineups.h"
#include "manager/computer_manager.h"
#include "manager/lineups/lineup_tools.h"
#include "relief_test_tools.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::kHome;
using test::kVisitors;

constexpr int kShortstop = 6;
constexpr int kGlove = test::kFirstBenchPlace;  // the bench glove made strong in each case

class CountingPort : public ComputerManager {
 public:
  CountingPort(int* asked, bool answer) : asked_(asked), answer_(answer) {}
  bool AllowComputerChange(Program&, int, ComputerChange, const std::string&) override {
    ++*asked_;
    return answer_;
  }

 private:
  int* asked_;
  bool answer_;
};

PlayerRecord& Home(Program& p, int r) { return test::Player(p, kHome, r); }
int& Range(Program& p, int r, int pos) { return p.working->PositionRange[kHome][r][static_cast<std::size_t>(pos)]; }

// The home side leads 3-1 at the start of the eighth; its shortstop (rating 3) has
// batted today; a bench shortstop rated 9 and marked for late defence is free.
int SetUpLateGame(Program& p) {
  test::SetUpReliefGame(p);
  GameState& g = *p.game;
  g.Inning = 8;
  g.RunsBySide = {0, 1, 3};
  g.ZoomMode = 0;
  const int ss = g.PlayerAtPosition[kHome][kShortstop];
  Range(p, ss, kShortstop) = 3;
  Home(p, ss).FieldingRange[kShortstop - 1] = 3;
  BlockLine(Home(p, ss).SplitBattingLines, 2, kGameKind).AtBats = 3;
  test::SetRealGamesAt(p, kHome, ss, kShortstop, 60);
  for (int r = test::kFirstBenchPlace; r < test::kFirstStarterPlace; ++r) {
    for (int pos = 2; pos <= 9; ++pos) Range(p, r, pos) = 0;
  }
  PlayerRecord& glove = Home(p, kGlove);
  Range(p, kGlove, kShortstop) = 9;
  glove.FieldingRange[kShortstop - 1] = 9;
  glove.UseAsLateInningDefense = 1;
  test::SetRealGamesAt(p, kHome, kGlove, kShortstop, 50);
  auto& real = glove.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, kShortstop))];
  real.Putouts = 80;
  real.Assists = 150;
  real.FieldingErrors = 5;
  return ss;
}

struct SubCase {
  const char* name;
  std::function<void(Program&)> setup;
  bool replaced;
};

const SubCase kCases[] = {
    {"start of the half-inning, weak shortstop", [](Program&) {}, true},
    {"one out", [](Program& p) { p.game->Outs = 1; }, false},
    {"a runner on base", [](Program& p) { p.game->Runners.slot[1].RunnerOnBase = 1; }, false},
    {"a run already in", [](Program& p) { p.game->InningRuns[kVisitors][InningRow(8)] = 1; }, false},
    {"a ball on the batter", [](Program& p) { p.game->Balls = 1; }, false},
    {"the shortstop has not appeared today",
     [](Program& p) {
       const int ss = p.game->PlayerAtPosition[kHome][kShortstop];
       BlockLine(Home(p, ss).SplitBattingLines, 2, kGameKind).AtBats = 0;
     },
     false},
    {"the shortstop is never pulled",
     [](Program& p) { Home(p, p.game->PlayerAtPosition[kHome][kShortstop]).DontPullForLateInningDefense = 1; }, false},
    {"the glove fields .850",
     [](Program& p) {
       Home(p, kGlove).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, kShortstop))].FieldingErrors = 40;
     },
     false},
    {"the glove is never used late", [](Program& p) { Home(p, kGlove).DontUseAsLateInningDefense = 1; }, false},
};

TEST(MakeDefensiveReplacement, Cases) {
  for (const SubCase& c : kCases) {
    test::TestProgram t(21);
    Program& p = t.p();
    const int ss = SetUpLateGame(p);
    c.setup(p);
    MakeDefensiveReplacement(p, kHome);
    const GameState& g = *p.game;
    EXPECT_EQ(g.PlayerAtPosition[kHome][kShortstop], c.replaced ? kGlove : ss) << c.name;
    for (int place = 1; place <= 9; ++place) {
      if (g.BattingOrderPosition[kHome][place] == kShortstop) {
        EXPECT_EQ(g.BattingOrder[kHome][place], c.replaced ? kGlove : ss) << c.name;
      }
    }
  }
}

// Two weak fielders at the start of the eighth: the glove who could play both
// takes the first position gone through (second base), and the second position
// goes to the other glove, never to the man who has just entered.
TEST(MakeDefensiveReplacement, AGloveWhoEntersIsNotSentToASecondPosition) {
  constexpr int kSecondBase = 4;
  constexpr int kOtherGlove = kGlove + 1;
  test::TestProgram t(21);
  Program& p = t.p();
  const int ss = SetUpLateGame(p);
  GameState& g = *p.game;
  const int second = g.PlayerAtPosition[kHome][kSecondBase];
  Range(p, second, kSecondBase) = 3;
  Home(p, second).FieldingRange[kSecondBase - 1] = 3;
  BlockLine(Home(p, second).SplitBattingLines, 2, kGameKind).AtBats = 3;
  test::SetRealGamesAt(p, kHome, second, kSecondBase, 60);
  auto makeGlove = [&](int r, int pos) {
    PlayerRecord& glove = Home(p, r);
    Range(p, r, pos) = 9;
    glove.FieldingRange[pos - 1] = 9;
    glove.UseAsLateInningDefense = 1;
    test::SetRealGamesAt(p, kHome, r, pos, 50);
    auto& real = glove.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))];
    real.Putouts = 80;
    real.Assists = 150;
    real.FieldingErrors = 5;
  };
  makeGlove(kGlove, kSecondBase);  // the shortstop glove plays second as well
  makeGlove(kOtherGlove, kShortstop);
  MakeDefensiveReplacement(p, kHome);
  EXPECT_EQ(g.PlayerAtPosition[kHome][kSecondBase], kGlove);
  EXPECT_EQ(g.PlayerAtPosition[kHome][kShortstop], kOtherGlove);
  int placed = 0;
  for (int place = 1; place <= 9; ++place) {
    const int who = g.BattingOrder[kHome][place];
    EXPECT_NE(who, ss);
    EXPECT_NE(who, second);
    placed += who == kGlove || who == kOtherGlove ? 1 : 0;
  }
  EXPECT_EQ(placed, 2);
}

TEST(MakeDefensiveReplacement, AHumanOpponentWhoDeclinesStopsEveryChange) {
  for (bool answer : {false, true}) {
    test::TestProgram t(23);
    Program& p = t.p();
    const int ss = SetUpLateGame(p);
    int asked = 0;
    p.SetManagerPort(std::make_unique<CountingPort>(&asked, answer));
    p.game->SideManagerKind[kVisitors] = "H";
    MakeDefensiveReplacement(p, kHome);
    EXPECT_GE(asked, 1);
    EXPECT_EQ(p.game->PlayerAtPosition[kHome][kShortstop], answer ? kGlove : ss);
  }
}

// The home side with two places marked as designated hitter and a fielder at
// first base who is in no batting place.
struct DhSetUp {
  int dh = 0, fielder = 0, place = 0;
};

void SetUpHomeInTheField(Program& p) {
  test::SetUpGame(p, "Y");
  SetBothComputerLineups(p);
  GameState& g = *p.game;
  g.FieldingSide = kHome;
  g.BattingSide = kVisitors;
  g.Inning = 6;
}

DhSetUp MarkTwoDesignatedHitters(Program& p) {
  GameState& g = *p.game;
  DhSetUp s;
  // The first baseman's place now reads as a second designated hitter, and a bench
  // man stands at first base without a place.
  g.BattingOrderPosition[kHome][lineup::PlaceHeld(g, kHome, g.PlayerAtPosition[kHome][3], 9)] = 10;
  s.fielder = test::kFirstBenchPlace + 1;
  g.PlayerAtPosition[kHome][3] = s.fielder;
  // The designated hitter who may move: the one in the later of the two places.
  for (int place = 1; place <= 9; ++place) {
    if (g.BattingOrderPosition[kHome][place] == 10) s.place = place;
  }
  s.dh = g.BattingOrder[kHome][s.place];
  g.SubstitutionMark[kHome][s.dh] = "DH";
  g.GamePitchCount[kHome][s.dh] = 0;
  return s;
}

DhSetUp SetUpTwoDesignatedHitters(Program& p) {
  SetUpHomeInTheField(p);
  return MarkTwoDesignatedHitters(p);
}

TEST(AnnounceDefensiveMoves, ADesignatedHitterWithTheBetterGloveTakesThePosition) {
  test::TestProgram t(25);
  Program& p = t.p();
  DhSetUp s = SetUpTwoDesignatedHitters(p);
  Home(p, s.dh).FieldingRange[2] = 8;
  Home(p, s.fielder).FieldingRange[2] = 2;
  const int notesBefore = p.game->LineupChangeCount[kHome];
  AnnounceDefensiveMoves(p);
  AnnounceDefensiveMoves(p);
  GameState& g = *p.game;
  EXPECT_EQ(g.PlayerAtPosition[kHome][3], s.dh);
  EXPECT_EQ(g.BattingOrderPosition[kHome][s.place], 3);
  EXPECT_EQ(g.SubstitutionMark[kHome][s.dh], "DH-1B");
  EXPECT_EQ(g.LineupChangeCount[kHome], notesBefore + 1);
  EXPECT_EQ(PlayLogAt(g, g.PlayLogCount).LogText, ">" + Trim(Home(p, s.dh).ShortName) + " playing 1B");
}

// A settled lineup is remembered so that the checks before the next pitches pass
// over it quickly; a change made afterwards is still acted on, whichever side was
// checked in between.
TEST(AnnounceDefensiveMoves, AChangeAfterASettledLineupIsStillActedOn) {
  test::TestProgram t(25);
  Program& p = t.p();
  SetUpHomeInTheField(p);
  GameState& g = *p.game;
  const auto order = g.BattingOrder[kHome];
  const auto positions = g.BattingOrderPosition[kHome];
  const auto fielders = g.PlayerAtPosition[kHome];
  for (int side : {kHome, kVisitors, kHome, kHome}) {
    g.FieldingSide = side;
    AnnounceDefensiveMoves(p);
  }
  EXPECT_EQ(g.BattingOrder[kHome], order);
  EXPECT_EQ(g.BattingOrderPosition[kHome], positions);
  EXPECT_EQ(g.PlayerAtPosition[kHome], fielders);
  DhSetUp s = MarkTwoDesignatedHitters(p);
  Home(p, s.dh).FieldingRange[2] = 8;
  Home(p, s.fielder).FieldingRange[2] = 2;
  AnnounceDefensiveMoves(p);
  EXPECT_EQ(g.PlayerAtPosition[kHome][3], s.dh);
  EXPECT_EQ(g.BattingOrderPosition[kHome][s.place], 3);
  EXPECT_EQ(g.SubstitutionMark[kHome][s.dh], "DH-1B");
  // A fielder put back where the settled lineup had him is placed again too.
  g.BattingOrder[kHome] = order;
  g.BattingOrderPosition[kHome] = positions;
  g.PlayerAtPosition[kHome] = fielders;
  AnnounceDefensiveMoves(p);
  g.PlayerAtPosition[kHome][3] = 0;
  AnnounceDefensiveMoves(p);
  EXPECT_EQ(g.PlayerAtPosition[kHome][3], fielders[3]);
  // So is a fielder missing at any one position, after the lineup settled again,
  // wherever in the list his place lies.
  for (int pos = 2; pos <= 9; ++pos) {
    SCOPED_TRACE(pos);
    AnnounceDefensiveMoves(p);
    g.PlayerAtPosition[kHome][pos] = 0;
    AnnounceDefensiveMoves(p);
    EXPECT_EQ(g.PlayerAtPosition[kHome][pos], fielders[pos]);
  }
}

TEST(AnnounceDefensiveMoves, TheFielderWithTheBetterGloveTakesTheDesignatedHittersPlace) {
  test::TestProgram t(27);
  Program& p = t.p();
  DhSetUp s = SetUpTwoDesignatedHitters(p);
  Home(p, s.dh).FieldingRange[2] = 2;
  Home(p, s.fielder).FieldingRange[2] = 8;
  AnnounceDefensiveMoves(p);
  const GameState& g = *p.game;
  EXPECT_EQ(g.BattingOrder[kHome][s.place], s.fielder);
  EXPECT_EQ(g.BattingOrderPosition[kHome][s.place], 3);
  EXPECT_EQ(g.LineupSpotCode[kHome][s.dh], 0);
  EXPECT_EQ(g.SubstitutionMark[kHome][s.fielder], "1B");
  EXPECT_EQ(g.LineupSpotCode[kHome][s.fielder] / 20, s.place);
}

TEST(AnnounceDefensiveMoves, OneDesignatedHitterOrNoEmptyPlaceChangesNothing) {
  test::TestProgram t(29);
  Program& p = t.p();
  test::SetUpGame(p, "Y");
  SetBothComputerLineups(p);
  GameState& g = *p.game;
  g.FieldingSide = kHome;
  // A bench man put at first base with every place filled: the order stays.
  g.PlayerAtPosition[kHome][3] = test::kFirstBenchPlace + 1;
  const auto order = g.BattingOrder[kHome];
  const auto positions = g.BattingOrderPosition[kHome];
  const int notesBefore = g.LineupChangeCount[kHome];
  AnnounceDefensiveMoves(p);
  EXPECT_EQ(g.BattingOrder[kHome], order);
  EXPECT_EQ(g.BattingOrderPosition[kHome], positions);
  EXPECT_EQ(g.LineupChangeCount[kHome], notesBefore);
}

// The catcher to the right fielder (roster places 1..8) bat 2nd to 9th at their own
// positions; the first place holds `first`, listed at the mound.
void OrderByPosition(Program& p, int first) {
  test::SetUpGame(p);
  GameState& g = *p.game;
  g.FieldingSide = kHome;
  g.BattingSide = kVisitors;
  g.PlayerAtPosition[kHome][1] = test::kFirstStarterPlace;
  for (int pos = 2; pos <= 9; ++pos) {
    g.PlayerAtPosition[kHome][pos] = pos - 1;
    g.BattingOrder[kHome][pos] = pos - 1;
    g.BattingOrderPosition[kHome][pos] = pos;
  }
  g.BattingOrder[kHome][1] = first;
  g.BattingOrderPosition[kHome][1] = 1;
}

// A fielder's first batting place decides: listed again in an earlier place, under
// another position, he is moved to his position there; listed once, nothing moves.
TEST(AnnounceDefensiveMoves, AFielderListedTwiceIsPlacedAtHisFirstPlace) {
  struct Case {
    int first;         // who bats first
    int firstPosition;  // the first place's position afterwards
  };
  for (const Case c : {Case{test::kFirstStarterPlace, 1}, Case{8, 9}, Case{1, 2}}) {
    SCOPED_TRACE(c.first);
    test::TestProgram t;
    Program& p = t.p();
    OrderByPosition(p, c.first);
    const GameState& g = *p.game;
    const auto order = g.BattingOrder[kHome];
    AnnounceDefensiveMoves(p);
    EXPECT_EQ(g.BattingOrder[kHome], order);
    EXPECT_EQ(g.BattingOrderPosition[kHome][1], c.firstPosition);
    for (int pos = 2; pos <= 9; ++pos) {
      EXPECT_EQ(g.PlayerAtPosition[kHome][pos], pos - 1);
      EXPECT_EQ(g.BattingOrderPosition[kHome][pos], pos);
    }
  }
}

}  // namespace
}  // namespace bb
