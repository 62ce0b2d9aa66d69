// Player photos: the photo window's work on the club of the working slot (the player
// list, the photo folder's listing in three columns, suggestions, nicknames, uniform
// numbers, default photo names and the assignment buttons), the import of photo
// assignments from another league folder, and the clean-up of broken pictures.
// Every photo name written passes the bare-name check; probes never create a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct PlayerRecord;

// At most this many names of the photo folder are listed.
inline constexpr std::size_t kPhotoListingLimit = 150000;

// One listing of the photo folder, shared by the three columns and the suggestions.
struct PhotoListing {
  std::filesystem::path folder;
  std::vector<std::string> names;  // in listing order
  std::vector<std::string> upper;  // the same names in capitals, made once for the searches

  // The column (1..3) of entry i (0-based): by its place in thirds of the listing.
  int ColumnOf(std::size_t i) const;
  // The entries of column 1..3 as [first, last) of the listing.
  std::size_t ColumnBegin(int column) const;
  std::size_t ColumnEnd(int column) const;
  // The entry whose name is `name` whatever its letter case (trailing blanks ignored).
  std::optional<std::size_t> Find(const std::string& name) const;
};

PhotoListing ListPhotoFolder(const std::filesystem::path& folder);

// The players the window lists: roster indexes of `slot` whose team is CurrentTeam
// and who are listed with the batters or the pitchers, by LastName as stored.
std::vector<int> PhotoPlayerList(const Program& p, int slot);
// "Last,First", trimmed.
std::string PhotoPlayerEntry(const PlayerRecord& r);

// The suggestions for a player: the files holding both his last and first names,
// then those holding only his last name, each in listing order.
std::vector<std::string> SuggestedPhotos(const PhotoListing& listing, const std::string& firstName,
                                         const std::string& lastName);

// A nickname as stored: trimmed, with an apostrophe at either end.
std::string WrapNickname(const std::string& text);
// Stores the typed nickname for the player (PlayerNickname and, cut to 25, Nickname).
void StoreNickname(Program& p, int slot, int rosterIndex, const std::string& text);

// The uniform number a typed text stores: 0..99, or 101 for an empty text; none
// for anything else.
std::optional<std::uint8_t> UniformNumberToStore(const std::string& text);
// Stores it; a text that stores nothing beeps and changes nothing (false).
bool StoreUniformNumber(Program& p, int slot, int rosterIndex, const std::string& text);
// The box's text for a stored number: empty for 101.
std::string UniformNumberText(std::uint8_t number);

// "Reset All Player Photos".
struct DefaultPhotoOptions {
  bool firstLast = false;      // First_Last
  bool lastFirst = false;      // Last_First
  bool commaFirstLast = false;  // First,Last
  bool commaLastFirst = false;  // Last,First
  bool yearPrefix = false;
  bool yearSuffix = false;
  std::string customSuffix;
  std::string fileType = "jpg";
};
// The message when not exactly one name format is ticked.
std::optional<std::string> DefaultPhotoFormatProblem(const DefaultPhotoOptions& o);
// The photo name built for a player (cut to 30 before and after the file type is added).
std::string DefaultPhotoName(const DefaultPhotoOptions& o, const std::string& firstName, const std::string& lastName,
                             int statYear);
// "Default Photo Names": checks, asks with a sample, names every roster place of the
// slot and tells the end. Names that would hold a folder part are left as they were
// and the message says how many. True when names were given.
bool ResetToDefaultPhotoNames(Program& p, int slot, const DefaultPhotoOptions& o);

// "Use Photo For": "No Photo Selected!" without a photo; a name with a folder part
// is refused with a message. True when stored.
bool UsePhoto(Program& p, int slot, int rosterIndex, const std::string& chosen);
// "Assign Photo To All Players" (asks), "Delete All Assignments For This Team" (asks,
// "Blank.jpg"), "Delete This Photo Assignment".
bool AssignPhotoToAll(Program& p, int slot, const std::string& chosen);
bool DeleteAllPhotoAssignments(Program& p, int slot);
void DeletePhotoAssignment(Program& p, int slot, int rosterIndex);

inline constexpr const char* kPhotoNameRefused = "A photo name must be a file name inside the photo folder.";

// The import of photo assignments from `sourceFolder`'s player file onto the active
// league's players of the same first and last names. Asks first; tells the count.
// Returns the count, none when refused or answered No.
std::optional<int> ImportPhotoAssignments(Program& p, const std::filesystem::path& sourceFolder);

// The clean-up of one folder: picture files lying directly inside it (no links, no
// sub-folders) of 10 bytes or less are deleted. Returns the names deleted.
std::vector<std::string> CleanPictureFolder(const std::filesystem::path& folder);
// "Clean": the logo, uniform, ballpark and player photo folders, then "Folders have
// been cleaned!". Returns how many files went.
int CleanPhotos(Program& p);

}  // namespace bb
