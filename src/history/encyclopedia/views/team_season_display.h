// The Team-Stats tab's season list: the team seasons of the encyclopedia that pass
// the window's filter and minimums, one row per team season in one of four views
// (batting, pitching, fielding, the team's summary), sorted by season and team, with a
// totals row for a small batting or pitching list, and the label that counts them.
// Every figure is the replay's (the regular season, or the playoffs). A function of
// the filter and the decoded team seasons; nothing is written anywhere. Its View/Print
// writes the grid as fixed-column report lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/encyclopedia/encyclopedia_frame.h"
#include "platform/grid/text_grid.h"

namespace bb {

struct Program;
struct TeamRecord;

// The ReportList entries the team list shows; every other entry shows the team view.
enum class TeamStatsView { Batting = 0, Pitching = 1, Fielding = 2, Team = 6 };

// A list stops at this many rows.
inline constexpr int kTeamDisplayRowLimit = 10000;

// Grid is TeamGrid (headings, nominal widths in twips, the figures right-aligned, the
// rows), the record numbers are the team-season file's, and the filter comes back with
// Zlist "Real" made "Replay", a ratings entry of ReportList made "Team" and AvgText in
// thousandths made a rate.
using TeamSeasonDisplay = EncListDisplay;

// SeasonDisplayTeam over `teams` (record n at n - 1). `current` is the list the window
// shows now (taken into Combo Search when it is checked).
TeamSeasonDisplay SeasonDisplayTeam(const Program& p, const EncFilter& f, const FoundList& current, bool refreshDone,
                                    const std::vector<TeamRecord>& teams);

// The team-season filter past the entry tests, shared by the team list and the team
// record book: the team name prefix, the abbreviations, the years, the average, the
// maximum ERA and the minimums. `f.AvgText` must already hold a rate. The wins box is
// compared with the replay wins, or with the pitchers' wins when `pitchingWins`.
bool PassesTeamSeasonFilter(const EncFilter& f, const TeamRecord& r, bool pitchingWins);

struct TeamStatsReportInputs {
  int ReportList = 0;        // the view the grid was made in
  int SeasonCareerList = 0;  // 1: the second entry of the list is chosen
  bool MultiRowResult = false;
};

// ViewPrintTeamStats' lines: every grid row (headings and totals included) in fixed
// columns, then the totals block under a one-row batting or pitching list.
std::vector<std::string> TeamStatsReportLines(const TextGrid& grid, const TeamStatsReportInputs& in);
// The lines written as "VPC.txt" and presented as a "DATA" report.
void ViewPrintTeamStats(Program& p, const TextGrid& grid, const TeamStatsReportInputs& in);

}  // namespace bb
