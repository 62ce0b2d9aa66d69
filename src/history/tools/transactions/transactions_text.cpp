/*
 * Turns a comma-separated transaction list into availability windows and inactive periods for the
 * active league. ReadTransactionsText takes the text apart with ItemStream and keeps the rows of
 * one season; RegisterTransactionsText groups them by team, resets the league's players to neutral
 * dates and then applies the rows team by team. Trades move the ends of the window, the other rows
 * mostly open and close periods. All changes are queued into one journal and committed together at
 * the end, so an unknown kind of trade leaves the stored league untouched.
 */
#include "history/tools/transactions/transactions_text.h"

#include <array>
#include <string_view>
#include <unordered_map>

#include "history/tools/league_passes.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/cut_to_int.h"
#include "platform/text/text_encoding.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/journal/journal.h"

namespace bb {
namespace {

constexpr const char* kTool = "Transactions.txt";
constexpr const char* kCaption = "TransactionsCommand";

// The day before in this list: the calendar's months, and January 1 gives 0/30.
SeasonDay Before(SeasonDay d) { return DayBefore(d, kCalendarMonthLengthsDecember30); }

// The list read as the tool reads it: items one by one (commas and line ends part
// them, a quoted item keeps its commas), then the rest of the line as it stands.
class ItemStream {
 public:
  explicit ItemStream(std::string text) : text_(std::move(text)) {}
  bool AtEnd() {
    SkipBlankLines();
    return pos_ >= text_.size();
  }
  // False when the text has ended.
  bool Next(std::string& item) {
    // Line ends are passed over before an item as well, so a record may run over several lines. A
    // comma at the end of a line therefore yields no empty item: "a," followed by a line "b" gives
    // a, then b. Between two commas an empty item does come out.
    SkipBlankLines();
    if (pos_ >= text_.size()) return false;
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    item.clear();
    if (pos_ < text_.size() && text_[pos_] == '"') {
      ++pos_;
      while (pos_ < text_.size() && text_[pos_] != '"') item += text_[pos_++];
      // Steps over the closing quote; whatever stands between it and the next comma or line end is
      // dropped.
      if (pos_ < text_.size()) ++pos_;
      while (pos_ < text_.size() && text_[pos_] != ',' && !LineEnd()) ++pos_;
    } else {
      while (pos_ < text_.size() && text_[pos_] != ',' && !LineEnd()) item += text_[pos_++];
      item = Trim(item);
    }
    // One separator is consumed, either the comma or the line end, so the next call starts on the
    // following item.
    if (pos_ < text_.size() && text_[pos_] == ',') {
      ++pos_;
    } else {
      SkipLineEnd();
    }
    return true;
  }
  // The rest of the current line (the next line when the last item ended one).
  std::string RestOfLine() {
    std::string rest;
    while (pos_ < text_.size() && !LineEnd()) rest += text_[pos_++];
    SkipLineEnd();
    return rest;
  }

 private:
  // Reads the character without a range test; callers must first make sure that pos_ is inside the
  // text.
  bool LineEnd() const { return text_[pos_] == '\n' || text_[pos_] == '\r'; }
  void SkipLineEnd() {
    // Taken in this order, CR LF counts as one line end, and a lone CR or LF does too.
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  }
  void SkipBlankLines() {
    for (;;) {
      std::size_t p = pos_;
      while (p < text_.size() && text_[p] == ' ') ++p;
      if (p < text_.size() && (text_[p] == '\n' || text_[p] == '\r')) {
        // The position moves only once the line is known to be blank, so the leading spaces of a
        // line with content are left in place.
        pos_ = p;
        SkipLineEnd();
        continue;
      }
      return;
    }
  }
  std::string text_;
  std::size_t pos_ = 0;
};

// Brings the list's team codes to the form compared with the league's abbreviations: "cha" becomes
// "CHW". A code not in the table comes back in capitals, otherwise unchanged.
std::string LeagueCode(std::string code) {
  static const std::array<std::pair<std::string_view, std::string_view>, 6> kCodes{{
      {"CHA", "CHW"}, {"CHN", "CHC"}, {"NYA", "NYY"}, {"NYN", "NYM"}, {"PHL", "PHI"}, {"SL", "STL"}}};
  code = UpperText(code);
  for (const auto& [from, to] : kCodes)
    if (code == from) return std::string(to);
  return code;
}

// The lowest slot whose start month is 0 or whose stop month is 0 or 12; slot 5
// (index 4) when none is.
int OpenOrFreeSlot(const PlayerRecord& r) {
  for (int k = 0; k < kInactivePeriodCount; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // A stop in December marks a period still open, because a new one is given December 31 until
    // the return is known. Such a slot is found again to be closed, or to have its start moved.
    if (r.InactiveStartMonth[i] == 0 || r.InactiveStopMonth[i] == 0 || r.InactiveStopMonth[i] == 12) return k;
  }
  return kInactivePeriodCount - 1;
}

// Unlike the search above, this one passes over a period that is still open. With all five in use,
// the last is overwritten.
int FreeSlot(const PlayerRecord& r) {
  for (int k = 0; k < kInactivePeriodCount; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (r.InactiveStartMonth[i] == 0 && r.InactiveStopMonth[i] == 0) return k;
  }
  return kInactivePeriodCount - 1;
}

// The kind and the one-letter type kept in team2 together choose the step; other pairs change
// nothing. D with M on 5/10 sets 5/10 to 12/31 in a free slot, and A with C on 5/26 finds that
// slot by its December stop and shortens it to 5/25. A second D with D while a period is open
// replaces its start instead of taking another slot.
void ApplyOther(PlayerRecord& r, const TransactionRow& t) {
  const std::string& kind = t.kind;
  const std::string& type = t.team2;
  if (kind == "D" && (type == "M" || type == "O")) {
    const int k = FreeSlot(r);
    SetPeriodStart(r, k, t.date);
    SetPeriodStop(r, k, kSeasonLastDay);
  } else if (kind == "D" && type == "D") {
    const int k = OpenOrFreeSlot(r);
    SetPeriodStart(r, k, t.date);
    SetPeriodStop(r, k, kSeasonLastDay);
  } else if (kind == "A" && (type == "C" || type == "A")) {
    const int k = OpenOrFreeSlot(r);
    SetPeriodStop(r, k, Before(t.date));
    // A return without a known start counts as an absence since January 1.
    if (PeriodStart(r, k).month == 0) SetPeriodStart(r, k, {1, 1});
  } else if (kind == "A" && type == "F") {
    SetWindowStart(r, t.date);
  }
}

// The record names the player: its name begins with "LAST, F" of his.
bool Names(const TransactionRow& t, const PlayerRecord& r) {
  const std::string key =
      UpperText(Trim(r.LastName)) + ", " + UpperText(r.FirstName.empty() ? std::string() : r.FirstName.substr(0, 1));
  // A comparison of beginnings: "SMITH, JOHN" fits the key "SMITH, J", and so would "SMITH, JIM".
  // Two such men on one team both receive the transaction.
  return t.player.compare(0, key.size(), key) == 0;
}

// A trade of an unknown kind met while a team is worked on (the check before the
// pass has found them all; this is the pass's own guard).
struct UnknownTrade {
  std::string kind;
};

}  // namespace

bool ReadTransactionsText(const std::string& text, int seasonYear, std::vector<TransactionRow>& rows,
                          std::string& problem) {
  rows.clear();
  ItemStream in(text);
  std::size_t records = 0;
  while (!in.AtEnd()) {
    // Nine places for eight items, so that the index is the item's number in the record; place 0
    // stays unused.
    std::array<std::string, 9> item;
    ++records;
    for (std::size_t i = 1; i <= 8; ++i) {
      if (!in.Next(item[i])) {
        problem = "The list ends inside record " + std::to_string(records) + ". Nothing was changed.";
        return false;
      }
    }
    // Read before the season test, because a skipped record must also leave the stream at the
    // start of the next one.
    const std::string rest = in.RestOfLine();
    if (CutToInt(LeadingNumber(item[1])) != seasonYear) continue;
    TransactionRow t;
    const std::string& date = item[2];
    const std::size_t slash = date.find('/');
    // "5/12" gives month 5 and day 12. Without a slash the whole text is read as the month, and
    // the day keeps its default.
    t.date.month = CutToInt(LeadingNumber(date.substr(0, slash)));
    if (slash != std::string::npos) t.date.day = CutToInt(LeadingNumber(date.substr(slash + 1)));
    t.team1 = LeagueCode(item[4]);
    t.player = UpperText(Utf8ToCp1252(item[5]));
    t.kind = item[8];
    // The second character is taken, which steps over an opening quote or space: a rest of "T" in
    // quotes gives T. A rest shorter than two characters leaves the type empty.
    t.team2 = rest.size() >= 2 ? rest.substr(1, 1) : std::string();
    rows.push_back(std::move(t));
  }
  return true;
}

bool RegisterTransactionsText(Program& p, const std::filesystem::path& folder) {
  const std::filesystem::path file = InFolder(folder, kTransactionsTextFile);
  if (!FileExists(file)) {
    ToolStops(p, kTool, std::string(kTransactionsTextFile) + " is not in " + folder.string() + ". Nothing was changed.");
    return false;
  }
  const Bytes bytes = ReadWholeFile(file);
  std::vector<TransactionRow> rows;
  std::string problem;
  const int season = p.directory->TeamTable[1].TeamSeasonYear;
  if (!ReadTransactionsText(std::string(bytes.begin(), bytes.end()), season, rows, problem)) {
    ToolStops(p, kTool, std::string(kTransactionsTextFile) + ": " + problem);
    return false;
  }
  for (std::size_t i = 1; i <= rows.size(); ++i)
    ToolProgressOf(p).Show(kCaption, SignedText(static_cast<long long>(i)) + " transactions..");
  std::unordered_map<std::string, std::vector<std::size_t>> byTeam;
  // The positions stay in list order within a team, which the opening and closing of periods
  // depends on.
  for (std::size_t i = 0; i < rows.size(); ++i) byTeam[rows[i].team1].push_back(i);

  WorkingSet& w = *p.working;
  w.TransactionsRegistering = "N";
  Journal j(p.folders.ActiveLeagueFolder);
  LeaguePlayerPass pass = LeaguePlayerPass::Read(p);
  // The table is counted from 1. The reset covers the whole league, so players on no team lose
  // their old dates too.
  for (std::int64_t n = 1; n <= w.LeaguePlayerCount; ++n)
    SetNeutralAvailabilityDates(w.LeaguePlayerTable[static_cast<std::size_t>(n)]);
  // A trade the list's kinds do not cover stops the tool before anything is queued:
  // the rosters are read from the player file the team loads will read.
  for (int team : TeamsInUse(p)) {
    const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    auto it = byTeam.find(UpperText(Trim(t.TeamAbbreviation)));
    if (it == byTeam.end()) continue;
    for (std::size_t i : it->second) {
      const TransactionRow& tr = rows[i];
      // The conditions must match those of the team pass below: a trade that is neither A nor D is
      // refused, but only if it names a player on that roster.
      if (tr.team2 != "T" || tr.kind == "A" || tr.kind == "D") continue;
      for (int place = 1; place <= kRosterPlaces; ++place) {
        const std::int64_t n = t.RosterPlayerNumbers[static_cast<std::size_t>(place)];
        // Empty roster places and numbers beyond the player table are passed over before they are
        // used as an index.
        if (n < 1 || n > w.LeaguePlayerCount) continue;
        const PlayerRecord& r = w.LeaguePlayerTable[static_cast<std::size_t>(n)];
        if (r.PlayerTeamNumber == team && Names(tr, r)) {
          ToolStops(p, kTool, Cp1252ToUtf8(tr.kind) + " is an unrecognized transaction!!!");
          return false;
        }
      }
    }
  }
  // The neutral dates go into the journal ahead of the team pass, which queues its own results
  // into the same journal.
  pass.Queue(p, j);
  std::vector<std::string> quiet;  // cities of the teams no transaction names
  try {
    // Raised for the loads inside this block and lowered when it is left, by the exception as
    // well.
    RaisedTransactionFlag registering(p, &WorkingSet::TransactionsRegistering);
    ToolProgressOf(p).Show(kCaption, "Registering transactions..");
    QueueEveryTeamInUse(p, j, [&](int team) {
      const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
      for (int place = 1; place <= kRosterPlaces; ++place)
        if (t.RosterPlayerNumbers[static_cast<std::size_t>(place)] > 0)
          SetNeutralAvailabilityDates(w.PlayerTable[1][place]);
      auto it = byTeam.find(UpperText(Trim(t.TeamAbbreviation)));
      if (it == byTeam.end()) {
        quiet.push_back(Trim(t.TeamCity));
        return;
      }
      // A roster place can hold a record that belongs to another team, so the team number is
      // tested along with the name.
      auto named = [&](int place, const TransactionRow& tr) {
        const PlayerRecord& r = w.PlayerTable[1][place];
        return r.PlayerTeamNumber == team && Names(tr, r);
      };
      // Trades are applied in a round of their own before the rest. A trade of kind A on 7/31
      // starts the window that day, one of kind D ends it on 7/30. A later row of kind A and type
      // F can still replace the window's start.
      for (std::size_t i : it->second) {
        const TransactionRow& tr = rows[i];
        if (tr.team2 != "T") continue;
        for (int place = 1; place <= kRosterPlaces; ++place) {
          if (!named(place, tr)) continue;
          PlayerRecord& r = w.PlayerTable[1][place];
          if (tr.kind == "A")
            SetWindowStart(r, tr.date);
          else if (tr.kind == "D")
            SetWindowEnd(r, Before(tr.date));
          else
            throw UnknownTrade{tr.kind};
        }
      }
      for (std::size_t i : it->second) {
        const TransactionRow& tr = rows[i];
        if (tr.team2 == "T") continue;
        for (int place = 1; place <= kRosterPlaces; ++place)
          if (named(place, tr)) ApplyOther(w.PlayerTable[1][place], tr);
      }
    });
    // Reached only when all teams went through, as the exception leaves the block before it.
    j.Commit();
  } catch (const UnknownTrade& u) {
    // Nothing of the journal was committed: the league is as it was.
    ToolStops(p, kTool, Cp1252ToUtf8(u.kind) + " is an unrecognized transaction!!!");
    return false;
  }
  // Teams without transactions are told of after the commit, so these messages do not appear for a
  // run that was stopped.
  for (const std::string& city : quiet) ToolMessage(p, "No Transactions for " + Cp1252ToUtf8(city));
  ToolMessage(p, SignedText(static_cast<long long>(rows.size())) + " transactions Completed!");
  return true;
}

void RunTransactionsText(Program& p) {
  RegisterTransactionsText(p, LoadToolFolders(p)[ToolFolder::TransactionLists]);
}

}  // namespace bb
