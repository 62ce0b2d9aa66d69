#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "platform/numbers/index_cast.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/field_span.h"
#include "records/game/game_result_record.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "roster/daily_lineups.h"
#include "roster/manager_tab.h"
#include "roster/manager_tab/daily_grids.h"
#include "roster/manager_tab/date_lineup.h"
#include "roster/manager_tab/display_date.h"
#include "roster/roster_screen_state.h"
#include "support/test_program.h"
#include "roster/manager_tab/daily_store_helpers.h"

namespace bb {
namespace {

// Team 5 in slot 1 with twelve players (roster index k has record number k); its
// opponents are teams 6 and 45.
class DailyStore : public ::testing::Test {
 protected:
  void SetUp() override {
    w.TeamSlot = 1;
    w.CurrentTeam = kTeam;
    w.SlotTeamNumber[1] = kTeam;
    for (int r = 1; r <= 12; ++r) {
      PlayerRecord& rec = Player(r);
      rec.PlayerTeamNumber = kTeam;
      rec.PlayerRecordNumber = static_cast<std::int16_t>(r);
      rec.LastName = "Last" + std::to_string(r);
      rec.FirstName = "First";
      rec.ShortName = "Short" + std::to_string(r);
      rec.Throws = 'R';
      rec.Bats = 'L';
    }
    Team(kTeam, "Salem", "SAL");
    Team(6, "Dover", "DOV");
    Team(45, "Tacoma", "TAC");
    c.ScheduleTable.assign(1, ScheduleGameRecord{});
    c.ScheduledGameCount = 0;
    p.session.GameInProgress = "N";
  }
  void Team(int n, const char* city, const char* abbreviation) {
    TeamRecord& t = p.directory->TeamTable[U(n)];
    t.TeamCity = city;
    t.TeamCity.resize(15, ' ');
    t.TeamAbbreviation = abbreviation;
    t.TeamSeasonYear = 1990;
    t.TeamInUse = 1;
  }
  int Schedule(int month, int day, int visitor, int home, int gameOfDay = 1, char status = 'U') {
    return test::AddScheduledGame(c, month, day, visitor, home, gameOfDay, status);
  }
  PlayerRecord& Player(int r) { return w.PlayerTable[1][U(r)]; }
  ManagerRecord& M() { return p.directory->ManagerTable[kTeam]; }
  ManagerLineupRecord& L() { return p.directory->ManagerPlanTable[kTeam]; }
  DailyLineupEntry Cell(int month, int day, int game, int cell) { return DailyLineupCell(M(), L(), month, day, game, cell); }
  void Store(int month, int day, int game, int cell, int r, int position) {
    test::StoreDailyCell(M(), L(), month, day, game, cell, r, position);
  }
  void Show(int month, int day) {
    p.calendar->DisplayMonth = month;
    p.calendar->DisplayDay = day;
  }
  void ExpectNoFailures() {
    EXPECT_TRUE(t.prompts().Failures().empty()) << ::testing::PrintToString(t.prompts().Failures());
  }
  static constexpr int kTeam = 5;
  test::TestProgram t;
  Program& p = t.p();
  WorkingSet& w = *p.working;
  GameState& g = *p.game;
  CalendarState& c = *p.calendar;
};

// Saving the card lands in the block of the month's group, at the place the record
// layout gives it, and loads back as it was saved (the pitcher batting when there is
// no designated hitter).
TEST_F(DailyStore, SaveAndLoadThroughEachMonthGroup) {
  for (int place = 1; place <= 8; ++place) {
    g.BattingOrder[1][U(place)] = place;
    g.BattingOrderPosition[1][U(place)] = place + 1;
    g.PlayerAtPosition[1][U(place + 1)] = place;
  }
  g.BattingOrder[1][9] = 11;
  g.BattingOrderPosition[1][9] = 1;
  g.BattingOrder[1][10] = 11;
  g.BattingOrderPosition[1][10] = 1;
  g.PlayerAtPosition[1][1] = 11;
  const std::vector<FieldSpan> spans = ManagerFieldSpans();
  (void)spans;
  struct Case {
    int month, day;
    const std::uint8_t* block;
    std::size_t index;  // of cell 9, game 1
  };
  const Case cases[] = {
      {1, 2, L().DailyLineupPlayersJanFeb.data(), OffSeasonLineupIndex(1, 2, 9, 1)},
      {4, 30, M().DailyLineupPlayers.data(), DailyLineupIndex(4, 30, 9, 1)},
      {10, 31, M().DailyLineupPlayers.data(), DailyLineupIndex(10, 31, 9, 1)},
      {12, 31, L().DailyLineupPlayersNovDec.data(), OffSeasonLineupIndex(12, 31, 9, 1)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.month);
    Show(k.month, k.day);
    ASSERT_TRUE(RosterSaveDailyLineup(p, 1));
    EXPECT_EQ(k.block[k.index], 11);
    EXPECT_EQ(Cell(k.month, k.day, 1, 10).roster, 11);
    EXPECT_EQ(Cell(k.month, k.day, 1, 10).position, 1);
    const auto before = g.BattingOrder[1];
    g.BattingOrder[1] = {};
    g.PitcherBattingSlot[1] = 10;
    ASSERT_TRUE(RosterLoadDailyLineup(p, 1).changed);
    EXPECT_EQ(g.BattingOrder[1], before);
    EXPECT_EQ(g.PlayerAtPosition[1][1], 11);
    EXPECT_EQ(g.PitcherBattingSlot[1], 9);
  }
  // The month groups begin where the records' layouts put them.
  const Bytes plan = EncodeManagerLineup(L());
  const Bytes manager = EncodeManager(M());
  EXPECT_EQ(plan[1204 + OffSeasonLineupIndex(1, 2, 9, 1)], 11);
  EXPECT_EQ(plan[3684 + OffSeasonLineupIndex(12, 31, 9, 1)], 11);
  EXPECT_EQ(manager[747 + DailyLineupIndex(4, 30, 9, 1)], 11);
  ExpectNoFailures();
}

// Loading skips players who left and players stored twice, and a doubleheader asks
// which game.
TEST_F(DailyStore, LoadSkipsStalePlacesAndAsksOnDoubleheaders) {
  Schedule(6, 5, kTeam, 6, 1);
  Schedule(6, 5, 6, kTeam, 2);
  Store(6, 5, 1, 1, 3, 6);
  Store(6, 5, 1, 2, 4, 2);
  Player(4).PlayerTeamNumber = 9;  // traded away
  Store(6, 5, 1, 3, 3, 7);         // stored twice: only his first place
  Store(6, 5, 2, 1, 7, 8);
  Show(6, 5);
  t.prompts().ExpectMessage("There are two games scheduled for this day. Use game 1?", PromptAnswer::Yes);
  RosterLoadDailyLineup(p, 1);
  EXPECT_EQ(g.BattingOrder[1][1], 3);
  EXPECT_EQ(g.BattingOrder[1][2], 0);
  EXPECT_EQ(Cell(6, 5, 1, 2).position, 0);
  EXPECT_EQ(g.BattingOrder[1][3], 0);
  t.prompts().ExpectMessage("Use game 1?", PromptAnswer::No);
  RosterLoadDailyLineup(p, 1);
  EXPECT_EQ(g.BattingOrder[1][1], 7);
  EXPECT_EQ(g.PlayerAtPosition[1][8], 7);
  // An empty date leaves the card empty.
  Show(6, 6);
  RosterLoadDailyLineup(p, 1);
  EXPECT_EQ(g.BattingOrder[1], (std::array<int, 11>{}));
  // A day the store cannot hold beeps.
  Show(6, 0);
  EXPECT_FALSE(RosterLoadDailyLineup(p, 1).changed);
  EXPECT_EQ(t.prompts().Beeps(), 1);
  // Saving on the doubleheader: Yes saves game 2.
  Show(6, 5);
  g.BattingOrder[1][4] = 9;
  g.BattingOrderPosition[1][4] = 5;
  t.prompts().ExpectMessage("Save lineups for game 2?", PromptAnswer::Yes);
  RosterSaveDailyLineup(p, 1);
  EXPECT_EQ(Cell(6, 5, 2, 4).roster, 9);
  EXPECT_EQ(Cell(6, 5, 1, 4).roster, 0);
  ExpectNoFailures();
}

// In a game without a designated hitter a stored DH refuses the load; the corrections
// table ships empty and a fixture row puts its player in the first empty place.
TEST_F(DailyStore, DhRefusalAndCorrections) {
  Store(7, 1, 1, 1, 2, 10);
  Store(7, 1, 1, 2, 3, 4);
  Show(7, 1);
  p.session.GameInProgress = "Y";
  g.DhInUse = "N";
  t.prompts().ExpectMessage("This lineup contains a DH!");
  RosterLoadDailyLineup(p, 1);
  EXPECT_EQ(g.BattingOrder[1][2], 0);
  p.session.GameInProgress = "N";
  EXPECT_TRUE(ShippedDailyLineupCorrections().empty());
  const DailyLineupCorrection rows[] = {{"Salem", 1990, 8, "Last8", 9},
                                        {"Salem", 1990, 9, "Someone Else", 5},
                                        {"Dover", 1990, 10, nullptr, 3}};
  RosterLoadDailyLineup(p, 1, rows);
  EXPECT_EQ(g.BattingOrder[1][3], 8);
  EXPECT_EQ(g.BattingOrderPosition[1][3], 9);
  EXPECT_EQ(g.PlayerAtPosition[1][9], 8);
  for (int place = 4; place <= 9; ++place) EXPECT_EQ(g.BattingOrder[1][U(place)], 0) << place;
  ExpectNoFailures();
}

// The shown date: the team's stored date cut to its month, April 1 for none, the game
// date during a game; a click in another month opens it on day 1.
TEST_F(DailyStore, DisplayDateRules) {
  RosterScreenState s;
  struct Case {
    int storedMonth, storedDay;
    int month, day;
    int keptMonth, keptDay;
  };
  // A stored date the calendar cannot show leaves the date shown before.
  const Case cases[] = {{2, 30, 2, 28, 2, 30}, {9, 31, 9, 30, 9, 31}, {7, 4, 7, 4, 7, 4},
                        {13, 5, 8, 20, 13, 5}, {0, 0, 8, 20, 0, 0}};
  for (const Case& k : cases) {
    M().DisplayDateMonth = static_cast<std::uint8_t>(k.storedMonth);
    M().DisplayDateDay = static_cast<std::uint8_t>(k.storedDay);
    const CalendarDate d = PickDisplayDate(p, kTeam, {8, 20});
    EXPECT_EQ(d.month, k.month) << k.storedMonth;
    EXPECT_EQ(d.day, k.day) << k.storedMonth;
    EXPECT_EQ(M().DisplayDateMonth, k.keptMonth);
    EXPECT_EQ(M().DisplayDateDay, k.keptDay);
  }
  // With no date shown before either: April 1, and a month the calendar lacks is
  // written back.
  EXPECT_EQ(PickDisplayDate(p, kTeam, {7, 0}).month, 4);
  EXPECT_EQ(M().DisplayDateMonth, 0);
  M().DisplayDateMonth = 14;
  const CalendarDate april = PickDisplayDate(p, kTeam, {15, 3});
  EXPECT_EQ(april.month * 100 + april.day, 401);
  EXPECT_EQ(M().DisplayDateMonth, 4);
  EXPECT_EQ(M().DisplayDateDay, 1);
  p.session.GameInProgress = "Y";
  g.ScheduleMonth = 9;
  g.ScheduleDay = 12;
  EXPECT_EQ(PickDisplayDate(p, kTeam, {4, 1}).day, 12);
  EXPECT_EQ(p.calendar->DisplayMonth, 9);
  EXPECT_EQ(CalendarClickDate(5, {6, 17}).day, 1);
  EXPECT_EQ(CalendarClickDate(5, {4, 17}).day, 1);
  EXPECT_EQ(CalendarClickDate(5, {5, 17}).day, 17);
  p.session.GameInProgress = "N";
  w.RosterIndex = 7;
  EXPECT_TRUE(UpdateCalendarDates(p, s, kTeam, {8, 3}));
  EXPECT_EQ(M().DisplayDateMonth, 8);
  EXPECT_EQ(M().DisplayDateDay, 3);
  EXPECT_EQ(p.calendar->DisplayMonth * 100 + p.calendar->DisplayDay, 803);
  EXPECT_EQ(w.RosterIndex, 0);  // the held player is let go
  // A team outside the league's eighty keeps nothing and changes nothing.
  w.RosterIndex = 7;
  p.directory->ManagerTable[201].DisplayDateMonth = 5;
  EXPECT_FALSE(UpdateCalendarDates(p, s, 201, {9, 9}));
  EXPECT_EQ(p.directory->ManagerTable[201].DisplayDateMonth, 5);
  EXPECT_EQ(p.calendar->DisplayMonth * 100 + p.calendar->DisplayDay, 803);
  EXPECT_EQ(w.RosterIndex, 7);
}

// Which calendar events change the date shown.
TEST_F(DailyStore, CalendarEventsTaken) {
  Show(6, 10);
  g.ScheduleMonth = 7;
  g.ScheduleDay = 4;
  struct Case {
    const char* inGame;
    CalendarDate calendar;
    bool selectionChange, rosterShown, anotherShown, taken;
  } cases[] = {
      {"N", {6, 11}, false, true, false, true},   // another date
      {"N", {6, 10}, false, true, false, false},  // the date already shown
      {"N", {6, 11}, false, true, true, false},   // the card or a report is open
      {"N", {6, 11}, true, false, false, false},  // selection change while hidden
      {"N", {6, 11}, false, false, false, true},  // a click needs no shown window
      {"Y", {6, 10}, false, true, false, true},   // in a game the shown date counts again
      {"Y", {7, 4}, true, true, false, false},    // the game's date already on the calendar
      {"Y", {7, 4}, false, true, false, true},
      {"Y", {7, 5}, true, true, false, true},
  };
  for (const Case& c : cases) {
    p.session.GameInProgress = c.inGame;
    EXPECT_EQ(CalendarEventTaken(p, c.calendar, c.selectionChange, c.rosterShown, c.anotherShown), c.taken)
        << c.inGame << " " << c.calendar.month << "/" << c.calendar.day << " " << c.selectionChange << c.rosterShown
        << c.anotherShown;
  }
}

// A saved lineup assigned to the picked game fills its cells from the lineup's places.
TEST_F(DailyStore, SavedLineupAssignedToADate) {
  RosterScreenState s;
  Player(2).PresetLineupSpot[3] = 1;
  Player(2).PresetLineupPosition[3] = 8;
  Player(6).PresetLineupSpot[3] = 9;
  Player(6).PresetLineupPosition[3] = 10;
  Player(7).PlayerTeamNumber = 9;
  Player(7).PresetLineupSpot[3] = 2;
  Store(8, 9, 2, 5, 11, 3);  // goes: the game's cells are cleared first
  t.prompts().ExpectMessage("You must select a game to edit!");
  EXPECT_FALSE(AssignSavedLineupToDate(p, s, 3, "4 vs Left"));
  s.DailyLineupMonth = 8;
  s.DailyLineupDay = 9;
  s.DailyLineupGame = 2;
  t.prompts().ExpectMessage("Assign 4 vs Left to ", PromptAnswer::Yes);
  EXPECT_TRUE(AssignSavedLineupToDate(p, s, 3, "4 vs Left"));
  EXPECT_EQ(Cell(8, 9, 2, 1).roster, 2);
  EXPECT_EQ(Cell(8, 9, 2, 1).position, 8);
  EXPECT_EQ(Cell(8, 9, 2, 9).position, 10);
  EXPECT_EQ(Cell(8, 9, 2, 2).roster, 0);
  EXPECT_EQ(Cell(8, 9, 2, 5).roster, 0);
  p.session.GameInProgress = "Y";
  EXPECT_FALSE(AssignSavedLineupToDate(p, s, 3, "4 vs Left"));
  EXPECT_EQ(t.prompts().Beeps(), 1);
  ExpectNoFailures();
}

// The box-score list: played games newest first (or oldest first), the innings field,
// then the coming games with their daily starters.
TEST_F(DailyStore, TeamGameList) {
  auto played = [&](int month, int day, int visitor, int home, int vr, int hr, int innings, char kind = 'L') {
    GameResultRecord r;
    r.ScheduledMonth = static_cast<std::uint8_t>(month);
    r.ScheduledDay = static_cast<std::uint8_t>(day);
    r.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
    r.FinalRuns = {0, static_cast<std::uint8_t>(vr), static_cast<std::uint8_t>(hr)};
    r.InningsPlayed = static_cast<std::uint8_t>(innings);
    r.ResultGameKind = kind;
    r.RecordAfterGame = {"", "1-0", "0-1"};
    r.WinningPitcherText = "Winner";
    c.GameResultTable.push_back(r);
    c.GameResultCount = static_cast<int>(c.GameResultTable.size()) - 1;
  };
  c.GameResultTable.assign(1, GameResultRecord{});
  played(4, 5, kTeam, 6, 3, 2, 11);
  played(4, 7, 6, kTeam, 1, 4, 7);
  played(4, 9, 6, 45, 1, 0, 9);  // not the team's
  played(10, 2, kTeam, 45, 2, 5, 9, 'P');
  Schedule(5, 3, 45, kTeam);
  Schedule(5, 1, kTeam, 6);
  Schedule(4, 5, kTeam, 6, 1, 'P');
  p.settings->record.Set(setting::GameLogSortOrder, 7);  // reads as newest first
  TeamGamesList list = DisplayGames(p);
  ASSERT_EQ(list.lines.size(), 6u);
  EXPECT_EQ(list.resultIndex, (std::vector<int>{4, 2, 1, 0, 0, 0}));
  EXPECT_EQ(list.lines[0].substr(0, 2), "P-");
  EXPECT_NE(list.lines[2].find("@Dover           W  3-2  (11) 1-0"), std::string::npos) << list.lines[2];
  EXPECT_NE(list.lines[1].find(" Dover           W  4-1   (7) 0-1"), std::string::npos) << list.lines[1];
  EXPECT_NE(list.lines[0].find("L  2-5      "), std::string::npos) << list.lines[0];
  EXPECT_EQ(list.lines[3], std::string(199, '-'));
  EXPECT_NE(list.lines[4].find("@Dover"), std::string::npos);  // May 1 before May 3
  EXPECT_NE(list.lines[5].find(" Tacoma"), std::string::npos);
  EXPECT_EQ(list.header.rfind("  Date    Opponent         Score", 0), 0u);
  p.settings->record.Set(setting::GameLogSortOrder, 1);
  list = DisplayGames(p);
  EXPECT_EQ(list.resultIndex[0], 1);
  // With daily lineups the coming games name the planned starters of the grid.
  p.rules->LeagueRules.UseDailyLineups = 1;
  RosterScreenState s;
  CollectTeamGames(p, kTeam, s.TeamGames);
  TextGrid grid;
  grid.Reset(s.TeamGames.Count() + 1, 4);
  const int may1 = 2;  // schedule order: May 3, May 1, Apr 5
  grid.Cell(may1, 1) = "R Short3 (1)";
  grid.Cell(may1, 2) = "@DOV";
  grid.Cell(may1, 3) = "L Ace";
  list = DisplayGames(p, &grid, &s.TeamGames);
  const std::string& line = list.lines[list.lines.size() - 2];
  EXPECT_NE(line.find(" SAL: R Short3 (1)        DOV: L Ace"), std::string::npos) << line;
  EXPECT_NE(list.lines.back().find("SAL: " + std::string(17, ' ')), std::string::npos) << list.lines.back();
}

}  // namespace
}  // namespace bb
