// A team's load writes to the league's files only what its repairs changed: loaded
// again with nothing changed, it writes nothing.
#include <gtest/gtest.h>

#include "platform/disk/write_hook.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/team_record.h"
#include "store/league/league_records.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

int writes = 0;
void CountWrite() { ++writes; }

struct CountedWrites {
  CountedWrites() {
    writes = 0;
    SetFileWriteHook(CountWrite);
  }
  ~CountedWrites() { SetFileWriteHook(nullptr); }
};

int LoadIntoGameSlot(Program& p, int team) {
  WorkingSet& w = *p.working;
  w.TeamSlot = 1;
  w.CurrentTeam = w.SlotTeamNumber[1] = team;
  const CountedWrites counted;
  LoadTeam(p);
  return writes;
}

TEST(TeamLoadWrites, ATeamWithoutReplayGamesIsWrittenOnlyWhenItsTotalsChange) {
  struct Case {
    const char* what;
    int staleRunsScored;  // a season total left behind though no game was played
  } cases[] = {{"its totals already empty", 0}, {"a total left behind", 37}};
  for (const Case& c : cases) {
    test::TestProgram t;
    Program& p = t.p();
    test::WriteFixtureLeague(p, 2);
    TeamRecord r = ReadTeamRecord(p, 1);
    ASSERT_EQ(r.ReplayWins + r.ReplayLosses, 0) << c.what;
    r.TeamRunTotals[1].RunsScored = static_cast<std::int16_t>(c.staleRunsScored);
    WriteTeamRecord(p, 1, r);
    LoadIntoGameSlot(p, 1);
    // The first load has cleared what was left behind, in the file too.
    EXPECT_EQ(ReadTeamRecord(p, 1).TeamRunTotals[1].RunsScored, 0) << c.what;
    EXPECT_EQ(LoadIntoGameSlot(p, 1), 0) << c.what;
    EXPECT_EQ(LoadIntoGameSlot(p, 1), 0) << c.what;
  }
}

}  // namespace
}  // namespace bb
