// The league and program file names resolved while a run of games plays.
#pragma once

namespace bb {

struct Program;

// While one lives, its program's LeagueFile and ProgramFile resolve each name once
// per folder and answer it again from memory: a run of games asks for the same few
// dozen files before and after every game, and each resolving looks the path up on
// disk. The program writes every file at the path these give, so a name's answer
// holds for the run; only another hand renaming a file to a different case in the
// middle of a run would go unseen. The program's last scope to close forgets
// every answer.
class KeepFilePaths {
 public:
  explicit KeepFilePaths(Program& p);
  ~KeepFilePaths();
  KeepFilePaths(const KeepFilePaths&) = delete;
  KeepFilePaths& operator=(const KeepFilePaths&) = delete;

 private:
  Program& p_;
};

}  // namespace bb
