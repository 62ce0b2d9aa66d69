#pragma once

#include <filesystem>

namespace bb::test {

// The public data sets' folder.
std::filesystem::path SharedDataDir();
// The program folder the build fills (era table, catalogues).
std::filesystem::path ProgramFolder();
// The build folder these tests were built in, and the build tool that builds it
// (ninja for the project's builds).
std::filesystem::path BuildDir();
std::filesystem::path BuildTool();
// The source tree.
std::filesystem::path SourceDir();

}  // namespace bb::test
