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
#include "records/settings/settings_record.h"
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

// Measured with every result handler built so far (the rare plays and runners on
// the move among them), the computer lineups, the default manager profiles, the
// general manager's roster moves before each league game, the relief, alignment
// and pinch-hit decisions, the pinch runners, late defence, sacrifices, steals,
// intentional walks, pickoffs and pitchouts of the computer managers, the runners'
// advancement after flies and grounders, and the narration with its colour
// commentary (whose draws the games make headless too). The games begin under way
// once their lineups are set (weather drawn then, lineups repaired from the first
// play), as a shown game does; the pitch-by-pitch games, played at a shown speed,
// weigh their computer relievers and pinch hitters as the instant games do. Every
// play starts from the per-play reset, the steals, pickoffs and pitchouts the picker
// does not draw and the pitches it takes by a shortcut among them, and a reliever's
// arrival is told once. The loudness of a crowd reaction that only a game played at
// a shown speed cues is drawn from the presentation's generator.
const PinnedGame kPinned[] = {
    {1, Mode::kPlateAppearance, {103, 89, 15, 24, 69336, true}},
    {2, Mode::kPlateAppearance, {86, 77, 7, 19, 59344, true}},
    {3, Mode::kPlateAppearance, {104, 95, 26, 29, 70555, true}},
    {5, Mode::kPlateAppearance, {87, 82, 12, 23, 60605, true}},
    {8, Mode::kPlateAppearance, {94, 87, 15, 27, 64781, true}},
    {13, Mode::kPlateAppearance, {89, 80, 17, 21, 56583, true}},
    {21, Mode::kPlateAppearance, {96, 88, 13, 24, 64800, true}},
    {34, Mode::kPlateAppearance, {66, 60, 4, 11, 45962, true}},
    {55, Mode::kPlateAppearance, {79, 73, 11, 11, 52737, true}},
    {89, Mode::kPlateAppearance, {98, 87, 17, 26, 63685, true}},
    {144, Mode::kPlateAppearance, {83, 74, 11, 19, 57892, true}},
    {233, Mode::kPlateAppearance, {77, 73, 5, 16, 56780, true}},
    {1, Mode::kPitchByPitch, {290, 80, 12, 24, 88554, true}},
    {2, Mode::kPitchByPitch, {343, 92, 20, 30, 98033, true}},
    {3, Mode::kPitchByPitch, {289, 71, 9, 16, 83782, true}},
    {5, Mode::kPitchByPitch, {288, 78, 9, 21, 87944, true}},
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
