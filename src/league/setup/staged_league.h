// A league folder built beside its place and put there only when it is complete:
// the copy and the model write a new folder under a name of their own in the
// target's parent, and rename it into place at the end, so whatever stops them
// leaves the target as it was.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bb {

struct Program;

// The regular files of a folder, by name (sub-folders, journals and the writer's
// lock are left out).
std::vector<std::filesystem::path> LeagueFilesOf(const std::filesystem::path& folder);
// True when the folder exists and holds at least one regular file.
bool FolderHoldsAFile(const std::filesystem::path& folder);

// A folder as the person typed it: a path with a drive letter ("C:\...") goes
// through the drive mapping, anything else is a path of this machine.
std::filesystem::path TypedFolderPath(const Program& p, const std::string& text);

// Why `targetText` cannot be a new league folder made from `source` (empty when it
// can): its last part is no folder name a person may type, its parent folder is
// missing, or it is the source, inside the source or the active league.
std::string LeagueTargetProblem(const Program& p, const std::filesystem::path& source,
                                const std::filesystem::path& target);

class StagedLeague {
 public:
  // `target` is the league folder to make; `purpose` names the staging folder
  // (".copying-", ".modelling-").
  StagedLeague(std::filesystem::path target, const std::string& purpose);
  // A stage not put in place is removed.
  ~StagedLeague();
  StagedLeague(const StagedLeague&) = delete;
  StagedLeague& operator=(const StagedLeague&) = delete;

  const std::filesystem::path& Folder() const { return staging_; }
  const std::filesystem::path& Target() const { return target_; }
  // Makes the empty staging folder (one left by an earlier run is removed first).
  // Throws std::runtime_error.
  void Begin();
  // Copies `file` into the stage under its own name. Throws std::runtime_error.
  void CopyIn(const std::filesystem::path& file);
  // Syncs the stage and puts it in place: renamed to the target when that is
  // missing or empty; over a target that holds anything, its files go in as one
  // journal commit of the target (files of the same name replaced, the others and
  // any sub-folder left), and the stage is removed. Throws std::runtime_error.
  void Place();

  // The whole run: the stage begun, `work` done in it, the stage put in place and
  // made the active league (its settings and recent list written, its files read).
  // When anything fails, the stage goes, the league active before is read again and
  // `problem` says why; false then.
  bool BuildAndActivate(Program& p, const std::function<void()>& work, std::string& problem);

 private:
  std::filesystem::path target_;
  std::filesystem::path staging_;
  bool placed_ = false;
};

}  // namespace bb
