/*
 * Turns a player's real-season statistics into a durability of 1 to 10 and a clutch-pitching
 * rating of 0 to 10. RateDatabasePlayer settles the season first, since its length feeds the
 * available games and both feed Durability. That splits by primary position: pitchers are judged
 * by appearances, starts and innings, the others by games and plate appearances, and catchers get
 * a bonus on top. ClutchRating reads the pitching lines alone and needs neither season nor rule
 * set.
 */
#include "reports/database/player_ratings.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/numbers/numbers.h"
#include "program/era_state.h"
#include "store/gameday/durability.h"
#include "store/gameday/game_day_inputs.h"

namespace bb::player_database {
namespace {

// Kinds count from 1 and these arrays from 0, hence the - 1.
const PitchingTotalsLine& RealPitching(const PlayerRecord& r) { return r.PitchingTotals[kRealKind - 1]; }
int RealGamesPlayed(const PlayerRecord& r) { return r.BattingExtrasByKind[kRealKind - 1].GamesPlayed; }

// Floors from share and starts come first and the caps last, so a cap wins over a floor. With 33
// starts, 210 innings and 162 available games the share is 0.204, which rounds to 8; the innings
// add 1, and the starts floor of 9 changes nothing.
int PitcherDurability(const PlayerRecord& r, double available) {
  const PitchingTotalsLine& t = RealPitching(r);
  const double g = t.GamesPitched;
  const int gs = t.GamesStarted;
  const double ip = t.OutsPitched / 3.0;
  const double share = g / available;
  int d = static_cast<int>(IntFloor(share / 0.025 + 0.5));
  if (ip > 200) d += 1;
  if (share > 0.37) d = std::max(d, 10);
  else if (share > 0.33) d = std::max(d, 9);
  else if (share > 0.27) d = std::max(d, 8);
  if (ip > 100) {
    if (gs >= 32) d = std::max(d, 9);
    else if (gs >= 28) d = std::max(d, 8);
    else if (gs >= 24) d = std::max(d, 7);
    else if (gs >= 20) d = std::max(d, 6);
  }
  if (share < 0.37) d = std::min(d, 9);
  // Few innings cap him; the higher caps only a pitcher who did not appear often.
  if (ip < 15) d = std::min(d, 1);
  if (ip < 25) d = std::min(d, 2);
  if (ip < 35) d = std::min(d, 3);
  if (ip < 45) d = std::min(d, 4);
  // From here a cap also needs few appearances: 50 innings in 30 games stop at 5, but in 45 games
  // only the cap of 7 applies.
  if (ip < 55 && g < 40) d = std::min(d, 5);
  if (ip < 65 && g < 45) d = std::min(d, 6);
  if (ip < 75 && g < 50) d = std::min(d, 7);
  return d;
}

int FielderDurability(const PlayerRecord& r, double available, double seasonGames, const PlayerRatingRules& rules) {
  const double g = RealGamesPlayed(r);
  const int pa = PlateAppearances(BlockLine(r.SplitBattingLines, 1, kRealKind)) +
                 PlateAppearances(BlockLine(r.SplitBattingLines, 2, kRealKind));
  // Fewer than four plate appearances a game raise the factor: 75 in 74 games is one a game and
  // gives 1.9. The + 1 keeps a player without games from dividing by zero.
  const double f = std::clamp(1 + (4 - pa / (g + 1)) * 0.3, 1.0, 2.0);
  const double games = rules.addToAvailableGames ? 10 * f * g / (available + 0.1) : 10 * f * g / available + 0.1;
  int d = static_cast<int>(IntFloor(games));
  // Nearly full seasons are settled by the whole season, not the available part: of 162 games, 159
  // give 10 outright, while 157 hold a 10 down to 9.
  if (g / seasonGames > 0.98) d = 10;
  if (d > 9 && g / seasonGames < 0.97) d = 9;
  return d;
}

// The rating for a ratio of runs the line would make to the runs he allowed; each
// band includes both its ends and the first that holds wins.
int ClutchBand(double ratio) {
  struct Band {
    double from, to;
    int rating;
  };
  static constexpr Band kBands[] = {{1.2, 1.25, 9},  {1.15, 1.2, 8}, {1.1, 1.15, 7},  {1.05, 1.1, 6}, {0.95, 1.05, 5},
                                    {0.9, 0.95, 4},  {0.85, 0.9, 3}, {0.8, 0.86, 2},  {0.01, 0.8, 1}};
  if (ratio > 1.25) return 10;
  // Order matters where bands touch or overlap: 1.2 rates 9, not 8, and 0.855 rates 3, not 2.
  for (const Band& b : kBands) {
    if (ratio >= b.from && ratio <= b.to) return b.rating;
  }
  return 0;
}

}  // namespace

RatingSeason RatingSeasonOf(const PlayerRecord& r, const EraRecordTable& era, const PlayerRatingRules& rules) {
  RatingSeason s{r.StatYear, r.StatLeague, 0};
  const bool badLeague = s.league < 1 || s.league > rules.lastLeague;
  const bool badYear = s.year < rules.firstYear || s.year > rules.lastYear;
  // Both faults are worked out before either value changes. League 3 in 1995 becomes league 1 in
  // 2000 under the hub's rules and stays as it is under the main window's.
  if (rules.replaceBoth ? badLeague || badYear : badLeague) s.league = rules.fallbackLeague;
  if (rules.replaceBoth ? badLeague || badYear : badYear) s.year = rules.fallbackYear;
  s.seasonGames = SeasonGamesOrStandard(era, s.league, s.year);
  return s;
}

int AvailableGames(const PlayerRecord& r, int seasonGames) {
  // Always cut by the dates; the year only matters to the game-day rules of 2020.
  const SeasonLengthRules cutByDates{1.0, 1, 0};
  return AvailableSeasonGames(r, 0, seasonGames, cutByDates);
}

int PrimaryPosition(const PlayerRecord& r) { return RealPrimaryPosition(r); }

int Durability(const PlayerRecord& r, int available, int seasonGames, const PlayerRatingRules& rules) {
  const double a = std::max(available, 1);
  // A season length never worked out counts as the common 162 games.
  const double s = seasonGames >= 1 ? seasonGames : 162;
  const int position = PrimaryPosition(r);
  int d = position == 1 ? PitcherDurability(r, a) : FielderDurability(r, a, s, rules);
  if (position == 2) {
    const int g = RealGamesPlayed(r);
    // The bonus shrinks with work: 75 games add 3, 100 or more add 1. It can pass 10, so the clamp
    // must follow it.
    d += 1 + (g <= 99) + (g <= 79) + (g <= 59);
  }
  return std::clamp(d, 1, 10);
}

int ClutchRating(const PlayerRecord& r) {
  const PitchingTotalsLine& t = RealPitching(r);
  double era = 0;
  if (t.OutsPitched >= 1) {
    // The average as the database shows it, to two places.
    const std::string shown = FormatNumber(t.EarnedRuns * 9 / (t.OutsPitched / 3.0), "#0.00");
    std::from_chars(shown.data(), shown.data() + shown.size(), era);
  }
  const StatLine allowed = CombinedLine(r.SplitPitchingLines, kRealKind);
  const double a1 = allowed.BaseHits + allowed.BasesOnBalls + allowed.HitByPitch;
  const double tb = allowed.BaseHits + allowed.Doubles + 2.0 * allowed.Triples + 3.0 * allowed.HomeRuns;
  const double b1 = tb + 0.26 * (allowed.BasesOnBalls + allowed.HitByPitch) + 0.52 * (allowed.SacrificeHits + allowed.SacrificeFlies);
  const double pa = std::max(PlateAppearances(allowed), 1);
  const double runs = a1 * b1 / pa;
  // At least one game is assumed, so a handful of outs cannot inflate the runs per game.
  const double games = std::max((allowed.AtBats - allowed.BaseHits) / 26.0, 1.0);
  const double component = runs / games / 1.2;
  // An average of 4.30 made by the line, divided by 1.075, is 4.0; against 3.50 allowed the ratio
  // is 1.14 and rates 7. An average that shows as 0.00 skips the division.
  int c = era == 0 ? 0 : ClutchBand(component / 1.075 / era);
  c = std::clamp(c, 0, 10);
  const int saves = t.Saves;
  // Saves leave a rating of 7 or more alone; 41 saves turn a 3 into a 7.
  if (c <= 6) {
    if (saves > 40) c = 7;
    else if (saves >= 31) c = 6;
    else if (saves >= 21) c = 5;
  }
  return c;
}

void RateDatabasePlayer(PlayerRecord& r, const EraRecordTable& era, const PlayerRatingRules& rules) {
  const RatingSeason season = RatingSeasonOf(r, era, rules);
  r.Durability = static_cast<std::uint8_t>(Durability(r, AvailableGames(r, season.seasonGames), season.seasonGames, rules));
  r.ClutchPitchingRating = static_cast<std::uint8_t>(ClutchRating(r));
}

}  // namespace bb::player_database
