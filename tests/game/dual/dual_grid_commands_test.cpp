// The second window's bench and bullpen clicks leave the substitution's traces as
// the window's rules name them: the pinch hitter's play-log note and his lines by
// short name, the new pitcher's lines, and no appearance count in a playoff or an
// exhibition game.
#include "game/dual/dual_grid_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/game_fixture.h"
#include "engine/session/game_inputs.h"
#include "engine/session/scoring/play_log.h"
#include "engine/substitution/substitution.h"
#include "platform/grid/text_grid.h"
#include "manager/computer_manager.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "store/league/league_rules.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// Says yes to the relief question and leaves the batting places as they are.
class YesPort : public ComputerManager {
 public:
  // Both relief ports set leaveAsDh themselves, since it is an output the caller gets back beside
  // the answer.
  bool ConfirmRelief(Program&, int, int, const std::string&, bool, bool& leaveAsDh) override {
    leaveAsDh = false;
    return true;
  }
  bool EnterColdReliever(Program&, int, int, const std::string&) override { return true; }
};

// Answers the relief questions as scripted and keeps what they asked.
class ScriptPort : public ComputerManager {
 public:
  bool ConfirmRelief(Program&, int, int, const std::string& question, bool, bool& leaveAsDh) override {
    leaveAsDh = false;
    // The questions of both methods go into one list, so a test can check their order as well as
    // their wording.
    asked.push_back(question);
    return relief;
  }
  bool EnterColdReliever(Program&, int, int, const std::string& question) override {
    asked.push_back(question);
    return cold;
  }
  bool relief = true, cold = true;
  std::vector<std::string> asked;
};

// Visitors batting, both sides managed by a person; roster 10..12 on each bench.
struct Scene {
  Scene() {
    // A port has to be in place before a reliever is sent in, because the relief question goes
    // through it. Tests that need other answers replace it.
    fx.p.SetManagerPort(std::make_unique<YesPort>());
    fx.Bat(1, 4, 5);
    g.CurrentBattingPlace[1] = 4;
    g.SideManagerKind[1] = g.SideManagerKind[2] = "H";
    g.PitcherBattingSlot[1] = g.PitcherBattingSlot[2] = 1;
    // The starter has faced batters today, in a playoff game as in any other.
    fx.Player(2, 1).PitchingTotals[kGameKind - 1].BattersFaced = 12;
    GamePlayerPlayoff(fx.p, 2, 1)->PlayoffPitchingTotals.BattersFaced = 12;
    fx.Player(1, 11).ShortName = "P. Kendall";
    // Six games so far make the next appearance the seventh.
    fx.Player(2, 11).PitchingTotals[kReplayKind - 1].GamesPitched = 6;
    // State 2 is fully warm, so the default scene raises no warm-up question for roster 11.
    g.BullpenWarmState[2][11] = 2;
    fx.p.session.GameUnderway = "Y";
  }
  // Stands in for a clicked bench or bullpen grid: row 0 is the heading, and column 1 of row 1
  // carries the roster index.
  static TextGrid OneRow(int player) {
    TextGrid grid;
    grid.Reset(2, 3);
    grid.Cell(1, 1) = std::to_string(player);
    return grid;
  }
  // Counts back from the newest line, so Line(0) is the last one written and Line(1) the one
  // before it.
  std::string Line(int fromEnd) const { return g.PlayLines[U(g.PlayLineCount - fromEnd)]; }
  test::GameFixture fx;
  GameState& g = fx.g;
};

TEST(DualGridCommands, APinchHitterFromTheBenchIsLoggedAndAnnouncedByHisShortName) {
  Scene s;
  // Three forms of the name are in play: the question uses first and last name, the play log the
  // last name alone, and the announcement the short name.
  s.fx.tp.prompts().ExpectMessage("Enter Pat Kendall to pinch hit?", PromptAnswer::Yes);
  ASSERT_TRUE(DualPinchHitter(s.fx.p, 1, 1, Scene::OneRow(11), false));
  EXPECT_TRUE(s.fx.tp.prompts().Failures().empty());
  EXPECT_EQ(s.g.BattingOrder[1][4], 11);
  EXPECT_EQ(PlayLogAt(s.g, s.g.PlayLogCount).LogInning, 199);
  EXPECT_EQ(PlayLogAt(s.g, s.g.PlayLogCount).LogText, ">Kendall batting");
  // An empty line is written ahead of the announcement.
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
    // Both settings must be made before the substitution, which writes its lines at once.
    s.g.PlayoffGameFlag = c.playoff;
    s.fx.p.session.GameKind = c.kind;
    ASSERT_TRUE(DualReliefPitcher(s.fx.p, 2, 1, Scene::OneRow(11), false));
    EXPECT_EQ(s.g.PlayerAtPosition[2][1], 11);
    const std::string& last = s.fx.Player(2, 11).LastName;
    // The stored name is padded, so the blanks are cut off. A name of blanks only would give npos
    // + 1 = 0 and so an empty text.
    EXPECT_EQ(PlayLogAt(s.g, s.g.PlayLogCount).LogText, ">" + last.substr(0, last.find_last_not_of(' ') + 1) + " pitching");
    // The appearance line, when there is one, comes last and pushes the announcement one line up.
    const std::string announced = c.appearance ? s.Line(1) : s.Line(0);
    EXPECT_NE(announced.find(" is now pitching for "), std::string::npos) << announced;
    if (c.appearance) { EXPECT_EQ(s.Line(0), "making his 7th appearance of the season"); }
  }
}

TEST(DualGridCommands, AClickedRowAsksForThePlayersCardAtTheTabOfHisRole) {
  Scene s;
  // Position 1 in place 7 gives a lineup row that belongs to a pitcher, so rows 3 and 7 of the
  // same grid must open different tabs.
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
    // Slot 1 and index 0 differ from every successful result below, so a request that forgot to
    // set them would be noticed.
    s.fx.p.working->TeamSlot = 1;
    s.fx.p.working->RosterIndex = 0;
    // The grid with roster 11 is passed in the lineup cases too. Their expected players come from
    // the batting order or the mound, so the grid counts only for bench and bullpen.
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
    // Only a bullpen click asks for the pitching tab just once. The pitcher's lineup rows open the
    // same tab without it.
    EXPECT_EQ(card.pitchingTabOnce, c.once);
    EXPECT_EQ(s.fx.p.working->TeamSlot, 2);
    EXPECT_EQ(s.fx.p.working->CurrentTeam, card.team);
    EXPECT_EQ(s.fx.p.working->RosterIndex, c.player);
  }
}

TEST(DualGridCommands, ARelieverFromTheGridKeepsTheLeaguesMinimumAndWarmUpRules) {
  // The home team fields; its reliever (roster 2) has faced `faced` batters and is
  // to be replaced by roster 11 from the bullpen grid.
  struct Case {
    const char* name;
    // A minimum of 0 still demands one batter. A minimum of 3 with one batter faced blocks the
    // change with one out but not with none, and an ejected pitcher may leave without having faced
    // anybody.
    int minimum, faced, outs;
    bool warmRule;
    int warmState;
    bool reliefYes, coldYes;
    const char* pitcherOut;  // PitcherEjected
    bool changed;
    const char* message;  // a message shown (refusal or note), or empty
    const char* coldQuestion;
    // With the warm-up rule on, an entering reliever costs 2 less his warm state: 2 when cold, 1
    // when half warm, 0 when ready. Without the rule it is 0.
    int penalty;  // the side's cold-reliever penalty afterwards
  } cases[] = {
      {"under the minimum mid-inning", 3, 1, 1, false, 2, true, true, "N", false, "Ross must face at least 3 batters!",
       "", 5},
      {"under the minimum at a clean half", 3, 1, 0, false, 2, true, true, "N", true, "", "", 0},
      {"minimum reached", 3, 3, 2, false, 2, true, true, "N", true, "", "", 0},
      {"nobody faced", 0, 0, 0, false, 2, true, true, "N", false, "Ross must face at least one batter!", "", 5},
      {"nobody faced, pitcher ejected", 0, 0, 0, false, 2, true, true, "Y", true,
       "Kane will be given time to warm-up.", "", 0},
      {"question answered no", 0, 1, 1, false, 2, false, true, "N", false, "", "", 5},
      {"cold reliever refused", 0, 1, 1, true, 0, true, false, "N", false, "",
       "Kane is not warmed up. Enter him anyway?", 5},
      {"cold reliever entered", 0, 1, 1, true, 0, true, true, "N", true, "", "Kane is not warmed up. Enter him anyway?",
       2},
      {"half-warm reliever entered", 0, 1, 1, true, 1, true, true, "N", true, "",
       "Kane is not warmed up. Enter him anyway?", 1},
      {"ready reliever", 0, 1, 1, true, 2, true, true, "N", true, "", "", 0},
      {"no warm-up rule", 0, 1, 1, false, 0, true, true, "N", true, "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    auto port = std::make_unique<ScriptPort>();
    // Kept before the move so the questions can be read afterwards. The new port takes the place
    // of the one set by Scene.
    ScriptPort* script = port.get();
    port->relief = c.reliefYes;
    port->cold = c.coldYes;
    s.fx.p.SetManagerPort(std::move(port));
    s.fx.p.rules->LeagueRules.LeagueRuleOptions[rule_option::kMinimumBattersFaced] = static_cast<std::uint8_t>(c.minimum);
    s.fx.p.rules->LeagueRules.BullpenWarmUpRule = c.warmRule ? 1 : 0;
    // Roster 2 pitches now, after the starter.
    s.g.PlayerAtPosition[2][1] = 2;
    // Count and list are set together, so roster 2 stands as the second pitcher behind the
    // starter.
    s.g.PitchersUsedCount[2] = 2;
    s.g.PitchersUsedList[2][1] = 1;
    s.g.PitchersUsedList[2][2] = 2;
    s.fx.Player(2, 2).ShortName = "Ross";
    s.fx.Player(2, 2).PitchingTotals[kGameKind - 1].BattersFaced = static_cast<std::int16_t>(c.faced);
    s.fx.Player(2, 11).ShortName = "Kane";
    s.g.BullpenWarmState[2][11] = c.warmState;
    s.g.Outs = c.outs;
    s.g.PitcherEjected = c.pitcherOut;
    // No entry in the table produces 5, so finding it afterwards shows that a refused change left
    // the penalty alone.
    s.g.ColdRelieverPenalty[2] = 5;
    if (*c.message != '\0') s.fx.tp.prompts().ExpectMessage(c.message);
    EXPECT_EQ(DualReliefPitcher(s.fx.p, 2, 1, Scene::OneRow(11), false), c.changed);
    EXPECT_TRUE(s.fx.tp.prompts().Failures().empty());
    EXPECT_EQ(s.g.PlayerAtPosition[2][1], c.changed ? 11 : 2);
    // The relief question comes first, then the warm-up question when one is due.
    const bool asked = *c.message == '\0' || c.changed;
    std::vector<std::string> questions;
    auto trimmed = [](const std::string& field) { return field.substr(0, field.find_last_not_of(' ') + 1); };
    const PlayerRecord& kane = s.fx.Player(2, 11);
    if (asked) questions.push_back("Enter " + trimmed(kane.FirstName) + " " + trimmed(kane.LastName) + " to pitch?");
    // A No to the relief question ends the matter, so the warm-up question follows only a Yes.
    if (asked && c.reliefYes && *c.coldQuestion != '\0') questions.push_back(c.coldQuestion);
    EXPECT_EQ(script->asked, questions);
    EXPECT_EQ(s.g.ColdRelieverPenalty[2], c.penalty);
  }
}

TEST(DualGridCommands, APinchHitterFromTheGridTakesThePlaceAsTheRulesSayOrIsRefused) {
  // Place 4 of the visitors is due up; roster 11 is sent up from the bench.
  struct Case {
    const char* name;
    int position, strikes;
    PromptAnswer answer;
    bool locked, sentAlready, computerBats;
    int gridSide;
    bool changed, beep;
    // For a fielder the place gets 11 after the change, while a designated hitter's place keeps
    // its 10.
    int positionAfter;
  } cases[] = {
      {"for a fielder", 4, 0, PromptAnswer::Yes, false, false, false, 1, true, false, 11},
      {"for the designated hitter with two strikes", 10, 2, PromptAnswer::Yes, false, false, false, 1, true, false, 10},
      {"answered no", 4, 0, PromptAnswer::No, false, false, false, 1, false, false, 4},
      {"screen locked", 4, 0, PromptAnswer::Yes, true, false, false, 1, false, true, 4},
      {"a second pinch hitter", 4, 0, PromptAnswer::Yes, false, true, false, 1, false, true, 4},
      {"computer bats", 4, 0, PromptAnswer::Yes, false, false, true, 1, false, true, 4},
      {"the fielding side's bench", 4, 0, PromptAnswer::Yes, false, false, false, 2, false, true, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    GameState& g = s.g;
    const int batter = g.BattingOrder[1][4];
    g.BattingOrderPosition[1][4] = c.position;
    // Only positions 1 to 9 have a fielder to record. The designated hitter's 10 is left out here
    // and in the check below.
    if (c.position <= 9) g.PlayerAtPosition[1][U(c.position)] = batter;
    g.Strikes = c.strikes;
    if (c.computerBats) g.SideManagerKind[1] = "C";
    if (c.sentAlready) Substitutions(s.fx.p).PinchHitterSent = 1;
    // The refusals that beep come before the question, so no message is scripted for them.
    // Answering No is refused without a beep.
    const bool asks = !c.beep;
    if (asks) s.fx.tp.prompts().ExpectMessage("Enter Pat Kendall to pinch hit?", c.answer);
    // Taken before the click, so only the beeps of this click are counted.
    const int beeps = s.fx.tp.prompts().Beeps();
    EXPECT_EQ(DualPinchHitter(s.fx.p, c.gridSide, 1, Scene::OneRow(11), c.locked), c.changed);
    EXPECT_TRUE(s.fx.tp.prompts().Failures().empty());
    EXPECT_EQ(s.fx.tp.prompts().Beeps(), beeps + (c.beep ? 1 : 0));
    EXPECT_EQ(g.BattingOrder[1][4], c.changed ? 11 : batter);
    EXPECT_EQ(g.BattingOrderPosition[1][4], c.positionAfter);
    // The replaced batter's position is left empty instead of passing to the pinch hitter.
    if (c.position <= 9) { EXPECT_EQ(g.PlayerAtPosition[1][U(c.position)], c.changed ? 0 : batter); }
    if (!c.changed) continue;
    EXPECT_EQ(Substitutions(s.fx.p).PinchHitterSent, 1);
    // With two strikes the event flag is raised and the replaced batter's index kept. With none
    // the flag stays 0 and the index is not looked at.
    EXPECT_EQ(g.pitchEvents.TwoStrikePinchHitFlag, c.strikes == 2 ? 1 : 0);
    if (c.strikes == 2) { EXPECT_EQ(g.pitchEvents.ReplacedBatterIndex, batter); }
  }
}

}  // namespace
}  // namespace bb
