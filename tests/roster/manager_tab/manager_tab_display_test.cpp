#include "roster/manager_tab/manager_tab_display.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "platform/numbers/index_cast.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "roster/daily_lineups.h"
#include "roster/manager_tab/daily_grids.h"
#include "roster/manager_tab/daily_starter_generator.h"
#include "roster/roster_screen_state.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"
#include "roster/manager_tab/daily_store_helpers.h"

namespace bb {
namespace {

// A fixture league of two teams on disk; team 1 (25 players) in slot 1, no game.
class ManagerTab : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(p, 2);
    w.TeamSlot = 1;
    w.CurrentTeam = 1;
    test::LoadFixtureTeam(p, 1, {1, "Town1", "Nine1", "T1", 1985});
    SaveTeam(p);
    // The records in memory as a load leaves them (their markers upgraded).
    LoadTeam(p);
    c.ScheduleTable.assign(1, ScheduleGameRecord{});
    c.ScheduledGameCount = 0;
    p.session.GameInProgress = "N";
    p.rules->LeagueRules.UseDailyLineups = 1;
  }
  int Schedule(int month, int day, int visitor, int home, int gameOfDay = 1, char status = 'U') {
    return test::AddScheduledGame(c, month, day, visitor, home, gameOfDay, status);
  }
  PlayerRecord& Player(int r) { return w.PlayerTable[1][U(r)]; }
  ManagerRecord& M() { return p.directory->ManagerTable[1]; }
  ManagerLineupRecord& L() { return p.directory->ManagerPlanTable[1]; }
  DailyLineupEntry Cell(int month, int day, int game, int cell) { return DailyLineupCell(M(), L(), month, day, game, cell); }
  void Store(int month, int day, int game, int cell, int r, int position) {
    test::StoreDailyCell(M(), L(), month, day, game, cell, r, position);
  }
  std::map<std::string, std::string> Folder() {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(t.league())) {
      if (!e.is_regular_file()) continue;
      std::ifstream in(e.path(), std::ios::binary);
      out[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return out;
  }
  // Only the manager file changed since `before`.
  void ExpectOnlyManagerFileChanged(const std::map<std::string, std::string>& before) {
    const auto after = Folder();
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, bytes] : after) {
      if (name == "ZTManager") EXPECT_NE(bytes, before.at(name));
      else EXPECT_EQ(bytes, before.at(name)) << name;
    }
  }
  // What the handlers write reads back equal when the team is loaded again (the load
  // derives a few settings of its own, so the fields are compared, not the bytes).
  void ExpectReadBackEqual() {
    const ManagerRecord m = M();
    const ManagerLineupRecord l = L();
    M() = ManagerRecord{};
    L() = ManagerLineupRecord{};
    LoadTeam(p);
    EXPECT_EQ(M().DailyLineupPlayers, m.DailyLineupPlayers);
    EXPECT_EQ(M().DailyLineupPositions, m.DailyLineupPositions);
    EXPECT_EQ(L().DailyLineupPlayersJanFeb, l.DailyLineupPlayersJanFeb);
    EXPECT_EQ(L().DailyLineupPositionsJanFeb, l.DailyLineupPositionsJanFeb);
    EXPECT_EQ(L().DailyLineupPlayersNovDec, l.DailyLineupPlayersNovDec);
    EXPECT_EQ(L().DailyLineupPositionsNovDec, l.DailyLineupPositionsNovDec);
    EXPECT_EQ(M().SubForUsagePace, m.SubForUsagePace);
    EXPECT_EQ(M().SubForTiredPlayers, m.SubForTiredPlayers);
    EXPECT_EQ(M().NeverAlterPresetLineups, m.NeverAlterPresetLineups);
    EXPECT_EQ(M().AdvanceNextLineup, m.AdvanceNextLineup);
    EXPECT_EQ(M().NextLineupVsLeft, m.NextLineupVsLeft);
    EXPECT_EQ(M().NextLineupVsRight, m.NextLineupVsRight);
    EXPECT_EQ(M().ReliefChoiceGrid, m.ReliefChoiceGrid);
  }
  void ExpectNoFailures() {
    EXPECT_TRUE(t.prompts().Failures().empty()) << ::testing::PrintToString(t.prompts().Failures());
  }
  test::TestProgram t;
  Program& p = t.p();
  WorkingSet& w = *p.working;
  CalendarState& c = *p.calendar;
  ManagerTabState tab;
};

// The rule boxes: never-alter greys the two substitution boxes and keeps their values;
// every click writes the manager file at once, and only it.
TEST_F(ManagerTab, RuleBoxesWriteAtOnce) {
  M().SubForUsagePace = 3;
  M().SubForTiredPlayers = 1;
  ManagerTabView v = DisplayManagerTab(p, tab);
  EXPECT_EQ(M().SubForUsagePace, 1);
  EXPECT_TRUE(v.substitutionBoxesEnabled);
  const auto before = Folder();
  ASSERT_TRUE(ClickManagerRule(p, ManagerRule::NeverAlterPresetLineups, true));
  ExpectOnlyManagerFileChanged(before);
  v = DisplayManagerTab(p, tab);
  EXPECT_FALSE(v.substitutionBoxesEnabled);
  EXPECT_EQ(v.rules[0], 1);
  EXPECT_EQ(M().SubForTiredPlayers, 1);
  ClickManagerRule(p, ManagerRule::NeverAlterPresetLineups, false);
  EXPECT_TRUE(DisplayManagerTab(p, tab).substitutionBoxesEnabled);
  ClickManagerRule(p, ManagerRule::RestDays, false);
  ClickManagerRule(p, ManagerRule::AdvanceNextLineup, true);
  EXPECT_EQ(M().SubForTiredPlayers, 0);
  ExpectReadBackEqual();
  EXPECT_EQ(M().AdvanceNextLineup, 1);
  ExpectNoFailures();
}

// The next-lineup lists: out-of-range values show lineup 1 or 6 and stay stored;
// a choice writes; two players on one place show the higher roster index.
TEST_F(ManagerTab, NextLineups) {
  M().NextLineupVsRight = 0;
  M().NextLineupVsLeft = 3;
  L().SavedLineupNames[9] = "Platoon";
  Player(4).PresetLineupSpot[5] = 2;
  Player(4).PresetLineupPosition[5] = 6;
  Player(7).PresetLineupSpot[5] = 2;
  Player(7).PresetLineupPosition[5] = 8;
  Player(14).PresetLineupPosition[2] = 1;
  ManagerTabView v = DisplayManagerTab(p, tab);
  EXPECT_EQ(v.nextVsRightRow, 0);
  EXPECT_EQ(M().NextLineupVsRight, 0);
  EXPECT_EQ(v.nextVsLeftRow, 2);
  EXPECT_EQ(v.nextVsRightLines[3], "Platoon");
  EXPECT_EQ(v.nextVsLeftLines[0], "1 vs Left");
  const TextGrid& right = v.nextLineupGrids[1];
  EXPECT_EQ(right.Cell(0, 1), "Next Lineup Vs RHP");
  EXPECT_EQ(right.Cell(2, 1), std::string(TrimmedView(Player(7).LastName)) + " CF");
  EXPECT_EQ(v.nextLineupGrids[0].Cell(10, 1), std::string(TrimmedView(Player(14).LastName)));
  EXPECT_EQ(tab.FillingNextLineupLists, 0);
  tab.FillingNextLineupLists = 1;
  EXPECT_FALSE(ChooseNextLineup(p, tab, false, 3));
  EXPECT_EQ(M().NextLineupVsRight, 0);
  tab.FillingNextLineupLists = 0;
  const auto before = Folder();
  ASSERT_TRUE(ChooseNextLineup(p, tab, false, 3));
  EXPECT_EQ(M().NextLineupVsRight, 9);
  ExpectOnlyManagerFileChanged(before);
  // A renamed lineup shows at the next display.
  L().SavedLineupNames[10] = "Lefty Killers";
  EXPECT_EQ(DisplayManagerTab(p, tab).nextVsRightLines[4], "Lefty Killers");
  ExpectReadBackEqual();
}

// The next game and its daily lineup; the game being played is never the next one,
// but it stays among the upcoming starters while unplayed.
TEST_F(ManagerTab, NextGameAndUpcomingStarters) {
  const int playing = Schedule(5, 2, 1, 2);
  Schedule(10, 30, 2, 1, 2);
  Schedule(10, 30, 2, 1, 1);
  Schedule(5, 1, 1, 2, 1, 'P');
  Store(5, 2, 1, 10, 15, 1);
  Store(10, 30, 1, 1, 3, 5);
  Store(10, 30, 1, 9, 16, 1);
  Player(16).PitchingTotals[kReplayKind - 1].Wins = 3;
  Player(16).PitchingTotals[kReplayKind - 1].Losses = 2;
  ManagerTabView v = DisplayManagerTab(p, tab);
  EXPECT_EQ(v.dateLineupLabel.rfind("Next Game: ", 0), 0u);
  EXPECT_EQ(v.upcomingStartersGrid.Cell(1, 2).rfind(std::string(TrimmedView(Player(15).LastName)), 0), 0u);
  p.session.GameInProgress = "Y";
  p.game->CurrentScheduleGame = playing;
  v = DisplayManagerTab(p, tab);
  EXPECT_NE(v.dateLineupLabel.find(" 30"), std::string::npos) << v.dateLineupLabel;
  EXPECT_EQ(v.dailyLineupGrid.Cell(0, 1), "Lineup vs T2");
  EXPECT_EQ(v.dailyLineupGrid.Cell(1, 1).substr(2, 3), std::string(TrimmedView(Player(3).LastName)).substr(0, 3));
  EXPECT_NE(v.dailyLineupGrid.Cell(1, 1).find(" 3B"), std::string::npos) << v.dailyLineupGrid.Cell(1, 1);
  ASSERT_GE(v.upcomingStartersGrid.Rows(), 4);
  EXPECT_NE(v.upcomingStartersGrid.Cell(1, 0).find("2"), std::string::npos);  // the game being played
  EXPECT_EQ(v.upcomingStartersGrid.Cell(3, 2), std::string(TrimmedView(Player(16).LastName)) + "  3-2");
  EXPECT_EQ(v.upcomingStartersGrid.Cell(2, 2), "");
  EXPECT_EQ(v.nextLineupMessage, " This League Uses Daily Lineups. ");
  // No unplayed game: no date, only the row numbers and headers.
  for (auto& s : c.ScheduleTable) s.ScheduledGameStatus = 'P';
  v = DisplayManagerTab(p, tab);
  EXPECT_EQ(v.dateLineupLabel, "");
  EXPECT_EQ(v.upcomingStartersGrid.Cell(1, 0), "");
}

// The roster-count label: the limit and the colours.
TEST_F(ManagerTab, RosterCountLabel) {
  p.rules->LeagueRules.ActiveRosterLimitRule = 1;  // 15 players
  for (int r = 16; r <= 25; ++r) Player(r).ActiveFlag = 1;
  ManagerTabView v = DisplayManagerTab(p, tab);
  EXPECT_EQ(v.count.text, " 25 players,  15 available (2 pitchers) - Limit 15 ");
  EXPECT_FALSE(v.count.warning);
  Player(16).ActiveFlag = 0;
  EXPECT_TRUE(DisplayManagerTab(p, tab).count.warning);
  // Nothing for a slot the tab does not show.
  w.TeamSlot = 3;
  EXPECT_FALSE(DisplayManagerTab(p, tab).shown);
}

// The daily starters grid: entering with and without the designated hitter, clearing
// one and all; each writes the manager file and only it.
TEST_F(ManagerTab, DailyStartersGrid) {
  RosterScreenState s;
  Schedule(1, 20, 1, 2);
  Schedule(1, 20, 1, 2, 2);
  Schedule(6, 3, 2, 1);
  CollectTeamGames(p, 1, s.TeamGames);
  TextGrid grid;
  grid.Reset(4, 4);
  for (int row = 1; row <= 3; ++row) grid.Cell(row, 0) = row < 3 ? "Jan 20" : "Jun 3";
  EXPECT_EQ(StarterRowGame(grid, 2), 2);
  EXPECT_EQ(StarterRowGame(grid, 1), 1);
  p.rules->LeagueRules.UseDhLeague1 = 1;
  Store(1, 20, 1, 4, 17, 1);  // an old starter among the batters
  Store(1, 20, 1, 5, 3, 5);
  auto before = Folder();
  ASSERT_TRUE(EnterDailyStarter(p, s, grid, 14, 1, 1));
  ExpectOnlyManagerFileChanged(before);
  EXPECT_EQ(Cell(1, 20, 1, 10).roster, 14);
  EXPECT_EQ(Cell(1, 20, 1, 4).roster, 0);
  EXPECT_EQ(Cell(1, 20, 1, 5).roster, 3);
  EXPECT_EQ(grid.Cell(1, 1).substr(0, 2), std::string(1, Player(14).Throws) + " ");
  // The second game of the day, without the designated hitter: he bats ninth.
  p.rules->LeagueRules.UseDhLeague1 = 0;
  Store(1, 20, 2, 9, 2, 3);
  EnterDailyStarter(p, s, grid, 15, 2, 1);
  EXPECT_EQ(Cell(1, 20, 2, 9).roster, 15);
  EXPECT_EQ(Cell(1, 20, 2, 9).position, 1);
  EXPECT_EQ(Cell(1, 20, 1, 10).roster, 14);
  // Outside the starter column: a beep.
  EXPECT_FALSE(EnterDailyStarter(p, s, grid, 15, 3, 2));
  EXPECT_EQ(t.prompts().Beeps(), 1);
  // A non-pitcher asks first.
  t.prompts().ExpectMessage("Enter non-pitcher ", PromptAnswer::No);
  EXPECT_FALSE(EnterDailyStarter(p, s, grid, 3, 3, 1));
  // Right button clears the game's starter.
  before = Folder();
  ASSERT_TRUE(ClearDailyStarter(p, s, grid, 2, 2, ChartButton::Right));
  ExpectOnlyManagerFileChanged(before);
  EXPECT_EQ(Cell(1, 20, 2, 9).roster, 0);
  EXPECT_EQ(grid.Cell(2, 1), "");
  EXPECT_FALSE(ClearDailyStarter(p, s, grid, 1, 1, ChartButton::Left));
  Store(6, 3, 1, 9, 16, 1);
  Store(6, 3, 1, 10, 16, 1);
  t.prompts().ExpectMessage("Clear the starter grid?", PromptAnswer::Yes);
  ASSERT_TRUE(ClearStarterGrid(p, s, grid));
  EXPECT_EQ(Cell(6, 3, 1, 9).roster, 0);
  EXPECT_EQ(Cell(6, 3, 1, 10).roster, 0);
  EXPECT_EQ(Cell(1, 20, 1, 10).roster, 0);
  EXPECT_EQ(Cell(1, 20, 1, 5).roster, 3);
  ExpectReadBackEqual();
  ExpectNoFailures();
}

// The daily lineup lists: a player moves between cells, positions ask when out of
// position, and the refusals; nothing is written to disk.
TEST_F(ManagerTab, DailyLineupCells) {
  RosterScreenState s;
  Schedule(7, 4, 1, 2);
  CollectTeamGames(p, 1, s.TeamGames);
  t.prompts().ExpectMessage("You must select a game from the list below!");
  EXPECT_FALSE(EnterDailyCell(p, s, 2, 4));
  EXPECT_EQ(ChooseDailyGame(p, s, 0, "Jul  4   @Town2"), "Assign Saved Lineup For Jul  4");
  const auto before = Folder();
  ASSERT_TRUE(EnterDailyCell(p, s, 2, 7));
  ASSERT_TRUE(EnterDailyCell(p, s, 2, 4));
  EXPECT_EQ(Cell(7, 4, 1, 7).roster, 0);
  EXPECT_EQ(Cell(7, 4, 1, 4).roster, 2);
  EXPECT_EQ(Cell(7, 4, 1, 4).position, 3);  // the fixture's first baseman
  t.prompts().ExpectMessage("You must select a player to enter!");
  EXPECT_FALSE(EnterDailyCell(p, s, 40, 3));
  t.prompts().ExpectMessage("Use ", PromptAnswer::No);
  EXPECT_FALSE(EnterDailyCell(p, s, 1, 10));
  // Positions.
  t.prompts().ExpectMessage("Play ", PromptAnswer::No);
  EXPECT_FALSE(SetDailyCellPosition(p, s, 4, 6));
  EXPECT_EQ(Cell(7, 4, 1, 4).position, 3);
  EXPECT_TRUE(SetDailyCellPosition(p, s, 4, 10));  // a designated hitter never asks
  EXPECT_EQ(Cell(7, 4, 1, 4).position, 10);
  t.prompts().ExpectMessage("Lineup slot 10 is the pitcher slot!");
  EXPECT_FALSE(SetDailyCellPosition(p, s, 10, 2));
  t.prompts().ExpectMessage("Lineup slot 5 is empty!");
  EXPECT_FALSE(SetDailyCellPosition(p, s, 5, 2));
  t.prompts().ExpectMessage("Highlight a lineup slot and then a position!");
  EXPECT_FALSE(SetDailyCellPosition(p, s, 0, 2));
  EXPECT_EQ(Folder(), before);
  ExpectNoFailures();
}

// The clear menus empty their cells over the whole year and ask twice.
TEST_F(ManagerTab, ClearMenus) {
  Store(1, 1, 1, 3, 4, 5);
  Store(12, 31, 2, 10, 14, 1);
  Store(6, 15, 1, 9, 15, 1);
  Store(6, 15, 1, 2, 2, 3);
  t.prompts().ExpectMessage("Clear PITCHERS from daily lineups for Town1?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Confirm deletion of PITCHERS", PromptAnswer::Yes);
  ASSERT_TRUE(ClearDailyLineups(p, DailyClearing::Pitchers));
  EXPECT_EQ(Cell(12, 31, 2, 10).roster, 0);
  EXPECT_EQ(Cell(6, 15, 1, 9).roster, 0);
  EXPECT_EQ(Cell(6, 15, 1, 2).roster, 2);
  EXPECT_EQ(Cell(1, 1, 1, 3).roster, 4);
  t.prompts().ExpectMessage("Clear POSITION PLAYERS", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Confirm deletion of POSITION PLAYERS", PromptAnswer::No);
  EXPECT_FALSE(ClearDailyLineups(p, DailyClearing::PositionPlayers));
  EXPECT_EQ(Cell(1, 1, 1, 3).roster, 4);
  t.prompts().ExpectMessage("Clear ALL daily lineups", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Confirm deletion of all daily lineups?", PromptAnswer::Yes);
  ClearDailyLineups(p, DailyClearing::All);
  EXPECT_EQ(Cell(1, 1, 1, 3).roster, 0);
  EXPECT_EQ(Cell(6, 15, 1, 2).roster, 0);
  ExpectNoFailures();
}

// The generator: rotation size by era, availability and inactive periods, the rest
// rule, doubleheaders, its messages and refusals.
TEST_F(ManagerTab, DailyStarterGenerator) {
  RosterScreenState s;
  TextGrid grid;
  // Refusals first: in a game a beep, and No to the question.
  p.session.GameInProgress = "Y";
  EXPECT_FALSE(GenerateDailyStarters(p, s, grid));
  EXPECT_EQ(t.prompts().Beeps(), 1);
  p.session.GameInProgress = "N";
  t.prompts().ExpectMessage("Computer generate starting pitcher grid", PromptAnswer::No);
  EXPECT_FALSE(GenerateDailyStarters(p, s, grid));
  t.prompts().ExpectMessage("Computer generate starting pitcher grid", PromptAnswer::Yes);
  t.prompts().ExpectMessage("No Games Scheduled!");
  const auto untouched = Folder();
  EXPECT_FALSE(GenerateDailyStarters(p, s, grid));
  EXPECT_EQ(Folder(), untouched);

  // Rotation size: the named rotation, else 5 (4 for 1975 and before).
  for (int r = 1; r <= 25; ++r) Player(r).RotationSlot = 0;
  EXPECT_EQ(GeneratorRotationSize(p, 1, 1), 5);
  p.directory->TeamTable[1].TeamSeasonYear = 1975;
  EXPECT_EQ(GeneratorRotationSize(p, 1, 1), 4);
  Player(14).RotationSlot = 14;
  EXPECT_EQ(GeneratorRotationSize(p, 1, 1), 4);
  Player(15).RotationSlot = 13;
  EXPECT_EQ(GeneratorRotationSize(p, 1, 1), 2);
  Player(16).RotationSlot = 7;  // a spot starter does not count

  // Ten games in July, a doubleheader on the 10th; starter 1 is out July 1..3.
  for (int day = 1; day <= 9; ++day) Schedule(7, day, day % 2 == 0 ? 1 : 2, day % 2 == 0 ? 2 : 1);
  Schedule(7, 10, 1, 2, 1);
  Schedule(7, 10, 1, 2, 2);
  Player(14).InactiveStartMonth[0] = 7;
  Player(14).InactiveStartDay[0] = 1;
  Player(14).InactiveStopMonth[0] = 7;
  Player(14).InactiveStopDay[0] = 3;
  Player(15).InactiveStartMonth[1] = 7;  // no stop month: holds nobody out
  Player(15).InactiveStartDay[1] = 1;
  Player(17).AvailableFromMonth = 8;  // not before August
  Player(17).AvailableFromDay = 1;
  Player(17).RotationSlot = 12;
  Store(7, 5, 1, 9, 3, 1);  // an old starter goes
  for (int r = 1; r <= 25; ++r) Player(r).UsageLimitStarts = 0;
  t.prompts().ExpectMessage("NOTE: Thie league does not use daily lineups!", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Starting Grid Complete!");
  p.rules->LeagueRules.UseDailyLineups = 0;
  const auto before = Folder();
  ASSERT_TRUE(GenerateDailyStarters(p, s, grid));
  ExpectOnlyManagerFileChanged(before);
  // Starts limits were filled from the real starts of the rotation and spot pitchers.
  EXPECT_EQ(Player(14).UsageLimitStarts, Player(14).PitchingTotals[kRealKind - 1].GamesStarted);
  for (int day = 1; day <= 3; ++day) EXPECT_NE(Cell(7, day, 1, 9).roster, 14) << day;
  for (int day = 1; day <= 10; ++day) {
    const int starter = Cell(7, day, 1, 9).roster;
    EXPECT_NE(starter, 17) << day;
    EXPECT_NE(starter, 0) << day;
    EXPECT_EQ(Cell(7, day, 1, 9).position, 1);
    EXPECT_EQ(Cell(7, day, 1, 10).roster, 0);
  }
  EXPECT_NE(Cell(7, 10, 2, 9).roster, 0);
  EXPECT_NE(Cell(7, 10, 2, 9).roster, Cell(7, 10, 1, 9).roster);  // rest between games of a day
  EXPECT_EQ(Cell(7, 1, 1, 9).roster, 15);  // the rotation starter who is available
  EXPECT_EQ(Cell(7, 4, 1, 9).roster, 14);  // back from his inactive period, rested
  ExpectReadBackEqual();
  ExpectNoFailures();
}

}  // namespace
}  // namespace bb
