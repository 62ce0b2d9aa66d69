// The largest shipped season package installed, then switched to, beside one plain
// unpacking of the same package, each in a function of its own so that a profiler can
// count them apart (bench/install_count.sh runs it under callgrind):
//   bb_install_count [program folder]
// The program folder is the one the build filled (its packages and catalogues).
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "bench_program.h"
#include "league/setup/active_league.h"
#include "league/setup/season_install.h"
#include "platform/files/paths.h"
#include "platform/files/zip_archive.h"
#include "program/settings_state.h"
#include "store/catalog/ballparks.h"
#include "store/catalog/era_table.h"
#include "store/league/data_folders.h"
#include "store/settings/settings.h"

namespace bench {

// One unpacking of the package under bare names, as the install's first step does it.
__attribute__((noinline)) int PlainExtraction(const fs::path& package, const fs::path& into) {
  bb::ExtractOptions bare;
  bare.bareNames = true;
  bb::ZipResult r = bb::ExtractArchive(package, into, bb::SeasonPackageLimits(), bare);
  return r.ok ? r.filesWritten : -1;
}

__attribute__((noinline)) bool InstallPackage(bb::Program& p, const fs::path& folder, const std::string& package) {
  bb::SeasonInstallRequest request;
  request.packageFolder = folder;
  request.package = package;
  request.folderName = bb::FolderNameOfPackage(package, true);
  return bb::InstallSeason(p, request).installed;
}

__attribute__((noinline)) bool SwitchTo(bb::Program& p, const fs::path& league) {
  return bb::SwitchActiveLeague(p, league, true);
}

}  // namespace bench

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  fs::path built = argc > 1 ? fs::path(argv[1]) : fs::path(bench::BuiltEraTable()).parent_path();
  // The largest package the build made.
  fs::path largest;
  std::uintmax_t largestBytes = 0;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(built, ec)) {
    const std::string name = e.path().filename().string();
    if (!bb::IsSeasonPackageName(name, false)) continue;
    if (e.file_size() > largestBytes) {
      largestBytes = e.file_size();
      largest = e.path();
    }
  }
  if (largest.empty()) {
    std::fprintf(stderr, "no season package in %s: build the season_packages target first\n", built.c_str());
    return 2;
  }
  bench::BenchProgram b("install");
  bb::Program& p = b.p;
  for (const char* name : {bb::kEraFileName, bb::kStandardParksFile, bb::kUserParksFile})
    fs::copy_file(built / name, p.ProgramFile(name), fs::copy_options::overwrite_existing, ec);
  bb::LoadSetupFile(p);
  bb::LoadEraTable(p);
  bb::LoadBallparks(p);
  const fs::path packages = b.root / "packages";
  fs::create_directories(packages);
  fs::copy_file(largest, packages / largest.filename(), ec);

  const int files = bench::PlainExtraction(packages / largest.filename(), b.root / "plain");
  const bool installed = bench::InstallPackage(p, packages, largest.filename().string());
  const fs::path league = p.folders.ActiveLeagueFolder;
  // Away to another league, and back to the installed one.
  p.folders.ActiveLeagueFolder = bb::SeasonsFolder(p);
  const bool switched = bench::SwitchTo(p, league);
  std::printf("package %s (%ju bytes) files %d installed %d switched %d\n", largest.filename().c_str(), largestBytes,
              files, installed ? 1 : 0, switched ? 1 : 0);
  return files > 0 && installed && switched ? 0 : 1;
}
