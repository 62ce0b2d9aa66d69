/*
 * Adds up the replay batting and pitching of each league's players, then divides the sums.
 * Dividing last weights a player by how much he played.
 */
#include "store/league/league_replay_averages.h"

#include "records/player/player_record.h"

namespace bb {
namespace {

int ReplayLeagueOf(int team) {
  if ((team >= 1 && team <= 40) || (team >= 201 && team <= 220)) return 1;
  if ((team >= 41 && team <= 80) || (team >= 221 && team <= 240)) return 2;
  return 0;
}

struct Sums {
  double ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, hbp = 0, sf = 0, wins = 0, er = 0, outs = 0;
};

}  // namespace

LeagueReplayAverages ComputeLeagueReplayAverages(const std::vector<PlayerRecord>& players) {
  std::array<Sums, 3> sums{};
  for (std::size_t n = 1; n < players.size(); ++n) {
    const PlayerRecord& r = players[n];
    const int league = ReplayLeagueOf(r.PlayerTeamNumber);
    // Players of no league team count for neither league.
    if (league == 0) continue;
    Sums& s = sums[static_cast<std::size_t>(league)];
    const StatLine bat = CombinedLine(r.SplitBattingLines, kReplayKind);
    s.ab += bat.AtBats;
    s.h += bat.BaseHits;
    s.d += bat.Doubles;
    s.t += bat.Triples;
    s.hr += bat.HomeRuns;
    s.bb += bat.BasesOnBalls;
    s.hbp += bat.HitByPitch;
    s.sf += bat.SacrificeFlies;
    const PitchingTotalsLine& pitching = r.PitchingTotals[kReplayKind - 1];
    s.wins += pitching.Wins;
    s.er += pitching.EarnedRuns;
    s.outs += pitching.OutsPitched;
  }
  LeagueReplayAverages a;
  for (std::size_t league = 1; league <= 2; ++league) {
    const Sums& s = sums[league];
    // 400 earned runs in 3000 outs give 9 * 400 / 1000 = 3.60. This stands before the batting
    // test, so a league without wins can still have an ERA.
    if (s.outs > 0) a.LeagueReplayEra[league] = 9 * s.er / (s.outs / 3);
    if (s.ab <= 0 || s.wins <= 0) continue;
    a.LeagueReplayAvg[league] = s.h / s.ab;
    const double chances = s.ab + s.bb + s.hbp + s.sf;
    a.LeagueReplayObp[league] = chances > 0 ? (s.h + s.bb + s.hbp) / chances : 0;
    // Hits already count one base each, so a double adds 1, a triple 2 and a home run 3: 100 hits
    // with 20 doubles, 2 triples and 10 home runs make 154 bases.
    a.LeagueReplaySlg[league] = (s.h + s.d + 2 * s.t + 3 * s.hr) / s.ab;
  }
  return a;
}

}  // namespace bb
