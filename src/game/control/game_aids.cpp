/*
 * Builds the weather labels from the game's stored weather, and checks and arms results forced on
 * the plays by hand. The weather side only reads the game and draws from the generator it is
 * handed. On the forced side ArmForcedDetails passes its key through ForcedResultCode, then either
 * sets the forced values or clears them; closing the panel clears them too.
 */
#include "game/control/game_aids.h"

#include <cctype>
#include <cstdlib>

#include "engine/conversions/forced_result.h"
#include "engine/driver/play_dispatch.h"
#include "engine/session/game_state.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/random_source.h"
#include "program/program.h"
#include "platform/text/text_encoding.h"

namespace bb {
namespace {

// RandomInt(n) of the screen's generator: 1..n.
int ScreenInt(RandomSource& r, int n) { return static_cast<int>(r.Uniform() * n) + 1; }

}  // namespace

WeatherReport BuildWeatherReport(Program& p, RandomSource& screen) {
  const GameState& g = *p.game;
  const GameWeather& w = g.Weather;
  WeatherReport out;
  if (g.GameDayNight == "D") {
    out.dayNight = "Day Game";
    out.dayNightFore = 0x000000;
    out.dayNightBack = 0x00FFFF;
  } else if (g.GameDayNight == "N") {
    out.dayNight = "Night Game";
    out.dayNightFore = 0xFFFFFF;
    out.dayNightBack = 0x800000;
  }
  out.temperature = "Temp: " + std::to_string(w.Temperature) + kDegreeSign;
  int speed = w.WindSpeed;
  if (g.Balls == 0 && g.Strikes == 0 && ScreenInt(screen, 2) == 1) {
    if ((w.WindSpeed < 5 || w.WindSpeed > 15) && ScreenInt(screen, 2) == 1) {
      speed = w.WindSpeed + 5 * (ScreenInt(screen, 3) - 2);
    }
    // Starts again from the stored speed instead of adding to the first drift, so the result stays
    // within 5 of the stored one. A stored 3 can give -2, 3 or 8; -2 is printed as 2, while
    // shownWindSpeed keeps the sign.
    if (ScreenInt(screen, 3) == 1) speed = w.WindSpeed + 5 * (ScreenInt(screen, 3) - 2);
  }
  out.shownWindSpeed = speed;
  out.wind = speed == 0 ? "Wind: Calm" : "Wind: " + std::to_string(std::abs(speed)) + ", " + w.WindDirection;
  out.precipitation = w.Precipitation == "Threatening" ? std::to_string(w.RainChance) + "% Chance Of Rain"
                                                       : "Precipitation: " + w.Precipitation;
  return out;
}

bool ForcedResultsOffered(Program& p) { return p.session.AuthorToolsEnabled && p.session.GameKind == "E"; }

std::string ForcedResultCode(const std::string& text, bool* refused) {
  if (refused != nullptr) *refused = false;
  std::string code = Trim(text);
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (code.empty()) return code;
  // Blank text has already returned without being refused, so an empty result alone does not tell
  // the two cases apart; the caller needs the refused flag for that.
  if (HandlerForResult(code) == nullptr) {
    if (refused != nullptr) *refused = true;
    return {};
  }
  return code;
}

bool ArmForcedDetails(Program& p, const ForcedDetails& d) {
  bool refused = false;
  const std::string code = ForcedResultCode(d.key, &refused);
  if (refused) {
    // Entries armed earlier are dropped as well, so a mistyped key does not leave the previous
    // ones in force.
    ClearForcedResult(p);
    return false;
  }
  // Numbers that do not read as one count as empty.
  auto number = [](const std::string& text) {
    const std::string t = Trim(text);
    char* end = nullptr;
    const long v = t.empty() ? 0 : std::strtol(t.c_str(), &end, 10);
    // For blank text end stays null, and otherwise it must have reached the closing zero. So "7"
    // gives 7, while "", "7x", "0" and "100" all give 0.
    return end != nullptr && *end == '\0' && v > 0 && v < 100 ? static_cast<int>(v) : 0;
  };
  SetForcedResult(p, code, number(d.fielder), number(d.location), d.depth, !d.hideBeforePlay);
  SetForcedThrowError(p, d.throwError);
  return true;
}

void ForcedDetailsClosed(Program& p) { ClearForcedResult(p); }

}  // namespace bb
