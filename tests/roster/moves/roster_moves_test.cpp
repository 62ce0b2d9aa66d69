#include "roster/moves/roster_moves.h"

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
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "roster/roster_screen_state.h"
#include "store/league/draft_log.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"
#include "store/team/player_nicknames.h"
#include "store/team/player_notes.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

std::string Trim(const std::string& s) { return std::string(TrimmedView(s)); }

// Teams 3, 4 and 5 of the fixture league, each loaded and saved once so that a
// command's own loads have nothing left to write back; team 4 is in slot 1.
class RosterMoves : public ::testing::Test {
 public:
  void SetUp() override {
    test::WriteFixtureLeagueOf(p(), {3, 4, 5});
    LoadTeamDirectory(p());
    for (int team : {3, 5, 4}) Load(team), SaveTeam(p());
    // The league-file warning was seen in this edition (one test asks it again).
    p().rules->LeagueRules.LeagueFileWarningStamp = static_cast<std::int16_t>(p().session.EditionYear);
    SaveLeagueRules(p());
    p().calendar->DisplayMonth = 5;
    p().calendar->DisplayDay = 17;
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }

  Program& p() { return t.p(); }
  WorkingSet& w() { return *p().working; }
  void Load(int team) {
    w().TeamSlot = 1;
    w().CurrentTeam = team;
    w().SlotTeamNumber[1] = team;
    LoadTeam(p());
  }
  PlayerRecord& At(int place) { return w().PlayerTable[1][static_cast<std::size_t>(place)]; }
  TeamRecord& Team4() { return p().directory->TeamTable[4]; }
  fs::path File(const char* name) { return p().LeagueFile(name); }
  PlayerRecord DiskPlayer(std::int64_t n) { return ReadPlayerRecordFrom(File(kPlayerFileName), n); }
  TeamRecord DiskTeam(int n) { return ReadTeamRecordFrom(File(kTeamFileName), n); }
  std::uintmax_t Length(const char* name) { return fs::exists(File(name)) ? fs::file_size(File(name)) : 0; }
  // Place `place` has played `games` replay games, on disk too.
  void Played(int place, int games = 3) {
    At(place).BattingExtrasByKind[kReplayKind - 1].GamesPlayed = static_cast<std::int16_t>(games);
    SaveTeam(p());
  }
  void Pick(int place) { screen.SelectedPlayerIndex = place; }
  std::vector<RosterMoveWindow> windows;
  RosterWindowOpener Opener() {
    return [this](RosterMoveWindow k) { windows.push_back(k); };
  }

  test::TestProgram t;
  RosterScreenState screen;
  RosterHandoff handoff;
};

// Each refusal tells its message and leaves the league folder and the loaded team
// as they were.
TEST_F(RosterMoves, RefusalsChangeNothing) {
  struct Case {
    const char* what;
    std::function<void(RosterMoves&)> arrange;
    std::function<RosterMoveOutcome(RosterMoves&)> run;
    std::vector<std::pair<const char*, PromptAnswer>> prompts;
  };
  auto none = [](RosterMoves&) {};
  const Case cases[] = {
      {"copy with no pick", none, [](RosterMoves& f) { return CopyPlayer(f.p(), f.screen); },
       {{"You must highlight a player to copy!", PromptAnswer::Ok}}},
      {"delete with no pick", none, [](RosterMoves& f) { return DeletePlayer(f.p(), f.screen); },
       {{"You must highlight a player to delete!", PromptAnswer::Ok}}},
      {"release with no pick", none, [](RosterMoves& f) { return ReleasePlayer(f.p(), f.screen); },
       {{"You must highlight a player to release!", PromptAnswer::Ok}}},
      {"trade with no pick", none,
       [](RosterMoves& f) { return TradePlayer(f.p(), f.screen, f.handoff, f.Opener()); },
       {{"You must highlight a player to trade!", PromptAnswer::Ok}}},
      {"active/inactive with no pick", none, [](RosterMoves& f) { return ToggleActive(f.p(), f.screen); },
       {{"You must highlight a player!", PromptAnswer::Ok}}},
      {"delete a played player", [](RosterMoves& f) { f.Played(4), f.Pick(4); },
       [](RosterMoves& f) { return DeletePlayer(f.p(), f.screen); },
       {{"has already played games and may not be deleted!", PromptAnswer::Ok}}},
      {"copy answered No", [](RosterMoves& f) { f.Pick(2); }, [](RosterMoves& f) { return CopyPlayer(f.p(), f.screen); },
       {{"Copy ", PromptAnswer::No}}},
      {"import after a playoff game",
       [](RosterMoves& f) { f.w().PlayerPlayoffTable[1][6].PlayoffPitchingTotals.GamesPitched = 1; },
       [](RosterMoves& f) { return ImportPlayers(f.p(), f.screen, f.handoff, f.Opener()); },
       {{"has already played a playoff game!", PromptAnswer::Ok}}},
      {"draft after a playoff game",
       [](RosterMoves& f) { f.w().PlayerPlayoffTable[1][6].PlayoffBattingExtras.GamesPlayed = 2; },
       [](RosterMoves& f) { return DraftPlayers(f.p(), f.screen, f.handoff, f.Opener()); },
       {{"has already played a playoff game!", PromptAnswer::Ok}}},
      {"trade after a playoff game",
       [](RosterMoves& f) { f.w().PlayerPlayoffTable[1][6].PlayoffBattingExtras.GamesPlayed = 2, f.Pick(6); },
       [](RosterMoves& f) { return TradePlayer(f.p(), f.screen, f.handoff, f.Opener()); },
       {{"has already played a playoff game!", PromptAnswer::Ok}}},
      {"day off in a game", [](RosterMoves& f) { f.p().session.GameInProgress = "Y"; },
       [](RosterMoves& f) { return DayOff(f.p(), f.screen); },
       {{"This function is not available during a game!", PromptAnswer::Ok}}},
      {"release all answered No the second time", none,
       [](RosterMoves& f) { return ReleaseAllPlayers(f.p(), f.screen); },
       {{"Release all players?", PromptAnswer::Yes}, {"Please confirm..Release all players?", PromptAnswer::No}}},
      {"reset stats answered No", none, [](RosterMoves& f) { return ResetStats(f.p(), f.screen); },
       {{"Set all player and team stats to zero?", PromptAnswer::No}}},
      {"clear notes answered No", none, [](RosterMoves& f) { return ClearPlayerNotes(f.p(), f.screen); },
       {{"Clear all player notes?", PromptAnswer::No}}},
      {"reset nicknames answered No", none, [](RosterMoves& f) { return ResetPlayerNicknames(f.p(), f.screen); },
       {{"Reset all player nicknames?", PromptAnswer::No}}},
  };
  const fs::path league = p().folders.ActiveLeagueFolder;
  const test::Folder start = test::Snapshot(league);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::Restore(league, start);
    p().session.GameInProgress = "N";
    Load(4);
    screen = RosterScreenState{};
    windows.clear();
    c.arrange(*this);
    const test::Folder before = test::Snapshot(league);
    const auto players = w().PlayerTable[1];
    const auto extras = w().PlayerExtraTable[1];
    for (const auto& [text, answer] : c.prompts) t.prompts().ExpectMessage(text, answer);
    const RosterMoveOutcome o = c.run(*this);
    EXPECT_FALSE(o.redrawGrid);
    EXPECT_TRUE(windows.empty());
    EXPECT_TRUE(test::Snapshot(league) == before);
    for (int k = 1; k <= kRosterPlaces; ++k) {
      const auto i = static_cast<std::size_t>(k);
      EXPECT_EQ(EncodePlayerRecord(w().PlayerTable[1][i]), EncodePlayerRecord(players[i])) << k;
      EXPECT_EQ(w().PlayerExtraTable[1][i].PlayerNotes, extras[i].PlayerNotes) << k;
    }
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
}

// The warning about league files is asked once per edition, by the commands that
// change what the league exchanges; No ends the command before anything else.
TEST_F(RosterMoves, LeagueFileWarningOncePerEdition) {
  p().rules->LeagueRules.LeagueFileWarningStamp = 2019;
  Pick(3);
  t.prompts().ExpectMessage("Making league roster changes", PromptAnswer::No);
  CopyPlayer(p(), screen);
  EXPECT_EQ(p().rules->LeagueRules.LeagueFileWarningStamp, p().session.EditionYear);
  // Asked once: the next command goes straight to its own question.
  t.prompts().ExpectMessage("Copy ", PromptAnswer::No);
  CopyPlayer(p(), screen);
  // Trade, Release All, Active/Inactive and the tools never ask it.
  p().rules->LeagueRules.LeagueFileWarningStamp = 2019;
  t.prompts().ExpectMessage("Release all players?", PromptAnswer::No);
  ReleaseAllPlayers(p(), screen);
  t.prompts().ExpectMessage("Deactivate ", PromptAnswer::No);
  ToggleActive(p(), screen);
  EXPECT_EQ(p().rules->LeagueRules.LeagueFileWarningStamp, 2019);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// A created player takes the record past every record of the player file, a partial
// last record counted whole, and all five files get their record at that number.
TEST_F(RosterMoves, CreateWritesFiveRecordsPastAPartialRecord) {
  struct Case {
    int tab;
    int batters, pitchers;
  };
  const Case cases[] = {{0, 1, 0}, {1, 0, 1}, {6, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    // A short piece of a record at the end of the player file (less than half a
    // record, which rounding would count as nothing): it is never overwritten.
    Bytes file = ReadWholeFile(File(kPlayerFileName));
    const std::size_t whole = file.size() / kPlayerRecordLength;
    if (file.size() % kPlayerRecordLength == 0) file.insert(file.end(), 100, 0x5A);
    WriteWholeFile(File(kPlayerFileName), file);
    const std::int64_t n = static_cast<std::int64_t>(whole) + 2;
    EXPECT_EQ(NewPlayerRecordNumber(p()), n);
    const RosterMoveOutcome o = CreatePlayer(p(), screen, c.tab, Opener());
    EXPECT_TRUE(o.redrawGrid);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows.back(), RosterMoveWindow::PlayerEditor);
    windows.clear();
    // The piece is still there, whole.
    const Bytes after = ReadWholeFile(File(kPlayerFileName));
    for (std::size_t k = whole * kPlayerRecordLength; k < whole * kPlayerRecordLength + 100; ++k)
      ASSERT_EQ(after[k], 0x5A) << k;
    EXPECT_EQ(after.size(), static_cast<std::size_t>(n) * kPlayerRecordLength);
    const PlayerRecord r = DiskPlayer(n);
    EXPECT_EQ(Trim(r.LastName), "NoName");
    EXPECT_EQ(Trim(r.ShortName), "Noname");
    EXPECT_EQ(r.PlayerTeamNumber, 4);
    EXPECT_EQ(r.PlayerRecordNumber, n);
    EXPECT_EQ(r.Age, 20);
    EXPECT_EQ(r.StatYear, Team4().TeamSeasonYear);
    EXPECT_EQ(r.ListWithBatters, c.batters);
    EXPECT_EQ(r.ListWithPitchers, c.pitchers);
    EXPECT_EQ(r.CombinedBattingLine.AtBats, 0);
    for (auto [name, length] : {std::pair{kPlayerExtraFileName, kPlayerExtraRecordLength},
                                {kPlayerVsTeamFileName, kPlayerVsTeamRecordLength},
                                {kPlayoffStatsFileName, kPlayoffStatsRecordLength},
                                {kPitchCountFileName, kPitchCountRecordLength}})
      EXPECT_GE(Length(name), static_cast<std::uintmax_t>(n) * length) << name;
    // The roster entry is on disk with the record.
    const TeamRecord disk = DiskTeam(4);
    int places = 0;
    for (int k = 1; k <= kRosterPlaces; ++k) places += disk.RosterPlayerNumbers[static_cast<std::size_t>(k)] == n;
    EXPECT_EQ(places, 1);
    Load(4);
  }
}

// A former player's place is taken by a created player, who starts with none of
// his figures; a team whose every place holds its own player is full.
TEST_F(RosterMoves, CreateTakesAFormerPlayersPlaceAndRefusesAFullTeam) {
  Played(9);
  w().PlayerPlayoffTable[1][9].PlayoffBattingExtras.GamesPlayed = 0;
  At(9).PlayerTeamNumber = 104;
  w().PlayerExtraTable[1][9].PlayerNotes = "HOF-1999";
  SaveTeam(p());
  CreatePlayer(p(), screen, 0, Opener());
  EXPECT_EQ(Trim(At(9).LastName), "NoName");
  EXPECT_EQ(At(9).BattingExtrasByKind[kReplayKind - 1].GamesPlayed, 0);
  EXPECT_EQ(Trim(w().PlayerExtraTable[1][9].PlayerNotes), "");

  // Every place filled with a player of the team.
  for (int k = 1; k <= kRosterPlaces; ++k) {
    if (At(k).PlayerTeamNumber == 4 && At(k).PlayerRecordNumber == Team4().RosterPlayerNumbers[static_cast<std::size_t>(k)])
      continue;
    At(k) = At(1);
    At(k).PlayerRecordNumber = static_cast<std::int16_t>(NewPlayerRecordNumber(p()) + k);
    Team4().RosterPlayerNumbers[static_cast<std::size_t>(k)] = At(k).PlayerRecordNumber;
  }
  SaveTeam(p());
  windows.clear();
  t.prompts().ExpectMessage("This Team Is Full!", PromptAnswer::Ok);
  CreatePlayer(p(), screen, 0, Opener());
  EXPECT_TRUE(windows.empty());
  Pick(1);
  t.prompts().ExpectMessage("Copy ", PromptAnswer::Yes);
  t.prompts().ExpectMessage("This team is full!", PromptAnswer::Ok);
  CopyPlayer(p(), screen);
}

// A copy is the player as stored, in a place whose roster entry is empty (never a
// former player's), with "(2)" after his names and his statistics.
TEST_F(RosterMoves, CopyKeepsTheStoredPlayerInAnEmptyPlace) {
  At(2).LastName = "Smith";
  At(2).ShortName = "Smith";
  Played(2, 7);
  At(26) = At(3);
  At(26).PlayerTeamNumber = 104;
  At(26).PlayerRecordNumber = static_cast<std::int16_t>(NewPlayerRecordNumber(p()));
  Team4().RosterPlayerNumbers[26] = At(26).PlayerRecordNumber;
  SaveTeam(p());
  const std::int16_t former = At(26).PlayerRecordNumber;
  const std::int64_t n = NewPlayerRecordNumber(p());
  Pick(2);
  t.prompts().ExpectMessage("Copy ", PromptAnswer::Yes);
  const RosterMoveOutcome o = CopyPlayer(p(), screen);
  EXPECT_TRUE(o.redrawGrid && o.redrawCharts);
  const PlayerRecord copy = DiskPlayer(n);
  EXPECT_EQ(Trim(copy.LastName), "Smith(2)");
  EXPECT_EQ(Trim(copy.ShortName), "Smith(2)");
  EXPECT_EQ(copy.PlayerTeamNumber, 4);
  EXPECT_EQ(copy.PlayerRecordNumber, n);
  EXPECT_EQ(copy.BattingExtrasByKind[kReplayKind - 1].GamesPlayed, 7);
  EXPECT_EQ(copy.CombinedBattingLine.AtBats, At(2).CombinedBattingLine.AtBats);
  EXPECT_EQ(Team4().RosterPlayerNumbers[27], n);
  EXPECT_EQ(DiskTeam(4).RosterPlayerNumbers[27], n);
  EXPECT_EQ(Team4().RosterPlayerNumbers[26], former);
  EXPECT_EQ(Trim(DiskPlayer(At(2).PlayerRecordNumber).LastName), "Smith");
  EXPECT_GE(Length(kPitchCountFileName), static_cast<std::uintmax_t>(n) * kPitchCountRecordLength);
}

// Deleting or releasing a player clears his manager entries and every daily-lineup
// entry that names his place, and no other player's; the display date stays.
TEST_F(RosterMoves, DepartureClearsOnlyThePlayersEntries) {
  struct Case {
    const char* what;
    bool release;
  };
  const fs::path league = p().folders.ActiveLeagueFolder;
  const test::Folder start = test::Snapshot(league);
  for (const Case& c : {Case{"delete", false}, Case{"release", true}}) {
    SCOPED_TRACE(c.what);
    test::Restore(league, start);
    Load(4);
    ManagerRecord& m = p().directory->ManagerTable[4];
    ManagerLineupRecord& plan = p().directory->ManagerPlanTable[4];
    m.DailyLineupPlayers[DailyLineupIndex(4, 12, 3, 1)] = 5;
    m.DailyLineupPositions[DailyLineupIndex(4, 12, 3, 1)] = 6;
    m.DailyLineupPlayers[DailyLineupIndex(9, 30, 1, 2)] = 5;
    m.DailyLineupPlayers[DailyLineupIndex(4, 12, 4, 1)] = 7;
    m.DailyLineupPositions[DailyLineupIndex(4, 12, 4, 1)] = 8;
    plan.DailyLineupPlayersNovDec[OffSeasonLineupIndex(11, 2, 1, 1)] = 5;
    plan.DailyLineupPositionsNovDec[OffSeasonLineupIndex(11, 2, 1, 1)] = 3;
    plan.DailyLineupPlayersJanFeb[OffSeasonLineupIndex(2, 2, 1, 1)] = 7;
    At(5).RotationSlot = 2;
    At(5).CloserChoice = {1, 1};
    At(5).DepthChartChoice[4] = 3;
    At(7).RotationSlot = 3;
    SaveTeam(p());
    const std::int16_t number = At(5).PlayerRecordNumber;
    Pick(5);
    if (c.release) {
      t.prompts().ExpectMessage("Release ", PromptAnswer::Yes);
      EXPECT_TRUE(ReleasePlayer(p(), screen).hidePick);
    } else {
      t.prompts().ExpectMessage("Delete ", PromptAnswer::Yes);
      EXPECT_TRUE(DeletePlayer(p(), screen).hidePick);
    }
    EXPECT_EQ(screen.SelectedPlayerIndex, 0);
    EXPECT_EQ(w().RosterIndex, 0);
    EXPECT_EQ(p().calendar->DisplayMonth, 5);
    EXPECT_EQ(p().calendar->DisplayDay, 17);
    ReadManagerRecords(p(), 4);
    EXPECT_EQ(m.DailyLineupPlayers[DailyLineupIndex(4, 12, 3, 1)], 0);
    EXPECT_EQ(m.DailyLineupPositions[DailyLineupIndex(4, 12, 3, 1)], 0);
    EXPECT_EQ(m.DailyLineupPlayers[DailyLineupIndex(9, 30, 1, 2)], 0);
    EXPECT_EQ(plan.DailyLineupPlayersNovDec[OffSeasonLineupIndex(11, 2, 1, 1)], 0);
    EXPECT_EQ(plan.DailyLineupPositionsNovDec[OffSeasonLineupIndex(11, 2, 1, 1)], 0);
    EXPECT_EQ(m.DailyLineupPlayers[DailyLineupIndex(4, 12, 4, 1)], 7);
    EXPECT_EQ(m.DailyLineupPositions[DailyLineupIndex(4, 12, 4, 1)], 8);
    EXPECT_EQ(plan.DailyLineupPlayersJanFeb[OffSeasonLineupIndex(2, 2, 1, 1)], 7);
    const PlayerRecord gone = DiskPlayer(number);
    EXPECT_EQ(gone.PlayerTeamNumber, c.release ? 99 : 0);
    EXPECT_EQ(gone.RotationSlot, 0);
    EXPECT_EQ(gone.CloserChoice[0], 0);
    EXPECT_EQ(gone.DepthChartChoice[4], 0);
    EXPECT_EQ(DiskPlayer(At(7).PlayerRecordNumber).RotationSlot, 3);
    EXPECT_EQ(DiskTeam(4).RosterPlayerNumbers[5], 0);
    if (c.release) {
      EXPECT_EQ(Trim(gone.OriginalTeam), Trim(Team4().TeamAbbreviation));
    }
  }
}

// A deleted player keeps his record, with no team and no statistics.
TEST_F(RosterMoves, DeleteLeavesTheRecordWithNoTeamAndNoFigures) {
  const std::int16_t number = At(8).PlayerRecordNumber;
  ASSERT_GT(At(8).CombinedBattingLine.AtBats + At(8).SplitBattingLines[0].AtBats, 0);
  const std::uintmax_t length = Length(kPlayerFileName);
  Pick(8);
  t.prompts().ExpectMessage("Delete ", PromptAnswer::Yes);
  DeletePlayer(p(), screen);
  const PlayerRecord r = DiskPlayer(number);
  EXPECT_EQ(r.PlayerTeamNumber, 0);
  for (int kind : {kRealKind, kReplayKind}) EXPECT_EQ(CombinedLine(r.SplitBattingLines, kind).AtBats, 0);
  EXPECT_EQ(Length(kPlayerFileName), length);
  // Answering No drops the pick and changes nothing.
  Load(4);
  Pick(9);
  t.prompts().ExpectMessage("Delete ", PromptAnswer::No);
  EXPECT_TRUE(DeletePlayer(p(), screen).hidePick);
  EXPECT_EQ(screen.SelectedPlayerIndex, 0);
  EXPECT_EQ(DiskPlayer(At(9).PlayerRecordNumber).PlayerTeamNumber, 4);
}

// A released player who has played leaves a former player in his place and a free
// agent, with all five records, at the new number; one who has not played only
// leaves the team.
TEST_F(RosterMoves, ReleaseOfPlayedAndUnplayedPlayers) {
  Played(10, 4);
  w().PlayerExtraTable[1][10].PlayerNotes = "kept with him";
  w().PitchCountTable[1][10].PitchesOnDate[PitchDateIndex(4, 9)] = 88;
  SaveTeam(p());
  const std::int16_t old = At(10).PlayerRecordNumber;
  const std::int64_t n = NewPlayerRecordNumber(p());
  Pick(10);
  t.prompts().ExpectMessage("Release ", PromptAnswer::Yes);
  ReleasePlayer(p(), screen);
  const PlayerRecord former = DiskPlayer(old), agent = DiskPlayer(n);
  EXPECT_EQ(former.PlayerTeamNumber, 104);
  EXPECT_EQ(former.PlayerRecordNumber, old);
  EXPECT_EQ(agent.PlayerTeamNumber, 99);
  EXPECT_EQ(agent.LegacyTeamByte, 99);
  EXPECT_EQ(agent.PlayerRecordNumber, n);
  EXPECT_EQ(agent.BattingExtrasByKind[kReplayKind - 1].GamesPlayed, 4);
  EXPECT_EQ(DiskTeam(4).RosterPlayerNumbers[10], old);
  const Bytes extra = ReadRecords(File(kPlayerExtraFileName), n, 1, kPlayerExtraRecordLength);
  EXPECT_EQ(Trim(DecodePlayerExtraRecord(extra).PlayerNotes), "kept with him");
  const Bytes counts = ReadRecords(File(kPitchCountFileName), n, 1, kPitchCountRecordLength);
  EXPECT_EQ(DecodePitchCountRecord(counts).PitchesOnDate[PitchDateIndex(4, 9)], 88);
  EXPECT_GE(Length(kPlayerVsTeamFileName), static_cast<std::uintmax_t>(n) * kPlayerVsTeamRecordLength);
  EXPECT_GE(Length(kPlayoffStatsFileName), static_cast<std::uintmax_t>(n) * kPlayoffStatsRecordLength);

  const std::uintmax_t length = Length(kPlayerFileName);
  const std::int16_t unplayed = At(11).PlayerRecordNumber;
  Pick(11);
  t.prompts().ExpectMessage("Release ", PromptAnswer::Yes);
  ReleasePlayer(p(), screen);
  EXPECT_EQ(Length(kPlayerFileName), length);
  EXPECT_EQ(DiskPlayer(unplayed).PlayerTeamNumber, 99);
  EXPECT_EQ(DiskTeam(4).RosterPlayerNumbers[11], 0);
}

// A player file that holds every record number a roster entry can name takes no new
// player: creating, copying and releasing a played player are refused with a message,
// and neither the file nor the roster changes.
TEST_F(RosterMoves, AFullPlayerFileTakesNoNewRecord) {
  Played(10, 4);
  fs::resize_file(File(kPlayerFileName), static_cast<std::uintmax_t>(32767) * kPlayerRecordLength);
  const Bytes team = ReadWholeFile(File(kTeamFileName));
  const std::uintmax_t length = Length(kPlayerFileName);
  const std::int16_t released = At(10).PlayerRecordNumber;
  const char* full = "holds all the players it can";
  const std::function<void()> commands[] = {
      [&] {
        t.prompts().ExpectMessage(full);
        CreatePlayer(p(), screen, 0, Opener());
      },
      [&] {
        Pick(12);
        t.prompts().ExpectMessage("Copy ", PromptAnswer::Yes);
        t.prompts().ExpectMessage(full);
        CopyPlayer(p(), screen);
      },
      [&] {
        Pick(10);
        t.prompts().ExpectMessage("Release ", PromptAnswer::Yes);
        t.prompts().ExpectMessage(full);
        ReleasePlayer(p(), screen);
      }};
  for (const auto& command : commands) {
    command();
    EXPECT_TRUE(t.prompts().Failures().empty());
    EXPECT_EQ(Length(kPlayerFileName), length);
    EXPECT_EQ(ReadWholeFile(File(kTeamFileName)), team);
    EXPECT_TRUE(windows.empty());
  }
  EXPECT_EQ(DiskPlayer(released).PlayerTeamNumber, 4);
  EXPECT_EQ(At(10).PlayerTeamNumber, 4);
}

// Release All returns every player of the team, played or not, with their places
// emptied; former players stay, and every daily lineup of the team is emptied.
TEST_F(RosterMoves, ReleaseAllLeavesFormerPlayers) {
  Played(3);
  At(30) = At(4);
  At(30).PlayerTeamNumber = 104;
  At(30).PlayerRecordNumber = static_cast<std::int16_t>(NewPlayerRecordNumber(p()));
  Team4().RosterPlayerNumbers[30] = At(30).PlayerRecordNumber;
  p().directory->ManagerTable[4].DailyLineupPlayers[40] = 77;
  SaveTeam(p());
  const std::int16_t former = At(30).PlayerRecordNumber;
  std::vector<std::int16_t> own;
  for (int k = 1; k <= 25; ++k) own.push_back(At(k).PlayerRecordNumber);
  Pick(3);
  t.prompts().ExpectMessage("Release all players?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Please confirm..Release all players?", PromptAnswer::Yes);
  ReleaseAllPlayers(p(), screen);
  EXPECT_EQ(screen.SelectedPlayerIndex, 0);
  for (std::int16_t n : own) EXPECT_EQ(DiskPlayer(n).PlayerTeamNumber, 99) << n;
  EXPECT_EQ(DiskPlayer(own[2]).BattingExtrasByKind[kReplayKind - 1].GamesPlayed, 3);
  EXPECT_EQ(DiskPlayer(former).PlayerTeamNumber, 104);
  const TeamRecord disk = DiskTeam(4);
  for (int k = 1; k <= 25; ++k) EXPECT_EQ(disk.RosterPlayerNumbers[static_cast<std::size_t>(k)], 0) << k;
  EXPECT_EQ(disk.RosterPlayerNumbers[30], former);
  ReadManagerRecords(p(), 4);
  EXPECT_EQ(p().directory->ManagerTable[4].DailyLineupPlayers[40], 0);
}

// Active and inactive: the demotion count, its limit and its top; the usage
// settings' questions; the lineup of a game.
TEST_F(RosterMoves, ActiveInactiveByTheRules) {
  const std::string name = Trim(At(12).FirstName) + " " + Trim(At(12).LastName);
  auto deactivate = [&](std::vector<std::pair<std::string, PromptAnswer>> prompts) {
    Pick(12);
    for (auto& [text, answer] : prompts) t.prompts().ExpectMessage(text, answer);
    return ToggleActive(p(), screen);
  };
  // Before the team's first game a deactivation is no demotion.
  Team4().ReplayWins = Team4().ReplayLosses = 0;
  deactivate({{"Deactivate " + name + "?", PromptAnswer::Yes}});
  EXPECT_EQ(At(12).ActiveFlag, 1);
  EXPECT_EQ(w().PlayerUnavailable[1][12], 1);
  EXPECT_EQ(At(12).DemotionCount, 0);
  EXPECT_EQ(screen.SelectedPlayerIndex, 0);
  // Activating clears "only in emergencies" whatever the answer.
  At(12).OnlyActivateInEmergency = 1;
  deactivate({{"Activate " + name + "?", PromptAnswer::Yes},
              {"is set to only be active in emergencies! Uncheck uncheck Only Use In Emergency setting?",
               PromptAnswer::No}});
  EXPECT_EQ(At(12).ActiveFlag, 0);
  EXPECT_EQ(At(12).OnlyActivateInEmergency, 0);
  EXPECT_EQ(w().PlayerUnavailable[1][12], 0);
  // In the season: each deactivation counts, up to the league's limit.
  Team4().ReplayWins = 3;
  p().rules->LeagueRules.MaximumInactivationsRule = 2;
  At(12).AlwaysActiveIfAvailable = 1;
  deactivate({{"Deactivate ", PromptAnswer::Yes}, {"Uncheck Always Active setting?", PromptAnswer::No}});
  EXPECT_EQ(At(12).ActiveFlag, 1);
  EXPECT_EQ(At(12).AlwaysActiveIfAvailable, 1);
  EXPECT_EQ(At(12).DemotionCount, 1);
  deactivate({{"Activate ", PromptAnswer::Yes}});
  deactivate({{"Deactivate ", PromptAnswer::Yes}, {"Uncheck Always Active setting?", PromptAnswer::Yes}});
  EXPECT_EQ(At(12).AlwaysActiveIfAvailable, 0);
  EXPECT_EQ(At(12).DemotionCount, 2);
  deactivate({{"Activate ", PromptAnswer::Yes}});
  EXPECT_EQ(At(12).DemotionCount, 2);
  deactivate({{name + " has already been demoted the league maximum of 2 times!", PromptAnswer::Ok}});
  EXPECT_EQ(At(12).ActiveFlag, 0);
  // With no limit the count rises and stops at its top.
  p().rules->LeagueRules.MaximumInactivationsRule = 0;
  At(12).DemotionCount = 255;
  deactivate({{"Deactivate ", PromptAnswer::Yes}});
  EXPECT_EQ(At(12).DemotionCount, 255);
  // A player not available on the date is asked about first.
  deactivate({{"Activate ", PromptAnswer::Yes}});
  w().PlayerOutByDate[1][12] = 1;
  deactivate({{name + " is not available. Deactivate him anyway?", PromptAnswer::No}});
  EXPECT_EQ(At(12).ActiveFlag, 0);
  // In a game, a player of the lineup stays.
  p().session.GameInProgress = "Y";
  p().game->BattingOrder[1][4] = 12;
  deactivate({{name + " is listed in the lineup!", PromptAnswer::Ok}});
  EXPECT_EQ(At(12).ActiveFlag, 0);
  p().game->BattingOrder[1][4] = 0;
  p().game->PlayerAtPosition[1][6] = 12;
  deactivate({{" is listed in the lineup!", PromptAnswer::Ok}});
  // The changes stay in memory until the team is saved.
  EXPECT_EQ(DiskPlayer(At(12).PlayerRecordNumber).ActiveFlag, 0);
}

TEST_F(RosterMoves, SetAllActiveLeavesCountsAndAvailability) {
  for (int k : {2, 3, 4}) At(k).ActiveFlag = 1, At(k).DemotionCount = 2, w().PlayerUnavailable[1][k] = 1;
  At(40) = At(5);
  At(40).PlayerTeamNumber = 104;
  At(40).ActiveFlag = 1;
  SetAllPlayersActive(p(), screen);
  for (int k : {2, 3, 4}) {
    EXPECT_EQ(At(k).ActiveFlag, 0);
    EXPECT_EQ(At(k).DemotionCount, 2);
    EXPECT_EQ(w().PlayerUnavailable[1][k], 1);
  }
  EXPECT_EQ(At(40).ActiveFlag, 1);
}

// The tools work on all hundred places of the slot, whoever holds them.
TEST_F(RosterMoves, ToolsWorkOnEveryPlace) {
  At(50).PlayerTeamNumber = 104;
  At(50).BattingExtrasByKind[kReplayKind - 1].GamesPlayed = 9;
  At(2).BattingExtrasByKind[kReplayKind - 1].GamesPlayed = 5;
  At(2).DemotionCount = 3;
  const std::int16_t realGames = At(2).BattingExtrasByKind[kRealKind - 1].GamesPlayed;
  w().PlayerPlayoffTable[1][2].PlayoffBattingExtras.GamesPlayed = 2;
  Team4().ReplayWins = 8;
  t.prompts().ExpectMessage("Set all player and team stats to zero?", PromptAnswer::Yes);
  ResetStats(p(), screen);
  EXPECT_EQ(At(50).BattingExtrasByKind[kReplayKind - 1].GamesPlayed, 0);
  EXPECT_EQ(At(2).BattingExtrasByKind[kReplayKind - 1].GamesPlayed, 0);
  EXPECT_EQ(At(2).DemotionCount, 0);
  EXPECT_EQ(At(2).BattingExtrasByKind[kRealKind - 1].GamesPlayed, realGames);
  EXPECT_EQ(w().PlayerPlayoffTable[1][2].PlayoffBattingExtras.GamesPlayed, 2);
  EXPECT_EQ(Team4().ReplayWins, 8);

  At(6).PitchesOnPreviousDays = {0, 90, 20, 15, 70};
  t.prompts().ExpectMessage("Rest all pitchers one day?", PromptAnswer::Yes);
  EXPECT_TRUE(DayOff(p(), screen).redrawCharts);
  EXPECT_EQ(At(6).PitchesOnPreviousDays, (std::array<std::uint8_t, 5>{0, 0, 90, 20, 15}));

  w().PlayerExtraTable[1][7].PlayerNotes = "a note";
  w().PlayerExtraTable[1][70].PlayerNotes = "another";
  Pick(7);
  t.prompts().ExpectMessage("Clear all player notes?", PromptAnswer::Yes);
  ClearPlayerNotes(p(), screen);
  EXPECT_EQ(w().PlayerExtraTable[1][7].PlayerNotes, "");
  EXPECT_EQ(w().PlayerExtraTable[1][70].PlayerNotes, "");
  EXPECT_EQ(screen.SelectedPlayerIndex, 0);
}

// Nicknames and award notes from the program folder's tables; a reload keeps the
// nicknames just set.
TEST_F(RosterMoves, NicknamesAndAwardNotesFromTheTables) {
  const PlayerRecord& r = At(3);
  {
    std::FILE* f = std::fopen(p().ProgramFile(kPlayerNicknamesFileName).c_str(), "w");
    std::fprintf(f, "%s|The Hammer|\n", (Trim(r.FirstName) + Trim(r.LastName)).c_str());
    std::fclose(f);
    f = std::fopen(p().ProgramFile(kPlayerNotesFileName).c_str(), "w");
    std::fprintf(f, "%s - %s - MVP - 1984\n", Trim(r.FirstName).c_str(), Trim(r.LastName).c_str());
    std::fclose(f);
  }
  w().PlayerExtraTable[1][4].PlayerNotes = "typed by hand";
  t.prompts().ExpectMessage("Reset all player notes?", PromptAnswer::Yes);
  ResetPlayerNotes(p(), screen);
  EXPECT_EQ(Trim(w().PlayerExtraTable[1][3].PlayerNotes), "MVP-1984");
  EXPECT_EQ(Trim(w().PlayerExtraTable[1][4].PlayerNotes), "");
  t.prompts().ExpectMessage("Reset all player nicknames?", PromptAnswer::Yes);
  ResetPlayerNicknames(p(), screen);
  EXPECT_EQ(Trim(w().PlayerExtraTable[1][3].Nickname), "'The Hammer'");
  SaveTeam(p());
  Load(4);
  EXPECT_EQ(Trim(w().PlayerNickname[1][3]), "'The Hammer'");
}

// Import, draft, trade and the multiple move hand the team to their windows saved
// and take it back from the files afterwards.
TEST_F(RosterMoves, OtherWindowsGetTheSavedTeam) {
  Played(14);
  At(14).PlayerTeamNumber = 104;  // a former player who played: his place is not offered
  SaveTeam(p());
  ImportPlayers(p(), screen, handoff, [&](RosterMoveWindow k) {
    windows.push_back(k);
    EXPECT_EQ(DiskPlayer(At(14).PlayerRecordNumber).PlayerTeamNumber, 104);
    p().working->CurrentTeam = 3;  // the window worked on another team
  });
  EXPECT_EQ(handoff.ImportTargetTeam, 4);
  EXPECT_EQ(handoff.ImportFreePlaces, 100 - 25);
  EXPECT_EQ(w().CurrentTeam, 4);
  EXPECT_EQ(w().SlotTeamNumber[1], 4);

  Pick(6);
  w().PlayerOutByDate[2][9] = 1;
  TradePlayer(p(), screen, handoff, Opener());
  EXPECT_EQ(handoff.TradePlayerCount, 1);
  EXPECT_EQ(handoff.TradeSelection[6], 1);
  EXPECT_EQ(w().PlayerOutByDate[2][9], 0);
  EXPECT_EQ(screen.SelectedPlayerIndex, 0);

  p().rules->DraftLog.State.DraftMode = 1;
  SaveDraftLog(p());
  DraftPlayers(p(), screen, handoff, Opener());
  EXPECT_EQ(handoff.DraftingTeam, 4);
  MoveMultiplePlayers(p(), screen, handoff, Opener());
  EXPECT_EQ(windows, (std::vector<RosterMoveWindow>{RosterMoveWindow::ImportPlayers, RosterMoveWindow::TradePlayer,
                                                     RosterMoveWindow::Draft, RosterMoveWindow::MoveMultiplePlayers}));
}

// A child stopped at every write of Create, Release and Release All: the league
// folder is wholly as before or wholly as after.
TEST_F(RosterMoves, MovesAreOneCommit) {
  Played(4);
  const fs::path league = p().folders.ActiveLeagueFolder;
  const test::Folder start = test::Snapshot(league);
  struct Case {
    const char* what;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"create",
       [&] {
         Load(4);
         CreatePlayer(p(), screen, 0, {});
       }},
      {"release",
       [&] {
         Load(4);
         Pick(4);
         t.prompts().ExpectMessage("Release ", PromptAnswer::Yes);
         ReleasePlayer(p(), screen);
       }},
      {"release all",
       [&] {
         Load(4);
         t.prompts().ExpectMessage("Release all players?", PromptAnswer::Yes);
         t.prompts().ExpectMessage("Please confirm..Release all players?", PromptAnswer::Yes);
         ReleaseAllPlayers(p(), screen);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::Restore(league, start);
    int steps = 0;
    test::CheckEveryStop(league, c.run, &steps, 7);
    EXPECT_GT(steps, 3);
  }
}

}  // namespace
}  // namespace bb
