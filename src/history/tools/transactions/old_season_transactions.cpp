/*
 * Rebuilds the availability dates of one season from a list of moves that spans many. The list is
 * read whole and cut down to the season of the league's first team, then indexed by player key.
 * After that the teams in use are passed through slot 1: a player's dates are reset to neutral,
 * and the moves that bear his key and name his team are replayed in list order. The replay depends
 * on that order, because a return from the DL closes the period an earlier move opened.
 */
#include "history/tools/transactions/old_season_transactions.h"

#include <algorithm>
#include <optional>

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

namespace bb {
namespace {

constexpr const char* kTool = "Old Season Transaction Import";

// The day before in this list: January, March, May, July, August and October 31,
// every other month 30, February too.
SeasonDay Before(SeasonDay d) { return DayBefore(d, kThirtyOneOrThirtyMonthLengths); }

std::string Left(const std::string& s, std::size_t n) { return s.substr(0, std::min(n, s.size())); }

// The lowest period without a stop month, or -1.
int PeriodWithoutStop(const PlayerRecord& r) {
  // A period still lacking its stop is either open or unused, so the same search serves a move to
  // the DL and the return from it.
  for (int k = 0; k < kInactivePeriodCount; ++k)
    if (r.InactiveStopMonth[static_cast<std::size_t>(k)] == 0) return k;
  return -1;
}

// Seen from one team, a move is an arrival when its origin is not that team, otherwise a
// departure. To the DL on 5/10 and back on 5/26 gives a period from 5/10 to 5/25; leaving for
// another club on 7/31 ends the window on 7/30. When all five periods have a stop, a DL move
// changes nothing.
void ApplyMove(PlayerRecord& r, const TransactionRow& m, const std::string& teamKey) {
  if (UpperText(Left(m.team1, 5)) != teamKey) {
    if (UpperText(Trim(m.team1)) == "DL") {
      const int k = PeriodWithoutStop(r);
      if (k < 0) return;
      SetPeriodStop(r, k, Before(m.date));
      // A return with no recorded start means he was out from the beginning of the year, so the
      // period is completed with January 1.
      if (PeriodStart(r, k).month == 0) SetPeriodStart(r, k, {1, 1});
    } else {
      SetWindowStart(r, m.date);
    }
    return;
  }
  if (UpperText(Left(m.team2, 5)) != teamKey) {
    if (UpperText(m.team2) == "DL") {
      const int k = PeriodWithoutStop(r);
      if (k >= 0) SetPeriodStart(r, k, m.date);
    } else {
      SetWindowEnd(r, Before(m.date));
    }
  }
}

}  // namespace

bool ReadOldSeasonMoves(const std::string& text, int seasonYear, std::vector<TransactionRow>& moves,
                        std::string& problem) {
  moves.clear();
  CsvItemReader reader(text);
  // The first five items are passed over before the moves begin.
  reader.Skip(5);
  CsvRecord item;
  while (reader.ReadRecord(5, item, CsvItemReader::ItemRead::Unconditional)) {
    const std::string date(item.Text(1));
    // The year is the last four characters of the date: "04/15/1987" gives 1987 here, then month 4
    // and day 15 below.
    const std::string year = date.size() >= 4 ? date.substr(date.size() - 4) : date;
    if (CutToInt(LeadingNumber(year)) != seasonYear) continue;
    TransactionRow m;
    m.date = {CutToInt(LeadingNumber(Left(date, 2))),
              CutToInt(LeadingNumber(date.size() > 3 ? date.substr(3, 2) : std::string()))};
    const std::string first = Utf8ToCp1252(item.Text(2)), last = Utf8ToCp1252(item.Text(3));
    // This key must be built exactly as the import builds it from the roster: John Smith is
    // "SMITHJOH" in both places. Converting to the 8-bit text first makes the cut count letters,
    // not UTF-8 bytes.
    m.player = UpperText(last) + UpperText(Left(first, 3));
    m.team1 = Utf8ToCp1252(item.Text(4));
    m.team2 = Utf8ToCp1252(item.Text(5));
    moves.push_back(std::move(m));
  }
  // The moves read so far stay in the vector, so a caller may use them only after a true result.
  if (reader.CutShort()) {
    problem = "The list ends inside a move of five items. Nothing was changed.";
    return false;
  }
  return true;
}

bool ImportOldSeasonTransactions(Program& p, const std::filesystem::path& folder) {
  const std::filesystem::path file = InFolder(folder, kMasterTransactionFile);
  std::optional<CsvItemReader> exists = CsvItemReader::OpenFile(file);
  if (!exists) {
    ToolStops(p, kTool, std::string(kMasterTransactionFile) + " is not in " + folder.string() + ". Nothing was changed.");
    return false;
  }
  ToolHourglass hourglass(p);
  const Bytes bytes = ReadWholeFile(file);
  std::vector<TransactionRow> moves;
  std::string problem;
  if (!ReadOldSeasonMoves(std::string(bytes.begin(), bytes.end()), p.directory->TeamTable[1].TeamSeasonYear, moves,
                          problem)) {
    ToolStops(p, kTool, std::string(kMasterTransactionFile) + ": " + problem);
    return false;
  }
  // The index holds positions in the moves, which therefore must not be reordered or dropped
  // during the pass.
  const TransactionIndex byPlayer = IndexTransactionsByPlayer(moves);
  WorkingSet& w = *p.working;
  EveryTeamInUse(p, [&](int team) {
    const std::string city = p.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity;
    const std::string key = UpperText(Left(city + std::string(5, ' '), 5));
    for (int place = 1; place <= kRosterPlaces; ++place) {
      PlayerRecord& r = w.PlayerTable[1][place];
      // The reset comes before the lookup, so a player without moves also ends with neutral dates,
      // and a second import does not build on the first.
      SetNeutralAvailabilityDates(r);
      auto it = byPlayer.find(UpperText(Trim(r.LastName)) + UpperText(Left(Trim(r.FirstName), 3)));
      if (it == byPlayer.end()) continue;
      for (std::size_t i : it->second) {
        const TransactionRow& m = moves[i];
        // Players of different teams can share a key; a move has to name this team on one side to
        // count here.
        if (UpperText(Left(m.team1, 5)) != key && UpperText(Left(m.team2, 5)) != key) continue;
        ApplyMove(r, m, key);
      }
    }
  });
  // The number told is that of the season's moves in the list, whether or not a rostered player
  // matched them.
  ToolMessage(p, SignedText(static_cast<long long>(moves.size())) + " Transactions Completed!");
  return true;
}

void RunOldSeasonTransactions(Program& p) {
  ImportOldSeasonTransactions(p, LoadToolFolders(p)[ToolFolder::TransactionLists]);
}

}  // namespace bb
