// The leaders over a span of dates: every statistic rebuilt from the box-score
// headers of the played games in the span (regular season or playoffs, both
// leagues, one league or one team), the batters and pitchers who pass the per-game
// minimums in two grids, a most valuable player and pitcher of the span, and the
// printed grids with their totals. The span's totals are kept in a table of their
// own by player record number; the league-wide player table is not touched.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;
struct BoxScoreHeaderRecord;

// A player's totals over the span (counters wide enough for any span).
struct SpanTotals {
  int ab = 0, h = 0, d = 0, t = 0, hr = 0, rbi = 0, bb = 0, k = 0, hbp = 0, sh = 0, sf = 0;
  int games = 0, runs = 0, sb = 0;
  int gamesPitched = 0, outs = 0, wins = 0, losses = 0, saves = 0, earnedRuns = 0, runsAllowed = 0;
  int hitsAllowed = 0, homeRunsAllowed = 0, walksAllowed = 0, strikeoutsAllowed = 0;
  int team = 0;  // the club of his latest box line in the span
  bool seen = false;
};

// The lists' entries (list index + 1 = month or day).
std::vector<std::string> LeadersMonthList(const Program& p);
std::vector<std::string> LeadersDayList();
std::vector<std::string> LeadersGameTypeList();
std::vector<std::string> LeadersBattingMinimumList();
std::vector<std::string> LeadersPitchingMinimumList();
std::vector<std::string> LeadersViewMaxList();

// The window's choices as list indexes.
struct LeadersByDateChoices {
  int firstMonth = 0, firstDay = 0, lastMonth = 11, lastDay = 30;
  int gameType = 0;         // 0 "Regular Season", 1 "Playoff Games"
  int teams = 0;            // the "Teams" list: 0 both leagues, 1 and 2 a league, 3.. a team
  int battingMinimum = 5;   // "3.1 PA/Game"
  int pitchingMinimum = 4;  // "1.0 IP/Game"
  int viewMax = 0;          // "All"
};

class LeadersByDate {
 public:
  // Load: the default choices, both grids with their heading rows, the labels "None".
  explicit LeadersByDate(const Program& p);

  // Activate: the game type put back in its list, the team directory read again and
  // the "Teams" list's team entries rebuilt (teams in use, by city).
  void Activate(Program& p);

  // What the main menu's "Leaders By Date" does before showing the window: both grids
  // emptied to their heading rows and both labels blank.
  void Clear();

  // "Refresh": refused with "You must select a range of dates!" for January 1
  // through December 31; otherwise RefreshLeadersByDate. True when it refreshed.
  bool RefreshCommand(Program& p);
  // RefreshLeadersByDate: false, after "The last day of the range must be after the
  // first day!", for a reversed span (nothing changes).
  bool RefreshLeadersByDate(Program& p);
  // "View/Print": both grids and their totals written to "VPC.txt" and presented.
  void ViewPrint(Program& p);
  // The report's lines.
  std::vector<std::string> ReportLines() const;

  // A click on a grid's heading row sorts by `column`: batting always descending,
  // pitching descending and ascending by turns.
  void SortBatting(int column);
  void SortPitching(int column);

  LeadersByDateChoices choices;
  const std::vector<std::string>& TeamsList() const { return teamsList_; }
  const std::vector<int>& TeamsListTeams() const { return teamsListTeams_; }
  const TextGrid& BattingGrid() const { return batting_; }
  const TextGrid& PitchingGrid() const { return pitching_; }
  const std::string& MostValuablePlayerLabel() const { return mvpLabel_; }
  const std::string& MostValuablePitcherLabel() const { return mvpPitcherLabel_; }
  const std::vector<int>& BattingRowPlayers() const { return battingRows_; }
  const std::vector<int>& PitchingRowPlayers() const { return pitchingRows_; }
  int TeamGamesInRange(int team) const;
  const SpanTotals& Totals(int record) const;
  // What the last refresh read: box files opened, player file reads so far.
  int BoxFilesRead() const { return boxFilesRead_; }
  int PlayerFileReads() const { return playerFileReads_; }

 private:
  struct PlayerNames {
    std::string nameCell;  // "Last,First"
    std::string first, last;
    int pitcherRange = 0;  // his range at pitcher
  };
  void ReadPlayers(Program& p);
  void MarkTeams(Program& p, std::array<std::uint8_t, 241>& selected) const;
  void CreditGame(const BoxScoreHeaderRecord& h, int side);
  void FillGrids(Program& p);
  void NameMostValuable(Program& p);
  void EmptyGrids();

  std::vector<std::string> teamsList_;
  std::vector<int> teamsListTeams_;
  TextGrid batting_, pitching_;
  std::string mvpLabel_ = "Most Valuable Player: None";
  std::string mvpPitcherLabel_ = "Most Valuable Pitcher: None";
  std::vector<int> battingRows_, pitchingRows_;
  int pitchingSortDirection_ = 1;
  std::array<int, 241> teamGames_{};
  std::vector<SpanTotals> totals_;
  std::vector<int> touched_;
  long long qualifiedHbp_ = 0, qualifiedSf_ = 0, qualifiedSh_ = 0, qualifiedOuts_ = 0;
  int boxFilesRead_ = 0;
  int playerFileReads_ = 0;
  // The player file's names, read again only when its size or time changed.
  std::vector<PlayerNames> players_;
  std::uintmax_t playerFileSize_ = 0;
  std::int64_t playerFileTime_ = 0;
  bool playersRead_ = false;
  std::filesystem::path playerFile_;
};

}  // namespace bb
