/*
 * Hands the picked player or the club to another window by leaving values in shared state and then
 * calling the opener. The opener receives nothing but the kind of window, so the roster index,
 * statistics set and scope must be in place before Open runs. The usage-view flag is lowered as
 * soon as the opener returns, which suits an opener that returns once the card is finished with.
 * The returned outcome tells the roster window what to refresh.
 */
#include "roster/team/player_links.h"

#include <string>

#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/working_set.h"
#include "roster/roster_screen_state.h"
#include "store/league/roster_limits.h"

namespace bb {
namespace {

bool IsPlace(int index) { return index >= 1 && index <= kRosterPlaces; }

void Tell(Program& p, const std::string& text, const std::string& title) {
  p.Prompt().Message(text, title, PromptButtons::Ok);
}

// The pick the player commands need; without one, `message` and nothing changes.
bool Picked(Program& p, const RosterScreenState& s, const char* message, const char* title) {
  // Index 0 means no pick. The upper range is not tested here; PlayerUsage adds IsPlace for that.
  if (s.SelectedPlayerIndex != 0) return true;
  Tell(p, message, title);
  return false;
}

void Open(const RosterLinkOpener& open, RosterLinkWindow window) {
  // With an empty opener nothing opens, but the caller's state changes still take place.
  if (open) open(window);
}

}  // namespace

RosterLinkOutcome PlayerUsageAndAvailability(Program& p, RosterScreenState& s, int tab, int firstListed,
                                             const RosterLinkOpener& open) {
  WorkingSet& w = *p.working;
  s.PlayerCardUsageView = 1;
  // The first listed player replaces the current pick, and does so before the tab is checked.
  w.RosterIndex = s.SelectedPlayerIndex = firstListed;
  if (tab < 0 || tab > 5 || !IsPlace(w.RosterIndex)) {
    Tell(p, "Please Select A Roster Display!", "Invalid Choice!");
    return {};
  }
  Open(open, RosterLinkWindow::PlayerCard);
  s.PlayerCardUsageView = 0;
  return {};
}

RosterLinkOutcome PlayerUsage(Program& p, RosterScreenState& s, const RosterLinkOpener& open) {
  if (!Picked(p, s, "You must highlight a player to delete!", "No player highlighted!")) return {};
  WorkingSet& w = *p.working;
  s.PlayerCardUsageView = 1;
  w.RosterIndex = s.SelectedPlayerIndex;
  if (!IsPlace(w.RosterIndex)) return {};
  Open(open, RosterLinkWindow::PlayerCard);
  s.PlayerCardUsageView = 0;
  // The pick is dropped after the card returns, since the card is opened on this index; hidePick
  // has the window remove its own signs of the pick.
  w.RosterIndex = s.SelectedPlayerIndex = 0;
  RosterLinkOutcome out;
  out.hidePick = true;
  return out;
}

RosterLinkOutcome ModifyPlayerInformation(Program& p, RosterScreenState& s, const RosterLinkOpener& open) {
  if (!Picked(p, s, "You must highlight a player to delete!", "No player highlighted!")) return {};
  // Asked before RosterIndex changes, so a refusal leaves the working player as he was.
  if (!ConfirmLeagueFileChange(p)) return {};
  p.working->RosterIndex = s.SelectedPlayerIndex;
  Open(open, RosterLinkWindow::PlayerEditor);
  RosterLinkOutcome out;
  out.redrawGrid = true;
  return out;
}

RosterLinkOutcome EditPlayerStatistics(Program& p, RosterScreenState& s, int statSet, const RosterLinkOpener& open) {
  if (!Picked(p, s, "You must highlight a player to edit!", "No Player Highlighted!")) return {};
  WorkingSet& w = *p.working;
  // Anything other than 2 selects set 1, so 0 and 3 both mean the first set.
  w.StatSet = statSet == 2 ? 2 : 1;
  w.RosterIndex = s.SelectedPlayerIndex;
  Open(open, RosterLinkWindow::PlayerStatEditor);
  return {};
}

void PrintPlayerCards(Program&, const RosterLinkOpener& open) { Open(open, RosterLinkWindow::PlayerCards); }

void PlayerPhotos(Program& p, const RosterLinkOpener& open) {
  // Unlike the usage-view flag, this stays set after Open returns, until LeftRosterWindow clears
  // it.
  p.session.PhotosOpenedFromRoster = 1;
  Open(open, RosterLinkWindow::PlayerPhotos);
}

void ModifyTeam(Program& p, RosterScreenState& s, const RosterLinkOpener& open) {
  p.session.TeamInfoScope = "TEAM";
  s.SkipNextDepthChartRefresh = 1;
  Open(open, RosterLinkWindow::TeamEditor);
}

void LeftRosterWindow(Program& p) { p.session.PhotosOpenedFromRoster = 0; }

}  // namespace bb
