/*
 * Builds a new season's league from an old league's teams and a new-data folder's players.
 * ModelLeague checks the three folders, asks before overwriting, and runs LeagueModel inside a
 * StagedLeague, which becomes the active league once the build succeeds. LeagueModel's steps share
 * the program's team directory, the players_ list and the staging folder's files, and each step
 * relies on what earlier ones left there. ActiveLeagueFolder is redirected during the run, because
 * the directory and rules loaders work on whichever folder it names.
 */
#include "league/setup/league_model.h"

#include <cstdlib>
#include <exception>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "league/setup/league_rewrite.h"
#include "league/setup/season_install.h"
#include "league/setup/staged_league.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/data_folders.h"
#include "store/league/league_rules.h"
#include "store/league/league_switch.h"
#include "store/league/playoffs.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"

namespace bb {
namespace fs = std::filesystem;

namespace {

constexpr const char* kMissingFolder = "Missing folder";
// Records written in the current layout carry this marker; older ones keep the
// player's team in the legacy byte.
constexpr std::uint8_t kCurrentLayoutMarker = 251;
constexpr int kFreeAgent = 99;
// Two players of one key are the same man when born less than this many years apart.
constexpr int kBirthGapLimit = 5;

// False for 99, the free agents' number, and for 81 to 98, so those players are neither matched
// nor put on a roster.
bool IsLeagueTeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

// Bats and throws add one character each, so the key is never empty: a record with blank names
// still gives two characters.
std::string PlayerKey(const PlayerRecord& r) {
  return Trim(r.FirstName) + Trim(r.LastName) + std::string(1, r.Bats) + std::string(1, r.Throws);
}
// Comparing birth years rather than ages lets records of different seasons meet: age 30 in 1995
// and age 31 in 1996 both give 1965.
int BirthYear(const PlayerRecord& r) { return r.StatYear - r.Age; }

// One modelling run; Run is called once, as matched_, teams_ and the directory carry over from
// step to step.
class LeagueModel {
 public:
  LeagueModel(Program& p, fs::path old, fs::path source, StagedLeague& stage)
      : p_(p), old_(std::move(old)), source_(std::move(source)), stage_(stage) {}

  // The order matters. CarryTeams empties the rosters on disk but leaves the old ones in the
  // directory's TeamTable, where MatchPlayers reads them. WritePlayers and FillRosters must both
  // be done before ClearRolesAndLineups, which loads whole teams back from the staging folder.
  ModelResult Run() {
    stagingText_ = NormaliseFolderText(stage_.Folder().string());
    CarryTeams();
    ReadNewData();
    MatchPlayers();
    WritePlayers();
    FillRosters();
    ClearRolesAndLineups();
    WriteRules();
    ModelResult r;
    // Entry 0 is a placeholder and is not counted.
    r.players = static_cast<int>(players_.size()) - 1;
    r.matched = matched_;
    return r;
  }

 private:
  // The old league's directory, written into the new folder, and every team in use
  // one season on, its roster empty, its manager records as they were.
  void CarryTeams() {
    // The directory's load repairs and saves the files it reads; it reads copies of
    // the old league's, so that the original folder is only read.
    StagedLeague copies(stage_.Target(), ".reading-");
    copies.Begin();
    for (const char* name : {kTeamFileName, kManagerFileName, kPlayoffFileName})
      if (FileExists(InFolder(old_, name))) copies.CopyIn(InFolder(old_, name));
    // The active folder names the copies for the load and the staging folder for the save. Without
    // the switch in between, the save would go to the copies and the new folder would get no
    // directory.
    p_.folders.ActiveLeagueFolder = NormaliseFolderText(copies.Folder().string());
    LoadTeamDirectory(p_);
    p_.folders.ActiveLeagueFolder = stagingText_;
    SaveTeamDirectory(p_);
    const fs::path oldTeams = InFolder(old_, kTeamFileName);
    const fs::path oldManagers = InFolder(old_, kManagerFileName);
    const fs::path newTeams = InFolder(stage_.Folder(), kTeamFileName);
    const fs::path newManagers = InFolder(stage_.Folder(), kManagerFileName);
    for (int team : AllTeamNumbers()) {
      if (p_.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse != 1) continue;
      // Teams not in use are skipped; the order kept here decides which team claims a player first
      // in MatchPlayers.
      teams_.push_back(team);
      Bytes bytes;
      ReadRecord(oldTeams, team, kTeamRecordLength, bytes, ShortRecord::Clear);
      TeamRecord t = DecodeTeamRecord(bytes);
      // A 1995 team becomes a 1996 team. The change is made to a record decoded from the old file,
      // so the directory in memory keeps the old rosters for MatchPlayers.
      t.TeamSeasonYear = static_cast<std::int16_t>(t.TeamSeasonYear + 1);
      t.RosterPlayerNumbers.fill(0);
      WriteRecord(newTeams, team, kTeamRecordLength, EncodeTeamRecord(t));
      // Two manager records belong to a team, and their bytes are copied without decoding.
      for (std::int64_t n : {ManagerRecordNumber(team), ManagerLineupRecordNumber(team)}) {
        ReadRecord(oldManagers, n, kManagerRecordLength, bytes, ShortRecord::Clear);
        WriteRecord(newManagers, n, kManagerRecordLength, bytes);
      }
    }
  }

  // The new-data players, their teams put into today's layout and then made free
  // agents (a team the league cannot hold gives no team).
  void ReadNewData() {
    const fs::path file = InFolder(source_, kPlayerFileName);
    const std::int64_t count = RecordCount(file, kPlayerRecordLength, 0.75);
    const Bytes players = count > 0 ? ReadRecords(file, 1, count, kPlayerRecordLength) : Bytes{};
    // The extra records are read with the players' count, so number s means the same player in
    // both files. RecordOfImage fills with zeros where this image is too short.
    const Bytes extras =
        count > 0 ? ReadRecords(InFolder(source_, kPlayerExtraFileName), 1, count, kPlayerExtraRecordLength) : Bytes{};
    // A dummy at index 0 makes an index equal to its record number, which FillRosters later writes
    // into the rosters.
    players_.assign(1, PlayerRecord{});
    extraBytes_.assign(1, Bytes{});
    players_.reserve(static_cast<std::size_t>(count) + 1);
    for (std::int64_t s = 1; s <= count; ++s) {
      PlayerRecord r = DecodePlayerRecord(RecordOfImage(players, s, kPlayerRecordLength));
      // An older record's team must be moved over before the team is read below.
      if (r.LayoutMarker != kCurrentLayoutMarker) {
        r.LayoutMarker = kCurrentLayoutMarker;
        r.PlayerTeamNumber = r.LegacyTeamByte;
      }
      const int team = r.PlayerTeamNumber;
      // The new data's own team survives in the legacy byte while the team number is reset. Team
      // 12 leaves 12 in the byte and becomes 99; team 85 leaves 85 and becomes 0; team 150 leaves
      // the byte as it was and becomes 0.
      if ((team >= 1 && team <= 99) || (team >= 201 && team <= 240)) r.LegacyTeamByte = static_cast<std::uint8_t>(team);
      r.PlayerTeamNumber = static_cast<std::int16_t>(IsLeagueTeam(team) || team == kFreeAgent ? kFreeAgent : 0);
      players_.push_back(std::move(r));
      extraBytes_.push_back(RecordOfImage(extras, s, kPlayerExtraRecordLength));
    }
  }

  // Each old-league player (teams in number order, places in roster order) takes
  // every free agent of the new data with his key born within the limit: the first
  // team to claim a man keeps him.
  void MatchPlayers() {
    // Players of the new data by key; one key can hold several record numbers, as namesakes share
    // it.
    std::unordered_map<std::string, std::vector<std::size_t>> byKey;
    const fs::path oldPlayers = InFolder(old_, kPlayerFileName);
    bool compared = false;
    for (int team : teams_) {
      // This is the old league's roster as loaded in CarryTeams; the staged team file has empty
      // rosters at this point.
      const TeamRecord& t = p_.directory->TeamTable[static_cast<std::size_t>(team)];
      for (int place = 1; place <= kRosterPlaces; ++place) {
        const int number = t.RosterPlayerNumbers[static_cast<std::size_t>(place)];
        if (number <= 0) continue;
        Bytes bytes;
        if (ReadRecord(oldPlayers, number, kPlayerRecordLength, bytes, ShortRecord::Clear) == 0) continue;
        const PlayerRecord old = DecodePlayerRecord(bytes);
        // The player's own record must agree with the roster, so a stale roster entry claims
        // nobody.
        if (old.PlayerTeamNumber != team) continue;
        // The index is built once, when the first usable old player turns up. Its trimmed names
        // are also what WritePlayers stores.
        if (!compared) {
          // The names the comparison reads are kept trimmed.
          for (std::size_t s = 1; s < players_.size(); ++s) {
            players_[s].FirstName = Trim(players_[s].FirstName);
            players_[s].LastName = Trim(players_[s].LastName);
            byKey[PlayerKey(players_[s])].push_back(s);
          }
          compared = true;
        }
        const std::string key = PlayerKey(old);
        // A key of blanks alone would pair empty old records with empty new ones.
        if (Trim(key).empty()) continue;
        const auto found = byKey.find(key);
        if (found == byKey.end()) continue;
        for (std::size_t s : found->second) {
          PlayerRecord& candidate = players_[s];
          // Passes over players already claimed and those given team 0 in ReadNewData.
          if (candidate.PlayerTeamNumber != kFreeAgent) continue;
          // Births in 1965 and 1969 differ by 4 and match; 1965 and 1970 differ by 5 and do not.
          if (std::abs(BirthYear(old) - BirthYear(candidate)) >= kBirthGapLimit) continue;
          candidate.PlayerTeamNumber = static_cast<std::int16_t>(team);
          // Counts the new-data players claimed, so one old player with two fitting namesakes adds
          // 2.
          ++matched_;
        }
      }
    }
  }

  // Writes both files in players_ order, so a player keeps his new-data record number. FillRosters
  // depends on this.
  void WritePlayers() {
    Bytes players, extras;
    players.reserve((players_.size() - 1) * kPlayerRecordLength);
    for (std::size_t s = 1; s < players_.size(); ++s) {
      const Bytes b = EncodePlayerRecord(players_[s]);
      // Exactly one record length is taken from the encoded bytes, as any other length would shift
      // the records that follow.
      players.insert(players.end(), b.begin(), b.begin() + static_cast<std::ptrdiff_t>(kPlayerRecordLength));
      extras.insert(extras.end(), extraBytes_[s].begin(), extraBytes_[s].end());
    }
    WriteWholeFile(InFolder(stage_.Folder(), kPlayerFileName), players);
    WriteWholeFile(InFolder(stage_.Folder(), kPlayerExtraFileName), extras);
  }

  // Each matched player goes into his team's first empty roster place; a full
  // roster takes no more (the player keeps his team number).
  void FillRosters() {
    const fs::path file = InFolder(stage_.Folder(), kTeamFileName);
    // Teams are read on first use and written back once at the end, so places filled earlier in
    // the loop are seen by later players.
    std::map<int, TeamRecord> touched;
    for (std::size_t s = 1; s < players_.size(); ++s) {
      const int team = players_[s].PlayerTeamNumber;
      // Leaves out free agents (99) and players without a team (0).
      if (!IsLeagueTeam(team)) continue;
      auto it = touched.find(team);
      if (it == touched.end()) {
        Bytes bytes;
        ReadRecord(file, team, kTeamRecordLength, bytes, ShortRecord::Clear);
        it = touched.emplace(team, DecodeTeamRecord(bytes)).first;
      }
      auto& roster = it->second.RosterPlayerNumbers;
      for (std::size_t place = 1; place <= kRosterPlaces; ++place) {
        if (roster[place] != 0) continue;
        // The roster entry is the player's record number in the new player file.
        roster[place] = static_cast<std::int16_t>(s);
        break;
      }
    }
    for (const auto& [team, t] : touched) WriteRecord(file, team, kTeamRecordLength, EncodeTeamRecord(t));
  }

  // Roles, depth charts, preset lineups and the daily lineups of every team start
  // empty in the new season; each team is loaded and saved once.
  void ClearRolesAndLineups() {
    p_.folders.ActiveLeagueFolder = stagingText_;
    // The directory in memory still holds the old rosters and season years, so it is loaded again
    // from the staged files before any team is rewritten.
    LoadTeamDirectory(p_);
    WorkingSet& w = *p_.working;
    Journal j(stage_.Folder());
    RewriteTeamsInUse(p_, j, [&](int team) {
      for (std::size_t k = 1; k <= kRosterPlaces; ++k) {
        // RewriteTeamsInUse loads the team into slot 1, so its players are found there.
        PlayerRecord& r = w.PlayerTable[1][k];
        // Two splits lie nine entries apart: positions 2 to 9 clear indices 0 to 7 for the first
        // and 9 to 16 for the second.
        for (std::size_t split = 0; split < 2; ++split)
          for (std::size_t pos = 2; pos <= 9; ++pos) r.DepthChartChoice[split * 9 + pos - 2] = 0;
        r.DepthChartExtra.fill(0);
        r.PinchHitterChoice.fill(0);
        r.CloserChoice.fill(0);
        r.SetupChoice.fill(0);
        r.BlowoutReliefChoice = r.LongReliefChoice = r.RotationSlot = 0;
        r.PresetLineupSpot.fill(0);
        r.PresetLineupPosition.fill(0);
      }
      ManagerRecord& m = p_.directory->ManagerTable[static_cast<std::size_t>(team)];
      ManagerLineupRecord& plan = p_.directory->ManagerPlanTable[static_cast<std::size_t>(team)];
      m.DailyLineupPlayers.fill(0);
      m.DailyLineupPositions.fill(0);
      plan.DailyLineupPlayersJanFeb.fill(0);
      plan.DailyLineupPositionsJanFeb.fill(0);
      plan.DailyLineupPlayersNovDec.fill(0);
      plan.DailyLineupPositionsNovDec.fill(0);
    });
    // The teams' changes gather in one journal and are committed together after the last team.
    j.Commit();
  }

  // The new league's rules: what the rules loader gives a folder without its own.
  void WriteRules() {
    p_.folders.ActiveLeagueFolder = stagingText_;
    LoadLeagueRules(p_);
    SaveLeagueRules(p_);
  }

  Program& p_;
  fs::path old_, source_;
  StagedLeague& stage_;
  std::string stagingText_;
  // Teams in use, in the order MatchPlayers goes through them.
  std::vector<int> teams_;
  std::vector<PlayerRecord> players_;  // by new-data record number (0 unused)
  // Runs parallel to players_, with the same placeholder at index 0.
  std::vector<Bytes> extraBytes_;
  int matched_ = 0;
};

}  // namespace

// sourceText stays empty here; the model window fills that box itself.
ModelFolders ProposedModelFolders(const Program& p) {
  ModelFolders f;
  f.oldText = TrimRight(p.folders.ActiveLeagueFolder.string());
  f.newText = (SeasonsFolder(p) / "New Folder").string();
  return f;
}

// Checks run from cheap to costly: empty names, then missing files, then forbidden targets, then
// the overwrite question. Nothing is built until all have passed.
ModelResult ModelLeague(Program& p, const ModelFolders& folders, const std::function<void(bool)>& busy) {
  ModelResult result;
  const std::string oldText = TrimRight(folders.oldText);
  const std::string sourceText = TrimRight(folders.sourceText);
  const std::string newText = TrimRight(folders.newText);
  // Leaves result.problem empty, unlike refuse below, which both stores and shows the reason.
  auto missing = [&](const char* text) {
    p.Prompt().Message(text, kMissingFolder);
    return result;
  };
  if (oldText.empty()) return missing("You must specify an 'Original' folder for the new league file!");
  if (sourceText.empty()) return missing("You must specify a folder to obtain data from!");
  if (newText.empty()) return missing("You must specify a folder for the new league file!");
  const fs::path old = TypedFolderPath(p, oldText);
  const fs::path source = TypedFolderPath(p, sourceText);
  const fs::path target = TypedFolderPath(p, newText);
  auto refuse = [&](const std::string& why) {
    result.problem = why;
    p.Prompt().Message("The league was not modelled:\r" + why + ".", "League Not Modelled", PromptButtons::Ok,
                       PromptIcon::Critical);
    return result;
  };
  if (!FileExists(InFolder(old, kTeamFileName))) return refuse("the folder " + oldText + " holds no league");
  if (!FileExists(InFolder(source, kPlayerFileName))) return refuse("the folder " + sourceText + " holds no players");
  // This check covers the target against the new-data folder; the one below adds the original
  // league and runs only if this one found nothing.
  std::string why = LeagueTargetProblem(p, source, target);
  if (why.empty()) {
    switch (CheckTargetFolder(old, target, p.folders.ActiveLeagueFolder)) {
      case TargetProblem::IsSource: why = "it is the original league"; break;
      case TargetProblem::InsideSource: why = "it lies inside the original league"; break;
      default: break;
    }
  }
  if (!why.empty()) return refuse(why);
  if (FolderHoldsAFile(target)) {
    const std::string question = NormaliseFolderText(target.string()) + " already exists, overwrite?";
    if (p.Prompt().Message(question, question, PromptButtons::YesNo, PromptIcon::Critical) != PromptAnswer::Yes)
      return result;
  }

  if (busy) busy(true);
  // The destructor reports idle on every way out, an exception included. It holds a reference,
  // which is fine because busy outlives this call.
  struct Idle {
    const std::function<void(bool)>& tell;
    ~Idle() {
      if (tell) tell(false);
    }
  } idle{busy};
  // Declared after idle, so it is destroyed first and the busy state also covers its clean-up.
  StagedLeague stage(target, ".modelling-");
  std::string problem;
  const bool made = stage.BuildAndActivate(p, [&] {
    LeagueModel model(p, old, source, stage);
    const ModelResult counts = model.Run();
    // The model exists only inside this function, so its counts are copied out here. They can be
    // set even if the build then fails, so modelled must be checked first.
    result.players = counts.players;
    result.matched = counts.matched;
  }, problem);
  if (!made) return refuse(problem);
  result.modelled = true;
  // Read after the build, since during it ActiveLeagueFolder pointed at working folders.
  result.league = p.folders.ActiveLeagueFolder;
  return result;
}

}  // namespace bb
