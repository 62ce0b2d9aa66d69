// The author's commands (the tools window, the league statistics check, the forced
// results of the game screen) work only on a machine where the folder "C:\RizovIzov"
// exists at the root of drive C:.
#pragma once

namespace bb {

struct Program;

// True when the author folder exists (probed, never created).
bool AuthorFolderPresent(const Program& p);

}  // namespace bb
