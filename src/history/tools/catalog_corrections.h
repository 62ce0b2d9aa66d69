// Repairs of the player catalog's last names (a junior or senior suffix dropped,
// then the name-correction table), and the list of catalog players the people
// table cannot account for, appended to "Corrections.txt" beside the catalog.
//
// The name-correction table is data: the program folder's
// "Catalog-Name-Corrections.txt", one row a line (blank lines and lines starting
// with '#' are left out), fields separated by '|', in Windows-1252:
//   plain|Misspelt|Corrected
//   first|Misspelt|FirstName|Corrected
//   season|Misspelt|=1929|Corrected      (also <1929 and >1929)
//   swapped|Key|LastName                 (a first name standing in the last name)
// The rows are tried in file order; the first row whose key is the record's last
// name decides, whether or not its condition holds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct PlayerRecord;

inline constexpr const char* kCatalogNameCorrectionsFile = "Catalog-Name-Corrections.txt";
inline constexpr const char* kCatalogCorrectionsReport = "Corrections.txt";

struct NameCorrection {
  enum class Kind { Plain, ByFirstName, BySeason, Swapped } kind = Kind::Plain;
  std::string key;          // the misspelt last name (Swapped: the first name standing there)
  std::string corrected;    // the last name it becomes
  std::string firstName;    // ByFirstName: the first name it needs
  char yearTest = '=';      // BySeason: '=', '<' or '>'
  int year = 0;             // BySeason
};

// The rows of a table file; a line that is not a row is told in `problems`
// ("line n: ...") and left out. A missing file is an empty table.
std::vector<NameCorrection> LoadNameCorrections(const std::filesystem::path& file,
                                                std::vector<std::string>* problems = nullptr);

// The suffix strip and the one table row that applies, on `r`. True when the last
// name (or, for a swapped row, both names) changed.
bool CorrectCatalogNames(PlayerRecord& r, const std::vector<NameCorrection>& table);

// The report line of an unmatched catalog player.
std::string CorrectionsLine(std::int64_t catalogNumber, const PlayerRecord& r);

struct CatalogCorrectionRun {
  std::int64_t records = 0;             // CatalogCt
  std::vector<std::int64_t> rewritten;  // catalog numbers written back
  std::vector<std::string> reported;    // the lines appended
};

// The corrections on the catalog under `historyRoot` against the people table of
// `lahman`. False (with `problem`, nothing written) when the people table or the name
// table cannot be read.
bool CorrectCatalog(const std::filesystem::path& lahman, const std::filesystem::path& historyRoot,
                    const std::filesystem::path& nameTable, CatalogCorrectionRun& run, std::string* problem);

// The History Collection's fourth button.
void RunCatalogCorrections(Program& p);

}  // namespace bb
