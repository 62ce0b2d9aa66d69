// The first data vendor's season, fuzzed through the season import: one of its six
// files (biographies, batting, pitching, the two split files, fielding) is the
// input, and the import rebuilds the small league's players from them.
//
// Only the active league's folder is written. A refused import leaves it byte for
// byte as it was; an import that says it finished left exactly the records it
// counted.
#include <string>
#include <utility>
#include <vector>

#include "history/tools/vendor/vendor_season_files.h"
#include "history/tools/vendor/vendor_season_import.h"
#include "platform/files/record_file.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"
#include "store/team/team_load.h"
#include "store/team_load_fixture.h"
#include "support/fuzz_world.h"
#include "support/yes_prompter.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

constexpr int kYear = 1990;

fs::path Folder(const Program& p) { return p.folders.ProgramFolder.parent_path() / "sis"; }
fs::path FileOf(const Program& p, std::size_t pick) {
  return Folder(p) / SisFileName(static_cast<SisFile>(pick), kYear);
}

void LeagueTables(Program& p) {
  fuzz::FillSmallLeagueTables(p);
  LoadTeamDirectory(p);
}

void ImportAndCheck(Program& p) {
  p.SetPrompter(std::make_unique<test::YesPrompter>());
  const fuzz::FolderSnapshot before = fuzz::TakeSnapshot(p.folders.ActiveLeagueFolder);
  const VendorSeasonImportResult r = ImportVendorSeason(p, Folder(p), kYear);
  if (!r.imported) {
    if (fuzz::TakeSnapshot(p.folders.ActiveLeagueFolder) != before) fuzz::Fail("a refused import changed the league");
    return;
  }
  if (PlayerRecordCount(p.LeagueFile(kPlayerFileName)) != r.records)
    fuzz::Fail("an import left other records than it counted");
}

// One row of `items` comma-separated items: `cells` (1-based item, text) set, the
// others small numbers.
std::string Row(std::size_t items, const std::vector<std::pair<std::size_t, std::string>>& cells) {
  std::vector<std::string> row(items);
  for (std::size_t k = 0; k < items; ++k) row[k] = std::to_string((k * 5) % 23);
  for (const auto& [item, text] : cells) row[item - 1] = text;
  std::string line;
  for (std::size_t k = 0; k < items; ++k) line += (k ? "," : "") + row[k];
  return line + "\r\n";
}

using Cells = std::vector<std::pair<std::size_t, std::string>>;

Cells Key(const std::string& first, const std::string& last, const std::string& team) {
  return {{1, "id-" + first}, {2, first}, {3, last}, {4, team}, {5, "12"}, {6, "29"}};
}

Cells With(Cells c, const Cells& more) {
  c.insert(c.end(), more.begin(), more.end());
  return c;
}

void Write(const fs::path& file, std::size_t items, const std::vector<Cells>& rows) {
  std::string text = Row(items, {});
  for (const Cells& c : rows) text += Row(items, c);
  fs::create_directories(file.parent_path());
  WriteWholeFile(file, Bytes(text.begin(), text.end()));
}

// The league of two teams, and a season of theirs: a regular, a player traded
// between them with his combined line, a pitcher with both splits, fielding lines
// and biographies.
void Prepare(Program& p) {
  test::WriteFixtureLeague(p);
  for (int team : {1, 2}) {
    test::SelectTeam(p, team, team);
    LoadTeamSequence(p);
    SaveTeam(p);
    WriteManagerRecords(p, team);
  }
  auto columns = [](SisFile f) { return SisInfoOf(f).columns; };
  auto file = [&](SisFile f) { return FileOf(p, static_cast<std::size_t>(f)); };
  Write(file(SisFile::Batting), columns(SisFile::Batting),
        {With(Key("Ann", "Bee", "SPR"), {{9, "40"}, {10, "400"}, {11, "100"}}),
         With(Key("Cal", "Dee", "SPR"), {{9, "20"}, {10, "120"}, {11, "30"}}),
         With(Key("Cal", "Dee", "she"), {{9, "30"}, {10, "200"}, {11, "50"}}),
         With(Key("Cal", "Dee", "TOT"), {{9, "50"}, {10, "320"}, {11, "80"}})});
  Write(file(SisFile::BattingLR), columns(SisFile::BattingLR),
        {With(Key("Ann", "Bee", "SPR"), {{10, "Vs R"}, {12, "300"}, {14, "20"}, {15, "3"}})});
  Write(file(SisFile::Pitching), columns(SisFile::Pitching),
        {With(Key("Ed", "Fox", "SHE"), {{9, "30"}, {10, "30"}})});
  Write(file(SisFile::PitchingLR), columns(SisFile::PitchingLR),
        {With(Key("Ed", "Fox", "SHE"), {{10, "Vs L"}, {12, "90"}, {14, "5"}, {15, "1"}}),
         With(Key("Ed", "Fox", "SHE"), {{10, "Vs R"}, {12, "110"}, {14, "7"}, {15, "2"}})});
  Write(file(SisFile::Fielding), columns(SisFile::Fielding),
        {With(Key("Ann", "Bee", "SPR"), {{9, "6"}, {10, "30"}, {12, "1000.1"}, {13, "200"}}),
         With(Key("Cal", "Dee", "SHE"), {{9, "2"}, {10, "30"}, {12, "400.2"}, {13, "300"}})});
  Write(file(SisFile::Players), columns(SisFile::Players),
        {{{2, "Cal"}, {3, "Dee"}, {4, "70"}, {5, "190"}, {6, "L"}, {7, "R"}, {9, "B"}},
         {{2, "Ann"}, {3, "Bee"}, {4, "71"}, {5, "180"}, {6, "R"}, {7, "R"}, {9, "B"}},
         {{2, "Ed"}, {3, "Fox"}, {4, "75"}, {5, "200"}, {6, "R"}, {7, "L"}, {9, "P"}}});
  LeagueTables(p);
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("vendor_seasons", Prepare, LeagueTables);
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, kSisFileCount);
  fuzz::LoadCheck check;
  check.write = [&](Program& p) { fuzz::WriteFile(FileOf(p, input.pick), input.bytes); };
  check.load = ImportAndCheck;
  check.allowed = [](Program& p) -> std::vector<fs::path> { return {p.folders.ActiveLeagueFolder}; };
  check.loadsAgain = false;
  fuzz::RunLoadCheck(World(), check);
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  for (std::size_t k = 0; k < kSisFileCount; ++k)
    fuzz::WriteFile(folder / FileOf(*p, k).filename(), fuzz::SeedOf(k, ReadWholeFile(FileOf(*p, k))));
}

void FuzzPrepareWorld() { World(); }
