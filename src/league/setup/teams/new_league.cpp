/*
 * Builds a new league folder in a stage and makes it active only when every step has worked.
 * CreateBlankLeague and CreateDraftLeague first check the target and tell the user why it is
 * refused, then pass their steps to StagedLeague::BuildAndActivate. WorkIn must be the first of
 * those steps: it points the program's active league folder at the stage, and the later load, save
 * and zeroing calls take no folder of their own. The helpers report trouble by throwing
 * std::runtime_error, which abandons the remaining steps.
 */
#include "league/setup/teams/new_league.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <unordered_map>

#include "league/setup/pitcher_rest.h"
#include "league/setup/staged_league.h"
#include "league/setup/stat_zeroing.h"
#include "league/setup/teams/team_numbers.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/league/data_folders.h"
#include "store/league/league_rules.h"
#include "store/league/league_switch.h"
#include "store/league/team_directory.h"

namespace bb {
namespace fs = std::filesystem;
namespace {

constexpr int kDraftPoolTeam = 99;
constexpr int kCountLimit = 1500;

// The second test catches a symbolic link whose target is gone: exists() follows the link and
// would call the name free.
bool Taken(const fs::path& folder) {
  std::error_code ec;
  return fs::exists(folder, ec) || fs::is_symlink(folder, ec);
}

void TellTaken(Program& p, const fs::path& folder) {
  const std::string shown = folder.string();
  p.Prompt().Message(shown + " already exists!", "Folder already exists!", PromptButtons::Ok, PromptIcon::Critical);
}

// The target checks every new league passes; true when it may be built.
bool TargetUsable(Program& p, const fs::path& target, const std::string& typed) {
  // An empty path is how NewLeagueFolder reports a name it won't accept, so this test comes before
  // those that look at the disk.
  if (target.empty()) {
    p.Prompt().Message("\"" + typed + "\" cannot be the name of a league folder.", "Invalid Selection!",
                       PromptButtons::Ok, PromptIcon::Critical);
    return false;
  }
  if (Taken(target)) {
    TellTaken(p, target);
    return false;
  }
  // An empty text from LeagueTargetProblem means nothing stands in the way; otherwise the text is
  // put into the message as the reason.
  if (std::string why = LeagueTargetProblem(p, p.folders.ActiveLeagueFolder, target); !why.empty()) {
    p.Prompt().Message("The league was not made:\r" + why + ".", "League Not Made", PromptButtons::Ok,
                       PromptIcon::Critical);
    return false;
  }
  return true;
}

// The stage's own folder is the league its files are made in.
void WorkIn(Program& p, const StagedLeague& stage) {
  p.folders.ActiveLeagueFolder = NormaliseFolderText(stage.Folder().string());
  // Reads the league again from the folder just set, so the tables in memory no longer describe
  // the league that was active before.
  ReloadLeague(p);
}

// Loads the rules before changing one of them, so that saving keeps the values of the others.
void StandingsByDivision(Program& p) {
  LoadLeagueRules(p);
  p.rules->LeagueRules.StandingsAsOneDivision = 0;
  SaveLeagueRules(p);
}

void CopyInto(const fs::path& file, const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) throw std::runtime_error("the file " + file.string() + " does not exist");
  // Overwriting is needed because the stage may already hold a default file of the same name, made
  // by the loaders.
  fs::copy_file(file, folder / file.filename(), fs::copy_options::overwrite_existing, ec);
  if (ec) throw std::runtime_error("the file " + file.string() + " could not be copied: " + ec.message());
}

// A folder chosen in a list: one name under the seasons folder.
fs::path ChosenSource(const Program& p, const std::string& name) {
  // The name is checked before it is joined to the seasons folder, so a text that is more than one
  // folder name can't lead elsewhere.
  if (!IsTypedFolderName(name)) throw std::runtime_error("\"" + name + "\" is no league folder");
  return SeasonsFolder(p) / name;
}

// Cuts or pads a name to 15 characters, so "Al" gets 13 spaces and names that differ only after
// the 15th character become equal. The fixed width also keeps first and last name apart when the
// two are joined into one key.
std::string Stored(const std::string& s) {
  std::string t = s.substr(0, std::min<std::size_t>(s.size(), 15));
  t.resize(15, ' ');
  return t;
}

void ImportTeams(Program& p, const StagedLeague& stage, const DraftLeagueRequest& r) {
  const fs::path source = ChosenSource(p, r.teamFolder);
  // The source's file may be named in another case than ours.
  const fs::path file = ResolveCase(source / kTeamFileName);
  CopyInto(file, stage.Folder());
  // The copy keeps the source's spelling of the name. Renaming it puts it in place of the default
  // team file; otherwise, where case matters, LoadTeamDirectory would read the default teams.
  if (file.filename() != kTeamFileName) fs::rename(stage.Folder() / file.filename(), stage.Folder() / kTeamFileName);
  LoadTeamDirectory(p);
  for (int n : LayoutTeamNumbers()) {
    TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(n)];
    t.TeamSeasonYear = static_cast<std::int16_t>(r.year);
    // These numbers refer to records of the source league's player file, which mean nothing in the
    // new league, so every roster starts empty.
    t.RosterPlayerNumbers.fill(0);
  }
  SaveTeamDirectory(p);
}

void ImportPlayers(Program& p, const StagedLeague& stage, const DraftLeagueRequest& r) {
  const fs::path file = ResolveCase(ChosenSource(p, r.playerFolder) / kPlayerFileName);
  CopyInto(file, stage.Folder());
  if (file.filename() != kPlayerFileName) fs::rename(stage.Folder() / file.filename(), stage.Folder() / kPlayerFileName);
  const fs::path players = stage.Folder() / kPlayerFileName;
  // Records held in memory don't come from the file just copied, so they are dropped before the
  // file is changed directly.
  p.working->LeaguePlayerTable.clear();
  const std::int64_t count = PlayerRecordCount(players);
  for (std::int64_t n = 1; n <= count; ++n) {
    PlayerRecord rec = ReadPlayerRecordFrom(players, n);
    // WritePlayerRecordTo is given no position, so the record must carry its own. Taking it from
    // n, counted from 1, puts each record back where it was read.
    rec.PlayerRecordNumber = static_cast<decltype(rec.PlayerRecordNumber)>(n);
    rec.PlayerTeamNumber = kDraftPoolTeam;
    WritePlayerRecordTo(players, rec);
  }
  // Must follow the loop: the loop gives every record team 99, and would bring the records set to
  // team 0 here back into the pool.
  DeletePartialPlayers(players);
}

}  // namespace

fs::path NewLeagueFolder(const Program& p, const std::string& typed) {
  const std::string name = TrimRight(typed);
  // Only blanks at the end were removed, so the check sees any at the front. The empty path
  // returned here is what TargetUsable refuses.
  if (!IsTypedFolderName(name)) return {};
  return SeasonsFolder(p) / name;
}

bool CreateBlankLeague(Program& p, const std::string& typed) {
  const fs::path target = NewLeagueFolder(p, typed);
  if (!TargetUsable(p, target, TrimRight(typed))) return false;
  EnsureLeagueFolder(p);
  StagedLeague stage(target, ".making-");
  std::string problem;
  const bool made = stage.BuildAndActivate(p, [&] {
    // The loaders fill the empty folder with the default rules, draft and team files.
    WorkIn(p, stage);
    StandingsByDivision(p);
  }, problem);
  if (!made) {
    p.Prompt().Message("The league was not made:\r" + problem + ".", "League Not Made", PromptButtons::Ok,
                       PromptIcon::Critical);
    p.session.BusyFlag = 0;
    return false;
  }
  p.session.BusyFlag = 0;
  return true;
}

std::vector<std::string> SeasonFolderNames(const Program& p) {
  constexpr std::size_t kMostFolders = 998;
  std::vector<std::string> names;
  std::error_code ec;
  // A seasons folder that is missing or can't be read sets ec at once, and the result is an empty
  // list instead of an exception.
  for (auto it = fs::directory_iterator(SeasonsFolder(p), ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Names that start with a dot are left out, which also hides stages made with the ".making-"
    // prefix.
    if (it->is_directory(ec) && !name.empty() && name[0] != '.') names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return FoldCase(a) < FoldCase(b); });
  // Cut after sorting, so the names lost are the last in order: of 1000 folders, the final two.
  if (names.size() > kMostFolders) names.resize(kMostFolders);
  return names;
}

std::string NoFolderChoice() { return std::string(99, '-'); }

std::vector<std::string> DraftFolderChoices(const std::vector<std::string>& seasonFolderNames) {
  std::vector<std::string> v{NoFolderChoice()};
  for (const std::string& name : seasonFolderNames)
    if (name.size() > 2) v.push_back(name);
  return v;
}

bool CreateDraftLeague(Program& p, const DraftLeagueRequest& r) {
  // A folder is required only for a part that is to be imported. The comparison with
  // NoFolderChoice catches a list left on its first line.
  if (r.teams == DraftTeams::Import && (r.teamFolder.empty() || r.teamFolder == NoFolderChoice())) {
    p.Prompt().Message("You must select a TEAM folder!", "Missing Selection!");
    return false;
  }
  if (r.importPlayers && (r.playerFolder.empty() || r.playerFolder == NoFolderChoice())) {
    p.Prompt().Message("You must select a PLAYER folder!", "Missing Selection!");
    return false;
  }
  if (r.folderName.empty()) {
    p.Prompt().Message("You must enter a new folder name!", "Invalid Selection!");
    return false;
  }
  const fs::path target = NewLeagueFolder(p, r.folderName);
  if (!TargetUsable(p, target, TrimRight(r.folderName))) return false;
  StagedLeague stage(target, ".making-");
  std::string problem;
  // The order matters: teams and players are in place before injuries and statistics are cleared,
  // so whatever the imported files bring is cleared as well.
  const bool made = stage.BuildAndActivate(p, [&] {
    WorkIn(p, stage);
    p.session.BusyFlag = 0;
    switch (r.teams) {
      case DraftTeams::None: break;
      case DraftTeams::Import: ImportTeams(p, stage, r); break;
      case DraftTeams::Generate:
        GenerateNumberedTeams(p, r.leagues, r.divisions, r.teamsPerDivision, r.year);
        SaveTeamDirectory(p);
        LoadTeamDirectory(p);
        break;
    }
    if (r.importPlayers) ImportPlayers(p, stage, r);
    DeleteInjuries(p);
    // Set 2 is the replay season, the same set that ZeroStats clears.
    p.working->StatSet = 2;
    ZeroStats(p);
    StandingsByDivision(p);
    // ZeroStats saves teams of its own, so the directory is read again to match the files.
    LoadTeamDirectory(p);
    p.session.BusyFlag = 0;
  }, problem);
  if (!made) {
    p.Prompt().Message("The league was not made:\r" + problem + ".", "League Not Made", PromptButtons::Ok,
                       PromptIcon::Critical);
    return false;
  }
  p.Prompt().Message("New Folder Created!", "New Folder Created!");
  return true;
}

// Works in two passes, because the heaviest record of a name is known only after the whole file
// has been read. No record is removed and no number changes; a lighter one only moves to team 0.
int DeletePartialPlayers(const fs::path& playerFile) {
  const std::int64_t count = PlayerRecordCount(playerFile);
  std::vector<PlayerRecord> records;
  std::vector<int> weight;
  records.reserve(static_cast<std::size_t>(count));
  std::unordered_map<std::string, int> heaviest;
  for (std::int64_t n = 1; n <= count; ++n) {
    PlayerRecord r = ReadPlayerRecordFrom(playerFile, n);
    r.PlayerRecordNumber = static_cast<decltype(r.PlayerRecordNumber)>(n);
    int w = 0;
    for (StatBlock* block : {&r.SplitBattingLines, &r.SplitPitchingLines})
      for (int split : {1, 2}) {
        std::int16_t& atBats = (*block)[static_cast<std::size_t>(StatLineIndex(split, kRealKind))].AtBats;
        // atBats refers into the record, so the correction is written back with it: 1500 stays,
        // 1501 or -1 becomes 0. Four counts of at most 1500 keep the weight within 6000.
        if (atBats < 0 || atBats > kCountLimit) atBats = 0;
        w += atBats;
      }
    const std::string key = Stored(r.FirstName) + Stored(r.LastName);
    auto [it, fresh] = heaviest.try_emplace(key, w);
    if (!fresh) it->second = std::max(it->second, w);
    records.push_back(std::move(r));
    weight.push_back(w);
  }
  // A record lighter than another of its name is a part of a split season.
  int marked = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    PlayerRecord& r = records[i];
    // With weights 400 and 150 under one name, the second is marked. Equal weights, also 0 and 0,
    // are all kept, since only a strictly lighter record is marked. The key must be built as in
    // the first pass, or the lookup would add a new entry of 0 and mark nothing.
    if (weight[i] < heaviest[Stored(r.FirstName) + Stored(r.LastName)]) {
      r.PlayerTeamNumber = 0;
      ++marked;
    }
    // Unmarked records are written too, as their at-bats or record number may have been corrected
    // above.
    WritePlayerRecordTo(playerFile, r);
  }
  return marked;
}

}  // namespace bb
