// Build step: the fourteen historical seasons as the season packages the program
// ships. The seasons are imported from the public league tables into a scratch data
// root, and each season folder is packed into "<season folder>.zip" in the program
// folder, ready for the season installation.
//   build_season_packages <public data folder> <program folder> <scratch folder>
// The program folder must already hold the era table and the park catalogue.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "history/lahman/season_import.h"
#include "platform/files/paths.h"
#include "platform/files/zip_archive.h"
#include "program/program.h"
#include "store/catalog/ballparks.h"
#include "store/catalog/era_table.h"
#include "store/journal/journal.h"
#include "store/league/data_folders.h"
#include "store/settings/settings.h"

namespace fs = std::filesystem;

namespace {

// Files a league folder holds only while the program works in it.
bool LeftOutOfPackage(const std::string& name) {
  const std::string folded = bb::FoldCase(name);
  return folded == bb::FoldCase(bb::kLeagueProbeFile) || folded.rfind(bb::FoldCase(bb::kJournalFileName), 0) == 0;
}

bool Pack(const bb::BuiltSeason& season, const fs::path& programFolder, std::string& problem) {
  std::vector<bb::ZipSource> files;
  for (const fs::directory_entry& e : fs::directory_iterator(season.folder)) {
    const std::string name = e.path().filename().string();
    if (e.is_regular_file() && !LeftOutOfPackage(name)) files.push_back({e.path(), name});
  }
  std::sort(files.begin(), files.end(), [](const bb::ZipSource& a, const bb::ZipSource& b) {
    return a.nameInArchive < b.nameInArchive;
  });
  bb::ZipResult r = bb::CreateArchive(programFolder / (season.folderName + ".zip"), files);
  if (!r.ok) problem = season.folderName + ": " + r.error;
  return r.ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <public data folder> <program folder> <scratch folder>\n", argv[0]);
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const fs::path shared = argv[1], programFolder = argv[2], scratch = argv[3];
  std::error_code ec;
  fs::remove_all(scratch, ec);
  fs::create_directories(scratch / "drive", ec);
  fs::create_directories(scratch / "program", ec);
  // The import works in a program folder of its own: loading the era table writes
  // its repairs back, and the program folder the build fills stays as built.
  for (const char* name : {bb::kEraFileName, bb::kStandardParksFile, bb::kUserParksFile}) {
    if (!fs::exists(programFolder / name)) continue;
    fs::copy_file(programFolder / name, scratch / "program" / name, fs::copy_options::overwrite_existing, ec);
    if (ec) {
      std::fprintf(stderr, "build_season_packages: %s cannot be copied: %s\n", name, ec.message().c_str());
      return 1;
    }
  }

  bb::Program p;
  p.paths.SetDefaultDriveFolder(scratch / "drive");
  p.paths.MapDrive("C", scratch / "drive");
  p.paths.SetCurrentDrive("C:");
  p.folders.ProgramFolder = scratch / "program";
  p.folders.DataDrive = "C:";
  bb::CheckDataFoldersAndPackages(p);
  p.folders.ActiveLeagueFolder = bb::SeasonsFolder(p);
  bb::LoadEraTable(p);
  bb::LoadBallparksWith(p, bb::kDefaultParkPhoto);

  const bb::SeasonImportFolders folders{shared / "lahman", shared / "retrosheet" / "schedules"};
  bb::SeasonImportResult result = bb::ImportLahmanSeasons(p, folders, bb::ExistingSeasons::Replace);
  if (!result.ok) {
    std::fprintf(stderr, "build_season_packages: %s\n", result.problem.c_str());
    return 1;
  }
  std::string problem;
  for (const bb::BuiltSeason& season : result.seasons) {
    if (!Pack(season, programFolder, problem)) {
      std::fprintf(stderr, "build_season_packages: %s\n", problem.c_str());
      return 1;
    }
  }
  fs::remove_all(scratch, ec);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("build_season_packages: %zu season packages in %.1f s\n", result.seasons.size(), seconds);
  return 0;
}
