// The steps of the correction chain for one player, and the fixed repairs between
// its tables. The chain's entry (ApplyHistoricalStatCorrections) and the name
// normalisation are in store/team/stat_corrections.h.
#pragma once

#include <cstdint>

#include "store/corrections/correction_table.h"

namespace bb {

struct Program;
struct PlayerRecord;
struct CorrectionTableSet;
struct ParkCorrections;

inline constexpr std::uint8_t kCorrectionsStamp = 99;
inline constexpr std::uint8_t kNamesNormalizedStamp = 123;
inline constexpr std::uint8_t kTeamSavedStamp = 33;

// One player's pass through the chain: where he stands and what the steps see.
struct CorrectionRun {
  Program& program;
  int slot;
  int rosterIndex;
  int team;  // CurrentTeam
  const CorrectionTableSet& tables;
  CorrectionSubject subject;
  bool projectionLeague;  // the main window's projection label is shown
};
// The run for the player at (slot, rosterIndex) of the team `team`.
CorrectionRun MakeCorrectionRun(Program& p, int slot, int rosterIndex, int team);

// The chain's steps in their order (the entry table and the repairs without a key
// come first).
void RunCorrectionChain(CorrectionRun& run);
void ApplyPlayerRecordCorrections(CorrectionRun& run);
void ApplyPlayerDataFixes(CorrectionRun& run);
void ApplySupplementaryCorrections(CorrectionRun& run);
void MarkSwitchHitters(CorrectionRun& run);
void FixPassedBalls1979(CorrectionRun& run);
void NormalizeImportFirstNames(CorrectionRun& run);
// The chain's last step and its gate: a player of 2012 on a club of 2012 with real
// wins and losses that has never been saved.
bool RosterAvailability2012Applies(const CorrectionRun& run);
void ApplyRosterAvailability2012(CorrectionRun& run);

// The repairs without a key, in the order the chain runs them (each leaves a record
// that already satisfies it alone).
void ZeroOutsOfNonPitcher(PlayerRecord& r);
void ShortNameOfCommonSurname(PlayerRecord& r);
void EstimateBatterIntentionalWalks(PlayerRecord& r);
void EstimatePitcherIntentionalWalks(PlayerRecord& r);
void FillGamesAtPitcher(PlayerRecord& r);
void SplitIntentionalWalks(PlayerRecord& r);
void DefaultOutfieldArm(PlayerRecord& r);
void MoveHomePark2003(PlayerRecord& r, const ParkCorrections& parks);
void RescaleSplitBattingLines(PlayerRecord& r);
// The general rule among the player-record rows: a short name "Noname" (exactly so)
// becomes the player's last name.
void ShortNameForNoname(PlayerRecord& r);
// Both split lines divided from the combined lines by the player's hands.
void EstimateSplitsFromCombined(PlayerRecord& r);
// The passed-ball rating 0..10 from games caught and passed balls.
int PassedBallRateFrom(int gamesCaught, int passedBalls);

}  // namespace bb
