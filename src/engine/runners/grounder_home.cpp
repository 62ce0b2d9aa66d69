// A ground ball or bunt with a runner on third and fewer than two out: the runner's
// safe chance at the plate, the offence's send and the defence's throw home, the
// play at the plate and the home-to-first double play. A runner held, or one who
// goes while the defence plays elsewhere, is handed back to the grounder's own
// resolution by base state.
#include <cstdlib>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/ground_ball.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/grounders/grounder_tools.h"
#include "engine/runners/base_coach.h"
#include "engine/runners/grounder_home.h"
#include "engine/runners/runner_advancement.h"
#include "engine/runners/shown_lines.h"
#include "engine/runners/steal_plays.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/play_log.h"
#include "engine/session/scoring/scoring.h"
#include "engine/narration/short_pickers.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

// Halves go to the even neighbour: 27.5 becomes 28 and 82.5 becomes 82.
int Round(double x) { return static_cast<int>(RoundHalfEven(x)); }

// "IN" counts for every position, the pitcher included; "CORNERS" and "IN-3RD" count only for the
// fielders they move.
bool DrawnInAt(const std::string& d, int f) {
  return (d == "CORNERS" && (f == 3 || f == 5)) || d == "IN" || (d == "IN-3RD" && f == 5);
}

int SeasonYear(Program& p) { return SideTeam(p, GameOf(p).BattingSide).TeamSeasonYear; }

// The runner's safe chance on an ordinary grounder.
int GrounderSafeChance(Program& p, int fielder) {
  // Starts from how hard the ball was hit, scales for the kind of play, adds speed and chance, and
  // scales for infield depth last so that depth acts on the whole sum. The result may fall outside
  // 1 to 99; ResolveRunnerHomeOnGrounder brings it back into range.
  GameState& g = GameOf(p);
  const std::string& h = g.BallHardness;
  const std::string& d = g.InfieldDefense;
  bool bunt = g.BuntOn, squeeze = SqueezeOnFlag(p);
  // The final 70 also covers a plain "L".
  int sc = h == "S" ? 90 : h == "M" ? 80 : h == "L+" ? 65 : 70;
  if (g.BasesOccupied == Bases{1, 3} && bunt && !squeeze) sc = Round(sc * 0.3);
  if (g.play.DivingPlayFlag == 1) sc = Round(sc * 1.5);
  if (fielder == 5) sc = Round(sc * 0.9);
  if (fielder == 1 && !squeeze) sc = Round(sc * (bunt ? 0.5 : 0.2));
  // Speed 5 is neutral; each step above or below it is worth three points.
  sc += 3 * RunnerSpeed(p, 3) - 15;
  if (SeasonYear(p) < 1900) sc = Round(sc * 1.2);
  sc += Draw(p, 5);
  sc -= Draw(p, 5);
  bool infielder = fielder >= 3 && fielder <= 6;
  // A medium grounder to third with a runner of speed 5 and equal draws is 80 * 0.9 = 72, and with
  // the infield in it drops to 11.
  if (d == "IN" && infielder) sc = Round(sc * 0.15);
  else if (d == "HALFWAY" && infielder) sc = Round(sc * 0.8);
  else if (d == "CORNERS" && (fielder == 3 || fielder == 5)) sc = Round(sc * 0.15);
  else if (d == "IN-3RD" && fielder == 5) sc = Round(sc * 0.15);
  return sc;
}

// The runner's safe chance on a squeeze.
int SqueezeSafeChance(Program& p, int fielder) {
  // Works out two chances, s for the suicide squeeze and c for a more cautious one that depends on
  // depth, ball and bunter. A suicide call uses s alone; any other squeeze blends them one part to
  // three.
  GameState& g = GameOf(p);
  const std::string& h = g.BallHardness;
  int speed = RunnerSpeed(p, 3);
  double s = speed + 95 + Draw(p, 5);
  s -= Draw(p, 5);
  int c = 0;
  if (DrawnInAt(g.InfieldDefense, fielder)) {
    c = 5 * speed - 30 + Draw(p, 20) + (g.InfieldDefense == "IN" ? 45 : 40);
    s = Round(s * 0.95);
  } else {
    c = 5 * speed - 30 + Draw(p, 20) + 75;
  }
  if (h == "S") c = Round(c * 1.2);
  else if (h == "L" || h == "L+") c = Round(c * 0.8);
  if (SeasonYear(p) < 1900) c = Round(c * 1.2);
  if (fielder == 1) c = Round(c * 0.8);
  const PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
  // The rating is counted from 100, so 112 gives 12 and passes for draws up to 8. A missing batter
  // counts as 0 and gets no bonus.
  int sacrifice = batter != nullptr ? batter->BuntSacRating - 100 : 0;
  if (sacrifice >= 4 + Draw(p, 10)) c = Round(c * 1.2);
  if (s < 90) s = 90 + Draw(p, 5);
  // With speed 5, normal depth and a draw of 10, c is 80; an s of 100 then gives (80 + 300) / 4 =
  // 95. Since s is a double, the division keeps its fraction until the rounding.
  int sc = Driver(p).SqueezeCall == "SUICIDE" ? Round(s) : Round((c + 3 * s) / 4);
  // Whatever the adjustments above, a squeeze is not returned below 95.
  if (sc < 95) sc = 95 + Draw(p, 4);
  return sc;
}

// The computer's send for the batting side; empty when no rule fires.
Flag ComputerSend(Program& p, int sc, int fielder) {
  // A list of rules where a later one overrides an earlier one, so their order is part of the
  // result. The rules from the tendency test down can only hold the runner.
  GameState& g = GameOf(p);
  const std::string& d = g.InfieldDefense;
  int tendency = ManagerTendency(p, g.BattingSide, 1);
  // Tendency 3 is neutral; 5 gives 10 and lowers the bar for sending by that much.
  int t1 = 5 * tendency - 15;
  int margin = g.play.runners.RunMargin;
  Flag send;
  int k = Draw(p, 10);
  // Level or ahead, with neutral tendency and a draw of 4, the runner goes above 58.
  if (margin >= 0 && sc > 54 + k - t1) send = "Y";
  if (sc < 50 + Draw(p, 10)) send = "N";
  if (sc > 58 + Draw(p, 10) - t1) send = "Y";
  k = Draw(p, 10);
  if (g.Runners.RunnerOnBase(1) != 0 && sc > 45 + k) send = "Y";
  k = Draw(p, 10);
  // Two innings from the end or later and four or more behind, a single run is not worth an out
  // unless the chance is good.
  if (g.Inning >= g.RegulationInnings - 2 && margin < -3 && sc < 70 + k) send = "N";
  if (tendency == 0) send = "N";
  k = Draw(p, 10);
  if (d == "IN" && sc < 60 + k) send = "N";
  k = Draw(p, 10);
  if (d == "CORNERS" && sc < 60 + k && (fielder == 3 || fielder == 5)) send = "N";
  k = Draw(p, 10);
  if (d == "IN-3RD" && sc < 60 + k && fielder == 5) send = "N";
  k = Draw(p, 100);
  // Independent of the chance: a ball to the pitcher holds the runner on about a third of draws,
  // and one to third base on a quarter.
  if (fielder == 1 && k <= 35) send = "N";
  k = Draw(p, 100);
  if (fielder == 5 && k <= 25) send = "N";
  return send;
}

// The bases loaded, by the infield's depth.
void LoadedThrowRule(Program& p, int sc, int fielder, bool& yes) {
  // Takes the answer reached so far through yes and may leave it standing, for instance with the
  // corners in and the ball hit to second base. Normal depth is the exception: it discards the
  // earlier answer and throws home only on a low chance.
  GameState& g = GameOf(p);
  const std::string& d = g.InfieldDefense;
  if (d == "IN" || (d == "IN-3RD" && fielder == 5) || (d == "CORNERS" && (fielder == 3 || fielder == 5))) {
    if (sc < 95 + Draw(p, 4)) yes = true;
  } else if (d == "NORMAL") {
    yes = false;
    if (sc < 45 + Draw(p, 15)) yes = true;
  } else if (d == "HALFWAY") {
    if (sc < 80 + Draw(p, 19)) yes = true;
  }
}

// A late throw home with the batting side one run behind.
void OneRunBehindThrowRule(Program& p, int sc, int fielder, bool& yes) {
  GameState& g = GameOf(p);
  const std::string& d = g.InfieldDefense;
  int a = Draw(p, 3), b = Draw(p, 45), c = Draw(p, 5);
  // A gate before depth matters: one draw in three, a chance below 50 + b, and an inning from the
  // fourth to the eighth at the earliest, by the draw.
  if (!(a == 1 && sc < 50 + b && g.Inning >= 3 + c)) return;
  if (d == "IN") yes = true;
  else if (d == "CORNERS") yes = yes || fielder == 3 || fielder == 5;
  else if (d == "IN-3RD") yes = yes || fielder == 5;
  else if (d == "HALFWAY") yes = Draw(p, 2) == 1 || yes;
  else yes = Draw(p, 100) == 1 || yes;
}

// The computer's throw decision for the fielding side.
bool ComputerThrowHome(Program& p, int sc, int fielder) {
  // Applies its rules from general to specific, each able to reverse the one before. The
  // late-inning and drawn-in rules near the end therefore win over the lead, inning and tendency
  // rules; moving a line changes the decisions.
  GameState& g = GameOf(p);
  const std::string& d = g.InfieldDefense;
  int tendency = ManagerTendency(p, g.FieldingSide, 11);
  int t11 = 5 * tendency - 15;
  int batting = g.RunsBySide[At(g.BattingSide)], fielding = g.RunsBySide[At(g.FieldingSide)];
  // Means a lead of four or more, since 2 + 3 < 5 is false.
  bool fieldingLeadsBig = batting + 3 < fielding;
  bool normalOrHalfway = d == "NORMAL" || d == "HALFWAY";
  bool wide = std::abs(batting - fielding) > 2;
  int reg = g.RegulationInnings;
  bool yes = false;
  int k = Draw(p, 10);
  // The starting answer: with tendency 3 and a draw of 5, throw home when the chance is below 85.
  if (sc < 80 + k + t11) yes = true;
  k = Draw(p, 15);
  if (fieldingLeadsBig && normalOrHalfway && sc > 50 + k) yes = false;
  k = Draw(p, 15);
  if ((fielder == 4 || fielder == 6) && d != "IN" && sc > 55 + k) yes = false;
  if (fielder == 3 || fielder == 5) {
    if (d == "IN" || d == "CORNERS") {
      if (sc < 85 + Draw(p, 10) + t11) yes = true;
    } else if (d == "IN-3RD") {
      k = Draw(p, 10);
      if (fielder == 5 && sc < 85 + k + t11) yes = true;
      else if (sc > 30 + Draw(p, 10)) yes = false;
    } else if (sc > 25 + Draw(p, 10)) {
      yes = false;
    }
  }
  int a = Draw(p, 20), b = Draw(p, 5);
  if (d == "IN" && sc < 60 + a && b == 1) yes = true;
  k = Draw(p, 15);
  if (g.Inning < 6 && sc > 85 + k) yes = false;
  k = Draw(p, 10);
  if (wide && g.Inning <= reg - 2 && sc > 80 + k) yes = false;
  k = Draw(p, 10);
  if (wide && g.Inning >= reg - 3 && sc > 70 + k) yes = false;
  k = Draw(p, 20);
  if (fieldingLeadsBig && sc > 40 + k) yes = false;
  k = Draw(p, 10);
  // With a man on first and the infield back, even a poor chance for the runner does not draw the
  // throw, leaving the other play open.
  if (fielder != 1 && g.Runners.RunnerOnBase(1) != 0 && normalOrHalfway && sc < 50 + k) yes = false;
  // Not final: the bases-loaded, late-inning and depth rules below can still bring the throw back.
  if (tendency == 0) yes = false;
  if (g.BasesOccupied == Bases{1, 2, 3}) LoadedThrowRule(p, sc, fielder, yes);
  bool firstEmpty = g.Runners.RunnerOnBase(1) == 0;
  // From the next-to-last regulation inning on, the run that would tie the game or break a tie is
  // contested, unless there is one out with first base occupied.
  if (g.Inning >= reg - 1 && (g.Outs == 0 || (g.Outs == 1 && firstEmpty))) {
    if (batting == fielding || batting + 1 == fielding) yes = true;
  }
  if (d == "IN") yes = true;
  if (d == "HALFWAY" && g.Inning >= reg) yes = true;
  if (batting + 1 == fielding && g.Inning < reg && !yes) OneRunBehindThrowRule(p, sc, fielder, yes);
  return yes;
}

// The grounder resolved by base state with the runner on third going or held.
void HandToGrounderResolver(Program& p, bool goes) {
  // Passes the decision to the grounder's resolver through flags, so these must be set before
  // ResolveGroundBallRunners. The line count is taken first so that only the lines added from here
  // on are shown.
  GameState& g = GameOf(p);
  int before = g.PlayLineCount;
  ThirdRunnerGoesOf(p) = goes ? "Y" : "N";
  // The grounder's own resolution reads the defence's choice: a runner who goes
  // unchallenged leaves the fielder free to turn two.
  GrounderPlayFlags& s = GrounderOf(p);
  s.ThrowHomeChosen = g.play.runners.ThrowDecision == "Y" ? "Y" : "N";
  // Marks only a runner who goes without a throw; for a held runner both this and ThrowHomeChosen
  // stay negative.
  s.ThrowHomeDeclined = goes && g.play.runners.ThrowDecision != "Y" ? 1 : 0;
  ResolveGroundBallRunners(p);
  StorePlayLogText(p, g.ScoringSummaryText.substr(0, kPlayLogTextWidth));
  if (goes) {
    g.play.runners.RunnerDestination[3] = 4;
    if (g.PlayLineCount > 0 && CurrentLineData(p).LineAnimationCode == 0) CurrentLineData(p).LineAnimationCode = 13;
  }
  ShowLinesAfter(p, before);
  g.PlayContinuation = "N";
}

// The runner scores while the defence plays elsewhere.
void ScoreWhileDefencePlaysElsewhere(Program& p) {
  GameState& g = GameOf(p);
  StealPlayFlags& s = g.play.steals;
  s.NoThrowHome = 1;
  s.DoublePlayFlag = "N";
  // Also settles the case where the computer's rules gave no answer, which from here on counts as
  // a send.
  g.play.runners.SendDecision = "Y";
  g.PlayContinuation = "N";
  g.play.FieldingErrorFlag = "N";
  g.play.CatchErrorFlag = "N";
  HandToGrounderResolver(p, true);
}

// The fielder's throw home.
void TellThrowHome(Program& p, int fielder) {
  GameState& g = GameOf(p);
  // The catcher already has the ball at the plate, so no throw is told.
  if (fielder == 2) return;
  const std::string& name = FielderNameOf(p);
  int k = Draw(p, 10);
  if (g.play.narration.FielderNamed == 1) {
    AppendTextLine(p, k <= 3 ? "fires home" : "throws home");
  } else if (k <= 2) {
    AppendTextLine(p, name + " fires home");
  } else if (k == 3) {
    AppendTextLine(p, name + " pegs it home");
  } else {
    AppendTextLine(p, name + " " + Trim(PhraseText(p, 380, "throws home")));
  }
}

// The runner from third out at the plate.
void RunnerOutAtPlate(Program& p, int fielder) {
  GameState& g = GameOf(p);
  g.Outs += 1;
  // Read before the slot is cleared below.
  if (g.Runners.slot[3].RunnerEarnedPitcher > 0) g.ErrorAdjustedOuts += 1;
  // Set at the first out already, before it is known whether a relay to first will follow.
  g.play.steals.DoublePlayFlag = "Y";
  AppendTextLine(p, "out");
  if (g.QuickPlayMode != 1) CueCrowdForOut(p);
  ShowPlayByPlayLine(p);
  g.ScoringSummaryText += ", " + BattingPlayerLastName(p, g.RunnerAtPlayStart[3]) + " out at home";
  AppendBatterNotation(p, "2");
  CreditPitcherOuts(p, 1);
  CreditAssist(p, fielder);
  CreditPutout(p, 2);
  // Remembers who handled the ball, so that BatterOutAtFirst can credit the double play to each of
  // them if it is completed.
  auto& marked = GrounderOf(p).DoublePlayFielders;
  if (fielder >= 1 && fielder <= 9) marked[At(fielder)] = 1;
  marked[2] = 1;
  // After a third out the slot is left as it was.
  if (g.Outs < 3) ClearRunnerSlot(p, 3);
  CheckWinningRunScored(p);
}

// The batter out at first completes the home-to-first double play.
void BatterOutAtFirst(Program& p, int fielder) {
  GameState& g = GameOf(p);
  AppendTextLine(p, "out");
  SetTextLine(p, Trim(PhraseText(p, 139, "double play")));
  g.ScoringSummaryText += ", home to first double play";
  g.play.BattedOutRemark = "grounded into a double play";
  // Follows the "2" written for the out at home: a cell ending in "5" becomes "52" there and
  // "523/dp " here.
  AppendBatterNotation(p, "3/dp ");
  ShowPlayByPlayLine(p);
  g.Outs += 1;
  g.ErrorAdjustedOuts += 1;
  if (g.QuickPlayMode != 1) CueCrowdForOut(p);
  g.SideDoublePlays[At(g.FieldingSide)] += 1;
  CreditGroundedIntoDoublePlay(p);
  CreditPitcherOuts(p, 1);
  CreditAssist(p, fielder);
  CreditPutout(p, 3);
  auto& marked = GrounderOf(p).DoublePlayFielders;
  marked[3] = 1;
  for (int position = 1; position <= 9; ++position) {
    // The marks for the fielder and catcher come from RunnerOutAtPlate; a position has one mark,
    // so a catcher who fielded the ball is credited once.
    if (marked[At(position)] == 1) CreditDoublePlay(p, position);
  }
  // The lead runner moves first, so that second base is vacated before the man from first arrives.
  AdvanceRunnerOneBase(p, 2);
  AdvanceRunnerOneBase(p, 1);
  CheckWinningRunScored(p);
}

// The batter reaches first.
void BatterSafeAtFirst(Program& p) {
  GameState& g = GameOf(p);
  // "Y" means a relay was tried and came too late; "T" means there was none, and the wording
  // differs accordingly.
  if (g.play.RunnerSafe == "Y") {
    AppendTextLine(p, "safe");
    CueCrowdNoiseForLine(p);
    CurrentLineData(p).LineUmpireSound = 40;
  } else {
    int k = Draw(p, 10);
    if (k == 1) AppendTextLine(p, g.BatterName + " will be safe at first");
    else if (k == 2) AppendTextLine(p, "no play on " + g.BatterName + " at first");
    else AppendTextLine(p, g.BatterName + " is safe at first");
  }
  ShowPlayByPlayLine(p);
  // Front to back again, and the batter only after first base is free.
  AdvanceRunnerOneBase(p, 2);
  AdvanceRunnerOneBase(p, 1);
  PutBatterOnFirst(p, true);
}

}  // namespace

// Computes the safe chance, then settles the send and the throw in turn. A held runner and an
// unchallenged one both go to the ordinary grounder resolver; only a throw home is played out
// here, in PlayThrowHomeOnGrounder.
void ResolveRunnerHomeOnGrounder(Program& p) {
  GameState& g = GameOf(p);
  RunnerAdvanceFlags& r = g.play.runners;
  r.RunMargin = g.RunsBySide[At(g.BattingSide)] - g.RunsBySide[At(g.FieldingSide)];
  r.SendDecision = Flag();
  r.ThrowDecision = "N";
  g.play.FieldingErrorFlag = "N";
  g.play.CatchErrorFlag = "N";
  r.ContinuationResolved = 1;

  int fielder = g.play.FielderPosition;
  bool squeeze = SqueezeOnFlag(p);
  int sc = squeeze ? SqueezeSafeChance(p, fielder) : GrounderSafeChance(p, fielder);
  r.SafeChance[3] = sc;
  for (int slot = 1; slot <= 3; ++slot) {
    int& chance = r.SafeChance[At(slot)];
    // Leaves room for surprise at the top: anything above 95 is redrawn as 96 to 99, and the lower
    // limit is 1. All three slots are limited, not just the runner from third.
    if (chance > 95) chance = 95 + Draw(p, 4);
    if (chance < 1) chance = 1;
  }
  // Read back because the local value predates the limits.
  sc = r.SafeChance[3];
  r.RunnerName = RunnerLastName(p, 3);

  bool loaded = g.BasesOccupied == Bases{1, 2, 3};
  // With the bases loaded the runner is forced, and on a squeeze he is already committed, so
  // nobody is asked.
  if (loaded || squeeze) {
    g.play.BaseCoachChoice = "Y";
    r.SendDecision = "Y";
  } else if (PersonDecides(p, CoachQuestion::Send)) {
    r.SendDecision = AskBaseCoachDecision(p, CoachQuestion::Send, 3, 4) ? "Y" : "N";
  } else {
    r.SendDecision = ComputerSend(p, sc, fielder);
  }

  if (r.SendDecision == "N") {
    HandToGrounderResolver(p, false);
    // Written again after the resolver has run, so the decision reads "N" whatever happened in
    // between.
    r.SendDecision = "N";
    return;
  }
  if (r.SendDecision == "Y") {
    if (!squeeze && !loaded) {
      AppendTextLine(p, r.RunnerName + " " + Trim(PhraseText(p, 230, "is going for home")));
      ShowPlayByPlayLine(p);
    }
    bool throwHome = PersonDecides(p, CoachQuestion::Throw) ? AskBaseCoachDecision(p, CoachQuestion::Throw, 3, 4)
                                                             : ComputerThrowHome(p, sc, fielder);
    r.ThrowDecision = throwHome ? "Y" : "N";
    if (throwHome) {
      g.play.steals.ThrewHomeOnGrounder = 1;
      PlayThrowHomeOnGrounder(p);
      return;
    }
    g.play.steals.NoThrowHome = 1;
  }
  // Reached when the defence declines the throw, and also when ComputerSend returned an empty
  // answer.
  ScoreWhileDefencePlaysElsewhere(p);
}

// Plays the throw in two stages, the runner at the plate and then the batter at first. RunnerSafe
// is reused for the second stage, so the first result is kept in safeAtHome. Game over after
// either stage ends the method at once.
void PlayThrowHomeOnGrounder(Program& p) {
  GameState& g = GameOf(p);
  RunnerAdvanceFlags& r = g.play.runners;
  GrounderPlayFlags& s = GrounderOf(p);
  int fielder = g.play.FielderPosition;
  bool loaded = g.BasesOccupied == Bases{1, 2, 3};
  g.play.steals.DoublePlayFlag = "N";
  PlayedRunnerBaseOf(p) = 4;
  s.ThrowBaseText = "home";
  FielderNameOf(p) = FielderDisplayName(p, fielder);
  TellThrowHome(p, fielder);

  g.play.RunnerSafe = Draw(p, 100) <= r.SafeChance[3] ? "Y" : "N";
  bool safeAtHome = g.play.RunnerSafe == "Y";
  // A bunt that gets the lead runner out earns no sacrifice.
  if (!safeAtHome && g.BuntOn) g.play.SacrificeCredit = 0;
  if (loaded) {
    // Raised only while the throw is narrated, so later narration does not take the play for a
    // force.
    s.LoadedForceAtPlate = 1;
    if (g.play.narration.FielderNamed == 1) NarrateThrowHome(p);
    else NarrateThrowToPlate(p);
    s.LoadedForceAtPlate = 0;
  }
  PlaceRunnerAtBase(p, 4);
  r.RunnerDestination[3] = 4;
  CurrentLineData(p).LineAnimationCode = 104;
  ShowPlayByPlayLine(p);
  // A force needs no tag; with a base open the catcher has to make one.
  if (!loaded) {
    FielderNameOf(p) = OtherFielderNameOf(p);
    g.play.ReceivingFielder = 2;
    PickTagPhrase(p);
    ShowPlayByPlayLine(p);
  }

  if (safeAtHome) {
    AppendTextLine(p, "safe");
    CueCrowdNoiseForLine(p);
    CurrentLineData(p).LineUmpireSound = 40;
    ShowPlayByPlayLine(p);
    // Moves the runner to slot 4 first, which is the slot ScoreRunner is then given.
    AdvanceRunnerOneBase(p, 3);
    ScoreRunner(p, 4);
    AppendBatterNotation(p, ",3H");
    if (p.session.GameOver == "Y") return;
  } else {
    RunnerOutAtPlate(p, fielder);
    if (p.session.GameOver == "Y") return;
  }

  if (g.Outs < 3) {
    const std::string& h = g.BallHardness;
    const std::string& d = g.InfieldDefense;
    // The chance of doubling up the batter rises with how hard the ball was hit, as a slow roller
    // takes too long.
    int dp = h == "S" ? 5 : h == "M" ? 55 : (h == "L" || h == "L+") ? 85 : 0;
    bool drawnIn = d == "IN" || (d == "IN-3RD" && fielder == 5) || (d == "CORNERS" && (fielder == 3 || fielder == 5));
    if (drawnIn) dp = Round(dp * 1.5);
    else if (d != "IN-3RD" && d != "CORNERS") dp = Round(dp * 0.5);
    dp -= 3 * BatterSpeed(p) - 15;
    g.play.RunnerSafe = Draw(p, 100) <= dp ? "N" : "Y";
    int k = Draw(p, 45);
    // A relay is tried only with the bases loaded and the runner out at home, and then only if it
    // looks worthwhile. A medium ball at normal depth to a batter of speed 5 gives 28, which
    // survives draws of 1 to 3.
    if (dp < 25 + k || !loaded || safeAtHome) g.play.RunnerSafe = "T";
    if (g.play.RunnerSafe != "T") {
      NarrateRelayToFirst(p);
      ShowPlayByPlayLine(p);
    }
    if (g.play.RunnerSafe == "N") {
      BatterOutAtFirst(p, fielder);
      if (p.session.GameOver == "Y") return;
    } else {
      BatterSafeAtFirst(p);
    }
  }
  // Puts the earned-run charge back by base after a force. If a relieved pitcher's man on third is
  // out at home, the runner who moves up from second takes over the charge that belonged to third.
  if (loaded && g.play.RunnerSafe != "Y") {
    for (int base = 1; base <= 3; ++base) {
      RunnerValues& v = g.Runners.slot[At(base)];
      if (v.RunnerOnBase != 0) v.RunnerEarnedPitcher = g.EarnedPitcherAtPlayStart[At(base)];
    }
  }
  g.PlayContinuation = "N";
}

}  // namespace bb
