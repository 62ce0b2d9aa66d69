#include "support/fuzz_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/zip_archive.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "records/team_sounds.h"
#include "support/stored_zip.h"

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
  // The large tables a reset puts back record by record, a changed record and a
  // table grown or cut alike, and the states around them.
  p.working->TeamSoundTable[7].File(2, 3) = "crowd.wav";
  p.working->TeamSoundTable.resize(3);
  p.working->CurrentTeam = 9;
  p.rules->RecordBookTable.At(1, 4).RecordHolders[2] = "Someone";
  p.rules->Ranked.allTimeBook.table.Records().pop_back();
  p.rules->LeagueTitle = "Changed";
  p.directory->TeamTable[12].TeamCity = "Elsewhere";
  p.directory->ManagerTable[240].TeamFontName = "Arial";
  p.directory->ManagerPlanTable.emplace_back();
  p.directory->PlayoffTeamTable[1].TeamInUse = 1;
  Program& q = world.Fresh();
  EXPECT_EQ(Read(q.LeagueFile("RULES")), "rules");
  EXPECT_EQ(Read(q.ProgramFile("CATALOGUE")), "catalogue");
  EXPECT_FALSE(fs::exists(q.LeagueFile("sub")));
  EXPECT_EQ(q.session.GameKind, "L");
  EXPECT_EQ(q.folders.ActiveLeagueFolder.filename(), "FuzzLeague");
  EXPECT_TRUE(world.TakeChanges().empty());
  const Program fresh;
  EXPECT_TRUE(q.working->TeamSoundTable == fresh.working->TeamSoundTable);
  EXPECT_EQ(q.working->CurrentTeam, fresh.working->CurrentTeam);
  EXPECT_TRUE(q.rules->RecordBookTable.Records() == fresh.rules->RecordBookTable.Records());
  EXPECT_TRUE(q.rules->Ranked.allTimeBook.table.Records() == fresh.rules->Ranked.allTimeBook.table.Records());
  EXPECT_EQ(q.rules->LeagueTitle, fresh.rules->LeagueTitle);
  EXPECT_TRUE(q.directory->TeamTable == fresh.directory->TeamTable);
  EXPECT_TRUE(q.directory->ManagerTable == fresh.directory->ManagerTable);
  EXPECT_TRUE(q.directory->ManagerPlanTable == fresh.directory->ManagerPlanTable);
  EXPECT_TRUE(q.directory->PlayoffTeamTable == fresh.directory->PlayoffTeamTable);
}

// A first load that changed nothing is not repeated; one that changed a file is
// loaded again until the files settle.
TEST(FuzzWorld, OnlyALoadThatChangedAFileIsRepeated) {
  FuzzWorld world("world_test", Prepare);
  int loads = 0;
  RunLoadCheck(world, {[](Program&) {}, [&](Program&) { ++loads; }, [](Program&) { return std::vector<fs::path>{}; }});
  EXPECT_EQ(loads, 1);
  loads = 0;
  RunLoadCheck(world, {[](Program&) {},
                       [&](Program& p) {
                         ++loads;
                         WriteFile(p.LeagueFile("RULES"), B("settled"));
                       },
                       [](Program& p) { return std::vector<fs::path>{p.folders.ActiveLeagueFolder}; }});
  EXPECT_EQ(loads, 2);
}

// The harness's packer writes archives the program's ZIP layer reads: every entry,
// in order, with its bytes, an empty one and one in a folder among them.
TEST(StoredZip, TheProgramsReaderTakesEveryEntry) {
  FuzzWorld world("world_test", Prepare);
  const fs::path archive = world.Root() / "stored.zip";
  const std::vector<StoredEntry> entries = {
      {"Teamdata", B(std::string(3000, 'T'))}, {"empty", {}}, {"Pictures/park.jpg", Bytes{0xFF, 0xD8, 0x00, 0x10, 0x4A, 0x46}}};
  WriteFile(archive, StoredZip(entries));
  std::string error;
  EXPECT_EQ(ListArchive(archive, &error), (std::vector<std::string>{"Teamdata", "empty", "Pictures/park.jpg"})) << error;
  const fs::path target = world.Root() / "unpacked";
  const ZipResult r = ExtractArchive(archive, target);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.filesWritten, 3);
  for (const StoredEntry& e : entries) EXPECT_EQ(Read(target / e.name), std::string(e.bytes.begin(), e.bytes.end())) << e.name;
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
