// Whole headless games: every ball in play has a contact line that points at a
// written line, and no play runs past the line table's cap.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/driver/play_driver.h"
#include "engine/lines/play_line_table.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "program/program.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// True when the result equals one of the listed codes exactly; a longer result that merely begins
// with a code does not count.
bool BallInPlay(const std::string& r) {
  static const char* const kCodes[] = {"GB", "GBE", "S", "D", "T", "HR", "LO", "PO", "FO", "FOE", "POE", "BANG"};
  for (const char* c : kCodes) {
    if (r == c) return true;
  }
  return false;
}

class BallInPlayGames : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(BallInPlayGames, ContactLinePointsAtAWrittenLineAndNoPlayPassesTheCap) {
  test::TestProgram t(GetParam());
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  StartHeadlessGame(p);
  GameState& g = *p.game;
  int plays = 0, ballsInPlay = 0;
  // The limit of 2000 plays stops a game that never ends, and the GameOver check after the loop
  // then fails.
  while (p.session.GameOver != "Y" && plays < 2000) {
    PlayNextPlay(p);
    ++plays;
    const NarrationPlayFlags& n = g.play.narration;
    ASSERT_LE(g.PlayLineCount, kMaxPlayLines);
    for (int line = 1; line <= g.PlayLineCount; ++line) {
      ASSERT_LE(g.PlayLines[static_cast<std::size_t>(line)].size(), static_cast<std::size_t>(kPlayLineWidth));
    }
    // Zero means the play has no contact line. Any other value has to name a line that was written
    // and is not empty.
    if (n.ContactLine != 0) {
      ASSERT_GE(n.ContactLine, 1) << g.PlayResult;
      ASSERT_LE(n.ContactLine, g.PlayLineCount) << g.PlayResult << " play " << plays;
      ASSERT_FALSE(g.PlayLines[static_cast<std::size_t>(n.ContactLine)].empty()) << g.PlayResult;
    }
    // With an intentional walk on, the play is left out of the count and needs no contact line.
    if (BallInPlay(g.PlayResult) && !g.IntentionalWalkOn) {
      ++ballsInPlay;
      ASSERT_NE(n.ContactLine, 0) << g.PlayResult << " play " << plays;
    }
  }
  EXPECT_EQ(p.session.GameOver, "Y");
  // Makes sure the contact line rule was really tried on a fair number of balls.
  EXPECT_GT(ballsInPlay, 20);
}

// Each seed plays one whole game of its own.
INSTANTIATE_TEST_SUITE_P(Seeds, BallInPlayGames, ::testing::Values(3u, 17u, 4242u));

}  // namespace
}  // namespace bb
