// What the moves of several players share: the five records a player has at his
// record number, the next record number of the player file as a commit will leave
// it, and the clean-up of a departing player's roles and daily-lineup entries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {

struct Program;
struct TeamRecord;
class Journal;

// The largest record number a player file may reach (record numbers are 16-bit).
inline constexpr std::int64_t kLastPlayerRecordNumber = 32767;

// The five records a player has at his record number.
struct PlayerRecordSet {
  PlayerRecord player;
  PlayerExtraRecord extra;
  PlayerVsTeamRecord vsTeam;
  PlayoffStatsRecord playoff;
  PitchCountRecord pitchCounts;
};

// The set loaded at `slot` and roster place `index`.
PlayerRecordSet LoadedPlayerSet(const Program& p, int slot, int index);
void PutLoadedPlayerSet(Program& p, int slot, int index, PlayerRecordSet set);
// Cleared satellite records (what a player with no history beside his record has).
PlayerRecordSet ClearedSatellites(PlayerRecord player);

// All five records of `set` at `n`, queued in `j`.
void QueuePlayerSet(Program& p, Journal& j, std::int64_t n, const PlayerRecordSet& set);
// The player and extra records alone.
void QueuePlayerAndExtra(Program& p, Journal& j, std::int64_t n, const PlayerRecord& r, const PlayerExtraRecord& x);

// The record number a new player takes once what `j` has queued is applied: one
// past every record the player file holds or the journal appends, a partial last
// record counted whole. Nothing when it would pass kLastPlayerRecordNumber.
std::optional<std::int64_t> NextPlayerRecordNumber(Program& p, const Journal& j);

// The manager roles a player leaves behind when he moves: rotation, bullpen, closer,
// setup, pinch-hitter, depth-chart choices and the starter's inning limits.
void ClearMovedPlayerRoles(PlayerRecord& r);
// Every daily-lineup entry of `team` (all three grids) that names roster place
// `index`, with its paired position entry.
void ClearDailyLineupPlace(Program& p, int team, int index);

// The fields a created player starts with on `team` (its park, league and season);
// every other field keeps what `r` held.
void SetCreatedPlayerDefaults(PlayerRecord& r, const TeamRecord& t, int team);

// Commits `j`, in which team saves have been queued when `teamsQueued` (the league's
// ranked tables then go with them). Throws when the commit fails; nothing is changed.
void CommitTeamJournal(Program& p, Journal& j, bool teamsQueued);

// Commits `j` with the saves of the teams given as (team, slot) pairs added to it,
// in that order. A failure is told once ("`what` could not be saved") and nothing
// is changed; the caller reads the teams back. Leaves TeamSlot and CurrentTeam at
// the last pair.
bool CommitTeamSaves(Program& p, const std::string& what, Journal& j,
                     const std::vector<std::pair<int, int>>& teamSlots);

}  // namespace bb
