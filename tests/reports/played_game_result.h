// A played-games record for the game-list tests: the two teams, the date and game of
// the day, the runs and innings, a league or playoff game, both records after it,
// the three pitchers' texts (the loser's longer than its column), the teams' star
// lines and a current box-score name "BOX" and the day.
#pragma once

#include <cstdint>
#include <string>

#include "records/game/game_result_record.h"

namespace bb::test {

inline GameResultRecord PlayedGameResult(int visitor, int home, int month, int day, int gameOfDay, int vRuns, int hRuns,
                                         int innings, char kind = 'L') {
  GameResultRecord g;
  g.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
  g.ScheduledMonth = static_cast<std::uint8_t>(month);
  g.ScheduledDay = static_cast<std::uint8_t>(day);
  g.GameNumberOfDay = static_cast<std::uint8_t>(gameOfDay);
  g.FinalRuns = {0, static_cast<std::uint8_t>(vRuns), static_cast<std::uint8_t>(hRuns)};
  g.InningsPlayed = static_cast<std::uint8_t>(innings);
  g.ResultGameKind = kind;
  g.RecordAfterGame = {"", "1-1", "2-0"};
  g.WinningPitcherText = "Winner W (1-0)   ";
  g.LosingPitcherText = "Loser L (0-1) and more";
  g.SavePitcherText = "";
  g.StarLines = {"Visitor star", "Home star", "", "", "", ""};
  g.BoxScoreName = "BOX" + std::to_string(day);
  g.BoxFormatCode = 2004;
  return g;
}

}  // namespace bb::test
