/*
 * Settles who gets the win and the save once a game is over, and scores the winning side's players
 * to name the best one. Everything works on the shared game state: roster places in WinningPitcher
 * and SavePitcher are read, moved or set to 0 step by step, and later steps depend on what earlier
 * ones left. The save is reconsidered first, then the win may pass from a short starter to a
 * reliever, and only then are players scored, because the score favours whoever holds the save.
 * Random draws take part in both the save and the scoring, so moving steps changes the results.
 */
#include "game/posting/decisions.h"

#include <algorithm>
#include <cstdlib>

#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "game/posting/posting_common.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "program/working_set.h"

namespace bb {
namespace {

// A roster place outside the valid range, such as 0 for nobody, counts as no outs instead of
// indexing the table.
int OutsOf(Program& p, int side, int k) {
  if (k < 1 || k > kRosterPlaces) return 0;
  return SlotPlayer(p, side, k).PitchingTotals[kGameKind - 1].OutsPitched;
}

int EarnedOf(Program& p, int side, int k) {
  if (k < 1 || k > kRosterPlaces) return 0;
  return SlotPlayer(p, side, k).PitchingTotals[kGameKind - 1].EarnedRuns;
}

// Fifteen outs are five innings, so 14 outs is short and 15 is not. It looks at the current
// WinningPitcher, so it turns false as soon as the win has moved to someone else.
bool StarterShortOfFive(Program& p, int side) {
  GameState& g = *p.game;
  const int starter = PitcherUsed(p, side, 1);
  return g.WinningPitcher > 0 && g.WinningPitcher == starter && OutsOf(p, side, starter) < 15;
}

double MvpScore(Program& p, const PlayerRecord& r, int k, bool playoff) {
  GameState& g = *p.game;
  const GameFigures f = FiguresOf(r);
  const StatLine& b = f.bat;
  double s = 7.0 * b.HomeRuns;
  // The bonuses add up: three home runs earn 21 + 15 + 30 = 66 here, before the other batting
  // counts and the factor of 1.5.
  if (b.HomeRuns > 1) s += 15;
  if (b.HomeRuns > 2) s += 30;
  if (b.HomeRuns > 3) s += 50;
  s += 4.0 * b.Triples + 3.0 * b.Doubles + 3.0 * b.BaseHits + 4.0 * b.RunsBattedIn + 3.0 * f.ext->StolenBases -
       1.5 * f.ext->CaughtStealing;
  s *= 1.5;
  const double ip = f.Outs() / 3.0;
  const int er = f.tot->EarnedRuns, hits = f.pit.BaseHits;
  // Pitching is added after the batting factor. Nine innings with 2 earned runs, 5 hits, 1 walk,
  // no hit batter and 8 strikeouts give 4 x 7 + 3 + 4 = 35.
  s += 4.0 * (ip - er) + (ip - hits - f.pit.BasesOnBalls - f.pit.HitByPitch) + 0.5 * f.pit.Strikeouts;
  // Every draw is made whatever the other conditions say.
  const bool savePitcher = g.SavePitcher > 0 && g.SavePitcher == k;
  if (playoff) {
    const int need = RandomInt(p, 3) + 3;
    if (savePitcher && er == 0 && hits <= 1 && ip >= need) s *= 5;
  } else {
    const int need = RandomInt(p, 3) + 2;
    if (savePitcher && er == 0 && hits < 2 && f.Outs() >= need) s *= 5;
  }
  const int innings = playoff ? RandomInt(p, 3) + 2 : RandomInt(p, 5) + 2;
  // The factors of 5 stack, while the settings for eight innings or more replace the whole sum
  // reached so far.
  if (er < ip / 2 && hits < 2 && ip >= innings) s *= 5;
  if (ip >= 7 && er < 2 && hits < 6) s *= 5;
  if (ip >= 8 && er < 3 && hits < 8) s = 32222;
  if (ip >= 8 && er == 0) s = 32221;
  if (ip >= 8 && er == 0 && hits == 0) s = 32222;
  for (int pos = 1; pos <= 9; ++pos) {
    const FieldingLine& fl = *f.field[U(pos)];
    s += fl.GreatPlays - 3.0 * fl.FieldingErrors;
    // Assists and putouts count only from position 4 up; great plays and errors count at all nine.
    if (pos >= 4) s += fl.Assists + 0.5 * fl.Putouts;
  }
  return std::min(s, 32000.0);
}

}  // namespace

int ChooseGameMvp(Program& p) {
  GameState& g = *p.game;
  const int side = g.RunsBySide[2] > g.RunsBySide[1] ? 2 : 1;
  const bool playoff = PlayoffPosting(p);
  // Cleared first, so when nobody scores above 0 the result is 0 with an empty name.
  g.GameMvpIndex = 0;
  g.GameMvpScore = 0;
  g.GameMvpName.clear();
  double best = 0;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    if (!OnSideTeam(p, side, k)) continue;
    const PlayerRecord& r = SlotPlayer(p, side, k);
    if (g.LineupSpotCode[U(side)][U(k)] <= 0 && r.PitchingTotals[kRealKind - 1].OutsPitched <= 0) continue;
    const double s = MvpScore(p, r, k, playoff);
    if (s > best) {
      best = s;
      g.GameMvpIndex = k;
    }
  }
  if (g.GameMvpIndex > 0) {
    const PlayerRecord& r = SlotPlayer(p, side, g.GameMvpIndex);
    g.GameMvpScore = best;
    g.GameMvpName = Trim(r.FirstName) + " " + Trim(r.LastName);
  }
  return g.GameMvpIndex;
}

bool RevokeBlowoutSave(Program& p) {
  GameState& g = *p.game;
  const int w = WinningSide(p);
  const int margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  // These tests come before the draws, so a call for the losing slot, a playoff game or a margin
  // of 4 or less uses up no random numbers.
  if (g.picker.CloseSaveEntry == 1 || p.working->TeamSlot != w || g.SavePitcher <= 0 || g.SavePitcher > kRosterPlaces ||
      g.Inning < g.RegulationInnings || margin <= 4 || PlayoffPosting(p))
    return false;
  PlayerRecord& r = SlotPlayer(p, w, g.SavePitcher);
  const GameFigures f = FiguresOf(r);
  const int o = f.Outs();
  if (o < 9) return false;
  // All four numbers are drawn before the test, so its short-circuiting cannot change how many are
  // used. With a = 2 and b = 1, a 9-out save in a 5-run game qualifies: 9 <= 9 and 5 >= 5.
  const int a = RandomInt(p, 3), b = RandomInt(p, 2), c = RandomInt(p, 3), d = RandomInt(p, 2);
  const bool revoke = (o <= a + 7 && margin >= b + 4) || (o <= c + 9 && margin >= d + 6);
  if (!revoke) return false;
  const int er = f.tot->EarnedRuns;
  // A scoreless outing keeps its save, as does one earned run with fewer than three hits and walks
  // together.
  if (er == 0 || (er == 1 && f.pit.BaseHits + f.pit.BasesOnBalls < 3)) return false;
  PitchingTotalsLine& today = r.PitchingTotals[kGameKind - 1];
  if (today.Saves > 0 && today.SaveOpportunities > 0) {
    PitchingTotalsLine& replay = r.PitchingTotals[kReplayKind - 1];
    for (PitchingTotalsLine* l : {&today, &replay}) {
      AddSaturating(l->Saves, -1);
      AddSaturating(l->SaveOpportunities, -1);
    }
  }
  g.SavePitcher = 0;
  return true;
}

void SettleDecisions(Program& p) {
  GameState& g = *p.game;
  const int w = WinningSide(p);
  const int count = PitchersUsedCount(p, w);
  if (g.WinningPitcher == 0) g.WinningPitcher = PitcherUsed(p, w, 1);
  // Done before the win is reassigned: a reliever who loses his save here is no longer passed over
  // in the search below.
  RevokeBlowoutSave(p);
  // A starter short of five innings hands the win to his best reliever.
  if (StarterShortOfFive(p, w)) {
    int best = 0, bestValue = 0;
    for (int n = 2; n <= count; ++n) {
      const int k = PitcherUsed(p, w, n);
      if (k < 1 || k == g.SavePitcher) continue;
      const int value = OutsOf(p, w, k) - EarnedOf(p, w, k);
      // On equal values the later pitcher is taken: 6 outs with 1 earned run and then 5 outs with
      // none are both worth 5, and the second man gets the win. The test for 0 lets the first
      // candidate in even with a negative value.
      if (best == 0 || value >= bestValue) {
        best = k;
        bestValue = value;
      }
    }
    if (best > 0) {
      g.WinningPitcher = best;
    } else if (count == 2 && g.SavePitcher > 0) {
      g.WinningPitcher = g.SavePitcher;
      g.SavePitcher = 0;
    }
  }
  // The game's most valuable player is chosen once, in the visiting team's call,
  // before anything of the game is credited: the home team's call would measure the
  // visiting players with their game's credits already in, and could name another
  // player than the one the visiting side was credited with.
  if (p.working->TeamSlot == 1) ChooseGameMvp(p);
  // One pitcher cannot hold both the win and the save; the win stays.
  if (g.SavePitcher == g.WinningPitcher) g.SavePitcher = 0;
  // Still true only if the search above left the win with the starter. A playoff game then takes
  // the second pitcher used, other games the first reliever who got an out.
  if (StarterShortOfFive(p, w)) {
    if (PlayoffPosting(p)) {
      if (count >= 2 && PitcherUsed(p, w, 2) > 0) g.WinningPitcher = PitcherUsed(p, w, 2);
    } else {
      for (int n = 2; n <= count; ++n) {
        const int k = PitcherUsed(p, w, n);
        if (k > 0 && OutsOf(p, w, k) > 0) {
          g.WinningPitcher = k;
          break;
        }
      }
    }
  }
  const int finisher = PitcherUsed(p, w, count);
  // A save still standing goes to the last pitcher used, whoever held it before.
  if (g.SavePitcher > 0 && finisher > 0 && g.SavePitcher != finisher) g.SavePitcher = finisher;
  // With one pitcher only (a shortened game) he keeps the win.
  if (StarterShortOfFive(p, w) && count >= 2 && PitcherUsed(p, w, 2) > 0) g.WinningPitcher = PitcherUsed(p, w, 2);
}

}  // namespace bb
