// The replay list's real controls over the game screen: the list of the game's lines
// and its "Hide" button, placed where the display list puts `PBPlist` and
// `ReplayHideCommand` and shown while `ReplayFrame` is (the frame itself is painted
// with the screen).
#pragma once

#include <QObject>
#include <cstddef>
#include <functional>

class QListWidget;
class QPushButton;
class QWidget;

namespace bb {

class GameScreenModel;

class ReplayListWidgets : public QObject {
  Q_OBJECT
 public:
  ReplayListWidgets(GameScreenModel& m, QWidget* canvas);
  // Follows the display list: places, shows or hides the controls and brings the
  // list up to date with the game's lines (its last line selected).
  void Show();
  QListWidget* List() const { return list_; }
  QPushButton* HideButton() const { return hide_; }
  // After "Hide" or a click on the list: the frame has been hidden (the window
  // redraws and takes the focus back).
  std::function<void()> hidden;

 private:
  void HideFrame();
  GameScreenModel& m_;
  QListWidget* list_ = nullptr;
  QPushButton* hide_ = nullptr;
  std::size_t linesShown_ = 0;
  bool wasShown_ = false;
};

}  // namespace bb
