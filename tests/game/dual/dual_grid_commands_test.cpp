// The second window's bench and bullpen clicks leave the substitution's traces as
// the window's rules name them: the pinch hitter's play-log note and his lines by
// short name, the new pitcher's lines, and no appearance count in a playoff or an
// exhibition game.
#include "game/dual/dual_grid_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/game_fixture.h"
#include "engine/session/game_inputs.h"
#include "engine/session/play_log.h"
#include "game/substitution/text_grid.h"
#include "manager/manager_port.h"
#include "program/working_set.h"

namespace bb {
namespace {

std::size_t U(int v) { return static_cast<std::size_t>(v); }

// Says yes to the relief question and leaves the batting places as they are.
class YesPort : public ManagerPort {
 public:
  bool ConfirmRelief(Program&, int, int, const std::string&, bool, bool& leaveAsDh) override {
    leaveAsDh = false;
    return true;
  }
  bool EnterColdReliever(Program&, int, int, const std::string&) override { return true; }
};

// Visitors batting, both sides managed by a person; roster 10..12 on each bench.
struct Scene {
  Scene() {
    fx.p.SetManagerPort(std::make_unique<YesPort>());
    fx.Bat(1, 4, 5);
    g.CurrentBattingPlace[1] = 4;
    g.SideManagerKind[1] = g.SideManagerKind[2] = "H";
    g.PitcherBattingSlot[1] = g.PitcherBattingSlot[2] = 1;
    // The starter has faced batters today, in a playoff game as in any other.
    fx.Player(2, 1).PitchingTotals[kGameKind - 1].BattersFaced = 12;
    GamePlayerPlayoff(fx.p, 2, 1)->PlayoffPitchingTotals.BattersFaced = 12;
    fx.Player(1, 11).ShortName = "P. Kendall";
    fx.Player(2, 11).PitchingTotals[kReplayKind - 1].GamesPitched = 6;
    g.BullpenWarmState[2][11] = 2;
    fx.p.session.GameUnderway = "Y";
  }
  static TextGrid OneRow(int player) {
    TextGrid grid;
    grid.Reset(2, 3);
    grid.Cell(1, 1) = std::to_string(player);
    return grid;
  }
  std::string Line(int fromEnd) const { return g.PlayLines[U(g.PlayLineCount - fromEnd)]; }
  test::GameFixture fx;
  GameState& g = fx.g;
};

TEST(DualGridCommands, APinchHitterFromTheBenchIsLoggedAndAnnouncedByHisShortName) {
  Scene s;
  s.fx.tp.prompts().ExpectMessage("Enter Pat Kendall to pinch hit?", PromptAnswer::Yes);
  ASSERT_TRUE(DualPinchHitter(s.fx.p, 1, 1, Scene::OneRow(11), false));
  EXPECT_TRUE(s.fx.tp.prompts().Failures().empty());
  EXPECT_EQ(s.g.BattingOrder[1][4], 11);
  EXPECT_EQ(PlayLogAt(s.g, s.g.PlayLogCount).LogInning, 199);
  EXPECT_EQ(PlayLogAt(s.g, s.g.PlayLogCount).LogText, ">Kendall batting");
  EXPECT_EQ(s.Line(1), "");
  EXPECT_EQ(s.Line(0).rfind("P. Kendall is now batting for ", 0), 0u) << s.Line(0);
}

TEST(DualGridCommands, ARelieverFromTheBullpenIsAnnouncedWithHisAppearanceOutsidePlayoffAndExhibitionGames) {
  struct Case {
    const char *playoff, *kind;
    bool appearance;
  } cases[] = {{"N", "L", true}, {"Y", "L", false}, {"N", "E", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.playoff) + c.kind);
    Scene s;
    s.g.PlayoffGameFlag = c.playoff;
    s.fx.p.session.GameKind = c.kind;
    ASSERT_TRUE(DualReliefPitcher(s.fx.p, 2, 1, Scene::OneRow(11), false));
    EXPECT_EQ(s.g.PlayerAtPosition[2][1], 11);
    const std::string& last = s.fx.Player(2, 11).LastName;
    EXPECT_EQ(PlayLogAt(s.g, s.g.PlayLogCount).LogText, ">" + last.substr(0, last.find_last_not_of(' ') + 1) + " pitching");
    const std::string announced = c.appearance ? s.Line(1) : s.Line(0);
    EXPECT_NE(announced.find(" is now pitching for "), std::string::npos) << announced;
    if (c.appearance) EXPECT_EQ(s.Line(0), "making his 7th appearance of the season");
  }
}

TEST(DualGridCommands, AClickedRowAsksForThePlayersCardAtTheTabOfHisRole) {
  Scene s;
  s.g.BattingOrderPosition[2][7] = 1;  // the home pitcher bats seventh
  s.g.BattingOrderPosition[2][3] = 6;
  const int starter = s.g.PlayerAtPosition[2][1];
  ASSERT_GT(starter, 0);
  struct Case {
    DualGrid grid;
    int row;
    int player, tab;
    bool once;
  } cases[] = {
      {DualGrid::Lineup, 3, s.g.BattingOrder[2][3], 0, false},
      {DualGrid::Lineup, 7, s.g.BattingOrder[2][7], 1, false},
      {DualGrid::Lineup, 10, starter, 1, false},
      {DualGrid::Bench, 1, 11, 0, false},
      {DualGrid::Bullpen, 1, 11, 1, true},
      {DualGrid::Lineup, 0, 0, 0, false},  // the heading row has nobody
      {DualGrid::Bench, 0, 0, 0, false},
      {DualGrid::Bullpen, 2, 0, 0, false},  // past the list
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.grid)) + "/" + std::to_string(c.row));
    s.fx.p.working->TeamSlot = 1;
    s.fx.p.working->RosterIndex = 0;
    const PlayerCardRequest card = DualCardRequest(s.fx.p, c.grid, 2, c.row, Scene::OneRow(11));
    EXPECT_EQ(card.player, c.player);
    if (c.player == 0) {
      // Nobody asked for: the working slot and player stay as they were.
      EXPECT_EQ(s.fx.p.working->TeamSlot, 1);
      EXPECT_EQ(s.fx.p.working->RosterIndex, 0);
      continue;
    }
    EXPECT_EQ(card.slot, 2);
    EXPECT_EQ(card.team, s.fx.p.working->SlotTeamNumber[2]);
    EXPECT_EQ(card.tab, c.tab);
    EXPECT_EQ(card.pitchingTabOnce, c.once);
    EXPECT_EQ(s.fx.p.working->TeamSlot, 2);
    EXPECT_EQ(s.fx.p.working->CurrentTeam, card.team);
    EXPECT_EQ(s.fx.p.working->RosterIndex, c.player);
  }
}

}  // namespace
}  // namespace bb
