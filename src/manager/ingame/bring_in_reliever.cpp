// Putting the chosen pitcher on the mound and making the lineup whole again: his
// batting place, a double switch when the pitcher's place is due up soon, a pinch
// hitter kept at a thin position, a hitting pitcher kept as designated hitter where
// the league allows it, the pitchers-used and box-score bookkeeping and the log line.
#include <algorithm>
#include <cmath>

#include "engine/driver/driver_options.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/ports/manager_port.h"
#include "engine/session/scoring/play_log.h"
#include "program/random_draws.h"
#include "engine/substitution/substitution.h"
#include "manager/computer_lineups.h"
#include "manager/ingame/relief.h"
#include "manager/ingame/relief_tools.h"
#include "platform/bytes/bytes.h"

namespace bb {

using namespace relief;

namespace {

// Codes 1 to 9 are fielding positions, so an empty 0, the designated hitter's 10 and a
// substitute's 11 or 12 all count as unplaced.
bool Unplaced(int code) { return code == 0 || code > 9; }

int CountUnplaced(const GameState& g, int side) {
  int n = 0;
  for (int place = 1; place <= 9; ++place) n += Unplaced(g.BattingOrderPosition[side][place]) ? 1 : 0;
  return n;
}

// Counts games from the real record, not the replay; the helpers below take it as the measure of
// whether a man can play the position.
int RealAt(const PlayerRecord& r, int pos) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition;
}

// The person asked is the opposing manager, and only when he is human. An empty mound, zoom mode
// or quick play needs no consent. The flag is set before the question, so while it stands a second
// call answers false without asking again.
bool AskConsent(Program& p, int side, int pitcher) {
  GameState& g = *p.game;
  if (g.PlayerAtPosition[side][1] == 0 || g.ZoomMode != 0 || g.QuickPlayMode == 1) return true;
  if (!(g.SideManagerKind[Other(side)] == "H")) return true;
  ManagerScratch& m = g.manager;
  if (m.PitchingChangePromptShown == 1) return false;
  m.PitchingChangePromptShown = 1;
  const PlayerRecord& r = SidePlayer(p, side, pitcher);
  return p.Manager().AllowComputerChange(p, side, ComputerChange::PitchingChange, "Allow " + TrimRight(r.FirstName) + " " + TrimRight(r.LastName) +
                                                      " to pitch?");
}

// A pinch hitter or runner not yet placed takes the catcher's, shortstop's or second
// baseman's place when he can play it and the bench behind it is thin.
void PlaceSubstitutesAtKeyPositions(Program& p, int side) {
  GameState& g = *p.game;
  const SubstituteCounts& subs = g.manager.Substitutes[side];
  for (int place = 1; place <= 9; ++place) {
    if (place == g.PitcherBattingSlot[side]) continue;
    int code = g.BattingOrderPosition[side][place];
    int who = g.BattingOrder[side][place];
    if ((code != 11 && code != 12) || who <= 0) continue;
    // Tried in this order, so a man who can both catch and play shortstop goes behind the plate if
    // that position is open.
    for (int pos : {2, 6, 4}) {
      if (RealAt(SidePlayer(p, side, who), pos) > 0 && g.PlayerAtPosition[side][pos] == 0 &&
          subs.AvailableSubsByPosition[static_cast<std::size_t>(pos)] <= 1) {
        // The batting order and the position table must change together; the filled position then
        // no longer looks open to the next substitute.
        g.BattingOrderPosition[side][place] = pos;
        g.PlayerAtPosition[side][pos] = who;
        break;
      }
    }
  }
}

// The batter in the pitcher's place (he batted for the pitcher) stays at an open
// position; the new pitcher bats in an unplaced place before it.
bool SubstituteStaysInField(Program& p, int side) {
  GameState& g = *p.game;
  const int slot = g.PitcherBattingSlot[side];
  // Two unplaced men are the minimum: one place for the substitute who stays and another for the
  // new pitcher to bat in.
  if (CountUnplaced(g, side) < 2 || slot < 1 || slot > 9) return false;
  const int s = g.BattingOrder[side][slot];
  // Real games pitched mark the man in this place as a pitcher rather than somebody who batted for
  // him.
  if (s <= 0 || Real(SidePlayer(p, side, s)).GamesPitched != 0) return false;
  const SubstituteCounts& subs = g.manager.Substitutes[side];
  int best = 0, bestValue = 0;
  for (int pos = 2; pos <= 9; ++pos) {
    if (g.PlayerAtPosition[side][pos] != 0) continue;
    int games = RealAt(SidePlayer(p, side, s), pos);
    if (games <= 0) continue;
    // A position that another unplaced man in the order could also fill is passed over, leaving it
    // for him.
    bool other = false;
    for (int place = 1; place <= 9 && !other; ++place) {
      int who = g.BattingOrder[side][place];
      if (place == slot || who <= 0 || !Unplaced(g.BattingOrderPosition[side][place])) continue;
      other = RealAt(SidePlayer(p, side, who), pos) > 0;
    }
    if (other || games <= bestValue) continue;
    best = pos;
    // The 10000 puts a position without bench cover out of reach of later ones: 30 games there are
    // worth 10030, which 120 games at a later position do not beat.
    bestValue = games + (subs.AvailableSubsByPosition[static_cast<std::size_t>(pos)] == 0 ? 10000 : 0);
  }
  if (best == 0) return false;
  // The last match wins, so the pitcher gets the unplaced spot closest before the substitute's:
  // with spots 3 and 7 open and the substitute ninth, he bats seventh. Nothing has been written
  // yet if there is none.
  int target = 0;
  for (int place = 1; place < slot; ++place) {
    if (Unplaced(g.BattingOrderPosition[side][place])) target = place;
  }
  if (target < 1) return false;
  g.PlayerAtPosition[side][best] = s;
  g.BattingOrderPosition[side][slot] = best;
  g.PitcherBattingSlot[side] = target;
  return true;
}

// The looser second try once SubstituteStaysInField has declined: it ignores the bench and the
// other unplaced men, but asks for more than 2 real games at the open position.
void SubstituteTakesOpenPosition(Program& p, int side) {
  GameState& g = *p.game;
  const int slot = g.PitcherBattingSlot[side];
  if (slot >= 10 || CountUnplaced(g, side) < 2) return;
  const int s = g.BattingOrder[side][slot];
  if (s <= 0 || Real(SidePlayer(p, side, s)).GamesPitched != 0) return;
  int best = 0, bestGames = 2;
  for (int pos = 2; pos <= 9; ++pos) {
    if (g.PlayerAtPosition[side][pos] != 0) continue;
    int games = RealAt(SidePlayer(p, side, s), pos);
    if (games > bestGames) {
      best = pos;
      bestGames = games;
    }
  }
  if (best == 0) return;
  g.BattingOrderPosition[side][slot] = best;
  g.PlayerAtPosition[side][best] = s;
  // Walking backwards from the current place tries first the spots that take longest to come round
  // again. From place 3 the order is 2, 1, 9, 8 and so on to 4; a designated hitter's spot (10) is
  // not taken.
  int place = g.CurrentBattingPlace[side];
  for (int step = 1; step <= 8; ++step) {
    place = place == 1 ? 9 : place - 1;
    int code = g.BattingOrderPosition[side][place];
    if (place != slot && g.BattingOrder[side][place] != s && (code > 10 || code == 0)) {
      g.PitcherBattingSlot[side] = place;
      return;
    }
  }
}

// A low score marks the man to give up. It adds on-base and slugging averages to a batting average
// weighted by fielding range, so at most positions a good glove protects a weak bat; catcher,
// shortstop and centre field get that protection only while the side leads.
double HitterScore(Program& p, int side, int place, bool leads) {
  const GameState& g = *p.game;
  const int who = g.BattingOrder[side][place];
  const int code = g.BattingOrderPosition[side][place];
  const PlayerRecord& r = SidePlayer(p, side, who);
  const StatLine& a = BlockLine(r.SplitBattingLines, 1, kRealKind);
  const StatLine& b = BlockLine(r.SplitBattingLines, 2, kRealKind);
  double ab = a.AtBats + b.AtBats, h = a.BaseHits + b.BaseHits, bb = a.BasesOnBalls + b.BasesOnBalls;
  // Hits already count one base each, so only the extra bases are added: a single and a homer make
  // 2 + 3 = 5.
  double tb = h + (a.Doubles + b.Doubles) + 2.0 * (a.Triples + b.Triples) + 3.0 * (a.HomeRuns + b.HomeRuns);
  double avg = h / (ab + 1), obp = (h + bb) / (ab + 1 + bb), slg = tb / (ab + 1);
  double range = code >= 1 && code <= 9 ? r.FieldingRange[static_cast<std::size_t>(code - 1)] : 0;
  double lead = avg;
  // Far above the limit in ClassicDoubleSwitch, so the pitcher's own place cannot be chosen.
  if (code == 1) lead = 99999;
  else if (code == 2 || code == 6 || code == 8) lead = leads ? avg * range / 4 : avg;
  else if (code >= 3 && code <= 9) lead = avg * range / 6;
  return lead + obp + slg;
}

// Gives the new pitcher the place of a weak hitter near the current batting place, and empties
// that man's position for the lineup refill at the end of BringInReliever. A dueUpSoon of 1 means
// there is no need for a switch; a lopsided score sets it too.
void ClassicDoubleSwitch(Program& p, int side, int& dueUpSoon, int newPitcher) {
  GameState& g = *p.game;
  if (CountUnplaced(g, side) >= 2 || g.Inning < 5) return;
  int margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  if (margin > 4 || (margin > 2 && g.Inning > 7)) dueUpSoon = 1;
  if (dueUpSoon == 1) return;
  const SubstituteCounts& subs = g.manager.Substitutes[side];
  const bool leads = g.RunsBySide[side] > g.RunsBySide[Other(side)];
  const int current = g.CurrentBattingPlace[side];
  // Covers the current place and up to three before it, without wrapping round: current 6 gives 3
  // to 6, current 2 gives 1 to 3.
  const int from = std::max(1, current - 3), to = std::max(from + 2, current);
  int choice = 0;
  double best = 1e18;
  for (int place = from; place <= std::min(to, 9); ++place) {
    int code = g.BattingOrderPosition[side][place];
    int benchAt = code >= 1 && code <= 9 ? subs.AvailableSubsByPosition[static_cast<std::size_t>(code)] : 0;
    bool qualifies = code > 9 || code < 1 || benchAt != 0;
    // The only backup at a position is held back until deep into extra innings. The draw is made
    // only when the earlier tests pass, so reordering them would shift the random numbers that
    // follow.
    if (code >= 1 && code <= 9 && benchAt != 0 && benchAt < 2 && g.Inning <= RandomInt(p, 3) + 11) qualifies = false;
    if (code == 2 && !(benchAt >= 2 || g.Inning > 8)) qualifies = false;
    if (!qualifies) continue;
    int who = g.BattingOrder[side][place];
    double score = 9999;
    if (who > 0) {
      const PlayerRecord& r = SidePlayer(p, side, who);
      // Sluggers and regulars with many at bats are not taken out, however low they would score.
      if (r.CombinedBattingLine.HomeRuns >= RandomInt(p, 10) + 10 || r.CombinedBattingLine.AtBats >= RandomInt(p, 150) + 350)
        continue;
      score = HitterScore(p, side, place, leads);
    }
    double u = UniformDraw(p);
    // Each candidate gets his own limit: a draw of 0.5 makes it 0.8755. He must also score below
    // the best so far.
    if (score < 0.8 + 0.151 * u && score < best) {
      best = score;
      choice = place;
    }
  }
  if (choice == 0) return;
  // An unplaced winner (0, 11 or 12) ends the attempt, with no second choice tried: there is no
  // fielding position to hand over.
  int code = g.BattingOrderPosition[side][choice];
  if ((code >= 1 && code <= 9 && subs.AvailableSubsByPosition[static_cast<std::size_t>(code)] == 0) || code > 10 ||
      code < 1)
    return;
  int old = g.PitcherBattingSlot[side];
  if (old >= 1 && old <= 9) {
    g.BattingOrder[side][old] = 0;
    g.BattingOrderPosition[side][old] = 0;
  }
  // Left open on purpose; the departing hitter's replacement has to be found afterwards.
  g.PlayerAtPosition[side][code] = 0;
  g.PitcherBattingSlot[side] = choice;
  g.BattingOrder[side][choice] = newPitcher;
  g.BattingOrderPosition[side][choice] = 1;
}

// A departing pitcher who hits well stays in the game as designated hitter.
void KeepHittingPitcher(Program& p, int side, int departing) {
  GameState& g = *p.game;
  const int slot = g.PitcherBattingSlot[side];
  if (!g.driver.options.PitcherAsDhRule || !IsYes(g.DhInUse) || slot >= 10 ||
      (g.DhBattingSlot[side] >= 1 && g.DhBattingSlot[side] <= 9) || departing <= 0 || g.PlayerAtPosition[side][1] == 0)
    return;
  // At least 100 at bats are needed for the averages to count: 30 for 100 qualifies, and so does
  // 28 for 100 with 5 homers. Ten homers qualify by themselves.
  const StatLine& b = SidePlayer(p, side, departing).CombinedBattingLine;
  double avg = b.AtBats > 0 ? static_cast<double>(b.BaseHits) / b.AtBats : 0;
  bool hitter = (b.AtBats > 99 && avg >= 0.3) || (b.AtBats > 99 && avg >= 0.275 && b.HomeRuns > 4) || b.HomeRuns > 9;
  if (!hitter) return;
  // Overwrites the new pitcher, whom the caller has just written into this place, so this must run
  // after that step. A pitcher's slot of 10 then means he does not bat.
  g.BattingOrder[side][slot] = departing;
  g.DhBattingSlot[side] = slot;
  g.BattingOrderPosition[side][slot] = 10;
  g.PitcherBattingSlot[side] = 10;
}

}  // namespace

// Returns false, with the mound unchanged, when no pitcher is given or consent is refused.
bool BringInReliever(Program& p, int side, int pitcher) {
  GameState& g = *p.game;
  if (pitcher <= 0) return false;
  g.Balls = g.Strikes = 0;
  // Both must be read before the mound and the order change: the departing man may stay as
  // designated hitter, and the count decides whether substitutes are placed.
  const int departing = g.PlayerAtPosition[side][1];
  const int nonFielding = CountUnplaced(g, side);
  // With no place recorded for the pitcher, the last open one in the order becomes his; a
  // designated hitter's 10 does not count as open.
  if (g.PitcherBattingSlot[side] == 0) {
    for (int place = 1; place <= 9; ++place) {
      int code = g.BattingOrderPosition[side][place];
      if (g.BattingOrder[side][place] == 0 || code == 0 || code > 10) g.PitcherBattingSlot[side] = place;
    }
  }
  if (!AskConsent(p, side, pitcher)) return false;
  RateAvailableSubstitutes(p, side);
  // Must follow AskConsent, which takes an empty mound as needing no permission.
  g.PlayerAtPosition[side][1] = pitcher;

  // Reads opposite to its name: it stays 1 when everybody in the order is placed and the pitcher's
  // place is not close, and drops to 0 when a change in the order is worth trying.
  int dueUpSoon = 1;
  for (int place = 1; place <= 9; ++place) {
    int code = g.BattingOrderPosition[side][place];
    if (code == 0 || code == 11 || code == 12) dueUpSoon = 0;
  }
  for (int k = 0; k < 4; ++k) {
    if (g.PitcherBattingSlot[side] == PlaceAfter(std::clamp(g.CurrentBattingPlace[side], 1, 9), k)) dueUpSoon = 0;
  }
  if (g.PitcherBattingSlot[side] < 10 && nonFielding >= 1 && dueUpSoon == 0) PlaceSubstitutesAtKeyPositions(p, side);
  if (!IsYes(g.DhInUse) && g.PitcherBattingSlot[side] != 10) {
    // The order of preference matters: only when the substitute cannot stay in the field under the
    // strict rules are the looser placement and then the double switch tried.
    if (!SubstituteStaysInField(p, side)) {
      SubstituteTakesOpenPosition(p, side);
      ClassicDoubleSwitch(p, side, dueUpSoon, pitcher);
    }
  }
  // Read again because the helpers above may have moved the pitcher's place.
  const int slot = g.PitcherBattingSlot[side];
  if (slot >= 1 && slot <= 9) g.BattingOrder[side][slot] = pitcher;
  KeepHittingPitcher(p, side, departing);

  // A reliever who has not warmed up enough starts cold.
  const bool warmUps = g.QuickPlayMode != 1 && GameRulesOf(p).BullpenWarmUpRule != 0;
  // A warm state of 0 costs 2, 1 costs 1, and 2 or more costs nothing.
  g.ColdRelieverPenalty[side] = warmUps ? 2 - std::min<int>(g.BullpenWarmState[side][pitcher], 2) : 0;
  EnterPitcher(p, side, pitcher);

  const DriverOptions& o = g.driver.options;
  bool computerActs = g.SideManagerKind[side] == "C" ||
                      (g.SideManagerKind[side] == "H" && o.ComputerManagesDefenses && g.InternetLocalSide == 0);
  if (g.QuickPlayMode != 1 && o.HumanSubsOnly) computerActs = false;
  if (computerActs) {
    // One open position is enough to have the computer refill the lineup, so the search stops
    // after a single call. The team number has to be set first.
    for (int pos = 2; pos <= 9; ++pos) {
      if (g.PlayerAtPosition[side][pos] == 0) {
        p.working->CurrentTeam = SideTeamNumber(p, side);
        ChooseComputerLineupPlayers(p, side);
        break;
      }
    }
  }
  return true;
}

}  // namespace bb
