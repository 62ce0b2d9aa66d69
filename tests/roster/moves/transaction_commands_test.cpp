/*
 * Runs the commands of the transactions desk against a small league on disk, with scripted answers
 * in place of message boxes. A test shows a team, may choose a player, queues the expected prompts
 * and then calls a command; the order matters because the answers must be waiting when the command
 * asks. Where a command opens a window, a recording opener notes which one and runs a hook, so a
 * test can inspect or change the program in the middle of the command. Results are read back from
 * the league files as well as from memory, and refusals are proved by comparing snapshots of the
 * whole league folder.
 */
#include "roster/moves/transaction_commands.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "roster/moves/transactions.h"
#include "store/league/draft_log.h"
#include "store/league/league_records.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "roster/moves/desk_league.h"
#include "support/fixture_league.h"
#include "support/full_disk.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;
std::size_t At(int n) { return static_cast<std::size_t>(n); }
std::string Trim(const std::string& s) { return std::string(TrimmedView(s)); }

// Teams 3, 4, 5 and 201 of the fixture league, each saved once; the desk shows
// team 4.
class TransactionCommands : public test::DeskTest {
 public:
  void SetUp() override {
    test::WriteDeskLeague(p(), {3, 5, 201, 4});
    // The league-file warning was seen in this edition.
    p().rules->LeagueRules.LeagueFileWarningStamp = static_cast<std::int16_t>(p().session.EditionYear);
    // Saved here, before a test body takes a snapshot, so the stamp belongs to the "before" folder
    // and does not show up later as a change.
    SaveLeagueRules(p());
    Show(4);
  }
  // Tests also call this after changing the roster behind the desk's back, so that the desk's list
  // is made again from the changed team.
  void Show(int team) {
    ActivateTransactions(p(), desk);
    ShowTransactionTeam(p(), desk, team);
  }
  // Takes a roster place, not a line of the list. The place must be listed: LineOfPlace gives -1
  // for one that is not, as the release test checks.
  void Choose(int place) { ChooseTransactionPlayer(p(), desk, LineOfPlace(desk, place)); }
  PlayerRecord& At1(int place) { return w().PlayerTable[1][At(place)]; }
  fs::path File(const char* name) { return p().LeagueFile(name); }
  PlayerRecord Disk(std::int64_t n) { return ReadPlayerRecordFrom(File(kPlayerFileName), n); }
  TeamRecord DiskTeam(int team) { return ReadTeamRecordFrom(File(kTeamFileName), team); }
  // Rounds up, so a last record that is only partly written counts as one: 2401 bytes give (2401 +
  // 1199) / 1200 = 3 records.
  std::int64_t PlayerCount() { return static_cast<std::int64_t>((FileLength(File(kPlayerFileName)) + 1199) / 1200); }
  // Place `place` has played replay games, on disk too.
  void Played(int place) {
    // The array starts at 0 while the kinds count from 1, hence the minus one. The release test
    // reads the same replay figure back as index 1; index 0 holds the real games.
    At1(place).BattingExtrasByKind[kReplayKind - 1].GamesPlayed = 3;
    SaveTeam(p());
  }
  // The window is noted before the hook runs, so `windows` keeps the order of opening even if the
  // hook finds a failure. With no hook set the window simply closes at once. The opener refers to
  // the fixture and must not outlive the test.
  TransactionWindowOpener Opener() {
    return [this](TransactionWindow k) {
      windows.push_back(k);
      if (onWindow) onWindow(k);
    };
  }

  TransactionsDesk desk;
  TransactionHandoff handoff;
  std::vector<TransactionWindow> windows;
  // Stands for what happens while a window is open. It stays set until replaced, so a test that
  // goes on to other windows gives it a new body first.
  std::function<void(TransactionWindow)> onWindow;
};

// Each refusal tells its message and leaves the league folder as it was.
TEST_F(TransactionCommands, RefusalsChangeNothing) {
  // `arrange` may write to the league and runs before the snapshot; `run` is the command itself
  // and must write nothing. `message` may be just a part of the prompt's text, such as "Release "
  // without the player's name.
  struct Case {
    const char* what;
    std::function<void(TransactionCommands&)> arrange;
    std::function<TransactionOutcome(TransactionCommands&)> run;
    const char* message;
    PromptAnswer answer;
  };
  auto none = [](TransactionCommands&) {};
  auto playoff = [](TransactionCommands& f) {
    // The first listed player gets a playoff game and is then chosen, so the trade case has its
    // player and is refused for the playoff game, not for a missing selection.
    f.w().PlayerPlayoffTable[1][At(f.desk.ListPlayerIndex[0])].PlayoffBattingExtras.GamesPlayed = 1;
    SaveTeam(f.p());
    f.Choose(f.desk.ListPlayerIndex[0]);
  };
  // Every other place holds a former player who played for the team.
  auto fill = [](TransactionCommands& f) {
    TeamRecord& team = f.p().directory->TeamTable[4];
    for (int k = 1; k <= kRosterPlaces; ++k) {
      // The team's own players stay; only the places around them are filled.
      if (f.At1(k).PlayerTeamNumber == 4) continue;
      PlayerRecord former = test::MakeFixturePlayer(1, 104, "Former", 0, false, 1985);
      // The games matter: a former player without replay games does not hold his place, so without
      // them the roster would still have room.
      former.BattingExtrasByKind[kReplayKind - 1].GamesPlayed = 2;
      // Appended first, because the slot's copy and the roster entry below take the record number
      // that `former` holds after the append.
      AppendPlayerRecord(f.p(), former);
      f.At1(k) = former;
      team.RosterPlayerNumbers[At(k)] = former.PlayerRecordNumber;
    }
    SaveTeam(f.p());
    f.Show(4);
  };
  // The cases arranged with `none` count on the desk having nobody selected after Show(4). The
  // others choose their player in `arrange`, or use a command that needs none.
  const Case cases[] = {
      {"release with no player", none, [](auto& f) { return ReleaseTransactionPlayer(f.p(), f.desk); },
       "You Must Select A Player!", PromptAnswer::Ok},
      {"delete with no player", none, [](auto& f) { return DeleteTransactionPlayer(f.p(), f.desk); },
       "You Must Select A Player!", PromptAnswer::Ok},
      {"trade with no player", none,
       [](auto& f) { return TradeTransactionPlayer(f.p(), f.desk, f.handoff, f.Opener()); },
       "You Must Select A Player!", PromptAnswer::Ok},
      {"ratings with no player", none, [](auto& f) { return ModifyTransactionRatings(f.p(), f.desk, f.Opener()); },
       "You Must Select A Player!", PromptAnswer::Ok},
      {"real stats with no player", none,
       [](auto& f) { return ModifyTransactionRealStats(f.p(), f.desk, f.Opener()); }, "You Must Select A Player!",
       PromptAnswer::Ok},
      {"delete a played player",
       [](auto& f) { f.Played(f.desk.ListPlayerIndex[1]), f.Choose(f.desk.ListPlayerIndex[1]); },
       [](auto& f) { return DeleteTransactionPlayer(f.p(), f.desk); }, "has already played games and may not be deleted!",
       PromptAnswer::Ok},
      {"release answered No", [](auto& f) { f.Choose(f.desk.ListPlayerIndex[1]); },
       [](auto& f) { return ReleaseTransactionPlayer(f.p(), f.desk); }, "Release ", PromptAnswer::No},
      {"import after a playoff game", playoff,
       [](auto& f) { return ImportTransactionPlayers(f.p(), f.desk, f.handoff, f.Opener()); },
       "has already played a playoff game!", PromptAnswer::Ok},
      {"trade after a playoff game", playoff,
       [](auto& f) { return TradeTransactionPlayer(f.p(), f.desk, f.handoff, f.Opener()); },
       "has already played a playoff game!", PromptAnswer::Ok},
      {"draft after a playoff game", playoff,
       [](auto& f) { return DraftTransactionPlayers(f.p(), f.desk, f.handoff, f.Opener()); },
       "has already played a playoff game!", PromptAnswer::Ok},
      {"import to a full roster", fill,
       [](auto& f) { return ImportTransactionPlayers(f.p(), f.desk, f.handoff, f.Opener()); }, "has a full roster!",
       PromptAnswer::Ok},
      {"draft to a full roster", fill,
       [](auto& f) { return DraftTransactionPlayers(f.p(), f.desk, f.handoff, f.Opener()); }, "has a full roster!",
       PromptAnswer::Ok},
  };
  const fs::path league = p().folders.ActiveLeagueFolder;
  const test::Folder start = test::Snapshot(league);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the same files, whatever the arrangement before it wrote. Without this
    // the full roster or the playoff game of one case would decide the next.
    test::Restore(league, start);
    Show(4);
    windows.clear();
    c.arrange(*this);
    // The arrangements that write do so before the snapshot.
    const test::Folder before = test::Snapshot(league);
    t.prompts().ExpectMessage(c.message, c.answer);
    const TransactionOutcome o = c.run(*this);
    EXPECT_FALSE(o.rebuild);
    EXPECT_TRUE(windows.empty());
    EXPECT_TRUE(test::Snapshot(league) == before);
    // Checked inside the loop so that a prompt that never came, or came unexpectedly, is reported
    // under the name of its own case.
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
}

// The created player is on file under the next record number, on the roster, before
// the editor opens; a clean record with the new player's fields.
TEST_F(TransactionCommands, CreateWritesTheNewPlayerBeforeTheEditor) {
  // The first free place held a former player with figures and satellite lines.
  const int last = desk.ListPlayerIndex.back();
  // 104 is team 4 plus 100, the mark of a former player of team 4. He has no replay games, so his
  // place can be taken.
  At1(last).PlayerTeamNumber = 104;
  // Leftovers that the new player must not inherit; the last check of this test expects his
  // playoff record on disk to be all zero bytes.
  w().PlayerPlayoffTable[1][At(last)].PlayoffBattingExtras.GamesPlayed = 2;
  SaveTeam(p());
  Show(4);
  int place = 0;
  // Finds the place the command should take: the first whose loaded record is not a player of team
  // 4, or does not carry the number the roster lists. The second test catches a place whose roster
  // entry is 0 while an old record still lies in the table.
  for (int k = 1; k <= kRosterPlaces && place == 0; ++k)
    if (At1(k).PlayerTeamNumber != 4 || At1(k).PlayerRecordNumber != p().directory->TeamTable[4].RosterPlayerNumbers[At(k)])
      place = k;
  ASSERT_NE(place, 0);
  // Taken before the command runs: with n records on file the new player must become record n + 1.
  const std::int64_t next = PlayerCount() + 1;
  // These checks run while the editor is open, which is what proves that the record and the roster
  // entry reached the disk before it.
  onWindow = [&](TransactionWindow k) {
    ASSERT_EQ(k, TransactionWindow::PlayerEditor);
    EXPECT_EQ(w().RosterIndex, place);
    EXPECT_EQ(w().TeamSlot, 1);
    const PlayerRecord r = Disk(next);
    EXPECT_EQ(r.PlayerRecordNumber, next);
    EXPECT_EQ(r.PlayerTeamNumber, 4);
    EXPECT_EQ(DiskTeam(4).RosterPlayerNumbers[At(place)], next);
    // Changed in memory only. That the name is found on disk afterwards shows that the desk saves
    // the team once the editor has closed.
    At1(place).LastName = "Edited";
  };
  const TransactionOutcome o = CreateTransactionPlayer(p(), desk, Opener());
  EXPECT_TRUE(o.redraw);
  EXPECT_TRUE(desk.SkipActivation);
  EXPECT_EQ(windows.size(), 1u);
  EXPECT_EQ(desk.SelectedPlayerIndex, 0);
  EXPECT_EQ(w().RosterIndex, 0);
  // The team shown again saved the editor's change.
  const PlayerRecord r = Disk(next);
  // Only the leading six characters are compared, which leaves out any padding of the name in its
  // record.
  EXPECT_EQ(r.LastName.substr(0, 6), "Edited");
  const TeamRecord& team = p().directory->TeamTable[4];
  EXPECT_EQ(r.FirstName.substr(0, 6), "NoName");
  // The two default names differ in the case of one letter, and the comparison tells them apart.
  EXPECT_EQ(r.ShortName.substr(0, 6), "Noname");
  EXPECT_EQ(r.Bats, 'R');
  EXPECT_EQ(r.Throws, 'R');
  EXPECT_EQ(r.LegacyTeamByte, 4);
  EXPECT_EQ(r.StatParkNumber, team.TeamHomeParkNumber);
  EXPECT_EQ(r.StatLeague, team.TeamLeagueNumber);
  EXPECT_EQ(r.StatYear, team.TeamSeasonYear);
  EXPECT_EQ(r.Age, 20);
  EXPECT_EQ(r.Durability, 5);
  EXPECT_EQ(r.SpecialtyPitch, 100);
  EXPECT_EQ(r.ListWithBatters, 1);
  EXPECT_EQ(r.CombinedBattingLine, StatLine{});
  EXPECT_EQ(r.BattingExtrasByKind[0].GamesPlayed, 0);
  EXPECT_EQ(r.UsageLimitAtBats, 0);
  // The whole year, a choice each availability list holds.
  EXPECT_EQ((std::array<int, 4>{r.AvailableFromMonth, r.AvailableFromDay, r.AvailableToMonth, r.AvailableToDay}),
            (std::array<int, 4>{1, 1, 12, 31}));
  EXPECT_EQ(ReadRecords(File(kPlayoffStatsFileName), next, 1, kPlayoffStatsRecordLength),
            Bytes(kPlayoffStatsRecordLength, 0));
}

TEST_F(TransactionCommands, CreateRefusesAFullTeam) {
  TeamRecord& team = p().directory->TeamTable[4];
  for (int k = 1; k <= kRosterPlaces; ++k) {
    // The reverse of the search for a free place in the test above: a place is skipped only if its
    // record is the team's and its number matches the roster. The other places get fillers of team
    // 4 itself, not former players.
    if (At1(k).PlayerTeamNumber == 4 && At1(k).PlayerRecordNumber == team.RosterPlayerNumbers[At(k)]) continue;
    PlayerRecord filler = test::MakeFixturePlayer(1, 4, "Filler", 0, false, 1985);
    AppendPlayerRecord(p(), filler);
    At1(k) = filler;
    team.RosterPlayerNumbers[At(k)] = filler.PlayerRecordNumber;
  }
  SaveTeam(p());
  Show(4);
  const test::Folder before = test::Snapshot(p().folders.ActiveLeagueFolder);
  t.prompts().ExpectMessage("This Team Is Full!");
  CreateTransactionPlayer(p(), desk, Opener());
  EXPECT_TRUE(windows.empty());
  EXPECT_TRUE(test::Snapshot(p().folders.ActiveLeagueFolder) == before);
}

// A create that cannot be saved is told once and changes nothing; a player file at
// the last record number creates nobody.
TEST_F(TransactionCommands, CreateOnAFullDiskOrAFullPlayerFile) {
  // A team that has played: its load has no season totals to put right.
  p().directory->TeamTable[4].ReplayWins = 1;
  SaveTeam(p());
  Load(4);
  Show(4);
  const test::Folder before = test::Snapshot(p().folders.ActiveLeagueFolder);
  t.prompts().ExpectMessage("The new player could not be saved");
  {
    // The disk refuses writes only while this object lives. The block ends before the file is
    // resized below, which has to succeed.
    test::FullDisk full;
    CreateTransactionPlayer(p(), desk, Opener());
  }
  EXPECT_TRUE(windows.empty());
  EXPECT_TRUE(test::Snapshot(p().folders.ActiveLeagueFolder) == before);
  // Sets the file's length to 32767 records. That is the largest number a signed 16-bit record
  // number can hold, so a further player would need 32768. The snapshot follows the resizing, so
  // the new length is not taken for a change by the command.
  TruncateFile(File(kPlayerFileName), 32767ull * kPlayerRecordLength);
  const test::Folder full = test::Snapshot(p().folders.ActiveLeagueFolder);
  t.prompts().ExpectMessage("holds all the players it can");
  CreateTransactionPlayer(p(), desk, Opener());
  EXPECT_TRUE(windows.empty());
  EXPECT_TRUE(test::Snapshot(p().folders.ActiveLeagueFolder) == full);
}

// Release with and without games played; delete of one who has not played.
TEST_F(TransactionCommands, ReleaseAndDelete) {
  const int played = desk.ListPlayerIndex[0], unplayed = desk.ListPlayerIndex[1], gone = desk.ListPlayerIndex[2];
  Played(played);
  // The record numbers are kept now because the commands below change what the places hold, while
  // the file is still read by number.
  const std::int64_t playedNumber = At1(played).PlayerRecordNumber;
  const std::int64_t unplayedNumber = At1(unplayed).PlayerRecordNumber;
  const std::int64_t goneNumber = At1(gone).PlayerRecordNumber;
  const std::int64_t next = PlayerCount() + 1;
  Show(4);

  Choose(played);
  t.prompts().ExpectMessage("Release ", PromptAnswer::Yes);
  EXPECT_TRUE(ReleaseTransactionPlayer(p(), desk).redraw);
  // A former player's entry keeps his place and statistics; the free agent is new.
  EXPECT_EQ(Disk(playedNumber).PlayerTeamNumber, 104);
  // The played player is split in two: his old record keeps place and number as 104, and a copy
  // with the same 3 replay games becomes free agent 99 under the next number.
  EXPECT_EQ(DiskTeam(4).RosterPlayerNumbers[At(played)], playedNumber);
  EXPECT_EQ(Disk(next).PlayerTeamNumber, 99);
  EXPECT_EQ(Disk(next).BattingExtrasByKind[1].GamesPlayed, 3);
  EXPECT_EQ(Trim(Disk(next).OriginalTeam), Trim(p().directory->TeamTable[4].TeamAbbreviation));
  EXPECT_EQ(desk.SelectedPlayerIndex, 0);
  EXPECT_EQ(LineOfPlace(desk, played), -1);

  Choose(unplayed);
  t.prompts().ExpectMessage("Release ", PromptAnswer::Yes);
  ReleaseTransactionPlayer(p(), desk);
  EXPECT_EQ(Disk(unplayedNumber).PlayerTeamNumber, 99);
  // Without games there is nothing for the team to keep, so the same record moves to the pool and
  // his place is emptied.
  EXPECT_EQ(Disk(unplayedNumber).PlayerRecordNumber, unplayedNumber);
  EXPECT_EQ(DiskTeam(4).RosterPlayerNumbers[At(unplayed)], 0);
  // Still `next`, so of the two releases only the first added a record.
  EXPECT_EQ(PlayerCount(), next);

  Choose(gone);
  // Set in memory only and never saved by the test. Real games do not stop a delete, which looks
  // at games played in the replay.
  At1(gone).BattingExtrasByKind[0].GamesPlayed = 50;  // real games are cleared too
  t.prompts().ExpectMessage("Delete ", PromptAnswer::Yes);
  DeleteTransactionPlayer(p(), desk);
  EXPECT_EQ(Disk(goneNumber).PlayerTeamNumber, 0);
  EXPECT_EQ(Disk(goneNumber).BattingExtrasByKind[0].GamesPlayed, 0);
  EXPECT_EQ(DiskTeam(4).RosterPlayerNumbers[At(gone)], 0);
}

// The windows get the team and the player, and the desk skips its next activation.
TEST_F(TransactionCommands, WindowsAndTheirHandoffs) {
  const int place = desk.ListPlayerIndex[2];
  Choose(place);
  onWindow = [&](TransactionWindow k) {
    EXPECT_EQ(w().TeamSlot, 1);
    if (k == TransactionWindow::StatEditor) { EXPECT_EQ(w().StatSet, kRealKind); }
    if (k != TransactionWindow::Draft) { EXPECT_EQ(w().RosterIndex, place); }
    if (k == TransactionWindow::Trade) {
      EXPECT_EQ(handoff.roster.TradePlayerCount, 1);
      EXPECT_EQ(handoff.roster.TradeSelection[At(place)], 1);
      EXPECT_EQ(handoff.roster.SavedCurrentTeam, 4);
    }
  };
  for (auto run : std::vector<std::function<TransactionOutcome()>>{
           [&] { return ModifyTransactionRatings(p(), desk, Opener()); },
           [&] { return ModifyTransactionRealStats(p(), desk, Opener()); },
       }) {
    // Reset before each command, so that the flag found afterwards was set by this command and not
    // left over from the last one.
    desk.SkipActivation = false;
    const TransactionOutcome o = run();
    EXPECT_TRUE(o.redraw);
    EXPECT_TRUE(desk.SkipActivation);
    // The same player is chosen again.
    EXPECT_EQ(desk.SelectedPlayerIndex, place);
  }
  desk.SkipActivation = false;
  TradeTransactionPlayer(p(), desk, handoff, Opener());
  EXPECT_TRUE(desk.SkipActivation);
  // Unlike the two editors, a trade ends with nobody chosen, so the player has to be chosen again
  // before his card is opened.
  EXPECT_EQ(desk.SelectedPlayerIndex, 0);
  Choose(place);
  ShowTransactionPlayerCard(p(), desk, Opener());
  EXPECT_EQ(windows, (std::vector<TransactionWindow>{TransactionWindow::PlayerEditor, TransactionWindow::StatEditor,
                                                     TransactionWindow::Trade, TransactionWindow::PlayerCard}));
  // Import: the request names the team and its free places; the league is the
  // destination again afterwards.
  windows.clear();
  // Plays an import window that leaves a different folder active and another team current; the
  // command has to put both back. The hook runs only inside the import below, after `league` has
  // been copied.
  onWindow = [&](TransactionWindow) {
    EXPECT_EQ(handoff.import.ImportTargetTeam, 4);
    EXPECT_EQ(handoff.import.SavedCurrentTeam, 4);
    EXPECT_EQ(handoff.import.ImportRosterSpots, CountFreeImportPlaces(p(), 4));
    EXPECT_GT(handoff.import.ImportRosterSpots, 0);
    p().folders.ActiveLeagueFolder = "/elsewhere";
    w().CurrentTeam = 3;
  };
  const fs::path league = p().folders.ActiveLeagueFolder;
  ImportTransactionPlayers(p(), desk, handoff, Opener());
  EXPECT_EQ(p().folders.ActiveLeagueFolder, league);
  EXPECT_EQ(w().CurrentTeam, 4);
  EXPECT_EQ(windows, (std::vector<TransactionWindow>{TransactionWindow::ImportPlayers}));
}

// The draft: a league team opens the draft screen with no skip; a team of the
// second range does nothing.
TEST_F(TransactionCommands, DraftOnlyForLeagueTeams) {
  onWindow = [&](TransactionWindow) { EXPECT_EQ(w().SlotTeamNumber[1], 4); };
  const TransactionOutcome o = DraftTransactionPlayers(p(), desk, handoff, Opener());
  // The draft asks for a rebuild and leaves the skip flag alone, where the other windows set the
  // flag and ask for a redraw at most.
  EXPECT_TRUE(o.rebuild);
  EXPECT_FALSE(desk.SkipActivation);
  EXPECT_EQ(windows, (std::vector<TransactionWindow>{TransactionWindow::Draft}));
  EXPECT_EQ(w().CurrentTeam, 4);
  windows.clear();
  Show(201);
  const TransactionOutcome none = DraftTransactionPlayers(p(), desk, handoff, Opener());
  EXPECT_FALSE(none.rebuild);
  EXPECT_TRUE(windows.empty());
}

// A child stopped at every write of a create and of a release of a played player:
// the league folder is wholly as before or wholly as after.
TEST_F(TransactionCommands, KillTestCreateAndRelease) {
  const int played = desk.ListPlayerIndex[0];
  Played(played);
  const fs::path league = p().folders.ActiveLeagueFolder;
  // Taken after the games were saved, so both cases start with a player whose release needs a new
  // record as well as changes to the old one.
  const test::Folder start = test::Snapshot(league);
  struct Case {
    const char* what;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"create",
       [&] {
         // The team is shown inside the run, so that each run begins with the desk set up from the
         // start rather than as an earlier one left it.
         Show(4);
         // No opener is given: the test is about the writes, and those come before the editor.
         CreateTransactionPlayer(p(), desk, {});
       }},
      {"release of a played player",
       [&] {
         Show(4);
         Choose(played);
         t.prompts().ExpectMessage("Release ", PromptAnswer::Yes);
         ReleaseTransactionPlayer(p(), desk);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::Restore(league, start);
    int steps = 0;
    test::CheckEveryStop(league, c.run, &steps, 7);
    // Guards against an empty success: a run that hardly wrote anything would have few places to
    // stop at and would prove little.
    EXPECT_GT(steps, 3);
  }
}

}  // namespace
}  // namespace bb
