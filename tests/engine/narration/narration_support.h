// A game for the announcer's tests: the grounder game's teams and draw script, with
// the play's narration state at hand and a way to start a play after the swing line.
#pragma once

#include <cstdint>
#include <string>

#include "engine/grounder_support.h"
#include "program/directory_state.h"
#include "records/manager_record.h"
#include "records/team_record.h"

namespace bb::test {

class NarrationGame : public GrounderGame {
 public:
  NarrationPlayFlags& n() { return g.play.narration; }
  void Seed(int seed) { p.rng.Seed(static_cast<std::uint64_t>(seed)); }
  bool AnyLineHas(const std::string& part) const {
    for (const std::string& line : Lines()) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }
  // The two teams named for colour lines: Avalon visiting, Brixton (the Badgers, or
  // the Bees) at home.
  void NameTeams() {
    auto& teams = p.directory->TeamTable;
    if (teams.size() < 3) teams.resize(3);
    teams[1].TeamCity = "Avalon         ";
    teams[2].TeamCity = "Brixton        ";
    teams[2].TeamNickname = "Badgers";
    auto& plans = p.directory->ManagerPlanTable;
    if (plans.size() < 3) plans.resize(3);
    plans[2].AlternateNickname = "Bees";
  }
  // A new play of `result` to `fielder` at `zone`, nothing written yet.
  void NewBall(const std::string& result, int fielder, int zone) {
    NewPlay(result);
    g.PlayLineCount = 0;
    g.driver.FieldersCollided = "N";
    g.driver.WallCrashFlag = 0;
    g.play.FielderPosition = fielder;
    g.BallLocation = zone;
  }
  // The same after the swing line, with the contact marker and line after it.
  void NewBallAfterSwing(const std::string& result, int fielder, int zone) {
    NewBall(result, fielder, zone);
    AppendTextLine(p, "Dalton swings..");
    NextLineData(p).LineAnimationCode = 2;
    n().BatterNamed = 1;
    n().ContactLine = 2;
  }
};

}  // namespace bb::test
