#include "league/setup/folder_tree_qt.h"

#include <QApplication>
#include <QComboBox>
#include <QFileSystemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTreeView>

#include "program/program.h"

namespace bb {
namespace {

// The drive list shows the chosen entry cut in its middle when it does not fit, so
// that both the drive and the end of its folder stay in view.
class DriveList : public QComboBox {
 public:
  using QComboBox::QComboBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideMiddle, field.width() - 2);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
  }
};

}  // namespace

FolderTree MakeFolderTree(const Program& p, QWidget* parent, QWidget* owner) {
  FolderTree t;
  t.drives = new DriveList(parent);
  t.drives->setObjectName("Drive1");
  for (const std::string& drive : p.paths.Drives()) {
    const QString text =
        QString::fromStdString(drive) + "  [" + QString::fromStdString(p.paths.DriveFolder(drive).string()) + "]";
    t.drives->addItem(text, QString::fromStdString(drive));
    t.drives->setItemData(t.drives->count() - 1, text, Qt::ToolTipRole);
  }
  // The list would otherwise be as wide as its longest folder, and a deep one (a home
  // folder several levels down) widened every window that shows it past the screen. It
  // asks for room for a drive and a short folder instead, takes what its window gives
  // it, and cuts what does not fit in the middle; each entry's whole folder is its
  // tooltip, and the list's own tooltip is the chosen entry's.
  t.drives->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  t.drives->setMinimumContentsLength(24);
  QComboBox* drives = t.drives;
  const auto showChosen = [drives] { drives->setToolTip(drives->currentText()); };
  showChosen();
  QObject::connect(drives, &QComboBox::currentIndexChanged, drives, showChosen);
  t.folders = new QFileSystemModel(owner);
  t.folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  t.folders->setRootPath("/");
  t.tree = new QTreeView(parent);
  t.tree->setObjectName("Dir1");
  t.tree->setModel(t.folders);
  for (int c = 1; c < t.folders->columnCount(); ++c) t.tree->hideColumn(c);
  t.tree->setHeaderHidden(true);
  // The tree fills in as its folders are read: the folder pointed at is brought into
  // view again each time one more is there.
  QTreeView* tree = t.tree;
  QObject::connect(t.folders, &QFileSystemModel::directoryLoaded, tree, [tree] {
    if (tree->currentIndex().isValid()) tree->scrollTo(tree->currentIndex(), QAbstractItemView::PositionAtCenter);
  });
  return t;
}

void ShowBusyPointer(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace bb
