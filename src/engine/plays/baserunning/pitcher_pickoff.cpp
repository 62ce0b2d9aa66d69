// The pitcher's pickoff throw ("PICKOFF"): no pitch is thrown. The throw may be
// thrown away (every runner moves up, the pitcher charged with the error), the
// runner may be picked off (or caught leaning towards the next base, scored as
// caught stealing, in a rundown), or he gets back safely.
#include <algorithm>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/baserunning/baserunning_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/plays/pitch_event_handlers.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/play_log.h"
#include "engine/session/scoring/scoring.h"
#include "engine/narration/short_pickers.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "program/report_state.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// An empty base or a missing record rates 0, which the comparisons below treat as the slowest
// possible runner.
int Rating(Program& p, int base) {
  const PlayerRecord* r = BattingPlayer(p, RunnerAt(p, base));
  return r != nullptr ? r->BaseRunningRating : 0;
}

// This kind of side gets less from its pickoffs: ThrowIsWild raises its chance of an error by a
// fifth, and RunnerIsPickedOff drops half of its outs, or three quarters when PitchByPitchMode is
// 1.
bool FieldedByPerson(const GameState& g) { return g.SideManagerKind[At(g.FieldingSide)] == "H"; }

int PickoffBaseOf(Program& p) {
  GameState& g = GameOf(p);
  const Bases b = g.BasesOccupied;
  // Runners on first and third draw the throw to first, first and second to second; third alone,
  // second and third, or loaded bases give third. A called base with a runner on it overrides
  // this.
  int base = b == Bases{1} || b == Bases{1, 3} ? 1 : b == Bases{2} || b == Bases{1, 2} ? 2 : 3;
  int called = g.driver.PickoffBase;
  if (called >= 1 && called <= 3 && RunnerAt(p, called) != 0) base = called;
  // If the occupied set names a base where no runner stands, the lead runner is taken instead.
  if (RunnerAt(p, base) == 0) {
    for (int s = 3; s >= 1; --s) {
      if (RunnerAt(p, s) != 0) return s;
    }
  }
  return base;
}

// The pitcher's errors in the current game, which ThrowIsWild uses to make a second one unlikely.
int PitcherErrorsToday(Program& p) {
  const PlayerRecord* r = FieldingPlayer(p, 1);
  return r != nullptr ? r->FieldingByPosition[At(FieldingIndex(kGameKind, 1))].FieldingErrors : 0;
}

bool ThrowIsWild(Program& p) {
  GameState& g = GameOf(p);
  int E = 0, P = 0, A = 0;
  if (const PlayerRecord* r = FieldingPlayer(p, 1)) {
    const FieldingLine& real = r->FieldingByPosition[At(FieldingIndex(kRealKind, 1))];
    E = real.FieldingErrors, P = real.Putouts, A = real.Assists;
  }
  // The quotient is a whole number, so W often starts at 0: 2 errors, 10 putouts and 20 assists
  // give 6 / 33 = 0. With 9 errors, 2 putouts and 3 assists it is 20 / 20 = 1, and W starts at 110
  // before the cap below.
  double W = 100.0 * static_cast<int>(std::min(2 * (E + 1), 30) / std::max(E + P + A + 1, 20)) * 1.1;
  if (Draw(p, 3) == 1 && W < 1) W = 1;
  if (g.PitchByPitchMode != 1) {
    // PickoffAttempts already includes this throw. Outside pitch-by-pitch mode repeated throws
    // begin to count somewhere from the second to the fourth; in that mode, somewhere from the
    // sixth to the ninth.
    if (g.PickoffAttempts >= Draw(p, 3) + 1) W = 3 * W + 30;
    if (g.PickoffAttempts > 4) W += 30;
  } else {
    if (g.PickoffAttempts >= Draw(p, 4) + 5) W = 3 * W + 30;
    if (g.PickoffAttempts > 8) W += 30;
  }
  // Either of the raises above takes W past the cap by itself, so a long run of throws settles at
  // 10%. The factor of 1.2 comes after the cap and can lift it to 12%.
  W = std::min(W, 10.0);
  if (FieldedByPerson(g)) W *= 1.2;
  if (Draw(p, 100) > W) return false;
  // An earlier error makes another rare. With one error today the throw is saved 45% of the time
  // (nine in ten, then one in two), with two or more 90%. The next line applies the same odds to
  // the side's errors this inning.
  if (Draw(p, 10) <= 9 && PitcherErrorsToday(p) >= Draw(p, 2)) return false;
  if (Draw(p, 10) <= 9 && g.InningErrors[At(g.FieldingSide)][At(InningRow(g.Inning))] >= Draw(p, 2)) return false;
  return true;
}

bool RunnerIsPickedOff(Program& p, int base) {
  GameState& g = GameOf(p);
  int H = 0;
  if (const PlayerRecord* r = FieldingPlayer(p, 1)) H = r->HoldRunnersRating;
  bool flag = false;
  if (!g.StealCalled) {
    // With a hold rating of 9 the limit is 5.8, so draws of 1 to 5 succeed. If a steal was called,
    // the other branch gives 28.5 and draws up to 28 succeed. The tests after this draw can only
    // clear the flag, never set it.
    flag = Draw(p, 100) <= 0.2 * H + 4;
    // Positive when the batting side trails, despite the order of the subtraction: the more its
    // runners have to lose, the fewer are picked off. In the eighth inning, six runs down, all
    // three tests below apply and one pickoff in a thousand gets through them.
    int behind = g.RunsBySide[At(g.FieldingSide)] - g.RunsBySide[At(g.BattingSide)];
    if (g.Inning > 7 && behind > 0 && Draw(p, 10) <= 9) flag = false;
    if (g.Inning > 4 && behind > Draw(p, 3) && Draw(p, 10) <= 9) flag = false;
    if (g.Inning > 1 && behind > Draw(p, 3) + 2 && Draw(p, 10) <= 9) flag = false;
    if (Rating(p, base) <= Draw(p, 5) && Draw(p, 3) == 1) flag = false;
    if (Rating(p, base) <= Draw(p, 3) && Draw(p, 3) == 1) flag = false;
    if (g.TakeSign == 1 && Draw(p, 100) <= 99) flag = false;
  } else {
    flag = Draw(p, 100) <= 2.5 * H + 6;
  }
  if (FieldedByPerson(g)) {
    if (Draw(p, 2) == 1) flag = false;
    if (g.PitchByPitchMode == 1 && Draw(p, 2) == 1) flag = false;
  }
  if (Draw(p, 100) <= 15) flag = false;
  // A limit of 0 means none. This throw is already counted, so with a limit of 3 the first two
  // throws can get the runner and the third cannot.
  int limit = GameRulesOf(p).MaxPickoffAttempts;
  if (limit != 0 && g.PickoffAttempts >= limit) flag = false;
  return flag;
}

void ManyThrowsLine(Program& p) {
  GameState& g = GameOf(p);
  // Speaks up from the third throw, or from the sixth in pitch-by-pitch mode. It reads
  // PickoffAttempts, so it must be called before a pickoff resets that count.
  if (g.PickoffAttempts <= (g.PitchByPitchMode == 1 ? 5 : 2)) return;
  int k = Draw(p, 10);
  AppendTextLine(p, k <= 4 ? "lots of throws over there" : k <= 6 ? "wasting lots of throws over there" : "he's throwing over quite a bit");
}

std::string ThrowsOrFires(Program& p) { return Draw(p, 10) <= 3 ? " throws to " : " fires to "; }

// ---- The throw thrown away.
void WildThrow(Program& p, int base, int fielder) {
  GameState& g = GameOf(p);
  // The runner must beat 6 to 9, on one throw in five: a rating of 10 takes off 20% of the time, a
  // 7 only 5%, a 6 never. The flag sends the runners two bases instead of one.
  bool tookOff = Draw(p, 5) == 1 && Rating(p, base) > Draw(p, 4) + 5;
  RaiseMisplayBases(g, 1);
  g.picker.OtherFielderName = FielderDisplayName(p, 3);
  // The name is taken before anyone moves, because a lookup by base would later find another
  // runner or nobody.
  std::string runner = RunnerNameAt(p, base);
  AppendTextLine(p, g.PitcherName + ThrowsOrFires(p) + BaseWord(base));
  ShowThrowToBase(p, base, fielder);
  if (tookOff) AppendTextLine(p, runner + " took off!");
  int e = 170 + Draw(p, 3);
  AppendPhraseLine(p, e, e == 171 ? "high throw" : e == 172 ? "low throw" : "bad throw");
  static const int kBaseFielders[] = {0, 3, 4, 5};
  AppendTextLine(p, PhraseText(p, 175, "and it gets past") + " " + FielderDisplayName(p, kBaseFielders[base]) + "!");
  ChargeFieldingErrorTo(p, 1, g.PitcherIndex);
  CountThrowingError(*p.reports, 0);
  OpenPlayLogEntry(p);
  SetBatterNotation(p, "E1 ");
  g.ScoringSummaryText = "Error on pickoff attempt";
  StorePlayLogText(p, g.ScoringSummaryText);
  // The error's own entry is stored first; then the count moves on, held at kMaxPlayLogEntries,
  // and the next entry is reset before the runners' advances are recorded.
  g.PlayLogCount = std::min(g.PlayLogCount + 1, kMaxPlayLogEntries);
  ResetPlayLogEntry(p);
  // The runners move from third back to first, so each finds the base ahead already vacated. With
  // men on first and second, the one on second must reach third before the other takes his place.
  if (RunnerAt(p, 3) != 0) {
    g.Runners.slot[3].RunnerMisplayBases += 1;
    AppendTextLine(p, RunnerNameAt(p, 3) + " scores");
    ScoreRunnerFromThird(p);
  }
  if (RunnerAt(p, 2) != 0) {
    if (!tookOff) AppendTextLine(p, RunnerNameAt(p, 2) + " goes to third");
    AdvanceRunnerOneBase(p, 2);
  }
  if (RunnerAt(p, 1) != 0) {
    if (!tookOff) AppendTextLine(p, RunnerNameAt(p, 1) + " goes to second");
    AdvanceRunnerOneBase(p, 1);
  }
  // The second base of the advance, again with the lead runner first. A lone runner on first was
  // moved to second above without a line; here he is found on second and goes on to third.
  if (tookOff) {
    RaiseMisplayBases(g, 1);
    if (RunnerAt(p, 3) != 0) {
      g.Runners.slot[3].RunnerMisplayBases += 1;
      AppendTextLine(p, RunnerNameAt(p, 3) + " will score!");
      ScoreRunnerFromThird(p);
    }
    if (RunnerAt(p, 2) != 0) {
      AppendTextLine(p, RunnerNameAt(p, 2) + " goes all the way to third!");
      AdvanceRunnerOneBase(p, 2);
    }
  }
  AppendTextLine(p, g.PitcherName + " " + PhraseText(p, 318, "will be charged with an error"));
  if (Draw(p, 2) == 1) SetTextLine(p, PhraseText(p, 401, "that's an error on") + " " + g.PitcherName);
  g.PickoffAttempts = 0;
}

// ---- The runner gets back.
void BackSafely(Program& p) {
  GameState& g = GameOf(p);
  g.play.RunnerSafe = "Y";
  g.play.MarkerFielderSlot = 0;
  int base = 0;
  int called = g.driver.PickoffBase;
  if (called >= 1 && called <= 3 && RunnerAt(p, called) != 0) base = called;
  for (int s = 3; s >= 1 && base == 0; --s) {
    if (RunnerAt(p, s) != 0) base = s;
  }
  // Keeps the base in 1 to 3 for the words and the fielder even if no runner was found.
  if (base == 0) base = 1;
  const std::string runner = RunnerNameAt(p, base);
  // Base plus 2 is the position number of the baseman: 3 at first, 4 at second, 5 at third.
  g.play.ReceivingFielder = base + 2;
  FielderNameOf(p) = FielderDisplayName(p, base + 2);
  AppendTextLine(p, g.PitcherName + ThrowsOrFires(p) + BaseWord(base));
  if (g.FieldingSide == 1 && g.PickoffAttempts > 1) {
    CurrentLineData(p).LineSoundCue = 90;
    // The volume grows with the throws: the second plays at 0.4, the third at 0.6.
    CurrentLineData(p).LineSoundVolume = 0.2 * g.PickoffAttempts;
  }
  ShowThrowToBase(p, base, base + 2);
  ManyThrowsLine(p);
  bool dove = false;
  if (Draw(p, 2) == 1) {
    AppendTextLine(p, runner + " " + PhraseText(p, 300, "dives for the bag") + "..");
    dove = true;
  }
  int k = Draw(p, 10);
  if (k <= 2) {
    AppendTextLine(p, runner + " " + PhraseText(p, 294, "is safe on a close call"));
    // The protest needs a narrator who favors the fielding side, and then comes on one close call
    // in twenty.
    if (g.NarratorFavoredSide == g.FieldingSide && Draw(p, 20) == 1) {
      int j = Draw(p, 10);
      if (j <= 2) SetTextLine(p, g.PitcherName + " " + PhraseText(p, 270, "has him picked off!"));
      else if (j <= 4) SetTextLine(p, "he's picked off");
      else if (j <= 6) SetTextLine(p, "they have him picked off");
      else SetPhraseLine(p, 316, "he has him picked off!");
      int a = Draw(p, 10);
      AppendTextLine(p, a <= 2 ? "they called him safe?" : a <= 4 ? "he's been called safe!" : "they called him safe!");
      static const char* kCalls[] = {"that's a horrible call!", "that's an awful call!", "horrible call!",
                                     "what awful call!", "what a terrible call!"};
      int b = Draw(p, 10);
      // Draws 1 to 5 index the five calls in the table; the other five share the fallback text, so
      // the table and the limit must change together.
      AppendTextLine(p, b <= 5 ? kCalls[b - 1] : "that's a terrible call!");
      int c = Draw(p, 10);
      AppendTextLine(p, c <= 2 ? "he was out by a foot!" : c <= 4 ? "he was out by at least a foot!" : c == 5 ? "he was out by a step!" : "he was out by a mile!");
    }
  } else if (k <= 5) {
    PickTagPhrase(p);
    AppendTextLine(p, "safe");
  } else {
    int d = Draw(p, 25);
    std::string ending;
    switch (d) {
      case 1: case 14: case 15: case 16: ending = " is back"; break;
      case 2: case 6: case 13: ending = " is back safely"; break;
      // A runner who dived cannot step back to the bag, so this ending and the one for 12 change
      // their wording after a dive.
      case 3: ending = dove ? " is back safely" : " steps back in safely"; break;
      case 4: ending = " gets in before the tag"; break;
      case 5: ending = " beats the tag"; break;
      case 7: ending = " gets back"; break;
      case 8: ending = " barely makes it back"; break;
      case 9: ending = " just gets back"; break;
      case 10: ending = " is back ahead of the tag"; break;
      case 11: ending = " gets his hand in before the tag"; break;
      case 12: ending = dove ? " is back safely" : " steps back safely"; break;
      case 17: ending = " is back well ahead of the throw"; break;
      case 18: ending = " is back easily"; break;
      case 19: ending = " is back in plenty of time"; break;
      default: break;
    }
    // Draws of 20 to 25 have no ending of their own and give the bare word, about a quarter of
    // these lines.
    AppendTextLine(p, d >= 20 ? std::string("safe") : runner + ending);
  }
  // Set after the last line of whichever branch ran, so that the umpire's call falls on the line
  // that settles the play.
  CurrentLineData(p).LineUmpireSound = 40;
}

// ---- The runner picked off.
void PickedOff(Program& p, int base, int fielder) {
  GameState& g = GameOf(p);
  const std::string runner = RunnerNameAt(p, base);
  const std::string fielderName = FielderDisplayName(p, fielder);
  // The index and the name are saved now because the runner's slot is cleared below, while the
  // credits, the play log and the box score note still need him.
  int runnerIndex = RunnerAt(p, base);
  int k = Draw(p, 10);
  if (k <= 2) AppendTextLine(p, "quick throw to " + std::string(BaseWord(base)));
  else if (k == 3) AppendTextLine(p, "quick move to " + std::string(BaseWord(base)));
  else {
    int v = Draw(p, 10);
    AppendTextLine(p, g.PitcherName + (v <= 3 ? " throws to " : v == 4 ? " throws quickly to " : " fires to ") + BaseWord(base));
  }
  ShowThrowToBase(p, base, fielder);
  ManyThrowsLine(p);
  // A leaning runner was either already going, or passes a one-in-three draw and a rating test
  // against 6 to 10. A called steal makes the out a caught stealing too, but without the rundown
  // that leaning brings.
  bool caughtLeaning = (Draw(p, 3) == 1 && Rating(p, base) >= Draw(p, 5) + 5) || g.RunnerGoing[At(base)] == 1;
  bool caughtStealing = caughtLeaning || g.StealCalled;
  if (caughtLeaning) {
    int t = Draw(p, 10);
    AppendTextLine(p, runner + (t <= 3 ? " is running!" : t == 4 ? " is going!" : " took off!"));
    PlaceRunnerAtBase(p, base + 1);
    CurrentLineData(p).LineAnimationCode = 13;
  }
  int tagger = fielder;
  if (Draw(p, 3) == 1 || caughtLeaning) {
    int j = Draw(p, 10);
    if (j <= 2) AppendTextLine(p, g.PitcherName + " " + PhraseText(p, 270, "has him picked off!"));
    else if (j <= 4) AppendTextLine(p, "he's picked off");
    else if (j <= 6) AppendTextLine(p, "they have him picked off");
    else AppendPhraseLine(p, 316, "he has him picked off!");
    CurrentLineData(p).LineAnimationCode = 100 + base;
    CurrentLineData(p).LineFieldSound = 3;
    if (caughtLeaning) PlaceRunnerAtBase(p, base + 1);
    AppendTextLine(p, Draw(p, 10) <= 3 ? fielderName + " tags " + runner + " for the out" : std::string("out!"));
    // The rundown: the fielder who took the throw gets an assist, and the tag passes to the man at
    // the next base. For a runner off first that is the shortstop, for one off second the third
    // baseman, for one off third the catcher.
    if (caughtLeaning) {
      CreditAssist(p, fielder);
      static const int kNext[] = {0, 6, 5, 2};
      tagger = kNext[base];
      g.play.ReceivingFielder = tagger;
      SetTextLine(p, fielderName + " throws to " + FielderDisplayName(p, tagger));
      PlaceRunnerAtBase(p, base + 1);
      // The same 100-plus-base code as a throw to a base, for the base ahead of the one he left.
      CurrentLineData(p).LineAnimationCode = 101 + base;
      AppendTextLine(p, FielderDisplayName(p, tagger) + " tags " + runner + " for the out");
    }
  } else {
    if (Draw(p, 2) == 1) AppendTextLine(p, runner + " " + PhraseText(p, 300, "dives for the bag") + "..");
    int j = Draw(p, 10);
    if (j == 1) AppendTextLine(p, fielderName + " tags " + runner + " for the out!");
    else if (j <= 3) AppendTextLine(p, runner + " " + PhraseText(p, 295, "is out on a close call"));
    else if (j <= 7) {
      PickTagPhrase(p);
      AppendTextLine(p, "out!");
    } else if (j == 8) AppendTextLine(p, "and " + runner + " is called out! ");
    else if (j == 9) AppendTextLine(p, "and " + runner + " is out! ");
    else AppendTextLine(p, "out!");
  }
  CurrentLineData(p).LineUmpireSound = 50;
  if (g.QuickPlayMode != 1) {
    CueCrowdForOut(p);
    if (g.FieldingSide == 2) CurrentLineData(p).LineSoundVolume = 1;
  }
  int H = 0;
  if (const PlayerRecord* r = FieldingPlayer(p, 1)) H = r->HoldRunnersRating;
  if (base == 1 && !caughtLeaning && Draw(p, 3) == 1) AppendTextLine(p, runner + " " + PhraseText(p, 315, "got too far off 1st base"));
  // Only a hold rating of 9 or more can earn this: a 9 on half of the tries, a 10 on all of them.
  if (base == 1 && Draw(p, 2) == 1 && H >= Draw(p, 2) + 8) AppendTextLine(p, g.PitcherName + " " + PhraseText(p, 317, "has a nice move to 1st"));

  // The out's bookkeeping.
  if (InPlayoffGame(p)) {
    if (PlayoffStatsRecord* po = FieldingPlayoff(p, 1)) AddSaturating(po->PlayoffPitchingTotals.Pickoffs, 1);
  } else if (PlayerRecord* pr = FieldingPlayer(p, 1)) {
    for (int kind : {kReplayKind, kGameKind}) AddSaturating(pr->PitchingTotals[At(kind - 1)].Pickoffs, 1);
  }
  // The index is checked against the roster before it is used as a subscript; 0 stands for nobody.
  if (g.PitcherIndex > 0 && g.PitcherIndex <= kRosterSize) g.Situational.GamePitcherPickoffs[At(g.FieldingSide)][At(g.PitcherIndex)] += 1;
  g.PickoffAttempts = 0;
  // Has to run before the slot is cleared, since it judges the runner by his base, his responsible
  // pitcher and the runner behind him.
  CountRunnerOutCaughtStealing(p, base);
  g.play.ReceivingFielder = tagger;
  ClearRunnerSlot(p, base);
  if (caughtStealing) CreditCaughtStealing(p, runnerIndex, base + 1);
  if (base != 3) CreditAssist(p, 1);
  CreditPutout(p, tagger);
  CreditPitcherOuts(p, 1);

  OpenPlayLogEntry(p);
  g.ScoringSummaryText = PlayerDisplayName(p, g.BattingSide, runnerIndex) + " picked off " + BaseShortWord(base) +
                         (caughtStealing ? "(caught stealing)" : "");
  int pickoffs = 0;
  // Read after the season count went up, so this pickoff is included. In a playoff game the season
  // count was left alone, and the uses below leave the number out.
  if (const PlayerRecord* pr = FieldingPlayer(p, 1)) pickoffs = pr->PitchingTotals[At(kReplayKind - 1)].Pickoffs;
  if (!InPlayoffGame(p) && Draw(p, 2) == 1 && pickoffs >= Draw(p, 3) + 2) {
    AppendTextLine(p, "the " + OrdinalWord(p, pickoffs) + " pickoff on the year for " + g.PitcherName);
  }
  std::string note = runner;
  if (caughtStealing) {
    int cs = 0;
    if (InPlayoffGame(p)) {
      if (const PlayoffStatsRecord* po = BattingPlayoff(p, runnerIndex)) cs = po->PlayoffBattingExtras.CaughtStealing;
    } else if (const PlayerRecord* r = BattingPlayer(p, runnerIndex)) {
      // CreditCaughtStealing has already run, so the number shown includes this one.
      cs = r->BattingExtrasByKind[At(kReplayKind - 1)].CaughtStealing;
    }
    note += "(" + std::to_string(cs) + ")";
  }
  note += " picked off by " + g.PitcherName;
  note += InPlayoffGame(p) ? " in the " : "(" + std::to_string(pickoffs) + ") in the ";
  AddCaughtStealingNote(p, note + g.driver.InningLabel + " Inn");
  g.ScoringSummaryText += "," + NumberText(g.Outs) + " out";
  StorePlayLogText(p, g.ScoringSummaryText);

  // The scorebook cell lists the positions that handled the ball. A runner off first tagged by the
  // shortstop gives "CS136 ", one put out by the first baseman "CS13 "; a plain pickoff at second
  // by the shortstop gives "Po16 ".
  std::string cell;
  if (!caughtStealing) {
    cell = base == 1 ? "Po13 " : base == 2 ? "Po1" + std::to_string(fielder) + " " : "Po15 ";
  } else if (base == 1) {
    cell = "CS13" + (tagger != 3 ? std::to_string(tagger) : std::string()) + " ";
  } else if (base == 3) {
    cell = "CS15" + std::string(tagger == 2 ? "2" : "") + " ";
  } else {
    // The pitcher, the fielder he threw to and, in a rundown, the one who tagged.
    cell = "CS1" + std::to_string(fielder) + (tagger != fielder ? std::to_string(tagger) : std::string()) + " ";
  }
  SetBatterNotation(p, cell);
}

}  // namespace

void ResolvePitcherPickoff(Program& p) {
  GameState& g = GameOf(p);
  if (RunnersOnBase(g) == 0) return;
  g.play.hits.OutfieldErrorFlag = false;
  g.play.grounder.WildThrowErrorFlag = 0;
  g.PitcherIndex = g.PlayerAtPosition[At(g.FieldingSide)][1];
  g.PitcherName = PlayerDisplayName(p, g.FieldingSide, g.PitcherIndex);
  // The runners are recorded before the throw can move or remove any of them.
  for (int s = 1; s <= 4; ++s) g.RunnerAtPlayStart[At(s)] = g.Runners.RunnerOnBase(s);
  ClearPlayIncidents(p);
  g.play.PitcherCoveringFirst = g.play.DeflectedOffPitcher = g.play.SecondBasemanCoveringFirst = g.play.ShortstopCoversThird = "N";
  g.driver.PickoffThrowWild = 0;
  // A summary that starts with a dash gives up its place in the play log: the count steps back by
  // one, but not below 0.
  if (!g.ScoringSummaryText.empty() && g.ScoringSummaryText[0] == '-') {
    g.ScoringSummaryText.clear();
    g.PlayLogCount = std::max(0, g.PlayLogCount - 1);
  }
  g.play.RunnerSafe = "N";
  g.driver.PlayCallSide = "DEFENSE";
  // Counted before the outcome is drawn, so the wildness, the attempt limit and the narration all
  // include this throw. A wild throw or a pickoff sets it back to 0; a safe return leaves it to
  // build up.
  g.PickoffAttempts += 1;
  int base = PickoffBaseOf(p);
  g.driver.PlayedRunnerBase = base;
  // At second the shortstop covers one time in three and the second baseman otherwise.
  int fielder = base == 1 ? 3 : base == 3 ? 5 : (Draw(p, 3) == 1 ? 6 : 4);
  g.play.ReceivingFielder = fielder;
  FielderNameOf(p) = FielderDisplayName(p, fielder);
  // Wildness is decided first, so a throw that gets away never reaches the pickoff draw.
  if (ThrowIsWild(p)) {
    g.driver.PickoffThrowWild = 1;
    WildThrow(p, base, fielder);
    return;
  }
  if (!RunnerIsPickedOff(p, base)) {
    g.driver.PlainThrowOver = 1;
    BackSafely(p);
    return;
  }
  g.picker.OtherFielderName = FielderDisplayName(p, 3);
  PickedOff(p, base, fielder);
}

}  // namespace bb
