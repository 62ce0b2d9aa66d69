/*
 * Turns the file names held in a team's records into pictures and sounds, and writes new choices
 * back into those records. Names are kept blank-padded to a fixed width, so readers trim them, and
 * ShownFile turns them into a path only when the file exists in its media folder. The assigning
 * commands work on the working set's CurrentTeam, which must be set first, and refuse team numbers
 * outside the editable ranges. Logo, photo and uniform changes are saved at once, while victory
 * song and stadium sound choices change only the records in memory. All playback goes through the
 * one player kEditorSoundPlayer.
 */
#include "roster/team_editor/team_media.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/bytes/bytes.h"
#include "platform/media/media_port.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/league/league_data.h"
#include "store/team/team_io.h"

namespace bb {
namespace fs = std::filesystem;

namespace {

// The cast to unsigned char matters: toupper is undefined for a negative char, which a byte above
// 127 can be.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// A name of four characters or fewer comes back whole, so the substr start never wraps below zero.
std::string LastFour(const std::string& s) { return Upper(s.size() <= 4 ? s : s.substr(s.size() - 4)); }

// Team 0 and the gap 81..200 are refused. The commands test this before they touch a table.
bool EditableTeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

// A negative number becomes a huge index in the cast, so at() throws instead of reading outside
// the table.
TeamRecord& Team(Program& p, int team) { return p.directory->TeamTable.at(static_cast<std::size_t>(team)); }
ManagerRecord& Manager(Program& p, int team) { return p.directory->ManagerTable.at(static_cast<std::size_t>(team)); }

// SaveTeam is handed only the Program, so the current slot's team number is brought in line with
// CurrentTeam before the call.
void SaveCurrentTeam(Program& p) {
  WorkingSet& w = *p.working;
  w.SlotTeamNumber.at(static_cast<std::size_t>(w.TeamSlot)) = w.CurrentTeam;
  SaveTeam(p);
}

// Gives -1 on failure, which any minimum-size test then rejects along with files that are too
// short.
long long FileSize(const fs::path& file) {
  std::error_code ec;
  auto size = fs::file_size(file, ec);
  return ec ? -1 : static_cast<long long>(size);
}

bool EditedEvent(int event) { return event >= 0 && event < kEditedSoundEvents; }

}  // namespace

const std::array<const char*, 6>& TeamMediaTabCaptions() {
  static const std::array<const char*, 6> captions = {"Logo", "Manager", "Road Uniform", "Home Uniform", "Victory Song",
                                                      "Stadium Sounds"};
  return captions;
}

std::vector<std::string> StadiumSoundEventCaptions() {
  std::vector<std::string> out;
  for (int n = 1; n <= 3; ++n) out.push_back("7th Inning Stretch " + std::to_string(n) + " of 3");
  for (int n = 1; n <= 3; ++n) out.push_back("Rally " + std::to_string(n) + " of 3");
  for (int n = 1; n <= 3; ++n) out.push_back("Organ " + std::to_string(n) + " of 3");
  // Only two vendor calls exist, although their captions count three.
  for (int n = 1; n <= 2; ++n) out.push_back("Stadium Vendor " + std::to_string(n) + " of 3");
  return out;
}

std::string SoundListDashes() { return std::string(99, '-'); }

// "Logo.jpg" at width 20 becomes its 8 characters and 12 blanks; an empty name becomes all blanks,
// which is how the delete commands clear a field.
std::string FitName(const std::string& name, std::size_t width) {
  std::string out = name.substr(0, std::min(width, name.size()));
  out.resize(width, ' ');
  return out;
}

// Expects a trimmed name, since padding would fill the last four characters. "a.jpeg" yields
// "JPEG" without its dot, hence the one ending written without it.
bool HasPictureEnding(const std::string& name) {
  const std::string end = LastFour(name);
  return end == ".JPG" || end == ".BMP" || end == ".GIF" || end == ".WMF" || end == "JPEG";
}

std::vector<std::string> MediaFolderFiles(const fs::path& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  // The error_code forms keep a missing folder from throwing. An error partway ends the loop, and
  // the names gathered so far are still sorted and returned.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // A separate error code, so one entry that cannot be examined is skipped without ending the
    // whole listing.
    std::error_code kind;
    if (!it->is_regular_file(kind)) continue;
    std::string name = it->path().filename().string();
    if (IsBareName(name)) out.push_back(std::move(name));
  }
  std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) { return FoldCase(a) < FoldCase(b); });
  return out;
}

std::vector<std::string> SoundFolderFiles(Program& p) {
  std::vector<std::string> out;
  for (std::string& name : MediaFolderFiles(p.settings->SoundsFolder)) {
    const std::string folded = FoldCase(name);
    if (folded.find(".mp3") != std::string::npos || folded.find(".wav") != std::string::npos) out.push_back(std::move(name));
  }
  return out;
}

std::vector<std::string> SoundListEntries(const std::vector<std::string>& soundFiles) {
  std::vector<std::string> out{SoundListDashes()};
  out.insert(out.end(), soundFiles.begin(), soundFiles.end());
  return out;
}

// The bare-name check comes before the join, so a name carrying a path never reaches the disk.
// Callers need only test the result for empty.
fs::path ShownFile(const fs::path& folder, const std::string& name) {
  const std::string bare = Trim(name);
  if (!IsBareName(bare) || folder.empty()) return {};
  fs::path file = InFolder(folder, bare);
  return FileExists(file) ? file : fs::path();
}

// Team 0 has a logo to show although AssignLogo refuses to change it.
fs::path LogoToShow(Program& p, int team) {
  if (!EditableTeam(team) && team != 0) return {};
  return ShownFile(p.settings->TeamLogoFolder, Team(p, team).TeamLogoFile);
}

fs::path ManagerPhotoToShow(Program& p, int team) {
  std::string name = Trim(Manager(p, team).ManagerPhotoFile);
  if (!HasPictureEnding(name)) name = "Coach.jpg";
  return ShownFile(p.settings->PlayerPhotoFolder, name);
}

fs::path UniformToShow(Program& p, int team, int which) {
  // Checked before the index is formed: 1 reads element 0 and 2 reads element 1.
  if (which != 1 && which != 2) return {};
  std::string name = Trim(Manager(p, team).UniformPictureFiles[static_cast<std::size_t>(which - 1)]);
  if (!HasPictureEnding(name)) name = "Logo.jpg";
  return ShownFile(p.settings->UniformPictureFolder, name);
}

fs::path LogoPreview(Program& p, const std::string& name) {
  const std::string end = LastFour(name);
  if (end != ".JPG" && end != ".BMP" && end != ".GIF" && end != ".WMF") return {};
  fs::path file = ShownFile(p.settings->TeamLogoFolder, name);
  // A picture left a few bytes long by an interrupted copy is not shown.
  if (file.empty() || FileSize(file) < 20) return {};
  return file;
}

bool AssignLogo(Program& p, const std::string& selected) {
  const int team = p.working->CurrentTeam;
  if (!EditableTeam(team)) {
    p.Prompt().Beep();
    return false;
  }
  // A blank choice gets a message, whereas a name that is not bare is refused silently below.
  // Either way the stored logo stays as it was.
  if (Trim(selected).empty()) {
    p.Prompt().Message("You must highlight a logo!", "You must highlight a logo!");
    return false;
  }
  if (!IsBareName(Trim(selected))) return false;
  Team(p, team).TeamLogoFile = FitName(selected, kLogoNameWidth);
  SaveCurrentTeam(p);
  return true;
}

void DeleteLogo(Program& p) {
  const int team = p.working->CurrentTeam;
  if (!EditableTeam(team)) return;
  Team(p, team).TeamLogoFile = FitName("", kLogoNameWidth);
  SaveCurrentTeam(p);
}

void AssignManagerPhoto(Program& p, const std::string& selected) {
  const int team = p.working->CurrentTeam;
  if (!EditableTeam(team)) return;
  // Unlike AssignLogo, a name that is not bare is stored as blanks, so the old photo is cleared
  // and ManagerPhotoToShow falls back to its default.
  const std::string name = IsBareName(Trim(selected)) ? selected : std::string();
  Manager(p, team).ManagerPhotoFile = FitName(name, kPictureNameWidth);
  SaveCurrentTeam(p);
}

void DeleteManagerPhoto(Program& p) { AssignManagerPhoto(p, ""); }

void AssignUniform(Program& p, int which, const std::string& selected) {
  const int team = p.working->CurrentTeam;
  if (!EditableTeam(team) || (which != 1 && which != 2)) return;
  // A refused name clears the uniform field here too, and the team is still saved.
  const std::string name = IsBareName(Trim(selected)) ? Trim(selected) : std::string();
  Manager(p, team).UniformPictureFiles[static_cast<std::size_t>(which - 1)] = FitName(name, kPictureNameWidth);
  SaveCurrentTeam(p);
}

void DeleteUniform(Program& p, int which) { AssignUniform(p, which, ""); }

std::vector<std::string> ViewAvailablePhotos(Program& p) {
  p.settings->PhotoListStale = 0;
  return MediaFolderFiles(p.settings->PlayerPhotoFolder);
}

bool SongEntryAccepted(Program& p, const std::string& entry) {
  // The length is taken before trimming, so blanks count. The 99-dash list entry is therefore
  // refused with the message.
  if (entry.size() <= kVictorySongWidth) return true;
  p.Prompt().Message(kSongTooLong, kSongTooLong);
  return false;
}

void StopTeamSound(MediaPort& media) { media.SetSource(kEditorSoundPlayer, ""); }

void PlayStadiumSoundFile(Program& p, MediaPort& media, const std::string& file) {
  const fs::path found = ShownFile(p.settings->SoundsFolder, file);
  // With no file found the player is left untouched, so a sound already playing is not disturbed.
  if (found.empty()) return;
  media.SetVolume(kEditorSoundPlayer, 100);
  media.SetSource(kEditorSoundPlayer, found.string());
}

void TestSound(Program& p, MediaPort& media, const std::string& entry) {
  if (!SongEntryAccepted(p, entry)) return;
  PlayStadiumSoundFile(p, media, entry);
}

bool AssignVictorySong(Program& p, const std::string& entry) {
  const int team = p.working->CurrentTeam;
  // The length test runs first, so its message appears even when the team cannot be edited.
  if (!SongEntryAccepted(p, entry) || !EditableTeam(team)) return false;
  Manager(p, team).VictorySongFile = FitName(Trim(entry), kVictorySongWidth);
  return true;
}

// True means a file was handed to the player; on false neither volume nor source was changed.
bool PlayVictorySong(Program& p, MediaPort& media) {
  const int team = p.working->CurrentTeam;
  if (!EditableTeam(team)) return false;
  const std::string name = Trim(Manager(p, team).VictorySongFile);
  const std::string end = LastFour(name);
  if (end != ".WAV" && end != ".MP3") return false;
  const fs::path found = ShownFile(p.settings->SoundsFolder, name);
  if (found.empty()) return false;
  media.SetVolume(kEditorSoundPlayer, 100);
  media.SetSource(kEditorSoundPlayer, found.string());
  return true;
}

std::array<std::string, 10> StadiumSoundVariants(Program& p, int event) {
  std::array<std::string, 10> out;
  const int team = p.working->CurrentTeam;
  // A bad event or team yields ten empty strings, so the caller can always fill ten boxes.
  if (!EditedEvent(event) || !EditableTeam(team)) return out;
  const TeamSoundsRecord& sounds = p.working->TeamSoundTable.at(static_cast<std::size_t>(team));
  for (int v = 0; v < 10; ++v) out[static_cast<std::size_t>(v)] = Trim(sounds.File(v, event));
  return out;
}

void ChooseStadiumSound(Program& p, int event, int variant, const std::string& entry) {
  const int team = p.working->CurrentTeam;
  if (!EditedEvent(event) || variant < 0 || variant > 9 || !EditableTeam(team)) return;
  // The dashes (cut to the field) name no file: the slot plays nothing.
  p.working->TeamSoundTable.at(static_cast<std::size_t>(team)).File(variant, event) = FitName(entry, kStadiumSoundWidth);
}

bool ResetStadiumSounds(Program& p) {
  const int team = p.working->CurrentTeam;
  if (!EditableTeam(team)) return false;
  const std::string question = "Set stadium sounds to default sounds?";
  // Any answer but Yes leaves the sounds untouched.
  if (p.Prompt().Message(question, question, PromptButtons::YesNo, PromptIcon::Critical) != PromptAnswer::Yes) return false;
  SetDefaultTeamSounds(p, team);
  p.Prompt().Message("Stadium Sounds Reset!", "Stadium Sounds Reset!");
  return true;
}

}  // namespace bb
