// The author's commands (the tools window, the league statistics check, the forced
// results of the game screen) are for the author only. They are unlocked by the
// session setting AuthorToolsEnabled, which the application sets when it is started
// with BB_AUTHOR_TOOLS=1 in its environment; no folder on disk decides it.
#pragma once

namespace bb {

struct Program;

// True when the author's tools are unlocked for this session.
bool AuthorFolderPresent(const Program& p);

// The environment's word on it: BB_AUTHOR_TOOLS set to "1".
bool AuthorToolsRequestedByEnvironment();

}  // namespace bb
