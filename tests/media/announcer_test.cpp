/*
 * Checks how game events become announcer text and how that text reaches the speech port. Words go
 * through a fixed table, then whole texts through cutting and the user's translations, and the
 * announcements are built on top of that. A recording port keeps what would be spoken, with its
 * flags and voice settings. Flags in the game's sound state stop an announcement from being
 * repeated, so several tests clear them to show that a silence has another cause. Blanks are
 * compared exactly throughout.
 */
#include "media/announcer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/game_fixture.h"
#include "media/media_outputs.h"
#include "platform/numbers/random_source.h"
#include "platform/media/yield_port.h"
#include "program/catalog_state.h"
#include "program/settings_state.h"
#include "records/park/ballpark_record.h"
#include "records/settings/sound_preferences.h"
#include "support/recording_media_port.h"
#include "support/recording_speech_port.h"

namespace bb::test {
namespace {

// Table entries match whole words, with some punctuation allowed: "K" becomes "strikeout" but
// "kicked" stays. The blanks within the expected forms are part of the result.
TEST(SpeechText, WordsAreMadeSpeakableByTheTable) {
  struct Case {
    const char* word;
    const char* spoken;
  };
  const Case cases[] = {
      {"St.", "saint"},          {"ST", "saint"},           {"K", "strikeout"},       {"k", "strikeout"},
      {"III", ""},               {"v", ""},                 {"E6", "eee  6"},         {"WP,", "wild pitch"},
      {"pb", "passed ball"},     {"MPH", " miles per hour "}, {"ERA", " earned run average "},
      {"LF.", "left field , "},  {"lcf", "left center field , "}, {"CF", " center field , "},
      {"RF", "right field , "},  {"outfield", "out field"}, {"PUTOUT", "put out"},      {"7", " seven "},
      {"1.000", " one thousand "}, {"3-2", " three two "},  {"0-1", " o one "},      {"HR's", " home runs "},
      {"HR", " home run "},      {"skied", " skyed "},      {"LA-Anaheim", " los angeles anaheim "},
      {"righties", " right handers"},
      // Averages and earned-run averages in pieces.
      {".300", "300"},           {".325", "3  25 "},        {".305", "3   oh 5 "},    {"3.00", " 3 zero zero"},
      {"3.25", "3  25 "},        {"4.05", "4   oh 5 "},     {"12.50", "12  50 "},     {"10.00", " 10 zero zero"},
      // Left alone.
      {"Smith", "Smith"},        {"kicked", "kicked"},      {"10", "10"},             {"J.D.", "J.D."},
      {"...", "..."},            {"", ""},
  };
  // The previous word is passed by reference since a word may change it; for the words in this
  // table it must come back untouched.
  for (const Case& c : cases) {
    std::string previous = "the";
    EXPECT_EQ(NormalizeSpokenWord(c.word, previous), c.spoken) << c.word;
    EXPECT_EQ(previous, "the");
  }
  // "first" after "to" is the pair that reaches back: the earlier word becomes "toofirst" and the
  // current one comes out empty.
  std::string previous = "to";
  EXPECT_EQ(NormalizeSpokenWord("first", previous), "");
  EXPECT_EQ(previous, "toofirst");
}

class AnnouncerTest : public ::testing::Test {
 protected:
  AnnouncerTest() {
    auto speech = std::make_unique<RecordingSpeechPort>(std::vector<std::string>{"kal16 (English, Male)", "slt (English, Female)"});
    // The plain pointer is taken before the move. The program owns the port afterwards, and the
    // pointer is good for as long as the program keeps that port.
    voice = speech.get();
    p.SetSpeech(std::move(speech));
    // Quick play silences the batter announcement, so it must be off for these tests.
    g.QuickPlayMode = 0;
    SettingsRecord& r = p.settings->record;
    r.Set(setting::NarratorOn, std::int16_t{1});
    r.Set(setting::NarratorVolume, std::uint8_t{50});
    r.Set(setting::NarratorSpeed, std::int16_t{10});
    r.Set(setting::BatterAnnouncementMode, std::int16_t{2});
    // The index is the position number, with place 0 left empty; 11 is the pinch hitter, used in
    // the batter test.
    p.settings->tables.PositionNames = {"",           "Pitcher",       "Catcher",         "First Baseman",
                                        "Second Baseman", "Third Baseman", "Shortstop",      "Left Fielder",
                                        "Center Fielder", "Right Fielder", "Designated Hitter", "Pinch Hitter", "PR"};
    p.directory->TeamTable[1].TeamCity = "Riverton";
    p.directory->TeamTable[2].TeamCity = "Lakeside";
  }
  const std::string& Said() const { return voice->said.back().text; }

  GameFixture f;
  // These two refer to members of f, so f has to be declared before them.
  Program& p = f.p;
  GameState& g = f.g;
  RecordingSpeechPort* voice = nullptr;
};

TEST_F(AnnouncerTest, TheTextIsCutAtPunctuationAndTranslatedUnlessItBeginsInLowerCase) {
  p.settings->TranslationNames = {"smith", "Mazeroski", "to"};
  p.settings->TranslationSpokenForms = {"smyth", "maz", "two"};
  // Each word adds a blank and its spoken form. "(L)" leaves an empty word, which explains the
  // double blank, and the emptied "first" leaves the blank at the end. "Smith" finds "smith"
  // whatever its capitals, and "to first" stays "toofirst" although "to" has a translation.
  EXPECT_EQ(PrepareSpeechText(p, "  Smith homers (L) to first!  "), " smyth homers  toofirst ");
  // Every blank makes a word: two in a row leave an empty one between.
  EXPECT_EQ(PrepareSpeechText(p, "Mazeroski  K"), " maz  strikeout");
  // The blanks come from two sources: one before each word and those inside the table's own forms,
  // as in "3   oh 5 ".
  EXPECT_EQ(PrepareSpeechText(p, "hits .305 with 2 out"), " hits 3   oh 5  with  two  out");
}

// Eleven slider steps give just two rates: speeds 0 to 4 give 1, and 5, the halfway case, goes
// down to the even 0 with the rest.
TEST_F(AnnouncerTest, TheSpeedSliderGivesTheRateRoundingHalvesToEven) {
  const int rates[] = {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
  for (int speed = 0; speed <= 10; ++speed) EXPECT_EQ(SpeechRateFor(speed), rates[speed]) << speed;
}

TEST_F(AnnouncerTest, SpeakTextUsesTheChosenVoiceVolumeRateAndFlagsAndAVoiceBeyondTheListIsTheFirst) {
  p.settings->record.Set(setting::NarratorVoice, std::int16_t{1});
  p.settings->record.Set(setting::NarratorSpeed, std::int16_t{3});
  EXPECT_EQ(SpeakText(p, "Jones singles", kSpeakPurgeAndWait), " Jones singles");
  ASSERT_EQ(voice->said.size(), 1u);
  // The settings are read at the time of speaking: voice 1, volume 50 and rate 1, which is what
  // speed 3 gives.
  EXPECT_EQ(voice->said[0], (RecordingSpeechPort::Said{" Jones singles", kSpeakPurgeAndWait, 1, 50, 1}));
  EXPECT_EQ(g.sound.SpeechFlags, kSpeakPurgeAndWait);
  // With two voices installed, 7 lies outside the list and falls back to voice 0.
  p.settings->record.Set(setting::NarratorVoice, std::int16_t{7});
  SpeakText(p, "again", kSpeakQueued);
  EXPECT_EQ(voice->said.back().voice, 0);
  EXPECT_EQ(SpeakText(p, "", kSpeakQueued), "");
  EXPECT_EQ(voice->said.size(), 2u) << "an empty text is not spoken";
  // No voice installed: nothing is said and the list is empty.
  Program other;
  other.SetSpeech(std::make_unique<RecordingSpeechPort>(std::vector<std::string>{}));
  EXPECT_TRUE(SpeechVoiceNames(other).empty());
}

// Walks one batter after another through the conditions that allow or stop an announcement. State
// carries over from step to step, so a step moved or dropped changes what the later ones prove.
TEST_F(AnnouncerTest, TheBatterIsAnnouncedByTheModeWithHisNumberOnlyOnHisFirstTrip) {
  f.Bat(1, 1);
  g.CurrentBattingPlace[1] = 1;
  g.Outs = 0;
  f.Player(1, 1).UniformNumber = 7;
  f.Player(1, 1).FirstName = "Al";
  // The game's first batter, a pitcher at place 1 of the fixture.
  EXPECT_EQ(AnnouncePinchHitter(p), "leading off for Riverton , Pitcher , number  7  , Al , Abbott");
  EXPECT_EQ(voice->said.back().flags, kSpeakQueued);
  // Announced for this turn: not again.
  EXPECT_EQ(AnnouncePinchHitter(p), "");
  // The next batter, on his second trip, mode 2 ("Always"): no number.
  g.CurrentBattingPlace[1] = 2;
  g.BatterIndex = 2;  // as the play box's refresh sets him
  g.Outs = 1;
  // An at bat in today's line gives him an earlier trip. That is why number 22 is missing from the
  // text even though it is set.
  BlockLine(f.Player(1, 2).SplitBattingLines, 1, 3).AtBats = 1;
  f.Player(1, 2).UniformNumber = 22;
  EXPECT_EQ(AnnouncePinchHitter(p), "Catcher , Pat , Barlow");
  // Mode 1 ("First AB") leaves a batter with a trip alone.
  g.sound.BatterAnnounced.Clear();
  p.settings->record.Set(setting::BatterAnnouncementMode, std::int16_t{1});
  EXPECT_EQ(AnnouncePinchHitter(p), "");
  // A pitch or a pickoff throw of the plate appearance comes too late for it.
  p.settings->record.Set(setting::BatterAnnouncementMode, std::int16_t{2});
  g.sound.BatterAnnounced.Clear();
  // The ball count and the pickoff throw are each set alone and put back, so each is shown to stop
  // the announcement by itself.
  g.Balls = 1;
  EXPECT_EQ(AnnouncePinchHitter(p), "");
  g.Balls = 0;
  g.PickoffThrowsThisBatter = 1;
  EXPECT_EQ(AnnouncePinchHitter(p), "");
  g.PickoffThrowsThisBatter = 0;
  // A pinch hitter is told as such, once in the plate appearance.
  g.BattingOrderPosition[1][2] = 11;
  EXPECT_EQ(AnnouncePinchHitter(p), "pinch hitting for Riverton ,  , Pat , Barlow");
  EXPECT_EQ(g.sound.BatterAnnouncementMade, 1);
  EXPECT_EQ(AnnouncePinchHitter(p), "");
  g.QuickPlayMode = 1;
  // The whole sound state is reset so that quick play, and no leftover mark, is what keeps the
  // announcer quiet.
  g.sound = GameSoundState{};
  EXPECT_EQ(AnnouncePinchHitter(p), "");
}

TEST_F(AnnouncerTest, APitcherIsAnnouncedOnceAGameAfterTheAnthemHasEnded) {
  f.Bat(1, 1);  // the home side is in the field
  f.Player(2, 1).UniformNumber = 31;
  RecordingMediaPort media;
  // The substitute clock moves on by a fixed step at each yield, so the test can count the waiting
  // without spending the time.
  auto yield = std::make_unique<NoWaitYield>();
  NoWaitYield* clock = yield.get();
  p.SetYield(std::move(yield));
  // The anthem plays on output 7 and never ends: the wait ends a second after its length.
  g.sound.AnthemStarted = 1;
  g.sound.CrowdOutputNumber = media::kLongSound;
  // The status stays "Playing", so the time limit is the only way out: 2 seconds of anthem plus 1
  // make the 3000 ms counted below.
  media.SetStatus(media::kLongSound, "Playing");
  media.duration[media::kLongSound] = 2.0;
  EXPECT_EQ(AnnounceNewPitcher(p, media), "pitching for Lakeside , number  31  , Pat , Mercer");
  // The wait, then a yield before the announcement and one before the speech.
  EXPECT_EQ(clock->Yields(), 3000 / NoWaitYield::kStepMs + 2);
  EXPECT_EQ(g.sound.AnthemStarted, 0);
  EXPECT_EQ(AnnounceNewPitcher(p, media), "") << "announced once";
  // A reliever already facing the batter (pitches thrown) is "now pitching".
  g.PlayerAtPosition[2][1] = 10;
  // Two pitches already thrown change the opening words to "now pitching"; he still gets his one
  // announcement.
  g.GamePitchCount[2][10] = 2;
  EXPECT_EQ(AnnounceNewPitcher(p, media), "now pitching for Lakeside , Pat, Vance");
  // One who has faced a batter already is taken as announced.
  g.PlayerAtPosition[2][1] = 11;
  // A walk on his line today is enough to count as having faced a batter, although this pitcher
  // was not announced before.
  BlockLine(f.Player(2, 11).SplitPitchingLines, 2, 3).BasesOnBalls = 1;
  EXPECT_EQ(AnnounceNewPitcher(p, media), "");
}

TEST_F(AnnouncerTest, ThePendingAnnouncementIsSpokenOnceAndWaitedOn) {
  // The two-character text is turned down without using up the announcement, as the next call
  // still speaks.
  EXPECT_EQ(SpeakPendingAnnouncement(p, "Ox"), "");
  EXPECT_EQ(SpeakPendingAnnouncement(p, "Vance is the new runner at 1st"), "Vance is the new runner at 1st");
  EXPECT_EQ(voice->said.back().flags, kSpeakAndWait);
  // The words differ from the last call and are refused all the same, so the guard remembers that
  // something was spoken and not what it was.
  EXPECT_EQ(SpeakPendingAnnouncement(p, "Vance is the new runner at 2nd"), "");
}

// Composes the closing text for three games in turn: a league game, an exhibition and a playoff
// game. Later parts reuse the scores, streak and records set at the start, so what is missing from
// their texts is missing because of the kind of game.
TEST_F(AnnouncerTest, TheFinalScoreTellsStreaksRecordsAndHomeRunsByTheKindOfGame) {
  p.catalog->BallparkTable.resize(3);
  p.catalog->BallparkTable[2].ParkName = "Lakeside Field";
  SetGameParkNumber(p, 2);
  g.Inning = 10;
  g.RunsBySide[1] = 3;
  g.RunsBySide[2] = 5;
  // Both pitchers are numbered within their own team: with the score at 5 to 3, winner 1 is the
  // home side's Mercer and loser 1 the visitors' Abbott.
  g.WinningPitcher = 1;
  g.LosingPitcher = 1;
  g.GameDurationHours = 3;
  g.pitchModel.GameDurationMinutes = 1;
  p.directory->TeamTable[2].WinStreak = 6;
  f.Player(2, 1).PitchingTotals[1].Wins = 10;
  f.Player(1, 1).PitchingTotals[1].Losses = 4;
  // Today's home runs and the season's are on separate lines. Two today read "hit 2, he now has
  // 20" and one reads "home run number 8", so the season figure already includes today's. It is
  // found in block 2 for one batter and block 1 for the other.
  BlockLine(f.Player(2, 4).SplitBattingLines, 1, 3).HomeRuns = 2;
  BlockLine(f.Player(2, 4).SplitBattingLines, 2, 2).HomeRuns = 20;
  BlockLine(f.Player(1, 5).SplitBattingLines, 1, 3).HomeRuns = 1;
  BlockLine(f.Player(1, 5).SplitBattingLines, 1, 2).HomeRuns = 8;
  // Names appear in the text at fixed widths, 15 for cities and people and 30 for parks, so the
  // expected text must carry the same blanks.
  auto pad = [](std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
  };
  const std::string home = pad("Lakeside", 15), visitors = pad("Riverton", 15);
  const std::string winner = pad("Pat", 15) + " " + pad("Mercer", 15), loser = pad("Pat", 15) + " " + pad("Abbott", 15);
  RandomSource rng;
  // The streak phrase (1: "has won ... straight"), the win (1), the record's "on the
  // season" (1), the loss (5: "gets the loss"), no "on the season" (2).
  for (double u : {0.0, 0.0, 0.0, 0.45, 0.9}) rng.Queue(u);
  p.session.GameKind = "L";
  const std::string text = AnnounceFinalScore(p, rng);
  EXPECT_EQ(text, "the final score from " + pad("Lakeside Field", 30) + " , " + " in  10 innings , " + home + "  5 , " +
                      visitors + "  3 , " + home + " has won  6 straight , " + winner +
                      " picks up the win ,  he is now  10 and  o  on the season  , " + loser +
                      " gets the loss ,  he is now  o   and  4 , " + pad("Pat", 15) + " " + pad("Ellison", 15) +
                      " hit home run number 8 on the season  , " + pad("Pat", 15) + " " + pad("Pruitt", 15) +
                      " hit  2  , he now has 20 on the season  ,  time of the game ,   3 hours ,  one minute , ");
  EXPECT_EQ(g.sound.FinalScoreText, text);
  EXPECT_EQ(rng.QueuedCount(), 0u);
  EXPECT_TRUE(voice->said.empty()) << "composed, not spoken";
  // An exhibition has no streaks and no records.
  p.session.GameKind = "E";
  // Two draws are enough here, for the win and the loss, since the streak and record phrases are
  // left out and draw nothing.
  for (double u : {0.0, 0.45}) rng.Queue(u);
  const std::string exhibition = AnnounceFinalScore(p, rng);
  EXPECT_EQ(exhibition.find("straight"), std::string::npos);
  EXPECT_EQ(exhibition.find("he is now"), std::string::npos);
  EXPECT_EQ(rng.QueuedCount(), 0u);
  // A playoff game counts playoff home runs: today's are those since the game began.
  p.session.GameKind = "L";
  g.PlayoffGameFlag = "Y";
  g.sound.DoubleheaderGameTwo = 1;
  f.Playoff(2, 4).PlayoffBattingLines[0].HomeRuns = 3;
  // Today's regular lines are emptied so that the playoff figures are the only source of home runs
  // left.
  for (int i = 1; i <= 12; ++i) {
    BlockLine(f.Player(1, i).SplitBattingLines, 1, 3).HomeRuns = 0;
    BlockLine(f.Player(2, i).SplitBattingLines, 1, 3).HomeRuns = 0;
  }
  // Three playoff home runs now against two at the start of the game make one today, hence "home
  // run number 3".
  g.PlayerPlayoffStartTable[2][4].PlayoffBattingLines[0].HomeRuns = 2;
  for (double u : {0.0, 0.0, 0.45}) rng.Queue(u);
  const std::string playoff = AnnounceFinalScore(p, rng);
  EXPECT_EQ(playoff.rfind("the final score in game two from ", 0), 0u);
  EXPECT_EQ(playoff.find("he is now"), std::string::npos);
  EXPECT_NE(playoff.find(pad("Pruitt", 15) + " hit home run number 3 on the season"), std::string::npos);
}

}  // namespace
}  // namespace bb::test
