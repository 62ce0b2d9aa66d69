/*
 * Tests the planning of lineups by date: where a cell lies in the manager records, the list of a
 * club's games with both starters, the counts of planned starts, and the lines for one day's
 * lineup and for the preset lineups. A test adds games to the schedule and cells to the plans in
 * memory, then runs a listing for club 3 in slot 1. An opponent's starters come from its files, so
 * its plan must be written before it can show. One screen state lasts through a test and carries
 * flags, game tables and kept opponent records from call to call.
 */
#include "roster/daily_lineups.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/league/team_directory.h"
#include "store/settings/text_tables.h"
#include "store/team/depth/position_depth.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

TEST(DailyLineupCells, BlocksByMonthAndTheirEdges) {
  ManagerRecord m;
  ManagerLineupRecord l;
  struct Case {
    int month, day, game, place;
    const std::uint8_t* block;  // nullptr: no block holds the cell
    std::size_t index;
  };
  // Within a block the month runs fastest, then day, place and game. For March to October the
  // index is (month - 3) + 8 * (day - 1) + 248 * (place - 1) + 2480 * (game - 1), so October 31,
  // game 2, place 10 gives 7 + 240 + 2232 + 2480 = 4959. The two-month blocks use steps of 2, 62
  // and 620 instead. Each month has room for 31 days, February too.
  const Case cases[] = {
      {3, 1, 1, 1, m.DailyLineupPlayers.data(), 0},
      {10, 1, 1, 1, m.DailyLineupPlayers.data(), 7},
      {3, 2, 1, 1, m.DailyLineupPlayers.data(), 8},
      {3, 1, 1, 2, m.DailyLineupPlayers.data(), 248},
      {3, 1, 2, 1, m.DailyLineupPlayers.data(), 2480},
      {10, 31, 2, 10, m.DailyLineupPlayers.data(), 4959},
      {1, 1, 1, 1, l.DailyLineupPlayersJanFeb.data(), 0},
      {2, 31, 2, 10, l.DailyLineupPlayersJanFeb.data(), 1239},
      {11, 1, 1, 1, l.DailyLineupPlayersNovDec.data(), 0},
      {12, 1, 1, 1, l.DailyLineupPlayersNovDec.data(), 1},
      {11, 2, 1, 1, l.DailyLineupPlayersNovDec.data(), 2},
      {12, 31, 2, 10, l.DailyLineupPlayersNovDec.data(), 1239},
      {0, 1, 1, 1, nullptr, 0},
      {13, 1, 1, 1, nullptr, 0},
      {4, 0, 1, 1, nullptr, 0},
      {4, 32, 1, 1, nullptr, 0},
      {4, 1, 0, 1, nullptr, 0},
      {4, 1, 3, 1, nullptr, 0},
      {4, 1, 1, 0, nullptr, 0},
      {4, 1, 1, 11, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day) + " g" + std::to_string(c.game) + " p" +
                 std::to_string(c.place));
    std::uint8_t* cell = DailyLineupPlayerByte(m, l, c.month, c.day, c.game, c.place);
    if (c.block == nullptr) {
      // Outside the ranges both byte lookups give null, while the reader gives an empty entry, so
      // its callers need no null check.
      EXPECT_EQ(cell, nullptr);
      EXPECT_EQ(DailyLineupPositionByte(m, l, c.month, c.day, c.game, c.place), nullptr);
      EXPECT_EQ(DailyLineupCell(m, l, c.month, c.day, c.game, c.place).roster, 0);
      continue;
    }
    // Compares addresses, not contents, so a cell in the wrong block fails even if it holds the
    // same byte.
    ASSERT_EQ(cell, c.block + c.index);
    // The position byte sits at the same index of the matching block, and the
    // reader the game uses sees both.
    std::uint8_t* position = DailyLineupPositionByte(m, l, c.month, c.day, c.game, c.place);
    ASSERT_NE(position, nullptr);
    *cell = 42;
    *position = 7;
    // The two bytes differ, so a reader that swapped player and position would be caught.
    const DailyLineupEntry e = DailyLineupCell(m, l, c.month, c.day, c.game, c.place);
    EXPECT_EQ(e.roster, 42);
    EXPECT_EQ(e.position, 7);
    *cell = 0;
    *position = 0;
  }
}

class DailyLineupsTest : public ::testing::Test {
 protected:
  static constexpr int kClub = 3, kRival = 4, kOther = 5;
  void SetUp() override {
    t.SaveSettingsForThisLeague();
    BuildStatLabels(p());
    test::WriteFixtureLeagueOf(p(), {kClub, kRival, kOther});
    LoadTeamDirectory(p());
    w().TeamSlot = 1;
    w().CurrentTeam = kClub;
    w().SlotTeamNumber[1] = kClub;
    LoadTeam(p());
    CalendarState& c = *p().calendar;
    // Entry 0 is a blank record, so games are numbered from 1 and the first one added is at index
    // 1.
    c.ScheduleTable.assign(1, ScheduleGameRecord{});
    c.ScheduledGameCount = 0;
  }
  Program& p() { return t.p(); }
  WorkingSet& w() { return *t.p().working; }
  PlayerRecord& Player(int index) { return w().PlayerTable[1][static_cast<std::size_t>(index)]; }
  // Appends a game to the schedule in memory. Team number 1 of the record is the visitor and 2 the
  // home club, and ofDay tells the games of a doubleheader apart.
  void AddGame(int visitor, int home, int month, int day, int ofDay = 1) {
    ScheduleGameRecord g;
    g.GameTeamNumbers[1] = static_cast<std::uint8_t>(visitor);
    g.GameTeamNumbers[2] = static_cast<std::uint8_t>(home);
    g.ScheduledMonth = static_cast<std::uint8_t>(month);
    g.ScheduledDay = static_cast<std::uint8_t>(day);
    g.GameNumberOfDay = static_cast<std::uint8_t>(ofDay);
    g.ScheduledGameStatus = 'U';
    p().calendar->ScheduleTable.push_back(g);
    // The count leaves out the blank entry 0.
    p().calendar->ScheduledGameCount = static_cast<int>(p().calendar->ScheduleTable.size()) - 1;
  }
  // Plans a player for one place in memory only; a test that wants the files to hold it calls
  // WriteManagerRecords afterwards. The cell pointers are written through unchecked, so month,
  // day, game (1 or 2) and place (1 to 10) must be in range.
  void SetCell(int team, int month, int day, int game, int place, int roster, int position) {
    ManagerRecord& m = p().directory->ManagerTable[static_cast<std::size_t>(team)];
    ManagerLineupRecord& l = p().directory->ManagerPlanTable[static_cast<std::size_t>(team)];
    *DailyLineupPlayerByte(m, l, month, day, game, place) = static_cast<std::uint8_t>(roster);
    *DailyLineupPositionByte(m, l, month, day, game, place) = static_cast<std::uint8_t>(position);
  }
  // The rival's player at a roster place as its files hold him.
  PlayerRecord RivalOnDisk(int place) {
    Bytes buf;
    // Goes from the roster place to the player's number in the directory and reads that record
    // directly, leaving the working set's slots alone.
    const int number = p().directory->TeamTable[kRival].RosterPlayerNumbers[static_cast<std::size_t>(place)];
    ReadRecord(p().LeagueFile(kPlayerFileName), number, kPlayerRecordLength, buf, ShortRecord::Clear);
    return DecodePlayerRecord(buf);
  }
  std::string Short(const PlayerRecord& r) { return std::string(TrimmedView(r.ShortName)); }
  // Draws the list with the shared screen state, so a second call may use opponent records kept by
  // the first. A refused draw fails the test here.
  TextGrid Grid() {
    TextGrid g;
    EXPECT_TRUE(ListTeamGames(p(), screen, true, 4000, g));
    return g;
  }
  test::TestProgram t;
  RosterScreenState screen;
};

TEST_F(DailyLineupsTest, StartersGridHomeAwayDoubleheadersAndOpponents) {
  AddGame(kClub, kRival, 4, 5);      // away
  AddGame(kOther, kRival, 4, 5);     // not the club's
  AddGame(kRival, kClub, 4, 6, 1);   // home, a doubleheader
  AddGame(kRival, kClub, 4, 6, 2);
  AddGame(kClub, kOther, 11, 2);     // the November block
  // The club's pitcher 20 starts three listed games, pitcher 21 the second game of
  // the doubleheader (on place 9, batting); a place naming a roster index above 100
  // is passed over.
  SetCell(kClub, 4, 5, 1, 1, 150, 1);
  // Place 10 is the pitcher's, so this is the usual way to name a starter.
  SetCell(kClub, 4, 5, 1, 10, 20, 1);
  SetCell(kClub, 4, 6, 1, 10, 20, 1);
  SetCell(kClub, 4, 6, 2, 9, 21, 1);
  SetCell(kClub, 11, 2, 1, 10, 20, 1);
  // The rival plans its starters in its files.
  SetCell(kRival, 4, 5, 1, 10, 22, 1);
  SetCell(kRival, 4, 6, 2, 10, 23, 1);
  WriteManagerRecords(p(), kRival);

  const TextGrid g = Grid();
  // The headings and four games: the one between the rival and the third club is left out.
  ASSERT_EQ(g.Rows(), 5);
  EXPECT_EQ(g.Cell(0, 0), "Date");
  EXPECT_EQ(g.Cell(0, 1), "Starter");
  EXPECT_EQ(g.Cell(0, 2), " Opp");
  EXPECT_EQ(g.Cell(0, 3), "Opp Starter");
  // The four widths add up to the 4000 passed in.
  EXPECT_EQ(g.columnWidths, (std::vector<int>{640, 1380, 600, 1380}));
  EXPECT_EQ(g.Cell(1, 0), "Apr 5");
  EXPECT_EQ(g.Cell(4, 0), "Nov 2");
  // An @ marks a game away; at home two blanks stand in its place.
  EXPECT_EQ(g.Cell(1, 2), "@T4 ");
  EXPECT_EQ(g.Cell(2, 2), "  T4 ");
  EXPECT_EQ(g.Cell(4, 2), "@T5 ");
  const std::string p20 = std::string(1, Player(20).Throws) + " " + Short(Player(20));
  // The number in brackets is the pitcher's running count of listed starts. Pitcher 20 gets 1, 2
  // and 3 on rows 1, 2 and 4, and pitcher 21 begins his own count at 1 on row 3.
  EXPECT_EQ(g.Cell(1, 1), p20 + " (1)");
  EXPECT_EQ(g.Cell(2, 1), p20 + " (2)");
  EXPECT_EQ(g.Cell(3, 1), std::string(1, Player(21).Throws) + " " + Short(Player(21)) + " (1)");
  EXPECT_EQ(g.Cell(4, 1), p20 + " (3)");
  const PlayerRecord r22 = RivalOnDisk(22), r23 = RivalOnDisk(23);
  EXPECT_EQ(g.Cell(1, 3), std::string(1, r22.Throws) + " " + Short(r22));
  // The rival planned only the second game of the doubleheader, so the first shows no opposing
  // starter.
  EXPECT_EQ(g.Cell(2, 3), "");
  EXPECT_EQ(g.Cell(3, 3), std::string(1, r23.Throws) + " " + Short(r23));
  EXPECT_EQ(g.Cell(4, 3), "");

  const TeamGameTables& tables = screen.TeamGames;
  ASSERT_EQ(tables.Count(), 4);
  // Maps each listed game to its schedule entry, with element 0 as a filler. Entry 2 is missing
  // because the club does not play in it.
  EXPECT_EQ(tables.TeamGameScheduleIndex, (std::vector<int>{0, 1, 3, 4, 5}));
  EXPECT_EQ(tables.TeamGameOfDay, (std::vector<int>{0, 1, 1, 2, 1}));
  // Indexed by team number: both opponents are marked, the club itself is not.
  EXPECT_EQ(tables.OpponentListed[kRival], 1);
  EXPECT_EQ(tables.OpponentListed[kOther], 1);
  EXPECT_EQ(tables.OpponentListed[kClub], 0);
}

TEST_F(DailyLineupsTest, ARedrawChangesNoTableEvenWithAnOpponentsUnsavedChange) {
  AddGame(kClub, kRival, 4, 5);
  AddGame(kOther, kClub, 4, 7);
  SetCell(kRival, 4, 5, 1, 10, 22, 1);
  WriteManagerRecords(p(), kRival);
  // Slot 3 holds a team of its own, and the rival has a change not yet saved: a
  // new starter in memory and another name.
  w().SlotTeamNumber[3] = kOther;
  // A marked name in slot 3 lets the snapshot show whether drawing the list loaded another team
  // over it.
  w().PlayerTable[3][7].LastName = "Kept";
  SetCell(kRival, 4, 5, 1, 10, 23, 1);
  p().directory->TeamTable[kRival].TeamCity = "Unsaved City   ";

  // Encodes the team, manager and lineup records of each team number, and slot 3's players, to
  // bytes, so a change in any encoded field shows up in one comparison.
  auto snapshot = [&] {
    std::vector<Bytes> s;
    for (int team = 1; team <= kTeamNumberCapacity; ++team) {
      const auto tt = static_cast<std::size_t>(team);
      s.push_back(EncodeTeamRecord(p().directory->TeamTable[tt]));
      s.push_back(EncodeManager(p().directory->ManagerTable[tt]));
      s.push_back(EncodeManagerLineup(p().directory->ManagerPlanTable[tt]));
    }
    for (int r = 1; r <= kRosterPlaces; ++r) s.push_back(EncodePlayerRecord(w().PlayerTable[3][static_cast<std::size_t>(r)]));
    return s;
  };
  const std::vector<Bytes> before = snapshot();
  const int slotTeam = w().SlotTeamNumber[3];
  const TextGrid first = Grid();
  const TextGrid again = Grid();  // from the kept records
  // Tells only that something changed, not which record.
  EXPECT_TRUE(snapshot() == before);
  EXPECT_EQ(w().SlotTeamNumber[3], slotTeam);
  EXPECT_EQ(w().TeamSlot, 1);
  EXPECT_EQ(w().CurrentTeam, kClub);
  // The opponent's column shows what his files plan.
  const PlayerRecord r22 = RivalOnDisk(22);
  EXPECT_EQ(first.Cell(1, 3), std::string(1, r22.Throws) + " " + Short(r22));
  // Drawing from the kept records must give the same cells as reading the files.
  EXPECT_EQ(again.cells, first.cells);

  // A save of the rival's records (from another window, say) is seen by the files'
  // look; the window's own saves drop the kept records outright.
  const std::filesystem::path managers = p().LeagueFile("ZTManager");
  // Remembers the file's time before the save, so that the two saves below can be given chosen
  // times.
  const auto time = std::filesystem::last_write_time(managers);
  WriteManagerRecords(p(), kRival);
  // Moves the time two seconds on, so the save counts as newer however coarse the file system's
  // clock is. The starter now written is 23.
  std::filesystem::last_write_time(managers, time + std::chrono::seconds(2));
  const PlayerRecord r23 = RivalOnDisk(23);
  EXPECT_EQ(Grid().Cell(1, 3), std::string(1, r23.Throws) + " " + Short(r23));
  SetCell(kRival, 4, 5, 1, 10, 22, 1);
  WriteManagerRecords(p(), kRival);
  // Sets the very time the list saw last. The file now holds 22, but by its time it has not
  // changed, so the list goes on showing 23.
  std::filesystem::last_write_time(managers, time + std::chrono::seconds(2));
  EXPECT_EQ(Grid().Cell(1, 3), std::string(1, r23.Throws) + " " + Short(r23));  // looks the same: kept
  // Once the kept records are dropped, the next draw has to read the files and finds 22.
  DropOpponentLineups(screen);
  EXPECT_EQ(Grid().Cell(1, 3), std::string(1, r22.Throws) + " " + Short(r22));
}

TEST_F(DailyLineupsTest, GuardsLeaveTheGridAsItWas) {
  AddGame(kClub, kRival, 4, 5);
  TextGrid g;
  g.Reset(1, 1);
  g.Cell(0, 0) = "kept";
  EXPECT_FALSE(ListTeamGames(p(), screen, false, 4000, g));
  // This flag works once: the refused call clears it, and the following call is judged by the
  // other guards.
  screen.SkipNextTeamGamesList = 1;
  EXPECT_FALSE(ListTeamGames(p(), screen, true, 4000, g));
  EXPECT_EQ(screen.SkipNextTeamGamesList, 0);
  // A game in progress of this kind blocks the list; the flag is taken back before the next guard
  // is tried.
  p().session.GameInProgress = "Y";
  p().session.GameKind = "E";
  EXPECT_FALSE(ListTeamGames(p(), screen, true, 4000, g));
  p().session.GameInProgress = "N";
  // Slot 1 still holds the club, but the list is refused while another slot is the working one.
  w().TeamSlot = 3;
  EXPECT_FALSE(ListTeamGames(p(), screen, true, 4000, g));
  w().TeamSlot = 1;
  // Here the slot is right, but the current team is not the one slot 1 holds.
  w().CurrentTeam = kRival;
  EXPECT_FALSE(ListTeamGames(p(), screen, true, 4000, g));
  EXPECT_EQ(g.Cell(0, 0), "kept");
  w().CurrentTeam = kClub;
  // With each guard lifted the same game is listed, one row under the headings, which shows that
  // the refusals came from the guards.
  EXPECT_EQ(Grid().Rows(), 2);
}

TEST_F(DailyLineupsTest, NoGamesGivesHeadingsOnlyAndAnEmptyList) {
  // The schedule is not empty, but its one game is between two other clubs.
  AddGame(kRival, kOther, 4, 5);
  EXPECT_EQ(Grid().Rows(), 1);
  const DailyLineupGameList list = ListDailyLineupGames(p(), screen, true);
  // An empty list still counts as drawn, unlike a refusal, which leaves this false.
  EXPECT_TRUE(list.drawn);
  EXPECT_TRUE(list.lines.empty());
}

TEST_F(DailyLineupsTest, GameListLinesAndItsGuards) {
  AddGame(kClub, kRival, 4, 5);
  AddGame(kRival, kClub, 4, 15, 1);
  AddGame(kRival, kClub, 4, 15, 2);
  // Both fields start nonzero so that the reset checked below can be seen: building the list
  // clears the chosen month and the drop mark.
  screen.DailyLineupMonth = 4;
  screen.LineupDropMade = 1;
  DailyLineupGameList list = ListDailyLineupGames(p(), screen, true);
  ASSERT_EQ(list.lines.size(), 3u);
  const std::string rival = "Town4" + std::string(10, ' ');
  // The date part takes ten characters on each line, so the opponents line up: a one-digit day
  // gets an extra blank, and (2) takes up blanks. Only the second game of a doubleheader is
  // numbered.
  EXPECT_EQ(list.lines[0], "Apr 5    @" + rival);
  EXPECT_EQ(list.lines[1], "Apr 15    " + rival);
  EXPECT_EQ(list.lines[2], "Apr 15(2) " + rival);
  EXPECT_TRUE(list.listsEnabled);
  EXPECT_EQ(screen.DailyLineupMonth, 0);
  EXPECT_EQ(screen.LineupDropMade, 0);

  // A game in progress does not stop this list, as it can the starters grid; it disables the lists
  // and changes the button's label.
  p().session.GameInProgress = "Y";
  list = ListDailyLineupGames(p(), screen, true);
  EXPECT_FALSE(list.listsEnabled);
  EXPECT_EQ(list.loadLabel, "Load Lineup For Date");
  p().session.GameInProgress = "N";
  // Sets one flag at a time and clears it again, so each is shown to refuse the list by itself.
  for (int* guard : {&screen.SuppressDailyGameList, &screen.RosterScreenLoading, &screen.RosterDateResetRunning}) {
    *guard = 1;
    EXPECT_FALSE(ListDailyLineupGames(p(), screen, true).drawn);
    *guard = 0;
  }
  EXPECT_FALSE(ListDailyLineupGames(p(), screen, false).drawn);
}

TEST_F(DailyLineupsTest, StartCountsOverPlannedDatesAndPlaceTen) {
  AddGame(kClub, kRival, 4, 5);
  AddGame(kClub, kRival, 4, 6);
  AddGame(kRival, kClub, 12, 1);
  SetCell(kClub, 4, 5, 1, 1, 2, 2);   // catcher
  SetCell(kClub, 4, 6, 1, 1, 2, 3);   // at first base
  SetCell(kClub, 12, 1, 1, 1, 2, 2);  // a planned date in December
  SetCell(kClub, 4, 5, 1, 2, 3, 11);  // a position past 10 counts nowhere
  SetCell(kClub, 4, 5, 1, 10, 20, 0); // place 10 is the pitcher's whatever its cell
  SetCell(kClub, 4, 7, 1, 1, 4, 2);   // no game that day
  const StartCounts c = CountStartsByPosition(p());
  // The first index is the position, the second the roster place. Player 2 catches on April 5 and
  // December 1, which gives 2, and his game at first base brings his total to 3.
  EXPECT_EQ(c.StartsByPosition[2][2], 2);
  EXPECT_EQ(c.StartsByPosition[3][2], 1);
  EXPECT_EQ(c.StartsTotal[2], 3);
  // A position past 10 is left out of the total as well, not only of the table by position.
  EXPECT_EQ(c.StartsTotal[3], 0);
  EXPECT_EQ(c.StartsByPosition[0][3], 0);
  // Pitcher 20's cell says position 0, yet he is counted at position 1 because he stands on place
  // 10.
  EXPECT_EQ(c.StartsByPosition[1][20], 1);
  EXPECT_EQ(c.StartsTotal[4], 0);
}

TEST_F(DailyLineupsTest, DailyStartersLinesPitcherTwiceAndLeftPlayersCleared) {
  AddGame(kClub, kRival, 4, 5);
  // Players 1 to 8 take places 1 to 8 at positions 2 to 9, which leaves position 1 for the pitcher
  // on place 9.
  for (int place = 1; place <= 8; ++place) SetCell(kClub, 4, 5, 1, place, place, place + 1 > 9 ? 9 : place + 1);
  SetCell(kClub, 4, 5, 1, 9, 20, 1);  // no designated hitter: the pitcher bats ninth
  // Player 8 has left the club: his place shows empty and its position is cleared.
  Player(8).PlayerTeamNumber = kOther;
  screen.DailyLineupMonth = 4;
  screen.DailyLineupDay = 5;
  screen.DailyLineupGame = 1;
  const std::vector<std::string> lines = ListDailyStarters(p(), screen);
  // Nine batting places and a line for the pitcher.
  ASSERT_EQ(lines.size(), 10u);
  const PlayerRecord& first = Player(1);
  const std::string abbr2 = p().settings->tables.PositionAbbreviations[2];
  // The name is cut at 15 characters and the position right-justified in two. Both counts are 1,
  // as the player is planned for a single game.
  EXPECT_EQ(lines[0], "1 " + std::string(1, first.Bats) + " " + first.ShortName.substr(0, 15) + " " +
                          std::string(2 - abbr2.size(), ' ') + abbr2 + "    1/1");
  // The line keeps its place number and its width, with blanks for the missing player and zero
  // counts.
  EXPECT_EQ(lines[7], "8   " + std::string(15, ' ') + "       0/0");
  // Listing is not read-only: it clears the position in the club's plan in memory.
  EXPECT_EQ(DailyLineupCell(p().directory->ManagerTable[kClub], p().directory->ManagerPlanTable[kClub], 4, 5, 1, 8)
                .position,
            0);
  EXPECT_EQ(screen.DailyStarterPlayer[9], 20);
  EXPECT_EQ(screen.DailyStarterPosition[9], 1);
  // Nothing was planned on place 10; the listing fills it with the man who pitches from place 9,
  // so he appears on two lines.
  EXPECT_EQ(screen.DailyStarterPlayer[10], 20);
  EXPECT_EQ(lines[9], "P " + Short(Player(20)) + " " + std::string(1, Player(20).Throws) + "HP 1 Starts");
  EXPECT_TRUE(lines[8].find(Short(Player(20))) != std::string::npos);

  screen.SuppressDailyGameList = 1;
  EXPECT_TRUE(ListDailyStarters(p(), screen).empty());
}

TEST_F(DailyLineupsTest, PresetLineupLinesAndDepthCounts) {
  // Clears the presets of the whole roster first, so that only the entries set below can fill a
  // place.
  for (int r = 1; r <= kRosterPlaces; ++r) {
    Player(r).PresetLineupSpot.fill(0);
    Player(r).PresetLineupPosition.fill(0);
  }
  // Lineup 2: places 1 and 3 filled (place 3 twice: the lower roster index shows),
  // a pitcher listed below; lineup 10 fills place 10 only; a player of another team
  // counts nowhere.
  Player(1).PresetLineupSpot[1] = 1;
  // Lineups count from 1 but are stored from 0, so index 1 here is lineup 2 and index 9 below is
  // lineup 10.
  Player(1).PresetLineupPosition[1] = 6;
  Player(2).PresetLineupSpot[1] = 3;
  Player(2).PresetLineupPosition[1] = 2;
  Player(5).PresetLineupSpot[1] = 3;
  Player(5).PresetLineupPosition[1] = 4;
  Player(20).PresetLineupPosition[1] = 1;
  Player(20).PresetLineupSpot[9] = 10;
  Player(7).PresetLineupSpot[1] = 5;
  Player(7).PlayerTeamNumber = kOther;
  // The range is also stored one below its position: index 5 belongs to position 6, where player 1
  // plays, and its 7 ends the first line.
  Player(1).FieldingRange[5] = 7;

  const std::vector<std::string> lines = ListPresetLineup(p(), 2);
  ASSERT_EQ(lines.size(), 10u);
  const std::string ss = p().settings->tables.PositionAbbreviations[6];
  EXPECT_EQ(lines[0], "1 " + std::string(1, Player(1).Bats) + " " + Player(1).ShortName.substr(0, 15) + " " +
                          std::string(2 - ss.size(), ' ') + ss + "  7");
  // A place nobody fills shows its number alone.
  EXPECT_EQ(lines[1], "2");
  EXPECT_EQ(lines[2].substr(0, 4 + 15), "3 " + std::string(1, Player(2).Bats) + " " + Player(2).ShortName.substr(0, 15));
  // Player 7 has this place but belongs to another team, so it shows as empty.
  EXPECT_EQ(lines[4], "5");
  // Player 20 has no batting place in lineup 2; his position of 1 is what puts him on the
  // pitcher's line.
  EXPECT_EQ(lines[9], "P " + Player(20).ShortName.substr(0, 15));
  // Hidden real statistics hide the ranges.
  p().rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
  EXPECT_EQ(ListPresetLineup(p(), 2)[0].size(), lines[0].size() - 2);
  // Lineups run from 1 to 10, and a number on either side gives no lines at all.
  EXPECT_TRUE(ListPresetLineup(p(), 0).empty());
  EXPECT_TRUE(ListPresetLineup(p(), 11).empty());

  const PositionDepth d = CountPositionDepth(p(), 1);
  // Counts places, not players: 1 and 3 are filled, and the two players on place 3 count once.
  // Player 20, who has only a position, adds nothing.
  EXPECT_EQ(d.LineupSpotsFilled[2], 2);
  EXPECT_EQ(d.LineupSpotsFilled[10], 1);
  EXPECT_EQ(d.LineupSpotsFilled[1], 0);
  // Slot 3 counts the first slot's team.
  EXPECT_EQ(CountPositionDepth(p(), 3).LineupSpotsFilled, d.LineupSpotsFilled);
}

}  // namespace
}  // namespace bb
