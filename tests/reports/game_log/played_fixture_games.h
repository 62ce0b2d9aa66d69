// Played games between the fixture league's teams 1 and 2 for the report windows'
// tests: a played-game record and a box file (header record only) per game, each
// side's ten players with a batting line, the tenth pitching the whole game.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "records/game/box_score_record.h"
#include "records/game/game_result_record.h"
#include "records/team_record.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"
#include "support/test_program.h"

namespace bb::test {

using FixtureRosters = std::array<std::vector<int>, 3>;  // [team] the first ten record numbers

inline FixtureRosters FirstTenOfTeams(Program& p) {
  FixtureRosters roster;
  for (int team = 1; team <= 2; ++team) {
    const TeamRecord record = ReadTeamRecord(p, team);
    for (int k = 1; k <= 10; ++k) roster[team].push_back(record.RosterPlayerNumbers[static_cast<std::size_t>(k)]);
  }
  return roster;
}

// Game g on `month`/g: the visitors (team 2 on odd g) score g mod 6, the home side 3;
// the box's one text line reads "Game g box".
inline void PlayFixtureGame(TestProgram& t, const FixtureRosters& roster, int month, int g) {
  Program& p = t.p();
  const int visitor = g % 2 == 0 ? 1 : 2, home = 3 - visitor;
  auto byte = [](int n) { return static_cast<std::uint8_t>(n); };
  GameResultRecord r;
  r.GameTeamNumbers = {0, byte(visitor), byte(home)};
  r.ScheduledMonth = byte(month);
  r.ScheduledDay = byte(g);
  r.GameNumberOfDay = 1;
  r.BoxFormatCode = kBoxFormatYear;
  r.ResultGameKind = 'L';
  r.FinalRuns = {0, byte(g % 6), 3};
  const int n = p.calendar->GameResultCount + 1;
  r.BoxScoreName = "BOX" + std::to_string(n);
  AppendGameResult(p, r);
  BoxScoreHeaderRecord h;
  h.TeamNumber = {byte(visitor), byte(home)};
  h.Runs = {byte(g % 6), 3};
  h.Hits = {byte(5 + g % 4), 8};
  h.GameMonth = byte(month);
  h.GameDay = byte(g);
  h.SavedInning = 9;
  h.PlayoffFlag = "N";
  h.ShortBoxLineCount = 1;
  h.ShortBoxLines[0] = "Game " + std::to_string(g) + " box";
  for (int side = 1; side <= 2; ++side) {
    const auto& players = roster[static_cast<std::size_t>(side == 1 ? visitor : home)];
    for (std::size_t i = 0; i < players.size(); ++i) {
      const int line = static_cast<int>(i) + 1;
      h.BoxPlayerId[BoxSideLine(side, line)] = static_cast<std::int16_t>(players[i]);
      h.BattingExtras[BoxSideLine(side, line)].Games = 1;
      BoxBattingLine& b = h.BattingLines[BoxHandSideLine(1, side, line)];
      b.AtBats = 4;
      b.BaseHits = byte((line + g) % 4);
      b.HomeRuns = byte((line * g) % 5 == 0 ? 1 : 0);
      if (i + 1 == players.size()) {
        BoxPitchingLine& pl = h.PitchingLines[BoxSideLine(side, line)];
        pl.GamesPitched = 1;
        pl.GamesStarted = 1;
        pl.OutsRecorded = 27;
        pl.EarnedRuns = byte(g % 3);
        h.PitchingAllowedLines[BoxHandSideLine(1, side, line)].BaseHits = 7;
      }
    }
  }
  WriteWholeFile(t.league() / ("BOX" + std::to_string(n) + ".BOX"), EncodeBoxHeader(h));
}

}  // namespace bb::test
