/*
 * Shows the window that creates blank player spreadsheets and imports filled ones. The left frame
 * edits the program's column ticks through a grid and writes a blank file from them; the right
 * frame lists the spreadsheets in the active league's folder and imports the one double-clicked.
 * The ticks live in the program, not in the widgets, so each change goes there first and ShowTicks
 * then rebuilds the grid. RefreshFiles likewise reads the folder anew whenever the list may be out
 * of date.
 */
#include "history/player_spreadsheet_import_window.h"

#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTableView>
#include <QVBoxLayout>

#include "history/spreadsheet/player_spreadsheet.h"
#include "history/spreadsheet/spreadsheet_import.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/widgets/background_picture_qt.h"
#include "platform/widgets/grid_view_qt.h"
#include "platform/widgets/kept_dialog_qt.h"
#include "platform/widgets/window_exit_qt.h"
#include "program/program.h"

namespace bb {
namespace {

// Grid column widths are given in twips, while Qt measures the view in pixels.
constexpr int kTwipsPerPixel = 15;
constexpr int kGridWidth = 470;
constexpr int kTickColumn = 2;

QLabel* Note(const char* text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setWordWrap(true);
  return l;
}

class ZtImportPlayerSpreadsheet : public QDialog {
 public:
  ZtImportPlayerSpreadsheet(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
    setObjectName("ZtImportPlayerSpreadsheet");
    setWindowTitle("Import Player Spreadsheet");
    if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
    SetBackgroundPicture(*this, p.folders.BackgroundPictureFile);
    auto* top = new QVBoxLayout(this);
    auto* frames = new QHBoxLayout;
    top->addLayout(frames, 1);
    // Both frames must be built before ShowTicks, RefreshFiles and resize below, since these use
    // the grid, model and list that the frames create.
    frames->addWidget(BlankFrame(), 3);
    frames->addWidget(ImportFrame(), 2);
    auto* exitRow = new QHBoxLayout;
    exitRow->addStretch();
    auto* exit = new QPushButton("Exit", this);
    exit->setObjectName("ExitCommand");
    exitRow->addWidget(exit);
    top->addLayout(exitRow);
    // Exit hides the dialog instead of deleting it; hiding also ends a running exec().
    connect(exit, &QPushButton::clicked, this, &QDialog::hide);
    ExitsBy(*this, *exit);
    ShowTicks();
    RefreshFiles();
    resize(1000, 700);
  }

 protected:
  // The column widths are shares of the view's width, so they are worked out again after each
  // change of size.
  void resizeEvent(QResizeEvent* e) override {
    QDialog::resizeEvent(e);
    ShowTicks();
  }
  void changeEvent(QEvent* e) override {
    // Activation changes are reported both on gaining and on losing focus; only the gain reloads
    // the list. A file saved in another program therefore appears when the user comes back.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) RefreshFiles();
    QDialog::changeEvent(e);
  }

 private:
  QGroupBox* BlankFrame() {
    auto* frame = new QGroupBox("Create Blank Spreadsheet", this);
    auto* v = new QVBoxLayout(frame);
    v->addWidget(Note("Create your spreadsheet with column headers from the list below. Column headers are not case "
                      "sensitive.",
                      frame));
    // The call also supplies model_, which ShowTicks fills later.
    grid_ = NewReportGridView(frame, model_, "ImportInfoGrid", 18);
    grid_->setMinimumWidth(kGridWidth + 24);
    v->addWidget(grid_, 1);
    connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& i) { GridClicked(i); });
    auto* ticks = new QHBoxLayout;
    auto* all = new QPushButton("Select All", frame);
    all->setObjectName("SelectAllCommand");
    auto* none = new QPushButton("Deselect All", frame);
    none->setObjectName("DeselectAllCommand");
    ticks->addWidget(all);
    ticks->addWidget(none);
    ticks->addStretch();
    v->addLayout(ticks);
    connect(all, &QPushButton::clicked, this, [this] {
      SetAllImportColumnTicks(p_, true);
      ShowTicks();
    });
    connect(none, &QPushButton::clicked, this, [this] {
      SetAllImportColumnTicks(p_, false);
      ShowTicks();
    });
    auto* nameRow = new QHBoxLayout;
    name_ = new QLineEdit("ImportSpreadSheet", frame);
    name_->setObjectName("ImportSpreadSheetText");
    nameRow->addWidget(name_, 1);
    nameRow->addWidget(new QLabel(".csv", frame));
    auto* create = new QPushButton("Create Blank Spreadsheet", frame);
    create->setObjectName("CreateSpreadSheetCommand");
    nameRow->addWidget(create);
    v->addLayout(nameRow);
    connect(create, &QPushButton::clicked, this, [this] {
      // The list is read again only when a file was really created.
      if (CreateBlankSpreadsheet(p_, name_->text().toStdString())) RefreshFiles();
    });
    v->addWidget(Note("Create a blank spreadsheet with columns checked above.", frame));
    return frame;
  }

  QGroupBox* ImportFrame() {
    auto* frame = new QGroupBox("Import Spreadsheet", this);
    auto* v = new QVBoxLayout(frame);
    auto* type = new QGroupBox("Import Data Type", frame);
    auto* t = new QHBoxLayout(type);
    // Only this button is kept as a member: the two share a parent, so Qt lets just one be
    // checked, and real_ being off means replay stats.
    real_ = new QRadioButton("Real Stats", type);
    real_->setObjectName("DataTypeOption1");
    auto* replay = new QRadioButton("Replay Stats", type);
    replay->setObjectName("DataTypeOption2");
    real_->setChecked(true);
    t->addWidget(real_);
    t->addWidget(replay);
    v->addWidget(type);
    files_ = new QListWidget(frame);
    files_->setObjectName("File1");
    v->addWidget(files_, 1);
    connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
      // The path is built before the import because RefreshFiles clears the list and deletes the
      // item. The window becoming active again during the import would do the same, so the item
      // must not be used after this line.
      const std::filesystem::path file = p_.folders.ActiveLeagueFolder / item->text().toStdString();
      ImportPlayerSpreadsheet(p_, file, real_->isChecked() ? 1 : 2);
      RefreshFiles();
    });
    for (const char* text : {"Maximum of 5000 players\\import.", "Blank data cells will not delete stats(use zeros to delete). ",
                             "Players not assigned to teams will be created as free agents. ",
                             "Double-click file to import player data.", "New players will be added to their team. ",
                             "Your file will be scanned for valid data before importing."})
      v->addWidget(Note(text, frame));
    return frame;
  }

  void GridClicked(const QModelIndex& i) {
    const int position = i.row();
    // Only the tick column reacts, and only in rows 3 to kSpreadsheetColumns. The row number is
    // itself the position of the spreadsheet column, so a click in row 5 switches tick 5.
    if (!i.isValid() || i.column() != kTickColumn || position < 3 || position > kSpreadsheetColumns) return;
    SetImportColumnTick(p_, position, !ImportColumnTicked(p_, position));
    ShowTicks();
  }

  void ShowTicks() {
    TextGrid g = ImportInfoGrid(p_);
    const int shown = grid_->viewport()->width();
    // A view not yet laid out can report a tiny width, so up to 100 pixels the fixed 470 is used
    // instead. That makes 7050 twips and columns of 1692, 4582 and 423.
    const int twips = (shown > 100 ? shown : kGridWidth) * kTwipsPerPixel;
    g.columnWidths = {twips * 24 / 100, twips * 65 / 100, twips * 6 / 100};
    model_->Set(std::move(g));
    // The grid has been moved into the model, so the layout reads it from there and not from g.
    ShowTextGridLayout(grid_, model_->Grid());
    // The descriptions take what the view has beyond the three widths.
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  }

  void RefreshFiles() {
    files_->clear();
    for (const std::string& name : SpreadsheetFilesIn(p_.folders.ActiveLeagueFolder))
      files_->addItem(QString::fromStdString(name));
  }

  // Held by reference, so the program must outlive the window.
  Program& p_;
  QTableView* grid_ = nullptr;
  TextGridModel* model_ = nullptr;
  QLineEdit* name_ = nullptr;
  QRadioButton* real_ = nullptr;
  QListWidget* files_ = nullptr;
};

}  // namespace

void ShowImportPlayerSpreadsheet(Program& p, QWidget* parent) {
  ExecKeptDialog<ZtImportPlayerSpreadsheet>(parent, "ZtImportPlayerSpreadsheet",
                                            [&](QWidget* owner) { return new ZtImportPlayerSpreadsheet(p, owner); });
}

}  // namespace bb
