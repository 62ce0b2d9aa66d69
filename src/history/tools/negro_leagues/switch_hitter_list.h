// "Create Switch Hitter List": one ready-made code line per switch hitter (batting
// hand "B") of the Negro-league master file "Negro-League-Master.csv" (77 fields a
// row), written to "Negro-League-Switch-Hitters.txt" in the tools' output folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct Program;

inline constexpr const char* kSwitchHitterListFile = "Negro-League-Switch-Hitters.txt";

// The lines of a master file read as the table reader reads it, hands unchanged.
// False (with `problem`) when the file is unusable.
bool SwitchHitterLines(const std::filesystem::path& sourceFolder, std::vector<std::string>& lines,
                       std::string* problem);

// The button: the list written anew into `outputFolder` and "Done!". False (nothing
// written) when the master file is unusable (told).
bool CreateSwitchHitterList(Program& p, const std::filesystem::path& sourceFolder,
                            const std::filesystem::path& outputFolder);

}  // namespace bb
