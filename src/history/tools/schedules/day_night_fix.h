// The day and night flags of the league's schedule set from an outside schedule:
// "Day/Night Sked Fix" from the first vendor's as-played schedule (every game at
// night but those it lists with an early start), "RETROSHEET Correct DayNight" from
// a schedule file's day games (other games keep their flag).
#pragma once

#include <filesystem>
#include <string>

namespace bb {

struct Program;

// Whether a start time ("4:10 PM") is a day game's: its first two characters' value
// is 11, 12, 1, 2, 3 or 4.
bool EarlyStart(const std::string& startTime);

struct DayNightResult {
  bool done = false;
  int dayGames = 0;  // schedule games marked "D"
};
DayNightResult FixDayNightFromAsPlayed(Program& p, const std::filesystem::path& vendorFolder);
// `ask` false leaves out the question (a caller that has asked).
DayNightResult CorrectDayNightFromSchedule(Program& p, const std::filesystem::path& schedules, bool ask = true);

// The buttons, on the folders of the tool setting: "DONE" and "Done!".
void RunDayNightSkedFix(Program& p);
void RunCorrectDayNight(Program& p);

}  // namespace bb
