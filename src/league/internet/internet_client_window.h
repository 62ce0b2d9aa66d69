// "Connect To Internet Baseball Session": the joining computer's window. The user
// types the host's address and a screen name and connects; the window shows how
// the call goes and hides once the host accepts. Modeless; "Cancel" and the close
// box end the call.
#pragma once

#include <QDialog>

#include "platform/link/tcp_link_qt.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace bb {

struct Program;
class NetLink;

class ZTINTERNETclient : public QDialog {
  Q_OBJECT
 public:
  ZTINTERNETclient(Program& p, NetLink& link, QWidget* parent = nullptr);
  // Each showing: the game state initialised, the boxes filled, the screen-name hint.
  void Open();
  void ConnectClicked();
  void CancelClicked();
  void SetMessage(const std::string& text);
  QLineEdit* AddressText() const { return ipText_; }
  QLineEdit* ScreenNameText() const { return myScreenText_; }
  QLabel* MessageLabel() const { return message_; }
  QPushButton* ConnectButton() const { return connect_; }
  TcpLink& Socket() { return clientSock_; }
  // The answer to the screen-name hint opens the game preferences (tests replace it).
  std::function<void()> openPreferencesOnNameTab;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Program& p_;
  NetLink& link_;
  TcpLink clientSock_;
  QLineEdit* ipText_ = nullptr;
  QLineEdit* myScreenText_ = nullptr;
  QLabel* message_ = nullptr;
  QPushButton* connect_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace bb
