/*
 * Decides what leaving the roster screen does: stay, hide, save the team or start the game.
 * RosterOkCommand checks the limits and the working lineup, then hands over to ExitRoster, which
 * settles the DH and any internet opponent. From there control goes to one of three ends: saving
 * outside a game, checking both lineups before the first play, or checking substitutions during
 * play. The steps share the working set, the game state and the leave state, and what was changed
 * before a refusal stays changed. SetRosterToLimit stands apart and rebuilds the active roster by
 * computer moves.
 */
#include "roster/leave/roster_leave.h"

#include <algorithm>
#include <string_view>

#include "engine/session/game_state.h"
#include "engine/session/ports/peer_port.h"
#include "manager/computer_lineups.h"
#include "manager/gm/computer_gm.h"
#include "manager/gm/roster_count.h"
#include "platform/grid/number_text.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "roster/roster_grid.h"
#include "roster/roster_screen_state.h"
#include "store/league/league_rules.h"
#include "store/league/roster_limits.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "store/team/team_pictures.h"

namespace bb {
namespace {

std::string Trim(std::string_view s) { return std::string(TrimmedView(s)); }
// Record text shown in a message.
std::string Shown(std::string_view s) { return Cp1252ToUtf8(Trim(s)); }

// These three index helpers pull a bad index to the nearest end of its array instead of letting it
// run outside. The result may then be the wrong entry, so code that must skip a bad index tests
// the range first.
std::size_t At(int i) { return static_cast<std::size_t>(std::clamp(i, 0, kRosterPlaces)); }
std::size_t SideAt(int side) { return static_cast<std::size_t>(std::clamp(side, 0, kSides)); }
std::size_t SlotAt(int slot) { return static_cast<std::size_t>(std::clamp(slot, 0, kSlotCount)); }

bool InGame(const Program& p) { return p.session.GameInProgress.IsYes(); }
bool Underway(const Program& p) { return p.session.GameUnderway.IsYes(); }
bool InternetClient(const Program& p) { return p.session.InternetClientFlag.IsYes(); }
bool InternetHost(const Program& p) { return p.session.InternetHostFlag.IsYes(); }

std::string PositionName(const Program& p, int code) { return TableText(p.settings->tables.PositionNames, code); }

const PlayerRecord& Player(const Program& p, int slot, int index) {
  return p.working->PlayerTable[SlotAt(slot)][At(index)];
}

std::string TeamCityOf(const Program& p, int team) {
  if (team < 0 || team > kTeamNumberCapacity) return {};
  return Shown(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity);
}

// An OK box whose text is also its title, or with a title of its own.
void Refuse(Program& p, const std::string& text, const std::string& title) { p.Prompt().Message(text, title); }
bool AskYes(Program& p, const std::string& text, const std::string& title,
            PromptIcon icon = PromptIcon::Critical) {
  return p.Prompt().Message(text, title, PromptButtons::YesNo, icon) == PromptAnswer::Yes;
}

// The first position code 1..10 that two of the side's lineup places 1..9 hold; 0 when none.
int DoubledPosition(const GameState& g, int side) {
  std::array<int, 11> seen{};
  for (int place = 1; place <= 9; ++place) {
    const int code = g.BattingOrderPosition[SideAt(side)][static_cast<std::size_t>(place)];
    if (code < 1 || code > 10) continue;
    // The code returned is the one whose second holder is met first: places holding 4, 6, 6, 4
    // give 6. Codes 11 and 12 were passed over above, so they may repeat.
    if (++seen[static_cast<std::size_t>(code)] == 2) return code;
  }
  return 0;
}

void ClearPick(Program& p, RosterScreenState& s, RosterLeaveResult& r) {
  p.working->RosterIndex = 0;
  s.SelectedPlayerIndex = 0;
  r.pickCleared = true;
}

// The hide flag is set nowhere else, so a result built without this helper leaves the screen open.
// The pick is cleared along with it, in both the working set and the screen state.
RosterLeaveResult Hidden(Program& p, RosterScreenState& s) {
  RosterLeaveResult r;
  ClearPick(p, s, r);
  r.hide = true;
  return r;
}

// The lineup checks of "&Ok" for the working slot during a game; false after the
// first failure (its box shown).
bool WorkingLineupPasses(Program& p) {
  const GameState& g = *p.game;
  const int slot = p.working->TeamSlot;
  const auto& order = g.BattingOrder[SideAt(slot)];
  const auto& codes = g.BattingOrderPosition[SideAt(slot)];
  // Empty places are refused here only until play is underway. Later they pass this test, and the
  // search for duplicates skips them, so two empty places do not count as one player listed twice.
  if (!Underway(p)) {
    for (int place = 1; place <= 9; ++place) {
      if (order[static_cast<std::size_t>(place)] == 0) {
        Refuse(p, "Your lineup is not complete!", "Warning!");
        return false;
      }
    }
  }
  for (int place = 1; place <= 9; ++place) {
    const int player = order[static_cast<std::size_t>(place)];
    if (player == 0) continue;
    for (int other = place + 1; other <= 9; ++other) {
      if (order[static_cast<std::size_t>(other)] != player) continue;
      Refuse(p, Shown(Player(p, slot, player).LastName) + " is in more than one lineup spot!", "Invalid Lineup!");
      return false;
    }
  }
  if (const int code = DoubledPosition(g, slot)) {
    Refuse(p, "You have more than one " + PositionName(p, code) + " in the lineup!", "Invalid Lineup!");
    return false;
  }
  for (int place = 1; place <= 9; ++place) {
    const int code = codes[static_cast<std::size_t>(place)];
    // Codes 11 and 12 are valid here although DoubledPosition does not count them; 0 and anything
    // above 12 are refused.
    if (code >= 1 && code <= 12) continue;
    const PlayerRecord& r = Player(p, slot, order[static_cast<std::size_t>(place)]);
    Refuse(p, "Invalid position for #" + BareText(place) + " " + Shown(r.FirstName) + " " + Shown(r.LastName) + "!",
           "Invalid Position!");
    return false;
  }
  return true;
}

bool LineupComplete(const GameState& g, int side, int places) {
  // The same number is used as a batting place and as a fielding position. With ten places this
  // asks for a player in the tenth batting place and for a DH at position 10.
  for (int place = 1; place <= places; ++place) {
    if (g.BattingOrder[SideAt(side)][static_cast<std::size_t>(place)] == 0) return false;
    if (g.PlayerAtPosition[SideAt(side)][static_cast<std::size_t>(place)] == 0) return false;
  }
  return true;
}

// The tenth place exists only while both the game and the side use the DH; with either flag off
// there are nine.
int BattingPlaces(const GameState& g, int side) {
  return g.DhInUse == "Y" && g.SideUsesDh[SideAt(side)] == "Y" ? 10 : 9;
}

// The computer-managed side opposite the working slot gets its lineup from its saved
// lineups (the slot and team switched to it for the call).
void SetComputerOpponentLineup(Program& p) {
  WorkingSet& w = *p.working;
  GameState& g = *p.game;
  const int own = w.TeamSlot;
  // Sides are 1 and 2, so 3 minus one gives the other. A working slot of 0 or 3 gives 3 or 0, and
  // the call ends without touching anything.
  const int other = 3 - own;
  if (other < 1 || other > 2 || g.SideManagerKind[SideAt(other)] != "C") return;
  const int team = w.CurrentTeam;
  w.TeamSlot = other;
  w.CurrentTeam = w.SlotTeamNumber[SideAt(other)];
  SetComputerLineupsFromSaved(p, other);
  // An internet client comes back to the side it manages, whatever slot was current before the
  // call; everyone else gets the old slot back. The team number is restored in both cases.
  w.TeamSlot = InternetClient(p) ? g.InternetLocalSide : own;
  w.CurrentTeam = team;
}

// Before the first play: both lineups are checked and the game declared ready.
RosterLeaveResult LeaveBeforeFirstPlay(Program& p, RosterScreenState& s, RosterLeaveState& leave) {
  GameState& g = *p.game;
  RosterLeaveResult stay;
  for (int side = 1; side <= 2; ++side) {
    if (g.SideUsesDh[SideAt(side)] != "Y") continue;
    for (int place = 1; place <= 9; ++place) {
      // Code 1 is the pitcher. The question comes up once for each such place on a side that uses
      // the DH, and a No ends the attempt before this method has changed anything.
      if (g.BattingOrderPosition[SideAt(side)][static_cast<std::size_t>(place)] != 1) continue;
      const std::string q = "Continue with the pitcher in a batting position even though the DH option is available?";
      if (!AskYes(p, q, q)) return stay;
    }
  }
  for (int side = 1; side <= 2; ++side) {
    if (g.PlayerAtPosition[SideAt(side)][1] == 0) {
      Refuse(p, "Both teams must select a starting pitcher!", "Starting Pitcher Missing!");
      return stay;
    }
    // The first pass does this after side 1's starter is found and before side 2's is looked for,
    // so a computer-managed side 2 can receive its pitcher in time. A side 1 under the computer
    // must already have one.
    SetComputerOpponentLineup(p);
  }
  for (int side = 1; side <= 2; ++side) {
    // Counted only after the computer's lineup has been set, so the places it fills are included.
    // A side using the DH must also have its tenth place filled, which RosterOkCommand does with
    // the pitcher.
    const int places = BattingPlaces(g, side);
    for (int place = 1; place <= places; ++place) {
      if (g.BattingOrder[SideAt(side)][static_cast<std::size_t>(place)] != 0) continue;
      Refuse(p, "Both teams must have all lineup positions filled to start a game!", "Empty Lineup Spots!");
      return stay;
    }
  }
  for (int side = 1; side <= 2; ++side) {
    for (int pos = 1; pos <= 9; ++pos) {
      if (g.PlayerAtPosition[SideAt(side)][static_cast<std::size_t>(pos)] != 0) continue;
      Refuse(p, "Both teams must have all fielding positions filled to start a game!",
             "Fielder Missing At " + PositionName(p, pos) + "!");
      return stay;
    }
  }
  const int slot = p.working->TeamSlot;
  for (int pos = 1; pos <= 9; ++pos) {
    const int fielder = g.PlayerAtPosition[SideAt(slot)][static_cast<std::size_t>(pos)];
    if (fielder < 1 || fielder > kRosterPlaces) continue;
    const PlayerRecord& r = Player(p, slot, fielder);
    // The question is put only when nothing supports the player at this position: no range rating,
    // no real games and no games of the game kind. A range of 0 with a single real game there
    // raises no question. Only the working slot's fielders are examined.
    if (p.working->PositionRange[SideAt(slot)][At(fielder)][static_cast<std::size_t>(pos)] != 0) continue;
    if (r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition != 0) continue;
    if (r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kGameKind, pos))].GamesAtPosition != 0) continue;
    if (!AskYes(p, Shown(r.FirstName) + " " + Shown(r.LastName) + " is not a " + PositionName(p, pos) + "! Continue?",
                "Player Out Of Position!", PromptIcon::None))
      return stay;
  }
  for (int side = 1; side <= 2; ++side) {
    if (const int code = DoubledPosition(g, side)) {
      Refuse(p,
             TeamCityOf(p, p.working->SlotTeamNumber[SideAt(side)]) + " has more than one " + PositionName(p, code) +
                 " in the lineup!",
             "Invalid Lineup!");
      return stay;
    }
  }
  // All refusals lie above this point, so the ready marks are set only for lineups that passed.
  // Once GameUnderway is "Y", ExitRoster takes the LeaveDuringPlay path instead of this one. An
  // internet client leaves that flag alone.
  leave.SideLineupReady[SideAt(slot)] = "Y";
  if (!InternetClient(p)) p.session.GameUnderway = "Y";
  if (g.InternetLocalSide > 0 && g.NetLocalSide == g.InternetLocalSide) p.Peer().SendGameReady(p);
  RosterLeaveResult r = Hidden(p, s);
  r.opponentReadyHidden = true;
  return r;
}

// Whether a check about `side` is made here: not for a side managed at the other
// computer of an internet game.
bool ManagedHere(const GameState& g, int side) { return g.InternetLocalSide == 0 || g.InternetLocalSide == side; }

// During play: the substitutions are checked before play resumes.
RosterLeaveResult LeaveDuringPlay(Program& p, RosterScreenState& s, RosterLeaveState& leave) {
  GameState& g = *p.game;
  RosterLeaveResult stay;
  const int batting = g.BattingSide, fielding = g.FieldingSide;
  if (ManagedHere(g, batting)) {
    const int place = g.CurrentBattingPlace[SideAt(batting)];
    if (place < 1 || place > 10 || g.BattingOrder[SideAt(batting)][static_cast<std::size_t>(place)] == 0) {
      Refuse(p, "The batting team has no hitter selected!", "Missing Hitter!");
      return stay;
    }
  }
  if (ManagedHere(g, fielding)) {
    // Counting down means the highest empty position is the one named: with 2 and 7 both open, the
    // title speaks of 7.
    for (int pos = 9; pos >= 1; --pos) {
      if (g.PlayerAtPosition[SideAt(fielding)][static_cast<std::size_t>(pos)] != 0) continue;
      Refuse(p, "The team in the field is missing fielders!", "Missing A " + PositionName(p, pos) + "!");
      return stay;
    }
  }
  const int slot = p.working->TeamSlot;
  // Runners are checked only when the working slot is the side at bat. A base with no valid roster
  // index is passed over, and a runner marked unavailable has to be replaced before play goes on.
  if (ManagedHere(g, batting) && slot == batting) {
    static constexpr const char* kBase[] = {"", "1st", "2nd", "3rd"};
    for (int base = 1; base <= 3; ++base) {
      const int runner = g.Runners.RunnerOnBase(base);
      if (runner < 1 || runner > kRosterPlaces) continue;
      if (p.working->PlayerUnavailable[SideAt(batting)][At(runner)] != 1) continue;
      Refuse(p, std::string("The runner on ") + kBase[base] + " must be replaced!", "Missing Runner!");
      return stay;
    }
  }
  if (ManagedHere(g, fielding) && g.DhInUse == "Y" && g.PlayerAtPosition[SideAt(fielding)][10] == 0 &&
      g.SideUsesDh[SideAt(slot)] == "Y") {
    if (AskYes(p, "The team in the field is missing A DH. Play without a DH?", "Play Without A DH?",
               PromptIcon::Question)) {
      // Yes turns the DH off but keeps the screen open and asks for the lineup card, so leaving
      // takes another attempt. A No falls through, and the exit continues with the DH still in
      // use.
      g.SideUsesDh[SideAt(slot)] = "N";
      stay.showLineupCard = true;
      return stay;
    }
  }
  // An out or a later inning proves the game has started. An internet host whose game has not
  // started sends its OK and stays on the screen; in every other case the screen hides.
  if (g.Outs > 0 || g.Inning > 1) leave.GameStartedFlag = "Y";
  if (!InternetHost(p) || leave.GameStartedFlag == "Y") return Hidden(p, s);
  p.Peer().SendOk(p);
  Refuse(p, "Waiting for opponents final starting lineup!", "Waiting for opponents final starting lineup!");
  return stay;
}

bool GameSeenStarted(const Program& p) {
  const GameState& g = *p.game;
  // A new game in inning 1 with side 1 at bat, no outs, no count, empty bases and no runs gives
  // false. A single ball, or side 2 coming to bat, is enough for true.
  if (g.Inning > 1 || g.BattingSide == 2 || g.Outs > 0 || g.Balls > 0 || g.Strikes > 0) return true;
  for (int base = 1; base <= 3; ++base)
    if (g.Runners.RunnerOnBase(base) > 0) return true;
  return g.RunsBySide[1] > 0 || g.RunsBySide[2] > 0;
}

}  // namespace

AvailableRoster CountAvailableRoster(const Program& p, int slot) {
  const WorkingSet& w = *p.working;
  // A slot below 1 is read as slot 1.
  const auto si = SlotAt(std::max(slot, 1));
  const int team = w.SlotTeamNumber[si];
  AvailableRoster out;
  for (int i = 1; i <= kRosterPlaces; ++i) {
    const PlayerRecord& r = w.PlayerTable[si][At(i)];
    // Without the test for team 0, a slot that has no team would match records whose own team
    // number is 0.
    if (team == 0 || r.PlayerTeamNumber != team || r.PlayerRecordNumber == 0) continue;
    // ActiveFlag works in reverse: 1 marks a player off the active roster and 0 one who is on it,
    // as the resets in SetRosterToLimit show. A pitcher who passes is counted in both figures.
    if (r.ActiveFlag == 1 || w.PlayerUnavailable[si][At(i)] == 1) continue;
    ++out.players;
    if (PrimaryPosition(r, 1, true) == 1) ++out.pitchers;
  }
  return out;
}

RosterLeaveResult RosterOkCommand(Program& p, RosterScreenState& s, RosterLeaveState& leave, bool visible) {
  RosterLeaveResult stay;
  s.RosterDateResetRunning = 0;
  // The limits compared below are set for the current date first.
  SetRosterLimitForDate(p);
  const GameState& g = *p.game;
  const bool rosterRules =
      p.session.GameKind == "L" || (p.session.GameKind == "E" && p.rules->LeagueRules.ExhibitionRosterRules != 0);
  // Limits matter only at the start of a game: once an out is made or the second inning begins,
  // they are no longer checked. Exhibition games are held to them only when the league rules say
  // so, and an internet client skips the test.
  if (InGame(p) && rosterRules && g.Inning <= 1 && g.Outs == 0 && !InternetClient(p)) {
    const AvailableRoster available = CountAvailableRoster(p, p.working->TeamSlot);
    const std::string city = TeamCityOf(p, p.working->CurrentTeam);
    const int rosterLimit = p.calendar->ActiveRosterLimit, pitcherLimit = p.calendar->ActivePitcherLimit;
    // With 27 available players and a limit of 25 the question reports 2 over. Being exactly at
    // the limit raises none. Players and pitchers are tested separately, so one command can ask
    // twice.
    if (available.players > rosterLimit &&
        !AskYes(p, city + " is" + SignedText(available.players - rosterLimit) + " over the roster limit!" +
                       " Continue over limit?",
                "Over Roster Limit!"))
      return stay;
    if (available.pitchers > pitcherLimit &&
        !AskYes(p, city + " is" + SignedText(available.pitchers - pitcherLimit) + " over the pitcher limit!" +
                       " Continue over limit?",
                "Over Pitcher Limit!"))
      return stay;
  }
  const int team = p.working->CurrentTeam;
  if (team >= 1 && team <= kTeamNumberCapacity) {
    // The displayed day and month go into the team's manager record before the lineup is checked,
    // so they are kept even when that check keeps the screen open. Both are clamped to fit a byte.
    ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(team)];
    m.DisplayDateDay = static_cast<std::uint8_t>(std::clamp(p.calendar->DisplayDay, 0, 255));
    m.DisplayDateMonth = static_cast<std::uint8_t>(std::clamp(p.calendar->DisplayMonth, 0, 255));
  }
  if (InGame(p)) {
    if (!WorkingLineupPasses(p)) return stay;
    GameState& gm = *p.game;
    const auto slot = SideAt(p.working->TeamSlot);
    for (int place = 1; place <= 9; ++place) {
      if (gm.BattingOrderPosition[slot][static_cast<std::size_t>(place)] != 1) continue;
      const int player = gm.BattingOrder[slot][static_cast<std::size_t>(place)];
      // A pitcher who holds a batting place has his warm-up state reset, since he is now in the
      // lineup.
      if (player >= 1 && player <= kRosterPlaces) gm.BullpenWarmState[slot][At(player)] = 0;
    }
    // The tenth batting place mirrors the pitcher at position 1. It has to be set before
    // ExitRoster, because the lineup checks for a side with a DH look for a player there.
    gm.BattingOrder[slot][10] = gm.PlayerAtPosition[slot][1];
  }
  return ExitRoster(p, s, leave, visible);
}

RosterLeaveResult ExitRoster(Program& p, RosterScreenState& s, RosterLeaveState& leave, bool visible) {
  RosterLeaveResult stay;
  WorkingSet& w = *p.working;
  GameState& g = *p.game;
  if (!visible) return stay;
  const int slot = w.TeamSlot;
  // The working team must be the one loaded in its slot, otherwise nothing is checked or saved. An
  // internet client passes without this test.
  if (!InternetClient(p) && (slot < 1 || slot > 2 || w.CurrentTeam != w.SlotTeamNumber[SideAt(slot)])) return stay;
  if (InGame(p) && slot >= 1 && slot <= 2) {
    const auto side = SideAt(slot);
    // The side keeps its DH if one of the nine places holds code 10, or if the place recorded in
    // DhBattingSlot holds 11 or 12. Otherwise the flag is turned off, and the later checks ask for
    // nine batting places instead of ten.
    bool dh = false;
    for (int place = 1; place <= 9; ++place)
      if (g.BattingOrderPosition[side][static_cast<std::size_t>(place)] == 10) dh = true;
    const int dhPlace = g.DhBattingSlot[side];
    if (dhPlace >= 1 && dhPlace <= 10) {
      const int code = g.BattingOrderPosition[side][static_cast<std::size_t>(dhPlace)];
      if (code == 11 || code == 12) dh = true;
    }
    if (!dh) g.SideUsesDh[side] = "N";
  }
  // Must come before the host's wait below, which a started game skips.
  if (GameSeenStarted(p)) leave.GameStartedFlag = "Y";
  // The host waits for the opponent's lineup; once its "OK" came, leaving checks both
  // lineups and starts the game (GAMEREADY to the opponent).
  if (InternetHost(p) && leave.GameStartedFlag != "Y" && g.OpponentReady != "Y") {
    p.session.GameUnderway = "N";
    Refuse(p, "...Waiting for opponents final starting lineup!", "...Waiting for opponents final starting lineup!");
    return stay;
  }
  if (InternetClient(p) && !Underway(p) && g.InternetLocalSide == g.NetRemoteSide) {
    const int places = g.DhInUse == "Y" && g.SideUsesDh[SideAt(slot)] == "Y" ? 10 : 9;
    const bool complete = LineupComplete(g, g.InternetLocalSide, places);
    // The lineup is sent even when it has gaps, but the OK follows only a complete one. The
    // client's screen stays open either way.
    p.Peer().SendLineup(p);
    if (complete) p.Peer().SendOk(p);
    return stay;
  }
  if (g.InternetLocalSide > 0) p.Peer().SendLineup(p);
  if (!InGame(p)) {
    // Repeated because an internet client was let past the first slot and team test.
    if (slot < 1 || slot > 2 || w.CurrentTeam != w.SlotTeamNumber[SlotAt(slot)]) return stay;
    w.TeamSlot = 1;
    p.Prompt().SetBusy(true);
    SaveTeam(p);
    p.Prompt().SetBusy(false);
    PurgeBrokenTeamPhotos(p);
    // The records are blanked only after SaveTeam has run. Every slot's table is cleared, so the
    // players must be loaded again before the roster can be shown.
    for (auto& table : w.PlayerTable) table.fill(PlayerRecord{});
    RosterLeaveResult r = Hidden(p, s);
    r.saved = true;
    return r;
  }
  if (!Underway(p)) return LeaveBeforeFirstPlay(p, s, leave);
  return LeaveDuringPlay(p, s, leave);
}

bool RosterCloseRequested(Program& p, RosterScreenState& s, RosterLeaveState& leave, bool visible) {
  if (InGame(p)) {
    p.Prompt().Beep();
    return false;
  }
  // The result is dropped: outside a game the close is granted even when ExitRoster returned early
  // without saving. During a game the window cannot be closed this way.
  ExitRoster(p, s, leave, visible);
  return true;
}

bool SetRosterToLimit(Program& p, int item) {
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  if (item == 1 && rules.ActiveRosterLimitRule == 0) {
    const std::string text = "This league does not have an opening day roster limit!";
    Refuse(p, text, text);
    return false;
  }
  if (item == 2 && rules.SeptemberRosterLimitRule == 0) {
    Refuse(p, "This league does not have a September 1st roster limit!", "Continue?");
    return false;
  }
  // Item 1 is the opening day limit and item 2 the September one; another value ends here without
  // a message. The item picks the refusal and the wording, while the limit itself is set by date
  // further down.
  if (item != 1 && item != 2) return false;
  if (!AskYes(p,
              std::string("Computer General Manager promote & demote players to arrive at the ") +
                  (item == 1 ? "opening day" : "Sept 1") + " roster limit?",
              "Continue?"))
    return false;
  WorkingSet& w = *p.working;
  const int team = w.CurrentTeam;
  if (team >= 1 && team <= kTeamNumberCapacity) {
    const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    // One win or loss in the replay is enough to bring up the warning about demotions; a team yet
    // to play goes straight on.
    if (t.ReplayWins + t.ReplayLosses > 0 &&
        !AskYes(p,
                TeamCityOf(p, team) +
                    " has already started their season. All demotions will count against the maximum number of "
                    "demotions",
                "Continue?", PromptIcon::None))
      return false;
  }
  const auto slot = SlotAt(std::max(w.TeamSlot, 1));
  for (int i = 1; i <= kRosterPlaces; ++i) {
    PlayerRecord& r = w.PlayerTable[slot][At(i)];
    // Everyone on the team is taken off the active roster first, so the computer's moves start
    // from an empty one.
    if (r.PlayerTeamNumber == team) r.ActiveFlag = 1;
  }
  for (int i = 1; i <= kRosterPlaces; ++i) {
    PlayerRecord& r = w.PlayerTable[slot][At(i)];
    // This pass has to follow the one above, which would otherwise take these players off again.
    if (r.AlwaysActiveIfAvailable == 1) r.ActiveFlag = 0;
  }
  SetRosterLimitForDate(p);
  RunComputerRosterMoves(p, static_cast<int>(slot), true);
  LoadLeagueRules(p);
  // The rules have just been loaded again, so the limit is set once more before the position
  // groups are counted.
  SetRosterLimitForDate(p);
  CountRosterByPositionGroup(p, static_cast<int>(slot));
  return true;
}

}  // namespace bb
