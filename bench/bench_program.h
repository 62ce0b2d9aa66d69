// A program over a fresh temporary folder, laid out as the tests lay it out, and the
// era table the build put in its program folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "program/program.h"

namespace bench {

namespace fs = std::filesystem;

struct BenchProgram {
  explicit BenchProgram(const std::string& tag = "bench", std::uint64_t seed = 20240601) {
    root = fs::temp_directory_path() / ("bb-" + tag + "-" + std::to_string(::getpid()));
    fs::path drive = root / "drive";
    fs::create_directories(drive);
    p.paths.SetDefaultDriveFolder(drive);
    p.paths.MapDrive("C:", drive);
    p.folders.ProgramFolder = root / "program";
    fs::create_directories(p.folders.ProgramFolder);
    p.folders.DataRootFolder = drive / "quorvant-data" / "baseball";
    p.folders.ActiveLeagueFolder = p.folders.DataRootFolder / "Seasons" / "BenchLeague";
    fs::create_directories(p.folders.ActiveLeagueFolder);
    p.rng.Seed(seed);
  }
  ~BenchProgram() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  fs::path root;
  bb::Program p;
};

inline std::string BuiltEraTable() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : (exe.parent_path().parent_path() / "program" / "Baseball-Era.dat").string();
}

}  // namespace bench
