#include "roster/manager_tab/opponent/opponent_switch.h"

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "platform/numbers/index_cast.h"
#include "platform/desktop/prompt.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "roster/leave/roster_leave.h"
#include "store/league/roster_limits.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Both fixture teams in their game slots, a league game set up and not begun.
class OpponentSwitchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::LoadFixtureTeams(p);
    w.TeamSlot = 1;
    w.CurrentTeam = w.SlotTeamNumber[1];
    p.session.GameInProgress = "Y";
    p.session.GameKind = "L";
    p.game->Inning = 1;
    p.game->Outs = 0;
    p.directory->TeamTable[At(w.SlotTeamNumber[1])].TeamCity = "Harbor         ";
  }
  // Leaves exactly `n` players of slot 1 available (on the active roster, able to
  // play), giving empty roster places a player of the team where too few are there.
  void MakeAvailable(int n) {
    const int team = w.SlotTeamNumber[1];
    int left = n;
    for (int i = 1; i <= kRosterPlaces; ++i) {
      PlayerRecord& r = w.PlayerTable[1][At(i)];
      if (r.PlayerRecordNumber == 0 && left > 0) {
        r.PlayerRecordNumber = static_cast<std::int16_t>(900 + i);
        r.PlayerTeamNumber = static_cast<std::int16_t>(team);
      }
      if (r.PlayerTeamNumber != team || r.PlayerRecordNumber == 0) continue;
      w.PlayerUnavailable[1][At(i)] = 0;
      r.ActiveFlag = left > 0 ? 0 : 1;
      if (left > 0) --left;
    }
    ASSERT_EQ(CountAvailableRoster(p, 1).players, n);
  }
  // Answers the pitcher question Yes when the available pitchers are over theirs.
  void PitchersYes() {
    if (CountAvailableRoster(p, 1).pitchers > p.calendar->ActivePitcherLimit)
      tp.prompts().ExpectMessage("over the pitcher limit! Continue over limit?", PromptAnswer::Yes);
  }
  test::TestProgram tp;
  Program& p = tp.p();
  WorkingSet& w = *p.working;
};

TEST_F(OpponentSwitchTest, OverTheLimitBeforeTheFirstOutIsAsked) {
  SetRosterLimitForDate(p);
  const int limit = p.calendar->ActiveRosterLimit;
  ASSERT_GT(limit, 0);
  const int team1 = w.SlotTeamNumber[1], team2 = w.SlotTeamNumber[2];
  MakeAvailable(limit + 2);
  // Two players over: the question names the excess; No keeps the window's side.
  tp.prompts().ExpectMessage("Harbor is 2 over the roster limit! Continue over limit?", PromptAnswer::No);
  EXPECT_EQ(ViewOpponent(p, false), OpponentSwitch::Declined);
  EXPECT_EQ(w.TeamSlot, 1);
  EXPECT_EQ(w.CurrentTeam, team1);
  ASSERT_FALSE(tp.prompts().Shown().empty());
  EXPECT_EQ(tp.prompts().Shown().back(),
            "Harbor is 2 over the roster limit!: Harbor is 2 over the roster limit! Continue over limit?");
  // Yes goes over to the other team.
  tp.prompts().ExpectMessage("over the roster limit!", PromptAnswer::Yes);
  PitchersYes();
  EXPECT_EQ(ViewOpponent(p, false), OpponentSwitch::Switched);
  EXPECT_EQ(w.TeamSlot, 2);
  EXPECT_EQ(w.CurrentTeam, team2);
  // Back, after the first out: no question at all.
  p.game->Outs = 1;
  w.TeamSlot = 1;
  w.CurrentTeam = team1;
  EXPECT_EQ(ViewOpponent(p, false), OpponentSwitch::Switched);
  EXPECT_EQ(ViewOpponent(p, false), OpponentSwitch::Switched);  // twice: the first team again
  EXPECT_EQ(w.TeamSlot, 1);
  EXPECT_EQ(w.CurrentTeam, team1);
  // Within the limit nothing is asked before the first out either.
  p.game->Outs = 0;
  MakeAvailable(limit);
  PitchersYes();
  EXPECT_EQ(ViewOpponent(p, false), OpponentSwitch::Switched);
  ViewOpponent(p, false);
  // An exhibition asks only under the league's roster rules.
  MakeAvailable(limit + 1);
  p.session.GameKind = "E";
  p.rules->LeagueRules.ExhibitionRosterRules = 0;
  EXPECT_EQ(ViewOpponent(p, false), OpponentSwitch::Switched);
  ViewOpponent(p, false);
  p.rules->LeagueRules.ExhibitionRosterRules = 1;
  tp.prompts().ExpectMessage("Harbor is 1 over the roster limit!", PromptAnswer::No);
  EXPECT_EQ(ViewOpponent(p, false), OpponentSwitch::Declined);
  EXPECT_TRUE(tp.prompts().Failures().empty()) << tp.prompts().Failures().front();
}

TEST_F(OpponentSwitchTest, OverThePitcherLimit) {
  SetRosterLimitForDate(p);
  const int pitcherLimit = p.calendar->ActivePitcherLimit;
  MakeAvailable(pitcherLimit + 1);
  // Every available player a pitcher by his games.
  for (int i = 1; i <= kRosterPlaces; ++i) {
    PlayerRecord& r = w.PlayerTable[1][At(i)];
    if (r.ActiveFlag != 0 || r.PlayerTeamNumber != w.SlotTeamNumber[1]) continue;
    for (int pos = 1; pos <= 9; ++pos) r.FieldingByPosition[At(FieldingIndex(kRealKind, pos))].GamesAtPosition = 0;
    r.FieldingByPosition[At(FieldingIndex(kRealKind, 1))].GamesAtPosition = 60;
    r.PitchingTotals[0].GamesPitched = 60;
  }
  ASSERT_EQ(CountAvailableRoster(p, 1).pitchers, pitcherLimit + 1);
  if (pitcherLimit + 1 > p.calendar->ActiveRosterLimit)
    tp.prompts().ExpectMessage("over the roster limit!", PromptAnswer::Yes);
  tp.prompts().ExpectMessage("Harbor is 1 over the pitcher limit! Continue over limit?", PromptAnswer::No);
  EXPECT_EQ(ViewOpponent(p, false), OpponentSwitch::Declined);
  EXPECT_EQ(tp.prompts().Shown().back().rfind("Over Pitcher Limit!: Harbor is 1", 0), 0u);
  EXPECT_EQ(w.TeamSlot, 1);
  EXPECT_TRUE(tp.prompts().Failures().empty()) << tp.prompts().Failures().front();
}

TEST_F(OpponentSwitchTest, RefusedAbandonedAndTheNamesListed) {
  p.game->InternetLocalSide = 1;
  p.session.GameUnderway = "N";
  EXPECT_EQ(ViewOpponent(p, false), OpponentSwitch::Refused);
  EXPECT_EQ(tp.prompts().Beeps(), 1);
  EXPECT_EQ(w.TeamSlot, 1);
  p.game->InternetLocalSide = 0;
  p.game->Outs = 2;
  const int team1 = w.CurrentTeam;
  EXPECT_EQ(ViewOpponent(p, true), OpponentSwitch::Abandoned);
  EXPECT_EQ(w.TeamSlot, 2);
  EXPECT_EQ(w.CurrentTeam, team1);  // an abandoned game leaves the team as it was

  auto& names = p.directory->ManagerPlanTable[At(w.SlotTeamNumber[2])].SavedLineupNames;
  names[1] = "Platoon A      ";
  names[3] = "               ";
  names[8] = "";
  SwitchedLineupLists lists = SwitchedSavedLineups(p);
  ASSERT_EQ(lists.names.size(), 10u);
  EXPECT_EQ(lists.names[0], "Platoon A");
  EXPECT_EQ(lists.names[2], "3 vs Left");
  EXPECT_EQ(lists.names[7], "3 vs Right");
  EXPECT_EQ(names[3], "3 vs Left");  // named in the record too
  EXPECT_EQ(lists.nextVsLeft, std::vector<std::string>(lists.names.begin(), lists.names.begin() + 5));
  EXPECT_EQ(lists.nextVsRight, std::vector<std::string>(lists.names.begin() + 5, lists.names.end()));
  for (const std::string& n : lists.names) EXPECT_EQ(n.find('*'), std::string::npos) << n;
  // On the joining computer every name is the plain one.
  p.session.InternetClientFlag = "Y";
  lists = SwitchedSavedLineups(p);
  EXPECT_EQ(lists.names[0], "1 vs Left");
}

TEST_F(OpponentSwitchTest, CardsOfTheOpposingHittersAndPitcher) {
  GameState& g = *p.game;
  const int team2 = w.SlotTeamNumber[2];
  g.BattingOrder[2].fill(0);
  g.BattingOrderPosition[2].fill(0);
  g.BattingOrder[2][1] = 12;
  g.BattingOrderPosition[2][1] = 6;
  g.BattingOrder[2][9] = 14;
  g.BattingOrderPosition[2][9] = 1;
  g.PlayerAtPosition[2][1] = 14;
  EXPECT_FALSE(OpponentPlaceCard(p, 4).has_value());  // an empty place opens nothing
  EXPECT_FALSE(OpponentPlaceCard(p, 0).has_value());
  std::optional<PlayerCardRequest> hitter = OpponentPlaceCard(p, 1);
  ASSERT_TRUE(hitter.has_value());
  EXPECT_EQ(hitter->slot, 2);
  EXPECT_EQ(hitter->team, team2);
  EXPECT_EQ(hitter->player, 12);
  EXPECT_TRUE(hitter->forceBattingTab);
  std::optional<PlayerCardRequest> pitcher = OpponentPlaceCard(p, 9);
  ASSERT_TRUE(pitcher.has_value());
  EXPECT_TRUE(pitcher->forcePitchingTab);
  std::optional<PlayerCardRequest> starter = OpposingPitcherCard(p);
  ASSERT_TRUE(starter.has_value());
  EXPECT_EQ(starter->player, 14);
  EXPECT_TRUE(starter->forcePitchingTab);
  // The card is shown on the opponent's side; the window's side comes back.
  int shownSlot = 0, shownTeam = 0;
  WithCardSide(p, *starter, [&] {
    shownSlot = w.TeamSlot;
    shownTeam = w.CurrentTeam;
  });
  EXPECT_EQ(shownSlot, 2);
  EXPECT_EQ(shownTeam, team2);
  EXPECT_EQ(w.TeamSlot, 1);
  EXPECT_EQ(w.CurrentTeam, w.SlotTeamNumber[1]);
  EXPECT_EQ(w.RosterIndex, 14);
  g.PlayerAtPosition[2][1] = 0;
  EXPECT_FALSE(OpposingPitcherCard(p).has_value());
  // The matchup window may move the slot; it is put back.
  RunMatchupAnalysis(p, [&] {
    w.TeamSlot = 2;
    w.CurrentTeam = team2;
  });
  EXPECT_EQ(w.TeamSlot, 1);
  EXPECT_EQ(w.CurrentTeam, w.SlotTeamNumber[1]);
  // On the joining computer the side it plays comes back, whatever was shown before.
  p.session.InternetClientFlag = "Y";
  p.game->InternetLocalSide = 2;
  RunMatchupAnalysis(p, [] {});
  EXPECT_EQ(w.TeamSlot, 2);
  EXPECT_EQ(w.CurrentTeam, team2);
}

TEST(OpponentTeamVersusTeam, OutsideAGameTheTeamIsSavedAndLoadedAgain) {
  test::TestProgram tp;
  Program& p = tp.p();
  test::WriteFixtureLeague(p, 3);
  WorkingSet& w = *p.working;
  const int team = w.SlotTeamNumber[1];
  w.TeamSlot = 1;
  w.CurrentTeam = team;
  p.session.GameInProgress = "N";
  w.PlayerTable[1][3].PresetLineupSpot[4] = 7;  // an edit not saved yet
  RunTeamVersusTeam(p, [&] {
    // The logs load another team into the slot.
    w.CurrentTeam = w.SlotTeamNumber[1] = team == 1 ? 2 : 1;
    LoadTeam(p);
  });
  EXPECT_EQ(w.TeamSlot, 1);
  EXPECT_EQ(w.SlotTeamNumber[1], team);
  EXPECT_EQ(w.CurrentTeam, team);
  EXPECT_EQ(w.PlayerTable[1][3].PresetLineupSpot[4], 7);
}

}  // namespace
}  // namespace bb
