// A program over a fresh temporary folder, laid out as the tests lay it out, for
// the benchmarks; the folder is removed at the end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "program/program.h"

namespace bb::bench {

struct BenchProgram {
  BenchProgram(const std::string& name, std::uint64_t seed) {
    namespace fs = std::filesystem;
    root = fs::temp_directory_path() / ("bb-bench-" + name + "-" + std::to_string(::getpid()));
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
    std::filesystem::remove_all(root, ec);
  }
  BenchProgram(const BenchProgram&) = delete;
  BenchProgram& operator=(const BenchProgram&) = delete;

  std::filesystem::path root;
  Program p;
};

}  // namespace bb::bench
