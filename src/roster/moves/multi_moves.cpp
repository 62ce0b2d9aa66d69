/*
 * Applies one command to the selected roster places of the team in working slot 1. RunMultiMove
 * filters the selection, sets up the slot and hands over to one function per command, which asks
 * first and changes the players only after a Yes. Release and delete alter the loaded tables,
 * gather their file writes in a single Journal and commit it with the team save; when that fails,
 * ReloadTeam reads the team back over the altered tables. The result says whether the window
 * hides, not whether the save succeeded.
 */
#include "roster/moves/multi_moves.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/prompt.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/team_record.h"
#include "roster/moves/move_records.h"
#include "roster/moves/roster_moves.h"
#include "store/journal/journal.h"
#include "store/save_failure.h"
#include "store/team/team_io.h"

namespace bb {

namespace {

std::size_t At(int n) { return static_cast<std::size_t>(n); }
std::string Trim(std::string_view s) { return std::string(TrimmedView(s)); }
// Blanks and zero characters go from the end only; leading ones stay.
std::string RightTrim(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  return std::string(s);
}
// A count as the texts show it: a blank before the digits.
std::string Str(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

bool Ask(Program& p, const std::string& text, PromptIcon icon) {
  return p.Prompt().Message(text, text, PromptButtons::YesNo, icon) == PromptAnswer::Yes;
}

// "<one>" for a single player, else "<word><n><many>".
std::string CountText(int n, const std::string& one, const std::string& word, const std::string& many) {
  // Str supplies the blank before the digits, so the word has none at its end: 3 with "Trade" and
  // " players?" gives "Trade 3 players?".
  return n == 1 ? one : word + Str(n) + many;
}

PlayerRecord& Slot1(Program& p, int index) { return p.working->PlayerTable[1][At(index)]; }

// The selected places that hold a player of the team (only those are listed).
std::vector<int> OfTheTeam(Program& p, const std::vector<int>& selected) {
  // The range test comes first because it guards the table index. A place can also hold someone no
  // longer on the team, such as the former player a release leaves there, and he must not be moved
  // again.
  std::vector<int> out;
  for (int k : selected)
    if (k >= 1 && k <= kRosterPlaces && Slot1(p, k).PlayerTeamNumber == p.working->CurrentTeam) out.push_back(k);
  return out;
}

// LoadTeam is given only p, so the slot, the current team and the slot's team number have to be
// set before the call.
void ReloadTeam(Program& p, int team) {
  WorkingSet& w = *p.working;
  w.TeamSlot = 1;
  w.CurrentTeam = team;
  w.SlotTeamNumber[1] = team;
  LoadTeam(p);
}

// His roles and daily-lineup entries go with him.
void ClearDeparture(Program& p, int team, int index) {
  ClearMovedPlayerRoles(Slot1(p, index));
  ClearDailyLineupPlace(p, team, index);
}

bool SetActiveState(Program& p, const std::vector<int>& players, bool active) {
  const int n = static_cast<int>(players.size());
  const std::string question = active ? CountText(n, "Make 1 Player Active?", "Make", " Players Active?")
                                      : CountText(n, "Make 1 Player Inactive?", "Make", " Players Inactive?");
  if (!Ask(p, question, PromptIcon::Critical)) return false;
  for (int k : players) {
    PlayerRecord& r = Slot1(p, k);
    // The flag runs backwards: 0 is active and 1 is inactive. PlayerUnavailable holds the same
    // value for the place and must change with it.
    r.ActiveFlag = active ? 0 : 1;
    p.working->PlayerUnavailable[1][At(k)] = active ? 0 : 1;
    // Making him active again later does not bring this mark back.
    if (!active) r.AlwaysActiveIfAvailable = 0;
  }
  SaveOrTell(p, "The roster", [&] { SaveTeam(p); });
  return true;
}

bool TradePlayers(Program& p, RosterHandoff& h, const std::vector<int>& players, const std::function<void()>& open) {
  // The marks are indexed by roster place and written before the question, so they remain in h
  // after a No. Each call therefore starts by zeroing them.
  h.TradeSelection.fill(0);
  for (int k : players) h.TradeSelection[At(k)] = 1;
  h.TradePlayerCount = static_cast<int>(players.size());
  const std::string question = CountText(h.TradePlayerCount, "Trade 1 player?", "Trade", " players?");
  if (!Ask(p, question, PromptIcon::Critical)) return false;
  if (open) open();
  return true;
}

// Each player takes one of two ways. With replay games he is split into a new free-agent record
// and a former player who stays; without them his own record changes hands and the place is
// emptied. Both ways share one journal, so the release is saved for all the players or for none.
bool ReleasePlayers(Program& p, const std::vector<int>& players) {
  WorkingSet& w = *p.working;
  const int team = w.CurrentTeam;
  const int n = static_cast<int>(players.size());
  const std::string question = CountText(n, "Release 1 Player To The Free Agent Pool?", "Release",
                                         " Players To The Free Agent Pool?");
  if (!Ask(p, question, PromptIcon::None)) return false;
  TeamRecord& t = p.directory->TeamTable[At(team)];
  const std::string abbreviation = Trim(t.TeamAbbreviation);
  Journal j(p.folders.ActiveLeagueFolder);
  for (int k : players) {
    ClearDeparture(p, team, k);
    PlayerRecord& r = Slot1(p, k);
    // Where he came from is kept from his first release on.
    if (r.OriginalTeamMarker != 99) {
      r.OriginalTeamMarker = 99;
      r.OriginalTeam = abbreviation;
    }
    const std::int64_t old = r.PlayerRecordNumber;
    if (HasPlayedReplay(p, 1, k)) {
      // The free agent is a new record with his figures; the old one stays on the
      // team as its former player, so the team keeps his games.
      const std::optional<std::int64_t> s = NextPlayerRecordNumber(p, j);
      if (!s) {
        const std::string full = "The league's player file holds all the players it can: nobody was released!";
        p.Prompt().Message(full, "Player file full!", PromptButtons::Ok);
        // Players handled earlier in the loop are changed in memory and queued in j only.
        // Returning drops j uncommitted, and the reload reads the team back.
        ReloadTeam(p, team);
        return false;
      }
      // Copied after the roles are cleared and the original team is set, so the new record has
      // both changes, and before r is renumbered, so the copy and the former player can differ.
      PlayerRecordSet agent = LoadedPlayerSet(p, 1, k);
      agent.player.PlayerRecordNumber = static_cast<std::int16_t>(*s);
      agent.player.PlayerTeamNumber = 99;
      agent.player.LegacyTeamByte = 99;
      QueuePlayerSet(p, j, *s, agent);
      r.PlayerRecordNumber = static_cast<std::int16_t>(old);
      // A former player carries his team plus 100: one released by team 12 stays at his place as
      // 112.
      r.PlayerTeamNumber = static_cast<std::int16_t>(team + 100);
    } else {
      t.RosterPlayerNumbers[At(k)] = 0;
      r.PlayerTeamNumber = 99;
      r.LegacyTeamByte = 99;
      // His place no longer carries his number, so his record is queued here under the old one. A
      // number below 1 points to no record, and nothing is written.
      if (old >= 1) QueuePlayerAndExtra(p, j, old, r, w.PlayerExtraTable[1][At(k)]);
    }
  }
  if (!CommitTeamSaves(p, "The release", j, {{team, 1}})) ReloadTeam(p, team);
  return true;
}

bool DeletePlayers(Program& p, const std::vector<int>& players) {
  WorkingSet& w = *p.working;
  const int team = w.CurrentTeam;
  // Players with games in the league's season stay: their games are part of it.
  for (int k : players) {
    // One player with games stops the whole deletion, before any question is asked or record
    // changed.
    if (!HasPlayedReplay(p, 1, k)) continue;
    const std::string name = RightTrim(Slot1(p, k).ShortName);
    p.Prompt().Message(name + " has already played games and may not be deleted!", name + " may not be deleted!",
                       PromptButtons::Ok);
    return false;
  }
  const int n = static_cast<int>(players.size());
  const std::string question =
      CountText(n, "Delete 1 Player From The League Folder?", "Delete", " Players From The League Folder?");
  if (!Ask(p, question, PromptIcon::Critical)) return false;
  if (!Ask(p, "Please confirm. " + question, PromptIcon::Critical)) return false;
  TeamRecord& t = p.directory->TeamTable[At(team)];
  Journal j(p.folders.ActiveLeagueFolder);
  for (int k : players) {
    PlayerRecord& r = Slot1(p, k);
    // The file is not shortened: the record is written back at its own number with team 0, so the
    // numbers of the records after it stay valid.
    r.PlayerTeamNumber = 0;
    t.RosterPlayerNumbers[At(k)] = 0;
    ClearDeparture(p, team, k);
    if (r.PlayerRecordNumber >= 1) QueuePlayerAndExtra(p, j, r.PlayerRecordNumber, r, w.PlayerExtraTable[1][At(k)]);
  }
  if (!CommitTeamSaves(p, "The deletion", j, {{team, 1}})) ReloadTeam(p, team);
  return true;
}

}  // namespace

MultiMoveView ActivateMultiMoveWindow(Program& p, const RosterHandoff& h) {
  MultiMoveView v;
  const WorkingSet& w = *p.working;
  const TeamRecord& t = p.directory->TeamTable[At(w.CurrentTeam)];
  v.TeamLabel = "  " + h.TeamLabelText + "  ";
  v.ForeColor = t.HomeForeColor;
  v.BackColor = t.HomeBackColor;
  // Rows count from 1. Entries outside the roster or of another team are skipped, and the two
  // vectors grow together, so line n of the list always belongs to PlayerIndex[n].
  for (std::size_t row = 1; row < h.ListPlayerIndex.size(); ++row) {
    const int k = h.ListPlayerIndex[row];
    if (k < 1 || k > kRosterPlaces) continue;
    const PlayerRecord& r = w.PlayerTable[1][At(k)];
    if (r.PlayerTeamNumber != w.CurrentTeam) continue;
    v.PlayerIndex.push_back(k);
    v.PlayerLines.push_back(Trim(r.FirstName) + " " + Trim(r.LastName));
  }
  return v;
}

bool RunMultiMove(Program& p, RosterHandoff& h, MultiMoveCommand command, const std::vector<int>& selected,
                  int listed, const std::function<void()>& openTrade) {
  // An empty list ends without a word, while a list with nobody usable selected gets a message.
  if (listed == 0) return false;
  const std::vector<int> players = OfTheTeam(p, selected);
  if (players.empty()) {
    p.Prompt().Message("No Players Selected!", "No Players Selected!", PromptButtons::Ok);
    return false;
  }
  // The caller has read the team into slot 1.
  p.working->TeamSlot = 1;
  p.working->SlotTeamNumber[1] = p.working->CurrentTeam;
  switch (command) {
    case MultiMoveCommand::SetActive: return SetActiveState(p, players, true);
    case MultiMoveCommand::SetInactive: return SetActiveState(p, players, false);
    case MultiMoveCommand::Trade: return TradePlayers(p, h, players, openTrade);
    case MultiMoveCommand::Release: return ReleasePlayers(p, players);
    case MultiMoveCommand::Delete: return DeletePlayers(p, players);
  }
  return false;
}

}  // namespace bb
