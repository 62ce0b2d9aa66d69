// The builder's two other ratings: the designated hitter, and the plain fallback for
// a position nobody filled in the main fill.
#include <array>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "manager/lineups/lineup_builder_steps.h"
#include "manager/lineups/lineup_tools.h"
#include "program/program.h"
#include "program/working_set.h"

namespace bb::lineup {

namespace {

// A man with 5 at-bats and 20 steals qualifies; one with 10 at-bats does not. Both scoring
// functions set such a man's score to zero.
bool PinchRunnerType(const PlayerRecord& rec) {
  return rec.CombinedBattingLine.AtBats < 10 && rec.BattingExtrasByKind[kRealKind - 1].StolenBases > 10;
}

// A man whose primary position is 1 is considered only with some depth at position 10 against this
// hand. Anyone already holding a position is passed over.
bool DesignatedHitterCandidate(Program& p, const BuildFrame& f, int r) {
  const GameState& g = *p.game;
  const WorkingSet& w = *p.working;
  int side = f.side;
  if (!TeamPlayer(p, side, r) || g.LineupSpotCode[side][r] != 0) return false;
  const PlayerRecord& rec = SidePlayer(p, side, r);
  if (rec.PlayerRecordNumber == 0 || w.PlayerUnavailable[side][r] == 1) return false;
  if (rec.ActiveFlag == 1 || w.PlayerOutByDate[side][r] == 1) return false;
  if (p.game->manager.PrimaryPosition[static_cast<std::size_t>(r)] == 1 && Depth(rec, f.hand, 10) == 0) return false;
  return PositionHeld(g, side, r, f.positionCount) == 0;
}

// G.6: benched to keep his at-bats near his real pace.
bool DesignatedHitterPaced(Program& p, const BuildFrame& f, int r, const PlayerRecord& rec) {
  if (!(p.session.GameKind == "L" && f.computerRun && f.inGame && !f.playoff)) return false;
  auto ri = static_cast<std::size_t>(r);
  int rab = f.replayAtBats[ri];
  int limit = rec.UsageLimitAtBats;
  double ur = f.usageRatio[ri];
  // The lead over the expected at-bats needed is partly drawn: 120 against an expected 100 meets
  // it on any draw, while a lead of 9 never does.
  if (!(rab > 20 && rab - f.expectedAtBats[ri] >= RandomInt(p, 5) + 10 && rab > 0.03 * limit)) return false;
  int pinchHitters = p.game->manager.Substitutes[f.side].AvailableSubsByPosition[10];
  // The draws sit behind short-circuit tests, so reordering the conditions changes how many random
  // numbers are used and with it every later draw.
  bool bench = ur > 1 + 0.1 * UniformDraw(p) || (rab > (0.1 + UniformDraw(p)) * limit && ur > 1.01 && pinchHitters > 1);
  // Close to his pace, a man with a large limit is kept in: at 700 or more the bench decision is
  // withdrawn whatever the draw.
  if (ur < 1.05) {
    if (limit >= RandomInt(p, 200) + 500 || (limit >= RandomInt(p, 200) + 300 && pinchHitters < 2)) bench = false;
  }
  if (RealGamesPlayed(rec) >= RandomInt(p, 10) + 150) bench = false;
  return bench;
}

// The order of steps matters, since a cut to a thousandth touches only what has been added so far.
// Depth 3 starts at 3010; a cut leaves 3.01, and later credits then count in full.
double ScoreDesignatedHitter(Program& p, BuildFrame& f, int r) {
  const PlayerRecord& rec = SidePlayer(p, f.side, r);
  const WorkingSet& w = *p.working;
  const ManagerScratch& s = p.game->manager;
  int games = RealGamesPlayed(rec);
  int ab = rec.CombinedBattingLine.AtBats;
  int dhDepth = Depth(rec, f.hand, 10);
  double score = 10 + dhDepth * 1000.0;
  // Both bonuses can be earned together: with enough depth, 160 real games bring 2,000,000, far
  // above the thousands that depth alone gives.
  if (dhDepth >= RandomInt(p, 2) + 4) {
    if (games >= RandomInt(p, 5) + 145) score += 1000000;
    if (games >= RandomInt(p, 5) + 155) score += 1000000;
  }
  if (s.NoFieldingGames[static_cast<std::size_t>(r)] == 1 && games > 99) score *= 1 + UniformDraw(p);
  if (f.restRule && score >= 1 && games < RandomInt(p, 10) + 150 && f.inGame && !f.playoff &&
      s.ThinBackupFlag[f.side][r] != 1 && (!f.underway || p.game->Inning <= 2)) {
    // With a limit of 10 days the mark falls between 5 and 8 consecutive days, drawn anew for each
    // man.
    if (rec.ConsecutiveDaysPlayed >= w.ConsecutiveDaysLimit[f.side][r] * (0.5 + 0.3 * UniformDraw(p)))
      score = 1 + score * 0.001;
  }
  int fieldGames = 0;
  for (int pos = 2; pos <= 9; ++pos) fieldGames += RealGames(rec, pos);
  // Games not spent at positions 2 to 9: 140 games with 90 in the field give 50. Several positions
  // in one game can push the sum past his games, hence the reset of a negative result.
  int others = games - fieldGames;
  if (ab < RandomInt(p, 10) || others < 0) others = 0;
  score += others;
  if (score < 1) score = RandomInt(p, 3);
  if (DesignatedHitterPaced(p, f, r, rec)) score *= 0.001;
  if (!f.underway && ((f.hand == 1 && rec.NeverHitVsLefty) || (f.hand == 2 && rec.NeverHitVsRighty))) score = 0;
  if (RealGames(rec, 4) > 4 && RealGames(rec, 5) > 4 && RealGames(rec, 6) > 4 && games <= RandomInt(p, 20) + 130) {
    if (dhDepth <= RandomInt(p, 2) + 4) score *= 0.001;
  }
  if (PinchRunnerType(rec)) score = 0;
  else score += 10;
  // A rest mark replaces the whole score with his at-bats, so depth and bonuses are lost: 400
  // at-bats score 400, while an unmarked man who seldom pitched gains 1400 on top.
  if (!RestMark(rec)) {
    if (ab > 100 && RealGamesPitched(rec) < 3) score += 1000 + ab;
  } else {
    score = ab;
  }
  return score;
}

// The fallback table: other positions and their credit.
struct FallbackCredit {
  int position;  // 0 = any outfield games
  int amount;
};
// A row with position -1 is skipped. A row with amount 0 still counts, as the scorer adds a small
// draw to it. Position 10 gets no credits.
std::array<FallbackCredit, 4> FallbackCreditsFor(int e) {
  switch (e) {
    case 2: return {{{5, 3}, {3, 1}, {4, 0}, {-1, 0}}};
    case 3: return {{{5, 3}, {4, 1}, {6, 0}, {0, 0}}};
    case 4: return {{{6, 1003}, {5, 501}, {3, 0}, {-1, 0}}};
    case 5: return {{{4, 3}, {6, 1}, {3, 0}, {0, 0}}};
    case 6: return {{{4, 1003}, {5, 501}, {3, 0}, {-1, 0}}};
    case 7:
    case 8:
    case 9: return {{{0, 2000}, {-1, 0}, {-1, 0}, {-1, 0}}};
    default: return {{{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}}};
  }
}

// For a fielding position each real game there is worth 10, so the flat credits of 1000 below
// weigh as much as 100 games.
double ScoreFallback(Program& p, const BuildFrame& f, int r, int e) {
  const PlayerRecord& rec = SidePlayer(p, f.side, r);
  int primary = p.game->manager.PrimaryPosition[static_cast<std::size_t>(r)];
  int dhDepth = Depth(rec, f.hand, 10);
  double score = 100 + RandomInt(p, 3);
  if (e <= 9) {
    score += 10.0 * RealGames(rec, e);
  } else {
    score += dhDepth * 1000.0 + 10.0 * rec.CombinedBattingLine.BaseHits;
    if (dhDepth >= RandomInt(p, 2) + 4 && RealGamesPlayed(rec) >= RandomInt(p, 15) + 140) score += 100000;
    if (RealGamesPitched(rec) != 0 && dhDepth == 0) score = 0;
  }
  if ((e == 2 || e == 4 || e == 5 || e == 6) && rec.Throws == 'R' && primary != 1) score += 1000;
  // This cut precedes the table credits, so a man who has caught more than twice can still gain
  // from games at the related positions.
  if (e >= 4 && e <= 6 && RealGames(rec, 2) > 2) score *= 0.001;
  for (const FallbackCredit& c : FallbackCreditsFor(e)) {
    if (c.position < 0) continue;
    bool played = c.position == 0 ? OutfieldGames(rec) > 0 : RealGames(rec, c.position) != 0;
    if (played) score += c.amount + RandomInt(p, 3);
  }
  // Replaces everything gathered so far, hits included, with plain at-bats; the credits below are
  // still added.
  if (e == 10 && RealGamesPitched(rec) == 0 && dhDepth == 0) score = rec.CombinedBattingLine.AtBats;
  if (e != 2 && (RealGames(rec, 4) != 0 || RealGames(rec, 6) != 0)) score += 1000;
  if (primary != 1) score += 1000;
  if (PinchRunnerType(rec)) score = 0;
  else score += 10;
  return score;
}

}  // namespace

// Ties go to the higher roster number. As the comparison starts from zero and accepts equality, a
// man scoring 0 is still taken when nobody does better; 0 comes back when there is no candidate.
int ChooseDesignatedHitter(Program& p, BuildFrame& f) {
  int best = 0;
  double bestScore = 0;
  for (int r = 1; r <= kRosterPlaces; ++r) {
    if (!DesignatedHitterCandidate(p, f, r)) continue;
    // This writes to the caller's frame, so the hand stays set after the return.
    if (f.inGame) f.hand = OpposingHand(p, f.side);
    double score = ScoreDesignatedHitter(p, f, r);
    if (score >= bestScore) {
      bestScore = score;
      best = r;
    }
  }
  return best;
}

// A man who has already appeared in this game cannot come back, so a pitch count, a game played or
// a spot code each rule him out, as does still holding a place or position.
bool FreshToComeIn(Program& p, int side, int r) {
  if (!TeamPlayer(p, side, r)) return false;
  const GameState& g = *p.game;
  const PlayerRecord& rec = SidePlayer(p, side, r);
  if (p.working->PlayerUnavailable[side][r] == 1 || g.LineupSpotCode[side][r] != 0 || g.GamePitchCount[side][r] != 0)
    return false;
  if (GameGamesPlayed(rec) != 0 || rec.PlayerRecordNumber < 1) return false;
  return PlaceHeld(g, side, r) == 0 && PositionHeld(g, side, r) == 0;
}

// Uses the same test as ChooseFallback but scores nobody and draws no random numbers, so asking
// does not disturb later choices.
bool AnyoneFreshToComeIn(Program& p, int side) {
  for (int r = 1; r <= kRosterPlaces; ++r)
    if (FreshToComeIn(p, side, r)) return true;
  return false;
}

// Each fresh man is scored with new draws, so two calls for the same position may name different
// men when their scores are close.
int ChooseFallback(Program& p, const BuildFrame& f, int e) {
  int best = 0;
  double bestScore = 0;
  for (int r = 1; r <= kRosterPlaces; ++r) {
    if (!FreshToComeIn(p, f.side, r)) continue;
    double score = ScoreFallback(p, f, r, e);
    if (score >= bestScore) {
      bestScore = score;
      best = r;
    }
  }
  return best;
}

}  // namespace bb::lineup
