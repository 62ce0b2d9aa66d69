// "Real Salaries": every player's real salary from the first vendor's salary list of
// the season, matched by name ("Last, First"), then by the first five letters of the
// last name with the first name; every salary below the league minimum raised to it,
// and those players listed in a report.
//
// A few of the vendor's names differ from the player files' and one name may be borne
// by two players of a season: both are rules of a small data file beside the salary
// list ("Salary-Name-Rules.txt", optional), never names kept in the program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct Program;

inline constexpr const char* kSalaryNameRulesFile = "Salary-Name-Rules.txt";

// The name rules: `form,"vendor's text","player file's text"` and `shared,"name"`.
struct SalaryNameRules {
  std::vector<std::pair<std::string, std::string>> forms;
  std::vector<std::string> shared;
};
SalaryNameRules ReadSalaryNameRules(const std::filesystem::path& file);

struct RealSalaryResult {
  bool done = false;
  std::vector<std::string> report;  // the report's lines
};

// The salary list "ZTSALARIES<year>.csv" of `folder` (year: team 1's season) into the
// active league, with `minimum` as the league minimum.
RealSalaryResult ImportRealSalaries(Program& p, const std::filesystem::path& folder, std::int32_t minimum);

// The button: "Import salary?", the import from the first vendor's folder with the
// minimum of the vendor tools' settings, the report, "DONE!".
void RunRealSalaries(Program& p);

}  // namespace bb
