// The steal's outcome: the runners moved, the runner caught stealing, defensive
// indifference, the strike-'em-out-throw-'em-out double play, the catcher's
// throwing error, the notation, the summary, the box-score notes and the remarks on
// the runner's steal totals.
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/baserunning/baserunning_tools.h"
#include "engine/plays/baserunning/steal_steps.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


std::string Name(Program& p, int runner) { return Trim(PlayerDisplayName(p, GameOf(p).BattingSide, runner)); }

// Joins the parts with commas, so a strikeout already in the summary reads on as "struck out, ...
// caught stealing 2nd".
void AddToSummary(Program& p, int runner, const std::string& text) {
  std::string& s = GameOf(p).ScoringSummaryText;
  if (!s.empty()) s += ", ";
  s += Name(p, runner) + text;
}

// The season counts (Replay kind, or the playoff record) a note shows.
struct NoteCounts {
  int runner = 0, pitcher = 0, catcher = 0;
};

// Reads the totals as they stand, so the steal or caught stealing has to be credited first, as the
// callers do. A missing record shows as 0. The kinds are numbered from 1, hence the subtraction
// for the index.
NoteCounts StealCounts(Program& p, int runner, bool caught) {
  NoteCounts n;
  if (InPlayoffGame(p)) {
    if (const PlayoffStatsRecord* r = BattingPlayoff(p, runner)) n.runner = caught ? r->PlayoffBattingExtras.CaughtStealing : r->PlayoffBattingExtras.StolenBases;
    if (const PlayoffStatsRecord* r = FieldingPlayoff(p, 1)) n.pitcher = caught ? r->PlayoffPitcherCaughtStealing : r->PlayoffPitcherStolenBasesAllowed;
    if (const PlayoffStatsRecord* r = FieldingPlayoff(p, 2)) n.catcher = caught ? r->PlayoffCatcherCaughtStealing : r->PlayoffCatcherStolenBasesAllowed;
    return n;
  }
  const std::size_t k = At(kReplayKind - 1);
  if (const PlayerRecord* r = BattingPlayer(p, runner)) n.runner = caught ? r->BattingExtrasByKind[k].CaughtStealing : r->BattingExtrasByKind[k].StolenBases;
  if (const PlayerRecord* r = FieldingPlayer(p, 1)) n.pitcher = caught ? r->PitcherCaughtStealing[k] : r->PitcherStolenBasesAllowed[k];
  if (const PlayerRecord* r = FieldingPlayer(p, 2)) n.catcher = caught ? r->CatcherCaughtStealing[k] : r->CatcherStolenBasesAllowed[k];
  return n;
}

void StealNote(Program& p, int runner, bool caught) {
  std::string text = StealNoteText(p, runner, caught);
  if (caught) AddCaughtStealingNote(p, text);
  else AddStolenBaseNote(p, text);
}

const char* StoleText(int toBase) { return toBase == 2 ? " stole 2nd" : toBase == 3 ? " stole 3rd" : " stole home"; }

// A stolen base for `runner` on his way to `toBase` (2, 3, 4), with its summary
// words, its arrival mark and its note.
void CreditSteal(Program& p, int runner, int toBase, bool played, bool guardCatcher) {
  GameState& g = GameOf(p);
  CreditStolenBase(p, runner, toBase, played, played || guardCatcher);
  // Only the played runner outside the playoffs is remembered here, and only after the credit
  // above, so that the count can include this steal.
  if (played && !InPlayoffGame(p)) {
    const PlayerRecord* r = BattingPlayer(p, runner);
    g.steals.MilestoneStealer = runner;
    g.steals.MilestoneStealCount = r != nullptr ? r->BattingExtrasByKind[At(kGameKind - 1)].StolenBases : 0;
  }
  AddToSummary(p, runner, StoleText(toBase));
  if (toBase == 2) g.driver.SecondBaseAdvanceTold = 1;
  if (toBase == 3) g.driver.ThirdBaseAdvanceTold = 1;
  StealNote(p, runner, false);
}

// Moves the lead runner first so that each base is empty before the next man arrives. On a double
// steal from first and second, the man on second goes to third before the man on first takes his
// place. The runners ahead need their going flag; the one on first moves without it because he is
// the played runner.
void SafeFromFirst(Program& p, bool DI) {
  GameState& g = GameOf(p);
  int third = RunnerAt(p, 3);
  if (third != 0 && g.RunnerGoing[3] == 1) {
    if (DI) {
      SetBatterNotation(p, "DIh ");
    } else {
      SetBatterNotation(p, "SBh ");
      CreditStolenBase(p, third, 4, false, false);
      AddToSummary(p, third, " stole home");
      AddGameNote(p, g.BattingSide, third, "stole home");
      StealNote(p, third, false);
    }
    AppendTextLine(p, Name(p, third) + " scores!");
    ScoreRunnerFromThird(p);
  }
  int second = RunnerAt(p, 2);
  if (second != 0 && g.RunnerGoing[2] == 1) {
    if (DI) {
      SetBatterNotation(p, "DI3 ");
    } else {
      SetBatterNotation(p, "SB3 ");
      CreditSteal(p, second, 3, false, false);
    }
    AdvanceRunnerOneBase(p, 2);
  }
  // After ball four the batter may be standing on first, and he must not be carried along to
  // second.
  if (RunnerAt(p, 1) != 0 && RunnerAt(p, 1) != g.BatterIndex) AdvanceRunnerOneBase(p, 1);
}

bool BatterWalked(const GameState& g) { return g.Balls >= g.BallsForWalk; }

void SafeFromSecond(Program& p, bool DI) {
  GameState& g = GameOf(p);
  AdvanceRunnerOneBase(p, 2);
  int first = RunnerAt(p, 1);
  if (first == 0 || g.RunnerGoing[1] != 1 || first == g.BatterIndex) return;
  if (DI) {
    SetBatterNotation(p, "DI2 ");
    AddToSummary(p, first, g.ScoringSummaryText.empty() ? " to second on indifference" : " to second indifference");
    g.driver.SecondBaseAdvanceTold = 1;
  } else {
    SetBatterNotation(p, "SB2 ");
    CreditSteal(p, first, 2, false, true);
  }
  // After a walk the runner's steal is still recorded above, but this extra advance is left out.
  if (!BatterWalked(g)) AdvanceRunnerOneBase(p, 1);
}

// The run scores first, then second and first follow if they were going. The man on second has to
// leave before the man on first can move up.
void SafeFromThird(Program& p, bool DI) {
  GameState& g = GameOf(p);
  ScoreRunnerFromThird(p);
  int second = RunnerAt(p, 2);
  if (second != 0 && g.RunnerGoing[2] == 1) {
    if (DI) {
      SetBatterNotation(p, "DI3 ");
      AddToSummary(p, second, " to third on indifference");
      g.driver.ThirdBaseAdvanceTold = 1;
    } else {
      SetBatterNotation(p, "SB3 ");
      CreditSteal(p, second, 3, false, false);
    }
    AdvanceRunnerOneBase(p, 2);
  }
  int first = RunnerAt(p, 1);
  if (first != 0 && g.RunnerGoing[1] == 1 && !BatterWalked(g) && first != g.BatterIndex) {
    if (DI) {
      SetBatterNotation(p, "DI2 ");
      AddToSummary(p, first, " to second on indifference");
      g.driver.SecondBaseAdvanceTold = 1;
    } else {
      SetBatterNotation(p, "SB2 ");
      CreditSteal(p, first, 2, false, false);
    }
    AdvanceRunnerOneBase(p, 1);
  }
}

// The played runner is passed in by index because he has left his base by the time he is credited
// on the last line. Indifference changes the notation and skips that credit. The arrays are
// indexed by base 1 to 3, with a blank at 0.
void Safe(Program& p, int base, int played, bool DI) {
  static const char* kSteal[] = {"", "SB2 ", "SB3 ", "SBh "};
  static const char* kIndifference[] = {"", "DI2 ", "DI3 ", "DIh "};
  SetBatterNotation(p, DI ? kIndifference[base] : kSteal[base]);
  if (base == 1) SafeFromFirst(p, DI);
  else if (base == 2) SafeFromSecond(p, DI);
  else SafeFromThird(p, DI);
  if (!DI) CreditSteal(p, played, base + 1, true, false);
}

// Books the caught runner and then moves up those behind him. The strikeout on the same pitch, if
// there was one, is already counted in Outs.
void Out(Program& p, int base, int played, bool strikeThree) {
  GameState& g = GameOf(p);
  CountRunnerOutCaughtStealing(p, base);
  CreditCaughtStealing(p, played, base + 1);
  // On a play at the plate the catcher makes the putout himself, so he gets no assist.
  if (base != 3) CreditAssist(p, 2);
  CreditPutout(p, g.play.ReceivingFielder);
  CreditPitcherOuts(p, 1);
  static const char* kCaught[] = {"", " caught stealing 2nd", " caught stealing 3rd", " caught stealing home"};
  AddToSummary(p, played, kCaught[base]);
  // Emptied before the others advance; the caught man would otherwise still hold his slot. With
  // three outs nobody moves up.
  ClearRunnerSlot(p, base);
  if (g.Outs < 3) {
    if (base == 2 && RunnerAt(p, 1) != 0 && g.RunnerGoing[1] == 1 && !BatterWalked(g) && RunnerAt(p, 1) != g.BatterIndex) {
      AddToSummary(p, RunnerAt(p, 1), " to 2nd");
      AdvanceRunnerOneBase(p, 1);
    }
    if (base == 3) {
      if (RunnerAt(p, 2) != 0 && g.RunnerGoing[2] == 1) {
        AddToSummary(p, RunnerAt(p, 2), " to 3rd");
        AdvanceRunnerOneBase(p, 2);
      }
      int first = RunnerAt(p, 1);
      // Tests second again after its runner has had his turn, so the man on first stays put if
      // second is still held.
      if (first != 0 && g.RunnerGoing[1] == 1 && RunnerAt(p, 2) == 0 && first != g.BatterIndex) {
        AddToSummary(p, first, " to 2nd");
        CountGameStealByBase(p, first, 2, false);
        AdvanceRunnerOneBase(p, 1);
      }
    }
  }
  if (base == 3) SetBatterNotation(p, "CSh(2u) ");
  else SetBatterNotation(p, std::string(base == 1 ? "CS2(2" : "CS3(2") + std::to_string(g.play.ReceivingFielder) + ") ");
  if (strikeThree) {
    AppendTextLine(p, Draw(p, 10) == 1 ? "strike em' out throw em' out DP!" : "double play!");
    CreditDoublePlay(p, g.play.ReceivingFielder);
    CreditDoublePlay(p, 2);
    g.SideDoublePlays[At(g.FieldingSide)] += 1;
  }
  StealNote(p, played, true);
}

// Runs after Safe, so every advance here is one base on top of the steal. A runner who stole
// second goes on to third; one who stole third reaches slot 4 and scores.
void ThrowingError(Program& p, int base) {
  GameState& g = GameOf(p);
  AppendBatterNotation(p, "/e2 ");
  // Goes from third down to first so that nobody is moved into an occupied slot or advanced twice.
  for (int s = 3; s >= 1; --s) {
    if (RunnerAt(p, s) != 0) AdvanceRunnerOneBase(p, s);
  }
  if (RunnerAt(p, 4) != 0) {
    AppendTextLine(p, Name(p, RunnerAt(p, 4)) + " will score!");
    ScoreRunnerAtPlate(p, false);
    g.ScoringSummaryText += ", scores on error";
  }
  if (base == 1 && RunnerAt(p, 3) != 0) {
    AppendTextLine(p, Name(p, RunnerAt(p, 3)) + " ends up at third!");
    AppendBatterNotation(p, ",23 ");
    g.ScoringSummaryText += ", to third on error";
    PlaceRunnerAtBase(p, 3);
    PlaceFielderAtBase(p, LineCount(p), 5, 3);
    // An animation already set on the line is kept.
    if (CurrentLineData(p).LineAnimationCode == 0) CurrentLineData(p).LineAnimationCode = 103;
  }
  if (RunnerAt(p, 2) != 0) {
    AppendTextLine(p, Name(p, RunnerAt(p, 2)) + " is safe at second");
    AppendBatterNotation(p, ",12 ");
  }
  const std::string& catcher = g.picker.OtherFielderName;
  AppendTextLine(p, catcher + " " + PhraseText(p, 318, "will be charged with an error"));
  // Half the time this wording overwrites the error line just appended, so the charge is told
  // once.
  if (Draw(p, 2) == 1) SetTextLine(p, PhraseText(p, 401, "that's an error on") + " " + catcher);
}

// Remarks on the runner's totals after a clean steal. It relies on CreditSteal having run, because
// the first-steal and milestone lines should count this one.
void StealTotals(Program& p, int played) {
  GameState& g = GameOf(p);
  std::string name = Name(p, played);
  if (g.BattingSide == g.NarratorFavoredSide && Draw(p, 3) == 1) name = Trim(PlayerFirstName(p, g.BattingSide, played));
  const PlayerRecord* r = BattingPlayer(p, played);
  int G = r != nullptr ? r->BattingExtrasByKind[At(kGameKind - 1)].StolenBases : 0;
  if (InPlayoffGame(p)) {
    const PlayoffStatsRecord* now = BattingPlayoff(p, played);
    const PlayoffStatsRecord& start = g.PlayerPlayoffStartTable[g.BattingSide][At(std::clamp(played, 0, kRosterSize))];
    // Playoff records run across games, so today's steals are the difference from the table saved
    // at the start: 5 now against 2 then gives 3.
    G = now != nullptr ? now->PlayoffBattingExtras.StolenBases - start.PlayoffBattingExtras.StolenBases : 0;
  }
  if (G >= 3) {
    AppendTextLine(p, std::to_string(G) + " steals today for " + name + "!");
    if (G >= 4) g.HighlightMarked = "Y";
  }
  // The season remarks draw on the replay record and are left out in the playoffs or when the
  // runner has no record.
  if (InPlayoffGame(p) || r == nullptr) return;
  int S = r->BattingExtrasByKind[At(kReplayKind - 1)].StolenBases;
  std::string s = std::to_string(S);
  int k = Draw(p, 10);
  std::string line;
  if (S == 1) {
    line = k <= 2 ? "that's his first steal" : k == 3 ? "first stolen base for " + name : k == 4 ? "number one for " + name : "first steal for " + name;
  } else if (k <= 2) {
    line = "steal number " + s + " for " + name;
  } else if (k == 3) {
    line = "that's " + s + " for " + name + " on the year";
  } else if (k == 4) {
    line = name + " gets number " + s;
  } else if (k == 5) {
    line = s + " on the season for " + name;
  } else if (k == 6) {
    line = s + " steals for " + name;
  } else if (k == 7) {
    line = name + " gets #" + s;
  } else {
    line = "number " + s + " for " + name + " on the year";
  }
  // The round tens from 50 to 90 count, and every total from 100 on: 60 does, 65 does not, 101
  // does. From 70 up the game is also marked as a highlight.
  bool milestone = S == 50 || S == 60 || S == 70 || S == 80 || S == 90 || S >= 100;
  if (milestone) {
    line += "!";
    if (S >= 70) g.HighlightMarked = "Y";
  }
  AppendTextLine(p, line);
}

}  // namespace

// Builds one box-score note in the form Runner(12) off Pitcher(5) + Catcher(9), followed by the
// inning; a caught stealing uses "by" and "and" instead.
std::string StealNoteText(Program& p, int runner, bool caught) {
  GameState& g = GameOf(p);
  NoteCounts n = StealCounts(p, runner, caught);
  return Name(p, runner) + "(" + std::to_string(n.runner) + ")" + (caught ? " by " : " off ") + g.PitcherName + "(" +
         std::to_string(n.pitcher) + ")" + (caught ? " and " : " + ") + g.picker.OtherFielderName + "(" +
         std::to_string(n.catcher) + ")" + ", " + g.driver.InningLabel;
}

// Turns the flags left by the attempt into moves, credits and text. Two rules come first: an error
// makes the runner safe, and an ordered no-throw cancels the error.
void ApplyStealOutcome(Program& p, const StealCall& call) {
  GameState& g = GameOf(p);
  int base = std::clamp(g.driver.PlayedRunnerBase, 1, 3);
  bool error = g.play.FieldingErrorFlag == "Y";
  if (error) g.play.RunnerSafe = "Y";
  if (g.driver.NoThrowOn == 1) g.play.FieldingErrorFlag = "N", error = false;
  // Falls back on the man at the base when the call names nobody. It must be read before Safe or
  // Out changes the bases.
  int played = call.playedRunner != 0 ? call.playedRunner : RunnerAt(p, base);
  if (g.play.RunnerSafe == "Y") {
    Safe(p, base, played, call.indifference);
    // A throwing error takes the place of the remarks on his totals, though Safe has already
    // credited the steal unless it was indifference.
    if (error) ThrowingError(p, base);
    else if (!call.indifference) StealTotals(p, played);
  } else {
    Out(p, base, played, call.strikeThree);
  }
  if (call.wentOnOwn) AppendTextLine(p, Name(p, played) + " took off on his own");
  if (call.indifference) AppendTextLine(p, "defensive indifference");
  g.PickoffAttempts = 0;
}

}  // namespace bb
