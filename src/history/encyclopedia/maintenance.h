// The maintenance commands of an encyclopedia: each asks its questions through the
// program's prompter, changes the current encyclopedia's files in one commit and
// returns the message it ends with (empty when it was answered No or ends without
// one). While a game is in progress every command is refused.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "history/encyclopedia/encyclopedia_frame.h"

namespace bb {

struct Program;

// "Delete Current Encyclopedia": empties the player, team and career files.
std::string DeleteCurrentEncyclopedia(Program& p);
// "Delete Found Records": retires the player seasons of the found list; a list of
// team seasons or careers numbers no player season and is refused.
std::string DeleteFoundRecords(Program& p, const FoundList& found);
// "Delete Entire Year" (the year window's Delete): the year as typed.
std::string DeleteEntireYear(Program& p, const std::string& yearText);
// The year window's button caption for the text typed.
std::string DeleteYearCaption(const std::string& yearText);
// "Delete Partial Seasons": of one player's records of a year with other teams,
// the smaller stints are retired. Refused while the found list holds another kind.
std::string DeletePartialSeasons(Program& p, const FoundList& found);
// "Compress Encyclopedia": drops retired records (and those of teams 301..340).
std::string CompressEncyclopedia(Program& p);
// "Clean Encyclopedia": keeps one record of each group of copies of one season.
std::string CleanEncyclopedia(Program& p);

// "Encyclopedia Names": the 50 texts of the window's boxes. A text that is no usable
// name keeps the slot's old name; a new name whose files are there already is
// refused; the seasons of an old name are copied to the new one. Returns the
// messages of the refusals (empty when none).
std::vector<std::string> SaveEncyclopediaNames(Program& p, const std::array<std::string, 50>& texts);

// "Encyclopedia Player Names": every season and career of one name renamed.
struct PlayerRename {
  std::string first, last, newFirst, newLast;
};
std::string RenameEncyclopediaPlayer(Program& p, const PlayerRename& r);

// "Encyclopedia Team Abbreviations": old to new within the years (texts as typed).
struct AbbreviationChange {
  std::string oldText, newText, firstYearText = "0", lastYearText = "9999";
};
std::string ChangeEncyclopediaAbbreviation(Program& p, const AbbreviationChange& c);

}  // namespace bb
