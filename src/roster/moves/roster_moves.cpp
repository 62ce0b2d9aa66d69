/*
 * Carries out the roster window's commands on the loaded team: adding, copying, deleting,
 * releasing and trading players, switching them active or inactive, and resetting their
 * statistics, rest days, notes and nicknames. A command that moves a player checks and asks first,
 * edits the working tables and the team directory in memory, then sends the edits out through
 * CommitMove. Commands that open another window save the team, keep its number in the handoff and
 * load it again afterwards. The status, notes and reset tools change the loaded tables and call no
 * save themselves. The returned outcome tells the caller what to redraw.
 */
#include "roster/moves/roster_moves.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/session/game_state.h"
#include "engine/stats/player_reset.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "roster/moves/move_records.h"
#include "roster/moves/roster_pick.h"
#include "roster/roster_hub.h"
#include "roster/roster_screen_state.h"
#include "store/journal/journal.h"
#include "store/league/draft_log.h"
#include "store/league/roster_limits.h"
#include "store/league/team_directory.h"
#include "store/team/player_nicknames.h"
#include "store/team/player_notes.h"
#include "store/team/team_io.h"

namespace bb {

namespace {

namespace fs = std::filesystem;

std::string Trim(std::string_view s) { return std::string(TrimmedView(s)); }
// Trims the end only, spaces and zero bytes alike; leading blanks stay, unlike in Trim.
std::string RightTrim(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  return std::string(s);
}
// Puts a blank before a number that is not negative, so "maximum of" + Str(3) reads "maximum of 3"
// without a space in the text.
std::string Str(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

// Roster places run from 1 to kRosterPlaces; 0 stands for no player picked, so it fails here.
bool IsPlace(int index) { return index >= 1 && index <= kRosterPlaces; }
std::size_t At(int index) { return static_cast<std::size_t>(index); }

WorkingSet& W(Program& p) { return *p.working; }
std::size_t SlotOf(Program& p) { return At(p.working->TeamSlot); }
// The reference points into the loaded tables at the current TeamSlot, so it names a different
// player once the slot changes or a team is loaded over it.
PlayerRecord& Player(Program& p, int index) { return W(p).PlayerTable[SlotOf(p)][At(index)]; }
// Goes by CurrentTeam while Player goes by TeamSlot. The two have to describe the same team, or a
// move would edit one team's players and another team's roster entries.
TeamRecord& Team(Program& p) { return p.directory->TeamTable[At(p.working->CurrentTeam)]; }

void Tell(Program& p, const std::string& text, const std::string& title) {
  p.Prompt().Message(text, title, PromptButtons::Ok);
}
// A question whose title repeats its text.
bool Ask(Program& p, const std::string& text, PromptIcon icon = PromptIcon::None) {
  return p.Prompt().Message(text, text, PromptButtons::YesNo, icon) == PromptAnswer::Yes;
}

// The busy pointer while a command runs, on every way out.
class Busy {
 public:
  explicit Busy(Program& p) : p_(p) { p_.Prompt().SetBusy(true); }
  ~Busy() { p_.Prompt().SetBusy(false); }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  Program& p_;
};

std::string FullNameOf(const PlayerRecord& r) { return Trim(r.FirstName) + " " + Trim(r.LastName); }
std::string RightNameOf(const PlayerRecord& r) { return RightTrim(r.FirstName) + " " + RightTrim(r.LastName); }

// ---- Records at a record number ----

PlayerRecordSet LoadedSet(Program& p, int index) { return LoadedPlayerSet(p, p.working->TeamSlot, index); }
void PutLoadedSet(Program& p, int index, PlayerRecordSet&& set) {
  PutLoadedPlayerSet(p, p.working->TeamSlot, index, std::move(set));
}

Bytes StoredRecord(Program& p, const char* name, std::int64_t n, std::size_t length) {
  return ReadRecords(p.LeagueFile(name), n, 1, length);
}

// The set as the files hold it at `n` (a record past a file's end reads as zeros).
PlayerRecordSet StoredSet(Program& p, std::int64_t n) {
  // All five parts are read at the same record number; that shared number is what ties a player's
  // files together.
  PlayerRecordSet set;
  set.player = DecodePlayerRecord(StoredRecord(p, kPlayerFileName, n, kPlayerRecordLength));
  set.extra = DecodePlayerExtraRecord(StoredRecord(p, kPlayerExtraFileName, n, kPlayerExtraRecordLength));
  set.vsTeam = DecodePlayerVsTeamRecord(StoredRecord(p, kPlayerVsTeamFileName, n, kPlayerVsTeamRecordLength));
  set.playoff = DecodePlayoffStatsRecord(StoredRecord(p, kPlayoffStatsFileName, n, kPlayoffStatsRecordLength));
  set.pitchCounts = DecodePitchCountRecord(StoredRecord(p, kPitchCountFileName, n, kPitchCountRecordLength));
  return set;
}

// Queues the player record alone; his other four records are left as the files hold them.
void QueuePlayer(Program& p, Journal& j, std::int64_t n, const PlayerRecord& r) {
  j.WriteRecord(p.LeagueFile(kPlayerFileName), n, kPlayerRecordLength, EncodePlayerRecord(r));
}

// One commit for a move: the team as a save writes it (team record, every roster
// place's records, manager records) and the player records the move adds. A failure
// is told once and the team is read back, so memory shows what the files hold.
bool CommitMove(Program& p, const std::function<void(Journal&)>& moveWrites) {
  WorkingSet& w = W(p);
  // Noted before anything can throw, so the failure path reloads the team the move began with.
  const int slot = w.TeamSlot, team = w.CurrentTeam;
  try {
    Journal j(p.folders.ActiveLeagueFolder);
    const bool teamQueued = SaveTeamInto(p, GatherTeamSaveContext(p), j);
    // Queued after the team's own records and before the commit, so the move's extra records go
    // out together with the roster entries that changed.
    moveWrites(j);
    CommitTeamJournal(p, j, teamQueued);
    // Emptied only once the commit has succeeded; a failure jumps past this line.
    w.RemovedFromRoster[At(slot)].clear();
    return true;
  } catch (const std::exception& e) {
    Tell(p, std::string("The roster change could not be saved: ") + e.what(), "Roster change not saved!");
    w.TeamSlot = slot;
    w.CurrentTeam = team;
    LoadTeam(p);
    return false;
  }
}

// ---- Shared checks ----

bool PlayedPlayoffGame(Program& p) {
  WorkingSet& w = W(p);
  const std::size_t s = SlotOf(p);
  for (int k = 1; k <= kRosterPlaces; ++k) {
    // Places of former players or of nobody are passed over, so only games by current members
    // count.
    if (w.PlayerTable[s][At(k)].PlayerTeamNumber != w.CurrentTeam) continue;
    const PlayoffStatsRecord& o = w.PlayerPlayoffTable[s][At(k)];
    if (o.PlayoffBattingExtras.GamesPlayed > 0 || o.PlayoffPitchingTotals.GamesPitched != 0) return true;
  }
  return false;
}

bool RefusePlayoffTeam(Program& p) {
  if (!PlayedPlayoffGame(p)) return false;
  Tell(p, Trim(Team(p).TeamCity) + " has already played a playoff game!", "Invalid Choice!");
  return true;
}

// Places an import or a draft may fill: all but the team's own players and its former
// players who played for it.
int FreePlacesForNewPlayers(Program& p) {
  WorkingSet& w = W(p);
  int free = 0;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const PlayerRecord& r = Player(p, k);
    // For team 7, a place is occupied by a player with team number 7, or by one with 107 who has
    // replay games. A 107 without games counts as free.
    const bool occupied = r.PlayerTeamNumber == w.CurrentTeam ||
                          (r.PlayerTeamNumber == w.CurrentTeam + 100 && HasPlayedReplay(p, w.TeamSlot, k));
    if (!occupied) ++free;
  }
  return free;
}

// Saving comes first because the load replaces the tables with what the files hold; the other way
// round, unsaved edits would be lost.
void SaveAndReload(Program& p) {
  SaveTeam(p);
  LoadTeam(p);
}

// Every entry of a daily-lineup grid that holds `index` (or any player, with
// `index` 0), together with its paired position entry.
template <std::size_t N>
void ClearLineupEntries(std::array<std::uint8_t, N>& players, std::array<std::uint8_t, N>& positions, int index) {
  for (std::size_t k = 0; k < N; ++k) {
    // With index 12, players 5, 12, 9 and positions 3, 4, 6 become 5, 0, 9 and 3, 0, 6. The
    // position goes too, so no fielding spot is left without a player.
    if (index != 0 && players[k] != index) continue;
    players[k] = 0;
    positions[k] = 0;
  }
}

// The departure clean-up: his manager entries in his record, and every daily lineup
// and starter grid entry of the team that names his place. The display date the
// window shows is not touched.
void ClearDeparture(Program& p, int index) {
  ClearDepartingPlayerRoles(Player(p, index));
  const std::size_t team = At(p.working->CurrentTeam);
  ManagerRecord& m = p.directory->ManagerTable[team];
  // The daily lineups are split over two records: the main grid is in the manager record, the
  // January-February and November-December grids in the plan record. All three are searched for
  // his place.
  ManagerLineupRecord& plan = p.directory->ManagerPlanTable[team];
  ClearLineupEntries(m.DailyLineupPlayers, m.DailyLineupPositions, index);
  ClearLineupEntries(plan.DailyLineupPlayersJanFeb, plan.DailyLineupPositionsJanFeb, index);
  ClearLineupEntries(plan.DailyLineupPlayersNovDec, plan.DailyLineupPositionsNovDec, index);
}

RosterMoveOutcome Redraw() {
  RosterMoveOutcome o;
  o.redrawGrid = o.redrawCharts = true;
  return o;
}

// Gives up the pick and hides it while keeping the redraw flags passed in. Commands use it both
// after a finished move and after a declined question.
RosterMoveOutcome Dropped(Program& p, RosterScreenState& s, RosterMoveOutcome o = {}) {
  DropPick(p, s);
  o.hidePick = true;
  return o;
}

// Returns true when there is no pick, after telling the user, so callers leave at once on true.
bool NoPick(Program& p, const RosterScreenState& s, const char* message) {
  if (s.SelectedPlayerIndex != 0) return false;
  Tell(p, message, "No player highlighted!");
  return true;
}

void ClearRealAndReplay(Program& p, int index) {
  // StatSet is left on the replay kind afterwards; it is not put back to what it was.
  W(p).StatSet = kReplayKind;
  ZeroPlayer(p, W(p).TeamSlot, index, kRealKind);
  ZeroPlayer(p, W(p).TeamSlot, index, kReplayKind);
}

}  // namespace

std::int64_t NewPlayerRecordNumber(Program& p) {
  std::error_code ec;
  const std::uintmax_t length = fs::file_size(p.LeagueFile(kPlayerFileName), ec);
  // A file whose size cannot be read, such as one not yet there, starts at record 1.
  if (ec) return 1;
  // The division rounds up, so a partial last record still counts as taken: a file of two and a
  // half records gives 3 + 1 = 4, and a new player never overlaps the tail.
  return static_cast<std::int64_t>((length + kPlayerRecordLength - 1) / kPlayerRecordLength) + 1;
}

namespace {

// The record number a new player takes, or nothing when the player file already holds
// all the records a roster entry can name: then the person is told and nothing changes.
std::optional<std::int64_t> RoomForNewPlayer(Program& p, const std::string& what) {
  const std::int64_t n = NewPlayerRecordNumber(p);
  // This limit also keeps the later casts to a 16-bit record number from overflowing, so the check
  // has to come before a number is handed out.
  if (n <= kLastPlayerRecordNumber) return n;
  Tell(p, "The league's player file holds all the players it can: " + what, "Warning!");
  return std::nullopt;
}

}  // namespace

bool HasPlayedReplay(const Program& p, int slot, int rosterIndex) {
  // A slot or place out of range answers false instead of reading outside the tables.
  if (slot < 1 || slot > kSlotCount || !IsPlace(rosterIndex)) return false;
  const PlayerRecord& r = p.working->PlayerTable[At(slot)][At(rosterIndex)];
  // Kinds are numbered from 1 and the arrays from 0, hence the minus one. Either a batting or a
  // pitching appearance is enough.
  return r.BattingExtrasByKind[kReplayKind - 1].GamesPlayed != 0 || r.PitchingTotals[kReplayKind - 1].GamesPitched != 0;
}

// ---- Adding players ----

RosterMoveOutcome CreatePlayer(Program& p, RosterScreenState& s, int tab, const RosterWindowOpener& open) {
  if (!ConfirmLeagueFileChange(p)) return {};
  Busy busy(p);
  // The search for a place below compares players with roster entries, so both are first brought
  // into line with the files.
  SaveAndReload(p);
  WorkingSet& w = W(p);
  const int team = w.CurrentTeam;
  TeamRecord& t = Team(p);
  int place = 0;
  for (int k = 1; k <= kRosterPlaces && place == 0; ++k) {
    const PlayerRecord& r = Player(p, k);
    // Takes the first place whose player is not on this team or whose record number disagrees with
    // the roster entry; a place passes as filled only when both match.
    if (r.PlayerTeamNumber != team || r.PlayerRecordNumber != t.RosterPlayerNumbers[At(k)]) place = k;
  }
  if (place == 0) {
    Tell(p, "This Team Is Full!", "Warning!");
    return {};
  }
  // Asked for before the tables are touched, so a full player file leaves the roster as it was.
  const std::optional<std::int64_t> room = RoomForNewPlayer(p, "no player was created!");
  if (!room) return {};
  w.RosterIndex = place;
  // A place may have held a former player: the new player starts with no statistics
  // of his, no playoff or per-opponent lines and no pitch counts.
  PlayerRecordSet set = LoadedSet(p, place);
  set.extra = DecodePlayerExtraRecord(Bytes());
  set.vsTeam = DecodePlayerVsTeamRecord(Bytes());
  set.playoff = DecodePlayoffStatsRecord(Bytes());
  set.pitchCounts = DecodePitchCountRecord(Bytes());
  PutLoadedSet(p, place, std::move(set));
  ClearRealAndReplay(p, place);
  PlayerRecord& r = Player(p, place);
  SetCreatedPlayerDefaults(r, t, team);
  const std::int64_t n = *room;
  // The record and the roster entry must carry the same number: the save goes by it, and the
  // search above treats a mismatch as a free place.
  r.PlayerRecordNumber = static_cast<std::int16_t>(n);
  t.RosterPlayerNumbers[At(place)] = static_cast<std::int16_t>(n);
  if (tab == 0) {
    r.ListWithBatters = 1;
  } else if (tab == 1) {
    r.ListWithPitchers = 1;
  } else {
    r.ListWithBatters = r.ListWithPitchers = 0;
  }
  // Cleared again now that the defaults have been set, so the new record begins without real or
  // replay statistics whatever the defaults put there.
  ClearRealAndReplay(p, place);
  // The team's save writes all five records at the new number with the roster entry.
  if (!CommitMove(p, [](Journal&) {})) return Redraw();
  w.RosterIndex = place;
  // The player is already committed when the editor opens, so leaving the editor without changes
  // still keeps him.
  if (open) open(RosterMoveWindow::PlayerEditor);
  SaveAndReload(p);
  (void)s;
  return Redraw();
}

RosterMoveOutcome CopyPlayer(Program& p, RosterScreenState& s) {
  if (!ConfirmLeagueFileChange(p)) return {};
  if (NoPick(p, s, "You must highlight a player to copy!")) return {};
  WorkingSet& w = W(p);
  w.RosterIndex = s.SelectedPlayerIndex;
  if (!IsPlace(w.RosterIndex)) return {};
  const PlayerRecord& picked = Player(p, w.RosterIndex);
  if (!Ask(p, "Copy " + RightNameOf(picked) + "?", PromptIcon::Critical)) return {};
  // Number 0 or below names no stored record, so there would be nothing to copy from.
  const std::int64_t source = picked.PlayerRecordNumber;
  if (source < 1) {
    p.Prompt().Beep();
    return {};
  }
  const std::optional<std::int64_t> room = RoomForNewPlayer(p, "nobody was copied!");
  if (!room) return {};
  const std::int64_t n = *room;
  TeamRecord& t = Team(p);
  int place = 0;
  // Here a place is free when its roster entry is 0.
  for (int k = 1; k <= kRosterPlaces && place == 0; ++k)
    if (t.RosterPlayerNumbers[At(k)] == 0) place = k;
  if (place == 0) {
    Tell(p, "This team is full!", "This team is full!");
    return {};
  }
  // The copy is the player as stored, with his statistics, ratings and settings,
  // in all five of his records.
  PlayerRecordSet set = StoredSet(p, source);
  // The suffix tells the two apart in lists: Smith is copied as Smith(2), and a copy of that copy
  // becomes Smith(2)(2).
  set.player.ShortName = Trim(set.player.ShortName) + "(2)";
  set.player.LastName = Trim(set.player.LastName) + "(2)";
  set.player.PlayerTeamNumber = static_cast<std::int16_t>(w.CurrentTeam);
  // The set still carries the source's number after the read. Left alone, the copy and the
  // original would both claim the same record.
  set.player.PlayerRecordNumber = static_cast<std::int16_t>(n);
  PutLoadedSet(p, place, std::move(set));
  t.RosterPlayerNumbers[At(place)] = static_cast<std::int16_t>(n);
  CommitMove(p, [](Journal&) {});
  return Redraw();
}

RosterMoveOutcome ImportPlayers(Program& p, RosterScreenState& s, RosterHandoff& h, const RosterWindowOpener& open) {
  (void)s;
  if (!ConfirmLeagueFileChange(p)) return {};
  if (RefusePlayoffTeam(p)) return {};
  WorkingSet& w = W(p);
  // The team is read back from the files after the window closes, so its edits have to be on disk
  // before the window opens.
  SaveTeam(p);
  h.ChosenLeagueFolder = p.folders.ActiveLeagueFolder;
  h.SavedCurrentTeam = w.CurrentTeam;
  h.ImportTargetTeam = w.CurrentTeam;
  h.ImportFreePlaces = FreePlacesForNewPlayers(p);
  if (h.ImportFreePlaces == 0) {
    Tell(p, Trim(Team(p).TeamCity) + " has a full roster!", "Warning!");
    return {};
  }
  if (open) open(RosterMoveWindow::ImportPlayers);
  // The league folder goes back first, then the directory, then the team, because each later step
  // reads from what the earlier one set.
  p.folders.ActiveLeagueFolder = h.ChosenLeagueFolder;
  LoadTeamDirectory(p);
  // The team is put back before its slot is named for it: the import window may
  // have worked on other teams.
  w.CurrentTeam = h.SavedCurrentTeam;
  w.TeamSlot = 1;
  w.SlotTeamNumber[1] = w.CurrentTeam;
  LoadTeam(p);
  RosterMoveOutcome o;
  o.redrawGrid = o.redrawHeader = o.hidePick = true;
  return o;
}

RosterMoveOutcome DraftPlayers(Program& p, RosterScreenState& s, RosterHandoff& h, const RosterWindowOpener& open) {
  if (!ConfirmLeagueFileChange(p)) return {};
  if (RefusePlayoffTeam(p)) return {};
  if (FreePlacesForNewPlayers(p) == 0) {
    Tell(p, Trim(Team(p).TeamCity) + " has a full roster!", "Warning!");
    return {};
  }
  WorkingSet& w = W(p);
  // Has to come before DraftMode is read below, since the mode is part of the draft state.
  LoadDraftHeader(p);
  if (p.rules->DraftLog.State.DraftMode == 1) h.DraftingTeam = w.CurrentTeam;
  // The draft screen takes the team making the pick from the program's draft state.
  w.DraftPool.DraftingTeam = p.rules->DraftLog.State.DraftMode == 1 ? w.CurrentTeam : 0;
  w.TeamSlot = 1;
  w.SlotTeamNumber[1] = w.CurrentTeam;
  h.SavedCurrentTeam = w.CurrentTeam;
  SaveTeam(p);
  // The pick is a place number, and the draft may put other players in the places.
  s.SelectedPlayerIndex = 0;
  h.ManualDraftChosen = true;
  if (open) open(RosterMoveWindow::Draft);
  w.TeamSlot = 1;
  // CurrentTeam is restored before the slot is labelled with it and loaded, as the draft may have
  // left another team current.
  w.CurrentTeam = h.SavedCurrentTeam;
  w.SlotTeamNumber[1] = w.CurrentTeam;
  LoadTeam(p);
  RosterMoveOutcome o;
  o.redrawGrid = o.redrawCharts = o.redrawHeader = true;
  return o;
}

// ---- Taking players off ----

RosterMoveOutcome DeletePlayer(Program& p, RosterScreenState& s) {
  if (!ConfirmLeagueFileChange(p)) return {};
  if (NoPick(p, s, "You must highlight a player to delete!")) return {};
  // Done before the player reference is taken below, so the checks see the reloaded record.
  SaveAndReload(p);
  WorkingSet& w = W(p);
  w.RosterIndex = s.SelectedPlayerIndex;
  const int index = w.RosterIndex;
  if (!IsPlace(index)) return Dropped(p, s);
  PlayerRecord& r = Player(p, index);
  // A player with replay games cannot be deleted, as his statistics would go with him; the pick is
  // kept.
  if (HasPlayedReplay(p, w.TeamSlot, index)) {
    const std::string name = RightTrim(r.ShortName);
    Tell(p, name + " has already played games and may not be deleted!", name + " may not be deleted!");
    return {};
  }
  if (!Ask(p, "Delete " + RightNameOf(r) + "?", PromptIcon::Critical)) return Dropped(p, s);
  // Team 0 means no team at all, unlike the 99 a released player gets.
  r.PlayerTeamNumber = 0;
  Team(p).RosterPlayerNumbers[At(index)] = 0;
  ClearRealAndReplay(p, index);
  ClearDeparture(p, index);
  // The record stays in the file, belonging to no team.
  const std::int64_t number = r.PlayerRecordNumber;
  // Copied after the clearing, so the record goes out without his statistics and roles. His roster
  // entry is already 0, so he is queued here under his own number.
  const PlayerRecordSet set = LoadedSet(p, index);
  CommitMove(p, [&](Journal& j) {
    if (number < 1) return;
    QueuePlayerAndExtra(p, j, number, set.player, set.extra);
  });
  return Dropped(p, s, Redraw());
}

RosterMoveOutcome ReleasePlayer(Program& p, RosterScreenState& s) {
  if (!ConfirmLeagueFileChange(p)) return {};
  if (NoPick(p, s, "You must highlight a player to release!")) return {};
  WorkingSet& w = W(p);
  w.RosterIndex = s.SelectedPlayerIndex;
  const int index = w.RosterIndex;
  if (!IsPlace(index)) return Dropped(p, s);
  PlayerRecord& r = Player(p, index);
  if (!Ask(p, "Release " + RightNameOf(r) + "?", PromptIcon::Critical)) return Dropped(p, s);
  const std::int64_t old = r.PlayerRecordNumber;
  if (old < 1) {
    p.Prompt().Beep();
    return {};
  }
  const bool played = HasPlayedReplay(p, w.TeamSlot, index);
  // A played player leaves as a new record, so the file must have room for one.
  std::optional<std::int64_t> room;
  if (played) {
    room = RoomForNewPlayer(p, "nobody was released!");
    if (!room) return Dropped(p, s);
  }
  TeamRecord& t = Team(p);
  r.PlayerTeamNumber = 99;
  r.LegacyTeamByte = 99;
  r.OriginalTeam = Trim(t.TeamAbbreviation);
  // A player without replay games simply leaves, and his place opens up. One with games keeps the
  // entry, since his old record stays behind as the former player.
  if (!played) t.RosterPlayerNumbers[At(index)] = 0;
  // Runs before the set is copied below, so neither the free agent nor the former player keeps a
  // role on the team.
  ClearDeparture(p, index);
  r.StarterDontPitchPast.fill(0);
  if (played) {
    // The free agent is a new record with all his statistics; the record at his old
    // number stays on the team as its former player, so the team keeps his games.
    const std::int64_t n = *room;
    // The copy is taken while the record still says team 99. Only then is the loaded record turned
    // into the former player; swapping the two steps would send the free agent out as a former
    // player.
    PlayerRecordSet agent = LoadedSet(p, index);
    agent.player.PlayerRecordNumber = static_cast<std::int16_t>(n);
    // A former player has his team's number plus 100: released from team 7, he stays there as 107
    // under his old record number.
    r.PlayerTeamNumber = static_cast<std::int16_t>(w.CurrentTeam + 100);
    r.PlayerRecordNumber = static_cast<std::int16_t>(old);
    t.RosterPlayerNumbers[At(index)] = static_cast<std::int16_t>(old);
    CommitMove(p, [&](Journal& j) { QueuePlayerSet(p, j, n, agent); });
  } else {
    const PlayerRecordSet set = LoadedSet(p, index);
    // His record number is unchanged, so he is written over his own old record and the file does
    // not grow.
    CommitMove(p, [&](Journal& j) {
      QueuePlayerAndExtra(p, j, old, set.player, set.extra);
    });
  }
  return Dropped(p, s, Redraw());
}

RosterMoveOutcome ReleaseAllPlayers(Program& p, RosterScreenState& s) {
  if (!Ask(p, "Release all players?")) return {};
  if (!Ask(p, "Please confirm..Release all players?")) return {};
  WorkingSet& w = W(p);
  const int team = w.CurrentTeam;
  TeamRecord& t = Team(p);
  const std::string abbreviation = Trim(t.TeamAbbreviation);
  std::vector<PlayerRecord> released;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    PlayerRecord& r = Player(p, k);
    // Former players, numbered team + 100, are passed over and keep their roster entries.
    if (r.PlayerTeamNumber != team) continue;
    r.PlayerTeamNumber = 99;
    r.LegacyTeamByte = 99;
    t.RosterPlayerNumbers[At(k)] = 0;
    r.OriginalTeam = abbreviation;
    ClearDepartingPlayerRoles(r);
    // Pushed as a copy after all the changes, because the zeroed roster entry no longer leads to
    // his record. A number below 1 has no place in the file.
    if (r.PlayerRecordNumber >= 1) released.push_back(r);
  }
  ManagerRecord& m = p.directory->ManagerTable[At(team)];
  ManagerLineupRecord& plan = p.directory->ManagerPlanTable[At(team)];
  // Index 0 empties the whole grid in one pass, as nobody is left to keep an entry.
  ClearLineupEntries(m.DailyLineupPlayers, m.DailyLineupPositions, 0);
  ClearLineupEntries(plan.DailyLineupPlayersJanFeb, plan.DailyLineupPositionsJanFeb, 0);
  ClearLineupEntries(plan.DailyLineupPlayersNovDec, plan.DailyLineupPositionsNovDec, 0);
  CommitMove(p, [&](Journal& j) {
    for (const PlayerRecord& r : released) QueuePlayer(p, j, r.PlayerRecordNumber, r);
  });
  s.SelectedPlayerIndex = 0;
  return Redraw();
}

// ---- Trades and several players ----

namespace {

RosterMoveOutcome AfterOtherWindow(Program& p, RosterScreenState& s, const RosterHandoff& h) {
  WorkingSet& w = W(p);
  // The other window may have moved to another team or slot, so slot 1 is pointed back at the
  // saved team before loading.
  w.CurrentTeam = h.SavedCurrentTeam;
  w.TeamSlot = 1;
  w.SlotTeamNumber[1] = w.CurrentTeam;
  LoadTeam(p);
  // Wipes the out-by-date marks in every slot, after the load so that nothing it sets there
  // remains.
  for (auto& slot : w.PlayerOutByDate) slot.fill(0);
  return Dropped(p, s, Redraw());
}

}  // namespace

RosterMoveOutcome TradePlayer(Program& p, RosterScreenState& s, RosterHandoff& h, const RosterWindowOpener& open) {
  if (RefusePlayoffTeam(p)) return {};
  WorkingSet& w = W(p);
  h.SavedCurrentTeam = w.CurrentTeam;
  w.TeamSlot = 1;
  // The team is on disk before the trade window opens, and the check for a pick follows, so the
  // save happens even when nobody is highlighted.
  SaveAndReload(p);
  if (NoPick(p, s, "You must highlight a player to trade!")) return {};
  h.TradePlayerCount = 1;
  h.TradeSelection.fill(0);
  // The selection is a row of flags by place: a pick at place 14 sets entry 14 to 1 and leaves the
  // others 0.
  if (IsPlace(s.SelectedPlayerIndex)) h.TradeSelection[At(s.SelectedPlayerIndex)] = 1;
  if (open) open(RosterMoveWindow::TradePlayer);
  return AfterOtherWindow(p, s, h);
}

RosterMoveOutcome MoveMultiplePlayers(Program& p, RosterScreenState& s, RosterHandoff& h,
                                      const RosterWindowOpener& open) {
  if (!ConfirmLeagueFileChange(p)) return {};
  WorkingSet& w = W(p);
  h.SavedCurrentTeam = w.CurrentTeam;
  w.TeamSlot = 1;
  SaveAndReload(p);
  if (open) open(RosterMoveWindow::MoveMultiplePlayers);
  return AfterOtherWindow(p, s, h);
}

// ---- Active and inactive ----

namespace {

bool InGameLineup(Program& p, int index) {
  const int slot = p.working->TeamSlot;
  // Only slots 1 and 2 have a batting order in the running game; a team in another slot cannot be
  // in the lineup.
  if (slot < 1 || slot > 2) return false;
  const auto& order = p.game->BattingOrder[At(slot)];
  const auto& at = p.game->PlayerAtPosition[At(slot)];
  // Both the order and the positions are searched, since a player may field without batting, as a
  // pitcher does under a designated hitter.
  for (int k = 1; k <= 9; ++k)
    if (order[At(k)] == index || at[At(k)] == index) return true;
  return false;
}

}  // namespace

RosterMoveOutcome ToggleActive(Program& p, RosterScreenState& s) {
  if (NoPick(p, s, "You must highlight a player!")) return {};
  WorkingSet& w = W(p);
  w.RosterIndex = s.SelectedPlayerIndex;
  const int index = w.RosterIndex;
  if (!IsPlace(index)) return Dropped(p, s);
  PlayerRecord& r = Player(p, index);
  const std::string name = FullNameOf(r);
  auto tell = [&](const std::string& text) { Tell(p, text, text); };
  // Checked before any question, so a player in the running game's lineup cannot be switched
  // either way.
  if (p.session.GameInProgress == "Y" && InGameLineup(p, index)) {
    tell(name + " is listed in the lineup!");
    return {};
  }
  // ActiveFlag is 0 for an active player and 1 for an inactive one. The variable holds the state
  // before the switch, so true means he is about to be deactivated.
  const bool active = r.ActiveFlag == 0;
  const int limit = p.rules->LeagueRules.MaximumInactivationsRule;
  // A limit of 0 means no limit. With a limit of 3, a count of 2 still passes and a count of 3 is
  // refused.
  if (active && limit != 0 && r.DemotionCount >= limit) {
    tell(name + " has already been demoted the league maximum of" + Str(limit) + " times!");
    return {};
  }
  const std::size_t si = SlotOf(p), ii = At(index);
  if (active && w.PlayerOutByDate[si][ii] == 1 && !Ask(p, name + " is not available. Deactivate him anyway?"))
    return {};
  if (!Ask(p, (active ? "Deactivate " : "Activate ") + name + "?")) return {};
  if (active && r.AlwaysActiveIfAvailable == 1 &&
      Ask(p, name + " is set to always be active if available! Uncheck Always Active setting?", PromptIcon::Critical))
    r.AlwaysActiveIfAvailable = 0;
  if (!active && r.OnlyActivateInEmergency == 1)
    (void)Ask(p, name + " is set to only be active in emergencies! Uncheck uncheck Only Use In Emergency setting?",
              PromptIcon::Critical);
  if (active) {
    r.ActiveFlag = 1;
    // PlayerUnavailable is changed along with the flag in both branches, so the two agree after a
    // switch.
    w.PlayerUnavailable[si][ii] = 1;
    const TeamRecord& t = Team(p);
    // The count is one byte: it stays at its top rather than wrapping to 0.
    if (t.ReplayWins + t.ReplayLosses > 0 && r.DemotionCount < 255) ++r.DemotionCount;
  } else {
    r.ActiveFlag = 0;
    r.OnlyActivateInEmergency = 0;
    w.PlayerUnavailable[si][ii] = 0;
  }
  return Dropped(p, s, Redraw());
}

RosterMoveOutcome SetAllPlayersActive(Program& p, RosterScreenState& s) {
  (void)s;
  WorkingSet& w = W(p);
  // Goes by the team named for the slot rather than CurrentTeam, matching the table Player reads
  // from.
  const int team = w.SlotTeamNumber[SlotOf(p)];
  for (int k = 1; k <= kRosterPlaces; ++k) {
    PlayerRecord& r = Player(p, k);
    if (r.PlayerTeamNumber == team) r.ActiveFlag = 0;
  }
  RosterMoveOutcome o;
  o.redrawGrid = true;
  return o;
}

// ---- Roster tools ----

RosterMoveOutcome ResetStats(Program& p, RosterScreenState& s) {
  (void)s;
  if (p.Prompt().Message("Set all player and team stats to zero?", "Reset Stats?", PromptButtons::YesNo,
                         PromptIcon::Critical) != PromptAnswer::Yes)
    return {};
  WorkingSet& w = W(p);
  w.StatSet = kReplayKind;
  // Every place is zeroed, former players and empty places included; real-season figures are
  // another kind and stay.
  for (int k = 1; k <= kRosterPlaces; ++k) {
    w.RosterIndex = k;
    ZeroPlayer(p, w.TeamSlot, k, kReplayKind);
  }
  return {};
}

RosterMoveOutcome DayOff(Program& p, RosterScreenState& s) {
  (void)s;
  if (p.session.GameInProgress == "Y") {
    Tell(p, "This function is not available during a game!", "This function is not available during a game!");
    return {};
  }
  if (!Ask(p, "Rest all pitchers one day?")) return {};
  for (int k = 1; k <= kRosterPlaces; ++k) {
    auto& days = Player(p, k).PitchesOnPreviousDays;
    // Shifted from the oldest day down, so no value is overwritten before it has moved. Days 1 to
    // 4 of 20, 0, 35, 10 become 0, 20, 0, 35, and the 10 drops out.
    days[4] = days[3];
    days[3] = days[2];
    days[2] = days[1];
    days[1] = 0;
  }
  return Redraw();
}

RosterMoveOutcome ClearPlayerNotes(Program& p, RosterScreenState& s) {
  if (!Ask(p, "Clear all player notes?")) return {};
  WorkingSet& w = W(p);
  for (int k = 1; k <= kRosterPlaces; ++k) w.PlayerExtraTable[SlotOf(p)][At(k)].PlayerNotes.clear();
  // The highlighted place is dropped without hidePick being set, so the outcome asks for a grid
  // redraw alone.
  s.SelectedPlayerIndex = 0;
  RosterMoveOutcome o;
  o.redrawGrid = true;
  return o;
}

RosterMoveOutcome ResetPlayerNotes(Program& p, RosterScreenState& s) {
  if (!Ask(p, "Reset all player notes?")) return {};
  const PlayerNotesTable table = PlayerNotesTable::Load(p.ProgramFile(kPlayerNotesFileName));
  WorkingSet& w = W(p);
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const PlayerRecord& r = Player(p, k);
    std::string& notes = w.PlayerExtraTable[SlotOf(p)][At(k)].PlayerNotes;
    // Cleared before the lookup, so a player the table has nothing for ends with empty notes
    // instead of his old ones.
    notes.clear();
    if (auto awards = BuildPlayerNotes(table, r.FirstName, r.LastName, r.StatYear)) notes = *awards;
  }
  s.SelectedPlayerIndex = 0;
  RosterMoveOutcome o;
  o.redrawGrid = true;
  return o;
}

RosterMoveOutcome ResetPlayerNicknames(Program& p, RosterScreenState& s) {
  if (!Ask(p, "Reset all player nicknames?")) return {};
  const PlayerNicknameTable table = PlayerNicknameTable::Load(p.ProgramFile(kPlayerNicknamesFileName));
  WorkingSet& w = W(p);
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const PlayerRecord& r = Player(p, k);
    PlayerExtraRecord& x = w.PlayerExtraTable[SlotOf(p)][At(k)];
    std::string& shown = w.PlayerNickname[SlotOf(p)][At(k)];
    shown = DrawPlayerNickname(p, table, r.FirstName, r.LastName, r.StatYear);
    // The stamp is derived from the player's StatYear and narrowed to the one byte the record has
    // for it.
    x.NicknameMarker = static_cast<std::uint8_t>(NicknameStampFor(r.StatYear));
    // The window's table keeps the full nickname while the record takes its first 25 characters; a
    // shorter one is stored whole.
    x.Nickname = shown.substr(0, 25);
  }
  s.SelectedPlayerIndex = 0;
  RosterMoveOutcome o;
  o.redrawGrid = true;
  return o;
}

}  // namespace bb
