#pragma once

#include <filesystem>

namespace bb {

// The public data sets' folder the build was configured with.
std::filesystem::path DefaultSharedDataFolder();

}  // namespace bb
