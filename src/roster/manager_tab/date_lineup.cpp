/*
 * Moves lineups between the stored cells of a date and the lineup card held in the game state.
 * RosterLoadDailyLineup and RosterSaveDailyLineup work on the calendar's displayed date and ask
 * which game is meant on a doubleheader; LoadDateLineup puts refusals in front of the load and
 * sends the card on after it. AssignSavedLineupToDate leaves the card alone and fills the game
 * picked on the screen from the players' preset spots. Stored cells are reached through byte
 * pointers, so a write changes the manager records in place.
 */
#include "roster/manager_tab/date_lineup.h"

#include <cstdint>

#include "engine/session/game_state.h"
#include "platform/numbers/index_cast.h"
#include "platform/desktop/prompt.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "roster/daily_lineups.h"
#include "roster/manager_tab/saved_lineups.h"
#include "roster/roster_screen_state.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {

// Guards the first index of the card's arrays; load and save check it before touching the card.
bool DateSlot(int slot) { return slot == 1 || slot == 2; }

// Points into the directory's tables and owns nothing. Both pointers are set or both are null, so
// callers test m alone.
struct TeamRecords {
  ManagerRecord* m = nullptr;
  ManagerLineupRecord* l = nullptr;
};
TeamRecords RecordsOfTeam(Program& p, int team) {
  if (!IsTeamNumber(team) || U(team) >= p.directory->ManagerTable.size() ||
      U(team) >= p.directory->ManagerPlanTable.size())
    return {};
  return {&p.directory->ManagerTable[U(team)], &p.directory->ManagerPlanTable[U(team)]};
}

// Place 10 is searched too, so a pitcher already copied there from a batting cell counts as on the
// card.
bool OnCard(const GameState& g, int slot, int player) {
  for (std::size_t place = 1; place <= 10; ++place)
    if (g.BattingOrder[U(slot)][place] == player) return true;
  return false;
}

// Works on the card after the stored lineup is loaded, since it looks for places the load left
// empty.
void ApplyCorrections(Program& p, int slot, std::span<const DailyLineupCorrection> corrections) {
  GameState& g = *p.game;
  const int team = p.working->CurrentTeam;
  if (!IsTeamNumber(team)) return;
  const TeamRecord& t = p.directory->TeamTable[U(team)];
  auto& order = g.BattingOrder[U(slot)];
  for (const DailyLineupCorrection& c : corrections) {
    if (TrimmedView(t.TeamCity) != TrimmedView(c.city) || t.TeamSeasonYear != c.seasonYear) continue;
    if (c.rosterIndex < 1 || c.rosterIndex > kRosterPlaces || c.position < 1 || c.position > 10) continue;
    const PlayerRecord& r = p.working->PlayerTable[U(slot)][U(c.rosterIndex)];
    // The name check keeps a correction from hitting another player who now holds that roster
    // place.
    if (c.lastName != nullptr && TrimmedView(r.LastName) != TrimmedView(c.lastName)) continue;
    bool batting = false;
    for (std::size_t place = 1; place <= 9; ++place) batting = batting || order[place] == c.rosterIndex;
    // A man already batting is left where he is, and a card with places 1 and 2 both empty gets no
    // correction.
    if (batting || (order[1] == 0 && order[2] == 0)) continue;
    const int last = c.firstPlaceOnly ? 1 : 9;
    // The first empty place wins and ends the search: with places 1 to 6 filled he bats seventh.
    // If none is empty, the card stays as it was.
    for (int place = 1; place <= last; ++place) {
      if (order[U(place)] != 0) continue;
      order[U(place)] = c.rosterIndex;
      g.BattingOrderPosition[U(slot)][U(place)] = c.position;
      g.PlayerAtPosition[U(slot)][U(c.position)] = c.rosterIndex;
      if (c.storeAsStarter) {
        const TeamRecords rec = RecordsOfTeam(p, team);
        const int month = p.calendar->DisplayMonth, day = p.calendar->DisplayDay;
        if (rec.m != nullptr) {
          if (std::uint8_t* b = DailyLineupPlayerByte(*rec.m, *rec.l, month, day, 1, place))
            *b = static_cast<std::uint8_t>(c.rosterIndex);
          if (std::uint8_t* b = DailyLineupPositionByte(*rec.m, *rec.l, month, day, 1, place)) *b = 1;
        }
      }
      break;
    }
  }
}

}  // namespace

// As the default argument of RosterLoadDailyLineup this makes the correction step do nothing; a
// caller must pass its own list to get any.
std::span<const DailyLineupCorrection> ShippedDailyLineupCorrections() { return {}; }

// A result above 1 is what makes load and save ask about a doubleheader.
int TeamGamesOnDate(const Program& p, int team, int month, int day) {
  const CalendarState& c = *p.calendar;
  int n = 0;
  const int count = std::min<int>(c.ScheduledGameCount, static_cast<int>(c.ScheduleTable.size()) - 1);
  for (int k = 1; k <= count; ++k) {
    const ScheduleGameRecord& s = c.ScheduleTable[U(k)];
    if (s.ScheduledMonth != month || s.ScheduledDay != day) continue;
    if (s.GameTeamNumbers[1] == team || s.GameTeamNumbers[2] == team) ++n;
  }
  return n;
}

CardChange RosterLoadDailyLineup(Program& p, int slot, std::span<const DailyLineupCorrection> corrections) {
  CardChange out;
  const int month = p.calendar->DisplayMonth, day = p.calendar->DisplayDay;
  if (day < 1 || day > 31 || !DateSlot(slot)) {
    p.Prompt().Beep();
    return out;
  }
  GameState& g = *p.game;
  // The card is emptied before the team's records are looked up, so an early return below leaves
  // it blank rather than showing the previous date.
  for (std::size_t k = 1; k <= 10; ++k) {
    g.BattingOrder[U(slot)][k] = 0;
    g.BattingOrderPosition[U(slot)][k] = 0;
    g.PlayerAtPosition[U(slot)][k] = 0;
  }
  // Set as soon as the card is emptied: the later returns also report a change, though no player
  // was loaded.
  out.changed = true;
  const int team = p.working->CurrentTeam;
  const TeamRecords rec = RecordsOfTeam(p, team);
  if (rec.m == nullptr) return out;
  int game = 1;
  // Answering No picks game 2 here; in RosterSaveDailyLineup it is Yes that picks it.
  if (TeamGamesOnDate(p, team, month, day) > 1 &&
      !CardAsk(p, "There are two games scheduled for this day. Use game 1?", "Game Choice?"))
    game = 2;
  const bool inGame = p.session.GameInProgress == "Y";
  // Checked over all ten cells before any is loaded, so a game played without the designated
  // hitter gets no part of a lineup that has one.
  if (inGame && g.DhInUse == "N") {
    for (int cell = 1; cell <= 10; ++cell) {
      const DailyLineupEntry e = DailyLineupCell(*rec.m, *rec.l, month, day, game, cell);
      if (e.roster != 0 && e.position == 10) {
        CardMessage(p, "This lineup contains a DH!", "Warning!");
        return out;
      }
    }
  }
  for (int cell = 1; cell <= 10; ++cell) {
    std::uint8_t* player = DailyLineupPlayerByte(*rec.m, *rec.l, month, day, game, cell);
    std::uint8_t* position = DailyLineupPositionByte(*rec.m, *rec.l, month, day, game, cell);
    if (player == nullptr || position == nullptr) continue;
    const int r = *player;
    const PlayerRecord* who = r >= 1 && r <= kRosterPlaces ? &p.working->PlayerTable[U(slot)][U(r)] : nullptr;
    // A player since traded away, or a place no player fills, keeps no position.
    if (who == nullptr || who->PlayerTeamNumber != team || who->PlayerRecordNumber == 0) {
      *position = 0;
      continue;
    }
    const int pos = *position;
    // A position outside 1 to 10 or a player already on the card is skipped; the stored bytes stay
    // as they are.
    if (pos < 1 || pos > 10 || OnCard(g, slot, r)) continue;
    // During a game an unavailable player is left off the card, but his stored entry remains for a
    // later load.
    if (inGame && p.working->PlayerUnavailable[U(slot)][U(r)] != 0) continue;
    g.BattingOrder[U(slot)][U(cell)] = r;
    g.BattingOrderPosition[U(slot)][U(cell)] = pos;
    g.PlayerAtPosition[U(slot)][U(pos)] = r;
    // The pitcher is mirrored in place 10 and his batting cell is remembered. Stored in cells 9
    // and 10, he sets PitcherBattingSlot to 9, and cell 10 is then skipped by OnCard, so the 9
    // stands.
    if (pos == 1) {
      g.BattingOrder[U(slot)][10] = r;
      g.BattingOrderPosition[U(slot)][10] = 1;
      g.PitcherBattingSlot[U(slot)] = cell;
    }
  }
  ApplyCorrections(p, slot, corrections);
  return out;
}

CardChange LoadDateLineup(Program& p, int slot) {
  CardChange out;
  // GameUnderway refuses the load, while GameInProgress alone lets it through and adds the
  // starting pitcher's warning at the end.
  if (p.session.GameUnderway == "Y") {
    CardMessage(p, "You can't change lineups after the game has started!", "Invalid Choice!");
    return out;
  }
  if (p.rules->LeagueRules.UseDailyLineups != 1) {
    CardMessage(p, "This league does not use daily lineups!", "Invalid Choice!");
    return out;
  }
  out = RosterLoadDailyLineup(p, slot);
  // Unchanged means the date or slot was refused, so there is no new card to send.
  if (!out.changed) return out;
  CardSendLineup(p);
  if (p.session.GameInProgress == "Y") WarnAboutStartingPitcher(p, slot);
  return out;
}

bool RosterSaveDailyLineup(Program& p, int slot) {
  const int month = p.calendar->DisplayMonth, day = p.calendar->DisplayDay;
  if (day < 1 || day > 31 || !DateSlot(slot)) {
    p.Prompt().Beep();
    return false;
  }
  const int team = p.working->CurrentTeam;
  const TeamRecords rec = RecordsOfTeam(p, team);
  if (rec.m == nullptr) return false;
  int game = 1;
  if (TeamGamesOnDate(p, team, month, day) > 1 &&
      CardAsk(p, "There are two games scheduled for this day. Save lineups for game 2?"))
    game = 2;
  const GameState& g = *p.game;
  // Cells are copied as they stand, empty places as 0. Cell 10 is then overwritten with the man at
  // position 1, so the stored starter follows the fielding side of the card. If nobody pitches, it
  // holds player 0, which a load skips.
  for (int cell = 1; cell <= 10; ++cell) {
    std::uint8_t* player = DailyLineupPlayerByte(*rec.m, *rec.l, month, day, game, cell);
    std::uint8_t* position = DailyLineupPositionByte(*rec.m, *rec.l, month, day, game, cell);
    if (player == nullptr || position == nullptr) return false;
    *player = static_cast<std::uint8_t>(g.BattingOrder[U(slot)][U(cell)]);
    *position = static_cast<std::uint8_t>(g.BattingOrderPosition[U(slot)][U(cell)]);
  }
  *DailyLineupPlayerByte(*rec.m, *rec.l, month, day, game, 10) = static_cast<std::uint8_t>(g.PlayerAtPosition[U(slot)][1]);
  *DailyLineupPositionByte(*rec.m, *rec.l, month, day, game, 10) = 1;
  return true;
}

bool AssignSavedLineupToDate(Program& p, const RosterScreenState& s, int row, const std::string& entry) {
  if (p.session.GameInProgress == "Y") {
    p.Prompt().Beep();
    return false;
  }
  // List rows count from 0 and saved lineups from 1 to 10: row 2 is lineup 3, found at index 2 of
  // the players' preset arrays.
  const int k = row + 1;
  if (k < 1 || k > 10) return false;
  const int month = s.DailyLineupMonth, day = s.DailyLineupDay, game = s.DailyLineupGame;
  // The date comes from the game picked in the list, not from the calendar; a month or day out of
  // range is answered as no game picked.
  if (month < 1 || month > 12 || day < 1 || day > 31) {
    CardMessage(p, "You must select a game to edit!", "Invalid Choice!");
    return false;
  }
  const std::string date = TableText(p.settings->tables.MonthNames, month) + " " + std::to_string(day);
  if (!CardAsk(p, "Assign " + entry + " to " + date + "?")) return false;
  const int team = p.working->CurrentTeam;
  const TeamRecords rec = RecordsOfTeam(p, team);
  if (rec.m == nullptr) return false;
  // The whole game is emptied first, because the loop below writes just the cells some player
  // claims and old entries would otherwise remain.
  for (int cell = 1; cell <= 10; ++cell) {
    if (std::uint8_t* b = DailyLineupPlayerByte(*rec.m, *rec.l, month, day, game, cell)) *b = 0;
    if (std::uint8_t* b = DailyLineupPositionByte(*rec.m, *rec.l, month, day, game, cell)) *b = 0;
  }
  const int slot = p.working->TeamSlot;
  if (slot < 1 || slot > kSlotCount) return true;
  // A saved lineup is spread over the players' own records: roster place 14 with spot 4 and
  // position 6 puts player 14 at position 6 into cell 4. If two players claim one spot, the higher
  // roster place is written last and stays.
  for (int r = 1; r <= kRosterPlaces; ++r) {
    const PlayerRecord& rec2 = p.working->PlayerTable[U(slot)][U(r)];
    if (rec2.PlayerTeamNumber != team) continue;
    const int cell = rec2.PresetLineupSpot[U(k - 1)];
    if (cell < 1 || cell > 10) continue;
    *DailyLineupPlayerByte(*rec.m, *rec.l, month, day, game, cell) = static_cast<std::uint8_t>(r);
    *DailyLineupPositionByte(*rec.m, *rec.l, month, day, game, cell) = rec2.PresetLineupPosition[U(k - 1)];
  }
  return true;
}

}  // namespace bb
