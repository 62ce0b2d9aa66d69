// The real schedule of the active season from its schedule file: `SKEDBUILDER`
// ("SKED BUILDER - Retrosheet") from "<year>Sked.txt", with day and night, and
// `ImportRetrosheetCsvSchedule` from the same schedule kept as "<year>SKED.csv".
// Each checks every team before the league's schedule is replaced in one commit.
#pragma once

#include <filesystem>
#include <string>

namespace bb {

struct Program;

struct ScheduleImportResult {
  bool done = false;  // false: stopped with a message, the schedule as it was
  int games = 0;
};

// The day or night flag the builder stores for a code: "D" and "N" kept, any other
// night, but "A" a day game when `afternoonIsDay`.
char SkedBuilderDayNight(const std::string& code, bool afternoonIsDay);

ScheduleImportResult BuildRetrosheetSchedule(Program& p, const std::filesystem::path& schedules, bool afternoonIsDay);
ScheduleImportResult ImportRetrosheetCsvSchedule(Program& p, const std::filesystem::path& schedules);

// The button ("2430 Games!") and the routine with its message (" 2430 Games!"), on
// the schedules folder of the tool setting.
void SKEDBUILDER(Program& p);
void RunImportRetrosheetCsvSchedule(Program& p);

}  // namespace bb
