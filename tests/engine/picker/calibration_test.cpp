#include <gtest/gtest.h>

#include <cmath>

#include "program/program.h"
#include "engine/session/game_state.h"
#include "engine/picker/league_calibration.h"
#include "program/directory_state.h"
#include "records/player_record.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

struct League {
  test::TestProgram tp;
  std::int16_t next = 1;
  Program& p() { return tp.p(); }
  League() {
    for (int team : {1, 2, 45, 90}) p().directory->TeamTable[team].TeamInUse = 1;
  }
  void Add(PlayerRecord r, int team = 1) {
    r.PlayerRecordNumber = next++;
    r.PlayerTeamNumber = static_cast<std::int16_t>(team);
    WritePlayerRecord(p(), r);
  }
  // Reads every record: the stride and the first record both drawn as 1.
  CalibrationFactors Run(int league = 1) {
    p().rng.Queue(0.1), p().rng.Queue(0.05);
    CalibrationFactors f;
    CalibrateFromPlayerFile(p(), p().LeagueFile(kPlayerFileName), league, f);
    return f;
  }
};

PlayerRecord Batter(char bats, int realAb, int realHits, int replayAb, int replayHits) {
  PlayerRecord r;
  r.Bats = bats;
  StatLine& a = BlockLine(r.SplitBattingLines, 2, kRealKind);
  a.AtBats = static_cast<std::int16_t>(realAb), a.BaseHits = static_cast<std::int16_t>(realHits);
  StatLine& b = BlockLine(r.SplitBattingLines, 2, kReplayKind);
  b.AtBats = static_cast<std::int16_t>(replayAb), b.BaseHits = static_cast<std::int16_t>(replayHits);
  return r;
}

TEST(Calibration, ReplayHitFactorWeighsPlayersByTheirReplayShare) {
  League l;
  for (int i = 0; i < 12; ++i) l.Add(Batter('R', 100, 25, 100, 25));
  for (int i = 0; i < 12; ++i) l.Add(Batter('R', 100, 30, 200, 56));  // weight 2
  CalibrationFactors f = l.Run();
  double real = (25.0 + 2 * 30) / (100 + 2 * 100), replay = (25.0 + 2 * 56) / (100 + 2 * 200);
  EXPECT_NEAR(f.Replay[kReplayHitMeasure][ReplayFactorIndex(2, 2)], std::pow(real / replay, 3), 1e-12);
  EXPECT_DOUBLE_EQ(f.Replay[kReplayHitMeasure][ReplayFactorIndex(2, 1)], 1);  // no left-handed batters
  EXPECT_DOUBLE_EQ(f.Replay[kReplayWalkMeasure][ReplayFactorIndex(2, 2)], 1);  // no walks
}

TEST(Calibration, FactorsAreHeldToTheirRanges) {
  League l;
  // Real average 10 % above the replay's: 1.1 cubed is 1.331, held to 1.2.
  for (int i = 0; i < 24; ++i) l.Add(Batter('L', 100, 33, 100, 30));
  CalibrationFactors f = l.Run();
  EXPECT_DOUBLE_EQ(f.Replay[kReplayHitMeasure][ReplayFactorIndex(2, 1)], 1.2);
}

TEST(Calibration, ErrorFactorAndSwitchHittersInBothKinds) {
  League l;
  for (int i = 0; i < 24; ++i) {
    PlayerRecord r;
    r.Bats = 'S';  // no at-bats either: weight 1
    FieldingLine& a = r.FieldingByPosition[FieldingIndex(kRealKind, 6)];
    a.Putouts = 100, a.Assists = 191, a.FieldingErrors = 19;
    FieldingLine& b = r.FieldingByPosition[FieldingIndex(kReplayKind, 6)];
    b.Putouts = 100, b.Assists = 190, b.FieldingErrors = 20;
    r.BattingExtrasByKind[0].StolenBases = 2;
    r.BattingExtrasByKind[1].StolenBases = 2;
    l.Add(r);
  }
  CalibrationFactors f = l.Run();
  // A real error rate 5 % below the replay's.
  EXPECT_NEAR(f.PositionErrorFactor[6], std::pow(0.95, 3), 1e-12);
  EXPECT_DOUBLE_EQ(f.PositionErrorFactor[5], 1);
  // Steals without caught stealing fail their test and stay exactly 1.
  EXPECT_DOUBLE_EQ(f.StealAttemptFactor, 1);
  EXPECT_DOUBLE_EQ(f.StealSuccessFactor, 1);
  EXPECT_DOUBLE_EQ(f.DoublePlayFactor, 1);
}

TEST(Calibration, OnlyTheLeaguesTeamsInUseCount) {
  League l;
  for (int i = 0; i < 24; ++i) l.Add(Batter('R', 100, 25, 100, 25));
  for (int i = 0; i < 10; ++i) l.Add(Batter('R', 100, 40, 100, 20), 45);  // league 2: skipped
  for (int i = 0; i < 10; ++i) l.Add(Batter('R', 100, 40, 100, 20), 5);   // not in use: skipped
  CalibrationFactors f = l.Run(1);
  EXPECT_DOUBLE_EQ(f.Replay[kReplayHitMeasure][ReplayFactorIndex(2, 2)], 1);
  for (int i = 0; i < 10; ++i) l.Add(Batter('R', 100, 26, 100, 25), 90);  // outside both leagues, in use
  CalibrationFactors g = l.Run(1);
  EXPECT_GT(g.Replay[kReplayHitMeasure][ReplayFactorIndex(2, 2)], 1);
}

TEST(Calibration, SmallFilesAndTheGameStateHook) {
  League l;
  for (int i = 0; i < 20; ++i) l.Add(Batter('L', 100, 40, 100, 20));
  CalibrationFactors f;
  f.FlyBallFactor = 1.1;  // a factor the pass does not reset keeps its value
  CalibrateFromPlayerFile(l.p(), l.p().LeagueFile(kPlayerFileName), 1, f);
  EXPECT_DOUBLE_EQ(f.Replay[kReplayHitMeasure][ReplayFactorIndex(2, 1)], 1);
  EXPECT_DOUBLE_EQ(f.FlyBallFactor, 1.1);

  for (int i = 0; i < 10; ++i) l.Add(Batter('L', 100, 40, 100, 20));
  l.p().game->PositionErrorFactor[3] = 0.9;
  CalibrateLeagueFactors(l.p(), 1);
  EXPECT_DOUBLE_EQ(l.p().game->ReplayFactors[kReplayHitMeasure][ReplayFactorIndex(2, 1)], 1.2);
  EXPECT_DOUBLE_EQ(l.p().game->PositionErrorFactor[3], 1);  // reset by the pass
}

}  // namespace
}  // namespace bb
