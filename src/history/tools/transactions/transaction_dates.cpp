/*
 * Gives the transaction tools their common steps: indexing rows by player, reading and setting the
 * dates of a player record, and walking the teams in use through slot 1. The date setters write
 * month and day together, so a half-changed date cannot arise. They check neither range nor order;
 * that is left to the tools.
 */
#include "history/tools/transactions/transaction_dates.h"

#include <cstdint>

#include "history/tools/league_passes.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/journal/journal.h"
#include "store/team/kept_team_files.h"
#include "store/team/team_io.h"

namespace bb {

TransactionIndex IndexTransactionsByPlayer(const std::vector<TransactionRow>& rows) {
  TransactionIndex index;
  // Positions are stored instead of rows, in rising order, so the rows must stay unchanged while
  // the index is in use.
  for (std::size_t i = 0; i < rows.size(); ++i) index[rows[i].player].push_back(i);
  return index;
}

bool UnavailableByTransactionDates(const PlayerRecord& r, SeasonDay date) {
  return OutsideAvailabilityWindow(r, date.month, date.day) || InsideInactivePeriod(r, date.month, date.day);
}

namespace {
// The record keeps months and days as single bytes; a value above 255 would wrap without notice.
std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(v); }
}  // namespace

void SetWindowStart(PlayerRecord& r, SeasonDay date) {
  r.AvailableFromMonth = Byte(date.month);
  r.AvailableFromDay = Byte(date.day);
}

void SetWindowEnd(PlayerRecord& r, SeasonDay date) {
  r.AvailableToMonth = Byte(date.month);
  r.AvailableToDay = Byte(date.day);
}

// The period number must be 0 to 4, as none of the four period functions tests it.
SeasonDay PeriodStart(const PlayerRecord& r, int k) {
  const auto i = static_cast<std::size_t>(k);
  return {r.InactiveStartMonth[i], r.InactiveStartDay[i]};
}

SeasonDay PeriodStop(const PlayerRecord& r, int k) {
  const auto i = static_cast<std::size_t>(k);
  return {r.InactiveStopMonth[i], r.InactiveStopDay[i]};
}

void SetPeriodStart(PlayerRecord& r, int k, SeasonDay date) {
  const auto i = static_cast<std::size_t>(k);
  r.InactiveStartMonth[i] = Byte(date.month);
  r.InactiveStartDay[i] = Byte(date.day);
}

void SetPeriodStop(PlayerRecord& r, int k, SeasonDay date) {
  const auto i = static_cast<std::size_t>(k);
  r.InactiveStopMonth[i] = Byte(date.month);
  r.InactiveStopDay[i] = Byte(date.day);
}

// The destructor writes "N" whatever the flag held before, so two of these on the same flag must
// not be nested: the inner one would lower it for the outer.
RaisedTransactionFlag::RaisedTransactionFlag(Program& p, std::string WorkingSet::*flag) : p_(p), flag_(flag) {
  (*p_.working).*flag_ = "Y";
}

RaisedTransactionFlag::~RaisedTransactionFlag() { (*p_.working).*flag_ = "N"; }

void CheckEveryTeamInUse(Program& p, Journal& j, const std::function<void(int team)>& check) {
  WorkingSet& w = *p.working;
  // Both helpers live for the whole loop, so they cover all the team loads and end on an exception
  // too.
  KeepTeamFiles keep(p);
  ManagerWriteBackTo writeBack(p, j);
  for (int team : TeamsInUse(p)) {
    // Slot and team numbers must be in place before LoadTeam. The next round reuses slot 1, so
    // `check` has to take what it needs before it returns.
    w.TeamSlot = 1;
    w.SlotTeamNumber[1] = team;
    w.CurrentTeam = team;
    LoadTeam(p);
    check(team);
  }
}

std::string UpperText(const std::string& text) { return UpperCp1252(text); }

}  // namespace bb
