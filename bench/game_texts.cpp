// Plays seeded headless games between the fixture teams and prints a digest of every
// text they leave behind, so a change meant only to be faster can show that every
// play line, log entry, film page and score-sheet cell is still written as before:
//   bb_game_texts <pa|pitch> <games> [seed] [dump]
// With "dump" every text is printed instead of the digest, for a diff.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "bench_games.h"
#include "support/game_digest.h"

using bb::test::AddGame;
using bb::test::AddPlay;
using bb::test::Digest;

int main(int argc, char** argv) {
  const std::optional<bench::GameArgs> args = bench::ParseGameArgs(argc, argv, " [dump]");
  if (!args) return 2;
  const int games = args->games;
  const bool dump = argc > 4 && std::string(argv[4]) == "dump";
  bench::GameBench b(args->gameMode, args->seed);
  for (int i = 0; i < games; ++i) {
    Digest d(dump);
    bb::StartHeadlessGame(b.p);
    bb::HeadlessGameResult r;
    while (r.plays < 20000 && bb::PlayHeadlessPlay(b.p, r)) AddPlay(d, b.p);
    AddPlay(d, b.p);
    AddGame(d, *b.p.game);
    if (!dump)
      std::printf("game %d plays %d finished %d draws %llu texts %016llx\n", i + 1, r.plays, r.finished ? 1 : 0,
                  static_cast<unsigned long long>(b.p.rng.DrawCount()), static_cast<unsigned long long>(d.value()));
  }
  return 0;
}
