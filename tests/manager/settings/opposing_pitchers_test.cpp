/*
 * Checks the table of lineups chosen against single opposing pitchers, and the list of opposing
 * starters built from the league's player file. Choices are filed under a pitcher's record number,
 * and the list looks them up by that number to show the lineup's name.
 */
#include "manager/settings/opposing_pitchers.h"

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

// The table holds 1000 pitchers, counted from place 1. When it is full a new pitcher is refused,
// while one already there can still be changed.
TEST(OpposingPitchers, TheThousandAndFirstPitcherWaitsForAClear) {
  ManagerLineupRecord plan;
  // The remainder gives lineups 0 to 10. Pitcher 500 starts with 500 % 11 = 5, so the 0 found
  // later proves that his entry was overwritten.
  for (int n = 1; n <= 1000; ++n) ASSERT_TRUE(ChooseLineupAgainst(plan, n, n % 11));
  EXPECT_FALSE(ChooseLineupAgainst(plan, 1001, 3));
  // A pitcher already in the table keeps his entry; "No Preference" keeps it too.
  EXPECT_TRUE(ChooseLineupAgainst(plan, 500, 0));
  EXPECT_EQ(plan.OpposingPitcherIds[500], 500);
  EXPECT_EQ(plan.OpposingPitcherLineups[500], 0);
  ClearOpposingPitcherChoices(plan);
  EXPECT_TRUE(ChooseLineupAgainst(plan, 1001, 3));
  EXPECT_EQ(plan.OpposingPitcherIds[1], 1001);
  EXPECT_EQ(plan.OpposingPitcherLineups[1], 3);
}

TEST(OpposingPitchers, StartersOfTheOtherLeagueTeamsByTeam) {
  test::TestProgram t;
  Program& p = t.p();
  p.directory->TeamTable[1].TeamCity = "Riverton";
  p.directory->TeamTable[2].TeamCity = "Lakeport";
  p.directory->TeamTable[201].TeamCity = "Far Away";
  struct Spec {
    int team, starts;
    const char* last;
    char throws;
  };
  // Two of the five belong in the list. The others fail on one point each: team 1 is the asking
  // team, the reliever has no starts, and team 90 has no city set.
  const Spec specs[] = {{201, 30, "Farstarter", 'L'}, {2, 12, "Lakestarter", 'R'}, {1, 30, "Ownstarter", 'R'},
                        {2, 0, "Reliever", 'R'},      {90, 30, "Nowhere", 'R'}};
  Bytes file;
  for (const Spec& s : specs) {
    PlayerRecord r;
    r.PlayerTeamNumber = static_cast<std::int16_t>(s.team);
    r.FirstName = "Sam";
    r.LastName = s.last;
    r.Throws = s.throws;
    r.PitchingTotals[kRealKind - 1].GamesPitched = 30;
    r.PitchingTotals[kRealKind - 1].GamesStarted = static_cast<std::int16_t>(s.starts);
    Bytes b = EncodePlayerRecord(r);
    // Records are appended in order, so a pitcher's place in specs plus one is his record number:
    // Farstarter is 1 and Lakestarter is 2.
    file.insert(file.end(), b.begin(), b.end());
  }
  WriteWholeFile(p.LeagueFile(kPlayerFileName), file);
  ManagerLineupRecord& plan = p.directory->ManagerPlanTable[1];
  plan.SavedLineupNames[7] = "Vs Lefty Ace";
  // Lineup 7 shows as its saved name, while 0 shows as dashes although the pitcher was entered.
  ChooseLineupAgainst(plan, 1, 7);
  ChooseLineupAgainst(plan, 2, 0);
  std::vector<OpposingPitcherRow> rows = ListOpposingPitchers(p, 1);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].recordNumber, 2);  // team 2 before team 201
  EXPECT_EQ(rows[0].pitcher, "Lakeport - (R) Sam Lakestarter");
  EXPECT_EQ(rows[0].choice, std::string(39, '-'));
  EXPECT_EQ(rows[1].pitcher, "Far Away - (L) Sam Farstarter");
  EXPECT_EQ(rows[1].choice, "     Vs Lefty Ace");
}

}  // namespace
}  // namespace bb
