// "Transactions.txt": the season's transactions from a text list of the transaction
// lists folder registered as availability windows and inactive periods. Each record
// holds the year, the date, a team code, "Last, First", a kind (A joins, D leaves) and
// a quoted type letter (T trade, M/O/D off the active roster, C/A back on it, F a
// signing). A record names every player of the team whose last name and first
// initial it begins with.
//
// A trade of a kind other than A or D is a list the tool does not understand: it says
// so and stops, and the league is left as it was.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "history/tools/transactions/transaction_dates.h"

namespace bb {

struct Program;

inline constexpr const char* kTransactionsTextFile = "Transactions.txt";

// The list's records of `seasonYear` in list order: kind in `kind`, the type letter in
// `team2`, the team code (in capitals, the six old codes replaced) in `team1`, the name
// in capitals in `player`. False with `problem` set when the list ends inside a record.
bool ReadTransactionsText(const std::string& text, int seasonYear, std::vector<TransactionRow>& rows,
                          std::string& problem);

// The registration; false (the person told, nothing written) when the list is
// missing, cut short or holds a trade of an unknown kind.
bool RegisterTransactionsText(Program& p, const std::filesystem::path& folder);

// The button, with the caption of "TransactionsCommand" as its progress.
void RunTransactionsText(Program& p);

}  // namespace bb
