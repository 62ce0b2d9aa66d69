// Team mod files (".ZTM", made by other users) fuzzed through their reader and the
// assignment that lays a mod over a team: an input replaces one stretch of a mod the
// tools wrote (its names, its font, its texts), or is the whole file. What is read
// must encode again to the same bytes; every file name the team takes from a mod
// must be a bare name that is in its media folder; a mod's own file name must be a
// bare name; and nothing outside the media folders may change.
#include <array>

#include "league/exchange/team_mod.h"
#include "platform/files/paths.h"
#include "program/directory_state.h"
#include "program/settings_state.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "store/team/font/team_font.h"
#include "support/fuzz_world.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

constexpr const char* kModName = "Riverton        RIV 1990-1999 Home.ZTM";

struct Stretch {
  std::size_t offset;  // kTeamModRecordLength: the input is the whole file
};
const std::array<Stretch, 5> kStretches = {{{0}, {66}, {117}, {197}, {kTeamModRecordLength}}};

class FixedFonts : public FontPort {
 public:
  bool FontUsable(const std::string& name) const override { return name == "Arial" || name == "Riverton Sans"; }
};

fs::path Media(Program& p, const char* kind) { return p.folders.DataRootFolder / kind; }

void PointMediaFolders(Program& p) {
  Settings& s = *p.settings;
  s.TeamLogoFolder = Media(p, "TeamLogos");
  s.UniformPictureFolder = Media(p, "Uniforms");
  s.PlayerPhotoFolder = Media(p, "PlayerPhotos");
  s.SoundsFolder = Media(p, "Sounds");
}

void Prepare(Program& p) {
  PointMediaFolders(p);
  for (const char* kind : {"TeamLogos", "Uniforms", "PlayerPhotos", "Sounds"}) fs::create_directories(Media(p, kind));
  // The files the mod names, and one short file a name may reach (and the
  // assignment then deletes).
  fuzz::WriteFile(Media(p, "TeamLogos") / "otters.jpg", Bytes(40, 7));
  fuzz::WriteFile(Media(p, "Uniforms") / "home.jpg", Bytes(40, 7));
  fuzz::WriteFile(Media(p, "Uniforms") / "tiny.jpg", Bytes(4, 7));
  fuzz::WriteFile(Media(p, "PlayerPhotos") / "boss.jpg", Bytes(40, 7));
  fuzz::WriteFile(Media(p, "Sounds") / "win.wav", Bytes(40, 7));
  TeamModRecord m;
  m.ModCity = "Riverton";
  m.ModNickname = "Otters";
  m.ModAbbreviation = "RIV";
  m.ModFirstYear = 1990;
  m.ModLastYear = 1999;
  m.ModFontName = "Riverton Sans";
  m.ModLogoFile = "otters.jpg";
  m.ModUniformFiles = {"tiny.jpg", "home.jpg"};
  m.ModManagerPhoto = "boss.jpg";
  m.ModVictorySong = "win.wav";
  m.ModAliasAbbreviations = {"RV", "OTT", "", "", "", ""};
  m.ModMarker = kTeamModMarkerValue;
  m.ModAlternateNickname = "River Otters";
  fuzz::WriteFile(p.folders.ActiveLeagueFolder / kModName, EncodeTeamMod(m));
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("mod_files", Prepare);
  return world;
}

void CheckName(const std::string& name, const fs::path& folder, const std::string& before, const char* what) {
  if (name == before) return;
  const std::string bare = Trim(name);
  if (!IsBareName(bare) || !fs::is_regular_file(InFolder(folder, bare))) fuzz::Fail(std::string("a mod set the ") + what + " to a file outside its folder");
}

void ReadAndAssign(Program& p) {
  PointMediaFolders(p);
  const std::optional<TeamModRecord> mod = ReadTeamMod(p.folders.ActiveLeagueFolder / kModName);
  if (!mod) return;
  const Bytes once = EncodeTeamMod(*mod);
  const std::optional<TeamModRecord> again = DecodeTeamMod(once);
  if (!again || EncodeTeamMod(*again) != once) fuzz::Fail("a mod read back differs from its encoding");
  if (!IsBareName(TeamModFileName(*mod, "Home"))) fuzz::Fail("a mod's file name is no bare name");
  TeamRecord& t = p.directory->TeamTable[1];
  ManagerRecord& m = p.directory->ManagerTable[1];
  t.TeamLogoFile = "kept.jpg";
  m.UniformPictureFiles = {"kept.jpg", "kept.jpg"};
  m.ManagerPhotoFile = "kept.jpg";
  m.VictorySongFile = "kept.wav";
  const FixedFonts fonts;
  std::string missing;
  ApplyTeamMod(p, 1, *mod, fonts, missing);
  const Settings& s = *p.settings;
  CheckName(t.TeamLogoFile, s.TeamLogoFolder, "kept.jpg", "logo");
  CheckName(m.UniformPictureFiles[0], s.UniformPictureFolder, "kept.jpg", "road uniform");
  CheckName(m.UniformPictureFiles[1], s.UniformPictureFolder, "kept.jpg", "home uniform");
  CheckName(m.ManagerPhotoFile, s.PlayerPhotoFolder, "kept.jpg", "manager photo");
  CheckName(m.VictorySongFile, s.SoundsFolder, "kept.wav", "victory song");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, kStretches.size());
  const Stretch& at = kStretches[input.pick];
  fuzz::RunLoadCheck(World(), {
                                  [&](Program& p) {
                                    const fs::path file = p.folders.ActiveLeagueFolder / kModName;
                                    if (at.offset >= kTeamModRecordLength) {
                                      fuzz::WriteFile(file, input.bytes);
                                      return;
                                    }
                                    Bytes whole = ReadWholeFile(file);
                                    const std::size_t n = std::min(input.bytes.size(), whole.size() - at.offset);
                                    std::copy(input.bytes.begin(), input.bytes.begin() + static_cast<std::ptrdiff_t>(n),
                                              whole.begin() + static_cast<std::ptrdiff_t>(at.offset));
                                    fuzz::WriteFile(file, whole);
                                  },
                                  ReadAndAssign,
                                  [](Program& p) {
                                    return std::vector<fs::path>{Media(p, "TeamLogos"), Media(p, "Uniforms"),
                                                                 Media(p, "PlayerPhotos"), Media(p, "Sounds")};
                                  },
                              });
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  const Bytes file = ReadWholeFile(p->folders.ActiveLeagueFolder / kModName);
  for (std::size_t k = 0; k < kStretches.size(); ++k) {
    const std::size_t start = std::min(kStretches[k].offset, file.size());
    const Bytes stretch(file.begin() + static_cast<std::ptrdiff_t>(k + 1 == kStretches.size() ? 0 : start), file.end());
    fuzz::WriteFile(folder / ("stretch" + std::to_string(k)), fuzz::SeedOf(k, stretch));
  }
}

void FuzzPrepareWorld() { World(); }
