// The names of a team's ten saved lineups (1..5 against left-handed starters,
// 6..10 against right-handed).
#pragma once

#include <array>
#include <string>

namespace bb {

struct Program;

inline constexpr int kLineupNameLength = 15;

// The names as the window shows them: UTF-8, blanks trimmed at both ends.
std::array<std::string, 10> LineupNamesOf(Program& p, int team);
// "1 vs Left" .. "5 vs Right", in memory only.
void SetDefaultLineupNames(Program& p, int team);
// A name as stored: the trimmed text in Windows-1252, cut to 15 characters.
std::string StoredLineupName(const std::string& utf8);

enum class LineupNamesSave { Saved, MissingName, WriteFailed };
// Checks the ten names in order (a name of blanks is missing, and nothing is
// stored), stores them and writes the team's lineup record alone (record team + 80).
LineupNamesSave SaveLineupNames(Program& p, int team, const std::array<std::string, 10>& utf8Names,
                                std::string& error);

}  // namespace bb
