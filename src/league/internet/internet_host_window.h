// "Incoming Internet Call": the host's window. Loading it starts listening on the
// game's port; a caller that names itself is shown with "Accept Call" and "Decline
// Call". The window is modeless and only hidden between calls; its close box ends
// the link and listening, and the next showing listens anew.
#pragma once

#include <QDialog>

#include "platform/link/tcp_link_qt.h"

class QLabel;
class QPushButton;

namespace bb {

struct Program;
class NetLink;

class ZTINTERNEThost : public QDialog {
  Q_OBJECT
 public:
  ZTINTERNEThost(Program& p, NetLink& link, QWidget* parent = nullptr);
  // Shows the window; the first showing after start-up or after the close box listens.
  void Open();
  void Waiting();
  void ShowCaller(const std::string& message);
  // The session is over: the caller is forgotten, and the next Open listens again.
  void SessionEnded();
  QLabel* MessageLabel() const { return message_; }
  QPushButton* AcceptButton() const { return accept_; }
  QPushButton* DeclineButton() const { return decline_; }
  TcpLink& Socket() { return serverSock_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Program& p_;
  NetLink& link_;
  TcpLink serverSock_;
  QLabel* message_ = nullptr;
  QPushButton* accept_ = nullptr;
  QPushButton* decline_ = nullptr;
  bool loaded_ = false;
};

}  // namespace bb
