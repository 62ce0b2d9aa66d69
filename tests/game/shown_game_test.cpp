// A seeded game between computer managers shown play by play (the presenter's script
// and the play box's answer driving the loop, as the game screen does) is the same
// game as the same seed played on without the presentation: the presentation makes
// no draw of the game's own.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/driver/play_driver.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "engine/session/presentation_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

struct Played {
  long plays = 0;
  int visitors = 0, home = 0, hits = 0;
  std::uint64_t draws = 0;
  long scriptedLines = 0;
  bool ended = false;
  friend bool operator==(const Played& a, const Played& b) {
    return a.plays == b.plays && a.visitors == b.visitors && a.home == b.home && a.hits == b.hits && a.draws == b.draws;
  }
};

std::ostream& operator<<(std::ostream& os, const Played& s) {
  return os << "{" << s.plays << " plays, " << s.visitors << "-" << s.home << ", " << s.hits << " hits, " << s.draws
            << " draws}";
}

// speed 1: each play presented and the play box asked for the next step; speed 2:
// the same pitches with nothing presented.
Played PlayGame(std::uint64_t seed, int speed) {
  test::TestProgram t(seed);
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  p.settings->record.Set(setting::ComputerGameSpeed, static_cast<std::uint8_t>(speed));
  // An exhibition: the league's posting (its own draws) is left out of the comparison.
  StartHeadlessGame(p, HeadlessGameSetup{6, 15, "E", "N", 0});
  GameState& g = *p.game;
  Played s;
  while (p.session.GameInProgress == "Y" && p.session.GameOver != "Y" && s.plays < 5000) {
    PlayNextPlay(p);
    ++s.plays;
    s.scriptedLines += static_cast<long>(g.presentation.Script.Of(ScriptStepKind::ListLine).size());
    if (speed == 1 && p.session.GameOver != "Y") {
      EXPECT_EQ(g.presentation.NextStep, PlayBoxStep::ComputerPitch) << "play " << s.plays;
    }
  }
  s.ended = p.session.GameOver == "Y";
  // The shown game was closed by the play box.
  EXPECT_EQ(g.GamePosted, speed == 1 ? "Y" : "N");
  s.visitors = g.RunsBySide[1];
  s.home = g.RunsBySide[2];
  s.hits = g.HitsBySide[1] + g.HitsBySide[2];
  s.draws = p.rng.DrawCount();
  return s;
}

TEST(ShownGame, AComputerGameShownPlayByPlayMakesTheSameDrawsAsWithoutItsPresentation) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    Played shown = PlayGame(seed, 1);
    Played plain = PlayGame(seed, 2);
    EXPECT_TRUE(shown.ended) << seed;
    EXPECT_EQ(shown, plain) << "seed " << seed;
    // The shown game did write its lines for the screen; the other wrote none.
    EXPECT_GT(shown.scriptedLines, shown.plays);
    EXPECT_EQ(plain.scriptedLines, 0);
  }
}

}  // namespace
}  // namespace bb
