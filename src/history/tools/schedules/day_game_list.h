// "Retrosheet Create Day Game List": the day-game list ZT-Schedule-Convert, one
// 20-byte record for every day game of the schedule files of 1935 through 2013, in
// year order and within a year in its file's order. The schedule load reads it to
// mark the day games of an old season.
//
// The build makes the shipped list (tools/build_day_game_list.cpp); the button
// writes a fresh one into the tools' output folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes/bytes.h"

namespace bb {

struct Program;
struct RetrosheetGame;

inline constexpr int kDayGameListFirstYear = 1935;
inline constexpr int kDayGameListLastYear = 2013;

// Whether the list takes a game: its day or night code, trimmed and in capitals, is
// "D" or "A" (an afternoon game is a day game; "E", an evening game, is not).
bool ListedAsDayGame(std::string_view dayNightCode);

struct DayGameList {
  Bytes image;      // the file's bytes
  int records = 0;  // its records
  std::string problem;  // empty when every year's file was read
};
// The list over the years first..last of the schedule files in `schedules`
// ("<year>SKED.txt", any letter case). A missing or unreadable year stops the build
// with `problem` set.
DayGameList BuildDayGameList(const std::filesystem::path& schedules, int firstYear = kDayGameListFirstYear,
                             int lastYear = kDayGameListLastYear);
// The record of one listed game of `year`.
Bytes DayGameRecordOf(int year, const RetrosheetGame& game);

// The button: the list from the schedules folder of the tool setting written into the
// tools' output folder, and its record count shown bare.
void RunRetrosheetCreateDayGameList(Program& p);

}  // namespace bb
