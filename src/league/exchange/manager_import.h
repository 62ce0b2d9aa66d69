// A manager file another member of the league sent (written by the manager export)
// taken into the team it names: both manager records whole and every player's
// manager settings from the roster-copy blocks, saved in one commit; the file is
// consumed only once the team is saved.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "manager/settings/manager_export.h"

namespace bb {

struct Program;

// The files of `folder` whose extension begins with "MAN" (any case), by name.
std::vector<std::string> ManagerFilesIn(const std::filesystem::path& folder);

// Copies the file's records into team `team`'s manager records and the roster-copy
// blocks into the players of `slot` (already holding the team): the opener setting
// only when it is 0..14 (above that the manager record keeps 0 and the player his
// own), the four usage limits only when the usage-limit marker is 99, the permanent
// EPC only when the EPC marker is 99.
void ApplyManagerFile(Program& p, const ManagerFile& file, int team, int slot);

struct ManagerImportOutcome {
  bool ok = false;
  int team = 0;
  std::string message;  // what the window shows, success or refusal
};

// Imports `file` for `importTeam` (0: the team the file names, whatever its name).
// Refused, with the file kept and nothing changed: a file that does not hold both
// records, one naming no team in use (1..80, 201..240), one that does not match
// `importTeam` (by number, and by the city in its name), and a save that fails.
ManagerImportOutcome ImportManagerFile(Program& p, const std::filesystem::path& file, int importTeam);

}  // namespace bb
