// Plays a fixed number of headless games between the fixture teams and prints what
// was played, so a profiler can divide its count by the games:
//   bb_game_count <pa|pitch> <games> [seed]
// bench/count_instructions.sh runs it under callgrind, counting only the games.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_games.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <pa|pitch> <games> [seed]\n", argv[0]);
    return 2;
  }
  std::string mode = argv[1];
  if (mode != "pa" && mode != "pitch") {
    std::fprintf(stderr, "mode must be pa or pitch\n");
    return 2;
  }
  int games = std::atoi(argv[2]);
  std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 20240601;
  bench::GameBench b(mode == "pa" ? bench::GameMode::kPlateAppearance : bench::GameMode::kPitchByPitch, seed);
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
