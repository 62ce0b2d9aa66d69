// Played games passed between two copies of one league: the games one copy played
// by auto-play, exported and imported into the other, leave both copies alike; the
// synchronisation rebuilds a league's statistics from its own games alike too.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "league/exchange/game_export.h"
#include "league/exchange/game_import.h"
#include "league/exchange/league_sync.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "records/game/game_result_record.h"
#include "records/player/player_record.h"
#include "records/game/posting_records.h"
#include "records/record_book_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "season/autoplay/auto_play.h"
#include "season/scheduled/scheduled_fixture.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"
#include "support/fixture_league.h"
#include "league/exchange/exchange_fixture.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;
// Team numbers run from 1 to this count, the same four teams that MakeExchangeLeague writes. The
// pairing table below names teams 1 to 4 directly, so a change here alone would not change the
// schedule.
constexpr int kTeams = 4;

// Fifteen dates of two games each: every pairing of the four teams, home and away.
std::vector<test::SkedGame> ThirtyGames() {
  // Each row is one date and holds every team exactly once, so no team plays twice on a day. The
  // last three rows repeat the first three with the two teams of each game swapped.
  const int pairs[6][2][2] = {{{1, 2}, {3, 4}}, {{1, 3}, {2, 4}}, {{1, 4}, {2, 3}},
                              {{2, 1}, {4, 3}}, {{3, 1}, {4, 2}}, {{4, 1}, {3, 2}}};
  std::vector<test::SkedGame> games;
  // Fifteen dates over six rows do not divide evenly: rows 0 to 2 come up three times and rows 3
  // to 5 twice. With d = 7 the row is 7 % 6 = 1, so May 8 has 1 against 3 and 2 against 4.
  for (int d = 0; d < 15; ++d)
    for (int g = 0; g < 2; ++g) {
      test::SkedGame s{pairs[d % 6][g][0], pairs[d % 6][g][1], 5, d + 1};
      // The two games of a date share month and day, so the slot, 1 or 2, tells them apart.
      s.slot = g + 1;
      games.push_back(s);
    }
  return games;
}

// The season length of 15 agrees with the schedule, in which each team has one game on each of the
// fifteen dates. Both copies go through here, so they start from the same teams and schedule.
void MakeLeague(Program& p) { test::MakeExchangeLeague(p, ThirtyGames(), 15); }

// What the two copies must agree on.
void ExpectSameLeague(Program& a, Program& b, const std::string& when) {
  // This check runs twice in the test, and the trace tells which of the two stages a failure
  // belongs to.
  SCOPED_TRACE(when);
  for (int team = 1; team <= kTeams; ++team) {
    const TeamRecord x = ReadTeamRecord(a, team), y = ReadTeamRecord(b, team);
    EXPECT_EQ(x.ReplayWins, y.ReplayWins) << team;
    EXPECT_EQ(x.ReplayLosses, y.ReplayLosses) << team;
    EXPECT_EQ(x.HomeWins, y.HomeWins) << team;
    EXPECT_EQ(x.HomeLosses, y.HomeLosses) << team;
    EXPECT_EQ(x.DivisionWins, y.DivisionWins) << team;
    EXPECT_EQ(x.DivisionLosses, y.DivisionLosses) << team;
    EXPECT_EQ(x.WinStreak, y.WinStreak) << team;
  }
  // The result and schedule tables compared below are held in memory, so both are loaded again
  // first; otherwise they could show a state from before the last import.
  LoadGameScores(a);
  LoadGameScores(b);
  const CalendarState& ca = *a.calendar;
  const CalendarState& cb = *b.calendar;
  // The count must agree before the loop, because the loop runs to a's count and indexes both
  // tables with it. A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(ca.GameResultCount, cb.GameResultCount);
  // Results are compared by position, so both copies must hold the games in the same order too.
  // Entries are numbered from 1.
  for (int n = 1; n <= ca.GameResultCount; ++n) {
    const GameResultRecord& x = ca.GameResultTable[static_cast<std::size_t>(n)];
    const GameResultRecord& y = cb.GameResultTable[static_cast<std::size_t>(n)];
    EXPECT_EQ(x.GameTeamNumbers, y.GameTeamNumbers) << n;
    EXPECT_EQ(x.FinalRuns, y.FinalRuns) << n;
    EXPECT_EQ(x.FinalHits, y.FinalHits) << n;
    EXPECT_EQ(x.ScheduledMonth, y.ScheduledMonth) << n;
    EXPECT_EQ(x.ScheduledDay, y.ScheduledDay) << n;
    EXPECT_EQ(x.ScheduleIndexOfGame, y.ScheduleIndexOfGame) << n;
  }
  ASSERT_EQ(ca.ScheduledGameCount, cb.ScheduledGameCount);
  for (int n = 1; n <= ca.ScheduledGameCount; ++n) {
    const ScheduleGameRecord& x = ca.ScheduleTable[static_cast<std::size_t>(n)];
    const ScheduleGameRecord& y = cb.ScheduleTable[static_cast<std::size_t>(n)];
    EXPECT_EQ(x.ScheduledGameStatus, y.ScheduledGameStatus) << n;
    EXPECT_EQ(x.FinalRuns, y.FinalRuns) << n;
  }
  const auto players = RecordCount(a.LeagueFile(kPlayerFileName), kPlayerRecordLength, 0.5);
  ASSERT_EQ(players, RecordCount(b.LeagueFile(kPlayerFileName), kPlayerRecordLength, 0.5));
  int batted = 0;
  for (std::int64_t n = 1; n <= players; ++n) {
    const PlayerRecord x = ReadPlayerRecord(a, n), y = ReadPlayerRecord(b, n);
    for (int split = 1; split <= 2; ++split) {
      EXPECT_EQ(BlockLine(x.SplitBattingLines, split, kReplayKind), BlockLine(y.SplitBattingLines, split, kReplayKind))
          << "player " << n << " split " << split;
      EXPECT_EQ(BlockLine(x.SplitPitchingLines, split, kReplayKind), BlockLine(y.SplitPitchingLines, split, kReplayKind))
          << "player " << n << " split " << split;
      // At-bats are summed over all players and both splits, so that the check after the loop can
      // tell real agreement from two leagues whose lines are all zero.
      batted += BlockLine(x.SplitBattingLines, split, kReplayKind).AtBats;
    }
    // kReplayKind counts from 1 while this array counts from 0, hence the minus one; BlockLine
    // takes the kind as it is.
    EXPECT_EQ(x.PitchingTotals[kReplayKind - 1].Wins, y.PitchingTotals[kReplayKind - 1].Wins) << n;
    EXPECT_EQ(x.PitchingTotals[kReplayKind - 1].Losses, y.PitchingTotals[kReplayKind - 1].Losses) << n;
  }
  EXPECT_GT(batted, 0);
  EXPECT_EQ(ReadWholeFile(a.LeagueFile(kStandingsSnapshotFileName)), ReadWholeFile(b.LeagueFile(kStandingsSnapshotFileName)));
}

TEST(ExchangeRoundTrip, ImportedGamesAndASynchronisedLeagueMatchTheGamesPlayed) {
  test::TestProgram ta{2024}, tb{2024};
  Program& a = ta.p();
  Program& b = tb.p();
  MakeLeague(a);
  MakeLeague(b);

  // The book has to be read before the games are run, since it is the baseline for the comparison
  // after them.
  const Bytes bookBefore = ReadWholeFile(a.LeagueFile(kRecordBookFileName));
  AutoPlayRun run;
  run.SuppressEndMessage = 1;
  MarkScheduledGames(a, MarkRange::Season, 0, 5, 1);
  const AutoPlayOutcome played = RunMarkedGames(a, run);
  ASSERT_EQ(played.gamesPlayed, 30);
  // The games set marks in the book (so that B's book has something to match).
  EXPECT_NE(ReadWholeFile(a.LeagueFile(kRecordBookFileName)), bookBefore);
  LoadGameScores(a);
  ASSERT_EQ(a.calendar->GameResultCount, 30);

  // Marks are indexed by game number from 1 to 30, so there are 31 entries and entry 0 belongs to
  // no game. ExportGames turns each exported game's mark from selected to done.
  std::vector<int> marks(31, kExportSelected);
  const fs::path file = ta.root() / "from-a.ZTX";
  const ExportOutcome out = ExportGames(a, marks, file);
  ASSERT_TRUE(out.error.empty()) << out.error;
  EXPECT_EQ(out.written, 30);
  EXPECT_TRUE(out.missingBoxList.empty());
  for (int n = 1; n <= 30; ++n) EXPECT_EQ(marks[static_cast<std::size_t>(n)], kExportDone);
  EXPECT_EQ(ImportFileGameCount(file), 30);

  // B has played nothing itself, so all thirty games must be posted, and the file is gone once
  // they are.
  const ImportOutcome in = ImportGames(b, {file});
  EXPECT_EQ(in.Posted(), 30);
  for (const ImportedGame& g : in.games) EXPECT_EQ(g.refusal, ImportRefusal::None) << g.message;
  EXPECT_FALSE(fs::exists(file));
  ExpectSameLeague(a, b, "after the import");
  // The record book measured each imported game as the games played in A measured
  // them. (The synchronisation keeps the book: A's games then meet it a second time.)
  EXPECT_EQ(ReadWholeFile(a.LeagueFile(kRecordBookFileName)), ReadWholeFile(b.LeagueFile(kRecordBookFileName)));

  // The same file again: every game is played already, nothing changes.
  const fs::path again = tb.root() / "again.ZTX";
  // The second file is exported from B itself, which works only because the import left B with
  // complete games of its own.
  std::vector<int> marksB(31, kExportSelected);
  ASSERT_EQ(ExportGames(b, marksB, again).written, 30);
  const auto before = ReadWholeFile(b.LeagueFile(kScoresFileName));
  // One message is expected for each refused game, thirty in all, and they must be queued before
  // ImportGames raises them.
  for (int n = 1; n <= 30; ++n) tb.prompts().ExpectMessage("Game Already Played:");
  const ImportOutcome twice = ImportGames(b, {again});
  EXPECT_EQ(twice.Posted(), 0);
  for (const ImportedGame& g : twice.games) EXPECT_EQ(g.refusal, ImportRefusal::AlreadyPlayed);
  EXPECT_EQ(ReadWholeFile(b.LeagueFile(kScoresFileName)), before);
  // A file whose games were all played already goes.
  EXPECT_FALSE(fs::exists(again));

  ta.prompts().ExpectMessage("Synchronize complete!");
  // A exports its own thirty games and takes them in again, leaving no exchange file in the
  // program folder. B has not changed since its import, so it serves as the reference for the
  // rebuilt league.
  const SyncOutcome sync = Synchronize(a);
  ASSERT_TRUE(sync.ran) << sync.refusal;
  EXPECT_EQ(sync.exported, 30);
  EXPECT_EQ(sync.imported.Posted(), 30);
  EXPECT_FALSE(fs::exists(a.folders.ProgramFolder / kSynchronizeFileName));
  ExpectSameLeague(a, b, "after the synchronisation");
  EXPECT_TRUE(ta.prompts().Failures().empty());
  EXPECT_TRUE(tb.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
