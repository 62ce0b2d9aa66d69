/*
 * Loads a season's salary list and its optional name rules into memory, indexes the rows by name,
 * then walks the active league's players and sets a salary in each one's extra record. Both files
 * are read before the league tables, so a missing or truncated list ends the import with the
 * league untouched. Salaries change first in the working set and are written through one journal
 * commit after the last player. Players raised to the minimum are gathered on the way and become
 * the report that the button shows.
 */
#include "history/tools/real_salaries.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <unordered_map>

#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "history/tools/vendor/vendor_season_files.h"
#include "history/tools/vendor/vendor_season_import.h"
#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/grid/number_text.h"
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

constexpr const char* kSalaryTool = "Real Salaries";

struct SalaryRow {
  std::string name;
  std::string amount;
};

// Rounds the text's leading number and clamps it to 32 bits, so an oversized amount ends at the
// limit instead of wrapping.
std::int32_t AmountOf(const std::string& text) {
  const long long v = RoundHalfEven(LeadingNumber(text));
  return static_cast<std::int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

// The first-name part of "Last, First": after the first comma, commas dropped, trimmed.
std::string FirstNamePart(const std::string& name) {
  // "Smith, John" gives "John"; a name without a comma gives an empty text, which can equal only a
  // blank first name.
  const std::size_t comma = name.find(',');
  if (comma == std::string::npos) return std::string();
  std::string rest;
  for (char c : name.substr(comma + 1))
    if (c != ',') rest += c;
  return Trim(rest);
}

}  // namespace

SalaryNameRules ReadSalaryNameRules(const std::filesystem::path& file) {
  SalaryNameRules rules;
  std::optional<CsvItemReader> reader = CsvItemReader::OpenFile(file);
  // Without a rules file both lists stay empty, and names are compared as the salary list spells
  // them.
  if (!reader) return rules;
  std::string kind;
  // The kind decides how many items follow it, two for a form and one for a shared name. An item
  // of another kind is passed over alone.
  while (reader->Next(kind)) {
    std::string a, b;
    if (kind == "form" && reader->Next(a) && reader->Next(b)) {
      rules.forms.emplace_back(Utf8ToCp1252(a), Utf8ToCp1252(b));
    } else if (kind == "shared" && reader->Next(a)) {
      rules.shared.push_back(Utf8ToCp1252(a));
    }
  }
  return rules;
}

RealSalaryResult ImportRealSalaries(Program& p, const std::filesystem::path& folder, std::int32_t minimum) {
  RealSalaryResult result;
  const std::string name = "ZTSALARIES" + BareText(p.directory->TeamTable[1].TeamSeasonYear) + ".csv";
  std::optional<CsvItemReader> reader = CsvItemReader::OpenFile(InFolder(folder, name));
  if (!reader) {
    ToolStops(p, kSalaryTool, "The salary list " + name + " is not in " + folder.string() + ". Nothing was changed.");
    return result;
  }
  const SalaryNameRules rules = ReadSalaryNameRules(InFolder(folder, kSalaryNameRulesFile));
  std::vector<SalaryRow> rows;
  CsvRecord item;
  while (reader->ReadRecord(3, item, CsvItemReader::ItemRead::Unconditional)) {
    SalaryRow row{Utf8ToCp1252(item.Text(1)), std::string(item.Text(3))};
    // Rules run in file order on the name as already changed: with A to B followed by B to C, a
    // row named A ends as C.
    for (const auto& [from, to] : rules.forms)
      if (row.name == from) row.name = to;
    // The list's first two rows keep their "$" and commas (they are its headings).
    if (rows.size() >= 2 && row.amount.size() > 2)
      row.amount.erase(std::remove_if(row.amount.begin(), row.amount.end(), [](char c) { return c == '$' || c == ','; }),
                       row.amount.end());
    rows.push_back(std::move(row));
  }
  if (reader->CutShort()) {
    ToolStops(p, kSalaryTool, name + " ends inside a row of three items. Nothing was changed.");
    return result;
  }
  std::unordered_map<std::string, std::vector<std::size_t>> byName;
  std::unordered_map<std::string, std::vector<std::size_t>> byFirstFive;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Row numbers are kept in list order, which lets a later row win over an earlier one of the
    // same name.
    byName[rows[i].name].push_back(i);
    byFirstFive[rows[i].name.substr(0, 5)].push_back(i);
  }
  auto shared = [&](const std::string& n) { return std::find(rules.shared.begin(), rules.shared.end(), n) != rules.shared.end(); };

  ReadLeaguePlayerTable(p);
  ReadPairedExtraTable(p);
  WorkingSet& w = *p.working;
  std::vector<std::int64_t> written;
  std::vector<std::string> missing;
  for (std::int64_t n = 1; n <= w.LeaguePlayerCount; ++n) {
    const PlayerRecord& r = w.LeaguePlayerTable[static_cast<std::size_t>(n)];
    PlayerExtraRecord& x = w.LeaguePlayerExtraTable[static_cast<std::size_t>(n)];
    // Zero stands for "no salary yet" in the steps below, so the value of an earlier import must
    // go first.
    x.Salary = 0;
    const std::string full = Trim(r.LastName) + ", " + Trim(r.FirstName);
    if (auto it = byName.find(full); it != byName.end()) {
      const bool twoPlayers = shared(full);
      for (std::size_t i : it->second) {
        const std::int32_t amount = AmountOf(rows[i].amount);
        if (twoPlayers) {
          // For a shared name the amount picks the player: three or more games pitched takes
          // amounts above 10000000, fewer takes those below. With rows of 12000000 and 500000, the
          // pitcher gets the first and the other player the second.
          const bool pitcher = r.PitchingTotals[0].GamesPitched >= 3;
          if (!(pitcher ? amount > 10000000 : amount < 10000000)) continue;
        }
        x.Salary = amount;
      }
    }
    if (x.Salary == 0) {
      // Reached when the full name gave nothing or an amount of zero. The five letters only narrow
      // the rows; the first name must still match exactly.
      const std::string last = Trim(r.LastName).substr(0, 5);
      if (auto it = byFirstFive.find(last); it != byFirstFive.end())
        for (std::size_t i : it->second)
          if (FirstNamePart(rows[i].name) == Trim(r.FirstName)) x.Salary = AmountOf(rows[i].amount);
    }
    // Takes in unmatched players and those listed too low alike: with a minimum of 300000, a
    // listed 200000 becomes 300000 and enters the report.
    if (x.Salary < minimum) {
      x.Salary = minimum;
      missing.push_back("Case *** " + Trim(r.LastName) + ", " + Trim(r.FirstName) +
                        "*** : Data2(X).RealSalary = " + SignedText(x.Salary));
    }
    // Each player is queued, matched or not, because the clearing above has already touched the
    // record.
    written.push_back(n);
  }
  Journal j(p.folders.ActiveLeagueFolder);
  QueueExtraRecords(p, j, written);
  j.Commit();
  result.done = true;
  result.report = {"Missing salary:", ""};
  result.report.insert(result.report.end(), missing.begin(), missing.end());
  return result;
}

void RunRealSalaries(Program& p) {
  if (!ToolAsks(p, "Import salary?")) return;
  const RealSalaryResult r =
      ImportRealSalaries(p, LoadToolFolders(p)[ToolFolder::SisVendor], LoadVendorToolSettings(p).LeagueMinimumSalary);
  // A stopped import has already told the person why.
  if (!r.done) return;
  PresentToolReport(p, r.report);
  ToolMessage(p, "DONE!");
}

}  // namespace bb
