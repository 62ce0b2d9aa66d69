// The all-star vote: voting positions by replay games, rankings and ties at the tenth
// place, the most valuable player and the best pitcher, the report's lines, and a
// position with fewer than ten players.
#include "reports/all_star_vote/all_star_voting.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/stats/award_values.h"
#include "game/text/league_report_texts.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/settings/text_tables.h"
#include "reports/league_player_fixture.h"
#include "support/test_program.h"

namespace bb {
namespace {

std::size_t U(int n) { return static_cast<std::size_t>(n); }

class AllStarVotingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.SaveSettingsForThisLeague();
    BuildStatLabels(p);
    p.working->LeaguePlayerTable.assign(1, PlayerRecord{});
    p.working->LeaguePlayerExtraTable.assign(1, PlayerExtraRecord{});
    for (int team : {1, 2, 41}) {
      TeamRecord& t = p.directory->TeamTable[U(team)];
      t.TeamCity = team == 1 ? "Avon" : team == 2 ? "Brent" : "Corby";
      t.TeamCity.resize(15, ' ');
      t.TeamAbbreviation = team == 1 ? "AVO" : team == 2 ? "BRE" : "COR";
      t.ReplayWins = 10;
      t.ReplayLosses = 10;
    }
    ReportState& rs = *p.reports;
    rs.TeamSelectionFlags.fill(0);
    for (int team = 1; team <= 80; ++team) rs.TeamSelectionFlags[U(team)] = 1;
    rs.LeagueIncluded[1] = rs.LeagueIncluded[2] = 1;
    rs.AllStarPositionCount = 9;
  }

  // A fielder with `games` replay games at `position` and `hits` hits in 100 at-bats.
  int AddFielder(const std::string& name, int team, int position, int games, int hits, int played = 0) {
    PlayerRecord r = test::LeaguePlayer(name, team);
    r.FieldingByPosition[U(FieldingIndex(kReplayKind, position))].GamesAtPosition = static_cast<std::uint8_t>(games);
    r.BattingExtrasByKind[1].GamesPlayed = static_cast<std::int16_t>(played > 0 ? played : games);
    StatLine& l = BlockLine(r.SplitBattingLines, 2, kReplayKind);
    l.AtBats = 100;
    l.BaseHits = static_cast<std::int16_t>(hits);
    l.HomeRuns = static_cast<std::uint8_t>(hits / 5);
    return Add(r);
  }

  int AddPitcher(const std::string& name, int team, int outs, int earned, int wins) {
    PlayerRecord r = test::LeaguePlayer(name, team);
    r.FieldingByPosition[U(FieldingIndex(kReplayKind, 1))].GamesAtPosition = 20;
    PitchingTotalsLine& t = r.PitchingTotals[1];
    t.GamesPitched = 20;
    t.OutsPitched = static_cast<std::int16_t>(outs);
    t.EarnedRuns = static_cast<std::int16_t>(earned);
    t.Wins = static_cast<std::uint8_t>(wins);
    return Add(r);
  }

  int Add(const PlayerRecord& r) { return test::AddLeaguePlayer(p, r); }

  int Votes(int record) { return p.reports->AllStarVotes[U(record)]; }
  int Ranked(int place, int position) { return p.reports->AllStarRanking[U(place)][U(position)]; }

  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(AllStarVotingTest, VotingPositionsByReplayGames) {
  struct Case {
    std::vector<std::pair<int, int>> games;  // position, games
    int played;
    int expected;
  };
  const std::vector<Case> cases{
      {{{6, 30}, {4, 10}}, 160, 10},  // 30 at shortstop < 0.2 x 160
      {{{6, 32}, {4, 10}}, 160, 6},   // exactly a fifth stays at shortstop
      {{{1, 5}}, 160, 1},             // a pitcher is never moved
      {{{4, 20}, {6, 20}}, 20, 4},    // the first of equal ones
      {{}, 50, 10},                   // no games anywhere
  };
  for (const Case& c : cases) {
    PlayerRecord r;
    for (const auto& [position, games] : c.games)
      r.FieldingByPosition[U(FieldingIndex(kReplayKind, position))].GamesAtPosition = static_cast<std::uint8_t>(games);
    r.BattingExtrasByKind[1].GamesPlayed = static_cast<std::int16_t>(c.played);
    EXPECT_EQ(AllStarVotingPosition(r), c.expected);
  }
}

TEST_F(AllStarVotingTest, RankingsMostValuablePlayerAndReport) {
  const int catcher = AddFielder("Catcher", 1, 2, 20, 35);
  const int shortstop = AddFielder("Short", 2, 6, 20, 40);
  const int weak = AddFielder("Weak", 2, 6, 20, 20);
  const int pitcher = AddPitcher("Ace", 41, 150, 10, 8);
  const int none = AddFielder("Nobody", 1, 3, 20, 0);  // no hits: an award value of 0
  p.working->LeaguePlayerTable[U(none)].SplitBattingLines = {};
  p.working->LeaguePlayerTable[U(none)].ShortName = "Nobody";

  const std::vector<std::string> lines = AllStarVotingLines(p);
  // Every counted player has his award value as votes.
  for (int record : {catcher, shortstop, weak, pitcher}) {
    AwardValueInputs in;
    in.Player = &p.working->LeaguePlayerTable[U(record)];
    in.Extra = &p.working->LeaguePlayerExtraTable[U(record)];
    in.StatSet = 2;
    in.PositionNumber = AllStarVotingPosition(*in.Player);
    EXPECT_EQ(Votes(record), CalcPitcherValue(p, in)) << record;
    EXPECT_GT(Votes(record), 0) << record;
  }
  EXPECT_EQ(Votes(none), 0);
  EXPECT_EQ(Ranked(1, 3), 0);  // an award value of 0 never enters
  EXPECT_EQ(Ranked(1, 6), shortstop);
  EXPECT_EQ(Ranked(2, 6), weak);
  EXPECT_EQ(Ranked(3, 6), 0);
  EXPECT_EQ(p.reports->AllStarRankingTeams[1][6], 2);
  EXPECT_EQ(Ranked(1, 1), pitcher);
  EXPECT_EQ(p.directory->TeamTable[41].TeamLeagueNumber, 2);
  EXPECT_EQ(p.directory->TeamTable[1].TeamLeagueNumber, 1);

  const int mvp = Votes(shortstop) > Votes(catcher) ? shortstop : catcher;
  EXPECT_EQ(AllStarMostValuablePlayer(p), mvp);
  EXPECT_EQ(AllStarBestPitcher(p), pitcher);

  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Varnix! PC Baseball All-Star Voting");
  EXPECT_EQ(lines[1], "");
  const std::string mvpText = mvp == shortstop ? "MVP: Al Short - Brent      " : "MVP: Al Catcher - Avon      ";
  EXPECT_EQ(lines[2], mvpText + "Cy Young: Al Ace - Corby          ");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "Pitcher");
  // One line per filled place only: the pitcher, then the empty line.
  EXPECT_EQ(lines[5].substr(0, 20), "Ace             COR ");
  EXPECT_EQ(lines[5].size(), 35u);
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7], "Catcher");
  // Nine positions: each a name, its places and an empty line.
  int names = 0;
  for (const std::string& l : lines) names += l == "Shortstop" || l == "Right Fielder" || l == "Designated Hitter";
  EXPECT_EQ(names, 2);
}

TEST_F(AllStarVotingTest, EqualVotesAtTheTenthPlaceKeepTheEarlierPlayer) {
  std::vector<int> records;
  for (int n = 0; n < 11; ++n) records.push_back(AddFielder("Same" + std::to_string(n), 1, 7, 20, 30));
  AllStarVoting(p);
  for (int place = 1; place <= 10; ++place) EXPECT_NE(Ranked(place, 7), records[10]) << place;
  EXPECT_EQ(Votes(records[10]), Votes(records[0]));
  // A better eleventh player takes a place.
  PlayerRecord& last = p.working->LeaguePlayerTable[U(records[10])];
  BlockLine(last.SplitBattingLines, 2, kReplayKind).BaseHits = 40;
  AllStarVoting(p);
  EXPECT_EQ(Ranked(1, 7), records[10]);
}

TEST_F(AllStarVotingTest, TheDesignatedHittersLeaderIsNeverTheMostValuablePlayer) {
  const int dh = AddFielder("Hitter", 1, 3, 1, 60, 100);  // 1 game at first base of 100
  AddFielder("Glove", 1, 5, 20, 15);
  p.reports->AllStarPositionCount = 10;
  const std::vector<std::string> lines = AllStarVoting(p);
  EXPECT_EQ(Ranked(1, 10), dh);
  EXPECT_NE(AllStarMostValuablePlayer(p), dh);
  EXPECT_EQ(AllStarBestPitcher(p), 0);
  // Without a best pitcher the MVP line ends there, with no empty line after it.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[2].rfind("MVP: Al Glove - Avon", 0), 0u);
  EXPECT_EQ(lines[3], "Pitcher");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Designated Hitter"), lines.end());
}

TEST_F(AllStarVotingTest, OnlyTheChosenTeamsAndLeaguesVote) {
  const int home = AddFielder("Home", 1, 2, 20, 30);
  const int away = AddFielder("Away", 41, 2, 20, 50);
  p.reports->LeagueIncluded[2] = 0;
  AllStarVoting(p);
  EXPECT_EQ(Ranked(1, 2), home);
  EXPECT_EQ(Votes(away), 0);
  // With the all-star team window open every selected team counts.
  AllStarVoting(p, true);
  EXPECT_EQ(Ranked(1, 2), away);
  p.reports->TeamSelectionFlags[41] = 0;
  AllStarVoting(p, true);
  EXPECT_EQ(Ranked(1, 2), home);
}

}  // namespace
}  // namespace bb
