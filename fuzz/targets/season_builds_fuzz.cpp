// A historical season built from the public tables, fuzzed through the whole build:
// one of the five Lahman tables (teams, people, batting, pitching, fielding) or the
// season's Retrosheet schedule is the input, and one season of two clubs is built
// into the Seasons folder of the data root, its clubs' cities, parks and nicknames
// taken from the teams table and the park catalogue.
//
// The build writes only its season folder, the era table of the program folder and
// the settings and recent list that make the season the active league. A refused
// build leaves no season folder; a finished one holds the clubs it counted.
#include <map>
#include <string>

#include "history/lahman/season_import.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/catalog_state.h"
#include "program/era_state.h"
#include "records/team_record.h"
#include "store/catalog/era_table.h"
#include "store/league/data_folders.h"
#include "store/league/league_switch.h"
#include "store/settings/settings.h"
#include "support/fuzz_world.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

constexpr LahmanSeason kSeason{"AmericanAssociation", "American Association", "AA", 3, 1882};
constexpr std::array<const char*, 6> kFiles = {"Teams.csv", "People.csv", "Batting.csv",
                                               "Pitching.csv", "Fielding.csv", "1882SKED.TXT"};

SeasonImportFolders Folders(const Program& p) {
  const fs::path root = p.folders.ProgramFolder.parent_path();
  return {root / "lahman", root / "schedules"};
}
fs::path FileOf(const Program& p, std::size_t pick) {
  const SeasonImportFolders f = Folders(p);
  return (pick + 1 == kFiles.size() ? f.schedules : f.lahman) / kFiles[pick];
}
fs::path SeasonFolder(const Program& p) { return p.DataRoot() / "Seasons" / SeasonFolderName(kSeason); }

// The era row of the season and a park catalogue that knows one club's park: what
// the program's catalogues hold when the build runs.
void Catalogues(Program& p) {
  EraRecord& e = p.era->EraTable(kSeason.leagueNumber, kSeason.year);
  e.EraHits = 250;
  e.EraDoubles = 35;
  e.EraTriples = 12;
  e.EraHomeRuns = 5;
  e.EraWalks = 40;
  e.EraStrikeouts = 80;
  e.EraSeasonGames = 80;
  p.catalog->BallparkTable.assign(kParkCount + 1, BallparkRecord{});
  p.catalog->BallparkTable[5].ParkName = "Grand Park";
  p.catalog->BallparkTable[5].ParkCity = "Alpha";
}

void BuildAndCheck(Program& p) {
  const SeasonImportResult r = ImportLahmanSeasons(p, Folders(p), {kSeason}, ExistingSeasons::Replace);
  if (!r.ok) {
    if (fs::exists(SeasonFolder(p))) fuzz::Fail("a refused build left its season folder: " + r.problem);
    return;
  }
  if (r.seasons.size() != 1 || !FolderExists(SeasonFolder(p))) fuzz::Fail("a finished build without its season folder");
  int inUse = 0;
  for (int team = 1; team <= 80; ++team) {
    Bytes b;
    ReadRecord(SeasonFolder(p) / kTeamFileName, team, kTeamRecordLength, b, ShortRecord::Clear);
    if (DecodeTeamRecord(b).TeamInUse == 1) ++inUse;
  }
  if (inUse != r.seasons[0].teams) fuzz::Fail("a built season holds other clubs than it counted");
}

using Items = std::map<int, std::string>;

// One row of n items, those named (from 1) set, the others empty; text with a comma
// quoted.
std::string Record(int n, const Items& set) {
  std::string s;
  for (int i = 1; i <= n; ++i) {
    if (i > 1) s += ',';
    const auto it = set.find(i);
    if (it == set.end()) continue;
    s += it->second.find(',') != std::string::npos ? "\"" + it->second + "\"" : it->second;
  }
  return s + "\n";
}

std::string Header(int n) {
  Items names;
  for (int i = 1; i <= n; ++i) names[i] = "h" + std::to_string(i);
  return Record(n, names);
}

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  WriteWholeFile(file, Bytes(text.begin(), text.end()));
}

// Two clubs of the 1882 association: "AAA" of the park the catalogue knows, "BBB"
// with none; three batters, a pitcher without a batting row, their fielding, and a
// few scheduled games (one against a club of another league, left out).
void Prepare(Program& p) {
  // The active league opened as the program's start-up opens it, twice so that its
  // files hold what its loads settle on: a build given up reads that league back,
  // and a person's program has opened it before any build.
  ReloadLeague(p);
  ReloadLeague(p);
  auto team = [](const std::string& id, int wins, const std::string& name, const std::string& park) {
    return Record(48, {{1, "1882"}, {2, "AA"}, {3, id}, {9, std::to_string(wins)}, {10, "30"}, {41, name},
                       {42, park}, {48, id.substr(0, 2) + "R"}});
  };
  Write(FileOf(p, 0), Header(48) + team("AAA", 50, "Alpha, the Club", "Grand Park") +
                          team("BBB", 30, "New Brooklyn Beta Base Ball Club", ""));
  auto person = [](const std::string& id, const std::string& birth, const std::string& first,
                   const std::string& last, const std::string& hands) {
    return Record(24, {{1, id}, {2, birth}, {14, first}, {15, last}, {19, hands}, {20, "R"}});
  };
  Write(FileOf(p, 1), Header(24) + person("smith01", "1855", "John", "Smith", "R") +
                          person("jones01", "1860", "Bill", "Jones", "B") +
                          person("brown01", "1858", "Joe", "Brown", "L") + person("pitch01", "1857", "Pete", "Hurler", "R"));
  auto bat = [](const std::string& id, const std::string& club, int games, int ab, int hits) {
    return Record(22, {{1, id}, {2, "1882"}, {3, "1"}, {4, club}, {5, "AA"}, {6, std::to_string(games)},
                       {7, std::to_string(ab)}, {8, "20"}, {9, std::to_string(hits)}, {10, "10"}, {11, "3"},
                       {12, "1"}, {13, "25"}, {14, "12"}, {16, "15"}, {17, "20"}});
  };
  Write(FileOf(p, 2), Header(22) + bat("smith01", "AAA", 40, 160, 45) + bat("jones01", "AAA", 78, 330, 95) +
                          bat("brown01", "BBB", 70, 290, 80));
  Write(FileOf(p, 3), Header(30) + Record(30, {{1, "pitch01"}, {2, "1882"}, {3, "1"}, {4, "BBB"}, {5, "AA"},
                                               {6, "10"}, {7, "8"}, {8, "20"}, {9, "18"}, {10, "17"}, {13, "400"},
                                               {14, "150"}, {15, "60"}, {17, "30"}, {18, "40"}, {25, "620"}, {27, "90"}}));
  auto field = [](const std::string& id, const std::string& club, const std::string& pos, int games, int po, int a) {
    return Record(18, {{1, id}, {2, "1882"}, {3, "1"}, {4, club}, {5, "AA"}, {6, pos}, {7, std::to_string(games)},
                       {10, std::to_string(po)}, {11, std::to_string(a)}, {12, "4"}, {13, "2"}});
  };
  Write(FileOf(p, 4), Header(18) + field("smith01", "AAA", "C", 40, 200, 40) + field("jones01", "AAA", "2B", 70, 150, 190) +
                          field("brown01", "BBB", "SS", 70, 150, 200) + field("pitch01", "BBB", "P", 20, 5, 30));
  auto game = [](const std::string& date, const std::string& visitor, const std::string& home, const std::string& league) {
    return "\"" + date + "\",\"0\",\"Tue\",\"" + visitor + "\",\"" + league + "\",1,\"" + home + "\",\"" + league +
           "\",1,\"D\",\"\",\"\"\r\n";
  };
  Write(FileOf(p, 5), game("18820502", "AAA", "BBB", "AA") + game("18820503", "BBB", "AAA", "AA") +
                          game("18820504", "NNN", "AAA", "NL"));
  Catalogues(p);
  SaveEraTable(p);
  // The build once, as a first run leaves the settings and catalogues every later one finds.
  ImportLahmanSeasons(p, Folders(p), {kSeason}, ExistingSeasons::Replace);
  fs::remove_all(SeasonFolder(p));
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("season_builds", Prepare, Catalogues);
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, kFiles.size());
  fuzz::LoadCheck check;
  check.write = [&](Program& p) { fuzz::WriteFile(FileOf(p, input.pick), input.bytes); };
  check.load = BuildAndCheck;
  check.allowed = [](Program& p) -> std::vector<fs::path> {
    return {SeasonFolder(p), p.ProgramFile(kEraFileName), SettingsFilePath(p), SoundSettingsFilePath(p),
            RecentLeaguesFilePath(p)};
  };
  check.loadsAgain = false;
  fuzz::RunLoadCheck(World(), check);
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  // Named by their pick, not as the tables are: they are small made-up tables, not the public ones.
  for (std::size_t k = 0; k < kFiles.size(); ++k)
    fuzz::WriteFile(folder / ("table-" + std::to_string(k)), fuzz::SeedOf(k, ReadWholeFile(FileOf(*p, k))));
}

void FuzzPrepareWorld() { World(); }
