#include "support/fuzz_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace bb::fuzz {
namespace {
namespace fs = std::filesystem;

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A template with one league file and one program-folder file.
void Prepare(Program& p) {
  WriteFile(p.LeagueFile("RULES"), B("rules"));
  WriteFile(p.ProgramFile("CATALOGUE"), B("catalogue"));
}

// Every kind of change is seen, by its bytes; rewriting the same bytes is none, and
// a change of the same size made at once after the world was put back is seen too.
TEST(FuzzWorld, ChangesAreFoundByTheirBytes) {
  struct Case {
    const char* name;
    std::function<void(Program&)> act;
    std::string expected;  // "" = no change
  };
  const Case cases[] = {
      {"same bytes", [](Program& p) { WriteFile(p.LeagueFile("RULES"), B("rules")); }, ""},
      {"same size", [](Program& p) { WriteFile(p.LeagueFile("RULES"), B("RULES")); },
       "5 -> 5 bytes, first difference at byte 0"},
      {"longer", [](Program& p) { WriteFile(p.LeagueFile("RULES"), B("rules!")); },
       "5 -> 6 bytes, first difference at byte 5"},
      {"removed", [](Program& p) { fs::remove(p.LeagueFile("RULES")); }, "removed"},
      {"added", [](Program& p) { WriteFile(p.LeagueFile("NEW"), B("x")); }, "added"},
  };
  FuzzWorld world("world_test", Prepare);
  for (const Case& c : cases) {
    Program& p = world.Fresh();
    c.act(p);
    auto changes = world.TakeChanges();
    if (c.expected.empty()) {
      EXPECT_TRUE(changes.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(changes.size(), 1u) << c.name;
    EXPECT_EQ(changes[0].what, c.expected) << c.name;
    EXPECT_TRUE(world.TakeChanges().empty()) << c.name << ": a change is told once";
  }
}

// Fresh puts back every file a run changed, added or removed, and the Program's
// state as a new Program has it.
TEST(FuzzWorld, FreshPutsTheTemplateBack) {
  FuzzWorld world("world_test", Prepare);
  Program& p = world.Fresh();
  WriteFile(p.LeagueFile("RULES"), B("other"));
  fs::remove(p.ProgramFile("CATALOGUE"));
  WriteFile(p.LeagueFile("sub/NEW"), B("x"));
  p.folders.ActiveLeagueFolder = "elsewhere";
  p.session.GameKind = "E";
  Program& q = world.Fresh();
  EXPECT_EQ(Read(q.LeagueFile("RULES")), "rules");
  EXPECT_EQ(Read(q.ProgramFile("CATALOGUE")), "catalogue");
  EXPECT_FALSE(fs::exists(q.LeagueFile("sub")));
  EXPECT_EQ(q.session.GameKind, "L");
  EXPECT_EQ(q.folders.ActiveLeagueFolder.filename(), "FuzzLeague");
  EXPECT_TRUE(world.TakeChanges().empty());
}

// The checks a target makes: a load may write only where it is allowed, and a
// second load must leave what the first one wrote.
TEST(FuzzWorldDeathTest, ALoadThatBreaksARuleStopsTheRun) {
  auto leagueOnly = [](Program& p) -> std::vector<fs::path> { return {p.folders.ActiveLeagueFolder}; };
  auto noWrite = [](Program&) {};
  // The world is made here, so a run that dies in its child process leaves nothing
  // behind once this test ends.
  FuzzWorld world("world_test", Prepare);
  auto run = [&](std::function<void(Program&)> load) { RunLoadCheck(world, {noWrite, load, leagueOnly}); };
  // A load that repairs its own file once is fine.
  run([](Program& p) { WriteFile(p.LeagueFile("RULES"), B("fixed")); });
  EXPECT_DEATH(run([](Program& p) { WriteFile(p.ProgramFile("CATALOGUE"), B("changed")); }),
               "the load changed program/CATALOGUE .*a file it may not write");
  // A file made by a relative name lands in the world's current folder and counts.
  EXPECT_DEATH(run([](Program&) { std::ofstream("stray") << "x"; }), "the load changed cwd/stray .*a file it may not write");
  EXPECT_DEATH(run([](Program& p) { WriteFile(p.LeagueFile("RULES"), B(Read(p.LeagueFile("RULES")) + "+")); }),
               "a load after the files settled changed .*RULES");
}

}  // namespace
}  // namespace bb::fuzz
