// Small windows of the game: the weather report (its labels worked out here, the
// wind drifting a little before the first pitch of a plate appearance), and the
// forced-result aid of the author's tools with its check of the forced text.
#pragma once

#include <cstdint>
#include <string>

namespace bb {

struct Program;
class RandomSource;

struct WeatherReport {
  std::string dayNight;   // "Day Game", "Night Game" (empty: as it was)
  std::int32_t dayNightFore = 0, dayNightBack = 0;
  std::string temperature;
  std::string wind;
  std::string precipitation;
  int shownWindSpeed = 0;
};
// The labels for this showing. The wind's drift is the screen's own draw (`screen`,
// never the game's generator), so looking at the weather changes nothing in the game.
WeatherReport BuildWeatherReport(Program& p, RandomSource& screen);

// The forced-result aid is offered: the author's tools are on and the game is one
// that does not post.
bool ForcedResultsOffered(Program& p);
// The text typed into the forced-result box, as the result picker takes it: in
// capitals, or empty when it is blank. A text that is no result code is refused
// (empty, with `refused` set).
std::string ForcedResultCode(const std::string& text, bool* refused = nullptr);

// The forced-details panel of the author's tools (Alt+L): while it is shown its
// entries force every play's result code ("Key"), fielder, ball location ("L/R")
// and depth or flight ("S/M/L/+"), and "+E" makes every throw an error (none
// without it). With "Hide" ticked they force the next play only, and the panel is
// put away as that play is shown.
struct ForcedDetails {
  std::string key, fielder, location, depth;
  bool hideBeforePlay = false;
  bool throwError = false;
};
// Arms the entries; a key that is no result code is refused (false, nothing armed).
bool ArmForcedDetails(Program& p, const ForcedDetails& d);
// The panel closed ("X"): nothing is forced any more.
void ForcedDetailsClosed(Program& p);

}  // namespace bb
