// A team's 162-game season of played games, each with its box file, and the
// player card's game logs of one of its players built over it: the benchmark and
// the instruction count (bench/count_instructions.sh logs) share it.
#pragma once

#include <cstdint>
#include <string>

#include "bench_program.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "records/game/game_result_record.h"
#include "records/team_record.h"
#include "roster/player_card/game_logs/game_log_builder.h"
#include "store/league/game_results.h"

namespace bench {

// Builds a small league in memory and on disk, then runs the game log display over it. The
// constructor sets up five teams, puts the logged team and one named player in slot 1, and calls
// AddGame once per game to append a result and write its box file. Build then makes the logs with
// a header cache that the caller owns, so the caller decides whether a build starts with no
// headers or with those an earlier build kept.
inline constexpr int kLogTeam = 3;
inline constexpr int kLogGames = 162;

struct CardLogsBench {
  BenchProgram b{"card-logs"};
  bb::Program& p = b.p;

  CardLogsBench() {
    const int opponents[] = {45, 12, 20, 61};
    // These numbers repeat the opponents above plus the logged team; an opponent added there needs
    // its table entry here too.
    for (int team : {kLogTeam, 45, 12, 20, 61}) {
      bb::TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
      t.TeamInUse = 1;
      t.TeamCity = "City " + std::to_string(team);
      t.TeamAbbreviation = "T" + std::to_string(team % 100);
    }
    bb::WorkingSet& w = *p.working;
    w.SlotTeamNumber[1] = kLogTeam;
    w.TeamSlot = 1;
    w.CurrentTeam = kLogTeam;
    bb::PlayerRecord& r = w.PlayerTable[1][1];
    r.PlayerRecordNumber = 7;
    r.FirstName = "Walt";
    r.LastName = "Kessler";
    // April to September, a game a day, a double-header each Sunday of the fixture.
    int n = 0;
    // Each month yields 34 games (30 days, second games on days 7, 14, 21 and 28), so four months
    // give 136 and the 162nd falls on day 23 of month 8.
    for (int month = 4; month <= 9 && n < kLogGames; ++month)
      for (int day = 1; day <= 30 && n < kLogGames; ++day)
        for (int game = 1; game <= (day % 7 == 0 ? 2 : 1) && n < kLogGames; ++game) {
          AddGame(month, day, game, opponents[n % 4], n);
          ++n;
        }
  }

  // Everything varies with k, the game's number from zero, so each run builds the same season. For
  // k = 5 the opponent is 12, the logged team is the visitor, and the score is 5 to 7.
  void AddGame(int month, int day, int game, int opponent, int k) {
    const bool home = k % 2 == 0;
    const int visitor = home ? opponent : kLogTeam, homeTeam = home ? kLogTeam : opponent;
    const int runsV = k % 7, runsH = (k * 3) % 8;
    bb::GameResultRecord g;
    g.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(homeTeam)};
    g.ScheduledMonth = static_cast<std::uint8_t>(month);
    g.ScheduledDay = static_cast<std::uint8_t>(day);
    g.BoxFormatCode = bb::kBoxFormatYear;
    g.FinalRuns = {0, static_cast<std::uint8_t>(runsV), static_cast<std::uint8_t>(runsH)};
    g.ResultGameKind = 'L';
    g.GameNumberOfDay = static_cast<std::uint8_t>(game);
    // The append comes before the box file is written because the record number it returns goes
    // into that file's name.
    const int record = bb::AppendGameResult(p, g);
    bb::BoxScoreHeaderRecord h;
    h.TeamNumber = {static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(homeTeam)};
    h.Runs = {static_cast<std::uint8_t>(runsV), static_cast<std::uint8_t>(runsH)};
    const int side = home ? 2 : 1;
    h.BoxPlayerId[bb::BoxSideLine(side, 3)] = 7;
    h.BattingExtras[bb::BoxSideLine(side, 3)].Games = 1;
    h.BattingExtras[bb::BoxSideLine(side, 3)].Runs = static_cast<std::uint8_t>(k % 2);
    bb::BoxBattingLine& line = h.BattingLines[bb::BoxHandSideLine(1, side, 3)];
    line.AtBats = static_cast<std::uint8_t>(3 + k % 3);
    line.BaseHits = static_cast<std::uint8_t>(k % 4);
    line.HomeRuns = static_cast<std::uint8_t>(k % 9 == 0 ? 1 : 0);
    line.RunsBattedIn = static_cast<std::uint8_t>(k % 3);
    bb::WriteWholeFile(p.LeagueFile("BOX" + std::to_string(record) + ".BOX"), bb::EncodeBoxHeader(h));
  }

  // Both logs of the player; the batting log's rows.
  int Build(bb::GameLogHeaderCache& headers) {
    bb::GameLogPlayer who;
    who.slot = 1;
    who.rosterIndex = 1;
    const bb::GameLogs logs = bb::DisplayGameLogs(p, who, bb::GameLogChoice{}, bb::GameLogFilters{}, headers);
    // One grid row is not a game, so a full season gives 162 here.
    return logs.BatLogGrid.Rows() - 1;
  }
};

}  // namespace bench
