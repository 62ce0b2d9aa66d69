// A team load with the historical correction chain over a generated set of tables of
// about 1,300 invented rows, beside the same load for an instant game (its teams set
// up for play, so the chain is skipped), a fixed number of times each, so a profiler
// can set the two side by side:
//   bb_corrections_count <runs>
// bench/count_instructions.sh <build> corrections <runs> runs it under callgrind.
// Both loads are made with a game in progress; they differ only in the team's mark.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench_program.h"
#include "platform/text/trimmed.h"
#include "program/catalog_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/corrections/correction_data.h"
#include "store/team/team_io.h"

// The fixture clubs the tests use, built by the same code.
#include "../tests/support/fixture_league.cpp"

namespace bench {

// Rows of one table: `count` rows of the form `make(n)`; one in 25 is keyed to a player
// of the loaded team (`names`: first and last names), the rest to invented names.
struct Generated {
  std::string text;
  int rows = 0;
};

using Names = std::vector<std::pair<std::string, std::string>>;

std::string Invented(int n) { return "Zeb" + std::to_string(n) + "x"; }

void Block(Generated& g, int block) { g.text += "Block " + std::to_string(block) + "\n"; }

// One row whose key names the player `n` picks (a fixture player every 25th row).
template <class Make>
void Rows(Generated& g, const Names& names, int count, int& serial, Make make) {
  for (int i = 0; i < count; ++i, ++serial) {
    std::string first = "Quill", last = Invented(serial);
    if (serial % 25 == 0) {
      const auto& n = names[static_cast<std::size_t>(serial / 25) % names.size()];
      first = n.first;
      last = n.second;
    }
    g.text += make(first, last) + "\n";
    ++g.rows;
  }
}

std::string Upper(std::string s) {
  bb::UpperCaseLetters(s);
  return s;
}

struct TableFile {
  const char* name;
  Generated rows;
};

// Tables in the proportions of the chain's own, scaled to about 1,300 rows.
std::vector<TableFile> MakeTables(const Names& names) {
  std::vector<TableFile> files;
  int serial = 1;
  auto add = [&](const char* name) -> Generated& { return files.emplace_back(TableFile{name, {}}).rows; };
  Generated& entry = add("Corrections-Entry.txt");
  Block(entry, 1);
  Rows(entry, names, 5, serial, [](const std::string& f, const std::string& l) {
    return "Key FirstLast " + f + l + " | If Age <= 34 | If Fielding(6).GamesAtPosition > 5 | RaiseTo FieldingRange(6) 5";
  });
  Block(entry, 2);
  Rows(entry, names, 44, serial, [](const std::string& f, const std::string& l) {
    return "Key UpperFirstLast " + Upper(f + l) +
           " | Season = 1985 | Set VsLeftPitching.AtBats 120 | Set VsRightPitching.AtBats 300 | "
           "RecomputeCombinedPitching AtBats";
  });
  Generated& shutouts = add("Corrections-Shutouts-1979.txt");
  Rows(shutouts, names, 67, serial,
       [](const std::string& f, const std::string& l) { return "Key FirstSpaceLast " + f + " " + l + " | Value 2"; });
  Generated& records = add("Corrections-Player-Records.txt");
  Block(records, 1);
  Rows(records, names, 70, serial, [](const std::string& f, const std::string& l) {
    return "Key UpperFirstLast " + Upper(f + l) + " | Season = 1985 | Set VsLeftBatting.Doubles 9 | "
           "Set VsRightBatting.Doubles 21 | RecomputeCombinedBatting Doubles";
  });
  Block(records, 2);
  Rows(records, names, 130, serial,
       [](const std::string& f, const std::string& l) { return "Key FirstLast " + f + l + " | Set Bats L"; });
  Generated& data = add("Corrections-Player-Data.txt");
  const int dataBlocks[] = {4, 59, 36, 88};
  for (int b = 0; b < 4; ++b) {
    Block(data, b + 1);
    Rows(data, names, dataBlocks[b], serial, [b](const std::string& f, const std::string& l) {
      return b % 2 == 0 ? "Key UpperFirstLast " + Upper(f + l) + " | TeamSeason = 1985 | Set CatcherArm 6"
                        : "Key FirstLast " + f + l + " | Season = 1985 | OnlyOnce | Set AvailableFromMonth 4";
    });
  }
  Generated& ranges = add("Corrections-Pitcher-Ranges-1962.txt");
  Rows(ranges, names, 10, serial,
       [](const std::string&, const std::string& l) { return "Key LastNameOnly " + l + " | Value 5"; });
  Generated& passed = add("Corrections-Passed-Balls-1979.txt");
  Rows(passed, names, 130, serial, [](const std::string& f, const std::string& l) {
    return "Key LastCommaFirstNoBlank " + l + "," + f + " | Value 7";
  });
  Generated& more = add("Corrections-Supplementary.txt");
  const int moreBlocks[] = {18, 22, 27, 1, 46, 29, 115};
  for (int b = 0; b < 7; ++b) {
    Block(more, b + 1);
    Rows(more, names, moreBlocks[b], serial, [b](const std::string& f, const std::string& l) {
      if (b == 3) return std::string("Key TeamManagerNameOnly Nobody Atall | Set TeamManagerName Nobody");
      return b % 2 == 0 ? "Key FirstSpaceLast " + f + " " + l + " | Season < 1990 | If GamesPitched = 0 | Set Throws R"
                        : "Key LastNameOnly " + l + " | If CombinedBatting.AtBats > 100 | Set BaseRunningRating 6";
    });
  }
  Generated& switchers = add("Corrections-Switch-Hitters.txt");
  Rows(switchers, names, 139, serial,
       [](const std::string& f, const std::string& l) { return "Key LastSpaceFirst " + l + " " + f; });
  Generated& imports = add("Corrections-Import-Names.txt");
  Rows(imports, names, 246, serial, [](const std::string& f, const std::string& l) {
    return "Key FirstSpaceLast " + f + " " + l + " | Key FirstSpaceLast " + f + "ny " + l + " | Set FirstName " + f;
  });
  Generated& lasts = add("Corrections-Last-Names.txt");
  Rows(lasts, names, 4, serial,
       [](const std::string&, const std::string& l) { return "Key LastNameOnly " + l + " | Set LastName " + l; });
  return files;
}

[[gnu::noinline]] void LoadsWithTheChain(bb::Program& p, int runs) {
  for (int i = 0; i < runs; ++i) {
    p.working->TeamLoadedForPlay[1] = 0;
    bb::LoadTeam(p);
  }
}

[[gnu::noinline]] void LoadsForAnInstantGame(bb::Program& p, int runs) {
  for (int i = 0; i < runs; ++i) {
    p.working->TeamLoadedForPlay[1] = 1;
    bb::LoadTeam(p);
  }
}

}  // namespace bench

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
  if (runs < 1) return 2;
  bench::BenchProgram b("corrections");
  bb::Program& p = b.p;
  if (!bb::test::LoadFixtureEraTable(p, bench::BuiltEraTable())) {
    std::fprintf(stderr, "no built era table beside the benchmark\n");
    return 2;
  }
  bb::test::WriteFixtureLeague(p, 2);
  bb::WorkingSet& w = *p.working;
  w.TeamSlot = 1;
  w.CurrentTeam = 1;
  w.SlotTeamNumber[1] = 1;
  bb::LoadTeam(p);
  bench::Names names;
  for (int k = 1; k <= bb::kRosterPlaces; ++k) {
    const bb::PlayerRecord& r = w.PlayerTable[1][static_cast<std::size_t>(k)];
    if (r.PlayerTeamNumber == 1)
      names.emplace_back(std::string(bb::TrimmedView(r.FirstName)), std::string(bb::TrimmedView(r.LastName)));
  }
  if (names.empty()) return 2;
  int rows = 0;
  for (const bench::TableFile& f : bench::MakeTables(names)) {
    std::ofstream(p.ProgramFile(f.name)) << f.rows.text;
    rows += f.rows.rows;
  }
  p.catalog->CorrectionTables = {};
  // A game in progress, as at an instant game's loads; the first load reads the tables.
  p.session.GameInProgress = "Y";
  bb::LoadTeam(p);
  int read = 0, skipped = 0;
  for (const bb::CorrectionFileReport& r : bb::CorrectionTables(p).Reports) {
    read += r.rows;
    skipped += r.skipped;
  }
  bench::LoadsWithTheChain(p, runs);
  bench::LoadsForAnInstantGame(p, runs);
  std::printf("runs %d players %zu rows %d read %d skipped %d\n", runs, names.size(), rows, read, skipped);
  return read == rows && skipped == 0 ? 0 : 1;
}
