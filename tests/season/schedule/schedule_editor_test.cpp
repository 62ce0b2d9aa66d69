// The schedule editor's rules: series added day by day, the cell changes and their
// questions, the compacted save, new and renamed schedules, the reports and the export.
#include "season/schedule/schedule_editor.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/grid/text_grid.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"
#include "store/league/schedule.h"
#include "records/park/ballpark_record.h"
#include "records/schedule_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Teams 1, 2 and 3 belong to one league and 41 to the other, so a test can build games within a
// league or between the two. p refers into t, so t must stay declared first.
struct ScheduleEditorTest : ::testing::Test {
  test::TestProgram t;
  Program& p = t.p();

  void SetUp() override {
    LoadLeagueRules(p);
    for (int team : {1, 2, 3, 41}) {
      TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(team)];
      r.TeamInUse = 1;
      r.TeamCity = "City" + std::to_string(team) + std::string(15 - 4 - std::to_string(team).size(), ' ');
      // Teams 1, 2 and 41 get parks 11, 12 and 51. Team 3 gets 0, no park, which the grid test
      // needs for its fallback.
      r.TeamHomeParkNumber = static_cast<std::int16_t>(team == 3 ? 0 : team + 10);
    }
    p.catalog->BallparkTable.assign(1001, BallparkRecord{});
    // Games are numbered from 1 and entry 0 is not used, so the table needs one entry more than
    // its room. ScheduledGameCount is also the number of the last game.
    p.calendar->ScheduleTable.assign(kScheduleTableRoom + 1, BlankScheduleGame());
    p.calendar->ScheduledGameCount = 0;
    p.calendar->LeagueSeasonYear = 1999;
  }

  // Reads the games in table order without sorting, so a test sees the order in which a series was
  // added.
  std::vector<std::pair<int, int>> Dates() {
    std::vector<std::pair<int, int>> dates;
    for (int i = 1; i <= p.calendar->ScheduledGameCount; ++i) {
      const ScheduleGameRecord& e = p.calendar->ScheduleTable[static_cast<std::size_t>(i)];
      dates.emplace_back(e.ScheduledMonth, e.ScheduledDay);
    }
    return dates;
  }
  // Gives the live entry, so tests can set up a status or score by assigning to it. The number
  // counts from 1 and is not checked against ScheduledGameCount.
  ScheduleGameRecord& Game(int i) { return p.calendar->ScheduleTable[static_cast<std::size_t>(i)]; }
};

TEST_F(ScheduleEditorTest, SeriesRunAcrossMonthsAndTheYearsEnd) {
  using Dates_ = std::vector<std::pair<int, int>>;
  EXPECT_EQ(AddSeriesCommand(p, {8, 29}, 1, 2, 5), "");
  EXPECT_EQ(Dates(), (Dates_{{8, 29}, {8, 30}, {8, 31}, {9, 1}, {9, 2}}));
  // Setting the count to 0 is enough to start over: the next series is written from game 1 again,
  // over the old entries.
  p.calendar->ScheduledGameCount = 0;
  EXPECT_EQ(AddSeriesCommand(p, {12, 30}, 1, 41, 4), "");
  EXPECT_EQ(Dates(), (Dates_{{12, 30}, {12, 31}, {13, 1}, {12, 2}}));
  p.calendar->ScheduledGameCount = 0;
  // The season year is 1999, when February has 28 days, so three games from the 27th end on March
  // 1.
  EXPECT_EQ(AddSeriesCommand(p, {2, 27}, 1, 2, 3), "");
  EXPECT_EQ(Dates(), (Dates_{{2, 27}, {2, 28}, {3, 1}}));
  const ScheduleGameRecord& e = Game(1);
  // Arrays with one value per side use 1 for the visitor and 2 for the home team; entry 0 is
  // unused. FinalRuns and SideManagerKinds follow the same order.
  EXPECT_EQ(e.GameTeamNumbers[1], 1);
  EXPECT_EQ(e.GameTeamNumbers[2], 2);
  EXPECT_EQ(e.GameLeagueKind, 1);
  EXPECT_EQ(e.SideManagerKinds[1], 'C');
  EXPECT_EQ(e.SideManagerKinds[2], 'C');
  EXPECT_EQ(e.GameNumberOfDay, 1);
  // GridRowsOfADay shows what a new game's park number leads to: the grid lists the home team's
  // own park.
  EXPECT_EQ(e.GameParkNumber, 9999);
  EXPECT_EQ(e.DayNightFlag, 'N');
  EXPECT_EQ(e.ScheduledGameStatus, 'U');
  // 'X' marks a game added since the load. The status clicks depend on it, because such a game is
  // deleted without questions even after the season has begun.
  EXPECT_EQ(e.LoadedStatus, 'X');
  EXPECT_EQ(e.ScheduledSeasonYear, 1999);
}

TEST_F(ScheduleEditorTest, AddSeriesRefusals) {
  // Each row breaks one rule and keeps the others, so the text tells which check refused it. A 0
  // stands for a month, day or team that was not chosen.
  struct Case {
    ScheduleEditorDay day;
    int visitor, home;
    const char* text;
  };
  const std::vector<Case> cases = {
      {{0, 5}, 1, 2, "You must select a month for this game."},
      {{5, 0}, 1, 2, "You must select a day for this game."},
      {{5, 5}, 0, 2, "You must select both a Visiting and Home team"},
      {{5, 5}, 2, 2, "Visiting and Home teams must be different."},
  };
  for (const Case& c : cases) {
    t.prompts().ExpectMessage(c.text);
    EXPECT_EQ(AddSeriesCommand(p, c.day, c.visitor, c.home, 3), c.text);
  }
  // Two entries are left. A series of three is refused as a whole, with no part of it added, while
  // a series of two fills the table exactly to its last entry.
  p.calendar->ScheduledGameCount = kScheduleTableRoom - 2;
  t.prompts().ExpectMessage("The schedule is full");
  EXPECT_NE(AddSeriesCommand(p, {5, 5}, 1, 2, 3), "");
  EXPECT_EQ(p.calendar->ScheduledGameCount, kScheduleTableRoom - 2);
  EXPECT_EQ(AddSeriesCommand(p, {5, 5}, 1, 2, 2), "");
  EXPECT_EQ(p.calendar->ScheduledGameCount, kScheduleTableRoom);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST(ScheduleEditorLeagueCode, ByTheTeamsLeagues) {
  // The code is 1 when both teams are in 1 to 40, 2 when both are in 41 to 80 and 3 when there is
  // one of each. A team above 80 gives 0 on either side. The pairs with 40, 41 and 80 test the
  // edges of those ranges.
  struct Case { int visitor, home, code; };
  for (const Case& c : std::vector<Case>{{1, 2, 1}, {41, 42, 2}, {1, 41, 3}, {41, 40, 3}, {40, 41, 3}, {80, 79, 2},
                                         {201, 2, 0}, {2, 81, 0}})
    EXPECT_EQ(NewGameLeagueCode(c.visitor, c.home), c.code) << c.visitor << "@" << c.home;
}

TEST_F(ScheduleEditorTest, StatusClicksAskOnceTheSeasonHasBegun) {
  AddSeriesCommand(p, {5, 1}, 1, 2, 3);
  // Before any game is played: no question, and the status goes round.
  EXPECT_EQ(ScheduleGridClick(p, 1, 0), GridClickResult::Changed);
  EXPECT_EQ(Game(1).ScheduledGameStatus, 'D');
  EXPECT_EQ(ScheduleGridClick(p, 1, 0), GridClickResult::Changed);
  EXPECT_EQ(Game(1).ScheduledGameStatus, 'U');

  // One played game is what makes the season count as begun, so this line turns the questions on
  // for the loaded game below.
  Game(3).ScheduledGameStatus = 'P';
  Game(2).ScheduledGameStatus = 'N';
  // A game added since the load is deleted without the two questions.
  EXPECT_EQ(ScheduleGridClick(p, 2, 0), GridClickResult::Changed);
  EXPECT_EQ(Game(2).ScheduledGameStatus, 'D');
  // A loaded game asks twice; a No on either leaves it.
  Game(1).LoadedStatus = 'U';
  const std::string question = "The season has already begun! Delete this game?";
  // A No to the first question ends the matter, so no confirmation is expected here. Deleting
  // takes a Yes to both.
  t.prompts().ExpectMessage(question, PromptAnswer::No);
  EXPECT_EQ(ScheduleGridClick(p, 1, 0), GridClickResult::Nothing);
  t.prompts().ExpectMessage(question, PromptAnswer::Yes);
  t.prompts().ExpectMessage("Please Confirm!", PromptAnswer::No);
  EXPECT_EQ(ScheduleGridClick(p, 1, 0), GridClickResult::Nothing);
  EXPECT_EQ(Game(1).ScheduledGameStatus, 'U');
  t.prompts().ExpectMessage(question, PromptAnswer::Yes);
  t.prompts().ExpectMessage("Please Confirm!", PromptAnswer::Yes);
  EXPECT_EQ(ScheduleGridClick(p, 1, 0), GridClickResult::Changed);
  EXPECT_EQ(Game(1).ScheduledGameStatus, 'D');
  // A played game keeps its status.
  Game(3).LoadedStatus = 'X';
  // The click reports Changed although the status stays 'P', so the result alone doesn't prove
  // that a status has moved.
  EXPECT_EQ(ScheduleGridClick(p, 3, 0), GridClickResult::Changed);
  EXPECT_EQ(Game(3).ScheduledGameStatus, 'P');
  EXPECT_TRUE(t.prompts().Failures().empty());
  // Shown() counts from 0: entry 0 is the question answered No, entry 1 the one answered Yes, and
  // entry 2 its confirmation, which repeats the question in front.
  EXPECT_EQ(t.prompts().Shown()[2], question + ": Please Confirm!");
}

// Game 1 is unplayed and game 2 played, so the same columns can be tried on both. Changes are for
// unplayed games and the box score is for played ones.
TEST_F(ScheduleEditorTest, CellClicksOnPlayedAndUnplayedGames) {
  AddSeriesCommand(p, {5, 1}, 1, 2, 2);
  Game(2).ScheduledGameStatus = 'P';
  EXPECT_EQ(ScheduleGridClick(p, 1, 1), GridClickResult::Changed);
  EXPECT_EQ(Game(1).DayNightFlag, 'D');
  EXPECT_EQ(ScheduleGridClick(p, 1, 1), GridClickResult::Changed);
  EXPECT_EQ(Game(1).DayNightFlag, 'N');
  // Column 5 is the home side's manager and column 3 the visitor's, so they change entries 2 and
  // 1. Clicking one must not touch the other.
  EXPECT_EQ(ScheduleGridClick(p, 1, 5), GridClickResult::Changed);
  EXPECT_EQ(Game(1).SideManagerKinds[2], 'H');
  EXPECT_EQ(ScheduleGridClick(p, 1, 3), GridClickResult::Changed);
  EXPECT_EQ(Game(1).SideManagerKinds[1], 'H');
  // The game number of the day goes from 1 to 2 and back to 1.
  EXPECT_EQ(ScheduleGridClick(p, 1, 11), GridClickResult::Changed);
  EXPECT_EQ(Game(1).GameNumberOfDay, 2);
  EXPECT_EQ(ScheduleGridClick(p, 1, 11), GridClickResult::Changed);
  EXPECT_EQ(Game(1).GameNumberOfDay, 1);
  t.prompts().ExpectMessage("Are you sure you want to change the location", PromptAnswer::Yes);
  EXPECT_EQ(ScheduleGridClick(p, 1, 10), GridClickResult::ChangeLocation);
  t.prompts().ExpectMessage("This game has not been played");
  EXPECT_EQ(ScheduleGridClick(p, 1, 6), GridClickResult::Refused);
  // These are the columns that just worked on the unplayed game. One message is queued per click,
  // since each refusal shows its own.
  for (int column : {1, 3, 5, 10, 11}) {
    t.prompts().ExpectMessage("This game has been played");
    EXPECT_EQ(ScheduleGridClick(p, 2, column), GridClickResult::Refused);
  }
  EXPECT_EQ(ScheduleGridClick(p, 2, 7), GridClickResult::ShowBoxScore);
  // With the ticker on, even a played game's cell is refused, in line with the asterisks that the
  // grid then shows in place of results.
  p.rules->LeagueRules.TenMinuteTicker = 1;
  t.prompts().ExpectMessage("may not be viewed while the ten minute ticker is turned on.");
  EXPECT_EQ(ScheduleGridClick(p, 2, 2), GridClickResult::Refused);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(ScheduleEditorTest, GridRowsOfADay) {
  // Park 12 is team 2's home park and park 1 is the fallback. The spaces after "Twelve Park" must
  // be gone in the grid row.
  p.catalog->BallparkTable[1].ParkName = "First Field";
  p.catalog->BallparkTable[12].ParkName = "Twelve Park   ";
  AddSeriesCommand(p, {6, 1}, 1, 2, 1);
  AddSeriesCommand(p, {6, 1}, 41, 3, 1);
  AddSeriesCommand(p, {6, 1}, 2, 1, 1);
  Game(2).DayNightFlag = 'D';
  Game(3).ScheduledGameStatus = 'X';
  // Game 3 is left out because of its 'X' status. Game 2 comes before game 1, though it was added
  // later, because it is a day game and the other a night game.
  EXPECT_EQ(GamesOfDay(p, 6, 1), (std::vector<int>{2, 1}));
  Game(1).ScheduledGameStatus = 'P';
  // The visitor has 4 runs and the home team 3, shown as 4-3. The eleven innings follow in
  // brackets.
  Game(1).FinalRuns = {0, 4, 3};
  Game(1).InningsPlayed = 11;
  Game(1).RecordAfterGame = {"", "(10-5)", "(6-9)"};
  Game(1).WinningPitcherText = "Ace (3-1)";
  auto row = ScheduleGridRow(p, 1);
  EXPECT_EQ(row[0], "Played");
  EXPECT_EQ(row[1], "Night");
  EXPECT_EQ(row[2], "City1 (10-5)");
  EXPECT_EQ(row[6], " 4-3  (11)");
  EXPECT_EQ(row[7], "Ace (3-1)");
  EXPECT_EQ(row[10], "Twelve Park");
  row = ScheduleGridRow(p, 2);
  EXPECT_EQ(row[0], "Unplayed");
  EXPECT_EQ(row[10], "First Field");  // a home team without a park plays in park 1
  // A zero means different things in the two records: in the game it is a neutral park, while in
  // the home team's record it leads to park 1.
  Game(2).GameParkNumber = 0;
  EXPECT_EQ(ScheduleGridRow(p, 2)[10], "Neutral Park");
  // The ticker hides what would give a result away: the team's record, the score and the text in
  // column 9. The city stays readable.
  p.rules->LeagueRules.TenMinuteTicker = 1;
  row = ScheduleGridRow(p, 1);
  EXPECT_EQ(row[2], "City1 *****");
  EXPECT_EQ(row[6], "************");
  EXPECT_EQ(row[9], "************");
  EXPECT_EQ(ScheduleGridHeader(6, 1)[0], "June 1");
}

TEST_F(ScheduleEditorTest, CompactedSaveWritesByDateAndLeavesDeletedOut) {
  AddSeriesCommand(p, {7, 2}, 1, 2, 1);
  AddSeriesCommand(p, {12, 31}, 2, 1, 2);  // the second lands on month 13
  AddSeriesCommand(p, {4, 9}, 41, 3, 1);
  AddSeriesCommand(p, {7, 2}, 3, 41, 1);
  AddSeriesCommand(p, {5, 5}, 3, 1, 1);
  Game(6).ScheduledGameStatus = 'D';
  SaveSortedSchedule(p);
  const Bytes file = ReadWholeFile(p.LeagueFile(p.calendar->ScheduleFileName));
  // Six games were added but four are written: the deleted one and one of the two games of team 2
  // at team 1 are left out. The assertion also guards the loop, which cuts four records out of the
  // file.
  ASSERT_EQ(file.size(), 4 * kScheduleRecordLength);
  std::vector<std::pair<int, int>> teams;
  for (std::size_t i = 0; i < 4; ++i) {
    // The file is records of one fixed length with nothing between them, so record i starts at i
    // times that length.
    const auto at = file.begin() + static_cast<std::ptrdiff_t>(i * kScheduleRecordLength);
    const ScheduleGameRecord e = DecodeScheduleGame(Bytes(at, at + kScheduleRecordLength));
    teams.emplace_back(e.GameTeamNumbers[1], e.GameTeamNumbers[2]);
    EXPECT_NE(e.ScheduledGameStatus, 'D');
  }
  // April comes first although it was added late. The two games of July 2 keep the order in which
  // they were added: 1 at 2, then 3 at 41.
  EXPECT_EQ(teams, (std::vector<std::pair<int, int>>{{41, 3}, {1, 2}, {3, 41}, {2, 1}}));
  // An "X" game is saved as deleted, so it is left out too.
  Game(1).ScheduledGameStatus = 'X';
  SaveSortedSchedule(p);
  // The save turns the 'X' into 'D' in the table itself. The entry stays in memory and is missing
  // only from the file.
  EXPECT_EQ(Game(1).ScheduledGameStatus, 'D');
  EXPECT_EQ(ReadWholeFile(p.LeagueFile(p.calendar->ScheduleFileName)).size(), 3 * kScheduleRecordLength);
}

TEST_F(ScheduleEditorTest, NewAndRenamedSchedules) {
  AddSeriesCommand(p, {5, 1}, 1, 2, 2);
  SaveSortedSchedule(p);
  // The name is copied now because the next command replaces the one in the calendar state.
  const std::string original = p.calendar->ScheduleFileName;
  // The last argument chooses between an empty schedule (false) and a copy of the current one
  // (true). The name is trimmed and gets ".skd" added.
  EXPECT_EQ(NewScheduleCommand(p, "  Spring  ", false), "");
  EXPECT_EQ(p.calendar->ScheduleFileName, "Spring.skd");
  // "Spring.skd" has ten characters. Comparing only those leaves room for padding after the name
  // in the rules.
  EXPECT_EQ(p.rules->LeagueRules.RuleScheduleFileName.substr(0, 10), "Spring.skd");
  EXPECT_EQ(p.calendar->ScheduledGameCount, 0);
  EXPECT_TRUE(std::filesystem::exists(t.league() / "Spring.skd"));

  // A rename copies the current schedule and keeps the old file.
  p.calendar->ScheduleFileName = original;
  // The current file name is held both in the calendar and in the league rules, so both are put
  // back before the schedule is loaded again.
  p.rules->LeagueRules.RuleScheduleFileName = original;
  LoadSchedule(p);
  ASSERT_EQ(p.calendar->ScheduledGameCount, 2);
  EXPECT_EQ(NewScheduleCommand(p, "Copy2", true), "");
  EXPECT_EQ(p.calendar->ScheduleFileName, "Copy2.skd");
  EXPECT_EQ(p.calendar->ScheduledGameCount, 2);
  EXPECT_EQ(ReadWholeFile(t.league() / "Copy2.skd"), ReadWholeFile(p.LeagueFile(original)));

  // Names that would leave the folder, or are no names, are refused: the league keeps its schedule.
  for (const char* bad : {"../Away", "a/b", "a\\b", "   ", "CON", "lpt1", "C:x"}) {
    // The names cover a parent folder, both kinds of slash, a blank name, Windows device names in
    // upper and lower case, and a drive letter. The message must be queued before each call.
    t.prompts().ExpectMessage("cannot be used as a schedule name");
    EXPECT_NE(NewScheduleCommand(p, bad, false), "") << bad;
    EXPECT_EQ(p.calendar->ScheduleFileName, "Copy2.skd") << bad;
  }
  // "../Away" would have put its file beside the league folder, so that is where the test looks.
  EXPECT_FALSE(std::filesystem::exists(t.league().parent_path() / "Away.skd"));
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(ScheduleEditorTest, ReportsAndExport) {
  AddSeriesCommand(p, {4, 30}, 1, 2, 3);  // April 30, May 1, May 2
  Game(1).ScheduledGameStatus = 'P';
  Game(1).FinalRuns = {0, 5, 2};
  Game(1).WinningPitcherText = "Winner";
  Game(2).ScheduledGameStatus = 'D';
  const auto league = LeagueScheduleLines(p);
  ASSERT_EQ(league.size(), 4u);
  // The date takes 9 characters and the game 35, so the pitchers start at 44. Each pitcher column
  // is 20 wide: 44, 64, 84.
  EXPECT_EQ(league[0].find("Win"), 44u);
  EXPECT_EQ(league[0].find("Loss"), 64u);
  EXPECT_EQ(league[0].find("Save"), 84u);
  EXPECT_EQ(league[1].substr(0, 9), "Apr 30   ");
  // "City1 5 City2 2" is 15 characters, and 20 spaces fill the 35 of the game column.
  EXPECT_EQ(league[1].substr(9, 35), std::string("City1 5 City2 2") + std::string(20, ' '));
  EXPECT_EQ(league[1].substr(44, 6), "Winner");
  EXPECT_EQ(league[2], "May 1    ");  // a deleted game: its date only
  // An unplayed game has an @ in place of runs. Date and game take 9 + 13 = 22 characters, padded
  // to 44 like the others.
  EXPECT_EQ(league[3], "May 2    City1 @ City2" + std::string(44 - 22, ' '));

  AddSeriesCommand(p, {6, 3}, 41, 1, 1);
  const auto team = TeamScheduleLines(p, 1);
  // Header, blank, April 30, a rule before May, May 1 and 2, a rule before June, June 3.
  ASSERT_EQ(team.size(), 10u);
  EXPECT_EQ(team[0].substr(0, 14), "City1 Schedule");
  EXPECT_EQ(team[1], "");
  EXPECT_EQ(team[3], std::string(99, '_'));
  EXPECT_EQ(team[4], "");
  EXPECT_EQ(team[7], std::string(99, '_'));
  EXPECT_EQ(team[9].substr(0, 9), "Jun 3    ");

  const auto rows = ScheduleCsvRows(p);
  // Of the four games only the deleted one is missing; the played one is exported too. The columns
  // are month, day, day or night, visitor and home.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::array<std::string, 5>{"4", "30", "N", "City1", "City2"}));
  EXPECT_EQ(rows[2], (std::array<std::string, 5>{"6", "3", "N", "City41", "City1"}));
}

TEST_F(ScheduleEditorTest, StartDayAndParkChoices) {
  // With no games the editor opens on October 31.
  EXPECT_EQ(EditorStartDay(p).ScheduleMonth, 10);
  EXPECT_EQ(EditorStartDay(p).ScheduleDay, 31);
  AddSeriesCommand(p, {2, 10}, 1, 2, 1);
  // The only unplayed game is on February 10, yet the editor opens on March 30 and not on that
  // date. Once that game is played, the next unplayed one, April 12, is used as it stands.
  EXPECT_EQ(EditorStartDay(p).ScheduleMonth, 3);
  EXPECT_EQ(EditorStartDay(p).ScheduleDay, 30);
  AddSeriesCommand(p, {4, 12}, 1, 2, 1);
  Game(1).ScheduledGameStatus = 'P';
  EXPECT_EQ(EditorStartDay(p).ScheduleMonth, 4);
  EXPECT_EQ(EditorStartDay(p).ScheduleDay, 12);

  p.catalog->BallparkTable[3].ParkName = "Zenith Yard";
  p.catalog->BallparkTable[5].ParkName = "No Name 5";
  p.catalog->BallparkTable[7].ParkName = "Acme Field";
  p.catalog->BallparkTable[9].ParkName = "ZZZ Old";
  // Parks come sorted by name, each with its table number, so a choice still finds its record
  // after the sort. Unnamed entries and names like "No Name 5" and "ZZZ Old" are left out.
  const auto parks = ParkChoices(p);
  EXPECT_EQ(parks, (std::vector<std::pair<std::string, int>>{{"Acme Field", 7}, {"Zenith Yard", 3}}));
}

TEST_F(ScheduleEditorTest, ScheduleFilesNamesAndToolQuestions) {
  // Schedule files of either case are listed by name; other files are not.
  for (const char* name : {"b.SKD", "a.skd", "notes.txt", "c.skd.bak"}) WriteWholeFile(t.league() / name, Bytes{});
  EXPECT_EQ(ScheduleFilesOfLeague(p), (std::vector<std::string>{"a.skd", "b.SKD"}));
  // A name that leaves the league folder is not taken.
  const std::string before = p.calendar->ScheduleFileName;
  EXPECT_FALSE(ChooseScheduleFileCommand(p, "../a.skd"));
  EXPECT_EQ(p.calendar->ScheduleFileName, before);
  EXPECT_TRUE(ChooseScheduleFileCommand(p, "b.SKD"));
  EXPECT_EQ(p.calendar->ScheduleFileName, "b.SKD");
  EXPECT_EQ(p.rules->LeagueRules.RuleScheduleFileName, "b.SKD");
  // b.SKD was written without content, so choosing it gives a schedule without games.
  EXPECT_EQ(p.calendar->ScheduledGameCount, 0);
  // One ending is removed, in upper, lower or mixed case. "a.skd.skd" keeps its first ".skd", and
  // a name without the ending is unchanged.
  for (const auto& [file, stem] : std::vector<std::pair<std::string, std::string>>{
           {"SKED.SKD", "SKED"}, {"Mine.skd", "Mine"}, {"odd.Skd", "odd"}, {"plain", "plain"}, {"a.skd.skd", "a.skd"}})
    EXPECT_EQ(ScheduleNameStem(file), stem) << file;

  // The table is filled with blank games again so that the checks below don't depend on what
  // loading the empty file left in it.
  p.calendar->ScheduleTable.assign(kScheduleTableRoom + 1, BlankScheduleGame());
  ASSERT_EQ(AddSeriesCommand(p, {5, 1}, 1, 2, 3), "");
  t.prompts().ExpectMessage("Set all games to day games?", PromptAnswer::No);
  EXPECT_FALSE(SetAllGameTimesCommand(p, 'D'));
  // A No must leave the games as they were, and new games are night games.
  EXPECT_EQ(Game(2).DayNightFlag, 'N');
  t.prompts().ExpectMessage("Set all games to day games?", PromptAnswer::Yes);
  EXPECT_TRUE(SetAllGameTimesCommand(p, 'D'));
  for (int g = 1; g <= 3; ++g) EXPECT_EQ(Game(g).DayNightFlag, 'D');

  // The export grid: five columns of 1000 twips, no header row, trimmed cities.
  const TextGrid grid = ScheduleCsvGrid(p);
  ASSERT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.columnWidths, std::vector<int>(5, 1000));
  EXPECT_EQ(grid.fixedRows, 0);
  // This is the third game, May 3. It is exported as "D" because all games were just set to day
  // games.
  EXPECT_EQ(grid.cells[2], (std::vector<std::string>{"5", "3", "D", "City1", "City2"}));
  // The report file: CR LF lines in the league folder.
  EXPECT_TRUE(WriteScheduleReport(p, {"League Schedule", "May 1"}));
  const Bytes text = ReadWholeFile(p.LeagueFile("VPC.txt"));
  EXPECT_EQ(std::string(text.begin(), text.end()), "League Schedule\r\nMay 1\r\n");

  // The computer scheduler starts from a file that holds the table as it stands.
  PrepareComputerSchedule(p);
  // The three games existed only in the table until now and b.SKD was empty, so the three records
  // come from this call.
  EXPECT_EQ(ReadWholeFile(p.LeagueFile("b.SKD")).size(), 3 * kScheduleRecordLength);
  // Erasing asks first; Yes leaves an empty file and an empty table.
  t.prompts().ExpectMessage("Delete Current Schedule?", PromptAnswer::No);
  EXPECT_FALSE(EraseScheduleCommand(p));
  // After the No all three games must still be there, which also gives the Yes below something to
  // erase.
  EXPECT_EQ(p.calendar->ScheduledGameCount, 3);
  t.prompts().ExpectMessage("Delete Current Schedule?", PromptAnswer::Yes);
  EXPECT_TRUE(EraseScheduleCommand(p));
  EXPECT_EQ(p.calendar->ScheduledGameCount, 0);
  EXPECT_TRUE(ReadWholeFile(p.LeagueFile("b.SKD")).empty());
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
