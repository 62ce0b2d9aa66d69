// "Old Season Transaction Import": an older season's availability windows and
// inactive periods from the master list of player moves that covers many seasons
// ("Master Transaction File TEXT" in the transaction lists folder). Each move gives a
// date (MM/DD/YYYY), the player's first and last name, where he came from and where
// he went: a team's city, "DL" or "NONE". Teams are known by the first five letters
// of their city, players by the last name and the first three letters of the first.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "history/tools/transactions/transaction_dates.h"

namespace bb {

struct Program;

inline constexpr const char* kMasterTransactionFile = "Master Transaction File TEXT";

// The moves of `seasonYear` in list order (player: last name and first three letters
// of the first, in capitals; team1 where he came from, team2 where he went). False
// with `problem` set when the list ends inside a move.
bool ReadOldSeasonMoves(const std::string& text, int seasonYear, std::vector<TransactionRow>& moves,
                        std::string& problem);

// The import; false (the person told, nothing written) when the list is missing or
// cut short.
bool ImportOldSeasonTransactions(Program& p, const std::filesystem::path& folder);

// The button: the import, then "<n> Transactions Completed!".
void RunOldSeasonTransactions(Program& p);

}  // namespace bb
