// The wording both written recaps share: the text recap of the game reports and the
// recap the box-score view draws and prints. A half-inning worth telling and its
// summary, a batter's game score and his line's items.
#pragma once

#include <string>

namespace bb {

// One side's half of an inning: batters sent to the plate, runs, hits, walks, and
// the errors of the fielding side.
struct RecapHalfInning {
  int batters = 0, runs = 0, hits = 0, walks = 0, errors = 0;
};
// Runs, two errors, eight batters, four hits, or three runners without a run.
bool IsNotableHalfInning(const RecapHalfInning& x);
// "Sent 9 batters to the plate scoring 5 runs on 4 hits, 2 walks and an error."
std::string HalfInningSummary(const RecapHalfInning& x);

// A batter's current-game figures (both batting splits summed, the fielding over
// all positions).
struct RecapBatterGame {
  long long ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, k = 0, rbi = 0, hbp = 0;
  long long runs = 0, sb = 0, cs = 0, slams = 0, gidp = 0, errors = 0, great = 0;
};
// The batting game score: the recap's measure of who stood out, and the box
// view's choice of the best batters' photos.
long long CalculateBattingGameScore(const RecapBatterGame& b);
// The batter gets a recap line.
bool IsRecapBatter(const RecapBatterGame& b);
// His line after the name: "3 for 4, double, HR, 2 RBI." (never opening with a comma).
std::string BatterRecapItems(const RecapBatterGame& b);

// True when the text ends a sentence ("." or "!").
bool EndsWithStop(const std::string& s);

}  // namespace bb
