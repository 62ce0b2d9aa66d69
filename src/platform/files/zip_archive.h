// The program's one ZIP layer: unpacking an archive into a folder and packing files
// into a new archive. Archives come from outside (packages, mods, other league
// members), so unpacking never writes anywhere but below its target folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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

// How much an archive may unpack to. Each kind of package has its own, so that a
// small archive that unpacks to gigabytes is refused before it fills the disk.
struct ZipLimits {
  std::uint64_t entryBytes = 64ull << 20;   // one unpacked file
  std::uint64_t totalBytes = 512ull << 20;  // all unpacked files together
  std::uint64_t entries = 20000;            // entries in the archive
  // How many times its packed size an entry of at least `ratioFloorBytes` may unpack
  // to, and an archive unpacking to at least that much its own file's size. Below the
  // floor nothing is counted: a league's record files are mostly zeros and pack up to
  // some 900 times smaller (the shipped seasons' manager files, 6.4 MB), while what
  // fills a disk is large by its nature.
  std::uint64_t ratio = 200;
  std::uint64_t ratioFloorBytes = 16ull << 20;
};

// Unpacks every entry of `archive` below `target` (created when missing). Folders
// stored in the archive are recreated; existing files of the same name (in any
// letter case) are replaced. Before anything is written every entry is checked:
// when one is unsafe (absolute, "..", a link) or declares more bytes than `limits`
// allow, nothing is unpacked and the result lists the refused entries. Every file
// is first written whole beside its place under a temporary name, and no entry may
// unpack to more bytes than it declares; only when all of them are written are
// they renamed into place, so a failure leaves the old files as they were.
//
// A self-extracting package (a program with the archive behind it) is read like a
// plain archive: the archive is opened where its end record says it starts.
ZipResult ExtractArchive(const std::filesystem::path& archive, const std::filesystem::path& target,
                         const ZipLimits& limits = {});

// How an unpacking lays its entries out.
struct ExtractOptions {
  // Every file lands directly in the target under its bare name; the folders the
  // archive keeps it in are not made. Two entries that would land on one file (the
  // same name in two folders, or names differing only in letter case) refuse the
  // archive before anything is written.
  bool bareNames = false;
  // Only the files whose bare names are listed, matched without regard to case
  // (empty: every entry). Entries left out are not checked against the limits.
  std::vector<std::string> only;
};
ZipResult ExtractArchive(const std::filesystem::path& archive, const std::filesystem::path& target,
                         const ZipLimits& limits, const ExtractOptions& options);

struct ZipSource {
  std::filesystem::path file;  // the file to pack
  std::string nameInArchive;   // its name inside the archive ("Folder/Name.ext")
};

// Writes a new archive holding the given files (compressed), replacing any file
// of that name only once the whole archive is complete.
ZipResult CreateArchive(const std::filesystem::path& archive, const std::vector<ZipSource>& files);
// The same, telling `progress` how far the writing has come (0 to 1) as the files
// are packed, so a window can show it while a large set is written.
ZipResult CreateArchive(const std::filesystem::path& archive, const std::vector<ZipSource>& files,
                        const std::function<void(double)>& progress);

// The entry names of an archive, in archive order; empty when it cannot be read
// (`error` then says why, when given).
std::vector<std::string> ListArchive(const std::filesystem::path& archive, std::string* error = nullptr);

}  // namespace bb
