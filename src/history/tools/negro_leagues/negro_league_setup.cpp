/*
 * Builds whole league folders from the loaded source tables, one season at a time. The seasons are
 * all checked before the first is built; each is then set up, filled with players and finished in
 * a temporary folder, which is moved into place once complete. The store calls work on the active
 * league folder, so the run points it at the season being built and, on failure, back to the last
 * league that stands. The years to build are kept in a small text file.
 */
#include <algorithm>
#include <map>
#include <stdexcept>
#include <system_error>

#include "history/tools/negro_leagues/negro_league_build.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/cut_to_int.h"
#include "platform/numbers/numbers.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/text/text_encoding.h"
#include "platform/files/text_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/address_book_record.h"
#include "records/team_record.h"
#include "store/journal/folder_placement.h"
#include "store/league/address_book.h"
#include "store/league/data_folders.h"
#include "store/league/league_rules.h"
#include "store/league/league_switch.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "store/team/team_io.h"

namespace bb {

namespace fs = std::filesystem;

namespace {

constexpr const char* kNegroTool = "Import Negro League Data";
constexpr const char* kEmptiedFiles[] = {"Teamdata", "ZTPlayer", "ZTPlayer2", "ZTPlayer3",
                                         "ZTManager", "ZTRules", "ZTADDRESSBOOK"};

// The width counts Windows-1252 bytes, so the conversion has to come before the cut.
std::string Cut(std::string_view utf8, std::size_t width) {
  std::string s = Utf8ToCp1252(utf8);
  if (s.size() > width) s.resize(width);
  return s;
}

// The team numbers of a season's team rows (row 2 on), league block by block; 0 past
// the blocks' room.
std::vector<std::pair<std::size_t, int>> SeasonTeams(const SourceTable& teams, int year, std::string* problem) {
  std::vector<std::pair<std::size_t, int>> out;
  std::string lastKey;
  int leagues = 0, team = 0, inLeague = 0;
  for (std::size_t r = 2; r <= teams.Count(); ++r) {
    if (teams.Number(1, r) != year) continue;
    const std::string key(teams.Cell(2, r));
    // A change of key from the season's row before starts a new league, so a league's rows must
    // stand together; split in two, they would count as two leagues.
    if (out.empty() || key != lastKey) {
      lastKey = key;
      ++leagues;
      // Each league has a block of ten numbers: the third starts at 21, and its fourth team is 24.
      team = (leagues - 1) * 10 + 1;
      inLeague = 1;
    } else {
      ++team;
      ++inLeague;
    }
    // A caller that passes no problem text gets no check. The first message is kept; within the
    // limits the numbers run from 1 to 80.
    if (problem && problem->empty() && (inLeague > 10 || leagues > 8))
      *problem = "The season" + SignedText(year) + (leagues > 8 ? " has more than 8 leagues." : " has a league of more than 10 teams.") +
                 " Nothing was built.";
    out.emplace_back(r, team);
  }
  return out;
}

}  // namespace

// Gives the listed years inside the range, rising and once each, whatever the order of the list:
// 1922 1920 1920 with a range of 1920 to 1922 gives 1920, 1922.
std::vector<int> NegroLeagueYears::Years() const {
  std::vector<int> out;
  for (int y = FirstYear; y <= LastYear; ++y)
    if (std::find(BuiltYears.begin(), BuiltYears.end(), y) != BuiltYears.end()) out.push_back(y);
  return out;
}

// A key the file lacks leaves its default value, and lines without a comma are ignored. Where a
// key is repeated, the later line wins.
NegroLeagueYears LoadNegroLeagueYears(const Program& p) {
  NegroLeagueYears years;
  for (const std::string& line : ReadLines(p.DataRoot() / kNegroLeagueYearsFile)) {
    const std::size_t comma = line.find(',');
    if (comma == std::string::npos) continue;
    const std::string key = Trim(line.substr(0, comma));
    const std::string value = line.substr(comma + 1);
    if (key == "FirstYear") years.FirstYear = CutToInt(LeadingNumber(value));
    if (key == "LastYear") years.LastYear = CutToInt(LeadingNumber(value));
    if (key == "BuiltYears") {
      // The list in the file replaces the default one rather than adding to it.
      years.BuiltYears.clear();
      std::size_t at = 0;
      while (at < value.size()) {
        const std::size_t next = value.find(' ', at);
        const std::string word = Trim(value.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (!word.empty()) years.BuiltYears.push_back(CutToInt(LeadingNumber(word)));
        if (next == std::string::npos) break;
        at = next + 1;
      }
    }
  }
  return years;
}

// Writes the three lines in the form LoadNegroLeagueYears reads, the years parted by single
// spaces. A failed write is reported as false, not thrown.
bool SaveNegroLeagueYears(const Program& p, const NegroLeagueYears& years) {
  std::string text = "FirstYear," + std::to_string(years.FirstYear) + "\r\nLastYear," +
                     std::to_string(years.LastYear) + "\r\nBuiltYears,";
  for (std::size_t i = 0; i < years.BuiltYears.size(); ++i) text += (i ? " " : "") + std::to_string(years.BuiltYears[i]);
  text += "\r\n";
  try {
    WriteWholeFile(p.DataRoot() / kNegroLeagueYearsFile, Bytes(text.begin(), text.end()));
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

std::string NegroLeagueFolderName(int year) { return "ZT" + std::to_string(year) + "NegroLeague"; }

// Returns the first problem found, or an empty text when there is none. It writes nothing, so it
// can run before a folder is touched.
std::string CheckNegroLeagueSeasons(const NegroLeagueSources& s, const std::vector<int>& years) {
  std::string problem;
  for (int y : years) {
    SeasonTeams(s.SourceTeams, y, &problem);
    if (!problem.empty()) return problem;
    for (std::size_t r = 1; r <= s.SourceFielding.Count(); ++r) {
      if (s.SourceFielding.Number(2, r) != y) continue;
      const std::string text(s.SourceFielding.Cell(6, r));
      // A negative result is the problem; blank, PH and PR give 0 and are skipped later by the
      // fielding step.
      if (NegroFieldingPosition(text) < 0) return "Missing Position:" + text;
    }
  }
  return problem;
}

// The active league folder must already be b.folder: the files are emptied by that path, but the
// team, rules and address book calls name no folder of their own.
void SetUpNegroSeason(Program& p, NegroSeasonBuild& b) {
  WorkingSet& w = *p.working;
  for (const char* name : kEmptiedFiles) WriteWholeFile(b.folder / name, Bytes{});
  for (auto& slot : w.PlayerTable) std::fill(slot.begin(), slot.end(), PlayerRecord{});
  // One filler element keeps index 0 unused, so records are numbered from 1.
  w.LeaguePlayerTable.assign(1, PlayerRecord{});
  auto& teams = p.directory->TeamTable;
  std::fill(teams.begin(), teams.end(), TeamRecord{});
  LoadTeamDirectory(p);
  w.LeaguePlayerCount = 0;
  w.LeaguePlayerExtraTable.assign(1, PlayerExtraRecord{});
  b.idByRecord.assign(1, std::string());
  w.TeamSlot = 1;

  const SourceTable& src = b.sources.SourceTeams;
  const SourceTable& managers = b.sources.SourceManagers;
  const SourceTable& master = b.sources.SourceMaster;
  std::map<std::string, std::size_t> masterById;
  for (std::size_t r = 1; r <= master.Count(); ++r) masterById[std::string(master.Cell(2, r))] = r;
  int count = 0;
  // No problem text is asked for: CheckNegroLeagueSeasons has tested the same rows.
  for (const auto& [row, number] : SeasonTeams(src, b.year, nullptr)) {
    ++count;
    w.CurrentTeam = number;
    w.SlotTeamNumber[1] = number;
    TeamRecord& t = teams[static_cast<std::size_t>(number)];
    t.TeamInUse = 1;
    t.TeamSeasonYear = static_cast<std::int16_t>(src.Number(1, row));
    t.TeamCity = Cut(src.Cell(26, row), 15);
    t.TeamNickname = t.TeamCity;
    t.TeamAbbreviation = Cut(src.Cell(4, row), 3);
    t.RealWins = ClampToInt16(static_cast<long long>(src.Number(10, row)));
    t.RealLosses = ClampToInt16(static_cast<long long>(src.Number(11, row)));
    t.HomeBackColor = 0;
    t.HomeForeColor = 16777215;
    t.TeamHomeParkNumber = 1;
    ToolProgressOf(p).Show(kNegroLeagueCaption, "TeamCT:" + SignedText(count) + "  " + SignedText(number) + "-" +
                                                   Cp1252ToUtf8(Trim(t.TeamCity)));
    for (std::size_t m = 2; m <= managers.Count(); ++m) {
      // Several managers may match a team's year and code; the last one found in the master table
      // gives the name.
      if (managers.Number(2, m) != b.year || managers.Cell(3, m) != src.Cell(4, row)) continue;
      auto at = masterById.find(std::string(managers.Cell(1, m)));
      if (at == masterById.end()) continue;
      const std::string name = Trim(std::string(master.Cell(15, at->second))) + " " +
                               Trim(std::string(master.Cell(16, at->second)));
      t.TeamManagerName = Cut(name, 20);
    }
    SaveTeam(p);
  }
  b.teams = count;

  // Kept aside while the rules are loaded and saved, then put back, so nothing those calls do to
  // the address book reaches the season.
  const AddressBookHeaderRecord book = p.rules->AddressBookRecord;
  LoadLeagueRules(p);
  SaveLeagueRules(p);
  LoadLeagueRules(p);
  LeagueRulesRecord& rules = p.rules->LeagueRules;
  rules.UseDhLeague1 = 0;
  rules.UseDhLeague2 = 0;
  // The longest record sets the season: teams at 45-30 and 50-38 give 88 games. Ties are not
  // counted.
  int longest = 0;
  for (std::size_t n = 1; n < teams.size(); ++n)
    if (teams[n].TeamInUse == 1) longest = std::max(longest, teams[n].RealWins + teams[n].RealLosses);
  rules.SeasonLength = ClampToInt16(longest);
  rules.ApplyRecordsToAllTime = 0;
  SaveLeagueRules(p);
  p.rules->AddressBookRecord = book;
  // Follows the restored copy, which would otherwise put the old name back.
  p.rules->AddressBookRecord.AddressBookLeagueName = std::to_string(b.year) + " Negro League";
  // A name given here is the league's own: the loader must not put the year in its place.
  p.rules->AddressBookRecord.LeagueNameMarker = kAddressBookMarkerValue;
  SaveAddressBook(p);
  SaveTeamDirectory(p);
}

// Stops at the first season that fails and returns false; seasons finished before it stay on disk
// and in run. An empty list of years changes no league and still returns true.
bool BuildNegroLeagueSeasons(Program& p, const NegroLeagueSources& s, const std::vector<int>& years,
                             NegroLeagueRun& run) {
  run = NegroLeagueRun{};
  if (std::string problem = CheckNegroLeagueSeasons(s, years); !problem.empty()) {
    ToolStops(p, kNegroTool, problem);
    return false;
  }
  const fs::path seasons = LoadToolFolders(p)[ToolFolder::HistoryRoot];
  const fs::path before = p.folders.ActiveLeagueFolder;
  // The address book of the league active when the run began goes to every season.
  const AddressBookHeaderRecord book = p.rules->AddressBookRecord;
  ToolHourglass hourglass(p);
  for (int year : years) {
    const std::string name = NegroLeagueFolderName(year);
    const fs::path building = seasons / (".building-" + name);
    std::error_code ec;
    // Clears what an interrupted run may have left; a folder that is not there is no error.
    fs::remove_all(building, ec);
    try {
      fs::create_directories(building);
      NegroSeasonBuild b{s, year, building, {}, run.notes, 0};
      p.folders.ActiveLeagueFolder = building;
      // The season before has put its own league name into the book, so the copy is taken afresh
      // each time.
      p.rules->AddressBookRecord = book;
      SetUpNegroSeason(p, b);
      BuildNegroSeasonPlayers(p, b);
      FinishNegroSeasonTeams(p, b);
      p.session.GameInProgress = "N";
      const int games = ConvertNegroLeagueSchedule(p, s.SourceSchedule, year);
      const fs::path target = InFolder(seasons, name);
      // Turned back before the move, since the building folder's path is gone once it succeeds.
      p.folders.ActiveLeagueFolder = before;
      MoveFolderIntoPlace(building, target);
      p.folders.ActiveLeagueFolder = target;
      run.seasons.push_back({year, target, b.teams, static_cast<int>(p.working->LeaguePlayerCount), games});
    } catch (const std::exception& e) {
      fs::remove_all(building, ec);
      // The tables in memory belong to the half-built season, so the last one finished, or the
      // league active before the run, is loaded again.
      p.folders.ActiveLeagueFolder = run.seasons.empty() ? before : run.seasons.back().folder;
      ReloadLeague(p);
      ToolStops(p, kNegroTool, "The season" + SignedText(year) + " could not be built: " + e.what() + ".");
      return false;
    }
  }
  if (!run.seasons.empty()) {
    auto& recent = p.settings->RecentLeagueFolders;
    if (recent.empty()) recent.emplace_back();
    recent.front() = p.folders.ActiveLeagueFolder.string();
    SaveRecentFolders(p, false);
    SaveSetupFile(p);
    ReloadLeague(p);
  }
  ToolMessage(p, "Finished Creating Negro League Seasons!");
  return true;
}

void LoadAllDataAndCreateSeasons(Program& p, NegroLeagueSources& s) {
  std::string problem;
  if (!LoadNegroLeagueSources(s, &problem)) {
    ToolStops(p, kNegroTool, problem);
    return;
  }
  if (!ToolAsks(p, "Done Loading Data! Create Seasons?")) return;
  NegroLeagueRun run;
  BuildNegroLeagueSeasons(p, s, LoadNegroLeagueYears(p).Years(), run);
}

}  // namespace bb
