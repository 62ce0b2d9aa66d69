// Every file of a folder tree with its bytes, to show that a paint leaves a league
// as it found it.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace bb::test {

inline std::map<std::string, std::string> FolderBytes(const std::filesystem::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    out[entry.path().string()] = bytes.str();
  }
  return out;
}

// Names what was made or changed (the bytes themselves would flood the output).
inline void ExpectSameFolder(const std::map<std::string, std::string>& before,
                             const std::map<std::string, std::string>& after) {
  for (const auto& [file, bytes] : after) EXPECT_TRUE(before.count(file)) << "made: " << file;
  for (const auto& [file, bytes] : before) {
    auto found = after.find(file);
    EXPECT_TRUE(found != after.end() && found->second == bytes) << "changed or gone: " << file;
  }
}

}  // namespace bb::test
