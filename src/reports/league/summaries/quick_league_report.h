// The quick league report: for the first league, the second, both combined or any
// mix, one text report of the standings, the scores of the last day played, the
// teams' batting, pitching and fielding tables, the league leaders and the box
// scores of a range of dates. Each section is the report that makes the same text
// elsewhere (the standings, the league report grid and its printout, the leader
// boards, the stored box scores); nothing here loads, shows or hides a window.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "reports/league/league_compare.h"

namespace bb {

struct Program;

// The window's check boxes and date lists.
struct QuickLeagueReportChoices {
  // The first league, the second, both combined: one pass each, in this order.
  std::array<bool, 3> leagues{};
  bool standings = false, previousDayScores = false, teamRankings = false, leaders = false, boxScores = false;
  int startMonth = 4, startDay = 1, stopMonth = 4, stopDay = 1;
};

// What the report keeps between builds: the league report grid's choices it set
// (loaded at its first use) and whether the current build's first pass is done.
struct QuickLeagueReportState {
  LeagueReportsState league;
  bool leagueLoaded = false;
  int QuickReportPassDone = 0;
};

inline constexpr std::size_t kQuickReportSeparatorWidth = 140;

// The date of the last played entry of the schedule, in schedule order; 15 April
// when none was played.
void QuickReportDefaultDate(const Program& p, int& month, int& day);

// Whether a game of teams `visitor` and `home` belongs to league choice `league`
// (1, 2 or 3) for the previous day's scores, and for the box scores.
bool PreviousDayGameInLeague(int league, int visitor, int home);
bool BoxScoreGameInLeague(int league, int visitor, int home);

// The sections of one pass for league choice `league`, in their fixed order.
std::vector<std::string> QuickLeagueReportRoutine(Program& p, const QuickLeagueReportChoices& choices, int league,
                                                  QuickLeagueReportState& s);

// The sections one at a time, as the pass appends them.
std::vector<std::string> QuickReportStandings(Program& p, int league);
std::vector<std::string> QuickReportPreviousDay(const Program& p, int league);
std::vector<std::string> QuickReportTeamRankings(Program& p, int league, QuickLeagueReportState& s);
std::vector<std::string> QuickReportLeaders(Program& p, int league);
std::vector<std::string> QuickReportBoxScores(Program& p, const QuickLeagueReportChoices& choices, int league);

// "Build Report": "You must select at least one league!" when no league is ticked;
// otherwise every ticked league's pass into the report file, presented once as a
// "QUICKLEAGUE" report. False when nothing was presented.
bool BuildQuickLeagueReport(Program& p, const QuickLeagueReportChoices& choices, QuickLeagueReportState& s);

}  // namespace bb
