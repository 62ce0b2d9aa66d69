// The odd ground out with the bases empty ("ODD-BASES-EMPTY-OUT"): the batter is
// thrown out at first on a grounder told in an unusual way (off the bag, off the
// mound, a collision on a high hopper, a diving stop and flip). The first baseman
// always takes the putout.
#include <string>

#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hit_handlers.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_state.h"
#include "program/program.h"

namespace bb {
namespace {

// What a play function hands back to ResolveOddGroundOut, which does the putout, assists, notation
// and summary in one place. The assists stand in the order the ball was handled, and 0 marks an
// empty slot that earns nothing.
struct OddOut {
  int assists[2] = {0, 0};
  std::string notation;
  std::string summary;
  bool whatAPlay = false;
  int badge = 0;  // the plain badge on the "out!" line
};

// The first baseman moves to the bag on the current line.
void FirstBasemanToBag(Program& p) {
  // This changes the line that is current at the moment of the call, so it must follow the
  // AppendTextLine whose picture it belongs to.
  PlayLinePresentation& line = CurrentLineData(p);
  line.LineFielder = 3;
  line.LineFielderLeft = BaseScreenLeft(1) - 100;
  line.LineFielderTop = BaseScreenTop(1);
}

std::string Name(Program& p, int position) { return FielderDisplayName(p, position); }

// Any position other than 4, 5 or 6 reads as a ball to first, which is how the first baseman's own
// play gets its words.
const char* GroundTo(int position) {
  return position == 4 ? " ground to second" : position == 5 ? " ground to third" : position == 6 ? " ground to short" : " ground to first";
}

OddOut PlayOffTheBag(Program& p) {
  GameState& g = GameOf(p);
  g.BallLocation = 30;
  g.play.FielderPosition = 3;
  AppendTextLine(p, "lined down the first base line");
  AppendTextLine(p, "it hit the bag");
  AppendTextLine(p, "right to " + Name(p, 3) + "!");
  AppendTextLine(p, "it's a race to the bag");
  CurrentLineData(p).LineAnimationCode = 93;
  FirstBasemanToBag(p);
  // The first baseman fields the ball and beats the batter to the bag himself, so there is no
  // assist and the notation has a single digit.
  return {{0, 0}, "G3 ", BatterSummaryText(p) + GroundTo(3)};
}

OddOut PlayOffThirdBag(Program& p) {
  GameState& g = GameOf(p);
  g.BallLocation = 50;
  g.play.FielderPosition = 6;
  AppendTextLine(p, "lined down the third base line");
  // LineCount is read right after the line is appended, so the third baseman is placed on that
  // line and not on a later one.
  PlaceFielderAtBase(p, LineCount(p), 5, 3);
  AppendTextLine(p, "it hit the bag");
  AppendTextLine(p, "right to " + Name(p, 6) + "!");
  CurrentLineData(p).LineAnimationCode = 406;
  AppendTextLine(p, "long throw to first");
  CurrentLineData(p).LineAnimationCode = 101;
  FirstBasemanToBag(p);
  // The throw's animation and the first baseman's position are set before this line is added,
  // which keeps them on "long throw to first".
  AppendTextLine(p, "..");
  return {{6, 0}, "G63 ", BatterSummaryText(p) + GroundTo(6)};
}

OddOut PlayCollision(Program& p) {
  GameState& g = GameOf(p);
  g.BallLocation = 1;
  g.play.FielderPosition = 5;
  AppendTextLine(p, "high hopper towards the mound");
  AppendTextLine(p, Name(p, 5) + " cuts it off");
  AppendTextLine(p, "he collided with " + g.PitcherName + "!");
  CurrentLineData(p).LineFieldSound = 37;
  g.driver.FieldersCollided = "Y";
  AppendTextLine(p, "he throws to first");
  CurrentLineData(p).LineAnimationCode = 101;
  return {{5, 0}, "G53 ", BatterSummaryText(p) + GroundTo(5)};
}

OddOut PlayOffTheMound(Program& p) {
  GameState& g = GameOf(p);
  g.BallLocation = 1;
  AppendTextLine(p, "lined up the middle");
  AppendTextLine(p, "off the mound!");
  // The draw runs from 1 to 3, so f is 4, 5 or 6. A draw of 3 gives the shortstop: one assist for
  // 6, notation "G63 " and the summary ending " ground to short".
  int f = Draw(p, 3) + 3;
  g.play.FielderPosition = g.play.hits.FirstFielderPosition = f;
  AppendTextLine(p, "fielded by " + Name(p, f));
  AppendTextLine(p, "he throws to first");
  CurrentLineData(p).LineAnimationCode = 101;
  CreditGreatPlay(p, f);
  OddOut out{{f, 0}, "G" + std::to_string(f) + "3 ", BatterSummaryText(p) + GroundTo(f)};
  out.badge = f;
  return out;
}

// Called with 6 and 4 or with 4 and 6. Both men earn an assist, diver first, so a stop by the
// shortstop reads "G643 " and one by the second baseman "G463 ". The diving flag set here later
// brings the great play badge in ResolveOddGroundOut.
OddOut PlayDivingStop(Program& p, int diver, int flipTo) {
  GameState& g = GameOf(p);
  g.BallLocation = 64;
  g.play.hits.FirstFielderPosition = 0;
  g.play.DivingPlayFlag = 1;
  g.play.FielderPosition = diver;
  AppendTextLine(p, "hard on the ground up the middle");
  AppendTextLine(p, "diving stop by " + Name(p, diver) + "!");
  AppendTextLine(p, "he flips to " + Name(p, flipTo) + "!");
  AppendTextLine(p, Name(p, flipTo) + " throws to first!");
  CurrentLineData(p).LineAnimationCode = 101;
  OddOut out{{diver, flipTo}, "G" + std::to_string(diver) + std::to_string(flipTo) + "3 ",
             BatterSummaryText(p) + (diver == 6 ? " grounded to short" : " grounded to second")};
  out.whatAPlay = true;
  return out;
}

}  // namespace

void ResolveOddGroundOut(Program& p) {
  GameState& g = GameOf(p);
  // The out and the at-bat are charged once, before the loop, so redrawing a play does not charge
  // them again.
  CreditPitcherOuts(p, 1);
  CreditAtBat(p);
  g.Outs += 1;
  g.ErrorAdjustedOuts += 1;
  OddOut out;
  // Draws of 8 to 10 ask for a diving stop, which needs a second draw of ten no higher than the
  // diver's range: with a range of 7, draws 1 to 7 pass. A failure starts over with a new k. No
  // play function has run by then, so a failed try leaves no narration behind.
  for (int tries = 1;; ++tries) {
    int k = Draw(p, 10);
    // Without this limit, a middle infielder with a very low range could keep the loop going. From
    // the last allowed try on, 8 to 10 turn into 1, the play off the first base bag, which needs
    // no range test.
    if (tries >= kMaxBallRedraws && k >= 8) k = 1;
    if (k <= 2) out = PlayOffTheBag(p);
    else if (k <= 4) out = PlayOffThirdBag(p);
    else if (k == 5) out = PlayCollision(p);
    else if (k <= 7) out = PlayOffTheMound(p);
    else if (k <= 9 && Draw(p, 10) <= FielderRangeAt(p, 6)) out = PlayDivingStop(p, 6, 4);
    else if (k == 10 && Draw(p, 10) <= FielderRangeAt(p, 4)) out = PlayDivingStop(p, 4, 6);
    else continue;
    break;
  }
  AppendTextLine(p, "out!");
  // The umpire's sound, the crowd cue and the plain badge belong to the "out!" line, so they are
  // set before "what a play!" can become the current line.
  CurrentLineData(p).LineUmpireSound = 50;
  CueCrowdForOut(p);
  if (out.badge > 0) CurrentLineData(p).LineFieldingHighlight = out.badge;
  CreditPutout(p, 3);
  for (int a : out.assists) {
    if (a > 0) CreditAssist(p, a);
  }
  if (out.whatAPlay) AppendTextLine(p, "what a play!");
  SetBatterNotation(p, out.notation);
  g.ScoringSummaryText = out.summary;
  // The putout and assists are already credited, so this draw changes only the position left in
  // the play state and not who gets the statistics.
  if (out.assists[0] == 5 && out.notation == "G53 ") g.play.FielderPosition = Draw(p, 2) == 1 ? 5 : 1;
  if (g.QuickPlayMode != 1) CueCrowdForOut(p);
  // After a diving stop FielderPosition still holds the diver, since the redraw above applies only
  // to "G53 ", so the badge goes to him and not to the man who took the flip.
  if (g.play.DivingPlayFlag == 1 || g.play.LeapingPlayFlag == 1) BadgeGreatPlay(p, g.play.FielderPosition, true);
}

}  // namespace bb
