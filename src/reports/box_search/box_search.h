// The league's box-score search: every played game's box header tested against the
// person's criteria, either line by line (a player's batting, pitching or fielding
// in one game) or game by game (team totals, injuries, rain delays), with the result
// rows, their totals, sorting, printing and the status text. No index exists: the
// search walks the played games, but a box file unchanged since the last search is
// not read again.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/grid/text_grid.h"
#include "roster/player_card/game_logs/game_log_builder.h"

namespace bb {

struct Program;

// The boxes of the "Team Minimums" frame, one row for "One Team" and one for "Both
// Teams"; the last two are maximums.
enum TeamBox { kTeamR, kTeamH, kTeamE, kTeamHR, kTeam2B, kTeam3B, kTeamBB, kTeamK, kTeamHBP, kTeamSH, kTeamSB,
               kTeamCS, kTeamGS, kTeamTB, kTeamDP, kTeamMaxR, kTeamMaxH, kTeamBoxes };
enum BattingBox { kBatAB, kBatH, kBat2B, kBat3B, kBatHR, kBatR, kBatRBI, kBatBB, kBatK, kBatHBP, kBatSH, kBatSB,
                  kBatCS, kBatGS, kBatTB, kBattingBoxes };
// The minimums first, then the "Max" boxes.
enum PitchingBox { kPitchIP, kPitchH, kPitchR, kPitchER, kPitchBB, kPitchK, kPitchHBP, kPitchWP, kPitchBF,
                   kPitchCount, kPitchGameScore, kPitchMaxIP, kPitchMaxH, kPitchMaxR, kPitchMaxER, kPitchMaxBB,
                   kPitchingBoxes };
enum FieldingBox { kFieldE, kFieldA, kFieldPO, kFieldDP, kFieldTP, kFieldPB, kFieldTC, kFieldGreat, kFieldOFA,
                   kFieldingBoxes };

// What the window's controls hold. The boxes are copied as typed; the search reads
// their leading numbers.
struct BoxSearchCriteria {
  int view = 0;       // 0 "Batting", 1 "Pitching", 2 "Fielding"
  int qualifier = 0;  // 0 every set criterion met, 1 one or more
  std::string firstName, lastName;
  bool regular = true, playoffs = false, injury = false, rainDelay = false;
  bool excludeExtraInnings = false, extraInningsOnly = false;
  int minimumGameLength = -1;  // the item chosen, 0..30; -1 none
  int firstMonth = 1, firstDay = 1, lastMonth = 12, lastDay = 31;
  int position = 0;  // 0 "All", 1..9 fielding positions
  // Entries of the team lists: 0 any, 1 and 2 the two leagues, k >= 3 the team
  // searchTeams[k - 3].
  int team = 0, opponent = 0;
  std::vector<int> searchTeams;
  std::array<std::array<std::string, kTeamBoxes>, 2> teamBoxes;  // [0] One Team, [1] Both Teams
  std::array<std::string, kBattingBoxes> battingBoxes;
  std::array<std::string, kPitchingBoxes> pitchingBoxes;
  std::array<std::string, kFieldingBoxes> fieldingBoxes;
};

// Every team in use (1..80, 201..240) by its 15-character city as stored; equal
// cities keep number order.
std::vector<int> BoxSearchTeams(const Program& p);
// The team lists' entries after "Any Team": the two leagues ("1 " and "2 " and the
// name as stored), then each team's city.
std::vector<std::string> BoxSearchTeamEntries(const Program& p, const std::vector<int>& teams);

struct BoxSearchResult {
  enum class Outcome { Done, NoSearchItem, NoGames };
  Outcome outcome = Outcome::Done;
  std::string message;  // for NoSearchItem and NoGames
  bool gameLayout = false;
  TextGrid grid;    // row 0 the headings, kept out of view; column 0 the game number
  TextGrid header;  // the headings shown over it
  int matches = 0;      // result rows, the Total row not counted
  bool totalRow = false;
  int unreadSets = 0;   // played games whose box set is missing or not of this layout
  std::string status;
  int headerReads = 0;  // box headers read from disk by this search
};

// Kept between searches: the box headers by file, size and time, and the names of
// the player file the same way, so a search after an unchanged league reads no file.
struct BoxSearchMemory {
  GameLogHeaderCache headers;
  std::string namesPath;
  std::uintmax_t namesSize = 0;
  std::int64_t namesTime = 0;
  bool namesRead = false;
  // By player record number: the short name, and first and last names upper-cased.
  std::vector<std::string> shortNames, firstNames, lastNames;
  int playerFileReads = 0;
};

// The search. `progress` gets the status text once per game ("Searching Box 3 of
// 40.."). Loads the player file once for the names; the played games must be
// loaded (LoadGameScores).
BoxSearchResult RunBoxSearch(Program& p, const BoxSearchCriteria& criteria, BoxSearchMemory& memory,
                             const std::function<void(const std::string&)>& progress = {});

// A heading click on `column`: the rows sort descending on it (numbers as numbers,
// texts as texts) unless a team box that orders the rows by itself holds text; the
// Total row stays last. False when nothing moved for that reason.
bool SortBoxSearch(BoxSearchResult& result, const BoxSearchCriteria& criteria, int column);

// The lines "View/Print" writes: the headings, then every row, each cell fitted to
// its column's width.
std::vector<std::string> BoxSearchPrintLines(const TextGrid& grid);

// The game number of a clicked row; 0 for the heading, the Total row or no row.
int BoxSearchGameOfRow(const TextGrid& grid, int row);

// Innings from outs: a blank, whole innings, a point and the extra outs (" 6.1").
std::string BoxSearchInnings(int outs);

}  // namespace bb
