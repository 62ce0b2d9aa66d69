/*
 * Turns the current game state into picture choices and works out where the main photos and the
 * uniforms stand. A finder goes from a slot, base, position or batting place to a record, takes
 * the file name from it and puts that through PictureFileTest in the matching settings folder.
 * Without a usable file, the player finders can fall back to a generic figure, and the runner,
 * field batter and fielder finders then let the team's uniform replace the result. The rectangle
 * functions measure from items already on the screen model, so the park picture, team boxes, logos
 * and scoreboard must have their places first.
 */
#include "game/picture_files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <system_error>

#include "engine/session/game_state.h"
#include "game/game_preferences.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb {
namespace {

// Changes only the letters a to z; other bytes, accented letters among them, stay as they are.
std::string Upper(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

const SettingsRecord& Prefs(Program& p) { return GamePreferences(p); }

// Index 0 is how the finders say "nobody" (an empty base, a place out of range), so it must give
// null here and not table entry 0. The pointer goes into the working set's own table, so the
// caller does not own it.
PlayerRecord* SidePlayerOrNull(Program& p, int side, int rosterIndex) {
  if (side < 1 || side > 2 || rosterIndex < 1 || rosterIndex > 100) return nullptr;
  return &p.working->PlayerTable[static_cast<std::size_t>(side)][static_cast<std::size_t>(rosterIndex)];
}

// Takes a null player as "no photo", which lets callers pass SidePlayerOrNull's result straight in
// and reach their generic branch without a check of their own.
std::optional<MediaFile> PlayerPhoto(Program& p, const PlayerRecord* player, const PictureTestOptions& options) {
  if (player == nullptr) return std::nullopt;
  return PictureFileTest(p.settings->PlayerPhotoFolder, player->PhotoFile, options);
}

PictureSource FileSource(const MediaFile& f) {
  PictureSource s;
  s.kind = PictureSource::Kind::File;
  s.file = f.path.string();
  return s;
}

PictureSource GenericSource(GenericRole role, bool left) {
  PictureSource s;
  s.kind = PictureSource::Kind::Generic;
  s.generic = GenericRoleName(role);
  s.mirrored = left;
  return s;
}

// The side's uniform takes the place of the photo when the person prefers it and
// the uniform was found.
void ApplyUniformRule(Program& p, int side, PhotoChoice& choice) {
  // A uniform that was not found leaves the choice as it was. When one is found, the choice
  // becomes visible even if it was hidden, but `found` keeps the value the caller gave it.
  if (Prefs(p).Get(setting::UniformInsteadOfPhoto) != 1) return;
  PhotoChoice uniform = FindTeamUniform(p, side);
  if (!uniform.visible) return;
  choice.shows = PhotoChoice::Shows::Uniform;
  choice.source = uniform.source;
  choice.visible = true;
}

std::string PlayerTip(const PlayerRecord& r) { return " " + Trim(r.FirstName) + " " + Trim(r.LastName) + " "; }

bool TeamNumberUsable(int team, int last) { return team >= 1 && team <= last; }

}  // namespace

// Clamping keeps the name within the eight figures: 9 gives "weather-7" and -1 gives "weather-0".
std::string WeatherIconName(int n) { return "weather-" + std::to_string(std::clamp(n, 0, 7)); }

PhotoChoice FindTeamLogo(Program& p, int teamSlot) {
  PhotoChoice choice;
  int team = teamSlot >= 1 && teamSlot <= 2 ? p.working->SlotTeamNumber[static_cast<std::size_t>(teamSlot)] : 0;
  const auto& teams = p.directory->TeamTable;
  // Team 0, which also stands for a bad slot, and numbers past the table return the empty choice;
  // `ran` stays true here, unlike in FindTeamUniform.
  if (team < 1 || static_cast<std::size_t>(team) >= teams.size()) return choice;
  std::string name = Upper(Trim(teams[static_cast<std::size_t>(team)].TeamLogoFile));
  if (auto file = PictureFileTest(p.settings->TeamLogoFolder, name, kTeamLogoTest)) {
    choice.shows = PhotoChoice::Shows::File;
    choice.source = FileSource(*file);
    choice.found = choice.visible = true;
  }
  return choice;
}

PhotoChoice FindTeamUniform(Program& p, int teamSlot) {
  PhotoChoice choice;
  int team = teamSlot >= 1 && teamSlot <= 2 ? p.working->SlotTeamNumber[static_cast<std::size_t>(teamSlot)] : 0;
  const auto& managers = p.directory->ManagerTable;
  // `ran` = false tells "nothing to look for" apart from "looked and found no file". The size test
  // is needed beside the limit of 80 because the table may be shorter than that.
  if (p.session.GameInProgress == "N" || !TeamNumberUsable(team, 80) || static_cast<std::size_t>(team) >= managers.size()) {
    choice.ran = false;
    return choice;
  }
  // Slot 1 takes the team's first uniform picture and slot 2 its second.
  const std::string& name = managers[static_cast<std::size_t>(team)].UniformPictureFiles[teamSlot == 1 ? 0 : 1];
  if (auto file = PictureFileTest(p.settings->UniformPictureFolder, name, kUniformTest)) {
    choice.shows = PhotoChoice::Shows::Uniform;
    choice.source = FileSource(*file);
    choice.found = choice.visible = true;
  }
  return choice;
}

PhotoChoice FindBaseRunnerPhoto(Program& p, int base) {
  GameState& g = *p.game;
  PhotoChoice choice;
  int runner = base >= 1 && base <= 3 ? g.Runners.RunnerOnBase(base) : 0;
  // An empty base gives runner 0 and so no record; it ends in the generic branch like a runner
  // without a photo, and is visible too. The result therefore doesn't tell whether the base is
  // occupied.
  if (auto file = PlayerPhoto(p, SidePlayerOrNull(p, g.BattingSide, runner), kPlayerPhotoTest)) {
    choice.shows = PhotoChoice::Shows::File;
    choice.source = FileSource(*file);
    choice.found = true;
  } else {
    choice.shows = PhotoChoice::Shows::Generic;
    choice.source = GenericSource(GenericRole::BaseRunner, false);
  }
  choice.visible = true;
  ApplyUniformRule(p, g.BattingSide, choice);
  return choice;
}

PhotoChoice FindFieldBatterPhoto(Program& p, int rosterIndex, int batterBoxSide) {
  GameState& g = *p.game;
  const SettingsRecord& prefs = Prefs(p);
  PhotoChoice choice;
  (void)batterBoxSide;  // the caller's control; the choice is the same for either box
  PlayerRecord* batter = SidePlayerOrNull(p, g.BattingSide, rosterIndex);
  if (batter == nullptr) {
    choice.ran = false;
    return choice;
  }
  bool wanted = prefs.Get(setting::FieldPhotoBatter) == 1;
  if (wanted) {
    if (auto file = PlayerPhoto(p, batter, kPlayerPhotoTest)) {
      choice.shows = PhotoChoice::Shows::File;
      choice.source = FileSource(*file);
      choice.found = true;
      // Only a real photo can take the label away; with a generic figure `labelShown` keeps its
      // default of true.
      choice.labelShown = prefs.Get(setting::PlayerLabelsWithPhoto) != 0 && p.session.GameUnderway == "Y";
    }
  }
  // The generic source is filled in even when the batter's photo is not wanted, but it then counts
  // neither as found nor as visible.
  if (!choice.found) {
    choice.shows = PhotoChoice::Shows::Generic;
    choice.source = GenericSource(GenericRole::Batter, g.PitcherSplit == 1);
    choice.found = wanted && prefs.Get(setting::GenericPhotoIfMissing) == 1;
  }
  // ApplyUniformRule sets `visible` by itself, so it must stay inside this test, or a uniform
  // would show a batter the preferences leave out.
  if (wanted) {
    ApplyUniformRule(p, g.BattingSide, choice);
    choice.visible = true;
  }
  return choice;
}

PhotoChoice FindMainBatterPhoto(Program& p) {
  GameState& g = *p.game;
  const SettingsRecord& prefs = Prefs(p);
  PhotoChoice choice;
  int side = g.BattingSide;
  int place = g.CurrentBattingPlace[side];
  // A batting place outside 1 to 10 becomes batter 0, which has no record, so the finder reports
  // that it did not run.
  int batter = place >= 1 && place <= 10 ? g.BattingOrder[side][static_cast<std::size_t>(place)] : 0;
  PlayerRecord* record = SidePlayerOrNull(p, side, batter);
  if (record == nullptr) {
    choice.ran = false;
    return choice;
  }
  if (auto file = PlayerPhoto(p, record, kPlayerPhotoTest)) {
    choice.shows = PhotoChoice::Shows::File;
    choice.source = FileSource(*file);
    choice.found = true;
    choice.tip = PlayerTip(*record);
  } else if (prefs.Get(setting::GenericPhotoIfMissing) == 1) {
    choice.shows = PhotoChoice::Shows::Generic;
    choice.source = GenericSource(GenericRole::Batter, g.PitcherSplit == 1);
    choice.found = true;
  }
  // `found` stays true when the preference hides the photo, so the two flags can differ.
  choice.visible = choice.found && prefs.Get(setting::ShowMainBatterPhoto) != 0;
  return choice;
}

PhotoChoice FindMainPitcherPhoto(Program& p) {
  GameState& g = *p.game;
  const SettingsRecord& prefs = Prefs(p);
  PhotoChoice choice;
  PlayerRecord* pitcher = SidePlayerOrNull(p, g.FieldingSide, g.PitcherIndex);
  if (pitcher != nullptr) {
    if (auto file = PlayerPhoto(p, pitcher, kPlayerPhotoTest)) {
      choice.shows = PhotoChoice::Shows::File;
      choice.source = FileSource(*file);
      choice.found = true;
      choice.tip = PlayerTip(*pitcher);
    }
  }
  // This also runs without a pitcher: the figure is then unmirrored and may count as found, but
  // the test for a record below keeps it hidden.
  if (!choice.found && prefs.Get(setting::GenericPhotoIfMissing) == 1) {
    choice.shows = PhotoChoice::Shows::Generic;
    choice.source = GenericSource(GenericRole::Pitcher, pitcher != nullptr && pitcher->Throws == 'L');
    choice.found = true;
  }
  choice.visible = choice.found && prefs.Get(setting::ShowMainPitcherPhoto) == 1 && pitcher != nullptr;
  return choice;
}

PhotoChoice FindFielderPhoto(Program& p, int position) {
  GameState& g = *p.game;
  const SettingsRecord& prefs = Prefs(p);
  PhotoChoice choice;
  int fielder = position >= 1 && position <= 9 ? g.PlayerAtPosition[g.FieldingSide][static_cast<std::size_t>(position)] : 0;
  PlayerRecord* record = SidePlayerOrNull(p, g.FieldingSide, fielder);
  if (auto file = PlayerPhoto(p, record, kFielderPhotoTest)) {
    choice.shows = PhotoChoice::Shows::File;
    choice.source = FileSource(*file);
    choice.found = choice.visible = true;
  } else {
    bool generic = prefs.Get(setting::GenericPhotoIfMissing) == 1;
    // Skipping leaves the choice at Nothing, which also shuts out the uniform below. It takes all
    // three: an icon style below 2, generic photos off and labels on.
    bool skip = prefs.Get(setting::ChalkboardIconStyle) < 2 && !generic && prefs.Get(setting::PlayerLabelsWithPhoto) != 0;
    if (!skip && record != nullptr) {
      // With generic photos off the figure is set but stays hidden; it is still needed, because
      // the uniform step replaces only a choice that shows something.
      choice.shows = PhotoChoice::Shows::Generic;
      choice.source = GenericSource(GenericRoleOfPosition(position), record->Throws == 'L');
      choice.found = generic;
      choice.visible = generic;
    }
  }
  // Position 1 is the pitcher, who has a preference of his own; the other positions share one.
  bool uniformHere = position == 1 ? prefs.Get(setting::FieldPhotoPitcher) == 1 : prefs.Get(setting::FieldPhotoFielders) == 1;
  if (choice.shows != PhotoChoice::Shows::Nothing && uniformHere) ApplyUniformRule(p, g.FieldingSide, choice);
  return choice;
}

// A park picture 10200 wide with both settings at 2 gives 750 by 1125. Each step of the park scale
// adds or takes 30 percent and each step of the photo size 20 percent, so a photo size of 3 gives
// 900 by 1350. The height comes from the unrounded width: a park 5100 wide gives 375 by 563, from
// 562.5.
PhotoSize MainPhotoSizeFor(int parkImageWidth, int parkPhotoScale, int mainPhotoSize) {
  double w = parkImageWidth / 10200.0 * 750.0 * (1 + (parkPhotoScale - 2) * 0.3) * (1 + (mainPhotoSize - 2) * 0.2);
  PhotoSize size;
  size.width = static_cast<int>(std::lround(w));
  size.height = static_cast<int>(std::lround(1.5 * w));
  return size;
}

namespace {

// Both helpers accept a null item, so a control missing from the screen model counts as hidden and
// has a default rectangle.
bool Shows(const DisplayItem* item) { return item != nullptr && item->visible; }
TwipRect RectOf(const DisplayItem* item) { return item != nullptr ? item->rect : TwipRect{}; }

}  // namespace

TwipRect MainPhotoRect(const GameScreenModel& screen, const SettingsRecord& prefs, int side, bool batter,
                       int parkPhotoScale) {
  TwipRect park = RectOf(screen.Find("ParkImage"));
  PhotoSize size = MainPhotoSizeFor(park.width, parkPhotoScale, prefs.Get(setting::MainPhotoSize));
  // Side 1 starts at the park's left edge; any other side ends one twip short of the right edge.
  // With the park at 0, 10200 wide, and a photo of 750, left is 9449.
  TwipRect r{side == 1 ? park.left : park.left + park.width - size.width - 1, 1, size.width, size.height};
  if (prefs.Get(setting::PlayCallBoxLayout) == 1) {
    const DisplayItem* box = screen.Find("TeamBox", side);
    const DisplayItem* stats = screen.Find("Picture1", side);
    int location = batter ? prefs.Get(setting::BatterStatBoxLocation) : prefs.Get(setting::PitcherStatBoxLocation);
    // The team box wins over the stat box when both show. A box at top 1 and 600 high puts the
    // photo at 621. For the stat box only the height counts, which takes it to stand at the top
    // edge.
    if (Shows(box)) r.top = box->rect.top + box->rect.height + 20;
    else if (location == 2 && Shows(stats)) r.top = stats->rect.height + 20;
  }
  return r;
}

TwipRect UniformRect(const GameScreenModel& screen, const SettingsRecord& prefs, int teamSlot) {
  const DisplayItem* logo = screen.Find("TeamImage", teamSlot);
  TwipRect logoRect = RectOf(logo);
  int height = logoRect.height;
  // The size comes from the logo even when the logo is hidden and the scoreboard gives the place:
  // a logo 900 high makes the uniform 599 wide.
  int width = static_cast<int>(std::lround(0.666 * height));
  if (prefs.Get(setting::ShowTeamUniformPhoto) != 1) return {-99999, -99999, width, height};
  TwipRect beside = Shows(logo) ? logoRect : RectOf(screen.Find("ScorePicture"));
  // Slot 1 stands to the left of its neighbour and slot 2 to the right, with a gap of 10. Beside a
  // logo at 3000, 900 wide, a uniform of 599 starts at 2391 or at 3910.
  int left = teamSlot == 1 ? beside.left - 10 - width : beside.left + beside.width + 10;
  return {left, beside.top, width, height};
}

}  // namespace bb
