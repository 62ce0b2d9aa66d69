// The home-and-road formats of playoff series and the "Playoff Series Formats"
// window's work: which games of a series are at the visitor's park, before which
// games the series changes parks, and the days off and roster limit of the playoffs.
#pragma once

#include "game/posting/playoff_series.h"

#include <string>
#include <vector>

namespace bb {

struct Program;

// One home-and-road format of a series length.
struct HomeRoadFormat {
  std::string name;                 // "2-3-2"
  std::vector<int> visitorParkGames;  // games played with the visitor as the home side
  std::vector<int> parkChangeGames;   // games before which the series changes parks
};

// The formats offered for a series of `length` games (3, 5, 7, 9) in list order;
// empty for other lengths.
const std::vector<HomeRoadFormat>& HomeRoadFormatsOf(int length);
// The format at `position` of a series of `winsNeeded` wins; null when the position
// is outside the length's list (no visitor's-park games, no park changes).
const HomeRoadFormat* HomeRoadFormatAt(int winsNeeded, int position);
// The series changes parks before game `game` (travel days fall there).
bool ParkChangesBeforeGame(int winsNeeded, int position, int game);

// The league's chosen format position for series of `length` games
// (SeriesHomeRoadFormat) lives with the series steps of posting, which read it too.
void SetSeriesHomeRoadFormat(Program& p, int length, int position);

// What the formats window shows.
struct PlayoffFormatView {
  std::vector<std::string> daysOffItems;   // "None", "1 Days" .. "5 Days"
  std::vector<std::string> rosterItems;    // "No Limit", "15 players" .. "45 players"
  std::vector<int> lengths;                // 3, 5, 7, 9
  std::vector<std::vector<std::string>> formatItems;  // per length
  int daysOffBetweenRounds = -1, travelDaysOff = -1;  // list positions (-1 shows nothing)
  std::vector<int> formatPositions;                   // per length (-1 shows nothing)
  int rosterLimitCode = 0;
  bool formatsEnabled = true;  // no series of any bracket has a win
};

// The window's activation: the league rules reloaded, the shown bracket's days off.
PlayoffFormatView ActivatePlayoffFormats(Program& p);
// Each click stores its list's position at once (days off into the shown bracket,
// formats and the roster limit into the league rules).
void ChooseDaysOffBetweenRounds(Program& p, int position);
void ChooseTravelDaysOff(Program& p, int position);
void ChoosePlayoffRosterLimit(Program& p, int position);
// "Ok": the league rules saved.
void ConfirmPlayoffFormats(Program& p);
// Back on the playoffs window: the brackets saved, and re-read (with their repairs)
// while no series of any bracket has a win.
void AfterPlayoffFormats(Program& p);

}  // namespace bb
