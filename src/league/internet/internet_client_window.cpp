/*
 * Runs the joining computer's connection dialog, which collects the host's address and a screen
 * name and leaves the call itself to the link. The window owns the socket and lends it to the link
 * in ConnectClicked. Open resets the fields only when no call is under way. Both Cancel and the
 * close box cancel the call through the link.
 */
#include "league/internet/internet_client_window.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "league/internet/internet_ui_qt.h"
#include "league/internet/net_link.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/settings_state.h"

namespace bb {

ZTINTERNETclient::ZTINTERNETclient(Program& p, NetLink& link, QWidget* parent)
    : QDialog(parent), p_(p), link_(link), clientSock_(this) {
  setObjectName("ZTINTERNETclient");
  setWindowTitle("Connect To Internet Baseball Session");
  setModal(false);
  auto* picture = new QLabel(this);
  picture->setObjectName("Picture");
  picture->setPixmap(LinkPicture());
  ipText_ = new QLineEdit(this);
  ipText_->setObjectName("IPText");
  ipText_->setMaxLength(253);
  myScreenText_ = new QLineEdit(this);
  myScreenText_->setObjectName("MyScreenText");
  myScreenText_->setMaxLength(20);
  message_ = new QLabel(this);
  message_->setObjectName("MESSAGELabel");
  message_->setTextFormat(Qt::PlainText);
  message_->setWordWrap(true);
  message_->setAlignment(Qt::AlignCenter);
  connect_ = new QPushButton("Connect", this);
  connect_->setObjectName("CONNECTCommand");
  cancel_ = new QPushButton("Cancel", this);
  cancel_->setObjectName("CANCELCommand");
  connect(connect_, &QPushButton::clicked, this, &ZTINTERNETclient::ConnectClicked);
  connect(cancel_, &QPushButton::clicked, this, &ZTINTERNETclient::CancelClicked);
  // The textEdited signal comes from the user's typing and not from setText, so each keystroke is
  // stored while the filling in Open is not.
  connect(myScreenText_, &QLineEdit::textEdited, this,
          [this](const QString& text) { StoreScreenName(p_, Utf8ToCp1252(text.toStdString())); });
  // An empty std::function throws when called, so Open can rely on this harmless default until
  // InternetUi::ClientWindow puts the real opener in its place.
  openPreferencesOnNameTab = [] {};

  auto* form = new QFormLayout;
  form->addRow("Host IP Address", ipText_);
  form->addRow("My Screen Name", myScreenText_);
  auto* top = new QHBoxLayout;
  top->addWidget(picture);
  top->addLayout(form, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(connect_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(message_);
  layout->addLayout(buttons);
  // The layout may ask for more than 460 by 210, and then the larger measure is taken in each
  // direction.
  setFixedSize(sizeHint().expandedTo(QSize(460, 210)));
}

void ZTINTERNETclient::SetMessage(const std::string& text) { message_->setText(QString::fromStdString(Cp1252ToUtf8(text))); }

void ZTINTERNETclient::Open() {
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->window()->windowIcon());
  show();
  raise();
  activateWindow();
  // A showing while a call is under way leaves the call alone.
  if (link_.Role() == NetRole::Client && link_.State() != LinkState::NoLink) return;
  // Must stay below the test above, since it prepares the game state for a new session. Its result
  // says whether the screen-name hint is due.
  const bool hint = BeginClientWindow(p_);
  connect_->setEnabled(true);
  ipText_->clear();
  SetMessage("Enter IP address of host computer and select connect.");
  // The box takes at most 20 characters, so a longer stored name is shown cut.
  myScreenText_->setText(QString::fromStdString(Cp1252ToUtf8(Trim(p_.settings->record.Get(setting::InternetScreenName)))));
  // The question comes last, so the window behind it is already filled. Without a hint the &&
  // skips the prompt altogether.
  if (hint && p_.Prompt().Message("To change your screen name (MyName) go to the setup sceen.", "Change Your Screen Name?",
                                  PromptButtons::YesNo) == PromptAnswer::Yes) {
    openPreferencesOnNameTab();
  }
}

void ZTINTERNETclient::ConnectClicked() {
  link_.PlaceCall(clientSock_, Utf8ToCp1252(ipText_->text().toStdString()));
}

// Hiding a window does not pass through closeEvent, so the call has to be cancelled here as well.
void ZTINTERNETclient::CancelClicked() { link_.CancelCall(); hide(); }

void ZTINTERNETclient::closeEvent(QCloseEvent* event) {
  link_.CancelCall();
  QDialog::closeEvent(event);
}

}  // namespace bb
