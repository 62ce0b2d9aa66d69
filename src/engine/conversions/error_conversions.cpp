/*
 * Copies the play's state out of the game, the picker and the player records into one
 * FieldingErrorPlay, has ConvertFieldingErrorsOn work on that copy, then writes six values back:
 * the result, the ball's location and the picker's two year and league pairs. The other fields are
 * input only, so a change made to one of them there is lost unless a line is added at the end.
 */
#include "engine/conversions/error_conversions.h"

#include "program/program.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/conversions/rare_conversions.h"
#include "engine/conversions/season_errors.h"
#include "program/working_set.h"

namespace bb {

void ConvertFieldingErrors(Program& p) {
  GameState& g = *p.game;
  PickerState& k = g.picker;
  const int fs = g.FieldingSide;
  FieldingErrorPlay play;
  play.PlayResult = g.PlayResult;
  play.BallLocation = g.BallLocation;
  play.MatchupBatterYear = k.MatchupBatterYear;
  play.MatchupBatterLeague = k.MatchupBatterLeague;
  play.NormYear = k.NormYear;
  play.NormLeague = k.NormLeague;
  play.FielderPosition = g.play.FielderPosition;
  play.Outs = g.Outs;
  play.RunnerOnFirst = g.Runners.RunnerOnBase(1) > 0;
  play.AnyRunner = play.RunnerOnFirst || g.Runners.RunnerOnBase(2) > 0 || g.Runners.RunnerOnBase(3) > 0;
  play.BuntOn = g.BuntOn;
  play.GameEra = g.GameEra;
  if (const PlayerRecord* b = GamePlayer(p, g.BattingSide, g.BatterIndex)) play.BatterYear = b->StatYear;
  play.Pitcher = GamePlayer(p, fs, g.PitcherIndex);
  if (play.Pitcher != nullptr) play.PitcherYear = play.Pitcher->StatYear;
  const int pos = play.FielderPosition;
  // Side and position index the tables below, so both are checked first; outside these ranges
  // Fielder and FieldingPct keep their defaults.
  if (fs >= 1 && fs <= 2 && pos >= 1 && pos <= 9) {
    int fielder = g.PlayerAtPosition[static_cast<std::size_t>(fs)][static_cast<std::size_t>(pos)];
    play.Fielder = GamePlayer(p, fs, fielder);
    // The percentage is looked up by the fielder's own index, so it is read only once GamePlayer
    // has found him.
    if (play.Fielder != nullptr)
      play.FieldingPct = p.working->FieldingPct[static_cast<std::size_t>(fs)][static_cast<std::size_t>(fielder)]
                                               [static_cast<std::size_t>(pos)];
  }
  // Position 2 is the catcher. With no valid side the index falls back to 0 and the table is not
  // touched.
  int catcher = fs >= 1 && fs <= 2 ? g.PlayerAtPosition[static_cast<std::size_t>(fs)][2] : 0;
  play.Catcher = GamePlayer(p, fs, catcher);
  play.TiredCatcher = play.Catcher != nullptr && NeedsRestOf(p, fs, catcher) == 1 && GameRulesOf(p).CatcherFatigueRule == 1;
  play.PositionErrorFactor = g.PositionErrorFactor;
  play.RealSeason = RealSeasonErrorsApply(g);

  ConvertFieldingErrorsOn(p, play);
  g.PlayResult = play.PlayResult;
  g.BallLocation = play.BallLocation;
  k.MatchupBatterYear = play.MatchupBatterYear;
  k.MatchupBatterLeague = play.MatchupBatterLeague;
  k.NormYear = play.NormYear;
  k.NormLeague = play.NormLeague;
}

}  // namespace bb
