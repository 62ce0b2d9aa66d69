// The computer's batting order: empty places are filled from the fielders. Before
// the game each of the first three places has its own profile (leadoff, second,
// average) and the rest go by run production; during a game every empty place goes
// by run production, starting after the current batter.
#include <array>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/stats/batter_rates.h"
#include "program/random_draws.h"
#include "engine/stats/rate_text.h"
#include "manager/computer_lineups.h"
#include "manager/lineups/lineup_tools.h"
#include "program/program.h"

namespace bb {

using namespace lineup;

namespace {

// A value of zero in every field marks a player who cannot be picked, because the fill loop takes
// only values above zero.
struct PlaceValues {
  double power = 0, leadoff = 0, second = 0, average = 0;
};

bool OrderFull(const GameState& g, int side) {
  for (int place = 1; place <= 9; ++place)
    if (g.BattingOrder[side][place] == 0) return false;
  return true;
}

// Steps are tried in the order given and the first bound above avg wins, so the bounds must
// ascend; at or above all of them the factor is 1. With the leadoff steps, .225 passes .209, stops
// at .239 and gives 0.6.
double Factor(double avg, const std::array<std::pair<double, double>, 4>& steps) {
  for (const auto& [below, factor] : steps)
    if (avg < below) return factor;
  return 1;
}

PlaceValues ValuesOf(Program& p, int side, int r, int pos, int hand) {
  const PlayerRecord& rec = SidePlayer(p, side, r);
  // The figures against the other hand are never read.
  const RealSplitFigures t = RealSplitFiguresOf(p, side, r, hand);
  // The split arrays are indexed by the hand itself, whereas BattingSpotRule further down is
  // indexed by hand - 1.
  auto h = static_cast<std::size_t>(hand);
  double avgAll = t.avg[3], obpAll = t.obp[3], rcAll = t.rc[3];
  double avgHand = t.avg[h], obpHand = t.obp[h], rcHand = t.rc[h];
  const StatLine& line = rec.CombinedBattingLine;
  double ab = line.AtBats, walks = line.BasesOnBalls, hr = line.HomeRuns;
  double games = RealGamesPlayed(rec);
  double steals = rec.BattingExtrasByKind[kRealKind - 1].StolenBases;
  // The added 1 avoids dividing by zero and lowers the figure slightly: 650 at-bats and walks in
  // 150 games give 650 / 151, about 4.30, which earns the 1.2 factors below.
  double perGame = (ab + walks) / (games + 1);
  // A rating of 10 leaves the two top-place values unchanged and 5 halves them; power is not
  // scaled by running.
  double runner = rec.BaseRunningRating / 10.0;

  PlaceValues v;
  v.power = rcAll + 2 * rcHand;
  v.leadoff = v.power + 2 * obpAll + 2 * avgAll + 2 * rcHand + 15 * steals / (ab + walks + 1);
  v.leadoff *= runner;
  // The last pair only fills out the fixed four steps.
  v.leadoff *= Factor(avgHand, {{{.209, 0.4}, {.239, 0.6}, {.269, 0.8}, {-1, 1}}});
  if (pos == 2) v.leadoff *= 0.5;
  if (perGame > 4.41) v.leadoff *= 1.4;
  else if (perGame > 4.21) v.leadoff *= 1.2;
  else if (perGame < 3.71) v.leadoff *= 0.8;
  if (steals / (ab + 1) < .005) v.leadoff *= 0.25;
  else if (steals / (ab + 1) < .01) v.leadoff *= 0.5;

  v.second = v.power + 4 * avgAll + 2 * obpAll + 2 * avgHand + obpHand + 2.5 * steals / (ab + walks + 1);
  v.second *= runner;
  v.second *= Factor(avgHand, {{{.219, 0.1}, {.239, 0.3}, {.259, 0.5}, {.269, 0.8}}});
  if (pos == 2) v.second *= 0.5;
  if (perGame > 4.41) v.second *= 1.4;
  else if (perGame > 4.21) v.second *= 1.2;
  // Home runs count against the second place only for men who seldom steal: 5 steals and 20 home
  // runs in 500 at-bats give about .010 and .040, so the value is halved.
  if (steals / (ab + 1) < .015) {
    if (hr / (ab + 1) > .05) v.second *= 0.25;
    else if (hr / (ab + 1) > .035) v.second *= 0.5;
  }
  double extraBases = line.Doubles + line.Triples;
  if (rec.StatYear <= 1930 && hr / (ab + 1) * 600 >= 10 && extraBases / (ab + 1) * 600 >= 40) {
    v.leadoff *= 0.5;
    v.second *= 0.5;
  }
  // The average value is set further down, so this halving does not reach it.
  if (rec.Durability > 8 && ab < 100) {
    v.leadoff *= 0.5;
    v.second *= 0.5;
    v.power *= 0.5;
  }
  // The 1000 comes after the factors above, so those only shift a value slightly around it, while
  // the multipliers in PushSluggersDown scale the whole sum: 1030 times 0.25 is about 257, far
  // below a weaker hitter's 1005. The draws also separate near-equal players.
  v.leadoff += 1000 + UniformDraw(p);
  v.second += 1000 + UniformDraw(p);
  v.power += 1000 + UniformDraw(p);

  // This value has its own scale and no draw, and is compared only with other averages. Adding 1
  // lets the hand factor dominate: .300 overall and .310 against the hand give 1.3 * 1.4 = 1.82.
  v.average = avgAll + 1;
  if (avgHand < .219) v.average *= 0.1;
  else if (avgHand < .239) v.average *= 0.3;
  else if (avgHand < .259) v.average *= 0.5;
  else if (avgHand < .279) v.average *= 0.8;
  else if (avgHand < .289) v.average *= 0.9;
  else if (avgHand > .329) v.average *= 1.6;
  else if (avgHand > .319) v.average *= 1.5;
  else if (avgHand > .309) v.average *= 1.4;
  else if (avgHand > .299) v.average *= 1.3;
  return v;
}

// Sluggers are kept away from the top two places.
void PushSluggersDown(Program& p, int side, std::array<PlaceValues, 11>& values, const std::array<int, 11>& players) {
  const GameState& g = *p.game;
  int leaderHr = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    int who = g.PlayerAtPosition[side][pos];
    if (who <= 0) continue;
    int hr = SidePlayer(p, side, who).CombinedBattingLine.HomeRuns;
    if (hr > leaderHr) leaderHr = hr;
  }
  int leader = 0;
  // When several share the highest total, the lowest position number is the leader; if nobody has
  // a home run, there is no leader.
  for (int pos = 1; pos <= 9 && leaderHr > 0; ++pos) {
    int who = g.PlayerAtPosition[side][pos];
    if (who > 0 && SidePlayer(p, side, who).CombinedBattingLine.HomeRuns == leaderHr) {
      leader = who;
      break;
    }
  }
  for (std::size_t i = 2; i <= 10; ++i) {
    int who = players[i];
    if (who <= 0) continue;
    const PlayerRecord& rec = SidePlayer(p, side, who);
    PlaceValues& v = values[i];
    int hr = rec.CombinedBattingLine.HomeRuns;
    if (who == leader) {
      v.leadoff *= 0.1;
      v.second *= 0.1;
    }
    // The reductions multiply together. A leader with 40 home runs in 550 real at-bats is cut by
    // 0.1 three times, to a thousandth, yet stays above zero and can still be picked if nobody
    // better is left.
    if (hr > 19 && hr > 0.7 * leaderHr) {
      v.leadoff *= 0.1;
      v.second *= 0.1;
    }
    double realHr = BlockLine(rec.SplitBattingLines, 1, kRealKind).HomeRuns + BlockLine(rec.SplitBattingLines, 2, kRealKind).HomeRuns;
    double realAb = BlockLine(rec.SplitBattingLines, 1, kRealKind).AtBats + BlockLine(rec.SplitBattingLines, 2, kRealKind).AtBats;
    double rate = realHr / (realAb + 1);
    double perGame = (rec.CombinedBattingLine.AtBats + rec.CombinedBattingLine.BasesOnBalls) / (RealGamesPlayed(rec) + 1.0);
    double factor = rate > .07 ? 0.1 : rate > .05 ? 0.25 : (rate > .03 && perGame < 4.21) ? 0.5 : 1;
    v.leadoff *= factor;
    v.second *= factor;
  }
}

}  // namespace

// Places already filled are kept, and PlayerAtPosition must be set beforehand, since the players
// come from there.
void SetComputerBattingOrder(Program& p, int side) {
  GameState& g = *p.game;
  ManagerScratch& s = g.manager;
  if (side < 1 || side > 2 || OrderFull(g, side)) return;
  int count = DhOn(g) ? 10 : 9;
  // A pitcher with a batting place of his own limits the order to positions 1 to 9, even when the
  // designated hitter is in use.
  if (g.PitcherBattingSlot[side] >= 1 && g.PitcherBattingSlot[side] <= 9) {
    count = 9;
    g.DhBattingSlot[side] = 0;
  }
  s.LineupPositionCount = count;
  g.DhBattingSlot[side] = 0;
  bool pitcherBats = false;
  for (int place = 1; place <= 9; ++place) {
    if (g.BattingOrderPosition[side][place] == 10) g.DhBattingSlot[side] = place;
    pitcherBats = pitcherBats || g.BattingOrderPosition[side][place] == 1;
  }
  if (pitcherBats) g.DhBattingSlot[side] = 0;
  bool inGame = InGame(p), underway = inGame && Underway(p);
  // During a game the hand is worked out afresh; before it, a hand of 1 or 2 already set is kept.
  if (inGame || s.LineupHand < 1 || s.LineupHand > 2) s.LineupHand = OpposingHand(p, side);
  int hand = s.LineupHand;

  if (!underway) {
    // If two players have the same preset spot, the lower position takes it and the other waits
    // for the general fill.
    for (int pos = 2; pos <= count; ++pos) {
      int who = g.PlayerAtPosition[side][pos];
      if (who <= 0 || PlaceHeld(g, side, who) != 0) continue;
      int spot = SidePlayer(p, side, who).BattingSpotRule[static_cast<std::size_t>(hand - 1)];
      if (spot >= 1 && spot <= 10 && g.BattingOrder[side][spot] == 0) {
        g.BattingOrder[side][spot] = who;
        g.BattingOrderPosition[side][spot] = pos;
      }
    }
  }

  std::array<PlaceValues, 11> values{};
  std::array<int, 11> players{};
  for (int pos = 2; pos <= count; ++pos) {
    int who = g.PlayerAtPosition[side][pos];
    if (who <= 0) continue;
    players[static_cast<std::size_t>(pos)] = who;
    values[static_cast<std::size_t>(pos)] = ValuesOf(p, side, who, pos, hand);
  }
  PushSluggersDown(p, side, values, players);
  for (int pos = 2; pos <= count; ++pos) {
    PlaceValues& v = values[static_cast<std::size_t>(pos)];
    // The floor must come before the clearing below, or absent players would be left with a power
    // of 1 and could be picked.
    if (v.power < 1) v.power = 1;
    int who = players[static_cast<std::size_t>(pos)];
    if (who <= 0 || PlaceHeld(g, side, who, count) != 0) v = PlaceValues{};
  }

  for (int k = 1; k <= 9; ++k) {
    // With the current place at 7 the places are visited as 8, 9, 1 and so on, ending at 7.
    int place = underway ? k + g.CurrentBattingPlace[side] : k;
    if (place > 9) place -= 9;
    if (g.BattingOrder[side][place] != 0) continue;
    int best = 0;
    double bestValue = 0;
    // This spans 1 to 9 or 2 to 10. Position 1 was given no values, so the pitcher is never picked
    // here, and a place with no candidate left stays 0.
    for (int pos = count - 8; pos <= count; ++pos) {
      const PlaceValues& v = values[static_cast<std::size_t>(pos)];
      double value = underway || place >= 4 ? v.power : place == 1 ? v.leadoff : place == 2 ? v.second : v.average;
      // The strict comparison gives ties to the lower position.
      if (value > bestValue) {
        bestValue = value;
        best = pos;
      }
    }
    if (best == 0) continue;
    int who = g.PlayerAtPosition[side][best];
    g.BattingOrder[side][place] = who;
    g.BattingOrderPosition[side][place] = best;
    // Clearing his values keeps him from being picked for a second place.
    values[static_cast<std::size_t>(best)] = PlaceValues{};
    if (underway) {
      int& entered = g.BattingSlotPlayerCount[side][place];
      ++entered;
      // The second man entered in place 3 gets 3 * 20 + 2 = 62. A code other than zero also makes
      // FieldingCandidate reject him.
      g.LineupSpotCode[side][who] = place * 20 + entered;
    }
  }
  // The designated hitter's place as it now stands.
  g.DhBattingSlot[side] = 0;
  bool pitcherInOrder = false;
  for (int place = 1; place <= 9; ++place) {
    if (g.BattingOrderPosition[side][place] == 10) g.DhBattingSlot[side] = place;
    pitcherInOrder = pitcherInOrder || g.BattingOrderPosition[side][place] == 1;
  }
  // A pitcher in the order overrides any place found for position 10.
  if (pitcherInOrder) g.DhBattingSlot[side] = 0;
}

}  // namespace bb
