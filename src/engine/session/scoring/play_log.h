// The game's play log: one entry per play or event between pitches, with the
// situation when it started and the text the scoring summary fills in afterwards.
#pragma once

#include <cstdint>
#include <string>

#include "records/game/play_log_entry.h"

namespace bb {

struct Program;

constexpr int kMaxPlayLogEntries = 1000;
constexpr std::size_t kPlayLogTextWidth = 120;
// The text of an entry opened but not yet filled.
inline constexpr const char* kPlayLogOpenText = "N/A";

// Refills the entry at PlayLogCount with the present situation.
void ResetPlayLogEntry(Program& p);
// Opens the next entry for a play or an event between pitches.
void OpenPlayLogEntry(Program& p);
// Writes the scoring summary into the current entry's text.
void StorePlayLogText(Program& p, const std::string& text);

}  // namespace bb
