// The relief score by which the choice of the new pitcher ranks the side's pitchers
// when the bullpen chart names nobody usable: relief experience, raised for the grid
// ranks that fit the role and the coming hands, then multiplied down or zeroed by
// usage, fatigue, era and situation rules. Factors of 0.001 and below are near-vetoes
// that still leave an order among pitchers otherwise shut out; 0 excludes.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/driver/driver_tools.h"
#include "program/random_draws.h"
#include "manager/gm/roster_count.h"
#include "manager/ingame/relief.h"
#include "manager/ingame/relief_tools.h"
#include "manager/lineups/lineup_tools.h"
#include "platform/numbers/numbers.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"
#include "records/manager_record.h"
#include "records/team_record.h"

namespace bb {

using namespace relief;

namespace {

// Everything the steps read about the candidate and the situation.
struct Scoring {
  Program* p = nullptr;
  const ReliefScoreInput* in = nullptr;
  const ReliefSituation* s = nullptr;
  const PlayerRecord* rec = nullptr;
  int r = 0, side = 1;
  // Real-season totals; the fields ending in 2 hold the same totals from the replay, and
  // CommonPace sets the two against each other.
  int G = 0, GS = 0, CG = 0, SV = 0, Outs = 0, G2 = 0, GS2 = 0, Outs2 = 0;
  int EPC = 0, AB = 0;
  // perOut is the expected pitches per out: 1.4 batters an out at 3.8 pitches each gives about
  // 5.3. It is multiplied by the outs still to cover and compared with EPC.
  double ipg = 0, perOut = 0;
  // normalInning puts the inning on a nine-inning scale: the fifth of a seven-inning game counts
  // as 5 + 9 - 7 = 7. margin is the run difference whoever leads.
  int inning = 1, outs = 0, n = 9, normalInning = 1, margin = 0;
  bool tied = false, leading = false, trailing = false;
  int ownHand = 2, otherHand = 1;
  int recent[5] = {0, 0, 0, 0, 0};
  bool scheduled = false;
  // The side's manager record and its team's games played, looked up once a score.
  const ManagerRecord* manager = nullptr;
  int teamGames = 0;
  double S = 0;

  // Each call takes a number from the random sequence. NilReliefScoreDraws counts these calls for
  // an unranked man without games, so a call added, removed or put behind a new condition must be
  // matched there.
  int Rand(int k) const { return RandomInt(*p, k); }
  double Rnd() const { return UniformDraw(*p); }
  bool Role(ReliefRole role) const { return s->RoleWanted == role; }
  bool InNoGrid() const { return SC(*rec, 1) + SC(*rec, 2) + CC(*rec, 1) + CC(*rec, 2) + rec->LongReliefChoice +
                                     rec->BlowoutReliefChoice == 0; }
};

// Walks the manager's daily lineups from the schedule date and looks for r at position 1 in either
// game of a day. More real starts shorten the look ahead: 40 starts give 2 days, 35 give 3, 20
// give 4. Up to 1970 integer halving makes these 1, 1 and 2.
bool ListedAsStarter(Program& p, int side, int r, int gs, int statYear) {
  const GameState& g = *p.game;
  if (p.rules->LeagueRules.UseDailyLineups != 1 || gs <= 0) return false;
  int days = gs > 38 ? 2 : gs > 33 ? 3 : 4;
  if (statYear <= 1970) days /= 2;
  const ManagerRecord& m = lineup::TeamManager(p, side);
  const ManagerLineupRecord& l = lineup::TeamPlan(p, side);
  int month = g.ScheduleMonth, day = g.ScheduleDay;
  if (month < 1 || month > 12 || day < 1) return false;
  // Step 0 is the current date, so a span of 2 covers three dates.
  for (int step = 0; step <= days; ++step) {
    if (step > 0) StepForwardOneDay(month, day);
    for (int game = 1; game <= 2; ++game) {
      for (int line = 1; line <= 10; ++line) {
        DailyLineupEntry cell = DailyLineupCell(m, l, month, day, game, line);
        if (cell.position == 1 && cell.roster == r) return true;
      }
    }
  }
  return false;
}

// The share of the next n batters whose hand fits a grid against each hand.
double Fit(const Scoring& x, int (*rank)(const PlayerRecord&, int), int n) {
  // n must be 1 to 3, since three hands are held and the result is divided by n. A hand code other
  // than the pitcher's own counts as opposite. A right-hander ranked 5 against left and 2 against
  // right, with one of each coming, gets (5 + 2) / 2 = 3.5.
  int hands[3] = {x.s->CurrentBatterHand, x.s->NextBatterHand, x.s->ThirdBatterHand};
  int same = 0;
  for (int k = 0; k < n; ++k) same += hands[k] == x.ownHand ? 1 : 0;
  return (rank(*x.rec, x.otherHand) * (n - same) + rank(*x.rec, x.ownHand) * same) / static_cast<double>(n);
}

void BaseScore(Scoring& x) {
  // 50 games with 10 starts give 4000 plus the draw, which separates near equals. The last line
  // then scales the score to 162 games, so short seasons compare fairly.
  x.S = (x.G - x.GS) * 100.0 + x.Rand(x.G + 1);
  if (x.EPC <= 5) x.S *= 0.001;
  x.S *= 162.0 / SeasonGames(*x.p, x.side, x.r);
}

void LongRole(Scoring& x) {
  const PlayerRecord& r = *x.rec;
  // The outs he would have to cover. At 5 pitches an out, 12 outs ask for 60, so an EPC of 45
  // costs the factor 0.01 below.
  int k = x.inning <= 2 ? 12 : x.inning <= 4 ? 9 : x.s->OutsRemaining;
  double expected = x.perOut * k;
  x.S += r.LongReliefChoice * 1000.0;
  if (expected > x.EPC) x.S *= 0.01;
  if (x.EPC < 15) x.S *= 0.001;
  // Only a long man of rank 5 with 100 or more games escapes these cuts, which keep closers and
  // setup men out of long work. A closer rank above 4 against both hands costs 0.001 twice.
  if (r.LongReliefChoice < 5 || x.G < 100) {
    if (CC(r, 1) > 4 || CC(r, 2) > 4) x.S *= 0.001;
    if (CC(r, 1) > 4 && CC(r, 2) > 4) x.S *= 0.001;
    // Both draws are taken ahead of the test because || could skip the second, and
    // NilReliefScoreDraws counts two.
    int d1 = x.Rand(2), d2 = x.Rand(2);
    if (SC(r, 1) >= d1 + 3 || SC(r, 2) >= d2 + 3) x.S *= 0.1;
  }
  if (x.G > 99 && r.LongReliefChoice == 5) x.S *= 10;
  if (FirstChoiceCloser(r)) x.S *= 0.1;
}

void MopupRole(Scoring& x) {
  const PlayerRecord& r = *x.rec;
  // The grid points go in before the cuts, so the cuts shrink them too.
  x.S += r.BlowoutReliefChoice * 1000.0;
  if (FirstChoiceCloser(r)) x.S *= 0.0001;
  if (SC(r, 1) > 3 || SC(r, 2) > 3) x.S *= 0.001;
}

void SetupRole(Scoring& x) {
  const PlayerRecord& r = *x.rec;
  const GameState& g = *x.p->game;
  int left = x.s->OutsRemaining;
  // With three or more outs left both hands weigh the same; with one or two only the batters about
  // to come count. With none left the fit is 0, which also keeps Fit from dividing by zero.
  double fit = left >= 3 ? (SC(r, 1) + SC(r, 2)) / 2.0 : left >= 1 ? Fit(x, SC, std::min(left, 2)) : 0;
  x.S += 1000 * fit;
  if (x.r == x.s->PrimarySetupMan || x.r == x.s->BestSetupMan) x.S *= 100;
  if (CC(r, 1) > 4 && CC(r, 2) > 4 && x.ipg < 1.5) {
    int d1 = x.Rand(3), d2 = x.Rand(2);
    // spared means held back from setup work. His setup ranks, a heavy season late in the game, a
    // tied ninth or a tied eighth with two or more on base can release him; otherwise he takes the
    // 0.0001.
    bool spared = !(SC(r, 1) >= d1 || (x.inning > 8 && SC(r, 2) >= d2));
    int d3 = x.Rand(30);
    if (x.inning >= x.n && x.G >= d3 + 50) spared = false;
    if (x.inning == 9 && x.tied) spared = false;
    int d4 = x.Rand(2);
    if (x.tied && x.inning == 8 && x.side == 1 && RunnersOnBase(g) > 1 && x.outs >= d4) spared = false;
    if (spared) x.S *= 0.0001;
  }
  // This comes after the cut above, so a rested closer just held back regains 10000 points with
  // ranks 5 and 5 in a close ninth.
  if (x.inning == 9 && x.recent[1] == 0 && x.recent[2] == 0 && x.margin < 2) x.S += 1000.0 * CloserSum(r);
  if (x.G > 99 && SC(r, 1) == 5) x.S *= 10;
  if (x.EPC < 10) x.S *= 0.001;
}

void CloserRole(Scoring& x) {
  const PlayerRecord& r = *x.rec;
  double expected = x.perOut * x.s->OutsRemaining;
  int d = x.Rand(10);
  // From the ninth on, a man with enough saves is taken to need just 5 pitches, which eases both
  // pitch tests below.
  if (x.inning > 8 && x.SV >= d + 5) expected = 5;
  int left = x.s->OutsRemaining;
  double fit = 0;
  if (left >= 4) {
    fit = (CC(r, 1) + CC(r, 2)) / 2.0;
    // Ranks of 5 and 4 average 4.5, which becomes 45 and so 45000 points instead of 4500.
    if (fit >= 4.5 && x.EPC > expected) fit *= 10;
  } else if (left >= 1) {
    fit = Fit(x, CC, left);
  }
  // These factors raise the base score alone; the grid points are added after them.
  if (x.r == x.s->FinishingCloser) x.S *= 10;
  if (x.r == x.s->BestCloser) x.S *= 5;
  x.S += 1000 * fit;
  int d7 = x.Rand(7);
  if (x.SV < d7 && expected > x.EPC + 3) x.S *= 0.01;
  if (CC(r, 1) == 0 && CC(r, 2) == 0) x.S *= 0.001;
  // The draw stands last in the chain, so it is taken only when the other tests hold. A man
  // without a closer rank never reaches it, which is why NilReliefScoreDraws leaves it out.
  if (x.inning > 8 && x.EPC > 4 && (CC(r, 1) > 4 || CC(r, 2) > 4) && x.SV >= x.Rand(10) + 5) x.S += 1000000;
}

// The first choice of the chart for a score state and inning group.
int ChartFirstChoice(const Scoring& x, int state, int group) {
  return x.manager->ReliefChoiceGrid[ReliefChoiceIndex(group, state, 1)];
}

void CommonFirst(Scoring& x) {
  const PlayerRecord& r = *x.rec;
  const int teamGames = x.teamGames;
  if (x.trailing && FirstChoiceCloser(r) && (x.recent[1] || x.recent[2] || x.recent[3])) x.S *= 0.01;
  if (!x.Role(ReliefRole::Closer) && x.G < x.Rand(20) + 90) {
    // States 4 and 5 in group 5 are a ninth inning led by one run and by two or three. A man
    // charted first for both is cut to a millionth.
    if (ChartFirstChoice(x, 4, 5) == x.r) x.S *= 0.001;
    if (ChartFirstChoice(x, 5, 5) == x.r) x.S *= 0.001;
  }
  const int state = x.in->scoreState, group = x.in->inningGroup;
  // Saves the man charted first for the same score one or two innings later. In the seventh, group
  // 3, that means groups 4 and 5. The bounds stop at group 5, so the extra-inning group is not
  // read.
  if (group < 5 && ChartFirstChoice(x, state, group + 1) == x.r) x.S *= 0.001;
  if (group < 4 && ChartFirstChoice(x, state, group + 2) == x.r) x.S *= 0.001;
  if (x.inning > 7 && x.margin > 2 && teamGames > 5 && x.G > 2) {
    // The bonus grows with the run of idle days: 1000 points at least, 6000 after two days, 11000
    // after three and 16000 after four.
    int bonus = 1;
    int d = x.Rand(100);
    if (x.G - x.GS > d) {
      if (x.recent[1] == 0 && x.recent[2] == 0) bonus += 5;
      if (x.recent[1] == 0 && x.recent[2] == 0 && x.recent[3] == 0) bonus += 5;
      if (x.recent[1] == 0 && x.recent[2] == 0 && x.recent[3] == 0 && x.recent[4] == 0) bonus += 5;
    }
    x.S += bonus * 1000.0;
  }
  if ((x.inning <= 3 && x.EPC < 25) || (x.inning >= 4 && x.inning <= 5 && x.EPC < 20) ||
      (x.inning >= 6 && x.inning <= 7 && x.EPC < 15))
    x.S *= 0.1;
  if (x.G - x.GS > x.Rand(10) + 3) x.S += 1000;
  if (x.G < 3 && x.AB > 100) x.S *= 0.001;
  if (OverUsage(*x.p, x.side, x.r)) x.S *= 0.01;
  bool veteranCloser = CC(r, 1) > 3 && CC(r, 2) > 3 && x.SV > 19 && x.EPC > 30;
  // Both additions can land: a tied ninth before 1985 with over 1.3 innings a game earns 40000.
  if (r.StatYear < 1985 && x.inning > 7 && x.ipg > 1.3 && x.tied && veteranCloser) x.S += 20000;
  if (x.inning == 9 && x.tied && veteranCloser) x.S += 20000;
  {
    int d1 = x.Rand(5), d2 = x.Rand(5);
    if (x.GS > d1 + 5 && x.GS2 > d2 && r.StatYear > 1979 && x.recent[1] == 0 && x.recent[2] == 0) x.S *= 0.1;
  }
  if (x.G < x.Rand(5)) x.S *= 0.5;
  {
    int d = x.Rand(3);
    if (x.margin < 4 && x.G < d + 3) x.S *= 0.01;
  }
  {
    int d = x.Rand(25);
    if (x.margin < 4 && x.Outs <= d + 15) x.S *= 0.01;
  }
}

void CommonUsage(Scoring& x) {
  const PlayerRecord& r = *x.rec;
  Program& p = *x.p;
  const GameState& g = *p.game;
  // A single pitched game beside real batting work replaces the score outright. 10000 needs a
  // deficit of ten or more: 2 to 12 passes, since 11 < 12, and 2 to 11 does not. The small-sample
  // rule below can still zero it.
  if (x.G == 1 && x.AB > 10) {
    int bs = g.BattingSide;
    bool rout = ((x.inning == 9 && bs == 1) || (x.inning == 8 && bs == 2)) &&
                g.RunsBySide[x.side] + 9 < g.RunsBySide[Other(x.side)];
    x.S = rout ? 10000 : 0;
  }
  if (x.G > 0 && static_cast<double>(x.GS) / x.G >= 0.95 && x.InNoGrid()) x.S *= 0.0001;
  const int departingFaced = g.manager.PitcherBattersFacedToday;
  const int untilInning = r.DontPitchUntilInning;
  if (departingFaced >= 15) {
    if (untilInning != 0 && x.normalInning < untilInning) {
      x.S *= 0.0001;
      if (x.inning != 8 && (CC(r, 1) > 4 || CC(r, 2) > 4)) x.S = 0;
    }
    if (r.DontPitchPastInning != 0 && PastDontPitchInning(r.DontPitchPastInning, x.normalInning)) x.S *= 0.0001;
    if (x.leading && r.DontPitchWhenLeading) x.S *= 0.0001;
    if (x.trailing && r.DontPitchWhenBehind) x.S *= 0.0001;
  }
  const bool blowout = x.s->BlowoutGame == 1;
  if (blowout && r.PitchOnlyInBlowouts) x.S += 10000;
  if (!blowout && r.PitchOnlyInBlowouts) x.S = 0;
  if (blowout && r.DontPitchInBlowouts) x.S = 0;
  if (x.G < 3 && x.Outs / 3.0 <= 2 && !(x.inning >= 9 && x.margin >= 7)) x.S = 0;
  // The fallback pass builds the score anew and drops every earlier factor: 40 games with 5 starts
  // give 390. That is why the blowout, leading and trailing limits are asked again below.
  if (x.in->fallbackPass && !x.scheduled) x.S = (x.G - x.GS) * 10.0 + x.G;
  // NilReliefScoreDraws relies on this: an unranked man without games stays at 0 from here on.
  if (x.G == 0 && x.InNoGrid()) x.S = 0;
  const bool shortRest = ShortRest(p, x.side, x.r);
  // Short rest squeezes the score but keeps its order: 25000 becomes 2.5 plus a small draw.
  if (shortRest && x.S >= 1) x.S = x.Rand(3) + 0.0001 * x.S;
  if (r.DontPitchInRelief) x.S = 0;
  if (!blowout && r.PitchOnlyInBlowouts) x.S = 0;
  if (blowout && r.DontPitchInBlowouts) x.S = 0;
  if (x.leading && r.DontPitchWhenLeading) x.S *= 0.0001;
  if (x.trailing && r.DontPitchWhenBehind) x.S *= 0.0001;
  if (departingFaced >= 15 && untilInning != 0 && x.normalInning < untilInning) {
    if (x.recent[1] != 0 || x.recent[2] > 20) x.S = 0;
    // With a limit of the eighth, the sixth gives 0 here (6 < 7) but the seventh does not.
    if (x.normalInning < untilInning - 1) x.S = 0;
  }
  // The added 0.1 avoids a division by zero and lowers the share a little: 9 starts in 10 games
  // give 0.89 and pass the next test, 30 in 31 give 0.96 and do not.
  double startShare = x.GS / (x.G + 0.1);
  if (r.RotationSlot > 9 && startShare > 0.9) x.S = 0;
  {
    int d = x.Rand(20);
    if (x.CG > 9 && startShare > 0.6 && r.StatYear <= d + 1950) x.S *= 0.001;
  }
  const int hand = x.s->HandSplit;
  if (hand == 1) {
    if (r.LimitVsLeftHandedBatters) x.S *= 0.1;
    if (r.LimitVsRightHandedBatters) x.S *= 3;
  } else {
    if (r.LimitVsRightHandedBatters) x.S *= 0.1;
    if (r.LimitVsLeftHandedBatters) x.S *= 3;
  }
  // These flat points follow the vetoes, so a pitcher with games who was set to 0 above leaves
  // with as much as 3100.
  if (x.G > 0) {
    x.S += 100;
    if (!r.DontPitchInRelief) x.S += 1000;
    if (!x.scheduled) x.S += 1000;
    if (!shortRest) x.S += 1000;
  }
  if (r.StatYear < 1906 && x.GS2 > 44 && x.S > 1 && r.DontPitchInRelief) x.S = 1;
}

// The side's active starters, counted once a choice and kept in the manager's notes.
int ActiveStarters(const Scoring& x) {
  const ReliefScoreInput& in = *x.in;
  ManagerScratch& m = x.p->game->manager;
  // -1 means not yet counted. The count is written back through the const input, so later
  // candidates scored with the same input reuse it.
  if (in.activeStarters == -1) in.activeStarters = m.ActiveStarterCount = CountActiveStarters(*x.p, in.side);
  return in.activeStarters >= 0 ? in.activeStarters : m.ActiveStarterCount;
}

void CommonPace(Scoring& x) {
  const PlayerRecord& r = *x.rec;
  Program& p = *x.p;
  const GameState& g = *p.game;
  const ManagerScratch& m = g.manager;
  if (x.EPC > 80 && r.StatYear > 1949) {
    const int starters = ActiveStarters(x);
    // The cuts multiply: two active starters and a year after 1999 give 0.001 three times, four
    // starters just once.
    if (starters <= 2) x.S *= 0.001;
    if (starters < 4 && r.StatYear > 1959) x.S *= 0.001;
    if (starters < 5 && r.StatYear > 1999) x.S *= 0.001;
  }
  const int teamGames = x.teamGames;
  const int seasonGames = SeasonGames(p, x.side, x.r);
  if ((!x.Role(ReliefRole::Closer) || x.SV < 10) && p.session.GameKind != "E" && g.PlayoffGameFlag != "Y" &&
      teamGames > 10 && seasonGames > 30) {
    // 60 games in 162 is a pace of 0.37; 25 in the team's first 50 is 0.50, above 1.2 times that,
    // so the score falls to 0.81, or 0.57 when the margin is over 3.
    if (x.G2 > 0.1 * x.G + 3) {
      double realPace = static_cast<double>(x.G) / seasonGames;
      double replayPace = static_cast<double>(x.G2) / teamGames;
      if (replayPace > 1.1 * realPace) x.S *= 0.9;
      if (replayPace > 1.2 * realPace) x.S *= 0.9;
      if (x.margin > 3 && replayPace > 1.1 * realPace) x.S *= 0.7;
    }
    if (x.Outs > 0 && x.Outs < x.Outs2) {
      bool penalties = g.PitchingPenaltyStartLevel >= 0;
      // For a draw of 0.5 the factor is 0.25 with penalties on and 0.45 without. This is the draw
      // NilReliefScoreDraws adds last.
      x.S *= 0.3 * x.Rnd() + (penalties ? 0.1 : 0.3);
    }
  }
  if (x.inning <= 4) {
    if (x.ipg < 2) x.S *= 0.1;
    if (x.ipg < 1.5) x.S *= 0.1;
    if (x.SV > 9) x.S *= 0.1;
  }
  if (x.inning < r.DontPitchUntilInning) {
    x.S *= 0.1;
    if (x.SV > 9) x.S *= 0.1;
  }
  if (x.inning <= x.n && m.FreshStarterCount[static_cast<std::size_t>(x.side)] <= 2 && x.EPC > 79) x.S *= 0.001;
}

void CommonLast(Scoring& x) {
  const PlayerRecord& r = *x.rec;
  const GameState& g = *x.p->game;
  const bool shortRest = ShortRest(*x.p, x.side, x.r);
  if (r.DontPitchInRelief) {
    x.S = 0;
  } else if (x.G > 0 && !shortRest) {
    x.S += 1000 + x.Rand(3);
    const int split = x.s->PitcherSplit;
    // The grid rank for the wanted role is added again after the cuts, so it can lift a man whose
    // earlier points were nearly wiped out.
    if (x.Role(ReliefRole::Long)) x.S += r.LongReliefChoice * 1000.0;
    if (x.Role(ReliefRole::Setup)) x.S += SC(r, split) * 1000.0;
    if (x.Role(ReliefRole::Closer)) x.S += CC(r, split) * 1000.0;
    if (x.GS < 0.9 * x.G) {
      x.S += 1000;
      if (x.G < 3 && x.AB > 100) x.S *= 0.5;
      if (CC(r, 1) < 5 && CC(r, 2) < 5) x.S += 10;
    }
  }
  if (!shortRest && !r.DontPitchInRelief && x.GS < 0.7 * x.G) x.S += 1000;
  if (x.Role(ReliefRole::Closer)) {
    // Drawn for every candidate when a closer is wanted, even if the test below does not need it;
    // NilReliefScoreDraws counts it.
    double u = x.Rnd();
    if ((x.inning > 8 || (x.inning == 8 && x.ipg > 1.1 + 0.15 * u)) && x.EPC > 4 && (CC(r, 1) > 4 || CC(r, 2) > 4)) {
      if (x.SV >= x.Rand(10) + 5) x.S += 100000;
    }
  }
  if (x.inning + 1 < r.DontPitchUntilInning) x.S *= 0.00001;
  if (x.G < 4 && x.AB > 50) x.S *= 0.001;
  // A scheduled starter ends at 0 whatever was added. Any other pitcher with games gets 100, so he
  // ends above 0 even where DontPitchInRelief cleared the score.
  if (x.scheduled) {
    x.S = 0;
  } else if (x.G > 0) {
    x.S += 100;
  }
  if (g.PlayerAtPosition[x.side][1] == 0 && x.G > 0 && !x.scheduled) x.S += x.Rand(3);
}

}  // namespace

// CommonFirst uses states 4 and 5 as literal numbers, so renumbering here means changing it too.
int ReliefScoreState(int lead) {
  if (lead <= -4) return 0;
  if (lead <= -2) return 1;
  if (lead == -1) return 2;
  if (lead == 0) return 3;
  if (lead == 1) return 4;
  if (lead <= 3) return 5;
  return 6;
}

// Innings 5 to 9 become groups 1 to 5; CommonFirst depends on the ninth being 5.
int ReliefInningGroup(int inning) {
  if (inning <= 4) return 0;
  if (inning >= 10) return 6;
  return inning - 4;
}

// Returns how many random draws ReliefScore would take for a man sure to score 0, or -1 when the
// score must really be run. Any mismatch with the steps would shift the random sequence for
// whatever is drawn next.
int NilReliefScoreDraws(Program& p, const ReliefScoreInput& in, int r) {
  const PlayerRecord& rec = SidePlayer(p, in.side, r);
  const PitchingTotalsLine& real = Real(rec);
  // No games pitched and no grid rank: the score is set to 0 once its usage rules
  // are reached, and nothing after adds to it (each addition asks for games pitched
  // or a closer rank). A count of active starters, which the choice keeps in the
  // manager's notes, is left to the score itself.
  if (real.GamesPitched != 0 ||
      SetupSum(rec) + CloserSum(rec) + rec.LongReliefChoice + rec.BlowoutReliefChoice != 0)
    return -1;
  if (Epc(p, in.side, r) > 80 && rec.StatYear > 1949) return -1;
  const ReliefRole role = p.game->manager.Relief.RoleWanted;
  const bool closer = role == ReliefRole::Closer;
  // The base, the common first steps (their 90-game test not for a closer) and the
  // usage rules' era draw.
  int draws = 1 + 6 + (closer ? 0 : 1) + 1;
  // The long man's two setup-rank draws; the closer's save and fit draws, and his
  // late-inning draw of the last steps.
  if (role == ReliefRole::Long) draws += 2;
  if (closer) draws += 3;
  // The replay-pace draw.
  const GameState& g = *p.game;
  const int teamGames = in.manager != nullptr ? in.teamGames : lineup::TeamGamesPlayed(p, in.side);
  if ((!closer || real.Saves < 10) && p.session.GameKind != "E" && g.PlayoffGameFlag != "Y" && teamGames > 10 &&
      SeasonGames(p, in.side, r) > 30 && real.OutsPitched > 0 && real.OutsPitched < Replay(rec).OutsPitched)
    ++draws;
  // That makes 11 draws for the long or closer role and 9 for setup or mopup, plus one when the
  // pace draw applies.
  return draws;
}

// Fills the Scoring once, then runs the base, one role step and the four common steps. Additions,
// factors and outright assignments alternate, so changing the order of the steps changes the
// result.
double ReliefScore(Program& p, const ReliefScoreInput& in, int r, bool* scheduledStarter) {
  const GameState& g = *p.game;
  Scoring x;
  x.p = &p;
  x.in = &in;
  x.s = &g.manager.Relief;
  x.side = in.side;
  x.r = r;
  x.rec = &SidePlayer(p, in.side, r);
  const PlayerRecord& rec = *x.rec;
  x.G = Real(rec).GamesPitched;
  x.GS = Real(rec).GamesStarted;
  x.CG = Real(rec).CompleteGames;
  x.SV = Real(rec).Saves;
  x.Outs = Real(rec).OutsPitched;
  x.G2 = Replay(rec).GamesPitched;
  x.GS2 = Replay(rec).GamesStarted;
  x.Outs2 = Replay(rec).OutsPitched;
  x.EPC = Epc(p, in.side, r);
  x.AB = rec.CombinedBattingLine.AtBats;
  x.ipg = InningsPerGame(rec);
  x.perOut = BattersPerOut(rec) * PitchesPerBatter(p, in.side, r);
  x.inning = g.Inning;
  x.outs = g.Outs;
  x.n = g.RegulationInnings;
  x.normalInning = g.Inning + 9 - g.RegulationInnings;
  x.margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  int lead = g.RunsBySide[in.side] - g.RunsBySide[Other(in.side)];
  x.tied = lead == 0;
  x.leading = lead > 0;
  x.trailing = lead < 0;
  x.ownHand = rec.Throws == 'R' ? 2 : 1;
  x.otherHand = 3 - x.ownHand;
  for (int d = 1; d <= 4; ++d) x.recent[d] = rec.PitchesOnPreviousDays[static_cast<std::size_t>(d)];
  x.scheduled = ListedAsStarter(p, in.side, r, x.GS, rec.StatYear);
  // A caller that passes manager must fill teamGames as well, for it is then used unchecked.
  if (in.manager != nullptr) {
    x.manager = in.manager;
    x.teamGames = in.teamGames;
  } else {
    x.manager = &lineup::TeamManager(p, in.side);
    x.teamGames = lineup::TeamGamesPlayed(p, in.side);
  }
  if (scheduledStarter) *scheduledStarter = x.scheduled;

  BaseScore(x);
  switch (x.s->RoleWanted) {
    case ReliefRole::Long: LongRole(x); break;
    case ReliefRole::Mopup: MopupRole(x); break;
    case ReliefRole::Setup: SetupRole(x); break;
    case ReliefRole::Closer: CloserRole(x); break;
  }
  CommonFirst(x);
  CommonUsage(x);
  CommonPace(x);
  CommonLast(x);
  return std::max(0.0, x.S);
}

}  // namespace bb
