// One played game (1000 bytes in ZTSCORES). Its first bytes keep the places of a
// scheduled game's fields; after them comes an extension (marker 99) with the
// schedule index, the team notes and the star lines of the game.
//
// Per-side arrays are indexed by SideNumber: [1] visiting team, [2] home team.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/field_span.h"
#include "records/game/game_identity.h"

namespace bb {

inline constexpr std::size_t kGameResultRecordLength = 1000;
inline constexpr std::uint8_t kResultExtensionMarkerValue = 99;

struct GameResultRecord {
  std::array<std::uint8_t, 3> GameTeamNumbers{};
  std::uint8_t ScheduledMonth = 0;
  std::uint8_t ScheduledDay = 0;
  std::int16_t ScheduledSeasonYear = 0;
  std::int16_t BoxFormatCode = 0;
  std::string WinningPitcherText;  // 20
  std::string LosingPitcherText;   // 20
  std::string SavePitcherText;     // 20
  std::array<std::uint8_t, 3> FinalRuns{};
  std::array<std::uint8_t, 3> FinalHits{};
  std::array<std::uint8_t, 3> FinalErrors{};
  std::array<std::string, 3> RecordAfterGame;  // 7 each
  std::string BoxScoreName;                    // 11
  std::array<std::uint8_t, 3> HomeRunsBySide{};
  std::string DatePlayed;    // 10, mm-dd-yyyy
  std::string GameHeadline;  // 58
  char ResultGameKind = ' ';  // "L" league game, "P" playoff game
  char RainedOutFlag = ' ';   // kept where a scheduled game keeps it
  std::string GameInjuryNote;  // 16
  std::uint8_t GameNumberOfDay = 0;
  std::uint8_t InningsPlayed = 0;

  // Extension.
  std::uint8_t ResultExtensionMarker = 0;
  std::int16_t ScheduleIndexOfGame = 0;
  std::string ExtensionText;                 // 75, written blank
  std::array<std::string, 3> TeamNotes;      // 50 each, [1] visitor, [2] home
  std::array<std::string, 6> StarLines;      // 60 each: visitor 1, home 1, visitor 2, ...
  std::array<std::uint8_t, 6> StarScores{};  // same order
  // The identity of a game from no schedule (ScheduleIndexOfGame 0), which its saved
  // set keeps too.
  GameIdentityField GameIdentity;

  Bytes raw;
};

GameResultRecord DecodeGameResult(const Bytes& b);
Bytes EncodeGameResult(const GameResultRecord& r);

// Gives a record of an older edition the empty extension and its marker.
void InitResultExtension(GameResultRecord& r);

// Where each field lies (layout checks).
std::vector<FieldSpan> GameResultFieldSpans();

}  // namespace bb
