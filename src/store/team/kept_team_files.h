// The league's team files kept in memory while a run of games plays.
#pragma once

#include "platform/files/file_bytes_cache.h"
#include "program/file_path_memo.h"

namespace bb {

struct Program;

// While it lives, the league's team files (teams, sounds, players and the records
// beside them, managers) are read from disk once and kept in memory: a run of games
// loads the same teams over and over. Writes reach the disk as before. The player
// records a load decodes are remembered beside their bytes until the last of these
// scopes closes, and a load whose bytes are unchanged takes them from there. The
// league's file names are resolved once for the scope's life (KeepFilePaths).
class KeepTeamFiles {
 public:
  explicit KeepTeamFiles(Program& p);
  ~KeepTeamFiles();
  KeepTeamFiles(const KeepTeamFiles&) = delete;
  KeepTeamFiles& operator=(const KeepTeamFiles&) = delete;

 private:
  Program& p_;
  KeepFilePaths paths_;
  KeepFileBytes keep_;
};

}  // namespace bb
