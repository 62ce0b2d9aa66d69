/*
 * Turns a season's real fielding counts into small whole-number ratings stored on the player
 * record. The arm ratings take two passes, first summing the league's assists and games and then
 * measuring each player against that mean. The range is built in stages that depend on their
 * order: a raw range per position, a floor for utility infielders, a tie to the main position, the
 * historical step, then caps by games played. That path also raises OutfieldArm, so a later run of
 * the outfield-arm generator would overwrite those raises.
 */
#include "engine/ratings/fielding_ratings.h"

#include <algorithm>

#include "engine/ratings/historical_fielding.h"

namespace bb {
namespace {

constexpr int kPitcher = 1, kCatcher = 2, kSecond = 4, kThird = 5, kShort = 6;
constexpr int kLeft = 7, kCenter = 8, kRight = 9;

struct LeagueAssists {
  double games = 0;
  double assists = 0;
};

LeagueAssists SumAssists(const PlayerList& players, std::initializer_list<int> positions) {
  LeagueAssists sum;
  // Slot 0 of the list holds no player, so the sum starts at 1.
  for (std::size_t n = 1; n < players.size(); ++n)
    for (int pos : positions) {
      sum.games += RealGamesAt(players[n], pos);
      sum.assists += RealFielding(players[n], pos).Assists;
    }
  return sum;
}

int RangeBand(double v) {
  static const std::pair<double, int> kBands[] = {{1.23, 9}, {1.15, 8}, {1.08, 7}, {1.03, 6},
                                                 {0.97, 5}, {0.92, 4}, {0.85, 3}, {0.77, 2}};
  for (const auto& [above, range] : kBands)
    if (v > above) return range;
  return 1;
}

// A part-timer's chances per game understate his range: scale by his trips to the plate a game.
double PartTimeScale(const PlayerRecord& r) {
  const StatLine& c = r.CombinedBattingLine;
  // The added game avoids a division by zero. For example 400 trips in 149 games give 400 / 150 =
  // 2.67 and a scale of 1.25. The tests run from the outside in, so the tighter bound must come
  // first on each side; 3.5 to 4.25 is left unscaled.
  double x = (c.AtBats + c.BasesOnBalls + c.HitByPitch) / (r.BattingExtrasByKind[kRealKind - 1].GamesPlayed + 1.0);
  if (x < 2) return 1.75;
  if (x < 2.25) return 1.55;
  if (x < 2.5) return 1.4;
  if (x < 2.75) return 1.25;
  if (x < 3) return 1.17;
  if (x < 3.5) return 1.09;
  if (x > 4.5) return 0.91;
  if (x > 4.25) return 0.95;
  return 1;
}

// Relievers field few balls a game, long-outing starters many.
double PitcherScale(const PlayerRecord& r) {
  const PitchingTotalsLine& t = r.PitchingTotals[kRealKind - 1];
  // Innings per appearance, again with one game added: 600 outs in 24 games are 200 / 25 = 8,
  // which is not above 8 and so takes 0.5.
  double y = (t.OutsPitched / 3.0) / (t.GamesPitched + 1.0);
  if (y < 1) return 4;
  if (y < 2) return 3;
  if (y < 3) return 2;
  if (y > 8) return 0.4;
  if (y > 7) return 0.5;
  if (y > 6) return 0.6;
  return 1;
}

// Zeroes impossible counts in the record itself, so later readers see the zeros too. It must run
// before the chances and the plate appearances are read.
void RepairFieldingCounts(PlayerRecord& r, int pos) {
  FieldingLine& f = RealFielding(r, pos);
  if (f.Putouts > 3500 || f.Putouts < 0) f.Putouts = 0;
  if (f.Assists > 2000 || f.Assists < 0) f.Assists = 0;
  StatLine& c = r.CombinedBattingLine;
  if (c.AtBats > 1000 || c.AtBats < 0) c.AtBats = 0;
  if (c.BasesOnBalls > 1000 || c.BasesOnBalls < 0) c.BasesOnBalls = 0;
}

// Pulls the range down for a small sample, b being games scaled to a full season. A range of 9
// over 3 games becomes min(9 - 2, 4) = 4. The result can drop below 1, which the clamp at the end
// of PositionRange repairs.
int FewGames(int range, double b) {
  if (b >= 20) return range;
  if (b == 1) return std::min(range - 3, 3);
  if (b >= 2 && b <= 4) return std::min(range - 2, 4);
  if (b >= 5 && b <= 9) return std::min(range - 1, 5);
  if (b >= 10) return std::min(range, 7);
  return range;  // between the whole-number bands of a scaled season
}

// The caller must have checked that the player has games at pos, because the per-game rate divides
// by them.
int PositionRange(PlayerRecord& r, int pos, double c, const RatingContext& ctx) {
  RepairFieldingCounts(r, pos);
  const FieldingLine& f = RealFielding(r, pos);
  const StatLine& bat = r.CombinedBattingLine;
  double chances = f.Assists + f.Putouts;
  double rate = ctx.FieldingRangePerInning == 1 ? chances / (r.RealInningsAtPosition[pos - 1] + 1.0)
                                                : chances / f.GamesAtPosition;
  if ((bat.AtBats + bat.BasesOnBalls) * c > 50) rate *= PartTimeScale(r);
  if (pos == kPitcher) rate *= PitcherScale(r);
  if (r.StatYear < 2000) rate *= 0.95;
  double& average = ctx.PositionChanceAverage[static_cast<std::size_t>(pos)];
  // A zero average would make the ratio meaningless. The 5 is written through the reference into
  // the context, so players rated afterwards use it as well.
  if (average == 0) average = 5;
  if (r.StatYear <= 1909) rate *= 1.05;
  const double b = f.GamesAtPosition * c;
  int range = FewGames(RangeBand(rate / average), b);
  if (pos == kPitcher) {
    range = std::min(range, 7);
    if (range < 3 && b > 30) range = 3;
  }
  // These floors follow FewGames on purpose, since they lift what it lowered. A shortstop in the
  // lowest band with 11 scaled games leaves FewGames at 1 and ends at 3.
  if ((pos == kSecond || pos == kThird || pos == kShort || pos == kCenter) && range < 3 && b > 10) range = 3;
  if (range < 2 && b > 4) range = 2;
  range = std::clamp(range, 1, ctx.NegroLeagueData ? 8 : 9);
  return range;
}

std::uint8_t& Range(PlayerRecord& r, int pos) { return r.FieldingRange[static_cast<std::size_t>(pos - 1)]; }

// Secondary positions follow the main one: never better, and not far worse where he
// played enough games there.
void TieToMainPosition(PlayerRecord& r) {
  int main = 0;
  int most = 0;
  // Pitcher is left out of the search, and a tie goes to the lower position number. With no games
  // outside pitching, main stays 0 and nothing is tied.
  for (int pos = kCatcher; pos <= kRight; ++pos)
    if (RealGamesAt(r, pos) > most) {
      most = RealGamesAt(r, pos);
      main = pos;
    }
  if (main == 0) return;
  if (main == kRight && r.OutfieldArm < 3) r.OutfieldArm = 3;
  const int p = Range(r, main);
  for (int pos = kCatcher; pos <= kRight; ++pos) {
    if (pos == main) continue;
    std::uint8_t& range = Range(r, pos);
    if (range > p) range = static_cast<std::uint8_t>(p);
    else if (RealGamesAt(r, pos) > 9 && p >= 3 && range < p - 2) range = static_cast<std::uint8_t>(p - 2);
  }
  for (int pos = kCatcher; pos <= kRight; ++pos)
    if (RealGamesAt(r, pos) > 0) Range(r, pos) = std::clamp<std::uint8_t>(Range(r, pos), 1, 10);
}

void FinalCaps(PlayerRecord& r, double c) {
  for (int pos = kPitcher; pos <= kRight; ++pos) {
    const int g = RealGamesAt(r, pos);
    const double b = g * c;
    // Each test that holds replaces the cap with a lower one, so the order from 19 down to 4
    // matters. A shortstop with 2 games in a normal season goes 6, 5, 4 and ends at 3.
    int cap = 10;
    if (b <= 19) cap = 6;
    if (b <= 9) cap = 5;
    if (b <= 4) cap = 4;
    if (pos == kCatcher || pos == kSecond || pos == kShort || pos == kCenter) {
      if (b <= 5) cap = std::min(cap, 4);
      if (b <= 2) cap = std::min(cap, 3);
    }
    // Tests the unscaled count, because one game scaled by 2.5 would slip past the b <= 2 test.
    if (pos >= kCatcher && pos <= kShort && g == 1) cap = std::min(cap, 3);
    // Clears whatever range an earlier step left at a position he did not play.
    if (g == 0) cap = 0;
    std::uint8_t& range = Range(r, pos);
    if (range > cap) range = static_cast<std::uint8_t>(cap);
  }
}

}  // namespace

double SeasonLengthFactor(const PlayerRecord& r, const RatingContext& ctx) {
  if (ctx.NegroLeagueData) return 2.5;
  switch (r.StatYear) {
    case 1981: return 1.47;
    case 1994: return 1.42;
    case 1995: return 1.12;
    default: return 1;
  }
}

void GenerateOutfieldArmRatings(PlayerList& players, const RatingContext&) {
  LeagueAssists league = SumAssists(players, {kLeft, kCenter, kRight});
  if (league.games == 0) return;
  // The small addend keeps the divisor above zero when the league has games but no assists.
  const double m = league.assists / league.games + 0.001;
  ForEachRecord(players, [&](PlayerRecord& r) {
    r.OutfieldArm = 0;
    int g = RealGamesAt(r, kLeft) + RealGamesAt(r, kCenter) + RealGamesAt(r, kRight);
    if (g <= 0) return;
    double a = RealFielding(r, kLeft).Assists + RealFielding(r, kCenter).Assists + RealFielding(r, kRight).Assists;
    // A player at the league mean gets about 5. With 5 assists in 99 games and m at 0.05, v is 5;
    // as a right fielder he then gets 6.25, stored as 6, and as a left fielder 3.75, stored as 4.
    double v = RoundHalfUp(5 * (a / (g + 1)) / m);
    // The position with most games picks the weight. Comparisons are strict, so left wins ties,
    // then center.
    int pos = kLeft;
    if (RealGamesAt(r, kCenter) > RealGamesAt(r, pos)) pos = kCenter;
    if (RealGamesAt(r, kRight) > RealGamesAt(r, pos)) pos = kRight;
    if (pos == kLeft) v *= 0.75;
    if (pos == kRight) v *= 1.25;
    r.OutfieldArm = StoreRating(v, 1, 9);
  });
}

void GenerateCatcherArmRatings(PlayerList& players, const RatingContext&) {
  LeagueAssists league = SumAssists(players, {kCatcher});
  if (league.games == 0) return;
  const double m = league.assists / league.games + 0.0001;
  ForEachRecord(players, [&](PlayerRecord& r) {
    r.CatcherArm = 0;
    const FieldingLine& f = RealFielding(r, kCatcher);
    if (f.GamesAtPosition == 0) return;
    double g = f.GamesAtPosition + 1.0;
    r.PassedBallRate = StoreRating(13 - 100.0 * r.PassedBalls[kRealKind - 1] / g, 0, 9);
    r.CatcherArm = StoreRating(RoundHalfUp(5 * (f.Assists / g) / m), 0, 9);
  });
}

void RatePassedBalls(PlayerRecord& r) {
  r.PassedBallRate = 0;
  const int g = RealGamesAt(r, kCatcher);
  if (g == 0) return;
  const int passed = r.PassedBalls[kRealKind - 1];
  // Handled apart because the ratio below would divide by zero; a clean record is worth more the
  // more games it covers.
  if (passed == 0) {
    r.PassedBallRate = g >= 121 ? 10 : g >= 101 ? 9 : g >= 51 ? 8 : g >= 31 ? 7 : g >= 11 ? 6 : 5;
    return;
  }
  // Equals games / (4 * passed balls): 100 games with 5 passed balls give 5.
  r.PassedBallRate = StoreRating(0.25 / (static_cast<double>(passed) / g), 0, 10);
}

void RateDoublePlayPivot(PlayerRecord& r) {
  FieldingLine& second = RealFielding(r, kSecond);
  FieldingLine& shortstop = RealFielding(r, kShort);
  if (second.GamesAtPosition == 0 && shortstop.GamesAtPosition == 0) {
    r.DoublePlayPivot = 0;
    return;
  }
  // Clears both counts in the record, which leaves n at 1 and holds the pivot to 3 at most.
  if (second.GamesAtPosition + shortstop.GamesAtPosition > 255) {
    second.GamesAtPosition = 0;
    shortstop.GamesAtPosition = 0;
  }
  const int n = second.GamesAtPosition + shortstop.GamesAtPosition + 1;
  // 0.66 double plays a game is worth 5, and each further 0.03 adds a point. With 72 in 100 games,
  // 72 / 101 = 0.713 gives 6.8, stored as 7.
  double v = 5 + ((second.DoublePlaysTurned + shortstop.DoublePlaysTurned) / static_cast<double>(n) - 0.66) / 0.03;
  double floor = n >= 120 ? 7 : n >= 90 ? 6 : n >= 50 ? 5 : n >= 40 ? 4 : n >= 10 ? 3 : 0;
  v = std::max(v, floor);
  if (n < 5) v = std::min(v, 3.0);
  else if (n <= 9) v = std::min(v, 4.0);
  else if (n <= 19 && v > 6) v = 5;
  r.DoublePlayPivot = StoreRating(v, 0, 10);
}

void RateFieldingRange(PlayerRecord& r, const RatingContext& ctx) {
  const double c = SeasonLengthFactor(r, ctx);
  for (int pos = kPitcher; pos <= kRight; ++pos) {
    Range(r, pos) = 0;
    if (RealGamesAt(r, pos) == 0) continue;
    Range(r, pos) = static_cast<std::uint8_t>(PositionRange(r, pos, c, ctx));
  }
  // A man used at second, third and short gets at least 3 at each. This comes before the tie,
  // which may still lower it to his main range.
  if (RealGamesAt(r, kSecond) * c >= 3 && RealGamesAt(r, kThird) * c >= 3 && RealGamesAt(r, kShort) * c >= 3)
    for (int pos : {kSecond, kThird, kShort})
      if (Range(r, pos) < 3) Range(r, pos) = 3;
  TieToMainPosition(r);
  static const HistoricalCorrectionTable kNone;
  const auto& overrides = ctx.FieldingOverrides ? *ctx.FieldingOverrides : kNone;
  for (int pos = kPitcher; pos <= kRight; ++pos) SetHistoricalFieldingRatings(r, overrides);
  // Must stay last, so that the limits for few games also hold for ranges changed by the tie or an
  // override.
  FinalCaps(r, c);
}

void GeneratePassedBallRatings(PlayerList& players, const RatingContext&) { ForEachRecord(players, RatePassedBalls); }
void GenerateDoublePlayPivotRatings(PlayerList& players, const RatingContext&) {
  ForEachRecord(players, RateDoublePlayPivot);
}
void GenerateFieldingRangeRatings(PlayerList& players, const RatingContext& ctx) {
  ForEachRecord(players, [&](PlayerRecord& r) { RateFieldingRange(r, ctx); });
}

}  // namespace bb
