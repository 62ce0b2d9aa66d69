/*
 * Answers small questions about the play in progress and writes its credits, working on the game
 * state reached through Program. The rating and name lookups turn a position or base into a player
 * of the side in the field or at bat, and give 0 or an empty string when there is no such player.
 * The credit functions raise stored counters directly, so a handler calls them once per event. The
 * non-const references near the end are live: a handler that assigns through one changes the
 * driver's or picker's own state.
 */
#include "engine/plays/ground_ball_tools.h"

#include <algorithm>

#include "program/program.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/picker/matchup_splits.h"
#include "program/random_draws.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/catalog_state.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "program/working_set.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


bool ValidPosition(int position) { return position >= 1 && position <= 9; }
bool ValidRoster(int index) { return index >= 1 && index <= kRosterSize; }

template <class T>
void Up(T& v, long long by = 1) {
  // A negative `by` is passed straight through, which is how CreditRangePlay takes a play back.
  AddSaturating(v, by);
}

}  // namespace

void SetLineWithOutNumber(Program& p, std::string_view line, int outNumber) {
  GameState& g = *p.game;
  // The out is told with its number here: no later remark counts it again.
  g.play.OutsRemarkMade = 1;
  // The side-retired endings form a separate set that returns early, so the draws further down are
  // made just for the first two outs.
  if (outNumber >= 3) {
    const char* ending = " to retire the side";
    if (Draw(p, 5) == 1) ending = " for out #3";
    int d3 = Draw(p, 3);
    // The threshold is 4 to 6 runs in this inning: with d3 = 2 the side needs 5. This test comes
    // last, so it replaces " for out #3" when both apply.
    if (g.InningRuns[static_cast<std::size_t>(g.BattingSide)][static_cast<std::size_t>(InningRow(g.Inning))] >= d3 + 3) {
      ending = " to finally retire the side";
    }
    SetJoinedLine(p, line, ending);
    return;
  }
  // Order sets the priority here. On the first out a 1 from Draw(p, 5) picks Number, a 1 from
  // Draw(p, 10) turns that into First, and with the bases empty and a line under 30 characters
  // Retire or Retired can still replace either. Reordering the tests changes both the odds and the
  // sequence of random draws.
  enum class Ending { Out, Number, First, Retire, Retired } ending = Ending::Out;
  if (Draw(p, 5) == 1) ending = Ending::Number;
  if (outNumber == 1 && Draw(p, 10) == 1) ending = Ending::First;
  if (g.BasesOccupied.Empty() && line.size() < 30 && Draw(p, 2) == 1) {
    ending = Ending::Retire;
    if (Draw(p, 3) == 1) ending = Ending::Retired;
  }
  switch (ending) {
    case Ending::Out: SetJoinedLine(p, line, " for the out"); break;
    case Ending::Number: SetJoinedLine(p, line, " for out #", std::to_string(outNumber)); break;
    case Ending::First: SetJoinedLine(p, line, " for the first out"); break;
    case Ending::Retire: SetJoinedLine(p, line, " to retire ", g.BatterName); break;
    case Ending::Retired: SetJoinedLine(p, line, " and ", g.BatterName, " is retired"); break;
  }
}

bool StartsWith(const std::string& s, const std::string& prefix) {
  return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
  // The size test must come first: the subtraction is unsigned and would wrap for a suffix longer
  // than the text.
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// ---- Players.

PlayerRecord* FielderAt(Program& p, int position) {
  return GamePlayer(p, GameOf(p).FieldingSide, FielderIndexAt(p, position));
}

std::string FielderFirstName(Program& p, int position) {
  const PlayerRecord* r = FielderAt(p, position);
  return r != nullptr ? Trim(r->FirstName) : std::string();
}

int RangeOf(Program& p, int side, int rosterIndex, int position) {
  // Bad sides, roster indexes and positions are turned away before they index the table, so
  // callers may pass an unfilled position and get 0.
  if (side < 1 || side > kSlotCount || !ValidRoster(rosterIndex) || !ValidPosition(position)) return 0;
  return p.working->PositionRange[At(side)][At(rosterIndex)][At(position)];
}

int FielderRangeAt(Program& p, int position) {
  return RangeOf(p, GameOf(p).FieldingSide, FielderIndexAt(p, position), position);
}

double FieldingPctOf(Program& p, int side, int rosterIndex, int position) {
  if (side < 1 || side > kSlotCount || !ValidRoster(rosterIndex) || !ValidPosition(position)) return 0;
  return p.working->FieldingPct[At(side)][At(rosterIndex)][At(position)];
}

int BatterSpeed(Program& p) {
  GameState& g = GameOf(p);
  const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex);
  return r != nullptr ? r->BaseRunningRating : 0;
}

int RunnerSpeed(Program& p, int base) {
  GameState& g = GameOf(p);
  // Slots 0 to 4 are accepted, not just the three bases; a runner on his way to scoring passes
  // through slot 4.
  if (base < 0 || base > 4) return 0;
  const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.Runners.slot[At(base)].RunnerOnBase);
  return r != nullptr ? r->BaseRunningRating : 0;
}

std::string RunnerLastName(Program& p, int base) {
  GameState& g = GameOf(p);
  if (base < 0 || base > 4) return "";
  return BattingPlayerLastName(p, g.Runners.slot[At(base)].RunnerOnBase);
}

std::string BattingPlayerLastName(Program& p, int rosterIndex) {
  const PlayerRecord* r = GamePlayer(p, GameOf(p).BattingSide, rosterIndex);
  return r != nullptr ? Trim(r->LastName) : std::string();
}

std::string FielderWordOf(int position) {
  // The blank entry at 0 lets the position index the table directly, so 6 gives "short".
  static const char* const kWords[] = {"",      "the pitcher", "the catcher", "first",        "second",
                                       "third", "short",       "left field",  "center field", "right field"};
  return ValidPosition(position) ? kWords[position] : "";
}

// ---- Credits.

void CreditRangePlay(Program& p, int position, int by) {
  GameState& g = GameOf(p);
  if (g.PlayoffGameFlag == "Y" || !ValidPosition(position)) return;
  if (PlayerExtraRecord* x = GamePlayerExtra(p, g.FieldingSide, FielderIndexAt(p, position))) {
    // The array holds two runs of nine counters, and both take the same change: position 6 updates
    // entries 5 and 14.
    Up(x->FieldingPlays[At(position - 1)], by);
    Up(x->FieldingPlays[At(9 + position - 1)], by);
  }
}

void CreditCatcherGroundPlay(Program& p) {
  GameState& g = GameOf(p);
  if (g.PlayoffGameFlag == "Y") return;
  if (PlayerExtraRecord* x = GamePlayerExtra(p, g.FieldingSide, FielderIndexAt(p, 2))) {
    Up(x->CatcherPlays[0]);
    Up(x->CatcherPlays[1]);
  }
}

void CreditGrounderBaseHit(Program& p) {
  GameState& g = GameOf(p);
  int B = g.BattingSide;
  // Starts the batter's notation for the play; handlers append pieces such as ",23 " afterwards,
  // so this credit belongs before any runner is moved.
  SetBatterNotation(p, "S ");
  g.HitsBySide[At(B)] += 1;
  g.InningHits[At(B)][At(InningRow(g.Inning))] += 1;
  CreditPlayStat(p, PlayStat::BaseHit);
}

// ---- Shared values.

bool& SqueezeOnFlag(Program& p) { return p.game->driver.SqueezeOn; }
bool& HitAndRunFlag(Program& p) { return p.game->driver.HitAndRunOn; }
bool& RunAndHitFlag(Program& p) { return p.game->driver.RunAndHitOn; }
bool RunnersMovingOnPitch(Program& p) { return HitAndRunFlag(p) || RunAndHitFlag(p); }
std::string& BatterResultTextOf(Program& p) { return p.game->picker.BatterResultText; }
const std::string& BatterSummaryText(Program& p) {
  std::string& text = BatterResultTextOf(p);
  // A text of 0 or 1 characters counts as none. The name is stored in the picker's own text, so
  // later readers of BatterResultTextOf see it too.
  if (text.size() < 2) text = GameOf(p).BatterName;
  return text;
}
int& BallTravelDrawOf(Program& p) { return p.game->picker.BallTravelDraw; }
Flag& ThirdRunnerGoesOf(Program& p) { return p.game->picker.ThirdRunnerGoes; }
int& PlayedRunnerBaseOf(Program& p) { return p.game->driver.PlayedRunnerBase; }

}  // namespace bb
