/*
 * Replaces the league's schedule with the games of a file of six-field lines. Nicknames become
 * cities and then team numbers, and dates are checked, while a separate list of games is built;
 * the first line that fails ends the import. The league's own schedule is touched only after the
 * whole file has passed: it is set, queued and committed, in that order.
 */
#include "history/tools/schedules/projection_schedule_import.h"

#include <map>
#include <optional>
#include <vector>

#include "history/tools/schedules/schedule_tool_support.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/cut_to_int.h"
#include "platform/text/text_encoding.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/schedule.h"
#include "store/league/team_directory.h"

namespace bb {

// The marks (A) and (N) keep two clubs of one city apart and must agree with the team's city to
// the letter, as teamOf compares whole names. An unlisted nickname comes back unchanged, so it is
// either found as a city itself or named in the "Missing" message.
std::string ProjectionNicknameCity(const std::string& nickname) {
  static const std::map<std::string, std::string> kCities{
      {"Angels", "Los Angeles (A)"}, {"Twins", "Minnesota"},       {"Dodgers", "Los Angeles (N)"},
      {"Mariners", "Seattle"},       {"Cubs", "Chicago (N)"},      {"Nationals", "Washington"},
      {"White Sox", "Chicago (A)"},  {"Giants", "San Francisco"},  {"Mets", "New York (N)"},
      {"Padres", "San Diego"},       {"Yankees", "New York (A)"},  {"Royals", "Kansas City"},
      {"Astros", "Houston"},         {"Marlins", "Miami"},         {"Brewers", "Milwaukee"},
      {"Orioles", "Baltimore"},      {"Cardinals", "St. Louis"},   {"Tigers", "Detroit"},
      {"Pirates", "Pittsburgh"},     {"Rockies", "Colorado"},      {"Reds", "Cincinnati"},
      {"Athletics", "Oakland"},      {"Rays", "Tampa Bay"},        {"Rangers", "Texas"},
      {"Red Sox", "Boston"},         {"Phillies", "Philadelphia"}, {"Blue Jays", "Toronto"},
      {"Diamondbacks", "Arizona"},   {"Braves", "Atlanta"},        {"Guardians", "Cleveland"}};
  auto it = kCities.find(nickname);
  return it == kCities.end() ? nickname : it->second;
}

ProjectionScheduleResult ImportProjectionSchedule(Program& p, const std::filesystem::path& schedules) {
  constexpr const char* kTool = "Import 2022 Projection";
  LoadTeamDirectory(p);
  const int year = ToolSeasonYear(p);
  const std::string name = "ZT" + BareText(year) + "Schedule-Projection.csv";
  std::optional<CsvItemReader> in = CsvItemReader::OpenFile(SeasonInput(schedules, name));
  if (!in) {
    ToolStops(p, kTool, "The schedule " + name + " is not in " + schedules.string() + ". The schedule was not changed.");
    return {};
  }
  // The highest team number 1..80 in use whose city is exactly the name.
  auto teamOf = [&](const std::string& city) {
    int found = 0;
    for (int team : TeamsInUse(p, TeamRange::LeagueTeams))
      if (Trim(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity) == city) found = team;
    return found;
  };
  // The first six items are passed over as no game, so the records begin right after them.
  in->Skip(6);
  std::vector<ScheduleGameRecord> games;
  CsvRecord r;
  while (in->ReadRecord(6, r, CsvItemReader::ItemRead::Unconditional)) {
    int sides[2] = {0, 0};  // home, visitor
    for (int s = 0; s < 2; ++s) {
      const std::string city = ProjectionNicknameCity(Utf8ToCp1252(r.Text(static_cast<std::size_t>(s + 1))));
      sides[s] = teamOf(city);
      if (sides[s] == 0) {
        ToolStops(p, kTool, "Missing: " + city);
        return {};
      }
    }
    // A "DH" line is pushed twice below with the same date, and both games carry the count 2. The
    // result counts them as two.
    const int count = r.Text(6) == "DH" ? 2 : 1;
    // month/day/year, either with one or two digits.
    const std::string date(r.Text(3));
    const int month = CutToInt(LeadingNumber(date));
    // "4/7/2022" gives month 4 and day 7. Without a slash the day is 0, which the range check
    // turns away. The year in the text is not used; the games get the season's year.
    const std::size_t slash = date.find('/');
    const int day = slash == std::string::npos ? 0 : CutToInt(LeadingNumber(std::string_view(date).substr(slash + 1)));
    // A date no calendar has would go into the schedule as it stands and the league's
    // days would be looked up by it.
    if (month < 1 || month > 12 || day < 1 || day > 31) {
      ToolStops(p, kTool, name + " has the date \"" + date + "\", not month/day/year. The schedule was not changed.");
      return {};
    }
    const std::string time(r.Text(4));
    // Only the first character counts: "1:05" and "4:10" are day games, and so are "10:05" and
    // "12:10" through their 1. "7:10" and an empty time give N.
    const int first = time.empty() ? 0 : CutToInt(LeadingNumber(time.substr(0, 1)));
    const char flag = first >= 1 && first <= 4 ? 'D' : 'N';
    // NewToolGame takes the visitor first, while sides holds the home team first, hence the
    // swapped order.
    for (int k = 0; k < count; ++k) games.push_back(NewToolGame(sides[1], sides[0], month, day, count, flag, year));
  }
  // Without this check a file cut off inside a line would pass as a shorter season and replace the
  // schedule.
  if (in->CutShort()) {
    ToolStops(p, kTool, name + " ends inside a line of six fields. The schedule was not changed.");
    return {};
  }
  Journal j(p.folders.ActiveLeagueFolder);
  SetToolSchedule(p, games);
  QueueSchedule(p, j);
  j.Commit();
  return {true, static_cast<int>(games.size())};
}

// A failed import has already shown its own message, so only success speaks here.
void RunImportProjectionSchedule(Program& p) {
  const ProjectionScheduleResult r = ImportProjectionSchedule(p, LoadToolFolders(p)[ToolFolder::Schedules]);
  if (r.done) ToolMessage(p, SignedText(r.games) + " Games!");
}

}  // namespace bb
