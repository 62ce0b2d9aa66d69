// The main window's first-start offer: while the active league holds no team, a
// panel over the opening page says so and lists the shipped seasons; "Install and
// Open" installs the chosen one (a double click does the same) and the main window
// then shows its opening page.
#pragma once

#include <functional>

#include <QFrame>

class QLabel;
class QListWidget;
class QPushButton;

namespace bb {

struct Program;

class FirstStartWidget : public QFrame {
  Q_OBJECT
 public:
  FirstStartWidget(Program& p, QWidget* parent);

  // Fills the list from the program folder (the first season chosen).
  void Refill();
  // Installs the chosen season; true when it was installed, and then `onInstalled` ran.
  bool InstallChosen();
  void SetOnInstalled(std::function<void()> f) { onInstalled_ = std::move(f); }

  QListWidget* SeasonList() const { return list_; }
  QPushButton* InstallButton() const { return install_; }
  QLabel* Text() const { return text_; }

 private:
  Program& p_;
  QLabel* text_ = nullptr;
  QListWidget* list_ = nullptr;
  QPushButton* install_ = nullptr;
  std::function<void()> onInstalled_;
};

}  // namespace bb
