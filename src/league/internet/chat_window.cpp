/*
 * Builds the chat dialog and mirrors the ChatState held by the link, which owns the lines, the
 * selection and the typing flag. Each show event rebuilds the manager names, then redraws the turn
 * marker, both manager panels and the list. Sending goes through the chat engine first and the
 * list is then redrawn from the state, so a changed state becomes visible only when ShowLines
 * runs. The narrator choice goes into the settings record and is saved at once.
 */
#include "league/internet/chat_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/session/game_state.h"
#include "platform/numbers/numbers.h"
#include "game/game_window.h"
#include "game/generic_figures_qt.h"
#include "game/wmf_image_qt.h"
#include "league/internet/chat.h"
#include "league/internet/internet_ui_qt.h"
#include "league/internet/net_link.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

constexpr int kChatTextLimit = 500;
constexpr int kPictureWidth = 96;

QString Ui(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

// The lowest byte is red and the third is blue, the reverse of the usual RRGGBB order: 0xFF8000
// gives red 0, green 128, blue 255.
QColor ColourOf(std::int32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// Either end of the link counts, and only the exact text "Y" sets a flag.
bool InInternetGame(const Program& p) {
  return p.session.InternetHostFlag == "Y" || p.session.InternetClientFlag == "Y";
}

}  // namespace

ZTInternetChat::ZTInternetChat(Program& p, NetLink& link, QWidget* parent) : QDialog(parent), p_(p), link_(link) {
  setObjectName("ZTInternetChat");
  setWindowTitle("Varnix! PC Baseball Chat");
  setModal(false);
  narrator_ = new QCheckBox("Narrate Incoming Messages", this);
  narrator_->setObjectName("NarratorCheck");
  narrator_->setChecked(p_.settings->record.Get(setting::NarrateChat) != 0);
  list_ = new QListWidget(this);
  list_->setObjectName("ChatList");
  text_ = new QPlainTextEdit(this);
  text_->setObjectName("ChatText");
  text_->setFixedHeight(64);
  send_ = new QPushButton("&Send", this);
  send_->setObjectName("SENDCommand");
  hide_ = new QPushButton("&Hide", this);
  hide_->setObjectName("HIDECommand");
  clear_ = new QPushButton("&Clear", this);
  clear_->setObjectName("CLEARCommand");
  marker_ = new QLabel(this);
  marker_->setObjectName("ControlShape");
  marker_->setFixedSize(18, 18);
  auto* managers = new QGridLayout;
  // Slots run from 1 to 2 to match the side numbers, so element 0 of both arrays stays null and
  // must not be used.
  for (int slot = 1; slot <= 2; ++slot) {
    names_[slot] = new QLabel("Manager", this);
    names_[slot]->setObjectName(QString("ManagerName(%1)").arg(slot));
    // Names come from the other computer's league: never read as markup.
    names_[slot]->setTextFormat(Qt::PlainText);
    names_[slot]->setAlignment(Qt::AlignCenter);
    names_[slot]->setAutoFillBackground(true);
    names_[slot]->setMinimumWidth(160);
    images_[slot] = new QLabel(this);
    images_[slot]->setObjectName(QString("ManagerImage(%1)").arg(slot));
    images_[slot]->setFixedWidth(kPictureWidth);
    images_[slot]->setAlignment(Qt::AlignCenter);
    // Side 1 takes column 0 and side 2 column 2, which leaves column 1 for the turn marker.
    managers->addWidget(images_[slot], 0, slot == 1 ? 0 : 2, Qt::AlignHCenter);
    managers->addWidget(names_[slot], 1, slot == 1 ? 0 : 2);
  }
  managers->addWidget(marker_, 0, 1, Qt::AlignCenter);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(narrator_);
  buttons->addStretch(1);
  buttons->addWidget(send_);
  buttons->addWidget(clear_);
  buttons->addWidget(hide_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(managers);
  layout->addWidget(list_, 1);
  layout->addWidget(text_);
  layout->addLayout(buttons);
  resize(460, 420);

  connect(send_, &QPushButton::clicked, this, &ZTInternetChat::SendClicked);
  connect(hide_, &QPushButton::clicked, this, &ZTInternetChat::HideClicked);
  connect(clear_, &QPushButton::clicked, this, &ZTInternetChat::ClearClicked);
  // The clicked signal is not sent by setChecked, so filling the box from the settings does not
  // write the file again.
  connect(narrator_, &QCheckBox::clicked, this, [this](bool on) {
    p_.settings->record.Set(setting::NarrateChat, static_cast<std::uint8_t>(on ? 1 : 0));
    SaveSetupFile(p_);
  });
  connect(text_, &QPlainTextEdit::textChanged, this, [this] {
    // The box holds at most 500 characters.
    const QString t = text_->toPlainText();
    // Setting the shortened text sends textChanged again from inside this handler; that nested run
    // finds exactly 500 characters and stops there. A paste that makes 620 keeps the first 500,
    // and the cursor is put back at the end because setPlainText moves it to the start.
    if (t.size() > kChatTextLimit) {
      text_->setPlainText(t.left(kChatTextLimit));
      text_->moveCursor(QTextCursor::End);
    }
    // Empty text leaves the flag alone, so the clear() calls in SendClicked and ClearClicked do
    // not mark the user as typing.
    if (!t.isEmpty()) link_.Play().chat.ChatTyping = 1;
  });
}

// A hidden window is refreshed by the show event that show() causes. A window already on screen
// gets no such event, so a caller with new lines must call ShowLines itself.
void ZTInternetChat::Open() {
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->window()->windowIcon());
  show();
  raise();
  activateWindow();
}

void ZTInternetChat::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  link_.Play().chat.names = BuildChatNames(p_);
  ShowTurn();
  for (int slot = 1; slot <= 2; ++slot) DisplayManager(slot);
  ShowLines();
}

// A local side of 0 means no side is ours: without the first test, a calling side of 0 would match
// it and turn the marker green.
void ZTInternetChat::ShowTurn() {
  const GameState& g = *p_.game;
  const bool ours = g.InternetLocalSide > 0 && g.CallingTeamSide == g.InternetLocalSide;
  marker_->setStyleSheet(ours ? "background: #00ff00; border: 1px solid black;" : "background: #ff0000; border: 1px solid black;");
}

// An empty caption leaves the whole panel as it was, including its colours and picture. On the
// first showing that is the "Manager" placeholder.
void ZTInternetChat::DisplayManager(int slot) {
  const ManagerPanel panel = ManagerPanelOf(p_, slot);
  if (panel.caption.empty()) return;
  QLabel* name = names_[slot];
  // Captions separate their lines with carriage returns, which the label needs as line feeds.
  name->setText(Ui(panel.caption).replace('\r', '\n'));
  // The team's colours; a team whose two colours are one would be unreadable, and
  // keeps the window's own.
  QPalette palette = QDialog::palette();
  if (panel.foreColor != panel.backColor) {
    palette.setColor(QPalette::WindowText, ColourOf(panel.foreColor));
    palette.setColor(QPalette::Window, ColourOf(panel.backColor));
  }
  name->setPalette(palette);
  // The photo, or the drawn batter: right-handed for side 1, left-handed for side 2.
  QImage picture = panel.photo.empty() ? QImage() : LoadPictureImage(panel.photo.string());
  // This also catches a photo that is named but cannot be loaded. If the figure is missing too,
  // the label keeps its earlier picture.
  if (picture.isNull()) picture = GenericFigure("batter", slot == 2);
  if (picture.isNull() || picture.width() == 0) return;
  // The picture keeps its width; its height follows the picture's proportions.
  const int height = kPictureWidth * picture.height() / picture.width();
  images_[slot]->setPixmap(QPixmap::fromImage(picture.scaled(kPictureWidth, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
  images_[slot]->setFixedHeight(height);
}

// Rebuilds the whole list from the state, so it can be called any number of times without doubling
// a line.
void ZTInternetChat::ShowLines() {
  const ChatState& chat = link_.Play().chat;
  list_->clear();
  // Lines past what the chat keeps are counted at the top of the list.
  const int first = chat.dropped > 0 ? 1 : 0;
  if (first == 1) {
    const QString count = QString::fromStdString(FormatNumber(static_cast<double>(chat.dropped), "#,##0"));
    auto* note = new QListWidgetItem(QString("(%1 earlier %2 not kept)").arg(count, chat.dropped == 1 ? "line" : "lines"));
    // Without flags the note can be neither selected nor clicked like a chat line.
    note->setFlags(Qt::NoItemFlags);
    list_->addItem(note);
  }
  for (const std::string& line : chat.lines) list_->addItem(Ui(line));
  // The note pushes every line down by one: with dropped lines, selected 4 is row 5. The test for
  // a selection must look at chat.selected, because -1 plus the note gives row 0, which is the
  // note itself.
  const int row = chat.selected + first;
  if (chat.selected >= 0 && row < list_->count()) {
    list_->setCurrentRow(row);
    list_->scrollToItem(list_->item(row));
  }
}

// The list is redrawn whether or not the text went. Outside an internet game the method ends with
// a beep, before the typing flag is lowered.
void ZTInternetChat::SendClicked() {
  const std::string text = Trim(ChatWireText(text_->toPlainText().toStdString()));
  const bool sent = SendChatText(p_, link_.Play().chat, text);
  // A line that could not go keeps the box as it was.
  if (sent) text_->clear();
  ShowLines();
  if (!InInternetGame(p_)) {
    p_.Prompt().Beep();
    return;
  }
  link_.Play().chat.ChatTyping = 0;
  raise();
}

// Stores the narrator choice once more, lowers the typing flag and hands the focus to the game
// screen before the window disappears. The window is hidden, not destroyed, so its typed text is
// still there at the next showing.
void ZTInternetChat::HideClicked() {
  p_.settings->record.Set(setting::NarrateChat, static_cast<std::uint8_t>(narrator_->isChecked() ? 1 : 0));
  SaveSetupFile(p_);
  link_.Play().chat.ChatTyping = 0;
  lower();
  FocusGameScreen();
  hide();
}

void ZTInternetChat::FocusGameScreen() {
  QWidget* main = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  if (main == nullptr) return;
  // Only a game screen lying directly on the main window is considered, and a hidden one does not
  // get the focus.
  if (auto* game = main->findChild<GameWindow*>(QString(), Qt::FindDirectChildrenOnly); game != nullptr && game->isVisible())
    game->FocusPlayList();
}

// Lines, dropped count and selection are reset together, so that ShowLines draws neither the note
// nor a selected row.
void ZTInternetChat::ClearClicked() {
  ChatState& chat = link_.Play().chat;
  chat.ChatTyping = 0;
  chat.lines.clear();
  chat.dropped = 0;
  chat.selected = -1;
  text_->clear();
  chat.ChatTyping = 0;
  ShowLines();
  FocusGameScreen();
}

// Makes the window if needed but does not show it; the main window owns it, so callers must not
// delete it.
ZTInternetChat* ChatWindowOf(Program& p, QWidget* parent) {
  InternetUi* ui = InternetUiOf(p, parent);
  return ui != nullptr ? &ui->ChatWindow() : nullptr;
}

}  // namespace bb
