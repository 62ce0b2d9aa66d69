// The free-agent deletion tool: every free agent below three playing-time minimums,
// or every free agent of a range of statistics years, deleted in one go.
#pragma once

#include <string>

namespace bb {

struct Program;

// Activation and "Exit": the pool is to be rebuilt, and the whole player file is read
// into LeaguePlayerTable.
void ReloadPlayersForDeletion(Program& p);

// " Delete Players With Fewer Than:" with the typed minimums. The number deleted
// (0 when refused, answered No, or not saved).
int DeleteByPlayingTime(Program& p, const std::string& paText, const std::string& ipText, const std::string& gpText);
// "Delete Players Between These Years:".
int DeleteByYears(Program& p, const std::string& firstYearText, const std::string& lastYearText);

}  // namespace bb
