// The catchers of one season whose records hold their double plays as their passed
// balls: the passed balls from a table, then the rating from them.
#include <algorithm>
#include <cmath>

#include "records/player/player_record.h"
#include "store/corrections/correction_data.h"
#include "store/corrections/correction_steps.h"

namespace bb {

int PassedBallRateFrom(int gamesCaught, int passedBalls) {
  double rate = 5;
  if (gamesCaught > 0) {
    if (passedBalls == 0) {
      rate = gamesCaught > 120 ? 10 : gamesCaught > 100 ? 9 : gamesCaught > 50 ? 8 : gamesCaught > 30 ? 7
           : gamesCaught > 10  ? 6
                               : 5;
    } else {
      // 0.05 / (p / g) * 5, in the form that keeps exact halves exact.
      rate = 0.25 * gamesCaught / passedBalls;
    }
  }
  rate = std::clamp(rate, 0.0, 10.0);
  // To the nearest whole number, a half to the even one.
  const double whole = std::floor(rate);
  const double rest = rate - whole;
  int r = static_cast<int>(whole);
  if (rest > 0.5 || (rest == 0.5 && r % 2 != 0)) ++r;
  return r;
}

void FixPassedBalls1979(CorrectionRun& run) {
  PlayerRecord& r = run.subject.player;
  ApplyColumnTable(run.tables.PassedBalls1979, run.subject);
  const int games = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 2))].GamesAtPosition;
  r.PassedBallRate = static_cast<std::uint8_t>(PassedBallRateFrom(games, r.PassedBalls[0]));
}

}  // namespace bb
