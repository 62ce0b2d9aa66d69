#include "engine/stats/player_reset.h"

#include <algorithm>

#include "engine/session/scoring/current_game_lines.h"
#include "program/program.h"
#include "program/working_set.h"
#include "store/team/opponent_stats_upgrade.h"

namespace bb {

namespace {

// The batting extras a reset clears; the season's sacrifice counts stay.
void ClearBattingExtras(BattingExtraLine& e) {
  e.GamesPlayed = 0;
  e.BatterRuns = e.StolenBases = e.CaughtStealing = 0;
  e.CurrentHitStreak = e.LongestHitStreak = e.GrandSlams = e.GroundedIntoDoublePlays = 0;
}

// What every set keeps by kind: both splits' lines, the batting extras, the pitching
// totals, the catcher's and pitcher's steal counts, passed balls, left on base.
void ClearKindLines(PlayerRecord& r, PlayerExtraRecord& x, int kind) {
  const auto k = static_cast<std::size_t>(kind - 1);
  for (int split = 1; split <= 2; ++split) {
    BlockLine(r.SplitBattingLines, split, kind) = StatLine{};
    BlockLine(r.SplitPitchingLines, split, kind) = StatLine{};
  }
  ClearBattingExtras(r.BattingExtrasByKind[k]);
  r.PitchingTotals[k] = PitchingTotalsLine{};
  r.CatcherCaughtStealing[k] = r.PitcherCaughtStealing[k] = 0;
  r.CatcherStolenBasesAllowed[k] = r.PitcherStolenBasesAllowed[k] = 0;
  r.PassedBalls[k] = 0;
  r.QualityStarts[k] = 0;
  x.PlayerLeftOnBase[k] = 0;
}

// The replay season's fielding and the figures kept for the replay and the game
// only (the first entry of each replay/game pair, the first half of the
// per-position tables).
void ClearReplayFielding(PlayerRecord& r, PlayerExtraRecord& x) {
  for (int pos = 1; pos <= 9; ++pos)
    r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, pos))] = FieldingLine{};
  r.LeftOnBaseCount[0] = 0;
  std::fill_n(x.PoorPlays.begin(), 9, 0);
  std::fill_n(x.OutsAtPosition.begin(), 9, 0);
  std::fill_n(x.FieldingPlays.begin(), 9, 0);
  std::fill_n(x.HomeRunsRobbed.begin(), 3, 0);
  std::fill_n(x.OutfieldArmPlays.begin(), 3, 0);
  x.LongestHomeRun[0] = 0;
  x.CatcherPlays[0] = 0;
  x.RunSupportOuts[0] = x.RunSupportRuns[0] = 0;
  x.BuntSingles[0] = x.InsideParkHomeRuns[0] = 0;
  x.InheritedRunners[0] = x.InheritedRunnersScored[0] = 0;
  x.CatcherPickoffs[kReplayKind - 1] = 0;
}

// The replay season's own counts: situations, streaks, best games, pitch totals and
// the season counters. A synchronisation keeps the transaction marks and the
// discipline and injury tallies.
void ClearReplaySeason(PlayerRecord& r, PlayerExtraRecord& x, ZeroPlayerScope scope) {
  r.ConsecutiveGamesCaught = 0;
  r.ConsecutiveDaysPlayed = 0;
  r.ExcludedFromLists = 0;
  r.GameWinningRbis = 0;
  r.RispAtBats = 0;
  r.RispHits = r.RispHomeRuns = r.RispRbi = 0;
  r.TwoOutRispAtBats = r.TwoOutRispHits = r.TwoOutRispHomeRuns = r.TwoOutRispRbi = 0;
  r.LoadedAtBats = r.LoadedHits = r.LoadedHomeRuns = r.LoadedRbi = 0;
  // A 99 marks a season-long absence, which ends with the season.
  if (r.InjuredUntilMonth == 99) r.InjuredUntilMonth = r.InjuredUntilDay = 0;

  x.SituationOuts.fill(0);
  x.SituationEarnedRuns.fill(0);
  x.NoHitters = x.PerfectGames = x.OneHitters = x.Cycles = 0;
  x.MultiHitGames.fill(0);
  x.MultiRbiGames.fill(0);
  x.DhGamesStarted.fill(0);
  x.DhGames.fill(0);
  x.PitchesThrown = x.StrikesThrown = 0;
  x.DecisionStreak = x.LongestWinStreak = 0;
  x.StreakCounters.fill(0);
  x.TopGames.fill(TopGameEntry{});
  x.TopGameTieBreaks.fill(0.0);
  // Each game's end counts these again, a synchronisation's posting included.
  x.Ejections = 0;
  x.GamesMissedInjured = 0;
  if (scope == ZeroPlayerScope::Full) {
    r.TradedCopy = 0;
    r.AcquiredFromTeam.assign(3, ' ');
    r.StatsIncludeOtherTeam = 0;
    r.DemotionCount = 0;
    x.GamesMissedSuspended = 0;
    x.DayToDayFlag = 0;
  }
}

// The figures only a whole season has, which a game in progress leaves alone: home,
// clutch, pinch and the reserved lines, steals by base, monthly, day and night
// lines, and the figures against each opponent.
void ClearSeasonOnly(PlayerRecord& r, PlayerExtraRecord& x, PlayerVsTeamRecord& v) {
  r.HomeBattingLine = r.ClutchBattingLine = r.PinchBattingLine = r.ReservedBattingLine = StatLine{};
  r.HomePitchingLine = r.ClutchPitchingLine = r.ReservedPitchingLine = StatLine{};
  r.ReachedOnInterference = 0;
  r.GameMvpAwards = 0;
  r.StealsOfSecond = r.StealsOfThird = r.StealsOfHome = 0;
  r.CaughtStealingSecond = r.CaughtStealingThird = r.CaughtStealingHome = 0;
  r.MonthlyAtBats.fill(0);
  r.MonthlyHits.fill(0);
  r.MonthlyHomeRuns.fill(0);

  x.CatcherInterferences = 0;
  x.MonthlyGamesPitched.fill(0);
  x.MonthlyWins.fill(0);
  x.MonthlyLosses.fill(0);
  x.MonthlySaves.fill(0);
  x.MonthlyOutsPitched.fill(0);
  x.MonthlyEarnedRuns.fill(0);
  x.DayNightBattingLines.fill(StatLine{});
  x.DayNightPitchingLines.fill(StatLine{});

  ClearOlderVsTeamColumns(x);
  PlayerVsTeamRecord cleared;
  cleared.VsTeamMarker = v.VsTeamMarker;
  cleared.raw = std::move(v.raw);
  v = std::move(cleared);
}

}  // namespace

void ZeroPlayer(Program& p, int slot, int rosterIndex, int statSet, ZeroPlayerScope scope) {
  if (slot < 1 || slot > kSlotCount || rosterIndex < 1 || rosterIndex > kRosterPlaces) return;
  if (statSet == kGameKind) {
    ClearCurrentGameLines(p, slot, rosterIndex);
    return;
  }
  if (statSet != kRealKind && statSet != kReplayKind) return;
  const auto s = static_cast<std::size_t>(slot), i = static_cast<std::size_t>(rosterIndex);
  PlayerRecord& r = p.working->PlayerTable[s][i];
  PlayerExtraRecord& x = p.working->PlayerExtraTable[s][i];
  ClearKindLines(r, x, statSet);
  if (statSet == kReplayKind) {
    ClearReplayFielding(r, x);
    ClearReplaySeason(r, x, scope);
  }
  if (p.session.GameInProgress != "Y") ClearSeasonOnly(r, x, p.working->PlayerRecord3Table[s][i]);
}

}  // namespace bb
