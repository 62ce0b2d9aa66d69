// The league reset for a new season over a small fixture league: each option alone,
// all and none; the files it removes, keeps and empties; the season added to the
// encyclopedia; a failure at every step leaving the league folder and the data root
// as they were; pre-season injuries drawn from queued draws; opening-day rosters.
#include "league/setup/reset/league_reset.h"

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "league/setup/league_file_records.h"
#include "league/setup/reset/encyclopedia_append.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/record_book_record.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "store/league/league_rules.h"
#include "store/league/record_book.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

using Files = std::map<std::string, Bytes>;

Files Snapshot(const fs::path& folder) {
  Files files;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) files[e.path().filename().string()] = ReadWholeFile(e.path());
  return files;
}

// The value v of RandomInt(n) as a queued draw.
double Draw(int v, int n) { return (v - 0.5) / n; }

class LeagueReset : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(p, 2);
    LoadTeamDirectory(p);
    p.settings->record.Set(setting::EncyclopediaNames, 0, "History");
    p.settings->record.Set(setting::CurrentEncyclopedia, 1);
    // Saved games, their copies and films a reset with zeroing removes; a file that
    // only looks alike stays.
    for (const char* name : {"GAME1.HAL", "GAME1.HA2", "REPLAY.flm3", "notes.txt"})
      WriteWholeFile(t.league() / name, Bytes(20, 7));
    for (const char* name : {"ZtTop", "ZTTICKER", "ZTInjuryHistory.txt", "ZtLeaders", "ZTnews", "ZTRECORDS"})
      WriteWholeFile(t.league() / name, Bytes(300, 1));
    WriteWholeFile(p.folders.DataRootFolder / "ZTRECORDS", Bytes(300, 2));
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }

  PlayerRecord Player(std::int64_t n) { return test::ReadPlayerAt(t.league(), n); }
  void PutPlayer(std::int64_t n, const PlayerRecord& r) { test::WritePlayerAt(t.league(), n, r); }
  std::uint64_t Length(const std::string& name) { return FileLength(t.league() / name); }

  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(LeagueReset, NoOptionEmptiesTheLeadersAndTickerFilesReloadsTheRulesAndSaysComplete) {
  p.rules->LeagueRules.ComputerGmRosterChanges = 77;  // changed in memory only
  const std::uint8_t stored = [&] {
    LoadLeagueRules(p);
    return p.rules->LeagueRules.ComputerGmRosterChanges;
  }();
  p.rules->LeagueRules.ComputerGmRosterChanges = 77;
  t.prompts().ExpectMessage("Reset League?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Reset Complete!");
  const LeagueResetResult r = ResetLeague(p, {});
  EXPECT_TRUE(r.reset) << r.problem;
  for (const char* name : {"ZtTop", "ZTTICKER", "ZTInjuryHistory.txt", "ZtLeaders"}) EXPECT_EQ(Length(name), 0u) << name;
  // Without zeroing the news, records, saved games and films stay.
  EXPECT_EQ(Length("ZTnews"), 300u);
  EXPECT_EQ(Length("ZTRECORDS"), 300u);
  for (const char* name : {"GAME1.HAL", "GAME1.HA2", "REPLAY.flm3"}) EXPECT_TRUE(fs::exists(t.league() / name)) << name;
  EXPECT_EQ(p.rules->LeagueRules.ComputerGmRosterChanges, stored);
  EXPECT_FALSE(fs::exists(t.league().parent_path() / ".resetting-TestLeague"));
  EXPECT_FALSE(t.prompts().Busy());
}

TEST_F(LeagueReset, NoToTheQuestionChangesNothing) {
  const Files before = Snapshot(t.league());
  t.prompts().ExpectMessage("Reset League?", PromptAnswer::No);
  LeagueResetOptions all;
  all.ZeroStatistics = all.AddToEncyclopedia = all.LeagueRecords = all.ActivateAll = true;
  EXPECT_FALSE(ResetLeague(p, all).reset);
  EXPECT_EQ(Snapshot(t.league()), before);
}

// Zeroing removes the saved games and films, empties the news and pitch counts, and
// with the encyclopedia box appends every player record, stamped with his team's
// abbreviation for teams 1..80 only.
TEST_F(LeagueReset, ZeroingRemovesSavedGamesAndAddsEveryRecordToTheEncyclopedia) {
  PlayerRecord pool = Player(3);
  pool.PlayerTeamNumber = 99;
  pool.SeasonTeamAbbreviation = "OLD";
  PutPlayer(3, pool);
  PlayerRecord batter = Player(30);
  BlockLine(batter.SplitBattingLines, 1, kReplayKind).AtBats = 99;
  PutPlayer(30, batter);
  const fs::path encyclopedia = p.folders.DataRootFolder / "History";
  WriteWholeFile(encyclopedia, Bytes(2 * kPlayerRecordLength, 5));
  const std::int64_t players = RecordCount(t.league() / kPlayerFileName, kPlayerRecordLength, 0.5);
  WriteWholeFile(t.league() / kPitchCountFileName, Bytes(800, 3));

  t.prompts().ExpectMessage("Reset League?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Reset Complete!");
  LeagueResetOptions o;
  o.ZeroStatistics = o.AddToEncyclopedia = true;
  std::vector<std::string> told;
  ASSERT_TRUE(ResetLeague(p, o, [&](const std::string& s) { told.push_back(s); }).reset);

  for (const char* name : {"GAME1.HAL", "GAME1.HA2", "REPLAY.flm3"}) EXPECT_FALSE(fs::exists(t.league() / name)) << name;
  EXPECT_TRUE(fs::exists(t.league() / "notes.txt"));
  EXPECT_EQ(Length("ZTnews"), 0u);
  EXPECT_EQ(Length(kPitchCountFileName), 0u);
  EXPECT_EQ(BlockLine(Player(30).SplitBattingLines, 1, kReplayKind).AtBats, 0);
  EXPECT_NE(std::find(told.begin(), told.end(), "Adding stats to encyclopedia.."), told.end());

  ASSERT_EQ(FileLength(encyclopedia), static_cast<std::uint64_t>(2 + players) * kPlayerRecordLength);
  Bytes rec;
  ReadRecord(encyclopedia, 2 + 3, kPlayerRecordLength, rec);
  EXPECT_EQ(Trim(DecodePlayerRecord(rec).SeasonTeamAbbreviation), "");  // the pool player
  ReadRecord(encyclopedia, 2 + 30, kPlayerRecordLength, rec);
  const PlayerRecord added = DecodePlayerRecord(rec);
  EXPECT_EQ(Trim(added.SeasonTeamAbbreviation), Trim(p.directory->TeamTable[2].TeamAbbreviation));
  // The season as it was before the statistics were cleared.
  EXPECT_EQ(BlockLine(added.SplitBattingLines, 1, kReplayKind).AtBats, 99);
}

// Each of the record-by-record options alone, and all together.
TEST_F(LeagueReset, EachPlayerOptionAloneAndAllTogether) {
  struct Case {
    const char* name;
    LeagueResetOptions o;
    bool active, injuriesCleared, previousCleared, recordsEmpty;
  };
  LeagueResetOptions activate, heal, previous, records, all;
  activate.ActivateAll = true;
  heal.DeleteInjuries = true;
  previous.ClearPreviousTeams = true;
  records.LeagueRecords = true;
  all.ActivateAll = all.DeleteInjuries = all.ClearPreviousTeams = all.LeagueRecords = all.OriginalActiveStatus = true;
  all.PitcherRestDays = 3;
  const Case cases[] = {{"activate", activate, true, false, false, false},
                        {"heal", heal, false, true, false, false},
                        {"previous", previous, false, false, true, false},
                        {"records", records, false, false, false, true},
                        {"all", all, true, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t2;
    Program& q = t2.p();
    test::WriteFixtureLeague(q, 2);
    LoadTeamDirectory(q);
    WriteWholeFile(t2.league() / "ZTRECORDS", Bytes(300, 1));
    PlayerRecord r = test::ReadPlayerAt(t2.league(), 4);
    r.ActiveFlag = 1;
    r.InjuredUntilMonth = 6;
    r.InjuredUntilDay = 2;
    r.OriginalTeam = "ABC";
    r.OriginalTeamMarker = 1;
    test::WritePlayerAt(t2.league(), 4, r);
    t2.prompts().ExpectMessage("Reset League?", PromptAnswer::Yes);
    t2.prompts().ExpectMessage("Reset Complete!");
    ASSERT_TRUE(ResetLeague(q, c.o).reset);
    const PlayerRecord after = test::ReadPlayerAt(t2.league(), 4);
    EXPECT_EQ(after.ActiveFlag == 0, c.active);
    EXPECT_EQ(after.InjuredUntilMonth == 0, c.injuriesCleared);
    // A team's load and save (healing) repairs the previous-team marks on its own.
    if (!c.o.DeleteInjuries || c.previousCleared) {
      EXPECT_EQ(Trim(after.OriginalTeam).empty() && after.OriginalTeamMarker == 99, c.previousCleared);
    }
    EXPECT_EQ(FileLength(t2.league() / "ZTRECORDS") == 0, c.recordsEmpty);
    EXPECT_TRUE(t2.prompts().Failures().empty());
  }
}

TEST_F(LeagueReset, AllTimeRecordsAreEmptiedOnlyWhenConfirmed) {
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    WriteWholeFile(p.folders.DataRootFolder / "ZTRECORDS", Bytes(300, 2));
    t.prompts().ExpectMessage("Reset League?", PromptAnswer::Yes);
    t.prompts().ExpectMessage("Reset All-Time Records? Are you sure?", yes ? PromptAnswer::Yes : PromptAnswer::No);
    t.prompts().ExpectMessage("Reset Complete!");
    LeagueResetOptions o;
    o.AllTimeRecords = true;
    ASSERT_TRUE(ResetLeague(p, o).reset);
    EXPECT_EQ(FileLength(p.folders.DataRootFolder / "ZTRECORDS"), yes ? 0u : 300u);
    // The league's own book is untouched either way.
    EXPECT_EQ(Length("ZTRECORDS"), 300u);
  }
}

// A blank encyclopedia name would name the data root itself: refused before anything.
TEST_F(LeagueReset, AnEncyclopediaWithoutAFileNameIsRefusedFirst) {
  for (const char* name : {"", "../elsewhere"}) {
    SCOPED_TRACE(name);
    p.settings->record.Set(setting::EncyclopediaNames, 0, name);
    const Files before = Snapshot(t.league());
    t.prompts().ExpectMessage("Reset League?", PromptAnswer::Yes);
    t.prompts().ExpectMessage("was not reset");
    LeagueResetOptions o;
    o.ZeroStatistics = o.AddToEncyclopedia = true;
    const LeagueResetResult r = ResetLeague(p, o);
    EXPECT_FALSE(r.reset);
    EXPECT_NE(r.problem.find("encyclopedia"), std::string::npos);
    EXPECT_EQ(Snapshot(t.league()), before);
  }
}

// A failure at any step, the league commit and the data root's writes included,
// leaves the league folder, the encyclopedia and the all-time book as they were.
TEST_F(LeagueReset, AFailureAtAnyStepLeavesTheLeagueAndTheDataRootAsTheyWere) {
  const fs::path encyclopedia = p.folders.DataRootFolder / "History";
  WriteWholeFile(encyclopedia, Bytes(3 * kPlayerRecordLength, 5));
  PlayerRecord r = Player(4);
  r.InjuredUntilMonth = 6;
  PutPlayer(4, r);
  const Files league = Snapshot(t.league());
  const Bytes encyclopediaBefore = ReadWholeFile(encyclopedia);
  const Bytes allTimeBefore = ReadWholeFile(p.folders.DataRootFolder / "ZTRECORDS");
  const std::vector<std::string> steps = {
      "original status", "saved games",  "game scores",  "encyclopedia records", "zero statistics",
      "team pictures",   "injuries",     "rest",         "previous teams",       "league records",
      "emptied files",   "pitch counts", "activate",     "pre-season injuries",  "opening-day rosters",
      "league commit",   "encyclopedia", "all-time records"};
  LeagueResetOptions all;
  all.OriginalActiveStatus = all.ZeroStatistics = all.AddToEncyclopedia = all.DeleteInjuries = true;
  all.ClearPreviousTeams = all.LeagueRecords = all.AllTimeRecords = all.ActivateAll = true;
  all.PreSeasonInjuries = all.OpeningDayRosters = true;
  all.PitcherRestDays = 2;
  for (const std::string& at : steps) {
    SCOPED_TRACE(at);
    bool reached = false;
    t.prompts().ExpectMessage("Reset League?", PromptAnswer::Yes);
    const bool pastAllTimeQuestion = at == "pitch counts" || at == "activate" || at == "pre-season injuries" ||
                                     at == "opening-day rosters" || at == "league commit" || at == "encyclopedia" ||
                                     at == "all-time records";
    if (pastAllTimeQuestion) t.prompts().ExpectMessage("Reset All-Time Records?", PromptAnswer::Yes);
    t.prompts().ExpectMessage("was not reset");
    const LeagueResetResult result = ResetLeague(p, all, {}, [&](const std::string& step) {
      if (step == at) {
        reached = true;
        throw std::runtime_error("injected at " + step);
      }
    });
    EXPECT_TRUE(reached);
    EXPECT_FALSE(result.reset);
    EXPECT_NE(result.problem.find("injected"), std::string::npos);
    EXPECT_EQ(Snapshot(t.league()), league);
    EXPECT_EQ(ReadWholeFile(encyclopedia), encyclopediaBefore);
    EXPECT_EQ(ReadWholeFile(p.folders.DataRootFolder / "ZTRECORDS"), allTimeBefore);
    EXPECT_FALSE(fs::exists(t.league().parent_path() / ".resetting-TestLeague"));
    EXPECT_FALSE(fs::exists(t.league().parent_path() / ".reset-removed-TestLeague"));
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
  // And the same run without a failure goes through.
  t.prompts().ExpectMessage("Reset League?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Reset All-Time Records?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Reset Complete!");
  ASSERT_TRUE(ResetLeague(p, all).reset);
  EXPECT_GT(FileLength(encyclopedia), encyclopediaBefore.size());
  EXPECT_EQ(FileLength(p.folders.DataRootFolder / "ZTRECORDS"), 0u);
}

// The draws of one player's pre-season injury, in their order; a failed condition
// still takes its draws.
TEST(PreSeasonInjury, DrawsComeInTheirOrderAndDecideTheReturnDate) {
  struct Case {
    const char* name;
    int durability;
    int caught;                 // real games at catcher
    std::vector<double> draws;  // queued
    int month, day;
    std::size_t used;           // draws taken
  } cases[] = {
      // Not injured: a = 10 > 10 - 5, and c = 2: only the three first draws.
      {"healthy", 5, 0, {Draw(10, 10), Draw(1, 6), Draw(2, 15)}, 0, 0, 3},
      // Durability 4, injured by a and b: June 20; the catcher's draw (he caught no
      // game), g = 5, h = 2
      // (no change), k = 2 (nothing), no regular, June is not among 5, 7, 8, 10.
      {"june", 4, 0, {Draw(1, 10), Draw(1, 6), Draw(9, 15), Draw(20, 30), Draw(5, 10), Draw(5, 10), Draw(2, 4), Draw(2, 4)}, 6, 20, 8},
      // Durability 3 goes to July on the second draw; k = 1 moves the month back by
      // RandomInt(3) = 2 to May, then RandomInt(3) = 1 redraws the day (durability
      // under 9); May draws p and q, q = 1 with d = 28 >= p + 20 makes it the 31st.
      {"may 31", 3, 0,
       {Draw(1, 10), Draw(1, 6), Draw(1, 15), Draw(10, 30), Draw(1, 2), Draw(12, 30), Draw(5, 10), Draw(9, 10),
        Draw(3, 4), Draw(1, 4), Draw(2, 3), Draw(1, 3), Draw(28, 30), Draw(8, 10), Draw(1, 10)},
       5, 31, 15},
      // A catcher who caught 30 games (over RandomInt(10) + 5): e = 1 takes August
      // to July, f = 1 clears the injury, yet g, h and k are still drawn.
      {"catcher", 0, 30,
       {Draw(1, 10), Draw(1, 6), Draw(1, 15), Draw(12, 30), Draw(3, 10), Draw(1, 2), Draw(1, 2), Draw(4, 10),
        Draw(2, 4), Draw(2, 4)},
       0, 0, 10},
      // Durability 10 is hurt only through few games (c = 1): April 1..5.
      {"durable", 10, 0, {Draw(1, 10), Draw(1, 6), Draw(1, 15), Draw(3, 5), Draw(5, 10), Draw(1, 10), Draw(2, 4), Draw(1, 4)}, 4, 3, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    Program& p = t.p();
    PlayerRecord r;
    r.Durability = static_cast<std::uint8_t>(c.durability);
    r.InjuredUntilMonth = 9;
    r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 2))].GamesAtPosition =
        static_cast<std::uint8_t>(c.caught);
    PlayerExtraRecord x;
    x.InjuryType = 4;
    for (double u : c.draws) p.rng.Queue(u);
    const std::uint64_t before = p.rng.DrawCount();
    DrawPreSeasonInjury(p, r, x, 162);
    EXPECT_EQ(p.rng.DrawCount() - before, c.used);
    EXPECT_EQ(p.rng.QueuedCount(), 0u);
    EXPECT_EQ(r.InjuredUntilMonth, c.month);
    EXPECT_EQ(r.InjuredUntilDay, c.day);
    EXPECT_EQ(x.InjuryType, 0);
  }
}

// A loaded team: every player who belongs to it takes his three draws in roster
// order; the one the draws injure takes the rest of his; a player listed on the
// roster who belongs elsewhere takes none and keeps his injury; an old injury of the
// team's own players is cleared first.
TEST_F(LeagueReset, PreSeasonInjuriesDrawInRosterOrder) {
  WorkingSet& w = *p.working;
  w.TeamSlot = 1;
  w.CurrentTeam = 2;
  w.SlotTeamNumber[1] = 2;
  LoadTeam(p);
  // The load works out durability and the combined lines: set after it.
  auto plain = [&](int place, int durability, int injuredMonth) {
    PlayerRecord& r = w.PlayerTable[1][static_cast<std::size_t>(place)];
    r.Durability = static_cast<std::uint8_t>(durability);
    r.InjuredUntilMonth = static_cast<std::uint8_t>(injuredMonth);
    r.CombinedBattingLine = StatLine{};
    r.PitchingTotals[kRealKind - 1] = PitchingTotalsLine{};
    r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 2))].GamesAtPosition = 0;
  };
  plain(3, 4, 0);
  plain(10, 6, 7);
  // Place 12 lists a player of team 1.
  w.PlayerTable[1][12].PlayerTeamNumber = 1;
  w.PlayerTable[1][12].InjuredUntilMonth = 7;
  for (int place = 1; place <= 25; ++place) {
    if (place == 12) continue;
    if (place == 3) {  // record 28
      for (double u : {Draw(1, 10), Draw(1, 6), Draw(9, 15), Draw(20, 30), Draw(5, 10), Draw(5, 10), Draw(2, 4),
                       Draw(2, 4)})
        p.rng.Queue(u);
      continue;
    }
    for (double u : {Draw(10, 10), Draw(6, 6), Draw(15, 15)}) p.rng.Queue(u);
  }
  const std::uint64_t before = p.rng.DrawCount();
  DrawTeamPreSeasonInjuries(p, 2);
  EXPECT_EQ(p.rng.DrawCount() - before, 23u * 3 + 8);
  EXPECT_EQ(p.rng.QueuedCount(), 0u);
  EXPECT_EQ(w.PlayerTable[1][3].InjuredUntilMonth, 6);
  EXPECT_EQ(w.PlayerTable[1][3].InjuredUntilDay, 20);
  EXPECT_EQ(w.PlayerTable[1][10].InjuredUntilMonth, 0);
  EXPECT_EQ(w.PlayerTable[1][12].InjuredUntilMonth, 7);
}

// With transaction dates the league keeps its own injuries and rosters: both
// options are skipped.
TEST_F(LeagueReset, TransactionDatesTurnOffInjuriesAndOpeningDayRosters) {
  p.rules->LeagueRules.UseTransactionDates = 1;
  const PlayerRecord before = Player(5);
  t.prompts().ExpectMessage("Reset League?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Reset Complete!");
  LeagueResetOptions o;
  o.PreSeasonInjuries = o.OpeningDayRosters = true;
  const std::uint64_t draws = p.rng.DrawCount();
  ASSERT_TRUE(ResetLeague(p, o).reset);
  EXPECT_EQ(p.rng.DrawCount(), draws);
  EXPECT_EQ(Player(5).ActiveFlag, before.ActiveFlag);
}

// Opening-day rosters: the team over the limit loses players, the one far under it
// gains them, and every demotion count starts again.
TEST_F(LeagueReset, OpeningDayRostersFitTheActiveLimit) {
  // Team 1 over the limit (all 25 active under a limit of 20); team 2 under it (only 5 active).
  for (std::int64_t n = 1; n <= 50; ++n) {
    PlayerRecord r = Player(n);
    r.ActiveFlag = n <= 25 || n <= 30 ? 0 : 1;
    r.InjuredUntilMonth = 0;
    PutPlayer(n, r);
  }
  PlayerRecord hurt = Player(2);
  hurt.InjuredUntilMonth = 11;
  hurt.InjuredUntilDay = 10;
  PutPlayer(2, hurt);
  PlayerRecord always = Player(40);
  always.AlwaysActiveIfAvailable = 1;
  PutPlayer(40, always);
  p.calendar->ActiveRosterLimit = 20;
  GenerateOpeningDayRosters(p);
  for (int team : {1, 2}) {
    int active = 0;
    for (std::int64_t n = 1; n <= 50; ++n) {
      const PlayerRecord r = Player(n);
      if (r.PlayerTeamNumber == team && r.ActiveFlag == 0) ++active;
      EXPECT_EQ(r.DemotionCount, 0);
    }
    // The general manager's own tolerance allows one over the limit.
    EXPECT_LE(active, 21) << team;
    EXPECT_GE(active, 15) << team;
  }
}

// A player whose inactive period covers today is marked out by the team's load; the
// opening-day rosters clear every such mark before the general manager builds the
// roster, and with room for everyone he is taken.
TEST_F(LeagueReset, OpeningDayRostersClearTheInactivePeriodMarks) {
  p.rules->LeagueRules.UseTransactionDates = 1;  // the load marks the inactive period
  PlayerRecord resting = Player(28);
  resting.InactiveStartMonth[0] = 1;
  resting.InactiveStartDay[0] = 1;
  resting.InactiveStopMonth[0] = 12;
  resting.InactiveStopDay[0] = 31;
  resting.ActiveFlag = 1;
  PutPlayer(28, resting);
  WorkingSet& w = *p.working;
  w.TeamSlot = 1;
  w.CurrentTeam = 2;
  w.SlotTeamNumber[1] = 2;
  LoadTeam(p);
  ASSERT_EQ(w.PlayerTable[1][3].LastName, resting.LastName);
  ASSERT_EQ(w.PlayerOutByDate[1][3], 1);  // the mark the rosters must clear
  p.calendar->ActiveRosterLimit = 40;
  GenerateOpeningDayRosters(p);
  for (std::size_t k = 1; k <= static_cast<std::size_t>(kRosterPlaces); ++k) EXPECT_EQ(w.PlayerOutByDate[1][k], 0) << k;
  EXPECT_EQ(Player(28).ActiveFlag, 0);
}

// The rosters are built with the computer general manager allowed; the league's own
// rule (here: not allowed) is back once the reset has read its rules again.
TEST_F(LeagueReset, OpeningDayRostersLeaveTheLeaguesGeneralManagerRuleAsStored) {
  p.rules->LeagueRules.ComputerGmRosterChanges = 0;
  SaveLeagueRules(p);
  std::uint8_t during = 99;
  t.prompts().ExpectMessage("Reset League?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Reset Complete!");
  LeagueResetOptions o;
  o.OpeningDayRosters = true;
  ASSERT_TRUE(ResetLeague(p, o, {}, [&](const std::string& step) {
                if (step == "league commit") during = p.rules->LeagueRules.ComputerGmRosterChanges;
              }).reset);
  EXPECT_EQ(during, 1);
  EXPECT_EQ(p.rules->LeagueRules.ComputerGmRosterChanges, 0);
}

TEST(OpeningDayRosterCaption, FollowsTheActiveLimit) {
  EXPECT_EQ(OpeningDayRosterCaption(0), "Generate 25 Man Rosters");
  EXPECT_EQ(OpeningDayRosterCaption(10), "Generate 25 Man Rosters");
  EXPECT_EQ(OpeningDayRosterCaption(26), "Generate 26 Man Rosters");
  EXPECT_EQ(OpeningDayRosterCaption(40), "Generate 40 Man Rosters");
  EXPECT_EQ(OpeningDayRosterCaption(41), "Generate 25 Man Rosters");
}

}  // namespace
}  // namespace bb
