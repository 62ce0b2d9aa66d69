/*
 * Places, checks and clears the roster indexes in the manager record's ReliefChoiceGrid. The
 * record is that of CurrentTeam while the players are looked up in the given slot, so callers must
 * pass the slot that holds this team. Placing ends with the same check a redraw makes.
 */
#include "roster/manager_tab/preferred_relievers.h"

#include "platform/numbers/index_cast.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "roster/manager_tab/card_rules.h"

namespace bb {
namespace {

// Null when CurrentTeam has no entry in the table, so callers test the result before use.
ManagerRecord* ReliefRecord(Program& p) {
  const int team = p.working->CurrentTeam;
  if (team < 1 || team >= static_cast<int>(p.directory->ManagerTable.size())) return nullptr;
  return &p.directory->ManagerTable[U(team)];
}

bool ReliefSituation(int score, int inning) { return score >= 0 && score <= 6 && inning >= 0 && inning <= 6; }

}  // namespace

bool PlacePreferredReliever(Program& p, int slot, int held, int score, int inning, int row) {
  if (held < 1 || held > kRosterPlaces) {
    CardMessage(p, "You must highlight a pitcher!", "No player highlighted!");
    return false;
  }
  if (!ReliefSituation(score, inning)) {
    CardOk(p, "You must select a score and inning!");
    return false;
  }
  ManagerRecord* m = ReliefRecord(p);
  if (m == nullptr || row < 0 || row > 2 || slot < 1 || slot > kSlotCount) return false;
  // The pitcher's earlier entry goes first: with choices 12, 7, 0 and player 12 placed on row 2,
  // the result is 0, 7, 12.
  for (int choice = 1; choice <= 3; ++choice) {
    std::uint8_t& e = m->ReliefChoiceGrid[ReliefChoiceIndex(inning, score, choice)];
    if (e == held) e = 0;
  }
  m->ReliefChoiceGrid[ReliefChoiceIndex(inning, score, row + 1)] = static_cast<std::uint8_t>(held);
  // Called for what it writes to the record; the returned choices are not needed here.
  CheckPreferredRelievers(p, slot, score, inning);
  return true;
}

std::array<int, 3> CheckPreferredRelievers(Program& p, int slot, int score, int inning) {
  std::array<int, 3> out{};
  ManagerRecord* m = ReliefRecord(p);
  if (m == nullptr || !ReliefSituation(score, inning) || slot < 1 || slot > kSlotCount) return out;
  const int club = p.working->SlotTeamNumber[U(slot)];
  for (int choice = 1; choice <= 3; ++choice) {
    // A reference, so a stale entry becomes 0 in the record as well as in the result.
    std::uint8_t& e = m->ReliefChoiceGrid[ReliefChoiceIndex(inning, score, choice)];
    // The range is tested first because the entry is then used as an index into the player table.
    if (e < 1 || e > kRosterPlaces || p.working->PlayerTable[U(slot)][e].PlayerTeamNumber != club) e = 0;
    out[U(choice - 1)] = e;
  }
  return out;
}

void ClearPreferredRelievers(Program& p, int slot) {
  (void)slot;
  if (ManagerRecord* m = ReliefRecord(p)) m->ReliefChoiceGrid.fill(0);
}

}  // namespace bb
