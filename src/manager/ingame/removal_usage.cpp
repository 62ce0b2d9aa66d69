// The first removal rules: the usage settings a manager puts on each pitcher's card,
// and the hard limits on pitch count, hits and runs. Most of them force the change,
// which spares it the bullpen-depth floor.
#include <algorithm>
#include <cmath>

#include "engine/driver/driver_tools.h"
#include "manager/ingame/removal_rules.h"

namespace bb {

using namespace relief;

namespace {

using R = RemovalOutcome;

// Outs a starter with an opener setting of "2 inn" or more pitches before he leaves.
int OpenerOuts(int v) { return 3 * v - 12; }

R OpenerRule(const RemovalContext& c) {
  const int v = c.opener;
  if (!c.starter || c.BF < 1 || c.I > c.N || v <= 0) return R::None;
  bool edge = c.sameHand && c.L > 10;
  switch (v) {
    case 1: return R::PullForced;
    case 2: return c.OUTS >= 1 ? R::PullForced : R::None;
    case 3: return c.OUTS >= 1 && !edge ? R::PullForced : R::None;
    case 4: return c.OUTS >= 3 ? R::PullForced : R::None;
    case 5: return c.OUTS >= 3 && !edge ? R::PullForced : R::None;
    default: return c.OUTS >= OpenerOuts(v) ? R::PullForced : R::None;
  }
}

R PitchCountAndHits(const RemovalContext& c) {
  if (c.H <= 0) return R::None;
  if (OldTimeFinisher(c)) return R::None;
  if (c.PC > 140 && c.EPC + 10 < c.PC && (c.B > 1 || c.I < 9 || c.O < 2)) return R::Pull;
  if (c.PC > 100 && c.EPC + 20 < c.PC) return R::PullForced;
  if (c.PC > 100 && c.EPC + 10 < c.PC && c.O < 2) return R::PullForced;
  if (c.H >= 15 && c.O < 2) return R::PullForced;
  return R::None;
}

R RunsAllowed(const RemovalContext& c) {
  const PlayerRecord& r = *c.rec;
  if (c.starter) {
    if (r.PullStarterSetting > 0 && c.ER >= r.PullStarterSetting) return R::PullForced;
    if (c.ER >= 8 && !OldTimeFinisher(c)) return R::Pull;
    return R::None;
  }
  if ((!c.Tied() || c.I <= c.N) && r.PullRelieverSetting > 0 && c.ER >= r.PullRelieverSetting) return R::PullForced;
  return R::None;
}

R BigInning(RemovalContext& c) {
  if (c.ER < 5 || c.C >= 0.3) return R::None;
  const int inningRuns = c.p->game->PitcherRunsThisInning[static_cast<std::size_t>(c.P)];
  if (inningRuns >= c.K(3) + 4 && c.O < 2 && c.B > 0) return R::PullForced;
  if (inningRuns >= c.K(3) + 5 && c.B > 0) return R::PullForced;
  return R::None;
}

int StarterListFor(int lead) {
  if (lead > 2) return 0;
  if (lead >= 1) return 1;
  if (lead == 0) return 2;
  return 3;
}

}  // namespace

// Until relief became a role (seasons to 1905, as the later keep rule for such
// starters has it), a starter who finished his starts in life stayed in through a bad
// day: in a league that replays a real season with its real rosters, the hard limits
// on pitches, hits and runs and the judgement's own run and stamina pulls do not take
// him out while he has pitches left by that rule's measure (at least -24) and the
// surest form of its complete-game test holds. His card's own run limit still applies.
bool OldTimeFinisher(const RemovalContext& c) {
  return c.starter && c.Y < 1906 && c.C > 0.35 && c.L >= -24 && c.p->game->RealSeasonRosters == 1;
}

bool PastDontPitchInning(int limit, int scaledInning) { return limit >= 1 && limit <= 9 && scaledInning > limit; }

RemovalOutcome UsageAndLimitRules(RemovalContext& c) {
  const PlayerRecord& r = *c.rec;
  if (r.OneInningMax && c.OUTS >= 3) return R::Pull;
  if (!c.starter) {
    if (!(c.Tied() && c.I > c.N)) {
      if (r.PullRelieverSetting > 0 && c.ER >= r.PullRelieverSetting) return R::Pull;
      if (r.OneBatterMax && c.BF >= 1) return R::Pull;
      if (r.DontPitchPastInning > 0 && PastDontPitchInning(r.DontPitchPastInning, c.ScaledInning())) return R::Pull;
    }
  } else {
    int limit = r.StarterDontPitchPast[static_cast<std::size_t>(StarterListFor(c.lead))];
    if (limit > 0 && limit < c.ScaledInning()) return R::PullForced;
  }
  for (R out : {PitchCountAndHits(c), OpenerRule(c), RunsAllowed(c)}) {
    if (out != R::None) return out;
  }
  return BigInning(c);
}

}  // namespace bb
