/*
 * Draws the weather of one game and lets it drift as the game goes on, all by random draws written
 * into the GameWeather record of p.game. SetGameWeather makes the starting weather from the park's
 * climate, the month and the schedule entry; ApplyWeatherText then changes what it finds there a
 * small step at a time. Temperature is settled before precipitation in both, because the choice
 * between rain and snow reads it. Weather states are plain texts compared by exact spelling, and
 * DescribePrecipitation turns the final one into a number.
 */
#include "engine/session/weather.h"

#include <algorithm>

#include "program/program.h"
#include "engine/picker/draw_spread.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"

namespace bb {
namespace {

// DrawWindDirection picks from this table by number, and WindShiftNeighbours compares the same
// spellings; a text changed in only one place would never turn again.
const char* const kOutwardDirections[] = {"Out to LF",  "Out to LCF",  "Out to CF",  "Out to RCF",  "Out to RF",
                                          "In from LF", "In from LCF", "In from CF", "In from RCF", "In from RF"};

// A climate-controlled park keeps the same temperature in March, April and August.
bool ClimateControlled(const ParkClimate& park) {
  return park.MonthlyTemperatures[0] == park.MonthlyTemperatures[1] &&
         park.MonthlyTemperatures[0] == park.MonthlyTemperatures[5];
}

// The month must be 3 to 10, which the caller's clamp ensures, since March is entry 0. A
// climate-controlled park drops both spreads and keeps its base. A result under 25 is replaced by
// 26 to 35.
void DrawTemperature(Program& p, GameWeather& w, const ParkClimate& park, int month) {
  int base = park.MonthlyTemperatures[static_cast<std::size_t>(month - 3)];
  int first = DrawSpread(p, 7);
  int second = DrawSpread(p, 7);
  w.Temperature = base + first + second;
  if (ClimateControlled(park)) {
    w.Temperature = base;
    w.DomeFlag = "Y";
  }
  if (w.Temperature < 25) w.Temperature = 25 + RandomInt(p, 10);
}

// Takes off 1 to 5 degrees, and again if still above 89; what is still hot after that is redrawn
// as 91 to 95. For example 100 less 3 less 2 is 95, which then becomes any of 91 to 95.
void CoolNightGame(Program& p, GameWeather& w) {
  w.Temperature -= RandomInt(p, 5);
  if (w.Temperature > 89) w.Temperature -= RandomInt(p, 5);
  if (w.Temperature > 89) w.Temperature = 90 + RandomInt(p, 5);
}

// A lower rating means more wind: rating 1 starts from level 4, rating 5 from level 0, at five
// units of speed a level. Rating 0 is the exception and means no wind, so it has to be applied
// after the formula, which would give it the highest start.
void DrawWindSpeed(Program& p, GameWeather& w, const ParkClimate& park) {
  int rating = park.WindRating;
  int level = (5 - rating) + DrawSpread(p, 3);
  if (RandomInt(p, 2) == 1 && level < 1) level = 1;
  if (RandomInt(p, 5) == 1 && rating <= RandomInt(p, 3)) level += RandomInt(p, 2);
  if (RandomInt(p, 5) == 1 && rating >= RandomInt(p, 5)) level = RandomInt(p, 2) - 1;
  w.WindSpeed = 5 * level + DrawSpread(p, 4);
  if (rating == 0) w.WindSpeed = 0;
  if (w.WindSpeed < 0) w.WindSpeed = 0;
}

// Each rating point is worth 5 chances in 100, so rating 3 gives precipitation in 15 games of 100.
void DrawPrecipitation(Program& p, GameWeather& w, const ParkClimate& park) {
  w.Precipitation = "None";
  if (RandomInt(p, 100) > 5 * park.PrecipitationRating) return;
  int kind = RandomInt(p, 10);
  if (kind == 1) {
    w.Precipitation = "Threatening";
  } else if (kind == 2) {
    w.Precipitation = "Rain";
    if (RandomInt(p, 10) == 1) w.Precipitation = "Heavy Rain";
  } else {
    w.Precipitation = "Light Rain";
  }
  // The bound is 31 to 35: 30 degrees always turns to the snow table, 34 one time in five, 35
  // never. The kind is drawn afresh, so heavy rain can end as light snow.
  if (w.Temperature < RandomInt(p, 5) + 30) {
    int snow = RandomInt(p, 10);
    w.Precipitation = snow == 1 ? "Threatening" : snow == 2 ? "Snow" : "Light Snow";
  }
}

void DrawWindDirection(Program& p, GameWeather& w) {
  w.WindDirection = "None";
  if (w.WindSpeed <= 0) return;
  // 1 to 10 index the table, 11 to 13 blow left to right and 14 to 16 right to left.
  int d = RandomInt(p, 16);
  if (d <= 10) {
    w.WindDirection = kOutwardDirections[d - 1];
  } else {
    w.WindDirection = d <= 13 ? "Left to Right" : "Right to Left";
  }
}

// The wind speed's small change between plays (also used for a doubleheader's
// second game).
void ShiftWindSpeed(Program& p, GameWeather& w) {
  if (w.WindSpeed < 5) {
    if (RandomInt(p, 2) == 1) w.WindSpeed += RandomInt(p, 5);
    if (RandomInt(p, 2) == 1) w.WindSpeed -= RandomInt(p, 5);
  } else {
    w.WindSpeed += DrawSpread(p, 10);
  }
  if (w.WindSpeed < 0) w.WindSpeed = 0;
}

// The second game of a doubleheader starts from the first game's weather.
void TakeOpenerWeather(Program& p, GameState& g) {
  GameWeather& w = g.Weather;
  bool dome = w.DomeFlag == "Y";
  w.Temperature = g.OpenerTemperature;
  // Outdoors the second game is never warmer than the first. An opener at 70 is always under the
  // first bound (76 to 90) and never under the second (46 to 65), so it ends at 65 to 69.
  if (!dome) {
    if (RandomInt(p, 2) == 1) w.Temperature -= RandomInt(p, 2);
    if (w.Temperature < 75 + RandomInt(p, 15)) {
      if (w.Temperature < 45 + RandomInt(p, 20)) {
        w.Temperature -= RandomInt(p, 8);
      } else {
        w.Temperature -= RandomInt(p, 3);
      }
    } else if (RandomInt(p, 2) == 1) {
      w.Temperature -= RandomInt(p, 3);
    }
  }
  w.WindSpeed = g.OpenerWindSpeed;
  w.WindDirection = Trim(g.OpenerWindDirection);
  if (!dome && RandomInt(p, 5) == 1) ShiftWindSpeed(p, w);
  w.Precipitation = Trim(g.OpenerPrecipitation);
}

// Three times in ten the chance is spread evenly over 5 to 95; otherwise it starts from 50 percent
// and moves by a spread. It is kept in steps of five.
void DrawRainChance(Program& p, GameWeather& w) {
  int r = RandomInt(p, 10);
  int chance;
  if (r <= 3) {
    chance = RandomInt(p, 19);
  } else if (r <= 5) {
    chance = 10 + DrawSpread(p, 5);
  } else {
    chance = 10 + DrawSpread(p, 9);
  }
  w.RainChance = std::clamp(chance * 5, 5, 95);
}

void ChangeTemperature(Program& p, GameState& g) {
  GameWeather& w = g.Weather;
  // Spring and autumn cool faster: March always loses a degree here, April two times in three, May
  // one in three; September loses one in a quarter of the calls and October in half.
  auto seasonalCooling = [&] {
    if (g.ScheduleMonth <= RandomInt(p, 3) + 2) w.Temperature -= 1;
    if (g.ScheduleMonth >= RandomInt(p, 2) + 8 && RandomInt(p, 2) == 1) w.Temperature -= 1;
  };
  if (g.GameDayNight == "D") {
    // The first inning always warms a day game, the sixth seven times in twelve, the thirteenth
    // never; from the thirteenth on it always cools.
    if (g.Inning <= RandomInt(p, 12)) w.Temperature += 1;
    if (g.Inning >= RandomInt(p, 3) + 10) {
      w.Temperature -= 1;
      if (RandomInt(p, 3) == 1 && g.Inning >= RandomInt(p, 5)) seasonalCooling();
    }
  } else if (g.GameDayNight == "N") {
    w.Temperature -= 1;
    if (g.Inning >= RandomInt(p, 5)) seasonalCooling();
  }
}

void TurnWind(Program& p, GameWeather& w) {
  auto next = WindShiftNeighbours(w.WindDirection);
  w.WindDirection = next[0];
  if (RandomInt(p, 2) == 1) w.WindDirection = next[1];
}

// Rain may turn to snow in the cold, and back.
void SnowIfCold(Program& p, GameWeather& w, int bound, int snowOdds) {
  if (RandomInt(p, 3) == 1 && w.Temperature < RandomInt(p, 5) + bound) {
    w.Precipitation = "Light Snow";
    if (RandomInt(p, snowOdds) == 1) w.Precipitation = "Snow";
  }
}

void RainIfWarm(Program& p, GameWeather& w, int spread) {
  if (RandomInt(p, 3) == 1 && w.Temperature > RandomInt(p, spread) + 33) {
    w.Precipitation = "Light Rain";
    if (RandomInt(p, 5) == 1) w.Precipitation = "Rain";
  }
}

void MaybeThreatening(Program& p, GameWeather& w) {
  if (RandomInt(p, 4) == 1) {
    w.Precipitation = "Threatening";
    w.RainChance = 5 * (RandomInt(p, 10) + 9);
  }
}

// Moves precipitation one step from its present state. "None" and "Dome" match no branch, so a dry
// game stays dry. Later steps in a branch overwrite earlier ones, so their order sets the odds.
void ChangePrecipitation(Program& p, GameWeather& w) {
  const std::string now = w.Precipitation;
  if (now == "Threatening") {
    w.RainChance = 5 * (w.RainChance / 5 + DrawSpread(p, 4));
    if (w.RainChance < 5) w.Precipitation = "None";
    // The bound is 71 to 100, so a chance of 70 never brings rain and one of 80 does so one time
    // in three.
    if (w.RainChance >= RandomInt(p, 30) + 70) {
      w.Precipitation = "Light Rain";
      if (RandomInt(p, 3) == 1) w.Precipitation = "Rain";
    }
    if ((w.Precipitation == "Light Rain" || w.Precipitation == "Rain") && w.Temperature < RandomInt(p, 5) + 30) {
      w.Precipitation = "Light Snow";
      if (RandomInt(p, 3) == 1) w.Precipitation = "Snow";
    }
  } else if (now == "Rain") {
    w.Precipitation = "Light Rain";
    if (RandomInt(p, 2) == 1) w.Precipitation = "Heavy Rain";
    SnowIfCold(p, w, 30, 5);
    MaybeThreatening(p, w);
  } else if (now == "Snow") {
    w.Precipitation = "Light Snow";
    RainIfWarm(p, w, 4);
    MaybeThreatening(p, w);
  } else if (now == "Light Rain") {
    w.Precipitation = "Threatening";
    if (RandomInt(p, 3) == 1) w.Precipitation = "Rain";
    SnowIfCold(p, w, 30, 5);
    // The snow step may have replaced "Threatening", so the new rain chance, 25 to 95, is drawn
    // only if it still stands.
    if (w.Precipitation == "Threatening") w.RainChance = 5 * (RandomInt(p, 15) + 4);
  } else if (now == "Light Snow") {
    w.Precipitation = "Threatening";
    if (RandomInt(p, 3) == 1) w.Precipitation = "Snow";
    RainIfWarm(p, w, 5);
    if (w.Precipitation == "Threatening") w.RainChance = 5 * (RandomInt(p, 15) + 4);
  } else if (now == "Heavy Rain") {
    w.Precipitation = "Rain";
  } else if (now == "Heavy Snow") {
    w.Precipitation = "Snow";
  }
}

}  // namespace

// Levels 1 to 4 grade a threat by its rain chance (45 gives 2), 5 to 7 grade what is falling, and
// any other text, "None" and "Dome" included, gives 0.
int PrecipitationLevelOf(const std::string& precipitation, int rainChance) {
  if (precipitation == "Threatening") {
    if (rainChance <= 24) return 1;
    if (rainChance <= 49) return 2;
    if (rainChance <= 79) return 3;
    return 4;
  }
  if (precipitation == "Light Rain" || precipitation == "Light Snow") return 5;
  if (precipitation == "Rain" || precipitation == "Snow") return 6;
  if (precipitation == "Heavy Rain" || precipitation == "Heavy Snow") return 7;
  return 0;
}

void DescribePrecipitation(Program& p) {
  GameWeather& w = p.game->Weather;
  w.PrecipitationLevel = PrecipitationLevelOf(w.Precipitation, w.RainChance);
}

std::array<std::string, 2> WindShiftNeighbours(const std::string& d) {
  if (d == "Out to LF") return {"Out to LCF", "Right to Left"};
  if (d == "Out to LCF") return {"Out to LF", "Out to CF"};
  if (d == "Out to CF") return {"Out to LF", "Out to RF"};
  if (d == "Out to RCF") return {"Out to CF", "Out to RF"};
  if (d == "Out to RF") return {"Out to CF", "Left to Right"};
  if (d == "In from LF") return {"In from LCF", "Left to Right"};
  if (d == "In from LCF") return {"In from LF", "In from CF"};
  if (d == "In from CF") return {"In from LCF", "In from RCF"};
  if (d == "In from RCF") return {"In from RF", "In from CF"};
  if (d == "In from RF") return {"In from RCF", "Right to Left"};
  if (d == "Left to Right") return {"In from LF", "Out to LCF"};
  if (d == "Right to Left") return {"In from RF", "Out to RCF"};
  // An unknown text is its own neighbour, so TurnWind leaves it as it is.
  return {d, d};
}

void SetGameWeather(Program& p) { SetGameWeather(p, GameParkClimate(p)); }

void SetGameWeather(Program& p, const ParkClimate& park) {
  GameState& g = *p.game;
  GameWeather& w = g.Weather;
  w.PrecipitationLevel = 0;
  w.RainChance = 0;
  // A temperature above zero marks weather already set, which is kept.
  if (w.Temperature > 0) return;

  w.DomeFlag = "N";
  int month = std::clamp(g.ScheduleMonth, 3, 10);
  if (GameParkNumber(p) < 1) SetGameParkNumber(p, 1);
  DrawTemperature(p, w, park, month);
  if (park.Roof == 1) w.DomeFlag = "Y";
  ScheduleFacts entry = ScheduleFactsOfGame(p);
  if (entry.DayNightFlag == 'N') CoolNightGame(p, w);
  DrawWindSpeed(p, w, park);
  DrawPrecipitation(p, w, park);
  // Roof 2 always rules out precipitation, but fixes the temperature at 62 and stills the wind
  // only outside 60 to 95 degrees.
  if (park.Roof == 2) {
    if (w.Temperature > 95 || w.Temperature < 60) {
      w.Temperature = 62;
      w.WindSpeed = 0;
    }
    w.Precipitation = "Dome";
  }
  DrawWindDirection(p, w);
  // Has to follow DrawWindDirection, which would write "None" over "Dome".
  if (w.DomeFlag == "Y") {
    w.Precipitation = "Dome";
    w.WindSpeed = 0;
    w.WindDirection = "Dome";
  }
  if (p.session.GameUnderway == "Y") return;

  AdjustPitchLimitsForWeather(p, w.Temperature <= 45 || w.Temperature > 89);
  w.SkyText = w.Precipitation == "None" ? "Clear" : "Cloudy";
  if (g.DoubleheaderOpenerPlayed == 1 && entry.GameOfDay == 2) TakeOpenerWeather(p, g);
  // Comes after the opener's weather is taken, since that may bring in a threat whose chance is
  // not carried over.
  if (w.Precipitation == "Threatening") DrawRainChance(p, w);
  DescribePrecipitation(p);
}

void ApplyWeatherText(Program& p) {
  GameState& g = *p.game;
  GameWeather& w = g.Weather;
  ChangeTemperature(p, g);
  // Wind that has dropped to zero is not shifted again, so a calm lasts and a dome stays still.
  if (w.WindSpeed != 0 && RandomInt(p, 3) == 1) ShiftWindSpeed(p, w);
  if (w.WindSpeed > 0 && RandomInt(p, 3) == 1) TurnWind(p, w);
  if (RandomInt(p, 5) == 1) {
    if (w.Precipitation == "Threatening" || RandomInt(p, 2) == 2) ChangePrecipitation(p, w);
  }
  // Above 34 degrees snow becomes rain; at or below a bound of 31 to 33 rain becomes snow. The
  // ranges do not meet, so one call cannot turn it both ways, and at 34 either may fall. Heavy
  // rain is left alone.
  if (w.Temperature > 34) {
    if (w.Precipitation == "Snow") w.Precipitation = "Rain";
    if (w.Precipitation == "Light Snow") w.Precipitation = "Light Rain";
  }
  if (w.Temperature <= RandomInt(p, 3) + 30) {
    if (w.Precipitation == "Rain") w.Precipitation = "Snow";
    if (w.Precipitation == "Light Rain") w.Precipitation = "Light Snow";
  }
  // The sky only goes from clear to cloudy; it stays cloudy when the precipitation ends.
  if (w.SkyText == "Clear" && w.Precipitation != "None") w.SkyText = "Cloudy";
  DescribePrecipitation(p);
}

}  // namespace bb
