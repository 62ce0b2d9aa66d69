// The general manager's single roster moves. Each visits the slot's players in roster
// order, scores the candidates of its row, and activates the highest score (above 0,
// a later player only when strictly higher) or deactivates the lowest (the first one
// kept on ties); then the roster is counted again.
#include "manager/gm/roster_moves.h"


#include "program/random_draws.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb {

namespace {

// Selects the rule Mover::Gate applies. LeastUsed is a deactivation whose over-limit rule also
// looks at the pitcher limit.
enum class Kind { Activate, Deactivate, LeastUsed };

// What the filters and scores of one visit read, filled by Mover::Describe. realG counts games
// pitched, while realGames counts games played from the batting extras, so the two are not
// interchangeable.
struct Player {
  const PlayerRecord* r = nullptr;
  int index = 0;
  int primary = 0;
  int realG = 0, realGS = 0, realOuts = 0, realGames = 0, replayGames = 0, realPA = 0;
};

int GamesAt(const PlayerRecord& r, int pos) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition;
}
int BullpenScore(const PlayerRecord& r) {
  return r.CloserChoice[0] + r.CloserChoice[1] + r.SetupChoice[0] + r.SetupChoice[1] + r.LongReliefChoice;
}
// Positions 2..10 map to entries 0..8 and again to 9..17, the second nine weighing double. For
// position 6 these are entries 4 and 13; a 1 in both gives 1 + 2 = 3.
int DepthScore(const PlayerRecord& r, int pos) {
  if (pos < 2 || pos > 10) return 0;
  return r.DepthChartChoice[static_cast<std::size_t>(pos - 2)] + 2 * r.DepthChartChoice[static_cast<std::size_t>(9 + pos - 2)];
}
int TotalFieldingGames(const PlayerRecord& r) {
  int n = 0;
  for (int pos = 1; pos <= 9; ++pos) n += GamesAt(r, pos);
  return n;
}

// A slot without a valid team number counts as 0 games, which also keeps the table from being
// indexed out of range.
int TeamGames(Program& p, int slot) {
  int team = p.working->SlotTeamNumber[slot];
  if (team < 1 || team >= static_cast<int>(p.directory->TeamTable.size())) return 0;
  const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
  return t.ReplayWins + t.ReplayLosses;
}

// Calls visit(r) for every roster place a move looks at: the team's players in roster
// order when the facts list them, else every place.
template <class Visit>
void ForEachPlace(const RosterMoves& m, int team, const Visit& visit) {
  const RosterFacts* facts = m.facts;
  // Facts taken for another slot or team are ignored rather than trusted. The visitor must still
  // test the player's team, because the other branch passes it every place in the slot.
  if (facts && facts->slot == m.slot && facts->team == team) {
    for (int i = 0; i < facts->players; ++i) visit(facts->player[static_cast<std::size_t>(i)].place);
  } else {
    for (int r = 1; r <= kRosterPlaces; ++r) visit(r);
  }
}

// Compares slot and team only. It cannot tell that a player's record has changed since the facts
// were taken; the caller has to retake or drop them then.
bool FactsHold(const RosterMoves& m, int team) {
  return m.facts && m.facts->slot == m.slot && m.facts->team == team;
}

// The team's healthy inactive players, kept while no mark moves (see RosterMoves::
// Reserve); null without the facts or tracked marks.
const RosterMoves::Reserve* ReserveOf(Program& p, RosterMoves& m, int team) {
  // Without tracked marks an unchanged marksMoved proves nothing, so a kept list could be stale.
  if (!m.coverage.marksTracked || !FactsHold(m, team)) return nullptr;
  RosterMoves::Reserve& list = m.reserve;
  if (list.valid && list.marksAt == m.coverage.marksMoved) return &list;
  const WorkingSet& w = *p.working;
  list.players = 0;
  for (int i = 0; i < m.facts->players; ++i) {
    const int r = m.facts->player[static_cast<std::size_t>(i)].place;
    const PlayerRecord& rec = w.PlayerTable[m.slot][r];
    // The same tests as in Mover::Choose, in the same roster order. Scores draw random numbers, so
    // a list with other members or another order would change the stream and the choice.
    if (rec.ActiveFlag == 1 && rec.PlayerTeamNumber == team && HealthyPlayer(rec) && w.PlayerOutByDate[m.slot][r] == 0)
      list.place[static_cast<std::size_t>(list.players++)] = static_cast<std::uint8_t>(r);
  }
  list.valid = true;
  list.marksAt = m.coverage.marksMoved;
  return &list;
}

// One Mover serves one move: Gate, then Choose, then Recount. c_ refers to m.count itself, so the
// gate and the scores see the roster as it stood before the move, and Recount replaces it. Build a
// new Mover for the next move, since the shortstop answer is kept for the object's lifetime.
class Mover {
 public:
  Mover(Program& p, RosterMoves& m) : p_(p), m_(m), c_(m.count) {}

  // With both flags clear every move passes. With a limit of 25 and UnderLimitFlag set, activation
  // passes at 24 active players and is refused at 25, and deactivation is refused outright. With
  // OverLimitFlag set, activation is refused outright and deactivation passes at 26 but not at 25.
  bool Gate(Kind kind) const {
    const CalendarState& cal = *p_.calendar;
    if (kind == Kind::Activate)
      return !(m_.OverLimitFlag == 1 || (m_.UnderLimitFlag == 1 && c_.ActivePlayerCount >= cal.ActiveRosterLimit));
    if (m_.UnderLimitFlag == 1) return false;
    if (kind == Kind::Deactivate) return !(m_.OverLimitFlag == 1 && c_.ActivePlayerCount <= cal.ActiveRosterLimit);
    // If more pitchers are wanted than ActivePitcherLimit, the least used pitcher may go even when
    // the roster is already down to its limit.
    return !(m_.OverLimitFlag == 1 && cal.ActivePitcherLimit >= m_.PitchersWanted &&
             c_.ActivePlayerCount <= cal.ActiveRosterLimit);
  }

  // Visits the team's healthy players that `take` admits and keeps the best score.
  // Every move activates only inactive players and deactivates only active ones
  // (each `take` asks that first), so the others are passed over before they are
  // described. A man out by his dates today (outside his window or in an inactive
  // period) is no candidate of any move: brought up, he would play on a day his
  // season did not have him.
  template <class Take, class Score>
  void Choose(bool activate, const Take& take, const Score& score) {
    WorkingSet& w = *p_.working;
    const int slot = m_.slot;
    const int team = w.SlotTeamNumber[slot];
    // The flag a candidate must carry now: 1 is inactive and 0 is active.
    const std::uint8_t moving = activate ? 1 : 0;
    // Stays 0 when nobody qualifies, so the caller can tell that no player was moved.
    m_.BestRosterIndex = 0;
    double best = 0;
    bool any = false;
    auto visit = [&](int r) {
      const PlayerRecord& rec = w.PlayerTable[slot][r];
      // These tests come before the score so that a passed-over player costs no random draw.
      if (rec.ActiveFlag != moving || rec.PlayerTeamNumber != team || !HealthyPlayer(rec) ||
          w.PlayerOutByDate[slot][r] != 0)
        return;
      Player pl = Describe(rec, r);
      if (!take(pl)) return;
      double s = score(pl);
      // When activating, best starts at 0, so a score of 0 or less is never taken. When
      // deactivating, the first candidate is taken whatever his score, and `any` marks that best
      // then holds a real one.
      if (activate ? s > best : (!any || s < best)) {
        best = s;
        any = true;
        m_.BestRosterIndex = r;
      }
    };
    // An activating move passes over every active player: it visits the reserve alone
    // when that is kept.
    if (const RosterMoves::Reserve* reserve = activate ? ReserveOf(p_, m_, team) : nullptr) {
      for (int i = 0; i < reserve->players; ++i) visit(reserve->place[static_cast<std::size_t>(i)]);
    } else {
      ForEachPlace(m_, team, visit);
    }
    if (m_.BestRosterIndex > 0) {
      const std::uint8_t flag = activate ? 0 : 1;
      w.PlayerTable[slot][m_.BestRosterIndex].ActiveFlag = flag;
      w.PlayerUnavailable[slot][m_.BestRosterIndex] = flag;
      // Makes the kept reserve list and the kept counts out of date; without it the next move
      // would work from the old marks.
      ++m_.coverage.marksMoved;
    }
  }

  void Recount() { RecountRoster(p_, m_); }

  Player Describe(const PlayerRecord& rec, int r) const {
    Player pl;
    pl.r = &rec;
    pl.index = r;
    // The primary position from the facts is used only for the team they describe; otherwise it is
    // worked out from the record.
    pl.primary = m_.facts && m_.facts->slot == m_.slot && m_.facts->team == rec.PlayerTeamNumber
                     ? m_.facts->primary[static_cast<std::size_t>(r)]
                     : PrimaryPositionOf(rec);
    const PitchingTotalsLine& t = rec.PitchingTotals[kRealKind - 1];
    pl.realG = t.GamesPitched;
    pl.realGS = t.GamesStarted;
    pl.realOuts = t.OutsPitched;
    pl.realGames = rec.BattingExtrasByKind[kRealKind - 1].GamesPlayed;
    pl.replayGames = rec.BattingExtrasByKind[kReplayKind - 1].GamesPlayed;
    pl.realPA = rec.CombinedBattingLine.AtBats + rec.CombinedBattingLine.BasesOnBalls;
    return pl;
  }

  // ---- Score parts.
  double Overused(const Player& pl, double s) const {
    // Draws only for a flagged player, so the Overused flags also decide how far the random stream
    // advances.
    return m_.Overused[static_cast<std::size_t>(pl.index)] == 1 ? s * (0.3 + UniformDraw(p_) * 0.3) : s;
  }
  static double AlwaysActive(const Player& pl, double s) { return pl.r->AlwaysActiveIfAvailable == 1 ? s + 100000 : s; }
  // Works for both directions: the emergency player ends up low, so he is activated last and
  // deactivated first. A score of 5000 becomes 500 for him and 105000 for anyone else.
  static double Emergency(const Player& pl, double s) {
    return pl.r->OnlyActivateInEmergency == 1 ? s * 0.1 : s + 100000;
  }
  // A player the replay has used far less than his real season did.
  double LateBonus(const Player& pl, double s, int z) const {
    // A player without real games never qualifies, since 0 is not below 0. The second draw is made
    // only when this test passes.
    if (pl.replayGames < (0.1 + UniformDraw(p_) * 0.1) * pl.realGames) {
      s += 1000000;
      if (pl.realGames >= RandomInt(p_, z)) s += 100000;
    }
    return s;
  }
  double LateSeason(const Player& pl, double s, int x, int y, int z) const {
    return TeamGames(p_, m_.slot) >= x + RandomInt(p_, y) ? LateBonus(pl, s, z) : s;
  }
  double Shortstop(const Player& pl, double s) const {
    if (!ShortstopWanted()) return s;
    int g = GamesAt(*pl.r, 6);
    // With 12 games at shortstop a player gains 999999 + 1200 = 1001199, while one without any
    // keeps a tenth of his score.
    return g != 0 ? s + 999999 + g * 100.0 : s * 0.1;
  }
  double CatcherNeed(const Player& pl, double s) const {
    if (c_.ActiveCatcherCount >= m_.CatchersWanted) return s;
    int g = GamesAt(*pl.r, 2);
    return g != 0 ? s + 999999 + g * 100.0 : s * 0.1;
  }
  double CatcherSurplusA(const Player& pl, double s) const {
    if (c_.ActiveCatcherCount < m_.CatchersWanted) return s;
    // With catchers enough, a catcher's 300000 shrinks to 3, yet stays above 0, so he can still be
    // activated if nobody better is there.
    return pl.primary == 2 ? s * 0.00001 : s + 10000;
  }
  double CatcherSurplusB(const Player& pl, double s) const {
    return pl.primary == 2 && c_.ActiveCatcherCount >= m_.CatchersWanted ? s * 0.00001 : s;
  }
  double CatcherD(const Player& pl, double s) const {
    // For deactivation, where the lowest score goes. While catchers are not in surplus they are
    // lifted out of reach: another player's 300000 becomes 300, then 10300 below, against more
    // than a million for a catcher.
    if (c_.ActiveCatcherCount <= m_.CatchersWanted) s = pl.primary == 2 ? s + 999999 + GamesAt(*pl.r, 2) * 100.0 : s * 0.001;
    // A surplus catcher loses all his earlier score, bonuses included. With 40 games caught he
    // rates 40 plus a small draw, below the 10000 added to the others.
    if (pl.primary == 2 && c_.ActiveCatcherCount > m_.CatchersWanted) return RandomInt(p_, 30) + GamesAt(*pl.r, 2);
    return s + 10000;
  }
  // A position move's score
  double PositionBase(const Player& pl, int pos) const {
    double s = DepthScore(*pl.r, pos);
    int fielding = TotalFieldingGames(*pl.r);
    // Games played beyond those in the field still earn credit. With depth score 3, 150 games
    // played and 127 fielded, this gives 3 + 1 = 4, then 4000; range 4 and 100 games at the
    // position make 4140.
    if (fielding < pl.realGames) s += (pl.realGames - fielding) / 23.0;
    s *= 1000;
    int range = pos >= 1 && pos <= 9 ? pl.r->FieldingRange[static_cast<std::size_t>(pos - 1)] : 0;
    return s + range * 10.0 + GamesAt(*pl.r, pos);
  }
  double Regular(const Player& pl, double s) const {
    if (m_.Overused[static_cast<std::size_t>(pl.index)] == 1) return s;
    // The checks run left to right: a player short of games costs one draw, the others two, and
    // the test for more than 0 games guards the division. An overused player has already returned
    // without drawing.
    if (pl.realGames >= 10 + RandomInt(p_, 10) && pl.realGames > 0 &&
        static_cast<double>(pl.realPA) / pl.realGames >= 3 + UniformDraw(p_))
      s += 100000;
    return s;
  }

  Program& p_;
  RosterMoves& m_;
  const RosterCount& c_;

 private:
  // A shortstop is wanted when infielders are and fewer than two players cover the
  // position. The count stays the same while a move rates its players, so this is
  // answered once a move.
  bool ShortstopWanted() const {
    // The kept answer starts at -1 for not yet known. It is mutable because the const score parts
    // ask for it.
    if (shortstopWanted_ < 0) shortstopWanted_ = m_.InfieldersWanted > 5 && CoverageBelow(p_, m_, 6, 2) ? 1 : 0;
    return shortstopWanted_ == 1;
  }
  mutable int shortstopWanted_ = -1;
};

// The flag reads backwards from its name: 0 is active and 1 is inactive.
bool Active(const Player& pl) { return pl.r->ActiveFlag == 0; }
bool Inactive(const Player& pl) { return pl.r->ActiveFlag == 1; }

// Starter and reliever moves admit the same pitchers, everyone whose primary position is 1; only
// the score tells them apart. A refused activation still recounts, and the count advances the
// random stream, so that call cannot be dropped as needless.
void PitcherMove(Program& p, RosterMoves& m, bool activate, bool starters) {
  Mover mv(p, m);
  if (mv.Gate(activate ? Kind::Activate : Kind::Deactivate)) {
    mv.Choose(
        activate, [&](const Player& pl) { return (activate ? Inactive(pl) : Active(pl)) && pl.primary == 1; },
        [&](const Player& pl) {
          // A reliever with bullpen score 2, 60 games and 5 starts rates 2000 + 550 + 60 = 2610.
          double s = starters ? pl.r->RotationSlot * 1000.0 + pl.realGS * 10.0 + pl.realG
                              : BullpenScore(*pl.r) * 1000.0 + (pl.realG - pl.realGS) * 10.0 + pl.realG;
          // Overuse is applied first, so it shrinks the record but not the bonuses added after it.
          return Mover::Emergency(pl, Mover::AlwaysActive(pl, mv.Overused(pl, s)));
        });
  } else if (!activate) {
    return;  // a refused deactivation leaves everything as it was
  }
  mv.Recount();
}

// The neediest position: fewest covering players, then least experience.
int NeediestPosition(Program& p, RosterMoves& m) {
  int best = 0;
  long bestKey = 999999;
  for (int pos = 2; pos <= 9; ++pos) {
    // Coverage 1 with experience 900 gives 1900 and beats coverage 2 with experience 150, which
    // gives 2150. On equal keys the lower position stays.
    long key = CoverageOf(p, m)[static_cast<std::size_t>(pos)] * 1000L +
               m.count.PositionExperience[static_cast<std::size_t>(pos)];
    // Lies above the starting bestKey, so catcher cannot be picked while there are enough of them.
    if (pos == 2 && m.count.ActiveCatcherCount >= m.CatchersWanted) key = 9999999;
    if (key < bestKey) {
      bestKey = key;
      best = pos;
    }
  }
  return best > 0 ? best : RandomInt(p, 8) + 1;
}

}  // namespace

void RecountRoster(Program& p, RosterMoves& m) {
  // Must follow every change of marks, since the gates and the need tests read only m.count. The
  // coverage in it is left to be worked out on demand by CoverageOf or CoverageBelow.
  m.count = CountRosterDeferringCoverage(p, m.slot, m.StrictPrimaryMode, m.coverage, m.facts);
}

// Only looks: it moves nobody and draws nothing.
bool NobodyToActivate(Program& p, RosterMoves& m, bool pitchers) {
  const WorkingSet& w = *p.working;
  const int team = w.SlotTeamNumber[m.slot];
  const bool factsHold = FactsHold(m, team);
  if (const RosterMoves::Reserve* reserve = ReserveOf(p, m, team)) {
    if (!pitchers) return reserve->players == 0;
    // A reserve list exists only when the facts hold, so m.facts needs no null test here.
    for (int i = 0; i < reserve->players; ++i)
      if (m.facts->primary[reserve->place[static_cast<std::size_t>(i)]] == 1) return false;
    return true;
  }
  bool nobody = true;
  ForEachPlace(m, team, [&](int r) {
    const PlayerRecord& rec = w.PlayerTable[m.slot][r];
    if (rec.ActiveFlag != 1 || rec.PlayerTeamNumber != team || !HealthyPlayer(rec)) return;
    // A pitcher move takes pitchers only, by the primary position its moves read.
    if (pitchers && (factsHold ? m.facts->primary[static_cast<std::size_t>(r)] : PrimaryPositionOf(rec)) != 1) return;
    nobody = false;
  });
  return nobody;
}

// Stands in for `times` calls of RecountRoster. On false m.count is untouched and the caller still
// has to make those recounts.
bool RecountUnchangedRoster(Program& p, RosterMoves& m, int times) {
  return RepeatUnmovedCount(p, m.slot, m.StrictPrimaryMode, m.coverage, m.facts, times, m.count);
}

// Ask again after each recount, which leaves the coverage in m.count empty until it is next worked
// out.
const std::array<int, 10>& CoverageOf(Program& p, RosterMoves& m) { return PositionCoverageOf(p, m.count, m.coverage); }

bool CoverageBelow(Program& p, RosterMoves& m, int pos, int n) {
  return PositionCoverageBelow(p, m.count, m.coverage, pos, n);
}

void ActivateStartingPitcher(Program& p, RosterMoves& m) { PitcherMove(p, m, true, true); }
void DeactivateStartingPitcher(Program& p, RosterMoves& m) { PitcherMove(p, m, false, true); }
void ActivateReliefPitcher(Program& p, RosterMoves& m) { PitcherMove(p, m, true, false); }
void DeactivateReliefPitcher(Program& p, RosterMoves& m) { PitcherMove(p, m, false, false); }

void DeactivateLeastUsedPitcher(Program& p, RosterMoves& m) {
  Mover mv(p, m);
  if (!mv.Gate(Kind::LeastUsed)) return;
  mv.Choose(
      false, [](const Player& pl) { return Active(pl) && pl.primary == 1 && pl.realG != 0; },
      [&](const Player& pl) {
        double s = BullpenScore(*pl.r) * 1000.0 + pl.realG;
        // The games are added after the emergency cut, so they count in full. With bullpen score 1
        // and 50 games, the base 1050 ends at 101550, or at 105 + 500 = 605 for an emergency
        // player.
        return Mover::Emergency(pl, Mover::AlwaysActive(pl, mv.Overused(pl, s))) + pl.realG * 10.0;
      });
  mv.Recount();
}

void ActivateBestPlayer(Program& p, RosterMoves& m) {
  Mover mv(p, m);
  if (mv.Gate(Kind::Activate)) {
    // Read once before the choice; the count does not change until the recount.
    const bool pitchersWanted = m.count.ActivePitcherCount < m.PitchersWanted;
    mv.Choose(
        true, [&](const Player& pl) { return Inactive(pl) && (pl.primary != 1 || pitchersWanted); },
        [&](const Player& pl) {
          // Games and outs share one scale so that hitters and pitchers can be compared directly.
          double s = (pl.realGames + pl.realOuts) * 1000.0;
          return mv.CatcherSurplusA(pl, Mover::Emergency(pl, Mover::AlwaysActive(pl, mv.Overused(pl, s))));
        });
  }
  mv.Recount();
}

void DeactivateWeakestPlayer(Program& p, RosterMoves& m) {
  Mover mv(p, m);
  if (!mv.Gate(Kind::Deactivate)) return;
  mv.Choose(false, Active, [&](const Player& pl) {
    double s = (pl.realGames + pl.realOuts) * 1000.0;
    s = Mover::Emergency(pl, Mover::AlwaysActive(pl, mv.Overused(pl, s))) + RandomInt(p, 100);
    // The catcher rule comes last because it may replace the whole score.
    return mv.CatcherD(pl, mv.Shortstop(pl, s));
  });
  mv.Recount();
}

void ActivateBestHitter(Program& p, RosterMoves& m) {
  Mover mv(p, m);
  if (mv.Gate(Kind::Activate)) {
    mv.Choose(
        true, [](const Player& pl) { return Inactive(pl) && pl.primary != 1; },
        [&](const Player& pl) {
          // Here overuse is applied after the always-active bonus and shrinks that too, unlike in
          // the pitcher moves.
          double s = mv.Overused(pl, Mover::AlwaysActive(pl, pl.realPA * 1000.0));
          s = Mover::Emergency(pl, mv.LateSeason(pl, s, 30, 50, 25));
          return mv.CatcherSurplusB(pl, mv.CatcherNeed(pl, mv.Shortstop(pl, s)));
        });
  }
  mv.Recount();
}

void ActivatePlayerForPosition(Program& p, RosterMoves& m) {
  Mover mv(p, m);
  if (mv.Gate(Kind::Activate)) {
    // The chosen position is stored in m and stays there for the caller and later moves. A refused
    // move leaves it at 0.
    if (m.PositionNumber == 0) m.PositionNumber = NeediestPosition(p, m);
    const int pos = m.PositionNumber;
    mv.Choose(
        true,
        [&](const Player& pl) {
          if (!Inactive(pl)) return false;
          if (m.StrictPrimaryMode) return pl.primary == pos;
          return pl.primary == pos || GamesAt(*pl.r, pos) != 0;
        },
        [&](const Player& pl) {
          double s = mv.Overused(pl, Mover::AlwaysActive(pl, mv.PositionBase(pl, pos)));
          s = mv.Regular(pl, s);
          if (TeamGames(p, m.slot) >= 30 + RandomInt(p, 100) && DepthScore(*pl.r, pos) >= RandomInt(p, 3))
            s = mv.LateBonus(pl, s, 50);
          s = Mover::Emergency(pl, s);
          return mv.CatcherSurplusB(pl, mv.CatcherNeed(pl, mv.Shortstop(pl, s)));
        });
  }
  mv.Recount();
}

void DeactivatePlayerAtPosition(Program& p, RosterMoves& m) {
  Mover mv(p, m);
  if (!mv.Gate(Kind::Deactivate)) return;
  const int pos = m.PositionNumber;
  mv.Choose(
      false,
      [&](const Player& pl) {
        // A player already marked unavailable or in today's lineup is left alone.
        if (!Active(pl) || p.working->PlayerUnavailable[m.slot][pl.index] != 0) return false;
        if (m.InDailyLineupToday[static_cast<std::size_t>(pl.index)] == 1) return false;
        if (m.StrictPrimaryMode && pl.primary != pos) return false;
        return GamesAt(*pl.r, pos) != 0 || pl.primary == pos;
      },
      [&](const Player& pl) {
        double s = mv.Overused(pl, Mover::AlwaysActive(pl, mv.PositionBase(pl, pos)));
        s = mv.Regular(pl, s);
        if (TeamGames(p, m.slot) >= 30 + RandomInt(p, 50) && DepthScore(*pl.r, pos) >= RandomInt(p, 3))
          s = mv.LateBonus(pl, s, 25);
        s = Mover::Emergency(pl, s);
        if (pos == 2) s += 1000;
        // A catcher by primary position is rated on games caught alone, after all draws have been
        // made, so the stream advances as for anyone else. With 40 games he rates 40, and among
        // several such catchers the one with the fewest goes first.
        if (pl.primary == 2) s = GamesAt(*pl.r, 2);
        return s;
      });
  mv.Recount();
}

}  // namespace bb
