// The game preferences window's own reactions to its controls, over the settings
// record and the game being set up: today's weather lists, the pitch-by-pitch
// "Always" and "Never" buttons, the batting-line warning, the manager options and
// the two "both" boxes, the screen name's warning colour, the team logos, the park
// photos for the game and the default photo, and "Default All Game Preferences".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "records/settings/settings_record.h"

namespace bb {

struct Program;
class GameScreenModel;

namespace setting {
// "Default Screen Locations" (twips on the game window): the scoreboard's and the
// bullpen box's default places, at the end of the reserved run 17628..17659.
inline constexpr I32Field ScoreboardDefaultLeft{17644};
inline constexpr I32Field ScoreboardDefaultTop{17648};
inline constexpr I32Field BullpenBoxDefaultLeft{17652};
inline constexpr I32Field BullpenBoxDefaultTop{17656};
}  // namespace setting

// Today's weather: a click on one of the four lists at `position` (its text for the
// wind and precipitation lists).
enum class WeatherList { Temperature, WindSpeed, Wind, Precipitation };
void WeatherListClicked(Program& p, WeatherList list, int position, const std::string& text);
// The chance of rain drawn for "Threatening" (5..95, a multiple of 5).
int DrawRainChance(Program& p);

// "Always": bases empty and runners on from the first inning, any score.
// "Never": all three lists at their first entry.
void PitchModeAlways(Program& p);
void PitchModeNever(Program& p);

// The batting-line categories: `checked` of the six boxes are checked after the
// click on `extraBases` ("2B, 3B And HR Stats") or another; true shows "Only four
// categories may be displayed.".
bool BattingLineWarningShown(int checked, bool extraBases);

// The manager frames and the two "both" boxes.
struct ManagerBoxes {
  bool offencesChecked = false, defencesChecked = false;
  bool offencesEnabled = true, defencesEnabled = true;
};
// A side's manager option was clicked (`computer` the option now chosen).
ManagerBoxes ManagerOptionClicked(Program& p, bool computer, ManagerBoxes boxes);
// One of the "both" boxes was checked: outside internet play the other is cleared.
ManagerBoxes BothBoxChecked(Program& p, bool offences, ManagerBoxes boxes);

// The screen name's box turns red while it reads the placeholder "MYNAME".
bool ScreenNameFlagged(const std::string& text);

// The logo file of the team in `slot` when it may be shown (a picture name of six
// characters or more, no folder part, a file of 50 bytes or more); empty otherwise.
// The team becomes the current team.
std::filesystem::path TeamLogoPicture(Program& p, int slot);
// The same for a team number, changing nothing.
std::filesystem::path TeamLogoFileOf(Program& p, int team);

// A photo of the game's park replaced for its configuration (`kind` 0 day, 1 night,
// 2 alternate); asks whether the change is to be permanent (then the catalogue is
// written). Returns the picture to show.
std::filesystem::path ReplaceParkPhoto(Program& p, int kind, const std::string& file);
// The default park photo: refused without a selection ("Please select an image to
// assign!"); otherwise stored and saved. True when assigned.
bool AssignDefaultParkPhoto(Program& p, const std::string& file);

// The pictures the park tab's two file lists offer: the files of the park pictures
// folder whose names match "*.jpg*" in any case, sorted.
std::vector<std::string> ParkPictureFileNames(Program& p);
// The caption of the frame that finds new photos for this game only.
std::string NewParkImagesCaption(Program& p);

// "Default Screen Locations": the scoreboard centred on the game window and 5 from
// its top, the bullpen box 10 from its right edge and 5 from its top; stored and
// saved.
void DefaultScreenLocations(Program& p, const GameScreenModel& screen);

// "Default All Game Preferences": asked first; on Yes every preference takes its
// default, also those no default group covers. True when reset.
bool DefaultAllGamePreferences(Program& p);

}  // namespace bb
