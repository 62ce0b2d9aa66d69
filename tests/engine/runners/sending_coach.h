// A person at the base coach's post who sends every runner he is asked about, and the
// tally that judges the sent runners by the safe chance the question showed: of those
// thrown at, about the shown share of outs.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runners/base_coach.h"
#include "engine/session/game_state.h"
#include "program/program.h"

namespace bb::test {

class SendingCoach : public BaseCoach {
 public:
  bool Answer(const BaseCoachAsk& ask) override {
    questions.push_back(ask.Question);
    return true;
  }
  std::vector<std::string> questions;
};

// Installs a sending coach in the program, which owns it.
inline SendingCoach& InstallSendingCoach(Program& p) {
  auto owned = std::make_unique<SendingCoach>();
  SendingCoach& coach = *owned;
  p.SetBaseCoach(std::move(owned));
  return coach;
}

// The runner on third sent home, play by play: the question asked names the chance
// the resolver left him, and a runner thrown at counts his out chance.
struct ShownChanceTally {
  int thrown = 0, outs = 0;
  double expected = 0;

  void Count(SendingCoach& coach, const PlayFlags& play) {
    const int shown = play.runners.SafeChance[3];
    if (coach.questions.empty()) return;  // a certain or automatic send
    EXPECT_EQ(coach.questions[0], "Send Ingram home? Safe chance " + std::to_string(shown) + "%.");
    coach.questions.clear();
    if (!play.runners.ThrowAtLeadRunner) return;
    ++thrown;
    expected += (100 - shown) / 100.0;
    outs += play.RunnerSafe == "Y" ? 0 : 1;
  }

  // Enough throws to judge by, and their outs within the spread of the shown chances.
  void ExpectOutsAsShown() const {
    ASSERT_GT(thrown, 100);
    EXPECT_GT(expected, 20);
    EXPECT_NEAR(outs, expected, 4 * std::sqrt(expected) + 0.05 * expected);
  }
};

}  // namespace bb::test
