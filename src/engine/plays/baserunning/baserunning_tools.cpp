/*
 * Shared helpers for base-running plays: they reset the play's incident flags, look up and name
 * runners, score them, count outs and book steals. The crediting functions write to playoff
 * records or to season records depending on the game, and in both cases also update the counts of
 * the game in progress. Their `by` argument may be negative, which takes a credit back, so a
 * reversed play should pass the same runner and base as the original. Lookups that find no player
 * give null, and the credit for that person is then skipped.
 */
#include "engine/plays/baserunning/baserunning_tools.h"

#include <algorithm>

#include "engine/driver/driver_tools.h"
#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// A count raised by `by`, or taken back by a negative `by` (never below 0).
template <class T>
void Up(T& v, int by = 1) {
  AddToCount(v, by);
}

// Only a decrease is held at zero: a count of 1 with by = -2 becomes 0, not -1.
void UpGameCount(int& v, int by) { v = by < 0 && v + by < 0 ? 0 : v + by; }

template <class Array, class Raise>
void ForKinds(Array& a, Raise raise) {
  // Kinds are numbered from 1 and the arrays from 0. The replay and the game blocks are both
  // raised, so they stay in step.
  for (int kind : {kReplayKind, kGameKind}) raise(a[At(kind - 1)]);
}

}  // namespace

// Wipes what one play leaves behind, such as ejections, arguments, collisions and injuries, so
// that it is not told again on the next. Outs, runners and statistics are untouched.
void ClearPlayIncidents(Program& p) {
  GameState& g = *p.game;
  for (PlayLinePresentation& line : g.LinePresentation) {
    line.LineEjectionMarker = 0;
    line.LineFieldingHighlight = 0;
  }
  PitchEventPlayFlags& f = g.play.pitch;
  f.BrawlJoined.fill(0);
  f.BatterEjectedThisPlay = f.PitcherEjectedThisPlay = f.CatcherEjectedThisPlay = f.OnDeckEjectedThisPlay = 0;
  f.BenchesCleared = f.FightFlag = 0;
  f.BatterArguing = f.PitcherArguing = f.CatcherArguing = 0;
  PlayDriverState& d = g.driver;
  d.SlidingRunnerBase = 0;
  d.FieldersCollided = "N";
  d.CatcherDinged = 0;
  d.LineInjuryMarker.fill(0);
  d.InjuredPlayer = d.InjuredPosition = 0;
  d.PinchRunnerMade = 0;
  g.play.MarkerFielderSlot = 0;
}

const char* BaseWord(int base) {
  switch (base) {
    case 1: return "first";
    case 2: return "second";
    case 3: return "third";
    default: return "";
  }
}

const char* BaseShortWord(int base) {
  switch (base) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    default: return "";
  }
}

int RunnerAt(Program& p, int base) {
  // Slot 4 is allowed because a runner about to score is held there; other numbers count as an
  // empty base.
  if (base < 0 || base > 4) return 0;
  return p.game->Runners.RunnerOnBase(base);
}

std::string RunnerNameAt(Program& p, int base) { return PlayerDisplayName(p, p.game->BattingSide, RunnerAt(p, base)); }

void ShowThrowToBase(Program& p, int base, int position) {
  PlayLinePresentation& line = CurrentLineData(p);
  // The code is 100 plus the base, so a throw to second shows as 102. Only the current line is
  // changed, so the line for the throw must already have been added.
  line.LineAnimationCode = 100 + base;
  line.LineFielder = position;
  line.LineFielderLeft = BaseScreenLeft(base);
  line.LineFielderTop = BaseScreenTop(base) - 40;
  line.LineRunnerLeft = BaseScreenLeft(base);
  line.LineRunnerTop = BaseScreenTop(base);
}

// Expects the runner in slot 4 already. Without an RBI the three flags are forced to deny it while
// ScoreRunner runs and then put back, so the next run on the same play is judged by the original
// flags.
void ScoreRunnerAtPlate(Program& p, bool rbi) {
  PlayFlags& f = p.game->play;
  int denied = f.RbiDenied, granted = f.RbiGranted, forced = f.ForceRbiCredit;
  if (!rbi) {
    f.RbiDenied = 1;
    f.RbiGranted = 0;
    f.ForceRbiCredit = 0;
  }
  ScoreRunner(p, 4);
  f.RbiDenied = denied;
  f.RbiGranted = granted;
  f.ForceRbiCredit = forced;
}

void ScoreRunnerFromThird(Program& p) {
  // The move to slot 4 must come first, as that is the slot scored from. This route never gives an
  // RBI.
  AdvanceRunnerOneBase(p, 3);
  ScoreRunnerAtPlate(p, false);
}

void CountRunnerOut(Program& p) {
  GameState& g = *p.game;
  ++g.Outs;
  ++g.ErrorAdjustedOuts;
}

void CountRunnerOutCaughtStealing(Program& p, int base) {
  GameState& g = *p.game;
  ++g.Outs;
  // The range test protects the slot index. The adjusted count rises if the slot at the given base
  // has an earned pitcher, or if the runner is still standing one base back, as when base is 2 and
  // first is occupied.
  bool responsible = base >= 1 && base <= 3 && g.Runners.slot[At(base)].RunnerEarnedPitcher > 0;
  if (responsible || (base == 2 && RunnerAt(p, 1) != 0) || (base == 3 && RunnerAt(p, 2) != 0)) ++g.ErrorAdjustedOuts;
}

std::string OrdinalWord(Program& p, int n) {
  const auto& names = p.settings->tables.OrdinalNames;
  // A name from the settings table wins when it exists and is not blank; otherwise the built-in
  // ordinal is used. Testing n >= 1 first keeps a negative number from being cast to an index.
  if (n >= 1 && At(n) < names.size() && !Trim(names[At(n)]).empty()) return Trim(names[At(n)]);
  return OrdinalName(n);
}

PlayerRecord* FieldingPlayer(Program& p, int position) {
  GameState& g = *p.game;
  // The pitcher comes from PitcherIndex and the other positions from the fielding lineup. An index
  // of 0 means nobody and yields null, which callers have to check.
  int idx = position == 1 ? g.PitcherIndex : FielderIndexAt(p, position);
  return idx > 0 ? GamePlayer(p, g.FieldingSide, idx) : nullptr;
}

PlayerRecord* BattingPlayer(Program& p, int rosterIndex) {
  return rosterIndex > 0 ? GamePlayer(p, p.game->BattingSide, rosterIndex) : nullptr;
}

PlayoffStatsRecord* FieldingPlayoff(Program& p, int position) {
  GameState& g = *p.game;
  int idx = position == 1 ? g.PitcherIndex : FielderIndexAt(p, position);
  return idx > 0 ? GamePlayerPlayoff(p, g.FieldingSide, idx) : nullptr;
}

PlayoffStatsRecord* BattingPlayoff(Program& p, int rosterIndex) {
  return rosterIndex > 0 ? GamePlayerPlayoff(p, p.game->BattingSide, rosterIndex) : nullptr;
}

bool InPlayoffGame(Program& p) { return p.game->PlayoffGameFlag == "Y"; }

void CreditCaughtStealing(Program& p, int runner, int toBase, int by) {
  GameState& g = *p.game;
  // Second, third and home become 0, 1 and 2; the clamp keeps any other base within the
  // three-entry arrays.
  int byBase = std::clamp(toBase - 2, 0, 2);
  if (InPlayoffGame(p)) {
    if (PlayoffStatsRecord* r = BattingPlayoff(p, runner)) {
      Up(r->PlayoffBattingExtras.CaughtStealing, by);
      Up(r->PlayoffCaughtByBase[At(byBase)], by);
    }
    if (PlayoffStatsRecord* pi = FieldingPlayoff(p, 1)) Up(pi->PlayoffPitcherCaughtStealing, by);
    if (PlayoffStatsRecord* c = FieldingPlayoff(p, 2)) Up(c->PlayoffCatcherCaughtStealing, by);
  } else {
    if (PlayerRecord* r = BattingPlayer(p, runner)) {
      ForKinds(r->BattingExtrasByKind, [by](BattingExtraLine& x) { Up(x.CaughtStealing, by); });
      Up(byBase == 0 ? r->CaughtStealingSecond : byBase == 1 ? r->CaughtStealingThird : r->CaughtStealingHome, by);
    }
    if (PlayerRecord* pi = FieldingPlayer(p, 1)) ForKinds(pi->PitcherCaughtStealing, [by](std::int16_t& v) { Up(v, by); });
    if (PlayerRecord* c = FieldingPlayer(p, 2)) ForKinds(c->CatcherCaughtStealing, [by](std::int16_t& v) { Up(v, by); });
  }
  // Done for playoff and other games alike. The roster check is needed because the runner's number
  // is used directly as an index.
  if (runner > 0 && runner <= kRosterSize) UpGameCount(g.Situational.GameCaughtStealing[At(g.BattingSide)][At(runner)], by);
  CountGameStealByBase(p, runner, toBase, true, by);
}

// The guards limit the allowed-steals counts. guardCatcher acts in both kinds of game and leaves a
// count of 255 as it is, even when by is negative; guardPitcher acts only outside the playoffs.
void CreditStolenBase(Program& p, int runner, int toBase, bool guardPitcher, bool guardCatcher, int by) {
  GameState& g = *p.game;
  int byBase = std::clamp(toBase - 2, 0, 2);
  if (InPlayoffGame(p)) {
    if (PlayoffStatsRecord* r = BattingPlayoff(p, runner)) {
      Up(r->PlayoffBattingExtras.StolenBases, by);
      Up(r->PlayoffStealsByBase[At(byBase)], by);
    }
    if (PlayoffStatsRecord* pi = FieldingPlayoff(p, 1)) Up(pi->PlayoffPitcherStolenBasesAllowed, by);
    if (PlayoffStatsRecord* c = FieldingPlayoff(p, 2)) {
      if (!guardCatcher || c->PlayoffCatcherStolenBasesAllowed != 255) Up(c->PlayoffCatcherStolenBasesAllowed, by);
    }
  } else {
    if (PlayerRecord* r = BattingPlayer(p, runner)) {
      ForKinds(r->BattingExtrasByKind, [by](BattingExtraLine& x) { Up(x.StolenBases, by); });
      Up(byBase == 0 ? r->StealsOfSecond : byBase == 1 ? r->StealsOfThird : r->StealsOfHome, by);
    }
    if (PlayerVsTeamRecord* vs = GamePlayerVsTeam(p, g.BattingSide, runner)) {
      // The opponent's team number is turned into a slot; a negative slot means it has no place in
      // the record, and the steal is not entered there.
      int slot = VsTeamSlot(SlotTeamNumberOf(p, g.FieldingSide));
      if (slot >= 0) Up(vs->VsTeamStolenBases[At(slot)], by);
    }
    if (PlayerRecord* pi = FieldingPlayer(p, 1)) {
      ForKinds(pi->PitcherStolenBasesAllowed, [&](std::uint8_t& v) {
        // A count above 250 is pulled back before adding, so 253 and one more steal gives 251.
        if (guardPitcher && v > 250) v = 250;
        Up(v, by);
      });
    }
    if (PlayerRecord* c = FieldingPlayer(p, 2)) {
      ForKinds(c->CatcherStolenBasesAllowed, [&](std::uint8_t& v) {
        if (!guardCatcher || v != 255) Up(v, by);
      });
    }
  }
  if (runner > 0 && runner <= kRosterSize) UpGameCount(g.Situational.GameStolenBases[At(g.BattingSide)][At(runner)], by);
  CountGameStealByBase(p, runner, toBase, false, by);
}

void CountGameStealByBase(Program& p, int runner, int toBase, bool caught, int by) {
  GameState& g = *p.game;
  // Here a base outside 2 to 4 is ignored, not clamped as in the two crediting functions, so such
  // a steal still enters the totals but not the counts by base.
  if (runner <= 0 || runner > kRosterSize || toBase < 2 || toBase > 4) return;
  StealGameCounts& s = g.steals;
  std::size_t B = At(g.BattingSide), r = At(runner);
  if (toBase == 2) UpGameCount((caught ? s.GameCaughtStealingSecond : s.GameStealsOfSecond)[B][r], by);
  else if (toBase == 3) UpGameCount((caught ? s.GameCaughtStealingThird : s.GameStealsOfThird)[B][r], by);
  else UpGameCount((caught ? s.GameCaughtStealingHome : s.GameStealsOfHome)[B][r], by);
}

void AddStolenBaseNote(Program& p, const std::string& text) {
  GameState& g = *p.game;
  // Notes are kept by batting side in the order they were added, so this should be called while
  // the runner's side is still at bat.
  g.BoxNotes.StolenBaseNotes[At(g.BattingSide)].push_back(text);
}

void AddCaughtStealingNote(Program& p, const std::string& text) {
  GameState& g = *p.game;
  g.BoxNotes.CaughtStealingNotes[At(g.BattingSide)].push_back(text);
}

}  // namespace bb
