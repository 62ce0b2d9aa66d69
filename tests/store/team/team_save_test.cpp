#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/session/game_state.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "program/directory_state.h"
#include "store/journal/journal.h"
#include "store/league/data_folders.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "store/team/kept_team_files.h"
#include "store/team/team_io.h"
#include "store/team/team_load.h"
#include "store/team/team_load_context.h"
#include "store/team_load_fixture.h"
#include "store/team/team_slots.h"
#include "support/full_disk.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

TEST(TeamSave, PostedGameWritesNothingAndEarnedRunsNeverExceedRuns) {
  test::TestProgram tp;
  Program& p = tp.p();
  test::WriteFixtureLeague(p);
  test::SelectTeam(p, 1, 1);
  LoadTeam(p);
  WorkingSet& w = *p.working;
  // Places 5 (a pitcher who threw) and 1 (a batter who did not pitch) each have
  // more earned runs than runs in the current game.
  for (int k : {1, 5}) {
    w.PlayerTable[1][k].PitchingTotals[2].EarnedRuns = 3;
    w.PlayerTable[1][k].PitchingTotals[2].PitcherRunsAllowed = 2;
  }
  TeamSaveContext c = GatherTeamSaveContext(p);
  c.GameInProgress = true;
  c.GamePosted = true;
  const auto before = test::LeagueFiles(p);
  SaveTeamWith(p, c);
  EXPECT_TRUE(before == test::LeagueFiles(p));  // once posted, nothing is written

  c.GamePosted = false;
  c.BoxBatterList = {1, 5};
  c.GamePitchCount.assign(101, 0);
  c.GamePitchCount[5] = 88;
  SaveTeamWith(p, c);
  EXPECT_EQ(ReadPlayerRecord(p, 4).PitchingTotals[2].EarnedRuns, 2);  // place 5 holds record 4
  EXPECT_EQ(ReadPlayerRecord(p, 1).PitchingTotals[2].EarnedRuns, 3);
  Bytes buf;
  ReadRecord(p.LeagueFile("ZTManager"), 1, kManagerRecordLength, buf);
  EXPECT_EQ(DecodeManager(buf).TeamSavedMarker, '!');
}

// A load's write-back of the manager records joins the date's journal when one is
// open (nothing reaches the disk before it commits); the save after it compares the
// records with what the journal will leave rather than with the disk (or, with the
// file not kept, writes them whole), so a byte the write-back changed and the save
// turned back to what the disk holds ends as the save left it.
TEST(TeamSave, ManagerWriteBacksJoinTheDatesJournalAndTheSaveStillWins) {
  test::TestProgram tp;
  Program& p = tp.p();
  test::WriteFixtureLeague(p);
  test::SelectTeam(p, 1, 1);
  LoadTeam(p);
  SaveTeam(p);
  const auto file = p.LeagueFile("ZTManager");
  Bytes buf;
  ReadRecord(file, 1, kManagerRecordLength, buf);
  const std::uint8_t onDisk = DecodeManager(buf).ManagerTendencies[13];
  const auto before = test::LeagueFiles(p);

  for (int how = 0; how < 4; ++how) {
    const bool open = how < 2, keep = how % 2 == 1;
    SCOPED_TRACE(open ? "a date's journal open" : "no journal open");
    SCOPED_TRACE(keep ? "team files kept" : "team files read from the disk");
    std::optional<KeepTeamFiles> kept;
    if (keep) kept.emplace(p);
    Journal date(p.folders.ActiveLeagueFolder);
    SetManagerWriteBackJournal(p, open ? &date : nullptr);
    ManagerRecord& m = p.directory->ManagerTable[1];
    m.ManagerTendencies[13] = static_cast<std::uint8_t>(onDisk + 5);
    WriteManagerRecords(p, 1);
    EXPECT_EQ(test::LeagueFiles(p) == before, open);  // without a journal it commits at once
    EXPECT_EQ(date.Empty(), !open);
    // The save turns the byte back to the disk's value.
    m.ManagerTendencies[13] = onDisk;
    QueueManagerRecords(p, date, 1);
    date.Commit();
    SetManagerWriteBackJournal(p, nullptr);
    ReadRecord(file, 1, kManagerRecordLength, buf);
    EXPECT_EQ(DecodeManager(buf).ManagerTendencies[13], onDisk);
  }
}

// A save makes sure of the league folder (its probe file is made again when
// missing) at the start of every commit and after every load; only the second
// save of one commit with no load between takes the first one's word for it.
TEST(TeamSave, EveryCommitAndEveryLoadMakesSureOfTheLeagueFolderAgain) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    bool sameJournal;
    bool loadBetween;
    bool probeMadeAgain;
  };
  for (const Case& c : {Case{"a commit of its own", false, false, true},
                        Case{"the same commit after a load", true, true, true},
                        Case{"the same commit with no load between", true, false, false}}) {
    SCOPED_TRACE(c.name);
    test::TestProgram tp;
    Program& p = tp.p();
    test::WriteFixtureLeague(p);
    for (int team : {1, 2}) {
      test::SelectTeam(p, team, team);
      LoadTeam(p);
    }
    const fs::path probe = p.folders.ActiveLeagueFolder / kLeagueProbeFile;
    auto contextOf = [&](int team) {
      test::SelectTeam(p, team, team);
      return GatherTeamSaveContext(p);
    };
    std::optional<Journal> j(std::in_place, p.folders.ActiveLeagueFolder);
    ASSERT_TRUE(SaveTeamInto(p, contextOf(1), *j));
    ASSERT_TRUE(fs::exists(probe));
    if (!c.sameJournal) {
      j->Commit();
      j.emplace(p.folders.ActiveLeagueFolder);
    }
    if (c.loadBetween) {
      test::SelectTeam(p, 2, 2);
      LoadTeam(p);
    }
    fs::remove(probe);
    // The second save still writes its team's changes, whichever way it went.
    const int n = p.directory->TeamTable[2].RosterPlayerNumbers[1];
    p.working->PlayerTable[2][1].LastName = "Second";
    ASSERT_TRUE(SaveTeamInto(p, contextOf(2), *j));
    EXPECT_EQ(fs::exists(probe), c.probeMadeAgain);
    j->Commit();
    EXPECT_EQ(ReadPlayerRecord(p, n).LastName.rfind("Second", 0), 0u);
  }
}

TEST(TeamSave, ContextsFollowTheGameInProgress) {
  test::TestProgram tp;
  Program& p = tp.p();
  test::WriteFixtureLeague(p);
  test::SelectTeam(p, 1, 2);
  p.session.GameInProgress = "Y";
  p.session.GameKind = "L";
  p.game->GamePosted = "Y";
  p.game->GamePitchCount[2][7] = 93;
  p.game->ScheduleMonth = 6;
  p.game->ScheduleDay = 14;
  p.game->CurrentScheduleGame = 12;
  TeamSaveContext save = GatherTeamSaveContext(p);
  EXPECT_TRUE(save.GamePosted);
  ASSERT_GT(save.GamePitchCount.size(), 7u);
  EXPECT_EQ(save.GamePitchCount[7], 93);
  TeamLoadContext load = GatherTeamLoadContext(p);
  EXPECT_EQ(load.ScheduleMonth, 6);
  EXPECT_EQ(load.ScheduleDay, 14);
  EXPECT_EQ(load.CurrentScheduleGame, 12);
  // Once the game is posted, a save during the game writes nothing.
  const auto before = test::LeagueFiles(p);
  SaveTeam(p);
  EXPECT_TRUE(before == test::LeagueFiles(p));
}

// During a league game a save runs the posting it is handed once, after the team's
// own repairs and before it writes anything; outside a game, in an exhibition and
// once the game is posted it runs none. The store's own context hands none in.
TEST(TeamSave, RunsTheGamesPostingItIsHandedBeforeWriting) {
  struct Case {
    const char* name;
    bool inProgress;
    const char* kind;
    bool posted;
    int posts;
  };
  for (const Case& c : {Case{"a league game", true, "L", false, 1}, Case{"no game", false, "L", false, 0},
                        Case{"an exhibition", true, "E", false, 0}, Case{"a posted game", true, "L", true, 0}}) {
    SCOPED_TRACE(c.name);
    test::TestProgram tp;
    Program& p = tp.p();
    test::WriteFixtureLeague(p);
    test::SelectTeam(p, 1, 1);
    LoadTeam(p);
    p.session.GameInProgress = c.inProgress ? "Y" : "N";
    p.session.GameKind = c.kind;
    p.game->GamePosted = c.posted ? "Y" : "N";
    TeamSaveContext save = GatherTeamSaveContext(p);
    EXPECT_FALSE(save.PostGame);
    const auto before = test::LeagueFiles(p);
    int posts = 0;
    bool nothingWrittenYet = false;
    save.PostGame = [&](Program& q, Journal&) {
      ++posts;
      nothingWrittenYet = &q == &p && test::LeagueFiles(p) == before;
    };
    SaveTeamWith(p, save);
    EXPECT_EQ(posts, c.posts);
    if (c.posts > 0) { EXPECT_TRUE(nothingWrittenYet); }
  }
}

TEST(TeamSave, AddTeamToOpenSlot) {
  struct Case {
    int team;
    std::int32_t back;
  };
  for (const Case& cs : {Case{45, 255}, Case{5, 16711680}, Case{215, 16711680}, Case{225, 255}}) {
    test::TestProgram tp;
    Program& p = tp.p();
    test::WriteFixtureLeague(p);
    AddTeamToOpenSlot(p, cs.team, "New Town");
    TeamRecord t = ReadTeamRecord(p, cs.team);
    // The abbreviation field holds three characters: team 215 keeps "215".
    EXPECT_EQ(Trim(t.TeamAbbreviation), (std::to_string(cs.team) + "N").substr(0, 3));
    EXPECT_EQ(Trim(t.TeamCity), "New Town");
    EXPECT_EQ(t.TeamInUse, 1);
    EXPECT_EQ(t.HomeBackColor, cs.back);
    EXPECT_EQ(t.RoadBackColor, cs.back);
    EXPECT_EQ(t.HomeForeColor, 16777215);
    EXPECT_EQ(t.TeamSeasonYear, 1990);  // team 1 is in use with a season in range
    Bytes buf;
    ReadRecord(p.LeagueFile("ZTManager"), cs.team, kManagerRecordLength, buf);
    ManagerRecord m = DecodeManager(buf);
    EXPECT_EQ(m.DhRuleMarker, 99);
    EXPECT_EQ(m.ThirdColor, 0);
  }
}

TEST(TeamSave, ANewTeamThatCannotBeSavedIsToldOnceAndLeavesTheTablesAsTheFiles) {
  test::TestProgram tp;
  Program& p = tp.p();
  test::WriteFixtureLeague(p);
  const auto files = test::LeagueFiles(p);
  const TeamRecord before = p.directory->TeamTable[45];
  const ManagerRecord managerBefore = p.directory->ManagerTable[45];
  tp.prompts().ExpectMessage("The new team New Town could not be saved");
  {
    test::FullDisk full;
    AddTeamToOpenSlot(p, 45, "New Town");
  }
  EXPECT_TRUE(tp.prompts().Failures().empty());
  EXPECT_EQ(tp.prompts().Shown().size(), 1u);
  EXPECT_EQ(p.directory->TeamTable[45].TeamInUse, before.TeamInUse);
  EXPECT_EQ(p.directory->TeamTable[45].TeamCity, before.TeamCity);
  EXPECT_EQ(p.directory->ManagerTable[45].DhRuleMarker, managerBefore.DhRuleMarker);
  EXPECT_TRUE(files == test::LeagueFiles(p));
}

TEST(TeamSave, AddTeamWithoutASlotOnlySaysSo) {
  test::TestProgram tp;
  Program& p = tp.p();
  tp.prompts().ExpectMessage("You must select an open team slot!");
  AddTeamToOpenSlot(p, 0, "Nowhere");
  EXPECT_TRUE(tp.prompts().Failures().empty());
  EXPECT_FALSE(FileExists(p.LeagueFile(kTeamFileName)));
  // A number that is no team changes nothing either.
  AddTeamToOpenSlot(p, 150, "Nowhere");
  EXPECT_FALSE(FileExists(p.LeagueFile(kTeamFileName)));
}

TEST(TeamSave, ZeroTeamClearsTheReplaySeasonOnly) {
  TeamRecord t = test::FixtureTeam("Springfield", "Spr", 1);
  ManagerLineupRecord plan;
  t.WinsVersusTeam[3] = 4;
  t.TeamBattingLines[TeamLineIndex(1, 2)].AtBats = 400;
  t.TeamBattingLines[TeamLineIndex(1, 1)].AtBats = 500;
  t.TeamPitchingTotals[1].Wins = 5;
  t.TeamPitchingTotals[1].StarterBullpenMarker = 99;
  t.TeamErrors = {30, 12};
  t.LastTenResults[0] = 2;
  plan.WinsVsTeam[201] = 3;
  ZeroTeamRecords(t, plan);
  EXPECT_EQ(t.ReplayWins, 0);
  EXPECT_EQ(t.WinsVersusTeam[3], 0);
  EXPECT_EQ(t.TeamBattingLines[TeamLineIndex(1, 2)].AtBats, 0);
  EXPECT_EQ(t.TeamBattingLines[TeamLineIndex(1, 1)].AtBats, 500);  // the real season stays
  EXPECT_EQ(t.TeamPitchingTotals[1].Wins, 0);
  EXPECT_EQ(t.TeamPitchingTotals[1].StarterBullpenMarker, 99);
  EXPECT_EQ(t.TeamErrors[0], 30);
  EXPECT_EQ(t.TeamErrors[1], 0);
  EXPECT_EQ(t.LastTenResults[0], 0);
  EXPECT_EQ(plan.WinsVsTeam[201], 0);
  EXPECT_EQ(t.RealWins, 90);
}


// A save writes each record only where it differs from the file: a second save of
// an unchanged team queues nothing of the players, one changed count queues a few
// bytes, and the file ends as a whole-record write would leave it.
TEST(TeamSave, WritesOnlyTheBytesThatChanged) {
  test::TestProgram tp;
  Program& p = tp.p();
  test::WriteFixtureLeague(p);
  test::SelectTeam(p, 1, 1);
  LoadTeam(p);
  SaveTeam(p);
  LoadTeam(p);
  WorkingSet& w = *p.working;
  const TeamSaveContext c = GatherTeamSaveContext(p);
  Journal unchanged(p.folders.ActiveLeagueFolder);
  ASSERT_TRUE(SaveTeamInto(p, c, unchanged));
  const std::size_t base = unchanged.Serialize().size();

  PlayerRecord& r = w.PlayerTable[1][5];
  r.PitchingTotals[2].Wins = static_cast<decltype(r.PitchingTotals[2].Wins)>(r.PitchingTotals[2].Wins + 7);
  const Bytes expected = EncodePlayerRecord(r);
  Journal one(p.folders.ActiveLeagueFolder);
  ASSERT_TRUE(SaveTeamInto(p, c, one));
  EXPECT_GT(one.Serialize().size(), base);
  EXPECT_LT(one.Serialize().size(), base + kPlayerRecordLength / 2);
  one.Commit();
  EXPECT_EQ(EncodePlayerRecord(ReadPlayerRecord(p, 4)), expected);  // place 5 holds record 4
}

}  // namespace
}  // namespace bb
