// Moving a team to an open number: its record, manager records, sounds and players
// at the new number, its scheduled and played games renamed, the old number open,
// everything else byte for byte as it was; the refusals; a stop at any step of the
// commit leaves the league before or after; and the move list's rows.
#include "league/setup/teams/team_move.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "records/draft_log_record.h"
#include "records/game/game_result_record.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "records/team_sounds.h"
#include "store/league/game_results.h"
#include "store/league/team_directory.h"
#include "support/fixture_league.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

// The resize pads with zeros, so the result has exactly the asked length even if the read gives
// fewer bytes. Comparisons and direct indexing such as b[0] rely on that.
Bytes Rec(const fs::path& file, std::int64_t n, std::size_t length) {
  Bytes b;
  ReadRecord(file, n, length, b, ShortRecord::Clear);
  b.resize(length, 0);
  return b;
}

struct Game {
  int visitor, home;
};

// Builds a league whose files are marked so that each byte shows where it came from. Team 12 is
// the one that moves, team 41 lies in the other league, and one player of team 12 disagrees with
// his roster.
class TeamMoves : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeagueOf(p, {1, 2, 12, 41});
    LoadTeamDirectory(p);
    // Games by raw records: only the two team bytes matter to a move.
    WriteGames(p.LeagueFile(p.calendar->ScheduleFileName), kScheduleRecordLength, schedule);
    WriteGames(p.LeagueFile(kScoresFileName), kGameResultRecordLength, played);
    // Sounds of every team, each record its own bytes.
    for (int n : {1, 2, 12, 41}) {
      // Each sounds record is filled with its team's number, so a record of all 12s found at 203
      // can only be team 12's.
      Bytes b(kTeamSoundsRecordLength, static_cast<std::uint8_t>(n));
      WriteRecord(p.LeagueFile(kTeamSoundsFileName), n, kTeamSoundsRecordLength, b);
    }
    // A draft log made entirely of 12s would show any renumbering that strayed into it, since
    // every byte looks like the moving team.
    WriteRecord(p.LeagueFile(kDraftLogFileName), 1, kDraftLogRecordLength, Bytes(kDraftLogRecordLength, 12));
    // One of team 12's roster names a player who says he is on team 2.
    const TeamRecord twelve = p.directory->TeamTable[12];
    // The number is kept for the move test, which expects this player to end on team 0 while his
    // team mates follow to 203.
    stray = twelve.RosterPlayerNumbers[3];
    PlayerRecord r = ReadPlayerRecordFrom(p.LeagueFile(kPlayerFileName), stray);
    r.PlayerTeamNumber = 2;
    WritePlayerRecordTo(p.LeagueFile(kPlayerFileName), r);
    // The directory is read again after the player file has changed, so the tests start from what
    // is on disk.
    LoadTeamDirectory(p);
  }
  // Bytes 0 and 1 hold visitor and home, and the remaining bytes are filled with the index plus
  // 100. Records count from 1, so games[1] becomes record 2 with filler 101.
  static void WriteGames(const fs::path& file, std::size_t length, const std::vector<Game>& games) {
    for (std::size_t i = 0; i < games.size(); ++i) {
      Bytes b(length, static_cast<std::uint8_t>(i + 100));
      b[0] = static_cast<std::uint8_t>(games[i].visitor);
      b[1] = static_cast<std::uint8_t>(games[i].home);
      WriteRecord(file, static_cast<std::int64_t>(i + 1), length, b);
    }
  }
  static std::vector<Game> ReadGames(const fs::path& file, std::size_t length, std::size_t count) {
    std::vector<Game> v;
    for (std::size_t i = 1; i <= count; ++i) {
      const Bytes b = Rec(file, static_cast<std::int64_t>(i), length);
      v.push_back({b[0], b[1]});
    }
    return v;
  }
  // Runs after each test, so a prompt mismatch fails a test even when its own checks pass.
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  // The program has to be declared before p, which refers into it, because members are initialised
  // in the order of their declaration.
  test::TestProgram t;
  Program& p = t.p();
  std::vector<Game> schedule{{12, 2}, {2, 12}, {1, 2}, {12, 41}, {41, 1}};
  std::vector<Game> played{{12, 2}, {41, 12}, {1, 41}};
  int stray = 0;
};

// Everything to be compared is read before the move, since the move rewrites the same files. The
// checks afterwards go to the files first and to the directory in memory last.
TEST_F(TeamMoves, TheTeamAndItsGamesGoToTheNewNumber) {
  const fs::path teams = p.LeagueFile(kTeamFileName), managers = p.LeagueFile("ZTManager"),
                 players = p.LeagueFile(kPlayerFileName);
  const TeamRecord before = DecodeTeamRecord(Rec(teams, 12, kTeamRecordLength));
  // A team has two manager records, the second 80 above the first. For team 12 they are 12 and 92,
  // and after the move to 203 they are expected at 203 and 283.
  const Bytes manager = Rec(managers, 12, kManagerRecordLength), plan = Rec(managers, 92, kManagerRecordLength);
  std::vector<Bytes> others;
  for (int n : {1, 2, 41}) others.push_back(Rec(teams, n, kTeamRecordLength));
  const Bytes draftLog = ReadWholeFile(p.LeagueFile(kDraftLogFileName));
  // Players not on team 12 stay byte for byte.
  std::vector<std::pair<int, Bytes>> otherPlayers;
  // Five roster places from each of three teams give fifteen players as a sample. The numbers are
  // stored with the bytes because the rosters are not looked up again after the move.
  for (int n : {1, 2, 41})
    for (int place = 1; place <= 5; ++place) {
      const int number = p.directory->TeamTable[static_cast<std::size_t>(n)].RosterPlayerNumbers[static_cast<std::size_t>(place)];
      otherPlayers.emplace_back(number, Rec(players, number, kPlayerRecordLength));
    }

  // An assertion rather than an expectation, since the checks below mean nothing if the move was
  // refused.
  ASSERT_EQ(MoveTeam(p, 12, 203), TeamMoveOutcome::Moved);

  const TeamRecord moved = DecodeTeamRecord(Rec(teams, 203, kTeamRecordLength));
  EXPECT_EQ(moved.TeamInUse, 1);
  EXPECT_EQ(moved.TeamCity, before.TeamCity);
  EXPECT_EQ(moved.RosterPlayerNumbers, before.RosterPlayerNumbers);
  // The old number is opened by clearing the in-use flag and the roster. The city name remains in
  // the record, so a name alone does not show that a number is taken.
  const TeamRecord left = DecodeTeamRecord(Rec(teams, 12, kTeamRecordLength));
  EXPECT_EQ(left.TeamInUse, 0);
  EXPECT_EQ(left.TeamCity, before.TeamCity);
  for (std::size_t r = 1; r <= 100; ++r) ASSERT_EQ(left.RosterPlayerNumbers[r], 0);
  EXPECT_EQ(Rec(managers, 203, kManagerRecordLength), manager);
  EXPECT_EQ(Rec(managers, 283, kManagerRecordLength), plan);
  EXPECT_EQ(Rec(p.LeagueFile(kTeamSoundsFileName), 203, kTeamSoundsRecordLength),
            Bytes(kTeamSoundsRecordLength, 12));
  for (std::size_t r = 1; r <= 100; ++r) {
    const int number = moved.RosterPlayerNumbers[r];
    // Empty roster places hold no player record to read.
    if (number <= 0) continue;
    // The stray player said he was on team 2, so he is not carried along to 203. His team number
    // becomes 0, even though the moved roster still names him.
    EXPECT_EQ(ReadPlayerRecordFrom(players, number).PlayerTeamNumber, number == stray ? 0 : 203) << number;
  }
  std::size_t k = 0;
  for (int n : {1, 2, 41}) EXPECT_EQ(Rec(teams, n, kTeamRecordLength), others[k++]) << n;
  for (const auto& [number, bytes] : otherPlayers) EXPECT_EQ(Rec(players, number, kPlayerRecordLength), bytes) << number;
  // The whole file is compared, so neither the contents nor the length of the draft log may
  // change.
  EXPECT_EQ(ReadWholeFile(p.LeagueFile(kDraftLogFileName)), draftLog);

  const std::vector<Game> sked = ReadGames(p.LeagueFile(p.calendar->ScheduleFileName), kScheduleRecordLength, 5);
  // Only the 12s change, on whichever side they stand. The third and fifth games do not involve
  // team 12 and must read back as they were written.
  const std::vector<std::pair<int, int>> wantSked{{203, 2}, {2, 203}, {1, 2}, {203, 41}, {41, 1}};
  for (std::size_t i = 0; i < sked.size(); ++i) {
    EXPECT_EQ(sked[i].visitor, wantSked[i].first) << i;
    EXPECT_EQ(sked[i].home, wantSked[i].second) << i;
  }
  const std::vector<Game> games = ReadGames(p.LeagueFile(kScoresFileName), kGameResultRecordLength, 3);
  const std::vector<std::pair<int, int>> wantPlayed{{203, 2}, {41, 203}, {1, 41}};
  for (std::size_t i = 0; i < games.size(); ++i) {
    EXPECT_EQ(games[i].visitor, wantPlayed[i].first) << i;
    EXPECT_EQ(games[i].home, wantPlayed[i].second) << i;
  }
  // The rest of each game record is as it was.
  EXPECT_EQ(Rec(p.LeagueFile(kScoresFileName), 2, kGameResultRecordLength)[500], 101);
  // The directory is read again.
  EXPECT_EQ(p.directory->TeamTable[203].TeamInUse, 1);
  EXPECT_EQ(p.directory->TeamTable[12].TeamInUse, 0);
}

TEST_F(TeamMoves, NumbersThatDoNotAllowAMoveChangeNothing) {
  // One snapshot serves all the cases, so a change made by any of the refused moves shows in the
  // comparison at the end.
  const test::Folder before = test::Snapshot(p.folders.ActiveLeagueFolder);
  struct Case {
    int from, to;
    TeamMoveOutcome outcome;
    const char* message;
  };
  // Number 3 is open and 0 is no team, so neither can be moved. As targets, 2 is taken, 12 is the
  // team itself, and 100 falls in the gap between 80 and 201 where the layout has no numbers.
  const std::vector<Case> cases{{3, 20, TeamMoveOutcome::NoTeam, "Please select a team to move!"},
                                {0, 20, TeamMoveOutcome::NoTeam, "Please select a team to move!"},
                                {12, 2, TeamMoveOutcome::NoOpenNumber, "Please select an available location!"},
                                {12, 12, TeamMoveOutcome::NoOpenNumber, "Please select an available location!"},
                                {12, 100, TeamMoveOutcome::NoOpenNumber, "Please select an available location!"},
                                {12, 0, TeamMoveOutcome::NoOpenNumber, "Please select an available location!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    // The message is queued before the call that shows it, and TearDown reports any that did not
    // match.
    t.prompts().ExpectMessage(c.message);
    EXPECT_EQ(MoveTeam(p, c.from, c.to), c.outcome);
  }
  EXPECT_TRUE(test::Snapshot(p.folders.ActiveLeagueFolder) == before);
}

// The same move is run with stops, and each must leave the folder either wholly as before or
// wholly moved, never a mixture.
TEST_F(TeamMoves, AStopDuringTheCommitLeavesTheLeagueBeforeOrAfter) {
  int steps = 0;
  test::CheckEveryStop(p.folders.ActiveLeagueFolder, [&] { MoveTeam(p, 12, 203); }, &steps);
  // Without a lower bound the test could pass while hardly any step of the commit had been tried.
  EXPECT_GT(steps, 2);
}

TEST_F(TeamMoves, TheListShowsEveryNumberUnderItsDivision) {
  p.rules->LeagueRules.LeagueNames = {"Northern", "Southern"};
  // Division names are indexed from 0, so entry 8 belongs to division 9, which is shown as league
  // 1's fifth. Entry 4 belongs to division 5, league 2's first.
  p.rules->LeagueRules.DivisionNames[8] = "West";
  p.rules->LeagueRules.DivisionNames[4] = "East";
  const std::vector<MoveListRow> rows = MoveListRows(p);
  // Twelve divisions each take one heading and ten numbers, so 12 × 11 = 132 rows. Headings stand
  // at multiples of 11: row 44 opens the fifth block and row 66 the seventh.
  ASSERT_EQ(rows.size(), 132u);
  // The team field tells the kinds of row apart: -1 for a heading, 0 for an open location,
  // otherwise the team's number.
  EXPECT_EQ(rows[0].team, -1);
  EXPECT_EQ(rows[44].text, "   LEAGUE 1 NORTHERN   DIVISION 5 WEST");
  EXPECT_EQ(rows[66].text, "   LEAGUE 2 SOUTHERN   DIVISION 1 EAST");
  EXPECT_EQ(rows[1].team, 1);
  EXPECT_EQ(rows[1].open, 0);
  EXPECT_EQ(rows[3].text, "  3 *** Available Location ***");
  EXPECT_EQ(rows[3].team, 0);
  EXPECT_EQ(rows[3].open, 3);
  // Row 11 is the second heading, so number 11 is on row 12 and number 12 on row 13.
  EXPECT_EQ(rows[13].team, 12);
  EXPECT_EQ(rows[13].text.size(), 19u);
  // The fifth block is division 9, so the row after its heading is 201 and not 41. League 1 is
  // listed completely before league 2.
  EXPECT_EQ(rows[45].open, 201);
  EXPECT_EQ(rows[67].team, 41);
  EXPECT_EQ(rows[131].open, 240);
  // The text shows the place within the division, not the team number. Row 21 is number 20, the
  // tenth of division 2.
  EXPECT_EQ(rows[21].text.substr(0, 4), " 10 ");
}

}  // namespace
}  // namespace bb
