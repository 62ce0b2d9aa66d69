/*
 * Applies choices made in the preferences window to the state held in Program. Weather goes into
 * the current game, pitch-by-pitch choices and screen places into the settings record, and park
 * photos into the ballpark catalogue. The manager box functions change no state: they take the
 * boxes by value and return them for the caller to show. Storing and saving are separate steps, so
 * the pitch-by-pitch handlers change memory only, while the default photo and the screen places
 * are also written with SaveSetupFile.
 */
#include "game/control/preference_handlers.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

#include "engine/session/game_state.h"
#include "engine/picker/draw_spread.h"
#include "engine/session/weather.h"
#include "program/random_draws.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/catalog/ballparks.h"
#include "records/park/ballpark_record.h"
#include "records/team_record.h"
#include "store/settings/settings.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// A file that is missing or can't be read counts as 0 bytes instead of throwing, so a size check
// on the result covers the existence check too.
std::uintmax_t FileLength(const fs::path& file) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  return ec ? 0 : size;
}

bool Internet(const Program& p) { return p.session.InternetHostFlag == "Y" || p.session.InternetClientFlag == "Y"; }

}  // namespace

// One draw picks the branch and a second gives the value in steps of 5 percent: a second draw of 7
// in the first branch gives 35, and a spread of 0 in the others gives 50. Both clamp bounds are
// multiples of 5, so the result stays one as well; a product of 0 becomes 5.
int DrawRainChance(Program& p) {
  const int r = RandomInt(p, 10);
  int chance = 0;
  if (r <= 3) {
    chance = RandomInt(p, 19);
  } else if (r <= 5) {
    chance = 10 + DrawSpread(p, 5);
  } else {
    chance = 10 + DrawSpread(p, 9);
  }
  return std::clamp(chance * 5, 5, 95);
}

void WeatherListClicked(Program& p, WeatherList list, int position, const std::string& text) {
  GameWeather& w = p.game->Weather;
  switch (list) {
    case WeatherList::Temperature: w.Temperature = position; return;
    case WeatherList::WindSpeed: w.WindSpeed = position; return;
    case WeatherList::Wind: w.WindDirection = Trim(text); return;
    case WeatherList::Precipitation:
      w.Precipitation = Trim(text);
      // The chance is drawn again on each such click before play, but stays fixed once the game is
      // underway. The description is made last, after the type and any new chance are stored.
      if (w.Precipitation == "Threatening" && p.session.GameUnderway != "Y") w.RainChance = DrawRainChance(p);
      DescribePrecipitation(p);
      return;
  }
}

void PitchModeAlways(Program& p) {
  SettingsRecord& r = p.settings->record;
  r.Set(setting::PitchByPitchBasesEmpty, std::uint8_t{1});
  r.Set(setting::PitchByPitchRunnersOn, std::uint8_t{1});
  r.Set(setting::PitchByPitchScoreWithin, std::uint8_t{0});
}

void PitchModeNever(Program& p) {
  SettingsRecord& r = p.settings->record;
  r.Set(setting::PitchByPitchBasesEmpty, std::uint8_t{0});
  r.Set(setting::PitchByPitchRunnersOn, std::uint8_t{0});
  r.Set(setting::PitchByPitchScoreWithin, std::uint8_t{0});
}

bool BattingLineWarningShown(int checked, bool extraBases) { return checked >= (extraBases ? 5 : 4); }

// Choosing the computer, or playing over the internet, clears and locks both boxes. Going back to
// a human manager only unlocks them: ticks cleared earlier are not restored.
ManagerBoxes ManagerOptionClicked(Program& p, bool computer, ManagerBoxes boxes) {
  if (computer || Internet(p)) {
    boxes.offencesChecked = boxes.defencesChecked = false;
    boxes.offencesEnabled = boxes.defencesEnabled = false;
  } else {
    boxes.offencesEnabled = boxes.defencesEnabled = true;
  }
  return boxes;
}

ManagerBoxes BothBoxChecked(Program& p, bool offences, ManagerBoxes boxes) {
  (offences ? boxes.offencesChecked : boxes.defencesChecked) = true;
  // In internet play both boxes may stay ticked together; otherwise they exclude each other.
  if (!Internet(p)) (offences ? boxes.defencesChecked : boxes.offencesChecked) = false;
  return boxes;
}

bool ScreenNameFlagged(const std::string& text) { return Upper(Trim(text)) == "MYNAME"; }

fs::path TeamLogoPicture(Program& p, int slot) {
  if (slot < 1 || slot > 2) return {};
  const int team = p.working->SlotTeamNumber[U(slot)];
  // Set even when the team turns out to have no logo to show. A slot other than 1 or 2 returns
  // earlier and leaves the current team alone.
  p.working->CurrentTeam = team;
  return TeamLogoFileOf(p, team);
}

fs::path TeamLogoFileOf(Program& p, int team) {
  const auto& teams = p.directory->TeamTable;
  if (team <= 0 || U(team) >= teams.size()) return {};
  const std::string name = Trim(teams[U(team)].TeamLogoFile);
  const std::string upper = Upper(name);
  // The extension is compared in upper case, but the path below uses the name as it was stored,
  // which matters where file names are case-sensitive.
  const bool picture = upper.size() >= 4 && (upper.ends_with(".JPG") || upper.ends_with(".BMP") ||
                                             upper.ends_with(".GIF") || upper.ends_with(".WMF") || upper.ends_with("JPEG"));
  // The length counts the extension: "A.JPG" has five characters and is refused, "AB.JPG" has six
  // and passes.
  if (!picture || !IsBareName(name) || name.size() < 6) return {};
  const fs::path file = p.settings->TeamLogoFolder / name;
  return FileLength(file) >= 50 ? file : fs::path();
}

fs::path ReplaceParkPhoto(Program& p, int kind, const std::string& file) {
  CatalogState& c = *p.catalog;
  if (kind < 0 || kind > 2 || !IsBareName(Trim(file)) || c.ParkNumber <= 0 || U(c.ParkNumber) >= c.BallparkTable.size()) {
    return {};
  }
  // Each era holds three photos in a row, so era 2 with kind 1 is entry 7. The twelve entries
  // cover eras 0 to 3; the check that follows keeps any other era from indexing outside the array.
  const int entry = c.ParkEra * 3 + kind;
  if (entry < 0 || entry >= 12) return {};
  // The table in memory changes before the question is asked. Answering No skips only the write to
  // disk, so the new photo stays in use until the table is loaded again.
  c.BallparkTable[U(c.ParkNumber)].ParkPhotoFiles[U(entry)] = Trim(file).substr(0, 30);
  const fs::path shown = p.settings->BallparkPictureFolder / Trim(file);
  const std::string q = "Would you like this change to be permanent?";
  if (p.Prompt().Message(q, q, PromptButtons::YesNo) == PromptAnswer::Yes) SaveBallparks(p);
  return shown;
}

bool AssignDefaultParkPhoto(Program& p, const std::string& file) {
  if (!IsBareName(Trim(file))) {
    p.Prompt().Message("Please select an image to assign!", "Invalid Park Image!");
    return false;
  }
  p.settings->record.Set(setting::DefaultParkPhoto, Trim(file));
  SaveSetupFile(p);
  return true;
}

std::vector<std::string> ParkPictureFileNames(Program& p) {
  std::vector<std::string> names;
  std::error_code ec;
  // Errors go into ec instead of being thrown, so a folder that can't be opened gives an empty
  // list. An entry whose type can't be read is skipped alone, because increment sets ec afresh
  // before the loop tests it.
  for (fs::directory_iterator it(p.settings->BallparkPictureFolder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string name = it->path().filename().string();
    if (Upper(name).find(".JPG") != std::string::npos) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string NewParkImagesCaption(Program& p) {
  const CatalogState& c = *p.catalog;
  const bool known = c.ParkNumber > 0 && U(c.ParkNumber) < c.BallparkTable.size();
  return "Choose New Images For " + (known ? Trim(c.BallparkTable[U(c.ParkNumber)].ParkName) : std::string());
}

void DefaultScreenLocations(Program& p, const GameScreenModel& screen) {
  // An item the screen doesn't have counts as 0 wide, so a place is still computed for it.
  auto width = [&](const char* name) {
    const DisplayItem* item = screen.Find(name);
    return item == nullptr ? 0 : item->rect.width;
  };
  SettingsRecord& r = p.settings->record;
  // On a screen 1000 wide, a scoreboard of 400 starts at 300 and a bullpen box of 200 at 790.
  r.Set(setting::ScoreboardDefaultLeft, static_cast<std::int32_t>((screen.W() - width("ScorePicture")) / 2));
  r.Set(setting::ScoreboardDefaultTop, std::int32_t{5});
  r.Set(setting::BullpenBoxDefaultLeft, static_cast<std::int32_t>(screen.W() - width("BullpenPicture") - 10));
  r.Set(setting::BullpenBoxDefaultTop, std::int32_t{5});
  SaveSetupFile(p);
}

bool DefaultAllGamePreferences(Program& p) {
  const std::string q = "Reset All Game Preferences To Original Settings?";
  if (p.Prompt().Message(q, q, PromptButtons::YesNo, PromptIcon::Critical) != PromptAnswer::Yes) return false;
  // The settings file is emptied and read again, so every group takes its default;
  // the record in memory starts empty too, so the few preferences no group covers
  // take the values of a first start rather than the last ones.
  {
    std::error_code ec;
    fs::create_directories(SettingsFilePath(p).parent_path(), ec);
    // The temporary stream creates or empties the file and closes it at the end of this statement,
    // so LoadSetupFile below finds an empty file and not the old preferences.
    std::ofstream(SettingsFilePath(p), std::ios::binary | std::ios::trunc);
  }
  SettingsRecord& r = p.settings->record;
  std::fill(r.raw.begin(), r.raw.end(), std::uint8_t{0});
  LoadSetupFile(p);
  p.session.BusyFlag = 0;
  return true;
}

}  // namespace bb
