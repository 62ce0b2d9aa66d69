/*
 * Turns a bracket's sixteen seeds into the teams of its series and keeps series 9..15 consistent
 * as winners move on. SetPairings checks the seeds, empties the series, places each half from one
 * table of layouts and then has the games dated. OrderLaterSeries works on the same
 * PlayoffStateRecord: it first replaces a team standing in both slots of a series, then settles by
 * seed place who is at home. Neither calls SavePlayoffs itself.
 */
#include "season/playoffs/playoff_bracket.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "game/posting/playoff_series.h"
#include "program/program.h"
#include "season/playoffs/playoff_dates.h"
#include "store/league/playoffs.h"
#include "records/playoff_record.h"
#include "records/team_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {


// One place of the upper half's layout: series, home (true) or visitor, seed.
struct Placement {
  int series;
  bool home;
  int seed;
};

// The upper half's placements for 1..8 seeds; the lower half mirrors them.
const std::array<std::vector<Placement>, 9>& Layouts() {
  // Indexed by the number of teams in the half, so entry 0 stays empty. Top seeds skip rounds when
  // the half is not full: with three teams, seeds 2 and 3 meet in series 9 while seed 1 waits at
  // home in series 13.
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

// The series that feed series 9..15, in order.
std::vector<int> FeedingSeries(int series) {
  // Series 9 and 10 both list 1..4 because a winner of those may stand in either one; GroupOf then
  // serves to tell whether it is already placed.
  switch (series) {
    case 9:
    case 10: return {1, 2, 3, 4};
    case 11:
    case 12: return {5, 6, 7, 8};
    case 13: return {9, 10};
    case 14: return {11, 12};
    case 15: return {13, 14};
    default: return {};
  }
}

// The series that share their winners with `series` (9 with 10, 11 with 12).
std::vector<int> GroupOf(int series) {
  if (series == 9 || series == 10) return {9, 10};
  if (series == 11 || series == 12) return {11, 12};
  return {series};
}

// A team's place 1..16 among the seeds, or 0 when it is not seeded.
int SeedPlace(const PlayoffStateRecord& r, int team) {
  if (team == 0) return 0;  // an empty slot is no seed (nor the first empty place)
  for (int place = 1; place <= 16; ++place)
    if (r.SeedTeams[U(place)] == team) return place;
  return 0;
}

enum class HomeRule { BestSeed, WorstSeed, Skip };

}  // namespace

void OrderLaterSeries(Program& p, PlayoffStateRecord& r) {
  for (int s = 9; s <= 15; ++s) {
    const int home = r.SeriesHomeTeam[U(s)];
    if (home == 0 || home != r.SeriesOtherTeam[U(s)]) continue;
    int replacement = 0;
    for (int from : FeedingSeries(s)) {
      const int winner = SeriesWinner(r, from);
      if (winner == 0) continue;
      bool inGroup = false;
      for (int g : GroupOf(s))
        inGroup = inGroup || r.SeriesHomeTeam[U(g)] == winner || r.SeriesOtherTeam[U(g)] == winner;
      // There is no break, so the last unplaced winner counts. If series 13 holds team 7 twice and
      // series 9 and 10 were won by 7 and 12, team 7 is found in the group and 12 takes the home
      // slot.
      if (!inGroup) replacement = winner;
    }
    if (replacement != 0) r.SeriesHomeTeam[U(s)] = static_cast<std::int16_t>(replacement);
  }
  for (int s = 9; s <= 15; ++s) {
    const int round = PlayoffRoundOfSeries(s);
    const bool swappedFinal = round == 4 && r.FinalHomeSwapped == 1;
    const bool twoThree = r.RoundWinsNeeded[U(round)] == 3 && PlayoffHomeFormat(p, 3) == 0;
    const HomeRule rule = twoThree ? (swappedFinal ? HomeRule::BestSeed : HomeRule::Skip)
                                   : (swappedFinal ? HomeRule::WorstSeed : HomeRule::BestSeed);
    const int home = SeedPlace(r, r.SeriesHomeTeam[U(s)]), visitor = SeedPlace(r, r.SeriesOtherTeam[U(s)]);
    if (home == 0 || visitor == 0 || rule == HomeRule::Skip) continue;
    // A lower place is the better seed: home place 5 against visitor place 2 swaps under BestSeed
    // and stays under WorstSeed. A second pass finds the pair in order and changes nothing, so
    // this can run at every display.
    if ((rule == HomeRule::BestSeed && home > visitor) || (rule == HomeRule::WorstSeed && home < visitor))
      std::swap(r.SeriesHomeTeam[U(s)], r.SeriesOtherTeam[U(s)]);
  }
}

bool PlayoffsStarted(const PlayoffStateRecord& r) {
  for (int s = 1; s <= 15; ++s)
    if (SeriesHasWins(r, s)) return true;
  return false;
}

PairingResult SetPairings(Program& p, int bracket) {
  CalendarState& c = *p.calendar;
  PlayoffStateRecord& r = c.PlayoffTable[U(bracket)];
  if (PlayoffsStarted(r)) {
    p.Prompt().Message("The playoffs have already started!", "The playoffs have already started!");
    return PairingResult::AlreadyStarted;
  }
  // Places 1 and 9 head the two halves. Like the other checks, this one returns before the series
  // are cleared, so a refusal keeps the old pairings.
  if (r.SeedTeams[1] == 0 || r.SeedTeams[9] == 0) {
    p.Prompt().Message("Top and bottom brackets must have at least one team!",
                       "Top and bottom brackets must have at least one team!");
    return PairingResult::EmptyHalf;
  }
  // Sized so that team numbers 1..240 index it directly. Bracket 5 is left out of the count, so
  // its seeds may repeat teams of the other four.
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
  // A layout fills only some of the series, so teams of an earlier pairing would otherwise remain
  // in the rest.
  for (int s = 0; s <= 15; ++s) r.SeriesHomeTeam[U(s)] = r.SeriesOtherTeam[U(s)] = 0;
  for (int half = 0; half <= 1; ++half) {
    int n = 0;
    for (int place = 1; place <= 8; ++place) n += r.SeedTeams[U(half * 8 + place)] != 0;
    // With five teams in the lower half, Layouts()[5] has seed 4 at home in series 2: the team
    // comes from place 8 + 4 = 12 and goes to series 6.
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
  SetAllPlayoffDates2022(p, bracket);
  return PairingResult::Paired;
}

}  // namespace bb
