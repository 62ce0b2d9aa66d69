// Field and weather delays, the rain-out and the pitcher's off-day remark.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/narration/narration_support.h"
#include "engine/narration/play_narration.h"
#include "program/calendar_state.h"
#include "program/working_set.h"
#include "records/schedule_record.h"

namespace bb::test {
namespace {

using Texts = std::vector<std::string>;

// Both pitchers start with an estimate of 80 and a limit of 90, so each expectation below is those
// two numbers less what the delay took. Only the home starter, Mercer, has a pitch count, which
// lets one delay show how worked and unworked pitchers are treated.
class Delays : public testing::Test, public NarrationGame {
 public:
  Delays() {
    Bat(1, 4, 3);
    NewBall("MISCDELAY", 0, 0);
    g.PlayLineCount = 0;
    g.picker.BatterResultText = "Dalton";
    for (int side = 1; side <= 2; ++side) {
      p.working->EstimatedPitchCount[side][1] = 80;
      p.working->PitchCountLimit[side][1] = 90;
    }
    g.GamePitchCount[2][1] = 70;  // the home starter has worked; the visitors' has not yet thrown
    // Warm enough for a weather delay to be told as rain; the snow test lowers it to 30.
    g.Weather.Temperature = 70;
  }
  int Estimate(int side) { return p.working->EstimatedPitchCount[side][1]; }
  int Limit(int side) { return p.working->PitchCountLimit[side][1]; }
  // Notes are numbered from 1, so the count is also the newest note's index. It means something
  // only once a note has been added.
  const GameNote& LastNote() { return g.GameNotes[static_cast<std::size_t>(g.GameNoteCount)]; }
};

// One row of the field delay test. The ordinary stoppage drawn as v is what gets told when no rare
// draw comes up, or when one does but the conditions rule it out, as with sprinklers in a dome.
struct Stoppage {
  int v;                             // the ordinary stoppage drawn 1..10
  bool sprinkler, lights, bees;      // the rare draws that come up
  bool dome, scheduledNight, scheduledDay;
  const char* line;
  const char* summary;
  const char* note;
};

TEST_F(Delays, AFieldDelayTellsOneStoppageAndItsLength) {
  const Stoppage cases[] = {
      {6, false, false, false, false, false, false, "there is a disturbance in the stands", "Disturbance in stands ",
       "fan issue"},
      {1, false, false, false, false, false, false, "the home plate umpire appears to be ill", "Ill umpire ", "ill ump"},
      {6, true, false, false, false, false, false, "sprinklers on!", "Sprinkler malfunction ", "sprinkler"},
      {6, true, false, false, true, false, false, "there is a disturbance in the stands", "Disturbance in stands ",
       "fan issue"},
      {4, false, true, false, false, true, false, "a bank of lights just went out!", "Lighting malfunction ",
       "lights out"},
      {4, false, true, false, false, false, false, "there is a problem with the scoreboard", "Scoreboard problem ",
       "scoreboard"},
      {4, false, false, true, false, false, true, "Dalton is being swarmed by bees", "Bee swarm issue ", "bees"},
      {4, false, false, true, false, false, false, "there is a problem with the scoreboard", "Scoreboard problem ",
       "scoreboard"},
  };
  // Game numbers index this table directly, so game 1 needs two entries.
  p.calendar->ScheduleTable.resize(2);
  for (const Stoppage& c : cases) {
    SCOPED_TRACE(c.line);
    NewBall("MISCDELAY", 0, 0);
    g.PlayLineCount = 0;
    g.GameNoteCount = 0;
    g.Weather.Precipitation = c.dome ? "Dome" : "None";
    bool scheduled = c.scheduledNight || c.scheduledDay;
    g.ScheduledGameFlag = scheduled ? "Y" : "N";
    g.CurrentScheduleGame = scheduled ? 1 : 0;
    g.GameDayNight = c.scheduledDay ? "N" : "D";  // a game off the schedule keeps its own, never read here
    // The schedule's flag is the opposite of GameDayNight in the scheduled rows, so those rows
    // pass only if the schedule is what decides between night and day.
    p.calendar->ScheduleTable[1].DayNightFlag = c.scheduledNight ? 'N' : 'D';
    // Each delay lowers these counts, so they are restored for every row; otherwise the losses
    // would add up.
    for (int side = 1; side <= 2; ++side) {
      p.working->EstimatedPitchCount[side][1] = 80;
      p.working->PitchCountLimit[side][1] = 90;
    }
    // The draws must be queued in the order the narration takes them: the ordinary stoppage first,
    // then sprinklers, lights and bees. A rare stoppage that is accepted ends the search, so the
    // later draws are queued only while nothing has been taken.
    script.Calm(3).Int(c.v, 10);
    script.Int(c.sprinkler ? 1 : 2, 100);
    bool taken = c.sprinkler && !c.dome;
    if (!taken) script.Int(c.lights ? 1 : 2, 100);
    // Lights coming up is not enough: without a scheduled night game the stoppage is refused and
    // the bees are still drawn for.
    taken = taken || (c.lights && c.scheduledNight);
    if (!taken) script.Int(c.bees ? 1 : 2, 1000);
    // Bees accepted on a scheduled day take one further draw; refused bees take none.
    if (c.bees && c.scheduledDay) script.Int(1, 2);
    script.Int(1, 2).Calm(1).Int(10, 20).Int(5, 20);
    DescribeFieldDelay(p);
    EXPECT_FALSE(script.Unused());
    EXPECT_EQ(Lines(), (Texts{c.line, "..", "after 25 minutes we're ready to go", "Abbott nearly tired",
                              "Mercer is tired"}));
    EXPECT_EQ(g.ScoringSummaryText, std::string(c.summary) + "(25 minute delay)");
    // Asserted rather than expected, because the checks below read the newest note.
    ASSERT_EQ(g.GameNoteCount, 1);
    EXPECT_EQ(LastNote().GameNoteText, std::string("at bat 25 min delay, ") + c.note);
    EXPECT_EQ(LastNote().GameNoteSide, 1);
    EXPECT_EQ(LastNote().GameNotePlayer, 4);
    EXPECT_EQ(g.LinePresentation[1].LineUmpireSound, 70);
    // A fresh pitcher starts again from 5; the other loses 15 a pause.
    EXPECT_EQ(Estimate(1), 5);
    // The visitors' starter has thrown nothing, so his limit falls to 5 along with his estimate
    // instead of dropping by 15 to 75.
    EXPECT_EQ(Limit(1), 5);
    EXPECT_EQ(Estimate(2), 65);
    EXPECT_EQ(Limit(2), 75);
  }
}

// Real seeded draws replace the script here. At 1 in 100, the lights draw should come up about 15
// times in 1500 seeds, so a missing schedule check would show. Pitch counts run down across the
// loop, but only the line texts are checked.
TEST_F(Delays, AGameOffTheScheduleNeverLosesItsLightsOrMeetsBees) {
  g.ScheduledGameFlag = "N";
  g.CurrentScheduleGame = 0;
  for (const char* dayNight : {"N", "D"}) {
    g.GameDayNight = dayNight;
    for (int seed = 1; seed <= 1500; ++seed) {
      Seed(seed);
      NewBall("MISCDELAY", 0, 0);
      g.PlayLineCount = 0;
      g.GameNoteCount = 0;
      DescribeFieldDelay(p);
      EXPECT_FALSE(AnyLineHas("lights") || AnyLineHas("bees")) << seed;
    }
  }
}

// In the ninth, a draw out of 15 is the length itself when it is 10 or more: 12 gives 12 minutes.
// A lower one leads to a second draw out of 7, and the rows fit 7 plus that draw: 3 gives 10 and 7
// gives 14. The middle row's draw7 is never queued.
TEST_F(Delays, ALateWeatherDelayHasOnePauseAndAShortLength) {
  struct Case {
    int draw15, draw7, minutes;
  } cases[] = {{4, 3, 10}, {12, 1, 12}, {9, 7, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minutes);
    Bat(1, 4, 9);
    NewBall("RAINDELAY", 0, 0);
    g.PlayLineCount = 0;
    // A weather delay can leave a new rain chance behind, as the snow test shows, so each row
    // clears it.
    g.Weather.RainChance = 0;
    script.Int(1, 5).Int(3, 3).Int(1, 5).Int(7, 7).Int(20, 20).Int(1, 20).Int(c.draw15, 15);
    if (c.draw15 < 10) script.Int(c.draw7, 7);
    script.Calm(5);
    DescribeWeatherDelay(p);
    EXPECT_FALSE(script.Unused());
    Texts lines = Lines();
    // Lines about the pitchers may follow, so only the first three are compared.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "we're now under a rain delay");
    EXPECT_EQ(lines[1], "..");
    EXPECT_EQ(lines[2], "after " + std::to_string(c.minutes) + " minutes we're ready to go");
    EXPECT_EQ(g.RainDelayMinutes, c.minutes);
    EXPECT_EQ(g.RainDelaySide, 1);
    EXPECT_EQ(g.RainDelayFlag, 1);
    EXPECT_EQ(g.ScoringSummaryText, "Rain delay (" + std::to_string(c.minutes) + " minutes)");
  }
}

TEST_F(Delays, ASnowDelayIsSummedUpAsSnowButNotedAsRain) {
  g.Weather.Temperature = 30;
  script.Int(1, 5).Int(2, 3).Calm(1).Int(10, 20).Int(10, 20);  // 2 pauses, 40 minutes
  // Two draws for each pitcher. The first plus 15 is the loss per pause from the estimate, here
  // 25; the second plus 50 is the delay length that finishes him, here 75 minutes, which 40 does
  // not reach.
  script.Int(10, 10).Int(25, 25).Int(10, 10).Int(25, 25);       // the pitchers stiffen
  script.Int(3, 10).Int(4, 19).Calm(1);                          // threatening, 20 per cent
  DescribeWeatherDelay(p);
  EXPECT_FALSE(script.Unused());
  EXPECT_EQ(Lines(), (Texts{"we're now under a snow delay", "..", "..", "after 40 minutes we're ready to go",
                            "Abbott Is Strong", "Mercer Is Tired"}));
  EXPECT_EQ(g.ScoringSummaryText, "Snow delay (40 minutes)");
  EXPECT_EQ(g.RainoutNoteText, "Rain delay of 40 minutes in the 3rd. ");
  EXPECT_EQ(LastNote().GameNoteText, "at bat 40 min delay, rain");
  // Two pauses of 25 from the estimates and 15 each from the limits.
  EXPECT_EQ(Estimate(1), 30);
  // Having thrown nothing does not matter here: the visitors' starter loses as much as Mercer,
  // with no reset to 5 as in a field delay.
  EXPECT_EQ(Limit(1), 60);
  EXPECT_EQ(Estimate(2), 30);
  EXPECT_EQ(Limit(2), 60);
  EXPECT_EQ(g.Weather.Precipitation, "Threatening");
  EXPECT_EQ(g.Weather.RainChance, 20);
}

TEST_F(Delays, ALongDelayFinishesBothPitchers) {
  script.Calm(1).Int(3, 3).Calm(2).Int(10, 20).Int(1, 20);  // 3 pauses, 69 minutes
  script.Int(1, 10).Int(1, 25).Int(1, 10).Int(25, 25).Calm(10);
  DescribeWeatherDelay(p);
  EXPECT_EQ(g.RainDelayMinutes, 69);
  // His second draw was 1, so 51 minutes are enough to finish him; at 69 both his numbers go to 0
  // whatever the pauses cost.
  EXPECT_EQ(Estimate(1), 0);
  EXPECT_EQ(Limit(1), 0);
  // Mercer's first draw was 1, so three pauses take 16 each: 80 - 48 = 32. The limit loses a flat
  // 15 a pause: 90 - 45 = 45.
  EXPECT_EQ(Estimate(2), 32);  // 69 is short of 25 + 50
  EXPECT_EQ(Limit(2), 45);
}

TEST_F(Delays, TheRainOutIsCalled) {
  NewBall("RAINEDOUT", 0, 0);
  script.Int(2, 4).Int(1, 3).Int(5, 10).Int(1, 10);
  DescribeRainout(p);
  EXPECT_FALSE(script.Unused());
  // The pauses are lines of their own, so their number and places are checked along with the
  // words.
  EXPECT_EQ(Lines(), (Texts{"we're now under a rain delay", "..", "..", "..", "still coming down hard", "..",
                            "and they're going to call it", "it's an official game", "..", ".."}));
  EXPECT_EQ(g.ScoringSummaryText, "Game rained out");
  EXPECT_EQ(g.LinePresentation[1].LineUmpireSound, 70);
}

// The rows sit on both sides of the threshold: the last draw must exceed 6 plus the day's form.
// With form 2 an 8 is forgiven and a 9 is not; with form 0 the change comes between 6 and 7.
TEST_F(Delays, GoodFormForgivesAShortWildOuting) {
  struct Case {
    int form, lastDraw;
    bool remark;
  } cases[] = {{2, 8, false}, {2, 9, true}, {2, 10, true}, {0, 6, false}, {0, 7, true}};
  // This array counts from 0 while the kinds count from 1, hence the subtraction; BlockLine below
  // takes the kind as it is.
  PitchingTotalsLine& today = Player(2, 1).PitchingTotals[kGameKind - 1];
  today.EarnedRuns = 3;
  today.OutsPitched = 3;
  BlockLine(Player(2, 1).SplitPitchingLines, 1, kGameKind).BasesOnBalls = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.form) + " draw " + std::to_string(c.lastDraw));
    NewBall("W", 0, 0);
    g.PlayLineCount = 0;
    p.working->DailyPitcherForm[2][1] = c.form;
    // Early damage falls short; a short outing raises the remark; the very short one is not looked at.
    script.Int(1, 4).Int(1, 3).Int(1, 2).Int(1, 3).Int(1, 2).Int(1, 2).Int(3, 3).Int(c.lastDraw, 10);
    // The remark takes one more draw, queued only when it is due, since a leftover draw would fail
    // the check below.
    if (c.remark) script.Int(1, 10);
    RollPitcherStruggleRemark(p);
    EXPECT_FALSE(script.Unused());
    EXPECT_EQ(Lines(), c.remark ? Texts{"Mercer looks off today"} : Texts{});
  }
}

// A lower form made the remark likelier in the test above, so a form of -1 gives it every chance.
// The silence over 200 seeds therefore has to come from the pitcher's line, to which this test
// adds no runs, walks or outs.
TEST_F(Delays, AFreshPitcherWithNoDamageDrawsNoRemark) {
  p.working->DailyPitcherForm[2][1] = -1;
  for (int seed = 1; seed <= 200; ++seed) {
    Seed(seed);
    NewBall("W", 0, 0);
    g.PlayLineCount = 0;
    RollPitcherStruggleRemark(p);
    EXPECT_TRUE(Lines().empty());
  }
}

}  // namespace
}  // namespace bb::test
