#include "game/substitution/team_lineup_commands.h"
#include "game/game_window.h"
#include "manager/person/defensive_moves.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <memory>

#include "engine/driver/play_driver.h"
#include "engine/session/game_session.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "game/animation/replay_dressing.h"
#include "game/animation/replay_store.h"
#include "game/presentation/replay_list_widget.h"
#include "game/screen/replay_list.h"
#include "game/cards/after_play_markers.h"
#include "league/internet/chat.h"
#include "league/internet/internet_ui_qt.h"
#include "game/cards/game_leaders.h"
#include "game/cards/ticker_panel.h"
#include "game/control/game_aids.h"
#include "game/control_qt/forced_details_widget.h"
#include "game/control_qt/main_window_link_qt.h"
#include "game/control/game_flow.h"
#include "game/control/play_call_controller.h"
#include "game/control_qt/game_aids_dialog.h"
#include "game/dual/dual_monitor_window.h"
#include "program/working_set.h"
#include "roster/player_card_window.h"
#include "game/cards/all_player_cards_window.h"
#include "game/field_canvas_widget.h"
#include "game/presentation/home_run_banner.h"
#include "game/cards/game_leaders.h"
#include "game/finish/game_done_window.h"
#include "game/menus/game_menu_commands.h"
#include "game/menus/game_menu_steps.h"
#include "media/announcer.h"
#include "media/crowd_between_plays.h"
#include "media/line_sounds.h"
#include "game/presentation/media_steps.h"
#include "store/catalog/park_config.h"
#include "game/text/game_texts.h"
#include "game/text/report_output.h"
#include "game/text/report_text.h"
#include "game/play_presentation.h"
#include "game/game_screen_panels.h"
#include "game/generic_figures_qt.h"
#include "game/game_preferences.h"
#include "game/screen/field_clicks.h"
#include "game/screen/screen_layout.h"
#include "game/screen/screen_panels.h"
#include "game/start/game_preferences_dialog.h"
#include "game/start/pregame_intro.h"
#include "game/substitution_qt/quick_bench_dialog.h"
#include "game/substitution_qt/quick_moves_dialog.h"
#include "platform/media/media_port_qt.h"
#include "manager/computer_lineups.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "platform/widgets/window_exit_qt.h"

namespace bb {

// The window as the engine's view of the game: its display list is the screen the
// engine's routines write.
class GameWindowView : public GameView {
 public:
  GameWindowView(Program& p, GameWindow& window) : p_(p), window_(window) {}
  bool Shown() const override { return window_.isVisible(); }
  GameScreenModel* Screen() override { return &window_.Model(); }
  // Whatever the person is told or asked in the middle of a play comes after the
  // play so far has been shown.
  void ShowNotice(const std::string& text) override {
    window_.ShowPlaySoFar();
    p_.Prompt().Message(Cp1252ToUtf8(text), "Varnix! PC Baseball ");
  }
  void ShowComputerChange(const std::string& text, const std::string& title) override {
    if (GamePreferences(p_).Get(setting::NotifyComputerLineupChanges) != 1) return;
    window_.ShowPlaySoFar();
    p_.Prompt().Message(Cp1252ToUtf8(text), Cp1252ToUtf8(title));
  }
  void ShowAlert(const std::string& text, const std::string& title) override {
    window_.ShowPlaySoFar();
    p_.Prompt().Message(Cp1252ToUtf8(text), Cp1252ToUtf8(title), PromptButtons::Ok, PromptIcon::Critical);
  }
  // The box reads the teams and the score from the game itself, and stands over the
  // screen as the game ended.
  void ShowGameOver(const std::string&, int, const std::string&, int) override {
    window_.ShowFinalScreen();
    if (window_.showGameOver) {
      window_.showGameOver();
      return;
    }
    GameOverBox box(p_, &window_);
    box.exec();
  }
  void ShowGameDone() override {
    window_.ShowPlaySoFar();
    if (window_.showGameDone) {
      window_.showGameDone();
      return;
    }
    GameDoneWindow done(p_, &window_);
    done.exec();
  }
  // Whichever "Game Done" window is up goes (a hidden dialog leaves its modal loop).
  void HideGameDone() override {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* done = qobject_cast<GameDoneWindow*>(top); done != nullptr && done->isVisible()) done->hide();
    }
  }
  void CloseGameScreen() override {
    window_.ShowPlaySoFar();
    window_.hide();
  }
  MediaPort* Media() override { return &window_.Outputs(); }
  void AnnouncePinchHitter() override { bb::AnnouncePinchHitter(p_); }
  // The crowd background plays on through the game; the rest of the screen's
  // sounds stop. Once no game is in progress or it is over, the crowd goes too.
  void StopAllSounds() override {
    bb::StopAllSounds(window_.Outputs());
    if (p_.session.GameInProgress != "Y" || p_.session.GameOver == "Y") window_.StopGameMedia(MediaPort::kPlayerCount - 1);
  }
  // Runner advancement's marker is placed with the play's other markers (the first
  // of the play is kept).
  void PlaceBallMarker(const std::string& text) override {
    std::string& marker = window_.Model().raceMarker;
    if (marker.empty()) marker = text;
  }
  // The play-by-play rows of the last play go (a long line's row is one line again).
  void ClearPlayByPlayLabels() override {
    ScriptStep clear;
    clear.kind = ScriptStepKind::ClearRows;
    ApplyScriptStep(window_.Model(), clear);
    window_.Model().Touch();
  }
  void ResetForNewGame() override {
    ResetGameScreenCaption(window_.Model());
    // The game's list of lines starts empty, and so do the rows.
    window_.Model().playByPlayList.clear();
    ClearPlayByPlayLabels();
    window_.Model().refresh.AnthemPlayed = 0;
    window_.ResetCrowd();
    window_.ShowModel();
  }

 private:
  Program& p_;
  GameWindow& window_;
};

namespace {

QString Caption(const std::string& text) { return QString::fromStdString(Cp1252ToUtf8(text)); }

void AddEntries(QMenu* menu, const std::vector<MenuModelEntry>& entries) {
  for (const MenuModelEntry& e : entries) {
    if (e.separatorBefore) menu->addSeparator();
    if (!e.items.empty()) {
      QMenu* sub = menu->addMenu(Caption(e.caption));
      sub->setObjectName(QString::fromStdString(e.name));
      sub->setEnabled(e.enabled);
      AddEntries(sub, e.items);
      continue;
    }
    QAction* action = menu->addAction(Caption(e.caption));
    // An item the game has not given a caption yet is not shown.
    action->setVisible(!e.caption.empty());
    action->setObjectName(QString::fromStdString(e.index >= 0 ? e.name + "(" + std::to_string(e.index) + ")" : e.name));
    action->setCheckable(e.checked);
    action->setChecked(e.checked);
    action->setEnabled(e.enabled);
  }
}

// Whether two builds of the menus hold the same items in the same places, so that
// the bar's menus can take the new captions and states as they stand.
bool SameShape(const std::vector<MenuModelEntry>& a, const std::vector<MenuModelEntry>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].name != b[i].name || a[i].index != b[i].index || a[i].separatorBefore != b[i].separatorBefore ||
        a[i].items.empty() != b[i].items.empty() || !SameShape(a[i].items, b[i].items))
      return false;
  }
  return true;
}

// The menu's items (as AddEntries made them) take the entries' captions and states.
void UpdateEntries(QMenu* menu, const std::vector<MenuModelEntry>& entries) {
  std::size_t k = 0;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    if (k >= entries.size()) return;
    const MenuModelEntry& e = entries[k++];
    if (QMenu* sub = action->menu()) {
      sub->setTitle(Caption(e.caption));
      sub->setEnabled(e.enabled);
      UpdateEntries(sub, e.items);
      continue;
    }
    action->setText(Caption(e.caption));
    action->setVisible(!e.caption.empty());
    action->setCheckable(e.checked);
    action->setChecked(e.checked);
    action->setEnabled(e.enabled);
  }
}

struct ControlSpec {
  const char* name;
  const char* caption;
  bool check;
};

constexpr ControlSpec kControls[] = {
    {"BoxCommand", "B", false},          {"ReplayCommand", "R", false}, {"VideoReplayCommand", "V", false},
    {"QuickPitchHitCommand", "Q", false}, {"CpuCommand", "C", false},    {"NoThrowCheck", "No Throw", true},
    {"SpectatorPauseCommand", "Pause", false}, {"PregameCommand", "Play Ball!", false},
};

}  // namespace

GameWindow::GameWindow(Program& p, QWidget* parent)
    : QMainWindow(parent), p_(p), model_(std::make_unique<QtTextMeasure>()) {
  setWindowTitle("Varnix! PC Baseball ");
  // The screen's keys are its play calls; its close box asks about the game itself.
  KeepsOwnEscape(*this);
  // The screen's own draws (the notes under the batter and the pitcher) differ from
  // one showing to the next, as the game's own draws do.
  model_.rng.SeedFromClock();
  PrepareGenericFigures();
  canvas_ = new FieldCanvasWidget(model_, this);
  canvas_->setObjectName("GameCanvas");
  setCentralWidget(canvas_);
  canvas_->onClick = [this](const ItemId& id) {
    ClickItem(id);
    if (onItemClick) onItemClick(id);
  };
  canvas_->onPressAt = [this](int x, int y, int button) { PressAt(x, y, button); };
  canvas_->onMoveAt = [this](int x, int y) { MoveAt(x, y); };
  canvas_->onPress = [this](const ItemId& id, int button) {
    if (id.name == "TeamLineup") TeamLineupPressed(id.index, button);
  };
  runDialog = RunDialogForPerson;
  showPlayerCard = [this](int side, int player, char mode) {
    PlayerCardRequest request;
    request.slot = side;
    request.team = p_.working->SlotTeamNumber[static_cast<std::size_t>(side)];
    request.player = player;
    request.tab = mode == 'P' ? 1 : 0;
    request.forceBattingTab = lineupBoxCard_;
    request.forcePitchingTab = lineupBoxCard_ && mode == 'P';
    ShowPlayerCardWindow(p_, this, request);
  };
  canvas_->onHover = [this](const ItemId& id) {
    HoverItem(id);
    if (onItemHover) onItemHover(id);
  };
  BuildControls();
  // The list of the game's lines over the play-by-play area: the "R" button and key,
  // and the Options item "Replay".
  replayList_ = new ReplayListWidgets(model_, canvas_);
  replayList_->hidden = [this] {
    ShowModel();
    setFocus();
  };
  replayFrame = [this] {
    DisplayReplayFrame(model_, ReplayFrameCaller::Button);
    ShowModel();
  };
  menuWindows["replay"] = [this](int) {
    DisplayReplayFrame(model_, ReplayFrameCaller::Menu);
    ShowModel();
  };
  // "Visitor Bullpen" and "Home Bullpen": the quick bullpen a click on the pitcher opens.
  menuWindows["bullpen"] = [this](int side) {
    ScreenClick click;
    click.action = ScreenAction::QuickBullpen;
    click.side = side;
    OpenScreenClick(click);
  };
  RebuildMenus();
  LoadGameScreen(p_, model_, model_.Measure());
  canvas_->onResize = [this] { ArrangeScreen(); };
  auto view = std::make_unique<GameWindowView>(p_, *this);
  view_ = view.get();
  p_.SetView(std::move(view));
  setFocusPolicy(Qt::StrongFocus);
  scriptTimer_ = new QTimer(this);
  scriptTimer_->setSingleShot(true);
  // The field animation's frames are a few milliseconds each.
  scriptTimer_->setTimerType(Qt::PreciseTimer);
  connect(scriptTimer_, &QTimer::timeout, this, [this] { StepScript(); });
  crowdTimer_ = new QTimer(this);
  crowdTimer_->setInterval(5000);
  connect(crowdTimer_, &QTimer::timeout, this, [this] { CrowdTick(); });
  box_ = std::make_unique<PlayCallController>(p_, model_, control_);
  // The watched computer game steps on this clock; a play's presentation sets the pace.
  pauseTimer_ = new QTimer(this);
  pauseTimer_->setInterval(20);
  connect(pauseTimer_, &QTimer::timeout, this, [this] { SpectatorTick(); });
  plateTimer_ = new QTimer(this);
  plateTimer_->setInterval(1000);
  connect(plateTimer_, &QTimer::timeout, this, [this] { PlateMusicTick(); });
  // The home-run banner flashes on its own clock, started by the play's script.
  bannerTimer_ = new QTimer(this);
  bannerTimer_->setInterval(kHomeRunBannerIntervalMs);
  connect(bannerTimer_, &QTimer::timeout, this, [this] { BannerTick(); });
  pauseTimer_->start();
  plateTimer_->start();
}

void GameWindow::ResetCrowd() {
  crowd_ = CrowdAmbienceState{};
  if (p_.game) p_.game->sound.RallyTickCount = 9999;
}

void GameWindow::CrowdTick() {
  if (!media_ || !p_.game) return;
  CrowdAmbienceTick(p_, *media_, crowd_, model_.rng, CrowdTickContext{isVisible()});
  if (!crowd_.TimerRunning) crowdTimer_->stop();
}

void GameWindow::ClickItem(const ItemId& id) {
  if (id.name == "MouseOverLabelX") {
    HideCard(model_, card_, true);
  } else if (id.name == "HideBoxPictureCommand") {
    HideBoxPicture(model_);
  } else if (id.name == "TickerOnOffLabel" || id.name == "TickerX") {
    ToggleTickerPanel();
    return;
  } else if (id.name == "BallMarkerLabel" || id.name == "BallMarkerShape") {
    // A click takes the marker away.
    model_.Item("BallMarkerLabel").visible = false;
    model_.Item("BallMarkerShape", 0, ItemKind::Shape).visible = false;
    model_.Touch();
  } else if (id.name == "RunnerLabel2") {
    HideCard(model_, card_, true);
  } else {
    return;
  }
  ShowModel();
}

void GameWindow::HoverItem(const ItemId& id) {
  // Nothing while a play is being shown.
  if (!p_.game || p_.session.GameInProgress != "Y" || pending_) return;
  if (HoverCard(p_, model_, card_, id)) ShowModel();
}

void GameWindow::ShowLeaders(bool pitching) {
  ShowGameLeaders(p_, model_, pitching);
  ShowModel();
}

void GameWindow::ToggleTickerPanel() {
  ToggleTicker(p_, model_);
  ShowModel();
}

void GameWindow::SetMedia(std::unique_ptr<MediaPort> media) { media_ = std::move(media); }

MediaPort& GameWindow::Outputs() {
  if (!media_) media_ = MakeDesktopMediaPort();
  return *media_;
}

void GameWindow::PlayMedia(const ScriptStep& step) {
  switch (step.kind) {
    case ScriptStepKind::Notice: p_.Prompt().Message(Cp1252ToUtf8(step.text), Cp1252ToUtf8(step.tip)); break;
    case ScriptStepKind::Sound:
    case ScriptStepKind::StopSounds:
    case ScriptStepKind::PlayBoxSounds:
    case ScriptStepKind::ReplaySound:
    case ScriptStepKind::StretchSong:
    case ScriptStepKind::Speak:
      if (p_.game) PlayMediaStep(p_, Outputs(), model_.rng, step);
      break;
    default: break;
  }
}

bool GameWindow::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  // The second window goes with the game screen when the game ends or is left, and
  // a screen out of sight is silent.
  if (event->type() == QEvent::Hide) {
    HideDualMonitor();
    StopGameMedia(MediaPort::kPlayerCount - 1);
  }
  // Each activation passes the gate; the modal windows it opens activate the window
  // again when they close, so the next step follows by itself.
  if (gateOnActivation && p_.session.GameInProgress == "Y" && event->type() == QEvent::WindowActivate) QTimer::singleShot(0, this, [this] { Activate(); });
  return handled;
}

GateResult GameWindow::Activate() {
  if (!media_) media_ = MakeDesktopMediaPort();
  // A game not yet confirmed is a new one: the box's marks of the last game go.
  if (p_.session.GameSetupConfirmed != "Y") NewGameControl(control_);
  gate_.SpectatorPauseRunning = [this] {
    const DisplayItem* pause = model_.Find("SpectatorPauseCommand");
    return pause != nullptr && pause->visible && pause->caption == "Pause";
  }();
  GateResult r = ActivateGameScreen(p_, gate_, *media_);
  // The crowd is heard while a game is on the screen.
  if (p_.session.GameInProgress == "Y" && crowd_.TimerRunning && !crowdTimer_->isActive()) crowdTimer_->start();
  if (r.menusDisabled && closeMainGameMenus) closeMainGameMenus();
  switch (r.step) {
    case GateStep::OpenPreferences:
      gate_.PreferencesVisible = true;
      if (showPreferences) showPreferences();
      else ShowGamePreferences(p_, this);
      gate_.PreferencesVisible = false;
      AfterPreferencesClosed(p_);
      break;
    case GateStep::OpenLineupEntry: {
      // The person sets the side's lineup on the roster screen; leaving it checks both
      // lineups (the computer's side gets its own there) and declares the game under way.
      gate_.RosterVisible = true;
      if (showLineupEntry) showLineupEntry(r.lineupSlot);
      else if (auto found = menuWindows.find("roster"); found != menuWindows.end()) found->second(r.lineupSlot);
      gate_.RosterVisible = false;
      const GateStep after = LineupEntryClosed(p_);
      // "Quit Game" there ended the game: the screen goes with it.
      if (QuitFromRoster()) return r;
      if (after == GateStep::HideWindow) {
        hide();
        return r;
      }
      // The game goes on with the next activation; the window's own comes only when
      // the window manager gives it the focus back.
      if (after == GateStep::PlayCallReady && (!gateOnActivation || !isActiveWindow()))
        QTimer::singleShot(0, this, [this] { Activate(); });
      break;
    }
    case GateStep::HideWindow: hide(); break;
    default: break;
  }
  if (r.showRightClickTip) p_.Prompt().Message("You can right-click the playing field to access display options.", "Did You Know?");
  ShowModel();
  return r;
}

void GameWindow::InstallPersonWindows() {
  bb::InstallPersonWindows(p_, this, RunDialogForPerson, [this] { ShowPlaySoFar(); });
  personWindowsInstalled = true;
}

GameWindow::~GameWindow() {
  ShowBusyPointer(false);
  for (const QPointer<QWidget>& retired : retiredMenus_) delete retired.data();
  if (personWindowsInstalled) RemovePersonWindows(p_);
  // The engine shows nothing once the window is gone.
  p_.SetView(std::make_unique<GameView>());
}

void GameWindow::BuildControls() {
  for (int n = 1; n <= 8; ++n) {
    auto* button = new QPushButton(canvas_);
    button->setObjectName(QString("Command2_%1").arg(n));
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [this, n] { CallNumber(n); });
    controls_[ItemId{"Command2", n}] = button;
    DisplayItem& item = model_.Item("Command2", n, ItemKind::Control);
    item.visible = false;
  }
  for (const ControlSpec& spec : kControls) {
    QAbstractButton* control = spec.check ? static_cast<QAbstractButton*>(new QCheckBox(spec.caption, canvas_))
                                          : new QPushButton(spec.caption, canvas_);
    control->setObjectName(spec.name);
    control->setFocusPolicy(Qt::NoFocus);
    controls_[ItemId{spec.name, 0}] = control;
    DisplayItem& item = model_.Item(spec.name, 0, ItemKind::Control);
    item.caption = spec.caption;
    item.visible = false;
  }
  connect(Control("PregameCommand"), &QAbstractButton::clicked, this, [this] { PlayBallClicked(); });
  connect(Control("QuickPitchHitCommand"), &QAbstractButton::clicked, this, [this] { QuickPitchHit(); });
  connect(Control("CpuCommand"), &QAbstractButton::clicked, this, [this] { ComputerCall(); });
  connect(Control("BoxCommand"), &QAbstractButton::clicked, this, [this] { MenuCommand("BOXSCOREMENU", -1); });
  connect(Control("ReplayCommand"), &QAbstractButton::clicked, this, [this] {
    if (replayFrame) replayFrame();
  });
  connect(Control("VideoReplayCommand"), &QAbstractButton::clicked, this, [this] {
    HideCard(model_, card_, true);
    ShowModel();
    if (videoReplay) videoReplay();
    else PlayVideoReplay();
  });
  // The test aid's button lies outside the screen: only its access key reaches it.
  connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F), this), &QShortcut::activated, this,
          [this] { ForcedResultsKey(); });
  connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_L), this), &QShortcut::activated, this,
          [this] { ForcedDetailsKey(); });
  connect(Control("SpectatorPauseCommand"), &QAbstractButton::clicked, this, [this] {
    DisplayItem& pause = model_.Item("SpectatorPauseCommand", 0, ItemKind::Control);
    pause.caption = SpectatorPauseClicked(p_, pause.caption == "Continue" ? "Continue" : "Pause");
    if (pause.caption == "Pause") PlayOnForTheComputer();
    ShowModel();
  });
  ShowModel();
}

QAbstractButton* GameWindow::Control(const std::string& name, int index) const {
  auto it = controls_.find(ItemId{name, index});
  return it == controls_.end() ? nullptr : it->second;
}

void GameWindow::RebuildMenus() {
  // Built afresh from the preferences, so a toggled option shows at once; once the
  // screen has been drawn for the game, the game's own state is applied as well.
  menus_ = BuildGameMenus(p_);
  if (!model_.menus.menus.empty()) ApplyGameToMenus(p_, menus_);
  GameMenuWindows registered;
  auto has = [this](const char* name) { return menuWindows.count(name) != 0; };
  registered.roster = has("roster");
  registered.bullpen = has("bullpen");
  registered.rules = has("rules");
  registered.ballpark = has("ballpark");
  registered.parkLayout = has("park-layout");
  registered.teamLogs = has("team-logs");
  registered.translations = has("translations");
  registered.matchup = has("matchup");
  registered.chat = has("chat");
  registered.replay = has("replay");
  ApplyGameMenuWindows(p_, menus_, registered);
  // Most rebuilds (after every play, after an item) change only captions, checks and
  // what is enabled: the bar keeps its menus and takes them in place, so a menu the
  // person holds open stays open under the pointer instead of closing at a play's end
  // and letting the click meant for it fall on the field.
  const QList<QAction*> bar = menuBar()->actions();
  if (!bar.isEmpty() && bar.size() == static_cast<int>(shownMenus_.menus.size()) &&
      SameShape(shownMenus_.menus, menus_.menus)) {
    for (std::size_t i = 0; i < menus_.menus.size(); ++i) {
      const MenuModelEntry& top = menus_.menus[i];
      QAction* action = bar[static_cast<int>(i)];
      if (QMenu* menu = action->menu()) {
        menu->setTitle(Caption(top.caption));
        menu->setEnabled(top.enabled && !top.items.empty());
        UpdateEntries(menu, top.items);
      } else {
        action->setText(Caption(top.caption));
        action->setEnabled(top.enabled);
      }
    }
    shownMenus_ = menus_;
    return;
  }
  shownMenus_ = menus_;
  // A rebuild mostly runs inside the triggered signal of an item of the menus it replaces,
  // and that menu goes on handling its mouse release after the signal: the old menus and
  // the bar's own commands leave the bar now (so a rebuilt bar holds each item once, each
  // connected once) and are freed when the event is over, or with the window.
  auto* retired = new QWidget;
  retired->hide();
  for (QAction* old : menuBar()->actions()) {
    if (old->menu() == nullptr) old->setParent(retired);
  }
  menuBar()->clear();
  for (QMenu* old : menuBar()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) old->setParent(retired);
  retired->deleteLater();
  std::erase_if(retiredMenus_, [](const QPointer<QWidget>& w) { return w.isNull(); });
  retiredMenus_.emplace_back(retired);
  for (const MenuModelEntry& top : menus_.menus) {
    // A menu without items is itself the command ("Visitor", "Home", "Chat").
    if (top.items.empty()) {
      QAction* action = menuBar()->addAction(Caption(top.caption));
      action->setObjectName(QString::fromStdString(top.name));
      action->setEnabled(top.enabled);
      continue;
    }
    QMenu* menu = menuBar()->addMenu(Caption(top.caption));
    menu->setObjectName(QString::fromStdString(top.name));
    menu->setEnabled(top.enabled && !top.items.empty());
    AddEntries(menu, top.items);
  }
  ConnectMenus();
}

QMenu* GameWindow::QuickMenu() const {
  for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
    if (menu->objectName() == "QuickMenu") return menu;
  }
  return nullptr;
}

void GameWindow::contextMenuEvent(QContextMenuEvent* event) {
  if (QMenu* quick = QuickMenu()) quick->popup(event->globalPos());
}

void GameWindow::TeamLineupPressed(int line, int button) {
  const TeamLineupAction action = TeamLineupMouseDown(p_, model_, line, button);
  if (action == TeamLineupAction::ShowPlayerCard && showPlayerCard && line >= 1 && line <= 20) {
    // The bullpen's lines and the lineup's pitcher line are pitchers.
    const int side = line <= 10 ? 1 : 2;
    const std::string& kind = model_.refresh.BoxKind[static_cast<std::size_t>(side)];
    const bool pitcher = kind == "BULLPEN" || (kind != "BENCH" && line % 10 == 0);
    lineupBoxCard_ = true;
    showPlayerCard(side, model_.refresh.TeamBoxLineMap[static_cast<std::size_t>(line)], pitcher ? 'P' : 'B');
    lineupBoxCard_ = false;
  }
  if (action == TeamLineupAction::ShowLineupMenu) {
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
      if (menu->objectName() == "LineupDisplayMenu") {
        menu->popup(QCursor::pos());
        break;
      }
    }
  }
  ShowModel();
}

void GameWindow::PressAt(int xTwips, int yTwips, int button) {
  // Nothing is opened while a play is being shown.
  if (!p_.game || pending_) return;
  OpenScreenClick(ScreenPointPressed(p_, model_, card_, xTwips, yTwips, button));
}

void GameWindow::MoveAt(int xTwips, int yTwips) {
  if (!p_.game || p_.session.GameInProgress != "Y" || pending_) return;
  if (ScreenPointMoved(p_, model_, scoreboardHover_, xTwips, yTwips)) ShowModel();
}

QMenu* GameWindow::BarMenu(const std::string& objectName) const {
  for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
    if (menu->objectName().toStdString() == objectName) return menu;
  }
  return nullptr;
}

void GameWindow::OpenScreenClick(const ScreenClick& click) {
  auto run = [this](QDialog& dialog) {
    if (runDialog) runDialog(dialog);
    else RunDialogForPerson(dialog);
  };
  // The quick windows' view buttons: the bullpen's on the pitching tab, the pinch
  // hitters' on the batting tab.
  auto view = [this](int side, int player) {
    if (showPlayerCard) showPlayerCard(side, player, 'B');
  };
  auto viewPitcher = [this](int side, int player) {
    if (showPlayerCard) showPlayerCard(side, player, 'P');
  };
  switch (click.action) {
    case ScreenAction::None: return;
    case ScreenAction::Redraw: break;
    case ScreenAction::QuickBullpen: {
      ZTQUICKBULLPEN bullpen(p_, click.side, this);
      bullpen.SetViewPlayer(viewPitcher);
      run(bullpen);
      break;
    }
    case ScreenAction::QuickFielder: {
      ZTQUICKFIELDER fielder(p_, click.position, this);
      run(fielder);
      break;
    }
    case ScreenAction::QuickPinchRunner: {
      ZTQuickPinchRunner runner(p_, click.base, click.replacedPlace, this);
      run(runner);
      break;
    }
    case ScreenAction::QuickPinchHitter: {
      ZTQuickPinchHitter hitter(p_, this);
      hitter.SetViewPlayer(view);
      run(hitter);
      break;
    }
    case ScreenAction::PlayerCard:
      if (showPlayerCard) showPlayerCard(click.side, click.player, click.cardMode);
      return;
    case ScreenAction::PopupMenu:
      lastPopup_ = click.menu;
      if (QMenu* menu = BarMenu(click.menu)) menu->popup(QCursor::pos());
      return;
    case ScreenAction::Roster: {
      auto found = menuWindows.find("roster");
      if (found == menuWindows.end()) return;
      *p_.rosterCancel = SaveLineupInfoSoWeCanCancelFromRoster(p_, click.side);
      found->second(click.side);
      if (QuitFromRoster()) return;
      ArrangeScreen();
      break;
    }
    case ScreenAction::TeamBoxLine:
      TeamLineupPressed(click.line, click.button);
      return;
    case ScreenAction::AllPlayerCards: {
      auto found = menuWindows.find("player-cards");
      if (found != menuWindows.end()) found->second(click.side);
      return;
    }
  }
  if (click.refreshAfter && p_.session.GameInProgress == "Y") RefreshGameScreen(p_);
  ShowModel();
}

void GameWindow::ArrangeScreen() {
  if (isMinimized()) return;
  ArrangeGameScreen(p_, model_, model_.Measure());
  PositionFieldersOnField(p_, model_, model_.Measure());
  // What the new layout moved is drawn again at once for the game as it stands: the
  // labels, the stat boxes and the panels. A play being shown gives up its hold for
  // it (its script goes on over the new layout).
  if (p_.game && p_.session.GameInProgress == "Y" && p_.session.GameUnderway == "Y") {
    if (model_.hold.on) {
      model_.hold.refreshDue = true;
      ReleaseScreenHold(p_, model_);
      model_.hold.on = true;
    } else {
      RefreshGameScreen(p_, model_);
    }
  }
  ShowModel();
}

void GameWindow::ShowModel() {
  for (auto& [id, control] : controls_) {
    const DisplayItem* item = model_.Find(id.name, id.index);
    bool placed = item != nullptr && model_.Shown(*item) && item->rect.width > 0 && item->rect.height > 0;
    control->setVisible(placed);
    if (!placed) continue;
    TwipRect r = model_.AbsoluteRect(*item);
    control->setGeometry(TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width), TwipsToPixels(r.height));
    control->setText(Caption(item->caption));
    control->setToolTip(Caption(item->tip));
    control->setEnabled(item->enabled && !pending_);
  }
  if (replayList_ != nullptr) replayList_->Show();
  if (!model_.windowCaption.empty()) setWindowTitle(Caption(model_.windowCaption));
  canvas_->update();
  FollowDualMonitor();
}

void GameWindow::FollowDualMonitor() {
  ScreenRefreshState& r = model_.refresh;
  if (r.DualMonitorShown == 0) {
    if (dual_ != nullptr && dual_->isVisible()) dual_->hide();
    p_.session.SecondMonitorShown = 0;
    return;
  }
  p_.session.SecondMonitorShown = 1;
  if (r.DualMonitorRefreshes == dualRefreshesSeen_) return;
  dualRefreshesSeen_ = r.DualMonitorRefreshes;
  if (dual_ == nullptr) {
    dual_ = new ZTDualMonitor(p_, this);
    dual_->redrawGame = [this](bool arrange) {
      if (arrange) ArrangeGameScreen(p_, model_, model_.Measure());
      RefreshGameScreen(p_, model_);
      ShowModel();
    };
    dual_->screenLocked = [this] {
      const DisplayItem* control = model_.Find("ControlShape");
      return control != nullptr && control->backColor == 0x0000FF;  // red while the peer has the move
    };
    // Placed once: shown again later, the window stays where the user left it.
    PlaceDualMonitor(dual_, this);
  }
  if (!dual_->isVisible()) dual_->show();
  dual_->Refresh();
}

void GameWindow::HideDualMonitor() {
  if (dual_ != nullptr && dual_->isVisible()) dual_->hide();
  model_.refresh.DualMonitorShown = 0;
  p_.session.SecondMonitorShown = 0;
}

void GameWindow::CallNumber(int n) {
  if (pending_) {
    p_.Prompt().Beep();
    return;
  }
  // Button n makes the call on line n - 1 of the box's list, after the box's checks.
  const auto& list = model_.playCall.PlayList;
  if (!list.empty() && (n < 1 || static_cast<std::size_t>(n) > list.size() || list[static_cast<std::size_t>(n - 1)][0] != '0' + n)) {
    p_.Prompt().Beep();
    return;
  }
  HideCard(model_, card_, true);
  auto* noThrow = qobject_cast<QCheckBox*>(Control("NoThrowCheck"));
  box_->noThrow = noThrow != nullptr && !noThrow->isHidden() && noThrow->isChecked();
  Act(box_->CallButton(n));
}

void GameWindow::QuickPitchHit() {
  const DisplayItem* quick = model_.Find("QuickPitchHitCommand");
  if (pending_ || quick == nullptr || !quick->enabled) {
    p_.Prompt().Beep();
    return;
  }
  Act(box_->QuickCall());
}

void GameWindow::ComputerCall() {
  if (pending_) {
    p_.Prompt().Beep();
    return;
  }
  Act(box_->ComputerCallButton());
}

void GameWindow::BoxKey(char key) {
  if (pending_) {
    p_.Prompt().Beep();
    return;
  }
  Act(box_->KeyPress(key));
}

void GameWindow::Act(const BoxResult& r) {
  auto open = [](const std::function<void()>& window) {
    if (window) window();
  };
  switch (r.action) {
    case BoxAction::Called: Dispatch(r.outcome); return;
    case BoxAction::Preferences:
      if (showPreferences) showPreferences();
      else ShowGamePreferences(p_, this);
      break;
    case BoxAction::OpenRoster:
      // The person picks another starter; the game is no longer under way, so the
      // window's start gate checks the lineups again when it is active again.
      if (openRoster) openRoster(r.side);
      break;
    case BoxAction::InfieldAlignment: open(nextInfieldAlignment); break;
    case BoxAction::SitAll: open(sitAll); break;
    case BoxAction::ReplayFrame: open(replayFrame); break;
    case BoxAction::VideoReplay:
      HideCard(model_, card_, true);
      ShowModel();
      if (videoReplay) videoReplay();
      else PlayVideoReplay();
      return;
    case BoxAction::ScoreSheet: MenuCommand("SCORESHEETMENU", -1); return;
    case BoxAction::BoxScore: MenuCommand("BOXSCOREMENU", -1); return;
    default: break;
  }
  ShowModel();
}

void GameWindow::SilenceMediaPlayers(int first, int last) {
  if (!media_) return;
  for (int player = first; player <= last && player < MediaPort::kPlayerCount; ++player) media_->SetSource(player, "");
}

void GameWindow::RestartCrowd() {
  ResetCrowd();
  if (p_.session.GameInProgress != "Y" || crowdTimer_ == nullptr) return;
  crowdTimer_->start();
  const SettingsRecord& prefs = GamePreferences(p_);
  if (prefs.Get(setting::SoundEffectsOn) == 1 && prefs.Get(setting::AmbientCrowdVolume) > 0 &&
      !PlayStadiumClip(p_, Outputs(), model_.rng))
    crowdTimer_->stop();
}

void GameWindow::StopGameMedia(int lastPlayer) {
  SilenceMediaPlayers(0, lastPlayer);
  if (crowdTimer_ != nullptr) crowdTimer_->stop();
}

void GameWindow::ForcedResultsKey() {
  if (!ForcedResultsOffered(p_)) return;
  if (showForcedResult) {
    showForcedResult();
    return;
  }
  ForcedResultDialog forced(p_, this);
  forced.exec();
}

void GameWindow::ForcedDetailsKey() {
  if (!ForcedResultsOffered(p_)) return;
  if (forcedDetails_ == nullptr) forcedDetails_ = new ForcedDetailsPanel(p_, this);
  forcedDetails_->Open();
}

void GameWindow::PlayBallClicked() {
  if (!media_) media_ = MakeDesktopMediaPort();
  const PlayBallResult r = PlayBall(p_, model_, *media_);
  ShowModel();
  if (r.umpireCalled) {
    // The umpire's call is heard before the first pitch, but never waited on for long.
    // The screen paints and the clocks run meanwhile, but no click or key is taken.
    QElapsedTimer clock;
    clock.start();
    WaitWithoutInput(1000);
    while (clock.elapsed() < 4000) {
      const std::string status = media_->Status(kUmpirePlayer);
      if (status != "Connecting" && status != "Opening" && status != "Playing") break;
      WaitWithoutInput(50);
    }
  }
  if (r.focusPlayList) FocusPlayList();
}

void GameWindow::SpectatorTick() {
  DisplayItem& pause = model_.Item("SpectatorPauseCommand", 0, ItemKind::Control);
  std::string caption = pause.caption;
  const SpectatorStep step =
      bb::SpectatorTick(p_, caption, isVisible(), p_.session.BaseCoachShown == 1, pending_ || scriptRunning_);
  if (caption != pause.caption) pause.caption = caption;
  if (step == SpectatorStep::GameEnded) {
    pause.visible = false;
    ShowModel();
  } else if (step == SpectatorStep::PlayRuns) {
    Dispatch(PlayCallOutcome::RunPitch);
  }
}

void GameWindow::PlateMusicTick() {
  if (!media_) return;
  bb::PlateMusicTick(p_, *media_, isVisible(), p_.session.BaseCoachShown == 1);
}

void GameWindow::MenuCommand(const std::string& name, int index) {
  if (name == "QuickZoomInning") {
    if (pending_) {
      p_.Prompt().Beep();
      return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setEnabled(false);
    const ZoomResult zoom = RunZoom(p_, control_, index);
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    RefreshGameScreen(p_);
    if (zoom.showTicker) DisplayTicker(p_, model_);
    if (p_.session.GameOver != "Y") RefreshPlayBox(p_);
  } else if (name == "PauseOptionMenu") {
    ToggleZoomOption(p_, index);
  } else if (name == "DeleteLastPlayMenu") {
    const DisplayItem* marker = model_.Find("ControlShape");
    const bool locked = marker != nullptr && marker->backColor == 0x0000FF;
    if (pending_ || DeleteLastPlay(p_, control_, locked) != UndoOutcome::Deleted) return;
    RefreshGameScreen(p_);
    RefreshPlayBox(p_);
    RefreshGameScreen(p_);
  } else if (name == "PitchByPitchMenu") {
    box_->TogglePitchModeMenu();
  } else if (name == "MOUNDTRIPMENU") {
    const DisplayItem* marker = model_.Find("ControlShape");
    if (MenuMoundTrip(p_, marker != nullptr && marker->backColor == 0x0000FF)) RefreshGameScreen(p_);
  } else if (name == "TICKERMENU") {
    GameMenuCommand(name, index);
    return;
  } else if (name == "BattingLeadersGame" || name == "PitchingLeadersGame") {
    ShowLeaders(name == "PitchingLeadersGame");
    return;
  } else if (name == "WEATHERMENU") {
    GameMenuCommand(name, index);
    return;
  } else {
    GameMenuCommand(name, index);
    return;
  }
  RebuildMenus();
  ShowModel();
}

void GameWindow::GameMenuCommand(const std::string& name, int index) {
  const DisplayItem* marker = model_.Find("ControlShape");
  GameMenuContext context;
  context.locked = marker != nullptr && marker->backColor == 0x0000FF;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (qobject_cast<GamePreferencesDialog*>(top) != nullptr && top->isVisible()) context.preferencesShown = true;
  }
  const GameMenuResult r = RunGameMenuItem(p_, name, index, context);
  if (r.markerBlack) {
    model_.Item("ControlShape", 0, ItemKind::Shape).backColor = 0;
    model_.Touch();
  }
  if (r.hideReplay) {
    if (DisplayItem* frame = model_.Find("ReplayFrame")) frame->visible = false;
  }
  if (r.silenceScreenPlayers) SilenceMediaPlayers(kFirstScreenPlayer, kLastScreenPlayer);
  switch (r.reply) {
    case GameMenuReply::Beep:
      p_.Prompt().Beep();
      if (r.markerBlack) ShowModel();
      return;
    case GameMenuReply::Message: p_.Prompt().Message(Cp1252ToUtf8(r.text), Cp1252ToUtf8(r.title)); return;
    case GameMenuReply::Ignored:
    case GameMenuReply::Report: return;
    case GameMenuReply::Done: break;
    case GameMenuReply::Open: OpenFromMenu(r); break;
  }
  if (r.crowdStarts) RestartCrowd();
  if (r.layoutChanged || r.reply == GameMenuReply::Done) {
    ArrangeScreen();
    RefreshGameScreen(p_);
  }
  RebuildMenus();
  ShowModel();
}

void GameWindow::OpenFromMenu(const GameMenuResult& r) {
  if (r.open == "preferences") {
    if (showPreferences) showPreferences();
    else ShowGamePreferences(p_, this);
  } else if (r.open == "setup") {
    HideBoxPicture(model_);
    const GamePreferencesVisit visit = BeforeGamePreferences(p_);
    if (showPreferences) showPreferences();
    else ShowGamePreferences(p_, this);
    const bool crowdChanged = AfterGamePreferences(p_, visit);
    ArrangeScreen();
    RefreshGameScreen(p_);
    SilenceMediaPlayers(kFirstScreenPlayer, kLastScreenPlayer);
    if (crowdChanged) RestartCrowd();
  } else if (r.open == "weather") {
    if (showWeather) {
      showWeather();
    } else {
      WeatherReportDialog weather(p_, model_.rng, this);
      weather.exec();
    }
    // The report was modal: the activation it causes is not a new step of the game.
    gate_.SkipActivationOnce = 1;
  } else if (r.open == "standings") {
    try {
      PrintIntoBoxPicture(model_, GameStandingsLines(p_), BoxPicturePlacement::Report);
    } catch (const std::exception&) {
      p_.Prompt().Beep();  // the report file could not be written
    }
  } else if (r.open == "park-layout") {
    auto found = menuWindows.find(r.open);
    if (found == menuWindows.end()) return;
    found->second(r.layout);
    PrepareParkLayout(p_);
    ArrangeScreen();
    RefreshGameScreen(p_);
    model_.Item("ParkImage", 0, ItemKind::Picture).picture = GameParkPicture(p_);
    model_.Touch();
  } else if (r.open == "ticker") {
    ToggleTickerPanel();
  } else if (r.open == "score-sheet") {
    // The score sheet goes through the report file into the box panel.
    const std::vector<std::string> lines = SaveScoresheetText(p_);
    WriteReportLines(p_.LeagueFile(kReportFileName), lines);
    PrintIntoBoxPicture(model_, lines, BoxPicturePlacement::ScoreSheet);
  } else if (r.open == "pregame-frame") {
    if (ShowPregameFrameAgain(model_)) ShowModel();
    else p_.Prompt().Beep();
  } else if (r.open == "reset-display") {
    ArrangeScreen();
    RefreshGameScreen(p_);
    if (p_.session.InternetClientFlag != "Y") RefreshPlayBox(p_);
  } else if (r.open == "matchup") {
    auto found = menuWindows.find(r.open);
    if (found == menuWindows.end()) return;
    found->second(r.side);
    // The analysis may have switched the display of the chances: the play-call box
    // and the outcome box are drawn again with the rest of the screen.
    if (GamePreferences(p_).Get(setting::PlayCallBoxLayout) == 0) SizePlayCallBox(p_, model_, model_.Measure());
    else DisplayPlayCallBox(p_, model_, model_.Measure());
    RefreshGameScreen(p_, model_);
    DisplayOutcomeAnalysis(p_, model_);
  } else if (auto found = menuWindows.find(r.open); found != menuWindows.end()) {
    if (r.open == "roster") *p_.rosterCancel = SaveLineupInfoSoWeCanCancelFromRoster(p_, r.side);
    found->second(r.side);
    if (r.open == "roster" && QuitFromRoster()) return;
    ArrangeScreen();
    RefreshGameScreen(p_);
  }
}

const RosterCancelCopy& GameWindow::RosterCancel() const { return *p_.rosterCancel; }

bool GameWindow::QuitFromRoster() {
  // "Quit Game" on the roster screen ended the game: the screen goes with it.
  if (p_.session.GameInProgress == "Y") return false;
  close();
  return true;
}

void GameWindow::ConnectMenus() {
  for (QAction* action : menuBar()->findChildren<QAction*>()) {
    const std::string id = action->objectName().toStdString();
    if (id.empty()) continue;
    const auto open = id.find('(');
    const std::string name = open == std::string::npos ? id : id.substr(0, open);
    const int index = open == std::string::npos ? -1 : std::atoi(id.c_str() + open + 1);
    connect(action, &QAction::triggered, this, [this, name, index] { MenuCommand(name, index); });
  }
}

void GameWindow::Dispatch(PlayCallOutcome outcome) {
  // One play at a time: a play waiting or playing is never joined by another.
  if (outcome == PlayCallOutcome::RunPitch && !pending_) {
    pending_ = true;
    model_.playCall.CallPending = true;
    QTimer::singleShot(0, this, [this] { RunPendingPlay(); });
  }
  ShowModel();
}

namespace {

// The steps the presenter wrote after those already taken: their frames follow the
// frames taken before.
void AppendScript(PlayScript& into, PlayScript&& more) {
  const int offset = static_cast<int>(into.frames.size());
  for (ScriptStep& step : more.steps) {
    if (step.kind == ScriptStepKind::Animate) step.firstFrame += offset;
    into.steps.push_back(std::move(step));
  }
  into.frames.insert(into.frames.end(), std::make_move_iterator(more.frames.begin()),
                     std::make_move_iterator(more.frames.end()));
}

}  // namespace

void GameWindow::AttachScriptHooks() {
  AttachMarkerSteps(p_, model_, card_, player_);
  player_.bannerStep = [this](const ScriptStep& step) {
    if (StartHomeRunBanner(p_, model_, banner_, step.text)) bannerTimer_->start();
  };
}

void GameWindow::BannerTick() {
  if (!HomeRunBannerTick(p_, model_, banner_)) bannerTimer_->stop();
  canvas_->update();
}

void GameWindow::RunPendingPlay() {
  if (!pending_) return;
  model_.raceMarker.clear();
  player_ = ScriptPlayer{};
  AttachScriptHooks();
  // The screen shows the situation before the play while the play is worked out and
  // its script played; what the play changes is drawn after its script.
  model_.hold = ScreenHold{};
  model_.hold.on = true;
  inPlay_ = true;
  PlayNextPlay(p_);
  inPlay_ = false;
  if (forcedDetails_ != nullptr) forcedDetails_->PlayShown();
  // The play's script is played before anything else happens; the window stays
  // closed to calls meanwhile.
  TakePresentedSteps();
  scriptRunning_ = true;
  StepScript();
}

void GameWindow::HoldForArrivedPlay(bool wholePlay) {
  // A new play starts a new script; a line of the play goes on with the script.
  if (scriptRunning_) return;
  if (wholePlay) {
    model_.raceMarker.clear();
    player_ = ScriptPlayer{};
    AttachScriptHooks();
  }
  model_.hold = ScreenHold{};
  model_.hold.on = true;
}

void GameWindow::PlayArrivedScript(std::function<void()> shown) {
  arrivedShown_.push_back(std::move(shown));
  TakePresentedSteps();
  // Steps that arrive while the script plays are played on with it.
  if (scriptRunning_) return;
  if (!isVisible()) {
    player_.next = player_.script.steps.size();
    AfterArrivedScript();
    return;
  }
  arrived_ = true;
  scriptRunning_ = true;
  StepScript();
}

void GameWindow::AfterArrivedScript() {
  ShowBusyPointer(false);
  scriptRunning_ = false;
  arrived_ = false;
  ReleaseScreenHold(p_, model_);
  ShowModel();
  auto shown = std::move(arrivedShown_);
  arrivedShown_.clear();
  for (auto& done : shown) {
    if (done) done();
  }
}

void GameWindow::FocusPlayList() {
  if (PlayListTakesFocus(p_)) setFocus();
}

void GameWindow::TakePresentedSteps() {
  if (!p_.game) return;
  AppendScript(player_.script, std::move(p_.game->presentation.Script));
  p_.game->presentation.Script = PlayScript{};
  // A runner advancement's marker the presenter did not place (a play shown without
  // its markers) comes before the play's other markers.
  if (!model_.raceMarker.empty()) {
    auto& steps = player_.script.steps;
    auto from = steps.begin() + static_cast<std::ptrdiff_t>(std::min(player_.next, steps.size()));
    auto at = std::find_if(from, steps.end(), [](const ScriptStep& s) { return s.kind == ScriptStepKind::Marker; });
    ScriptStep marker;
    marker.kind = ScriptStepKind::Marker;
    marker.text = model_.raceMarker;
    steps.insert(at, marker);
    model_.raceMarker.clear();
  }
}

void GameWindow::ShowPlaySoFar() {
  // Only inside a play on this screen, once some of it has been presented.
  if (!inPlay_ || showingSoFar_ || !model_.hold.on || !p_.game || p_.game->presentation.LinesShown != 1) return;
  showingSoFar_ = true;
  TakePresentedSteps();
  scriptRunning_ = true;
  const auto media = [this](const ScriptStep& step) { PlayMedia(step); };
  for (;;) {
    const int wait = PlayScriptSteps(model_, player_, media);
    canvas_->update();
    ShowBusyPointer(player_.busyPointer);
    if (wait < 0) break;
    if (scriptWait) scriptWait(wait);
    else WaitWithoutInput(wait);
  }
  ShowBusyPointer(false);
  // The screen catches up with the play, and holds again for the rest of it.
  ReleaseScreenHold(p_, model_);
  model_.hold.on = true;
  ShowModel();
  showingSoFar_ = false;
}

void GameWindow::ShowFinalScreen() {
  if (inPlay_) {
    ShowPlaySoFar();
    ReleaseScreenHold(p_, model_);
    model_.hold.on = true;
  } else if (p_.game && isVisible()) {
    // A game zoomed to its end: the screen shows how it ended.
    RefreshGameScreen(p_, model_);
  }
  ShowModel();
}

void GameWindow::WaitWithoutInput(int ms) {
  if (ms <= 0) return;
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void GameWindow::FinishScript() {
  if (!scriptRunning_) return;
  scriptTimer_->stop();
  while (PlayScriptSteps(model_, player_) >= 0) {
  }
  if (replaying_) {
    AfterReplay();
    return;
  }
  if (arrived_) {
    AfterArrivedScript();
    return;
  }
  AfterScript();
}

void GameWindow::StepScript() {
  int wait = PlayScriptSteps(model_, player_, [this](const ScriptStep& step) { PlayMedia(step); });
  canvas_->update();
  ShowBusyPointer(player_.busyPointer);
  if (wait >= 0) {
    scriptTimer_->start(scriptWaitsSkipped ? 0 : wait);
    return;
  }
  if (replaying_) {
    AfterReplay();
    return;
  }
  if (arrived_) {
    AfterArrivedScript();
    return;
  }
  AfterScript();
}

void GameWindow::PlayVideoReplay() {
  // A second request while the replay or a play runs is ignored.
  if (replaying_ || scriptRunning_ || pending_) return;
  PlayScript script = VideoReplayScript(model_, p_.game ? ReplaySoundFrames(p_) : std::vector<std::size_t>{});
  if (script.steps.empty()) {
    p_.Prompt().Message("Video Replay Not Available!", "Video Replay Not Available!");
    return;
  }
  replaying_ = true;
  pending_ = true;  // no call while the replay runs
  model_.Item("BallMarkerLabel").visible = false;
  model_.Item("BallMarkerShape", 0, ItemKind::Shape).visible = false;
  replayHidStats_ = ReplayHidesStats();
  PrepareReplayScreen(model_, replayHidStats_);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  player_ = ScriptPlayer{};
  player_.script = std::move(script);
  player_.replay = true;
  scriptRunning_ = true;
  StepScript();
}

void GameWindow::AfterReplay() {
  scriptRunning_ = false;
  replaying_ = false;
  pending_ = false;
  QApplication::restoreOverrideCursor();
  // The stat boxes hidden for the replay come back with the screen laid out again.
  if (replayHidStats_) ArrangeGameScreen(p_, model_, model_.Measure());
  replayHidStats_ = false;
  // The sprites go back to where the game stands.
  if (p_.session.GameInProgress == "Y") RefreshGameScreen(p_);
  for (const char* picture : {"PbpPicture", "PlayCallPicture"}) {
    if (DisplayItem* item = model_.Find(picture)) item->visible = true;
  }
  ShowModel();
}

bool GameWindow::ReplayHidesStats() {
  const SettingsRecord& s = GamePreferences(p_);
  return s.Get(setting::HideStatsDuringVideo) == 1 && s.Get(setting::PlayCallBoxLayout) == 1;
}

void GameWindow::ShowBusyPointer(bool on) {
  if (on == busyCursor_) return;
  busyCursor_ = on;
  if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
}

void GameWindow::AfterScript() {
  ShowBusyPointer(false);
  scriptRunning_ = false;
  pending_ = false;
  // The play has been shown: the screen is drawn for the situation after it.
  ReleaseScreenHold(p_, model_);
  box_->AfterPlay();
  model_.playCall.CallPending = false;
  RebuildMenus();
  ShowModel();
  // The computer plays on unless the game ended or a zoom stopped for the person.
  PlayBoxStep next = p_.game->presentation.NextStep;
  if (next != PlayBoxStep::GameEnd && next != PlayBoxStep::ZoomStopped) PlayOnForTheComputer();
}

void GameWindow::PlayOnForTheComputer() {
  if (pending_ || p_.game->SpectatorPaused == "Y") return;
  Dispatch(bb::ComputerCall(p_));
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
  int key = event->key();
  if (key >= Qt::Key_1 && key <= Qt::Key_8) {
    CallNumber(key - Qt::Key_0);
    return;
  }
  const QString text = event->text();
  if (text.size() == 1 && text[0].unicode() < 128 && (text[0].isLetter() || text[0] == ' ')) {
    BoxKey(static_cast<char>(text[0].unicode()));
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void GameWindow::closeEvent(QCloseEvent* event) {
  if (p_.session.GameInProgress != "Y") {
    QMainWindow::closeEvent(event);
    return;
  }
  if (!media_) media_ = std::make_unique<SilentMediaPort>();
  if (LeaveGame(p_, control_, *media_, MainWindowLinkOf(p_, this)) != LeaveOutcome::Left) {
    event->ignore();
    return;
  }
  hide();
  event->accept();
}

GameWindow* OpenGameWindow(Program& p, QWidget* parent) {
  GameWindow* window = parent != nullptr ? parent->findChild<GameWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  const bool kept = window != nullptr;
  if (window == nullptr) {
    window = new GameWindow(p, parent);
    window->setWindowFlag(Qt::Window);
    // The screen is laid out for the room it has: the whole free area of the screen
    // the main window is on, less the window's frame.
    QScreen* screen = parent != nullptr && parent->screen() != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
      const QRect area = screen->availableGeometry();
      window->setGeometry(area.left() + 4, area.top() + 32, std::max(640, area.width() - 8), std::max(480, area.height() - 36));
    } else {
      window->resize(1200, 760);
    }
    window->gateOnActivation = true;
    window->InstallPersonWindows();
    // The "Chat" item of an internet game: the chat window, modeless.
    window->menuWindows["chat"] = [&p, window](int) { OpenInternetChatWindow(p, window); };
    // The field picture's left press: the cards of the side at bat.
    RegisterPlayerCardsWindow(p, *window);
  }
  window->show();
  window->raise();
  window->activateWindow();
  // Shown again over a game in progress: the screen is laid out for this game's park
  // and drawn for the game as it stands.
  if (p.session.GameInProgress == "Y") {
    if (kept) window->ArrangeScreen();  // a new window arranges itself as it is first sized
    RefreshGameScreen(p);
    window->RebuildMenus();
    window->ShowModel();
  }
  return window;
}

}  // namespace bb
