#include "engine/session/headless_game.h"

#include <string>

#include "program/program.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_session.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/manager_port.h"
#include "engine/driver/lineup_announcements.h"
#include "engine/driver/play_driver.h"
#include "store/league/roster_limits.h"

namespace bb {

void StartHeadlessGame(Program& p, const HeadlessGameSetup& setup) {
  GameState& g = Game(p);
  p.session.GameKind = setup.gameKind;
  p.session.GameOver = "N";
  p.session.GameUnderway = "N";
  g.GameDayNight = setup.dayNight;
  g.ScheduledGameFlag = setup.scheduleGame > 0 ? "Y" : "N";
  g.CurrentScheduleGame = setup.scheduleGame;
  g.ScheduleMonth = setup.month;
  g.ScheduleDay = setup.day;
  g.PlayoffGameFlag = "N";
  InitGameSession(p);
  ResetPlayDriverState(p);
  g.SideManagerKind[1] = g.SideManagerKind[2] = "C";
  g.QuickPlayMode = 1;
  p.session.GameInProgress = "Y";
  // A league game between computer teams lets each general manager fit its roster
  // to the day's limits before the lineups are made, visitors first.
  if (setup.gameKind == "L") {
    SetRosterLimitForDate(p);
    for (int slot = 1; slot <= 2; ++slot) p.Manager().MakeComputerRosterMoves(p, slot);
  }
  p.Manager().SetBothComputerLineups(p);
  AnnounceLineupChanges(p);
  // With the lineups set play may begin, as the game screen's start gate marks it
  // for a shown game, so the first pitch finds the game under way in both.
  BeginGameUnderway(p);
}

namespace {

// The error of a play that had nobody at bat or nobody pitching; empty otherwise.
std::string EmptyMatchupError(const GameState& g) {
  if (g.PlayStartBatter > 0 && g.PlayStartPitcher > 0) return std::string();
  std::string who = g.PlayStartBatter <= 0 ? "no batter for side " + std::to_string(g.PlayStartBattingSide)
                                           : "no pitcher for side " + std::to_string(g.PlayStartFieldingSide);
  return "The game stopped: " + who + " could be set in inning " + std::to_string(g.Inning) +
         " (are the players of the teams in slots 1 and 2 on those teams?)";
}

}  // namespace

bool PlayHeadlessPlay(Program& p, HeadlessGameResult& result) {
  if (!IsYes(p.session.GameInProgress) || IsYes(p.session.GameOver)) {
    result.finished = IsYes(p.session.GameOver);
    return false;
  }
  PlayNextPlay(p);
  ++result.plays;
  result.finished = IsYes(p.session.GameOver);
  if (result.finished) return false;
  result.error = EmptyMatchupError(Game(p));
  return result.error.empty() && IsYes(p.session.GameInProgress);
}

HeadlessGameResult PlayHeadlessGame(Program& p, int playLimit) {
  HeadlessGameResult result;
  while (result.plays < playLimit && PlayHeadlessPlay(p, result)) {
  }
  result.finished = IsYes(p.session.GameOver);
  return result;
}

}  // namespace bb
