// Deleting a league folder of the seasons folder with all its files, after two
// confirmations, and taking it out of the recent-league list.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace bb {

struct Program;

// The folder the deletion window's folder list starts at: the seasons folder.
std::filesystem::path DeleteFolderListStart(const Program& p);

// Removes one file; true when it is gone. Tests hand in their own to make a file
// that cannot be removed.
using FileRemover = std::function<bool(const std::filesystem::path&)>;

enum class FolderDeleteOutcome { Deleted, Refused, Declined, Failed };

// "Delete Highlighted Folder" with the folder list at `folder`: a folder that is not
// strictly below a seasons folder ("Double-Click A Valid Season Folder!") or is the
// active league ("You Can't Delete The Active League Folder!") is refused, and so is
// one that holds a folder of its own (nothing is deleted then); the person is asked
// twice; then every file of the folder is deleted and the folder removed. The first
// file that cannot be removed stops the run and is reported, the recent-league list
// unchanged; after a deletion each of the list's first ten entries naming the folder
// is dropped and the list written.
FolderDeleteOutcome DeleteLeagueFolder(Program& p, const std::filesystem::path& folder,
                                       const FileRemover& removeFile = {});

}  // namespace bb
