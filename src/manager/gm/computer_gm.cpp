// The computer general manager's run: up to twenty passes, each of which marks the
// overused players, sets the targets, checks the limits, reshuffles and then
// balances the roster group by group with the single moves.
#include "manager/gm/computer_gm.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "manager/gm/roster_count.h"
#include "manager/gm/roster_moves.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "store/gameday/game_day_inputs.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {

constexpr int kMaxPasses = 20;

int GamesAt(const PlayerRecord& r, int pos) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition;
}
int RealG(const PlayerRecord& r) { return r.PitchingTotals[kRealKind - 1].GamesPitched; }
int RealGS(const PlayerRecord& r) { return r.PitchingTotals[kRealKind - 1].GamesStarted; }
int ReplayG(const PlayerRecord& r) { return r.PitchingTotals[kReplayKind - 1].GamesPitched; }
int RealGames(const PlayerRecord& r) { return r.BattingExtrasByKind[kRealKind - 1].GamesPlayed; }
int ReplayGames(const PlayerRecord& r) { return r.BattingExtrasByKind[kReplayKind - 1].GamesPlayed; }
int RealPA(const PlayerRecord& r) { return r.CombinedBattingLine.AtBats + r.CombinedBattingLine.BasesOnBalls; }

// The largest pitching staff a roster limit allows (0 = no cap).
int PitcherCap(Program& p, int limit, int pitchers) {
  if (limit <= 23) return std::min(pitchers, 10);
  if (limit == 24) return std::min(pitchers, 11);
  if (limit == 25) {
    pitchers = std::min(pitchers, 12);
    if (pitchers >= 11 && RandomInt(p, 2) == 1) pitchers = 11;
    return pitchers;
  }
  if (limit <= 27) return std::min(pitchers, 12);
  return pitchers;
}

double EraPitcherShareCut(int year) {
  if (year <= 1929) return 0.08;
  if (year <= 1959) return 0.06;
  if (year <= 1979) return 0.05;
  return 0;
}

int Wish(std::uint8_t wish, int otherwise) { return wish != 0 ? wish : otherwise; }

// One run over the team of a slot; the working values live for the run only.
class GeneralManager {
 public:
  GeneralManager(Program& p, int slot, bool force) : p_(p), w_(*p.working), force_(force) { m_.slot = slot; }

  ComputerGmRun Run();

 private:
  PlayerRecord& Player(int r) { return w_.PlayerTable[m_.slot][r]; }
  // The team's roster places in order: a run moves players on and off the active
  // roster only, so they are found once.
  std::span<const std::uint8_t> Team() const { return {teamPlaces_.data(), static_cast<std::size_t>(teamCount_)}; }
  int& Unavailable(int r) { return w_.PlayerUnavailable[m_.slot][r]; }
  const RosterCount& C() const { return m_.count; }
  void Count() { RecountRoster(p_, m_); }
  const std::array<int, 10>& Coverage() { return CoverageOf(p_, m_); }
  void Strict(bool on) { m_.StrictPrimaryMode = on; }
  // Every change to a player's marks is told to the counts (see DeferredCoverage).
  void Activate(int r) { Player(r).ActiveFlag = 0, Unavailable(r) = 0, ++m_.coverage.marksMoved; }
  void Deactivate(int r) { Player(r).ActiveFlag = 1, Unavailable(r) = 1, ++m_.coverage.marksMoved; }
  int TeamGames() const { return team_rec_->ReplayWins + team_rec_->ReplayLosses; }
  bool GameBeyondFirstPitch() const;

  bool Pass();
  void FirstPrimaryPositions();
  void MarkOverused();
  void SetBestDepthValues();
  void ActivateDailyLineup();
  void CheckLimits();
  void Reshuffle();
  void Balance();
  void CountDemotions();

  void Times(int k, void (*move)(Program&, RosterMoves&)) {
    for (int i = 0; i < k; ++i) move(p_, m_);
  }
  // k activating moves in a row, `move` making each. Once a move leaves nobody to
  // activate and nothing marked, every later one only counts the unchanged roster again;
  // those before the last are given as their counts at once, and the last is made in
  // full for what it leaves behind (its position, its count's coverage).
  // `pitcherMove` tells whether the moves to come are pitcher moves, which take
  // pitchers only.
  template <class Move, class PitcherMove>
  void Activations(int k, const Move& move, const PitcherMove& pitcherMove) {
    for (int i = 0; i < k; ++i) {
      move();
      const int between = k - i - 2;
      if (between > 0 && NobodyToActivate(p_, m_, pitcherMove()) && RecountUnchangedRoster(p_, m_, between))
        i += between;
    }
  }
  template <class Move>
  void Activations(int k, const Move& move) {
    Activations(k, move, [] { return false; });
  }
  void ActivateTimes(int k, void (*move)(Program&, RosterMoves&)) {
    const bool pitchers = move == ActivateReliefPitcher || move == ActivateStartingPitcher;
    Activations(k, [&] { move(p_, m_); }, [pitchers] { return pitchers; });
  }
  void AtPosition(int pos, void (*move)(Program&, RosterMoves&)) {
    m_.PositionNumber = pos;
    move(p_, m_);
  }
  void SurplusAtBusiestPosition(int first, int last, int wanted, int RosterCount::*group);
  void MissingAtThinnestPosition(int first, int last, int below, int wanted, int RosterCount::*group);
  void CatcherTrim();

  Program& p_;
  WorkingSet& w_;
  bool force_;
  int team_ = 0;
  const TeamRecord* team_rec_ = nullptr;
  const ManagerRecord* manager_ = nullptr;
  int eraSeasonGames_ = 162;
  double seasonFraction_ = 0;
  RosterMoves m_;
  RosterFacts facts_;
  RosterTargets t_;
  std::array<int, kRosterPlaces + 1> firstPrimary_{};
  std::array<int, kRosterPlaces + 1> bestDepth_{};
  std::array<int, kRosterPlaces + 1> unavailableBefore_{};
  std::array<std::uint8_t, kRosterPlaces> teamPlaces_{};
  int teamCount_ = 0;
  bool stoppedAtLimits_ = false;
};

bool GeneralManager::GameBeyondFirstPitch() const {
  if (p_.session.GameInProgress != "Y") return false;
  const GameState& g = *p_.game;
  return p_.session.GameKind == "E" || p_.session.GameUnderway == "Y" || g.Inning > 1 || g.Outs > 0 ||
         !g.BasesOccupied.Empty() || g.Balls > 0 || g.Strikes > 0;
}

ComputerGmRun GeneralManager::Run() {
  ComputerGmRun run;
  // The run moves players on and off the active roster and nothing else about them,
  // so what its counts read of each player is taken once.
  TakeRosterFacts(p_, m_.slot, facts_);
  m_.facts = &facts_;
  // Nothing but the run's own moves changes the players' marks until it ends.
  m_.coverage.marksTracked = true;
  Count();  // every caller counts first; the count names the slot's team
  team_ = w_.CurrentTeam;
  if (team_ <= 0 || team_ >= static_cast<int>(p_.directory->TeamTable.size())) return run;
  if (GameBeyondFirstPitch()) return run;
  for (int r = 1; r <= kRosterPlaces; ++r)
    if (Player(r).PlayerTeamNumber == team_) teamPlaces_[At(teamCount_++)] = static_cast<std::uint8_t>(r);
  // The overuse test of a bench player reads his depth-chart standing, so it is taken
  // for this team before the passes rather than left from an earlier run; no pass
  // changes the charts.
  SetBestDepthValues();
  team_rec_ = &p_.directory->TeamTable[At(team_)];
  manager_ = &p_.directory->ManagerTable[At(team_)];
  int league = team_rec_->TeamLeagueNumber;
  if (league < 1 || league > 5) league = 1;
  eraSeasonGames_ = SeasonGamesOrStandard(p_.era->EraTable, league, team_rec_->TeamSeasonYear);
  while (run.passes < kMaxPasses) {
    ++run.passes;
    if (!Pass()) break;
    if (C().ActivePitcherCount == m_.PitchersWanted) break;
  }
  run.stoppedAtLimitsCheck = stoppedAtLimits_;
  run.targets = t_;
  run.ActivePlayerCount = C().ActivePlayerCount;
  run.ActivePitcherCount = C().ActivePitcherCount;
  return run;
}

// Returns false when the limits check ends the run.
bool GeneralManager::Pass() {
  FirstPrimaryPositions();
  seasonFraction_ = TeamGames() >= 10 ? static_cast<double>(TeamGames()) / eraSeasonGames_ : 0;
  MarkOverused();
  for (const int r : Team()) unavailableBefore_[At(r)] = Unavailable(r);
  const CalendarState& cal = *p_.calendar;
  t_ = ChooseRosterTargets(p_, team_rec_->TeamSeasonYear, C().ActivePlayerCount, cal.ActiveRosterLimit,
                           cal.ActivePitcherLimit, *manager_);
  m_.PitchersWanted = t_.PitchersWanted;
  m_.CatchersWanted = t_.CatchersWanted;
  m_.InfieldersWanted = t_.InfieldersWanted;
  ActivateDailyLineup();
  Count();
  CheckLimits();
  const bool gmOn = p_.rules->LeagueRules.ComputerGmRosterChanges != 0 && manager_->ComputerGMAllowed == 1;
  if (m_.OverLimitFlag == 0 && m_.UnderLimitFlag == 0 && !force_ && !gmOn) {
    stoppedAtLimits_ = true;
    return false;
  }
  if (force_ || manager_->ComputerGMAllowed == 1) Reshuffle();
  Balance();
  CountDemotions();
  return true;
}

void GeneralManager::FirstPrimaryPositions() {
  for (const int r : Team()) {
    const PlayerRecord& rec = Player(r);
    int best = 0, bestGames = 0;
    // A tie draws, in position order.
    for (int pos = 1; pos <= 9; ++pos) {
      const int games = GamesAt(rec, pos);
      if (games > bestGames || (games == bestGames && bestGames > 0 && RandomInt(p_, 2) == 1)) {
        best = pos;
        bestGames = games;
      }
    }
    firstPrimary_[At(r)] = bestGames > 0 ? best : 10;
  }
}

void GeneralManager::SetBestDepthValues() {
  bestDepth_.fill(0);
  for (const int r : Team()) {
    const auto& depth = Player(r).DepthChartChoice;
    bestDepth_[At(r)] = *std::max_element(depth.begin(), depth.end());
  }
}

void GeneralManager::MarkOverused() {
  m_.Overused.fill(0);
  for (const int r : Team()) {
    const PlayerRecord& rec = Player(r);
    if (rec.AlwaysActiveIfAvailable == 1) continue;
    double ratio = 0, j = 0, i = 0;
    if (firstPrimary_[At(r)] == 1) {
      const int g = RealG(rec);
      if (RealGS(rec) > 24 || g > 59) continue;
      ratio = static_cast<double>(ReplayG(rec)) / (g + 1);
      if (ratio < 0.15 + UniformDraw(p_) * 0.15) continue;
      if (g < 30 + RandomInt(p_, 25)) {
        const bool few = g < 15 + RandomInt(p_, 20);
        j = few ? 0.2 : 0.15, i = few ? 0.25 : 0.2;
      } else {
        j = 0.1, i = 0.15;
      }
    } else {
      if (bestDepth_[At(r)] > 4 + RandomInt(p_, 2)) continue;
      const int pa = RealPA(rec);
      if (pa >= 500) continue;
      ratio = static_cast<double>(ReplayGames(rec)) / (RealGames(rec) + 1);
      if (ratio < 0.2 + UniformDraw(p_) * 0.15) continue;
      if (pa < 300 + RandomInt(p_, 100)) {
        const bool few = pa < 150 + RandomInt(p_, 100);
        j = few ? 0.2 : 0.15, i = few ? 0.25 : 0.2;
      } else {
        j = 0.1, i = 0.15;
      }
    }
    if (ratio > seasonFraction_ + j + UniformDraw(p_) * i) m_.Overused[At(r)] = 1;
  }
}

// An inactive player in today's stored lineup comes onto the roster before any
// other move, so that the lineup can be played as it was set.
void GeneralManager::ActivateDailyLineup() {
  if (p_.session.GameInProgress != "Y" || p_.rules->LeagueRules.UseDailyLineups != 1) return;
  const GameState& g = *p_.game;
  const ManagerLineupRecord& plan = p_.directory->ManagerPlanTable[At(team_)];
  for (const int r : Team()) {
    if (Player(r).ActiveFlag != 1) continue;
    bool listed = false;
    for (int line = 1; line <= 10 && !listed; ++line)
      listed = DailyLineupCell(*manager_, plan, g.ScheduleMonth, g.ScheduleDay, 1, line).roster == r;
    m_.InDailyLineupToday[At(r)] = listed ? 1 : 0;
    if (listed) Player(r).ActiveFlag = 0, ++m_.coverage.marksMoved;
  }
}

void GeneralManager::CheckLimits() {
  m_.OverLimitFlag = m_.UnderLimitFlag = 0;
  if (force_ || p_.session.GameInProgress != "Y") return;
  const CalendarState& cal = *p_.calendar;
  auto evaluate = [&] {
    m_.OverLimitFlag = C().ActivePlayerCount > cal.ActiveRosterLimit || C().ActivePitcherCount > cal.ActivePitcherLimit;
    m_.UnderLimitFlag = C().ActivePlayerCount + 5 < cal.ActiveRosterLimit && C().ActivePlayerCount < 23;
  };
  if (manager_->ComputerGMAllowed == 1 && p_.rules->LeagueRules.ComputerGmRosterChanges != 0) {
    const int side = m_.slot;
    if (side >= 1 && side <= 2 && p_.game->SideManagerKind[side] == "C") {
      evaluate();
      if (m_.OverLimitFlag == 1 || m_.UnderLimitFlag == 1) force_ = true;
    }
  } else {
    evaluate();
  }
}

void GeneralManager::Reshuffle() {
  int n = std::max(20, 100 - TeamGames());
  for (const int r : Team()) {
    // A man out by his dates today is left as he is: the day does not have him.
    if (w_.PlayerOutByDate[m_.slot][r] != 0) continue;
    PlayerRecord& rec = Player(r);
    const bool always = rec.AlwaysActiveIfAvailable == 1;
    // Nobody injured is brought up, however high he stands or whatever his rule.
    if ((always || bestDepth_[At(r)] >= 6) && HealthyPlayer(rec)) Activate(r);
    if (!always && ((RealG(rec) == 0 && RealGames(rec) == 0) || rec.OnlyActivateInEmergency == 1 ||
                    m_.Overused[At(r)] == 1))
      Deactivate(r);
    if (always) continue;
    if (!(RandomInt(p_, n) == 1 && (RandomInt(p_, 3) == 1 || rec.DemotionCount < RandomInt(p_, 5)))) continue;
    if (C().PrimaryPosition[At(r)] == 1) {
      if (ReplayG(rec) >= (0.1 + UniformDraw(p_) * 0.2) * RealG(rec) && RealG(rec) <= 45 + RandomInt(p_, 15) &&
          RealGS(rec) < 25 + RandomInt(p_, 5))
        Deactivate(r);
    } else if (ReplayGames(rec) >= 10 + RandomInt(p_, 10) &&
               ReplayGames(rec) >= (0.1 + UniformDraw(p_) * 0.2) * RealGames(rec) &&
               bestDepth_[At(r)] <= 3 + RandomInt(p_, 2)) {
      Deactivate(r);
    }
  }
}

// Surplus players of a group leave from its most experienced position.
void GeneralManager::SurplusAtBusiestPosition(int first, int last, int wanted, int RosterCount::*group) {
  const int k = C().*group - wanted;
  for (int i = 0; i < k; ++i) {
    int pos = first;
    for (int q = first + 1; q <= last; ++q)
      if (C().PositionExperience[At(q)] > C().PositionExperience[At(pos)]) pos = q;
    AtPosition(pos, DeactivatePlayerAtPosition);
  }
}

// Missing players of a group come in at its least experienced position.
void GeneralManager::MissingAtThinnestPosition(int first, int last, int below, int wanted, int RosterCount::*group) {
  Activations(wanted - C().*group, [&] {
    int pos = 0;
    for (int q = first; q <= last; ++q) {
      const int e = C().PositionExperience[At(q)];
      if (e < below && (pos == 0 || e < C().PositionExperience[At(pos)])) pos = q;
    }
    AtPosition(pos, ActivatePlayerForPosition);
  });
}

void GeneralManager::CatcherTrim() {
  for (int i = 0; i < 3; ++i) {
    if (C().ActiveCatcherCount <= m_.CatchersWanted) continue;
    Strict(true);
    AtPosition(2, DeactivatePlayerAtPosition);
    Strict(false);
  }
}

void GeneralManager::Balance() {
  const int limit = p_.calendar->ActiveRosterLimit;
  const int catchers = m_.CatchersWanted;
  // 1..2: surplus catchers, once going back to loose counting after each move.
  Count(), Strict(true), Count();
  for (int i = 0, k = C().ActiveCatcherCount - catchers; i < k; ++i) {
    Strict(true);
    AtPosition(2, DeactivatePlayerAtPosition);
    Strict(false);
    m_.PositionNumber = 0;
  }
  for (int i = 0, k = C().ActiveCatcherCount - catchers; i < k; ++i) {
    Strict(true);
    AtPosition(2, DeactivatePlayerAtPosition);
  }
  Strict(false);
  // 3..4: surplus starters, then surplus pitchers.
  Times(C().ActiveStarterCount - t_.StartersWanted, DeactivateStartingPitcher);
  Count();
  Times(C().ActivePitcherCount - m_.PitchersWanted, DeactivateReliefPitcher);
  Count(), Strict(true), Count();
  // 5..6: surplus infielders and outfielders, by primary position first.
  SurplusAtBusiestPosition(3, 6, m_.InfieldersWanted, &RosterCount::ActiveInfielderCount);
  Count(), Strict(false);
  SurplusAtBusiestPosition(3, 6, m_.InfieldersWanted, &RosterCount::ActiveInfielderCount);
  Count(), Strict(true), Count();
  SurplusAtBusiestPosition(7, 9, t_.OutfieldersWanted, &RosterCount::ActiveOutfielderCount);
  Count(), Strict(false);
  SurplusAtBusiestPosition(7, 9, t_.OutfieldersWanted, &RosterCount::ActiveOutfielderCount);
  Count();
  // 7: every position covered by somebody.
  for (int pos = 2; pos <= 9; ++pos) {
    Strict(true);
    if (Coverage()[At(pos)] == 0) AtPosition(pos, ActivatePlayerForPosition);
    Strict(false);
  }
  // 8: missing catchers, twice.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < catchers; ++i) {
      Strict(true);
      if (C().ActiveCatcherCount < catchers) AtPosition(2, ActivatePlayerForPosition);
    }
    Strict(false);
    Count();
  }
  // 9..10: missing starters and pitchers.
  ActivateTimes(t_.StartersWanted - C().ActiveStarterCount, ActivateStartingPitcher);
  ActivateTimes(m_.PitchersWanted - C().ActivePitcherCount, ActivateReliefPitcher);
  // 11..12: missing infielders and outfielders.
  Strict(true), Count();
  MissingAtThinnestPosition(3, 6, 9999, m_.InfieldersWanted, &RosterCount::ActiveInfielderCount);
  Count(), Strict(false);
  MissingAtThinnestPosition(3, 6, 9999, m_.InfieldersWanted, &RosterCount::ActiveInfielderCount);
  Strict(true), Count();
  MissingAtThinnestPosition(7, 9, 999, t_.OutfieldersWanted, &RosterCount::ActiveOutfielderCount);
  Count(), Strict(false);
  MissingAtThinnestPosition(7, 9, 999, t_.OutfieldersWanted, &RosterCount::ActiveOutfielderCount);
  Count();
  // 13..15: trim catchers, then fill and trim to the roster limit.
  CatcherTrim();
  Strict(false);
  Activations(limit - C().ActivePlayerCount, [&] { AtPosition(0, ActivateBestPlayer); });
  for (int i = 0, k = C().ActivePlayerCount - limit; i < k; ++i) AtPosition(0, DeactivateWeakestPlayer);
  // 16: a shortstop nobody backs up.
  if (m_.InfieldersWanted > 5 && CoverageBelow(p_, m_, 6, 2) && C().PositionExperience[6] < eraSeasonGames_ * 0.999) {
    DeactivateWeakestPlayer(p_, m_);
    AtPosition(0, ActivatePlayerForPosition);
  }
  // 17..20: catchers wanted, and pitchers beyond the wanted number.
  if (C().ActiveCatcherCount < catchers) {
    AtPosition(0, DeactivateWeakestPlayer);
    Strict(true);
    AtPosition(2, ActivatePlayerForPosition);
    Strict(false);
  }
  CatcherTrim();
  if (C().ActivePitcherCount > m_.PitchersWanted) {
    for (int i = 0, k = C().ActivePitcherCount - m_.PitchersWanted; i < k; ++i) {
      DeactivateReliefPitcher(p_, m_);
      AtPosition(0, ActivatePlayerForPosition);
    }
  }
  CatcherTrim();
  // 21..23: places still open, and a staff still too big.
  if (C().ActivePlayerCount < limit) {
    const auto fielders = [&] { return m_.PitchersWanted < C().ActivePitcherCount; };
    Activations(
        limit - C().ActivePlayerCount,
        [&] {
          if (fielders())
            AtPosition(0, ActivatePlayerForPosition);
          else
            ActivateReliefPitcher(p_, m_);
        },
        [&] { return !fielders(); });
  }
  if (C().ActivePlayerCount < limit) {
    ActivateTimes(limit - C().ActivePlayerCount, ActivateBestPlayer);
    Count();
  }
  if (C().ActivePitcherCount > m_.PitchersWanted) {
    for (int i = 0, k = C().ActivePitcherCount - m_.PitchersWanted; i < k; ++i) {
      DeactivateLeastUsedPitcher(p_, m_);
      AtPosition(0, ActivateBestHitter);
    }
  }
}

void GeneralManager::CountDemotions() {
  if (TeamGames() <= 0) return;
  for (const int r : Team()) {
    if (unavailableBefore_[At(r)] != 0 || Unavailable(r) != 1) continue;
    std::uint8_t& d = Player(r).DemotionCount;
    if (d < 255) ++d;  // a byte that stops at its top
  }
}

}  // namespace

RosterTargets ChooseRosterTargets(Program& p, int seasonYear, int activePlayers, int rosterLimit, int pitcherLimit,
                                  const ManagerRecord& wishes) {
  RosterTargets t;
  t.PitcherShare = 0.442 + UniformDraw(p) * 0.071 - EraPitcherShareCut(seasonYear);
  int pitchers = static_cast<int>(t.PitcherShare * activePlayers + UniformDraw(p));
  if (activePlayers < rosterLimit) pitchers = static_cast<int>(t.PitcherShare * rosterLimit + UniformDraw(p));
  pitchers = PitcherCap(p, rosterLimit, pitchers);
  t.PitchersWanted = Wish(wishes.RosterPrefPitchers, pitchers);
  if (pitcherLimit > 0 && pitcherLimit < t.PitchersWanted) t.PitchersWanted = pitcherLimit;
  const int starters = seasonYear <= 1900 ? 3 : seasonYear <= 1976 ? 4 : 5;
  t.StartersWanted = Wish(wishes.RosterPrefStarters, starters);
  t.CatchersWanted = Wish(wishes.RosterPrefCatchers, 2);
  t.OutfieldersWanted = Wish(wishes.RosterPrefOutfielders,
                             static_cast<int>(0.5 + (rosterLimit - t.PitchersWanted - t.CatchersWanted) * 0.4));
  t.InfieldersWanted = Wish(wishes.RosterPrefInfielders,
                            rosterLimit - t.PitchersWanted - t.OutfieldersWanted - t.CatchersWanted);
  t.CatchersWanted = std::max(t.CatchersWanted, 1);
  t.InfieldersWanted = std::max(t.InfieldersWanted, 1);
  t.OutfieldersWanted = std::max(t.OutfieldersWanted, 1);
  return t;
}

ComputerGmRun RunComputerRosterMoves(Program& p, int slot, bool forceRosterMoves) {
  if (slot < 1 || slot > kSlotCount) return {};
  GeneralManager gm(p, slot, forceRosterMoves);
  return gm.Run();
}

}  // namespace bb
