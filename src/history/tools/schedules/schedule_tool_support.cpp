/*
 * Helpers shared by the schedule tools, built around the program state they are given. Team
 * searches go through one scan that returns a team number or 0, and new games are built one by one
 * and then put into the calendar's table in a single step. Lineup cells are reached through a byte
 * pointer that may be null, so writing reports whether the cell exists. The one-off cases start
 * from built-in defaults, which the rows of a text file replace or extend. Nothing here is written
 * to disk: saving is left to the calling tool.
 */
#include "history/tools/schedules/schedule_tool_support.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "history/tools/tool_runtime.h"
#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/numbers/cut_to_int.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "roster/daily_lineups.h"

namespace bb {

namespace {

const TeamRecord& TeamOf(const Program& p, int team) { return p.directory->TeamTable[static_cast<std::size_t>(team)]; }

// `last` decides who wins among teams with equal codes or cities: true scans to the end and keeps
// the latest match, false stops at the first. The result 0 is free to mean none because team
// numbers start at 1.
template <class Test>
int FindTeam(const Program& p, TeamRange range, bool last, Test test) {
  int found = 0;
  for (int team : TeamsInUse(p, range)) {
    if (!test(TeamOf(p, team))) continue;
    found = team;
    if (!last) break;
  }
  return found;
}

// Schedule tables keep room for this many games past the count.
constexpr std::size_t kScheduleRoom = 10001;

}  // namespace

std::string UpperTrimmed(std::string_view s) {
  std::string out = Trim(std::string(s));
  // The cast to `unsigned char` matters: `std::toupper` is undefined for negative values, which a
  // plain `char` above 127 may have.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// `substr` shortens to what is there, so a text shorter than `head` compares unequal and an empty
// `head` matches any text.
bool TextStartsWith(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }
bool TextEndsWith(std::string_view s, std::string_view tail) {
  // The length test must come first, because the subtraction is unsigned and would wrap for a text
  // shorter than `tail`.
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Reads the table as it stands in memory, so the team directory has to be loaded before this is
// called.
int ToolSeasonYear(const Program& p) { return p.directory->TeamTable[1].TeamSeasonYear; }

int LastTeamWithCode(const Program& p, std::string_view code, TeamRange range) {
  const std::string want = UpperTrimmed(code);
  return FindTeam(p, range, true, [&](const TeamRecord& t) { return UpperTrimmed(t.TeamAbbreviation) == want; });
}

int FirstTeamWithCode(const Program& p, std::string_view code, TeamRange range) {
  const std::string want = UpperTrimmed(code);
  return FindTeam(p, range, false, [&](const TeamRecord& t) { return UpperTrimmed(t.TeamAbbreviation) == want; });
}

int LastTeamWithCity(const Program& p, std::string_view city, TeamRange range) {
  const std::string want = UpperTrimmed(city);
  return FindTeam(p, range, true, [&](const TeamRecord& t) { return UpperTrimmed(t.TeamCity) == want; });
}

ScheduleGameRecord NewToolGame(int visitor, int home, int month, int day, int gameOfDay, char dayNight, int season) {
  ScheduleGameRecord g = BlankScheduleGame();
  // Entries 1 and 2 are used, visitor then home. Team numbers go up to 240, so they fit the byte.
  g.GameTeamNumbers[1] = static_cast<std::uint8_t>(visitor);
  g.GameTeamNumbers[2] = static_cast<std::uint8_t>(home);
  g.SideManagerKinds[1] = 'C';
  g.SideManagerKinds[2] = 'C';
  g.ScheduledMonth = static_cast<std::uint8_t>(month);
  g.ScheduledDay = static_cast<std::uint8_t>(day);
  g.ScheduledSeasonYear = static_cast<std::int16_t>(season);
  g.ScheduledGameStatus = 'U';
  g.DayNightFlag = dayNight;
  g.GameNumberOfDay = static_cast<std::uint8_t>(gameOfDay);
  return g;
}

void SetToolSchedule(Program& p, const std::vector<ScheduleGameRecord>& games) {
  CalendarState& c = *p.calendar;
  // Entry 0 stays blank, as games count from 1. For 2430 games the table gets 10001 entries, with
  // 1 to 2430 filled and the rest blank; 12000 games would get 12001. `assign` also wipes the
  // previous schedule, so no old game is left past the new count.
  c.ScheduleTable.assign(std::max(kScheduleRoom, games.size() + 1), BlankScheduleGame());
  std::copy(games.begin(), games.end(), c.ScheduleTable.begin() + 1);
  c.ScheduledGameCount = static_cast<std::int32_t>(games.size());
}

std::string PlayerFullName(const PlayerRecord& r, bool joined) {
  return Trim(r.FirstName) + (joined ? " " : "") + Trim(r.LastName);
}

bool SetLineupPlayer(Program& p, int team, int month, int day, int game, int slot, int roster) {
  // The address of the cell's byte depends on both the team's manager record and its plan record.
  // A null address means there is no such cell, and the roster number is then not stored.
  std::uint8_t* b = DailyLineupPlayerByte(p.directory->ManagerTable[static_cast<std::size_t>(team)],
                                          p.directory->ManagerPlanTable[static_cast<std::size_t>(team)], month, day,
                                          game, slot);
  if (!b) return false;
  *b = static_cast<std::uint8_t>(roster);
  return true;
}

bool SetLineupPosition(Program& p, int team, int month, int day, int game, int slot, int position) {
  std::uint8_t* b = DailyLineupPositionByte(p.directory->ManagerTable[static_cast<std::size_t>(team)],
                                            p.directory->ManagerPlanTable[static_cast<std::size_t>(team)], month, day,
                                            game, slot);
  if (!b) return false;
  *b = static_cast<std::uint8_t>(position);
  return true;
}

int LineupPlayer(const Program& p, int team, int month, int day, int game, int slot) {
  return DailyLineupCell(p.directory->ManagerTable[static_cast<std::size_t>(team)],
                         p.directory->ManagerPlanTable[static_cast<std::size_t>(team)], month, day, game, slot)
      .roster;
}

// Runs through 31 days in each month, two games a day and ten slots, and ignores the setters'
// results, so cells that don't exist are passed over. A first month later than the last clears
// nothing.
void ClearLineupMonths(Program& p, int team, int firstMonth, int lastMonth) {
  for (int month = firstMonth; month <= lastMonth; ++month)
    for (int day = 1; day <= 31; ++day)
      for (int game = 1; game <= 2; ++game)
        for (int slot = 1; slot <= 10; ++slot) {
          SetLineupPlayer(p, team, month, day, game, slot, 0);
          SetLineupPosition(p, team, month, day, game, slot, 0);
        }
}

std::filesystem::path SeasonInput(const std::filesystem::path& folder, const std::string& name) {
  return ResolveCase(InFolder(folder, name));
}

ScheduleToolCases ParseScheduleToolCases(const std::string& text) {
  ScheduleToolCases c;
  std::vector<std::string> seen;
  // True only the first time a key is seen. It records the key as it answers, so it must be called
  // once per row and its result kept.
  auto first = [&](const std::string& key) {
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) return false;
    seen.push_back(key);
    return true;
  };
  for (const std::vector<std::string>& items : ToolCaseRows(text)) {
    // Relies on `ToolCaseRows` returning rows with at least one item.
    const std::string& key = items[0];
    // An item absent from a short row reads as 0 here and as an empty text in `text2`, so a row
    // may leave out its last values.
    auto number = [&](std::size_t i) { return i < items.size() ? CutToInt(LeadingNumber(items[i])) : 0; };
    auto text2 = [&](std::size_t i) { return i < items.size() ? items[i] : std::string(); };
    const bool fresh = first(key);
    if (key == "FederalLeagueYear") {
      // The first row of a key throws the defaults away and later rows add to it: a lone row
      // "FederalLeagueYear,1914" leaves just 1914, and a second row with 1915 brings that year
      // back. Without the `fresh` test each row would wipe the one before it.
      if (fresh) c.federalLeagueYears.clear();
      c.federalLeagueYears.push_back(number(1));
    } else if (key == "FederalLeagueCode") {
      if (fresh) c.federalLeagueCodes.clear();
      c.federalLeagueCodes.push_back(UpperTrimmed(text2(1)));
    } else if (key == "ShortFeedRecord") {
      if (fresh) c.shortFeedRecords.clear();
      c.shortFeedRecords.push_back({UpperTrimmed(text2(1)), number(2), number(3), number(4), number(5)});
    } else if (key == "PitcherSlotAfterYear") {
      // A single value, not a list: when the key is repeated, the last row counts.
      c.pitcherSlotAfterYear = number(1);
    } else if (key == "StoredNameYear") {
      if (fresh) c.storedNameYears.clear();
      c.storedNameYears.push_back(number(1));
    } else if (key == "LooseNameYear") {
      c.looseNameYear = number(1);
    } else if (key == "SeamheadsName") {
      // The name lists have no built-in entries, so there is nothing to clear and rows are simply
      // added in file order.
      c.seamheadsNames.emplace_back(text2(1), text2(2));
    } else if (key == "FeedFirstName") {
      c.feedFirstNames.emplace_back(text2(1), text2(2));
    } else if (key == "OldRosterName") {
      c.oldRosterNames.emplace_back(text2(1), text2(2));
    } else if (key == "OldFileName") {
      c.oldFileNames.emplace_back(text2(1), text2(2));
    }
  }
  return c;
}

ScheduleToolCases LoadScheduleToolCases(const Program& p) {
  const Bytes bytes = ReadWholeFile(p.ProgramFile(kScheduleToolCasesFile));
  // Starts from the defaults each time, so a text without any rows gives the built-in cases.
  return ParseScheduleToolCases(std::string(bytes.begin(), bytes.end()));
}

bool IsFederalLeagueYear(const ScheduleToolCases& c, int year) {
  return std::find(c.federalLeagueYears.begin(), c.federalLeagueYears.end(), year) != c.federalLeagueYears.end();
}

bool IsFederalLeagueCode(const ScheduleToolCases& c, std::string_view code) {
  // The listed codes are already in capitals, by default or through the parser, so only the code
  // asked for needs converting.
  const std::string want = UpperTrimmed(code);
  return std::find(c.federalLeagueCodes.begin(), c.federalLeagueCodes.end(), want) != c.federalLeagueCodes.end();
}

bool FederalLeagueFolder(const Program& p) {
  // Trailing separators are removed first, so "Leagues/1914FederalLeague/" counts as well as the
  // same path without its slash. The ending must match in letter case.
  std::string folder = p.folders.ActiveLeagueFolder.string();
  while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  const std::string tail = "FederalLeague";
  return folder.size() >= tail.size() && folder.compare(folder.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace bb
