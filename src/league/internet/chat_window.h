// "Varnix! PC Baseball Chat": the chat between the two managers of an internet game,
// modeless, opened from the "Chat" menu items and by every incoming line. It shows
// each side's manager (name, record, colours, photo or the drawn figure), the turn
// marker, the lines of both sides and the box to type in. The chat's rules are the
// engine's (league/internet/chat.h); the window only shows them.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace bb {

struct Program;
class NetLink;

class ZTInternetChat : public QDialog {
  Q_OBJECT
 public:
  ZTInternetChat(Program& p, NetLink& link, QWidget* parent = nullptr);
  // Shown (modeless) and brought to the front; the activation's refresh runs.
  void Open();
  // The list after a line was added (incoming or sent).
  void ShowLines();
  // The turn marker in the game screen's colour (green: this computer calls).
  void ShowTurn();
  void DisplayManager(int slot);
  // "&Send", "&Hide", "&Clear".
  void SendClicked();
  void HideClicked();
  void ClearClicked();

  QPlainTextEdit* ChatText() const { return text_; }
  QListWidget* ChatList() const { return list_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The game screen over the same main window takes the keyboard focus back.
  void FocusGameScreen();
  Program& p_;
  NetLink& link_;
  QCheckBox* narrator_ = nullptr;
  QListWidget* list_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
  QPushButton* send_ = nullptr;
  QPushButton* hide_ = nullptr;
  QPushButton* clear_ = nullptr;
  QLabel* names_[3] = {};
  QLabel* images_[3] = {};
  QLabel* marker_ = nullptr;
};

// The program's chat window on `parent`'s main window (made when missing); null
// without an internet link.
ZTInternetChat* ChatWindowOf(Program& p, QWidget* parent);

}  // namespace bb
