// An import stopped dead at any point: once the folder is opened again (its journal
// replayed), each game of the file is either wholly posted or wholly absent, so the
// folder is the league as it stood after some whole number of the file's games.
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "league/exchange/export_file.h"
#include "league/exchange/game_export.h"
#include "league/exchange/game_import.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "season/autoplay/auto_play.h"
#include "season/scheduled/scheduled_fixture.h"
#include "store/journal/journal.h"
#include "store/league/game_results.h"
#include "support/fixture_league.h"
#include "league/exchange/exchange_fixture.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

void MakeLeague(Program& p) { test::MakeExchangeLeague(p, {{1, 2, 5, 1}, {3, 4, 5, 1}, {1, 3, 5, 2}}, 2); }

TEST(ImportStopped, EveryGameIsWhollyPostedOrAbsent) {
  constexpr int kGames = 3;
  test::TestProgram ta{2024}, tb{2024};
  Program& a = ta.p();
  Program& b = tb.p();
  MakeLeague(a);
  MakeLeague(b);
  ASSERT_EQ(test::PlayWholeSchedule(a), kGames);
  std::vector<int> marks(kGames + 1, kExportSelected);
  const fs::path all = ta.root() / "all.ZTX";
  ASSERT_EQ(ExportGames(a, marks, all).written, kGames);
  const Bytes bytes = ReadWholeFile(all);

  // The files of the first k games (k = 0 reads the league's tables as any import does).
  const fs::path folder = b.folders.ActiveLeagueFolder;
  auto fileOf = [&](int k) {
    const fs::path f = tb.root() / ("first" + std::to_string(k) + ".ZTX");
    Bytes part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), k * kExportGameLength)));
    WriteWholeFile(f, part);
    return f;
  };
  auto import = [&](int k) {
    const fs::path f = fileOf(k);
    return [&b, f] { ImportGames(b, {f}); };
  };
  ASSERT_TRUE(test::RunStoppedAtRunStep(1 << 30, import(0)));
  const test::Folder start = test::Snapshot(folder);
  std::vector<test::Folder> after;
  for (int k = 0; k <= kGames; ++k) {
    test::Restore(folder, start);
    ASSERT_TRUE(test::RunStoppedAtRunStep(1 << 30, import(k)));
    after.push_back(test::Snapshot(folder));
  }
  ASSERT_NE(after[kGames], after[0]);

  int stops = 0, mixed = 0;
  std::vector<int> seen(kGames + 1, 0);
  for (int step = 1;; step += 5) {
    test::Restore(folder, start);
    if (test::RunStoppedAtRunStep(step, import(kGames))) break;
    ++stops;
    ReplayJournal(folder);
    const test::Folder opened = test::Snapshot(folder);
    int match = -1;
    for (int k = 0; k <= kGames; ++k)
      if (opened == after[static_cast<std::size_t>(k)]) match = k;
    if (match < 0) {
      ++mixed;
      ADD_FAILURE() << "stopped at step " << step << ":" << test::FolderDifference(opened, after[0], after[kGames]);
    } else {
      ++seen[static_cast<std::size_t>(match)];
    }
  }
  EXPECT_EQ(mixed, 0);
  EXPECT_GT(stops, 10);
  // The stops fell before, between and after the games.
  for (int k = 0; k < kGames; ++k) EXPECT_GT(seen[static_cast<std::size_t>(k)], 0) << k;
}

}  // namespace
}  // namespace bb
