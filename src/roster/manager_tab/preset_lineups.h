// The ten saved (pre-set) lineups of the slot's team edited directly, without the
// lineup card: a held player entered at a batting place, a place given a position,
// one lineup cleared, and all ten printed as a report. The lineups live in the
// players' records of the working slot and reach the team's file when it is saved;
// nothing here writes the team.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;

// Puts the held player (roster index 1..100) at batting place `place` (1..9) of
// saved lineup `number` (1..10), the place's earlier hitters leaving the lineup,
// at the position of his most real games. A place beyond 9 (a pitcher row) removes
// nobody but still moves him. No held player: a beep and nothing changes. False
// when nothing changed.
bool EnterPresetPlayer(Program& p, int number, int place, int held);

// Gives position `position` (1..10) to batting place `place` of saved lineup
// `number`; `place` 0 (no row chosen) tells the person to choose one first. A
// player without real games at the position is asked about first; No keeps his
// position. False when nothing changed.
bool SetPresetPosition(Program& p, int number, int place, int position);

// Empties saved lineup `number` for every player of the slot.
void ClearPresetLineup(Program& p, int number);

// The lines of "View/Print Pre-Set Lineups": the five lineups against left-handers
// side by side, then the five against right-handers.
std::vector<std::string> PresetLineupsReportLines(const Program& p);
// Writes those lines as the report file and presents it as a league report.
void PrintPresetLineups(Program& p);

}  // namespace bb
