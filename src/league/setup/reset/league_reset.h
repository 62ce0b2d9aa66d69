// The league made ready for a new season: the reset run over the active league, with
// its pre-season injuries and opening-day rosters, and the league's season optionally
// added to the encyclopedia first.
//
// The run works on a copy of the league folder beside it; only when every step has
// succeeded do the folder's changes go in as one journal commit, and after it the
// data root's files (the encyclopedia's player file, the all-time record book). A
// failure anywhere leaves the league folder and the data root as they were.
#pragma once

#include <functional>
#include <string>

#include "league/setup/pitcher_rest.h"

namespace bb {

struct Program;
struct PlayerRecord;
struct PlayerExtraRecord;

// The options of the reset, as the window's check boxes set them.
struct LeagueResetOptions {
  bool OriginalActiveStatus = false;  // every player back to his original status
  bool ZeroStatistics = false;        // statistics, saved games, films and news cleared
  bool AddToEncyclopedia = false;     // with ZeroStatistics: the season added first
  bool DeleteInjuries = false;
  int PitcherRestDays = 0;            // 0..5
  bool ClearPreviousTeams = false;    // previous-team abbreviations cleared
  bool LeagueRecords = false;         // the league's record book emptied
  bool AllTimeRecords = false;        // the all-time record book emptied (asked again)
  bool ActivateAll = false;           // every player record active
  bool PreSeasonInjuries = false;     // skipped while the league uses transaction dates
  bool OpeningDayRosters = false;     // skipped while the league uses transaction dates
};

// The steps a failure can be injected at in tests: the hook is called with the name
// of each step just before it runs ("original status", "saved games", "game scores",
// "encyclopedia records", "zero statistics", "team pictures", "injuries", "rest",
// "previous teams", "league records", "emptied files", "pitch counts", "activate",
// "pre-season injuries", "opening-day rosters", "league commit", "encyclopedia",
// "all-time records"); a throw from it stops the run there.
using ResetStepHook = std::function<void(const std::string& step)>;

struct LeagueResetResult {
  bool reset = false;     // the run went through
  std::string problem;    // why it stopped (empty when it went through or was declined)
};

// The reset run: asks "Reset League?" (No changes nothing), checks what it needs
// (an encyclopedia with a bare file name when the season is to be added, league
// files it may write), runs the chosen steps, reloads the league's tables and rules
// (which restores the computer general manager rule) and says "Reset Complete!". A
// failure is told in a message and leaves everything as it was.
LeagueResetResult ResetLeague(Program& p, const LeagueResetOptions& options, const LeagueJobProgress& progress = {},
                              const ResetStepHook& hook = {});

// One player's pre-season injury, the draws made in their fixed order (those a
// failed condition makes no use of included). `eraSeasonGames` is the season length
// of his year in league 1. His return date (and injury type) are cleared first.
void DrawPreSeasonInjury(Program& p, PlayerRecord& r, PlayerExtraRecord& x, int eraSeasonGames);

// The pre-season injuries of the team loaded in slot 1: every roster place whose
// player belongs to `team`, in roster order.
void DrawTeamPreSeasonInjuries(Program& p, int team);

// Pre-season injuries for every player on a team in use (teams 1..80, 201..240),
// one commit. Throws std::runtime_error when it fails (nothing is changed then).
void CreatePreSeasonInjuries(Program& p);

// Opening-day rosters: every team in use made all inactive (injured players not
// available) and its active roster built by the computer general manager within the
// active roster limit, one commit. Throws std::runtime_error.
void GenerateOpeningDayRosters(Program& p);

// The caption of the opening-day roster box for the league's active roster limit
// ("Generate 25 Man Rosters", "Generate 26 Man Rosters" ...).
std::string OpeningDayRosterCaption(int activeRosterLimit);

}  // namespace bb
