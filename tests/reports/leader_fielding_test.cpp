// The fielding boards of a position from the records in memory: the chances-per-game
// test at its edge, fielders with no good chances, the board sizes the two lists
// give, the headings and the boards real statistics cannot fill, the stolen-base
// board, a combined entry measured against team 1, most-first errors, and runs
// saved rounded half up on both sides, the pitcher included.
#include "reports/leaders/leader_fielding.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "leader_league_fixture.h"

namespace bb {
namespace {

constexpr int kRealSet = 1, kReplaySet = 2;

class LeaderFieldingTest : public test::LeaderLeagueTest {
 protected:
  void SetUp() override {
    LeaderLeagueTest::SetUp();
    for (int team = 1; team <= 3; ++team) {
      TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
      t.TeamInUse = 1;
      t.TeamAbbreviation = "T" + std::to_string(team) + " ";
    }
    p.directory->TeamTable[2].ReplayWins = 20;
    p.directory->TeamTable[2].ReplayLosses = 20;  // 40 games; team 1 plays 20
  }

  // A fielder at `position` in statistics set `set`, with his chances split as given.
  int Add(const std::string& last, int team, int set, int position, int games, int putouts, int assists, int errors) {
    PlayerRecord& r = AddPlayer(last, team);
    FieldingLine& f = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(set, position))];
    f.GamesAtPosition = static_cast<std::uint8_t>(games);
    f.Putouts = static_cast<std::int16_t>(putouts);
    f.Assists = static_cast<std::int16_t>(assists);
    f.FieldingErrors = static_cast<std::uint8_t>(errors);
    return static_cast<int>(p.working->LeaguePlayerTable.size()) - 1;
  }
  FieldingLine& Line(int n, int set, int position) {
    return Player(n).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(set, position))];
  }

  FieldingBoardSet Boards(int set, int position, int fieldList = 0, int subList = 0) {
    LeaderBoardOptions o;
    o.statSet = set;
    o.teams = LeaderBoardTeamFlags(0);
    o.subList = subList;
    return ComputeFieldingBoards(p, o, fieldList, position, LeagueFieldingValuePerOut(p));
  }
  static std::vector<int> Records(const LeaderBoard& b) {
    std::vector<int> out;
    for (const BoardPlace& at : b.board.Places())
      if (at.record != 0) out.push_back(at.record);
    return out;
  }
  static const LeaderBoard& Sub(const FieldingBoardSet& s, const std::string& title) {
    for (std::size_t k = 0; k < kFieldSubBoardTitles.size(); ++k)
      if (title == kFieldSubBoardTitles[k]) return s.subs[k];
    ADD_FAILURE() << "no board " << title;
    return s.subs[0];
  }
};

TEST_F(LeaderFieldingTest, ChancesPerTeamGameMustPassThePositionsMinimum) {
  // Team 1 played 20 replay games: the catcher needs more than 70 chances, the
  // shortstop more than 40, the left fielder more than 15.
  struct Case {
    int position, chances;
    bool listed;
  } cases[] = {{2, 70, false}, {2, 71, true}, {6, 40, false}, {6, 41, true}, {7, 15, false}, {7, 16, true}, {1, 5, false}, {1, 6, true}};
  for (const Case& c : cases) {
    SetUp();
    const int n = Add("Field", 1, kReplaySet, c.position, 20, c.chances - 1, 0, 1);
    SCOPED_TRACE("position " + std::to_string(c.position) + " chances " + std::to_string(c.chances));
    const FieldingBoardSet s = Boards(kReplaySet, c.position);
    EXPECT_EQ(Records(s.main), c.listed ? std::vector<int>{n} : std::vector<int>{});
    // The counting boards list him whatever his chances.
    EXPECT_EQ(Records(Sub(s, "Games")), std::vector<int>{n});
  }
}

TEST_F(LeaderFieldingTest, NoGoodChancesNeverListedAndErrorsRankTheMostFirst) {
  const int hands = Add("Hands", 1, kReplaySet, 6, 20, 40, 50, 2);
  const int stone = Add("Stone", 1, kReplaySet, 6, 20, 0, 0, 60);   // qualifies, .000
  const int clean = Add("Clean", 1, kReplaySet, 6, 20, 30, 30, 0);  // no errors
  const int worse = Add("Worse", 1, kReplaySet, 6, 20, 40, 40, 9);
  Extra(worse).PoorPlays[5] = 4;
  Extra(hands).PoorPlays[5] = 1;
  const FieldingBoardSet s = Boards(kReplaySet, 6);
  EXPECT_EQ(Records(s.main), (std::vector<int>{clean, hands, worse}));
  EXPECT_EQ(Records(Sub(s, "Errors")), (std::vector<int>{stone, worse, hands}));
  EXPECT_EQ(Records(Sub(s, "Poor Plays")), (std::vector<int>{worse, hands}));
  // The counting boards are the shortstop's own: nobody played second base.
  EXPECT_TRUE(Records(Boards(kReplaySet, 4).main).empty());
  EXPECT_EQ(Boards(kReplaySet, 4).subs[0].lines.back(), "   None");
  // Without the extra records loaded the boards still stand; only poor plays go.
  p.working->LeaguePlayerExtraTable.resize(1);
  const FieldingBoardSet bare = Boards(kReplaySet, 6);
  EXPECT_EQ(Records(bare.main), (std::vector<int>{clean, hands, worse}));
  EXPECT_EQ(Records(Sub(bare, "Poor Plays")), std::vector<int>{});
}

TEST_F(LeaderFieldingTest, BoardSizesOnScreenFollowTheLists) {
  struct Case {
    int fieldList, subList, mainPlaces, subPlaces;
  } cases[] = {{0, 0, 50, 20}, {1, 1, 50, 20}, {10, 4, 50, 20}, {15, 5, 75, 25}, {20, 10, 100, 50}};
  for (const Case& c : cases) {
    const FieldingBoardSet s = Boards(kReplaySet, 2, c.fieldList, c.subList);
    EXPECT_EQ(s.main.board.Size(), c.mainPlaces) << c.fieldList;
    for (const LeaderBoard& sub : s.subs) EXPECT_EQ(sub.board.Size(), c.subPlaces) << c.subList;
  }
  // Fewer qualified than places: only the filled places get lines.
  for (int n = 0; n < 60; ++n) Add("F" + std::to_string(n), 1, kReplaySet, 3, 20, 100 + n, 0, 1);
  const FieldingBoardSet s = Boards(kReplaySet, 3, 15);
  EXPECT_EQ(s.main.lines.size(), 61u);
  EXPECT_EQ(Boards(kReplaySet, 3, 0).main.lines.size(), 51u);
  EXPECT_EQ(Sub(s, "Putouts").lines.size(), 21u);
}

TEST_F(LeaderFieldingTest, HeadingsAndTheBoardsRealStatisticsCannotFill) {
  const int c = Add("Catch", 1, kRealSet, 2, 100, 600, 50, 5);
  Player(c).PassedBalls[0] = 7;
  Player(c).CatcherCaughtStealing[0] = 30;
  const FieldingBoardSet real = Boards(kRealSet, 2);
  EXPECT_EQ(real.main.lines[0], "   Fielding: C                  G   Po  Ast   E  Dp  Tp  PB    Pct");
  ASSERT_EQ(real.main.lines.size(), 2u);
  // The real catcher's passed balls take five places under a heading of four, so his
  // line runs two past it.
  EXPECT_EQ(real.main.lines[1], "  1 Catch,Al              T1  100  600   50   5   0   0     7   .992");
  EXPECT_EQ(real.main.lines[1].size(), real.main.lines[0].size() + 2);
  EXPECT_EQ(Boards(kRealSet, 6).main.lines[0].size(), 63u);
  for (const char* title : {"Poor Plays", "Runs Saved", "Stolen Base%", "HR's Robbed", "Great Plays"})
    EXPECT_EQ(Sub(real, title).lines, (std::vector<std::string>{std::string("   ") + title, "   Not Available"})) << title;
  EXPECT_EQ(Sub(real, "Passed Balls").lines[1], " 1 A.Catch      T1       7");

  struct Heading {
    int set, position;
    const char* text;
  } headings[] = {
      {kRealSet, 6, "   Fielding: SS                 G   Po  Ast   E  Dp  Tp     Pct"},
      {kReplaySet, 1, "   Fielding: P                  G   Po  Ast   E  Dp  Tp  Great Poor   RS  Pick    Pct"},
      {kReplaySet, 2, "   Fielding: C                  G   Po  Ast   E  Dp  Tp  Great Poor   RS   PB    Pct"},
      {kReplaySet, 8, "   Fielding: CF                 G   Po  Ast   E  Dp  Tp  Great Poor   RS  Rob    Pct"},
      {kReplaySet, 4, "   Fielding: 2B                 G   Po  Ast   E  Dp  Tp  Great Poor   RS    Pct"},
  };
  for (const Heading& h : headings) EXPECT_EQ(Boards(h.set, h.position).main.lines[0], h.text);
}

TEST_F(LeaderFieldingTest, ReplayLinesStandUnderTheirHeadings) {
  const int cf = Add("Speed", 1, kReplaySet, 8, 20, 50, 4, 1);
  Line(cf, kReplaySet, 8).GreatPlays = 3;
  Extra(cf).PoorPlays[7] = 2;
  Extra(cf).HomeRunsRobbed[1] = 2;
  const FieldingBoardSet s = Boards(kReplaySet, 8);
  ASSERT_EQ(s.main.lines.size(), 2u);
  EXPECT_EQ(s.main.lines[1].size(), s.main.lines[0].size());
  const std::string& line = s.main.lines[1];
  const std::string& head = s.main.lines[0];
  // Each figure ends where its heading ends.
  for (const char* column : {"Great", "Poor", "Rob", "Pct"}) {
    const std::size_t end = head.find(column) + std::string(column).size();
    EXPECT_NE(line[end - 1], ' ') << column << ": " << line;
  }
  EXPECT_EQ(line.substr(line.size() - 7), "   .982");
  EXPECT_EQ(Sub(s, "HR's Robbed").lines[1], " 1 A.Speed      T1       2");
  // The robbed home runs belong to the outfield, the passed balls to the catcher.
  EXPECT_EQ(Sub(Boards(kReplaySet, 6), "HR's Robbed").lines.back(), "   None");
  Player(cf).PassedBalls[1] = 3;
  EXPECT_EQ(Sub(Boards(kReplaySet, 8), "Passed Balls").lines.back(), "   None");
}

TEST_F(LeaderFieldingTest, StolenBaseBoardAtItsEdges) {
  struct Catcher {
    const char* name;
    int allowed, caught;
  } catchers[] = {{"Wall", 0, 5}, {"Half", 10, 10}, {"Open", 9, 1}, {"Idle", 0, 0}};
  for (const Catcher& c : catchers) {
    const int n = Add(c.name, 1, kReplaySet, 2, 20, 100, 10, 1);
    Player(n).CatcherStolenBasesAllowed[1] = static_cast<std::uint8_t>(c.allowed);
    Player(n).CatcherCaughtStealing[1] = static_cast<std::int16_t>(c.caught);
  }
  EXPECT_EQ(Sub(Boards(kReplaySet, 2), "Stolen Base%").lines,
            (std::vector<std::string>{"   Stolen Base%", " 1 A.Wall       T1     0.0", " 2 A.Half       T1    50.0",
                                      " 3 A.Open       T1    90.0"}));
  // Only the catcher's board.
  Line(1, kReplaySet, 3) = Line(1, kReplaySet, 2);
  EXPECT_EQ(Sub(Boards(kReplaySet, 3), "Stolen Base%").lines.back(), "   None");
}

TEST_F(LeaderFieldingTest, CombinedEntryIsMeasuredAgainstTeamOneAndShowsItsTeams) {
  // 50 chances: more than 2.5 per game of team 1 (20 games), not of team 2 (40).
  const int own = Add("Own", 2, kReplaySet, 4, 20, 30, 20, 1);
  const int combo = Add("Both", 2, kReplaySet, 4, 20, 30, 20, 1);
  p.reports->ComboTeamsText[static_cast<std::size_t>(combo)] = "T2-T3";
  const FieldingBoardSet s = Boards(kReplaySet, 4);
  EXPECT_EQ(Records(s.main), std::vector<int>{combo});
  EXPECT_EQ(s.main.lines[1].substr(0, 29), "  1 Both,Al             T2-T3");
  // On the counting boards both stand, the first record first on equal values.
  EXPECT_EQ(Records(Sub(s, "Games")), (std::vector<int>{own, combo}));
  EXPECT_EQ(Sub(s, "Games").lines[2], " 2 A.Both     T2-T3     20");
  EXPECT_EQ(Sub(s, "Games").lines[1], " 1 A.Own        T2      20");
}

TEST_F(LeaderFieldingTest, RunsSavedRoundHalvesUpOnBothSidesPitcherIncluded) {
  // Great plays weigh 0.5 each: a league rate of 0 leaves 0.5 x great plays.
  struct Case {
    int position, greatPlays, outs;
    double rate;
    int want;
  } cases[] = {
      {1, 29, 8, 0, 15},     // 14.5
      {1, 0, 8, 1.8125, -14},  // -14.5
      {6, 29, 10, 0, 15},
      {6, 0, 10, 1.45, -14},
      {2, 3, 4, 0.125, 1},   // 1.5 - 0.5 = 1.0
      {9, 1, 0, 0, 0},       // no outs there
  };
  for (const Case& c : cases) {
    PlayerRecord r;
    PlayerExtraRecord x;
    r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplaySet, c.position))].GreatPlays =
        static_cast<std::uint8_t>(c.greatPlays);
    x.OutsAtPosition[static_cast<std::size_t>(c.position - 1)] = static_cast<std::int16_t>(c.outs);
    EXPECT_EQ(LeaderRunsSaved(r, x, c.position, c.rate), c.want) << c.position << " " << c.greatPlays;
  }

  // On the board: the league's rate comes from every fielder there.
  const int good = Add("Good", 1, kReplaySet, 1, 10, 5, 5, 0);
  const int poor = Add("Poor", 1, kReplaySet, 1, 10, 5, 5, 0);
  Line(good, kReplaySet, 1).GreatPlays = 4;
  Extra(good).OutsAtPosition[0] = 30;
  Extra(poor).OutsAtPosition[0] = 30;
  const FieldingValuePerOut perOut = LeagueFieldingValuePerOut(p);
  // (0.05 x 20 + 0.5 x 4) / 60 outs: the good one 2.5 - 1.5, the poor one 0.5 - 1.5.
  EXPECT_NEAR(perOut[1], 3.0 / 60, 1e-12);
  const FieldingBoardSet s = Boards(kReplaySet, 1);
  EXPECT_EQ(Sub(s, "Runs Saved").lines, (std::vector<std::string>{"   Runs Saved", " 1 A.Good       T1       1"}));
  // The poor one's -1 stands on his main line (not on the board).
  ASSERT_EQ(s.main.lines.size(), 3u);
  EXPECT_EQ(s.main.lines[2].substr(67, 5), "   -1");  // under "RS"
}

}  // namespace
}  // namespace bb
