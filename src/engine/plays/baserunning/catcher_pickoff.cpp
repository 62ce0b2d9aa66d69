// The catcher's pickoff ("CATCHERPICKOFF"): the pitch is a ball and the catcher
// throws behind a runner, who is picked off, gets back, or sees the throw get away
// and may take the next base, be thrown out trying, or stay.
#include <string>

#include "engine/conversions/season_errors.h"
#include "engine/driver/driver_tools.h"
#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/baserunning/baserunning_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/pitch_event_handlers.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/play_log.h"
#include "engine/session/scoring/scoring.h"
#include "program/random_draws.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "program/report_state.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {
namespace {

// One draw picks the same slot in both tables, so they must stay twelve long and in step. A plain
// miss fills two slots and a corner miss one: a draw of 9 gives entry 78 with "low and away".
void NarratePitchedBall(Program& p) {
  int k = Draw(p, 12);
  static const int kEntries[] = {72, 72, 73, 73, 74, 74, 75, 75, 78, 79, 80, 81};
  static const char* kTexts[] = {"ball high", "ball high", "ball low", "ball low", "ball inside", "ball inside",
                                 "ball outside", "ball outside", "low and away", "high and away", "low and inside",
                                 "high and inside"};
  AppendPhraseLine(p, kEntries[k - 1], kTexts[k - 1]);
}

void NarrateCatcherThrow(Program& p, const std::string& catcher, const std::string& base) {
  int k = Draw(p, 10);
  if (k == 1) AppendTextLine(p, catcher + " throws to " + base + "!");
  else if (k == 2) AppendTextLine(p, catcher + " guns to " + base + "!");
  else if (k == 3) AppendTextLine(p, catcher + " with a snap throw to " + base + "!");
  else if (k <= 5) AppendTextLine(p, "snap throw to " + base + " by " + catcher);
  else AppendTextLine(p, catcher + " fires to " + base + "!");
}

// The catcher's real error rate at catcher makes a throw that gets away likelier.
bool ThrowGetsAway(Program& p) {
  GameState& g = GameOf(p);
  int B = g.play.CatcherPickoffBase;
  bool nextEmpty = (B == 1 && RunnerAt(p, 2) == 0) || (B == 2 && RunnerAt(p, 3) == 0);
  // Only a throw to first with second empty, or to second with third empty, can get away. The draw
  // stands before the base test, so it is made whatever the bases are; swapping the two would
  // shift the random draws that follow.
  if (Draw(p, 10) != 1 || !nextEmpty) return false;
  if (Draw(p, 100) == 1) return true;
  const PlayerRecord* c = FieldingPlayer(p, 2);
  if (c == nullptr) return false;
  const FieldingLine& real = c->FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 2))];
  // With hardly any real games at catcher the error rate is not consulted: zero games always lets
  // the throw get away here, three games do so one time in three.
  if (real.GamesAtPosition <= Draw(p, 3)) return true;
  // The added 1 keeps the divisor above zero for a catcher with no chances. With 10 errors, 900
  // putouts and 99 assists the rate is 10 / 1000 = 0.01; at a season factor of 1 the throw then
  // gets away when the uniform draw is under about 0.067.
  double rate = static_cast<double>(real.FieldingErrors) / (real.Putouts + real.Assists + 1);
  return rate * SeasonErrorFactor(g, 2) > 0.15 * UniformDraw(p);
}

void PickedOff(Program& p, int B, bool dove, const std::string& runner, const std::string& catcher) {
  GameState& g = GameOf(p);
  OpenPlayLogEntry(p);
  g.ScoringSummaryText = runner + " picked off " + BaseShortWord(B) + " by the catcher";
  StorePlayLogText(p, g.ScoringSummaryText);
  if (dove) {
    int k = Draw(p, 10);
    AppendTextLine(p, k <= 2 ? "they got him!" : k <= 4 ? "out!" : "he's out!");
  } else {
    AppendTextLine(p, "and " + runner + " is out!");
  }
  CueCrowdForOut(p);
  CurrentLineData(p).LineUmpireSound = 50;
  const PlayerRecord* c = FieldingPlayer(p, 2);
  // The arm is held against 6 to 10, so a 10 is praised on each pickoff and a 5 or less never.
  if (c != nullptr && c->CatcherArm >= Draw(p, 5) + 5) AppendTextLine(p, "what a throw by " + catcher + "!");
  CountRunnerOut(p);
  ++p.reports->CatcherPickoffCount;
  SetBatterNotation(p, g.RunnerGoing[1] == 0 ? "CS2(23) " : "PO(23) ");
  // Indexed by base: the first baseman, the shortstop and the third baseman take the throw, and
  // the putout below follows the same choice.
  static const int kReceivers[] = {0, 3, 6, 5};
  g.play.ReceivingFielder = kReceivers[B];
  CreditAssist(p, 2);
  CreditPutout(p, g.play.ReceivingFielder);
  CreditPitcherOuts(p, 1);
  int catcherIndex = FielderIndexAt(p, 2);
  if (!InPlayoffGame(p)) {
    if (PlayerExtraRecord* x = GamePlayerExtra(p, g.FieldingSide, catcherIndex)) {
      for (int kind : {kReplayKind, kGameKind}) AddSaturating(x->CatcherPickoffs[static_cast<std::size_t>(kind - 1)], 1);
    }
  }
  if (catcherIndex > 0) g.Situational.GameCatcherPickoffs[static_cast<std::size_t>(g.FieldingSide)][static_cast<std::size_t>(catcherIndex)] += 1;
  if (g.RunnerGoing[static_cast<std::size_t>(B)] != 1) {
    std::string note = runner + " picked off by " + catcher;
    // Read after the count above has gone up, so the number in the note includes this pickoff.
    // Moving the note ahead of the count would leave it one short.
    const PlayerExtraRecord* x = GamePlayerExtra(p, g.FieldingSide, catcherIndex);
    if (!InPlayoffGame(p) && x != nullptr) note += "(" + std::to_string(x->CatcherPickoffs[kReplayKind - 1]) + ")";
    AddCaughtStealingNote(p, note + " in the " + g.driver.InningLabel + " Inn");
  }
  ClearRunnerSlot(p, B);
  if (!InPlayoffGame(p) && Draw(p, 2) == 1) {
    const PlayerExtraRecord* x = GamePlayerExtra(p, g.FieldingSide, catcherIndex);
    int n = x != nullptr ? x->CatcherPickoffs[kReplayKind - 1] : 0;
    // The threshold is 3 or 4, and the line is tried on half the pickoffs: a third pickoff is
    // mentioned one time in four, a fourth or later one every other time.
    if (n >= Draw(p, 2) + 2) AppendTextLine(p, "the " + OrdinalWord(p, n) + " pickoff on the year for " + catcher);
  }
}

void BackSafely(Program& p, bool dove, const std::string& runner) {
  int k = Draw(p, 10);
  // After a dive the line before has already named the runner, so these say "he"; otherwise the
  // name must open the line.
  if (dove) {
    AppendTextLine(p, k == 1 ? "he just got back in time" : k == 2 ? "he's back safely" : k <= 4 ? "he's safe" : "he got back safely");
  } else {
    AppendTextLine(p, runner + (k == 1 ? " just got back in time" : k == 2 ? " is back safely" : k <= 4 ? " is safe" : " got back safely"));
  }
}

void ThrowGotAway(Program& p, int B, const std::string& runner) {
  GameState& g = GameOf(p);
  ++g.ErrorAdjustedOuts;
  static const char* kFields[] = {"", "right", "center", "left"};
  AppendTextLine(p, std::string("and the throw went into ") + kFields[B] + " field!");
  int R = 0;
  if (const PlayerRecord* r = BattingPlayer(p, RunnerAt(p, B))) R = r->BaseRunningRating;
  enum { kSafe, kOut, kNothing } what = kSafe;
  // The outcome starts as safe, and each later test overrides the earlier ones, so their order
  // matters. A runner rated 8 or more can fail only on the flat 1 in 10. One rated 2 passes the
  // last test's first draw two times in three and its second nine in ten, so he stays put about
  // 60% of the time.
  if (Draw(p, 10) == 1) what = kOut;
  if (R <= Draw(p, 7) && Draw(p, 10) <= 3) what = kOut;
  if (R <= Draw(p, 3) && Draw(p, 10) <= 9) what = kNothing;
  // Gives 9 for a throw past first, 8 past second and 7 past third, matching the right, center and
  // left of the text above.
  int outfielder = 10 - B;
  g.play.FielderPosition = outfielder;
  g.play.ReceivingFielder = 6;
  // A runner who stays ends the play here, before the error is charged and before a play log entry
  // is opened.
  if (what == kNothing) {
    AppendTextLine(p, "but " + runner + " isn't going anywhere");
    return;
  }
  static const char* kGoing[] = {"", " is going for second", " is going for third", " is going for home!"};
  AppendTextLine(p, runner + kGoing[B]);
  AppendTextLine(p, "the throw from " + FielderDisplayName(p, outfielder));
  if (what == kOut) {
    AppendTextLine(p, runner + " slides");
    AppendTextLine(p, "out!");
    CueCrowdForOut(p);
    CurrentLineData(p).LineUmpireSound = 50;
    CountRunnerOut(p);
    ClearRunnerSlot(p, B);
    // The tag is made at the base ahead of B: the shortstop at second, the third baseman at third,
    // the catcher at home. The putout reads ReceivingFielder, so it has to be set first.
    static const int kTaggers[] = {0, 6, 5, 2};
    g.play.ReceivingFielder = kTaggers[B];
    CreditPitcherOuts(p, 1);
    CreditPutout(p, g.play.ReceivingFielder);
    CreditAssist(p, outfielder);
    AppendBatterNotation(p, " /296 ");
    return;
  }
  OpenPlayLogEntry(p);
  static const char* kTexts[] = {"", " to 2nd on catcher throwing error", " to 3rd on catcher throwing error",
                                 " scores on catcher throwing error"};
  g.ScoringSummaryText = runner + kTexts[B];
  StorePlayLogText(p, g.ScoringSummaryText);
  ChargeFieldingErrorTo(p, 2, FielderIndexAt(p, 2));
  CountThrowingError(*p.reports, 2);
  AdvanceRunnerOneBase(p, B);
  // The runner must already have been moved on from third, because scoring works on slot 4.
  // Passing false keeps the batter from a run batted in.
  if (B == 3) ScoreRunnerAtPlate(p, false);
  if (Draw(p, 10) <= 3) {
    AppendTextLine(p, runner + " slides");
    AppendTextLine(p, "safe!");
    CurrentLineData(p).LineUmpireSound = 40;
  } else {
    AppendTextLine(p, runner + " is easily in there");
  }
  static const char* kNotes[] = {"", ",12/e2 ", ",23/e2 ", ",3H/e2 "};
  AppendBatterNotation(p, kNotes[B]);
}

}  // namespace

void ResolveCatcherPickoff(Program& p) {
  GameState& g = GameOf(p);
  if (RunnersOnBase(g) == 0) {
    NarratePitchedBall(p);
    return;
  }
  int B = g.play.CatcherPickoffBase;
  // A base that is out of range or empty is replaced by the lowest occupied one. The choice is
  // written back because ThrowGetsAway reads CatcherPickoffBase, not this local.
  if (B < 1 || B > 3 || RunnerAt(p, B) == 0) {
    for (B = 1; B <= 3 && RunnerAt(p, B) == 0; ++B) {
    }
    if (B > 3) B = 1;
    g.play.CatcherPickoffBase = B;
  }
  NarratePitchedBall(p);
  const std::string catcher = g.picker.OtherFielderName;
  NarrateCatcherThrow(p, catcher, BaseWord(B));
  CurrentLineData(p).LineAnimationCode = 100 + B;
  const PlayerRecord* c = FieldingPlayer(p, 2);
  int arm = c != nullptr ? c->CatcherArm : 0;
  g.play.RunnerSafe = "Y";
  // The chance of an out is the arm plus 15 in a hundred: 23% for an arm of 8. At second the next
  // line turns eight in ten of those back to safe, leaving about 4.6%.
  if (Draw(p, 100) <= arm + 15) g.play.RunnerSafe = "N";
  if (B == 2 && Draw(p, 10) <= 8) g.play.RunnerSafe = "Y";
  std::string runner = RunnerNameAt(p, B);
  bool dove = false;
  if (Draw(p, 2) == 1) {
    dove = true;
    int k = Draw(p, 10);
    AppendTextLine(p, k == 1 ? runner + " dives" : k == 2 ? runner + " dives back to " + BaseWord(B) : runner + " dives back to the bag");
  }
  // Tested last so that a throw that gets away overrides both the out and the safe return already
  // drawn.
  if (ThrowGetsAway(p)) g.play.RunnerSafe = "E";
  if (g.play.RunnerSafe == "N") PickedOff(p, B, dove, runner, catcher);
  else if (g.play.RunnerSafe == "Y") BackSafely(p, dove, runner);
  else ThrowGotAway(p, B, runner);
}

}  // namespace bb
