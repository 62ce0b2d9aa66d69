/*
 * Gives a batting place its fielding position while keeping several tables in step: the position
 * of each place, the player at each position, and the slots of the designated hitter and the
 * pitcher. AssignLineupPosition goes through the refusals and questions, lets Assign write the
 * tables, then registers the change and sends the lineup. During a game a place that holds the
 * designated hitter first passes through GiveUpDh, which settles where the pitcher bats. A pitcher
 * slot of 10 means that the pitcher does not bat, and several branches turn on it.
 */
#include "roster/manager_tab/lineup_positions.h"

#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/lines/play_lines.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/manager_port.h"
#include "engine/session/scoring/play_line_display.h"
#include "engine/substitution/substitution.h"
#include "manager/person/sub_rules.h"
#include "platform/numbers/index_cast.h"
#include "platform/text/trimmed.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/settings/text_tables.h"

namespace bb {

namespace {

bool Underway(Program& p) { return p.session.GameUnderway == "Y"; }

// Only places 1..9 are searched, so a pitcher named just in row 10 gives 0, as an unfilled
// position does.
int PlaceWithPosition(const GameState& g, int side, int position) {
  for (int place = 1; place <= 9; ++place)
    if (g.BattingOrderPosition[side][U(place)] == position) return place;
  return 0;
}

// The side bats its pitcher from now on: no designated hitter, and the pitcher's row
// (place 10) no longer names a pitcher of its own.
void DropDh(GameState& g, int side) {
  // PitcherBattingSlot is left alone here; GiveUpDh sets it after each call.
  g.SideUsesDh[side] = "N";
  g.DhBattingSlot[side] = 0;
  g.BattingOrder[side][10] = 0;
  g.BattingOrderPosition[side][10] = 0;
}

// Giving up the designated hitter of `place` while the game is under way; false
// when the person cancels or says no.
bool GiveUpDh(Program& p, int side, int place, int position) {
  GameState& g = *p.game;
  const int pitcher = g.PlayerAtPosition[side][1];
  // The pitcher has no batting place yet, so the person picks one. Say place 4 is the designated
  // hitter and spot 7, whose batter plays position 8, is picked: position 8 loses its player,
  // place 7 gets the pitcher at position 1, and the slot becomes 7.
  if (g.PitcherBattingSlot[side] == 10) {
    const int spot = p.Manager().FindNewPitcherSpot(p, side, place, position);
    // The spot cannot be `place` itself, because that batter stays in the order and takes the
    // field.
    if (spot < 1 || spot > 9 || spot == place) return false;
    const int leaving = g.BattingOrder[side][U(spot)];
    const int left = g.BattingOrderPosition[side][U(spot)];
    // The position is emptied only while it still names the leaving batter, so another player
    // already standing there is not wiped out.
    if (left >= 1 && left <= 10 && g.PlayerAtPosition[side][U(left)] == leaving) g.PlayerAtPosition[side][U(left)] = 0;
    DropDh(g, side);
    g.BattingOrder[side][U(spot)] = pitcher;
    g.BattingOrderPosition[side][U(spot)] = pitcher > 0 ? 1 : 0;
    g.PitcherBattingSlot[side] = spot;
    return true;
  }
  // The question names the highest of positions 2..9 that no batting place covers: with 6 and 8
  // uncovered it names 8.
  int free = 0;
  for (int k = 2; k <= 9; ++k)
    if (PlaceWithPosition(g, side, k) == 0) free = k;
  if (!CardAsk(p, "Remove the DH who is hitting for the " + PositionAbbreviation(free) + "?", {}, true)) return false;
  DropDh(g, side);
  // A pitcher without a batting place leaves the mound until the manager gives one
  // a place ("Pitch" waits for it).
  const int mound = PlaceWithPosition(g, side, 1);
  if (mound == 0) g.PlayerAtPosition[side][1] = 0;
  g.PitcherBattingSlot[side] = mound;
  return true;
}

// The refusals guarding the pitcher on the mound when position 1 is given.
bool MoundMayChange(Program& p, int side, int player) {
  GameState& g = *p.game;
  const int current = g.PlayerAtPosition[side][1];
  // Giving the same pitcher position 1 again is no change of pitcher, so the minimum-batter checks
  // are skipped.
  if (current == player) return true;
  if (MustFaceABatter(p, side, current, Substitutions(p).PitcherInjuryExemption != 0)) {
    CardOk(p, CardShortName(p, side, current) + " must face at least one batter!");
    return false;
  }
  if (const int minimum = MinimumBattersKeeping(p, side, current); minimum > 0) {
    CardOk(p, CardShortName(p, side, current) + " must face at least " + std::to_string(minimum) + " batters!");
    return false;
  }
  return true;
}

// Either one Real game at the position or a nonzero range there is enough to avoid the question;
// both must be zero for the player to count as out of position.
bool OutOfPosition(Program& p, int side, int player, int position) {
  const PlayerRecord& r = SidePlayer(p, side, player);
  return r.FieldingByPosition[U(FieldingIndex(kRealKind, position))].GamesAtPosition == 0 &&
         p.working->PositionRange[side][U(player)][U(position)] == 0;
}

// The old position is released before the new one is written, and no two places may share a
// position. If place 3 moves from position 4 to 6 while place 8 has 6, position 4 loses its
// player, place 8 is left without a position, and place 3 gets 6. The caller has already checked
// that the place is 1..9 and the position 1..10.
void Assign(Program& p, int side, int place, int position, int player) {
  GameState& g = *p.game;
  const int old = g.BattingOrderPosition[side][U(place)];
  if (old >= 1 && old <= 10 && g.PlayerAtPosition[side][U(old)] == player) g.PlayerAtPosition[side][U(old)] = 0;
  // A pitcher with a batting place is also named in row 10; that row is emptied when he leaves the
  // mound, or it would go on naming him as pitcher.
  if (old == 1 && position != 1 && g.BattingOrder[side][10] == player) {
    g.BattingOrder[side][10] = 0;
    g.BattingOrderPosition[side][10] = 0;
  }
  if (old == 10 && position != 10 && g.DhBattingSlot[side] == place) g.DhBattingSlot[side] = 0;
  // The loop includes row 10, so the former pitcher's row is cleared as well when position 1 is
  // given; the block below fills it again.
  for (int k = 1; k <= 10; ++k)
    if (k != place && g.BattingOrderPosition[side][U(k)] == position) g.BattingOrderPosition[side][U(k)] = 0;
  g.BattingOrderPosition[side][U(place)] = position;
  g.PlayerAtPosition[side][U(position)] = player;
  if (position == 1) {
    Substitutions(p).MoundVisitCount = 0;
    g.BattingOrder[side][10] = player;
    g.BattingOrderPosition[side][10] = 1;
    if (p.session.GameInProgress == "Y") g.PitcherBattingSlot[side] = place;
  }
  // Positions 1..10 give codes 91..100, so a move to position 6 leaves 96.
  Substitutions(p).LineupChangeCode = position + 90;
}

// The line of a fielder's move during the game.
void AnnounceFielder(Program& p, int side, int player, int position) {
  const std::string line =
      CardShortName(p, side, player) + " is now playing " + PositionAbbreviation(position) + " for " + CardCity(p, side);
  AppendTextLine(p, line);
  ShowSubstitutionLine(p);
  if (CardComputerAgainstPerson(p, side)) CardOk(p, line);
}

}  // namespace

int PositionListRows(Program& p, int side) {
  if (p.session.GameInProgress != "Y") return 10;
  // The side is tested before it indexes the table; during a game an invalid side gets 9 rows.
  return side >= 1 && side <= 2 && p.game->SideUsesDh[side] == "Y" ? 10 : 9;
}

// `changed` stays false on every refusal, while `dropHeld` can be set without a change: for row
// 10, or when the out-of-position question is answered no.
CardChange AssignLineupPosition(Program& p, int side, int place, int position) {
  CardChange out;
  side = CardSide(p, side, true);
  if (side < 1 || side > 2) return out;
  if (place == 10) {
    out.dropHeld = true;
    return out;
  }
  if (place < 1 || place > 9 || position < 1 || position > 10) return out;
  const LineupTablesGuard guard(p, side);
  GameState& g = *p.game;
  if (OpponentsCard(p, side)) {
    CardOk(p, "You may not change your opponents defense!");
    return out;
  }
  if (!ComputerTeamChangeAllowed(p, side)) return out;
  const int player = g.BattingOrder[side][U(place)];
  if (player <= 0) {
    CardMessage(p, "You must highlight an occupied lineup spot!", "No lineup spot selected!");
    return out;
  }
  const bool underway = Underway(p);
  if (underway && side == g.BattingSide) {
    CardOk(p, "You can't change defensive positions while at bat!");
    return out;
  }
  // While the mound is empty, as GiveUpDh can leave it, position 1 is the only one accepted.
  if (underway && g.PlayerAtPosition[side][1] == 0 && position != 1) {
    CardOk(p, "A new pitcher must be selected before assigning new defensive positions!");
    return out;
  }
  // The slot is refreshed from the card before the designated-hitter branches below read it. When
  // no place 1..9 has position 1, the earlier value stands.
  if (const int mound = PlaceWithPosition(g, side, 1); mound > 0) g.PitcherBattingSlot[side] = mound;
  // Either sign is enough, so a place whose position 10 was cleared still counts while the slot
  // names it.
  const bool dhPlace = g.BattingOrderPosition[side][U(place)] == 10 || g.DhBattingSlot[side] == place;
  if (underway && position != 10 && g.SideUsesDh[side] == "Y" && dhPlace) {
    if (!GiveUpDh(p, side, place, position)) return out;
  }
  if (underway && position == 10 && g.BattingOrderPosition[side][U(place)] != 10 && g.DhBattingSlot[side] != place) {
    CardOk(p, "You may not change the DH lineup location!");
    return out;
  }
  // Read before Assign overwrites it, so that a new pitcher can be told from the same one given
  // again.
  const int previousPitcher = g.PlayerAtPosition[side][1];
  if (underway && position == 1 && !MoundMayChange(p, side, player)) return out;
  if (g.PitcherBattingSlot[side] == 10 && position == 1) {
    // A later inning, a runner on base or an out counts as begun. Without any of these no question
    // is asked and the designated hitter is not dropped here.
    const bool begun = g.Inning > 1 || g.BasesOccupied.Count() > 0 || g.Outs > 0;
    if (begun) {
      if (!CardAsk(p, "Enter the pitcher into the batting order and lose your DH?", {}, true)) return out;
      g.SideUsesDh[side] = "N";
      g.DhBattingSlot[side] = 0;
      for (int k = 1; k <= 9; ++k) {
        // The former designated hitter keeps his batting place and loses only his position.
        if (g.BattingOrderPosition[side][U(k)] != 10) continue;
        g.BattingOrderPosition[side][U(k)] = 0;
        g.PlayerAtPosition[side][10] = 0;
      }
    }
  }
  const bool settingUp = p.session.GameInProgress == "Y" && !underway;
  // The question is skipped while a game is being set up, and for position 10, which is not a
  // fielding position.
  if (position <= 9 && !settingUp && OutOfPosition(p, side, player, position)) {
    out.dropHeld = true;
    const std::string name = CardFullName(p, side, player);
    const std::string& what = TableText(p.settings->tables.PositionNames, position);
    if (!CardAsk(p, name + " is not a " + std::string(TrimmedView(what)) + "! Play him there?", "Player Out Of Position!",
                true))
      return out;
  }
  Assign(p, side, place, position, player);
  out.changed = true;
  const bool books = underway && p.session.InternetClientFlag != "Y";
  // A new pitcher of the fielding side takes this branch instead of the next, so the marks and the
  // registering below are not done here for him.
  if (underway && position == 1 && side == g.FieldingSide && player != previousPitcher) {
    BringInCardPitcher(p, side, player);
  } else if (books) {
    MarkPlayedPosition(p, side, player, position);
    // An existing mark is kept; only a player without one gets the mark of this position.
    if (g.SubstitutionMark[side][U(player)].empty())
      g.SubstitutionMark[side][U(player)] = PositionMark(PositionAbbreviation(position).c_str());
    RegisterBattingPlaces(p, side, EntryCount::Change);
    // With side 1 batting in the first inning and nobody out, a move brings no line.
    if (position != 1 && (g.Inning > 1 || g.BattingSide == 2 || g.Outs > 0)) AnnounceFielder(p, side, player, position);
  }
  if (!underway && position == 10) g.DhBattingSlot[side] = place;
  CardSendLineup(p);
  return out;
}

int PositionRowForKey(int key, int rows) {
  if (key < '1' || key > '9') return -1;
  // The digit is the row index itself: '9' gives row 9, which exists in a list of 10 rows but
  // returns -1 in one of 9. Row 0 has no digit key.
  const int row = key - '0';
  return row < rows ? row : -1;
}

}  // namespace bb
