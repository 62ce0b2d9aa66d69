// The author's tools that set every team of the active league back to the computer
// manager's defaults, the last step of preparing an older season: the per-player
// usage rules and limits, pinch-hitter order, depth chart, pitching roles and
// tendencies of each team, and, separately, its saved computer lineups.
#pragma once

namespace bb {

struct Program;

// The defaults of the team loaded in `slot` (CurrentTeam), in the order they build on
// one another: every player's manager settings, usage limits from the real season,
// pinch-hitter order, depth chart, pitching roles, tendencies, and the depth chart
// again with the roles in place. Nothing is written.
void ResetTeamManagerDefaults(Program& p, int slot, int team);

// Every team in use (1..80, 201..240) loaded in slot 1, reset and saved. Throws when a
// team cannot be saved.
void UpdateDepthManagersEtc(Program& p);
// "Update Depth, Rotation, Managers, Player Usage": asks first, then ends with
// "Managers Updated!" (or the save failure).
void UpdateDepthManagersEtcCommand(Program& p);

// Every team in use loaded in slot 1, its saved computer lineups built again, saved.
void CreateSavedLineups(Program& p);
// "Create Saved Lineups": asks first, then ends with "Lineups DONE!".
void CreateSavedLineupsCommand(Program& p);

}  // namespace bb
