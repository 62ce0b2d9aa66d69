#include "history/author_folder.h"

#include "app/program.h"
#include "platform/paths.h"

namespace bb {

bool AuthorFolderPresent(const Program& p) { return FolderExists(p.paths.ToNative("C:\\RizovIzov")); }

}  // namespace bb
