// The play-call box's answers to a person: the call buttons, the play list, the
// quick and computer buttons, the list's keys and the pitch-by-pitch toggles. Each
// call passes its checks in a fixed order (a failed check shows its message and
// makes no call) before PlayCalled turns it into the pitch's settings. What a key
// asks of another window (the roster screen, the box score, the preferences) is
// returned for the window to open.
#pragma once

#include <cstdint>

#include "game/control/game_control_state.h"
#include "game/play_call.h"

namespace bb {

struct Program;
class GameScreenModel;

enum class BoxAction : std::uint8_t {
  None,              // nothing happened
  Beeped,            // refused with a beep
  Refused,           // a check failed; its message was shown
  Called,            // the call went to PlayCalled (see `outcome`)
  OpenRoster,        // the short-rest refusal: the roster screen of `side` opens modally
  InfieldAlignment,  // the key I: the next infield alignment
  SitAll,            // the key S: the bullpen side last set sits down
  ScoreSheet,        // the key P
  VideoReplay,       // the key V (the replay button is enabled)
  ReplayFrame,       // the key R
  Preferences,       // the key G: settings reloaded; the preferences open modally
  BoxScore           // the key B
};

struct BoxResult {
  BoxAction action = BoxAction::None;
  PlayCallOutcome outcome = PlayCallOutcome::Waiting;
  int side = 0;  // OpenRoster: the side whose starter is to be replaced
};

class PlayCallController {
 public:
  PlayCallController(Program& p, GameScreenModel& screen, GameControlState& control)
      : p_(p), m_(screen), c_(control) {}

  // The window is locked: the control marker is red (the internet opponent's turn).
  bool Locked() const;
  // Call button i (1..8).
  BoxResult CallButton(int i);
  // The play list's line (0-based) was chosen: a click, a digit key or code that
  // selects it.
  BoxResult ListClick(int line);
  // The "Q" button.
  BoxResult QuickCall();
  // The "C" button.
  BoxResult ComputerCallButton();
  // A key on the play list (its character as typed; digits choose a line).
  BoxResult KeyPress(char key);
  // The pitch-by-pitch label (refused in an internet game) and the menu entry.
  void TogglePitchModeLabel();
  void TogglePitchModeMenu();
  bool PitchModeMenuChecked() const { return menuChecked_; }
  // After each play: the sides the computer called for once go back to the person,
  // and the next call may warn again.
  void AfterPlay();
  // The "No Throw" box, read with a defence call.
  bool noThrow = false;

 private:
  void HideCovers(bool callButton);
  bool OffenceCalling() const;
  bool ShortRestQuestion(BoxResult& out);
  bool PitcherBatsWarning();
  bool BatterMissing();
  bool RunnerOutOfGame(const char* title, bool injuredText);
  bool FieldersComplete(bool downward);
  bool FieldingOrderComplete();
  bool RiskySqueezeDeclined();
  void ApplyPitchMode();

  Program& p_;
  GameScreenModel& m_;
  GameControlState& c_;
  bool menuChecked_ = false;
};

}  // namespace bb
