// Sizing up the fielding side's pitching before a change: the role the situation
// calls for, the closer and setup candidates of the side's own bullpen, and how
// many pitches the man on the mound has left.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

#include "engine/driver/driver_tools.h"
#include "engine/session/team_lookups.h"
#include "program/random_draws.h"
#include "manager/ingame/relief.h"
#include "manager/ingame/relief_tools.h"
#include "manager/ingame/unread_draws.h"
#include "platform/numbers/numbers.h"
#include "records/team_record.h"

namespace bb {

using namespace relief;

namespace {

// The ranking's draws. Most are made only to keep the sequence and their values are
// never read: they are counted, and the generator is moved past them in one step
// before the next draw that is read and when the ranking ends. Whether any value
// was read tells if ranking again in an unchanged game would come out the same.
class RankDraws {
 public:
  explicit RankDraws(Program& p) : p_(p), start_(p.rng.DrawCount()) {}
  RankDraws(const RankDraws&) = delete;
  RankDraws& operator=(const RankDraws&) = delete;
  void Pass(int n) { pending_ += static_cast<std::uint64_t>(n); }
  int Int(int n) {
    Flush();
    read_ = true;
    return RandomInt(p_, n);
  }
  double Uniform() {
    Flush();
    read_ = true;
    return UniformDraw(p_);
  }
  void Flush() {
    if (pending_ == 0) return;
    SkipUnreadDraws(p_, pending_);
    pending_ = 0;
  }
  // The unread draws not yet skipped, left for the caller to skip.
  std::uint64_t TakePending() {
    const std::uint64_t n = pending_;
    pending_ = 0;
    return n;
  }
  bool AnyRead() const { return read_; }
  // Draws made since the ranking began (after Flush).
  std::uint64_t Made() const { return p_.rng.DrawCount() - start_; }

 private:
  Program& p_;
  std::uint64_t start_;
  std::uint64_t pending_ = 0;
  bool read_ = false;
};

int HandOf(char bats, int batterSplit, bool current) {
  if (bats == 'L') return 1;
  if (bats == 'R') return 2;
  if (batterSplit == 1) return 2;
  return current ? 1 : 3;
}

void SetSituation(Program& p, int side, ReliefSituation& s) {
  GameState& g = *p.game;
  const int opp = Other(side);
  const int pitcher = g.PlayerAtPosition[side][1];
  s.OutsRemaining = g.Inning <= 8 ? 30 - g.Outs - 3 * g.Inning : 3 - g.Outs;
  s.CleanInningStart = g.Outs == 0 && g.InningRuns[opp][InningsRow(g.Inning)] == 0 && g.BasesOccupied.Empty() ? 1 : 0;
  int m = std::abs(g.RunsBySide[opp] - g.RunsBySide[side]);
  s.BlowoutGame = (m > 6 || (g.Inning > 5 && m > 5) || (g.Inning > 6 && m > 4) || (g.Inning > 7 && m > 3)) ? 1 : 0;
  g.manager.BlowoutGame = s.BlowoutGame;
  if (pitcher > 0 && g.PitchersUsedCount[side] == 1) {
    const PlayerRecord& r = SidePlayer(p, side, pitcher);
    if (Real(r).GamesStarted > 0)
      s.CompleteGameRatio = std::min(0.4, static_cast<double>(Real(r).CompleteGames) / Real(r).GamesStarted);
  }
  s.PitchesToFinishGame = PitchesToFinishGameAt(g.Inning, g.Outs);
  char throws = pitcher > 0 ? SidePlayer(p, side, pitcher).Throws : 'R';
  s.BatterSplit = throws == 'R' ? 2 : 1;
  int batter = CurrentBatter(g, opp);
  char bats = batter > 0 ? SidePlayer(p, opp, batter).Bats : 'R';
  s.PitcherSplit = (bats == 'R' || (bats == 'S' && throws == 'L')) ? 2 : 1;
  int place = std::clamp(g.CurrentBattingPlace[opp], 1, 9);
  int hands[3] = {2, 2, 2};
  for (int k = 0; k < 3; ++k) {
    int who = g.BattingOrder[opp][PlaceAfter(place, k)];
    char b = who > 0 ? SidePlayer(p, opp, who).Bats : 'R';
    hands[k] = HandOf(b, s.BatterSplit, k == 0);
  }
  s.CurrentBatterHand = hands[0];
  s.NextBatterHand = hands[1];
  s.ThirdBatterHand = hands[2];
}

// The game-day tables are read first: most roster places fail there, and the
// player's record is read only for the few left. The side's rows are found once for
// the whole walk over its places.
auto CandidateTest(Program& p, int side, int team) {
  const GameState& g = *p.game;
  const WorkingSet& w = *p.working;
  return [&epc = w.EstimatedPitchCount[side], &pitched = g.GamePitchCount[side], &spot = g.LineupSpotCode[side],
          &unavailable = w.PlayerUnavailable[side], &shortRest = w.ShortRestFlag[side],
          &limit = w.UsageLimitReached[side], &records = w.PlayerTable[side], team](int r) {
    const auto at = static_cast<std::size_t>(r);
    return epc[at] > 10 && pitched[at] == 0 && spot[at] == 0 && unavailable[at] == 0 && shortRest[at] != 1 &&
           limit[at] == 0 && records[at].PlayerTeamNumber == team;
  };
}

// A candidate's record, read directly: the candidate test has already read the same table
// at this side and place.
const PlayerRecord& CandidateRecord(Program& p, int side, int r) { return p.working->PlayerTable[side][r]; }

RankingScoreInputs ScoreInputsOf(const GameState& g, const ReliefSituation& s) {
  RankingScoreInputs in;
  in.inning = g.Inning;
  in.outs = g.Outs;
  in.regulation = g.RegulationInnings;
  in.hand = s.CurrentBatterHand;
  in.outsRemaining = s.OutsRemaining;
  in.pitchesToFinishGame = s.PitchesToFinishGame;
  return in;
}

// A candidate's setup score and his closer score before the old-time draws, worked
// out together from one read of his record and counts.
struct CandidateScores {
  double setup = 0, closer = 0;
};
CandidateScores ScoresBeforeDraws(Program& p, int side, int r, const RankingScoreInputs& in) {
  const PlayerRecord& rec = CandidateRecord(p, side, r);
  const int h = in.hand == 1 ? 1 : 2;
  const double ipg = InningsPerGame(rec);
  const int epc = Epc(p, side, r);
  const int normalInning = in.inning + 9 - in.regulation;
  CandidateScores out;
  double expected;
  const double perOut = BattersPerOut(rec) * PitchesPerBatter(p, side, r);
  if (in.inning < 9) {
    out.setup = SetupSum(rec) + SC(rec, h);
    if (in.inning == 8 && ipg < 1.1 && in.outs == 0) out.setup = 0;
    if (in.inning < 8 && ipg < 1.5) out.setup = 0;
    expected = perOut * (in.inning == 7 ? 6 : 3 - in.outs);
    out.closer = CloserSum(rec) + CC(rec, h);
    if (ipg < 1.1) out.closer = 0;
    if (in.inning < 8 && ipg < 1.3) out.closer = 0;
  } else {
    out.setup = 1.5 * SetupSum(rec);
    expected = perOut * in.outsRemaining;
    out.closer = 1.5 * CloserSum(rec);
  }
  if (epc < 1 + 1.01 * expected) out.setup = 0;
  if (normalInning < rec.DontPitchUntilInning) out.setup = 0;
  if (in.inning == 8) {
    if (normalInning < rec.DontPitchUntilInning || rec.OneInningMax) out.closer = 0;
  } else if (in.inning < rec.DontPitchUntilInning) {
    out.closer = 0;
  }
  if (epc < in.pitchesToFinishGame) out.closer = 0;
  return out;
}

// The closer score read for a season before 1940 only: the draws are never read later.
bool CloserDrawsUnread(const PlayerRecord& rec) { return rec.StatYear >= 1940; }

// The closer score from his score before the draws, `score`.
double CloserScore(Program& p, RankDraws& draws, int side, int r, double score) {
  const PlayerRecord& rec = CandidateRecord(p, side, r);
  // Old-time pitchers rarely close; the three draws are made for every candidate,
  // and read only where they can matter: a score to lose, a season before 1940.
  if (score == 0 || CloserDrawsUnread(rec)) {
    draws.Pass(3);
    return score;
  }
  int a = draws.Int(2), b = draws.Int(30), c = draws.Int(20);
  if (a == 1 && rec.StatYear < b + 1910 && Real(rec).Saves < c) score = 0;
  return score;
}

// The best closer and setup man so far, as the candidates are scored in roster order.
struct BestSoFar {
  double closer = 0, setup = 0;
  void Weigh(int r, double setupScore, double closerScore, ReliefSituation& s) {
    if (setupScore > setup) {
      setup = setupScore;
      s.BestSetupMan = r;
    }
    if (closerScore > closer) {
      closer = closerScore;
      s.BestCloser = r;
    }
  }
};

// Scores the listed candidates, whose closer draws go unread (none is drawn for here).
void ScoreListed(Program& p, const KeptRanking& listed, BestSoFar& best, ReliefSituation& s) {
  for (int k = 0; k < listed.unscored; ++k) {
    const int r = listed.places[static_cast<std::size_t>(k)];
    const CandidateScores scores = ScoresBeforeDraws(p, listed.side, r, listed.inputs);
    best.Weigh(r, scores.setup, scores.closer, s);
  }
}

void RankCandidates(Program& p, RankDraws& draws, int side, ReliefSituation& s, KeptRanking* deferTo) {
  GameState& g = *p.game;
  const int pitcher = g.PlayerAtPosition[side][1];
  const int team = SideTeamNumber(p, side);
  const int teamYear = SideTeam(p, side).TeamSeasonYear;
  BestSoFar best;
  if (pitcher > 0) {
    const PlayerRecord& cur = SidePlayer(p, side, pitcher);
    best.closer = 1.5 * CloserSum(cur);
    best.setup = 1.5 * SetupSum(cur);
  }
  s.BestCloser = s.BestSetupMan = pitcher;
  const RankingScoreInputs in = ScoreInputsOf(g, s);
  // The candidates left unscored while deferring; a candidate whose closer draws are
  // read ends the deferring, and everybody listed before him is scored first.
  bool deferring = deferTo != nullptr;
  if (deferring) {
    deferTo->side = side;
    deferTo->inputs = in;
    deferTo->pitcher = pitcher;
    deferTo->openCloser = best.closer;
    deferTo->openSetup = best.setup;
    deferTo->unscored = 0;
  }
  // Only the places of the side's own team can hold a candidate; they are listed once
  // a game, in roster order.
  // The list is copied out first: the walk writes bytes, which could otherwise be
  // taken to change the list, and each place would be read afresh after every write.
  std::array<std::uint8_t, kRosterPlaces> order;
  int count = kRosterPlaces;
  if (side == 1 || side == 2) {
    const SideTeamPlaces& places = TeamPlacesOfSide(p, side);
    count = places.Count;
    std::copy_n(places.Place.begin(), count, order.begin());
  } else {
    for (int i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
  }
  const auto candidate = CandidateTest(p, side, team);
  for (int i = 0; i < count; ++i) {
    const int r = order[static_cast<std::size_t>(i)];
    if (!candidate(r)) continue;
    const PlayerRecord& rec = CandidateRecord(p, side, r);
    // An older team trusts lesser closers: a 1..2 and a 1..6 draw for every
    // candidate, unread for a team of 1976 on, and a third when the first two
    // lower the bar.
    int threshold = 5;
    if (teamYear >= 1976) {
      draws.Pass(2);
    } else {
      int a = draws.Int(2), b = draws.Int(6);
      if (a == 1 && teamYear < b + 1970) threshold = draws.Int(3) + 2;
    }
    int epc = Epc(p, side, r);
    if (CC(rec, 1) >= threshold && CC(rec, 2) >= threshold && epc >= s.PitchesToFinishGame) {
      if ((g.Inning == 7 || g.Inning == 8) && !rec.OneInningMax) s.FinishingCloser = r;
      if (g.Inning >= 9) s.FinishingCloser = r;
    }
    if (SC(rec, 1) > 4 && SC(rec, 2) > 4 && CC(rec, 1) < 5 && CC(rec, 2) < 5 && epc > 24) s.PrimarySetupMan = r;
    if (deferring) {
      if (CloserDrawsUnread(rec)) {
        draws.Pass(3);  // the closer score's draws
        deferTo->places[static_cast<std::size_t>(deferTo->unscored++)] = static_cast<std::uint8_t>(r);
        continue;
      }
      ScoreListed(p, *deferTo, best, s);
      deferTo->unscored = 0;
      deferring = false;
    }
    const CandidateScores scores = ScoresBeforeDraws(p, side, r, in);
    best.Weigh(r, scores.setup, CloserScore(p, draws, side, r, scores.closer), s);
  }
  if (deferring && deferTo->unscored > 0) s.BestCloser = s.BestSetupMan = kScoresPending;
}

void ChooseRole(Program& p, int side, ReliefSituation& s, const KeptRanking* deferred) {
  GameState& g = *p.game;
  const int opp = Other(side);
  const int n = g.RegulationInnings;
  const int inning = g.Inning, outs = g.Outs;
  const int lead = g.RunsBySide[side] - g.RunsBySide[opp];
  const int runners = RunnersOnBase(g);
  s.RoleWanted = ReliefRole::Setup;
  bool protect = (inning > 5 && inning < 9 && lead < 4) || (inning > 8 && lead < 4 && outs == 0) ||
                 (inning == 7 && outs == 0) || inning == 6 ||
                 g.RunsBySide[opp] + runners + 1 >= g.RunsBySide[side];
  if (lead <= 0) protect = false;
  if (inning == 7 && protect && s.FinishingCloser > 0 &&
      InningsPerGame(SidePlayer(p, side, s.FinishingCloser), 1.0) > 1.75)
    s.RoleWanted = ReliefRole::Closer;
  if (inning >= n && protect) s.RoleWanted = ReliefRole::Closer;
  // The closer to bring in early, read only where he can change the role.
  auto early = [&] { return s.FinishingCloser > 0 ? s.FinishingCloser : ScoredRelief(p, deferred).BestCloser; };
  if (inning >= n - 1 && protect && early() > 0) {
    double ipg = InningsPerGame(SidePlayer(p, side, early()));
    if (ipg > 1.45 || (ipg > 1.35 && outs >= 1) || (ipg > 1.25 && outs == 2)) s.RoleWanted = ReliefRole::Closer;
  }
  if (lead == 0 && inning == 9 && side == 2) s.RoleWanted = ReliefRole::Closer;
  if (protect && s.RoleWanted == ReliefRole::Closer && inning < 9 && early() > 0) {
    const PlayerRecord& k = SidePlayer(p, side, early());
    if (k.OneInningMax) s.RoleWanted = ReliefRole::Setup;
    double l = InningsPerGame(k);
    if (inning == n - 1 && ((l >= 1.6 && outs == 0) || (l >= 1.45 && outs == 1) || (l >= 1.3 && outs == 2))) {
      s.EarlyCloserCall = 1;
      s.RoleWanted = ReliefRole::Closer;
    }
    if (inning == n - 2 && l >= 2.5) {
      s.EarlyCloserCall = 1;
      s.RoleWanted = ReliefRole::Closer;
    }
  }
  if (lead < 0) {
    s.RoleWanted = ReliefRole::Mopup;
    if (lead >= -3 && inning <= n - 3) s.RoleWanted = ReliefRole::Long;
    if (lead >= -2 && inning >= n - 2) s.RoleWanted = ReliefRole::Setup;
    if (lead >= -1 && inning >= n - 1) s.RoleWanted = ReliefRole::Setup;
  }
  if (inning <= 5) s.RoleWanted = ReliefRole::Long;
  if (s.BlowoutGame == 1) s.RoleWanted = ReliefRole::Mopup;
  if (lead < -2 && inning <= n - 2) s.RoleWanted = ReliefRole::Mopup;
}

// The pinch-hitter's platoon edge and the starter's finish change his pitches left.
void AdjustForPinchHitter(Program& p, RankDraws& draws, int side, int pitcher, ReliefSituation& s) {
  GameState& g = *p.game;
  const int opp = Other(side);
  const PlayerRecord& rec = SidePlayer(p, side, pitcher);
  int batter = CurrentBatter(g, opp);
  if (g.PinchHitterBatting != 1 || batter == 0 || SidePlayer(p, opp, batter).Bats == 'S') {
    draws.Pass(1);  // the draw below, made whoever bats
    return;
  }
  double u = draws.Uniform();
  if (s.PitcherSplit == s.BatterSplit || s.CompleteGameRatio >= 0.07 + 0.05 * u) return;
  if (s.RoleWanted == ReliefRole::Closer) return;
  const StatLine& vsLeft = BlockLine(rec.SplitPitchingLines, 1, kRealKind);
  const StatLine& vsRight = BlockLine(rec.SplitPitchingLines, 2, kRealKind);
  double avgL = vsLeft.BaseHits / (vsLeft.AtBats + 0.1);
  double avgR = vsRight.BaseHits / (vsRight.AtBats + 0.1);
  int epc = Epc(p, side, pitcher);
  int penalty = epc <= 25 ? 30 : epc <= 35 ? 25 : epc <= 45 ? 20 : epc <= 55 ? 15 : 10;
  double weak = s.BatterSplit == 1 ? avgR : avgL, strong = s.BatterSplit == 1 ? avgL : avgR;
  if (weak >= strong + 0.031) penalty += 7;
  if (weak >= strong + 0.051) penalty += 7;
  s.HandSplit = s.BatterSplit;
  int byHand = g.manager.Substitutes[side].RelieversByHand[static_cast<std::size_t>(s.BatterSplit)];
  if (byHand == 0 || (byHand == 1 && g.Inning < g.RegulationInnings - 2)) penalty = 0;
  s.PitchesLeft -= penalty;
  double v = draws.Uniform();
  if (g.PitchersUsedCount[side] != 1 || g.Inning != g.RegulationInnings) return;
  if (!(s.CompleteGameRatio > 0.1 + 0.1 * v || (s.PitchesLeft > 5 && s.CompleteGameRatio > 0.03))) return;
  int runs = g.RunsBySide[opp];
  if (runs == 0) {
    s.PitchesLeft += static_cast<int>(RoundHalfEven(std::min(s.CompleteGameRatio * 40 + 10, 15.0)));
    return;
  }
  int d1 = draws.Int(2);
  if (d1 + 1 < runs) return;
  int d2 = draws.Int(2), d3 = draws.Int(2), d4 = draws.Int(2);
  if (g.Outs >= d4 || (g.RunsBySide[side] > d2 + g.RunsBySide[opp] + 1 && RunnersOnBase(g) <= d3))
    s.PitchesLeft = static_cast<int>(RoundHalfEven(s.PitchesLeft + s.CompleteGameRatio * 10 + 3));
}

void CountPitchesLeft(Program& p, RankDraws& draws, int side, ReliefSituation& s) {
  GameState& g = *p.game;
  const int pitcher = g.PlayerAtPosition[side][1];
  if (pitcher <= 0) return;
  int epc = Epc(p, side, pitcher);
  int thrown = g.GamePitchCount[side][pitcher];
  s.PitchesLeft = epc <= 25 ? 25 - thrown : epc - thrown;
  if (g.PitchByPitchMode == 1) s.PitchesLeft -= 1;
  // A starter still in before the last two innings: two draws whose comparison
  // never lowers his count as the rule stands.
  if (g.PitchersUsedCount[side] == 1 && epc > 35 && g.Inning < g.RegulationInnings - 1) draws.Pass(2);
  AdjustForPinchHitter(p, draws, side, pitcher, s);
}

}  // namespace

int PitchesToFinishGameAt(int inning, int outs) {
  if (inning <= 6) return 100;
  int o = std::clamp(outs, 0, 2);  // three outs read as the last count of the half
  if (inning == 7) return 50 - 5 * o;
  if (inning == 8) return 40 - 5 * o;
  return 15;
}

const ReliefSituation& RankRelieversByRole(Program& p, int side, KeptRanking* keep, bool deferScores,
                                           std::uint64_t* unskipped) {
  ReliefSituation& s = p.game->manager.Relief;
  s = ReliefSituation{};
  s.Side = side;
  RankDraws draws(p);
  SetSituation(p, side, s);
  KeptRanking* deferTo = deferScores ? keep : nullptr;
  RankCandidates(p, draws, side, s, deferTo);
  ChooseRole(p, side, s, deferTo);
  CountPitchesLeft(p, draws, side, s);
  std::uint64_t left = 0;
  if (unskipped != nullptr) left = *unskipped = draws.TakePending();
  else draws.Flush();
  if (keep != nullptr) {
    keep->valid = !draws.AnyRead();
    keep->situation = s;
    keep->draws = draws.Made() + left;
  }
  return s;
}

const ReliefSituation& ScoredRelief(Program& p, const KeptRanking* kept) {
  ReliefSituation& s = p.game->manager.Relief;
  if (s.BestCloser != kScoresPending) return s;
  assert(kept != nullptr && kept->side == s.Side);
  s.BestCloser = s.BestSetupMan = kept->pitcher;
  BestSoFar best;
  best.closer = kept->openCloser;
  best.setup = kept->openSetup;
  ScoreListed(p, *kept, best, s);
  return s;
}

const ReliefSituation& RankRelieversAgain(Program& p, int side, const KeptRanking* kept) {
  if (kept == nullptr || !kept->valid || kept->situation.Side != side) return RankRelieversByRole(p, side);
  ReliefSituation& s = p.game->manager.Relief;
  s = kept->situation;
  p.game->manager.BlowoutGame = s.BlowoutGame;
  SkipUnreadDraws(p, kept->draws);
  return s;
}

}  // namespace bb
