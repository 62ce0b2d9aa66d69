// "ORIGINAL Schedule With Makeup Info": an old season's schedule file in two forms
// beside each other in its folder, the original (every game on the date first set)
// and the as-played (postponed games on their make-up date, games never made up
// left out), the league's rules naming the as-played one. The league's team
// abbreviations are first brought to the schedule's codes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bb {

struct Program;
struct RetrosheetGame;

// The names of the two files for season `year`.
std::string OriginalScheduleFileName(int year);
std::string AsPlayedScheduleFileName(int year);

// What the as-played schedule does with a game.
struct AsPlayedDate {
  bool dropped = false;  // never made up (or not played)
  bool moved = false;    // made up on the date below
  int month = 0, day = 0;
};
// The make-up item: its first eight-digit date is the make-up date; an item saying
// the game was not made up or not played drops the game; an empty item drops it when
// the note is one of the notes that mean no make-up (any other note, a strike's say,
// leaves the game on its first date).
AsPlayedDate AsPlayedDateOf(const RetrosheetGame& game);

struct OriginalScheduleCounts {
  bool done = false;  // false: stopped with a message, the league as it was
  int original = 0;
  int asPlayed = 0;
};
// The tool on the season's file in `schedules`: teams, both files and the rules in
// one commit; the schedule in memory is the as-played one, unrepaired until it is
// next loaded (the schedule window loads it).
OriginalScheduleCounts BuildOriginalAndAsPlayedSchedules(Program& p, const std::filesystem::path& schedules);
// The button's work without its window: the counts shown in the closing message
// ("Original: n  As-Played: m", "Click As-Played In Schedule!").
OriginalScheduleCounts RunOriginalScheduleWithMakeups(Program& p);

}  // namespace bb
