/*
 * These tests cover how manager settings are shown, saved and applied to one team or to all. The
 * settings live in the directory's tables in memory and in the league's manager file, where a team
 * has one record for its rules and another for its lineup names. Many checks therefore compare the
 * two places: FileManager and FileLineup read the file, while M gives the record in memory.
 * Pitcher settings are applied by role, which comes from a pitcher's real games and starts. The
 * default-manager tests run with "ALL", which writes to the file, and "ONE", which changes memory
 * only.
 */
#include "manager/settings/manager_settings.h"

#include <gtest/gtest.h>

#include "manager/settings/default_managers.h"
#include "manager/settings/lineup_names.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "store/league/team_directory.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/full_disk.h"
#include "support/test_program.h"

namespace bb {
namespace {

// This reads the file and never the table in memory, so a check on its result proves what was
// written. If the file has no such record, the buffer is cleared and the fields asked for in these
// tests read as 0.
ManagerRecord FileManager(Program& p, int team) {
  Bytes b;
  ReadRecord(p.LeagueFile(kManagerFileName), ManagerRecordNumber(team), kManagerRecordLength, b, ShortRecord::Clear);
  return DecodeManager(b);
}
// The lineup record is in the same file and has the same length, but it has a record number of its
// own.
ManagerLineupRecord FileLineup(Program& p, int team) {
  Bytes b;
  ReadRecord(p.LeagueFile(kManagerFileName), ManagerLineupRecordNumber(team), kManagerRecordLength, b,
             ShortRecord::Clear);
  return DecodeManagerLineup(b);
}

// Games and starts are all the role test needs, so the rest of the record keeps its default
// values.
PlayerRecord Pitcher(int games, int starts) {
  PlayerRecord r;
  r.PitchingTotals[kRealKind - 1].GamesPitched = static_cast<std::int16_t>(games);
  r.PitchingTotals[kRealKind - 1].GamesStarted = static_cast<std::int16_t>(starts);
  return r;
}

class ManagerSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { test::LoadFixtureTeams(p()); }
  Program& p() { return tp.p(); }
  // The reference is to the record in memory. A change made through it reaches the file only when
  // something saves it.
  ManagerRecord& M(int team) { return p().directory->ManagerTable[static_cast<std::size_t>(team)]; }
  test::TestProgram tp;
};

TEST_F(ManagerSettingsTest, ASaveStampsTheMarkersAndWritesBothRecords) {
  // The markers are cleared so that the values found in the file must come from the save itself.
  M(1).DepthChartMarker = M(1).RosterPrefMarker = M(1).PlayerSettingsMarker = 0;
  p().directory->ManagerPlanTable[1].SavedLineupNames[3] = "Platoon";
  ManagerChoices c;
  c.NextLineupVsLeft = 3;
  c.NextLineupVsRight = 8;
  c.NeverAlterPresetLineups = 1;
  c.NeverSubAbovePa = 4;
  c.MinimumPresetLineupPlayers = 5;
  c.ComputerGMAllowed = 0;
  std::string error;
  ASSERT_TRUE(SaveManagerSettings(p(), 1, c, false, error)) << error;
  ManagerRecord m = FileManager(p(), 1);
  // Each pair is the marker read from the file and the value the save has to stamp.
  const int markers[][2] = {{m.DepthChartMarker, 123},     {m.RosterPrefMarker, 33},
                            {m.NextLineupMarker, 99},      {m.AdvanceLineupMarker, 99},
                            {m.UsagePreferenceMarker, 199}, {m.PlayerSettingsMarker, 55},
                            {m.FirstLoadDefaultsMarker, 55}};
  for (const auto& mk : markers) EXPECT_EQ(mk[0], mk[1]);
  EXPECT_EQ(m.NextLineupVsLeft, 3);
  EXPECT_EQ(m.NextLineupVsRight, 8);
  EXPECT_EQ(m.NeverAlterPresetLineups, 1);
  EXPECT_EQ(m.NeverSubAbovePa, 4);
  EXPECT_EQ(m.MinimumPresetLineupPlayers, 5);
  EXPECT_EQ(m.ComputerGMAllowed, 0);
  EXPECT_EQ(Trim(FileLineup(p(), 1).SavedLineupNames[3]), "Platoon");
}

TEST_F(ManagerSettingsTest, AFailedWriteIsReported) {
  std::string error;
  {
    // The inner block limits the full disk to this one save and ends it before the error text is
    // checked.
    test::FullDisk full;
    EXPECT_FALSE(SaveManagerSettings(p(), 1, ManagerChoices{}, false, error));
  }
  EXPECT_FALSE(error.empty());
}

TEST_F(ManagerSettingsTest, ARecordWithoutLineupRulesShowsTheirDefaults) {
  ManagerRecord m;
  m.ComputerGMAllowed = 7;
  m.ComputerGmMarker = 99;
  m.NextLineupVsLeft = 9;
  m.NextLineupVsRight = 2;
  // ChoicesOf also writes to the record it is given: afterwards m carries the lineup-rule marker,
  // as the last check shows. The stored 9 for left-handers is shown as lineup 1, and the 2 for
  // right-handers as lineup 6.
  ManagerChoices c = ChoicesOf(m);
  EXPECT_EQ(c.SubForUsagePace, 1);
  EXPECT_EQ(c.SubForTiredPlayers, 1);
  EXPECT_EQ(c.MinimumPresetLineupPlayers, 7);
  EXPECT_EQ(c.NeverAlterPresetLineups, 0);
  EXPECT_EQ(c.ComputerGMAllowed, 1);
  EXPECT_EQ(c.NextLineupVsLeft, 1);
  EXPECT_EQ(c.NextLineupVsRight, 6);
  EXPECT_EQ(m.LineupRuleMarker, 11);
}

TEST_F(ManagerSettingsTest, ShownTendenciesTheListsCannotShowBecomeAverage) {
  ManagerRecord m;
  const int stored[] = {0, 6, 7, 9, 10, 255};
  const int shown[] = {0, 6, 3, 3, 3, 3};
  // Tendencies count from 1, so stored[i] goes to index i + 1. Values 0 to 6 are kept, and from 7
  // up they become 3.
  for (int i = 0; i < 6; ++i) m.ManagerTendencies[static_cast<std::size_t>(i + 1)] = static_cast<std::uint8_t>(stored[i]);
  m.ManagerTendencies[30] = 9;  // beyond the lists: left alone
  m.DefaultEraClass = 6;
  m.PlayerUsagePreference = 2;
  RepairShownProfile(m);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(m.ManagerTendencies[static_cast<std::size_t>(i + 1)], shown[i]) << stored[i];
  EXPECT_EQ(m.ManagerTendencies[30], 9);
  // The era class and the usage preference have fallbacks of their own: 6 becomes class 3, and 2
  // becomes preference 0.
  EXPECT_EQ(m.DefaultEraClass, 3);
  EXPECT_EQ(m.PlayerUsagePreference, 0);
}

TEST_F(ManagerSettingsTest, AnotherTeamShowsItsOwnRules) {
  ManagerChoices second;
  second.NeverAlterPresetLineups = 1;
  second.MinimumPresetLineupPlayers = 4;
  second.NeverSubAbovePa = 9;
  std::string error;
  // Team 2's rules must be in place before the switch, as they are what the controls should show
  // afterwards.
  ASSERT_TRUE(SaveManagerSettings(p(), 2, second, false, error));
  ManagerChoices first;  // the controls showing team 1's rules
  first.MinimumPresetLineupPlayers = 8;
  // Switching first saves what the controls show for the team being left. That is how the 8 gets
  // into team 1's record, although this test never saves team 1 itself. Then team 2's rules are
  // returned and it becomes the current team.
  ManagerChoices shown = SwitchManagerTeam(p(), 1, first, 2, false, error);
  EXPECT_EQ(shown.NeverAlterPresetLineups, 1);
  EXPECT_EQ(shown.MinimumPresetLineupPlayers, 4);
  EXPECT_EQ(shown.NeverSubAbovePa, 9);
  EXPECT_EQ(FileManager(p(), 2).MinimumPresetLineupPlayers, 4);
  EXPECT_EQ(FileManager(p(), 1).MinimumPresetLineupPlayers, 8);
  EXPECT_EQ(p().working->CurrentTeam, 2);
}

TEST(PitcherSettings, StartersAndRelieversByEachWindowsRule) {
  struct Case {
    int games, starts;
    StarterTest test;
    int epc;  // with 60 for starters and 30 for relievers
  };
  // HalfOrMore takes a starter at Int((games + 1) / 2): with 20 games that is 10, so 10 starts are
  // enough and 9 make a reliever. MoreThanHalf needs more than half the games, so 5 starts in 10
  // fall between the roles and change nothing. A player without games has to be ruled out first,
  // as 0 starts would otherwise pass as half of 0.
  const Case cases[] = {
      {20, 12, StarterTest::HalfOrMore, 60},   // 12 >= Int(10.5)
      {20, 9, StarterTest::HalfOrMore, 30},
      {20, 10, StarterTest::HalfOrMore, 60},
      {10, 5, StarterTest::MoreThanHalf, 0},   // neither: not above 5, not below Int(5.5)
      {10, 4, StarterTest::MoreThanHalf, 30},
      {10, 6, StarterTest::MoreThanHalf, 60},
      {0, 0, StarterTest::HalfOrMore, 0},      // not a pitcher
  };
  PitcherSettings s;
  s.StarterEpc = 60;
  s.RelieverEpc = 30;
  for (const Case& c : cases) {
    PlayerRecord r = Pitcher(c.games, c.starts);
    ApplyPitcherSettings(r, s, c.test);
    EXPECT_EQ(r.PermanentEpc, c.epc) << c.games << "/" << c.starts;
  }
}

TEST(PitcherSettings, PullsTiredAndClears) {
  PlayerRecord r = Pitcher(30, 30);
  r.PullStarterSetting = 4;
  r.PermanentEpc = 90;
  // Settings that were never chosen leave the record as it is, which is why 4 and 90 survive the
  // first call.
  PitcherSettings none;
  ApplyPitcherSettings(r, none, StarterTest::HalfOrMore);
  EXPECT_EQ(r.PullStarterSetting, 4);
  EXPECT_EQ(r.PermanentEpc, 90);
  PitcherSettings s;
  // A chosen 0 differs from no choice: it is written and clears the old value.
  s.PullStarter = 0;  // "Clear Setting"
  s.PullReliever = 7;
  s.PullWhenTired = true;
  s.StarterEpc = 0;
  ApplyPitcherSettings(r, s, StarterTest::MoreThanHalf);
  EXPECT_EQ(r.PullStarterSetting, 0);
  // The man started all his 30 games and still gets the reliever's pull setting. The role decides
  // only which EPC he receives, not which pull settings are written.
  EXPECT_EQ(r.PullRelieverSetting, 7);
  EXPECT_EQ(r.PullWhenTired, 1);
  EXPECT_EQ(r.PermanentEpc, 0);
}

TEST_F(ManagerSettingsTest, TheManagerWindowsClearReachesEveryRosterPlace) {
  auto& players = p().working->PlayerTable[1];
  players[5].PermanentEpc = 80;   // a regular, no pitcher
  players[40].PermanentEpc = 70;  // an empty place
  PitcherSettings s;
  // Only the starters' EPC is chosen, and its value 0 means clear. With HalfOrMore that clear goes
  // to all places of the slot, including men who never pitched and empty ones.
  s.StarterEpc = 0;
  ApplyPitcherSettingsToSlot(p(), 1, 1, s, StarterTest::HalfOrMore);
  EXPECT_EQ(players[5].PermanentEpc, 0);
  EXPECT_EQ(players[40].PermanentEpc, 0);
  // The first call has cleared this value, so it is put back to show that the other rule leaves it
  // alone.
  players[5].PermanentEpc = 80;
  ApplyPitcherSettingsToSlot(p(), 1, 1, s, StarterTest::MoreThanHalf);
  EXPECT_EQ(players[5].PermanentEpc, 80);  // the default-managers clear: pitchers only
}

TEST_F(ManagerSettingsTest, SetAllTeamsOnAPlayerFileWithACutOffLastRecord) {
  const auto file = p().LeagueFile(kPlayerFileName);
  PlayerRecord starter = Pitcher(30, 30), reliever = Pitcher(60, 0), hitter;
  hitter.PullStarterSetting = 2;
  Bytes content;
  for (const PlayerRecord& r : {starter, reliever, hitter}) {
    Bytes b = EncodePlayerRecord(r);
    content.insert(content.end(), b.begin(), b.end());
  }
  Bytes tail = EncodePlayerRecord(reliever);
  // The file is three full records of 1200 bytes and 700 bytes of a fourth. A record count that
  // rounded up or to the nearest would take the tail for a fourth player, but the expected count
  // is 3.
  content.insert(content.end(), tail.begin(), tail.begin() + 700);  // more than half a record
  WriteWholeFile(file, content);
  // With slot 1 marked empty, the update of loaded players can be checked on slot 2 alone.
  p().working->SlotTeamNumber[1] = 0;  // only team 2 is loaded (its players are not in this file)

  // Team 1 is the source of the profile. Team 2 starts with a different tendency, so the 6 found
  // in its file record must have been copied.
  M(1).ManagerTendencies[2] = 6;
  M(1).DefaultEraClass = 2;
  M(2).ManagerTendencies[2] = 1;
  ManagerChoices c;
  c.SubForTiredPlayers = 0;
  PitcherSettings s;
  s.PullStarter = 5;
  s.StarterEpc = 100;
  s.RelieverEpc = 25;
  SetAllTeamsResult r = SetAllTeamsToManager(p(), 1, c, s);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.playerRecords, 3);
  // The starter and the reliever count as changed. The hitter was read too, but he has no games
  // pitched.
  EXPECT_EQ(r.pitchersChanged, 2);
  Bytes after = ReadWholeFile(file);
  // The file must keep its length, and the cut-off record must keep its bytes even though it
  // belongs to a reliever who would otherwise have been changed.
  ASSERT_EQ(after.size(), content.size());
  EXPECT_TRUE(std::equal(after.begin() + 3 * 1200, after.end(), content.begin() + 3 * 1200));  // the tail as it was
  // Records count from 1, so record 2 is bytes 1200 up to, but not including, 2400.
  auto record = [&](int n) {
    return DecodePlayerRecord(Bytes(after.begin() + (n - 1) * 1200, after.begin() + n * 1200));
  };
  EXPECT_EQ(record(1).PermanentEpc, 100);
  EXPECT_EQ(record(1).PullStarterSetting, 5);
  EXPECT_EQ(record(2).PermanentEpc, 25);
  EXPECT_EQ(record(3).PullStarterSetting, 2);  // no pitcher
  // The other team in use takes the profile; the players loaded in the slots too.
  EXPECT_EQ(FileManager(p(), 2).ManagerTendencies[2], 6);
  EXPECT_EQ(FileManager(p(), 2).DefaultEraClass, 2);
  EXPECT_EQ(FileManager(p(), 2).SubForTiredPlayers, 0);
  // Team 2 is the one team written here. The source team is not part of this count.
  EXPECT_EQ(r.teamsWritten, 1);
  const PlayerRecord& slotStarter = p().working->PlayerTable[2][14];
  // This secures the premise of the next check: he must be a starter for the 100 to be right,
  // since relievers get 25.
  ASSERT_GT(slotStarter.PitchingTotals[kRealKind - 1].GamesStarted, 20);
  EXPECT_EQ(slotStarter.PermanentEpc, 100);
}

TEST_F(ManagerSettingsTest, AllTeamsGoOnPastOneThatCannotBeLoaded) {
  // Team 3 is in use in the directory, but the team file holds no record of it.
  p().directory->TeamTable[3].TeamInUse = 1;
  p().directory->TeamTable[3].TeamCity = "Nowhere";
  DefaultManagerChoices c;
  c.RosterSettings = true;
  // Index 1 is the preference for pitchers, 11, and index 5 the one for outfielders, as the checks
  // on the file show.
  c.RosterPrefs = {0, 11, 4, 2, 6, 5};
  c.OffenseSettings = true;
  // The complete preset list is the starting point and one entry is changed. Index 7 keeps its
  // preset 4, which shows that the whole list is applied.
  c.Tendencies = PresetTendencies();
  c.Tendencies[2] = 6;
  // A team that fails to load is noted in failedTeams and does not stop the run or undo the
  // others. teamsDone counts only the two that succeeded.
  DefaultManagersResult r = GenerateDefaultManagers(p(), "ALL", c);
  EXPECT_EQ(r.teamsDone, 2);
  ASSERT_EQ(r.failedTeams, std::vector<int>{3});
  EXPECT_NE(DefaultManagersFailureText(p(), r).find("3 Nowhere"), std::string::npos);
  for (int team : {1, 2}) {
    ManagerRecord m = FileManager(p(), team);
    EXPECT_EQ(m.RosterPrefPitchers, 11) << team;
    EXPECT_EQ(m.RosterPrefOutfielders, 5) << team;
    EXPECT_EQ(m.ManagerTendencies[2], 6) << team;
    EXPECT_EQ(m.ManagerTendencies[7], 4) << team;
  }
  EXPECT_TRUE(DefaultManagersFailureText(p(), DefaultManagersResult{}).empty());
}

TEST_F(ManagerSettingsTest, OneTeamInMemoryOnly) {
  // "ONE" is given no team number, so the team and its slot have to be set here in the working
  // set.
  p().working->CurrentTeam = 1;
  p().working->TeamSlot = 1;
  auto& players = p().working->PlayerTable[1];
  players[3].PresetLineupSpot[2] = 4;
  DefaultManagerChoices c;
  c.EraseLineups = true;
  c.RosterSettings = true;  // every list on "No Preference"
  // The 3 must be replaced by 0: switching RosterSettings on without filling in the preferences
  // resets them rather than leaving them.
  M(1).RosterPrefCatchers = 3;
  DefaultManagersResult r = GenerateDefaultManagers(p(), "ONE", c);
  EXPECT_EQ(r.teamsDone, 1);
  EXPECT_EQ(players[3].PresetLineupSpot[2], 0);
  EXPECT_EQ(M(1).RosterPrefCatchers, 0);
  // The 0 here comes from reading a file that does not exist, so the next check is the one that
  // proves nothing was written.
  EXPECT_EQ(FileManager(p(), 1).RosterPrefCatchers, 0);  // nothing written
  EXPECT_FALSE(FileExists(p().LeagueFile(kManagerFileName)));
}

TEST_F(ManagerSettingsTest, CreateLineupsFillsAllTenByHand) {
  p().working->CurrentTeam = 1;
  p().working->TeamSlot = 1;
  DefaultManagerChoices c;
  c.CreateLineups = true;
  ApplyDefaultManagerCategories(p(), 1, 1, c);
  auto& players = p().working->PlayerTable[1];
  for (int lineup = 1; lineup <= 10; ++lineup) {
    int placed = 0;
    // A spot above 0 means the player is in the lineup, and each such comparison adds 1. Lineup 10
    // is stored at index 9.
    for (int r = 1; r <= kRosterPlaces; ++r) placed += players[r].PresetLineupSpot[static_cast<std::size_t>(lineup - 1)] > 0;
    EXPECT_GE(placed, 8) << lineup;  // the fielders, and the pitcher where he bats
  }
  // The game's tables are left as they were.
  EXPECT_EQ(p().session.GameInProgress, "N");
}

TEST_F(ManagerSettingsTest, LineupNamesAreCheckedCutAndWrittenAlone) {
  // The file's ManagerRecord of team 1 holds a value the save must leave.
  M(1).NeverSubAbovePa = 3;
  std::string error;
  ASSERT_TRUE(WriteManagerRecordsChecked(p(), 1, error));
  // File and memory now differ on purpose, 3 against 12. If saving the names also wrote the
  // manager record, the 12 would reach the file.
  M(1).NeverSubAbovePa = 12;  // changed in memory only

  std::array<std::string, 10> names;
  // This array counts from 0 and the saved names from 1, so names[4] becomes SavedLineupNames[5].
  for (int k = 0; k < 10; ++k) names[static_cast<std::size_t>(k)] = "Lineup " + std::to_string(k + 1);
  names[4] = "   ";
  const std::string before = FileLineup(p(), 1).SavedLineupNames[1];
  // All names are checked before any is stored. The first four are valid here, yet one blank name
  // keeps them out of both memory and file.
  EXPECT_EQ(SaveLineupNames(p(), 1, names, error), LineupNamesSave::MissingName);
  EXPECT_EQ(FileLineup(p(), 1).SavedLineupNames[1], before);
  EXPECT_NE(Trim(p().directory->ManagerPlanTable[1].SavedLineupNames[1]), "Lineup 1");  // nothing stored

  names[4] = "Twenty characters!!!";
  names[5] = "  Größe gegen Rechts  ";  // 20 characters, four of them two UTF-8 bytes
  ASSERT_EQ(SaveLineupNames(p(), 1, names, error), LineupNamesSave::Saved) << error;
  ManagerLineupRecord l = FileLineup(p(), 1);
  EXPECT_EQ(Trim(l.SavedLineupNames[5]), "Twenty characte");
  // Blanks are trimmed first, then the name is cut to 15 characters, not bytes. The record holds
  // one byte per character, so ö and ß are F6 and DF here, while LineupNamesOf returns them as
  // UTF-8.
  EXPECT_EQ(Trim(l.SavedLineupNames[6]), "Gr\xF6\xDF" "e gegen Rec");
  EXPECT_EQ(LineupNamesOf(p(), 1)[5], "Größe gegen Rec");
  EXPECT_EQ(FileManager(p(), 1).NeverSubAbovePa, 3);

  // The default names go into memory only, so the file still shows the earlier name until the
  // names are saved. LineupNamesOf supplies them in the form that SaveLineupNames takes.
  SetDefaultLineupNames(p(), 1);
  EXPECT_EQ(Trim(FileLineup(p(), 1).SavedLineupNames[10]), "Lineup 10");  // not written yet
  ASSERT_EQ(SaveLineupNames(p(), 1, LineupNamesOf(p(), 1), error), LineupNamesSave::Saved);
  EXPECT_EQ(Trim(FileLineup(p(), 1).SavedLineupNames[10]), "5 vs Right");
}

}  // namespace
}  // namespace bb
