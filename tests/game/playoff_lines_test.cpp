#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "game/box_score.h"
#include "game/playoff_lines.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/team_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

FieldingLine& GameFielding(PlayerRecord& r, int pos) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kGameKind, pos))];
}

TEST(PlayoffLines, TodayIsThePlayoffRecordLessItsStartCopy) {
  test::TestProgram t;
  Program& p = t.p();
  PlayoffStatsRecord& now = p.working->PlayerPlayoffTable[2][5];
  PlayoffStatsRecord& start = p.game->PlayerPlayoffStartTable[2][5];
  start.PlayoffBattingLines[1].AtBats = 40;
  now.PlayoffBattingLines[1].AtBats = 44;
  start.PlayoffBattingLines[1].HomeRuns = 3;
  now.PlayoffBattingLines[1].HomeRuns = 4;
  now.PlayoffBattingLines[1].IntentionalWalks = 9;  // not a derived count
  now.PlayoffPitchingTotals.OutsPitched = 27;
  now.PlayoffBattingExtras.BatterRuns = 2;
  // An edited record whose errors went below the start copy: today reads 0 and the
  // record is raised to the start copy.
  start.PlayoffFieldingLines[5].FieldingErrors = 4;
  now.PlayoffFieldingLines[5].FieldingErrors = 1;
  start.PlayoffFieldingLines[8].TriplePlaysTurned = 0;
  now.PlayoffFieldingLines[8].TriplePlaysTurned = 1;  // position 9: not derived
  now.PlayoffFieldingLines[7].TriplePlaysTurned = 1;
  PlayerRecord& r = p.working->PlayerTable[2][5];
  GameFielding(r, 9).TriplePlaysTurned = 6;

  ApplyGameStatDeltas(p);
  const StatLine& today = BlockLine(r.SplitBattingLines, 2, kGameKind);
  EXPECT_EQ(today.AtBats, 4);
  EXPECT_EQ(today.HomeRuns, 1);
  EXPECT_EQ(today.IntentionalWalks, 0);
  EXPECT_EQ(r.PitchingTotals[kGameKind - 1].OutsPitched, 27);
  EXPECT_EQ(r.BattingExtrasByKind[kGameKind - 1].BatterRuns, 2);
  EXPECT_EQ(GameFielding(r, 6).FieldingErrors, 0);
  EXPECT_EQ(now.PlayoffFieldingLines[5].FieldingErrors, 4);
  EXPECT_EQ(GameFielding(r, 8).TriplePlaysTurned, 1);
  EXPECT_EQ(GameFielding(r, 9).TriplePlaysTurned, 6);
}

// A saved playoff game resumed: the start copy is taken afresh and today's lines
// go back into the playoff records, so deriving them again gives the same lines.
TEST(PlayoffLines, ResumingAndDerivingAgainGivesTheSameLines) {
  test::TestProgram t;
  Program& p = t.p();
  PlayerRecord& r = p.working->PlayerTable[1][3];
  PlayoffStatsRecord& rec = p.working->PlayerPlayoffTable[1][3];
  rec.PlayoffBattingLines[0].AtBats = 30;
  rec.PlayoffBattingLines[0].BaseHits = 9;
  rec.PlayoffPitchingTotals.EarnedRuns = 5;
  rec.PlayoffFieldingLines[3].Putouts = 12;
  BlockLine(r.SplitBattingLines, 1, kGameKind).AtBats = 3;
  BlockLine(r.SplitBattingLines, 1, kGameKind).BaseHits = 2;
  r.PitchingTotals[kGameKind - 1].EarnedRuns = 1;
  GameFielding(r, 4).Putouts = 5;
  const PlayerRecord before = r;

  RestorePlayoffGameLines(p);
  EXPECT_EQ(rec.PlayoffBattingLines[0].AtBats, 33);
  EXPECT_EQ(p.game->PlayerPlayoffStartTable[1][3].PlayoffBattingLines[0].AtBats, 30);
  ApplyGameStatDeltas(p);
  EXPECT_EQ(BlockLine(r.SplitBattingLines, 1, kGameKind).AtBats, BlockLine(before.SplitBattingLines, 1, kGameKind).AtBats);
  EXPECT_EQ(BlockLine(r.SplitBattingLines, 1, kGameKind).BaseHits, 2);
  EXPECT_EQ(r.PitchingTotals[kGameKind - 1].EarnedRuns, 1);
  EXPECT_EQ(GameFielding(r, 4).Putouts, 5);
}

// The team's entry is cleared and then holds plain sums of its own players'
// playoff lines; a player of another team adds nothing.
TEST(PlayoffLines, TeamTotalsArePlainSumsOfTheTeamsPlayers) {
  test::TestProgram t;
  Program& p = t.p();
  WorkingSet& w = *p.working;
  w.TeamSlot = 2;
  w.CurrentTeam = 7;
  w.SlotTeamNumber[2] = 7;
  TeamRecord& totals = p.directory->PlayoffTeamTable[7];
  totals.TeamRunTotals[1].RunsScored = 99;  // left over from an earlier total
  for (int k = 1; k <= 3; ++k) {
    w.PlayerTable[2][static_cast<std::size_t>(k)].PlayerTeamNumber = static_cast<std::int16_t>(k == 3 ? 8 : 7);
    PlayoffStatsRecord& rec = w.PlayerPlayoffTable[2][static_cast<std::size_t>(k)];
    rec.PlayoffBattingLines[1].AtBats = 10;
    rec.PlayoffBattingExtras.BatterRuns = 2;
    rec.PlayoffPitchingTotals.Saves = 1;
    rec.PlayoffPitchingTotals.CompleteGames = 1;
    rec.PlayoffFieldingLines[0].DoublePlaysTurned = 3;
    rec.PlayoffFieldingLines[0].Putouts = 4;
  }
  SumTeamGameLines(p);
  EXPECT_EQ(totals.TeamBattingLines[3].AtBats, 20);
  EXPECT_EQ(totals.TeamRunTotals[1].RunsScored, 4);
  EXPECT_EQ(totals.TeamPitchingTotals[1].Saves, 2);
  EXPECT_EQ(totals.TeamPitchingTotals[1].CompleteGames, 2);
  EXPECT_EQ(totals.TeamFieldingTotals[1].DoublePlays, 6);
  EXPECT_EQ(totals.TeamFieldingTotals[1].Putouts, 8);
  // Totalling again gives the same, not twice as much.
  SumTeamGameLines(p);
  EXPECT_EQ(totals.TeamRunTotals[1].RunsScored, 4);
}

// A playoff game's set carries its series, round and playoff number.
TEST(PlayoffLines, APlayoffSetNamesItsSeriesAndRound) {
  test::TestProgram t;
  Program& p = t.p();
  GameState& g = *p.game;
  g.PlayoffGameFlag = "Y";
  g.GamePlayoffSeries = 13;
  BuildBoxScoreSet(p);
  const BoxScoreHeaderRecord& h = g.BoxSet.BoxHeaderRecord;
  EXPECT_EQ(h.PlayoffFlag, "Y");
  EXPECT_EQ(h.PlayoffSeriesNumber, 13);
  EXPECT_EQ(h.PlayoffRound, 3);
  EXPECT_EQ(h.PlayoffNumberMarker, kBoxMarker);
  EXPECT_EQ(h.SavedPlayoffNumber, 1);
}

}  // namespace
}  // namespace bb
