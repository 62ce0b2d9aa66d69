/*
 * Deletes players by setting their team number to 0, first in the player file and then in the
 * table in memory. Three menu actions ask for confirmation, gather record numbers and pass them to
 * DeletePlayerRecords, which puts all the writes in one journal and touches memory only after the
 * commit. The partial clean-up reads the pool twice, because the largest weight of a group is
 * known only when every record has been seen.
 */
#include "roster/draft/free_agent_cleanup.h"

#include <unordered_map>

#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/desktop/prompt.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/draft/free_agent_pool.h"
#include "store/journal/journal.h"
#include "store/save_failure.h"

namespace bb {

namespace {

bool Ask(Program& p, const std::string& text, PromptIcon icon = PromptIcon::Question) {
  return p.Prompt().Message(text, text, PromptButtons::YesNo, icon) == PromptAnswer::Yes;
}

// Every record number a roster of a league team lists.
std::vector<std::uint8_t> RosterMarks(Program& p, std::size_t size) {
  // Indexed by record number, with slot 0 unused, so the caller can test a record without
  // searching 240 rosters. Empty roster slots and numbers at or past `size` are passed over.
  std::vector<std::uint8_t> marks(size, 0);
  for (int t = 1; t <= 240; ++t) {
    if (!LeagueTeamNumber(t)) continue;
    for (int k = 1; k <= 100; ++k) {
      const int n = p.directory->TeamTable[static_cast<std::size_t>(t)].RosterPlayerNumbers[static_cast<std::size_t>(k)];
      if (n > 0 && static_cast<std::size_t>(n) < size) marks[static_cast<std::size_t>(n)] = 1;
    }
  }
  return marks;
}

// Both names are padded and cut to 15 characters so their boundary stays fixed; joined bare, "Jo"
// + "Nash" and "Jon" + "ash" would make the same key.
std::string PartialKey(const PlayerRecord& r) {
  return PadRight(r.FirstName, 15).substr(0, 15) + PadRight(r.LastName, 15).substr(0, 15) + r.Bats + r.Throws +
         std::to_string(r.Age);
}

// The four real at-bats, each outside 0..1500 put to 0 in memory.
int PartialWeight(PlayerRecord& r) {
  int sum = 0;
  for (int split = 1; split <= 2; ++split) {
    for (StatLine* line : {&BlockLine(r.SplitBattingLines, split, kRealKind), &BlockLine(r.SplitPitchingLines, split, kRealKind)}) {
      // The record is changed through the reference, so later readers of the table see the 0 too.
      // At-bats of 300, 200, 0 and 1600 weigh 500.
      if (line->AtBats < 0 || line->AtBats > 1500) line->AtBats = 0;
      sum += line->AtBats;
    }
  }
  return sum;
}

}  // namespace

bool DeletePlayerRecords(Program& p, const std::vector<int>& numbers) {
  auto& players = p.working->LeaguePlayerTable;
  if (numbers.empty()) return false;
  const std::filesystem::path file = p.LeagueFile(kPlayerFileName);
  Journal j(p.folders.ActiveLeagueFolder);
  for (int n : numbers) {
    if (n < 1 || static_cast<std::size_t>(n) >= players.size()) continue;
    // The team number is changed in a copy, so a failed commit leaves the table as it was.
    PlayerRecord deleted = players[static_cast<std::size_t>(n)];
    deleted.PlayerTeamNumber = 0;
    j.WriteRecord(file, n, kPlayerRecordLength, EncodePlayerRecord(deleted));
  }
  // Empty when every number was out of range; there is then nothing to commit.
  if (j.Empty()) return false;
  if (!SaveOrTell(p, "The player file", [&] { j.Commit(); })) return false;
  for (int n : numbers) {
    if (n >= 1 && static_cast<std::size_t>(n) < players.size()) players[static_cast<std::size_t>(n)].PlayerTeamNumber = 0;
  }
  return true;
}

bool DeleteChosenFreeAgent(Program& p, int selectedPlayer) {
  auto& players = p.working->LeaguePlayerTable;
  if (selectedPlayer <= 0 || static_cast<std::size_t>(selectedPlayer) >= players.size()) {
    p.Prompt().Message("You must specify a player!", "You must specify a player!");
    return false;
  }
  if (!Ask(p, "Delete " + Trim(players[static_cast<std::size_t>(selectedPlayer)].ShortName) + "?")) return false;
  return DeletePlayerRecords(p, {selectedPlayer});
}

bool DeleteAllFreeAgents(Program& p) {
  if (!Ask(p, "Delete ALL Free Agents?", PromptIcon::Critical)) return false;
  if (!Ask(p, "Please confirm! Delete ALL Free Agents?", PromptIcon::Critical)) return false;
  const auto& players = p.working->LeaguePlayerTable;
  // The count is taken afresh from the player file and stored for the pool; the loop is also
  // bounded by the table, which may be shorter.
  const auto count = static_cast<std::size_t>(PlayerRecordCount(p.LeagueFile(kPlayerFileName)));
  p.working->DraftPool.LeaguePlayerCount = static_cast<int>(count);
  std::vector<int> agents;
  for (std::size_t n = 1; n <= count && n < players.size(); ++n) {
    if (players[n].PlayerTeamNumber == kFreeAgentTeam) agents.push_back(static_cast<int>(n));
  }
  return DeletePlayerRecords(p, agents);
}

bool DeletePartialPlayers(Program& p) {
  if (!Ask(p, "Delete all partial player data?")) return false;
  p.Prompt().SetBusy(true);
  auto& players = p.working->LeaguePlayerTable;
  // With an empty table this is -1; the vectors below then still get one element and the loops do
  // not run.
  const int count = std::min<int>(p.working->DraftPool.LeaguePlayerCount, static_cast<int>(players.size()) - 1);
  std::vector<int> weight(static_cast<std::size_t>(std::max(count, 0)) + 1, 0);
  std::vector<std::string> keys(weight.size());
  std::unordered_map<std::string, int> heaviest;
  for (int n = 1; n <= count; ++n) {
    PlayerRecord& r = players[static_cast<std::size_t>(n)];
    keys[static_cast<std::size_t>(n)] = PartialKey(r);
    weight[static_cast<std::size_t>(n)] = PartialWeight(r);
    // The first record of a key enters its own weight; later ones can only raise it.
    auto [at, fresh] = heaviest.try_emplace(keys[static_cast<std::size_t>(n)], weight[static_cast<std::size_t>(n)]);
    if (!fresh) at->second = std::max(at->second, weight[static_cast<std::size_t>(n)]);
  }
  // A record a roster lists stays, lighter or not: deleting it would leave the team
  // holding a player who belongs nowhere.
  const std::vector<std::uint8_t> rostered = RosterMarks(p, weight.size());
  std::vector<int> lesser;
  for (int n = 1; n <= count; ++n) {
    const PlayerRecord& r = players[static_cast<std::size_t>(n)];
    // Only strictly lighter records go on: of weights 500, 120 and 500 just the 120 is a
    // candidate, and equal records all stay.
    if (weight[static_cast<std::size_t>(n)] >= heaviest[keys[static_cast<std::size_t>(n)]]) continue;
    // Already deleted, so it is not written again.
    if (r.PlayerTeamNumber == 0) continue;
    if (r.PlayerTeamNumber != kFreeAgentTeam && rostered[static_cast<std::size_t>(n)] != 0) continue;
    lesser.push_back(n);
  }
  const bool deleted = DeletePlayerRecords(p, lesser);
  p.Prompt().SetBusy(false);
  return deleted;
}

}  // namespace bb
