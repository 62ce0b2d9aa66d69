// The counting lists of the team panels checked the slow way: every value of a list's
// range in turn, every team for each value.
#pragma once

#include <vector>

#include "page/panels/team_panels.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/team_record.h"

namespace bb::test {

inline std::vector<int> CountDown(const Program& p, int statSet, const TeamCategorySpec& spec) {
  std::vector<int> teams;
  const long step = spec.fewestFirst ? 1 : -1;
  for (long v = spec.best;; v += step) {
    for (int t : AllTeamNumbers()) {
      if (!TeamQualifies(p, t)) continue;
      const TeamPanelFigures x = TeamPanelFiguresOf(p.directory->TeamTable[static_cast<std::size_t>(t)], statSet);
      if (spec.count(x) == v) teams.push_back(t);
    }
    if (v == spec.worst) break;
  }
  return teams;
}

// The panels' counting lists: their counts and ranges.
inline std::vector<TeamCategorySpec> CountingSpecs() {
  using X = TeamPanelFigures;
  auto spec = [](long X::*field, long best, long worst) {
    TeamCategorySpec s;
    s.count = [field](const X& x) { return x.*field; };
    s.best = best;
    s.worst = worst;
    s.fewestFirst = best < worst;
    return s;
  };
  return {spec(&X::hr, 1000, 1),      spec(&X::sb, 1000, 1),        spec(&X::kAgainst, 3500, 1),
          spec(&X::hrAgainst, 0, 500), spec(&X::bbAgainst, 0, 2500), spec(&X::great, 3500, 1),
          spec(&X::dp, 500, 0),        spec(&X::e, 0, 2000)};
}

}  // namespace bb::test
