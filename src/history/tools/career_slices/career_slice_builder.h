// The career-slice run: one slice for every retired player of the people table,
// rated and written into the master collection, the two threshold collections, his
// debut decade's and his birth country's. The whole set is written beside the old
// collections and put in their place by one commit at the end (staged_collections.h),
// so a run that fails or is stopped leaves the old collections.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct ToolFolders;
struct CareerSeasons;
class ToolProgress;

inline constexpr const char* kCareerSliceButton = "CreateZTPLAYERSLiceCommand";
inline constexpr const char* kMissingListFile = "Missing.txt";

// The collection suffixes the run writes, in the order of the tree: master, the two
// thresholds, the debut collections, the countries.
std::vector<std::string> CareerSliceSuffixes();
// The debut collection of a debut year ("-Debut-1950s", "-Debut-Pre-1900").
std::string DebutSuffix(int debutYear);
// The country collection of a birth country as the people table writes it ("D.R."
// gives "-Dominican Republic"); empty for a country without one.
std::string CountrySuffix(const std::string& country);
// Membership of the threshold collections by career totals.
bool InLongCareers(const CareerSeasons& c);
bool InMiddleCareers(const CareerSeasons& c);

struct CareerSliceRun {
  long long all = 0, pitchers = 0, longCareers = 0, middle = 0;
  long long people = 0, active = 0, tooShort = 0;
  // Players a count of whose stopped at the width of its field, with the fields.
  std::vector<std::string> limited;
};

// The run over the folders' tables and catalog into the folders' history root.
// False (with `problem`; the old collections as they were) when an input cannot be
// read, a collection folder is missing or a file cannot be written. `progress` may
// be null; the caption is drawn for about one person in fifty either way.
bool BuildCareerSlices(Program& p, const ToolFolders& folders, ToolProgress* progress, CareerSliceRun& run,
                       std::string* problem);

// The History Collection's fifth button: asks, builds, reports the counts.
void RunCareerSlices(Program& p);

}  // namespace bb
