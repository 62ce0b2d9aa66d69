// A league game played headless between the fixture teams for the schedule's one
// entry (June 15), posted as a shown game is, and a mail program that only records.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/game_completion.h"
#include "platform/desktop/computer_date.h"
#include "platform/desktop/mail.h"
#include "program/program.h"
#include "support/fixture_league.h"
#include "support/one_game_schedule.h"
#include "support/recording_mailer.h"
#include "support/test_program.h"

namespace bb::test {

struct FinishedGameFixture : ::testing::Test {
  void SetUp() override {
    FixComputerDate(CivilDate{2024, 6, 16});
    Program& p = t.p();
    LoadFixtureTeams(p);
    LayOneGameSchedule(p);
  }
  void TearDown() override { FixComputerDate(std::nullopt); }

  // Plays the game to its end and posts it (a league game) as the end of a shown
  // game does.
  void PlayAndPost(const std::string& kind = "L") {
    StartHeadlessGame(t.p(), HeadlessGameSetup{6, 15, kind, "N", kind == "L" ? 1 : 0});
    ASSERT_TRUE(PlayHeadlessGame(t.p()).finished);
    const FinishedGameCommit c = CommitFinishedGame(t.p());
    ASSERT_EQ(c, kind == "L" ? FinishedGameCommit::Posted : FinishedGameCommit::Exhibition);
  }

  TestProgram t{4242};
};

}  // namespace bb::test
