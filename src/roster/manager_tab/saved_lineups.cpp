/*
 * Moves lineups between the card, held in the game's tables, and the ten saved lineups, held as a
 * spot and a position in each player's record. SaveCardAsLineup goes from card to records and
 * LoadSavedLineup comes back; the computer paths empty the card and have it built anew, during a
 * game on top of a saved lineup. Refusals come before the card is emptied, so a refused click
 * leaves its players in place. The hand, the lineup number and the usage check are passed through
 * the game's shared manager state, so they must be set before the calls that follow them.
 */
#include "roster/manager_tab/saved_lineups.h"

#include <cstdint>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "manager/computer_lineups.h"
#include "manager/default_manager.h"
#include "platform/numbers/index_cast.h"
#include "platform/desktop/prompt.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "store/league/league_rules.h"

namespace bb {
namespace {

bool SavedLineupSlot(int slot) { return slot == 1 || slot == 2; }
bool SavedLineupGameOn(const Program& p) { return p.session.GameInProgress == "Y"; }
// A game can be in progress without being under way. In that span the card may still be changed;
// once it is under way the lineup functions refuse.
bool SavedLineupUnderway(const Program& p) { return p.session.GameUnderway == "Y"; }

// The card is kept both by batting place and by position, so the tables are emptied together;
// clearing one alone would leave them contradicting each other.
void ClearCardPlaces(GameState& g, int slot) {
  for (std::size_t k = 1; k <= 10; ++k) {
    g.BattingOrder[U(slot)][k] = 0;
    g.BattingOrderPosition[U(slot)][k] = 0;
    g.PlayerAtPosition[U(slot)][k] = 0;
  }
}

// Outside a game no side has a lineup of its own: every slot starts empty.
void ClearAllCards(Program& p) {
  // Both sides are emptied, not just the one being built, and the unavailable marks go with them.
  GameState& g = *p.game;
  for (int slot = 1; slot <= 2; ++slot) ClearCardPlaces(g, slot);
  for (auto& side : p.working->PlayerUnavailable) side.fill(0);
}

void BuildComputerLineup(Program& p, int slot) {
  ChooseComputerLineupPlayers(p, slot);
  SetComputerBattingOrder(p, slot);
}

void ApplyLineupNumber(Program& p, int slot, int number) {
  // ApplySavedLineup is given only the slot; the lineup number reaches it through this field,
  // which keeps its value afterwards.
  p.game->manager.PresetLineupNumber = number;
  ApplySavedLineup(p, slot);
}

int TeamOfSlot(const Program& p, int slot) { return p.working->SlotTeamNumber[U(slot)]; }

}  // namespace

std::string StartingPitcherWarning(Program& p, int slot) {
  if (!SavedLineupSlot(slot) || SavedLineupUnderway(p)) return {};
  // Position 1 is the pitcher. No starter on the card means no warning.
  const int starter = p.game->PlayerAtPosition[U(slot)][1];
  if (starter < 1 || starter > kRosterPlaces) return {};
  const std::string name = CardFullName(p, slot, starter);
  // Short rest is told first and alone, even when the pitch count is low too. For the second
  // warning a count of 79 warns and 80 does not.
  if (p.working->ShortRestFlag[U(slot)][U(starter)] == 1) return name + " is pitching on short rest!";
  if (p.working->EstimatedPitchCount[U(slot)][U(starter)] < 80) return name + " may not last long!";
  return {};
}

void WarnAboutStartingPitcher(Program& p, int slot) {
  const std::string warning = StartingPitcherWarning(p, slot);
  if (!warning.empty()) CardMessage(p, warning, "Starting Pitcher Warning!", true);
}

CardChange ComputerLineup(Program& p, int slot) {
  CardChange out;
  if (!SavedLineupSlot(slot)) return out;
  GameState& g = *p.game;
  WorkingSet& w = *p.working;
  g.PresetLineupInUse[U(slot)] = 0;
  if (!SavedLineupGameOn(p)) {
    // Hand 2 stands for a right-handed starter, the same value that "Computer Vs R" passes.
    g.manager.LineupHand = 2;
    ClearAllCards(p);
    w.SlotTeamNumber[1] = w.CurrentTeam;
    LoadLeagueRules(p);
    BuildComputerLineup(p, slot);
    out.changed = true;
    out.dropHeld = true;
    return out;
  }
  w.CurrentTeam = TeamOfSlot(p, slot);
  if (SavedLineupUnderway(p)) {
    CardOk(p, "You can't change lineups after the game has started!");
    return out;
  }
  if (OpponentsCard(p, slot)) {
    p.Prompt().Beep();
    return out;
  }
  ClearCardPlaces(g, slot);
  // On while the starter is chosen, then set by the manager's own preference for the rest of the
  // card, and off again before returning.
  g.manager.LineupUsageCheckRequested = 1;
  if (g.PlayerAtPosition[U(slot)][1] == 0) ChooseComputerStartingPitcher(p, slot);
  CardSendLineup(p);
  // The rest of the card is built against the opposing starter's hand. When both
  // sides are a person's, the side whose card is set first has no opposing starter
  // yet: its card is built against a right-hander, as outside a game, rather than
  // left with its starter alone (which the lineup entry would refuse as incomplete).
  const int other = slot == 1 ? 2 : 1;
  const int opposing = g.PlayerAtPosition[U(other)][1];
  // Without an opposing starter lefty stays false, and the guard also keeps index 0 from being
  // looked up as a player.
  const bool known = opposing >= 1 && opposing <= kRosterPlaces;
  const ManagerRecord& m = p.directory->ManagerTable[U(TeamOfSlot(p, slot))];
  g.manager.LineupUsageCheckRequested = m.SubForUsagePace == 1 ? 1 : 0;
  const bool lefty = known && SidePlayer(p, other, opposing).Throws == 'L';
  // Saved lineups 1 to 5 are for left-handers and 6 to 10 for right-handers. A next number outside
  // its group falls back to the group's first: a stored 3 against a right-hander becomes 6.
  int number = lefty ? m.NextLineupVsLeft : m.NextLineupVsRight;
  if (lefty && (number < 1 || number > 5)) number = 1;
  if (!lefty && (number < 6 || number > 10)) number = 6;
  ApplyLineupNumber(p, slot, number);
  // The card is not emptied after the saved lineup went on, so the builder starts from what that
  // lineup placed.
  BuildComputerLineup(p, slot);
  CardSendLineup(p);
  g.manager.LineupUsageCheckRequested = 0;
  out.changed = true;
  out.dropHeld = true;
  // Comes last, since it reads the starter from the finished card.
  WarnAboutStartingPitcher(p, slot);
  return out;
}

CardChange ComputerLineupVsHand(Program& p, int slot, int hand) {
  CardChange out;
  if (!SavedLineupSlot(slot) || (hand != 1 && hand != 2) || SavedLineupUnderway(p)) return out;
  GameState& g = *p.game;
  g.PresetLineupInUse[U(slot)] = 0;
  g.manager.LineupHand = hand;
  ClearCardPlaces(g, slot);
  // During a game only this slot's card is emptied and the other side's stays; outside one both
  // go.
  if (!SavedLineupGameOn(p)) ClearAllCards(p);
  LoadLeagueRules(p);
  // Takes the first lineup of the hand's group, 1 or 6, not the manager's next one.
  ApplyLineupNumber(p, slot, hand == 1 ? 1 : 6);
  BuildComputerLineup(p, slot);
  CardSendLineup(p);
  out.changed = true;
  out.dropHeld = true;
  return out;
}

bool SaveCardAsLineup(Program& p, int slot, int row) {
  // Rows count from 0 and lineups from 1, while the records index from 0 again: row 9 is lineup
  // 10, kept in entry 9.
  const int n = row + 1;
  if (!SavedLineupSlot(slot) || n < 1 || n > 10) {
    p.Prompt().Beep();
    return false;
  }
  if (!CardAsk(p, "Save displayed lineup?")) return false;
  const GameState& g = *p.game;
  // One empty batting spot among the nine is enough to ask the second question. The tenth place is
  // not looked at.
  bool complete = true;
  for (int place = 1; place <= 9; ++place) {
    if (g.BattingOrder[U(slot)][U(place)] == 0) complete = false;
    if (place >= 2 && g.BattingOrderPosition[U(slot)][U(place)] == 0) complete = false;
  }
  if (!complete && !CardAsk(p, "This lineup is not complete. Save anyway?", {}, true)) return false;
  auto& players = p.working->PlayerTable[U(slot)];
  const auto e = U(n - 1);
  // The old lineup is wiped from the whole roster first; a player no longer on the card would
  // otherwise keep his spot and share it with the new one. Both questions are behind us here, so a
  // No never costs the old lineup.
  for (int r = 1; r <= kRosterPlaces; ++r) {
    players[U(r)].PresetLineupSpot[e] = 0;
    players[U(r)].PresetLineupPosition[e] = 0;
  }
  for (int place = 1; place <= 9; ++place) {
    const int r = g.BattingOrder[U(slot)][U(place)];
    const int position = g.BattingOrderPosition[U(slot)][U(place)];
    // The pitcher changes from game to game: a saved lineup never names him.
    if (r < 1 || r > kRosterPlaces || position == 1) continue;
    players[U(r)].PresetLineupSpot[e] = static_cast<std::uint8_t>(place);
    players[U(r)].PresetLineupPosition[e] = static_cast<std::uint8_t>(position);
  }
  return true;
}

CardChange LoadSavedLineup(Program& p, int slot, int number) {
  CardChange out;
  GameState& g = *p.game;
  g.manager.LineupUsageCheckRequested = 0;
  if (!SavedLineupSlot(slot) || number < 1 || number > 10) return out;
  if (OpponentsCard(p, slot)) {
    p.Prompt().Beep();
    return out;
  }
  if (SavedLineupUnderway(p)) {
    CardOk(p, "You can't change lineups after the game has started!");
    return out;
  }
  // Position 10 is the designated hitter. Only players of this team who are available count, so a
  // DH entry of an unavailable player does not block the lineup. The test stands before the
  // clearing so that a refusal keeps the present card.
  if (SavedLineupGameOn(p) && g.DhInUse == "N") {
    const int team = TeamOfSlot(p, slot);
    for (int r = 1; r <= kRosterPlaces; ++r) {
      const PlayerRecord& rec = p.working->PlayerTable[U(slot)][U(r)];
      if (rec.PlayerTeamNumber != team || p.working->PlayerUnavailable[U(slot)][U(r)] != 0) continue;
      if (rec.PresetLineupSpot[U(number - 1)] != 0 && rec.PresetLineupPosition[U(number - 1)] == 10) {
        CardOk(p, "This lineup contains a DH!");
        return out;
      }
    }
  }
  for (std::size_t place = 1; place <= 9; ++place) {
    // Skips the pitcher's batting spot, and the position loop below starts at 2 for the same
    // reason. With the pitcher batting ninth, places 1 to 8 are emptied and he stays in both
    // tables.
    if (g.BattingOrderPosition[U(slot)][place] == 1) continue;
    g.BattingOrder[U(slot)][place] = 0;
    g.BattingOrderPosition[U(slot)][place] = 0;
  }
  for (std::size_t position = 2; position <= 10; ++position) g.PlayerAtPosition[U(slot)][position] = 0;
  ApplyLineupNumber(p, slot, number);
  CardSendLineup(p);
  out.changed = true;
  return out;
}

bool GenerateSavedLineups(Program& p, int slot) {
  if (!SavedLineupSlot(slot)) return false;
  // The builder works with the game's lineup tables and flags: during a game it
  // would throw the game's lineups away.
  if (SavedLineupGameOn(p)) {
    CardMessage(p, "You can't generate saved lineups while a game is in progress!", "Invalid Choice!");
    return false;
  }
  if (!CardAsk(p, "Computer Generate Saved Lineups?")) return false;
  CreateDefaultLineups(p, slot);
  return true;
}

}  // namespace bb
