/*
 * Gives a player a range and a fielding percentage for each of the nine positions, including those
 * he never played. The slot routine checks the place, fetches the league error rate and the
 * out-of-position rule, and stores the two result arrays. RatePositions does the calculation from
 * its arguments alone and keeps no state. Ranges come from his own ratings or from neighbouring
 * positions; percentages come from his real chances, held between a floor and a ceiling that
 * depend on his games there.
 */
#include "store/gameday/fielding_positions.h"

#include <algorithm>

#include "program/program.h"
#include "platform/numbers/numbers.h"
#include "program/era_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"

namespace bb {
namespace {

// A fielder's percentage expected at each position, and the errors a newcomer there
// is allowed above it (index = position).
constexpr double kExpectedPct[10] = {0, .951, .992, .993, .984, .952, .973, .985, .989, .984};
constexpr double kErrorAllowance[10] = {0, .021, .005, .005, .011, .021, .015, .005, .005, .005};

bool IsOutfield(int pos) { return pos >= 7 && pos <= 9; }

// Holds a reference, so it must not outlive the record. Positions run from 1 to 9; R(0) would
// index before the array, so a best outfield spot of 0 has to be ruled out first.
struct Fielder {
  const PlayerRecord& r;
  int R(int pos) const { return r.FieldingRange[static_cast<std::size_t>(pos - 1)]; }
  const FieldingLine& Line(int pos) const {
    return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))];
  }
  int G(int pos) const { return Line(pos).GamesAtPosition; }
  double Made(int pos) const { return Line(pos).Putouts + Line(pos).Assists; }
  double Chances(int pos) const { return Made(pos) + Line(pos).FieldingErrors; }
  bool NoInfield() const { return G(3) == 0 && G(4) == 0 && G(5) == 0 && G(6) == 0; }
};

int Scaled(int rating, double factor) { return static_cast<int>(RoundHalfEven(rating * factor)); }

// His best outfield spot by rating (the first on a tie), 0 when he has none.
int BestOutfield(const Fielder& f) {
  int best = 0;
  for (int pos = 7; pos <= 9; ++pos)
    if (f.R(pos) > 0 && (best == 0 || f.R(pos) > f.R(best))) best = pos;
  return best;
}

// Range lost moving from the best outfield spot to another.
int OutfieldPenalty(int best, int pos) {
  // Center field converts easily to a corner, losing 1, while a corner loses 4 in center and 2 at
  // the other corner. The result counts only for a spot without a rating, because RatePositions
  // keeps a rating he has.
  if (best == 8) return pos == 8 ? 0 : 1;
  return pos == 8 ? 4 : 2;
}

int RangeFromBestOutfield(const Fielder& f, int best, int pos) {
  // Never below 1: a left fielder rated 3 would have 3 - 4 = -1 in center and gets 1.
  return std::max(1, f.R(best) - OutfieldPenalty(best, pos));
}

// A range where he has no games, from the positions nearest it.
int DerivedRange(const Fielder& f, int pos) {
  // For each position the first rated neighbour decides, so the order of the tests is a
  // preference. A shortstop rated 5 gets 5 * 0.35 = 1.75, hence 2, at second base. Low ratings can
  // round to 0, and positions 1 and 2 are never derived.
  bool middleInfielder = f.R(4) + f.R(6) >= 1;
  switch (pos) {
    case 3: return f.R(4) >= 2 || f.R(6) >= 2 ? 1 : 0;
    case 4: return f.R(6) > 0 ? Scaled(f.R(6), 0.35) : Scaled(f.R(5), 0.25);
    case 5: return f.R(6) > 0 ? Scaled(f.R(6), 0.3) : Scaled(f.R(4), 0.3);
    case 6: return f.R(4) > 0 ? Scaled(f.R(4), 0.35) : Scaled(f.R(5), 0.3);
    case 7:
      if (f.R(8) > 0) return Scaled(f.R(8), 0.5);
      if (f.R(9) > 0) return Scaled(f.R(9), 0.5);
      return middleInfielder ? 1 : 0;
    case 8:
      if (f.R(7) > 0) return Scaled(f.R(7), 0.25);
      if (f.R(9) > 0) return Scaled(f.R(9), 0.25);
      return middleInfielder ? 1 : 0;
    case 9:
      if (f.R(8) > 0) return Scaled(f.R(8), 0.5);
      if (f.R(7) > 0) return Scaled(f.R(7), 0.5);
      return middleInfielder ? 1 : 0;
    default: return 0;
  }
}

// The lowest percentage he plays a position with: below the expected one, and lower
// still where he has never played it or anything like it.
double PctFloor(const Fielder& f, int pos, double expected) {
  // The deductions add up. For a shortstop with outfield games only, .973 * .97 * .99 is about
  // .934; two deductions of .025 leave about .884.
  double floor = expected * 0.97;
  if (f.G(pos) == 0) floor *= 0.99;
  bool noMiddle = f.G(4) == 0 && f.G(5) == 0 && f.G(6) == 0;
  if (pos == 2 && f.G(2) == 0) floor -= 0.051;
  if (pos == 4 || pos == 5 || pos == 6) {
    if (f.G(3) < 4 && noMiddle) floor -= 0.025;
    if (pos == 5 && noMiddle) floor -= 0.015;
    if (pos == 6 && f.G(4) == 0 && f.G(6) == 0) floor -= 0.025;
    if (pos == 4 && f.G(4) == 0 && f.G(6) == 0) floor -= 0.015;
  }
  if (IsOutfield(pos) && f.G(7) == 0 && f.G(8) == 0 && f.G(9) == 0) {
    floor -= 0.025;
    if (f.NoInfield()) floor -= 0.025;
  }
  if (pos == 3 && f.NoInfield()) floor -= 0.025;
  return floor;
}

// The highest: a newcomer with few games cannot be credited with a perfect glove.
double PctCeiling(const Fielder& f, int pos, double expected) {
  int g = f.G(pos);
  // Without games the ceiling is open, as there is no record to overrate; past 30 games his own
  // figures stand.
  if (g < 1 || g > 30) return 1;
  double a = kErrorAllowance[pos];
  bool outfield = IsOutfield(pos);
  double ceiling;
  // The limit rises with games. At shortstop, with an expected .973, one game allows .9505, five
  // allow about .964 and fifteen about .984.
  if (g == 1) ceiling = outfield ? expected - 0.0075 : expected - 1.5 * a;
  else if (g <= 9) ceiling = expected - a + a * (g - 2) / 8;
  else ceiling = outfield ? expected + 0.0075 * g / 30 : expected + 1.5 * a * g / 30;
  // Replaces the value just computed, so from 21 to 30 games the limit is the same at every
  // position.
  if (g >= 21) ceiling = 0.991;
  return ceiling;
}

double Percentage(const Fielder& f, int pos, double eraErrors, bool rule) {
  double expected = kExpectedPct[pos];
  // Only error rates above 20 lower the expectation: a rate of 40 multiplies it by 0.98.
  if (eraErrors >= 20) expected *= 1 - (eraErrors - 20) * 0.001;
  double floor = PctFloor(f, pos, expected);
  double ceiling = PctCeiling(f, pos, expected);

  // Dividing by at least 5 avoids a division by zero and gives a tiny sample a low figure, which
  // the floors below then raise.
  double pct = f.Made(pos) / std::max(f.Chances(pos), 5.0);
  if (IsOutfield(pos) && rule && f.G(pos) == 0) {
    // With no games at this spot, his record over the whole outfield stands in, cut a little more
    // for center field.
    double chances = std::max(f.Chances(7) + f.Chances(8) + f.Chances(9), 1.0);
    double made = f.Made(7) + f.Made(8) + f.Made(9);
    pct = made / chances * (pos == 8 ? 0.96 : 0.98);
  }
  int g = f.G(pos);
  // The floors loosen as games grow. A man with 5 games meets all three conditions and the first,
  // being the highest, decides; with 60 games only the 80 percent floor binds.
  if (g < 10) pct = std::max(pct, floor);
  if (g < 50) pct = std::max(pct, floor * 0.9);
  if (g < 150) pct = std::max(pct, floor * 0.8);
  pct = std::max(pct, 0.751);
  // Applied after the floors, so the ceiling wins where they cross.
  pct = std::min(pct, ceiling);
  return std::min(pct, 1.0);
}

}  // namespace

FieldingRatings RatePositions(const PlayerRecord& r, double eraErrors, bool rule, int positionNumber) {
  Fielder f{r};
  FieldingRatings out;
  int best = BestOutfield(f);
  for (int pos = 1; pos <= 9; ++pos) {
    int range = f.R(pos);
    if (f.G(pos) == 0) range = DerivedRange(f, pos);
    // `positionNumber` names one spot that this step leaves alone.
    if (IsOutfield(pos) && rule && pos != positionNumber && f.R(pos) == 0 && best != 0)
      range = RangeFromBestOutfield(f, best, pos);
    // A derived range can only raise his own rating, not lower it.
    out.range[static_cast<std::size_t>(pos)] = std::max(range, f.R(pos));
    out.pct[static_cast<std::size_t>(pos)] = Percentage(f, pos, eraErrors, rule);
  }
  // An outfielder may play any outfield spot at his best spot's range, less the move.
  if (rule && best != 0 && f.G(7) + f.G(8) + f.G(9) >= 1) {
    // This pass overwrites the first for all three spots, including `positionNumber`. A man rated
    // 6 in center and unrated at the corners gets 5 at both; a rated spot returns to exactly his
    // rating.
    for (int pos = 7; pos <= 9; ++pos) {
      int range = std::max(RangeFromBestOutfield(f, best, pos), f.R(pos));
      out.range[static_cast<std::size_t>(pos)] = f.R(pos) != 0 ? f.R(pos) : range;
    }
  }
  return out;
}

FieldingRatings RateFieldingPositionsOf(Program& p, const PlayerRecord& r, int positionNumber) {
  const int year = r.StatYear >= 1880 && r.StatYear <= 2050 ? r.StatYear : 2013;
  // The error rate is taken from league 1 whatever league he played in, with 2013 for a year out
  // of range.
  const double eraErrors = p.era->EraTable(1, year).EraErrors;
  const bool rule = p.rules->LeagueRules.LeagueRuleFlags[rule_flag::kOutfieldersOutOfPosition] == 1;
  return RatePositions(r, eraErrors, rule, positionNumber);
}

// Position 0 matches no spot, so none is exempt from the outfield rule.
void RateFieldingPositions(Program& p, int slot, int rosterIndex) { RateFieldingPositions(p, slot, rosterIndex, 0); }

void RateFieldingPositions(Program& p, int slot, int rosterIndex, int positionNumber) {
  if (slot < 1 || slot > kSlotCount || rosterIndex < 1 || rosterIndex > kRosterPlaces) return;
  WorkingSet& w = *p.working;
  const FieldingRatings ratings = RateFieldingPositionsOf(p, w.PlayerTable[slot][rosterIndex], positionNumber);
  w.PositionRange[slot][rosterIndex] = ratings.range;
  w.FieldingPct[slot][rosterIndex] = ratings.pct;
  // Reached only after both tables are written; an index out of range leaves it unchanged.
  w.StatSet = 1;
}

}  // namespace bb
