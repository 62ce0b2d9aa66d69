// Seeded headless games between the fixture teams with the computer manager at
// work: starter innings, relievers and steal attempts per team-game are measured
// against the fixture players' own real lines, and the decisions are tallied
// (starters pulled after many pitches or runs, pinch hitters for pitchers and weak
// batters, steal attempts by runner speed).
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/driver/play_driver.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "engine/ratings/batting_ratings.h"
#include "engine/ratings/fielding_ratings.h"
#include "engine/ratings/rating_frame.h"
#include "records/player/player_record.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// The games the test plays; a longer run sets BB_TACTICS_GAMES.
int GamesToPlay() {
  const char* env = std::getenv("BB_TACTICS_GAMES");
  const int n = env != nullptr ? std::atoi(env) : 0;
  return n > 0 ? n : 120;
}

struct RealNorms {
  double starterInnings = 0, relieversPerGame = 0, stealsPerGame = 0;
};

// From the real season lines of both fixture rosters: innings per start, relief
// appearances per team-game and steal attempts per team-game (one start per game).
RealNorms NormsOf(Program& p) {
  double starts = 0, startOuts = 0, appearances = 0, steals = 0;
  for (int side = 1; side <= 2; ++side) {
    for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r) {
      const PlayerRecord& rec = p.working->PlayerTable[side][r];
      const PitchingTotalsLine& t = rec.PitchingTotals[kRealKind - 1];
      starts += t.GamesStarted;
      if (t.GamesStarted > 0) startOuts += t.OutsPitched;
      appearances += t.GamesPitched - t.GamesStarted;
      steals += rec.BattingExtrasByKind[kRealKind - 1].StolenBases + rec.BattingExtrasByKind[kRealKind - 1].CaughtStealing;
    }
  }
  RealNorms n;
  n.starterInnings = startOuts / 3.0 / starts;
  n.relieversPerGame = appearances / starts;
  n.stealsPerGame = steals / starts;
  return n;
}

// Two ratings of the fixture are set by hand and do not follow its real lines: every
// catcher's arm is 0, which marks a man who never caught and which the runner
// ratings read as a catcher who cannot throw (more runners sent, more of them safe),
// and each player's running rating comes from his record number, not from his steals.
// A league load rates both from the real lines; the measured games use those
// ratings, so the runners and the batteries are the ones the real lines describe.
void RateFromRealLines(Program& p) {
  PlayerList players(1);
  for (int side = 1; side <= 2; ++side)
    for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r) players.push_back(p.working->PlayerTable[side][r]);
  std::array<double, 10> chances{};
  const RatingContext ctx{p.era->EraTable, chances};
  GenerateCatcherArmRatings(players, ctx);
  GenerateBaseRunningRatings(players, ctx);
  std::size_t n = 1;
  for (int side = 1; side <= 2; ++side) {
    for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r, ++n) {
      PlayerRecord& rec = p.working->PlayerTable[side][r];
      rec.CatcherArm = players[n].CatcherArm;
      rec.BaseRunningRating = players[n].BaseRunningRating;
    }
  }
}

struct Tally {
  int teamGames = 0, starterOuts = 0, relievers = 0, attempts = 0;
  int pulledStarts = 0, pulledOuts = 0, hitStarts = 0, hitOuts = 0, cruisingStarts = 0, cruisingOuts = 0;
  int pinchHittersForPitchers = 0, pinchHitters = 0, pinchRunners = 0;
  int fastOnBase = 0, fastAttempts = 0, slowOnBase = 0, slowAttempts = 0;
};

void TallyGame(Program& p, Tally& t) {
  const GameState& g = *p.game;
  for (int side = 1; side <= 2; ++side) {
    ++t.teamGames;
    t.relievers += g.PitchersUsedCount[side] - 1;
    const int starter = g.PitchersUsedList[side][1];
    const PlayerRecord& s = p.working->PlayerTable[side][starter];
    const int outs = s.PitchingTotals[kGameKind - 1].OutsPitched;
    t.starterOuts += outs;
    const int pitches = g.GamePitchCount[side][starter];
    const int runs = s.PitchingTotals[kGameKind - 1].PitcherRunsAllowed;
    if (pitches >= 100) {
      ++t.pulledStarts;
      t.pulledOuts += outs;
    }
    if (runs >= 5) {
      ++t.hitStarts;
      t.hitOuts += outs;
    }
    if (runs <= 1 && pitches < 100) {
      ++t.cruisingStarts;
      t.cruisingOuts += outs;
    }
    for (int r = 1; r <= kRosterSize; ++r) {
      const PlayerRecord& rec = p.working->PlayerTable[side][r];
      if (rec.PlayerRecordNumber <= 0) continue;
      const BattingExtraLine& today = rec.BattingExtrasByKind[kGameKind - 1];
      const int tries = today.StolenBases + today.CaughtStealing;
      t.attempts += tries;
      const StatLine line = CombinedLine(rec.SplitBattingLines, kGameKind);
      const int onBase = line.BaseHits - line.HomeRuns + line.BasesOnBalls + line.HitByPitch;
      if (rec.BaseRunningRating >= 7) {
        t.fastOnBase += onBase;
        t.fastAttempts += tries;
      } else if (rec.BaseRunningRating <= 4) {
        t.slowOnBase += onBase;
        t.slowAttempts += tries;
      }
      const std::string mark = g.SubstitutionMark[side][r].Text();
      if (mark.rfind("PH", 0) == 0) {
        ++t.pinchHitters;
        if (rec.PitchingTotals[kRealKind - 1].GamesPitched == 0) {
          // A pinch hitter batting in the pitcher's place.
          const int place = g.LineupSpotCode[side][r] / 20;
          if (place == g.PitcherBattingSlot[side]) ++t.pinchHittersForPitchers;
        }
      }
      if (mark.rfind("PR", 0) == 0) ++t.pinchRunners;
    }
  }
}

TEST(TacticsGames, TheComputerManagerAtWorkOverSeededGames) {
  const int games = GamesToPlay();
  Tally t;
  RealNorms norms;
  for (int i = 0; i < games; ++i) {
    test::TestProgram tp(static_cast<std::uint64_t>(1000 + i * 7));
    Program& p = tp.p();
    test::LoadFixtureTeams(p);
    RateFromRealLines(p);
    if (i == 0) {
      norms = NormsOf(p);
      // Each regular catcher now throws with the arm his real line rates.
      ASSERT_GT(p.working->PlayerTable[1][1].CatcherArm, 0);
      ASSERT_GT(p.working->PlayerTable[2][1].CatcherArm, 0);
    }
    StartHeadlessGame(p);
    int plays = 0;
    while (p.session.GameOver != "Y" && plays < 5000) {
      PlayNextPlay(p);
      ++plays;
    }
    ASSERT_EQ(p.session.GameOver, "Y") << "game " << i;
    TallyGame(p, t);
  }
  const double innings = t.starterOuts / 3.0 / t.teamGames;
  const double relievers = static_cast<double>(t.relievers) / t.teamGames;
  const double steals = static_cast<double>(t.attempts) / t.teamGames;
  std::printf("[ tactics ] %d games: starter innings per start %.2f (real %.2f), relievers per team-game %.2f "
              "(real %.2f), steal attempts per team-game %.2f (real %.2f)\n",
              games, innings, norms.starterInnings, relievers, norms.relieversPerGame, steals, norms.stealsPerGame);
  std::printf("[ tactics ] starter innings: after 100+ pitches %.2f (%d), after 5+ runs %.2f (%d), cruising %.2f (%d)\n",
              t.pulledStarts ? t.pulledOuts / 3.0 / t.pulledStarts : 0.0, t.pulledStarts,
              t.hitStarts ? t.hitOuts / 3.0 / t.hitStarts : 0.0, t.hitStarts,
              t.cruisingStarts ? t.cruisingOuts / 3.0 / t.cruisingStarts : 0.0, t.cruisingStarts);
  std::printf("[ tactics ] pinch hitters %d (in the pitcher's place %d), pinch runners %d; steal attempts per time on "
              "base: fast runners %.3f (%d/%d), slow runners %.3f (%d/%d)\n",
              t.pinchHitters, t.pinchHittersForPitchers, t.pinchRunners,
              t.fastOnBase ? static_cast<double>(t.fastAttempts) / t.fastOnBase : 0.0, t.fastAttempts, t.fastOnBase,
              t.slowOnBase ? static_cast<double>(t.slowAttempts) / t.slowOnBase : 0.0, t.slowAttempts, t.slowOnBase);
  EXPECT_NEAR(innings, norms.starterInnings, 1.0 / 3.0 * norms.starterInnings);
  EXPECT_GE(relievers, norms.relieversPerGame / 2);
  EXPECT_LE(relievers, norms.relieversPerGame * 2);
  // Runners go on most green lights the runner ratings give (drawn afresh after every
  // play) and the driver's hit-and-run adds its own, so the attempts run above the
  // fixture's real rate, within a factor of two of it.
  EXPECT_GE(steals, norms.stealsPerGame / 2);
  EXPECT_LE(steals, norms.stealsPerGame * 2);
  EXPECT_GT(t.pinchHitters, 0);
  EXPECT_GT(static_cast<double>(t.fastAttempts) / std::max(1, t.fastOnBase),
            static_cast<double>(t.slowAttempts) / std::max(1, t.slowOnBase));
  if (t.cruisingStarts > 0 && t.hitStarts > 0) {
    EXPECT_GT(t.cruisingOuts * t.hitStarts, t.hitOuts * t.cruisingStarts);
  }
}

}  // namespace
}  // namespace bb
