// The league-wide tools of the reset window over a small fixture league: team tools
// (general managers, releasing every player, deleting every team), availability
// tools, photo names, partial players and the year edits.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "league/setup/league_file_records.h"
#include "league/setup/reset/availability_tools.h"
#include "league/setup/reset/partial_players.h"
#include "league/setup/reset/photo_names.h"
#include "league/setup/reset/team_tools.h"
#include "league/setup/reset/year_edits.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/draft_pool_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/draft_log_record.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/league/schedule.h"
#include "store/league/team_directory.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

// The fixture writes 25 players for each of its three teams, records 1 to 75, so these three
// numbers follow directly on the last fixture player.
constexpr std::int64_t kPool = 76;     // a free agent
constexpr std::int64_t kDeleted = 77;  // no team
constexpr std::int64_t kMinor = 78;    // a team's minor leagues (team 102)

// The fixture for the league-wide tools. The readers below decode straight from the league's files
// rather than from the tables in memory, so an assertion on them proves that a tool saved its
// change and did not merely hold it in the program's state.
class LeagueTools : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(p, 3);
    // The extras are copies of record 4, a player of team 1, with only the team, last name and
    // record number changed. They keep his first name, which is why the photo tests below expect
    // "Sam" for them.
    for (auto [n, team] : {std::pair{kPool, 99}, {kDeleted, 0}, {kMinor, 102}}) {
      PlayerRecord r = test::ReadPlayerAt(t.league(), 4);
      r.PlayerTeamNumber = static_cast<std::int16_t>(team);
      r.LastName = "Extra" + std::to_string(n);
      r.PlayerRecordNumber = static_cast<std::int16_t>(n);
      test::WritePlayerAt(t.league(), n, r);
    }
    // The directory is loaded only after the fixture's files are written, so memory and disk agree
    // when a test begins.
    LoadTeamDirectory(p);
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }

  PlayerRecord Player(std::int64_t n) { return test::ReadPlayerAt(t.league(), n); }
  void PutPlayer(std::int64_t n, const PlayerRecord& r) { test::WritePlayerAt(t.league(), n, r); }
  TeamRecord Team(int n) {
    Bytes b;
    ReadRecord(t.league() / kTeamFileName, n, kTeamRecordLength, b, ShortRecord::Clear);
    return DecodeTeamRecord(b);
  }
  void PutTeam(int n, const TeamRecord& r) { WriteRecord(t.league() / kTeamFileName, n, kTeamRecordLength, EncodeTeamRecord(r)); }
  ManagerRecord Manager(int team) {
    Bytes b;
    ReadRecord(p.LeagueFile("ZTManager"), team, kManagerRecordLength, b, ShortRecord::Clear);
    return DecodeManager(b);
  }
  // The manager file holds two records for a team: the manager himself at the team's number and
  // the plan 80 records later. Team 2 has its manager in record 2 and its plan in record 82.
  ManagerLineupRecord Plan(int team) {
    Bytes b;
    ReadRecord(p.LeagueFile("ZTManager"), team + 80, kManagerRecordLength, b, ShortRecord::Clear);
    return DecodeManagerLineup(b);
  }
  // Takes a team out of use on disk and then loads the directory again. Without the reload the
  // table in memory would still show the team in use.
  void Retire(int team) {
    TeamRecord r = Team(team);
    r.TeamInUse = 0;
    PutTeam(team, r);
    LoadTeamDirectory(p);
  }

  // The test program must be declared before the reference to it: members are initialised in
  // declaration order, and p is bound by calling t.p().
  test::TestProgram t;
  Program& p = t.p();
};

// ---- Team tools ----

TEST_F(LeagueTools, GeneralManagersComputerWinsWhenBothAreChecked) {
  struct Case {
    bool human, computer;
    int expected;
  } cases[] = {{false, true, 1}, {true, false, 0}, {true, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Each manager starts with the opposite of the expected value, so a tool that writes nothing
    // fails in every case. The value is set only in memory, while the check below reads the
    // manager file.
    for (int team : {1, 2, 3}) p.directory->ManagerTable[static_cast<std::size_t>(team)].ComputerGMAllowed = c.expected ? 0 : 1;
    t.prompts().ExpectMessage("Execute Team Tools?", PromptAnswer::Yes);
    TeamToolOptions o;
    o.HumanGm = c.human;
    o.ComputerGm = c.computer;
    ASSERT_TRUE(ExecuteTeamTools(p, o));
    for (int team : {1, 2, 3}) EXPECT_EQ(Manager(team).ComputerGMAllowed, c.expected) << team;
  }
}

TEST_F(LeagueTools, NoToTheTeamToolsChangesNothing) {
  // Whole files are compared, so a refused question has to leave every byte of both as it was,
  // even with the two destructive options checked.
  const Bytes players = ReadWholeFile(t.league() / kPlayerFileName);
  const Bytes teams = ReadWholeFile(t.league() / kTeamFileName);
  t.prompts().ExpectMessage("Execute Team Tools?", PromptAnswer::No);
  TeamToolOptions o;
  o.ReleaseAllPlayers = o.DeleteAllTeams = true;
  EXPECT_FALSE(ExecuteTeamTools(p, o));
  EXPECT_EQ(ReadWholeFile(t.league() / kPlayerFileName), players);
  EXPECT_EQ(ReadWholeFile(t.league() / kTeamFileName), teams);
}

// Released players go to the pool with the team they left remembered (unless one
// was remembered already) and their roles cleared; the pool, deleted players, the
// minor leagues and a team not in use are left alone; rosters and draft order empty.
TEST_F(LeagueTools, ReleaseAllPlayersKeepsThePoolDeletedPlayersAndUnusedTeams) {
  // Team 3 holds records 51 to 75. Once it is retired, record 60 stands for a player whose team is
  // not in use.
  Retire(3);
  // Record 27 is on team 2 but already remembers "OLD", so the release must not replace that with
  // "T2". The roles set here are nonzero so that their clearing can be seen.
  PlayerRecord remembered = Player(27);
  remembered.OriginalTeam = "OLD";
  remembered.OriginalTeamMarker = 99;
  remembered.DepthChartChoice[4] = 3;
  remembered.CloserChoice[1] = 1;
  remembered.RotationSlot = 2;
  PutPlayer(27, remembered);
  // Raw bytes are compared instead of decoded fields, so a change in a part of the record that the
  // decoder does not expose is noticed too.
  auto bytesOf = [&](std::int64_t n) {
    Bytes b;
    ReadRecord(t.league() / kPlayerFileName, n, kPlayerRecordLength, b, ShortRecord::Clear);
    return b;
  };
  const std::vector<std::int64_t> leftAlone = {kPool, kDeleted, kMinor, 60};
  std::vector<Bytes> before;
  for (std::int64_t n : leftAlone) before.push_back(bytesOf(n));
  Bytes draft(kDraftLogRecordLength, 0);
  DraftStateRecord state = DecodeDraftStateRecord(draft);
  // The first two entries are opposite corners of the area to be emptied, (1, 1) and (40, 80). A
  // loop that stops one short in either index would leave the second one standing.
  state.Order(1, 1) = 2;
  state.Order(40, 80) = 1;
  state.Order(1, 81) = 7;  // beyond the first 80 picks: not the league's teams' grid
  WriteRecord(t.league() / kDraftLogFileName, 1, kDraftLogRecordLength, EncodeDraftStateRecord(state));

  t.prompts().ExpectMessage("Execute Team Tools?", PromptAnswer::Yes);
  TeamToolOptions o;
  o.ReleaseAllPlayers = true;
  ASSERT_TRUE(ExecuteTeamTools(p, o));

  // Record 3 remembered no team, so it takes the abbreviation of the team it leaves, "T1".
  const PlayerRecord first = Player(3);
  EXPECT_EQ(first.PlayerTeamNumber, 99);
  EXPECT_EQ(first.LegacyTeamByte, 99);
  EXPECT_EQ(Trim(first.OriginalTeam), "T1");
  EXPECT_EQ(first.OriginalTeamMarker, 99);
  const PlayerRecord second = Player(27);
  EXPECT_EQ(second.PlayerTeamNumber, 99);
  EXPECT_EQ(Trim(second.OriginalTeam), "OLD");
  EXPECT_EQ(second.DepthChartChoice[4], 0);
  EXPECT_EQ(second.CloserChoice[1], 0);
  EXPECT_EQ(second.RotationSlot, 0);
  // The pool, deleted players, the minor leagues and team 3 (not in use): not written.
  for (std::size_t i = 0; i < leftAlone.size(); ++i) EXPECT_EQ(bytesOf(leftAlone[i]), before[i]) << leftAlone[i];
  // Roster places count from 1 to 100, and place 0 is not looked at.
  for (int team : {1, 2})
    for (std::size_t k = 1; k <= 100; ++k) EXPECT_EQ(Team(team).RosterPlayerNumbers[k], 0) << team << " " << k;
  // The unused team keeps its roster as well as its players: place 1 still lists record 51, the
  // first of its 25.
  EXPECT_EQ(Team(3).RosterPlayerNumbers[1], 51);
  Bytes after;
  ReadRecord(t.league() / kDraftLogFileName, 1, kDraftLogRecordLength, after, ShortRecord::Clear);
  // The pick at 81 survives, which shows that the record is edited in place and not replaced by an
  // empty one.
  DraftStateRecord cleared = DecodeDraftStateRecord(after);
  EXPECT_EQ(cleared.Order(1, 1), 0);
  EXPECT_EQ(cleared.Order(40, 80), 0);
  EXPECT_EQ(cleared.Order(1, 81), 7);
}

TEST_F(LeagueTools, DeleteAllTeamsEmptiesEverySlotTheScheduleAndTheManagerFile) {
  // A slot already out of use must be emptied like the others, so team 3 is retired first and then
  // checked with them.
  Retire(3);
  WriteWholeFile(t.league() / p.calendar->ScheduleFileName, Bytes(400, 1));
  const Bytes players = ReadWholeFile(t.league() / kPlayerFileName);
  t.prompts().ExpectMessage("Execute Team Tools?", PromptAnswer::Yes);
  TeamToolOptions o;
  o.DeleteAllTeams = true;
  ASSERT_TRUE(ExecuteTeamTools(p, o));
  // The sample covers the teams that were in use (1 and 2), the retired one (3) and slots that the
  // fixture gave no team (50, 201 and 240).
  for (int team : {1, 2, 3, 50, 201, 240}) {
    const TeamRecord r = Team(team);
    // The directory's own save marks a slot without a city unused.
    EXPECT_NE(r.TeamInUse, 1) << team;
    EXPECT_EQ(Trim(r.TeamCity), "") << team;
    EXPECT_EQ(Trim(r.TeamAbbreviation), "") << team;
    EXPECT_EQ(r.HomeBackColor, 255) << team;
    EXPECT_EQ(r.HomeForeColor, 0xFFFFFF) << team;
  }
  EXPECT_EQ(FileLength(p.LeagueFile("ZTManager")), 0u);
  EXPECT_EQ(FileLength(t.league() / p.calendar->ScheduleFileName), 0u);
  // The schedule has to be emptied in memory as well as on disk. A count left over here would
  // speak of games that the file no longer holds.
  EXPECT_EQ(p.calendar->ScheduledGameCount, 0);
  // The players' records are not the tool's to change.
  EXPECT_EQ(ReadWholeFile(t.league() / kPlayerFileName), players);
}

// ---- Availability tools ----

TEST_F(LeagueTools, AvailabilityOptionsOneByOne) {
  // Puts three records into the same state before each case, because the tool saves its changes
  // and the next case would otherwise start from them. Two different places of the inactive-period
  // arrays are filled, so clearing only the first period is not enough.
  auto prepare = [&] {
    // A team's player, a free agent and a deleted player: these tools go by record and do not skip
    // anyone for his team, unlike the release of all players.
    for (std::int64_t n : {std::int64_t{5}, kPool, kDeleted}) {
      PlayerRecord r = Player(n);
      r.ActiveFlag = 1;
      r.AvailableFromMonth = 5;
      r.AvailableFromDay = 3;
      r.AvailableToMonth = 8;
      r.AvailableToDay = 9;
      r.InactiveStartMonth[2] = 6;
      r.InactiveStopDay[4] = 12;
      PutPlayer(n, r);
    }
  };
  struct Case {
    // What each option must change, with everything else left alone. Opening the whole year also
    // clears the inactive periods, so that case expects both, while the periods option leaves the
    // available dates as they were.
    const char* name;
    AvailabilityToolOptions o;
    bool active, allYear, periodsCleared;
  };
  AvailabilityToolOptions active, year, periods;
  active.SetAllActive = true;
  year.AvailableAllYear = true;
  periods.ClearInactiveDatesOnly = true;
  for (const Case& c : {Case{"active", active, true, false, false}, Case{"all year", year, false, true, true},
                        Case{"periods", periods, false, false, true}}) {
    SCOPED_TRACE(c.name);
    prepare();
    t.prompts().ExpectMessage("Execute Player Availability Tools?", PromptAnswer::Yes);
    ASSERT_TRUE(ExecuteAvailabilityTools(p, c.o));
    for (std::int64_t n : {std::int64_t{5}, kPool, kDeleted}) {
      const PlayerRecord r = Player(n);
      // The flag counts the other way round from its name: 0 is active and 1 is not.
      EXPECT_EQ(r.ActiveFlag == 0, c.active) << n;
      EXPECT_EQ(r.AvailableFromMonth == 1 && r.AvailableFromDay == 1 && r.AvailableToMonth == 12 && r.AvailableToDay == 31,
                c.allYear)
          << n;
      // Read with the check before it, this leaves two outcomes for the opening month: January
      // after the all-year option, or the untouched May.
      EXPECT_EQ(r.AvailableFromMonth == 5, !c.allYear) << n;
      EXPECT_EQ(r.InactiveStartMonth[2] == 0 && r.InactiveStopDay[4] == 0, c.periodsCleared) << n;
    }
  }
}

// "Reset Value" renews the value tables and leaves the player file as it was.
TEST_F(LeagueTools, ResetValueLeavesThePlayerFileAsItWas) {
  const Bytes players = ReadWholeFile(t.league() / kPlayerFileName);
  // The table is given a wrong size and values no reset would leave standing by chance, so that
  // the tool starts from stale data.
  p.working->LeaguePlayerValue.assign(100, -1);
  t.prompts().ExpectMessage("Execute Player Availability Tools?", PromptAnswer::Yes);
  AvailabilityToolOptions o;
  o.ResetValue = true;
  ASSERT_TRUE(ExecuteAvailabilityTools(p, o));
  EXPECT_EQ(ReadWholeFile(t.league() / kPlayerFileName), players);
  // The count is 75 fixture players plus the three extras, the deleted one included. The table has
  // 79 entries because place 0 is unused, which lets a record number serve as the index, as the
  // lookup of record 76 shows.
  EXPECT_EQ(p.working->LeaguePlayerCount, 78);
  EXPECT_EQ(p.working->LeaguePlayerTable.size(), 79u);
  EXPECT_EQ(Trim(p.working->LeaguePlayerTable[kPool].LastName), "Extra76");
}

// Both manager records of every team are written: the season's grids and the
// early-month grids of the second record.
TEST_F(LeagueTools, ClearDailyLineupsWritesBothManagerRecords) {
  // The marks are put both into the directory's tables and into the manager file, so the tool
  // meets nonzero grids whichever of the two it starts from.
  for (int team : {1, 2}) {
    auto& m = p.directory->ManagerTable[static_cast<std::size_t>(team)];
    auto& plan = p.directory->ManagerPlanTable[static_cast<std::size_t>(team)];
    m.DailyLineupPlayers[DailyLineupIndex(5, 4, 3, 1)] = 9;
    m.DailyLineupPositions[DailyLineupIndex(10, 31, 10, 2)] = 4;
    plan.DailyLineupPlayersJanFeb[OffSeasonLineupIndex(2, 10, 1, 1)] = 7;
    WriteRecord(p.LeagueFile("ZTManager"), team, kManagerRecordLength, EncodeManager(m));
    WriteRecord(p.LeagueFile("ZTManager"), team + 80, kManagerRecordLength, EncodeManagerLineup(plan));
  }
  t.prompts().ExpectMessage("Execute Player Availability Tools?", PromptAnswer::Yes);
  AvailabilityToolOptions o;
  o.ClearDailyLineups = true;
  ASSERT_TRUE(ExecuteAvailabilityTools(p, o));
  // Both records are read back from disk: the two season grids from the manager and the
  // early-month grid from the plan.
  for (int team : {1, 2}) {
    EXPECT_EQ(Manager(team).DailyLineupPlayers[DailyLineupIndex(5, 4, 3, 1)], 0) << team;
    EXPECT_EQ(Manager(team).DailyLineupPositions[DailyLineupIndex(10, 31, 10, 2)], 0) << team;
    EXPECT_EQ(Plan(team).DailyLineupPlayersJanFeb[OffSeasonLineupIndex(2, 10, 1, 1)], 0) << team;
  }
}

// ---- Photo names ----

TEST(PhotoNames, EachFormatAndDecorationAndTheFieldLength) {
  // One row for each name to build, all for the year 1957. The cut comes last and applies to the
  // whole name: with prefix, year and suffix the final row would run to 45 characters, and the
  // first 30 end inside the last name, so both the year suffix and the extension are lost.
  struct Case {
    PhotoNameFormat format;
    bool yearPrefix, yearSuffix;
    const char* team;  // his team's abbreviation; nullptr: not on a team
    std::string first, last, type, expected;
  } cases[] = {
      {PhotoNameFormat::FirstLast, false, false, nullptr, "John ", "Smith", "jpg", "John_Smith.jpg"},
      {PhotoNameFormat::LastFirst, false, false, nullptr, "John", "Smith  ", "bmp", "Smith_John.bmp"},
      {PhotoNameFormat::CommaFirstLast, true, false, nullptr, "John", "Smith", "jpg", "1957-John,Smith.jpg"},
      {PhotoNameFormat::CommaLastFirst, false, true, nullptr, "John", "Smith", "jpg", "Smith,John-1957.jpg"},
      {PhotoNameFormat::FirstLast, true, true, "NYY", "John", "Smith", "jpg", "NYY-1957-John_Smith-1957.jpg"},
      // A team whose abbreviation is blank still gives the prefix's dash.
      {PhotoNameFormat::FirstLast, false, false, "   ", "John", "Smith", "jpg", "-John_Smith.jpg"},
      // 27 characters of name: the extension is cut off by the 30-character field.
      {PhotoNameFormat::FirstLast, false, false, nullptr, "Christopher", "Vanderbiltsmith", "jpg",
       "Christopher_Vanderbiltsmith.jp"},
      {PhotoNameFormat::FirstLast, true, true, "NYY", "Christopher", "Vanderbiltsmith", "jpg",
       "NYY-1957-Christopher_Vanderbil"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    PhotoNameOptions o;
    o.YearPrefix = c.yearPrefix;
    o.YearSuffix = c.yearSuffix;
    // The team box stays checked in every row, so whether a prefix appears depends only on the
    // team passed in.
    o.TeamPrefix = true;  // only a player of a team carries it
    o.FileType = c.type;
    // A null pointer must not reach the string constructor, so it becomes an empty optional. That
    // also keeps "no team" apart from a blank abbreviation, which still produces a dash.
    const std::optional<std::string> team = c.team ? std::optional<std::string>(c.team) : std::nullopt;
    const std::string name = PhotoNameFor(o, c.format, c.first, c.last, 1957, team);
    EXPECT_EQ(name, c.expected);
    EXPECT_LE(name.size(), 30u);
  }
  // Without the box a team's player carries no prefix.
  EXPECT_EQ(PhotoNameFor(PhotoNameOptions{}, PhotoNameFormat::FirstLast, "John", "Smith", 1957, "NYY"),
            "John_Smith.jpg");
}

TEST_F(LeagueTools, PhotoNamesRefuseNoFormatAndTwoAndGoToTeamPoolAndMinorPlayers) {
  // Both refusals come before the confirming question: only the refusal message is expected for
  // each call.
  PhotoNameOptions none;
  t.prompts().ExpectMessage("You must select a photo format!");
  EXPECT_FALSE(AssignDefaultPhotoNames(p, none));
  PhotoNameOptions two;
  two.FirstLast = two.CommaLastFirst = true;
  t.prompts().ExpectMessage("You may select only one photo format!");
  EXPECT_FALSE(AssignDefaultPhotoNames(p, two));

  // The deleted player gets a photo name of his own beforehand, so that being skipped differs
  // visibly from being given a default.
  PlayerRecord gone = Player(kDeleted);
  gone.PhotoFile = "kept.jpg";
  PutPlayer(kDeleted, gone);
  PhotoNameOptions o;
  o.LastFirst = o.TeamPrefix = true;
  // The question shows a sample built from the chosen format and boxes. The file type was not set
  // here, and the default gives "jpg".
  t.prompts().ExpectMessage("Assign photo names in the format: NYY-Smith_John.jpg?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Player Photos Have Been Reset!");
  ASSERT_TRUE(AssignDefaultPhotoNames(p, o));
  EXPECT_EQ(Trim(Player(30).PhotoFile), "T2-" + Trim(Player(30).LastName) + "_Sam.jpg");
  // The team box is checked, yet the free agent gets no prefix, and neither does the minor league
  // player with team number 102.
  EXPECT_EQ(Trim(Player(kPool).PhotoFile), "Extra76_Sam.jpg");
  EXPECT_EQ(Trim(Player(kMinor).PhotoFile), "Extra78_Sam.jpg");
  EXPECT_EQ(Trim(Player(kDeleted).PhotoFile), "kept.jpg");
}

// ---- Partial players ----

class PartialPlayers : public LeagueTools {
 protected:
  // A player split over teams 1 and 2 (records 5 and 30) with his combined record in
  // the pool (record kPool).
  void SplitPlayer(int atBatsOnOne, int atBatsOnTwo) {
    // Gives a record the shared identity and sets all four split lines, so that the at-bats passed
    // in are the only ones the player has there.
    auto named = [&](std::int64_t n, int atBats) {
      PlayerRecord r = Player(n);
      r.FirstName = "Ray";
      r.LastName = "Split";
      r.Bats = 'B';
      r.Throws = 'R';
      r.Age = 30;
      BlockLine(r.SplitBattingLines, 1, kRealKind).AtBats = static_cast<std::int16_t>(atBats);
      BlockLine(r.SplitBattingLines, 2, kRealKind).AtBats = 0;
      BlockLine(r.SplitPitchingLines, 1, kRealKind).AtBats = 0;
      BlockLine(r.SplitPitchingLines, 2, kRealKind).AtBats = 0;
      PutPlayer(n, r);
    };
    named(5, atBatsOnOne);
    named(30, atBatsOnTwo);
    named(kPool, atBatsOnOne + atBatsOnTwo);
    PlayerRecord combined = Player(kPool);
    combined.PlayerTeamNumber = 99;
    // The combined record says 'S' where the partial records say 'B'. The tests still expect the
    // three to match, so the key must treat the two letters as the same.
    combined.Bats = 'S';
    // These totals differ from the split at-bats on purpose, which shows where the usage limits
    // come from: 410 at-bats, and 31 outs that make 10 full innings.
    combined.CombinedBattingLine.AtBats = 410;
    combined.PitchingTotals[kRealKind - 1].OutsPitched = 31;
    PutPlayer(kPool, combined);
  }
  // A team's list and the team number in a player's record are stored separately, so a move or a
  // deletion has to be checked in both.
  bool OnRoster(int team, std::int64_t n) {
    const TeamRecord r = Team(team);
    for (std::size_t k = 1; k <= 100; ++k)
      if (r.RosterPlayerNumbers[k] == n) return true;
    return false;
  }
};

TEST_F(PartialPlayers, CombinedByKeyAndPlacedWithTheTeamHePlayedForMost) {
  for (bool place : {false, true}) {
    SCOPED_TRACE(place);
    // The previous pass deleted players on disk, so the fixture league is written again before the
    // next one.
    SetUp();  // each case starts from the same league
    // With 120 at-bats for team 1 and 300 for team 2, team 2 is the one he played for most.
    SplitPlayer(120, 300);
    t.prompts().ExpectMessage("Delete all partial player data?", PromptAnswer::Yes);
    t.prompts().ExpectMessage("Partial Players Deleted!");
    const PartialPlayerReport r = DeleteLeaguePartialPlayers(p, place);
    ASSERT_TRUE(r.ran);
    EXPECT_EQ(r.partialRecordsDeleted, 2);
    EXPECT_EQ(Player(5).PlayerTeamNumber, 0);
    EXPECT_EQ(Player(30).PlayerTeamNumber, 0);
    EXPECT_FALSE(OnRoster(1, 5));
    EXPECT_FALSE(OnRoster(2, 30));
    EXPECT_TRUE(OnRoster(2, kPool));
    const PlayerRecord combined = Player(kPool);
    EXPECT_EQ(combined.PlayerTeamNumber, place ? 2 : 99);
    if (place) {
      EXPECT_EQ(combined.UsageLimitAtBats, 410);
      EXPECT_EQ(combined.UsageLimitInnings, 10);
      EXPECT_EQ(combined.StatParkNumber, Team(2).TeamHomeParkNumber);
    }
    // The free agents held in memory are marked as not loaded, since the player file beneath them
    // has changed.
    EXPECT_EQ(p.working->DraftPool.FreeAgentsLoaded, "N");
  }
}

// An age outside 15..100 anywhere leaves ages out of every key: two ages match.
TEST_F(PartialPlayers, AnAgeOutOfRangeDropsAgesFromTheKey) {
  // Record 60 is an unrelated player of team 3. At 40 ages count, so record 30, aged 31, does not
  // match the combined record aged 30 and stays with team 2. At 12 ages are dropped for the whole
  // league and both partial records go.
  for (int odd : {40, 12}) {
    SCOPED_TRACE(odd);
    SetUp();
    SplitPlayer(50, 60);
    PlayerRecord older = Player(30);
    older.Age = 31;
    PutPlayer(30, older);
    PlayerRecord young = Player(60);
    young.Age = static_cast<std::uint8_t>(odd);
    PutPlayer(60, young);
    t.prompts().ExpectMessage("Delete all partial player data?", PromptAnswer::Yes);
    t.prompts().ExpectMessage("Partial Players Deleted!");
    DeleteLeaguePartialPlayers(p, false);
    EXPECT_EQ(Player(5).PlayerTeamNumber, 0);
    EXPECT_EQ(Player(30).PlayerTeamNumber, odd == 12 ? 0 : 2);
  }
}

// Partial records without at-bats are deleted but name no team.
TEST_F(PartialPlayers, NoAtBatsPlaceNobody) {
  // The records still match by key, so both are deleted. With 0 at-bats on either side no team
  // leads, and the combined player stays in the pool although placing was asked for.
  SplitPlayer(0, 0);
  t.prompts().ExpectMessage("Delete all partial player data?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Partial Players Deleted!");
  const PartialPlayerReport r = DeleteLeaguePartialPlayers(p, true);
  EXPECT_EQ(r.partialRecordsDeleted, 2);
  EXPECT_EQ(r.combinedPlaced, 0);
  EXPECT_EQ(Player(kPool).PlayerTeamNumber, 99);
  EXPECT_FALSE(OnRoster(1, kPool));
  EXPECT_FALSE(OnRoster(2, kPool));
}

// A full roster is never written over: the combined player stays in the pool and is
// named in the report.
TEST_F(PartialPlayers, AFullRosterKeepsItsHundredPlayers) {
  SplitPlayer(10, 90);
  // Team 2 lists a hundred players, none of them his partial record 30.
  TeamRecord full = Team(2);
  // The team's own 25 players hold places 1 to 25, and filling 26 to 100 leaves no room.
  for (std::size_t k = 26; k <= 100; ++k) full.RosterPlayerNumbers[k] = static_cast<std::int16_t>(kMinor);
  // Place 5 listed record 30, his partial record. Overwriting it means that deleting that record
  // frees no place for the combined one.
  full.RosterPlayerNumbers[5] = static_cast<std::int16_t>(kMinor);
  // One player listed twice is no pair of equal players: he stays.
  full.RosterPlayerNumbers[7] = 29;
  PutTeam(2, full);
  const TeamRecord before = Team(2);
  t.prompts().ExpectMessage("Delete all partial player data?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Ray Split (T2)");
  const PartialPlayerReport r = DeleteLeaguePartialPlayers(p, true);
  ASSERT_EQ(r.skippedFullRoster.size(), 1u);
  EXPECT_EQ(r.skippedFullRoster[0], "Ray Split (T2)");
  EXPECT_EQ(Player(30).PlayerTeamNumber, 0);
  EXPECT_EQ(Player(kPool).PlayerTeamNumber, 99);
  EXPECT_EQ(Team(2).RosterPlayerNumbers, before.RosterPlayerNumbers);
  // Record 29 stands at place 4 by the fixture and again at place 7, and must not be dropped as
  // his own duplicate.
  EXPECT_EQ(Player(29).PlayerTeamNumber, 2);
}

// Within a team, of two equal players the heavier stays; on equal weights the
// earlier place stays.
TEST_F(PartialPlayers, EqualPlayersWithinATeamKeepTheHeavier) {
  // The earlier twin has 200 at-bats. Against 400 the later one stays; against 100, and against an
  // equal 200, the earlier one does.
  for (int later : {400, 100, 200}) {
    SCOPED_TRACE(later);
    SetUp();
    auto twin = [&](std::int64_t n, int atBats) {
      PlayerRecord r = Player(n);
      r.FirstName = "Twin";
      r.LastName = "Same";
      r.Bats = 'R';
      r.Throws = 'R';
      r.Age = 25;
      r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(atBats);
      // Walks and batters faced are set to zero so that at-bats alone separate the two.
      r.CombinedBattingLine.BasesOnBalls = 0;
      r.PitchingTotals[kRealKind - 1].BattersFaced = 0;
      PutPlayer(n, r);
    };
    twin(8, 200);
    twin(12, later);
    t.prompts().ExpectMessage("Delete all partial player data?", PromptAnswer::Yes);
    t.prompts().ExpectMessage("Partial Players Deleted!");
    const PartialPlayerReport r = DeleteLeaguePartialPlayers(p, false);
    EXPECT_EQ(r.duplicatesDropped, 1);
    EXPECT_EQ(Player(8).PlayerTeamNumber, later > 200 ? 0 : 1);
    EXPECT_EQ(Player(12).PlayerTeamNumber, later > 200 ? 1 : 0);
  }
}

// ---- Year edits ----

TEST_F(LeagueTools, YearEditsRefuseAndConfirmAsTheyShould) {
  // The options are the year as text, then the boxes for team years, player years and clearing
  // previous teams. Each refusal shows its one message and asks no question.
  struct Case {
    YearEditOptions o;
    const char* message;
  } refusals[] = {
      {{"", true, false, false}, "You must select a year!"},
      {{" 1990", false, false, false}, "You must select at least one option!"},
      {{" 1877", true, false, false}, "Invalid year!"},
      {{" 1879", false, true, false}, "Invalid year!"},
  };
  const Bytes players = ReadWholeFile(t.league() / kPlayerFileName);
  for (const Case& c : refusals) {
    SCOPED_TRACE(c.message);
    t.prompts().ExpectMessage(c.message);
    EXPECT_FALSE(EditTeamAndPlayerYears(p, c.o));
  }
  // No to the second question of the player year changes nothing.
  t.prompts().ExpectMessage("as the real life year for all PLAYERS?", PromptAnswer::Yes);
  // The player year needs two answers, and nothing may be written until both are in: a No here has
  // to undo the effect of the earlier Yes.
  t.prompts().ExpectMessage("Year changes will impact results!", PromptAnswer::No);
  EXPECT_FALSE(EditTeamAndPlayerYears(p, {" 1990", false, true, false}));
  EXPECT_EQ(ReadWholeFile(t.league() / kPlayerFileName), players);
  // With only the clear box no year is looked at and nothing is asked.
  PlayerRecord r = Player(kPool);
  r.OriginalTeam = "ABC";
  r.OriginalTeamMarker = 3;
  PutPlayer(kPool, r);
  t.prompts().ExpectMessage("Edits complete!");
  // The year 1877 was refused above, but passes here because neither year box is checked.
  EXPECT_TRUE(EditTeamAndPlayerYears(p, {" 1877", false, false, true}));
  EXPECT_EQ(Trim(Player(kPool).OriginalTeam), "");
  // A cleared previous team leaves the marker at 99, not 0.
  EXPECT_EQ(Player(kPool).OriginalTeamMarker, 99);
  // Clearing alone does not touch the statistics year, which is still the fixture's 1985.
  EXPECT_EQ(Player(3).StatYear, 1985);
}

TEST_F(LeagueTools, YearEditsSetEveryTeamEntryAndEveryPlayerRecord) {
  Retire(3);
  t.prompts().ExpectMessage("Change all TEAM years to 1990?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Set 1990 as the real life year for all PLAYERS?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("generated their statistics in 1990.)", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Edits complete!");
  ASSERT_TRUE(EditTeamAndPlayerYears(p, {" 1990", true, true, false}));
  // Unlike the release of players, the year edit does not pass over slots out of use: retired team
  // 3 and the slots 100 and 240, which the fixture gave no team, get the year too.
  for (int team : {1, 3, 100, 240}) EXPECT_EQ(Team(team).TeamSeasonYear, 1990) << team;
  // One record of each kind: a team's player, a player of the retired team, a free agent, a
  // deleted player and a minor leaguer.
  for (std::int64_t n : {std::int64_t{1}, std::int64_t{60}, kPool, kDeleted, kMinor}) EXPECT_EQ(Player(n).StatYear, 1990) << n;
  // The directory in memory must carry the new year as well, or a later save from it would bring
  // the old one back.
  EXPECT_EQ(p.directory->TeamTable[1].TeamSeasonYear, 1990);
}

}  // namespace
}  // namespace bb
