// The matchup of a batter and a pitcher as the screens show it: the hands each
// faces and whether either is over his usage limits. A look only: nothing of the
// play in progress changes.
#pragma once

namespace bb {

struct Program;

struct MatchupSetup {
  int BatterSplit = 2;   // 1 facing a left-handed pitcher, 2 a right-handed one
  int PitcherSplit = 2;  // 1 facing a left-handed batter, 2 a right-handed one
  int BatterUsagePenaltyFlag = 0;
  int PitcherUsagePenaltyFlag = 0;
};

// The batter at `batter` of the batting side against the pitcher at `pitcher` of
// the fielding side (roster indexes; 0 for nobody, which gives no penalty).
MatchupSetup SetupMatchup(Program& p, int batter, int pitcher);

}  // namespace bb
