/*
 * Runs the league's maintenance tools and the entry checks of three windows. A tool asks first,
 * reads the whole player file into an image, changes records there, saves the image and then
 * refills the league player table from it, so that memory and file agree. A check looks at the
 * league's state and either shows a refusal or lets the window open, in two cases after setting a
 * session field.
 */
#include "league/league_utilities.h"

#include <set>
#include <string>

#include "program/program.h"
#include "platform/desktop/prompt.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "store/league/game_results.h"
#include "records/player/player_file_image.h"
#include "store/league/playoffs.h"
#include "records/team_record.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

// A record with this PlayerTeamNumber is kept by the clean-up even though no roster lists it.
constexpr int kFreeAgentPool = 99;
constexpr std::int64_t kOriginalTeamLimit = 32000;

bool AskYesNo(Program& p, const std::string& text, const std::string& title) {
  return p.Prompt().Message(text, title, PromptButtons::YesNo) == PromptAnswer::Yes;
}

// The same text serves as both message and title.
void Refuse(Program& p, const std::string& text) { p.Prompt().Message(text, text); }

// Record numbers on the roster of a team in use, as the team file lists them.
std::set<std::int64_t> RosteredPlayers(Program& p) {
  // A set, so a player listed by two teams counts once and the lookup for each player record stays
  // quick.
  std::set<std::int64_t> marked;
  for (int team : AllTeamNumbers()) {
    TeamRecord t = ReadTeamRecord(p, team);
    // The roster of a team not in use protects nobody: a player listed only there can still be
    // cleared.
    if (t.TeamInUse != 1) continue;
    for (int k = 1; k <= 100; ++k) {
      int number = t.RosterPlayerNumbers[static_cast<std::size_t>(k)];
      // Places holding zero or less name no player record and are skipped.
      if (number > 0) marked.insert(number);
    }
  }
  return marked;
}

std::string CleanCountText(std::size_t count) {
  if (count == 1) return "1 player record belongs to no team and is not a free agent.\r\rClear it?";
  return std::to_string(count) + " player records belong to no team and are not free agents.\r\rClear them?";
}

}  // namespace

// Looks at the team table in memory, whereas RosteredPlayers reads each team's record.
bool AnyTeamInUse(const Program& p) {
  for (int team : AllTeamNumbers()) {
    if (p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse == 1) return true;
  }
  return false;
}

// One positive team number in either list is enough; entry 0 of the table is not looked at.
bool PlayoffBracketsSet(const Program& p) {
  const auto& table = p.calendar->PlayoffTable;
  for (std::size_t n = 1; n < table.size(); ++n) {
    for (std::size_t i = 0; i < 16; ++i) {
      if (table[n].SeriesHomeTeam[i] > 0 || table[n].SeriesOtherTeam[i] > 0) return true;
    }
  }
  return false;
}

// Belonging is the only test; the record's other contents play no part. Record 57, on no roster in
// use, is listed when its team number is 12 and left out when it is 99. The numbers come out in
// ascending order.
std::vector<std::int64_t> PlayersToClean(Program& p) {
  std::set<std::int64_t> rostered = RosteredPlayers(p);
  PlayerFileImage players = ReadPlayerFileImage(p.LeagueFile(kPlayerFileName));
  std::vector<std::int64_t> clean;
  for (std::int64_t r = 1; r <= players.count; ++r) {
    if (rostered.count(r)) continue;
    if (players.Read(r).PlayerTeamNumber == kFreeAgentPool) continue;
    clean.push_back(r);
  }
  return clean;
}

int CleanLeagueFolder(Program& p) {
  const std::string question = "Clean folder by removing duplicate or damaged player data?";
  if (!AskYesNo(p, question, question)) return 0;
  std::vector<std::int64_t> clean = PlayersToClean(p);
  // With nothing to clear the second question is skipped, but the file is still saved and the
  // completion message shown. A return of 0 therefore means either declined or nothing to clear.
  if (!clean.empty() && !AskYesNo(p, CleanCountText(clean.size()), "Clean League Folder")) return 0;
  PlayerFileImage players = ReadPlayerFileImage(p.LeagueFile(kPlayerFileName));
  const Bytes blank = EncodePlayerRecord(PlayerRecord{});
  // Records are overwritten in place, not removed, so the record numbers held by rosters keep
  // pointing at the same players.
  for (std::int64_t r : clean) players.WriteBytes(r, blank);
  players.Save();
  FillLeaguePlayerTable(p, players);
  p.Prompt().Message("Clean Complete!", "Clean Complete!");
  return static_cast<int>(clean.size());
}

bool DeletePlayerFormReferences(Program& p) {
  if (!AskYesNo(p, "Clear Player Form References To Previous Team And Draft Round?", "Clear Previous Team References?"))
    return false;
  PlayerFileImage players = ReadPlayerFileImage(p.LeagueFile(kPlayerFileName));
  for (std::int64_t r = 1; r <= players.count; ++r) {
    PlayerRecord player = players.Read(r);
    player.OriginalTeam.clear();
    // The marker is what separates this tool from ClearPlayerOriginalTeams, which leaves it alone
    // so that the team can be filled in again.
    player.OriginalTeamMarker = 99;
    player.DraftRound = 0;
    player.AcquiredFromTeam.clear();
    player.StatsIncludeOtherTeam = 0;
    // The loop changes a local copy; without this write the image would be saved unchanged.
    players.Write(r, player);
  }
  players.Save();
  FillLeaguePlayerTable(p, players);
  return true;
}

bool ClearPlayerOriginalTeams(Program& p) {
  const std::string question = "Clear Original Team Abbreviations?";
  if (!AskYesNo(p, question, question)) return false;
  PlayerFileImage players = ReadPlayerFileImage(p.LeagueFile(kPlayerFileName), kOriginalTeamLimit);
  for (std::int64_t r = 1; r <= players.count; ++r) {
    PlayerRecord player = players.Read(r);
    player.OriginalTeam.clear();
    players.Write(r, player);
  }
  players.Save();
  FillLeaguePlayerTable(p, players);
  p.Prompt().Message("Done!", "Done!");
  return true;
}

bool CheckCreateNewBlankTeams(Program& p) {
  if (AnyTeamInUse(p)) {
    Refuse(p, "This Tool Is Only Available For Blank Leagues.");
    return false;
  }
  // Set only once the league has proved blank; a refusal leaves the flag as it was.
  p.session.BusyFlag = 1;
  return true;
}

bool CheckCreatePlayoffDatabase(Program& p) {
  // Loaded first, so the bracket test works on the playoffs just read and not on what memory held
  // before.
  LoadPlayoffs(p);
  if (!PlayoffBracketsSet(p)) {
    Refuse(p, "The playoff brackets are empty!");
    return false;
  }
  p.session.CopyDatabaseMode = "PLAYOFF";
  return true;
}

bool CheckSynchronizeLeagueFiles(Program& p) {
  LoadGameScores(p);
  // A single result is refused; two are enough.
  if (p.calendar->GameResultCount <= 1) {
    Refuse(p, "There must be more than one played game to use this function!");
    return false;
  }
  return true;
}

}  // namespace bb
