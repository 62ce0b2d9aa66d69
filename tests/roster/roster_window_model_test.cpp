/*
 * Exercises the logic behind the roster window through plain calls, comparing what each function
 * returns and what it writes back into the program state. The rules that depend only on their
 * arguments (availability, command states, tab contents, calendar stepping) run from tables of
 * cases. The other tests fill a TestProgram's working set, session, calendar, game or directory
 * first, because those functions read their input from there. Teams, slots, players and saved
 * lineups are numbered from 1, so index 0 of those arrays stays unused.
 */
#include "roster/roster_window_model.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "roster/manager_tab.h"
#include "roster/roster_screen_state.h"
#include "store/settings/text_tables.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Sets the availability window and nothing else, so injury and inactive-period fields keep the
// record's defaults and each test adds just the one it is about.
PlayerRecord Windowed(int fromM, int fromD, int toM, int toD) {
  PlayerRecord r;
  r.AvailableFromMonth = static_cast<std::uint8_t>(fromM);
  r.AvailableFromDay = static_cast<std::uint8_t>(fromD);
  r.AvailableToMonth = static_cast<std::uint8_t>(toM);
  r.AvailableToDay = static_cast<std::uint8_t>(toD);
  return r;
}

TEST(RosterWindowModel, AvailabilityByDate) {
  // The first flag turns on the window and the inactive periods; the second takes the periods out
  // again. Injuries follow neither flag: the injured player is out on 5/11 even with both off.
  const AvailabilityRules on{true, false};
  const AvailabilityRules off{false, false};
  const AvailabilityRules noExtra{true, true};
  PlayerRecord window = Windowed(4, 10, 9, 15);
  PlayerRecord injured = Windowed(1, 1, 12, 31);
  // This is the return date, not the last day out: 5/11 is still out, 5/12 is available.
  injured.InjuredUntilMonth = 5;
  injured.InjuredUntilDay = 12;
  PlayerRecord resting = Windowed(1, 1, 12, 31);
  // Compared as a plain date, month 99 would lie after every day of the year and keep the player
  // out on 5/1, so it has to be excluded from the injury check.
  resting.InjuredUntilMonth = 99;
  resting.InjuredUntilDay = 1;
  PlayerRecord period = Windowed(1, 1, 12, 31);
  // The test periods sit at indexes 2, 0 and 4, so a lookup that stopped at the first entry would
  // miss this one. Both ends are inclusive: 6/1 and 6/10 are out, 6/11 is not.
  period.InactiveStartMonth[2] = 6;
  period.InactiveStartDay[2] = 1;
  period.InactiveStopMonth[2] = 6;
  period.InactiveStopDay[2] = 10;
  // 7/10 lies between the two dates, so this case fails if the ends are ever swapped into order
  // instead of the period being ignored.
  PlayerRecord backwards = Windowed(1, 1, 12, 31);
  backwards.InactiveStartMonth[0] = 7;
  backwards.InactiveStartDay[0] = 20;
  backwards.InactiveStopMonth[0] = 7;
  backwards.InactiveStopDay[0] = 1;
  PlayerRecord partial = Windowed(1, 1, 12, 31);
  partial.InactiveStartMonth[4] = 6;
  partial.InactiveStartDay[4] = 0;  // a zero leaves the period out
  partial.InactiveStopMonth[4] = 6;
  partial.InactiveStopDay[4] = 30;
  // Guards the order of comparison: 2/28 is before 3/1 although day 28 is greater than day 1, so
  // the month must decide first.
  PlayerRecord spring = Windowed(3, 1, 10, 1);
  struct Case {
    const char* what;
    const PlayerRecord* r;
    int month, day;
    AvailabilityRules rules;
    bool out;
  };
  const Case cases[] = {
      {"day before the window", &window, 4, 9, on, true},
      {"first day of the window", &window, 4, 10, on, false},
      {"last day of the window", &window, 9, 15, on, false},
      {"day after the window", &window, 9, 16, on, true},
      {"window ignored without the rule", &window, 4, 9, off, false},
      {"injured before the return date", &injured, 5, 11, off, true},
      {"back on the return date", &injured, 5, 12, on, false},
      {"a rest month never counts as an injury", &resting, 5, 1, on, false},
      {"inactive period, first day", &period, 6, 1, on, true},
      {"inactive period, last day", &period, 6, 10, on, true},
      {"after the inactive period", &period, 6, 11, on, false},
      {"periods ignored by the second rule", &period, 6, 5, noExtra, false},
      {"periods ignored without the first rule", &period, 6, 5, off, false},
      {"a period that starts after it stops", &backwards, 7, 10, on, false},
      {"a period with a zero", &partial, 6, 15, on, false},
      {"February before a March window", &spring, 2, 28, on, true},
      {"first of March", &spring, 3, 1, on, false},
  };
  for (const Case& c : cases) EXPECT_EQ(UnavailableOnDate(*c.r, c.month, c.day, c.rules), c.out) << c.what;
}

TEST(RosterWindowModel, ResetDateMarksTheSlotOutsideAGameOnly) {
  test::TestProgram t;
  Program& p = t.p();
  WorkingSet& w = *p.working;
  RosterScreenState s;
  // The marks and the player table are indexed by slot (1), not by team number (3).
  w.TeamSlot = 1;
  w.SlotTeamNumber[1] = 3;
  p.rules->LeagueRules.UseTransactionDates = 1;
  w.PlayerTable[1][1] = Windowed(5, 1, 9, 30);
  w.PlayerTable[1][2] = Windowed(3, 1, 9, 30);
  w.PlayerTable[1][3] = Windowed(3, 1, 9, 30);
  w.PlayerTable[1][3].InjuredUntilMonth = 4;
  w.PlayerTable[1][3].InjuredUntilDay = 20;
  // On 4/15 player 1 is out because the window opens 5/1, player 3 because the injury lasts until
  // 4/20, and player 2 is available since 3/1.
  p.calendar->DisplayMonth = 4;
  p.calendar->DisplayDay = 15;
  ResetDate(p, s);
  EXPECT_EQ(w.PlayerUnavailable[1][1], 1);
  EXPECT_EQ(w.PlayerOutByDate[1][1], 1);
  EXPECT_EQ(w.PlayerUnavailable[1][2], 0);
  EXPECT_EQ(w.PlayerUnavailable[1][3], 1);
  // The flag must be back at 0 when the call returns.
  EXPECT_EQ(s.RosterDateResetRunning, 0);
  // A later date: the first is available, the injury is over.
  p.calendar->DisplayMonth = 5;
  p.calendar->DisplayDay = 2;
  ResetDate(p, s);
  EXPECT_EQ(w.PlayerUnavailable[1][1], 0);
  EXPECT_EQ(w.PlayerUnavailable[1][3], 0);
  // During a game the marks stay.
  p.session.GameInProgress = "Y";
  // 4/1 is before player 1's window, so a recalculation would set the mark to 1. The 0 left by the
  // previous call shows that nothing was rewritten.
  p.calendar->DisplayMonth = 4;
  p.calendar->DisplayDay = 1;
  ResetDate(p, s);
  EXPECT_EQ(w.PlayerUnavailable[1][1], 0);
}

// CommandEnabled answers with three values: enable, disable, or no value, which the table calls
// kept. A caller has to handle the empty case separately from false.
TEST(RosterWindowModel, CommandsByGameState) {
  using C = RosterCommand;
  CommandStateInputs outside;
  CommandStateInputs before;
  before.gameInProgress = true;
  // The inputs build on one another by copying, so after and batting also have gameInProgress set.
  // Changing before changes every later state except outside.
  CommandStateInputs after = before;
  after.gameStarted = true;
  CommandStateInputs computerSide = before;
  computerSide.sideManager = 'C';
  CommandStateInputs internet = before;
  internet.internetLocalSide = 2;
  CommandStateInputs batting = after;
  batting.teamSlot = 1;
  // The team's slot is the batting side here, which is why PinchHit is on and Pitch is off for the
  // same inputs.
  batting.battingSide = 1;
  batting.fieldingSide = 2;
  struct Case {
    C command;
    const CommandStateInputs* in;
    std::optional<bool> enabled;
  };
  const std::optional<bool> on = true, off = false, kept = std::nullopt;
  const Case cases[] = {
      {C::SetAllPlayersActive, &outside, on}, {C::SetAllPlayersActive, &before, off},
      {C::OpeningDayLimit, &before, on},      {C::SeptemberLimit, &after, off},
      {C::ReleaseAllPlayers, &outside, on},   {C::ReleaseAllPlayers, &before, off},
      {C::PrintPlayerCards, &outside, on},    {C::PrintPlayerCards, &after, kept},
      {C::DisplayAllPlayers, &after, on},     {C::TradePlayer, &before, off},
      {C::ActiveInactive, &before, on},       {C::ActiveInactive, &computerSide, off},
      {C::ActiveInactive, &after, off},       {C::Computer, &before, on},
      {C::LoadDate, &after, off},             {C::Clear, &before, kept},
      {C::Clear, &after, off},                {C::Clear, &outside, on},
      {C::ViewOpponent, &outside, off},       {C::ViewOpponent, &before, on},
      {C::ViewOpponent, &internet, off},      {C::PinchHit, &outside, off},
      {C::PinchHit, &before, kept},           {C::PinchHit, &batting, on},
      {C::Pitch, &batting, off},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CommandEnabled(c.command, *c.in), c.enabled) << static_cast<int>(c.command);

  // The game has not started until anything of the first play is on the board.
  test::TestProgram t;
  Program& p = t.p();
  p.session.GameInProgress = "Y";
  // A game in progress is not yet a started one; something must have happened on the field as
  // well.
  EXPECT_FALSE(CommandStateOf(p, 1).gameStarted);
  p.game->BasesOccupied = Bases::FromText("1");
  EXPECT_TRUE(CommandStateOf(p, 1).gameStarted);
  // The bases are emptied again so that the next check rests on the out alone.
  p.game->BasesOccupied = Bases();
  p.game->Outs = 1;
  EXPECT_TRUE(CommandStateOf(p, 1).gameStarted);
}

TEST(RosterWindowModel, TheOpponentReadyLabelKeepsShowingOnlyBeforeTheFirstPlayOfAnInternetGame) {
  struct Case {
    const char* name;
    const char* host;
    const char* client;
    const char* inProgress;
    int outs, runsVisitor;
    bool kept;
  };
  const Case cases[] = {
      {"host, before the first play", "Y", "N", "Y", 0, 0, true},
      {"client, before the first play", "N", "Y", "Y", 0, 0, true},
      {"an out made", "Y", "N", "Y", 1, 0, false},
      {"a run in", "N", "Y", "Y", 0, 1, false},
      {"no game in progress", "Y", "N", "N", 0, 0, false},
      {"no internet game", "N", "N", "Y", 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new program for each case keeps outs, runs and flags of one case from reaching the next.
    test::TestProgram t;
    Program& p = t.p();
    p.session.InternetHostFlag = c.host;
    p.session.InternetClientFlag = c.client;
    p.session.GameInProgress = c.inProgress;
    p.working->TeamSlot = 2;
    GameState& g = *p.game;
    // The first inning with side 1 batting is where a game begins, so only the outs or the run of
    // a case can show that play has started. Either internet flag is enough, but a game must also
    // be in progress.
    g.Inning = 1;
    g.BattingSide = 1;
    g.Outs = c.outs;
    g.RunsBySide[1] = c.runsVisitor;
    EXPECT_EQ(OpponentReadyLabelKept(p), c.kept);
  }
}

// The side passed in is the one whose pitcher is named, so the caller hands over the opponent's
// side: side 2 with pitcher 7 reads PlayerTable[2][7].
TEST(RosterWindowModel, TheOpposingPitcherLabelNamesTheOtherSidesPitcher) {
  test::TestProgram t;
  Program& p = t.p();
  PlayerRecord& r = p.working->PlayerTable[2][7];
  // Names are stored padded with blanks to 15 characters. The label must trim them, or the
  // throwing hand and the word Stats would land far to the right.
  r.FirstName = "Lefty          ";
  r.LastName = "Groves         ";
  r.ShortName = "L. Groves      ";
  r.Throws = 'L';
  struct Case {
    int side, pitcher;
    const char* caption;
    const char* tip;
  };
  const Case cases[] = {
      {2, 7, " Opp:L. Groves L", " Click to view Lefty Groves Stats "},
      {2, 0, " Opp:", ""},
      {2, 101, " Opp:", ""},
      {0, 7, " Opp:", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pitcher);
    // Side 0 stands for no side and is not written to; the label must come back without a name
    // from the side alone. Pitcher numbers 0 and 101 give the same bare caption and an empty tip.
    if (c.side >= 1) p.game->PlayerAtPosition[static_cast<std::size_t>(c.side)][1] = c.pitcher;
    const OpposingPitcherLabel label = OpposingPitcherLabelOf(p, c.side);
    EXPECT_EQ(label.caption, c.caption);
    EXPECT_EQ(label.tip, c.tip);
  }
}

TEST(RosterWindowModel, SavedLineupNames) {
  std::array<std::string, 11> names;
  names[2] = "Platoon        ";
  names[8] = "";
  names[9] = "  leading blank";
  std::array<int, 11> filled{};
  // Each lineup gets a different count (lineup 2 has 1, lineup 6 has 5), so a list entry that
  // reads the wrong index shows the wrong number.
  for (int k = 1; k <= 10; ++k) filled[static_cast<std::size_t>(k)] = k - 1;
  // Lineups 1 to 5 are against left-handers and 6 to 10 against right-handers. The next choice of
  // 2 is in range and stays; 0 is not within 6 to 10 and becomes 6.
  SavedLineupLists l = BuildSavedLineupLists(names, 2, 0, false, filled);
  EXPECT_EQ(l.nextVsLeft, 2);
  EXPECT_EQ(l.nextVsRight, 6);  // outside 6..10
  // The names array is changed in place. A missing name is built from the position within its
  // half: lineup 8 is the third against right-handers, 8 - 5 = 3.
  EXPECT_EQ(names[1], "1 vs Left");
  EXPECT_EQ(names[8], "3 vs Right");
  EXPECT_EQ(names[9], "4 vs Right");  // a name that begins with a blank is none
  EXPECT_EQ(l.saveList[1], "Platoon");
  // The lists count from 0, so entry 1 is lineup 2. Load entries start with a one-character
  // column, a star for lineups 2 and 6 and a blank for lineup 1, and end with the lineup's count.
  EXPECT_EQ(l.loadList[1], "*Platoon (1)");
  EXPECT_EQ(l.loadList[0], " 1 vs Left (0)");
  EXPECT_EQ(l.loadList[5], "*1 vs Right (5)");
  EXPECT_EQ(l.nextVsRightList[2], "3 vs Right (7)");
  ASSERT_EQ(l.nextVsLeftList.size(), 5u);
  // On an internet client every name is the number's.
  BuildSavedLineupLists(names, 1, 6, true, filled);
  EXPECT_EQ(names[2], "2 vs Left");
}

TEST(RosterWindowModel, DateTextsAndTheDayLabel) {
  test::TestProgram t;
  Program& p = t.p();
  BuildStatLabels(p);
  EXPECT_EQ(RosterDateText(p, 4, 1), "April 1");
  EXPECT_EQ(RosterDateText(p, 4, 1, true), "Apr 1");
  // Months outside 1 to 12 give an empty text instead of an index past the month names.
  EXPECT_EQ(RosterDateText(p, 0, 1), "");
  EXPECT_EQ(RosterDateText(p, 13, 1), "");

  auto& teams = p.directory->TeamTable;
  teams[3].TeamCity = "Riverton       ";
  teams[3].HomeBackColor = 0x0000FF;
  teams[3].HomeForeColor = 0xFFFFFF;
  teams[4].TeamCity = "Lakeport       ";
  teams[4].HomeBackColor = 0x00FF00;
  CalendarState& c = *p.calendar;
  // The table must be sized before the lambda below writes into it. Entries 1 to 4 are used, and
  // ScheduledGameCount decides how many of them are looked at.
  c.ScheduleTable.assign(5, BlankScheduleGame());
  auto game = [&](int i, int v, int h, int month, int day, int number) {
    ScheduleGameRecord& e = c.ScheduleTable[static_cast<std::size_t>(i)];
    // Index 1 is the visitor and index 2 the home team, which decides between @ and vs in the
    // label.
    e.GameTeamNumbers = {0, static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(h)};
    e.ScheduledMonth = static_cast<std::uint8_t>(month);
    e.ScheduledDay = static_cast<std::uint8_t>(day);
    e.GameNumberOfDay = static_cast<std::uint8_t>(number);
    e.ScheduledGameStatus = 'U';
  };
  game(1, 3, 4, 5, 1, 1);  // single game stored as game 1
  game(2, 4, 3, 5, 2, 1);  // doubleheader
  game(3, 4, 3, 5, 2, 2);
  c.ScheduledGameCount = 3;
  // Team 3 is the visitor, so the label says @ and takes the city and colours of the opponent,
  // Lakeport. No game number appears, because 5/1 has no second game.
  DayLabel single = TodaysDateLabel(p, 3, 5, 1, false, 0, false);
  EXPECT_EQ(single.caption, " May 1 @ Lakeport ");
  EXPECT_EQ(single.back, 0x00FF00);
  DayLabel home = TodaysDateLabel(p, 4, 5, 1, false, 0, true);
  EXPECT_EQ(home.caption, " May 1 vs Riverton ");
  EXPECT_EQ(home.back, 0x0000FF);
  EXPECT_EQ(home.fore, 0xFFFFFF);
  // On a doubleheader day the label adds a number: game 2 by default, or game 1 when the fifth and
  // sixth arguments are true and 1.
  EXPECT_EQ(TodaysDateLabel(p, 3, 5, 2, false, 0, false).caption, " May 2 vs Lakeport (2) ");
  EXPECT_EQ(TodaysDateLabel(p, 3, 5, 2, true, 1, false).caption, " May 2 vs Lakeport (1) ");
  // A damaged entry naming a team the table cannot hold names nobody.
  c.ScheduleTable[4] = c.ScheduleTable[1];
  c.ScheduleTable[4].ScheduledDay = 9;
  // The copied entry keeps team 3 as visitor, so the label still says @; only the opponent's city
  // is left out, which leaves two blanks at the end.
  c.ScheduleTable[4].GameTeamNumbers[2] = 250;
  c.ScheduledGameCount = 4;
  EXPECT_EQ(TodaysDateLabel(p, 3, 5, 9, false, 0, false).caption, " May 9 @  ");
  DayLabel none = TodaysDateLabel(p, 3, 5, 3, false, 0, false);
  EXPECT_EQ(none.caption, "");
  EXPECT_EQ(none.fore, 0xFFFFFF);  // white on black
  EXPECT_EQ(TodaysDateLabel(p, 3, 5, 3, false, 0, true).back, 0xFFFFFF);  // black on white after a switch
}

TEST(RosterWindowModel, CalendarStepsAndPickedDates) {
  struct Case {
    int currentDay, month;
    bool dayFirst;
  };
  // True means the current day does not exist in the new month, so the day must be lowered before
  // the month changes; going from the 31st to April would otherwise pass through April 31.
  // February counts 28 days, so 29 also steps the day first.
  const Case cases[] = {{31, 4, true}, {31, 6, true}, {31, 9, true}, {31, 11, true}, {30, 2, true},
                        {29, 2, true}, {28, 2, false}, {31, 5, false}, {15, 6, false}};
  for (const Case& c : cases) EXPECT_EQ(CalendarStepsDayFirst(c.currentDay, c.month), c.dayFirst) << c.currentDay << "/" << c.month;

  test::TestProgram t;
  Program& p = t.p();
  RosterScreenState s;
  ManagerRecord& m = p.directory->ManagerTable[3];
  // The date stored with the manager wins over the one passed in, 4/30, and the clamped result
  // also goes to the calendar.
  m.DisplayDateMonth = 2;
  m.DisplayDateDay = 30;  // kept within February
  CalendarDate d = PickDisplayDate(p, 3, {4, 30});
  EXPECT_EQ(d.month, 2);
  EXPECT_EQ(d.day, 28);
  EXPECT_EQ(p.calendar->DisplayDay, 28);
  // Month 0 means no date is stored, so the passed date is used and clamped in the same way, 6/31
  // to 6/30.
  m.DisplayDateMonth = 0;
  d = PickDisplayDate(p, 3, {6, 31});
  EXPECT_EQ(d.month, 6);
  EXPECT_EQ(d.day, 30);
  // The calendar's date is stored as the team's; while loading no refresh is asked.
  p.working->TeamSlot = 1;
  p.working->SlotTeamNumber[1] = 3;
  EXPECT_TRUE(UpdateCalendarDates(p, s, 3, {7, 4}));
  EXPECT_EQ(m.DisplayDateMonth, 7);
  EXPECT_EQ(m.DisplayDateDay, 4);
  EXPECT_EQ(p.calendar->DisplayMonth, 7);
  s.RosterScreenLoading = 1;
  // The false return only withholds the refresh; the new day is still stored, as the next check
  // shows.
  EXPECT_FALSE(UpdateCalendarDates(p, s, 3, {7, 5}));
  EXPECT_EQ(m.DisplayDateDay, 5);
}

TEST(RosterWindowModel, TeamListByCity) {
  test::TestProgram t;
  Program& p = t.p();
  auto& teams = p.directory->TeamTable;
  auto put = [&](int n, const char* city, int inUse) {
    teams[static_cast<std::size_t>(n)].TeamCity = city;
    teams[static_cast<std::size_t>(n)].TeamInUse = static_cast<std::uint8_t>(inUse);
  };
  put(1, "Riverton", 1);
  put(2, "Akron   ", 1);
  put(45, "Memphis", 0);  // a city but no team: sorted, not listed
  // A high number with an early city shows that the order comes from the city and not from the
  // team number.
  put(201, "Boston", 1);
  put(3, "   ", 1);       // no city: not listed
  TeamListEntries l = TeamListOf(p);
  // The two lists run in parallel: the position picked in names gives the team number in teams, so
  // both must be sorted and filtered together.
  EXPECT_EQ(l.teams, (std::vector<int>{2, 201, 1}));
  EXPECT_EQ(l.names, (std::vector<std::string>{"Akron", "Boston", "Riverton"}));
}

TEST(RosterWindowModel, TabsShowTheirContent) {
  struct Case {
    const char* caption;
    RosterTabFill fill;
    bool grid, box, teamGrids, unchanged;
  };
  // Captions are matched without their surrounding blanks, and Team History must be told apart
  // from Team although it begins with the same word. It is also the one case here that leaves
  // visibility unchanged.
  const Case cases[] = {
      {"Batters", RosterTabFill::Grid, true, false, false, false},
      {" Career Pitching ", RosterTabFill::Grid, true, false, false, false},
      {"Team History", RosterTabFill::TeamHistory, true, false, false, true},
      {"Box", RosterTabFill::Box, false, true, false, false},
      {"Box Scores", RosterTabFill::Box, false, true, false, false},
      {"Manager", RosterTabFill::Manager, false, false, false, false},
      {"Team", RosterTabFill::Team, false, false, true, false},
  };
  for (const Case& c : cases) {
    RosterTabContent t = RosterTabContentOf(c.caption);
    EXPECT_EQ(t.fill, c.fill) << c.caption;
    EXPECT_EQ(t.gridShown, c.grid) << c.caption;
    EXPECT_EQ(t.boxListShown, c.box) << c.caption;
    EXPECT_EQ(t.teamGridsShown, c.teamGrids) << c.caption;
    EXPECT_EQ(t.visibilityUnchanged, c.unchanged) << c.caption;
  }
  EXPECT_EQ(RosterTabCaptions()[0], "Batters");
  EXPECT_EQ(RosterTabCaptions()[16], "Box");
  // Tab 5 still shows the photo box and tab 6 does not; a second argument of 0 hides it even on
  // tab 0.
  EXPECT_TRUE(PhotoBoxShown(5, 1));
  EXPECT_FALSE(PhotoBoxShown(6, 1));
  EXPECT_FALSE(PhotoBoxShown(0, 0));
}

}  // namespace
}  // namespace bb
