#include "season/playoffs/playoff_bracket.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "platform/prompt.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "store/records/playoff_record.h"
#include "store/records/team_record.h"

namespace bb {

namespace {

constexpr std::size_t U(int i) { return static_cast<std::size_t>(i); }

// One place of the upper half's layout: series, home (true) or visitor, seed.
struct Placement {
  int series;
  bool home;
  int seed;
};

// The upper half's placements for 1..8 seeds; the lower half mirrors them.
const std::array<std::vector<Placement>, 9>& Layouts() {
  static const std::array<std::vector<Placement>, 9> kLayouts = {{
      {},
      {{15, true, 1}},
      {{13, true, 1}, {13, false, 2}},
      {{13, true, 1}, {9, true, 2}, {9, false, 3}},
      {{9, true, 1}, {9, false, 4}, {10, true, 2}, {10, false, 3}},
      {{9, true, 1}, {2, true, 4}, {2, false, 5}, {10, true, 2}, {10, false, 3}},
      {{9, true, 1}, {10, true, 2}, {2, true, 3}, {2, false, 6}, {3, true, 4}, {3, false, 5}},
      {{9, true, 1}, {2, true, 2}, {2, false, 7}, {3, true, 4}, {3, false, 5}, {4, true, 3}, {4, false, 6}},
      {{1, true, 1}, {1, false, 8}, {2, true, 4}, {2, false, 5}, {3, true, 2}, {3, false, 7}, {4, true, 3}, {4, false, 6}},
  }};
  return kLayouts;
}

// The lower half's series for an upper-half series.
int LowerSeries(int series) {
  if (series <= 4) return series + 4;
  if (series == 9) return 11;
  if (series == 10) return 12;
  if (series == 13) return 14;
  return series;  // 15, the final
}

void Place(PlayoffStateRecord& r, int series, bool home, int team) {
  (home ? r.SeriesHomeTeam : r.SeriesOtherTeam)[U(series)] = static_cast<std::int16_t>(team);
}

}  // namespace

bool PlayoffsStarted(const PlayoffStateRecord& r) {
  for (int s = 1; s <= 15; ++s)
    if (r.SeriesHomeWins[U(s)] > 0 || r.SeriesOtherWins[U(s)] > 0) return true;
  return false;
}

PairingResult SetPairings(Program& p, int bracket) {
  CalendarState& c = *p.calendar;
  PlayoffStateRecord& r = c.PlayoffTable[U(bracket)];
  if (PlayoffsStarted(r)) {
    p.Prompt().Message("The playoffs have already started!", "The playoffs have already started!");
    return PairingResult::AlreadyStarted;
  }
  if (r.SeedTeams[1] == 0 || r.SeedTeams[9] == 0) {
    p.Prompt().Message("Top and bottom brackets must have at least one team!",
                       "Top and bottom brackets must have at least one team!");
    return PairingResult::EmptyHalf;
  }
  std::array<int, 241> seeded{};
  for (int b = 1; b <= 4; ++b)
    for (int place = 1; place <= 16; ++place) {
      const int team = c.PlayoffTable[U(b)].SeedTeams[U(place)];
      if (IsTeamNumber(team)) ++seeded[U(team)];
    }
  for (int team = 1; team <= 240; ++team) {
    if (seeded[U(team)] < 2 || p.directory->TeamTable[U(team)].TeamInUse != 1) continue;
    p.Prompt().Message(Trim(p.directory->TeamTable[U(team)].TeamCity) +
                           " is seeded more than once or in more than one bracket!",
                       "A team may only be seeded once!", PromptButtons::Ok, PromptIcon::Critical);
    return PairingResult::SeededTwice;
  }
  for (int s = 0; s <= 15; ++s) r.SeriesHomeTeam[U(s)] = r.SeriesOtherTeam[U(s)] = 0;
  for (int half = 0; half <= 1; ++half) {
    int n = 0;
    for (int place = 1; place <= 8; ++place) n += r.SeedTeams[U(half * 8 + place)] != 0;
    for (const Placement& at : Layouts()[U(n)]) {
      const int team = r.SeedTeams[U(half * 8 + at.seed)];
      if (half == 0) {
        Place(r, at.series, at.home, team);
      } else if (at.series == 15) {
        Place(r, 15, false, team);  // the lower half's only team meets the upper's in the final
      } else {
        Place(r, LowerSeries(at.series), at.home, team);
      }
    }
  }
  return PairingResult::Paired;
}

}  // namespace bb
