// DisplayGames: the box-score list of the roster window's "Box" tab, made from the
// played games and the schedule in memory (no file is read per line).
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/text_grid.h"
#include "platform/numbers/index_cast.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/game/game_result_record.h"
#include "records/schedule_record.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "roster/manager_tab.h"
#include "roster/roster_screen_state.h"
#include "season/scheduled/shown_date.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {

// Cuts as well as pads, so a long name cannot push the columns after it out of line.
std::string PadTo(std::string_view s, std::size_t width) {
  std::string out(s.substr(0, std::min(s.size(), width)));
  out.resize(width, ' ');
  return out;
}
// Never cuts: text wider than the column is kept whole.
std::string RightIn(const std::string& s, std::size_t width) {
  return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

// Null for a number outside the table, 0 included; the callers then print blanks in place of the
// team.
const TeamRecord* TeamOf(const Program& p, int team) {
  return team >= 1 && U(team) < p.directory->TeamTable.size() ? &p.directory->TeamTable[U(team)] : nullptr;
}

std::string GameDate(const Program& p, int month, int day) {
  return TableText(p.settings->tables.MonthNames, month) + " " + RightIn(std::to_string(day), 2);
}

// Nine innings, the usual length, print as five blanks. Other lengths fill the same five
// characters: 11 gives " (11)" and 7 gives "  (7)".
std::string Innings(int innings) {
  if (innings == 9) return "     ";
  return RightIn("(" + std::to_string(innings) + ")", 5);
}

}  // namespace

// The result's lines and resultIndex run in parallel and must grow together: for a played game the
// index is its place in GameResultTable, and 0 marks a line with no result behind it.
TeamGamesList DisplayGames(Program& p, const TextGrid* startGrid, const TeamGameTables* games) {
  TeamGamesList out;
  const WorkingSet& w = *p.working;
  if (w.TeamSlot < 1 || w.TeamSlot > kSlotCount) return out;
  const int team = w.SlotTeamNumber[U(w.TeamSlot)];
  // When the teams' season years are shown, header and played lines both widen by five characters,
  // four for the year and one blank.
  const bool mixed = ShowTeamSeasonYears(p) == 1;
  out.header = std::string("  Date    Opponent") + (mixed ? "     " : "") +
               "         Score       Record    Win                  Loss                 Save";
  const CalendarState& c = *p.calendar;

  // Played games, newest first unless the preference asks for the oldest first (any
  // other stored value reads as newest first).
  std::vector<int> played;
  // Games are numbered from 1, so the last usable index is the table's size less one. A stored
  // count beyond that is cut back, and an empty table gives -1 and no loop.
  const int results = std::min<int>(c.GameResultCount, static_cast<int>(c.GameResultTable.size()) - 1);
  for (int g = 1; g <= results; ++g) {
    const GameResultRecord& r = c.GameResultTable[U(g)];
    if (r.GameTeamNumbers[1] == team || r.GameTeamNumbers[2] == team) played.push_back(g);
  }
  const bool oldestFirst = p.settings->record.Get(setting::GameLogSortOrder) == 1;
  auto key = [&](int g) {
    const GameResultRecord& r = c.GameResultTable[U(g)];
    // June 14, game 2 gives 60000 + 140 + 2 = 60142. The game number is capped at 5 to stay in the
    // last digit and never spill into the day.
    return r.ScheduledMonth * 10000 + r.ScheduledDay * 10 + std::min<int>(r.GameNumberOfDay, 5);
  };
  // Stable, so games with equal keys keep their table order in either direction.
  std::stable_sort(played.begin(), played.end(),
                   [&](int a, int b) { return oldestFirst ? key(a) < key(b) : key(a) > key(b); });
  for (int g : played) {
    const GameResultRecord& r = c.GameResultTable[U(g)];
    // Side 1 is the visiting team, hence the "@" before the opponent when the shown team stands
    // there.
    const int side = r.GameTeamNumbers[1] == team ? 1 : 2;
    const int other = 3 - side;
    const TeamRecord* opp = TeamOf(p, r.GameTeamNumbers[U(other)]);
    std::string line = r.ResultGameKind == 'P' ? "P-" : "  ";
    line += GameDate(p, r.ScheduledMonth, r.ScheduledDay) + " " + (side == 1 ? "@" : " ");
    if (mixed) line += (opp != nullptr ? std::to_string(opp->TeamSeasonYear) : "    ") + " ";
    line += PadTo(opp != nullptr ? std::string_view(opp->TeamCity) : std::string_view(), 15) + " ";
    const int runs = r.FinalRuns[U(side)], against = r.FinalRuns[U(other)];
    // Own runs are set to the right and the opponent's to the left, so the dashes line up: a 5 to
    // 3 win reads "W  5-3 ".
    line += std::string(runs > against ? "W" : "L") + " " + RightIn(std::to_string(runs), 2) + "-" +
            PadTo(std::to_string(against), 2) + Innings(r.InningsPlayed) + " " + PadTo(r.RecordAfterGame[U(side)], 7) +
            "   " + PadTo(r.WinningPitcherText, 20) + " " + PadTo(r.LosingPitcherText, 20) + " " +
            PadTo(r.SavePitcherText, 20);
    out.lines.push_back(line);
    out.resultIndex.push_back(g);
  }

  // Coming games by date, with the daily starters planned for them.
  std::vector<int> coming;
  const int scheduled = std::min<int>(c.ScheduledGameCount, static_cast<int>(c.ScheduleTable.size()) - 1);
  for (int k = 1; k <= scheduled; ++k) {
    const ScheduleGameRecord& s = c.ScheduleTable[U(k)];
    if (s.ScheduledGameStatus != 'U' || (s.GameTeamNumbers[1] != team && s.GameTeamNumbers[2] != team)) continue;
    // A game without a real calendar date is left out, which also keeps the month fit for the name
    // lookup.
    if (s.ScheduledMonth < 1 || s.ScheduledMonth > 12 || s.ScheduledDay < 1 || s.ScheduledDay > 31) continue;
    coming.push_back(k);
  }
  std::stable_sort(coming.begin(), coming.end(), [&](int a, int b) {
    const ScheduleGameRecord &x = c.ScheduleTable[U(a)], &y = c.ScheduleTable[U(b)];
    // Always earliest first, whatever the preference for played games: June 14 is 614. Two games
    // on one day keep their schedule order.
    return x.ScheduledMonth * 100 + x.ScheduledDay < y.ScheduledMonth * 100 + y.ScheduledDay;
  });
  if (!coming.empty()) {
    // The rule appears only when games are coming, and takes a 0 in resultIndex so that later
    // lines stay matched.
    out.lines.push_back(std::string(199, '-'));
    out.resultIndex.push_back(0);
  }
  const bool daily = p.rules->LeagueRules.UseDailyLineups == 1;
  const TeamRecord* own = TeamOf(p, team);
  // The starter grid's row of each scheduled game, found once rather than per line.
  std::vector<int> startRow(U(scheduled) + 1, 0);
  // Row n of the grid belongs to the team's nth game, so n is held within the count, the grid and
  // the index table alike. If a scheduled game is listed twice, its first row stands. Row 0 is
  // never stored and can mean "none".
  if (daily && startGrid != nullptr && games != nullptr)
    for (int n = 1; n <= games->Count() && n < startGrid->Rows() && U(n) < games->TeamGameScheduleIndex.size(); ++n) {
      const int k = games->TeamGameScheduleIndex[U(n)];
      if (k >= 1 && k <= scheduled && startRow[U(k)] == 0) startRow[U(k)] = n;
    }
  for (int k : coming) {
    const ScheduleGameRecord& s = c.ScheduleTable[U(k)];
    const int side = s.GameTeamNumbers[1] == team ? 1 : 2;
    const TeamRecord* opp = TeamOf(p, s.GameTeamNumbers[U(3 - side)]);
    std::string line = "  " + GameDate(p, s.ScheduledMonth, s.ScheduledDay) + " " + (side == 1 ? "@" : " ") +
                       PadTo(opp != nullptr ? std::string_view(opp->TeamCity) : std::string_view(), 15) + " ";
    if (daily) {
      line += " " + (own != nullptr ? own->TeamAbbreviation : std::string()) + ": ";
      const int row = startRow[U(k)];
      // Row 0 also covers a missing grid: startRow was then left at zero throughout, so startGrid
      // is read only when it exists.
      if (row == 0) {
        line += std::string(17, ' ');
      } else {
        const std::string& opponentCell = startGrid->Cell(row, 2);
        // Only the last three characters of the opponent's cell are printed, so "at BOS" gives
        // "BOS". The size test is needed because subtracting 3 from a shorter length would wrap
        // round and make substr throw.
        line += PadTo(startGrid->Cell(row, 1), 20) +
                (opponentCell.size() > 3 ? opponentCell.substr(opponentCell.size() - 3) : opponentCell) + ": " +
                startGrid->Cell(row, 3);
      }
    }
    out.lines.push_back(line);
    out.resultIndex.push_back(0);
  }
  return out;
}

}  // namespace bb
