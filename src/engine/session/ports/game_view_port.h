// What the engine shows of a game goes through this view. The default view does
// nothing, so whole games play headless; the game screen implements it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bb {

class GameScreenModel;
class MediaPort;

class GameView {
 public:
  virtual ~GameView() = default;
  // The view is shown (a game screen is up); headless play has no screen.
  virtual bool Shown() const { return false; }
  // The game screen's display list, which the screen routines write; null without
  // a screen, and then nothing is drawn.
  virtual GameScreenModel* Screen() { return nullptr; }
  // The game screen's eleven media outputs; null without a screen, and then no
  // sound is played.
  virtual MediaPort* Media() { return nullptr; }

  // A new game is being set up: the screen returns to its look before a game
  // (card picture, caption, infield label, box-score command, lists, labels,
  // pictures, shapes and ball marker hidden or emptied; media players stopped) and
  // its one-game counters start afresh (the two crowd-ambience counters at 9999, so
  // their first test fires at once).
  virtual void ResetForNewGame() {}
  // Every sound of the game screen stops.
  virtual void StopAllSounds() {}
  // The ball-in-play marker is hidden.
  virtual void HideBallInPlay() {}
  // The error light and the game screen itself are hidden.
  virtual void HideGameScreen() {}
  // The play-by-play labels are emptied.
  virtual void ClearPlayByPlayLabels() {}
  // The ticker label under the scoreboard shows `text` (kept as it was when none)
  // and is centred under the scoreboard.
  virtual void ShowTickerScore(const std::optional<std::string>& /*text*/) {}
  // A notice to the person watching (a message box with OK on the game screen).
  virtual void ShowNotice(const std::string& /*text*/) {}
  // The computer changed its lineup in a game a person plays against it: the screen
  // tells the person in an OK box titled `title` ("Pitching Change!", "Pinch Hitter",
  // "New Runner!") when the game preferences ask for notices of such changes.
  virtual void ShowComputerChange(const std::string& /*text*/, const std::string& /*title*/) {}
  // The play's current line (PlayLines at PlayLineCount) is shown at once, with its
  // sounds and animation; callers skip it while the game is played without display.
  virtual void ShowPlayByPlayLine() {}
  // The ball marker ("SAFE", "OUT", "FOUL") is put up on the park picture.
  virtual void PlaceBallMarker(const std::string& /*text*/) {}
  // A message box with the error icon (the usage-penalty alert).
  virtual void ShowAlert(const std::string& /*text*/, const std::string& /*title*/) {}
  // The narrator announces the batting side's new pinch hitter.
  virtual void AnnouncePinchHitter() {}
  // ---- The end of a shown game.
  // The home team's victory song (a file of the sounds folder).
  virtual void PlayVictorySong(const std::string& /*file*/) {}
  // The "Game Over!" score box (modal): the two teams' names and runs.
  virtual void ShowGameOver(const std::string& /*visitors*/, int /*visitorRuns*/, const std::string& /*home*/,
                            int /*homeRuns*/) {}
  // The game screen is closed (hidden).
  virtual void CloseGameScreen() {}
  // The "Game Done" window (modal).
  virtual void ShowGameDone() {}
  // The "Game Done" window is hidden (an internet opponent's message needs the screen).
  virtual void HideGameDone() {}
  // The main window takes over again, rebuilt.
  virtual void ActivateMainWindow() {}
  // The fielding side's alignment was decided: the hold caption ("H" holding the
  // runner, "B" behind him), the infield and outfield captions, and the fielders
  // moved when an alignment changed.
  virtual void ShowAlignment(char /*hold*/, std::string_view /*infield*/, std::string_view /*outfield*/) {}
};

}  // namespace bb
