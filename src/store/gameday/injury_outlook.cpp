/*
 * Works out, for the players of the team being loaded, whether and for how long each may be
 * injured in the coming game, and how many days in a row he may play. Both passes first read a
 * player's games and durability into an Outlook. The injury pass then weighs games missed against
 * games expected and settles length and eligibility with random draws, while the days limit uses
 * no draws and follows from durability, workload and position. The results go to the working set
 * by slot and roster index.
 */
#include "store/gameday/injury_outlook.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "program/program.h"
#include "program/random_draws.h"
#include "program/era_state.h"
#include "store/catalog/era_table.h"
#include "store/gameday/game_day_inputs.h"
#include "program/working_set.h"

namespace bb {
namespace {

bool ValidSlot(int slot) { return slot >= 1 && slot <= kSlotCount; }

int RealGamesAt(const PlayerRecord& r, int position) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))].GamesAtPosition;
}

// The player's figures the outlook reads.
struct Outlook {
  // Real games batted, pitched and started are bg, g and gs; rbg and rg are replay games batted
  // and pitched.
  int pos = 0;
  double bg = 0, g = 0, gs = 0, rbg = 0, rg = 0;
  double season = 162;
  int durability = 0;  // his own rating
  int dur = 0;         // the rating in force in this league
};

// A universal durability set by the league overrides the individual ratings, including the
// alternate-reality ones.
int DurabilityInForce(const PlayerRecord& r, const PlayerExtraRecord& x, const GameDayInputs& in) {
  if (in.UniversalDurability != 0) return in.UniversalDurability;
  return in.AlternateReality ? x.AltDurability : r.Durability;
}

Outlook ReadOutlook(const PlayerRecord& r, const PlayerExtraRecord& x, const GameDayInputs& in, double season) {
  Outlook o;
  o.pos = PrimaryFieldingPosition(r);
  o.bg = r.BattingExtrasByKind[kRealKind - 1].GamesPlayed;
  o.rbg = r.BattingExtrasByKind[kReplayKind - 1].GamesPlayed;
  o.g = r.PitchingTotals[kRealKind - 1].GamesPitched;
  o.gs = r.PitchingTotals[kRealKind - 1].GamesStarted;
  o.rg = r.PitchingTotals[kReplayKind - 1].GamesPitched;
  o.season = season;
  o.durability = r.Durability;
  o.dur = DurabilityInForce(r, x, in);
  return o;
}

// Regulars and workhorses rarely miss long.
template <typename Draws>
double LengthCap(Draws& draws, const Outlook& o) {
  // The three ladders below run in turn and a later one overwrites the cap of an earlier one, so
  // starts outrank games pitched and those outrank games batted. Each rung draws its threshold
  // anew, which blurs the boundaries: a draw of 2 puts the first rung at 161 games. A cap of 100
  // means no rung applied.
  double cap = 100;
  if (o.bg >= RandomInt(draws, 3) + 159) cap = RandomInt(draws, 2);
  else if (o.bg >= RandomInt(draws, 4) + 154) cap = RandomInt(draws, 3) + 6;
  else if (o.bg >= RandomInt(draws, 4) + 150) cap = RandomInt(draws, 4) + 10;
  else if (o.bg >= RandomInt(draws, 4) + 145) cap = RandomInt(draws, 5) + 12;
  if (o.g >= RandomInt(draws, 7) + 80) cap = 10;
  else if (o.g >= RandomInt(draws, 7) + 65) cap = RandomInt(draws, 5) + 15;
  else if (o.g >= RandomInt(draws, 7) + 50) cap = RandomInt(draws, 5) + 20;
  if (o.gs >= RandomInt(draws, 7) + 40) cap = 5;
  else if (o.gs >= RandomInt(draws, 7) + 35) cap = RandomInt(draws, 5) + 5;
  else if (o.gs >= RandomInt(draws, 7) + 30) cap = RandomInt(draws, 5) + 10;
  // High durability can only act on a cap that is still long; one already below the tested value
  // is kept.
  if (o.dur == 10 && cap >= 2) cap = RandomInt(draws, 3);
  else if (o.dur == 9 && cap >= 4) cap = RandomInt(draws, 4) + 2;
  else if (o.dur == 8 && cap >= 6) cap = RandomInt(draws, 6) + 6;
  return cap;
}

// Whether he can be hurt in the coming game: steered by how his missed games
// compare with what is expected at this point of the season (d = share played).
template <typename Draws>
int Eligibility(Draws& draws, const Outlook& o, double missed, double expect, double ratio, double d, double length) {
  // The tests run from weak to strong evidence in the sense that each may overturn the answer
  // before it, so their order decides the outcome. The draws also come from one shared stream:
  // adding, dropping or moving one shifts the values of those after it.
  int eligible = 1;
  int first = RandomInt(draws, 3);
  int second = RandomInt(draws, 10);
  if (first == 1 && second >= o.dur) eligible = 0;

  // Drawn ahead of the condition so that its short-circuiting does not change how many numbers are
  // taken from the stream.
  int r10 = RandomInt(draws, 10);
  int r6 = RandomInt(draws, 6);
  int r5 = RandomInt(draws, 5);
  if (missed >= expect && r10 <= 9 && (o.dur >= r6 + 4 || r5 == 1)) eligible = 0;

  double u = draws.Uniform();
  int r3 = RandomInt(draws, 3);
  if (d > 0.1 + 0.2 * u && r3 == 1) {
    // ratio is the share of his expected absences already used and d the share of the season
    // played. With ratio 0.25 at d 0.5 the quotient is 0.5, half the expected pace, which favours
    // making him eligible; a ratio above 1 favours sparing him.
    if (ratio < 1 && 0.3 + 0.7 * draws.Uniform() > ratio / d) eligible = 1;
    double u1 = draws.Uniform(), u2 = draws.Uniform();
    if (d > 0.3 + 0.4 * u1 && ratio < 1 && ratio / d < 0.5 + 0.5 * u2) eligible = 1;
    if (ratio > 1 + 0.3 * draws.Uniform()) eligible = 0;
    u1 = draws.Uniform();
    u2 = draws.Uniform();
    if (d > 0.5 + 0.5 * u1 && ratio > 1 + 0.2 * u2) eligible = 0;
  }
  double u1 = draws.Uniform(), u2 = draws.Uniform();
  // The test on d stands first so that ratio / d is not evaluated at the start of a season, when d
  // is 0.
  if (d > 0.1 + 0.4 * u1 && ratio < 1 && ratio / d < 0.5 * u2) eligible = 1;

  int a = RandomInt(draws, 4);
  int b = RandomInt(draws, 10);
  int c = RandomInt(draws, 3);
  if (a == 1 && o.dur <= b && length >= c) eligible = 1;
  return eligible;
}

// A player who can fill several positions is kept in the lineup more.
template <typename Draws>
int Versatility(Draws& draws, const PlayerRecord& r) {
  // The three outfield spots count as one position together, while first base through shortstop
  // count singly, so the result lies between 0 and 5.
  int v = RealGamesAt(r, 7) + RealGamesAt(r, 8) + RealGamesAt(r, 9) >= 3 ? 1 : 0;
  for (int pos = 3; pos <= 6; ++pos)
    if (RealGamesAt(r, pos) >= RandomInt(draws, 3) + 1) ++v;
  return v;
}

template <typename Draws>
void OutlookForPlayer(Draws& draws, const PlayerRecord& r, const Outlook& o, const GameDayInputs& in, double teamGames,
                      double d, std::uint8_t& eligibleOut, double& lengthOut) {
  // Games missed so far are the team's replay games less his own, taking the larger of games
  // batted and pitched so that pitchers and hitters share one formula.
  double missed = teamGames - std::max(o.rbg, o.rg);
  // Expected absences for the whole season. Durability 7 over 162 games gives 48.6, and scaling to
  // a league season of 162 about 48.3; if he really played 130 games, the limit below brings that
  // to 32. The own rating is used here, not the one in force.
  double expect = o.season * (10 - o.durability) / 10;
  if (o.pos != 1 && o.durability == 10) expect = o.season - o.bg;
  expect *= std::clamp(in.SeasonLength / (o.season + 1), 0.2, 1.0);
  expect = std::min(expect, o.season - std::max(o.bg, o.g));
  expect = std::min(expect, 50.0);

  // With 32 games expected and 12 missed, 26 days are due; a man with more than 10 real games at
  // catcher gets 18.2. Someone past his expectation is due none.
  double due = (expect - missed) * 1.3;
  if (RealGamesAt(r, 2) > 10) due *= 0.7;
  due = std::max(due, 0.0);
  // Where no ratio can be formed, 1 is neutral: the eligibility tests for a ratio below or above 1
  // both pass him by.
  double ratio = missed > 0 && expect > 0 ? missed / expect : 1;

  double length = due;
  int halve = RandomInt(draws, 2);
  int test = RandomInt(draws, 10);
  if (halve == 1 && o.dur < test) length *= 0.5 + 0.5 * draws.Uniform();
  length = std::min(length, LengthCap(draws, o));
  if (in.MaximumInjuryDays != 0) length = std::min(length, in.MaximumInjuryDays + 1.0);

  int eligible = Eligibility(draws, o, missed, expect, ratio, d, length);
  if (eligible == 0) length = 0;
  // The minimum rises as durability falls: 10 gives 4 and 5 gives 14. It also applies to an
  // ineligible player, so the length alone does not tell whether he can be hurt.
  length = std::max(length, 2.0 * (11 - o.dur) + 2);

  int e5 = RandomInt(draws, 5);
  int m5 = RandomInt(draws, 5);
  // He was expected to miss next to nothing and has already been out, so any further injury is
  // short and usually ruled out.
  if (expect <= e5 && missed >= m5) {
    length = RandomInt(draws, 3);
    if (RandomInt(draws, 10) <= 8) eligible = 0;
  }
  int v = Versatility(draws, r);
  // Starts at 2 because a single position earns nothing; a versatility of 3 shortens the length
  // twice.
  for (int k = 2; k <= std::min(v, 5); ++k) {
    length *= draws.Uniform();
    if (RandomInt(draws, 10) <= 9) eligible = 0;
  }
  eligibleOut = static_cast<std::uint8_t>(eligible);
  lengthOut = length;
}

}  // namespace

int PrimaryFieldingPosition(const PlayerRecord& r) {
  int best = 0, position = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    int g = RealGamesAt(r, pos);
    // The strict comparison keeps the lowest position on a tie.
    if (g > best) {
      best = g;
      position = pos;
    }
  }
  return position;
}

void PrepareInjuryOutlook(Program& p, int slot) {
  if (!ValidSlot(slot)) return;
  PrepareInjuryOutlook(p, slot, GatherGameDayInputs(p, slot));
}

void PrepareInjuryOutlook(Program& p, int slot, const GameDayInputs& in) {
  if (!ValidSlot(slot)) return;
  WorkingSet& w = *p.working;
  double teamGames = in.CurrentTeamReplayGames;
  double d = std::min(1.0, EraRatio(teamGames, in.SeasonLength + 1.0, 0.0));
  const EraRecordTable& era = p.era->EraTable;
  // The roster's draws are made in one run over the stream: the outlook draws many
  // times for each player of the team, on every load.
  p.rng.InRun([&](auto& draws) {
    for (int i = 1; i <= kRosterPlaces; ++i) {
      // Set before the team check, so places holding no player of this team are reset as well.
      w.InjuryEligible[slot][i] = 1;
      const PlayerRecord& r = w.PlayerTable[slot][i];
      if (r.PlayerTeamNumber != in.CurrentTeam) continue;
      int year = r.StatYear >= 1880 && r.StatYear <= 2100 ? r.StatYear : in.EditionYear;
      double season = SeasonGamesOrStandard(era, 1, year);
      Outlook o = ReadOutlook(r, w.PlayerExtraTable[slot][i], in, season);
      OutlookForPlayer(draws, r, o, in, teamGames, d, w.InjuryEligible[slot][i], w.InjuryLengthDays[slot][i]);
    }
  });
}

namespace {

double DurabilityPower(int d) { return std::pow(static_cast<double>(d), 1.5); }

double DaysLimitFor(const PlayerRecord& r, const Outlook& o, int seasonGames, double teamGames) {
  int pos = o.pos == 0 ? 10 : o.pos;
  // Durability 4 gives 8 days, 9 gives 27.
  double limit = DurabilityPower(o.durability);
  // Playing 98% of the season replaces the durability figure, but the factors below still apply to
  // the 199.
  if (std::max(o.bg, o.g) >= 0.98 * o.season) limit = 199;

  const StatLine& s = r.CombinedBattingLine;
  // The 0.1 avoids dividing by zero games and tips exact cases downward: 455 appearances in 130
  // games give 3.497, which still earns the factor for under 3.5.
  double perGame = (s.AtBats + s.BasesOnBalls + s.HitByPitch) / (o.bg + 0.1);
  if (perGame < 2) limit *= 1.4;
  else if (perGame < 2.5) limit *= 1.3;
  else if (perGame < 3) limit *= 1.2;
  else if (perGame < 3.5) limit *= 1.1;

  if (pos == 1) limit = std::min(limit, 7.0);
  else if (pos == 2) limit *= o.durability <= 7 ? 0.9 * 0.85 : 0.9;
  else if (pos == 4 || pos == 6) limit *= 0.9;
  else if (pos == 3 || pos == 5 || pos == 8) limit *= 0.95;

  // Used more often in the league than by his real team: fewer days in a row.
  if (pos >= 2 && o.rbg > o.bg * 0.15 + 3 && seasonGames > 20 && teamGames > 10) {
    // Real use of 80 games in 160 is 0.5; replay use of 30 in 50 is 0.6. The ratio of 1.2 cuts the
    // limit to 0.8 of its value.
    double rr = o.bg / seasonGames;
    double pr = o.rbg / teamGames;
    if (rr > 0) {
      double ratio = pr / rr;
      if (ratio >= 1.25) limit *= 0.7;
      else if (ratio >= 1.15) limit *= 0.8;
      else if (ratio >= 1.05) limit *= 0.9;
    }
  }
  limit = std::min(limit, 999.0);
  // Includes the player with no fielding games, whose position was set to 10 above.
  if (pos > 1) limit = std::max(limit, 7.0);
  return std::floor(limit);
}

}  // namespace

void SetConsecutiveDaysLimits(Program& p, int slot) {
  if (!ValidSlot(slot)) return;
  SetConsecutiveDaysLimits(p, slot, GatherGameDayInputs(p, slot));
}

void SetConsecutiveDaysLimits(Program& p, int slot, const GameDayInputs& in) {
  if (!ValidSlot(slot)) return;
  WorkingSet& w = *p.working;
  for (int i = 1; i <= kRosterPlaces; ++i) {
    const PlayerRecord& r = w.PlayerTable[slot][i];
    if (r.PlayerTeamNumber != in.CurrentTeam) continue;
    int year = r.StatYear < 1880 ? 2023 : r.StatYear;
    Outlook o = ReadOutlook(r, w.PlayerExtraTable[slot][i], in, SeasonGamesOrStandard(p.era->EraTable, 1, year));
    w.ConsecutiveDaysLimit[slot][i] = DaysLimitFor(r, o, w.PlayerSeasonGames[slot][i], in.CurrentTeamReplayGames);
  }
}

}  // namespace bb
