#include "league/exchange/mod_archives.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <system_error>

#include "league/exchange/exchange_files.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/index_cast.h"
#include "platform/files/paths.h"
#include "platform/text/text_encoding.h"
#include "platform/files/zip_archive.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "records/team_sounds.h"
#include "store/team/team_io.h"

namespace bb {
namespace fs = std::filesystem;
namespace {

constexpr std::array<ModArchiveKindInfo, kModArchiveKinds> kKinds = {{
    {"Baseball-Logos.zip", "Logos", "BASEBALL-LOGOS"},
    {"Baseball-Uniforms.zip", "Uniforms", "BASEBALL-UNIFORMS"},
    {"Baseball-PlayerPhotos.zip", "PlayerPhotos", "BASEBALL-PLAYERPHOTOS"},
    {"Baseball-ManagerPhotos.zip", "ManagerPhotos", "BASEBALL-MANAGERPHOTOS"},
    {"Baseball-VictorySongs.zip", "VictorySongs", "BASEBALL-VICTORYSONGS"},
    {"Baseball-TeamStadiumSounds.zip", "TeamStadiumSounds", "BASEBALL-TEAMSTADIUMSOUNDS"},
}};

bool IsSoundKind(int kind) { return kind == kModVictorySongs || kind == kModStadiumSounds; }

// Whether an entry's name is a file of the kind: a picture for the picture kinds,
// a sound for the sound kinds.
bool OfKind(int kind, const std::string& entry) {
  const std::string ext = UpperAscii(fs::path(entry).extension().string());
  static const std::set<std::string> kPictures = {".JPG", ".JPEG", ".GIF", ".BMP", ".PNG", ".WMF", ".EMF"};
  static const std::set<std::string> kSounds = {".WAV", ".MP3", ".MID", ".MIDI", ".WMA"};
  return IsSoundKind(kind) ? kSounds.count(ext) > 0 : kPictures.count(ext) > 0;
}

// What a mod archive may unpack to: media files, never a flood.
ZipLimits MediaLimits() {
  ZipLimits l;
  l.entryBytes = 32ull << 20;
  l.totalBytes = 512ull << 20;
  l.entries = 5000;
  return l;
}

}  // namespace

const std::array<ModArchiveKindInfo, kModArchiveKinds>& ModArchiveKindTable() { return kKinds; }

std::string ModArchiveName(int kind, const std::string& description, bool described) {
  if (kind < 0 || kind >= kModArchiveKinds) return {};
  if (!described) return kKinds[U(kind)].designName;
  return std::string("Baseball-") + kKinds[U(kind)].kindWord + "-" + Trim(description) + ".zip";
}

int ModArchiveKindOfName(const std::string& name) {
  const std::string upper = UpperAscii(name);
  // The longest prefix first would matter only if one were the start of another;
  // none is, but the photo kinds share a stem, so the whole prefix is compared.
  for (int k = 0; k < kModArchiveKinds; ++k)
    if (upper.rfind(kKinds[U(k)].prefix, 0) == 0) return k;
  return -1;
}

fs::path ModKindFolder(const Program& p, int kind) {
  const Settings& s = *p.settings;
  switch (kind) {
    case kModLogos: return s.TeamLogoFolder;
    case kModUniforms: return s.UniformPictureFolder;
    case kModPlayerPhotos:
    case kModManagerPhotos: return s.PlayerPhotoFolder;
    case kModVictorySongs:
    case kModStadiumSounds: return s.SoundsFolder;
    default: return {};
  }
}

std::vector<std::string> ModArchiveNamesOfTeam(Program& p, int kind, int team) {
  std::vector<std::string> names;
  if (!IsTeamNumber(team)) return names;
  WorkingSet& w = *p.working;
  w.TeamSlot = 1;
  w.CurrentTeam = team;
  w.SlotTeamNumber[1] = team;
  LoadTeam(p);
  const TeamRecord& t = p.directory->TeamTable[At(team)];
  const ManagerRecord& m = p.directory->ManagerTable[At(team)];
  auto add = [&](const std::string& name) {
    std::string trimmed = Cp1252ToUtf8(Trim(name));
    if (!trimmed.empty()) names.push_back(std::move(trimmed));
  };
  switch (kind) {
    case kModLogos: add(t.TeamLogoFile); break;
    case kModUniforms:
      add(m.UniformPictureFiles[0]);
      add(m.UniformPictureFiles[1]);
      break;
    case kModPlayerPhotos:
      for (int r = 1; r <= kRosterPlaces; ++r) add(w.PlayerTable[1][At(r)].PhotoFile);
      break;
    case kModManagerPhotos: add(m.ManagerPhotoFile); break;
    case kModVictorySongs: add(m.VictorySongFile); break;
    case kModStadiumSounds:
      for (int n = 1; n <= 100; ++n) add(w.TeamSoundTable[At(team)].File(n % 10, n / 10));
      break;
    default: break;
  }
  return names;
}

ModArchiveCreation CreateModArchives(Program& p, const fs::path& folder, const std::vector<int>& kinds,
                                     const std::vector<std::string>& names, const std::vector<int>& teams) {
  ModArchiveCreation out;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const int kind = kinds[i];
    std::string name = i < names.size() ? names[i] : ModArchiveName(kind, {}, false);
    if (!UpperAscii(name).ends_with(".ZIP")) name += ".zip";
    if (!IsBareName(name)) {
      out.failures.push_back(name + ": no file name");
      continue;
    }
    const fs::path source = ModKindFolder(p, kind);
    std::vector<ZipSource> files;
    std::set<std::string> taken;
    for (int team : teams)
      for (const std::string& file : ModArchiveNamesOfTeam(p, kind, team)) {
        if (!IsBareName(file) || !taken.insert(UpperAscii(file)).second) continue;
        const fs::path path = InFolder(source, file);
        std::error_code ec;
        if (fs::is_regular_file(path, ec)) files.push_back({path, path.filename().string()});
      }
    if (files.empty()) {
      out.failures.push_back(name + ": none of the files is in " + source.string());
      continue;
    }
    const ZipResult z = CreateArchive(folder / name, files);
    if (!z.ok) {
      out.failures.push_back(name + ": " + z.error);
      continue;
    }
    ++out.archives;
    out.written.push_back(folder / name);
  }
  return out;
}

std::string ModArchiveCreationMessage(const ModArchiveCreation& c, int teams, const fs::path& folder) {
  std::string text = "Zip Files Created: " + std::to_string(c.archives) + "\r\n\r\nTeams Included: " +
                     std::to_string(teams) + "\r\n\r\nLocation: " + folder.string();
  if (!c.failures.empty()) {
    text += "\r\n\r\nNot created:";
    for (const std::string& f : c.failures) text += "\r\n" + f;
  }
  return text;
}

std::vector<std::string> ModArchivesIn(const fs::path& folder) {
  std::vector<std::string> names = FolderFilesByExtension(folder, [](const std::string& ext) { return ext == ".ZIP"; });
  std::erase_if(names, [](const std::string& name) { return ModArchiveKindOfName(name) < 0; });
  return names;
}

ModInstallOutcome InstallModArchive(Program& p, const fs::path& archive) {
  ModInstallOutcome out;
  const std::string name = archive.filename().string();
  const int kind = ModArchiveKindOfName(name);
  if (kind < 0) {
    out.error = name + " is no mod archive.";
    return out;
  }
  out.folder = ModKindFolder(p, kind);
  std::string error;
  const std::vector<std::string> entries = ListArchive(archive, &error);
  if (entries.empty()) {
    out.error = name + (error.empty() ? std::string(" holds nothing.") : ": " + error);
    return out;
  }
  for (const std::string& entry : entries) {
    if (entry.ends_with('/') || entry.ends_with('\\')) continue;  // a folder of the archive
    if (!OfKind(kind, entry)) {
      out.error = name + " holds " + entry + ", which is no file of its kind; nothing was installed.";
      return out;
    }
  }
  ExtractOptions options;
  options.bareNames = true;
  const ZipResult z = ExtractArchive(archive, out.folder, MediaLimits(), options);
  if (!z.ok) {
    out.error = name + ": " + (z.error.empty() ? std::string("it could not be unpacked") : z.error) + "; nothing was installed.";
    return out;
  }
  out.ok = true;
  out.files = z.filesWritten;
  return out;
}

}  // namespace bb
