// A player's value in money units and his rating 0..100 from his real season,
// measured against the league of 2000 and his home park: pitchers by the runs they
// keep off the board, everyone else by the runs they make.
#include <algorithm>
#include <optional>
#include <cmath>

#include "platform/numbers/numbers.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/park/ballpark_record.h"
#include "records/player/player_record.h"
#include "store/team/salary_value.h"

namespace bb {

namespace {

constexpr int kDesignatedHitter = 10;
constexpr double kRunsPerWin = 5.15;
constexpr double kMaximumValue = 5000;
constexpr double kPitcherMinimumValue = 35;

// Int(x + 0.5) of a rating: halves go up.
int RatingWhole(double r) { return static_cast<int>(std::floor(r + 0.5)); }

// The share of the league of 2000 in a league-season's figure; a season without
// that figure (0 in the era table) is taken as level with 2000.
double Ratio(double of2000, double ofSeason) { return ofSeason > 0 ? of2000 / ofSeason : 1.0; }

// The era and park scales of one branch's year.
class Scales {
 public:
  Scales(const Program& p, const PlayerRecord& r, int year) : era_(p.era->EraTable), year_(year) {
    league_ = r.StatLeague;
    const auto& parks = p.catalog->BallparkTable;
    const int park = std::max<int>(r.StatParkNumber, 1);
    if (static_cast<std::size_t>(park) < parks.size()) park_ = &parks[static_cast<std::size_t>(park)];
  }
  const EraRecord& Base() const { return era_(1, 2000); }
  const EraRecord& Season() const { return era_(league_, year_); }
  const EraRecord& FirstLeague() const { return era_(1, year_); }
  double R(double EraRecord::*rate) const { return Ratio(Base().*rate, Season().*rate); }
  // 200 / (factor + 100): a park that adds to a figure scales it down. Table 0 hits,
  // 1 doubles, 2 triples, 3 home runs; split 1 versus left-handers.
  double Park(int table, int split) const {
    if (!park_ || year_ < kFirstFactorYear || year_ > kLastFactorYear) return 1.0;
    const int factor = park_->ParkYearFactors[static_cast<std::size_t>(table)][ParkFactorIndex(split, year_)];
    return 200.0 / (factor + 100.0);
  }
  // A component of the two split lines, each split by its own park factor.
  double Component(int l1, int l2, double EraRecord::*rate, int table) const {
    const double r = R(rate);
    return static_cast<double>(
        RoundHalfEven(static_cast<double>(RoundHalfEven(l1 * r * Park(table, 1))) + l2 * r * Park(table, 2)));
  }
  double SeasonGamesRatio() const { return Ratio(Base().EraSeasonGames, Season().EraSeasonGames); }
  double FirstLeagueGames() const { return FirstLeague().EraSeasonGames > 0 ? FirstLeague().EraSeasonGames : 162; }
  int Year() const { return year_; }
  const EraRecordTable& Era() const { return era_; }
  int League() const { return league_; }

 private:
  const EraRecordTable& era_;
  int year_;
  int league_ = 1;
  const BallparkRecord* park_ = nullptr;
};

const StatLine& RealLine(const StatBlock& block, int split) { return BlockLine(block, split, kRealKind); }

// The playing-time factor of a small sample: 1.6 at up to 10 innings or at-bats,
// down by 0.1 every further 10, 1 above 60; its index 0..5 gives the rating cap.
int SampleStep(double amount) {
  for (int step = 0; step < 6; ++step)
    if (amount <= 10.0 * (step + 1)) return step;
  return 6;
}
double SampleFactor(int step) { return step < 6 ? 1.6 - 0.1 * step : 1.0; }

struct PitcherRuns {
  double value = 0;  // the value after the runs-per-win turn
  double plateAppearances = 0;
  double cap = 100;
};

// The pitcher's runs kept off, as a multiple of a win: his whole value before the
// money is worked out.
PitcherRuns PitcherValue(const PlayerRecord& r, const Scales& s) {
  const StatLine& l1 = RealLine(r.SplitPitchingLines, 1);
  const StatLine& l2 = RealLine(r.SplitPitchingLines, 2);
  const double ab = l1.AtBats + l2.AtBats;
  double hits = s.Component(l1.BaseHits, l2.BaseHits, &EraRecord::EraHits, 0);
  if (hits < 2) hits = 2;
  const double doubles = s.Component(l1.Doubles, l2.Doubles, &EraRecord::EraDoubles, 1);
  const double triples = s.Component(l1.Triples, l2.Triples, &EraRecord::EraTriples, 2);
  const double rHr = s.R(&EraRecord::EraHomeRuns);
  // The second split's home runs take the era's scale only.
  const double homeRuns = static_cast<double>(
      RoundHalfEven(static_cast<double>(RoundHalfEven(l1.HomeRuns * rHr * s.Park(3, 1))) + l2.HomeRuns * rHr));
  const double hbp = l1.HitByPitch + l2.HitByPitch;
  const double sh = l1.SacrificeHits + l2.SacrificeHits;
  const double sf = l1.SacrificeFlies + l2.SacrificeFlies;
  const double walks =
      static_cast<double>(RoundHalfEven((l1.BasesOnBalls + l2.BasesOnBalls) * s.R(&EraRecord::EraWalks)));

  PitcherRuns out;
  out.plateAppearances = ab + hbp + walks + sh + sf;
  const double tb = hits + doubles + 2 * triples + 3 * homeRuns;
  double v = (hits + walks + hbp) * (tb + 0.26 * (walks + hbp) + 0.52 * (sh + sf)) / std::max(out.plateAppearances, 1.0);
  double d = (ab - hits) / 26.0;
  if (d < 1) d = 0.1;
  v /= d;

  const PitchingTotalsLine& totals = r.PitchingTotals[kRealKind - 1];
  const double innings = totals.OutsPitched / 3.0;
  const int step = SampleStep(innings * 162.0 / s.FirstLeagueGames());
  v *= SampleFactor(step);
  out.cap = step < 6 ? 70.0 + 5.0 * step : 100.0;
  // A short reliever's few innings.
  if (innings < 100 && innings / (totals.GamesPitched + 1) < 2) v *= 1.1;
  v = std::max(v, 0.1);
  out.value = kRunsPerWin * kRunsPerWin / v;
  return out;
}

// Positions 1..9 by real games; 10 (designated hitter) when none has more than 3.
int PrimaryPosition(const PlayerRecord& r) {
  auto search = [&](int from, int& most) {
    int best = kDesignatedHitter;
    most = 3;
    for (int pos = from; pos <= 9; ++pos) {
      const int games = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition;
      if (games > most) {
        best = pos;
        most = games;
      }
    }
    return best;
  };
  int most = 3;
  int best = search(1, most);
  const StatLine& c = r.CombinedBattingLine;
  // A pitcher who batted far more than he pitched is valued as a hitter.
  if (c.AtBats > 100 && best == 1 && c.AtBats + c.BasesOnBalls > 6 * most) {
    best = search(2, most);
    if (most < r.BattingExtrasByKind[kRealKind - 1].GamesPlayed / 2.0) best = kDesignatedHitter;
  }
  return best;
}

struct Worth {
  double money = 0;
  double rating = 0;      // before any cap
  int slotRating = 0;     // what the slot's table keeps
};

Worth ValuePitcher(const PlayerRecord& r, const Scales& s, double h) {
  PitcherRuns runs = PitcherValue(r, s);
  double v = runs.value;
  if (s.Year() < 1920) v *= 1 - 0.004 * (1920 - s.Year());
  const StatLine& c = r.CombinedBattingLine;
  double a = 1;
  if (c.AtBats >= 20 &&
      (static_cast<double>(c.BaseHits) / c.AtBats > 0.251 ||
       static_cast<double>(c.Doubles + c.Triples + c.HomeRuns) / c.AtBats > 0.04))
    a = 1.02;
  v *= (1 + (r.FieldingRange[0] - 6) * 0.005) * a;
  Worth w;
  w.rating = std::max(std::min(10 * v, runs.cap), 0.0);
  w.slotRating = RatingWhole(w.rating);
  const double money = v * s.SeasonGamesRatio() * (runs.plateAppearances / 600.0) * h * 100;
  w.money = std::max(std::min(money, kMaximumValue), kPitcherMinimumValue);
  return w;
}

double PositionFactor(int position) {
  static constexpr double kFactor[] = {1.00, 1.00, 1.06, 1.00, 1.05, 1.00, 1.07, 0.95, 1.04, 0.95, 0.85};
  return kFactor[position];
}

Worth ValueHitter(const PlayerRecord& r, const Scales& s, int position, double h, double minimumValue) {
  const StatLine& l1 = RealLine(r.SplitBattingLines, 1);
  const StatLine& l2 = RealLine(r.SplitBattingLines, 2);
  const StatLine& c = r.CombinedBattingLine;
  const double ab = c.AtBats;
  const double hits = s.Component(l1.BaseHits, l2.BaseHits, &EraRecord::EraHits, 0);
  const double doubles = s.Component(l1.Doubles, l2.Doubles, &EraRecord::EraDoubles, 1);
  const double triples = s.Component(l1.Triples, l2.Triples, &EraRecord::EraTriples, 2);
  // Home-run scales are held to 1.3; the second split is measured against the
  // second league's 2000.
  const double g1 = std::min(s.R(&EraRecord::EraHomeRuns) * s.Park(3, 1), 1.3);
  const double g2 =
      std::min(Ratio(s.Era()(2, 2000).EraHomeRuns, s.Season().EraHomeRuns) * s.Park(3, 2), 1.3);
  const double homeRuns =
      static_cast<double>(RoundHalfEven(static_cast<double>(RoundHalfEven(l1.HomeRuns * g1)) + l2.HomeRuns * g2));
  const double hbp = c.HitByPitch, sh = c.SacrificeHits, sf = c.SacrificeFlies, k = c.Strikeouts;
  const double walks = static_cast<double>(RoundHalfEven(c.BasesOnBalls * s.R(&EraRecord::EraWalks)));
  const BattingExtraLine& extras = r.BattingExtrasByKind[kRealKind - 1];
  double sb = 0, cs = 0;
  if (s.Season().EraStolenBases > 0) {
    const double rSb = s.R(&EraRecord::EraStolenBases);
    sb = extras.StolenBases * rSb;
    cs = extras.CaughtStealing * rSb;
  }
  const double gidp = extras.GroundedIntoDoublePlays;
  const double pa = ab + hbp + walks + sh + sf;
  const double singles = hits - doubles - triples - homeRuns;

  const double rc = (hits + walks + hbp - cs - gidp) *
                        (1.125 * singles + 1.69 * doubles + 3.02 * triples + 3.73 * homeRuns +
                         0.29 * (walks + hbp) + 0.492 * (sb + sh + sf)) -
                    0.04 * k;
  double v = rc / std::max(pa, 1.0);
  v /= std::max((ab - hits + cs + gidp) / 26.0, 1.0);
  v *= SampleFactor(SampleStep(ab * h * 162.0 / s.FirstLeagueGames()));
  const double m = s.SeasonGamesRatio() * (pa / 600.0) * h;

  const double f = PositionFactor(position);
  const double e = position <= 9 ? 1 + (r.FieldingRange[static_cast<std::size_t>(position - 1)] - 6) * 0.04 : 1.0;
  double d = 1;
  if (position == 2) d = 1 + (r.CatcherArm - 6) * 0.03;
  if (position >= 7 && position <= 9) d = 1 + (r.OutfieldArm - 6) * 0.01;
  // A two-way player adds most of his pitching.
  if (r.PitchingTotals[kRealKind - 1].OutsPitched / 3.0 >= 30) v += 0.85 * PitcherValue(r, s).value;
  v = std::max(v * e * d * f, 0.0);

  Worth w;
  double rating = v / kRunsPerWin * 45;
  if (rating >= 80) rating = 80 + (v - 9.155) * 3;
  w.rating = std::max(rating, 0.0);
  w.slotRating = RatingWhole(w.rating);
  w.money = std::max(std::min(v * m * 100, kMaximumValue), minimumValue);
  return w;
}

// The league's least value of a non-pitcher ("QVT Min"), 35 when none is typed.
double MinimumPlayerValue(const Program& p) {
  const std::int32_t typed = p.rules->LeagueRules.SalaryValueMinimum;
  return typed > 0 ? typed : kPitcherMinimumValue;
}

// The player's worth, or nothing for one who cannot be measured (no team, no era
// row for his season, no era table loaded).
std::optional<Worth> WorthOf(Program& p, const PlayerRecord& player) {
  if (player.PlayerTeamNumber == 0) return std::nullopt;
  if (player.StatLeague < 1 || player.StatLeague > kEraLeagueCount || player.StatYear < 1850 || player.StatYear > 2050)
    return std::nullopt;
  const EraRecordTable& era = p.era->EraTable;
  if (era(1, 1977).EraHits < 10) return std::nullopt;  // no era table loaded

  const double h = player.StatYear == 2020 && p.directory->ShortSeasonScale != 1 ? 10.0 / 27.0 : 1.0;
  const int position = PrimaryPosition(player);
  // The park tables begin in 1876, the era table too: an earlier pitcher is measured
  // by their first season. Hitters are never measured before 1880.
  if (position == 1) return ValuePitcher(player, Scales(p, player, std::max<int>(player.StatYear, kEraFirstYear)), h);
  return ValueHitter(player, Scales(p, player, std::max<int>(player.StatYear, 1880)), position, h, MinimumPlayerValue(p));
}

}  // namespace

std::int32_t SalaryValueOf(Program& p, const PlayerRecord& player) {
  const std::optional<Worth> worth = WorthOf(p, player);
  return worth ? static_cast<std::int32_t>(RoundHalfEven(worth->money)) : 0;
}

void SetSalaryValue(Program& p, int slot, int rosterIndex, const PlayerRecord& player) {
  if (rosterIndex < 1) return;
  const std::optional<Worth> measured = WorthOf(p, player);
  if (!measured) return;
  const Worth& worth = *measured;
  if (slot == 3) slot = 1;
  WorkingSet& w = *p.working;
  const auto index = static_cast<std::size_t>(rosterIndex);
  if (w.LeaguePlayerValue.size() <= index) w.LeaguePlayerValue.resize(index + 1, 0);
  if (w.LeaguePlayerRating.size() <= index) w.LeaguePlayerRating.resize(index + 1, 0);
  const bool inSlot = slot >= 1 && slot <= kSlotCount && rosterIndex <= kRosterPlaces;
  const long long money = RoundHalfEven(worth.money);
  w.LeaguePlayerValue[index] = static_cast<std::int16_t>(money);
  w.LeaguePlayerRating[index] = static_cast<std::uint8_t>(RatingWhole(std::min(worth.rating, 100.0)));
  if (inSlot) {
    w.PlayerValueTable[static_cast<std::size_t>(slot)][index] = static_cast<std::int32_t>(money);
    w.PlayerRatingTable[static_cast<std::size_t>(slot)][index] = worth.slotRating;
  }
}

}  // namespace bb
