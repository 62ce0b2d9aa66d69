// Plays a fixed number of headless games between the fixture teams and prints what
// was played, so a profiler can divide its count by the games:
//   bb_game_count <pa|pitch> <games> [seed]
// bench/count_instructions.sh runs it under callgrind, counting only the games.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_games.h"

int main(int argc, char** argv) {
  const std::optional<bench::GameArgs> args = bench::ParseGameArgs(argc, argv, "");
  if (!args) return 2;
  const std::string& mode = args->mode;
  const int games = args->games;
  bench::GameBench b(args->gameMode, args->seed);
  long plateAppearances = 0;
  int unfinished = 0;
  for (int i = 0; i < games; ++i) {
    bench::PlayedGame g = bench::PlayOneGame(b.p);
    plateAppearances += g.plateAppearances;
    unfinished += g.finished ? 0 : 1;
  }
  std::printf("mode %s games %d plate_appearances %ld unfinished %d draws %llu\n", mode.c_str(), games,
              plateAppearances, unfinished, static_cast<unsigned long long>(b.p.rng.DrawCount()));
  return unfinished == 0 ? 0 : 1;
}
