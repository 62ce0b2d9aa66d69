// Small text helpers of the team reports: a cell's numeric value as the grids read
// it (blanks, an optional sign, digits and one point from the start; anything else
// ends the number, an empty text is 0) and a text in capitals.
#pragma once

#include <cctype>
#include <cstdlib>
#include <string>

#include "platform/text/text_value.h"

namespace bb {

// A batting or pitching line's counts summed over lines of either kind (a player's
// or a team's), in whole numbers.
struct LineCounts {
  long long ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, k = 0, rbi = 0, ib = 0, hbp = 0, sh = 0, sf = 0;
  template <class Line>
  void Add(const Line& l) {
    ab += l.AtBats;
    h += l.BaseHits;
    d += l.Doubles;
    t += l.Triples;
    hr += l.HomeRuns;
    bb += l.BasesOnBalls;
    k += l.Strikeouts;
    rbi += l.RunsBattedIn;
    ib += l.IntentionalWalks;
    hbp += l.HitByPitch;
    sh += l.SacrificeHits;
    sf += l.SacrificeFlies;
  }
};

inline std::string UpperText(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace bb
