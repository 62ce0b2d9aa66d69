/*
 * These tests check how many pitches a pitcher may throw on a game day, from a single record's
 * estimate up to the daily roll that turns the estimate into a limit. EstimatePitchCount works on
 * a hand-built PlayerRecord; SetPreviousFourDates, ComputePitcherRestAndFatigue and
 * RollDailyPitcherForm read and write the working set of a TestProgram. For a whole slot, the
 * pitches in PitchCountTable are matched to the four previous dates and copied into the record,
 * and the count, limit and form follow from there. A player counts as the slot's own when
 * PlayerTeamNumber equals SlotTeamNumber, so the fixtures set both. Slots, roster places and
 * previous days count from 1.
 */
#include "store/gameday/pitcher_rest.h"

#include <vector>

#include <gtest/gtest.h>

#include "store/gameday/game_day_inputs.h"
#include "store/gameday_fixtures.h"
#include "store/gameday/pitcher_form.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::Pitcher;
using test::RealPitching;
using test::ReplayPitching;

// A modern middle reliever: 60 games, 65 innings, few saves; 20 games in the league so far.
PlayerRecord Reliever() {
  PlayerRecord r = Pitcher(60, 0, 195, 2015);
  RealPitching(r).Saves = 5;
  RealPitching(r).BattersFaced = 260;
  ReplayPitching(r).GamesPitched = 20;
  ReplayPitching(r).OutsPitched = 66;
  // A marker of 9 says the one-time reset of PermanentEpc is done. With 0 here, the first estimate
  // would clear a permanent count that a test had set.
  r.PermanentEpcMarker = 9;
  return r;
}

// A modern starter: 30 starts, 180 innings, no complete games; 10 starts in the league.
PlayerRecord Starter() {
  PlayerRecord r = Pitcher(30, 30, 540, 2015);
  // 750 batters in 30 starts is 25 a start, or 97.5 pitches at 3.9 each; the rested estimate
  // expected below is 110.
  RealPitching(r).BattersFaced = 750;
  ReplayPitching(r).GamesPitched = 10;
  ReplayPitching(r).GamesStarted = 10;
  ReplayPitching(r).OutsPitched = 170;
  r.PermanentEpcMarker = 9;
  return r;
}

// Day 1 is the most recent of the previous dates and day 4 the oldest; element 0 is left alone.
// The counts are stored in a byte, so values must stay within 0 to 255.
void SetPitches(PlayerRecord& r, int p1, int p2, int p3, int p4) {
  r.PitchesOnPreviousDays[1] = static_cast<std::uint8_t>(p1);
  r.PitchesOnPreviousDays[2] = static_cast<std::uint8_t>(p2);
  r.PitchesOnPreviousDays[3] = static_cast<std::uint8_t>(p3);
  r.PitchesOnPreviousDays[4] = static_cast<std::uint8_t>(p4);
}

// An ordinary league game on 10 June, with the previous dates 9, 8, 7 and 6 June. Tests change
// single fields of it, and a test for another kind of game must also turn LeagueGame off if it
// wants that kind alone.
GameDayInputs LeagueGameDay() {
  GameDayInputs in;
  in.GameInProgress = true;
  in.LeagueGame = true;
  in.ScheduledGame = true;
  in.ScheduleMonth = 6;
  in.ScheduleDay = 10;
  in.SlotTeamReplayGames = 60;
  in.SlotTeam = 5;
  return in;
}

class GamedayPitchCount : public ::testing::Test {
 protected:
  // League 1 is the default of Pitcher() and 2015 the year of Reliever() and Starter(), so this
  // row matches the league and year in their records.
  GamedayPitchCount() { test::SetEraRow(t.p(), 1, 2015, 162); }
  // The record is taken by value because EstimatePitchCount may repair the one it is given; the
  // caller's copy stays as it was. PitchesPerBatter is overwritten here, so a value set by the
  // caller has no effect.
  int Estimate(PlayerRecord r, PitcherRestFacts facts = {}, const GameDayInputs& in = LeagueGameDay()) {
    facts.PitchesPerBatter = 3.9;
    return EstimatePitchCount(r, facts, in, t.p().era->EraTable).EstimatedPitchCount;
  }
  test::TestProgram t;
};

// One outing of 20 pitches yesterday costs the reliever nothing, while three days in a row bring
// him to 0. The last case keeps the four days of work but has no league games, and the full 25
// comes back.
TEST_F(GamedayPitchCount, RelieverByRecentWork) {
  struct Case {
    const char* name;
    int p1, p2, p3, p4;
    int replayGames;
    int expected;
  };
  const Case cases[] = {
      {"rested", 0, 0, 0, 0, 20, 25},
      {"pitched yesterday", 20, 0, 0, 0, 20, 25},
      {"three days running", 20, 20, 20, 0, 20, 0},
      {"four days running", 20, 20, 20, 20, 20, 0},
      {"four days running, no league games yet", 20, 20, 20, 20, 0, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRecord r = Reliever();
    ReplayPitching(r).GamesPitched = static_cast<std::uint8_t>(c.replayGames);
    SetPitches(r, c.p1, c.p2, c.p3, c.p4);
    EXPECT_EQ(Estimate(r), c.expected);
  }
}

// The third day back is enough to rule a starter out, unless he is named to start today. Form
// level moves the rested 110 both ways: the top level stops at 120, and for the lowest 90 % of 110
// is 99, which as a multiple of five is 100.
TEST_F(GamedayPitchCount, StarterByRotationAndPlan) {
  struct Case {
    const char* name;
    int p3;
    int formLevel;
    bool planned;
    int expected;
  };
  const Case cases[] = {
      {"rested", 0, 0, false, 110},
      {"pitched three days ago", 20, 0, false, 0},
      {"pitched three days ago, named to start today", 20, 0, true, 110},
      {"rested, top form level: era cap", 0, 7, false, 120},
      {"rested, lowest form level: held to 90 % of full", 0, 1, false, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRecord r = Starter();
    r.FormLevel = static_cast<std::uint8_t>(c.formLevel);
    SetPitches(r, 0, 0, c.p3, 0);
    PitcherRestFacts facts;
    facts.PlannedStarter = c.planned;
    EXPECT_EQ(Estimate(r, facts), c.expected);
  }
}

// The same four days of 20 pitches give 0 in a league game, so the 25 here shows that recent work
// is not held against a pitcher in an exhibition.
TEST_F(GamedayPitchCount, ExhibitionGivesTheFullCount) {
  PlayerRecord r = Reliever();
  SetPitches(r, 20, 20, 20, 20);
  GameDayInputs in = LeagueGameDay();
  in.LeagueGame = false;
  in.ExhibitionGame = true;
  EXPECT_EQ(Estimate(r, {}, in), 25);
}

// A sweep over 72 pitchers, from one inning to 300 and from pure relievers to regular starters,
// checks the form of the result and not exact values.
TEST_F(GamedayPitchCount, CountsAreMultiplesOfFiveAndAtLeastTwenty) {
  for (int outs : {3, 30, 150, 300, 600, 900}) {
    for (int starts : {0, 5, 20}) {
      for (int p1 : {0, 10, 40, 110}) {
        PlayerRecord r = Pitcher(40, starts, outs, 1985);
        // Four batters for three outs, plus five: 3 outs give 9 batters and 900 give 1205.
        // Multiplying before the division keeps the integer result from losing the third.
        RealPitching(r).BattersFaced = static_cast<std::int16_t>(outs * 4 / 3 + 5);
        ReplayPitching(r).GamesPitched = 8;
        SetPitches(r, p1, 0, 15, 0);
        int epc = Estimate(r);
        SCOPED_TRACE(::testing::Message() << outs << " outs, " << starts << " starts, " << p1);
        EXPECT_EQ(epc % 5, 0);
        // Zero means he may not pitch; a count from 1 to 19 must never come out.
        EXPECT_TRUE(epc == 0 || (epc >= 20 && epc <= 150)) << epc;
      }
    }
  }
}

TEST_F(GamedayPitchCount, UsageLimitsAndRecordRepairs) {
  PlayerRecord r = Starter();
  r.UsageLimitInnings = 50;  // 170 replay outs are past 1.01 x 150
  // Ten league games are still under this limit, so the games are not what sets the flag.
  r.UsageLimitGames = 20;
  r.PermanentEpc = 60;
  r.PermanentEpcMarker = 0;
  PitcherRestFacts facts;
  facts.PitchesPerBatter = 3.9;
  // Called directly and not through Estimate(), which would repair a copy and leave nothing to
  // check in r.
  EXPECT_TRUE(EstimatePitchCount(r, facts, LeagueGameDay(), t.p().era->EraTable).UsageLimitReached);
  EXPECT_EQ(r.PermanentEpc, 0);  // the one-time reset of older records
  EXPECT_EQ(r.PermanentEpcMarker, 9);

  // LeagueGame stays true, so the playoff flag by itself is enough to lift the usage limit for the
  // same record.
  GameDayInputs playoff = LeagueGameDay();
  playoff.PlayoffGame = true;
  EXPECT_FALSE(EstimatePitchCount(r, facts, playoff, t.p().era->EraTable).UsageLimitReached);

  // Twelve starts in ten games cannot be; the estimate cuts the starts down to the games in the
  // record itself.
  PlayerRecord odd = Pitcher(10, 12, 150, 2015);
  EstimatePitchCount(odd, facts, LeagueGameDay(), t.p().era->EraTable);
  EXPECT_EQ(RealPitching(odd).GamesStarted, 10);
}

// The walk back crosses month and year ends, with 28 days for February. When the team has already
// played today, the first of the four dates is today itself and not yesterday.
TEST(GamedayPreviousDates, FourDatesBeforeTheGame) {
  struct Case {
    const char* name;
    int month, day;
    bool playedToday;
    std::array<int, 4> months, days;
  };
  const Case cases[] = {
      {"1 March", 3, 1, false, {2, 2, 2, 2}, {28, 27, 26, 25}},
      {"1 January", 1, 1, false, {12, 12, 12, 12}, {31, 30, 29, 28}},
      {"second game of 10 June", 6, 10, true, {6, 6, 6, 6}, {10, 9, 8, 7}},
      {"no date yet: from 1 April", 0, 0, false, {3, 3, 3, 3}, {31, 30, 29, 28}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new program for each case, so dates left by the case before cannot make this one pass.
    test::TestProgram t;
    GameDayInputs in = LeagueGameDay();
    in.ScheduleMonth = c.month;
    in.ScheduleDay = c.day;
    in.PlayedToday = c.playedToday;
    SetPreviousFourDates(t.p(), in);
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(t.p().working->PreviousDateMonth[i], c.months[i - 1]);
      EXPECT_EQ(t.p().working->PreviousDateDay[i], c.days[i - 1]);
    }
  }
}

TEST(GamedayPreviousDates, NothingOutsideAGame) {
  test::TestProgram t;
  GameDayInputs in = LeagueGameDay();
  in.GameInProgress = false;
  SetPreviousFourDates(t.p(), in);
  EXPECT_EQ(t.p().working->PreviousDateMonth[1], 0);
  EXPECT_EQ(t.p().working->PreviousDateDay[4], 0);
}

// Slot 1 with team 5's pitchers (a starter in place 1, a reliever in place 2) and
// one player of another team.
void FillTeamRestSlot(Program& p) {
  test::SetEraRow(p, 1, 2015, 162);
  p.working->SlotTeamNumber[1] = 5;
  auto add = [&p](int index, PlayerRecord r) {
    r.PlayerTeamNumber = 5;
    // PutInSlot stores a copy, so the team number has to be set on r before this call.
    test::PutInSlot(p, 1, index, r);
    p.working->PlayerSeasonGames[1][index] = 162;
  };
  add(1, Starter());
  add(2, Reliever());
  PlayerRecord other = Reliever();
  other.PlayerTeamNumber = 6;
  test::PutInSlot(p, 1, 3, other);
  // A leftover count on a player of another team. A working that runs clears it to 0 and one that
  // is skipped leaves the 55, which is how the tests below tell the two apart.
  p.working->EstimatedPitchCount[1][3] = 55;
}

GameDayInputs TeamRestInputs() {
  GameDayInputs in = LeagueGameDay();
  in.PitchesPerBatter.fill(3.9);
  return in;
}

class GamedayTeamRest : public ::testing::Test {
 protected:
  GamedayTeamRest() { FillTeamRestSlot(p()); }
  Program& p() { return t.p(); }
  GameDayInputs Inputs() { return TeamRestInputs(); }
  test::TestProgram t;
};

// With the game on 10 June, 9 June lands in day 1 and 7 June in day 3, and the days between stay
// 0. The starter has no pitches in the table and keeps his full 110.
TEST_F(GamedayTeamRest, CopiesThePitchesOfThePreviousDates) {
  AddPitchesOnDate(p().working->PitchCountTable[1][2], 6, 9, 18);
  AddPitchesOnDate(p().working->PitchCountTable[1][2], 6, 7, 12);
  AddPitchesOnDate(p().working->PitchCountTable[1][2], 6, 5, 30);  // five days back: not counted
  ComputePitcherRestAndFatigue(p(), 1, Inputs());
  const PlayerRecord& r = p().working->PlayerTable[1][2];
  EXPECT_EQ(r.PitchesOnPreviousDays[1], 18);
  EXPECT_EQ(r.PitchesOnPreviousDays[2], 0);
  EXPECT_EQ(r.PitchesOnPreviousDays[3], 12);
  EXPECT_EQ(r.PitchesOnPreviousDays[4], 0);
  EXPECT_EQ(p().working->EstimatedPitchCount[1][1], 110);
  EXPECT_EQ(p().working->EstimatedPitchCount[1][2], 25);
  EXPECT_DOUBLE_EQ(p().working->OverallPitchesPerBatter[1][2], 3.9);
}

TEST_F(GamedayTeamRest, OtherTeamsPlayersEndWithNothing) {
  ComputePitcherRestAndFatigue(p(), 1, Inputs());
  EXPECT_EQ(p().working->EstimatedPitchCount[1][3], 0);
  EXPECT_EQ(p().working->PitchCountLimit[1][3], 0);
  EXPECT_EQ(p().working->ShortRestFlag[1][3], 0);
  EXPECT_EQ(p().working->DailyPitcherForm[1][3], 0);
}

TEST_F(GamedayTeamRest, FullOutingEarlierTodayMeansShortRest) {
  // Second game of a double-header on 10 June; the starter threw 80 in the first.
  AddPitchesOnDate(p().working->PitchCountTable[1][1], 6, 10, 80);
  GameDayInputs in = Inputs();
  // This makes 10 June the first previous date, so the 80 pitches of the first game count as the
  // latest outing.
  in.PlayedToday = true;
  in.CurrentScheduleGame = 17;
  in.GameNumberOfDay = 2;
  ComputePitcherRestAndFatigue(p(), 1, in);
  EXPECT_EQ(p().working->PreviousDateDay[1], 10);
  EXPECT_EQ(p().working->ShortRestFlag[1][1], 1);
  EXPECT_EQ(p().working->EstimatedPitchCount[1][1], 20);  // halved, capped at 15, floored at 20
  EXPECT_EQ(p().working->PitchCountLimit[1][1], 20);
  // Only an upper bound is checked: on short rest the day may be ordinary or bad, but not good.
  EXPECT_LE(p().working->DailyPitcherForm[1][1], 0);
  EXPECT_EQ(p().working->ShortRestFlag[1][2], 0);
}

TEST_F(GamedayTeamRest, ExhibitionGivesNoShortRest) {
  // PlayedToday stays false, so 10 June is not among the four previous dates, yet the outing still
  // brings the count to 0.
  AddPitchesOnDate(p().working->PitchCountTable[1][1], 6, 10, 80);
  p().working->ShortRestFlag[1][1] = 1;  // from an earlier game
  GameDayInputs in = Inputs();
  in.LeagueGame = false;
  in.ExhibitionGame = true;
  ComputePitcherRestAndFatigue(p(), 1, in);
  EXPECT_EQ(p().working->EstimatedPitchCount[1][1], 0);  // pitched today
  EXPECT_EQ(p().working->ShortRestFlag[1][1], 0);
  EXPECT_GT(p().working->EstimatedPitchCount[1][2], 0);
}

// 47 is no multiple of five, so finding it unchanged in both count and limit shows that neither
// the rounding nor the daily swing touches a permanent count. The 80 pitches on the game's own
// date change nothing either.
TEST_F(GamedayTeamRest, PermanentCountOverridesEverything) {
  p().working->PlayerTable[1][1].PermanentEpc = 47;
  AddPitchesOnDate(p().working->PitchCountTable[1][1], 6, 10, 80);
  ComputePitcherRestAndFatigue(p(), 1, Inputs());
  EXPECT_EQ(p().working->EstimatedPitchCount[1][1], 47);
  EXPECT_EQ(p().working->PitchCountLimit[1][1], 47);
  EXPECT_EQ(p().working->ShortRestFlag[1][1], 0);
}

TEST_F(GamedayTeamRest, SkippedWhenNothingMayBeComputed) {
  struct Case {
    const char* name;
    void (*change)(GameDayInputs&);
  };
  const Case cases[] = {
      {"lineup preview", [](GameDayInputs& in) { in.LineupPreview = true; }},
      {"post-game report", [](GameDayInputs& in) { in.PostGameReportShowing = true; }},
      {"internet client", [](GameDayInputs& in) { in.InternetClient = true; }},
      {"no game and no date fixed", [](GameDayInputs& in) { in.GameInProgress = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again for each case, so one case that clears it does not make the later ones fail too.
    p().working->EstimatedPitchCount[1][3] = 55;
    GameDayInputs in = Inputs();
    c.change(in);
    ComputePitcherRestAndFatigue(p(), 1, in);
    EXPECT_EQ(p().working->EstimatedPitchCount[1][3], 55);
  }
}

// A game's set-up works the counts out when each team is loaded and again once both
// are, mostly from the same inputs. Whatever changed in between, the second working
// gives what a working from the changed inputs alone gives.
TEST(GamedayTeamRestTwice, SecondWorkingFollowsWhatChanged) {
  struct Case {
    const char* name;
    void (*change)(Program&, GameDayInputs&);
    // Guards the cases themselves: a change that moved no count would let the comparison of the
    // two workings pass without testing anything.
    bool countsChange = true;  // the change alone gives other counts
  };
  const Case cases[] = {
      {"nothing", [](Program&, GameDayInputs&) {}, false},
      {"form level", [](Program& p, GameDayInputs&) { p.working->PlayerTable[1][1].FormLevel = 1; }},
      {"usage limits",
       [](Program& p, GameDayInputs&) {
         // The reliever has 66 outs against the 30 of ten innings, and 20 games against 5, so he
         // is past both limits.
         p.working->PlayerTable[1][2].UsageLimitInnings = 10;
         p.working->PlayerTable[1][2].UsageLimitGames = 5;
       }},
      {"pitched the day before",
       [](Program& p, GameDayInputs&) { AddPitchesOnDate(p.working->PitchCountTable[1][1], 6, 9, 90); }},
      {"pitches per batter", [](Program&, GameDayInputs& in) { in.PitchesPerBatter[1] = 2.0; }},
      {"playoff game",
       [](Program&, GameDayInputs& in) {
         in.LeagueGame = false;
         in.PlayoffGame = true;
       }},
      // The working repairs the record: nothing is taken from before.
      {"real starts above real games",
       [](Program& p, GameDayInputs&) { p.working->PlayerTable[1][1].PitchingTotals[kRealKind - 1].GamesStarted = 40; },
       false}};
  struct Counts {
    int starter, reliever;
    bool relieverLimitReached;
    bool operator==(const Counts&) const = default;
  };
  auto work = [](Program& p, const GameDayInputs& in) {
    // The same seed before each working gives the same draws, so a difference in the counts can
    // come only from the inputs.
    p.rng.Seed(7);
    ComputePitcherRestAndFatigue(p, 1, in);
    const WorkingSet& w = *p.working;
    return Counts{w.EstimatedPitchCount[1][1], w.EstimatedPitchCount[1][2], w.UsageLimitReached[1][2] != 0};
  };
  test::TestProgram unchanged;
  FillTeamRestSlot(unchanged.p());
  const Counts before = work(unchanged.p(), TeamRestInputs());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram fresh;
    FillTeamRestSlot(fresh.p());
    GameDayInputs freshIn = TeamRestInputs();
    c.change(fresh.p(), freshIn);
    const Counts alone = work(fresh.p(), freshIn);

    test::TestProgram twice;
    FillTeamRestSlot(twice.p());
    // The result is dropped; this working is here to leave its counts and records behind for the
    // second one to meet.
    work(twice.p(), TeamRestInputs());
    GameDayInputs twiceIn = TeamRestInputs();
    c.change(twice.p(), twiceIn);
    EXPECT_EQ(work(twice.p(), twiceIn), alone);
    EXPECT_EQ(!(alone == before), c.countsChange);
  }
}

// One team pitcher of team 5 in slot 2, roster place 1, good for 100 pitches today.
void OneTeamPitcher(Program& p) {
  // The estimate is written by hand, so the roll can be tested without the rest computation before
  // it.
  p.working->SlotTeamNumber[2] = 5;
  PlayerRecord r = Pitcher(30, 30, 540);
  r.PlayerTeamNumber = 5;
  test::PutInSlot(p, 2, 1, r);
  p.working->EstimatedPitchCount[2][1] = 100;
}

TEST(GamedayDailyForm, ExactDrawsGiveTheirLimit) {
  test::TestProgram t;
  Program& p = t.p();
  OneTeamPitcher(p);
  // Form -2; no extra speed; +8 - 1; +6 - 1; a variation day without the extra
  // swing or usage nudge; the form takes 20 off.
  for (double u : {0.0, 0.0, 0.5, 0.5, 0.5, 0.99, 0.0, 0.5, 0.0, 0.0, 0.0, 0.9, 0.9, 0.95, 0.9, 0.9, 0.9, 0.9}) {
    // The draws are used by position, so a draw added, dropped or moved inside the roll shifts the
    // meaning of those after it and this list must follow.
    p.rng.Queue(u);
  }
  RollDailyPitcherForm(p, 2);
  // An empty queue shows that the roll took all 18 numbers; one draw fewer would leave some
  // behind.
  EXPECT_EQ(p.rng.QueuedCount(), 0u);
  EXPECT_EQ(p.working->DailyPitcherForm[2][1], -2);
  EXPECT_EQ(p.working->PitcherExtraSpeed[2][1], 0);
  // 100 + 7 + 5 - 20 = 92.
  EXPECT_EQ(p.working->PitchCountLimit[2][1], 92);
}

// After the form come two draws, the first for a step up and the second for a step down: 0.0 takes
// the step and 0.5 does not. A form of 2 or -1 shifts the result further, and the upper bound of 1
// cuts it off.
TEST(GamedayDailyForm, ExtraSpeedFollowsTheFormWithinItsBounds) {
  struct Case {
    std::vector<double> draws;  // the form's draws, then the extra speed's
    int expectedForm, expectedExtra;
  } cases[] = {
      {{0.5, 0.0, 0.5}, 0, 1},            // an ordinary day, one up
      {{0.5, 0.0, 0.0}, 0, 0},            // one up and one down
      {{0.2, 0.0, 0.0, 0.5, 0.0}, 2, 1},  // a very good day, up twice: kept at 1
      {{0.0, 0.5, 0.5, 0.0, 0.0}, -1, -2},  // a bad day, down twice
  };
  for (const Case& c : cases) {
    test::TestProgram t;
    Program& p = t.p();
    OneTeamPitcher(p);
    // Nothing is queued for the pitch limit that is drawn afterwards, so the limit is not checked
    // here.
    for (double u : c.draws) p.rng.Queue(u);
    RollDailyPitcherForm(p, 2);
    EXPECT_EQ(p.working->DailyPitcherForm[2][1], c.expectedForm);
    EXPECT_EQ(p.working->PitcherExtraSpeed[2][1], c.expectedExtra);
  }
}

TEST(GamedayDailyForm, LimitsStayWithinTheirBounds) {
  test::TestProgram t;
  Program& p = t.p();
  p.working->SlotTeamNumber[1] = 5;
  std::array<int, 5> forms{};
  for (int i = 1; i <= 3; ++i) {
    PlayerRecord r = Pitcher(30, 10, 300);
    r.PlayerTeamNumber = 5;
    test::ReplayPitching(r).GamesPitched = 12;
    test::ReplayPitching(r).GamesStarted = 2;
    test::RealPitching(r).CompleteGames = 1;
    test::PutInSlot(p, 1, i, r);
  }
  for (int round = 0; round < 4000; ++round) {
    // The counts are written anew each round so that every roll starts from the same three. The
    // limit may move 25 either way from 100 and 7 from 20, while 0 stays 0.
    p.working->EstimatedPitchCount[1][1] = 100;
    p.working->EstimatedPitchCount[1][2] = 20;
    p.working->EstimatedPitchCount[1][3] = 0;
    RollDailyPitcherForm(p, 1);
    ASSERT_GE(p.working->PitchCountLimit[1][1], 75);
    ASSERT_LE(p.working->PitchCountLimit[1][1], 125);
    ASSERT_GE(p.working->PitchCountLimit[1][2], 13);
    ASSERT_LE(p.working->PitchCountLimit[1][2], 27);
    ASSERT_EQ(p.working->PitchCountLimit[1][3], 0);
    // Adding 2 maps the forms -2 to 2 onto the five places 0 to 4.
    for (int i = 1; i <= 3; ++i) ++forms[static_cast<std::size_t>(p.working->DailyPitcherForm[1][i] + 2)];
  }
  // 12000 rolls: 1.6 %, 6.4 %, 76 %, 12.8 %, 3.2 %.
  EXPECT_NEAR(forms[0] / 12000.0, 0.016, 0.006);
  // The tolerances are about five standard deviations wide: for a share of 6.4 % in 12000 rolls
  // one deviation is about 0.0022, against 0.012 allowed. Fewer rounds would need wider ones.
  EXPECT_NEAR(forms[1] / 12000.0, 0.064, 0.012);
  EXPECT_NEAR(forms[2] / 12000.0, 0.76, 0.02);
  EXPECT_NEAR(forms[3] / 12000.0, 0.128, 0.015);
  EXPECT_NEAR(forms[4] / 12000.0, 0.032, 0.008);
}

// Players who are not rolled are still written to: the visitor's old form of 2 is cleared and his
// limit becomes his plain estimate of 80. The permanent count replaces the estimate of 100 as well
// as the limit.
TEST(GamedayDailyForm, OnlyTeamPitchersAreRolled) {
  test::TestProgram t;
  Program& p = t.p();
  p.working->SlotTeamNumber[1] = 5;
  PlayerRecord batter = test::Fielder(6, 150);
  batter.PlayerTeamNumber = 5;
  PlayerRecord visitor = Pitcher(30, 30, 540);
  visitor.PlayerTeamNumber = 9;
  PlayerRecord permanent = Pitcher(30, 30, 540);
  permanent.PlayerTeamNumber = 5;
  permanent.PermanentEpc = 47;
  test::PutInSlot(p, 1, 1, batter);
  test::PutInSlot(p, 1, 2, visitor);
  test::PutInSlot(p, 1, 3, permanent);
  p.working->EstimatedPitchCount[1][2] = 80;
  p.working->DailyPitcherForm[1][2] = 2;
  p.working->EstimatedPitchCount[1][3] = 100;
  RollDailyPitcherForm(p, 1);
  EXPECT_EQ(p.working->DailyPitcherForm[1][1], 0);
  EXPECT_EQ(p.working->PitchCountLimit[1][1], 0);
  EXPECT_EQ(p.working->DailyPitcherForm[1][2], 0);
  EXPECT_EQ(p.working->PitchCountLimit[1][2], 80);
  EXPECT_EQ(p.working->PitchCountLimit[1][3], 47);
  EXPECT_EQ(p.working->EstimatedPitchCount[1][3], 47);
}

}  // namespace
}  // namespace bb
