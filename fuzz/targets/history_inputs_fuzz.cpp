// The author tools' outside inputs fuzzed through their readers: the five public
// league tables a season is built from, a season's schedule, the season tables the
// era import reads, and the two settings of the data root that name their folders.
// The inputs live in folders of the world; only the era import writes, and only the
// era file of the program folder.
#include <array>
#include <string>

#include "history/era_import.h"
#include "history/lahman/lahman_tables.h"
#include "history/lahman/retrosheet_schedule.h"
#include "history/lahman/season_import.h"
#include "program/era_state.h"
#include "store/catalog/era_table.h"
#include "support/fuzz_world.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

struct Input {
  const char* folder;  // below the world's root; "" for the data root
  const char* name;
};

// An input's pick is an index into this table and the seeds are made with the same index, so a
// change of order or length sends saved inputs to other files. The era names are spelled out here
// and must match what EraInputFile gives in Prepare, or a seed would be read from a file never
// written.
constexpr std::array<Input, 11> kFiles = {{
    {"lahman", kLahmanTeamsFile},
    {"lahman", kLahmanPeopleFile},
    {"lahman", kLahmanBattingFile},
    {"lahman", kLahmanPitchingFile},
    {"lahman", kLahmanFieldingFile},
    {"schedules", "1990SKED.TXT"},
    {"era", "NL Batting.csv"},
    {"era", "NL Pitching.csv"},
    {"era", "AL Fielding.csv"},
    {"", kEraDataFolderFile},
    {"", kSeasonImportFoldersFile},
}};

fs::path Root(const Program& p) { return p.folders.ProgramFolder.parent_path(); }

fs::path FileOf(const Program& p, const Input& input) {
  // The folder is made a std::string first because comparing a const char* with "" would compare
  // addresses.
  return std::string(input.folder).empty() ? p.DataRoot() / input.name : Root(p) / input.folder / input.name;
}

// What the readers return is dropped, so a table that one of them refuses does not keep the later
// ones from running.
void ReadAll(Program& p) {
  std::string problem;
  const fs::path lahman = Root(p) / "lahman";
  std::vector<LahmanTeamRow> teams;
  ReadLahmanTeams(lahman / kLahmanTeamsFile, teams, &problem);
  LahmanTables tables;
  // The two readings differ only in the years asked for, and each fills tables of its own.
  ReadLahmanPlayerTables(lahman, LahmanYears{}, tables, &problem);
  LahmanTables one;
  ReadLahmanPlayerTables(lahman, LahmanYears{1990}, one, &problem);
  std::vector<RetrosheetGame> games;
  ReadRetrosheetSchedule(Root(p) / "schedules" / "1990SKED.TXT", games, &problem);
  LoadEraDataFolder(p);
  (void)LoadSeasonImportFolders(p);
  // This has to follow the load of the setting: the import then reads the world's own tables,
  // whatever path a fuzzed setting names.
  p.era->EraDataFolder = Root(p) / "era";
  ImportEraData(p, &problem);
}

// Builds a header c0,c1,... and three rows of the given width. The leading columns repeat
// `firsts`, with the row number added to the first one: "doejo0" gives doejo00, doejo01 and
// doejo02, so the player tables share their keys.
std::string Csv(std::size_t items, const std::vector<std::string>& firsts, int seed) {
  std::string text;
  for (std::size_t k = 0; k < items; ++k) text += (k ? "," : "") + std::string("c") + std::to_string(k);
  text += "\r\n";
  for (int row = 0; row < 3; ++row) {
    for (std::size_t k = 0; k < items; ++k) {
      text += k ? "," : "";
      if (k < firsts.size()) {
        text += firsts[k] + (k == 0 ? std::to_string(row) : "");
      } else {
        // Gives 1 to 97, never zero, and the same on each run. Seed 3, row 1, column 5: 3 + 7 + 65
        // = 75, written as 76.
        text += std::to_string((seed + row * 7 + static_cast<int>(k) * 13) % 97 + 1);
      }
    }
    text += "\r\n";
  }
  return text;
}

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  WriteWholeFile(file, Bytes(text.begin(), text.end()));
}

// Small tables of the tables' own shapes: a header and a few rows of numbers.
void Prepare(Program& p) {
  const fs::path lahman = Root(p) / "lahman";
  Write(lahman / kLahmanTeamsFile, Csv(kLahmanTeamItems, {"1990", "NL", "NYN", "NY1", "E"}, 1));
  Write(lahman / kLahmanPeopleFile, Csv(kLahmanPeopleItems, {"doejo0"}, 2));
  Write(lahman / kLahmanBattingFile, Csv(kLahmanBattingItems, {"doejo0", "1990", "1", "NYN", "NL"}, 3));
  Write(lahman / kLahmanPitchingFile, Csv(kLahmanPitchingItems, {"doejo0", "1990", "1", "NYN", "NL"}, 4));
  Write(lahman / kLahmanFieldingFile, Csv(kLahmanFieldingItems, {"doejo0", "1990", "1", "NYN", "NL", "P"}, 5));
  Write(Root(p) / "schedules" / "1990SKED.TXT",
        "\"19900409\",\"0\",\"Mon\",\"PIT\",\"NL\",1,\"NYN\",\"NL\",1,\"d\",\"\",\"\"\r\n"
        "\"19900410\",\"0\",\"Tue\",\"MON\",\"NL\",2,\"SLN\",\"NL\",2,\"n\",\"\",\"\"\r\n");
  // Each league gets its three tables, though only some of them are in kFiles; the others keep
  // this content for every input.
  for (const EraFileLeague& league : kEraFileLeagues) {
    const fs::path era = Root(p) / "era";
    Write(EraInputFile(era, league.code, "Batting"), Csv(28, {"1990", "12"}, 6));
    Write(EraInputFile(era, league.code, "Pitching"), Csv(33, {"1990", "12"}, 7));
    Write(EraInputFile(era, league.code, "Fielding"), Csv(21, {"1990", "12"}, 8));
  }
  Write(p.DataRoot() / kEraDataFolderFile, "\"" + (Root(p) / "era").string() + "\"\r\n");
  Write(p.DataRoot() / kSeasonImportFoldersFile,
        "\"" + lahman.string() + "\"\r\n\"" + (Root(p) / "schedules").string() + "\"\r\n");
  // The second reading starts from the era file as the first one left it.
  ReadAll(p);
  ReadAll(p);
}

fuzz::FuzzWorld& World() {
  // Prepare runs once, at the first call; later inputs share the world.
  static fuzz::FuzzWorld world("history_inputs", Prepare);
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, kFiles.size());
  fuzz::RunLoadCheck(World(), {
                                  [&](Program& p) { fuzz::WriteFile(FileOf(p, kFiles[input.pick]), input.bytes); },
                                  ReadAll,
                                  [](Program& p) { return std::vector<fs::path>{p.ProgramFile(kEraFileName)}; },
                              });
  return 0;
}

// The seeds go into one flat folder, so the names in kFiles must differ even between folders.
void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  for (std::size_t k = 0; k < kFiles.size(); ++k)
    fuzz::WriteFile(folder / kFiles[k].name, fuzz::SeedOf(k, ReadWholeFile(FileOf(*p, kFiles[k]))));
}

void FuzzPrepareWorld() { World(); }
