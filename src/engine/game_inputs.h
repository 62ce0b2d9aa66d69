// What the game engine reads of the other areas' state (schedule, teams, managers,
// rules, settings, ballparks, players), gathered in one place so the engine's
// routines read plain facts about the game they are playing.
#pragma once

#include <string>

namespace bb {

struct Program;

// The schedule entry of a game.
struct ScheduleFacts {
  bool Found = false;
  char DayNightFlag = ' ';  // 'D' or 'N'
  int GameOfDay = 0;        // 1 or 2 for a doubleheader's games
  int Month = 0, Day = 0;
  int VisitingTeam = 0, HomeTeam = 0;
};

// The schedule entry of the game being played. A game that does not come from the
// schedule has none; its day or night is then the game's own (GameDayNight), so a
// schedule number left over from an earlier game is never read.
ScheduleFacts ScheduleFactsOfGame(Program& p);
ScheduleFacts ScheduleFactsOf(Program& p, int gameNumber);
int ScheduledGameCount(Program& p);

// Hot or cold weather shortens every starter's leash: players of both sides whose
// pitch-count limit is above 70 lose 5 from it and from their estimated pitch count
// when `extreme`; both values are then kept at 0 or more.
void AdjustPitchLimitsForWeather(Program& p, bool extreme);

}  // namespace bb
