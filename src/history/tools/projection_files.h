// What the projection tools share: a league file as a journal will leave it, the
// reset of a player's roster marks for a new season, and the name key by which the
// tools find a player's earlier seasons.
#pragma once

#include <filesystem>
#include <string>

#include "platform/bytes/bytes.h"

namespace bb {

class Journal;
struct PlayerRecord;

// The bytes `file` will hold once the writes `j` has queued to it are applied (the
// file as it lies when nothing is queued; empty when it is missing). Throws
// std::logic_error when `j` replaces, renames or removes the file: a tool then
// queues its whole-file image last.
Bytes FileAfterJournal(const Journal& j, const std::filesystem::path& file);

// Available all year, no original or acquiring team, no draft round, no statistics
// of another team: the marks a projected season starts from.
void ResetProjectionMarks(PlayerRecord& r);

// The 15-character name field as stored (cut or filled with blanks), in capitals.
std::string UpperNameField(const std::string& name);

}  // namespace bb

namespace bb {

// Which fielding counts a pass over a player's real counts takes besides games,
// putouts, assists, errors and double plays.
enum class FieldingCounts { TriplePlays, StartsAtPosition };

// `f` called with every real counting statistic of `r` (a const or a changeable
// record) that the season tools average or scale: both real split lines of batting
// and of pitching (twelve counts each), the batting extras, the pitching totals and
// the fielding lines of positions 1..9, in that order.
template <class Record, class F>
void ForEachRealCount(Record& r, FieldingCounts fielding, F&& f) {
  for (int split = 1; split <= 2; ++split) {
    auto& s = r.SplitBattingLines[static_cast<std::size_t>((split - 1) * 3)];
    f(s.AtBats), f(s.BaseHits), f(s.Doubles), f(s.Triples), f(s.HomeRuns), f(s.RunsBattedIn);
    f(s.BasesOnBalls), f(s.Strikeouts), f(s.SacrificeHits), f(s.SacrificeFlies), f(s.HitByPitch), f(s.IntentionalWalks);
  }
  auto& e = r.BattingExtrasByKind[0];
  f(e.GamesPlayed), f(e.BatterRuns), f(e.StolenBases), f(e.CaughtStealing), f(e.GroundedIntoDoublePlays);
  for (int split = 1; split <= 2; ++split) {
    auto& s = r.SplitPitchingLines[static_cast<std::size_t>((split - 1) * 3)];
    f(s.AtBats), f(s.BaseHits), f(s.Doubles), f(s.Triples), f(s.HomeRuns), f(s.RunsBattedIn);
    f(s.BasesOnBalls), f(s.Strikeouts), f(s.SacrificeHits), f(s.SacrificeFlies), f(s.HitByPitch), f(s.IntentionalWalks);
  }
  auto& t = r.PitchingTotals[0];
  f(t.GamesPitched), f(t.GamesStarted), f(t.GamesFinished), f(t.CompleteGames), f(t.Saves), f(t.Wins), f(t.Losses);
  f(t.EarnedRuns), f(t.PitcherRunsAllowed), f(t.Shutouts), f(t.WildPitches), f(t.Balks), f(t.BattersFaced);
  f(t.OutsPitched), f(t.PitcherGidpInduced);
  for (std::size_t pos = 0; pos < 9; ++pos) {
    auto& g = r.FieldingByPosition[pos];  // the real lines are the first nine
    f(g.GamesAtPosition), f(g.Putouts), f(g.Assists), f(g.FieldingErrors), f(g.DoublePlaysTurned);
    if (fielding == FieldingCounts::TriplePlays)
      f(g.TriplePlaysTurned);
    else
      f(g.GamesStartedAtPosition);
  }
}

// The combined batting and pitching lines become the sums of their two real split
// lines, count by count.
void CombineRealSplits(PlayerRecord& r);

}  // namespace bb
