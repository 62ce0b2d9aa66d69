// The park layout file "ParkLayouts" of the program folder: one layout per park
// picture, read into ParkLayoutTable with the upgrades of older layouts applied in
// memory (the layout editor writes the records).
#pragma once

namespace bb {

struct Program;

inline constexpr const char* kParkLayoutsFile = "ParkLayouts";

// Reads records 1..ParkLayoutCount (a last record of 50 bytes or more counts) and
// upgrades them; a file without a layout of the default park picture ("Camden.jpg",
// names compared without case), or no file, gets the built-in one added after its
// records. Every table entry gets its derived grandstand marks and scoreboard.
// Writes nothing.
void LoadParkLayouts(Program& p);

}  // namespace bb
