/*
 * Runs a person's pitching changes, pinch hitters and bullpen warm-ups. ChangePitcher collects the
 * answers in a ChangePlan and hands it to CommitPitchingChange, which writes the slots and
 * penalties, enters the pitcher and refreshes the screen. The two pinch-hit entries differ in
 * their checks and share PutInPinchHitter. PitcherInjuryExemption in the substitution state links
 * the steps: the quick bullpen sets it for a hurt pitcher, and the later checks read it.
 */
#include "manager/person/person_changes.h"

#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/substitution/substitution.h"
#include "manager/in_game_decisions.h"
#include "engine/session/ports/game_view_port.h"
#include "engine/session/ports/manager_port.h"
#include "engine/session/ports/presentation_port.h"
#include "engine/session/ports/peer_port.h"
#include "manager/person/field_changes.h"
#include "manager/person/sub_rules.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/league/league_rules.h"
#include "records/player/player_record.h"
#include "records/settings/settings_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {


// A message box whose text is also its title.
void Tell(Program& p, const std::string& text) { p.Prompt().Message(Cp1252ToUtf8(text), Cp1252ToUtf8(text)); }
bool AskYesNo(Program& p, const std::string& text, const std::string& title) {
  return p.Prompt().Message(Cp1252ToUtf8(text), Cp1252ToUtf8(title), PromptButtons::YesNo, PromptIcon::Question) ==
         PromptAnswer::Yes;
}

std::string FullName(Program& p, int side, int r) {
  const PlayerRecord& rec = SidePlayer(p, side, r);
  return Trim(rec.FirstName) + " " + Trim(rec.LastName);
}
std::string ShortName(Program& p, int side, int r) { return TrimRight(SidePlayer(p, side, r).ShortName); }

bool JoiningComputer(Program& p) { return p.session.InternetClientFlag == "Y"; }
// InternetLocalSide is 0 when no side is played over the Internet, and then nothing is sent.
void SendLineupInInternetGame(Program& p) {
  if (p.game->InternetLocalSide > 0) p.Peer().SendLineup(p);
}

bool WarmUpRuleOn(Program& p) { return p.rules->LeagueRules.BullpenWarmUpRule != 0; }

// ---- Pitching change.

struct ChangePlan {
  bool leaveAsDh = false;
  int coldPenalty = -1;  // -1: leave the side's penalty as it is
  // Set by the quick bullpen when the warm-up rule is off, and applied to both sides.
  bool clearBothPenalties = false;
  // Set from the rain delay side. The new pitcher then counts as warm state 2, whatever the
  // bullpen table says.
  bool ready = false;
  int heldPlace = 0;     // the new pitcher's own batting place, if any
  int chosenPlace = 0;   // the place chosen for him in the double-switch box
  // When true, the positions of the chosen and old places are left as they are instead of being
  // emptied.
  bool doubleSwitchMade = false;
};

// Turns the pitcher's batting place into the designated hitter's, code 10, and sets the pitcher's
// slot to 10, meaning he no longer bats. If the slot is 0, the place is looked up by position code
// 1. Without a place in 1..9 nothing changes.
void LeaveDepartingPitcherAsDh(GameState& g, int side) {
  int slot = g.PitcherBattingSlot[side];
  if (slot == 0) slot = LastPlaceAtPosition(g, side, 1);
  if (slot < 1 || slot > 9) return;
  g.DhBattingSlot[side] = slot;
  g.BattingOrderPosition[side][U(slot)] = 10;
  g.PitcherBattingSlot[side] = 10;
}

// The refusals of the quick bullpen; true when the change may go on.
bool QuickBullpenAllows(Program& p, int side) {
  GameState& g = *p.game;
  if (side == g.BattingSide) {
    Tell(p, "You may not change pitchers while at bat!");
    return false;
  }
  // Has to come before the one-batter check, which reads it. It is only ever raised here, and
  // WarmUpChecks uses it again later in the same change.
  if (LastPitcherHurt(p, side)) Substitutions(p).PitcherInjuryExemption = 1;
  const int c = g.PlayerAtPosition[side][1];
  if (MustFaceABatter(p, side, c, Substitutions(p).PitcherInjuryExemption >= 1)) {
    Tell(p, ShortName(p, side, c) + " must face at least one batter!");
    return false;
  }
  // A result above 0 is the number of batters quoted in the refusal; 0 lets the change go on.
  if (const int minimum = MinimumBattersKeeping(p, side, c); minimum > 0) {
    Tell(p, ShortName(p, side, c) + " must face at least " + std::to_string(minimum) + " batters!");
    return false;
  }
  return true;
}

// Applies only the one-batter rule. It reads an injury exemption set elsewhere but does not raise
// one, unlike the quick bullpen check.
bool TeamBoxAllows(Program& p, int side) {
  GameState& g = *p.game;
  const int q = g.PlayerAtPosition[side][1];
  if (MustFaceABatter(p, side, q, Substitutions(p).PitcherInjuryExemption != 0)) {
    p.Prompt().Message(Cp1252ToUtf8(ShortName(p, side, q) + " must face at least one batter!"), "Invalid Choice!");
    return false;
  }
  return true;
}

// The cold-reliever question and the warm-up notes; false when the person says no.
bool WarmUpChecks(Program& p, const PitchingChangeRequest& r, ChangePlan& plan) {
  GameState& g = *p.game;
  const int side = r.side;
  // The state runs from 0 for cold to 2 for ready, and a rain delay for this side overrides the
  // table.
  const int state = plan.ready ? 2 : g.BullpenWarmState[side][U(r.pitcher)];
  // An ejected pitcher earns his successor the warm-up note below, but the cold-reliever test
  // looks at the injury exemption alone.
  const bool excused = Substitutions(p).PitcherInjuryExemption > 0 || g.PitcherEjected == "Y";
  if (ColdReliever(p, state, Substitutions(p).PitcherInjuryExemption > 0)) {
    const std::string question = r.from == PitchingChangeFrom::TeamBox
                                     ? ShortName(p, side, r.pitcher) + " is not warmed up yet...enter him anyway?"
                                     : ShortName(p, side, r.pitcher) + " is not warmed up. Enter him anyway?";
    if (!p.Manager().EnterColdReliever(p, side, r.pitcher, question)) return false;
    // The penalty is the missing warmth: state 0 gives 2 and state 1 gives 1.
    plan.coldPenalty = 2 - state;
  }
  // The team box stops here, so a penalty planned above still stands, but it shows no note and
  // never resets a penalty.
  if (r.from == PitchingChangeFrom::TeamBox) return true;
  if (excused || g.RainDelayFlag == 1) Tell(p, ShortName(p, side, r.pitcher) + " will be given time to warm-up.");
  // A ready pitcher wipes out any penalty left from the previous reliever. In state 1 the plan
  // keeps what was set above, or -1 for no change.
  if (WarmUpRuleOn(p) && state == 2) plan.coldPenalty = 0;
  if (!WarmUpRuleOn(p)) plan.clearBothPenalties = true;
  return true;
}

// The quick bullpen's batting place of the new pitcher; false when the box is
// cancelled. Nothing changes yet.
bool ChooseBattingPlace(Program& p, const PitchingChangeRequest& r, ChangePlan& plan) {
  GameState& g = *p.game;
  const int side = r.side;
  // A pitcher who already bats, for instance as the designated hitter, keeps that place, and no
  // box is needed. The same goes when the departing pitcher stays on as designated hitter, because
  // the newcomer then does not bat.
  plan.heldPlace = BattingPlaceOf(g, side, r.pitcher);
  if (plan.heldPlace > 0 || plan.leaveAsDh) return true;
  // The place coded 1 is preferred over the stored slot, which serves only when no place has that
  // code.
  const int found = LastPlaceAtPosition(g, side, 1);
  const int slot = found > 0 ? found : g.PitcherBattingSlot[side];
  // A slot of 10 means the pitcher does not bat, so there is no place to choose.
  if (slot >= 10) return true;
  plan.chosenPlace = p.Manager().ChooseDoubleSwitchPlace(p, side, r.pitcher, plan.doubleSwitchMade);
  return plan.chosenPlace >= 1 && plan.chosenPlace <= 9;
}

// Moves the pitcher's slot before EnterPitcher runs. A held place wins, then a place chosen in the
// box. With neither, the slot is only matched to the place coded 1, if there is one.
void PlaceQuickBullpenPitcher(GameState& g, int side, const ChangePlan& plan) {
  if (plan.heldPlace > 0) {
    // Code 1 is removed from the whole order first, so that only the held place carries it
    // afterwards.
    for (int place = 1; place <= 9; ++place)
      if (g.BattingOrderPosition[side][U(place)] == 1) g.BattingOrderPosition[side][U(place)] = 0;
    g.PitcherBattingSlot[side] = plan.heldPlace;
    g.BattingOrderPosition[side][U(plan.heldPlace)] = 1;
    return;
  }
  const int found = LastPlaceAtPosition(g, side, 1);
  if (found > 0) g.PitcherBattingSlot[side] = found;
  if (plan.chosenPlace < 1) return;
  const int old = g.PitcherBattingSlot[side];
  // Without a double switch, both men give up their positions. If the pitcher batted 9th and the
  // left fielder's place 4 is chosen, positions 7 and 1 are emptied. After a double switch this is
  // skipped, as it would undo the positions just arranged.
  if (!plan.doubleSwitchMade) {
    const int chosenPos = g.BattingOrderPosition[side][U(plan.chosenPlace)];
    if (chosenPos >= 1 && chosenPos <= 10) g.PlayerAtPosition[side][U(chosenPos)] = 0;
    if (old >= 1 && old <= 9) {
      const int oldPos = g.BattingOrderPosition[side][U(old)];
      if (oldPos >= 1 && oldPos <= 10) g.PlayerAtPosition[side][U(oldPos)] = 0;
    }
  }
  // The old place is cleared only while it is still coded 1, so a player who was given another
  // position there stays in the order.
  if (old >= 1 && old <= 9 && g.BattingOrderPosition[side][U(old)] == 1) {
    g.BattingOrderPosition[side][U(old)] = 0;
    g.BattingOrder[side][U(old)] = 0;
  }
  g.PitcherBattingSlot[side] = plan.chosenPlace;
}

void CommitPitchingChange(Program& p, const PitchingChangeRequest& r, const ChangePlan& plan) {
  GameState& g = *p.game;
  const int side = r.side;
  // Comes before the slot is placed, because it reads the departing pitcher's slot and then sets
  // it to 10.
  if (plan.leaveAsDh) LeaveDepartingPitcherAsDh(g, side);
  if (plan.ready) g.BullpenWarmState[side][U(r.pitcher)] = 2;
  // The plan's -1 is skipped here, while 0 is a real value that clears the penalty.
  if (plan.coldPenalty >= 0) g.ColdRelieverPenalty[side] = plan.coldPenalty;
  if (plan.clearBothPenalties) g.ColdRelieverPenalty[1] = g.ColdRelieverPenalty[2] = 0;
  if (r.from == PitchingChangeFrom::QuickBullpen) {
    PlaceQuickBullpenPitcher(g, side, plan);
  } else if (g.PitcherBattingSlot[side] < 1 || g.PitcherBattingSlot[side] > 10) {
    // The team box has no place chooser, so a slot outside 1..10 falls back to 9. A 10 is kept,
    // since it marks a pitcher who does not bat.
    g.PitcherBattingSlot[side] = 9;
  }
  EnterPitcher(p, side, r.pitcher);
  if (!JoiningComputer(p)) AnnounceNewPitcher(p, side, r.pitcher);
  if (r.from == PitchingChangeFrom::QuickBullpen && g.QuickPlayMode != 1) p.Presenter().DisplayFieldingLineupLabels(p);
  SendLineupInInternetGame(p);
  if (g.QuickPlayMode != 1) p.Presenter().RefreshGameScreen(p);
}

}  // namespace

namespace {

// The pinch hitter takes place `place` of the batting side, with the books, the
// lines, the narrator and the defence's new call.
void PutInPinchHitter(Program& p, int place, int hitter) {
  GameState& g = *p.game;
  const int side = g.BattingSide;
  // Reset first, so that a flag from an earlier pinch hitter does not carry over when there are
  // fewer than two strikes.
  g.pitchEvents.TwoStrikePinchHitFlag = 0;
  if (g.Strikes == 2) {
    g.pitchEvents.TwoStrikePinchHitFlag = 1;
    // The replaced batter must be read before EnterPinchHitter, while the batting order still
    // names him.
    g.pitchEvents.ReplacedBatterIndex = g.BattingOrder[side][U(place)];
  }
  // SendUpPinchHitter reads this to limit a second pinch hitter in the same plate appearance.
  Substitutions(p).PinchHitterSent = 1;
  EnterPinchHitter(p, side, place, hitter, !JoiningComputer(p));
  if (!JoiningComputer(p)) {
    // A person's pinch hitter is announced by his short name.
    AnnouncePinchHitterLines(p, side, hitter, true);
    const Flag defence = g.SideManagerKind[g.FieldingSide];
    // The defence is realigned for a computer manager, or for a person who lets the computer
    // manage defences, provided no side is played over the Internet.
    if (defence == "C" || (defence == "H" && g.driver.options.ComputerManagesDefenses != 0 && g.InternetLocalSide == 0))
      SetDefensiveAlignment(p);
    const SettingsRecord& s = p.settings->record;
    if (g.QuickPlayMode != 1 && s.Get(setting::NarratorOn) == 1 &&
        (s.Get(setting::BatterAnnouncementMode) > 0 || s.Get(setting::NarratePinchHitters) != 0)) {
      g.sound.PinchHitterJustSent = 1;
      p.View().AnnouncePinchHitter();
    }
  }
  SendLineupInInternetGame(p);
  // An intentional walk or pickoff called before the change does not carry over to the new batter,
  // and the matchup chances are worked out again.
  g.IntentionalWalkOn = false;
  g.play.PickoffThrowCalled = "N";
  RefreshMatchupChances(p);
  // The defence calls again against the new batter.
  if (!JoiningComputer(p)) g.driver.PlayCallSide = "DEFENSE";
  if (g.QuickPlayMode != 1) p.Presenter().RefreshGameScreen(p);
}

int PlaceDueUp(const GameState& g, int side) {
  // Anything outside 1..10 falls back to the leadoff place.
  return g.CurrentBattingPlace[side] >= 1 && g.CurrentBattingPlace[side] <= 10 ? g.CurrentBattingPlace[side] : 1;
}

}  // namespace

bool SendUpPinchHitter(Program& p, int hitter) {
  GameState& g = *p.game;
  const int side = g.BattingSide;
  const int pitcher = g.PlayerAtPosition[g.FieldingSide][1];
  // A second pinch hitter for the same plate appearance only against a pitcher who
  // has not yet faced a batter.
  if (Substitutions(p).PinchHitterSent == 1 && pitcher > 0 && PitcherBattersFacedToday(p, g.FieldingSide, pitcher) > 0) return false;
  // A blank last name marks an unused roster entry, which cannot be sent up. The range test comes
  // first because SidePlayer is called with the number.
  if (hitter < 1 || hitter > kRosterSize || Trim(SidePlayer(p, side, hitter).LastName).empty()) return false;
  if (!AskYesNo(p, "Enter " + FullName(p, side, hitter) + " to pinch hit?", "Please Confirm!")) return false;
  PutInPinchHitter(p, PlaceDueUp(g, side), hitter);
  return true;
}

// Checks the designated hitter's first turn, where SendUpPinchHitter instead limits repeated pinch
// hitters. The usage warning is added to the question but not to the title.
bool QuickPinchHit(Program& p, int hitter, bool usagePenalty) {
  GameState& g = *p.game;
  const int side = g.BattingSide;
  if (hitter < 1 || hitter > kRosterSize || Trim(SidePlayer(p, side, hitter).LastName).empty()) return false;
  const int place = PlaceDueUp(g, side);
  // A designated hitter bats once, or sees the opposing starter leave, before a
  // pinch hitter may take his place; a place that has had a substitute is free.
  if (DhMustBatFirst(p, place)) {
    Tell(p, kDhMustBatFirst);
    return false;
  }
  const std::string question = "Enter " + FullName(p, side, hitter) + " to pinch hit?";
  const std::string text = usagePenalty ? question + "\r\rWARNING: Subject to usage penalties!" : question;
  if (!AskYesNo(p, text, question)) return false;
  PutInPinchHitter(p, place, hitter);
  return true;
}

// Starts a pitcher in state 0 and sits down one in any other state. The state is written only
// after the last question, so a No along the way leaves it as it was.
bool ToggleWarmUp(Program& p, int side, int pitcher) {
  GameState& g = *p.game;
  if (side < 1 || side > 2 || pitcher < 1 || pitcher > kRosterSize) return false;
  if (!WarmUpRuleOn(p)) {
    Tell(p, "Bullpen rule is not in use!");
    return false;
  }
  // A reference, so the assignments below write straight into the game state.
  std::uint8_t& state = g.BullpenWarmState[side][U(pitcher)];
  const std::string name = FullName(p, side, pitcher);
  if (state == 0) {
    int busy = 0;
    // Ready pitchers count too: with one in state 1 and another in state 2, a third is refused.
    for (int r = 1; r <= kRosterSize; ++r) busy += g.BullpenWarmState[side][U(r)] != 0 ? 1 : 0;
    if (busy >= 2) {
      Tell(p, "You may only warm-up a maximum of two pitchers!");
      return false;
    }
    std::string text = "Start warming up " + name + "?";
    if (!AskYesNo(p, text, text)) return false;
    const PlayerRecord& rec = SidePlayer(p, side, pitcher);
    const std::string last = Trim(rec.LastName);
    const PitchingTotalsLine& real = rec.PitchingTotals[kRealKind - 1];
    // Judged by the real pitching totals, not by his current use; needing more than two warm-ups
    // brings the extra question.
    if (WarmUpsNeeded(real.GamesStarted, real.GamesPitched) > 2) {
      text = last + " is typically a starter and will require more warm-up time. Continue?";
      if (!AskYesNo(p, text, text)) return false;
    }
    if (g.WarmUpStarts[side][U(pitcher)] > 1) {
      text = last + " has already been warmed at least twice and his estimated pitch count will be reduced. Continue?";
      if (!AskYesNo(p, text, text)) return false;
    }
    state = 1;
  } else {
    const std::string text = "Sit " + name + " down?";
    if (!AskYesNo(p, text, text)) return false;
    state = 0;
    // The progress is lost on sitting down, so a later warm-up begins again from 0. WarmUpStarts
    // is left alone.
    g.BullpenWarmCount[side][U(pitcher)] = 0;
  }
  SendLineupInInternetGame(p);
  return true;
}

bool ChangePitcher(Program& p, const PitchingChangeRequest& r) {
  GameState& g = *p.game;
  if (r.side < 1 || r.side > 2) return false;
  const bool quick = r.from == PitchingChangeFrom::QuickBullpen;
  if (quick ? !QuickBullpenAllows(p, r.side) : !TeamBoxAllows(p, r.side)) return false;
  // Checked before the question is built, because FullName reads the pitcher's roster record.
  if (r.pitcher < 1 || r.pitcher > kRosterSize) {
    p.Prompt().Beep();
    return false;
  }
  std::string question = "Enter " + FullName(p, r.side, r.pitcher) + " to pitch?";
  if (quick && r.usagePenalty) question += "\r\rWARNING: Subject to usage penalties!";
  ChangePlan plan;
  if (!p.Manager().ConfirmRelief(p, r.side, r.pitcher, question, PulledPitcherMayStayAsDh(p, r.side), plan.leaveAsDh)) return false;
  // Must be set before WarmUpChecks, which turns it into warm state 2.
  plan.ready = g.RainDelaySide == r.side;
  if (!WarmUpChecks(p, r, plan)) return false;
  if (quick && !ChooseBattingPlace(p, r, plan)) return false;
  // A No or a cancelled box has returned by now, so the slots, penalties and warm state in the
  // plan are written only for a change that goes through.
  CommitPitchingChange(p, r, plan);
  return true;
}

}  // namespace bb
