/*
 * Rates a player's real and replay batting against his league, with 100 meaning equal to it. Each
 * row starts from the combined split lines, divides every kind of hit by the park's factor for it,
 * and compares the resulting average, on-base and slugging with the league norms. A row that lacks
 * batting, norms or permission to show real numbers stays blank, so blank means no rating rather
 * than a rating of zero.
 */
#include "roster/player_card/card_tabs/batting_plus.h"

#include <algorithm>
#include <cmath>

#include "engine/stats/run_environment.h"
#include "platform/grid/number_text.h"
#include "program/era_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/player_card/card_common.h"
#include "roster/player_card/card_tabs/card_norms.h"

namespace bb {
namespace {

struct Norms {
  double avg = 0, obp = 0, slg = 0;
};

// A league or year outside the era table gives zero norms, which the caller takes as no rating;
// the check also keeps the table from being asked for such a season.
Norms RealNorms(Program& p, const PlayerRecord& r) {
  if (r.StatLeague < 1 || r.StatLeague > kEraLeagueCount || r.StatYear < kEraFirstYear || r.StatYear > kEraLastYear)
    return {};
  const EraRecord& e = p.era->EraTable(r.StatLeague, r.StatYear);
  return {e.EraBattingAverage, e.EraOnBasePercentage, e.EraSluggingPercentage};
}

// Caps at 999 to fit three digits; zero or less leaves the cell blank.
void PutRating(TextGrid& g, int row, int column, double rating) {
  rating = std::min(rating, 999.0);
  if (rating > 0) g.Cell(row, column) = MaskText(rating, "##0");
}

}  // namespace

TextGrid DisplayBattingPlus(Program& p, int slot, int rosterIndex) {
  TextGrid g;
  g.Reset(3, 5);
  g.columnWidths = {700, 625, 625, 625, 625};
  g.Cell(0, 0) = "Batting+";
  g.Cell(1, 0) = "Real";
  g.Cell(2, 0) = "Replay";
  const char* headers[] = {"", "  Avg+", "    OB+", " Slug+", "  OPS+"};
  for (int c = 1; c <= 4; ++c) g.Cell(0, c) = headers[c];
  if (slot < 1 || slot > kSlotCount || rosterIndex < 1 || rosterIndex > kRosterPlaces) return g;
  const PlayerRecord& r = p.working->PlayerTable[U(slot)][U(rosterIndex)];
  const int replayLeague = ReplayLeagueOf(r.PlayerTeamNumber);
  const LeagueReplayAverages replay = CardLeagueReplayAverages(p);

  for (int set = 1; set <= 2; ++set) {
    if (set == 1 && card::HideRealStats(p)) continue;
    const StatLine left = BlockLine(r.SplitBattingLines, 1, set);
    const StatLine l = CombinedLine(r.SplitBattingLines, set);
    const double ab = l.AtBats, h = l.BaseHits, d = l.Doubles, t = l.Triples, hr = l.HomeRuns;
    const double bb = l.BasesOnBalls, hbp = l.HitByPitch, sf = l.SacrificeFlies;
    if (ab + bb + hbp <= 0) continue;
    // The replay season is measured in his team's park (park 1 for a player of no
    // league team), the real one in his real team's.
    const int park = set == 1 ? r.StatParkNumber : ReplayParkOf(p, r.PlayerTeamNumber);
    const Norms n = set == 1 ? RealNorms(p, r)
                             : Norms{replay.LeagueReplayAvg[U(replayLeague)], replay.LeagueReplayObp[U(replayLeague)],
                                     replay.LeagueReplaySlg[U(replayLeague)]};
    // The norms are divisors below, so a zero in one drops the whole row.
    if (n.avg == 0 || n.obp == 0 || n.slg == 0) continue;
    // The share of his at-bats against left-handers weights the park's factors for
    // left-handed batters; his own batting hand plays no part.
    const double s = ab > 0 ? left.AtBats / ab : 1;
    const ParkRunWeights lhb = ParkRunWeightsOf(p, park, 1, r.StatYear);
    const ParkRunWeights rhb = ParkRunWeightsOf(p, park, 2, r.StatYear);
    // With 30 of 100 at-bats against left-handers, factors of 1.10 and 1.00 blend to 0.3 * 1.10 +
    // 0.7 * 1.00 = 1.03.
    const double fH = s * lhb.Hits + (1 - s) * rhb.Hits, f2 = s * lhb.Doubles + (1 - s) * rhb.Doubles;
    const double f3 = s * lhb.Triples + (1 - s) * rhb.Triples, fHR = s * lhb.HomeRuns + (1 - s) * rhb.HomeRuns;
    const double avg = ab > 0 ? (h / fH) / ab : 0;
    const double obDen = ab + bb + hbp + sf;
    const double obp = obDen > 0 ? (h / fH + bb + hbp) / obDen : 0;
    // Hits already count one base each, so doubles, triples and home runs add only their 1, 2 and
    // 3 further bases.
    const double slg = ab > 0 ? (h / fH + d / f2 + 2 * t / f3 + 3 * hr / fHR) / ab : 0;
    const double r1 = obp / n.obp, r2 = slg / n.slg;
    // The exponent depends on the side of the norm: an on-base ratio of 1.10 gives a weight of
    // about 1.07, one of 0.90 about 0.86. A ratio of 1 gives a weight of 1, which keeps a
    // league-average batter at 100.
    const double w1 = std::pow(r1, r1 >= 1 ? 0.74 : 1.45), w2 = std::pow(r2, r2 >= 1 ? 0.54 : 1.65);
    const double weightedOps = obp * w1 + slg * w2;
    if (ab <= 0) continue;
    PutRating(g, set, 1, 100 * avg / n.avg);
    PutRating(g, set, 2, 100 * obp / n.obp);
    PutRating(g, set, 3, 100 * slg / n.slg);
    PutRating(g, set, 4, 100 * weightedOps / (n.obp + n.slg));
  }
  return g;
}

}  // namespace bb
