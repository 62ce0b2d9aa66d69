// A game for the runner-advancement tests: the grounder game's teams with managers
// of the usual tendencies, outfielders with arms, and a base coach that answers
// from a script and fails the test on a question it was not given.
#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/driver/driver_tools.h"
#include "engine/grounder_support.h"
#include "engine/runners/base_coach.h"
#include "engine/session/game_state.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "records/manager_record.h"

namespace bb::test {

class ScriptedCoach : public BaseCoach {
 public:
  // The next question must read `question` (or begin with it when `prefix`).
  void Expect(const std::string& question, bool answer, bool prefix = false) {
    expected_.push_back({question, answer, prefix});
  }
  bool Answer(const BaseCoachAsk& ask) override {
    asked.push_back(ask);
    if (expected_.empty()) {
      ADD_FAILURE() << "unexpected base-coach question: " << ask.Question;
      return false;
    }
    Expected e = expected_.front();
    expected_.pop_front();
    if (e.prefix) EXPECT_EQ(ask.Question.rfind(e.question, 0), 0u) << ask.Question;
    else EXPECT_EQ(ask.Question, e.question);
    return e.answer;
  }
  bool AllAsked() const { return expected_.empty(); }
  std::vector<BaseCoachAsk> asked;

 private:
  struct Expected {
    std::string question;
    bool answer;
    bool prefix;
  };
  std::deque<Expected> expected_;
};

class RunnerGame : public GrounderGame {
 public:
  RunnerGame() {
    auto& managers = p.directory->ManagerTable;
    for (int team : {1, 2}) managers[static_cast<std::size_t>(team)].ManagerTendencies.fill(3);
    for (int side = 1; side <= 2; ++side) {
      for (int idx = 7; idx <= 9; ++idx) Player(side, idx).OutfieldArm = 5;
    }
    p.rules->LeagueRules.LeagueRuleFlags[51] = 0;  // the advance is always offered
  }
  ScriptedCoach& InstallCoach() {
    auto coach = std::make_unique<ScriptedCoach>();
    ScriptedCoach* raw = coach.get();
    p.SetBaseCoach(std::move(coach));
    return *raw;
  }
  // A single to `fielder`: the runners of `bases` (roster 7, 8, 9 on first, second,
  // third) where the single's sure advances left them, the batter on first, the
  // single's tokens written.
  void SingleWith(const std::string& bases, int outs, int fielder = 8, int zone = 8) {
    NewPlay("S");
    g.PlayLineCount = 0;
    BatterCell(p).clear();
    g.Runners.Clear();
    for (int base = 1; base <= 3; ++base) {
      if (bases.find(static_cast<char>('0' + base)) != std::string::npos) PutRunner(base, 6 + base);
    }
    g.Outs = outs;
    g.play.FielderPosition = fielder;
    g.BallLocation = zone;
    g.play.BattedBallType = "";
    for (int b = 1; b <= 4; ++b) g.RunnerAtPlayStart[static_cast<std::size_t>(b)] = 0;
  }
  // The runner of roster index `idx` began the play on `base`.
  void StartedOn(int base, int idx) { g.RunnerAtPlayStart[static_cast<std::size_t>(base)] = idx; }
  void BatterOnFirst() { PutRunner(1, g.BatterIndex); }
  bool HasLine(const std::string& text) const {
    for (const std::string& l : Lines()) {
      if (l == text) return true;
    }
    return false;
  }
  bool HasLineContaining(const std::string& text) const {
    for (const std::string& l : Lines()) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

// The same play, seed by seed, in a league of the game's own throws and in one whose
// real outfielders threw out twice the game's share of runners (the calibration's
// factor 2). `play` sets the play up for its seed, resolves it and returns the lead
// runner's safe chance and whether he was sent. Under the league's throws the chance
// is 100 less twice the out chance (at least 1, a certain advance staying certain),
// and where the computer decided on a chance below `computerBelow` it sent the same
// runners in all but one play in twenty.
template <class Play>
void ExpectTheLeaguesThrowsDoubleTheOutChance(GameState& g, Play play, int computerBelow) {
  int doubled = 0, compared = 0, differed = 0;
  for (int seed = 1; seed <= 300; ++seed) {
    g.OutfieldAssistFactor = 1;
    auto [own, sentOwn] = play(seed);
    g.OutfieldAssistFactor = 2;
    auto [league, sentLeague] = play(seed);
    const int lengthened = 100 - 2 * (100 - own);
    EXPECT_EQ(league, own >= 100 ? own : std::max(1, lengthened)) << "seed " << seed;
    doubled += league < own ? 1 : 0;
    if (own < computerBelow && lengthened > 1) {
      ++compared;
      differed += sentOwn != sentLeague ? 1 : 0;
    }
  }
  g.OutfieldAssistFactor = 1;
  EXPECT_GT(doubled, 100);
  EXPECT_GT(compared, 50);
  EXPECT_LE(differed, compared / 20);
}

}  // namespace bb::test
