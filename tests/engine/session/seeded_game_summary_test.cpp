// Same seed, same game: whole seeded games between the fixture teams, summed up in
// the numbers a change to the engine's speed must never move (plays, plate
// appearances, runs, hits and the count of random draws). A change that is meant to
// play differently (a new result handler, a new draw) updates this table in the
// same commit and says so; a change that is meant only to be faster leaves it alone.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/driver/play_driver.h"
#include "engine/pitch/pitch_data.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/records/settings_record.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

struct GameSummary {
  long plays = 0;
  long plateAppearances = 0;
  long runs = 0;
  long hits = 0;
  std::uint64_t draws = 0;
  bool finished = false;
  friend bool operator==(const GameSummary&, const GameSummary&) = default;
};

std::ostream& operator<<(std::ostream& os, const GameSummary& s) {
  return os << "{" << s.plays << ", " << s.plateAppearances << ", " << s.runs << ", " << s.hits << ", " << s.draws
            << (s.finished ? "" : ", unfinished") << "}";
}

enum class Mode { kPlateAppearance, kPitchByPitch };

GameSummary PlaySeededGame(std::uint64_t seed, Mode mode) {
  test::TestProgram t(seed);
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  if (mode == Mode::kPitchByPitch) {
    for (int slot = 1; slot <= 2; ++slot) SetPitchCountData(p, slot);
    p.settings->record.Set(setting::ComputerGameSpeed, 2);
    LeagueRulesRecord& r = p.rules->LeagueRules;
    r.LeaguePitchByPitchMode = 1;
    r.LeaguePitchByPitchBasesEmpty = 1;
    r.LeaguePitchByPitchRunnersOn = 1;
    r.LeaguePitchByPitchScoreWithin = 0;
  }
  StartHeadlessGame(p);
  HeadlessGameResult played = PlayHeadlessGame(p, 20000);
  const GameState& g = *p.game;
  GameSummary s;
  s.plays = played.plays;
  s.finished = played.finished;
  for (int side = 1; side <= 2; ++side) {
    s.runs += g.RunsBySide[side];
    s.hits += g.HitsBySide[side];
    for (int row = 1; row <= std::min(g.Inning, kMaxInnings); ++row) s.plateAppearances += g.InningBatters[side][row];
  }
  s.draws = p.rng.DrawCount();
  return s;
}

struct PinnedGame {
  std::uint64_t seed;
  Mode mode;
  GameSummary summary;
};

// Measured with the singles and outs in the air, the computer lineups, the default
// manager profiles, the relief decisions and the fielding narration and openings
// of each ball in play (whose draws the games make headless too).
const PinnedGame kPinned[] = {
    {1, Mode::kPlateAppearance, {80, 75, 9, 15, 51767, true}},
    {2, Mode::kPlateAppearance, {127, 123, 19, 37, 76838, true}},
    {3, Mode::kPlateAppearance, {94, 91, 24, 31, 59668, true}},
    {5, Mode::kPlateAppearance, {81, 77, 10, 16, 51381, true}},
    {8, Mode::kPlateAppearance, {82, 81, 17, 22, 55482, true}},
    {13, Mode::kPlateAppearance, {73, 72, 10, 16, 50276, true}},
    {21, Mode::kPlateAppearance, {82, 80, 9, 16, 52055, true}},
    {34, Mode::kPlateAppearance, {72, 70, 5, 15, 47635, true}},
    {55, Mode::kPlateAppearance, {76, 75, 14, 16, 52385, true}},
    {89, Mode::kPlateAppearance, {80, 77, 15, 16, 52713, true}},
    {144, Mode::kPlateAppearance, {89, 84, 18, 25, 58222, true}},
    {233, Mode::kPlateAppearance, {88, 85, 15, 26, 59149, true}},
    {1, Mode::kPitchByPitch, {339, 89, 7, 28, 81375, true}},
    {2, Mode::kPitchByPitch, {405, 100, 25, 30, 89031, true}},
    {3, Mode::kPitchByPitch, {351, 96, 23, 35, 83127, true}},
    {5, Mode::kPitchByPitch, {488, 115, 42, 44, 103746, true}},
};

TEST(SeededGameSummary, SameSeedPlaysTheSameGame) {
  for (const PinnedGame& pin : kPinned) {
    GameSummary s = PlaySeededGame(pin.seed, pin.mode);
    EXPECT_TRUE(s.finished) << "seed " << pin.seed;
    EXPECT_EQ(s, pin.summary) << "seed " << pin.seed << (pin.mode == Mode::kPitchByPitch ? " pitch by pitch" : "");
  }
}

}  // namespace
}  // namespace bb
