// The program's one ZIP layer: unpacking an archive into a folder and packing files
// into a new archive. Archives come from outside (packages, mods, other league
// members), so unpacking never writes anywhere but below its target folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

struct ZipResult {
  bool ok = false;                   // everything asked for was done
  std::string error;                 // why not, when !ok
  std::vector<std::string> refused;  // entries refused because they would leave the target
  int filesWritten = 0;
};

// True for an entry name that stays below the folder it is unpacked into: relative,
// no drive letter, no ".." component, either separator accepted, not empty.
bool IsSafeEntryName(std::string_view name);

// Unpacks every entry of `archive` below `target` (created when missing). Folders
// stored in the archive are recreated; existing files of the same name (in any
// letter case) are replaced. Before anything is written every entry is checked:
// when one is unsafe (absolute, "..", a link) nothing is unpacked and the result
// lists the refused entries. Each file is written to a temporary name and renamed
// into place, so a failure never leaves a half-written file.
ZipResult ExtractArchive(const std::filesystem::path& archive, const std::filesystem::path& target);

struct ZipSource {
  std::filesystem::path file;  // the file to pack
  std::string nameInArchive;   // its name inside the archive ("Folder/Name.ext")
};

// Writes a new archive holding the given files (compressed), replacing any file
// of that name only once the whole archive is complete.
ZipResult CreateArchive(const std::filesystem::path& archive, const std::vector<ZipSource>& files);

// The entry names of an archive, in archive order; empty when it cannot be read
// (`error` then says why, when given).
std::vector<std::string> ListArchive(const std::filesystem::path& archive, std::string* error = nullptr);

}  // namespace bb
