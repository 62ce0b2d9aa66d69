// Box-score files of the two stored layouts for the viewers' tests, written into the
// league folder: the current set of the game in `p` (a finished fixture game)
// without its text record, keeping two short box lines, and an older edition's
// 20000-byte header with two text lines of 85 characters.
#pragma once

#include <algorithm>
#include <string>

#include "engine/session/game_state.h"
#include "platform/files/record_file.h"
#include "program/program.h"
#include "records/game/box_score_record.h"

namespace bb::test {

// The short lines of the bare set and the text lines of the older file, as stored
// (trailing blanks included).
inline constexpr const char* kBareBoxLines[] = {"Riverton 4   ", "Lakeport 2"};
inline constexpr const char* kOlderBoxLines[] = {"Lakeport at Riverton   ", "final 3-1"};

inline void WriteBareBoxSet(Program& p, const std::string& fileName) {
  BoxScoreSet bare = p.game->BoxSet;
  bare.BoxHeaderRecord.ExtendedRecordsFlag = 0;
  bare.BoxHeaderRecord.ShortBoxLineCount = 2;
  bare.BoxHeaderRecord.ShortBoxLines[0] = kBareBoxLines[0];
  bare.BoxHeaderRecord.ShortBoxLines[1] = kBareBoxLines[1];
  WriteWholeFile(p.LeagueFile(fileName), EncodeBoxSet(bare));
}

// The older header names team `visitor` and `home`.
inline void WriteOlderBoxFile(Program& p, const std::string& fileName, int visitor = 2, int home = 1) {
  Bytes legacy(20000, ' ');
  legacy[0] = static_cast<std::uint8_t>(visitor);
  legacy[1] = static_cast<std::uint8_t>(home);
  legacy[158] = 2;
  const std::string first = kOlderBoxLines[0], second = kOlderBoxLines[1];
  std::copy(first.begin(), first.end(), legacy.begin() + 159);
  std::copy(second.begin(), second.end(), legacy.begin() + 159 + 85);
  WriteWholeFile(p.LeagueFile(fileName), legacy);
}

}  // namespace bb::test
