// Loading and saving the active league's rules (ZTRULES); the record's layout and
// codec are in records/league_rules_record.h.
#pragma once

#include "records/league_rules_record.h"

namespace bb {

struct Program;
class Journal;

// Reads, upgrades and saves the active league's rules and upgrades its draft log.
// Does nothing on an internet client. A league folder that cannot be used falls
// back to the starter league folder beside the Seasons folder.
void LoadLeagueRules(Program& p);
// Writes the rules (nothing on an internet client) and recomputes the roster limits.
void SaveLeagueRules(Program& p);
// The same save queued in `j`, to land with the commit's other files.
void QueueLeagueRules(Program& p, Journal& j);

}  // namespace bb
