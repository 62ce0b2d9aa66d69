// Two programs share nothing: seeded games, each program playing its own, come out
// the same whether a program plays alone, beside another on a second thread, or
// taking turns with another on one thread. Whatever a routine keeps between calls
// lives in its program or its game state, so nothing one program keeps can reach the
// other's games. Built with BB_TSAN, the thread sanitizer watches the games played
// side by side.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <thread>
#include <vector>

#include "engine/pitch/pitch_data.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "support/fixture_league.h"
#include "support/game_digest.h"
#include "support/test_program.h"

namespace bb {
namespace {

enum class Mode { kPlateAppearance, kPitchByPitch };

// One game as bb_game_texts tells it: its plays, whether it finished, the program's
// draws after it and the digest of its texts.
struct GameRecord {
  int plays = 0;
  bool finished = false;
  std::uint64_t draws = 0;
  std::uint64_t texts = 0;
  friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

std::ostream& operator<<(std::ostream& os, const GameRecord& r) {
  return os << "{plays " << r.plays << (r.finished ? "" : ", unfinished") << ", draws " << r.draws << ", texts "
            << std::hex << r.texts << std::dec << "}";
}

// A program of the fixture league that plays one seeded game after another, in the
// mode the benchmarks play them.
class GamePlayer {
 public:
  GamePlayer(std::uint64_t seed, Mode mode) : t_(seed) {
    Program& p = t_.p();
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
  }

  GameRecord PlayGame() {
    Program& p = t_.p();
    test::Digest d(false);
    StartHeadlessGame(p);
    HeadlessGameResult r;
    while (r.plays < 20000 && PlayHeadlessPlay(p, r)) test::AddPlay(d, p);
    test::AddPlay(d, p);
    test::AddGame(d, *p.game);
    return {r.plays, r.finished, p.rng.DrawCount(), d.value()};
  }

 private:
  test::TestProgram t_;
};

struct Games {
  std::uint64_t seed;
  Mode mode;
};

// The two programs' games: one program in each mode, so that what one kept of a
// kind of game could not pass for the other's.
constexpr Games kFirst{7, Mode::kPlateAppearance};
constexpr Games kSecond{42, Mode::kPitchByPitch};
// Two games each: the second game of a program starts from what its first left.
constexpr int kGames = 2;

std::vector<GameRecord> PlayAlone(const Games& games) {
  GamePlayer player(games.seed, games.mode);
  std::vector<GameRecord> out;
  for (int i = 0; i < kGames; ++i) out.push_back(player.PlayGame());
  return out;
}

TEST(TwoPrograms, GamesOnTwoThreadsAreTheGamesPlayedAlone) {
  const std::vector<GameRecord> first = PlayAlone(kFirst), second = PlayAlone(kSecond);
  ASSERT_NE(first, second);
  for (const GameRecord& r : first) ASSERT_TRUE(r.finished);
  for (const GameRecord& r : second) ASSERT_TRUE(r.finished);

  std::vector<GameRecord> besideFirst, besideSecond;
  {
    std::thread a([&] { besideFirst = PlayAlone(kFirst); });
    std::thread b([&] { besideSecond = PlayAlone(kSecond); });
    a.join();
    b.join();
  }
  EXPECT_EQ(besideFirst, first);
  EXPECT_EQ(besideSecond, second);
}

TEST(TwoPrograms, GamesTakingTurnsOnOneThreadAreTheGamesPlayedAlone) {
  const std::vector<GameRecord> first = PlayAlone(kFirst), second = PlayAlone(kSecond);
  GamePlayer a(kFirst.seed, kFirst.mode), b(kSecond.seed, kSecond.mode);
  for (int i = 0; i < kGames; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(a.PlayGame(), first[static_cast<std::size_t>(i)]);
    EXPECT_EQ(b.PlayGame(), second[static_cast<std::size_t>(i)]);
  }
}

}  // namespace
}  // namespace bb
