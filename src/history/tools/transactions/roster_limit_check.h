// "Transactions Check Command": after the transaction dates are imported, every day
// of the main part of the season (April 4 to August 31, without July 9 to 12) on
// which a team carries more than 25 active players (26 on a day of a doubleheader) is
// written to "Transaction-Corrections.txt" in the tools' output folder, with the
// players whose dates are the likely cause. The caption of the button shows the team
// being checked.
#pragma once

#include <string>
#include <vector>

#include "history/tools/season_days.h"

namespace bb {

struct Program;

inline constexpr const char* kTransactionCorrectionsFile = "Transaction-Corrections.txt";

// The days checked, in date order.
std::vector<SeasonDay> RosterCheckDays();

struct RosterLimitCheck {
  std::vector<std::string> lines;  // the report's lines (8-bit text)
  int teamsWithProblems = 0;
};

// The check of the active league (teams loaded into slot 1; nothing is saved).
RosterLimitCheck CheckRosterLimits(Program& p);

// The button: the check, the report file, "<n> Teams With Problems!".
void RunRosterLimitCheck(Program& p);

}  // namespace bb
