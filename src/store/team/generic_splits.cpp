/*
 * Divides combined batting and pitching lines into a line against left-handers and one against
 * right-handers, using shares that depend on the player's hand. One tool walks the teams in use,
 * rebuilds each combined line from its two halves, divides it again and saves the team. The other
 * takes the single player at slot 1, place 1, and uses shares that also depend on the year. Both
 * pass through SplitByShares, which gives the right side what the left leaves, so each divided
 * count still adds up.
 */
#include "store/team/generic_splits.h"

#include <algorithm>
#include <string>

#include "program/program.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "records/player/player_record.h"
#include "store/team/team_io.h"
#include "store/team/team_load_derivations.h"
#include "records/team_record.h"
#include "store/save_failure.h"
#include "program/working_set.h"

namespace bb {
namespace {

// Shares are decimal fractions (0.34 = 0.37 - 0.03); a hair is added before the
// whole part is taken so that 0.34 x 500 gives 170 and not 169.99999999999997.
constexpr double kDecimalHair = 1e-9;

template <class T>
void Share(T combined, double share, T& left, T& right) {
  auto l = static_cast<long long>(IntFloor(share * combined + kDecimalHair));
  // Keeps the left part between 0 and the total; a negative total goes wholly to the right. For 7
  // at 0.31 the product 2.17 gives 2 and 5.
  l = std::clamp<long long>(l, 0, combined > 0 ? combined : 0);
  left = static_cast<T>(l);
  right = static_cast<T>(combined - l);
}

// Plate appearances per game, which moves the batting shares of hitters who
// rarely or often come to the plate.
double PerGame(const PlayerRecord& r) {
  // Counts at-bats, and the added 1.0 prevents a division by zero for a player without games.
  return r.CombinedBattingLine.AtBats / (r.BattingExtrasByKind[0].GamesPlayed + 1.0);
}

// From 3 up to but not including 3.5 nothing changes. Below 3, left-handed hitters lose share and
// the others gain it.
void AdjustForPlateAppearances(double perGame, char bats, double& s, double& a) {
  if (perGame >= 3.5) {
    s += 0.005;
    a += 0.005;
  } else if (perGame < 3) {
    s += bats == 'L' ? -0.01 : 0.01;
    a += bats == 'L' ? -0.015 : 0.015;
  }
}

SplitShares LeagueBattingShares(const PlayerRecord& r) {
  SplitShares sh;
  double perGame = PerGame(r);
  if (r.Bats == 'L') {
    sh.s = 0.24;
    sh.a = sh.s - 0.013;
    AdjustForPlateAppearances(perGame, 'L', sh.s, sh.a);
    // Taken after the adjustment, so the extra-base share moves with `a`.
    sh.b = sh.a - 0.02;
  } else if (r.Bats == 'R') {
    sh.s = 0.31;
    sh.a = sh.s + 0.013;
    AdjustForPlateAppearances(perGame, 'R', sh.s, sh.a);
    sh.b = sh.a + 0.05;
  } else {
    sh.s = 0.26;
    sh.a = sh.s + 0.004;
    sh.b = sh.a;
  }
  return sh;
}

// Pitchers of an unknown throwing hand keep the last known shares of a and b.
SplitShares LeaguePitchingShares(const PlayerRecord& r, SplitShares& last) {
  SplitShares sh = last;
  sh.s = 0.3;
  sh.hbpWithS = true;
  if (r.Throws == 'L') {
    sh.s = 0.28;
    sh.a = 0.255;
    sh.b = 0.235;
  } else if (r.Throws == 'R') {
    sh.s = 0.45;
    sh.a = 0.46;
    sh.b = 0.51;
  }
  last.a = sh.a;
  last.b = sh.b;
  return sh;
}

// The sum of the two real split lines, count by count; the combined line keeps
// its own intentional walks.
void RecombineRealLines(const StatBlock& block, StatLine& combined) {
  // Saved first because the assignment below overwrites the whole line.
  std::uint8_t intentional = combined.IntentionalWalks;
  combined = BlockLine(block, 1, kRealKind);
  AddStatLine(combined, BlockLine(block, 2, kRealKind));
  combined.IntentionalWalks = intentional;
}

void SplitRealLines(const StatLine& combined, const SplitShares& shares, StatBlock& block) {
  SplitByShares(combined, shares, BlockLine(block, 1, kRealKind), BlockLine(block, 2, kRealKind));
}

void SplitPlayerForLeague(PlayerRecord& r, SplitShares& lastPitching) {
  // Each line is recombined before it is divided, so the old combined counts are replaced by the
  // sum of the halves. The batting shares also read the rebuilt at-bats.
  RecombineRealLines(r.SplitPitchingLines, r.CombinedPitchingLine);
  SplitRealLines(r.CombinedPitchingLine, LeaguePitchingShares(r, lastPitching), r.SplitPitchingLines);
  RecombineRealLines(r.SplitBattingLines, r.CombinedBattingLine);
  SplitRealLines(r.CombinedBattingLine, LeagueBattingShares(r), r.SplitBattingLines);
}

SplitShares YearBattingShares(const PlayerRecord& r) {
  SplitShares sh;
  sh.hbpWithS = true;
  double s = 0.37 - (2003 - r.StatYear) * 0.0015;
  double a = s;
  double perGame = PerGame(r);
  if (r.Bats == 'L') {
    s = std::max(s - 0.03, 0.15);
    a = s - 0.013;
    AdjustForPlateAppearances(perGame, 'L', s, a);
  } else if (r.Bats == 'R') {
    s = std::max(s + 0.04, 0.2);
    a = s + 0.013;
    AdjustForPlateAppearances(perGame, 'R', s, a);
  } else {
    // For 1950 the base is 0.2905, less 19 * 0.003 = 0.057, giving 0.2335; the floor is 0.2.
    s = std::max(s - (1969 - r.StatYear) * 0.003, 0.2);
    a = s + 0.004;
  }
  sh.s = s;
  sh.a = a;
  sh.b = a;
  return sh;
}

SplitShares YearPitchingShares(const PlayerRecord& r) {
  SplitShares sh;
  sh.hbpWithS = true;
  double s = 0.33 + (2003 - r.StatYear) * 0.0005;
  double a = s;
  if (r.Throws == 'L') {
    s -= 0.02;
    a = s - 0.025;
  } else if (r.Throws == 'R') {
    s += 0.01;
    a = s + 0.01;
  }
  sh.s = s;
  sh.a = a;
  sh.b = a;
  return sh;
}

// Batters faced estimated when missing, and the at-bats against that follow from them.
void EstimatePitchingAtBats(PlayerRecord& r) {
  PitchingTotalsLine& t = r.PitchingTotals[0];
  StatLine& c = r.CombinedPitchingLine;
  // Estimates only when there is some work to estimate from. With 600 outs, 180 hits and 60 walks,
  // 540 + 180 + 60 gives 780 batters, and the at-bats below become 720.
  if (t.BattersFaced == 0 && (t.OutsPitched != 0 || c.BaseHits != 0 || c.BasesOnBalls != 0)) {
    double bf = t.OutsPitched / 3.0 * 2.7 + c.BaseHits + c.BasesOnBalls + c.HitByPitch + c.SacrificeHits + c.SacrificeFlies;
    t.BattersFaced = ClampToInt16(RoundHalfEven(bf));
  }
  if (t.BattersFaced > 0) {
    long long atBats = static_cast<long long>(t.BattersFaced) - c.SacrificeHits - c.SacrificeFlies - c.HitByPitch - c.BasesOnBalls;
    c.AtBats = ClampToInt16(std::max(atBats, 0LL));
  }
}

std::string SluggingText(const StatLine& line) {
  if (line.AtBats <= 0) return "0";
  // A hit already counts one base, so a double adds one, a triple two and a home run three.
  double bases = line.BaseHits + line.Doubles + 2.0 * line.Triples + 3.0 * line.HomeRuns;
  return std::to_string(bases / line.AtBats);
}

}  // namespace

// Intentional walks are not divided, so both target lines keep what they had.
void SplitByShares(const StatLine& combined, const SplitShares& sh, StatLine& left, StatLine& right) {
  double hbp = sh.hbpWithS ? sh.s : sh.a;
  Share(combined.AtBats, sh.s, left.AtBats, right.AtBats);
  Share(combined.Strikeouts, sh.s, left.Strikeouts, right.Strikeouts);
  Share(combined.SacrificeHits, sh.s, left.SacrificeHits, right.SacrificeHits);
  Share(combined.SacrificeFlies, sh.s, left.SacrificeFlies, right.SacrificeFlies);
  Share(combined.HitByPitch, hbp, left.HitByPitch, right.HitByPitch);
  Share(combined.BaseHits, sh.a, left.BaseHits, right.BaseHits);
  Share(combined.RunsBattedIn, sh.a, left.RunsBattedIn, right.RunsBattedIn);
  Share(combined.BasesOnBalls, sh.a, left.BasesOnBalls, right.BasesOnBalls);
  Share(combined.Doubles, sh.b, left.Doubles, right.Doubles);
  Share(combined.Triples, sh.b, left.Triples, right.Triples);
  Share(combined.HomeRuns, sh.b, left.HomeRuns, right.HomeRuns);
}

void ToolSumLeagueSplits(Program& p) {
  WorkingSet& w = *p.working;
  // Lives across all teams, so the shares carried to a player of unknown hand depend on the order
  // of the walk.
  SplitShares lastPitching;
  for (int team : AllTeamNumbers()) {
    if (p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse != 1) continue;
    w.TeamSlot = 1;
    w.CurrentTeam = team;
    w.SlotTeamNumber[1] = team;
    LoadTeam(p);
    const TeamRecord& record = p.directory->TeamTable[static_cast<std::size_t>(team)];
    for (int k = 1; k <= kRosterPlaces; ++k) {
      if (record.RosterPlayerNumbers[static_cast<std::size_t>(k)] <= 0) continue;
      SplitPlayerForLeague(w.PlayerTable[1][static_cast<std::size_t>(k)], lastPitching);
    }
    // A failed save ends the run; teams saved before it stay changed.
    if (!SaveOrTell(p, "The team " + Trim(record.TeamCity), [&] { SaveTeam(p); })) return;
  }
}

void ToolMakeGenericSplits(Program& p) {
  PlayerRecord& r = p.working->PlayerTable[1][1];
  SplitRealLines(r.CombinedBattingLine, YearBattingShares(r), r.SplitBattingLines);
  // Must come before the pitching split, which divides the at-bats set here.
  EstimatePitchingAtBats(r);
  SplitRealLines(r.CombinedPitchingLine, YearPitchingShares(r), r.SplitPitchingLines);
  DerivePowerRating(r, p.era->EraTable, SluggingText(BlockLine(r.SplitBattingLines, 1, kRealKind)),
                    SluggingText(BlockLine(r.SplitBattingLines, 2, kRealKind)));
}

}  // namespace bb
