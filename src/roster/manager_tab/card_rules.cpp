/*
 * Holds the rules and messages that the lineup card's handlers share, and the steps for bringing
 * in a pitcher from the card. The small queries read the game's side tables, where player number 0
 * means nobody. LineupTablesGuard wraps a handler's work and uses LineupTablesFault to compare the
 * batting order with the position table before and after. BringInCardPitcher changes the pitchers'
 * list, then writes the play log, so its order of calls matters.
 */
#include "roster/manager_tab/card_rules.h"

#include <cassert>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/peer_port.h"
#include "platform/numbers/index_cast.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "platform/text/trimmed.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb {

int CardSide(Program& p, int side, bool alsoHost) {
  const int local = p.game->InternetLocalSide;
  const bool returns = p.session.InternetClientFlag == "Y" || (alsoHost && p.session.InternetHostFlag == "Y");
  return returns && local > 0 ? local : side;
}

bool OpponentsCard(Program& p, int side) {
  const int local = p.game->InternetLocalSide;
  // Outside an internet game the local side is 0, and no card counts as the opponent's.
  return local > 0 && local != side;
}

bool ComputerTeamChangeAllowed(Program& p, int side) {
  const GameState& g = *p.game;
  if (p.session.GameInProgress != "Y" || side < 1 || side > 2 || g.SideManagerKind[side] != "C") return true;
  if (g.driver.options.HumanSubsOnly != 0) return true;
  return p.Prompt().Message("You can't make changes for the computer team! Allow?", "Allow this change?",
                            PromptButtons::YesNo, PromptIcon::Critical) == PromptAnswer::Yes;
}

void CardOk(Program& p, const std::string& text) { p.Prompt().Message(Cp1252ToUtf8(text), Cp1252ToUtf8(text)); }

void CardMessage(Program& p, const std::string& text, const std::string& title, bool critical) {
  // Record text is Windows-1252 and is converted to UTF-8 before it reaches the prompt, the title
  // included.
  p.Prompt().Message(Cp1252ToUtf8(text), Cp1252ToUtf8(title), PromptButtons::Ok,
                     critical ? PromptIcon::Critical : PromptIcon::None);
}

bool CardAsk(Program& p, const std::string& text, const std::string& title, bool critical) {
  return p.Prompt().Message(Cp1252ToUtf8(text), Cp1252ToUtf8(title.empty() ? text : title), PromptButtons::YesNo,
                            critical ? PromptIcon::Critical : PromptIcon::Question) == PromptAnswer::Yes;
}

std::string CardShortName(Program& p, int side, int player) {
  return std::string(TrimmedView(SidePlayer(p, side, player).ShortName));
}
std::string CardLastName(Program& p, int side, int player) {
  return std::string(TrimmedView(SidePlayer(p, side, player).LastName));
}
std::string CardFullName(Program& p, int side, int player) {
  const PlayerRecord& r = SidePlayer(p, side, player);
  return std::string(TrimmedView(r.FirstName)) + " " + std::string(TrimmedView(r.LastName));
}
std::string CardCity(Program& p, int side) { return std::string(TrimmedView(SideTeam(p, side).TeamCity)); }

int CardPlaceOf(Program& p, int side, int player, int from, int to) {
  // Empty batting places hold 0, so a search for player 0 would otherwise report the first empty
  // place as his.
  if (player <= 0) return 0;
  for (int place = from; place <= to; ++place)
    if (p.game->BattingOrder[side][U(place)] == player) return place;
  return 0;
}

int CardBaseOf(Program& p, int player) {
  if (player <= 0) return 0;
  for (int base = 1; base <= 3; ++base)
    if (p.game->Runners.RunnerOnBase(base) == player) return base;
  return 0;
}

bool CardPlayerPlayed(Program& p, int side, int player) {
  // One of these signs is enough. A pitcher without a lineup spot code is still caught by his game
  // total or by the batters he has faced.
  return p.game->LineupSpotCode[side][U(player)] > 0 ||
         SidePlayer(p, side, player).PitchingTotals[kGameKind - 1].GamesPitched > 0 ||
         PitcherBattersFacedToday(p, side, player) > 0;
}

bool RefusedAsInTheGame(Program& p, int side, int player) {
  // This test comes first, so a player who has played and still stands in the lineup gets the
  // "already played" message, and only one box appears.
  if (CardPlayerPlayed(p, side, player)) {
    CardMessage(p, CardShortName(p, side, player) + " has already played!", "Already played!", true);
    return true;
  }
  if (CardPlaceOf(p, side, player) > 0) {
    CardMessage(p, CardShortName(p, side, player) + " is already in the lineup!", "Already in the lineup!", true);
    return true;
  }
  return false;
}

void CardSendLineup(Program& p) {
  if (p.game->InternetLocalSide > 0) p.Peer().SendLineup(p);
}

bool CardComputerAgainstPerson(Program& p, int side) {
  const GameState& g = *p.game;
  const int other = side == 1 ? 2 : 1;
  return g.SideManagerKind[side] == "C" && g.SideManagerKind[other] == "H";
}

void DropPitcherWhoFacedNobody(Program& p, int side) {
  GameState& g = *p.game;
  // This is a reference, so the decrement below shortens the game's own list.
  int& used = g.PitchersUsedCount[side];
  if (used < 1 || used > kMaxPitchersUsed) return;
  const int last = g.PitchersUsedList[side][U(used)];
  // Only the last entry is looked at. With players 7, 12 and 15 listed and 15 having faced nobody,
  // entry 3 is zeroed and the count becomes 2; the entry must be cleared while the count still
  // points to it.
  if (last > 0 && PitcherBattersFacedToday(p, side, last) == 0) {
    g.PitchersUsedList[side][U(used)] = 0;
    --used;
  }
}

// The side is tested before the tables are read, so a side other than 1 or 2 is never used as an
// index and simply leaves the guard idle. The guard keeps a reference to the program, which must
// outlive it.
LineupTablesGuard::LineupTablesGuard(const Program& p, int side)
    : p_(p), side_(side), soundBefore_(side >= 1 && side <= 2 && LineupTablesFault(p, side).empty()) {}

LineupTablesGuard::~LineupTablesGuard() {
  // Runs on each way out of the handler's scope, early returns included. With NDEBUG defined the
  // assert, and the table check inside it, disappear.
  if (soundBefore_) assert(LineupTablesFault(p_, side_).empty());
}

std::string LineupTablesFault(const Program& p, int side) {
  const GameState& g = *p.game;
  for (int position = 1; position <= 10; ++position) {
    const int player = g.PlayerAtPosition[side][U(position)];
    int holders = 0;
    for (int place = 1; place <= 10; ++place) {
      if (g.BattingOrderPosition[side][U(place)] != position) continue;
      const int there = g.BattingOrder[side][U(place)];
      // A place whose position is 0 never gets this far, so unfinished places are no fault. A
      // place that has a position must agree with the table, even if both name player 0.
      if (there != player)
        return "place " + std::to_string(place) + " plays position " + std::to_string(position) + " with player " +
               std::to_string(there) + ", the position names " + std::to_string(player);
      // Place 10 is left out of the count because a pitcher who bats holds position 1 twice.
      // Player 12 batting ninth and pitching stands in places 9 and 10, yet counts as one holder.
      if (place <= 9) ++holders;
    }
    if (holders > 1) return "position " + std::to_string(position) + " is held by " + std::to_string(holders) + " places";
    // The reverse direction: a player named by a position must also stand in some place with it. A
    // position nobody holds passes.
    if (player != 0) {
      bool found = false;
      for (int place = 1; place <= 10; ++place)
        found = found || (g.BattingOrder[side][U(place)] == player && g.BattingOrderPosition[side][U(place)] == position);
      if (!found) return "position " + std::to_string(position) + " names player " + std::to_string(player) + " in no place with it";
    }
  }
  return {};
}

}  // namespace bb

#include "engine/lines/play_lines.h"
#include "engine/runners/runner_ratings.h"
#include "engine/session/scoring/play_line_display.h"
#include "engine/substitution/substitution.h"

namespace bb {

void BringInCardPitcher(Program& p, int side, int pitcher) {
  GameState& g = *p.game;
  // The joining computer stops here, before any pitcher table is touched.
  if (p.session.InternetClientFlag == "Y") {
    LogLineupChange(p, side, pitcher, "pitching");
    return;
  }
  // This must be settled before the list changes: the next call can remove the last entry, which
  // may be the very pitcher coming in.
  bool pitchedBefore = false;
  for (int k = 1; k <= g.PitchersUsedCount[side] && k <= kMaxPitchersUsed; ++k)
    pitchedBefore = pitchedBefore || g.PitchersUsedList[side][U(k)] == pitcher;
  DropPitcherWhoFacedNobody(p, side);
  EnterPitcher(p, side, pitcher);
  RateRunnersOnBase(p);
  const std::string name = CardShortName(p, side, pitcher);
  OpenLine(p);
  ShowSubstitutionLine(p);
  std::string line;
  if (pitchedBefore) {
    line = name + " is back on the mound";
    g.PitcherBackOnMound = 1;
    AppendTextLine(p, line);
    ShowSubstitutionLine(p);
  } else {
    line = name + " is now pitching for " + CardCity(p, side);
    AppendTextLine(p, line);
    ShowSubstitutionLine(p);
    if (g.PlayoffGameFlag != "Y" && p.session.GameKind != "E") {
      // The season total does not count this game, hence the added one: a total of 14 is announced
      // as appearance 15.
      const int games = SidePlayer(p, side, pitcher).PitchingTotals[kReplayKind - 1].GamesPitched;
      AppendTextLine(p, "making his " + OrdinalName(games + 1) + " appearance of the season");
      ShowSubstitutionLine(p);
    }
  }
  // The box repeats the last sentence put in `line`, so the person reads the same words as in the
  // play log.
  if (CardComputerAgainstPerson(p, side)) CardMessage(p, line, "Pitching Change!");
}

}  // namespace bb
