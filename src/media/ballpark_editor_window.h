// "Edit Ballparks" (ZTPARKS): the park list with its search, a park's names, seasons,
// capacity, fences, walls, weather and field, its factors for the season chosen in
// the year list, and its pictures by photo era; and "Ballpark Info"
// (ZTBALLPARKINFO), the same fields of the game's park, read only. Every rule is the
// controller's (media/ballpark_editor.h); the windows show what it returns and hand
// it what was typed or clicked. Both are hidden, not destroyed, when they close.
#pragma once

#include <array>

#include <QDialog>

#include "media/ballpark_editor.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace bb {

struct Program;

// The boxes both windows show a park in.
struct ParkFieldBoxes {
  QLineEdit* name = nullptr;
  QLineEdit* city = nullptr;
  QLineEdit* firstYear = nullptr;
  QLineEdit* lastYear = nullptr;
  QLineEdit* capacity = nullptr;
  std::array<QLineEdit*, 5> distances{}, heights{};
  std::array<QLineEdit*, 8> temperatures{};
  QComboBox* foul = nullptr;
  QComboBox* surface = nullptr;
  QComboBox* precipitation = nullptr;
  QComboBox* wind = nullptr;
  QComboBox* roof = nullptr;
  QWidget* factorFrame = nullptr;
  QComboBox* years = nullptr;
  std::array<QLineEdit*, 2> hits{}, doubles{}, triples{}, homeRuns{};
  QLineEdit* infieldErrors = nullptr;
};

class BallparkEditorWindow : public QDialog {
  Q_OBJECT
 public:
  explicit BallparkEditorWindow(Program& p, QWidget* parent = nullptr);
  BallparkEditor& Editor() { return editor_; }
  const ParkFieldBoxes& Boxes() const { return boxes_; }
  QListWidget* ParkList() const { return parks_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Every box from the park in view, but for `typing` (the box being typed in).
  void Show(QWidget* typing = nullptr);
  void ShowPictures();
  void Connect();

  Program& p_;
  BallparkEditor editor_;
  ParkFieldBoxes boxes_;
  QLineEdit* search_ = nullptr;
  QListWidget* parks_ = nullptr;
  std::array<QRadioButton*, 4> eras_{};
  std::array<QLineEdit*, 3> eraFirst_{}, eraLast_{};
  std::array<QLabel*, 3> pictures_{}, pictureCaptions_{};
  QListWidget* files_ = nullptr;
  QLabel* preview_ = nullptr;
  QLabel* folderCaption_ = nullptr;
  std::array<QPushButton*, 3> assign_{};
  bool showing_ = false;
};

class BallparkInfoWindow : public QDialog {
  Q_OBJECT
 public:
  explicit BallparkInfoWindow(Program& p, QWidget* parent = nullptr);
  const ParkFieldBoxes& Boxes() const { return boxes_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Show(const ParkView& v);

  Program& p_;
  ParkFieldBoxes boxes_;
  bool showing_ = false;
};

// Each shows its window modally over `parent` (the one already made there, if any).
void OpenBallparkEditorWindow(Program& p, QWidget* parent);
void OpenBallparkInfoWindow(Program& p, QWidget* parent);

}  // namespace bb
