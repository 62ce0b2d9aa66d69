// One person's career season by season: park-neutral batting and pitching, fielding
// by position, the league of each season, career totals and the value of each
// season that decides which of them make his slice.
#include <cmath>

#include "history/tools/career_slices/career_slice_steps.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/text/text_encoding.h"
#include "program/catalog_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "records/park/ballpark_record.h"

namespace bb {

namespace {

// Tested before a year is used as an index into the season data.
bool InSliceYears(int year) { return year >= kSliceFirstYear && year <= kSliceLastYear; }

// Hands back one shared default row when the table has none, so callers can read rates without a
// null check. The reference stays valid because the row is static.
const EraRecord& EraRowOf(const Program& p, int league, int year) {
  static const EraRecord kNone;
  if (!EraRecordTable::Contains(league, year)) return kNone;
  return p.era->EraTable(league, year);
}

// A share of a rate against the hit rate; 0 for a season the era table has no hits for.
double PerHit(double rate, const EraRecord& era) { return era.EraHits > 0 ? rate / era.EraHits : 0; }

// Percentages for left- and right-handed batters; 100 is neutral.
struct ParkBytes {
  int left = 100, right = 100;
};

// Park numbers start at 1, and a park or year outside the tables gives the neutral 100 for both
// sides.
ParkBytes BytesOf(const Program& p, int park, int kind, int year) {
  ParkBytes b;
  const auto& parks = p.catalog->BallparkTable;
  if (park < 1 || static_cast<std::size_t>(park) >= parks.size() || year < kFirstFactorYear || year > kLastFactorYear)
    return b;
  const auto& table = parks[static_cast<std::size_t>(park)].ParkYearFactors[static_cast<std::size_t>(kind)];
  const int l = table[ParkFactorIndex(1, year)], r = table[ParkFactorIndex(2, year)];
  // A park with no factor for the season holds 0 there: it counts as neutral.
  b.left = l == 0 ? 100 : l;
  // Left at 0, the factor of a right-handed batter would be (0 + 100) / 200 = 0.5 and would double
  // his hits.
  b.right = r == 0 ? 100 : r;
  return b;
}

// The season's park: that of the first catalog record of the season with his last name.
int SeasonPark(const CareerSliceInputs& in, int year, const std::string& lastName) {
  // With no such record the park is number 1.
  const auto& records = in.CatalogOfYearName(year, lastName);
  return records.empty() ? 1 : in.catalog[records.front()].park;
}

long long RoundedCount(double x) { return RoundHalfEven(x); }

}  // namespace

// Takes the digit or the letter code, case-sensitive. AA and FL share number 3, and an unknown or
// empty code falls to 4.
int SliceLeagueNumber(const std::string& code) {
  if (code == "1" || code == "NL") return 1;
  if (code == "2" || code == "AL") return 2;
  if (code == "AA" || code == "FL") return 3;
  return 4;
}

// 10 means outfield with no particular field, which BuildCareerSeasons divides among 7 to 9
// itself. An unlisted code gives 0 and its row is then skipped.
int SlicePositionNumber(const std::string& code) {
  static const std::pair<const char*, int> kCodes[] = {{"P", 1},  {"C", 2},  {"1B", 3}, {"1", 3},  {"2B", 4},
                                                       {"2", 4},  {"3B", 5}, {"3", 5},  {"SS", 6}, {"LF", 7},
                                                       {"CF", 8}, {"RF", 9}, {"OF", 10}};
  for (const auto& [c, n] : kCodes)
    if (code == c) return n;
  return 0;
}

// Half the games count as played at home and half in neutral parks, so a park at 120 gives 1.10.
// Other batters, such as switch hitters, weigh the right-handed side twice: 120 and 90 give (120 +
// 180 + 300) / 600 = 1.0.
double BatterParkFactor(char bats, int b1, int b2) {
  if (bats == 'L') return (b1 + 100) / 200.0;
  if (bats == 'R') return (b2 + 100) / 200.0;
  return (b1 + 2.0 * b2 + 300) / 600.0;
}

// Again half neutral; the park half is a mix of the batters a pitcher faces. Left-handers get 1
// part left-handed batters to 2.5 right-handed, others 1.5 to 2. Neutral bytes give 700 / 700 = 1.
double PitcherParkFactor(char throws, int b1, int b2) {
  if (throws == 'L') return (350 + b1 + 2.5 * b2) / 700.0;
  return (350 + 1.5 * b1 + 2.0 * b2) / 700.0;
}

// A season is judged as batting when at-bats exceed outs pitched, otherwise as pitching. A value
// of 0 bars the season from the slice, since the selection takes positive values only.
double SeasonValueOf(const SeasonLine& s, int year, bool twoWayExcluded) {
  if (s.atBats <= 0 && s.outs <= 0) return 0;
  if (s.outs < s.atBats) {
    const double a = static_cast<double>(s.hits + s.walks + s.hitByPitch - s.caughtStealing - s.gidp);
    // Hits already hold one base for every hit, so doubles add 1, triples 2 and home runs 3.
    const double tb = static_cast<double>(s.hits + s.doubles + 2 * s.triples + 3 * s.homeRuns);
    double pa = static_cast<double>(s.atBats + s.walks + s.hitByPitch + s.sacrificeHits + s.sacrificeFlies);
    if (pa < 1) pa = 1;
    // Times on base times advancement per plate appearance: 500 at-bats, 150 hits, 30 doubles, 5
    // triples, 20 home runs and 50 walks give 200 * (250 + 13) / 550, about 95.6.
    const double v =
        a * (tb + 0.26 * static_cast<double>(s.walks) +
             0.52 * static_cast<double>(s.sacrificeHits + s.sacrificeFlies + s.stolenBases)) /
        pa;
    // Caught stealing and double plays can pull the product to zero or below; the floor keeps such
    // a season eligible, behind the better ones.
    return v < 0.015 ? 0.015 : v;
  }
  // A pitching season with ten or more home runs at bat is barred, as are those before 1925 for
  // the listed two-way surnames.
  if (s.homeRuns > 9) return 0;
  if (year < 1925 && twoWayExcluded) return 0;
  // The extra out avoids a division by zero. With the average capped at 10 the value stays
  // positive for a season with outs: 600 outs and 60 earned runs give about 2.70 and a value near
  // 55.4.
  double e = static_cast<double>(s.earnedRuns) * 9 / ((static_cast<double>(s.outs) + 1) / 3);
  if (e > 10) e = 10;
  return (11 - e) * static_cast<double>(s.outs) / 3 / 30;
}

// Adds up rows, because a player can have several in one year. The batting, pitching and fielding
// passes also set the season's league, so the row read last decides it. Career totals and values
// need the finished sums and come at the end.
void BuildCareerSeasons(Program& p, CareerSliceInputs& in, std::size_t person, CareerSeasons& out) {
  out = CareerSeasons{};
  SlicePerson& who = in.people[person];
  // Changes the name in the shared list of people, before the park and two-way lookups use it.
  // Later steps read the new name too, so their name-keyed tables are searched with it.
  if (auto it = in.special.peopleLastName.find(who.firstName + " " + who.lastName);
      it != in.special.peopleLastName.end())
    who.lastName = it->second;
  const SlicePersonRows& rows = in.RowsOf(who.id);
  const char bats = who.bats.empty() ? ' ' : who.bats[0];
  const char throws = who.throws.empty() ? ' ' : who.throws[0];
  const int newest = in.newestSeason;

  for (std::uint32_t i : rows.batting) {
    const LahmanStatRow& row = in.batting[i];
    const int y = row.year;
    if (y < 1880 || !InSliceYears(y)) continue;
    SeasonLine& s = out.At(y);
    // In the newest season, rows after the first one with games are passed over and not added.
    if (y == newest && s.games > 0) continue;
    out.LeagueOf(y) = SliceLeagueNumber(row.league);
    const int park = SeasonPark(in, y, who.lastName);
    // Dividing by the factor turns a count into its neutral-park value: 165 hits at 1.10 become
    // 150. Only hits and extra-base hits are treated so; the other columns are added as they
    // stand.
    auto factor = [&](int kind) {
      const ParkBytes b = BytesOf(p, park, kind, y);
      return BatterParkFactor(bats, b.left, b.right);
    };
    s.games += row[6];
    s.stolenBases += row[14];
    s.caughtStealing += row[15];
    s.runs += row[8];
    s.gidp += row[22];
    s.atBats += row[7];
    s.hits += RoundedCount(row[9] / factor(kParkHits));
    s.doubles += RoundedCount(row[10] / factor(kParkDoubles));
    s.triples += RoundedCount(row[11] / factor(kParkTriples));
    s.homeRuns += RoundedCount(row[12] / factor(kParkHomeRuns));
    s.rbi += row[13];
    s.walks += row[16];
    s.strikeouts += row[17];
    // Old rows may lack strikeouts, so they are estimated from the league's rate among outs at
    // bat. With 80 strikeouts and 260 hits per 1000, 350 hitless at-bats give 37.8, stored as 38.
    // The test on EraHits keeps the divisor above zero.
    if (y < 1920 && s.strikeouts == 0 && s.atBats > 9) {
      const EraRecord& era = EraRowOf(p, out.LeagueOf(y), y);
      if (era.EraHits < 1000)
        s.strikeouts = IntFloor(era.EraStrikeouts / (1000 - era.EraHits) * static_cast<double>(s.atBats - s.hits) + 0.5);
    }
    s.intentionalWalks += row[18];
    s.hitByPitch += row[19];
    s.sacrificeHits += row[20];
    s.sacrificeFlies += row[21];
  }

  for (std::uint32_t i : rows.pitching) {
    const LahmanStatRow& row = in.pitching[i];
    const int y = row.year;
    if (y < 1880 || !InSliceYears(y)) continue;
    SeasonLine& s = out.At(y);
    out.LeagueOf(y) = SliceLeagueNumber(row.league);
    const int park = SeasonPark(in, y, who.lastName);
    // Uses the throwing hand, unlike the batting pass.
    auto factor = [&](int kind) {
      const ParkBytes b = BytesOf(p, park, kind, y);
      return PitcherParkFactor(throws, b.left, b.right);
    };
    s.wins += row[6];
    s.losses += row[7];
    s.gamesPitched += row[8];
    s.gamesStarted += row[9];
    s.completeGames += row[10];
    s.shutouts += row[11];
    s.saves += row[12];
    s.outs += row[13];
    // Kept apart because the doubles and triples below are derived from this row's neutral hits,
    // and so are not divided by a park factor again.
    const long long hits = RoundedCount(row[14] / factor(kParkHits));
    s.hitsAllowed += hits;
    const EraRecord& era = EraRowOf(p, out.LeagueOf(y), y);
    // Doubles allowed follow the league's share of hits: 40 doubles to 250 hits turn 150 hits into
    // 24.
    s.doublesAllowed += RoundedCount(static_cast<double>(hits) * PerHit(era.EraDoubles, era));
    s.triplesAllowed += RoundedCount(static_cast<double>(hits) * PerHit(era.EraTriples, era));
    s.earnedRuns += row[15];
    s.homeRunsAllowed += RoundedCount(row[16] / factor(kParkHomeRuns));
    s.walksAllowed += row[17];
    s.strikeoutsPitched += row[18];
    s.intentionalWalksAllowed += row[21];
    s.wildPitches += row[22];
    s.hitBatsmen += row[23];
    s.balks += row[24];
    s.battersFaced += row[25];
    s.gamesFinished += row[26];
    s.runsAllowed += row[27];
    s.sacrificeHitsAllowed += row[28];
    s.sacrificeFliesAllowed += row[29];
    s.doublePlaysInduced += row[30];
  }

  // The outfield totals of the years whose games by field come from the games table.
  struct Outfield {
    long long games = 0, putouts = 0, assists = 0, errors = 0, doublePlays = 0;
  };
  std::array<Outfield, kSliceYears> outfield{};
  // Positions 1 to 9 index the arrays directly, so pos has to be in that range; both callers test
  // it first.
  auto addFielding = [&](SeasonLine& s, int pos, const LahmanStatRow& row) {
    const auto k = static_cast<std::size_t>(pos);
    s.posGames[k] += row[7];
    s.putouts[k] += row[10];
    s.assists[k] += row[11];
    s.errors[k] += row[12];
    s.doublePlays[k] += row[13];
  };
  for (std::uint32_t i : rows.fielding) {
    const LahmanStatRow& row = in.fielding[i];
    const int y = row.year;
    if (!InSliceYears(y)) continue;
    SeasonLine& s = out.At(y);
    out.LeagueOf(y) = SliceLeagueNumber(row.league);
    const int pos = SlicePositionNumber(row.position);
    // Rows for the outfield as a whole are held back through 1953 and divided below by games in
    // each field. Later ones are dropped, and the split rows supply those years.
    if (pos >= 1 && pos <= 9) {
      addFielding(s, pos, row);
      if (pos == 2) s.passedBalls += row[14];
    } else if (pos == 10 && y <= 1953) {
      Outfield& o = outfield[static_cast<std::size_t>(y - kSliceFirstYear)];
      o.games += row[7];
      o.putouts += row[10];
      o.assists += row[11];
      o.errors += row[12];
      o.doublePlays += row[13];
    }
  }
  for (std::uint32_t i : rows.ofSplit) {
    const LahmanStatRow& row = in.ofSplit[i];
    if (!InSliceYears(row.year)) continue;
    out.LeagueOf(row.year) = SliceLeagueNumber(row.league);
    const int pos = SlicePositionNumber(row.position);
    if (pos >= 7 && pos <= 9) addFielding(out.At(row.year), pos, row);
  }
  std::array<double, 3> shares{};
  for (std::uint32_t i : rows.ofGames) {
    const LahmanStatRow& row = in.ofGames[i];
    const int y = row.year;
    // The same years for which outfield totals were gathered, which also keeps the outfield index
    // in range.
    if (y < 1880 || y > 1953) continue;
    SeasonLine& s = out.At(y);
    const long long g[3] = {row[4], row[5], row[6]};
    // Sets the games instead of adding them, so this table replaces what the fielding rows gave
    // for left, centre and right.
    for (std::size_t k = 0; k < 3; ++k) s.posGames[7 + k] = g[k];
    const double sum = static_cast<double>(g[0] + g[1] + g[2]);
    if (sum > 0)
      for (std::size_t k = 0; k < 3; ++k) shares[k] = static_cast<double>(g[k]) / sum;
    const Outfield& o = outfield[static_cast<std::size_t>(y - kSliceFirstYear)];
    // Divides the outfield totals by games: 60, 30 and 10 games turn 200 putouts into 120, 60 and
    // 20. A field with no share keeps its earlier figures.
    for (std::size_t k = 0; k < 3; ++k) {
      if (shares[k] <= 0) continue;
      s.assists[7 + k] = RoundedCount(static_cast<double>(o.assists) * shares[k]);
      s.putouts[7 + k] = RoundedCount(static_cast<double>(o.putouts) * shares[k]);
      s.errors[7 + k] = RoundedCount(static_cast<double>(o.errors) * shares[k]);
      s.doublePlays[7 + k] = RoundedCount(static_cast<double>(o.doublePlays) * shares[k]);
    }
  }

  // At-bats plus walks against outs later decide whether the career counts as a batter's or a
  // pitcher's; the rest serves the starter and reliever test.
  for (const SeasonLine& s : out.season) {
    out.careerAtBatsWalks += s.atBats + s.walks;
    out.careerOuts += s.outs;
    out.careerGamesPitched += s.gamesPitched;
    out.careerSaves += s.saves;
    out.careerGamesStarted += s.gamesStarted;
    out.careerCompleteGames += s.completeGames;
  }
  // Matched by surname alone, after the replacement at the top.
  const bool twoWay = in.special.twoWaySurnames.count(who.lastName) > 0;
  for (int y = 1875; y <= kSliceLastYear; ++y) out.ValueOf(y) = SeasonValueOf(out.At(y), y, twoWay);
  // The range test comes first so that a newest season outside the table is not looked up.
  out.active = InSliceYears(newest) && out.ValueOf(newest) > 0;
}

}  // namespace bb
