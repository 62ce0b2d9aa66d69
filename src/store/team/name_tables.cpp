/*
 * Holds the built-in city, logo, nickname, time-zone and park tables and the functions that look a
 * team up in them. The tables are lists of rules with inclusive season ranges, built once on first
 * use and then only read. Colour values and person-built nicknames come from two text files, which
 * the loaders turn into maps that the caller passes to the lookups. How overlapping rules settle
 * differs: colour bands and logo choices take the first that holds, while nickname tests and
 * time-zone steps let a later match replace an earlier one. The park repairs are a numbered
 * sequence in which each step sees what the steps before it changed.
 */
#include "store/team/name_tables.h"

#include <climits>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "platform/bytes/bytes.h"
#include "platform/files/text_file.h"

namespace bb {
namespace {

constexpr int kMin = INT_MIN;
constexpr int kMax = INT_MAX;

// A span of seasons with both ends included. The defaults leave it open on both sides, so it holds
// for any year.
struct YearRange {
  int lo = kMin;
  int hi = kMax;
  bool Holds(int y) const { return y >= lo && y <= hi; }
};
constexpr YearRange Any() { return {kMin, kMax}; }
// Before and After leave out the year named, while From and UpTo include it. Before(1972) ends
// with 1971 and so meets Span(1972, 2015) without overlap.
constexpr YearRange Before(int y) { return {kMin, y - 1}; }
constexpr YearRange After(int y) { return {y + 1, kMax}; }
constexpr YearRange From(int y) { return {y, kMax}; }
constexpr YearRange UpTo(int y) { return {kMin, y}; }
constexpr YearRange Span(int a, int b) { return {a, b}; }
constexpr YearRange Year(int y) { return {y, y}; }

// True when at least one range holds the year; an empty list holds none.
bool InAny(const std::vector<YearRange>& ranges, int y) {
  for (const auto& r : ranges)
    if (r.Holds(y)) return true;
  return false;
}

// Keeps empty fields, so positions stay fixed: "a||b" gives three fields and a trailing separator
// gives an empty last one. An empty line gives one empty field, which the colour loader then
// rejects by its field count.
std::vector<std::string> SplitFields(const std::string& line, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : line) {
    if (c == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

// Accepts a decimal number that fills the whole trimmed text. An empty text leaves v untouched,
// but "12x" returns false with v already set to 12, so v may be used only after a true result.
bool ParseInt(const std::string& s, long long& v) {
  std::string t = Trim(s);
  if (t.empty()) return false;
  char* end = nullptr;
  v = std::strtoll(t.c_str(), &end, 10);
  return end && *end == '\0';
}

bool StartsWith(const std::string& s, const std::string& w) { return s.size() >= w.size() && s.compare(0, w.size(), w) == 0; }
// The size test has to come first: the subtraction is unsigned and would wrap for a text shorter
// than the suffix.
bool EndsWith(const std::string& s, const std::string& w) {
  return s.size() >= w.size() && s.compare(s.size() - w.size(), w.size(), w) == 0;
}

// ---- Abbreviations and colours by city ------------------------------------

struct ColorBand {
  // Several ranges let one band cover separated seasons, as the second New York (N) band does with
  // 1919-1939 and 1947-1957.
  std::vector<YearRange> ranges;
};
// One city's abbreviation and colour bands. The keys are the accepted spellings of the city, and
// the first of them is also the key used in the colour file. Reordering the keys or the bands
// therefore breaks the link to that file, since a band is known there by its position.
struct CityColorRule {
  std::vector<std::string> keys;
  std::string abbreviation;
  std::string altAbbreviation;  // used for the seasons of altRanges
  std::vector<YearRange> altRanges;
  std::vector<ColorBand> bands;
};

// Bands are tried in the order written, so a narrower range must stand before a wider one and
// Any() must come last. Where ranges overlap the earlier band wins: Arizona in 2006 fits both of
// its bands and gets the first. The table is static, so pointers into it stay valid after the
// call.
const std::vector<CityColorRule>& CityColorRules() {
  static const std::vector<CityColorRule> rules = {
      {{"Arizona"}, "Ari", "", {}, {{{Span(1998, 2006)}}, {{Span(2006, 2015)}}}},
      {{"Atlanta"}, "Atl", "", {}, {{{Before(1972)}}, {{Span(1972, 2015)}}}},
      {{"Chicago(N)", "Chicago (N)"}, "ChC", "", {}, {{{Before(1917)}}, {{Span(1917, 1940)}}, {{Any()}}}},
      {{"Cincinnati"}, "Cin", "", {}, {{{Span(1931, 1953)}}, {{Span(1961, 1966)}}, {{Any()}}}},
      {{"Colorado"}, "Col", "", {}, {{{Any()}}}},
      {{"Florida"}, "Fla", "", {}, {{{Span(1993, 2003)}}, {{Span(2004, 2015)}}}},
      {{"Houston"}, "Hou", "", {}, {{{Span(2000, 2015)}}, {{Span(1994, 1999)}}, {{Before(1994)}}}},
      {{"Los Angeles", "Los Angeles(N)", "Los Angeles (N)"}, "LAD", "", {}, {{{Any()}}}},
      {{"Milwaukee"},
       "Mil",
       "MBr",
       {Span(1953, 1965)},
       {{{Year(1901)}}, {{Span(1953, 1965)}}, {{Span(1970, 1993)}}, {{Span(1994, 1999)}}, {{Any()}}}},
      {{"New York(N)", "New York (N)"},
       "NYM",
       "NYG",
       {Span(1940, 1946), Span(1919, 1939), Span(1947, 1957), Span(1876, 1919)},
       {{{Span(1940, 1946)}},
        {{Span(1919, 1939), Span(1947, 1957)}},
        {{Span(1876, 1919)}},
        {{Before(1999)}},
        {{Any()}}}},
      {{"Philadelphia"}, "Phi", "", {}, {{{Before(1973)}}, {{Span(1973, 1991)}}, {{Any()}}}},
      {{"Pittsburgh"}, "Pit", "", {}, {{{Before(1948)}}, {{Span(1948, 1986)}}, {{Any()}}}},
      {{"San Diego"}, "SD", "", {}, {{{Before(1991)}}, {{Span(1991, 2003)}}, {{Any()}}}},
      {{"San Francisco"}, "SF", "", {}, {{{Any()}}}},
      {{"St. Louis", "St. Louis(N)", "St. Louis (N)"}, "StL", "", {}, {{{Before(1920)}}, {{Span(1973, 1984)}}, {{Any()}}}},
      {{"Washington"}, "Was", "", {}, {{{Before(1961)}}, {{Any()}}}},
      {{"Chicago(A)", "Chicago (A)"},
       "CWS",
       "",
       {},
       {{{Before(1949)}}, {{Span(1949, 1970)}}, {{Span(1971, 1986)}}, {{Any()}}}},
      {{"Cleveland"}, "Cle", "", {}, {{{Before(1928)}}, {{Any()}}}},
      {{"Detroit"}, "Det", "", {}, {{{Before(1929)}}, {{Any()}}}},
      {{"Kansas City"}, "KC", "", {}, {{{Span(1963, 1967)}}, {{Span(1955, 1962)}}, {{Any()}}}},
      {{"LA-Anaheim"}, "LAA", "", {}, {{{Any()}}}},
      {{"Minnesota"}, "Min", "", {}, {{{Any()}}}},
      {{"New York(A)", "New York (A)"}, "NYY", "", {}, {{{Any()}}}},
      {{"Oakland"}, "Oak", "", {}, {{{Any()}}}},
      {{"Seattle"}, "Sea", "SeP", {Year(1969)}, {{{Before(1981)}}, {{Span(1980, 1992)}}, {{Any()}}}},
      {{"Tampa Bay"}, "TB", "", {}, {{{Span(1998, 2007)}}, {{Any()}}}},
      {{"Toronto"}, "Tor", "", {}, {{{Before(1998)}}, {{Span(1998, 2003)}}, {{Any()}}}},
      {{"Anaheim"}, "Ana", "", {}, {{{Any()}}}},
      {{"California"}, "Cal", "", {}, {{{Any()}}}},
      {{"Los Angeles(A)", "Los Angeles (A)"}, "LAA", "", {}, {{{Any()}}}},
      {{"Philadelphia(A)", "Philadelphia (A)"}, "PhA", "", {}, {{{Any()}}}},
      {{"St. Louis(A)", "St.Louis (A)", "St. Louis (A)"}, "StB", "", {}, {{{Any()}}}},
      {{"Boston(A)", "Boston (A)", "Boston"}, "Bos", "", {}, {{{Before(1961)}}, {{Any()}}}},
      {{"Brooklyn"}, "Bro", "", {}, {{{Span(1914, 1931)}}, {{Any()}}}},
      {{"Montreal"}, "Mon", "", {}, {{{Any()}}}},
      {{"Texas"}, "Tex", "", {}, {{{Before(1986)}}, {{Any()}}}},
      {{"Baltimore"}, "Bal", "", {}, {{{Any()}}}},
  };
  return rules;
}

// Compares the whole text, case included, and expects a trimmed city. The pointer refers into the
// static table and is not the caller's to free; null means that the city has no rule.
const CityColorRule* FindCityRule(const std::string& city) {
  for (const auto& rule : CityColorRules())
    for (const auto& key : rule.keys)
      if (key == city) return &rule;
  return nullptr;
}

// ---- Logo pictures by code ----------------------------------------------------

struct LogoChoice {
  YearRange range;
  std::string name;
};
// Codes that share one set of pictures, and the picture for each span of seasons.
struct LogoRule {
  std::vector<std::string> codes;
  std::vector<LogoChoice> choices;  // first that holds
};

// Within a rule the special span goes before Any(), as with "ChicagoW2" for 1976-1990. A rule need
// not cover all seasons: Milwaukee lists nothing for 1967-1969, and the lookup then gives the bare
// extension.
const std::vector<LogoRule>& LogoRules() {
  static const std::vector<LogoRule> rules = {
      {{"Ana", "LAA"}, {{After(1964), "Anaheim"}, {Any(), "LosAngelesA"}}},
      {{"Ari"}, {{After(2006), "Arizona1"}, {Any(), "Arizona2"}}},
      {{"Atl"}, {{Any(), "Atlanta"}}},
      {{"Bal"}, {{Any(), "Baltimore"}}},
      {{"Bos"}, {{Any(), "Boston"}}},
      {{"Bro"}, {{Any(), "Brooklyn"}}},
      {{"Cal"}, {{Any(), "California"}}},
      {{"ChC", "ChN"}, {{Any(), "ChicagoC"}}},
      {{"CWS", "ChA", "ChW", "CWA"}, {{Span(1976, 1990), "ChicagoW2"}, {Any(), "ChicagoW"}}},
      {{"Cin"}, {{Any(), "Cincinnati"}}},
      {{"Cle"}, {{Any(), "Cleveland"}}},
      {{"Col"}, {{Any(), "Colorado"}}},
      {{"Det"}, {{Any(), "Detroit"}}},
      {{"Fla", "Flo"}, {{Any(), "Florida"}}},
      {{"Hou"}, {{Span(1965, 1993), "Houston3"}, {Span(1994, 1999), "Houston2"}, {From(2000), "Houston1"}}},
      {{"KC", "KCA", "KCR"},
       {{Span(1955, 1962), "KansasCity3"}, {Span(1963, 1967), "KansasCity2"}, {From(1968), "KansasCity1"}}},
      {{"LA", "LAD", "LAN"}, {{Any(), "LosAngelesD"}}},
      {{"Mil", "MBr"},
       {{Span(1953, 1966), "Milwaukee4"},
        {Span(1970, 1993), "Milwaukee3"},
        {Span(1994, 1999), "Milwaukee2"},
        {From(2000), "Milwaukee1"}}},
      {{"Min"}, {{Any(), "Minnesota"}}},
      {{"Mon"}, {{Any(), "Montreal"}}},
      {{"NYG"}, {{Any(), "NewYorkG"}}},
      {{"NYM", "NYN"}, {{Any(), "NewYorkM"}}},
      {{"NYY", "NYA", "NY"}, {{Any(), "NewYorkY"}}},
      {{"Oak"}, {{Any(), "Oakland"}}},
      {{"Phi"}, {{Span(1984, 1991), "Philadelphia2"}, {Any(), "Philadelphia1"}}},
      {{"PhA"}, {{Any(), "PhiladelphiaA"}}},
      {{"Pit"}, {{Any(), "Pittsburgh"}}},
      {{"SD"}, {{UpTo(1990), "SanDiego3"}, {Span(1991, 2003), "SanDiego2"}, {From(2004), "SanDiego1"}}},
      {{"SG", "SFG", "SF"}, {{Any(), "SanFrancisco"}}},
      {{"Sea"}, {{Span(1977, 1992), "Seattle2"}, {From(1993), "Seattle1"}}},
      {{"StL"}, {{Any(), "StLouis"}}},
      {{"TB"}, {{Span(1998, 2007), "TampaBay2"}, {From(2008), "TampaBay1"}}},
      {{"Tex"}, {{Any(), "Texas"}}},
      {{"Tor"}, {{Span(1977, 2003), "Toronto2"}, {From(2004), "Toronto1"}}},
      {{"Was"}, {{Any(), "Washington"}}},
  };
  return rules;
}

// ---- Popular nicknames ----------------------------------------------------------

struct NicknameTest {
  // The constructor lets table rows leave off the last arguments. A row that needs the else flag
  // must also pass the id, if only as an empty text.
  NicknameTest(YearRange r, std::string t, std::string id = "", bool otherwise = false)
      : range(r), text(std::move(t)), personId(std::move(id)), isElse(otherwise) {}
  YearRange range;
  std::string text;      // the nickname, or empty when personId names one of the data file
  std::string personId;  // a nickname built on a person's name, from the data file
  bool isElse = false;   // made only when the test before it failed
};
// The tests run in order and the last one that holds supplies the nickname, so the general name
// comes first and the special seasons after it, the reverse of the logo choices.
struct NicknameRule {
  std::string city;
  int league = 0;  // 0 = any
  std::vector<NicknameTest> tests;
};

// Cities stand here without a league suffix, because the lookup strips it before comparing. Where
// two leagues had a team in one city, the league number tells the rows apart. In a run of else
// tests the order is a priority: New York of league 2 in 1927 gets "Murderers' Row", and the tests
// after it, "Bronx Bombers" included, are passed over.
const std::vector<NicknameRule>& NicknameRules() {
  static const std::vector<NicknameRule> rules = {
      {"Los Angeles", 2, {{Any(), "Halos"}}},
      {"California", 0, {{Any(), "Halos"}}},
      {"San Francisco", 0, {{Span(1989, 1992), "Pacific Sock Exchange"}}},
      {"San Diego", 0, {{Any(), "Pods"}}},
      {"Miami", 0, {{Any(), "Fish"}}},
      {"Montreal", 0, {{Any(), "Spos"}}},
      {"Arizona", 0, {{Any(), "D-Backs"}, {Year(2023), "Snakes"}}},
      {"Toronto", 0, {{Any(), "Jays"}}},
      {"Detroit", 0, {{Any(), "Bengals"}, {Year(1984), "Bless You Boys"}}},
      {"Oakland", 0, {{Span(1972, 1974), "Swingin' A's"}}},
      {"Minnesota", 0, {{Year(2019), "Bomba Squad"}}},
      {"Colorado", 0, {{Year(1995), "Blake Street Bombers"}}},
      {"Brooklyn", 0, {{Any(), "Dem Bums"}}},
      {"New York", 1, {{UpTo(1955), "Jints"}, {From(1962), "Metropolitans"}, {Year(1969), "Amazin's"}}},
      {"New York",
       2,
       {{Year(1978), "Bronx Zoo"},
        {Year(1927), "Murderers' Row", "", true},
        {Span(2000, 2009), "Evil Empire", "", true},
        {From(1921), "Bronx Bombers", "", true}}},
      {"Philadelphia",
       1,
       {{Any(), "Phils"}, {Span(1950, 1954), "Whiz Kids"}, {Year(1993), "Broad Street Bellies", "", true}}},
      {"Philadelphia", 2, {{Span(1901, 1950), "", "PhiladelphiaOwnerManager"}}},
      {"St. Louis", 1, {{Any(), "Redbirds"}, {Span(1930, 1936), "Gashouse Gang"}}},
      {"St. Louis", 2, {{Any(), "Brownies"}}},
      {"Chicago", 1, {{Any(), "Cubbies"}, {Year(1969), "", "ChicagoManager1969"}}},
      {"Chicago",
       2,
       {{Any(), "Pale Hose"}, {Year(1906), "Hitless Wonders"}, {Year(1959), "Go Go Sox"}, {Year(1919), "Black Sox"}}},
      {"Boston", 2, {{Any(), "BoSox"}, {Year(2004), "Idiots"}, {Year(1967), "Cardiac Kids"}}},
      {"Cincinnati", 0, {{Any(), "Redlegs"}, {Span(1970, 1977), "Big Red Machine"}}},
      {"Milwaukee",
       0,
       {{Span(1978, 1981), "", "MilwaukeeManagerNickname"},
        {Year(1982), "", "MilwaukeeManager1982", true},
        {From(1970), "Brew Crew", "", true}}},
      {"Baltimore", 0, {{Any(), "O's"}, {Span(1958, 1963), "Baby Birds"}}},
      {"Pittsburgh", 0, {{Any(), "Bucs"}, {Year(1979), "The Family"}}},
      {"Cleveland", 0, {{Before(2020), "Tribe"}, {Year(2017), "Windians"}}},
      {"Seattle", 0, {{Year(1995), "Refuse to Lose"}}},
      {"Houston", 0, {{Any(), "Stros"}, {Year(2015), "Crush City"}}},
  };
  return rules;
}

// Takes off one league mark at the end of the name and the blank before it: "New York (N)" and
// "New York(N)" both become "New York". A name without a listed mark comes back merely trimmed.
std::string CityWithoutLeagueSuffix(const std::string& storedCity) {
  static const char* kSuffixes[] = {"(A)", "(N)", "(C)", "(W)", "(Y)", "(D)", "(G)", "(B)", "(R)"};
  std::string city = Trim(storedCity);
  for (const char* s : kSuffixes) {
    // The 3 is the length of each suffix in the list; a suffix of another length would need its
    // own count.
    if (EndsWith(city, s)) return Trim(city.substr(0, city.size() - 3));
  }
  return city;
}

// ---- Time zones -----------------------------------------------------------------

bool InList(const std::string& city, std::initializer_list<const char*> list) {
  for (const char* s : list)
    if (city == s) return true;
  return false;
}

}  // namespace

// Reads one band from each line and skips a line whose city, band and four colours are not all
// present and numeric. The third colour alone may be missing.
TeamColorData LoadTeamColorData(const std::filesystem::path& file) {
  TeamColorData data;
  for (const auto& line : ReadLines(file)) {
    auto f = SplitFields(line, '|');
    if (f.size() < 6) continue;
    long long band = 0, hb = 0, hf = 0, rb = 0, rf = 0, third = 0;
    if (!ParseInt(f[1], band) || !ParseInt(f[2], hb) || !ParseInt(f[3], hf) || !ParseInt(f[4], rb) ||
        !ParseInt(f[5], rf))
      continue;
    TeamColors c;
    c.HomeBackColor = static_cast<std::int32_t>(hb);
    c.HomeForeColor = static_cast<std::int32_t>(hf);
    c.RoadBackColor = static_cast<std::int32_t>(rb);
    c.RoadForeColor = static_cast<std::int32_t>(rf);
    // A missing or unreadable third colour does not drop the line; it stays unset and the resolver
    // picks the substitute.
    if (f.size() > 6 && ParseInt(f[6], third)) c.ThirdColor = static_cast<std::int32_t>(third);
    // The city must be spelled like the first key of its rule to be found later. When two lines
    // share a city and band, the later one replaces the earlier.
    data[{Trim(f[0]), static_cast<int>(band)}] = c;
  }
  return data;
}

// Splits at the first bar, so a nickname may itself contain bars. Lines without a bar, or with an
// empty id or nickname, are skipped, and a repeated id keeps its last nickname.
TeamNicknameData LoadTeamNicknameData(const std::filesystem::path& file) {
  TeamNicknameData data;
  for (const auto& line : ReadLines(file)) {
    auto bar = line.find('|');
    if (bar == std::string::npos) continue;
    std::string id = Trim(line.substr(0, bar));
    std::string nick = Trim(line.substr(bar + 1));
    if (!id.empty() && !nick.empty()) data[id] = nick;
  }
  return data;
}

// Starts from the team's present values and overwrites what the table supplies, so a city without
// a rule keeps its abbreviation and four colours. The abbreviation comes from the built-in rule
// and changes even when the colour data has no entry for the band.
TeamColorResult ResolveTeamColors(const TeamColorData& data, const std::string& storedCity, int season,
                                  const std::string& currentAbbreviation, const TeamColors& current) {
  TeamColorResult r;
  r.Abbreviation = currentAbbreviation;
  r.HomeBackColor = current.HomeBackColor;
  r.HomeForeColor = current.HomeForeColor;
  r.RoadBackColor = current.RoadBackColor;
  r.RoadForeColor = current.RoadForeColor;
  std::optional<std::int32_t> third;

  const std::string city = Trim(storedCity);
  if (const CityColorRule* rule = FindCityRule(city)) {
    r.Abbreviation = rule->abbreviation;
    // The alternative replaces the regular abbreviation for its own seasons: Milwaukee in 1960
    // gives "MBr", in 1980 "Mil".
    if (!rule->altAbbreviation.empty() && InAny(rule->altRanges, season)) r.Abbreviation = rule->altAbbreviation;
    for (std::size_t b = 0; b < rule->bands.size(); ++b) {
      if (!InAny(rule->bands[b].ranges, season)) continue;
      // Bands count from 1 in the data and from 0 here. "New York (N)" in 1950 falls in the band
      // at index 1, so the key looked up is "New York(N)" with band 2, whichever spelling was
      // stored.
      auto it = data.find({rule->keys.front(), static_cast<int>(b + 1)});
      if (it != data.end()) {
        r.HomeBackColor = it->second.HomeBackColor;
        r.HomeForeColor = it->second.HomeForeColor;
        r.RoadBackColor = it->second.RoadBackColor;
        r.RoadForeColor = it->second.RoadForeColor;
        third = it->second.ThirdColor;
      }
      // The first band that holds the season ends the search even when the data has no colours for
      // it. Without this, a closing Any() band would overwrite the colours of the proper one.
      break;
    }
  }
  // Must follow the band lookup, so that an unset third colour takes the home text colour just
  // chosen and not the team's former one.
  r.ThirdColor = third.value_or(r.HomeForeColor);
  return r;
}

// The first rule that lists the code decides alone. "KCR" in 1970 passes over the two earlier
// Kansas City spans and gives "KansasCity1.jpg".
std::string LogoFileForCode(const std::string& storedCode, int season) {
  const std::string code = Trim(storedCode);
  for (const auto& rule : LogoRules()) {
    bool match = false;
    for (const auto& c : rule.codes)
      if (c == code) match = true;
    if (!match) continue;
    for (const auto& choice : rule.choices)
      if (choice.range.Holds(season)) return choice.name + ".jpg";
    return ".jpg";
  }
  return ".jpg";
}

int NicknameLeagueOfTeam(int team) { return ((team >= 41 && team <= 80) || (team >= 221 && team <= 240)) ? 2 : 1; }

// Runs through all tests of each rule that fits the city and league, letting later matches
// overwrite earlier ones. New York of league 1 in 1969 is first "Metropolitans", then "Amazin's".
std::string AltNicknameFor(const TeamNicknameData& data, const std::string& storedCity, int league, int season,
                           const std::string& storedNickname) {
  std::string result = storedNickname;
  const std::string city = CityWithoutLeagueSuffix(storedCity);
  for (const auto& rule : NicknameRules()) {
    if (rule.city != city) continue;
    if (rule.league != 0 && rule.league != league) continue;
    bool previousHeld = false;
    for (const auto& test : rule.tests) {
      // Skipping leaves previousHeld true, so one success also shuts out the else tests that
      // directly follow, not just the next one.
      if (test.isElse && previousHeld) continue;  // an "else" test is made only after a failure
      bool holds = test.range.Holds(season);
      std::string text = test.text;
      if (holds && !test.personId.empty()) {
        auto it = data.find(test.personId);
        // Counting as a failure lets the following else tests run. Milwaukee in 1980 without its
        // id in the data falls through to "Brew Crew"; with the id, the supplied nickname stays.
        if (it == data.end()) holds = false;  // not supplied: the test covers nothing
        else text = it->second;
      }
      if (holds) result = text;
      previousHeld = holds;
    }
  }
  return result;
}

// Works in passes that go from exact names to parts of names, each able to overwrite the zone
// found so far, so their order is part of the result. A city that nothing matches stays at 0.
int TimeZoneForCity(const std::string& storedCity) {
  const std::string city = Trim(storedCity);
  int zone = 0;
  if (InList(city, {"Chicago", "Milwaukee", "Minnesota", "Kansas City", "San Antonio", "Dallas", "Houston",
                    "Oklahoma City", "Memphis", "New Orleans", "Winnepeg"}))
    zone = 1;
  else if (InList(city, {"Denver", "Utah", "Edmonton", "Calgary"}))
    zone = 2;
  else if (InList(city, {"Golden State", "San Francisco", "Oakland", "Sacramento", "Los Angeles", "Seattle",
                         "Portland", "Phoenix", "San Diego", "San Jose", "Vancouver", "Anaheim", "LA-Anaheim",
                         "California"}))
    zone = 3;

  // A separate pass, not a continuation of the one above: it runs even if a zone was already
  // found. Names that stand in both, such as Milwaukee and San Diego, have the same zone in each.
  if (InList(city, {"Creighton", "St. Louis", "Marquette", "Xavier", "DePaul", "Eastern Washington", "Wisconsin",
                    "Minnesota", "Northwestern", "Ohio State", "Nebraska", "Purdue", "Baylor", "Milwaukee",
                    "Evansville", "Wichita State"}))
    zone = 1;
  else if (InList(city, {"Idaho", "Idaho State", "Montana", "Montana State", "North Dakota", "South Dakota",
                         "Arizona", "Northern Arizona", "Arizona State", "Northern Colorado", "TCU", "Air Force",
                         "UNLV", "Wyoming", "BYU"}))
    zone = 2;
  else if (InList(city, {"UCLA", "Hawaii", "Long Beach State", "Fresno State", "San Diego", "San Jose State",
                         "Seattle", "Portland", "Portland State"}))
    zone = 3;

  // Prefix tests also catch names with a league suffix, which the exact lists miss. The variant
  // that tests the end as well catches names such as "Northern Illinois".
  auto begins = [&](const char* w) { return StartsWith(city, w); };
  auto either = [&](const char* w) { return StartsWith(city, w) || EndsWith(city, w); };
  if (begins("Cal")) zone = 3;
  if (begins("UC ")) zone = 3;
  if (either("Arizona")) zone = 2;
  if (either("Indiana")) zone = 1;
  if (either("Illinois")) zone = 1;
  if (either("Michigan")) zone = 1;
  // Needed for forms such as "Los Angeles(N)", since the first list knows just the plain name.
  if (begins("Los Angeles")) zone = 3;
  if (begins("New York")) zone = 0;
  // Each word is tried without stopping, so the last match wins. "Chicago (N)" fails both exact
  // lists and gets its zone 1 here. "Dakota St" is listed beside "Dakota" because a name like
  // "North Dakota St" neither begins nor ends with "Dakota".
  static const std::pair<const char*, int> kWords[] = {
      {"Oklahoma", 1}, {"Texas", 1},      {"Iowa", 1},       {"Missouri", 1}, {"Chicago", 1},
      {"Kansas", 1},   {"Colorado", 2},   {"Boise", 2},      {"New Mexico", 2}, {"Nevada", 2},
      {"Utah", 2},     {"Florida", 0},    {"Carolina", 2},   {"Tennessee", 1}, {"Arkansas", 1},
      {"Georgia", 0},  {"Oregon", 3},     {"Dakota St", 2},  {"Dakota", 2},
  };
  for (const auto& [word, z] : kWords)
    if (either(word)) zone = z;
  return zone;
}

// Applies the numbered repairs in order to a copy of the input values. PlayersPark stays unset
// unless a step moves the players too; steps 1, 7, 11 and 14 change the home park alone.
ParkCityResult RepairHomeParkAndCityValues(const ParkCityInput& in,
                                           const std::function<std::string(int)>& parkName) {
  ParkCityResult r{in.City, in.Nickname, in.HomePark, std::nullopt};
  const int season = in.Season;
  const int team = in.TeamNumber;
  // These helpers read the result being built, not the input, so a later condition sees the city
  // and park as repaired up to that point.
  auto city = [&] { return Trim(r.City); };
  auto homeName = [&] { return parkName(r.HomePark); };
  auto playersFollow = [&] { r.PlayersPark = r.HomePark; };
  // Every entry 1..last with the name (or beginning with it) becomes the home park
  // in turn; true when any matched.
  auto scan = [&](int last, const std::string& name, bool prefix) {
    bool any = false;
    for (int n = 1; n <= last; ++n) {
      std::string pn = parkName(n);
      if (prefix ? StartsWith(pn, name) : pn == name) {
        r.HomePark = n;
        any = true;
      }
    }
    return any;
  };
  // Moves team and players together. PlayersPark takes the number at the moment of the call, so
  // the park has to be set first.
  auto moveTo = [&](int park) {
    r.HomePark = park;
    playersFollow();
  };

  if (r.HomePark == 0) r.HomePark = 1;                                                            // 1
  // The scan changes the home park as it searches, so it must stay last in the condition: the
  // tests before it keep it from running for other seasons and parks. The players follow only if a
  // matching name was found. Steps 3 to 6 are built the same way.
  if (season == 1992 && homeName() == "Oakland Coliseum II" && scan(300, "Oakland Coliseum I", false))  // 2
    playersFollow();
  if (season < 1989 && homeName() == "SkyDome" && scan(300, "Exhibition Stadium", false)) playersFollow();  // 3
  if (season < 1995 && homeName() == "Busch Stadium II" && scan(200, "Busch Stadium I", false)) playersFollow();  // 4
  if (season == 1950 && StartsWith(homeName(), "Marlins") && scan(200, "Shibe", true)) playersFollow();  // 5
  if (season < 1974 && StartsWith(homeName(), "Yankee Stadium II") && scan(200, "Yankee Stadium I", false))  // 6
    playersFollow();
  if (r.HomePark == 156 && season == 2003) r.HomePark = 143;                                  // 7
  if (city() == "San Fransisco") r.City = "San Francisco";                                     // 8
  if (city() == "Cincinnatti") r.City = "Cincinatti";                                          // 9
  {
    std::string nick = Trim(r.Nickname);                                                       // 10
    if (nick == "Cincinatti" || nick == "Cincinati" || nick == "Cincinnatti") r.Nickname = "Cincinnati";
  }
  // Step 1 caught zero; this also brings a negative number to the first catalogue entry before the
  // steps that compare park numbers.
  if (r.HomePark < 1) r.HomePark = 1;                                                          // 11
  // Here and in step 13 the result of the scan is not tested: the players are set to the home park
  // even when the catalogue lacks the name, and then get the park the team already had.
  if (city() == "New York (N)" && homeName() == "Polo Grounds I" && season >= 1910 && season <= 1960) {  // 12
    scan(200, "Polo Grounds V", false);
    playersFollow();
  }
  if (season == 1904 && city() == "New York (N)") {                                            // 13
    scan(200, "Polo Grounds IV", false);
    playersFollow();
  }
  if (season == 1957 && city() == "New York (A)" && homeName() == "Yankee Stadium II")         // 14
    scan(200, "Yankee Stadium I", false);
  if (season == 1946 && team == 41 && city() == "Boston (N)") r.City = "Boston (A)";           // 15
  // Steps 16 to 20 set a fixed park for one season whatever the present park is. Most steps after
  // them act only on a particular present park.
  if (city() == "St. Louis" && season == 1985) moveTo(9);                                      // 16
  if (city() == "Minnesota" && season == 1982) moveTo(71);                                     // 17
  // The order against step 34 matters: a 1947 Boston team numbered below 41 is put in park 69 here
  // and then moved on from 69 to 119 there.
  if (season == 1947 && (city() == "Boston(N)" || (city() == "Boston" && team < 3))) moveTo(69);  // 18
  if (season == 1947 && (city() == "New York(A)" || (city() == "New York" && team > 40))) moveTo(49);  // 19
  if (city() == "Baltimore" && season == 1982) moveTo(31);                                     // 20
  // Step 23 is the opposite move for 1934-1970. The seasons do not overlap, so neither step undoes
  // the other: park 87 becomes 86 in 1933, and 86 becomes 87 in 1934.
  if (season < 1934 && city() == "Cincinnati" && r.HomePark == 87) moveTo(86);                // 21
  if (season < 1911 && city() == "Cleveland" && r.HomePark == 83) moveTo(37);                  // 22
  if (season >= 1934 && season <= 1970 && city() == "Cincinnati" && r.HomePark == 86) moveTo(87);  // 23
  // Paired with step 33, which turns 127 back into 4 from 1935 on; the limits of the two must stay
  // complementary.
  if (season < 1935 && team > 40 && StartsWith(city(), "Boston") && r.HomePark == 4) moveTo(127);  // 24
  if (season >= 1911 && season <= 1963 && team < 41 && StartsWith(city(), "New York") && r.HomePark == 107)  // 25
    moveTo(108);
  if (season >= 1921 && season <= 1948 && team < 41 && StartsWith(city(), "Boston") && r.HomePark == 30)  // 26
    moveTo(119);
  if (season < 1938 && team > 40 && city() == "Detroit" && r.HomePark == 10) moveTo(42);       // 27
  if (season > 1929 && team > 40 && city() == "Cleveland" && r.HomePark == 40) moveTo(39);     // 28
  // Park 80 becomes 132 through 1937 and 6 from 1938. Step 32 stops at 1937 as well, so a 6
  // assigned here for 1938 is not changed again.
  if (season > 1915 && team < 4 && StartsWith(city(), "Chicago") && r.HomePark == 80)          // 29
    moveTo(season <= 1937 ? 132 : 6);
  if (season >= 1912 && season <= 1934 && team > 40 && StartsWith(city(), "Boston") && r.HomePark == 32)  // 30
    moveTo(127);
  if (season < 1994 && team > 40 && StartsWith(city(), "Texas") && r.HomePark == 28) moveTo(13);  // 31
  if (season >= 1914 && season <= 1937 && team < 41 && StartsWith(city(), "Chicago") && r.HomePark == 6)  // 32
    moveTo(132);
  if (season > 1934 && team > 40 && StartsWith(city(), "Boston") && r.HomePark == 127) moveTo(4);  // 33
  if (season >= 1921 && season <= 1948 && team < 41 && StartsWith(city(), "Boston") && r.HomePark == 69)  // 34
    moveTo(119);
  // The same move as step 25 for team numbers from 41 up.
  if (season >= 1911 && season <= 1963 && team >= 41 && StartsWith(city(), "New York") && r.HomePark == 107)  // 35
    moveTo(108);
  return r;
}

}  // namespace bb
