/*
 * Brings the availability dates of the league's players up to date from a transaction list in the
 * league folder. The list is parsed into rows from the bottom up, and a line that cannot be read
 * stops the import before a player is touched. Then the league's players go back to neutral dates,
 * and each roster player replays, in row order, the rows that name both him and his team. A row
 * moves the start or end of his window, or opens or closes an inactive period. The reset and the
 * team changes are queued in one journal and committed together.
 */
#include "history/tools/transactions/feed_transactions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "history/tools/league_passes.h"
#include "history/tools/tool_runtime.h"
#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/cut_to_int.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/journal/journal.h"

namespace bb {
namespace {

constexpr const char* kTool = "Stats Inc Transactions";
constexpr const char* kListFile = "Trans_csv.txt";

struct NamedTeam {
  std::string_view name;
  int number;
};
// Names are in upper case because the lookup raises its key first. A club may stand under two
// names with one number, as 22 and 64 do.
constexpr std::array<NamedTeam, 33> kVendorTeams{{
    {"ARIZONA DIAMONDBACKS", 1},  {"COLORADO ROCKIES", 2},      {"LOS ANGELES DODGERS", 3},
    {"SAN DIEGO PADRES", 4},      {"SAN FRANCISCO GIANTS", 5},  {"CHICAGO CUBS", 11},
    {"CINCINNATI REDS", 12},      {"MILWAUKEE BREWERS", 13},    {"PITTSBURGH PIRATES", 14},
    {"ST. LOUIS CARDINALS", 15},  {"ATLANTA BRAVES", 21},       {"FLORIDA MARLINS", 22},
    {"MIAMI MARLINS", 22},        {"NEW YORK METS", 23},        {"PHILADELPHIA PHILLIES", 24},
    {"WASHINGTON NATIONALS", 25}, {"HOUSTON ASTROS", 41},       {"LOS ANGELES ANGELS", 42},
    {"OAKLAND ATHLETICS", 43},    {"SEATTLE MARINERS", 44},     {"TEXAS RANGERS", 45},
    {"CHICAGO WHITE SOX", 51},    {"CLEVELAND INDIANS", 52},    {"DETROIT TIGERS", 53},
    {"KANSAS CITY ROYALS", 54},   {"MINNESOTA TWINS", 55},      {"BALTIMORE ORIOLES", 61},
    {"BOSTON RED SOX", 62},       {"NEW YORK YANKEES", 63},     {"TAMPA BAY DEVIL RAYS", 64},
    {"TAMPA BAY RAYS", 64},       {"TORONTO BLUE JAYS", 65},    {"", 0},
}};

constexpr std::array<std::string_view, 12> kMonthCodes{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

bool CodeIn(int code, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The line's first seven fields, split at every comma and semicolon.
std::array<std::string, 8> FieldsOf(const std::string& line) {
  // Slot 0 stays empty so that the indexes are the list's field numbers, 1 to 7. Quotes mean
  // nothing here: a comma inside them splits too.
  std::array<std::string, 8> fields;
  std::size_t field = 1;
  for (char c : line) {
    if (c == ',' || c == ';') {
      // The seventh separator ends the reading, so field 7 never takes in what follows it.
      if (++field > 7) break;
      continue;
    }
    fields[field] += c;
  }
  return fields;
}

// Looks only at the first character after trimming: "12A" passes, "-3" and an empty text do not.
bool NumericText(const std::string& text) {
  const std::string t = Trim(text);
  return !t.empty() && (std::isdigit(static_cast<unsigned char>(t[0])) != 0);
}

SeasonDay Before(SeasonDay d) { return DayBefore(d, kCalendarMonthLengths); }

// The day a transaction is not applied on for that code.
bool OutOfSeason(const TransactionRow& t) {
  const int m = t.date.month, d = t.date.day;
  // 8 October still counts and 9 October does not, whatever the code. In spring 2 March is the
  // first day that counts, except for codes 29 and 33, which are let through from January on.
  if (m == 11 || m == 12 || (m == 10 && d >= 9)) return true;
  if (t.code != 29 && t.code != 33 && (m == 1 || m == 2 || (m == 3 && d == 1))) return true;
  return false;
}

// A new period from the date to the season's end, unless the current one is still open.
void OpenPeriod(PlayerRecord& r, int& periods, SeasonDay date) {
  if (periods > 0) {
    const SeasonDay start = PeriodStart(r, periods - 1), stop = PeriodStop(r, periods - 1);
    // A stop in month 12 or without a month means the period is still open. A second opening in a
    // row then changes nothing and the earlier start stands.
    if (start.month != 0 && (stop.month == 0 || stop.month == 12)) return;
  }
  // `periods` counts the periods in use, the current one at `periods - 1`. When all are taken the
  // count stays, and the new period replaces the last.
  periods = std::min(periods + 1, kInactivePeriodCount);
  SetPeriodStart(r, periods - 1, date);
  SetPeriodStop(r, periods - 1, kSeasonLastDay);
}

// Reads the row from the side of `team`. One code can act on both sides: code 5 on 10 June ends
// the window on 9 June for the first team and starts it on 10 June for the second. A row with
// `team` on both sides is handled as the first only. The caller has to make sure that `team` is on
// one of them.
void ApplyFeedTransaction(PlayerRecord& r, int& periods, const TransactionRow& t, int team) {
  const int code = t.code;
  if (t.team1Number == team) {
    if (CodeIn(code, {0, 5, 9, 14, 18, 49})) {
      SetWindowEnd(r, Before(t.date));
    } else if (CodeIn(code, {2, 11, 17, 20, 22, 24, 29, 41, 50, 51, 55, 58, 64, 67, 75})) {
      OpenPeriod(r, periods, t.date);
    } else if (CodeIn(code, {34, 36, 76}) && periods > 0) {
      SetPeriodStop(r, periods - 1, Before(t.date));
    }
    return;
  }
  if (CodeIn(code, {5, 10, 13, 49, 72})) {
    SetWindowStart(r, t.date);
  } else if (CodeIn(code, {3, 34, 36, 37, 39, 41, 51, 56, 59, 66, 68, 71, 76})) {
    // With a period on record the row ends it the day before; with none it is taken as an arrival
    // and starts the window.
    if (periods > 0)
      SetPeriodStop(r, periods - 1, Before(t.date));
    else
      SetWindowStart(r, t.date);
  }
}

}  // namespace

int VendorTeamNumber(const std::string& name) {
  const std::string key = UpperText(Trim(name));
  for (const NamedTeam& t : kVendorTeams)
    if (!t.name.empty() && key == t.name) return t.number;
  // An unknown name of more than three characters gives 99, a shorter or blank one 0.
  return key.size() > 3 ? 99 : 0;
}

bool ReadFeedTransactions(const std::vector<std::string>& lines, std::vector<TransactionRow>& rows,
                          std::string& problem) {
  rows.clear();
  if (lines.empty()) return true;
  const std::size_t n = lines.size() - 1;
  // The test comes before the decrement, so index 0 is still handled and the unsigned index does
  // not wrap inside the body.
  for (std::size_t i = n; i-- > 0;) {
    // An empty line names nobody and no team: it is passed over like any line of
    // another club.
    if (Trim(lines[i]).empty()) {
      rows.emplace_back();
      continue;
    }
    const std::array<std::string, 8> f = FieldsOf(lines[i]);
    const std::string date = Trim(f[4]);
    // Six characters are the least the cuts below need: the day at 0 and 1, the month at 3 to 5.
    // "05-JUN-12" gives day 5 and month 6.
    if (!NumericText(f[5]) || date.size() < 6) {
      problem = "Line " + std::to_string(i + 1) + " has " +
                (NumericText(f[5]) ? "the date \"" + date + "\"" : std::string("no numeric type")) +
                ". Nothing was changed.";
      // `rows` still holds the lines parsed so far, so a caller must not use it after false.
      return false;
    }
    TransactionRow t;
    // Field 3 before field 2 with no space between, the same form as the first and last name
    // joined in the roster lookup; the two must stay alike.
    t.player = Trim(f[3]) + Trim(f[2]);
    t.date.day = CutToInt(LeadingNumber(date.substr(0, 2)));
    const std::string month = date.substr(3, 3);
    for (std::size_t m = 0; m < kMonthCodes.size(); ++m)
      if (month == kMonthCodes[m]) t.date.month = static_cast<int>(m) + 1;
    t.code = CutToInt(LeadingNumber(f[5]));
    t.kind = Trim(f[5]);
    t.team1 = f[6];
    t.team2 = f[7];
    t.team1Number = VendorTeamNumber(f[6]);
    t.team2Number = VendorTeamNumber(f[7]);
    rows.push_back(std::move(t));
  }
  return true;
}

bool ImportFeedTransactions(Program& p) {
  const std::filesystem::path file = p.LeagueFile(kListFile);
  if (!FileExists(file)) {
    ToolStops(p, kTool, std::string(kListFile) + " is not in the league folder. Nothing was changed.");
    return false;
  }
  ToolHourglass hourglass(p);
  std::vector<TransactionRow> rows;
  std::string problem;
  if (!ReadFeedTransactions(ReadLines(file), rows, problem)) {
    ToolStops(p, kTool, std::string(kListFile) + ": " + problem);
    return false;
  }
  // The index holds positions in `rows`, so `rows` must not be changed or reordered from here on.
  const TransactionIndex byPlayer = IndexTransactionsByPlayer(rows);

  WorkingSet& w = *p.working;
  Journal j(p.folders.ActiveLeagueFolder);
  // Every player of the league starts from the neutral dates.
  LeaguePlayerPass pass = LeaguePlayerPass::Read(p);
  for (std::int64_t n = 1; n <= w.LeaguePlayerCount; ++n)
    SetNeutralAvailabilityDates(w.LeaguePlayerTable[static_cast<std::size_t>(n)]);
  pass.Queue(p, j);
  {
    // The block keeps this object alive through the team pass and the commit, and ends it before
    // the closing message.
    RaisedTransactionFlag running(p, &WorkingSet::TransactionImportRunning);
    QueueEveryTeamInUse(p, j, [&](int team) {
      const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
      for (int place = 1; place <= kRosterPlaces; ++place) {
        PlayerRecord& r = w.PlayerTable[1][place];
        // As the load would have read it from the player file just reset.
        if (t.RosterPlayerNumbers[static_cast<std::size_t>(place)] > 0) SetNeutralAvailabilityDates(r);
        // A roster place whose record names another team gets no transactions from this one.
        if (r.PlayerTeamNumber != team) continue;
        auto it = byPlayer.find(Trim(r.FirstName) + Trim(r.LastName));
        if (it == byPlayer.end()) continue;
        int previous = 0, periods = 0;
        for (std::size_t i : it->second) {
          const TransactionRow& tr = rows[i];
          if (OutOfSeason(tr)) continue;
          if (tr.team1Number != team && tr.team2Number != team) continue;
          // Code 40 changes no dates but is remembered, so that a 2 after it opens no period. The
          // skip leaves `previous` at 40: in 40, 2, 2 both 2s are dropped. Rows passed over above
          // do not count as previous either.
          if (tr.code == 2 && previous == 40) continue;
          ApplyFeedTransaction(r, periods, tr, team);
          previous = tr.code;
        }
      }
    });
    if (!j.Empty()) j.Commit();
  }
  // Counts the rows read, with blank lines and rows that were not applied.
  ToolMessage(p, "Done With" + SignedText(static_cast<long long>(rows.size())) + " Transactions!");
  return true;
}

// The result can be dropped because the import has already shown its message on either outcome.
void RunFeedTransactions(Program& p) { ImportFeedTransactions(p); }

}  // namespace bb
