/*
 * Runs the weather routines on a fixture game and checks what they leave in its Weather record.
 * SetGameWeather draws the weather from the park's climate, the schedule month and the program's
 * generator, and trims pitch limits in great heat or cold; ApplyWeatherText then shifts weather
 * that is already set. Exact results come from values queued in the generator, bounds from sweeps
 * over many seeds. Weather once drawn is kept, so the sweeps put an empty GameWeather back before
 * each draw.
 */
#include "engine/session/weather.h"

#include <gtest/gtest.h>

#include "engine/game_fixture.h"

namespace bb {
namespace {

using test::GameFixture;

ParkClimate OpenPark(int temperature = 60) {
  ParkClimate c;
  c.MonthlyTemperatures = {40, 50, temperature, 70, 80, 85, 80, 60};  // March..October
  c.WindRating = 4;
  c.PrecipitationRating = 1;
  c.Roof = 0;
  return c;
}

// u for RandomInt(n) to give k.
double U(int k, int n) { return (k - 0.5) / n; }

TEST(SetGameWeather, ASeededDrawFollowsTheRules) {
  GameFixture f;
  f.g.ScheduleMonth = 5;
  f.g.GameDayNight = "D";
  auto& q = f.p.rng;
  // U gives the middle of the wanted slice, so rounding cannot tip a draw into the next one: U(4,
  // 7) is 3.5 / 7 = 0.5. The queue must follow the order in which SetGameWeather draws, since each
  // value goes to whichever draw comes next.
  for (int k : {4, 2, 4, 2}) q.Queue(U(k, 7));  // 60 + 4 - 2 + 4 - 2 = 64
  q.Queue(U(2, 3));                             // wind level 1 + 2 - 2
  q.Queue(U(2, 3));
  q.Queue(U(2, 2));  // no floor needed
  q.Queue(U(2, 5));  // no gust
  q.Queue(U(2, 5));  // no calm
  q.Queue(U(3, 4));  // speed 5 + 3 - 1
  q.Queue(U(1, 4));
  q.Queue(U(51, 100));  // no precipitation (5 needed)
  q.Queue(U(3, 16));    // "Out to CF"
  SetGameWeather(f.p, OpenPark());
  EXPECT_EQ(q.QueuedCount(), 0u);
  const GameWeather& w = f.g.Weather;
  EXPECT_EQ(w.Temperature, 64);
  EXPECT_EQ(w.WindSpeed, 7);
  EXPECT_EQ(w.WindDirection, "Out to CF");
  EXPECT_EQ(w.Precipitation, "None");
  EXPECT_EQ(w.SkyText, "Clear");
  EXPECT_EQ(w.DomeFlag, "N");
  EXPECT_EQ(w.PrecipitationLevel, 0);

  // Drawn once: a second call keeps it.
  SetGameWeather(f.p, OpenPark());
  EXPECT_EQ(f.g.Weather.Temperature, 64);
}

TEST(SetGameWeather, TheSameSeedGivesTheSameWeather) {
  GameFixture a(31), b(31);
  for (GameFixture* f : {&a, &b}) {
    f->g.ScheduleMonth = 7;
    SetGameWeather(f->p, OpenPark());
  }
  EXPECT_EQ(a.g.Weather, b.g.Weather);
}

TEST(SetGameWeather, RoofsAndClimateControl) {
  struct Case {
    int roof;
    int aprilTemperature;  // equal March, April and August make a climate-controlled park
    bool controlled;
    int mayTemperature;
    const char* precipitation;
    const char* direction;
    int level;
  };
  // A null direction marks the roofs that can open: their wind is checked further down instead of
  // against a fixed text. Their precipitation reads Dome whether the roof is open or shut, while
  // DomeFlag stays N.
  const Case cases[] = {
      {1, 50, false, 72, "Dome", "Dome", 0},
      {0, 40, true, 72, "Dome", "Dome", 0},
      {2, 50, false, 110, "Dome", nullptr, 0},  // drawn above 95: the roof closes
      {2, 50, false, 75, "Dome", nullptr, 0},   // a fine day: open roof
  };
  GameFixture f;
  f.g.ScheduleMonth = 5;
  for (const auto& c : cases) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      f.p.rng.Seed(seed);
      // Weather already drawn is kept, so without this reset every seed after the first would only
      // see the first seed's weather again.
      f.g.Weather = GameWeather{};
      ParkClimate park = OpenPark(c.mayTemperature);
      park.Roof = c.roof;
      park.MonthlyTemperatures[1] = c.aprilTemperature;
      // In the controlled case the months become 40, 40, 72, 70, 80, 40, 80, 60; the equal March,
      // April and August switch the park to a fixed temperature, checked below as exactly 72.
      if (c.controlled) park.MonthlyTemperatures[5] = park.MonthlyTemperatures[0] = c.aprilTemperature;
      SetGameWeather(f.p, park);
      const GameWeather& w = f.g.Weather;
      EXPECT_EQ(w.Precipitation, c.precipitation);
      EXPECT_EQ(w.PrecipitationLevel, c.level);
      if (c.direction != nullptr) {
        EXPECT_EQ(w.WindDirection, c.direction);
        EXPECT_EQ(w.WindSpeed, 0);
        EXPECT_EQ(w.DomeFlag, "Y");
      }
      if (c.controlled) {
        EXPECT_EQ(w.Temperature, c.mayTemperature) << seed;
      }
      if (c.roof == 1) {
        // Two draws of 1 to 7 are added and two subtracted, so the furthest result is 7 - 1 + 7 -
        // 1 = 12 degrees from the month's figure.
        EXPECT_LE(std::abs(w.Temperature - c.mayTemperature), 12) << seed;
      }
      if (c.roof == 2) {
        EXPECT_EQ(w.DomeFlag, "N");
        EXPECT_NE(w.WindDirection, "Dome");
      }
      if (c.roof == 2 && c.mayTemperature == 110) {
        // Even the coldest draw, 110 - 12 = 98, is above 95, so the roof closes for every seed and
        // the indoor 62 replaces the drawn value.
        EXPECT_EQ(w.Temperature, 62) << seed;
        EXPECT_EQ(w.WindSpeed, 0);
      }
      if (c.roof == 2 && c.mayTemperature == 75) {
        EXPECT_GE(w.Temperature, 63) << seed;
        EXPECT_LE(w.Temperature, 87) << seed;
      }
    }
  }
}

TEST(SetGameWeather, WetParksSeeMorePrecipitation) {
  struct Case {
    int rating;
    double share;
  };
  // Both shares come to five per cent per rating point. Over 4000 games the standard error is
  // about 0.007 at 0.30, so the 0.025 margin is over three of them wide, and the fixed seed makes
  // the count repeat from run to run.
  for (const Case& c : {Case{6, 0.30}, Case{1, 0.05}}) {
    GameFixture f(99);
    int wet = 0;
    const int games = 4000;
    for (int i = 0; i < games; ++i) {
      f.g.Weather = GameWeather{};
      ParkClimate park = OpenPark(75);
      park.PrecipitationRating = c.rating;
      f.g.ScheduleMonth = 5;
      SetGameWeather(f.p, park);
      if (f.g.Weather.Precipitation != "None") ++wet;
    }
    EXPECT_NEAR(wet / static_cast<double>(games), c.share, 0.025) << c.rating;
  }
}

TEST(ApplyWeatherText, RainAndSnowFollowTheTemperature) {
  struct Case {
    int temperature;
    const char* start;
    std::vector<std::string> never;
  };
  // Rain at 28 degrees and snow at 50 contradict the temperature, so one call must move the text
  // on; going from plain to light or back does not count.
  const Case cases[] = {
      {28, "Rain", {"Rain", "Light Rain"}},
      {28, "Light Rain", {"Rain", "Light Rain"}},
      {50, "Snow", {"Snow", "Light Snow"}},
      {50, "Light Snow", {"Snow", "Light Snow"}},
  };
  GameFixture f;
  f.g.Inning = 3;
  for (const auto& c : cases) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
      f.p.rng.Seed(seed);
      f.g.Weather = GameWeather{};
      f.g.Weather.Temperature = c.temperature;
      f.g.Weather.Precipitation = c.start;
      ApplyWeatherText(f.p);
      for (const auto& n : c.never) EXPECT_NE(f.g.Weather.Precipitation, n) << c.start << " seed " << seed;
      EXPECT_EQ(f.g.Weather.SkyText, f.g.Weather.Precipitation == "None" ? "Clear" : "Cloudy");
    }
  }
}

TEST(ApplyWeatherText, TheWindTurnsToANeighbour) {
  GameFixture f;
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    f.p.rng.Seed(seed);
    f.g.Weather = GameWeather{};
    f.g.Weather.Temperature = 70;
    f.g.Weather.WindSpeed = 12;
    f.g.Weather.WindDirection = "In from RF";
    ApplyWeatherText(f.p);
    const std::string& d = f.g.Weather.WindDirection;
    EXPECT_TRUE(d == "In from RF" || d == "In from RCF" || d == "Right to Left") << d;
    EXPECT_GE(f.g.Weather.WindSpeed, 0);
  }
  EXPECT_EQ(WindShiftNeighbours("Out to LCF"), (std::array<std::string, 2>{"Out to LF", "Out to CF"}));
  EXPECT_EQ(WindShiftNeighbours("Dome"), (std::array<std::string, 2>{"Dome", "Dome"}));
}

TEST(DescribePrecipitation, PictureLevels) {
  struct Case {
    const char* precipitation;
    int chance;
    int level;
  };
  // For a threatening sky the chance picks the level, and the values sit on the edges: 24 to 25
  // steps from 1 to 2, 79 to 80 from 3 to 4.
  const Case cases[] = {{"None", 0, 0},         {"Threatening", 24, 1}, {"Threatening", 25, 2}, {"Threatening", 49, 2},
                        {"Threatening", 79, 3}, {"Threatening", 80, 4}, {"Light Rain", 0, 5},   {"Light Snow", 0, 5},
                        {"Rain", 0, 6},         {"Snow", 0, 6},         {"Heavy Rain", 0, 7},   {"Heavy Snow", 0, 7},
                        {"Dome", 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(PrecipitationLevelOf(c.precipitation, c.chance), c.level) << c.precipitation;
}

TEST(SetGameWeather, ADoubleheadersSecondGameStartsFromTheFirst) {
  GameFixture f(5);
  auto& sched = f.p.calendar->ScheduleTable;
  sched.assign(2, ScheduleGameRecord{});
  sched[1].GameNumberOfDay = 2;
  sched[1].DayNightFlag = 'D';
  f.p.calendar->ScheduledGameCount = 1;
  f.g.ScheduledGameFlag = "Y";
  f.g.CurrentScheduleGame = 1;
  f.g.ScheduleMonth = 6;
  f.g.DoubleheaderOpenerPlayed = 1;
  f.g.OpenerTemperature = 81;
  f.g.OpenerWindSpeed = 9;
  // The opener's texts are padded with blanks to 15 characters; the second game must hold them
  // trimmed.
  f.g.OpenerWindDirection = "Left to Right  ";
  f.g.OpenerPrecipitation = "Light Rain     ";
  SetGameWeather(f.p, OpenPark());
  const GameWeather& w = f.g.Weather;
  EXPECT_LE(w.Temperature, 81);
  EXPECT_GE(w.Temperature, 81 - 10);
  EXPECT_EQ(w.WindDirection, "Left to Right");
  EXPECT_EQ(w.Precipitation, "Light Rain");
  EXPECT_EQ(w.PrecipitationLevel, 5);
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

TEST(SetGameWeather, HeatAndColdShortenThePitchersLeash) {
  struct Case {
    int temperature;  // the park's May temperature, drawn within 12 either way
    bool extreme;
  };
  for (const Case& c : {Case{110, true}, Case{20, true}, Case{70, false}}) {
    test::GameFixture f(3);
    f.g.ScheduleMonth = 5;
    auto& limit = f.p.working->PitchCountLimit;
    auto& estimate = f.p.working->EstimatedPitchCount;
    limit[1][1] = 100;
    estimate[1][1] = 90;
    limit[2][5] = 70;  // not above 70: kept
    estimate[2][5] = 60;
    limit[2][7] = 0;
    estimate[2][7] = -4;  // never below 0
    ParkClimate park;
    // Drawn within 12 degrees, 110 gives 98 to 122, 20 gives 8 to 32 and 70 gives 58 to 82, so
    // each case falls on its side for any seed. April is one degree off March so that the park is
    // not taken for a climate-controlled one.
    park.MonthlyTemperatures = {c.temperature, c.temperature + 1, c.temperature, 0, 0, 0, 0, 0};
    park.PrecipitationRating = 0;
    SetGameWeather(f.p, park);
    EXPECT_EQ(limit[1][1], c.extreme ? 95 : 100) << c.temperature;
    EXPECT_EQ(estimate[1][1], c.extreme ? 85 : 90) << c.temperature;
    EXPECT_EQ(limit[2][5], 70);
    EXPECT_EQ(estimate[2][5], 60);
    // Raised to 0 in the mild case too, so this floor does not depend on the five-pitch cut.
    EXPECT_EQ(estimate[2][7], 0);
  }
}

}  // namespace
}  // namespace bb
