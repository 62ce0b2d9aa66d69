/*
 * Decides where the runners, the batter-runner, the fielders and the ball should stand at the end
 * of one line of a play. CompleteRunnerLinePoints loads the points stored for the line and passes
 * them through the batter, destination, line-code, result and wild-throw rules, where a later rule
 * may overwrite an earlier one. A left of zero or less stands for no point. The rules draw random
 * numbers and set flags on the shared stage, so changing their order changes the outcome. The
 * runners' and batter's points are written back to the stage; those of the fielders and the ball
 * are only returned.
 */
#include "game/animation/runner_line_points.h"

#include <algorithm>
#include <cmath>

#include "game/animation/field_stage.h"
#include "game/animation/stage_tools.h"

namespace bb {
namespace {

struct Pt {
  double left = 0, top = 0;
};

// Index 4 is home, so callers can pass b + 1 for the next base, and third leads home. Out-of-range
// numbers are pulled to the nearest base: 0 gives first.
Pt Base(const FieldStage& s, int b) {
  b = std::clamp(b, 1, 4);
  return Pt{static_cast<double>(s.BaseScreenLeft[Ix(b)]), static_cast<double>(s.BaseScreenTop[Ix(b)])};
}
// The ratio is the share of the way from a to b: 0 stays on a, 1 is b, and 0.7 from home to first
// is 70 percent down the line.
Pt Blend(Pt a, Pt b, double r) { return Pt{a.left * (1 - r) + b.left * r, a.top * (1 - r) + b.top * r}; }

void SetRunner(RunnerLinePoints& p, int r, Pt at) {
  p.runnerLeft[Ix(r)] = at.left;
  p.runnerTop[Ix(r)] = at.top;
}
void SetBatter(RunnerLinePoints& p, Pt at) {
  p.batterLeft = at.left;
  p.batterTop = at.top;
}
void SetFielder(RunnerLinePoints& p, int i, Pt at) {
  p.fielderLeft[Ix(i)] = at.left;
  p.fielderTop[Ix(i)] = at.top;
}
// The flag marks a real target: without it Glide leaves the ball where it is and GlideSteps does
// not use its distance.
void SetBall(RunnerLinePoints& p, Pt at) {
  p.ballTarget = true;
  p.ballLeft = at.left;
  p.ballTop = at.top;
}

bool NextCodesThrow(const FieldStage& s, int line) {
  for (int k = line + 1; k <= std::min(line + 3, kStageLines - 1); ++k) {
    int c = s.LineAnimationCode[Ix(k)];
    if (c >= 101 && c <= 104) return true;
  }
  return false;
}

// The batter-runner's point completed for the line.
void BatterPoint(FieldStage& s, RunnerLinePoints& p, int code, int line) {
  const PlayFacts& f = s.facts;
  const std::string& r = f.PlayResult;
  Pt b1 = Base(s, 1), b2 = Base(s, 2), b3 = Base(s, 3);
  // Matches only a point copied exactly from first base, and moves it 25 left and up while the
  // batter has yet to get there.
  if (p.batterLeft == b1.left && p.batterLeft > 0 && !s.BatterAtFirstFlag && !s.BatterRanThroughFirst && !AnyOf(r, {"D", "T", "HR"}))
    SetBatter(p, Pt{b1.left - 25, b1.top - 25});
  if ((code == 128 || code == 129) && (r == "D" || r == "T")) {
    // The share of the way from first to second. A rating of 6 with a draw of 0.5 gives 0.145, and
    // a rating of 9 gives 0.19; the floor of 0.03 keeps a slow batter just past first.
    double k = std::max(0.13 + 0.03 * StageUniform(s) + (f.BatterRunningRating - 6) * 0.015, 0.03);
    SetBatter(p, Blend(b1, b2, k));
  }
  if (code >= 401 && code <= 409 && r == "T" && NextCodesThrow(s, line)) SetBatter(p, Blend(b2, b3, 0.13 + 0.03 * StageUniform(s)));
  if (code >= 401 && code <= 409 && r == "FO" && !f.InternetClient && NextCodesThrow(s, line)) {
    for (int b = 1; b <= 3; ++b) {
      // Only the runner on the lowest occupied base who has a destination takes the short lead
      // toward the next base; the break leaves the others as they are.
      if (f.RunnerDestination[Ix(b)] == 0 || f.RunnerAtPlayStart[Ix(b)] == 0) continue;
      SetRunner(p, b, Blend(Base(s, b), Base(s, b + 1), 0.11 + 0.03 * StageUniform(s)));
      break;
    }
  }
}

// The ball's target and the fielders' glides by the line code.
void CodeTargets(FieldStage& s, RunnerLinePoints& p, int code, int line) {
  const PlayFacts& f = s.facts;
  const bool photo = s.ChalkboardIconMode == 2;
  const double photoShift = photo ? s.FielderPhotoOffset : 0;
  if (code >= 91 && code <= 99) {
    int fielder = code - 90;
    SetBall(p, Pt{s.LineFielderLeft[Ix(line)][Ix(fielder)], s.LineFielderTop[Ix(line)][Ix(fielder)]});
  } else if (code >= 101 && code <= 103) {
    Pt b = Base(s, code - 100);
    SetBall(p, Pt{b.left - 20 - photoShift + (photo ? s.PhotoWidth / 2 : 0), b.top});
  } else if (code == 104) {
    const StageSprite& c = s.fielder[2];
    // A throw home is aimed at the middle of the catcher's sprite where it stands now, not at the
    // plate.
    SetBall(p, Pt{c.left + c.width / 2 - photoShift, c.top});
    if (f.BuntCalled && f.RunnerOnThirdBreaks) SetRunner(p, 3, Base(s, 4));
  } else if (code == 105) {
    Pt b2 = Base(s, 2), h = Base(s, 4);
    // Works out as the midpoint of second and home, shifted 120 left and 150 up. Second at (5000,
    // 2000) and home at (5000, 6000) give (4880, 3850).
    SetBall(p, Pt{0.5 * (b2.left - 100) + 0.5 * (h.left - 100) - 20, 0.5 * (b2.top - 100) + 0.5 * h.top - 100});
  } else if (code >= 107 && code <= 109) {
    int z = code - 100;
    SetBall(p, Pt{s.ZoneLeft[Ix(z)] - 20.0, static_cast<double>(s.ZoneTop[Ix(z)])});
  } else if (code >= 300 && code <= 399) {
    // The tens digit is the fielder and the units digit the base: 342 brings the ball and fielder
    // 4 to runner 2's present place. A tens digit of 0 sends the ball alone.
    int fielder = (code - 300) / 10 % 10, base = (code - 300) % 10;
    if (base >= 1 && base <= 3) {
      const StageSprite& box = s.runner[Ix(base)];
      SetBall(p, Pt{box.left - photoShift, box.top});
      if (fielder >= 1) SetFielder(p, fielder, Pt{box.left - (photo ? s.PhotoWidth / 2 : 0), box.top});
    }
  } else if (code >= 400 && code <= 499) {
    // The units digit is the receiver, so 406 throws to fielder 6; a units digit of 0 sets no
    // target.
    int fielder = code % 10;
    if (fielder >= 1) {
      const StageSprite& at = s.fielder[Ix(fielder)];
      SetBall(p, Pt{at.left - s.MarkerInsetLeft - 10 - photoShift, at.top - s.MarkerInsetTop - 10});
    }
  }
  if (code == 13) {
    // Replaces the line's stored fielder points with their present places, so they have nowhere to
    // go.
    for (int i = 1; i <= 9; ++i) SetFielder(p, i, Pt{s.fielder[Ix(i)].left, s.fielder[Ix(i)].top});
  }
  if (code >= 101 && code <= 103) {
    int b = code - 100;
    if (f.PlayResult == "CATCHERPICKOFF") SetFielder(p, 3, Pt{Base(s, 1).left - 100, Base(s, 1).top});
    if (f.PlayResult == "LO") {
      if (f.RunnersGoingOnLineOut) {
        // The share toward the next base is (2 - k) / 2: a draw of 0.5 gives k = 1.7 and puts him
        // 15 percent of the way.
        double k = 1.9 - 0.4 * StageUniform(s);
        Pt a = Base(s, b), c = Base(s, b + 1);
        SetRunner(p, b, Pt{(a.left * k + c.left * (2 - k)) / 2, (a.top * k + c.top * (2 - k)) / 2});
      } else {
        SetRunner(p, b, Base(s, b));
      }
    }
  }
  if (code == 128 || code == 129) {
    s.RunnersStartedFlag = 1;
    int bf = f.BallFielder;
    if (bf >= 7 && bf <= 9) {
      const int plus = StageRandomInt(s, 50);  // the two draws in their written order
      double left = s.ball.left + plus - StageRandomInt(s, 50);
      double top = s.ball.top;
      if (code == 129) top += s.FieldScaleY * (50 + StageRandomInt(s, 50));
      left += s.FieldScaleX * StageDrawSpread(s, 50);
      double fence = s.ZoneFenceFrontTop;
      // A smaller top lies farther out, so a point beyond the fence is brought back in front of
      // it. Ball and fielder then get the same point and meet there.
      if (top < fence) top = fence + s.FieldScaleY * StageRandomInt(s, 400);
      SetBall(p, Pt{left, top});
      SetFielder(p, bf, Pt{left, top});
    }
  }
}

// The points by the play's result.
void ResultPoints(FieldStage& s, RunnerLinePoints& p, int code) {
  // The blocks run from top to bottom and several can apply to one play, so the later one wins.
  // Moving a block can change who ends up where.
  PlayFacts& f = s.facts;
  const std::string& r = f.PlayResult;
  Pt b1 = Base(s, 1), b2 = Base(s, 2), home = Base(s, 4);
  if (r == "K" || r == "KE") {
    SetFielder(p, 3, Pt{b1.left - 100, b1.top});
    SetBatter(p, r == "KE" ? b1 : Blend(home, b1, 0.7));
  }
  if (r == "RUNDOWN-GB") {
    SetRunner(p, 1, b2);
    if (f.RunnerOnBase[3] > 0 || f.BasesAtPlayStart == Bases{1, 2} || f.BasesAtPlayStart == Bases{1, 2, 3}) SetRunner(p, 2, Base(s, 3));
    if (f.RunnerOnBase[4] > 0 || f.BasesAtPlayStart == Bases{1, 2, 3}) SetRunner(p, 3, home);
  }
  if (r == "BANG" || r == "BANGS") {
    for (int b = 1; b <= 3; ++b) {
      if (f.RunnerAtPlayStart[Ix(b)] == 0) continue;
      Pt mid = Blend(Base(s, b), Base(s, b + 1), 0.5);
      double a = StageRandomInt(s, 100), c = StageRandomInt(s, 100), d = StageRandomInt(s, 100), e = StageRandomInt(s, 100);
      SetRunner(p, b, Pt{mid.left + a - c, mid.top + d - e});
    }
    // Must follow the loop above, as these cases overwrite the halfway points it has just set.
    if (f.BasesAtPlayStart == Bases{2, 3}) SetRunner(p, 2, b2);
    if (f.RunnerSafe == "Y") {
      if (f.BasesAtPlayStart == Bases{2}) SetRunner(p, 2, b2);
      if (f.BasesAtPlayStart == Bases{3} || f.BasesAtPlayStart == Bases{2, 3}) SetRunner(p, 3, Pt{Base(s, 3).left, Base(s, 3).top - 200 * s.FieldScaleY});
    }
  }
  bool groundFamily = AnyOf(r, {"GB", "GBE", "GOODBUNT", "BADBUNT", "ODD-BASES-EMPTY-OUT"}) && f.PriorResultCode != "WACKY-EMPTY-SORGB";
  if (groundFamily) {
    for (int b = 1; b <= 3; ++b) {
      Pt a = Base(s, b), c = Base(s, b + 1);
      // The weights 0.3 and 1.7 over 2 put each runner 85 percent of the way to the next base.
      if (f.RunnerAtPlayStart[Ix(b)] > 0) SetRunner(p, b, Pt{(0.3 * a.left + 1.7 * c.left) / 2, (0.3 * a.top + 1.7 * c.top) / 2});
    }
    // A local copy, so the shifts below leave the play's own depth as it was. RunnerFromThirdGoes
    // comes last and settles on M whatever was drawn. How many draws are taken depends on the
    // depth and the rating, which affects later draws too.
    std::string d = f.GrounderDepth;
    if (f.BatterRunningRating >= StageRandomInt(s, 7) + 3) {
      if (d == "M" && StageRandomInt(s, 3) == 1) d = "S";
      else if (d == "L" && StageRandomInt(s, 3) == 1) d = "M";
    }
    if (StageRandomInt(s, 3) == 1) d = "S";
    if (f.RunnerFromThirdGoes) d = "M";
    if (r != "GB" || code == 101 || code == 199) {
      if (!s.BatterAtFirstFlag && code != 199) {
        // Half of v is the share of the way to first: S puts the batter at 85 percent, L and L+ at
        // 60, anything else at 75.
        double v = d == "S" ? 1.7 : (d == "L" || d == "L+") ? 1.2 : 1.5;
        SetBatter(p, Pt{(v * b1.left + (2 - v) * home.left) / 2, (v * b1.top + (2 - v) * home.top) / 2});
        if (s.PreviousLineCode == 102) SetBatter(p, Blend(home, b1, 0.8));
      }
      if (r == "GBE") SetBatter(p, b1);
    } else if (!f.PickoffThrowFlag && !s.BatterAtFirstFlag && p.batterLeft <= 0) {
      SetBatter(p, Blend(home, b1, 0.5));
    }
    const StageSprite& batter = s.batter[Ix(f.PitcherSplit == 1 ? 1 : 2)];
    if (f.BangPlay && batter.top > b1.top && !s.BatterAtFirstFlag) SetBatter(p, b1);
    if (r == "GB" && f.RunnerDestination[3] == 4 && f.RunnerSafe == "Y") SetRunner(p, 3, home);
    if (f.FirstBasemanTakesIt == 1) SetFielder(p, 3, Pt{b1.left - 100, b1.top});
  }
  if (code == 101 && r == "GB" && !f.BasesOccupied.Empty() && !f.BuntCalled && f.BallLocation != 2 && f.BallFielder != 2) {
    int loc = f.BallLocation;
    bool side = loc == 50 || loc == 5 || loc == 56 || loc == 6 || loc == 64 || loc == 4 || loc == 43;
    bool slow = f.GrounderDepth == "S" || (f.GrounderDepth == "M" && StageRandomInt(s, 3) == 1);
    // Sends the catcher up the first-base line: 75 percent of the way across from home to first
    // but only 40 percent of the way up.
    if (side && slow) SetFielder(p, 2, Pt{(home.left + 3 * b1.left) / 4, (1.5 * home.top + b1.top) / 2.5});
  }
  if (r == "S" && !f.BuntCalled && !f.BangPlay && !s.BatterRoundedFirst) {
    s.BatterRoundedFirst = 1;
    double a = StageRandomInt(s, 100), c = StageRandomInt(s, 100), d = StageRandomInt(s, 100), e = StageRandomInt(s, 100);
    SetBatter(p, Pt{b1.left - (b1.left - b2.left) / 6 + a - c, b1.top - (home.top - b1.top) / 7 + d - e});
  }
  // Comes after the single's rounding point so that a batter sent on heads for second itself.
  if (f.PlayContinuation == "STRETCH-S" && code == 102 && f.BaseCoachSends) SetBatter(p, b2);
  if (f.PitcherCoversFirst) SetFielder(p, 1, Pt{b1.left - 100, b1.top});
  if (r == "FOUL" && f.BuntCalled) {
    SetFielder(p, 5, Blend(Base(s, 3), home, 0.5));
    SetFielder(p, 3, Blend(b1, home, 0.5));
  }
  bool thirdStillThere = f.RunnerAtPlayStart[3] > 0 && f.RunnerOnBase[3] == f.RunnerAtPlayStart[3];
  if (r == "BADBUNT" && thirdStillThere) SetRunner(p, 3, Base(s, 3));
  // Has the last word on runner 3: a break for home overrides the hold at third set just above for
  // a bad bunt.
  if (f.BuntCalled && f.RunnerOnThirdBreaks && code != 0 && f.RunnerAtPlayStart[3] > 0) SetRunner(p, 3, home);
}

// A wild throw misses its base.
void WildThrow(FieldStage& s, RunnerLinePoints& p, int code, int line) {
  const PlayFacts& f = s.facts;
  if (!f.FieldingErrorFlag || code < 101 || code > 104 || f.LineFielder[Ix(line)] != 0) return;
  // Only a line with the play's last throw code goes astray; earlier throws with other codes reach
  // their base.
  if (code != s.LastThrowLineCode) return;
  int bf = f.BallFielder;
  // Shifts the target CodeTargets has set, so it must run after it. With a draw of 200 a throw to
  // first lands 700 to the right. A throw to third goes right from fielders 5 and 6 and left from
  // 3 and 4; from others it is unchanged.
  if (code == 101 || (code == 103 && (bf == 5 || bf == 6))) p.ballLeft += 500 + StageRandomInt(s, 500);
  else if (code == 103 && (bf == 3 || bf == 4)) p.ballLeft -= 500 + StageRandomInt(s, 500);
  else if (code == 102 || code == 104) p.ballTop += 400 + StageRandomInt(s, 400);
}

}  // namespace

RunnerLinePoints CompleteRunnerLinePoints(FieldStage& s, int code) {
  const PlayFacts& f = s.facts;
  const int line = std::clamp(s.AnimatedLine, 0, kStageLines - 1);
  RunnerLinePoints p;
  for (int r = 1; r <= 3; ++r) {
    p.runnerLeft[Ix(r)] = s.LineRunnerLeft[Ix(line)][Ix(r)];
    p.runnerTop[Ix(r)] = s.LineRunnerTop[Ix(line)][Ix(r)];
  }
  p.batterLeft = s.LineBatterLeft[Ix(line)];
  p.batterTop = s.LineBatterTop[Ix(line)];
  for (int i = 1; i <= 9; ++i) {
    p.fielderLeft[Ix(i)] = s.LineFielderLeft[Ix(line)][Ix(i)];
    p.fielderTop[Ix(i)] = s.LineFielderTop[Ix(line)][Ix(i)];
  }
  BatterPoint(s, p, code, line);
  // A throw over keeps the runners at their bases; a runner with a destination
  // and no point of the line goes to it.
  for (int r = 1; r <= 3; ++r) {
    if (f.RunnerAtPlayStart[Ix(r)] == 0) continue;
    int dest = f.RunnerDestination[Ix(r)];
    // On a pickoff throw this replaces even a point the line gave; otherwise only a runner without
    // a point is sent to his destination.
    if (f.PickoffThrowFlag) SetRunner(p, r, Base(s, dest > 0 ? dest : r));
    else if (dest > 0 && p.runnerLeft[Ix(r)] <= 0) SetRunner(p, r, Base(s, dest));
  }
  CodeTargets(s, p, code, line);
  ResultPoints(s, p, code);
  WildThrow(s, p, code, line);
  // In the photo mode a fielder covering a base stands beside its photo.
  if (s.ChalkboardIconMode == 2) {
    for (int i = 1; i <= 6; ++i) {
      for (int b = 1; b <= 3; ++b) {
        Pt at = Base(s, b);
        // Within 100 of a base in both directions counts as covering it. With the base at 5000, a
        // marker 300 wide and a photo 600 wide, the fielder's left becomes 4400.
        if (std::fabs(p.fielderLeft[Ix(i)] - at.left) <= 100 && std::fabs(p.fielderTop[Ix(i)] - at.top) <= 100)
          p.fielderLeft[Ix(i)] = at.left - s.fielder[Ix(i)].markerWidth - s.PhotoWidth / 2;
      }
    }
  }
  for (int r = 1; r <= 3; ++r) {
    // Stored only after every rule has run, so completing the same line again starts from these
    // finished points instead of the ones it was first given.
    s.LineRunnerLeft[Ix(line)][Ix(r)] = p.runnerLeft[Ix(r)];
    s.LineRunnerTop[Ix(line)][Ix(r)] = p.runnerTop[Ix(r)];
  }
  s.LineBatterLeft[Ix(line)] = p.batterLeft;
  s.LineBatterTop[Ix(line)] = p.batterTop;
  return p;
}

}  // namespace bb
