#include "league/player_reset.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "store/team/opponent_stats_upgrade.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Every line of every kind holds figures no empty line has: each member its own value.
void FillLines(PlayerRecord& r, PlayerExtraRecord& x, int seed) {
  int v = seed;
  auto next = [&v] { return static_cast<std::uint8_t>(1 + (v++ % 200)); };
  for (StatBlock* block : {&r.SplitBattingLines, &r.SplitPitchingLines}) {
    for (StatLine& l : *block) {
      l.AtBats = next();
      l.HomeRuns = next();
      l.Triples = next();
      l.Doubles = next();
      l.BaseHits = next();
      l.BasesOnBalls = next();
      l.Strikeouts = next();
      l.RunsBattedIn = next();
      l.IntentionalWalks = next();
      l.HitByPitch = next();
      l.SacrificeHits = next();
      l.SacrificeFlies = next();
    }
  }
  for (BattingExtraLine& l : r.BattingExtrasByKind) {
    l.GamesPlayed = next();
    l.BatterRuns = next();
    l.StolenBases = next();
    l.LongestHitStreak = next();
    l.SeasonSacrificeFlies = next();
  }
  for (PitchingTotalsLine& l : r.PitchingTotals) {
    l.GamesPitched = next();
    l.Wins = next();
    l.EarnedRuns = next();
    l.OutsPitched = next();
    l.Pickoffs = next();
  }
  for (FieldingLine& l : r.FieldingByPosition) {
    l.GamesAtPosition = next();
    l.Putouts = next();
    l.Assists = next();
    l.FieldingErrors = next();
    l.DoublePlaysTurned = next();
    l.TriplePlaysTurned = next();
    l.GreatPlays = next();
    l.GamesStartedAtPosition = next();
  }
  for (auto* pair : {&x.InheritedRunners, &x.InheritedRunnersScored, &x.RunSupportOuts, &x.RunSupportRuns,
                     &x.DhGamesStarted, &x.DhGames})
    for (auto& n : *pair) n = next();
  for (auto& n : x.PlayerLeftOnBase) n = next();
  for (auto& n : x.OutsAtPosition) n = next();
  for (auto* pair : {&x.InsideParkHomeRuns, &x.BuntSingles})
    for (auto& n : *pair) n = next();
  for (auto* six : {&x.OutfieldArmPlays, &x.HomeRunsRobbed})
    for (auto& n : *six) n = next();
}

// The current game's lines emptied one by one, as the start of a game asks.
void EmptyGameLines(PlayerRecord& r, PlayerExtraRecord& x) {
  for (int split = 1; split <= 2; ++split) {
    r.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(split, kGameKind))] = StatLine{};
    r.SplitPitchingLines[static_cast<std::size_t>(StatLineIndex(split, kGameKind))] = StatLine{};
  }
  r.BattingExtrasByKind[kGameKind - 1] = BattingExtraLine{};
  r.PitchingTotals[kGameKind - 1] = PitchingTotalsLine{};
  for (int pos = 1; pos <= 9; ++pos)
    r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kGameKind, pos))] = FieldingLine{};
  x.InheritedRunners[1] = x.InheritedRunnersScored[1] = 0;
  x.RunSupportOuts[1] = x.RunSupportRuns[1] = 0;
  x.DhGamesStarted[1] = x.DhGames[1] = 0;
  x.PlayerLeftOnBase[2] = 0;
  for (std::size_t k = 9; k < 18; ++k) x.OutsAtPosition[k] = 0;
  x.InsideParkHomeRuns[1] = x.BuntSingles[1] = 0;
  for (std::size_t k = 3; k < 6; ++k) x.OutfieldArmPlays[k] = x.HomeRunsRobbed[k] = 0;
  // The catcher's, pitcher's and fielder's counts of the game.
  const auto game = static_cast<std::size_t>(kGameKind - 1);
  r.PassedBalls[game] = 0;
  r.CatcherStolenBasesAllowed[game] = r.PitcherStolenBasesAllowed[game] = 0;
  r.CatcherCaughtStealing[game] = r.PitcherCaughtStealing[game] = 0;
  r.LeftOnBaseCount[1] = 0;
  x.CatcherPickoffs[game] = 0;
  x.CatcherPlays[1] = 0;
  x.LongestHomeRun[1] = 0;
  for (std::size_t k = 9; k < 18; ++k) x.PoorPlays[k] = x.FieldingPlays[k] = 0;
}

void ExpectSameLines(const PlayerRecord& a, const PlayerRecord& b, const PlayerExtraRecord& xa,
                     const PlayerExtraRecord& xb) {
  EXPECT_EQ(a.SplitBattingLines, b.SplitBattingLines);
  EXPECT_EQ(a.SplitPitchingLines, b.SplitPitchingLines);
  EXPECT_EQ(a.BattingExtrasByKind, b.BattingExtrasByKind);
  EXPECT_EQ(a.PitchingTotals, b.PitchingTotals);
  EXPECT_EQ(a.FieldingByPosition, b.FieldingByPosition);
  EXPECT_EQ(xa.InheritedRunners, xb.InheritedRunners);
  EXPECT_EQ(xa.InheritedRunnersScored, xb.InheritedRunnersScored);
  EXPECT_EQ(xa.RunSupportOuts, xb.RunSupportOuts);
  EXPECT_EQ(xa.RunSupportRuns, xb.RunSupportRuns);
  EXPECT_EQ(xa.DhGamesStarted, xb.DhGamesStarted);
  EXPECT_EQ(xa.DhGames, xb.DhGames);
  EXPECT_EQ(xa.PlayerLeftOnBase, xb.PlayerLeftOnBase);
  EXPECT_EQ(xa.OutsAtPosition, xb.OutsAtPosition);
  EXPECT_EQ(xa.InsideParkHomeRuns, xb.InsideParkHomeRuns);
  EXPECT_EQ(xa.BuntSingles, xb.BuntSingles);
  EXPECT_EQ(xa.OutfieldArmPlays, xb.OutfieldArmPlays);
  EXPECT_EQ(xa.HomeRunsRobbed, xb.HomeRunsRobbed);
}

// Only the current game's lines of the one player asked for are emptied; the real
// and replay lines, his neighbours and any call outside the tables or with a set
// that is none of the three keep every figure.
TEST(ZeroPlayer, EmptiesTheCurrentGameLinesOfOnePlaceOnly) {
  struct Case {
    int slot, index, statSet;
    bool clears;
  };
  const Case cases[] = {
      {1, 1, 3, true},  {2, 100, 3, true}, {3, 50, 3, true},  {1, 7, 4, false}, {1, 7, 0, false},
      {4, 7, 3, true},  {0, 7, 3, false}, {kSlotCount + 1, 7, 3, false}, {1, 0, 3, false}, {1, 101, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << " place " << c.index << " set " << c.statSet);
    test::TestProgram t;
    WorkingSet& w = *t.p().working;
    // The place itself and both neighbours (where they exist) start full.
    for (int slot = 1; slot <= kSlotCount; ++slot)
      for (int k : {c.index - 1, c.index, c.index + 1})
        if (k >= 1 && k <= kRosterPlaces)
          FillLines(w.PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)],
                    w.PlayerExtraTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)], 7 * slot + k);
    const auto players = w.PlayerTable;
    const auto extras = w.PlayerExtraTable;
    ZeroPlayer(t.p(), c.slot, c.index, c.statSet);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      for (int k : {c.index - 1, c.index, c.index + 1}) {
        if (k < 1 || k > kRosterPlaces) continue;
        auto s = static_cast<std::size_t>(slot), i = static_cast<std::size_t>(k);
        PlayerRecord expected = players[s][i];
        PlayerExtraRecord expectedExtra = extras[s][i];
        if (c.clears && slot == c.slot && k == c.index) EmptyGameLines(expected, expectedExtra);
        ExpectSameLines(w.PlayerTable[s][i], expected, w.PlayerExtraTable[s][i], expectedExtra);
      }
    }
  }
}

// Records whose every byte holds something: each field decodes to a value no empty
// figure has (or to some text).
Bytes Filled(std::size_t length, int seed) {
  Bytes b(length);
  for (std::size_t i = 0; i < length; ++i) b[i] = static_cast<std::uint8_t>(1 + (i * 37 + static_cast<std::size_t>(seed)) % 200);
  return b;
}

// The game start clears every figure of the current game, the counts a box score
// prints for one game (passed balls, the catcher's and pitcher's steals and caught
// stealing, catcher pickoffs, poor plays) among them, and nothing of the other
// kinds: the whole records are compared byte for byte.
TEST(ZeroPlayer, ClearsEveryCurrentGameFigureOfBothRecordsAndNothingElse) {
  test::TestProgram t;
  WorkingSet& w = *t.p().working;
  PlayerRecord& r = w.PlayerTable[2][7];
  PlayerExtraRecord& x = w.PlayerExtraTable[2][7];
  r = DecodePlayerRecord(Filled(kPlayerRecordLength, 3));
  x = DecodePlayerExtraRecord(Filled(kPlayerExtraRecordLength, 5));
  PlayerRecord expected = r;
  PlayerExtraRecord expectedExtra = x;
  EmptyGameLines(expected, expectedExtra);
  ZeroPlayer(t.p(), 2, 7, 3);
  EXPECT_EQ(r.PassedBalls[kGameKind - 1], 0);
  EXPECT_EQ(x.PoorPlays[9 + 4], 0);
  EXPECT_EQ(x.CatcherPickoffs[kGameKind - 1], 0);
  EXPECT_NE(r.PassedBalls[kReplayKind - 1], 0);
  EXPECT_NE(x.PoorPlays[4], 0);
  EXPECT_EQ(EncodePlayerRecord(r), EncodePlayerRecord(expected));
  EXPECT_EQ(EncodePlayerExtraRecord(x), EncodePlayerExtraRecord(expectedExtra));
}


// The real and replay sets, cleared field by field as a person would list them: the
// kind's lines and per-kind counts; for the replay set also its fielding and the
// season's own figures; with no game in progress the season-only lines too.
void EmptyKind(PlayerRecord& r, PlayerExtraRecord& x, int kind) {
  const auto k = static_cast<std::size_t>(kind - 1);
  for (int split = 1; split <= 2; ++split) {
    r.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(split, kind))] = StatLine{};
    r.SplitPitchingLines[static_cast<std::size_t>(StatLineIndex(split, kind))] = StatLine{};
  }
  BattingExtraLine& e = r.BattingExtrasByKind[k];
  const std::uint8_t sh = e.SeasonSacrificeHits, sf = e.SeasonSacrificeFlies;
  e = BattingExtraLine{};
  e.SeasonSacrificeHits = sh;
  e.SeasonSacrificeFlies = sf;
  r.PitchingTotals[k] = PitchingTotalsLine{};
  r.PassedBalls[k] = 0;
  r.CatcherStolenBasesAllowed[k] = r.PitcherStolenBasesAllowed[k] = 0;
  r.CatcherCaughtStealing[k] = r.PitcherCaughtStealing[k] = 0;
  r.QualityStarts[k] = 0;
  x.PlayerLeftOnBase[k] = 0;
}

void EmptyReplaySeason(PlayerRecord& r, PlayerExtraRecord& x, bool keepMarks) {
  EmptyKind(r, x, kReplayKind);
  for (int pos = 1; pos <= 9; ++pos)
    r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, pos))] = FieldingLine{};
  r.LeftOnBaseCount[0] = 0;
  x.CatcherPickoffs[kReplayKind - 1] = 0;
  r.GameWinningRbis = 0;
  r.RispAtBats = 0;
  r.RispHits = r.RispHomeRuns = r.RispRbi = 0;
  r.TwoOutRispAtBats = r.TwoOutRispHits = r.TwoOutRispHomeRuns = r.TwoOutRispRbi = 0;
  r.LoadedAtBats = r.LoadedHits = r.LoadedHomeRuns = r.LoadedRbi = 0;
  r.ConsecutiveGamesCaught = 0;
  r.ConsecutiveDaysPlayed = 0;
  r.ExcludedFromLists = 0;
  x.Ejections = 0;
  x.GamesMissedInjured = 0;
  if (!keepMarks) {
    r.TradedCopy = 0;
    r.AcquiredFromTeam = "   ";
    r.StatsIncludeOtherTeam = 0;
    r.DemotionCount = 0;
    x.GamesMissedSuspended = 0;
    x.DayToDayFlag = 0;
  }
  x.InheritedRunners[0] = x.InheritedRunnersScored[0] = 0;
  x.RunSupportOuts[0] = x.RunSupportRuns[0] = 0;
  x.PitchesThrown = x.StrikesThrown = 0;
  x.DecisionStreak = x.LongestWinStreak = 0;
  x.StreakCounters = {};
  for (TopGameEntry& e : x.TopGames) e = TopGameEntry{};
  x.TopGameTieBreaks = {};
  for (std::size_t k = 0; k < 9; ++k) x.PoorPlays[k] = x.OutsAtPosition[k] = x.FieldingPlays[k] = 0;
  for (std::size_t k = 0; k < 3; ++k) x.HomeRunsRobbed[k] = x.OutfieldArmPlays[k] = 0;
  x.CatcherPlays[0] = 0;
  x.DhGamesStarted = {};
  x.DhGames = {};
  x.LongestHomeRun[0] = 0;
  x.SituationOuts = {};
  x.SituationEarnedRuns = {};
  x.NoHitters = x.PerfectGames = x.OneHitters = x.Cycles = 0;
  x.BuntSingles[0] = x.InsideParkHomeRuns[0] = 0;
  x.MultiHitGames = {};
  x.MultiRbiGames = {};
}

void EmptySeasonOnly(PlayerRecord& r, PlayerExtraRecord& x) {
  r.HomeBattingLine = r.ClutchBattingLine = r.PinchBattingLine = r.ReservedBattingLine = StatLine{};
  r.HomePitchingLine = r.ClutchPitchingLine = r.ReservedPitchingLine = StatLine{};
  r.ReachedOnInterference = 0;
  r.GameMvpAwards = 0;
  r.StealsOfSecond = r.StealsOfThird = r.StealsOfHome = 0;
  r.CaughtStealingSecond = r.CaughtStealingThird = r.CaughtStealingHome = 0;
  r.MonthlyAtBats = {};
  r.MonthlyHits = {};
  r.MonthlyHomeRuns = {};
  x.CatcherInterferences = 0;
  x.DayNightBattingLines = {};
  x.DayNightPitchingLines = {};
  x.MonthlyGamesPitched = {};
  x.MonthlyWins = {};
  x.MonthlyLosses = {};
  x.MonthlySaves = {};
  x.MonthlyOutsPitched = {};
  x.MonthlyEarnedRuns = {};
  ClearOlderVsTeamColumns(x);
}

// Both records filled in every byte, cleared by set, game state and scope, and
// compared byte for byte with the same records cleared field by field: nothing of
// the other sets, of the playoffs or of the player's identity and ratings changes.
TEST(ZeroPlayer, ClearsTheRealOrReplaySetOfBothRecordsAndNothingElse) {
  struct Case {
    const char* what;
    int statSet;
    ZeroPlayerScope scope;
    bool injuredAllSeason;
    bool gameInProgress;
  };
  const Case cases[] = {
      {"real", kRealKind, ZeroPlayerScope::Full, true, false},
      {"real during a game", kRealKind, ZeroPlayerScope::Full, false, true},
      {"replay", kReplayKind, ZeroPlayerScope::Full, false, false},
      {"replay during a game", kReplayKind, ZeroPlayerScope::Full, false, true},
      {"replay, injured all season", kReplayKind, ZeroPlayerScope::Full, true, false},
      {"replay keeping the transaction marks", kReplayKind, ZeroPlayerScope::KeepTransactionMarks, false, false},
      {"replay keeping the marks during a game", kReplayKind, ZeroPlayerScope::KeepTransactionMarks, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TestProgram t;
    t.p().session.GameInProgress = c.gameInProgress ? "Y" : "N";
    WorkingSet& w = *t.p().working;
    PlayerRecord& r = w.PlayerTable[1][12];
    PlayerExtraRecord& x = w.PlayerExtraTable[1][12];
    PlayerVsTeamRecord& v = w.PlayerRecord3Table[1][12];
    r = DecodePlayerRecord(Filled(kPlayerRecordLength, 11));
    x = DecodePlayerExtraRecord(Filled(kPlayerExtraRecordLength, 13));
    v = DecodePlayerVsTeamRecord(Filled(kPlayerVsTeamRecordLength, 17));
    r.InjuredUntilMonth = c.injuredAllSeason ? 99 : 5;
    const auto playoff = EncodePlayoffStatsRecord(w.PlayerPlayoffTable[1][12]);
    PlayerRecord expected = r;
    PlayerExtraRecord expectedExtra = x;
    PlayerVsTeamRecord expectedVs = v;
    if (c.statSet == kRealKind) {
      EmptyKind(expected, expectedExtra, kRealKind);
    } else {
      EmptyReplaySeason(expected, expectedExtra, c.scope == ZeroPlayerScope::KeepTransactionMarks);
      if (c.injuredAllSeason) expected.InjuredUntilMonth = expected.InjuredUntilDay = 0;
    }
    if (!c.gameInProgress) {
      EmptySeasonOnly(expected, expectedExtra);
      PlayerVsTeamRecord empty;
      empty.VsTeamMarker = expectedVs.VsTeamMarker;
      empty.raw = expectedVs.raw;
      expectedVs = empty;
    }
    ZeroPlayer(t.p(), 1, 12, c.statSet, c.scope);
    EXPECT_EQ(EncodePlayerRecord(r), EncodePlayerRecord(expected));
    EXPECT_EQ(EncodePlayerExtraRecord(x), EncodePlayerExtraRecord(expectedExtra));
    EXPECT_EQ(EncodePlayerVsTeamRecord(v), EncodePlayerVsTeamRecord(expectedVs));
    EXPECT_EQ(EncodePlayoffStatsRecord(w.PlayerPlayoffTable[1][12]), playoff);
    // A season-long injury is a replay mark; the real set leaves it.
    if (c.statSet == kRealKind && c.injuredAllSeason) {
      EXPECT_EQ(r.InjuredUntilMonth, 99);
    }
    EXPECT_EQ(r.DemotionCount == 0, c.statSet == kReplayKind && c.scope == ZeroPlayerScope::Full);
    EXPECT_NE(r.BattingExtrasByKind[kGameKind - 1].GamesPlayed, 0);
  }
}

// One row per group of cleared fields: a field of the group goes to zero under the
// sets, game state and scope that clear it, while a neighbour beside it in the
// record (another kind, a kept count, a marker) keeps its figure.
TEST(ZeroPlayer, EachGroupClearsItsFieldsAndKeepsItsNeighbour) {
  using Get = int (*)(const WorkingSet&);
  struct Row {
    const char* group;
    Get cleared;
    Get neighbour;
    // Which of set 1, set 2 (full), set 2 (synchronising) clear the field, with no
    // game in progress and with one in progress.
    bool bySet[3][2];
  };
#define F(expr) [](const WorkingSet& w) -> int { const auto& r = w.PlayerTable[1][5]; const auto& x = w.PlayerExtraTable[1][5]; const auto& v = w.PlayerRecord3Table[1][5]; (void)r; (void)x; (void)v; return static_cast<int>(expr); }
  const Row rows[] = {
      {"real batting extras keep the season sacrifices", F(r.BattingExtrasByKind[0].StolenBases),
       F(r.BattingExtrasByKind[0].SeasonSacrificeFlies), {{true, true}, {false, false}, {false, false}}},
      {"replay pitching totals, the game's stay", F(r.PitchingTotals[1].Wins), F(r.PitchingTotals[2].Wins),
       {{false, false}, {true, true}, {true, true}}},
      {"real quality starts", F(r.QualityStarts[0]), F(r.ListWithBatters), {{true, true}, {false, false}, {false, false}}},
      {"replay fielding, the real fielding stays", F(r.FieldingByPosition[FieldingIndex(2, 6)].Putouts),
       F(r.FieldingByPosition[FieldingIndex(1, 6)].Putouts), {{false, false}, {true, true}, {true, true}}},
      {"replay catcher pickoffs, the real ones stay", F(x.CatcherPickoffs[1]), F(x.CatcherPickoffs[0]),
       {{false, false}, {true, true}, {true, true}}},
      {"replay poor plays, the game's stay", F(x.PoorPlays[3]), F(x.PoorPlays[12]), {{false, false}, {true, true}, {true, true}}},
      {"season counters", F(r.ConsecutiveGamesCaught), F(r.ContractYear), {{false, false}, {true, true}, {true, true}}},
      {"games as designated hitter, both entries", F(x.DhGames[1]), F(x.Salary), {{false, false}, {true, true}, {true, true}}},
      {"transaction marks", F(r.DemotionCount), F(r.DraftRound), {{false, false}, {true, true}, {false, false}}},
      // A synchronisation posts every game again, and each game's end counts these.
      {"ejections", F(x.Ejections), F(x.DisciplineStamp), {{false, false}, {true, true}, {true, true}}},
      {"games missed injured", F(x.GamesMissedInjured), F(x.InjuryType), {{false, false}, {true, true}, {true, true}}},
      {"games missed suspended, a mark a synchronisation keeps", F(x.GamesMissedSuspended), F(x.InjuryType),
       {{false, false}, {true, true}, {false, false}}},
      {"home lines, the reserved line's neighbour stays", F(r.ReservedBattingLine.AtBats), F(r.SpareBattingLine.AtBats),
       {{true, false}, {true, false}, {true, false}}},
      {"monthly pitching", F(x.MonthlyWins[2]), F(x.MonthlyPitchingStamp), {{true, false}, {true, false}, {true, false}}},
      {"figures against each opponent, the marker stays", F(v.VsTeamHits[40]), F(v.VsTeamMarker),
       {{true, false}, {true, false}, {true, false}}},
      // The older tables: hits against opponent 1, and the column after the batting ones.
      {"older tables' mirrored columns, the others stay", F(static_cast<std::uint8_t>(x.LegacyVsTeamBlock[240])),
       F(static_cast<std::uint8_t>(x.LegacyVsTeamBlock[1280])), {{true, false}, {true, false}, {true, false}}},
  };
#undef F
  for (const Row& row : rows) {
    for (int set = 0; set < 3; ++set) {
      for (int inGame = 0; inGame < 2; ++inGame) {
        SCOPED_TRACE(testing::Message() << row.group << ", set case " << set << ", in game " << inGame);
        test::TestProgram t;
        t.p().session.GameInProgress = inGame ? "Y" : "N";
        WorkingSet& w = *t.p().working;
        w.PlayerTable[1][5] = DecodePlayerRecord(Filled(kPlayerRecordLength, 21));
        w.PlayerExtraTable[1][5] = DecodePlayerExtraRecord(Filled(kPlayerExtraRecordLength, 23));
        w.PlayerRecord3Table[1][5] = DecodePlayerVsTeamRecord(Filled(kPlayerVsTeamRecordLength, 29));
        const int before = row.cleared(w), neighbour = row.neighbour(w);
        ASSERT_NE(before, 0);
        ASSERT_NE(neighbour, 0);
        ZeroPlayer(t.p(), 1, 5, set == 0 ? kRealKind : kReplayKind,
                   set == 2 ? ZeroPlayerScope::KeepTransactionMarks : ZeroPlayerScope::Full);
        EXPECT_EQ(row.cleared(w), row.bySet[set][inGame] ? 0 : before);
        EXPECT_EQ(row.neighbour(w), neighbour);
      }
    }
  }
}

}  // namespace
}  // namespace bb
