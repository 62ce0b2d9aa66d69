// Counting the active roster of a slot's team by position group.
#include "manager/gm/roster_count.h"

#include "engine/session/game_state.h"
#include "engine/stats/random_draws.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "store/records/player_record.h"

namespace bb {

namespace {

int GamesAt(const PlayerRecord& r, int pos) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition;
}

// The injury mark 99 and above is a rest day of the realistic-rest rule.
bool Healthy(const PlayerRecord& r) { return r.InjuredUntilMonth == 0 || r.InjuredUntilMonth >= 99; }

// An injury counts as over only while the roster window shows a later date; this
// build has no roster window showing during a count.
bool InjuryOver(Program&, const PlayerRecord&) { return false; }

bool Counted(Program& p, int slot, int r, const PlayerRecord& rec) {
  return p.working->PlayerUnavailable[slot][r] == 0 && rec.ActiveFlag == 0 && (Healthy(rec) || InjuryOver(p, rec));
}

bool StarterShare(const PlayerRecord& rec) {
  const PitchingTotalsLine& t = rec.PitchingTotals[kRealKind - 1];
  return static_cast<double>(t.GamesStarted) / (t.GamesPitched + 1) >= 0.6;
}

}  // namespace

int PrimaryPositionOf(const PlayerRecord& r) {
  int best = 0, bestGames = 0;
  for (int pos = 9; pos >= 1; --pos) {
    int games = GamesAt(r, pos);
    if (games != 0 && (best == 0 || games > bestGames)) {
      best = pos;
      bestGames = games;
    }
  }
  return best;
}

int CountActiveStarters(Program& p, int slot) {
  const int team = p.working->SlotTeamNumber[slot];
  int n = 0;
  for (int r = 1; r <= kRosterPlaces; ++r) {
    const PlayerRecord& rec = p.working->PlayerTable[slot][r];
    if (rec.PlayerTeamNumber != team || !Counted(p, slot, r, rec)) continue;
    if (PrimaryPositionOf(rec) == 1 && StarterShare(rec)) ++n;
  }
  return n;
}

RosterCount CountRosterByPositionGroup(Program& p, int slot, bool strictPrimary) {
  WorkingSet& w = *p.working;
  const int team = w.SlotTeamNumber[slot];
  w.CurrentTeam = team;
  RosterCount c;
  c.PositionExperience.fill(1);
  const bool inGame = (p.session.GameInProgress == "Y");
  const bool underway = (p.session.GameUnderway == "Y");
  const GameState* g = p.game.get();
  const bool catcherAnyway = inGame && underway && g != nullptr && g->Inning >= 2;
  for (int r = 1; r <= kRosterPlaces; ++r) {
    const PlayerRecord& rec = w.PlayerTable[slot][r];
    if (rec.PlayerTeamNumber != team) continue;
    ++c.TeamPlayerCount;
    const int primary = PrimaryPositionOf(rec);
    c.PrimaryPosition[static_cast<std::size_t>(r)] = primary;
    if (rec.ActiveFlag == 0 && !inGame) w.PlayerUnavailable[slot][r] = 0;
    if (!Counted(p, slot, r, rec)) continue;
    ++c.ActivePlayerCount;
    if (primary == 1) {
      ++c.ActivePitcherCount;
      if (StarterShare(rec)) ++c.ActiveStarterCount;
    } else if (strictPrimary) {
      if (primary == 2) ++c.ActiveCatcherCount;
      if (primary >= 3 && primary <= 6) ++c.ActiveInfielderCount;
      if (primary >= 7) ++c.ActiveOutfielderCount;
    } else {
      for (int pos = 2; pos <= 9; ++pos) {
        if (GamesAt(rec, pos) == 0) continue;
        if (pos == 2 && (primary == 2 || catcherAnyway)) ++c.ActiveCatcherCount;
        if (pos >= 3 && pos <= 6) ++c.ActiveInfielderCount;
        if (pos >= 7) ++c.ActiveOutfielderCount;
      }
    }
    if (rec.PitchingTotals[kRealKind - 1].OutsPitched < 30) {
      for (int pos = 2; pos <= 9; ++pos) {
        const int games = GamesAt(rec, pos);
        bool able = strictPrimary ? primary == pos
                    : pos == 2    ? primary == 2 && games >= 5 + RandomInt(p, 5)
                                  : games >= RandomInt(p, 5);
        if (able) ++c.PositionCoverage[static_cast<std::size_t>(pos)];
        c.PositionExperience[static_cast<std::size_t>(pos)] += games;
      }
    }
    const int threshold = !inGame && underway ? 60 : 90;
    if (slot >= 1 && slot <= 2 && g != nullptr && w.EstimatedPitchCount[slot][r] >= threshold)
      ++p.game->manager.FreshStarterCount[static_cast<std::size_t>(slot)];
  }
  return c;
}

}  // namespace bb
