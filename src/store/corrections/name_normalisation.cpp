// Player names written the program's way (the import tools match outside data sets
// by them), a team number that points at no club taken off, and one season's player
// held as two records made one.
#include <cstddef>
#include <string_view>

#include "program/directory_state.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/corrections/correction_data.h"
#include "store/corrections/correction_steps.h"

namespace bb {
namespace {

// Numbers that name a team without a league club record to test: the free-agent
// pool, the further team numbers and those numbers plus 100.
bool KeptTeamNumber(int n) {
  return n == 99 || (n >= 101 && n <= 180) || (n >= 201 && n <= 240) || (n >= 301 && n <= 340);
}

void DetachFromMissingTeam(CorrectionRun& run) {
  PlayerRecord& r = run.subject.player;
  const int n = r.PlayerTeamNumber;
  // The club being loaded keeps its players, whatever its record says.
  if (n == 0 || KeptTeamNumber(n) || n == run.team) return;
  const auto& teams = run.program.directory->TeamTable;
  const bool inUse = n >= 1 && n <= 80 && static_cast<std::size_t>(n) < teams.size() &&
                     teams[static_cast<std::size_t>(n)].TeamInUse == 1;
  if (!inUse) r.PlayerTeamNumber = 0;
}

// The season held twice: the record of one game pitched is emptied, the other one
// gets the games and outs of both.
void MergeDuplicateRecord(CorrectionRun& run) {
  CorrectionSubject& s = run.subject;
  PlayerRecord& r = s.player;
  if (r.StatYear != 1920 || !FirstKeyMatch(run.tables.DuplicateRecord, s)) return;
  PitchingTotalsLine& pitching = r.PitchingTotals[0];
  if (pitching.GamesPitched == 1) {
    r.PlayerTeamNumber = 0;
    r.FirstName = FixedWidthText("", 15);
    r.LastName = FixedWidthText("", 15);
    r.ShortName = FixedWidthText("", 15);
    r.CombinedPitchingLine.AtBats = 0;
    r.CombinedBattingLine.AtBats = 0;
    pitching.GamesPitched = 0;
    r.BattingExtrasByKind[0].GamesPlayed = 0;
    s.ForgetKeys();
  } else if (pitching.GamesPitched == 12) {
    pitching.GamesPitched = 13;
    pitching.OutsPitched = 224;
    s.ForgetKeys();
  }
}

}  // namespace

void NormalizeImportFirstNames(CorrectionRun& run) {
  CorrectionSubject& s = run.subject;
  ApplyCorrectionTable(run.tables.ImportNameFixes, s);
  ApplyCorrectionTable(run.tables.LastNameFixes, s);
  DetachFromMissingTeam(run);
  MergeDuplicateRecord(run);
}

}  // namespace bb
