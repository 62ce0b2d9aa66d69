/*
 * Gathers the player records of the season packages into one catalog. Each package is checked by
 * its listing, unpacked into the work folder and opened there as if it were the active league, so
 * that the ordinary team loading can run over it; its player file is then read back and its
 * records are added to a buffer. The active league's state is kept aside for the length of that
 * loop and put back before the output is written. A package that fails its check or its unpacking
 * is noted in the run and the loop goes on with the next.
 */
#include "history/tools/history_files/player_catalog.h"

#include <algorithm>
#include <system_error>

#include "history/tools/history_files/history_folders.h"
#include "history/tools/league_passes.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/team_directory.h"

namespace bb {

namespace fs = std::filesystem;

namespace {

// Resizing also cuts: "St" at width 3 gets one blank, while "Stlx" loses its last letter.
std::string Padded(std::string s, std::size_t width) {
  s.resize(width, ' ');
  return s;
}

// Both kinds of slash count as separators, whichever the archive was written with.
std::string BareName(const std::string& name) {
  const std::size_t cut = name.find_last_of("/\\");
  return cut == std::string::npos ? name : name.substr(cut + 1);
}

// Why a package cannot be catalogued, or empty. Only its listing is read: none of
// its entries is followed.
std::string PackageProblem(const fs::path& package) {
  std::string error;
  const std::vector<std::string> names = ListArchive(package, &error);
  // An archive that lists nothing is refused too, whether or not the listing gave an error text.
  if (names.empty()) return "cannot be read as an archive" + (error.empty() ? std::string() : ": " + error);
  int teams = 0, players = 0;
  for (const std::string& name : names) {
    if (!IsSafeEntryName(name)) return "holds the unsafe member \"" + name + "\"";
    // Only the exact name at the top level counts here. Any other spelling or place, such as
    // "old/TEAMDATA", falls to the last branch and refuses the package, so there is no doubt which
    // member is meant.
    if (name == kTeamFileName) {
      ++teams;
    } else if (name == kPlayerFileName) {
      ++players;
    } else {
      const std::string folded = FoldCase(BareName(name));
      if (folded == FoldCase(kTeamFileName) || folded == FoldCase(kPlayerFileName))
        return "holds a second member named like \"" + BareName(name) + "\" (\"" + name + "\")";
    }
  }
  // Reached with every name checked; an exact name listed twice gives a count of 2 and fails here.
  if (teams != 1 || players != 1) return "does not hold the members \"Teamdata\" and \"ZTPLAYER\" once each";
  return {};
}

// Every file of the work folder but its mark removed.
void EmptyWorkFolder(const fs::path& work) {
  // Call this only after PrepareWorkFolder has accepted the folder, because everything but the
  // mark goes, subfolders included. The mark must stay, or the next run would refuse the folder as
  // not its own.
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(work)) {
    if (e.path().filename() == kCatalogWorkMark) continue;
    fs::remove_all(e.path(), ec);
  }
}

// The work folder made with its mark, or the problem: a folder of that name the tool
// did not make is left alone.
std::string PrepareWorkFolder(const fs::path& work) {
  std::error_code ec;
  // A folder with the mark is accepted with whatever an earlier run left in it; it is emptied
  // before each unpacking.
  if (fs::exists(work, ec)) {
    if (!fs::exists(work / kCatalogWorkMark, ec))
      return "The folder " + work.string() + " was not made by this tool; it is left as it is.";
  } else {
    fs::create_directory(work, ec);
    if (ec) return "The work folder " + work.string() + " cannot be made: " + ec.message();
    // The mark is an empty file, since only its presence is tested.
    WriteWholeFile(work / kCatalogWorkMark, Bytes{});
  }
  return {};
}

// The active league's folder and what reading a package's team directory replaces
// (teams, managers, era rows, playoffs) put back however the work ends: copied back,
// not read again, so nothing of the active league is written.
struct ActiveLeagueKept {
  // The members after the reference are full copies, taken when the object is made. The destructor
  // moves them back into the same state objects, so the program's pointers to them stay as they
  // were.
  Program& p;
  fs::path folder;
  DirectoryState directory;
  CalendarState calendar;
  EraState era;
  explicit ActiveLeagueKept(Program& program)
      : p(program),
        folder(program.folders.ActiveLeagueFolder),
        directory(*program.directory),
        calendar(*program.calendar),
        era(*program.era) {}
  // Runs on every way out of the enclosing block, an exception included.
  ~ActiveLeagueKept() {
    p.folders.ActiveLeagueFolder = folder;
    *p.directory = std::move(directory);
    *p.calendar = std::move(calendar);
    *p.era = std::move(era);
  }
};

}  // namespace

// Works in three steps: trim the given code, replace it by city within the team's half of the
// numbers (1 to 40 or 41 to 80), then settle the capitals of six codes. A city or team number
// without a rule keeps its trimmed code.
std::string CatalogAbbreviation(int team, std::string_view abbreviation, std::string_view city, int seasonYear) {
  std::string abbr = Trim(std::string(abbreviation));
  // Padding first gives six characters to compare even for a shorter city; "St. Louis" is matched
  // as "St. Lo".
  const std::string start = Padded(std::string(city), 15).substr(0, 6);
  if (team >= 1 && team <= 40) {
    // The season decides for two cities: New York is "NYG" through 1959 and "NYN" from 1960;
    // Milwaukee keeps its own code through 1909, is "Mbr" from 1910 to 1968 and "Mil" from 1969.
    if (start == "St. Lo") abbr = "Stl";
    else if (start == "New Yo") abbr = seasonYear < 1960 ? "NYG" : "NYN";
    else if (start == "Chicag") abbr = "CHN";
    else if (start == "Philad") abbr = "Phi";
    else if (start == "Boston") abbr = "BSN";
    else if (start == "Milwau") abbr = seasonYear <= 1909 ? abbr : seasonYear <= 1968 ? "Mbr" : "Mil";
    else if (start == "Los An") abbr = "LAN";
    else if (start == "Brookl") abbr = "Bro";
  } else if (team >= 41 && team <= 80) {
    // The same city gets another code in this half, so Chicago is "CHA" here and "CHN" above.
    // Washington is "WSS" through 1980 and "Was" after.
    if (start == "St. Lo") abbr = "SLB";
    else if (start == "New Yo") abbr = "NYA";
    else if (start == "Chicag") abbr = "CHA";
    else if (start == "Philad") abbr = "PHA";
    else if (start == "Boston") abbr = "Bos";
    else if (start == "Anahei" || start == "Los An") abbr = "LAA";
    else if (start == "Washin") abbr = seasonYear <= 1980 ? "WSS" : "Was";
  }
  // These clubs' codes are spelt with one capital, whatever the record holds.
  const std::string folded = FoldCase(abbr);
  // The comparison ignores case, so "PIT" comes back as "Pit"; "PHA" matches none of the six and
  // stays.
  for (std::string_view spelt : {"Det", "Cle", "Pit", "Phi", "Cin", "Hou"})
    if (folded == FoldCase(spelt)) return std::string(spelt);
  return abbr;
}

// The edition year itself is left out: an edition of 2021 ends with "ZT2020-162-GAMES.zip". For
// 1884 the list gives "ZT1884.zip", then the American Association's package, then the Union
// Association's. The catalog's records follow this order.
std::vector<std::string> CatalogPackageNames(int editionYear) {
  std::vector<std::string> names;
  for (int year = 1880; year <= editionYear - 1; ++year) {
    const std::string zt = "ZT" + std::to_string(year);
    names.push_back(zt + (year == 2020 ? "-162-GAMES" : "") + ".zip");
    if (year >= 1882 && year <= 1891) names.push_back(zt + "AmericanAssociation.zip");
    if (year == 1914 || year == 1915) names.push_back(zt + "FederalLeague.zip");
    if (year == 1884) names.push_back(zt + "UnionAssociation.zip");
    if (year == 1890) names.push_back(zt + "PlayersLeague.zip");
  }
  return names;
}

bool BuildPlayerCatalog(Program& p, const ToolFolders& folders, CatalogRun& run, std::string* problem,
                        const ZipLimits& limits) {
  run = {};
  auto fail = [&](std::string text) {
    if (problem) *problem = std::move(text);
    return false;
  };
  const fs::path root = folders[ToolFolder::HistoryRoot];
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return fail("The history root " + root.string() + " does not exist.");
  const fs::path work = InFolder(root, kCatalogWorkFolder);
  if (std::string why = PrepareWorkFolder(work); !why.empty()) return fail(why);

  Bytes catalog;
  std::vector<std::string> abbreviations;
  {
    // Declared inside this block so that the active league is back before any output is written.
    ActiveLeagueKept kept(p);
    WorkingSet& w = *p.working;
    for (const std::string& name : CatalogPackageNames(folders.EditionYear)) {
      const fs::path package = InFolder(folders[ToolFolder::SeasonPackages], name);
      if (!fs::is_regular_file(package, ec)) continue;  // a season not shipped adds nothing
      ShowToolProgress(p, name);
      if (std::string why = PackageProblem(package); !why.empty()) {
        run.problems.push_back(name + " " + why + ".");
        continue;
      }
      // Emptied before each package, so that no file of the one before can be read as this one's.
      EmptyWorkFolder(work);
      const ZipResult unpacked = ExtractArchive(package, work, limits, {true, {kTeamFileName, kPlayerFileName}});
      if (!unpacked.ok) {
        std::string why = name + " cannot be unpacked: " + unpacked.error;
        for (const std::string& refused : unpacked.refused) why += " \"" + refused + "\"";
        run.problems.push_back(why);
        // A failed unpacking may have left part of a file behind.
        EmptyWorkFolder(work);
        continue;
      }
      // The folder has to be switched before the directory is loaded, since the load and the pass
      // after it work on the active league.
      p.folders.ActiveLeagueFolder = work;
      LoadTeamDirectory(p);
      // The pass brings each team's roster into the working set, where the callback changes the
      // team's code first and then stamps it on the players. Swapping the two would stamp the old
      // code.
      EveryTeamInUse(
          p,
          [&](int team) {
            TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
            t.TeamAbbreviation = CatalogAbbreviation(team, t.TeamAbbreviation, t.TeamCity, t.TeamSeasonYear);
            for (int k = 1; k <= kRosterPlaces; ++k) {
              PlayerRecord& r = w.PlayerTable[1][static_cast<std::size_t>(k)];
              r.OriginalTeam = t.TeamAbbreviation;
              r.OriginalTeamMarker = 99;
            }
          },
          TeamRange::LeagueTeams);
      // Taken once after the pass; it serves both the abbreviations list and the test of each
      // player's team below.
      const std::vector<int> inUse = TeamsInUse(p, TeamRange::LeagueTeams);
      for (int team : inUse) {
        const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
        // Fixed columns: three characters of code, a blank, fifteen of city, 19 in all.
        abbreviations.push_back(Padded(t.TeamAbbreviation, 3) + " " + Padded(t.TeamCity, 15));
      }
      // Read only after the pass, so the records come as the team load and save left them.
      const PlayerFileTable players = ReadPlayerFileTable(work / kPlayerFileName);
      for (std::int64_t n = 1; n <= players.count; ++n) {
        PlayerRecord r = players.records[static_cast<std::size_t>(n)];
        const int team = r.PlayerTeamNumber;
        // A player whose team number is outside 1 to 80, or names a team not in use, is left out.
        // The range test comes first, so the team table is indexed only with a number that passed
        // it.
        if (team < 1 || team > 80 || std::find(inUse.begin(), inUse.end(), team) == inUse.end()) continue;
        const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
        // The tag is set again from the team table, so it rests on the team number the record
        // carries and not on a roster place.
        r.OriginalTeam = t.TeamAbbreviation;
        r.OriginalTeamMarker = 99;
        r.StatParkNumber = t.TeamHomeParkNumber;
        // The record's own number is not changed, so from the second package on it need not agree
        // with the record's place in the catalog.
        const Bytes bytes = EncodePlayerRecord(r);
        catalog.insert(catalog.end(), bytes.begin(), bytes.end());
        ++run.records;
      }
      // Reached only by a package whose records are all in the buffer.
      run.packages.push_back(name);
    }
  }

  try {
    const fs::path catalogFolder = InFolder(root, kCatalogFolder);
    const fs::path careerFolder = InFolder(root, kCareerFolder);
    for (const fs::path& folder : {catalogFolder, careerFolder}) fs::create_directory(folder, ec);
    Bytes lines;
    for (const std::string& line : abbreviations) {
      lines.insert(lines.end(), line.begin(), line.end());
      lines.push_back('\r');
      lines.push_back('\n');
    }
    WriteWholeFile(InFolder(ToolOutputFolder(folders), kCatalogAbbreviationsFile), lines);
    // The career file is made empty.
    WriteWholeFile(InFolder(careerFolder, "ZTPlayer"), Bytes{});
    ReplayJournal(catalogFolder);
    Journal j(catalogFolder);
    j.AddNewFile(InFolder(catalogFolder, kCatalogFile), std::move(catalog));
    j.Commit();
  } catch (const std::exception& e) {
    return fail(std::string("The catalog cannot be written: ") + e.what());
  }
  return true;
}

void RunCreatePlayerCatalog(Program& p) {
  const ToolFolders folders = LoadToolFolders(p);
  CatalogRun run;
  std::string problem;
  bool built = false;
  {
    ToolHourglass hourglass(p);
    built = BuildPlayerCatalog(p, folders, run, &problem);
  }
  if (!built) {
    ToolStops(p, "Create ZTPlayer-CATALOG", problem);
    return;
  }
  // Skipped packages do not make the run fail: they are listed here, and the count of records
  // still follows.
  if (!run.problems.empty()) {
    std::string text = "These packages were skipped:";
    for (const std::string& why : run.problems) text += "\n" + why;
    ToolStops(p, "Create ZTPlayer-CATALOG", text);
  }
  ToolMessage(p, std::to_string(run.records) + " Player Records In The Catalog!");
}

}  // namespace bb
