/*
 * Turns a season file of games into the league's schedule, by one of two routes that differ in
 * file name, code table and treatment of day and night. Each route loads the team directory, reads
 * the whole file, matches both clubs of a game to team numbers and gathers the new games in a
 * local list. Only when the last game has matched does the list go to `Commit`, so a stop on a bad
 * file or an unknown club returns with the schedule untouched. The two button routines supply the
 * folder and the setting and report the count.
 */
#include "history/tools/schedules/retrosheet_schedule_import.h"

#include <map>
#include <vector>

#include "history/lahman/retrosheet_schedule.h"
#include "history/tools/league_passes.h"
#include "history/tools/schedules/schedule_tool_support.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "history/tools/vendor/vendor_season_files.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/schedule.h"
#include "store/league/team_directory.h"

namespace bb {

namespace {

// The tables are keyed in capitals, so callers pass the code through `UpperTrimmed` first. A code
// without an entry comes back unchanged, which is why the tables list only the codes that differ.
std::string Mapped(const std::map<std::string, std::string>& table, const std::string& code) {
  auto it = table.find(code);
  return it == table.end() ? code : it->second;
}

// The games must be in memory before `QueueSchedule`, which is handed only the program and the
// journal and so takes the schedule from there.
ScheduleImportResult Commit(Program& p, const std::vector<ScheduleGameRecord>& games) {
  Journal j(p.folders.ActiveLeagueFolder);
  SetToolSchedule(p, games);
  QueueSchedule(p, j);
  j.Commit();
  return {true, static_cast<int>(games.size())};
}

// False means the user has already been told why, so callers just return an empty result, whose
// `done` is false.
bool ReadSeasonFile(Program& p, const std::filesystem::path& schedules, const std::string& name, const char* tool,
                    std::vector<RetrosheetGame>& games) {
  std::string problem;
  if (ReadRetrosheetSchedule(SeasonInput(schedules, name), games, &problem)) return true;
  ToolStops(p, tool, problem + " The schedule was not changed.");
  return false;
}

}  // namespace

// The code is trimmed and capitalised first: " a " gives 'D' with `afternoonIsDay` and 'N' without
// it, and an empty code gives 'N'.
char SkedBuilderDayNight(const std::string& code, bool afternoonIsDay) {
  const std::string c = UpperTrimmed(code);
  if (c == "D" || c == "N") return c[0];
  if (afternoonIsDay && c == "A") return 'D';
  return 'N';
}

ScheduleImportResult BuildRetrosheetSchedule(Program& p, const std::filesystem::path& schedules, bool afternoonIsDay) {
  LoadTeamDirectory(p);
  const int year = ToolSeasonYear(p);
  std::vector<RetrosheetGame> read;
  if (!ReadSeasonFile(p, schedules, BareText(year) + "Sked.txt", "SKED BUILDER - Retrosheet", read)) return {};
  // From the file's code to the league's abbreviation: "SLN" is looked up as "STL", while a code
  // not listed here is looked up as it stands.
  static const std::map<std::string, std::string> kCodes{{"KCA", "KC"}, {"SLN", "STL"}, {"TBA", "TB"},
                                                         {"ANA", "LAA"}, {"SDN", "SD"}, {"SFN", "SF"}};
  std::map<std::string, int> teamOf;  // code in capitals -> the first team carrying it
  // `emplace` leaves an existing key alone, so when two teams share an abbreviation the earlier
  // one in pass order gets the games.
  for (int team : TeamsInUse(p)) teamOf.emplace(UpperTrimmed(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamAbbreviation), team);
  std::vector<ScheduleGameRecord> games;
  for (const RetrosheetGame& g : read) {
    int sides[2] = {0, 0};
    const std::string codes[2] = {g.visitor, g.home};
    for (int s = 0; s < 2; ++s) {
      const std::string code = Mapped(kCodes, UpperTrimmed(codes[s]));
      auto it = teamOf.find(code);
      if (it == teamOf.end()) {
        ToolStops(p, "SKED BUILDER - Retrosheet", "Unaasigned Import for: " + code);
        return {};
      }
      sides[s] = it->second;
    }
    games.push_back(NewToolGame(sides[0], sides[1], g.month, g.day, 1, SkedBuilderDayNight(g.dayNight, afternoonIsDay), year));
  }
  return Commit(p, games);
}

ScheduleImportResult ImportRetrosheetCsvSchedule(Program& p, const std::filesystem::path& schedules) {
  LoadTeamDirectory(p);
  const int year = ToolSeasonYear(p);
  std::vector<RetrosheetGame> read;
  if (!ReadSeasonFile(p, schedules, BareText(year) + "SKED.csv", "Import Retrosheet CSV Schedule", read)) return {};
  // The opposite direction to the table in `BuildRetrosheetSchedule`: here the league's
  // abbreviation is turned into the file's code, so a team abbreviated "STL" is listed as "SLN".
  static const std::map<std::string, std::string> kCodes{
      {"NYY", "NYA"}, {"NYM", "NYN"}, {"SF", "SFN"}, {"CHC", "CHN"}, {"CHW", "CHA"}, {"KC", "KCA"},
      {"LAD", "LAN"}, {"SD", "SDN"},  {"LAA", "ANA"}, {"TB", "TBA"}, {"STL", "SLN"}};
  struct Named {
    int team;
    std::string code, city;
  };
  std::vector<Named> teams;
  for (int team : TeamsInUse(p)) {
    const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    teams.push_back({team, Mapped(kCodes, UpperTrimmed(t.TeamAbbreviation)), UpperTrimmed(t.TeamCity)});
  }
  // A field may hold a code or a city. The scan doesn't stop at a match, so the last matching team
  // wins, and 0 means none, as team numbers start at 1.
  auto find = [&](const std::string& field) {
    const std::string want = UpperTrimmed(field);
    int found = 0;
    for (const Named& n : teams)
      if (n.code == want || n.city == want) found = n.team;
    return found;
  };
  std::vector<ScheduleGameRecord> games;
  for (std::size_t i = 0; i < read.size(); ++i) {
    const RetrosheetGame& g = read[i];
    const int visitor = find(g.visitor), home = find(g.home);
    // Games are counted from 1 in messages, so `i` = 0 is reported as game 1.
    const std::string number = "Game:" + SignedText(static_cast<long long>(i + 1));
    if (visitor == 0 || home == 0) {
      ToolStops(p, "Import Retrosheet CSV Schedule",
                visitor == 0 ? number + " Missing Team Road:" + g.visitor : number + " Missing Team Home:" + g.home);
      return {};
    }
    // This route stores a blank day or night flag, whatever the file says.
    games.push_back(NewToolGame(visitor, home, g.month, g.day, 1, ' ', year));
  }
  return Commit(p, games);
}

void SKEDBUILDER(Program& p) {
  const ScheduleImportResult r = BuildRetrosheetSchedule(p, LoadToolFolders(p)[ToolFolder::Schedules],
                                                         LoadVendorToolSettings(p).AfternoonIsDay == 1);
  if (r.done) ToolMessage(p, BareText(r.games) + " Games!");
}

void RunImportRetrosheetCsvSchedule(Program& p) {
  const ScheduleImportResult r = ImportRetrosheetCsvSchedule(p, LoadToolFolders(p)[ToolFolder::Schedules]);
  if (r.done) ToolMessage(p, SignedText(r.games) + " Games!");
}

}  // namespace bb
