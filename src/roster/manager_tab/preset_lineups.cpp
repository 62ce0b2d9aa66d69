/*
 * Edits and reports the ten saved lineups, which are kept inside the player records:
 * PresetLineupSpot and PresetLineupPosition hold a man's batting place and position in each
 * lineup. Finding who bats at a place therefore means scanning the slot's roster and, except when
 * clearing, passing over players whose team is not CurrentTeam. Lineups count from 1 and the
 * arrays from 0, so lineup 6 is element 5. A spot of 0 means the player is not in that lineup.
 */
#include "roster/manager_tab/preset_lineups.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "game/text/report_output.h"
#include "platform/numbers/index_cast.h"
#include "platform/desktop/prompt.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "roster/manager_tab/card_rules.h"
#include "roster/player_card/card_open.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {

// A TeamSlot out of range is moved to the nearest valid slot, so the player table is never indexed
// outside its slots.
int PresetSlot(const Program& p) { return std::clamp(p.working->TeamSlot, 1, kSlotCount); }

PlayerRecord& PresetPlayer(Program& p, int r) { return p.working->PlayerTable[U(PresetSlot(p))][U(r)]; }
const PlayerRecord& PresetPlayer(const Program& p, int r) { return p.working->PlayerTable[U(PresetSlot(p))][U(r)]; }

bool OnTeam(const Program& p, const PlayerRecord& r) { return r.PlayerTeamNumber == p.working->CurrentTeam; }

bool ValidLineup(int number) { return number >= 1 && number <= 10; }

bool RealGamesAtPosition(const PlayerRecord& r, int position) {
  // The range test must come first, as FieldingIndex is meant to be asked for positions 1 to 9
  // here.
  return position >= 1 && position <= 9 && r.FieldingByPosition[U(FieldingIndex(kRealKind, position))].GamesAtPosition > 0;
}

// Pads `line` with blanks so the next character lands at 1-based column `column`;
// text already reaching it gets one blank, so neighbouring groups never run together.
void TabTo(std::string& line, std::size_t column) {
  // A line of 5 characters gets 14 blanks for column 20, so the next one is the 20th. A line of 24
  // gets one blank, and the group starts at column 26.
  if (line.size() + 1 < column) line.append(column - 1 - line.size(), ' ');
  else if (!line.empty()) line += ' ';
}

// Five groups start at the first five columns; the last value only pads a shorter line to 99
// characters.
constexpr std::size_t kGroupColumns[6] = {1, 20, 40, 60, 80, 100};

// The header and nine place lines of lineups first..first + 4.
void AddHalf(const Program& p, std::vector<std::string>& out, int first, const char* hand) {
  std::string header;
  for (int g = 0; g < 5; ++g) {
    TabTo(header, kGroupColumns[g]);
    // Both halves are numbered 1 to 5, so lineup 6 is headed "1vs Right ".
    header += std::to_string(g + 1) + hand;
  }
  TabTo(header, kGroupColumns[5]);
  out.push_back(header);
  const auto& abbreviations = p.settings->tables.PositionAbbreviations;
  for (int place = 1; place <= 9; ++place) {
    std::string line;
    for (int g = 0; g < 5; ++g) {
      TabTo(line, kGroupColumns[g]);
      line += std::to_string(place) + " ";
      // With first = 6 and g = 2 the index is 7, which is lineup 8.
      const auto n = static_cast<std::size_t>(first - 1 + g);
      bool firstPlayer = true;
      for (int r = 1; r <= kRosterPlaces; ++r) {
        const PlayerRecord& rec = PresetPlayer(p, r);
        if (!OnTeam(p, rec) || rec.PresetLineupSpot[n] != place) continue;
        // Several players with the same place are all printed in one group, parted by a blank.
        if (!firstPlayer) line += ' ';
        firstPlayer = false;
        line += std::string(TrimmedView(rec.LastName)) + " ";
        const int pos = rec.PresetLineupPosition[n];
        // A position outside 1 to 10 leaves the name without an abbreviation.
        if (pos >= 1 && pos <= 10) line += std::string(TrimmedView(TableText(abbreviations, pos)));
      }
    }
    TabTo(line, kGroupColumns[5]);
    out.push_back(line);
  }
}

}  // namespace

bool EnterPresetPlayer(Program& p, int number, int place, int held) {
  if (held < 1 || held > kRosterPlaces) {
    p.Prompt().Beep();
    return false;
  }
  if (!ValidLineup(number) || place < 1) return false;
  const auto n = static_cast<std::size_t>(number - 1);
  // Whoever held a place from 1 to 9 leaves the lineup before the new man enters. Higher places
  // displace nobody and can be shared.
  if (place <= 9)
    for (int r = 1; r <= kRosterPlaces; ++r) {
      PlayerRecord& rec = PresetPlayer(p, r);
      if (!OnTeam(p, rec) || rec.PresetLineupSpot[n] != place) continue;
      rec.PresetLineupSpot[n] = 0;
      rec.PresetLineupPosition[n] = 0;
    }
  PlayerRecord& entered = PresetPlayer(p, held);
  // A player has one spot per lineup, so entering him moves him: from place 3 to place 5 he leaves
  // 3 empty. The field is one byte, so larger places are stored as 255.
  entered.PresetLineupSpot[n] = static_cast<std::uint8_t>(std::min(place, 255));
  // A starting choice taken from his real games, which SetPresetPosition can replace.
  entered.PresetLineupPosition[n] = static_cast<std::uint8_t>(MostPlayedRealPosition(entered));
  return true;
}

bool SetPresetPosition(Program& p, int number, int place, int position) {
  if (place < 1) {
    CardMessage(p, "Highlight a lineup slot and then a position!", "Invalid Choice!");
    return false;
  }
  if (!ValidLineup(number) || position < 1 || position > 10) return false;
  const auto n = static_cast<std::size_t>(number - 1);
  bool changed = false;
  for (int r = 1; r <= kRosterPlaces; ++r) {
    PlayerRecord& rec = PresetPlayer(p, r);
    if (!OnTeam(p, rec) || rec.PresetLineupSpot[n] != place) continue;
    // Position 10 is set without a question. A No ends the scan at once, but a change already made
    // to an earlier player at the same place stands and is reported in the result.
    if (position < 10 && !RealGamesAtPosition(rec, position) &&
        !CardAsk(p, "Play " + std::string(TrimmedView(rec.LastName)) + " out of position?", "Play Out Of Position?",
                 true))
      return changed;
    rec.PresetLineupPosition[n] = static_cast<std::uint8_t>(position);
    changed = true;
  }
  return changed;
}

// No team is checked here: every record of the slot is cleared, so a player of another team keeps
// no old spot either.
void ClearPresetLineup(Program& p, int number) {
  if (!ValidLineup(number)) return;
  const auto n = static_cast<std::size_t>(number - 1);
  for (int r = 1; r <= kRosterPlaces; ++r) {
    PlayerRecord& rec = PresetPlayer(p, r);
    rec.PresetLineupSpot[n] = 0;
    rec.PresetLineupPosition[n] = 0;
  }
}

std::vector<std::string> PresetLineupsReportLines(const Program& p) {
  std::vector<std::string> out;
  const int team = p.working->CurrentTeam;
  std::string city;
  // Without a valid team the title has no city, but the report is still built.
  if (IsTeamNumber(team)) city = std::string(TrimmedView(p.directory->TeamTable[U(team)].TeamCity));
  out.push_back(city + " Saved Lineups");
  out.emplace_back();
  // Lineups 1 to 5 come first and the second call starts at 6; a blank line parts the halves.
  AddHalf(p, out, 1, "vs Left ");
  out.emplace_back();
  AddHalf(p, out, 6, "vs Right ");
  return out;
}

void PrintPresetLineups(Program& p) { PresentReport(p, PresetLineupsReportLines(p), "LEAGUE"); }

}  // namespace bb
