// One season year set on every team or every player of the league, and the players'
// previous-team abbreviations cleared.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;

struct YearEditOptions {
  std::string YearText;  // the year list's entry (" 1985"); empty when none is chosen
  bool TeamYear = false;
  bool PlayerYear = false;
  bool ClearPreviousTeams = false;
};

// The "Edit Teams and Players" button: checks, confirmations, the edits in one
// commit, and "Edits complete!". True when the edits were made.
bool EditTeamAndPlayerYears(Program& p, const YearEditOptions& o);

// The entries of the year list: 1876 to 2025, each with one leading blank.
std::vector<std::string> YearListEntries();

}  // namespace bb
