// The park layout editor window (ZTPARKALLIGN): the park picture with its 32 marker
// labels that the person drags onto it, the list of park pictures, the four size
// lists and the buttons. What a drop, a reset or a save does is the editor's
// (media/park_layout_editor.h); the window turns pixels into twips (15 a pixel) and
// back. It is hidden, never closed by its close box (that only beeps), so its
// markers and lists stay as they are between openings.
#pragma once

#include <array>

#include <QDialog>

#include "media/park_layout_editor.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace bb {

struct Program;

class ParkImageView;

class ParkLayoutWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ParkLayoutWindow(Program& p, QWidget* parent = nullptr);
  LayoutEditor& Editor() { return editor_; }
  // The marker label of marker m (LayoutMarkers order).
  QLabel* MarkerLabel(int m) const { return markers_[static_cast<std::size_t>(m)]; }
  QWidget* ParkImage() const;
  // A marker dragged and let go at `pixel` of the picture.
  void DropMarker(int m, QPoint pixel);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show();
  void ShowPicture();
  int MarkerOf(QObject* label) const;

  Program& p_;
  LayoutEditor editor_;
  ParkImageView* image_ = nullptr;
  QListWidget* files_ = nullptr;
  std::array<QComboBox*, 4> sizes_{};
  std::array<QLabel*, kLayoutMarkerCount> markers_{};
  QPushButton* resetLabels_ = nullptr;
  QPushButton* resetScoreboard_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool showing_ = false;
  int dragged_ = -1;
  QPoint grab_;
};

// Shows the window modally over `parent` (the one already made there, if any).
void OpenParkLayoutWindow(Program& p, QWidget* parent);

}  // namespace bb
