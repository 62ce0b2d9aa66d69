#include "roster/moves/trade.h"

#include <algorithm>
#include <exception>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "engine/session/game_state.h"
#include "engine/stats/player_reset.h"
#include "records/team_record.h"
#include "roster/moves/move_records.h"
#include "roster/moves/roster_moves.h"
#include "store/journal/journal.h"
#include "store/league/game_results.h"
#include "store/league/ranked_tables.h"
#include "store/save_failure.h"
#include "store/team/team_io.h"

namespace bb {

namespace {

// Past this record number a trade takes a deleted record rather than growing the file.
constexpr std::int64_t kReuseDeletedRecordsPast = 32000;

std::size_t At(int n) { return static_cast<std::size_t>(n); }
std::string RightTrim(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  return std::string(s);
}

void Tell(Program& p, const std::string& text, const std::string& title) {
  p.Prompt().Message(text, title, PromptButtons::Ok);
}
bool AskCritical(Program& p, const std::string& text) {
  return p.Prompt().Message(text, text, PromptButtons::YesNo, PromptIcon::Critical) == PromptAnswer::Yes;
}

std::vector<int> MarkedPlaces(const RosterHandoff& h) {
  std::vector<int> out;
  for (int k = 1; k <= kRosterPlaces; ++k)
    if (h.TradeSelection[At(k)] == 1) out.push_back(k);
  return out;
}

bool HasReplayGames(const PlayerRecord& r) {
  return r.BattingExtrasByKind[kReplayKind - 1].GamesPlayed != 0 || r.PitchingTotals[kReplayKind - 1].GamesPitched != 0;
}

bool IsOpenPlace(const PlayerRecord& r, int team) {
  if (r.PlayerTeamNumber == team) return false;
  return r.PlayerTeamNumber != team + 100 || !HasReplayGames(r);
}

// The place a traded player takes on the team in `slot`: the lowest empty entry, else
// the lowest open place, which is first cleared as the team's load would clear it
// (a former player without games leaves the roster with no team).
int TakePlace(Program& p, int slot, int team) {
  WorkingSet& w = *p.working;
  TeamRecord& t = p.directory->TeamTable[At(team)];
  for (int k = 1; k <= kRosterPlaces; ++k)
    if (t.RosterPlayerNumbers[At(k)] == 0) return k;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    PlayerRecord& r = w.PlayerTable[At(slot)][At(k)];
    if (!IsOpenPlace(r, team)) continue;
    const int entry = t.RosterPlayerNumbers[At(k)];
    if (r.PlayerTeamNumber == team + 100 && entry > 0) w.RemovedFromRoster[At(slot)].push_back(entry);
    t.RosterPlayerNumbers[At(k)] = 0;
    return k;
  }
  return 0;
}

// Record numbers every roster of the league lists.
std::set<int> ListedRecordNumbers(const Program& p) {
  std::set<int> out;
  for (int team : AllTeamNumbers())
    for (int k = 1; k <= kRosterPlaces; ++k)
      if (int n = p.directory->TeamTable[At(team)].RosterPlayerNumbers[At(k)]; n > 0) out.insert(n);
  return out;
}

// The record number for the next traded player: the next one of the file as the
// commit leaves it, or past the reuse mark the first deleted record no roster lists
// and this trade has not taken.
std::optional<std::int64_t> NumberForNewRecord(Program& p, const Journal& j, std::set<int>& taken) {
  const auto file = p.LeagueFile(kPlayerFileName);
  const std::uint64_t length = std::max(FileLength(file), j.QueuedLength(file));
  const auto next = static_cast<std::int64_t>((length + kPlayerRecordLength - 1) / kPlayerRecordLength) + 1;
  if (next > kReuseDeletedRecordsPast) {
    const std::set<int> listed = ListedRecordNumbers(p);
    const Bytes all = ReadRecords(file, 1, kReuseDeletedRecordsPast, kPlayerRecordLength);
    for (int n = 1; n <= kReuseDeletedRecordsPast; ++n) {
      if (listed.count(n) || taken.count(n)) continue;
      const auto from = all.begin() + static_cast<std::ptrdiff_t>(n - 1) * kPlayerRecordLength;
      const PlayerRecord r = DecodePlayerRecord(Bytes(from, from + kPlayerRecordLength));
      if (r.PlayerTeamNumber != 0) continue;
      taken.insert(n);
      return n;
    }
  }
  return NextPlayerRecordNumber(p, j);
}

void LoadInto(Program& p, int slot, int team) {
  WorkingSet& w = *p.working;
  w.TeamSlot = slot;
  w.CurrentTeam = team;
  w.SlotTeamNumber[At(slot)] = team;
  LoadTeam(p);
}

// Both teams read back from their files (the trade changed nothing, or what it
// changed could not be saved), the source in slot 1 as the window found it.
void ReloadBoth(Program& p, int source, int destination) {
  LoadInto(p, 2, destination);
  LoadInto(p, 1, source);
}

}  // namespace

int OpenRosterPlaces(const Program& p, int slot) {
  const WorkingSet& w = *p.working;
  const int team = w.SlotTeamNumber[At(slot)];
  int open = 0;
  for (int k = 1; k <= kRosterPlaces; ++k)
    if (IsOpenPlace(w.PlayerTable[At(slot)][At(k)], team)) ++open;
  return open;
}

TradeWindowView ActivateTradeWindow(Program& p, const RosterHandoff& h) {
  TradeWindowView v;
  const std::vector<int> marked = MarkedPlaces(h);
  v.SelectedPlayerIndex = marked.empty() ? 0 : marked.back();
  p.working->RosterIndex = v.SelectedPlayerIndex;
  const int count = h.TradePlayerCount;
  const std::string name =
      v.SelectedPlayerIndex == 0 ? "" : Trim(p.working->PlayerTable[1][At(v.SelectedPlayerIndex)].ShortName);
  v.Label1 = "Trade " + (count == 1 ? name : std::to_string(count)) + " to what team?";
  v.TradeCaption = count == 1 ? "Trade " + name : "Trade " + std::to_string(count) + " Players";
  std::vector<int> teams;
  for (int team : AllTeamNumbers())
    if (team <= 80 || (team >= 201 && team <= 240))
      if (p.directory->TeamTable[At(team)].TeamInUse == 1) teams.push_back(team);
  std::stable_sort(teams.begin(), teams.end(), [&](int a, int b) {
    return p.directory->TeamTable[At(a)].TeamCity < p.directory->TeamTable[At(b)].TeamCity;
  });
  for (int team : teams) {
    const TeamRecord& t = p.directory->TeamTable[At(team)];
    v.TeamListTeams.push_back(team);
    v.TeamListLines.push_back(Trim(t.TeamCity) + " " + Trim(t.TeamNickname));
  }
  return v;
}

bool TradeMarkedPlayers(Program& p, const RosterHandoff& h, int destination) {
  WorkingSet& w = *p.working;
  // The callers have read the source team into slot 1.
  const int source = h.SavedCurrentTeam != 0 ? h.SavedCurrentTeam : w.SlotTeamNumber[1];
  w.SlotTeamNumber[1] = source;
  // Only the source's own players are traded: a former player of it (listed with
  // "Display All Players") has his record on another team already, or none.
  std::vector<int> marked;
  for (int k : MarkedPlaces(h))
    if (w.PlayerTable[1][At(k)].PlayerTeamNumber == source) marked.push_back(k);
  if (destination == 0 || destination == source || !IsTeamNumber(destination)) {
    Tell(p, "You must select a new team!", "No team selected!");
    return false;
  }
  if (marked.empty()) {
    Tell(p, "You must highlight a player to trade!", "No player highlighted!");
    return false;
  }
  const int count = static_cast<int>(marked.size());
  const std::string city = RightTrim(p.directory->TeamTable[At(destination)].TeamCity);
  const std::string question =
      count == 1 ? "Trade " + Trim(w.PlayerTable[1][At(marked.back())].LastName) + " to " + city + "?"
                 : "Trade " + std::to_string(count) + " players to " + city + "?";
  if (!AskCritical(p, question)) return false;

  LoadInto(p, 2, destination);
  const int open = OpenRosterPlaces(p, 2);
  const std::string refusal = open == 0       ? city + " roster is full!"
                              : open < count  ? city + " has space for only " + std::to_string(open) + " players!"
                                              : "";
  if (!refusal.empty()) {
    Tell(p, refusal, refusal);
    w.TeamSlot = 1;
    w.CurrentTeam = source;
    return false;
  }
  const bool zero = AskCritical(p, "Would you like to set statistics with the new team to zero?");

  const TeamRecord& from = p.directory->TeamTable[At(source)];
  const std::string fromAbbreviation = Trim(from.TeamAbbreviation);
  TeamRecord& to = p.directory->TeamTable[At(destination)];
  Journal j(p.folders.ActiveLeagueFolder);
  std::set<int> taken;
  for (int i : marked) {
    const std::optional<std::int64_t> s = NumberForNewRecord(p, j, taken);
    const int place = s ? TakePlace(p, 2, destination) : 0;
    if (!s || place == 0) {
      const std::string why = !s ? "The league's player file holds all the players it can: nobody was traded!"
                                 : city + " roster is full!";
      Tell(p, why, !s ? "Player file full!" : why);
      ReloadBoth(p, source, destination);
      return false;
    }
    // The new record: the old one with its extra and pitch-count records, no roles,
    // no per-opponent or playoff lines, and the marks of a traded copy.
    PlayerRecordSet set = ClearedSatellites(w.PlayerTable[1][At(i)]);
    set.extra = w.PlayerExtraTable[1][At(i)];
    set.pitchCounts = w.PitchCountTable[1][At(i)];
    ClearMovedPlayerRoles(set.player);
    set.player.PlayerTeamNumber = static_cast<std::int16_t>(destination);
    set.player.PlayerRecordNumber = static_cast<std::int16_t>(*s);
    PutLoadedPlayerSet(p, 2, place, std::move(set));
    to.RosterPlayerNumbers[At(place)] = static_cast<std::int16_t>(*s);
    if (zero) {
      w.TeamSlot = 2;
      w.RosterIndex = place;
      w.StatSet = kReplayKind;
      ZeroPlayer(p, 2, place, kReplayKind);
    }
    PlayerRecord& copy = w.PlayerTable[2][At(place)];
    copy.TradedCopy = zero ? 0 : 1;
    copy.AcquiredFromTeam = fromAbbreviation;
    copy.StatsIncludeOtherTeam = 1;
    copy.PlayerRecordNumber = static_cast<std::int16_t>(*s);
    copy.PlayerTeamNumber = static_cast<std::int16_t>(destination);
    // His pitches of the dates his new club did not play are left out now, as every
    // later load of the club leaves them out: the file holds what a load keeps.
    CleanPitchCountRecord(w.PitchCountTable[2][At(place)], copy, w.PlayerPlayoffTable[2][At(place)],
                          TeamPlayedDates(p, destination));
    ClearDailyLineupPlace(p, destination, place);
    // Queued now, so the next player's number counts this one.
    QueuePlayerSet(p, j, *s, LoadedPlayerSet(p, 2, place));
    // The old record stays on the source team as its former player.
    w.PlayerTable[1][At(i)].PlayerTeamNumber = static_cast<std::int16_t>(source + 100);
  }
  const bool saved = CommitTeamSaves(p, "The trade", j, {{destination, 2}, {source, 1}});
  if (!saved) {
    ReloadBoth(p, source, destination);
    return true;
  }
  p.game->ScheduleMonth = 4;
  p.game->ScheduleDay = 1;
  p.calendar->DisplayMonth = 4;
  p.calendar->DisplayDay = 1;
  w.TeamSlot = 1;
  w.CurrentTeam = source;
  return true;
}

}  // namespace bb
