// What every posting step reads of a finished game: the slot's team and its
// players, and a player's figures of this game (both hand splits summed).
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {

struct TeamRecord;

// A player's line of this game: kind 3 of his records (in a playoff game the
// posting first makes them the playoff record less its copy at the first pitch).
struct GameFigures {
  StatLine bat;   // both splits
  StatLine pit;   // both splits, every count "allowed"
  const BattingExtraLine* ext = nullptr;
  const PitchingTotalsLine* tot = nullptr;
  std::array<const FieldingLine*, 10> field{};  // positions 1..9
  int Outs() const { return tot->OutsPitched; }
  int TotalBases() const { return bat.BaseHits + bat.Doubles + 2 * bat.Triples + 3 * bat.HomeRuns; }
  int PlateAppearances() const {
    return bat.AtBats + bat.BasesOnBalls + bat.HitByPitch + bat.SacrificeHits + bat.SacrificeFlies;
  }
  int Errors() const;
};
GameFigures FiguresOf(const PlayerRecord& r);

bool PlayoffPosting(const Program& p);
// The roster place k (1..100) of a side; side and k are checked by the caller.
// These and OnSideTeam are defined here: the posting walks every roster place of a
// side many times over, and a call for each place costs more than its test.
inline PlayerRecord& SlotPlayer(Program& p, int side, int k) {
  return p.working->PlayerTable[static_cast<std::size_t>(side)][static_cast<std::size_t>(k)];
}
inline PlayerExtraRecord& SlotExtra(Program& p, int side, int k) {
  return p.working->PlayerExtraTable[static_cast<std::size_t>(side)][static_cast<std::size_t>(k)];
}
inline int SlotTeam(const Program& p, int side) { return p.working->SlotTeamNumber[static_cast<std::size_t>(side)]; }
TeamRecord& TeamOf(Program& p, int team);
// The player at roster place k belongs to the side's team (k 0 never does).
inline bool OnSideTeam(const Program& p, int side, int k) {
  if (side < 1 || side > 2 || k < 1 || k > kRosterPlaces) return false;
  const WorkingSet& w = *p.working;
  return w.PlayerTable[static_cast<std::size_t>(side)][static_cast<std::size_t>(k)].PlayerTeamNumber ==
         w.SlotTeamNumber[static_cast<std::size_t>(side)];
}
// Roster index of the n-th pitcher the side used (0 when none).
int PitcherUsed(const Program& p, int side, int n);
int PitchersUsedCount(const Program& p, int side);
// The side that won: more runs, side 2 on equal runs.
int WinningSide(const Program& p);
// Int(team number / 10 + 0.999) is the same for both teams.
bool DivisionGame(const Program& p);
// Trimmed text of the first 15 characters of a team's city.
std::string CityOf(Program& p, int team);

}  // namespace bb
