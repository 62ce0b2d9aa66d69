/*
 * Carries out the desk's commands on the team in working slot 1. A command works through its
 * refusals, then changes the records here and commits them, hands the work to a roster move, or
 * opens a modal window through the opener. The windows share the working set with the commands, so
 * a command that shows the team again first sets TeamSlot and CurrentTeam back. An empty outcome
 * tells the desk that nothing needs redrawing.
 */
#include "roster/moves/transaction_commands.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/desktop/prompt.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "roster/moves/move_records.h"
#include "roster/moves/transactions.h"
#include "roster/roster_screen_state.h"
#include "store/journal/journal.h"
#include "store/league/draft_log.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"

namespace bb {

namespace {

std::size_t At(int n) { return static_cast<std::size_t>(n); }

WorkingSet& W(Program& p) { return *p.working; }
TeamRecord& CurrentTeamRecord(Program& p) { return p.directory->TeamTable[At(p.working->CurrentTeam)]; }

void Tell(Program& p, const std::string& text, const std::string& title) {
  p.Prompt().Message(text, title, PromptButtons::Ok);
}


// The team shown again (which saves it) and, with `place`, that player chosen again.
TransactionOutcome ShownAgain(Program& p, TransactionsDesk& d, int team, int place = 0) {
  // The list is built for the team first, because LineOfPlace then looks the roster place up in
  // it. Place 0 means that no player is chosen again.
  ShowTransactionTeam(p, d, team);
  if (place != 0) ChooseTransactionPlayer(p, d, LineOfPlace(d, place));
  TransactionOutcome o;
  o.redraw = true;
  return o;
}

// The roster screen's single moves work on the place its pick names.
RosterScreenState PickOf(const TransactionsDesk& d) {
  // A throwaway state: what a move writes into it is dropped, and the desk's own
  // SelectedPlayerIndex stays as it was.
  RosterScreenState s;
  s.SelectedPlayerIndex = d.SelectedPlayerIndex;
  return s;
}

}  // namespace

// True means refused and already told, so callers just return an empty outcome.
bool RefuseNoChosenPlayer(Program& p, const TransactionsDesk& d) {
  if (d.SelectedPlayerIndex >= 1 && d.SelectedPlayerIndex <= kRosterPlaces) return false;
  Tell(p, "You Must Select A Player!", "Invalid Choice!");
  return true;
}

// One playoff game by one of the team's own players is enough to refuse. Former players do not
// count: for team 12, a record with team number 112 is skipped.
bool RefusePlayoffTeam(Program& p) {
  const WorkingSet& w = *p.working;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    if (w.PlayerTable[1][At(k)].PlayerTeamNumber != w.CurrentTeam) continue;
    const PlayoffStatsRecord& o = w.PlayerPlayoffTable[1][At(k)];
    if (o.PlayoffBattingExtras.GamesPlayed > 0 || o.PlayoffPitchingTotals.GamesPitched != 0) {
      Tell(p, Trim(CurrentTeamRecord(p).TeamCity) + " has already played a playoff game!", "Invalid Choice!");
      return true;
    }
  }
  return false;
}

// Stricter than OpenRosterPlaces, which counts a former player without replay games as open. For
// team 5, places holding 5 or 105 are taken here, while one holding 0 is room.
bool TeamHasRoom(const Program& p) {
  const WorkingSet& w = *p.working;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const int team = w.PlayerTable[1][At(k)].PlayerTeamNumber;
    if (team != w.CurrentTeam && team != w.CurrentTeam + 100) return true;
  }
  return false;
}

// Place and record number are both found before anything is changed, so the two early refusals
// leave the roster as it was.
TransactionOutcome CreateTransactionPlayer(Program& p, TransactionsDesk& d, const TransactionWindowOpener& open) {
  WorkingSet& w = W(p);
  w.TeamSlot = 1;
  const int team = w.CurrentTeam;
  TeamRecord& t = CurrentTeamRecord(p);
  int place = 0;
  for (int k = 1; k <= kRosterPlaces && place == 0; ++k) {
    const PlayerRecord& r = w.PlayerTable[1][At(k)];
    // A place is also free when its player's record number differs from the roster entry. A former
    // player's place counts too, since his team number is team + 100, so this can find a place
    // where TeamHasRoom finds none. The loop stops at the lowest one.
    if (r.PlayerTeamNumber != team || r.PlayerRecordNumber != t.RosterPlayerNumbers[At(k)]) place = k;
  }
  if (place == 0) {
    Tell(p, "This Team Is Full!", "Warning!");
    return {};
  }
  Journal j(p.folders.ActiveLeagueFolder);
  const std::optional<std::int64_t> n = NextPlayerRecordNumber(p, j);
  if (!n) {
    Tell(p, "The league's player file holds all the players it can: no player was created!", "Warning!");
    return {};
  }
  // A clean record, not what the place held: no statistics, lines or roles of the
  // player who was there.
  PlayerRecord r = DecodePlayerRecord(Bytes());
  r.LayoutMarker = 251;
  SetCreatedPlayerDefaults(r, t, team);
  r.PlayerRecordNumber = static_cast<std::int16_t>(*n);
  r.ListWithBatters = 1;
  PutLoadedPlayerSet(p, 1, place, ClearedSatellites(std::move(r)));
  // The roster entry and the record must carry the same number; otherwise the search above would
  // take this place for free next time.
  t.RosterPlayerNumbers[At(place)] = static_cast<std::int16_t>(*n);
  ClearDailyLineupPlace(p, team, place);
  // The team's save writes the new player's five records with the roster entry.
  if (!CommitTeamSaves(p, "The new player", j, {{team, 1}})) {
    // Read back, so memory shows what the files hold; nothing to save then.
    w.TeamSlot = 1;
    // LoadTeam works on the slot and team named here, so they are set before the call.
    w.CurrentTeam = w.SlotTeamNumber[1] = team;
    LoadTeam(p);
    w.RosterIndex = d.SelectedPlayerIndex = 0;
    TransactionTeamOf(p, d);
    TransactionOutcome o;
    o.redraw = true;
    return o;
  }
  w.TeamSlot = 1;
  w.CurrentTeam = team;
  // The editor finds the new player through RosterIndex, so it is set before the window opens.
  w.RosterIndex = place;
  d.SelectedPlayerIndex = place;
  d.SkipActivation = true;
  if (open) open(TransactionWindow::PlayerEditor);
  w.TeamSlot = 1;
  w.CurrentTeam = team;
  // Shown without a place, so the new player is not chosen again; RosterIndex is then cleared to
  // match.
  TransactionOutcome o = ShownAgain(p, d, team);
  w.RosterIndex = 0;
  return o;
}

TransactionOutcome ReleaseTransactionPlayer(Program& p, TransactionsDesk& d) {
  if (RefuseNoChosenPlayer(p, d)) return {};
  W(p).TeamSlot = 1;
  RosterScreenState s = PickOf(d);
  const RosterMoveOutcome moved = ReleasePlayer(p, s);
  // Without redrawGrid there is nothing new to show, and the desk keeps its list and choice.
  if (!moved.redrawGrid) return {};
  return ShownAgain(p, d, W(p).CurrentTeam);
}

TransactionOutcome DeleteTransactionPlayer(Program& p, TransactionsDesk& d) {
  if (RefuseNoChosenPlayer(p, d)) return {};
  W(p).TeamSlot = 1;
  RosterScreenState s = PickOf(d);
  const RosterMoveOutcome moved = DeletePlayer(p, s);
  if (!moved.redrawGrid) return {};
  return ShownAgain(p, d, W(p).CurrentTeam);
}

// The team is saved before the window opens because LoadTeam reads it back from the files
// afterwards, and unsaved changes in memory would be lost.
TransactionOutcome ImportTransactionPlayers(Program& p, TransactionsDesk& d, TransactionHandoff& h,
                                            const TransactionWindowOpener& open) {
  WorkingSet& w = W(p);
  w.TeamSlot = 1;
  if (RefusePlayoffTeam(p)) return {};
  if (!SaveTransactionTeam(p)) return {};
  ImportRequest& r = h.import;
  r.ChosenLeagueFolder = p.folders.ActiveLeagueFolder;
  r.SavedCurrentTeam = w.CurrentTeam;
  r.ImportTargetTeam = w.CurrentTeam;
  r.ImportRosterSpots = CountFreeImportPlaces(p, w.CurrentTeam);
  if (r.ImportRosterSpots == 0) {
    Tell(p, Trim(CurrentTeamRecord(p).TeamCity) + " has a full roster!", "Warning!");
    return {};
  }
  d.SkipActivation = true;
  if (open) open(TransactionWindow::ImportPlayers);
  // The request's folder is taken back after the window and becomes the active one. The directory
  // and the team are read only then, so that both come from that league.
  p.folders.ActiveLeagueFolder = r.ChosenLeagueFolder;
  LoadTeamDirectory(p);
  w.CurrentTeam = r.SavedCurrentTeam;
  w.TeamSlot = 1;
  w.SlotTeamNumber[1] = w.CurrentTeam;
  // Slot 1 must hold the roster as imported before ShownAgain, whose save would otherwise write
  // the earlier one.
  LoadTeam(p);
  return ShownAgain(p, d, w.CurrentTeam);
}

TransactionOutcome DraftTransactionPlayers(Program& p, TransactionsDesk& d, TransactionHandoff& h,
                                           const TransactionWindowOpener& open) {
  WorkingSet& w = W(p);
  w.TeamSlot = 1;
  if (!SaveTransactionTeam(p)) return {};
  // Only the league's teams 1..80 draft here.
  if (w.CurrentTeam < 1 || w.CurrentTeam > 80) return {};
  if (RefusePlayoffTeam(p)) return {};
  if (!TeamHasRoom(p)) {
    Tell(p, Trim(CurrentTeamRecord(p).TeamCity) + " has a full roster!", "Warning!");
    return {};
  }
  LoadDraftHeader(p);
  const bool manual = p.rules->DraftLog.State.DraftMode == 1;
  if (manual) h.roster.DraftingTeam = w.CurrentTeam;
  // DraftMode 1 drafts for the current team alone; in the other modes the pool's team is 0.
  w.DraftPool.DraftingTeam = manual ? w.CurrentTeam : 0;
  w.TeamSlot = 1;
  w.SlotTeamNumber[1] = w.CurrentTeam;
  h.roster.SavedCurrentTeam = w.CurrentTeam;
  if (!SaveTransactionTeam(p)) return {};
  d.SelectedPlayerIndex = 0;
  w.RosterIndex = 0;
  if (open) open(TransactionWindow::Draft);
  w.TeamSlot = 1;
  w.CurrentTeam = h.roster.SavedCurrentTeam;
  w.SlotTeamNumber[1] = w.CurrentTeam;
  LoadTeam(p);
  TransactionOutcome o;
  // Asks for a rebuild instead of a redraw, so the desk starts again from its first team and not
  // from the one that drafted.
  o.rebuild = true;
  return o;
}

TransactionOutcome TradeTransactionPlayer(Program& p, TransactionsDesk& d, TransactionHandoff& h,
                                          const TransactionWindowOpener& open) {
  if (RefuseNoChosenPlayer(p, d)) return {};
  WorkingSet& w = W(p);
  w.TeamSlot = 1;
  if (RefusePlayoffTeam(p)) return {};
  const int team = w.CurrentTeam;
  h.roster.SavedCurrentTeam = team;
  if (!SaveTransactionTeam(p)) return {};
  // TradeMarkedPlayers goes by the marks, not by TradePlayerCount, so marks left from an earlier
  // trade would send those players too. With place 7 chosen, only TradeSelection[7] is 1.
  h.roster.TradeSelection.fill(0);
  h.roster.TradeSelection[At(d.SelectedPlayerIndex)] = 1;
  h.roster.TradePlayerCount = 1;
  d.SkipActivation = true;
  if (open) open(TransactionWindow::Trade);
  w.CurrentTeam = h.roster.SavedCurrentTeam;
  w.TeamSlot = 1;
  w.SlotTeamNumber[1] = w.CurrentTeam;
  // No reload is needed: the trade leaves slot 1 current in memory or has read it back itself. The
  // traded player is now a former player, so he is not chosen again.
  return ShownAgain(p, d, w.CurrentTeam);
}

namespace {

// An editor opened on the chosen player; afterwards the team is shown again and he
// is chosen again.
TransactionOutcome EditChosenPlayer(Program& p, TransactionsDesk& d, const TransactionWindowOpener& open,
                                    TransactionWindow editor) {
  if (RefuseNoChosenPlayer(p, d)) return {};
  WorkingSet& w = W(p);
  // Team and place are kept in locals, so the same player is found again whatever the editor does
  // to the working set.
  const int team = w.CurrentTeam, place = d.SelectedPlayerIndex;
  w.TeamSlot = 1;
  w.RosterIndex = place;
  // The statistics editor starts on the real figures; for the player editor StatSet is left alone.
  if (editor == TransactionWindow::StatEditor) w.StatSet = kRealKind;
  d.SkipActivation = true;
  if (open) open(editor);
  w.TeamSlot = 1;
  w.CurrentTeam = w.SlotTeamNumber[1] = team;
  return ShownAgain(p, d, team, place);
}

}  // namespace

TransactionOutcome ModifyTransactionRatings(Program& p, TransactionsDesk& d, const TransactionWindowOpener& open) {
  return EditChosenPlayer(p, d, open, TransactionWindow::PlayerEditor);
}

TransactionOutcome ModifyTransactionRealStats(Program& p, TransactionsDesk& d, const TransactionWindowOpener& open) {
  return EditChosenPlayer(p, d, open, TransactionWindow::StatEditor);
}

// Without a chosen player it returns silently, unlike the other commands, which tell the user.
// Nothing is shown again afterwards.
void ShowTransactionPlayerCard(Program& p, const TransactionsDesk& d, const TransactionWindowOpener& open) {
  if (d.SelectedPlayerIndex < 1 || d.SelectedPlayerIndex > kRosterPlaces) return;
  W(p).TeamSlot = 1;
  W(p).RosterIndex = d.SelectedPlayerIndex;
  if (open) open(TransactionWindow::PlayerCard);
}

}  // namespace bb
