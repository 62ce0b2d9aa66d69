#include "league/setup/folder_tree_qt.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <QComboBox>
#include <QScrollBar>
#include <QFileSystemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTreeView>

#include <algorithm>
#include <memory>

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
  // A folder far down the tree is indented past the tree's width: the column takes the
  // width of the names shown, and the tree scrolls sideways to them, rather than cutting
  // the deep folders' names down to their first letters.
  t.tree->header()->setStretchLastSection(false);
  t.tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  // The tree fills in as its folders are read: the folder pointed at is brought into
  // view again each time a folder on the way to it has been read. The model adds a
  // folder's entries as it reads them and sorts them only after it has said the folder
  // is read, so the sort that follows moves the folder pointed at again (out of view,
  // when many entries sort before it): it is brought into view once more after that
  // sort. A folder elsewhere that the person opens leaves the view where it is.
  QTreeView* tree = t.tree;
  QFileSystemModel* folders = t.folders;
  auto sortPending = std::make_shared<bool>(false);
  const auto showPointedAt = [tree] { tree->scrollTo(tree->currentIndex(), QAbstractItemView::PositionAtCenter); };
  QObject::connect(folders, &QFileSystemModel::directoryLoaded, tree,
                   [tree, folders, sortPending, showPointedAt](const QString& read) {
                     if (!tree->currentIndex().isValid()) return;
                     const QString pointedAt = folders->filePath(tree->currentIndex());
                     const QString within = read.endsWith('/') ? read : read + '/';
                     if (pointedAt != read && !pointedAt.startsWith(within)) return;
                     *sortPending = true;
                     showPointedAt();
                   });
  // Once the person scrolls or picks a folder, a later sort leaves the view to them.
  QObject::connect(tree->verticalScrollBar(), &QScrollBar::actionTriggered, tree,
                   [sortPending](int) { *sortPending = false; });
  QObject::connect(tree, &QTreeView::clicked, tree, [sortPending] { *sortPending = false; });
  QObject::connect(folders, &QFileSystemModel::layoutChanged, tree, [tree, sortPending, showPointedAt] {
    if (!*sortPending || !tree->currentIndex().isValid()) return;
    *sortPending = false;
    showPointedAt();
  });
  return t;
}

namespace {

QTextOption FolderWrap(Qt::Alignment align) {
  QTextOption option(align);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  return option;
}

// The lines `text` takes at `width` pixels, broken as FolderWrap breaks them.
int LinesAt(const QString& text, const QFont& font, int width) {
  if (text.isEmpty()) return 1;
  QTextLayout layout(text, font);
  layout.setTextOption(FolderWrap(Qt::AlignLeft));
  layout.beginLayout();
  int lines = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(std::max(1, width));
    ++lines;
  }
  layout.endLayout();
  return std::max(1, lines);
}

}  // namespace

FolderLabel::FolderLabel(QWidget* parent) : QLabel(parent) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

int FolderLabel::Chrome() const { return frameWidth() + std::max(0, margin()); }

QSize FolderLabel::sizeHint() const {
  // Room for the folder on one line when it is short, and for a few dozen
  // characters otherwise: the window's layout gives it the width it has.
  const QFontMetrics metrics(font());
  const int oneLine = metrics.horizontalAdvance(text()) + 2;
  const int width = std::min(oneLine, metrics.averageCharWidth() * 40) + 2 * Chrome();
  return {width, heightForWidth(width)};
}

QSize FolderLabel::minimumSizeHint() const {
  const int width = QFontMetrics(font()).averageCharWidth() * 12 + 2 * Chrome();
  return {width, QFontMetrics(font()).lineSpacing() + 2 * Chrome()};
}

int FolderLabel::heightForWidth(int width) const {
  const int inside = width - 2 * Chrome();
  return LinesAt(text(), font(), inside) * QFontMetrics(font()).lineSpacing() + 2 * Chrome();
}

void FolderLabel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  const int m = std::max(0, margin());
  painter.drawText(QRectF(contentsRect().adjusted(m, m, -m, -m)), text(), FolderWrap(alignment()));
}

void ShowBusyPointer(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace bb
