// Retrosheet schedule files: one game per record of 12 comma-separated items (date as
// yyyymmdd, game number of the day, weekday, visitor's code, league and game number,
// home team's code, league and game number, day or night, postponement note, make-up
// date). Items may be quoted and a quoted note may hold a comma.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/csv_items.h"

namespace bb {

struct RetrosheetGame {
  int month = 0;
  int day = 0;
  int gameNumber = 0;  // 0 a single game, 1 and 2 the games of a doubleheader
  std::string visitor, visitorLeague;
  std::string home, homeLeague;
  std::string date;        // the date item as written (yyyymmdd)
  std::string dayNight;    // the day or night code as written ("D", "N", "A", "E", "d", ...)
  std::string postponed;   // the postponement note, empty for a game played as set
  std::string makeup;      // the make-up item: a date, a note, or empty
};

// Reads every game of the file (its name resolved whatever its letter case) in order. An item whose value as a number is not
// above 0 is passed over on its own (a header, say), so a game starts at the next
// date. False, with `problem`, when the file cannot be read or a game's items run
// past its line or the end of the file.
bool ReadRetrosheetSchedule(const std::filesystem::path& file, std::vector<RetrosheetGame>& games,
                            std::string* problem);

// Opens a Retrosheet file, its name resolved whatever its letter case (the name found
// goes to `resolved`); nothing, with `problem` naming the file as `what`, when it cannot
// be read.
std::optional<CsvItemReader> OpenRetrosheetFile(const std::filesystem::path& named, const std::string& what,
                                                std::filesystem::path& resolved, std::string* problem);

// The number `length` characters long at `from` of a date item ("yyyymmdd"); 0 past its end.
int DateItemPart(const std::string& text, std::size_t from, std::size_t length);

}  // namespace bb
