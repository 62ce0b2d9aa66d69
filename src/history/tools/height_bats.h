// "Correct Height": each player's height and batting hand again from the first
// vendor's biography file of a season, matched by exact trimmed first and last name.
// A player the file does not name keeps his records as they are.
#pragma once

#include <cstdint>
#include <filesystem>

namespace bb {

struct Program;

// The biography file "Players_<year>.csv" of `folder` into the active league; the
// number of players matched, or -1 (nothing written) when the file is missing or
// cut short.
std::int64_t CorrectHeightsAndBats(Program& p, const std::filesystem::path& folder, int year);

// The button: the file of the first vendor's folder and the year of the vendor tools'
// settings; "DONE!".
void RunCorrectHeight(Program& p);

}  // namespace bb
