/*
 * Sets the day and night flags of the loaded league schedule by two routes, which share the team
 * code lookup and the final count and commit. One route resolves the list's team names first,
 * resets all flags to night and marks the early starts, giving up if one of them has no game. The
 * other only adds day flags for the day games of a schedule file and passes over rows it cannot
 * place. Flags change in memory, and a stop before the commit leaves the stored schedule as it
 * was.
 */
#include "history/tools/schedules/day_night_fix.h"

#include <map>
#include <optional>
#include <vector>

#include "history/lahman/retrosheet_schedule.h"
#include "engine/driver/driver_tools.h"
#include "history/tools/schedules/schedule_tool_support.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "history/tools/schedules/vendor_lineups_import.h"
#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/cut_to_int.h"
#include "platform/text/text_encoding.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/schedule.h"
#include "store/league/team_directory.h"

namespace bb {

namespace {

// A team number outside the directory gives an empty code instead of reading past the table.
std::string CodeOf(const Program& p, int team) {
  return team >= 1 && static_cast<std::size_t>(team) < p.directory->TeamTable.size()
             ? UpperTrimmed(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamAbbreviation)
             : std::string();
}

DayNightResult Commit(Program& p) {
  DayNightResult r;
  const CalendarState& c = *p.calendar;
  // Counts the whole schedule, so games that were already marked before this run are included.
  for (int i = 1; i <= c.ScheduledGameCount; ++i) r.dayGames += c.ScheduleTable[static_cast<std::size_t>(i)].DayNightFlag == 'D';
  Journal j(p.folders.ActiveLeagueFolder);
  QueueSchedule(p, j);
  j.Commit();
  r.done = true;
  return r;
}

}  // namespace

bool EarlyStart(const std::string& startTime) {
  // "4:10 PM" yields "4:" and so 4, a day game; "10:05" yields 10 and is not. The AM or PM part is
  // not looked at.
  const int hour = CutToInt(LeadingNumber(std::string_view(startTime).substr(0, 2)));
  return hour == 11 || hour == 12 || (hour >= 1 && hour <= 4);
}

DayNightResult FixDayNightFromAsPlayed(Program& p, const std::filesystem::path& vendorFolder) {
  constexpr const char* kTool = "Day/Night Sked Fix";
  LoadTeamDirectory(p);
  const std::string name = "ZT" + BareText(ToolSeasonYear(p)) + "AsPlayedSchedule.csv";
  std::optional<CsvItemReader> in = CsvItemReader::OpenFile(SeasonInput(vendorFolder, name));
  if (!in) {
    ToolStops(p, kTool, "The schedule " + name + " is not in " + vendorFolder.string() + ". Nothing was changed.");
    return {};
  }
  ToolHourglass hourglass(p);
  // Passes over four items, one record's width, so the first record read is the second group of
  // four.
  in->Skip(4);
  std::vector<std::array<std::string, 4>> rows;
  CsvRecord r;
  while (in->ReadRecord(4, r, CsvItemReader::ItemRead::Unconditional)) {
    std::array<std::string, 4> row;
    for (std::size_t i = 0; i < 4; ++i) row[i] = Utf8ToCp1252(Trim(std::string(r.Text(i + 1))));
    for (std::size_t i = 0; i < 2; ++i) {
      // The nickname: the text before its parenthesised part, without the blank.
      std::string nickname = row[i].substr(0, row[i].find('('));
      if (!nickname.empty()) nickname.pop_back();
      const std::string code = SisNicknameCode(nickname);
      // An unknown nickname ends the run here, before the schedule is loaded or a flag is changed.
      if (code.empty()) {
        ToolStops(p, kTool, "Missing: " + nickname);
        return {};
      }
      // The code replaces the listed text only if a team of the league bears it; otherwise the
      // text stays and is what the search below compares.
      if (LastTeamWithCode(p, code) != 0) row[i] = code;
    }
    rows.push_back(std::move(row));
  }
  if (in->CutShort()) {
    ToolStops(p, kTool, name + " ends inside a row of four items. Nothing was changed.");
    return {};
  }
  LoadSchedule(p);
  CalendarState& c = *p.calendar;
  // Starting from all night makes the result depend on the list alone, not on flags left from
  // earlier runs.
  for (int i = 1; i <= c.ScheduledGameCount; ++i) c.ScheduleTable[static_cast<std::size_t>(i)].DayNightFlag = 'N';
  for (const auto& row : rows) {
    if (!EarlyStart(row[3])) continue;
    // The date is cut by position: "Mon Apr 12" gives "Apr" from offset 4 and 12 from offset 8. A
    // text too short for a part gives an empty month or day 0.
    const std::string month = row[2].size() >= 7 ? row[2].substr(4, 3) : std::string();
    const int day = row[2].size() >= 9 ? CutToInt(LeadingNumber(std::string_view(row[2]).substr(8))) : 0;
    bool found = false;
    // The search goes on after a match, so both games of a doubleheader get the flag from one row.
    for (int i = 1; i <= c.ScheduledGameCount; ++i) {
      ScheduleGameRecord& g = c.ScheduleTable[static_cast<std::size_t>(i)];
      if (ShortMonthName(g.ScheduledMonth) == month && g.ScheduledDay == day && CodeOf(p, g.GameTeamNumbers[2]) == UpperTrimmed(row[1]) &&
          CodeOf(p, g.GameTeamNumbers[1]) == UpperTrimmed(row[0])) {
        g.DayNightFlag = 'D';
        found = true;
      }
    }
    // One early start without a game abandons the whole run; nothing has been queued for writing
    // by then.
    if (!found) {
      LoadSchedule(p);  // the flags as the file holds them
      ToolStops(p, kTool, "Missing: " + row[0] + "\r" + row[1] + "\r" + row[2] + "\r" + row[3] + "\r");
      return {};
    }
  }
  return Commit(p);
}

DayNightResult CorrectDayNightFromSchedule(Program& p, const std::filesystem::path& schedules, bool ask) {
  LoadTeamDirectory(p);
  const std::string year = BareText(ToolSeasonYear(p));
  if (ask && !ToolAsks(p, "Correct schedule day\\night for" + year)) return {};
  std::vector<RetrosheetGame> rows;
  std::string problem;
  if (!ReadRetrosheetSchedule(SeasonInput(schedules, "ZT" + year + "Schedule.csv"), rows, &problem)) {
    ToolStops(p, "RETROSHEET Correct DayNight", problem + " The schedule was not changed.");
    return {};
  }
  // Turns file codes into the abbreviations compared with the team directory, as "SLN" into "STL".
  // A code not in the table is used unchanged.
  static const std::map<std::string, std::string> kCodes{{"ANA", "LAA"}, {"SFN", "SF"}, {"KCA", "KC"},
                                                         {"SDN", "SD"},  {"SLN", "STL"}, {"TBA", "TB"}};
  auto mapped = [&](const std::string& code) {
    const std::string c = UpperTrimmed(code);
    auto it = kCodes.find(c);
    return it == kCodes.end() ? c : it->second;
  };
  LoadSchedule(p);
  CalendarState& c = *p.calendar;
  for (const RetrosheetGame& row : rows) {
    // Rows with another code are skipped, so they neither set nor clear a flag.
    if (UpperTrimmed(row.dayNight) != "D") continue;
    const std::string visitor = mapped(row.visitor), home = mapped(row.home);
    for (int i = 1; i <= c.ScheduledGameCount; ++i) {
      ScheduleGameRecord& g = c.ScheduleTable[static_cast<std::size_t>(i)];
      if (g.ScheduledMonth != row.month || g.ScheduledDay != row.day) continue;
      // The schedule game's first team may equal either side of the row, so a game is still found
      // when the two sources list the teams the other way round.
      const std::string code = CodeOf(p, g.GameTeamNumbers[1]);
      if (code == visitor || code == home) g.DayNightFlag = 'D';
    }
  }
  return Commit(p);
}

void RunDayNightSkedFix(Program& p) {
  // The closing message depends on the commit having been reached; a stop has shown its own
  // message.
  if (FixDayNightFromAsPlayed(p, LoadToolFolders(p)[ToolFolder::SisVendor]).done) ToolMessage(p, "DONE");
}

void RunCorrectDayNight(Program& p) {
  if (CorrectDayNightFromSchedule(p, LoadToolFolders(p)[ToolFolder::Schedules]).done) ToolMessage(p, "Done!");
}

}  // namespace bb
