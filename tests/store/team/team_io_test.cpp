#include "store/team/team_io.h"

#include <functional>

#include <gtest/gtest.h>

#include "program/program.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "records/game/game_result_record.h"
#include "store/league/game_results.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "program/settings_state.h"
#include "records/team_record.h"
#include "records/team_sounds.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "store/league/team_directory.h"
#include "store/team/team_load.h"
#include "support/full_disk.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

constexpr int kTeam = 5;

// Team 5: place 1 = player 3, place 2 = player 7, place 4 = a bad entry (-2),
// place 100 = player 9. Players 3 and 7 have satellite records, player 9 none.
void WriteLeague(Program& p) {
  TeamRecord team;
  team.TeamCity = "Boston*";
  team.TeamInUse = 1;
  team.TeamSeasonYear = 2024;
  team.RosterPlayerNumbers[1] = 3;
  team.RosterPlayerNumbers[2] = 7;
  team.RosterPlayerNumbers[4] = -2;
  team.RosterPlayerNumbers[100] = 9;
  WriteTeamRecord(p, kTeam, team);
  TeamSoundsRecord sounds;
  sounds.TeamSoundsMarker = kTeamSoundsMarkerValue;
  sounds.File(0, 0) = "organ.wav";
  WriteTeamSoundsRecord(p, kTeam, sounds);
  for (int n : {3, 7, 9}) {
    PlayerRecord r;
    r.LastName = "Player" + std::to_string(n);
    r.PlayerRecordNumber = static_cast<std::int16_t>(n);
    r.PlayerTeamNumber = kTeam;
    r.LegacyTeamByte = kTeam;
    r.LayoutMarker = 251;  // the team number lives in PlayerTeamNumber
    r.PitchingTotals[kReplayKind - 1].GamesPitched = 4;
    WritePlayerRecord(p, r);
  }
  for (int n : {3, 7}) {
    PlayerExtraRecord extra;
    extra.Nickname = "Nick" + std::to_string(n);
    extra.NicknameMarker = 130;  // the nickname table of 2024 players has been applied
    WritePlayerExtraRecord(p, n, extra);
    PlayerVsTeamRecord vs;
    vs.VsTeamMarker = 91;
    vs.VsTeamHits[0] = static_cast<std::uint8_t>(n);
    WritePlayerVsTeamRecord(p, n, vs);
    PlayoffStatsRecord playoff;
    playoff.PlayoffLeftOnBase = static_cast<std::uint8_t>(n);
    WritePlayoffStatsRecord(p, n, playoff);
    PitchCountRecord counts;
    counts.PitchCountMarker = 99;
    counts.PitchesOnDate[static_cast<std::size_t>(PitchDateIndex(5, 9))] = 30;
    counts.PitchesOnDate[static_cast<std::size_t>(PitchDateIndex(5, 10))] = 40;
    WritePitchCountRecord(p, n, counts);
  }
  GameResultRecord game;
  game.GameTeamNumbers = {0, kTeam, 6};
  game.ScheduledMonth = 5;
  game.ScheduledDay = 10;
  AppendGameResult(p, game);
}

void Select(Program& p, int team, int slot) {
  p.working->CurrentTeam = team;
  p.working->TeamSlot = slot;
  p.working->SlotTeamNumber[static_cast<std::size_t>(slot)] = team;
}

TEST(LoadTeam, MovesTheTeamAndItsPlayersIntoTheSlot) {
  test::TestProgram t;
  WriteLeague(t.p());
  WorkingSet& w = *t.p().working;
  w.PlayerTable[2][3].LastName = "Earlier";
  w.PlayerTable[2][3].PlayerTeamNumber = 12;
  Select(t.p(), kTeam, 2);
  LoadTeam(t.p());

  const TeamRecord& team = t.p().directory->TeamTable[kTeam];
  EXPECT_EQ(Trim(team.TeamCity), "Boston*");
  EXPECT_EQ(team.RosterPlayerNumbers[4], 0);  // a bad entry is an empty place
  EXPECT_EQ(Trim(w.PlayerTable[2][1].LastName), "Player3");
  EXPECT_EQ(Trim(w.PlayerTable[2][2].LastName), "Player7");
  EXPECT_EQ(Trim(w.PlayerTable[2][100].LastName), "Player9");
  // An empty place keeps nothing of what the slot held before, and belongs to no team.
  EXPECT_EQ(w.PlayerTable[2][3].LastName, "");
  EXPECT_EQ(w.PlayerTable[2][3].PlayerTeamNumber, 0);
  EXPECT_EQ(Trim(w.PlayerExtraTable[2][2].Nickname), "Nick7");
  EXPECT_EQ(w.PlayerRecord3Table[2][1].VsTeamHits[0], 3);
  EXPECT_EQ(w.PlayerPlayoffTable[2][2].PlayoffLeftOnBase, 7);
  EXPECT_EQ(Trim(w.PlayerExtraTable[2][100].PlayerNotes), "");  // no record yet: blank
  EXPECT_EQ(Trim(w.TeamSoundTable[kTeam].File(0, 0)), "organ.wav");
  EXPECT_EQ(w.StatSet, 3);
}

// Whatever a slot's empty place held before, the load leaves the same record there:
// the one it leaves when the place held what the last load left (the first load's
// one-time repairs done).
TEST(LoadTeam, AnEmptyPlaceEndsTheSameWhateverTheSlotHeld) {
  test::TestProgram t;
  WriteLeague(t.p());
  WorkingSet& w = *t.p().working;
  Select(t.p(), kTeam, 2);
  LoadTeam(t.p());
  LoadTeam(t.p());
  const Bytes fresh = EncodePlayerRecord(w.PlayerTable[2][3]);
  PlayerRecord& held = w.PlayerTable[2][3];
  held.LastName = "Earlier";
  held.PlayerRecordNumber = 44;
  held.PlayerTeamNumber = 12;
  held.Bats = 'L';
  held.BuntSacRating = 50;
  held.RispAtBats = 9;
  held.PitchingTotals[0].Saves = 4;
  LoadTeam(t.p());
  EXPECT_EQ(EncodePlayerRecord(w.PlayerTable[2][3]), fresh);
  EXPECT_EQ(w.PlayerTable[2][3].Bats, 'R');
  EXPECT_EQ(w.PlayerTable[2][3].PlayerTeamNumber, 0);
}

// An empty place that still holds the last load's blank is not laid again: it only
// takes back the stamps the load's later steps gave it. Any other difference, in a
// name, the record's bytes or any stretch of plain members, lays the whole blank.
TEST(LoadTeam, AnEmptyPlaceDifferingInOneMemberEndsAsTheBlank) {
  struct Case {
    const char* name;
    void (*change)(PlayerRecord&);
  };
  const Case cases[] = {
      {"nothing", [](PlayerRecord&) {}},
      {"uniform stamps", [](PlayerRecord& r) { r.UniformNumber = 5, r.UniformMarker = 7; }},
      {"original team stamp", [](PlayerRecord& r) { r.OriginalTeamMarker = 3; }},
      {"last name", [](PlayerRecord& r) { r.LastName = "Earlier"; }},
      {"photo", [](PlayerRecord& r) { r.PhotoFile = "earlier.jpg"; }},
      {"acquired from", [](PlayerRecord& r) { r.AcquiredFromTeam = "BOS"; }},
      {"record bytes", [](PlayerRecord& r) { r.raw.assign(kPlayerRecordLength, 9); }},
      {"hands", [](PlayerRecord& r) { r.Bats = 'L'; }},
      {"pitching totals", [](PlayerRecord& r) { r.PitchingTotals[0].Saves = 4; }},
      {"after the uniform", [](PlayerRecord& r) { r.PullRelieverSetting = 2, r.FieldingRange[3] = 40; }},
      {"combined line", [](PlayerRecord& r) { r.CombinedBattingLine.AtBats = 30; }},
      {"record number", [](PlayerRecord& r) { r.PlayerRecordNumber = 44; }},
      {"active copy", [](PlayerRecord& r) { r.ActiveStatusCopy = 1; }},
      {"chances with runners", [](PlayerRecord& r) { r.RispAtBats = 9; }},
      {"team", [](PlayerRecord& r) { r.PlayerTeamNumber = 12; }},
      {"last member", [](PlayerRecord& r) { r.VelocityMarker = 55; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    WriteLeague(t.p());
    WorkingSet& w = *t.p().working;
    Select(t.p(), kTeam, 2);
    LoadTeam(t.p());
    LoadTeam(t.p());
    const PlayerRecord fresh = w.PlayerTable[2][3];
    c.change(w.PlayerTable[2][3]);
    LoadTeam(t.p());
    const PlayerRecord& r = w.PlayerTable[2][3];
    EXPECT_EQ(EncodePlayerRecord(r), EncodePlayerRecord(fresh));
    EXPECT_EQ(r.raw, fresh.raw);
    EXPECT_EQ(r.UniformNumber, fresh.UniformNumber);
    EXPECT_EQ(r.UniformMarker, fresh.UniformMarker);
    EXPECT_EQ(r.OriginalTeamMarker, fresh.OriginalTeamMarker);
    EXPECT_EQ(r.PlayerTeamNumber, 0);
  }
}

TEST(LoadTeam, AManagerRepairThatCannotBeWrittenIsToldOnceAndKeptInMemory) {
  test::TestProgram t;
  WriteLeague(t.p());
  const Bytes before = ReadWholeFile(t.p().LeagueFile(kManagerFileName));
  Select(t.p(), kTeam, 1);
  // Each write-back of the load is told once, however often the team is loaded. The
  // played games were repaired and written when the team was selected, and a table
  // unchanged since is not walked again, so they have nothing to write back; nor has
  // the team record, whose season totals are as the reset leaves them.
  t.prompts().ExpectMessage("The team's manager settings could not be saved");
  {
    test::FullDisk full;
    LoadTeam(t.p());
    LoadTeam(t.p());
  }
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_EQ(t.prompts().Shown().size(), 1u);
  EXPECT_EQ(Trim(t.p().directory->TeamTable[kTeam].TeamCity), "Boston*");
  // The repaired record is in memory; the file is as it was.
  EXPECT_EQ(Trim(t.p().directory->ManagerTable[kTeam].TeamFontName), "Arial");
  EXPECT_EQ(ReadWholeFile(t.p().LeagueFile(kManagerFileName)), before);
  // With room again the next load writes it.
  LoadTeam(t.p());
  EXPECT_NE(ReadWholeFile(t.p().LeagueFile(kManagerFileName)), before);
}

TEST(LoadTeam, PitchCountsSurviveOnlyOnDatesTheTeamPlayed) {
  test::TestProgram t;
  WriteLeague(t.p());
  Select(t.p(), kTeam, 1);
  LoadTeam(t.p());
  WorkingSet& w = *t.p().working;
  EXPECT_EQ(w.TeamPlayedOnDate[10][5], 1);
  EXPECT_EQ(w.TeamPlayedOnDate[9][5], 0);
  const auto& counts = w.PitchCountTable[1][1].PitchesOnDate;
  EXPECT_EQ(counts[static_cast<std::size_t>(PitchDateIndex(5, 10))], 40);
  EXPECT_EQ(counts[static_cast<std::size_t>(PitchDateIndex(5, 9))], 0);
  EXPECT_EQ(w.PitchCountTable[1][100].PitchCountMarker, 99);  // a new record is cleaned and marked
}

struct SoundCase {
  const char* name;
  bool marked;
  int slot;
  std::uint8_t marker;
  const char* firstSound;
};

TEST(LoadTeam, UnsetStadiumSoundsGetTheDefaultsForPlay) {
  const SoundCase cases[] = {
      {"unset, loaded to play", false, 1, 155, "stretch-1.wav"},
      {"unset, work slot", false, 3, 0, ""},
      {"set by the user", true, 2, 155, "mine.wav"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    WriteLeague(t.p());
    TeamSoundsRecord sounds;
    if (c.marked) {
      sounds.TeamSoundsMarker = kTeamSoundsMarkerValue;
      sounds.File(0, 0) = "mine.wav";
    }
    WriteTeamSoundsRecord(t.p(), kTeam, sounds);
    t.p().settings->sounds.Name(10, 0) = "stretch-1.wav";  // the program's first stretch song
    Select(t.p(), kTeam, c.slot);
    LoadTeam(t.p());
    const TeamSoundsRecord& loaded = t.p().working->TeamSoundTable[kTeam];
    EXPECT_EQ(loaded.TeamSoundsMarker, c.marker);
    EXPECT_EQ(Trim(loaded.File(0, 0)), c.firstSound);
    EXPECT_EQ(ReadTeamSoundsRecord(t.p(), kTeam).TeamSoundsMarker, c.marked ? 155 : 0);  // nothing written
  }
}

TEST(LoadTeam, NumbersOutsideTheLeagueLoadNothing) {
  for (int team : {0, 81, 200, 241}) {
    test::TestProgram t;
    t.p().working->PlayerTable[1][1].LastName = "Kept";
    Select(t.p(), team, 1);
    LoadTeam(t.p());
    EXPECT_EQ(t.p().working->PlayerTable[1][1].LastName, "Kept") << team;
    EXPECT_FALSE(FileExists(t.p().LeagueFile(kTeamFileName)));
  }
}

TEST(SaveTeam, LoadThenSaveKeepsEveryFileAsItWas) {
  test::TestProgram t;
  WriteLeague(t.p());
  Select(t.p(), kTeam, 2);
  LoadTeam(t.p());  // cleans the pitch counts in memory
  SaveTeam(t.p());
  const char* files[] = {kPlayerFileName, kPlayerExtraFileName, kPlayerVsTeamFileName, kPlayoffStatsFileName,
                         kTeamSoundsFileName, kTeamFileName, kPitchCountFileName};
  std::vector<Bytes> before;
  for (auto f : files) before.push_back(ReadWholeFile(t.p().LeagueFile(f)));
  LoadTeam(t.p());
  SaveTeam(t.p());
  for (std::size_t i = 0; i < std::size(files); ++i) {
    EXPECT_EQ(ReadWholeFile(t.p().LeagueFile(files[i])), before[i]) << files[i];
  }
}

TEST(SaveTeam, WritesTheSlotBackAtTheRosterEntries) {
  test::TestProgram t;
  WriteLeague(t.p());
  Select(t.p(), kTeam, 2);
  LoadTeam(t.p());
  WorkingSet& w = *t.p().working;
  w.PlayerTable[2][2].FirstName = "Ted";
  w.PlayerExtraTable[2][100].Nickname = "New";
  w.PlayerRecord3Table[2][1].VsTeamWins[5] = 2;
  w.PlayerPlayoffTable[2][100].PlayoffLeftOnBase = 4;
  w.PitchCountTable[2][2].PitchesOnDate[0] = 17;
  SaveTeam(t.p());

  EXPECT_EQ(Trim(ReadPlayerRecord(t.p(), 7).FirstName), "Ted");
  EXPECT_EQ(Trim(ReadPlayerExtraRecord(t.p(), 9).Nickname), "New");
  EXPECT_EQ(ReadPlayerVsTeamRecord(t.p(), 3).VsTeamWins[5], 2);
  EXPECT_EQ(ReadPlayoffStatsRecord(t.p(), 9).PlayoffLeftOnBase, 4);
  PitchCountRecord saved = ReadPitchCountRecord(t.p(), 7);
  EXPECT_EQ(saved.PitchesOnDate[0], 17);
  EXPECT_EQ(saved.PitchesOnDate[static_cast<std::size_t>(PitchDateIndex(5, 9))], 0);  // cleaned at load
  TeamRecord team = ReadTeamRecord(t.p(), kTeam);
  EXPECT_EQ(Trim(team.TeamCity), "Bostonx");  // a city may not end in "*"
  EXPECT_EQ(team.RosterPlayerNumbers[4], 0);
  EXPECT_EQ(ReadTeamSoundsRecord(t.p(), kTeam).TeamSoundsMarker, 155);
}

TEST(SaveTeam, TradedPlayersPitchCountsStayDuringAGame) {
  test::TestProgram t;
  WriteLeague(t.p());
  Select(t.p(), kTeam, 1);
  LoadTeam(t.p());
  WorkingSet& w = *t.p().working;
  w.PlayerTable[1][2].PlayerTeamNumber = 6;  // traded away during the game
  w.PitchCountTable[1][2].PitchesOnDate[1] = 55;
  w.PitchCountTable[1][1].PitchesOnDate[1] = 66;
  t.p().session.GameInProgress = "Y";
  t.p().session.GameKind = "L";
  SaveTeam(t.p());
  EXPECT_EQ(ReadPlayerRecord(t.p(), 7).PlayerTeamNumber, 6);       // his master record is written
  EXPECT_EQ(ReadPitchCountRecord(t.p(), 7).PitchesOnDate[1], 0);   // his pitch counts are not
  EXPECT_EQ(ReadPitchCountRecord(t.p(), 3).PitchesOnDate[1], 66);
}

struct RefusalCase {
  const char* name;
  int team;
  int slotTeam;
  const char* inProgress;
  const char* kind;
};

TEST(SaveTeam, WritesNothingWhenItMustNot) {
  const RefusalCase cases[] = {
      {"exhibition game", kTeam, kTeam, "Y", "E"},
      {"team 81", 81, 81, "N", "L"},
      {"team 200", 200, 200, "N", "L"},
      {"slot holds another team", kTeam, 6, "N", "L"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    Select(t.p(), c.team, 1);
    t.p().working->SlotTeamNumber[1] = c.slotTeam;
    t.p().working->PlayerTable[1][1].PlayerRecordNumber = 1;
    t.p().session.GameInProgress = c.inProgress;
    t.p().session.GameKind = c.kind;
    if (IsTeamNumber(c.team)) t.p().directory->TeamTable[static_cast<std::size_t>(c.team)].RosterPlayerNumbers[1] = 1;
    SaveTeam(t.p());
    EXPECT_FALSE(FileExists(t.p().LeagueFile(kTeamFileName)));
    EXPECT_FALSE(FileExists(t.p().LeagueFile(kPlayerFileName)));
  }
}

// The played dates a walk over the whole table gives, to check the kept marks by.
struct WalkedDates {
  TeamPlayedOnDateTable dates{};
  LatestPlayedDate latest;
};
WalkedDates WalkWhole(const CalendarState& c, int team) {
  WalkedDates w;
  for (int i = 1; i <= c.GameResultCount; ++i) {
    const GameResultRecord& g = c.GameResultTable[static_cast<std::size_t>(i)];
    if (g.GameTeamNumbers[1] != team && g.GameTeamNumbers[2] != team) continue;
    const int key = g.ScheduledMonth * 100 + g.ScheduledDay;
    if (key > w.latest.Key) w.latest = {key, g.ScheduledMonth, g.ScheduledDay};
    if (g.ScheduledMonth >= 1 && g.ScheduledMonth <= 12 && g.ScheduledDay >= 1 && g.ScheduledDay <= 31)
      w.dates[g.ScheduledDay][g.ScheduledMonth] = 1;
  }
  return w;
}

GameResultRecord Played(int visitor, int home, int month, int day) {
  GameResultRecord g{};
  g.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
  g.ScheduledMonth = static_cast<std::uint8_t>(month);
  g.ScheduledDay = static_cast<std::uint8_t>(day);
  return g;
}

TEST(MarkTeamPlayedDates, KeptMarksFollowAppendedReplacedAndEditedResults) {
  test::TestProgram t;
  Program& p = t.p();
  CalendarState& c = *p.calendar;
  c.GameResultTable.assign(1, GameResultRecord{});
  // Room for every step's games: appended records stay in the same storage, as a
  // season's do between its moves, and are walked on from the kept marks.
  c.GameResultTable.reserve(64);
  c.GameResultCount = 0;
  auto append = [&](const GameResultRecord& g) {
    c.GameResultTable.push_back(g);
    c.GameResultCount = static_cast<std::int32_t>(c.GameResultTable.size()) - 1;
  };
  // Each step changes the table, then both teams' marks are checked against a
  // walk over the whole table.
  const struct {
    const char* what;
    std::function<void()> change;
  } steps[] = {
      {"no games", [] {}},
      {"a game of the team", [&] { append(Played(5, 7, 4, 2)); }},
      {"games of others and a later one", [&] {
         append(Played(1, 2, 4, 3));
         append(Played(7, 5, 5, 10));
         append(Played(5, 9, 13, 40));  // no valid date: the latest only
       }},
      {"many appended", [&] {
         for (int d = 1; d <= 28; ++d) append(Played(d % 2 ? 5 : 3, 8, 6, d));
       }},
      {"the table moved", [&] {
         std::vector<GameResultRecord> moved = c.GameResultTable;
         moved[2] = Played(4, 5, 10, 1);
         c.GameResultTable = std::move(moved);
       }},
      {"the table read anew with other games in the same storage", [&] {
         const auto n = c.GameResultTable.size();
         c.GameResultTable.assign(n, Played(2, 3, 7, 1));
         c.GameResultTable[3] = Played(5, 2, 8, 15);
         NoteGameResultsReplaced(p);
       }},
      {"the last record changed in place", [&] { c.GameResultTable.back() = Played(7, 5, 9, 30); }},
      {"fewer games", [&] {
         c.GameResultTable.resize(2);
         c.GameResultCount = 1;
       }},
  };
  WorkingSet& w = *p.working;
  for (const auto& step : steps) {
    step.change();
    w.CurrentTeam = 5;
    TeamPlayedOnDateTable other{};
    LatestPlayedDate otherLatest;
    const LatestPlayedDate latest = MarkTeamPlayedDatesInTable(p, 7, other, otherLatest);
    const WalkedDates own = WalkWhole(c, 5), seven = WalkWhole(c, 7);
    EXPECT_EQ(w.TeamPlayedOnDate, own.dates) << step.what;
    EXPECT_EQ(latest.Key, own.latest.Key) << step.what;
    EXPECT_EQ(other, seven.dates) << step.what;
    EXPECT_EQ(otherLatest.Key, seven.latest.Key) << step.what;
    // The one-team form answers from the same marks.
    w.TeamPlayedOnDate = {};
    EXPECT_EQ(MarkTeamPlayedDatesInTable(p).Key, own.latest.Key) << step.what;
    EXPECT_EQ(w.TeamPlayedOnDate, own.dates) << step.what;
  }
}

}  // namespace
}  // namespace bb
