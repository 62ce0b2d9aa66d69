// The author tools' outside park and split tables: the park list, the season's park
// factors and the parks' configurations through the park factor update (which reads
// the park list through the id match), the program folder's id rules, and the
// batting and pitching split files through the split import with the program
// folder's name corrections. The first byte picks the file.
//
// The park update writes the program folder's catalogue and nothing else: a refused
// update leaves it as it was, and every factor it writes for the season is within
// its bounds. The split import writes the league's player file: in first names and
// real statistics alone.
#include <string>
#include <vector>

#include "history/tools/parks/park_factor_update.h"
#include "history/tools/parks/park_ids.h"
#include "history/tools/splits/split_import.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "records/park/ballpark_record.h"
#include "store/catalog/ballparks.h"
#include "store/league/league_rules.h"
#include "store/league/league_records.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"
#include "store/team/team_load.h"
#include "store/team_load_fixture.h"
#include "support/fuzz_world.h"
#include "support/tool_inputs.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

fuzz::FuzzWorld& World();

enum Pick : std::size_t { kParkList, kParkRules, kUpdate, kConfig, kBatting, kPitching, kSplitNames, kPickCount };

constexpr int kSeason = 2023;  // the park season updated

fs::path Inputs(const Program& p) { return p.folders.ProgramFolder.parent_path() / "inputs"; }

fs::path FileOf(const Program& p, std::size_t pick) {
  switch (pick) {
    case kParkList: return Inputs(p) / kSeamheadsParksFile;
    case kParkRules: return p.ProgramFile(kParkIdRulesFile);
    case kUpdate: return Inputs(p) / ParkUpdateFileName(kSeason);
    case kConfig: return Inputs(p) / kParkConfigFile;
    case kBatting: return Inputs(p) / kBattingSplitsFile;
    case kPitching: return Inputs(p) / kPitchingSplitsFile;
    default: return p.ProgramFile(kSplitNameCorrectionsFile);
  }
}

void UpdateParks(Program& p) {
  const std::vector<BallparkRecord> before = p.catalog->BallparkTable;
  const fuzz::FolderStamps files(World(), p.folders.ProgramFolder);
  ParkFactorRun run;
  std::string problem;
  if (!UpdateParkFactors(p, Inputs(p), kSeason, run, &problem)) {
    fuzz::RequireUnchanged(files, "the park factor update");
    return;
  }
  const std::vector<BallparkRecord>& after = p.catalog->BallparkTable;
  if (after.size() != before.size()) fuzz::Fail("the park factor update changed the number of parks");
  for (std::size_t n = 1; n < after.size(); ++n)
    for (std::size_t kind = 0; kind < 4; ++kind)
      for (int hand : {1, 2}) {
        const std::size_t at = ParkFactorIndex(hand, kSeason);
        const int v = after[n].ParkYearFactors[kind][at];
        if (v != before[n].ParkYearFactors[kind][at] && (v < kLowestParkFactor || v > kHighestParkFactor))
          fuzz::Fail("park " + std::to_string(n) + " took the factor " + std::to_string(v));
      }
}

// What the split import owns of a player: his first name (brought to its usual
// form) and his real lines.
void ClearSplitFields(PlayerRecord& r) {
  r.FirstName.clear();
  r.SplitBattingLines = {};
  r.SplitPitchingLines = {};
  r.CombinedBattingLine = {};
  r.CombinedPitchingLine = {};
}

void ImportSplits(Program& p) {
  const std::string before = fuzz::PlayerFileBytes(p);
  SplitImportRun run;
  ImportSeamheadsSplits(p, Inputs(p), run);
  const std::string after = fuzz::PlayerFileBytes(p);
  fuzz::RequirePlayersChangedOnlyIn(before, after, ClearSplitFields, "the split import");
}

void Run(Program& p, std::size_t pick) {
  fuzz::SayYes(p);
  if (pick <= kConfig) UpdateParks(p);
  else ImportSplits(p);
}

// The league's teams and the park catalogue as the loads leave them.
void Settle(Program& p) {
  fuzz::SettleToolLeague(p);
  LoadBallparks(p);
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// One split record of a league player's real season: season, team, an unused item,
// the name, and his 13 values against each hand, as his record holds them (less
// `off` of his at-bats, so that a match is close but not exact).
std::string SplitRow(const PlayerRecord& r, const std::string& team, bool pitching, int off) {
  std::string row = "1990," + team + ",x," + Trim(r.FirstName) + "," + Trim(r.LastName);
  const StatBlock& block = pitching ? r.SplitPitchingLines : r.SplitBattingLines;
  for (int hand = 1; hand <= 2; ++hand) {
    const StatLine& l = block[static_cast<std::size_t>(StatLineIndex(hand, kRealKind))];
    for (int v : {l.AtBats - off, int{l.BaseHits}, int{l.Doubles}, int{l.Triples}, int{l.HomeRuns}, int{l.RunsBattedIn},
                  int{l.BasesOnBalls}, int{l.IntentionalWalks}, int{l.Strikeouts}, int{l.HitByPitch},
                  int{l.SacrificeHits}, int{l.SacrificeFlies}, 0})
      row += "," + std::to_string(v);
  }
  return row;
}

// The fixture league of 1990 (Springfield "Spr", Shelbyville "She"), a catalogue of a
// few named parks, two of them known to the park list, and small files of each kind.
void Prepare(Program& p) {
  fuzz::WriteToolLeague(p);
  LoadBallparks(p);
  auto& parks = p.catalog->BallparkTable;
  const struct {
    std::size_t n;
    const char *name, *city;
    int first;
  } named[] = {{2, "Springfield Field", "Springfield", 1912}, {3, "Shelbyville Park", "Shelbyville", 1950},
               {4, "Sahlen Field", "Buffalo", 1988}, {5, "Closed Lot", "Springfield", 1912},
               {210, "Springfield Field - A", "Springfield", 1990}};
  for (const auto& park : named) {
    parks[park.n].ParkName = park.name;
    parks[park.n].ParkCity = park.city;
    parks[park.n].ParkFirstYear = static_cast<std::int16_t>(park.first);
  }
  SaveBallparks(p);
  fuzz::WriteText(FileOf(p, kParkList), Lines({"id,name,city,state,open,close,a,b,c,d,e,f,g",
                                               "SPR01,Springfield Field,Springfield,IL,1912-04-20,,,,,,,,",
                                               "SHE01,Shelbyville Grounds,Shelbyville,IL,1950-05-01,2000-01-01,,,,,,,",
                                               "OLD01,Old Park,Springfield,IL,,1899-10-01,,,,,,,"}));
  fuzz::WriteText(FileOf(p, kParkRules), Lines({"# rules", "rename|Shelbyville Grounds|Shelbyville Park",
                                                "pair|Closed Lot|Old Park", "prefix|Springfield|Spr|Springfield",
                                                "override|Closed Lot|XXXXX", "override-city|Sahlen Field|TOR02|Buf",
                                                "variant|Springfield Field - A"}));
  fuzz::WriteText(FileOf(p, kUpdate), Lines({"season,id,team,count,a,b,c,d,e,f,g,h",
                                             "2023,SPR01,SPR,81,10,300,99,101,102,103,104,105",
                                             "2023,SHE01,SHE,20,1,1,1,1,1,1,1,1", "2022,SHE01,SHE,81,90,90,90,90,90,90,90,90",
                                             "2023,TOR02,TOR,81,90,91,92,93,94,95,96,97"}));
  std::string config = "c";
  for (int i = 1; i < 26; ++i) config += ",c";
  const std::string tail(22, ',');
  fuzz::WriteText(FileOf(p, kConfig), Lines({config, "SPR01,x,2019,37731.5" + tail, "SPR01,x,2010,30000" + tail,
                                             "SHE01,x,2001,41922.5" + tail, ",x,2020,9" + tail}));
  const std::string header = "season,team,x,first,last" + std::string(26, ',');
  PlayerRecord nobody = ReadPlayerRecord(p, 7);
  nobody.FirstName = "Nobody";
  nobody.LastName = "PlayerNobody";
  fuzz::WriteText(FileOf(p, kBatting),
                  Lines({header, SplitRow(ReadPlayerRecord(p, 1), "SPR", false, 0), SplitRow(ReadPlayerRecord(p, 2), "spr", false, 3),
                         SplitRow(ReadPlayerRecord(p, 5), "SHE", false, 0), SplitRow(nobody, "SHE", false, 1)}));
  fuzz::WriteText(FileOf(p, kPitching), Lines({header, SplitRow(ReadPlayerRecord(p, 4), "SPR", true, 0),
                                               SplitRow(ReadPlayerRecord(p, 8), "SHE", true, 2)}));
  fuzz::WriteText(FileOf(p, kSplitNames), Lines({"batting|Nobody PlayerNobody|Gus|PlayerGus", "pitching|Di PlayerDi||"}));
  Settle(p);
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("park_split_tables", Prepare, Settle);
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, kPickCount);
  fuzz::LoadCheck check;
  check.write = [&](Program& p) { fuzz::WriteFile(FileOf(p, input.pick), input.bytes); };
  check.load = [&](Program& p) { Run(p, input.pick); };
  check.allowed = [&](Program& p) -> std::vector<fs::path> {
    if (input.pick <= kConfig) return {p.ProgramFile(kStandardParksFile), p.ProgramFile(kUserParksFile)};
    return {p.LeagueFile(kPlayerFileName)};
  };
  check.loadsAgain = false;
  fuzz::RunLoadCheck(World(), check);
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  for (std::size_t k = 0; k < kPickCount; ++k)
    fuzz::WriteFile(folder / ("table-" + std::to_string(k)), fuzz::SeedOf(k, ReadWholeFile(FileOf(*p, k))));
}

void FuzzPrepareWorld() { World(); }
