// The correction chain for one player: the entry table with the 1979 shutouts, the
// player-record table around the derived repairs, the player data fixes, the
// supplementary table and, for one season's clubs never saved, the roster dates.
#include <cstddef>

#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/corrections/correction_data.h"
#include "store/corrections/correction_steps.h"
#include "store/gameday/durability.h"
#include "store/league/data_folders.h"
#include "store/team/stat_corrections.h"

namespace bb {
namespace {

// Places count from 1. MakeCorrectionRun indexes the working tables without a check, so both entry
// points below test the place first.
bool ValidPlace(int slot, int rosterIndex) {
  return slot >= 1 && slot <= kSlotCount && rosterIndex >= 1 && rosterIndex <= kRosterPlaces;
}

// Gives null for 0, negative numbers and numbers past the table, so callers can pass on a team
// number that names no team.
TeamRecord* TeamOf(Program& p, int team) {
  auto& teams = p.directory->TeamTable;
  return team >= 1 && static_cast<std::size_t>(team) < teams.size() ? &teams[static_cast<std::size_t>(team)] : nullptr;
}

}  // namespace

CorrectionRun MakeCorrectionRun(Program& p, int slot, int rosterIndex, int team) {
  WorkingSet& w = *p.working;
  PlayerRecord& player = w.PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rosterIndex)];
  // A slot whose extra records were not loaded gives null, which keeps the chain off stale or
  // empty extras.
  PlayerExtraRecord* extra = w.ExtrasNotLoaded[static_cast<std::size_t>(slot)]
                                 ? nullptr
                                 : &w.PlayerExtraTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rosterIndex)];
  // The slot's own team is looked up apart from `team`, since the two numbers can differ.
  const TeamRecord* slotTeam = TeamOf(p, w.SlotTeamNumber[static_cast<std::size_t>(slot)]);
  return CorrectionRun{p,
                       slot,
                       rosterIndex,
                       team,
                       CorrectionTables(p),
                       CorrectionSubject(player, extra, TeamOf(p, team), slotTeam, p.rules->LeagueRules.UseTransactionDates == 1),
                       ProjectionLabelShown(p.folders.ActiveLeagueFolder)};
}

// The first table runs before the estimates and the second after them, so its rows see the derived
// values. ForgetKeys follows each short-name repair because the next table matches rows by name.
void ApplyPlayerRecordCorrections(CorrectionRun& run) {
  const CorrectionTableSet& t = run.tables;
  CorrectionSubject& s = run.subject;
  PlayerRecord& r = s.player;
  ApplyCorrectionTable(t.PlayerRecords[0], s);
  ShortNameOfCommonSurname(r);
  s.ForgetKeys();
  EstimateBatterIntentionalWalks(r);
  EstimatePitcherIntentionalWalks(r);
  // Rates just a pitcher with no durability yet; a rating already present is kept.
  if (r.PitchingTotals[0].GamesPitched > 0 && r.Durability == 0)
    RateSlotPlayerFromStats(run.program, run.slot, run.rosterIndex);
  FillGamesAtPitcher(r);
  SplitIntentionalWalks(r);
  DefaultOutfieldArm(r);
  MoveHomePark2003(r, t.Parks);
  ShortNameForNoname(r);
  s.ForgetKeys();
  ApplyCorrectionTable(t.PlayerRecords[1], s);
  RescaleSplitBattingLines(r);
}

// The order is part of the result: each step reads what the steps before it left in the record.
// The 1979 shutouts, for instance, use the season and games pitched as they stand after the first
// entry table.
void RunCorrectionChain(CorrectionRun& run) {
  const CorrectionTableSet& t = run.tables;
  CorrectionSubject& s = run.subject;
  PlayerRecord& r = s.player;
  ZeroOutsOfNonPitcher(r);
  ApplyCorrectionTable(t.Entry[0], s);
  if (r.StatYear == 1979 && r.PitchingTotals[0].GamesPitched > 0) ApplyColumnTable(t.Shutouts1979, s);
  ApplyCorrectionTable(t.Entry[1], s);
  ApplyPlayerRecordCorrections(run);
  ApplyPlayerDataFixes(run);
  ApplySupplementaryCorrections(run);
  if (RosterAvailability2012Applies(run)) ApplyRosterAvailability2012(run);
}

void ApplyHistoricalStatCorrections(Program& p, int slot, int rosterIndex) {
  if (!ValidPlace(slot, rosterIndex)) return;
  CorrectionRun run = MakeCorrectionRun(p, slot, rosterIndex, p.working->CurrentTeam);
  RunCorrectionChain(run);
}

// Builds the same run as the full chain but hands it to the overload that takes a CorrectionRun,
// so no other correction is applied.
void NormalizeImportFirstNames(Program& p, int slot, int rosterIndex) {
  if (!ValidPlace(slot, rosterIndex)) return;
  CorrectionRun run = MakeCorrectionRun(p, slot, rosterIndex, p.working->CurrentTeam);
  NormalizeImportFirstNames(run);
}

}  // namespace bb
