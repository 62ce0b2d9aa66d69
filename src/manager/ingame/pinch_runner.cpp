// The computer manager's pinch runner: a faster man from the bench for a runner who
// has just reached base (when the driver's gate is open), or a replacement for a
// runner who is hurt or thrown out and must leave. The bench is weighed so that a
// man the side still needs (a backup at a thin position, a pitcher, a catcher) is
// kept back unless nobody else can go.
#include <algorithm>
#include <string>

#include "engine/session/scoring/play_line_display.h"
#include "engine/driver/driver_options.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "program/random_draws.h"
#include "engine/substitution/substitution.h"
#include "manager/computer_lineups.h"
#include "manager/in_game_decisions.h"
#include "manager/ingame/pinch_hit.h"
#include "manager/ingame/relief.h"
#include "manager/ingame/relief_tools.h"
#include "engine/session/ports/manager_port.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb {

namespace {

using pinch::RealGamesAt;

int RealStolenBases(const PlayerRecord& r) { return r.BattingExtrasByKind[kRealKind - 1].StolenBases; }
int RealGamesStarted(const PlayerRecord& r) { return r.PitchingTotals[kRealKind - 1].GamesStarted; }

bool SpeedSpecialist(const PlayerRecord& r) { return r.CombinedBattingLine.AtBats < 10 && RealStolenBases(r) > 10; }

// How high he stands on the roster screen's lists.
int DepthValue(const PlayerRecord& r) {
  int best = r.PinchHitterChoice[0];
  for (int col = 0; col < 2; ++col) {
    for (int pos = 2; pos <= 9; ++pos) best = std::max<int>(best, r.DepthChartChoice[static_cast<std::size_t>(col * 9 + pos - 2)]);
  }
  return best;
}

// A bat or glove too good to spend on running early in a game.
bool TooValuableToSpend(Program& p, const PlayerRecord& r) {
  const StatLine& s = r.CombinedBattingLine;
  const double avg = s.BaseHits / (s.AtBats + 1.0);
  bool valuable = false;
  if (s.BaseHits > 30 && avg >= 0.291) valuable = true;
  if (s.HomeRuns > RandomInt(p, 10) + 10) valuable = true;
  if (s.BaseHits > 100 && avg >= 0.271) valuable = true;
  const auto& fr = r.FieldingRange;
  if (fr[1] > 4 || fr[3] > 5 || fr[4] > 5 || fr[5] > 4 || fr[7] > 4) valuable = true;
  if (avg >= 0.201 && s.AtBats > RandomInt(p, 100) + 300) valuable = true;
  if (pinch::RealGamesPitched(r) > 49) valuable = true;
  return valuable;
}

bool PlayedToday(Program& p, int side, int r) {
  const PlayerRecord& rec = SidePlayer(p, side, r);
  const StatLine l = CombinedLine(rec.SplitBattingLines, kGameKind);
  return l.AtBats + l.BasesOnBalls + l.HitByPitch > 0;
}

bool InLineupOrField(const GameState& g, int side, int r) {
  for (int place = 1; place <= 9; ++place) {
    if (g.BattingOrder[side][place] == r) return true;
  }
  for (int pos = 1; pos <= 9; ++pos) {
    if (g.PlayerAtPosition[side][pos] == r) return true;
  }
  return false;
}

// The last man on the used list. With nobody used, or a count past the list, it gives 0, which
// matches no runner, since ChoosePinchRunner rejects a runner of 0.
int CurrentPitcher(const GameState& g, int side) {
  const int n = g.PitchersUsedCount[side];
  return n >= 1 && n <= kMaxPitchersUsed ? g.PitchersUsedList[side][n] : 0;
}

// State of one search, filled by ChoosePinchRunner and then read by the helpers. subsAt answers 0
// outside positions 1 to 9, so such a position counts as having no cover.
struct RunnerSearch {
  Program* p = nullptr;
  GameState* g = nullptr;
  int side = 1, base = 1, runner = 0, place = 0, placePos = 0, open = 0;
  bool forced = false;
  SubstituteCounts subs;
  int subsAt(int pos) const { return pos >= 1 && pos <= 9 ? subs.AvailableSubsByPosition[static_cast<std::size_t>(pos)] : 0; }
  int R(int n) const { return RandomInt(*p, n); }
};

// Who may not run at all.
bool Skipped(RunnerSearch& s, int k) {
  Program& p = *s.p;
  GameState& g = *s.g;
  const PlayerRecord& c = SidePlayer(p, s.side, k);
  if (c.PlayerRecordNumber <= 0 || c.PlayerTeamNumber != SideTeamNumber(p, s.side) || k == s.runner) return true;
  const int opp = relief::Other(s.side);
  // A side's one pitcher so far is kept off the bases while the opponents have no hit, even when
  // the change is forced.
  if (g.PitchersUsedCount[s.side] == 1 && g.PitchersUsedList[s.side][1] == k && g.HitsBySide[opp] == 0) return true;
  if (g.LineupSpotCode[s.side][k] > 0 || p.working->PlayerUnavailable[s.side][k] != 0) return true;
  if (!s.forced && !c.UseAsPinchRunner &&
      ((pinch::RealGamesPitched(c) > 1 && c.BaseRunningRating < s.R(2) + 8) || (DepthValue(c) >= 3 && g.Inning < 5))) {
    return true;
  }
  // Holds for forced changes too: a man with more than four games at position 2 is held back
  // unless he is marked as a pinch runner or position 2 is the one left open.
  if (RealGamesAt(c, 2) > 4 && !c.UseAsPinchRunner && s.open != 2) return true;
  if (c.PitchingTotals[kGameKind - 1].GamesPitched > 0 || g.GamePitchCount[s.side][k] > 0) return true;
  return InLineupOrField(g, s.side, k);
}

// Voluntary branch; false when no pinch runner is made at all.
bool VoluntaryWeight(RunnerSearch& s, const PlayerRecord& c, const PlayerRecord& run, double& w, bool& skip) {
  GameState& g = *s.g;
  const int reg = g.RegulationInnings;
  if (s.runner == CurrentPitcher(g, s.side) && s.subs.AvailableRelievers < 3) return false;
  w = 10.0 * c.BaseRunningRating;
  if (SpeedSpecialist(c)) w += 1000;
  if (s.placePos >= 2 && s.placePos <= 9 && RealGamesAt(c, s.placePos) > 0) w *= 1.5;
  if (c.UseAsPinchRunner) {
    w += 20 + s.R(3);
    if (c.CombinedBattingLine.AtBats < 10 && RealStolenBases(c) > 20) w += 1000;
  }
  for (int pos = 1; pos <= 9; ++pos) {
    if (g.PlayerAtPosition[s.side][pos] == s.runner && s.subsAt(pos) < 2) return false;
    // Zero does not shut him out: CommonWeight adds to it afterwards, so a man needed at a thin
    // position falls behind but can still go if nobody better is left.
    if (RealGamesAt(c, pos) > 0 && g.Inning <= s.R(2) + reg - 4 && s.subsAt(pos) < 2) w = 0;
  }
  // Late on he must beat the runner by a margin and also reach a minimum speed. Example with both
  // draws at 1: against a runner rated 5 a candidate rated 6 is dropped, while a 7 passes both
  // halves.
  if (g.Inning >= s.R(2) + reg - 4 &&
      (c.BaseRunningRating <= run.BaseRunningRating + s.R(2) || c.BaseRunningRating <= s.R(2) + 5)) {
    skip = true;
  } else if (c.BaseRunningRating <= s.R(2) + 3) {
    skip = true;
  } else if (!c.UseAsPinchRunner && pinch::RealGamesPitched(c) > 2) {
    skip = true;
  }
  return true;
}

// Forced branch.
double ForcedWeight(RunnerSearch& s, const PlayerRecord& c, const PlayerRecord& run) {
  Program& p = *s.p;
  GameState& g = *s.g;
  const int reg = g.RegulationInnings;
  const bool leads = g.RunsBySide[s.side] > g.RunsBySide[relief::Other(s.side)];
  double w = 100 + 10.0 * c.BaseRunningRating;
  if (c.UseAsLateInningDefense && leads && g.Inning >= reg - 1) w *= 1.5;
  if (c.UseAsPinchRunner) w += 1000 + s.R(3);
  // Example: rating 7 and 5 games at the runner's position give 170 + 1100 + 500 = 1770 for an
  // unmarked man, so a ready fielder outweighs one who is merely fast.
  if (g.Inning <= reg - 3 && s.placePos >= 2 && s.placePos <= 9 && RealGamesAt(c, s.placePos) > 2) {
    w += 1100 + 100.0 * RealGamesAt(c, s.placePos);
  }
  if (s.open >= 1 && s.open <= 9 && RealGamesAt(c, s.open) == 0) {
    if (g.Inning <= reg - 4 && TooValuableToSpend(p, c)) w *= 0.001;
    for (int pos = 2; pos <= 9; ++pos) {
      if (RealGamesAt(c, pos) == 0) continue;
      if (s.subsAt(pos) <= 1) w *= 0.5;
      if (s.subsAt(pos) == 0) w = 0;
      if (RealGamesAt(c, pos) > 10 && g.Inning <= reg - 3 && RealGamesAt(run, pos) > 20 && s.subsAt(pos) > 0) w *= 3;
    }
  }
  for (int pos = 2; pos <= 9; ++pos) {
    if (RealGamesAt(c, pos) > 0 && s.subsAt(pos) < 2) w *= 0.01;
  }
  // An assignment, not a scaling: for these pitchers all that was built up above is thrown away.
  // The return still adds at least 10, so they remain a last resort when somebody has to go in.
  if (!c.UseAsPinchRunner && pinch::RealOutsPitched(c) > 10 && RealGamesStarted(c) > 1) w = s.R(3);
  if (pinch::RealOutsPitched(c) > 15 && g.Inning <= reg - 1) w = s.R(3);
  return w + 10 + s.R(3);
}

// The rest of the candidate's weight, both branches.
double CommonWeight(RunnerSearch& s, const PlayerRecord& c, int k, double w) {
  Program& p = *s.p;
  GameState& g = *s.g;
  const bool speed = SpeedSpecialist(c);
  if (s.open >= 2 && s.open <= 9 && g.Inning < 7 && RealGamesAt(c, s.open) > 1) w += 100000;
  if (speed) w += 100000;
  if (pinch::RealSaves(c) > 4 || RealGamesStarted(c) > 4 || pinch::RealGamesPitched(c) > 19) w = 0;
  if (!s.forced && g.Inning < 7 && !speed) {
    for (int pos = 2; pos <= 9; ++pos) {
      if (RealGamesAt(c, pos) > 0 && s.subsAt(pos) <= 1) w = 0;
    }
  }
  // In a voluntary change a tired arm drops to zero here and misses the flat 10 the others get. If
  // he also has ten real outs pitched, no pinch-runner mark and no speed bonus, the last step
  // leaves him at 0, and 0 cannot win.
  if (!s.forced && relief::Epc(p, s.side, k) > 19 && relief::ShortRest(p, s.side, k) && w > 0) w = 0;
  else w += 10;
  if (speed) w += 1000;
  if (w > 0) w += s.R(5);
  if (w > 0 && pinch::RealGamesPitched(c) < 6) w += 10;
  // This step separates the pitchers from the rest. Example: a voluntary candidate rated 8 with no
  // other bonus and a draw of 3 has 80 + 10 + 3 + 10 = 103 and ends at 1103; with ten real outs
  // pitched and no mark he ends at 10.3.
  if (pinch::RealOutsPitched(c) < 10 || c.UseAsPinchRunner) w += 1000;
  else w *= 0.1;
  return w;
}

const char* BaseName(int base) { return base == 1 ? "1st" : base == 2 ? "2nd" : "3rd"; }

bool ComputerRunsOffence(const GameState& g, int side) {
  const Flag kind = g.SideManagerKind[side];
  return kind == "C" || (kind == "H" && g.driver.options.ComputerManagesOffenses != 0 && g.InternetLocalSide == 0);
}

// The change itself; false when a person said no.
bool SendRunnerIn(RunnerSearch& s, int best) {
  Program& p = *s.p;
  GameState& g = *s.g;
  const int side = s.side;
  const int opp = relief::Other(side);
  const PlayerRecord& c = SidePlayer(p, side, best);
  // The question is put only when a computer side plays a human one and the runner is still on
  // base and available; a runner marked unavailable is replaced without asking.
  if (g.ZoomMode == 0 && g.SideManagerKind[opp] == "H" && g.SideManagerKind[side] == "C" && g.QuickPlayMode != 1 &&
      g.Runners.RunnerOnBase(s.base) > 0 && p.working->PlayerUnavailable[side][g.Runners.RunnerOnBase(s.base)] == 0) {
    const std::string question = "Allow " + TrimRight(c.FirstName) + " " + TrimRight(c.LastName) + " to pinch run at " +
                                 BaseName(s.base) + "?";
    // A no returns before anything has changed, so the caller leaves PinchRunnerMade at 0.
    if (!p.Manager().AllowComputerChange(p, side, ComputerChange::PinchRunner, question)) return false;
  }
  for (int pos = 1; pos <= 10; ++pos) {
    // A forced runner is taken out of the field before the substitute is entered. His position is
    // left empty with 0, except that at position 10 with placePos 10 the new man takes it at once.
    if (s.forced && g.PlayerAtPosition[side][pos] == s.runner) g.PlayerAtPosition[side][pos] = s.placePos == 10 && pos == 10 ? best : 0;
  }
  EnterPinchRunner(p, side, s.base, s.place, s.placePos, best);
  if (p.session.InternetClientFlag == "Y") return true;

  const std::string line = TrimRight(c.FirstName) + " " + TrimRight(c.LastName) + " is the new runner at " + BaseName(s.base);
  AppendTextLine(p, line);
  ShowSubstitutionLine(p);
  if (ComputerRunsOffence(g, side) && g.SideManagerKind[opp] == "H") p.View().ShowComputerChange(line, "New Runner!");
  // Appended in place: gcc 12 under the thread sanitizer takes the moved sum of a
  // short text for a write past its end (-Warray-bounds).
  std::string role = "pinch runner at ";
  role += BaseName(s.base);
  LogLineupChange(p, side, best, role);
  return true;
}

}  // namespace

void ChoosePinchRunner(Program& p) {
  GameState& g = *p.game;
  PlayDriverState& d = g.driver;
  // Cleared first, so that each early return below reports no change.
  d.PinchRunnerMade = 0;
  RunnerSearch s;
  s.p = &p;
  s.g = &g;
  s.side = g.BattingSide;
  s.base = d.RunnerBase;
  s.runner = d.PinchRunTarget;
  s.open = d.OpenFieldPosition;
  s.forced = d.InjuredRunnerFlag == 1;
  if (s.side < 1 || s.side > 2 || s.base < 1 || s.base > 3 || s.runner <= 0 || s.runner > kRosterSize) return;
  s.subs = RateAvailableSubstitutes(p, s.side);
  const int opp = relief::Other(s.side);
  const int lead = g.RunsBySide[s.side] - g.RunsBySide[opp];
  const int reg = g.RegulationInnings;

  if (!s.forced) {
    // A runner on base is never at the start of a half-inning: before 1891 only the
    // hurt runner's substitute comes in.
    if (!pinch::SubstituteMayEnter(SideTeam(p, s.side).TeamSeasonYear, false)) return;
    const int bench = s.subs.AvailablePinchHitterCount;
    // A voluntary change needs a lead between -1 and 2 and at least three men on the bench. In a
    // nine-inning game four on the bench are too few in the seventh and enough in the eighth.
    if (lead > 2 || lead <= -2 || bench <= 2 || (bench < 5 && g.Inning < reg - 1)) return;
  }
  if (g.PlayResult == "HBP" && g.EjectionThisPlay == "Y") s.forced = true;

  // The place he held: his own while he still stands in the order (a runner who must
  // leave), else the one the voluntary caller emptied for the attempt.
  const int heldPlace = BattingPlaceOf(g, s.side, s.runner);
  s.place = heldPlace >= 1 && heldPlace <= 9 ? heldPlace : d.InjuredBatterPlace;
  if (s.place >= 1 && s.place <= 9) {
    s.placePos = g.BattingOrderPosition[s.side][s.place];
    if (s.placePos == 0) s.placePos = g.picker.HalfInningStartPositions[s.side][static_cast<std::size_t>(s.place)];
  }
  const PlayerRecord& run = SidePlayer(p, s.side, s.runner);

  if (!s.forced && heldPlace >= 1 && heldPlace <= 9) {
    const int c = g.picker.HalfInningStartPositions[s.side][static_cast<std::size_t>(heldPlace)];
    // The position he held at the start of the half-inning needs at least two substitutes, and
    // three before the eighth.
    if (c >= 2 && c <= 9 && (s.subsAt(c) <= 1 || (s.subsAt(c) < 3 && g.Inning < 8))) return;
    const int pos = g.BattingOrderPosition[s.side][heldPlace];
    if ((pos == 11 || pos == 12) && c >= 1 && c <= 9 && RealGamesAt(run, c) > 0) {
      const int br = run.BaseRunningRating;
      // He has played that position himself, so he is left on unless slow: a rating of 3 or more
      // stays at any time, 2 before the ninth and 1 before the seventh.
      if (br > 2 || (br > 1 && g.Inning < 9) || (br > 0 && g.Inning < 7)) return;
    }
  }

  int best = 0;
  double bestWeight = 0;
  for (int k = 1; k <= kRosterSize; ++k) {
    if (Skipped(s, k)) continue;
    const PlayerRecord& c = SidePlayer(p, s.side, k);
    double w = 0;
    if (!s.forced) {
      bool skip = false;
      if (!VoluntaryWeight(s, c, run, w, skip)) return;
      if (skip) continue;
    } else {
      w = ForcedWeight(s, c, run);
    }
    w = CommonWeight(s, c, k, w);
    // Strictly greater: equal weights go to the lower roster place, and a weight of 0 is never
    // chosen.
    if (w > bestWeight) {
      bestWeight = w;
      best = k;
    }
  }
  if (best <= 0) return;
  // Checked on the winner alone: if he is slower than the runner, no second choice is tried and
  // nobody goes in.
  if (!s.forced && SidePlayer(p, s.side, best).BaseRunningRating < run.BaseRunningRating) return;
  // A runner with no at-bat, walk or hit-by-pitch today is left on, which keeps a man just sent in
  // to run from being replaced in turn.
  if (!s.forced && !PlayedToday(p, s.side, s.runner)) return;
  if (!SendRunnerIn(s, best)) return;
  d.PinchRunnerMade = 1;
}

}  // namespace bb
