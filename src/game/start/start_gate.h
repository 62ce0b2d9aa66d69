// The game window's activation: the gate every game passes before and during play.
// Before the set-up is confirmed it asks for the game preferences; before the first
// pitch it has both lineups set (the computer's at once, a person's through the
// lineup entry); once the game is under way it plays a computer-only instant game
// to its end or prepares the next play call. The window binds it to its activation
// and carries out the step it returns; the crowd ambience starts here too.
#pragma once

#include <cstdint>

namespace bb {

struct Program;
class MediaPort;

// The window's own values the gate reads and keeps between activations.
struct StartGateState {
  int SkipActivationOnce = 0;        // a command opened a modal window: cut the next activation short
  bool SpectatorPauseRunning = false;  // the "Pause" button shows: a watched computer game runs
  bool PreferencesVisible = false;   // the game preferences window is up
  bool RosterVisible = false;        // the lineup entry is up
  bool AmbienceTimerRunning = false;
  bool InstantGameRunning = false;   // the instant game of this activation is being played
  double AmbienceLevel = 0;
};

enum class GateStep : std::uint8_t {
  Stopped,          // the activation ended early (nothing further to do)
  OpenPreferences,  // show the game preferences modally, then AfterPreferencesClosed
  OpenLineupEntry,  // a person sets the lineup of GateResult::lineupSlot
  HideWindow,       // the person quit the game from the lineup entry
  PlayedToEnd,      // a computer-only instant game was played to its end
  PlayCallReady     // the play box was prepared for the next call
};

struct GateResult {
  GateStep step = GateStep::Stopped;
  int lineupSlot = 0;        // OpenLineupEntry: the side whose lineup is set
  bool laidOut = false;      // the screen was laid out, the fielders placed and redrawn
  bool redrawn = false;      // the screen was redrawn
  bool menusDisabled = false;  // the main window's game menus are to be disabled
  bool showRightClickTip = false;  // "You can right-click the playing field ..." once per edition
  bool ambienceStarted = false;
};

// Play has begun (the state is past the first pitch of the game).
bool PlayHasBegun(Program& p);
// The game stands at its first pitch: inning 1, no outs, no runs for the batting
// side, no count and nobody on base.
bool AtFirstPitch(Program& p);
// The crowd ambience's level for the inning: 0.5 in the first, 0.05 more for each
// inning up to 0.7 from the fifth.
double AmbienceLevelForInning(int inning);

// One activation of the game window.
GateResult ActivateGameScreen(Program& p, StartGateState& s, MediaPort& media);
// The preferences window opened by the gate closed: the screen is redrawn when the
// game is under way. Returns true when it was.
bool AfterPreferencesClosed(Program& p);
// The lineup entry opened by the gate closed. The person quit the game there:
// HideWindow (the home slot is the working one, the window no longer busy, and the
// quit is taken so that it does not end the next game too). Both lineups passed
// the entry's checks (the game is under way): the game's weather is drawn when it
// has none and PlayCallReady says the next activation prepares the first call.
// Otherwise Stopped: the next activation opens the entry again.
GateStep LineupEntryClosed(Program& p);

}  // namespace bb
