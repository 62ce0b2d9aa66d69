// A close play at first already called safe becomes an infield single (or a bunt
// single): the hit credited, the fielder's play told (no throw, a race to the bag,
// or a throw that comes too late), the call, the runners moving up, and now and
// then a throw that gets away, doubts about the call, or an argument during which
// the runners take a base.
#include <cstdlib>

#include "engine/plays/ground_ball.h"
#include "engine/plays/grounders/grounder_tools.h"
#include "engine/plays/hits/hit_play_state.h"
#include "engine/runners/runner_advancement.h"
#include "engine/driver/driver_tools.h"
#include "engine/driver/play_driver_state.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// Reads ReceivingFielder, so the answer holds only after ChooseReceiver has run for this play.
bool FielderTakesItHimself(const GameState& g) {
  int f = g.play.FielderPosition;
  return (f == 1 || f == 3) && g.play.ReceivingFielder == f;
}

// Who takes the throw at first.
void ChooseReceiver(Program& p) {
  // The first baseman receives by default. When he fielded the ball himself, its location may send
  // the pitcher to the bag: certain at 43, one in two at 3, two in three at 30. The bunt test
  // comes last, so on a bunt the second baseman covers whatever the location tests chose.
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  int r = 3;
  if (f == 3) {
    if (g.BallLocation == 43) r = 1;
    if (g.BallLocation == 3 && Draw(p, 2) == 1) r = 1;
    if (g.BallLocation == 30 && Draw(p, 3) < 3) r = 1;
    if (BuntIsOn(p)) r = 4;
  }
  if (f == 1) {
    const PlayerRecord* pitcher = FielderAt(p, 1);
    int range = pitcher != nullptr ? pitcher->FieldingRange[0] : 0;
    // The pitcher keeps the ball on 2 draws in 10; failing that, one time in five his range gets a
    // second chance against a draw of 2 to 10. With range 7 that chance succeeds on 6 of 9 draws,
    // about 31 percent in all. A missing record gives range 0, which can't pass the second test.
    bool himself = Draw(p, 10) <= 2;
    if (!himself && Draw(p, 5) == 1) himself = range >= Draw(p, 9) + 1;
    if (himself) {
      r = 1;
      g.play.PitcherCoveringFirst = "N";
    }
  }
  g.play.ReceivingFielder = r;
}

// The one line of a pitcher or second baseman covering first.
std::string CoveringWords(Program& p, int receiver) {
  GameState& g = GameOf(p);
  std::string name = FielderDisplayName(p, receiver);
  // With RunnerSpeedRemarked set, the line names the fielder instead of saying "he"; CloseThrow
  // and TellTheFielding make the same switch.
  if (g.play.RunnerSpeedRemarked == 1) return FielderDisplayName(p, g.play.FielderPosition) + " throws to " + name + " covering";
  if (BuntIsOn(p) || receiver == 4) return "he throws to " + name + " covering";
  return "he flips to " + name + " covering";
}

// The first baseman goes to the bag for the throw (not when the second baseman
// covers or the first baseman fielded a bunt himself).
void FirstBasemanToTheBag(Program& p) {
  GameState& g = GameOf(p);
  // The covering flag must be settled before this call, or the first baseman is drawn at the bag
  // alongside the second baseman.
  if (g.play.SecondBasemanCoveringFirst != "Y" && !(g.play.FielderPosition == 3 && BuntIsOn(p))) {
    PlaceFielderAtBase(p, g.PlayLineCount, 3, 1);
  }
  CurrentLineData(p).LineAnimationCode = 101;
}

void MaybeLongThrow(Program& p) {
  GameState& g = GameOf(p);
  // Rewrites the current line rather than adding one, so it is called once the throw has its line.
  if (g.BallLocation == 50 && g.BallHardness != "S" && Draw(p, 2) == 1) SetPhraseLine(p, 248, "long throw to first");
}

// A poor play by the fielder.
void MaybePoorPlay(Program& p) {
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  int d5 = Draw(p, 5);
  // The range draw is made only when d5 is 1. A fielder with range 6 escapes on draws 1 to 5,
  // leaving 5 in 10 of those cases, or one play in ten overall; higher range lowers the odds.
  if (d5 != 1 || FielderRangeAt(p, f) > Draw(p, 10)) return;
  // A fielder without a batting place gets no poor-play credit, and the position check protects
  // the credit and the highlight below.
  if (BattingPlaceOf(g, g.FieldingSide, FielderIndexAt(p, f)) == 0 || f < 1 || f > 9) return;
  g.play.hits.PoorPlayFlag = 1;
  CreditPoorPlay(p, f);
  // The position is stored negated to mark a poor play: -6 for the shortstop.
  CurrentLineData(p).LineFieldingHighlight = -f;
}

// An easy hit; the throw, if any, is not in time.
void EasyHit(Program& p) {
  // Tells a hit that isn't close, in one of two ways: one time in three the fielder holds the
  // ball, otherwise the play goes to first and is late. Both ways leave the umpire's cue on the
  // last line written.
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  std::string fielder = FielderDisplayName(p, f);
  AppendPhraseLine(p, 113, "they'll never get him");
  if (Draw(p, 2) == 1) SetTextLine(p, PhraseText(p, 154, "they'll never get") + " " + g.BatterName);
  if (Draw(p, 3) == 1) {
    AppendTextLine(p, fielder + " " + PhraseText(p, 160, "won't even make a throw"));
    // This flag reaches past the narration: MaybeThrowingError, MaybeDoubtTheCall and
    // MaybeArgument each read it and drop their event, since there was no throw to go wrong or
    // dispute.
    g.play.NoThrowMade = 1;
    SetLineBallTarget(p, 1);
    CurrentLineData(p).LineAnimationCode = 199;
  } else {
    if (f == 1) {
      AppendPhraseLine(p, 167, "he'll take it to 1st himself");
      g.play.UnassistedPlayFlag = 1;
      CurrentLineData(p).LineAnimationCode = 91;
      PlaceFielderAtBase(p, g.PlayLineCount, 1, 1);
    } else if (f == 4) {
      // The second baseman fielded the ball, so the pitcher covers. ReceivingFielder is changed
      // from the earlier choice because the later error and argument steps name and charge whoever
      // it holds.
      g.play.PitcherCoveringFirst = "Y";
      g.play.SecondBasemanCoveringFirst = "N";
      g.play.ReceivingFielder = 1;
      AppendTextLine(p, CoveringWords(p, 1));
    } else {
      AppendTextLine(p, fielder + " " + PhraseText(p, 159, "throws to first"));
    }
    MaybeLongThrow(p);
    FirstBasemanToTheBag(p);
    AppendPhraseLine(p, 162, "not in time");
  }
  CurrentLineData(p).LineUmpireSound = 40;
}

// A close throw and the safe call.
void CloseThrow(Program& p) {
  // Tells the throw, then an optional remark that it is close, then the call on a line of its own.
  // The receiver's covering flag is set before FirstBasemanToTheBag, which reads it.
  GameState& g = GameOf(p);
  HitPlayFlags& h = g.play.hits;
  int f = g.play.FielderPosition;
  int r = g.play.ReceivingFielder;
  if (g.play.RunnerSpeedRemarked == 1) AppendTextLine(p, FielderDisplayName(p, f) + " " + PhraseText(p, 159, "throws to first"));
  else AppendPhraseLine(p, 159, "throws to first");
  // The covering wording replaces the plain throw line just written, so the throw is told once.
  if (r == 1 && f != 1) {
    g.play.PitcherCoveringFirst = "Y";
    SetTextLine(p, CoveringWords(p, 1));
  } else if (r == 4) {
    g.play.SecondBasemanCoveringFirst = "Y";
    SetTextLine(p, CoveringWords(p, 4));
  }
  MaybeLongThrow(p);
  FirstBasemanToTheBag(p);
  // Reached only on a bunt, because TellTheFielding handles other unassisted plays itself. It
  // follows FirstBasemanToTheBag, which writes 101 as the line's animation code and would
  // overwrite the 91 set here.
  if (f == 1 && r == 1) {
    g.play.UnassistedPlayFlag = 1;
    CurrentLineData(p).LineAnimationCode = 91;
    PlaceFielderAtBase(p, g.PlayLineCount, 1, 1);
  }
  // Positions above 6 are outfielders; a throw to first from there gets the exclamation.
  if (f > 6) EndLineWithExclamation(p);
  bool closeSaid = false;
  if (Draw(p, 5) == 1) {
    closeSaid = true;
    AppendPhraseLine(p, 114, "it'll be close");
    // "bang-bang play" takes the place of "it'll be close", and only for infielders.
    if (Draw(p, 2) == 1 && f < 7) SetPhraseLine(p, 156, "bang-bang play");
  }
  std::string name = g.BatterName;
  if (g.NarratorFavoredSide == g.BattingSide) name = PlayerFirstName(p, g.BattingSide, g.BatterIndex);
  // Opens an empty line for the call. The branches below fill it with a Set function; an Append
  // there would leave a blank line in the narration.
  AppendTextLine(p, "");
  CurrentLineData(p).LineUmpireSound = 40;
  int k = Draw(p, 10);
  if (k <= 2) {
    // The umpire's cue is taken off the "is.." line and put on the "safe!" line, so the call isn't
    // heard before it is told.
    CurrentLineData(p).LineUmpireSound = 0;
    SetTextLine(p, Draw(p, 10) <= 3 ? name + " is.." : std::string("he is.."));
    AppendPhraseLine(p, 164, "safe!");
    CurrentLineData(p).LineUmpireSound = 40;
    // One in 30 of the drawn-out calls, or one close throw in 150, is first announced as out. The
    // "out!" replaces "safe!", and the lines after it reverse the call; the batter's hit, already
    // credited, is unaffected.
    if (Draw(p, 30) == 1) {
      SetTextLine(p, "out!");
      CurrentLineData(p).LineUmpireSound = 0;
      CueCrowdForOut(p);
      AppendTextLine(p, "no");
      AppendTextLine(p, "safe");
      CurrentLineData(p).LineUmpireSound = 40;
      AppendTextLine(p, "that's a bad call");
    }
  } else if (k == 3) {
    SetTextLine(p, g.BatterName + " " + PhraseText(p, 161, "beat the throw"));
  } else if (k == 4) {
    SetPhraseLine(p, 162, "not in time");
  } else if (k == 5) {
    SetTextLine(p, g.BatterName + " " + PhraseText(p, 294, "is safe on a close call"));
    // Avoids calling the play close twice when the remark above has already said so.
    if (closeSaid) SetPhraseLine(p, 164, "safe!");
  } else {
    SetPhraseLine(p, 164, "safe!");
  }
  // The end line is recorded before the hustle remark is added, so that remark lies outside the
  // marked stretch.
  h.HitNarrationEndLine = g.PlayLineCount;
  CurrentLineData(p).LineUmpireSound = 40;
  CurrentLineData(p).LineSoundCue = g.BattingSide == 1 ? 70 : 60;
  CurrentLineData(p).LineSoundVolume = 0.5;
  // Speed must reach a draw of 8 to 10: a batter rated 9 gets a remark on two of three draws, one
  // rated 7 or lower never does.
  if (Draw(p, 3) == 1 && BatterSpeed(p) >= Draw(p, 3) + 7) {
    int s = Draw(p, 10);
    AppendTextLine(p, s <= 2 ? "he flashes his speed!" : s <= 4 ? "great speed down the line!" : "great hustle down the line!");
  }
}

// How the fielder played it.
void TellTheFielding(Program& p) {
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  // The poor-play highlight goes on the current line, so it is decided before any line about the
  // throw is added.
  MaybePoorPlay(p);
  if (!BuntIsOn(p) && FielderTakesItHimself(g)) {
    if (g.play.RunnerSpeedRemarked == 1) AppendTextLine(p, FielderDisplayName(p, f) + " will take it himself");
    else AppendPhraseLine(p, 167, "he'll take it to 1st himself");
    g.play.UnassistedPlayFlag = 1;
    CurrentLineData(p).LineAnimationCode = f == 1 ? 91 : 93;
    PlaceFielderAtBase(p, g.PlayLineCount, f, 1);
    NarrateRaceToTheBag(p);
    return;
  }
  g.play.ThrowToFirstMade = 1;
  int d3 = Draw(p, 3);
  bool pitcherHimself = f == 1 && g.play.ReceivingFielder == 1;
  // A one-in-three draw and then the batter's speed against 1 to 10 lead to the easy hit: speed 6
  // gives one chance in five. A pitcher keeping a bunt always goes to CloseThrow, since EasyHit
  // would tell it as a throw or a different play.
  if (d3 == 1 && !pitcherHimself && BatterSpeed(p) >= Draw(p, 10)) EasyHit(p);
  else CloseThrow(p);
}

// Every runner moves and the batter takes first.
void MoveTheRunners(Program& p) {
  // Works from the lead runner back, so each base is cleared before the next runner needs it; the
  // batter takes first last of all.
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  bool firstAtStart = g.RunnerAtPlayStart[1] != 0;
  if (HasRunner(p, 3)) {
    int d10 = Draw(p, 10);
    // He scores on 8 draws in 10, and without fail when second is occupied or two are out. A
    // runner left on third therefore never blocks one coming from second.
    if (d10 <= 8 || HasRunner(p, 2) || g.Outs == 2) ScoreRunnerFromThird(p, " scores");
  }
  if (HasRunner(p, 2)) {
    std::string name = SlotRunnerName(p, 2);
    AppendTextLine(p, name);
    bool stays = false;
    // With first occupied at the start, the batter's arrival forces the runner on second, so only
    // an unforced runner may choose to hold.
    if (!firstAtStart) {
      if (f > 4 && g.Outs < 2) {
        if (Draw(p, 2) == 1 && RunnerSpeed(p, 2) <= Draw(p, 10)) stays = true;
        if (Draw(p, 3) == 1) stays = true;
      }
      if (g.Outs <= 1 && (f == 5 || f == 6) && !BuntIsOn(p) && !RunnersMovingOnPitch(p)) {
        bool goes = Draw(p, 3) == 1 && RunnerSpeed(p, 2) > Draw(p, 5) + 5;
        // On balls to third or short this replaces the result of the draws above. The runner goes
        // one time in three, and then only if his speed beats a draw of 6 to 10: speed 8 wins on 2
        // of 5, about 13 percent overall, and speed 6 or lower always holds.
        stays = !goes;
      }
    }
    if (HasRunner(p, 3)) stays = true;
    if (stays) {
      SetTextLine(p, name + " holds at second");
      PlaceRunnerAtBase(p, 2);
    } else {
      SetTextLine(p, name + " goes to third");
      AdvanceRunnerOneBase(p, 2);
      AppendBatterNotation(p, ",23 ");
      PlaceRunnerAtBase(p, 3);
    }
    if (CurrentLineData(p).LineAnimationCode == 0) CurrentLineData(p).LineAnimationCode = 199;
  }
  // Second is checked after its own runner has been settled, so two runners can't end up there.
  if (HasRunner(p, 1) && !HasRunner(p, 2)) {
    AppendTextLine(p, SlotRunnerName(p, 1) + " goes to 2nd");
    AdvanceRunnerOneBase(p, 1);
    AppendBatterNotation(p, ",12 ");
  }
  // Must follow the move from first, because the batter fills that slot.
  PutBatterOnFirst(p, true);
  const std::string& b = g.BatterName;
  int k = Draw(p, 10);
  if (k == 1 || k == 4 || k == 5) AppendTextLine(p, "base hit for " + b);
  else if (k == 2 || k == 6 || k == 7) AppendTextLine(p, b + " with a base hit");
  else if (k == 3) AppendTextLine(p, "that will be a base hit for " + b);
  else if (k == 8) AppendTextLine(p, b + " with a hit");
  else if (k == 9) AppendTextLine(p, b + " has himself a hit");
  else AppendTextLine(p, "that's a hit for " + b);
}

int RealErrorsAt(Program& p, int position) {
  const PlayerRecord* r = FielderAt(p, position);
  // A missing record or bad position gives 0 errors, which can't reach the lowest draw of 1, so
  // such a fielder never errs here.
  if (r == nullptr || position < 1 || position > 9) return 0;
  return r->FieldingByPosition[At(FieldingIndex(kRealKind, position))].FieldingErrors;
}

// Now and then the throw gets away and every runner takes a base.
void MaybeThrowingError(Program& p) {
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  int r = g.play.ReceivingFielder;
  g.play.FieldingErrorFlag = "N";
  int erring = f;
  // One play in 50 is tested against the thrower's error count: 4 errors succeed on 4 draws in 10,
  // under 1 percent of plays, and 10 or more always succeed. The receiver is tried only if the
  // thrower passes, and then one time in six.
  if (Draw(p, 50) == 1) {
    if (RealErrorsAt(p, f) >= Draw(p, 10)) {
      g.play.FieldingErrorFlag = "Y";
    } else if (Draw(p, 6) == 1 && RealErrorsAt(p, r) >= Draw(p, 10)) {
      g.play.FieldingErrorFlag = "Y";
      erring = r;
    }
  }
  // Without a throw the result is cancelled after the draws. The flag is left at "N", which the
  // doubt and argument steps rely on.
  if (g.play.NoThrowMade == 1 || g.play.BuntLetRoll == 1) g.play.FieldingErrorFlag = "N";
  if (g.play.FieldingErrorFlag != "Y") return;
  std::string receiver = FielderDisplayName(p, r);
  AppendTextLine(p, Draw(p, 10) == 1 ? std::string("and the throw went past first!") : "and the throw got away from " + receiver + "!");
  CurrentLineData(p).LineClipMark = 3;
  AppendBatterNotation(p, ",E" + std::to_string(erring) + " ");
  // The extra base is marked while each runner is still in his own slot; once the moves below
  // begin, the slots no longer match.
  for (int base : {3, 2, 1}) {
    if (HasRunner(p, base)) g.Runners.slot[At(base)].RunnerMisplayBases += 1;
  }
  if (HasRunner(p, 3)) ScoreRunnerFromThird(p, " scores");
  if (HasRunner(p, 2)) {
    MoveRunnerUp(p, 2, " goes to third");
    PlaceRunnerAtBase(p, 3);
  }
  if (HasRunner(p, 1)) {
    // The runner on first is now the batter, whom MoveTheRunners has already put there.
    std::string batter = SlotRunnerName(p, 1);
    if (Draw(p, 3) == 1) {
      MoveRunnerUp(p, 1, " goes to 2nd");
      if (CurrentLineData(p).LineAnimationCode == 0) CurrentLineData(p).LineAnimationCode = 199;
      SetLineBallTarget(p, 2);
    } else {
      AppendTextLine(p, batter + " is going for second");
      AppendTextLine(p, receiver + " throws to second");
      CurrentLineData(p).LineAnimationCode = 102;
      SetLineBallTarget(p, 2);
      // The slide is decoration, for the throw to second always ends in "safe". The sliding runner
      // is read from slot 1 here, before AdvanceRunnerOneBase moves him out of it.
      if (Draw(p, 2) == 1) {
        AppendTextLine(p, batter + " slides");
        g.driver.SlidingRunner = g.Runners.RunnerOnBase(1);
        g.driver.SlidingRunnerBase = 1;
      }
      AppendTextLine(p, "safe");
      CueCrowdNoiseForLine(p);
      CurrentLineData(p).LineUmpireSound = 40;
      g.play.hits.HitNarrationEndLine = g.PlayLineCount;
      AppendBatterNotation(p, "," + std::to_string(r) + "2 ");
      AdvanceRunnerOneBase(p, 1);
    }
    g.ScoringSummaryText += ", " + batter + " to 2nd";
  }
  ChargeFieldingErrorTo(p, erring, FielderIndexAt(p, erring));
  AppendTextLine(p, "credit " + FielderDisplayName(p, erring) + " with an error");
}

// The announcer who roots for the fielding side doubts the call.
void MaybeDoubtTheCall(Program& p) {
  GameState& g = GameOf(p);
  // The favored-side test comes first, so other broadcasts use up no draw.
  if (g.NarratorFavoredSide != g.FieldingSide || Draw(p, 2) != 1) return;
  if (g.play.FieldingErrorFlag == "Y" || g.play.BuntLetRoll == 1 || g.play.NoThrowMade == 1) return;
  static const char* const kDoubt[] = {"",
                                       "questionable call there",
                                       "he looked out from up here",
                                       "it looked like he was out",
                                       "it looked like he should have been called out",
                                       "I'm not sure about that call",
                                       "it looks like the ump missed that one",
                                       "I don't like that call"};
  int k = Draw(p, 10);
  // Draws 1 to 7 index the table, whose blank entry 0 is never chosen; 8 to 10 share the last
  // wording, making it the likeliest.
  AppendTextLine(p, k <= 7 ? kDoubt[k] : "he looked out from here");
}

// A runner takes a base on the live ball during the argument; his line is shown at once.
void TakeBaseDuringArgument(Program& p, int base, const std::string& words, const char* summary) {
  GameState& g = GameOf(p);
  // The name comes from the slot the runner is leaving, so callers advance him only after this
  // returns.
  std::string name = SlotRunnerName(p, base);
  g.ScoringSummaryText += ", " + name + summary;
  AppendTextLine(p, name + words);
  ShowPlayByPlayLine(p);
}

// The receiver argues the call; rarely the runners take a base meanwhile.
void MaybeArgument(Program& p) {
  GameState& g = GameOf(p);
  // A ball let roll drew no throw to argue about.
  if (Draw(p, 50) != 1 || g.play.FieldingErrorFlag == "Y" || g.play.NoThrowMade == 1 || g.play.BuntLetRoll == 1) return;
  int r = g.play.ReceivingFielder;
  std::string receiver = FielderDisplayName(p, r);
  if (Draw(p, 10) <= 2) {
    int k = Draw(p, 10);
    if (k == 1) AppendTextLine(p, "bad call there");
    else if (k == 2) AppendTextLine(p, "looks like the ump missed that call");
    else if (k == 3) AppendTextLine(p, "questionable call on that one");
    else AppendTextLine(p, receiver + " didn't like that call");
    AppendTextLine(p, "he's arguing with the ump");
  } else {
    AppendTextLine(p, receiver + " is arguing with the ump");
  }
  // A second one-in-50 draw decides whether anyone runs, so about one eligible play in 2,500 gets
  // this far. Every other argument ends here as talk, with no error charged.
  if (Draw(p, 50) != 1) return;
  ChargeFieldingErrorTo(p, r, FielderIndexAt(p, r));
  AppendBatterNotation(p, ",e" + std::to_string(r) + " ");
  // Again the lead runner goes first. He is moved from slot 3 to slot 4 and then scored from
  // there, which leaves third open for the next man.
  if (HasRunner(p, 3)) {
    PlaceRunnerAtBase(p, 4);
    if (CurrentLineData(p).LineAnimationCode == 0) CurrentLineData(p).LineAnimationCode = 199;
    TakeBaseDuringArgument(p, 3, " scores!", " scored");
    AppendBatterNotation(p, ",3H ");
    if (HasRunner(p, 1)) g.Runners.slot[1].RunnerMisplayBases = 1;
    AdvanceRunnerOneBase(p, 3);
    ScoreRunner(p, 4);
  }
  if (HasRunner(p, 2)) {
    PlaceRunnerAtBase(p, 3);
    if (CurrentLineData(p).LineAnimationCode == 0) CurrentLineData(p).LineAnimationCode = 199;
    TakeBaseDuringArgument(p, 2, " goes to third!", " to 3rd");
    AppendBatterNotation(p, ",23 ");
    AdvanceRunnerOneBase(p, 2);
  }
  // By now the runner on second has moved up, so this holds the batter back only if that slot is
  // still filled.
  if (HasRunner(p, 1) && !HasRunner(p, 2)) {
    std::string name = SlotRunnerName(p, 1);
    g.ScoringSummaryText += ", " + name + " to 2nd";
    AppendTextLine(p, name + " goes to second!");
    SetLineBallTarget(p, 1);
    CurrentLineData(p).LineAnimationCode = 199;
    ShowPlayByPlayLine(p);
    AppendBatterNotation(p, ",12 ");
    AdvanceRunnerOneBase(p, 1);
  }
  AppendTextLine(p, "bad play there by " + receiver);
  // Replaces the "H" that ResolveBangBangSafe stored at the start, so the play is marked with the
  // receiver's error.
  g.ErrorNotation = "E" + std::to_string(r);
}

}  // namespace

// Expects the safe decision to have been made already and carries it through in a fixed order. The
// hit comes first because it starts the notation others append to; the receiver is chosen before
// the telling that reads it; the batter must be on first before a wild throw can move him; and the
// error flag is settled before the last two steps check it.
void ResolveBangBangSafe(Program& p) {
  GameState& g = GameOf(p);
  g.ErrorNotation = "H";
  g.PlayResult = BuntIsOn(p) ? "S" : "BANGS";
  CreditGrounderBaseHit(p);
  ChooseReceiver(p);
  // A bunt left to roll has no throw to tell, but the runners still move. NoThrowMade isn't set on
  // this path, which is why the later steps test BuntLetRoll as well.
  if (g.play.BuntLetRoll != 1) TellTheFielding(p);
  MoveTheRunners(p);
  MaybeThrowingError(p);
  MaybeDoubtTheCall(p);
  MaybeArgument(p);
}

}  // namespace bb
