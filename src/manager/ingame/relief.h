// The computer manager's relief pitching: the ranking of the bullpen by the role the
// situation calls for, the removal judgement, the choice of the new pitcher and his
// entry. Every routine names the side it works for; what a routine leaves for the
// next one is in the game's ManagerScratch (Relief).
#pragma once

#include <array>
#include <cstdint>

#include "engine/session/manager_scratch.h"

namespace bb {

struct Program;
struct PlayerRecord;
struct ManagerRecord;

// Sizes up the fielding side `side`'s pitching: the role wanted, the closer and setup
// candidates of its own bullpen, the current pitcher's pitches left and the situation
// values the decisions after it read. Every output is set afresh.
// With `keep`, the ranking is also copied there with the number of draws it made,
// and marked valid when it read none of their values.
// What the closer and setup scores of a ranking read of the game, as it ranked.
struct RankingScoreInputs {
  int inning = 1, outs = 0, regulation = 9;
  int hand = 2;  // the current batter's: 1 left, else right
  int outsRemaining = 0, pitchesToFinishGame = 100;
};
// BestCloser and BestSetupMan while a ranking's scores wait to be worked out.
inline constexpr int kScoresPending = -1;
struct KeptRanking {
  bool valid = false;
  ReliefSituation situation;
  std::uint64_t draws = 0;
  // The candidates a ranking left unscored (see deferScores), in roster order, what
  // their scores read, and the pitcher on the mound with the scores they must beat.
  int side = 0;
  RankingScoreInputs inputs;
  int pitcher = 0;
  double openCloser = 0, openSetup = 0;
  int unscored = 0;
  // Only the first `unscored` are ever written and read: left unset otherwise, as a
  // ranking is kept before every batter.
  std::array<std::uint8_t, 101> places;
};
// With `deferScores` (and `keep`, which holds what the scoring needs), the scores that
// pick BestCloser and BestSetupMan are left for ScoredRelief, which most decisions
// never ask for (both read kScoresPending until then). Their draws are made in place
// either way; a candidate whose score reads its draws (a pitcher of a season before
// 1940) is scored in place, with every candidate listed before him.
// With `unskipped`, the ranking's unread draws at its end are not skipped but left
// there for the caller, who skips them before the next draw is made.
const ReliefSituation& RankRelieversByRole(Program& p, int side, KeptRanking* keep = nullptr,
                                           bool deferScores = false, std::uint64_t* unskipped = nullptr);
// RateAvailableSubstitutes after `unreadBefore` draws still to be skipped (a ranking's
// left unskipped): a kept rating skips them with its own in one step.
const SubstituteCounts& RateAvailableSubstitutes(Program& p, int side, std::uint64_t unreadBefore);
// The game's relief situation with BestCloser and BestSetupMan scored: the deferred
// scores of the ranking `kept` holds are worked out, within the decision that ranked
// (the game unchanged since). Makes no draws.
const ReliefSituation& ScoredRelief(Program& p, const KeptRanking* kept);
// The same ranking again for a decision in which nothing it reads has changed since
// `kept` was made: a valid kept ranking is restored and its draws skipped, which
// leaves the situation, the generator and the draw count as ranking anew would;
// otherwise the side is ranked anew.
const ReliefSituation& RankRelieversAgain(Program& p, int side, const KeptRanking* kept);
// The pitches a reliever needs to finish the game from this inning and out count.
int PitchesToFinishGameAt(int inning, int outs);

// The removal judgement's outcome.
enum class RemovalOutcome : std::uint8_t { None, Keep, Pull, PullForced };

// Chooses the side's new pitcher (bullpen chart, else by score, else a fallback
// pass) and brings him in; nothing changes when nobody can come in, except that an
// empty mound is never left empty while anybody can pitch. True when a pitcher came in.
// `kept`, when given, is the ranking the same decision made of the unchanged game; it
// stands in for ranking the bullpen again (see RankRelieversAgain).
bool ChooseNewPitcher(Program& p, int side, const KeptRanking* kept = nullptr);
// The pitcher the choice would bring in now (0 when none), without bringing him in.
int PickNewPitcher(Program& p, int side, const KeptRanking* kept = nullptr);
// Puts `pitcher` on the side's mound and mends the lineup; false when a human
// opponent declined the change (or had already been asked during this play).
bool BringInReliever(Program& p, int side, int pitcher);


// The relief score of candidate `r` of `side` (0 excludes); `fallbackPass` is the
// second pass of the choice; `scheduledStarter` tells whether a daily lineup lists him
// as a starter soon.
struct ReliefScoreInput {
  int side = 1;
  int scoreState = 3;
  int inningGroup = 0;
  bool fallbackPass = false;
  // The side's manager record and its team's games played, the same for every
  // candidate: looked up once by a caller that scores many (null: by the score).
  const ManagerRecord* manager = nullptr;
  int teamGames = 0;
  // The side's active starting pitchers: read only for a rested arm of a later era,
  // so a choice counts them at the first score that asks (-1 until then), and a
  // caller without a count of its own leaves it to the manager's notes (-2).
  mutable int activeStarters = -2;
};
double ReliefScore(Program& p, const ReliefScoreInput& in, int r, bool* scheduledStarter = nullptr);
// The draws ReliefScore(p, in, r) makes when its score is certainly 0 (a man who has
// never pitched and holds no rank of the bullpen chart), else -1. Such a man never
// beats anybody: a choice passes him by his draws alone.
int NilReliefScoreDraws(Program& p, const ReliefScoreInput& in, int r);

// The chart rows of the bullpen grid: score state 0..6 by the fielding side's lead,
// inning group 0..6 by the inning.
int ReliefScoreState(int lead);
int ReliefInningGroup(int inning);

// The relief don't-pitch-past test: a limit (1..9) is passed once the scaled inning
// is above it; 0 (no rule) and 10 ("Never") set no limit.
bool PastDontPitchInning(int limit, int scaledInning);

}  // namespace bb
