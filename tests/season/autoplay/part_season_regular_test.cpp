// A regular of half a season who tops his position's chart and is on call all season,
// as a man of an old season without dated lineups is: with multi-game injuries his
// durability (his real games against the season's) keeps him out for about the share
// of the games he missed; without them the lineup plays him nearly every day.
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "season/autoplay/auto_play.h"
#include "season/scheduled/scheduled_fixture.h"
#include "store/league/game_results.h"
#include "store/league/league_rules.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

constexpr int kShortstopPlace = 5;  // the fixture's shortstop
constexpr int kBackupPlace = 10;    // a bench man who also plays short
constexpr int kGames = 40;

// Half of a 162-game season at short for the regular, the other half for the bench man.
void SplitTheShortstopsSeason(Program& p) {
  WorkingSet& w = *p.working;
  w.TeamSlot = 1;
  w.CurrentTeam = w.SlotTeamNumber[1] = 1;
  LoadTeam(p);
  for (int place : {kShortstopPlace, kBackupPlace}) {
    PlayerRecord& r = w.PlayerTable[1][static_cast<std::size_t>(place)];
    r.BattingExtrasByKind[kRealKind - 1].GamesPlayed = 81;
    r.FieldingByPosition[FieldingIndex(kRealKind, 6)].GamesAtPosition = 81;
  }
  SaveTeam(p);
}

// The shortstop's replay games after `kGames` games of team 1 against team 2.
int ShortstopGamesOver(bool multiGameInjuries, std::uint64_t seed) {
  test::TestProgram t{seed};
  Program& p = t.p();
  test::WriteFixtureLeague(p, 2);
  p.rules->LeagueRules.ApplyRecordsToAllTime = 0;
  p.rules->LeagueRules.SaveComputerGameFilms = 0;
  p.rules->LeagueRules.MultiGameInjuries = multiGameInjuries ? 'Y' : 'N';
  p.rules->LeagueRules.SeasonLength = 162;
  SaveLeagueRules(p);
  SplitTheShortstopsSeason(p);
  std::vector<test::SkedGame> games;
  for (int k = 0; k < kGames; ++k) {
    test::SkedGame g{k % 2 == 0 ? 1 : 2, k % 2 == 0 ? 2 : 1, 5 + k / 28, 1 + k % 28};
    g.kinds = "CC";
    games.push_back(g);
  }
  test::SetSked(p, games);
  LoadGameScores(p);
  AutoPlayRun run;
  t.prompts().ExpectMessage("All requested games have been played.");
  const AutoPlayOutcome out = PlayDayCommand(p, run, MarkRange::Season, 5, 1, nullptr);
  EXPECT_EQ(out.gamesPlayed, kGames);
  WorkingSet& w = *p.working;
  w.TeamSlot = 1;
  w.CurrentTeam = w.SlotTeamNumber[1] = 1;
  LoadTeam(p);
  return w.PlayerTable[1][kShortstopPlace].BattingExtrasByKind[kReplayKind - 1].GamesPlayed;
}

TEST(PartSeasonRegular, MissesAboutHisShareWithMultiGameInjuriesAndPlaysDailyWithout) {
  // Over a few seeds, so that one lucky or unlucky season decides nothing.
  int with = 0, without = 0;
  const std::uint64_t seeds[] = {3, 17, 41};
  for (std::uint64_t seed : seeds) {
    with += ShortstopGamesOver(true, seed);
    without += ShortstopGamesOver(false, seed);
  }
  const double runs = static_cast<double>(std::size(seeds)) * kGames;
  // On call every day and first on the chart, he starts nearly every game (about 0.9
  // on these seeds).
  EXPECT_GT(without / runs, 0.8);
  // With the injuries his durability says, he sits for a good part of them (about 0.6),
  // but is no bench man.
  EXPECT_LT(with / runs, 0.75);
  EXPECT_GT(with / runs, 0.3);
  EXPECT_GT(without - with, 0.15 * runs);
}

}  // namespace
}  // namespace bb
