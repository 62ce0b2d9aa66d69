#include "game/substitution/team_lineup_commands.h"
#include "game/game_window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "engine/driver/play_driver.h"
#include "engine/session/game_session.h"
#include "engine/session/game_state.h"
#include "engine/session/game_view.h"
#include "game/field_canvas_widget.h"
#include "game/game_screen_panels.h"
#include "game/generic_figures_qt.h"
#include "game/screen/screen_layout.h"
#include "game/screen/screen_panels.h"
#include "game/start/game_preferences_dialog.h"
#include "game/start/pregame_intro.h"
#include "platform/media_port_qt.h"
#include "manager/computer_lineups.h"
#include "platform/prompt.h"
#include "platform/text_encoding.h"
#include "program/program.h"

namespace bb {

// The window as the engine's view of the game: its display list is the screen the
// engine's routines write.
class GameWindowView : public GameView {
 public:
  GameWindowView(Program& p, GameWindow& window) : p_(p), window_(window) {}
  bool Shown() const override { return window_.isVisible(); }
  GameScreenModel* Screen() override { return &window_.Model(); }
  void ShowNotice(const std::string& text) override { p_.Prompt().Message(Cp1252ToUtf8(text), "Varnix! PC Baseball "); }
  void ShowAlert(const std::string& text, const std::string& title) override {
    p_.Prompt().Message(Cp1252ToUtf8(text), Cp1252ToUtf8(title));
  }
  void ShowGameOver(const std::string& visitors, int visitorRuns, const std::string& home, int homeRuns) override {
    p_.Prompt().Message(Cp1252ToUtf8(visitors + " " + std::to_string(visitorRuns) + "   " + home + " " + std::to_string(homeRuns)),
                        "Game Over!");
  }
  void CloseGameScreen() override { window_.hide(); }
  void ResetForNewGame() override {
    ResetGameScreenCaption(window_.Model());
    window_.Model().refresh.AnthemPlayed = 0;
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
  // The screen's own draws (the notes under the batter and the pitcher) differ from
  // one showing to the next, as the game's own draws do.
  model_.rng.SeedFromClock();
  PrepareGenericFigures();
  canvas_ = new FieldCanvasWidget(model_, this);
  canvas_->setObjectName("GameCanvas");
  setCentralWidget(canvas_);
  canvas_->onClick = [this](const ItemId& id) {
    if (onItemClick) onItemClick(id);
  };
  canvas_->onPress = [this](const ItemId& id, int button) {
    if (id.name == "TeamLineup") TeamLineupPressed(id.index, button);
  };
  canvas_->onHover = [this](const ItemId& id) {
    if (onItemHover) onItemHover(id);
  };
  BuildControls();
  RebuildMenus();
  LoadGameScreen(p_, model_, model_.Measure());
  canvas_->onResize = [this] { ArrangeScreen(); };
  auto view = std::make_unique<GameWindowView>(p_, *this);
  view_ = view.get();
  p_.SetView(std::move(view));
  setFocusPolicy(Qt::StrongFocus);
  scriptTimer_ = new QTimer(this);
  scriptTimer_->setSingleShot(true);
  connect(scriptTimer_, &QTimer::timeout, this, [this] { StepScript(); });
}

void GameWindow::SetMedia(std::unique_ptr<MediaPort> media) { media_ = std::move(media); }

bool GameWindow::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  // Each activation passes the gate; the modal windows it opens activate the window
  // again when they close, so the next step follows by itself.
  if (gateOnActivation && p_.session.GameInProgress == "Y" && event->type() == QEvent::WindowActivate) QTimer::singleShot(0, this, [this] { Activate(); });
  return handled;
}

GateResult GameWindow::Activate() {
  if (!media_) media_ = std::make_unique<QtMediaPort>();
  gate_.SpectatorPauseRunning = [this] {
    const DisplayItem* pause = model_.Find("SpectatorPauseCommand");
    return pause != nullptr && pause->visible && pause->caption == "Pause";
  }();
  GateResult r = ActivateGameScreen(p_, gate_, *media_);
  if (r.menusDisabled && closeMainGameMenus) closeMainGameMenus();
  switch (r.step) {
    case GateStep::OpenPreferences:
      gate_.PreferencesVisible = true;
      if (showPreferences) showPreferences();
      else ShowGamePreferences(p_, this);
      gate_.PreferencesVisible = false;
      AfterPreferencesClosed(p_);
      break;
    case GateStep::OpenLineupEntry:
      // Until the lineup entry exists the computer sets the person's lineup too.
      SetBothComputerLineups(p_);
      BeginGameUnderway(p_);
      p_.Prompt().Message("The lineup entry is not available yet: the computer has set the lineups of both teams.",
                          "Varnix! PC Baseball");
      QTimer::singleShot(0, this, [this] { Activate(); });
      break;
    case GateStep::HideWindow: hide(); break;
    default: break;
  }
  if (r.showRightClickTip) p_.Prompt().Message("You can right-click the playing field to access display options.", "Did You Know?");
  ShowModel();
  return r;
}

GameWindow::~GameWindow() {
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
  // "Play Ball!" only takes the introduction away; the game goes on from the play box.
  connect(Control("PregameCommand"), &QAbstractButton::clicked, this, [this] {
    HidePregameFrame(model_);
    ShowModel();
  });
  connect(Control("QuickPitchHitCommand"), &QAbstractButton::clicked, this, [this] { QuickPitchHit(); });
  connect(Control("SpectatorPauseCommand"), &QAbstractButton::clicked, this, [this] {
    GameState& g = *p_.game;
    g.SpectatorPaused = g.SpectatorPaused == "Y" ? "N" : "Y";
    if (g.SpectatorPaused == "N") PlayOnForTheComputer();
  });
  ShowModel();
}

QAbstractButton* GameWindow::Control(const std::string& name, int index) const {
  auto it = controls_.find(ItemId{name, index});
  return it == controls_.end() ? nullptr : it->second;
}

void GameWindow::RebuildMenus() {
  // The refresh brings the menus in line with the game; before a refresh the
  // preferences alone set them.
  menus_ = model_.menus.menus.empty() ? BuildGameMenus(p_) : model_.menus;
  menuBar()->clear();
  for (const MenuModelEntry& top : menus_.menus) {
    QMenu* menu = menuBar()->addMenu(Caption(top.caption));
    menu->setObjectName(QString::fromStdString(top.name));
    menu->setEnabled(top.enabled && !top.items.empty());
    AddEntries(menu, top.items);
  }
}

void GameWindow::TeamLineupPressed(int line, int button) {
  const TeamLineupAction action = TeamLineupMouseDown(p_, model_, line, button);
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

void GameWindow::ArrangeScreen() {
  if (isMinimized()) return;
  ArrangeGameScreen(p_, model_, model_.Measure());
  PositionFieldersOnField(p_, model_, model_.Measure());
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
  if (!model_.windowCaption.empty()) setWindowTitle(Caption(model_.windowCaption));
  canvas_->update();
}

void GameWindow::CallNumber(int n) {
  if (pending_) {
    p_.Prompt().Beep();
    return;
  }
  std::string call;
  for (const std::string& entry : model_.playCall.PlayList) {
    if (!entry.empty() && entry[0] == static_cast<char>('0' + n)) {
      call = entry;
      break;
    }
  }
  if (call.empty()) {
    p_.Prompt().Beep();
    return;
  }
  auto* noThrow = qobject_cast<QCheckBox*>(Control("NoThrowCheck"));
  bool noThrowChecked = noThrow != nullptr && !noThrow->isHidden() && noThrow->isChecked();
  // The box is emptied as the call is made; the engine fills it for the next call.
  model_.playCall.PlayList.clear();
  model_.Item("QuickPitchHitCommand", 0, ItemKind::Control).enabled = false;
  Dispatch(MakePlayCall(p_, call, noThrowChecked));
}

void GameWindow::QuickPitchHit() {
  const DisplayItem* quick = model_.Find("QuickPitchHitCommand");
  if (pending_ || quick == nullptr || !quick->enabled) {
    p_.Prompt().Beep();
    return;
  }
  model_.playCall.PlayList.clear();
  Dispatch(MakeQuickPitchHitCall(p_));
}

void GameWindow::Dispatch(PlayCallOutcome outcome) {
  if (outcome == PlayCallOutcome::RunPitch) {
    pending_ = true;
    model_.playCall.CallPending = true;
    QTimer::singleShot(0, this, [this] { RunPendingPlay(); });
  }
  ShowModel();
}

void GameWindow::RunPendingPlay() {
  if (!pending_) return;
  PlayNextPlay(p_);
  // The play's script is played before anything else happens; the window stays
  // closed to calls meanwhile.
  player_ = ScriptPlayer{};
  player_.script = std::move(p_.game->presentation.Script);
  p_.game->presentation.Script = PlayScript{};
  scriptRunning_ = true;
  StepScript();
}

void GameWindow::FinishScript() {
  if (!scriptRunning_) return;
  scriptTimer_->stop();
  while (PlayScriptSteps(model_, player_) >= 0) {
  }
  AfterScript();
}

void GameWindow::StepScript() {
  int wait = PlayScriptSteps(model_, player_, [this](const ScriptStep& step) {
    if (step.kind == ScriptStepKind::Notice) p_.Prompt().Message(Cp1252ToUtf8(step.text), Cp1252ToUtf8(step.tip));
  });
  canvas_->update();
  if (wait >= 0) {
    scriptTimer_->start(wait);
    return;
  }
  AfterScript();
}

void GameWindow::AfterScript() {
  scriptRunning_ = false;
  pending_ = false;
  model_.playCall.CallPending = false;
  RebuildMenus();
  ShowModel();
  // The computer plays on unless the game ended or a zoom stopped for the person.
  PlayBoxStep next = p_.game->presentation.NextStep;
  if (next != PlayBoxStep::GameEnd && next != PlayBoxStep::ZoomStopped) PlayOnForTheComputer();
}

void GameWindow::PlayOnForTheComputer() {
  if (pending_ || p_.game->SpectatorPaused == "Y") return;
  Dispatch(ComputerCall(p_));
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
  int key = event->key();
  if (key >= Qt::Key_1 && key <= Qt::Key_8) {
    CallNumber(key - Qt::Key_0);
    return;
  }
  if (key == Qt::Key_Q) {
    QuickPitchHit();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

GameWindow* OpenGameWindow(Program& p, QWidget* parent) {
  GameWindow* window = parent != nullptr ? parent->findChild<GameWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (window == nullptr) {
    window = new GameWindow(p, parent);
    window->setWindowFlag(Qt::Window);
    window->resize(960, 720);
    window->gateOnActivation = true;
  }
  window->show();
  window->raise();
  // Shown again over a game in progress: the screen is drawn for the game as it stands.
  if (p.session.GameInProgress == "Y") {
    RefreshGameScreen(p);
    window->RebuildMenus();
    window->ShowModel();
  }
  return window;
}

}  // namespace bb
