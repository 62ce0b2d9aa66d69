// Extra bases on a single: every runner's safe chance, the lead runner's send, the
// throw at him, the trailing runner's try on the throw and the cut-off; the throw
// itself is played out in single_throws.cpp.
#include <cstdlib>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/runners/base_coach.h"
#include "engine/runners/runner_advancement.h"
#include "engine/runners/single_throws.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "program/random_draws.h"
#include "engine/narration/short_pickers.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

// Each call takes a random draw, so the number and order of calls shape the play. Where one
// expression needs two draws, they go into locals first, since C++ does not fix which operand of +
// or < is evaluated first.
int R(Program& p, int n) { return RandomInt(p, n); }
int Round(double x) { return static_cast<int>(RoundHalfEven(x)); }

// A manager's tendency as it enters a threshold: k points for each step of it, as the
// double's and the tag-up's sends and throws take it. (Counted only from the middle
// step, an average manager sent nobody below 66, so the stricter hold of a runner
// going to third could never hold anyone, and his outfielders threw at almost none
// of the runners he sent.)
int TendencyTerm(int k, int tendency) { return k * tendency; }

// Filled once in AdvanceOnSingle before any runner moves, so the scores here do not follow a run
// that comes in later. `t1` is the batting side's tendency 1 and `t11` the fielding side's
// tendency 11; at 0 the computer's rules refuse the send or the throw.
struct SingleFacts {
  int outs = 0;
  int arm = 0;
  int t1 = 3, t11 = 3;
  int batting = 0, fielding = 0;  // runs
  int inning = 0, regulation = 9;
  bool runnersMoving = false;
};

int Speed(Program& p, int base) { return RunnerSpeed(p, base); }

// The chance of the runner on base k before the corrections.
int BaseChance(Program& p, const SingleFacts& f, int k, int carried) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  const std::string& type = g.play.BattedBallType;
  // A ball that is neither bloop nor liner and has none of the three hardness codes keeps the
  // carried value: the finished chance of the base before, or 0 for first base.
  int sc = carried;
  if (type == "BLOOP") sc = f.outs == 2 ? 90 : 40;
  else if (type == "LINER") sc = 35;
  else if (g.BallHardness == "S") sc = 40;
  else if (g.BallHardness == "M") sc = 35;
  else if (g.BallHardness == "L") sc = 30;
  // With two outs every runner is off at the crack of the bat: the whole lift (speed,
  // the arm's two rolls and the extra roll) belongs to that case alone.
  if (f.outs == 2) {
    // A liner starts at 35, and 35 * 1.15 + 45 = 85.25 is stored as 85. Speed 6 adds 15 for 100,
    // and on second base 100 * 1.1 + 6 makes 116. Values above 100 may stand until ShapeChances
    // cuts them.
    sc = Round(sc * 1.15 + 45);
    sc = Round(sc + Speed(p, k) * 2.5);
    if (k == 2) sc = Round(sc * 1.1 + Speed(p, 2));
    if (f.arm <= R(p, 7)) sc += 10;
    if (f.arm <= R(p, 5)) sc += 10;
    sc += R(p, 10);
  }
  // Speed 5 is neutral, as 5 * 3 - 15 = 0; speed 8 adds 9 and speed 2 takes 9 away.
  if (g.Runners.RunnerOnBase(k) != 0) sc += Speed(p, k) * 3 - 15;
  if (r.BallFielder > 6) {
    // A lower arm value helps the runner: arm 3 adds 5 points, arm 8 takes 5 away. Infielders skip
    // this block.
    sc = Round(sc + 2 * (5.5 - f.arm));
    // This lift and the next roll separately and can both land: 40 becomes 77, then 125.
    if (f.arm <= R(p, 4)) sc = Round(sc * 1.3 + 25);
    {
      int a = R(p, 4), b = R(p, 20);
      if (f.arm <= a && sc >= 30 + b) sc = Round(sc * 1.3 + 25);
    }
    if (f.arm >= 6 + R(p, 4)) sc = Round(sc * 0.9 - 5);
  }
  {
    int a = R(p, 3), b = R(p, 10);
    // With two outs both draws must come up 1; with fewer, `a` alone decides. Weak arms can then
    // only raise the chance, and the cuts for strong arms need fewer than two outs.
    if (a == 1 && (b == 1 || f.outs < 2)) {
      if (f.arm <= R(p, 5)) {
        if (sc >= 45 + R(p, 15)) sc += 25 + R(p, 20);
        int c = R(p, 5), d = R(p, 25);
        if (f.arm <= c && sc > 75 + d) sc = 100;
      }
      if (f.outs < 2 && f.arm >= 5 + R(p, 5)) {
        if (sc >= 55 + R(p, 15)) sc -= 5 + R(p, 15);
        if (sc >= 75 + R(p, 15)) sc -= 10 + R(p, 15);
      }
    }
  }
  if (f.outs < 2 && g.play.PriorResultCode == "OF-CHANCE") sc = Round(sc * 0.5);
  if (k == 2) sc -= 10;
  // One draw is added and an equal-sized one taken away, so the chance moves by at most 9 points
  // and neither side is favoured.
  sc += R(p, 10);
  sc -= R(p, 10);
  return sc < 1 ? 1 : sc;
}

void CorrectChances(Program& p, const SingleFacts& f) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  auto& sc = r.SafeChance;
  // One draw decides for all three bases. A season before 1930 always gets the 15 points and one
  // from 1970 on never does; between them, a later year qualifies less often.
  if (SideTeam(p, g.BattingSide).TeamSeasonYear < 1930 + R(p, 40)) {
    for (int k = 1; k <= 3; ++k) sc[At(k)] += 15;
  }
  // Only the runner on second is affected, and not on a full count. Hold rating 6 is neutral: from
  // 50, rating 2 gives 55 and rating 9 gives 46. A missing pitcher counts as 0 and gives 58.
  if (f.outs < 2 && g.Balls + g.Strikes < 5) {
    const PlayerRecord* pitcher = GamePlayer(p, g.FieldingSide, g.PitcherIndex);
    int hold = pitcher != nullptr ? pitcher->HoldRunnersRating : 0;
    sc[2] = Round(sc[2] + (6 - hold) * 1.3);
  }
  if (r.BallFielder != 7) sc[3] += 5;
  // An empty depth counts as not starting with L, and has to be tested before its first character
  // is read.
  if (g.OutfieldDefense == "IN" && (g.HitDepth.empty() || g.HitDepth[0] != 'L')) {
    for (int k = 1; k <= 3; ++k) sc[At(k)] -= 20;
  }
  for (int k = 2; k <= 3; ++k) {
    if (sc[At(k)] < 50 + R(p, 25)) sc[At(k)] = Round(sc[At(k)] * 1.2);
  }
  int loc = g.BallLocation;
  // Only the chance from second base is scaled by location: fielder 9 with the ball at 90 turns 50
  // into 65. An infielder leaves the factor at 1.
  double factor = 1;
  if (r.BallFielder == 7) factor = loc == 70 ? 0.95 : loc == 78 ? 1.2 : 1;
  else if (r.BallFielder == 8) factor = loc == 78 ? 1 : loc == 89 ? 1.15 : 1.05;
  else if (r.BallFielder == 9) factor = loc == 89 ? 1.1 : loc == 90 ? 1.3 : 1.2;
  sc[2] = Round(sc[2] * factor);
  sc[1] = Round(sc[1] * 0.7);
  // A chance of 50 becomes 85 before the speed rolls, and the last roll can lift a runner of speed
  // 7 to at least 97. The runner on first gets nothing here.
  if (f.runnersMoving) {
    sc[3] = Round(sc[3] * 1.2 + 25);
    sc[2] = Round(sc[2] * 1.2 + 25);
    for (int k = 2; k <= 3; ++k) {
      int speed = Speed(p, k);
      if (speed >= R(p, 5) + 3) sc[At(k)] = Round(sc[At(k)] * 1.2 + 20);
      if (speed >= R(p, 3) + 5) sc[At(k)] = Round(sc[At(k)] * 1.2 + 20);
      if (speed >= R(p, 4) && sc[At(k)] < speed + 90) sc[At(k)] = speed + 90;
    }
  }
}

void ShapeChances(Program& p, const SingleFacts& f) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  auto& sc = r.SafeChance;
  for (int k = 1; k <= 3; ++k) {
    int& c = sc[At(k)];
    // The value 100 matters beyond this function: DecideLeadSend sends at 100 without a question,
    // and AdvanceOnSingle then allows no throw. Redrawing some of the 100s puts those runners back
    // at risk.
    if (c > 100) c = 100;
    if (c == 100 && R(p, 2) == 1) c = 90 + R(p, 10);
    if (c < 1) c = 1;
  }
  if (f.runnersMoving) {
    for (int k = 2; k <= 3; ++k) {
      if (sc[At(k)] < 80 + R(p, 5)) sc[At(k)] = 80 + R(p, 5);
    }
  }
  // With two outs and a full count, forced runners leave with the pitch. The 130 is set after the
  // cap, so it stays above the 100 that rules out a throw. The occupied bases must match exactly:
  // first and third do not qualify.
  if (f.outs == 2 && g.Balls == 3 && g.Strikes == 2) {
    const Bases bases = g.BasesOccupied;
    if (bases == Bases{1}) sc[1] = sc[2] = 130;
    if (bases == Bases{1, 2}) sc[2] = sc[3] = 130;
    if (bases == Bases{1, 2, 3}) sc[1] = sc[2] = sc[3] = 130;
  }
  // Reads the lead runner's slot, so AdvanceOnSingle must have found him first. A bloop with speed
  // 6 gives a floor of 12 + 75 = 87; a liner or an unknown hardness leaves `d` at -1 and sets no
  // floor.
  if (f.outs == 2 && r.AdvancingRunnerSlot == 2) {
    const std::string& type = g.play.BattedBallType;
    int d = -1;
    if (type == "BLOOP") d = 75;
    else if (type != "LINER") d = g.BallHardness == "S" ? 85 : g.BallHardness == "M" ? 78 : g.BallHardness == "L" ? 71 : -1;
    if (d >= 0) {
      int floor = Speed(p, 2) * 2 + d;
      if (sc[2] < floor) sc[2] = floor;
    }
  }
}

// With nine regulation innings, k = 2 means the seventh inning or later, extra innings included.
bool LateInning(const SingleFacts& f, int k) { return f.inning >= f.regulation - k; }

// The computer's send of the lead runner.
bool ComputerSendsLead(Program& p, const SingleFacts& f, int a, int s) {
  // The rules run in sequence and a later one overrules an earlier one, so their order is part of
  // the decision. `a` is the lead runner's base and `s` his chance, already converted by
  // DecideLeadSend.
  GameState& g = Game(p);
  int t1 = f.t1;
  int tt = TendencyTerm(5, t1);
  bool y = false;
  // With t1 = 3, `tt` is 15, so the bar is 50 plus a draw with none or two out, and 54 plus a draw
  // with one out.
  if (f.outs != 1) {
    if (s > 65 + R(p, 5) - tt) y = true;
  } else if (s > 69 + R(p, 5) - tt) {
    y = true;
  }
  if (a == 2 && f.outs < 2 && s <= 61 + R(p, 5)) y = false;
  if (a == 3 && f.outs == 0 && s <= 63 + R(p, 5)) y = false;
  if (f.inning >= f.regulation) {
    int lo = R(p, 5), b = R(p, 2);
    if (s <= 60 + lo && f.batting + b <= f.fielding) y = false;
  } else {
    // Toward the end of regulation the bar rises from 45 to 57, and a smaller deficit is enough to
    // hold the runner.
    int g0 = 45, b0 = 2, c0 = 3;
    if (f.inning == f.regulation - 3) g0 = 50, b0 = 1, c0 = 3;
    else if (f.inning == f.regulation - 2) g0 = 53, b0 = 1, c0 = 2;
    else if (f.inning == f.regulation - 1) g0 = 57, b0 = 1, c0 = 1;
    int lo = R(p, 5), c = R(p, c0);
    if (s <= g0 + lo && f.batting + b0 + c <= f.fielding) y = false;
  }
  if (t1 == 0) y = false;
  if (f.outs == 2) {
    if (a == 2) {
      int x = R(p, 10), z = R(p, 10);
      if (x <= 8 && s < 60 + z) y = false;
    }
    if (a == 3 && s > 45 + R(p, 10)) y = true;
  }
  if (a == 3 && f.outs == 2 && f.inning < 9 && s >= 24 - TendencyTerm(3, t1)) {
    if (Speed(p, 3) >= 3 + R(p, 3)) y = true;
  }
  // The runner from second would only reach third, not score, so a side that is behind this late
  // needs a chance above 95 plus a draw. With two outs he is held, though the rule for 80 and more
  // below can still send him.
  if (a == 2 && f.batting < f.fielding && f.inning >= f.regulation) {
    if (f.outs == 2) y = false;
    if (s <= 95 + R(p, 5)) y = false;
  }
  if (a == 3 && f.outs == 1 && g.CurrentBattingPlace[At(g.BattingSide)] >= 2 &&
      g.CurrentBattingPlace[At(g.BattingSide)] <= 4 && f.inning < f.regulation && s <= 75 + R(p, 10)) {
    y = false;
  }
  // Positive when the batting side is behind. The bigger the deficit, the higher the chance a send
  // needs.
  int lead = f.fielding - f.batting;
  if (s < 70 + R(p, 10)) {
    if (LateInning(f, 2) && lead >= 5) y = false;
    if (lead >= 6) y = false;
  }
  if (s < 80 + R(p, 15)) {
    if (lead > 3) y = false;
    if (LateInning(f, 1) && lead > 2) y = false;
  }
  if (f.outs == 2) {
    if (f.batting < f.fielding + 2 && f.inning > 7) y = false;
    if (f.batting < f.fielding + 3 && f.inning > 5) y = false;
    if (f.batting < f.fielding + 4 && f.inning > 2) y = false;
  }
  // A high chance on a bloop or with two outs overturns the holds above, those for the score
  // included.
  if (g.play.BattedBallType == "BLOOP" && s >= 80 + R(p, 15)) y = true;
  if (f.outs == 2 && s >= 80 + R(p, 15)) y = true;
  // Asked again because rules after the first check can set `y` back to true; a tendency of 0 has
  // the last word.
  if (t1 == 0) y = false;
  return y;
}

// A held runner may run through the stop sign, a sent one may stumble.
bool Mishap(Program& p, const SingleFacts& f, int a, int s, bool send) {
  // Works on the answer the send question gave, and only for a runner on third before the last
  // regulation inning. After the first rare roll all three tests must pass, and each has a small
  // roll of its own that passes it regardless.
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  if (a != 3 || f.inning > f.regulation - 1) return send;
  const PlayerRecord* runner = GamePlayer(p, g.BattingSide, g.Runners.RunnerOnBase(3));
  // A missing runner counts as age 0 and so passes the test for youth.
  int age = runner != nullptr ? runner->Age : 0;
  int speed = Speed(p, 3);
  auto either = [&](bool test) { return test || R(p, 30) == 1; };
  if (!send) {
    if (R(p, 100) != 1) return send;
    bool a1 = either(s > 20 + R(p, 20));
    bool a2 = either(speed >= R(p, 10));
    bool a3 = either(age <= 20 + R(p, 5));
    if (a1 && a2 && a3) {
      r.StopSignRunThrough = 1;
      return true;
    }
    return send;
  }
  if (s >= 75 || R(p, 100) != 1) return send;
  bool a1 = either(s > 20 + R(p, 20));
  bool a2 = speed >= R(p, 30) || R(p, 10) == 1;
  bool a3 = either(age <= 20 + R(p, 5));
  if (a1 && a2 && a3) {
    r.RunnerStumbled = 1;
    return false;
  }
  return send;
}

bool DecideLeadSend(Program& p, const SingleFacts& f, int a, int s) {
  // The cases that need no question come first: a certain runner, then on some draws a nearly
  // certain one in a close game. After them, an advance offer that holds keeps him on his base.
  if (s >= 100) return true;
  {
    int lo = R(p, 5), c = R(p, 2);
    if (s >= 95 + lo && c == 1 && f.inning <= f.regulation - 1 && std::abs(f.batting - f.fielding) <= 3) return true;
  }
  if (AdvanceOfferHolds(p, a)) return false;
  // The computer's rules weigh the chance converted against the league's throws, while Mishap
  // below gets `s` unconverted.
  bool send = DecideQuestion(p, CoachQuestion::Send, a, a + 1,
                             [&] { return ComputerSendsLead(p, f, a, BuiltChanceAgainstLeagueThrows(Game(p), s)); }, true);
  return Mishap(p, f, a, s, send);
}

void HoldLeadRunner(Program& p, int a) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  r.SendDecision = "N";
  if (r.RunnerStumbled == 1) {
    int v = R(p, 10);
    AppendTextLine(p, v <= 3 ? "he stumbled coming around third" : v == 4 ? "he missed the sign!" : "he slipped coming around third");
    ShowPlayByPlayLine(p);
  }
  // Read before the hold text is added: if this line already opens with the runner's name, or he
  // stumbled, the new text is replaced by a short one that does not name him again.
  std::string before = CurrentLine(p);
  const std::string& name = r.RunnerName;
  if (a == 3) AppendTextLine(p, name + " " + PhraseText(p, 224, "holds up at third"));
  else if (a == 2) AppendTextLine(p, name + " " + PhraseText(p, 223, "holds up at second"));
  else AppendTextLine(p, name + " " + PhraseText(p, 222, "holds up at first"));
  if (a > 1) r.HoldLineNumber = LineCount(p);
  if (r.RunnerStumbled == 1 || (!name.empty() && StartsWith(before, name))) {
    int v = R(p, 10);
    SetTextLine(p, v == 1 ? "and holds there" : v == 2 ? "and stays right there" : "and holds");
  }
  SetLineBallTarget(p, 1);
  CurrentLineData(p).LineBallReturn = 1;
  // The relay fielder is picked before the animation code is built from ReceivingFielder: fielder
  // 4 gives 404.
  PickRelayFielder(p);
  CurrentLineData(p).LineAnimationCode = 400 + g.play.ReceivingFielder;
  ShowPlayByPlayLine(p);
}

void TellSend(Program& p, int a) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  if (r.StopSignRunThrough == 1) {
    int v = R(p, 10);
    AppendTextLine(p, v <= 2 ? "he missed a stop sign!" : v <= 4 ? "he ignored a stop sign!" : "he ran through a stop sign!");
    ShowPlayByPlayLine(p);
  }
  if (a == 3) {
    // With a runner on second as well, the line names the lead runner so that it is clear who is
    // going.
    if (g.Runners.RunnerOnBase(2) == 0) AppendTextLine(p, "he's heading for home");
    else AppendTextLine(p, r.RunnerName + " " + PhraseText(p, 230, "is going for home"));
  } else {
    AppendTextLine(p, a == 2 ? "he's going for 3rd" : "he's going for 2nd");
  }
  CurrentLineData(p).LineAnimationCode = 13;
  SetLineBallTarget(p, 1);
  ShowPlayByPlayLine(p);
}

bool ComputerThrows(Program& p, const SingleFacts& f, int s) {
  bool y = false;
  // With t11 = 3 the bar is 67 + 21 = 88 plus a draw, so a higher tendency also throws at runners
  // who are likely to make it.
  if (s < 67 + R(p, 7) + TendencyTerm(7, f.t11)) y = true;
  // From the sixth of nine innings on, a side protecting a one-run lead throws at chances up to
  // about 90 whatever its tendency, unless that is 0.
  if (f.inning > f.regulation - 4 && s < 90 + R(p, 7) && f.fielding - f.batting == 1) y = true;
  if (f.t11 == 0) y = false;
  return y;
}

// NoThrow uses this when the recorded fielder is an infielder, so that its line names an
// outfielder. Locations not listed go to centre field.
int OutfielderFor(int location) {
  if (location == 3 || location == 30) return 9;
  if (location == 5 || location == 50) return 7;
  return 8;
}

void SingleLine(Program& p) {
  const std::string& batter = Game(p).BatterName;
  // The plain word is added first; on about one call in three a sentence with the batter's name
  // replaces it.
  AppendTextLine(p, "single");
  if (R(p, 3) == 1) {
    switch (R(p, 10)) {
      case 1: SetTextLine(p, "single for " + batter); break;
      case 2: SetTextLine(p, "it's a single for " + batter); break;
      case 3: SetTextLine(p, batter + " with a single"); break;
      case 4: SetTextLine(p, "and " + batter + " is on with a single"); break;
      case 5: SetTextLine(p, "that's a single for " + batter); break;
      default: SetTextLine(p, "and " + batter + " is aboard with a single"); break;
    }
  }
  ShowPlayByPlayLine(p);
}

// The lead runner takes his base without a throw.
void NoThrow(Program& p, int a) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  if (r.BallFielder <= 6) r.BallFielder = OutfielderFor(g.BallLocation);
  // The lines are joined over the lines' kept storage, the phrases read in place.
  const std::string& fielder = g.play.narration.FielderName = FielderDisplayName(p, r.BallFielder);
  if (R(p, 10) <= 3) AppendJoinedLine(p, fielder, " ", PhraseTextView(p, 160, "won't even make a throw"));
  else AppendJoinedLine(p, PhraseTextView(p, 381, "there won't be a throw from"), " ", fielder);
  r.NoPlayOnRunner = 1;
  CurrentLineData(p).LineBallReturn = 1;
  PickRelayFielder(p);
  CurrentLineData(p).LineAnimationCode = 400 + g.play.ReceivingFielder;
  // The index is the base less one: a runner from third (a = 3) stores 4, home, at index 2.
  r.RunnerDestination[At(a - 1)] = a + 1;
  r.PlayCloseness = Closeness::None;
  r.ThrowTargetRunner = 0;
  SetLineBallTarget(p, 1);
  ShowPlayByPlayLine(p);
  if (a == 3) {
    // The name and the notation part are looked up by base, so both come before
    // AdvanceRunnerOneBase moves the runner off it. He then stands at 4, the place ScoreRunner is
    // given.
    r.ScoringRunnerName = RunnerLastName(p, 3);
    RewriteRunnerToken(p, NotationFromPart(p, g.Runners.RunnerOnBase(3)), 'H');
    AdvanceRunnerOneBase(p, 3);
    ScoreRunner(p, 4);
    AppendJoinedLine(p, r.ScoringRunnerName, " ", PhraseTextView(p, 400, "scores"));
    if (g.BattingSide == 2) CurrentLineData(p).LineSoundCue = 60;
    ShowPlayByPlayLine(p);
    // When this run ends the game, the text for the single is left out.
    if (IsYes(p.session.GameOver)) return;
  } else if (g.play.WalkOffRunScored != 1) {
    std::string name = RunnerLastName(p, a);
    RewriteRunnerToken(p, NotationFromPart(p, g.Runners.RunnerOnBase(a)), static_cast<char>('0' + a + 1));
    AdvanceRunnerOneBase(p, a);
    AppendJoinedLine(p, name, " ", a == 2 ? PhraseTextView(p, 399, "goes to third") : PhraseTextView(p, 398, "goes to second"));
    ShowPlayByPlayLine(p);
  }
  SingleLine(p);
  g.PlayContinuation = "N";
}

bool TrailingRunnerGoes(Program& p, const SingleFacts& f, int u, int s) {
  GameState& g = Game(p);
  // The holds before any question and the computer's rules weigh the chance against
  // the league's throws; the question shows the chance itself.
  const int su = ChanceAgainstLeagueThrows(g, g.play.runners.SafeChance[At(u)]);
  if (g.BattingSide == 2 && f.inning >= f.regulation && f.batting == f.fielding) return false;
  {
    // The hold rolls stack: before the last regulation inning with two outs, a chance under 45
    // must get past three of them, each holding the runner when its `c` is 95 or less.
    int b = R(p, 15), c = R(p, 100);
    if (su < 45 + b && f.inning <= f.regulation - 1 && c <= 95) return false;
  }
  {
    int b = R(p, 15), c = R(p, 100);
    if (su < 45 + b && c <= 95) return false;
  }
  if (f.outs == 2) {
    int b = R(p, 15), c = R(p, 100);
    if (su < 60 + b && c <= 95) return false;
  }
  return DecideQuestion(p, CoachQuestion::Send, u, u + 1, [&] {
    int tt = TendencyTerm(5, f.t1);
    bool y = false;
    if (su > 60 + R(p, 10) - tt) y = true;
    // `s` is the lead runner's chance. When it is in doubt, the trailing runner's bar drops by
    // ten: with t1 = 3 it falls from 45 to 35, plus a draw.
    if (su > 50 + R(p, 10) - tt) {
      int b = R(p, 20), c = R(p, 2);
      if (s < 75 + b && f.outs >= c) y = true;
    }
    if (f.t1 == 0) y = false;
    {
      int b = R(p, 2), c = R(p, 20);
      if (std::abs(f.batting - f.fielding) <= 3 && f.inning >= f.regulation - 5 + b && su < 75 + c) y = false;
    }
    {
      int b = R(p, 2), c = R(p, 2), d = R(p, 20);
      if (f.batting + 1 + b < f.fielding && f.inning >= f.regulation - 5 + c && su < 80 + d) y = false;
    }
    return y;
  });
}

bool CutTheThrow(Program& p, const SingleFacts& f, int u, int s) {
  // The cut pays when the trailing runner is much the easier out. With s = 95 and su = 60, the
  // first test holds for any draw: 60 + 15 + 15 is below 95, and 95 is above 70 + 20.
  int su = Game(p).play.runners.SafeChance[At(u)];
  return DecideQuestion(p, CoachQuestion::Cut, u, u + 1, [&] {
    bool y = false;
    int lead = f.fielding - f.batting;
    {
      int b = R(p, 15), c = R(p, 20);
      if (su + 15 + b < s && s > 70 + c) y = true;
    }
    {
      int b = R(p, 15);
      if (f.outs == 2 && f.inning <= f.regulation - 2 && su < 40 + b && su + 5 < s) y = true;
    }
    {
      int b = R(p, 15), c = R(p, 15);
      if (f.inning <= f.regulation - 3 && s > 80 + b && su < 50 + c) y = true;
    }
    {
      int b = R(p, 10), c = R(p, 10);
      if (f.inning <= f.regulation - 2 && lead > 1 && su + 15 + b < s && s > 60 + c) y = true;
    }
    // From here on the tests only take the cut back. Late in a tied game or with a one-run lead,
    // the throw goes through to the lead runner, as it does when his own chance is low.
    if (f.inning >= f.regulation - 1 && lead == 0) y = false;
    if (f.inning >= f.regulation - 1 && lead == 1) y = false;
    if (s < 65 + R(p, 20)) y = false;
    if (f.inning >= f.regulation - 2 && lead < 0 && s < 60) y = false;
    return y;
  });
}

// The throw, the trailing runner's try and the cut-off.
void Throw(Program& p, const SingleFacts& f, int a, int s) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  g.play.narration.FielderName = FielderDisplayName(p, r.BallFielder);
  int u = r.TrailingRunnerSlot;
  if (u >= 1) {
    // The trailing runner's chance is made anew and replaces the one worked out earlier, since he
    // now runs on a throw aimed at someone else. Speed 5 is neutral here too, and speed 8 adds 12.
    int su = 50 + R(p, 10);
    su -= R(p, 10);
    if (u == 1 && r.BallFielder == 8) su = Round(su * 0.5);
    su += Speed(p, u) * 4 - 20;
    bool hitAndRun = Driver(p).HitAndRunOn, runAndHit = Driver(p).RunAndHitOn;
    // The hit-and-run costs only a runner beyond first his 25 points; the run-and-hit costs any
    // trailing runner.
    if ((u > 1 && hitAndRun) || runAndHit) su -= 25;
    if (r.BallFielder > 6) su = LeagueOutfieldThrowChance(g, su);
    r.SafeChance[At(u)] = su;
  }
  PickThrowFromPhrase(p);
  ShowPlayByPlayLine(p);
  // The resolving functions take only the program, so the base played on and the chance go through
  // PlayedRunnerBase and RaceSafeChance, and both are set before the call.
  r.PlayedRunnerBase = a;
  if (u < 1 || !TrailingRunnerGoes(p, f, u, s)) {
    r.RaceSafeChance = s;
    r.TrailingRunnerSent = false;
    ResolveThrowOnLeadRunner(p);
    g.PlayContinuation = "N";
    return;
  }
  r.TrailingRunnerSent = true;
  std::string name = RunnerLastName(p, u);
  if (u == 2) AppendTextLine(p, name + " " + PhraseText(p, 229, "is going for third"));
  else AppendTextLine(p, name + " " + PhraseText(p, 228, "is going for second"));
  ShowPlayByPlayLine(p);
  if (!CutTheThrow(p, f, u, s)) {
    r.RaceSafeChance = s;
    ResolveThrowOnLeadRunner(p);
  } else {
    g.play.FieldingErrorFlag = "N";
    // A cut turns the play to the other runner, so the chance and the base are switched together.
    r.RaceSafeChance = r.SafeChance[At(u)];
    r.PlayedRunnerBase = u;
    ResolveCutoffOnTrailingRunner(p);
  }
  g.PlayContinuation = "N";
}

}  // namespace

// Works out a chance for each base, finds the lead and trailing runners, settles the send, then
// hands over to HoldLeadRunner, NoThrow or Throw. With nobody on base it stops after storing the
// chances.
void AdvanceOnSingle(Program& p) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  r.SingleContinuationRan = 1;
  r.StopSignRunThrough = 0;
  r.RunMargin = g.RunsBySide[At(g.BattingSide)] - g.RunsBySide[At(g.FieldingSide)];
  r.ContinuationResolved = 1;
  r.TrailingRunnerSent = false;
  r.SendDecision = Flag();
  g.play.FieldingErrorFlag = "N";
  r.ThrowAtLeadRunner = false;
  g.play.ResolvingContinuation = "S-CONTINUE";
  g.PlayContinuation = "N";
  // The search for the lead runner below runs only while his slot is 0, so a value left from an
  // earlier play would stop it.
  r.AdvancingRunnerSlot = r.TrailingRunnerSlot = 0;
  g.play.BaseCoachChoice = "N";
  if (r.BallFielder == 0) r.BallFielder = g.play.FielderPosition;
  // ShapeChances compares the occupied bases on a full count, so they must be current.
  RebuildBasesOccupied(g);

  SingleFacts f;
  f.outs = g.Outs;
  const PlayerRecord* fielder = FielderAt(p, r.BallFielder);
  // With no fielder found the arm is 0, which the rolls treat as the weakest.
  f.arm = fielder != nullptr ? fielder->OutfieldArm : 0;
  f.t1 = ManagerTendency(p, g.BattingSide, 1);
  f.t11 = ManagerTendency(p, g.FieldingSide, 11);
  f.batting = g.RunsBySide[At(g.BattingSide)];
  f.fielding = g.RunsBySide[At(g.FieldingSide)];
  f.inning = g.Inning;
  f.regulation = g.RegulationInnings;
  f.runnersMoving = Driver(p).HitAndRunOn || Driver(p).RunAndHitOn;

  int carried = 0;
  for (int k = 1; k <= 3; ++k) {
    // The bases go in order from first to third because each result is the starting value the next
    // one may fall back on.
    carried = BaseChance(p, f, k, carried);
    r.SafeChance[At(k)] = carried;
  }
  CorrectChances(p, f);
  for (int k = 1; k <= 3; ++k) {
    // The cut for a drawn-in outfield can push a chance below 0; it is raised to 0 before the
    // league conversion.
    if (r.SafeChance[At(k)] < 0) r.SafeChance[At(k)] = 0;
  }
  if (r.BallFielder > 6) {
    for (int k = 1; k <= 3; ++k) r.SafeChance[At(k)] = LeagueChanceAsBuilt(g, r.SafeChance[At(k)]);
  }
  for (int k = 3; k >= 1 && r.AdvancingRunnerSlot == 0; --k) {
    if (g.Runners.RunnerOnBase(k) != 0) r.AdvancingRunnerSlot = k;
  }
  int a = r.AdvancingRunnerSlot;
  if (a == 0) return;
  // A lead runner on third is trailed by the runner on second, or by the one on first if second is
  // empty. A lead runner on first has none, and the slot stays 0.
  if (g.Runners.RunnerOnBase(2) != 0 && a != 2) r.TrailingRunnerSlot = 2;
  else if (g.Runners.RunnerOnBase(1) != 0 && a > 1) r.TrailingRunnerSlot = 1;
  ShapeChances(p, f);

  int s = r.SafeChance[At(a)];
  r.RunnerName = RunnerLastName(p, a);
  bool send = DecideLeadSend(p, f, a, s);
  g.play.BaseCoachChoice = send ? "Y" : "N";
  if (!send) {
    HoldLeadRunner(p, a);
    g.PlayContinuation = "N";
    return;
  }
  TellSend(p, a);
  // At 100 or more the throw question is not asked, so full-count runners at 130 advance without a
  // throw.
  bool throwIt = s < 100 && DecideQuestion(p, CoachQuestion::Throw, a, a + 1, [&] { return ComputerThrows(p, f, s); });
  r.ThrowAtLeadRunner = throwIt;
  if (!throwIt) {
    NoThrow(p, a);
    return;
  }
  Throw(p, f, a, s);
}

}  // namespace bb
