// The small league the exchange's tests pass games through: four fixture teams on
// a schedule of their own, with no films and the league's book alone; and every
// game of it played by auto-play.
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "program/program.h"
#include "program/rules_state.h"
#include "season/autoplay/auto_play.h"
#include "season/scheduled/scheduled_fixture.h"
#include "store/league/game_results.h"
#include "support/fixture_league.h"

namespace bb::test {

inline void MakeExchangeLeague(Program& p, const std::vector<SkedGame>& games, int seasonLength) {
  WriteFixtureLeague(p, 4);
  p.rules->LeagueRules.ApplyRecordsToAllTime = 0;
  p.rules->LeagueRules.SaveComputerGameFilms = 0;
  p.rules->LeagueRules.SeasonLength = seasonLength;
  SetSked(p, games);
  LoadGameScores(p);
}

// Plays the whole schedule; the played games are then read again.
inline int PlayWholeSchedule(Program& p) {
  AutoPlayRun run;
  run.SuppressEndMessage = 1;
  MarkScheduledGames(p, MarkRange::Season, 0, 5, 1);
  const int played = RunMarkedGames(p, run).gamesPlayed;
  LoadGameScores(p);
  return played;
}

}  // namespace bb::test
