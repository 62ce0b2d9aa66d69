// One line of a game's play log, as the game keeps it and as the box-score set
// stores it. Numbers are bytes.
#pragma once

#include <cstdint>
#include <string>

namespace bb {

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

}  // namespace bb
