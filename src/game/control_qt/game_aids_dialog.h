// The game's small windows: the weather report, the forced-result aid of the
// author's tools and the play-result entry shell.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace bb {

struct Program;
class RandomSource;

// "Weather Report": every showing works its labels out afresh.
class WeatherReportDialog : public QDialog {
  Q_OBJECT
 public:
  WeatherReportDialog(Program& p, RandomSource& screenDraws, QWidget* parent = nullptr);
  void Activate();
  QLabel* Label(const char* name) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Program& p_;
  RandomSource& draws_;
  QLabel* image_ = nullptr;
  QLabel* dayNight_ = nullptr;
  QLabel* temp_ = nullptr;
  QLabel* wind_ = nullptr;
  QLabel* precip_ = nullptr;
  QLabel* cloud_ = nullptr;
};

// "Enter A Forced Result": the text forces every following play of a game that
// does not post until it is emptied; a text that is no result code is refused.
class ForcedResultDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ForcedResultDialog(Program& p, QWidget* parent = nullptr);
  QLineEdit* Text() const { return text_; }
  // "Hide": the text is taken (true) or refused with a beep (the window stays).
  bool HideClicked();

 private:
  Program& p_;
  QLineEdit* text_ = nullptr;
};

// "Play Result Entry": a form without a function beyond "Cancel".
class PlayResultEntryDialog : public QDialog {
  Q_OBJECT
 public:
  explicit PlayResultEntryDialog(QWidget* parent = nullptr);
  QPushButton* PlayButton() const { return play_; }

 private:
  QPushButton* play_ = nullptr;
};

}  // namespace bb
