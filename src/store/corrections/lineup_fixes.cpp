// Repairs of particular team-seasons' daily lineups (games with an empty batting
// slot, a lineup without a pitcher, one wrong cell), made in memory whenever such a
// club is loaded into the visiting or the home slot. Every repair fills empty cells
// or writes fixed values, so a second run changes nothing.
#include <cstddef>
#include <string_view>

#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/corrections/correction_data.h"
#include "store/team/stat_corrections.h"

namespace bb {
namespace {

constexpr int kFirstMonth = 3, kLastMonth = 10;

class DailyLineups {
 public:
  DailyLineups(ManagerRecord& m, const ManagerLineupRecord& l) : m_(m), l_(l) {}
  DailyLineupEntry At(int month, int day, int slot, int game) const {
    return DailyLineupCell(m_, l_, month, day, game, slot);
  }
  bool Filled(int month, int day, int slot, int game) const { return At(month, day, slot, game).roster != 0; }
  // A date has a lineup when slot 1 of that game holds a player.
  bool HasLineup(int month, int day, int game) const { return Filled(month, day, 1, game); }
  void Put(int month, int day, int slot, int game, int roster, int position) {
    const std::size_t i = DailyLineupIndex(month, day, slot, game);
    m_.DailyLineupPlayers[i] = static_cast<std::uint8_t>(roster);
    m_.DailyLineupPositions[i] = static_cast<std::uint8_t>(position);
  }
  bool PitcherAmongFirstNine(int month, int day, int game) const {
    for (int slot = 1; slot <= 9; ++slot) {
      const DailyLineupEntry e = At(month, day, slot, game);
      if (e.roster != 0 && e.position == 1) return true;
    }
    return false;
  }

 private:
  ManagerRecord& m_;
  const ManagerLineupRecord& l_;
};

template <class F>
void EachDate(F&& f) {
  for (int month = kFirstMonth; month <= kLastMonth; ++month)
    for (int day = 1; day <= 31; ++day) f(month, day);
}

// The last place of the slot whose player's key matches; 0 when none does.
int PlaceOf(Program& p, int slot, const CorrectionKey& key) {
  int found = 0;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    PlayerRecord& r = p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)];
    CorrectionSubject s(r, nullptr, nullptr, nullptr, false);
    if (s.Key(key.form) == key.text) found = k;
  }
  return found;
}

void Apply(Program& p, int slot, const LineupFixItem& fix, DailyLineups& grid) {
  switch (fix.kind) {
    case LineupFixKind::SetCell:
    case LineupFixKind::PitcherInCell: {
      const int place = PlaceOf(p, slot, fix.player);
      if (place > 0) grid.Put(fix.month, fix.day, fix.slot, fix.game, place, fix.position);
      return;
    }
    case LineupFixKind::FillEmptySlots:
      if (!grid.HasLineup(fix.month, fix.day, 1)) return;
      EachDate([&](int month, int day) {
        if (!grid.HasLineup(month, day, 1)) return;
        for (int s = 1; s <= 8; ++s)
          if (!grid.Filled(month, day, s, 1)) grid.Put(month, day, s, 1, fix.rosterIndex, fix.position);
      });
      return;
    case LineupFixKind::FillSlotNine:
      if (grid.Filled(fix.month, fix.day, 9, 1) || !grid.HasLineup(fix.month, fix.day, 1)) return;
      EachDate([&](int month, int day) {
        if (grid.HasLineup(month, day, 1) && !grid.Filled(month, day, 9, 1)) grid.Put(month, day, 9, 1, fix.rosterIndex, 1);
      });
      return;
    case LineupFixKind::PitcherWhereNone: {
      const int place = PlaceOf(p, slot, fix.player);
      if (place == 0) return;
      for (int game = 1; game <= 2; ++game)
        EachDate([&](int month, int day) {
          if (grid.Filled(month, day, 1, game) && grid.Filled(month, day, 2, game) &&
              !grid.PitcherAmongFirstNine(month, day, game))
            grid.Put(month, day, 9, game, place, 1);
        });
      return;
    }
  }
}

}  // namespace

void FixTeamSeasonDepthCharts(Program& p, int slot) {
  if (slot != 1 && slot != 2) return;
  const int team = p.working->CurrentTeam;
  auto& teams = p.directory->TeamTable;
  if (team < 1 || static_cast<std::size_t>(team) >= teams.size() ||
      static_cast<std::size_t>(team) >= p.directory->ManagerTable.size())
    return;
  const std::vector<TeamSeasonLineupFix>& fixes = CorrectionTables(p).TeamSeasonLineupFixes;
  if (fixes.empty()) return;
  TeamRecord& club = teams[static_cast<std::size_t>(team)];
  DailyLineups grid(p.directory->ManagerTable[static_cast<std::size_t>(team)],
                    p.directory->ManagerPlanTable[static_cast<std::size_t>(team)]);
  // The rows are team-level: the club's city and season decide them.
  PlayerRecord nobody;
  CorrectionSubject clubSubject(nobody, nullptr, &club, &club, false);
  for (const TeamSeasonLineupFix& fix : fixes) {
    if (!CorrectionKeyMatches(fix.match, clubSubject) || !CorrectionTestsHold(fix.match, clubSubject)) continue;
    for (const LineupFixItem& item : fix.items) Apply(p, slot, item, grid);
  }
}

}  // namespace bb
