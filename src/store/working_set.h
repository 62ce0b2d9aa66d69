// The working set: the teams loaded into slots 1..3 with their players' records
// and the per-slot tables derived at load, and the selectors every area shares.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "store/player_record.h"
#include "store/player_satellites.h"
#include "store/team_sounds.h"

namespace bb {

// Slots: 1 visiting team, 2 home team, 3 a work slot.
inline constexpr int kSlotCount = 3;
inline constexpr int kRosterPlaces = 100;

// A per-slot table indexed [slot 1..3][roster place 1..100]; index 0 of either is unused.
template <class T>
using SlotTable = std::array<std::array<T, kRosterPlaces + 1>, kSlotCount + 1>;

struct WorkingSet {
  SlotTable<PlayerRecord> PlayerTable;
  SlotTable<PlayerExtraRecord> PlayerExtraTable;
  SlotTable<PlayerVsTeamRecord> PlayerRecord3Table;
  SlotTable<PlayoffStatsRecord> PlayerPlayoffTable;
  SlotTable<PitchCountRecord> PitchCountTable;

  int TeamSlot = 1;                         // the working slot
  int CurrentTeam = 0;                      // the team number shown, edited, loaded or saved
  int RosterIndex = 0;                      // the player within a slot (1..100)
  std::array<int, kSlotCount + 1> SlotTeamNumber{};  // the team loaded in each slot
  int StatSet = 1;                          // 1 real, 2 replay, 3 playoff
  int HandSplit = 1;                        // 1 versus left-handers, 2 versus right-handers

  // Team sound sets by team number 1..240 (81..200 unused).
  std::vector<TeamSoundsRecord> TeamSoundTable = std::vector<TeamSoundsRecord>(241);
  // Dates with a game result of the team last loaded, [day 1..31][month 1..12].
  TeamPlayedOnDateTable TeamPlayedOnDate{};

  // The whole player file by record number (element 0 unused), for the tools that
  // work on every player of the league.
  std::vector<PlayerRecord> LeaguePlayerTable;
};

}  // namespace bb
