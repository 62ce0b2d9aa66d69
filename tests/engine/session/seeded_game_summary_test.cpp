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

// Measured on the engine before its hot paths were reworked (with the singles and
// outs in the air and the computer lineups in), and unchanged by it; measured again
// with the doubles, triples, home runs, fouls and dropped balls at their handlers.
const PinnedGame kPinned[] = {
    {1, Mode::kPlateAppearance, {90, 89, 14, 25, 24961, true}},
    {2, Mode::kPlateAppearance, {91, 90, 16, 24, 25341, true}},
    {3, Mode::kPlateAppearance, {71, 70, 7, 15, 19487, true}},
    {5, Mode::kPlateAppearance, {100, 98, 20, 29, 27202, true}},
    {8, Mode::kPlateAppearance, {77, 76, 11, 17, 21140, true}},
    {13, Mode::kPlateAppearance, {77, 75, 11, 18, 20529, true}},
    {21, Mode::kPlateAppearance, {87, 86, 19, 31, 24128, true}},
    {34, Mode::kPlateAppearance, {79, 78, 6, 20, 22248, true}},
    {55, Mode::kPlateAppearance, {84, 82, 14, 28, 24686, true}},
    {89, Mode::kPlateAppearance, {93, 88, 17, 22, 24395, true}},
    {144, Mode::kPlateAppearance, {78, 77, 9, 16, 21706, true}},
    {233, Mode::kPlateAppearance, {70, 69, 7, 12, 19258, true}},
    {1, Mode::kPitchByPitch, {354, 92, 25, 32, 72957, true}},
    {2, Mode::kPitchByPitch, {330, 82, 12, 20, 67920, true}},
    {3, Mode::kPitchByPitch, {342, 95, 13, 28, 72532, true}},
    {5, Mode::kPitchByPitch, {340, 88, 21, 31, 72281, true}},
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
