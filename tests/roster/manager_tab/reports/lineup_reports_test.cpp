/*
 * Builds a team of a few named players, runs one lineup report on it and compares every line with
 * the expected text. The base fixture empties the team in slot 1 and sets the real season lengths,
 * and a second fixture adds a short schedule and a way to store daily lineups. A usage test sets
 * the rules and the team's record, puts players on the team with their real and replay usage, and
 * calls the report. The text is then read back through Presented, which expects exactly one report
 * since the list was last cleared. The last test covers the refusals of an editor and presents no
 * report.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/numbers/index_cast.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "roster/daily_lineups.h"
#include "roster/manager_tab/reports/daily_lineups_report.h"
#include "roster/manager_tab/reports/starts_reports.h"
#include "roster/manager_tab/reports/todays_epc.h"
#include "roster/manager_tab/reports/usage_alerts.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"

namespace bb {
namespace {

// The fixture team in slot 1 with nobody on it: each test puts on the team the
// players it names, with no statistics but those it gives.
class LineupReports : public ::testing::Test {
 protected:
  void SetUp() override {
    t.SaveSettingsForThisLeague();
    BuildStatLabels(p);
    test::LoadFixtureTeams(p);
    w.TeamSlot = 1;
    w.CurrentTeam = 1;
    p.directory->TeamTable[1].TeamCity = "Harbor         ";
    for (int r = 1; r <= kRosterPlaces; ++r) Player(r).PlayerTeamNumber = 0;
    // The three lengths give the three cases of scaling to a 100-game replay season: 1985 is
    // unscaled, 1990 is halved, and 1991 has no length to scale by.
    p.era->EraTable(1, 1985).EraSeasonGames = 100;
    p.era->EraTable(1, 1990).EraSeasonGames = 200;
    p.era->EraTable(1, 1991).EraSeasonGames = 0;
  }
  PlayerRecord& Player(int r) { return w.PlayerTable[1][At(r)]; }
  PlayerRecord& Put(int r, const char* first, const char* last, int year = 1985) {
    PlayerRecord& rec = Player(r);
    // The whole record is replaced, so Put must come before any statistics or team change for that
    // player. The returned reference is what the tests add those to.
    rec = PlayerRecord{};
    rec.FirstName = first;
    rec.LastName = last;
    rec.ShortName = last;
    rec.PlayerTeamNumber = 1;
    rec.StatLeague = 1;
    rec.StatYear = static_cast<std::int16_t>(year);
    w.PlayerExtraTable[1][At(r)] = PlayerExtraRecord{};
    w.NeedsRest[1][At(r)] = 0;
    return rec;
  }
  // Block 1 is against left-handers and block 2 against right-handers. The reports work with their
  // sum, so 20 and 20 count as 40 at-bats.
  static void AtBats(PlayerRecord& r, int kind, int vsLeft, int vsRight) {
    BlockLine(r.SplitBattingLines, 1, kind).AtBats = static_cast<std::int16_t>(vsLeft);
    BlockLine(r.SplitBattingLines, 2, kind).AtBats = static_cast<std::int16_t>(vsRight);
  }
  // A regular: enough real games and at-bats that a pace line is not excused.
  static void Regular(PlayerRecord& r) {
    r.BattingExtrasByKind[0].GamesPlayed = 20;
    r.CombinedBattingLine.AtBats = 100;
  }
  // Innings are given in outs, three to an inning: 90 outs are 30 innings.
  static void Pitched(PlayerRecord& r, int realGames, int realOuts, int replayOuts) {
    r.PitchingTotals[0].GamesPitched = static_cast<std::uint8_t>(realGames);
    r.PitchingTotals[0].OutsPitched = static_cast<std::int16_t>(realOuts);
    r.PitchingTotals[1].OutsPitched = static_cast<std::int16_t>(replayOuts);
  }
  std::vector<std::string> Presented(const std::string& kind) {
    // The ASSERT macros can't be used in a function that returns a value, so the empty list is
    // tested by hand before its first entry is read.
    EXPECT_EQ(shown->presented.size(), 1u);
    if (shown->presented.empty()) return {};
    EXPECT_EQ(shown->presented[0].kind, kind);
    EXPECT_EQ(shown->presented[0].file.filename(), "VPC.txt");
    // The file as it stands is the one presented: each test presents one report at a time.
    const Bytes now = ReadWholeFile(shown->presented[0].file);
    EXPECT_EQ(std::string(now.begin(), now.end()), shown->presented[0].text);
    return ReadLines(shown->presented[0].file);
  }
  // A season length of 0 measures players against their real season instead. A basis of 0 counts
  // at-bats or innings, and 1 counts plate appearances or batters faced.
  void Rules(int rest, int catching, int exceeded, int seasonLength, int battingBasis, int pitchingBasis) {
    LeagueRulesRecord& r = p.rules->LeagueRules;
    r.RequiredRestWarnings = static_cast<std::uint8_t>(rest);
    r.CatchingStreakWarnings = static_cast<std::uint8_t>(catching);
    r.ExceededUsageWarnings = static_cast<std::uint8_t>(exceeded);
    r.SeasonLength = static_cast<std::int16_t>(seasonLength);
    r.BattingUsageBasis = static_cast<std::uint8_t>(battingBasis);
    r.PitchingUsageBasis = static_cast<std::uint8_t>(pitchingBasis);
  }
  // Members are initialized in this order, and each depends on an earlier one: p refers into t, w
  // into p, and the presenter is installed through p before a test body runs.
  test::TestProgram t;
  Program& p = t.p();
  WorkingSet& w = *p.working;
  test::RecordingReportPresenter* shown = test::RecordReports(p);
};

TEST_F(LineupReports, UsageAlertsAtBatAndInningBases) {
  Rules(1, 1, 1, 100, 0, 0);
  // 30 wins and 20 losses are 50 games of a 100-game season, so the fraction played is .5.
  p.directory->TeamTable[1].ReplayWins = 30;
  p.directory->TeamTable[1].ReplayLosses = 20;
  // The value 102 brings the "REALLY needs" line, while 99 on the next player brings the plain
  // one.
  Put(1, "Ann", "Rest").InjuredUntilMonth = 102;
  Put(2, "Bob", "Tired").InjuredUntilMonth = 99;
  // This flag is separate from the rest value above and adds the line about catching, so Bob gets
  // two lines.
  w.NeedsRest[1][2] = 1;
  PlayerRecord& cal = Put(3, "Cal", "Over");  // 40 real, 45 replay: exceeded, no pace line
  AtBats(cal, kRealKind, 20, 20);
  AtBats(cal, kReplayKind, 25, 20);
  Regular(cal);
  PlayerRecord& dan = Put(4, "Dan", "Pace");  // pace .80 above 1.5 x .5
  AtBats(dan, kRealKind, 50, 50);
  AtBats(dan, kReplayKind, 40, 40);
  Regular(dan);
  PlayerRecord& eve = Put(5, "Eve", "Under");  // pace .70, not above 1.4 x .5
  AtBats(eve, kRealKind, 50, 50);
  AtBats(eve, kReplayKind, 35, 35);
  Regular(eve);
  // His 40 replay at-bats are more than his 30 real ones, yet he gets only the pace line, at a
  // pace of 40 / 30 = 1.33. Cal, with 40 real at-bats, does get the exceeded line.
  PlayerRecord& fay = Put(6, "Fay", "Thirty");  // 30 real: never exceeded, on pace
  AtBats(fay, kRealKind, 10, 20);
  AtBats(fay, kReplayKind, 20, 20);
  Regular(fay);
  PlayerRecord& gus = Put(7, "Gus", "Arm");  // 30 real innings, 33 replay
  Pitched(gus, 12, 90, 99);
  // His pace is 27 / 29 = .93, high enough for a line, so only the small number of real outs keeps
  // him off the report.
  PlayerRecord& hal = Put(8, "Hal", "Slow");  // 29 real outs: no pace line
  Pitched(hal, 10, 29, 27);
  // 120 of 150 outs is a pace of .8, above the limit for half a season but still short of the real
  // total.
  PlayerRecord& ivy = Put(9, "Ivy", "Pitch");  // 50 real innings, 40 replay
  Pitched(ivy, 20, 150, 120);
  PlayerRecord& jon = Put(10, "Jon", "Noera", 1991);  // no real season length: no pace line
  AtBats(jon, kRealKind, 50, 50);
  AtBats(jon, kReplayKind, 45, 45);
  Regular(jon);
  PlayerRecord& kim = Put(11, "Kim", "Few");  // fewer than 10 real games: excused
  AtBats(kim, kRealKind, 50, 50);
  AtBats(kim, kReplayKind, 45, 45);
  Regular(kim);
  kim.BattingExtrasByKind[0].GamesPlayed = 9;
  Put(12, "Lou", "Gone").InjuredUntilMonth = 102;
  // Put has just set the team to 1, so the number is changed afterwards. The value of 102 would
  // otherwise bring Lou a rest line.
  Player(12).PlayerTeamNumber = 77;  // another team's player

  ShowUsageAlerts(p);
  // Lines follow roster order. Eve, Hal, Jon, Kim and Lou must be missing altogether.
  const std::vector<std::string> expected = {
      "Harbor Usage Report",
      "",
      "Ann Rest REALLY needs a day off.",
      "Bob Tired needs a day off.",
      "Bob Tired needs a day off from catching!",
      "Cal Over has exceeded his real life AB.",
      "Dan Pace is on pace to exceed his real life AB.",
      "Fay Thirty is on pace to exceed his real life AB.",
      "Gus Arm has exceeded his real life IP.",
      "Ivy Pitch is on pace to exceed his real life IP.",
  };
  EXPECT_EQ(Presented(""), expected);
}

TEST_F(LineupReports, UsageAlertsPlateAppearancesBattersFacedAndRulesOff) {
  // Rest and catching warnings off, exceeded on; a 200-game real season scales by .5.
  Rules(0, 0, 1, 100, 1, 1);
  p.directory->TeamTable[1].ReplayWins = 25;
  p.directory->TeamTable[1].ReplayLosses = 25;
  Put(1, "Ann", "Rest").InjuredUntilMonth = 102;
  // Ann has both the rest value and the catching flag set, and with those two rules off she must
  // bring no line.
  w.NeedsRest[1][1] = 1;
  PlayerRecord& cal = Put(2, "Cal", "Walks", 1990);  // (60 + 20) x .5 = 40 real PA, 45 replay
  AtBats(cal, kRealKind, 30, 30);
  BlockLine(cal.SplitBattingLines, 1, kRealKind).BasesOnBalls = 20;
  AtBats(cal, kReplayKind, 20, 20);
  BlockLine(cal.SplitBattingLines, 2, kReplayKind).HitByPitch = 5;
  Regular(cal);
  PlayerRecord& dan = Put(3, "Dan", "Faced", 1990);  // 100 x .5 = 50 real BF, 60 replay
  dan.PitchingTotals[0].GamesPitched = 12;
  dan.PitchingTotals[0].OutsPitched = 60;
  dan.PitchingTotals[0].BattersFaced = 100;
  dan.PitchingTotals[1].BattersFaced = 60;
  // Replay plate appearances are 90 at-bats and 10 sacrifice flies, 100 in all. That equals the
  // real 100, and a total that is only equal has not been exceeded.
  PlayerRecord& eve = Put(4, "Eve", "Paced");  // PA pace 1.0 against a fraction of .5
  AtBats(eve, kRealKind, 50, 50);
  AtBats(eve, kReplayKind, 50, 40);
  BlockLine(eve.SplitBattingLines, 1, kReplayKind).SacrificeFlies = 10;
  Regular(eve);
  PlayerRecord& fay = Put(5, "Fay", "Bf");  // BF pace .8
  fay.PitchingTotals[0].GamesPitched = 15;
  fay.PitchingTotals[0].OutsPitched = 90;
  fay.PitchingTotals[0].BattersFaced = 200;
  fay.PitchingTotals[1].BattersFaced = 160;
  ShowUsageAlerts(p);
  // With these bases the pace lines read "exceed real life", without the "his" of the at-bat and
  // inning lines.
  const std::vector<std::string> expected = {
      "Harbor Usage Report",
      "",
      "Cal Walks has exceeded his real life PA.",
      "Dan Faced has exceeded his real life BF.",
      "Eve Paced is on pace to exceed real life PA.",
      "Fay Bf is on pace to exceed real life BF.",
  };
  EXPECT_EQ(Presented(""), expected);

  // Exceeded warnings off as well: the exceeded lines go, the pace lines that they
  // excused come instead.
  shown->presented.clear();
  // The players are unchanged. Cal at 45 / 40 = 1.13 and Dan at 60 / 50 = 1.2 are well above the
  // pace limit, so each now gets a pace line.
  Rules(0, 0, 0, 100, 1, 1);
  ShowUsageAlerts(p);
  const std::vector<std::string> paceOnly = {
      "Harbor Usage Report",
      "",
      "Cal Walks is on pace to exceed real life PA.",
      "Dan Faced is on pace to exceed real life BF.",
      "Eve Paced is on pace to exceed real life PA.",
      "Fay Bf is on pace to exceed real life BF.",
  };
  EXPECT_EQ(Presented(""), paceOnly);
}

TEST_F(LineupReports, UsageAlertsWithoutASeasonLengthMeasureAgainstTheRealSeason) {
  Rules(1, 1, 1, 0, 0, 0);
  // 30 of the real season's 100 games: fraction .3, usage unscaled.
  p.directory->TeamTable[1].ReplayWins = 20;
  p.directory->TeamTable[1].ReplayLosses = 10;
  PlayerRecord& ann = Put(1, "Ann", "Early");  // pace .5 above 1.5 x .3
  AtBats(ann, kRealKind, 100, 100);
  AtBats(ann, kReplayKind, 50, 50);
  Regular(ann);
  PlayerRecord& bob = Put(2, "Bob", "Behind");  // pace .4 below .45
  AtBats(bob, kRealKind, 100, 100);
  AtBats(bob, kReplayKind, 40, 40);
  Regular(bob);
  // His pace is 180 / 200 = .9, yet no line is expected for him with only .15 of his season
  // played.
  PlayerRecord& cal = Put(3, "Cal", "Long", 1990);  // a 200-game season: fraction .15
  AtBats(cal, kRealKind, 100, 100);
  AtBats(cal, kReplayKind, 90, 90);
  Regular(cal);
  ShowUsageAlerts(p);
  const std::vector<std::string> expected = {"Harbor Usage Report", "", "Ann Early is on pace to exceed his real life AB."};
  EXPECT_EQ(Presented(""), expected);
}

TEST_F(LineupReports, ReplayStartsByPosition) {
  auto starts = [&](int r, int pos, int n) {
    Player(r).FieldingByPosition[At(FieldingIndex(kReplayKind, pos))].GamesStartedAtPosition =
        static_cast<std::uint8_t>(n);
  };
  Put(1, "Ann", "Catcher");
  starts(1, 2, 40);
  Put(2, "Bob", "Backup");
  starts(2, 2, 12);
  starts(2, 3, 40);
  // Put sets team 1, so the farm number has to be given after it. Number 101 counts for team 1,
  // and 77 on the next player does not.
  Put(3, "Cal", "Farm").PlayerTeamNumber = 101;  // the farm team's player counts
  starts(3, 2, 40);
  Put(4, "Dan", "Other").PlayerTeamNumber = 77;
  starts(4, 2, 90);
  Put(5, "Eve", "Hitter");
  w.PlayerExtraTable[1][5].DhGamesStarted = {7, 33};  // real, replay
  Put(6, "Fay", "Ace");
  starts(6, 1, 5);
  Put(7, "Gus", "Most");
  starts(7, 6, 254);
  // Set beforehand so that the check at the end shows the report itself turns the busy state off.
  p.Prompt().SetBusy(true);
  ShowReplayStarts(p);
  // Each position has its heading and a closing blank line even with no starts. Players are sorted
  // by starts, highest first, and equal counts stay in roster order: Ann before Cal at 40, then
  // Bob with 12.
  const std::vector<std::string> expected = {
      "Harbor Starts By Position", "",
      "    Pitcher",       "  5 Fay Ace",      "",
      "    Catcher",       " 40 Ann Catcher",  " 40 Cal Farm", " 12 Bob Backup", "",
      "    First Baseman",    " 40 Bob Backup",   "",
      "    Second Baseman",   "",
      "    Third Baseman",    "",
      "    Shortstop",     "254 Gus Most",     "",
      "    Left Fielder",    "",
      "    Center Fielder",  "",
      "    Right Fielder",   "",
      "    Designated Hitter", " 33 Eve Hitter", "",
  };
  EXPECT_EQ(Presented("LEAGUE"), expected);
  EXPECT_FALSE(t.prompts().Busy());
}

// Daily lineups stored for the team's first scheduled games.
class ScheduledReports : public LineupReports {
 protected:
  void SetUp() override {
    // The base setup must run first: it loads the fixture teams, whose directory entries are
    // changed below.
    LineupReports::SetUp();
    p.directory->TeamTable[1].TeamAbbreviation = "HAR";
    p.directory->TeamTable[2].TeamAbbreviation = "BAY";
    p.directory->TeamTable[3].TeamAbbreviation = "CO";
    auto& c = *p.calendar;
    // Entry 0 is a blank, so games are numbered from 1 and the game count set at the end is one
    // less than the table's size.
    c.ScheduleTable.assign(1, ScheduleGameRecord{});
    auto game = [&](int visitor, int home, int month, int day, int ofDay) {
      ScheduleGameRecord g;
      g.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
      g.ScheduledMonth = static_cast<std::uint8_t>(month);
      g.ScheduledDay = static_cast<std::uint8_t>(day);
      g.GameNumberOfDay = static_cast<std::uint8_t>(ofDay);
      c.ScheduleTable.push_back(g);
    };
    game(1, 2, 4, 5, 1);   // at the Bay
    game(3, 1, 4, 12, 1);  // the third team visits
    game(3, 1, 4, 12, 2);  // and again that day
    game(2, 3, 4, 13, 1);  // not the team's
    game(2, 1, 5, 1, 1);   // no lineup stored
    c.ScheduledGameCount = static_cast<int>(c.ScheduleTable.size()) - 1;
  }
  void Cell(int month, int day, int game, int line, int roster, int position) {
    ManagerRecord& m = p.directory->ManagerTable[1];
    ManagerLineupRecord& l = p.directory->ManagerPlanTable[1];
    *DailyLineupPlayerByte(m, l, month, day, game, line) = static_cast<std::uint8_t>(roster);
    *DailyLineupPositionByte(m, l, month, day, game, line) = static_cast<std::uint8_t>(position);
  }
  void ClearDailyLineups() {
    ManagerRecord& m = p.directory->ManagerTable[1];
    ManagerLineupRecord& l = p.directory->ManagerPlanTable[1];
    // The daily lineups are spread over six arrays in two records. All are emptied so that nothing
    // left from the fixture can add a start or a name to a report.
    m.DailyLineupPlayers.fill(0);
    m.DailyLineupPositions.fill(0);
    l.DailyLineupPlayersJanFeb.fill(0);
    l.DailyLineupPositionsJanFeb.fill(0);
    l.DailyLineupPlayersNovDec.fill(0);
    l.DailyLineupPositionsNovDec.fill(0);
  }
};

TEST_F(ScheduledReports, AllDailyLineups) {
  ClearDailyLineups();
  Put(1, "Ann", "Catcher");
  Put(2, "Bob", "Longername");
  Player(2).ShortName = "Bartholomew-Smith";
  Put(3, "Cal", "Ace");
  Cell(4, 5, 1, 1, 1, 2);
  Cell(4, 5, 1, 3, 2, 10);
  Cell(4, 5, 1, 10, 3, 0);  // the pitcher's line reads "P" whatever its position byte
  Cell(4, 12, 2, 2, 2, 6);  // the second game of the day
  ShowDailyLineupsReport(p);
  // Columns count from 1, so the text is filled out to column - 1 characters before the next piece
  // is added.
  auto at = [](std::string s, std::size_t column, const std::string& text) {
    s.resize(column - 1, ' ');
    return s + text;
  };
  std::string first = at(at(at("Apr  5 @BAY ", 16, " C Catcher   "), 44, "DH Bartholome"), 142, " P Ace       ");
  // Each of the team's games is listed even with no lineup stored, as for the first game of April
  // 12 and for May 1. The April 13 game between the other two teams is left out, and an @ marks a
  // game away from home.
  const std::vector<std::string> expected = {
      "Harbor Daily Lineups",
      first,
      "Apr 12  CO  ",
      at("Apr 12  CO  ", 30, "SS Bartholome"),
      "May  1  BAY ",
  };
  EXPECT_EQ(Presented("DAILY"), expected);
}

TEST_F(ScheduledReports, ScheduledStartsByPositionAndByPlayer) {
  ClearDailyLineups();
  Put(1, "Ann", "Catcher");
  Put(2, "Bob", "Util");
  Put(3, "Cal", "Ace");
  Put(4, "Dan", "Idle");  // no scheduled starts: in neither part
  Cell(4, 5, 1, 1, 1, 2);
  Cell(4, 12, 1, 1, 1, 2);
  Cell(4, 12, 2, 1, 2, 2);
  Cell(4, 5, 1, 2, 2, 4);
  Cell(4, 12, 1, 2, 2, 4);
  Cell(4, 5, 1, 10, 3, 0);  // the pitcher's line counts at position 1
  Cell(4, 12, 1, 9, 3, 1);
  ShowScheduledStarts(p);
  const std::vector<std::string> expected = {
      "Harbor Scheduled Daily Starts By Position",
      " P Ace 2  TOTAL: 2",
      " C Catcher 2,Util 1  TOTAL: 3",
      "1B  TOTAL: 0",
      "2B Util 2  TOTAL: 2",
      "3B  TOTAL: 0",
      "SS  TOTAL: 0",
      "LF  TOTAL: 0",
      "CF  TOTAL: 0",
      "RF  TOTAL: 0",
      "",
      "Scheduled Daily Starts By Player",
      "Util              3  2B-2,C-1",
      "Catcher           2  C-2",
      "Ace               2  P-2",
  };
  EXPECT_EQ(Presented("DATA"), expected);
}

TEST_F(ScheduledReports, NinetyStartsAtOnePositionComeFirst) {
  // Ninety games a month apart in the schedule, each with the catcher behind the plate.
  auto& c = *p.calendar;
  // Replaces the five games of the setup, whose dates would otherwise be counted along with these.
  c.ScheduleTable.assign(1, ScheduleGameRecord{});
  ClearDailyLineups();
  Put(1, "Ann", "Iron");
  Put(2, "Bob", "Spell");
  for (int g = 0; g < 90; ++g) {
    ScheduleGameRecord s;
    s.GameTeamNumbers = {0, 1, 2};
    // Games 0 to 29 fall on April 1 to 30, the next thirty on May 1 to 30 and the last on June 1
    // to 30, so no two share a date.
    s.ScheduledMonth = static_cast<std::uint8_t>(4 + g / 30);
    s.ScheduledDay = static_cast<std::uint8_t>(1 + g % 30);
    s.GameNumberOfDay = 1;
    c.ScheduleTable.push_back(s);
    Cell(s.ScheduledMonth, s.ScheduledDay, 1, 2, g < 85 ? 2 : 1, 2);
    Cell(s.ScheduledMonth, s.ScheduledDay, 1, 1, 1, 2);
  }
  c.ScheduledGameCount = 90;
  const std::vector<std::string> lines = ScheduledStartsLines(p);
  ASSERT_GE(lines.size(), 3u);
  // Iron's 90 and Spell's 85 share the first pass (82 and above), in roster order.
  EXPECT_EQ(lines[2], " C Iron 95,Spell 85  TOTAL: 180");
}

TEST_F(LineupReports, EditTodaysEpcRefusals) {
  struct Case {
    int held;
    int allow;
    const char* inGame;
    const char* host;
    const char* client;
    const char* text;  // nullptr: the editor opens
  };
  // The first two rows hold a roster index outside the valid range, on either side. Each later
  // refusal differs from the final, accepted row in a single value, so every condition is tested
  // alone.
  const Case cases[] = {
      {0, 1, "Y", "N", "N", "You must highlight a player!"},
      {101, 1, "Y", "N", "N", "You must highlight a player!"},
      {5, 0, "Y", "N", "N", "This function is not allowed by this league!"},
      {5, 1, "N", "N", "N", "This function is only available when playing a game!"},
      {5, 1, "Y", "Y", "N", "This function is not available when playing an internet game!"},
      {5, 1, "Y", "N", "Y", "This function is not available when playing an internet game!"},
      {5, 1, "Y", "N", "N", nullptr},
  };
  for (const Case& c : cases) {
    p.rules->LeagueRules.AllowEpcEditing = static_cast<std::uint8_t>(c.allow);
    p.session.GameInProgress = c.inGame;
    p.session.InternetHostFlag = c.host;
    p.session.InternetClientFlag = c.client;
    // The message is queued only for a refusal. In the accepted case no prompt is expected.
    if (c.text) t.prompts().ExpectMessage(c.text);
    EXPECT_EQ(TodaysEpcEditAllowed(p, c.held), c.text == nullptr) << c.held << c.allow << c.inGame << c.host << c.client;
  }
  EXPECT_TRUE(t.prompts().Failures().empty());
  const std::vector<std::string> titles = {"No Player Highlighted!: You must highlight a player!",
                                           "No Player Highlighted!: You must highlight a player!"};
  // Six refusals leave at least six entries, in the order of the cases, each made of the title, a
  // colon and the text. Entry 2 is therefore the league's refusal, and finding the title at
  // position 0 is a test of how it begins.
  ASSERT_GE(t.prompts().Shown().size(), 6u);
  EXPECT_EQ(std::vector<std::string>(t.prompts().Shown().begin(), t.prompts().Shown().begin() + 2), titles);
  EXPECT_EQ(t.prompts().Shown()[2].rfind("Warning!: ", 0), 0u);
}

}  // namespace
}  // namespace bb
