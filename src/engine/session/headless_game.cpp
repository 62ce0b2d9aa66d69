#include "engine/session/headless_game.h"

#include "program/program.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_session.h"
#include "engine/session/game_state.h"
#include "engine/driver/lineup_announcements.h"
#include "engine/driver/play_driver.h"
#include "manager/computer_lineups.h"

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
  for (int side = 1; side <= 2; ++side) {
    ChooseComputerLineupPlayers(p, side);
    SetComputerBattingOrder(p, side);
  }
  AnnounceLineupChanges(p);
  g.QuickPlayMode = 1;
  p.session.GameInProgress = "Y";
}

HeadlessGameResult PlayHeadlessGame(Program& p, int playLimit) {
  HeadlessGameResult result;
  while (IsYes(p.session.GameInProgress) && !IsYes(p.session.GameOver) && result.plays < playLimit) {
    PlayNextPlay(p);
    ++result.plays;
  }
  result.finished = IsYes(p.session.GameOver);
  return result;
}

}  // namespace bb
