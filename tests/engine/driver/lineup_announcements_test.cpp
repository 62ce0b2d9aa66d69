#include <string>

#include <gtest/gtest.h>

#include "engine/driver/driver_tools.h"
#include "engine/driver/lineup_announcements.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "engine/session/scoring/play_log.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// The announcements name the inning for the notes that follow: whatever the label
// read before (another inning's, another form, nothing), it reads as the ordinal
// of the inning afterwards, and again when the lineups have not changed.
TEST(AnnounceLineupChanges, TheInningLabelIsTheInningsOrdinal) {
  test::TestProgram t;
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  StartHeadlessGame(p);
  GameState& g = *p.game;
  const std::string before[] = {"", "9th", "1st", "twenty-first", "11st"};
  for (int inning : {1, 2, 3, 4, 9, 10, 11, 12, 13, 19, 20, 21, 22, 23, 24, 99, 101, 111, 112, 121}) {
    for (const std::string& label : before) {
      SCOPED_TRACE(std::to_string(inning) + " after '" + label + "'");
      g.Inning = inning;
      g.driver.InningLabel = label;
      AnnounceLineupChanges(p);
      EXPECT_EQ(g.driver.InningLabel, OrdinalName(inning));
      AnnounceLineupChanges(p);
      EXPECT_EQ(g.driver.InningLabel, OrdinalName(inning));
    }
  }
  g.Inning = 21;
  AnnounceLineupChanges(p);
  EXPECT_EQ(g.driver.InningLabel, "21st");
  g.Inning = 13;
  AnnounceLineupChanges(p);
  EXPECT_EQ(g.driver.InningLabel, "13th");
}

// Run twice a play, the announcements act only when the lineups changed since they
// last ran. A change to any one batting place's mark or spot code, of either side,
// is seen: a pinch hitter's bare mark is joined to the position he now plays, and
// a cleared spot code is given again, the place's next.
TEST(AnnounceLineupChanges, SeesAChangeAtAnyPlaceOfEitherSide) {
  test::TestProgram t;
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  StartHeadlessGame(p);
  GameState& g = *p.game;
  g.Inning = 4;
  AnnounceLineupChanges(p);
  for (int side = 1; side <= 2; ++side) {
    for (int place : {1, 2, 5, 8, 9}) {
      SCOPED_TRACE("side " + std::to_string(side) + " place " + std::to_string(place));
      const int player = g.BattingOrder[side][place];
      const int q = g.BattingOrderPosition[side][place];
      ASSERT_GT(player, 0);
      ASSERT_TRUE(q >= 1 && q <= 10);
      // Unchanged, a second run leaves everything as it is.
      const PositionMark mark = g.SubstitutionMark[side][player];
      AnnounceLineupChanges(p);
      EXPECT_EQ(g.SubstitutionMark[side][player], mark);

      g.SubstitutionMark[side][player] = PositionMark("PH");
      AnnounceLineupChanges(p);
      EXPECT_EQ(g.SubstitutionMark[side][player].View(), "PH-" + PositionAbbreviation(q));

      const int code = g.LineupSpotCode[side][player];
      ASSERT_GT(code, 0);
      const int slotPlayers = g.BattingSlotPlayerCount[side][place];
      g.LineupSpotCode[side][player] = 0;
      AnnounceLineupChanges(p);
      EXPECT_EQ(g.BattingSlotPlayerCount[side][place], slotPlayers + 1);
      EXPECT_EQ(g.LineupSpotCode[side][player], place * 20 + slotPlayers + 1);
    }
  }
}

// Between two runs only the inning (or the first batter's turn) may move on. A
// place whose player holds a joined mark is still worked: the first batter of the
// game sees every mark made plain again, while in a later inning the joined mark is
// kept; plain marks stay as they are in both.
TEST(AnnounceLineupChanges, AnInningAloneStillReworksJoinedMarks) {
  struct Case {
    int inning, outs;
    bool joinedKept;
  };
  const Case cases[] = {{1, 0, false}, {5, 0, true}, {1, 1, true}, {9, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("inning " + std::to_string(c.inning) + " outs " + std::to_string(c.outs));
    test::TestProgram t;
    Program& p = t.p();
    test::LoadFixtureTeams(p);
    StartHeadlessGame(p);
    GameState& g = *p.game;
    g.Inning = 4;
    g.Outs = 1;
    const int side = 2, place = 3;
    const int player = g.BattingOrder[side][place];
    const int q = g.BattingOrderPosition[side][place];
    ASSERT_TRUE(player > 0 && q >= 2 && q <= 9);
    g.SubstitutionMark[side][player] = PositionMark("PH");
    AnnounceLineupChanges(p);
    const std::string joined = "PH-" + PositionAbbreviation(q);
    ASSERT_EQ(g.SubstitutionMark[side][player].View(), joined);
    const int other = g.BattingOrder[1][place];
    const PositionMark plain = g.SubstitutionMark[1][other];
    ASSERT_EQ(plain.View(), PositionAbbreviation(g.BattingOrderPosition[1][place]));

    g.Inning = c.inning;
    g.Outs = c.outs;
    AnnounceLineupChanges(p);
    EXPECT_EQ(g.SubstitutionMark[side][player].View(), c.joinedKept ? joined : PositionAbbreviation(q));
    EXPECT_EQ(g.SubstitutionMark[1][other], plain);
    EXPECT_EQ(g.driver.InningLabel, OrdinalName(c.inning));
  }
}

// A move is noted once: told again, or the same move in another inning, it adds
// nothing; another player's move is told and logged.
TEST(NotePositionMove, TellsEachMoveOnce) {
  test::TestProgram t;
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  StartHeadlessGame(p);
  GameState& g = *p.game;
  const int a = g.BattingOrder[1][1];
  const int b = g.BattingOrder[1][2];
  ASSERT_NE(Trim(SidePlayer(p, 1, a).ShortName), Trim(SidePlayer(p, 1, b).ShortName));
  g.LineupChangeCount[1] = 0;
  struct Case {
    int player, position;
    const char* label;
    bool told;
  };
  const Case cases[] = {{a, 7, "5th", true}, {a, 7, "5th", false}, {a, 7, "12th", false},
                        {b, 3, "6th", true}, {b, 3, "7th", false}, {b, 3, "6th", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.player) + " to " + std::to_string(c.position) + " in the " + c.label);
    g.driver.InningLabel = c.label;
    const int notes = g.LineupChangeCount[1];
    const int logged = g.PlayLogCount;
    NotePositionMove(p, 1, c.player, c.position);
    if (!c.told) {
      EXPECT_EQ(g.LineupChangeCount[1], notes);
      EXPECT_EQ(g.PlayLogCount, logged);
      continue;
    }
    const std::string name = Trim(SidePlayer(p, 1, c.player).ShortName);
    const std::string where = PositionAbbreviation(c.position);
    ASSERT_EQ(g.LineupChangeCount[1], notes + 1);
    EXPECT_EQ(g.LineupChangeText[1][notes + 1], name + " moved to " + where + " in the " + c.label);
    ASSERT_EQ(g.PlayLogCount, logged + 1);
    EXPECT_EQ(CurrentPlayLogEntry(g).LogText, ">" + name + " playing " + where);
  }
}

// Between plays the fielding side's lineup is looked over for a hole. A whole
// lineup is left exactly as it is, without a draw; a designated hitter entered at
// a pinch position (past the tenth) is put back at his own; an empty fielding
// position is filled by the computer's manager.
TEST(RepairComputerLineup, FillsOnlyAFieldingSideWithAHole) {
  test::TestProgram t;
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  StartHeadlessGame(p);
  GameState& g = *p.game;
  g.SideManagerKind[1] = "C";
  g.SideManagerKind[2] = "C";
  const int fs = g.FieldingSide;
  const auto order = g.BattingOrder[fs];
  const auto positions = g.BattingOrderPosition[fs];
  const auto field = g.PlayerAtPosition[fs];
  for (int pos = 1; pos <= 9; ++pos) ASSERT_GT(field[static_cast<std::size_t>(pos)], 0) << pos;

  const auto drawsBefore = p.rng.DrawCount();
  RepairComputerLineup(p);
  EXPECT_EQ(p.rng.DrawCount(), drawsBefore);
  EXPECT_EQ(g.BattingOrder[fs], order);
  EXPECT_EQ(g.BattingOrderPosition[fs], positions);
  EXPECT_EQ(g.PlayerAtPosition[fs], field);

  if (IsYes(g.DhInUse) && g.DhBattingSlot[fs] >= 1 && g.DhBattingSlot[fs] <= 9) {
    const auto slot = static_cast<std::size_t>(g.DhBattingSlot[fs]);
    g.BattingOrderPosition[fs][slot] = 11;
    g.PlayerAtPosition[fs][10] = 0;
    RepairComputerLineup(p);
    EXPECT_EQ(g.BattingOrderPosition[fs][slot], 10);
    EXPECT_EQ(g.PlayerAtPosition[fs][10], g.BattingOrder[fs][slot]);
    EXPECT_EQ(g.BattingOrder[fs], order);
  }

  g.PlayerAtPosition[fs][6] = 0;
  RepairComputerLineup(p);
  for (int pos = 1; pos <= 9; ++pos) EXPECT_GT(g.PlayerAtPosition[fs][static_cast<std::size_t>(pos)], 0) << pos;
}

}  // namespace
}  // namespace bb
