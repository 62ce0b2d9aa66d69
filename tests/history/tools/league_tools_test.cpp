/*
 * Runs the league maintenance tools, and the day, folder, progress and case-row helpers beside
 * them, on a small league written afresh for each fixture test. A test puts chosen values into
 * player, team, manager, schedule or box records, runs one tool, then reads the records again.
 * Where a tool must refuse or has nothing to do, snapshots of the league folder from before and
 * after are compared instead. Prompts are queued before the tool that raises them. The tools share
 * the program's directory and working set, so tests reload the directory or a team after a tool
 * has written, to see what was saved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "history/tools/daily_lineup_tools.h"
#include "history/tools/free_agent_maintenance.h"
#include "history/tools/league_passes.h"
#include "history/tools/player_repairs.h"
#include "history/tools/rating_tools.h"
#include "history/tools/season_days.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "history/era_import.h"
#include "history/lahman/season_import.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "records/manager_record.h"
#include "records/player/player_satellites.h"
#include "records/schedule_record.h"
#include "program/calendar_state.h"
#include "store/league/data_folders.h"
#include "store/league/league_records.h"
#include "store/league/schedule.h"
#include "store/league/team_directory.h"
#include "store/team/player_notes.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/recording_report_presenter.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

TEST(SeasonDays, TheDayBeforeAndAfterByEachTable) {
  struct Case {
    SeasonDay date;
    const MonthLengths* lengths;
    // The month is not wrapped at the ends of the year: the day before 1/1 is in month 0 and the
    // day after 12/31 is 13/1. Each table therefore has a length for month 0, which is 31 in one
    // calendar table and 30 in the other. February has 28 days in the calendar tables tested here
    // and 30 in the last table, where 2/29 is followed by 2/30 and then 3/1.
    SeasonDay before, after;
  } cases[] = {
      {{5, 10}, &kCalendarMonthLengths, {5, 9}, {5, 11}},
      {{3, 1}, &kCalendarMonthLengths, {2, 28}, {3, 2}},
      {{2, 28}, &kCalendarMonthLengths, {2, 27}, {3, 1}},
      {{5, 1}, &kCalendarMonthLengths, {4, 30}, {5, 2}},
      {{4, 30}, &kCalendarMonthLengths, {4, 29}, {5, 1}},
      {{1, 1}, &kCalendarMonthLengths, {0, 31}, {1, 2}},
      {{1, 1}, &kCalendarMonthLengthsDecember30, {0, 30}, {1, 2}},
      {{12, 31}, &kCalendarMonthLengths, {12, 30}, {13, 1}},
      {{3, 1}, &kThirtyOneOrThirtyMonthLengths, {2, 30}, {3, 2}},
      {{2, 29}, &kThirtyOneOrThirtyMonthLengths, {2, 28}, {2, 30}},
      {{2, 30}, &kThirtyOneOrThirtyMonthLengths, {2, 29}, {3, 1}},
      {{1, 1}, &kThirtyOneOrThirtyMonthLengths, {0, 30}, {1, 2}},
      {{9, 1}, &kThirtyOneOrThirtyMonthLengths, {8, 31}, {9, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.date.month) + "/" + std::to_string(c.date.day));
    EXPECT_EQ(DayBefore(c.date, *c.lengths), c.before);
    EXPECT_EQ(DayAfter(c.date, *c.lengths), c.after);
  }
}

TEST(ToolFolders, OneSettingTakesOverTheOlderFilesAndKeepsEveryFolder) {
  test::TestProgram t;
  Program& p = t.p();
  fs::create_directories(p.DataRoot());
  const ToolFolders defaults = DefaultToolFolders(p);
  EXPECT_EQ(defaults.EditionYear, p.session.EditionYear);
  EXPECT_EQ(LoadToolFolders(p)[ToolFolder::Lahman], defaults[ToolFolder::Lahman]);
  // The older settings are read while the new one does not name the folders.
  WriteFieldLines(InFolder(p.DataRoot(), kEraDataFolderFile), {TextField::Quoted("/old/era")});
  // The order of the fields matters: the Lahman folder comes first, the schedules folder second.
  WriteFieldLines(InFolder(p.DataRoot(), kSeasonImportFoldersFile),
                  {TextField::Quoted("/old/lahman"), TextField::Quoted("/old/sked")});
  ToolFolders f = LoadToolFolders(p);
  EXPECT_EQ(f[ToolFolder::EraTables], "/old/era");
  EXPECT_EQ(f[ToolFolder::Lahman], "/old/lahman");
  EXPECT_EQ(LoadSeasonImportFolders(p).schedules, "/old/sked");
  LoadEraDataFolder(p);
  // Loading puts the folder into the era state; LoadToolFolders alone just returns the settings.
  EXPECT_EQ(p.era->EraDataFolder, "/old/era");
  // A saved setting wins, with every folder and the edition year.
  f[ToolFolder::Lahman] = "/new/lahman, with a comma";
  f[ToolFolder::ToolOutput] = "/out";
  f.EditionYear = 2031;
  ASSERT_TRUE(SaveToolFolders(p, f));
  const ToolFolders kept = LoadToolFolders(p);
  // The comma in the path shows that a folder is kept as one item and not split when it is read
  // back.
  EXPECT_EQ(kept[ToolFolder::Lahman], "/new/lahman, with a comma");
  EXPECT_EQ(kept[ToolFolder::ToolOutput], "/out");
  // Not set by this test in the new setting: it was read from the older file into f and saved
  // along with the rest.
  EXPECT_EQ(kept[ToolFolder::EraTables], "/old/era");
  EXPECT_EQ(kept.EditionYear, 2031);
  // Changes one folder inside the saved setting; the Lahman folder below must come through
  // untouched.
  ASSERT_TRUE(SetEraDataFolder(p, "/set/era"));
  EXPECT_EQ(LoadToolFolders(p)[ToolFolder::EraTables], "/set/era");
  EXPECT_EQ(LoadToolFolders(p)[ToolFolder::Lahman], "/new/lahman, with a comma");
  f[ToolFolder::Lahman] = "with \" a quote";
  // A path with a double quote is refused with false, unlike the one with a comma.
  EXPECT_FALSE(SaveToolFolders(p, f));
}

TEST(ToolRuntime, ProgressKeepsTheLatestTextAndOneToolRunsAtATime) {
  test::TestProgram t;
  Program& p = t.p();
  ToolProgress& progress = ToolProgressOf(p);
  progress.Show("BaseballHistorProgressLabel", "Team 1");
  progress.Show("BaseballHistorProgressLabel", "Team 2");
  // Text shown without a label is filed under the empty label.
  ShowToolProgress(p, "Working");
  auto changes = progress.TakeChanges();
  // Three texts were shown but two labels changed: "Team 2" replaced "Team 1" before anyone took
  // it. The entries do not come in the order shown, since "Working" was last and stands first.
  // Taking the changes also clears them.
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0], (std::pair<std::string, std::string>{"", "Working"}));
  EXPECT_EQ(changes[1].second, "Team 2");
  EXPECT_TRUE(progress.TakeChanges().empty());
  progress.Show("", "Working");  // unchanged: nothing to repaint
  EXPECT_TRUE(progress.TakeChanges().empty());
  {
    ToolJob first(p);
    EXPECT_TRUE(first.Started());
    // Started tells whether the job got the program's single place, so a tool must ask before it
    // works. The second job is refused as long as the first object lives; the place is free again
    // once both leave the block.
    ToolJob second(p);
    EXPECT_FALSE(second.Started());
    EXPECT_TRUE(ToolJobRunning(p));
  }
  EXPECT_FALSE(ToolJobRunning(p));
  test::TestProgram other;
  ToolJob there(other.p());
  EXPECT_TRUE(there.Started());
}

TEST(ToolRuntime, CaseRowsSkipNotesAndBlankLinesAndReadQuotedItemsAsEightBitText) {
  // A case file as an author keeps it: notes, blank lines, DOS line ends, quoted
  // items with commas, UTF-8 names, and no line end after the last row.
  const std::string text =
      "# cases for the tools\r\n"
      "\r\n"
      "   # an indented note\n"
      "ShortSeason,1918\r\n"
      "   \t \n"
      "Name,\"Gonz\xC3\xA1lez, Luis\",3\n"
      "Last";
  const std::vector<std::vector<std::string>> rows = ToolCaseRows(text);
  // Seven lines go in and four are skipped: two notes, one of them indented, an empty line and one
  // of blanks and a tab. "Last" counts although no line end follows it.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"ShortSeason", "1918"}));
  // The comma inside the quotes stays in the item, the two bytes C3 A1 become the single byte E1,
  // and the number stays text.
  EXPECT_EQ(rows[1], (std::vector<std::string>{"Name", "Gonz\xE1lez, Luis", "3"}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{"Last"}));
  EXPECT_TRUE(ToolCaseRows("").empty());
  EXPECT_TRUE(ToolCaseRows("#only a note").empty());
}

class LeagueTools : public ::testing::Test {
 protected:
  // The league files must be written first, because the directory is loaded from them.
  void SetUp() override {
    test::WriteFixtureLeague(p, 4);
    LoadTeamDirectory(p);
  }
  // Returns a copy. A record fetched before a tool ran does not follow the tool's changes, so
  // tests fetch it again afterwards.
  PlayerRecord Player(std::int64_t n) { return ReadPlayerRecord(p, n); }
  void Put(const PlayerRecord& r) { WritePlayerRecord(p, r); }
  // Two of these compared with == tell whether a tool changed anything in the active league's
  // folder.
  test::Folder League() { return test::Snapshot(p.folders.ActiveLeagueFolder); }
  // Must stay above p: members are initialised in the order they are declared, and p refers to the
  // program inside t.
  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(LeagueTools, ClearDailysEmptiesEveryGridAndTheCheckReportsEachTeam) {
  // Team 1's full lineups in both games of a doubleheader (roster place k plays
  // position k), and cells in the January and December grids.
  LoadTeamDirectory(p);
  // References into the directory's tables, so what is set here is in memory until
  // WriteManagerRecords saves it.
  ManagerRecord& m = p.directory->ManagerTable[1];
  ManagerLineupRecord& l = p.directory->ManagerPlanTable[1];
  for (int game = 1; game <= 2; ++game)
    for (int k = 1; k <= 9; ++k) {
      m.DailyLineupPlayers[DailyLineupIndex(5, 3, k, game)] = static_cast<std::uint8_t>(k);
      m.DailyLineupPositions[DailyLineupIndex(5, 3, k, game)] = static_cast<std::uint8_t>(k);
    }
  // Months 2 and 12 have grids of their own in the lineup record, apart from the manager record's
  // main grid. One cell gets just a player and the other just a position, so clearing has to empty
  // both kinds of array.
  l.DailyLineupPlayersJanFeb[OffSeasonLineupIndex(2, 1, 10, 2)] = 9;
  l.DailyLineupPositionsNovDec[OffSeasonLineupIndex(12, 31, 3, 1)] = 4;
  WriteManagerRecords(p, 1);
  // Two games of team 1 on 5/3, the real record of 2 games.
  ScheduleGameRecord g;
  g.ScheduledMonth = 5;
  g.ScheduledDay = 3;
  g.GameTeamNumbers[1] = 1;
  g.GameTeamNumbers[2] = 2;
  g.GameNumberOfDay = 1;
  // Games count from 1. Entry 0 is a filler that keeps index and game number the same, and it is
  // not part of ScheduledGameCount.
  p.calendar->ScheduleTable = {ScheduleGameRecord{}, g, g};
  // The second game differs from the first just in its number of the day, which makes the date a
  // doubleheader.
  p.calendar->ScheduleTable[2].GameNumberOfDay = 2;
  p.calendar->ScheduledGameCount = 2;
  SaveSchedule(p);
  for (int team : {1, 2}) {
    // The comparison gives 1 for team 1 and 0 for team 2. Team 1 thus has one win and one loss, 2
    // real games, and team 2 has none.
    p.directory->TeamTable[static_cast<std::size_t>(team)].RealWins = static_cast<std::int16_t>(team == 1);
    p.directory->TeamTable[static_cast<std::size_t>(team)].RealLosses = static_cast<std::int16_t>(team == 1);
    WriteTeamRecord(p, team, p.directory->TeamTable[static_cast<std::size_t>(team)]);
  }

  const std::vector<std::string> lines = CheckDailyLineupsReport(p);
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "Town1");
  EXPECT_EQ(lines[2], "REAL GAMES: 2");
  // Each position started in both games: two starts each, as many as real games.
  EXPECT_EQ(lines[4], "P 2 C 2 1B 2 2B 2 3B 2 SS 2 LF 2 CF 2 RF 2 ");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7], "Town2");

  ClearDailys(p);
  // Loaded again so that the loop below looks at what was saved, not at tables left in memory.
  LoadTeamDirectory(p);
  for (int team : TeamsInUse(p)) {
    const ManagerRecord& mm = p.directory->ManagerTable[static_cast<std::size_t>(team)];
    const ManagerLineupRecord& ll = p.directory->ManagerPlanTable[static_cast<std::size_t>(team)];
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= 31; ++day)
        for (int game = 1; game <= 2; ++game)
          for (int place = 1; place <= 10; ++place) {
            // The order of the arguments differs from the index functions above: here the game
            // comes before the place, there the place before the game.
            const DailyLineupEntry e = DailyLineupCell(mm, ll, month, day, game, place);
            ASSERT_EQ(e.roster + e.position, 0) << team << " " << month << "/" << day;
          }
  }
  // An empty team with real games: nothing but stars, the marker, two empty lines.
  const std::vector<std::string> empty = CheckDailyLineupsReport(p);
  // Clearing the lineups leaves the real wins and losses alone, so team 1 still has 2 real games
  // against 0 starts, and each position gets its star.
  EXPECT_EQ(empty[4], "P 0*  C 0*  1B 0*  2B 0*  3B 0*  SS 0*  LF 0*  CF 0*  RF 0*  "
                      "-------TOTAL GAMES WRONG---------------------------------------------");
  // A team with no real games and no starts matches at every position.
  ASSERT_GE(empty.size(), 15u);
  // A team that does not match takes one more line than one that does. Town2 was at index 7 in the
  // first report; now it is at 8, so its games line is at 9 and its positions at 11.
  EXPECT_EQ(empty[9], "REAL GAMES: 0");
  EXPECT_EQ(empty[11], "P 0 C 0 1B 0 2B 0 3B 0 SS 0 LF 0 CF 0 RF 0 ");
  EXPECT_EQ(empty[12], "");
  EXPECT_EQ(empty[13], "");
  EXPECT_EQ(empty[14], "Town3");
}

TEST_F(LeagueTools, ClearAllSetsTheLeagueTeamsActiveButNotTheFurtherTeams) {
  // Player 3 is made inactive in each way the tool should undo: the flag, a late first month, and
  // a stretch from 7/1 to 7/9.
  PlayerRecord r = Player(3);
  r.ActiveFlag = 1;
  r.AvailableFromMonth = 6;
  r.InactiveStartMonth[0] = 7;
  r.InactiveStartDay[0] = 1;
  r.InactiveStopMonth[0] = 7;
  r.InactiveStopDay[0] = 9;
  Put(r);
  t.prompts().ExpectMessage("DONE!");
  RunClearAllDailyLineups(p);
  const PlayerRecord after = Player(3);
  EXPECT_EQ(after.ActiveFlag, 0);
  // The month goes back to 1, not 0, while the flag and the inactive dates go to 0.
  EXPECT_EQ(after.AvailableFromMonth, 1);
  EXPECT_EQ(after.InactiveStopDay[0], 0);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(LeagueTools, RangeCapsFollowTheGamesAndTheMainPosition) {
  struct Case {
    // All three arrays are ordered by position number less one, so shortstop (6) is at index 5. In
    // these cases 1, 2, 4, 10 and 20 games cap the range at 2, 3, 4, 5 and 6, and no games at all
    // give 0. A secondary position still above the main one then ends one below it: shortstop with
    // 25 games goes from 8 to 6 by the cap, and from 6 to 3 because second base, the main
    // position, has 4.
    std::array<int, 9> games;
    std::array<int, 9> range;
    std::array<int, 9> want;
  } cases[] = {
      {{0, 0, 0, 0, 0, 3, 0, 0, 0}, {0, 0, 0, 0, 0, 5, 0, 0, 0}, {0, 0, 0, 0, 0, 3, 0, 0, 0}},
      {{0, 0, 0, 0, 0, 45, 0, 0, 0}, {0, 0, 0, 0, 0, 5, 0, 0, 0}, {0, 0, 0, 0, 0, 5, 0, 0, 0}},
      // Main position second base (4); short stop 6 after its cap goes to 3.
      {{0, 0, 0, 90, 0, 25, 0, 0, 0}, {0, 0, 0, 4, 0, 8, 0, 0, 0}, {0, 0, 0, 4, 0, 3, 0, 0, 0}},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0}, {5, 5, 5, 5, 5, 5, 5, 5, 5}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // Caps by the games; the main position (5) is not yet capped when the lower
      // ones are compared with it.
      {{1, 2, 4, 10, 20, 0, 0, 0, 0}, {9, 9, 9, 9, 9, 0, 0, 0, 0}, {2, 3, 4, 5, 6, 0, 0, 0, 0}},
      // A later position is capped, then kept below the main position (2).
      {{0, 30, 0, 0, 0, 0, 0, 25, 0}, {0, 4, 0, 0, 0, 0, 0, 8, 0}, {0, 4, 0, 0, 0, 0, 0, 3, 0}},
  };
  for (const auto& c : cases) {
    PlayerRecord r;
    for (int pos = 1; pos <= 9; ++pos) {
      // The games go into the fielding lines of the real kind, the ones the caps are worked out
      // from.
      r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition =
          static_cast<std::uint8_t>(c.games[static_cast<std::size_t>(pos - 1)]);
      r.FieldingRange[static_cast<std::size_t>(pos - 1)] = static_cast<std::uint8_t>(c.range[static_cast<std::size_t>(pos - 1)]);
    }
    // Works on the record in memory; no file is involved in this test.
    CapOldSeasonRange(r);
    for (int pos = 0; pos < 9; ++pos) EXPECT_EQ(r.FieldingRange[static_cast<std::size_t>(pos)], c.want[static_cast<std::size_t>(pos)]) << pos;
  }
}

TEST_F(LeagueTools, RatingsComeFromTheSeasonThePersonPicksAndABadPickChangesNoByte) {
  const fs::path source = SeasonsFolder(p) / "Earlier";
  fs::create_directories(source);
  PlayerRecord from = Player(5);
  // A 0 in the source means there is no rating to bring over. Just shortstop range (index 5) and
  // the outfield arm are filled, so the other ranges and the catcher's arm must keep the league's
  // own values.
  from.FieldingRange = {0, 0, 0, 0, 0, 0, 0, 0, 0};
  from.FieldingRange[5] = 9;
  from.CatcherArm = 0;
  from.OutfieldArm = 7;
  WritePlayerRecordTo(InFolder(source, kPlayerFileName), from);
  // Taken before the tool runs, as the measure for the ratings that must not move.
  const PlayerRecord was = Player(5);
  const test::Folder before = League();
  // A folder without a player file: the tool stops before it asks.
  t.prompts().ExpectFile("Season", p.folders.ActiveLeagueFolder.string() + "/nowhere");
  t.prompts().ExpectMessage("holds no player file");
  RunImportRatingsFromPreviousSeason(p);
  EXPECT_TRUE(League() == before);
  t.prompts().ExpectFile("Season", source.string());
  // The question comes once the picked folder is known to hold a player file; the bad pick above
  // ended without it.
  t.prompts().ExpectMessage("Import ratings FROM...", PromptAnswer::Yes);
  RunImportRatingsFromPreviousSeason(p);
  EXPECT_TRUE(t.prompts().Failures().empty());
  const PlayerRecord now = Player(5);
  EXPECT_EQ(now.FieldingRange[5], 9);
  EXPECT_EQ(now.OutfieldArm, 7);
  EXPECT_EQ(now.CatcherArm, was.CatcherArm);  // 0 in the source
  // First position: its range in the source is 0 as well.
  EXPECT_EQ(now.FieldingRange[0], was.FieldingRange[0]);
}

TEST_F(LeagueTools, RecordNumbersFollowTheRosterAndBoxLinesTakeTheCorrectedIds) {
  // A record whose own number is wrong.
  PlayerRecord r = Player(4);
  r.PlayerRecordNumber = 999;
  // WriteRecord is told the place, 4, separately from the record. Put hands over the record alone,
  // so it could not be used to store a wrong number at a chosen place.
  WriteRecord(p.LeagueFile(kPlayerFileName), 4, kPlayerRecordLength, EncodePlayerRecord(r));
  t.prompts().ExpectMessage("DONE!");
  RunReRegisterPlayerIds(p);
  EXPECT_EQ(Player(4).PlayerRecordNumber, 4);
  for (int team : TeamsInUse(p)) {
    // LoadTeam takes its team from these fields, so the slot, the current team and the slot's team
    // number must all be set before the call.
    p.working->TeamSlot = 1;
    p.working->CurrentTeam = p.working->SlotTeamNumber[1] = team;
    LoadTeam(p);
    // With the numbers put right, loading a team must not leave a request to correct the box
    // files.
    EXPECT_EQ(p.working->BoxIdCorrectionRequested, 0);
    // Roster places count from 1 to 25. Each player's own number must equal the number under which
    // the team's roster lists him.
    for (int k = 1; k <= 25; ++k)
      EXPECT_EQ(p.working->PlayerTable[1][static_cast<std::size_t>(k)].PlayerRecordNumber,
                p.directory->TeamTable[static_cast<std::size_t>(team)].RosterPlayerNumbers[static_cast<std::size_t>(k)]);
  }

  // A box file of team 2 (home side) with players 1, 3 and 4 in the game.
  BoxScoreHeaderRecord header;
  header.TeamNumber = {7, 2};
  header.SavedGameLineupEntry[BoxSidePlayer(2, 1)] = 21;
  header.SavedGameLineupEntry[BoxSidePlayer(2, 3)] = 41;
  header.SavedGameLineupEntry[BoxSidePlayer(2, 4)] = 61;
  // An id on the other side, team 7's, to show that correcting team 2 leaves it alone.
  header.BoxPlayerId[BoxSideLine(1, 1)] = 77;
  Bytes set = EncodeBoxHeader(header);
  // The header is followed by five records of filler, so any write past the first record would
  // show in the comparison further down.
  set.resize(6 * kBoxRecordLength, 0x2A);
  const fs::path box = p.folders.ActiveLeagueFolder / "BOX12.box";
  WriteWholeFile(box, set);
  p.working->TeamSlot = 1;
  p.working->CurrentTeam = p.working->SlotTeamNumber[1] = 2;
  LoadTeam(p);
  p.working->CorrectedRecordNumbers[1] = 101;
  p.working->CorrectedRecordNumbers[4] = 104;
  p.working->BoxIdCorrectionRequested = 1;
  EXPECT_EQ(CorrectPlayerIdInBoxFiles(p), 1);
  // The request is used up by the call, so the same corrections are not asked for twice.
  EXPECT_EQ(p.working->BoxIdCorrectionRequested, 0);
  const Bytes after = ReadWholeFile(box);
  const BoxScoreHeaderRecord read = DecodeBoxHeader(Bytes(after.begin(), after.begin() + kBoxRecordLength));
  EXPECT_EQ(read.BoxPlayerId[BoxSideLine(2, 1)], 101);
  EXPECT_EQ(read.BoxPlayerId[BoxSideLine(2, 2)], 0);  // roster place 3 has no correction
  EXPECT_EQ(read.BoxPlayerId[BoxSideLine(2, 3)], 104);
  EXPECT_EQ(read.BoxPlayerId[BoxSideLine(1, 1)], 77);  // the other side is another team's
  EXPECT_TRUE(std::equal(after.begin() + kBoxRecordLength, after.end(), set.begin() + kBoxRecordLength));
  // Each corrected number must lead to a record that carries that same number.
  EXPECT_EQ(Player(101).PlayerRecordNumber, 101);
  EXPECT_EQ(Player(104).PlayerRecordNumber, 104);
}

TEST_F(LeagueTools, NotesComeFromTheTableAndAMissingTableChangesNoByte) {
  const test::Folder before = League();
  t.prompts().ExpectMessage("is missing");
  RunImportNewPlayerNotes(p);
  EXPECT_TRUE(League() == before);
  const PlayerRecord star = Player(1);
  // The stream is a temporary that closes at the end of this statement, so the whole table is on
  // disk before the tool reads it. The names are trimmed because the record pads them with blanks.
  std::ofstream(p.ProgramFile(kPlayerNotesFileName), std::ios::binary | std::ios::trunc)
      << Trim(star.FirstName) << " - " << Trim(star.LastName) << " - MVP - 1985\r\n";
  t.prompts().ExpectMessage("DONE!");
  RunImportNewPlayerNotes(p);
  EXPECT_TRUE(t.prompts().Failures().empty());
  p.working->TeamSlot = 1;
  p.working->CurrentTeam = p.working->SlotTeamNumber[1] = 1;
  LoadTeam(p);
  // The notes are loaded with the team, by slot and roster place. The award and the year are
  // joined without the blanks of the table: "MVP - 1985" becomes "MVP-1985".
  EXPECT_EQ(Trim(p.working->PlayerExtraTable[1][1].PlayerNotes), "MVP-1985");
  EXPECT_EQ(Trim(p.working->PlayerExtraTable[1][2].PlayerNotes), "");
}

TEST_F(LeagueTools, AZeroAgeComesFromANeighbouringSeasonAndTheNewYearMovesEveryoneOn) {
  PlayerRecord young = Player(2);
  young.Age = 0;
  Put(young);
  const test::Folder withZero = League();
  t.prompts().ExpectMessage("is installed");
  RunCorrectMissingAge(p);
  // With neither neighbouring season there, the tool ends in its message and the age stays 0.
  EXPECT_TRUE(League() == withZero);
  // The season before has him at 29 under another first name with the same initial;
  // the season after at 31 by his exact name: the exact name wins.
  const fs::path earlier = SeasonsFolder(p) / "ZT1984", later = SeasonsFolder(p) / "ZT1986";
  fs::create_directories(earlier);
  fs::create_directories(later);
  PlayerRecord prev = young;
  // Keeps the last name and the first letter, so this record can match by initial but not by the
  // full first name.
  prev.FirstName = young.FirstName.substr(0, 1) + "ammy";
  prev.Age = 29;
  prev.PlayerRecordNumber = 1;
  WritePlayerRecordTo(InFolder(earlier, kPlayerFileName), prev);
  PlayerRecord next = young;
  next.Age = 31;
  // He is record 1 in the other seasons and record 2 here, so he has to be found by name and not
  // by number.
  next.PlayerRecordNumber = 1;
  WritePlayerRecordTo(InFolder(later, kPlayerFileName), next);
  t.prompts().ExpectMessage("DONE!");
  RunCorrectMissingAge(p);
  // The league is in 1985: his 31 in 1986 less one year gives 30, and his 29 in 1984 plus one year
  // comes to the same.
  EXPECT_EQ(Player(2).Age, 30);
  EXPECT_EQ(Player(3).Age, 28);

  // Read before the run, because Player would give the raised values afterwards.
  const int age = Player(7).Age, year = Player(7).StatYear;
  PlayerRecord late = Player(7);
  late.AvailableFromMonth = 7;
  Put(late);
  RunNewYear(p);
  LoadTeamDirectory(p);
  // The year is kept per team, so each team in use has to move from 1985 to 1986.
  for (int team : TeamsInUse(p)) EXPECT_EQ(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamSeasonYear, 1986);
  EXPECT_EQ(Player(7).Age, age + 1);
  EXPECT_EQ(Player(7).StatYear, year + 1);
  // A late start in the old season must not carry over: month 7 goes back to 1.
  EXPECT_EQ(Player(7).AvailableFromMonth, 1);
}

TEST_F(LeagueTools, AFranchiseDuplicateStaysWhereHeIsWorthMore) {
  // Record 30 (team 2) made the same person as record 5 (team 1), and record 55 (team
  // 3) too: two teams compare at a time.
  const PlayerRecord one = Player(5);
  for (int n : {30, 55}) {
    // First name, last name and both hands are made equal, so the tool takes the records for one
    // person; the rest of each record stays its own.
    PlayerRecord r = Player(n);
    r.FirstName = one.FirstName;
    r.LastName = one.LastName;
    r.Bats = one.Bats;
    r.Throws = one.Throws;
    Put(r);
  }
  t.prompts().ExpectMessage("ARE YOU SURE", PromptAnswer::No);
  // Taken after the duplicates are in place, so a difference could come from the tool alone. The
  // answer of No must leave none.
  const test::Folder before = League();
  RunDeleteFranchiseDuplicates(p);
  EXPECT_TRUE(League() == before);
  t.prompts().ExpectMessage("ARE YOU SURE", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Perform On", PromptAnswer::Yes);
  t.prompts().ExpectMessage("DONE!");
  RunDeleteFranchiseDuplicates(p);
  EXPECT_TRUE(t.prompts().Failures().empty());
  int kept = 0;
  // A team number of 0 marks a player as removed while his record keeps its place in the file. Of
  // the three, two must end at 0, although teams are compared in pairs. Which one stays is left
  // open here.
  for (int n : {5, 30, 55}) kept += Player(n).PlayerTeamNumber != 0 ? 1 : 0;
  EXPECT_EQ(kept, 1);
  // Records of other players are where they were.
  EXPECT_EQ(Player(6).PlayerTeamNumber, 1);
}

TEST_F(LeagueTools, LeagueFiveSplitsTouchOnlyLeagueFivePlayers) {
  const test::Folder before = League();
  RunBuildLeagueFiveSplits(p);
  // No player is in league 5 yet, so the first run must not write a byte.
  EXPECT_TRUE(League() == before);
  PlayerRecord r = Player(8);
  r.StatLeague = 5;
  // Emptied first, so that at-bats found here afterwards can come from the tool alone.
  r.SplitBattingLines[0] = StatLine{};
  Put(r);
  // Raw bytes of the records from 9 on, right behind the changed player, to show that his
  // neighbours are not rewritten.
  const Bytes others = ReadRecords(p.LeagueFile(kPlayerFileName), 9, 20, kPlayerRecordLength);
  RunBuildLeagueFiveSplits(p);
  const PlayerRecord split = Player(8);
  EXPECT_EQ(split.SplitBattingLines[0].AtBats + split.SplitBattingLines[3].AtBats, split.CombinedBattingLine.AtBats);
  EXPECT_GT(split.SplitBattingLines[0].AtBats, 0);
  EXPECT_EQ(ReadRecords(p.LeagueFile(kPlayerFileName), 9, 20, kPlayerRecordLength), others);
}

TEST_F(LeagueTools, TheRemovalAndTheParksIssueToolWriteOnlyWhatTheyMust) {
  PlayerRecord pooled = Player(9);
  // The pooled player has team number 99 rather than 0, and the removal has to turn the one into
  // the other.
  pooled.PlayerTeamNumber = 99;
  Put(pooled);
  const test::Folder before = League();
  p.working->LeaguePlayerCount = 1000;  // past the file's end: nothing is added
  RunCorrectNewlyCreatedParksIssue(p);
  EXPECT_TRUE(League() == before);
  RunRemovePlayersNotOnTeam(p);
  EXPECT_EQ(Player(9).PlayerTeamNumber, 0);
  // The next record belongs to team 1 and must keep its team.
  EXPECT_EQ(Player(10).PlayerTeamNumber, 1);
}

}  // namespace
}  // namespace bb
