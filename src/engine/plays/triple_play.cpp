// The ground-ball triple play down the third-base line: the third baseman fields
// the grounder, steps on third and throws to second, and the relay to first
// completes three outs. The half-inning is over.
#include "program/program.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_state.h"
#include "engine/plays/ground_ball.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/scoring/play_log.h"
#include "engine/narration/fielding_narration.h"
#include "engine/narration/play_narration.h"

namespace bb {

void ResolveGroundTriplePlay(Program& p) {
  GameState& g = GameOf(p);
  g.BallLocation = 50;
  g.play.FielderPosition = 5;
  int pivot = g.PitcherSplit == 1 ? 6 : 4;
  g.Outs += 3;
  g.hitGame.TriplePlaysBySide[static_cast<std::size_t>(g.FieldingSide)] += 1;
  CreditPitcherOuts(p, 3);
  for (int position : {5, pivot}) {
    CreditPutout(p, position);
    CreditAssist(p, position);
  }
  CreditPutout(p, 3);
  for (int position : {5, pivot, 3}) CreditTriplePlay(p, position);
  CreditAtBat(p);
  g.ScoringSummaryText = BatterSummaryText(p) + " grounded down the 3rd base line, triple play";
  StorePlayLogText(p, g.ScoringSummaryText);
  // Noted like the 5-4-3 triple play of the smash to third.
  SetBatterNotation(p, "G5 ");
  AppendBatterNotation(p, std::to_string(pivot) + "3/tp ");

  BeginGrounderDescription(p);
  AppendTextLine(p, PhraseText(p, 278, "he steps on third"));
  AppendTextLine(p, PhraseText(p, 275, "he fires to 2nd"));
  AppendTextLine(p, "out");
  if (g.QuickPlayMode != 1) CueCrowdForOut(p);
  AppendTextLine(p, PhraseText(p, 140, "over to first"));
  AppendTextLine(p, PhraseText(p, 273, "triple play!"));
  if (g.QuickPlayMode != 1) CueCrowdForOut(p);
  g.play.TriplePlayMade = 1;
}

}  // namespace bb
