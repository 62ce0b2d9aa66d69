// The outside inputs of the tools that build old leagues: the Negro-league data set's
// seven tables through their reader and the build of a season, the program folder's
// name corrections of a classic decade through the pool and its rosters, and the
// career slices' special cases and outfield tables through the slices' inputs. The
// player catalog the last two read is an input too (over a stretch of it, from an
// offset the input gives). The first byte picks the file.
//
// Rules the readers promise: every table row of the data set holds its file's number
// of items and every schedule date is a year of 1900..1950; a refused build leaves
// no season folder; a refused pool or slice read writes nothing; the pool's persons
// and seasons name each other, and the slices' indexes point into their tables.
#include <string>
#include <vector>

#include "history/lahman/lahman_tables.h"
#include "history/tools/career_slices/career_slice_steps.h"
#include "history/tools/classic_decade/classic_decade_league.h"
#include "history/tools/classic_decade/classic_decade_pool.h"
#include "history/tools/negro_leagues/negro_league_build.h"
#include "history/tools/negro_leagues/negro_league_sources.h"
#include "history/tools/tool_folders.h"
#include "history/tools/negro_league_fixture.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/leading_number.h"
#include "program/directory_state.h"
#include "records/player/player_record.h"
#include "store/league/data_folders.h"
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

constexpr NegroLeagueSourceFile kNegroFiles[] = {kNegroTeamsFile,    kNegroMasterFile,   kNegroBattingFile,
                                                 kNegroPitchingFile, kNegroFieldingFile, kNegroManagersFile,
                                                 kNegroScheduleFile};
constexpr std::size_t kNegroCount = std::size(kNegroFiles);
enum Pick : std::size_t {
  kClassicNames = kNegroCount,
  kCatalog,
  kSliceCases,
  kAppearances,
  kOutfieldSplit,
  kOutfieldGames,
  kPickCount
};

constexpr int kNegroYear = 1945;
constexpr int kDecadeLastYear = 1949;
constexpr int kSliceEdition = 1950;  // its newest season is the decade's last

fs::path Root(const Program& p) { return p.folders.ProgramFolder.parent_path(); }
fs::path Negro(const Program& p) { return Root(p) / "negro"; }
fs::path History(const Program& p) { return Root(p) / "history"; }
fs::path Lahman(const Program& p) { return Root(p) / "lahman"; }
fs::path Catalog(const Program& p) { return Root(p) / "catalog" / "ZTPlayer-Catalog"; }
fs::path SliceCases(const Program& p) { return Root(p) / "slice-cases.txt"; }
// The outfield tables are read only as a pair; the one an input is not written to
// is put beside it from here.
fs::path Partners(const Program& p) { return Root(p) / "partners"; }

fs::path FileOf(const Program& p, std::size_t pick) {
  if (pick < kNegroCount) return Negro(p) / kNegroFiles[pick].name;
  switch (pick) {
    case kClassicNames: return p.ProgramFile(kClassicNameCorrectionsFile);
    case kCatalog: return Catalog(p);
    case kSliceCases: return SliceCases(p);
    case kAppearances: return Lahman(p) / "Appearances.csv";
    case kOutfieldSplit: return Lahman(p) / "FieldingOfSplit.csv";
    default: return Lahman(p) / "fieldingOF.csv";
  }
}

void NegroSeason(Program& p) {
  NegroLeagueSources s;
  s.SourceFolder = Negro(p);
  std::string problem;
  if (!LoadNegroLeagueSources(s, &problem)) return;
  const SourceTable* tables[] = {&s.SourceTeams,    &s.SourceMaster,   &s.SourceBatting, &s.SourcePitching,
                                 &s.SourceFielding, &s.SourceManagers, &s.SourceSchedule};
  for (std::size_t t = 0; t < kNegroCount; ++t)
    for (const auto& row : tables[t]->rows)
      if (row.size() != kNegroFiles[t].fields)
        fuzz::Fail(std::string(kNegroFiles[t].name) + " gave a row of " + std::to_string(row.size()) + " items");
  for (std::size_t r = 1; r <= s.SourceSchedule.Count(); ++r) {
    const std::string_view date = s.SourceSchedule.Cell(2, r);
    const int year = date.size() < 4 ? 0 : static_cast<int>(LeadingNumber(std::string(date.substr(date.size() - 4))));
    if (year < 1900 || year > 1950) fuzz::Fail("the schedule kept the date \"" + std::string(date) + "\"");
  }
  NegroLeagueRun run;
  if (!BuildNegroLeagueSeasons(p, s, {kNegroYear}, run) && fs::exists(History(p) / NegroLeagueFolderName(kNegroYear)))
    fuzz::Fail("a refused Negro-league build left its season folder");
}

void ClassicDecade(Program& p) {
  const fuzz::FolderStamps league(World(), fuzz::LeagueFolder(p));
  const fuzz::FolderStamps catalog(World(), Catalog(p).parent_path());
  ClassicPool pool;
  std::string problem;
  if (!ReadClassicPool(p, Catalog(p), kDecadeLastYear, pool, &problem)) {
    fuzz::RequireUnchanged(league, "the classic decade's pool");
    fuzz::RequireUnchanged(catalog, "the classic decade's pool");
    return;
  }
  GroupClassicPersons(p, pool);
  for (std::size_t i = 0; i < pool.seasons.size(); ++i) {
    const std::size_t person = pool.seasons[i].person;
    if (person < 1 || person > pool.persons.size()) fuzz::Fail("a pool season names person " + std::to_string(person));
  }
  for (std::size_t n = 1; n <= pool.persons.size(); ++n) {
    const ClassicPerson& person = pool.persons[n - 1];
    for (std::size_t i : person.seasons)
      if (i >= pool.seasons.size() || pool.seasons[i].person != n) fuzz::Fail("a pool person lists another's season");
    if (person.team < 0 || person.team > 80) fuzz::Fail("a pool person went to team " + std::to_string(person.team));
    if (person.best >= 0 && (static_cast<std::size_t>(person.best) >= pool.seasons.size() ||
                             pool.seasons[static_cast<std::size_t>(person.best)].person != n))
      fuzz::Fail("a pool person's best season is another's");
  }
  ClassicDecadeRun run;
  PickClassicRosters(p, pool, run);
}

void CareerSlices(Program& p) {
  const fuzz::FolderStamps catalog(World(), Catalog(p).parent_path());
  CareerSliceInputs in;
  std::string problem;
  if (!LoadCareerSliceInputs({Lahman(p), Catalog(p), SliceCases(p)}, kSliceEdition, in, &problem)) {
    fuzz::RequireUnchanged(catalog, "the career slices' inputs");
    return;
  }
  for (const auto& [year, records] : in.catalogByYear)
    for (std::uint32_t k : records)
      if (k >= in.catalog.size() || in.catalog[k].year != year) fuzz::Fail("the catalog's year index is wrong");
  for (const auto& [id, rows] : in.rowsById) {
    const std::pair<const std::vector<std::uint32_t>*, const std::vector<LahmanStatRow>*> tables[] = {
        {&rows.batting, &in.batting}, {&rows.pitching, &in.pitching}, {&rows.fielding, &in.fielding},
        {&rows.ofSplit, &in.ofSplit}, {&rows.ofGames, &in.ofGames}};
    for (const auto& [index, table] : tables)
      for (std::uint32_t k : *index)
        if (k >= table->size() || (*table)[k].playerId != id) fuzz::Fail("a person's rows name another person");
  }
}

void Run(Program& p, std::size_t pick) {
  fuzz::SayYes(p);
  if (pick < kNegroCount) return NegroSeason(p);
  if (pick == kOutfieldSplit || pick == kOutfieldGames) {
    const fs::path partner = FileOf(p, pick == kOutfieldSplit ? kOutfieldGames : kOutfieldSplit);
    WriteWholeFile(partner, ReadWholeFile(Partners(p) / partner.filename()));
  }
  if (pick == kClassicNames || pick == kCatalog) ClassicDecade(p);
  if (pick >= kCatalog) CareerSlices(p);
}

void Settle(Program& p) {
  fuzz::SettleToolLeague(p);
}

// A small table of `items` items a row: a header, then rows whose first items are
// given and the rest small numbers.
std::string Csv(std::size_t items, const std::vector<std::vector<std::string>>& rows) {
  std::string text;
  for (std::size_t k = 0; k < items; ++k) text += (k ? ",c" : "c") + std::to_string(k);
  text += "\r\n";
  int seed = 3;
  for (const auto& firsts : rows) {
    for (std::size_t k = 0; k < items; ++k)
      text += (k ? "," : "") + (k < firsts.size() ? firsts[k] : std::to_string((seed += 7) % 23));
    text += "\r\n";
  }
  return text;
}

PlayerRecord CatalogSeason(const std::string& first, const std::string& last, int year, const std::string& team,
                           int games) {
  PlayerRecord r = DecodePlayerRecord(Bytes(kPlayerRecordLength, 0));
  r.FirstName = first;
  r.LastName = last;
  r.StatYear = static_cast<std::int16_t>(year);
  r.Age = 28;
  r.OriginalTeam = team;
  r.StatLeague = 2;
  r.Bats = 'R';
  r.Throws = 'R';
  r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(games * 4);
  r.CombinedBattingLine.BaseHits = static_cast<std::int16_t>(games);
  r.BattingExtrasByKind[0].GamesPlayed = static_cast<std::int16_t>(games);
  return r;
}

// The fixture league as the classic decade's two franchises of 1949 (Boston "BOS",
// New York "NYY"), the history root where the Negro-league season is built, the
// 1945 data set of the tests' fixture, a catalog of a few seasons of the decade,
// and small public tables for the career slices.
void Prepare(Program& p) {
  ReadDataDrive(p);
  test::WriteFixtureLeague(p);
  for (int n : {1, 2}) {
    TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(n)];
    t.TeamSeasonYear = kDecadeLastYear;
    t.TeamAbbreviation = n == 1 ? "BOS" : "NYY";
    t.TeamCity = n == 1 ? "Boston" : "New York";
    WriteTeamRecord(p, n, t);
    WriteManagerRecords(p, n);
  }
  fs::create_directories(History(p));
  SetToolFolder(p, ToolFolder::HistoryRoot, History(p));
  test::NegroFixture negro(Negro(p));
  negro.Build();

  Bytes catalog;
  for (const PlayerRecord& r : {CatalogSeason("Ted", "Hitter", 1941, "BOS", 140), CatalogSeason("Ted", "Hitter", 1946, "BOS", 150),
                                CatalogSeason("Joe", "Clipper", 1941, "NYA", 139), CatalogSeason("Joe", "Clipper", 1949, "NYA", 76),
                                CatalogSeason("Dom", "Mover", 1942, "NYA", 80), CatalogSeason("Dom", "Mover", 1948, "BOS", 80),
                                CatalogSeason("Al", "Away", 1939, "XXX", 20)}) {  // before the decade
    const Bytes b = EncodePlayerRecord(r);
    catalog.insert(catalog.end(), b.begin(), b.end());
  }
  fs::create_directories(Catalog(p).parent_path());
  WriteWholeFile(Catalog(p), catalog);
  fuzz::WriteText(FileOf(p, kClassicNames), "first|Ted Hitter|Theodore\nfirst-1960s|Joe Clipper|Joseph\nlast|Dom Mover|Moved\n");

  const std::vector<std::vector<std::string>> people = {{"hittete01", "1918"}, {"clippjo01", "1914"}};
  fuzz::WriteText(Lahman(p) / kLahmanPeopleFile, Csv(kLahmanPeopleItems, people));
  fuzz::WriteText(Lahman(p) / kLahmanBattingFile,
                  Csv(kLahmanBattingItems, {{"hittete01", "1946", "1", "BOS", "AL"}, {"clippjo01", "1949", "1", "NYA", "AL"}}));
  fuzz::WriteText(Lahman(p) / kLahmanPitchingFile, Csv(kLahmanPitchingItems, {{"hittete01", "1946", "1", "BOS", "AL"}}));
  fuzz::WriteText(Lahman(p) / kLahmanFieldingFile,
                  Csv(kLahmanFieldingItems, {{"hittete01", "1946", "1", "BOS", "AL", "OF"}, {"clippjo01", "1949", "1", "NYA", "AL", "OF"}}));
  fuzz::WriteText(FileOf(p, kAppearances),
                  Csv(kLahmanAppearancesItems, {{"1946", "BOS", "AL", "hittete01"}, {"1949", "NYA", "AL", "clippjo01"}}));
  fuzz::WriteText(Partners(p) / "FieldingOfSplit.csv",
                  Csv(18, {{"hittete01", "1946", "1", "BOS", "AL", "LF"}, {"clippjo01", "1949", "1", "NYA", "AL", "CF"}}));
  fuzz::WriteText(Partners(p) / "fieldingOF.csv", Csv(6, {{"hittete01", "1946", "1"}, {"clippjo01", "1949", "1"}}));
  fuzz::WriteText(SliceCases(p), "# cases\ncatalog-first|Ted|Hitter|Theo\ncatalog-last|Mover|Moved\npeople-last|Clipper|Clip\n"
                                 "two-way|Hitter\nworkload|Clipper|1.1\nteam|XXX|BOS\nbatting|Hitter|1|2|3|4|5\n"
                                 "pitching-factor|Hitter|0.9\nshortstop-range|Mover|4\n");
  Settle(p);
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("old_leagues", Prepare, Settle);
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, kPickCount);
  fuzz::LoadCheck check;
  check.write = [&](Program& p) {
    if (input.pick == kCatalog) fuzz::Overlay(Catalog(p), input.bytes);
    else fuzz::WriteFile(FileOf(p, input.pick), input.bytes);
  };
  check.load = [&](Program& p) { Run(p, input.pick); };
  check.allowed = [&](Program& p) -> std::vector<fs::path> {
    if (input.pick < kNegroCount) return {History(p), p.DataRoot()};
    return {p.folders.ActiveLeagueFolder, Catalog(p), Lahman(p)};
  };
  check.loadsAgain = false;
  fuzz::RunLoadCheck(World(), check);
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  for (std::size_t k = 0; k < kPickCount; ++k) {
    if (k == kCatalog) continue;
    const fs::path file = k == kOutfieldSplit || k == kOutfieldGames ? Partners(*p) / FileOf(*p, k).filename() : FileOf(*p, k);
    fuzz::WriteFile(folder / ("old-" + std::to_string(k)), fuzz::SeedOf(k, ReadWholeFile(file)));
  }
  // Two of the catalog's seasons, each whole as written.
  fuzz::WriteOverlaySeeds(folder, "old-catalog-", kCatalog, ReadWholeFile(Catalog(*p)), kPlayerRecordLength, {1, 4},
                          kPlayerRecordLength);
}

void FuzzPrepareWorld() { World(); }
