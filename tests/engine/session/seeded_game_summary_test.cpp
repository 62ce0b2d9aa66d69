// Same seed, same game: whole seeded games between the fixture teams, summed up in
// the numbers a change to the engine's speed must never move (plays, plate
// appearances, runs, hits and the count of random draws). A change that is meant to
// play differently (a new result handler, a new draw) updates this table in the
// same commit and says so; a change that is meant only to be faster leaves it alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "engine/driver/play_driver.h"
#include "engine/pitch/pitch_data.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/catalog/era_table.h"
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
  std::filesystem::copy_file(std::filesystem::path(BB_TEST_PROGRAM_FOLDER) / kEraFileName, p.ProgramFile(kEraFileName));
  LoadEraTable(p);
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

// Measured before the engine's hot paths were reworked.
const PinnedGame kPinned[] = {
    {1, Mode::kPlateAppearance, {78, 76, 10, 19, 12692, true}},
    {2, Mode::kPlateAppearance, {83, 81, 10, 20, 13460, true}},
    {3, Mode::kPlateAppearance, {70, 69, 4, 14, 11411, true}},
    {5, Mode::kPlateAppearance, {87, 86, 11, 22, 13818, true}},
    {8, Mode::kPlateAppearance, {86, 85, 12, 26, 14351, true}},
    {13, Mode::kPlateAppearance, {89, 87, 15, 25, 14450, true}},
    {21, Mode::kPlateAppearance, {80, 79, 6, 19, 12943, true}},
    {34, Mode::kPlateAppearance, {75, 74, 10, 22, 11514, true}},
    {55, Mode::kPlateAppearance, {74, 73, 10, 18, 11496, true}},
    {89, Mode::kPlateAppearance, {74, 73, 9, 17, 11446, true}},
    {144, Mode::kPlateAppearance, {88, 86, 13, 26, 13650, true}},
    {233, Mode::kPlateAppearance, {74, 72, 6, 18, 11942, true}},
    {1, Mode::kPitchByPitch, {367, 89, 14, 24, 64537, true}},
    {2, Mode::kPitchByPitch, {344, 87, 10, 23, 58862, true}},
    {3, Mode::kPitchByPitch, {367, 103, 21, 32, 67186, true}},
    {5, Mode::kPitchByPitch, {280, 79, 11, 23, 49411, true}},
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
