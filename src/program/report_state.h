// The report channel's program-wide state: the kind of the report being presented
// (its heading rules and output choice follow from it), the header and footer lines
// the person set for printing, saving and web pages, the report viewer's flags, and
// what the team reports window tells the viewer about the team a "TEAM" report
// shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "program/database_state.h"
#include "program/game_log_filters.h"
#include "program/listed_players.h"
#include "program/matchup_analysis_state.h"

namespace bb {

// What the team reports window shows of the team a "TEAM" report covers: the
// viewer draws its headline from it. The team reports window fills it before it
// presents a report.
struct TeamReportHeader {
  bool oneTeam = false;       // its team list is at its first entry: one team
  std::string teamCaption;    // the caption of its team label (the team's name, maybe a year)
  int seasonYear = 0;         // the team's season year
  std::int32_t foreColor = 0; // the label's colours
  std::int32_t backColor = 16777215;
  std::string logoFile;       // the team's logo file name (in the team logo folder)
};

// One rank of an all-time leader category: the career's name and figure.
struct AllTimeLeader {
  std::string name;  // 30
  double value = 0;
};
inline constexpr int kAllTimeLeaderCategories = 35;

struct ReportState {
  // "DATA" between presentations, "" while the viewer is hidden again; the writer
  // sets it before presenting (the codes are listed with the report output).
  std::string ReportKind = "DATA";
  // Optional lines above and below a printed, saved or web-page report.
  std::string ReportHeaderText;
  std::string ReportFooterText;
  // A box score's headline given by its writer (the two teams and their runs);
  // empty when the viewer works it out from the box score read last.
  std::string ReportHeadline;
  // The last write of the report file failed: what it holds is an older report,
  // which is not presented as the new one.
  bool ReportFileStale = false;
  // This run has told the person once that a report the desktop could not show went
  // to the program's own viewer, and where the report style is chosen.
  bool ViewerFallbackTold = false;

  // The viewer's flags.
  int ViewerLoadingFlag = 0;
  int BoxModeFlag = 0;
  int BoxLabelsUsed = 0;
  int ViewerOpenFlag = 0;
  int RedrawLinesOnly = 0;
  int SkipNextActivate = 0;

  TeamReportHeader TeamHeader;

  // The box-score view shows no photos while this is 1: the game screen and the
  // scheduled-games window raise it around the box scores they show.
  int BoxPhotosSuppressed = 0;
  // The league folder of each side's team (1..2) in an exhibition game, as the game
  // set-up took them; the box-score view reads each side's team file from it.
  std::array<std::string, 3> SideLeagueFolder;
  // 1 while the box of the game being played or just finished is shown: the players'
  // game lines are already the game's, and the pitchers of record the game's own.
  int CurrentGameBox = 0;

  // A box score opened from a roster window's game list: the played-games index
  // behind each line of the list and the line shown, so the box view's "< Prev" and
  // "Next >" move along the list (BoxOpenedFromRoster 1 while it is so).
  int BoxOpenedFromRoster = 0;
  std::vector<int> RosterBoxListGames;
  int RosterBoxListLine = -1;

  // The all-time career leaders of the league's encyclopedia, by category 1..35
  // (element 0 unused), ranks 1..AllTimeLeadersPerCategory from index 0; empty until
  // the career totals are loaded, and emptied when the encyclopedia changes.
  std::array<std::vector<AllTimeLeader>, kAllTimeLeaderCategories + 1> AllTimeLeaderTable;
  int AllTimeLeadersPerCategory = 0;

  // What a league report includes, as its menu command set it: the teams whose
  // players count (by team number 1..240), the leagues of an all-star vote (1..2)
  // and the number of positions voted for (9, or 10 with a designated hitter).
  std::array<int, 241> TeamSelectionFlags{};
  std::array<int, 3> LeagueIncluded{};
  int AllStarPositionCount = 9;
  // The last all-star vote, kept for the windows that build on it: each player's
  // votes by record number (0 for a player not counted), and the ten best
  // vote-getters of positions 1..10 ([rank 1..10][position 1..10], 0 an empty place)
  // with their team numbers.
  std::vector<int> AllStarVotes;
  std::array<std::array<int, 11>, 11> AllStarRanking{};
  std::array<std::array<int, 11>, 11> AllStarRankingTeams{};

  // The players listed by two teams, as the last whole-league scan of
  // LeaguePlayerTable left them, by its record number (element 0 unused): the joined
  // abbreviations of a combined entry and the stints such an entry stands for.
  std::vector<std::string> ComboTeamsText;
  std::vector<std::uint8_t> ComboPartFlags;
  // The combined entries and changed records of the same scan, which the lists read
  // through ListedPlayer (program/listed_players.h).
  ListedPlayerOverlay ComboOverlay;

  // The player card shown for one league-wide player copied into slot 1: set by the
  // window that opens it (leader boards, player search, the database view, the main
  // window's lists) and cleared when the card closes.
  int CardFromLeagueList = 0;
  int CardPlayerRecordNumber = 0;
  int LeaderboardPlayerNumber = 0;
  int SearchPlayerRecordNumber = 0;
  // "Y" once a box score is shown over the card: the team reports window's next
  // activation then refreshes nothing (and sets it back to "N").
  std::string SkipTeamReportsRefresh = "N";
  // The game log filter window's minimums, kept from one showing to the next.
  GameLogFilters GameLogMinimums;
  // The batter-versus-pitcher analysis window, kept while it is hidden.
  MatchupAnalysisState MatchupAnalysis;

  // Counted by the play engine in the games played since the program started and
  // read by the author's league statistics check; zero at start-up, never stored.
  // Throwing errors charged (on grounders, while runners advance, on steal and
  // pickoff throws) and the same by the position of the fielder who threw (1..9,
  // element 0 unused; a pitcher's own pickoff throw counts only in the total).
  int ThrowingErrorCount = 0;
  std::array<int, 10> ThrowingErrorsByPosition{};
  // Runners picked off by catchers.
  int CatcherPickoffCount = 0;

  // The last heading click-sort of the league-wide player grids (the league
  // reports, the player database, the what-if projections): its column and its
  // direction (1 ascending, 2 descending, 0 before any sort).
  int GridSortColumn = 0;
  int GridSortDirection = 0;

  // The player database's lists, layout and sort.
  DatabaseState Database;
};

// One throwing error charged to the fielder who threw from `position` 1..9; a
// position outside 1..9 counts in the total only.
inline void CountThrowingError(ReportState& r, int position) {
  ++r.ThrowingErrorCount;
  if (position >= 1 && position <= 9) ++r.ThrowingErrorsByPosition[static_cast<std::size_t>(position)];
}

// Raises CurrentGameBox while the box of the game being played or just finished is
// shown.
class CurrentGameBoxScope {
 public:
  explicit CurrentGameBoxScope(ReportState& r) : r_(r) { r_.CurrentGameBox = 1; }
  ~CurrentGameBoxScope() { r_.CurrentGameBox = 0; }
  CurrentGameBoxScope(const CurrentGameBoxScope&) = delete;
  CurrentGameBoxScope& operator=(const CurrentGameBoxScope&) = delete;

 private:
  ReportState& r_;
};

// Raises BoxPhotosSuppressed for as long as a box score is being shown.
class BoxPhotosSuppressedScope {
 public:
  explicit BoxPhotosSuppressedScope(ReportState& r) : r_(r) { r_.BoxPhotosSuppressed = 1; }
  ~BoxPhotosSuppressedScope() { r_.BoxPhotosSuppressed = 0; }
  BoxPhotosSuppressedScope(const BoxPhotosSuppressedScope&) = delete;
  BoxPhotosSuppressedScope& operator=(const BoxPhotosSuppressedScope&) = delete;

 private:
  ReportState& r_;
};

}  // namespace bb
