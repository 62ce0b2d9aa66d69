// What the transaction tools share: the dates they write (the availability window and
// the five inactive periods of records/player/availability_dates.h, which the roster
// screen and the team load read too), the steps a transaction makes on them, the
// index of a list's rows by player name, and the flags that tell a team load to leave
// the dates as stored while a tool works.
//
// The tools write only the window and period fields; each one steps dates back with
// the month lengths of its own (history/tools/season_days.h).
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "history/tools/season_days.h"
#include "records/player/availability_dates.h"

namespace bb {

struct Program;
struct PlayerRecord;
struct WorkingSet;
class Journal;

// One transaction as a tool holds it while it works: whom it names (the tool's own
// key), its date, what happened and the teams involved.
struct TransactionRow {
  std::string player;
  SeasonDay date;
  std::string kind;  // the tool's letters or code text
  int code = 0;      // a numeric type, where the list has one
  std::string team1;
  std::string team2;
  int team1Number = 0;
  int team2Number = 0;
};

// The rows of a list by player key, each key's rows in list order.
using TransactionIndex = std::unordered_map<std::string, std::vector<std::size_t>>;
TransactionIndex IndexTransactionsByPlayer(const std::vector<TransactionRow>& rows);

// Whether the dates keep the player off his team on `date` (outside the window, or
// inside a complete period): what the game makes of them with the league rule that
// uses transaction dates on.
bool UnavailableByTransactionDates(const PlayerRecord& r, SeasonDay date);

// The steps of a transaction on one player's dates.
void SetWindowStart(PlayerRecord& r, SeasonDay date);
void SetWindowEnd(PlayerRecord& r, SeasonDay date);
// Period k (0..4).
SeasonDay PeriodStart(const PlayerRecord& r, int k);
SeasonDay PeriodStop(const PlayerRecord& r, int k);
void SetPeriodStart(PlayerRecord& r, int k, SeasonDay date);
void SetPeriodStop(PlayerRecord& r, int k, SeasonDay date);

// The last day of the season, the stop the tools give a period that runs to its end.
inline constexpr SeasonDay kSeasonLastDay{12, 31};

// A program-wide "Y"/"N" flag of the working set raised for as long as it lives and
// lowered on every way out, a failure included.
class RaisedTransactionFlag {
 public:
  RaisedTransactionFlag(Program& p, std::string WorkingSet::*flag);
  ~RaisedTransactionFlag();
  RaisedTransactionFlag(const RaisedTransactionFlag&) = delete;
  RaisedTransactionFlag& operator=(const RaisedTransactionFlag&) = delete;

 private:
  Program& p_;
  std::string WorkingSet::*flag_;
};

// Each team in use loaded into slot 1 and handed to `check`; nothing is saved, and
// what the loads themselves write back is queued into `j` for the caller's commit.
void CheckEveryTeamInUse(Program& p, Journal& j, const std::function<void(int team)>& check);

// A text in capitals, as the tools compare codes and names (8-bit text).
std::string UpperText(const std::string& text);

}  // namespace bb
