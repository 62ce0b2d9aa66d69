// The computer's lineup builder: fills every open fielding position and the
// designated hitter of a side, retrying and redoing the whole selection while a
// position stays empty or holds a player who has never played it.
#include <algorithm>

#include "engine/driver/driver_options.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "engine/session/ports/presentation_port.h"
#include "manager/computer_lineups.h"
#include "manager/lineups/lineup_builder_steps.h"
#include "manager/lineups/lineup_tools.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"

namespace bb {

using namespace lineup;

namespace {

constexpr int kMaxAttempts = 51;
constexpr int kMaxRedoCycles = 50;

int& At(GameState& g, int side, int pos) { return g.PlayerAtPosition[side][pos]; }

// The lineup a call was given: the fielders at positions 2..9 and the players and
// positions of batting places 1..9. Before the game every cycle starts from it.
struct GivenLineup {
  std::array<int, 11> positions{};
  std::array<int, 10> batters{};
  std::array<int, 10> places{};  // each batting place's position
};

GivenLineup GivenLineupOf(GameState& g, int side) {
  GivenLineup given;
  for (int pos = 2; pos <= 9; ++pos) given.positions[static_cast<std::size_t>(pos)] = At(g, side, pos);
  for (int place = 1; place <= 9; ++place) {
    given.batters[static_cast<std::size_t>(place)] = g.BattingOrder[side][place];
    given.places[static_cast<std::size_t>(place)] = g.BattingOrderPosition[side][place];
  }
  return given;
}

// The batting places go back to the given lineup at the start of each cycle: the
// exchanges after a fill move a batting place's position with its fielder, and the
// attempts put back only the fielders, which would leave two places naming one
// position.
void RestoreGivenPlaces(GameState& g, int side, const GivenLineup& given) {
  for (int place = 1; place <= 9; ++place) {
    g.BattingOrder[side][place] = given.batters[static_cast<std::size_t>(place)];
    g.BattingOrderPosition[side][place] = given.places[static_cast<std::size_t>(place)];
  }
}

// In a shown game a human opponent who makes every substitution himself
// keeps the holes for himself.
bool LeftToHuman(Program& p, int side) {
  const GameState& g = *p.game;
  const PlayDriverState& d = g.driver;
  return InGame(p) && Underway(p) && g.QuickPlayMode != 1 &&
         (d.FieldingManagerKind == "C" || g.SideManagerKind[side] == "C") &&
         g.SideManagerKind[OtherSide(side)] == "H" && d.options.HumanSubsOnly == 1 && g.ZoomMode == 0;
}

int PositionCount(GameState& g, int side) {
  int count = DhOn(g) ? 10 : 9;
  int pitcherSlot = g.PitcherBattingSlot[side];
  if (pitcherSlot >= 1 && pitcherSlot <= 9) {
    count = 9;
    g.DhBattingSlot[side] = 0;
  }
  return count;
}

// Exchanges the fielders at two positions; their batting places follow them.
void Exchange(GameState& g, int side, int a, int b) {
  int pa = At(g, side, a), pb = At(g, side, b);
  At(g, side, a) = pb;
  At(g, side, b) = pa;
  for (int place = 1; place <= 9; ++place) {
    int who = g.BattingOrder[side][place];
    if (who == pa && pa > 0 && g.BattingOrderPosition[side][place] == a) g.BattingOrderPosition[side][place] = b;
    else if (who == pb && pb > 0 && g.BattingOrderPosition[side][place] == b) g.BattingOrderPosition[side][place] = a;
  }
}

// Which positions each player played most, and who has not fielded at all.
// Only the team's own places are marked: the builder reads the marks of nobody else.
void MarkPrimaryPositions(Program& p, int side) {
  ManagerScratch& s = p.game->manager;
  const auto& players = p.working->PlayerTable[static_cast<std::size_t>(side)];
  for (const int r : TeamRosterOf(p, side)) {
    const PlayerRecord& rec = players[static_cast<std::size_t>(r)];
    // The most played position (ties to the lower) and its games, in one pass.
    int most = 0, primary = 10;
    for (int pos = 1; pos <= 9; ++pos) {
      const int games = RealGames(rec, pos);
      const bool more = games > most;
      most = more ? games : most;
      primary = more ? pos : primary;
    }
    s.NoFieldingGames[static_cast<std::size_t>(r)] = most == 0 ? 1 : 0;
    s.PrimaryPosition[static_cast<std::size_t>(r)] = primary;
  }
}

// Pinch hitters and runners still in the game take open positions.
void PlaceWaitingBatters(Program& p, int side) {
  GameState& g = *p.game;
  for (int place = 1; place <= 9; ++place) {
    int who = g.BattingOrder[side][place];
    int held = g.BattingOrderPosition[side][place];
    if (who <= 0 || !(held == 0 || held == 11 || held == 12)) continue;
    const PlayerRecord& rec = SidePlayer(p, side, who);
    for (int e = 2; e <= 9; ++e) {
      if (At(g, side, e) != 0 || PositionHeld(g, side, who) != 0) continue;
      int games = RealGames(rec, e);
      if (!(games > 4 || Range(rec, e) > 3 || (g.Inning < 9 && games != 0))) continue;
      g.BattingOrderPosition[side][place] = e;
      At(g, side, e) = who;
      for (int other = 1; other <= 9; ++other)
        if (other != place && g.BattingOrderPosition[side][other] == e) g.BattingOrderPosition[side][other] = 0;
      if (g.PitcherBattingSlot[side] == place) {
        g.PitcherBattingSlot[side] = 0;
        At(g, side, 1) = 0;
      }
    }
  }
}

// An open position nobody on the bench can play takes a fielder from a
// position the bench can cover. Before the game every attempt starts from the
// lineup the call was given (`entry`), so only a position open there counts as
// open, only a fielder standing there may move, and the move is made there too.
void MoveFieldersToUncovered(Program& p, int side, GivenLineup* entry) {
  GameState& g = *p.game;
  auto given = [entry](int pos, int who) {
    return entry == nullptr || entry->positions[static_cast<std::size_t>(pos)] == who;
  };
  for (int h = 2; h <= 9; ++h) {
    if (At(g, side, h) != 0 || !given(h, 0) ||
        g.manager.Substitutes[side].AvailableSubsByPosition[static_cast<std::size_t>(h)] != 0)
      continue;
    const SubstituteCounts& subs = RateAvailableSubstitutes(p, side);
    int bestPlace = 0, bestGames = 0;
    for (int place = 1; place <= 9; ++place) {
      int who = g.BattingOrder[side][place];
      int q = g.BattingOrderPosition[side][place];
      if (who <= 0 || q < 2 || q > 9 || At(g, side, q) != who || !given(q, who)) continue;
      const PlayerRecord& rec = SidePlayer(p, side, who);
      if (RealGames(rec, h) == 0 && !OnDepthChart(rec, h)) continue;
      if (subs.AvailableSubsByPosition[static_cast<std::size_t>(q)] <= 0) continue;
      if (RealGames(rec, h) > bestGames) {
        bestGames = RealGames(rec, h);
        bestPlace = place;
      }
    }
    if (bestPlace == 0) continue;
    int who = g.BattingOrder[side][bestPlace];
    const int left = g.BattingOrderPosition[side][bestPlace];
    At(g, side, left) = 0;
    g.BattingOrderPosition[side][bestPlace] = h;
    At(g, side, h) = who;
    if (entry != nullptr) {
      entry->positions[static_cast<std::size_t>(left)] = 0;
      entry->positions[static_cast<std::size_t>(h)] = who;
      entry->places[static_cast<std::size_t>(bestPlace)] = h;
    }
  }
}

// The order in which positions are filled; thin positions first.
std::array<int, 10> FillOrder(Program& p, const BuildFrame& f) {
  const SubstituteCounts& subs = p.game->manager.Substitutes[f.side];
  std::array<int, 10> order{};
  std::array<bool, 10> ordered{};
  order[2] = 2;
  order[3] = 6;
  ordered[2] = ordered[6] = true;
  // A hundred or so draws in a loop that calls nothing else that draws: a run.
  p.rng.InRun([&](auto& draws) {
  for (int entry = 4; entry <= 9; ++entry) {
    double bound = 99999;
    int choice = 0;
    for (int pos = 2; pos <= 9; ++pos) {
      if (ordered[static_cast<std::size_t>(pos)]) continue;
      double w = 1;
      if (pos == 4 || pos == 5) w = 0.6;
      if (pos == 3 || pos == 8) w = 0.8;
      // Each pair of draws is taken in its written order (an operator's operands have none).
      const double up = draws.Uniform();
      w += 0.2 * up - 0.2 * draws.Uniform();
      if (PassesDraw(draws, f.redoCycle, 10)) {
        const double first = draws.Uniform();
        w += 0.3 * first + 0.3 * draws.Uniform();
      }
      if (PassesDraw(draws, f.redoCycle, 10, 10)) {
        const double first = draws.Uniform();
        w = 1 + 0.3 * first - 0.3 * draws.Uniform();
      }
      int count = subs.AvailableSubsByPosition[static_cast<std::size_t>(pos)];
      int strong = subs.StrongSubstitutesAtPosition[static_cast<std::size_t>(pos)];
      double value;
      if (f.settingUp) {
        if (strong == 0) w += 3;
        if (strong == 2) w += 2;
        value = count * w + w * strong * 100;
      } else {
        value = count * w;
      }
      if (value <= bound) {
        choice = pos;
        bound = count;
      }
    }
    order[static_cast<std::size_t>(entry)] = choice;
    ordered[static_cast<std::size_t>(choice)] = true;
  }
  });
  return order;
}

// The best candidate for each open position in the fill order.
// The candidates are found once: rating a candidate changes nobody's place, and the
// only change between positions is the chosen player taking his, which ends his
// candidacy (a fielder holds a position); the rest keep their roster order.
void FillPositions(Program& p, BuildFrame& f, const std::array<int, 10>& order) {
  GameState& g = *p.game;
  std::array<std::uint8_t, kRosterPlaces + 1> candidates{};
  int count = 0;
  const HeldPlayers held = HeldInLineup(g, f);
  for (const int r : TeamRosterOf(p, f.side))
    if (FieldingCandidate(p, f, r, held)) candidates[static_cast<std::size_t>(count++)] = static_cast<std::uint8_t>(r);
  for (int k = 2; k <= 9; ++k) {
    int e = order[static_cast<std::size_t>(k)];
    if (e < 2 || At(g, f.side, e) != 0) continue;
    const int bestAt = BestFieldingCandidate(p, f, candidates.data(), count, e);
    const int best = bestAt >= 0 ? candidates[static_cast<std::size_t>(bestAt)] : 0;
    if (best <= 0) continue;
    At(g, f.side, e) = best;
    std::copy(candidates.begin() + bestAt + 1, candidates.begin() + count, candidates.begin() + bestAt);
    --count;
  }
}

// The lineup is emptied for another attempt.
void ClearForRetry(GameState& g, int side) {
  for (int pos = 2; pos <= 9; ++pos) {
    int who = At(g, side, pos);
    if (who > 0) g.LineupSpotCode[side][who] = 0;
    g.BattingSlotPlayerCount[side][pos] = 0;
    At(g, side, pos) = 0;
  }
  for (int place = 1; place <= 9; ++place) {
    int held = g.BattingOrderPosition[side][place];
    if (held >= 2 && held <= 9) {
      g.BattingOrderPosition[side][place] = 0;
      g.BattingOrder[side][place] = 0;
    }
  }
}

// Fielders low on the depth chart trade places with a better fit.
void DepthChartExchanges(Program& p, const BuildFrame& f) {
  GameState& g = *p.game;
  int side = f.side, hand = f.hand;
  for (int a = 2; a <= 9; ++a) {
    int k = At(g, side, a);
    const PlayerRecord& rk = SidePlayer(p, side, k);
    if (Depth(rk, hand, a) > RandomInt(p, 2) + 5) continue;
    for (int b = 2; b <= 9; ++b) {
      if (b == a) continue;
      int m = At(g, side, b);
      const PlayerRecord& rm = SidePlayer(p, side, m);
      if (!(RealGames(rm, b) && RealGames(rm, a) && RealGames(rk, a) && RealGames(rk, b))) continue;
      int stay = Range(rk, a) - Range(rm, b) + 100;
      int swap = Range(rk, b) - Range(rm, a) + 100;
      if (swap <= stay + RandomInt(p, 3) - 1) continue;
      if (Depth(rk, hand, a) < Depth(rm, hand, a) && Depth(rm, hand, b) < Depth(rk, hand, b)) Exchange(g, side, a, b);
      break;
    }
  }
}

// During a game, fielders who did not start where they stand swap by range.
void RangeExchanges(Program& p, int side) {
  GameState& g = *p.game;
  auto startedAt = [&p, side](int who, int pos) {
    return SidePlayer(p, side, who).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kGameKind, pos))]
               .GamesStartedAtPosition != 0;
  };
  for (int n = 2; n <= 9; ++n) {
    for (int o = n + 1; o <= 9; ++o) {
      int k = At(g, side, n), m = At(g, side, o);
      if (k <= 0 || m <= 0 || startedAt(k, n) || startedAt(m, o)) continue;
      const PlayerRecord& rk = SidePlayer(p, side, k);
      const PlayerRecord& rm = SidePlayer(p, side, m);
      if (Range(rm, o) < Range(rk, o) && Range(rk, n) < Range(rm, n)) Exchange(g, side, n, o);
    }
  }
}

// A shortstop or catcher who never played there trades with a teammate who has.
void KeyPositionCheck(Program& p, const BuildFrame& f) {
  GameState& g = *p.game;
  int side = f.side;
  for (int s : {6, 2}) {
    int n = At(g, side, s);
    if (n <= 0 || RealGames(SidePlayer(p, side, n), s) != 0) continue;
    int placeN = 0;
    for (int place = 1; place <= 9; ++place)
      if (g.BattingOrder[side][place] == n) placeN = place;
    if (placeN == 0) continue;
    int bestPlace = 0, bestValue = 0;
    for (int v = 1; v <= 9; ++v) {
      int q = g.BattingOrder[side][v];
      int held = g.BattingOrderPosition[side][v];
      // A fielder is never sent to the mound by this exchange.
      if (v == placeN || q <= 0 || held < 2 || held > 10) continue;
      const PlayerRecord& rq = SidePlayer(p, side, q);
      if (RealGames(rq, s) == 0) continue;
      int value = Range(rq, s);
      if (s == 2 && held <= 9 && Range(SidePlayer(p, side, n), held) > 0) value += 100;
      if (value > bestValue) {
        bestValue = value;
        bestPlace = v;
      }
    }
    if (bestPlace == 0) continue;
    int q = g.BattingOrder[side][bestPlace];
    int held = g.BattingOrderPosition[side][bestPlace];
    g.BattingOrderPosition[side][bestPlace] = s;
    g.BattingOrderPosition[side][placeN] = held;
    At(g, side, s) = q;
    At(g, side, held) = n;
    if (f.underway) {
      g.SubstitutionMark[side][n] = PositionAbbreviation(held);
      g.SubstitutionMark[side][q] = PositionAbbreviation(s);
    }
  }
}

// A designated hitter who fields better than a fielder takes his position.
void DesignatedHitterExchange(Program& p, const BuildFrame& f) {
  GameState& g = *p.game;
  int side = f.side, hand = f.hand;
  int u = At(g, side, 10);
  if (u <= 0) return;
  const PlayerRecord& ru = SidePlayer(p, side, u);
  int bestPos = 0, bestGain = 0;
  for (int pos = 2; pos <= 9; ++pos) {
    int fielder = At(g, side, pos);
    if (fielder <= 0) continue;
    const PlayerRecord& rf = SidePlayer(p, side, fielder);
    bool considered = Depth(ru, hand, pos) >= RandomInt(p, 2) + 3 || RealGames(ru, pos) >= RandomInt(p, 10) + 5;
    if (!considered) continue;
    if (0.9 * RealGames(ru, pos) > RealGames(rf, pos) && Depth(rf, hand, pos) < Depth(ru, hand, pos) &&
        Range(ru, pos) >= Range(rf, pos)) {
      int gain = Depth(ru, hand, pos) - Depth(rf, hand, pos);
      if (gain > bestGain) {
        bestGain = gain;
        bestPos = pos;
      }
    }
  }
  if (bestPos == 0) return;
  int fielder = At(g, side, bestPos);
  if (fielder == u) return;
  At(g, side, 10) = fielder;
  At(g, side, bestPos) = u;
  for (int place = 1; place <= 9; ++place) {
    if (g.BattingOrder[side][place] == u) g.BattingOrderPosition[side][place] = bestPos;
    else if (g.BattingOrder[side][place] == fielder) g.BattingOrderPosition[side][place] = 10;
  }
}

// A position is invalid when it is empty or its player never played it.
bool PositionInvalid(Program& p, const BuildFrame& f, int pos) {
  int who = At(*p.game, f.side, pos);
  if (who <= 0) return true;
  const PlayerRecord& rec = SidePlayer(p, f.side, who);
  if (pos <= 6) return RealGames(rec, pos) == 0;
  if (OutfieldGames(rec) == 0) return true;
  return !f.outfieldRule && RealGames(rec, pos) == 0 && RandomInt(p, 10) <= 8;
}

bool CouldPlay(Program& p, const BuildFrame& f, int who, int pos) {
  const PlayerRecord& rec = SidePlayer(p, f.side, who);
  if (pos <= 6 || !f.outfieldRule) return RealGames(rec, pos) != 0;
  return OutfieldGames(rec) != 0;
}

// Some player the side may still use has played the position, so another cycle
// could make it valid; without one, redoing the selection cannot help.
bool SomeoneCouldPlay(Program& p, const BuildFrame& f, int pos) {
  const GameState& g = *p.game;
  const WorkingSet& w = *p.working;
  for (const int r : TeamRosterOf(p, f.side)) {
    if (g.LineupSpotCode[f.side][r] != 0 || w.PlayerUnavailable[f.side][r] == 1) continue;
    const PlayerRecord& rec = SidePlayer(p, f.side, r);
    if (rec.ActiveFlag == 1 || w.PlayerOutByDate[f.side][r] == 1) continue;
    if (CouldPlay(p, f, r, pos)) return true;
  }
  return false;
}

bool LineupValid(Program& p, BuildFrame& f) {
  GameState& g = *p.game;
  bool valid = true;
  for (int pos = 2; pos <= 9; ++pos) {
    if (!PositionInvalid(p, f, pos) || !SomeoneCouldPlay(p, f, pos)) continue;
    valid = false;
    for (int other = 2; other <= 9; ++other) {
      int who = At(g, f.side, other);
      if (other == pos || (who > 0 && CouldPlay(p, f, who, pos))) At(g, f.side, other) = 0;
    }
    if (RandomInt(p, 3) == 1 && f.redoCycle > RandomInt(p, 10) + 10) {
      for (int k = 0; k < 3; ++k) At(g, f.side, 1 + RandomInt(p, 8)) = 0;
    }
  }
  return valid;
}

// Some fielder has no games, no rating and no depth-chart entry where he stands.
bool FielderOutOfPlace(Program& p, int side) {
  GameState& g = *p.game;
  for (int pos = 2; pos <= 9; ++pos) {
    int who = At(g, side, pos);
    if (who <= 0) continue;
    const PlayerRecord& rec = SidePlayer(p, side, who);
    if (RealGames(rec, pos) == 0 && p.working->PositionRange[side][who][static_cast<std::size_t>(pos)] == 0 &&
        !OnDepthChart(rec, pos))
      return true;
  }
  return false;
}

void RunAttempts(Program& p, BuildFrame& f, const GivenLineup& entry, int entryFilled) {
  GameState& g = *p.game;
  int minimum = TeamManager(p, f.side).MinimumPresetLineupPlayers;
  for (f.attempt = 0;;) {
    ++f.attempt;
    if (!f.underway)
      for (int pos = 2; pos <= 9; ++pos) At(g, f.side, pos) = entry.positions[static_cast<std::size_t>(pos)];
    std::array<int, 10> order = FillOrder(p, f);
    PrepareAttempt(p, f);
    FillPositions(p, f, order);
    if (f.underway) return;
    bool mayRetry = entryFilled < minimum && entryFilled < 9 && g.manager.SavedLineupApplied != 1 &&
                    f.attempt < kMaxAttempts;
    if (!mayRetry) return;
    if (f.hand != 1 && f.hand != 2) f.hand = 1;
    bool full = true;
    for (int pos = 2; pos <= 9; ++pos) full = full && At(g, f.side, pos) != 0;
    if (full) return;
    ClearForRetry(g, f.side);
  }
}

}  // namespace

void ChooseComputerLineupPlayers(Program& p, int side) {
  if (side < 1 || side > 2 || LeftToHuman(p, side)) return;
  GameState& g = *p.game;
  ManagerScratch& s = g.manager;
  BuildFrame f;
  f.side = side;
  f.inGame = InGame(p);
  f.underway = Underway(p);
  f.settingUp = f.inGame && !f.underway;
  f.outfieldRule = OutfieldRule(p);
  f.playoff = PlayoffGame(p);
  f.leagueGame = p.session.GameKind == "L";
  f.restRule = p.rules->LeagueRules.RequireRestDaysForPositionPlayers == 1;
  const std::string& kind = g.SideManagerKind[side];
  f.computerRun = kind == "C" || (kind == "H" && g.driver.options.ComputerManagesDefenses == 1 && g.InternetLocalSide == 0);

  int entryFilled = 0;
  for (int pos = 2; pos <= 9; ++pos) entryFilled += At(g, side, pos) != 0;
  MarkPrimaryPositions(p, side);
  RateAvailableSubstitutes(p, side);
  GivenLineup entry = GivenLineupOf(g, side);

  for (f.redoCycle = 0;;) {
    if (f.inGame || s.LineupHand == 0) s.LineupHand = OpposingHand(p, side);
    f.hand = s.LineupHand;
    if (f.underway) PlaceWaitingBatters(p, side);
    if (!f.underway) RestoreGivenPlaces(g, side, entry);
    MoveFieldersToUncovered(p, side, f.underway ? nullptr : &entry);
    if (f.underway && ComputerSide(p, side)) SwapFieldersToBetterPositions(p, side);
    if (!f.inGame) g.DhInUse = TeamLeagueUsesDh(p, TeamOf(p, side)) ? "Y" : "N";
    f.dh = DhOn(g);
    f.positionCount = s.LineupPositionCount = PositionCount(g, side);
    RunAttempts(p, f, entry, entryFilled);
    s.LineupHand = f.hand;

    if (!f.underway && p.rules->LeagueRules.UseDailyLineups != 1) {
      bool full = true;
      for (int pos = 2; pos <= 9; ++pos) full = full && At(g, side, pos) != 0;
      if (full) DepthChartExchanges(p, f);
    }
    if (f.underway && g.Inning > 1) RangeExchanges(p, side);
    KeyPositionCheck(p, f);
    f.positionCount = s.LineupPositionCount = PositionCount(g, side);
    if (f.positionCount == 10 && At(g, side, 10) == 0) At(g, side, 10) = ChooseDesignatedHitter(p, f);
    for (int e = 2; e <= f.positionCount; ++e) {
      if (At(g, side, e) != 0) continue;
      int pick = ChooseFallback(p, f, e);
      if (pick > 0) At(g, side, e) = pick;
    }
    if (f.settingUp && f.dh && ComputerSide(p, side)) DesignatedHitterExchange(p, f);
    if (!f.settingUp || f.redoCycle >= kMaxRedoCycles) break;
    ++f.redoCycle;
    if (LineupValid(p, f)) break;
  }
  if (s.SavedLineupApplied != 1 && f.inGame && f.underway && ComputerSide(p, side) && FielderOutOfPlace(p, side))
    SwapFieldersToBetterPositions(p, side);
  if (g.QuickPlayMode != 1 && f.underway) p.Presenter().RefreshGameScreen(p);
}

}  // namespace bb
