/*
 * Converts between a player's running playoff record and his line for the current game, in both
 * directions, and totals playoff records for a team. One walker visits the roster places of both
 * sides and hands a per-player function three things: the player record, the playoff record and
 * the start copy. Deriving sets today = record - start, while restoring sets start = record and
 * then record = record + today, so a derivation run straight afterwards gives the same counts
 * back. The team total reads only the playoff records, so those must be up to date before it runs.
 */
#include "game/playoff_lines.h"

#include "engine/session/game_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/team_record.h"

namespace bb {
namespace {

// today = now - start, for the eight counts both kinds of line carry.
void EightCountDelta(StatLine& today, const StatLine& now, const StatLine& start) {
  // The subtraction is done in int, so each result is cast back to its field's width: 8 bits for
  // doubles, triples and home runs, 16 for the rest. Sacrifices and hit-by-pitch are not derived
  // here and keep whatever today's line already holds.
  today.AtBats = static_cast<std::int16_t>(now.AtBats - start.AtBats);
  today.BaseHits = static_cast<std::int16_t>(now.BaseHits - start.BaseHits);
  today.RunsBattedIn = static_cast<std::int16_t>(now.RunsBattedIn - start.RunsBattedIn);
  today.Doubles = static_cast<std::uint8_t>(now.Doubles - start.Doubles);
  today.Triples = static_cast<std::uint8_t>(now.Triples - start.Triples);
  today.HomeRuns = static_cast<std::uint8_t>(now.HomeRuns - start.HomeRuns);
  today.Strikeouts = static_cast<std::int16_t>(now.Strikeouts - start.Strikeouts);
  today.BasesOnBalls = static_cast<std::int16_t>(now.BasesOnBalls - start.BasesOnBalls);
}

// T is deduced from all three arguments, so the two records and today's line must hold the count
// in the same type.
template <class T>
void Delta(T& today, T now, T start) {
  today = static_cast<T>(now - start);
}

// The fielding counts the playoff line carries, as member pointers of both lines.
template <class F>
void ForFieldingCounts(F f) {
  // The flag marks the triple plays, which the derivation treats differently at one position.
  // GamesAtPosition is left out because it is only added back on a restore, never derived.
  f(&FieldingLine::Assists, false);
  f(&FieldingLine::FieldingErrors, false);
  f(&FieldingLine::DoublePlaysTurned, false);
  f(&FieldingLine::Putouts, false);
  f(&FieldingLine::GreatPlays, false);
  f(&FieldingLine::TriplePlaysTurned, true);
}

// Overwrites today's counts rather than adding to them, so it can be run again after more events
// without counting anything twice. `now` is not const because the fielding step may raise a count
// in the playoff record itself.
void ApplyPlayerDeltas(PlayerRecord& r, PlayoffStatsRecord& now, const PlayoffStatsRecord& start) {
  for (int hand = 1; hand <= 2; ++hand) {
    auto h = static_cast<std::size_t>(hand - 1);
    // BlockLine takes the hand as 1 or 2, while the playoff arrays are indexed from 0, hence the
    // separate `h`.
    EightCountDelta(BlockLine(r.SplitBattingLines, hand, kGameKind), now.PlayoffBattingLines[h], start.PlayoffBattingLines[h]);
    EightCountDelta(BlockLine(r.SplitPitchingLines, hand, kGameKind), now.PlayoffPitchingLines[h],
                    start.PlayoffPitchingLines[h]);
  }
  BattingExtraLine& ex = r.BattingExtrasByKind[kGameKind - 1];
  Delta(ex.BatterRuns, now.PlayoffBattingExtras.BatterRuns, start.PlayoffBattingExtras.BatterRuns);
  Delta(ex.StolenBases, now.PlayoffBattingExtras.StolenBases, start.PlayoffBattingExtras.StolenBases);
  Delta(ex.CaughtStealing, now.PlayoffBattingExtras.CaughtStealing, start.PlayoffBattingExtras.CaughtStealing);
  PitchingTotalsLine& pt = r.PitchingTotals[kGameKind - 1];
  const PitchingTotalsLine& pn = now.PlayoffPitchingTotals;
  const PitchingTotalsLine& ps = start.PlayoffPitchingTotals;
  Delta(pt.PitcherRunsAllowed, pn.PitcherRunsAllowed, ps.PitcherRunsAllowed);
  Delta(pt.EarnedRuns, pn.EarnedRuns, ps.EarnedRuns);
  Delta(pt.BattersFaced, pn.BattersFaced, ps.BattersFaced);
  Delta(pt.OutsPitched, pn.OutsPitched, ps.OutsPitched);
  Delta(pt.PitcherGidpInduced, pn.PitcherGidpInduced, ps.PitcherGidpInduced);
  for (int pos = 1; pos <= 9; ++pos) {
    FieldingLine& today = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kGameKind, pos))];
    FieldingLine& n = now.PlayoffFieldingLines[static_cast<std::size_t>(pos - 1)];
    const FieldingLine& s = start.PlayoffFieldingLines[static_cast<std::size_t>(pos - 1)];
    // The raise is written into the playoff record, not just into the result: with 3 assists
    // against 5 in the start copy, the record becomes 5 and today's assists 0. Batting and
    // pitching counts get no such treatment.
    ForFieldingCounts([&](auto member, bool triplePlays) {
      // Triple plays are derived for positions 1..8 only.
      if (triplePlays && pos == 9) return;
      // An edited record below its start copy is raised to it, so today is 0, not negative.
      if (n.*member < s.*member) n.*member = s.*member;
      Delta(today.*member, n.*member, s.*member);
    });
  }
}

// Both arguments must have the same type, so callers cast explicitly where the source count and
// the total differ in width.
template <class T>
void Add(T& total, T v) {
  total = static_cast<T>(total + v);
}

// The first eight counts are the ones EightCountDelta derives; `allCounts` adds the two sacrifice
// counts and hit-by-pitch as well.
void AddStatLine(StatLine& to, const StatLine& from, bool allCounts) {
  Add(to.AtBats, from.AtBats);
  Add(to.BaseHits, from.BaseHits);
  Add(to.Doubles, from.Doubles);
  Add(to.Triples, from.Triples);
  Add(to.HomeRuns, from.HomeRuns);
  Add(to.RunsBattedIn, from.RunsBattedIn);
  Add(to.BasesOnBalls, from.BasesOnBalls);
  Add(to.Strikeouts, from.Strikeouts);
  if (!allCounts) return;
  Add(to.SacrificeHits, from.SacrificeHits);
  Add(to.SacrificeFlies, from.SacrificeFlies);
  Add(to.HitByPitch, from.HitByPitch);
}

void RestorePlayer(PlayerRecord& r, PlayoffStatsRecord& rec, PlayoffStatsRecord& start) {
  // The start copy: the counts the game lines are derived from.
  start = rec;
  for (int hand = 1; hand <= 2; ++hand) {
    auto h = static_cast<std::size_t>(hand - 1);
    AddStatLine(rec.PlayoffBattingLines[h], BlockLine(r.SplitBattingLines, hand, kGameKind), true);
    AddStatLine(rec.PlayoffPitchingLines[h], BlockLine(r.SplitPitchingLines, hand, kGameKind), true);
  }
  const BattingExtraLine& ex = r.BattingExtrasByKind[kGameKind - 1];
  Add(rec.PlayoffBattingExtras.BatterRuns, ex.BatterRuns);
  Add(rec.PlayoffBattingExtras.StolenBases, ex.StolenBases);
  Add(rec.PlayoffBattingExtras.CaughtStealing, ex.CaughtStealing);
  const PitchingTotalsLine& pt = r.PitchingTotals[kGameKind - 1];
  PitchingTotalsLine& pr = rec.PlayoffPitchingTotals;
  Add(pr.PitcherRunsAllowed, pt.PitcherRunsAllowed);
  Add(pr.EarnedRuns, pt.EarnedRuns);
  Add(pr.BattersFaced, pt.BattersFaced);
  Add(pr.OutsPitched, pt.OutsPitched);
  Add(pr.PitcherGidpInduced, pt.PitcherGidpInduced);
  for (int pos = 1; pos <= 9; ++pos) {
    const FieldingLine& today = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kGameKind, pos))];
    FieldingLine& n = rec.PlayoffFieldingLines[static_cast<std::size_t>(pos - 1)];
    Add(n.GamesAtPosition, today.GamesAtPosition);
    // The flag is ignored here, so whatever triple plays today's line holds are added at all nine
    // positions.
    ForFieldingCounts([&](auto member, bool) { Add(n.*member, today.*member); });
  }
}

// Only adds, so a caller who wants a fresh total must clear the team's record first.
void AddPlayerToTeam(TeamRecord& t, const PlayoffStatsRecord& r) {
  constexpr std::size_t kSet = 1;  // the totals the league's own games use
  for (int hand = 1; hand <= 2; ++hand) {
    // The two hands land at places 1 and 3, leaving places 0 and 2 of the team's batting and
    // pitching lines untouched.
    auto at = static_cast<std::size_t>((hand - 1) * 2 + 1);
    AddToTeamLine(t.TeamBattingLines[at], r.PlayoffBattingLines[static_cast<std::size_t>(hand - 1)]);
    AddToTeamLine(t.TeamPitchingLines[at], r.PlayoffPitchingLines[static_cast<std::size_t>(hand - 1)]);
  }
  TeamRunTotals& runs = t.TeamRunTotals[kSet];
  const BattingExtraLine& ex = r.PlayoffBattingExtras;
  Add(runs.RunsScored, static_cast<std::int16_t>(ex.BatterRuns));
  Add(runs.StolenBases, static_cast<std::int16_t>(ex.StolenBases));
  Add(runs.CaughtStealing, static_cast<std::int16_t>(ex.CaughtStealing));
  Add(runs.GrandSlams, static_cast<std::int16_t>(ex.GrandSlams));
  Add(runs.GroundedIntoDoublePlays, static_cast<std::int16_t>(ex.GroundedIntoDoublePlays));
  TeamPitchingTotals& pt = t.TeamPitchingTotals[kSet];
  const PitchingTotalsLine& pr = r.PlayoffPitchingTotals;
  Add(pt.BattersFaced, pr.BattersFaced);
  Add(pt.Balks, static_cast<std::int16_t>(pr.Balks));
  Add(pt.EarnedRuns, pr.EarnedRuns);
  Add(pt.Holds, static_cast<std::int16_t>(pr.Holds));
  Add(pt.PitchingExtraCount, static_cast<std::int16_t>(pr.PitchingExtraCount));
  Add(pt.OutsPitched, pr.OutsPitched);
  Add(pt.Losses, static_cast<std::int16_t>(pr.Losses));
  Add(pt.RunsAllowed, pr.PitcherRunsAllowed);
  Add(pt.SaveOpportunities, static_cast<std::int16_t>(pr.SaveOpportunities));
  Add(pt.Wins, static_cast<std::int16_t>(pr.Wins));
  Add(pt.WildPitches, static_cast<std::int16_t>(pr.WildPitches));
  Add(pt.CompleteGames, static_cast<std::int16_t>(pr.CompleteGames));
  Add(pt.Saves, static_cast<std::int16_t>(pr.Saves));
  TeamFieldingTotals& f = t.TeamFieldingTotals[kSet];
  // The team keeps one fielding line per set, so a player's nine positions are summed together
  // into it.
  for (const FieldingLine& line : r.PlayoffFieldingLines) {
    Add(f.Putouts, line.Putouts);
    Add(f.Assists, line.Assists);
    Add(f.Errors, static_cast<std::int16_t>(line.FieldingErrors));
    Add(f.GreatPlays, static_cast<std::int16_t>(line.GreatPlays));
    Add(f.TriplePlays, line.TriplePlaysTurned);
    Add(f.DoublePlays, static_cast<std::int16_t>(line.DoublePlaysTurned));
  }
  Add(t.RunnersCaughtStealing[kSet], r.PlayoffCatcherCaughtStealing);
  Add(t.StolenBasesAllowed[kSet], static_cast<std::int16_t>(r.PlayoffCatcherStolenBasesAllowed));
  Add(t.TeamPassedBalls[kSet], static_cast<std::int16_t>(r.PlayoffPassedBalls));
}

// Every roster place of both sides: his record, his playoff record and its start copy.
template <class F>
void ForEachGamePlayer(Program& p, F f) {
  WorkingSet& w = *p.working;
  GameState& g = *p.game;
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= kRosterPlaces; ++k) {
      auto s = static_cast<std::size_t>(side), i = static_cast<std::size_t>(k);
      // The tables' own elements are passed by reference, so what `f` changes stays changed.
      // Places are not tested for being occupied; `f` runs on all of them.
      f(w.PlayerTable[s][i], w.PlayerPlayoffTable[s][i], g.PlayerPlayoffStartTable[side][i]);
    }
  }
}

}  // namespace

void AddPlayoffLinesToTeam(TeamRecord& totals, const PlayoffStatsRecord& r) { AddPlayerToTeam(totals, r); }

void ApplyGameStatDeltas(Program& p) { ForEachGamePlayer(p, ApplyPlayerDeltas); }

// Run this once per reload: a second run would add today's lines to the playoff records again.
void RestorePlayoffGameLines(Program& p) { ForEachGamePlayer(p, RestorePlayer); }

void SumTeamGameLines(Program& p) {
  WorkingSet& w = *p.working;
  const int slot = w.TeamSlot;
  // With an invalid slot or team number the routine leaves the table as it was, without clearing
  // anything.
  if (slot < 1 || slot > kSlotCount) return;
  const int team = w.SlotTeamNumber[static_cast<std::size_t>(slot)];
  if (!IsTeamNumber(team)) return;
  auto& table = p.directory->PlayoffTeamTable;
  TeamRecord& totals = table[static_cast<std::size_t>(team)];
  // Clearing the whole entry first keeps repeated calls from piling up, since the additions below
  // go on top of what is there.
  totals = TeamRecord{};
  for (int k = 1; k <= kRosterPlaces; ++k) {
    auto s = static_cast<std::size_t>(slot), i = static_cast<std::size_t>(k);
    // The slot's table can hold players of another team, whose lines must not count toward this
    // one.
    if (w.PlayerTable[s][i].PlayerTeamNumber != w.CurrentTeam) continue;
    AddPlayerToTeam(totals, w.PlayerPlayoffTable[s][i]);
  }
}

}  // namespace bb
