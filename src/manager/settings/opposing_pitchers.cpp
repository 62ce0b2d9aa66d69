/*
 * Builds the rows of opposing starters from a fresh read of the player file, and edits the choices
 * held in a team's plan record. Those choices sit in two parallel arrays used from entry 1 to
 * 1000, where an id of 0 marks a free entry. A row's recordNumber is the key that ties it to its
 * entry. The edits change only the record passed in, so writing it out is up to the caller.
 */
#include "manager/settings/opposing_pitchers.h"

#include <algorithm>

#include "platform/bytes/bytes.h"
#include "platform/text/text_encoding.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/manager_record.h"
#include "records/player/player_file_image.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb {

std::vector<OpposingPitcherRow> ListOpposingPitchers(Program& p, int team) {
  std::vector<OpposingPitcherRow> rows;
  if (!IsTeamNumber(team)) return rows;
  const ManagerLineupRecord& plan = p.directory->ManagerPlanTable[static_cast<std::size_t>(team)];
  PlayerFileImage image = ReadPlayerFileImage(p.LeagueFile(kPlayerFileName));
  std::vector<std::pair<int, OpposingPitcherRow>> found;
  for (std::int64_t n = 1; n <= image.count; ++n) {
    PlayerRecord r = image.Read(n);
    const int his = r.PlayerTeamNumber;
    // The range test comes first because his team number indexes TeamTable below.
    if (!IsTeamNumber(his) || his == team || r.PitchingTotals[kRealKind - 1].GamesStarted < 1) continue;
    OpposingPitcherRow row;
    row.recordNumber = static_cast<int>(n);
    const std::string city = Trim(p.directory->TeamTable[static_cast<std::size_t>(his)].TeamCity);
    const std::string name = Trim(Trim(r.FirstName) + " " + Trim(r.LastName));
    row.pitcher = Cp1252ToUtf8(city + " - (" + std::string(1, r.Throws) + ") " + name);
    row.choice = std::string(39, '-');
    // The first entry with his id and a lineup of 1 to 10 wins. A stored 0 leaves the dashes, as
    // does having no entry.
    for (int e = 1; e <= 1000; ++e) {
      const int lineup = plan.OpposingPitcherLineups[static_cast<std::size_t>(e)];
      if (plan.OpposingPitcherIds[static_cast<std::size_t>(e)] == n && lineup >= 1 && lineup <= 10) {
        row.choice = "     " + Cp1252ToUtf8(Trim(plan.SavedLineupNames[static_cast<std::size_t>(lineup)]));
        break;
      }
    }
    found.emplace_back(his, std::move(row));
  }
  // A stable sort on the team number alone keeps pitchers of one team in player-file order.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& f : found) rows.push_back(std::move(f.second));
  return rows;
}

bool ChooseLineupAgainst(ManagerLineupRecord& plan, int recordNumber, int choice) {
  int entry = 0;
  for (int e = 1; e <= 1000 && entry == 0; ++e)
    if (plan.OpposingPitcherIds[static_cast<std::size_t>(e)] == recordNumber) entry = e;
  // Free entries are tried only after the whole table was searched for his id, so he never gets a
  // second entry. With ids 5, 0, 9, a choice for 9 goes to entry 3, not to the free entry 2.
  for (int e = 1; e <= 1000 && entry == 0; ++e)
    if (plan.OpposingPitcherIds[static_cast<std::size_t>(e)] == 0) entry = e;
  if (entry == 0) return false;
  plan.OpposingPitcherIds[static_cast<std::size_t>(entry)] = static_cast<std::int16_t>(recordNumber);
  // Out-of-range choices are clamped, so 12 is stored as 10. A choice of 0 keeps his id, and the
  // entry stays taken.
  plan.OpposingPitcherLineups[static_cast<std::size_t>(entry)] = static_cast<std::uint8_t>(std::clamp(choice, 0, 10));
  return true;
}

void ClearOpposingPitcherChoices(ManagerLineupRecord& plan) {
  plan.OpposingPitcherIds.fill(0);
  plan.OpposingPitcherLineups.fill(0);
}

}  // namespace bb
