#include <gtest/gtest.h>

#include <vector>

#include "engine/session/game_state.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "store/league/game_results.h"
#include "records/game/game_result_record.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/team/team_io.h"
#include "store/team/team_load.h"
#include "store/team_load_fixture.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

// The fixture league on the day of its game of 10 April, team 1 having played on
// 9 April and every player on a three-day streak.
void GameDay(Program& p) {
  test::WriteFixtureLeague(p);
  for (int n = 1; n <= 8; ++n) {
    PlayerRecord r = ReadPlayerRecord(p, n);
    r.ConsecutiveDaysPlayed = 3;
    WritePlayerRecord(p, r);
  }
  test::AddPlayedGame(p, 1, 3, 4, 9);
  p.session.GameInProgress = "Y";
  p.session.GameKind = "L";
  p.game->ScheduleMonth = 4;
  p.game->ScheduleDay = 10;
}

// What a load leaves of the slot's team: every place's records as they would be
// written, the day's flags and the marked dates.
std::vector<Bytes> SlotState(Program& p, int slot) {
  const WorkingSet& w = *p.working;
  std::vector<Bytes> out;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    out.push_back(EncodePlayerRecord(w.PlayerTable[slot][k]));
    out.push_back(EncodePlayerExtraRecord(w.PlayerExtraTable[slot][k]));
    out.push_back(Bytes{static_cast<std::uint8_t>(w.PlayerUnavailable[slot][k]), static_cast<std::uint8_t>(w.PlayerOutByDate[slot][k]),
                        static_cast<std::uint8_t>(w.NeedsRest[slot][k])});
  }
  Bytes dates;
  for (const auto& day : w.TeamPlayedOnDate) dates.insert(dates.end(), day.begin(), day.end());
  out.push_back(dates);
  const auto team = static_cast<std::size_t>(w.SlotTeamNumber[slot]);
  out.push_back(EncodeTeamRecord(p.directory->TeamTable[team]));
  const ManagerRecord& m = p.directory->ManagerTable[team];
  out.push_back(Bytes{m.DisplayDateMonth, m.DisplayDateDay, static_cast<std::uint8_t>(w.DisplayMonth),
                      static_cast<std::uint8_t>(w.DisplayDay)});
  return out;
}

// The home team loaded right after the visitors is loaded as a load of its own
// would load it, whether or not the visitors' load was told it came next.
TEST(TeamLoadAfterOpponent, LoadsTheHomeTeamAsAPlainLoadDoes) {
  for (bool toldNext : {false, true})
    for (int visitor : {1, 2}) {
      const int home = 3 - visitor;
      SCOPED_TRACE("home team " + std::to_string(home) + (toldNext ? ", named to the visitors' load" : ""));
      test::TestProgram plain, after;
      for (test::TestProgram* t : {&plain, &after}) {
        GameDay(t->p());
        test::SelectTeam(t->p(), visitor, 1);
        if (toldNext) LoadTeamBeforeOpponent(t->p(), home);
        else LoadTeam(t->p());
        test::SelectTeam(t->p(), home, 2);
      }
      LoadTeam(plain.p());
      LoadTeamAfterOpponent(after.p());
      EXPECT_EQ(SlotState(plain.p(), 2), SlotState(after.p(), 2));
      // Team 1 played the day before and keeps its streak; team 2 did not.
      EXPECT_EQ(after.p().working->PlayerTable[2][1].ConsecutiveDaysPlayed, home == 1 ? 3 : 0);
    }
}

// The dates the visitors' load marked for the team named next serve only that team,
// and only while the results are the table it walked.
TEST(TeamLoadAfterOpponent, MarksForTheNextTeamServeOnlyUnchangedResults) {
  struct Case {
    const char* name;
    int named;          // the team named to the visitors' load
    bool resultAdded;   // a result of the home team added between the loads
  };
  for (const Case& c : {Case{"another team named", 3, false}, Case{"a result added between", 2, true}}) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    Program& p = t.p();
    GameDay(p);
    test::SelectTeam(p, 1, 1);
    LoadTeamBeforeOpponent(p, c.named);
    if (c.resultAdded) test::AddPlayedGame(p, 3, 2, 4, 8);
    test::SelectTeam(p, 2, 2);
    LoadTeamAfterOpponent(p);
    // Team 2 played none of the visitors' games; only the added one, if any.
    EXPECT_EQ(p.working->TeamPlayedOnDate[9][4], 0);
    EXPECT_EQ(p.working->TeamPlayedOnDate[8][4], c.resultAdded ? 1 : 0);
    if (c.resultAdded) {
      // The roster screens open on the day after its latest game.
      EXPECT_EQ(p.directory->ManagerTable[2].DisplayDateMonth, 4);
      EXPECT_EQ(p.directory->ManagerTable[2].DisplayDateDay, 9);
    }
  }
}

// Only a load that got as far as reading the played games vouches for them: after a
// load refused for its team number, the next load reads them itself.
TEST(TeamLoadAfterOpponent, ARefusedLoadVouchesForNothing) {
  test::TestProgram t;
  Program& p = t.p();
  GameDay(p);
  test::SelectTeam(p, 1, 1);
  LoadTeam(p);
  test::SelectTeam(p, 0, 1);
  LoadTeam(p);  // refused: no team 0
  test::AddPlayedGame(p, 3, 2, 4, 9);
  p.calendar->GameResultStamp = {};  // as if another hand had written the results
  p.calendar->GameResultCount = 0;
  p.calendar->GameResultTable.assign(1, GameResultRecord{});
  test::SelectTeam(p, 2, 2);
  LoadTeamAfterOpponent(p);
  EXPECT_EQ(p.working->TeamPlayedOnDate[9][4], 1);
  EXPECT_EQ(p.working->PlayerTable[2][1].ConsecutiveDaysPlayed, 3);
}

}  // namespace
}  // namespace bb
