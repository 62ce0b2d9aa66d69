#include "history/era_import.h"

#include "history/tools/tool_folders.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "program/program.h"
#include "history/tools/tool_folders.h"
#include "platform/files/csv_items.h"
#include "platform/numbers/numbers.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/text_file.h"
#include "program/era_state.h"
#include "store/catalog/era_table.h"

namespace bb {
namespace fs = std::filesystem;

namespace {

// Items per record of each table; the first record of every file is its header.
constexpr std::size_t kBattingItems = 28;
constexpr std::size_t kPitchingItems = 33;
constexpr std::size_t kFieldingItems = 21;

// Rates above this many per 1000 at-bats are taken as bad data and dropped.
constexpr double kMostPerThousand = 50;

struct LeagueFiles {
  CsvItemReader batting, pitching, fielding;
};

// At-bats of each league season read in this run, the divisor of every rate.
class AtBatsTable {
 public:
  AtBatsTable() : ab_(kEraRecordCount, 0.0) {}
  double& operator()(int league, int year) { return ab_.at(EraRecordNumber(league, year) - 1); }

 private:
  std::vector<double> ab_;
};

std::string PaddedName(std::string_view name) {
  std::string s(name);
  s.resize(kEraLeagueNameWidth, ' ');
  return s;
}

// The season of a record, when it is one the table holds.
std::optional<int> SeasonOf(const CsvRecord& rec) {
  double season = rec.Number(1);
  if (season < kEraFirstYear || season >= kEraLastYear + 1) return std::nullopt;
  return static_cast<int>(season);
}

// Games per team: the teams' games over the number of teams, rounded; lengths near the
// modern and the old schedule are snapped to them, and the strike-shortened and
// otherwise odd seasons get their real lengths.
std::int16_t SeasonGames(int season, double teamGames, double teams) {
  long long games = IntFloor(teamGames / teams + 0.5);
  if (games >= 160 && games <= 163) games = 162;
  if (games >= 150 && games <= 155) games = 154;
  switch (season) {
    case 1972: games = 156; break;
    case 1981: games = 112; break;
    case 1994: games = 114; break;
    case 1995: games = 144; break;
    default: break;
  }
  return ClampToInt16(games);
}

void ApplyBattingRecord(EraRecord& r, const EraFileLeague& fl, int season, const CsvRecord& rec,
                        double atBats) {
  auto rate = [&](std::size_t item) { return rec.Number(item) / atBats * 1000.0; };
  r.EraLeagueName = PaddedName(fl.name);
  r.EraSeasonGames = SeasonGames(season, rec.Number(6), rec.Number(2));
  r.EraRunsPerGame = rec.Number(5);
  r.EraHits = rate(10);
  r.EraDoubles = rate(11);
  r.EraTriples = rate(12);
  r.EraHomeRuns = rate(13);
  r.EraStolenBases = rate(15);
  r.EraWalks = rate(17);
  r.EraStrikeouts = rate(18);
  r.EraDoublePlays = rate(24);
  r.EraHitByPitch = rate(25);
  r.EraSacrificeHits = rate(26);
  r.EraSacrificeFlies = rate(27);
  for (double* v : {&r.EraSacrificeHits, &r.EraSacrificeFlies, &r.EraDoublePlays, &r.EraHitByPitch}) {
    if (*v > kMostPerThousand) *v = 0;
  }
}

// A season without at-bats or teams has no rates to give; it is passed over like a
// season the file does not hold.
void ReadBatting(Program& p, const EraFileLeague& fl, CsvItemReader& in, AtBatsTable& atBats) {
  in.Skip(kBattingItems);
  CsvRecord rec;
  while (in.ReadRecord(kBattingItems, rec)) {
    auto season = SeasonOf(rec);
    if (!season) continue;
    double ab = rec.Number(8);
    if (ab <= 0 || rec.Number(2) <= 0) continue;
    atBats(fl.league, *season) = ab;
    ApplyBattingRecord(p.era->EraTable(fl.league, *season), fl, *season, rec, ab);
  }
}

void ReadPitching(Program& p, const EraFileLeague& fl, CsvItemReader& in) {
  in.Skip(kPitchingItems);
  CsvRecord rec;
  while (in.ReadRecord(kPitchingItems, rec)) {
    if (auto season = SeasonOf(rec)) p.era->EraTable(fl.league, *season).EraEarnedRunAverage = rec.Number(6);
  }
}

// Errors need the season's at-bats from the batting table; a season the batting table
// did not give is passed over.
void ReadFielding(Program& p, const EraFileLeague& fl, CsvItemReader& in, AtBatsTable& atBats) {
  in.Skip(kFieldingItems);
  CsvRecord rec;
  while (in.ReadRecord(kFieldingItems, rec)) {
    auto season = SeasonOf(rec);
    if (!season) continue;
    double ab = atBats(fl.league, *season);
    if (ab <= 0) continue;
    p.era->EraTable(fl.league, *season).EraErrors = rec.Number(12) / ab * 1000.0;
  }
}

void NameEveryLeague(EraRecordTable& t) {
  for (int year = kEraFirstYear; year <= kEraLastYear; ++year) {
    for (int league = 1; league <= kEraLeagueCount; ++league) {
      bool negroLeague = league == 5 && year <= 1950;
      t(league, year).EraLeagueName = PaddedName(negroLeague ? "Negro League" : "NoName");
    }
  }
}

bool IsEmptySeason(const EraRecord& r) { return r.EraSeasonGames == 0 || r.EraHits == 0; }

// The season length and every rate but stolen bases; the name stays.
void CopySeason(EraRecord& to, const EraRecord& from) {
  to.EraSeasonGames = from.EraSeasonGames;
  to.EraHits = from.EraHits;
  to.EraDoubles = from.EraDoubles;
  to.EraTriples = from.EraTriples;
  to.EraHomeRuns = from.EraHomeRuns;
  to.EraStrikeouts = from.EraStrikeouts;
  to.EraWalks = from.EraWalks;
  to.EraSacrificeHits = from.EraSacrificeHits;
  to.EraSacrificeFlies = from.EraSacrificeFlies;
  to.EraHitByPitch = from.EraHitByPitch;
  to.EraDoublePlays = from.EraDoublePlays;
  to.EraErrors = from.EraErrors;
  to.EraRunsPerGame = from.EraRunsPerGame;
  to.EraEarnedRunAverage = from.EraEarnedRunAverage;
}

// Seasons of the two major leagues after the last one with data repeat it.
void FillForward(EraRecordTable& t) {
  for (int year = 2017; year <= kEraLastYear; ++year) {
    for (int league = 1; league <= 2; ++league) {
      if (IsEmptySeason(t(league, year))) CopySeason(t(league, year), t(league, year - 1));
    }
  }
}

// Every other league without data of its own plays like league 1 of that season.
void FillAcross(EraRecordTable& t) {
  for (int year = kEraFirstYear; year <= kEraLastYear; ++year) {
    for (int league = 2; league <= kEraLeagueCount; ++league) {
      if (IsEmptySeason(t(league, year))) CopySeason(t(league, year), t(1, year));
    }
  }
}

void SetProblem(std::string* problem, std::string text) {
  if (problem) *problem = std::move(text);
}

// Every input file, read before anything changes.
std::optional<std::vector<LeagueFiles>> OpenInputs(const fs::path& folder, std::string* problem) {
  std::vector<LeagueFiles> all;
  for (const auto& fl : kEraFileLeagues) {
    std::optional<CsvItemReader> parts[3];
    const char* kinds[3] = {"Batting", "Pitching", "Fielding"};
    for (int k = 0; k < 3; ++k) {
      fs::path file = EraInputFile(folder, fl.code, kinds[k]);
      if (FileExists(file)) parts[k] = CsvItemReader::OpenFile(file);
      if (!parts[k]) {
        SetProblem(problem, "Era data file missing: " + file.string());
        return std::nullopt;
      }
    }
    all.push_back({std::move(*parts[0]), std::move(*parts[1]), std::move(*parts[2])});
  }
  return all;
}

}  // namespace

fs::path EraInputFile(const fs::path& folder, std::string_view code, std::string_view kind) {
  std::string name(code);
  name += ' ';
  name += kind;
  name += ".csv";
  return InFolder(folder, name);
}

bool ImportEraData(Program& p, std::string* problem) {
  auto inputs = OpenInputs(p.era->EraDataFolder, problem);
  if (!inputs) return false;
  EraRecordTable& t = p.era->EraTable;
  NameEveryLeague(t);
  AtBatsTable atBats;
  for (std::size_t i = 0; i < kEraFileLeagues.size(); ++i) {
    const EraFileLeague& fl = kEraFileLeagues[i];
    ReadBatting(p, fl, (*inputs)[i].batting, atBats);
    ReadPitching(p, fl, (*inputs)[i].pitching);
    ReadFielding(p, fl, (*inputs)[i].fielding, atBats);
  }
  FillForward(t);
  FillAcross(t);
  try {
    SaveEraTable(p);
  } catch (const std::exception& e) {
    SetProblem(problem, e.what());
    return false;
  }
  return true;
}

// The import and then the load's repairs: the file is the one a load would leave,
// the same bytes whatever table the import started from.
bool ImportAndSettleEraData(Program& p, std::string* problem) {
  if (!ImportEraData(p, problem)) return false;
  try {
    SettleEraTable(p);
    return true;
  } catch (const std::exception& e) {
    SetProblem(problem, e.what());
    return false;
  }
}

void BaseballEraDataFrameCommand(Program& p) {
  std::string problem;
  if (ImportAndSettleEraData(p, &problem)) {
    p.Prompt().Message("DONE!", "DONE!");
  } else {
    p.Prompt().Message(problem, problem, PromptButtons::Ok, PromptIcon::Warning);
  }
}

void LoadEraDataFolder(Program& p) { p.era->EraDataFolder = LoadToolFolders(p)[ToolFolder::EraTables]; }

bool SetEraDataFolder(Program& p, const fs::path& folder) {
  if (folder.empty()) return false;
  p.era->EraDataFolder = folder;
  return SetToolFolder(p, ToolFolder::EraTables, folder);
}

bool BuildEraTableFile(const fs::path& eraFolder, const fs::path& programFolder, std::string* problem) {
  std::error_code ec;
  fs::create_directories(programFolder, ec);
  fs::path scratch = programFolder / (".era-build-" + std::to_string(::getpid()));
  fs::remove_all(scratch, ec);
  if (!fs::create_directories(scratch, ec)) {
    SetProblem(problem, "cannot create " + scratch.string());
    return false;
  }
  bool ok = false;
  {
    Program p;
    p.folders.ProgramFolder = scratch;
    p.era->EraDataFolder = eraFolder;
    try {
      LoadEraTable(p);
      ok = ImportAndSettleEraData(p, problem);
      if (ok) {
        if (!RenameNoted(p.ProgramFile(kEraFileName), InFolder(programFolder, kEraFileName)))
          throw std::runtime_error("the era table cannot be moved into " + programFolder.string());
      }
    } catch (const std::exception& e) {
      SetProblem(problem, e.what());
      ok = false;
    }
  }
  fs::remove_all(scratch, ec);
  return ok;
}

}  // namespace bb
