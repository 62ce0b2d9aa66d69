#include "support/test_paths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "program/program.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "engine/pitch/pitch_data.h"
#include "engine/driver/play_driver.h"
#include "store/catalog/era_table.h"
#include "program/rules_state.h"
#include "records/settings/settings_record.h"
#include "program/settings_state.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// The fixture teams with the shipped era table and the pitch data team load derives,
// both sides computer-managed at a game speed that is not instant, under the league's
// rule of pitch-by-pitch play from the first inning whatever the bases and the score.
void SetUpPitchByPitchGame(Program& p) {
  std::filesystem::copy_file(bb::test::ProgramFolder() / kEraFileName, p.ProgramFile(kEraFileName));
  LoadEraTable(p);
  test::LoadFixtureTeams(p);
  for (int slot = 1; slot <= 2; ++slot) SetPitchCountData(p, slot);
  p.settings->record.Set(setting::ComputerGameSpeed, 2);
  LeagueRulesRecord& r = p.rules->LeagueRules;
  r.LeaguePitchByPitchMode = 1;
  r.LeaguePitchByPitchBasesEmpty = 1;
  r.LeaguePitchByPitchRunnersOn = 1;
  r.LeaguePitchByPitchScoreWithin = 0;
  StartHeadlessGame(p);
}

int TotalPitches(const GameState& g) {
  int n = 0;
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= kRosterSize; ++k) n += g.GamePitchCount[side][k];
  return n;
}

class PitchHeadlessGame : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(PitchHeadlessGame, SeededPitchByPitchGamePlaysToTheEnd) {
  test::TestProgram t(GetParam());
  Program& p = t.p();
  SetUpPitchByPitchGame(p);
  GameState& g = *p.game;
  std::map<std::string, int> results;
  int plays = 0, pitchPlays = 0, onePitch = 0;
  while (p.session.GameOver != "Y" && plays < 20000) {
    bool pitchMode = g.PitchByPitchMode == 1;
    int before = TotalPitches(g);
    const int ballsBefore = g.Balls;
    PlayNextPlay(p);
    ++plays;
    ++results[g.PlayResult];
    ASSERT_LE(g.Balls, g.BallsForWalk - 1);
    ASSERT_LE(g.Strikes, g.StrikesForStrikeout - 1);
    if (!pitchMode) continue;
    ++pitchPlays;
    int thrown = TotalPitches(g) - before;
    // One pitch at a time; an intentional walk throws its wide ones at once (after the
    // pitch drawn before the defence chose it, when it chose it only then).
    const int allowed = g.PlayResult == "IBB" ? 1 + g.BallsForWalk - ballsBefore : 1;
    ASSERT_LE(thrown, allowed) << "play " << plays << " " << g.PlayResult;
    onePitch += thrown;
  }
  ASSERT_EQ(p.session.GameOver, "Y") << plays << " plays";
  EXPECT_GE(g.Inning, g.RegulationInnings);
  EXPECT_NE(g.RunsBySide[1], g.RunsBySide[2]);
  // Only the first batter comes up before the league's rule is read.
  EXPECT_GE(pitchPlays, plays - 12);
  EXPECT_GT(onePitch, pitchPlays * 3 / 4);
  // Single pitches: balls, called and swinging strikes and fouls, besides the plate
  // appearances' ends; and balls in play, a fair share of the plate appearances.
  for (const char* r : {"BALL", "STRIKE", "FOUL", "K", "W"}) EXPECT_GT(results[r], 0) << r;
  int inPlay = 0;
  for (const auto& [code, n] : results)
    if (code != "BALL" && code != "STRIKE" && code != "FOUL" && code != "K" && code != "W") inPlay += n;
  EXPECT_GT(inPlay, (results["K"] + results["W"]) / 2);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PitchHeadlessGame, ::testing::Values(20240601u, 7u, 31337u));

}  // namespace
}  // namespace bb
