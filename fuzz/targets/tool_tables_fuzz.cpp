// Tables that come from outside the program and are read by the author's tools and the
// announcer: the public park tables the park catalogue is built from, the vendors'
// salary and roster lists and their player feed, the salary name rules, and the
// narrator's translation table of the sounds folder. The park and feed readers and
// the translations only read; the salary imports write the active league's player
// files, and nothing else.
#include <array>
#include <string>
#include <vector>

#include "history/park_catalogue_build.h"
#include "history/tools/real_salaries.h"
#include "history/tools/salary_height_weight.h"
#include "history/tools/vendor/vendor_player_feed.h"
#include "media/narrator_translations.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/settings_state.h"
#include "records/player/player_satellites.h"
#include "store/league/league_records.h"
#include "store/league/team_directory.h"
#include "store/team_load_fixture.h"
#include "support/fuzz_world.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

enum Pick : std::size_t {
  kParks,
  kParkSeasons,
  kTeams,
  kRealSalaries,
  kNameRules,
  kVendorSalaries,
  kVendorRosters,
  kFeed,
  kTranslations,
  kPickCount
};

constexpr int kYear = 1990;  // the fixture league's season

fs::path Root(const Program& p) { return p.folders.ProgramFolder.parent_path(); }
fs::path Lahman(const Program& p) { return Root(p) / "lahman"; }
fs::path Retrosheet(const Program& p) { return Root(p) / "retrosheet"; }
fs::path Vendor(const Program& p) { return Root(p) / "vendor"; }

// The translation table lives in the sounds folder, which the program's start-up
// names; the world's Program starts without it.
fs::path TranslationFile(Program& p) {
  p.settings->SoundsFolder = Root(p) / "sounds";
  return NarratorTranslationFile(p);
}

fs::path FileOf(Program& p, std::size_t pick) {
  const std::string year = std::to_string(kYear);
  switch (pick) {
    case kParks: return Lahman(p) / "Parks.csv";
    case kParkSeasons: return Retrosheet(p) / "parkcode.txt";
    case kTeams: return Lahman(p) / "Teams.csv";
    case kRealSalaries: return Vendor(p) / ("ZTSALARIES" + year + ".csv");
    case kNameRules: return Vendor(p) / kSalaryNameRulesFile;
    case kVendorSalaries: return Vendor(p) / ("MLB-Salary-" + year + ".csv");
    case kVendorRosters: return Vendor(p) / ("MLB-Rosters-" + year + ".csv");
    case kFeed: return p.LeagueFile(kPlayerFeedFileName);
    default: return TranslationFile(p);
  }
}

void ReadAll(Program& p) {
  std::string problem;
  const std::vector<SourcePark> parks = ReadSourceParks(Lahman(p), Retrosheet(p), &problem);
  FillParkCatalogue(p, parks, Lahman(p));
  (void)ReadParkTable(Lahman(p));

  const PlayerFeedRows feed = ReadPlayerFeed(FileOf(p, kFeed));
  for (const CsvRecord& row : feed.rows) {
    PlayerRecord r;
    (void)ApplyFeedRow(row, r);
    (void)FeedTeamCode(row.Text(kFeedTeamCodeItem));
  }

  TranslationFile(p);
  LoadNarratorTranslations(p);
  for (const char* word : {"Smith", "Tigers", "PlayerAl", ""}) (void)TranslateSpokenWord(p, word);
}

// The league's teams as its loads leave them (and the era table they load, written
// once beside a program folder without one): no input changes them.
void LeagueTables(Program& p) { LoadTeamDirectory(p); }

// The imports add to the league's second records each time they run.
void Import(Program& p) {
  (void)ReadSalaryNameRules(FileOf(p, kNameRules));
  (void)ImportRealSalaries(p, Vendor(p), 500000);
  (void)ImportSalaryHeightWeight(p, Vendor(p), kYear);
}

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  WriteWholeFile(file, Bytes(text.begin(), text.end()));
}

// One comma-separated row of `items` items, with `cells` (1-based item, text) set and
// the rest numbers.
std::string Row(std::size_t items, const std::vector<std::pair<std::size_t, std::string>>& cells) {
  std::vector<std::string> row(items);
  for (std::size_t k = 0; k < items; ++k) row[k] = std::to_string((k * 7) % 31);
  for (const auto& [item, text] : cells) row[item - 1] = text;
  std::string line;
  for (std::size_t k = 0; k < items; ++k) line += (k ? "," : "") + row[k];
  return line + "\r\n";
}

void Prepare(Program& p) {
  test::WriteFixtureLeague(p);
  for (int n = 1; n <= 8; ++n) WritePlayerExtraRecord(p, n, PlayerExtraRecord{});

  Write(FileOf(p, kParks),
        "park.key,park.name,park.alias,city,state,country\n"
        "SPR01,Springfield Field,,Springfield,IL,US\n"
        "SHE01,Shelbyville Park,The Yard; Old Park,Shelbyville,IL,US\n");
  Write(FileOf(p, kParkSeasons),
        "PARKID,NAME,AKA,CITY,STATE,START,END,LEAGUE,NOTES\n"
        "SPR01,Springfield Field,,Springfield,IL,04/01/1980,,NL,\"SPR:1980-date\"\n"
        "SHE01,Shelbyville Park,,Shelbyville,IL,05/02/1950,09/30/1995,NL,\"a, b\"\n");
  Write(FileOf(p, kTeams),
        "yearID,lgID,teamID,name,park,BPF,PPF\n"
        "1990,NL,SPR,Springfield,Springfield Field,103,101\n"
        "1990,NL,SHE,Shelbyville,Shelbyville Park (Shelbyville),97,99\n");
  Write(FileOf(p, kRealSalaries),
        "\"Name, Player\",Team,\"$1,000,000\"\n"
        "\"PlayerAl, Al\",Spr,\"$1,250,000\"\n"
        "\"PlayerBo, Bo\",Spr,\"$2,000,000\"\n"
        "\"PlayerEdd, Ed\",She,\"$900,000\"\n");
  Write(FileOf(p, kNameRules), "form,\"PlayerEdd, Ed\",\"PlayerEd, Ed\"\nshared,\"PlayerCy, Cy\"\n");
  Write(FileOf(p, kVendorSalaries), Row(35, {{19, "Al"}, {20, "PlayerAl"}, {27, "Springfield"}, {35, "2500000"}}) +
                                        Row(35, {{19, "fay"}, {20, "playerfay"}, {27, "X"}, {35, "600000"}}));
  Write(FileOf(p, kVendorRosters), Row(96, {{27, "SPR"}, {29, "Al"}, {30, "PlayerAl"}, {55, "74"}, {57, "210"}}) +
                                       Row(96, {{27, "SHE"}, {29, "Gus"}, {30, "PlayerGus"}, {55, "71"}, {57, "180"}}));
  std::vector<std::pair<std::size_t, std::string>> header;
  for (std::size_t k = 1; k <= kPlayerFeedItems; ++k) header.push_back({k, "H" + std::to_string(k)});
  Write(FileOf(p, kFeed), Row(kPlayerFeedItems, header) +
                              Row(kPlayerFeedItems, {{2, "Al"}, {3, "PlayerAl"}, {4, "lad"}}) +
                              Row(kPlayerFeedItems, {{2, "Hal"}, {3, "PlayerHal"}, {4, "SPR"}, {30, "150.2"}}));
  Write(FileOf(p, kTranslations), "Smith,Smyth\r\nTigers,Tygers\r\n\"Player, Al\",Al\r\n");
  ReadAll(p);
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("tool_tables", Prepare, LeagueTables);
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, kPickCount);
  const auto write = [&](Program& p) { fuzz::WriteFile(FileOf(p, input.pick), input.bytes); };
  fuzz::RunLoadCheck(World(), {write, ReadAll, [](Program&) { return std::vector<fs::path>{}; }});
  fuzz::LoadCheck imports{write, Import, [](Program& p) { return std::vector<fs::path>{p.folders.ActiveLeagueFolder}; }};
  imports.loadsAgain = false;
  fuzz::RunLoadCheck(World(), imports);
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  // Named by their pick, not as the tables are: they are small made-up tables, not the public ones.
  for (std::size_t k = 0; k < kPickCount; ++k)
    fuzz::WriteFile(folder / ("table-" + std::to_string(k)), fuzz::SeedOf(k, ReadWholeFile(FileOf(*p, k))));
}

void FuzzPrepareWorld() { World(); }
