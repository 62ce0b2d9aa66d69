/*
 * Builds two reports of starts by position, one from the replay counts in the players' records and
 * one from the stored daily lineups. Both gather pairs of a count and an index, let ByCount filter
 * and order them, and turn what is left into text lines. The Show functions present those lines as
 * reports.
 */
#include "roster/manager_tab/reports/starts_reports.h"

#include <algorithm>
#include <utility>

#include "game/text/report_output.h"
#include "platform/desktop/prompt.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/numbers/index_cast.h"
#include "roster/manager_tab/reports/report_team.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "roster/daily_lineups.h"
#include "store/settings/text_tables.h"

namespace bb {

namespace {

// Roster indexes ordered by their counts, most first, roster order among equals;
// only counts within 1..`top` are kept, or every count from 1 when `top` is 0.
std::vector<std::pair<int, int>> ByCount(std::vector<std::pair<int, int>> countAndIndex, int top) {
  // A count above `top` is dropped, not lowered to it: with `top` 180, a count of 181 disappears
  // and 180 stays.
  std::erase_if(countAndIndex, [top](const auto& e) { return e.first < 1 || (top > 0 && e.first > top); });
  // The sort must be stable, as the comparison looks at the counts only and equal ones rely on the
  // order they came in.
  std::stable_sort(countAndIndex.begin(), countAndIndex.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  return countAndIndex;
}

// The scheduled counts are listed from 82 down, the pass for 82 taking every
// larger count too: a count above 82 sorts as 82.
int ScheduledRank(int count) { return std::min(count, 82); }

}  // namespace

std::vector<std::string> ReplayStartsLines(const Program& p) {
  const WorkingSet& w = *p.working;
  const int team = w.CurrentTeam;
  std::vector<std::string> lines;
  if (!ReportTeamShown(p)) return lines;
  lines.push_back(ReportTitle(p, " Starts By Position"));
  lines.emplace_back();
  const auto& players = w.PlayerTable[At(w.TeamSlot)];
  const auto& extras = w.PlayerExtraTable[At(w.TeamSlot)];
  for (int pos = 1; pos <= 10; ++pos) {
    lines.push_back("    " + TableText(p.settings->tables.PositionNames, pos));
    std::vector<std::pair<int, int>> counts;
    for (int i = 1; i <= kRosterPlaces; ++i) {
      const PlayerRecord& r = players[At(i)];
      if (r.PlayerTeamNumber != team && r.PlayerTeamNumber != team + 100) continue;
      // Starts as designated hitter are kept in the player's extra record, so position 10 is read
      // from there and not from the fielding records.
      const int n = pos == 10 ? extras[At(i)].DhGamesStarted[1]
                              : r.FieldingByPosition[At(FieldingIndex(kReplayKind, pos))].GamesStartedAtPosition;
      counts.emplace_back(n, i);
    }
    // Players with no start at the position, or with more than 254, are not listed.
    for (const auto& [n, i] : ByCount(std::move(counts), 254))
      lines.push_back(PadLeft(std::to_string(n), 3) + " " + DisplayName(players[At(i)]));
    // A position without starters still gets its heading and this blank line.
    lines.emplace_back();
  }
  return lines;
}

void ShowReplayStarts(Program& p) {
  p.Prompt().SetBusy(false);
  PresentReport(p, ReplayStartsLines(p), "LEAGUE");
}

std::vector<std::string> ScheduledStartsLines(const Program& p) {
  const WorkingSet& w = *p.working;
  const int team = w.CurrentTeam;
  std::vector<std::string> lines;
  if (!ReportTeamShown(p)) return lines;
  // Counted once for the whole report; the part by position and the part by player both read from
  // it.
  const StartCounts starts = CountStartsByPosition(p);
  const auto& players = w.PlayerTable[At(w.TeamSlot)];
  const auto& abbreviations = p.settings->tables.PositionAbbreviations;
  auto shortName = [&](int i) { return std::string(TrimmedView(players[At(i)].ShortName)); };
  // Takes the team's own players only, while the replay report also takes those with the team's
  // number + 100.
  auto ours = [&](int i) { return players[At(i)].PlayerTeamNumber == team; };
  lines.push_back(ReportTitle(p, " Scheduled Daily Starts By Position"));
  for (int pos = 1; pos <= 9; ++pos) {
    std::vector<std::pair<int, int>> counts;
    for (int i = 1; i <= kRosterPlaces; ++i)
      if (ours(i)) counts.emplace_back(starts.StartsByPosition[At(pos)][At(i)], i);
    std::string line = PadLeft(TableText(abbreviations, pos), 2) + " ";
    int total = 0;
    std::vector<std::pair<int, int>> ranked;
    // Ranks serve for the order only. Counts of 85 and 90 both rank as 82 and so stay in roster
    // order, though the line prints 85 and 90.
    for (const auto& [n, i] : counts) ranked.emplace_back(ScheduledRank(n), i);
    for (const auto& [rank, i] : ByCount(std::move(ranked), 0)) {
      // The real count is fetched again, because the rank may have been capped and would make the
      // total too small.
      const int n = starts.StartsByPosition[At(pos)][At(i)];
      line += shortName(i) + " " + std::to_string(n) + ",";
      total += n;
    }
    // Removes the comma after the last player. Without players it takes the blank after the
    // abbreviation instead, so the line is not empty here.
    line.pop_back();
    lines.push_back(line + "  TOTAL:" + SignedText(total));
  }
  lines.emplace_back();
  lines.push_back("Scheduled Daily Starts By Player");
  std::vector<std::pair<int, int>> totals;
  for (int i = 1; i <= kRosterPlaces; ++i)
    if (ours(i)) totals.emplace_back(starts.StartsTotal[At(i)], i);
  // Here the limit does drop players: those with a total of 0 or above 180 get no line.
  for (const auto& [total, i] : ByCount(std::move(totals), 180)) {
    std::string line = PadRight(shortName(i), 15) + " " + PadLeft(std::to_string(total), 3) + "  ";
    // Positions by their counts, most first; position order among equals.
    std::vector<std::pair<int, int>> byPosition;
    for (int pos = 1; pos <= 9; ++pos)
      byPosition.emplace_back(ScheduledRank(starts.StartsByPosition[At(pos)][At(i)]), pos);
    // Positions at which the player has no scheduled start are left out by ByCount's lower bound
    // of 1.
    for (const auto& [rank, pos] : ByCount(std::move(byPosition), 0))
      line += TableText(abbreviations, pos) + "-" + std::to_string(starts.StartsByPosition[At(pos)][At(i)]) + ",";
    // Takes off the last comma, or one of the blanks after the total when no position was added.
    line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

void ShowScheduledStarts(Program& p) { PresentReport(p, ScheduledStartsLines(p), "DATA"); }

}  // namespace bb
