/*
 * Decides whether the throw of the fielder at BallFielder is an error, and books it.
 * RollOutfieldThrowError gets a chance in thousandths from OutfieldThrowErrorChance and compares
 * it with a draw. That chance starts from the thrower's fielding percentage and is scaled by
 * EraFactor and ReplayCorrection before the limits and forced results apply.
 * ChargeOutfieldThrowError reads BallFielder again, so it has to run while that field still names
 * the thrower.
 */
#include "engine/runners/throw_error.h"

#include <algorithm>
#include <cmath>

#include "engine/driver/driver_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "platform/numbers/numbers.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {
namespace {

int R(Program& p, int n) { return RandomInt(p, n); }

// About 0.0435, on the same scale as SeasonErrorRate.
constexpr double kCrossEraErrorRate = 27.0 / 620.0;

const FieldingLine& LineAt(const PlayerRecord& r, int kind, int position) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kind, position))];
}

// The league season a GameEra of 2 or more selects.
int ChosenYear(int gameEra) { return 1876 + (gameEra - 2) / 2; }
// Two consecutive values share a season: 2 is 1876 league 1, 3 is 1876 league 2, 4 is 1877 league
// 1.
int ChosenLeague(int gameEra) { return gameEra % 2 == 0 ? 1 : 2; }

// The wanted error rate divided by the thrower's own season rate; a missing rate leaves the chance
// unchanged. In GameEra 0, a thrower's 0.04 and a batter's 0.06 average 0.05, a factor of 1.25.
double EraFactor(Program& p, const PlayerRecord& thrower, const PlayerRecord* batter) {
  GameState& g = Game(p);
  int year = thrower.StatYear;
  if (year < 1876 || year > 2011) year = 2007;
  int league = thrower.StatLeague == 1 || thrower.StatLeague == 2 ? thrower.StatLeague : 1;
  double d = SeasonErrorRate(p, league, year);
  if (d <= 0) return 1;
  double other = 0;
  if (g.GameEra == 0) {
    double b = batter != nullptr ? SeasonErrorRate(p, batter->StatLeague, batter->StatYear) : 0;
    if (b <= 0) return 1;
    other = (b + d) / 2;
  } else if (g.GameEra == 1) {
    other = kCrossEraErrorRate;
  } else {
    other = SeasonErrorRate(p, ChosenLeague(g.GameEra), ChosenYear(g.GameEra));
    if (other <= 0) return 1;
  }
  return other / d;
}

// Pulls the replay percentage towards `real`: 1.5 when the replay is better by more than a drawn
// margin, 0.5 when it is worse.
double ReplayCorrection(Program& p, const PlayerRecord& thrower, int position, double real) {
  GameState& g = Game(p);
  const PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
  const PlayerRecord* pitcher = GamePlayer(p, g.FieldingSide, g.PitcherIndex);
  int batterYear = batter != nullptr ? batter->StatYear : 0;
  int pitcherYear = pitcher != nullptr ? pitcher->StatYear : 0;
  bool applies = std::abs(batterYear - pitcherYear) < 30 || g.GameEra == 0 ||
                 (g.GameEra > 1 && thrower.StatYear == ChosenYear(g.GameEra));
  if (!applies) return 1;
  const FieldingLine& replay = LineAt(thrower, kReplayKind, position);
  int n = replay.Assists + replay.Putouts + replay.FieldingErrors;
  if (n == 0) n = 1;
  double replayPct = static_cast<double>(n - replay.FieldingErrors) / n;
  if (replay.GamesAtPosition <= 5 || replayPct <= 0 || real <= 0) return 1;
  // The second margin is drawn only when this test fails, so the number of draws depends on the
  // outcome.
  if (replayPct - real > 0.001 * R(p, 10)) return 1.5;
  if (replayPct - real < -0.001 * R(p, 10)) return 0.5;
  return 1;
}

}  // namespace

// With 250 hits, 150 strikeouts and 30 errors the rate is 30 / 600 = 0.05.
double SeasonErrorRate(Program& p, int league, int year) {
  if (!EraRecordTable::Contains(league, year)) return 0;
  const EraRecord& e = p.era->EraTable(league, year);
  double denominator = 1000 - e.EraHits - e.EraStrikeouts;
  if (denominator <= 0) return 0;
  return e.EraErrors / denominator;
}

double OutfieldThrowErrorChance(Program& p) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  int position = r.BallFielder;
  // These exits come before any draw is made.
  if (g.PlayResult == "D" || r.AutoTagAdvance == 1 || position == 0) return -1;
  if (g.BattingSide == 2 && g.Inning >= g.RegulationInnings) return -1;
  int throwerIndex = FielderIndexAt(p, position);
  const PlayerRecord* thrower = GamePlayer(p, g.FieldingSide, throwerIndex);
  if (thrower == nullptr || position < 1 || position > 9) return -1;
  const PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex);

  double real = FieldingPctOf(p, g.FieldingSide, throwerIndex, position);
  // The added 1 keeps a perfect fielder above zero: 1.000 gives 2.5 and .980 gives 52.5.
  double x = ((1 - real) * 1000 + 1) * 2.5;
  if (R(p, 5) == 1) x += 1;
  x *= EraFactor(p, *thrower, batter);
  x *= ReplayCorrection(p, *thrower, position, real);
  if (position == 7) x *= 1.1;
  double c = 40 * x;
  int batterYear = batter != nullptr ? batter->StatYear : 0;
  if (batterYear <= 1980 + R(p, 20)) c *= 1.2;

  if (LineAt(*thrower, kRealKind, position).FieldingErrors == 0 && c < 3) c = 3;
  c = std::min(c, thrower->StatYear < 1930 + R(p, 20) ? 200.0 : 100.0);
  // The forced-result entry decides: "+E" makes every throw an error, uncapped; an
  // entry without it makes none.
  if (r.ForcedThrowError == ForcedThrow::AlwaysError) return kCertainThrowError;
  if (r.ForcedThrowError == ForcedThrow::NoError) c = 0;
  // Lowers the 200 allowed to early seasons to 150, and keeps an ordinary chance below
  // kCertainThrowError.
  return std::min(c, 150.0);
}

// The flag is reset first, so a negative chance leaves it at "N".
void RollOutfieldThrowError(Program& p) {
  GameState& g = Game(p);
  g.play.FieldingErrorFlag = "N";
  double c = OutfieldThrowErrorChance(p);
  if (c < 0) return;
  if (c >= kCertainThrowError || R(p, 1000) < c) g.play.FieldingErrorFlag = "Y";
  // Comes after the roll, so the draw is used up even where the error is then withdrawn.
  if (g.PlayResult == "FO" && (g.BasesOccupied == Bases{3} || g.BasesOccupied == Bases{1, 2, 3})) g.play.FieldingErrorFlag = "N";
}

// Does not test FieldingErrorFlag: the caller decides that there was an error, and each call
// counts one more.
void ChargeOutfieldThrowError(Program& p) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  int position = r.BallFielder;
  int F = g.FieldingSide;
  g.ErrorsBySide[static_cast<std::size_t>(F)] += 1;
  g.InningErrors[static_cast<std::size_t>(F)][static_cast<std::size_t>(InningRow(g.Inning))] += 1;
  GrounderGameCounters& tally = g.grounders;
  tally.ErrorTally += 1;
  if (position >= 1 && position <= 9) tally.ErrorTallyByPosition[static_cast<std::size_t>(position)] += 1;
  CountThrowingError(*p.reports, position);
  g.play.MarkerFielderSlot = FielderIndexAt(p, position);
  CreditFieldingError(p, position);
  g.ErrorNotation = std::to_string(position) + "E";
  // Appended, while ErrorNotation is replaced: errors by 9 and then 7 add "97" here.
  r.PlayErrorPositions += std::to_string(position);
}

}  // namespace bb
