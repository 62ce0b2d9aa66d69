// The game's play log: one entry per play or event between pitches, with the
// situation when it started and the text the scoring summary fills in afterwards.
#pragma once

#include <cstdint>
#include <string>

namespace bb {

struct Program;

// One line of the play log (kept in the box-score set). Numbers are bytes.
struct PlayLogEntry {
  std::uint8_t LogInning = 0;  // 199 (or 0): a note line that is no play; 99: a separator
  std::uint8_t LogBalls = 0;
  std::uint8_t LogStrikes = 0;
  std::uint8_t LogOuts = 0;
  std::uint8_t LogBatter = 0;
  std::uint8_t LogBattingSide = 0;
  std::uint8_t LogScore[2] = {0, 0};  // runs of side 1 and side 2
  std::string LogBases;               // 3 characters of base-state digits
  std::string LogText;                // 120 characters
  friend bool operator==(const PlayLogEntry&, const PlayLogEntry&) = default;
};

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
