// What the league file exchange's pieces share: the files of a folder picked by
// their extension, and the save of the team in slot 1 that reports a failure
// instead of leaving the tables half changed.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bb {

struct Program;

// Plain letters in capitals.
std::string UpperAscii(std::string s);

// The regular files of `folder` whose bare names pass IsBareName and whose
// extension, in capitals (".MAN"), `wanted` accepts; by name, ignoring case.
std::vector<std::string> FolderFilesByExtension(const std::filesystem::path& folder,
                                                const std::function<bool(const std::string& upperExtension)>& wanted);

// Saves team `team` from slot 1 in one commit. An empty text when it was written;
// otherwise why not, with the team and its manager records read back as the league
// files still hold them.
std::string SaveTeamFromSlotOne(Program& p, int team);

}  // namespace bb
