// Rates every bench hitter of the side at bat against the hand of the pitcher on the
// mound and picks the one the computer would send up: the pinch list first, then
// his hitting, the position he could take afterwards, his season's usage, the bench
// kept for later and the catchers kept back.
#include <cstdlib>

#include "program/program.h"
#include "engine/driver/driver_options.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "manager/computer_lineups.h"
#include "manager/in_game_decisions.h"
#include "manager/ingame/pinch_hit.h"
#include "manager/lineups/lineup_tools.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "store/league/league_rules.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb {

namespace {

using pinch::AtBatsAll;
using pinch::RealGamesAt;
using pinch::RealGamesPitched;
using pinch::RealOutsPitched;

// Split 1 stands for a left-handed pitcher and 2 for a right-handed one, as ListPinchHitCandidates
// sets it.
bool BarredAgainst(const PlayerRecord& r, int split) {
  return (split == 1 && r.NeverHitVsLefty) || (split == 2 && r.NeverHitVsRighty);
}

// The matchup and the bench the rating reads; fixed for the whole call.
struct Rating {
  Program* p = nullptr;
  GameState* g = nullptr;
  // A batter of 0 means the batting place is empty.
  int side = 1, opp = 2, place = 1, batter = 0;
  int orderPosition = 0;  // the place's batting-order position now
  int placePosition = 0;  // the position the place held when the half-inning began
  int split = 2;          // the pitcher's hand
  bool sameHanded = false;
  bool newPitcher = false;  // a pitcher just brought in who has faced nobody
  int faced = 0;
  bool pinchHitterUp = false;
  bool forced = false;
  // The bar candidates must beat, after the discounts in CurrentBatterValue; it depends on forced,
  // which has to be settled first.
  double current = 0;
  SubstituteCounts subs;
  bool restRule = false;
  int teamGames = 0;
  bool fieldingPlace() const { return placePosition >= 2 && placePosition <= 9; }
  int subsAt(int pos) const {
    // A position outside 1 to 10 counts as having no substitute instead of reading past the table.
    return pos >= 1 && pos <= 10 ? subs.AvailableSubsByPosition[static_cast<std::size_t>(pos)] : 0;
  }
};

// When forced is true, Weigh drops its hitting tests, so even a weak bench bat can be chosen.
bool ForcedReplacement(Program& p, Rating& m, const PlayerRecord& batter) {
  const GameState& g = *m.g;
  bool forced = false;
  const int ph = m.subs.AvailablePinchHitterCount;
  if (m.batter > 0 && ph > 0 && g.Inning > 1 && m.orderPosition > 1 && BarredAgainst(batter, m.split)) forced = true;
  // A short bench cancels only the never-hit reason above. An empty place, an unavailable batter
  // or a pitcher to be pulled is tested afterwards and still forces the change.
  if ((ph < 2 && g.Inning < 6) || (ph < 1 && g.Inning < 8)) forced = false;
  if (m.batter == 0 || p.working->PlayerUnavailable[m.side][m.batter] != 0) forced = true;
  if (m.batter > 0 && m.batter == g.PlayerAtPosition[m.side][1]) {
    const int lead = g.RunsBySide[m.side] - g.RunsBySide[m.opp];
    // Picks the inning by score: ahead by three or more, ahead by one or two, tied, behind. A lead
    // of 2 gives j = 2 and reads element 1; a stored 0 means no inning is set.
    const int j = lead >= 3 ? 1 : lead >= 1 ? 2 : lead == 0 ? 3 : 4;
    const int when = batter.PullForPinchHitterInning[static_cast<std::size_t>(j - 1)];
    if (when != 0 && g.Inning >= when) forced = true;
    const PitchingTotalsLine& real = batter.PitchingTotals[kRealKind - 1];
    // The 0.01 prevents a division by zero. A pitcher with 5 complete games in 20 starts has about
    // 0.25 and comes out when three behind from the 6th; with no starts and no complete games the
    // ratio is 0 and the same rule applies.
    const double ratio = real.CompleteGames / (real.GamesStarted + 0.01);
    const int behind = -lead;
    if ((ratio < 0.3 && behind >= 3 && g.Inning > 5) || (ratio < 0.4 && behind >= 4 && g.Inning > 4) ||
        (ratio < 0.5 && behind >= 5 && g.Inning > 3))
      forced = true;
  }
  return forced;
}

// The discounts multiply, and a lower value makes replacement easier. A 0.800 hitter with 12
// at-bats and 3 hits on this split, facing a pitcher of his own hand, falls to 0.8 * 0.5 * 0.5 *
// 0.7 = 0.14.
double CurrentBatterValue(const Rating& m, const PlayerRecord& batter) {
  if (m.batter == 0) return 0;
  double value = pinch::SplitOps(batter, m.split);
  const StatLine& line = BlockLine(batter.SplitBattingLines, m.split, kRealKind);
  if (line.AtBats < 15) value *= 0.5;
  if (line.BaseHits < 5) value *= 0.5;
  if (m.sameHanded) {
    value *= 0.7;
    if (m.faced == 0 && m.pinchHitterUp) value *= 0.7;
  }
  if (m.newPitcher && m.faced == 0 && m.sameHanded) value *= 0.7;
  if (m.forced) value *= 0.01;
  if (m.batter == m.g->PlayerAtPosition[m.side][1]) value *= 0.01;
  return value;
}

bool Eligible(Program& p, const Rating& m, int team, int i) {
  const GameState& g = *m.g;
  const WorkingSet& w = *p.working;
  const PlayerRecord& r = w.PlayerTable[m.side][i];
  // Anyone already used today is out, whether he shows up through a lineup spot, a pitch count or
  // a game played.
  if (r.PlayerTeamNumber != team || r.ActiveFlag == 1 || g.LineupSpotCode[m.side][i] > 0 ||
      w.PlayerUnavailable[m.side][i] != 0 || g.GamePitchCount[m.side][i] > 0 || i == m.batter ||
      r.BattingExtrasByKind[kGameKind - 1].GamesPlayed > 0)
    return false;
  // A pinch hitter already up gives way only to a man with the platoon edge: left-handed bats
  // against right-handers, right-handed bats against left-handers. A switch hitter passes both
  // tests.
  if (m.pinchHitterUp) {
    if (r.Bats == 'L' && m.split != 2) return false;
    if (r.Bats == 'R' && m.split != 1) return false;
  }
  return true;
}

// Weight of a candidate against his season's usage; true when he is overused.
bool Overused(Program& p, const Rating& m, const PlayerRecord& r, int i, int choice) {
  const GameState& g = *m.g;
  if (m.forced || m.subs.AvailablePinchHitterCount <= 1 || r.UsageLimitAtBats <= 1 || g.Inning >= 9) return false;
  if (m.teamGames <= RandomInt(p, 5) + 5) return false;
  if ((m.teamGames + 1.0) / lineup::SeasonGames(p, r) >= 1.1) return false;
  if (choice > RandomInt(p, 5) + 5) return false;
  const int expected = p.working->PlayerSeasonGames[m.side][i] > 0 ? p.working->PlayerSeasonGames[m.side][i] : 162;
  // Compares his at-bats with the share of the season gone. After 80 team games of 162, f is 81 /
  // 162 = 0.5, so a limit of 300 allows 150.
  const double f = (m.teamGames + 1.0) / expected;
  const int limit = r.UsageLimitAtBats;
  const double allowed = limit > 0 ? f * limit
                                   : f * (BlockLine(r.SplitBattingLines, 1, kRealKind).AtBats +
                                          BlockLine(r.SplitBattingLines, 2, kRealKind).AtBats);
  const int replay = lineup::ReplayAtBats(r);
  if (!(replay > 10 && replay > 0.05 * limit) || m.pinchHitterUp) return false;
  const int subs = m.subsAt(m.placePosition);
  // Both numbers are drawn before the return, so its short-circuiting cannot change how many are
  // used. With 150 allowed, 155 at-bats is too many with three substitutes at the place, but with
  // one it takes more than 165, unless the drawn shares of the limit are passed.
  const double r1 = UniformDraw(p), r2 = UniformDraw(p);
  return (replay > allowed * 1.01 && subs > 2) || (replay > allowed * 1.05 && subs > 1) ||
         (replay > allowed * 1.1 && subs > 0) || (replay > (0.1 + r1) * limit && replay > allowed * 1.01 && subs > 1) ||
         (replay > (0.3 + r2) * limit && replay > allowed * 1.01 && subs > 0);
}

double SaveTheBench(Program& p, const Rating& m, const PlayerRecord& r, int choice, double w, double preLimit) {
  const GameState& g = *m.g;
  const StatLine& line = BlockLine(r.SplitBattingLines, m.split, kRealKind);
  if (line.AtBats < 3) w *= 0.01;
  if (choice == 0 && (RealGamesPitched(r) > 3 || r.PitchingTotals[kRealKind - 1].BattersFaced > 10)) w *= 0.001;
  if (BarredAgainst(r, m.split)) w *= 0.001;
  // Early in the game, a man who covers a thinly backed position is held: the weight is halved
  // with one substitute there and goes to zero with none, if a batter is due up.
  if (g.Inning <= 5) {
    for (int pos = 2; pos <= 9; ++pos) {
      if (RealGamesAt(r, pos) == 0) continue;
      if (m.subsAt(pos) < 1) {
        w *= 0.1;
        if (m.batter > 0) w = 0;
      }
      if (m.subsAt(pos) < 2) w *= 0.5;
    }
  }
  if (r.UseAsLateInningDefense && choice <= RandomInt(p, 6) + 3) {
    // A late-inning defender is cut to a quarter when trailing, to 0.025 when ahead and to 0.0125
    // when tied before the 8th.
    w *= 0.25;
    const int lead = g.RunsBySide[m.side] - g.RunsBySide[m.opp];
    if (lead > 0) w *= 0.1;
    else if (lead == 0 && g.Inning < 8) w *= 0.05;
  }
  if (m.restRule && r.InjuredUntilMonth > 98) w = 0;
  // Caps the weight at a tenth of what it was before the savings, then lifts anything under 1 to
  // 1. From 2000, a weight of 1500 becomes 200, and one cut to zero becomes 1. The at-bat cuts
  // must follow, or the floor would undo them.
  if (w > 0.1 * preLimit) w = 0.1 * preLimit;
  if (w < 1 && preLimit > 0) w = 1;
  const int atBats = AtBatsAll(r);
  if (m.batter > 0 && choice == 0 && atBats == 0) w = 0;
  if (atBats < 10) w *= 0.0001;
  if (atBats < 5) w *= 0.0001;
  if (r.InjuredUntilMonth > 98) w *= 0.001;
  return w;
}

// The weight of candidate i; a negative `skip` result drops him, `stop` ends the
// search with him chosen as the pinch-hit specialist.
struct CandidateWeight {
  double weight = 0;
  bool skip = false;
  bool stop = false;
};

// Additions and multiplications are mixed, so moving a step changes the ranking. A place on the
// pinch list is worth thousands, while hitting adds about a hundred.
CandidateWeight Weigh(Program& p, Rating& m, int i) {
  const GameState& g = *m.g;
  const PlayerRecord& r = p.working->PlayerTable[m.side][i];
  const int choice = r.PinchHitterChoice[static_cast<std::size_t>(m.split == 1 ? 0 : 1)];
  const StatLine& line = BlockLine(r.SplitBattingLines, m.split, kRealKind);
  const int reg = g.RegulationInnings, inning = g.Inning;
  const int lead = g.RunsBySide[m.side] - g.RunsBySide[m.opp];
  const int margin = std::abs(lead);
  CandidateWeight out;
  double w = 1;
  // The ten points for not batting from the pitcher's side go to listed men, or to unlisted ones
  // with under three innings pitched and more than 50 at-bats. A switch hitter gets them too.
  if (choice != 0 || (RealOutsPitched(r) / 3.0 < 3 && AtBatsAll(r) > 50)) {
    if (r.Bats != (m.split == 1 ? 'L' : 'R')) w += 10;
  }
  if (inning < RandomInt(p, 2) + 6) {
    const int k = RandomInt(p, 2500) + 7500;
    const bool scoring = g.Runners.RunnerOnBase(2) > 0 || g.Runners.RunnerOnBase(3) > 0;
    // Early on, with nobody in scoring position, each point of choice counts for far more than
    // 1000. An unlisted man, with choice 0, gains nothing in either branch.
    w += (scoring ? 1000 : k) * choice;
  } else {
    w += 1000.0 * choice;
  }
  if (margin > 4 && choice >= RandomInt(p, 5) + 2) w *= 0.5;
  if (margin > 6 && choice >= RandomInt(p, 5) + 2) w *= 0.2;
  const double rawOps = pinch::SplitOps(r, m.split);
  double ops = rawOps;
  // A small sample is discounted: 0.900 over 8 at-bats counts as 0.630. The undiscounted rawOps is
  // kept for the zero test near the end.
  if (line.AtBats <= 10) ops *= 0.7;
  else if (line.AtBats <= 20) ops *= 0.8;
  else if (line.AtBats <= 30) ops *= 0.9;
  w += 100 * ops + line.AtBats / 10.0;
  if (!m.forced) {
    bool skip = ops < 0.101 + 0.071 * UniformDraw(p);
    // Before the 7th the candidate must clearly beat the batter: against a current value of 0.700
    // he needs at least 0.771. For a pinch hitter already up, the later tests accept a man
    // slightly below him.
    if (inning < 7 && ops < m.current + 0.071 + 0.071 * UniformDraw(p)) skip = true;
    if (m.pinchHitterUp) {
      if (ops < m.current - 0.005 - 0.005 * UniformDraw(p)) skip = true;
      if (m.sameHanded && ops < m.current - 0.011 - 0.011 * UniformDraw(p)) skip = true;
    } else if (ops < m.current + 0.035 + 0.045 * UniformDraw(p)) {
      skip = true;
    }
    if (skip) {
      out.skip = true;
      return out;
    }
  }
  if (choice == 0 && (RealGamesPitched(r) > 3 || r.PitchingTotals[kRealKind - 1].BattersFaced > 10)) w *= 0.001;
  // Found only for a candidate still weighed: most are dropped by the draws above.
  const int primary = lineup::MostPlayedPosition(r, 0);
  const int realGames = r.BattingExtrasByKind[kRealKind - 1].GamesPlayed;
  int fieldGames = 0;
  for (int pos = 2; pos <= 9; ++pos) fieldGames += RealGamesAt(r, pos);
  // The 0.1 guards against zero games. With 60 at-bats, 5 walks and 10 games in the field over 50
  // games, the ratios are about 1.3 and 0.2, so he counts as a specialist and the search ends.
  if (choice == 15 && (AtBatsAll(r) + r.CombinedBattingLine.BasesOnBalls) / (realGames + 0.1) < 2 &&
      fieldGames / (realGames + 0.1) < 0.5) {
    out.stop = true;
    return out;
  }
  const int atPlace = RealGamesAt(r, m.placePosition);
  // Favours a man who can stay in the game at the place's position, provided he is hardly a
  // pitcher and has at least five hits on this split.
  if (m.fieldingPlace() && atPlace > 0 && RealOutsPitched(r) < 20 && choice >= RandomInt(p, 5) && line.BaseHits > 4) {
    w = w * 3 + 100;
    const PlayerRecord& batter = m.batter > 0 ? p.working->PlayerTable[m.side][m.batter] : r;
    // A multiplier of 0 does not drop the candidate: each pass of the loop below then resets the
    // weight to 1000, wiping out what was earned before.
    double mult = m.batter > 0 && BarredAgainst(batter, m.split) ? 0 : choice != 0 ? 1.5 : 1;
    if (choice != 0 && m.batter > 0 && BarredAgainst(batter, m.split == 1 ? 2 : 1)) mult *= 2;
    if (m.newPitcher && m.faced == 0 && !m.sameHanded) mult *= 2;
    // Each tenth of OPS up to 0.6 gives one more pass. With a weight of 400, a multiplier of 1.5
    // and an OPS of 0.35, three passes give 1600, 3400 and 6100.
    for (double t = 0.1; t <= 0.6; t += 0.1) {
      if (t <= ops) w = w * mult + 1000;
    }
  }
  // Taken before the overuse cut, since SaveTheBench measures its cap against the full weight.
  const double preLimit = w;
  if (Overused(p, m, r, i, choice)) w *= 0.01;
  if (!m.pinchHitterUp && inning <= reg - 1 && !m.forced && m.subs.AvailablePinchHitterCount > 3 &&
      (!m.fieldingPlace() || atPlace > 2))
    w = SaveTheBench(p, m, r, choice, w, preLimit);
  // A man who can catch is held back unless the place is the catcher's, entirely so before the
  // last regulation inning.
  if ((RealGamesAt(r, 2) > 2 || primary == 2) && m.placePosition != 2) {
    w *= 0.0001;
    if (inning <= reg - 1) w = 0;
  }
  // Zero is not final here: the bonuses further down can raise the weight again, as when the
  // change is forced.
  if (AtBatsAll(r) < 10 || r.CombinedBattingLine.BaseHits < 3 || (choice == 0 && RealOutsPitched(r) > 9)) w = 0;
  if (m.batter == 0) {
    if (RealGamesAt(r, 1) == 0) w += 1000;
    if (primary != 2) w += RandomInt(p, 10);
  }
  if (m.placePosition == 2 && primary != 2 && inning <= reg - 1) w *= 0.0001;
  if (primary == 2 && m.placePosition != 2) w *= 0.0001;
  if (m.fieldingPlace() && inning < 6 && atPlace < 3) {
    for (int pos = 2; pos <= 9; ++pos) {
      // Before the 6th, a man with few games at this place is not spent if he is needed to back up
      // a position he does play.
      if (RealGamesAt(r, pos) > 4 && m.subsAt(pos) < 2) w = 0;
    }
  }
  if (!m.forced && m.batter > 0 && primary == 2 && m.placePosition != 2 && choice <= RandomInt(p, 3) + 3) {
    out.skip = true;
    return out;
  }
  if (m.fieldingPlace() && inning < reg && choice >= RandomInt(p, 5)) {
    // The steps compound: 30 games at the place pass all three and multiply the weight by about
    // 2.2.
    if (atPlace > 2) w *= 1.3;
    if (atPlace > 9) w *= 1.3;
    if (atPlace > 29) w *= 1.3;
  }
  if (m.restRule && r.InjuredUntilMonth > 98 && !m.pinchHitterUp) w *= 0.01;
  if ((m.forced || m.orderPosition == 1) && primary != 1) {
    const int atBats = AtBatsAll(r);
    // For a man who has hardly pitched, 200 at-bats and 50 hits give 21 + 5 + 1000 = 1026, enough
    // to bring back a weight zeroed above.
    double bonus = RealOutsPitched(r) < 10 && atBats > 10 ? atBats / 10.0 + 1 : 0;
    bonus += r.CombinedBattingLine.BaseHits / 10.0 + 1000;
    if (r.InjuredUntilMonth == 99) bonus *= 0.01;
    w += bonus;
  }
  if (BarredAgainst(r, m.split)) w *= 0.001;
  if (m.pinchHitterUp && ((r.Bats == 'R' && m.split == 1) || (r.Bats == 'L' && m.split == 2))) w *= 0.001;
  if (m.orderPosition == 1 || m.orderPosition == 10) {
    bool thin = false;
    // One position he has played with fewer than two substitutes makes him too useful to spend on
    // this place; otherwise the million lifts him over the rest of the bench.
    for (int pos = 2; pos <= 9 && !thin; ++pos) thin = RealGamesAt(r, pos) > 0 && m.subsAt(pos) < 2;
    if (thin) w *= 0.01;
    else if (primary != 1) w += 1000000;
  }
  // An unlisted man then ends at -0.001, below the starting best of 0, and cannot be picked.
  if (primary >= 2 && rawOps == 0) w = -1;
  // Keeps the pinch list ahead: an unlisted man holding the million ends near 1000, while a listed
  // one has at least 100000 added.
  if (choice != 0) w += 100000;
  else w *= 0.001;
  out.weight = w;
  return out;
}

}  // namespace

// Leaves its answer in manager.PinchHit, where FinalComparison reads it. The substitute counts are
// taken from manager.Substitutes, so they must be up to date before the call.
void ListPinchHitCandidates(Program& p) {
  GameState& g = *p.game;
  PinchHitChoice& out = g.manager.PinchHit;
  out.PinchHitSpecialistChosen = 0;
  Rating m;
  m.p = &p;
  m.g = &g;
  m.side = g.BattingSide;
  m.opp = g.FieldingSide;
  m.place = g.CurrentBattingPlace[m.side] >= 1 && g.CurrentBattingPlace[m.side] <= 10 ? g.CurrentBattingPlace[m.side] : 1;
  m.batter = g.BattingOrder[m.side][m.place];
  m.orderPosition = g.BattingOrderPosition[m.side][m.place];
  m.placePosition = g.picker.HalfInningStartPositions[m.side][static_cast<std::size_t>(m.place)];
  const int pitcher = g.PlayerAtPosition[m.opp][1];
  m.split = pitcher > 0 && SidePlayer(p, m.opp, pitcher).Throws == 'L' ? 1 : 2;
  m.faced = pitcher > 0 ? PitcherBattersFacedToday(p, m.opp, pitcher) : 0;
  m.pinchHitterUp = g.PinchHitterBatting == 1;
  m.subs = g.manager.Substitutes[m.side];
  // For an empty place the reference is bound to slot 0 only to be valid; the helpers check
  // m.batter before using its data.
  const PlayerRecord& batter = m.batter > 0 ? SidePlayer(p, m.side, m.batter) : p.working->PlayerTable[m.side][0];
  m.sameHanded = m.batter > 0 && pinch::PitcherSplitOf(batter.Bats, m.split) == m.split;
  // Recognises a new pitcher by the ending of the last play-log line, so a change to that wording
  // would switch off the rules that read newPitcher.
  m.newPitcher = pinch::EndsWith(pinch::LastPlayLogLine(g), "pitching");
  m.forced = ForcedReplacement(p, m, batter);
  out.BestPinchHitter = 0;
  out.BestPinchHitterOps = 0;
  const DriverOptions& o = g.driver.options;
  // The results were cleared just above, so leaving here reports no candidate and FinalComparison
  // makes no change.
  if (g.SideManagerKind[m.side] == "C" && g.SideManagerKind[m.opp] == "H" && o.HumanSubsOnly && g.ZoomMode == 0) return;
  m.current = CurrentBatterValue(m, batter);
  out.CurrentBatterValue = m.current;
  m.restRule = p.rules->LeagueRules.RequireRestDaysForPositionPlayers == 1;
  m.teamGames = SideTeam(p, m.side).ReplayWins + SideTeam(p, m.side).ReplayLosses;
  const int team = SideTeamNumber(p, m.side);
  // Only the team's own places can be eligible.
  const pinch::OwnPlaces places = pinch::OwnPlacesOf(p, m.side);
  double best = 0;
  for (int k = 0; k < places.count; ++k) {
    const int i = places.at(k);
    if (!Eligible(p, m, team, i)) continue;
    const CandidateWeight c = Weigh(p, m, i);
    // The first specialist met in table order wins outright, even over an earlier candidate with a
    // high weight.
    if (c.stop) {
      out.PinchHitSpecialistChosen = 1;
      out.BestPinchHitter = i;
      break;
    }
    if (c.skip) continue;
    // The comparison is strict, so a tie keeps the earlier man and a weight of zero or less is
    // never chosen.
    if (c.weight > best) {
      best = c.weight;
      out.BestPinchHitter = i;
    }
  }
  // Reports the plain OPS, without the small-sample cut or the weight, while CurrentBatterValue,
  // which FinalComparison sets against it, keeps its discounts.
  if (out.BestPinchHitter > 0) out.BestPinchHitterOps = pinch::SplitOps(SidePlayer(p, m.side, out.BestPinchHitter), m.split);
}

}  // namespace bb
