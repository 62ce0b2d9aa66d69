// Other users' mod archives (the pictures and sounds their team mods name) fuzzed
// through the install that unpacks them into the media folder of their kind. The
// input's first byte picks the kind (by the archive's name) and how the rest is
// read: as the archive itself, or as a list of entries (name, a zero byte, the
// bytes, a zero byte, and so on) packed into an archive, so that short inputs
// reach the checks of the entries' names directly.
//
// An archive is installed whole or not at all: a refused one changes no file; an
// installed one writes files of its kind only, each directly in the kind's folder
// under a bare name, and installing it again changes nothing.
#include <array>
#include <string>
#include <vector>

#include "league/exchange/mod_archives.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/files/zip_archive.h"
#include "program/settings_state.h"
#include "support/fuzz_world.h"
#include "support/stored_zip.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

constexpr std::array<const char*, 4> kMediaFolders = {"TeamLogos", "Uniforms", "PlayerPhotos", "Sounds"};

fs::path Media(const Program& p, const char* kind) { return p.folders.DataRootFolder / kind; }
fs::path Downloads(const Program& p) { return p.folders.ProgramFolder.parent_path() / "downloads"; }

void PointMediaFolders(Program& p) {
  Settings& s = *p.settings;
  s.TeamLogoFolder = Media(p, "TeamLogos");
  s.UniformPictureFolder = Media(p, "Uniforms");
  s.PlayerPhotoFolder = Media(p, "PlayerPhotos");
  s.SoundsFolder = Media(p, "Sounds");
}

// Media folders holding a file or two already, one of which an archive may replace.
void Prepare(Program& p) {
  for (const char* kind : kMediaFolders) fs::create_directories(Media(p, kind));
  fuzz::WriteFile(Media(p, "TeamLogos") / "otters.jpg", Bytes(40, 7));
  fuzz::WriteFile(Media(p, "PlayerPhotos") / "Al_Player.jpg", Bytes(40, 8));
  fuzz::WriteFile(Media(p, "Sounds") / "win.wav", Bytes(40, 9));
  fs::create_directories(Downloads(p));
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("mod_archives", Prepare);
  return world;
}

// The entries of a list input: name, zero, bytes, zero, ...; a name without bytes
// after it is an empty file.
std::vector<fuzz::StoredEntry> EntriesOf(const Bytes& input) {
  std::vector<fuzz::StoredEntry> entries;
  std::size_t at = 0;
  while (at < input.size()) {
    std::size_t end = at;
    while (end < input.size() && input[end] != 0) ++end;
    fuzz::StoredEntry e;
    e.name.assign(input.begin() + static_cast<std::ptrdiff_t>(at), input.begin() + static_cast<std::ptrdiff_t>(end));
    at = end + 1;
    end = at;
    while (end < input.size() && input[end] != 0) ++end;
    if (at < input.size())
      e.bytes.assign(input.begin() + static_cast<std::ptrdiff_t>(at), input.begin() + static_cast<std::ptrdiff_t>(end));
    at = end + 1;
    entries.push_back(std::move(e));
  }
  return entries;
}

struct Choice {
  int kind = 0;
  bool entries = false;  // the input is a list of entries, not the archive
};

Choice ChoiceOf(std::size_t pick) { return {static_cast<int>(pick % kModArchiveKinds), (pick / kModArchiveKinds) % 2 == 1}; }
std::size_t PickOf(const Choice& c) { return static_cast<std::size_t>(c.kind) + (c.entries ? kModArchiveKinds : 0); }

fs::path ArchiveOf(const Program& p, int kind) { return Downloads(p) / ModArchiveName(kind, "", false); }

void CheckInstalled(Program& p, int kind, const ModInstallOutcome& out, const fuzz::FolderSnapshot& before) {
  const fs::path folder = ModKindFolder(p, kind);
  const fuzz::FolderSnapshot now = fuzz::TakeSnapshot(folder);
  if (!out.ok) {
    if (now != before) fuzz::Fail("a refused mod archive changed its kind's folder: " + out.error);
    return;
  }
  int changed = 0;
  for (const auto& [key, bytes] : now) {
    auto was = before.find(key);
    if (was != before.end() && was->second == bytes) continue;
    if (key.find('/') != std::string::npos) fuzz::Fail("a mod archive made a folder in its kind's folder: " + key);
    if (!IsBareName(key)) fuzz::Fail("a mod archive wrote a file under no bare name: " + key);
    ++changed;
  }
  if (changed > out.files) fuzz::Fail("a mod archive changed more files than it says it wrote");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, 2 * kModArchiveKinds);
  const Choice choice = ChoiceOf(input.pick);
  fuzz::RunLoadCheck(World(), {
                                  [&](Program& p) {
                                    fuzz::WriteFile(ArchiveOf(p, choice.kind),
                                                    choice.entries ? fuzz::StoredZip(EntriesOf(input.bytes)) : input.bytes);
                                  },
                                  [&](Program& p) {
                                    PointMediaFolders(p);
                                    const fuzz::FolderSnapshot before = fuzz::TakeSnapshot(ModKindFolder(p, choice.kind));
                                    const ModInstallOutcome out = InstallModArchive(p, ArchiveOf(p, choice.kind));
                                    CheckInstalled(p, choice.kind, out, before);
                                  },
                                  [&](Program& p) -> std::vector<fs::path> {
                                    PointMediaFolders(p);
                                    return {ModKindFolder(p, choice.kind)};
                                  },
                              });
  return 0;
}

// Archives of each kind as the program's own packer makes them (a picture or a
// sound at the top, one in a folder, one replacing a file already there), and the
// same entries as lists.
void FuzzMakeSeeds(const fs::path& folder) {
  const fs::path work = World().Template() / "seed-files";
  fs::create_directories(work);
  for (int kind = 0; kind < kModArchiveKinds; ++kind) {
    const bool sound = kind == kModVictorySongs || kind == kModStadiumSounds;
    const std::string ext = sound ? ".wav" : ".jpg";
    const std::vector<fuzz::StoredEntry> entries = {
        {"Riverton" + ext, Bytes(300, 'R')},
        {"Mods/Old/Lakeport" + ext, Bytes(120, 'L')},
        {(sound ? "win" : kind == kModLogos ? "otters" : "Al_Player") + ext, Bytes(60, 'N')},
    };
    std::vector<ZipSource> sources;
    Bytes list;
    for (const fuzz::StoredEntry& e : entries) {
      const fs::path file = work / fs::path(e.name).filename();
      fuzz::WriteFile(file, e.bytes);
      sources.push_back({file, e.name});
      list.insert(list.end(), e.name.begin(), e.name.end());
      list.push_back(0);
      list.insert(list.end(), e.bytes.begin(), e.bytes.end());
      list.push_back(0);
    }
    const std::string name = ModArchiveKindTable()[static_cast<std::size_t>(kind)].kindWord;
    const fs::path archive = work / "archive.zip";
    if (!CreateArchive(archive, sources).ok) fuzz::Fail("a seed archive was not written");
    Bytes seed{static_cast<std::uint8_t>(PickOf({kind, false}))};
    const Bytes bytes = ReadWholeFile(archive);
    seed.insert(seed.end(), bytes.begin(), bytes.end());
    fuzz::WriteFile(folder / (name + "_archive"), seed);
    Bytes listSeed{static_cast<std::uint8_t>(PickOf({kind, true}))};
    listSeed.insert(listSeed.end(), list.begin(), list.end());
    fuzz::WriteFile(folder / (name + "_entries"), listSeed);
  }
  fs::remove_all(work);
}

void FuzzPrepareWorld() { World(); }
