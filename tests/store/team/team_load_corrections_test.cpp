// The correction chain as a team load runs it: which players, when it is skipped for
// a team set up for play, the stamps a save keeps, and the tables it reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files/record_file.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_satellites.h"
#include "store/corrections/correction_data.h"
#include "store/league/league_records.h"
#include "store/team/team_io.h"
#include "store/team_load_fixture.h"
#include "support/test_paths.h"
#include "support/test_program.h"

namespace bb {
namespace {

class TeamLoadCorrections : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(p);
    // Team 1 holds records 1, 2, 3 and 4 at places 1, 2, 4 and 5.
    Tables("Block 1\n"
           "Key FirstLast AlPlayerAl | Set Age 40\n"
           "Key FirstLast BoPlayerBo | Set Age 41\n"
           "Key FirstLast CyPlayerCy | OnlyOnce | Set AvailableFromMonth 5\n");
  }
  void Tables(const char* entry) {
    CorrectionTableSet set = EmptyCorrectionTableSet();
    ReadCorrectionTableText(set, "Corrections-Entry.txt", entry);
    SetCorrectionTables(p, std::move(set));
  }
  void Load(int team = 1, int slot = 1) {
    test::SelectTeam(p, team, slot);
    LoadTeam(p);
  }
  void Save(int team = 1, int slot = 1) {
    test::SelectTeam(p, team, slot);
    SaveTeam(p);
  }
  PlayerRecord& At(int place) { return p.working->PlayerTable[1][static_cast<std::size_t>(place)]; }
  PlayerExtraRecord& ExtraAt(int place) { return p.working->PlayerExtraTable[1][static_cast<std::size_t>(place)]; }

  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(TeamLoadCorrections, OnlyPlayersOfTheLoadedTeamAreCorrectedAndStamped) {
  // Bo has left the club but his record is still at his place.
  PlayerRecord bo = ReadPlayerRecord(p, 2);
  bo.PlayerTeamNumber = 2;
  WritePlayerRecord(p, bo);
  Load();
  EXPECT_EQ(At(1).Age, 40);
  EXPECT_EQ(ExtraAt(1).CorrectionsStamp, 99);
  EXPECT_EQ(ExtraAt(1).NamesNormalizedMarker, 123);
  EXPECT_NE(At(2).PlayerTeamNumber, 1);
  EXPECT_EQ(At(2).Age, 27);
  EXPECT_EQ(ExtraAt(2).CorrectionsStamp, 0);
  EXPECT_EQ(ExtraAt(2).NamesNormalizedMarker, 0);
  // Nothing reached the files yet; the save keeps it, stamps included.
  EXPECT_EQ(ReadPlayerRecord(p, 1).Age, 27);
  EXPECT_EQ(ReadPlayerExtraRecord(p, 1).CorrectionsStamp, 0);
  Save();
  EXPECT_EQ(ReadPlayerRecord(p, 1).Age, 40);
  EXPECT_EQ(ReadPlayerExtraRecord(p, 1).CorrectionsStamp, 99);
  EXPECT_EQ(ReadPlayerExtraRecord(p, 1).NamesNormalizedMarker, 123);
  EXPECT_EQ(ReadPlayerExtraRecord(p, 2).CorrectionsStamp, 0);
}

TEST_F(TeamLoadCorrections, WithEmptyTablesTheFirstSaveStampsEveryPlayerOfTheTeam) {
  Tables("");
  Load();
  Save();
  for (int record = 1; record <= 4; ++record) {
    EXPECT_EQ(ReadPlayerExtraRecord(p, record).CorrectionsStamp, 99) << record;
    EXPECT_EQ(ReadPlayerExtraRecord(p, record).NamesNormalizedMarker, 123) << record;
  }
  for (int record = 5; record <= 8; ++record) EXPECT_EQ(ReadPlayerExtraRecord(p, record).CorrectionsStamp, 0) << record;
}

TEST_F(TeamLoadCorrections, AnOnlyOnceRowAppliesAtEveryLoadUntilTheFirstSaveAndNeverAfter) {
  Load();
  EXPECT_EQ(At(4).AvailableFromMonth, 5);
  // Changed in memory and loaded again without a save: the row applies again.
  At(4).AvailableFromMonth = 3;
  Load();
  EXPECT_EQ(At(4).AvailableFromMonth, 5);
  Save();
  // The person's later edit, saved, survives every later load.
  At(4).AvailableFromMonth = 3;
  Save();
  Load();
  EXPECT_EQ(At(4).AvailableFromMonth, 3);
  Load();
  EXPECT_EQ(At(4).AvailableFromMonth, 3);
  // A row without OnlyOnce sets its value again at every load.
  At(1).Age = 25;
  Save();
  Load();
  EXPECT_EQ(At(1).Age, 40);
}

TEST_F(TeamLoadCorrections, ALoadDuringAGameSkipsTheChainForATeamSetUpForPlay) {
  const struct {
    const char* gameInProgress;
    int loadedForPlay;
    bool corrected;
  } cases[] = {{"N", 0, true}, {"N", 1, true}, {"Y", 0, true}, {"Y", 1, false}};
  for (const auto& c : cases) {
    p.session.GameInProgress = c.gameInProgress;
    p.working->TeamLoadedForPlay.fill(0);
    p.working->TeamLoadedForPlay[1] = c.loadedForPlay;
    p.working->TeamLoadedForPlay[2] = 1;  // another team's mark says nothing of this one
    Load();
    EXPECT_EQ(At(1).Age, c.corrected ? 40 : 27) << c.gameInProgress << c.loadedForPlay;
    EXPECT_EQ(ExtraAt(1).CorrectionsStamp, c.corrected ? 99 : 0) << c.gameInProgress << c.loadedForPlay;
  }
}

TEST_F(TeamLoadCorrections, APartialLoadCorrectsWithoutStampsOrOnlyOnceRows) {
  p.session.PartialTeamLoad = 1;
  Load();
  EXPECT_EQ(At(1).Age, 40);
  EXPECT_EQ(At(4).AvailableFromMonth, 1);  // the stamp is unknown: the row waits
  EXPECT_EQ(ExtraAt(1).CorrectionsStamp, 0);
}

// The players of seasons before 1921 have their splits estimated once per team, even
// at a load that skips the chain (an instant game's first load), and the mark the save
// keeps stops a second estimate.
TEST_F(TeamLoadCorrections, TheEarlySplitEstimateRunsOnceAndItsMarkIsKept) {
  TeamRecord team = ReadTeamRecord(p, 1);
  team.TeamSeasonYear = 1915;
  WriteTeamRecord(p, 1, team);
  p.directory->TeamTable[1] = team;
  for (int record = 1; record <= 4; ++record) {
    PlayerRecord r = ReadPlayerRecord(p, record);
    r.StatYear = 1915;
    WritePlayerRecord(p, r);
  }
  p.session.GameInProgress = "Y";
  p.working->TeamLoadedForPlay[1] = 1;
  Load();
  // Al bats both ways: 420 real at-bats, .26 of them against left-handers.
  EXPECT_EQ(BlockLine(At(1).SplitBattingLines, 1, kRealKind).AtBats, 109);
  EXPECT_EQ(BlockLine(At(1).SplitBattingLines, 2, kRealKind).AtBats, 311);
  EXPECT_EQ(p.directory->ManagerTable[1].EarlySeasonCorrectionMarker, 22);
  p.session.GameInProgress = "N";
  Save();
  Bytes stored;
  ReadRecord(p.LeagueFile("ZTManager"), 1, kManagerRecordLength, stored);
  EXPECT_EQ(DecodeManager(stored).EarlySeasonCorrectionMarker, 22);
  EXPECT_EQ(BlockLine(ReadPlayerRecord(p, 1).SplitBattingLines, 1, kRealKind).AtBats, 109);
  // Lines set since are left as they are by every later load.
  PlayerRecord al = ReadPlayerRecord(p, 1);
  BlockLine(al.SplitBattingLines, 1, kRealKind).AtBats = 200;
  BlockLine(al.SplitBattingLines, 2, kRealKind).AtBats = 220;
  WritePlayerRecord(p, al);
  Load();
  EXPECT_EQ(BlockLine(At(1).SplitBattingLines, 1, kRealKind).AtBats, 200);
  EXPECT_EQ(BlockLine(At(1).SplitBattingLines, 2, kRealKind).AtBats, 220);
}

TEST_F(TeamLoadCorrections, APlayerTheRosterLacksIsMadeCorrectedAndSavedOnce) {
  CorrectionTableSet set = EmptyCorrectionTableSet();
  ReadCorrectionTableText(set, "Corrections-Missing-Players.txt", "1990|Springfield|Ned|Newman|Newman\n"
                                                                   "1991|Springfield|Old|Season|Season\n"
                                                                   "1990|Shelbyville|Other|City|City\n");
  ReadCorrectionTableText(set, "Corrections-Entry.txt", "Key FirstSpaceLast Ned Newman | Set GamesPitched 12\n");
  SetCorrectionTables(p, std::move(set));
  // A work slot never makes him.
  Load(1, 3);
  EXPECT_EQ(PlayerRecordCount(p.LeagueFile(kPlayerFileName)), 8);
  Load();
  // Place 3 of team 1 is empty: he takes it, as the file's ninth record.
  EXPECT_EQ(PlayerRecordCount(p.LeagueFile(kPlayerFileName)), 9);
  EXPECT_EQ(ReadTeamRecord(p, 1).RosterPlayerNumbers[3], 9);
  const PlayerRecord ned = ReadPlayerRecord(p, 9);
  EXPECT_EQ(Trim(ned.FirstName) + " " + Trim(ned.LastName), "Ned Newman");
  EXPECT_EQ(ned.PlayerTeamNumber, 1);
  EXPECT_EQ(ned.StatYear, 1990);
  EXPECT_EQ(ned.Age, 28);
  EXPECT_EQ(ned.Bats, 'R');
  EXPECT_EQ(ned.PitchingTotals[0].GamesPitched, 12);  // the chain filled his statistics
  EXPECT_EQ(At(3).PlayerRecordNumber, 9);
  // On the roster now: later loads make nobody.
  Load();
  Save();
  Load();
  EXPECT_EQ(PlayerRecordCount(p.LeagueFile(kPlayerFileName)), 9);
  EXPECT_EQ(ReadTeamRecord(p, 1).RosterPlayerNumbers[3], 9);
}

TEST_F(TeamLoadCorrections, AMadePlayerTheNameTablesRenameIsMadeOnlyOnce) {
  CorrectionTableSet set = EmptyCorrectionTableSet();
  ReadCorrectionTableText(set, "Corrections-Missing-Players.txt", "1990|Springfield|Ned|Newman|Newman\n");
  ReadCorrectionTableText(set, "Corrections-Import-Names.txt", "Key FirstSpaceLast Ned Newman | Set FirstName Edward\n");
  SetCorrectionTables(p, std::move(set));
  for (int load = 0; load < 3; ++load) {
    Load();
    Save();
  }
  EXPECT_EQ(PlayerRecordCount(p.LeagueFile(kPlayerFileName)), 9);
  EXPECT_EQ(Trim(ReadPlayerRecord(p, 9).FirstName), "Edward");
  // Made once: later loads try him at his own place (he has no real games) and put
  // the place back as it was.
  EXPECT_EQ(At(3).PlayerRecordNumber, 9);
  EXPECT_EQ(Trim(At(3).FirstName), "Edward");
  EXPECT_EQ(ReadTeamRecord(p, 1).RosterPlayerNumbers[3], 9);
}

TEST_F(TeamLoadCorrections, TheShippedTablesAreReadFromTheProgramFolder) {
  for (const std::string& name : CorrectionTableFileNames())
    std::filesystem::copy_file(test::ProgramFolder() / name, p.ProgramFile(name),
                               std::filesystem::copy_options::overwrite_existing);
  p.catalog->CorrectionTables = {};
  Load();
  const CorrectionTableSet& read = CorrectionTables(p);
  ASSERT_EQ(read.Reports.size(), CorrectionTableFileNames().size());
  for (const CorrectionFileReport& r : read.Reports) EXPECT_EQ(r.rows + r.skipped, 0) << r.file;
  EXPECT_EQ(At(1).Age, 27);
  EXPECT_EQ(ExtraAt(1).CorrectionsStamp, 99);
  // A row added to the program folder's table is read by a program started afresh.
  std::ofstream(p.ProgramFile("Corrections-Supplementary.txt"), std::ios::app)
      << "Block 7\nKey FirstSpaceLast Al PlayerAl | Set BaseRunningRating 9\n";
  p.catalog->CorrectionTables = {};
  Load();
  EXPECT_EQ(At(1).BaseRunningRating, 9);
  EXPECT_EQ(CorrectionTables(p).Supplementary[6].rows.size(), 1u);
}

}  // namespace
}  // namespace bb
