// One scheduled game (200 bytes in the league's schedule file) and one entry of the
// day-game conversion table (20 bytes in ZT-Schedule-Convert).
//
// Per-side arrays are indexed by SideNumber: [1] visiting team, [2] home team
// (element 0 is not used).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/field_span.h"

namespace bb {

inline constexpr std::size_t kScheduleRecordLength = 200;
// Byte of the status a record had when the schedule was last loaded.
inline constexpr std::size_t kLoadedStatusOffset = 108;
inline constexpr std::size_t kScheduleConvertRecordLength = 20;

// The park number that stands for the home team's own park.
inline constexpr std::int16_t kHomeTeamPark = 9999;
inline constexpr std::uint8_t kParkFieldMarkerValue = 99;
// The box-score format of games played by this edition.
inline constexpr std::int16_t kCurrentBoxFormat = 2004;

struct ScheduleGameRecord {
  std::array<std::uint8_t, 3> GameTeamNumbers{};  // [1] visitor, [2] home; 0 = empty
  std::array<char, 3> SideManagerKinds{};         // "H" person, "C" computer
  std::uint8_t GameLeagueKind = 0;
  std::uint8_t ScheduledMonth = 0;
  std::uint8_t ScheduledDay = 0;
  std::int16_t ScheduledSeasonYear = 0;
  char ScheduledGameStatus = ' ';  // ScheduleGameStatus: U N P X D, and a for a stored D
  std::int16_t BoxFormatCode = 0;
  std::string WinningPitcherText;  // 20
  std::string LosingPitcherText;   // 20
  std::string SavePitcherText;     // 20
  std::array<std::uint8_t, 3> FinalRuns{};
  std::array<std::uint8_t, 3> FinalHits{};
  std::array<std::uint8_t, 3> FinalErrors{};
  std::array<std::string, 3> RecordAfterGame;  // 7 each
  std::string BoxScoreName;                    // 11
  char DayNightFlag = ' ';                     // "D" or "N"
  char LoadedStatus = ' ';
  std::string GameHeadline;  // 58
  char RainedOutFlag = ' ';
  std::string GameInjuryNote;  // 16
  std::uint8_t GameNumberOfDay = 0;
  std::int16_t GameParkNumber = 0;
  std::uint8_t ParkFieldMarker = 0;
  std::uint8_t InningsPlayed = 0;

  Bytes raw;  // the record as read; reserved bytes go back from here
};

// A fresh record: blank text, zero numbers.
ScheduleGameRecord BlankScheduleGame();
ScheduleGameRecord DecodeScheduleGame(const Bytes& b);
Bytes EncodeScheduleGame(const ScheduleGameRecord& r);

// One day game of a past season, named by date, game number and team codes.
struct ScheduleConvertRecord {
  std::int16_t SeasonYear = 0;
  std::uint8_t Month = 0;
  std::uint8_t Day = 0;
  std::uint8_t GameNumber = 0;
  std::string VisitorCode;  // 3
  std::uint8_t VisitorLeague = 0;  // 2 the American League, 1 any other
  std::string HomeCode;  // 3
  std::uint8_t HomeLeague = 0;

  Bytes raw;
};

ScheduleConvertRecord DecodeScheduleConvert(const Bytes& b);
Bytes EncodeScheduleConvert(const ScheduleConvertRecord& r);

// Where each field lies (layout checks).
std::vector<FieldSpan> ScheduleGameFieldSpans();
// Where each field lies (layout checks).
std::vector<FieldSpan> ScheduleConvertFieldSpans();

}  // namespace bb
