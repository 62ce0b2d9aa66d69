/*
 * Checks that a plate appearance is credited once to every record it belongs to, and that a
 * sacrifice takes it back from the same places. A test sets the game's situation first, names the
 * batter with Bat, calls CreditAtBat and then reads the batter's and the opposing pitcher's lines.
 * AtBatChargedFor in the game ties the calls together: it blocks a second credit for the same
 * batter. CreditSacrifice adds the sacrifice, and RemoveAtBatForSacrifice undoes a charged at-bat
 * while the situation flags still stand. Playoff games go through the same calls but are kept in a
 * separate record.
 */
#include "engine/session/scoring/crediting.h"

#include <gtest/gtest.h>

#include "engine/game_fixture.h"

namespace bb {
namespace {

using test::GameFixture;

// Counts against a team are filed under the opponent: the batter of side 1 is looked up with
// Opp(2), the pitcher of side 2 with Opp(1).
int Opp(int team) { return VsTeamSlot(team); }

// Visitor 4 bats right-handed against home pitcher 1 (right-handed): split 2 for both.
TEST(CreditAtBat, OnceAPlateAppearanceInEveryLine) {
  GameFixture f;
  // Months are stored from April on, so month 7 goes to slot 3 and month 4 to slot 0.
  f.g.ScheduleMonth = 7;
  f.Bat(1, 4);
  CreditAtBat(f.p);
  // The repeated call is the point of the test: every count below must still be 1.
  CreditAtBat(f.p);
  for (int kind : {kReplayKind, kGameKind}) {
    EXPECT_EQ(f.BattingLine(1, 4, 2, kind).AtBats, 1) << kind;
    EXPECT_EQ(BlockLine(f.Player(2, 1).SplitPitchingLines, 2, kind).AtBats, 1) << kind;
  }
  EXPECT_EQ(f.BattingLine(1, 4, 2, kRealKind).AtBats, 0);
  EXPECT_EQ(f.BattingLine(1, 4, 1, kReplayKind).AtBats, 0);
  EXPECT_EQ(f.Extra(1, 4).DayNightBattingLines[0].AtBats, 1);
  EXPECT_EQ(f.Extra(2, 1).DayNightPitchingLines[0].AtBats, 1);
  EXPECT_EQ(f.VsTeam(1, 4).VsTeamAtBats[static_cast<std::size_t>(Opp(2))], 1);
  EXPECT_EQ(f.VsTeam(2, 1).VsTeamAtBatsAgainst[static_cast<std::size_t>(Opp(1))], 1);
  // The home line follows the player's own side, so here it counts for the pitcher and not for the
  // visiting batter.
  EXPECT_EQ(f.Player(2, 1).HomePitchingLine.AtBats, 1);
  EXPECT_EQ(f.Player(1, 4).HomeBattingLine.AtBats, 0);
  EXPECT_EQ(f.Player(1, 4).MonthlyAtBats[3], 1);  // July
  EXPECT_TRUE(f.view->notices.empty());
}

TEST(CreditAtBat, SplitsFollowTheHands) {
  struct Case {
    char throws, bats;
    int batterSplit, pitcherSplit;
  };
  // Split 1 means facing a left-hander and 2 a right-hander. A switch hitter takes the side
  // opposite the pitcher's arm: against a left-hander he bats right, so the pitcher's split is 2
  // while the batter's is 1.
  const Case cases[] = {{'L', 'R', 1, 2}, {'L', 'S', 1, 2}, {'R', 'S', 2, 1}, {'R', 'L', 2, 1}, {'L', 'L', 1, 1}};
  for (const auto& c : cases) {
    GameFixture f;
    f.Player(2, 1).Throws = c.throws;
    f.Player(1, 4).Bats = c.bats;
    f.Bat(1, 4);
    f.g.BatterSplit = 3 - c.batterSplit;  // a value left over from elsewhere is not read
    CreditAtBat(f.p);
    EXPECT_EQ(f.BattingLine(1, 4, c.batterSplit, kGameKind).AtBats, 1) << c.throws << c.bats;
    EXPECT_EQ(BlockLine(f.Player(2, 1).SplitPitchingLines, c.pitcherSplit, kGameKind).AtBats, 1) << c.throws << c.bats;
  }
}

TEST(CreditAtBat, SituationsAreCounted) {
  GameFixture f;
  f.Bat(2, 6);  // the home side bats against visiting pitcher 1
  f.g.PinchHitterBatting = 1;
  f.g.TwoOutRispFlag = 1;
  f.g.RispFlag = 1;
  f.g.TwoOutRispStatFlag = 1;
  f.g.BasesLoadedFlag = 1;
  // Numbered from 1, so 2 selects element 1 of the day and night lines.
  f.g.GameDayNightNumber = 2;
  CreditAtBat(f.p);
  // A reference, not a copy, so the checks after the sacrifice see the changed record.
  const PlayerRecord& b = f.Player(2, 6);
  EXPECT_EQ(b.PinchBattingLine.AtBats, 1);
  EXPECT_EQ(b.ClutchBattingLine.AtBats, 1);
  EXPECT_EQ(f.Player(1, 1).ClutchPitchingLine.AtBats, 1);
  EXPECT_EQ(b.RispAtBats, 1);
  EXPECT_EQ(b.TwoOutRispAtBats, 1);
  EXPECT_EQ(b.LoadedAtBats, 1);
  EXPECT_EQ(b.HomeBattingLine.AtBats, 1);
  EXPECT_EQ(f.Player(1, 1).HomePitchingLine.AtBats, 0);
  EXPECT_EQ(f.Extra(2, 6).DayNightBattingLines[1].AtBats, 1);
  const SituationalCounters& s = f.g.Situational;
  EXPECT_EQ(s.GamePinchAtBats[2][6], 1);
  EXPECT_EQ(s.GameClutchAtBats[2][6], 1);
  EXPECT_EQ(s.GameRispAtBats[2][6], 1);
  EXPECT_EQ(s.GameTwoOutRispAtBats[2][6], 1);
  EXPECT_EQ(s.GameLoadedAtBats[2][6], 1);

  // The sacrifice takes them all back.
  RemoveAtBatForSacrifice(f.p);
  EXPECT_EQ(b.PinchBattingLine.AtBats, 0);
  EXPECT_EQ(b.ClutchBattingLine.AtBats, 0);
  EXPECT_EQ(b.RispAtBats, 0);
  EXPECT_EQ(b.TwoOutRispAtBats, 0);
  EXPECT_EQ(b.LoadedAtBats, 0);
  EXPECT_EQ(b.HomeBattingLine.AtBats, 0);
  EXPECT_EQ(s.GamePinchAtBats[2][6], 0);
  EXPECT_EQ(s.GameLoadedAtBats[2][6], 0);
}

TEST(CreditSacrifice, ASacrificeBuntIsNoAtBat) {
  GameFixture f;
  f.Bat(1, 4);
  CreditAtBat(f.p);
  CreditSacrifice(f.p);
  // Removal comes last and touches only the at-bat; the sacrifice credited before it stays at 1 in
  // each line.
  RemoveAtBatForSacrifice(f.p);
  for (int kind : {kReplayKind, kGameKind}) {
    EXPECT_EQ(f.BattingLine(1, 4, 2, kind).AtBats, 0) << kind;
    EXPECT_EQ(f.BattingLine(1, 4, 2, kind).SacrificeHits, 1) << kind;
    EXPECT_EQ(BlockLine(f.Player(2, 1).SplitPitchingLines, 2, kind).AtBats, 0) << kind;
    EXPECT_EQ(BlockLine(f.Player(2, 1).SplitPitchingLines, 2, kind).SacrificeHits, 1) << kind;
  }
  EXPECT_EQ(f.VsTeam(1, 4).VsTeamAtBats[static_cast<std::size_t>(Opp(2))], 0);
  EXPECT_EQ(f.VsTeam(1, 4).VsTeamSacrificeHits[static_cast<std::size_t>(Opp(2))], 1);
  EXPECT_EQ(f.VsTeam(2, 1).VsTeamSacrificeHitsAllowed[static_cast<std::size_t>(Opp(1))], 1);
  EXPECT_EQ(f.Player(2, 1).HomePitchingLine.SacrificeHits, 1);
  EXPECT_EQ(f.Player(2, 1).HomePitchingLine.AtBats, 0);
}

TEST(RemoveAtBatForSacrifice, WithoutAChargedAtBatNothingChanges) {
  GameFixture f;
  f.Bat(1, 4);
  // A nonzero count makes a wrongful subtraction visible; at 0 it might be hidden by a lower
  // limit.
  f.Player(1, 4).MonthlyAtBats[0] = 7;
  PlayerRecord before = f.Player(1, 4);
  RemoveAtBatForSacrifice(f.p);
  // Comparing the encoded records covers every stored field at once, not only the at-bats.
  EXPECT_EQ(EncodePlayerRecord(f.Player(1, 4)), EncodePlayerRecord(before));
}

TEST(CreditAtBat, TheMonthlyCountStopsAt250) {
  GameFixture f;
  f.g.ScheduleMonth = 4;
  f.Bat(1, 4);
  f.Player(1, 4).MonthlyAtBats[0] = 249;
  CreditAtBat(f.p);
  EXPECT_EQ(f.Player(1, 4).MonthlyAtBats[0], 250);
  // Clearing the charge lets the same batter be credited again; otherwise the second call would do
  // nothing and the cap would go untested.
  f.g.AtBatChargedFor = 0;
  CreditAtBat(f.p);
  EXPECT_EQ(f.Player(1, 4).MonthlyAtBats[0], 250);
  RemoveAtBatForSacrifice(f.p);
  // A month that stands at 250 is not reduced by a sacrifice, while the replay line goes from 2
  // back to 1.
  EXPECT_EQ(f.Player(1, 4).MonthlyAtBats[0], 250);
  EXPECT_EQ(f.BattingLine(1, 4, 2, kReplayKind).AtBats, 1);
}

TEST(CreditAtBat, FullByteCountsStopAtTheirLimit) {
  GameFixture f;
  f.Bat(1, 4);
  f.g.BasesLoadedFlag = 1;
  // 255 and 32767 are the largest values of an unsigned byte and a signed 16-bit number. Each full
  // count must hold rather than wrap, while the game line still counts and the game goes on.
  f.Player(1, 4).LoadedAtBats = 255;
  f.Player(1, 4).SplitBattingLines[static_cast<std::size_t>(StatLineIndex(2, kReplayKind))].AtBats = 32767;
  CreditAtBat(f.p);
  EXPECT_EQ(f.Player(1, 4).LoadedAtBats, 255);
  EXPECT_EQ(f.BattingLine(1, 4, 2, kReplayKind).AtBats, 32767);
  EXPECT_EQ(f.BattingLine(1, 4, 2, kGameKind).AtBats, 1);
  EXPECT_EQ(f.p.session.GameInProgress, "Y");
}

TEST(CreditAtBat, AfterTheGameEndedTheScreenSaysSo) {
  GameFixture f;
  f.Bat(1, 4);
  f.p.session.GameOver = "Y";
  CreditAtBat(f.p);
  ASSERT_EQ(f.view->notices.size(), 1u);
  EXPECT_EQ(f.view->notices[0], "Game Done");
  // The notice does not stop the credit: the at-bat is still counted.
  EXPECT_EQ(f.BattingLine(1, 4, 2, kGameKind).AtBats, 1);
}

TEST(CreditAtBat, PlayoffGamesCountInThePlayoffRecord) {
  GameFixture f;
  // With this flag set, the at-bat and the sacrifice go to the playoff lines, where element 1 is
  // split 2, and the regular game and team counts stay at 0. Removal has to follow the same flag
  // to find them.
  f.g.PlayoffGameFlag = "Y";
  f.Bat(1, 4);
  CreditAtBat(f.p);
  CreditSacrifice(f.p);
  EXPECT_EQ(f.Playoff(1, 4).PlayoffBattingLines[1].AtBats, 1);
  EXPECT_EQ(f.Playoff(2, 1).PlayoffPitchingLines[1].AtBats, 1);
  EXPECT_EQ(f.Playoff(1, 4).PlayoffBattingLines[1].SacrificeHits, 1);
  EXPECT_EQ(f.BattingLine(1, 4, 2, kGameKind).AtBats, 0);
  EXPECT_EQ(f.VsTeam(1, 4).VsTeamAtBats[static_cast<std::size_t>(Opp(2))], 0);
  RemoveAtBatForSacrifice(f.p);
  EXPECT_EQ(f.Playoff(1, 4).PlayoffBattingLines[1].AtBats, 0);
  EXPECT_EQ(f.Playoff(2, 1).PlayoffPitchingLines[1].AtBats, 0);
}

}  // namespace
}  // namespace bb
