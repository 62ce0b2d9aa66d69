#pragma once

#include <filesystem>

namespace bb::test {

// The public data sets' folder.
std::filesystem::path SharedDataDir();
// The program folder the build fills (era table, catalogues).
std::filesystem::path ProgramFolder();
// The source tree.
std::filesystem::path SourceDir();

}  // namespace bb::test
