/*
 * Rates durability in two steps: first how many games of his season a player could have played,
 * then how large a share of them he did play. The slot routines keep the first result in
 * PlayerSeasonGames and the database routines keep it in DatabasePlayerSeasonGames; each rating
 * routine refreshes that value before reading it. Both end by overwriting Durability in the
 * player's record. Pitchers and fielders have separate formulas, and early-league players get a
 * simpler one based on team games.
 */
#include "store/gameday/durability.h"

#include <algorithm>

#include "program/program.h"
#include "platform/numbers/numbers.h"
#include "program/era_state.h"
#include "program/directory_state.h"
#include "store/gameday/game_day_inputs.h"
#include "program/working_set.h"

namespace bb {
namespace {

// The lower bound keeps a very short or negative window from becoming the divisor of the rating.
// The upper one also stands in for a season length below 1.
constexpr int kMinSeasonGames = 30;
constexpr int kMaxSeasonGames = 162;
// Games per month from April, as the availability window counts them.
constexpr int kGamesPerMonth = 27;

// Kinds are numbered from 1 and the array from 0, hence the subtraction.
const PitchingTotalsLine& RealPitching(const PlayerRecord& r) { return r.PitchingTotals[kRealKind - 1]; }
int RealGames(const PlayerRecord& r) { return r.BattingExtrasByKind[kRealKind - 1].GamesPlayed; }
int RealGamesAt(const PlayerRecord& r, int position) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))].GamesAtPosition;
}

int ClampSeasonGames(int n) { return std::clamp(n, kMinSeasonGames, kMaxSeasonGames); }

// The window's first month: April counts from the day, May..September also drop
// the months before.
int CutForStart(int n, int month, int day) {
  if (month == 4) return n - day + 1;
  // A start on June 10 in a season of 162 leaves 162 - 10 + 1 - 27 * 2 = 99 games. Months outside
  // April to September cut nothing.
  if (month >= 5 && month <= 9) return n - day + 1 - kGamesPerMonth * (month - 4);
  return n;
}

// Takes off the games after his last day, counted from a season of 162. An end on July 15 leaves
// 162 + 15 + 1 - (162 - 81) = 97. The cut is a subtraction, so it can follow the start cut: June
// 10 to July 15 gives 99, then 34. A shorter season can go below zero here, and
// AvailableSeasonGames clamps it afterwards.
int CutForEnd(int n, int month, int day) {
  if (month == 4) return n + day - 162;
  if (month >= 5 && month <= 9) return n + day + 1 - (162 - kGamesPerMonth * (month - 4));
  return n;
}

// Inactive periods that run over a month end; one within a single month is not counted.
int CutForInactivePeriods(int n, const PlayerRecord& r) {
  for (std::size_t k = 0; k < r.InactiveStartMonth.size(); ++k) {
    int startMonth = r.InactiveStartMonth[k];
    int endMonth = r.InactiveStopMonth[k];
    // A start month of 0 marks an entry without a period.
    if (startMonth == 0 || startMonth >= endMonth) continue;
    // From May 20 to July 5 the cut is 27 * 2 + 5 - 20 = 39 games.
    n = n - kGamesPerMonth * (endMonth - startMonth) - r.InactiveStopDay[k] + r.InactiveStartDay[k];
  }
  return n;
}

}  // namespace

int RealPrimaryPosition(const PlayerRecord& r) {
  int best = RealPitching(r).GamesPitched;
  // Games pitched open the comparison, so a tie between pitching and a fielding position goes to
  // pitching.
  int position = best == 0 ? 10 : 1;
  for (int pos = 2; pos <= 9; ++pos) {
    int g = RealGamesAt(r, pos);
    if (g > best) {
      best = g;
      position = pos;
    }
  }
  return position;
}

namespace {

// Starts from the share of games he appeared in, then lets floors and caps correct it in turn; the
// order matters, as a later step overrides an earlier one. `b` raises short-season counts to
// full-season size and is otherwise 1. `n` must be at least 1.
int PitcherDurability(const PlayerRecord& r, double n, double b) {
  const PitchingTotalsLine& t = RealPitching(r);
  double g = t.GamesPitched;
  double gs = t.GamesStarted;
  double ip = t.OutsPitched / 3.0;
  double rate = g / n;
  // Each 0.025 of the season's games is worth a point: 33 games of 162 give 0.204, or 8.1 steps,
  // hence 8.
  int d = static_cast<int>(IntFloor(rate / 0.025 + 0.5));
  if (ip > 200 / b) d += 1;

  if (rate > 0.37) d = std::max(d, 10);
  else if (rate > 0.33) d = std::max(d, 9);
  else if (rate > 0.27) d = std::max(d, 8);

  // Starters appear less often than their work suggests. With 30 starts and 150 innings in 162
  // games the rate gives 7, and the 28-start floor lifts it to 8.
  if (ip > 100 * b) {
    double starts = gs * b;
    if (starts >= 32) d = std::max(d, 9);
    else if (starts >= 28) d = std::max(d, 8);
    else if (starts >= 24) d = std::max(d, 7);
    else if (starts >= 20) d = std::max(d, 6);
  }
  // Below this rate a 10 is not kept here, though the appearance floors at the end can restore it.
  if (rate < 0.37) d = std::min(d, 9);

  // Few innings cap him, however often he appeared ...
  double innings = ip * b;
  // The tightest cap that applies wins: 20 innings meet the caps of 2, 3 and 4 and leave 2. From
  // 45 innings on, a cap also needs few games, so 50 innings in 42 games escape the 5 but not the
  // 6.
  if (innings < 15) d = std::min(d, 1);
  if (innings < 25) d = std::min(d, 2);
  if (innings < 35) d = std::min(d, 3);
  if (innings < 45) d = std::min(d, 4);
  if (innings < 55 && g < 40 / b) d = std::min(d, 5);
  if (innings < 65 && g < 45 / b) d = std::min(d, 6);
  if (innings < 75 && g < 50 / b) d = std::min(d, 7);

  // ... unless he appeared in a great many games.
  double appearances = g * b;
  // Placed after the caps so that it has the last word: a reliever with 60 games and 40 innings is
  // capped at 4, then lifted to 9.
  if (appearances >= 80) d = std::max(d, 10);
  else if (appearances >= 60) d = std::max(d, 9);
  else if (appearances >= 50) d = std::max(d, 8);
  return d;
}

// Rates games played against the available games `n`, with a bonus `f` for a man who batted few
// times per game. At 1.5 appearances per game the slot formula gives f = 1.1. The database formula
// is steeper: 3 per game already gives 1.3.
int FielderDurability(const PlayerRecord& r, double n, double s, double a, DurabilityFormula formula) {
  const StatLine& left = BlockLine(r.SplitBattingLines, 1, kRealKind);
  const StatLine& right = BlockLine(r.SplitBattingLines, 2, kRealKind);
  double games = RealGames(r);
  auto appearances = [](const StatLine& l) {
    return l.AtBats + l.BasesOnBalls + l.HitByPitch + l.SacrificeHits + l.SacrificeFlies;
  };
  // The added 1 avoids a division by zero when he has no games.
  double perGame = (appearances(left) + appearances(right)) / (games + 1);
  double f;
  if (formula == DurabilityFormula::Slot) {
    f = std::clamp(1 + (3.5 - perGame) * 0.05, 1.0, 1.3);
  } else {
    if (left.AtBats >= 2000 || right.AtBats >= 2000) perGame = 0;
    f = std::clamp(1 + (4 - perGame) * 0.3, 1.0, 2.0);
  }
  int d = static_cast<int>(IntFloor(10 * f * games / n + 0.1));
  // This test uses the league's full season `s`, not his own window. With s = 162 and a = 1, 159
  // games make a 10 and 157 allow at most 9; 158 lies between and keeps the computed value.
  if (games / s > 0.98 * a) d = 10;
  else if (games / s < 0.97 * a) d = std::min(d, 9);
  return d;
}

}  // namespace

int AvailableSeasonGames(const PlayerRecord& r, int year, int eraSeasonGames, const SeasonLengthRules& rules) {
  int base = static_cast<int>(RoundHalfEven(eraSeasonGames * rules.ShortSeasonScale));
  if (rules.UseTransactionDates == 0) return base;
  // A short 2020 season taken as it is has no window to cut.
  if (year == 2020 && rules.ShortSeasonScale == 1) return base;
  int n = CutForStart(base, r.AvailableFromMonth, r.AvailableFromDay);
  n = CutForEnd(n, r.AvailableToMonth, r.AvailableToDay);
  if (rules.IgnoreAdditionalTransactionDates == 0) n = CutForInactivePeriods(n, r);
  // The cuts can overlap or exceed the season, so the bound comes after all of them.
  return ClampSeasonGames(n);
}

int DurabilityFromStats(const PlayerRecord& r, int seasonGames, int eraSeasonGames, double shortSeasonScale,
                        DurabilityFormula formula) {
  // A season length that was never worked out counts as a full season.
  double n = seasonGames >= 1 ? seasonGames : kMaxSeasonGames;
  double s = eraSeasonGames >= 1 ? eraSeasonGames : kMaxSeasonGames;
  bool shortened = r.StatYear == 2020;
  // At most one of `a` and `b` is 2.7, and only for 2020 statistics. With a scale of 1 `b`
  // enlarges the pitching counts, as 60 * 2.7 = 162; with any other scale `a` raises the fielder's
  // thresholds instead.
  double a = shortened && shortSeasonScale != 1 ? 2.7 : 1;
  double b = shortened && shortSeasonScale == 1 ? 2.7 : 1;

  int position = RealPrimaryPosition(r);
  int d = position == 1 ? PitcherDurability(r, n, b) : FielderDurability(r, n, s, a, formula);
  // Catchers rest more, so their games count for more: 80 of 162 with f = 1 give 5, and both
  // additions make it 7.
  if (position == 2) {
    d += 1;
    if (RealGames(r) / n * 162 < 100) d += 1;
  }
  return std::clamp(d, 1, 10);
}

bool UsesEarlyLeagueDurability(const PlayerRecord& r) { return r.StatLeague == 5 && r.StatYear < 1946; }

int EarlyLeagueDurabilityFromStats(const PlayerRecord& r, int teamRealGames) {
  // At least 1, so a team without recorded games does not divide by zero.
  double tg = std::max(teamRealGames, 1);
  // A pitcher in 14 of 140 team games gets 4, then 1.5 * 5 = 7.5, which rounds to 8.
  long long d = RealPrimaryPosition(r) == 1 ? IntFloor(40 * RealPitching(r).GamesPitched / tg + 0.5)
                                        : IntFloor(0.5 + 10 * RealGames(r) / tg);
  return std::clamp(static_cast<int>(RoundHalfEven(1.5 * static_cast<double>(1 + d))), 1, 10);
}

namespace {

bool ValidPlace(int slot, int rosterIndex) {
  return slot >= 1 && slot <= kSlotCount && rosterIndex >= 1 && rosterIndex <= kRosterPlaces;
}

SeasonLengthRules LengthRules(const GameDayInputs& in) {
  // Filled by position, so the order must match the members of SeasonLengthRules.
  return {in.ShortSeasonScale, in.UseTransactionDates, in.IgnoreAdditionalTransactionDates};
}

// A player without a statistics year or league keeps what he has.
void StoreSlotSeasonGames(Program& p, int slot, int rosterIndex, const GameDayInputs& in) {
  const PlayerRecord& r = p.working->PlayerTable[slot][rosterIndex];
  if (r.StatYear == 0 || r.StatLeague == 0) return;
  int era = SeasonGamesOrStandard(p.era->EraTable, r.StatLeague, r.StatYear);
  int games = AvailableSeasonGames(r, r.StatYear, era, LengthRules(in));
  // An uncut season length comes back unbounded, so it is bounded here.
  p.working->PlayerSeasonGames[slot][rosterIndex] = ClampSeasonGames(games);
}

// An implausible year reads the 2020 era row, but DurabilityFromStats tests StatYear itself and
// does not treat him as a short-season player.
int YearForDurability(const PlayerRecord& r) { return r.StatYear >= 1880 && r.StatYear <= 2100 ? r.StatYear : 2020; }

PlayerRecord* DatabasePlayer(Program& p, int recordNumber) {
  auto& table = p.working->LeaguePlayerTable;
  // Record 0 is refused as well as numbers past the end; callers stop on null.
  if (recordNumber < 1 || recordNumber >= static_cast<int>(table.size())) return nullptr;
  return &table[static_cast<std::size_t>(recordNumber)];
}

// Grows the list to match the player table on first use. The record number must already be
// checked, and the reference is good only until the list grows again.
int& DatabaseSeasonGames(Program& p, int recordNumber) {
  auto& games = p.working->DatabasePlayerSeasonGames;
  if (games.size() < p.working->LeaguePlayerTable.size()) games.resize(p.working->LeaguePlayerTable.size());
  return games[static_cast<std::size_t>(recordNumber)];
}

}  // namespace

void SetSlotPlayerSeasonGames(Program& p, int slot, int rosterIndex) {
  if (!ValidPlace(slot, rosterIndex)) return;
  StoreSlotSeasonGames(p, slot, rosterIndex, GatherGameDayInputs(p, slot));
}

void RateSlotPlayerFromStats(Program& p, int slot, int rosterIndex) {
  if (!ValidPlace(slot, rosterIndex)) return;
  // A caller that already holds the inputs can use the other overload and avoid gathering them
  // again.
  RateSlotPlayerFromStats(p, slot, rosterIndex, GatherGameDayInputs(p, slot));
}

void RateSlotPlayerFromStats(Program& p, int slot, int rosterIndex, const GameDayInputs& in) {
  if (!ValidPlace(slot, rosterIndex)) return;
  // Must come first, since the rating below divides by the length stored here.
  StoreSlotSeasonGames(p, slot, rosterIndex, in);
  PlayerRecord& r = p.working->PlayerTable[slot][rosterIndex];
  // Without a league his old durability stays. With a league but no year he is still rated, on
  // whatever season length was stored before.
  if (r.StatLeague == 0) return;
  int era = EraSeasonGamesOf(p.era->EraTable, r.StatLeague, YearForDurability(r));
  int d = DurabilityFromStats(r, p.working->PlayerSeasonGames[slot][rosterIndex], era, in.ShortSeasonScale,
                              DurabilityFormula::Slot);
  if (UsesEarlyLeagueDurability(r)) d = EarlyLeagueDurabilityFromStats(r, in.SlotTeamRealGames);
  r.Durability = static_cast<std::uint8_t>(d);
}

void SetDatabasePlayerBaseline(Program& p, int recordNumber) {
  PlayerRecord* r = DatabasePlayer(p, recordNumber);
  if (r == nullptr) return;
  // Unlike the slot routine, this one substitutes league 1 for an unknown league and so stores a
  // length for every valid record.
  int league = r->StatLeague >= 1 && r->StatLeague <= 6 ? r->StatLeague : 1;
  int year = YearForDurability(*r);
  GameDayInputs in = GatherGameDayInputs(p, p.working->TeamSlot);
  int games = SeasonGamesOrStandard(p.era->EraTable, league, year);
  DatabaseSeasonGames(p, recordNumber) = AvailableSeasonGames(*r, year, games, LengthRules(in));
}

void RateDatabasePlayerFromStats(Program& p, int recordNumber) {
  PlayerRecord* r = DatabasePlayer(p, recordNumber);
  if (r == nullptr) return;
  SetDatabasePlayerBaseline(p, recordNumber);
  double scale = p.directory->ShortSeasonScale;
  int era = EraSeasonGamesOf(p.era->EraTable, r->StatLeague, YearForDurability(*r));
  int d = DurabilityFromStats(*r, DatabaseSeasonGames(p, recordNumber), era, scale, DurabilityFormula::Database);
  // The team comes from the player's own record, as he need not belong to a loaded team.
  if (UsesEarlyLeagueDurability(*r)) d = EarlyLeagueDurabilityFromStats(*r, TeamRealGames(p, r->PlayerTeamNumber));
  r->Durability = static_cast<std::uint8_t>(d);
}

}  // namespace bb
