#include "reports/csv_window.h"

#include <algorithm>

#include <QCheckBox>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QTreeView>

#include "platform/grid/text_grid_model_qt.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "reports/csv_export.h"

namespace bb {

namespace {

constexpr int kPreviewTwipsPerPixel = 15;
constexpr int kPreviewCellMargins = 10;  // as the grid measures a cell

// The preview of a grid that may be wider than the window: every shown column as wide
// as its widest text in the preview's font (the preview scrolls sideways), whatever
// width the grid had where it came from.
TextGrid PreviewGrid(const TextGrid& grid, const QFont& font) {
  TextGrid g = grid;
  const QFontMetrics metrics(font);
  g.columnWidths.resize(static_cast<std::size_t>(g.Columns()), 0);
  for (int c = 0; c < g.Columns(); ++c) {
    int& width = g.columnWidths[static_cast<std::size_t>(c)];
    if (width <= 0 || g.ColumnHidden(c)) continue;
    int widest = 0;
    for (int r = 0; r < g.Rows(); ++r) {
      std::string text = g.Cell(r, c);
      text.erase(text.find_last_not_of(' ') + 1);  // leading blanks stay: they are drawn
      widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(Cp1252ToUtf8(text))));
    }
    width = (widest + kPreviewCellMargins) * kPreviewTwipsPerPixel;
  }
  return g;
}

}  // namespace

ZTCsv::ZTCsv(Program& p, const TextGrid& grid, QWidget* parent) : QDialog(parent), p_(p), grid_(grid) {
  setObjectName("ZTCsv");
  setWindowTitle("Save CSV As File");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  resize(760, 520);

  auto* folderLabel = new QLabel("Folder", this);
  folderLabel->setGeometry(10, 8, 300, 18);
  folderModel_ = new QFileSystemModel(this);
  folderModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  folderModel_->setRootPath(QDir::rootPath());
  folders_ = new QTreeView(this);
  folders_->setObjectName("Dir1");
  folders_->setModel(folderModel_);
  for (int c = 1; c < folderModel_->columnCount(); ++c) folders_->hideColumn(c);
  folders_->header()->hide();
  folders_->setGeometry(10, 28, 360, 250);
  connect(folders_, &QTreeView::clicked, this,
          [this](const QModelIndex& index) { SetFolder(folderModel_->filePath(index)); });
  // The model reads the folders after the window shows them and sorts each one as it
  // comes: the chosen folder is brought into view again as the folders above it arrive.
  connect(folderModel_, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
    const QString chosen = QDir::cleanPath(folder_);
    if (!chosen.startsWith(QDir::cleanPath(loaded))) return;
    const QModelIndex index = folderModel_->index(chosen);
    if (index.isValid() && index == folders_->currentIndex()) folders_->scrollTo(index, QAbstractItemView::PositionAtCenter);
  });

  auto* filesLabel = new QLabel("Files", this);
  filesLabel->setGeometry(380, 8, 300, 18);
  files_ = new QListWidget(this);
  files_->setObjectName("File1");
  files_->setGeometry(380, 28, 370, 250);
  connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const QString file = item->text();
    name_->setText(file.left(std::max<qsizetype>(0, file.size() - 4)));
  });

  auto* nameLabel = new QLabel("File Name", this);
  nameLabel->setGeometry(10, 290, 80, 24);
  name_ = new QLineEdit(this);
  name_->setObjectName("FileNameText");
  name_->setGeometry(90, 290, 300, 24);
  auto* extension = new QLabel(".csv", this);
  extension->setGeometry(396, 290, 40, 24);
  removeMarks_ = new QCheckBox("Remove Bats/Throws (*,#) Designations From Report", this);
  removeMarks_->setObjectName("RemoveLeftRightCheck");
  removeMarks_->setGeometry(10, 320, 420, 24);
  removeMarks_->setChecked(p_.settings->record.Get(setting::CsvRemoveMarks) == 1);
  save_ = new QPushButton("Save", this);
  save_->setObjectName("SaveCommand");
  save_->setGeometry(560, 290, 90, 28);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelCommand");
  cancel->setGeometry(660, 290, 90, 28);
  connect(save_, &QPushButton::clicked, this, [this] { SaveClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });

  preview_ = new QTableView(this);
  preview_->setObjectName("Grid");
  model_ = new TextGridModel(preview_);
  preview_->setModel(model_);
  preview_->horizontalHeader()->hide();
  preview_->verticalHeader()->hide();
  preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  preview_->setGeometry(10, 352, 740, 158);
  preview_->setFont(QFont("Arial", 8));
  preview_->verticalHeader()->setMinimumSectionSize(1);
  preview_->verticalHeader()->setDefaultSectionSize(17);
  // The caller's grid as it will be written, the headings in the first row.
  grid_.fixedForeColor = 0xFFFFFF;
  grid_.fixedBackColor = 0x5A3214;
  model_->Set(PreviewGrid(grid_, preview_->font()));
  ShowTextGridLayout(preview_, model_->Grid());
}

void ZTCsv::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The columns fit to what the preview shows, known only once it is laid out.
  ShowTextGridLayout(preview_, model_->Grid());
  if (folder_.isEmpty()) SetFolder(QString::fromStdString(p_.folders.ActiveLeagueFolder.string()));
}

void ZTCsv::SetFolder(const QString& folder) {
  folder_ = folder;
  // The league folder is kept with a closing "/", which the folder model does not find.
  const QModelIndex index = folderModel_->index(QDir::cleanPath(folder));
  if (index.isValid()) {
    // The tree opened down to the folder, which stands in view.
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent()) folders_->expand(above);
    folders_->setCurrentIndex(index);
    folders_->scrollTo(index, QAbstractItemView::PositionAtCenter);
    // Once the tree has laid out the folders just opened.
    QTimer::singleShot(0, this, [this] {
      const QModelIndex current = folders_->currentIndex();
      if (current.isValid()) folders_->scrollTo(current, QAbstractItemView::PositionAtCenter);
    });
  }
  FillFiles();
}

QTreeView* ZTCsv::Folders() const { return folders_; }
QTableView* ZTCsv::Preview() const { return preview_; }

void ZTCsv::FillFiles() {
  files_->clear();
  const QStringList names = QDir(folder_).entryList({"*.csv"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
  files_->addItems(names);
}

void ZTCsv::SaveClicked() {
  const CsvSaveOutcome outcome = SaveCsvFile(p_, grid_, folder_.toStdString(), name_->text().toStdString(),
                                             removeMarks_->isChecked());
  if (outcome != CsvSaveOutcome::Written) return;
  model_->Set(PreviewGrid(grid_, preview_->font()));
  FillFiles();
  hide();
}

void ShowCsvWindow(Program& p, QWidget* parent, const TextGrid& grid) {
  ZTCsv window(p, grid, parent);
  window.exec();
}

}  // namespace bb
