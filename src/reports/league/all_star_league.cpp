/*
 * Builds a new two-team league out of the active league's all-star vote and makes it the active
 * one. CreateAllStarLeague checks the target folder, votes once per league, then points the active
 * folder at a temporary one and lets the ordinary save routines write the new league there. The
 * finished folder is placed under its final name, locked, recorded in the settings and recent
 * list, and loaded. The work passes through the shared Program state, so the votes must be
 * complete before the active folder changes. LeagueInMemory holds what gets overwritten, and a
 * failure along the way puts it back.
 */
#include "reports/league/all_star_league.h"

#include <array>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <optional>
#include <system_error>
#include <tuple>
#include <vector>

#include "manager/default_manager.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/player/player_satellites.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "reports/all_star_vote/all_star_voting.h"
#include "store/gameday/player_availability.h"
#include "store/journal/folder_placement.h"
#include "store/journal/journal.h"
#include "store/league/data_folders.h"
#include "store/league/league_lock.h"
#include "store/league/league_records.h"
#include "store/league/league_rules.h"
#include "store/league/league_switch.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "store/team/team_io.h"

namespace bb {
namespace fs = std::filesystem;

namespace {

constexpr const char* kTitle = "Create All-Star Teams";
constexpr const char* kOverwrite = "Directory already exists, overwrite?";

// A negative number turns into a huge index, so a test such as U(record) >= size rejects it as
// well.
std::size_t U(int n) { return static_cast<std::size_t>(n); }

// One all-star: his record in the active league and the four kept beside it.
struct AllStar {
  PlayerRecord player;
  PlayerExtraRecord extra;
  PlayerVsTeamRecord versusTeams;
  PlayoffStatsRecord playoffs;
  PitchCountRecord pitchCounts;
};

// The team is the number in the team directory, 1 or 41; the slot is the place in the working set,
// 1 or 2.
struct AllStarTeam {
  int team = 0;
  int slot = 0;
  std::vector<AllStar> roster;
};

}  // namespace

// Reads the ranking by rank and position, where position 1 is the pitchers. Two players at each of
// positions 2 to 9 give 16, two extra picks make 18 and ten pitchers make 28 at most. The order of
// the picks becomes the order on the roster. Ranks with no player (record 0 or less) are passed
// over, so a thin league yields fewer.
std::vector<int> AllStarRosterPicks(const Program& p) {
  const ReportState& rs = *p.reports;
  const auto& ranking = rs.AllStarRanking;
  std::vector<int> picks;
  auto take = [&picks](int record) {
    if (record > 0) picks.push_back(record);
  };
  for (int position = 2; position <= 9; ++position)
    for (int rank = 1; rank <= 2; ++rank) take(ranking[U(rank)][U(position)]);
  std::array<bool, 10> used{};
  // The two extra places go to the third-ranked players with the most votes, whatever their
  // position. With 30 votes at position 4 and 45 at both 7 and 9, the first pass takes 7, since a
  // tie does not replace the earlier one, and the second takes 9.
  for (int card = 0; card < 2; ++card) {
    int best = 0, bestVotes = 0;
    for (int position = 2; position <= 9; ++position) {
      const int record = ranking[3][U(position)];
      if (used[U(position)] || record <= 0) continue;
      // A record beyond the vote table counts as 0 votes and so cannot win a place.
      const int votes = U(record) < rs.AllStarVotes.size() ? rs.AllStarVotes[U(record)] : 0;
      if (votes > bestVotes) best = position, bestVotes = votes;
    }
    // Nobody left has a vote, so a second pass would find nothing either.
    if (best == 0) break;
    used[U(best)] = true;
    take(ranking[3][U(best)]);
  }
  for (int rank = 1; rank <= 10; ++rank) take(ranking[U(rank)][1]);
  return picks;
}

namespace {

// The vote of one league's teams, taken on the teams as they stand.
AllStarTeam VoteTeam(Program& p, int league) {
  ReportState& rs = *p.reports;
  // The scope of the vote lives in the shared report state, so it is cleared and set afresh for
  // each league; otherwise the second vote would still include the first league's teams.
  rs.TeamSelectionFlags.fill(0);
  rs.LeagueIncluded[1] = league == 1 ? 1 : 0;
  rs.LeagueIncluded[2] = league == 2 ? 1 : 0;
  auto mark = [&rs](int first, int last) {
    for (int t = first; t <= last; ++t) rs.TeamSelectionFlags[U(t)] = 1;
  };
  // League 1 has team numbers 1 to 40 and 201 to 220, league 2 has 41 to 80 and 221 to 240.
  if (league == 1) mark(1, 40), mark(201, 220);
  else mark(41, 80), mark(221, 240);
  // Must come before AllStarRosterPicks, which reads the ranking and votes this leaves in the
  // report state.
  AllStarVoting(p, true);
  AllStarTeam team{league == 1 ? 1 : 41, league, {}};
  const auto& players = p.working->LeaguePlayerTable;
  for (int record : AllStarRosterPicks(p)) {
    if (U(record) >= players.size()) continue;
    // The four companion records are fetched by the player's old record number, so the active
    // folder must still be that of the league being voted on.
    team.roster.push_back({players[U(record)], ReadPlayerExtraRecord(p, record), ReadPlayerVsTeamRecord(p, record),
                           ReadPlayoffStatsRecord(p, record), ReadPitchCountRecord(p, record)});
  }
  return team;
}

// Only the team table is emptied for the new league. The manager tables still hold the old
// league's entries, whose daily lineups were made for other players. The lineups are spread over
// two records, with January-February and November-December in the plan record, so both are
// cleared.
void ClearDailyLineups(Program& p, int team) {
  ManagerRecord& m = p.directory->ManagerTable[U(team)];
  m.DailyLineupPlayers.fill(0);
  m.DailyLineupPositions.fill(0);
  ManagerLineupRecord& plan = p.directory->ManagerPlanTable[U(team)];
  plan.DailyLineupPlayersJanFeb.fill(0);
  plan.DailyLineupPositionsJanFeb.fill(0);
  plan.DailyLineupPlayersNovDec.fill(0);
  plan.DailyLineupPositionsNovDec.fill(0);
}

// Fills the team's slot with its all-stars, numbered on from `next`, and saves it.
void BuildTeam(Program& p, const AllStarTeam& t, int& next, std::int32_t colour) {
  WorkingSet& w = *p.working;
  const std::size_t slot = U(t.slot);
  TeamRecord& record = p.directory->TeamTable[U(t.team)];
  // The slot may still hold a team of the old league. Emptying each place first keeps its players
  // from staying behind the last all-star.
  for (int place = 1; place <= kRosterPlaces; ++place) {
    w.PlayerTable[slot][U(place)] = PlayerRecord{};
    w.PlayerExtraTable[slot][U(place)] = PlayerExtraRecord{};
    w.PlayerRecord3Table[slot][U(place)] = PlayerVsTeamRecord{};
    w.PlayerPlayoffTable[slot][U(place)] = PlayoffStatsRecord{};
    w.PitchCountTable[slot][U(place)] = PitchCountRecord{};
  }
  int place = 1;
  for (const AllStar& a : t.roster) {
    PlayerRecord r = a.player;
    // The player gets a new record number and team, while his statistics are carried over. The
    // same number goes into the team's roster below, and the two must agree.
    r.PlayerRecordNumber = static_cast<std::int16_t>(next);
    r.PlayerTeamNumber = static_cast<std::uint8_t>(t.team);
    w.PlayerTable[slot][U(place)] = r;
    w.PlayerExtraTable[slot][U(place)] = a.extra;
    w.PlayerRecord3Table[slot][U(place)] = a.versusTeams;
    w.PlayerPlayoffTable[slot][U(place)] = a.playoffs;
    w.PitchCountTable[slot][U(place)] = a.pitchCounts;
    record.RosterPlayerNumbers[U(place)] = static_cast<std::int16_t>(next);
    ++next;
    ++place;
  }
  // SaveTeam is given no team, so the working set has to say which team and slot are current. The
  // extras count as loaded because they were just filled in, and removals noted for the slot's
  // former team are dropped.
  w.CurrentTeam = t.team;
  w.TeamSlot = t.slot;
  w.SlotTeamNumber[slot] = t.team;
  w.ExtrasNotLoaded[slot] = false;
  w.RemovedFromRoster[slot].clear();
  record.HomeForeColor = colour;
  record.HomeBackColor = 0xFFFFFF;
  record.RoadBackColor = colour;
  // The defaults are worked out from the slot, so the players must already be in it.
  SetDefaultDepthChart(p, t.slot);
  SetDefaultPitcherRoles(p, t.slot);
  // Every all-star is available the whole year, with no inactive period.
  for (int n = 1; n < place; ++n) {
    PlayerRecord& r = w.PlayerTable[slot][U(n)];
    r.AvailableFromMonth = 1;
    r.AvailableFromDay = 1;
    r.AvailableToMonth = 12;
    r.AvailableToDay = 31;
    for (int k = 0; k < 5; ++k) ClearInactivePeriod(r, k);
  }
  ClearDailyLineups(p, t.team);
  // Saving comes last, after the colours, depth chart, pitcher roles and availability have been
  // set.
  SaveTeam(p);
}

// What the job changes in memory of the league that was active, kept to be put back
// when it stops: reading the league again would write its repairs into its files.
struct LeagueInMemory {
  explicit LeagueInMemory(const Program& p)
      : directory(*p.directory), rules(p.rules->LeagueRules), recent(p.settings->RecentLeagueFolders) {
    const WorkingSet& w = *p.working;
    for (std::size_t slot = 1; slot <= 2; ++slot) {
      players[slot] = w.PlayerTable[slot];
      extras[slot] = w.PlayerExtraTable[slot];
      versusTeams[slot] = w.PlayerRecord3Table[slot];
      playoffs[slot] = w.PlayerPlayoffTable[slot];
      pitchCounts[slot] = w.PitchCountTable[slot];
    }
    currentTeam = w.CurrentTeam;
    teamSlot = w.TeamSlot;
    slotTeams = w.SlotTeamNumber;
    extrasNotLoaded = w.ExtrasNotLoaded;
    removed = w.RemovedFromRoster;
  }
  void PutBack(Program& p) const {
    *p.directory = directory;
    p.rules->LeagueRules = rules;
    p.settings->RecentLeagueFolders = recent;
    WorkingSet& w = *p.working;
    for (std::size_t slot = 1; slot <= 2; ++slot) {
      w.PlayerTable[slot] = players[slot];
      w.PlayerExtraTable[slot] = extras[slot];
      w.PlayerRecord3Table[slot] = versusTeams[slot];
      w.PlayerPlayoffTable[slot] = playoffs[slot];
      w.PitchCountTable[slot] = pitchCounts[slot];
    }
    w.CurrentTeam = currentTeam;
    w.TeamSlot = teamSlot;
    w.SlotTeamNumber = slotTeams;
    w.ExtrasNotLoaded = extrasNotLoaded;
    w.RemovedFromRoster = removed;
  }

  DirectoryState directory;
  LeagueRulesRecord rules;
  std::vector<std::string> recent;
  // Three entries let slot numbers 1 and 2 serve as indexes directly; entry 0 is unused.
  std::array<std::array<PlayerRecord, kRosterPlaces + 1>, 3> players;
  std::array<std::array<PlayerExtraRecord, kRosterPlaces + 1>, 3> extras;
  std::array<std::array<PlayerVsTeamRecord, kRosterPlaces + 1>, 3> versusTeams;
  std::array<std::array<PlayoffStatsRecord, kRosterPlaces + 1>, 3> playoffs;
  std::array<std::array<PitchCountRecord, kRosterPlaces + 1>, 3> pitchCounts;
  int currentTeam = 0, teamSlot = 1;
  std::array<int, kSlotCount + 1> slotTeams{};
  std::array<bool, kSlotCount + 1> extrasNotLoaded{};
  std::array<std::vector<int>, kSlotCount + 1> removed{};
};

// Either file on its own is enough to treat the folder as a league.
bool HoldsALeague(const fs::path& folder) {
  return FileExists(InFolder(folder, kTeamFileName)) || FileExists(InFolder(folder, kPlayerFileName));
}

// Looks at the folder's direct entries, so subfolders do not count, whatever they contain. A
// folder that cannot be listed gives false, because the error ends the loop.
bool HoldsAFile(const fs::path& folder) {
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec)) return true;
  return false;
}

// True when `inner` is `outer` or lies inside it, as both resolve on disk.
bool Within(const fs::path& inner, const fs::path& outer) {
  // Compares whole path components, not text, so a folder Leagues2 is not taken to lie inside
  // Leagues. If inner runs out of components first, it is the shorter path and cannot be inside.
  const fs::path a = CanonicalFolder(inner), b = CanonicalFolder(outer);
  auto ai = a.begin();
  for (auto bi = b.begin(); bi != b.end(); ++bi, ++ai)
    if (ai == a.end() || *ai != *bi) return false;
  return true;
}

bool EndsInSeparator(const std::string& text) { return !text.empty() && (text.back() == '\\' || text.back() == '/'); }

// A path ending in a separator has an empty filename(), and the caller needs that name for its
// check and for the temporary folder. A lone separator is kept, so the root does not become an
// empty path.
fs::path WithoutClosingSeparator(const std::string& text) {
  std::string t = text;
  while (t.size() > 1 && EndsInSeparator(t)) t.pop_back();
  return fs::path(t);
}

// The recent list, as the store writes it, with the new league first.
void PutFirstInRecentList(Program& p, const std::string& folder) {
  // The save returns nothing that is checked here, so success is judged by the file: if its bytes
  // are the same afterwards, the write is taken to have failed.
  const Bytes before = ReadWholeFile(RecentLeaguesFilePath(p));
  auto& recent = p.settings->RecentLeagueFolders;
  recent.insert(recent.begin(), folder);
  SaveRecentFolders(p);
  if (ReadWholeFile(RecentLeaguesFilePath(p)) == before)
    throw std::runtime_error("the list of recent leagues cannot be written");
}

}  // namespace

// The name is appended as plain text, which relies on the normalised folder ending in a separator.
// The proposal is a subfolder of the active league.
std::string ProposedAllStarFolder(const Program& p) {
  return NormaliseFolderText(TrimRight(p.folders.ActiveLeagueFolder.string())) + "All Star Teams";
}

AllStarLeagueResult CreateAllStarLeague(Program& p, const std::string& target, Prompter& prompter) {
  AllStarLeagueResult result;
  const std::string typed = TrimRight(target);
  const std::string folderText = NativeFolderText(p, typed);
  const fs::path folder = WithoutClosingSeparator(folderText);
  // A refusal returns an empty result: created is false and problem has no text. The text is
  // filled in only when the job fails after it has started.
  auto refuse = [&prompter](const std::string& text, const std::string& title) {
    prompter.Beep();
    prompter.Message(text, title, PromptButtons::Ok, PromptIcon::Critical);
    return AllStarLeagueResult{};
  };
  // Tested before Within, which is also true for equal folders and would give the less exact
  // message.
  if (!typed.empty() && FolderExists(folder) &&
      CanonicalFolder(folder) == CanonicalFolder(p.folders.ActiveLeagueFolder))
    return refuse("The all-star teams cannot be made in the active league's folder.", kTitle);
  if (!typed.empty() && FolderExists(folder) && Within(p.folders.ActiveLeagueFolder, folder))
    return refuse(folderText + " holds the active league.", kTitle);
  // A closing separator changes the outcome. For a folder holding a file, "Stars\" is refused
  // here, while "Stars" goes on to the overwrite question below.
  if (typed.empty() || FileExists(folder) || (EndsInSeparator(typed) && HoldsAFile(folder)))
    return refuse(folderText + " already exists!", "Folder already exists!");
  if (!IsTypedFolderName(folder.filename().string()))
    return refuse("\"" + folder.filename().string() + "\" cannot be the name of a league folder.", kTitle);
  if (FolderExists(folder) && HoldsALeague(folder)) return refuse(folderText + " already holds a league.", kTitle);
  if (const std::string held = LeagueHeldElsewhere(folder); !held.empty()) return refuse(held + ".", kTitle);
  // Asked last, so the person is not questioned about a folder that would be refused anyway. Any
  // answer but Yes ends quietly with nothing created.
  if (FolderExists(folder) && HoldsAFile(folder) &&
      prompter.Message(kOverwrite, kOverwrite, PromptButtons::YesNo, PromptIcon::Critical) != PromptAnswer::Yes)
    return result;

  prompter.SetBusy(true);
  const fs::path before = p.folders.ActiveLeagueFolder;
  // Held on the heap: the working slots it keeps are large.
  const auto kept = std::make_unique<LeagueInMemory>(p);
  bool reloaded = false;
  const Bytes recentFile = ReadWholeFile(RecentLeaguesFilePath(p));
  // The league is built beside its target, for instance in ".building-Stars" for "Stars", so the
  // target is not touched until the files are complete.
  const fs::path building = folder.parent_path() / (".building-" + folder.filename().string());
  std::error_code ec;
  try {
    // The votes, and every pick's records, come from the league as it stands.
    ReadLeaguePlayerTable(p);
    const AllStarTeam first = VoteTeam(p, 1);
    const AllStarTeam second = VoteTeam(p, 2);
    // Two teams of all-stars or none: a league of one league only has nobody to play.
    for (const AllStarTeam* side : {&first, &second}) {
      if (!side->roster.empty()) continue;
      const std::string name = Trim(p.rules->LeagueRules.LeagueNames[U(side->slot - 1)]);
      throw std::runtime_error((name.empty() ? "league " + std::to_string(side->slot) : name) +
                               " has no players to choose, so there would be no team to play");
    }
    // Read now because the team table is emptied further down.
    const int seasonYear = p.directory->TeamTable[1].TeamSeasonYear;

    // Clears what an earlier interrupted run may have left. Its error is ignored, since making the
    // folder is the step that decides.
    fs::remove_all(building, ec);
    if (!MakeFolderNoted(building)) throw std::runtime_error("the folder " + building.string() + " cannot be made");
    // Declared inside the try, so unwinding destroys it before the catch block begins. Keep is
    // called once nothing more can fail.
    std::optional<FolderPlacement> placed;
    {
      UnpublishedFolder unpublished(building);
      // From here the save routines write to the temporary folder, so the old league's files are
      // not the ones being changed.
      p.folders.ActiveLeagueFolder = NormaliseFolderText(building.string());
      SaveLeagueRules(p);
      // The player file starts empty, matching the numbering of the all-stars from 1.
      WriteWholeFile(p.LeagueFile(kPlayerFileName), Bytes{});
      for (TeamRecord& t : p.directory->TeamTable) t = TeamRecord{};
      for (const auto& [team, name, abbreviation] :
           {std::tuple{1, "All Stars 1", "AS1"}, std::tuple{41, "All Stars 2", "AS2"}}) {
        TeamRecord& t = p.directory->TeamTable[U(team)];
        t.TeamInUse = 1;
        t.TeamCity = name;
        t.TeamNickname = name;
        t.TeamHomeParkNumber = 0;
        t.TeamAbbreviation = abbreviation;
        t.TeamSeasonYear = static_cast<std::int16_t>(seasonYear);
        t.TeamLeagueNumber = static_cast<std::uint8_t>(team == 1 ? 1 : 2);
      }
      // Passed by reference through both calls, so the numbers run on: with 28 players in the
      // first team the second starts at 29.
      int next = 1;
      BuildTeam(p, first, next, 0xFF0000);
      BuildTeam(p, second, next, 0xFF);
      // Written after both teams are built, because BuildTeam puts the roster numbers and colours
      // into this table.
      SaveTeamDirectory(p);
      SyncFolderFiles(building);
      // Whatever else a folder the person let the league overwrite holds stays in it.
      placed.emplace(building, folder, true);
    }
    // The new league becomes the active one, first in the recent list, once this
    // copy holds it.
    if (!LockLeagueFolder(p, folderText)) throw std::runtime_error("the league is in use by another copy of the program");
    p.folders.ActiveLeagueFolder = folderText;
    if (!SaveSetupFile(p)) throw std::runtime_error("the program settings cannot be written");
    PutFirstInRecentList(p, folderText);
    // Set before the call, since a reload that throws halfway has already replaced some tables.
    reloaded = true;
    ReloadLeague(p);
    EnsureLeagueFolder(p);
    placed->Keep();
  } catch (const std::exception& e) {
    fs::remove_all(building, ec);
    result.problem = e.what();
    // The active league and the recent list as they were, in memory and on disk.
    kept->PutBack(p);
    try {
      // PutBack has to come first, because the file is written from the list in memory. It is
      // rewritten only if its bytes changed, and a failure here must not stop the rest of the
      // restoring.
      if (ReadWholeFile(RecentLeaguesFilePath(p)) != recentFile) SaveRecentFolders(p, false);
    } catch (const std::exception&) {
    }
    // Must precede the reload below, which would otherwise read the new league again.
    p.folders.ActiveLeagueFolder = before;
    // Only a stop after the new league was read leaves other tables of it in memory.
    if (reloaded) {
      try {
        // A second failure is swallowed so that the message still reports the first one.
        ReloadLeague(p);
      } catch (const std::exception&) {
      }
    }
    prompter.SetBusy(false);
    prompter.Message("The all-star teams were not created:\r" + result.problem + ".", kTitle, PromptButtons::Ok,
                     PromptIcon::Critical);
    return result;
  }
  prompter.SetBusy(false);
  result.created = true;
  result.folder = folderText;
  const std::string done = "All Star teams are located in " + folderText + ".";
  prompter.Message(done, done);
  return result;
}

}  // namespace bb
