// The pitch delivery: its lines, the pitch's speed and type.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/narration/narration_support.h"
#include "engine/narration/play_narration.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/catalog/phrases.h"
#include "records/settings/settings_record.h"

namespace bb::test {
namespace {

using Texts = std::vector<std::string>;

// Fixture for the delivery tests. It starts with player 1 of side 2 pitching to player 4 of side 1
// and one pitch set up at 0-0. A test changes the state, calls Pitch again and then
// DescribePitchDelivery, and reads the lines back.
class Delivery : public testing::Test, public NarrationGame {
 public:
  Delivery() {
    Pitcher().FastballSpeed = 90;
    Pitcher().SpecialtyPitch = 100;  // the fastball
    // The fatigue table in SpeedTakesFormExtraSpeedAndFatigue is worked out from this limit of
    // 100, so changing it here moves all of that test's thresholds.
    p.working->PitchCountLimit[2][1] = 100;
    Bat(1, 4, 3);
    Pitch("S", 0, 0);
  }
  PlayerRecord& Pitcher() { return Player(2, 1); }
  // Sets up one pitch with its result and the count it is thrown on. The tests that loop call it
  // for each case or seed.
  void Pitch(const std::string& result, int balls, int strikes) {
    NewBall(result, 8, 8);
    // Emptying the line list lets a test compare Lines() with exactly what the next call writes,
    // even inside a loop.
    g.PlayLineCount = 0;
    g.Balls = balls;
    g.Strikes = strikes;
  }
  bool AnyLineStarts(const std::string& head) const {
    for (const std::string& line : Lines()) {
      // Searching backwards from position 0 can match only at position 0, so this is a prefix
      // test: "fastball" is found in a line that opens with it, not in one that has it further on.
      if (line.rfind(head, 0) == 0) return true;
    }
    return false;
  }
  // The standard phrase table: every variant holds its entry's title.
  void LoadTitles() {
    // The table is indexed by variant and then entry, both counted from 1, so row 0 and column 0
    // stay blank. With the same title in all ten variants, a line shows which entry was read
    // whichever variant was drawn.
    auto& t = p.catalog->PlayByPlayPhrase;
    t.assign(11, std::vector<std::string>(kPhraseTitleCount + 1));
    for (int v = 1; v <= 10; ++v)
      for (int e = 1; e <= kPhraseTitleCount; ++e) t[static_cast<std::size_t>(v)][static_cast<std::size_t>(e)] = PhraseSituationTitle(e);
  }
};

// A walk or strikeout arrives with a count that need not be the one the pitch was thrown on, so
// the narration rebuilds it. A "W" at 1-1 must have come on three balls and is told as 3-1; a "K"
// at 1-1 came on two strikes and is told as 1-2. An "S" keeps the count it was given.
TEST_F(Delivery, AWalkOrStrikeoutIsToldFromTheCountBeforeIt) {
  struct Case {
    const char* result;
    int balls, strikes;
    const char* line;
  } cases[] = {{"W", 1, 1, "3-1 count"}, {"K", 1, 1, "1-2 count"}, {"KE", 3, 0, "3-2 count"}, {"S", 2, 1, "2-1 count"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    Pitch(c.result, c.balls, c.strikes);
    // Forty queued draws are more than one delivery uses. Those left over stay queued for the next
    // case, which does no harm here because they are all of the same kind.
    script.Calm(40);
    DescribePitchDelivery(p);
    EXPECT_EQ(Lines(), (Texts{c.line}));
    EXPECT_EQ(g.play.narration.DeliveryLine, 1);
    EXPECT_EQ(g.LinePresentation[1].LineAnimationCode, 1);
  }
}

// The names are kept from pitch to pitch and rewritten only when they change: each
// pitch must still read the batter, catcher and pitcher on the field, even a record
// renamed in place with a name of the same length.
TEST_F(Delivery, EachPitchNamesThePlayersOnTheField) {
  // The second row repeats the first to cover names that did not change. In the third the
  // pitcher's name differs by one letter and carries trailing blanks, which must not reach
  // PitcherName. Batter 0 in the last row must give an empty name, not the previous batter's.
  struct Case {
    int batter, catcher;
    const char* pitcherLast;
    const char* batterName;
    const char* catcherName;
    const char* pitcherName;
  } cases[] = {{4, 2, "Mercer", "Dalton", "Nolan", "Mercer"},
               {4, 2, "Mercer", "Dalton", "Nolan", "Mercer"},
               {5, 3, "Merced  ", "Ellison", "Osgood", "Merced"},
               {0, 2, "Mercer", "", "Nolan", "Mercer"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.batterName);
    Bat(1, c.batter);
    g.PlayerAtPosition[2][2] = c.catcher;
    // The record is changed in place while the pitcher stays player 1, so a check on the player's
    // number alone would miss the new name.
    Pitcher().LastName = c.pitcherLast;
    Pitch("S", 1, 0);
    script.Calm(40);
    DescribePitchDelivery(p);
    EXPECT_EQ(g.BatterName, c.batterName);
    EXPECT_EQ(g.play.runners.ScoringRunnerName, c.batterName);
    EXPECT_EQ(g.picker.OtherFielderName, c.catcherName);
    EXPECT_EQ(g.PitcherName, c.pitcherName);
  }
}

TEST_F(Delivery, SpeedTakesFormExtraSpeedAndFatigue) {
  // Form and extra speed add one mile an hour each. Together with the other two ones in the
  // expected sum, a rested arm throws 94.
  p.working->DailyPitcherForm[2][1] = 1;
  p.working->PitcherExtraSpeed[2][1] = 1;
  // With a limit of 100: a mile an hour off past 107, 114 and 121 pitches, and the
  // tired arm's drop by the count over the limit plus one (101), from 0.9 up.
  struct Case {
    // At 112 pitches, 112 is past 107 but not 114, which takes off 1. Then 112 / 101 is 1.109,
    // past the fifth step of 0.90, 0.95, 1.00, 1.05 and 1.10, which takes off 5, so the speed is
    // 94 - 1 - 5 = 88. The row with 400 pitches shows that both drops stop growing, at 3 and 7.
    int pitches, pastLimit, tired;
  } cases[] = {{0, 0, 0},   {90, 0, 0},  {91, 0, 1},  {95, 0, 1},  {96, 0, 2},  {101, 0, 2}, {102, 0, 3},
               {106, 0, 3}, {107, 0, 4}, {108, 1, 4}, {111, 1, 4}, {112, 1, 5}, {114, 1, 5}, {115, 2, 5},
               {116, 2, 5}, {117, 2, 6}, {121, 2, 6}, {122, 3, 7}, {135, 3, 7}, {400, 3, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pitches);
    // Calm draws left from the last case would be read before the scripted ones and shift them, so
    // the queue is emptied first.
    p.rng.ClearQueue();
    Pitch("S", 0, 0);
    g.GamePitchCount[2][1] = c.pitches;
    script.Int(2, 3).Int(1, 3).Int(20, 20).Int(1, 5).Calm(40);
    DescribePitchDelivery(p);
    EXPECT_EQ(g.pitchEvents.PitchType, "FAST");
    EXPECT_EQ(g.pitchEvents.PitchSpeed, 90 + 1 + 1 + 1 + 1 - c.pastLimit - c.tired);
    EXPECT_EQ(g.RecentPitchSpeeds[1][2], g.pitchEvents.PitchSpeed);
    EXPECT_EQ(g.pitchEvents.SpecialtyPitchName, "FASTBALL");
  }
}

// Every count but the first pitch and 3-0 reads its own phrase entry: with a table
// whose variants hold the entries' titles, the line is that entry's title.
TEST_F(Delivery, EachCountReadsItsOwnPhrase) {
  LoadTitles();
  struct Case {
    int balls, strikes, entry;
  } cases[] = {{0, 1, 205}, {0, 2, 206}, {1, 0, 207}, {1, 1, 210}, {1, 2, 211},
               {2, 0, 208}, {2, 1, 212}, {2, 2, 214}, {3, 1, 213}, {3, 2, 215}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // Starts each count from an empty queue, so that the forty calm draws of one case do not pile
    // up on those of the next.
    p.rng.ClearQueue();
    Pitch("S", c.balls, c.strikes);
    script.Calm(40);
    DescribePitchDelivery(p);
    EXPECT_EQ(Lines(), (Texts{PhraseSituationTitle(c.entry)}));
  }
}

// With the intentional walk on, the delivery says two lines of its own instead of a count line,
// and the pitch still goes into the pitcher's game count.
TEST_F(Delivery, AnIntentionalWalkPitchedToIsCounted) {
  g.IntentionalWalkOn = true;
  Pitch("W", 0, 0);
  script.Calm(4).Int(7, 10);
  DescribePitchDelivery(p);
  EXPECT_EQ(Lines(), (Texts{"they won't pitch to Dalton", "Dalton took a swing at one!"}));
  EXPECT_EQ(g.GamePitchCount[2][1], 1);
  // An empty script proves that the four calm draws and the draw of ten were all taken, so an
  // added or dropped draw shows up here.
  EXPECT_FALSE(script.Unused());
}

TEST_F(Delivery, NoPitcherSpecialtyOrAClockViolationSaysNothing) {
  // A marker value that a fastball of 90 would not leave in place. If either call below went on to
  // work out a speed, the 77 would be overwritten.
  g.pitchEvents.PitchSpeed = 77;
  g.picker.PitcherClockViolation = 1;
  DescribePitchDelivery(p);
  // The violation is cleared before the second call so that the missing specialty alone has to
  // stop it. Both calls are judged together by the checks at the end.
  g.picker.PitcherClockViolation = 0;
  Pitcher().SpecialtyPitch = 0;
  DescribePitchDelivery(p);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(g.pitchEvents.PitchSpeed, 77);  // the last pitch's
}

TEST_F(Delivery, AFirstPitchHasNoDeliveryLineAndNoPayoff) {
  // Seeded draws replace the script here: a line that must never appear has to be looked for over
  // many different outcomes, not on one chosen path.
  for (int seed = 1; seed <= 300; ++seed) {
    Seed(seed);
    Pitch("S", 0, 0);
    DescribePitchDelivery(p);
    for (const std::string& line : Lines()) {
      EXPECT_EQ(line.find("payoff"), std::string::npos) << line;
      EXPECT_EQ(line.find("here's the"), std::string::npos) << line;
      EXPECT_EQ(line.find("wind"), std::string::npos) << line;
      EXPECT_EQ(line.find("kicks"), std::string::npos) << line;
    }
  }
}

// Runs all four pairings of narrator and runner. "Winds and deals" and "wind-up" may come only
// with the narrator off and the bases empty, while "with the pitch" needs just the narrator off.
TEST_F(Delivery, TheNarratorsVoiceAndRunnersChangeTheWindUp) {
  LoadTitles();
  int windsAndDeals = 0, withThePitch = 0, windUp = 0;
  for (int narrator = 0; narrator <= 1; ++narrator) {
    p.settings->record.Set(setting::NarratorOn, static_cast<std::int16_t>(narrator));
    for (int runner = 0; runner <= 1; ++runner) {
      // The runner put on second in an earlier pass would still be there, so the bases are cleared
      // before each setting.
      g.Runners = RunnerSlots{};
      if (runner == 1) PutRunner(2, 8);
      for (int seed = 1; seed <= 400; ++seed) {
        Seed(seed);
        Pitch("S", 1, 1);
        DescribePitchDelivery(p);
        for (const std::string& line : Lines()) {
          bool deals = line.find("winds and deals") != std::string::npos;
          bool withPitch = line.find("with the pitch") != std::string::npos;
          bool up = line.find("wind-up") != std::string::npos;
          if (narrator == 1 || runner == 1) {
            EXPECT_FALSE(deals || up) << line;
          }
          if (narrator == 1) {
            EXPECT_FALSE(withPitch) << line;
          }
          // A bool adds 0 or 1, so these count the lines holding each phrase. Without the totals
          // the checks above would also pass if the phrases never came up at all.
          windsAndDeals += deals;
          withThePitch += withPitch;
          windUp += up;
        }
      }
    }
  }
  // The quiet cases really came up where they may.
  EXPECT_GT(windsAndDeals, 0);
  EXPECT_GT(withThePitch, 0);
  EXPECT_GT(windUp, 0);
  // Ties the searched words to entry 83 of the table, and shows that the deliveries left that text
  // unchanged.
  EXPECT_EQ(p.catalog->PlayByPlayPhrase[2][83], "with the pitch");
}

// The same 2-1 count gives the line "2-1 count" for an ordinary pitch in the first test, so its
// absence here comes from the bunt.
TEST_F(Delivery, ABuntGetsNoCountLine) {
  g.BuntOn = true;
  for (int seed = 1; seed <= 100; ++seed) {
    Seed(seed);
    Pitch("S", 2, 1);
    DescribePitchDelivery(p);
    for (const std::string& line : Lines()) EXPECT_EQ(line.find("2-1"), std::string::npos) << line;
  }
}

TEST_F(Delivery, PitchTypeLinesFollowTheirChances) {
  struct Case {
    int specialty, fastball, pitchByPitch;
    const char* approach;
    bool beanball;
    const char* type;   // the pitch type looked at
    const char* words;  // its line
    // Bounds on how often the line is said, in percent of the pitches of the type looked at. Two
    // zeros mean never.
    int minPercent, maxPercent;
  } cases[] = {
      // A fat pitch now and then takes the place of the named pitch ("meatball").
      {103, 90, 1, "NORMAL", false, "KNUCKLE", "knuckleball", 99, 100},
      {103, 90, 0, "NORMAL", false, "KNUCKLE", "knuckleball", 84, 96},
      {103, 90, 1, "PITCHOUT", false, "KNUCKLE", "knuckleball", 0, 0},
      {100, 80, 1, "NORMAL", false, "FAST", "fastball", 0, 0},
      {100, 80, 0, "NORMAL", true, "FAST", "fastball", 99, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.approach + " pbp " + std::to_string(c.pitchByPitch));
    Pitcher().SpecialtyPitch = static_cast<std::uint8_t>(c.specialty);
    Pitcher().FastballSpeed = static_cast<std::uint8_t>(c.fastball);
    g.PitchByPitchMode = c.pitchByPitch;
    g.PitchApproach = c.approach;
    g.pitchModel.BeanballFlag = c.beanball ? 1 : 0;
    int thrown = 0, named = 0;
    for (int seed = 1; seed <= 600; ++seed) {
      Seed(seed);
      Pitch(c.beanball ? "HBP" : "S", 1, 1);
      DescribePitchDelivery(p);
      // The type is drawn for each pitch, so seeds that gave another type are left out of both
      // counts.
      if (g.pitchEvents.PitchType != c.type) continue;
      ++thrown;
      named += AnyLineStarts(c.words) ? 1 : 0;
    }
    // With no pitches of the type both percentages would compare 0 with 0 and pass, so a fair
    // sample is required first.
    ASSERT_GT(thrown, 50);
    // Multiplying instead of dividing keeps the test in whole numbers: with 100 thrown and bounds
    // of 84 and 96, between 84 and 96 must be named.
    EXPECT_GE(named * 100, c.minPercent * thrown);
    EXPECT_LE(named * 100, c.maxPercent * thrown);
  }
}

// With a fastball of 110, about half the fastballs end at 97 to 99 and about half stay above 103.
// Speeds from 100 to 103 fall in neither count, and exactly 100 must not occur.
TEST_F(Delivery, SpeedsAboveNinetyNineAreMostlyBroughtBack) {
  Pitcher().FastballSpeed = 110;
  int fastballs = 0, brought = 0, over = 0;
  for (int seed = 1; seed <= 1000; ++seed) {
    Seed(seed);
    Pitch("S", 1, 1);
    DescribePitchDelivery(p);
    if (g.pitchEvents.PitchType != "FAST") continue;
    ++fastballs;
    int s = g.pitchEvents.PitchSpeed;
    if (s >= 97 && s <= 99) ++brought;
    else if (s > 103) ++over;
    EXPECT_NE(s, 100);
  }
  ASSERT_GT(fastballs, 400);
  // For 400 fastballs at even odds the standard deviation of the share is 0.025, so 0.07 leaves
  // nearly three of them. Fewer seeds would need a wider margin.
  EXPECT_NEAR(brought / static_cast<double>(fastballs), 0.5, 0.07);
  EXPECT_NEAR(over / static_cast<double>(fastballs), 0.5, 0.07);
}

TEST_F(Delivery, TheDecidingGameIsAnnouncedOnlyWhenItCanDecide) {
  struct Case {
    // The game can decide when both sides are one win short of lengthCode, and its number is then
    // twice lengthCode less one: 4 with 3-3 is game 7, 3 with 2-2 is game 5, and 1 with 0-0 is
    // game 1.
    int lengthCode, homeWins, otherWins;
    const char* game;  // "" no line
  } cases[] = {{4, 3, 3, "7"}, {4, 3, 2, ""}, {4, 0, 0, ""}, {3, 2, 2, "5"}, {1, 0, 0, "1"}, {2, 1, 0, ""}};
  g.PlayoffGameFlag = "Y";
  g.Inning = 1;
  // Series 13, round 2 and playoff 1 are the indexes under which the wins and the round's length
  // are stored below. They must stay in step, or the narration reads other entries.
  g.GamePlayoffSeries = 13;
  g.GamePlayoffRound = 2;
  p.calendar->PlayoffNumber = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lengthCode) + ": " + std::to_string(c.homeWins) + "-" + std::to_string(c.otherWins));
    PlayoffStateRecord& t = p.calendar->PlayoffTable[1];
    t.RoundWinsNeeded[2] = static_cast<std::uint8_t>(c.lengthCode);
    t.SeriesHomeWins[13] = static_cast<std::uint8_t>(c.homeWins);
    t.SeriesOtherWins[13] = static_cast<std::uint8_t>(c.otherWins);
    for (int seed = 1; seed <= 20; ++seed) {
      Seed(seed);
      Pitch("S", 0, 0);
      DescribePitchDelivery(p);
      bool told = AnyLineStarts("we're under way with game ") || AnyLineStarts("game ");
      // The line must come with all twenty seeds when the game can decide and with none when it
      // cannot, so it does not hang on a draw.
      EXPECT_EQ(told, *c.game != '\0');
      if (told) {
        EXPECT_TRUE(AnyLineHas(std::string("game ") + c.game));
      }
    }
  }
  // Game 7, but one out already: no line.
  PlayoffStateRecord& t = p.calendar->PlayoffTable[1];
  t.RoundWinsNeeded[2] = 4;
  t.SeriesHomeWins[13] = t.SeriesOtherWins[13] = 3;
  g.Outs = 1;
  // One seed is enough, because the loop above has shown that the line does not depend on the
  // draw.
  Seed(3);
  Pitch("S", 0, 0);
  DescribePitchDelivery(p);
  EXPECT_FALSE(AnyLineStarts("game ") || AnyLineStarts("we're under way"));
}

}  // namespace
}  // namespace bb::test
