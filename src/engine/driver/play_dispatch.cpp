/*
 * Turns the result code of a play into one call of the routine that plays it out.
 * DispatchPlayResult looks PlayResult up in a constant table through HandlerForCode, while
 * HandlerForResult searches the same table for a code held as a string. Most entries lead straight
 * to a resolver; the local steps first count throws, draw a bunt's outcome or change the code,
 * then call the resolver themselves. They share GameState and PlayDriverState, so the squeeze,
 * bunt and steal calls must be settled before the dispatch.
 */
#include "engine/driver/play_dispatch.h"

#include <cstdint>
#include <string_view>

#include "program/program.h"
#include "engine/driver/code_lists.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/plays/ground_ball_handlers.h"
#include "engine/plays/hit_handlers.h"
#include "engine/plays/pitch_event_handlers.h"
#include "engine/session/scoring/play_log.h"
#include "program/random_draws.h"
#include "engine/narration/play_narration.h"
#include "records/player/player_record.h"

namespace bb {

namespace {

// The ground-ball triple play: one grounder in 30000 with runners on first and
// second and nobody out.
void DispatchGroundBall(Program& p) {
  GameState& g = Game(p);
  // The draw comes last, so a grounder in any other situation uses up no random number for it.
  if (g.Outs == 0 && g.BasesOccupied == Bases{1, 2} && RandomInt(p, 30000) == 1) ResolveGroundTriplePlay(p);
  else ResolveGroundBall(p);
}

// A foul bunt with two strikes is a strikeout.
void DispatchFoul(Program& p) {
  GameState& g = Game(p);
  if (g.BuntOn && g.Strikes + 1 == g.StrikesForStrikeout) {
    // The code changes before the call, so whatever reads PlayResult afterwards finds a strikeout
    // and not a foul.
    g.PlayResult = "K";
    ResolveStrikeout(p);
  } else {
    ResolveFoulBall(p);
  }
}

void DispatchPickoff(Program& p) {
  GameState& g = Game(p);
  // A throw drawn during a steal attempt arrives here with another approach still set. A pickoff
  // turned into a balk carries the code BK and does not pass through these counters.
  g.PitchApproach = "PICKOFF";
  ++g.PickoffThrowsThisInning;
  ++g.PickoffThrowsThisBatter;
  ++g.PickoffThrowsThisGame;
  ResolvePitcherPickoff(p);
}

void DispatchRainout(Program& p) {
  DescribeRainout(p);
  // PlayNextPlay tests this flag after FinishPlay and then takes the game-over path instead of
  // MoveGameOn.
  p.session.GameOver = "Y";
}

// A pitchout: a steal attempt when runners go, otherwise nothing moves.
void DispatchPitchout(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  ++g.PitchoutsThisInning;
  ++g.PitchoutsThisBatter;
  ++g.PitchoutsThisGame;
  if (d.SqueezeOn) {
    g.RunnerGoing[3] = 1;
    // With the bases full the runners behind must move up too; with first and third occupied only
    // the man on third goes.
    if (g.BasesOccupied == Bases{1, 2, 3}) g.RunnerGoing[2] = g.RunnerGoing[1] = 1;
    g.StealCalled = true;
  }
  if (g.StealCalled) {
    ResolveStealAttempt(p);
    return;
  }
  // The first pitchout to a new batter opens his own log entry; a later one to the same batter
  // keeps using it.
  if (g.PlayLogCount > 0 && CurrentPlayLogEntry(g).LogBatter != g.BatterIndex) {
    ++g.PlayLogCount;
    ResetPlayLogEntry(p);
  }
  g.HitAndRunMissed = 1;
  ClearStealState(p);
}

// The error test of a bunt: the fielder's real errors per assist at his position.
bool BuntFieldedForError(Program& p) {
  GameState& g = Game(p);
  int position = g.play.FielderPosition;
  if (position < 1 || position > 9) return false;
  int fielder = g.PlayerAtPosition[g.FieldingSide][position];
  if (fielder <= 0) return false;
  const FieldingLine& line = SidePlayer(p, g.FieldingSide, fielder).FieldingByPosition[FieldingIndex(kRealKind, position)];
  // The added 1 in the divisor allows for a fielder without assists. With 2 errors and 199 assists
  // e is 11, doubled to 22, so 22 bunts in 1000 are misplayed; no errors still gives 2 in 1000,
  // and the cap is 50.
  double e = static_cast<double>(line.FieldingErrors) / (line.Assists + 1) * 1000 + 1;
  e = std::min(2 * e, 50.0);
  return RandomInt(p, 1000) <= e;
}

// A bunt single is played out as a close play at first.
void PlayBuntSingle(Program& p) {
  GameState& g = Game(p);
  // Replaces any fielder chosen earlier: pitcher and catcher get one bunt in ten each, first and
  // third baseman four in ten each.
  int r = RandomInt(p, 10);
  if (r == 1) g.play.FielderPosition = g.BallLocation = 1;
  else if (r == 2) g.play.FielderPosition = g.BallLocation = 2;
  else if (r <= 6) g.play.FielderPosition = 3, g.BallLocation = 30;
  else g.play.FielderPosition = 5, g.BallLocation = 50;
  g.PlayResult = "S";
  if (RandomInt(p, 20) == 1) {
    ResolvePoppedBunt(p);
  } else {
    BeginGrounderDescription(p);
    ResolveBangBangPlay(p);
  }
}

void DispatchBunt(Program& p, bool good) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  std::string outcome = "GB";
  if (good) {
    // With nobody on or two out, a good bunt is a single unless the error test below overrules it.
    if (RunnersOnBase(g) == 0 || g.Outs == 2) outcome = "S";
    // A sacrifice can also become a hit: a running rating of 6 passes 6 draws in 10, so about one
    // bunt in 50.
    if (d.BuntCall == "SAC" && RandomInt(p, 30) == 1 && g.BatterIndex > 0 &&
        SidePlayer(p, g.BattingSide, g.BatterIndex).BaseRunningRating >= RandomInt(p, 10)) {
      outcome = "S";
    }
    if (g.play.FielderPosition == 0) g.play.FielderPosition = g.BallLocation;
    if (BuntFieldedForError(p)) outcome = "BUNT-ERROR";
  } else {
    if (g.play.FielderPosition == 0) g.play.FielderPosition = 1;
    if (BuntFieldedForError(p)) outcome = "BUNT-ERROR";
    if (d.SqueezeOn && g.Strikes < 2) {
      // The rating counts from 100. At 104 the first test passes for draws 4 to 9, halved by the
      // coin toss to one in three; the separate one-in-five draw lifts the total to 7 in 15.
      bool missed = (RandomInt(p, 2) == 1 && g.BatterIndex > 0 &&
                     static_cast<int>(SidePlayer(p, g.BattingSide, g.BatterIndex).BuntSacRating) - 100 <= RandomInt(p, 9)) ||
                    RandomInt(p, 5) == 1;
      // A miss sends the runner from third on a suicide squeeze, never on a safety squeeze, and
      // once in ten for any other call.
      if (missed && (d.SqueezeCall == "SUICIDE" || RandomInt(p, 10) == 1) && d.SqueezeCall != "SAFETY") {
        g.StealCalled = true;
        g.RunnerGoing[3] = 1;
        outcome = g.PlayResult = "STEAL";
      }
    }
  }
  // Kept for the later stages of this play; ClearPlayMarkers empties it when the next one begins.
  d.BuntOutcome = outcome;
  if (outcome == "GB") ResolveGroundBall(p);
  else if (outcome == "GBE" || outcome == "BUNT-ERROR") ResolveGroundBallError(p);
  else if (outcome == "STEAL") ResolveStealAttempt(p);
  else if (outcome == "S" && good) PlayBuntSingle(p);
}

// The table holds plain function pointers that take only the program, so each kind of bunt needs
// its own wrapper.
void DispatchGoodBunt(Program& p) { DispatchBunt(p, true); }
void DispatchBadBunt(Program& p) { DispatchBunt(p, false); }

// Every code with its handler, the codes of the commonest plays first: a code is
// looked up at every pitch, by its first word and, for a code of eight letters or
// more, the whole of it.
struct HandlerEntry {
  std::string_view code;
  std::uint64_t word;
  ResultHandler handler;
};

constexpr HandlerEntry Entry(std::string_view code, ResultHandler handler) { return {code, CodeWord(code), handler}; }

// Searched from the top, and the first match wins. A code missing here reaches no handler.
constexpr HandlerEntry kHandlers[] = {
    Entry("BALL", NarrateBall),
    Entry("STRIKE", NarrateStrike),
    Entry("FOUL", DispatchFoul),
    Entry("GB", DispatchGroundBall),
    Entry("S", ResolveSingle),
    Entry("FO", ResolveFlyOut),
    Entry("K", ResolveStrikeout),
    Entry("W", ResolveWalk),
    Entry("PO", ResolvePopOut),
    Entry("LO", ResolveLineOut),
    Entry("D", ResolveDouble),
    Entry("HR", ResolveHomeRun),
    Entry("STEAL", ResolveStealAttempt),
    Entry("T", ResolveTriple),
    Entry("BANG", ResolveBangBangPlay),
    Entry("GBE", ResolveGroundBallError),
    Entry("FOULE", ResolveFoulError),
    Entry("IBB", ResolveIntentionalWalk),
    Entry("KE", ResolveStrikeoutWildPitch),
    Entry("KE2", ResolveStrikeoutError),
    Entry("HBP", ResolveHitByPitch),
    Entry("HITRUNNER", ResolveBallHitsRunner),
    Entry("RUNDOWN-GB", ResolveRundown),
    Entry("FOE", ResolveFlyError),
    Entry("POE", ResolvePopError),
    Entry("WP", ResolveWildPitch),
    Entry("PB", ResolveWildPitch),
    Entry("BK", ResolveWildPitch),
    Entry("BALL-WP", ResolveWildPitch),
    Entry("BALL-PB", ResolveWildPitch),
    Entry("PICKOFF", DispatchPickoff),
    Entry("PITCHOUT", DispatchPitchout),
    Entry("GOODBUNT", DispatchGoodBunt),
    Entry("BADBUNT", DispatchBadBunt),
    Entry("IF-CHANCE", ResolveInfieldChance),
    Entry("OF-CHANCE", ResolveOutfieldChance),
    Entry("ODD-BASES-EMPTY-HIT", ResolveOddInfieldHit),
    Entry("ODD-BASES-EMPTY-OUT", ResolveOddGroundOut),
    Entry("ODD-BASES-EMPTY-EXTRA", ResolveOddExtraBaseHit),
    Entry("WACKY-EMPTY-SORGB", ResolveWackyPlay),
    Entry("HIDDEN", ResolveHiddenBallTrick),
    Entry("HIDDEN-FAILED", ResolveHiddenBallFail),
    Entry("CATCHERPICKOFF", ResolveCatcherPickoff),
    Entry("CATCHER-DINGED", NarrateCatcherDinged),
    Entry("CATCHERINT", ResolveCatcherInterference),
    Entry("TIME", ResolveTimeOut),
    Entry("RAINDELAY", DescribeWeatherDelay),
    Entry("MISCDELAY", DescribeFieldDelay),
    Entry("RAINEDOUT", DispatchRainout),
};

}  // namespace

void DispatchPlayResult(Program& p) {
  // The code is read once: a handler that changes PlayResult must call the matching resolver
  // itself, as DispatchFoul does.
  if (ResultHandler handler = HandlerForCode(Game(p).PlayResult)) handler(p);
}

ResultHandler HandlerForCode(const ResultCode& code) {
  // The bytes past a code's text are zero, so a code of at most seven letters is
  // told by its first word alone.
  const std::uint64_t w = code.FirstWord();
  for (const HandlerEntry& e : kHandlers) {
    // The three ODD-BASES-EMPTY codes share their first eight letters, so only the full comparison
    // tells them apart.
    if (e.word == w && (e.code.size() < 8 || code.View() == e.code)) return e.handler;
  }
  return nullptr;
}

ResultHandler HandlerForResult(const std::string& code) {
  for (const HandlerEntry& e : kHandlers) {
    if (code == e.code) return e.handler;
  }
  return nullptr;
}

}  // namespace bb
