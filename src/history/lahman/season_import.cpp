/*
 * Turns a list of historical seasons into league folders, one after another, from text tables and
 * schedule files. Control runs from a public entry point through ReadTeams to ImportWithTeams,
 * which has CheckInputs load and verify the inputs for the whole list before BuildSeason writes
 * the first season. Each season is built under a temporary name, moved to its final one, and
 * recorded in the result. The steps share the program's active league folder and its in-memory
 * tables, so a run that ends early must reload a league to replace the half-built one. Problems
 * travel back as text in the result, and the two tool commands show that text to the user.
 */
#include "program/build_paths.h"
#include "history/lahman/season_import.h"

#include <exception>
#include <optional>
#include <system_error>
#include <unistd.h>

#include "history/lahman/retrosheet_game_log.h"
#include "history/lahman/season_steps.h"
#include "history/manager_defaults_tool.h"
#include "history/tools/tool_folders.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/text_file.h"
#include "store/journal/folder_placement.h"
#include "store/journal/journal.h"
#include "program/catalog_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "store/catalog/ballparks.h"
#include "store/league/data_folders.h"
#include "store/league/league_lock.h"
#include "store/league/league_switch.h"
#include "store/settings/settings.h"

namespace bb {
namespace fs = std::filesystem;

namespace {

// Everything a run reads, checked before the first season is written.
struct ImportInputs {
  // ImportWithTeams fills this before calling CheckInputs, whose first test reads it; CheckInputs
  // fills the other members.
  std::vector<LahmanTeamRow> teams;
  LahmanTables tables;
  std::vector<std::vector<RetrosheetGame>> schedules;  // by season, in run order
  std::vector<std::vector<RetrosheetLoggedGame>> logs;  // by season: its game log, when the schedule is one
  std::vector<SourcePark> parks;  // the park table, when the Lahman folder has it
  std::vector<ClubCityRow> clubCities;  // the Retrosheet team list, when it is there
};

std::string SeasonTitle(const LahmanSeason& s) { return std::string(s.leagueName) + " of " + std::to_string(s.year); }

// Both year and league code must match, because two leagues can share a year: 1884 has rows for
// both AA and UA, and one league's clubs must not vouch for the other's.
bool HasTeams(const std::vector<LahmanTeamRow>& teams, const LahmanSeason& s) {
  for (const LahmanTeamRow& t : teams)
    if (t.year == s.year && t.league == s.leagueCode) return true;
  return false;
}

// One game whose visitor belongs to the league is enough. The year is not compared, since the
// caller picks the file by year.
bool HasGamesOf(const std::vector<RetrosheetGame>& games, const LahmanSeason& s) {
  for (const RetrosheetGame& g : games)
    if (g.visitorLeague == s.leagueCode) return true;
  return false;
}

// The rows a season's ratings are measured against must be there: a season without
// one would be rated against nothing.
bool EraRowLoaded(Program& p, const LahmanSeason& s) {
  // The range test comes first, so the table is not indexed with a league or year outside it.
  if (!EraRecordTable::Contains(s.leagueNumber, s.year)) return false;
  const EraRecord& row = p.era->EraTable(s.leagueNumber, s.year);
  return row.EraSeasonGames > 0 && row.EraHits > 0;
}

// A folder made and removed again proves the Seasons folder can take new seasons.
bool SeasonsFolderWritable(const fs::path& seasons) {
  // The error from creating the parents is not looked at here: if it failed, making the probe
  // below fails too and gives the answer. The process id in the probe's name keeps two running
  // copies from colliding.
  std::error_code ec;
  fs::create_directories(seasons, ec);
  fs::path probe = seasons / (".season-probe-" + std::to_string(::getpid()));
  if (!fs::create_directory(probe, ec)) return false;
  fs::remove(probe, ec);
  return true;
}

// Stops at the first problem and leaves its text in `problem`. The tests that need no further file
// come first, then the player tables and schedules are read, and the state of the Seasons folder
// is looked at last. Apart from creating the Seasons folder and the short-lived probe, the
// function writes no season data.
bool CheckInputs(Program& p, const SeasonImportFolders& folders, const std::vector<LahmanSeason>& seasons,
                 ExistingSeasons existing, ImportInputs& in, std::string& problem) {
  for (const LahmanSeason& s : seasons) {
    if (!HasTeams(in.teams, s)) {
      problem = "The Lahman teams table holds no team of the " + SeasonTitle(s) + ".";
      return false;
    }
    if (!EraRowLoaded(p, s)) {
      problem = "The era table holds no league averages for the " + SeasonTitle(s) +
                ": import the era data first.";
      return false;
    }
  }
  // The player tables are read once for the whole list instead of once per season, so the years
  // are gathered first.
  LahmanYears years;
  for (const LahmanSeason& s : seasons) years.insert(s.year);
  if (!ReadLahmanPlayerTables(folders.lahman, years, in.tables, &problem)) return false;
  in.schedules.clear();
  in.logs.clear();
  for (const LahmanSeason& s : seasons) {
    // Each season gets an entry in both lists, even when it has no log, because ImportWithTeams
    // picks its schedule and log by the season's own index.
    in.schedules.emplace_back();
    in.logs.emplace_back();
    // The season as played where its game log is at hand (clubs that folded play the
    // games they played, their replacements theirs); the planned schedule otherwise.
    const fs::path log = GameLogFileOf(folders.schedules, s.year);
    if (!log.empty()) {
      std::vector<RetrosheetLoggedGame>& logged = in.logs.back();
      if (!ReadRetrosheetGameLog(log, logged, &problem)) return false;
      in.schedules.back() = ScheduleOfLoggedGames(logged);
      if (HasGamesOf(in.schedules.back(), s)) continue;
      // A log can exist for the year and still hold no game of this league. Its entry is emptied
      // so that the build does not date players from other leagues' games, and the planned
      // schedule is read instead.
      logged.clear();
    }
    if (!ReadRetrosheetSchedule(ScheduleFileOf(folders, s.year), in.schedules.back(), &problem)) return false;
    if (!HasGamesOf(in.schedules.back(), s)) {
      problem = "The schedule file " + ScheduleFileOf(folders, s.year).string() + " holds no game of the " +
                SeasonTitle(s) + ".";
      return false;
    }
  }
  // The catalogue may already be in memory from earlier work; it is loaded here just when its
  // table is empty.
  if (p.catalog->BallparkTable.empty()) LoadBallparks(p);
  // The park table names the clubs' parks and their cities; a folder without it
  // matches the parks by their catalogue names alone.
  in.parks = ReadParkTable(folders.lahman);
  in.clubCities = ReadClubCities(folders.schedules);
  const fs::path seasonsFolder = SeasonsFolder(p);
  if (!SeasonsFolderWritable(seasonsFolder)) {
    problem = "The Seasons folder " + seasonsFolder.string() + " cannot be written.";
    return false;
  }
  auto there = ExistingSeasonFolders(p, seasons);
  // With Refuse, the first existing folder ends the run. With Replace, the names go on to the lock
  // test below, so permission to replace does not cover a season that is open elsewhere.
  if (existing == ExistingSeasons::Refuse && !there.empty()) {
    problem = "The season folder " + there.front() + " already exists.";
    return false;
  }
  // A season another copy of the program has open is that copy's: it is not
  // replaced under it.
  for (const std::string& name : there) {
    if (std::string held = LeagueHeldElsewhere(InFolder(seasonsFolder, name)); !held.empty()) {
      problem = held + ".";
      return false;
    }
  }
  return true;
}

// Gives the active league folder and the recent-league entry the same normalised spelling of a
// path.
std::string FolderText(const fs::path& folder) { return NormaliseFolderText(folder.string()); }

// Builds one season in a fresh folder beside its place and moves it there.
BuiltSeason BuildSeason(Program& p, const LahmanSeason& season, const ImportInputs& in,
                        const std::vector<RetrosheetGame>& schedule, const std::vector<RetrosheetLoggedGame>& logged) {
  const std::string name = SeasonFolderName(season);
  const fs::path seasons = SeasonsFolder(p);
  // The temporary folder lies inside the Seasons folder, next to the target, so the final step is
  // a move between neighbours rather than a copy from some other place.
  const fs::path building = seasons / (".building-" + name);
  std::error_code ec;
  // Clears what an interrupted earlier run may have left under the same name; old files would
  // otherwise mix with the new season. A missing folder is no error here.
  fs::remove_all(building, ec);
  if (!MakeFolderNoted(building)) throw std::runtime_error("the folder " + building.string() + " cannot be made");
  SeasonBuild b{season, in.teams, in.tables, schedule, logged, in.parks, in.clubCities, FolderText(building), {}, {}, 0, 0};
  UnpublishedFolder unpublished(building);
  try {
    // The season being built becomes the active league before the steps run.
    // UpdateDepthManagersEtc, for one, receives the program and no folder, so it depends on this
    // state. Teams come before players, and CloseSeason follows both.
    p.folders.ActiveLeagueFolder = b.folder;
    BuildSeasonTeams(p, b);
    BuildSeasonPlayers(p, b);
    CloseSeason(p, b);
    // The manager defaults once more, now that the players have their ratings and
    // the load has worked out their season's length.
    UpdateDepthManagersEtc(p);
    RequireSeasonFolder(p, b);
    // The files are synced while the folder still has its temporary name, so the final name does
    // not appear before its contents have been handed to the disk.
    SyncFolderFiles(building);
    const fs::path target = InFolder(seasons, name);
    MoveFolderIntoPlace(building, target);
    // The building path is gone after the move, so the active folder has to follow it to the
    // target.
    p.folders.ActiveLeagueFolder = FolderText(target);
    return {name, p.folders.ActiveLeagueFolder, static_cast<int>(b.teams.size()), b.players, b.games, b.clubIds};
  } catch (...) {
    // The partial folder is removed and the original exception passed on; using the error code
    // keeps a failed removal from throwing in its place. The active folder still names the removed
    // path at this point, and ImportWithTeams deals with that.
    fs::remove_all(building, ec);
    throw;
  }
}

// The last season built heads the recent-league list and is opened.
void OpenLastSeason(Program& p, const fs::path& folder) {
  auto& recent = p.settings->RecentLeagueFolders;
  // The first entry is overwritten, not pushed down, so an empty list needs a slot before front()
  // may be used.
  if (recent.empty()) recent.emplace_back();
  recent.front() = FolderText(folder);
  SaveRecentFolders(p, false);
  SaveSetupFile(p);
  ReloadLeague(p);
}

// Builds the seasons in list order and stops at the first that fails. Seasons finished before it
// stay on disk and in result.seasons, so a result can have ok false and still list some: if the
// third fails, two are listed.
SeasonImportResult ImportWithTeams(Program& p, const SeasonImportFolders& folders,
                                   const std::vector<LahmanSeason>& seasons, ExistingSeasons existing,
                                   std::vector<LahmanTeamRow> teams) {
  SeasonImportResult result;
  ImportInputs in;
  in.teams = std::move(teams);
  if (!CheckInputs(p, folders, seasons, existing, in, result.problem)) return result;
  // Remembered now because BuildSeason changes the active folder as soon as it starts its steps.
  const fs::path before = p.folders.ActiveLeagueFolder;
  for (std::size_t i = 0; i < seasons.size(); ++i) {
    try {
      result.seasons.push_back(BuildSeason(p, seasons[i], in, in.schedules[i], in.logs[i]));
    } catch (const std::exception& e) {
      result.problem = "The season " + SeasonFolderName(seasons[i]) + " could not be built: " + e.what() + ".";
      // The tables in memory held the season that was given up: the league that is
      // active again is read back.
      if (result.seasons.empty()) {
        p.folders.ActiveLeagueFolder = before;
        ReloadLeague(p);
      } else {
        OpenLastSeason(p, result.seasons.back().folder);
      }
      p.session.BusyFlag = 0;
      return result;
    }
  }
  if (!result.seasons.empty()) OpenLastSeason(p, result.seasons.back().folder);
  p.session.BusyFlag = 0;
  result.ok = true;
  return result;
}

// Kept apart from CheckInputs so that the tool command can report an unreadable teams table before
// it asks the user anything. The rows are then moved into the import and not read twice.
std::optional<std::vector<LahmanTeamRow>> ReadTeams(const SeasonImportFolders& folders, std::string& problem) {
  std::vector<LahmanTeamRow> teams;
  if (!ReadLahmanTeams(InFolder(folders.lahman, kLahmanTeamsFile), teams, &problem)) return std::nullopt;
  return teams;
}

void Tell(Program& p, const std::string& text) {
  p.Prompt().Message(text, "Lahman Season Import Tool", PromptButtons::Ok, PromptIcon::Warning);
}

}  // namespace

// The folder word keeps leagues of one year apart: 1884 gives ZT1884AmericanAssociation and
// ZT1884UnionAssociation. ExistingSeasonFolders and BuildSeason both take the name from here, so
// the test for an existing folder looks at the place the build will use.
std::string SeasonFolderName(const LahmanSeason& season) {
  return "ZT" + std::to_string(season.year) + std::string(season.folderWord);
}

SeasonImportFolders DefaultSeasonImportFolders() {
  const fs::path shared = DefaultSharedDataFolder();
  return {shared / "lahman", shared / "retrosheet" / "schedules"};
}

SeasonImportFolders LoadSeasonImportFolders(Program& p) {
  const ToolFolders folders = LoadToolFolders(p);
  return {folders[ToolFolder::Lahman], folders[ToolFolder::Schedules]};
}

// An empty path means "leave as it is". The stored setting is loaded first so that the folders of
// other tools survive the save.
bool SaveSeasonImportFolders(Program& p, const SeasonImportFolders& folders) {
  ToolFolders kept = LoadToolFolders(p);
  if (!folders.lahman.empty()) kept[ToolFolder::Lahman] = folders.lahman;
  if (!folders.schedules.empty()) kept[ToolFolder::Schedules] = folders.schedules;
  return SaveToolFolders(p, kept);
}

fs::path ScheduleFileOf(const SeasonImportFolders& folders, int year) {
  return InFolder(folders.schedules, std::to_string(year) + "SKED.txt");
}

std::vector<std::string> ExistingSeasonFolders(Program& p, const std::vector<LahmanSeason>& seasons) {
  std::vector<std::string> there;
  const fs::path folder = SeasonsFolder(p);
  for (const LahmanSeason& s : seasons) {
    std::string name = SeasonFolderName(s);
    if (FolderExists(InFolder(folder, name))) there.push_back(name);
  }
  return there;
}

SeasonImportResult ImportLahmanSeasons(Program& p, const SeasonImportFolders& folders,
                                       const std::vector<LahmanSeason>& seasons, ExistingSeasons existing) {
  SeasonImportResult result;
  auto teams = ReadTeams(folders, result.problem);
  if (!teams) return result;
  return ImportWithTeams(p, folders, seasons, existing, std::move(*teams));
}

SeasonImportResult ImportLahmanSeasons(Program& p, const SeasonImportFolders& folders, ExistingSeasons existing) {
  return ImportLahmanSeasons(p, folders, std::vector<LahmanSeason>(kLahmanSeasons.begin(), kLahmanSeasons.end()),
                             existing);
}

void ImportLahmanToolCommand(Program& p) {
  const SeasonImportFolders folders = LoadSeasonImportFolders(p);
  std::string problem;
  auto teams = ReadTeams(folders, problem);
  if (!teams) {
    Tell(p, problem);
    return;
  }
  const std::string question = "Create Seasons?";
  if (p.Prompt().Message(question, question, PromptButtons::YesNo) != PromptAnswer::Yes) return;
  const std::vector<LahmanSeason> seasons(kLahmanSeasons.begin(), kLahmanSeasons.end());
  auto there = ExistingSeasonFolders(p, seasons);
  if (!there.empty()) {
    std::string text = "These season folders already exist and will be replaced:";
    for (const auto& name : there) text += "\n" + name;
    text += "\n\nReplace them?";
    if (p.Prompt().Message(text, "Replace Seasons?", PromptButtons::YesNo, PromptIcon::Warning) != PromptAnswer::Yes)
      return;
  }
  // Replace is right here because the user has agreed by now, or no season folder was found.
  SeasonImportResult result = ImportWithTeams(p, folders, seasons, ExistingSeasons::Replace, std::move(*teams));
  if (!result.ok) {
    Tell(p, result.problem);
    return;
  }
  const std::string text =
      FolderText(p.folders.ActiveLeagueFolder) + ": " + " " + std::to_string(result.seasons.back().players) + " Players!";
  p.Prompt().Message(text, text);
}

void ImportRealWinsLossesCommand(Program& p) {
  std::string problem;
  auto teams = ReadTeams(LoadSeasonImportFolders(p), problem);
  if (!teams) {
    Tell(p, problem);
    return;
  }
  // The season comes from the second row, so a table with a single row gives an empty season text
  // but still a league.
  const std::string season = teams->size() >= 2 ? std::to_string((*teams)[1].year) : std::string();
  const std::string league = teams->empty() ? std::string() : teams->front().league;
  p.Prompt().Message(season, season);
  p.Prompt().Message(league, league);
}

}  // namespace bb
