/*
 * Reads a season's games once and derives two schedules from them, then writes both along with the
 * repaired team abbreviations and the league rules. The first half only reads and checks: it works
 * out the abbreviations the teams are going to have, matches each game's clubs against those and
 * fills two lists. A failure there returns with `done` false before the league is altered. The
 * second half changes the shared program state and queues it into one journal; since the calendar
 * holds a single schedule, the original is set and queued first and the as-played one then takes
 * its place.
 */
#include "history/tools/schedules/schedule_original_asplayed.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "history/lahman/retrosheet_schedule.h"
#include "history/tools/league_passes.h"
#include "history/tools/schedules/schedule_tool_support.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/league_rules.h"
#include "store/league/schedule.h"
#include "store/league/team_directory.h"

namespace bb {

namespace {

constexpr const char* kTool = "ORIGINAL Schedule With Makeup Info";

// The notes that, with an empty make-up item, mean the game was never made up.
constexpr std::array<std::string_view, 9> kNoMakeupNotes{
    "Schedule change; No makeup played", "Played charity game; No makeup played", "Rain; No makeup played",
    "Snow; No makeup played",            "Cold; No makeup played",                 "Cancelled by agreement; No makeup played",
    "Unknown reason; No makeup played",  "Wet grounds; No makeup played",          "Threatening weather; No makeup played",
};

// The league's abbreviation as the schedules know it.
std::string RepairedAbbreviation(const TeamRecord& t, int team) {
  // Keys are in capitals and matched after trimming; an abbreviation not listed is kept exactly as
  // the team has it.
  static const std::map<std::string, std::string> kRepairs{{"STB", "SLB"}, {"PHP", "PHI"}, {"BSB", "BSN"},
                                                           {"BRS", "BOS"}, {"SLN", "STL"}, {"BON", "BSN"},
                                                           {"PHN", "PHI"}, {"SLC", "STL"}};
  std::string code = t.TeamAbbreviation;
  if (auto it = kRepairs.find(UpperTrimmed(code)); it != kRepairs.end()) code = it->second;
  // Comes after the table so that it overrides it: the team number decides, with team 41 and up
  // getting "CHA" and team 40 and below "CHN". The city must begin with "Chicago" in just this
  // letter case.
  if (t.TeamCity.compare(0, 7, "Chicago") == 0) code = team > 40 ? "CHA" : "CHN";
  return code;
}

// A schedule code no team carries, as the league may name it.
std::string TranslatedCode(const std::string& code) {
  // Used only after the code itself has found no team. Values in mixed case such as "Was" still
  // match, because the caller capitalises both sides. The translation is a single step: "SLA"
  // becomes "SLB" and isn't looked up again to become "Stb".
  static const std::map<std::string, std::string> kCodes{
      {"WSH", "Was"}, {"WS2", "Was"}, {"WS1", "Was"}, {"SLB", "Stb"}, {"CHA", "CWS"}, {"STL", "SLN"},
      {"SLA", "SLB"}, {"CHN", "CHC"}, {"LAN", "LAD"}, {"NYN", "NYM"}, {"SFN", "SF"},  {"SLN", "STL"},
      {"NYA", "NYY"}, {"NY1", "NYG"}, {"KC1", "KC"},  {"MLN", "MBr"}};
  auto it = kCodes.find(UpperTrimmed(code));
  return it == kCodes.end() ? code : it->second;
}

bool SaysNotMadeUp(const std::string& makeup) {
  const std::string m = UpperTrimmed(makeup);
  return m.find("NOT MADE UP") != std::string::npos || m.find("NOT PLAYED") != std::string::npos;
}

struct Kept {
  ScheduleGameRecord game;
  std::size_t order = 0;
};

std::vector<ScheduleGameRecord> InDateOrder(std::vector<Kept> kept) {
  // Only month and day are compared. The stable sort keeps file order within a date, so in a file
  // sorted by date a game of April 12 made up on June 3 comes ahead of the games first set for
  // June 3.
  std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
    return std::pair(a.game.ScheduledMonth, a.game.ScheduledDay) < std::pair(b.game.ScheduledMonth, b.game.ScheduledDay);
  });
  std::vector<ScheduleGameRecord> out;
  for (const Kept& k : kept) out.push_back(k.game);
  return out;
}

}  // namespace

std::string OriginalScheduleFileName(int year) { return "ZT" + BareText(year) + "-ORIGINAL-SCHEDULE.SKD"; }
std::string AsPlayedScheduleFileName(int year) { return "ZT" + BareText(year) + "-AS-PLAYED-SCHEDULE.SKD"; }

AsPlayedDate AsPlayedDateOf(const RetrosheetGame& g) {
  AsPlayedDate d;
  d.month = g.month;
  d.day = g.day;
  const std::string makeup = Trim(g.makeup);
  // With no make-up item the note alone decides, and it must equal a listed text in full, letter
  // case included: "Rain; No makeup played" drops the game, "Rain" doesn't.
  if (makeup.empty()) {
    const std::string note = Trim(g.postponed);
    d.dropped = std::find(kNoMakeupNotes.begin(), kNoMakeupNotes.end(), note) != kNoMakeupNotes.end();
    return d;
  }
  // Tested before the search for a date, so an item that says "not played" drops the game even if
  // it also holds eight digits.
  if (SaysNotMadeUp(makeup)) {
    d.dropped = true;
    return d;
  }
  // Looks for eight digits in a row, read as year, month, day: "19140704" gives month 7 and day 4,
  // and the year part is not used. Writing the bound as `i + 8 <= size` keeps items shorter than
  // eight characters out of the loop without an unsigned subtraction that would wrap.
  for (std::size_t i = 0; i + 8 <= makeup.size(); ++i) {
    if (!std::all_of(makeup.begin() + static_cast<std::ptrdiff_t>(i), makeup.begin() + static_cast<std::ptrdiff_t>(i + 8),
                     [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    // Eight digits followed by another digit are not taken as a date here; the search moves on by
    // one character.
    if (i + 8 < makeup.size() && makeup[i + 8] >= '0' && makeup[i + 8] <= '9') continue;
    d.moved = true;
    d.month = std::stoi(makeup.substr(i + 4, 2));
    d.day = std::stoi(makeup.substr(i + 6, 2));
    return d;
  }
  return d;  // an item without a date: the game keeps its first date
}

// Everything up to the journal must stay free of changes to the program's teams, calendar and
// rules, since each early return promises that nothing was changed.
OriginalScheduleCounts BuildOriginalAndAsPlayedSchedules(Program& p, const std::filesystem::path& schedules) {
  OriginalScheduleCounts counts;
  LoadTeamDirectory(p);
  LoadLeagueRules(p);
  const int year = ToolSeasonYear(p);
  std::vector<RetrosheetGame> games;
  std::string problem;
  if (!ReadRetrosheetSchedule(SeasonInput(schedules, BareText(year) + "Sked.txt"), games, &problem)) {
    ToolStops(p, kTool, problem + " Nothing was changed.");
    return counts;
  }
  if (games.size() > 9999) {
    ToolStops(p, kTool, "The schedule holds more than 9999 games. Nothing was changed.");
    return counts;
  }
  // The abbreviations the league will carry, to match against before anything is written.
  DirectoryState& d = *p.directory;
  // The new abbreviations are kept aside here rather than written to the team table, so that a
  // stop during matching leaves the teams as they were.
  std::map<int, std::string> repaired;
  for (int team : TeamsInUse(p, TeamRange::LeagueTeams))
    repaired[team] = RepairedAbbreviation(d.TeamTable[static_cast<std::size_t>(team)], team);
  const std::vector<int> inUse = TeamsInUse(p);
  // Teams without an entry in `repaired` are compared by their present abbreviation. The last
  // match in pass order wins; 0 means no team.
  auto teamWith = [&](const std::string& code) {
    int found = 0;
    const std::string want = UpperTrimmed(code);
    for (int team : inUse) {
      auto it = repaired.find(team);
      const std::string& abbreviation =
          it != repaired.end() ? it->second : d.TeamTable[static_cast<std::size_t>(team)].TeamAbbreviation;
      if (UpperTrimmed(abbreviation) == want) found = team;
    }
    return found;
  };
  const ScheduleToolCases cases = LoadScheduleToolCases(p);
  // Both must hold: the year is in the case table and the league folder isn't the Federal League's
  // own. With the built-in years, 1914 in an ordinary folder drops those clubs' games.
  const bool dropsFederal = IsFederalLeagueYear(cases, year) && !FederalLeagueFolder(p);

  std::vector<Kept> original, asPlayed;
  for (std::size_t i = 0; i < games.size(); ++i) {
    const RetrosheetGame& g = games[i];
    int sides[2] = {0, 0};
    bool dropped = false;
    const std::string codes[2] = {g.visitor, g.home};
    for (int s = 0; s < 2; ++s) {
      sides[s] = teamWith(codes[s]);
      if (sides[s] != 0) continue;
      const std::string code = TranslatedCode(codes[s]);
      // Reached only when no team carries the code as written, and tested on the translated code.
      // Leaving the loop early can leave `sides` half filled, so the game must be skipped below
      // before `sides` is read.
      if (dropsFederal && IsFederalLeagueCode(cases, code)) {
        dropped = true;
        break;
      }
      sides[s] = teamWith(code);
      if (sides[s] == 0) {
        ToolStops(p, kTool,
                  "Game: " + SignedText(static_cast<long long>(i + 1)) + " " + g.date +
                      " - No Match For Schedule Abbreviation: " + code);
        return counts;
      }
    }
    if (dropped) continue;
    const std::string dayNight = UpperTrimmed(g.dayNight);
    // The first letter is stored as it is, without the mapping to 'D' or 'N' that
    // `SkedBuilderDayNight` does; an empty code is stored as a blank.
    const char flag = dayNight.empty() ? ' ' : dayNight[0];
    // Only 2 is stored as 2; other values, 0 included, become 1.
    const int gameOfDay = g.gameNumber == 2 ? 2 : 1;
    // Added before the make-up item is looked at, so a game that was never made up still stands in
    // the original schedule, on its first date.
    original.push_back({NewToolGame(sides[0], sides[1], g.month, g.day, gameOfDay, flag, year), i});
    const AsPlayedDate when = AsPlayedDateOf(g);
    if (when.dropped) continue;
    ScheduleGameRecord played = NewToolGame(sides[0], sides[1], when.month, when.day, gameOfDay, flag, year);
    // Entry 1 is the visitor and entry 2 the home club, so the swap gives the make-up game to the
    // other club's park. It needs both a make-up date and a note ending in "Site change".
    if (when.moved && TextEndsWith(Trim(g.postponed), "Site change")) std::swap(played.GameTeamNumbers[1], played.GameTeamNumbers[2]);
    asPlayed.push_back({played, i});
  }
  counts.original = static_cast<int>(original.size());
  counts.asPlayed = static_cast<int>(asPlayed.size());

  Journal j(p.folders.ActiveLeagueFolder);
  // From here on the league is changed. The callback derives the abbreviation from the same team
  // data as `repaired` did, so the teams get the codes the games were matched against.
  QueueEveryTeamInUse(
      p, j,
      [&](int team) {
        d.TeamTable[static_cast<std::size_t>(team)].TeamAbbreviation =
            RepairedAbbreviation(d.TeamTable[static_cast<std::size_t>(team)], team);
      },
      TeamRange::LeagueTeams);
  CalendarState& c = *p.calendar;
  // The file name must be set before `QueueSchedule`, which gets no name of its own, and the
  // original must be queued before the next `SetToolSchedule` replaces the table. Swapping the two
  // blocks would leave the original in memory and named in the rules.
  c.ScheduleFileName = OriginalScheduleFileName(year);
  SetToolSchedule(p, InDateOrder(original));
  QueueSchedule(p, j);
  c.ScheduleFileName = AsPlayedScheduleFileName(year);
  SetToolSchedule(p, InDateOrder(asPlayed));
  QueueSchedule(p, j);
  // The calendar holds the as-played name by now, so that is the one the rules take.
  p.rules->LeagueRules.RuleScheduleFileName = c.ScheduleFileName;
  QueueLeagueRules(p, j);
  j.Commit();
  // The league now plays the as-played file (in memory as written); the schedule
  // window this tool ends in loads it with the load's repairs.
  counts.done = true;
  return counts;
}

OriginalScheduleCounts RunOriginalScheduleWithMakeups(Program& p) {
  const OriginalScheduleCounts counts = BuildOriginalAndAsPlayedSchedules(p, LoadToolFolders(p)[ToolFolder::Schedules]);
  if (counts.done)
    ToolMessage(p, "Original:" + SignedText(counts.original) + "  As-Played:" + SignedText(counts.asPlayed) +
                       "\n\nClick As-Played In Schedule!");
  return counts;
}

}  // namespace bb
