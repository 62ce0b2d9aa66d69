// Seeded games between the fixture teams, played one after another in one league and
// each posted, checked play by play and game by game for what a played and posted
// game leaves behind (support/played_game_checks.h): no sacrifice a play did not
// have, every run charged to a pitcher, each game's counters its own and the teams'
// totals their players', news for both teams, every steal's note in the box score,
// and no line that ends in "at", shows a blank name, retires the side twice or brings
// the same pitcher in twice.
//
// BB_PLAYED_GAMES=n plays n games instead of the usual number (the figures of a
// change are measured over a thousand).
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/lines/play_line_table.h"
#include "engine/conversions/forced_result.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "engine/pitch/pitch_data.h"
#include "game/game_completion.h"
#include "game/game_preferences.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/league_rules_record.h"
#include "records/player/player_record.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "store/league/game_results.h"
#include "support/fixture_league.h"
#include "support/played_game_checks.h"
#include "support/test_program.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


int GamesToPlay(int usual) {
  const char* n = std::getenv("BB_PLAYED_GAMES");
  return n != nullptr && std::atoi(n) > 0 ? std::atoi(n) : usual;
}

// How the games of the run are told: every other game at a speed a person watches
// (its colour commentary written out), every fourth pitch by pitch.
void TellGameAs(Program& p, int game) {
  p.settings->record.Set(setting::ComputerGameSpeed, static_cast<std::uint8_t>(game % 2 == 0 ? 2 : 0));
  LeagueRulesRecord& r = p.rules->LeagueRules;
  const std::uint8_t pitches = game % 4 == 0 ? 1 : 0;
  r.LeaguePitchByPitchMode = r.LeaguePitchByPitchBasesEmpty = r.LeaguePitchByPitchRunnersOn = pitches;
  r.LeaguePitchByPitchScoreWithin = 0;
}

// Plays the games of seeds 1..games one after another in the league of `p`, each
// checked and posted. With `hiddenBallEvery` above 0 the hidden-ball trick is forced
// on every play of that number with runners on base.
void PlayAndPost(Program& p, int games, test::PlayedGameChecks& checks, int hiddenBallEvery = 0) {
  for (int slot = 1; slot <= 2; ++slot) SetPitchCountData(p, slot);
  p.settings->record.Set(setting::BoxStealsOff, std::uint8_t{1});
  LoadGameScores(p);
  for (int game = 1; game <= games; ++game) {
    const std::uint64_t seed = static_cast<std::uint64_t>(game);
    const std::string at = "seed " + std::to_string(seed);
    TellGameAs(p, game);
    p.rng.Seed(seed);
    StartHeadlessGame(p);
    checks.GameStarted(p, at);
    HeadlessGameResult result;
    bool more = true;
    while (more && result.plays < 5000) {
      checks.BeforePlay(p);
      if (hiddenBallEvery > 0 && result.plays % hiddenBallEvery == 0 && !p.game->BasesOccupied.Empty())
        SetForcedResult(p, "HIDDEN", 3);
      more = PlayHeadlessPlay(p, result);
      checks.AfterPlay(p, at + " play " + std::to_string(result.plays));
    }
    ASSERT_TRUE(result.finished) << at << " " << result.error;
    checks.GameEnded(p, at);
    ASSERT_EQ(CommitFinishedGame(p), FinishedGameCommit::Posted) << at;
    checks.GamePosted(p);
  }
}

TEST(PlayedGames, LeaveNothingBehindThatIsNotTheirs) {
  test::TestProgram t(1);
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  const int games = GamesToPlay(60);
  test::PlayedGameChecks checks;
  PlayAndPost(p, games, checks);
  if (HasFatalFailure()) return;

  // The season's passed balls of each team are its players': each game's counters
  // went into the totals once.
  for (int side = 1; side <= 2; ++side) {
    const int team = p.working->SlotTeamNumber[U(side)];
    long long players = 0;
    for (int k = 1; k <= kRosterPlaces; ++k) {
      const PlayerRecord& r = p.working->PlayerTable[U(side)][U(k)];
      if (r.PlayerTeamNumber == team) players += r.PassedBalls[kReplayKind - 1];
    }
    EXPECT_EQ(p.directory->TeamTable[U(team)].TeamPassedBalls[1], players) << "team " << team;
  }
  RecordProperty("games", games);
  RecordProperty("lines", std::to_string(checks.lines));
  RecordProperty("news", std::to_string(checks.visitorsNews) + " visitors, " + std::to_string(checks.homeNews) + " home");
  RecordProperty("steal_notes", std::to_string(checks.stealNotes));
  std::cout << games << " games, " << checks.lines << " lines, news " << checks.visitorsNews << " visitors "
            << checks.homeNews << " home, " << checks.stealNotes << " steal notes\n";
  EXPECT_GT(checks.visitorsNews, 0) << "the visiting team got no news";
  EXPECT_GT(checks.homeNews, 0) << "the home team got no news";
  EXPECT_GT(checks.stealNotes, 0);
  checks.ReportFaults();
}

// A play line is cut at its width, so a line that long may end in any word; a
// shorter line, or a summary of any length, ending in "at" has lost a name.
TEST(PlayedGames, OnlyAPlayLineCutAtItsWidthMayEndInAt) {
  const std::string cutLine = "McClellan knocked in a run with a single and scored last at ";
  ASSERT_EQ(cutLine.size(), static_cast<std::size_t>(kPlayLineWidth));
  struct Case {
    std::string line;
    bool cutAtWidth;
    bool fault;
  };
  const Case cases[] = {
      {cutLine, true, false},
      {cutLine, false, true},
      {"fly ball caught at", true, true},
      {"at", true, true},
      {"fly ball caught at the wall", true, false},
      {std::string(kPlayLineWidth - 3, 'x') + " at", true, false},
      {std::string(kPlayLineWidth - 4, 'x') + " at", true, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(!test::PlayLineFault(c.line, c.cutAtWidth).empty(), c.fault) << '"' << c.line << '"' << c.cutAtWidth;
}

// The runner tagged out by the hidden-ball trick is charged a caught stealing and the
// box score writes no note for it: the games still leave nothing behind that is not
// theirs, and each of those outs is counted as the trick's.
TEST(PlayedGames, AHiddenBallOutIsCaughtStealingWithoutANote) {
  test::TestProgram t(1);
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  test::PlayedGameChecks checks;
  PlayAndPost(p, 3, checks, 25);
  if (HasFatalFailure()) return;
  EXPECT_GT(checks.hiddenBallOuts, 0);
  checks.ReportFaults();
}

// With the runner placed on second in extra innings, every run is still charged to a
// pitcher: the runner is the pitcher's on the mound, whatever play scores him.
TEST(PlayedGames, ThePlacedRunnerOfAnExtraInningIsChargedToAPitcher) {
  test::TestProgram t(1);
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  p.rules->LeagueRules.LeagueRuleOptions[rule_option::kExtraInningsRunnerOnSecond] = 1;
  test::PlayedGameChecks checks;
  PlayAndPost(p, GamesToPlay(60), checks);
  checks.ReportFaults();
}

}  // namespace
}  // namespace bb
