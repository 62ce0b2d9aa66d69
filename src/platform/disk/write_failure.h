// Why a file could not be written, in words the person can act on. The writers
// throw with the file's name and, where the system gave one, its reason; the cause
// is taken from that reason, or else from a look at the folder itself.
#pragma once

#include <filesystem>
#include <string>

namespace bb {

enum class WriteFailure { Full, ReadOnly, Removed, Other };

// The cause of a failed write into `folder`, `error` being the failure's text.
WriteFailure CauseOfWriteFailure(const std::filesystem::path& folder, const std::string& error);

// The folder of the first full path named in a failure's text ("cannot write
// /a/b/FILE: ..." gives /a/b); `fallback` when the text names none.
std::filesystem::path FolderNamedIn(const std::string& error, const std::filesystem::path& fallback);

// "The disk holding /a/b is full. Make room on it ..." and the like: the folder, the
// cause and what the person can do.
std::string WriteFailureAdvice(const std::filesystem::path& folder, const std::string& error);

}  // namespace bb
