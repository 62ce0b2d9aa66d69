// One player's usage rules from his real season: when a pitcher is pulled, who opens,
// who never leaves for a pinch hitter or runner, late-inning defence, platoon limits,
// relief restrictions by inning and score, and when a pitcher is pinch-hit for.
#include <algorithm>

#include "engine/stats/batter_rates.h"
#include "engine/stats/rate_text.h"
#include "manager/default_manager.h"
#include "manager/profiles/profile_tools.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"

namespace bb {

using namespace profile;

namespace {

// The real-season figures the rules read.
struct UsageFigures {
  double g = 0, gs = 0, cg = 0, sv = 0, outs = 0, ip = 0;
  double ab = 0, walks = 0, played = 0, perGamePa = 0;
  double cgRate = 0, svRate = 0, ipPerGame = 0, eraFigure = 0;
  int homeRuns = 0, steals = 0, year = 0;
};

UsageFigures FiguresOf(const PlayerRecord& rec) {
  UsageFigures f;
  const PitchingTotalsLine& t = RealPitching(rec);
  f.g = t.GamesPitched;
  f.gs = t.GamesStarted;
  f.cg = t.CompleteGames;
  f.sv = t.Saves;
  f.outs = t.OutsPitched;
  f.ip = f.outs / 3;
  f.ab = rec.CombinedBattingLine.AtBats;
  f.walks = rec.CombinedBattingLine.BasesOnBalls;
  f.played = RealGamesPlayedOf(rec);
  // Adding 1 to the divisor here and below avoids dividing by zero and pulls small samples down:
  // 560 appearances in 150 games give 560 / 151 = 3.71.
  f.perGamePa = (f.ab + f.walks) / (f.played + 1);
  f.cgRate = f.cg / (f.gs + 1);
  f.svRate = f.sv / (f.g + 1);
  f.ipPerGame = f.ip / (f.g + 1);
  // Comes out a little under the usual earned run average: 20 earned runs in 59 innings give 180 /
  // 60 = 3.00, not 3.05.
  f.eraFigure = t.EarnedRuns * 9 / (1 + f.ip);
  f.homeRuns = rec.CombinedBattingLine.HomeRuns;
  f.steals = rec.BattingExtrasByKind[kRealKind - 1].StolenBases;
  f.year = rec.StatYear;
  return f;
}

// The hitter and pitcher rules mostly just switch flags on, so old flags must be cleared first or
// they would survive a second run. PullStarterSetting, PullStarterOpenerSetting and
// PullRelieverSetting are left alone because StarterRules has already written them.
void ResetRules(PlayerRecord& r) {
  for (std::uint8_t* box :
       {&r.NeverPullForPinchHitter, &r.DontPitchAsStarter, &r.DontPitchInRelief, &r.NeverPullForPinchRunner,
        &r.UseAsPinchRunner, &r.PullForPinchRunner, &r.DontPitchInBlowouts, &r.PitchOnlyInBlowouts, &r.NeverHitVsLefty,
        &r.NeverHitVsRighty, &r.PullForLateInningDefense, &r.UseAsLateInningDefense, &r.DontPullForLateInningDefense,
        &r.DontUseAsLateInningDefense, &r.OneBatterMax, &r.OneInningMax, &r.DontPitchWhenBehind,
        &r.DontPitchWhenLeading, &r.LimitVsLeftHandedBatters, &r.LimitVsRightHandedBatters})
    *box = 0;
  // These two start on; PitcherRules switches them off for the pitchers they don't suit.
  r.PullForCloser = 1;
  r.PullWhenTired = 1;
  r.DontPitchPastInning = 0;
  r.DontPitchUntilInning = 0;
  r.BattingSpotRule.fill(0);
  for (int k = 0; k < 3; ++k) r.PullForPinchHitterInning[static_cast<std::size_t>(k)] = 0;
  r.StarterDontPitchPast.fill(0);
}

// A player on the club whose season his statistics are: its season and its park.
bool OnHisRealClub(Program& p, const PlayerRecord& r) {
  const int team = r.PlayerTeamNumber;
  if (team < 1 || team > kTeamNumberCapacity) return false;
  const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
  // The zero test keeps an unset park number on both records from counting as a match.
  return t.TeamSeasonYear == r.StatYear && r.StatParkNumber != 0 && r.StatParkNumber == t.TeamHomeParkNumber;
}

// Gives every player starting values, pitcher or not; PitcherRules later zeroes the ones that
// don't apply.
void StarterRules(PlayerRecord& r, PlayerExtraRecord& x, const UsageFigures& f) {
  // Because cgRate divides by starts + 1, four complete games in four starts give exactly 0.8 and
  // setting 8; five in five give 0.83 and setting 9.
  r.PullStarterSetting = f.cgRate > 0.8 ? 9 : f.cgRate > 0.5 ? 8 : 7;
  x.PullStarterOpenerSetting = 0;
  if (f.year > 2017 && f.g > 0 && f.gs > 0 && f.cg == 0) {
    double perGame = f.ip / f.g;
    if (perGame < 1) x.PullStarterOpenerSetting = 3;
    else if (perGame < 2) x.PullStarterOpenerSetting = 5;
  }
  r.PullRelieverSetting = 3;
}

// The order matters for the defence flags: each later test may cancel a flag set by an earlier
// one, so moving a block changes the result.
void HitterRules(Program& p, int slot, int idx, PlayerRecord& r, const UsageFigures& f) {
  const auto& rating = p.working->PositionRange[static_cast<std::size_t>(slot)][static_cast<std::size_t>(idx)];
  auto rated = [&](int pos) { return rating[static_cast<std::size_t>(pos)]; };
  if (f.perGamePa > 2.5) {
    // StatSet is set before the rate call and not put back here.
    p.working->StatSet = 1;
    RateStatContext ctx;
    double avg = ParseStatText(CalcBatterRateStats(p, slot, idx, 1, ctx).SplitAvgText[3]);
    const double ab = f.ab;
    // The comparisons are strict, and even 40 home runs count only inside the 2.5 appearances
    // gate. A .290 hitter with 420 at-bats fails the first test but passes the third if he
    // averages over 4 appearances a game.
    if ((avg > .301 && ab > 400) || (avg > .261 && ab > 300 && f.homeRuns > 24) || (avg > .281 && f.perGamePa > 4) ||
        (avg > .261 && ab > 300 && f.steals > 34) || f.homeRuns > 39 || (avg > .251 && ab > 599))
      r.NeverPullForPinchHitter = 1;
  }
  // Strong and weak need more than 50 games at the position; a rating of exactly 6 is neither.
  bool regularSomewhere = false, strongSomewhere = false, weakSomewhere = false;
  for (int pos = 2; pos <= 9; ++pos) {
    int games = RealGamesAt(r, pos);
    regularSomewhere = regularSomewhere || games > 100;
    strongSomewhere = strongSomewhere || (games > 50 && rated(pos) > 6);
    weakSomewhere = weakSomewhere || (games > 50 && rated(pos) < 6);
  }
  const double appearances = f.ab + f.walks;
  if ((f.perGamePa > 3.5 && regularSomewhere) || appearances > 400) r.DontUseAsLateInningDefense = 1;
  if (f.perGamePa < 2.5 && appearances < 200 && strongSomewhere) r.UseAsLateInningDefense = 1;
  if (r.DontUseAsLateInningDefense) r.UseAsLateInningDefense = 0;
  // One strong position is enough to spare a player who is weak at another.
  if (weakSomewhere && !strongSomewhere && !r.UseAsLateInningDefense) r.PullForLateInningDefense = 1;

  // The position with most games, pitcher included. The strict comparison leaves ties with the
  // lower number, and a player with no fielding games stays at 1.
  int primary = 1, most = RealGamesAt(r, 1);
  for (int pos = 2; pos <= 9; ++pos) {
    if (RealGamesAt(r, pos) > most) {
      most = RealGamesAt(r, pos);
      primary = pos;
    }
  }
  if ((f.perGamePa > 3.5 && rated(primary) > 4) || RangeAt(r, primary) > 6) r.DontPullForLateInningDefense = 1;
  if (primary == 1) r.DontPullForLateInningDefense = 0;
  if (r.DontPullForLateInningDefense) r.PullForLateInningDefense = 0;

  if (f.ab > 10) {
    // Share of at-bats against left-handers: 11 of 100 give 11 / 101 = 0.109, just low enough for
    // NeverHitVsLefty.
    double vsLeft = RealAtBatsVs(r, 1) / (f.ab + 1);
    if (vsLeft < 0.11) r.NeverHitVsLefty = 1;
    if (vsLeft > 0.75) r.NeverHitVsRighty = 1;
  }
  const int running = r.BaseRunningRating;
  if ((f.played > 80 && f.perGamePa > 3.75 && running > 4) || (f.perGamePa > 3.5 && f.played > 140 && running > 3) ||
      f.played > 155 || f.steals > 20 || running > 6)
    r.NeverPullForPinchRunner = 1;
  // More than 20 steals sets this flag even for a regular, alongside NeverPullForPinchRunner.
  if ((running > 6 && f.perGamePa < 3 && f.played < 130) || f.steals > 20) r.UseAsPinchRunner = 1;
  if (running <= 3) r.PullForPinchRunner = 1;
}

// DontPitchUntilInning of a reliever by his save rate and innings per game.
int FirstInningAllowed(Program& p, int slot, int idx, const UsageFigures& f) {
  // Someone who never pitched in his real season is held back until the ninth.
  if (f.g == 0) return 9;
  // Longer outings move the entry inning earlier, one per column. With 30 saves in 60 games and 60
  // innings, svRate is 0.49 and the column 0, so the answer is 9.
  int column = f.ipPerGame < 1.2 ? 0 : f.ipPerGame < 1.6 ? 1 : f.ipPerGame < 2.0 ? 2 : f.ipPerGame < 2.4 ? 3 : 4;
  if (column == 4) return 0;
  if (f.svRate > 0.3) return 9 - column;
  if (f.svRate > 0.2) return 8 - column;
  if (f.svRate > 0.1) return 7 - column;
  if (f.gs != 0) return 0;
  // Pure relievers with few saves are placed by workload: 50 games of 162 and 65 innings give
  // column 1, so 4 - 1 = 3, plus 2 for a share of 0.31, makes 5.
  int value = 4 - column;
  double share = f.g / ExpectedSeasonDivisor(p, slot, idx);
  value += share > 0.4 ? 3 : share > 0.3 ? 2 : share > 0.2 ? 1 : 0;
  return value;
}

// The inning of each pinch-hit list by the pitcher's own plate appearances per inning
// (rows) and his innings per game (columns: under 1, 2, 3, 4; from 4 the first value stays).
struct PinchHitTable {
  std::array<double, 3> rowBounds;
  std::array<std::array<int, 4>, 4> rows;
};

// For example, 0.10 appearances and 1.3 innings per game in kTied pick row 2, column 1, which is
// inning 7. At or above the last bound the row stays 3.
int ByPitcherBatting(int first, double paPerInning, double ipPerGame, const PinchHitTable& t) {
  int column = ipPerGame < 1 ? 0 : ipPerGame < 2 ? 1 : ipPerGame < 3 ? 2 : ipPerGame < 4 ? 3 : 4;
  if (column == 4) return first;
  int row = 3;
  for (int k = 0; k < 3; ++k) {
    if (paPerInning < t.rowBounds[static_cast<std::size_t>(k)]) {
      row = k;
      break;
    }
  }
  return t.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void PinchHitInnings(PlayerRecord& r, const UsageFigures& f) {
  static const PinchHitTable kLeadingBig{{0.02, 0.06, 0.12}, {{{2, 3, 4, 5}, {3, 5, 6, 7}, {6, 7, 8, 8}, {8, 9, 9, 10}}}};
  static const PinchHitTable kLeadingSmall{{0.02, 0.06, 0.14}, {{{1, 1, 2, 3}, {1, 3, 5, 6}, {6, 7, 8, 9}, {7, 8, 9, 9}}}};
  static const PinchHitTable kTied{{0.05, 0.08, 0.17}, {{{1, 2, 2, 3}, {1, 3, 5, 6}, {6, 7, 7, 8}, {6, 7, 8, 9}}}};
  static const PinchHitTable kTrailing{{0.04, 0.12, 0.22}, {{{1, 2, 2, 3}, {1, 3, 5, 5}, {4, 5, 6, 7}, {5, 6, 7, 7}}}};
  const double pa = (f.ab + f.walks) / (1 + f.ip);
  const double c = f.cgRate;
  // Used just for the big-lead list, and there only from 4 innings per game; the other lists pass
  // their own first values.
  int first = c < 0.05 ? 8 : c < 0.2 ? 9 : 10;
  if (f.ipPerGame > 8 || c > 0.25) first = 10;
  int leadingBig = ByPitcherBatting(first, pa, f.ipPerGame, kLeadingBig);
  int leadingSmall = ByPitcherBatting(c < 0.05 ? 8 : c < 0.25 ? 9 : 10, pa, f.ipPerGame, kLeadingSmall);
  int tied = ByPitcherBatting(c < 0.1 ? 7 : c < 0.25 ? 8 : c < 0.5 ? 9 : 10, pa, f.ipPerGame, kTied);
  int trailing = ByPitcherBatting(c < 0.1 ? 7 : c < 0.6 ? 8 : 9, pa, f.ipPerGame, kTrailing);
  // Overrides the table result too, so it must follow the lookup.
  if (c > 0.8) trailing = 10;
  r.PullForPinchHitterInning = {static_cast<std::uint8_t>(leadingBig), static_cast<std::uint8_t>(leadingSmall),
                                static_cast<std::uint8_t>(tied), static_cast<std::uint8_t>(trailing)};
  // Nineteenth-century starters finished what they started.
  if (f.ipPerGame > 2 && f.year < 1901) r.PullForPinchHitterInning.fill(10);
}

void PitcherRules(Program& p, int slot, int idx, PlayerRecord& r, const UsageFigures& f) {
  // Short relievers only: at least ten games, no starts and under 1.1 innings per outing.
  if (f.g > 9 && f.gs == 0 && f.outs / f.g / 3 < 1.1) {
    const StatLine& left = BlockLine(r.SplitPitchingLines, 1, kRealKind);
    const StatLine& right = BlockLine(r.SplitPitchingLines, 2, kRealKind);
    double vsLeft = left.AtBats + left.BasesOnBalls, vsRight = right.AtBats + right.BasesOnBalls;
    // With 30 left-handed and 80 right-handed appearances the share is 30 / 111 = 0.27, so a
    // right-hander is limited against left-handed batters.
    double share = vsLeft / (vsLeft + vsRight + 1);
    if (share < 0.3 && r.Throws == 'R') r.LimitVsLeftHandedBatters = 1;
    if (share > 0.5 && r.Throws == 'L') r.LimitVsRightHandedBatters = 1;
  }
  if (f.eraFigure > 6 && f.g < 30) r.DontPitchWhenLeading = 1;
  // A left-hander who passes this also passes the next test and carries both limits.
  if (r.Throws == 'L' && f.g > 0 && f.outs > 10 && f.outs / f.g < 1.2) r.OneBatterMax = 1;
  // 2.9 outs is just short of a full inning: 28 outs in 10 games qualify, 30 do not.
  if (f.g > 0 && f.outs > 10 && f.outs / f.g < 2.9) r.OneInningMax = 1;
  if (f.g > 0 && f.g == f.gs) r.DontPitchInRelief = 1;
  if (f.svRate > 0.15) r.DontPitchWhenBehind = 1;
  r.DontPitchUntilInning = static_cast<std::uint8_t>(FirstInningAllowed(p, slot, idx, f));
  if (f.svRate > 0.15 || (f.g > 40 && f.eraFigure < 2.51) || (f.g > 50 && f.eraFigure < 3.01) ||
      (f.g > 60 && f.eraFigure < 3.51))
    r.DontPitchInBlowouts = 1;
  if (f.ipPerGame > 8 || f.cgRate > 0.5) r.PullWhenTired = 0;
  // A single complete game is enough to keep the closer rule off.
  if (f.ipPerGame > 8 || f.cgRate > 0 || (f.year < 1981 && f.ipPerGame >= 2) || (f.sv > 0 && f.year < 1981) || f.sv > 2)
    r.PullForCloser = 0;
  // Equality also holds at zero games, so a player who never pitched ends with both pull settings
  // at 0.
  if (f.gs == f.g) r.PullRelieverSetting = 0;
  if (f.gs == 0) r.PullStarterSetting = 0;
  // The period's starters pitched through a bad day, as their pinch-hit lists below
  // say: on his real club of his real season such a pitcher's card carries no run
  // limit.
  if (f.ipPerGame > 2 && f.year < 1901 && OnHisRealClub(p, r)) r.PullStarterSetting = 0;
  PinchHitInnings(r, f);
  if (f.g == 0) r.PullWhenTired = 0;
  // Overrules HitterRules for anyone with four or more games pitched, so this must run after it.
  if (f.g > 3) r.DontPullForLateInningDefense = 0;
}

}  // namespace

void SetDefaultPlayerManagerSettings(Program& p, int slot, int rosterIndex) {
  if (slot < 1 || slot > kSlotCount || rosterIndex < 1 || rosterIndex > kPlaces) return;
  // Needs CurrentTeam set beforehand; while it is 0 no player matches and nothing is written.
  if (!OfProfileTeam(p, slot, rosterIndex)) return;
  WorkingSet& w = *p.working;
  PlayerRecord& r = w.PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rosterIndex)];
  PlayerExtraRecord& x = w.PlayerExtraTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rosterIndex)];
  int& expected = ExpectedSeasonGames(p, slot, rosterIndex);
  // Writes through the reference, so the 162 stays in the working set after this call.
  if (expected == 0) expected = 162;
  const UsageFigures f = FiguresOf(r);
  // The figures are read once, then the order is fixed: defaults, reset, hitter rules, and pitcher
  // rules last because they overrule the earlier ones.
  StarterRules(r, x, f);
  ResetRules(r);
  HitterRules(p, slot, rosterIndex, r, f);
  PitcherRules(p, slot, rosterIndex, r, f);
}

}  // namespace bb
