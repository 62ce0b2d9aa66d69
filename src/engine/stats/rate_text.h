// The statistics texts that every screen shows and that numeric callers read back:
// five-character rates (" .345", "1.000", "2.250") and runs created per game (" 6.3").
// Written and read without any locale, so a text always parses back to what it shows.
#pragma once

#include <string>

#include "engine/stats/batting_counts.h"

namespace bb {

struct StatLine;

// Which rule a rate text follows above 1: averages stop at "1.000", slugging goes on.
enum class RateKind { Average, Slugging };

// A rate as its five-character text: " .000" for zero or less, a blank and three
// decimals below 1, "1.000" for an average of 1 or more, "2.250" for slugging above 1.
std::string FormatRateText(double value, RateKind kind);

// The ratio num / den as a rate text; a denominator that is not positive gives 0.
std::string RateTextOf(double num, double den, RateKind kind);

// A statistics text read back as a number: blanks around it are ignored and a
// missing leading zero is fine (" .350" is 0.35). Text that is no number reads as 0.
double ParseStatText(const std::string& text);

// The counts of one line for runs created per game. Stolen bases, caught stealing
// and double plays grounded into may be fractions (a split's share of the season).
struct RunsCreatedCounts : BattingCounts {
  double StolenBases = 0, CaughtStealing = 0, GroundedIntoDoublePlays = 0;
};

// The counts of a batting line, with the running and double-play counts given apart
// (a split takes its share of the season's).
RunsCreatedCounts RunsCreatedCountsOf(const StatLine& line, double stolenBases, double caughtStealing,
                                      double doublePlays);

// Runs created per game of 26 outs, before rounding.
double RunsCreatedPerGame(const RunsCreatedCounts& c);

// The runs-created text of a per-game value: " 6.3", "12.3", "100.", " 0.0"; a negative
// value has no text (the caller keeps what the entry held). Values between 0 and 100
// are first rounded to one decimal.
bool FormatRunsCreatedText(double perGame, std::string& text);

}  // namespace bb
