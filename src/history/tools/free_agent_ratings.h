// The ratings of a rebuilt free-agent pool record: averages of his team records'
// ratings weighted by the games behind each, his pitcher type and clutch rating
// worked out afresh from his whole season, and his starter, reliever and closer
// ratings from his combined pitching totals.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "records/player/player_record.h"

namespace bb {

class EraRecordTable;

// The games-weighted sums collected from the team records added into one pool record.
struct PoolRatingSums {
  std::array<double, 10> gamesAt{};  // real games at position 1..9
  std::array<double, 10> rangeAt{};  // range x games at the position
  double outfieldArm = 0;            // arm x games at 7, 8 and 9
  double catcherArm = 0;             // x games at 2
  double passedBalls = 0;            // x games at 2
  double pivot = 0;                  // x games at 4 and 6
  double battingGames = 0;
  // BuntSac, BuntHit, BaseRunning, StealJump, HitAndRun, BatterType,
  // GroundBallTendency, power versus left, power versus right: x games played.
  std::array<double, 9> batting{};
  double pitchingGames = 0;
  double hold = 0;  // x games pitched

  // Adds one team record of the player.
  void Add(const PlayerRecord& team);
};

// What the rules could not do for a record, for the builder's report.
struct PoolRatingNotes {
  // League seasons whose era row has no hit rate, so no pitcher was typed against it.
  std::vector<std::string> untypedSeasons;
};

// The ratings of `pool`, rebuilt from `sums` and his own combined lines (Real kind):
// batting and pitching ratings where he has games of that kind, fielding ratings
// where he has games at the position (the others keep their value), the pitcher
// type and clutch rating (a clutch rating edited by hand is kept) and the three role
// ratings.
void ApplyPoolRatings(PlayerRecord& pool, const PoolRatingSums& sums, const EraRecordTable& era,
                      PoolRatingNotes* notes = nullptr);

// The rules one at a time, for the tests. The pitcher type 100..108 against the
// league season's rates, or nothing when the era row has no hit rate.
std::optional<int> PoolPitcherType(const PlayerRecord& pool, const EraRecordTable& era);
int PoolClutchValue(const PlayerRecord& pool);
void RatePoolRoles(PlayerRecord& pool);

}  // namespace bb
