// The runner from first tries to score on a double: his chance, the send with its
// two mishaps (the stop sign run through, the stumble), the throw home or none, and
// the batter's try for third on the throw, which the defence may cut off.
#include <algorithm>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/runners/base_coach.h"
#include "engine/runners/outfield/double_home.h"
#include "engine/runners/outfield/outfield_tools.h"
#include "engine/runners/race_narration.h"
#include "engine/runners/runner_advancement.h"
#include "engine/runners/single_throws.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "engine/narration/short_pickers.h"
#include "program/program.h"
#include "program/random_draws.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb {
namespace {

using outfield::R;
using outfield::Round;

// The game situation, read once by SendRunnerHomeOnDouble and passed to the chance and decision
// steps so that they all judge the same score, inning and outs. t1 is tendency 1 of the batting
// side's manager and t11 is tendency 11 of the fielding side's.
struct DoubleFacts {
  int outs = 0;
  int t1 = 3, t11 = 3;
  int rb = 0, rf = 0;  // runs of the batting and the fielding side
  int inning = 0, ri = 9;
  bool moving = false;
};

bool BallOffWall(Program& p) { return Game(p).play.hits.OffTheWallFlag == 1; }
// A double flagged as deep adds 50 points to the runner's chance.
bool ExtraBasesOpen(Program& p) { return Game(p).play.DeepDoubleFlag == "Y"; }

// The chance of the runner from first, now on third.
int RunnerChance(Program& p, const DoubleFacts& f) {
  GameState& g = Game(p);
  // The runner from first has already been moved up by the double, so his speed is looked up at
  // base 3.
  int speed = RunnerSpeed(p, 3);
  int arm = OutfieldArmAt(p, g.play.runners.BallFielder);
  int sc = g.play.BallFlightKind == "FLY" ? 45 : 20;
  // With fewer than two out the starting value is cut by a fifth: 45 becomes 36 and 20 becomes 16.
  if (f.outs < 2) sc = Round(sc * 0.8);
  if (ExtraBasesOpen(p)) sc += 50;
  if (f.moving || f.outs == 2) sc += 50 + 5 * speed;
  // The cutoff year is drawn from 1931 to 1970, so teams up to 1930 get the bonus every time,
  // those from 1970 on never do, and the years between get it less often the later they are.
  if (SideTeam(p, g.BattingSide).TeamSeasonYear < 1930 + R(p, 40)) sc += 15;
  // A speed of 5 and an arm of 5 both add nothing. Each point away from 5 is worth 3, in the
  // runner's favour for more speed or a weaker arm.
  sc += 3 * speed - 15;
  sc += 15 - 3 * arm;
  // A middling fly with one out, speed 5, arm 5 and no bonus arrives here at 36 and is raised to
  // 41. The two closing draws then leave it between 37 and 45.
  if (sc < 50 + R(p, 25)) sc = Round(sc * 1.15);
  // An arm of 1 meets this test every time, an arm of 4 one time in four, and an arm of 5 or more
  // never. The effect is large: 40 becomes 115, which the clamp brings down to 100.
  if (arm <= R(p, 4)) sc = sc * 2 + 35;
  sc += R(p, 5);
  sc -= R(p, 5);
  if (Driver(p).WallCrashFlag == 1) sc += 50;
  return std::clamp(sc, 0, 100);
}

// The computer's answer to the send question, built as a chain in which later lines override
// earlier ones, so their order matters. The chance sets a first answer, and then score, inning,
// outs and batting place may revoke it.
bool ComputerSends(Program& p, const DoubleFacts& f, int sc) {
  GameState& g = Game(p);
  int t1 = f.t1, rb = f.rb, rf = f.rf, ri = f.ri, inning = f.inning;
  bool y = false;
  // With t1 at 3 the chance must beat a bar between 61 and 70. A higher tendency lowers the bar by
  // 5 a point.
  if (sc > 75 - 5 * t1 + R(p, 10)) y = true;
  // Nobody out meets the first test every time, one out half the time, two out never. The chance
  // then has to reach a bar ten points higher.
  if (f.outs < R(p, 2) && sc < 85 - 5 * t1 + R(p, 10)) y = false;
  if (f.outs == 2 && sc > 50) y = true;
  // The nearer the end, the smaller the deficit that holds the runner and the better the chance
  // needed to send him anyway. In a nine-inning game, the first five innings need a deficit of 3
  // to 6 runs and a chance of at most 82 to 91. From the 9th on, one or two runs and 86 to 95 are
  // enough.
  if (inning <= ri - 4) {
    int d = R(p, 4), x = R(p, 10);
    if (rb + 2 + d <= rf && sc <= 81 + x) y = false;
  } else if (inning == ri - 3) {
    int d = R(p, 4), x = R(p, 10);
    if (rb + 1 + d <= rf && sc <= 82 + x) y = false;
  } else if (inning == ri - 2) {
    int d = R(p, 3), x = R(p, 10);
    if (rb + 1 + d <= rf && sc <= 83 + x) y = false;
  } else if (inning == ri - 1) {
    int d = R(p, 2), x = R(p, 10);
    if (rb + 1 + d <= rf && sc <= 84 + x) y = false;
  } else {
    int d = R(p, 2), x = R(p, 10);
    if (rb + d <= rf && sc <= 85 + x) y = false;
  }
  int place = g.CurrentBattingPlace[At(g.BattingSide)];
  if (inning < ri && f.outs == 1 && place >= 2 && place <= 4 && sc <= 85 + R(p, 14)) y = false;
  // Far enough behind, the chance no longer matters: three runs down from two innings before the
  // last, or six runs down in any inning.
  if (rf >= rb + 3 && inning >= ri - 2) y = false;
  if (rf >= rb + 6) y = false;
  if (f.outs == 2) {
    if (rb - rf < 2 && inning > 7) y = false;
    if (rb - rf < 3 && inning > 5) y = false;
    if (rb - rf < 4 && inning > 2) y = false;
  }
  return y;
}

// A held runner may run through the stop sign, a sent one may stumble.
bool Mishaps(Program& p, const DoubleFacts& f, int sc, bool send) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  const PlayerRecord* runner = GamePlayer(p, g.BattingSide, g.Runners.RunnerOnBase(3));
  int age = runner != nullptr ? runner->Age : 0;
  int speed = RunnerSpeed(p, 3);
  // A failed test still passes one time in ten. The draw is made only when the test fails, because
  // the condition is evaluated first.
  auto either = [&](bool test) { return test || R(p, 10) == 1; };
  auto all = [&] {
    bool young = either(age <= 20 + R(p, 5));
    bool fast = either(speed >= R(p, 10));
    bool open = either(sc > 20 + R(p, 20));
    return young && fast && open;
  };
  // A held runner goes anyway only up to two innings before the last, one time in twenty, and only
  // if the youth, speed and chance tests all pass.
  if (!send && f.inning <= f.ri - 2 && R(p, 20) == 1 && all()) {
    send = true;
    r.StopSignRunThrough = 1;
  }
  r.RunnerStumbled = 0;
  // This tests the updated answer, so a runner who has just ignored the stop sign can still
  // stumble. Both flags are then set and he ends up held.
  if (send && f.inning <= f.ri - 1 && R(p, 20) == 1 && all()) {
    send = false;
    r.RunnerStumbled = 1;
  }
  return send;
}

// A chance above a bar of 91 to 100 sends him without a question, and a held offer keeps him at
// third. Both returns skip the mishaps, which apply only after the question has been put.
bool DecideSend(Program& p, const DoubleFacts& f, int sc) {
  if (sc >= 90 + R(p, 10)) return true;
  if (AdvanceOfferHolds(p, 3)) return false;
  bool send = DecideQuestion(p, CoachQuestion::Send, 3, 4, [&] { return ComputerSends(p, f, ChanceAgainstLeagueThrows(Game(p), sc)); });
  return Mishaps(p, f, sc, send);
}

// The runner from first crosses the plate; his own token goes home.
void RunnerScores(Program& p) {
  AdvanceRunnerOneBase(p, 3);
  ScoreRunner(p, 4);
}

// Changes only the scorebook token of the runner who began on first, so that it ends at home.
// Moving him and counting the run is done separately by RunnerScores or its equivalent.
void NoteRunHome(Program& p) { RewriteRunnerToken(p, '1', 'H'); }

// The run is certain; no question, no throw, no batter line.
void CertainRun(Program& p) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  // The name has to be read before the runner is moved, while he is still found at base 3.
  r.ScoringRunnerName = RunnerLastName(p, 3);
  RunnerScores(p);
  AppendTextLine(p, r.ScoringRunnerName + " " + PhraseText(p, 400, "scores"));
  NoteRunHome(p);
  PlaceRunnerAtBase(p, 4);
  CurrentLineData(p).LineAnimationCode = g.PitcherSplit == 2 ? 406 : 404;
  ShowPlayByPlayLine(p);
}

// Ends the play with the runner on third and the batter credited with his double, and clears the
// continuation. After a stumble the usual wording is replaced by a line that fits it.
void HoldRunner(Program& p) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  AppendTextLine(p, r.RunnerName + " " + PhraseText(p, 224, "holds up at third"));
  if (r.RunnerStumbled == 1) SetTextLine(p, "and he'll hold third");
  ShowPlayByPlayLine(p);
  AddShownLine(p, g.BatterName + " with a double");
  g.PlayContinuation = "N";
  // The advance to third is noted only if the batter's cell doesn't already end with it, so it
  // can't appear twice.
  if (!EndsWith(TrimRight(BatterCell(p)), "13")) AppendBatterNotation(p, ",13 ");
}

// Turns a ball location into the outfielder who plays it, with centre field as the fallback. The
// wide form also gives 43 to right and 56 to left: location 43 yields 9 when wide and 8 when not.
int OutfielderFor(int location, bool wide) {
  if (location == 3 || location == 30 || (wide && location == 43)) return 9;
  if (location == 5 || location == 50 || (wide && location == 56)) return 7;
  return 8;
}

// No throw; the run scores as the ball comes in.
void NoThrowHome(Program& p) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  // A ball fielder below 7 is not an outfielder, so one is chosen from the location before he is
  // named in the text.
  if (r.BallFielder < 7) r.BallFielder = OutfielderFor(g.BallLocation, false);
  std::string& fielder = FielderNameOf(p);
  fielder = FielderDisplayName(p, r.BallFielder);
  if (R(p, 10) <= 3) AppendTextLine(p, fielder + " " + PhraseText(p, 160, "won't even make a throw"));
  else AppendTextLine(p, PhraseText(p, 381, "there won't be a throw from") + " " + fielder);
  r.NoPlayOnRunner = 1;
  CurrentLineData(p).LineBallReturn = 1;
  PickRelayFielder(p);
  CurrentLineData(p).LineAnimationCode = 400 + g.play.ReceivingFielder;
  r.RunnerDestination[1] = 4;
  r.PlayCloseness = Closeness::None;
  r.ThrowTargetRunner = 0;
  SetLineBallTarget(p, 2);
  ShowPlayByPlayLine(p);
  r.ScoringRunnerName = RunnerLastName(p, 3);
  AdvanceRunnerOneBase(p, 3);
  PlaceRunnerAtBase(p, 4);
  ScoreRunner(p, 4);
  AppendTextLine(p, r.ScoringRunnerName + " " + PhraseText(p, 400, "scores"));
  NoteRunHome(p);
  ShowPlayByPlayLine(p);
}

// Assists per game at one position, real and replayed. The rates start at 1, and a side with no
// games keeps that value, which also avoids dividing by zero.
struct AssistPace {
  double real = 1, replay = 1;
  int realAssists = 0;
};

// Returns the defaults when there is no fielder or the position is outside 1 to 9, so callers need
// no check of their own.
AssistPace PaceOf(Program& p, int position) {
  AssistPace a;
  const PlayerRecord* r = FielderAt(p, position);
  if (r == nullptr || position < 1 || position > 9) return a;
  const FieldingLine& real = r->FieldingByPosition[At(FieldingIndex(kRealKind, position))];
  const FieldingLine& replay = r->FieldingByPosition[At(FieldingIndex(kReplayKind, position))];
  if (real.GamesAtPosition != 0) a.real = static_cast<double>(real.Assists) / real.GamesAtPosition;
  if (replay.GamesAtPosition != 0) a.replay = static_cast<double>(replay.Assists) / replay.GamesAtPosition;
  a.realAssists = real.Assists;
  return a;
}

}  // namespace

// Plays out the throw home: outfielder, possible relay, roll, race narration, then either the out
// or the run. It settles only the lead runner and leaves the batter to the caller, who must first
// check whether the game has ended.
void PlayThrowHomeOnDouble(Program& p) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  r.ThrowPlayedOut = 1;
  int loc = g.BallLocation;
  if (r.BallFielder < 7) {
    r.BallFielder = OutfielderFor(loc, true);
    FielderNameOf(p) = FielderDisplayName(p, r.BallFielder);
  }
  r.RelayFielder = 0;
  // Balls off the wall and these four locations go through a relay man: the shortstop when the
  // ball is on the left side, the second baseman otherwise.
  if (BallOffWall(p) || loc == 70 || loc == 90 || loc == 30 || loc == 50) {
    r.RelayFielder = r.BallFielder == 7 || loc == 7 || loc == 70 || loc == 78 ? 6 : 4;
  }
  PickThrowFromPhrase(p);
  if (r.RelayFielder != 0) {
    CurrentLineData(p).LineAnimationCode = 400 + r.RelayFielder;
    ShowPlayByPlayLine(p);
    NarrateRelayThrow(p);
  }
  CurrentLineData(p).LineAnimationCode = 104;
  r.RunnerDestination[1] = 4;
  ShowPlayByPlayLine(p);

  int sc = r.SafeChance[3];
  bool safe = R(p, 100) <= sc;
  AssistPace pace = PaceOf(p, r.BallFielder);
  r.FielderAssistRate[1] = pace.real;
  r.FielderAssistRate[2] = pace.replay;
  int arm = OutfieldArmAt(p, r.BallFielder);
  // One time in five an out can be turned into a safe call, given a decent chance, a weak arm and
  // a replay assist rate of at least nine tenths of the real one.
  if (R(p, 5) == 1 && sc >= 30 + R(p, 50) && arm <= 1 + R(p, 3) && pace.replay >= 0.9 * pace.real) safe = true;
  // The opposite correction for strong arms comes second and so has the last word. It stops once
  // the replay rate reaches one and a half times the real one: with 0.10 real assists a game, 0.12
  // still qualifies and 0.15 does not.
  if (R(p, 3) == 1 && sc <= 60 + R(p, 35) && pace.replay > 0 && pace.replay < 1.5 * pace.real &&
      pace.realAssists >= R(p, 5) && arm >= 3 + R(p, 7)) {
    safe = false;
  }
  g.play.RunnerSafe = safe ? "Y" : "N";
  // The race fields describe the runner from third heading home with the catcher receiving, and
  // must be filled in before the narration call.
  r.TargetBase = 4;
  r.PlayedRunnerBase = 3;
  g.play.ReceivingFielder = 2;
  r.RaceSafeChance = sc;
  NarrateRaceToBase(p);
  if (!safe) {
    RecordOutOnBases(p, 3, 4);
    CheckWinningRunScored(p);
    return;
  }
  RunnerScores(p);
  NoteRunHome(p);
}

// The shortstop cuts the throw and the play goes to third on the batter, whose chance is
// SafeChance[2]. The caller has already put the batter's name in RunnerName, and the summary of
// the out relies on that.
void PlayCutoffToThird(Program& p) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  r.ThrowPlayedOut = 1;
  r.RelayFielder = 6;
  r.RelayFielderName = FielderDisplayName(p, 6);
  AppendTextLine(p, R(p, 10) <= 2 ? "the throw is cut by " + r.RelayFielderName : "it's cut off by " + r.RelayFielderName);
  CurrentLineData(p).LineAnimationCode = 400 + r.RelayFielder;
  ShowPlayByPlayLine(p);
  AppendTextLine(p, "the throw to third..");
  CurrentLineData(p).LineAnimationCode = 103;
  SetLineBallTarget(p, 3);
  r.RunnerDestination[1] = 4;
  ShowPlayByPlayLine(p);

  bool safe = R(p, 100) <= r.SafeChance[2];
  g.play.RunnerSafe = safe ? "Y" : "N";
  r.TargetBase = 3;
  r.PlayedRunnerBase = 2;
  g.play.ReceivingFielder = 5;
  r.RaceSafeChance = r.SafeChance[2];
  NarrateRaceToBase(p);
  auto leadScores = [&] {
    if (g.Runners.RunnerOnBase(3) == 0) return;
    r.ScoringRunnerName = RunnerLastName(p, 3);
    RunnerScores(p);
    AppendTextLine(p, r.ScoringRunnerName + " scores from third");
    AppendBatterNotation(p, ",3H ");
    ShowPlayByPlayLine(p);
  };
  if (safe) {
    // The lead runner has to score first so that third is empty for the batter. If his run ends
    // the game, the batter stays where he is.
    leadScores();
    if (GameEnded(p)) return;
    AdvanceRunnerOneBase(p, 2);
    return;
  }
  r.LeadRunCounts = true;
  if (g.Outs >= 2) {
    int a = R(p, 3);
    // With two already out, the run may come too late. For a runner of speed 5 the two draws
    // together cancel it one time in three; with fewer outs it counts without a draw.
    r.LeadRunCounts = !(a <= 2 && RunnerSpeed(p, 3) < R(p, 10));
  }
  AppendBatterNotation(p, "/" + std::to_string(r.BallFielder) + "5 ");
  if (!r.LeadRunCounts) {
    AddShownLine(p, RunnerLastName(p, 3) + " didn't score in time");
  } else {
    leadScores();
    if (GameEnded(p)) return;
  }
  g.ScoringSummaryText += ", " + r.RunnerName + " out at third";
  // The out is added after the lead run has been scored, and the batter's slot is read for the
  // earned-run count before it is cleared.
  g.Outs += 1;
  if (g.Runners.slot[2].RunnerEarnedPitcher > 0) g.ErrorAdjustedOuts += 1;
  CreditPitcherOuts(p, 1);
  CreditAssist(p, r.BallFielder);
  CreditPutout(p, 5);
  ClearRunnerSlot(p, 2);
  CheckWinningRunScored(p);
}

// The closing line for a batter who stays at second. It says nothing after the third out, and
// shows the ball coming back in only when no throw was played out.
void NarrateBatterOnDouble(Program& p) {
  GameState& g = Game(p);
  if (g.Outs >= 3) return;
  std::string name = g.BatterName;
  if (g.NarratorFavoredSide == g.BattingSide && R(p, 2) == 1) name = PlayerFirstName(p, g.BattingSide, g.BatterIndex);
  if (R(p, 5) == 1) {
    AddShownLine(p, name + " " + PhraseText(p, 219, "rounds second"));
    AppendTextLine(p, PhraseText(p, 221, "and holds"));
  } else {
    AppendTextLine(p, name + " with a double");
  }
  SetLineBallTarget(p, 2);
  if (g.play.runners.ThrowPlayedOut != 1) {
    CurrentLineData(p).LineBallReturn = 1;
    PickRelayFielder(p);
    CurrentLineData(p).LineAnimationCode = 400 + g.play.ReceivingFielder;
  }
  ShowPlayByPlayLine(p);
}

// Runs the play in order: the runner's chance, the send, the defence's throw, the batter's try for
// third, then the cutoff. Each refusal ends the chain early. On entry the runner from first must
// already be on third and the batter on second; with third empty it only resets the flags.
void SendRunnerHomeOnDouble(Program& p) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  r.StopSignRunThrough = 0;
  g.play.FieldingErrorFlag = "N";
  r.ThrowAtLeadRunner = false;
  g.play.ResolvingContinuation = "D-CONTINUE";
  g.PlayContinuation = "N";
  r.AdvancingRunnerSlot = 3;
  r.TrailingRunnerSlot = 2;
  r.ContinuationResolved = 1;
  r.RunMargin = BattingLead(g);
  if (r.BallFielder == 0) r.BallFielder = g.play.FielderPosition;
  if (g.Runners.RunnerOnBase(3) == 0) return;

  DoubleFacts f;
  f.outs = g.Outs;
  f.t1 = ManagerTendency(p, g.BattingSide, 1);
  f.t11 = ManagerTendency(p, g.FieldingSide, 11);
  f.rb = g.RunsBySide[At(g.BattingSide)];
  f.rf = g.RunsBySide[At(g.FieldingSide)];
  f.inning = g.Inning;
  f.ri = g.RegulationInnings;
  f.moving = RunnersMovingOnPitch(p);

  int sc = LeagueOutfieldThrowChance(g, RunnerChance(p, f));
  r.SafeChance[3] = sc;
  r.RunnerName = RunnerLastName(p, 3);
  // A certain run skips every question and the throw, and the batter gets no line of his own.
  if (sc >= 100) {
    CertainRun(p);
    return;
  }
  bool send = DecideSend(p, f, sc);
  g.play.BaseCoachChoice = send ? "Y" : "N";
  if (!send) {
    if (r.RunnerStumbled == 1) {
      int v = R(p, 10);
      AddShownLine(p, v <= 3 ? "he stumbled coming around third" : v == 4 ? "he missed the sign!" : "he slipped coming around third");
    }
    HoldRunner(p);
    return;
  }
  if (r.StopSignRunThrough == 1) {
    int v = R(p, 10);
    AddShownLine(p, v <= 2 ? "he missed a stop sign!" : v <= 4 ? "he ignored a stop sign!" : "he ran through a stop sign!");
  }
  AddShownLine(p, "he's going for home");

  g.play.BaseCoachChoice = "N";
  // When HomeBatsTiedLate holds, the defence throws without being asked. Otherwise, with t11 at 3
  // the computer throws if the chance is below a bar of 71 to 85, and with t11 at 0 it does not
  // throw.
  bool throwHome = HomeBatsTiedLate(g) || DecideQuestion(p, CoachQuestion::Throw, 3, 4, [&] {
                     bool y = sc < 49 + 7 * f.t11 + R(p, 15);
                     return f.t11 == 0 ? false : y;
                   });
  r.ThrowAtLeadRunner = throwHome;
  if (!throwHome) {
    NoThrowHome(p);
    if (GameEnded(p)) return;
    NarrateBatterOnDouble(p);
    g.PlayContinuation = "N";
    return;
  }
  FielderNameOf(p) = FielderDisplayName(p, r.BallFielder);
  // The batter's chance at third starts at 55, shifted by at most 9, with speed 5 neutral. Speed 8
  // adds 15, giving 61 to 79 before the deduction for moving runners and the league adjustment.
  int s2 = 55 + R(p, 10);
  s2 -= R(p, 10);
  s2 += 5 * RunnerSpeed(p, 2) - 25;
  if (f.moving) s2 -= 25;
  s2 = LeagueOutfieldThrowChance(g, s2);
  r.SafeChance[2] = s2;
  // The batter doesn't try for third when HomeBatsTiedLate holds.
  r.TrailingRunnerMayGo = !HomeBatsTiedLate(g);
  bool batterGoes = false;
  if (r.TrailingRunnerMayGo) {
    r.RunnerName = g.BatterName;
    g.play.BaseCoachChoice = "N";
    batterGoes = DecideQuestion(p, CoachQuestion::Send, 2, 3, [&] {
      bool y = ChanceAgainstLeagueThrows(g, s2) > 80 - 5 * f.t1 + R(p, 10);
      return f.t1 == 0 ? false : y;
    });
  }
  if (!batterGoes) {
    PlayThrowHomeOnDouble(p);
    if (!GameEnded(p)) NarrateBatterOnDouble(p);
    g.PlayContinuation = "N";
    return;
  }
  AddShownLine(p, r.RunnerName + " " + PhraseText(p, 229, "is going for third"));
  g.play.BaseCoachChoice = "N";
  bool cut = DecideQuestion(p, CoachQuestion::Cut, 2, 3, [&] {
    int s3 = r.SafeChance[3];
    bool y = false;
    // The cut is chosen when the batter is clearly the easier out. At 90 for the runner and 55 for
    // the batter, the bar is 76 to 85, so it is on. The lines below can only cancel it, for
    // instance late in a close game where 55 falls short of 76 to 95.
    if (s3 > s2 + 20 + R(p, 10)) y = true;
    if (f.rb == f.rf + 1 && f.inning > f.ri - 4 && s3 > s2 + R(p, 10)) y = false;
    if (s3 < 40 + R(p, 20)) y = false;
    if (std::abs(g.RunsBySide[1] - g.RunsBySide[2]) < 4 && f.inning >= f.ri - 5 + R(p, 2) && s2 < 75 + R(p, 20)) y = false;
    if (f.rb + 1 + R(p, 2) < f.rf && f.inning >= 4 + R(p, 2) && s2 < 80 + R(p, 20)) y = false;
    return y;
  });
  if (cut) {
    PlayCutoffToThird(p);
    g.PlayContinuation = "N";
    return;
  }
  PlayThrowHomeOnDouble(p);
  g.PlayContinuation = "N";
  if (GameEnded(p)) return;
  // The batter takes third behind the throw whether the lead runner was safe or out, provided the
  // inning goes on and he is still the man on second.
  if (g.Outs < 3 && g.Runners.RunnerOnBase(2) == g.BatterIndex) {
    r.RunnerName = g.BatterName;
    AppendTextLine(p, r.RunnerName + " goes to 3rd");
    RewriteRunnerToken(p, 'B', '3');
    SetLineBallTarget(p, 3);
    CurrentLineData(p).LineAnimationCode = 13;
    ShowPlayByPlayLine(p);
    AdvanceRunnerOneBase(p, 2);
    return;
  }
  NarrateBatterOnDouble(p);
}

}  // namespace bb
