/*
 * Checks the leader grids, team statistics and player count that DisplayTeamTab works out for the
 * team in the current slot. The fixture loads ready-made teams, clears the replay figures of club
 * 1's players and leaves their real ones, so a test adds just the lines it needs through Bat and
 * Pitch. Whether the team has replay games decides which of the two kinds is shown. Expected
 * values follow from those few numbers and the ten team games.
 */
#include "roster/team/team_tab.h"

#include <gtest/gtest.h>

#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// The fixture's club 1 in slot 1, with ten replay games played: the leaders are
// measured against ten team games.
class TeamTabTest : public ::testing::Test {
 protected:
  // The order matters: loading fills the records, and the replay lines are cleared after it. Split
  // lines, extras and pitching totals are held separately, so all of them are reset; a leftover in
  // one would change a leader.
  void SetUp() override {
    BuildStatLabels(p());
    test::LoadFixtureTeams(p());
    w().TeamSlot = 1;
    w().CurrentTeam = 1;
    Team().ReplayWins = 6;
    Team().ReplayLosses = 4;
    for (int place = 1; place <= test::kFixturePlayersPerTeam; ++place) {
      PlayerRecord& r = Player(place);
      for (int split = 1; split <= 2; ++split) {
        BlockLine(r.SplitBattingLines, split, kReplayKind) = StatLine{};
        BlockLine(r.SplitPitchingLines, split, kReplayKind) = StatLine{};
      }
      r.BattingExtrasByKind[kReplayKind - 1] = BattingExtraLine{};
      r.PitchingTotals[kReplayKind - 1] = PitchingTotalsLine{};
    }
  }
  Program& p() { return t.p(); }
  WorkingSet& w() { return *t.p().working; }
  TeamRecord& Team() { return p().directory->TeamTable[1]; }
  PlayerRecord& Player(int place) { return w().PlayerTable[1][static_cast<std::size_t>(place)]; }
  // Writes split 2 alone. Split 1 was cleared, so the player's total equals these numbers, and
  // with no walks or sacrifices his at bats are also his plate appearances.
  void Bat(int place, int ab, int hits, int homeRuns = 0) {
    StatLine& s = BlockLine(Player(place).SplitBattingLines, 2, kReplayKind);
    s.AtBats = static_cast<std::int16_t>(ab);
    s.BaseHits = static_cast<std::int16_t>(hits);
    s.HomeRuns = static_cast<std::uint8_t>(homeRuns);
  }
  // Outs and earned runs go to the totals, but hits and at bats to the split line, and rates such
  // as Whip need both. At bats are outs plus hits, which keeps the two consistent.
  void Pitch(int place, int outs, int earnedRuns, int hits) {
    // This t hides the fixture's member of the same name inside the method; Player still reaches
    // the member.
    PitchingTotalsLine& t = Player(place).PitchingTotals[kReplayKind - 1];
    t.OutsPitched = static_cast<std::int16_t>(outs);
    t.EarnedRuns = static_cast<std::int16_t>(earnedRuns);
    t.GamesPitched = 3;
    BlockLine(Player(place).SplitPitchingLines, 2, kReplayKind).BaseHits = static_cast<std::int16_t>(hits);
    BlockLine(Player(place).SplitPitchingLines, 2, kReplayKind).AtBats = static_cast<std::int16_t>(outs + hits);
  }
  // Row `row` of a leader grid: value and leader.
  static std::pair<std::string, std::string> Leader(const TextGrid& g, int row) { return {g.Cell(row, 1), g.Cell(row, 2)}; }

  test::TestProgram t;
};

TEST_F(TeamTabTest, RateLeadersNeedTheirShareOfTeamGames) {
  // 3.1 plate appearances a team game qualify: 31 in ten games, 30 do not.
  Bat(1, 30, 15);
  Bat(2, 31, 10);
  TeamTabDisplay d = DisplayTeamTab(p());
  ASSERT_TRUE(d.shown);
  EXPECT_EQ(d.kind, 2);
  EXPECT_EQ(d.battingLeaders.Cell(0, 2), "Replay Batting Leaders");
  EXPECT_EQ(d.battingLeaders.Cell(1, 0), "Avg");
  // 10 / 31 = .323 leads although the other batter hit .500, because his 30 plate appearances are
  // one short.
  EXPECT_EQ(Leader(d.battingLeaders, 1), (std::pair<std::string, std::string>{".323", " Sam Barlow"}));
  // One more at bat qualifies him, and 15 / 31 = .484 now leads.
  Bat(1, 31, 15);
  d = DisplayTeamTab(p());
  EXPECT_EQ(Leader(d.battingLeaders, 1), (std::pair<std::string, std::string>{".484", " Sam Abbott"}));
  // Counting categories need no share; a count of 0 never leads.
  EXPECT_EQ(Leader(d.battingLeaders, 5).first, "15");  // H
  EXPECT_EQ(Leader(d.battingLeaders, 8), (std::pair<std::string, std::string>{"", ""}));  // HR
}

TEST_F(TeamTabTest, ATieStaysWithTheLowerRosterPlace) {
  Bat(3, 40, 12, 4);
  Bat(7, 40, 12, 4);
  const TeamTabDisplay d = DisplayTeamTab(p());
  EXPECT_EQ(d.battingLeaders.Cell(8, 0), "HR");
  // Places 3 and 7 have identical lines, so a later player must be strictly better to take the
  // lead.
  EXPECT_EQ(Leader(d.battingLeaders, 8), (std::pair<std::string, std::string>{"4", " Sam Castro"}));
}

TEST_F(TeamTabTest, APitcherShortOfThreeOutsATeamGameNeverLeadsARate) {
  Pitch(14, 29, 0, 0);   // perfect, but 29 outs in ten games
  Pitch(15, 30, 5, 12);  // qualified
  const TeamTabDisplay d = DisplayTeamTab(p());
  const TextGrid& g = d.pitchingLeaders;
  EXPECT_EQ(g.Cell(0, 2), "Replay Pitching Leaders");
  // 5 earned runs x 27 / 30 outs = 4.50. The unqualified pitcher's 0.00 would win if he were let
  // in.
  EXPECT_EQ(Leader(g, 1), (std::pair<std::string, std::string>{"4.50", " Sam Oakes"}));    // ERA
  EXPECT_EQ(Leader(g, 19), (std::pair<std::string, std::string>{"10.8", " Sam Oakes"}));   // H/9
  // Unlike a count, a rate of zero can lead: low is good here, and the pitcher qualified by his
  // outs.
  EXPECT_EQ(Leader(g, 20).second, " Sam Oakes");                                            // W/9 at 0.0
  EXPECT_EQ(Leader(g, 21), (std::pair<std::string, std::string>{"1.200", " Sam Oakes"}));  // Whip
  // A count without a required share: 30 outs beat 29.
  EXPECT_EQ(Leader(g, 4), (std::pair<std::string, std::string>{"10.0", " Sam Oakes"}));    // IP
}

TEST_F(TeamTabTest, ATeamThatHasNotPlayedShowsItsRealSeasonWithoutHoldsOrQualityStarts) {
  Team().ReplayWins = Team().ReplayLosses = 0;
  // Places 14 to 25 are the twelve pitchers. Giving them real holds and quality starts shows that
  // the blank rows come from the kind on display and not from zeros.
  for (int place = 14; place <= 25; ++place) {
    Player(place).PitchingTotals[kRealKind - 1].Holds = 5;
    Player(place).QualityStarts[0] = 9;
  }
  const TeamTabDisplay d = DisplayTeamTab(p());
  EXPECT_EQ(d.kind, 1);
  EXPECT_EQ(d.battingLeaders.Cell(0, 2), "Real Batting Leaders");
  EXPECT_EQ(d.pitchingLeaders.Cell(16, 0), "Hold");
  EXPECT_EQ(Leader(d.pitchingLeaders, 16), (std::pair<std::string, std::string>{"", ""}));
  EXPECT_EQ(Leader(d.pitchingLeaders, 18), (std::pair<std::string, std::string>{"", ""}));
  // The fixture's regulars qualify over the era's season; the leader has a rate.
  EXPECT_FALSE(Leader(d.battingLeaders, 1).first.empty());
}

// Values that can't be right are replaced on the way to the grid, never in the record. The ten
// games of the fixture make 45 runs 4.5 a game.
TEST_F(TeamTabTest, TeamStatisticsAndTheirRepairsTouchOnlyTheDisplay) {
  TeamRecord& t = Team();
  TeamStatLine& bat = t.TeamBattingLines[TeamLineIndex(2, kReplayKind)];
  bat.AtBats = 300;
  bat.BaseHits = 81;
  t.TeamRunTotals[1].RunsScored = 45;
  t.TeamRunTotals[1].StolenBases = 1200;  // implausible: shown as none
  TeamPitchingTotals& pt = t.TeamPitchingTotals[1];
  pt.EarnedRuns = 30;
  pt.OutsPitched = 270;
  pt.StarterEarnedRuns = 20;
  pt.StarterOuts = 170;
  pt.RelieverEarnedRuns = 10;
  pt.RelieverOuts = 90;  // 10 outs short of the total
  t.TeamPitchingLines[TeamLineIndex(1, kReplayKind)].AtBats = 12000;  // damaged opponents' line
  // Taken after the damage is in place, so the comparison at the end shows that the display
  // changed nothing, not even the bad values.
  const TeamRecord before = t;
  const TeamTabDisplay d = DisplayTeamTab(p());
  const TextGrid& g = d.teamStats;
  EXPECT_EQ(g.Cell(0, 0), "Team Stats");
  EXPECT_EQ(g.Cell(1, 1), ".270");
  EXPECT_EQ(g.Cell(2, 1), "4.5");
  EXPECT_EQ(g.Cell(6, 1), "0.0");
  EXPECT_EQ(g.Cell(8, 1), "3.00");
  // 20 x 27 / 170 = 3.18 for starters and 10 x 27 / 90 = 3.00 for relievers. Their outs add up to
  // 260 of 270, and both rates then carry the mark -i.
  EXPECT_EQ(g.Cell(9, 1), "3.18-i");
  EXPECT_EQ(g.Cell(10, 1), "3.00-i");
  EXPECT_EQ(g.Cell(11, 1), ".000");  // the damaged replay season is shown empty from here on
  EXPECT_EQ(g.Cell(7, 0), "");
  EXPECT_EQ(g.Cell(14, 0), "");
  // Compares the encoded records, which covers all the fields that are stored.
  EXPECT_EQ(EncodeTeamRecord(t), EncodeTeamRecord(before));
}

TEST_F(TeamTabTest, PlayerLabelCountsAgainstTheLimits) {
  p().rules->LeagueRules.ActiveRosterLimitRule = 9;  // 23
  TeamTabDisplay d = DisplayTeamTab(p());
  EXPECT_EQ(d.playerLabel, " 25 players,  25 available (12 pitchers) - Limit 23( 45) ");
  // 25 available players are above the limit of 23.
  EXPECT_TRUE(d.playerLabelWarning);
  // A flag of 1 takes a player out of the available count. With the one marked unavailable that
  // makes 25 - 3 - 1 = 21. Places 1 to 4 are not pitchers, so the 12 stays.
  for (int place = 1; place <= 3; ++place) Player(place).ActiveFlag = 1;
  w().PlayerUnavailable[1][4] = 1;
  d = DisplayTeamTab(p());
  EXPECT_EQ(d.playerLabel, " 25 players,  21 available (12 pitchers) - Limit 23( 45) ");
  EXPECT_FALSE(d.playerLabelWarning);
  // Nothing for a slot without a team.
  w().TeamSlot = 3;
  EXPECT_FALSE(DisplayTeamTab(p()).shown);
}

}  // namespace
}  // namespace bb
