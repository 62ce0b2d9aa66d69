// The main window's report commands: each menu entry of Reports > League, Players,
// Standings and Teams that the main window runs itself. A command reads what its
// report needs, writes the report file and presents it; entries that lead to a
// window of their own say which, with the presets that window starts from.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "reports/league/league_reports.h"
#include "store/encyclopedia/encyclopedia.h"

namespace bb {

struct Program;

enum class LeagueReport {
  LeagueRecordsTop1, LeagueRecordsTop5, LeagueRecordsBatting, LeagueRecordsPitching, LeagueRecordsFielding,
  LeagueRecordsTeam,
  AllTimeRecordsTop1, AllTimeRecordsTop5, AllTimeRecordsBatting, AllTimeRecordsPitching, AllTimeRecordsFielding,
  AllTimeRecordsTeam,
  TopPerformancesPlayer, TopPerformancesTeam,
  HittingStreaks, TeamSalaries, TopPlayerSalaries, ManagerOfTheYear,
  StandingsReplay, StandingsReal, StandingsReplayReal,
  CurrentInjuries, InjuryHistory,
  AllStarsBothLeagues, AllStarsLeague1, AllStarsLeague2,
  TeamCompare,
  // Reports > Players
  PlayersDatabase, PlayersBatting, PlayersPitching, PlayersFielding, PlayersReplayVsRealBatting,
  PlayersReplayVsRealPitching, LeaderBoards, LeadersByDate, PlayoffLeaders, Encyclopedia, AllTimeLeaders, GameLogs,
  WhatIf,
};

// The menu groups whose entries lead here, and the entries of each in menu order:
// its submenu within the group (empty for none) and caption.
enum class LeagueReportMenu { Records, TopPerformances, Salaries, Injuries, AllStars, Standings };
struct LeagueReportEntry {
  std::string submenu;
  std::string caption;
  LeagueReport report;
};
const std::vector<LeagueReportEntry>& LeagueReportEntries(LeagueReportMenu menu);

// The leaders-by-date window's lists as a command presets them (list indexes:
// month - 1, day - 1; the game-type list's entry), and whether it computes the
// leaders before it is shown.
struct LeadersByDatePreset {
  int firstMonthIndex = 0, firstDayIndex = 0, lastMonthIndex = 11, lastDayIndex = 30;
  int gameTypeIndex = 0;
  bool computeFirst = false;
};

// What a command did.
struct LeagueReportOutcome {
  enum class Next {
    Done,                 // presented, or refused (the person was told)
    LeagueReportsWindow,  // the league reports window over the recomputed team totals
    DatabaseWindow,       // the player database in LastDatabaseLayout
    LeaderBoardsWindow,
    LeadersByDateWindow,  // with `preset`
    EncyclopediaWindow,
    GameLogsWindow,
    WhatIfWindow,         // over LeaguePlayerTable
  };
  Next next = Next::Done;
  LeadersByDatePreset preset;
};

LeagueReportOutcome RunLeagueReport(Program& p, LeagueReport report, const RankingOptions& how = {});

// The commands' steps, each usable alone.
void PresentRecordReport(Program& p, bool allTime, int first, int last, bool top1);
void PresentStandings(Program& p, const std::string& statSet);
void PresentInjuryHistory(Program& p);
void PresentAllStarVote(Program& p, int entry);  // 1 both leagues, 2 league 1, 3 league 2
LeadersByDatePreset PlayoffLeadersPreset(Program& p);
// The all-time leaders after their checks: the career option and a career file of at
// least one record; false when refused.
bool PresentAllTimeLeaders(Program& p);
// The all-time leaders report itself: the career totals and their leaders read afresh
// (20 a category), then written and presented.
void ViewPrintAllTimeLeaders(Program& p);
// The current encyclopedia's career file (empty when its slot names no usable file).
std::filesystem::path CareerFileOf(const Program& p);

}  // namespace bb
