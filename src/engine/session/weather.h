// The game's weather: temperature, wind, precipitation and sky, drawn for the
// park and month when the game is set up and changing a little between plays.
#pragma once

#include <array>
#include <string>

namespace bb {

struct Program;

// What the weather draw reads of the game's ballpark.
struct ParkClimate {
  std::array<int, 8> MonthlyTemperatures{};  // March..October (entry = month - 3 here)
  int WindRating = 4;                        // 1 none .. 6 very calm
  int PrecipitationRating = 4;               // 1 none .. 6 very wet
  int Roof = 0;                              // 0 open, 1 dome, 2 retractable
};

// The climate of the game's park (ParkNumber in the ballpark table; park 1 when
// the number is not in the table).
ParkClimate GameParkClimate(Program& p);

// Draws the game's weather once (only while Temperature is below 0).
void SetGameWeather(Program& p);
void SetGameWeather(Program& p, const ParkClimate& park);
// Lets the weather change a little (between half-innings).
void ApplyWeatherText(Program& p);
// Sets PrecipitationLevel (the weather picture) from Precipitation and RainChance.
void DescribePrecipitation(Program& p);
// The level for a precipitation text and rain chance.
int PrecipitationLevelOf(const std::string& precipitation, int rainChance);
// The two directions a wind may turn to from `direction` (the same text twice for
// a direction that does not turn).
std::array<std::string, 2> WindShiftNeighbours(const std::string& direction);

}  // namespace bb
