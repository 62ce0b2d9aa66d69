// The program a new user builds is the program the tests run: the targets the run
// command builds (read from scripts/run.sh itself) bring with them everything the
// first window offers from the program folder, so a build of those targets alone
// leaves the shipped seasons there. The test build builds every target, so without
// this check a season package that nothing asks for would still be found by the
// tests and never by the user.
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/first_start.h"
#include "platform/files/paths.h"
#include "program/program.h"
#include "support/empty_data_root.h"
#include "support/test_paths.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

std::string Shell(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string out;
  if (!pipe) return out;
  std::array<char, 4096> buf{};
  while (fgets(buf.data(), buf.size(), pipe.get()) != nullptr) out += buf.data();
  return out;
}

// Every target a "--target" of the script names, in order.
std::vector<std::string> TargetsOfRunScript() {
  std::ifstream in(test::SourceDir() / "scripts" / "run.sh");
  std::vector<std::string> targets;
  std::string line;
  const std::regex option(R"(--target[ =]+([A-Za-z0-9_.+-]+(?:[ ]+[A-Za-z0-9_.+-]+)*))");
  while (std::getline(in, line)) {
    const auto hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    for (std::sregex_iterator it(line.begin(), line.end(), option), end; it != end; ++it) {
      std::istringstream words((*it)[1].str());
      std::string word;
      while (words >> word) targets.push_back(word);
    }
  }
  return targets;
}

// The files of the build graph that building `targets` makes or reads, as the build
// tool names them (relative to the build folder where they lie in it).
std::set<std::string> FilesBuiltFor(const std::vector<std::string>& targets) {
  std::string command = "'" + test::BuildTool().string() + "' -C '" + test::BuildDir().string() + "' -t graph";
  for (const std::string& t : targets) command += " '" + t + "'";
  const std::string graph = Shell(command + " 2>/dev/null");
  std::set<std::string> files;
  const std::regex label(R"re(\[label="([^"]+)")re");
  for (std::sregex_iterator it(graph.begin(), graph.end(), label), end; it != end; ++it) files.insert((*it)[1].str());
  return files;
}

TEST(ReadmePath, TheRunCommandsTargetsBuildWhatTheFirstWindowOffers) {
  if (test::BuildTool().filename() != "ninja") GTEST_SKIP() << "the build graph is read through ninja";
  if (!FileExists(test::ProgramFolder() / "ZT1884UnionAssociation.zip"))
    GTEST_SKIP() << "the season packages were not built (the public data sets are not beside the checkout)";
  const std::vector<std::string> targets = TargetsOfRunScript();
  ASSERT_FALSE(targets.empty()) << "scripts/run.sh names no --target";
  EXPECT_NE(std::find(targets.begin(), targets.end(), "varnix-baseball"), targets.end());
  const std::set<std::string> built = FilesBuiltFor(targets);
  ASSERT_FALSE(built.empty()) << "the build tool gave no graph for the run command's targets";

  // What the first window offers, as it finds it in this build's program folder.
  test::TempDir dir;
  Program p;
  test::StartOnEmptyDataRoot(p, dir.path());
  const std::vector<ShippedSeason> offered = ShippedSeasons(p);
  EXPECT_EQ(offered.size(), 14u);
  std::error_code ec;
  const fs::path folder = fs::relative(test::ProgramFolder(), test::BuildDir(), ec);
  ASSERT_FALSE(ec);
  auto madeByTheRunBuild = [&](const std::string& name) {
    return built.count((folder / name).string()) > 0 || built.count((test::ProgramFolder() / name).string()) > 0;
  };
  for (const ShippedSeason& s : offered) EXPECT_TRUE(madeByTheRunBuild(s.package)) << s.package;
  // The catalogues every league reads lie there too.
  for (const char* catalogue : {"Baseball-Era.dat", "PARKS"}) EXPECT_TRUE(madeByTheRunBuild(catalogue)) << catalogue;
}

}  // namespace
}  // namespace bb
