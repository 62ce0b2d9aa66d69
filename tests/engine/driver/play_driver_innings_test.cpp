#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program/program.h"
#include "engine/driver/after_play.h"
#include "engine/conversions/forced_result.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "engine/driver/plate_appearance_end.h"
#include "engine/driver/play_driver.h"
#include "engine/driver/driver_tools.h"
#include "engine/driver/play_driver_state.h"
#include "program/calendar_state.h"
#include "records/schedule_record.h"
#include "store/league/league_rules.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

class InningsTest : public ::testing::Test {
 protected:
  InningsTest() {
    test::LoadFixtureTeams(p());
    // The scripted plays are the only calls: neither computer manager steals,
    // bunts or walks a batter on purpose.
    for (int team = 1; team <= 2; ++team) {
      for (int k : {2, 3, 4, 6, 18}) p().directory->ManagerTable[static_cast<std::size_t>(team)].ManagerTendencies[static_cast<std::size_t>(k)] = 0;
    }
    StartHeadlessGame(p());
  }
  Program& p() { return t_.p(); }
  GameState& g() { return *t_.p().game; }
  void Play(const std::string& code) {
    SetForcedResult(p(), code);
    PlayNextPlay(p());
  }
  // Puts the given side's batter at `place` on `base`.
  void PutOnBase(int side, int place, int base) {
    RunnerValues& v = g().Runners.slot[base];
    v = RunnerValues{};
    v.RunnerOnBase = g().BattingOrder[side][place];
    v.RunnerPitcherOfRecord = static_cast<std::uint8_t>(g().PlayerAtPosition[3 - side][1]);
    v.RunnerEarnedPitcher = g().PlayerAtPosition[3 - side][1];
    std::string bases;
    for (int b = 1; b <= 3; ++b) {
      if (g().Runners.RunnerOnBase(b) > 0) bases += static_cast<char>('0' + b);
    }
    g().BasesOccupied = Bases::FromText(bases);
  }
  const PlayLogEntry& LogEntry(int fromEnd) { return PlayLogAt(g(), g().PlayLogCount - fromEnd); }

 private:
  test::TestProgram t_;
};

TEST_F(InningsTest, ThreeOutsEndTheHalfInning) {
  Play("K");
  EXPECT_EQ(g().Outs, 1);
  EXPECT_EQ(g().CurrentBattingPlace[1], 2);
  Play("S");
  EXPECT_EQ(g().BasesOccupied, Bases{1});
  Play("K");
  Play("K");
  EXPECT_EQ(g().Inning, 1);
  EXPECT_EQ(g().BattingSide, 2);
  EXPECT_EQ(g().FieldingSide, 1);
  EXPECT_EQ(g().Outs, 0);
  EXPECT_EQ(g().Balls + g().Strikes, 0);
  EXPECT_EQ(g().BasesOccupied, Bases{});
  EXPECT_EQ(g().Runners.RunnerOnBase(1), 0);
  EXPECT_EQ(g().CurrentBattingPlace[1], 5);
  EXPECT_EQ(g().InningBatters[1][1], 4);
  // Four up, three out, no run: one left on base.
  EXPECT_EQ(g().LeftOnBase[1], 1);
  // The play log marks the end of the half and the start of the next.
  EXPECT_EQ(LogEntry(1).LogInning, 99);
  EXPECT_EQ(LogEntry(0).LogInning, 199);
  EXPECT_EQ(LogEntry(0).LogText, "1-Lakeport");

  for (int i = 0; i < 3; ++i) Play("K");
  EXPECT_EQ(g().Inning, 2);
  EXPECT_EQ(g().BattingSide, 1);
  EXPECT_EQ(g().CurrentBattingPlace[2], 4);
  EXPECT_EQ(LogEntry(0).LogText, "2-Riverton");
}

TEST_F(InningsTest, TheOrderTurnsOverAfterTheNinthBatter) {
  for (int i = 0; i < 8; ++i) Play("W");
  EXPECT_EQ(g().CurrentBattingPlace[1], 9);
  EXPECT_EQ(g().BattingOrderCycle[1], 1);
  EXPECT_EQ(g().RunsBySide[1], 5);
  Play("K");
  EXPECT_EQ(g().CurrentBattingPlace[1], 1);
  EXPECT_EQ(g().BattingOrderCycle[1], 2);
  EXPECT_EQ(g().InningBatters[1][1], 9);
}

TEST_F(InningsTest, AWalkAndAStrikeoutMoveTheBatterAndResetTheCount) {
  // No hit-and-run with the walked runner: the wild pitch is the whole play.
  p().directory->ManagerTable[static_cast<std::size_t>(p().working->SlotTeamNumber[1])].ManagerTendencies[5] = 0;
  g().Balls = 2;
  g().Strikes = 1;
  Play("W");
  EXPECT_EQ(g().Balls, 0);
  EXPECT_EQ(g().Strikes, 0);
  EXPECT_EQ(g().CurrentBattingPlace[1], 2);
  // A wild pitch keeps the batter up and adds a ball. The count before it is made up
  // by draws; neutral draws (every "1 in n" fails) make it 0-0, whatever the bench
  // ratings and other decisions of the game so far drew.
  for (int i = 0; i < 2000; ++i) p().rng.Queue(0.9999);
  Play("WP");
  p().rng.ClearQueue();
  EXPECT_EQ(g().CurrentBattingPlace[1], 2);
  EXPECT_EQ(g().Balls, 1);
  EXPECT_EQ(g().BasesOccupied, Bases{2});
}

// A zoom to a scoring chance (400 and the batting side) stops once that side has a
// runner on second or third with the half still going; a zoom to a half's end (300
// and the fielding side) stops when the half ends; any other code runs on.
TEST(ZoomStops, EachAtItsOwnMoment) {
  struct Case {
    int zoom;
    int runnerBase;
    int outs;  // 3: the play ends the half
    bool stops;
  };
  const Case cases[] = {{401, 2, 1, true},   {401, 3, 0, true},   {401, 1, 1, false}, {402, 2, 1, false},
                        {401, 2, 3, false},  {302, 1, 3, true},   {301, 1, 3, false}, {302, 2, 1, false},
                        {4011, 2, 1, false}, {40, 2, 1, false},   {403, 2, 1, false}, {501, 2, 1, false},
                        {411, 2, 1, false},  {3021, 1, 3, false}, {0, 2, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.zoom) + " runner " + std::to_string(c.runnerBase) + " outs " + std::to_string(c.outs));
    test::TestProgram t;
    Program& p = t.p();
    test::LoadFixtureTeams(p);
    StartHeadlessGame(p);
    GameState& g = *p.game;
    ASSERT_EQ(g.BattingSide, 1);
    RunnerValues& v = g.Runners.slot[static_cast<std::size_t>(c.runnerBase)];
    v.RunnerOnBase = g.BattingOrder[1][3];
    g.BasesOccupied = Bases{c.runnerBase};
    g.Outs = c.outs;
    g.Balls = 1;
    g.PlayResult = "BALL";
    g.ZoomMode = c.zoom;
    g.ZoomStopped = 0;
    MoveGameOn(p);
    EXPECT_EQ(g.ZoomMode, c.stops ? 0 : c.zoom);
    EXPECT_EQ(g.ZoomStopped, c.stops ? 1 : 0);
  }
}

TEST(ExtraInningRunner, TheBatterBeforeTheLeadoffManNeverThePitcher) {
  struct Case {
    const char* name;
    int leadoff;        // the side's CurrentBattingPlace
    int pitcherPlace;   // a place holding the pitcher, 0 none
    int injuredPlace;   // a place whose player is hurt, 0 none
    int emptyPlace;     // a place left empty, 0 none
    int expectedPlace;  // the runner's place, 0 nobody
  };
  const Case cases[] = {
      {"the man before", 5, 0, 0, 0, 4},
      {"wraps to nine", 1, 0, 0, 0, 9},
      {"skips the pitcher", 1, 9, 0, 0, 8},
      {"skips the injured", 4, 0, 3, 0, 2},
      {"skips an empty place", 7, 0, 0, 6, 5},
      {"pitcher then injured", 1, 9, 8, 0, 7},
  };
  for (const Case& c : cases) {
    test::TestProgram t;
    Program& p = t.p();
    test::LoadFixtureTeams(p);
    StartHeadlessGame(p);
    GameState& g = *p.game;
    g.driver.options.LeagueRuleOptions[12] = 1;
    g.Inning = 10;
    g.BattingSide = 1;
    g.FieldingSide = 2;
    g.ExtraInningHalf = 1;
    g.CurrentBattingPlace[1] = c.leadoff;
    // Nine hitters, then the case's pitcher, injured or empty place.
    for (int place = 1; place <= 9; ++place) g.BattingOrderPosition[1][place] = place == 9 ? 10 : place + 1;
    if (c.pitcherPlace) g.BattingOrderPosition[1][c.pitcherPlace] = 1;
    if (c.injuredPlace) g.driver.InjuredInGame[1][g.BattingOrder[1][c.injuredPlace]] = 1;
    if (c.emptyPlace) g.BattingOrder[1][c.emptyPlace] = 0;
    PlaceExtraInningRunner(p);
    const RunnerValues& second = g.Runners.slot[2];
    EXPECT_EQ(second.RunnerOnBase, g.BattingOrder[1][c.expectedPlace]) << c.name;
    EXPECT_EQ(second.RunnerPitcherOfRecord, g.PlayerAtPosition[2][1]) << c.name;
    EXPECT_EQ(second.RunnerEarnedPitcher, 0) << c.name;
    EXPECT_EQ(g.BasesOccupied, Bases{2}) << c.name;
  }
}

TEST(ExtraInningRunner, OnlyWithTheRuleAndInAnExtraHalf) {
  for (int rule : {0, 1}) {
    for (int extra : {0, 1}) {
      test::TestProgram t;
      test::LoadFixtureTeams(t.p());
      StartHeadlessGame(t.p());
      GameState& g = *t.p().game;
      g.driver.options.LeagueRuleOptions[12] = rule;
      g.ExtraInningHalf = extra;
      g.CurrentBattingPlace[1] = 3;
      PlaceExtraInningRunner(t.p());
      EXPECT_EQ(g.Runners.RunnerOnBase(2) > 0, rule == 1 && extra == 1) << rule << extra;
    }
  }
}

TEST_F(InningsTest, ATieAfterNineGoesOnWithTheRunnerOnSecond) {
  p().rules->LeagueRules.LeagueRuleOptions[rule_option::kExtraInningsRunnerOnSecond] = 1;
  g().Inning = 9;
  g().BattingSide = 2;
  g().FieldingSide = 1;
  g().Outs = 2;
  g().CurrentBattingPlace[1] = 6;
  Play("K");
  EXPECT_NE(p().session.GameOver, "Y");
  EXPECT_EQ(g().Inning, 10);
  EXPECT_EQ(g().BattingSide, 1);
  EXPECT_EQ(g().Runners.RunnerOnBase(2), g().BattingOrder[1][5]);
  EXPECT_EQ(g().Runners.slot[2].RunnerEarnedPitcher, 0);
  // The next half starts with him there; the leadoff man bats.
  EXPECT_EQ(g().Outs, 0);
  EXPECT_EQ(g().BasesOccupied, Bases{2});

  // Without the rule the tenth starts with the bases empty.
  test::TestProgram t2;
  test::LoadFixtureTeams(t2.p());
  StartHeadlessGame(t2.p());
  GameState& g2 = *t2.p().game;
  g2.Inning = 9;
  g2.BattingSide = 2;
  g2.FieldingSide = 1;
  g2.Outs = 2;
  SetForcedResult(t2.p(), "K");
  PlayNextPlay(t2.p());
  EXPECT_EQ(g2.Inning, 10);
  EXPECT_EQ(g2.BasesOccupied, Bases{});
}

// A steal opening an extra inning starts from the reset state a play the picker
// draws starts from: the runner placed on second is charged to the pitcher on the
// mound, and what the play before left (a sacrifice to credit, its bases) is gone.
TEST_F(InningsTest, AStealOpeningAnExtraInningStartsFromTheReset) {
  p().rules->LeagueRules.LeagueRuleOptions[rule_option::kExtraInningsRunnerOnSecond] = 1;
  g().Inning = 9;
  g().BattingSide = 2;
  g().FieldingSide = 1;
  g().Outs = 2;
  g().CurrentBattingPlace[1] = 6;
  Play("K");
  ASSERT_EQ(g().Inning, 10);
  ASSERT_EQ(g().BasesOccupied, Bases{2});
  const int runner = g().Runners.RunnerOnBase(2);
  // Placed while nobody was charged with him (the pitcher of the inning still to come).
  g().Runners.slot[2].RunnerPitcherOfRecord = 0;
  g().play.SacrificeCredit = 1;
  g().driver.PlayStartBases = Bases{1};
  // A person manages the visitors and sends the runner.
  g().SideManagerKind[1] = "H";
  g().StealCalled = true;
  g().RunnerGoing = {0, 0, 1, 0};
  const int batter = g().BattingOrder[1][g().CurrentBattingPlace[1]];
  PlayNextPlay(p());
  const int pitcher = g().PlayerAtPosition[2][1];
  EXPECT_EQ(g().ScoringSummaryText.find("sacrifice"), std::string::npos) << g().ScoringSummaryText;
  const PlayerRecord& b = p().working->PlayerTable[1][static_cast<std::size_t>(batter)];
  EXPECT_EQ(BlockLine(b.SplitBattingLines, 1, kGameKind).SacrificeHits + BlockLine(b.SplitBattingLines, 2, kGameKind).SacrificeHits,
            0);
  bool onBase = false;
  for (int base = 2; base <= 3; ++base) {
    if (g().Runners.RunnerOnBase(base) != runner) continue;
    onBase = true;
    EXPECT_EQ(g().Runners.slot[static_cast<std::size_t>(base)].RunnerPitcherOfRecord, pitcher) << "on " << base;
  }
  if (!onBase && g().RunsBySide[1] > 0){ 
    EXPECT_EQ(p().working->PlayerTable[2][static_cast<std::size_t>(pitcher)].PitchingTotals[kGameKind - 1].PitcherRunsAllowed,
              g().RunsBySide[1]); }
}

// A bunt that moved the runner from first to second, scored by the batting team's
// season: from 1894 on the sacrifice is credited and the at-bat taken back; before
// 1894 the batter keeps the at-bat and no sacrifice is credited.
TEST_F(InningsTest, ASacrificeExcusesTheAtBatFrom1894On) {
  struct Case {
    int year;
    bool sacrifice;
  };
  const Case cases[] = {{1882, false}, {1890, false}, {1893, false}, {1894, true}, {1915, true}};
  for (const Case& c : cases) {
    for (int side = 1; side <= 2; ++side) {
      const int team = p().working->SlotTeamNumber[static_cast<std::size_t>(side)];
      p().directory->TeamTable[static_cast<std::size_t>(team)].TeamSeasonYear = static_cast<std::int16_t>(c.year);
    }
    g().BattingSide = 1;
    g().FieldingSide = 2;
    g().Outs = 1;
    g().driver.PlayStartOuts = 0;
    g().driver.PlayStartBases = Bases{1};
    g().BatterIndex = g().BattingOrder[1][1];
    g().PitcherIndex = g().PlayerAtPosition[2][1];
    g().AtBatChargedFor = 0;
    g().Runners.Clear();
    PutOnBase(1, 9, 2);
    PlayerRecord& batter = p().working->PlayerTable[1][static_cast<std::size_t>(g().BatterIndex)];
    for (int kind : {kReplayKind, kGameKind}) BlockLine(batter.SplitBattingLines, g().BatterSplit, kind) = StatLine{};
    CreditAtBat(p());
    g().PlayResult = "GB";
    g().BuntOn = true;
    g().play.SacrificeCredit = 1;
    FinishPlay(p());
    for (int kind : {kReplayKind, kGameKind}) {
      const StatLine& line = BlockLine(batter.SplitBattingLines, g().BatterSplit, kind);
      EXPECT_EQ(line.AtBats, c.sacrifice ? 0 : 1) << c.year << " kind " << kind;
      EXPECT_EQ(line.SacrificeHits, c.sacrifice ? 1 : 0) << c.year << " kind " << kind;
    }
    EXPECT_EQ(g().ScoringSummaryText.find("sacrifice") != std::string::npos, c.sacrifice)
        << c.year << ": " << g().ScoringSummaryText;
    g().ScoringSummaryText.clear();
  }
}

TEST(GameOverTest, FromTheLastRegulationInningOn) {
  struct Case {
    int inning, side, outs, visitors, home;
    bool over;
    const char* note;
  };
  const Case cases[] = {
      {9, 1, 3, 1, 3, true, ""},                                    // home ahead after the top of the ninth
      {9, 1, 3, 3, 3, false, ""},                                   // tied: the bottom is played
      {9, 1, 2, 1, 3, false, ""},                                   // the top is not over yet
      {9, 1, 3, 4, 3, false, ""},                                   // visitors ahead: the home team bats
      {9, 2, 0, 3, 4, true, "0 out when winning run scored"},      // walk-off with nobody out
      {11, 2, 2, 5, 6, true, "2 out when winning run scored"},     // walk-off in extra innings
      {9, 2, 3, 5, 4, true, ""},                                    // visitors win after the bottom
      {9, 2, 3, 4, 4, false, ""},                                   // tied after nine: extra innings
      {8, 1, 3, 1, 3, false, ""},                                   // before the last regulation inning
      {8, 2, 1, 1, 3, false, ""},
  };
  for (const Case& c : cases) {
    test::TestProgram t;
    Program& p = t.p();
    GameState& g = *p.game;
    g.RegulationInnings = 9;
    g.Inning = c.inning;
    g.BattingSide = c.side;
    g.FieldingSide = 3 - c.side;
    g.Outs = c.outs;
    g.RunsBySide[1] = c.visitors;
    g.RunsBySide[2] = c.home;
    p.session.GameOver = "N";
    TestGameOver(p);
    std::string label = std::to_string(c.inning) + "/" + std::to_string(c.side) + "/" + std::to_string(c.outs);
    EXPECT_EQ(p.session.GameOver == "Y", c.over) << label;
    EXPECT_EQ(g.WinningRunNote, c.note) << label;
  }
}

TEST_F(InningsTest, HomeTeamAheadAfterTheTopOfTheNinthEndsIt) {
  g().Inning = 9;
  g().Outs = 2;
  g().RunsBySide[2] = 2;
  g().InningRuns[2][1] = 2;
  int place = g().CurrentBattingPlace[1];
  Play("K");
  EXPECT_EQ(p().session.GameOver, "Y");
  EXPECT_EQ(g().Inning, 9);
  EXPECT_EQ(g().BattingSide, 1);
  // The game-over path moves neither the batting order nor the half-inning.
  EXPECT_EQ(g().CurrentBattingPlace[1], place);
  EXPECT_EQ(g().Outs, 3);
  // Nothing more is played.
  int plays = g().PlayLogCount;
  PlayNextPlay(p());
  EXPECT_EQ(g().PlayLogCount, plays);
}

TEST_F(InningsTest, WalkOffSingleEndsItAtOnce) {
  g().Inning = 9;
  g().BattingSide = 2;
  g().FieldingSide = 1;
  g().RunsBySide[1] = g().RunsBySide[2] = 3;
  g().InningRuns[1][1] = g().InningRuns[2][1] = 3;
  PutOnBase(2, 9, 3);
  int place = g().CurrentBattingPlace[2];
  Play("S");
  EXPECT_EQ(p().session.GameOver, "Y");
  EXPECT_EQ(g().RunsBySide[2], 4);
  EXPECT_EQ(g().InningRuns[2][9], 1);
  EXPECT_EQ(g().WinningRunNote, "0 out when winning run scored");
  EXPECT_EQ(g().CurrentBattingPlace[2], place);
}

TEST_F(InningsTest, NoGameOverBeforeTheLastRegulationInning) {
  g().Inning = 8;
  g().Outs = 2;
  g().RunsBySide[2] = 5;
  Play("K");
  EXPECT_NE(p().session.GameOver, "Y");
  EXPECT_EQ(g().BattingSide, 2);
}

// A first game of a day is a doubleheader's when a later game of that day pairs the
// same two teams, either way round, among the counted schedule entries; a second
// game is played to the doubleheader's length without looking further.
TEST_F(InningsTest, DoubleheaderLengthFromTheSchedule) {
  const int visitor = SideTeamNumber(p(), 1), home = SideTeamNumber(p(), 2);
  struct Entry {
    int visitor, home, month, day, gameOfDay;
  };
  struct Case {
    const char* what;
    int current;       // the game being played
    int counted;       // the schedule's game count
    std::vector<Entry> entries;  // games 1..n
    int innings, doubleheader;
  } cases[] = {
      {"the pair at home", 1, 3, {{visitor, home, 6, 15, 1}, {visitor, 99, 6, 15, 2}, {visitor, home, 6, 15, 2}}, 7, 1},
      {"the pair the other way round", 3, 3, {{0, 0, 0, 0, 0}, {home, visitor, 6, 15, 2}, {visitor, home, 6, 15, 1}}, 7, 1},
      {"the later game another day", 1, 2, {{visitor, home, 6, 15, 1}, {visitor, home, 6, 16, 2}}, 9, 0},
      {"the later game another month", 1, 2, {{visitor, home, 6, 15, 1}, {visitor, home, 7, 15, 2}}, 9, 0},
      {"both first games", 1, 2, {{visitor, home, 6, 15, 1}, {visitor, home, 6, 15, 1}}, 9, 0},
      {"another pair of teams", 1, 2, {{visitor, home, 6, 15, 1}, {visitor, 99, 6, 15, 2}}, 9, 0},
      {"the pair past the count", 1, 1, {{visitor, home, 6, 15, 1}, {visitor, home, 6, 15, 2}}, 9, 0},
      {"a count past the table", 1, 50, {{visitor, home, 6, 15, 1}, {visitor, home, 6, 15, 3}}, 7, 1},
      {"a second game itself", 2, 2, {{visitor, home, 6, 15, 1}, {visitor, home, 6, 15, 2}}, 7, 0},
      {"a single game", 1, 1, {{visitor, home, 6, 15, 0}}, 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& table = p().calendar->ScheduleTable;
    table.assign(c.entries.size() + 1, ScheduleGameRecord{});
    for (std::size_t k = 0; k < c.entries.size(); ++k) {
      ScheduleGameRecord& e = table[k + 1];
      const Entry& from = c.entries[k];
      e.GameTeamNumbers = {0, static_cast<std::uint8_t>(from.visitor), static_cast<std::uint8_t>(from.home)};
      e.ScheduledMonth = static_cast<std::uint8_t>(from.month);
      e.ScheduledDay = static_cast<std::uint8_t>(from.day);
      e.GameNumberOfDay = static_cast<std::uint8_t>(from.gameOfDay);
    }
    p().calendar->ScheduledGameCount = c.counted;
    g().ScheduledGameFlag = "Y";
    g().CurrentScheduleGame = c.current;
    g().ScheduleMonth = 6;
    g().ScheduleDay = 15;
    g().DoubleheaderChecked = 0;
    Driver(p()).options.GameInningsRule = 9;
    Driver(p()).options.LeagueRuleOptions[177] = 7;
    Driver(p()).DoubleheaderGame = 0;
    SetRegulationLength(p());
    EXPECT_EQ(g().RegulationInnings, c.innings);
    EXPECT_EQ(Driver(p()).DoubleheaderGame, c.doubleheader);
    // Asked again in the same game, the answer stands.
    g().RegulationInnings = 5;
    SetRegulationLength(p());
    EXPECT_EQ(g().RegulationInnings, 5);
  }
}

TEST(CountAfterPlay, ByResult) {
  struct Case {
    const char* result;
    int balls, strikes, wantBalls, wantStrikes;
  };
  const Case cases[] = {
      {"BALL", 1, 1, 2, 1},   {"STRIKE", 1, 1, 1, 2},      {"FOUL", 1, 1, 1, 2},   {"FOUL", 1, 2, 1, 2},
      {"FOULE", 0, 2, 0, 2},  {"WP", 1, 0, 2, 0},          {"PB", 2, 2, 3, 2},     {"PITCHOUT", 0, 0, 1, 0},
      {"CATCHERPICKOFF", 2, 1, 3, 1},                      {"CATCHER-DINGED", 0, 1, 0, 2},
      {"CATCHER-DINGED", 0, 2, 0, 2},                      {"STEAL", 2, 1, 2, 1},  {"BK", 3, 2, 3, 2},
      {"PICKOFF", 1, 1, 1, 1}, {"HIDDEN", 1, 1, 1, 1},     {"HIDDEN-FAILED", 1, 2, 1, 2},
      {"TIME", 2, 2, 0, 0},   {"RAINDELAY", 1, 1, 0, 0},   {"W", 3, 2, 0, 0},      {"S", 1, 1, 0, 0},
      {"K", 0, 2, 0, 0},
  };
  for (const Case& c : cases) {
    int balls = c.balls, strikes = c.strikes;
    UpdateCountAfterPlay(c.result, 3, balls, strikes);
    EXPECT_EQ(balls, c.wantBalls) << c.result << " " << c.balls << "-" << c.strikes;
    EXPECT_EQ(strikes, c.wantStrikes) << c.result << " " << c.balls << "-" << c.strikes;
  }
  // Four strikes for a strikeout: a foul stops at three.
  int balls = 0, strikes = 2;
  UpdateCountAfterPlay("FOUL", 4, balls, strikes);
  EXPECT_EQ(strikes, 3);
  UpdateCountAfterPlay("FOUL", 4, balls, strikes);
  EXPECT_EQ(strikes, 3);
}

// Pitches, fouls, baserunning events and delays face no batter; the plate
// appearance's own endings do, and so does a code that merely starts like one.
TEST(ResultFacesNoBatter, ByResult) {
  for (const char* code : {"", "STEAL", "FOUL", "FOULE", "WP", "PB", "BK", "PICKOFF", "PITCHOUT", "TIME", "BALL",
                           "STRIKE", "BALL-WP", "BALL-PB", "RAINDELAY", "MISCDELAY", "HIDDEN", "HIDDEN-FAILED",
                           "CATCHERPICKOFF", "RAINEDOUT", "CATCHER-DINGED", "GAME-NOT-STARTED"}) {
    EXPECT_TRUE(ResultFacesNoBatter(code)) << code;
  }
  for (const char* code : {"S", "D", "T", "HR", "K", "BB", "HBP", "GO", "FO", "BALLS", "FOUL-D", "STEAL-SAFE", "ball"}) {
    EXPECT_FALSE(ResultFacesNoBatter(code)) << code;
  }
}

}  // namespace
}  // namespace bb
