// Schedules made elsewhere brought into the league: a template (another league's or
// season's schedule file) whose teams are mapped onto the league's, and a CSV or TXT
// file of five items a game. Either input is checked whole before anything changes:
// a bad file gives one message and leaves the schedule table and file as they were.
#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace bb {

struct Program;

inline constexpr int kImportGameLimit = 10000;

// The league team that takes each template team number: itself for a team in use
// (1..80, 201..240), 0 otherwise; then teams 1..80 exchange template slots within
// their divisions in 100 random draws.
std::array<int, 241> BuildTemplateTeamMap(Program& p);

// Reads a template file and, when it is sound, replaces the schedule with its games
// between the league's teams, saves and reloads it. Returns the message shown (the
// refusal, or "Schedule import complete.").
std::string ImportScheduleTemplateFile(Program& p, const std::filesystem::path& file);
// The file click: asks "Import schedule <name> from <folder>\?" first; No does nothing
// and returns an empty text.
std::string ImportScheduleTemplateCommand(Program& p, const std::filesystem::path& file);

// Reads a CSV or TXT schedule from its text and, when every game is sound, replaces
// the schedule table (the file is written by the editor's save). Returns the message
// shown ("Imported 12 games!" or the refusal).
std::string ImportCsvScheduleText(Program& p, const std::string& text);
// "Import": asks "Import <name> from <folder>?" first, then reads the file.
std::string ImportCsvScheduleCommand(Program& p, const std::filesystem::path& file);

// The month of a CSV month item (0 when none): a number 1..12, a month name or its
// first three letters, in any case.
int CsvMonthOf(const std::string& item);

}  // namespace bb
