// Retrosheet game logs: one game as played per line of 161 comma-separated items
// (date as yyyymmdd, game number of the day, weekday, visitor's code, league and game
// number, home team's code, league and game number, the score, the length in outs, day
// or night, ..., each side's starting pitcher and, where the log holds them, its nine
// starters with their positions). Items may be quoted.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "history/lahman/retrosheet_schedule.h"

namespace bb {

struct RetrosheetLoggedGame {
  RetrosheetGame game;  // the date, the game of the day and the two clubs
  char dayNight = 'D';  // 'D' or 'N'; a log that does not say gives day
  std::string park;     // the park's five-character identifier, blank where the log gives none
  // By side, 0 the visitors and 1 the home team: the starting pitcher's player id and
  // the starters' ids in batting order (blank where the log holds no lineup).
  std::array<std::string, 2> startingPitcher;
  std::array<std::array<std::string, 9>, 2> starters;
};

// The game log of `year` beside a schedules folder: in the folder itself or in its
// sibling "gamelogs" ("gl" and the year, ".txt", any letter case); empty when neither
// holds one.
std::filesystem::path GameLogFileOf(const std::filesystem::path& schedulesFolder, int year);

// Reads every game of the log in order. A line whose first item is not a date is passed
// over (a header). False, with `problem`, when the file cannot be read or a game does
// not hold its 161 items.
bool ReadRetrosheetGameLog(const std::filesystem::path& file, std::vector<RetrosheetLoggedGame>& games,
                           std::string* problem);

// The games of a log as a schedule, in the order played, each with its day or night.
std::vector<RetrosheetGame> ScheduleOfLoggedGames(const std::vector<RetrosheetLoggedGame>& games);

}  // namespace bb
