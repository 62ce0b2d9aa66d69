// "Baseball Highlights": the league's saved highlights, one at a time, and the
// highlight package the person collects from them.
#pragma once

#include <QDialog>

#include "game/finish/highlight_package.h"

class QLabel;
class QListWidget;
class QScrollBar;

namespace bb {

struct Program;

class HighlightsWindow : public QDialog {
  Q_OBJECT
 public:
  explicit HighlightsWindow(Program& p, QWidget* parent = nullptr);
  // The file's count again and the first highlight (each showing).
  void Activate();
  void ShowHighlight(int n);
  void SaveToPackage();
  void ViewPackage();
  QListWidget* Grid() const { return grid_; }
  QScrollBar* Scroll() const { return scroll_; }
  QLabel* Header(int i) const { return header_[i - 1]; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Program& p_;
  HighlightPackage package_;
  HighlightRecord shown_;
  QListWidget* grid_ = nullptr;
  QScrollBar* scroll_ = nullptr;
  QLabel* header_[2] = {};
};

// Opens the window modally, or says there is nothing to show.
void OpenHighlightsWindow(Program& p, QWidget* parent);

}  // namespace bb
