// The batter-versus-pitcher analysis: which batters and pitchers each frame lists,
// what every grid cell holds, the picker's chances of one matchup, and the window's
// steps (team and opponent choices, list changes, exit) over the state the program
// keeps for it (ReportState::MatchupAnalysis). The window only shows that state.
#pragma once

#include <string>
#include <vector>

#include "engine/picker/outcome_rates.h"
#include "game/player_card_request.h"

namespace bb {

struct Program;
struct PlayerRecord;
struct MatchupAnalysisState;
struct TextGrid;

// The minimum lists: entry 0 is the dash (no minimum), entry k stands for k steps.
inline constexpr int kMatchupPaStep = 50, kMatchupPaEntries = 12;
inline constexpr int kMatchupGamesStep = 10, kMatchupGamesEntries = 6;
inline constexpr int kMatchupStartsStep = 5, kMatchupStartsEntries = 10;
inline constexpr int kMatchupInningsStep = 25, kMatchupInningsEntries = 10;
inline constexpr const char* kMatchupDash = "-------------------";
inline constexpr const char* kMatchupTeamDash = "-------------------------";
inline constexpr const char* kMatchupHiddenCell = "--------------------------";
std::vector<std::string> MatchupMinimumEntries(int step, int entries);
inline const char* const kMatchupPitcherTypes[] = {"All", "Starting Pitchers", "Relief Pitchers"};
inline const char* const kMatchupDisplays[] = {"Play% (Hit, 2B, 3B, HR, BB, K)", "Averages (Avg, OB, Slug, OPS)"};

// The position 1..9 with the most real games (the lower on a tie); with none 10
// ("DH"), or 11 ("PH") for a season before 1973.
int MatchupMainPosition(const PlayerRecord& r);
// The main position's abbreviation as two characters.
std::string MatchupMainPositionText(Program& p, const PlayerRecord& r);
// The "Pos" cell: the positions 2..9 by real games, most played first in steps of ten
// games, each with its range rating, while the text is under nine characters.
std::string MatchupPositionText(Program& p, const PlayerRecord& r);

// Which players a slot's grids list.
struct MatchupListRules {
  int minPaIndex = 0, minGamesIndex = 0, minStartsIndex = 0, minInningsIndex = 0;
  int pitcherType = 0;
  bool inGame = false;
  bool hideInLineup = false, hideUnavailable = false;
};
std::vector<int> MatchupBatterList(Program& p, int slot, const MatchupListRules& rules);
std::vector<int> MatchupPitcherList(Program& p, int slot, const MatchupListRules& rules);

// The picker's chances of one matchup, per 1000 plate appearances. Outside a game
// the call is the analysis's, in `park`; during one the game's park and situation
// hold. The statistics set, the working slot and team, the picker's matchup values
// and the generator are as they were afterwards. No chances in a league that hides
// its real statistics.
struct MatchupRates {
  bool computed = false;
  OutcomeRates rates;
};
MatchupRates ComputeMatchupRates(Program& p, int batterSlot, int batter, int pitcherSlot, int pitcher, int park,
                                 bool inGame, int statSet);
// The chance cells of a row: six "##0.0" percentages (display 0) or four averages.
std::vector<std::string> MatchupRateCells(const OutcomeRates& r, int display);

// The grids of a slot as the state stands (every call builds them anew).
TextGrid MatchupBatterGrid(Program& p, const MatchupAnalysisState& s, int slot);
TextGrid MatchupPitcherGrid(Program& p, const MatchupAnalysisState& s, int slot);

// ---- The window's steps.
// Once per run: the stored list choices (each clamped into its list).
void LoadMatchupAnalysis(Program& p);
// Each opening: the team lists, the frames' slots and, during a game, both teams.
void ActivateMatchupAnalysis(Program& p);
// The roster window's opening: its TeamSlot and CurrentTeam are kept for the exit.
void KeepMatchupCaller(Program& p);
// Entry `entry` of the team list of `frame` (0 the dash).
void ChooseMatchupTeam(Program& p, int frame, int entry);
// Entry `entry` of a frame's opposing-pitcher or opposing-batter list.
void ChooseMatchupPitcher(Program& p, int frame, int entry);
void ChooseMatchupBatter(Program& p, int frame, int entry);
// A minimum list or the pitcher type changed (0 PA, 1 G, 2 GS, 3 IP, 4 type).
void ChangeMatchupList(Program& p, int list, int index);
void ChangeMatchupDisplay(Program& p, int display);
void ChangeMatchupHide(Program& p, bool inLineup, bool unavailable);
// A press on a data row of a frame's grid: its rows sorted on `column`, the left
// button ascending and the right descending.
void SortMatchupGrid(Program& p, int frame, bool pitcherGrid, int column, bool ascending);
// The card a double click on `row` of a frame's grid opens; player 0 for none.
PlayerCardRequest MatchupCardOf(Program& p, int frame, bool pitcherGrid, int row);
// "Exit": the caller's slot and team back, the grids hidden, the minimums stored.
void ExitMatchupAnalysis(Program& p);

// The window's size on a screen (pixels): 80 % of the screen's height on a screen
// wider than 2.1 times its height, else 90 %, the width in the designed proportion;
// the designed size when either would not fit.
struct MatchupWindowSize {
  int width = 0, height = 0;
};
MatchupWindowSize MatchupWindowSizeOn(int screenWidth, int screenHeight, int designWidth, int designHeight);

}  // namespace bb
