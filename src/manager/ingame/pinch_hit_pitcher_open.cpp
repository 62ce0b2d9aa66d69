// The opening rules of the pinch-hit decision for a batting pitcher: his pitch
// budget early on, the usage pulls of his card, his complete-game habit, the save
// situation and the bullpen's closers, bullpen depth, and the first pulls of a
// tiring or losing pitcher.
#include <cstdint>
#include <cstdlib>

#include "program/program.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "manager/ingame/pinch_hit.h"
#include "manager/ingame/relief.h"
#include "manager/ingame/relief_tools.h"
#include "manager/ingame/unread_draws.h"
#include "program/working_set.h"
#include "records/player/player_record.h"

namespace bb::pinch {

namespace {

using O = Outcome;

bool PitcherSpot(const PinchHitCall& c) { return c.pos == 1 || c.sidePitcher; }

// The estimate for today less the pitches thrown, so it goes negative once he is past the
// estimate. With no batter it gives 0, the same figure as a budget just used up.
int PitchesLeft(PinchHitCall& c) {
  Program& p = *c.p;
  return c.batter > 0 ? p.working->EstimatedPitchCount[c.side][c.batter] - c.g->GamePitchCount[c.side][c.batter] : 0;
}

// c.s counts from 1 and must be at least that, since 0 would wrap to a huge index. Callers read 1
// to 9 as an inning and 0 as no setting; in PullSettingPass and StartersFinishing 10 keeps him.
int PullInning(const PinchHitCall& c) { return c.rec->PullForPinchHitterInning[static_cast<std::size_t>(c.s - 1)]; }

// The save situation for the inning the batting pitcher would pitch next.
int SaveSituationMark(const PinchHitCall& c) {
  const int i = c.homeBats() ? c.inning + 1 : c.inning;
  int mark = 0;
  if (i < 9 && i >= c.reg - 3 && c.d < 4) mark = 1;
  if (c.g->Outs == 0 && i >= c.reg && c.d < 4) mark = 1;
  if (c.g->Outs == 0 && i == c.reg - 2) mark = 1;
  if (i == c.reg - 3) mark = 1;
  if (c.oppRuns() + c.runnersOn() + 1 >= c.g->RunsBySide[c.side]) mark = 1;
  // The two clearing tests stand last so that they overrule each mark above: nothing is left when
  // c.d is zero or less, or before the sixth inning.
  if (c.d <= 0) mark = 0;
  if (i <= 5) mark = 0;
  return mark;
}

// The closer found is weaker than a batting closer: both ranks below first choice
// and fewer than ten saves (or nobody found).
bool WeakCloser(const PinchHitCall& c) {
  if (c.bestCloser <= 0) return true;
  const PlayerRecord& r = c.p->working->PlayerTable[c.side][c.bestCloser];
  return CloserRank(r, 1) < 5 && CloserRank(r, 2) < 5 && RealSaves(r) < 10;
}

bool ClosesGames(const PlayerRecord& r, int saves) { return RealSaves(r) > saves || FirstChoiceCloser(r); }

// Gives Keep or Next. In each test the random draw stands left of the pitch count, so it is made
// even when the count fails; swapping the operands would shift the draws that follow. Example:
// c.pl 12 and c.cgr 0.35 fail the first two counts, and the third keeps him when 0.3 + 0.1 * draw
// is under 0.35, a draw below 0.5.
Outcome StaminaKeeps(PinchHitCall& c) {
  const int pl = c.pl;
  const bool homeLate1 = c.inning == c.reg - 1 && c.homeBats();
  const bool homeLate2 = c.inning == c.reg - 2 && c.homeBats();
  if ((pl > 20 || (pl > 10 && c.ba > 0.25)) && (homeLate1 || c.inning >= c.reg)) {
    if (c.cgr > 0.1 + 0.1 * c.rnd() && pl > 20) return O::Keep;
    if (c.cgr > 0.2 + 0.1 * c.rnd() && pl > 15) return O::Keep;
    if (c.cgr > 0.3 + 0.1 * c.rnd() && pl > 10) return O::Keep;
  }
  if ((pl > 30 || (pl > 20 && c.ba > 0.25)) && (homeLate2 || c.inning >= c.reg - 1)) {
    if (c.cgr > 0.1 + 0.1 * c.rnd() && pl > 35) return O::Keep;
    if (c.cgr > 0.2 + 0.1 * c.rnd() && pl > 30) return O::Keep;
    if (c.cgr > 0.3 + 0.1 * c.rnd() && pl > 25) return O::Keep;
  }
  return O::Next;
}

// Stamina may keep him before his pull inning is looked at, and the rules after the p != 0 return
// are reached only by a pitcher with no pull setting.
Outcome PitcherBranch(PinchHitCall& c) {
  if (c.pl > 0 && c.d > 0) {
    if (O out = StaminaKeeps(c); out != O::Next) return out;
  }
  const int p = PullInning(c);
  if (p >= 1 && p <= 9 && c.inning >= p) return O::Want;
  if (p >= 1 && p <= 9 && c.inning >= c.reg - 3 && p == c.inning + 1 && (c.pl < 25 || (c.pl < 35 && c.d <= 0))) {
    c.flag = 1;
    if (c.pu == 1 && c.er == 0 && c.inning >= c.reg - 1 && c.d > 2) c.flag = 0;
    if (c.flag == 1) return O::Want;
  }
  const StatLine& split = BlockLine(c.rec->SplitBattingLines, c.batterSplit, kRealKind);
  const double splitAvg = static_cast<double>(split.BaseHits) / (split.AtBats + 1);
  if (c.cgr < 0.1 + 0.2 * c.rnd() && c.d <= 0 && c.inning >= c.reg - 3 && c.pl < 20 && splitAvg < 0.251) return O::Want;
  if (p != 0) return O::Next;
  if (c.pu == 1 && c.pl > 20 && c.d > 0 && c.runnersOn() == 0 && c.rec->PitchingTotals[kRealKind - 1].CompleteGames > 0)
    return O::Keep;
  const double g = c.cgr;
  const int pl = c.pl, d = c.d, i = c.inning;
  // As c.d falls, a higher ratio stops protecting him and the inning bound drops. Example: a ratio
  // of 0.25 in the fifth gives Want at c.d -4, but not at -3, where the ratio must be under 0.2.
  if ((g < 0.05 && pl < 5) || (g < 0.1 && d <= -2 && i > 6) || (g < 0.2 && d <= -3 && i > 5) ||
      (g < 0.3 && d <= -4 && i > 4) || (g < 0.4 && d <= -5 && i > 3) || (g < 0.05 && pl < 40 && d < 0 && i > 5) ||
      (g < 0.05 && pl < 30 && d <= 0 && i > 6))
    return O::Want;
  return O::Next;
}

Outcome BullpenDepth(PinchHitCall& c) {
  const int a = c.relievers();
  if (a == 0) return O::Stop;
  if (c.g->manager.BlowoutGame != 1) {
    // For a c.reg of 9 this asks for four relievers through the sixth, three in the seventh, two
    // in the eighth and one from then on; a blowout game asks for two through the seventh.
    if (a < 2 && c.inning <= c.reg - 1) return O::Stop;
    if ((a < 3 && c.inning <= c.reg - 2) || (a < 4 && c.inning <= c.reg - 3)) return O::Stop;
  } else if (a < 2 && c.inning <= c.reg - 2) {
    return O::Stop;
  }
  const int year = c.rec->StatYear;
  if (c.pl >= -4 && c.pu == 1 && c.oppRuns() == 0 && c.d > 0 && c.inning == c.reg) {
    // The draw runs from 1 to 10, so a season up to 1976 passes each time, one after 1985 never
    // does, and 1980 passes on a draw of 5 or more.
    if (year <= c.n(10) + 1975) return O::Stop;
  }
  if (c.pl > 5 && c.pu == 1 && c.d > 2 && c.inning == c.reg) {
    const double r = c.rnd();
    if (year <= c.n(10) + 1975 && c.cgr > 0.05 + 0.1 * r) return O::Stop;
  }
  return O::Next;
}

Outcome PullSettingPass(PinchHitCall& c) {
  const double r = c.rnd();
  if (!(c.pl > 15 || (c.cgr > 0.03 + 0.05 * r && c.pl > 10))) return O::Next;
  const int p = PullInning(c);
  if (p == 10) return O::Keep;
  if (p != 0 && (c.inning == p || c.inning == p + 1) && c.cgr < 0.2 && c.pl < 25 && c.ba < 0.225 && c.oppRuns() > 0 &&
      c.absd < 2)
    return O::Want;
  if (p != 0 && c.inning < p) return O::Keep;
  return O::Next;
}

Outcome ModernPulls(PinchHitCall& c) {
  const bool bench = c.subs.NoBenchAvailable == 0;
  if (bench && c.inning >= c.reg && c.d <= 0 && AtBatsAll(*c.rec) < 100) return O::Want;
  if (c.cgr < 0.05 + 0.1 * c.rnd() && c.relievers() > 1 && bench && c.inning == c.reg - 1 && c.d < 0) return O::Want;
  if (c.cgr < 0.05 + 0.05 * c.rnd() && c.relievers() > 1 && bench && c.inning == c.reg - 2 && c.d < 2) return O::Want;
  return O::Next;
}

}  // namespace

// Costs two draws, or three when the bonus is given, and the bonus can make two calls for the same
// man differ. Example: 10 complete games in 30 starts is 0.333; in a 1975 season the 1 to 20 draw
// must be at least 6, and then 0.3 times a further draw is added. Nothing caps the sum at 1.
double CompleteGameFigure(PinchHitCall& c) {
  const PitchingTotalsLine& real = c.rec->PitchingTotals[kRealKind - 1];
  double cgr = c.pu == 1 && real.GamesStarted > 0 ? static_cast<double>(real.CompleteGames) / real.GamesStarted : 0;
  const double r = c.rnd();
  const int k = c.n(20);
  if (cgr > 0.05 * r && c.rec->StatYear < k + 1970) cgr += 0.3 * c.rnd();
  if (c.pu > 1) cgr = 0;
  return cgr;
}

// Tries the rules in order and returns the first outcome other than Next. On the way it fills
// c.cgr, c.pl and c.saveMark, which StartersFinishing reads, so this pass has to come before that
// one. A rule that returns early leaves the later figures unset.
Outcome OpeningPass(PinchHitCall& c) {
  const StatLine& line = c.rec->CombinedBattingLine;
  c.ba = line.BaseHits < 6 || line.AtBats < 31 ? 0 : static_cast<double>(line.BaseHits) / (line.AtBats + 1);
  c.cgr = CompleteGameFigure(c);
  if (c.sidePitcher) {
    c.pl = PitchesLeft(c);
    if (c.pu == 2 && c.pl > 39 && c.inning <= 5) return O::Stop;
    if (c.p->working->EstimatedPitchCount[c.side][c.batter] > 59) {
      if ((c.inning < 4 && c.pl > 40 && c.d >= 1) || (c.inning < 5 && c.pl > 35 && c.d >= 2) ||
          (c.inning < 6 && c.pl > 30 && c.d >= 3))
        return O::Stop;
    }
  }
  c.pitcherSplit = PitcherSplitOf(c.rec->Bats, c.batterSplit);
  if (c.pinchHitters() > 1 && !c.sidePitcher && c.pitcherBf == 0 && c.g->PinchHitterBatting == 1 && c.sameHanded()) {
    const int h = c.halfInningPosition();
    if (h < 2 || h > 9 || c.subsAt(h) >= 1) return O::Want;
  }
  if (PitcherSpot(c) && c.pinchHitters() > 0) {
    const PlayerRecord& r = *c.rec;
    if (c.pu == 1 && r.PullStarterSetting != 0 && c.er >= r.PullStarterSetting) return O::Want;
    if (c.pu != 1 && r.PullRelieverSetting != 0 && c.er >= r.PullRelieverSetting) return O::Want;
    const int past = r.DontPitchPastInning;
    // Compared with the inning he would pitch next: a home pitcher batting in the sixth with a
    // limit of 7 gives 7 >= 7 and is pulled, while for a visiting one this rule waits until he
    // bats in the seventh.
    if (past != 0 && (c.homeBats() ? c.inning + 1 : c.inning) >= past) return O::Want;
  }
  c.saveMark = SaveSituationMark(c);
  // A closer at bat in a save situation stays when the bullpen has nobody as good:
  // the bullpen is searched here, for this side, before the rule reads it.
  if (c.saveMark == 1 && c.inning >= c.reg - 1 && c.pl > 9 && c.d > 0 && ClosesGames(*c.rec, 19)) {
    CloserSearch(c);
    if (WeakCloser(c)) return O::Keep;
  }
  if (c.sidePitcher) {
    if (O out = PitcherBranch(c); out != O::Next) return out;
  }
  c.pl = PitchesLeft(c);
  if (PitcherSpot(c)) {
    if (O out = BullpenDepth(c); out != O::Next) return out;
    if (O out = PullSettingPass(c); out != O::Next) return out;
    if (c.rec->StatYear > 1979) {
      if (O out = ModernPulls(c); out != O::Next) return out;
    }
  }
  return O::Next;
}

namespace {

// The bullpen arm at roster place i is one the closer search weighs.
bool SearchedForCloser(const PinchHitCall& c, const WorkingSet& w, int teamNumber, int i) {
  // Shared by both searches: they must weigh exactly the same arms, or PassCloserSearch would move
  // the generator by a different number of draws than CloserSearch.
  const GameState& g = *c.g;
  return w.EstimatedPitchCount[c.side][i] > 10 && g.GamePitchCount[c.side][i] == 0 && g.LineupSpotCode[c.side][i] == 0 &&
         w.PlayerUnavailable[c.side][i] == 0 && w.ShortRestFlag[c.side][i] != 1 && w.UsageLimitReached[c.side][i] == 0 &&
         w.PlayerTable[c.side][i].PlayerTeamNumber == teamNumber;
}

}  // namespace

// Stands in for CloserSearch without choosing anybody: it leaves the random sequence where the
// full search would, and c.bestCloser untouched.
void PassCloserSearch(PinchHitCall& c) {
  Program& p = *c.p;
  const WorkingSet& w = *p.working;
  const int teamNumber = SideTeamNumber(p, c.side);
  // Each arm weighed takes five draws, but for a team before 1976 the first two
  // decide whether a sixth is made.
  std::uint64_t unread = 0;
  const OwnPlaces places = OwnPlacesOf(p, c.side);
  for (int k = 0; k < places.count; ++k) {
    const int i = places.at(k);
    if (!SearchedForCloser(c, w, teamNumber, i)) continue;
    if (c.year < 1976) {
      if (unread > 0) SkipUnreadDraws(p, unread);
      unread = 0;
      // These two must really be drawn, since they settle the sixth draw. Example: a 1974 team
      // makes it on a 1 followed by a 5 or 6.
      const int a = c.n(2), b = c.n(6);
      if (a == 1 && c.year < b + 1970) ++unread;
      unread += 3;
    } else {
      unread += 5;
    }
  }
  if (unread > 0) SkipUnreadDraws(p, unread);
}

void CloserSearch(PinchHitCall& c) {
  Program& p = *c.p;
  const GameState& g = *c.g;
  const WorkingSet& w = *p.working;
  const int teamNumber = SideTeamNumber(p, c.side);
  const int finish = PitchesToFinishGameAt(g.Inning, g.Outs);
  c.bestCloser = 0;
  // The batter's own ranks set the mark to beat. Ranks 5 and 4 give 13.5; from the ninth on an arm
  // of the same sum also scores 13.5 and, the test being strict, is not taken. Before the ninth an
  // arm scores the bare sum and would need 14.
  double best = c.batter > 0 ? 1.5 * (CloserRank(*c.rec, 1) + CloserRank(*c.rec, 2)) : 0;
  // Most of the search's draws are made only to keep the sequence, their values
  // never read: they are counted, and the generator is moved past them in one step
  // before the next draw that is read and when the search ends.
  std::uint64_t unread = 0;
  const auto read = [&](int k) {
    if (unread > 0) SkipUnreadDraws(p, unread);
    unread = 0;
    return c.n(k);
  };
  const OwnPlaces places = OwnPlacesOf(p, c.side);
  for (int k = 0; k < places.count; ++k) {
    const int i = places.at(k);
    if (!SearchedForCloser(c, w, teamNumber, i)) continue;
    const PlayerRecord& r = w.PlayerTable[c.side][i];
    const int epc = w.EstimatedPitchCount[c.side][i];
    // The threshold draws a finishing closer would be read against are made for
    // every candidate, as the search always has. The first two decide only for a
    // team before 1976 (the 1..6 draw reaches 1976 at most); the third is never read.
    if (c.year >= 1976) {
      unread += 2;
    } else {
      const int a = read(2), b = read(6);
      if (a == 1 && c.year < b + 1970) ++unread;
    }
    // Innings per game, with 0.1 added against a division by zero. Example: 210 outs in 60 games
    // is 70 / 60.1, about 1.16, enough in the eighth inning but short of the 1.3 asked before it.
    const double gpg = RealOutsPitched(r) / 3.0 / (RealGamesPitched(r) + 0.1);
    const int sum = CloserRank(r, 1) + CloserRank(r, 2);
    double v = 0;
    if (epc >= finish) {
      if (g.Inning < 9) {
        v = sum;
        if (gpg < 1.1) v = 0;
        if (g.Inning < 8 && gpg < 1.3) v = 0;
      } else {
        v = 1.5 * sum;
      }
    }
    if (g.Inning < r.DontPitchUntilInning) v = 0;
    if (g.Inning == 8 && r.OneInningMax) v = 0;
    // Three draws that can only take away a score there is to lose, of a season
    // before 1940 (the 1..30 draw reaches 1940 at most).
    if (v > 0 && r.StatYear < 1940) {
      const int e = read(2), f = read(30), h = read(20);
      if (e == 1 && r.StatYear < f + 1910 && RealSaves(r) < h) v = 0;
    } else {
      unread += 3;
    }
    if (v > best) {
      best = v;
      c.bestCloser = i;
    }
  }
  if (unread > 0) SkipUnreadDraws(p, unread);
}

Outcome PitcherPlaceBullpen(PinchHitCall& c) {
  if (c.pos != 1) return O::Next;
  if (c.pl < -10 && c.subs.NoBenchAvailable == 0) return O::Want;
  const bool noneRested = c.subs.RestedStarterInBullpen == 0;
  if (c.relievers() < 1 && noneRested && c.inning <= c.reg - 1) return O::Stop;
  // Drawn for each batter who gets this far, relievers or not. Without relievers or a rested
  // starter, Stop is certain through the twelfth inning, needs a 2 or 3 in the thirteenth and a 3
  // in the fourteenth.
  const int k = c.n(3);
  if (c.relievers() < 1 && noneRested && c.inning < k + 12) return O::Stop;
  return O::Next;
}

Outcome StartersFinishing(PinchHitCall& c) {
  if (c.pu != 1 || c.pos != 1) return O::Next;
  if (!(c.rec->StatYear < c.n(15) + 1975)) return O::Next;
  int f = 0;
  const double r0 = c.rnd();
  if (c.inning <= c.reg - 2 && c.cgr > 0.03 + 0.05 * r0 && c.pl > 15 && (c.oppRuns() == 0 || c.oppHits() == 0)) f = 1;
  if (c.d > 0) {
    const double r1 = c.rnd(), r2 = c.rnd();
    const bool arm = c.pl > 24 || (c.cgr > 0.05 * r1 && c.pl > 15) || (c.cgr > 0.1 + 0.1 * r2 && c.pl > 10);
    const bool finishing = (c.inning == c.reg - 1 && c.homeBats()) || (c.inning == c.reg && !c.homeBats());
    if (arm && finishing) {
      // A larger c.d asks for fewer pitches. Example: c.d 1 and 12 pitches fall short of 15, so a
      // ratio of 0.02 must beat 0.05 times the draw, which it does for a draw under 0.4.
      const int k = c.d >= 3 ? 5 : c.d == 2 ? 10 : 15;
      const double r = c.rnd();
      if (c.pl >= k || c.cgr > 0.05 * r) f = 1;
    }
  }
  if (f == 1) return O::Keep;
  if (c.saveMark == 1 && c.bestCloser > 0 && c.inning >= c.reg - 1 && c.rec->PullForCloser) return O::Want;
  if (c.saveMark == 1 && c.inning >= c.reg && c.pl > 14 && c.d > 0 && ClosesGames(*c.rec, 19)) {
    if (WeakCloser(c)) return O::Keep;
    const int own = CloserRank(*c.rec, 1) + CloserRank(*c.rec, 2);
    int theirs = 0;
    if (c.bestCloser > 0) {
      const PlayerRecord& r = c.p->working->PlayerTable[c.side][c.bestCloser];
      theirs = CloserRank(r, 1) + CloserRank(r, 2);
    }
    if (theirs < own) return O::Keep;
  }
  const double r = c.rnd();
  if (c.pl > 20 || (c.cgr > 0.03 + 0.05 * r && c.pl > 15)) {
    const int p = PullInning(c);
    if (p == 10) return O::Keep;
    if (p != 0 && c.inning < p) return O::Keep;
  }
  return O::Next;
}

Outcome EarlyPulls(PinchHitCall& c) {
  if (c.pos != 1) return O::Next;
  c.cgr = CompleteGameFigure(c);
  if (c.inning <= c.reg - 1) {
    if (const double r = c.rnd(); c.pl < 25 && c.cgr < 0.005 * r && c.absd < 5) return O::Want;
    double r = c.rnd();
    int k = c.n(2);
    if (c.pl < 30 && c.cgr < 0.005 * r && c.absd < 6 && c.runnersOn() >= k) return O::Want;
    r = c.rnd();
    k = c.n(2);
    if (c.pu > 1 && c.pl < 35 && c.cgr < 0.18 * r && c.absd < 7 && c.runnersOn() >= k) return O::Want;
  }
  const double r = c.rnd();
  const bool close = (c.absd < 3 && c.inning >= c.reg - 3) || c.saveMark == 1 || (c.d < 0 && c.inning >= c.reg - 2);
  if (c.cgr < 0.05 + 0.1 * r && c.inning > 3 && close) {
    int t = 0;
    int k = c.n(5);
    // The draw of 1 to 5 blurs each limit: here 25 pitches or fewer set t whatever is drawn, and
    // 30 or more do not. The next limits sit 5 higher each time, under their own conditions.
    if (c.pl < k + 25) t = 1;
    k = c.n(5);
    if (c.d <= 0 && c.inning >= c.reg - 1 && c.pl < k + 30) t = 1;
    k = c.n(5);
    if (c.d <= 0 && c.inning >= c.reg - 1 && c.pl < k + 35) t = 1;
    k = c.n(5);
    if (c.d < 2 && c.inning >= c.reg - 2 && c.pl < k + 40) t = 1;
    // Innings he has finished pitching: with c.reg 9 a home pitcher batting in the seventh counts
    // 7 and may be pulled, a visiting one counts 6 and is passed over.
    const int completed = c.homeBats() ? c.inning : c.inning - 1;
    if (t == 1 && completed >= c.reg - 2 && completed <= c.reg) return O::Want;
  }
  return O::Next;
}

}  // namespace bb::pinch
