// The trade and the moves of several players at once, headless with scripted
// answers: the open places a destination has, every refusal (nothing written), the
// new records and their marks, zeroing, record numbers (a deleted record reused, the
// file's last number), a source team of the second range, each multi-player command,
// and kill tests that stop a trade and a release at every write.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/game/game_result_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "roster/moves/move_records.h"
#include "roster/moves/multi_moves.h"
#include "roster/moves/roster_moves.h"
#include "roster/moves/trade.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"
#include "store/league/game_results.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/full_disk.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;
using A = PromptAnswer;

std::size_t U(int n) { return static_cast<std::size_t>(n); }
std::string Trim(const std::string& s) { return std::string(TrimmedView(s)); }

// Teams 3, 4 and 5 of the fixture league, each loaded and saved once so that the
// moves' own loads have nothing left to write back; team 4 in slot 1.
class TradeMoves : public ::testing::Test {
 public:
  void SetUp() override { MakeLeague({3, 4, 5}, 4); }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  void MakeLeague(const std::vector<int>& teams, int source) {
    test::WriteFixtureLeagueOf(p(), teams);
    LoadTeamDirectory(p());
    for (int team : teams) Load(team), SaveTeam(p());
    Load(source);
    p().rules->LeagueRules.LeagueFileWarningStamp = static_cast<std::int16_t>(p().session.EditionYear);
    SaveLeagueRules(p());
    p().calendar->DisplayMonth = 6;
    p().calendar->DisplayDay = 12;
  }

  Program& p() { return t.p(); }
  WorkingSet& w() { return *p().working; }
  void Load(int team, int slot = 1) {
    w().TeamSlot = slot;
    w().CurrentTeam = team;
    w().SlotTeamNumber[U(slot)] = team;
    LoadTeam(p());
  }
  PlayerRecord& At(int place) { return w().PlayerTable[1][U(place)]; }
  fs::path File(const char* name) { return p().LeagueFile(name); }
  PlayerRecord DiskPlayer(std::int64_t n) { return ReadPlayerRecordFrom(File(kPlayerFileName), n); }
  TeamRecord DiskTeam(int n) { return ReadTeamRecordFrom(File(kTeamFileName), n); }
  std::int64_t PlayerCount() { return static_cast<std::int64_t>(FileLength(File(kPlayerFileName)) / kPlayerRecordLength); }
  // Replay games for `place` of the team in slot 1, on disk too.
  void Played(int place, int games = 3) {
    At(place).BattingExtrasByKind[kReplayKind - 1].GamesPlayed = static_cast<std::int16_t>(games);
    SaveTeam(p());
  }
  void Mark(std::vector<int> places) {
    handoff.TradeSelection.fill(0);
    for (int k : places) handoff.TradeSelection[U(k)] = 1;
    handoff.TradePlayerCount = static_cast<int>(places.size());
  }
  // Fills every empty place of `team` with a copy of its first player; `openFormer`
  // of them become its former players without games and `playedFormer` with games.
  void FillRoster(int team, int openFormer, int playedFormer) {
    Load(team, 3);
    TeamRecord& r = p().directory->TeamTable[U(team)];
    std::int64_t next = PlayerCount() + 1;
    int formerLeft = openFormer, playedLeft = playedFormer;
    for (int k = 1; k <= kRosterPlaces; ++k) {
      if (r.RosterPlayerNumbers[U(k)] != 0) continue;
      PlayerRecord copy = w().PlayerTable[3][1];
      copy.PlayerRecordNumber = static_cast<std::int16_t>(next);
      copy.LastName = "Filler" + std::to_string(k);
      if (formerLeft > 0) {
        copy.PlayerTeamNumber = static_cast<std::int16_t>(team + 100);
        copy.BattingExtrasByKind[kReplayKind - 1].GamesPlayed = 0;
        copy.PitchingTotals[kReplayKind - 1].GamesPitched = 0;
        --formerLeft;
      } else if (playedLeft > 0) {
        copy.PlayerTeamNumber = static_cast<std::int16_t>(team + 100);
        copy.BattingExtrasByKind[kReplayKind - 1].GamesPlayed = 4;
        --playedLeft;
      }
      WritePlayerRecordTo(File(kPlayerFileName), copy);
      r.RosterPlayerNumbers[U(k)] = static_cast<std::int16_t>(next++);
    }
    WriteTeamRecordTo(File(kTeamFileName), team, r);
    Load(team, 3);
    SaveTeam(p());
    Load(4);
  }
  // The teams have played (a team without games has its totals rewritten at every
  // load, which a full disk would tell of too).
  void HaveGames(const std::vector<int>& teams) {
    for (int team : teams) {
      Load(team);
      p().directory->TeamTable[U(team)].ReplayWins = 1;
      SaveTeam(p());
    }
    Load(4);
  }
  // The questions of a trade up to the zeroing answer.
  void ExpectTrade(const std::string& question, A zero) {
    t.prompts().ExpectMessage(question, A::Yes);
    t.prompts().ExpectMessage("Would you like to set statistics with the new team to zero?", zero);
  }

  test::TestProgram t;
  RosterHandoff handoff;
};

// Former players of the destination count as open places only while they have no
// replay games; a destination with too few places refuses the whole trade.
TEST_F(TradeMoves, OpenPlacesAndRefusalsWriteNothing) {
  struct Case {
    const char* what;
    int openFormer, playedFormer;
    std::vector<int> marked;
    std::vector<std::pair<std::string, A>> prompts;
  };
  const Case cases[] = {
      {"no room at all", 0, 75, {2}, {{"Trade ", A::Yes}, {"Town5 roster is full!", A::Ok}}},
      {"two open places for three players", 2, 73, {2, 3, 4},
       {{"Trade 3 players to Town5?", A::Yes}, {"Town5 has space for only 2 players!", A::Ok}}},
      {"answered No", 0, 0, {2}, {{"to Town5?", A::No}}},
  };
  const fs::path league = p().folders.ActiveLeagueFolder;
  const test::Folder start = test::Snapshot(league);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::Restore(league, start);
    LoadTeamDirectory(p());
    FillRoster(5, c.openFormer, c.playedFormer);
    Load(5, 2);
    EXPECT_EQ(OpenRosterPlaces(p(), 2), c.openFormer);
    Load(4);
    const test::Folder before = test::Snapshot(league);
    Mark(c.marked);
    for (const auto& [text, answer] : c.prompts) t.prompts().ExpectMessage(text, answer);
    EXPECT_FALSE(TradeMarkedPlayers(p(), handoff, 5));
    EXPECT_TRUE(test::Snapshot(league) == before);
    EXPECT_EQ(w().TeamSlot, 1);
    EXPECT_EQ(w().CurrentTeam, 4);
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
  // No team chosen, or the team itself.
  Mark({2});
  const test::Folder before = test::Snapshot(league);
  for (int team : {0, 4}) {
    t.prompts().ExpectMessage("You must select a new team!");
    EXPECT_FALSE(TradeMarkedPlayers(p(), handoff, team));
  }
  EXPECT_TRUE(test::Snapshot(league) == before);
}

// One player traded: a new record past the file's end on the destination, with his
// extra record and his pitch counts of the dates his new team played (as a load of it
// keeps them), no roles, the traded marks; the old record stays on
// the source roster as its former player with his roles; the destination's daily
// lineups no longer name the place he takes. With zeroing his replay figures start
// over while the marks of the trade stay.
TEST_F(TradeMoves, TradeMakesANewRecordAndLeavesAFormerPlayer) {
  const fs::path league = p().folders.ActiveLeagueFolder;
  const test::Folder start = test::Snapshot(league);
  for (bool zero : {false, true}) {
    SCOPED_TRACE(zero ? "zeroed" : "carried");
    test::Restore(league, start);
    LoadTeamDirectory(p());
    // Team 4 played team 5 on April 1 and team 3 on April 2.
    LoadGameScores(p());
    for (int day : {1, 2}) {
      GameResultRecord g{};
      g.GameTeamNumbers = {0, 4, static_cast<std::uint8_t>(day == 1 ? 5 : 3)};
      g.ScheduledMonth = 4;
      g.ScheduledDay = static_cast<std::uint8_t>(day);
      AppendGameResult(p(), g);
    }
    Load(4);
    At(6).PitchingTotals[kReplayKind - 1].GamesPitched = 2;
    Played(6, 9);
    At(6).RotationSlot = 2;
    At(6).DepthChartChoice[3] = 1;
    At(6).StarterDontPitchPast[1] = 7;
    w().PlayerExtraTable[1][6].PlayerNotes = "Notes travel with him";
    SaveTeam(p());
    const PlayerRecord old = At(6);
    const std::int64_t s = PlayerCount() + 1;
    // The place he will take on team 5 is named in its daily lineups.
    Load(5, 2);
    int place = 0;
    for (int k = 1; k <= kRosterPlaces && place == 0; ++k)
      if (p().directory->TeamTable[5].RosterPlayerNumbers[U(k)] == 0) place = k;
    p().directory->ManagerTable[5].DailyLineupPlayers[40] = static_cast<std::uint8_t>(place);
    p().directory->ManagerTable[5].DailyLineupPositions[40] = 6;
    p().directory->ManagerTable[5].DailyLineupPlayers[41] = 1;
    SaveTeam(p());
    Load(4);
    // Pitch counts of the dates the team played (a load keeps no others).
    w().PitchCountTable[1][6].PitchesOnDate[U(PitchDateIndex(4, 1))] = 88;
    w().PitchCountTable[1][6].PitchesOnDate[U(PitchDateIndex(4, 2))] = 77;
    Mark({6});
    ExpectTrade("Trade " + Trim(old.LastName) + " to Town5?", zero ? A::Yes : A::No);
    ASSERT_TRUE(TradeMarkedPlayers(p(), handoff, 5));

    const TeamRecord dest = DiskTeam(5);
    EXPECT_EQ(dest.RosterPlayerNumbers[U(place)], s);
    const PlayerRecord copy = DiskPlayer(s);
    EXPECT_EQ(copy.PlayerTeamNumber, 5);
    EXPECT_EQ(copy.PlayerRecordNumber, s);
    EXPECT_EQ(copy.LastName, old.LastName);
    EXPECT_EQ(Trim(copy.AcquiredFromTeam), "T4");
    EXPECT_EQ(copy.StatsIncludeOtherTeam, 1);
    EXPECT_EQ(copy.TradedCopy, zero ? 0 : 1);
    EXPECT_EQ(copy.BattingExtrasByKind[kReplayKind - 1].GamesPlayed, zero ? 0 : 9);
    EXPECT_EQ(copy.CombinedBattingLine, old.CombinedBattingLine);  // real figures go with him
    EXPECT_EQ(copy.RotationSlot, 0);
    EXPECT_EQ(copy.DepthChartChoice[3], 0);
    EXPECT_EQ(copy.StarterDontPitchPast[1], 0);
    const PlayerExtraRecord x = DecodePlayerExtraRecord(ReadRecords(File(kPlayerExtraFileName), s, 1, kPlayerExtraRecordLength));
    EXPECT_EQ(Trim(x.PlayerNotes), "Notes travel with him");
    const PitchCountRecord pc = DecodePitchCountRecord(ReadRecords(File(kPitchCountFileName), s, 1, kPitchCountRecordLength));
    // Zeroed, he has pitched no game for the new team: a load keeps none of his counts.
    EXPECT_EQ(pc.PitchesOnDate[U(PitchDateIndex(4, 1))], zero ? 0 : 88);
    EXPECT_EQ(pc.PitchesOnDate[U(PitchDateIndex(4, 2))], 0);

    const PlayerRecord former = DiskPlayer(old.PlayerRecordNumber);
    EXPECT_EQ(former.PlayerTeamNumber, 104);
    EXPECT_EQ(former.RotationSlot, 2);
    EXPECT_EQ(former.BattingExtrasByKind[kReplayKind - 1].GamesPlayed, 9);
    EXPECT_EQ(DiskTeam(4).RosterPlayerNumbers[6], old.PlayerRecordNumber);

    Load(5, 2);
    EXPECT_EQ(p().directory->ManagerTable[5].DailyLineupPlayers[40], 0);
    EXPECT_EQ(p().directory->ManagerTable[5].DailyLineupPositions[40], 0);
    EXPECT_EQ(p().directory->ManagerTable[5].DailyLineupPlayers[41], 1);
    EXPECT_EQ(p().game->ScheduleMonth, 4);
    EXPECT_EQ(p().calendar->DisplayMonth, 4);
    EXPECT_EQ(p().calendar->DisplayDay, 1);
    // The source keeps him while he has games with it.
    Load(4);
    EXPECT_EQ(At(6).PlayerTeamNumber, 104);
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
}

// A player without games with the source leaves a former-player entry that the
// source's next load drops, giving his record no team.
TEST_F(TradeMoves, FormerPlayerWithoutGamesLeavesTheSource) {
  const std::int16_t number = At(3).PlayerRecordNumber;
  Mark({3});
  ExpectTrade("to Town3?", A::No);
  ASSERT_TRUE(TradeMarkedPlayers(p(), handoff, 3));
  EXPECT_EQ(DiskPlayer(number).PlayerTeamNumber, 104);
  // His former-player entry is not traded again.
  const test::Folder before = test::Snapshot(p().folders.ActiveLeagueFolder);
  t.prompts().ExpectMessage("You must highlight a player to trade!");
  EXPECT_FALSE(TradeMarkedPlayers(p(), handoff, 5));
  EXPECT_TRUE(test::Snapshot(p().folders.ActiveLeagueFolder) == before);
  Load(4);
  SaveTeam(p());
  EXPECT_EQ(DiskTeam(4).RosterPlayerNumbers[3], 0);
  EXPECT_EQ(DiskPlayer(number).PlayerTeamNumber, 0);
}

// Two players to one team take consecutive new numbers and the two lowest empty
// places; when no place is empty, the lowest open one is cleared and taken.
TEST_F(TradeMoves, SeveralPlayersAndAnOpenPlaceWithoutAnEmptyEntry) {
  const std::int64_t s = PlayerCount() + 1;
  Mark({2, 5});
  ExpectTrade("Trade 2 players to Town3?", A::No);
  ASSERT_TRUE(TradeMarkedPlayers(p(), handoff, 3));
  const TeamRecord dest = DiskTeam(3);
  EXPECT_EQ(dest.RosterPlayerNumbers[26], s);
  EXPECT_EQ(dest.RosterPlayerNumbers[27], s + 1);
  EXPECT_EQ(DiskPlayer(s).LastName, At(2).LastName);
  EXPECT_EQ(DiskPlayer(s + 1).LastName, At(5).LastName);

  // Team 5 full but for one place whose entry names a player of another team.
  FillRoster(5, 0, 0);
  TeamRecord five = DiskTeam(5);
  const std::int16_t elsewhere = five.RosterPlayerNumbers[60];
  PlayerRecord other = DiskPlayer(elsewhere);
  other.PlayerTeamNumber = 3;
  WritePlayerRecordTo(File(kPlayerFileName), other);
  Load(4);
  const std::int64_t next = PlayerCount() + 1;
  Mark({7});
  ExpectTrade("to Town5?", A::No);
  ASSERT_TRUE(TradeMarkedPlayers(p(), handoff, 5));
  EXPECT_EQ(DiskTeam(5).RosterPlayerNumbers[60], next);
  EXPECT_EQ(DiskPlayer(elsewhere).PlayerTeamNumber, 3);  // left alone
}

// Past 32000 records a deleted record that no roster lists is reused; a file at the
// last record number with none to reuse refuses the trade and writes nothing.
TEST_F(TradeMoves, RecordNumbersNearTheLimit) {
  const std::int64_t have = PlayerCount();
  // Record 30: no team, but team 3's roster still lists it; record 31: free to reuse.
  const std::int16_t listed = p().directory->TeamTable[3].RosterPlayerNumbers[1];
  PlayerRecord gone = DiskPlayer(listed);
  gone.PlayerTeamNumber = 0;
  WritePlayerRecordTo(File(kPlayerFileName), gone);
  PlayerRecord filler = At(1);
  filler.PlayerTeamNumber = 99;
  Bytes one = EncodePlayerRecord(filler);
  Bytes file = ReadWholeFile(File(kPlayerFileName));
  const std::int64_t reused = have + 5;
  for (std::int64_t n = have + 1; n <= 32005; ++n) {
    filler.PlayerRecordNumber = static_cast<std::int16_t>(n);
    filler.PlayerTeamNumber = n == reused ? 0 : 99;
    const Bytes b = n == have + 1 || n == reused || n == reused + 1 ? EncodePlayerRecord(filler) : one;
    if (n == have + 1 || n == reused + 1) one = b;
    file.insert(file.end(), b.begin(), b.end());
  }
  WriteWholeFile(File(kPlayerFileName), file);
  ASSERT_LT(listed, reused);
  Mark({2});
  ExpectTrade("to Town5?", A::No);
  ASSERT_TRUE(TradeMarkedPlayers(p(), handoff, 5));
  EXPECT_EQ(PlayerCount(), 32005);
  EXPECT_EQ(DiskPlayer(reused).PlayerTeamNumber, 5);
  EXPECT_EQ(DiskPlayer(reused).LastName, At(2).LastName);
  EXPECT_EQ(DiskPlayer(listed).PlayerTeamNumber, 0);

  // At the last number with nothing to reuse.
  Load(4);
  file = ReadWholeFile(File(kPlayerFileName));
  filler.PlayerTeamNumber = 99;
  one = EncodePlayerRecord(filler);
  for (std::int64_t n = 32006; n <= kLastPlayerRecordNumber; ++n) file.insert(file.end(), one.begin(), one.end());
  for (std::int64_t n = 1; n <= 32000; ++n) {
    const std::size_t at = U(static_cast<int>(n - 1)) * kPlayerRecordLength + 1181;
    if (file[at] == 0 && file[at + 1] == 0) file[at] = 99;
  }
  WriteWholeFile(File(kPlayerFileName), file);
  const test::Folder before = test::Snapshot(p().folders.ActiveLeagueFolder);
  Mark({3});
  ExpectTrade("to Town5?", A::No);
  t.prompts().ExpectMessage("holds all the players it can");
  EXPECT_FALSE(TradeMarkedPlayers(p(), handoff, 5));
  EXPECT_TRUE(test::Snapshot(p().folders.ActiveLeagueFolder) == before);
  EXPECT_EQ(At(3).PlayerTeamNumber, 4);
}

// A source of the second range of team numbers leaves its former players under its
// number + 100 as well.
class SecondRangeTrade : public TradeMoves {
 public:
  void SetUp() override { MakeLeague({3, 201}, 201); }
};

TEST_F(SecondRangeTrade, FormerPlayersUnderTheNumberPlus100) {
  const std::int16_t number = At(4).PlayerRecordNumber;
  Mark({4});
  ExpectTrade("to Town3?", A::No);
  ASSERT_TRUE(TradeMarkedPlayers(p(), handoff, 3));
  EXPECT_EQ(DiskPlayer(number).PlayerTeamNumber, 301);
}

// Stopped at every write of a two-player trade, the league folder opens wholly as
// before or wholly as after: never one team traded and the other not.
TEST_F(TradeMoves, KillTestTwoPlayerTrade) {
  int steps = 0;
  test::CheckEveryStop(
      p().folders.ActiveLeagueFolder,
      [&] {
        Load(4);
        Mark({2, 8});
        ExpectTrade("Trade 2 players to Town5?", A::No);
        TradeMarkedPlayers(p(), handoff, 5);
      },
      &steps);
  EXPECT_GT(steps, 3);
}

// A disk that takes nothing more: the trade says once that it could not be saved,
// the folder is as before and the source team is read back as the files hold it.
TEST_F(TradeMoves, FullDiskTellsOnceAndChangesNothing) {
  HaveGames({4, 5});
  const test::Folder before = test::Snapshot(p().folders.ActiveLeagueFolder);
  Mark({2});
  ExpectTrade("to Town5?", A::No);
  t.prompts().ExpectMessage("The trade could not be saved");
  {
    test::FullDisk full;
    EXPECT_TRUE(TradeMarkedPlayers(p(), handoff, 5));
  }
  EXPECT_TRUE(test::Snapshot(p().folders.ActiveLeagueFolder) == before);
  EXPECT_EQ(At(2).PlayerTeamNumber, 4);
  EXPECT_EQ(w().SlotTeamNumber[1], 4);
}

// ---- Several players at once ----

class MultiMoves : public TradeMoves {
 public:
  // The roster window's rows: every place of the team in slot 1.
  void ListAll() {
    handoff.ListPlayerIndex.assign(1, 0);
    for (int k = 1; k <= kRosterPlaces; ++k) handoff.ListPlayerIndex.push_back(k);
  }
  bool Run(MultiMoveCommand c, std::vector<int> selected) {
    return RunMultiMove(p(), handoff, c, selected, 25, [this] { ++tradeWindows; });
  }
  int tradeWindows = 0;
};

// The list keeps the roster window's order and only the team's own players.
TEST_F(MultiMoves, ListShowsTheTeamsPlayersInRowOrder) {
  At(5).PlayerTeamNumber = 104;
  handoff.ListPlayerIndex = {0, 9, 5, 2, 30};
  handoff.TeamLabelText = "Town4 Nine4";
  const MultiMoveView v = ActivateMultiMoveWindow(p(), handoff);
  EXPECT_EQ(v.TeamLabel, "  Town4 Nine4  ");
  EXPECT_EQ(v.PlayerIndex, (std::vector<int>{9, 2}));
  EXPECT_EQ(v.PlayerLines[0], Trim(At(9).FirstName) + " " + Trim(At(9).LastName));
}

TEST_F(MultiMoves, ActiveInactiveAndTrade) {
  At(3).AlwaysActiveIfAvailable = 1;
  t.prompts().ExpectMessage("Make 2 Players Inactive?", A::Yes);
  EXPECT_TRUE(Run(MultiMoveCommand::SetInactive, {3, 4}));
  EXPECT_EQ(DiskPlayer(At(3).PlayerRecordNumber).ActiveFlag, 1);
  EXPECT_EQ(DiskPlayer(At(3).PlayerRecordNumber).AlwaysActiveIfAvailable, 0);
  EXPECT_EQ(w().PlayerUnavailable[1][4], 1);
  t.prompts().ExpectMessage("Make 1 Player Active?", A::Yes);
  EXPECT_TRUE(Run(MultiMoveCommand::SetActive, {4}));
  EXPECT_EQ(DiskPlayer(At(4).PlayerRecordNumber).ActiveFlag, 0);
  // Nothing selected; and a No leaves the window open.
  t.prompts().ExpectMessage("No Players Selected!");
  EXPECT_FALSE(Run(MultiMoveCommand::Release, {}));
  EXPECT_FALSE(RunMultiMove(p(), handoff, MultiMoveCommand::Release, {}, 0, {}));
  t.prompts().ExpectMessage("Trade 3 players?", A::No);
  EXPECT_FALSE(Run(MultiMoveCommand::Trade, {2, 7, 9}));
  EXPECT_EQ(tradeWindows, 0);
  t.prompts().ExpectMessage("Trade 3 players?", A::Yes);
  EXPECT_TRUE(Run(MultiMoveCommand::Trade, {2, 7, 9}));
  EXPECT_EQ(tradeWindows, 1);
  EXPECT_EQ(handoff.TradePlayerCount, 3);
  EXPECT_EQ(handoff.TradeSelection[7], 1);
  EXPECT_EQ(handoff.TradeSelection[8], 0);
}

// A release of several players in one commit: one who has played stays as a former
// player and a free agent with his figures is appended; one who has not frees his
// place and keeps his number. Where a player came from is written on his first
// release only. A player of the rows who is not the team's is never moved.
TEST_F(MultiMoves, ReleaseFirstAndLaterAndPlayed) {
  Played(2, 5);
  At(3).OriginalTeamMarker = 99;
  At(3).OriginalTeam = "OLD";
  At(4).OriginalTeamMarker = 0;  // a record not stamped yet
  At(4).OriginalTeam = "";
  At(9).PlayerTeamNumber = 104;  // not listed: not the team's
  const PlayerRecord played = At(2), again = At(3), first = At(4), notListed = At(9);
  const std::int64_t s = PlayerCount() + 1;
  t.prompts().ExpectMessage("Release 3 Players To The Free Agent Pool?", A::Yes);
  EXPECT_TRUE(Run(MultiMoveCommand::Release, {2, 3, 4, 9}));
  const PlayerRecord agent = DiskPlayer(s);
  EXPECT_EQ(agent.PlayerTeamNumber, 99);
  EXPECT_EQ(agent.PlayerRecordNumber, s);
  EXPECT_EQ(agent.LastName, played.LastName);
  EXPECT_EQ(agent.BattingExtrasByKind[kReplayKind - 1].GamesPlayed, 5);
  EXPECT_EQ(DiskPlayer(played.PlayerRecordNumber).PlayerTeamNumber, 104);
  const TeamRecord t4 = DiskTeam(4);
  EXPECT_EQ(t4.RosterPlayerNumbers[2], played.PlayerRecordNumber);
  EXPECT_EQ(t4.RosterPlayerNumbers[3], 0);
  EXPECT_EQ(t4.RosterPlayerNumbers[4], 0);
  EXPECT_EQ(DiskPlayer(again.PlayerRecordNumber).PlayerTeamNumber, 99);
  EXPECT_EQ(Trim(DiskPlayer(again.PlayerRecordNumber).OriginalTeam), "OLD");
  EXPECT_EQ(Trim(DiskPlayer(first.PlayerRecordNumber).OriginalTeam), "T4");
  EXPECT_EQ(DiskPlayer(first.PlayerRecordNumber).OriginalTeamMarker, 99);
  EXPECT_EQ(t4.RosterPlayerNumbers[9], notListed.PlayerRecordNumber);
  EXPECT_EQ(PlayerCount(), s);
}

// Delete asks twice, refuses a selection with a player who has played (nothing
// written), and deletes the rest from the league.
TEST_F(MultiMoves, DeleteAsksTwiceAndRefusesPlayedPlayers) {
  Played(6);
  const test::Folder before = test::Snapshot(p().folders.ActiveLeagueFolder);
  t.prompts().ExpectMessage("has already played games and may not be deleted!");
  EXPECT_FALSE(Run(MultiMoveCommand::Delete, {5, 6}));
  t.prompts().ExpectMessage("Delete 2 Players From The League Folder?", A::Yes);
  t.prompts().ExpectMessage("Please confirm. Delete 2 Players From The League Folder?", A::No);
  EXPECT_FALSE(Run(MultiMoveCommand::Delete, {5, 7}));
  EXPECT_TRUE(test::Snapshot(p().folders.ActiveLeagueFolder) == before);
  const std::int16_t a = At(5).PlayerRecordNumber, b = At(7).PlayerRecordNumber;
  t.prompts().ExpectMessage("Delete 2 Players From The League Folder?", A::Yes);
  t.prompts().ExpectMessage("Please confirm. Delete 2 Players", A::Yes);
  EXPECT_TRUE(Run(MultiMoveCommand::Delete, {5, 7}));
  EXPECT_EQ(DiskPlayer(a).PlayerTeamNumber, 0);
  EXPECT_EQ(DiskPlayer(b).PlayerTeamNumber, 0);
  EXPECT_EQ(DiskTeam(4).RosterPlayerNumbers[5], 0);
  EXPECT_EQ(DiskTeam(4).RosterPlayerNumbers[7], 0);
}

// Stopped at every write of a release of three players (one of them played), the
// league folder opens wholly as before or after.
TEST_F(MultiMoves, KillTestRelease) {
  Played(3);
  int steps = 0;
  test::CheckEveryStop(
      p().folders.ActiveLeagueFolder,
      [&] {
        Load(4);
        t.prompts().ExpectMessage("Release 3 Players", A::Yes);
        Run(MultiMoveCommand::Release, {2, 3, 10});
      },
      &steps);
  EXPECT_GT(steps, 3);
}

TEST_F(MultiMoves, FullDiskTellsOnceAndChangesNothing) {
  HaveGames({4});
  Played(2);
  const test::Folder before = test::Snapshot(p().folders.ActiveLeagueFolder);
  t.prompts().ExpectMessage("Release 2 Players", A::Yes);
  t.prompts().ExpectMessage("The release could not be saved");
  {
    test::FullDisk full;
    EXPECT_TRUE(Run(MultiMoveCommand::Release, {2, 3}));
  }
  EXPECT_TRUE(test::Snapshot(p().folders.ActiveLeagueFolder) == before);
  EXPECT_EQ(At(2).PlayerTeamNumber, 4);
  EXPECT_EQ(At(3).PlayerTeamNumber, 4);
}

}  // namespace
}  // namespace bb
