// A team's ten saved lineups (1..5 against left-handed starters, 6..10 against
// right-handers): whether one may be used today, all ten marked, putting one in
// place, and which one the pre-game steps take.
#include <cstdint>
#include <cstring>

#include "engine/driver/driver_options.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "manager/computer_lineups.h"
#include "manager/lineups/lineup_tools.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"

namespace bb {

using namespace lineup;

namespace {

int Spot(const PlayerRecord& r, int n) { return r.PresetLineupSpot[static_cast<std::size_t>(n - 1)]; }
int Place(const PlayerRecord& r, int n) { return r.PresetLineupPosition[static_cast<std::size_t>(n - 1)]; }

// The loops below walk the side's team places (TeamRosterOf), the only places
// TeamPlayer accepts.
bool Available(Program& p, int side, int r) {
  return TeamPlayer(p, side, r) && p.working->PlayerUnavailable[side][r] == 0;
}

// The manager's rules look at this side's usage: a computer side, or a request.
bool UsageChecked(Program& p, int side) {
  return p.game->manager.LineupUsageCheckRequested == 1 || ComputerSide(p, side);
}

double SeasonShare(Program& p, int side, int r) {
  int expected = p.working->PlayerSeasonGames[side][r];
  return (TeamGamesPlayed(p, side) + 1.0) / (expected > 0 ? expected : 162);
}

// Plate appearances of his real season.
int RealPlateAppearances(const PlayerRecord& r) { return PlateAppearances(r.CombinedBattingLine); }

// The manager does not sub for a player whose real plate appearances pass his mark.
bool ProtectedRegular(const ManagerRecord& m, const PlayerRecord& r) {
  return m.NeverSubAbovePa > 0 && RealPlateAppearances(r) > 50 * m.NeverSubAbovePa;
}

// Tired under the manager's rest rules (the catcher, the realistic-rest rule).
bool TiredForLineup(Program& p, int side, int r, int pos, bool streakToo) {
  const ManagerRecord& m = TeamManager(p, side);
  if (m.SubForTiredPlayers != 1) return false;
  const PlayerRecord& rec = SidePlayer(p, side, r);
  const WorkingSet& w = *p.working;
  bool computer = ComputerSide(p, side);
  if (pos == 2 && w.NeedsRest[side][r] == 1 && computer) return true;
  if (p.rules->LeagueRules.RequireRestDaysForPositionPlayers != 1) return false;
  if (!streakToo) return RestMark(rec);
  return computer && (RestMark(rec) || rec.ConsecutiveDaysPlayed >= w.ConsecutiveDaysLimit[side][r] - 1);
}

// The usage-pace check of the saved-lineup test.
bool DroppedForPace(Program& p, int side, int r, int pos, int hand) {
  const PlayerRecord& rec = SidePlayer(p, side, r);
  int teamGames = TeamGamesPlayed(p, side);
  double share = SeasonShare(p, side, r);
  if (share > 0.15 + 0.3 * UniformDraw(p) && pos >= 2 && pos <= 10) {
    if (RandomInt(p, 2) == 1 && Depth(rec, hand, pos) < RandomInt(p, 5)) return true;
  }
  int limit = rec.UsageLimitAtBats;
  if (!(share < 1.01 && limit > 1 && teamGames > RandomInt(p, 3) + 2)) return false;
  double share2 = SeasonShare(p, side, r);
  if (!(share2 > 0.11 + 0.6 * UniformDraw(p)) || PlayoffGame(p)) return false;
  double q = (ReplayAtBats(rec) + 1.0) / limit / share2;
  if (q > 1.3) return RandomInt(p, 10) <= 8;
  if (q > 1.2) return RandomInt(p, 10) <= 6;
  if (q > 1.1) return RandomInt(p, 10) <= 4;
  if (q > 1.03) return RandomInt(p, 10) <= 2;
  return false;
}

// The pace check of the application: far past his real at-bats for the date.
bool ExcludedForPace(Program& p, int side, int r) {
  const PlayerRecord& rec = SidePlayer(p, side, r);
  int teamGames = TeamGamesPlayed(p, side);
  double share = SeasonShare(p, side, r);
  int limit = rec.UsageLimitAtBats;
  if (!(share < 1.01 && teamGames > RandomInt(p, 3) + 2 && limit > 1)) return false;
  double allowed = share * limit;
  if (limit >= RandomInt(p, 300) + 400) return false;
  return ReplayAtBats(rec) > 1.01 * allowed && !PlayoffGame(p);
}

// A saved lineup keeps one player per position and nobody half in it.
// Whether it still gives a spot to some player of the team not marked unavailable
// (1): the only players the application goes on to look at.
bool RepairSavedLineup(Program& p, int side, int n) {
  std::array<bool, 11> taken{};
  bool named = false;
  auto i = static_cast<std::size_t>(n - 1);
  for (const int r : TeamRosterOf(p, side)) {
    if (!Available(p, side, r)) {
      named = named || (TeamPlayer(p, side, r) && p.working->PlayerUnavailable[side][r] != 1 &&
                        SidePlayer(p, side, r).PresetLineupSpot[i] != 0);
      continue;
    }
    PlayerRecord& rec = SidePlayer(p, side, r);
    if (rec.PresetLineupSpot[i] != 0 && rec.PresetLineupPosition[i] == 0) rec.PresetLineupSpot[i] = 0;
    if (rec.PresetLineupPosition[i] != 0 && rec.PresetLineupSpot[i] == 0) rec.PresetLineupPosition[i] = 0;
    int pos = rec.PresetLineupPosition[i];
    if (pos >= 1 && pos <= 10) {
      if (taken[static_cast<std::size_t>(pos)]) {
        rec.PresetLineupSpot[i] = 0;
        rec.PresetLineupPosition[i] = 0;
      } else {
        taken[static_cast<std::size_t>(pos)] = true;
      }
    }
    named = named || rec.PresetLineupSpot[i] != 0;
  }
  return named;
}

void EmptyPlace(GameState& g, int side, int place) {
  int pos = g.BattingOrderPosition[side][place];
  if (pos >= 1 && pos <= 10) g.PlayerAtPosition[side][pos] = 0;
  g.BattingOrder[side][place] = 0;
  g.BattingOrderPosition[side][place] = 0;
}

void TakeSpot(GameState& g, int side, int r, int spot, int pos, int count) {
  g.BattingOrder[side][spot] = r;
  if (pos >= 1 && pos <= count) {
    g.BattingOrderPosition[side][spot] = pos;
    g.PlayerAtPosition[side][pos] = r;
    if (pos == 10) g.DhBattingSlot[side] = spot;
  }
  if (pos == 1) {
    g.BattingOrder[side][10] = r;
    g.BattingOrderPosition[side][10] = 1;
  }
}

}  // namespace

void CheckSavedLineup(Program& p, int side) {
  GameState& g = *p.game;
  ManagerScratch& s = g.manager;
  int n = s.PresetLineupNumber;
  s.SavedLineupValid = 1;
  s.LineupHand = OpposingHand(p, side);
  if (n < 1 || n > 10 || side < 1 || side > 2) {
    s.SavedLineupValid = 0;
    return;
  }
  const ManagerRecord& m = TeamManager(p, side);
  bool computer = ComputerSide(p, side);
  std::array<int, 10> noted{};
  std::array<bool, 10> covered{};
  int kept = 0;
  // Most players have no place in a given lineup: that is looked at first.
  const auto& players = p.working->PlayerTable[static_cast<std::size_t>(side)];
  for (const int r : TeamRosterOf(p, side)) {
    const PlayerRecord& rec = players[static_cast<std::size_t>(r)];
    if (Spot(rec, n) == 0 || !Available(p, side, r)) continue;
    // A lineup for the designated-hitter rule (a tenth place or a designated hitter).
    if (!DhOn(g) && (Spot(rec, n) == 10 || Place(rec, n) == 10)) {
      s.SavedLineupValid = 0;
      return;
    }
    int pos = Place(rec, n);
    if (pos >= 2 && pos <= 9) noted[static_cast<std::size_t>(pos)] = r;
    bool dropped = false;
    if (m.NeverAlterPresetLineups != 1) {
      if (TiredForLineup(p, side, r, pos, true)) dropped = true;
      else if (!ProtectedRegular(m, rec) && m.SubForUsagePace == 1 && UsageChecked(p, side))
        dropped = DroppedForPace(p, side, r, pos, s.LineupHand);
    }
    if (dropped) continue;
    if (pos >= 2 && pos <= 9) covered[static_cast<std::size_t>(pos)] = true;
    ++kept;
  }
  if (kept < m.MinimumPresetLineupPlayers && kept < 9 && InGame(p) && UsageChecked(p, side)) s.SavedLineupValid = 0;
  if (!computer) return;
  const SubstituteCounts& subs = s.Substitutes[side];
  for (int pos = 2; pos <= 9; ++pos) {
    if (covered[static_cast<std::size_t>(pos)] || subs.StrongSubstitutesAtPosition[static_cast<std::size_t>(pos)] > 1)
      continue;
    for (int k = 2; k <= 9; ++k) {
      int who = noted[static_cast<std::size_t>(k)];
      if (who > 0 && ((s.StrongSubstituteFlag[side][who] >> pos) & 1u)) s.SavedLineupValid = 0;
    }
  }
}

void MarkUsableSavedLineups(Program& p, int side) {
  ManagerScratch& s = p.game->manager;
  s.SavedLineupUsable.fill(0);
  // Which lineups name some available player; a team keeps few of its ten. The
  // check of a lineup naming nobody reads no player and draws nothing: only the
  // minimum-players rule can refuse it.
  unsigned named = 0;
  // Checking a lineup changes neither the opposing starter nor the rule's inputs, so
  // the answer for a lineup naming nobody is the same for all ten.
  int hand = 2;
  bool tooFew = false;
  if (side >= 1 && side <= 2) {
    const auto& players = p.working->PlayerTable[static_cast<std::size_t>(side)];
    for (const int r : TeamRosterOf(p, side)) {
      const PlayerRecord& rec = players[static_cast<std::size_t>(r)];
      // Most players stand in none of the ten: the ten spots are told at once first.
      std::uint64_t first = 0;
      std::uint16_t last = 0;
      static_assert(sizeof(rec.PresetLineupSpot) == 10);
      std::memcpy(&first, rec.PresetLineupSpot.data(), 8);
      std::memcpy(&last, rec.PresetLineupSpot.data() + 8, 2);
      if ((first | last) == 0 || !Available(p, side, r)) continue;
      for (int n = 1; n <= 10; ++n)
        if (Spot(rec, n) != 0) named |= 1u << n;
    }
    hand = OpposingHand(p, side);
    tooFew = TeamManager(p, side).MinimumPresetLineupPlayers > 0 && InGame(p) && UsageChecked(p, side);
  } else {
    named = ~0u;
  }
  for (int n = 1; n <= 10; ++n) {
    s.PresetLineupNumber = n;
    if ((named >> n) & 1u) {
      CheckSavedLineup(p, side);
    } else {
      s.LineupHand = hand;
      s.SavedLineupValid = tooFew ? 0 : 1;
    }
    if (s.SavedLineupValid == 1) s.SavedLineupUsable[static_cast<std::size_t>(n)] = 1;
  }
}

void ApplySavedLineup(Program& p, int side) {
  GameState& g = *p.game;
  ManagerScratch& s = g.manager;
  int n = s.PresetLineupNumber;
  s.SavedLineupApplied = 0;
  if (n < 1 || n > 10 || side < 1 || side > 2) return;
  CheckSavedLineup(p, side);
  bool inGame = InGame(p);
  if (inGame && s.SavedLineupValid != 1) return;
  g.PresetLineupInUse[side] = n;
  int count = DhOn(g) ? 10 : 9;
  s.LineupPositionCount = count;
  const bool named = RepairSavedLineup(p, side, n);

  if (!inGame) {
    for (const int r : TeamRosterOf(p, side)) {
      if (!Available(p, side, r)) continue;
      const PlayerRecord& rec = SidePlayer(p, side, r);
      int spot = Spot(rec, n);
      if (spot >= 1 && spot <= 10) TakeSpot(g, side, r, spot, Place(rec, n), 10);
    }
    return;
  }

  const ManagerRecord& m = TeamManager(p, side);
  bool computer = ComputerSide(p, side);
  int starter = g.PlayerAtPosition[side][1];
  g.PitcherBattingSlot[side] = DhOn(g) ? 10 : 9;
  if (starter > 0) {
    for (int place = 1; place <= 9; ++place)
      if (g.BattingOrder[side][place] == starter) g.PitcherBattingSlot[side] = place;
  }
  std::array<bool, kRosterSize + 1> excluded{};
  int kept = 0;
  // A lineup naming none of those players (most teams keep few of their ten) keeps
  // nobody, excludes nobody, has no designated hitter of its own and places nobody:
  // only its emptying and the field's marks below are left to do.
  for (const int r : named ? TeamRosterOf(p, side) : TeamRoster{}) {
    if (!TeamPlayer(p, side, r)) continue;
    const PlayerRecord& rec = SidePlayer(p, side, r);
    int spot = Spot(rec, n);
    if (p.working->PlayerUnavailable[side][r] == 1 && spot != 0) continue;
    if (DhOn(g) && g.driver.options.PitcherAsDhRule == 1 && r == starter && g.PitcherBattingSlot[side] == 10 &&
        spot >= 1 && Place(rec, n) == 10 && PlaceHeld(g, side, r, 9) == 0) {
      g.PitcherBattingSlot[side] = spot;
      g.DhBattingSlot[side] = 0;
      g.PlayerAtPosition[side][10] = 0;
      g.BattingOrder[side][spot] = r;
      g.BattingOrderPosition[side][spot] = 1;
    }
    if (PositionHeld(g, side, r, 9) != 0 || PlaceHeld(g, side, r, 9) != 0) continue;
    if (spot < 1 || spot > 10 || g.BattingOrder[side][spot] != 0) continue;
    if (m.NeverAlterPresetLineups != 1) {
      if (TiredForLineup(p, side, r, Place(rec, n), false)) {
        excluded[static_cast<std::size_t>(r)] = true;
        continue;
      }
      if (!ProtectedRegular(m, rec) && m.SubForUsagePace == 1 && UsageChecked(p, side)) {
        s.LineupHand = OpposingHand(p, side);
        if (ExcludedForPace(p, side, r)) {
          excluded[static_cast<std::size_t>(r)] = true;
          continue;
        }
      }
    }
    ++kept;
  }
  if (computer && kept < m.MinimumPresetLineupPlayers && kept < 9) {
    for (int place = 1; place <= 9; ++place)
      if (g.BattingOrderPosition[side][place] != 1) EmptyPlace(g, side, place);
    return;
  }
  count = DhOn(g) ? 10 : 9;
  s.LineupPositionCount = count;
  if (!DhOn(g) && named) {
    for (const int r : TeamRosterOf(p, side))
      if (Available(p, side, r) && Place(SidePlayer(p, side, r), n) == 10) return;
  }
  for (int place = 1; place <= 9; ++place) {
    if (g.BattingOrder[side][place] == 0 && g.BattingOrderPosition[side][place] != 1) EmptyPlace(g, side, place);
  }
  for (const int r : named ? TeamRosterOf(p, side) : TeamRoster{}) {
    if (!Available(p, side, r) || excluded[static_cast<std::size_t>(r)]) continue;
    const PlayerRecord& rec = SidePlayer(p, side, r);
    int spot = Spot(rec, n), pos = Place(rec, n);
    if (spot < 1 || spot > 10 || r == starter) continue;
    if (PositionHeld(g, side, r, 9) != 0 || PlaceHeld(g, side, r, 9) != 0) continue;
    if (g.BattingOrder[side][spot] != 0 || (pos >= 1 && pos <= 10 && g.PlayerAtPosition[side][pos] != 0)) continue;
    TakeSpot(g, side, r, spot, pos, count);
    if (pos >= 2 && pos <= 9) s.PresetPositionPlayer[side][static_cast<std::size_t>(pos)] = r;
  }
  for (int place = 1; place <= count; ++place) {
    int who = g.BattingOrder[side][place];
    int pos = g.BattingOrderPosition[side][place];
    if (who > 0 && pos >= 1 && pos <= 10) g.PlayerAtPosition[side][pos] = who;
  }
  s.SavedLineupApplied = 1;
}

int ChooseSavedLineupNumber(Program& p, int side, int fallback, bool raiseStart) {
  GameState& g = *p.game;
  ManagerScratch& s = g.manager;
  MarkUsableSavedLineups(p, side);
  int other = OtherSide(side);
  int starter = g.PlayerAtPosition[other][1];
  const ManagerLineupRecord& plan = TeamPlan(p, side);
  if (starter > 0) {
    int id = SidePlayer(p, other, starter).PlayerRecordNumber;
    const std::size_t entries = plan.OpposingPitcherIds.size();
    for (std::size_t k = id != 0 ? NextOpposingPitcherEntry(plan, id, 1) : entries; k < entries;
         k = NextOpposingPitcherEntry(plan, id, k + 1)) {
      int v = plan.OpposingPitcherLineups[k];
      if (v >= 1 && v <= 10 && s.SavedLineupUsable[static_cast<std::size_t>(v)] == 1) return v;
    }
  }
  const ManagerRecord& m = TeamManager(p, side);
  bool vsLeft = starter > 0 && SidePlayer(p, other, starter).Throws == 'L';
  int low = vsLeft ? 1 : 6, high = vsLeft ? 5 : 10;
  int start = vsLeft ? m.NextLineupVsLeft : m.NextLineupVsRight;
  if (raiseStart && start < low) start = low;
  if (m.AdvanceNextLineup != 1) return start >= 1 && start <= 10 ? start : fallback;
  int n = start;
  for (int tries = 0; tries < 5; ++tries) {
    if (n >= 1 && n <= 10 && s.SavedLineupUsable[static_cast<std::size_t>(n)] == 1) return n;
    n = n + 1 > high ? low : n + 1;
  }
  return fallback;
}

}  // namespace bb
