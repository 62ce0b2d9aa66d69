// Loading and saving the league's draft state (DRAFTLOG); the record layouts, their
// codecs and the upgrade of the older layout are in records/draft_log_record.h.
#pragma once

#include "records/draft_log_record.h"

namespace bb {

struct Program;

// Reads both records of the active league into the rules state (a missing file
// reads as zeros), upgrades an older layout and then writes both records back.
void LoadDraftLog(Program& p);
// Writes both records from the rules state.
void SaveDraftLog(Program& p);
// Record 1 only, into the rules state (for places that need only the header).
void LoadDraftHeader(Program& p);

}  // namespace bb
