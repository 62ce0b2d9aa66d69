// A pick and a cancelled pick stopped dead at every step of their commit: the league
// folder, once opened again, is wholly as before or wholly as after, and its draft
// log agrees with its rosters.
#include <gtest/gtest.h>

#include "roster/draft/draft_flow.h"
#include "roster/draft/draft_order.h"
#include "roster/draft/draft_run_fixture.h"
#include "support/stop_points.h"

namespace bb {
namespace {

class DraftKillTest : public ::testing::Test, public test::DraftLeague {
 protected:
  void SetUp() override {
    test::WriteFixtureLeagueOf(p(), teams_);
    firstAgent_ = test::AddFreeAgents(p(), 12);
    test::SetUpDraft(p(), teams_, 2, 3);
    LoadAgents(p());
    rosters_ = test::RostersOnFile(p(), teams_);
  }
  void TearDown() override { EXPECT_TRUE(prompts().Failures().empty()); }
  const std::vector<int> teams_ = {1, 2, 3};
  std::map<int, std::set<int>> rosters_;
  int firstAgent_ = 0;
};

TEST_F(DraftKillTest, APickIsWhollyMadeOrNotMade) {
  DraftFlow f;
  FindPickOnTheClock(p(), f);
  ASSERT_EQ(p().working->DraftPool.DraftingTeam, 1);
  const int n = firstAgent_ + 4;
  EXPECT_EQ(test::CheckDraftAgrees(p(), teams_, rosters_), 0);
  int steps = 0;
  test::CheckEveryStop(p().folders.ActiveLeagueFolder, [&] { PutPlayerOnTeam(p(), f, n, true); }, &steps, 3);
  EXPECT_GE(steps, 4);
  // The folder is left as after the whole pick.
  EXPECT_EQ(test::CheckDraftAgrees(p(), teams_, rosters_), 1);
  EXPECT_EQ(OnFile(n).PlayerTeamNumber, 1);
}

TEST_F(DraftKillTest, ACancelledPickIsWhollyUndoneOrNotAtAll) {
  DraftFlow f;
  FindPickOnTheClock(p(), f);
  const int n = firstAgent_ + 2;
  ASSERT_EQ(PutPlayerOnTeam(p(), f, n, true), PickPlacement::Placed);
  ASSERT_EQ(test::CheckDraftAgrees(p(), teams_, rosters_), 1);
  int steps = 0;
  test::CheckEveryStop(p().folders.ActiveLeagueFolder, [&] { CancelDraftPick(p(), 1, 1); }, &steps, 3);
  EXPECT_GE(steps, 4);
  EXPECT_EQ(test::CheckDraftAgrees(p(), teams_, rosters_), 0);
  EXPECT_EQ(OnFile(n).PlayerTeamNumber, kFreeAgentTeam);
}

}  // namespace
}  // namespace bb
