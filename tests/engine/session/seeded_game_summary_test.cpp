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
    {1, Mode::kPlateAppearance, {97, 92, 15, 23, 63240, true}},
    {2, Mode::kPlateAppearance, {82, 80, 16, 23, 56984, true}},
    {3, Mode::kPlateAppearance, {80, 76, 9, 17, 52551, true}},
    {5, Mode::kPlateAppearance, {69, 67, 2, 11, 47491, true}},
    {8, Mode::kPlateAppearance, {72, 68, 4, 10, 47647, true}},
    {13, Mode::kPlateAppearance, {101, 99, 17, 27, 64420, true}},
    {21, Mode::kPlateAppearance, {103, 102, 31, 44, 68601, true}},
    {34, Mode::kPlateAppearance, {87, 82, 6, 23, 57789, true}},
    {55, Mode::kPlateAppearance, {83, 82, 17, 25, 55167, true}},
    {89, Mode::kPlateAppearance, {86, 84, 15, 22, 59685, true}},
    {144, Mode::kPlateAppearance, {76, 74, 12, 17, 51815, true}},
    {233, Mode::kPlateAppearance, {96, 94, 26, 26, 63859, true}},
    {1, Mode::kPitchByPitch, {277, 79, 6, 17, 64353, true}},
    {2, Mode::kPitchByPitch, {354, 82, 11, 19, 79954, true}},
    {3, Mode::kPitchByPitch, {470, 116, 27, 42, 104030, true}},
    {5, Mode::kPitchByPitch, {434, 107, 23, 37, 101688, true}},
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
