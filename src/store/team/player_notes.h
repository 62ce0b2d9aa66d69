// The table of players' honours that fills their notes, e.g. "HOF-1999 MVP-1990".
// It is data (real persons' names) read from "PlayerNotes.txt" in the program
// folder; a missing file is an empty table. Every line that does not start with
// '@' is one slot, in order from slot 1 (an empty line is an empty slot), of the
// form  First - Last - CODE - YYYY  . A line
//   @before|YYYY|First - Last     or     @after|YYYY|First - Last
// is a season exception: that player's notes are left alone when his StatYear is
// before (after) the year.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bb {

inline constexpr const char* kPlayerNotesFileName = "PlayerNotes.txt";
inline constexpr std::size_t kPlayerNotesSlots = 1000;
inline constexpr std::size_t kPlayerNotesWidth = 100;

struct PlayerNotesException {
  std::string Key;  // "First - Last"
  bool Before = true;
  int Year = 0;
};

struct PlayerNotesTable {
  std::vector<std::string> Slots;  // slot 1 at index 0; at most 1000
  std::vector<PlayerNotesException> Exceptions;
  static PlayerNotesTable Load(const std::filesystem::path& file);
};

// The notes the table gives a player: the items "CODE-YYYY" of every entry of the
// player in slot order, separated by blanks, cut to 100 characters ("CYA" is
// written "CY"); empty when he has none. No value when a season exception leaves
// his notes alone. An entry counts only when its name part is exactly the
// player's (a name that merely begins another player's name does not match).
std::optional<std::string> BuildPlayerNotes(const PlayerNotesTable& table, const std::string& firstName,
                                            const std::string& lastName, int statYear);

// The notes-table stamp of a player: 155, or StatYear - 2018 after 2018.
int NotesStampFor(int statYear);

}  // namespace bb
