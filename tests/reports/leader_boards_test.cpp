// The leader boards from the league's records in memory: qualification at its
// threshold and just below, the team groups, the boards' primary position, the
// stored choices and their repairs, ties, empty boards, line layouts and board sizes,
// and the scan that combines a traded player's two stints.
#include "reports/leaders/leader_boards.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/listed_players.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/league_rules_record.h"
#include "records/settings/settings_record.h"
#include "reports/leaders/leader_board_state.h"
#include "reports/leaders/leader_rules.h"
#include "roster/transactions/combo_players.h"
#include "support/test_program.h"

namespace bb {
namespace {

constexpr int kReal = 0, kReplay = 1;

class LeaderBoardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p.working->LeaguePlayerTable.assign(1, PlayerRecord{});
    p.working->LeaguePlayerExtraTable.assign(1, PlayerExtraRecord{});
    for (int team = 1; team <= 80; ++team) {
      TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
      t.TeamInUse = team <= 12 || team == 41 ? 1 : 0;
      t.TeamAbbreviation = "T" + std::to_string(team);
      t.TeamAbbreviation.resize(3, ' ');
    }
    p.era->EraTable(1, 1985).EraSeasonGames = 100;
    SetReplayGames(1, 20);
  }

  void SetReplayGames(int team, int games) {
    TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    t.ReplayWins = static_cast<std::int16_t>(games / 2);
    t.ReplayLosses = static_cast<std::int16_t>(games - games / 2);
  }

  // A batter of team `team` whose line of kind `k` (0 real, 1 replay) is split evenly.
  int AddBatter(const std::string& last, int team, int k, int atBats, int hits, int walks = 0, char bats = 'R') {
    PlayerRecord r;
    r.LastName = last;
    r.FirstName = "Al";
    r.ShortName = "A." + last;
    r.Bats = bats;
    r.StatYear = 1985;
    r.StatLeague = 1;
    r.Age = 27;
    r.PlayerTeamNumber = static_cast<std::int16_t>(team);
    StatLine& l = r.SplitBattingLines[static_cast<std::size_t>(k)];
    StatLine& rr = r.SplitBattingLines[static_cast<std::size_t>(k + 3)];
    l.AtBats = static_cast<std::int16_t>(atBats / 2);
    rr.AtBats = static_cast<std::int16_t>(atBats - atBats / 2);
    l.BaseHits = static_cast<std::int16_t>(hits / 2);
    rr.BaseHits = static_cast<std::int16_t>(hits - hits / 2);
    l.BasesOnBalls = static_cast<std::int16_t>(walks);
    r.BattingExtrasByKind[static_cast<std::size_t>(k)].GamesPlayed = 20;
    return Add(r);
  }

  // A pitcher with `outs` outs, `earned` earned runs and `atBats` against (split evenly).
  int AddPitcher(const std::string& last, int team, int k, int outs, int earned, int atBats, int hits) {
    PlayerRecord r;
    r.LastName = last;
    r.FirstName = "Bo";
    r.ShortName = "B." + last;
    r.StatYear = 1985;
    r.StatLeague = 1;
    r.PlayerTeamNumber = static_cast<std::int16_t>(team);
    PitchingTotalsLine& t = r.PitchingTotals[static_cast<std::size_t>(k)];
    t.GamesPitched = 10;
    t.OutsPitched = static_cast<std::int16_t>(outs);
    t.EarnedRuns = static_cast<std::int16_t>(earned);
    StatLine& l = r.SplitPitchingLines[static_cast<std::size_t>(k)];
    StatLine& rr = r.SplitPitchingLines[static_cast<std::size_t>(k + 3)];
    l.AtBats = static_cast<std::int16_t>(atBats / 2);
    rr.AtBats = static_cast<std::int16_t>(atBats - atBats / 2);
    l.BaseHits = static_cast<std::int16_t>(hits / 2);
    rr.BaseHits = static_cast<std::int16_t>(hits - hits / 2);
    return Add(r);
  }

  int Add(PlayerRecord r) {
    auto& table = p.working->LeaguePlayerTable;
    r.PlayerRecordNumber = static_cast<std::int16_t>(table.size());
    table.push_back(r);
    p.working->LeaguePlayerExtraTable.emplace_back();
    p.working->LeaguePlayerCount = static_cast<std::int64_t>(table.size()) - 1;
    return static_cast<int>(table.size()) - 1;
  }

  PlayerRecord& Player(int n) { return p.working->LeaguePlayerTable[static_cast<std::size_t>(n)]; }

  // The file's records scanned, as the opener does.
  void Scan() { ScanComboPlayers(p); }
  // Each record put on its team's roster (a scan pairs only rostered records).
  void RosterAll() {
    auto& teams = p.directory->TeamTable;
    std::vector<int> next(teams.size(), 1);
    for (int n = 1; n <= static_cast<int>(p.working->LeaguePlayerCount); ++n) {
      const int team = Player(n).PlayerTeamNumber;
      if (team < 1 || team >= static_cast<int>(teams.size())) continue;
      teams[static_cast<std::size_t>(team)].RosterPlayerNumbers[static_cast<std::size_t>(next[static_cast<std::size_t>(team)]++)] =
          static_cast<std::int16_t>(n);
    }
  }
  // A listed record as the boards read it (a combined entry is not in the table).
  const PlayerRecord& Listed(int n) { return ListedPlayer(p, n); }

  LeaderBoardOptions Replay(int teamChoice = 0) {
    LeaderBoardOptions o;
    o.statSet = 2;
    o.teams = LeaderBoardTeamFlags(teamChoice);
    return o;
  }

  static std::vector<int> Records(const LeaderBoard& b) {
    std::vector<int> out;
    for (const BoardPlace& at : b.board.Places())
      if (at.record != 0) out.push_back(at.record);
    return out;
  }

  static const LeaderBoard& Sub(const LeaderBoardSet& s, const std::array<const char*, kSecondaryBoards>& titles,
                                const std::string& title) {
    for (std::size_t k = 0; k < titles.size(); ++k)
      if (title == titles[k]) return s.subs[k];
    ADD_FAILURE() << "no board " << title;
    return s.subs[0];
  }
  const LeaderBoard& Bat(const LeaderBoardSet& s, const std::string& title) { return Sub(s, kBatSubBoardTitles, title); }
  const LeaderBoard& Pit(const LeaderBoardSet& s, const std::string& title) { return Sub(s, kPitchSubBoardTitles, title); }

  test::TestProgram t;
  Program& p = t.p();
};

TEST(LeaderTopBoard, EqualValuesNeverDisplaceAndZeroNeverEnters) {
  TopBoard b(3);
  EXPECT_FALSE(b.Offer(1, 0));
  EXPECT_TRUE(b.Offer(1, .300));
  EXPECT_TRUE(b.Offer(2, .300));
  EXPECT_TRUE(b.Offer(3, .250));
  // A full board: an equal value to the last place does not get in, a higher one does.
  EXPECT_FALSE(b.Offer(4, .250));
  EXPECT_TRUE(b.Offer(5, .310));
  // The pass that moved .310 up swapped it with the first .300 only.
  EXPECT_EQ(b.Places(), (std::vector<BoardPlace>{{5, .310}, {2, .300}, {1, .300}}));
  EXPECT_EQ(b.Filled(), 3);
}

TEST(LeaderTopBoard, TheExchangePassDecidesTheOrderOfEqualValues) {
  // The pass swaps place a with any later place b of a higher value, so an entry of a
  // tie can move behind its equal: 1, 2 tied at .300 after 3 entered at .350 in last
  // place reads 3, 2, 1 rather than 3, 1, 2.
  TopBoard b(3);
  b.Offer(1, .300);
  b.Offer(2, .300);
  b.Offer(3, .350);
  EXPECT_EQ(b.Places(), (std::vector<BoardPlace>{{3, .350}, {2, .300}, {1, .300}}));
  TopBoard c(3);
  c.Offer(1, .300);
  c.Offer(2, .200);
  c.Offer(3, .300);
  c.Offer(4, .350);
  EXPECT_EQ(c.Places(), (std::vector<BoardPlace>{{4, .350}, {3, .300}, {1, .300}}));
}

// The exchange pass as it is written: the newcomer takes the last place, then for a =
// 1..n, for b = a..n, places a and b are exchanged when a's value is below b's.
void LiteralOffer(std::vector<BoardPlace>& places, int record, double value) {
  if (places.empty() || !(value > places.back().value)) return;
  places.back() = BoardPlace{record, value};
  for (std::size_t a = 0; a < places.size(); ++a)
    for (std::size_t b = a; b < places.size(); ++b)
      if (places[a].value < places[b].value) std::swap(places[a], places[b]);
}

TEST(LeaderTopBoard, GivesTheOrderOfTheFullExchangePassOverLongRunsOfTies) {
  // Few distinct values, so most entries tie with several places already on the board.
  std::mt19937 draws(117);
  for (int size : {1, 2, 3, 20, 50, 100}) {
    for (int levels : {2, 4, 12}) {
      TopBoard board(size);
      std::vector<BoardPlace> literal(static_cast<std::size_t>(size));
      std::uniform_int_distribution<int> level(0, levels);
      for (int record = 1; record <= 600; ++record) {
        const double value = level(draws) * 0.025;
        LiteralOffer(literal, record, value);
        board.Offer(record, value);
        ASSERT_EQ(board.Places(), literal) << "size " << size << " levels " << levels << " after " << record;
      }
      EXPECT_EQ(board.Filled(), size);
    }
  }
}

TEST_F(LeaderBoardsTest, TheAverageQualifiesAtThreePointOnePlateAppearancesPerTeamGame) {
  // Team 1 has 20 replay games: 62 plate appearances qualify, 61 do not.
  const int at = AddBatter("Exact", 1, kReplay, 62, 20);
  const int below = AddBatter("Short", 1, kReplay, 61, 30);
  Scan();
  const LeaderBoardSet s = ComputeBattingBoards(p, Replay());
  EXPECT_EQ(Records(s.main), std::vector<int>{at});
  // The rounded test lets 61 in 20 games (3.05, shown 3.1) onto the on-base and slugging boards.
  EXPECT_EQ(Records(Bat(s, "On Base%")), (std::vector<int>{below, at}));
  EXPECT_EQ(Records(Bat(s, "Slugging%")), (std::vector<int>{below, at}));
  // The splits' boards take the plain test.
  EXPECT_EQ(Records(Bat(s, "Avg vs RHP")), std::vector<int>{at});
}

TEST_F(LeaderBoardsTest, RealStatisticsMeasureAgainstTheEraSeasonAndTheShortSeasonScale) {
  // 100 era games: 310 plate appearances qualify, 309 do not.
  const int at = AddBatter("Exact", 1, kReal, 310, 90);
  AddBatter("Short", 1, kReal, 309, 120);
  Scan();
  LeaderBoardOptions o = Replay();
  o.statSet = 1;
  EXPECT_EQ(Records(ComputeBattingBoards(p, o).main), std::vector<int>{at});
  p.directory->ShortSeasonScale = 2.7;
  EXPECT_TRUE(Records(ComputeBattingBoards(p, o).main).empty());
}

TEST_F(LeaderBoardsTest, TheTeamGroupsKeepOrDropTwoTeamEntriesAndFurtherTeams) {
  struct Case {
    int choice;
    std::vector<int> teams;  // team numbers of the batters kept, in record order
  };
  const std::vector<int> teams{1, 11, 41, 201, 221, 701, 702, 777};
  for (int team : teams) {
    SetReplayGames(team <= 240 ? team : 1, 20);
    AddBatter("Team" + std::to_string(team), team, kReplay, 80, 20 + team % 7);
  }
  // The two-team entries need a two-team text, as the scan leaves it.
  p.reports->ComboTeamsText.assign(p.working->LeaguePlayerTable.size(), "");
  for (std::size_t n = 6; n <= 8; ++n) p.reports->ComboTeamsText[n] = "T1-T41";
  p.reports->ComboPartFlags.assign(p.working->LeaguePlayerTable.size(), 0);
  const std::vector<Case> cases{
      {0, {1, 11, 41, 201, 221, 701, 702, 777}}, {1, {1, 11, 201, 701}}, {2, {41, 221, 702}},
      {3, {1}},                                  {4, {11}},              {7, {41}},
  };
  for (const Case& c : cases) {
    std::vector<int> kept;
    for (int record : Records(Bat(ComputeBattingBoards(p, Replay(c.choice)), "At Bats")))
      kept.push_back(Player(record).PlayerTeamNumber);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, c.teams) << "team list entry " << c.choice;
  }
}

TEST_F(LeaderBoardsTest, ThePositionListKeepsThePrimaryPositionAndDhMeansNoRealFielding) {
  const int catcher = AddBatter("Catcher", 1, kReplay, 80, 20);
  const int utility = AddBatter("Utility", 1, kReplay, 80, 21);
  const int dh = AddBatter("Hitter", 1, kReplay, 80, 22);
  auto games = [&](int n, int position, int g) {
    Player(n).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))].GamesAtPosition =
        static_cast<std::uint8_t>(g);
  };
  games(catcher, 2, 50);
  games(catcher, 3, 10);
  // Equal games at short and left: the first of them (short) is his position.
  games(utility, 6, 30);
  games(utility, 7, 30);
  // Replay fielding does not count.
  Player(dh).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, 2))].GamesAtPosition = 90;
  Scan();
  auto kept = [&](int entry) {
    LeaderBoardOptions o = Replay();
    o.primaryPosition = entry;
    return Records(Bat(ComputeBattingBoards(p, o), "At Bats"));
  };
  EXPECT_EQ(kept(1), std::vector<int>{catcher});
  EXPECT_EQ(kept(5), std::vector<int>{utility});
  EXPECT_TRUE(kept(6).empty());
  EXPECT_EQ(kept(9), std::vector<int>{dh});
  EXPECT_EQ(kept(0).size(), 3u);
}

TEST_F(LeaderBoardsTest, BoardsReadNotAvailableForRealStatisticsAndNoneForAnEmptyReplayBoard) {
  AddBatter("Only", 1, kReal, 400, 120);
  AddPitcher("Arm", 1, kReal, 400, 40, 450, 100);
  Scan();
  LeaderBoardOptions real = Replay();
  real.statSet = 1;
  const LeaderBoardSet bat = ComputeBattingBoards(p, real);
  for (const char* title : {"Multi-Hit Games", "RISP Avg", "Pinch Avg", "Bases Loaded Avg", "Home Avg", "Road Avg"})
    EXPECT_EQ(Bat(bat, title).lines, (std::vector<std::string>{std::string("   ") + title, "   Not Available"})) << title;
  EXPECT_EQ(Pit(ComputePitchingBoards(p, real), "Quality Starts").lines.back(), "    Not Available");
  // No replay statistics at all: every replay board is empty.
  const LeaderBoardSet none = ComputeBattingBoards(p, Replay());
  EXPECT_EQ(none.main.lines.size(), 1u);
  EXPECT_EQ(Bat(none, "Home Runs").lines.back(), "   None");
  EXPECT_EQ(Pit(ComputePitchingBoards(p, Replay()), "Wins").lines.back(), "    None");
}

TEST_F(LeaderBoardsTest, LinesStandUnderTheirHeadingsWithBatSideMarksAndTheTwoTeamColumn) {
  const int lefty = AddBatter("Lefty", 1, kReplay, 80, 30, 2, 'L');
  const int both = AddBatter("Switch", 1, kReplay, 80, 28, 0, 'B');
  Scan();
  p.reports->ComboTeamsText[both] = "T1-T2";
  const LeaderBoardSet s = ComputeBattingBoards(p, Replay());
  ASSERT_EQ(s.main.lines.size(), 3u);
  const std::string& first = s.main.lines[1];
  EXPECT_EQ(first.size(), 88u);
  EXPECT_EQ(first.substr(0, 23), "  1 Lefty,Al*          ");
  EXPECT_EQ(first.substr(23, 7), "    T1 ");
  // The average ends in column 36, under "Avg".
  EXPECT_EQ(first.substr(30, 6), "  .375");
  EXPECT_EQ(s.main.lines[0].substr(33, 3), "Avg");
  EXPECT_EQ(s.main.lines[2].substr(0, 23), "  2 Switch,Al#         ");
  EXPECT_EQ(s.main.lines[2].substr(23, 7), "  T1-T2");
  EXPECT_EQ(s.main.lines[2].size(), 88u);
  // Secondary lines: place, short name and team, value.
  EXPECT_EQ(Bat(s, "Hits").lines[1], " 1 A.Lefty      T1     30");
  EXPECT_EQ(Bat(s, "Hits").lines[2], " 2 A.Switch   T1-T2    28");
  EXPECT_EQ(Bat(s, "On Base%").lines[1], " 1 A.Lefty      T1   .390");
  (void)lefty;

  // Under real statistics the two-team entry keeps the columns with blanks.
  Player(both).SplitBattingLines[kReal] = Player(both).SplitBattingLines[kReplay];
  Player(both).SplitBattingLines[kReal + 3] = Player(both).SplitBattingLines[kReplay + 3];
  Player(both).PlayerTeamNumber = 701;
  p.era->EraTable(1, 1985).EraSeasonGames = 20;
  LeaderBoardOptions real = Replay();
  real.statSet = 1;
  const LeaderBoardSet r = ComputeBattingBoards(p, real);
  ASSERT_EQ(r.main.lines.size(), 2u);
  EXPECT_EQ(r.main.lines[1].substr(23, 7), "       ");
  EXPECT_EQ(r.main.lines[1].size(), 88u);
}

TEST_F(LeaderBoardsTest, PitchingLinesAndTheInningsQualification) {
  // Team 1 has 20 games: 60 outs qualify, 59 do not.
  const int at = AddPitcher("Exact", 1, kReplay, 60, 5, 70, 15);
  AddPitcher("Short", 1, kReplay, 59, 0, 70, 10);
  Scan();
  const LeaderBoardSet s = ComputePitchingBoards(p, Replay());
  EXPECT_EQ(Records(s.main), std::vector<int>{at});
  ASSERT_EQ(s.main.lines.size(), 2u);
  const std::string& line = s.main.lines[1];
  EXPECT_EQ(line.size(), 86u);
  EXPECT_EQ(line.substr(0, 22), "  1 Exact,Bo          ");
  // The earned run average ends in column 35, under "ERA".
  EXPECT_EQ(line.substr(29, 6), "  2.25");
  EXPECT_EQ(s.main.lines[0].substr(32, 3), "ERA");
  EXPECT_EQ(line.substr(54, 6), "  20.0");
  EXPECT_EQ(Pit(s, "Innings Pitched").lines[1], " 1 B.Exact      T1    20.0");
}

TEST_F(LeaderBoardsTest, ReversedPitchingBoardsRankTheLowestFirstAndAPitcherWithoutLeftHandersLeads) {
  // Both qualify on innings (20 games); the reliever qualifies for "Opponent Avg" on
  // at-bats against only (60 = 3 per team game), not on innings.
  const int starter = AddPitcher("Starter", 1, kReplay, 90, 10, 100, 25);
  const int reliever = AddPitcher("Reliever", 1, kReplay, 45, 2, 60, 9);
  const int righties = AddPitcher("Righties", 1, kReplay, 70, 8, 80, 24);
  Player(righties).SplitPitchingLines[kReplay] = StatLine{};
  Player(righties).SplitPitchingLines[kReplay + 3].AtBats = 80;
  Player(righties).SplitPitchingLines[kReplay + 3].BaseHits = 24;
  Scan();
  const LeaderBoardSet s = ComputePitchingBoards(p, Replay());
  EXPECT_EQ(Records(Pit(s, "Opponent Avg")), (std::vector<int>{reliever, starter, righties}));
  EXPECT_EQ(Pit(s, "Opponent Avg").lines[1], " 1 B.Reliever   T1    .150");
  EXPECT_EQ(Records(Pit(s, "WHIP")), (std::vector<int>{starter, righties}));
  EXPECT_EQ(Records(Pit(s, "Avg vs LHB")).front(), righties);
  EXPECT_EQ(Pit(s, "Avg vs LHB").lines[1], " 1 B.Righties   T1    .000");
}

TEST_F(LeaderBoardsTest, SavePercentageNeedsOpportunitiesByEraAndBlownSavesAreNeverNegative) {
  SetReplayGames(1, 100);
  const int early = AddPitcher("Sixties", 1, kReplay, 90, 10, 100, 25);
  const int late = AddPitcher("Nineties", 1, kReplay, 90, 10, 100, 25);
  const int odd = AddPitcher("Odd", 1, kReplay, 90, 10, 100, 25);
  Player(early).StatYear = 1965;
  Player(late).StatYear = 1995;
  p.era->EraTable(1, 1965).EraSeasonGames = 162;
  p.era->EraTable(1, 1995).EraSeasonGames = 162;
  auto saves = [&](int n, int sv, int opp) {
    Player(n).PitchingTotals[kReplay].Saves = static_cast<std::uint8_t>(sv);
    Player(n).PitchingTotals[kReplay].SaveOpportunities = static_cast<std::uint8_t>(opp);
  };
  // 10 opportunities meet 1965's share of 100 games, not 1995's 20.
  saves(early, 9, 10);
  saves(late, 19, 19);
  saves(odd, 5, 3);  // a damaged count: more saves than chances
  Scan();
  const LeaderBoardSet s = ComputePitchingBoards(p, Replay());
  EXPECT_EQ(Records(Pit(s, "Save%")), std::vector<int>{early});
  EXPECT_EQ(Pit(s, "Save%").lines[1], " 1 B.Sixties    T1    90.0");
  EXPECT_EQ(Records(Pit(s, "Blown Saves")), std::vector<int>{early});
  saves(late, 20, 20);
  EXPECT_EQ(Records(Pit(ComputePitchingBoards(p, Replay()), "Save%")), (std::vector<int>{late, early}));
  // Real statistics have no save percentages, whatever the counts.
  Player(early).PitchingTotals[kReal] = Player(early).PitchingTotals[kReplay];
  Player(early).SplitPitchingLines[kReal] = Player(early).SplitPitchingLines[kReplay];
  LeaderBoardOptions real = Replay();
  real.statSet = 1;
  EXPECT_EQ(Pit(ComputePitchingBoards(p, real), "Save%").lines.back(), "    Not Available");
}

TEST_F(LeaderBoardsTest, BoardSizesFollowTheLists) {
  for (int n = 1; n <= 120; ++n) {
    const int b = AddBatter("B" + std::to_string(n), 1, kReplay, 80, 10 + n % 60);
    Player(b).SplitBattingLines[kReplay].HomeRuns = static_cast<std::uint8_t>(n);
    AddPitcher("P" + std::to_string(n), 1, kReplay, 60 + n, n % 30, 70, 20);
  }
  Scan();
  struct Case {
    int subList, pitchList;
    std::size_t subPlaces, pitchPlaces;
  };
  for (const Case& c : std::vector<Case>{{0, 0, 20, 50}, {4, 10, 20, 50}, {5, 11, 25, 55}, {10, 20, 50, 100}}) {
    LeaderBoardOptions o = Replay();
    o.subList = c.subList;
    o.pitchList = c.pitchList;
    const LeaderBoardSet bat = ComputeBattingBoards(p, o);
    const LeaderBoardSet pit = ComputePitchingBoards(p, o);
    EXPECT_EQ(Bat(bat, "Home Runs").lines.size(), c.subPlaces + 1) << c.subList;
    EXPECT_EQ(pit.main.lines.size(), c.pitchPlaces + 1) << c.pitchList;
    // The batting main board lists every qualified player up to 100, whatever the lists say.
    EXPECT_EQ(bat.main.lines.size(), 101u);
  }
}

TEST_F(LeaderBoardsTest, TiesAreDecidedOnTheRoundedValue) {
  // .3333 and .3334 both round to .333 on the slugging board: the second does not
  // displace the first, though unrounded it is higher.
  const int first = AddBatter("First", 1, kReplay, 3000, 1000);
  const int second = AddBatter("Second", 1, kReplay, 3000, 1000);
  SetReplayGames(1, 900);
  Player(second).SplitBattingLines[kReplay].AtBats = 1499;  // 1000 / 2999 = .33344
  Scan();
  LeaderBoardOptions o = Replay();
  const LeaderBoardSet s = ComputeBattingBoards(p, o);
  const auto& slugging = Bat(s, "Slugging%").board.Places();
  EXPECT_EQ(slugging[0].record, first);
  EXPECT_EQ(slugging[1].record, second);
  EXPECT_DOUBLE_EQ(slugging[0].value, slugging[1].value);
  // The on-base board is not rounded: the higher figure leads.
  EXPECT_EQ(Bat(s, "On Base%").board.Places()[0].record, second);
}

TEST_F(LeaderBoardsTest, TheScanCombinesATradedPairButNotOneOverTheCaps) {
  const int a = AddBatter("Traded", 1, kReplay, 100, 30);
  const int b = AddBatter("Traded", 2, kReplay, 120, 40);
  const int c = AddBatter("Crossed", 3, kReplay, 60, 20);
  const int d = AddBatter("Crossed", 41, kReplay, 60, 20);
  const int e = AddBatter("Busy", 4, kReplay, 60, 20);
  const int f = AddBatter("Busy", 5, kReplay, 60, 20);
  Player(e).BattingExtrasByKind[kReplay].GamesPlayed = 100;
  Player(f).BattingExtrasByKind[kReplay].GamesPlayed = 81;
  // Same name on another team but another season: a different player.
  const int other = AddBatter("Traded", 6, kReplay, 60, 20);
  Player(other).StatYear = 1986;
  RosterAll();
  const ComboPlayerScan scan = ScanComboPlayers(p);
  // Records of two leagues are never paired.
  ASSERT_EQ(scan.CombinedEntries, 1);
  const int pair = other + 1;
  EXPECT_EQ(p.working->LeaguePlayerCount, other);
  EXPECT_EQ(ListedPlayerCount(p), pair);
  EXPECT_EQ(Listed(pair).PlayerTeamNumber, kComboLeague1Team);
  EXPECT_EQ(p.reports->ComboTeamsText[static_cast<std::size_t>(pair)], "T1-T2");
  EXPECT_EQ(Listed(pair).SplitBattingLines[kReplay].AtBats + Listed(pair).SplitBattingLines[kReplay + 3].AtBats, 220);
  EXPECT_EQ(Listed(pair).BattingExtrasByKind[kReplay].GamesPlayed, 40);
  // A pair over the games cap makes no entry, but its stints are matched and the
  // first keeps the teams' text.
  for (int part : {a, b, e, f}) EXPECT_EQ(p.reports->ComboPartFlags[static_cast<std::size_t>(part)], 1) << part;
  for (int whole : {c, d, other}) EXPECT_EQ(p.reports->ComboPartFlags[static_cast<std::size_t>(whole)], 0) << whole;
  EXPECT_EQ(p.reports->ComboTeamsText[static_cast<std::size_t>(e)], "T4-T5");

  // The matched stints never appear; the combined entry does. Among the equal 60s
  // the exchange pass leaves its own order.
  const std::vector<int> atBats = Records(Bat(ComputeBattingBoards(p, Replay()), "At Bats"));
  EXPECT_EQ(atBats, (std::vector<int>{pair, d, other, c}));
}

TEST_F(LeaderBoardsTest, TheOpeningPageLeavesCandidatesOfTheSetRankedTeamYearsAndTheNextGame) {
  const int hitter = AddBatter("Hitter", 1, kReplay, 10, 3);
  const int walker = AddBatter("Walker", 2, kReplay, 0, 0, 3);
  const int realOnly = AddBatter("Real", 3, kReal, 40, 12);
  const int further = AddBatter("Further", 201, kReplay, 10, 3);
  std::vector<int> passedOver;
  for (int team : {99, 101, 180, 301, 340}) passedOver.push_back(AddBatter("Gone", team, kReplay, 10, 3));
  const int pitcher = AddPitcher("Arm", 1, kReplay, 30, 3, 40, 9);
  const int traded = AddBatter("Traded", 4, kReplay, 20, 5);
  AddBatter("Traded", 5, kReplay, 20, 5);
  RosterAll();
  Scan();
  const int combined = static_cast<int>(ListedPlayerCount(p));
  ASSERT_EQ(combined, traded + 2);
  EXPECT_EQ(BatterCandidates(p, 2), (std::vector<int>{hitter, walker, further, traded, traded + 1, combined}));
  EXPECT_EQ(BatterCandidates(p, 1), (std::vector<int>{realOnly}));
  EXPECT_EQ(PitcherCandidates(p, 2), (std::vector<int>{pitcher}));
  EXPECT_TRUE(PitcherCandidates(p, 1).empty());
  // Pitching games do not bring the free-agent pool or former players in either.
  for (int gone : passedOver) Player(gone).PitchingTotals[kReplay].GamesPitched = 3;
  EXPECT_EQ(PitcherCandidates(p, 2), (std::vector<int>{pitcher}));

  // The set ranked: replay once a team in use has a replay decision, or whenever the
  // league hides its real statistics.
  EXPECT_EQ(OpeningPageStatSet(p), 2);
  SetReplayGames(1, 0);
  SetReplayGames(50, 10);  // a team not in use counts for nothing
  EXPECT_EQ(OpeningPageStatSet(p), 1);
  p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
  EXPECT_EQ(OpeningPageStatSet(p), 2);

  // Team years: only for teams in use of more than one season, and only when the
  // league shows them.
  for (int team = 1; team <= 80; ++team) p.directory->TeamTable[static_cast<std::size_t>(team)].TeamSeasonYear = 1985;
  p.directory->TeamTable[50].TeamSeasonYear = 1927;
  p.rules->LeagueRules.DisplayTeamYearOnStandings = 1;
  EXPECT_EQ(ShowTeamYears(p), 0);
  p.directory->TeamTable[41].TeamSeasonYear = 1927;
  EXPECT_EQ(ShowTeamYears(p), 1);
  p.rules->LeagueRules.DisplayTeamYearOnStandings = 0;
  EXPECT_EQ(ShowTeamYears(p), 0);

  // The next game: the earliest date of a game not yet played, whatever the order.
  EXPECT_EQ(NextGameDateText(p), "Final");
  struct Game {
    int month, day;
    char status;
  };
  const std::vector<Game> games{{7, 4, 'U'}, {4, 10, 'P'}, {6, 1, 'N'}, {5, 30, 'U'}, {5, 2, 'X'}};
  auto& schedule = p.calendar->ScheduleTable;
  if (schedule.size() < games.size() + 2) schedule.resize(games.size() + 2);
  for (std::size_t n = 0; n < games.size(); ++n) {
    schedule[n + 1].ScheduledMonth = static_cast<std::uint8_t>(games[n].month);
    schedule[n + 1].ScheduledDay = static_cast<std::uint8_t>(games[n].day);
    schedule[n + 1].ScheduledGameStatus = games[n].status;
  }
  // An entry past the count is not a game of the schedule.
  schedule[games.size() + 1] = schedule[1];
  schedule[games.size() + 1].ScheduledMonth = 4;
  p.calendar->ScheduledGameCount = static_cast<std::int32_t>(games.size());
  EXPECT_EQ(NextGameDateText(p), "May 30");
  for (std::size_t n = 1; n <= games.size(); ++n) schedule[n].ScheduledGameStatus = 'P';
  EXPECT_EQ(NextGameDateText(p), "Final");
}

TEST(LeaderBoardChoices, StoredChoicesAreRepairedAndTheCustomTabIsNotReopened) {
  test::TestProgram t;
  Program& p = t.p();
  SettingsRecord& r = p.settings->record;
  LeaderBoardChoices c;
  c.tab = 6;
  c.subList = 15;
  c.fieldList = -1;
  c.pitchList = 30;
  c.batList = 40;
  c.reportChoice = 7;
  c.teamChoice = 3;
  WriteLeaderBoardChoices(r, c);
  EXPECT_EQ(ReadLeaderBoardChoices(r).tab, 0);
  c.tab = 5;
  WriteLeaderBoardChoices(r, c);
  EXPECT_EQ(ReadLeaderBoardChoices(r).tab, 5);

  LeaderBoardState s;
  s.Load(p);
  EXPECT_EQ(s.Tab(), LeaderTab::Mvp);
  ASSERT_TRUE(s.Activate(p));
  EXPECT_EQ(s.Choices().subList, 2);
  EXPECT_EQ(s.Choices().fieldList, 0);
  EXPECT_EQ(s.Choices().pitchList, 0);
  // The batting list is left without a choice, which the boards read as 0.
  EXPECT_EQ(s.Choices().batList, 40);
  EXPECT_EQ(s.Options().batList, 0);
  EXPECT_EQ(s.Choices().teamChoice, 3);
  // A newly loaded window starts on report 0, and stores it.
  EXPECT_EQ(s.CurrentLeaderReport(), 0);
  EXPECT_EQ(r.Get(setting::LeaderBoardReportChoice), 0);
  EXPECT_EQ(r.Get(setting::LeaderSubListChoice), 2);

  // A kept window returns to its last report; a skipped activation changes nothing.
  s.ChooseReport(p, 9);
  s.SkipNextActivation();
  EXPECT_FALSE(s.Activate(p));
  EXPECT_TRUE(s.Activate(p));
  EXPECT_EQ(s.CurrentLeaderReport(), 9);
}

TEST(LeaderBoardChoices, ReplayFallsBackToRealWithoutReplayGamesAndHiddenRealStatsShowReplay) {
  test::TestProgram t;
  Program& p = t.p();
  p.directory->TeamTable[1].TeamInUse = 1;
  LeaderBoardChoices c;
  c.statSet = 2;
  WriteLeaderBoardChoices(p.settings->record, c);
  LeaderBoardState s;
  s.Load(p);
  ASSERT_TRUE(s.Activate(p));
  EXPECT_EQ(s.StatSet(), 1);
  EXPECT_EQ(p.settings->record.Get(setting::LeaderBoardStatSet), 1);

  p.directory->TeamTable[1].ReplayWins = 1;
  s.ChooseStatSet(p, 1, false);
  EXPECT_EQ(s.StatSet(), 2);
  EXPECT_EQ(s.Options().statSet, 2);
  EXPECT_EQ(p.settings->record.Get(setting::LeaderBoardStatSet), 2);

  p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
  s.ChooseStatSet(p, 0, false);
  EXPECT_EQ(s.StatSet(), 2);
  EXPECT_EQ(s.StatSetCaption(), "Replay");
  EXPECT_EQ(p.settings->record.Get(setting::LeaderBoardStatSet), 1);
}

TEST(LeaderBoardLists, TeamListAndSizeListsReadAsTheWindowShowsThem) {
  test::TestProgram t;
  Program& p = t.p();
  p.rules->LeagueRules.LeagueNames = {"American League     ", "National League     "};
  p.rules->LeagueRules.DivisionNames[0] = "East   ";
  p.rules->LeagueRules.DivisionNames[4] = "West";
  const std::vector<std::string> teams = LeaderBoardTeamList(p);
  ASSERT_EQ(teams.size(), 11u);
  EXPECT_EQ(teams[1], "American League");
  EXPECT_EQ(teams[3], "American League-East");
  EXPECT_EQ(teams[7], "National League-West");
  const std::vector<std::string> sizes = LeaderSizeList(kSubSizeEntries);
  EXPECT_EQ(sizes.size(), 11u);
  EXPECT_EQ(sizes.front(), "None");
  EXPECT_EQ(sizes.back(), "Display Top 50");
}

}  // namespace
}  // namespace bb
