// The first vendor's season import over a generated full-size season of 30 clubs
// (six files: about 1,500 batting lines with the traded players' combined lines, 800
// pitching lines, both split files, 2,500 fielding lines and the biographies), beside
// one plain read of those six files, so a profiler can set the two side by side:
//   vendor_season_bench
// bench/count_instructions.sh <build> vendor runs it under callgrind. The league is
// the fixture league of 30 clubs, made fresh in a scratch folder.
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "bench_program.h"
#include "history/tools/vendor/vendor_season_files.h"
#include "history/tools/vendor/vendor_season_import.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "store/league/team_directory.h"
#include "support/fixture_league.h"

namespace bench {

// With the two counts below this gives 30 * 71 = 2,130 players. main also sizes the fixture league
// with it, so the files and the league cover the same number of clubs.
constexpr int kTeams = 30;
constexpr int kBattersPerTeam = 45;
constexpr int kPitchersPerTeam = 26;
// Goes into the file names when writing and reading and into the import call, so all three must
// use this one value.
constexpr int kYear = 1986;

// Lets the import run unattended: a Yes/No question gets Yes and any other button set gets Ok.
// Only Message is overridden, so other prompts keep the base class's behaviour.
class YesToAll : public bb::ScriptedPrompter {
 public:
  bb::PromptAnswer Message(const std::string&, const std::string&, bb::PromptButtons buttons, bb::PromptIcon) override {
    return buttons == bb::PromptButtons::YesNo ? bb::PromptAnswer::Yes : bb::PromptAnswer::Ok;
  }
};

// Keeps the column count beside the stream so the header and each Row come out equally wide.
// Binary mode keeps the written \r\n as it is on every platform.
struct Writer {
  std::ofstream out;
  std::size_t columns;
  Writer(const fs::path& file, std::size_t n) : out(file, std::ios::binary | std::ios::trunc), columns(n) {
    for (std::size_t c = 1; c <= n; ++c) out << "H" << c << (c == n ? "\r\n" : ",");
  }
  // Player key, then column c holds `value(c)` from column 7 on.
  template <class Value>
  void Row(int id, const std::string& first, const std::string& last, const std::string& team, Value value) {
    // Six fields, which is why value(c) starts at 7. Nothing is quoted, so a name or value must
    // not contain a comma.
    out << id << ',' << first << ',' << last << ',' << team << ',' << id % 70 << ',' << 20 + id % 17;
    for (std::size_t c = 7; c <= columns; ++c) out << ',' << value(c);
    out << "\r\n";
  }
};

// Each figure follows from the id and the column, so every run writes the same files. The writers
// close on return, so the files are complete before they are read back.
void WriteSeason(const fs::path& folder) {
  auto name = [](bb::SisFile f) { return bb::SisFileName(f, kYear); };
  Writer batting(folder / name(bb::SisFile::Batting), 32), pitching(folder / name(bb::SisFile::Pitching), 34),
      battingLR(folder / name(bb::SisFile::BattingLR), 24), pitchingLR(folder / name(bb::SisFile::PitchingLR), 24),
      fielding(folder / name(bb::SisFile::Fielding), 19), players(folder / name(bb::SisFile::Players), 9);
  // Runs on across clubs without a reset, which keeps ids and last names unique; first names
  // repeat every 400 players.
  int id = 0;
  for (int team = 1; team <= kTeams; ++team) {
    const std::string code = "T" + std::to_string(team);
    for (int k = 0; k < kBattersPerTeam + kPitchersPerTeam; ++k) {
      ++id;
      const bool pitcher = k >= kBattersPerTeam;
      const std::string first = "First" + std::to_string(id % 400), last = "Last" + std::to_string(id);
      // One player in ten changed clubs: a line for each and the combined line.
      const bool traded = id % 10 == 0;
      std::vector<std::string> lines{code};
      // The modulo wraps the last club to the first: id 10 on team 1 gets T1, T2 and TOT, while a
      // player of team 30 gets T30, T1 and TOT.
      if (traded) lines = {code, "T" + std::to_string(1 + team % kTeams), "TOT"};
      for (const std::string& line : lines) {
        if (!pitcher) {
          batting.Row(id, first, last, line, [&](std::size_t c) { return c == 10 ? 300 + id % 250 : (c * 7 + id) % 90; });
          // Two rows per line, told apart by column 10 alone.
          for (const char* vs : {"Vs L", "Vs R"})
            battingLR.Row(id, first, last, line, [&](std::size_t c) -> std::string {
              return c == 10 ? vs : std::to_string((c * 5 + id) % 80);
            });
          fielding.Row(id, first, last, line, [&](std::size_t c) -> std::string {
            // Gives 2 to 9, so no batter shares the 1 that pitchers get in this column.
            if (c == 9) return std::to_string(2 + id % 8);
            if (c == 12) return std::to_string(300 + id % 900) + ".1";
            return std::to_string((c * 3 + id) % 120);
          });
        } else {
          pitching.Row(id, first, last, line, [&](std::size_t c) -> std::string {
            // Column 13 carries a decimal part: id 46, the first pitcher, gets 66.33.
            return c == 13 ? std::to_string(20 + id % 180) + ".33" : std::to_string((c * 11 + id) % 60);
          });
          for (const char* vs : {"Vs L", "Vs R"})
            pitchingLR.Row(id, first, last, line, [&](std::size_t c) -> std::string {
              return c == 10 ? vs : std::to_string((c * 7 + id) % 90);
            });
          fielding.Row(id, first, last, line, [&](std::size_t c) -> std::string {
            if (c == 9) return "1";
            if (c == 12) return std::to_string(20 + id % 180) + ".2";
            return std::to_string((c + id) % 40);
          });
        }
      }
      // Outside the loop over lines, so a traded player still has one row here. The fields are
      // written directly because this file has no team column. The test for 3 comes first: id 21
      // gives L, id 7 gives B.
      players.out << id << ',' << first << ',' << last << ',' << 68 + id % 10 << ',' << 170 + id % 60 << ','
                  << (id % 3 == 0 ? "L" : id % 7 == 0 ? "B" : "R") << ",R,x," << (pitcher ? "P" : "B") << "\r\n";
    }
  }
}

// Kept out of line, like ImportSeason, so a profiler shows each under its own name.
[[gnu::noinline]] std::size_t ReadSeasonFiles(const fs::path& folder) {
  std::size_t rows = 0;
  for (const bb::SisFileInfo& info : bb::kSisFiles)
    rows += bb::ReadSisFile(folder / bb::SisFileName(info.file, kYear), info.columns).rows.size();
  return rows;
}

[[gnu::noinline]] bb::VendorSeasonImportResult ImportSeason(bb::Program& p, const fs::path& folder) {
  return bb::ImportVendorSeason(p, folder, kYear);
}

}  // namespace bench

int main() {
  bench::BenchProgram b("vendor-season");
  bb::test::WriteFixtureLeague(b.p, bench::kTeams);
  bb::LoadTeamDirectory(b.p);
  b.p.SetPrompter(std::make_unique<bench::YesToAll>());
  const bench::fs::path folder = b.root / "vendor";
  // Must come before WriteSeason, since opening an output stream does not create folders.
  bench::fs::create_directories(folder);
  bench::WriteSeason(folder);
  const std::size_t rows = bench::ReadSeasonFiles(folder);
  const bb::VendorSeasonImportResult r = bench::ImportSeason(b.p, folder);
  std::printf("rows read %zu, records built %lld, notes %zu\n", rows, static_cast<long long>(r.records),
              r.notes.size());
  // Only the import's own flag decides the exit code; the printed counts are not checked.
  return r.imported ? 0 : 1;
}
