// The work of the manager window, without the window: storing a team's lineup rules
// and writing its two manager records, changing every pitcher of a team at once,
// and giving every team of the league one team's profile.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;
struct ManagerRecord;
struct PlayerRecord;

// The lineup rules the window edits, as stored.
struct ManagerChoices {
  int NextLineupVsLeft = 1;   // 1..5
  int NextLineupVsRight = 6;  // 6..10
  int NeverAlterPresetLineups = 0;
  int SubForUsagePace = 1;
  int SubForTiredPlayers = 1;
  int AdvanceNextLineup = 1;
  int NeverSubAbovePa = 0;  // 0 = none, n = 50 x n plate appearances
  int ComputerGMAllowed = 1;
  int MinimumPresetLineupPlayers = 7;  // 1..9
};

// A record's rules as the window shows them: the stored values with their repairs
// (the lineup-rule defaults for a record that never had them, the computer GM
// setting read as 0 or 1, the next-lineup numbers within their ranges).
ManagerChoices ChoicesOf(ManagerRecord& m);
// The repairs of a record shown in the window: tendencies 1..20 the lists cannot
// show become 3 (7 and above), era classes above 5 become 3, the usage preference
// above 1 becomes 0.
void RepairShownProfile(ManagerRecord& m);

// The markers that keep a hand-edited profile from being overwritten by defaults.
void StampEditedProfileMarkers(ManagerRecord& m);

// Stores the choices into `team`'s record, stamps the markers and writes both of
// its manager records; then, when `saveTeam` and the team is loaded in the working
// slot, saves the team. False (with `error`) when a write failed.
bool SaveManagerSettings(Program& p, int team, const ManagerChoices& c, bool saveTeam, std::string& error);

// Both manager records of a team, written in one commit; false when the write failed.
bool WriteManagerRecordsChecked(Program& p, int team, std::string& error);

// Leaving team `from` (its choices saved) for team `to`: `to` is loaded into slot 1
// when `loadTeam`, and its own stored rules are returned (and written back with its
// markers) before anything of `from` can reach it.
ManagerChoices SwitchManagerTeam(Program& p, int from, const ManagerChoices& fromChoices, int to, bool loadTeam,
                                 std::string& error);

// The five one-time pitcher settings.
struct PitcherSettings {
  int PullStarter = -1;    // -1 no change, 0 clear, 1..10 runs
  int PullReliever = -1;   // the same
  bool PullWhenTired = false;
  int StarterEpc = -1;     // -1 no change, 0 clear, else pitches
  int RelieverEpc = -1;
};
// Who counts as a starter: the manager window takes a pitcher with at least half
// his games started; the default-managers window more than half.
enum class StarterTest { HalfOrMore, MoreThanHalf };

// Applies the settings to one pitcher (real games pitched above 0). `clearAllEpc`
// clears PermanentEpc of every player (the manager window's clear) and is then the
// caller's job.
void ApplyPitcherSettings(PlayerRecord& r, const PitcherSettings& s, StarterTest test);
// To every pitcher of `team` in `slot`; a clear of the permanent pitch counts in the
// manager window reaches all 100 roster places. Returns the players changed.
int ApplyPitcherSettingsToSlot(Program& p, int slot, int team, const PitcherSettings& s, StarterTest test);

struct SetAllTeamsResult {
  bool ok = false;
  int playerRecords = 0;     // records of the player file visited
  int pitchersChanged = 0;
  int teamsWritten = 0;
  std::vector<int> failedTeams;
  std::string error;
};
// "Set All Teams To Above Settings": the source team's choices saved; every pitcher
// of the league's player file takes the one-time settings (the file rewritten whole,
// the players loaded in slots changed alike); every other team in use takes the
// choices and the source team's tendencies, era class and lineup rules.
SetAllTeamsResult SetAllTeamsToManager(Program& p, int source, const ManagerChoices& c, const PitcherSettings& s);

// The league and further teams (1..80, 201..240) in use.
std::vector<int> TeamsInUse(Program& p);

}  // namespace bb
