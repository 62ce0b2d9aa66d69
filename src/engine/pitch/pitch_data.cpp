#include "engine/pitch/pitch_data.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "program/program.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "program/directory_state.h"
#include "store/catalog/era_table.h"
#include "program/working_set.h"

namespace bb {

namespace {

constexpr int kFallbackSeason = 2009;

// The counts of one line, or of both split lines together (split 3).
struct PaCounts {
  double pa = 0, walks = 0, strikeouts = 0, hitByPitch = 0;
};

PaCounts CountsOf(const StatBlock& block, int split) {
  PaCounts c;
  for (int s = 1; s <= 2; ++s) {
    if (split != 3 && s != split) continue;
    const StatLine& l = BlockLine(block, s, kRealKind);
    c.pa += l.AtBats + l.BasesOnBalls + l.HitByPitch + l.SacrificeHits + l.SacrificeFlies;
    c.walks += l.BasesOnBalls;
    c.strikeouts += l.Strikeouts;
    c.hitByPitch += l.HitByPitch;
  }
  c.pa += 1;  // keeps the divisions defined
  return c;
}

double InPlayRateOf(const PaCounts& c) { return (c.pa - c.strikeouts - c.walks - c.hitByPitch) / c.pa; }

// Walks raise and strikeouts raise the pitches a plate appearance takes; the distance
// from the league's figure is then stretched by 1.3.
double PitchesPerPaOf(const PaCounts& c, const PitchCountNorm& n) {
  double v = n.PitchesPerPa;
  v += 0.4 * (EraRatio(c.walks / c.pa, n.WalkRate) - 1);
  v += 0.3 * (EraRatio(c.strikeouts / c.pa, n.StrikeoutRate) - 1);
  return n.PitchesPerPa + 1.3 * (v - n.PitchesPerPa);
}

const PitchingTotalsLine& Real(const PlayerRecord& r) { return r.PitchingTotals[0]; }
const PitchingTotalsLine& Replay(const PlayerRecord& r) { return r.PitchingTotals[1]; }

// A pitcher facing more batters a game in the replay than in his real season tires sooner.
double UsageFeedback(Program& p, const PlayerRecord& r, double v) {
  const PitchingTotalsLine& real = Real(r);
  const PitchingTotalsLine& replay = Replay(r);
  if (real.GamesPitched > RandomInt(p, 5) && replay.GamesPitched >= RandomInt(p, 3) &&
      real.BattersFaced > RandomInt(p, 5) + 20 && replay.BattersFaced >= RandomInt(p, 3) + 20) {
    double ratio = (double(replay.BattersFaced) / replay.GamesPitched) / (double(real.BattersFaced) / real.GamesPitched);
    if (ratio > 1 + 0.05 * UniformDraw(p)) {
      v *= 1.05;
    } else if (ratio < 1 - 0.05 * UniformDraw(p)) {
      v *= 0.94;
    }
  }
  return v;
}

// Complete-game pitchers pace themselves.
double CompleteGameFactor(const PlayerRecord& r) {
  const PitchingTotalsLine& real = Real(r);
  double c = real.CompleteGames == 0 || real.GamesStarted == 0 ? 0 : double(real.CompleteGames) / real.GamesStarted;
  if (c >= 0.4) return 0.9;
  if (c >= 0.3) return 0.92;
  if (c >= 0.2) return 0.94;
  if (c >= 0.1) return 0.96;
  if (c >= 0.05) return 0.99;
  return 1;
}

// Completing more of his starts in the replay than in real life lowers his pitches.
double ReplayCompleteGameFactor(const PlayerRecord& r) {
  const PitchingTotalsLine& real = Real(r);
  const PitchingTotalsLine& replay = Replay(r);
  if (!(real.CompleteGames > 1 && replay.CompleteGames > 1 && real.GamesStarted > 4 && replay.GamesStarted > 4)) return 1;
  double ratio = (double(replay.CompleteGames) / replay.GamesStarted) / (double(real.CompleteGames) / real.GamesStarted);
  double f = 1;
  if (ratio > 1.2) f *= 1.05;
  if (ratio > 1.1) f *= 1.05;
  if (ratio < 0.9) f *= 0.95;
  if (ratio < 0.8) f *= 0.95;
  return f;
}

// What a place's real lines of both splits and the league's norm make of its
// pitches: no draw and no replay figure enters them. The pitcher's values are those
// before the replay-usage feedback and the complete-game factors.
struct LineFigures {
  BySplit batterInPlay{}, batterPitches{}, pitcherInPlay{}, pitcherPitches{};
};

LineFigures LineFiguresOf(const PlayerRecord& r, const PitchCountNorm& n) {
  LineFigures f;
  for (int s = 1; s <= 3; ++s) {
    const auto i = static_cast<std::size_t>(s);
    const PaCounts bat = CountsOf(r.SplitBattingLines, s);
    f.batterInPlay[i] = InPlayRateOf(bat);
    f.batterPitches[i] = PitchesPerPaOf(bat, n);
    const PaCounts pitch = CountsOf(r.SplitPitchingLines, s);
    f.pitcherInPlay[i] = std::min(InPlayRateOf(pitch), 1.0);
    f.pitcherPitches[i] = PitchesPerPaOf(pitch, n);
  }
  return f;
}

// The player's values from his line figures: the draws of the replay-usage
// feedback are made here, in the order of the splits.
PlayerPitchData FinishPitchData(Program& p, const PlayerRecord& r, const LineFigures& f, const PitchCountNorm& n) {
  PlayerPitchData d;
  d.BatterInPlayRate = f.batterInPlay;
  d.BatterPitchesPerPa = f.batterPitches;
  for (int s = 1; s <= 3; ++s) {
    const auto i = static_cast<std::size_t>(s);
    d.PitcherInPlayRate[i] = f.pitcherInPlay[i];
    double v = f.pitcherPitches[i];
    if (s == 3) {
      v = UsageFeedback(p, r, v);
      v = std::clamp(v, 0.8 * n.PitchesPerPa, 1.2 * n.PitchesPerPa);
    }
    v *= CompleteGameFactor(r);
    v *= ReplayCompleteGameFactor(r);
    d.PitcherPitchesPerPa[i] = std::max(v, 2.7);
  }
  // Deep starters: past six innings a game, fewer pitches per batter.
  double inningsPerGame = Real(r).OutsPitched / 3.0 / (Real(r).GamesPitched + 0.1);
  if (inningsPerGame >= 6)
    for (int s = 1; s <= 3; ++s) d.PitcherPitchesPerPa[static_cast<std::size_t>(s)] -= (inningsPerGame - 6) * 0.05;
  return d;
}

// A roster place's line figures as last measured, with what they were measured
// from. A season never changes a player's real lines nor the league's norm, and a
// team is loaded before every game it plays: while the place holds the same lines
// against the same norm, the figures are taken again rather than measured.
struct KeptLineFigures {
  bool known = false;
  std::array<StatLine, 4> lines{};  // batting split 1, 2, pitching split 1, 2 (real)
  PitchCountNorm norm;
  LineFigures figures;
};

// A split's real line, found without a checked look-up: every place of a roster is
// looked at on every team load, and the split is always 1 or 2.
const StatLine& RealLine(const StatBlock& block, int split) {
  return block[static_cast<std::size_t>(StatLineIndex(split, kRealKind))];
}

std::array<StatLine, 4> RealSplitLines(const PlayerRecord& r) {
  return {RealLine(r.SplitBattingLines, 1), RealLine(r.SplitBattingLines, 2), RealLine(r.SplitPitchingLines, 1),
          RealLine(r.SplitPitchingLines, 2)};
}

const LineFigures& LineFiguresAt(KeptLineFigures& kept, const PlayerRecord& r, const PitchCountNorm& n) {
  const std::array<StatLine, 4> lines = RealSplitLines(r);
  if (!(kept.known && kept.lines == lines && kept.norm.PitchesPerPa == n.PitchesPerPa &&
        kept.norm.WalkRate == n.WalkRate && kept.norm.StrikeoutRate == n.StrikeoutRate)) {
    kept.figures = LineFiguresOf(r, n);
    kept.lines = lines;
    kept.norm = n;
    kept.known = true;
  }
  return kept.figures;
}

// True when none of the counts the pitch data reads is set: the real lines of both
// splits, batting and pitching, and the real and replay pitching totals. Every such
// place has the same figures, and its replay-usage feedback stops at its first test
// (no games pitched), after a single draw.
bool HasNoPitchCounts(const PlayerRecord& r) {
  auto blankLine = [](const StatLine& l) {
    return l.AtBats == 0 && l.BasesOnBalls == 0 && l.HitByPitch == 0 && l.SacrificeHits == 0 &&
           l.SacrificeFlies == 0 && l.Strikeouts == 0;
  };
  auto blankTotals = [](const PitchingTotalsLine& t) {
    return t.GamesPitched == 0 && t.GamesStarted == 0 && t.CompleteGames == 0 && t.BattersFaced == 0 &&
           t.OutsPitched == 0;
  };
  for (int s = 1; s <= 2; ++s) {
    if (!blankLine(RealLine(r.SplitBattingLines, s)) || !blankLine(RealLine(r.SplitPitchingLines, s))) return false;
  }
  return blankTotals(Real(r)) && blankTotals(Replay(r));
}

}  // namespace

PitchCountNorm PitchCountNormOf(double walks, double strikeouts, int year) {
  PitchCountNorm n;
  double pa = 1018 + 1.1 * walks;
  // A ball in play takes 3.3 pitches, a walk 5.5, a strikeout 4.8.
  double pitches = 3.3 * (1018 - strikeouts) + 5.5 * walks + 4.8 * strikeouts;
  n.PitchesPerPa = pitches / pa + 0.1;
  if (year > 2014) n.PitchesPerPa *= 0.95;
  n.WalkRate = walks / pa;
  n.StrikeoutRate = strikeouts / pa;
  return n;
}

PlayerPitchData ComputePlayerPitchData(Program& p, const PlayerRecord& r, const PitchCountNorm& n) {
  return FinishPitchData(p, r, LineFiguresOf(r, n), n);
}

void SetPitchCountData(Program& p, int slot) {
  if (slot < 1 || slot > kSlotCount) return;
  auto si = static_cast<std::size_t>(slot);
  int team = p.working->SlotTeamNumber[si];
  int year = 0, league = 0;
  if (team >= 1 && team <= kTeamNumberCapacity) {
    const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    year = t.TeamSeasonYear;
    league = t.TeamLeagueNumber;
  }
  int normYear = year < kEraFirstYear || year > kEraLastYear ? kFallbackSeason : year;
  if (!EraRecordTable::Contains(league, normYear)) league = 1;
  const EraRecord& e = p.era->EraTable(league, normYear);
  PitchCountNorm norm = PitchCountNormOf(e.EraWalks, e.EraStrikeouts, year);

  PitchModelState& m = p.game->pitchModel;
  // The program's line figures by slot and place, kept from load to load.
  auto& kept = p.caches.Of<std::array<std::array<KeptLineFigures, kRosterPlaces + 1>, kSlotCount + 1>>(
      ProgramCache::kPitchLineFigures);
  // Most of the hundred places hold nobody: the first such place is measured, the
  // others take its figures. Each of them makes one draw whose value nobody reads
  // (the feedback's games-pitched test, which a blank place never passes); a run of
  // them is skipped at once, before the next draw made for a player.
  std::optional<PlayerPitchData> blank;
  std::uint64_t unread = 0;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    auto ki = static_cast<std::size_t>(k);
    const PlayerRecord& r = p.working->PlayerTable[si][ki];
    auto store = [&](const PlayerPitchData& d) {
      m.BatterInPlayRate[si][ki] = d.BatterInPlayRate;
      m.PitcherInPlayRate[si][ki] = d.PitcherInPlayRate;
      m.BatterPitchesPerPa[si][ki] = d.BatterPitchesPerPa;
      m.PitcherPitchesPerPa[si][ki] = d.PitcherPitchesPerPa;
    };
    // A place taking the blank's figures makes none of its own.
    if (blank && HasNoPitchCounts(r)) {
      ++unread;
      store(*blank);
      continue;
    }
    const bool empty = !blank && HasNoPitchCounts(r);
    const LineFigures& f = LineFiguresAt(kept[si][ki], r, norm);
    if (unread > 0) p.rng.Skip(unread);
    unread = 0;
    const PlayerPitchData measured = FinishPitchData(p, r, f, norm);
    if (empty) blank = measured;
    store(measured);
  }
  if (unread > 0) p.rng.Skip(unread);
}

}  // namespace bb
