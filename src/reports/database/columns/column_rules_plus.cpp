// The player database's park-adjusted plus columns: the earned run average and the
// batting rates measured against the league of his season (real statistics) or of
// the league's own replay season, corrected for his park, on a scale where 100 is
// the league. A park the catalogue does not hold, a season outside the era table or
// outside the park tables' years leaves the cell empty.
#include <algorithm>
#include <cmath>
#include <string>

#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/park/ballpark_record.h"
#include "reports/database/columns/column_rules.h"

namespace bb::database_cells {
namespace plus_rules {

bool LeagueTeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

// The league of the replay season a player's team plays in.
int ReplayLeague(int team) { return (team >= 41 && team <= 80) || (team >= 141 && team <= 180) ? 2 : 1; }

struct Setting {
  int park = 1, year = 0, league = 0;
  bool known = false;  // the park, year and league have figures
};

Setting SettingOf(const PlayerCell& c) {
  const PlayerRecord& r = c.player;
  Setting s;
  s.year = r.StatYear;
  s.league = c.statSet == kReplayKind ? ReplayLeague(r.PlayerTeamNumber) : r.StatLeague;
  const auto& teams = c.p.directory->TeamTable;
  if (LeagueTeam(r.PlayerTeamNumber) && static_cast<std::size_t>(r.PlayerTeamNumber) < teams.size())
    s.park = teams[static_cast<std::size_t>(r.PlayerTeamNumber)].TeamHomeParkNumber;
  if (c.statSet != kReplayKind) s.park = r.StatParkNumber;
  const int parks = static_cast<int>(c.p.catalog->BallparkTable.size());
  s.known = s.park >= 1 && s.park < parks && s.year >= kFirstFactorYear && s.year <= kLastFactorYear &&
            EraRecordTable::Contains(s.league, s.year);
  return s;
}

// The run environment of the park, year and league, worked out once per fill.
RunEnvironment EnvironmentOf(const PlayerCell& c, const Setting& s) {
  RunEnvironment env;
  const auto key = std::make_tuple(s.park, s.year, s.league);
  if (c.fill != nullptr) {
    if (auto it = c.fill->runEnvironments.find(key); it != c.fill->runEnvironments.end()) return it->second;
  }
  CalcLeagueRunEnvironment(c.p, s.year, s.league, s.park, env);
  if (c.fill != nullptr) c.fill->runEnvironments.emplace(key, env);
  return env;
}

// The league's replay norms, worked out once per fill.
LeagueReplayAverages ReplayNorms(const PlayerCell& c) {
  if (c.fill == nullptr) return ComputeLeagueReplayAverages(c.p.working->LeaguePlayerTable);
  if (!c.fill->replayNormsKnown) {
    c.fill->replayNorms = ComputeLeagueReplayAverages(c.p.working->LeaguePlayerTable);
    c.fill->replayNormsKnown = true;
  }
  return c.fill->replayNorms;
}

struct Norms {
  double era = 0, avg = 0, obp = 0, slg = 0;
};
Norms NormsOf(const PlayerCell& c, const Setting& s) {
  if (c.statSet == kReplayKind) {
    const LeagueReplayAverages a = ReplayNorms(c);
    const std::size_t l = static_cast<std::size_t>(s.league);
    return {a.LeagueReplayEra[l], a.LeagueReplayAvg[l], a.LeagueReplayObp[l], a.LeagueReplaySlg[l]};
  }
  const EraRecord& e = c.p.era->EraTable(s.league, s.year);
  return {e.EraEarnedRunAverage, e.EraBattingAverage, e.EraOnBasePercentage, e.EraSluggingPercentage};
}

void EarnedRunAveragePlus(const PlayerCell& c, std::string& cell) {
  const PitchingTotalsLine& t = c.player.PitchingTotals[static_cast<std::size_t>(c.statSet - 1)];
  if (t.OutsPitched <= 0) return;
  const Setting s = SettingOf(c);
  if (!s.known) return;
  const RunEnvironment env = EnvironmentOf(c, s);
  if (!(env.LeagueRunsPerGame > 0) || !(env.ParkRunsPerGame[3] > 0)) return;
  const double era = 9.0 * t.EarnedRuns / (t.OutsPitched / 3.0);
  const double factor = (std::pow(env.ParkRunsPerGame[3] / env.LeagueRunsPerGame, 1.2) + 1) / 2;
  const double adjusted = era / factor;
  const double value = adjusted != 0 ? 100 * NormsOf(c, s).era / adjusted : 999;
  Masked(value, "##00", cell);
}

enum Batting { kAveragePlus, kOnBasePlus, kSluggingPlus, kOpsPlus };
void BattingPlus(const PlayerCell& c, std::string& cell) {
  const Setting s = SettingOf(c);
  if (!s.known) return;
  const Line l = BothSplits(c.player.SplitBattingLines, c.statSet);
  const double ab = l.ab;
  const double share = l.ab == 0 ? 1 : BlockLine(c.player.SplitBattingLines, 1, c.statSet).AtBats / ab;
  const ParkRunWeights left = ParkRunWeightsOf(c.p, s.park, 1, s.year);
  const ParkRunWeights right = ParkRunWeightsOf(c.p, s.park, 2, s.year);
  auto mix = [share](double a, double b) { return share * a + (1 - share) * b; };
  const double fH = mix(left.Hits, right.Hits), fD = mix(left.Doubles, right.Doubles),
               fT = mix(left.Triples, right.Triples), fHr = mix(left.HomeRuns, right.HomeRuns);
  const double hits = l.h / fH;
  const double avg = Ratio(hits, ab);
  const double obp = Ratio(hits + l.bb + l.hbp, ab + l.bb + l.hbp + l.sf);
  const double slg = Ratio(hits + l.d / fD + 2 * l.t / fT + 3 * l.hr / fHr, ab);
  const Norms n = NormsOf(c, s);
  double value = 0;
  switch (c.arg) {
    case kAveragePlus:
      if (!(n.avg > 0)) return;
      value = 100 * avg / n.avg;
      break;
    case kOnBasePlus:
      if (!(n.obp > 0)) return;
      value = 100 * obp / n.obp;
      break;
    case kSluggingPlus:
      if (!(n.slg > 0)) return;
      value = 100 * slg / n.slg;
      break;
    default: {
      if (!(n.obp > 0) || !(n.slg > 0)) return;
      const double r1 = obp / n.obp, r2 = slg / n.slg;
      const double combined = obp * std::pow(r1, r1 >= 1 ? 0.74 : 1.45) + slg * std::pow(r2, r2 >= 1 ? 0.54 : 1.65);
      value = 100 * combined / (n.obp + n.slg);
    }
  }
  if (value > 0) Masked(std::min(value, 999.0), "##0", cell);
}

}  // namespace plus_rules

void AddPlusRules(RuleTable& t) {
  using namespace plus_rules;
  t["EARNED RUN AVERAGE+"] = {EarnedRunAveragePlus, 0};
  t["BATTING AVERAGE+"] = {BattingPlus, kAveragePlus};
  t["ON BASE+"] = {BattingPlus, kOnBasePlus};
  t["SLUGGING+"] = {BattingPlus, kSluggingPlus};
  t["ON BASE + SLUGGING+"] = {BattingPlus, kOpsPlus};
}

}  // namespace bb::database_cells
