// The park layout file "ParkLayouts" of the program folder: one layout per park
// picture, read into ParkLayoutTable with the upgrades of older layouts applied in
// memory (the layout editor writes the records).
#pragma once

namespace bb {

struct Program;
struct ParkLayoutRecord;

inline constexpr const char* kParkLayoutsFile = "ParkLayouts";

// Reads records 1..ParkLayoutCount (a last record of 50 bytes or more counts) and
// upgrades them; a file without a layout of the default park picture ("Camden.jpg",
// names compared without case), or no file, gets the built-in one added after its
// records. Every table entry gets its derived grandstand marks and scoreboard.
// Writes nothing.
void LoadParkLayouts(Program& p);

// A layout whose pitcher and right fielder share a top was never placed.
bool IsLayoutSet(const ParkLayoutRecord& layout);

// The record a new layout starts from: record DefaultLayoutParkNumber when the
// catalogue has a park of that name (a number above 1) and the record is one of the
// file's placed layouts, otherwise the last placed layout of the default park picture
// (names compared without case); 0 when neither is (the built-in layout).
int DefaultLayoutIndex(const Program& p);
// That record, or the built-in layout for 0.
const ParkLayoutRecord& DefaultLayoutRecord(const Program& p);

// Copies into entry CurrentLayoutIndex, in memory only, the default layout's
// positions: fielders, runners, batters, the four fence arrays, the on-deck circles
// and the five grandstand points (not the name, the scoreboard, the size adjustments
// or the markers). Nothing happens while CurrentLayoutIndex is 0.
void LoadDefaultParkLayout(Program& p);

// Writes entry `index` (1..1000) of ParkLayoutTable to record `index` of ParkLayouts;
// the table entries between the file's end and `index` (the built-in default layout
// the loader added) are written first, so the file never holds an empty gap. False,
// and nothing written, for an index outside 1..1000. Throws std::runtime_error when
// the file cannot be written.
bool SaveParkLayoutRecord(Program& p, int index);

}  // namespace bb
