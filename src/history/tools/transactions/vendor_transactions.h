// "SIS Transactions": the first vendor's transaction list of the season
// ("Transactions_<year>.csv" in its folder, sixteen items a row) turned into every
// rostered player's availability window and inactive periods.
//
// Rows are matched to a player by "First Last" and to a team by its abbreviation. A
// same-day deactivation and activation are taken activation first, a row whose end
// date equals its start date counts from the day after, and a row repeated at once
// counts once. The schedule is left as it is.
#pragma once

#include <filesystem>

namespace bb {

struct Program;

// The list of `folder` for team 1's season into the active league; false (and the
// person told, nothing written) when the list is missing, cut short or a date is not
// month/day/year.
bool ImportVendorTransactions(Program& p, const std::filesystem::path& folder);

// The button: the import from the first vendor's folder, then "<rows> Transactions!".
void RunVendorTransactions(Program& p);

}  // namespace bb
