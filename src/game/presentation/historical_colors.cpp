/*
 * Reads colour records from a text file and gives each club in use the five colours that fit its
 * name and season. ApplyHistoricalTeamColors drives it all: it reads and parses the file, then
 * takes the clubs one at a time through slot 1 of the working set, looks each up, changes the
 * directory's records and saves. The lookup only reads the parsed records, which have to outlive
 * the pointers it returns. The slot and the current team are not put back afterwards, so they stay
 * on the last club handled.
 */
#include "game/presentation/historical_colors.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>

#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/numbers/numbers.h"
#include "platform/desktop/prompt.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "store/league/team_directory.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "store/team/team_io.h"

namespace bb {
namespace {

// A name, two years and five colours of three components each: 1 + 2 + 5 * 3.
constexpr std::size_t kValuesPerRecord = 18;
constexpr std::uintmax_t kShortestColorFile = 500;

std::string Capitals(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

int WholeValue(const CsvRecord& r, std::size_t item) { return static_cast<int>(RoundHalfEven(r.Number(item))); }

// A colour's red, green or blue from the file: a value past 0..255 is no colour a
// screen shows, and would spill into the next component (or past the number).
int Component(const CsvRecord& r, std::size_t item) {
  // Clamped while still a wide integer, so a huge value cannot wrap when narrowed to int: 300
  // becomes 255 and -5 becomes 0.
  return static_cast<int>(std::clamp(RoundHalfEven(r.Number(item)), 0LL, 255LL));
}

// The scan does not stop at the first match, so of two records covering the same season the later
// one in the file wins. Only the record's name is put in capitals here; `key` has to come in
// capitals already. The result points into `records`.
const HistoricalColorRecord* LastCovering(const std::vector<HistoricalColorRecord>& records, const std::string& key,
                                          int season) {
  const HistoricalColorRecord* found = nullptr;
  for (const HistoricalColorRecord& r : records)
    if (Capitals(Trim(r.Franchise)) == key && season >= r.FirstYear && season <= r.LastYear) found = &r;
  return found;
}

}  // namespace

std::vector<HistoricalColorRecord> ParseHistoricalColors(const std::string& text) {
  std::vector<HistoricalColorRecord> records;
  CsvItemReader reader(text);
  CsvRecord values;
  while (reader.ReadRecord(kValuesPerRecord, values)) {
    HistoricalColorRecord r;
    r.Franchise = std::string(values.Text(1));
    r.FirstYear = WholeValue(values, 2);
    r.LastYear = WholeValue(values, 3);
    // An end year before 1880, such as 0, means the record has no end: 1969 to 0 is kept as 1969
    // to 9999 and so covers 2001.
    if (r.LastYear < 1880) r.LastYear = 9999;
    // Items count from 1: the first colour is items 4, 5 and 6, the fifth is 16, 17 and 18, the
    // last of the record.
    for (std::size_t c = 0; c < r.Colors.size(); ++c)
      r.Colors[c] = Rgb(Component(values, 4 + 3 * c), Component(values, 5 + 3 * c), Component(values, 6 + 3 * c));
    records.push_back(std::move(r));
  }
  return records;
}

std::optional<std::vector<HistoricalColorRecord>> ReadHistoricalColors(const std::filesystem::path& file) {
  // With an error code a missing file gives an empty result here instead of an exception.
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size < kShortestColorFile) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Checked again on what was really read, which can be less than the size asked for earlier.
  if (text.size() < kShortestColorFile) return std::nullopt;
  return ParseHistoricalColors(text);
}

std::string HistoricalColorAlias(const std::string& storedName) {
  // Names on the left are compared exactly, case included, so the caller passes the stored name
  // before putting it in capitals. Keys on the right have to be in capitals, because LastCovering
  // compares them as they stand.
  static const std::pair<std::string_view, std::string_view> kAliases[] = {
      {"Philadelphia (A)", "PHILADELPHIA(A)"},
      {"Philadelphia (N)", "PHILADELPHIA(N)"},
      {"BOSTON (A)", "BOSTON(A)"},
      {"BOSTON (N)", "BOSTON(N)"},
      {"ST. LOUIS (A)", "ST. LOUIS(A)"},
      {"ST. LOUIS (N)", "ST. LOUIS(N)"},
      {"ST LOUIS (A)", "ST LOUIS(A)"},
      {"ST LOUIS (N)", "ST LOUIS(N)"},
      {"New York (A)", "NEW YORK(A)"},
      {"New York(Y)", "NEW YORK(A)"},
      {"New York (Y)", "NEW YORK(A)"},
      {"New York (N)", "NEW YORK(N)"},
      {"New York(M)", "NEW YORK(N)"},
      {"New York (M)", "NEW YORK(N)"},
      {"Chicago (N)", "CHICAGO(N)"},
      {"Chicago(C)", "CHICAGO(N)"},
      {"Chicago (C)", "CHICAGO(N)"},
      {"Chicago (A)", "CHICAGO(A)"},
      {"Chicago(W)", "CHICAGO(A)"},
      {"Chicago (W)", "CHICAGO(A)"},
      {"Los Angeles (N)", "LOS ANGELES(N)"},
      {"Los Angeles(D)", "LOS ANGELES(N)"},
      {"Los Angeles (D)", "LOS ANGELES(N)"},
      {"LA-Anaheim", "LOS ANGELES(A)"},
  };
  for (const auto& [name, key] : kAliases)
    if (storedName == name) return std::string(key);
  return {};
}

const HistoricalColorRecord* FindHistoricalColors(const std::vector<HistoricalColorRecord>& records,
                                                  const std::string& name, int season) {
  const std::string stored = Trim(name);
  // The alias is tried whenever no record under the club's own name covers the season, even if
  // that name has records for other years.
  if (const HistoricalColorRecord* r = LastCovering(records, Capitals(stored), season)) return r;
  const std::string alias = HistoricalColorAlias(stored);
  return alias.empty() ? nullptr : LastCovering(records, alias, season);
}

int ApplyHistoricalTeamColors(Program& p) {
  const std::filesystem::path file = p.ProgramFile(kHistoricalColorsFileName);
  { std::ofstream touch(file, std::ios::app); }  // the file exists afterwards, even empty
  const auto records = ReadHistoricalColors(file);
  if (!records) {
    p.Prompt().Message("Unable to locate ZTHistoricalColors.txt in " + p.folders.ProgramFolder.string(), "");
    return -1;
  }
  LoadTeamDirectory(p);
  WorkingSet& w = *p.working;
  int updated = 0;
  for (int team : AllTeamNumbers()) {
    const auto t = static_cast<std::size_t>(team);
    if (p.directory->TeamTable[t].TeamInUse != 1) continue;
    // LoadTeam and SaveTeam are handed only the program, so the working set has to name the club
    // before either is called.
    w.TeamSlot = 1;
    w.CurrentTeam = team;
    w.SlotTeamNumber[1] = team;
    LoadTeam(p);
    TeamRecord& club = p.directory->TeamTable[t];
    if (const HistoricalColorRecord* r = FindHistoricalColors(*records, club.TeamCity, club.TeamSeasonYear)) {
      club.HomeBackColor = r->Colors[0];
      club.HomeForeColor = r->Colors[1];
      club.RoadBackColor = r->Colors[2];
      club.RoadForeColor = r->Colors[3];
      // The third colour is kept in the manager's record, the other four in the team's.
      p.directory->ManagerTable[t].ThirdColor = r->Colors[4];
      ++updated;
    }
    // Saved with or without a match; only matched clubs are counted in `updated`.
    SaveTeam(p);
  }
  SaveTeamDirectory(p);
  p.Prompt().Message(std::to_string(updated) + " teams found and updated!", "");
  return updated;
}

}  // namespace bb
