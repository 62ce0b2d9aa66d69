// Whole headless games between the two fixture teams, set up as the tests set them
// up: the benchmark and the instruction counter play the same games.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "bench_program.h"
#include "engine/pitch/pitch_data.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/settings/settings_record.h"

// The fixture teams the tests use, built by the same code.
#include "../tests/support/fixture_league.cpp"

namespace bench {

enum class GameMode { kPlateAppearance, kPitchByPitch };

// The bench program with the era table the build made and the fixture teams
// loaded, and the game mode's league rules set.
struct GameBench {
  explicit GameBench(GameMode mode, std::uint64_t seed = 20240601) : base("games", seed) {
    norms = bb::test::LoadFixtureEraTable(p, BuiltEraTable());
    bb::test::LoadFixtureTeams(p);
    if (mode == GameMode::kPitchByPitch) {
      for (int slot = 1; slot <= 2; ++slot) bb::SetPitchCountData(p, slot);
      p.settings->record.Set(bb::setting::ComputerGameSpeed, 2);
      bb::LeagueRulesRecord& r = p.rules->LeagueRules;
      r.LeaguePitchByPitchMode = 1;
      r.LeaguePitchByPitchBasesEmpty = 1;
      r.LeaguePitchByPitchRunnersOn = 1;
      r.LeaguePitchByPitchScoreWithin = 0;
    }
  }

  BenchProgram base;
  bb::Program& p = base.p;
  bool norms = false;
};

inline int PlateAppearances(const bb::GameState& g) {
  int n = 0;
  for (int side = 1; side <= 2; ++side) {
    for (int inning = 1; inning <= std::min(g.Inning, bb::kMaxInnings); ++inning) {
      n += g.InningBatters[side][bb::InningRow(inning)];
    }
  }
  return n;
}

struct PlayedGame {
  bool finished = false;
  int plateAppearances = 0;
};

// One more game between the same two teams in the same program, as a day of a
// season plays them. Kept out of line: bench/count_instructions.sh counts the
// instructions spent inside it, which a link-time optimised build could otherwise
// fold into its caller.
[[gnu::noinline]] inline PlayedGame PlayOneGame(bb::Program& p) {
  bb::StartHeadlessGame(p);
  bb::HeadlessGameResult r = bb::PlayHeadlessGame(p, 20000);
  return {r.finished, PlateAppearances(*p.game)};
}

// The arguments the seeded-game programs share: <pa|pitch> <games> [seed], the seed
// 20240601 when left out. Tells the usage (with `more` after it) and gives nothing
// when they do not parse.
struct GameArgs {
  std::string mode;
  GameMode gameMode = GameMode::kPlateAppearance;
  int games = 0;
  std::uint64_t seed = 20240601;
};

inline std::optional<GameArgs> ParseGameArgs(int argc, char** argv, const char* more) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <pa|pitch> <games> [seed]%s\n", argv[0], more);
    return std::nullopt;
  }
  GameArgs a;
  a.mode = argv[1];
  if (a.mode != "pa" && a.mode != "pitch") {
    std::fprintf(stderr, "mode must be pa or pitch\n");
    return std::nullopt;
  }
  a.gameMode = a.mode == "pa" ? GameMode::kPlateAppearance : GameMode::kPitchByPitch;
  a.games = std::atoi(argv[2]);
  if (argc > 3) a.seed = std::strtoull(argv[3], nullptr, 10);
  return a;
}

}  // namespace bench
