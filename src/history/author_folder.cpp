/*
 * Reads two separate switches: a flag held in the session, and an environment variable that counts
 * only as exactly "1".
 */
#include "history/author_folder.h"

#include <cstdlib>
#include <string>

#include "program/program.h"

namespace bb {

bool AuthorFolderPresent(const Program& p) { return p.session.AuthorToolsEnabled; }

bool AuthorToolsRequestedByEnvironment() {
  const char* value = std::getenv("BB_AUTHOR_TOOLS");
  return value && std::string(value) == "1";
}

}  // namespace bb
