// Whole seeded headless games with the colour commentary on: the first plate
// appearance opens with the welcome, each half-inning's first batter gets its
// opening remarks exactly once, a batter's later trip recalls an earlier one, and a
// game whose lines are kept plays exactly as one whose lines nobody reads.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/driver/play_driver.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/game_preferences.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/league/league_rules.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

struct PlayedPlay {
  int inning = 0, side = 0, battersBefore = 0;
  bool introducedHalf = false;
  std::vector<std::string> lines;
};

struct PlayedGame {
  std::vector<PlayedPlay> plays;
  std::uint64_t draws = 0;
  int runs = 0, hits = 0;
  bool finished = false;
};

PlayedGame PlayColourGame(std::uint64_t seed, bool filmKept) {
  test::TestProgram t(seed);
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  p.settings->record.Set(setting::BatterCommentsOn, 1);
  p.settings->record.Set(setting::GameStartCommentsOn, 1);
  p.rules->LeagueRules.SaveComputerGameFilms = filmKept ? 1 : 0;
  StartHeadlessGame(p);
  GameState& g = *p.game;
  PlayedGame out;
  for (int n = 0; n < 2000 && p.session.GameOver != "Y"; ++n) {
    PlayedPlay play;
    play.inning = g.Inning;
    play.side = g.BattingSide;
    play.battersBefore = g.InningBatters[static_cast<std::size_t>(play.side)][static_cast<std::size_t>(InningRow(play.inning))];
    bool doneBefore = g.colour.StartersDone(play.side, play.inning) == 1;
    PlayNextPlay(p);
    play.introducedHalf = !doneBefore && g.colour.StartersDone(play.side, play.inning) == 1;
    for (int k = 1; k <= g.PlayLineCount; ++k) play.lines.push_back(Trim(g.PlayLines[static_cast<std::size_t>(k)]));
    out.plays.push_back(std::move(play));
  }
  out.finished = p.session.GameOver == "Y";
  out.draws = p.rng.DrawCount();
  out.runs = g.RunsBySide[1] + g.RunsBySide[2];
  out.hits = g.HitsBySide[1] + g.HitsBySide[2];
  return out;
}

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// A recall line ends with the inning it tells or one of the "last time" words.
bool IsRecallLine(const std::string& s) {
  static const char* const kEnds[] = {" in the 1st", " in the 2nd", " in the 3rd", " in the 4th", " in the 5th",
                                      " in the 6th", " in the 7th", " in the 8th", " last at bat",
                                      " last trip to the plate", " last time up", " last time", " his last trip",
                                      " earlier this inning"};
  for (const char* e : kEnds) {
    if (EndsWith(s, e) && s.find("in the ") != 0) return true;
  }
  return false;
}

class ColourGames : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(ColourGames, OpeningStartersAndRecallInAWholeGame) {
  PlayedGame game = PlayColourGame(GetParam(), true);
  ASSERT_TRUE(game.finished);
  ASSERT_FALSE(game.plays.empty());
  ASSERT_FALSE(game.plays[0].lines.empty());
  EXPECT_EQ(game.plays[0].lines[0].rfind("Welcome to", 0), 0u) << game.plays[0].lines[0];

  // Each half-inning is introduced once, at its first batter's plate appearance.
  std::map<std::pair<int, int>, int> introductions;
  for (const PlayedPlay& play : game.plays) {
    if (!play.introducedHalf) continue;
    ++introductions[{play.inning, play.side}];
    EXPECT_EQ(play.battersBefore, 0) << "inning " << play.inning << " side " << play.side;
  }
  for (const PlayedPlay& play : game.plays) {
    EXPECT_EQ((introductions[{play.inning, play.side}]), 1) << "inning " << play.inning << " side " << play.side;
  }

  int recalls = 0;
  for (const PlayedPlay& play : game.plays) {
    for (const std::string& line : play.lines) recalls += IsRecallLine(line) ? 1 : 0;
  }
  EXPECT_GT(recalls, 0);
}

TEST_P(ColourGames, KeptLinesAndUnreadLinesPlayTheSameGame) {
  PlayedGame kept = PlayColourGame(GetParam(), true);
  PlayedGame unread = PlayColourGame(GetParam(), false);
  EXPECT_EQ(kept.plays.size(), unread.plays.size());
  EXPECT_EQ(kept.draws, unread.draws);
  EXPECT_EQ(kept.runs, unread.runs);
  EXPECT_EQ(kept.hits, unread.hits);
  // Without anybody reading them, the opening's lines are counted but left empty.
  ASSERT_FALSE(unread.plays.empty());
  ASSERT_FALSE(unread.plays[0].lines.empty());
  EXPECT_EQ(unread.plays[0].lines[0], "");
  EXPECT_EQ(kept.plays[0].lines.size(), unread.plays[0].lines.size());
}

INSTANTIATE_TEST_SUITE_P(Seeds, ColourGames, ::testing::Values(5u, 23u, 811u));

}  // namespace
}  // namespace bb
