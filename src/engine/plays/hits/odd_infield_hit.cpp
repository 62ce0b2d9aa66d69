// The odd single with the bases empty ("ODD-BASES-EMPTY-HIT"): the single stands in
// the statistics; four times in ten the batter then rounds first too far and is
// caught off the base, gets back, or takes second from the rundown; otherwise one of
// six odd infield singles puts him on first.
#include <string>

#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hit_handlers.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/plays/hits/rounding_base.h"
#include "engine/plays/hits/single_steps.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_state.h"
#include "engine/narration/short_pickers.h"
#include "program/program.h"

namespace bb {
namespace {

std::string Name(Program& p, int position) { return FielderDisplayName(p, position); }

// The common ending for singles decided by a throw or a race to the bag. The umpire's sound is set
// while "safe!" is still the current line, and the summary is replaced, not extended.
void SafeOnTheInfield(Program& p) {
  AppendTextLine(p, "safe!");
  CurrentLineData(p).LineUmpireSound = 40;
  CueCrowdNoiseForLine(p);
  PickBaseHitPhrase(p);
  GameOf(p).ScoringSummaryText = BatterSummaryText(p) + " singled on the infield";
}

void NarrateOddInfieldSingle(Program& p) {
  GameState& g = GameOf(p);
  // Draws 1 to 5 give one story each, and 6 to 10 all fall to the default, so the diving stop is
  // told half the time. The collision and the uncovered bag have no "safe!" call and write their
  // own summaries.
  int k = Draw(p, 10);
  switch (k) {
    case 1:
      AppendTextLine(p, "lined down the first base line");
      AppendTextLine(p, "it hit the bag");
      AppendTextLine(p, "right to " + Name(p, 3) + "!");
      AppendTextLine(p, "it's a race to the bag");
      SafeOnTheInfield(p);
      return;
    case 2:
      AppendTextLine(p, "lined down the third base line");
      AppendTextLine(p, "it hit the bag");
      // The draw of 1 or 2 becomes 5 or 6, so the third baseman or the shortstop takes the carom.
      AppendTextLine(p, "right to " + Name(p, Draw(p, 2) + 4) + "!");
      AppendTextLine(p, "long throw to first");
      AppendTextLine(p, "..");
      SafeOnTheInfield(p);
      return;
    case 3:
      AppendTextLine(p, "high hopper towards the mound");
      AppendTextLine(p, Name(p, 5) + " cuts it off");
      AppendTextLine(p, "he collided with " + g.PitcherName + "!");
      CurrentLineData(p).LineFieldSound = 37;
      g.driver.FieldersCollided = "Y";
      PickBaseHitPhrase(p);
      // The fielder left on the play is one of the two who collided, the third baseman or the
      // pitcher, with even chances.
      g.play.FielderPosition = Draw(p, 2) == 1 ? 5 : 1;
      g.ScoringSummaryText = BatterSummaryText(p) + " singled on an infield collision";
      return;
    case 4:
      AppendTextLine(p, "grounded between 1st and 2nd");
      AppendTextLine(p, "fielded by " + Name(p, 3));
      AppendTextLine(p, g.PitcherName + " forgot to cover the bag!");
      PickBaseHitPhrase(p);
      g.ScoringSummaryText = BatterSummaryText(p) + " singled on the infield";
      return;
    case 5:
      AppendTextLine(p, "lined up the middle");
      AppendTextLine(p, "off the mound!");
      AppendTextLine(p, "fielded by " + Name(p, Draw(p, 3) + 3));
      AppendTextLine(p, "he throws to first");
      SafeOnTheInfield(p);
      return;
    default:
      AppendTextLine(p, "hard on the ground up the middle");
      AppendTextLine(p, "diving stop by " + Name(p, 4) + "!");
      AppendTextLine(p, "he flips to " + Name(p, 6) + "!");
      AppendTextLine(p, Name(p, 6) + " throws to first!");
      SafeOnTheInfield(p);
      return;
  }
}

// The ball placed again as `drawAs` until `accept` takes its zone; after the most
// redraws a handler makes, the ball stays at `fallback`.
template <class Accept>
void PlaceBall(Program& p, const char* drawAs, int fallback, Accept accept) {
  GameState& g = GameOf(p);
  BallRedraws redraw(p, drawAs);
  for (int tries = 0; tries < kMaxBallRedraws; ++tries) {
    redraw.Next();
    // One try in a hundred puts the ball at 64 whatever the redraw gave. It still has to pass
    // accept, which may turn it down.
    if (Draw(p, 100) == 1) g.BallLocation = 64;
    if (accept(g.BallLocation)) return;
  }
  // The fallback is not put to accept, so a caller must pass a zone that suits its batted ball
  // type.
  g.BallLocation = fallback;
}

void NarrateRoundingSingle(Program& p) {
  GameState& g = GameOf(p);
  bool quiet = g.QuickPlayMode == 1;
  // Out of a thousand draws, 1 is a pop, 2 to 300 a grounder, 301 to 350 a bloop and the other 650
  // a liner. For the last three, quick play drops the narration but still places the ball, because
  // the caller builds the summary from BallLocation.
  int k = Draw(p, 1000);
  if (k == 1) {
    g.play.BattedBallType = "POP";
    int f = Draw(p, 4) + 2;
    g.play.FielderPosition = f;
    // The zone has to suit the infielder drawn, 3 to 6. The first baseman gets 43 and the third
    // baseman 56, while the second baseman splits evenly between 43 and 64 and the shortstop
    // between 64 and 56.
    g.BallLocation = f == 3 ? 43 : f == 5 ? 56 : f == 4 ? (Draw(p, 2) == 1 ? 43 : 64) : (Draw(p, 2) == 1 ? 64 : 56);
    NarratePopSingle(p);
    return;
  }
  if (k <= 300) {
    g.play.BattedBallType = "GROUNDER";
    PlaceBall(p, "GB", 64, [](int zone) { return zone == 43 || zone == 56 || zone == 64; });
    // A grounder placed at 64 is not left with the catcher; the shortstop takes it.
    if (g.BallLocation == 64 && g.play.FielderPosition == 2) g.play.FielderPosition = 6;
    if (g.BallHardness == "S") g.BallHardness = "L";
    if (!quiet) NarrateGroundBallSingle(p);
    return;
  }
  if (k <= 350) {
    g.play.BattedBallType = "BLOOP";
    // Outfield zones are accepted at once. Zones 3 to 6 pass one time in 50 and the infield gaps
    // one time in 3, so such bloops stay rare; the rest force a redraw. The draws are made inside
    // the test, so the same zone may fail on one try and pass on the next.
    PlaceBall(p, "LO", 8, [&](int zone) {
      if (zone == 7 || zone == 8 || zone == 9 || zone == 78 || zone == 89) return true;
      if (zone >= 3 && zone <= 6) return Draw(p, 50) == 1;
      if (zone == 43 || zone == 56 || zone == 64) return Draw(p, 3) == 1;
      return false;
    });
    if (!quiet) NarrateBloopSingle(p);
    return;
  }
  g.play.BattedBallType = "LINER";
  // Unlike the bloop, a liner is accepted in the infield gaps at once. Zone 1 and zones 3 to 6
  // pass one time in 30.
  PlaceBall(p, "LO", 8, [&](int zone) {
    if (zone == 7 || zone == 8 || zone == 9 || zone == 43 || zone == 56 || zone == 64 || zone == 78 || zone == 89) return true;
    if (zone == 1 || (zone >= 3 && zone <= 6)) return Draw(p, 30) == 1;
    return false;
  });
  if (!quiet) NarrateSingleOddities(p);
}

// Caught off first: the summary's words, the tag and the out for the fielders named.
void CaughtOff(Program& p, const std::string& summary, int thrower, int tagger) {
  // Extends the summary, so the words for the single must already be in it: "singled ..." followed
  // by ", out off 1st".
  GameOf(p).ScoringSummaryText += summary;
  TellBatterTagged(p, "");
  CreditBatterRundownOut(p, thrower, tagger);
}

// Returns true when the batter is out.
bool ResolveBatterCaughtRoundingFirst(Program& p) {
  GameState& g = GameOf(p);
  // The narration runs with PlayResult set to "S", and the value found on entry is put back
  // straight after it. The copy must be taken before the assignment.
  const std::string entry = g.PlayResult;
  g.PlayResult = "S";
  NarrateRoundingSingle(p);
  g.PlayResult = entry;
  g.ScoringSummaryText = BatterSummaryText(p) + " singled " + SingleDirectionWords(g.BallLocation, false);
  AppendTextLine(p, "base hit");
  // Read only after the narration, which may have changed the position; the name stored next is
  // used for the throw to first.
  int F = g.play.FielderPosition;
  FielderNameOf(p) = Name(p, F);
  const std::string R = g.BatterName;
  // A 1 sends the batter straight back to first, a 2 does so through a rundown, and a 3 turns him
  // towards second again. From 4 to 10 he just rounds the bag and heads back. All but the 3 share
  // the even draw at the end between safe at first and out.
  int k = Draw(p, 10);
  bool out = false;
  if (k <= 3) {
    AppendTextLine(p, R + " " + PhraseText(p, 218, "rounds first"));
    AppendTextLine(p, "he's going for second");
    AppendTextLine(p, "he changed his mind");
    if (k == 1) {
      AppendTextLine(p, "he's hustling back to first");
      AppendTextLine(p, FielderNameOf(p) + " fires to first!");
    } else {
      AppendTextLine(p, "they have him in a rundown!");
      // The shortstop now has the ball, and the position must say so: if the batter is caught off
      // first, the thrower credited below is taken from it.
      F = g.play.FielderPosition = 6;
      AppendTextLine(p, "he's hustling back to first");
      AppendTextLine(p, Name(p, 6) + " fires to first");
    }
    if (k == 3) {
      AppendTextLine(p, "now " + R + " is going back to 2nd");
      // One rundown in three gets an extra trip back and forth. It adds words only; the draw below
      // decides the result.
      if (Draw(p, 3) == 1) {
        AppendTextLine(p, "back to 1st");
        AppendTextLine(p, "back to 2nd");
      }
      AppendTextLine(p, Name(p, 3) + " throws to second");
      g.play.FielderPosition = 6;
      // Safe at second and out at second are equally likely. Both finish inside this block, so the
      // draw for first base is not made as well.
      if (Draw(p, 2) == 1) {
        g.ScoringSummaryText += ", to 2nd on rundown";
        AppendTextLine(p, R + " " + PhraseText(p, 300, "dives for the bag"));
        AppendTextLine(p, Name(p, 6) + " makes the tag");
        AppendTextLine(p, "safe!");
        CurrentLineData(p).LineUmpireSound = 40;
        CueCrowdNoiseForLine(p);
        AppendTextLine(p, "that was close");
        PlaceBatterOnBase(p, 2);
      } else {
        // The narration has the first baseman throw and the shortstop tag: they are
        // the fielders credited.
        g.ScoringSummaryText += ", out trying for 2nd";
        TellBatterTagged(p, Name(p, 6) + " makes the tag");
        CreditBatterRundownOut(p, 3, 6);
        out = true;
      }
      if (g.QuickPlayMode != 1) CueCrowdForOut(p);
      return out;
    }
  } else {
    AppendTextLine(p, R + " " + PhraseText(p, 218, "rounds first"));
    AppendTextLine(p, FielderNameOf(p) + " throws to first!");
    AppendTextLine(p, R + " is heading back to 1st");
  }
  if (Draw(p, 2) == 1) {
    TellBatterBackSafe(p);
    PlaceBatterOnBase(p, 1);
  } else {
    // Only positions 1 to 9 can be credited with the throw. The resolver starts the play at 0, so
    // if no fielder was set on the way the first baseman stands in as thrower.
    int thrower = g.play.FielderPosition >= 1 && g.play.FielderPosition <= 9 ? g.play.FielderPosition : 3;
    CaughtOff(p, k <= 2 ? ", out off 1st" : ", out off first", thrower, 3);
    out = true;
  }
  if (g.QuickPlayMode != 1) CueCrowdForOut(p);
  return out;
}

}  // namespace

void ResolveOddInfieldHit(Program& p) {
  GameState& g = GameOf(p);
  // Clears any position left from before, so that one found later was set during this play.
  g.play.FielderPosition = 0;
  // The hit and the at-bat are credited before the batter's fate is drawn, so the single stands
  // even when he is then caught off the base.
  CreditGrounderBaseHit(p);
  CreditAtBat(p);
  if (Draw(p, 10) <= 4) {
    // The helper places a safe batter itself, on first or second, so this path returns without
    // PutBatterOnFirst. It only reports an out, and the two out counters are raised here.
    if (ResolveBatterCaughtRoundingFirst(p)) {
      g.Outs += 1;
      g.ErrorAdjustedOuts += 1;
    }
    return;
  }
  NarrateOddInfieldSingle(p);
  PutBatterOnFirst(p, true);
}

}  // namespace bb
