// The windows of internet play behind the link's window port: the host's and the
// client's connection windows, the main window's link display, the waits and the
// connection sounds. One set serves the main window it lies on; it is made the
// first time either window is opened and installed into the program's link.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <functional>
#include <memory>

#include "league/internet/net_ui_port.h"
#include "league/internet/wait_port_qt.h"

class QWidget;

namespace bb {

struct Program;
class NetLink;
class ZTINTERNEThost;
class ZTINTERNETclient;
class ZTInternetChat;
class MediaPort;
class RosterWindow;
class GameWindow;

class InternetUi : public QObject, public NetUiPort {
  Q_OBJECT
 public:
  InternetUi(Program& p, NetLink& link, QWidget* mainWindow);
  ~InternetUi() override;

  // The windows, made on first use and kept (hidden between uses).
  ZTINTERNEThost& HostWindow();
  ZTINTERNETclient& ClientWindow();
  ZTInternetChat& ChatWindow();

  void HostWaiting() override;
  void ShowCaller(const std::string& message) override;
  void HideHostWindow() override;
  void HostSessionEnded() override;
  void ClientMessage(const std::string& text) override;
  void EnableConnect(bool on) override;
  void HideClientWindow() override;
  // The joining computer's game windows after the host's set-up: the roster window
  // of its side for a game not yet begun, else (and on GAMEREADY) the game screen.
  void AfterSetUp() override;
  void ShowGameScreen() override;
  // The roster window's labels and lineup card, when it is open.
  void ShowOpponentReady() override;
  void ShowOpposingPitcher(const std::string& caption, const std::string& tip) override;
  void RefreshLineupCard() override;
  // An incoming chat line: listed, the chat window shown and brought to the front,
  // with a beep (once for the lines that arrive together).
  void ChatLine(const std::string& text) override;
  // The game screen plays the host's play or line, then acknowledges it.
  void BeforeArrivedPlay(bool wholePlay) override;
  bool ShowArrivedPlay() override;
  // Host: the client's call runs on the game screen as its own person's would.
  void RunPlayCall() override;
  // Client: the host's end of the game.
  void GameDone() override;

  // How those windows open (the main window's own openers; unset, nothing opens).
  std::function<void()> openSideRoster;
  std::function<void()> openGameScreen;

 private:
  // The roster window shown over the main window (null when none is).
  RosterWindow* OpenRoster() const;
  // The game screen over the main window (null when none was opened).
  GameWindow* GameScreen() const;
  Program& p_;
  NetLink& link_;
  QPointer<QWidget> main_;
  QPointer<ZTINTERNEThost> host_;
  QPointer<ZTINTERNETclient> client_;
  QPointer<ZTInternetChat> chat_;
  QtWaitPort waits_;
  std::unique_ptr<MediaPort> media_;
  bool chatShowPending_ = false;
};

// The set of the main window `parent` lies on (made when missing); null when the
// program has no internet link.
InternetUi* InternetUiOf(Program& p, QWidget* parent);
// "Host Game Session" and "Join Game Session": the window shown, modeless.
void OpenInternetHostWindow(Program& p, QWidget* parent);
void OpenInternetClientWindow(Program& p, QWidget* parent);
// The main window's and the game screen's "Chat": the chat window, modeless.
void OpenInternetChatWindow(Program& p, QWidget* parent);

// The picture both connection windows show: two screens joined by a line.
QPixmap LinkPicture();

}  // namespace bb
