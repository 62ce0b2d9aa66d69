// The averaged slice completed as a player of the program: his team, caught
// stealing, age, photo, lists, second record, the name-keyed special cases, his
// lines against left- and right-handers and his availability.
#include <cmath>

#include "history/tools/career_slices/career_slice_steps.h"
#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/numbers/numbers.h"
#include "platform/text/text_encoding.h"

namespace bb {

namespace {

// Case and surrounding blanks are ignored on both sides, so " cobb" matches "COBB"; two empty
// names also match.
bool SameInCatalog(const std::string& a, const std::string& b) { return SliceUpper(Trim(a)) == SliceUpper(Trim(b)); }
// Trimming comes before the cut so that leading blanks do not use up the n characters; a name
// shorter than n comes back whole.
std::string UpperPrefix(const std::string& s, std::size_t n) { return SliceUpper(Trim(s)).substr(0, n); }

// The team he played for most in his chosen seasons.
std::string OriginalTeamOf(const CareerSliceInputs& in, const SlicePerson& who, const CareerSeasons& c,
                           const SliceChoice& choice) {
  // Kept as a list in order of first appearance, because that order settles ties when the best
  // team is picked below.
  std::vector<std::pair<std::string, double>> teams;
  // Adds playing time to a team, merging spellings that differ in case or outer blanks. The
  // spelling met first is the one kept and returned.
  auto count = [&](const std::string& team, double weight) {
    const std::string key = SliceUpper(Trim(team));
    for (auto& [t, w] : teams)
      if (SliceUpper(t) == key) {
        w += weight;
        return;
      }
    teams.emplace_back(Trim(team), weight);
  };
  // A blank stands for an unknown hand, so such a player matches catalog entries that hold a blank
  // there as well.
  const char bats = who.bats.empty() ? ' ' : who.bats[0];
  const char throws = who.throws.empty() ? ' ' : who.throws[0];
  const std::string fullName = who.firstName + " " + who.lastName;
  for (int y = kSliceFirstYear; y <= kSliceLastYear; ++y) {
    if (!choice.ChosenYear(y)) continue;
    const SeasonLine& s = c.At(y);
    // At-bats, walks and outs pitched share one scale, so a season weighs something for batters
    // and pitchers alike: 500 at-bats and 60 walks give 560.
    const double time = static_cast<double>(s.atBats + s.walks + s.outs);
    const bool played = s.atBats > 0 || s.walks > 0 || s.outs > 0;
    const std::vector<std::uint32_t>& sameLast = in.CatalogOfYearName(y, who.lastName);
    bool counted = false;
    // Counts one catalog entry and tells whether it did. An entry with a team code of one
    // character or none is refused, which leaves counted false and lets the looser passes below
    // try.
    auto take = [&](const SliceCatalogEntry& e) {
      if (!played || SliceUpper(e.team).size() <= 1) return false;
      count(e.team, time);
      counted = true;
      return true;
    };
    // Passes 1 to 4 all need his last name.
    for (std::uint32_t i : sameLast) {
      // The strictest pass needs the first name and both hands. It does not stop at the first hit,
      // so a player with two entries in a year credits the full season time to both teams.
      const SliceCatalogEntry& e = in.catalog[i];
      if (SameInCatalog(e.firstName, who.firstName) && e.bats == bats && e.throws == throws) take(e);
    }
    // Hands are ignored here, so the pass stops at the first entry accepted and the season is
    // credited once.
    if (!counted)
      for (std::uint32_t i : sameLast)
        if (SameInCatalog(in.catalog[i].firstName, who.firstName) && take(in.catalog[i])) break;
    // Without the first name, two namesakes with the same hands both match, and both teams receive
    // the time.
    if (!counted)
      for (std::uint32_t i : sameLast)
        if (in.catalog[i].bats == bats && in.catalog[i].throws == throws) take(in.catalog[i]);
    if (!counted)
      for (std::uint32_t i : sameLast)
        if (SameInCatalog(in.catalog[i].firstName, who.firstName) && in.catalog[i].throws == throws) take(in.catalog[i]);
    // Searches the whole year and not just his last name, since the names may be spelled
    // differently: "Mike Johnson" meets "Michael Johnston" through MI and JOH plus the throwing
    // hand.
    if (!counted) {
      const std::string first2 = UpperPrefix(who.firstName, 2), last3 = UpperPrefix(who.lastName, 3);
      for (std::uint32_t i : in.CatalogOfYear(y)) {
        const SliceCatalogEntry& e = in.catalog[i];
        if (UpperPrefix(e.firstName, 2) == first2 && UpperPrefix(e.lastName, 3) == last3 && e.throws == throws) take(e);
      }
    }
    // The name-keyed team goes straight to count, so the length test in take does not apply to it.
    if (!counted)
      if (auto it = in.special.teamFallback.find(fullName); it != in.special.teamFallback.end()) count(it->second, time);
  }
  // Starting at -1 lets a team with weight 0 still win; with no team at all the result is empty.
  std::string best;
  double most = -1;
  // With >= a tie goes to the team that entered the list later.
  for (const auto& [team, weight] : teams)
    if (weight >= most) {
      best = team;
      most = weight;
    }
  // These six codes are rewritten with one capital, DET becoming Det; adding 32 turns an ASCII
  // capital into its small letter. Other teams keep their catalog spelling.
  const std::string upper = SliceUpper(best);
  for (const char* city : {"DET", "CLE", "PIT", "PHI", "CIN", "HOU"})
    if (upper == city) best = std::string(1, city[0]) + static_cast<char>(city[1] + 32) + static_cast<char>(city[2] + 32);
  return best;
}

// The assumed share of steal attempts that succeed, rising with the number of steals. The bounds
// are exclusive: 40 steals give 0.73 and 41 give 0.78. The result is at least 0.6, so callers can
// divide by it.
double StealSuccess(int sb) {
  if (sb > 40) return 0.78;
  if (sb > 35) return 0.73;
  if (sb > 25) return 0.71;
  if (sb > 20) return 0.69;
  if (sb > 10) return 0.67;
  if (sb > 4) return 0.66;
  return 0.6;
}

// One line divided into the lines against left- and right-handers: `left` of each
// field by its share, `right` the rest. Intentional walks are not divided.
void SplitLine(const StatLine& x, double countShare, double hitShare, bool hitBatsmenAsHits, StatLine& left,
               StatLine& right) {
  // Rounds down, so the fraction falls to the right-hand side: 101 at a share of 0.37 gives 37
  // left and 64 right.
  auto part = [](long long v, double share) { return IntFloor(static_cast<double>(v) * share); };
  auto shortPair = [&](std::int16_t v, double share, std::int16_t& l, std::int16_t& r) {
    l = ClampToInt16(part(v, share));
    // The rest is taken from the stored left value, not from the share, so that the two sides add
    // up to the whole.
    r = ClampToInt16(v - l);
  };
  auto bytePair = [&](std::uint8_t v, double share, std::uint8_t& l, std::uint8_t& r) {
    l = ClampToByte(part(v, share));
    r = ClampToByte(v - l);
  };
  // Two shares are in play: at-bats, strikeouts and sacrifices follow countShare, while hits, runs
  // batted in and walks follow hitShare.
  shortPair(x.AtBats, countShare, left.AtBats, right.AtBats);
  shortPair(x.Strikeouts, countShare, left.Strikeouts, right.Strikeouts);
  bytePair(x.SacrificeHits, countShare, left.SacrificeHits, right.SacrificeHits);
  bytePair(x.SacrificeFlies, countShare, left.SacrificeFlies, right.SacrificeFlies);
  // Hit batsmen go with the hit share for pitching lines and with the count share for batting
  // lines.
  bytePair(x.HitByPitch, hitBatsmenAsHits ? hitShare : countShare, left.HitByPitch, right.HitByPitch);
  shortPair(x.BaseHits, hitShare, left.BaseHits, right.BaseHits);
  bytePair(x.Doubles, hitShare, left.Doubles, right.Doubles);
  bytePair(x.Triples, hitShare, left.Triples, right.Triples);
  bytePair(x.HomeRuns, hitShare, left.HomeRuns, right.HomeRuns);
  shortPair(x.RunsBattedIn, hitShare, left.RunsBattedIn, right.RunsBattedIn);
  shortPair(x.BasesOnBalls, hitShare, left.BasesOnBalls, right.BasesOnBalls);
}

}  // namespace

// Notes the field in limits before clamping, since the stored byte no longer shows that the value
// was out of range. A value of 300 is noted and the run goes on.
std::uint8_t SliceByte(long long v, const char* field, SliceLimits& limits) {
  if (v < 0 || v > 255) limits.Note(field);
  return ClampToByte(v);
}

// The same contract as SliceByte for 16-bit fields, which may be negative.
std::int16_t SliceShort(long long v, const char* field, SliceLimits& limits) {
  if (v < -32768 || v > 32767) limits.Note(field);
  return ClampToInt16(v);
}

std::string SlicePhotoFile(const std::string& firstName, const std::string& lastName) {
  // Path separators and colons go first, because removing one can bring two dots together: "a.:.b"
  // becomes "a..b" and then "ab".
  auto clean = [](std::string s) {
    std::string out;
    for (char c : s)
      if (c != '/' && c != '\\' && c != ':') out += c;
    // Searches again from the start after each removal, as four dots leave two behind after the
    // first.
    for (std::size_t at; (at = out.find("..")) != std::string::npos;) out.erase(at, 2);
    return Trim(out);
  };
  std::string name = clean(firstName) + "_" + clean(lastName);
  // The cut to 26 keeps the whole name within 30 characters once ".jpg" is added. It can end on a
  // blank, hence the second trim.
  name = Trim(name.substr(0, 26));
  return name + ".jpg";
}

// Needs slice and choice as ChooseAndAverageSeasons left them. Order matters inside: caught
// stealing and age read StatYear before it is raised to 1880, and the name-keyed changes come
// before the left and right splits so that the splits add up to the final lines.
void CompleteSliceRecord(const CareerSliceInputs& in, std::size_t person, const CareerSeasons& c,
                         const SliceChoice& choice, PlayerRecord& slice, PlayerExtraRecord& extra,
                         SliceLimits& limits) {
  const SlicePerson& who = in.people[person];
  const std::string fullName = who.firstName + " " + who.lastName;
  slice.OriginalTeam = OriginalTeamOf(in, who, c, choice);
  slice.OriginalTeamMarker = 99;
  slice.PlayerTeamNumber = 99;

  BattingExtraLine& extras = slice.BattingExtrasByKind[0];
  const int sb = extras.StolenBases;
  // Before 1951 caught stealing is estimated from steals: 20 steals at 0.67 mean 29.85 attempts,
  // so 9.85 rounds to 10. From 1951 on the weighted mean of the chosen seasons is used.
  if (slice.StatYear < 1951)
    extras.CaughtStealing = SliceByte(RoundHalfEven(sb / StealSuccess(sb) - sb), "caught stealing", limits);
  else
    extras.CaughtStealing = SliceByte(IntFloor(choice.caughtStealing + 0.5), "caught stealing", limits);

  slice.Age = 0;
  const long long born = static_cast<long long>(LeadingNumber(who.birthYear));
  // A birth year read as 0 gives a difference far above 98, so the age stays 0.
  if (slice.StatYear - born < 99 && slice.StatYear > born)
    slice.Age = SliceByte(slice.StatYear - born, "age", limits);
  // Raised only after the age is taken: with StatYear 1876 and birth in 1850 he is 26, not 30. The
  // split shares below use the raised year.
  if (slice.StatYear < 1880) slice.StatYear = 1880;
  slice.PhotoFile = SlicePhotoFile(who.firstName, who.lastName);
  slice.StatParkNumber = 1;
  // Compares the averaged lines before the name-keyed changes below, so those do not move him
  // between lists. A tie, 0 against 0 included, goes to the pitchers.
  if (slice.PitchingTotals[0].OutsPitched >= slice.CombinedBattingLine.AtBats) slice.ListWithPitchers = 1;
  else slice.ListWithBatters = 1;

  extra.Weight = SliceShort(RoundHalfEven(LeadingNumber(who.weight)), "weight", limits);
  const double height = LeadingNumber(who.height);
  // Height is in inches: 74 gives 6 feet and 74 - 72 = 2 inches. A fraction of an inch is dropped.
  const long long feet = IntFloor(height / 12);
  extra.HeightFeet = SliceByte(feet, "height", limits);
  extra.HeightInches = SliceByte(static_cast<long long>(height) - 12 * feet, "height", limits);
  extra.BirthStateMarker = 99;
  extra.BirthState = who.country == "USA" ? who.state : "XX";

  StatLine& b = slice.CombinedBattingLine;
  if (auto it = in.special.battingAdjustment.find(fullName); it != in.special.battingAdjustment.end()) {
    // The order is home runs, hits, doubles, triples, walks. Each figure is added on its own, so
    // an extra home run raises the hits only through d[1].
    const std::array<int, 5>& d = it->second;
    b.HomeRuns = SliceByte(b.HomeRuns + d[0], "home runs", limits);
    b.BaseHits = SliceShort(b.BaseHits + d[1], "hits", limits);
    b.Doubles = SliceByte(b.Doubles + d[2], "doubles", limits);
    b.Triples = SliceByte(b.Triples + d[3], "triples", limits);
    b.BasesOnBalls = SliceShort(b.BasesOnBalls + d[4], "walks", limits);
  }

  PitchingTotalsLine& t = slice.PitchingTotals[0];
  StatLine& pl = slice.CombinedPitchingLine;
  double m = 1;
  if (auto it = in.special.pitchingMultiplier.find(fullName); it != in.special.pitchingMultiplier.end()) m = it->second;
  if (auto it = in.special.fixedPitchingLine.find(fullName); it != in.special.fixedPitchingLine.end()) {
    const std::array<int, 14>& v = it->second;
    // Both lines are emptied first, so that figures the table does not give, such as saves or
    // doubles allowed, do not survive from the averages.
    t = PitchingTotalsLine{};
    pl = StatLine{};
    t.GamesPitched = SliceByte(v[0], "games pitched", limits);
    t.GamesStarted = SliceByte(v[1], "games started", limits);
    t.CompleteGames = SliceByte(v[2], "complete games", limits);
    t.Wins = SliceByte(v[3], "wins", limits);
    t.Losses = SliceByte(v[4], "losses", limits);
    t.OutsPitched = SliceShort(v[5], "outs pitched", limits);
    t.EarnedRuns = SliceShort(v[6], "earned runs", limits);
    t.PitcherRunsAllowed = SliceShort(v[7], "runs allowed", limits);
    t.WildPitches = SliceByte(v[8], "wild pitches", limits);
    pl.BaseHits = SliceShort(v[9], "hits allowed", limits);
    pl.HomeRuns = SliceByte(v[10], "home runs allowed", limits);
    pl.BasesOnBalls = SliceShort(v[11], "walks allowed", limits);
    pl.HitByPitch = SliceByte(v[12], "hit batsmen", limits);
    pl.Strikeouts = SliceShort(v[13], "strikeouts pitched", limits);
    // At-bats against are outs plus hits, and batters faced add walks and hit batsmen: 600 outs,
    // 180 hits, 50 walks and 5 hit batsmen give 780 and 835.
    pl.AtBats = SliceShort(static_cast<long long>(v[5]) + v[9], "at-bats against", limits);
    t.BattersFaced = SliceShort(static_cast<long long>(pl.AtBats) + v[11] + v[12], "batters faced", limits);
  }
  // Runs after the fixed line, so a name in both tables has his fixed line scaled. Batters faced
  // are not scaled; the at-bats against, derived from them below, take up the change in walks.
  if (m != 1) {
    pl.BaseHits = SliceShort(RoundHalfEven(pl.BaseHits * m), "hits allowed", limits);
    pl.BasesOnBalls = SliceShort(RoundHalfEven(pl.BasesOnBalls * m), "walks allowed", limits);
    t.EarnedRuns = SliceShort(RoundHalfEven(t.EarnedRuns * m), "earned runs", limits);
    t.PitcherRunsAllowed = SliceShort(RoundHalfEven(t.PitcherRunsAllowed * m), "runs allowed", limits);
  }

  // Batting against left- and right-handed pitchers.
  const int y = slice.StatYear;
  // a is the left-handers' share of his at-bats, h their share of his hits. The base is 0.37 in
  // 2003 and shrinks by 0.0015 a year going back, to 0.25 in 1923.
  double a = 0.37 - (2003 - y) * 0.0015, h = 0;
  // The added game prevents a division by zero: 500 at-bats in 149 games give 3.33.
  const double perGame = static_cast<double>(b.AtBats) / (extras.GamesPlayed + 1);
  if (slice.Bats == 'L') {
    // A left-handed batter sees fewer left-handers and hits worse against them: in 2003 the shares
    // are 0.34 and 0.327, and 0.345 and 0.332 for a regular with 4 at-bats a game. Part-time play
    // lowers both.
    a = std::max(a - 0.03, 0.15);
    h = a - 0.013;
    if (perGame >= 3.5) a += 0.005, h += 0.005;
    else if (perGame < 3) a -= 0.01, h -= 0.015;
  } else if (slice.Bats == 'R') {
    // For right-handed batters the signs turn round, and part-time play raises the left-handers'
    // share.
    a = std::max(a + 0.04, 0.2);
    h = a + 0.013;
    if (perGame >= 3.5) a += 0.005, h += 0.005;
    else if (perGame < 3) a += 0.01, h += 0.015;
  } else {
    // Other batters, such as switch hitters, get a steeper slope by year around 1969: 0.319 in
    // 1969 and 0.472 in 2003, never below 0.2.
    a = std::max(a - (1969 - y) * 0.003, 0.2);
    h = a + 0.004;
  }
  SplitLine(b, a, h, false, BlockLine(slice.SplitBattingLines, 1, kRealKind), BlockLine(slice.SplitBattingLines, 2, kRealKind));

  // Pitching against left- and right-handed batters.
  const double outs = t.OutsPitched;
  // Rows without batters faced are filled in at 2.7 outs at bat per inning: 270 outs, 90 hits and
  // 30 walks give 243 + 90 + 30 = 363.
  if (t.BattersFaced == 0 && (pl.BaseHits > 0 || t.OutsPitched > 0 || pl.BasesOnBalls > 0))
    t.BattersFaced = SliceShort(RoundHalfEven(outs / 3 * 2.7 + pl.BaseHits + pl.BasesOnBalls + pl.HitByPitch +
                                              pl.SacrificeHits + pl.SacrificeFlies),
                                "batters faced", limits);
  // At-bats against are what remains of the batters faced, which keeps the two figures consistent
  // with each other.
  if (t.BattersFaced > 0)
    pl.AtBats = SliceShort(static_cast<long long>(t.BattersFaced) - pl.SacrificeHits - pl.SacrificeFlies - pl.HitByPitch -
                               pl.BasesOnBalls,
                           "at-bats against", limits);
  else
    pl.AtBats = SliceShort(RoundHalfEven(outs / 3 * 2.77 + pl.BaseHits), "at-bats against", limits);
  // Left-handed batters' share of batters faced (pp) and of hits allowed (q), growing going back
  // in time: 0.33 in 2003, 0.35 in 1963. In 2003 a left-handed pitcher gets 0.31 and 0.285, a
  // right-handed one 0.34 and 0.35.
  double pp = 0.33 + (2003 - y) * 0.0005, q = pp;
  if (slice.Throws == 'L') {
    pp -= 0.02;
    q = pp - 0.025;
  } else if (slice.Throws == 'R') {
    pp += 0.01;
    q = pp + 0.01;
  }
  SplitLine(pl, pp, q, true, BlockLine(slice.SplitPitchingLines, 1, kRealKind),
            BlockLine(slice.SplitPitchingLines, 2, kRealKind));

  slice.AvailableFromMonth = 1;
  slice.AvailableFromDay = 1;
  slice.AvailableToMonth = 12;
  slice.AvailableToDay = 31;
}

}  // namespace bb
