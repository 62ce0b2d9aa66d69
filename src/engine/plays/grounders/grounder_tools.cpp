/*
 * The grounder plays draw on these shared steps for checking a base or the bunt, wording a line,
 * moving or scoring a runner and crediting a double play. They keep no state of their own: each
 * works on the game reached through Program, so a call sees whatever slots and text lines the call
 * before it left. A run from third passes from ScoreRunnerFromThird to ScoreRunnerFromHomeSlot,
 * which expects the runner in slot 4 already. The double-play credits go either to playoff lines
 * or to the replay and current-game lines, never to both.
 */
#include "engine/plays/grounders/grounder_tools.h"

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


template <class T>
void Up(T& v) {
  AddSaturating(v, 1);
}

}  // namespace

bool HasRunner(Program& p, int base) { return GameOf(p).Runners.RunnerOnBase(base) != 0; }

bool BuntIsOn(Program& p) { return GameOf(p).BuntOn; }

bool AnyBuntPlay(Program& p) {
  const GameState& g = GameOf(p);
  return g.BuntOn || g.PlayResult == "GOODBUNT" || g.PlayResult == "BADBUNT";
}

const char* GroundedWords(Program& p) { return BuntIsOn(p) ? " bunted to " : " grounded to "; }

std::string GroundedToSummary(Program& p) {
  return BatterSummaryText(p) + GroundedWords(p) + FielderWordOf(GameOf(p).play.FielderPosition);
}

std::string SlotRunnerName(Program& p, int slot) { return RunnerLastName(p, slot); }

void ScoreRunnerFromHomeSlot(Program& p, const std::string& words) {
  AppendTextLine(p, SlotRunnerName(p, 4) + words);
  PlaceRunnerAtBase(p, 4);
  if (CurrentLineData(p).LineAnimationCode == 0) CurrentLineData(p).LineAnimationCode = 199;
  AppendBatterNotation(p, ",3H ");
  ScoreRunner(p, 4);
}

void ScoreRunnerFromThird(Program& p, const std::string& words) {
  // The advance comes first because the next call reads the name from slot 4; the other way round
  // it would name whoever was in that slot before.
  AdvanceRunnerOneBase(p, 3);
  ScoreRunnerFromHomeSlot(p, words);
}

bool MoveRunnerUp(Program& p, int base, const std::string& words) {
  // An occupied base ahead blocks the move, so with men on first and second the caller must move
  // base 2 before base 1, or the second call returns false.
  if (!HasRunner(p, base) || HasRunner(p, base + 1)) return false;
  // The name is taken while he is still in this slot, before the advance below.
  if (!words.empty()) AppendTextLine(p, SlotRunnerName(p, base) + words);
  AppendBatterNotation(p, base == 2 ? ",23 " : ",12 ");
  AdvanceRunnerOneBase(p, base);
  return true;
}

void TellCoveringAtFirst(Program& p, int receiver) {
  GameState& g = GameOf(p);
  int f = g.play.FielderPosition;
  std::string name = FielderDisplayName(p, receiver);
  bool plainThrow = f == 2 || f == 5 || f == 6 || BuntIsOn(p) || g.play.DivingPlayFlag == 1;
  AppendTextLine(p, PhraseText(p, 166, "he flips to") + " " + name + " covering");
  // This rewrites the line just appended, so only one line is told; a flip stays for the other
  // fielders, such as the first baseman.
  if (plainThrow) SetTextLine(p, PhraseText(p, 165, "he throws to") + " " + name + " covering");
  CurrentLineData(p).LineAnimationCode = 101;
  PlaceFielderAtBase(p, g.PlayLineCount, receiver, 1);
}

void TellHardSlide(Program& p, const std::string& runner, const std::string& pivot) {
  int k = Draw(p, 10);
  if (k <= 2) AppendTextLine(p, runner + " slides hard at 2nd");
  else if (k <= 4) AppendTextLine(p, runner + " slides hard");
  else if (k == 5) AppendTextLine(p, runner + " goes in hard at 2nd");
  else if (k <= 7) AppendTextLine(p, runner + " goes hard into " + pivot);
  else AppendTextLine(p, runner + " rolls into " + pivot);
}

void CreditDoublePlayTurned(Program& p, int position) {
  GameState& g = GameOf(p);
  // Position 1 to 9 is a precondition of the index position - 1 below; anything else gets no
  // credit.
  if (position < 1 || position > 9) return;
  int who = FielderIndexAt(p, position);
  auto credit = [](FieldingLine& f) {
    // A count of 253 is set to 250 and leaves as 251, and 251 also leaves as 251, so the count
    // settles there.
    if (f.DoublePlaysTurned > 250) f.DoublePlaysTurned = 250;
    Up(f.DoublePlaysTurned);
  };
  if (g.PlayoffGameFlag == "Y") {
    if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.FieldingSide, who)) credit(po->PlayoffFieldingLines[At(position - 1)]);
    return;
  }
  if (PlayerRecord* r = GamePlayer(p, g.FieldingSide, who)) {
    for (int kind : {kReplayKind, kGameKind}) credit(r->FieldingByPosition[At(FieldingIndex(kind, position))]);
  }
}

void CreditGroundedIntoDoublePlay(Program& p) {
  GameState& g = GameOf(p);
  if (g.PlayoffGameFlag == "Y") {
    if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.BattingSide, g.BatterIndex)) {
      Up(po->PlayoffBattingExtras.GroundedIntoDoublePlays);
    }
    if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.FieldingSide, g.PitcherIndex)) {
      Up(po->PlayoffPitchingTotals.PitcherGidpInduced);
    }
    return;
  }
  // Kinds count from one, hence kind - 1. Batter and pitcher are looked up on opposite sides and
  // tested separately, so a missing record for one does not cost the other his credit.
  for (int kind : {kReplayKind, kGameKind}) {
    if (PlayerRecord* b = GamePlayer(p, g.BattingSide, g.BatterIndex)) Up(b->BattingExtrasByKind[At(kind - 1)].GroundedIntoDoublePlays);
    if (PlayerRecord* r = GamePlayer(p, g.FieldingSide, g.PitcherIndex)) Up(r->PitchingTotals[At(kind - 1)].PitcherGidpInduced);
  }
}

}  // namespace bb
