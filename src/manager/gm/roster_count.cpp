// Counting the active roster of a slot's team by position group.
#include "manager/gm/roster_count.h"

#include <array>
#include <cstdint>

#include "engine/session/game_state.h"
#include "engine/session/team_lookups.h"
#include "program/random_draws.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"

namespace bb {

namespace {

int GamesAt(const PlayerRecord& r, int pos) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition;
}

// An injury counts as over only while the roster window shows a later date; this
// build has no roster window showing during a count.
bool InjuryOver(Program&, const PlayerRecord&) { return false; }

bool Counted(Program& p, int slot, int r, const PlayerRecord& rec) {
  return p.working->PlayerUnavailable[slot][r] == 0 && rec.ActiveFlag == 0 && (HealthyPlayer(rec) || InjuryOver(p, rec));
}

bool StarterShare(const PlayerRecord& rec) {
  const PitchingTotalsLine& t = rec.PitchingTotals[kRealKind - 1];
  return static_cast<double>(t.GamesStarted) / (t.GamesPitched + 1) >= 0.6;
}

}  // namespace

bool HealthyPlayer(const PlayerRecord& r) { return r.InjuredUntilMonth == 0 || r.InjuredUntilMonth >= 99; }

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
  auto count = [&](int r) {
    const PlayerRecord& rec = p.working->PlayerTable[slot][r];
    if (rec.PlayerTeamNumber != team || !Counted(p, slot, r, rec)) return;
    // Most players never started a game: the starts are asked before the positions.
    if (StarterShare(rec) && PrimaryPositionOf(rec) == 1) ++n;
  };
  // A game side's team places are kept from one roster load to the next; asked at
  // every pitching change, the count visits those alone.
  if ((slot == 1 || slot == 2) && p.game != nullptr) {
    const SideTeamPlaces& places = TeamPlacesOfSide(p, slot);
    for (int i = 0; i < places.Count; ++i) count(places.Place[static_cast<std::size_t>(i)]);
    return n;
  }
  for (int r = 1; r <= kRosterPlaces; ++r) count(r);
  return n;
}

namespace {

RosterFacts::Player FactsOf(const PlayerRecord& rec, int r) {
  RosterFacts::Player f;
  f.place = static_cast<std::uint8_t>(r);
  int primaryGames = 0;
  for (int pos = 9; pos >= 1; --pos) {
    const int n = GamesAt(rec, pos);
    f.games[static_cast<std::size_t>(pos)] = static_cast<std::uint8_t>(n);
    if (n != 0 && (f.primary == 0 || n > primaryGames)) {
      f.primary = static_cast<std::uint8_t>(pos);
      primaryGames = n;
    }
  }
  for (int pos = 3; pos <= 6; ++pos)
    if (f.games[static_cast<std::size_t>(pos)] != 0) ++f.infieldPositions;
  for (int pos = 7; pos <= 9; ++pos)
    if (f.games[static_cast<std::size_t>(pos)] != 0) ++f.outfieldPositions;
  f.lightWork = rec.PitchingTotals[kRealKind - 1].OutsPitched < 30;
  f.starterShare = StarterShare(rec);
  return f;
}

// What one counted player adds to a count, or takes away again with `sign` -1: the
// groups he is counted in and, when his coverage is drawn, his experience (and in a
// strict count his primary position's coverage). His coverage draws are the caller's.
void AddCounted(RosterCount& c, const RosterFacts::Player& f, bool strictPrimary, bool catcherAnyway, int sign) {
  const int primary = f.primary;
  const auto& games = f.games;
  c.ActivePlayerCount += sign;
  if (primary == 1) {
    c.ActivePitcherCount += sign;
    if (f.starterShare) c.ActiveStarterCount += sign;
  } else if (strictPrimary) {
    if (primary == 2) c.ActiveCatcherCount += sign;
    if (primary >= 3 && primary <= 6) c.ActiveInfielderCount += sign;
    if (primary >= 7) c.ActiveOutfielderCount += sign;
  } else {
    if (games[2] != 0 && (primary == 2 || catcherAnyway)) c.ActiveCatcherCount += sign;
    c.ActiveInfielderCount += sign * f.infieldPositions;
    c.ActiveOutfielderCount += sign * f.outfieldPositions;
  }
  if (!f.lightWork) return;
  for (int pos = 2; pos <= 9; ++pos)
    c.PositionExperience[static_cast<std::size_t>(pos)] += sign * games[static_cast<std::size_t>(pos)];
  // A strict count covers his primary position only, and draws nothing.
  if (strictPrimary && primary >= 2 && primary <= 9) c.PositionCoverage[static_cast<std::size_t>(primary)] += sign;
}

// The coverage draws a loose count makes for one counted player whose coverage is drawn.
int CoverageDraws(const RosterFacts::Player& f) { return f.primary == 2 ? 8 : 7; }

RosterCount CountRoster(Program& p, int slot, bool strictPrimary, DeferredCoverage* defer, const RosterFacts* facts) {
  if (strictPrimary) defer = nullptr;  // a strict count draws nothing
  if (defer) {
    defer->pending = false;
    defer->keptPlayers = 0;
  }
  std::uint64_t deferredDraws = 0;
  WorkingSet& w = *p.working;
  const int team = w.SlotTeamNumber[slot];
  w.CurrentTeam = team;
  if (facts && (facts->slot != slot || facts->team != team)) facts = nullptr;
  RosterCount c;
  c.PositionExperience.fill(1);
  const bool inGame = (p.session.GameInProgress == "Y");
  const bool underway = (p.session.GameUnderway == "Y");
  const GameState* g = p.game.get();
  const bool catcherAnyway = inGame && underway && g != nullptr && g->Inning >= 2;
  const int threshold = !inGame && underway ? 60 : 90;
  const bool freshCounted = slot >= 1 && slot <= 2 && g != nullptr;
  // One of the team's players, in roster order.
  auto countPlayer = [&](const PlayerRecord& rec, const RosterFacts::Player& f) {
    const int r = f.place;
    const int primary = f.primary;
    const auto& games = f.games;
    ++c.TeamPlayerCount;
    c.PrimaryPosition[static_cast<std::size_t>(r)] = f.primary;
    if (rec.ActiveFlag == 0 && !inGame) w.PlayerUnavailable[slot][r] = 0;
    if (!Counted(p, slot, r, rec)) return;
    AddCounted(c, f, strictPrimary, catcherAnyway, 1);
    if (f.lightWork && defer) {
      // The coverage draws are made below, all at once; their values are kept for
      // whoever reads the coverage.
      auto& kept = defer->kept[static_cast<std::size_t>(defer->keptPlayers++)];
      kept = games;
      kept[0] = static_cast<std::uint8_t>(primary);
      deferredDraws += CoverageDraws(f);
    } else if (f.lightWork && !strictPrimary) {
      for (int pos = 2; pos <= 9; ++pos) {
        const int n = games[static_cast<std::size_t>(pos)];
        bool able = pos == 2 ? primary == 2 && n >= 5 + RandomInt(p, 5) : n >= RandomInt(p, 5);
        if (able) ++c.PositionCoverage[static_cast<std::size_t>(pos)];
      }
    }
    if (freshCounted && w.EstimatedPitchCount[slot][r] >= threshold)
      ++p.game->manager.FreshStarterCount[static_cast<std::size_t>(slot)];
  };
  if (facts) {
    for (int i = 0; i < facts->players; ++i) {
      const RosterFacts::Player& f = facts->player[static_cast<std::size_t>(i)];
      countPlayer(w.PlayerTable[slot][f.place], f);
    }
  } else {
    for (int r = 1; r <= kRosterPlaces; ++r) {
      const PlayerRecord& rec = w.PlayerTable[slot][r];
      if (rec.PlayerTeamNumber != team) continue;
      countPlayer(rec, FactsOf(rec, r));
    }
  }
  if (defer && deferredDraws > 0) {
    defer->stream = p.rng;
    defer->pending = true;
    p.rng.Skip(deferredDraws);
  }
  return c;
}

}  // namespace

void TakeRosterFacts(Program& p, int slot, RosterFacts& facts) {
  const WorkingSet& w = *p.working;
  facts.slot = slot;
  facts.team = w.SlotTeamNumber[slot];
  facts.players = 0;
  facts.primary.fill(0);
  for (int r = 1; r <= kRosterPlaces; ++r) {
    const PlayerRecord& rec = w.PlayerTable[slot][r];
    if (rec.PlayerTeamNumber != facts.team) continue;
    RosterFacts::Player& f = facts.player[static_cast<std::size_t>(facts.players++)];
    f = FactsOf(rec, r);
    facts.primary[static_cast<std::size_t>(r)] = f.primary;
  }
}

RosterCount CountRosterByPositionGroup(Program& p, int slot, bool strictPrimary) {
  return CountRoster(p, slot, strictPrimary, nullptr, nullptr);
}

namespace {

using PlayerInputs = DeferredCoverage::PlayerInputs;

// What a count reads of the facts' player i besides the facts.
// Whether a count with these marks counts the player.
bool CountedBy(const PlayerInputs& in) {
  return in.unavailable == 0 && in.active == 0 && (in.injured == 0 || in.injured >= 99);
}

PlayerInputs InputsOf(const WorkingSet& w, int slot, const RosterFacts& facts, int i) {
  const int r = facts.player[static_cast<std::size_t>(i)].place;
  const PlayerRecord& rec = w.PlayerTable[slot][r];
  PlayerInputs in;
  in.active = rec.ActiveFlag;
  in.injured = rec.InjuredUntilMonth;
  in.unavailable = w.PlayerUnavailable[slot][r];
  in.pitchCount = w.EstimatedPitchCount[slot][r];
  return in;
}

DeferredCoverage::Situation SituationOf(const Program& p, int slot, int team, const RosterFacts* facts) {
  const GameState* g = p.game.get();
  DeferredCoverage::Situation now;
  now.facts = facts;
  now.slot = slot;
  now.team = team;
  now.inGame = p.session.GameInProgress == "Y";
  now.underway = p.session.GameUnderway == "Y";
  now.game = g != nullptr;
  now.inning = g != nullptr ? g->Inning : 0;
  return now;
}

}  // namespace

RosterCount CountRosterDeferringCoverage(Program& p, int slot, bool strictPrimary, DeferredCoverage& d,
                                         const RosterFacts* facts) {
  WorkingSet& w = *p.working;
  const int team = w.SlotTeamNumber[slot];
  if (facts == nullptr || facts->slot != slot || facts->team != team) {
    // A count without facts rewrites the kept coverage players, which the kept
    // loose count gives again; neither is kept any longer.
    d.last[0].valid = d.last[1].valid = false;
    return CountRoster(p, slot, strictPrimary, &d, facts);
  }
  const GameState* g = p.game.get();
  const DeferredCoverage::Situation now = SituationOf(p, slot, team, facts);
  const bool freshCounted = slot >= 1 && slot <= 2 && g != nullptr;
  DeferredCoverage::LastCount& last = d.last[strictPrimary ? 1 : 0];

  if (last.valid && last.situation == now) {
    // Only the active, unavailable, injury and pitch-count marks can differ from what
    // the kept count read, so it is brought up to date player by player: a player whose
    // marks moved is taken out as he was counted and put in as he stands now.
    const bool catcherAnyway = now.inGame && now.underway && now.game && now.inning >= 2;
    const int threshold = !now.inGame && now.underway ? 60 : 90;
    bool keptChanged = false;
    bool marked = false;
    auto count = [&](const RosterFacts::Player& f, const PlayerInputs& marks, int sign) {
      if (!CountedBy(marks)) return;
      AddCounted(last.count, f, strictPrimary, catcherAnyway, sign);
      if (freshCounted && marks.pitchCount >= threshold) last.fresh += sign;
      if (f.lightWork && !strictPrimary) {
        last.draws += static_cast<std::uint64_t>(sign * CoverageDraws(f));
        keptChanged = true;
      }
    };
    // Most counts of a run follow a move that found nobody: with nothing marked since,
    // the players are not read again.
    const bool unmoved = d.marksTracked && last.marksAt == d.marksMoved;
    for (int i = 0; i < facts->players && !unmoved; ++i) {
      PlayerInputs in = InputsOf(w, slot, *facts, i);
      PlayerInputs& was = last.inputs[static_cast<std::size_t>(i)];
      if (in == was) continue;
      const RosterFacts::Player& f = facts->player[static_cast<std::size_t>(i)];
      // The count's own mark: an active player is available again outside a game.
      if (in.active == 0 && !now.inGame) {
        w.PlayerUnavailable[slot][f.place] = in.unavailable = 0;
        marked = true;
      }
      count(f, was, -1);
      count(f, in, 1);
      was = in;
    }
    // The other kind of count has to read the marks this one set.
    if (marked) ++d.marksMoved;
    last.marksAt = d.marksMoved;
    if (keptChanged) {
      // The players whose coverage is drawn, in roster order, as a count keeps them.
      last.keptPlayers = 0;
      for (int i = 0; i < facts->players; ++i) {
        const RosterFacts::Player& f = facts->player[static_cast<std::size_t>(i)];
        if (!f.lightWork || !CountedBy(last.inputs[static_cast<std::size_t>(i)])) continue;
        auto& kept = d.kept[static_cast<std::size_t>(last.keptPlayers++)];
        kept = f.games;
        kept[0] = f.primary;
      }
    }
    // The count now reads as a fresh one would: the same figures, the same number of
    // coverage draws and as many fresh starters again.
    w.CurrentTeam = team;
    if (!strictPrimary) {
      d.pending = false;
      d.keptPlayers = last.keptPlayers;
      if (last.draws > 0) {
        d.stream = p.rng;
        d.pending = true;
        p.rng.Skip(last.draws);
      }
    }
    if (freshCounted) p.game->manager.FreshStarterCount[static_cast<std::size_t>(slot)] += last.fresh;
    return last.count;
  }

  const std::uint64_t drawsBefore = p.rng.DrawCount();
  const int freshBefore = freshCounted ? p.game->manager.FreshStarterCount[static_cast<std::size_t>(slot)] : 0;
  RosterCount c = CountRoster(p, slot, strictPrimary, &d, facts);
  last.valid = true;
  last.situation = now;
  // A count from the records may have marked players available.
  last.marksAt = ++d.marksMoved;
  last.draws = p.rng.DrawCount() - drawsBefore;
  last.fresh = freshCounted ? p.game->manager.FreshStarterCount[static_cast<std::size_t>(slot)] - freshBefore : 0;
  last.keptPlayers = d.keptPlayers;
  last.count = c;
  for (int i = 0; i < facts->players; ++i) last.inputs[static_cast<std::size_t>(i)] = InputsOf(w, slot, *facts, i);
  return c;
}

bool RepeatUnmovedCount(Program& p, int slot, bool strictPrimary, DeferredCoverage& d, const RosterFacts* facts,
                        int times, RosterCount& out) {
  WorkingSet& w = *p.working;
  const int team = w.SlotTeamNumber[slot];
  if (times <= 0 || facts == nullptr || facts->slot != slot || facts->team != team || !d.marksTracked) return false;
  DeferredCoverage::LastCount& last = d.last[strictPrimary ? 1 : 0];
  if (!last.valid || last.marksAt != d.marksMoved || !(last.situation == SituationOf(p, slot, team, facts)))
    return false;
  // Each of the counts would give the kept count again, reading no player: it names the
  // team, skips the kept coverage draws (the last one's are left to be read), and adds
  // the kept fresh starters.
  w.CurrentTeam = team;
  if (!strictPrimary) {
    d.pending = false;
    d.keptPlayers = last.keptPlayers;
    if (last.draws > 0) {
      p.rng.Skip(last.draws * static_cast<std::uint64_t>(times - 1));
      d.stream = p.rng;
      d.pending = true;
      p.rng.Skip(last.draws);
    }
  }
  const GameState* g = p.game.get();
  if (slot >= 1 && slot <= 2 && g != nullptr)
    p.game->manager.FreshStarterCount[static_cast<std::size_t>(slot)] += last.fresh * times;
  out = last.count;
  return true;
}

const std::array<int, 10>& PositionCoverageOf(Program&, RosterCount& c, DeferredCoverage& d) {
  if (!d.pending) return c.PositionCoverage;
  d.pending = false;
  // The draws come from the stream as the count left it for them, through the same
  // draw routine, so each value is the one the count would have drawn itself. That
  // copy is read nowhere else, so it is drawn from directly, in a run.
  d.stream.InRun([&c, &d](auto& draws) {
    for (int i = 0; i < d.keptPlayers; ++i) {
      const auto& kept = d.kept[static_cast<std::size_t>(i)];
      const int primary = kept[0];
      for (int pos = 2; pos <= 9; ++pos) {
        const int n = kept[static_cast<std::size_t>(pos)];
        const bool able = pos == 2 ? primary == 2 && n >= 5 + RandomInt(draws, 5) : n >= RandomInt(draws, 5);
        if (able) ++c.PositionCoverage[static_cast<std::size_t>(pos)];
      }
    }
  });
  return c.PositionCoverage;
}

bool PositionCoverageBelow(Program& p, RosterCount& c, DeferredCoverage& d, int pos, int n) {
  if (d.pending && pos >= 2 && pos <= 9) {
    // A draw is 1..5: elsewhere he covers with games at least the draw, so five games
    // always do and none never; behind the plate only a primary catcher covers, with
    // games at least 5 plus the draw (6..10).
    const int always = pos == 2 ? 10 : 5, ever = pos == 2 ? 6 : 1;
    int sure = 0, possible = 0;
    for (int i = 0; i < d.keptPlayers; ++i) {
      const auto& kept = d.kept[static_cast<std::size_t>(i)];
      if (pos == 2 && kept[0] != 2) continue;
      const int games = kept[static_cast<std::size_t>(pos)];
      sure += games >= always ? 1 : 0;
      possible += games >= ever ? 1 : 0;
    }
    if (sure >= n) return false;
    if (possible < n) return true;
  }
  return PositionCoverageOf(p, c, d)[static_cast<std::size_t>(pos)] < n;
}

}  // namespace bb
