/*
 * Runs the player database window's actions against a small league written to disk, then checks
 * both the files and the in-memory tables. The fixture writes player, team and manager records,
 * keeps a copy of the player file's bytes and uses up a one-time warning. A test then sets the
 * found list, scripts the prompts it expects in the order they will come, calls the action and
 * looks at the prompt failures. The later tests take the same league through the player card, the
 * import, the league switch, the settings and leaving the window.
 */
#include "reports/database/database_actions.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "player_database_fixture.h"
#include "program/listed_players.h"
#include "program/report_state.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/league_records.h"
#include "store/league/data_folders.h"
#include "store/corrections/correction_data.h"
#include "program/settings_state.h"
#include "store/league/roster_limits.h"
#include "store/settings/settings.h"
#include "store/team/team_io.h"
#include "support/stop_points.h"

namespace bb::test {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

namespace fs = std::filesystem;

// A league on disk: six players, two of them on team 1's roster (places 3 and 7,
// named in its daily lineups), one on team 41's, the rest free agents.
class FoundPlayersTest : public PlayerDatabaseFixture {
 protected:
  void SetUp() override {
    PlayerDatabaseFixture::SetUp();
    for (const char* name : {"Abel", "Baker", "Cole", "Dean", "Ezra", "Finn"}) Add(Batter(name, 99, 100));
    auto& table = p.working->LeaguePlayerTable;
    table[1].PlayerTeamNumber = 1;
    table[2].PlayerTeamNumber = 1;
    table[3].PlayerTeamNumber = 141;  // team 41's, under its +100 number
    // Records of the current layout, which the database's reload leaves as they are.
    for (std::size_t r = 1; r < table.size(); ++r) {
      // The marker and the legacy byte must be set before the records are encoded, since the tests
      // compare the file byte by byte: a record converted on reload could differ in more than its
      // team number. The legacy byte holds numbers up to 99, so team 1 gives 1, a free agent 99,
      // and player 3's 141 gives 0.
      table[r].LayoutMarker = 251;
      table[r].LegacyTeamByte = static_cast<std::uint8_t>(table[r].PlayerTeamNumber <= 99 ? table[r].PlayerTeamNumber : 0);
    }
    // The player file is the encoded records one after another from record 1, with nothing for the
    // table's unused entry 0. Record n therefore starts at byte (n - 1) * 1200, which ChangedBytes
    // and the slices of playersBefore rely on.
    Bytes all;
    for (std::size_t r = 1; r < table.size(); ++r) {
      const Bytes b = EncodePlayerRecord(table[r]);
      all.insert(all.end(), b.begin(), b.end());
    }
    WriteWholeFile(t.league() / kPlayerFileName, all);
    Roster(1, {{3, 1}, {7, 2}});
    Roster(2, {});
    Roster(41, {{1, 3}});
    // Lineup entries hold roster places, not record numbers: 3 means player 1 and 7 means player
    // 2, by the roster written above. A test that empties place 7 must therefore see the entries
    // holding 7 cleared and the ones holding 3 and 5 kept.
    ManagerRecord& m = p.directory->ManagerTable[1];
    m.DailyLineupPlayers[10] = 3;
    m.DailyLineupPositions[10] = 6;
    m.DailyLineupPlayers[20] = 7;
    m.DailyLineupPositions[20] = 2;
    m.DailyLineupPlayers[30] = 5;  // place 5: nobody of the list
    m.DailyLineupPositions[30] = 4;
    p.directory->ManagerPlanTable[1].DailyLineupPlayersJanFeb[4] = 7;
    WriteManagerRecords(p, 1);
    WriteManagerRecords(p, 41);
    // The byte-for-byte baseline is taken once the player file is complete. The release below is
    // answered No, so the file still equals this copy when a test body starts.
    playersBefore = ReadWholeFile(t.league() / kPlayerFileName);
    // The once-per-league warning comes before the first roster change, then no more.
    t.prompts().ExpectMessage("League File Change Impact", PromptAnswer::Yes);
    List({1});
    t.prompts().ExpectMessage("Release 1 player", PromptAnswer::No);
    // The No ends this release at its first question, after the warning has been shown. The tests
    // can then script just their own question and its confirmation.
    ChangeFoundPlayers(p, FoundPlayersAction::Release);
    EXPECT_TRUE(t.prompts().Failures().empty()) << Joined(t.prompts().Failures());
  }
  void Roster(int team, const std::vector<std::pair<int, int>>& places) {
    // Sets the given places in memory and writes the whole team record. Places not named keep what
    // they held, so a later Roster(1, {{7, 2}}) puts player 2 back without disturbing player 1 at
    // place 3.
    TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(team)];
    for (const auto& [place, record] : places) r.RosterPlayerNumbers[static_cast<std::size_t>(place)] = static_cast<std::int16_t>(record);
    WriteTeamRecord(p, team, r);
  }
  void List(const std::vector<int>& records) {
    // The list and its count are separate fields and have to agree, so tests set them together
    // here. The numbers are positions in the league player table.
    p.reports->Database.FoundPlayerList = records;
    p.reports->Database.FoundPlayerCount = static_cast<int>(records.size());
  }
  // Reads the record from the file, so a check through it can't be satisfied by a change made in
  // memory alone.
  PlayerRecord OnDisk(std::int64_t n) { return ReadPlayerRecord(p, n); }
  // The byte positions in which record n differs from what the file held before.
  std::vector<std::size_t> ChangedBytes(std::int64_t n) {
    // Offsets are zero-based within the 1200-byte record: for n = 2 the comparison starts at file
    // byte 1200. The file must hold at least n whole records, as the indexing has no bounds check.
    const Bytes now = ReadWholeFile(t.league() / kPlayerFileName);
    std::vector<std::size_t> at;
    for (std::size_t k = 0; k < 1200; ++k) {
      const std::size_t i = static_cast<std::size_t>(n - 1) * 1200 + k;
      if (now[i] != playersBefore[i]) at.push_back(k);
    }
    return at;
  }
  Bytes playersBefore;
};

TEST_F(FoundPlayersTest, ExactlyTheListedRecordsTakeTheirNewTeamAndNothingElse) {
  struct Case {
    FoundPlayersAction action;
    std::string question;
    std::int16_t team;
  };
  // Both actions are run over the same league, since they differ just in the question and in the
  // team number written: 99 for the free agent pool, 0 for a deleted player. A deleted player's
  // record stays in its place in the file, so the records after him keep their numbers.
  for (const Case& c : {Case{FoundPlayersAction::Release, "Release 3 players to the free agent pool?", 99},
                        Case{FoundPlayersAction::Delete, "Delete 3 players?", 0}}) {
    WriteWholeFile(t.league() / kPlayerFileName, playersBefore);
    // In-memory edits the file never got: the window's table is not what is written.
    auto& table = p.working->LeaguePlayerTable;
    // Seven entries are the unused entry 0 and the six records, so the edits below have a place to
    // go whatever size the table had.
    table.resize(7);
    table[2].Durability = 9;
    table[4].PlayerRecordNumber = 30000;  // a copy from another league keeps its number
    table[4].LastName = "Changed";
    // A sorted list: the found order is not the file's.
    List({4, 2, 5});
    t.prompts().ExpectMessage(c.question, PromptAnswer::Yes);
    // The second question is the first one with "Confirm. " before it; both need a Yes before
    // anything is written.
    t.prompts().ExpectMessage("Confirm. " + c.question, PromptAnswer::Yes);
    const FoundPlayersChange o = ChangeFoundPlayers(p, c.action);
    EXPECT_TRUE(t.prompts().Failures().empty()) << Joined(t.prompts().Failures());
    EXPECT_TRUE(o.done);
    EXPECT_EQ(o.changed, 3);
    for (int r = 1; r <= 6; ++r) {
      const bool listed = r == 2 || r == 4 || r == 5;
      const PlayerRecord now = OnDisk(r);
      // An unlisted record is expected to have the team number it had in the baseline, decoded
      // from its own slice: for r = 3 that is bytes 2400 up to 3600. That covers player 3's 141 as
      // well as the plain numbers.
      EXPECT_EQ(now.PlayerTeamNumber, listed ? c.team : DecodePlayerRecord(Bytes(playersBefore.begin() + (r - 1) * 1200, playersBefore.begin() + r * 1200)).PlayerTeamNumber) << r;
      // Only the team number's two bytes (at 1181) changed.
      for (std::size_t at : ChangedBytes(r)) EXPECT_TRUE(listed && (at == 1181 || at == 1182)) << r << " " << at;
    }
    // "Dean" and the record number 4 show that the write began from the file's record. Had it
    // encoded the window's table, the file would now hold "Changed" and 30000.
    EXPECT_EQ(Trim(OnDisk(4).LastName), "Dean");
    EXPECT_EQ(OnDisk(4).PlayerRecordNumber, 4);
    EXPECT_EQ(OnDisk(2).Durability, DecodePlayerRecord(Bytes(playersBefore.begin() + 1200, playersBefore.begin() + 2400)).Durability);
    // Player 2 stood at team 1's place 7: the place is empty, and so are his daily-lineup
    // entries in both manager records, in the file and in memory; player 1's stay.
    EXPECT_EQ(ReadTeamRecord(p, 1).RosterPlayerNumbers[7], 0);
    EXPECT_EQ(ReadTeamRecord(p, 1).RosterPlayerNumbers[3], 1);
    EXPECT_EQ(p.directory->TeamTable[1].RosterPlayerNumbers[7], 0);
    // Reading replaces the in-memory manager tables with the file's contents, so the checks after
    // it speak for what was written and not for what the action left in memory.
    ReadManagerRecords(p, 1);
    const ManagerRecord& m = p.directory->ManagerTable[1];
    EXPECT_EQ(m.DailyLineupPlayers[20], 0);
    EXPECT_EQ(m.DailyLineupPositions[20], 0);
    EXPECT_EQ(m.DailyLineupPlayers[10], 3);
    // Place 5 belongs to no listed player, so its entry has to survive; clearing every lineup
    // entry of the team would fail here.
    EXPECT_EQ(m.DailyLineupPlayers[30], 5);
    EXPECT_EQ(p.directory->ManagerPlanTable[1].DailyLineupPlayersJanFeb[4], 0);
    // The tables were read again from the file.
    EXPECT_EQ(p.working->LeaguePlayerTable[2].PlayerTeamNumber, c.team);
    EXPECT_EQ(Trim(p.working->LeaguePlayerTable[4].LastName), "Dean");
    // Put back for the next case.
    Roster(1, {{7, 2}});
    // The lineup entries go back in memory and then to the file, because the next pass has to find
    // place 7 filled in both. The player file itself is restored at the top of the loop.
    p.directory->ManagerTable[1].DailyLineupPlayers[20] = 7;
    p.directory->ManagerTable[1].DailyLineupPositions[20] = 2;
    p.directory->ManagerPlanTable[1].DailyLineupPlayersJanFeb[4] = 7;
    WriteManagerRecords(p, 1);
  }
}

// Player 3 carries 141 while his roster is team 41's, so the action has to take 100 off to find
// the roster to clear. Releasing him writes plain 99, and the single roster touched is counted in
// rostersCleared.
TEST_F(FoundPlayersTest, APlayerOnATeamUnderItsOtherNumberLeavesThatRosterOnePlayerAsksInTheSingular) {
  List({3});
  t.prompts().ExpectMessage("Release 1 player to the free agent pool?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Confirm. Release 1 player to the free agent pool?", PromptAnswer::Yes);
  const FoundPlayersChange o = ChangeFoundPlayers(p, FoundPlayersAction::Release);
  EXPECT_TRUE(t.prompts().Failures().empty()) << Joined(t.prompts().Failures());
  EXPECT_EQ(o.rostersCleared, 1);
  EXPECT_EQ(ReadTeamRecord(p, 41).RosterPlayerNumbers[1], 0);
  EXPECT_EQ(OnDisk(3).PlayerTeamNumber, 99);
  // Deleting one asks in the plural.
  List({6});
  t.prompts().ExpectMessage("Delete 1 players?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Confirm. Delete 1 players?", PromptAnswer::Yes);
  // Player 6 is a free agent on no roster, so this delete has no place to empty and still has to
  // report itself done.
  EXPECT_TRUE(ChangeFoundPlayers(p, FoundPlayersAction::Delete).done);
  EXPECT_EQ(OnDisk(6).PlayerTeamNumber, 0);
  EXPECT_TRUE(t.prompts().Failures().empty()) << Joined(t.prompts().Failures());
}

TEST_F(FoundPlayersTest, NoToEitherQuestionNothingListedOrAGameOnChangesNothing) {
  const fs::path team = t.league() / kTeamFileName;
  const Bytes teamsBefore = ReadWholeFile(team);
  // Compares the player and team files with their copies and checks that the prompts came as
  // scripted. It is called after every refusal, with a label to tell which one failed.
  auto unchanged = [&](const char* what) {
    EXPECT_EQ(ReadWholeFile(t.league() / kPlayerFileName), playersBefore) << what;
    EXPECT_EQ(ReadWholeFile(team), teamsBefore) << what;
    EXPECT_TRUE(t.prompts().Failures().empty()) << what;
  };
  List({2});
  // One prompt is scripted, since a No here must end the action before the confirmation is asked.
  t.prompts().ExpectMessage("Delete 1 players?", PromptAnswer::No);
  EXPECT_FALSE(ChangeFoundPlayers(p, FoundPlayersAction::Delete).done);
  unchanged("first No");
  t.prompts().ExpectMessage("Release 1 player", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Confirm. Release 1 player", PromptAnswer::No);
  EXPECT_FALSE(ChangeFoundPlayers(p, FoundPlayersAction::Release).done);
  unchanged("second No");
  List({});
  t.prompts().ExpectMessage("No players found!");
  // An empty list is reported as refused, after a message and without a question; a No by the user
  // is checked through done being false.
  EXPECT_TRUE(ChangeFoundPlayers(p, FoundPlayersAction::Release).refused);
  unchanged("none listed");
  List({2});
  // Either flag alone must make the league busy, so each is raised and lowered in turn. Player 2
  // is listed, which means the refusal can't come from an empty list, and no prompt is scripted
  // because none is expected.
  for (Flag* flag : {&p.session.GameInProgress, &p.session.AutoPlayRunning}) {
    *flag = "Y";
    EXPECT_TRUE(DatabaseLeagueBusy(p));
    EXPECT_TRUE(ChangeFoundPlayers(p, FoundPlayersAction::Delete).refused);
    unchanged("during a game");
    *flag = "N";
  }
}

TEST_F(FoundPlayersTest, ACombinedEntryIsLeftAndTold) {
  // A combined entry listed after the table's own six records.
  ListedPlayerOverlay& o = p.reports->ComboOverlay;
  o.FileRecords = 6;
  // The entry starts as a copy of record 2 and gets a team number of its own, 777. With
  // FileRecords at 6 it is number 7 of the list, the first one past the file's records.
  PlayerRecord combined = p.working->LeaguePlayerTable[2];
  combined.PlayerTeamNumber = 777;
  o.Entries.push_back(combined);
  // The extras run parallel to the entries, so each added entry gets one, here empty.
  o.EntryExtras.emplace_back();
  List({7, 5});
  ASSERT_TRUE(IsCombinedEntry(p, 7));
  t.prompts().ExpectMessage("Release 2 players", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Confirm. Release 2 players", PromptAnswer::Yes);
  t.prompts().ExpectMessage("1 player listed with two teams' totals was left as listed");
  // The question counts both listed rows, but one record is written: player 5 goes to the pool,
  // the combined entry is passed over, and changed and combinedLeft are 1 each.
  const FoundPlayersChange c = ChangeFoundPlayers(p, FoundPlayersAction::Release);
  EXPECT_TRUE(t.prompts().Failures().empty()) << Joined(t.prompts().Failures());
  EXPECT_EQ(c.changed, 1);
  EXPECT_EQ(c.combinedLeft, 1);
  EXPECT_EQ(OnDisk(2).PlayerTeamNumber, 1);  // the record behind the entry is untouched
  EXPECT_EQ(ChangedBytes(2).size(), 0u);
  EXPECT_EQ(OnDisk(5).PlayerTeamNumber, 99);
}

TEST_F(FoundPlayersTest, AStopAtAnyWriteLeavesEveryFileWhollyBeforeOrAfter) {
  // These four cover the kinds of roster state the action meets: players 1 and 2 on team 1 with
  // lineup entries, player 3 on team 41 under 141, and player 4 on no roster. One run thus has
  // several files to change, with stops possible between them.
  List({1, 2, 3, 4});
  int steps = 0;
  CheckEveryStop(
      t.league(),
      [&] {
        t.prompts().ExpectMessage("Delete 4 players?", PromptAnswer::Yes);
        t.prompts().ExpectMessage("Confirm. Delete 4 players?", PromptAnswer::Yes);
        // Ending the process with code 4 reports a change that did not complete; std::_Exit runs
        // no destructors or exit handlers, so nothing more is written on the way out.
        if (!ChangeFoundPlayers(p, FoundPlayersAction::Delete).done) std::_Exit(4);
      },
      &steps);
  // Without at least one stop point the check above would pass having tested nothing.
  EXPECT_GT(steps, 0);
}

}  // namespace
}  // namespace bb::test

namespace bb::test {
namespace {

TEST_F(FoundPlayersTest, ADoubleClickedRowOpensItsPlayerOnTheTabHisPitchingGamesChoose) {
  // Player 6 pitched in 12 real games: the pitching tab.
  p.working->LeaguePlayerTable[6].PitchingTotals[kRealKind - 1].GamesPitched = 12;
  // The kinds count from 1 and the totals array from 0, hence the minus one in the line above.
  p.working->LeaguePlayerTable[6].ListWithPitchers = 1;
  // Listed on teams (the free-agent pool is listed only when asked for).
  p.working->LeaguePlayerTable[4].PlayerTeamNumber = 2;
  p.working->LeaguePlayerTable[6].PlayerTeamNumber = 41;
  ASSERT_TRUE(Fill(0));
  // The last grid column holds the record number as text and row 0 is the heading, so the search
  // starts at row 1. It returns -1 if the record isn't listed, which the callers assert against.
  auto rowOf = [&](int record) {
    for (int row = 1; row < Grid().Rows(); ++row)
      if (Grid().Cell(row, Grid().Columns() - 1) == std::to_string(record)) return row;
    return -1;
  };
  // The heading row and the first row past the end open no card.
  EXPECT_FALSE(DatabaseCardRequest(p, v, 0).has_value());
  EXPECT_FALSE(DatabaseCardRequest(p, v, Grid().Rows()).has_value());
  const int batterRow = rowOf(4);
  ASSERT_GT(batterRow, 0);
  const std::optional<PlayerCardRequest> batter = DatabaseCardRequest(p, v, batterRow);
  ASSERT_TRUE(batter.has_value());
  EXPECT_EQ(batter->tab, 0);
  // With no game set up, the card's copy of the player goes to entry 1 of slot 1 in PlayerTable,
  // where the next check finds Dean.
  EXPECT_EQ(batter->slot, 1);
  EXPECT_EQ(Trim(p.working->PlayerTable[1][1].LastName), "Dean");
  EXPECT_EQ(p.reports->CardFromLeagueList, 1);
  EXPECT_EQ(p.reports->CardPlayerRecordNumber, 4);
  // Closing clears both card fields, so a later card doesn't still count as opened from the league
  // list.
  DatabaseCardClosed(p, {});
  EXPECT_EQ(p.reports->CardFromLeagueList, 0);
  EXPECT_EQ(p.reports->CardPlayerRecordNumber, 0);
  // While a game is set up, slot 1 holds a team of the game and stays as it is.
  p.working->PlayerTable[1][1].LastName = "Gameteam";
  p.session.GameInProgress = "Y";
  const int pitcherRow = rowOf(6);
  ASSERT_GT(pitcherRow, 0);
  const std::optional<PlayerCardRequest> pitcher = DatabaseCardRequest(p, v, pitcherRow);
  ASSERT_TRUE(pitcher.has_value());
  // The slot is left open by the test: it must differ from 1, and the request must name the slot
  // that really holds Finn.
  EXPECT_NE(pitcher->slot, 1);
  EXPECT_EQ(pitcher->tab, 1);
  EXPECT_EQ(Trim(p.working->PlayerTable[1][1].LastName), "Gameteam");
  EXPECT_EQ(Trim(p.working->PlayerTable[static_cast<std::size_t>(pitcher->slot)][1].LastName), "Finn");
  p.session.GameInProgress = "N";
}

TEST_F(FoundPlayersTest, TheImportAddsToThePoolAndTheLeagueFolderComesBack) {
  const fs::path league = p.folders.ActiveLeagueFolder;
  int shown = 0;
  // The callback stands for the import window and moves the active folder while it runs. The
  // import has to put the folder back and read the player table from the first league again, which
  // still has six players.
  ImportIntoDatabase(p, [&](ImportRequest& r) {
    ++shown;
    EXPECT_EQ(r.ImportTargetTeam, 99);
    p.folders.ActiveLeagueFolder = t.root();  // the window looks at another league
  });
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(p.folders.ActiveLeagueFolder, league);
  EXPECT_EQ(p.working->LeaguePlayerCount, 6);
  p.session.GameInProgress = "Y";
  // With a game on, the callback must not run at all, so the count stays at 1.
  ImportIntoDatabase(p, [&](ImportRequest&) { ++shown; });
  EXPECT_EQ(shown, 1);
  p.session.GameInProgress = "N";
}

TEST_F(FoundPlayersTest, TheOpeningScreenChoice) {
  struct Case {
    int before;
    bool ticked;
    int after;
  };
  // Value 3 is the database as opening screen. Ticking writes 3 over whatever was there; unticking
  // turns 3 into 0 but leaves another choice such as 2 alone.
  for (const Case c : {Case{0, true, 3}, Case{2, true, 3}, Case{3, false, 0}, Case{2, false, 2}, Case{3, true, 3}}) {
    p.settings->record.Set(setting::StartUpScreen, static_cast<std::uint8_t>(c.before));
    SetDatabaseOpeningScreen(p, c.ticked);
    EXPECT_EQ(p.settings->record.Get(setting::StartUpScreen), c.after) << c.before << c.ticked;
  }
}

}  // namespace
}  // namespace bb::test

namespace bb::test {
namespace {

class DatabaseLeagueSwitchTest : public FoundPlayersTest {
 protected:
  // A second league beside the first: two teams and three players of its own.
  fs::path OtherLeague() {
    const fs::path other = SeasonsFolder(p) / "Second League";
    fs::create_directories(other);
    // WriteTeamRecord takes its folder from the active league, so that is pointed at the new
    // league while the teams are written and put back before returning. An early return in between
    // would leave later steps working on the wrong league.
    const fs::path kept = p.folders.ActiveLeagueFolder;
    p.folders.ActiveLeagueFolder = other;
    // The lower number has the later city, so a list sorted by team number and one sorted by city
    // come out differently: 3, 5 against 5, 3.
    for (const auto& [team, city] : std::vector<std::pair<int, std::string>>{{3, "Zetland"}, {5, "Bexley"}}) {
      TeamRecord r;
      r.TeamCity = city;
      r.TeamCity.resize(15, ' ');
      r.TeamAbbreviation = city.substr(0, 3);
      r.TeamInUse = 1;
      WriteTeamRecord(p, team, r);
    }
    Bytes all;
    for (const char* name : {"Xavier", "Young", "Zane"}) {
      PlayerRecord r = Batter(name, 3, 100);
      r.LayoutMarker = 251;
      r.LegacyTeamByte = 3;
      const Bytes b = EncodePlayerRecord(r);
      all.insert(all.end(), b.begin(), b.end());
    }
    WriteWholeFile(other / kPlayerFileName, all);
    p.folders.ActiveLeagueFolder = kept;
    return other;
  }
};

TEST_F(DatabaseLeagueSwitchTest, TheLoadersRunInOrderAndTheTeamListIsTheNewLeagues) {
  const fs::path other = OtherLeague();
  const std::string first = NormaliseFolderText(t.league().string());
  p.settings->RecentLeagueFolders = {first, "/somewhere/else/"};
  std::vector<std::string> steps;
  // A filter of the old league is set first, so that index 0 after the switch shows it was reset.
  SetTeamFilter(p, v, 2);
  ASSERT_TRUE(SwitchDatabaseLeague(p, v, NormaliseFolderText(other.string()), [&](const std::string& s) { steps.push_back(s); }));
  EXPECT_TRUE(t.prompts().Failures().empty()) << Joined(t.prompts().Failures());
  // The order is part of what is promised: the teams are loaded before the database, which comes
  // last. A loader added or moved has to be reflected here.
  EXPECT_EQ(steps, (std::vector<std::string>{"SaveRecentFolders", "LoadTeamDirectory", "SaveTeamDirectory", "LoadLeagueRules",
                                             "LoadSchedule", "LoadRecordBook", "LoadDataBase"}));
  EXPECT_EQ(fs::path(p.folders.ActiveLeagueFolder), fs::path(NormaliseFolderText(other.string())));
  const auto& recent = p.settings->RecentLeagueFolders;
  ASSERT_GE(recent.size(), 3u);
  EXPECT_EQ(recent[0], NormaliseFolderText(other.string()));
  EXPECT_EQ(recent[1], first);
  EXPECT_EQ(recent[2], "/somewhere/else/");
  // The new league's teams by city, "All Teams" chosen, "Free Agents Only" last.
  const DatabaseTeamList list = BuildDatabaseTeamList(p);
  ASSERT_GE(list.entries.size(), 3u);
  EXPECT_EQ(list.entries.front(), "All Teams");
  EXPECT_EQ(list.entries.back(), "Free Agents Only");
  EXPECT_EQ(v.TeamListNumbers, (std::vector<int>{5, 3}));
  EXPECT_EQ(p.settings->record.Get(setting::DatabaseTeamFilterIndex), 0);
  EXPECT_EQ(p.working->LeaguePlayerCount, 3);
  EXPECT_EQ(Trim(p.working->LeaguePlayerTable[1].LastName), "Xavier");
}

TEST_F(DatabaseLeagueSwitchTest, AMissingFolderOrAGameUnderWayChangesNothing) {
  const fs::path league = p.folders.ActiveLeagueFolder;
  const std::string gone = NormaliseFolderText((SeasonsFolder(p) / "Gone League").string());
  t.prompts().ExpectMessage(gone + " is not available!");
  EXPECT_FALSE(SwitchDatabaseLeague(p, v, gone));
  EXPECT_EQ(p.folders.ActiveLeagueFolder, league);
  p.session.GameInProgress = "Y";
  // This folder exists, so the refusal comes from the game flag alone; no message is scripted for
  // it.
  EXPECT_FALSE(SwitchDatabaseLeague(p, v, NormaliseFolderText(OtherLeague().string())));
  EXPECT_EQ(p.folders.ActiveLeagueFolder, league);
  p.session.GameInProgress = "N";
  EXPECT_TRUE(t.prompts().Failures().empty()) << Joined(t.prompts().Failures());
}

}  // namespace
}  // namespace bb::test

namespace bb::test {
namespace {

TEST_F(FoundPlayersTest, TheCardsCopyTakesTheCardRepairsAndAWorkedOutPitchAndSpeed) {
  // Rows 1 and 2 both name Dean, one by season and one by city, and row 2 also needs his team
  // number to be 2, which is set below. Row 3 names Ezra with a city that doesn't match, so his
  // arm must stay 0.
  CorrectionTableSet set = EmptyCorrectionTableSet();
  const CorrectionFileReport report = ReadCorrectionTableText(
      set, "Corrections-Database-Card.txt",
      "Key FirstSpaceLast Al Dean | Season = 1985 | Set CatcherArm 1\n"
      "Key FirstSpaceLast Al Dean | City Wexford | If PlayerTeamNumber = 2 | Set PlayerTeamNumber 0\n"
      "Key FirstSpaceLast Al Ezra | City Elsewhere | Set CatcherArm 3\n");
  ASSERT_EQ(report.rows, 3);
  SetCorrectionTables(p, set);
  p.working->LeaguePlayerTable[4].PlayerTeamNumber = 2;
  p.working->LeaguePlayerTable[5].PlayerTeamNumber = 2;
  // A nickname left from an earlier occupant of the slot; opening Dean's card has to clear it, or
  // it would show beside his name.
  p.working->PlayerNickname[1][1] = "Lefty";
  ASSERT_TRUE(Fill(0));
  auto open = [&](int record) {
    for (int row = 1; row < Grid().Rows(); ++row)
      if (Grid().Cell(row, Grid().Columns() - 1) == std::to_string(record)) return DatabaseCardRequest(p, v, row);
    return std::optional<PlayerCardRequest>();
  };
  ASSERT_TRUE(open(4).has_value());
  // This refers to the slot and not to a copy, so it would show Ezra once his card is opened
  // below. The later check therefore reads the slot directly.
  const PlayerRecord& dean = p.working->PlayerTable[1][1];
  EXPECT_EQ(dean.CatcherArm, 1);
  EXPECT_EQ(dean.PlayerTeamNumber, 0);
  EXPECT_TRUE(p.working->PlayerNickname[1][1].empty());
  EXPECT_GE(dean.SpecialtyPitch, 100);
  EXPECT_GE(dean.FastballSpeed, 50);
  EXPECT_LE(dean.FastballSpeed, 100);
  // Only the card's copy: the database's table keeps what it held.
  EXPECT_EQ(p.working->LeaguePlayerTable[4].CatcherArm, 0);
  // Team 2 stays in the database's table although the card shows 0; a correction leaking back
  // could reach the player file with a later save.
  EXPECT_EQ(p.working->LeaguePlayerTable[4].PlayerTeamNumber, 2);
  ASSERT_TRUE(open(5).has_value());
  EXPECT_EQ(p.working->PlayerTable[1][1].CatcherArm, 0);  // team 1's city is not the row's
  DatabaseCardClosed(p, {});
}

}  // namespace
}  // namespace bb::test

namespace bb::test {
namespace {

TEST_F(FoundPlayersTest, ExitForgetsTheFoundPlayersAndKeepsTheChoicesThroughASettingsRead) {
  List({1, 2});
  p.reports->Database.PreviousFoundPlayerList = {3};
  // The arguments are the chosen layout and the index of the team filter. Leaving also has to
  // empty the found list and the previous one, so that neither is acted on when the window is
  // opened again.
  ExitDatabase(p, 41, 3);
  EXPECT_EQ(p.reports->Database.FoundPlayerCount, 0);
  EXPECT_TRUE(p.reports->Database.FoundPlayerList.empty());
  EXPECT_TRUE(p.reports->Database.PreviousFoundPlayerList.empty());
  // Both settings are overwritten in memory before the settings are read, so 41 and 3 can't simply
  // be left over from the call above.
  p.settings->record.Set(setting::LastDatabaseLayout, std::uint8_t{0});
  p.settings->record.Set(setting::DatabaseTeamFilterIndex, std::uint8_t{0});
  LoadSetupFile(p);
  EXPECT_EQ(p.settings->record.Get(setting::LastDatabaseLayout), 41);
  EXPECT_EQ(p.settings->record.Get(setting::DatabaseTeamFilterIndex), 3);
  // No choice shown: the kept values stay.
  ExitDatabase(p, -1, -1);
  EXPECT_EQ(p.settings->record.Get(setting::LastDatabaseLayout), 41);
}

}  // namespace
}  // namespace bb::test
