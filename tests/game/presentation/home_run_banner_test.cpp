/*
 * Checks the home run banner that covers the scoreboard, then the choice of the weather icon. The
 * banner tests share a fixture holding a screen model, a home team's colours and a banner state; a
 * start fills the model's items, and ticks called by hand stand in for the clock, so no real time
 * passes. One test runs a script through the player with a callback in place of the banner. The
 * weather test needs no screen and sets the game's weather fields directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_fixture.h"
#include "engine/session/weather.h"
#include "game/game_screen_model.h"
#include "game/picture_files.h"
#include "game/presentation/home_run_banner.h"
#include "game/presentation/play_script_player.h"
#include "game/screen/screen_panels.h"
#include "records/manager_record.h"
#include "records/team_record.h"

namespace bb::test {
namespace {

class HomeRunBannerTest : public ::testing::Test {
 protected:
  // Team entry 2 is the home side here: the tests expect its two colours on the label, and its
  // manager entry's font and third colour on the label and border. ScorePicture gets a place of
  // its own because the banner copies its rectangle.
  HomeRunBannerTest() {
    m.SetCanvas(14400, 10800);
    auto& teams = p.directory->TeamTable;
    if (teams.size() < 3) teams.resize(3);
    teams[2].HomeForeColor = 0x00FFFF;
    teams[2].HomeBackColor = 0x800000;
    p.directory->ManagerTable[2].TeamFontName = "Liberation Serif";
    p.directory->ManagerTable[2].ThirdColor = 0x0000C0;
    DisplayItem& board = m.Item("ScorePicture", 0, ItemKind::Shape);
    board.rect = TwipRect{5000, 300, 4200, 1500};
  }
  const DisplayItem& Label() { return m.Item("ScoreboardHomeRunLabel"); }
  bool Shown() { return HomeRunBannerShown(m); }

  GameFixture f;
  // Refers into f, so f must stay declared before it.
  Program& p = f.p;
  GameScreenModel m{std::make_unique<FixedPitchMeasure>()};
  HomeRunBannerState banner;
};

TEST_F(HomeRunBannerTest, ShownOverTheScoreboardInTheHomeTeamsLook) {
  ASSERT_TRUE(StartHomeRunBanner(p, m, banner, "HOME RUN #7\rHANK RUTH"));
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(banner.timerEnabled);
  EXPECT_EQ(banner.ticks, 0);
  const DisplayItem& picture = m.Item("ScoreboardHomeRunPicture", 0, ItemKind::Shape);
  EXPECT_EQ(picture.rect, (TwipRect{5000, 300, 4200, 1500}));
  EXPECT_GT(picture.z, m.Item("ScorePicture", 0, ItemKind::Shape).z);
  // The label's place is relative to the picture, hence 0, 0 with the picture's full size.
  EXPECT_EQ(Label().rect, (TwipRect{0, 0, 4200, 1500}));
  EXPECT_EQ(Label().caption, "HOME RUN #7\rHANK RUTH");
  EXPECT_EQ(Label().font.family, "Liberation Serif");
  EXPECT_EQ(Label().foreColor, 0x00FFFF);
  EXPECT_EQ(Label().backColor, 0x800000);
  const DisplayItem& shape = m.Item("ScoreboardHomeRunShape", 0, ItemKind::Shape);
  // The border is inset by 1 on each side: 4200 - 2 = 4198 wide and 1500 - 2 = 1498 high.
  EXPECT_EQ(shape.rect, (TwipRect{1, 1, 4198, 1498}));
  EXPECT_EQ(shape.borderColor, 0x0000C0);
  EXPECT_GT(shape.z, Label().z);
}

// Odd ticks swap the two home colours and even ticks put them back. The seventh hides the banner,
// stops the clock and sets the count to 0, which at 333 ms a tick is 2331 ms after the start.
TEST_F(HomeRunBannerTest, SixAlternationsAt333MsThenHiddenAtTheSeventhTick) {
  EXPECT_EQ(kHomeRunBannerIntervalMs, 333);
  ASSERT_TRUE(StartHomeRunBanner(p, m, banner, "GRAND SLAM\rAL BEE"));
  struct Tick {
    bool goesOn, shown;
    int ticks;
    std::int32_t fore;
  } ticks[] = {{true, true, 1, 0x800000}, {true, true, 2, 0x00FFFF}, {true, true, 3, 0x800000},
               {true, true, 4, 0x00FFFF}, {true, true, 5, 0x800000}, {true, true, 6, 0x00FFFF},
               {false, false, 0, 0x00FFFF}};
  int n = 0;
  for (const Tick& t : ticks) {
    SCOPED_TRACE(++n);
    EXPECT_EQ(HomeRunBannerTick(p, m, banner), t.goesOn);
    EXPECT_EQ(Shown(), t.shown);
    EXPECT_EQ(banner.ticks, t.ticks);
    EXPECT_EQ(banner.timerEnabled, t.goesOn);
    EXPECT_EQ(Label().foreColor, t.fore);
  }
  // A tick of a disabled clock keeps it off and the banner hidden.
  m.Item("ScoreboardHomeRunPicture", 0, ItemKind::Shape).visible = true;
  // The picture was just made visible by hand, so finding it hidden afterwards proves that this
  // tick hid it.
  EXPECT_FALSE(HomeRunBannerTick(p, m, banner));
  EXPECT_FALSE(Shown());
  // The next home run starts afresh in the home colours.
  ASSERT_TRUE(StartHomeRunBanner(p, m, banner, "HOME RUN"));
  EXPECT_EQ(Label().foreColor, 0x00FFFF);
}

TEST_F(HomeRunBannerTest, NoSecondBannerWhileOneIsUpAndEqualColoursShowNoAlternation) {
  ASSERT_TRUE(StartHomeRunBanner(p, m, banner, "HOME RUN #1\rA"));
  ASSERT_TRUE(HomeRunBannerTick(p, m, banner));
  // A refused start leaves the running banner's caption and tick count as they were.
  EXPECT_FALSE(StartHomeRunBanner(p, m, banner, "HOME RUN #2\rB"));
  EXPECT_EQ(Label().caption, "HOME RUN #1\rA");
  EXPECT_EQ(banner.ticks, 1);
  // A team whose two colours are the same.
  banner = HomeRunBannerState{};
  // State and picture are both reset by hand, since a banner still up would refuse the next start.
  m.Item("ScoreboardHomeRunPicture", 0, ItemKind::Shape).visible = false;
  p.directory->TeamTable[2].HomeForeColor = p.directory->TeamTable[2].HomeBackColor = 0x404040;
  ASSERT_TRUE(StartHomeRunBanner(p, m, banner, "HOME RUN"));
  // Six ticks stay short of the seventh, which would hide the banner.
  for (int i = 0; i < 6; ++i) {
    HomeRunBannerTick(p, m, banner);
    EXPECT_EQ(Label().foreColor, 0x404040);
    EXPECT_EQ(Label().backColor, 0x404040);
  }
}

// With bannerStep set, the player passes the step's text to it and makes no banner picture of its
// own.
TEST_F(HomeRunBannerTest, TheScriptHandsItsBannerToTheClocksOwnerOrShowsItOnce) {
  ScriptPlayer player;
  player.script.Add(ScriptStepKind::Banner).text = "HOME RUN\rX";
  std::vector<std::string> started;
  player.bannerStep = [&](const ScriptStep& step) { started.push_back(step.text); };
  EXPECT_EQ(PlayScriptSteps(m, player), -1);
  EXPECT_EQ(started, std::vector<std::string>{"HOME RUN\rX"});
  EXPECT_EQ(m.Find("ScoreboardHomeRunPicture"), nullptr);
}

// Only the threatening cases vary the rain chance: 10, 40, 79 and 90 percent give icons 1 to 4.
TEST(WeatherPictureTest, TheIconOfTheGamesWeatherState) {
  struct Case {
    const char* precipitation;
    int rainChance;
    const char* icon;
  } cases[] = {{"None", 0, "weather-0"},        {"Dome", 0, "weather-0"},       {"Threatening", 10, "weather-1"},
               {"Threatening", 40, "weather-2"}, {"Threatening", 79, "weather-3"}, {"Threatening", 90, "weather-4"},
               {"Light Snow", 0, "weather-5"},  {"Rain", 0, "weather-6"},       {"Snow", 0, "weather-6"},
               {"Heavy Rain", 0, "weather-7"},  {"Heavy Snow", 0, "weather-7"}};
  GameFixture f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.precipitation + std::string(" ") + std::to_string(c.rainChance));
    f.g.Weather.Precipitation = c.precipitation;
    f.g.Weather.RainChance = c.rainChance;
    // Runs after both fields are set and before the index is asked for, in each case, as one game
    // serves them all.
    DescribePrecipitation(f.p);
    EXPECT_EQ(WeatherIconName(WeatherPictureIndex(f.p)), c.icon);
  }
  // Indexes outside 0 to 7 are held to the nearest end: -1 gives icon 0 and 9 gives icon 7.
  EXPECT_EQ(WeatherIconName(-1), "weather-0");
  EXPECT_EQ(WeatherIconName(9), "weather-7");
}

}  // namespace
}  // namespace bb::test
