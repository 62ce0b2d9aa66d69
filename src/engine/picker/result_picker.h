// The result picker: decides what happens on the next pitch (pitch-by-pitch mode)
// or in the next plate appearance (at-bat mode) from the batter's and the pitcher's
// statistics measured against the league norms of their seasons.
#pragma once

#include <string>

namespace bb {

struct Program;

// Decides the next pitch or plate appearance of the game in progress and leaves the
// result code in the game state for the play driver's dispatch. With ChancesOnly
// "Y" it only computes the matchup's outcome chances and changes nothing of the play.
void FindPlayResult(Program& p);

// Writes `padded` without its trailing blanks into `out`, leaving `out` untouched
// when it already holds exactly that (the matchup's names are taken before every pitch).
void AssignTrimmedName(std::string& out, const std::string& padded);

}  // namespace bb
