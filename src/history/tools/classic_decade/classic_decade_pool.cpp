/*
 * Gathers a decade's player seasons from the catalog and joins them into persons who can be
 * drafted. Reading comes first: each season has its name corrected, its old team code turned into
 * a franchise of the league, and a value worked out. Grouping then links seasons by name and birth
 * year, gives each person one franchise and finds his best season there. Catalog and league codes
 * meet only because each side passes through its own mapping to the same spelling. Corrected names
 * go back to the catalog only after every season has found its team.
 */
#include "history/tools/classic_decade/classic_decade_pool.h"

#include <algorithm>
#include <unordered_map>

#include "history/tools/parks/data_rows.h"
#include "history/tools/vendor/vendor_season_files.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/files/record_file.h"
#include "platform/text/text_encoding.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/team_record.h"

namespace bb {

namespace {

// One code can mean different franchises in different years, so a rule holds only from `from` to
// `to`. The result is not looked up again: KC in 1955 becomes KCA and stays so, though KCA has a
// row of its own for the 1960s.
struct Recode {
  const char* code;
  int from, to;
  const char* becomes;  // "" drops the season
};
// Years inclusive; the first row of a code whose years hold decides.
constexpr Recode kRecodes[] = {
    {"FLA", 2010, 2019, "MIA"}, {"SFG", 2000, 2009, "SF"},   {"MON", 2000, 2009, "WAS"}, {"CAL", 1990, 1999, "ANA"},
    {"NYG", 1990, 1999, ""},    {"NYG", 1950, 1959, "SF"},   {"PHA", 1950, 1959, "KCA"}, {"SLB", 1950, 1959, "BAL"},
    {"BSN", 1950, 1959, "MBR"}, {"BRO", 1950, 1959, "LAN"},  {"SFN", 1960, 1969, "SF"},  {"KCA", 1960, 1969, "OAK"},
    {"KC", 1960, 1968, "OAK"},  {"KC", -9999, 1959, "KCA"},  {"LAA", 1960, 1969, "CAL"}, {"LAA", 1990, 1999, "ANA"},
    {"MIL", 1960, 1969, "ATL"}, {"MBR", 1960, 1969, "ATL"},  {"WSS", 1990, 1999, ""},
};

// `key` is the first and last name with one space between; `name` replaces just one of them.
struct NameFix {
  enum Kind { First, First1960s, Last } kind;
  std::string key, name;
};

std::vector<NameFix> LoadNameFixes(const std::filesystem::path& file) {
  std::vector<NameFix> fixes;
  for (const DataRow& row : ReadDataRows(file)) {
    const auto& f = row.fields;
    // Rows without exactly three fields, or with a blank name, are passed over in silence, as are
    // unknown kinds below.
    if (f.size() != 3 || f[1].empty() || f[2].empty()) continue;
    if (f[0] == "first") fixes.push_back({NameFix::First, f[1], f[2]});
    if (f[0] == "first-1960s") fixes.push_back({NameFix::First1960s, f[1], f[2]});
    if (f[0] == "last") fixes.push_back({NameFix::Last, f[1], f[2]});
  }
  return fixes;
}

// The first fix that applies decides, and the result tells the caller that the catalog record
// needs rewriting.
bool ApplyNameFix(PlayerRecord& r, const std::vector<NameFix>& fixes) {
  const std::string key = Trim(r.FirstName) + " " + Trim(r.LastName);
  for (const NameFix& f : fixes) {
    if (f.key != key) continue;
    // Outside 1960 to 1969 the search goes on, so a later row with the same key can still apply.
    if (f.kind == NameFix::First1960s && (r.StatYear < 1960 || r.StatYear > 1969)) continue;
    if (f.kind == NameFix::Last)
      r.LastName = f.name;
    else
      r.FirstName = f.name;
    return true;
  }
  return false;
}

// Clears lineup, pitching and bench choices left from elsewhere. The photo name is built from the
// player's name, so the name has to be corrected before this.
void PrepareForPlay(PlayerRecord& r) {
  AvailableAllSeason(r);
  r.PhotoFile = BarePhotoFile(Trim(r.FirstName) + "_" + Trim(r.LastName));
  r.PresetLineupSpot.fill(0);
  r.PresetLineupPosition.fill(0);
  r.RotationSlot = r.BlowoutReliefChoice = r.LongReliefChoice = 0;
  r.SetupChoice.fill(0);
  r.CloserChoice.fill(0);
  r.PinchHitterChoice.fill(0);
  r.DepthChartChoice.fill(0);
}

const FieldingLine& Real(const PlayerRecord& r, int pos) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))];
}

std::string Upper(const std::string& s) { return UpperCp1252(Trim(s)); }

// Also cuts a longer text down to `width`.
std::string Padded(std::string s, std::size_t width) {
  s.resize(width, ' ');
  return s;
}

}  // namespace

// Gives the league's code for a team of that year; an empty result tells the reader to drop the
// season.
std::string ClassicFranchiseCode(const std::string& code, int year, int league) {
  const std::string c = Upper(code);
  // In the 1940s PHI stood for two teams, told apart by the league number. This is settled before
  // the table is searched.
  if (c == "PHI" && year >= 1940 && year <= 1949) return league == 1 ? "PHN" : "PHA";
  // MON in 2005 becomes WAS, while MON in 1995 fits no row and stays MON.
  for (const Recode& r : kRecodes)
    if (c == r.code && year >= r.from && year <= r.to) return r.becomes;
  // The 1990s were already dropped by the table, so here WSS is TEX in the 1970s and WAS in other
  // years.
  if (c == "WSS") return year >= 1970 && year <= 1979 ? "TEX" : "WAS";
  return c;
}

// Ranks a person's seasons against each other, as a batter if he had fewer outs pitched than
// at-bats, otherwise as a pitcher. A season with neither takes the pitching way and comes to 0.
double ClassicSeasonValue(const PlayerRecord& r) {
  const StatLine& s = r.CombinedBattingLine;
  const BattingExtraLine& x = r.BattingExtrasByKind[0];
  const PitchingTotalsLine& t = r.PitchingTotals[0];
  if (t.OutsPitched < s.AtBats) {
    const double onBase = s.BaseHits + s.BasesOnBalls + s.HitByPitch - x.CaughtStealing - x.GroundedIntoDoublePlays;
    const double bases = s.BaseHits + s.Doubles + 2.0 * s.Triples + 3.0 * s.HomeRuns + 0.26 * s.BasesOnBalls +
                         0.52 * (s.SacrificeHits + s.SacrificeFlies + x.StolenBases);
    const double pa = std::max(1, s.AtBats + s.BasesOnBalls + s.HitByPitch + s.SacrificeHits + s.SacrificeFlies);
    // With 500 at-bats, 150 hits, 50 walks, 30 doubles, 5 triples and 20 home runs, 200 times 263
    // over 550 gives about 95.6. The floor keeps a batter's season above 0.
    return std::max(0.01, onBase * bases / pa);
  }
  if (s.HomeRuns > 9) return 0;
  // The added out prevents a division by zero, and the cap at 10 keeps the factor below at 1 or
  // more.
  const double era = std::min(10.0, t.EarnedRuns * 9.0 / ((t.OutsPitched + 1) / 3.0));
  // 600 outs, 67 earned runs and 20 wins give an average of 3.01, then 89.9 times 200 innings over
  // 30, about 599.
  return ((11 - era) * 10 + t.Wins / 2.0) * t.OutsPitched / 3.0 / 30.0;
}

std::string ClassicLeagueAbbreviation(const std::string& abbreviation) {
  const std::string a = Upper(abbreviation);
  if (a == "CHC") return "CHN";
  if (a == "CHW" || a == "CWS") return "CHA";
  if (a == "NYY") return "NYA";
  if (a == "NYM") return "NYN";
  if (a == "LAD") return "LAN";
  return a;
}

// Fills only the seasons; persons stay empty until GroupClassicPersons. On false the pool may hold
// part of the seasons, so it is not to be used.
bool ReadClassicPool(Program& p, const std::filesystem::path& catalog, int lastYear, ClassicPool& pool,
                     std::string* problem) {
  pool = ClassicPool{};
  pool.lastYear = lastYear;
  const Bytes all = ReadWholeFile(catalog);
  if (all.empty()) {
    *problem = "The player catalog " + catalog.string() + " is missing or empty.";
    return false;
  }
  // Rounds to the nearest record: a file 10.5 records long counts as 11, the last one filled with
  // zeros below, and one of 10.4 as 10.
  const auto count = static_cast<std::int64_t>(static_cast<double>(all.size()) / kPlayerRecordLength + 0.5);
  std::unordered_map<std::string, bool> inLeague;
  for (int team = 1; team <= 80; ++team) {
    const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    if (t.TeamInUse == 1) inLeague[ClassicLeagueAbbreviation(t.TeamAbbreviation)] = true;
  }
  const std::vector<NameFix> fixes = LoadNameFixes(p.ProgramFile(kClassicNameCorrectionsFile));
  std::vector<std::pair<std::int64_t, PlayerRecord>> corrected;
  for (std::int64_t n = 1; n <= count; ++n) {
    const std::size_t at = static_cast<std::size_t>(n - 1) * kPlayerRecordLength;
    Bytes bytes(all.begin() + static_cast<std::ptrdiff_t>(at),
                all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), at + kPlayerRecordLength)));
    bytes.resize(kPlayerRecordLength, 0);
    PlayerRecord r = DecodePlayerRecord(bytes);
    // Ten seasons with both ends included: 1969 takes 1960 to 1969.
    if (r.StatYear < lastYear - 9 || r.StatYear > lastYear) continue;
    // The copy is taken before the play settings are cleared and the team code is changed, so that
    // the catalog receives the name correction and neither of those.
    if (ApplyNameFix(r, fixes)) corrected.emplace_back(n, r);
    PrepareForPlay(r);
    const std::string code = ClassicFranchiseCode(r.OriginalTeam, r.StatYear, r.StatLeague);
    if (code.empty()) continue;
    // One season without a team in the league stops the whole read, before any correction is
    // written.
    if (!inLeague.count(code)) {
      *problem = "Missing Player Abbrev - Team NOT Found In League: " + Padded(code, 3) + "-" +
                 Cp1252ToUtf8(Padded(r.FirstName, 15) + " " + Trim(r.LastName)) + " " + SignedText(r.StatYear);
      return false;
    }
    r.OriginalTeam = code;
    ClassicSeason s;
    s.record = std::move(r);
    s.catalogNumber = n;
    s.code = code;
    s.value = ClassicSeasonValue(s.record);
    pool.seasons.push_back(std::move(s));
  }
  // Written after the loop, so a read that stops early leaves the catalog as it was.
  for (const auto& [n, r] : corrected) WriteRecord(catalog, n, kPlayerRecordLength, EncodePlayerRecord(r));
  return true;
}

// Works in two passes, because a person's franchise depends on his games in all seasons and his
// best season depends on the franchise.
void GroupClassicPersons(Program& p, ClassicPool& pool) {
  std::vector<int> teams;
  std::vector<std::string> codes(81);
  for (int team = 1; team <= 80; ++team) {
    const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    if (t.TeamInUse != 1) continue;
    teams.push_back(team);
    codes[static_cast<std::size_t>(team)] = ClassicLeagueAbbreviation(t.TeamAbbreviation);
  }
  // Persons by their name key in capitals, in the order they were opened.
  std::unordered_map<std::string, std::vector<std::size_t>> byKey;
  for (std::size_t i = 0; i < pool.seasons.size(); ++i) {
    ClassicSeason& s = pool.seasons[i];
    const PlayerRecord& r = s.record;
    const std::string key = Trim(r.FirstName) + Trim(r.LastName);
    // Birth year from season and age, which can differ by a little from one season to the next.
    const int birth = r.StatYear - r.Age;
    std::vector<std::size_t>& same = byKey[UpperCp1252(key)];
    std::size_t person = 0;
    // Same name and at most three years from the birth year of the person's first season: after
    // 1940, a 1942 joins him and a 1946 opens a second person. The first fit is taken.
    for (std::size_t n : same)
      if (std::abs(birth - pool.persons[n - 1].birthYear) <= 3) {
        person = n;
        break;
      }
    if (person == 0) {
      pool.persons.push_back({key, std::string{r.Bats, r.Throws}, birth, {}, 0, -1, {}, 0, std::vector<int>(81, 0)});
      person = pool.persons.size();
      same.push_back(person);
    }
    s.person = person;
    // Person numbers start at 1, with 0 for none, hence the minus one. The reference is taken
    // after the insertion above, which may move the whole vector.
    ClassicPerson& who = pool.persons[person - 1];
    who.seasons.push_back(i);
    for (int team : teams)
      if (codes[static_cast<std::size_t>(team)] == s.code) {
        who.gamesByTeam[static_cast<std::size_t>(team)] += r.BattingExtrasByKind[0].GamesPlayed + r.PitchingTotals[0].GamesPitched;
        break;
      }
  }
  for (ClassicPerson& who : pool.persons) {
    double leader = -1;
    for (int team : teams) {
      // The random part settles equal totals by a draw, so two runs can place the same person
      // differently. It also gives a team to someone without any games.
      const double score = who.gamesByTeam[static_cast<std::size_t>(team)] + p.rng.Uniform();
      if (score > leader) {
        leader = score;
        who.team = team;
      }
    }
    for (std::size_t i : who.seasons) {
      const ClassicSeason& s = pool.seasons[i];
      // Only seasons with the chosen franchise count towards his best season, position games and
      // outs.
      if (who.team == 0 || s.code != codes[static_cast<std::size_t>(who.team)]) continue;
      // On equal value the season read later wins.
      if (who.best < 0 || s.value >= pool.seasons[static_cast<std::size_t>(who.best)].value) who.best = static_cast<long>(i);
      for (int pos = 1; pos <= 9; ++pos) who.posGames[static_cast<std::size_t>(pos)] += Real(s.record, pos).GamesAtPosition;
      who.outs += s.record.PitchingTotals[0].OutsPitched;
    }
    // Nobody to draft: no season with the franchise the draw gave him.
    if (who.best < 0) who.team = 0;
  }
}

}  // namespace bb
