/*
 * Turns a click or key on the play-call box into the driver's call text and passes it to
 * PlayCalled, or answers with a beep, a message or an action for the window. CallButton and the
 * digit keys lead to ListClick while the play list has lines; the quick and computer buttons have
 * paths of their own. The methods read the display items as state: the marker's colour locks the
 * box, and the caption of the first button tells which side is calling. One-time flags in the
 * control state span several clicks, so AfterPlay has to run after each play to clear those that
 * last for a single call.
 */
#include "game/control/play_call_controller.h"

#include <cctype>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/peer_port.h"
#include "engine/session/ports/manager_port.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "game/play_presentation.h"
#include "game/screen/screen_panels.h"
#include "game/start/pregame_intro.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/settings/settings.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

// Red is the low byte in this colour order, so 0x0000FF is red and not blue.
constexpr std::int32_t kMarkerRed = 0x0000FF;
// Entry 0 is empty here and in the position names, so that bases 1 to 3 and positions 1 to 9 index
// directly.
const char* const kBaseWords[] = {"", "first", "second", "third"};
const char* const kPositionNames[] = {"",          "Pitcher",      "Catcher",        "First Baseman",
                                      "Second Baseman", "Third Baseman", "Shortstop",  "Left Fielder",
                                      "Center Fielder", "Right Fielder"};


// An item the screen does not have is passed over.
void Hide(GameScreenModel& m, const char* name, int index = 0) {
  if (DisplayItem* item = m.Find(name, index)) item->visible = false;
}

// A missing item counts as disabled.
bool Enabled(const GameScreenModel& m, const char* name, int index = 0) {
  const DisplayItem* item = m.Find(name, index);
  return item != nullptr && item->enabled;
}

bool Internet(const Program& p) { return p.session.InternetHostFlag == "Y" || p.session.InternetClientFlag == "Y"; }

// A number with its leading blank, as the risky-squeeze question writes it.
std::string Signed(int v) { return (v >= 0 ? " " : "") + std::to_string(v); }

}  // namespace

// A screen without the marker is not locked.
bool PlayCallController::Locked() const {
  const DisplayItem* marker = m_.Find("ControlShape");
  return marker != nullptr && marker->backColor == kMarkerRed;
}

// "1 Hit" means the offence; "1 Pitch" or a missing button means the defence. The length is tested
// first because size() - 3 would wrap around on a shorter caption.
bool PlayCallController::OffenceCalling() const {
  const DisplayItem* first = m_.Find("Command2", 1);
  const std::string caption = first != nullptr ? TrimRight(first->caption) : std::string();
  return caption.size() >= 3 && caption.compare(caption.size() - 3, 3, "Hit") == 0;
}

// The card, the box picture and the pregame frame go in either case. The ball marker, the banner
// and the ticker go only for a call button.
void PlayCallController::HideCovers(bool callButton) {
  Hide(m_, "CardPicture", 0);
  Hide(m_, "BoxPicture");
  HidePregameFrame(m_);
  if (!callButton) return;
  Hide(m_, "BallMarkerLabel");
  Hide(m_, "BallMarkerShape");
  if (DisplayItem* marker = m_.Find("BallMarkerLabel")) marker->caption.clear();
  Hide(m_, "MilestoneBanner");
  Hide(m_, "TickerPicture");
}

// The game's very first call of a game a person plays against the computer: the
// computer's starter on short rest may be refused, and the person picks another.
bool PlayCallController::ShortRestQuestion(BoxResult& out) {
  GameState& g = Game(p_);
  const int bs = g.BattingSide;
  // Side 1 at bat in the first inning with no run, no out and the first batter up: no play has
  // changed the score, the outs or the batting place yet.
  const bool first = g.InningRuns[U(bs)][U(InningRow(g.Inning))] == 0 && g.CurrentBattingPlace[U(bs)] == 1 &&
                     g.Outs == 0 && bs == 1 && g.Inning == 1 && c_.ShortRestQuestionAsked == 0;
  if (!first) return false;
  // Set before the remaining tests, so a game that fails them is not examined again at the next
  // click.
  c_.ShortRestQuestionAsked = 1;
  // Exactly one side must be the computer's; "HH" and "CC" end the question here.
  const std::string kinds = g.SideManagerKind[1].Text() + g.SideManagerKind[2].Text();
  if (kinds != "HC" && kinds != "CH") return false;
  const int side = g.SideManagerKind[2] == "C" ? 2 : 1;
  const int pitcher = g.PlayerAtPosition[U(side)][1];
  // The range test comes first because the pitcher's number indexes the rest flags.
  if (pitcher <= 0 || pitcher > 100 || p_.working->ShortRestFlag[U(side)][U(pitcher)] != 1) return false;
  const std::string text = "Allow " + Trim(SidePlayer(p_, side, pitcher).LastName) +
                           " to pitch on short rest? Click NO to change the pitcher.";
  if (p_.Prompt().Message(text, "Allow computer starting pitcher selection?", PromptButtons::YesNo,
                          PromptIcon::Critical) == PromptAnswer::Yes) {
    return false;
  }
  // No was chosen: the side passes to the person, and the game counts as not under way while its
  // starter is replaced.
  g.SideManagerKind[U(side)] = "H";
  p_.session.GameUnderway = "N";
  p_.working->CurrentTeam = p_.working->SlotTeamNumber[U(side)];
  g.PitchersUsedCount[U(side)] = 0;
  g.PlayerAtPosition[U(side)][1] = 0;
  // The refused starter is also taken out of the batting order if he bats. Ten places are
  // searched, but the player count is cleared only for places 1 to 9.
  for (int place = 1; place <= 10; ++place) {
    if (g.BattingOrder[U(side)][U(place)] != pitcher) continue;
    g.BattingOrder[U(side)][U(place)] = 0;
    g.BattingOrderPosition[U(side)][U(place)] = 0;
    if (place <= 9) g.BattingSlotPlayerCount[U(side)][U(place)] = 0;
  }
  // The true result makes CallButton return at once, so no call is made and the window gets the
  // side whose roster it must open.
  out.action = BoxAction::OpenRoster;
  out.side = side;
  return true;
}

// Once per call: a person's pitcher is due up with a fresh count.
bool PlayCallController::PitcherBatsWarning() {
  GameState& g = Game(p_);
  const int bs = g.BattingSide;
  // Position 1 in the batting order marks the pitcher. All conditions must hold, so a count of 1-0
  // or a defence call gives no warning.
  const bool due = g.Balls == 0 && g.Strikes == 0 && OffenceCalling() &&
                   g.BattingOrderPosition[U(bs)][U(g.CurrentBattingPlace[U(bs)])] == 1 &&
                   GamePreferences(p_).Get(setting::WarnBeforePitcherBats) != 0 && c_.PitcherBatsWarned == 0;
  if (!due) return false;
  // The callers refuse the call after this warning. With the flag set, the same click made again
  // goes through; AfterPlay arms the warning for the next play.
  c_.PitcherBatsWarned = 1;
  p_.Prompt().Message("My Pitcher Is About To Hit!", "Warning!");
  return true;
}

// A player number of 0 at the current batting place means that nobody has been chosen. Like the
// other checks that return true for a problem, it has already shown its message.
bool PlayCallController::BatterMissing() {
  GameState& g = Game(p_);
  if (g.BattingOrder[U(g.BattingSide)][U(g.CurrentBattingPlace[U(g.BattingSide)])] != 0) return false;
  p_.Prompt().Message("A Batter Must Be Selected!", "Warning!");
  return true;
}

// A runner who has left the game (injury, ejection) must be replaced first.
bool PlayCallController::RunnerOutOfGame(const char* title, bool injuredText) {
  GameState& g = Game(p_);
  for (int base = 1; base <= 3; ++base) {
    const int runner = g.Runners.RunnerOnBase(base);
    // An empty base or a number outside 1 to 100 is skipped before it can index the flags. Only
    // the first runner found is reported.
    if (runner <= 0 || runner > 100 || g.OutOfGameFlag[U(g.BattingSide)][U(runner)] != 1) continue;
    p_.Prompt().Message(injuredText ? std::string("The Injured Runner Must Be Replaced!")
                                    : "The runner on " + std::string(kBaseWords[base]) + " must be replaced!",
                        title);
    return true;
  }
  return false;
}

// True means that all nine positions are filled. The direction decides which gap is named: with
// pitcher and right fielder both missing, downward reports the right fielder and upward the
// pitcher.
bool PlayCallController::FieldersComplete(bool downward) {
  GameState& g = Game(p_);
  for (int k = 1; k <= 9; ++k) {
    const int pos = downward ? 10 - k : k;
    if (g.PlayerAtPosition[U(g.FieldingSide)][U(pos)] != 0) continue;
    p_.Prompt().Message("Missing a " + std::string(kPositionNames[pos]) + "!", "Warning!");
    return false;
  }
  return true;
}

bool PlayCallController::FieldingOrderComplete() {
  GameState& g = Game(p_);
  for (int place = 1; place <= 9; ++place) {
    // Position 10 is accepted as well as the nine fielding positions; 0 or anything above 10 makes
    // the lineup incomplete.
    const int pos = g.BattingOrderPosition[U(g.FieldingSide)][U(place)];
    if (pos >= 1 && pos <= 10) continue;
    p_.Prompt().Message("Defensive lineup is not complete!", "Warning!");
    return false;
  }
  return true;
}

// A squeeze with a poor bunter or a slow runner on third asks first; No keeps the
// box as it is.
bool PlayCallController::RiskySqueezeDeclined() {
  GameState& g = Game(p_);
  const int bs = g.BattingSide;
  const int batter = g.BattingOrder[U(bs)][U(g.CurrentBattingPlace[U(bs)])];
  const int runner = g.Runners.RunnerOnBase(3);
  // Without a batter or a runner on third there is nothing to rate, so the squeeze is not
  // questioned here.
  if (batter <= 0 || runner <= 0) return false;
  const PlayerRecord& b = SidePlayer(p_, bs, batter);
  const PlayerRecord& r = SidePlayer(p_, bs, runner);
  // The rating is stored 100 too high: 103 means a bunt rating of 3.
  const int bunt = static_cast<int>(b.BuntSacRating) - 100;
  const int run = r.BaseRunningRating;
  // The better the bunter, the slower the runner may be. Bunt 2 needs run 6, bunt 3 needs run 4,
  // and bunt 4 or more needs run 2; so bunt 3 with run 3 asks, and with run 4 it does not. Bunt 1
  // or less asks for every runner.
  const bool risky = bunt <= 1 || run < 2 || (bunt <= 2 && run < 6) || (bunt <= 3 && run < 4);
  if (!risky) return false;
  const std::string text = "Continue with risky play call?\r\r" + Trim(b.LastName) + " Bunt:" + Signed(bunt) + "\r" +
                           Trim(r.LastName) + " Run:" + Signed(run) + "\r";
  return p_.Prompt().Message(text, "Continue with risky play call?", PromptButtons::YesNo, PromptIcon::Critical) !=
         PromptAnswer::Yes;
}

// The covers are hidden and the short-rest question is put before the lock is tested, so both
// happen even on a locked box. The button's number matters only while the play list has lines.
BoxResult PlayCallController::CallButton(int i) {
  BoxResult out;
  HideCovers(true);
  if (ShortRestQuestion(out)) return out;
  HideCovers(false);
  if (Locked()) {
    p_.Prompt().Beep();
    return {BoxAction::Beeped};
  }
  Hide(m_, "BatterDayPicture");
  if (PitcherBatsWarning()) return {BoxAction::Refused};
  const auto& list = m_.playCall.PlayList;
  if (!list.empty()) {
    // Choosing the line is what makes the call; a line the list lacks is no call.
    if (i < 1 || static_cast<std::size_t>(i) > list.size()) return out;
    // Buttons count from 1 and lines from 0. ListClick makes the remaining checks.
    return ListClick(i - 1);
  }
  // The engine hands the side back to the defence once the box is filled; the box's
  // captions tell whose call it shows.
  PlayDriverState& d = Game(p_).driver;
  // With no list, the call is the plain first one of the side that is calling, whichever button
  // was clicked.
  d.PlayCallText = d.PlayCallSide == "OFFENSE" || OffenceCalling() ? "1 Hit" : "1 Pitch";
  out.action = BoxAction::Called;
  out.outcome = PlayCalled(p_, noThrow);
  m_.playCall.PlayList.clear();
  return out;
}

BoxResult PlayCallController::ListClick(int line) {
  GameState& g = Game(p_);
  HideCovers(false);
  const auto& list = m_.playCall.PlayList;
  if (p_.session.GameOver == "Y" || Locked() || !Enabled(m_, "Command2", line + 1) || line < 0 ||
      static_cast<std::size_t>(line) >= list.size()) {
    p_.Prompt().Beep();
    return {BoxAction::Beeped};
  }
  // The batter is checked only for an offence call. The runner check also covers a computer
  // defence when only people may substitute.
  const bool batting = g.CallingTeamSide == g.BattingSide;
  if (batting && BatterMissing()) return {BoxAction::Refused};
  const bool computerDefenceHumanSubs = g.CallingTeamSide == g.FieldingSide &&
                                        g.SideManagerKind[U(g.FieldingSide)] == "C" &&
                                        GamePreferences(p_).Get(setting::HumanSubsOnly) != 0;
  if ((batting || computerDefenceHumanSubs) && RunnerOutOfGame("Warning!", false)) return {BoxAction::Refused};
  if (PitcherBatsWarning()) return {BoxAction::Refused};
  // This is a reference into the game state, so an unset flag is stored as "N" and not merely read
  // as such.
  Flag& dh = g.SideUsesDh[U(g.FieldingSide)];
  if (dh != "Y" && dh != "N") dh = "N";
  if (!FieldersComplete(true) || !FieldingOrderComplete()) return {BoxAction::Refused};
  PlayDriverState& d = g.driver;
  // The text is copied, because `list` refers to the play list that is cleared before PlayCalled
  // runs.
  const std::string call = TrimRight(list[static_cast<std::size_t>(line)]);
  d.HitAndRunOn = false;
  d.RunAndHitOn = false;
  if (call == "8 Squeeze") {
    if (RiskySqueezeDeclined()) return {BoxAction::Refused};
    // Reset before the kind is asked for, so that a cancelled choice does not leave an earlier
    // squeeze in force.
    d.SqueezeCall = "NONE";
    const std::string kind = p_.Manager().ChooseSqueezeKind(p_);
    if (kind != "SUICIDE" && kind != "SAFETY") return {BoxAction::Refused};
    d.SqueezeCall = kind;
  }
  d.PlayCallText = call;
  // ListClick beeps for a disabled button, so the same box cannot make a second call until the
  // buttons are enabled again.
  for (int n = 1; n <= 8; ++n) m_.Item("Command2", n, ItemKind::Control).enabled = false;
  m_.Item("CpuCommand", 0, ItemKind::Control).enabled = false;
  m_.playCall.PlayList.clear();
  BoxResult out{BoxAction::Called};
  out.outcome = PlayCalled(p_, noThrow);
  return out;
}

BoxResult PlayCallController::QuickCall() {
  GameState& g = Game(p_);
  if (Locked()) {
    p_.Prompt().Beep();
    return {BoxAction::Beeped};
  }
  HidePregameFrame(m_);
  Hide(m_, "CardPicture", 0);
  for (int pos = 1; pos <= 9; ++pos) {
    const int fielder = g.PlayerAtPosition[U(g.FieldingSide)][U(pos)];
    // The fielders are tested for having left the game before the lineup checks, which look only
    // for empty places.
    if (fielder <= 0 || fielder > 100 || g.OutOfGameFlag[U(g.FieldingSide)][U(fielder)] != 1) continue;
    p_.Prompt().Message("The Injured Fielder Must Be Replaced!", "The Injured Fielder Must Be Replaced!");
    return {BoxAction::Refused};
  }
  // The checks run from left to right and stop at the first that fails, so one click shows one
  // message.
  if (BatterMissing() || RunnerOutOfGame("Warning!", false) || PitcherBatsWarning()) return {BoxAction::Refused};
  Flag& dh = g.SideUsesDh[U(g.FieldingSide)];
  if (dh != "Y" && dh != "N") dh = "N";
  if (!FieldersComplete(true) || !FieldingOrderComplete()) return {BoxAction::Refused};
  c_.QuickCallMade = 1;
  g.PitchApproach = "NORMAL";
  // The quick call uses this text for either side and does not look at the list.
  g.driver.PlayCallText = "1 Hit";
  m_.playCall.PlayList.clear();
  m_.Item("QuickPitchHitCommand", 0, ItemKind::Control).enabled = false;
  BoxResult out{BoxAction::Called};
  out.outcome = PlayCalled(p_, noThrow);
  return out;
}

BoxResult PlayCallController::ComputerCallButton() {
  GameState& g = Game(p_);
  // The speed is kept in the settings record and in the driver's options; both are set to 0 so
  // that they agree.
  p_.settings->record.Set(setting::ComputerGameSpeed, std::uint8_t{0});
  g.driver.options.ComputerGameSpeed = 0;
  HideCovers(false);
  for (int n = 1; n <= 8; ++n) m_.Item("Command2", n, ItemKind::Control).enabled = false;
  m_.Item("CpuCommand", 0, ItemKind::Control).enabled = false;
  const DisplayItem* first = m_.Find("Command2", 1);
  const std::string caption = first != nullptr ? TrimRight(first->caption) : std::string();
  int side = 0;
  // The caption tells whose turn it is: the computer takes over the fielding side for "1 Pitch"
  // and the batting side for "1 Hit".
  if (caption == "1 Pitch") side = g.FieldingSide;
  if (caption == "1 Hit") side = g.BattingSide;
  if (side == 0) return {};
  c_.QuickCallMade = 1;
  g.SideManagerKind[U(side)] = "C";
  // The driver gives the side back to the person after the play it plays.
  g.ComputerTakeover[side] = 1;
  m_.playCall.PlayList.clear();
  BoxResult out{BoxAction::Called};
  // The pitch is run at once only if the refreshed box reports a computer pitch; otherwise the
  // result stays at Waiting.
  out.outcome = RefreshPlayBoxStep(p_) == PlayBoxStep::ComputerPitch ? PlayCallOutcome::RunPitch : PlayCallOutcome::Waiting;
  return out;
}

BoxResult PlayCallController::KeyPress(char key) {
  GameState& g = Game(p_);
  // The cast is needed because toupper is undefined for a negative char other than EOF.
  const char k = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  if (Locked()) {
    p_.Prompt().Beep();
    return {BoxAction::Beeped};
  }
  HidePregameFrame(m_);
  if (k >= '1' && k <= '8') {
    // A digit moves the list's selection to the line it begins, which makes that call.
    const auto& list = m_.playCall.PlayList;
    for (std::size_t line = 0; line < list.size(); ++line) {
      if (!list[line].empty() && list[line][0] == k) return ListClick(static_cast<int>(line));
    }
    return {};
  }
  switch (k) {
    case 'I':
      // The infield belongs to the defence, so the key is refused while the offence is calling.
      if (const DisplayItem* first = m_.Find("Command2", 1); first != nullptr && TrimRight(first->caption) == "1 Hit") {
        p_.Prompt().Beep();
        return {BoxAction::Beeped};
      }
      return {BoxAction::InfieldAlignment};
    case 'S': return {BoxAction::SitAll};
    case 'P': return {BoxAction::ScoreSheet};
    case 'V': return Enabled(m_, "VideoReplayCommand") ? BoxResult{BoxAction::VideoReplay} : BoxResult{};
    case 'R': return {BoxAction::ReplayFrame};
    case 'G':
      LoadSetupFile(p_);
      // The settings have just been reloaded, so the host sends the rules before the preferences
      // open.
      if (p_.session.InternetHostFlag == "Y") p_.Peer().SendRules(p_);
      return {BoxAction::Preferences};
    case 'B': return {BoxAction::BoxScore};
    case 'C':
    case ' ':
      // The computer may not take over a side in an internet game.
      if (Internet(p_)) {
        p_.Prompt().Beep();
        return {BoxAction::Beeped};
      }
      return Enabled(m_, "CpuCommand") ? ComputerCallButton() : BoxResult{};
    case 'Q': {
      // These checks come before the test of the button, so a missing player is reported even
      // while the button is disabled.
      if (BatterMissing() || RunnerOutOfGame("Injured Runner!", true) || !FieldersComplete(false)) {
        return {BoxAction::Refused};
      }
      if (!Enabled(m_, "QuickPitchHitCommand") || Locked()) return {};
      g.PitchApproach = "NORMAL";
      g.driver.PlayCallText = "1 Hit";
      m_.playCall.PlayList.clear();
      BoxResult out{BoxAction::Called};
      out.outcome = PlayCalled(p_, noThrow);
      return out;
    }
    default: return {};
  }
}

void PlayCallController::AfterPlay() {
  GameState& g = Game(p_);
  // A play this computer did not play (the joining computer of an internet game)
  // never reached the driver, which otherwise has given the side back already.
  for (int side = 1; side <= 2; ++side) {
    // Only a borrowed side goes back to "H"; a side that is the computer's own keeps its "C".
    if (g.ComputerTakeover[side] == 1) g.SideManagerKind[U(side)] = "H";
    g.ComputerTakeover[side] = 0;
  }
  c_.QuickCallMade = 0;
  c_.PitcherBatsWarned = 0;
}

void PlayCallController::ApplyPitchMode() {
  GameState& g = Game(p_);
  DrawPitchModeLabel(p_, m_);
  // Button 4 is enabled again when the mode is 0; for the other mode its state is left alone.
  if (g.PitchByPitchMode == 0) m_.Item("Command2", 4, ItemKind::Control).enabled = true;
  m_.Item("PitchByPitchLabel").visible = true;
}

void PlayCallController::TogglePitchModeLabel() {
  if (Internet(p_)) return;
  GameState& g = Game(p_);
  g.PitchByPitchMode = g.PitchByPitchMode == 0 ? 1 : 0;
  ApplyPitchMode();
}

void PlayCallController::TogglePitchModeMenu() {
  GameState& g = Game(p_);
  // Unlike the label, the menu entry also works in an internet game. Any mode other than 1 becomes
  // 1.
  g.PitchByPitchMode = g.PitchByPitchMode == 1 ? 0 : 1;
  ApplyPitchMode();
  // Read after the switch, so the check mark shows the new mode.
  menuChecked_ = g.PitchByPitchMode == 1;
}

}  // namespace bb
