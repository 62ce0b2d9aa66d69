/*
 * Runs LoadSchedule and SaveSchedule against schedule files made for each test. A load reads
 * 200-byte records into a table that counts from 1, repairs them, takes over posted results,
 * settles day or night, game numbers and start slots, and rewrites the file only when a stored
 * value changed. A save leaves out deleted and empty games. The fixture prepares teams and rules
 * first; a test then adjusts them, writes its file and loads it, because the load reads all of
 * that state.
 */
#include "store/league/schedule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "records/game/game_result_record.h"
#include "store/league/league_rules.h"
#include "program/rules_state.h"
#include "records/schedule_record.h"
#include "support/full_disk.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Builds a game whose park fields already pass the load's checks. The season year is not set, so
// the load fills it in and writes the file; a test that expects no write has to set the year
// itself.
ScheduleGameRecord G(int month, int day, int visitor, int home, char status = 'U', char dayNight = 'N') {
  ScheduleGameRecord g;
  // Slot 0 is unused; slot 1 is the visitor and slot 2 the home team.
  g.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
  g.SideManagerKinds = {' ', 'C', 'C'};
  g.ScheduledMonth = static_cast<std::uint8_t>(month);
  g.ScheduledDay = static_cast<std::uint8_t>(day);
  g.ScheduledGameStatus = status;
  g.DayNightFlag = dayNight;
  g.GameNumberOfDay = 1;
  g.GameParkNumber = kHomeTeamPark;
  g.ParkFieldMarker = kParkFieldMarkerValue;
  return g;
}

// Owns a test program with eight teams in use and a named schedule file. The reference p is bound
// from t, so t has to stay declared before it.
struct ScheduleFixture {
  test::TestProgram t;
  Program& p = t.p();

  // Teams 1..4 and 41..44 of one season, every manager record with its time zone.
  explicit ScheduleFixture(int season = 1990) {
    for (int team : {1, 2, 3, 4, 41, 42, 43, 44}) SetTeam(team, season, "Boston", "BOS");
    auto& rules = p.rules->LeagueRules;
    rules.RuleScheduleFileName = "SKED.SKD";
    // These two values mark the one-time repairs as already done, so they do not disturb other
    // tests. The tests of those repairs set the markers back to 0.
    rules.DoubleheaderDayNightFixMarker = 199;
    rules.DayGameCityFixMarker = 99;
  }
  void SetTeam(int team, int season, const std::string& city, const std::string& abbreviation, int zone = 0) {
    auto& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    t.TeamInUse = 1;
    t.TeamSeasonYear = static_cast<std::int16_t>(season);
    t.TeamCity = city;
    t.TeamAbbreviation = abbreviation;
    auto& m = p.directory->ManagerTable[static_cast<std::size_t>(team)];
    // With this marker set, the load takes the time zone as stored; without it, the zone is worked
    // out from the city.
    m.RegionMarker = kRegionMarkerValue;
    m.TeamTimeZone = static_cast<std::uint8_t>(zone);
  }
  std::filesystem::path File(const std::string& name = "SKED.SKD") { return p.LeagueFile(name); }
  void Write(const std::vector<ScheduleGameRecord>& games, const std::string& name = "SKED.SKD", std::size_t extra = 0) {
    Bytes file;
    for (const auto& g : games) {
      Bytes b = EncodeScheduleGame(g);
      file.insert(file.end(), b.begin(), b.end());
    }
    // The extra zero bytes form a partial record at the end of the file.
    file.resize(file.size() + extra, 0);
    WriteWholeFile(File(name), file);
  }
  // The index is the same as the record number in the file, so Game(1) is the first record.
  ScheduleGameRecord& Game(int i) { return p.calendar->ScheduleTable[static_cast<std::size_t>(i)]; }
  int Count() { return p.calendar->ScheduledGameCount; }
  // Reads the record afresh from the file, so a check on it proves a write and not merely a change
  // in memory.
  ScheduleGameRecord OnDisk(int i, const std::string& name = "SKED.SKD") {
    Bytes b;
    ReadRecord(File(name), i, kScheduleRecordLength, b);
    return DecodeScheduleGame(b);
  }
};

TEST(Schedule, APartialLastRecordCountsFromHalfARecord) {
  struct Case { std::size_t extra; int count; };
  // Records are 200 bytes long: 400 + 100 bytes count as three games, 400 + 99 as two.
  for (auto c : {Case{100, 3}, Case{99, 2}, Case{0, 2}}) {
    ScheduleFixture f;
    f.Write({G(4, 1, 1, 2, 'U', 'D'), G(4, 2, 2, 1, 'U', 'D')}, "SKED.SKD", c.extra);
    LoadSchedule(f.p);
    EXPECT_EQ(f.Count(), c.count) << c.extra;
  }
}

TEST(Schedule, TheFileNameComesFromTheRulesWhenItIsABareScheduleName) {
  struct Case { const char* rule; const char* used; };
  // The name is trimmed and must end in .skd, in upper or lower case, with no folder part.
  // Anything else falls back to SKED.SKD.
  for (auto c : {Case{"  my.skd ", "my.skd"}, Case{"Season.SKD", "Season.SKD"}, Case{"season.txt", "SKED.SKD"},
                 Case{"..\\other.SKD", "SKED.SKD"}, Case{"/tmp/x.SKD", "SKED.SKD"}, Case{"MYSKD", "SKED.SKD"}}) {
    ScheduleFixture f;
    f.p.rules->LeagueRules.RuleScheduleFileName = c.rule;
    f.Write({G(4, 1, 1, 2, 'U', 'D')}, c.used);
    LoadSchedule(f.p);
    EXPECT_EQ(f.p.calendar->ScheduleFileName, c.used) << c.rule;
    EXPECT_EQ(f.Count(), 1) << c.rule;
    // The save has to go to the file that was actually loaded, not to the name as the rules spell
    // it.
    f.Game(1).ScheduledDay = 9;
    SaveSchedule(f.p);
    EXPECT_EQ(f.OnDisk(1, c.used).ScheduledDay, 9) << c.rule;
  }
}

TEST(Schedule, RecordsAreRepairedAsTheyAreRead) {
  ScheduleFixture f;
  f.p.directory->TeamTable[1].TeamInUse = 0;  // the season of the lowest team in use counts
  f.p.directory->TeamTable[2].TeamSeasonYear = 1987;
  // Month 14 becomes 14 - 12 = 2, and the deleted status 'D' becomes 'a' instead of the record
  // being removed, so the games after it keep their numbers.
  auto stored = G(14, 3, 2, 3, 'D', 'D');
  stored.ScheduledSeasonYear = 0;
  auto unmarked = G(5, 5, 3, 4, 'U', 'D');
  // Without the marker the stored park 12 is not kept: it becomes 9999 and the marker is set. The
  // game number 2 falls back to 1 because this pair has no other game that day.
  unmarked.ParkFieldMarker = 0;
  unmarked.GameParkNumber = 12;
  unmarked.GameNumberOfDay = 2;
  f.Write({stored, unmarked, G(5, 6, 4, 3, 'U', 'D')});
  LoadSchedule(f.p);
  EXPECT_EQ(f.p.calendar->LeagueSeasonYear, 1987);
  EXPECT_EQ(f.Game(1).ScheduledGameStatus, 'a');
  EXPECT_EQ(f.Game(1).ScheduledMonth, 2);
  EXPECT_EQ(f.Game(1).ScheduledSeasonYear, 1987);
  EXPECT_EQ(f.Game(1).LoadedStatus, 'a');
  EXPECT_EQ(f.Game(2).GameParkNumber, 9999);
  EXPECT_EQ(f.Game(2).ParkFieldMarker, 99);
  EXPECT_EQ(f.Game(2).GameNumberOfDay, 1);
  // The entry just past the last game is marked 'X', so the table is longer than the count.
  EXPECT_EQ(f.Game(4).LoadedStatus, 'X');
  // Every repair of the load reaches the file without a save of its own.
  EXPECT_EQ(f.OnDisk(1).ScheduledGameStatus, 'a');  // an inert record keeps its place
  EXPECT_EQ(f.OnDisk(1).ScheduledMonth, 2);
  EXPECT_EQ(f.OnDisk(1).ScheduledSeasonYear, 1987);
  EXPECT_EQ(f.OnDisk(2).GameParkNumber, 9999);
  EXPECT_EQ(f.OnDisk(2).ParkFieldMarker, 99);
  EXPECT_EQ(f.OnDisk(2).GameNumberOfDay, 1);
}

// A damaged month byte is brought into 1..12 by the first load, so a second load
// finds nothing more to repair and leaves the file as the first one wrote it.
TEST(Schedule, AMonthFarOutOfRangeIsRepairedInOneLoad) {
  struct Case { std::uint8_t stored; std::uint8_t month; };
  // The month wraps as (stored - 1) % 12 + 1: 24 gives 23 % 12 + 1 = 12, and 255 gives 254 % 12 +
  // 1 = 3. Taking off 12 only once would leave 255 at 243.
  for (Case c : {Case{13, 1}, Case{24, 12}, Case{25, 1}, Case{32, 8}, Case{255, 3}}) {
    ScheduleFixture f;
    f.Write({G(c.stored, 3, 1, 2, 'U', 'D')});
    LoadSchedule(f.p);
    EXPECT_EQ(f.Game(1).ScheduledMonth, c.month) << int(c.stored);
    Bytes first = ReadWholeFile(f.File());
    EXPECT_EQ(f.OnDisk(1).ScheduledMonth, c.month) << int(c.stored);
    LoadSchedule(f.p);
    EXPECT_EQ(f.Game(1).ScheduledMonth, c.month) << int(c.stored);
    EXPECT_TRUE(ReadWholeFile(f.File()) == first) << "the second load rewrote month " << int(c.stored);
  }
}

TEST(Schedule, AScheduleThatNeedsNoRepairIsNotWritten) {
  ScheduleFixture f;
  auto first = G(5, 4, 1, 2, 'U', 'D');
  first.ScheduledSeasonYear = 1990;
  first.LoadedStatus = 'P';  // only the status of an earlier load differs
  auto second = G(5, 6, 2, 1, 'P', 'N');
  second.ScheduledSeasonYear = 1990;
  f.Write({first, second});
  // The file's time is moved back a day, so any write would show however coarse the file system's
  // clock is.
  auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  std::filesystem::last_write_time(f.File(), old);
  LoadSchedule(f.p);
  EXPECT_EQ(f.Count(), 2);
  EXPECT_EQ(std::filesystem::last_write_time(f.File()), old);
}

TEST(Schedule, OutOfRangeValuesAreSavedAndReloaded) {
  ScheduleFixture f;
  auto bad = G(5, 5, 1, 2, 'U', 'D');
  bad.GameParkNumber = 12000;
  f.Write({bad, G(5, 6, 2, 1, 'U', 'D')});
  // No save follows: the load itself has to put the corrected park number into the file.
  LoadSchedule(f.p);
  EXPECT_EQ(f.Game(1).GameParkNumber, 9999);
  EXPECT_EQ(f.OnDisk(1).GameParkNumber, 9999);
  EXPECT_EQ(f.Count(), 2);
}

TEST(Schedule, DoubleheadersGetGameTwoAndEarlierStartSlots) {
  ScheduleFixture f;
  // Only the home team gets time zone 1 and the visitor stays at 0, so the slots below show that
  // the home team's zone counts.
  f.SetTeam(2, 1990, "Chicago", "CHC", 1);
  f.Write({G(6, 1, 1, 2, 'U', 'D'), G(6, 1, 1, 2, 'U', 'D'), G(6, 2, 1, 2, 'U', 'D'), G(6, 3, 1, 2, 'U', 'N')});
  LoadSchedule(f.p);
  EXPECT_EQ(f.Game(1).GameNumberOfDay, 1);
  EXPECT_EQ(f.Game(2).GameNumberOfDay, 2);
  const auto& slot = f.p.calendar->GameStartSlot;
  const auto& dh = f.p.calendar->DoubleHeaderFlag;
  EXPECT_EQ(slot[3], 2);      // time zone 1 + 1, a day game
  EXPECT_EQ(slot[4], 8);      // + 6 at night
  EXPECT_EQ(slot[1], 1);      // one lower than a lone game
  EXPECT_EQ(slot[2], 5);      // + 3 for the second game
  EXPECT_EQ(dh[1], 1);
  EXPECT_EQ(dh[2], 1);
  EXPECT_EQ(dh[3], 0);
}

TEST(Schedule, EqualGameNumbersOfAPairAreSeparated) {
  ScheduleFixture f;
  auto a = G(5, 0, 1, 2, 'U', 'D');  // day 0: not seen by the doubleheader check
  auto b = G(5, 0, 1, 2, 'U', 'D');
  auto c = G(7, 7, 3, 4, 'U', 'D');
  // This pair starts as 2 and 1. The doubleheader check makes the later game a 2, which leaves 2
  // and 2, and the separation then turns the earlier one into 1.
  c.GameNumberOfDay = 2;
  auto d = G(7, 7, 3, 4, 'U', 'D');
  f.Write({a, b, c, d});
  LoadSchedule(f.p);
  EXPECT_EQ(f.Game(1).GameNumberOfDay, 1);
  EXPECT_EQ(f.Game(2).GameNumberOfDay, 2);
  EXPECT_EQ(f.Game(3).GameNumberOfDay, 1);
  EXPECT_EQ(f.Game(4).GameNumberOfDay, 2);
}

TEST(Schedule, GamesWithoutAFlagTakeOneForTheLeague) {
  struct Case { int teamOneSeason; int otherSeason; char expected; };
  // The season of the lowest team in use decides: in the third case team 44 plays in 1990, but
  // 1934 still gives day games.
  for (auto c : {Case{1990, 1985, 'N'}, Case{1930, 1930, 'D'}, Case{1934, 1990, 'D'}}) {
    ScheduleFixture f(c.teamOneSeason);
    f.SetTeam(44, c.otherSeason, "Boston", "BOS");
    // One game without a flag is enough for all three to be set alike, so the 'N' and 'D' already
    // stored are overwritten too.
    f.Write({G(4, 1, 1, 2, 'U', ' '), G(4, 2, 2, 1, 'U', 'N'), G(4, 3, 2, 1, 'U', 'D')});
    LoadSchedule(f.p);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(f.Game(i).DayNightFlag, c.expected) << c.teamOneSeason << " game " << i;
  }
}

TEST(Schedule, TheConversionTableMarksThePastSeasonsDayGames) {
  ScheduleFixture f(1955);
  f.SetTeam(1, 1955, "Brooklyn", "BRK");
  f.SetTeam(2, 1955, "New York", "NYG");
  f.SetTeam(3, 1955, "Chicago", "CWS");
  f.SetTeam(4, 1955, "Chicago", "CHC");
  std::vector<ScheduleConvertRecord> entries;
  auto entry = [&](int year, int m, int d, int n, const char* v, const char* h) {
    ScheduleConvertRecord e;
    e.SeasonYear = static_cast<std::int16_t>(year);
    e.Month = static_cast<std::uint8_t>(m);
    e.Day = static_cast<std::uint8_t>(d);
    e.GameNumber = static_cast<std::uint8_t>(n);
    e.VisitorCode = v;
    e.HomeCode = h;
    entries.push_back(e);
  };
  // This entry fits game 2 in date and teams but not in year. Game 2 staying a night game shows
  // that the year is compared.
  entry(1954, 7, 4, 1, "NY1", "BRO");
  entry(1955, 7, 4, 1, "BRO", "NY1");
  entry(1955, 7, 5, 1, "CHA", "NYA");
  // No team of this league has these codes, so the entry matches no game. It puts July 6 among the
  // dates listed for 1955, the date of the game at the Cubs' park.
  entry(1955, 7, 6, 1, "XXX", "YYY");
  entry(1956, 7, 7, 1, "BRO", "NY1");
  Bytes table;
  for (const auto& e : entries) {
    Bytes b = EncodeScheduleConvert(e);
    table.insert(table.end(), b.begin(), b.end());
  }
  WriteWholeFile(f.p.ProgramFile("ZT-Schedule-Convert"), table);
  f.Write({G(7, 4, 1, 2, 'U', ' '),    // Brooklyn at the Giants: a day game that year
           G(7, 4, 2, 1, 'U', ' '),    // the other way round: night
           G(7, 7, 1, 2, 'U', ' '),    // listed for another year only: night
           G(7, 6, 1, 4, 'U', 'N')});  // a date of the season at the Cubs' park: day
  LoadSchedule(f.p);
  EXPECT_EQ(f.Game(1).DayNightFlag, 'D');
  EXPECT_EQ(f.Game(2).DayNightFlag, 'N');
  EXPECT_EQ(f.Game(3).DayNightFlag, 'N');
  EXPECT_EQ(f.Game(4).DayNightFlag, 'D');
  // Some historical codes also replace the team's own abbreviation, as CHA does for CWS. Brooklyn
  // is matched as BRO but keeps BRK.
  EXPECT_EQ(TrimRight(f.p.directory->TeamTable[3].TeamAbbreviation), "CHA");  // in memory
  EXPECT_EQ(TrimRight(f.p.directory->TeamTable[1].TeamAbbreviation), "BRK");
}

TEST(Schedule, HistoricalCodesFollowTheirConditions) {
  struct Case { const char* abbreviation; int season, team; const char* code; bool also; };
  // The code can depend on the season (NYN is NY1 in 1959 and has no code in 1960) or on the team
  // number (LA is LAN for team 40 but not for 41). Letter case does not matter, and "-----" means
  // that no code applies. The last column tells whether the abbreviation itself is to be replaced.
  for (auto c : {Case{"WAS", 1950, 5, "WS1", false}, Case{"WSH", 1962, 5, "-----", false},
                 Case{"WSH", 1970, 5, "WS2", false}, Case{"NYN", 1959, 5, "NY1", false},
                 Case{"NYN", 1960, 5, "-----", false}, Case{"cws", 1960, 5, "CHA", true}, Case{"PHP", 1900, 5, "PHI", true},
                 Case{"LA", 1970, 40, "LAN", false}, Case{"LA", 1970, 41, "-----", false}, Case{"ZZZ", 1970, 1, "-----", false}}) {
    // Reset for each case, so a true value can only come from the call.
    bool also = false;
    EXPECT_EQ(HistoricalTeamCode(c.abbreviation, c.season, c.team, also), c.code) << c.abbreviation << c.season;
    EXPECT_EQ(also, c.also) << c.abbreviation;
  }
}

TEST(Schedule, PostedGamesStillUnplayedInTheScheduleAreMarked) {
  ScheduleFixture f;
  f.Write({G(5, 1, 1, 2, 'U', 'D'), G(5, 2, 1, 2, 'U', 'D')});
  GameResultRecord r;
  // Teams, date and game number are those of game 2. Game 1 has the same teams one day earlier and
  // must stay unplayed.
  r.GameTeamNumbers = {0, 1, 2};
  r.ScheduledMonth = 5;
  r.ScheduledDay = 2;
  r.ScheduledSeasonYear = 1990;
  r.GameNumberOfDay = 1;
  r.FinalRuns = {0, 3, 4};
  r.FinalHits = {0, 8, 9};
  r.RecordAfterGame = {"", " 10-5  ", "  9-6  "};
  r.WinningPitcherText = "Smith 5-2";
  r.BoxScoreName = "BOX1";
  r.GameHeadline = "Home team wins";
  r.InningsPlayed = 10;
  r.RainedOutFlag = 'N';
  r.ResultGameKind = 'L';
  InitResultExtension(r);
  WriteWholeFile(f.p.LeagueFile("ZTSCORES"), EncodeGameResult(r));
  LoadSchedule(f.p);
  const auto& g = f.Game(2);
  EXPECT_EQ(g.ScheduledGameStatus, 'P');
  EXPECT_EQ(g.BoxFormatCode, 2004);
  EXPECT_EQ(g.FinalRuns[2], 4);
  EXPECT_EQ(g.FinalHits[1], 8);
  EXPECT_EQ(TrimRight(g.WinningPitcherText), "Smith 5-2");
  EXPECT_EQ(TrimRight(g.BoxScoreName), "BOX1");
  EXPECT_EQ(g.InningsPlayed, 10);
  // LoadedStatus keeps the status as it was read from the file, even though the game has since
  // been marked as played.
  EXPECT_EQ(g.LoadedStatus, 'U');
  EXPECT_EQ(f.Game(1).ScheduledGameStatus, 'U');
  EXPECT_EQ(f.OnDisk(2).ScheduledGameStatus, 'P');
  EXPECT_EQ(TrimRight(f.OnDisk(2).GameHeadline), "Home team wins");
}

TEST(Schedule, SavingDropsDeletedAndEmptyGames) {
  ScheduleFixture f;
  std::vector<ScheduleGameRecord> games;
  // Days run from 1 to 28 and the months from 4 to 7, one game a day, so every date is valid and
  // no doubleheader arises.
  for (int i = 0; i < 100; ++i) games.push_back(G(4 + i / 28, 1 + i % 28, 1 + i % 4, 41 + i % 4, 'U', 'D'));
  f.Write(games);
  LoadSchedule(f.p);
  for (int i : {10, 50, 90}) f.Game(i).ScheduledGameStatus = 'X';
  SaveSchedule(f.p);
  // The save does not close the gaps in memory: game 50 keeps its place with status 'D', while the
  // file holds 97 records. Only the next load brings the table and the file back into step.
  EXPECT_EQ(f.Game(50).ScheduledGameStatus, 'D');
  EXPECT_EQ(FileLength(f.File()), 97u * 200u);
  LoadSchedule(f.p);
  EXPECT_EQ(f.Count(), 97);
  // A team number of 0 makes the game an empty one, which the save drops just like a deleted one.
  f.Game(1).GameTeamNumbers[1] = 0;
  SaveSchedule(f.p);
  EXPECT_EQ(FileLength(f.File()), 96u * 200u);
}

TEST(Schedule, TheThreeGamesThatWereNeverPlayedIn1941Disappear) {
  ScheduleFixture f(1941);
  // The last two games share a date and the same two teams with the sides swapped. Only 46 at 45
  // survives, so the match has to respect who is at home.
  f.Write({G(8, 15, 48, 45, 'U', 'D'), G(8, 15, 41, 46, 'U', 'D'), G(8, 11, 45, 46, 'U', 'D'), G(8, 11, 46, 45, 'U', 'D')});
  LoadSchedule(f.p);
  // The shortened file, one record of 200 bytes, is written by the load.
  EXPECT_EQ(FileLength(f.File()), 200u);
  EXPECT_EQ(f.OnDisk(1).GameTeamNumbers[1], 46);
  LoadSchedule(f.p);
  EXPECT_EQ(f.Count(), 1);
}

TEST(Schedule, OneTimeRepairsOfOldDoubleheadersAndChicagoVisitors) {
  struct Case { int season; char first, second, chicago; };
  // Games 1 and 2 are a doubleheader stored as 'N' and 'D'. In 1950 the second game takes the
  // first one's 'N', in 1939 both become 'D', and in 1990 nothing changes. Game 3, with Chicago
  // visiting, becomes a day game in the two older seasons.
  for (auto c : {Case{1939, 'D', 'D', 'D'}, Case{1950, 'N', 'N', 'D'}, Case{1990, 'N', 'D', 'N'}}) {
    ScheduleFixture f(c.season);
    f.SetTeam(41, c.season, "Chicago", "CHC");
    auto& rules = f.p.rules->LeagueRules;
    rules.DoubleheaderDayNightFixMarker = 0;
    rules.DayGameCityFixMarker = 0;
    f.Write({G(6, 1, 3, 2, 'P', 'N'), G(6, 1, 3, 2, 'P', 'D'), G(6, 2, 41, 2, 'P', 'N')});
    LoadSchedule(f.p);
    EXPECT_EQ(f.Game(1).DayNightFlag, c.first) << c.season;
    EXPECT_EQ(f.Game(2).DayNightFlag, c.second) << c.season;
    EXPECT_EQ(f.Game(3).DayNightFlag, c.chicago) << c.season;
    EXPECT_EQ(rules.DayGameCityFixMarker, 99);
    // The city marker is set for each of these seasons, but the doubleheader marker stays 0 for
    // 1990.
    EXPECT_EQ(rules.DoubleheaderDayNightFixMarker, c.season < 1970 ? 199 : 0);
    EXPECT_EQ(f.OnDisk(2).DayNightFlag, c.second) << c.season;
    Bytes rulesOnDisk;
    ReadRecord(f.p.LeagueFile("ZTRULES"), 1, kLeagueRulesRecordLength, rulesOnDisk);
    // Byte 592 of the rules record is the city marker. It has to reach the file, or the one-time
    // repair would run again after a restart.
    EXPECT_EQ(rulesOnDisk[592], 99);
  }
}

// An empty schedule must not use up the one-time repairs.
TEST(Schedule, AnEmptyScheduleLeavesTheOneTimeRepairsForLater) {
  ScheduleFixture f(1950);
  f.p.rules->LeagueRules.DoubleheaderDayNightFixMarker = 0;
  f.p.rules->LeagueRules.DayGameCityFixMarker = 0;
  // No schedule file was written for this league, so the load finds no games and both markers must
  // stay 0.
  LoadSchedule(f.p);
  EXPECT_EQ(f.Count(), 0);
  EXPECT_EQ(f.p.rules->LeagueRules.DoubleheaderDayNightFixMarker, 0);
  EXPECT_EQ(f.p.rules->LeagueRules.DayGameCityFixMarker, 0);
}

TEST(Schedule, AMissingTimeZoneIsDerivedFromTheCityAndStored) {
  ScheduleFixture f;
  f.SetTeam(2, 1990, "Seattle", "SEA");
  // Clearing the marker forces the zone to be derived: Seattle gives 3, and a lone day game then
  // gets start slot 3 + 1 = 4.
  f.p.directory->ManagerTable[2].RegionMarker = 0;
  f.Write({G(6, 1, 1, 2, 'U', 'D')});
  LoadSchedule(f.p);
  EXPECT_EQ(f.p.directory->ManagerTable[2].TeamTimeZone, 3);
  EXPECT_EQ(f.p.calendar->GameStartSlot[1], 4);
  Bytes m;
  ReadRecord(f.p.LeagueFile("ZTManager"), 2, kManagerRecordLength, m);
  // The marker and the zone lie side by side in the manager record. Both must be stored, since the
  // zone is only believed when its marker is set.
  EXPECT_EQ(m[19746], 55);
  EXPECT_EQ(m[19747], 3);
}

TEST(Schedule, LoadingTwiceGivesTheSameTableAndWritesNothing) {
  ScheduleFixture f;
  // The first load has work to do on this record, on the doubleheader and on the deleted game. The
  // second must find all of it settled.
  auto unmarked = G(5, 5, 3, 4, 'U', 'D');
  unmarked.ParkFieldMarker = 0;
  f.Write({G(5, 4, 1, 2, 'U', 'D'), G(5, 4, 1, 2, 'U', 'D'), unmarked, G(5, 6, 2, 1, 'D', 'N')});
  LoadSchedule(f.p);
  std::vector<Bytes> first;
  for (int i = 1; i <= f.Count(); ++i) first.push_back(EncodeScheduleGame(f.Game(i)));
  auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  // Set back only after the first load, which does write, so that a write by the second one would
  // show.
  std::filesystem::last_write_time(f.File(), old);
  LoadSchedule(f.p);
  for (int i = 1; i <= f.Count(); ++i) EXPECT_EQ(EncodeScheduleGame(f.Game(i)), first[static_cast<std::size_t>(i - 1)]) << i;
  EXPECT_EQ(std::filesystem::last_write_time(f.File()), old);
}

// The rule as stated: each game of the pair against every later one, in order.
void SeparateByEveryPair(std::vector<std::uint8_t>& n) {
  for (std::size_t a = 0; a < n.size(); ++a) {
    for (std::size_t b = a + 1; b < n.size(); ++b) {
      // Equal numbers other than 1 and 2 pass through unchanged, which is why the test below also
      // tries 3.
      if (n[a] != n[b]) continue;
      if (n[a] == 1) n[b] = 2;
      else if (n[a] == 2) n[a] = 1;
    }
  }
}

TEST(Schedule, SeparatingInOnePassGivesWhatEveryPairWouldForAllShortPairs) {
  int cases = 0;
  for (std::size_t length = 0; length <= 8; ++length) {
    std::size_t combinations = 1;
    for (std::size_t k = 0; k < length; ++k) combinations *= 3;
    for (std::size_t code = 0; code < combinations; ++code) {
      std::vector<std::uint8_t> numbers;
      // Reads code as a number in base 3, lowest digit first, and adds 1 to each digit. For length
      // 2, code 5 gives 5 % 3 + 1 = 3 and then 1 + 1 = 2, so {3,2}.
      for (std::size_t k = 0, c = code; k < length; ++k, c /= 3) numbers.push_back(static_cast<std::uint8_t>(c % 3 + 1));
      std::vector<std::uint8_t> expected = numbers;
      SeparateByEveryPair(expected);
      std::vector<std::uint8_t> got = numbers;
      SeparateGameNumbersOfPair(got);
      ASSERT_EQ(got, expected) << "case " << code << " of length " << length;
      ++cases;
    }
  }
  // The sum of 3 to the power of k for k from 0 to 8 is (19683 - 1) / 2 = 9841. The count guards
  // against loops that skip cases.
  EXPECT_EQ(cases, 9841);
}

TEST(Schedule, ManyGamesOfOnePairOnOneDayLoadUpToTheLimit) {
  ScheduleFixture f;
  f.Write(std::vector<ScheduleGameRecord>(10000, G(6, 1, 1, 2, 'U', 'D')), "SKED.SKD", 99);  // < half a record more
  LoadSchedule(f.p);
  ASSERT_EQ(f.Count(), 10000);
  EXPECT_TRUE(f.t.prompts().Failures().empty());
  // The check of doubleheaders makes every later game a game 2; of two games 2 the
  // earlier becomes game 1, so only the last one stays game 2.
  for (int i = 1; i < 10000; ++i) ASSERT_EQ(f.Game(i).GameNumberOfDay, 1) << i;
  EXPECT_EQ(f.Game(10000).GameNumberOfDay, 2);
  EXPECT_EQ(f.p.calendar->DoubleHeaderFlag[1], 1);
  EXPECT_EQ(f.p.calendar->DoubleHeaderFlag[10000], 1);
  EXPECT_EQ(f.p.calendar->GameStartSlot[1], 0);      // time zone 0 + 1, one earlier for the later game
  EXPECT_EQ(f.p.calendar->GameStartSlot[10000], 4);  // + 3 for a second game
}

TEST(Schedule, AScheduleOverTheLimitIsRefusedWithAMessageAndLeftAsItWas) {
  ScheduleFixture f;
  f.Write({G(6, 1, 1, 2, 'U', 'D')});
  // A good schedule is loaded first, so the count of 0 below shows that a refused load empties the
  // table instead of keeping the old games.
  LoadSchedule(f.p);
  ASSERT_EQ(f.Count(), 1);
  std::vector<ScheduleGameRecord> games(10000, G(6, 1, 1, 2, 'U', 'D'));
  games[0].GameParkNumber = 12000;  // a repair that would be written back
  f.Write(games, "SKED.SKD", 100);  // half a record more: 10001 games
  const Bytes before = ReadWholeFile(f.File());
  const auto stamp = std::filesystem::last_write_time(f.File());
  f.t.prompts().ExpectMessage("more than 10000 games");
  LoadSchedule(f.p);
  EXPECT_EQ(f.Count(), 0);
  LoadSchedule(f.p);  // told once
  EXPECT_TRUE(f.t.prompts().Failures().empty());
  EXPECT_EQ(f.Count(), 0);
  EXPECT_EQ(ReadWholeFile(f.File()), before);
  EXPECT_EQ(std::filesystem::last_write_time(f.File()), stamp);
}

TEST(Schedule, ARepairThatCannotBeWrittenIsToldOnceAndKeptInMemory) {
  ScheduleFixture f;
  auto bad = G(5, 5, 1, 2, 'U', 'D');
  bad.GameParkNumber = 12000;
  f.Write({G(5, 6, 2, 1, 'U', 'D')});
  LoadSchedule(f.p);  // the league's other files as a load leaves them
  f.Write({bad, G(5, 6, 2, 1, 'U', 'D')});
  const Bytes before = ReadWholeFile(f.File());
  f.t.prompts().ExpectMessage("The schedule could not be saved");
  {
    // Writes fail only while this object lives. The inner block ends it before the last load,
    // which is expected to succeed.
    test::FullDisk full;
    LoadSchedule(f.p);
    LoadSchedule(f.p);
  }
  EXPECT_TRUE(f.t.prompts().Failures().empty());
  EXPECT_EQ(f.Count(), 2);
  EXPECT_EQ(f.Game(1).GameParkNumber, 9999);
  // The failed write must leave the old file whole, still with park 12000 in it.
  EXPECT_EQ(ReadWholeFile(f.File()), before);
  // With room again the next load writes the repair.
  LoadSchedule(f.p);
  EXPECT_EQ(f.OnDisk(1).GameParkNumber, 9999);
}

TEST(Schedule, SecondGamesTakeTheLightOfTheLastFirstGameOfTheirPair) {
  struct Case { int season; std::string expected; };
  // One letter per game: three first games, two second games and the lone game. In 1950 both
  // second games change from 'D' to the 'N' of game 3, the last first game, and not to the 'D' of
  // game 2. In 1939 every game of the pair becomes 'D'.
  for (const Case& c : {Case{1950, "NDNNN" "D"}, Case{1939, "DDDDD" "D"}}) {
    ScheduleFixture f(c.season);
    f.p.rules->LeagueRules.DoubleheaderDayNightFixMarker = 0;
    // Three first games and two second games of one pair (day 0, which the
    // doubleheader check passes by, so the numbers stay as written) and a lone game.
    std::vector<ScheduleGameRecord> games = {G(6, 0, 3, 2, 'P', 'N'), G(6, 0, 3, 2, 'P', 'D'), G(6, 0, 3, 2, 'P', 'N'),
                                             G(6, 0, 3, 2, 'P', 'D'), G(6, 0, 3, 2, 'P', 'D'), G(6, 2, 1, 4, 'P', 'D')};
    games[3].GameNumberOfDay = 2;
    games[4].GameNumberOfDay = 2;
    f.Write(games);
    LoadSchedule(f.p);
    std::string flags;
    for (int i = 1; i <= 6; ++i) flags += static_cast<char>(f.Game(i).DayNightFlag);
    EXPECT_EQ(flags, c.expected) << c.season;
  }
}

}  // namespace
}  // namespace bb
