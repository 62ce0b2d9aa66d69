/*
 * Reads a season's transaction list into memory, puts its rows in order, and then writes
 * availability dates into the rostered players' records team by team. The whole list is read and
 * its start dates parsed before a record is touched, so a stop on the way leaves the league as it
 * was. PrepareRows settles the order, dates and repeats once for all teams. ApplyPlayerRows then
 * makes four passes over one player's rows, and a row taken by one pass is not used again by the
 * next.
 */
#include "history/tools/transactions/vendor_transactions.h"

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "history/tools/league_passes.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "history/tools/transactions/transaction_dates.h"
#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/files/paths.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/cut_to_int.h"
#include "platform/text/text_encoding.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb {
namespace {

constexpr const char* kTool = "SIS Transactions";
constexpr std::size_t kItems = 16;

// One row of the list: its sixteen items (1-based, [0] unused) as text, the date the
// preparation gives it, and whether it is a repeat of the row before.
struct VendorRow {
  std::array<std::string, kItems + 1> item;
  SeasonDay date;
  bool repeat = false;
  // Item 6 is read as the deactivation mark and item 8 as the activation mark.
  bool Marked(std::size_t column) const { return LeadingNumber(item[column]) == 1; }
};

// The day before in this list: February 28, the 30-day months, every other month 31.
SeasonDay Before(SeasonDay d) { return DayBefore(d, kCalendarMonthLengths); }

// "5/1/2005" without its "/2005": "5/1"; false when there is no year to cut.
bool CutYear(std::string& text) {
  if (text.size() <= 5 || text[text.size() - 5] != '/') return false;
  text.resize(text.size() - 5);
  return true;
}

// Works on the rows in place and may leave them partly converted when it fails, so the caller
// drops them. `problem` names the row counted from 1, without the heading.
bool PrepareRows(std::vector<VendorRow>& rows, std::string& problem) {
  // A same-day deactivation and activation of one player at one team: activation first.
  for (std::size_t k = 0; k + 1 < rows.size(); ++k) {
    VendorRow& a = rows[k];
    VendorRow& b = rows[k + 1];
    if (a.item[14] != a.item[15]) continue;
    if (b.item[2] != a.item[2] || b.item[11] != a.item[11] || b.item[14] != a.item[14]) continue;
    if (!a.Marked(6) || !b.Marked(8)) continue;
    // Only marks and dates change places. The deactivation now sits in b with its equal dates, so
    // the next turn can carry it past a further activation of the same day.
    for (std::size_t c : {6u, 8u, 14u, 15u}) std::swap(a.item[c], b.item[c]);
  }
  for (std::size_t k = 0; k < rows.size(); ++k) {
    VendorRow& r = rows[k];
    if (!CutYear(r.item[14])) {
      problem = "Row " + std::to_string(k + 1) + " has the start date \"" + Cp1252ToUtf8(r.item[14]) +
                "\", not month/day/year. Nothing was changed.";
      return false;
    }
    // The end date is only compared, not turned into a day, so an empty or short one is left as it
    // is.
    if (r.item[15].size() > 5) CutYear(r.item[15]);
    const std::size_t slash = r.item[14].find('/');
    if (slash == std::string::npos) {
      problem = "Row " + std::to_string(k + 1) + " has a start date without a day. Nothing was changed.";
      return false;
    }
    r.date = {CutToInt(LeadingNumber(r.item[14].substr(0, slash))),
              CutToInt(LeadingNumber(r.item[14].substr(slash + 1)))};
    // Both texts are without their year here: a row from 5/31 to 5/31 counts from 6/1.
    if (r.item[14] == r.item[15]) r.date = DayAfter(r.date, kCalendarMonthLengths);
  }
  for (std::size_t k = 1; k < rows.size(); ++k) {
    bool same = true;
    // Item 16 is left out of the comparison. Of three equal rows in a run, the second and the
    // third are repeats.
    for (std::size_t c = 1; c <= 15 && same; ++c) same = rows[k].item[c] == rows[k - 1].item[c];
    rows[k].repeat = same;
  }
  return true;
}

// One rostered player's dates from his rows (`mine`, in list order).
void ApplyPlayerRows(PlayerRecord& r, const std::vector<VendorRow>& rows, const std::vector<std::size_t>& mine,
                     const std::string& team) {
  std::vector<char> used(mine.size());
  // A repeat starts as used, which keeps it out of every pass below.
  for (std::size_t i = 0; i < mine.size(); ++i) used[i] = rows[mine[i]].repeat ? 1 : 0;
  // Moves between teams.
  for (std::size_t i = 0; i < mine.size(); ++i) {
    const VendorRow& row = rows[mine[i]];
    // A move needs two different codes, the team left in item 11 and the team joined in item 13.
    // It is used up at once, so a departure that also carries a mark is not read as an inactive
    // period later.
    if (used[i] || row.item[11].empty() || row.item[13].empty() || row.item[11] == row.item[13]) continue;
    used[i] = 1;
    // He is last available the day before he leaves: a move on 7/31 ends the window on 7/30.
    if (row.item[13] != team && row.item[11] == team) {
      // A departure on January 1 keeps the window's end on that day.
      SetWindowEnd(r, row.date == SeasonDay{1, 1} ? row.date : Before(row.date));
    }
    if (row.item[13] == team && row.Marked(8)) SetWindowStart(r, row.date);
  }
  // A change on this team's roster that no earlier pass has taken. `used` is captured by
  // reference, so rows taken between calls are seen.
  auto ownChange = [&](std::size_t i) {
    const VendorRow& row = rows[mine[i]];
    return !used[i] && row.item[11] == team && (row.Marked(6) || row.Marked(8));
  };
  // The first activation opens the window, unless a move already did.
  if (r.AvailableFromMonth == 1 && r.AvailableFromDay == 1) {
    // Only his first own change is looked at, and the loop ends there either way. When it is a
    // deactivation he was active from the start, and the window stays open from 1/1.
    for (std::size_t i = 0; i < mine.size(); ++i) {
      if (!ownChange(i)) continue;
      const VendorRow& row = rows[mine[i]];
      if (row.item[13].empty() && row.Marked(8) && !row.Marked(6)) {
        used[i] = 1;
        SetWindowStart(r, row.date);
      }
      break;
    }
  }
  // The last deactivation closes it.
  for (std::size_t i = mine.size(); i-- > 0;) {
    // A row with a team in item 13 is passed over here, while in the search above it ends the
    // search.
    if (!ownChange(i) || !rows[mine[i]].item[13].empty()) continue;
    const VendorRow& row = rows[mine[i]];
    // A deactivation on 8/10 ends the window on 8/9. When the last change is an activation, the
    // window's end is not touched.
    if (row.Marked(6) && !row.Marked(8)) {
      used[i] = 1;
      SetWindowEnd(r, Before(row.date));
    }
    break;
  }
  // The rest are periods off the active roster.
  int periods = 0;
  for (std::size_t i = 0; i < mine.size() && periods < kInactivePeriodCount; ++i) {
    if (!ownChange(i)) continue;
    used[i] = 1;
    const VendorRow& row = rows[mine[i]];
    if (row.item[8] != "1") {
      // A period without a stop is still open, so a second deactivation in a row keeps the first
      // one's date.
      if (periods > 0 && PeriodStop(r, periods - 1).month == 0) continue;
      ++periods;
      SetPeriodStart(r, periods - 1, row.date);
    } else if (periods > 0) {
      SeasonDay stop = Before(row.date);
      // Off on 5/10 and on again the same day would stop on 5/9, before the start; the period is
      // then kept as the single day 5/10.
      if (DateKeyOf(stop) < DateKeyOf(PeriodStart(r, periods - 1))) stop = PeriodStart(r, periods - 1);
      SetPeriodStop(r, periods - 1, stop);
    }
  }
  if (periods > 0) {
    const SeasonDay start = PeriodStart(r, periods - 1);
    // A last period that starts on the window's final day is dropped by clearing its start. The
    // arrays count from 0, so with two periods k is 1.
    if (start == SeasonDay{r.AvailableToMonth, r.AvailableToDay}) {
      const auto k = static_cast<std::size_t>(periods - 1);
      r.InactiveStartMonth[k] = 0;
      r.InactiveStartDay[k] = 0;
    }
  }
}

}  // namespace

bool ImportVendorTransactions(Program& p, const std::filesystem::path& folder) {
  const std::string name = "Transactions_" + BareText(p.directory->TeamTable[1].TeamSeasonYear) + ".csv";
  std::optional<CsvItemReader> reader = CsvItemReader::OpenFile(InFolder(folder, name));
  if (!reader) {
    ToolStops(p, kTool, "The transaction list " + name + " is not in " + folder.string() + ". Nothing was changed.");
    return false;
  }
  ToolHourglass hourglass(p);
  reader->Skip(kItems);
  std::vector<VendorRow> rows;
  CsvRecord record;
  while (reader->ReadRecord(kItems, record, CsvItemReader::ItemRead::Unconditional)) {
    VendorRow row;
    for (std::size_t c = 1; c <= kItems; ++c) row.item[c] = Utf8ToCp1252(record.Text(c));
    rows.push_back(std::move(row));
  }
  // ReadRecord returns false at the end of the list and inside a row alike; CutShort tells the two
  // apart.
  if (reader->CutShort()) {
    ToolStops(p, kTool, name + " ends inside a row of sixteen items. Nothing was changed.");
    return false;
  }
  std::string problem;
  if (!PrepareRows(rows, problem)) {
    ToolStops(p, kTool, name + ": " + problem);
    return false;
  }
  std::unordered_map<std::string, std::vector<std::size_t>> byPlayer;
  // Indexes go in by list order, which the searches for the first and last change in
  // ApplyPlayerRows rely on.
  for (std::size_t i = 0; i < rows.size(); ++i) byPlayer[rows[i].item[2]].push_back(i);

  WorkingSet& w = *p.working;
  EveryTeamInUse(p, [&](int team) {
    const std::string code = UpperText(Trim(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamAbbreviation));
    // Each place is reset, with or without rows in the list, so dates of an earlier import do not
    // stay. The test for 1/1 in ApplyPlayerRows needs this too.
    for (int place = 1; place <= kRosterPlaces; ++place) SetNeutralAvailabilityDates(w.PlayerTable[1][place]);
    for (int place = 1; place <= kRosterPlaces; ++place) {
      PlayerRecord& r = w.PlayerTable[1][place];
      if (r.PlayerTeamNumber != team) continue;
      // Names must match letter for letter, capitals included.
      auto it = byPlayer.find(Trim(r.FirstName) + " " + Trim(r.LastName));
      if (it != byPlayer.end()) ApplyPlayerRows(r, rows, it->second, code);
    }
  });
  // Counts the rows read, with repeats and unmatched players among them.
  ToolMessage(p, SignedText(static_cast<long long>(rows.size())) + " Transactions!");
  return true;
}

void RunVendorTransactions(Program& p) { ImportVendorTransactions(p, LoadToolFolders(p)[ToolFolder::SisVendor]); }

}  // namespace bb
