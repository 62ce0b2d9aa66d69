/*
 * Connects the link to the windows of one main window: the link reports events through the port
 * methods, and these pass them to the host, client, chat, roster or game window. The object is a
 * child of the main window and InternetUiOf finds it there by object name, so a second request
 * returns the same one. Host, client and chat windows are made on first use. Status updates for a
 * window not yet made are dropped, while a caller or a chat line makes the window it needs.
 */
#include "league/internet/internet_ui_qt.h"

#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "game/control_qt/main_window_link_qt.h"
#include "game/game_window.h"
#include "game/start/game_preferences_dialog.h"
#include "league/internet/chat_window.h"
#include "league/internet/internet_client_window.h"
#include "league/internet/internet_host_window.h"
#include "league/internet/net_link.h"
#include "league/internet_messages.h"
#include "platform/media/media_port_qt.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "roster/roster_window.h"

namespace bb {
namespace {

// The game preferences' page of the screen name ("Misc").
constexpr int kScreenNameTab = 6;

// The connection sounds' player, made when the first sound is played: most runs
// play none (the files are optional), and making the desktop's players costs.
class FirstUseMediaPort : public MediaPort {
 public:
  // Only SetSource and SetVolume make the real player. Until then the other calls do nothing or
  // answer like an idle player: volume 0, status "Ready", position and duration 0.
  void SetSource(int player, const std::string& file) override { Real().SetSource(player, file); }
  void SetVolume(int player, int volume) override { Real().SetVolume(player, volume); }
  int Volume(int player) const override { return real_ ? real_->Volume(player) : 0; }
  void Play(int player) override {
    if (real_) real_->Play(player);
  }
  void Stop(int player) override {
    if (real_) real_->Stop(player);
  }
  void Pause(int player) override {
    if (real_) real_->Pause(player);
  }
  std::string Status(int player) const override { return real_ ? real_->Status(player) : "Ready"; }
  double Position(int player) const override { return real_ ? real_->Position(player) : 0; }
  double Duration(int player) const override { return real_ ? real_->Duration(player) : 0; }

 private:
  QtMediaPort& Real() {
    if (!real_) real_ = std::make_unique<QtMediaPort>();
    return *real_;
  }
  std::unique_ptr<QtMediaPort> real_;
};

}  // namespace

InternetUi::InternetUi(Program& p, NetLink& link, QWidget* mainWindow)
    : QObject(mainWindow), p_(p), link_(link), main_(mainWindow), media_(std::make_unique<FirstUseMediaPort>()) {
  setObjectName("InternetUi");
  link_.SetUi(this);
  link_.SetWaitPort(&waits_);
  link_.SetMedia(media_.get());
  link_.SetDisplay(MainWindowLinkOf(p, mainWindow));
}

// The link was given pointers to this object and to its members, so they are withdrawn here,
// before the members are destroyed.
InternetUi::~InternetUi() {
  link_.SetUi(nullptr);
  link_.SetWaitPort(nullptr);
  link_.SetMedia(nullptr);
  link_.SetDisplay(nullptr);
}

// The main window owns the new window. The QPointer turns null if Qt deletes it, and the next call
// then makes another; the same holds for the client and chat windows.
ZTINTERNEThost& InternetUi::HostWindow() {
  if (!host_) host_ = new ZTINTERNEThost(p_, link_, main_);
  return *host_;
}

ZTINTERNETclient& InternetUi::ClientWindow() {
  if (!client_) {
    client_ = new ZTINTERNETclient(p_, link_, main_);
    // The opener captures the program and a guarded pointer instead of this object, so a main
    // window that is gone reads as null.
    QPointer<QWidget> main = main_;
    Program* p = &p_;
    client_->openPreferencesOnNameTab = [p, main] { ShowGamePreferences(*p, main, {}, kScreenNameTab); };
  }
  return *client_;
}

ZTInternetChat& InternetUi::ChatWindow() {
  if (!chat_) chat_ = new ZTInternetChat(p_, link_, main_);
  return *chat_;
}

// The text itself is ignored, because ShowLines reads the lines from the chat state. If five lines
// arrive in one read, the first starts the timer and the other four return at once, giving one
// beep and one redraw.
void InternetUi::ChatLine(const std::string&) {
  // The lines of one read of the socket are shown together, once it is over: a peer
  // that floods the link costs one redraw per read, not one per line.
  if (chatShowPending_) return;
  chatShowPending_ = true;
  // A zero delay runs this when control returns to the event loop, and naming this object as
  // context drops the call if it is destroyed first. The flag is lowered before the work, so a
  // line arriving meanwhile schedules a new redraw.
  QTimer::singleShot(0, this, [this] {
    chatShowPending_ = false;
    ZTInternetChat& chat = ChatWindow();
    p_.Prompt().Beep();
    chat.Open();
    // Needed although Open was just called: a chat window already on screen gets no show event and
    // would keep its old list.
    chat.ShowLines();
  });
}

void InternetUi::HostWaiting() {
  if (host_) host_->Waiting();
}

void InternetUi::ShowCaller(const std::string& message) { HostWindow().ShowCaller(message); }

void InternetUi::HideHostWindow() {
  if (host_) host_->hide();
}

void InternetUi::HostSessionEnded() {
  if (host_) host_->SessionEnded();
}

void InternetUi::ClientMessage(const std::string& text) {
  if (client_) client_->SetMessage(text);
}

void InternetUi::EnableConnect(bool on) {
  if (client_) client_->ConnectButton()->setEnabled(on);
}

void InternetUi::HideClientWindow() {
  if (client_) client_->hide();
}

// A game under way goes straight to the game screen. Otherwise the roster opener runs only when no
// roster window is visible, so a repeated set-up does not open a second one.
void InternetUi::AfterSetUp() {
  // The link has made this computer's side the working one and decided which comes.
  if (p_.session.GameUnderway == "Y") {
    if (openGameScreen) openGameScreen();
    return;
  }
  if (openSideRoster && OpenRoster() == nullptr) openSideRoster();
}

void InternetUi::ShowGameScreen() {
  // The roster window gives way to the game screen.
  if (RosterWindow* roster = OpenRoster()) roster->hide();
  if (openGameScreen) openGameScreen();
}

// Looks only at direct children of the main window and, unlike OpenRoster, also returns a hidden
// screen.
GameWindow* InternetUi::GameScreen() const {
  if (!main_) return nullptr;
  return main_->findChild<GameWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

void InternetUi::BeforeArrivedPlay(bool wholePlay) {
  if (GameWindow* game = GameScreen()) game->HoldForArrivedPlay(wholePlay);
}

// False tells the link that no game screen exists; in that case the acknowledgement below is not
// arranged.
bool InternetUi::ShowArrivedPlay() {
  GameWindow* game = GameScreen();
  if (game == nullptr) return false;
  Program* p = &p_;
  // The acknowledgement goes once the screen has shown it (the host waits for it);
  // it finds the link through the program, so it is safe whenever it comes.
  game->PlayArrivedScript([p] { AcknowledgeShownPlay(*p); });
  return true;
}

// The outcome is read from the link's play state, so it must be stored there before this call.
void InternetUi::RunPlayCall() {
  if (GameWindow* game = GameScreen()) game->RunPeerCall(static_cast<PlayCallOutcome>(link_.Play().lastCallOutcome));
}

// The running script is finished before the client's game is ended. The ending happens even when
// no game screen was opened.
void InternetUi::GameDone() {
  GameWindow* game = GameScreen();
  if (game != nullptr) game->FinishScript();
  EndClientGame(p_);
}

// Searches all descendants, not only direct children, and skips hidden roster windows, so null can
// also mean that one exists but is out of sight.
RosterWindow* InternetUi::OpenRoster() const {
  if (!main_) return nullptr;
  for (RosterWindow* w : main_->findChildren<RosterWindow*>())
    if (w->isVisible()) return w;
  return nullptr;
}

void InternetUi::ShowOpponentReady() {
  if (RosterWindow* roster = OpenRoster()) roster->ShowOpponentReady();
}

void InternetUi::ShowOpposingPitcher(const std::string& caption, const std::string& tip) {
  if (RosterWindow* roster = OpenRoster()) roster->ShowOpposingPitcher(caption, tip);
}

void InternetUi::RefreshLineupCard() {
  if (RosterWindow* roster = OpenRoster()) roster->RedrawLineupCard();
}

InternetUi* InternetUiOf(Program& p, QWidget* parent) {
  NetLink* link = LinkOf(p);
  if (link == nullptr) return nullptr;
  // Any widget inside the main window leads to the same set. A dialog is its own window in Qt, so
  // passing one would attach a separate set to that dialog.
  QWidget* main = parent != nullptr ? parent->window() : nullptr;
  if (main == nullptr) return nullptr;
  if (auto* ui = main->findChild<InternetUi*>("InternetUi", Qt::FindDirectChildrenOnly)) return ui;
  return new InternetUi(p, *link, main);
}

void OpenInternetHostWindow(Program& p, QWidget* parent) {
  if (InternetUi* ui = InternetUiOf(p, parent)) ui->HostWindow().Open();
}

void OpenInternetClientWindow(Program& p, QWidget* parent) {
  if (InternetUi* ui = InternetUiOf(p, parent)) ui->ClientWindow().Open();
}

void OpenInternetChatWindow(Program& p, QWidget* parent) {
  if (InternetUi* ui = InternetUiOf(p, parent)) ui->ChatWindow().Open();
}

QPixmap LinkPicture() {
  QPixmap picture(96, 72);
  picture.fill(Qt::transparent);
  QPainter paint(&picture);
  paint.setRenderHint(QPainter::Antialiasing);
  // Draws one screen with its stand, with x as the left edge. At 34 wide, the screens cover 2 to
  // 36 and 60 to 94, so the dashed line from 36 to 60 joins their facing edges at half height, 8 +
  // 26 / 2 = 21.
  const auto screen = [&](int x) {
    paint.setPen(QPen(QColor(40, 40, 40), 2));
    paint.setBrush(QColor(20, 90, 40));
    paint.drawRoundedRect(x, 8, 34, 26, 3, 3);
    paint.setBrush(QColor(60, 60, 60));
    paint.drawRect(x + 13, 34, 8, 6);
    paint.drawRect(x + 7, 40, 20, 4);
  };
  screen(2);
  screen(60);
  paint.setPen(QPen(QColor(160, 20, 20), 2, Qt::DashLine));
  paint.drawLine(36, 21, 60, 21);
  // A ball between them.
  paint.setPen(QPen(QColor(120, 120, 120), 1));
  paint.setBrush(Qt::white);
  paint.drawEllipse(QPointF(48, 56), 11, 11);
  paint.setPen(QPen(QColor(200, 30, 30), 1.5));
  // Qt counts arc angles in sixteenths of a degree. This arc runs from -60 to 60 degrees, the
  // right side of an ellipse, and the next from 120 to 240, the left side of another, so the two
  // seams curve towards each other inside the ball.
  paint.drawArc(QRectF(32, 45, 14, 22), -60 * 16, 120 * 16);
  paint.drawArc(QRectF(50, 45, 14, 22), 120 * 16, 120 * 16);
  return picture;
}

}  // namespace bb
