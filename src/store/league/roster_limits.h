// The active roster and pitcher limits for the date being worked on, and the
// once-per-edition warning before roster changes in a league that exchanges its
// files with a commissioner.
#pragma once

#include <cstdint>
#include <vector>

namespace bb {

struct Program;
struct LeagueRulesRecord;
struct ScheduleGameRecord;

// The day the limits are worked out for.
struct RosterLimitDay {
  int Month = 0;
  int Day = 0;
  bool GameInProgress = false;
  bool PlayoffGame = false;
  int Team = 0;  // the team whose doubleheaders count; 0 = none
};

struct RosterLimits {
  std::int32_t Active = 0;
  std::int32_t Pitchers = 0;
};

// The limits the rules give for a day. Fills in the mid-season day of the rules
// (0 = the month's last day) in memory. `schedule` holds entries 1..count.
RosterLimits ComputeRosterLimits(LeagueRulesRecord& rules, const RosterLimitDay& day,
                                 const std::vector<ScheduleGameRecord>& schedule, int count);

// Recomputes ActiveRosterLimit and ActivePitcherLimit from the league rules and the date.
void SetRosterLimitForDate(Program& p);

// Warns once per league and edition that roster changes may break the exchange of
// league files; the warning is marked shown (and the rules saved) before the person
// answers. True when the roster change may go on.
bool ConfirmLeagueFileChange(Program& p);

}  // namespace bb
