/*
 * Reads a salary list and a roster list fully into memory, indexes each by full name and by a
 * short key, and fills the extra records of the league's players from the rows found. Salary and
 * body data are looked up separately, so a player may get one from a full-name match and the other
 * from the short key. The league tables are read only once both lists have passed their checks.
 * The changed records are then queued together and written in one journal commit.
 */
#include "history/tools/salary_height_weight.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "history/tools/vendor/vendor_season_files.h"
#include "history/tools/vendor/vendor_season_import.h"
#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/numbers/numbers.h"
#include "platform/files/paths.h"
#include "platform/text/text_encoding.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/league_records.h"

namespace bb {

namespace {

constexpr const char* kBodyTool = "Import Salary, Height, Weight";

// Brings names to one code page, without outer blanks and in capitals, so both sides of a
// comparison have the same form. The cast to unsigned char is needed because toupper is undefined
// for negative values, which accented letters can have as plain char.
std::string UpperText(std::string_view text) {
  std::string s = Trim(Utf8ToCp1252(text));
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

struct ListRow {
  std::string first, last, team;
  double value = 0;   // salary
  double height = 0;  // roster list
  double weight = 0;
};

// The separator keeps the parts distinct: without it "AB" with "C" and "A" with "BC" would share a
// key.
std::string FullKey(const std::string& first, const std::string& last) { return first + '\x1f' + last; }
// JOHN, SMITH, BOSTON gives JOH, SMI and BOS, each divided by the separator. A part shorter than
// three letters is used whole.
std::string ShortKey(const std::string& first, const std::string& last, const std::string& team) {
  return first.substr(0, 3) + '\x1f' + last.substr(0, 3) + '\x1f' + team.substr(0, 3);
}

// The last row of each full name and of each short key.
struct ListIndex {
  std::unordered_map<std::string, std::size_t> full, byShort;
  explicit ListIndex(const std::vector<ListRow>& rows) {
    // Assigning overwrites, which is how a later row replaces an earlier one with the same key.
    for (std::size_t i = 0; i < rows.size(); ++i) {
      full[FullKey(rows[i].first, rows[i].last)] = i;
      byShort[ShortKey(rows[i].first, rows[i].last, rows[i].team)] = i;
    }
  }
};

// Both ranges include their ends; a number such as 0, 81 or 200 counts as no team.
bool OnATeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

}  // namespace

bool ImportSalaryHeightWeight(Program& p, const std::filesystem::path& folder, int fileYear) {
  const std::string salaryName = "MLB-Salary-" + std::to_string(fileYear) + ".csv";
  const std::string rosterName = "MLB-Rosters-" + std::to_string(fileYear) + ".csv";
  std::optional<CsvItemReader> salaryFile = CsvItemReader::OpenFile(InFolder(folder, salaryName));
  std::optional<CsvItemReader> rosterFile = CsvItemReader::OpenFile(InFolder(folder, rosterName));
  // Both lists must open before either is read. When both are absent, the message names the salary
  // list.
  if (!salaryFile || !rosterFile) {
    ToolStops(p, kBodyTool, "The list " + (salaryFile ? rosterName : salaryName) + " is not in " + folder.string() +
                                ". Nothing was changed.");
    return false;
  }
  std::vector<ListRow> salaries, rosters;
  CsvRecord row;
  while (salaryFile->ReadRecord(35, row, CsvItemReader::ItemRead::Unconditional))
    salaries.push_back({UpperText(row.Text(19)), UpperText(row.Text(20)), UpperText(row.Text(27)), row.Number(35)});
  if (salaryFile->CutShort()) {
    ToolStops(p, kBodyTool, salaryName + " ends inside a row of 35 items. Nothing was changed.");
    return false;
  }
  // The roster list's last row may end early: its missing items are blank.
  while (rosterFile->ReadRecord(96, row, CsvItemReader::ItemRead::GuardedByEnd)) {
    ListRow r{UpperText(row.Text(29)), UpperText(row.Text(30)), UpperText(row.Text(27))};
    r.height = row.Number(55);
    r.weight = row.Number(57);
    rosters.push_back(std::move(r));
    if (rosters.size() <= 4) ToolMessage(p, rosters.back().last);
  }

  ToolHourglass hourglass(p);
  ReadLeaguePlayerTable(p);
  ReadPairedExtraTable(p);
  WorkingSet& w = *p.working;
  // The indexes hold positions in the two row vectors, so the vectors must not be reordered or
  // shortened while the indexes are in use.
  const ListIndex bySalary(salaries), byRoster(rosters);
  std::vector<std::int64_t> written;
  for (std::int64_t n = 1; n <= w.LeaguePlayerCount; ++n) {
    const PlayerRecord& r = w.LeaguePlayerTable[static_cast<std::size_t>(n)];
    PlayerExtraRecord& x = w.LeaguePlayerExtraTable[static_cast<std::size_t>(n)];
    // The zeros also serve as the "nothing found" marks that the short-key lookups below test.
    x.Salary = 0;
    x.Weight = 0;
    x.HeightFeet = 0;
    x.HeightInches = 0;
    const std::string first = UpperText(r.FirstName), last = UpperText(r.LastName);
    std::string city;
    // The city stays empty for a player outside the team ranges, which rules out the short key for
    // him.
    if (OnATeam(r.PlayerTeamNumber)) city = UpperText(p.directory->TeamTable[static_cast<std::size_t>(r.PlayerTeamNumber)].TeamCity);
    auto full = [&](const ListIndex& index) -> std::optional<std::size_t> {
      if (auto it = index.full.find(FullKey(first, last)); it != index.full.end()) return it->second;
      return std::nullopt;
    };
    auto byShort = [&](const ListIndex& index) -> std::optional<std::size_t> {
      // Without this test a player with no team could match a list row whose team is blank.
      if (city.empty()) return std::nullopt;
      if (auto it = index.byShort.find(ShortKey(first, last, city)); it != index.byShort.end()) return it->second;
      return std::nullopt;
    };
    // Halves round to the even neighbour, so 500000.5 becomes 500000, and the clamp keeps the cast
    // within 32 bits.
    auto salary = [&](std::size_t i) {
      const long long v = RoundHalfEven(salaries[i].value);
      x.Salary = static_cast<std::int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
    };
    // Weight and height are taken from the same roster row, so a second call replaces both.
    auto body = [&](std::size_t i) {
      x.Weight = ClampToInt16(RoundHalfEven(rosters[i].weight));
      SetHeightFromInches(x, rosters[i].height);
    };
    // By full name; where that leaves nothing, by the short key of a team's player.
    if (auto i = full(bySalary)) salary(*i);
    // A full-name row with a salary of 0 also leads here, not just a missing one.
    if (x.Salary == 0)
      if (auto i = byShort(bySalary)) salary(*i);
    if (auto i = full(byRoster)) body(*i);
    // Weight alone decides: if the full-name row gave a height but a weight of 0, a short-key row
    // replaces the height too.
    if (x.Weight == 0)
      if (auto i = byShort(byRoster)) body(*i);
    written.push_back(n);
  }
  Journal j(p.folders.ActiveLeagueFolder);
  QueueExtraRecords(p, j, written);
  j.Commit();
  return true;
}

void RunSalaryHeightWeight(Program& p) {
  if (!ToolAsks(p, "Import Salary, Height, Weight?")) return;
  const ToolFolders folders = LoadToolFolders(p);
  if (ImportSalaryHeightWeight(p, folders[ToolFolder::StatsVendor], LoadVendorToolSettings(p).SalaryRosterFileYear))
    ToolMessage(p, "Done!");
}

}  // namespace bb
