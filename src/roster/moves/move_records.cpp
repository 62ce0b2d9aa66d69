/*
 * Carries players' record sets between the loaded roster tables and the journal that later updates
 * the league's files. A move takes the set at a slot and roster place, alters it, asks for a fresh
 * record number where one is needed, queues the records in a Journal and ends in one of the commit
 * functions. Because queued records are not yet in the files, the next free number counts the
 * queued length too. The tables in p.working and p.directory change at once and are not rolled
 * back here when a commit fails.
 */
#include "roster/moves/move_records.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "roster/roster_hub.h"
#include "store/journal/journal.h"
#include "store/league/game_results.h"
#include "store/league/ranked_tables.h"
#include "store/save_failure.h"
#include "store/team/team_io.h"

namespace bb {

namespace {

std::size_t At(int n) { return static_cast<std::size_t>(n); }

// The two arrays are parallel, so both are zeroed at the same k, and the loop runs on after a
// match. With index 7 and players {3, 7, 7} the result is {3, 0, 0}, the last two positions zeroed
// as well.
template <std::size_t N>
void ClearEntries(std::array<std::uint8_t, N>& players, std::array<std::uint8_t, N>& positions, int index) {
  for (std::size_t k = 0; k < N; ++k) {
    if (players[k] != index) continue;
    players[k] = 0;
    positions[k] = 0;
  }
}

}  // namespace

PlayerRecordSet LoadedPlayerSet(const Program& p, int slot, int index) {
  const WorkingSet& w = *p.working;
  const std::size_t s = At(slot), i = At(index);
  return {w.PlayerTable[s][i], w.PlayerExtraTable[s][i], w.PlayerRecord3Table[s][i], w.PlayerPlayoffTable[s][i],
          w.PitchCountTable[s][i]};
}

// Only the working tables change. The roster number the directory keeps for the place is the
// caller's to set.
void PutLoadedPlayerSet(Program& p, int slot, int index, PlayerRecordSet set) {
  WorkingSet& w = *p.working;
  const std::size_t s = At(slot), i = At(index);
  w.PlayerTable[s][i] = std::move(set.player);
  w.PlayerExtraTable[s][i] = std::move(set.extra);
  w.PlayerRecord3Table[s][i] = std::move(set.vsTeam);
  w.PlayerPlayoffTable[s][i] = std::move(set.playoff);
  w.PitchCountTable[s][i] = std::move(set.pitchCounts);
}

// Each satellite is built by decoding no bytes, so its cleared form comes from the same decoder
// that reads the files.
PlayerRecordSet ClearedSatellites(PlayerRecord player) {
  PlayerRecordSet set;
  set.player = std::move(player);
  set.extra = DecodePlayerExtraRecord(Bytes());
  set.vsTeam = DecodePlayerVsTeamRecord(Bytes());
  set.playoff = DecodePlayoffStatsRecord(Bytes());
  set.pitchCounts = DecodePitchCountRecord(Bytes());
  return set;
}

// n alone picks the place in both files and is not compared with r.PlayerRecordNumber, so the
// caller must keep the two equal.
void QueuePlayerAndExtra(Program& p, Journal& j, std::int64_t n, const PlayerRecord& r, const PlayerExtraRecord& x) {
  j.WriteRecord(p.LeagueFile(kPlayerFileName), n, kPlayerRecordLength, EncodePlayerRecord(r));
  j.WriteRecord(p.LeagueFile(kPlayerExtraFileName), n, kPlayerExtraRecordLength, EncodePlayerExtraRecord(x));
}

void QueuePlayerSet(Program& p, Journal& j, std::int64_t n, const PlayerRecordSet& set) {
  QueuePlayerAndExtra(p, j, n, set.player, set.extra);
  j.WriteRecord(p.LeagueFile(kPlayerVsTeamFileName), n, kPlayerVsTeamRecordLength, EncodePlayerVsTeamRecord(set.vsTeam));
  j.WriteRecord(p.LeagueFile(kPlayoffStatsFileName), n, kPlayoffStatsRecordLength, EncodePlayoffStatsRecord(set.playoff));
  j.WriteRecord(p.LeagueFile(kPitchCountFileName), n, kPitchCountRecordLength, EncodePitchCountRecord(set.pitchCounts));
}

std::optional<std::int64_t> NextPlayerRecordNumber(Program& p, const Journal& j) {
  const auto file = p.LeagueFile(kPlayerFileName);
  // Queued records may reach past the end of the file, so the larger length counts. With L bytes
  // to a record, a length of 2L + 1 rounds up to 3 records and gives number 4; an empty file gives
  // 1.
  const std::uint64_t length = std::max(FileLength(file), j.QueuedLength(file));
  const auto n = static_cast<std::int64_t>((length + kPlayerRecordLength - 1) / kPlayerRecordLength) + 1;
  if (n > kLastPlayerRecordNumber) return std::nullopt;
  return n;
}

void ClearMovedPlayerRoles(PlayerRecord& r) {
  ClearDepartingPlayerRoles(r);
  r.StarterDontPitchPast.fill(0);
}

void ClearDailyLineupPlace(Program& p, int team, int index) {
  // Zero is what a cleared entry holds, so an index of 0 would match empty entries and wipe their
  // positions.
  if (index < 1) return;
  ManagerRecord& m = p.directory->ManagerTable[At(team)];
  ManagerLineupRecord& plan = p.directory->ManagerPlanTable[At(team)];
  ClearEntries(m.DailyLineupPlayers, m.DailyLineupPositions, index);
  ClearEntries(plan.DailyLineupPlayersJanFeb, plan.DailyLineupPositionsJanFeb, index);
  ClearEntries(plan.DailyLineupPlayersNovDec, plan.DailyLineupPositionsNovDec, index);
}

void SetCreatedPlayerDefaults(PlayerRecord& r, const TeamRecord& t, int team) {
  r.FirstName = "NoName";
  r.LastName = "NoName";
  r.ShortName = "Noname";
  r.Bats = 'R';
  r.Throws = 'R';
  r.PlayerTeamNumber = static_cast<std::int16_t>(team);
  // Above 80 the byte keeps what it held, and PlayerTeamNumber alone carries the team.
  if (team <= 80) r.LegacyTeamByte = static_cast<std::uint8_t>(team);
  r.StatParkNumber = t.TeamHomeParkNumber;
  r.StatLeague = t.TeamLeagueNumber;
  r.StatYear = t.TeamSeasonYear;
  r.Age = 20;
  r.Durability = 5;
  r.BaseRunningRating = 5;
  r.ClutchPitchingRating = 5;
  r.HitAndRunRating = 5;
  r.HoldRunnersRating = 0;
  r.SpecialtyPitch = r.BuntSacRating = r.BuntHitRating = r.GroundBallTendency = r.PitcherType = r.StealJumpRating = 100;
  r.CombinedBattingLine = StatLine{};
  r.CombinedPitchingLine = StatLine{};
  r.FieldingRange.fill(0);
  for (int kind = kRealKind; kind <= kReplayKind; ++kind) {
    for (int pos = 1; pos <= 9; ++pos) {
      FieldingLine& f = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kind, pos))];
      f.GamesAtPosition = 0;
      f.Putouts = f.Assists = 0;
      f.FieldingErrors = f.DoublePlaysTurned = f.TriplePlaysTurned = 0;
    }
  }
  r.OutfieldArm = 0;
  r.CatcherArm = 0;
  // Available the whole year, as a window never set is read by the games; a zero
  // month or day is no choice the editor's lists hold.
  r.AvailableFromMonth = 1;
  r.AvailableFromDay = 1;
  r.AvailableToMonth = 12;
  r.AvailableToDay = 31;
}

// The ranked tables are queued before the commit so that they are written together with the teams.
// If the commit throws they are forgotten and the exception goes on to the caller; the game
// results are noted as written only after success.
void CommitTeamJournal(Program& p, Journal& j, bool teamsQueued) {
  if (teamsQueued) QueueRankedTables(p, j);
  try {
    j.Commit();
  } catch (...) {
    if (teamsQueued) ForgetRankedTables(p);
    throw;
  }
  if (teamsQueued) NoteGameResultsWritten(p);
}

bool CommitTeamSaves(Program& p, const std::string& what, Journal& j,
                     const std::vector<std::pair<int, int>>& teamSlots) {
  return SaveOrTell(p, what, [&] {
    // Gathered once and copied for each pair, so the teams differ only in Team and Slot.
    const TeamSaveContext context = GatherTeamSaveContext(p);
    bool queued = false;
    for (const auto& [team, slot] : teamSlots) {
      TeamSaveContext c = context;
      c.Team = team;
      c.Slot = slot;
      // The call stands left of the || so that it runs for each pair; the other way round, the
      // first team queued would keep the later ones from being saved.
      queued = SaveTeamInto(p, c, j) || queued;
    }
    CommitTeamJournal(p, j, queued);
    // Cleared only after the commit, so a commit that throws leaves these lists as they were.
    for (const auto& [team, slot] : teamSlots) p.working->RemovedFromRoster[At(slot)].clear();
  });
}

}  // namespace bb
