// A regular-season game that reaches a league whose playoffs have begun, dated on
// or after their first game, is taken as a playoff game: it is kept out of the
// schedule and the standings, and its series counts the win and moves the winner on.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "league/exchange/game_export.h"
#include "league/exchange/game_import.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "records/game/game_result_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/playoff_record.h"
#include "records/game/posting_records.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "season/autoplay/auto_play.h"
#include "season/scheduled/scheduled_fixture.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"
#include "store/league/playoffs.h"
#include "support/fixture_league.h"
#include "league/exchange/exchange_fixture.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

void MakeLeague(Program& p) { test::MakeExchangeLeague(p, {{1, 2, 5, 1}}, 1); }

TEST(ImportedPlayoffGames, TheLatePlayoffMarkAndTheSeries) {
  test::TestProgram ta{2024};
  Program& a = ta.p();
  MakeLeague(a);
  ASSERT_EQ(test::PlayWholeSchedule(a), 1);
  const GameResultRecord& game = a.calendar->GameResultTable[1];
  const int winner = game.FinalRuns[1] > game.FinalRuns[2] ? 1 : 2;

  struct Case {
    const char* what;
    int firstPlayoffMonth, firstPlayoffDay;
    int waitingInSeries9;  // the winner of series 2, through to series 9 (0: none)
    bool playoff;
  };
  const Case cases[] = {
      {"dated after the first playoff game", 4, 30, 0, true},
      {"dated on the first playoff game's day, series 2 decided", 5, 1, 3, true},
      {"dated before the first playoff game", 5, 2, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TestProgram tb{2024};
    Program& b = tb.p();
    MakeLeague(b);
    // Playoffs under way: series 3 (of the other half, so that its winner moves on
    // to series 10) has a win, its game is on the played list.
    LoadPlayoffs(b);
    PlayoffStateRecord& r = b.calendar->PlayoffTable[1];
    r.SeriesHomeTeam[1] = 2, r.SeriesOtherTeam[1] = 1;
    r.SeriesHomeTeam[3] = 3, r.SeriesOtherTeam[3] = 4, r.SeriesHomeWins[3] = 1;
    if (c.waitingInSeries9 != 0) {
      r.SeriesHomeTeam[2] = static_cast<std::int16_t>(c.waitingInSeries9), r.SeriesOtherTeam[2] = 4;
      r.SeriesHomeWins[2] = 1;
      r.SeriesHomeTeam[9] = static_cast<std::int16_t>(c.waitingInSeries9);
    }
    r.RoundWinsNeeded[1] = 1;
    r.RoundWinsNeeded[2] = 4;
    SavePlayoffs(b);
    GameResultRecord first;
    InitResultExtension(first);
    first.GameTeamNumbers = {0, 4, 3};
    first.ScheduledMonth = static_cast<std::uint8_t>(c.firstPlayoffMonth);
    first.ScheduledDay = static_cast<std::uint8_t>(c.firstPlayoffDay);
    first.ResultGameKind = 'P';
    WriteWholeFile(b.LeagueFile(kScoresFileName), EncodeGameResult(first));
    const auto snapshotsBefore = FileLength(b.LeagueFile(kStandingsSnapshotFileName));

    std::vector<int> marks(2, kExportSelected);
    const fs::path file = tb.root() / "game.ZTX";
    ASSERT_EQ(ExportGames(a, marks, file).written, 1);
    const ImportOutcome in = ImportGames(b, {file});
    ASSERT_EQ(in.Posted(), 1);
    EXPECT_EQ(in.games[0].playoff, c.playoff);

    LoadGameScores(b);
    LoadPlayoffs(b);
    const CalendarState& cal = *b.calendar;
    ASSERT_EQ(cal.GameResultCount, 2);
    EXPECT_EQ(cal.GameResultTable[2].ResultGameKind, c.playoff ? 'P' : 'L');
    // A playoff game is never matched to the schedule, nor counted in the standings.
    EXPECT_EQ(cal.ScheduleTable[1].ScheduledGameStatus == 'P', !c.playoff);
    EXPECT_EQ(ReadTeamRecord(b, winner).ReplayWins, c.playoff ? 0 : 1);
    EXPECT_EQ(FileLength(b.LeagueFile(kStandingsSnapshotFileName)) > snapshotsBefore, !c.playoff);
    const PlayoffStateRecord& after = cal.PlayoffTable[1];
    const int homeWins = after.SeriesHomeWins[1], otherWins = after.SeriesOtherWins[1];
    if (!c.playoff) {
      EXPECT_EQ(homeWins + otherWins, 0);
      EXPECT_EQ(after.SeriesHomeTeam[9], 0);
      continue;
    }
    // Home team 2 is series 1's first team, visitor 1 its second.
    EXPECT_EQ(homeWins, winner == 2 ? 1 : 0);
    EXPECT_EQ(otherWins, winner == 1 ? 1 : 0);
    // One win decides a round-1 series here: the winner moves on to series 9, as
    // its first team (series 1 feeds that place), beside series 2's winner.
    EXPECT_EQ(after.SeriesHomeTeam[9], winner);
    EXPECT_EQ(after.SeriesOtherTeam[9], c.waitingInSeries9);
    EXPECT_EQ(after.SeriesHomeWins[3], 1);  // the other series as it was
    // The players' lines went to their playoff records, not to the season's: what A
    // credited to the season of its only game.
    int batted = 0;
    for (std::int64_t n = 1; n <= PlayerRecordCount(b.LeagueFile(kPlayerFileName)); ++n) {
      const PlayerRecord season = ReadPlayerRecord(a, n);
      const PlayoffStatsRecord po = ReadPlayoffStatsRecord(b, n);
      for (int hand = 1; hand <= 2; ++hand) {
        EXPECT_EQ(po.PlayoffBattingLines[static_cast<std::size_t>(hand - 1)],
                  BlockLine(season.SplitBattingLines, hand, kReplayKind))
            << n;
        EXPECT_EQ(po.PlayoffPitchingLines[static_cast<std::size_t>(hand - 1)],
                  BlockLine(season.SplitPitchingLines, hand, kReplayKind))
            << n;
        EXPECT_EQ(BlockLine(ReadPlayerRecord(b, n).SplitBattingLines, hand, kReplayKind), StatLine{}) << n;
        batted += po.PlayoffBattingLines[static_cast<std::size_t>(hand - 1)].AtBats;
      }
      EXPECT_EQ(po.PlayoffPitchingTotals.OutsPitched, season.PitchingTotals[kReplayKind - 1].OutsPitched) << n;
      EXPECT_EQ(po.PlayoffBattingExtras.BatterRuns, season.BattingExtrasByKind[kReplayKind - 1].BatterRuns) << n;
    }
    EXPECT_GT(batted, 50);
    EXPECT_TRUE(tb.prompts().Failures().empty());
  }
}

}  // namespace
}  // namespace bb
