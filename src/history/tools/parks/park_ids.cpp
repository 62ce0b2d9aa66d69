/*
 * Gives catalogue parks their ids from the park list, helped by a file of hand-kept rules.
 * LoadSeamHeadParkId reads the rules first, because renames are applied while the list is read,
 * and then matches the list against the loaded BallparkTable. Matching tries the passes, then lets
 * overrides replace their result, and finally treats the variant parks. The ids end up in a table
 * in the program's cache, indexed by park number, which the factor update reads and changes
 * through SeamheadsParkIds.
 */
#include "history/tools/parks/park_ids.h"

#include <algorithm>

#include "history/tools/parks/data_rows.h"
#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/files/paths.h"
#include "platform/numbers/cut_to_int.h"
#include "platform/text/text_encoding.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "records/park/ballpark_record.h"

namespace bb {

namespace {

constexpr std::size_t kParkListItems = 13;
constexpr int kFirstSeason = 1876;

// The cached table: ids[n] belongs to catalogue park n, and an empty string means that the park
// has no id.
struct ParkIdTable {
  std::vector<std::string> ids;
};

// Uses the first four characters as the year and raises early ones to 1876: "1923-05-01" gives
// 1923, "1871-05-04" gives 1876.
int SeasonOfDate(std::string_view date) {
  const std::string trimmed = Trim(std::string(date));
  const int season = CutToInt(LeadingNumber(trimmed.substr(0, 4)));
  return season < kFirstSeason ? kFirstSeason : season;
}

bool BeginsWithText(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0 && text.size() >= prefix.size();
}

// The park's city cut to the length of the list's city equals it (an empty city in
// the list matches every park).
bool CityMatches(const std::string& parkCity, const SeamheadsPark& record) {
  // A list city "New York" matches a park city "New York, NY", but a park city "New" does not
  // match a list city "New York".
  return parkCity.substr(0, record.City.size()) == record.City;
}

// Placeholder names, compared without regard to case. They get no id from the passes or from the
// overrides.
bool SkippedPark(const std::string& name) {
  const std::string upper = UpperCp1252(name);
  return upper == "NO NAME" || upper == "NEUTRAL PARK";
}

bool PairingRuleHolds(const ParkIdRules& rules, const std::string& name, const std::string& city,
                      const SeamheadsPark& record) {
  // The catalogue may carry either name of the pair, but the list must carry the later one.
  for (const ParkIdRules::Pair& pair : rules.pairs)
    if ((name == pair.earlier || name == pair.later) && record.Name == pair.later) return true;
  // Both names must begin with the rule's word. An empty city condition is not tested, and a rule
  // that fails gives way to the next one.
  for (const ParkIdRules::Prefix& rule : rules.prefixes) {
    const std::size_t n = rule.word.size();
    if (name.substr(0, n) != rule.word || record.Name.substr(0, n) != rule.word) continue;
    if (!rule.parkCityPrefix.empty() && !BeginsWithText(city, rule.parkCityPrefix)) continue;
    if (!rule.listCity.empty() && record.City != rule.listCity) continue;
    return true;
  }
  return false;
}

// The three passes, each only when those before it found nothing; empty when none did.
std::string PassesFind(const ParkIdRules& rules, const BallparkRecord& park, const std::vector<SeamheadsPark>& list) {
  const std::string name = Trim(park.ParkName);
  const std::string city = Trim(park.ParkCity);
  std::string found;
  // This pass wants city, name and first season to agree and runs through the whole list, so the
  // last match wins. The two below return their first match: the second drops the name, and the
  // third goes by the rules alone, without the season.
  for (const SeamheadsPark& r : list)
    if (CityMatches(city, r) && r.Name == name && r.FirstSeason == park.ParkFirstYear) found = r.Id;
  if (!found.empty()) return found;
  for (const SeamheadsPark& r : list)
    if (CityMatches(city, r) && r.FirstSeason == park.ParkFirstYear) return r.Id;
  for (const SeamheadsPark& r : list)
    if (PairingRuleHolds(rules, name, city, r)) return r.Id;
  return std::string();
}

}  // namespace

// Sorts the rows by their first field and checks the field count for that kind. A row that fits no
// form is reported if `problems` is given and otherwise ignored. A missing file gives empty rules,
// which leaves the first two passes to find the ids.
ParkIdRules LoadParkIdRules(const std::filesystem::path& file, std::vector<std::string>* problems) {
  ParkIdRules rules;
  for (const DataRow& row : ReadDataRows(file)) {
    const std::vector<std::string>& f = row.fields;
    const std::string& kind = f[0];
    const bool named = f.size() >= 2 && !f[1].empty();
    if (kind == "rename" && f.size() == 3 && named) {
      rules.renames.push_back({f[1], f[2]});
    } else if (kind == "pair" && f.size() == 3 && named && !f[2].empty()) {
      rules.pairs.push_back({f[1], f[2]});
    } else if (kind == "prefix" && f.size() == 2 && named) {
      rules.prefixes.push_back({f[1], "", ""});
    } else if (kind == "prefix-city" && f.size() == 4 && named) {
      rules.prefixes.push_back({f[1], f[2], f[3]});
    } else if (kind == "override" && f.size() == 3 && named && f[2].size() == 5) {
      rules.overrides.push_back({f[1].substr(0, 30), f[2], ""});
    } else if (kind == "override-city" && f.size() == 4 && named && f[2].size() == 5 && !f[3].empty()) {
      rules.overrides.push_back({f[1].substr(0, 30), f[2], f[3]});
    } else if (kind == "variant" && f.size() == 2 && f[1].size() > 4) {
      // The matcher cuts four characters off a variant's name, so it must be longer than that to
      // leave a base name.
      rules.variants.push_back(f[1]);
    } else if (problems) {
      problems->push_back(DataRowProblem(row));
    }
  }
  return rules;
}

bool ReadSeamheadsParks(const std::filesystem::path& file, const ParkIdRules& rules,
                        std::vector<SeamheadsPark>& parks, std::string* problem) {
  auto reader = CsvItemReader::OpenFile(file);
  if (!reader) {
    if (problem) *problem = file.string() + " cannot be read.";
    return false;
  }
  // Filled apart from `parks`, so on failure the caller's list stays as it was.
  std::vector<SeamheadsPark> read;
  reader->Skip(kParkListItems);
  CsvRecord rec;
  while (reader->ReadRecord(kParkListItems, rec, CsvItemReader::ItemRead::Unconditional)) {
    SeamheadsPark park;
    // Converted to Windows-1252, the encoding of the catalogue texts these are compared with.
    park.Id = Utf8ToCp1252(rec.Text(1));
    park.Name = Utf8ToCp1252(rec.Text(2));
    park.City = Utf8ToCp1252(rec.Text(3));
    park.State = Utf8ToCp1252(rec.Text(4));
    park.FirstSeason = SeasonOfDate(rec.Text(5));
    park.LastSeason = SeasonOfDate(rec.Text(6));
    // Renames apply in file order, each to the result of those before: A to B followed by B to C
    // turns A into C.
    for (const ParkIdRules::Rename& r : rules.renames)
      if (Trim(park.Name) == r.from) park.Name = r.to;
    read.push_back(std::move(park));
  }
  if (reader->CutShort()) {
    if (problem) *problem = file.string() + " ends inside a park of 13 items.";
    return false;
  }
  parks = std::move(read);
  return true;
}

// Writes an id only where one is found; other slots keep what they held. Slot 0 is unused, hence
// the extra element.
void MatchSeamheadsParkIds(const std::vector<BallparkRecord>& catalogue, const std::vector<SeamheadsPark>& list,
                           const ParkIdRules& rules, std::vector<std::string>& ids) {
  ids.resize(kParkIdSlots + 1);
  const std::size_t last = std::min<std::size_t>(kParkIdSlots, catalogue.empty() ? 0 : catalogue.size() - 1);
  auto catalogueParks = [&](auto&& each) {
    for (std::size_t n = 1; n <= last; ++n)
      if (n <= 200 || n >= 701) each(n);
  };
  catalogueParks([&](std::size_t n) {
    const BallparkRecord& park = catalogue[n];
    const std::string name = Trim(park.ParkName);
    if (SkippedPark(name)) return;
    std::string id = PassesFind(rules, park, list);
    // The first override with the park's name decides, and it beats whatever the passes found. If
    // its city prefix does not fit, the search still stops and the passes' result stands, so the
    // order of the rows matters.
    for (const ParkIdRules::Override& o : rules.overrides) {
      if (o.name != name) continue;
      if (o.cityPrefix.empty() || BeginsWithText(Trim(park.ParkCity), o.cityPrefix)) id = o.id;
      break;
    }
    if (!id.empty()) ids[n] = id;
  });
  // Runs last and over all park numbers, so it has the final word. A variant "Elm Park (2)" loses
  // its last four characters and takes the ParkSourceId of the catalogue park named "Elm Park"; if
  // several bear that name, the last one counts.
  for (std::size_t n = 1; n <= last; ++n) {
    const std::string name = Trim(catalogue[n].ParkName);
    bool variant = false;
    for (const std::string& v : rules.variants) variant = variant || v == name;
    if (!variant) continue;
    const std::string base = name.substr(0, name.size() - 4);
    for (std::size_t m = 1; m <= last; ++m)
      if (m != n && Trim(catalogue[m].ParkName) == base) ids[n] = Trim(catalogue[m].ParkSourceId);
  }
}

std::vector<std::string>& SeamheadsParkIds(Program& p) {
  auto& table = p.caches.Of<ParkIdTable>(ProgramCache::kSeamheadsParkIds).ids;
  // Sized on first use, so callers can index it by park number. The reference leads to the cache
  // itself, and changes made through it persist.
  if (table.empty()) table.assign(kParkIdSlots + 1, std::string());
  return table;
}

// Needs the ballpark table loaded beforehand. If the list cannot be read, the cached ids are left
// alone.
bool LoadSeamHeadParkId(Program& p, const std::filesystem::path& folder, std::string* problem) {
  const ParkIdRules rules = LoadParkIdRules(p.ProgramFile(kParkIdRulesFile));
  std::vector<SeamheadsPark> list;
  if (!ReadSeamheadsParks(InFolder(folder, kSeamheadsParksFile), rules, list, problem)) return false;
  MatchSeamheadsParkIds(p.catalog->BallparkTable, list, rules, SeamheadsParkIds(p));
  return true;
}

}  // namespace bb
