#include "game/posting/season_bookkeeping.h"

#include <functional>

#include <gtest/gtest.h>

#include "game/posting/post_game_injury.h"
#include "game/posting/posting_common.h"
#include "game/posting/posting_unit.h"
#include "platform/files/record_file.h"
#include "store/journal/journal.h"
#include "records/manager_record.h"
#include "records/player/player_satellites.h"

namespace bb {
namespace {

using test::PostingUnit;

// A four-hit game with a homer, a triple and a double: a cycle and a four-hit game.
TEST_F(PostingUnit, SpecialGamesAndSplits) {
  Score(3, 5);
  p.working->TeamSlot = 2;
  InLineup(2, 3);
  StatLine& b = Bat(2, 3);
  b.AtBats = 5;
  b.BaseHits = 4;
  b.HomeRuns = 1;
  b.Triples = 1;
  b.Doubles = 1;
  Pitched(2, 1, 18, 2, 5);
  Pitched(2, 2, 9, 1, 2);
  PitchersUsed(2, {1, 2});
  CreditSpecialGames(p);
  const PlayerExtraRecord& x = SlotExtra(p, 2, 3);
  EXPECT_EQ(x.Cycles, 1);
  EXPECT_EQ(x.MultiHitGames[2], 1);  // four hits
  EXPECT_EQ(x.MultiRbiGames[0], 0);  // one home run is no multi-homer game
  const PlayerExtraRecord& starter = SlotExtra(p, 2, 1);
  EXPECT_EQ(starter.SituationOuts[1], 18);  // at home
  EXPECT_EQ(starter.SituationOuts[2], 18);  // as the starter
  EXPECT_EQ(SlotExtra(p, 2, 2).SituationEarnedRuns[3], 1);  // in relief
}

// A complete-game shutout no-hitter: started, complete, shutout, no-hitter and a
// perfect game; not finished (one pitcher only); the decision streak and the team's
// won-lost follow.
TEST_F(PostingUnit, ACompleteGameNoHitter) {
  GameState& g = *p.game;
  Score(0, 2);
  g.HitsBySide = {0, 0, 6};
  p.working->TeamSlot = 2;
  Pitched(2, 1, 27, 0, 0, 0, 11);
  PitchersUsed(2, {1});
  PitchersUsed(1, {1});
  g.WinningPitcher = 1;
  SlotExtra(p, 2, 1).DecisionStreak = -3;
  TeamRecord& home = p.directory->TeamTable[2];
  home.WinStreak = -1;
  CreditPlayerGames(p);
  CreditTeamAndDecisions(p);
  const PlayerRecord& r = SlotPlayer(p, 2, 1);
  const PitchingTotalsLine& replay = r.PitchingTotals[kReplayKind - 1];
  EXPECT_EQ(replay.GamesStarted, 1);
  EXPECT_EQ(replay.GamesFinished, 0);
  EXPECT_EQ(replay.CompleteGames, 1);
  EXPECT_EQ(replay.Shutouts, 1);
  EXPECT_EQ(replay.GamesPitched, 1);
  EXPECT_EQ(replay.Wins, 1);
  EXPECT_EQ(r.QualityStarts[1], 1);
  const PlayerExtraRecord& x = SlotExtra(p, 2, 1);
  EXPECT_EQ(x.NoHitters, 1);
  EXPECT_EQ(x.PerfectGames, 1);
  EXPECT_EQ(x.DecisionStreak, 1);
  EXPECT_EQ(home.ReplayWins, 1);
  EXPECT_EQ(home.WinStreak, 1);
  EXPECT_EQ(home.HomeWins, 1);
  EXPECT_EQ(home.DivisionWins, 1);
  EXPECT_EQ(home.LastTenResults[0], 2);
  EXPECT_EQ(home.TeamPitchingTotals[1].Shutouts, 1);
  EXPECT_EQ(home.TeamPitchingTotals[1].Wins, 1);
  EXPECT_EQ(home.TeamPitchingTotals[1].OutsPitched, 27);
  EXPECT_EQ(p.directory->ManagerTable[2].OneRunWins, 0);
}

// The loser after a five-game win streak; the loss goes to the last pitcher when
// none was kept; a pinch hitter's games and his days in a row.
TEST_F(PostingUnit, TheLosingSlot) {
  GameState& g = *p.game;
  Score(3, 4);
  p.working->TeamSlot = 1;
  TeamRecord& visitors = p.directory->TeamTable[1];
  visitors.WinStreak = 5;
  visitors.LastTenResults = {2, 2, 2, 2, 2, 1, 1, 0, 0, 0};
  Pitched(1, 1, 21, 3, 8);
  Pitched(1, 2, 3, 1, 2);
  PitchersUsed(1, {1, 2});
  g.LosingPitcher = 0;
  InLineup(1, 9);
  Bat(1, 9).AtBats = 1;
  Player(1, 9).ConsecutiveDaysPlayed = 4;
  CreditPlayerGames(p);
  CreditTeamAndDecisions(p);
  EXPECT_EQ(g.LosingPitcher, 2);
  EXPECT_EQ(SlotPlayer(p, 1, 2).PitchingTotals[kReplayKind - 1].Losses, 1);
  EXPECT_EQ(SlotPlayer(p, 1, 2).PitchingTotals[kReplayKind - 1].GamesFinished, 1);
  EXPECT_EQ(visitors.WinStreak, -1);
  EXPECT_EQ(visitors.ReplayLosses, 1);
  EXPECT_EQ(visitors.LastTenResults, (std::array<std::uint8_t, 10>{1, 2, 2, 2, 2, 2, 1, 1, 0, 0}));
  EXPECT_EQ(p.directory->ManagerTable[1].OneRunLosses, 1);
  const PlayerRecord& ph = SlotPlayer(p, 1, 9);
  EXPECT_EQ(ph.BattingExtrasByKind[kReplayKind - 1].GamesPlayed, 1);
  EXPECT_EQ(ph.ConsecutiveDaysPlayed, 0);  // one plate appearance, no fielding game
  EXPECT_EQ(ph.BattingExtrasByKind[kReplayKind - 1].CurrentHitStreak, 0);
}

// Holds are cleared for the pitchers of record on their own side and for a pitcher
// without an out; the others' count.
TEST_F(PostingUnit, HoldsOnThePitchersOwnSide) {
  GameState& g = *p.game;
  Score(3, 5);
  g.WinningPitcher = 2;
  g.SavePitcher = 4;
  g.LosingPitcher = 3;
  p.working->TeamSlot = 1;
  Pitched(1, 3, 6, 1, 3);
  Pitching(1, 3).Holds = 1;  // the loser's pitcher of record: cleared
  Pitched(1, 2, 3, 0, 0);
  Pitching(1, 2).Holds = 1;  // the winner's index on the losing side: kept
  Pitched(1, 5, 0, 0, 1);
  Pitching(1, 5).Holds = 1;  // no out: cleared
  PitchersUsed(1, {1, 2, 3, 5});
  CreditTeamAndDecisions(p);
  EXPECT_EQ(SlotPlayer(p, 1, 3).PitchingTotals[kReplayKind - 1].Holds, 0);
  EXPECT_EQ(SlotPlayer(p, 1, 2).PitchingTotals[kReplayKind - 1].Holds, 1);
  EXPECT_EQ(SlotPlayer(p, 1, 5).PitchingTotals[kReplayKind - 1].Holds, 0);
}

// The team's totals take every count of this game, whoever holds it: a lone count of
// a player who did not otherwise play is added, and a pitcher of record who shows no
// count of this game still gives the team its decision.
TEST_F(PostingUnit, TeamTotalsTakeEveryLoneCount) {
  GameState& g = *p.game;
  Score(3, 5);
  p.working->TeamSlot = 2;
  const TeamRecord& t = p.directory->TeamTable[2];
  struct Case {
    const char* what;
    int k;
    std::function<void()> set;
    std::function<int()> total;
    int expected;
  };
  const Case cases[] = {
      {"poor plays", 3, [&] { SlotExtra(p, 2, 3).PoorPlays[9 + 2 - 1] = 2; },
       [&] { return int{t.TeamPitchingTotals[1].TeamPoorPlays}; }, 2},
      {"passed ball", 4, [&] { Player(2, 4).PassedBalls[kGameKind - 1] = 1; }, [&] { return int{t.TeamPassedBalls[1]}; }, 1},
      {"steals allowed", 5, [&] { Player(2, 5).CatcherStolenBasesAllowed[kGameKind - 1] = 2; },
       [&] { return int{t.StolenBasesAllowed[1]}; }, 2},
      {"caught stealing", 6, [&] { Player(2, 6).CatcherCaughtStealing[kGameKind - 1] = 1; },
       [&] { return int{t.RunnersCaughtStealing[1]}; }, 1},
      {"outfield assist", 7, [&] { Field(2, 7, 8).Assists = 1; }, [&] { return int{t.OutfieldAssists[1]}; }, 1},
      {"stolen base", 8, [&] { Extra(2, 8).StolenBases = 1; }, [&] { return int{t.TeamRunTotals[1].StolenBases}; }, 1},
      {"hit versus a left-hander", 9, [&] { BlockLine(Player(2, 9).SplitBattingLines, 1, kGameKind).BaseHits = 1; },
       [&] { return int{t.TeamBattingLines[U(TeamLineIndex(1, kReplayKind))].BaseHits}; }, 1},
      {"win without a count", 10, [&] { g.WinningPitcher = 10; }, [&] { return int{t.TeamPitchingTotals[1].Wins}; }, 1},
      {"save without a count", 11, [&] { g.SavePitcher = 11; }, [&] { return int{t.TeamPitchingTotals[1].Saves}; }, 1},
  };
  for (const Case& c : cases) c.set();
  CreditTeamAndDecisions(p);
  for (const Case& c : cases) EXPECT_EQ(c.total(), c.expected) << c.what << " of player " << c.k;
  // Nobody struck out or was put out: the totals of counts nobody holds stay 0.
  EXPECT_EQ(t.TeamFieldingTotals[1].Putouts, 0);
  EXPECT_EQ(t.TeamBattingLines[U(TeamLineIndex(2, kReplayKind))].Strikeouts, 0);
}

struct InjuryFixture : PostingUnit {
  void SetUp() override {
    PostingUnit::SetUp();
    p.rules->LeagueRules.LeagueRuleFlags[rule_flag::kPostGameInjuries] = 1;
    InLineup(2, 4);
    Bat(2, 4).AtBats = 4;
    p.working->InjuryEligible[2][4] = 1;
  }
  int Hurt() {
    Journal j(t.league());
    const int k = DrawPostGameInjury(p, j);
    j.Commit();
    return k;
  }
  std::string History() {
    const auto file = p.LeagueFile("ZTInjuryHistory.txt");
    if (!FileExists(file)) return std::string();
    const Bytes b = ReadWholeFile(file);
    return std::string(b.begin(), b.end());
  }
};

// A post-game injury of ten days: the return date, the note and the history line.
TEST_F(InjuryFixture, APlayerHurtAfterTheGame) {
  Player(2, 4).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 6))].GamesAtPosition = 100;
  Player(2, 4).BattingExtrasByKind[kRealKind - 1].GamesPlayed = 100;
  p.working->InjuryLengthDays[2][4] = 10;  // 12 days out
  Draw(5, 1);     // the post-game draw
  Draw(30, 30);   // the note's room
  Draw(100, 4);   // roster index
  Draw(2, 2);     // side
  Draw(3, 1);     // hurt
  Draw(21, 7);    // the injury type
  Draw(10, 2);
  Draw(20, 20);
  EXPECT_EQ(Hurt(), 4);
  EXPECT_EQ(Player(2, 4).InjuredUntilMonth, 6);
  EXPECT_EQ(Player(2, 4).InjuredUntilDay, 17);
  EXPECT_EQ(p.game->InjuryNoteText, "Last2_4(Jun 17)");
  EXPECT_EQ(History(), "Jun 5   New York        First Last2_4 SS (Jun 17)\r\n");
  EXPECT_EQ(SlotExtra(p, 2, 4).InjuryType, 7);
  EXPECT_EQ(p.rng.QueuedCount(), 0u);
}

// An injury of one day stores no date and writes no line but sets the type; a full
// injury note stops the draw.
TEST_F(InjuryFixture, ShortInjuriesAndFullNotes) {
  p.working->InjuryLengthDays[2][4] = 1;  // Int(1.2) = 1 day
  for (auto [n, v] : std::vector<std::pair<int, int>>{{5, 1}, {30, 30}, {100, 4}, {2, 2}, {3, 1}, {21, 9}, {10, 2}, {20, 1}}) Draw(n, v);
  EXPECT_EQ(Hurt(), 4);
  EXPECT_EQ(Player(2, 4).InjuredUntilMonth, 0);
  EXPECT_EQ(History(), "");
  EXPECT_EQ(SlotExtra(p, 2, 4).InjuryType, 9);
  p.game->InjuryNoteText = std::string(50, 'x');
  Draw(5, 1);
  Draw(30, 30);  // 50 is not shorter than 30 + 20
  EXPECT_EQ(Hurt(), 0);
  EXPECT_EQ(p.rng.QueuedCount(), 0u);
}

// Daily form: 4, moved by two draws, or a new draw; out of range is 4.
TEST_F(PostingUnit, DailyForm) {
  struct Case {
    std::vector<std::pair<int, int>> draws;
    int form;
  };
  const Case cases[] = {{{{5, 2}, {10, 2}}, 4}, {{{5, 1}, {3, 3}, {3, 1}, {10, 2}}, 6}, {{{5, 2}, {10, 1}, {7, 7}}, 7}};
  for (const Case& c : cases) {
    for (auto [n, v] : c.draws) Draw(n, v);
    RollDailyForm(p, 2, 3);
    EXPECT_EQ(Player(2, 3).FormLevel, c.form);
    EXPECT_EQ(p.rng.QueuedCount(), 0u);
  }
}

}  // namespace
}  // namespace bb
