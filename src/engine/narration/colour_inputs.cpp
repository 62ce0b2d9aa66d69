/*
 * Copies a player's career totals into a plain value for the remarks; without a career record the
 * defaults stand and Found stays false.
 */
#include "engine/narration/colour_inputs.h"

#include "store/league/career_totals.h"

namespace bb {

CareerColourFigures CareerFiguresOf(Program& p, int playerRecordNumber, int seasonYear) {
  CareerColourFigures f;
  const CareerTotals* c = CareerTotalsOf(p, playerRecordNumber);
  if (c == nullptr) return f;
  f.Found = true;
  f.HomeRuns = c->CareerHomeRuns;
  f.Hits = c->CareerHits;
  f.Wins = c->CareerWins;
  f.SeasonInCareer = c->CoversSeason(seasonYear);
  return f;
}

}  // namespace bb
