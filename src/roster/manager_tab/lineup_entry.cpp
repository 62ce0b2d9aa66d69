/*
 * Applies changes to the lineup card: entering a player, dragging batters, clearing the card and
 * taking changes back. EnterLineupPlayer is the main path: the player, the place and the user's
 * answers are checked first, then EnterAsPitcher or EnterAsBatter rewrites the tables. Places 1..9
 * are the batting order and row 10 is the pitcher's; a position of 10 is the designated hitter.
 * BattingOrder, BattingOrderPosition and PlayerAtPosition describe the same lineup and must be
 * changed together. Before the game is under way the tables are simply edited; afterwards an entry
 * also counts as a real substitution.
 */
#include "roster/manager_tab/lineup_entry.h"

#include <string>
#include <utility>

#include "engine/driver/driver_tools.h"
#include "engine/runners/runner_ratings.h"
#include "engine/session/game_state.h"
#include "engine/substitution/substitution.h"
#include "game/menus/game_menu_steps.h"
#include "manager/person/sub_rules.h"
#include "platform/numbers/index_cast.h"
#include "platform/desktop/prompt.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/manager_tab/lineup_positions.h"
#include "store/league/league_rules.h"

namespace bb {

namespace {

// Indexed by base number; entry 0 only fills the gap, as the name is used for bases above 0.
const char* const kBaseNames[4] = {"", "first", "second", "third"};

bool Underway(Program& p) { return p.session.GameUnderway == "Y"; }
bool InGame(Program& p) { return p.session.GameInProgress == "Y"; }
bool Client(Program& p) { return p.session.InternetClientFlag == "Y"; }

// The refusals of the held player himself (steps before the place matters); true
// when he may go on.
bool PlayerMayEnter(Program& p, int side, int player) {
  const PlayerRecord& r = SidePlayer(p, side, player);
  if (r.ActiveFlag == 1 && InGame(p)) {
    CardOk(p, CardLastName(p, side, player) + " is not available!");
    return false;
  }
  if (Underway(p) && RefusedAsInTheGame(p, side, player)) return false;
  if (InGame(p) && p.session.GameKind == "L") {
    // Either mark refuses the player; the one for the date only changes the wording of the
    // message.
    const bool forDate = p.working->PlayerOutByDate[side][U(player)] == 1;
    if (p.working->PlayerUnavailable[side][U(player)] == 1 || forDate) {
      CardMessage(p, CardShortName(p, side, player) + (forDate ? " is not available for this date!" : " is not available!"),
           "Unavailable Player!");
      return false;
    }
    // Injuries are measured against the date shown. A player injured until 6/10 is refused on 6/9
    // and may enter on 6/10. Months from 99 up are not tested here.
    const int month = p.calendar->DisplayMonth, day = p.calendar->DisplayDay;
    if (r.InjuredUntilMonth < 99 &&
        (month < r.InjuredUntilMonth || (month == r.InjuredUntilMonth && day < r.InjuredUntilDay))) {
      CardMessage(p, CardShortName(p, side, player) + " is injured until " + std::to_string(r.InjuredUntilMonth) + "/" +
                  std::to_string(r.InjuredUntilDay),
           "Injured Player!");
      return false;
    }
  }
  return true;
}

// The substitution rules of an underway game for `place` (steps of the entry that
// guard the pitcher, the warm-up, the designated hitter and the batting side).
bool SubstitutionAllowed(Program& p, int side, int player, int place) {
  GameState& g = *p.game;
  const int position = g.BattingOrderPosition[side][U(place)];
  // The pitching rules apply only while the side is in the field; a change in the pitcher's
  // batting place while the side bats skips them.
  const bool mound = position == 1 && side == g.FieldingSide;
  if (mound) {
    const int current = g.PlayerAtPosition[side][1];
    if (MustFaceABatter(p, side, current, Substitutions(p).PitcherInjuryExemption != 0)) {
      CardMessage(p, CardShortName(p, side, current) + " Must Face At Least One Batter!", "Invalid Choice!");
      return false;
    }
    if (const int minimum = MinimumBattersKeeping(p, side, current); minimum > 0) {
      CardOk(p, CardShortName(p, side, current) + " must face at least " + std::to_string(minimum) + " batters!");
      return false;
    }
  }
  // This must come before the warm-up test, which would otherwise ask about a pitcher on the side
  // marked by the rain delay.
  if (g.RainDelaySide == side) g.BullpenWarmState[side][U(player)] = 2;
  if (mound && ColdReliever(p, g.BullpenWarmState[side][U(player)], Substitutions(p).PitcherInjuryExemption != 0)) {
    if (!CardAsk(p, CardShortName(p, side, player) + " is not warmed up yet. Enter him anyway?", "Pitcher Not Ready!"))
      return false;
    g.ColdRelieverPenalty[side] = 2 - g.BullpenWarmState[side][U(player)];
  }
  if (position == 10 && DhMustBat(p, side, place, g.PlayoffGameFlag == "Y")) {
    CardOk(p, "The DH must bat at least once or the opposing pitcher replaced before replacing the DH!");
    return false;
  }
  const int old = g.BattingOrder[side][U(place)];
  // The base of the man being replaced, or 0 if he isn't on base or his side is in the field.
  const int base = side == g.BattingSide ? CardBaseOf(p, old) : 0;
  // With place 4 at bat and the man from place 2 on second, places 4 and 2 may be changed, while
  // place 7 is refused.
  if (InGame(p) && side == g.BattingSide && place != g.CurrentBattingPlace[side] && base == 0) {
    CardOk(p, "You may only replace the batter or base runners while at bat!");
    return false;
  }
  const std::string name = CardShortName(p, side, player);
  if (place <= 9) {
    const std::string question = base > 0 ? "Enter " + name + " to run at " + kBaseNames[base] + "?"
                                          : "Enter " + name + " into the number " + std::to_string(place) + " spot?";
    if (!CardAsk(p, question)) return false;
    // Three or more games pitched bring up this question, but only when the pitcher's slot is 10,
    // so that a pitcher in the batting order would be unusual.
    if (SidePlayer(p, side, player).PitchingTotals[kRealKind - 1].GamesPitched > 2 && g.PitcherBattingSlot[side] == 10 &&
        !CardAsk(p, name + " is usually a pitcher. Enter him here?", {}, true))
      return false;
    return true;
  }
  if (!CardAsk(p, "Enter " + name + " to pitch?")) return false;
  // An estimate of 9 pitches asks, 10 does not. This is the relief limit; StarterAllowed uses 75.
  if (InGame(p) && p.working->EstimatedPitchCount[side][U(player)] < 10 &&
      !CardAsk(p, "Are you sure, " + name + " won't be able to throw many pitches?"))
    return false;
  return true;
}

// The starter questions of the pitcher's row before the game is under way.
bool StarterAllowed(Program& p, int side, int player) {
  const std::string name = CardShortName(p, side, player);
  if (SidePlayer(p, side, player).StarterRating == 0 &&
      !CardAsk(p, "Are you sure, " + name + " won't be as effective as a starter?"))
    return false;
  if (InGame(p) && p.working->EstimatedPitchCount[side][U(player)] < 75 &&
      !CardAsk(p, "Are you sure, " + name + " won't be able to throw many pitches?"))
    return false;
  return true;
}

// `player` leaves every batting place but `keep`, and the positions he held there.
void TakeOutOfOtherPlaces(GameState& g, int side, int player, int keep) {
  for (int place = 1; place <= 10; ++place) {
    if (place == keep || g.BattingOrder[side][U(place)] != player) continue;
    const int position = g.BattingOrderPosition[side][U(place)];
    // PlayerAtPosition is cleared only where it names this player, so that someone else already
    // put at the position keeps it.
    if (position >= 1 && position <= 10 && g.PlayerAtPosition[side][U(position)] == player)
      g.PlayerAtPosition[side][U(position)] = 0;
    g.BattingOrder[side][U(place)] = 0;
    g.BattingOrderPosition[side][U(place)] = 0;
  }
}

// The pitcher's row, or a batting place whose player pitches: `player` becomes the
// side's pitcher in every place that names the pitcher.
void EnterAsPitcher(Program& p, int side, int player, int place) {
  GameState& g = *p.game;
  // He leaves any other place he held, except those that name the pitcher.
  for (int k = 1; k <= 10; ++k) {
    // Places with position 1 are passed over because the next loop writes the new pitcher into
    // them anyway.
    if (k == place || g.BattingOrder[side][U(k)] != player || g.BattingOrderPosition[side][U(k)] == 1) continue;
    const int position = g.BattingOrderPosition[side][U(k)];
    if (position >= 2 && position <= 10 && g.PlayerAtPosition[side][U(position)] == player)
      g.PlayerAtPosition[side][U(position)] = 0;
    g.BattingOrder[side][U(k)] = 0;
    g.BattingOrderPosition[side][U(k)] = 0;
  }
  for (int k = 1; k <= 9; ++k)
    if (g.BattingOrderPosition[side][U(k)] == 1) g.BattingOrder[side][U(k)] = player;
  // A pitcher entered in row 10 may need a batting place too. With no designated hitter and a slot
  // of 9, he also goes into place 9; with one, `battingPlace` stays 0 and only row 10 changes.
  int battingPlace = place <= 9 ? place : 0;
  if (battingPlace == 0 && InGame(p) && g.SideUsesDh[side] != "Y" && g.PitcherBattingSlot[side] >= 1 &&
      g.PitcherBattingSlot[side] <= 9)
    battingPlace = g.PitcherBattingSlot[side];
  if (battingPlace > 0 && g.BattingOrderPosition[side][U(battingPlace)] != 1) {
    const int there = g.BattingOrder[side][U(battingPlace)];
    const int position = g.BattingOrderPosition[side][U(battingPlace)];
    // The batter who loses his place to the pitcher gives up his position as well, if it is still
    // his.
    if (position >= 2 && position <= 10 && g.PlayerAtPosition[side][U(position)] == there)
      g.PlayerAtPosition[side][U(position)] = 0;
    g.BattingOrder[side][U(battingPlace)] = player;
    g.BattingOrderPosition[side][U(battingPlace)] = 1;
  }
  if (battingPlace > 0 && InGame(p)) g.PitcherBattingSlot[side] = battingPlace;
  g.BattingOrder[side][10] = player;
  g.BattingOrderPosition[side][10] = 1;
  g.PlayerAtPosition[side][1] = player;
  // The recent pitch speeds belong to the pitcher who was there before.
  for (auto& speeds : g.RecentPitchSpeeds) speeds[side] = 0;
  if (!Underway(p)) return;
  // In the field the new man takes over at once through BringInCardPitcher. While his side bats,
  // the change is only logged.
  if (side == g.FieldingSide) {
    BringInCardPitcher(p, side, player);
  } else {
    LogLineupChange(p, side, player, "pitching");
  }
}

// A batting place 1..9 whose player does not pitch.
void EnterAsBatter(Program& p, int side, int player, int place) {
  GameState& g = *p.game;
  const int old = g.BattingOrder[side][U(place)];
  const int position = g.BattingOrderPosition[side][U(place)];
  // A designated hitter's place keeps position 10 and hands it to the new man. In other places the
  // old position is given up, and the newcomer has none until one is assigned.
  if (position != 10) {
    if (position >= 1 && position <= 10 && g.PlayerAtPosition[side][U(position)] == old)
      g.PlayerAtPosition[side][U(position)] = 0;
    g.BattingOrderPosition[side][U(place)] = 0;
  }
  const bool atBat = Underway(p) && side == g.BattingSide;
  // The base has to be found through the old player, before his name is overwritten in the order.
  const int base = atBat ? CardBaseOf(p, old) : 0;
  // The player leaves his other places before he is written in, so he can't stand twice in the
  // order.
  TakeOutOfOtherPlaces(g, side, player, place);
  g.BattingOrder[side][U(place)] = player;
  if (g.BattingOrderPosition[side][U(place)] == 10) g.PlayerAtPosition[side][10] = player;
  if (!Underway(p)) return;
  const bool record = !Client(p);
  // While the side bats, a replaced man on base makes this a pinch runner and a replaced current
  // batter a pinch hitter. Other changes only have the batting places registered, and not by an
  // internet client.
  if (base > 0) {
    EnterPinchRunner(p, side, base, place, g.BattingOrderPosition[side][U(place)] == 10 ? 10 : 0, player, record);
    RateRunnersOnBase(p);
  } else if (atBat && place == g.CurrentBattingPlace[side]) {
    const bool dh = g.BattingOrderPosition[side][U(place)] == 10;
    g.pitchEvents.TwoStrikePinchHitFlag = 0;
    if (g.Strikes == 2) {
      g.pitchEvents.TwoStrikePinchHitFlag = 1;
      // `old` was read at the top, since BattingOrder already names the new batter by now.
      g.pitchEvents.ReplacedBatterIndex = old;
    }
    EnterPinchHitter(p, side, place, player, record);
    if (dh) g.PlayerAtPosition[side][10] = player;
    if (record) Substitutions(p).PinchHitterSent = 1;
  } else if (record) {
    RegisterBattingPlaces(p, side, EntryCount::Change);
  }
}

}  // namespace

// Goes through the positions in rising order and takes a new one only for strictly more games, so
// a tie goes to the lower number: 40 games at both 4 and 6 give 4. With no games the result is 0.
// On the batters' tab the search starts at 2, which leaves out pitching.
int MostPlayedPosition(const PlayerRecord& r, bool battersTab) {
  int best = 0, bestGames = 0;
  for (int position = battersTab ? 2 : 1; position <= 9; ++position) {
    const int games = r.FieldingByPosition[U(FieldingIndex(kRealKind, position))].GamesAtPosition;
    if (games > bestGames) {
      best = position;
      bestGames = games;
    }
  }
  return best;
}

// The checks run from the player to the place, and each refusal returns before either entry
// function is called. Only a completed entry sets `changed` and `dropHeld`.
CardChange EnterLineupPlayer(Program& p, int side, int player, int place, bool battersTab, bool usagePenaltyPick) {
  CardChange out;
  side = CardSide(p, side, false);
  if (side < 1 || side > 2) return out;
  const LineupTablesGuard guard(p, side);
  if (!ComputerTeamChangeAllowed(p, side)) return out;
  if (player < 1 || player > kRosterSize) {
    CardMessage(p, "You must highlight a player to enter.", "No player selected!");
    return out;
  }
  if (place < 1 || place > 10) return out;
  const int mostPlayed = MostPlayedPosition(SidePlayer(p, side, player), battersTab);
  if (!PlayerMayEnter(p, side, player)) return out;
  if (usagePenaltyPick &&
      !CardAsk(p, CardShortName(p, side, player) + " is subject to usage penalties! Use him anyway?", {}, true))
    return out;
  GameState& g = *p.game;
  if (Underway(p) && !SubstitutionAllowed(p, side, player, place)) return out;
  if (!Underway(p) && place == 10 && !StarterAllowed(p, side, player)) return out;
  if (Underway(p) && side == g.BattingSide && place != g.CurrentBattingPlace[side] &&
      g.BasesOccupied.Count() == 0) {
    CardMessage(p, "You may not make a change in this position!", "Invalid Choice!");
    return out;
  }
  // The place decides, not the player: anyone entered in row 10, or in a batting place whose
  // position is 1, becomes the pitcher.
  const bool pitching = place == 10 || g.BattingOrderPosition[side][U(place)] == 1;
  if (pitching) {
    EnterAsPitcher(p, side, player, place);
  } else {
    EnterAsBatter(p, side, player, place);
  }
  out.changed = true;
  out.dropHeld = true;
  if (!Underway(p) && place <= 9 && !pitching && mostPlayed > 0) {
    bool held = false;
    // The newcomer gets his usual position only if no batting place has it. If his is 6 and nobody
    // holds 6, he is assigned 6 and the window selects it; if it is taken, `selectPosition` is
    // left alone.
    for (int k = 1; k <= 9; ++k) held = held || g.BattingOrderPosition[side][U(k)] == mostPlayed;
    if (!held) {
      out.selectPosition = mostPlayed;
      AssignLineupPosition(p, side, place, mostPlayed);
    }
  }
  CardSendLineup(p);
  return out;
}

// Returns the player to hold from now on. A press lifts a batter only before the game is under way
// and with nobody held; otherwise the present pick is returned unchanged, so a grid pick survives
// the press.
int PressLineupRow(Program& p, int side, int held, int place) {
  if (Underway(p)) return held;
  if (OpponentsCard(p, side)) {
    p.Prompt().Beep();
    return held;
  }
  if (held == 0 && place >= 1 && place <= 9) return p.game->BattingOrder[side][U(place)];
  return held;
}

CardChange DropOnLineupRow(Program& p, int side, int held, int place) {
  CardChange out;
  if (OpponentsCard(p, side)) {
    p.Prompt().Beep();
    return out;
  }
  if (Underway(p) || held <= 0 || place < 1 || place > 9) return out;
  const LineupTablesGuard guard(p, side);
  GameState& g = *p.game;
  // 0 means that the held player isn't in the batting order, as with one picked in the grid who is
  // still to be entered.
  const int from = CardPlaceOf(p, side, held, 1, 9);
  // A player held from the roster grid stays held for his entry.
  out.dropHeld = from > 0;
  // A batter dropped on his own row is let go without a change, which is also how a plain click
  // ends.
  if (from == 0 || from == place) return out;
  std::swap(g.BattingOrder[side][U(from)], g.BattingOrder[side][U(place)]);
  // Each batter takes his position along. If place 3 plays 6 and place 5 plays 8, afterwards place
  // 3 plays 8 and place 5 plays 6. PlayerAtPosition needs no change, as nobody plays elsewhere.
  std::swap(g.BattingOrderPosition[side][U(from)], g.BattingOrderPosition[side][U(place)]);
  // The slot numbers follow the move: a pitcher dragged from 9 to 7 makes his slot 7. Slots
  // outside 1..9 name no batting place and are left alone.
  for (int k : {from, place}) {
    if (g.BattingOrderPosition[side][U(k)] == 10 && g.DhBattingSlot[side] >= 1 && g.DhBattingSlot[side] <= 9)
      g.DhBattingSlot[side] = k;
    if (g.BattingOrderPosition[side][U(k)] == 1 && g.PitcherBattingSlot[side] >= 1 && g.PitcherBattingSlot[side] <= 9)
      g.PitcherBattingSlot[side] = k;
  }
  out.changed = true;
  CardSendLineup(p);
  return out;
}

// Returns the place for the position list to work on, or 0 when there is none to change.
int ChooseCardPlace(Program& p, int side, int place) {
  if (OpponentsCard(p, side)) {
    CardOk(p, "You may not change your opponents lineup!");
    return 0;
  }
  return place >= 1 && place <= 10 ? place : 0;
}

// Empties the ten rows in all three tables, the pitcher's row included, and only before the game
// is under way. `side` is used directly as an index, so the caller must pass a valid one.
CardChange ClearLineup(Program& p, int side) {
  CardChange out;
  if (OpponentsCard(p, side)) {
    p.Prompt().Beep();
    return out;
  }
  if (Underway(p)) {
    CardMessage(p, "You can't change lineups after the game has started!", "Invalid Choice!");
    return out;
  }
  GameState& g = *p.game;
  for (std::size_t k = 1; k <= 10; ++k) {
    g.BattingOrder[U(side)][k] = 0;
    g.BattingOrderPosition[U(side)][k] = 0;
    g.PlayerAtPosition[U(side)][k] = 0;
  }
  out.changed = true;
  CardSendLineup(p);
  return out;
}

// Needs a copy taken for this same side with its first two places filled, so an empty lineup is
// not put back. The window disables its button on false.
bool CancelLineupChanges(Program& p, int side) {
  const RosterCancelCopy& copy = *p.rosterCancel;
  if (!InGame(p) || !copy.held || copy.side != side || copy.BattingOrder[1] == 0 || copy.BattingOrder[2] == 0) {
    p.Prompt().Beep();
    return false;
  }
  const LineupTablesGuard guard(p, side);
  RestoreLineupInfoFromRoster(p, copy);
  CardSendLineup(p);
  return true;
}

bool DoubleSwitchPanelWanted(Program& p, int side) {
  if (!Underway(p) || side < 1 || side > 2) return false;
  const GameState& g = *p.game;
  int open = 0;
  for (int place = 1; place <= 9; ++place) {
    const int position = g.BattingOrderPosition[side][U(place)];
    // A place counts as open with no player in it or with position 0, 11 or 12. One such place is
    // an ordinary gap; two or more make a double switch possible.
    if (g.BattingOrder[side][U(place)] == 0 || position == 0 || position == 11 || position == 12) ++open;
  }
  return open >= 2;
}

}  // namespace bb
