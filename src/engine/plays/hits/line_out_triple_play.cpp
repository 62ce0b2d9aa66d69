// A line out with runners on first and second finished as a triple play: the
// shortstop's unassisted one, or around the bases with a throw to second and a
// throw to first.
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hits/air_ball_steps.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "program/program.h"

namespace bb {
namespace {

// Adds to the running summary and then rewrites the log entry from the whole of it, so each call
// replaces the log text. The log keeps the first 120 characters; the summary itself is not cut.
void NoteInSummary(GameState& g, const std::string& text) {
  g.ScoringSummaryText += text;
  CurrentPlayLogEntry(g).LogText = g.ScoringSummaryText.substr(0, 120);
}

// Both out counters move together here. Each of the two ways to finish the play calls this twice,
// once for each runner.
void OneMoreOut(GameState& g) {
  g.Outs += 1;
  g.ErrorAdjustedOuts += 1;
}

void Unassisted(Program& p, const std::string& fromSecond, const std::string& fromFirst) {
  GameState& g = Game(p);
  AppendBatterNotation(p, "u/tp ");
  AppendTextLine(p, "steps on 2nd");
  AppendTextLine(p, "out");
  OneMoreOut(g);
  CueCrowdForOut(p);
  NoteInSummary(g, ", " + fromSecond + " caught off 2nd");
  AppendTextLine(p, "and tags " + fromFirst);
  AppendTextLine(p, "Unassisted Triple Play!");
  HitsOf(p).TriplePlayFlag = 1;
  OneMoreOut(g);
  if (g.QuickPlayMode == 0) CueCrowdForOut(p);
  NoteInSummary(g, ", " + fromFirst + " tagged out");
  CreditTriplePlay(p, 6);
  CreditPutout(p, 6);
  CreditPutout(p, 6);
  // The two pitcher outs match the two runners retired above; the batter's out on the catch is not
  // added in this function.
  CreditPitcherOuts(p, 2);
  BadgeGreatPlay(p, 6, true);
}

void AroundTheBases(Program& p, const std::string& fromSecond, const std::string& fromFirst) {
  GameState& g = Game(p);
  // The fielder who caught the ball is kept in a local because FielderPosition is overwritten
  // below, first with the man covering second and then with 3.
  int catcher = g.play.FielderPosition;
  BadgeGreatPlay(p, catcher, true);
  CreditTriplePlay(p, catcher);
  AppendTextLine(p, "to second");
  AppendTextLine(p, "out");
  OneMoreOut(g);
  CueCrowdForOut(p);
  NoteInSummary(g, ", " + fromSecond + " caught off 2nd");
  // The second baseman covers second unless he caught the ball himself. A catch by 6, or by 3,
  // gives cover 4, while a catch by 4 gives cover 6.
  int cover = catcher == 4 ? 6 : 4;
  g.play.FielderPosition = cover;
  CreditThrowOut(p, catcher, cover);
  if (cover != catcher) CreditTriplePlay(p, cover);
  // After a catch by the shortstop the notation gains "4 " here and "3/tp " once the throw reaches
  // first.
  AppendBatterNotation(p, std::to_string(cover) + " ");
  // With the bases loaded the throw still goes to first, where the out is made.
  AppendTextLine(p, "to first");
  AppendTextLine(p, "got him!");
  AppendTextLine(p, "Triple Play!");
  HitsOf(p).TriplePlayFlag = 1;
  OneMoreOut(g);
  AppendBatterNotation(p, "3/tp ");
  NoteInSummary(g, ", " + fromFirst + " caught off 1st");
  g.play.FielderPosition = 3;
  CreditThrowOut(p, cover, 3);
  // A first baseman who made the catch already had his triple play credited at the top, so he must
  // not get it twice.
  if (catcher != 3 && cover != 3) CreditTriplePlay(p, 3);
}

}  // namespace

void ResolveLineDriveTriplePlay(Program& p) {
  GameState& g = Game(p);
  g.HighlightMarked = "Y";
  std::string fromSecond = RunnerLastName(p, 2), fromFirst = RunnerLastName(p, 1);
  g.hitGame.TriplePlaysBySide[static_cast<std::size_t>(g.FieldingSide)] += 1;
  bool shortstop = g.play.FielderPosition == 6;
  // The draw is made only when the shortstop has the ball, since the test stops early for other
  // fielders. One value in thirty then gives the unassisted play.
  if (shortstop && RandomInt(p, 30) == 1) Unassisted(p, fromSecond, fromFirst);
  else AroundTheBases(p, fromSecond, fromFirst);
  g.play.TriplePlayMade = 1;
  g.PlayContinuation = "N";
}

}  // namespace bb
