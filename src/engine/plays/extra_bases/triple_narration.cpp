// How a triple got through: a line drive into a gap or a corner, a fly off the wall,
// a grounder down a line into the corner.
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/plays/extra_bases/extra_base_steps.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "engine/narration/play_narration.h"
#include "program/program.h"

namespace bb {
namespace {

// Puts a triple already placed by zone and fielder into words, with one narrator for each kind of
// flight. Besides the lines, the narrators leave results that the rest of the play reads: whether
// the ball reached or struck the wall, the line on which that is counted, and the fielder who ends
// up with the ball. They take the zone as given and don't change it, so it must be final before
// they are called.
bool OnALine(int loc) { return loc == 30 || loc == 50 || loc == 70 || loc == 90; }

// Marks the current line, so it has to be called after the line the cheer belongs to.
void CueHomeCheer(Program& p) {
  if (HomeBats(Game(p))) CurrentLineData(p).LineSoundCue = kCheerCue;
}

}  // namespace

void NarrateLineDriveTriple(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  NarrationPlayFlags& n = NarrationOf(p);
  BeginLineDriveDescription(p);
  NamePlayFielder(p);
  // Starts from 0 and becomes 1 only if a corner or wall line is told below; ResolveTriple then
  // keeps a relay man for the throw.
  h.ToTheWallFlag = 0;
  int fp = g.play.FielderPosition;
  bool diving = g.play.DivingPlayFlag == 1, leaping = g.play.LeapingPlayFlag == 1;
  if (diving) {
    AppendPhraseLine(p, 38, "he can't come up with it");
    if (OneIn(p, 30)) CurrentLineData(p).LineFielder = fp;
  }
  if (leaping) {
    int r = Roll(p, 10);
    if (r <= 2) {
      // A fielder already named is called "his"; otherwise the line gives his name.
      if (n.FielderNamed == 1) AppendPhraseLine(p, 65, "it's over his head");
      else AppendTextLine(p, PhraseText(p, 67, "over the head of") + " " + n.FielderName);
    } else if (r <= 4) {
      AppendPhraseLine(p, 38, "he can't come up with it");
    } else {
      AppendPhraseLine(p, 65, "it's over his head");
    }
  }
  if (n.OutfielderCharging == 1) {
    AppendPhraseLine(p, 38, "he can't come up with it");
    if (OneIn(p, 2)) {
      g.play.DeepDoubleFlag = "Y";
      SetPhraseLine(p, 92, "it skipped past him");
    }
  }
  int loc = g.BallLocation;
  if (OnALine(loc)) {
    AppendPhraseLine(p, 91, "fair ball");
    EndLineWithExclamation(p);
  }
  if ((loc == 43 || loc == 56 || loc == 64 || loc == 78 || loc == 89) && Roll(p, 10) <= 7) {
    AppendPhraseLine(p, 62, "it's in the gap");
  }
  AppendPhraseLine(p, 59, "that will be extra bases");
  h.WallHitLine = g.PlayLineCount;
  if (OnALine(loc) && Roll(p, 10) <= 8) {
    AppendPhraseLine(p, 61, "it's in the corner");
    h.ToTheWallFlag = 1;
    g.play.DeepDoubleFlag = "Y";
  }
  // Rolled apart from the corner line, so both can be told. A ball down a line misses both 4 times
  // in 100 (0.2 times 0.2), while one in a gap stays short of the wall 2 times in 10.
  if (Roll(p, 10) <= 8) {
    AppendPhraseLine(p, 60, "all the way to the wall");
    h.ToTheWallFlag = 1;
    g.play.DeepDoubleFlag = "Y";
  }
  // The man who leaped, or an infielder who dived, is out of the play, so an outfielder picks up
  // the ball: a third baseman diving in zone 50 gives way to position 7. Zone 56 is a toss-up
  // between left and center.
  if (leaping || (diving && fp < 7)) {
    int& to = g.play.FielderPosition;
    if (loc == 3 || loc == 30) to = 9;
    else if (loc == 5 || loc == 50) to = 7;
    else if (loc == 6 || loc == 56) to = OneIn(p, 2) ? 8 : 7;
    else to = 8;
  }
  CueHomeCheer(p);
  NextLineData(p).LineAnimationCode = 129;
}

void NarrateTripleOffTheWall(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  BeginFlyBallDescription(p);
  NamePlayFielder(p);
  if (g.play.LeapingPlayFlag == 1 || g.play.DivingPlayFlag == 1) {
    if (OneIn(p, 10)) AppendTextLine(p, "he can't get it");
    else AppendPhraseLine(p, 71, "he can't get it");
  }
  if (OneIn(p, 10)) AppendTextLine(p, "it's off the wall");
  else AppendPhraseLine(p, 135, "off the wall!");
  // Makes the summary say "off the wall" and rules out a throw to third without a relay man.
  h.OffTheWallFlag = 1;
  h.WallHitLine = g.PlayLineCount;
  CurrentLineData(p).LineAnimationCode = 129;
  CueHomeCheer(p);
  RemarkOnNamedParkWall(p);
  if (OneIn(p, 2)) AppendPhraseLine(p, 59, "that will be extra bases");
  NextLineData(p).LineAnimationCode = 129;
}

void NarrateGroundTriple(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  g.BallHardness = "L";
  BeginGrounderDescription(p);
  NamePlayFielder(p);
  h.ToTheWallFlag = 1;
  AppendPhraseLine(p, 91, "fair ball");
  EndLineWithExclamation(p);
  if (OneIn(p, 2)) SetTextLine(p, "fair ball!");
  if (OneIn(p, 20)) SetTextLine(p, "just inside the chalk!");
  CueHomeCheer(p);
  AppendPhraseLine(p, 59, "that will be extra bases");
  // Noted before the corner and wall lines are added, so the count stands for the extra-bases
  // line.
  h.WallHitLine = g.PlayLineCount;
  if (Roll(p, 10) <= 9) AppendPhraseLine(p, 61, "it's in the corner");
  AppendPhraseLine(p, 60, "all the way to the wall");
  h.ToTheWallFlag = 1;
  CurrentLineData(p).LineAnimationCode = 128;
  // PlaceTriple uses only zones 30 and 50 for grounders, so these two cases are enough. Without a
  // leap or dive the infielder stays set, and CloseCallAtThird makes the same change if it runs.
  if (g.play.LeapingPlayFlag == 1 || g.play.DivingPlayFlag == 1) {
    if (g.BallLocation == 30) g.play.FielderPosition = 9;
    if (g.BallLocation == 50) g.play.FielderPosition = 7;
  }
}

}  // namespace bb
