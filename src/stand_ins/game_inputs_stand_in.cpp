// Stand-in until the league rules record, the team table and the per-game pitcher
// values of a loaded team are built: a fresh league's rules (no designated hitter,
// no limits, no reviews, ticker off), teams without city or record, no pitch-count
// limits and nobody needing rest.
#include "engine/game_inputs.h"

#include "app/program.h"
#include "store/directory_state.h"

namespace bb {

int* PitchCountLimitOf(Program&, int, int) { return nullptr; }
int* EstimatedPitchCountOf(Program&, int, int) { return nullptr; }
int NeedsRestOf(Program&, int, int) { return 0; }

TeamFacts TeamFactsOf(Program& p, int team) {
  TeamFacts f;
  f.Number = team;
  const auto& managers = p.directory->ManagerTable;
  if (team >= 1 && team < static_cast<int>(managers.size())) {
    f.TimeZone = managers[static_cast<std::size_t>(team)].TeamTimeZone;
    f.DhRule = managers[static_cast<std::size_t>(team)].TeamDhRule;
    f.StealTendency = managers[static_cast<std::size_t>(team)].ManagerTendencies[2];
  }
  return f;
}

std::string TeamCityOf(Program&, int) { return ""; }
GameRuleFacts GameRulesOf(Program&) { return {}; }
bool TenMinuteTickerOn(Program&) { return false; }

}  // namespace bb
