// The league the transactions desk's tests share: fixture teams, each loaded and
// saved once so that a command's own loads have nothing left to write back, with the
// position and month names the desk's lines use; the last team stays in slot 1.
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "program/program.h"
#include "program/working_set.h"
#include "store/league/team_directory.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb::test {

// `team` loaded into slot 1 as the current team.
inline void LoadIntoSlotOne(Program& p, int team) {
  p.working->TeamSlot = 1;
  p.working->CurrentTeam = p.working->SlotTeamNumber[1] = team;
  LoadTeam(p);
}

// The fixture league of `teams`, each saved once in that order.
inline void WriteDeskLeague(Program& p, const std::vector<int>& teams) {
  BuildStatLabels(p);
  WriteFixtureLeagueOf(p, teams);
  LoadTeamDirectory(p);
  for (int team : teams) LoadIntoSlotOne(p, team), SaveTeam(p);
}

// The base of the desk's tests: the league, and no prompt left unanswered.
class DeskTest : public ::testing::Test {
 public:
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  Program& p() { return t.p(); }
  WorkingSet& w() { return *p().working; }
  void Load(int team) { LoadIntoSlotOne(p(), team); }
  TestProgram t;
};

}  // namespace bb::test
