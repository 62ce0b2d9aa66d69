// What the program takes over from another folder: a previous edition's park
// catalogue, user parks and park layouts through the park import (with the import
// window's choices and season texts as an input of their own), and another league's
// team and manager files through the import of team colours, nicknames and logos.
// The first byte picks the file; the other league's manager file (records of 20,000
// bytes) takes the input over a stretch of it, from an offset the input gives.
//
// Neither import writes into its source folder. A refused park import changes no
// file; one that completed wrote the program folder's park files and the ballpark
// pictures alone. The team look import writes the league's team and manager files and
// the logo folder; no team's city or home park changes, and every logo name it leaves
// is blank or a bare file name.
#include <string>
#include <vector>

#include "media/park_import.h"
#include "media/team_looks/team_look_import.h"
#include "platform/files/paths.h"
#include "platform/bytes/bytes.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/settings_state.h"
#include "records/manager_record.h"
#include "records/park/ballpark_record.h"
#include "records/team_record.h"
#include "store/catalog/ballparks.h"
#include "store/catalog/default_park_layout.h"
#include "store/catalog/park_layout.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"
#include "store/team_load_fixture.h"
#include "support/fuzz_world.h"
#include "support/tool_inputs.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

fuzz::FuzzWorld& World();

enum Pick : std::size_t { kParks, kUserParks, kLayouts, kChoices, kTeams, kManagers, kPickCount };

fs::path Root(const Program& p) { return p.folders.ProgramFolder.parent_path(); }
fs::path Edition(const Program& p) { return Root(p) / "Previous Edition"; }
fs::path Other(const Program& p) { return Root(p) / "Other League"; }
fs::path Pictures(const Program& p) { return Root(p) / "pictures"; }
fs::path Logos(const Program& p) { return Root(p) / "logos"; }
fs::path ChoicesFile(const Program& p) { return Root(p) / "choices.txt"; }

fs::path FileOf(const Program& p, std::size_t pick) {
  switch (pick) {
    case kParks: return Edition(p) / kStandardParksFile;
    case kUserParks: return Edition(p) / kUserParksFile;
    case kLayouts: return Edition(p) / kParkLayoutsFile;
    case kChoices: return ChoicesFile(p);
    case kTeams: return Other(p) / "Teamdata";
    default: return Other(p) / "ZTManager";
  }
}

// The window's choices: a byte of ticks, then the first and the last season's texts
// separated by a comma.
ParkImportOptions ChoicesOf(const Program& p) {
  const Bytes b = ReadWholeFile(ChoicesFile(p));
  ParkImportOptions o;
  o.sourceFolder = Edition(p);
  const int ticks = b.empty() ? 15 : b[0];
  o.parkLayouts = ticks & 1;
  o.photoAssignments = ticks & 2;
  o.generalInformation = ticks & 4;
  o.factors = ticks & 8;
  const std::string text = b.empty() ? std::string() : std::string(b.begin() + 1, b.end());
  const std::size_t comma = text.find(',');
  o.startYearText = text.substr(0, comma);
  o.lastYearText = comma == std::string::npos ? std::string() : text.substr(comma + 1);
  return o;
}

void ImportParks(Program& p) {
  const fuzz::FolderStamps program(World(), p.folders.ProgramFolder);
  const fuzz::FolderStamps pictures(World(), Pictures(p));
  const ParkImportResult r = ImportParkInformation(p, ChoicesOf(p));
  if (r.completed) return;
  fuzz::RequireUnchanged(program, "the park import");
  fuzz::RequireUnchanged(pictures, "the park import");
}

void ImportLooks(Program& p) {
  const std::vector<TeamRecord> before = p.directory->TeamTable;
  if (!ImportTeamColorsNicknamesLogos(p, Other(p))) fuzz::Fail("the team look import was refused without a game");
  const std::vector<TeamRecord>& after = p.directory->TeamTable;
  for (std::size_t n = 0; n < after.size(); ++n) {
    if (after[n].TeamCity != before[n].TeamCity) fuzz::Fail("the team look import changed team " + std::to_string(n) + "'s city");
    if (after[n].TeamHomeParkNumber != before[n].TeamHomeParkNumber)
      fuzz::Fail("the team look import changed team " + std::to_string(n) + "'s home park");
    const std::string logo = Trim(after[n].TeamLogoFile);
    if (logo != Trim(before[n].TeamLogoFile) && !logo.empty() && !IsBareName(logo))
      fuzz::Fail("the team look import took the logo name \"" + logo + "\"");
  }
}

void Run(Program& p, std::size_t pick) {
  fuzz::SayYes(p);
  p.settings->BallparkPictureFolder = Pictures(p);
  p.settings->TeamLogoFolder = Logos(p);
  if (pick < kTeams) ImportParks(p);
  else ImportLooks(p);
}

void Settle(Program& p) {
  fuzz::SettleToolLeague(p);
}

Bytes RecordsOf(const std::vector<BallparkRecord>& parks) {
  Bytes out;
  for (const BallparkRecord& r : parks) {
    const Bytes b = EncodeBallpark(r);
    out.insert(out.end(), b.begin(), b.end());
  }
  return out;
}

BallparkRecord SourcePark(const std::string& name, const std::string& picture) {
  BallparkRecord r = DecodeBallpark(Bytes(kBallparkRecordLength, 0));
  r.ParkName = name;
  r.NameMarker = kParkNameMarkerValue;
  r.ParkCity = "Oldtown";
  r.ParkFirstYear = 1901;
  r.ParkLastYear = 1960;
  r.PictureGridMarker = kParkPictureGridMarkerValue;
  for (auto& kind : r.ParkYearFactors) kind.fill(100);
  r.ParkErrorFactors.fill(100);
  r.ParkPhotoFiles[0] = picture;
  r.ParkDayPicture = picture;
  return r;
}

// The fixture league, the world's program folder with its park catalogue and
// layouts, a previous edition of a few parks (park 1 the neutral park it must have)
// with two pictures, and another league whose teams share the league's cities.
void Prepare(Program& p) {
  test::WriteFixtureLeague(p);
  for (int team : {1, 2}) WriteManagerRecords(p, team);
  LoadBallparks(p);
  SaveBallparks(p);
  WriteWholeFile(p.ProgramFile(kParkLayoutsFile), EncodeParkLayout(DefaultParkLayout()));
  fs::create_directories(Pictures(p));
  fs::create_directories(Logos(p));
  fs::create_directories(Edition(p) / "Ballparks");
  fs::create_directories(Other(p));

  BallparkRecord five = SourcePark("Old Five", "Five Day.jpg");
  five.ParkPhotoFiles[4] = "../escape.jpg";
  five.ParkEraFirstYear[1] = 1920;
  five.ParkEraLastYear[1] = 1940;
  five.FenceDistances = {0, 330, 380, 420, 380, 330};
  BallparkRecord old = SourcePark("Old Six", "Six Day.jpg");
  old.PictureGridMarker = 0;
  old.ParkNightPicture = "Six Night.jpg";
  WriteWholeFile(FileOf(p, kParks), RecordsOf({SourcePark("Neutral Park", ""), SourcePark("Old Two", ""),
                                               SourcePark("Old Three", ""), SourcePark("Old Four", ""), five, old}));
  WriteWholeFile(FileOf(p, kUserParks), RecordsOf({SourcePark("Old Two Oh One", "Five Day.jpg")}));
  ParkLayoutRecord theirs = DefaultParkLayout();
  theirs.LayoutPictureName = "Theirs.jpg";
  WriteWholeFile(FileOf(p, kLayouts), EncodeParkLayout(theirs));
  WriteWholeFile(Edition(p) / "Ballparks" / "Five Day.jpg", Bytes(40, 5));
  WriteWholeFile(Edition(p) / "Ballparks" / "Six Day.jpg", Bytes(40, 6));
  const std::string choices = std::string(1, '\x0f') + "1950,1960";
  WriteWholeFile(FileOf(p, kChoices), Bytes(choices.begin(), choices.end()));

  for (int n : {1, 2}) {
    TeamRecord t = p.directory->TeamTable[static_cast<std::size_t>(n)];
    t.TeamNickname = n == 1 ? "Cats" : "Dogs";
    t.TeamAbbreviation = n == 1 ? "CAT" : "DOG";
    t.TeamLogoFile = n == 1 ? "cats.gif" : "TeamLogos/dogs.gif";
    t.TeamHomeParkNumber = 99;
    t.HomeForeColor = 0x0000FF * n;
    WriteRecord(FileOf(p, kTeams), n, kTeamRecordLength, EncodeTeamRecord(t));
    ManagerRecord m = DecodeManager(Bytes(kManagerRecordLength, 0));
    m.TeamAliasAbbreviations[1] = n == 1 ? "CA1" : "DO1";
    ManagerLineupRecord l = DecodeManagerLineup(Bytes(kManagerRecordLength, 0));
    PresentationCopyMarker(l) = kPresentationCopyPresent;
    CopiedLogoFile(l) = n == 1 ? "cats-old.gif" : "";
    l.AlternateNickname = "Second";
    WriteRecord(FileOf(p, kManagers), ManagerRecordNumber(n), kManagerRecordLength, EncodeManager(m));
    WriteRecord(FileOf(p, kManagers), ManagerLineupRecordNumber(n), kManagerRecordLength, EncodeManagerLineup(l));
  }
  WriteWholeFile(Other(p) / "cats.gif", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0});
  Settle(p);
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("outside_looks", Prepare, Settle);
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, kPickCount);
  fuzz::LoadCheck check;
  check.write = [&](Program& p) {
    if (input.pick == kManagers) fuzz::Overlay(FileOf(p, kManagers), input.bytes);
    else fuzz::WriteFile(FileOf(p, input.pick), input.bytes);
  };
  check.load = [&](Program& p) { Run(p, input.pick); };
  check.allowed = [&](Program& p) -> std::vector<fs::path> {
    if (input.pick < kTeams) return {p.folders.ProgramFolder, Pictures(p)};
    return {p.LeagueFile("Teamdata"), p.LeagueFile("ZTManager"), Logos(p)};
  };
  check.loadsAgain = false;
  fuzz::RunLoadCheck(World(), check);
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  for (std::size_t k = 0; k < kPickCount; ++k) {
    if (k == kManagers) continue;
    fuzz::WriteFile(folder / ("looks-" + std::to_string(k)), fuzz::SeedOf(k, ReadWholeFile(FileOf(*p, k))));
  }
  // The other league's manager records at their starts: the record of team 1 and
  // the lineup record of team 2, each its first stretch as written.
  fuzz::WriteOverlaySeeds(folder, "looks-managers-", kManagers, ReadWholeFile(FileOf(*p, kManagers)), kManagerRecordLength,
                          {static_cast<std::size_t>(ManagerRecordNumber(1)), static_cast<std::size_t>(ManagerLineupRecordNumber(2))},
                          2000);
}

void FuzzPrepareWorld() { World(); }
