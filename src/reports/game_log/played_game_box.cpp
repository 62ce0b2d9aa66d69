/*
 * Goes from a played-game number to a report on view: the number and box name are checked, then
 * the record's format code picks the full stored report or an older set's short lines. Showing a
 * full report uses the shared working set, so its team slots are saved first and reloaded
 * afterwards.
 */
#include "reports/game_log/played_game_box.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "game/box_score.h"
#include "game/text/box_report.h"
#include "game/text/report_output.h"
#include "platform/bytes/bytes.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "records/game/game_result_record.h"
#include "store/team/team_io.h"

namespace bb {
bool PlayedBoxNameOk(const std::string& name) {
  // The length check leaves room for one to nine digits and turns away a bare "BOX", which all_of
  // alone would pass because it accepts an empty range.
  if (name.size() < 4 || name.size() > 12 || name.compare(0, 3, "BOX") != 0) return false;
  return std::all_of(name.begin() + 3, name.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

PlayedBoxShown ShowPlayedGameBox(Program& p, int record) {
  const CalendarState& c = *p.calendar;
  if (record < 1 || record > c.GameResultCount || static_cast<std::size_t>(record) >= c.GameResultTable.size())
    return PlayedBoxShown::Missing;
  const GameResultRecord& result = c.GameResultTable[static_cast<std::size_t>(record)];
  std::string name = TrimRight(result.BoxScoreName);
  // A record with no box name falls back on its own number, so record 12 looks for "BOX12".
  if (name.empty()) name = "BOX" + std::to_string(record);
  if (!PlayedBoxNameOk(name)) return PlayedBoxShown::Missing;
  const std::string file = BoxSetFileName(name);

  WorkingSet& w = *p.working;
  const int keptTeam = w.CurrentTeam, keptSlot = w.TeamSlot;
  const auto keptSlots = w.SlotTeamNumber;
  PlayedBoxShown shown = PlayedBoxShown::Missing;
  if (result.BoxFormatCode == kBoxFormatYear) {
    if (ShowStoredBoxScore(p, file, result.GameHeadline).shown) shown = PlayedBoxShown::Shown;
  } else if (const auto legacy = ReadLegacyBoxHeader(p, file)) {
    std::vector<std::string> lines;
    for (const std::string& line : legacy->ShortBoxLines) lines.push_back(TrimRight(line));
    PresentReport(p, lines, "BOX", result.GameHeadline);
    shown = PlayedBoxShown::Older;
  }
  if (shown == PlayedBoxShown::Shown) {
    // The box loaded both teams of the game; the slots get back what they held.
    for (int slot = 1; slot <= 2; ++slot) {
      const int team = keptSlots[static_cast<std::size_t>(slot)];
      w.SlotTeamNumber[static_cast<std::size_t>(slot)] = team;
      if (team < 1) continue;
      // LoadTeam takes no team or slot, so both are set in the working set before each call.
      w.TeamSlot = slot;
      w.CurrentTeam = team;
      LoadTeam(p);
    }
  }
  // These go back last because the loop above moves both.
  w.TeamSlot = keptSlot;
  w.CurrentTeam = keptTeam;
  return shown;
}

}  // namespace bb
