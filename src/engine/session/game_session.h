// Setting up a game: InitGameSession returns the whole game state to its initial
// values and fixes the game's conditions (day or night and start time, the balls and
// strikes of the season's rules, the designated-hitter rule, mound visits, replay
// challenges), prepares the day's score ticker and runs the per-game preparations
// of both teams and the park.
//
// Before the call the caller has loaded the visitors into slot 1 and the home team
// into slot 2 and set GameKind, GameDayNight, ScheduledGameFlag, CurrentScheduleGame,
// ScheduleMonth, ScheduleDay and PlayoffGameFlag. Afterwards it sets the managers
// (SideManagerKind), the lineups, QuickPlayMode and GameInProgress.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace bb {

struct Program;

void InitGameSession(Program& p);
// Forgets which teams were set up for a game (TeamLoadedForPlay), so that their next
// loads run the historical corrections again: called when the scheduled-games window
// closes and when a headless auto-play run ends.
void ClearTeamsLoadedForPlay(Program& p);
// Marks the teams of slots 1 and 2 as set up for a game.
void MarkSlotTeamsLoadedForPlay(Program& p);
// The lineups are set and play may begin: the game's weather is drawn in full when
// it has none yet (later draws keep the rain chance and the pitch limits), then
// GameUnderway is "Y". A game shown on the screen and one played without display
// both pass here before their first pitch.
void BeginGameUnderway(Program& p);

// The balls for a walk and strikes for a strikeout of a season's rules.
std::pair<int, int> OldBallStrikeRules(int seasonYear);
// The season a GameEra setting above 1 plays in: 1876 + Int((era - 2) / 2).
int EraSettingSeason(int gameEra);
// "Y" when the designated hitter bats in a game between these teams.
std::string DesignatedHitterRule(int visitingTeam, int homeTeam, const int leagueUsesDh[3],
                                 const std::string& interleagueDh, int homeTeamDhRule);
// The league (1 or 2) both teams belong to for the calibration pass, 0 when they
// belong to different leagues or to none.
int CalibrationLeagueOf(int visitingTeam, int homeTeam);
// True for a league folder whose name ends in "PROJECTION" (any case, with or
// without a closing separator).
bool IsProjectionFolder(std::string_view folder);

}  // namespace bb
