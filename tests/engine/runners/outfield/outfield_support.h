// A game for the outfield resolvers' tests: the runner game with the batting team's
// season set, the batter's cell written as the result handler leaves it, and the
// runners placed where the handler left them at the start of the play.
#pragma once

#include <string>

#include "engine/runners/runner_support.h"
#include "program/directory_state.h"
#include "records/team_record.h"

namespace bb::test {

class OutfieldGame : public RunnerGame {
 public:
  OutfieldGame() {
    auto& teams = p.directory->TeamTable;
    if (teams.size() < 3) teams.resize(3);
    SetSeason(1990);
  }
  // The season of both teams (the sacrifice and old-time rules read the batting team's).
  void SetSeason(int year) {
    for (int team : {1, 2}) p.directory->TeamTable[static_cast<std::size_t>(team)].TeamSeasonYear = static_cast<std::int16_t>(year);
  }
  // A new play of `result` to `fielder` at `zone` with `outs`; the runners of `bases`
  // (roster 7, 8, 9 on first, second, third) began the play there; the cell holds
  // `cell`.
  void Play(const std::string& result, int fielder, int zone, const std::string& bases, int outs,
            const std::string& cell) {
    g.Runners.Clear();
    for (int base = 1; base <= 3; ++base) {
      if (bases.find(static_cast<char>('0' + base)) != std::string::npos) PutRunner(base, 6 + base);
    }
    RebuildBases();
    NewPlay(result);
    g.Outs = outs;
    g.play.FielderPosition = fielder;
    g.BallLocation = zone;
    g.PlayLineCount = 0;
    BatterCell(p) = cell;
  }
  std::string Summary() const { return g.ScoringSummaryText; }
};

}  // namespace bb::test
