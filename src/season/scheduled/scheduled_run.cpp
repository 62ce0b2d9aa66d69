#include "season/scheduled/scheduled_run.h"

#include <cstddef>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "season/autoplay/auto_play.h"
#include "season/scheduled/scheduled_commands.h"
#include "store/league/league_rules.h"
#include "records/schedule_record.h"
#include "store/save_failure.h"
#include "store/settings/text_tables.h"

namespace bb {

void ScheduledRun::Start(Program& p) {
  played_ = 0;
  marked_ = 0;
  pauseRequested_ = false;
  const CalendarState& c = *p.calendar;
  for (int i = 1; i <= c.ScheduledGameCount; ++i)
    if (c.ScheduleTable[static_cast<std::size_t>(i)].ScheduledGameStatus == 'N') ++marked_;
}

RunTick ScheduledRun::EndGame(Program& p, AutoPlayRun& run) {
  inGame_ = false;
  if (CommitQuickGame(p)) ++played_;
  run.TimerContinuation = "Y";
  return RunTick::GamePosted;
}

RunTick ScheduledRun::StopShort(Program& p, AutoPlayRun& run) {
  // A game that cannot go on is not posted; the run stops with it.
  inGame_ = false;
  p.session.GameInProgress = "N";
  StopAutoPlay(p, run);
  return RunTick::Ended;
}

RunTick ScheduledRun::Step(Program& p, AutoPlayRun& run, bool followLive) {
  // A step runs from the window's timer: a write that fails in it (a full disk, a
  // folder made read-only or taken away) ends the run with a message, never the
  // program.
  try {
    RepairsFailTheAction oneMessage(p);
    return Advance(p, run, followLive);
  } catch (const std::exception& e) {
    inGame_ = false;
    StopAfterWriteFailure(p, run, e.what());
    return RunTick::WriteFailed;
  }
}

RunTick ScheduledRun::Advance(Program& p, AutoPlayRun& run, bool followLive) {
  if (inGame_) {
    // Exit gave the game up: nothing is saved or posted.
    if (p.session.GameInProgress != "Y") {
      inGame_ = false;
      p.session.GameOver = "N";
      return RunTick::Abandoned;
    }
    if (run.AutoPlayPauseRuleHit == 1) return RunTick::Idle;
    if (p.session.GameOver == "Y") return EndGame(p, run);
    if (!followLive || run.AutoPlayFinishRequested == 1) {
      if (!PlayStartedQuickGame(p)) return StopShort(p, run);
      return EndGame(p, run);
    }
    tracker_.BeforePlay(p);
    HeadlessGameResult one;
    const bool more = PlayHeadlessPlay(p, one);
    const PauseFacts facts = tracker_.Facts(p);
    heldBy_ = PauseRulesHolding(p.rules->LeagueRules, facts);
    if (ApplyPauseRules(p.rules->LeagueRules, facts, run) == 1) {
      p.session.AutoPlayRunning = "N";
      return RunTick::Held;
    }
    if (one.finished) return EndGame(p, run);
    return more ? RunTick::Played : StopShort(p, run);
  }
  // The run holds after a finished game until a command starts another.
  if (run.AutoPlayFinishRequested == 1) return RunTick::Idle;
  if (pauseRequested_) {
    pauseRequested_ = false;
    PauseScheduledRun(p, run);
    return RunTick::Paused;
  }
  switch (PlayCommandChosen(p, run)) {
    case AutoPlayStep::QuickGame:
      inGame_ = true;
      run.AutoPlayPauseRuleHit = 0;
      run.PauseAfterNextPlay = 0;
      return RunTick::GameStarted;
    case AutoPlayStep::ShownGame: return RunTick::ShownGame;
    case AutoPlayStep::RosterRefused:
      p.session.GameInProgress = "N";
      StopAutoPlay(p, run);
      return RunTick::Ended;
    case AutoPlayStep::Refused: return RunTick::Idle;
    default: return RunTick::Ended;
  }
}

std::string ScheduledRun::ProgressText(Program& p) const {
  const GameState& g = Game(p);
  return "Playing " + TableText(p.settings->tables.MonthNames, g.ScheduleMonth) + " " + std::to_string(g.ScheduleDay) +
         ": " + std::to_string(played_) + " of " + std::to_string(marked_) + " games";
}

}  // namespace bb
