#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/driver/driver_tools.h"
#include "engine/lines/play_lines.h"
#include "engine/session/ports/game_view_port.h"
#include "manager/computer_manager.h"
#include "manager/gm/roster_count.h"
#include "manager/in_game_decisions.h"
#include "manager/ingame/relief.h"
#include "program/rules_state.h"
#include "relief_test_tools.h"
#include "store/league/league_rules.h"
#include "records/manager_record.h"
#include "program/directory_state.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::kHome;
using test::kVisitors;

// Roster places of the fixture: 19..25 are the relievers.
constexpr int kFirstReliever = test::kFirstRelieverPlace;
constexpr int kLastReliever = 25;

// Refuses every change and counts the questions through a pointer the test owns, since the port
// itself moves into the program.
class DecliningPort : public ComputerManager {
 public:
  explicit DecliningPort(int* asked) : asked_(asked) {}
  bool AllowComputerChange(Program&, int, ComputerChange, const std::string&) override {
    ++*asked_;
    return false;
  }

 private:
  int* asked_;
};

// Collects the text of each notice for the test to inspect later and checks the title at once,
// inside the call.
class NoticeView : public GameView {
 public:
  explicit NoticeView(std::vector<std::string>* notices) : notices_(notices) {}
  void ShowComputerChange(const std::string& text, const std::string& title) override {
    notices_->push_back(text);
    EXPECT_EQ(title, "Pitching Change!");
  }

 private:
  std::vector<std::string>* notices_;
};

// Only `left` relievers of the home side may come in.
void LeaveRelievers(Program& p, int left) {
  for (int r = kFirstReliever; r <= kLastReliever; ++r) {
    // With left at 3, places 19, 20 and 21 stay available and 22 to 25 are out; with 0 the whole
    // bullpen is out.
    p.working->PlayerUnavailable[kHome][r] = r - kFirstReliever < left ? 0 : 1;
  }
}

// The starter is made bad enough to be pulled on several counts at once, so if he stays it is
// because of the one obstacle that the case adds.
TEST(ChooseReliefPitcher, NothingHappensMidCountBetweenHalvesOrWithoutABullpen) {
  struct Case {
    const char* name;
    void (*setup)(Program&);
  };
  const Case cases[] = {
      {"count 0-1", [](Program& p) { p.game->Strikes = 1; }},
      {"three outs", [](Program& p) { p.game->Outs = 3; }},
      {"no reliever available", [](Program& p) { LeaveRelievers(p, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    Program& p = t.p();
    test::SetUpReliefGame(p);
    int starter = test::HomePitcher(p);
    test::TodayLine(p, kHome, starter).EarnedRuns = 10;  // past every limit
    test::TodayLine(p, kHome, starter).BattersFaced = 30;
    p.game->GamePitchCount[kHome][starter] = 150;
    p.game->Inning = 6;
    // Runs after the starter has been worn out, and each case changes only its own obstacle.
    c.setup(p);
    ChooseReliefPitcher(p, kHome);
    EXPECT_EQ(test::HomePitcher(p), starter);
  }
}

TEST(ChooseReliefPitcher, EmptyMoundAlwaysGetsAPitcher) {
  test::TestProgram t;
  Program& p = t.p();
  test::SetUpReliefGame(p);
  p.game->PlayerAtPosition[kHome][1] = 0;
  // A single reliever is enough, as an empty mound has to be filled however thin the bullpen is.
  LeaveRelievers(p, 1);
  p.game->Inning = 2;  // the bullpen floor would stop an unforced change
  ChooseReliefPitcher(p, kHome);
  EXPECT_GT(test::HomePitcher(p), 0);
}

// An unforced removal (8 earned runs) against a forced one (the card's limit for a
// tied game) in the seventh inning with three relievers: only the forced one is made.
TEST(ChooseReliefPitcher, BullpenFloorStopsOnlyUnforcedRemovals) {
  for (bool forced : {false, true}) {
    SCOPED_TRACE(forced ? "forced" : "unforced");
    test::TestProgram t;
    Program& p = t.p();
    test::SetUpReliefGame(p);
    int starter = test::HomePitcher(p);
    PlayerRecord& r = test::HomePlayer(p, starter);
    // The third entry is the one for a tied game. A limit of 6 in the seventh inning is already
    // passed; 0 sets no limit, which leaves the unforced case to the earned runs.
    r.StarterDontPitchPast = {0, 0, static_cast<std::uint8_t>(forced ? 6 : 0), 0};
    r.PullStarterSetting = 0;
    // The forced case gets no earned runs, so the card's limit is its only reason for a change.
    test::TodayLine(p, kHome, starter).EarnedRuns = forced ? 0 : 8;
    p.game->Inning = 7;
    LeaveRelievers(p, 3);
    ChooseReliefPitcher(p, kHome);
    EXPECT_EQ(test::HomePitcher(p) != starter, forced);
  }
}

TEST(ChooseReliefPitcher, DeclinedConsentLeavesThePitcherAndSaysNothing) {
  test::TestProgram t;
  Program& p = t.p();
  int asked = 0;
  p.SetManagerPort(std::make_unique<DecliningPort>(&asked));
  test::SetUpReliefGame(p);
  GameState& g = *p.game;
  // A human opponent in a shown game is what brings the manager port into play; the fixture's own
  // settings are replaced here.
  g.SideManagerKind[kVisitors] = "H";
  g.QuickPlayMode = 0;
  int starter = test::HomePitcher(p);
  test::TodayLine(p, kHome, starter).EarnedRuns = 9;
  // Kept to show that a refused change prints nothing.
  const int lines = g.PlayLineCount;
  ChooseReliefPitcher(p, kHome);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(test::HomePitcher(p), starter);
  EXPECT_EQ(g.PlayLineCount, lines);
  // Once asked in a play, a second change in the same play is dropped unasked.
  ChooseReliefPitcher(p, kHome);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(test::HomePitcher(p), starter);
}

TEST(ChooseReliefPitcher, AnnouncesTheNewPitcherAndHisAppearance) {
  for (bool league : {true, false}) {
    SCOPED_TRACE(league ? "league game" : "exhibition");
    test::TestProgram t;
    Program& p = t.p();
    std::vector<std::string> notices;
    // Installed before the game is set up, and the program takes ownership; the vector stays with
    // the test.
    p.SetView(std::make_unique<NoticeView>(&notices));
    test::SetUpReliefGame(p);
    GameState& g = *p.game;
    g.QuickPlayMode = 0;
    g.SideManagerKind[kVisitors] = "H";  // told to the human opponent
    p.session.GameKind = league ? "L" : "E";
    for (int r = kFirstReliever; r <= kLastReliever; ++r) {
      // Kinds count from 1 and the array from 0, hence the minus one. Every reliever gets 12 games
      // because the test does not fix who is chosen, and the new appearance then makes 13.
      test::HomePlayer(p, r).PitchingTotals[kReplayKind - 1].GamesPitched = 12;
    }
    int starter = test::HomePitcher(p);
    test::TodayLine(p, kHome, starter).EarnedRuns = 9;
    const int lines = g.PlayLineCount;
    ChooseReliefPitcher(p, kHome);
    int reliever = test::HomePitcher(p);
    ASSERT_NE(reliever, starter);
    const PlayerRecord& r = test::HomePlayer(p, reliever);
    std::string first = TrimRight(r.FirstName) + " " + TrimRight(r.LastName) + " is now pitching for Lakeport";
    // A blank line and the announcement come in both kinds of game; a league game adds the
    // appearance line.
    ASSERT_EQ(g.PlayLineCount, lines + (league ? 3 : 2));
    // Play lines are numbered from 1, so the first new one sits at the old count plus one.
    EXPECT_EQ(g.PlayLines[lines + 1], "");
    EXPECT_EQ(g.PlayLines[lines + 2], first);
    if (league) {
      EXPECT_EQ(g.PlayLines[lines + 3], "making his 13th appearance of the season");
    }
    // The human opponent gets a single notice with the announcement alone, without the appearance
    // line.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], first);
    // The starter is the first pitcher used, so the reliever becomes entry 2.
    EXPECT_EQ(g.PitchersUsedCount[kHome], 2);
    EXPECT_EQ(g.PitchersUsedList[kHome][2], reliever);
    EXPECT_EQ(g.PlayLogTable[static_cast<std::size_t>(g.PlayLogCount)].LogText,
              ">" + Trim(r.LastName) + " pitching");
    EXPECT_EQ(g.PlayLogTable[static_cast<std::size_t>(g.PlayLogCount)].LogInning, 199);
  }
}

// The last reliever has every role choice on his card cleared, so nothing but the manager's chart
// speaks for him.
TEST(ChooseNewPitcher, ChartChoiceBeatsABetterScoredCandidate) {
  test::TestProgram t;
  Program& p = t.p();
  test::SetUpReliefGame(p);
  GameState& g = *p.game;
  const int weak = kLastReliever;
  PlayerRecord& w = test::HomePlayer(p, weak);
  w.CloserChoice = w.SetupChoice = {0, 0};
  w.LongReliefChoice = w.BlowoutReliefChoice = 0;
  ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(test::kFixtureHome)];
  // Clearing the whole grid first leaves the one cell set below as the chart's only entry; it
  // holds a roster place, not a score.
  m.ReliefChoiceGrid.fill(0);
  // Third inning, tied: "Tied", "1st - 4th Inning".
  m.ReliefChoiceGrid[ReliefChoiceIndex(ReliefInningGroup(3), ReliefScoreState(0), 1)] = static_cast<std::uint8_t>(weak);
  EXPECT_TRUE(ChooseNewPitcher(p, kHome));
  EXPECT_EQ(test::HomePitcher(p), weak);
  // The new pitcher must also take over the batting place that belongs to the pitcher.
  EXPECT_EQ(g.BattingOrder[kHome][g.PitcherBattingSlot[kHome]], weak);
}

// The pitching change hands its own ranking of the unchanged game to the choice of
// the new pitcher. Whether the ranking read a draw (an older team's closer bar) or
// not, the choice with it picks the same man and leaves the situation, the draw count
// and the generator exactly as a choice that ranks the bullpen anew.
TEST(ChooseNewPitcher, TheDecisionsRankingChoosesAsRankingAnew) {
  struct Case {
    const char* name;
    int teamYear;
    int inning;
    int homeRuns, visitorRuns;
    // Tells whether the ranking may be reused. It is false when drawing random numbers was part of
    // making it, as with the older team.
    bool keptValid;
  };
  const Case cases[] = {
      {"a modern team late and ahead", 2001, 8, 3, 2, true},
      {"a modern team early and behind", 2001, 4, 0, 2, true},
      {"a modern team in the ninth, tied", 2001, 9, 1, 1, true},
      {"an older team reads its closer-bar draws", 1950, 8, 3, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    Program& p = t.p();
    GameState& g = test::SetUpReliefGameAt(p, c.inning, c.homeRuns, c.visitorRuns);
    // The year has to be in place before the ranking is made, because it decides whether draws are
    // used.
    p.directory->TeamTable[static_cast<std::size_t>(SideTeamNumber(p, kHome))].TeamSeasonYear =
        static_cast<std::int16_t>(c.teamYear);
    p.rng.Seed(20240611);
    KeptRanking kept;
    RankRelieversByRole(p, kHome, &kept);
    ASSERT_EQ(kept.valid, c.keptValid);
    (void)p.rng.Uniform();  // the decision draws in between

    // A full copy of the generator, so that both choices start from the same state.
    const RandomSource before = p.rng;
    // The reference run, which gets no kept ranking. Its situation, draw count and next number are
    // saved before anything is put back.
    const int anew = PickNewPitcher(p, kHome);
    const ReliefSituation anewSituation = g.manager.Relief;
    const std::uint64_t anewDraws = p.rng.DrawCount();
    // Drawn after the count was saved; comparing this number as well shows that the generator's
    // state agrees, not just the number of draws.
    const double anewNext = p.rng.Uniform();
    ASSERT_GT(anew, 0);

    p.rng = before;
    // Wiped so that values left by the first run cannot pass for results of the second.
    g.manager.Relief = ReliefSituation{};
    EXPECT_EQ(PickNewPitcher(p, kHome, &kept), anew);
    const ReliefSituation& s = g.manager.Relief;
    EXPECT_EQ(static_cast<int>(s.RoleWanted), static_cast<int>(anewSituation.RoleWanted));
    EXPECT_EQ(s.BestCloser, anewSituation.BestCloser);
    EXPECT_EQ(s.BestSetupMan, anewSituation.BestSetupMan);
    EXPECT_EQ(s.FinishingCloser, anewSituation.FinishingCloser);
    EXPECT_EQ(s.PitchesLeft, anewSituation.PitchesLeft);
    EXPECT_EQ(s.HandSplit, anewSituation.HandSplit);
    // Checked before the next line draws once more and raises the count.
    EXPECT_EQ(p.rng.DrawCount(), anewDraws);
    EXPECT_EQ(p.rng.Uniform(), anewNext);
  }
}

// The choice counts the side's active starters only when a score asks (a rested arm
// of a later era): whatever the manager's notes held before, it picks the same man
// with the same draws, and a count that was read is the side's count now.
TEST(ChooseNewPitcher, ActiveStartersAreCountedWhenAScoreReadsThem) {
  struct Case {
    const char* name;
    int season;  // of every home player's statistics
    bool counted;
  };
  const Case cases[] = {
      {"a rested long man of a later era asks for the count", 2005, true},
      {"a staff of the forties leaves it unasked", 1945, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // -1 means that no round has run yet; the first one supplies the values the others must match.
    int chosen = -1;
    std::uint64_t draws = 0;
    double next = 0;
    // Leftover counts, one of them impossible, that must have no influence on the pick or on the
    // draws.
    for (int stale : {-7, 0, 3, 60}) {
      SCOPED_TRACE(stale);
      test::TestProgram t;
      Program& p = t.p();
      GameState& g = test::SetUpReliefGameAt(p, 6, 2, 1);
      for (int r = 1; r <= kRosterPlaces; ++r) test::HomePlayer(p, r).StatYear = static_cast<std::int16_t>(c.season);
      p.working->EstimatedPitchCount[kHome][kFirstReliever] = 95;
      // Planted just before the choice, so an unchanged value afterwards shows that the count was
      // not refreshed.
      g.manager.ActiveStarterCount = stale;
      // The same seed in each round leaves the planted count as the only difference.
      p.rng.Seed(77);
      const int pick = PickNewPitcher(p, kHome);
      ASSERT_GT(pick, 0);
      // If a score asked for the count, it must equal a new count of the side; otherwise the
      // planted value must still be there.
      if (c.counted) EXPECT_EQ(g.manager.ActiveStarterCount, CountActiveStarters(p, kHome));
      else EXPECT_EQ(g.manager.ActiveStarterCount, stale);
      // The first round records its pick, draw count and next number, then moves on, as there is
      // nothing to compare yet.
      if (chosen < 0) {
        chosen = pick;
        draws = p.rng.DrawCount();
        next = p.rng.Uniform();
        continue;
      }
      EXPECT_EQ(pick, chosen);
      EXPECT_EQ(p.rng.DrawCount(), draws);
      EXPECT_EQ(p.rng.Uniform(), next);
    }
  }
}

// False means no change was made: a man who has not yet pitched to a batter stays in.
TEST(ChooseNewPitcher, APitcherWhoFacedNobodyIsKept) {
  test::TestProgram t;
  Program& p = t.p();
  test::SetUpReliefGame(p);
  int starter = test::HomePitcher(p);
  test::TodayLine(p, kHome, starter).BattersFaced = 0;
  EXPECT_FALSE(ChooseNewPitcher(p, kHome));
  EXPECT_EQ(test::HomePitcher(p), starter);
}

TEST(ChooseNewPitcher, HumanSubsOnlyAgainstAHumanChangesNobodyButFillsAnEmptyMound) {
  test::TestProgram t;
  Program& p = t.p();
  test::SetUpReliefGame(p);
  GameState& g = *p.game;
  g.driver.options.HumanSubsOnly = 1;
  g.SideManagerKind[kVisitors] = "H";
  g.QuickPlayMode = 0;
  int starter = test::HomePitcher(p);
  EXPECT_FALSE(ChooseNewPitcher(p, kHome));
  EXPECT_EQ(test::HomePitcher(p), starter);
  // Nothing else changes between the two calls, so the empty mound alone turns the refusal into a
  // change.
  g.PlayerAtPosition[kHome][1] = 0;
  EXPECT_TRUE(ChooseNewPitcher(p, kHome));
  EXPECT_GT(test::HomePitcher(p), 0);
}

TEST(ChooseNewPitcher, EmptyMoundWithNoPitcherLeftTakesAPositionPlayer) {
  test::TestProgram t;
  Program& p = t.p();
  test::SetUpReliefGame(p);
  GameState& g = *p.game;
  // Runs from the first starter through the last reliever, so no pitcher on the staff remains
  // available.
  for (int r = test::kFirstStarterPlace; r <= kLastReliever; ++r) p.working->PlayerUnavailable[kHome][r] = 1;
  g.PlayerAtPosition[kHome][1] = 0;
  EXPECT_TRUE(ChooseNewPitcher(p, kHome));
  int pitcher = test::HomePitcher(p);
  ASSERT_GT(pitcher, 0);
  // No games pitched in the real statistics is how the test recognises a position player.
  EXPECT_EQ(test::HomePlayer(p, pitcher).PitchingTotals[kRealKind - 1].GamesPitched, 0);
}

// A classic double switch: the pitcher's place is due up, a weak left fielder bats
// in the window before the current place; the new pitcher takes his place and the
// lineup builder fills left field from the bench.
TEST(BringInReliever, ClassicDoubleSwitch) {
  // Setup puts the weak hitter fifth, outside the places soon due, while the pitcher's ninth place
  // is among them. Swapping the two roles in the order delays the pitcher's next turn at bat.
  test::TestProgram t;
  Program& p = t.p();
  test::SetUpReliefGame(p);
  GameState& g = *p.game;
  g.Inning = 6;
  const int pitcherPlace = g.PitcherBattingSlot[kHome];
  // The batting window set further down is chosen around place 9, so the rest of the test depends
  // on it.
  ASSERT_EQ(pitcherPlace, 9);
  // Left fielder to bat fifth.
  int lfPlace = 0;
  for (int place = 1; place <= 9; ++place)
    if (g.BattingOrderPosition[kHome][place] == 7) lfPlace = place;
  ASSERT_GT(lfPlace, 0);
  // The player and his position are swapped together, because the two tables are read as pairs by
  // batting place.
  std::swap(g.BattingOrder[kHome][5], g.BattingOrder[kHome][lfPlace]);
  std::swap(g.BattingOrderPosition[kHome][5], g.BattingOrderPosition[kHome][lfPlace]);
  const int leftFielder = g.BattingOrder[kHome][5];
  PlayerRecord& lf = test::HomePlayer(p, leftFielder);
  for (int split = 1; split <= 2; ++split) {
    StatLine& line = BlockLine(lf.SplitBattingLines, split, kRealKind);
    // An eighth of the at-bats gives a .125 hitter, 25 hits in 200 for example; with no extra-base
    // hits or walks he is plainly the man to lose.
    line.BaseHits = static_cast<std::int16_t>(line.AtBats / 8);
    line.Doubles = line.Triples = line.HomeRuns = 0;
    line.BasesOnBalls = 0;
  }
  lf.CombinedBattingLine.HomeRuns = 0;
  lf.CombinedBattingLine.AtBats = 200;
  g.CurrentBattingPlace[kHome] = 7;  // places 7, 8, 9 and 1 are due: the pitcher's among them
  // Everybody in the lineup has entered the game.
  for (int place = 1; place <= 9; ++place) {
    g.BattingSlotPlayerCount[kHome][place] = 1;
    // Each starter is entered as the first man of his place: place 5 gives 5 * 20 + 1 = 101.
    g.LineupSpotCode[kHome][g.BattingOrder[kHome][place]] = place * 20 + 1;
  }
  ASSERT_TRUE(BringInReliever(p, kHome, kFirstReliever));
  // The pitcher's place moves from 9 to the left fielder's old place.
  EXPECT_EQ(g.PitcherBattingSlot[kHome], 5);
  EXPECT_EQ(g.BattingOrder[kHome][5], kFirstReliever);
  EXPECT_EQ(g.BattingOrderPosition[kHome][5], 1);
  // The old left fielder must be gone and the position filled again; which bench player gets it is
  // left open.
  EXPECT_NE(g.PlayerAtPosition[kHome][7], leftFielder);
  EXPECT_GT(g.PlayerAtPosition[kHome][7], 0);
}

TEST(BullpenWarmups, EntryPenaltyByWarmState) {
  struct Case {
    int warm;
    int quickPlay;
    int rule;
    int penalty;
  };
  // With the rule on in a shown game the penalty is 2 less the warm state: 2 cold, 1 partly warm,
  // 0 ready. Quick play or the rule switched off makes it 0 even for a cold man.
  const Case cases[] = {{0, 0, 1, 2}, {1, 0, 1, 1}, {2, 0, 1, 0}, {0, 1, 1, 0}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "warm " << c.warm << " quick " << c.quickPlay << " rule " << c.rule);
    test::TestProgram t;
    Program& p = t.p();
    test::SetUpReliefGame(p);
    GameState& g = *p.game;
    p.rules->LeagueRules.BullpenWarmUpRule = static_cast<std::uint8_t>(c.rule);
    g.QuickPlayMode = c.quickPlay;
    g.BullpenWarmState[kHome][kFirstReliever] = static_cast<std::uint8_t>(c.warm);
    ASSERT_TRUE(BringInReliever(p, kHome, kFirstReliever));
    EXPECT_EQ(g.ColdRelieverPenalty[kHome], c.penalty);
  }
}

// Counts every state but 0, so a man still getting warm and one who is ready both count.
int Warming(const GameState& g) {
  int n = 0;
  for (int r = 1; r <= kRosterPlaces; ++r) n += g.BullpenWarmState[kHome][r] != 0 ? 1 : 0;
  return n;
}

// Follows one game through its stages: no need, a change coming near, two men already up, and the
// need gone again. Each stage starts from the bullpen the previous one left, so their order
// matters.
TEST(BullpenWarmups, WarmsTheNextManWhenNeededNeverThreeAndSitsThem) {
  test::TestProgram t;
  Program& p = t.p();
  test::SetUpReliefGame(p);
  GameState& g = *p.game;
  p.rules->LeagueRules.BullpenWarmUpRule = 1;
  g.QuickPlayMode = 0;
  int starter = test::HomePitcher(p);
  WarmComputerBullpen(p, kHome);
  EXPECT_EQ(Warming(g), 0);  // 40 of 95 pitches: no change near
  // Ten pitches short of the starter's estimate, 85 of 95, is near enough for one man to get up.
  g.GamePitchCount[kHome][starter] = static_cast<std::int16_t>(p.working->EstimatedPitchCount[kHome][starter] - 10);
  WarmComputerBullpen(p, kHome);
  EXPECT_EQ(Warming(g), 1);
  // Two others already warming: nobody more.
  g.BullpenWarmState[kHome][kLastReliever] = 1;
  g.BullpenWarmState[kHome][kLastReliever - 1] = 2;
  // Sits down whoever was warmed above, so that just the two planted men count.
  for (int r = kFirstReliever; r <= kLastReliever - 2; ++r) g.BullpenWarmState[kHome][r] = 0;
  // Repeated because an extra man might only get up on a later call.
  for (int k = 0; k < 3; ++k) {
    WarmComputerBullpen(p, kHome);
    EXPECT_LE(Warming(g), 2);
  }
  // Back to 30 pitches the starter is far from his limit, so both men must sit down, even the one
  // who is ready.
  g.GamePitchCount[kHome][starter] = 30;
  WarmComputerBullpen(p, kHome);
  EXPECT_EQ(Warming(g), 0);
}

TEST(BullpenWarmups, NoneInQuickPlay) {
  test::TestProgram t;
  Program& p = t.p();
  test::SetUpReliefGame(p);
  GameState& g = *p.game;
  p.rules->LeagueRules.BullpenWarmUpRule = 1;
  g.QuickPlayMode = 1;
  int starter = test::HomePitcher(p);
  // Well past the estimate, so a shown game would have someone warming; quick play alone keeps the
  // bullpen still.
  g.GamePitchCount[kHome][starter] = 120;
  WarmComputerBullpen(p, kHome);
  EXPECT_EQ(Warming(g), 0);
}

}  // namespace
}  // namespace bb
