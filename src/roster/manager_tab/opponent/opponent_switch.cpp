/*
 * Moves the roster window between the two sides of a game by changing TeamSlot and CurrentTeam in
 * the shared working set. ViewOpponent changes them to stay, while WithCardSide and
 * RunMatchupAnalysis run a callback and then put the side back through RestoreSide.
 * RunTeamVersusTeam instead saves and reloads the team when no game is in progress.
 * SwitchedSavedLineups belongs after the switch, since it reads the team of the present TeamSlot.
 */
#include "roster/manager_tab/opponent/opponent_switch.h"

#include "engine/session/game_state.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/index_cast.h"
#include "platform/desktop/prompt.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "roster/leave/roster_leave.h"
#include "roster/manager_tab/opponent_lineup.h"
#include "roster/roster_window_model.h"
#include "store/league/roster_limits.h"
#include "store/team/team_io.h"

namespace bb {

namespace {

// The window's side again after a handler borrowed it; on the joining computer of an
// internet game always the side that computer plays.
void RestoreSide(Program& p, int slot, int team) {
  WorkingSet& w = *p.working;
  const int local = p.game->InternetLocalSide;
  // A local side other than 1 or 2 names no team slot, so the remembered values are used then.
  if (p.session.InternetClientFlag == "Y" && local >= 1 && local <= 2) {
    w.TeamSlot = local;
    w.CurrentTeam = w.SlotTeamNumber[At(local)];
    return;
  }
  w.TeamSlot = slot;
  w.CurrentTeam = team;
}

bool AskOverLimit(Program& p, const std::string& message, const std::string& title) {
  // Only Yes lets the switch go on; any other answer counts as a refusal.
  return p.Prompt().Message(message + " Continue over limit?", title, PromptButtons::YesNo, PromptIcon::Critical) ==
         PromptAnswer::Yes;
}

}  // namespace

// The refusal and the questions come before any change of side, so Refused and Declined leave
// TeamSlot and CurrentTeam untouched.
OpponentSwitch ViewOpponent(Program& p, bool gameAbandoned) {
  WorkingSet& w = *p.working;
  const GameState& g = *p.game;
  if (g.InternetLocalSide > 0 && p.session.GameUnderway != "Y") {
    p.Prompt().Beep();
    return OpponentSwitch::Refused;
  }
  // Comes before the comparisons below, which read the active limits from the calendar.
  SetRosterLimitForDate(p);
  const bool rosterRules =
      p.session.GameKind == "L" || (p.session.GameKind == "E" && p.rules->LeagueRules.ExhibitionRosterRules == 1);
  // The questions are asked in inning 1 whenever nobody is out; with one out, or from inning 2 on,
  // they are skipped.
  if (p.session.GameInProgress == "Y" && rosterRules && g.Inning <= 1 && g.Outs == 0) {
    const AvailableRoster available = CountAvailableRoster(p, w.TeamSlot);
    const int team = w.CurrentTeam;
    const std::string city =
        IsTeamNumber(team) ? std::string(TrimmedView(p.directory->TeamTable[At(team)].TeamCity)) : std::string();
    const int rosterLimit = p.calendar->ActiveRosterLimit, pitcherLimit = p.calendar->ActivePitcherLimit;
    // A roster exactly at the limit passes: with a limit of 25, 25 players ask nothing and 27 give
    // an excess of 2.
    if (available.players > rosterLimit) {
      const std::string message = city + " is" + SignedText(available.players - rosterLimit) + " over the roster limit!";
      if (!AskOverLimit(p, message, message)) return OpponentSwitch::Declined;
    }
    // Asked separately, so a team over both limits gets two questions, and one No is enough to
    // stop the switch.
    if (available.pitchers > pitcherLimit) {
      const std::string message =
          city + " is" + SignedText(available.pitchers - pitcherLimit) + " over the pitcher limit!";
      if (!AskOverLimit(p, message, "Over Pitcher Limit!")) return OpponentSwitch::Declined;
    }
  }
  // Set before CurrentTeam, which is looked up from the new slot. An abandoned game stops between
  // the two steps.
  w.TeamSlot = OpponentSlot(p);
  if (gameAbandoned) return OpponentSwitch::Abandoned;
  w.CurrentTeam = w.SlotTeamNumber[At(w.TeamSlot)];
  return OpponentSwitch::Switched;
}

SwitchedLineupLists SwitchedSavedLineups(Program& p) {
  SwitchedLineupLists out;
  const WorkingSet& w = *p.working;
  const int team = w.SlotTeamNumber[At(w.TeamSlot)];
  // Without a valid team all three lists stay empty, which empties the window's lists too.
  if (!IsTeamNumber(team)) return out;
  // Taken by reference so that names given to blank lineups reach the record and not a copy.
  ManagerRecord& m = p.directory->ManagerTable[At(team)];
  ManagerLineupRecord& plan = p.directory->ManagerPlanTable[At(team)];
  // The names alone: the marks and counts belong to the window's own activation.
  const SavedLineupLists lists = BuildSavedLineupLists(plan.SavedLineupNames, m.NextLineupVsLeft, m.NextLineupVsRight,
                                                       p.session.InternetClientFlag == "Y", {});
  out.names = lists.saveList;
  // Indexes 0 to 4 go left and 5 to 9 go right: k = 5, lineup 6, is the first entry of
  // nextVsRight.
  for (std::size_t k = 0; k < out.names.size(); ++k) (k < 5 ? out.nextVsLeft : out.nextVsRight).push_back(out.names[k]);
  return out;
}

std::optional<PlayerCardRequest> OpponentPlaceCard(const Program& p, int place) {
  if (place < 1 || place > 9) return std::nullopt;
  const int slot = OpponentSlot(p);
  const int player = p.game->BattingOrder[At(slot)][At(place)];
  if (player < 1 || player > kRosterPlaces) return std::nullopt;
  PlayerCardRequest r;
  r.slot = slot;
  r.team = p.working->SlotTeamNumber[At(slot)];
  r.player = player;
  // Position 1 is the pitcher and opens tab 1 with pitching forced; any other position opens tab 0
  // with batting forced.
  const bool pitcher = p.game->BattingOrderPosition[At(slot)][At(place)] == 1;
  r.tab = pitcher ? 1 : 0;
  r.forcePitchingTab = pitcher;
  r.forceBattingTab = !pitcher;
  return r;
}

std::optional<PlayerCardRequest> OpposingPitcherCard(const Program& p) {
  const int slot = OpponentSlot(p);
  // Read from the fielding positions and not from the batting order, so a pitcher who does not bat
  // is found as well.
  const int pitcher = p.game->PlayerAtPosition[At(slot)][1];
  if (pitcher < 1 || pitcher > kRosterPlaces) return std::nullopt;
  PlayerCardRequest r;
  r.slot = slot;
  r.team = p.working->SlotTeamNumber[At(slot)];
  r.player = pitcher;
  r.tab = 1;
  r.forcePitchingTab = true;
  return r;
}

// The side goes back as soon as `show` returns, so `show` must have finished with it by then.
// RosterIndex stays on the card's player.
void WithCardSide(Program& p, const PlayerCardRequest& card, const std::function<void()>& show) {
  WorkingSet& w = *p.working;
  const int slot = w.TeamSlot, team = w.CurrentTeam;
  w.TeamSlot = card.slot;
  w.CurrentTeam = card.team;
  w.RosterIndex = card.player;
  show();
  RestoreSide(p, slot, team);
}

void RunMatchupAnalysis(Program& p, const std::function<void()>& open) {
  WorkingSet& w = *p.working;
  // Remembered before `open` runs, since it may leave another side behind.
  const int slot = w.TeamSlot, team = w.CurrentTeam;
  open();
  RestoreSide(p, slot, team);
}

void RunTeamVersusTeam(Program& p, const std::function<void()>& open) {
  WorkingSet& w = *p.working;
  const bool inGame = p.session.GameInProgress == "Y";
  const int kept = w.SlotTeamNumber[At(w.TeamSlot)];
  if (!inGame) SaveTeam(p);
  open();
  // During a game nothing was saved, so nothing is reloaded and the side stays as it is.
  if (inGame) return;
  // Slot and team are set before LoadTeam: a window that showed team 14 in slot 2 ends with team
  // 14 in slot 1.
  w.TeamSlot = 1;
  w.SlotTeamNumber[1] = kept;
  w.CurrentTeam = kept;
  LoadTeam(p);
}

}  // namespace bb
