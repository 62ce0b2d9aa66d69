// Writing the game in progress (or just finished) as a box-score set, and reading
// a set back into the game's tables.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"

namespace bb {

struct Program;
struct BoxScoreSet;
struct BoxScoreHeaderRecord;
struct BoxTextRecord;

// Fills the game's set (GameState::BoxSet) from the game state, in place. Also
// takes the side effects the write has on the game: CurrentScheduleGame becomes 0
// for a game not from the schedule, negative steal chances become 0.
void BuildBoxScoreSet(Program& p);
// BuildBoxScoreSet in two steps, for a posting that lays the set out on the work
// crew: PrepareBoxScoreSet makes the set's corrections of the game values and its
// text's repairs of the players' day and night lines, and returns the schedule
// index the set keeps; FillBoxScoreSet then fills the whole set from the index,
// reading only the game, the players, the teams and the settings and writing only
// the set. From the one to the end of the other nothing may write what it reads.
int PrepareBoxScoreSet(Program& p);
void FillBoxScoreSet(Program& p, int scheduleIndex);
// Builds the set and writes it as `fileName` in the league folder (the name as it
// stands: "BOX12.BOX", a saved game's ".hal" name). Throws std::runtime_error when
// the file cannot be written.
void WriteBoxScore(Program& p, const std::string& fileName);

// The season year of the game in progress (the league's when the game has none).
int GameSeasonYear(Program& p);

enum class BoxReadResult {
  Read,         // the set was read
  Missing,      // no such file
  OlderLayout,  // a file of an older edition's 20000-byte layout; nothing was read
};

// Reads the set `fileName` of the league folder into GameState::BoxSet and restores
// the game-level values every viewer needs. `boxFormatCode` is the stamp the game's
// result (or schedule) record keeps of the layout its set was written in; a saved
// game and a set this program just wrote pass kBoxFormatYear. The stamp, or the
// current layout when team 1, 11, 41 or 51 plays a season after 2002, is kept as
// GameState::BoxFormatYear; any layout but the current one is not read
// (OlderLayout). A file shorter than one 30000-byte record is of the older layout
// whatever its stamp says, and is not read either. Records 2..6 are read only when
// the header says they are there; one that cannot be read keeps what its table
// held. A header that says no further records follow empties the text record, so
// the box read before never shows its text. With `headerOnly` the reader stops
// after the header-level values.
BoxReadResult ReadBoxScore(Program& p, const std::string& fileName, int boxFormatCode, bool headerOnly = false);
// The layout a read goes by: `boxFormatCode`, or the current one when team 1, 11,
// 41 or 51 of the league plays a season after 2002.
int BoxFormatOfRead(Program& p, int boxFormatCode);
// Reads only the header record of the set `fileName` of the league folder (its first
// 30000 bytes) into `header`, touching nothing else: what a list of a season's games
// needs of each. False, and `header` unchanged, for a name that is not bare, a
// missing file or one shorter than a record (an older layout).
bool ReadBoxScoreHeader(Program& p, const std::string& fileName, BoxScoreHeaderRecord& header);
// Only the box's text record of the set `fileName` of the league folder, for a reader
// that prints the box and nothing else of the game (the league web site): the name,
// file and layout rules of ReadBoxScore, records 1 and 2 read, the text decoded, no
// game value touched. An empty record for a set whose header says no text follows;
// nullopt where ReadBoxScore would read nothing.
std::optional<BoxTextRecord> ReadBoxScoreText(Program& p, const std::string& fileName, int boxFormatCode);
// The same from a set's bytes (fuzzing, sets held in memory).
BoxReadResult ReadBoxScoreBytes(Program& p, const Bytes& file, bool headerOnly = false);

// What viewers print of an older edition's box-score file (one 20000-byte header
// record): its two teams and the box's text lines, 85 characters each as stored.
struct LegacyBoxHeader {
  std::array<int, 2> TeamNumber{};
  std::vector<std::string> ShortBoxLines;
};
// Reads the older header of `fileName` in the league folder; nullopt when the file
// is missing or too short to hold the line count. The count is at most 80; lines
// past the end of a cut file read as blank.
std::optional<LegacyBoxHeader> ReadLegacyBoxHeader(Program& p, const std::string& fileName);
std::optional<LegacyBoxHeader> DecodeLegacyBoxHeader(const Bytes& file);

}  // namespace bb
