/*
 * Carries one season's park factors and the latest seating capacities from two CSV files into the
 * ballpark catalogue. UpdateParkFactors first reads both files into plain records, then loads the
 * catalogue and lets LoadSeamHeadParkId give its parks their ids. Those ids, partly replaced by
 * kCurrentNames, are turned round into a map from id to park numbers, through which both kinds of
 * record find their parks. The table is changed in memory and saved at the very end, so a failed
 * read leaves the catalogue files as they were.
 */
#include "history/tools/parks/park_factor_update.h"

#include <array>
#include <climits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "history/tools/parks/park_ids.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/numbers/numbers.h"
#include "platform/files/paths.h"
#include "platform/text/text_encoding.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "records/park/ballpark_record.h"
#include "store/catalog/ballparks.h"

namespace bb {

namespace {

constexpr const char* kExcludedParkId = "XXXXX";
constexpr const char* kParkTool = "Seamheads Park Tool";
constexpr std::size_t kUpdateItems = 12;
constexpr std::size_t kConfigItems = 26;
constexpr std::size_t kMostUpdateRecords = 4000;

// One update record that counted. The first index follows the file's order (hits, doubles,
// triples, home runs), the second is 0 for left-handed and 1 for right-handed batters.
struct FactorRecord {
  std::string parkId;
  // [kind][hand - 1]
  std::array<std::array<std::uint8_t, 2>, 4> factors{};
};

struct ConfigRecord {
  std::string parkId;
  double season = 0;
  double capacity = 0;
};

// The parks of today's names, which the list gives under their ids; the first entry
// that names a park decides.
struct NamedPark {
  const char* name;
  const char* id;
};
// Several names may share an id, as a renamed park does. The name must equal the catalogue's
// trimmed name exactly, case included.
constexpr NamedPark kCurrentNames[] = {
    {"American Family Field", "MIL06"}, {"LoanDepot Park", "MIA02"},    {"TD Ballpark", "TOR02"},
    {"Sahlen Field", "TOR02"},          {"SunTrust Park", "ATL03"},     {"Trusit Park", "ATL03"},
    {"Guaranteed Rate Field", "CHI12"}, {"Oracle Park", "SFO03"},       {"RingCentral Coliseum", "OAK01"},
    {"T-Mobile Park", "SEA03"},         {"Globe Life Field", "ARL03"},  {"Truist Park", "ATL03"},
};

// Rounds first, then clamps, and only then narrows to a byte: 102.5 becomes 102 (half to even), 10
// becomes 25 and 300 becomes 250. Without the clamp 300 would wrap to 44.
std::uint8_t Factor(const CsvRecord& rec, std::size_t item) {
  const long long v = RoundHalfEven(rec.Number(item));
  return static_cast<std::uint8_t>(v < kLowestParkFactor    ? kLowestParkFactor
                                   : v > kHighestParkFactor ? kHighestParkFactor
                                                            : v);
}

bool ReadFactorRecords(const std::filesystem::path& file, int season, std::vector<FactorRecord>& out,
                       std::string* problem) {
  auto reader = CsvItemReader::OpenFile(file);
  if (!reader) {
    *problem = file.filename().string() + " is not in " + file.parent_path().string() + ".";
    return false;
  }
  reader->Skip(kUpdateItems);
  CsvRecord rec;
  std::size_t records = 0;
  while (reader->ReadRecord(kUpdateItems, rec, CsvItemReader::ItemRead::Unconditional)) {
    // Counted before the season filter, so records of other seasons use up the limit as well; the
    // 4000th record is still accepted.
    if (++records > kMostUpdateRecords) {
      *problem = file.filename().string() + " holds more than 4000 records.";
      return false;
    }
    // A count of exactly 20 is left out.
    if (rec.Number(1) != season || rec.Number(4) <= 20) continue;
    FactorRecord f;
    f.parkId = Trim(Utf8ToCp1252(rec.Text(2)));
    // The factors sit in items 5 to 12, left before right within a kind: kind 0, hand 0 is item 5,
    // and kind 3, hand 1 is 5 + 6 + 1 = 12.
    for (int kind = 0; kind < 4; ++kind)
      for (int hand = 0; hand < 2; ++hand)
        f.factors[static_cast<std::size_t>(kind)][static_cast<std::size_t>(hand)] =
            Factor(rec, 5 + static_cast<std::size_t>(2 * kind + hand));
    out.push_back(std::move(f));
  }
  // The loop ends both at a clean end of file and inside a record; this tells the two apart.
  if (reader->CutShort()) {
    *problem = file.filename().string() + " ends inside a record of 12 items.";
    return false;
  }
  return true;
}

// Each item is read while the file has data; one the file no longer has keeps the
// previous record's value.
bool ReadConfigRecords(const std::filesystem::path& file, std::vector<ConfigRecord>& out, std::string* problem) {
  auto reader = CsvItemReader::OpenFile(file);
  if (!reader) {
    *problem = file.filename().string() + " is not in " + file.parent_path().string() + ".";
    return false;
  }
  reader->Skip(kConfigItems);
  // Declared outside the loop so that values carry over from record to record. Index 0 is unused,
  // which lets the item numbers match the file's columns.
  std::array<std::string, kConfigItems + 1> items;
  std::string item;
  while (!reader->AtEnd()) {
    for (std::size_t i = 1; i <= kConfigItems; ++i)
      if (reader->Next(item)) items[i] = item;
    out.push_back({Utf8ToCp1252(items[1]), LeadingNumber(items[3]), LeadingNumber(items[4])});
  }
  return true;
}

// Park numbers 201..700 take no factors and no current-name id. MatchSeamheadsParkIds uses the
// same bounds for its passes, so change both together.
bool CataloguePark(std::size_t n) { return n <= 200 || n >= 701; }

}  // namespace

std::string ParkUpdateFileName(int season) { return "SeamHeads-Park-Update-" + std::to_string(season) + ".csv"; }

bool UpdateParkFactors(Program& p, const std::filesystem::path& folder, int season, ParkFactorRun& run,
                       std::string* problem) {
  run = ParkFactorRun{};
  run.season = season;
  // Optional, so that it can be ended before the closing message; on the early return its
  // destructor ends it.
  std::optional<ToolHourglass> hourglass(std::in_place, p);
  std::string why;
  if (season < kFirstFactorYear || season > kLastFactorYear) {
    why = "The season" + std::string(season < 0 ? "" : " ") + std::to_string(season) +
          " has no park factors (1876..2050).";
  }
  std::vector<FactorRecord> factors;
  std::vector<ConfigRecord> configs;
  // The results of the reads are not tested: a failure fills `why`, and each later step runs only
  // while `why` is empty.
  if (why.empty()) ReadFactorRecords(InFolder(folder, ParkUpdateFileName(season)), season, factors, &why);
  if (why.empty()) ReadConfigRecords(InFolder(folder, kParkConfigFile), configs, &why);
  if (why.empty()) {
    // Must come before the id matching, which compares the park list with the BallparkTable loaded
    // here.
    LoadBallparks(p);
    LoadSeamHeadParkId(p, folder, &why);
  }
  if (!why.empty()) {
    if (problem) *problem = why;
    return false;
  }
  std::vector<BallparkRecord>& table = p.catalog->BallparkTable;
  std::vector<std::string>& ids = SeamheadsParkIds(p);
  const std::size_t last = std::min<std::size_t>(kParkIdSlots, table.size() - 1);

  // Without factor records the ids stay as the matcher left them. Otherwise a current name
  // overrides the matched id, and since `ids` refers to the program's cache, the new id stays
  // there after this call.
  if (!factors.empty()) {
    for (std::size_t n = 1; n <= last; ++n) {
      if (!CataloguePark(n)) continue;
      const std::string name = Trim(table[n].ParkName);
      for (const NamedPark& named : kCurrentNames) {
        if (name != named.name) continue;
        ids[n] = named.id;
        break;
      }
    }
  }
  // An id can belong to several catalogue parks, and each of them takes the update: if parks 5 and
  // 720 share an id, its entry is {5, 720}.
  std::unordered_map<std::string, std::vector<std::size_t>> parksById;
  // The excluded id never takes an update, whatever the files carry.
  for (std::size_t n = 1; n <= last; ++n)
    if (!ids[n].empty() && ids[n] != kExcludedParkId) parksById[ids[n]].push_back(n);

  // Flags rather than a running count, so a park reached by two records counts once in
  // parksUpdated.
  std::vector<bool> updated(last + 1, false);
  for (const FactorRecord& f : factors) {
    // Counted even when no catalogue park has the record's id.
    ++run.factorRecords;
    auto at = parksById.find(f.parkId);
    if (at == parksById.end()) continue;
    for (std::size_t n : at->second) {
      if (!CataloguePark(n)) continue;
      BallparkRecord& park = table[n];
      park.ParkLastYear = static_cast<std::int16_t>(season);
      for (int kind = 0; kind < 4; ++kind)
        for (int hand = 1; hand <= 2; ++hand)
          park.ParkYearFactors[static_cast<std::size_t>(kind)][ParkFactorIndex(hand, season)] =
              f.factors[static_cast<std::size_t>(kind)][static_cast<std::size_t>(hand - 1)];
      updated[n] = true;
    }
  }
  for (std::size_t n = 1; n <= last; ++n) run.parksUpdated += updated[n] ? 1 : 0;

  // Park 1, the neutral park, never takes a capacity. A configuration without an id
  // names no park (it would otherwise match every park the list has no id for).
  std::vector<double> best(last + 1, 0.0);
  std::vector<bool> capacity(last + 1, false);
  for (const ConfigRecord& c : configs) {
    if (c.parkId.empty()) continue;
    auto at = parksById.find(c.parkId);
    if (at == parksById.end()) continue;
    for (std::size_t n : at->second) {
      // An equal season passes, so the later line wins: with seasons 2019, 2021, 2021 and 2020 in
      // file order, the third gives the capacity.
      if (n < 2 || c.season < best[n]) continue;
      const long long seats = RoundHalfEven(c.capacity);
      table[n].ParkCapacity = static_cast<std::int32_t>(seats < 0 ? 0 : seats > INT32_MAX ? INT32_MAX : seats);
      best[n] = c.season;
      capacity[n] = true;
    }
  }
  for (std::size_t n = 1; n <= last; ++n) run.capacitiesSet += capacity[n] ? 1 : 0;

  // The hourglass ends before the message is put up, and the table is written to disk only after
  // it.
  hourglass.reset();
  p.Prompt().Message("Done! Need to manually enter ERROR rate!", "Done! Need to manually enter ERROR rate!",
                     PromptButtons::Ok, PromptIcon::Critical);
  SaveBallparks(p);
  return true;
}

void RunSeamheadsParkTool(Program& p) {
  const ToolFolders folders = LoadToolFolders(p);
  ParkFactorRun run;
  std::string problem;
  // The edition year less one is the season: edition 2024 updates 2023.
  if (!UpdateParkFactors(p, folders[ToolFolder::SeamheadsParks], folders.EditionYear - 1, run, &problem))
    ToolStops(p, kParkTool, problem + " Nothing was changed.");
}

}  // namespace bb
