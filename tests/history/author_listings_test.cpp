/*
 * Checks the listings built from a league's player and team tables, comparing whole lines with
 * their blanks. Helper functions make records holding only the games, starts or fielding a case
 * needs; Table puts an unused element in front, so player 1 is element 1 and a count names the
 * last element read. The listing functions return plain lines, and the tests find them by fixed
 * index where the order matters and by their opening text elsewhere.
 */
#include "history/author_listings.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb {
namespace {

const std::vector<std::string> kNames = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

PlayerRecord Player(int team, int realGames, int replayGames) {
  PlayerRecord r;
  r.PlayerTeamNumber = static_cast<std::int16_t>(team);
  r.BattingExtrasByKind[0].GamesPlayed = static_cast<std::int16_t>(realGames);
  r.BattingExtrasByKind[1].GamesPlayed = static_cast<std::int16_t>(replayGames);
  return r;
}
// Batting games stay 0, which keeps a pitcher out of the batter ranges, and the counts go into
// single bytes, so a value above 255 would wrap.
PlayerRecord Pitcher(int team, int realGames, int replayGames, int realStarts = 0) {
  PlayerRecord r = Player(team, 0, 0);
  r.PitchingTotals[0].GamesPitched = static_cast<std::uint8_t>(realGames);
  r.PitchingTotals[1].GamesPitched = static_cast<std::uint8_t>(replayGames);
  r.PitchingTotals[0].GamesStarted = static_cast<std::uint8_t>(realStarts);
  return r;
}
// Element 0 unused, as the league's table keeps it.
std::vector<PlayerRecord> Table(std::vector<PlayerRecord> players) {
  players.insert(players.begin(), PlayerRecord{});
  return players;
}
std::vector<TeamRecord> Teams() {
  std::vector<TeamRecord> teams(241);
  for (int t : {1, 2, 41, 205}) {
    teams[static_cast<std::size_t>(t)].TeamInUse = 1;
    teams[static_cast<std::size_t>(t)].TeamCity = "City" + std::to_string(t);
  }
  return teams;
}
// Matches only at the start of a line and returns the first hit; the marker returned when nothing
// matches makes a missing line show up in the failure text.
std::string LineOf(const std::vector<std::string>& lines, const std::string& start) {
  for (const std::string& l : lines)
    if (l.rfind(start, 0) == 0) return l;
  return "<none>";
}

TEST(AuthorListings, NumberItemsAndTabs) {
  EXPECT_EQ(NumberItem(12), " 12 ");
  EXPECT_EQ(NumberItem(0), " 0 ");
  EXPECT_EQ(NumberItem(-7), "-7 ");
  std::string line = "Games";
  // Column 12 means 11 characters before the next text, so five letters get six blanks; a column
  // already passed adds nothing.
  TabTo(line, 12);
  EXPECT_EQ(line, "Games      ");
  TabTo(line, 3);
  EXPECT_EQ(line, "Games      ");
}

TEST(AuthorListings, GamesDistributionBuckets) {
  // A 170-game replay regular lands in the top batter bucket; a 162-game real season
  // in the 160 range; team 99 and teams 81..200 are left out.
  const auto table = Table({Player(1, 162, 170), Player(2, 75, 60), Player(205, 5, 0), Player(99, 150, 150),
                            Player(120, 150, 150), Pitcher(1, 65, 40), Pitcher(41, 112, 120), Pitcher(2, 20, 30)});
  const std::vector<std::string> lines = GamesDistributionLines(table, 8);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "Batter Games");
  EXPECT_EQ(lines[2], "Games 160 + 1   1 ");
  // Ranges run down in tens from 160 to 10, sixteen lines. The player with 5 real games is below
  // the last one and falls in none of them.
  EXPECT_EQ(lines[17], "Games 10 +  0   0 ");
  // The two columns are counted apart: 75 real games land in this range, the same player's 60
  // replay games in the one below.
  EXPECT_EQ(LineOf(lines, "Games 70 +"), "Games 70 +  1   0 ");
  EXPECT_EQ(LineOf(lines, "Games 60 +"), "Games 60 +  0   1 ");
  EXPECT_EQ(LineOf(lines, "Real/Replay Averages   160 +"), "Real/Replay Averages   160 +   162.0 170.0");
  // An empty range reads 0.
  EXPECT_EQ(LineOf(lines, "Real/Replay Averages   150 +"), "Real/Replay Averages   150 +   0.0 0.0");
  const auto pitchers = std::find(lines.begin(), lines.end(), "Pitcher Games");
  ASSERT_NE(pitchers, lines.end());
  EXPECT_EQ(*(pitchers - 1), "------------------------------");
  // 112 and 120 games go to the top pitcher bucket; the 20-game pitcher is not counted.
  EXPECT_EQ(*(pitchers + 1), "Games 110 + 1   1 ");
  EXPECT_EQ(*(pitchers + 9), "Games 30 +  0   0 ");
  EXPECT_EQ(LineOf(std::vector<std::string>(pitchers, lines.end()), "Games 60 +"), "Games 60 +  1   0 ");
  const auto averages = std::find(lines.begin(), lines.end(), "Pitcher Real/Replay Games By Range");
  ASSERT_NE(averages, lines.end());
  // The 112-game pitcher belongs to the range above and adds nothing at 100.
  EXPECT_EQ(*(averages + 1), "Real/Replay Averages   100 +   0.0 0.0");
  // Players are grouped by real games alone here, so 40 replay games are averaged in the 60 range.
  EXPECT_EQ(*(averages + 5), "Real/Replay Averages   60 +    65.0 40.0");
  EXPECT_EQ(lines.back(), "");
  // Records past the count are not read.
  EXPECT_EQ(GamesDistributionLines(table, 1)[2], "Games 160 + 1   1 ");
  EXPECT_EQ(LineOf(GamesDistributionLines(table, 1), "Games 70 +"), "Games 70 +  0   0 ");
}

TEST(AuthorListings, GamesMismatchOnlyForPlayedTeams) {
  PlayerRecord wide = Player(1, 150, 120);
  wide.LastName = "Holloway";
  PlayerRecord narrow = Player(1, 150, 126);
  // 40 games against 5 pitched, but the listing compares batting games, which are 0 on both sides.
  PlayerRecord pitcher = Pitcher(1, 40, 5);
  auto teams = Teams();
  const auto table = Table({wide, narrow, pitcher});
  // A league that has not played is silent.
  EXPECT_TRUE(GamesMismatchLines(table, 3, teams).empty());
  teams[1].ReplayWins = 3;
  const auto lines = GamesMismatchLines(table, 3, teams);
  ASSERT_EQ(lines.size(), 1u);
  // The gap of 30 is listed and the gap of 24 is not; the last case shows that 25 is enough.
  EXPECT_EQ(lines[0], "City1           Holloway         150  Replay: 120 ");
  // Fewer replay games by 25 in the other direction.
  PlayerRecord more = Player(1, 100, 125);
  EXPECT_EQ(GamesMismatchLines(Table({more}), 1, teams).size(), 1u);
}

TEST(AuthorListings, FreeAgentCorrectionLines) {
  std::vector<PlayerRecord> players;
  for (int i = 0; i < 6; ++i) {
    PlayerRecord r = Player(99, 0, 0);
    r.FirstName = "Al  ";
    r.LastName = " Free" + std::to_string(i);
    r.CombinedBattingLine.AtBats = 100;
    r.PitchingTotals[0].GamesPitched = static_cast<std::uint8_t>(i);
    players.push_back(r);
  }
  players.push_back(Player(1, 10, 10));
  const auto lines = FreeAgentCorrectionLines(Table(players), 7);
  // Names are trimmed before they are joined, and the number is at bats plus real games pitched:
  // 100 + 0 here, 100 + 5 for the sixth player.
  EXPECT_EQ(lines[0], "Case \"Al Free0\"              : If AbGcT =  100  Then CorrectPark = ");
  EXPECT_EQ(lines[1], "");
  // After the fifth player one more empty line.
  EXPECT_EQ(lines[10], "");
  EXPECT_EQ(lines[11], "Case \"Al Free5\"              : If AbGcT =  105  Then CorrectPark = ");
  // Six players of two lines each and the extra empty line make 13; the player of team 1 adds
  // none.
  EXPECT_EQ(lines.size(), 13u);
}

TEST(AuthorListings, TeamGapsOfAShortTeam) {
  std::vector<PlayerRecord> players;
  // Team 1: 9 qualified pitchers of 15 starts each and a catcher of 120 games.
  for (int i = 0; i < 9; ++i) players.push_back(Pitcher(1, 30, 30, 15));
  players.push_back(Pitcher(1, 2, 2, 10));  // not more than 2 games: not counted
  PlayerRecord catcher = Player(1, 120, 0);
  catcher.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 2))].GamesAtPosition = 120;
  players.push_back(catcher);
  // Every other position: two players of 80 games.
  for (int pos = 3; pos <= 9; ++pos)
    for (int k = 0; k < 2; ++k) {
      PlayerRecord r = Player(1, 80, 0);
      r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition = 80;
      players.push_back(r);
    }
  // Team 2 is complete: 11 pitchers of 15 starts and the same fielders, a second catcher.
  for (int i = 0; i < 11; ++i) players.push_back(Pitcher(2, 30, 30, 15));
  for (int pos = 2; pos <= 9; ++pos)
    for (int k = 0; k < 2; ++k) {
      PlayerRecord r = Player(2, 80, 0);
      r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition = 80;
      players.push_back(r);
    }
  auto teams = Teams();
  const auto count = static_cast<std::int64_t>(players.size());
  // Team 41 and 205 are in use without players: every count is short.
  auto lines = TeamGapLines(Table(players), count, teams, kNames);
  // A team without players fills 14 lines: name, pitchers, starts, eight positions and three empty
  // lines. Team 1 needs 7, since its only short position is catcher, and team 2 prints nothing.
  ASSERT_EQ(lines.size(), 7u + 2 * 14u);
  EXPECT_EQ(lines[7], "City41         ");
  EXPECT_EQ(lines[21], "City205        ");
  EXPECT_EQ(lines[23], "Games Started: 0 ");
  teams[41].TeamInUse = 0;
  teams[205].TeamInUse = 0;
  lines = TeamGapLines(Table(players), count, teams, kNames);
  // The pitcher with 2 games is missing from both figures: 9 pitchers, and 9 × 15 = 135 starts
  // instead of 145.
  const std::vector<std::string> expected = {"City1          ", "Pitchers: 9 ", "Games Started: 135 ", "C: 120 ", "", "", ""};
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace bb
