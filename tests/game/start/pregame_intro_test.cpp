/*
 * Checks the spoken introduction shown before the first pitch: its wording, the anthem cue, the
 * starting pitcher's picture and the frame that holds them. The fixture starts a headless game
 * with mild weather, a named park and even team records, and each test changes just the state its
 * sentence depends on. Text tests build the introduction alone, while the frame tests pass a
 * screen model and read its items back. Random wording comes from a generator owned by the
 * fixture, which a test can queue to force a phrase.
 */
#include "game/start/pregame_intro.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/random_source.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/park/ballpark_record.h"
#include "records/team_record.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// The wording around a sentence varies with the random draws, so most tests look for a part of the
// text instead of comparing all of it.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class PregameIntroTest : public ::testing::Test {
 protected:
  PregameIntroTest() : p(t.p()), g(*p.game) {
    test::LoadFixtureTeams(p);
    // The date is June 15, the same month and day that Doubleheader() puts into its schedule
    // entries.
    StartHeadlessGame(p, HeadlessGameSetup{6, 15, "E", "D", 0});
    p.catalog->BallparkTable.assign(2, BallparkRecord{});
    p.catalog->BallparkTable[1].ParkName = "Harbor Field";
    p.catalog->ParkNumber = 1;
    g.Weather.Temperature = 72;
    g.Weather.WindSpeed = 0;
    g.Weather.Precipitation = "None";
    g.Weather.DomeFlag = "N";
    // Sixty games played keep the teams well away from a season's start; the opening day test sets
    // these records back to zero.
    for (int team = 1; team <= 2; ++team) {
      p.directory->TeamTable[team].ReplayWins = 30;
      p.directory->TeamTable[team].ReplayLosses = 30;
    }
    SettingsRecord& prefs = p.settings->record;
    prefs.Set(setting::NationalAnthemOn, std::uint8_t{1});
    prefs.Set(setting::SoundEffectsOn, std::uint8_t{1});
  }
  std::string City(int team) { return Trim(p.directory->TeamTable[team].TeamCity); }
  // Passes the fixture's own generator and anthem counter, and both carry over from one call to
  // the next. A second call in the same test therefore sees the anthem as already played unless
  // the counter is reset.
  PregameIntro Build() { return BuildPregameIntroText(p, rng, anthem); }
  // A schedule of two games on June 15 between the fixture teams; the game is `number`.
  void Doubleheader(int number) {
    // Entry 0 is left blank so that entry k is game k of the day, and CurrentScheduleGame can be
    // set to the same number.
    p.calendar->ScheduleTable.assign(3, ScheduleGameRecord{});
    for (int k = 1; k <= 2; ++k) {
      ScheduleGameRecord& e = p.calendar->ScheduleTable[k];
      e.GameTeamNumbers = {0, 1, 2};
      e.ScheduledMonth = 6;
      e.ScheduledDay = 15;
      e.GameNumberOfDay = static_cast<std::uint8_t>(k);
    }
    g.ScheduledGameFlag = "Y";
    g.CurrentScheduleGame = number;
  }
  // The order of these three members matters: p refers into t, and g refers into p.
  test::TestProgram t;
  Program& p;
  GameState& g;
  RandomSource rng{99};
  int anthem = 0;
};

TEST_F(PregameIntroTest, GameTwoOfADoubleheaderHasNoAnthem) {
  Doubleheader(2);
  rng.Queue(0.5);  // the occasion: "for today's game between"
  PregameIntro intro = Build();
  EXPECT_EQ(intro.anthemCue, 0);
  EXPECT_TRUE(Has(intro.text, "for today's game between " + City(1) + " and " + City(2) + " in game two of a doubleheader. "))
      << intro.text;
  Doubleheader(1);
  // Reset so that game one starts with no anthem played. The build then raises it to 1, which is
  // why the repeated build at the end returns no cue.
  anthem = 0;
  rng.Queue(0.5);
  intro = Build();
  EXPECT_EQ(intro.anthemCue, 120);
  EXPECT_EQ(anthem, 1);
  EXPECT_TRUE(Has(intro.text, " in game one of a doubleheader. ")) << intro.text;
  // Once per game.
  EXPECT_EQ(Build().anthemCue, 0);
}

TEST_F(PregameIntroTest, WeatherSentenceUnlessClimateControlled) {
  g.Weather.WindSpeed = 8;
  g.Weather.WindDirection = "Out to CF";
  g.Weather.Precipitation = "Heavy Snow";
  PregameIntro open = Build();
  // The precipitation is put in lower case inside the sentence, while the wind direction keeps its
  // capitals and follows as a sentence of its own.
  EXPECT_TRUE(Has(open.text, "It's 72 degrees, wind speed 8 miles per hour. Out to CF and we have heavy snow. ")) << open.text;
  g.Weather.DomeFlag = "Y";
  g.Weather.WindSpeed = 0;
  g.Weather.Precipitation = "Dome";
  PregameIntro dome = Build();
  // The temperature is still 72, so the missing sentence comes from the dome settings and not from
  // a lack of data.
  EXPECT_FALSE(Has(dome.text, "degrees")) << dome.text;
  EXPECT_FALSE(Has(dome.text, "It's 72")) << dome.text;
}

TEST_F(PregameIntroTest, OpeningDayWelcomesAndStartersGetOneSentence) {
  p.session.GameKind = "L";
  // Opening day here is a game of kind "L" in which neither team has a win or a loss.
  for (int team = 1; team <= 2; ++team) p.directory->TeamTable[team].ReplayWins = p.directory->TeamTable[team].ReplayLosses = 0;
  PregameIntro intro = Build();
  // rfind with position 0 can match only at the very start, so this requires the text to begin
  // with the welcome.
  EXPECT_EQ(intro.text.rfind("Welcome to Opening Day at Harbor Field ", 0), 0u) << intro.text;
  EXPECT_FALSE(Has(intro.text, "He's made")) << intro.text;
  EXPECT_FALSE(Has(intro.text, "first start")) << intro.text;
}

TEST_F(PregameIntroTest, AStarterWithARecordGetsHisLine) {
  PlayerRecord& starter = p.working->PlayerTable[1][g.PlayerAtPosition[1][1]];
  PitchingTotalsLine& t = starter.PitchingTotals[1];
  t.GamesStarted = 20;
  t.Wins = 12;
  t.Losses = 5;
  // The ERA is earned runs times 27 outs divided by outs pitched: 46 * 27 / 360 = 3.45.
  t.EarnedRuns = 46;
  t.OutsPitched = 360;
  PregameIntro intro = Build();
  EXPECT_TRUE(Has(intro.text, "He's made 20 starts on the year and is 12 and 5 with an ERA of 3.45. ")) << intro.text;
}

TEST_F(PregameIntroTest, RoundOneGameOneOfAPlayoffSeries) {
  g.PlayoffGameFlag = "Y";
  g.GamePlayoffSeries = 1;
  g.GamePlayoffRound = 1;
  // No wins are entered, so this is game one, and the text must not speak of a series score or a
  // leader.
  p.calendar->PlayoffNumber = 1;
  PregameIntro intro = Build();
  EXPECT_TRUE(Has(intro.text, "Harbor Field for game one of this first round playoff series between " + City(1) + " and " +
                                  City(2) + ". "))
      << intro.text;
  EXPECT_FALSE(Has(intro.text, "series is")) << intro.text;
  EXPECT_FALSE(Has(intro.text, " leads")) << intro.text;
}

TEST_F(PregameIntroTest, ASeriesTiedTwoToTwo) {
  g.PlayoffGameFlag = "Y";
  g.GamePlayoffSeries = 1;
  g.GamePlayoffRound = 2;
  p.calendar->PlayoffNumber = 1;
  // The game number is the wins of both sides plus one: 2 + 2 + 1 = 5. It appears as a figure
  // here, whereas the first game is spelled out.
  p.calendar->PlayoffTable[1].SeriesHomeWins[1] = 2;
  p.calendar->PlayoffTable[1].SeriesOtherWins[1] = 2;
  PregameIntro intro = Build();
  EXPECT_TRUE(Has(intro.text, "for game 5 of this playoff series")) << intro.text;
  // The verb is drawn at random, so either wording is accepted.
  EXPECT_TRUE(Has(intro.text, "tied at 2 ") || Has(intro.text, "knotted at 2 ")) << intro.text;
}

TEST_F(PregameIntroTest, OnlyBeforeTheFirstPlayAndNeverFromTheGamesGenerator) {
  // The game's own generator must not move, or showing the introduction would change the random
  // results of the plays that follow.
  const std::uint64_t draws = p.rng.DrawCount();
  PregameIntro before = Build();
  EXPECT_FALSE(before.begun);
  EXPECT_GT(rng.DrawCount(), 0u);
  EXPECT_EQ(p.rng.DrawCount(), draws);
  // One out is enough to count as begun. The frame is made visible first, so finding it hidden
  // shows that the call itself closes it.
  g.Outs = 1;
  GameScreenModel m;
  m.Item("PregameFrame", 0, ItemKind::Shape).visible = true;
  PregameIntro after = BuildPregameIntro(p, m, nullptr);
  EXPECT_TRUE(after.begun);
  EXPECT_TRUE(after.text.empty());
  EXPECT_FALSE(m.Item("PregameFrame", 0, ItemKind::Shape).visible);
}

TEST_F(PregameIntroTest, PhotoNames) {
  struct Case {
    const char* name;
    bool usable;
  };
  // An underscore right before the extension and a leading blank are both refused. The case of the
  // extension does not matter, and .png and .gif are not accepted.
  for (const Case& c : {Case{"smith_.jpg", false}, Case{"smith.jpg", true}, Case{"JONES.JPEG", true}, Case{"a.gif", false},
                        Case{"smith.png", false}, Case{" smith.jpg", false}, Case{"smith.WMF", true}}) {
    EXPECT_EQ(PregamePhotoNameUsable(c.name), c.usable) << c.name;
  }
}

TEST_F(PregameIntroTest, ThePitcherPhotoOrTheGenericFigure) {
  const std::filesystem::path folder = t.root() / "photos";
  std::filesystem::create_directories(folder);
  p.settings->PlayerPhotoFolder = folder;
  // Both files exist, so the generic figure for "smith_.jpg" comes from its name and not from a
  // missing file. The contents are no real picture; the sizes come from the function passed in.
  for (const char* name : {"smith_.jpg", "smith.jpg"}) std::ofstream(folder / name) << std::string(64, 'x');
  GameScreenModel m;
  PlayerRecord& starter = p.working->PlayerTable[1][g.PlayerAtPosition[1][1]];
  starter.Throws = 'L';
  // The height follows from this width and the picture's ratio of height to width: 200 by 300
  // gives 1000 * 1.5 = 1500, and 400 by 200 gives 1000 * 0.5 = 500.
  m.Item("PreGamePitcherImage", 1, ItemKind::Picture).rect.width = 1000;

  starter.PhotoFile = "smith_.jpg";
  ShowPregamePitcher(p, m, 1, nullptr);
  // This reference is read again after the later calls, so they must update the same item in
  // place.
  const DisplayItem& image = *m.Find("PreGamePitcherImage", 1);
  EXPECT_EQ(image.picture.kind, PictureSource::Kind::Generic);
  // The starter was made left-handed above, and the generic figure is mirrored for him.
  EXPECT_TRUE(image.picture.mirrored);
  EXPECT_EQ(image.rect.height, 1500);
  EXPECT_TRUE(m.Find("PreGamePitcherLabel", 1)->visible);

  starter.PhotoFile = "smith.jpg";
  ShowPregamePitcher(p, m, 1, [](const std::filesystem::path&) { return PictureSize{200, 300}; });
  EXPECT_EQ(image.picture.kind, PictureSource::Kind::File);
  EXPECT_EQ(image.rect.height, 1500);
  ShowPregamePitcher(p, m, 1, [](const std::filesystem::path&) { return PictureSize{400, 200}; });
  EXPECT_EQ(image.rect.height, 500);
  // A picture whose width cannot be read takes the ratio 1.5.
  ShowPregamePitcher(p, m, 1, [](const std::filesystem::path&) { return PictureSize{0, 0}; });
  EXPECT_EQ(image.rect.height, 1500);
}

TEST_F(PregameIntroTest, TheFrameShowsTheIntroduction) {
  GameScreenModel m;
  PregameIntro intro = BuildPregameIntro(p, m, nullptr);
  EXPECT_TRUE(m.Find("PregameFrame")->visible);
  EXPECT_EQ(m.Find("PregameText")->caption, intro.text);
  EXPECT_EQ(m.Find("PregameCommand")->caption, "Play Ball!");
  EXPECT_TRUE(m.Find("PlayBallWeatherImage")->visible);
  // Hiding leaves the caption in the model, which is what lets the frame come back with the same
  // text and without a new build.
  HidePregameFrame(m);
  EXPECT_FALSE(m.Find("PregameFrame")->visible);
  // Display > "Opening Play Ball Message" shows it again.
  EXPECT_TRUE(ShowPregameFrameAgain(m));
  EXPECT_TRUE(m.Find("PregameFrame")->visible);
  EXPECT_EQ(m.Find("PregameText")->caption, intro.text);
}

TEST_F(PregameIntroTest, AScreenThatNeverHadTheFrameDoesNotShowAnEmptyOne) {
  GameScreenModel m;
  EXPECT_FALSE(ShowPregameFrameAgain(m));
  // The item may be absent or present but hidden; both count as not shown, and the null check has
  // to come first.
  EXPECT_TRUE(m.Find("PregameFrame") == nullptr || !m.Find("PregameFrame")->visible);
}

}  // namespace
}  // namespace bb
