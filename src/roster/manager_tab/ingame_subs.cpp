/*
 * Carries out pitching changes, pinch hitters and quitting for the roster window while a game is
 * on. Both substitutions run the same course: SubstitutionMayStart and further rules may refuse,
 * the user is asked, and then the lineup tables are changed and sent on with CardSendLineup. Three
 * tables in the game state must agree: BattingOrder (player by place), BattingOrderPosition
 * (position by place) and PlayerAtPosition (player by position). The returned CardChange tells the
 * window whether to redraw and whether to let go of the held player; a refusal leaves both unset.
 */
#include "roster/manager_tab/ingame_subs.h"

#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/runners/runner_ratings.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "engine/session/ports/manager_port.h"
#include "engine/session/ports/presentation_port.h"
#include "engine/substitution/substitution.h"
#include "game/control/game_flow.h"
#include "manager/in_game_decisions.h"
#include "manager/person/sub_rules.h"
#include "media/announcer.h"
#include "platform/numbers/index_cast.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/settings/settings_record.h"

namespace bb {

namespace {

bool Underway(Program& p) { return p.session.GameUnderway == "Y"; }
bool Client(Program& p) { return p.session.InternetClientFlag == "Y"; }

// The start both substitutions share: the side (`turnSide`, the side at bat or in
// the field) must be the window's, the opponent's side beeps, the computer team is
// asked about, and the picked player must be free. True when the change may go on.
bool SubstitutionMayStart(Program& p, int side, int turnSide, int player, const char* noneText) {
  // The wrong side is turned away without a sound or a message; the checks that speak to the user
  // come after it.
  if (side != turnSide) return false;
  if (OpponentsCard(p, side)) {
    p.Prompt().Beep();
    return false;
  }
  if (!ComputerTeamChangeAllowed(p, side)) return false;
  // This range check must precede RefusedAsInTheGame and the callers' table lookups, which take
  // `player` as an index. It also catches 0, which means nobody is held.
  if (player < 1 || player > kRosterSize) {
    CardMessage(p, noneText, "No player highlighted!");
    return false;
  }
  return !RefusedAsInTheGame(p, side, player);
}

// The defence of the side in the field is aligned again when the computer keeps it.
void RealignDefence(Program& p) {
  const GameState& g = *p.game;
  // Kind "C" is always realigned. Kind "H" needs both the ComputerManagesDefenses option and a
  // local side of 0.
  const auto& kind = g.SideManagerKind[g.FieldingSide];
  if (kind == "C" || (kind == "H" && g.driver.options.ComputerManagesDefenses != 0 && g.InternetLocalSide == 0))
    SetDefensiveAlignment(p);
}

}  // namespace

CardChange PinchHitFromRoster(Program& p, int side, int player) {
  CardChange out;
  GameState& g = *p.game;
  const LineupTablesGuard guard(p, side);
  if (!SubstitutionMayStart(p, side, g.BattingSide, player, "You must highlight a pinch hitter!")) return out;
  if (SidePlayer(p, side, player).ActiveFlag == 1) {
    CardOk(p, CardLastName(p, side, player) + " is not available!");
    return out;
  }
  // A batting place outside 1..10 falls back to 1, so the lookups below stay within the table.
  const int place = g.CurrentBattingPlace[side] >= 1 && g.CurrentBattingPlace[side] <= 10 ? g.CurrentBattingPlace[side] : 1;
  if (DhMustBat(p, side, place, g.PlayoffGameFlag == "Y")) {
    CardMessage(p, "The DH must bat at least once or the opposing pitcher replaced before replacing the DH!", "Warning!");
    return out;
  }
  const std::string name = CardShortName(p, side, player);
  if (!CardAsk(p, "Enter " + name + " to hit?")) return out;
  // The flag is cleared first so that one left from an earlier batter can't survive. With two
  // strikes the replaced batter is noted here, while BattingOrder still names him.
  g.pitchEvents.TwoStrikePinchHitFlag = 0;
  if (g.Strikes == 2) {
    g.pitchEvents.TwoStrikePinchHitFlag = 1;
    g.pitchEvents.ReplacedBatterIndex = g.BattingOrder[side][U(place)];
  }
  // Read before EnterPinchHitter changes the card. Position 10 is the designated hitter, whose
  // entry in PlayerAtPosition must then name the new man.
  const bool dh = g.BattingOrderPosition[side][U(place)] == 10;
  // An internet client enters the batter without recording him, and skips the announcements below
  // as well.
  const bool record = !Client(p);
  EnterPinchHitter(p, side, place, player, record);
  if (dh) g.PlayerAtPosition[side][10] = player;
  if (record) {
    Substitutions(p).PinchHitterSent = 1;
    const std::string line = AnnouncePinchHitterLines(p, side, player, true);
    if (CardComputerAgainstPerson(p, side)) CardMessage(p, line, "New Batter!");
    const SettingsRecord& s = p.settings->record;
    if (g.QuickPlayMode != 1 && s.Get(setting::NarratorOn) == 1 &&
        (s.Get(setting::BatterAnnouncementMode) > 0 || s.Get(setting::NarratePinchHitters) != 0)) {
      g.sound.PinchHitterJustSent = 1;
      AnnouncePinchHitter(p);
    }
  }
  RealignDefence(p);
  CardSendLineup(p);
  if (g.QuickPlayMode != 1) p.Presenter().DisplayBatterPanel(p);
  g.IntentionalWalkOn = false;
  g.play.PickoffThrowCalled = "N";
  RefreshMatchupChances(p);
  RealignDefence(p);
  out.changed = true;
  out.dropHeld = true;
  return out;
}

// Works in two stages. Up to the double-switch choice any refusal or "no" returns an unchanged
// card; after it the tables are rewritten in an order that matters, since the departing pitcher's
// place must be settled before the new man is entered.
CardChange PitchFromRoster(Program& p, int side, int player) {
  CardChange out;
  GameState& g = *p.game;
  const LineupTablesGuard guard(p, side);
  if (!SubstitutionMayStart(p, side, g.FieldingSide, player, "You must highlight a pitcher!")) return out;
  // A pitcher who left hurt (or may not go on) is relieved without facing a batter:
  // the relief is known before the test, and kept once the change is made.
  const bool hurt = LastPitcherHurt(p, side);
  // The exemption holds for an injury found now or one already noted. It is passed to both the
  // must-face-a-batter test and the warm-up test.
  const bool exempt = hurt || Substitutions(p).PitcherInjuryExemption != 0;
  const int current = g.PlayerAtPosition[side][1];
  if (MustFaceABatter(p, side, current, exempt, /*runnersCount=*/true)) {
    CardOk(p, CardShortName(p, side, current) + " must face at least one batter!");
    return out;
  }
  // A result of 0 or less means that no minimum holds the current pitcher in the game.
  if (const int minimum = MinimumBattersKeeping(p, side, current); minimum > 0) {
    CardOk(p, CardShortName(p, side, current) + " must face at least " + std::to_string(minimum) + " batters!");
    return out;
  }
  if (p.working->PlayerUnavailable[side][U(player)] == 1) {
    CardOk(p, CardShortName(p, side, player) + " is not available!");
    return out;
  }
  if (SidePlayer(p, side, player).ActiveFlag == 1 && p.session.GameInProgress == "Y") {
    CardOk(p, CardLastName(p, side, player) + " is not available!");
    return out;
  }
  // Slot 0 means that no batting place has been settled for the pitcher, so there is nowhere to
  // put the reliever yet.
  if (g.PitcherBattingSlot[side] == 0) {
    CardMessage(p, "After pulling the DH you must specify where to place the pitcher.", "Pitcher spot not specified");
    return out;
  }
  bool leaveAsDh = false;
  if (!p.Manager().ConfirmRelief(p, side, player, "Enter " + CardShortName(p, side, player) + " to pitch?",
                                 PulledPitcherMayStayAsDh(p, side), leaveAsDh))
    return out;
  // A side marked by the rain delay counts as fully warm: state 2 is also the value that makes the
  // penalty below come out at 0.
  if (g.RainDelaySide == side) g.BullpenWarmState[side][U(player)] = 2;
  const int warm = g.BullpenWarmState[side][U(player)];
  const bool cold = Underway(p) && ColdReliever(p, warm, exempt);
  if (cold && !CardAsk(p, CardShortName(p, side, player) + " is not warmed up yet...enter him anyway?")) return out;
  // The pitcher's batting place: his own, the departing pitcher's place made the
  // designated hitter's, or the last place (none with a designated hitter).
  int dhPlace = 0;
  int slot = 0;
  // `slot` ends as the place 1..9 whose position is 1, or stays 0 when the pitcher has no place in
  // the batting order.
  for (int place = 1; place <= 9; ++place)
    if (g.BattingOrderPosition[side][U(place)] == 1) slot = place;
  if (leaveAsDh) {
    dhPlace = slot > 0 ? slot : g.PitcherBattingSlot[side];
    if (dhPlace < 1 || dhPlace > 9) dhPlace = 0;
  }
  // With the pitcher batting ninth, `slot` is 9 and the reliever gets 9. If the departing pitcher
  // stays as designated hitter, `dhPlace` is 9 and the reliever gets 10. With no `slot`,
  // SideUsesDh decides between 10 and 9.
  int battingSlot = dhPlace > 0 ? 10 : slot > 0 ? slot : (g.SideUsesDh[side] == "Y" ? 10 : 9);
  int chosen = 0;
  // A double switch is offered only when the reliever will bat. An answer outside 1..9 calls off
  // the whole change.
  if (Underway(p) && battingSlot <= 9) {
    bool doubleSwitch = false;
    chosen = p.Manager().ChooseDoubleSwitchPlace(p, side, player, doubleSwitch);
    if (chosen < 1 || chosen > 9) return out;
  }
  // Nothing was refused: the change is made.
  if (hurt) Substitutions(p).PitcherInjuryExemption = 1;
  // A reliever in warm state 0 gets a penalty of 2, one in state 1 a penalty of 1.
  if (cold) g.ColdRelieverPenalty[side] = 2 - warm;
  if (dhPlace > 0) {
    g.DhBattingSlot[side] = dhPlace;
    g.BattingOrderPosition[side][U(dhPlace)] = 10;
    // BattingOrder still holds the departing pitcher here, so he is the one who becomes the
    // designated hitter.
    g.PlayerAtPosition[side][10] = g.BattingOrder[side][U(dhPlace)];
  }
  for (auto& speeds : g.RecentPitchSpeeds) speeds[side] = 0;
  if (chosen > 0 && chosen != battingSlot) {
    // Both places are emptied. If the pitcher's place was 9 and 5 is chosen, the reliever takes 5
    // and 9 stays open for another player to be entered.
    for (int place : {battingSlot, chosen}) {
      const int position = g.BattingOrderPosition[side][U(place)];
      if (position >= 1 && position <= 10) g.PlayerAtPosition[side][U(position)] = 0;
      g.BattingOrder[side][U(place)] = 0;
      g.BattingOrderPosition[side][U(place)] = 0;
    }
    battingSlot = chosen;
  } else if (battingSlot <= 9 && g.BattingOrderPosition[side][U(battingSlot)] != 1) {
    // Whoever held the pitcher's new place leaves his position.
    const int there = g.BattingOrder[side][U(battingSlot)];
    const int position = g.BattingOrderPosition[side][U(battingSlot)];
    // The position is cleared only if it still names this man, so that a player who has since
    // taken it over is not wiped out.
    if (position >= 1 && position <= 10 && g.PlayerAtPosition[side][U(position)] == there)
      g.PlayerAtPosition[side][U(position)] = 0;
  }
  g.PitcherBattingSlot[side] = battingSlot;
  // The client writes the tables itself and logs the change; otherwise EnterPitcher does the work.
  if (Client(p)) {
    const int at = g.PitcherBattingSlot[side];
    if (at >= 1 && at <= 10) {
      g.BattingOrder[side][U(at)] = player;
      g.BattingOrderPosition[side][U(at)] = 1;
    }
    // Row 10 of the card names the pitcher whether or not he also has a batting place.
    g.BattingOrder[side][10] = player;
    g.BattingOrderPosition[side][10] = 1;
    g.PlayerAtPosition[side][1] = player;
    if (Underway(p)) LogLineupChange(p, side, player, "pitching");
  } else {
    EnterPitcher(p, side, player);
    if (Underway(p)) {
      AnnounceNewPitcher(p, side, player);
      if (CardComputerAgainstPerson(p, side))
        CardMessage(p, CardShortName(p, side, player) + " is now pitching for " + CardCity(p, side), "Pitching Change!");
    } else {
      RateRunnersOnBase(p);
    }
  }
  CardSendLineup(p);
  out.changed = true;
  out.dropHeld = true;
  return out;
}

// A "no" leaves everything as it was and returns `quit` false. After a "yes" the game is closed
// even if the schedule can't be written: the fault is shown and also handed back to the caller.
QuitGameResult QuitGameFromRoster(Program& p) {
  QuitGameResult out;
  if (!CardAsk(p, "Are you sure, quit game?")) return out;
  out.quit = true;
  out.scheduleFault = ReturnSelectedGamesToUnplayed(p);
  if (!out.scheduleFault.empty())
    CardMessage(p, "The schedule could not be written: " + out.scheduleFault, "File Error!", true);
  SessionState& s = p.session;
  GameState& g = *p.game;
  s.GameInProgress = "N";
  s.BusyFlag = 0;
  s.GameScreenShown = 0;
  s.BaseCoachShown = 0;
  s.GameOver = "Y";
  s.GameUnderway = "N";
  s.GameSetupConfirmed = "N";
  s.QuitGameFromRoster = "Y";
  g.BaseCoachShown = 0;
  g.PlayoffGameFlag = "N";
  // With the team numbers at 0, no team is left in the slots of the abandoned game.
  p.working->SlotTeamNumber.fill(0);
  p.View().StopAllSounds();
  return out;
}

}  // namespace bb
