#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "program/program.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "engine/driver/between_plays.h"
#include "engine/driver/driver_options.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "engine/driver/lineup_announcements.h"
#include "engine/pitch/pitch_mode.h"
#include "engine/driver/play_driver.h"
#include "engine/runners/runners_going.h"
#include "store/league/league_rules.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "program/working_set.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

class StepsTest : public ::testing::Test {
 protected:
  StepsTest() {
    test::LoadFixtureTeams(p());
    StartHeadlessGame(p());
  }
  Program& p() { return t_.p(); }
  GameState& g() { return *t_.p().game; }
  std::string LastName(int side, int idx) { return Trim(p().working->PlayerTable[side][idx].LastName); }
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (int i = 1; i <= g().PlayLineCount; ++i) out.push_back(g().PlayLines[i]);
    return out;
  }

 private:
  test::TestProgram t_;
};

// ---- The save situation.

TEST_F(StepsTest, SaveSituations) {
  struct Case {
    const char* name;
    int inning, outs, lead, runners;
    bool save;
  };
  const Case cases[] = {
      {"three-run lead in the eighth", 8, 1, 3, 0, true},
      {"three-run lead, ninth, one out, bases empty", 9, 1, 3, 0, false},
      {"three-run lead, ninth, one out, tying run on deck", 9, 1, 3, 1, true},
      {"three-run lead, ninth, nobody out", 9, 0, 3, 0, true},
      {"start of the seventh, any lead", 7, 0, 8, 0, true},
      {"the sixth, any lead", 6, 2, 9, 0, true},
      {"five-run lead in the eighth", 8, 1, 5, 0, false},
  };
  int starter = g().PlayerAtPosition[2][1];
  int reliever = 19;
  for (const Case& c : cases) {
    GameState& s = g();
    s.PitchersUsedList[2][1] = static_cast<std::uint8_t>(starter);
    s.PitchersUsedList[2][2] = static_cast<std::uint8_t>(reliever);
    s.PitchersUsedCount[2] = 2;
    s.PlayerAtPosition[2][1] = reliever;
    s.WinningPitcher = starter;
    s.SavePitcher = 0;
    s.LeadingSide = 2;
    s.RunsBySide[1] = 2;
    s.RunsBySide[2] = 2 + c.lead;
    s.Inning = c.inning;
    s.Outs = c.outs;
    s.Runners.Clear();
    for (int base = 1; base <= c.runners; ++base) s.Runners.slot[base].RunnerOnBase = s.BattingOrder[1][base];
    PlayerRecord& r = p().working->PlayerTable[2][reliever];
    r.PitchingTotals[kGameKind - 1].BattersFaced = 0;
    r.PitchingTotals[kGameKind - 1].Holds = 0;
    CheckSaveSituation(p());
    EXPECT_EQ(s.SavePitcher == reliever, c.save) << c.name;
    EXPECT_EQ(r.PitchingTotals[kGameKind - 1].Holds, c.save ? 1 : 0) << c.name;
  }
}

TEST_F(StepsTest, SaveSituationEndsWithATieOrTheWinningPitcher) {
  int starter = g().PlayerAtPosition[2][1];
  g().PitchersUsedList[2][1] = static_cast<std::uint8_t>(starter);
  g().PitchersUsedList[2][2] = 19;
  g().PitchersUsedCount[2] = 2;
  g().PlayerAtPosition[2][1] = 19;
  g().LeadingSide = 2;
  g().RunsBySide[2] = 3;
  g().RunsBySide[1] = 2;
  g().Inning = 8;
  g().WinningPitcher = starter;
  CheckSaveSituation(p());
  ASSERT_EQ(g().SavePitcher, 19);
  // He has faced a batter: he stays in line for the save.
  p().working->PlayerTable[2][19].PitchingTotals[kGameKind - 1].BattersFaced = 1;
  CheckSaveSituation(p());
  EXPECT_EQ(g().SavePitcher, 19);
  // Tied: nobody is in line.
  g().RunsBySide[1] = 3;
  g().LeadingSide = 0;
  CheckSaveSituation(p());
  EXPECT_EQ(g().SavePitcher, 0);
  // The winning pitcher on the mound is never the save pitcher.
  g().LeadingSide = 2;
  g().RunsBySide[1] = 2;
  g().WinningPitcher = 19;
  g().SavePitcher = 19;
  CheckSaveSituation(p());
  EXPECT_EQ(g().SavePitcher, 0);
  EXPECT_EQ(g().PitcherBackOnMound, 0);
}

// ---- The autosave's name.

TEST_F(StepsTest, AutosaveNames) {
  g().ScheduleMonth = 6;
  g().ScheduleDay = 20;
  g().Inning = 5;
  g().Outs = 1;
  EXPECT_EQ(AutosaveName(p()), "Jun-20 Riverton at Lakeport  Current Play.hal");
  g().Outs = 0;
  g().Inning = 3;
  EXPECT_EQ(AutosaveName(p()), "Jun-20 Riverton at Lakeport-3rd.hal");
  g().Inning = 1;
  EXPECT_EQ(AutosaveName(p()), "Jun-20 Riverton at Lakeport  Current Play.hal");
  g().Inning = 3;
  g().Balls = 1;
  EXPECT_EQ(AutosaveName(p()), "Jun-20 Riverton at Lakeport  Current Play.hal");
  g().Balls = 0;
  g().PlayoffGameFlag = "Y";
  EXPECT_EQ(AutosaveName(p()), "Jun-20-Playoff Riverton at Lakeport-3rd.hal");
}

// ---- Pitch-by-pitch mode.

TEST(PitchMode, LimitsByInningBasesAndMargin) {
  struct Case {
    int basesEmpty, runnersOn, within;
    bool runners;
    int inning, margin, mode;
  };
  const Case cases[] = {
      {0, 0, 0, true, 9, 0, 0},   // "Never" for both
      {0, 0, 0, false, 9, 0, 0},
      {0, 7, 0, true, 8, 1, 1},   // runners on from the seventh
      {0, 7, 0, false, 8, 1, 0},  // the bases empty: never
      {0, 7, 0, true, 6, 1, 0},   // too early
      {1, 1, 2, true, 3, 3, 0},   // a three-run margin is beyond "within 2"
      {1, 1, 2, true, 3, 2, 1},   // a two-run margin is within it
      {1, 1, 0, false, 1, 12, 1},  // any score
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PitchModeUnderLimits({c.basesEmpty, c.runnersOn, c.within}, c.runners, c.inning, c.margin), c.mode)
        << c.basesEmpty << c.runnersOn << c.within << c.runners << c.inning << c.margin;
  }
}

TEST_F(StepsTest, PitchModeIsChosenOncePerPlateAppearanceAndNeverHeadless) {
  DriverOptions& o = g().driver.options;
  o.PitchModeBasesEmptyInning = 1;
  o.PitchModeRunnersOnInning = 1;
  g().QuickPlayMode = 0;
  g().PitchModeSetForBatter = 0;
  g().PitchByPitchMode = 0;
  TogglePitchByPitchMode(p());
  EXPECT_EQ(g().PitchByPitchMode, 1);
  EXPECT_EQ(g().PitchModeSetForBatter, 1);
  // Switched by hand during the plate appearance: it stays.
  g().PitchByPitchMode = 0;
  TogglePitchByPitchMode(p());
  EXPECT_EQ(g().PitchByPitchMode, 0);
  // The league's rule replaces the preferences.
  g().PitchModeSetForBatter = 0;
  o.LeaguePitchModeRule = 1;
  o.LeaguePitchModeBasesEmptyInning = 0;
  TogglePitchByPitchMode(p());
  EXPECT_EQ(g().PitchByPitchMode, 0);
  // A game without display keeps its mode.
  g().QuickPlayMode = 1;
  g().PitchModeSetForBatter = 0;
  g().PitchByPitchMode = 1;
  TogglePitchByPitchMode(p());
  EXPECT_EQ(g().PitchByPitchMode, 1);
  EXPECT_EQ(g().PitchModeSetForBatter, 0);
}

// ---- Runners going.

TEST_F(StepsTest, TwoOutsFullCountWithTwoRunnersIsOneGroupLine) {
  g().Runners.slot[1].RunnerOnBase = g().BattingOrder[1][8];
  g().Runners.slot[2].RunnerOnBase = g().BattingOrder[1][9];
  g().BasesOccupied = Bases{1, 2};
  g().Outs = 2;
  g().Balls = 3;
  g().Strikes = 2;
  g().PlayLineCount = 0;
  p().rng.Queue(0.0);  // "runners are off"
  NarrateRunnersGoing(p());
  EXPECT_EQ(Lines(), std::vector<std::string>{"runners are off"});
}

TEST_F(StepsTest, FirstAndThirdBothGoingThirdToldFirst) {
  int first = g().BattingOrder[1][8], third = g().BattingOrder[1][9];
  g().Runners.slot[1].RunnerOnBase = first;
  g().Runners.slot[3].RunnerOnBase = third;
  g().BasesOccupied = Bases{1, 3};
  g().RunnerGoing[1] = g().RunnerGoing[3] = 1;
  g().PlayLineCount = 0;
  // Third: the name draw, the target ("home"), the line ("is going for"); then first.
  for (double u : {0.5, 0.9, 0.9, 0.5, 0.0}) p().rng.Queue(u);
  NarrateRunnersGoing(p());
  EXPECT_EQ(Lines(), (std::vector<std::string>{LastName(1, third) + " is going for home",
                                               LastName(1, first) + " is trying for 2nd"}));
  EXPECT_EQ(g().driver.DelayedBreakForHome, 1);

  g().driver.HitAndRunOn = true;
  NarrateRunnersGoing(p());
  EXPECT_EQ(g().driver.DelayedBreakForHome, 0);
}

TEST_F(StepsTest, DelayedDoubleStealTellsOnlyTheRunnerFromFirst) {
  int first = g().BattingOrder[1][8];
  g().Runners.slot[1].RunnerOnBase = first;
  g().Runners.slot[3].RunnerOnBase = g().BattingOrder[1][9];
  g().BasesOccupied = Bases{1, 3};
  g().RunnerGoing[3] = 1;
  g().driver.DelayedDoubleSteal = 1;
  g().PlayLineCount = 0;
  NarrateRunnersGoing(p());
  ASSERT_EQ(g().PlayLineCount, 1);
  EXPECT_EQ(g().PlayLines[1].rfind(LastName(1, first), 0), 0u) << g().PlayLines[1];
}

TEST_F(StepsTest, LoneRunnerWithTwoOutsAndAFullCountIsOff) {
  int first = g().BattingOrder[1][8];
  g().Runners.slot[1].RunnerOnBase = first;
  g().BasesOccupied = Bases{1};
  g().RunnerGoing[1] = 1;
  g().Outs = 2;
  g().Balls = 3;
  g().Strikes = 2;
  g().driver.RunnerStealsOnOwn = 1;
  g().PlayLineCount = 0;
  p().rng.Queue(0.5);
  p().rng.Queue(0.0);  // " is off with the pitch"
  NarrateRunnersGoing(p());
  EXPECT_EQ(Lines(), std::vector<std::string>{LastName(1, first) + " is off with the pitch"});
  EXPECT_EQ(g().driver.RunnerStealsOnOwn, 0);
}

TEST_F(StepsTest, ASurpriseStealIsExclaimedOrQuestioned) {
  int first = g().BattingOrder[1][8];
  for (double wow : {0.0, 0.9}) {
    g().Runners.slot[1].RunnerOnBase = first;
    g().BasesOccupied = Bases{1};
    g().RunnerGoing[1] = 1;
    g().driver.RunnerStealsOnOwn = 1;
    g().PlayLineCount = 0;
    for (double u : {0.5, 0.5, wow}) p().rng.Queue(u);
    NarrateRunnersGoing(p());
    std::string plain = LastName(1, first) + " is going for 2nd";
    EXPECT_EQ(Lines(), std::vector<std::string>{wow == 0.0 ? "wow, " + plain + "!" : plain + "?"});
  }
}

// ---- Lineup announcements.

TEST_F(StepsTest, StartingLineupTakesItsPositionsAsMarks) {
  for (int place = 1; place <= 9; ++place) {
    int player = g().BattingOrder[1][place];
    EXPECT_EQ(g().SubstitutionMark[1][player], PositionAbbreviation(g().BattingOrderPosition[1][place])) << place;
    EXPECT_EQ(g().LineupSpotCode[1][player], place * 20 + 1) << place;
  }
  EXPECT_EQ(g().LineupChangeCount[1], 0);
  EXPECT_EQ(g().LineupChangeCount[2], 0);
}

TEST_F(StepsTest, APinchHitterWhoStaysInLeftFieldIsNotedOnce) {
  g().Inning = 3;
  g().Outs = 1;
  int oldLeftFielder = g().PlayerAtPosition[1][7];
  int place = BattingPlaceOf(g(), 1, oldLeftFielder);
  ASSERT_GT(place, 0);
  int bench = 10;  // a bench player of the fixture
  g().BattingOrder[1][place] = bench;
  g().BattingOrderPosition[1][place] = 7;
  g().SubstitutionMark[1][bench] = "PH";
  int logBefore = g().PlayLogCount;
  AnnounceLineupChanges(p());
  EXPECT_EQ(g().SubstitutionMark[1][bench], "PH-LF");
  ASSERT_EQ(g().LineupChangeCount[1], 1);
  std::string shortName = Trim(p().working->PlayerTable[1][bench].ShortName);
  EXPECT_EQ(g().LineupChangeText[1][1], shortName + " moved to LF in the 3rd");
  ASSERT_EQ(g().PlayLogCount, logBefore + 1);
  EXPECT_EQ(PlayLogAt(g(), g().PlayLogCount).LogInning, 199);
  EXPECT_EQ(PlayLogAt(g(), g().PlayLogCount).LogText, ">" + shortName + " playing LF");
  EXPECT_EQ(g().PlayerAtPosition[1][7], bench);
  EXPECT_NE(g().PlayerAtPosition[1][7], oldLeftFielder);
  int spot = g().LineupSpotCode[1][bench];
  EXPECT_EQ(spot, place * 20 + 2);

  // Again in a later inning: no second note, and the spot code stays.
  g().Inning = 4;
  AnnounceLineupChanges(p());
  EXPECT_EQ(g().LineupChangeCount[1], 1);
  EXPECT_EQ(g().PlayLogCount, logBefore + 1);
  EXPECT_EQ(g().LineupSpotCode[1][bench], spot);
}

TEST_F(StepsTest, AMoveToPitcherIsNeverNoted) {
  g().Inning = 6;
  g().Outs = 1;
  int place = 6;  // a fielder comes in to pitch
  int player = g().BattingOrder[1][place];
  std::string before = PositionAbbreviation(g().BattingOrderPosition[1][place]);
  ASSERT_EQ(g().SubstitutionMark[1][player], before);
  g().BattingOrderPosition[1][place] = 1;
  AnnounceLineupChanges(p());
  EXPECT_EQ(g().SubstitutionMark[1][player], before + "-P");
  EXPECT_EQ(g().LineupChangeCount[1], 0);
}

// ---- Small steps.

TEST(PlayDriverSteps, QuickPlayModeOnlyForInstantComputerGames) {
  struct Case {
    const char* kinds;
    int speed;
    int zoom;
    int takeover;
    int quick;
  };
  const Case cases[] = {{"CC", 0, 0, 0, 1},   {"CH", 0, 0, 0, 0}, {"HH", 0, 0, 0, 0},
                        {"CC", 1, 0, 0, 0},   {"CC", 0, 301, 0, 0}, {"CC", 0, 0, 1, 0}};
  for (const Case& c : cases) {
    GameState g;
    g.SideManagerKind[1] = std::string(1, c.kinds[0]);
    g.SideManagerKind[2] = std::string(1, c.kinds[1]);
    g.ZoomMode = c.zoom;
    g.ComputerTakeover[2] = c.takeover;
    DriverOptions o;
    o.ComputerGameSpeed = c.speed;
    EXPECT_EQ(QuickPlayModeFor(g, o), c.quick) << c.kinds << c.speed << c.zoom << c.takeover;
  }
}

TEST(PlayDriverSteps, InningLabels) {
  const std::pair<int, const char*> cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                               {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"},
                                               {22, "22nd"}, {23, "23rd"}, {63, "63rd"}, {64, "64th"},
                                               {71, "71th"}, {0, "0th"},     {-1, "-1th"}, {-22, "-22th"},
                                               {2147483647, "2147483647th"}, {-2147483647 - 1, "-2147483648th"}};
  for (const auto& [inning, label] : cases) EXPECT_EQ(InningSuffixLabel(inning), label);
}

// The ordinal the lineup notes use: the teens take "th", other numbers follow their
// last digit (a negative number's last digit counted from below), big ones keep all
// their digits.
TEST(PlayDriverSteps, OrdinalNames) {
  const std::pair<int, const char*> cases[] = {
      {1, "1st"},     {2, "2nd"},       {3, "3rd"},     {4, "4th"},     {10, "10th"},
      {11, "11th"},   {12, "12th"},     {13, "13th"},   {19, "19th"},   {21, "21st"},
      {101, "101st"}, {111, "111st"},   {112, "112nd"}, {0, "0th"},     {-1, "-1th"},
      {-3, "-3th"},   {-12, "-12th"},   {-9, "-9st"},   {-8, "-8nd"},   {2147483647, "2147483647th"},
      {-2147483647 - 1, "-2147483648nd"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(OrdinalName(n), text) << n;
}

// The league's rule tables reach the driver whole, every byte as the number it
// holds (the high ones too), and a rule changed between plays is read at the next.
TEST_F(StepsTest, DriverRulesFollowTheLeagueRulesTables) {
  LeagueRulesRecord& r = p().rules->LeagueRules;
  const DriverOptions& o = g().driver.options;
  for (std::uint8_t fill : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{200}, std::uint8_t{255}}) {
    SCOPED_TRACE(int{fill});
    for (std::size_t k = 0; k < r.LeagueRuleOptions.size(); ++k) r.LeagueRuleOptions[k] = static_cast<std::uint8_t>(fill + k);
    for (std::size_t k = 0; k < r.LeagueRuleFlags.size(); ++k) r.LeagueRuleFlags[k] = static_cast<std::uint8_t>(fill ^ k);
    RefreshDriverRules(p());
    for (std::size_t k = 0; k < r.LeagueRuleOptions.size(); ++k) ASSERT_EQ(o.LeagueRuleOptions[k], r.LeagueRuleOptions[k]) << k;
    for (std::size_t k = 0; k < r.LeagueRuleFlags.size(); ++k) ASSERT_EQ(o.LeagueRuleFlags[k], r.LeagueRuleFlags[k]) << k;
  }
  // One byte changed at each end of each table, the last ones outside any group of sixteen.
  for (std::size_t k : {std::size_t{0}, std::size_t{183}}) r.LeagueRuleOptions[k] = 7;
  for (std::size_t k : {std::size_t{0}, std::size_t{52}}) r.LeagueRuleFlags[k] = 9;
  RefreshDriverRules(p());
  EXPECT_EQ(o.LeagueRuleOptions[0], 7);
  EXPECT_EQ(o.LeagueRuleOptions[183], 7);
  EXPECT_EQ(o.LeagueRuleFlags[0], 9);
  EXPECT_EQ(o.LeagueRuleFlags[52], 9);
}

// The driver widens the rule tables only when their bytes changed since the last
// play; any one byte changed between plays, in a group of sixteen or in the tail,
// and a byte set back to what it was, is read at the next play.
TEST_F(StepsTest, ARuleByteChangedBetweenPlaysIsReadAtTheNextPlay) {
  struct Step {
    bool flags;  // which table: the flags, or the options
    std::size_t k;
    std::uint8_t value;
  };
  const Step steps[] = {
      {false, 100, 5}, {true, 20, 3}, {false, 100, 0}, {false, 183, 1}, {true, 52, 2}, {true, 52, 0}, {false, 0, 250},
  };
  LeagueRulesRecord& r = p().rules->LeagueRules;
  const DriverOptions& o = g().driver.options;
  PlayNextPlay(p());
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << (s.flags ? "flag " : "option ") << s.k << " = " << int{s.value});
    (s.flags ? r.LeagueRuleFlags[s.k] : r.LeagueRuleOptions[s.k]) = s.value;
    ASSERT_FALSE(IsYes(p().session.GameOver));
    PlayNextPlay(p());
    EXPECT_EQ(s.flags ? o.LeagueRuleFlags[s.k] : o.LeagueRuleOptions[s.k], int{s.value});
    for (std::size_t k = 0; k < r.LeagueRuleOptions.size(); ++k) ASSERT_EQ(o.LeagueRuleOptions[k], r.LeagueRuleOptions[k]) << k;
    for (std::size_t k = 0; k < r.LeagueRuleFlags.size(); ++k) ASSERT_EQ(o.LeagueRuleFlags[k], r.LeagueRuleFlags[k]) << k;
  }
}

// The home half of the seventh: 3 to 10, two out, runners at first and third.
void SetSeventhInningSituation(GameState& s) {
  s.RunsBySide[1] = 3;
  s.RunsBySide[2] = 10;
  s.Inning = 7;
  s.BattingSide = 2;
  s.Outs = 2;
  s.BasesOccupied = Bases{1, 3};
}

TEST_F(StepsTest, SituationLineNamesTheTeamsTheHalfTheOutsAndTheBases) {
  SetSeventhInningSituation(g());
  EXPECT_EQ(BuildSituationLine(p()), "RIV  3 LAK  10   Bottom 7th   Out:  2   On: 13");
  g().RunsBySide = {0, 0, 125};
  g().Inning = 12;
  g().BattingSide = 1;
  g().Outs = 0;
  g().BasesOccupied.Clear();
  EXPECT_EQ(BuildSituationLine(p()), "RIV  0 LAK  125   Top 12th   Out:  0   On: ");
}

// Each input of the line changed alone shows in it, and a line written over in
// between reads right again when asked with the same inputs: told pitch by pitch
// (where the line is kept from pitch to pitch) and a plate appearance at a time.
TEST_F(StepsTest, SituationLineFollowsEachOfItsInputs) {
  struct Case {
    const char* name;
    void (*change)(GameState&);
    const char* expected;
  };
  const Case cases[] = {
      {"as it was", [](GameState&) {}, "RIV  3 LAK  10   Bottom 7th   Out:  2   On: 13"},
      {"a visitors' run", [](GameState& s) { s.RunsBySide[1] = 4; }, "RIV  4 LAK  10   Bottom 7th   Out:  2   On: 13"},
      {"a home run scored", [](GameState& s) { s.RunsBySide[2] = 11; }, "RIV  3 LAK  11   Bottom 7th   Out:  2   On: 13"},
      {"the other half", [](GameState& s) { s.BattingSide = 1; }, "RIV  3 LAK  10   Top 7th   Out:  2   On: 13"},
      {"the next inning", [](GameState& s) { s.Inning = 8; }, "RIV  3 LAK  10   Bottom 8th   Out:  2   On: 13"},
      {"an out", [](GameState& s) { s.Outs = 1; }, "RIV  3 LAK  10   Bottom 7th   Out:  1   On: 13"},
      {"a runner moved", [](GameState& s) { s.BasesOccupied = Bases{2, 3}; }, "RIV  3 LAK  10   Bottom 7th   Out:  2   On: 23"},
  };
  for (int pitchByPitch : {1, 0}) {
    g().PitchByPitchMode = pitchByPitch;
    for (const Case& c : cases) {
      SetSeventhInningSituation(g());
      std::string line;
      SetSituationLine(p(), line);
      c.change(g());
      SetSituationLine(p(), line);
      EXPECT_EQ(line, c.expected) << c.name << " (pitch by pitch " << pitchByPitch << ")";
      line = "written over";
      SetSituationLine(p(), line);
      EXPECT_EQ(line, c.expected) << c.name << ", asked again (pitch by pitch " << pitchByPitch << ")";
    }
  }
}

// The teams' abbreviations, read from their records at each ask: a renamed team
// shows at once even with every other input as it was, and blanks about the name
// are trimmed whether the line is made afresh or kept.
TEST_F(StepsTest, SituationLineFollowsTheTeamsAbbreviations) {
  struct Case {
    int side;
    const char* abbreviation;
    const char* expected;
  };
  const Case cases[] = {
      {1, "SEA", "SEA  3 LAK  10   Bottom 7th   Out:  2   On: 13"},
      {2, "NY", "RIV  3 NY  10   Bottom 7th   Out:  2   On: 13"},
      {1, " RIV ", "RIV  3 LAK  10   Bottom 7th   Out:  2   On: 13"},
      {2, "LAKE", "RIV  3 LAKE  10   Bottom 7th   Out:  2   On: 13"},
      {1, "", "  3 LAK  10   Bottom 7th   Out:  2   On: 13"},
  };
  for (int pitchByPitch : {1, 0}) {
    g().PitchByPitchMode = pitchByPitch;
    for (const Case& c : cases) {
      SetSeventhInningSituation(g());
      TeamRecord& team = p().directory->TeamTable[static_cast<std::size_t>(SideTeamNumber(p(), c.side))];
      const std::string was = team.TeamAbbreviation;
      std::string line;
      SetSituationLine(p(), line);
      team.TeamAbbreviation = c.abbreviation;
      SetSituationLine(p(), line);
      EXPECT_EQ(line, c.expected) << c.abbreviation << " (pitch by pitch " << pitchByPitch << ")";
      team.TeamAbbreviation = was;
      SetSituationLine(p(), line);
      EXPECT_EQ(line, "RIV  3 LAK  10   Bottom 7th   Out:  2   On: 13") << c.abbreviation << ", back";
    }
  }
}

TEST_F(StepsTest, ACallWithNoGameInProgressChangesNothing) {
  p().session.GameInProgress = "N";
  std::uint64_t draws = p().rng.DrawCount();
  PlayNextPlay(p());
  EXPECT_EQ(p().rng.DrawCount(), draws);
  EXPECT_EQ(g().PlayResult, "GAME-NOT-STARTED");
  EXPECT_EQ(g().PlayLogCount, 0);
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

TEST_F(StepsTest, TodaysPitchingInAPlayoffGameIsTheRecordLessItsStart) {
  int pitcher = g().PlayerAtPosition[2][1];
  PlayerRecord& r = p().working->PlayerTable[2][pitcher];
  r.PitchingTotals[kGameKind - 1].OutsPitched = 7;
  EXPECT_EQ(PitcherOutsToday(p(), 2, pitcher), 7);
  g().PlayoffGameFlag = "Y";
  p().working->PlayerPlayoffTable[2][pitcher].PlayoffPitchingTotals.OutsPitched = 40;
  p().working->PlayerPlayoffTable[2][pitcher].PlayoffPitchingTotals.BattersFaced = 60;
  g().PlayerPlayoffStartTable[2][pitcher].PlayoffPitchingTotals.OutsPitched = 31;
  g().PlayerPlayoffStartTable[2][pitcher].PlayoffPitchingTotals.BattersFaced = 47;
  EXPECT_EQ(PitcherOutsToday(p(), 2, pitcher), 9);
  EXPECT_EQ(PitcherBattersFacedToday(p(), 2, pitcher), 13);
  CountBatterFaced(p(), 2, pitcher);
  EXPECT_EQ(PitcherBattersFacedToday(p(), 2, pitcher), 14);
  EXPECT_EQ(r.PitchingTotals[kGameKind - 1].BattersFaced, 0);  // the regular lines are not touched
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

TEST_F(StepsTest, PitcherListKeepsTheStarterAndAddsEachNewPitcher) {
  GameState& s = g();
  int starter = s.PlayerAtPosition[2][1];
  s.PitchersUsedList[2] = {};
  s.PitchersUsedCount[2] = 1;
  KeepPitcherLists(p());
  EXPECT_EQ(s.PitchersUsedList[2][1], starter);
  EXPECT_EQ(s.PitchersUsedCount[2], 1);
  s.PlayerAtPosition[2][1] = 20;
  KeepPitcherLists(p());
  KeepPitcherLists(p());
  EXPECT_EQ(s.PitchersUsedCount[2], 2);
  EXPECT_EQ(s.PitchersUsedList[2][1], starter);
  EXPECT_EQ(s.PitchersUsedList[2][2], 20);
  s.PlayerAtPosition[2][1] = 21;
  KeepPitcherLists(p());
  EXPECT_EQ(s.PitchersUsedCount[2], 3);
  EXPECT_EQ(s.PitchersUsedList[2][3], 21);
}

// Over whole games, both with and without pitches told one by one, each side's
// pitchers hold the plate appearances they came in and went out at: the starter in
// at the first batter, every later pitcher at some "AB<cycle>-<place>", and the one
// before him out at the batter just before (the ninth of the cycle before when he
// came in at the first place).
TEST(PitcherEntryPoints, EachPitcherEntersWhereTheOneBeforeLeft) {
  int changes = 0;
  for (const bool pitchByPitch : {false, true}) {
    for (std::uint64_t seed : {3u, 11u, 29u, 57u}) {
      test::TestProgram t(seed);
      Program& p = t.p();
      test::LoadFixtureTeams(p);
      if (pitchByPitch) {
        LeagueRulesRecord& r = p.rules->LeagueRules;
        r.LeaguePitchByPitchMode = r.LeaguePitchByPitchBasesEmpty = r.LeaguePitchByPitchRunnersOn = 1;
        r.LeaguePitchByPitchScoreWithin = 0;
      }
      StartHeadlessGame(p);
      ASSERT_TRUE(PlayHeadlessGame(p, 20000).finished) << seed;
      const GameState& g = *p.game;
      const PlayDriverState& d = g.driver;
      for (int side = 1; side <= 2; ++side) {
        const int count = g.PitchersUsedCount[side];
        ASSERT_GE(count, 1);
        EXPECT_EQ(d.PitcherEntryPoint[side][g.PitchersUsedList[side][1]], "AB1-1") << seed << " side " << side;
        for (int i = 2; i <= count; ++i) {
          const int pitcher = g.PitchersUsedList[side][i];
          const int previous = g.PitchersUsedList[side][i - 1];
          const std::string& entry = d.PitcherEntryPoint[side][pitcher];
          int cycle = 0, place = 0;
          char tail = 0;
          ASSERT_EQ(std::sscanf(entry.c_str(), "AB%d-%d%c", &cycle, &place, &tail), 2) << entry;
          ASSERT_GE(cycle, 1);
          ASSERT_GE(place, 1);
          ASSERT_LE(place, 9);
          EXPECT_EQ(entry, "AB" + std::to_string(cycle) + "-" + std::to_string(place));
          const std::string before = place == 1 ? "AB" + std::to_string(cycle - 1) + "-9"
                                                : "AB" + std::to_string(cycle) + "-" + std::to_string(place - 1);
          EXPECT_EQ(d.PitcherExitPoint[side][previous], before) << seed << " side " << side << " pitcher " << i;
          ++changes;
        }
      }
    }
  }
  // The games did change pitchers, so the points above were written and read.
  EXPECT_GT(changes, 8);
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

// The occupied bases follow the runners from whatever they held before, and read
// as the runners' digits.
TEST(BasesOccupied, ReadTheRunnersWhateverTheyHeldBefore) {
  const char* const expected[8] = {"", "1", "2", "12", "3", "13", "23", "123"};
  auto g = std::make_unique<GameState>();
  for (int set = 0; set < 8; ++set) {
    for (unsigned held = 0; held < 8; ++held) {
      for (int base = 1; base <= 3; ++base) g->Runners.RunnerOnBase(base) = (set >> (base - 1)) & 1 ? base + 4 : 0;
      g->BasesOccupied = Bases::FromBits(held);
      RebuildBasesOccupied(*g);
      EXPECT_EQ(g->BasesOccupied.Text(), expected[set]) << "set " << set << " from " << held;
      EXPECT_EQ(g->BasesOccupied, BaseStateOf(*g)) << "set " << set;
    }
  }
}

}  // namespace
}  // namespace bb
