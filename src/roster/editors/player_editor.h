// What the player editor works out from one player's records before it shows them,
// and how it turns the typed name boxes into stored text. The window only shows and
// collects; every rule lives here so that it can be checked without a window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "media/photos/photo_files.h"

namespace bb {

struct PlayerRecord;

// The repairs made in memory before the editor shows a player: a fastball below 50
// becomes 50; a steal jump, ground-ball tendency or pitcher type below 100 becomes
// 100; a hold rating above 10 becomes 10; an inactive period whose stop month is 0
// or past December is cleared. They stay even when the edit is cancelled.
void RepairPlayerForEditor(PlayerRecord& r);

// The pitching lists are usable only for a player who pitched in a real game.
bool PitcherControlsEnabled(const PlayerRecord& r);

// The clutch rating 0..10 that the runs his real hits and walks allowed would make,
// against his real earned run average, suggest; raised for a reliever with many
// real saves.
int SuggestedClutchRating(const PlayerRecord& r);
// Its two steps: the rating for a ratio q of those runs to the ERA, and the raise
// for real saves (a rating below 7 becomes 7 at 41 saves, 6 at 31, 5 at 21).
int ClutchRatingForRatio(double q);
int ClutchAfterSaves(int suggestion, int saves);

// The clutch label: plain "Clutch" when the suggestion matches the rating, else
// "Clutch(n)" with the suggestion, shown in warning colour.
struct ClutchLabelText {
  std::string caption;
  bool differs = false;
};
ClutchLabelText ClutchLabelFor(int suggestion, int rating);

// The short name to store: the last-name box when the short-name box reads NONAME
// in any letter case, otherwise the short-name box, trimmed either way.
std::string ShortNameToStore(const std::string& shortNameBox, const std::string& lastNameBox);

// The nickname to store, always between apostrophes: a missing one is added at the
// end it is missing from, so a blank box stores "''".
std::string NicknameToStore(const std::string& nicknameBox);

// The uniform number to store: 101 (no number) for a blank box, else the box's
// number rounded; none when that number does not fit a byte (refused, nothing stored).
inline constexpr std::uint8_t kNoUniformNumber = 101;
std::optional<std::uint8_t> UniformToStore(const std::string& uniformBox);
// The uniform box's text: blank for 101.
std::string UniformBoxText(std::uint8_t uniformNumber);

// A height or weight box's number, stored only when it lies within [low, high]
// (checked before rounding); otherwise the field keeps its value.
inline constexpr int kMaxHeightFeet = 9;
inline constexpr int kMaxHeightInches = 11;
inline constexpr int kMaxWeight = 999;
std::optional<int> BoxNumberWithin(const std::string& box, int low, int high);

// The salary box's number rounded to a whole number; none when it does not fit the
// 32-bit field (refused with a message, nothing stored).
std::optional<std::int32_t> SalaryToStore(const std::string& salaryBox);

// The photo file Save stores for the pending choice: only a bare file name (no folder
// part, no "..") longer than five characters whose ending, in capitals, is ".BMP",
// ".JPG", "JPEG" or ".WMF"; none leaves the stored photo as it is.
std::optional<std::string> PhotoToStore(const std::string& pendingPhoto);

// The captions that carry the player's names, and the text of the web photo search.
std::string PlayerEditorCaption(const std::string& firstName, const std::string& lastName);
std::string PhotoSearchCaption(const std::string& lastName);
std::string PhotoSearchText(const std::string& firstName, const std::string& lastName);

}  // namespace bb
