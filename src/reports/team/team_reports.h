// The team reports: one team of the league at a time, its page (name, manager,
// replay record and rates, logo) and its batting and pitching grids with a total
// row each, the report choices kept in the settings record, the combined text
// report written to the report file and the grid handed to the CSV export.
//
// The window (team_reports_window.h) only shows what these routines fill and
// passes its controls' choices in through TeamReportsState.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/bytes/bytes.h"
#include "platform/grid/text_grid.h"
#include "platform/media/media_files.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/settings/settings_record.h"

namespace bb {

struct Program;

// The fields of the team-report group of the settings record (marker 22 at 17178;
// the loader resets the group as it stands). The statistics set lives in the
// group's spare byte: 0 there reads as the real set.
namespace setting {
inline constexpr U8Field TeamReportStatSet{17181};
inline constexpr U8Field TeamReportBattingChoice{17179};
inline constexpr U8Field TeamReportPitchingChoice{17180};
inline constexpr U8ArrayField TeamReportBattingSortColumns{17182, 11};
inline constexpr U8ArrayField TeamReportPitchingSortColumns{17193, 11};
inline constexpr U8ArrayField TeamReportIncludeFlags{17204, 9};
}  // namespace setting

// The kinds of the combined report, in the order a run writes them (the index of
// the include boxes).
enum TeamReportKind : int {
  kTeamRoster = 0,
  kTeamBatting = 1,
  kTeamPitching = 2,
  kTeamBattingLR = 3,
  kTeamPitchingLR = 4,
  kTeamPlayerValue = 5,
  kTeamFielding = 6,
  kTeamBattingRealVsReplay = 7,
  kTeamPitchingRealVsReplay = 8,
};
inline constexpr int kTeamReportKinds = 9;

// The batting list's kinds and the pitching list's.
enum BattingReportKind : int { kBatRoster = 0, kBatStandard = 1, kBatLR = 2, kBatValue = 3 };
enum PitchingReportKind : int { kPitchStandard = 0, kPitchLR = 1 };

// One player of the team shown: his records as the player file holds them and his
// salary value (units of 10,000; 0 for a former player).
struct TeamReportPlayer {
  int record = 0;  // his record number in the player file
  PlayerRecord player;
  PlayerExtraRecord extra;
  PlayoffStatsRecord playoff;
  std::int32_t value = 0;
};

// The player files as read once when the window opens, with the record numbers of
// each team's players (its own and its former players, in file order).
struct TeamReportFiles {
  bool read = false;
  Bytes playoffBytes;  // the playoff file, decoded for a team's players only
  std::unordered_map<int, std::vector<int>> recordsByTeam;
};

// The team page's texts and colours.
struct TeamPage {
  std::array<std::string, 6> TeamLabel;  // members 0, 1, 3, 4 and 5
  std::int32_t foreColor = 0, backColor = 16777215;
  std::string fontName;
  std::optional<MediaFile> logo;  // the logo file that passed the picture test
};

struct TeamReportsState {
  // Controls of "Report Preferences".
  int IncludeIndex = 0;   // 0 "One Team", 1 "All Teams"
  int ZlistIndex = 0;     // 0 "Real", 1 "Replay", 2 "Playoffs"
  int BattingIndex = 1;   // BattingReportKind
  int PitchingIndex = 0;  // PitchingReportKind
  std::array<int, kTeamReportKinds> IncludeChecks{};
  bool PitcherBatting = false;  // "Include Pitcher Batting"
  // The team list: line i shows team TeamOrder[i].
  std::vector<int> TeamOrder;
  std::vector<std::string> TeamListLines;
  int TeamListIndex = -1;
  int KeptTeam = 0;
  int ReportIndex = 0;
  int TeamReportsLoading = 0;
  int TeamReportPrinted = 0;
  // The width of the batting grid in twips: the column widths scale by it.
  int GridWidth = 14242;

  TeamReportFiles files;
  std::vector<TeamReportPlayer> players;  // the team shown, file order, no cap
  TeamPage page;
  TextGrid BatterGrid, BatterFooterGrid, PitcherGrid, PitcherFooterGrid;
};

// ---- Window events ----
// Load: the lists take their entries and the stored batting and pitching kinds.
void LoadTeamReports(Program& p, TeamReportsState& s);
// Activate: as after every showing and every return from a window opened over
// this one. Returns true when the team list and page were rebuilt.
bool ActivateTeamReports(Program& p, TeamReportsState& s);
// The team list rebuilt: teams in use, ordered by city with the exchange sort.
void BuildTeamList(Program& p, TeamReportsState& s);
// A click on line `line` of the team list: that team into slot 1 and its page.
void TeamListClick(Program& p, TeamReportsState& s, int line);
// The statistics list's click.
void StatisticsListClick(Program& p, TeamReportsState& s, int index);
// The statistics set the grids show: the list's choice, or the replay set when the
// league hides real statistics.
int TeamReportStatSet(const Program& p, const TeamReportsState& s);
// An include box lost focus; "E&xit".
void IncludeCheckChanged(Program& p, TeamReportsState& s, int box, int value);
void ExitTeamReports(Program& p, TeamReportsState& s);

// ---- The team page and its grids ----
// Reads the player files once for the window's session.
void ReadTeamReportFiles(Program& p, TeamReportsState& s);
void DisplayTeam(Program& p, TeamReportsState& s);
// A team shown for a reader that only prints its grids (the league web site): its
// players gathered from the session's files, the page and both grids filled in the
// views of BattingIndex and PitchingIndex. No working slot is filled; CurrentTeam,
// TeamSlot and slot 1's team number are as before afterwards.
void DisplayTeamForPrint(Program& p, TeamReportsState& s, int team);
void DisplayReport(Program& p, TeamReportsState& s);
void DisplayBattingReport(Program& p, TeamReportsState& s);
void DisplayPitchingReport(Program& p, TeamReportsState& s);
void BatterGridSort(Program& p, TeamReportsState& s);
void PitcherGridSort(Program& p, TeamReportsState& s);
// A click on the grid at (row, column): a heading or the first data row stores the
// column as the kind's sort column and sorts.
void BatterGridClick(Program& p, TeamReportsState& s, int row, int column);
void PitcherGridClick(Program& p, TeamReportsState& s, int row, int column);
// The player behind a grid row (the hidden last column), 0 for none.
int GridRowPlayer(const TextGrid& grid, int row);
// A double click on a grid row: the roster place of slot 1 whose card opens (0 for
// none: the heading row or a place past 100), with slot 1 named for the team shown
// and the window told to keep its page when it comes back.
int PrepareGridPlayerCard(Program& p, const TextGrid& grid, int row);

// The main position of a player (1..9 by his real fielding games, 10 for none) and
// the pitcher test of the batting grids.
int TeamReportMainPosition(const PlayerRecord& r);
bool CountsAsPitcher(const PlayerRecord& r);

// ---- Text and export ----
// The grid of the kind being produced (ReportIndex) as report lines: the rows,
// then for the batting and pitching kinds of the real and replay sets the totals
// line. The lines come without their ends.
std::vector<std::string> PrintGrid(Program& p, TeamReportsState& s);
// Whether the kind at ReportIndex may be written for the team shown.
bool TeamReportEligible(const Program& p, const TeamReportsState& s, int reportIndex);
// "View/Print": the report file written for one team or for every team of the list
// and presented ("TEAM" or "TEAM(S)"). Afterwards the team shown before is shown
// again, with slot 1 and CurrentTeam.
void RunTeamReport(Program& p, TeamReportsState& s);
// "CSV": the grid the export window shows: the batting grid of the team shown, or
// the heading row and every team's rows. The team shown before is shown again.
TextGrid TeamReportCsvGrid(Program& p, TeamReportsState& s);

}  // namespace bb
