#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/bytes/bytes.h"
#include "program/directory_state.h"
#include "records/manager_record.h"
#include "records/player/player_satellites.h"
#include "store/team/team_io.h"
#include "store/team_load_fixture.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

void LoadBothAndSave(Program& p) {
  test::SelectTeam(p, 1, 1);
  LoadTeam(p);
  test::SelectTeam(p, 2, 2);
  LoadTeam(p);
  for (int slot : {1, 2}) {
    test::SelectTeam(p, slot, slot);
    SaveTeam(p);
  }
}

TEST(TeamLoadLeague, LoadsTwoTeamsIntoTheGameSlotsAndSavesThem) {
  test::TestProgram tp;
  Program& p = tp.p();
  test::WriteFixtureLeague(p);
  LoadBothAndSave(p);

  WorkingSet& w = *p.working;
  // Slot 1 holds team 1 with its gap at place 3.
  EXPECT_EQ(Trim(w.PlayerTable[1][1].FirstName), "Al");
  EXPECT_EQ(w.PlayerTable[1][3].PlayerTeamNumber, 0);
  EXPECT_EQ(Trim(w.PlayerTable[1][4].FirstName), "Cy");
  EXPECT_EQ(Trim(w.PlayerTable[2][1].FirstName), "Ed");
  EXPECT_EQ(w.PlayerTable[2][4].PlayerTeamNumber, 2);
  EXPECT_EQ(w.StatSet, 3);

  // Switch hitters stored as "B" are switch hitters.
  EXPECT_EQ(w.PlayerTable[1][1].Bats, 'S');
  EXPECT_EQ(w.PlayerTable[1][5].PitcherTypeMarker, 99);
  EXPECT_GE(w.PlayerTable[1][5].PitcherType, 100);
  EXPECT_EQ(w.PlayerUnavailable[1][1], 0);

  // What reached the files.
  TeamRecord one = ReadTeamRecord(p, 1);
  EXPECT_EQ(one.RosterPlayerNumbers[4], 3);
  EXPECT_EQ(one.TeamPitchingTotals[1].StarterBullpenMarker, 99);
  EXPECT_EQ(one.RoadColorsMarker, 7);
  PlayerRecord al = ReadPlayerRecord(p, 1);
  EXPECT_EQ(al.Bats, 'S');
  EXPECT_EQ(al.UniformNumber, 101);
  EXPECT_EQ(al.UniformMarker, 99);
  EXPECT_EQ(al.InactivePeriodsMarker, 99);
  EXPECT_EQ(Trim(al.OriginalTeam), "");  // everyone started with the team
  PlayerExtraRecord alx = ReadPlayerExtraRecord(p, 1);
  EXPECT_EQ(alx.SpecialCountsStamp, 99);
  EXPECT_EQ(alx.ExtraLayoutStamp, 123);
  EXPECT_EQ(ReadPlayerVsTeamRecord(p, 1).VsTeamMarker, 91);
  EXPECT_EQ(ReadPitchCountRecord(p, 4).PitchCountMarker, 99);

  Bytes mbuf;
  ReadRecord(p.LeagueFile("ZTManager"), 1, kManagerRecordLength, mbuf);
  ManagerRecord m = DecodeManager(mbuf);
  EXPECT_EQ(Trim(m.TeamFontName), "Arial");
  EXPECT_EQ(m.TeamSavedMarker, '!');
  EXPECT_EQ(m.RegionMarker, 55);
  EXPECT_EQ(Trim(m.UniformPictureFiles[0]), "Uni-Road-Springfield.jpg");
  // The first load into a game slot made the default profile and stamped it.
  EXPECT_EQ(m.FirstLoadDefaultsMarker, 55);
  EXPECT_EQ(m.DepthChartMarker, 123);
  EXPECT_EQ(m.PlayerSettingsMarker, 55);
  EXPECT_EQ(m.PinchHitterOrderMarker, 133);
  EXPECT_EQ(m.ManagerTendencies[13], 2);
  EXPECT_EQ(m.ManagerTendencies[7], 4);
  EXPECT_EQ(m.DefaultEraClass, 3);
  EXPECT_EQ(m.DefaultEraClassCopy, 3);
  // The pitcher (30 starts, 200 innings): the only starter, limits at 110%, no relief.
  PlayerRecord di = ReadPlayerRecord(p, 4);
  EXPECT_EQ(di.RotationSlot, 14);
  EXPECT_EQ(di.UsageLimitInnings, 220);
  EXPECT_EQ(di.UsageLimitGames, 33);
  EXPECT_EQ(di.DontPitchInRelief, 1);
  // Al's 130 games at first base make him the first choice there against both hands.
  EXPECT_EQ(al.DepthChartChoice[3 - 2], 7);
  EXPECT_EQ(al.DepthChartChoice[9 + 3 - 2], 7);
  EXPECT_EQ(al.UsageLimitAtBats, 462);
  ReadRecord(p.LeagueFile("ZTManager"), 81, kManagerRecordLength, mbuf);
  ManagerLineupRecord plan = DecodeManagerLineup(mbuf);
  EXPECT_EQ(Trim(plan.SavedLineupNames[6]), "1 vs Right");
  EXPECT_EQ(plan.OffSeasonGridMarker, 4326);
}

TEST(TeamLoadLeague, SecondLoadAndSaveChangesNothing) {
  test::TestProgram tp;
  Program& p = tp.p();
  test::WriteFixtureLeague(p);
  LoadBothAndSave(p);
  auto first = test::LeagueFiles(p);
  LoadBothAndSave(p);
  auto second = test::LeagueFiles(p);
  for (const auto& [name, bytes] : first) {
    EXPECT_FALSE(bytes.empty()) << name;
    EXPECT_EQ(bytes == second[name], true) << name << " changed on the second load and save";
  }
}

TEST(TeamLoadLeague, AStampedProfileIsNeverOverwritten) {
  test::TestProgram tp;
  Program& p = tp.p();
  test::WriteFixtureLeague(p);
  ManagerRecord& m = p.directory->ManagerTable[1];
  m.ManagerTendencies.fill(7);
  m.DefaultEraClass = m.DefaultEraClassCopy = 1;
  m.FirstLoadDefaultsMarker = 55;
  m.DepthChartMarker = 123;
  m.PlayerSettingsMarker = 55;
  m.PinchHitterOrderMarker = 133;
  WriteManagerRecords(p, 1);
  PlayerRecord di = ReadPlayerRecord(p, 4);
  di.RotationSlot = 3;
  di.UsageLimitGames = 12;
  di.DontPitchUntilInning = 5;
  WritePlayerRecord(p, di);

  test::SelectTeam(p, 1, 1);
  LoadTeam(p);
  SaveTeam(p);
  EXPECT_EQ(p.directory->ManagerTable[1].ManagerTendencies[13], 7);
  EXPECT_EQ(p.directory->ManagerTable[1].DefaultEraClass, 1);
  PlayerRecord saved = ReadPlayerRecord(p, 4);
  EXPECT_EQ(saved.RotationSlot, 3);
  EXPECT_EQ(saved.UsageLimitGames, 12);
  EXPECT_EQ(saved.DontPitchUntilInning, 5);
  // The other team, never loaded before, gets its profile.
  test::SelectTeam(p, 2, 2);
  LoadTeam(p);
  EXPECT_EQ(p.directory->ManagerTable[2].ManagerTendencies[13], 2);
  EXPECT_EQ(p.working->PlayerTable[2][4].RotationSlot, 14);
}

TEST(TeamLoadLeague, WorkSlotGetsNoTeamWrites) {
  test::TestProgram tp;
  Program& p = tp.p();
  test::WriteFixtureLeague(p);
  TeamRecord none = ReadTeamRecord(p, 1);
  none.ReplayWins = none.ReplayLosses = 0;
  none.TeamBattingLines[TeamLineIndex(1, 2)].AtBats = 99;
  WriteTeamRecord(p, 1, none);
  test::SelectTeam(p, 1, 3);
  LoadTeam(p);
  // No totals reset for the work slot, and nothing written by the load.
  EXPECT_EQ(ReadTeamRecord(p, 1).TeamBattingLines[TeamLineIndex(1, 2)].AtBats, 99);
  EXPECT_EQ(p.directory->TeamTable[1].TeamBattingLines[TeamLineIndex(1, 2)].AtBats, 99);
  // In a game slot the totals of a team without replay games are reset and written at once.
  test::SelectTeam(p, 1, 1);
  LoadTeam(p);
  EXPECT_EQ(ReadTeamRecord(p, 1).TeamBattingLines[TeamLineIndex(1, 2)].AtBats, 0);
}

TEST(TeamLoadLeague, EmptyPlacesAreBlanksAsTheDayLeavesThem) {
  // Places left by a larger roster before (a stale player at place 60, flags set)
  // become blanks of no team. On a day's load the day's checks have been made on
  // them: a full window, the periods cleared and marked, the hand limits stamped,
  // and the day's flags written. A statistics reload makes no day's checks, and
  // leaves the flags as they were.
  for (const char* reload : {"N", "Y"}) {
    SCOPED_TRACE(std::string("statistics reload ") + reload);
    test::TestProgram tp;
    Program& p = tp.p();
    test::WriteFixtureLeague(p);
    WorkingSet& w = *p.working;
    PlayerRecord stale = test::FixturePlayer(7, 2, "Old", "Stale", true);
    stale.InactivePeriodsMarker = 99;
    stale.HandLimitMarker = 11;
    w.PlayerTable[1][60] = stale;
    w.PlayerUnavailable[1][60] = w.PlayerOutByDate[1][60] = 7;
    w.PlayerUnavailable[1][3] = w.PlayerOutByDate[1][3] = 7;
    w.StatsReloadFlag = reload;
    test::SelectTeam(p, 1, 1);
    LoadTeam(p);
    const bool day = std::string(reload) == "N";
    for (int k : {3, 60}) {
      SCOPED_TRACE("place " + std::to_string(k));
      const PlayerRecord& r = w.PlayerTable[1][k];
      EXPECT_EQ(r.PlayerTeamNumber, 0);
      EXPECT_EQ(Trim(r.LastName), "");
      EXPECT_EQ(r.AvailableFromMonth, day ? 1 : 0);
      EXPECT_EQ(r.AvailableToMonth, day ? 12 : 0);
      EXPECT_EQ(r.AvailableToDay, day ? 31 : 0);
      EXPECT_EQ(r.InactivePeriodsMarker, day ? 99 : 0);
      EXPECT_EQ(r.HandLimitMarker, day ? 11 : 0);
      EXPECT_EQ(w.PlayerUnavailable[1][k], day ? 0 : 7);
      EXPECT_EQ(w.PlayerOutByDate[1][k], day ? 0 : 7);
    }
  }
}

TEST(TeamLoadLeague, PlayersLeavingTheRosterLeaveNoGhosts) {
  test::TestProgram tp;
  Program& p = tp.p();
  test::WriteFixtureLeague(p);
  // Record 9 carries team 1's second list without replay games; record 5 (team 2's)
  // is wrongly on team 1's roster too.
  PlayerRecord ghost = test::FixturePlayer(9, 101, "Ike", "Gone", false);
  ghost.BattingExtrasByKind[1].GamesPlayed = 0;
  ghost.LegacyTeamByte = 0;
  WritePlayerRecord(p, ghost);
  TeamRecord one = ReadTeamRecord(p, 1);
  one.RosterPlayerNumbers[10] = 9;
  one.RosterPlayerNumbers[11] = 5;
  WriteTeamRecord(p, 1, one);

  test::SelectTeam(p, 1, 1);
  LoadTeam(p);
  SaveTeam(p);
  TeamRecord saved = ReadTeamRecord(p, 1);
  EXPECT_EQ(saved.RosterPlayerNumbers[10], 0);
  EXPECT_EQ(saved.RosterPlayerNumbers[11], 0);
  EXPECT_EQ(ReadPlayerRecord(p, 9).PlayerTeamNumber, 0);  // written with no team
  EXPECT_EQ(ReadPlayerRecord(p, 5).PlayerTeamNumber, 2);  // another team's player is left alone
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

void WriteProgramFile(Program& p, const std::string& name, const std::string& text) {
  std::ofstream out(p.ProgramFile(name), std::ios::binary);
  out << text;
}

TEST(TeamLoadLeague, NicknamesNotesAndTeamTablesFromTheProgramFolder) {
  test::TestProgram tp;
  Program& p = tp.p();
  test::WriteFixtureLeague(p);
  WriteProgramFile(p, "PlayerNicknames.txt", "ALPLAYERAL|ABCDEFGHIJKLMNOPQRSTUVWX\r\nBOPLAYERBO|Z\r\n");
  WriteProgramFile(p, "PlayerNotes.txt", "Cy - PlayerCy - MVP - 1989\r\nCy - PlayerCy - HOF - 2001\r\n");
  WriteProgramFile(p, "TeamColors.txt", "Cleveland|2|1|2|3|4|5\r\n");
  TeamRecord one = ReadTeamRecord(p, 1);
  one.TeamCity = "Cleveland";
  WriteTeamRecord(p, 1, one);
  // Cy has no replay games, so his notes are filled from the table.
  PlayerRecord cy = ReadPlayerRecord(p, 3);
  cy.BattingExtrasByKind[1].GamesPlayed = 0;
  WritePlayerRecord(p, cy);

  test::SelectTeam(p, 1, 1);
  LoadTeam(p);
  WorkingSet& w = *p.working;
  // A 24-character nickname: shown with both apostrophes, stored cut to 25 characters.
  EXPECT_EQ(w.PlayerNickname[1][1], "'ABCDEFGHIJKLMNOPQRSTUVWX'");
  EXPECT_EQ(w.PlayerExtraTable[1][1].Nickname, "'ABCDEFGHIJKLMNOPQRSTUVWX");
  // A one-character nickname has three characters shown and stays.
  EXPECT_EQ(w.PlayerNickname[1][2], "'Z'");
  EXPECT_EQ(w.PlayerNickname[1][4], "");
  EXPECT_EQ(Trim(w.PlayerExtraTable[1][4].PlayerNotes), "MVP-1989 HOF-2001");
  // The colour table and the popular nickname of the city.
  const TeamRecord& team = p.directory->TeamTable[1];
  EXPECT_EQ(Trim(team.TeamAbbreviation), "Cle");
  EXPECT_EQ(team.HomeBackColor, 1);
  EXPECT_EQ(p.directory->ManagerTable[1].ThirdColor, 5);
  EXPECT_EQ(Trim(p.directory->ManagerPlanTable[1].AlternateNickname), "Tribe");
}

TEST(TeamLoadLeague, AProgramTableThatAppearsBetweenLoadsIsRead) {
  // A program folder without any of the tables, left alone long enough for its
  // times to tell a later change apart: team 1 loads without them. Then the player
  // nicknames appear, and team 2's load draws from them.
  test::TestProgram tp;
  Program& p = tp.p();
  test::WriteFixtureLeague(p);
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  test::SelectTeam(p, 1, 1);
  LoadTeam(p);
  WorkingSet& w = *p.working;
  EXPECT_EQ(w.PlayerNickname[1][1], "");
  test::SelectTeam(p, 1, 1);
  LoadTeam(p);
  EXPECT_EQ(w.PlayerNickname[1][1], "");
  WriteProgramFile(p, "PlayerNicknames.txt", "EDPLAYERED|Zed\r\n");
  test::SelectTeam(p, 2, 2);
  LoadTeam(p);
  EXPECT_EQ(w.PlayerNickname[2][1], "'Zed'");
}

}  // namespace
}  // namespace bb
