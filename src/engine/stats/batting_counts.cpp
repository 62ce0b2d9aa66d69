/*
 * Converts record lines into the real-valued counts used by the rate formulas; a pair of lines is
 * converted one at a time and then added field by field.
 */
#include "engine/stats/batting_counts.h"

#include "records/player/player_record.h"

namespace bb {

BattingCounts CountsOf(const StatLine& s) {
  BattingCounts c;
  c.AtBats = s.AtBats;
  c.Hits = s.BaseHits;
  c.Doubles = s.Doubles;
  c.Triples = s.Triples;
  c.HomeRuns = s.HomeRuns;
  c.Walks = s.BasesOnBalls;
  c.IntentionalWalks = s.IntentionalWalks;
  c.Strikeouts = s.Strikeouts;
  c.HitByPitch = s.HitByPitch;
  c.SacrificeHits = s.SacrificeHits;
  c.SacrificeFlies = s.SacrificeFlies;
  c.Rbi = s.RunsBattedIn;
  return c;
}

BattingCounts CountsOf(const StatLine& a, const StatLine& b) {
  // Both lines become doubles before anything is added, so the range of a record's field cannot
  // cap a sum.
  BattingCounts x = CountsOf(a);
  const BattingCounts y = CountsOf(b);
  x.AtBats += y.AtBats;
  x.Hits += y.Hits;
  x.Doubles += y.Doubles;
  x.Triples += y.Triples;
  x.HomeRuns += y.HomeRuns;
  x.Walks += y.Walks;
  x.IntentionalWalks += y.IntentionalWalks;
  x.Strikeouts += y.Strikeouts;
  x.HitByPitch += y.HitByPitch;
  x.SacrificeHits += y.SacrificeHits;
  x.SacrificeFlies += y.SacrificeFlies;
  x.Rbi += y.Rbi;
  return x;
}

}  // namespace bb
