// Copying the active league into a new folder, which then becomes the active
// league: a plain copy (a backup, or a second league to try things in), or a
// playoff league holding only the teams of the current bracket, with no box scores
// and every statistic zeroed.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace bb {

struct Program;

// The folder the copy window proposes: the active league's folder with "Backup"
// added to its name (".../ZT2024/" gives ".../ZT2024Backup/").
std::string ProposedCopyFolder(const Program& p);

struct LeagueCopyResult {
  bool copied = false;
  std::filesystem::path league;  // the new active league, once copied
  std::string problem;           // why not (empty after a refusal the person was shown, or a No)
};

// "Copy Data Base": copies every file of the active league (sub-folders are not
// copied) into `targetText`, in the playoff mode (`playoff`) leaving out the
// box-score files and then zeroing the copy's statistics and keeping only the
// bracket's teams in use, and makes the copy the active league. A target that
// already holds a file is refused (" already exists!") when typed with a closing
// separator, and otherwise asked about ("Directory already exists, overwrite?");
// a target that is the league itself, inside it, the active league, or a name that
// cannot be a folder is refused with the reason. The copy is built beside the
// target and put in place whole; whatever stops it leaves the target and the
// active league as they were. `busy` is told true while the long work runs.
LeagueCopyResult CopyLeague(Program& p, const std::string& targetText, bool playoff,
                            const std::function<void(bool)>& busy = {});

}  // namespace bb
