// Who makes each team's draft picks, a person or the computer, and for a computer
// general manager how much each of six needs weighs. Both live in the draft log:
// the kinds in its first record, the priorities in its second.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bb {

struct Program;

inline constexpr int kHumanGeneralManager = 0;
inline constexpr int kComputerGeneralManager = 1;
// The needs a computer general manager weighs, by priority number 1..6.
inline constexpr const char* kGeneralManagerNeeds[6] = {"Starting Pitching",   "Relief Pitching", "Hitting For Power",
                                                        "Hitting For Average", "Team Defense",    "Team Speed"};

struct GeneralManagersState {
  std::vector<int> Teams;  // the teams in use, by city
  int CurrentTeam = 0;     // 0 = none
};

// What the window shows of the current team.
struct GeneralManagerView {
  bool Shown = false;
  int Option = 0;  // 1 "Human", 2 "Computer"
  std::string KindCaption;         // "<city> General Manager"
  std::string PreferencesCaption;  // "<city> Preferences"
  std::string TeamLabel;
  std::int32_t ForeColor = 0, BackColor = 0;
  std::array<int, 6> Priorities{};
};

// Activation: record 1 of the draft log read again, the team list rebuilt, the first
// team current (none in a league without teams in use).
void ActivateGeneralManagers(Program& p, GeneralManagersState& s);
void ChooseGeneralManagerTeam(GeneralManagersState& s, int listIndex);
GeneralManagerView ShowGeneralManager(const Program& p, const GeneralManagersState& s);

// The kind of the current team from option 1 or 2; memory only.
void SetGeneralManagerKind(Program& p, const GeneralManagersState& s, int option);
// Priority k (1..6) of the current team, held to 0..10; the draft log is saved at
// once. False when the save failed (the person was told).
bool SetGeneralManagerPriority(Program& p, const GeneralManagersState& s, int k, int value);
// The Tools commands; memory only.
void SetAllGeneralManagers(Program& p, const GeneralManagersState& s, int kind);
// Priorities 1..10 of every team number become 0; the kinds stay.
void DefaultGeneralManagers(Program& p);
// "&Ok": the draft log saved.
bool SaveGeneralManagers(Program& p);

}  // namespace bb
