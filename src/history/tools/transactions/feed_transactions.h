// "Stats Inc Transactions": the second vendor's transaction list "Trans_csv.txt" of
// the active league turned into availability windows and inactive periods. Each line
// names a player, a date ("05-JUN-..."), a numeric type and two teams by full name;
// the teams' numbers follow the vendor's own numbering of the clubs.
//
// The lines are worked from the last but one back to the first (the file's last line
// is never applied); the working copy stays in memory. Every player of the league
// starts from the neutral dates, and the team loads leave the dates as stored while
// the import runs.
#pragma once

#include <string>
#include <vector>

#include "history/tools/transactions/transaction_dates.h"

namespace bb {

struct Program;

// A full team name (trimmed, any case) as the vendor's number: 99 for a name of more
// than three characters not in its table, else 0.
int VendorTeamNumber(const std::string& name);

// The lines of a list as transactions in working order (line n back to line 1 of
// n + 1 lines). False with `problem` set when a line to be applied has no numeric
// type or a date too short to read.
bool ReadFeedTransactions(const std::vector<std::string>& lines, std::vector<TransactionRow>& rows,
                          std::string& problem);

// The import; false (the person told, nothing written) when the list is missing or
// unreadable.
bool ImportFeedTransactions(Program& p);

// The button: the import, then "Done With <n> Transactions!".
void RunFeedTransactions(Program& p);

}  // namespace bb
