// The daily lineup repairs of particular team-seasons: each kind of repair, the
// slots they run for, and a club not in the table.
#include <gtest/gtest.h>

#include <string>

#include "program/directory_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "store/corrections/correction_data.h"
#include "store/league/league_records.h"
#include "store/team/stat_corrections.h"
#include "store/team/team_io.h"
#include "store/team_load_fixture.h"
#include "support/test_program.h"

namespace bb {
namespace {

class LineupFixes : public ::testing::Test {
 protected:
  void SetUp() override { test::WriteFixtureLeague(p); }
  void Rows(const std::string& rows) {
    CorrectionTableSet set = EmptyCorrectionTableSet();
    const CorrectionFileReport r = ReadCorrectionTableText(set, "Corrections-Daily-Lineups.txt", rows);
    EXPECT_EQ(r.skipped, 0);
    SetCorrectionTables(p, std::move(set));
  }
  ManagerRecord& M(int team = 1) { return p.directory->ManagerTable[static_cast<std::size_t>(team)]; }
  void Put(int month, int day, int slot, int game, int roster, int position, int team = 1) {
    const std::size_t i = DailyLineupIndex(month, day, slot, game);
    M(team).DailyLineupPlayers[i] = static_cast<std::uint8_t>(roster);
    M(team).DailyLineupPositions[i] = static_cast<std::uint8_t>(position);
  }
  DailyLineupEntry Cell(int month, int day, int slot, int game, int team = 1) {
    return DailyLineupCell(M(team), p.directory->ManagerPlanTable[static_cast<std::size_t>(team)], month, day, game,
                           slot);
  }
  // Team 1's players in slot `slot` (as the load leaves them), then the repair.
  void Fix(int slot = 1, int team = 1) {
    for (int k = 1; k <= kRosterPlaces; ++k) p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)] = {};
    const int records[] = {0, 1, 2, 0, 3, 4};
    for (int k = 1; k <= 5; ++k)
      if (records[k] > 0)
        p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)] = ReadPlayerRecord(p, records[k]);
    p.working->CurrentTeam = team;
    FixTeamSeasonDepthCharts(p, slot);
  }
  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(LineupFixes, ACellGetsTheNamedPlayerAndAFixedPitcher) {
  Rows("Key TeamCityOnly Springfield | TeamSeason = 1990 | SetCell 1 3 4/10 6 BOPLAYERBO\n"
       "Key TeamCityOnly Springfield | TeamSeason = 1990 | PitcherInCell 2 9 5/1 DiPlayerDi | "
       "PitcherInCell 1 9 5/2 DiPlayerDi\n"
       "Key TeamCityOnly Springfield | TeamSeason = 1990 | SetCell 1 4 4/10 5 NOBODYHERE\n"
       "Key TeamCityOnly Springfield | TeamSeason = 1991 | SetCell 1 5 4/10 5 ALPLAYERAL\n"
       "Key TeamCityOnly springfield | TeamSeason = 1990 | SetCell 1 6 4/10 5 ALPLAYERAL\n");
  Put(4, 10, 3, 1, 5, 2);  // a wrong cell
  Fix();
  EXPECT_EQ(Cell(4, 10, 3, 1).roster, 2);  // Bo is at place 2
  EXPECT_EQ(Cell(4, 10, 3, 1).position, 6);
  EXPECT_EQ(Cell(5, 1, 9, 2).roster, 5);  // Di, a pitcher, at place 5
  EXPECT_EQ(Cell(5, 1, 9, 2).position, 1);
  EXPECT_EQ(Cell(5, 2, 9, 1).roster, 5);
  // Nobody of that name; another season; the city in another case: nothing.
  for (int slot : {4, 5, 6}) EXPECT_EQ(Cell(4, 10, slot, 1).roster, 0) << slot;
}

TEST_F(LineupFixes, FillsTouchOnlyDatesWithALineupAndOnlyWhenTheReferenceDateHasOne) {
  const std::string fill = "Key TeamCityOnly Springfield | TeamSeason = 1990 | FillEmptySlots 4/10 7 8\n";
  const std::string nine = "Key TeamCityOnly Springfield | TeamSeason = 1990 | FillSlotNine 4/10 5\n";
  // The reference date without a lineup: nothing anywhere.
  Rows(fill + nine);
  Put(4, 11, 1, 1, 1, 9);
  Fix();
  EXPECT_EQ(Cell(4, 11, 2, 1).roster, 0);
  EXPECT_EQ(Cell(4, 11, 9, 1).roster, 0);
  // With it: every date of game 1 with a lineup, slots 1..8 and 9; other dates and game 2 stay.
  Put(4, 10, 1, 1, 1, 9);
  Put(4, 11, 2, 1, 2, 3);
  Put(6, 30, 1, 2, 1, 9);
  Fix();
  for (int month_day : {410, 411}) {
    const int month = month_day / 100, day = month_day % 100;
    for (int slot = 2; slot <= 8; ++slot) {
      const DailyLineupEntry e = Cell(month, day, slot, 1);
      if (month_day == 411 && slot == 2) {
        EXPECT_EQ(e.roster, 2);  // a filled slot keeps its player
      } else {
        EXPECT_EQ(e.roster, 7) << month_day << " " << slot;
        EXPECT_EQ(e.position, 8);
      }
    }
    EXPECT_EQ(Cell(month, day, 9, 1).roster, 5);
    EXPECT_EQ(Cell(month, day, 9, 1).position, 1);
  }
  EXPECT_EQ(Cell(4, 12, 2, 1).roster, 0);
  EXPECT_EQ(Cell(6, 30, 2, 2).roster, 0);
  // Run again: nothing changes.
  const ManagerRecord before = M();
  Fix();
  EXPECT_EQ(M().DailyLineupPlayers, before.DailyLineupPlayers);
  EXPECT_EQ(M().DailyLineupPositions, before.DailyLineupPositions);
}

TEST_F(LineupFixes, APitcherGoesToSlotNineOfBothGamesOnlyWhereTheLineupHasNone) {
  Rows("Key TeamCityOnly Springfield | TeamSeason = 1990 | PitcherWhereNone DiPlayerDi\n");
  Put(4, 10, 1, 1, 1, 9);
  Put(4, 10, 2, 1, 2, 3);  // game 1: no pitcher
  Put(4, 10, 1, 2, 1, 9);
  Put(4, 10, 2, 2, 2, 3);  // game 2: no pitcher either
  Put(4, 11, 1, 1, 1, 9);
  Put(4, 11, 2, 1, 2, 3);
  Put(4, 11, 7, 1, 4, 1);  // a pitcher bats seventh
  Put(4, 12, 1, 1, 1, 9);  // slot 2 empty
  Fix();
  EXPECT_EQ(Cell(4, 10, 9, 1).roster, 5);
  EXPECT_EQ(Cell(4, 10, 9, 2).roster, 5);
  EXPECT_EQ(Cell(4, 10, 9, 2).position, 1);
  EXPECT_EQ(Cell(4, 11, 9, 1).roster, 0);
  EXPECT_EQ(Cell(4, 12, 9, 1).roster, 0);
}

TEST_F(LineupFixes, OnlyTheVisitingAndHomeSlotsAreRepairedAndOtherClubsAreNot) {
  Rows("Key TeamCityOnly Springfield | TeamSeason = 1990 | SetCell 1 3 4/10 6 BOPLAYERBO\n");
  for (int slot : {1, 2, 3}) {
    Put(4, 10, 3, 1, 0, 0);
    Fix(slot);
    EXPECT_EQ(Cell(4, 10, 3, 1).roster, slot == 3 ? 0 : 2) << slot;
  }
  // Team 2 (Shelbyville) is not in the table.
  const ManagerRecord before = M(2);
  Fix(1, 2);
  EXPECT_EQ(M(2).DailyLineupPlayers, before.DailyLineupPlayers);
  // And through the load: slots 1 and 2 repair the club's manager record in memory,
  // the work slot does not.
  for (int slot : {1, 2, 3}) {
    M().DailyLineupPlayers.fill(0);
    WriteManagerRecord(p, 1);
    test::SelectTeam(p, 1, slot);
    LoadTeam(p);
    EXPECT_EQ(Cell(4, 10, 3, 1).roster, slot == 3 ? 0 : 2) << slot;
  }
}

}  // namespace
}  // namespace bb
