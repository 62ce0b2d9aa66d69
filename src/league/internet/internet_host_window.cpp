/*
 * Shows the host's side of a connection: waiting, a caller to answer, or a finished session. The
 * first Open lends the window's socket to the link for listening, and loaded_ makes later showings
 * only bring the window forward. Both buttons pass the user's answer straight to the link. Closing
 * the window or ending the session clears loaded_, so the next Open starts hosting again.
 */
#include "league/internet/internet_host_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "league/internet/internet_ui_qt.h"
#include "league/internet/net_link.h"
#include "platform/text/text_encoding.h"

namespace bb {

ZTINTERNEThost::ZTINTERNEThost(Program& p, NetLink& link, QWidget* parent)
    : QDialog(parent), p_(p), link_(link), serverSock_(this) {
  setObjectName("ZTINTERNEThost");
  setWindowTitle("Incoming Internet Call");
  setModal(false);
  auto* picture = new QLabel(this);
  picture->setObjectName("Picture");
  picture->setPixmap(LinkPicture());
  message_ = new QLabel(this);
  message_->setObjectName("MESSAGELABEL");
  // Names come from the other computer: never read as markup.
  message_->setTextFormat(Qt::PlainText);
  message_->setWordWrap(true);
  message_->setAlignment(Qt::AlignCenter);
  message_->setMinimumWidth(260);
  QFont big = message_->font();
  big.setPointSize(big.pointSize() + 2);
  big.setBold(true);
  message_->setFont(big);
  accept_ = new QPushButton("Accept Call", this);
  accept_->setObjectName("ACCEPTCommand");
  decline_ = new QPushButton("Decline Call", this);
  decline_->setObjectName("DECLINECommand");
  connect(accept_, &QPushButton::clicked, this, [this] { link_.AcceptCall(); });
  connect(decline_, &QPushButton::clicked, this, [this] { link_.DeclineCall(); });

  auto* top = new QHBoxLayout;
  top->addWidget(picture);
  top->addWidget(message_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(accept_);
  buttons->addWidget(decline_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);
  setFixedSize(sizeHint().expandedTo(QSize(440, 190)));
}

void ZTINTERNEThost::Open() {
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->window()->windowIcon());
  show();
  raise();
  activateWindow();
  // The flag is set before the start, so an Open reached from within StartHosting would not start
  // a second time. On failure it is cleared and the window hidden, which lets the next Open try
  // again.
  if (!loaded_) {
    loaded_ = true;
    if (!link_.StartHosting(serverSock_)) {
      loaded_ = false;
      hide();
    }
  }
}

// There is no call to answer yet, so both buttons stay disabled until ShowCaller enables them.
void ZTINTERNEThost::Waiting() {
  setWindowTitle("Waiting For Incoming Call..");
  message_->setText("Waiting For Incoming Call..");
  accept_->setEnabled(false);
  decline_->setEnabled(false);
}

// Brings the window up even if it was hidden between calls, but leaves out the activateWindow that
// Open uses.
void ZTINTERNEThost::ShowCaller(const std::string& message) {
  accept_->setEnabled(true);
  decline_->setEnabled(true);
  message_->setText(QString::fromStdString(Cp1252ToUtf8(message)));
  show();
  raise();
}

void ZTINTERNEThost::SessionEnded() {
  loaded_ = false;
  Waiting();
}

// Only the close box comes this way. A plain hide() leaves loaded_ and the listening untouched, so
// callers can still arrive.
void ZTINTERNEThost::closeEvent(QCloseEvent* event) {
  loaded_ = false;
  link_.StopHosting();
  QDialog::closeEvent(event);
}

}  // namespace bb
