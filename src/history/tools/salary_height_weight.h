// "Import STATS Salary, Height, Weight": every player's salary, height and weight
// from the second vendor's salary and roster lists. Players are matched by full name,
// and where that finds nothing, by the first three letters of their first and last
// names and of their team's city. Everything is cleared first, so a player found in
// neither list ends with none.
#pragma once

#include <filesystem>

namespace bb {

struct Program;

// "MLB-Salary-<year>.csv" and "MLB-Rosters-<year>.csv" of `folder` into the active
// league; false (nothing written) when a list is missing or cut short.
bool ImportSalaryHeightWeight(Program& p, const std::filesystem::path& folder, int fileYear);

// The button: the question, the import from the second vendor's folder with the file
// year of the vendor tools' settings, "Done!".
void RunSalaryHeightWeight(Program& p);

}  // namespace bb
