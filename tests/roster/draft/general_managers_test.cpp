/*
 * Checks the general managers screen against two copies of the draft log: the one in memory,
 * reached through log(), and the one on file, decoded afresh by OnFileLog(). Tests that use a
 * screen state activate it first, because that fills the team list and the current team the later
 * calls work on. Kind changes and the reset touch memory alone, while a priority change writes the
 * log, so the tests compare the two copies after such steps.
 */
#include "roster/draft/general_managers.h"

#include <gtest/gtest.h>

#include "roster/draft/draft_run_fixture.h"

namespace bb {
namespace {

class GeneralManagersTest : public ::testing::Test, public test::DraftLeague {
 protected:
  // Failures the prompts collected during a test fail it here, even when its own checks passed.
  void TearDown() override { EXPECT_TRUE(prompts().Failures().empty()); }
  // Reads past the copy in memory: record 1 holds the state and record 2 the picks.
  DraftLogRecord OnFileLog() {
    Bytes one, two;
    ReadRecord(p().LeagueFile(kDraftLogFileName), 1, kDraftLogRecordLength, one, ShortRecord::Clear);
    ReadRecord(p().LeagueFile(kDraftLogFileName), 2, kDraftLogRecordLength, two, ShortRecord::Clear);
    return {DecodeDraftStateRecord(one), DecodeDraftPickRecord(two)};
  }
  DraftLogRecord& log() { return p().rules->DraftLog; }
};

TEST_F(GeneralManagersTest, TeamsInUseListByCityAndTheFirstIsShown) {
  // The numbers are out of order and disagree with the city order, so the expected 2, 205, 3, 1
  // can only come from sorting Albany, Bristol, Macon, Wells.
  test::WriteFixtureLeagueOf(p(), {3, 1, 2, 205});
  for (auto [team, city] : {std::pair{1, "Wells"}, {2, "Albany"}, {3, "Macon"}, {205, "Bristol"}}) {
    TeamRecord r = ReadTeamRecord(p(), team);
    r.TeamCity = city;
    r.HomeForeColor = 0x0000FF;
    r.HomeBackColor = 0xFFFFFF;
    WriteTeamRecord(p(), team, r);
    // The file and the directory table get the same record, so it does not matter which one the
    // screen reads.
    p().directory->TeamTable[static_cast<std::size_t>(team)] = r;
  }
  log().State.ManagerKind(2) = kComputerGeneralManager;
  log().Picks.Priority(2, 3) = 7;
  SaveDraftLog(p());
  GeneralManagersState s;
  ActivateGeneralManagers(p(), s);
  EXPECT_EQ(s.Teams, (std::vector<int>{2, 205, 3, 1}));
  EXPECT_EQ(s.CurrentTeam, 2);
  const GeneralManagerView v = ShowGeneralManager(p(), s);
  EXPECT_EQ(v.Option, 2);
  EXPECT_EQ(v.KindCaption, "Albany General Manager");
  EXPECT_EQ(v.PreferencesCaption, "Albany Preferences");
  EXPECT_EQ(v.ForeColor, 0x0000FF);
  // Priorities count from 1 in the log and from 0 in the view, so priority 3 lands at index 2.
  EXPECT_EQ(v.Priorities, (std::array<int, 6>{0, 0, 7, 0, 0, 0}));
  // The argument is a position in the sorted list, not a team number: position 1 is team 205.
  ChooseGeneralManagerTeam(s, 1);
  EXPECT_EQ(s.CurrentTeam, 205);
  EXPECT_EQ(ShowGeneralManager(p(), s).Option, 1);
}

TEST_F(GeneralManagersTest, ALeagueWithoutTeamsShowsNoTeam) {
  GeneralManagersState s;
  ActivateGeneralManagers(p(), s);
  EXPECT_TRUE(s.Teams.empty());
  EXPECT_EQ(s.CurrentTeam, 0);
  EXPECT_FALSE(ShowGeneralManager(p(), s).Shown);
  EXPECT_TRUE(SetGeneralManagerPriority(p(), s, 1, 5));  // nobody to store it for
  EXPECT_FALSE(std::filesystem::exists(p().LeagueFile(kDraftLogFileName)));
}

TEST_F(GeneralManagersTest, ASliderSavesAtOnceWhileKindsAndToolsWaitForTheNextSave) {
  test::WriteFixtureLeagueOf(p(), {1, 2});
  SaveDraftLog(p());
  GeneralManagersState s;
  ActivateGeneralManagers(p(), s);
  ASSERT_EQ(s.CurrentTeam, 1);
  SetGeneralManagerKind(p(), s, 2);
  SetAllGeneralManagers(p(), s, kComputerGeneralManager);
  // Team 2 is not the current team, so this shows that the change reaches beyond it.
  EXPECT_EQ(log().State.ManagerKind(2), kComputerGeneralManager);
  EXPECT_EQ(OnFileLog().State.ManagerKind(1), 0) << "a kind waits for the next save";
  // A slider held to 0..10 and saved with everything in memory.
  ASSERT_TRUE(SetGeneralManagerPriority(p(), s, 4, 14));
  DraftLogRecord file = OnFileLog();
  // The 14 is cut to 10, and the same save carries both kinds that were waiting in memory.
  EXPECT_EQ(file.Picks.Priority(1, 4), 10);
  EXPECT_EQ(file.State.ManagerKind(1), kComputerGeneralManager);
  EXPECT_EQ(file.State.ManagerKind(2), kComputerGeneralManager);
  SetAllGeneralManagers(p(), s, kHumanGeneralManager);
  // The file still holds the kinds the slider saved; the human kind reaches it only through
  // SaveGeneralManagers.
  EXPECT_EQ(OnFileLog().State.ManagerKind(2), kComputerGeneralManager);
  ASSERT_TRUE(SaveGeneralManagers(p()));
  EXPECT_EQ(OnFileLog().State.ManagerKind(2), kHumanGeneralManager);
}

TEST_F(GeneralManagersTest, DefaultGeneralManagersClearsEveryTeamsPrioritiesAndKeepsKinds) {
  test::WriteFixtureLeagueOf(p(), {1});
  // Team 2 and team 220 are not in use; their priorities go too.
  for (int team : {1, 2, 220}) {
    for (int k = 1; k <= 10; ++k) log().Picks.Priority(team, k) = static_cast<std::uint8_t>(k);
    log().State.ManagerKind(team) = kComputerGeneralManager;
  }
  log().State.ManagerKind(2) = kHumanGeneralManager;
  const std::filesystem::path file = p().LeagueFile(kDraftLogFileName);
  // A missing file counts as empty bytes, so one comparison serves with or without a saved log.
  const Bytes before = std::filesystem::exists(file) ? ReadWholeFile(file) : Bytes{};
  DefaultGeneralManagers(p());
  for (int team : {1, 2, 220})
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(log().Picks.Priority(team, k), 0) << team << " " << k;
  EXPECT_EQ(log().State.ManagerKind(1), kComputerGeneralManager);
  EXPECT_EQ(log().State.ManagerKind(2), kHumanGeneralManager);
  EXPECT_EQ(log().State.ManagerKind(220), kComputerGeneralManager);
  EXPECT_EQ(std::filesystem::exists(file) ? ReadWholeFile(file) : Bytes{}, before) << "memory only";
}

}  // namespace
}  // namespace bb
