// The pinch-hit decision for the side at bat, before the batter's first pitch: the
// entry rules, the rule groups in their order, the blowout re-evaluation, the
// manager-kind gate, the last checks and the final comparison of the best bench
// candidate with the batter.
#include <cmath>
#include <cstdlib>

#include "program/program.h"
#include "engine/driver/driver_options.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "manager/computer_lineups.h"
#include "manager/in_game_decisions.h"
#include "manager/ingame/pinch_hit.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "store/league/league_rules.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"

namespace bb {

namespace pinch {

bool PinchHitCall::barred() const {
  return (rec->NeverHitVsLefty && batterSplit == 1) || (rec->NeverHitVsRighty && batterSplit == 2);
}
bool PinchHitCall::homeBats() const { return side == 2; }
int PinchHitCall::oppRuns() const { return g->RunsBySide[opp]; }
int PinchHitCall::oppHits() const { return g->HitsBySide[opp]; }
int PinchHitCall::runnersOn() const { return RunnersOnBase(*g); }
int PinchHitCall::halfInningPosition() const {
  return g->picker.HalfInningStartPositions[side][static_cast<std::size_t>(place)];
}

int CloserRank(const PlayerRecord& r, int hand) { return r.CloserChoice[static_cast<std::size_t>(hand == 1 ? 0 : 1)]; }
bool FirstChoiceCloser(const PlayerRecord& r) { return CloserRank(r, 1) == 5 || CloserRank(r, 2) == 5; }

namespace {

// A rate as shown: three decimals.
double Shown(double num, double den) { return den > 0 ? std::round(num / den * 1000.0) / 1000.0 : 0.0; }

}  // namespace

double SplitOps(const PlayerRecord& r, int batterSplit) {
  const StatLine& s = BlockLine(r.SplitBattingLines, batterSplit == 1 ? 1 : 2, kRealKind);
  const double onBase = Shown(s.BasesOnBalls + s.HitByPitch + s.BaseHits, s.HitByPitch + s.AtBats + s.BasesOnBalls + s.SacrificeFlies);
  const double bases = s.BaseHits + s.Doubles + 2.0 * s.Triples + 3.0 * s.HomeRuns;
  return onBase + Shown(bases, s.AtBats);
}

double ValueGainNeeded(int inning, int reg, int teamYear) {
  double margin = 0.021;
  if (inning <= reg - 2) margin = 0.061;
  else if (inning == reg - 1) margin = 0.041;
  // Older teams kept their regulars in: a point of on-base plus slugging a season.
  return margin + (teamYear < 1975 ? 0.01 * (1975 - teamYear) : 0);
}

int PitcherSplitOf(char bats, int batterSplit) {
  if (bats == 'L') return 1;
  if (bats == 'R') return 2;
  return batterSplit == 1 ? 2 : 1;
}

namespace {

using O = Outcome;

const PlayerRecord kEmptyPlace{};

}  // namespace

// Eight draws for every batter: a 1..2 draw the margin must reach past each stage's
// step and a 1..10 draw that must not pass its limit, then the regular's keep and
// the last coin.
void ReevaluateBlowout(PinchHitCall& c) {
  int& blowout = c.g->manager.BlowoutGame;
  blowout = 0;
  const int stages[3][3] = {{2, 8, 1}, {1, 6, 2}, {0, 5, 3}};
  for (const auto& stage : stages) {
    const int a = c.n(2), b = c.n(10);
    if (c.inning >= c.reg - stage[0] && c.absd >= a + stage[1] && b <= stage[2]) blowout = 1;
  }
  const int seen = c.rec->CombinedBattingLine.AtBats + c.rec->CombinedBattingLine.BasesOnBalls;
  // A regular keeps batting.
  if (const int k = c.n(100); seen >= k + 450 && c.absd < 10) blowout = 0;
  if (seen > 599) blowout = 0;
  if (c.n(2) == 1) blowout = 0;
}

namespace {

Outcome ManagerKindGate(PinchHitCall& c) {
  c.flag = 0;
  if (c.pos == 0) return O::Stop;
  if (c.pos == 1 && c.relievers() < 1) return O::Stop;
  const GameState& g = *c.g;
  if (g.SideManagerKind[c.side] == "H" && !(g.InternetLocalSide < 1 && g.driver.options.ComputerManagesOffenses != 0))
    return O::Stop;
  return O::Next;
}

Outcome LastChecks(const PinchHitCall& c) {
  if (c.inning <= c.reg && c.pos == 2) return O::Stop;
  if (c.pos == 1 && c.relievers() < 1) return O::Stop;
  return O::Next;
}

void NeverHitAddition(PinchHitCall& c) {
  if (c.barMark == 1 && c.pos >= 2 && c.pos <= 9 && c.subsAt(c.pos) > 0 && c.barred()) c.flag = 1;
}

// The fielding positions the candidate could be needed at, and whether the bench
// behind each allows the change.
void PositionNeeds(PinchHitCall& c, const PlayerRecord& candidate, double current) {
  const GameState& g = *c.g;
  const WorkingSet& w = *c.p->working;
  for (int i = 2; i <= 9; ++i) {
    bool regular = true;
    const int fielder = g.PlayerAtPosition[c.side][i];
    if (fielder > 0) {
      const int k = c.n(50);
      if (AtBatsAll(w.PlayerTable[c.side][fielder]) < k + 50) regular = false;
      if (w.PlayerUnavailable[c.side][fielder] != 0) regular = false;
    }
    if (c.inning > c.reg || RealGamesAt(candidate, i) == 0) continue;
    if (c.subsAt(i) == 0 && c.pos != i) c.flag = 0;
    if (!regular && c.subsAt(i) == 1) c.flag = 0;
    if (const double r = c.rnd(); c.subsAt(i) > 0 && current < 0.301 + 0.101 * r && c.absd < 5 &&
                                  c.inning >= c.reg - 1 && c.pinchHitters() > 0)
      c.flag = 1;
  }
}

void FinalComparison(PinchHitCall& c) {
  GameState& g = *c.g;
  if (c.flag == 0) {
    if (c.batter > 0 && c.batter == g.PlayerAtPosition[c.side][1]) {
      g.manager.StayingPitcherSide = c.side;
      g.manager.StayingPitcher = c.batter;
    }
    return;
  }
  ListPinchHitCandidates(*c.p);
  const PinchHitChoice& choice = g.manager.PinchHit;
  const int best = choice.BestPinchHitter;
  const double bestOps = choice.BestPinchHitterOps, current = choice.CurrentBatterValue;
  c.flag = 0;
  if (c.barMark == 1 && c.barred()) c.flag = 1;
  if (best > 0 && bestOps > current + ValueGainNeeded(c.inning, c.reg, c.year)) c.flag = 1;
  if (c.inning >= c.reg - 1 && g.manager.BlowoutGame == 1) c.flag = 1;
  {
    const int a = c.n(2), b = c.n(50);
    if (g.manager.BlowoutGame == 1 && a == 1 && c.year < b + 1900) c.flag = 0;
  }
  if (best > 0) {
    const PlayerRecord& candidate = c.p->working->PlayerTable[c.side][best];
    const int listed = candidate.PinchHitterChoice[static_cast<std::size_t>(c.batterSplit == 1 ? 0 : 1)];
    if (const int k = c.n(5); listed == 0 && AtBatsAll(candidate) < k + 5) c.flag = 0;
    if (listed == 0 && RealGamesPitched(candidate) > 0) c.flag = 0;
    PositionNeeds(c, candidate, current);
  }
  if (const double r = c.rnd(); current < 0.201 + 0.077 * r && c.absd < 4 && c.pinchHitters() > 0) c.flag = 1;
  if (c.pos < 10 && c.subsAt(c.pos) == 0) c.flag = 0;
  if (c.pinchHitters() == 0) c.flag = 0;
  if (c.batter == 0 || choice.PinchHitSpecialistChosen == 1) c.flag = 1;
  // The pitcher's own place is due up: any pinch hitter will do.
  if (c.pinchHitters() > 0 && c.pos == 1) c.flag = 1;
  if (c.barMark == 1 && c.inning >= c.reg - 4 && c.inning > 8 && c.pinchHitters() > 0 && c.barred()) c.flag = 1;
  if (c.pos <= 1) c.flag = 1;
  if (best == 0) c.flag = 0;
  if (c.flag == 1) MakePinchHitChange(*c.p, best);
}

// No plate appearance yet today, on either split's line of the current game.
bool NotYetBatted(const PlayerRecord& r) {
  for (int split = 1; split <= 2; ++split) {
    const StatLine& s = BlockLine(r.SplitBattingLines, split, kGameKind);
    if (s.AtBats + s.BasesOnBalls + s.HitByPitch + s.SacrificeHits + s.SacrificeFlies > 0) return false;
  }
  return true;
}

// A starter of the day's lineup keeps his first at-bat against the never-hit rules.
bool DailyStarterBeforeFirstAtBat(Program& p, const PinchHitCall& c) {
  if (p.rules->LeagueRules.UseDailyLineups != 1 || c.inning >= 5 || c.batter == 0 || !NotYetBatted(*c.rec)) return false;
  if (c.pos >= 1 && c.pos <= 9) {
    const std::size_t at = static_cast<std::size_t>(FieldingIndex(kGameKind, c.pos));
    return c.rec->FieldingByPosition[at].GamesStartedAtPosition == 1;
  }
  return c.pos == 10 && p.working->PlayerExtraTable[c.side][c.batter].DhGamesStarted[1] == 1;
}

// Entry rules; Next lets the rule groups follow, Want goes straight to the final
// comparison (an empty place).
Outcome Enter(Program& p, PinchHitCall& c) {
  GameState& g = *p.game;
  if (g.BatterIndex > 0 && g.Balls + g.Strikes > 0) return O::Stop;
  c.p = &p;
  c.g = &g;
  c.side = g.BattingSide;
  c.opp = g.FieldingSide;
  c.place = g.CurrentBattingPlace[c.side] >= 1 && g.CurrentBattingPlace[c.side] <= 10 ? g.CurrentBattingPlace[c.side] : 1;
  c.pos = g.BattingOrderPosition[c.side][c.place];
  c.batter = g.BattingOrder[c.side][c.place];
  c.rec = c.batter > 0 ? &SidePlayer(p, c.side, c.batter) : &kEmptyPlace;
  c.sidePitcher = c.batter > 0 && c.batter == g.PlayerAtPosition[c.side][1];
  c.d = g.RunsBySide[c.side] - g.RunsBySide[c.opp];
  c.absd = std::abs(c.d);
  c.reg = g.RegulationInnings;
  c.inning = g.Inning;
  c.pu = g.PitchersUsedCount[c.side];
  c.s = c.d >= 3 ? 1 : c.d >= 1 ? 2 : c.d == 0 ? 3 : 4;
  c.year = SideTeam(p, c.side).TeamSeasonYear;
  c.er = c.batter > 0 ? PitcherEarnedRunsToday(p, c.side, c.batter) : 0;
  g.BatterIndex = c.batter;
  c.barMark = 1;
  if (DailyStarterBeforeFirstAtBat(p, c)) c.barMark = 0;
  const bool unavailable = c.batter > 0 && p.working->PlayerUnavailable[c.side][c.batter] != 0;
  if (unavailable) c.barMark = 1;
  if (c.pos == 1 && g.manager.Substitutes[c.side].AvailableRelievers == 0) return O::Stop;
  const int pitcher = g.PlayerAtPosition[c.opp][1];
  const char throws = pitcher > 0 ? SidePlayer(p, c.opp, pitcher).Throws : 'R';
  c.batterSplit = throws == 'R' ? 2 : 1;
  c.pitcherBf = pitcher > 0 ? PitcherBattersFacedToday(p, c.opp, pitcher) : 0;
  c.pitcherSplit = PitcherSplitOf(c.rec->Bats, c.batterSplit);
  if (c.batter == 0) g.PinchHitterBatting = 0;
  // A pinch hitter is himself replaced only when the defence answered him with a
  // new pitcher of his own hand who has not yet thrown to anybody.
  if (g.PinchHitterBatting == 1) {
    if (g.Strikes > 0 || g.Balls > 0 || c.pitcherBf >= 1) return O::Stop;
    if (throws != c.rec->Bats) return O::Stop;
  }
  c.flag = 0;
  if (c.batter == 0) {
    c.subs = RateAvailableSubstitutes(p, c.side);
    return O::Want;
  }
  if (!unavailable && c.rec->NeverPullForPinchHitter) return O::Stop;
  c.subs = RateAvailableSubstitutes(p, c.side);
  return O::Next;
}

// Groups 2 to 13 for the batter due up.
Outcome EarlyGroups(PinchHitCall& c) {
  if (O out = OpeningPass(c); out != O::Next) return out;
  // The closer found is read only for a starter due up in the pitcher's place.
  if (c.saveMark == 1) {
    if (c.pu == 1 && c.pos == 1) CloserSearch(c);
    else PassCloserSearch(c);
  }
  if (O out = PitcherPlaceBullpen(c); out != O::Next) return out;
  if (O out = LateLead(c); out != O::Next) return out;
  ReevaluateBlowout(c);
  if (O out = LateInningDefender(c); out != O::Next) return out;
  if (O out = StartersFinishing(c); out != O::Next) return out;
  if (O out = EarlyPulls(c); out != O::Next) return out;
  if (O out = PositionScreen(c); out != O::Next) return out;
  if (c.pinchHitters() == 0) return O::Stop;
  if (O out = SecondPass(c); out != O::Next) return out;
  if (O out = NeverHitAndNoStatistics(c); out != O::Next) return out;
  if (c.pos == 1) {
    if (c.relievers() >= 1) {
      if (O out = PitcherWithRelievers(c); out != O::Next) return out;
    }
  } else if (O out = BenchDepth(c); out != O::Next) {
    return out;
  }
  return EraAndBenchGate(c);
}

}  // namespace
}  // namespace pinch

void ChoosePinchHitter(Program& p) {
  using pinch::Outcome;
  pinch::PinchHitCall c;
  Outcome out = pinch::Enter(p, c);
  if (out == Outcome::Stop) return;
  if (out == Outcome::Next) out = pinch::EarlyGroups(c);
  if (out == Outcome::Next) {
    out = pinch::ManagerKindGate(c);
    if (out == Outcome::Next) out = c.pos == 1 ? pinch::PitcherFinalPass(c) : pinch::BatterFinalPass(c);
    if (out == Outcome::Next) out = pinch::LastChecks(c);
    if (out == Outcome::Next) pinch::NeverHitAddition(c);
  }
  switch (out) {
    case Outcome::Stop:
      return;
    case Outcome::Keep:
      p.game->manager.StayingPitcherSide = c.side;
      p.game->manager.StayingPitcher = c.batter;
      return;
    case Outcome::Want:
      c.flag = 1;
      pinch::NeverHitAddition(c);
      break;
    case Outcome::NoChange:
      c.flag = 0;
      break;
    case Outcome::Next:
      break;
  }
  pinch::FinalComparison(c);
}

}  // namespace bb
