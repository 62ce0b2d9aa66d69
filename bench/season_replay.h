// The replay mode of the season benchmark: the historical seasons built from the
// public tables into a temporary data root, each played whole with both sides
// computer-managed and every game posted, under fixed seeds, and measured against
// the real seasons.
#pragma once

namespace bench {

// Usage: season_bench replay [season <folder | year | yearLEAGUE>]... [seed <n>] [csv <file>] [threads <n>]
//                            [against <n>]
// With `against N` the same seasons and seeds are played on N threads first, and the
// speed-up by wall (that run's wall time over the measured run's) is printed.
// Returns the program's exit code: 0, 1 for a bad command line or missing data,
// 2 when an identity of a replayed season does not hold.
int RunSeasonReplay(int argc, char** argv);

}  // namespace bench
