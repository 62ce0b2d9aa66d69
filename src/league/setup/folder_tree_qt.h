#pragma once

#include <QLabel>

class QComboBox;
class QFileSystemModel;
class QTreeView;
class QWidget;

namespace bb {

struct Program;

// The drive list and the folder tree the league folder windows share: the drives the
// program maps, each with the folder it stands for, and a tree of folders only.
struct FolderTree {
  QComboBox* drives = nullptr;
  QFileSystemModel* folders = nullptr;
  QTreeView* tree = nullptr;
};

// Made as children of `parent`; the model belongs to `owner`.
FolderTree MakeFolderTree(const Program& p, QWidget* parent, QWidget* owner);

// A label that shows a folder whole over as many lines as it needs: it breaks the
// folder after its separators and, where one folder's name is longer than the label
// is wide, inside that name, so no folder however deep or long-named asks its window
// for more width than the window's other controls do. text() stays the folder as it
// was set.
class FolderLabel : public QLabel {
 public:
  explicit FolderLabel(QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int Chrome() const;  // the frame and margin on each side
};

// The busy pointer over the application while a league folder is being built.
void ShowBusyPointer(bool busy);

}  // namespace bb
