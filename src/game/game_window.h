// The game window ("Varnix! PC Baseball "): the one window on which a game is
// watched and managed. Everything on it is one display list painted by one canvas;
// only the real controls of the play-call box are widgets, placed at their items.
// A person's play call goes to the engine; when the engine answers "run the pitch"
// the window plays it on its next turn of the event loop, one play at a time, and
// plays on by itself while the computer has the call.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/cards/crowd_ambience.h"
#include "game/cards/player_card.h"
#include "game/control/game_control_state.h"
#include "game/game_menus.h"
#include "game/game_screen_model.h"
#include "game/menus/game_menu_steps.h"
#include "game/play_call.h"
#include "game/screen/field_clicks.h"
#include "game/presentation/home_run_banner.h"
#include "game/presentation/play_script_player.h"
#include "game/start/start_gate.h"

class QAbstractButton;
class QDialog;
class QMenu;
class QCheckBox;
class QPushButton;
class QTimer;

namespace bb {

struct Program;
class MediaPort;
class FieldCanvasWidget;
class ForcedDetailsPanel;
class ReplayListWidgets;
class GameWindowView;
class ZTDualMonitor;
class PlayCallController;
struct BoxResult;
struct GameMenuResult;

class GameWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit GameWindow(Program& p, QWidget* parent = nullptr);
  ~GameWindow() override;

  GameScreenModel& Model() { return model_; }
  FieldCanvasWidget* Canvas() const { return canvas_; }
  const MenuModel& Menus() const { return menus_; }
  // The real control of that item (`Command2` 1..8, "BoxCommand", "ReplayCommand",
  // "VideoReplayCommand", "QuickPitchHitCommand", "CpuCommand", "NoThrowCheck",
  // "SpectatorPauseCommand"); null for another name.
  QAbstractButton* Control(const std::string& name, int index = 0) const;
  // A play is waiting for its turn of the event loop, or its script is playing.
  bool PlayPending() const { return pending_; }
  // A play's script (or the replay) is playing on the screen.
  bool ScriptPlaying() const { return scriptRunning_; }
  // The script of the last play as the window plays it.
  const ScriptPlayer& Script() const { return player_; }
  // The rest of the playing script at once, without its waits (tests, and a person
  // who does not want to wait); then the game goes on as after the last step.
  void FinishScript();

  // The call of button or key n: the play list's call that begins with n. Refused
  // with a beep while a play is pending or when the list has no such call.
  void CallNumber(int n);
  // The quick pitch-and-hit command (the "Q" button).
  void QuickPitchHit();
  // The "C" button: the computer makes this call.
  void ComputerCall();
  // A key on the play box (digits choose a call; the letters as the box reads them).
  void BoxKey(char key);
  // A menu item of the window's (its name and index as the menus name them).
  void MenuCommand(const std::string& name, int index);
  // The spectator's and the plate music's clocks (tests step them by hand).
  void SpectatorTick();
  void PlateMusicTick();
  // "Play Ball!".
  void PlayBallClicked();
  GameControlState& Control() { return control_; }
  PlayCallController& Box() { return *box_; }
  QTimer* SpectatorTimer() const { return pauseTimer_; }
  // The home-run banner's clock and one tick of it (tests step it by hand).
  QTimer* BannerTimer() const { return bannerTimer_; }
  void BannerTick();
  const HomeRunBannerState& Banner() const { return banner_; }
  QTimer* PlateTimer() const { return plateTimer_; }
  // Opens the weather report (tests replace it).
  std::function<void()> showWeather;
  // The end of a shown game: the "Game Over!" box and the "Game Done" window (tests
  // replace them).
  std::function<void()> showGameOver;
  std::function<void()> showGameDone;
  // The windows of other areas the menus open, by the name the menu item asks for
  // ("roster", "bullpen", "rules", "ballpark", "park-layout", "team-logs",
  // "translations", "matchup", "chat", "replay"; "player-cards", the cards of a
  // side's lineup the park picture opens), each given the side it is for
  // (0 when none; the park-layout editor is given the layout record to edit, 0 for
  // a new one). An item whose window is not here stays disabled.
  std::map<std::string, std::function<void(int side)>> menuWindows;
  // Places, captions and enables the real controls from their items, and repaints.
  void ShowModel();
  // The second-monitor window, once a redraw has opened it (null before).
  ZTDualMonitor* DualMonitor() const { return dual_; }
  // Hides the second-monitor window (the main window does so when it activates).
  void HideDualMonitor();
  // Builds the menu bar again from the engine's menus.
  void RebuildMenus();
  // The "Quick" menu of the bar, which the right button also opens.
  QMenu* QuickMenu() const;
  // Lays the screen out for the canvas's size and the preferences and places the
  // fielders (what every resize does); a minimised window waits until it is shown.
  void ArrangeScreen();
  // A press on a team box line (1..20) with button 1 (left) or 2 (right).
  void TeamLineupPressed(int line, int button);
  // A press of button 1 (left) or 2 (right) at a point of the screen (twips): the
  // engine says what it asks for and the window opens it (a quick window through
  // `runDialog`, a player's card, a menu of the bar, the roster screen).
  void PressAt(int xTwips, int yTwips, int button);
  // The pointer moved to a point of the screen (twips): the scoreboard's half-inning
  // plays and the batter's day show while it rests over them.
  void MoveAt(int xTwips, int yTwips);
  // Runs the quick windows a press opens (the person answers them; tests replace it).
  std::function<void(QDialog&)> runDialog;
  // The player card of `player` of `side`, on its batting ('B') or pitching ('P')
  // page; the game window shows the card itself unless another hook is set.
  std::function<void(int side, int player, char mode)> showPlayerCard;
  // The menu of the bar a press popped up last (its object name), and that menu.
  const std::string& LastPopupMenu() const { return lastPopup_; }
  QMenu* BarMenu(const std::string& objectName) const;
  // What a click or hover on an item of the canvas does (tests call these directly).
  std::function<void(const ItemId&)> onItemClick;
  std::function<void(const ItemId&)> onItemHover;

  // The side's lineup as it stood when its roster screen was last opened from the
  // menus (the roster screen's "Cancel Changes" restores it).
  const RosterCancelCopy& RosterCancel() const;
  // After the roster screen: true (and the window closed) when the game was quit there.
  bool QuitFromRoster();
  // The pop-up player card's state, and the crowd's.
  PlayerCardState& Card() { return card_; }
  CrowdAmbienceState& Crowd() { return crowd_; }
  // The crowd's timer (every five seconds while a game is on), and one tick of it.
  QTimer* CrowdTimer() const { return crowdTimer_; }
  void CrowdTick();
  // A new game's crowd starts afresh.
  void ResetCrowd();
  // What the window does with a click on an item of its screen: the card's "X",
  // the ticker switch and its close mark, the box picture's "Hide", the ball marker;
  // and the hover: the pop-up card.
  void ClickItem(const ItemId& id);
  void HoverItem(const ItemId& id);
  // The Reports menu's leaders and the ticker's menu item.
  void ShowLeaders(bool pitching);
  void ToggleTickerPanel();
  // In the middle of a play (the engine is working it out): what of its script has
  // been presented so far is played at once, waiting without taking the person's input,
  // and the screen is drawn for where the game stands; a notice or question then
  // comes after what it is about. Nothing outside a play.
  void ShowPlaySoFar();
  // The screen as the game ended, under the "Game Over!" box.
  void ShowFinalScreen();
  // How ShowPlaySoFar waits out a step (milliseconds); tests replace it.
  std::function<void(int ms)> scriptWait;
  // The script's steps follow each other a turn of the event loop apart, without the
  // waits a person watches them in: for tests whose two screens wait on each other's
  // scripts, where FinishScript cannot reach a script played inside the other
  // screen's wait.
  bool scriptWaitsSkipped = false;

  // The window's activation: the start gate of the game, and what its step asks of
  // the window (the preferences, the lineup entry, hiding the window, the tip).
  GateResult Activate();
  StartGateState& Gate() { return gate_; }
  MediaPort& Media() { return Outputs(); }
  // The screen's eleven media outputs (the desktop's, made at the first use).
  MediaPort& Outputs();
  // Tests put a recording port in place of the desktop's players.
  void SetMedia(std::unique_ptr<MediaPort> media);
  // Opens the game preferences modally (tests replace it).
  std::function<void()> showPreferences;
  // Opens the lineup entry for the side in the working slot modally before the first
  // pitch (tests replace it); when it is not set, the side's roster screen from
  // `menuWindows` ("roster").
  std::function<void(int side)> showLineupEntry;
  // The windows the play box's keys and buttons lead to that belong to other parts
  // of the game screen; each is set by whoever provides that window, and one not
  // set does nothing. The roster screen of a side (the short-rest refusal, modal);
  // the next infield alignment (key I); the bullpen side last set sits down (key S);
  // the list of the game's lines (key R, the "R" button; the window's own replay
  // list unless replaced); the video replay of the
  // last play (key V, the "V" button). The keys P and B, and the "B" button, are the
  // "Score Sheet" and "Box Score" menu items.
  std::function<void(int side)> openRoster;
  std::function<void()> nextInfieldAlignment;
  std::function<void()> sitAll;
  std::function<void()> replayFrame;
  std::function<void()> videoReplay;
  // The game's media players 0..lastPlayer fall silent and the crowd's timer stops
  // (players 0..2 at the set-up confirm with sound effects off; every player when
  // the engine stops all sounds).
  void StopGameMedia(int lastPlayer = 2);
  // Media players first..last fall silent (the others and the crowd go on).
  void SilenceMediaPlayers(int first, int last);
  // The crowd ambience starts again (its volume changed).
  void RestartCrowd();
  // The test aid's access key Alt+F: the forced-result window, only with the
  // author's tools on and in a game that does not post (tests replace the window).
  void ForcedResultsKey();
  std::function<void()> showForcedResult;
  // Alt+L: the forced-details panel, with the same author's-tools and game checks.
  void ForcedDetailsKey();
  ForcedDetailsPanel* DetailsPanel() const { return forcedDetails_; }
  // Closes the main window's game menus while a game is on (set by whoever opens
  // the window over the main window).
  std::function<void()> closeMainGameMenus;
  // The gate runs at each activation of the window (the application's window; a
  // window a test makes calls Activate itself).
  bool gateOnActivation = false;
  // The person's questions during the game (steal, pickoff, squeeze, relief, the
  // batting place, the base coach) are asked in this window's dialogs: set by the
  // application's opening of the window, taken away with the window. A window a
  // test makes keeps the computer's answers unless the test installs them itself.
  void InstallPersonWindows();
  bool personWindowsInstalled = false;

  // An internet game. On the joining computer every play and line comes from the
  // host: before its presentation the screen holds the situation, then the window
  // plays what was presented and calls `shown` once it has been played (at once
  // when the window is not showing). On the host, the client's call runs as the
  // host's own person's would (its outcome from the engine).
  void HoldForArrivedPlay(bool wholePlay);
  void PlayArrivedScript(std::function<void()> shown);
  void RunPeerCall(PlayCallOutcome outcome) { Dispatch(outcome); }
  // The keyboard focus to the play list, unless both sides are the computer's or,
  // in an internet game, the person is typing in the chat window.
  void FocusPlayList();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // The right button anywhere on the window opens the "Quick" menu of the bar.
  void contextMenuEvent(QContextMenuEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // True while a line of the lineup box asks for a card: that card opens on the tab
  // asked for whatever the player's games say.
  bool lineupBoxCard_ = false;
  void BuildControls();
  void Dispatch(PlayCallOutcome outcome);
  void Act(const BoxResult& r);
  void ConnectMenus();
  // An item the engine's menu commands carry out, and the window it asks for.
  void GameMenuCommand(const std::string& name, int index);
  void OpenFromMenu(const GameMenuResult& r);
  void RunPendingPlay();
  // A new script's hooks: the markers and the home-run banner.
  void AttachScriptHooks();
  void PlayOnForTheComputer();
  // The script player: the steps up to the next wait, then the timer; at the end
  // the game's loop acts on the play box's answer.
  void StepScript();
  // A step of the script for the screen's outputs and the narrator (sounds,
  // speech) or a message box.
  void PlayMedia(const ScriptStep& step);
  void AfterScript();
  // The end of an arrived play's script: the screen drawn for where the game
  // stands, and each waiting acknowledgement sent.
  void AfterArrivedScript();
  // Takes the steps the presenter has written since the last take into the player.
  void TakePresentedSteps();
  // Lets the screen paint and its clocks run for `ms`, without the person's input.
  static void WaitWithoutInput(int ms);
  // The last play's animation again ("V"), on the script player's timer; then the
  // screen is drawn afresh.
  void PlayVideoReplay();
  void AfterReplay();
  // "Hide Stats During Video (full screen)" is checked and the screen is full size.
  bool ReplayHidesStats();
  // Shows, refreshes or hides the second-monitor window as the last redraw asked.
  void FollowDualMonitor();

  Program& p_;
  GameScreenModel model_;
  ZTDualMonitor* dual_ = nullptr;
  // The menus a rebuild took off the bar, freed once the event that rebuilt them is over.
  std::vector<QPointer<QWidget>> retiredMenus_;
  bool replayHidStats_ = false;
  int dualRefreshesSeen_ = 0;
  GameWindowView* view_ = nullptr;  // owned by the Program while the window lives
  FieldCanvasWidget* canvas_ = nullptr;
  ReplayListWidgets* replayList_ = nullptr;
  MenuModel menus_;
  MenuModel shownMenus_;  // what the menu bar's menus were last built or updated from
  std::map<ItemId, QAbstractButton*> controls_;
  bool pending_ = false;
  QTimer* scriptTimer_ = nullptr;
  bool scriptRunning_ = false;
  bool replaying_ = false;
  bool arrived_ = false;  // the playing script is the host's play or line
  std::vector<std::function<void()>> arrivedShown_;
  ScriptPlayer player_;
  PlayerCardState card_;
  CrowdAmbienceState crowd_;
  QTimer* crowdTimer_ = nullptr;
  bool inPlay_ = false;        // the engine is working a play out
  bool showingSoFar_ = false;  // ShowPlaySoFar is playing the script
  StartGateState gate_;
  std::unique_ptr<MediaPort> media_;
  GameControlState control_;
  std::unique_ptr<PlayCallController> box_;
  QTimer* pauseTimer_ = nullptr;
  QTimer* plateTimer_ = nullptr;
  QTimer* bannerTimer_ = nullptr;
  HomeRunBannerState banner_;
  ForcedDetailsPanel* forcedDetails_ = nullptr;
  bool busyCursor_ = false;  // the hourglass is up while a card waits to close
  std::string lastPopup_;
  ScoreboardHover scoreboardHover_;
  void OpenScreenClick(const ScreenClick& click);
  void ShowBusyPointer(bool on);
};

// Shows the game window over `parent`, modeless. The window is made the first time
// and afterwards only hidden and shown again, so it keeps its display list.
GameWindow* OpenGameWindow(Program& p, QWidget* parent);

}  // namespace bb
