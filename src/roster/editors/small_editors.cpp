/*
 * Turns list positions and typed text into stored values and back for the small editors, without
 * touching a widget. The functions that take a Program work on the player at (TeamSlot,
 * RosterIndex) in p.working, which must exist before they are called. SmallEditorTarget guards
 * them: with no valid player a save returns without a change, and the captions and box texts fall
 * back to neutral text.
 */
#include "roster/editors/small_editors.h"

#include <algorithm>
#include <cmath>

#include "platform/bytes/bytes.h"
#include "platform/numbers/leading_number.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"

namespace bb {

InjuryReturn InjuryReturnToStore(int monthPosition, int dayPosition) {
  if (monthPosition <= 0 || dayPosition <= 0 || monthPosition > 12 || dayPosition > 31) return {};
  int day = dayPosition;
  // The list offers 31 days for each month, so February 30 is stored as 2/29 and April 31 as 4/30.
  // No year is known here, so February 29 is accepted in any year.
  if (monthPosition == 2 && day > 29) day = 29;
  const bool thirtyDays = monthPosition == 4 || monthPosition == 6 || monthPosition == 9 || monthPosition == 11;
  if (thirtyDays && day > 30) day = 30;
  return {static_cast<std::uint8_t>(monthPosition), static_cast<std::uint8_t>(day)};
}

EpcTyped EpcFromText(const std::string& text) {
  const double n = LeadingNumber(text);
  // The fraction is kept: 97.5 stays 97.5 until SaveTodaysEpc rounds it. 256 or -1 gives pending 0
  // and asks for an empty box.
  if (n >= 0 && n <= 255) return {n, false};
  return {0, true};
}

std::string OriginalTeamToStore(const std::string& box) { return Trim(box).substr(0, 3); }

namespace {

std::size_t EditorAt(int n) { return static_cast<std::size_t>(n); }

// Indexes the table without a range check, so callers test SmallEditorTarget first.
PlayerRecord& EditedPlayer(Program& p) { return p.working->PlayerTable[EditorAt(p.working->TeamSlot)][EditorAt(p.working->RosterIndex)]; }
const PlayerRecord& EditedPlayer(const Program& p) {
  return p.working->PlayerTable[EditorAt(p.working->TeamSlot)][EditorAt(p.working->RosterIndex)];
}

}  // namespace

bool SmallEditorTarget(const Program& p) {
  const WorkingSet& w = *p.working;
  // Both numbers count from 1; a 0 in either means no player is chosen.
  return w.TeamSlot >= 1 && w.TeamSlot <= kSlotCount && w.RosterIndex >= 1 && w.RosterIndex <= kRosterPlaces;
}

std::string SmallEditorPlayerName(const Program& p) {
  if (!SmallEditorTarget(p)) return " ";
  const PlayerRecord& r = EditedPlayer(p);
  return Trim(r.FirstName) + " " + Trim(r.LastName);
}

std::string InjuryEditorCaption(const Program& p) { return "Edit Injury Status For " + SmallEditorPlayerName(p); }

InjuryReturn InjuryReturnShown(const Program& p) {
  if (!SmallEditorTarget(p)) return {};
  const PlayerRecord& r = EditedPlayer(p);
  return {r.InjuredUntilMonth, r.InjuredUntilDay};
}

void SaveInjuryReturn(Program& p, int monthPosition, int dayPosition) {
  if (!SmallEditorTarget(p)) return;
  const InjuryReturn stored = InjuryReturnToStore(monthPosition, dayPosition);
  PlayerRecord& r = EditedPlayer(p);
  r.InjuredUntilMonth = stored.month;
  r.InjuredUntilDay = stored.day;
}

std::string EpcEditorCaption(const Program& p) { return "Edit estimated pitch count for " + SmallEditorPlayerName(p) + "."; }

std::string EpcEditorLine(const Program& p) {
  return "Estimated Pitch Count (EPC) for " + SmallEditorPlayerName(p) + " is " + EpcBoxText(p) + ".";
}

std::string EpcBoxText(const Program& p) {
  if (!SmallEditorTarget(p)) return "0";
  return std::to_string(p.working->EstimatedPitchCount[EditorAt(p.working->TeamSlot)][EditorAt(p.working->RosterIndex)]);
}

void SaveTodaysEpc(Program& p, double pending) {
  if (!SmallEditorTarget(p)) return;
  WorkingSet& w = *p.working;
  // Rounding comes before the cast, which would otherwise cut 97.6 to 97. In the default rounding
  // mode halves go to the even number, so 96.5 becomes 96.
  const int count = static_cast<int>(std::clamp(std::nearbyint(pending), 0.0, 255.0));
  const std::size_t slot = EditorAt(w.TeamSlot), index = EditorAt(w.RosterIndex);
  w.EstimatedPitchCount[slot][index] = count;
  w.PitchCountLimit[slot][index] = count;
  w.ShortRestFlag[slot][index] = 0;
}

std::string OriginalTeamCaption(const Program& p) { return "Change Original Team For " + SmallEditorPlayerName(p); }

std::string OriginalTeamBoxText(const Program& p) { return SmallEditorTarget(p) ? Trim(EditedPlayer(p).OriginalTeam) : std::string(); }

void SaveOriginalTeam(Program& p, const std::string& box) {
  if (!SmallEditorTarget(p)) return;
  // The field keeps a width of three, so "LA" is stored with one trailing space, which
  // OriginalTeamBoxText trims off again.
  EditedPlayer(p).OriginalTeam = PadRight(OriginalTeamToStore(box), 3);
}

}  // namespace bb
