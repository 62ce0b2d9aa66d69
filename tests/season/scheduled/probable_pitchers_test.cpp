// The probable pitchers an unplayed tile shows, over a fixture league on disk: the
// computer's choice, or the starter stored in each team's daily lineups.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "season/scheduled/day_games.h"
#include "season/scheduled/scheduled_state.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"
#include "season/scheduled/scheduled_fixture.h"
#include "store/league/league_records.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


struct Cell {
  int team, month, day, game, line, roster, position;
};

struct ProbablePitchers : ::testing::Test {
  test::TestProgram t{77};
  Program& p = t.p();
  ScheduledGamesState s;
  std::vector<ManagerRecord> managers;
  std::vector<ManagerLineupRecord> plans;
  void SetUp() override {
    BuildStatLabels(p);
    test::WriteFixtureLeague(p, 4);
    // A first repaint loads both teams (and settles their manager records); then
    // each pitcher gets a replay line of his own.
    p.rules->LeagueRules.UseDailyLineups = 1;
    Label(6, 15, 1);
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= test::kFixturePlayersPerTeam; ++k) {
        PlayerRecord r = p.working->PlayerTable[U(side)][U(k)];
        PitchingTotalsLine& pt = r.PitchingTotals[U(kReplayKind - 1)];
        pt.Wins = static_cast<std::int16_t>(k + side);
        pt.Losses = static_cast<std::int16_t>(k % 7);
        pt.OutsPitched = static_cast<std::int16_t>(k == 15 ? 2 : 150 + 9 * k);
        pt.EarnedRuns = static_cast<std::int16_t>(k == 15 ? 9 : 10 + k + side);
        WritePlayerRecord(p, r);
      }
    for (int team = 0; team <= 4; ++team) {
      managers.push_back(p.directory->ManagerTable[U(team)]);
      plans.push_back(p.directory->ManagerPlanTable[U(team)]);
    }
  }
  // Both teams' stored lineups hold exactly `cells`, on disk where a load reads them.
  void Store(const std::vector<Cell>& cells) {
    for (int team = 1; team <= 2; ++team) {
      p.directory->ManagerTable[U(team)] = managers[U(team)];
      p.directory->ManagerPlanTable[U(team)] = plans[U(team)];
    }
    // A league whose manager records already carry the off-season grids.
    for (int team = 1; team <= 2; ++team) p.directory->ManagerPlanTable[U(team)].OffSeasonGridMarker = 4326;
    for (const Cell& c : cells) {
      ManagerRecord& m = p.directory->ManagerTable[U(c.team)];
      ManagerLineupRecord& l = p.directory->ManagerPlanTable[U(c.team)];
      const auto roster = static_cast<std::uint8_t>(c.roster), pos = static_cast<std::uint8_t>(c.position);
      if (c.month >= 3 && c.month <= 10) {
        const std::size_t i = DailyLineupIndex(c.month, c.day, c.line, c.game);
        m.DailyLineupPlayers[i] = roster, m.DailyLineupPositions[i] = pos;
      } else {
        const std::size_t i = OffSeasonLineupIndex(c.month, c.day, c.line, c.game);
        auto& players = c.month <= 2 ? l.DailyLineupPlayersJanFeb : l.DailyLineupPlayersNovDec;
        auto& positions = c.month <= 2 ? l.DailyLineupPositionsJanFeb : l.DailyLineupPositionsNovDec;
        players[i] = roster, positions[i] = pos;
      }
    }
    for (int team = 1; team <= 2; ++team) WriteManagerRecords(p, team);
  }
  // The game label of the one tile of a date holding team 1 at team 2.
  std::string Label(int month, int day, int gameOfDay) {
    test::SetSked(p, {{1, 2, month, day, 'U', 1, gameOfDay}});
    p.game->ScheduleMonth = month;
    p.game->ScheduleDay = day;
    ClearPaintCache(s);
    const DayGamesView v = DisplaySked(p, s, 0, true);
    if (v.tiles.size() != 1 || !v.tiles[0]) return "no tile";
    return v.tiles[0]->gameLabel;
  }
  // A pitcher's line as a daily-lineup tile shows it, from his record as loaded.
  std::string Daily(int side, int roster) {
    const PlayerRecord& r = p.working->PlayerTable[U(side)][U(roster)];
    const PitchingTotalsLine& pt = r.PitchingTotals[U(kReplayKind - 1)];
    const double era = pt.OutsPitched < 1 ? 0.0 : pt.EarnedRuns * 27.0 / pt.OutsPitched;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", era);
    return Trim(r.LastName) + " " + std::to_string(pt.Wins) + "-" + std::to_string(pt.Losses) + "  " + buf;
  }
};

TEST_F(ProbablePitchers, DailyLineupsNameTheStoredStarterOfTheTilesDateAndGame) {
  p.rules->LeagueRules.UseDailyLineups = 1;
  constexpr int kStarterA = 14, kStarterB = 15, kStarterC = 16;
  // Line 9 of game 1 on 15 June names the regulars' pitcher; other dates, games and
  // lines hold other pitchers so that a wrong read shows.
  const std::vector<Cell> regular = {{1, 6, 15, 1, 9, kStarterA, 1}, {1, 6, 15, 2, 9, kStarterB, 1},
                                     {1, 6, 16, 1, 9, kStarterC, 1}, {2, 6, 15, 1, 9, kStarterC, 1}};
  struct Case {
    const char* what;
    std::vector<Cell> cells;
    int month, day, gameOfDay;
    int visitor, home;  // roster place shown, 0 for "TBD"
  } cases[] = {
      {"nothing stored", {}, 6, 15, 1, 0, 0},
      {"each side's own stored starter", regular, 6, 15, 1, kStarterA, kStarterC},
      {"the second game of a doubleheader reads its own lineup", regular, 6, 15, 2, kStarterB, 0},
      {"a game number outside 1..2 reads game 1", regular, 6, 15, 0, kStarterA, kStarterC},
      {"a game number 3 reads game 1", regular, 6, 15, 3, kStarterA, kStarterC},
      {"the next day's lineup", regular, 6, 16, 1, kStarterC, 0},
      {"the last line holding the pitcher wins",
       {{1, 6, 15, 1, 1, kStarterA, 1}, {1, 6, 15, 1, 10, kStarterB, 1}, {1, 6, 15, 1, 4, kStarterC, 1}}, 6, 15, 1,
       kStarterB, 0},
      {"a lineup with a designated hitter still names its pitcher",
       {{2, 6, 15, 1, 9, 9, 10}, {2, 6, 15, 1, 10, kStarterB, 1}}, 6, 15, 1, 0, kStarterB},
      {"a line without the pitcher's position names nobody", {{1, 6, 15, 1, 9, kStarterA, 2}}, 6, 15, 1, 0, 0},
      {"November lives in the second manager record", {{1, 11, 2, 1, 9, kStarterC, 1}}, 11, 2, 1, kStarterC, 0},
      {"February too", {{2, 2, 28, 2, 10, kStarterA, 1}}, 2, 28, 2, 0, kStarterA},
      {"a roster place without a player", {{1, 6, 15, 1, 9, 40, 1}}, 6, 15, 1, 0, 0},
      {"a roster index past the roster", {{1, 6, 15, 1, 9, 150, 1}}, 6, 15, 1, 0, 0},
      {"an empty last pitcher's line after a stored one", {{1, 6, 15, 1, 2, kStarterA, 1}, {1, 6, 15, 1, 7, 0, 1}}, 6,
       15, 1, 0, 0},
  };
  for (const Case& c : cases) {
    Store(c.cells);
    const std::string label = Label(c.month, c.day, c.gameOfDay);
    const std::string v = c.visitor ? Daily(1, c.visitor) : "T1 TBD";
    const std::string h = c.home ? Daily(2, c.home) : "T2 TBD";
    EXPECT_EQ(label, v + "\r" + h) << c.what;
  }
  // The replay line as shown: wins, losses, two blanks, the ERA to two places
  // (121.50 for 9 earned runs in two thirds of an inning).
  Store({{1, 6, 15, 1, 9, kStarterA, 1}, {2, 6, 15, 1, 9, kStarterB, 1}});
  const std::string shown = Label(6, 15, 1);
  EXPECT_EQ(shown, Trim(p.working->PlayerTable[1][kStarterA].LastName) + " 15-0  2.45\r" +
                       Trim(p.working->PlayerTable[2][kStarterB].LastName) + " 17-1  121.50");
  // No game is left under way by a repaint.
  EXPECT_EQ(p.session.GameInProgress, "N");
  EXPECT_EQ(p.session.GameUnderway, "N");
  EXPECT_EQ(p.game->ScheduledGameFlag, "N");

  // Any other setting of the rule shows no names, whatever is stored.
  p.rules->LeagueRules.UseDailyLineups = 2;
  EXPECT_EQ(Label(6, 15, 1), "T1 TBD\rT2 TBD");
}

TEST_F(ProbablePitchers, WithoutDailyLineupsTheComputerChoosesAStarter) {
  p.rules->LeagueRules.UseDailyLineups = 0;
  const std::string label = Label(6, 15, 1);
  const std::size_t cut = label.find('\r');
  ASSERT_NE(cut, std::string::npos) << label;
  // Each side shows one of its pitchers: short name, won-lost, a comma and the ERA.
  for (int side = 1; side <= 2; ++side) {
    const std::string text = side == 1 ? label.substr(0, cut) : label.substr(cut + 1);
    int matches = 0;
    for (int k = 1; k <= test::kFixturePlayersPerTeam; ++k) {
      const PlayerRecord& r = p.working->PlayerTable[U(side)][U(k)];
      const PitchingTotalsLine& pt = r.PitchingTotals[U(kReplayKind - 1)];
      if (pt.OutsPitched < 1) continue;
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.2f", pt.EarnedRuns * 27.0 / pt.OutsPitched);
      if (text == Trim(r.ShortName) + " " + std::to_string(pt.Wins) + "-" + std::to_string(pt.Losses) + ", " + buf)
        ++matches;
    }
    EXPECT_EQ(matches, 1) << text;
  }
  // The repaint leaves the game's teams loaded in slots 1 and 2, no game under way.
  EXPECT_EQ(p.working->SlotTeamNumber[1], 1);
  EXPECT_EQ(p.working->SlotTeamNumber[2], 2);
  EXPECT_EQ(p.session.GameInProgress, "N");
}

}  // namespace
}  // namespace bb
