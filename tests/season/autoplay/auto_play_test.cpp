// Auto-play of scheduled games: the order games are chosen in, the marking of a run,
// the tile commands, and whole runs played and posted headless.
#include "season/autoplay/auto_play.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/computer_date.h"
#include "platform/desktop/prompt.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "store/league/game_results.h"
#include "store/league/league_rules.h"
#include "store/league/playoffs.h"
#include "store/league/record_book.h"
#include "records/park/ballpark_record.h"
#include "records/game/game_result_record.h"
#include "records/player/player_satellites.h"
#include "records/playoff_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoff_games.h"
#include "season/scheduled/scheduled_fixture.h"
#include "support/fixture_league.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

struct Game {
  int visitor, home, month, day;
  const char* kinds;
  int slot;
  int numberOfDay = 1;
  char status = 'U';
};

// A schedule in memory (and on disk) with the start slots given.
void SetSchedule(Program& p, const std::vector<Game>& games) {
  std::vector<test::SkedGame> sked;
  for (const Game& g : games) sked.push_back({g.visitor, g.home, g.month, g.day, g.status, g.slot, g.numberOfDay, 'N', g.kinds});
  test::SetSked(p, sked);
}

char Status(Program& p, int i) { return p.calendar->ScheduleTable[static_cast<std::size_t>(i)].ScheduledGameStatus; }
void Mark(Program& p, int i) { p.calendar->ScheduleTable[static_cast<std::size_t>(i)].ScheduledGameStatus = 'N'; }

// The order the run would take: choose, then count the game as played.
std::vector<int> ChoiceOrder(Program& p) {
  std::vector<int> order;
  while (int g = ChooseNextScheduledGame(p)) {
    order.push_back(g);
    p.calendar->ScheduleTable[static_cast<std::size_t>(g)].ScheduledGameStatus = 'P';
  }
  return order;
}

// The same through a run's own entries: each choice walks only the dates up to it.
std::vector<int> RunChoiceOrder(Program& p) {
  RunSchedule run;
  std::vector<int> order;
  while (int g = ChooseNextScheduledGame(p, run)) {
    order.push_back(g);
    p.calendar->ScheduleTable[static_cast<std::size_t>(g)].ScheduledGameStatus = 'P';
  }
  return order;
}

struct AutoPlayChoice : ::testing::Test {
  test::TestProgram t{11};
  Program& p = t.p();
  void SetUp() override { BuildStatLabels(p); }
};

TEST_F(AutoPlayChoice, StartOrderOfADate) {
  struct Case {
    const char* what;
    std::vector<Game> games;
    std::vector<int> order;
  };
  const std::vector<Case> cases = {
      {"eastern before pacific, computer games before a human game at slot 0",
       {{1, 2, 5, 1, "CC", 4}, {3, 4, 5, 1, "CC", 1}, {5, 6, 5, 1, "HC", 0}},
       {2, 1, 3}},
      {"same slot: the later computer game first", {{1, 2, 5, 1, "CC", 2}, {3, 4, 5, 1, "CC", 2}}, {2, 1}},
      {"same slot: the earlier human game first", {{1, 2, 5, 1, "HC", 2}, {3, 4, 5, 1, "CH", 2}}, {1, 2}},
      {"the earliest date first whatever the slots", {{1, 2, 5, 2, "CC", 1}, {3, 4, 5, 1, "CC", 9}}, {2, 1}},
      {"an earlier date found late in the schedule, its date's games around it",
       {{1, 2, 5, 2, "CC", 1}, {3, 4, 5, 2, "CC", 0}, {5, 6, 5, 1, "CC", 3}, {7, 8, 5, 2, "CC", 0}},
       {3, 4, 2, 1}},
      {"doubleheader: first game (slot one lower) before the second",
       {{1, 2, 5, 1, "CC", 4, 2}, {1, 2, 5, 1, "CC", 1, 1}},
       {2, 1}},
      {"only the second game computer-only: it goes first", {{1, 2, 5, 1, "HC", 1, 1}, {1, 2, 5, 1, "CC", 4, 2}}, {2, 1}},
      {"a game on the last day of the year is chosen, after an earlier date's",
       {{1, 2, 12, 31, "CC", 1}, {3, 4, 12, 30, "CC", 1}},
       {2, 1}},
      {"slot outside 0..20 and odd kinds: the date's first entry",
       {{1, 2, 5, 1, "XX", 3}, {3, 4, 5, 1, "CC", 30}},
       {1, 2}},
  };
  for (const Case& c : cases) {
    SetSchedule(p, c.games);
    for (int i = 1; i <= static_cast<int>(c.games.size()); ++i) Mark(p, i);
    EXPECT_EQ(ChoiceOrder(p), c.order) << c.what;
    SetSchedule(p, c.games);
    for (int i = 1; i <= static_cast<int>(c.games.size()); ++i) Mark(p, i);
    EXPECT_EQ(RunChoiceOrder(p), c.order) << c.what << " (the run's walk)";
  }
}

// A run's walk passes over played and unmarked entries, never takes a date past the
// year's last, and sees what is marked while it runs, as the whole schedule's walk.
TEST_F(AutoPlayChoice, RunWalkChoosesAsTheWholeSchedule) {
  struct Case {
    const char* what;
    std::vector<Game> games;  // each game's status as given
    std::vector<int> order;
  };
  const std::vector<Case> cases = {
      {"played and unmarked entries of earlier dates between the marked ones",
       {{1, 2, 5, 3, "CC", 1, 1, 'N'}, {3, 4, 5, 1, "CC", 1, 1, 'P'}, {5, 6, 5, 1, "CC", 1, 1, 'U'},
        {7, 8, 5, 2, "CC", 1, 1, 'N'}, {9, 10, 5, 2, "CC", 2, 1, 'U'}, {1, 2, 5, 1, "CC", 1, 1, 'N'}},
       {6, 4, 1}},
      {"a date past the year's last is never chosen",
       {{1, 2, 13, 1, "CC", 1, 1, 'N'}, {3, 4, 12, 31, "CC", 1, 1, 'N'}, {5, 6, 12, 32, "CC", 1, 1, 'N'}},
       {2}},
      {"a doubleheader's games and another pair on one date, in start order",
       {{1, 2, 6, 1, "CC", 4, 2, 'N'}, {3, 4, 6, 1, "CC", 2, 1, 'N'}, {1, 2, 6, 1, "CC", 1, 1, 'N'},
        {5, 6, 5, 30, "HC", 0, 1, 'N'}},
       {4, 3, 2, 1}},
      {"nothing marked", {{1, 2, 5, 1, "CC", 1, 1, 'U'}, {3, 4, 5, 2, "CC", 1, 1, 'P'}}, {}},
  };
  for (const Case& c : cases) {
    SetSchedule(p, c.games);
    EXPECT_EQ(ChoiceOrder(p), c.order) << c.what;
    SetSchedule(p, c.games);
    EXPECT_EQ(RunChoiceOrder(p), c.order) << c.what << " (the run's walk)";
  }
  // Games marked after the run's first choice, on an earlier date and on a later one.
  SetSchedule(p, {{1, 2, 5, 2, "CC", 1, 1, 'N'}, {3, 4, 5, 1, "CC", 1, 1, 'U'}, {5, 6, 5, 3, "CC", 1, 1, 'U'},
                  {7, 8, 5, 2, "CC", 1, 1, 'N'}});
  RunSchedule run;
  EXPECT_EQ(ChooseNextScheduledGame(p, run), 4);
  p.calendar->ScheduleTable[4].ScheduledGameStatus = 'P';
  Mark(p, 2);
  Mark(p, 3);
  std::vector<int> order;
  while (int g = ChooseNextScheduledGame(p, run)) {
    EXPECT_EQ(g, ChooseNextScheduledGame(p)) << "after " << order.size() << " more";
    order.push_back(g);
    p.calendar->ScheduleTable[static_cast<std::size_t>(g)].ScheduledGameStatus = 'P';
  }
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

TEST_F(AutoPlayChoice, NothingMarkedChoosesNothing) {
  SetSchedule(p, {{1, 2, 5, 1, "CC", 1}});
  EXPECT_EQ(ChooseNextScheduledGame(p), 0);
}

TEST_F(AutoPlayChoice, DoubleheaderFlags) {
  // 1: game 1 of the pair, 2: game 2 of the pair, 3: another pair the same day.
  SetSchedule(p, {{1, 2, 5, 1, "CC", 1, 1}, {1, 2, 5, 1, "CC", 4, 2}, {3, 4, 5, 1, "CC", 1, 1}});
  struct Case {
    int game;
    char openerStatus;
    int openerPlayed, secondPending;
  };
  for (const Case& c : std::vector<Case>{{1, 'U', 0, 1}, {2, 'U', 0, 0}, {2, 'P', 1, 0}, {3, 'U', 0, 0}}) {
    p.calendar->ScheduleTable[1].ScheduledGameStatus = c.openerStatus;
    const DoubleheaderFlags f = DoubleheaderFlagsOf(p, c.game);
    EXPECT_EQ(f.OpenerPlayed, c.openerPlayed) << c.game << c.openerStatus;
    EXPECT_EQ(f.SecondGamePending, c.secondPending) << c.game << c.openerStatus;
  }
  // A second game already played does not keep the first waiting.
  p.calendar->ScheduleTable[1].ScheduledGameStatus = 'U';
  p.calendar->ScheduleTable[2].ScheduledGameStatus = 'P';
  EXPECT_EQ(DoubleheaderFlagsOf(p, 1).SecondGamePending, 0);
}

TEST_F(AutoPlayChoice, RangesAndLeagueChoice) {
  const std::vector<Game> games = {
      {12, 55, 3, 30, "CC", 1}, {1, 2, 4, 3, "CC", 1},  {55, 12, 4, 10, "CC", 1}, {201, 2, 4, 10, "CC", 1},
      {221, 2, 4, 10, "CC", 1}, {3, 4, 4, 11, "CC", 1}, {5, 6, 5, 1, "CC", 1},    {7, 8, 4, 10, "CC", 1, 1, 'P'},
  };
  struct Case {
    MarkRange range;
    int league;
    std::string marked;  // status letters after marking, entry by entry
  };
  const std::vector<Case> cases = {
      {MarkRange::Day, 0, "UUNNNUUP"},     {MarkRange::Through, 0, "NNNNNUUP"}, {MarkRange::Month, 0, "UNNNNNUP"},
      {MarkRange::Season, 0, "NNNNNNNP"},  {MarkRange::Through, 1, "NNUNUUUP"}, {MarkRange::Season, 2, "UUNUNUUP"},
  };
  for (const Case& c : cases) {
    SetSchedule(p, games);
    MarkScheduledGames(p, c.range, c.league, 4, 10);
    std::string got;
    for (int i = 1; i <= static_cast<int>(games.size()); ++i) got += Status(p, i);
    EXPECT_EQ(got, c.marked) << static_cast<int>(c.range) << " league " << c.league;
  }
  EXPECT_EQ(LeagueOfTeam(40), 1);
  EXPECT_EQ(LeagueOfTeam(41), 2);
  EXPECT_EQ(LeagueOfTeam(220), 1);
  EXPECT_EQ(LeagueOfTeam(221), 2);
}

TEST_F(AutoPlayChoice, OutOfOrderQuestion) {
  SetSchedule(p, {{1, 2, 4, 3, "CC", 1}, {3, 4, 4, 10, "CC", 1}});
  EXPECT_EQ(OutOfOrderQuestion(p), "");
  Mark(p, 2);
  EXPECT_EQ(OutOfOrderQuestion(p), "There are unplayed games for Apr 3. Continue out of order?");
  Mark(p, 1);
  EXPECT_EQ(OutOfOrderQuestion(p), "");
}

// A day button answered No plays nothing but leaves the day's games marked.
TEST_F(AutoPlayChoice, PlayDayAnsweredNoKeepsTheMarks) {
  SetSchedule(p, {{1, 2, 4, 3, "CC", 1}, {3, 4, 4, 10, "CC", 1}});
  t.prompts().ExpectMessage("There are unplayed games for Apr 3", PromptAnswer::No);
  AutoPlayRun run;
  const AutoPlayOutcome out = PlayDayCommand(p, run, MarkRange::Day, 4, 10);
  EXPECT_EQ(out.gamesPlayed, 0);
  EXPECT_EQ(Status(p, 1), 'U');
  EXPECT_EQ(Status(p, 2), 'N');
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(AutoPlayChoice, TileCommands) {
  SetSchedule(p, {{1, 2, 4, 3, "HC", 1}, {3, 4, 4, 3, "CC", 1}});
  AutoPlayRun run;
  t.prompts().ExpectMessage("Invalid choice for a human managed game!");
  EXPECT_FALSE(GameAutoCommand(p, run, 1));
  EXPECT_EQ(Status(p, 1), 'U');
  p.session.GameInProgress = "Y";
  EXPECT_FALSE(GameAutoCommand(p, run, 2));
  EXPECT_EQ(GamePlayCommand(p, run, 2).last, AutoPlayStep::Refused);
  EXPECT_EQ(t.prompts().Beeps(), 2);
  EXPECT_EQ(Status(p, 2), 'U');
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(AutoPlayChoice, NothingSelectedAndNothingLeft) {
  SetSchedule(p, {{1, 2, 4, 3, "CC", 1, 1, 'P'}});
  AutoPlayRun run;
  t.prompts().ExpectMessage("No games are selected to play");
  EXPECT_EQ(RunMarkedGames(p, run).last, AutoPlayStep::NothingSelected);
  EXPECT_EQ(p.session.GameInProgress, "N");
  // A run that went on by itself ends with the end message instead.
  run.TimerContinuation = "Y";
  t.prompts().ExpectMessage("All requested games have been played.");
  EXPECT_EQ(RunMarkedGames(p, run).last, AutoPlayStep::AllPlayed);
  run.SuppressEndMessage = 1;
  EXPECT_EQ(RunMarkedGames(p, run).last, AutoPlayStep::AllPlayed);
  EXPECT_EQ(p.session.AutoPlayRunning, "N");
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(AutoPlayChoice, ACrashLeavesNothingMarked) {
  SetSchedule(p, {{1, 2, 4, 3, "CC", 1, 1, 'N'}, {3, 4, 4, 3, "CC", 1, 1, 'P'}});
  EXPECT_EQ(ReleaseMarkedGames(p), 1);
  const Bytes file = ReadWholeFile(p.LeagueFile(p.calendar->ScheduleFileName));
  ASSERT_EQ(file.size(), 2 * kScheduleRecordLength);
  EXPECT_EQ(DecodeScheduleGame(Bytes(file.begin(), file.begin() + kScheduleRecordLength)).ScheduledGameStatus, 'U');
  EXPECT_EQ(Status(p, 2), 'P');
  EXPECT_EQ(ReleaseMarkedGames(p), 0);
}

// ---- Whole runs over a four-team fixture league.

constexpr int kTeams = 4;

struct AutoPlayLeague : ::testing::Test {
  test::TestProgram t{2024};
  Program& p = t.p();

  void SetUp() override {
    test::WriteFixtureLeague(p, kTeams);
    p.rules->LeagueRules.ApplyRecordsToAllTime = 0;
    p.rules->LeagueRules.SaveComputerGameFilms = 0;
  }

  // Three dates of the round robin; on the second date both games share a slot.
  std::vector<Game> Season() {
    return {{1, 2, 5, 1, "CC", 1}, {3, 4, 5, 1, "CC", 2}, {1, 3, 5, 2, "CC", 1}, {2, 4, 5, 2, "CC", 1},
            {4, 1, 5, 3, "CC", 1}, {3, 2, 5, 3, "CC", 3}};
  }
  void PlaySeason(bool byDate, int commits);
  void Start(const std::vector<Game>& games) {
    p.rules->LeagueRules.SeasonLength = 3;
    SetSchedule(p, games);
    LoadGameScores(p);
  }
};

struct CountingObserver : AutoPlayObserver {
  int stopAfter = 0;
  std::vector<int> games;
  bool GameEnded(Program& p, int game) override {
    games.push_back(game);
    EXPECT_EQ(p.calendar->ScheduleTable[static_cast<std::size_t>(game)].ScheduledGameStatus, 'P');
    return stopAfter == 0 || static_cast<int>(games.size()) < stopAfter;
  }
};

void AutoPlayLeague::PlaySeason(bool byDate, int commits) {
  Start(Season());
  AutoPlayRun run;
  run.CommitByDate = byDate;
  CountingObserver seen;
  t.prompts().ExpectMessage("All requested games have been played.");
  const AutoPlayOutcome out = PlayDayCommand(p, run, MarkRange::Season, 5, 1, &seen);
  EXPECT_EQ(out.last, AutoPlayStep::AllPlayed);
  EXPECT_EQ(out.gamesPlayed, 6);
  EXPECT_EQ(out.commits, commits);
  EXPECT_EQ(seen.games, (std::vector<int>{1, 2, 4, 3, 5, 6}));
  EXPECT_TRUE(t.prompts().Failures().empty());

  // Each game once in the played-games file, every entry played on disk, and each
  // team's wins and losses those of the file.
  LoadGameScores(p);
  const CalendarState& c = *p.calendar;
  ASSERT_EQ(c.GameResultCount, 6);
  std::vector<int> wins(kTeams + 1), losses(kTeams + 1), timesPlayed(7);
  for (int r = 1; r <= c.GameResultCount; ++r) {
    const GameResultRecord& g = c.GameResultTable[static_cast<std::size_t>(r)];
    ASSERT_GE(g.ScheduleIndexOfGame, 1);
    ++timesPlayed[static_cast<std::size_t>(g.ScheduleIndexOfGame)];
    const int winner = g.FinalRuns[1] > g.FinalRuns[2] ? 1 : 2;
    ++wins[g.GameTeamNumbers[static_cast<std::size_t>(winner)]];
    ++losses[g.GameTeamNumbers[static_cast<std::size_t>(3 - winner)]];
  }
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(timesPlayed[static_cast<std::size_t>(i)], 1) << i;
  const Bytes file = ReadWholeFile(p.LeagueFile(c.ScheduleFileName));
  for (int i = 0; i < 6; ++i) {
    const auto at = file.begin() + static_cast<std::ptrdiff_t>(i * kScheduleRecordLength);
    EXPECT_EQ(DecodeScheduleGame(Bytes(at, at + kScheduleRecordLength)).ScheduledGameStatus, 'P') << i + 1;
  }
  for (int team = 1; team <= kTeams; ++team) {
    const TeamRecord r = ReadTeamRecord(p, team);
    EXPECT_EQ(r.ReplayWins, wins[static_cast<std::size_t>(team)]) << team;
    EXPECT_EQ(r.ReplayLosses, losses[static_cast<std::size_t>(team)]) << team;
  }
  EXPECT_EQ(p.session.GameInProgress, "N");
  EXPECT_EQ(p.session.AutoPlayRunning, "N");
}

// Game by game, and the posting's grouping: a commit per date.
TEST_F(AutoPlayLeague, ASeasonPlaysToItsEnd) { PlaySeason(false, 6); }
TEST_F(AutoPlayLeague, ASeasonPlaysToItsEndADateAtATime) { PlaySeason(true, 3); }

// A run keeps the team files in memory from game to game; what is written between
// two of its games by other means is what the next game's set-up loads: a player
// edited through the program, a player changed on disk by another hand, and two
// players traded for each other (both teams' rosters and the players' teams).
TEST_F(AutoPlayLeague, WritesBetweenTwoGamesOfARunReachTheNextSetUp) {
  Start(Season());
  // Team 1 plays the first and the third game chosen (games 1 and 3), team 3 the
  // second and the third (games 2 and 3).
  struct OutsideWrites : AutoPlayObserver {
    std::int16_t edited = 0, outside = 0, fromOne = 0, fromThree = 0;
    int checked = 0;
    bool GameEnded(Program& p, int game) override {
      if (game != 1) return true;
      TeamRecord one = ReadTeamRecord(p, 1), three = ReadTeamRecord(p, 3);
      edited = one.RosterPlayerNumbers[3];
      outside = one.RosterPlayerNumbers[4];
      fromOne = one.RosterPlayerNumbers[2];
      fromThree = three.RosterPlayerNumbers[2];
      PlayerRecord e = ReadPlayerRecord(p, edited);
      e.LastName = "Zedit";
      WritePlayerRecord(p, e);
      // Not through the program: the bytes of the record on disk.
      PlayerRecord o = ReadPlayerRecord(p, outside);
      o.FirstName = "Outsider";
      const Bytes bytes = EncodePlayerRecord(o);
      const fs::path file = p.LeagueFile(kPlayerFileName);
      {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(outside - 1) * static_cast<std::streamoff>(kPlayerRecordLength));
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      }
      // File times move in coarse ticks: the change is dated a second on, as a
      // change made a tick after the program's last write would be.
      fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(1));
      PlayerRecord a = ReadPlayerRecord(p, fromOne), b = ReadPlayerRecord(p, fromThree);
      a.PlayerTeamNumber = 3;
      b.PlayerTeamNumber = 1;
      WritePlayerRecord(p, a);
      WritePlayerRecord(p, b);
      one.RosterPlayerNumbers[2] = fromThree;
      three.RosterPlayerNumbers[2] = fromOne;
      WriteTeamRecord(p, 1, one);
      WriteTeamRecord(p, 3, three);
      return true;
    }
    void GameReady(Program& p, int game) override {
      if (game == 2) {
        const WorkingSet& w = *p.working;
        const int slot = w.SlotTeamNumber[1] == 3 ? 1 : 2;
        ASSERT_EQ(w.SlotTeamNumber[static_cast<std::size_t>(slot)], 3);
        ExpectTraded(p, slot, 3, fromOne, fromThree);
        ++checked;
      }
      if (game != 3) return;
      const WorkingSet& w = *p.working;
      ASSERT_EQ(w.SlotTeamNumber[1], 1);
      ASSERT_EQ(w.SlotTeamNumber[2], 3);
      const auto& players = w.PlayerTable[1];
      EXPECT_EQ(Trim(players[3].LastName), "Zedit");
      EXPECT_EQ(players[3].PlayerRecordNumber, edited);
      EXPECT_EQ(Trim(players[4].FirstName), "Outsider");
      EXPECT_EQ(players[4].PlayerRecordNumber, outside);
      ExpectTraded(p, 1, 1, fromThree, fromOne);
      ExpectTraded(p, 2, 3, fromOne, fromThree);
      ++checked;
    }
    // The slot holding `team` has `joined` at place 2, of its team, and not `left`.
    static void ExpectTraded(Program& p, int slot, int team, std::int16_t joined, std::int16_t left) {
      const WorkingSet& w = *p.working;
      const auto s = static_cast<std::size_t>(slot);
      EXPECT_EQ(p.directory->TeamTable[static_cast<std::size_t>(team)].RosterPlayerNumbers[2], joined);
      EXPECT_EQ(w.PlayerTable[s][2].PlayerRecordNumber, joined);
      EXPECT_EQ(w.PlayerTable[s][2].PlayerTeamNumber, team);
      for (int k = 1; k <= kRosterPlaces; ++k) {
        const PlayerRecord& r = w.PlayerTable[s][static_cast<std::size_t>(k)];
        if (r.PlayerTeamNumber == team) {
          EXPECT_NE(r.PlayerRecordNumber, left) << k;
        }
      }
    }
  } writes;
  AutoPlayRun run;
  run.SuppressEndMessage = 1;
  MarkScheduledGames(p, MarkRange::Season, 0, 5, 1);
  EXPECT_EQ(RunMarkedGames(p, run, &writes).gamesPlayed, 6);
  EXPECT_EQ(writes.checked, 2);
  EXPECT_TRUE(t.prompts().Failures().empty());
  // The traded players' games went to their new teams' files.
  EXPECT_EQ(ReadPlayerRecord(p, writes.fromOne).PlayerTeamNumber, 3);
  EXPECT_EQ(ReadPlayerRecord(p, writes.fromThree).PlayerTeamNumber, 1);
  EXPECT_EQ(Trim(ReadPlayerRecord(p, writes.edited).LastName), "Zedit");
  EXPECT_EQ(Trim(ReadPlayerRecord(p, writes.outside).FirstName), "Outsider");
}

// After the season the seeded bracket plays by date to a champion: each game posted
// once, the series' wins those of the played games, the bracket on disk as in memory.
TEST_F(AutoPlayLeague, TheSeededPlayoffsPlayToAChampion) {
  PlaySeason(false, 6);
  PlayoffStateRecord& r = p.calendar->PlayoffTable[1];
  p.calendar->PlayoffNumber = 1;
  r.SeedTeams = {};
  r.SeedTeams[1] = 1;
  r.SeedTeams[2] = 2;
  r.SeedTeams[9] = 3;
  r.SeedTeams[10] = 4;
  r.RoundWinsNeeded = {0, 2, 2, 2, 3, 0};
  ASSERT_EQ(SetPairings(p, 1), PairingResult::Paired);
  SavePlayoffs(p);

  const int games = PlayBracketGames(p);
  EXPECT_TRUE(t.prompts().Failures().empty());
  // Two series of two or three games, then a final of three to five.
  EXPECT_GE(games, 7);
  EXPECT_LE(games, 11);
  const int champion = PlayoffChampion(r);
  EXPECT_GE(champion, 1);
  EXPECT_LE(champion, kTeams);
  // Nothing is left to play.
  EXPECT_EQ(PlayBracketGames(p), 0);

  const PlayoffStateRecord inMemory = r;
  r = BlankPlayoffState();
  LoadPlayoffs(p);
  EXPECT_EQ(PlayoffChampion(r), champion);
  LoadGameScores(p);
  const CalendarState& c = *p.calendar;
  ASSERT_EQ(c.GameResultCount, 6 + games);
  int seriesGames = 0;
  for (int s = 13; s <= 15; ++s) {
    EXPECT_EQ(r.SeriesHomeWins[static_cast<std::size_t>(s)], inMemory.SeriesHomeWins[static_cast<std::size_t>(s)]) << s;
    EXPECT_EQ(r.SeriesOtherWins[static_cast<std::size_t>(s)], inMemory.SeriesOtherWins[static_cast<std::size_t>(s)]) << s;
    seriesGames += r.SeriesHomeWins[static_cast<std::size_t>(s)] + r.SeriesOtherWins[static_cast<std::size_t>(s)];
  }
  EXPECT_EQ(seriesGames, games);
  // Each playoff result's winner is the team credited in its series.
  std::vector<int> wins(kTeams + 1);
  for (int i = 7; i <= c.GameResultCount; ++i) {
    const GameResultRecord& g = c.GameResultTable[static_cast<std::size_t>(i)];
    ++wins[g.GameTeamNumbers[g.FinalRuns[1] > g.FinalRuns[2] ? 1U : 2U]];
    // Played by date, after the season's last date.
    const GameResultRecord& before = c.GameResultTable[static_cast<std::size_t>(i - 1)];
    EXPECT_LE(before.ScheduledMonth * 100 + before.ScheduledDay, g.ScheduledMonth * 100 + g.ScheduledDay) << i;
  }
  std::vector<int> credited(kTeams + 1);
  for (int s = 13; s <= 15; ++s) {
    credited[static_cast<std::size_t>(r.SeriesHomeTeam[static_cast<std::size_t>(s)])] += r.SeriesHomeWins[static_cast<std::size_t>(s)];
    credited[static_cast<std::size_t>(r.SeriesOtherTeam[static_cast<std::size_t>(s)])] += r.SeriesOtherWins[static_cast<std::size_t>(s)];
  }
  EXPECT_EQ(wins, credited);

  // "Clear Playoffs" answered Yes takes it all back in one go; the seeds stay, so
  // the pairings can be set again at once.
  auto clearedAgain = [](const Bytes& rec) {
    PlayoffStatsRecord z;
    z.raw = DecodePlayoffStatsRecord(rec).raw;
    return EncodePlayoffStatsRecord(z) == rec;
  };
  auto statRecords = [&] {
    const Bytes f = ReadWholeFile(p.LeagueFile(kPlayoffStatsFileName));
    std::vector<Bytes> out;
    for (std::size_t at = 0; at + kPlayoffStatsRecordLength <= f.size(); at += kPlayoffStatsRecordLength)
      out.emplace_back(f.begin() + static_cast<std::ptrdiff_t>(at),
                       f.begin() + static_cast<std::ptrdiff_t>(at + kPlayoffStatsRecordLength));
    return out;
  };
  std::vector<Bytes> before = statRecords();
  ASSERT_FALSE(before.empty());
  EXPECT_FALSE(std::all_of(before.begin(), before.end(), clearedAgain));
  t.prompts().ExpectMessage("Clear all pairings, results and playoff statistics?", PromptAnswer::No);
  EXPECT_FALSE(ClearPlayoffs(p));
  EXPECT_EQ(PlayoffChampion(r), champion);
  t.prompts().ExpectMessage("Clear all pairings, results and playoff statistics?", PromptAnswer::Yes);
  EXPECT_TRUE(ClearPlayoffs(p));
  EXPECT_TRUE(t.prompts().Failures().empty());
  r = BlankPlayoffState();
  LoadPlayoffs(p);
  LoadGameScores(p);
  EXPECT_EQ(p.calendar->GameResultCount, 6);
  EXPECT_EQ(PlayoffChampion(r), 0);
  for (int s = 1; s <= 15; ++s) {
    EXPECT_EQ(r.SeriesHomeTeam[static_cast<std::size_t>(s)], 0) << s;
    EXPECT_EQ(r.SeriesHomeWins[static_cast<std::size_t>(s)] + r.SeriesOtherWins[static_cast<std::size_t>(s)], 0) << s;
    EXPECT_EQ(r.PlayoffGameDay[static_cast<std::size_t>(PlayoffGameEntry(s, 3))], 6) << s;
    EXPECT_EQ(r.GameResultTexts[static_cast<std::size_t>(PlayoffGameEntry(s, 1))].find_first_not_of(' '), std::string::npos)
        << s;
  }
  EXPECT_EQ(r.SeedTeams[10], 4);
  EXPECT_EQ(r.RoundWinsNeeded[4], 3);
  const std::vector<Bytes> after = statRecords();
  EXPECT_EQ(after.size(), before.size());
  EXPECT_TRUE(std::all_of(after.begin(), after.end(), clearedAgain));
  EXPECT_EQ(SetPairings(p, 1), PairingResult::Paired);
}

// A doubleheader's teams are read again after the first game's commit.
TEST_F(AutoPlayLeague, ADoubleheaderSplitsTheDatesCommit) {
  Start({{1, 2, 5, 1, "CC", 1, 1}, {1, 2, 5, 1, "CC", 4, 2}, {3, 4, 5, 1, "CC", 2}});
  AutoPlayRun run;
  run.CommitByDate = true;
  run.SuppressEndMessage = 1;
  MarkScheduledGames(p, MarkRange::Season, 0, 5, 1);
  const AutoPlayOutcome out = RunMarkedGames(p, run);
  EXPECT_EQ(out.gamesPlayed, 3);
  EXPECT_EQ(out.commits, 2);
  const TeamRecord r = ReadTeamRecord(p, 1);
  EXPECT_EQ(r.ReplayWins + r.ReplayLosses, 2);
  EXPECT_EQ(p.calendar->GameResultCount, 3);
}

// The run finds a chosen opener's pending second game from its walk over the
// schedule as the look at the whole schedule finds it: whether the second game is
// marked, unmarked, played, put off or of another date, and wherever it stands.
TEST_F(AutoPlayLeague, TheRunSeesAnOpenersSecondGameAsTheWholeScheduleDoes) {
  struct Case {
    const char* what;
    std::vector<Game> games;
    std::vector<int> marked;
    int chosen, secondPending;
  };
  const std::vector<Case> cases = {
      {"second game marked", {{1, 2, 5, 1, "CC", 1, 1}, {1, 2, 5, 1, "CC", 4, 2}}, {1, 2}, 1, 1},
      {"second game unmarked, before the opener", {{1, 2, 5, 1, "CC", 4, 2}, {1, 2, 5, 1, "CC", 1, 1}}, {2}, 2, 1},
      {"second game played", {{1, 2, 5, 1, "CC", 1, 1}, {1, 2, 5, 1, "CC", 4, 2, 'P'}}, {1}, 1, 0},
      {"second game put off", {{1, 2, 5, 1, "CC", 1, 1}, {1, 2, 5, 1, "CC", 4, 2, 'D'}}, {1}, 1, 1},
      {"second game of the pair a day later", {{1, 2, 5, 1, "CC", 1, 1}, {1, 2, 5, 2, "CC", 4, 2}}, {1, 2}, 1, 0},
      {"an unplayed second game of the pair a day earlier",
       {{1, 2, 4, 30, "CC", 4, 2}, {1, 2, 5, 1, "CC", 1, 1}, {3, 4, 5, 1, "CC", 2, 1}}, {2, 3}, 2, 0},
      {"another pair's second game the same day",
       {{3, 4, 5, 1, "CC", 4, 2}, {1, 2, 5, 1, "CC", 0, 1}, {3, 4, 5, 1, "CC", 1, 1}}, {1, 2, 3}, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.games);
    for (int i : c.marked) Mark(p, i);
    AutoPlayRun run;
    run.SuppressEndMessage = 1;
    ASSERT_EQ(PlayCommandChosen(p, run, false, nullptr), AutoPlayStep::QuickGame);
    ASSERT_EQ(p.game->CurrentScheduleGame, c.chosen);
    EXPECT_EQ(run.DoubleheaderSecondGamePending, c.secondPending);
    EXPECT_EQ(DoubleheaderFlagsOf(p, c.chosen).SecondGamePending, c.secondPending);
    p.session.GameInProgress = "N";
  }
}

// The second game of a doubleheader reads the first game's box-score header before
// its weather is drawn: it starts from the weather the first game ended in and
// knows its score, whether each game is committed alone or the date's together.
TEST_F(AutoPlayLeague, ADoubleheadersSecondGameStartsFromTheOpenersWeather) {
  for (bool byDate : {false, true}) {
    SCOPED_TRACE(byDate ? "a commit per date" : "a commit per game");
    Start({{1, 2, 5, 1, "CC", 1, 1}, {1, 2, 5, 1, "CC", 4, 2}});
    AutoPlayRun run;
    run.SuppressEndMessage = 1;
    DayCommit day(p);
    DayCommit* grouped = byDate ? &day : nullptr;
    MarkScheduledGames(p, MarkRange::Season, 0, 5, 1);
    GameState& g = *p.game;
    ASSERT_EQ(PlayCommandChosen(p, run, false, grouped), AutoPlayStep::QuickGame);
    ASSERT_EQ(g.CurrentScheduleGame, 1);
    EXPECT_EQ(g.DoubleheaderOpenerPlayed, 0);
    EXPECT_EQ(run.DoubleheaderSecondGamePending, 1);
    ASSERT_TRUE(PlayStartedQuickGame(p));
    const GameWeather opener = g.Weather;
    const int visitorRuns = g.RunsBySide[1], homeRuns = g.RunsBySide[2];
    ASSERT_TRUE(byDate ? day.Queue(p) : CommitQuickGame(p));

    ASSERT_EQ(PlayCommandChosen(p, run, false, grouped), AutoPlayStep::QuickGame);
    ASSERT_EQ(g.CurrentScheduleGame, 2);
    EXPECT_EQ(g.DoubleheaderOpenerPlayed, 1);
    EXPECT_EQ(run.DoubleheaderSecondGamePending, 0);
    EXPECT_EQ(g.OpenerTemperature, opener.Temperature);
    EXPECT_EQ(Trim(g.OpenerWindDirection), Trim(opener.WindDirection));
    EXPECT_EQ(Trim(g.OpenerPrecipitation), Trim(opener.Precipitation));
    EXPECT_EQ(g.OpenerRuns[1], visitorRuns);
    EXPECT_EQ(g.OpenerRuns[2], homeRuns);
    // The weather drawn for the second game is the opener's, a few degrees cooler
    // at most.
    EXPECT_EQ(g.Weather.WindDirection, Trim(opener.WindDirection));
    EXPECT_EQ(g.Weather.Precipitation, Trim(opener.Precipitation));
    EXPECT_LE(g.Weather.Temperature, opener.Temperature);
    EXPECT_GE(g.Weather.Temperature, opener.Temperature - 10);
    ASSERT_TRUE(PlayStartedQuickGame(p));
    ASSERT_TRUE(byDate ? day.Queue(p) : CommitQuickGame(p));
    day.Flush(p);
  }
}

// A run keeps the team files in memory while it plays; the files it leaves are
// byte for byte those of game-by-game play that reads and writes the disk each time,
// whether the run commits each game alone or a date's games together.
TEST(AutoPlayKeptFiles, ARunLeavesTheFilesOfGameByGamePlay) {
  FixComputerDate(CivilDate{2024, 6, 1});
  using Files = std::map<std::string, Bytes>;
  enum class Way { GameByGame, Run, RunByDate };
  // With the league's records applied to the all-time book too, the book (outside the
  // league folder) is compared as one more file.
  static constexpr const char* kAllTimeBook = "(all-time book)";
  auto play = [](Way way, bool allTime) {
    test::TestProgram t{77};
    Program& p = t.p();
    test::WriteFixtureLeague(p, kTeams);
    p.rules->LeagueRules.ApplyRecordsToAllTime = allTime ? 1 : 0;
    p.rules->LeagueRules.SaveComputerGameFilms = 0;
    p.rules->LeagueRules.SeasonLength = 4;
    SetSchedule(p, {{1, 2, 5, 1, "CC", 1}, {3, 4, 5, 1, "CC", 2}, {1, 3, 5, 2, "CC", 1}, {2, 4, 5, 2, "CC", 1},
                    {4, 1, 5, 3, "CC", 1, 1}, {4, 1, 5, 3, "CC", 4, 2}, {3, 2, 5, 3, "CC", 3}});
    LoadGameScores(p);
    MarkScheduledGames(p, MarkRange::Season, 0, 5, 1);
    if (way == Way::GameByGame) {
      while (const int game = ChooseNextScheduledGame(p)) EXPECT_TRUE(PlayQuickScheduledGame(p, game)) << game;
    } else {
      AutoPlayRun run;
      run.SuppressEndMessage = 1;
      run.CommitByDate = way == Way::RunByDate;
      EXPECT_EQ(RunMarkedGames(p, run).gamesPlayed, 7);
    }
    EXPECT_TRUE(t.prompts().Failures().empty());
    Files files;
    for (const auto& entry : fs::directory_iterator(p.folders.ActiveLeagueFolder))
      if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadWholeFile(entry.path());
    if (allTime) files[kAllTimeBook] = ReadWholeFile(InFolder(AllTimeRecordsFolder(p), kRecordBookFileName));
    return files;
  };
  for (const bool allTime : {false, true}) {
    SCOPED_TRACE(allTime ? "the all-time book too" : "the league's book alone");
    const Files reference = play(Way::GameByGame, allTime);
    EXPECT_EQ(reference.count("BOX7.BOX"), 1U);
    if (allTime) {
      ASSERT_EQ(reference.count(kAllTimeBook), 1U);
      EXPECT_FALSE(reference.at(kAllTimeBook).empty());
    }
    for (Way way : {Way::Run, Way::RunByDate}) {
      SCOPED_TRACE(way == Way::Run ? "a commit per game" : "a commit per date");
      const Files files = play(way, allTime);
      std::vector<std::string> names, referenceNames;
      for (const auto& [name, bytes] : files) names.push_back(name);
      for (const auto& [name, bytes] : reference) referenceNames.push_back(name);
      EXPECT_EQ(names, referenceNames);
      for (const auto& [name, bytes] : reference) {
        auto it = files.find(name);
        if (it != files.end()) {
          EXPECT_TRUE(it->second == bytes) << name;
        }
      }
    }
  }
  FixComputerDate(std::nullopt);
}

// A league whose player file is empty fields nobody: the run is told so at its first
// game and stops, and nothing is posted.
TEST_F(AutoPlayLeague, AnEmptyPlayerFileIsToldAndNothingIsPosted) {
  Start(Season());
  WriteWholeFile(p.LeagueFile("ZTPLAYER"), {});
  AutoPlayRun run;
  t.prompts().ExpectMessage("holds no players");
  const AutoPlayOutcome out = PlayDayCommand(p, run, MarkRange::Season, 5, 1);
  EXPECT_EQ(out.last, AutoPlayStep::RosterRefused);
  EXPECT_EQ(out.gamesPlayed, 0);
  EXPECT_TRUE(t.prompts().Failures().empty()) << ::testing::PrintToString(t.prompts().Shown());
  EXPECT_EQ(FileLength(p.LeagueFile("ZTSCORES")), 0u);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(test::OnDisk(p, i).ScheduledGameStatus, 'U') << i;
  EXPECT_EQ(p.session.GameInProgress, "N");
}

TEST_F(AutoPlayLeague, AStopBetweenGamesReturnsTheRestToUnplayed) {
  Start(Season());
  AutoPlayRun run;
  CountingObserver seen;
  seen.stopAfter = 2;
  const AutoPlayOutcome out = PlayDayCommand(p, run, MarkRange::Season, 5, 1, &seen);
  EXPECT_TRUE(out.stopped);
  EXPECT_EQ(out.gamesPlayed, 2);
  const Bytes file = ReadWholeFile(p.LeagueFile(p.calendar->ScheduleFileName));
  std::string onDisk;
  for (int i = 0; i < 6; ++i) {
    const auto at = file.begin() + static_cast<std::ptrdiff_t>(i * kScheduleRecordLength);
    onDisk += DecodeScheduleGame(Bytes(at, at + kScheduleRecordLength)).ScheduledGameStatus;
  }
  EXPECT_EQ(onDisk, "PPUUUU");
  EXPECT_EQ(p.session.AutoPlayRunning, "N");
  EXPECT_EQ(run.TimerContinuation, "N");
}

// A game's plays come from the seed and the league's files alone: two games played
// after the working slots held a larger roster of some other team (its players left
// in the places past this roster) are those of a fresh program, draw for draw.
TEST(AutoPlayHistory, GamesAreTheSameWhateverTheSlotsHeldBefore) {
  struct Played {
    std::vector<std::array<int, 6>> lines;  // runs, hits and errors of each side
    std::uint64_t draws = 0;
    bool operator==(const Played&) const = default;
  };
  auto play = [](bool leftovers) {
    test::TestProgram t{2024};
    Program& p = t.p();
    test::WriteFixtureLeague(p, kTeams);
    p.rules->LeagueRules.ApplyRecordsToAllTime = 0;
    p.rules->LeagueRules.SaveComputerGameFilms = 0;
    if (leftovers)
      for (std::size_t slot = 1; slot <= kSlotCount; ++slot)
        for (int place = test::kFixturePlayersPerTeam + 1; place <= kRosterPlaces; ++place) {
          const int position = place % 11;
          p.working->PlayerTable[slot][static_cast<std::size_t>(place)] =
              test::MakeFixturePlayer(300 + place, 9, "Leftover" + std::to_string(place), position,
                                      position == 1 && place % 2 == 0, 1985);
        }
    p.rules->LeagueRules.SeasonLength = 3;
    SetSchedule(p, {{1, 2, 5, 1, "CC", 1}, {3, 4, 5, 1, "CC", 2}, {2, 3, 5, 2, "CC", 1}});
    LoadGameScores(p);
    p.rng.Seed(4646);
    AutoPlayRun run;
    run.SuppressEndMessage = 1;
    MarkScheduledGames(p, MarkRange::Season, 0, 5, 1);
    EXPECT_EQ(RunMarkedGames(p, run).gamesPlayed, 3);
    LoadGameScores(p);
    Played out;
    for (int r = 1; r <= p.calendar->GameResultCount; ++r) {
      const GameResultRecord& g = p.calendar->GameResultTable[static_cast<std::size_t>(r)];
      out.lines.push_back({g.FinalRuns[1], g.FinalHits[1], g.FinalErrors[1], g.FinalRuns[2], g.FinalHits[2],
                           g.FinalErrors[2]});
    }
    out.draws = p.rng.DrawCount();
    return out;
  };
  const Played alone = play(false);
  ASSERT_EQ(alone.lines.size(), 3u);
  EXPECT_TRUE(play(true) == alone);
}

// An instant game is played in its own park's configuration, whatever park the last
// shown game used.
TEST_F(AutoPlayLeague, AnInstantGameUsesItsOwnPark) {
  std::vector<Game> games = {{1, 2, 5, 1, "CC", 1}, {3, 4, 5, 1, "CC", 2}};
  Start(games);
  p.calendar->ScheduleTable[2].GameParkNumber = 3;
  auto& parks = p.catalog->BallparkTable;
  parks.assign(11, BallparkRecord{});
  parks[1].ParkEraFirstYear[2] = 1980;
  parks[1].ParkEraLastYear[2] = 1990;
  parks[3].ParkEraFirstYear[1] = 1900;
  parks[3].ParkEraLastYear[1] = 2000;
  struct Case {
    int game, park, era;
  };
  for (const Case& c : std::vector<Case>{{1, 1, 2}, {2, 3, 1}}) {
    // What a shown game elsewhere left behind.
    p.catalog->ParkNumber = 7;
    p.catalog->ParkEra = 3;
    Mark(p, c.game);
    AutoPlayRun run;
    run.SuppressEndMessage = 1;
    ASSERT_EQ(PlayCommandChosen(p, run), AutoPlayStep::QuickGame);
    EXPECT_EQ(p.catalog->ParkNumber, c.park) << c.game;
    EXPECT_EQ(p.catalog->ParkEra, c.era) << c.game;
    EXPECT_EQ(p.game->CurrentScheduleGame, c.game);
    ASSERT_TRUE(PlayStartedQuickGame(p));
    EXPECT_TRUE(CommitQuickGame(p));
  }
}

// An instant game's two teams are set up for play before they load, so their loads
// skip the historical corrections; the end of the run forgets them, but for the two
// teams of a game it hands to the game screen.
TEST_F(AutoPlayLeague, AnInstantGamesTeamsAreSetUpForPlayBeforeTheyLoadAndTheRunForgetsThem) {
  Start({{1, 2, 5, 1, "CC", 1}, {3, 4, 5, 2, "HC", 1}});
  Mark(p, 1);
  AutoPlayRun run;
  run.SuppressEndMessage = 1;
  ASSERT_EQ(PlayCommandChosen(p, run), AutoPlayStep::QuickGame);
  EXPECT_EQ(p.session.GameInProgress, "Y");
  const auto& marks = p.working->TeamLoadedForPlay;
  EXPECT_EQ((std::array<int, 5>{marks[0], marks[1], marks[2], marks[3], marks[4]}), (std::array<int, 5>{0, 1, 1, 0, 0}));
  for (int slot : {1, 2})
    for (int k = 1; k <= kRosterPlaces; ++k)
      if (p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)].PlayerTeamNumber > 0) {
        EXPECT_EQ(p.working->PlayerExtraTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)].CorrectionsStamp, 0)
            << slot << " " << k;
      }
  ASSERT_TRUE(PlayStartedQuickGame(p));
  EXPECT_TRUE(CommitQuickGame(p));

  // A whole run: the instant game's marks are gone at its end; the shown game it hands
  // on keeps its own two.
  p.working->TeamLoadedForPlay[1] = 1;
  const AutoPlayOutcome out = PlayDayCommand(p, run, MarkRange::Season, 5, 1);
  EXPECT_EQ(out.last, AutoPlayStep::ShownGame);
  EXPECT_EQ((std::array<int, 5>{marks[0], marks[1], marks[2], marks[3], marks[4]}), (std::array<int, 5>{0, 0, 0, 1, 1}));
}

// A shown game's team short of players stops the run as Pause does.
TEST_F(AutoPlayLeague, AShownGameWithTooFewPlayersStopsTheRun) {
  Start({{1, 2, 5, 1, "HC", 1}, {3, 4, 5, 2, "CC", 1}});
  TeamRecord r = ReadTeamRecord(p, 1);
  for (int place = 10; place <= kRosterPlaces; ++place) r.RosterPlayerNumbers[static_cast<std::size_t>(place)] = 0;
  WriteTeamRecord(p, 1, r);
  AutoPlayRun run;
  t.prompts().ExpectMessage("Does Not Have Enough Players!");
  const AutoPlayOutcome out = PlayDayCommand(p, run, MarkRange::Season, 5, 1);
  EXPECT_EQ(out.last, AutoPlayStep::RosterRefused);
  EXPECT_TRUE(out.stopped);
  EXPECT_EQ(Status(p, 1), 'U');
  EXPECT_EQ(Status(p, 2), 'U');
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(AutoPlayLeague, PlayOnAComputerGameHandsItToTheScreenAsHumanGame) {
  Start({{1, 2, 5, 1, "CC", 1}});
  AutoPlayRun run;
  const AutoPlayOutcome out = GamePlayCommand(p, run, 1);
  EXPECT_EQ(out.last, AutoPlayStep::ShownGame);
  EXPECT_EQ(out.shownGame, 1);
  EXPECT_EQ(p.game->SideManagerKind[1], "H");
  EXPECT_EQ(p.game->SideManagerKind[2], "H");
  EXPECT_EQ(p.game->QuickPlayMode, 0);
  EXPECT_EQ(p.session.GameInProgress, "Y");
  EXPECT_EQ(p.session.AutoPlayRunning, "N");
  EXPECT_EQ(Status(p, 1), 'N');
}

}  // namespace
}  // namespace bb
