/*
 * Injuries are played out here on a real headless game with the fixture teams, from the drawn type
 * and the return date to the lineup, the notes and the league's history file. Most tests first
 * name the fielding side's left fielder as the injured player in the driver state, then call a
 * single step or the whole of InjurePlayer. Results are read from that driver state, the working
 * tables, the game's own note and injury lines, and ZTInjuryHistory.txt. Queued random values
 * decide which branch or wording comes up.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "program/program.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "engine/driver/injuries.h"
#include "engine/driver/injury_history.h"
#include "engine/driver/injury_inputs.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "records/player/player_record.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "manager/computer_lineups.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// GoogleTest builds a new fixture object for each test, so each one starts with its own program
// and game, and nothing is left over from the injuries of another test.
class InjuryTest : public ::testing::Test {
 protected:
  InjuryTest() {
    test::LoadFixtureTeams(p());
    // Started on June 20, the day from which the return dates below are counted. The teams have to
    // be loaded first.
    StartHeadlessGame(p(), {6, 20, "L", "N"});
  }
  Program& p() { return t_.p(); }
  GameState& g() { return *t_.p().game; }
  std::vector<std::string> History() { return ReadLines(t_.league() / "ZTInjuryHistory.txt"); }
  // The fielding side's left fielder becomes InjuredPlayer.
  int PickLeftFielder() {
    // Stands in for the step that chooses who is hurt: the narration, type and send-off routines
    // take the player, side, position and name from these driver fields, so this must run before
    // them.
    int fs = g().FieldingSide;
    int player = g().PlayerAtPosition[fs][7];
    g().driver.InjuredPlayer = player;
    g().driver.InjuredPlayerSide = fs;
    g().driver.InjuredPosition = 7;
    g().driver.InjuredPlayerName = Trim(p().working->PlayerTable[fs][player].LastName);
    return player;
  }

 private:
  test::TestProgram t_;
};

TEST_F(InjuryTest, EveryDrawnInjuryTypeHasAName) {
  BuildInjuryNames(p());
  const auto& names = p().settings->tables.InjuryNames;
  int player = PickLeftFielder();
  int side = g().driver.InjuredPlayerSide;
  std::set<int> drawn;
  for (int k = 0; k < 3000; ++k) {
    // Cleared so that no pass starts with the type drawn by the one before.
    g().driver.InjuryType = 0;
    // Alternates between no days and a long stay, so that the types drawn for both are looked up.
    g().driver.InjuryDays = k % 2 == 0 ? 0 : 45;
    SetInjuryType(p());
    int type = p().working->PlayerExtraTable[side][player].InjuryType;
    drawn.insert(type);
    // Fatal on failure, because the next line indexes the table with this type.
    ASSERT_LT(static_cast<std::size_t>(type), names.size());
    EXPECT_FALSE(names[static_cast<std::size_t>(type)].empty()) << type;
  }
  EXPECT_TRUE(drawn.count(59));  // the whole named group 51..59 is drawn
  EXPECT_TRUE(drawn.count(51));
}

TEST_F(InjuryTest, ReturnDateFromTheLengthBaseAndTheLeagueLimit) {
  // 25 x 1.2 is 30 days: ten bring June 20 to June 30 and twenty more reach July 20. With the
  // limit of 15 he is back on July 5.
  ReturnDate back = SetInjuryReturnDate(p(), 25);
  EXPECT_EQ(g().driver.InjuryDays, 30);
  EXPECT_EQ(back, (ReturnDate{7, 20}));
  g().driver.options.MaximumInjuryLengthRule = 15;
  back = SetInjuryReturnDate(p(), 25);
  EXPECT_EQ(g().driver.InjuryDays, 15);
  EXPECT_EQ(back, (ReturnDate{7, 5}));
  g().ScheduleMonth = 7;
  g().ScheduleDay = 31;
  // A limit of 0 means no limit. A base of 0 gives no days, and the return is then the next day,
  // here across the end of July.
  g().driver.options.MaximumInjuryLengthRule = 0;
  back = SetInjuryReturnDate(p(), 0);
  EXPECT_EQ(back, (ReturnDate{8, 1}));
}

TEST_F(InjuryTest, AnInjuryOfSeveralDaysTakesHimOutUntilHisReturnDate) {
  g().driver.options.MultiGameInjuriesRule = 'Y';
  int fs = g().FieldingSide;
  g().SideManagerKind[fs] = "H";  // a human side takes every injury the draw gives
  int player = PickLeftFielder();
  PlayerRecord& r = p().working->PlayerTable[fs][player];
  r.Durability = 3;
  // Looked up before the injury, since InjurePlayer empties his place in the batting order.
  int place = BattingPlaceOf(g(), fs, player);
  ASSERT_GT(place, 0);
  // The bench is rated first (its draws take middling values), then the roster
  // gate: RandomInt(10) + 15 = 16 active players needed.
  std::uint64_t before = p().rng.DrawCount();
  // A trial run that counts how many draws the rating takes. That many middling values are then
  // queued for the rating inside InjurePlayer, so the 0.0 after them lands exactly on the roster
  // gate, where the lowest roll gives 1 + 15 = 16.
  RateAvailableSubstitutes(p(), fs);
  for (std::uint64_t k = before; k < p().rng.DrawCount(); ++k) p().rng.Queue(0.5);
  p().rng.Queue(0.0);
  InjurePlayer(p());

  // The expected stay is worked out from his own length base rather than written as a number, so
  // it follows the fixture's ratings.
  int days = InjuryDaysOut(InjuryOutlookOf(p(), fs, player).InjuryLengthBase, 0);
  ReturnDate back = InjuryReturnDate(6, 20, days);
  ASSERT_GT(days, 1);
  EXPECT_EQ(g().play.InjuryCheckedThisPlay, "Y");
  EXPECT_EQ(r.InjuredUntilMonth, back.month);
  EXPECT_EQ(r.InjuredUntilDay, back.day);
  EXPECT_EQ(g().driver.InjuredInGame[fs][player], 1);
  // 0 marks the position as vacant, and his batting place is cleared in the same way.
  EXPECT_EQ(g().PlayerAtPosition[fs][7], 0);
  EXPECT_EQ(g().BattingOrder[fs][place], 0);
  EXPECT_EQ(g().BattingOrderPosition[fs][place], 0);
  EXPECT_NE(p().working->PlayerExtraTable[fs][player].InjuryType, 0);
  std::string when = ShortMonthName(back.month) + NumberText(back.day);
  EXPECT_NE(g().InjuryNoteText.find(Trim(r.ShortName) + " (" + when + ")"), std::string::npos) << g().InjuryNoteText;
  EXPECT_EQ(g().play.InjurySummaryText, Trim(r.ShortName) + "(LAK) injured");
  auto lines = History();
  ASSERT_EQ(lines.size(), 1u);
  // The city fills 15 columns and a space, so the 8 letters of Lakeport are followed by 8 spaces.
  EXPECT_EQ(lines[0], "Jun 20  Lakeport        Sam " + Trim(r.LastName) + " LF (" + when + ")");
  ASSERT_EQ(g().GameInjuryLineCount, 1);
  // The game keeps its own copy of the line written to the file, counted from 1.
  EXPECT_EQ(g().GameInjuryLines[1], lines[0]);
  ASSERT_GE(g().GameNoteCount, 1);
  EXPECT_EQ(g().GameNotes[g().GameNoteCount].GameNoteText,
            days >= 20 ? "left with a major injury" : "left with an injury");
}

TEST_F(InjuryTest, NoInjuryInAnExhibitionGame) {
  // The game kind outweighs the rule switched on below: the player stays in the field, and even
  // sending him off directly writes no history.
  p().session.GameKind = "E";
  g().driver.options.MultiGameInjuriesRule = 'Y';
  int player = PickLeftFielder();
  InjurePlayer(p());
  EXPECT_EQ(p().working->PlayerTable[g().FieldingSide][player].InjuredUntilMonth, 0);
  EXPECT_EQ(g().PlayerAtPosition[g().FieldingSide][7], player);
  EXPECT_TRUE(History().empty());
  SendInjuredPlayerOff(p());
  EXPECT_TRUE(History().empty());
}

TEST_F(InjuryTest, APlayerSentOffForTheGameIsRecordedAsGameOnly) {
  int player = PickLeftFielder();
  const PlayerRecord& r = p().working->PlayerTable[g().FieldingSide][player];
  SendInjuredPlayerOff(p());
  auto lines = History();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Jun 20  Lakeport        Sam " + Trim(r.LastName) + " LF (Game Only)");
  EXPECT_EQ(g().GameNotes[g().GameNoteCount].GameNoteText, "injured, out today");
}

TEST_F(InjuryTest, TheNinthHistoryLineOfAGameIsWrittenButNotKept) {
  PickLeftFielder();
  // The same player is sent off each time. Each call adds a line to the file, while the game's own
  // list stops at 8.
  for (int i = 0; i < 9; ++i) SendInjuredPlayerOff(p());
  EXPECT_EQ(History().size(), 9u);
  EXPECT_EQ(g().GameInjuryLineCount, 8);
}

TEST_F(InjuryTest, NarrationNamesTheInjury) {
  PickLeftFielder();
  const std::string& name = g().driver.InjuredPlayerName;
  struct Case {
    double u;
    const char* line;
    int type;
  };
  // One queued value picks the wording and with it the injury type, so the two have to stay
  // paired: both ankle lines are type 1, while the calf line is 59.
  const Case legs[] = {{0.0, " tweaked a hamstring", 3}, {0.3, " tweaked a calf muscle", 59},
                       {0.5, " rolled an ankle", 1},     {0.9, " turned an ankle", 1}};
  for (const Case& c : legs) {
    // Reset so that the sentence lands in PlayLines[1] on each pass.
    g().PlayLineCount = 0;
    p().rng.Queue(c.u);
    NarrateLegInjury(p());
    EXPECT_EQ(g().PlayLines[1], name + c.line);
    EXPECT_EQ(g().driver.InjuryType, c.type);
  }
  // After a hit batsman the same draw of 0.0 gives a vaguer sentence than the hamstring line
  // above, but the type is still 3.
  g().PlayResult = "HBP";
  g().PlayLineCount = 0;
  p().rng.Queue(0.0);
  NarrateLegInjury(p());
  EXPECT_EQ(g().PlayLines[1], name + " looks hurt");
  EXPECT_EQ(g().driver.InjuryType, 3);

  const Case arms[] = {{0.0, " is leaving with a blister", 66}, {0.3, " is out with a blister", 66},
                       {0.6, " is out with a sore arm", 12},   {0.9, " is leaving with a sore arm", 12}};
  for (const Case& c : arms) {
    g().PlayLineCount = 0;
    p().rng.Queue(c.u);
    NarrateArmInjuryExit(p());
    EXPECT_EQ(g().PlayLines[1], name + c.line);
    EXPECT_EQ(g().driver.InjuryType, c.type);
  }
}

TEST_F(InjuryTest, NoCheckOnAPitchThatIsOnlyABallStrikeOrFoul) {
  // Both injury rules are on, so it is the result of the pitch alone that keeps the checks from
  // drawing.
  g().driver.options.OneGameInjuriesRule = 1;
  g().driver.options.MultiGameInjuriesRule = 'Y';
  g().PitchByPitchMode = 1;
  for (const char* r : {"BALL", "STRIKE", "FOUL"}) {
    g().PlayResult = r;
    std::uint64_t draws = p().rng.DrawCount();
    RunInjuryChecks(p());
    EXPECT_EQ(p().rng.DrawCount(), draws) << r;
  }
}

}  // namespace
}  // namespace bb
