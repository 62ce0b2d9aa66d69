/*
 * Measures the picture files named by a team's records, deletes the ones too short to be pictures,
 * and falls back to a standard font when the team's own cannot be set. Both file checks trim the
 * name and go through RegularFileSize, which answers -1 for whatever must not be touched, so a
 * missing file and a refused name end the same way. The size limits differ: 50 bytes for the
 * purge, 10 for the drop check.
 */
#include "store/team/team_pictures.h"

#include <system_error>

#include "program/program.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "program/directory_state.h"
#include "program/settings_state.h"
#include "records/team_record.h"
#include "program/working_set.h"

namespace fs = std::filesystem;

namespace bb {
namespace {

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return s;
}

// Looks at the last four characters only, so "JPEG" is compared without its dot: "smith.jpeg" ends
// in "JPEG" and "smith.jpg" in ".JPG".
bool HasPictureEnding(const std::string& name) {
  if (name.size() < 4) return false;
  std::string end = Upper(name.substr(name.size() - 4));
  return end == ".JPG" || end == "JPEG" || end == ".WMF" || end == ".BMP";
}

// The size of a regular file (not a link) named `name` inside `folder`; -1 when
// the name is not a bare name or there is no such file.
long long RegularFileSize(const fs::path& folder, const std::string& name, fs::path& where) {
  if (folder.empty() || !IsBareName(name)) return -1;
  where = InFolder(folder, name);
  std::error_code ec;
  // symlink_status does not follow a link, so a link shows up as a link and is turned away; status
  // would report the type of its target instead.
  if (fs::symlink_status(where, ec).type() != fs::file_type::regular || ec) return -1;
  auto size = fs::file_size(where, ec);
  return ec ? -1 : static_cast<long long>(size);
}

}  // namespace

bool DeleteTinyPicture(const fs::path& folder, const std::string& file) {
  const std::string name = Trim(file);
  if (!HasPictureEnding(name)) return false;
  fs::path where;
  long long size = RegularFileSize(folder, name, where);
  // The -1 of a missing or refused file must be tested too, or it would count as shorter than 50.
  // A file of 49 bytes goes, one of 50 stays.
  if (size < 0 || size >= 50) return false;
  return RemoveNoted(where);
}

int CheckFileDropEmpty(const fs::path& folder, const std::string& file) {
  const std::string name = Trim(file);
  fs::path where;
  long long size = RegularFileSize(folder, name, where);
  if (size < 0) return 0;
  // The answer is 0 whether or not the removal succeeds.
  if (size < 10) {
    RemoveNoted(where);
    return 0;
  }
  return 1;
}

void PurgeBrokenTeamPhotos(Program& p) {
  WorkingSet& w = *p.working;
  const int slot = w.TeamSlot;
  const int team = w.SlotTeamNumber[slot];
  for (int k = 1; k <= kRosterPlaces; ++k) {
    PlayerRecord& r = w.PlayerTable[slot][k];
    if (r.PlayerTeamNumber != team) continue;
    r.PhotoFile = Trim(r.PhotoFile);
    DeleteTinyPicture(p.settings->PlayerPhotoFolder, r.PhotoFile);
  }
  // The players are matched by number alone, but the logo and manager steps index tables with it,
  // so a slot without a real team stops here.
  if (!IsTeamNumber(team)) return;
  DeleteTinyPicture(p.settings->TeamLogoFolder, p.directory->TeamTable[team].TeamLogoFile);
  ManagerRecord& m = p.directory->ManagerTable[team];
  m.ManagerPhotoFile = Trim(m.ManagerPhotoFile);
  // The screens look for the manager's photo among the player photos.
  DeleteTinyPicture(p.settings->PlayerPhotoFolder, m.ManagerPhotoFile);
  for (const auto& uniform : m.UniformPictureFiles) DeleteTinyPicture(p.settings->UniformPictureFolder, uniform);
}

void ApplyTeamFont(Program& p, const std::function<bool(const std::string&)>& fontUsable) {
  const int team = p.working->CurrentTeam;
  if (team < 1 || team > 240) return;
  ManagerRecord& m = p.directory->ManagerTable[team];
  // With no test function supplied no font can be proved, so the name becomes Arial then too.
  if (!fontUsable || !fontUsable(Trim(m.TeamFontName))) m.TeamFontName = "Arial";
}

}  // namespace bb
