// The draft screen's work without its window: the pick on the clock, a pick placed
// on its team, the round-by-round draft run until something stops it, and the
// texts of "View Picks>" and "Team Snapshot".
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace bb {

struct Program;

struct DraftFlow {
  int CurrentDraftRound = 0;
  int CurrentPickNumber = 0;
  // Picks of a team that was full when it came on the clock: nobody was placed, the
  // clock moved on. Held here only, so the draft log never names a player for them.
  std::set<std::pair<int, int>> PassedPicks;
  bool PauseRequested = false;
};

// What "On The Clock" shows.
struct DraftClock {
  std::string PickLabel;  // "Round:" and the round; empty before the first search
  std::string TeamLabel;  // the team's city, " Draft Complete " or " Select Draft Team "
  std::int32_t ForeColor = 0;
  std::int32_t BackColor = 0xFFFFFF;
  bool Open = false;  // a pick is on the clock
};

// The first open pick of rounds 1..Rounds (pick numbers 1..240), passed picks left
// out: DraftingTeam, the round and the pick number are set (the team 0 when none).
DraftClock FindPickOnTheClock(Program& p, DraftFlow& f);
// " Select Draft Team " (manual) or " Draft Complete " in black on white.
DraftClock NoTeamClock(bool manual);
// The chosen team in its home colours.
DraftClock TeamClock(const Program& p, int team, const std::string& pickLabel);

enum class PickPlacement { Placed, TeamFull, NotSaved };

// `PutPlayerOnTeam`: player `player` onto DraftingTeam's first free roster place.
// With `enterPick` the pick on the clock takes him (round-by-round); a manual pick
// keeps no round. The team record, the player record and both draft-log records
// go out in one commit; a failed save changes nothing in memory either. A full team
// is told "This team is full!" and nothing changes.
PickPlacement PutPlayerOnTeam(Program& p, DraftFlow& f, int player, bool enterPick);

enum class DraftStop {
  Paused,           // a pause rule; the next team is on the clock
  HumanOnTheClock,  // a person picks next: the pool was rebuilt for him
  NoFreeAgents,     // "There are no more available free agents!"
  Complete,         // "Round-By-Round Draft Is Complete (...)!"
  UnknownManager,   // a general manager kind that is neither human nor computer
  NotSaved,         // a pick could not be saved (the person was told)
};
struct DraftRun {
  DraftStop Stop = DraftStop::Complete;
  int PicksMade = 0;
};
// "&Continue Draft": computer picks until a pause rule, a human general manager,
// an empty pool or the end. `afterPick` (may be empty) runs between picks.
DraftRun ContinueDraft(Program& p, DraftFlow& f, const std::function<void()>& afterPick = {});

// "&Draft Player". Round-by-round the pick on the clock takes the player and the
// draft goes on as "&Continue Draft" (the run is returned); manual puts him on the
// chosen team. False when refused or not saved.
struct DraftPlayerResult {
  bool Placed = false;
  bool Continued = false;
  DraftRun Run;
};
DraftPlayerResult DraftPlayerCommand(Program& p, DraftFlow& f, bool manual);

// "&Computer Suggest": the suggestion becomes the chosen player (0 and a message
// with no team).
int ComputerSuggestCommand(Program& p);

// The team chosen in the manual draft's team list, loaded into slot 1; CurrentTeam
// stays as it was.
void ChooseManualDraftTeam(Program& p, int team);

// "View Picks>" lines for `team`, and "Team Snapshot" lines (the team is loaded
// into slot 3; CurrentTeam and TeamSlot stay).
std::vector<std::string> DraftPicksLines(Program& p, int team);
std::vector<std::string> TeamSnapshotLines(Program& p, int team);

// "Opening Screen": the start-up screen 5 when checked, back to 0 from 5 when not;
// the settings are saved only when that changes.
inline constexpr int kDraftStartUpScreen = 5;
void SetDraftOpeningScreen(Program& p, bool checked);
bool DraftOpeningScreenChecked(const Program& p);

}  // namespace bb
